// Voltages, loads and generation of the nodes.

#include "model/ModelPreparation.h"

#include "common/Paths.h"
#include "common/Plausible.h"
#include "model/ReadLoad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <tuple>

namespace {

// A bus that generates more than this counts as a power station.
constexpr double powerStationMw = 5.0;
// A node below this share of its nominal voltage starts at the other, where any regime of the network lies near.
constexpr double lowestStartOverNominal = 0.85, startOverNominal = 1.06;
// A measured generation below this is noise.
constexpr double runningGeneratorMw = 0.1;

// A container below this voltage is a distribution substation without transformer data. A load above what such a
// substation can carry is replaced by a typical one.
constexpr double distributionSubstationKv = 15;
constexpr double highestLoadMw = 0.2, typicalLoadMw = 0.05;
constexpr double highestLoadMvar = 0.1, typicalLoadMvar = 0.02;

double sum(const QVector<double>& column)
{
    return std::accumulate(column.begin(), column.end(), 0.0);
}

using PowerColumns = std::array<std::tuple<const char*, const QVector<double>*, Unit>, 4>;

// The name of the first column whose figures, taken by magnitude, add up beyond the bound of its unit; or null.
const char* implausibleTotal(const PowerColumns& columns)
{
    for (const auto& [name, column, unit] : columns) {
        const double total = std::accumulate(column->begin(), column->end(), 0.0,
                                             [](double sum, double value) { return sum + std::abs(value); });
        if (!isPlausible(total, unit))
            return name;
    }
    return nullptr;
}

} // namespace

void ModelPreparation::completeNodes()
{
    for (int i = 0; i < m_view.nodeCount; ++i) {
        if (!m_source.nodes[i].hasStatics)
            continue;
        startNear(i);
        if (m_view.node_PG[i] > powerStationMw && m_view.node_TypeNode[i] == TypeNode::Bus) {
            m_model.node_TypeNode[i] = TypeNode::Reference; // but it does not hold its voltage: node_calcType stays
            int& kind = m_model.container_kind[m_view.node_container[i]];
            kind = std::max<int>(kind, ContainerKind::WithGeneration);
        }
    }
}

// A node without a voltage starts near its nominal one, and so does one below the share that any regime has: a voltage
// that low stated for a node that holds it is more likely a slip than a set point. The solver then holds the node at
// the new figure, so the user is told of any other than none.
void ModelPreparation::startNear(int node)
{
    const double kv = m_view.node_U[node], nominalKv = m_view.node_Unom[node];
    if (!(kv < lowestStartOverNominal * nominalKv))
        return;
    m_model.node_U[node] = startOverNominal * nominalKv;
    if (kv != 0)
        m_log.always("Напряжение %.2f кВ ниже %.2f Uном заменено на %.2f кВ в узле - %s", kv, lowestStartOverNominal,
                     m_view.node_U[node], m_view.node_fullName[node]);
}

// Each shunt is within what it may take at its voltage, or the reader has refused it; but the no-load losses and
// shunt powers that the pages sum by class, of the nodes and transformers and of feeders below the solved network
// too, add them all up.
bool ModelPreparation::shuntsArePlausible() const
{
    double mw = 0, mvar = 0;
    for (int i = 0; i < m_view.nodeCount; ++i) {
        const double kv = std::max(m_view.node_Unom[i], m_view.node_U[i]);
        mw += shuntPower(m_view.node_G[i], kv);
        mvar += shuntPower(m_view.node_B[i], kv);
    }
    for (int j = 0; j < m_view.branchCount; ++j) {
        if (m_view.branch_KTR[j] == 0)
            continue; // a line's charging is in its flow, on no page of shunts
        mw += shuntPower(m_view.branch_G[j], m_view.branch_U[j]);
        mvar += shuntPower(m_view.branch_B[j], m_view.branch_U[j]);
    }
    for (const auto& [name, total] : {std::pair{"G", mw}, std::pair{"B", mvar}}) {
        if (!(total <= plausibleShuntTotal())) {
            m_log.always("*** Ошибка в файле расчетной модели: недопустимая сумма значений %s", name);
            return false;
        }
    }
    return true;
}

void ModelPreparation::capDistributionLoads()
{
    m_log.above(2, "Корректировка нагрузок в распредсетях, если не задан тр-р\n");
    for (int i = 0; i < m_view.nodeCount; ++i) {
        if (m_view.container_Umax[m_view.node_container[i]] >= distributionSubstationKv)
            continue;
        const QString& name = m_view.node_fullName[i];
        if (m_view.node_PN[i] > highestLoadMw) {
            m_model.node_PN[i] = typicalLoadMw;
            m_log.above(3, "Активная нагрузка в ТП скорректирована до %5.2f - %s", typicalLoadMw, name);
        }
        if (m_view.node_QN[i] > highestLoadMvar) {
            m_model.node_QN[i] = typicalLoadMvar;
            m_log.above(3, "Реактивная нагрузка в ТП скорректирована до %5.2f - %s", typicalLoadMvar, name);
        }
    }
}

void ModelPreparation::takeNodeTelemetry()
{
    m_log.above(2, "Учет ТИ нагрузок (генераций) и коррекция замеров напряжения\n");
    for (int i = 0; i < m_view.nodeCount; ++i) {
        if (m_view.node_hasGenMeas[i])
            takeMeasuredGeneration(i);
        const double kv = m_view.node_Umeas[i], nominal = m_view.node_Unom[i];
        if (m_view.node_TypeNode[i] > TypeNode::Bus && isPlausibleVoltage(kv, nominal)) {
            m_model.node_U[i] = kv;
            m_log.above(1, "Замер напряжения %8.2f в узле - %s включен в расчет УР как ОУ", kv,
                        m_view.node_fullName[i]);
        }
    }
}

