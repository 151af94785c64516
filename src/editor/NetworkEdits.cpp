/*
 * Writes the pending edits into the model file, then gives the new nodes rows in the base load
 * table. saveModel() reads the model, has a ModelEditor change it in memory, writes it back and
 * keeps only the nodes that still need a load row; saveLoads() forgets those once the table is
 * written. A stage whose file cannot be read or written leaves its edits in place for the next
 * call. Within ModelEditor the order matters: nodes come before the branches that refer to them,
 * and new branches before the parameters that may concern them.
 */
#include "editor/NetworkEdits.h"

#include "common/Numbers.h"
#include "common/Paths.h"
#include "model/C_ReadNet.h"
#include "model/ModelFormat.h"
#include "model/ReadLoad.h"

#include <QHash>

#include <algorithm>

namespace {

// A node's number is its voltage class times 100000 and a count. The editor's nodes have a class of their own.
constexpr int lastNumberBeforeOwnClass = 8'000'000;
// The editor's class is thus 80, with numbers from 8000001 up to 8099999.
constexpr int numbersInClass = 100'000;

// Parameters get the precision of a newly built model, so that choosing an element's present type changes nothing.
double rounded(double value, int decimals)
{
    return toNumber(toFixed(value, decimals));
}

double roundedShunt(double siemens)
{
    // The two decimals count in the file's unit, not in siemens. If that unit were 1e-6 S,
    // 0.0000123456 S would be kept as 12.35 units, while rounding the siemens themselves would
    // leave 0.
    return rounded(siemens / modelFormat::siemensPerFileUnit, 2) * modelFormat::siemensPerFileUnit;
}

// Applies the edits to a model in memory, and notes those that it has no place for.
class ModelEditor {
public:
    ModelEditor(C_ReadNet& model, const NetworkEdits& edits) : m(model), m_edits(edits) {}

    QStringList run()
    {
        // Parameters alone must not leave an empty region, substation and route in the model.
        if (!m_edits.m_newNodes.isEmpty())
            addElements();
        // Comes after the additions, so that parameters chosen for a new element find its branch.
        indexBranches();
        for (const LINE_PARAM& line : m_edits.m_lineParams)
            apply(line);
        for (const TRANS2_PARAM& transformer : m_edits.m_trans2Params)
            apply(transformer);
        for (const TRANS3_PARAM& transformer : m_edits.m_trans3Params)
            apply(transformer);
        // A three-winding transformer that the model lacks is noted once for each winding, in the
        // same words.
        m_problems.removeDuplicates();
        return m_problems;
    }

private:
    void addElements()
    {
        m_region = m.addRegion("Новый регион", " ");
        const int substation = m.addContainer(m_region, ContainerKind::Substation, "Новая подстанция", " ");
        addNodes(substation);
        indexNodes();
        for (const TRANS2_NEW& transformer : m_edits.m_newTrans2) {
            // Needs no test of the keys: AddTP() records both nodes of a transformer as new, so
            // addNodes() has just written them.
            const int b = addBranch(substation, transformer);
            m.branch_name[b] = "";
            // Winding and ratio are what indexBranches() goes by. With a ratio of 0 it would take
            // the branch for a line.
            m.branch_Obm[b] = Winding::TwoWinding;
            m.branch_KTR[b] = rounded(transformer.KTR, 4);
        }
        const int route = m.addContainer(m_region, ContainerKind::Line, "Новая линия", " ");
        for (const LINE_NEW& line : m_edits.m_newLines) {
            // The far end is a new node and so is indexed. The near end may be an older bus that
            // this model does not have.
            if (m_numberByKey.contains(line.beginKey))
                m.branch_name[addBranch(route, line)] = line.name;
            else
                m_problems.append("Новая линия не записана: в модели нет узла " + line.beginKey);
        }
    }

    void addNodes(int container)
    {
        int number = lastNumberBeforeOwnClass;
        for (const int taken : qAsConst(m.node_number)) {
            // Numbers above the editor's class are passed over. With 8000003 and 8100007 taken,
            // the next node gets 8000004; with none taken in the class, the first gets 8000001.
            if (taken < lastNumberBeforeOwnClass + numbersInClass)
                number = std::max(number, taken);
        }
        for (const NODE_NEW& node : m_edits.m_newNodes) {
            m.AddNode();
            m.node_number.last() = ++number;
            m.node_Unom.last() = node.Unom;
            m.node_key.last() = node.key;
            m.node_name.last() = node.name;
            m.node_TypeNode.last() = TypeNode::Bus;
            m.node_region.last() = m_region;
            m.node_container.last() = container;
        }
    }

    // A node's first key wins over another's second.
    void indexNodes()
    {
        // Later entries overwrite earlier ones, so the first keys go in last. If A is the second
        // key of node 5 and the first key of node 7, it leads to 7. Blank keys are left out.
        for (const QVector<QString>* keys : {&m.node_key2, &m.node_key}) {
            for (int n = 0; n < m.nodeCount; ++n) {
                if (!keys->at(n).trimmed().isEmpty())
                    m_numberByKey[keys->at(n)] = m.node_number.at(n);
            }
        }
    }

    template <class NewBranch>
    int addBranch(int container, const NewBranch& branch)
    {
        m.AddBranch();
        // A key that is not indexed would give node 0 here without any note, so the caller has to
        // rule that out.
        m.branch_NB.last() = m_numberByKey.value(branch.beginKey);
        m.branch_NE.last() = m_numberByKey.value(branch.endKey);
        m.branch_U.last() = branch.U;
        m.branch_key.last() = branch.key;
        m.branch_region.last() = m_region;
        m.branch_container.last() = container;
        return m.branchCount - 1;
    }

