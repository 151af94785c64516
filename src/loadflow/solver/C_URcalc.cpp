/*
 * Empties the input columns, hands the network to the Newton method for analysis and writes node
 * messages to the log.
 */
#include "loadflow/solver/C_URcalc.h"

// Leaves `angle`, the counts and adjacency, the results and the log as they were.
void C_URcalc::clear()
{
    for (auto* column : {&number, &nodeType, &NB, &NE, &nodeB, &nodeE})
        column->clear();
    for (auto* column : {&key, &name, &branchId, &branchName})
        column->clear();
    for (auto* column : {&U, &Unom, &Qmax, &Qmin, &G, &B, &PG, &QG, &PN, &QN})
        column->clear();
    for (auto* column : {&KTR, &KTI, &Yg, &Yb, &Rv, &Xv, &Gv, &Bv, &Imax})
        column->clear();
}

void C_URcalc::ickl()
{
    m_newton.analyse(*this);
}

void C_URcalc::logNode(const char* format, int node)
{
    log << QString::asprintf(format, number.at(node), qUtf8Printable(name.at(node)));
}