void ModelPreparation::takeMeasuredGeneration(int node)
{
    const double mw = m_source.nodes[node].measuredMw, mvar = m_source.nodes[node].measuredMvar;
    const QString& name = m_view.node_fullName[node];
    if (mw < runningGeneratorMw) {
        m_log.above(1, "Обнулен замер активной %8.2f и реактивной генерации в узле - %s", mw, name);
        m_model.node_PG[node] = m_model.node_QG[node] = 0;
        return;
    }
    m_model.node_PG[node] = mw;
    m_model.node_QG[node] = mvar;
    if (m_view.node_PN[node] > 0)
        m_model.loadReplacedByGeneration.insert(node, m_view.node_PN[node]);
    m_model.node_PN[node] = m_model.node_QN[node] = 0;
    m_model.node_TypeNode[node] = std::max<int>(m_view.node_TypeNode[node], TypeNode::Bus);
    m_log.above(1, "Замер активной %8.2f реактивной %8.2f генерации в узле - %s включен в расчет УР", mw, mvar, name);
}

bool ModelPreparation::mergeLoadTable()
{
    const QString& name = m_model.loadTableName;
    if (name.trimmed().isEmpty())
        return true;
    if (!isBareFileName(name)) {
        m_log.always("*** Недопустимое имя таблицы нагрузок %s", name);
        return false;
    }
    const ReadLoad table(DMS_PATH + "load/" + name);
    if (table.result.damaged()) {
        m_log.always("*** Ошибка в таблице нагрузок %s, строка %lld: %s", name, table.result.line, table.result.error);
        return false;
    }

    if (!loadsArePlausible(table) || !setPointsArePlausible(table))
        return false;
    for (int i = 0; i < m_view.nodeCount; ++i) {
        const int row = table.nodeById.value(m_view.node_key[i], -1);
        if (row < 0)
            continue;
        m_model.node_PG[i] = table.node_pg[row];
        m_model.node_QG[i] = table.node_qg[row];
        m_model.node_PN[i] = table.node_pl[row];
        m_model.node_QN[i] = table.node_ql[row];
        if (holdsVoltage(table, row))
            m_model.node_U[i] = table.node_u[row];
    }
    return true;
}

// A row that generates holds its node at the row's voltage.
bool ModelPreparation::holdsVoltage(const ReadLoad& table, int row)
{
    return table.node_pg[row] != 0 || table.node_qg[row] != 0;
}

// The reader bounds a voltage by what any node can have; only here is the node's own nominal voltage known. A zero
// voltage sets nothing: the solver starts such a node at its nominal voltage.
bool ModelPreparation::setPointsArePlausible(const ReadLoad& table) const
{
    for (int i = 0; i < m_view.nodeCount; ++i) {
        const int row = table.nodeById.value(m_view.node_key[i], -1);
        if (row < 0 || !holdsVoltage(table, row) || table.node_u[row] == 0
            || isPlausibleSetPoint(table.node_u[row], m_view.node_Unom[i]))
            continue;
        m_log.always("*** Ошибка в таблице нагрузок %s, узел %s: Nodes: недопустимое значение u", m_model.loadTableName,
                     m_view.node_fullName[i]);
        return false;
    }
    return true;
}

// Each figure of the table is within its bound, or the reader has refused it; but loads that each sit near the bound
// add up to a network that none is, and every total the studies write (a balancing generation, the load an outage
// cuts off) would carry it.
bool ModelPreparation::loadsArePlausible(const ReadLoad& table) const
{
    const char* const beyond = implausibleTotal({{{"pl", &table.node_pl, Unit::Megawatt},
                                                  {"ql", &table.node_ql, Unit::Megavar},
                                                  {"pg", &table.node_pg, Unit::Megawatt},
                                                  {"qg", &table.node_qg, Unit::Megavar}}});
    if (beyond)
        m_log.always("*** Ошибка в таблице нагрузок %s: недопустимая сумма значений %s", m_model.loadTableName, beyond);
    return !beyond;
}

// Each node's powers are within their bounds, but the model's own, the table's loads merged onto it and the measured
// generations that replace loads make up the network together: the balance logged next and every total the studies
// write sum them. The solver's input check refuses the same sums; refusing them here keeps them out of the log too.
bool ModelPreparation::nodePowersArePlausible() const
{
    const char* const beyond = implausibleTotal({{{"Рн", &m_view.node_PN, Unit::Megawatt},
                                                  {"Qн", &m_view.node_QN, Unit::Megavar},
                                                  {"Рген", &m_view.node_PG, Unit::Megawatt},
                                                  {"Qген", &m_view.node_QG, Unit::Megavar}}});
    if (beyond)
        m_log.always("*** Суммарная мощность узлов больше, чем в любой сети: %s", beyond);
    return !beyond;
}

void ModelPreparation::checkPowerBalance()
{
    const double loadMvar = sum(m_view.node_QN), generationMvar = sum(m_view.node_QG);
    const bool beyondLimits = loadMvar > sum(m_view.node_Qmax) || loadMvar < sum(m_view.node_Qmin);
    if (beyondLimits && generationMvar > 2 * loadMvar) {
        m_log.always("В сети не соблюдается баланс по реактивной мощности Qнаг = %8.2f мвар, Qген = %8.2f мвар",
                     loadMvar, generationMvar);
    }
    const double loadMw = sum(m_view.node_PN), generationMw = sum(m_view.node_PG);
    if (generationMw > 2 * loadMw) {
        m_log.always("В сети не соблюдается баланс по активной мощности Pнаг = %8.2f МВт, Рген = %8.2f МВт", loadMw,
                     generationMw);
    }
}
