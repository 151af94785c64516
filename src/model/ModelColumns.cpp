#include "model/ModelColumns.h"

namespace {

template <typename T>
void appendToEach(std::initializer_list<QVector<T>*> columns, const T& value)
{
    for (QVector<T>* column : columns)
        column->append(value);
}

} // namespace

void ModelColumns::AddNode()
{
    appendToEach({&node_region, &node_container, &node_number, &node_SLCN, &node_calcType, &node_TypeNode,
                  &node_hasMeas, &node_hasGenMeas},
                 0);
    appendToEach({&node_Unom, &node_U, &node_Umeas, &node_PN, &node_QN, &node_PG, &node_QG, &node_Qmin, &node_Qmax,
                  &node_G, &node_B},
                 0.0);
    appendToEach({&node_fullName, &node_name, &node_key, &node_name2, &node_key2}, QStringLiteral(" "));
    node_removed.append(false);
    ++nodeCount;
}

void ModelColumns::AddBranch()
{
    appendToEach(
        {&branch_region, &branch_container, &branch_NB, &branch_NE, &branch_State, &branch_Obm, &branch_hasMeas}, 0);
    appendToEach({&branch_R, &branch_X, &branch_G, &branch_B, &branch_KTR, &branch_KTI, &branch_U, &branch_L,
                  &branch_Imax, &branch_Imeas, &branch_Pmeas, &branch_Qmeas},
                 0.0);
    appendToEach({&branch_fullName, &branch_name, &branch_key, &branch_id, &branch_Info}, QStringLiteral(" "));
    branch_switchedOff.append(false);
    ++branchCount;
}

int ModelColumns::addRegion(const QString& name, const QString& key)
{
    region_name.append(name);
    region_key.append(key);
    return region_name.size() - 1;
}

int ModelColumns::addContainer(int region, int kind, const QString& name, const QString& key)
{
    if (!container_name.isEmpty())
        container_region.append(region);
    container_kind.append(kind);
    container_name.append(name);
    container_key.append(key);
    container_Umax.append(0.0);
    return container_name.size() - 1;
}