    // By what a branch is, not by its id, which says where it is kept.
    void indexBranches()
    {
        for (int b = 0; b < m.branchCount; ++b) {
            // The key alone is not enough, since the windings of one transformer share it. A ratio
            // of 0 makes the branch a line whatever its branch_Obm says; any other ratio raises
            // the winding to at least TwoWinding. Of two branches with the same key and winding,
            // the later is found.
            const int winding =
                m.branch_KTR.at(b) == 0 ? Winding::None : std::max<int>(m.branch_Obm.at(b), Winding::TwoWinding);
            m_branches[{m.branch_key.at(b), winding}] = b;
        }
    }

    // -1, and a note for the user, when there is none.
    int findBranch(const QString& key, int winding)
    {
        const int b = m_branches.value({key, winding}, -1);
        if (b < 0)
            m_problems.append("Параметры не записаны: в модели нет ветви " + key);
        return b;
    }

    void apply(const LINE_PARAM& line)
    {
        const int b = findBranch(line.key, Winding::None);
        if (b < 0)
            return;
        setSeries(b, line.R, line.X, line.Imax);
        m.branch_B[b] = roundedShunt(line.B);
        m.branch_L[b] = rounded(line.L, 3);
        m.branch_Info[b] = line.Info;
    }

    void apply(const TRANS2_PARAM& transformer)
    {
        // If the branch is missing, -1 passes through to applyShunt(), which ignores it.
        applyShunt(applyWinding(transformer.key, Winding::TwoWinding, transformer.winding), transformer);
    }

    void apply(const TRANS3_PARAM& transformer)
    {
        // The shunt goes to the first winding alone. Each winding is looked up by itself, so a
        // missing one does not hold back the others.
        applyShunt(applyWinding(transformer.key, Winding::First, transformer.windings[0]), transformer);
        applyWinding(transformer.key, Winding::Second, transformer.windings[1]);
        applyWinding(transformer.key, Winding::Third, transformer.windings[2]);
    }

    // Returns the winding's branch, or -1.
    int applyWinding(const QString& key, int winding, const WindingParams& params)
    {
        const int b = findBranch(key, winding);
        if (b >= 0)
            setSeries(b, params.R, params.X, params.Sobm);
        return b;
    }

    template <class Params>
    void applyShunt(int b, const Params& transformer)
    {
        if (b < 0)
            return;
        m.branch_G[b] = roundedShunt(transformer.G);
        m.branch_B[b] = roundedShunt(transformer.B);
    }

    void setSeries(int b, double resistance, double reactance, double rating)
    {
        m.branch_R[b] = rounded(resistance, 2);
        m.branch_X[b] = rounded(reactance, 2);
        // Holds a line's Imax or a winding's Sobm, as a whole number.
        m.branch_Imax[b] = rounded(rating, 0);
    }

    // Changed in place; writing it to a file is left to the caller.
    C_ReadNet& m;
    const NetworkEdits& m_edits;
    int m_region = -1;
    QHash<QString, int> m_numberByKey;
    QHash<QPair<QString, int>, int> m_branches; // by key and Winding
    QStringList m_problems;
};

} // namespace

QStringList NetworkEdits::save(const QString& modelPath)
{
    QStringList problems;
    // Must come first: a successful write moves the new nodes to m_nodesWithoutLoadRow, so that
    // this same call can add their rows.
    if (changesModel())
        problems += saveModel(modelPath);
    if (!m_nodesWithoutLoadRow.isEmpty())
        problems += saveLoads();
    return problems;
}

// No line or transformer is added without a node.
bool NetworkEdits::changesModel() const
{
    return !(m_newNodes.isEmpty() && m_lineParams.isEmpty() && m_trans2Params.isEmpty() && m_trans3Params.isEmpty());
}

QStringList NetworkEdits::saveModel(const QString& path)
{
    C_ReadNet model;
    if (model.ReadCalcModel(0, ReadMode::Tasks, path) != 0)
        return {"Изменения не записаны: невозможно прочитать модель " + path};
    QStringList problems = ModelEditor(model, *this).run();
    if (!model.unwrittenReport.isEmpty())
        problems.append("Невозможно создать файл " + model.unwrittenReport);
    // The notes gathered so far are dropped on failure. The edits stay, so the next call applies
    // them to a freshly read model and makes the notes again.
    if (!model.SaveCalcModel(path))
        return {"Невозможно создать файл " + path};

    NetworkEdits remaining;
    // The nodes just written join those that still wait from earlier calls; every other list
    // starts empty.
    remaining.m_nodesWithoutLoadRow = m_nodesWithoutLoadRow + m_newNodes;
    *this = remaining;
    return problems;
}

QStringList NetworkEdits::saveLoads()
{
    const QString path = DMS_PATH + "load/Load_base.xml";
    const ReadLoad table(path);
    if (table.result.damaged())
        return {"Новые узлы не добавлены: невозможно прочитать таблицу нагрузок " + path};

    QVector<LoadRow> rows = table.rows();
    for (const NODE_NEW& node : qAsConst(m_nodesWithoutLoadRow)) {
        // A node that has a row keeps it, so its loads are not replaced by zeros.
        if (!table.nodeById.contains(node.key))
            rows.append(LoadRow::fromNumbers(node.key, LoadSource::Typical, node.name, node.Unom, 0, 0, 0, 0));
    }
    if (!saveLoadTable(path, rows))
        return {"Невозможно создать файл " + path};
    m_nodesWithoutLoadRow.clear();
    return {};
}
