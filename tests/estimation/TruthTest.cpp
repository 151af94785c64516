#include "Estimate.h"
#include "RandomNetwork.h"

#include "loadflow/C_URtask.h"
#include "model/ReadRegim.h"

#include <QTest>

// The true regime is the load flow of a random network with known loads. The estimate starts from wrong loads and
// from telemetry read off that regime exactly, and must find the regime again.

namespace {

enum Measured { Everything, Transformers, Lines, SomeBranches };

constexpr int networksPerCase = 24;
constexpr double wrongLoadMw = 0.7;

QStringList measuredBranches(const RandomNetwork& plan, int measured, unsigned seed)
{
    if (measured == Everything)
        return plan.lines() + plan.transformers();
    if (measured != SomeBranches)
        return measured == Lines ? plan.lines() : plan.transformers();
    std::mt19937 random(seed);
    QStringList some;
    for (const QString& name : plan.lines() + plan.transformers()) {
        if (random() % 2)
            some << name;
    }
    return some;
}

// What a meter at the begin of each branch reads in the true regime: P and Q away from the begin node.
RandomNetwork::Flows readTelemetry(const RandomNetwork& plan, const QStringList& branches, QString& failure)
{
    const Workspace truth;
    const NetworkBuilder net = plan.build(plan.trueLoads());
    net.save(BaseModel);
    C_URtask flow;
    flow.useFineTolerance(); // the truth must balance to the last digit that a meter shows
    if (flow.mainUR(TaskCode::LoadFlow) != 0 || flow.calc->status != SolverStatus::Converged) {
        failure = "the true regime has no load flow";
        return {};
    }
    RandomNetwork::Flows flows;
    for (const QString& name : branches) {
        const int row = flow.model->branchById.value(net.id(name));
        flows[name] = {-flow.ptk1[row], -flow.qtk1[row]};
    }
    return flows;
}

class Check {
public:
    explicit Check(QStringList& failures, const QString& network) : m_failures(failures), m_network(network) {}
    void near(const QString& what, double found, double wanted, double tolerance)
    {
        if (!(std::abs(found - wanted) <= tolerance))
            m_failures << QString::asprintf("%s: %s is %.2f, not %.2f", qUtf8Printable(m_network), qUtf8Printable(what),
                                            found, wanted);
    }
    void fail(const QString& why) { m_failures << m_network + ": " + why; }
    int count() const { return m_failures.size(); }

private:
    QStringList& m_failures;
    QString m_network;
};

// Whatever enters a node through its branches is its load, except at the source.
void checkBalances(Check& check, const ReadRegim& regime)
{
    QVector<double> inflow(regime.nodeCount);
    for (int j = 0; j < regime.lineCount; ++j) {
        const int begin = regime.nodeById.value(regime.line_Node1[j], -1);
        const int end = regime.nodeById.value(regime.line_Node2[j], -1);
        if (begin < 0 || end < 0)
            continue;
        inflow[begin] += regime.line_ptk1[j];
        inflow[end] += -regime.line_ptk1[j] - regime.line_dp[j];
    }
    for (int i = 0; i < regime.nodeCount; ++i) {
        if (regime.node_u[i] > 0 && regime.node_tip_uzl[i] != TypeNode::Balancing)
            check.near("the balance of " + regime.node_name[i], inflow[i] + regime.node_pg[i] - regime.node_pl[i], 0,
                       0.1);
    }
}

struct Totals {
    double estimated = 0, truth = 0;
};

void estimateOne(unsigned seed, bool meshed, int measured, QStringList& failures, Totals& totals)
{
    const RandomNetwork plan(seed, meshed);
    Check check(failures, QString("network %1").arg(seed));
    const QStringList branches = measuredBranches(plan, measured, seed);
    QString failure;
    const RandomNetwork::Flows flows = readTelemetry(plan, branches, failure);
    if (!failure.isEmpty())
        return check.fail(failure);

    QMap<QString, double> wrong = plan.trueLoads();
    for (double& mw : wrong)
        mw = mw != 0 ? wrongLoadMw : 0;
    const Estimate e(plan.build(wrong, flows));
    if (e.result != EstimationResult::Done)
        return check.fail("no estimate");

    const QMap<QString, double>& truth = plan.trueLoads();
    for (auto bus = truth.begin(); bus != truth.end(); ++bus) {
        totals.estimated += e.load(bus.key());
        totals.truth += *bus;
        if (measured == Everything || measured == Transformers)
            check.near("the load of " + bus.key(), e.load(bus.key()), *bus, 0.1);
    }
    if (measured == Lines) {
        const auto& stations = plan.substations();
        for (auto station = stations.begin(); station != stations.end(); ++station) {
            double found = 0, wanted = 0;
            for (const QString& bus : *station) {
                found += e.load(bus);
                wanted += truth.value(bus);
            }
            check.near("the load of " + station.key(), found, wanted, 0.1);
        }
    }
    const ReadRegim regime(e.path("regim.xml"));
    for (auto flow = flows.begin(); flow != flows.end(); ++flow) {
        const int row = regime.lineById.value(e.net.id(flow.key()), -1);
        const double mw = flow->first;
        check.near("the flow of " + flow.key(), row < 0 ? HUGE_VAL : -regime.line_ptk1[row], mw,
                   0.1 + 0.02 * std::abs(mw));
    }
    checkBalances(check, regime);
}

} // namespace

class TruthTest : public QObject {
    Q_OBJECT

private slots:
    void randomNetworks_data()
    {
        QTest::addColumn<bool>("meshed");
        QTest::addColumn<int>("measured");
        const char* names[] = {"every branch", "transformers", "lines", "some branches"};
        for (const bool meshed : {false, true}) {
            for (const int measured : {Everything, Transformers, Lines, SomeBranches}) {
                QTest::addRow("%s, %s measured", meshed ? "meshed" : "radial", names[measured]) << meshed << measured;
            }
        }
    }

    void randomNetworks()
    {
        QFETCH(bool, meshed);
        QFETCH(int, measured);
        QStringList failures;
        Totals totals;
        int held = 0;
        for (unsigned seed = 1; seed <= networksPerCase; ++seed) {
            const int before = failures.size();
            estimateOne(seed, meshed, measured, failures, totals);
            held += failures.size() == before;
        }
        qInfo("%d of %d networks held; estimated load %.2f MW, true %.2f MW", held, networksPerCase, totals.estimated,
              totals.truth);
        QVERIFY2(failures.isEmpty(), qUtf8Printable(failures.mid(0, 40).join('\n')));
    }
};

QTEST_GUILESS_MAIN(TruthTest)
#include "TruthTest.moc"
