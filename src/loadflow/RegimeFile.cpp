/*
 * Turns a regime into XML rows, the nodes first and then the branches, and saves them as
 * regim.xml. Each row joins the model's names and ratings with the regime's figures at the same
 * index, so the regime's columns must cover the model's counts. A failed save is the one error
 * reported, through the log and the result. The loading of a branch is worked out apart, from its
 * flows and a rating alone.
 */
#include "loadflow/RegimeFile.h"

#include "common/Paths.h"
#include "common/XmlWriter.h"
#include "loadflow/Regime.h"
#include "model/C_ReadNet.h"
#include "model/ReadRegim.h"

#include <cmath>

namespace {

void writeNode(XmlWriter& xml, const C_ReadNet& model, const Regime& regime, RegimeKind kind, int k)
{
    const auto codeUnlessZero = [&](const char* name, int value) {
        if (value != 0)
            xml.integer(name, value);
    };
    const auto unlessZero = [&](const char* name, double value, int decimals) {
        if (value != 0)
            xml.fixed(name, value, decimals);
    };
    const double nominal = model.node_Unom[k];
    const bool estimated = kind == RegimeKind::Estimated;

    xml.begin("Nodes").text("id", model.node_key[k]).text("name", model.node_fullName[k]);
    codeUnlessZero("tip_uzl", model.node_TypeNode[k]);
    codeUnlessZero("tip_nagr", regime.loadType.value(k));
    // Nominal voltages up to 15 kV keep one decimal, so 10.5 stays 10.5, while 110 is written
    // whole.
    xml.fixed("unom", nominal, nominal > 15 ? 0 : 1).fixed("u", regime.U[k], nominal > supplyNetworkKv ? 2 : 3);
    unlessZero("s", regimeAngleScale * regime.angle[k], 2);
    if (estimated || regime.U[k] > 0) {
        unlessZero("pg", regime.PG[k], 2);
        unlessZero("qg", regime.QG[k], 2);
        unlessZero("pl", regime.PN[k], estimated ? 2 : 3);
        unlessZero("ql", regime.QN[k], estimated ? 2 : 3);
    }
    codeUnlessZero("tkz", regime.tkz.value(k));
    if (model.node_key2[k] > QLatin1String(" "))
        xml.text("id2", model.node_key2[k]);
    xml.end();
}

void writeBranch(XmlWriter& xml, const C_ReadNet& model, const Regime& regime, int j)
{
    // A branch names its ends by node number, so the number is first turned into a row. An unknown
    // number gives row -1, for which value() returns an empty key.
    const auto keyOf = [&](int number) { return model.node_key.value(model.nodeByNumber.value(number, -1)); };
    xml.begin("Lines").text("id", model.branch_id[j]).text("name", model.branch_fullName[j]);
    xml.fixed("unom", model.branch_U[j], 1);
    xml.fixed("ptk1", regime.ptk1[j], 2).fixed("qtk1", regime.qtk1[j], 2);
    xml.fixed("tok1", regime.tok1[j], 1).fixed("tok2", regime.tok2[j], 1);
    xml.fixed("dp", regime.dp[j], 4).fixed("dq", regime.dq[j], 2);
    xml.fixed("qvl", regime.qvl[j], 1).fixed("duvl", regime.duvl[j], 1);
    xml.fixed("kz", branchLoading(regime, j, model.branch_Imax[j], model.branch_KTR[j] != 0), 2)
        .fixed("imax", model.branch_Imax[j], 1);
    xml.text("Node1", keyOf(model.branch_NB[j])).text("Node2", keyOf(model.branch_NE[j])).end();
}

} // namespace

double branchLoading(const BranchFlows& flows, int branch, double rating, bool isTransformer)
{
    // The negated test also catches a NaN rating, so the divisions below only see a positive one.
    if (!(rating > 0))
        return 0;
    if (!isTransformer)
        return flows.tok1[branch] / rating;
    // The flow is in MVA and the rating in kVA, hence the 1000: 3 MW and 4 Mvar make 5 MVA, which
    // is 0.5 of a rating of 10000.
    return std::hypot(flows.ptk1[branch], flows.qtk1[branch]) / rating * 1000;
}

bool saveRegime(const C_ReadNet& model, const Regime& regime, RegimeKind kind, QStringList& log)
{
    XmlWriter xml;
    xml.begin("estimated_regim").stamp();
    for (int k = 0; k < model.nodeCount; ++k)
        writeNode(xml, model, regime, kind, k);
    for (int j = 0; j < model.branchCount; ++j)
        writeBranch(xml, model, regime, j);
    if (xml.save(DMS_PATH + "regim.xml"))
        return true;
    log << "Ошибка открытия файла regim.xml";
    return false;
}
