#include "estimation/Verification.h"

#include "loadflow/Warnings.h"

namespace {

constexpr double leastValidMw = 0.002;
constexpr double leastValidMvar = 0.005;
constexpr int mostHalvings = 3;          // of the tails' raises, where a load flow cannot carry them
constexpr double lowerRegimeShare = 0.8; // of a node's nominal voltage, the most that a lower regime leaves it

} // namespace

int C_Net35calc::TiVerif()
{
    solver = std::make_unique<C_URcalc>();
    const bool solved = Verification(*this).run();
    urLog = solver->log;
    return solved ? 0 : 2;
}

Verification::Verification(C_Net35calc& net) : n(net), c(*net.solver), say(net.say)
{
    fillNodes();
    fillBranches();
}

void Verification::fillNodes()
{
    c.number = n.node_number;
    c.key = n.node_key;
    c.name = n.node_fullName;
    c.nodeType = n.node_calcType;
    c.U = n.node_U;
    c.Unom = n.node_Unom;
    c.PN = n.node_PN;
    c.QN = n.node_QN;
    c.PG = n.node_PG;
    c.QG = n.node_QG;
    c.Qmax = n.node_Qmax;
    c.Qmin = n.node_Qmin;
    c.G = n.node_G;
    c.B = n.node_B;
}

void Verification::fillBranches()
{
    for (int j = 0; j < n.branchCount; ++j) {
        if (n.branch_State.at(j) == BranchState::InService) {
            n.solverBranches << j;
            readings.append(
                {n.branch_Pmeas[j], n.branch_Qmeas[j], n.branch_Pmeas[j], n.branch_meterP[j], n.branch_hasMeas[j]});
        }
    }
    gather(n.branch_begin, n.solverBranches, c.nodeB);
    gather(n.branch_end, n.solverBranches, c.nodeE);
    fillSolverBranches(n, n.solverBranches, c);
}

bool Verification::run()
{
    if (c.contr()) {
        say.always("Ошибки в исходной информации, расчет режима невозможен");
        return false;
    }
    say.always("\nОценка состояния");
    takeMeasurements();
    say.always("\n ------ Анализ и проверка данных телеметрии -------\n");
    m_guessedPN = c.PN;
    balanceTails();
    logSystemBalance();
    assumeReactiveLoads();
    c.ickl();
    m_own = c.nodeState();
    if (!solve("\n *** Базовый расчет УР закончился с изменением типа узлов. Дальнейший расчет может быть неточным\n"))
        return false;
    logSystemBalance();

    absorbHighVoltages();
    correctRatios220();
    if (!solve("\n *** Расчет УР после коррекции напряжения закончился с изменением типа узлов.\n"))
        return false;

    correctRatios110();
    if (c.status == SolverStatus::Altered)
        say.always("\n *** расчет УР закончился с изменением типа узлов. Дальнейший расчет может быть неточным\n");
    equaliseParallelBranches();
    listFlows();
    alignActiveFlows();
    balanceNodes(true, 2);
    if (!solve("\n *** Итоговый расчет УР закончился с изменением типа узлов. Дальнейший расчет может быть неточным\n"))
        return false;
    if (c.status == SolverStatus::Converged)
        say.always("\n *** Итоговый расчет УР закончился нормально\n");
    if (!balanceMeasuredAreas())
        return false;
    // Of the loads that an earlier load flow dropped, the later ones may have served some again.
    c.droppedLoad = unservedLoad();
    n.log << alterationWarnings(c);
    logSystemBalance();

    reconcile();
    writeNodeReport();
    writeBranchReport();
    writeSummary();
    return true;
}

void Verification::takeMeasurements()
{
    for (int i = 0; i < c.nodeCount; ++i) {
        if (c.nodeType[i] != CalcType::Load && n.trustedVoltage(i) > 0)
            c.U[i] = n.trustedVoltage(i);
    }
    for (int b = 0; b < c.branchCount; ++b) {
        Reading& r = readings[b];
        r.validP = r.flag == Measurement::Telemetry && std::abs(r.P1) > leastValidMw;
        r.validQ = r.flag == Measurement::Telemetry && std::abs(r.Q1) > leastValidMvar;
        if (r.validP && say.isAbove(4))
            say.always("Сделан достоверным замер Рнач= %7.2f %s", r.P1, label(b));
        if (r.validQ && say.isAbove(4))
            say.always("Сделан достоверным замер Qнач= %7.2f %s", r.Q1, label(b));
    }
}

bool Verification::runLoadFlow()
{
    const QVector<double> load = c.PN, reactive = c.QN;
    solveOnUpperRegime();
    // The rules offer a dropped load again, and the solver counts each drop: over many load flows that sum has no
    // meaning. What the regime does not serve is the estimated load of each node that it still leaves without one.
    c.droppedLoad = 0;
    for (int i = 0; i < c.nodeCount; ++i) {
        if (load[i] != 0 && c.PN[i] == 0) {
            n.node_unservedPN[i] = load[i];
            n.node_unservedQN[i] = reactive[i];
        } else if (load[i] != 0) {
            n.node_unservedPN[i] = n.node_unservedQN[i] = 0;
        }
        if (c.PN[i] == 0 && !isExcluded(c.nodeType[i]))
            c.droppedLoad += n.node_unservedPN[i];
    }
    countAddedSources();
    if (c.status == SolverStatus::Failed) {
        n.log << c.log.last();
        return false;
    }
    c.prnts();
    return true;
}

// A long, heavily loaded 35 kV chain has a second regime for the same loads, at far lower voltages and with far larger
// losses. A load flow started from the regime before follows that regime, and a round whose loads came near the most
// that the chain carries can leave it on the lower one for every round after: the losses then take what the readings
// fix as load, and the loads set to meet the readings are wrong. A load flow that comes to the lower regime is solved
// again from where a load flow of the same loads on the model starts; the lower one stays only where that finds no
// upper one.
void Verification::solveOnUpperRegime()
{
    const NodeState before = c.nodeState();
    const int logged = c.log.size();
    c.neut();
    if (c.status != SolverStatus::Converged || m_own.U.isEmpty() || onUpperRegime())
        return;
    const NodeState lower = c.nodeState();
    const QStringList log = c.log;
    c.restore(before);
    for (int i = 0; i < c.nodeCount; ++i) {
        if (c.nodeType[i] == CalcType::Load) {
            c.U[i] = m_own.U[i];
            c.angle[i] = m_own.angle[i];
        }
    }
    c.neut();
    if (c.status == SolverStatus::Converged && onUpperRegime()) {
        c.log = log.mid(0, logged) + c.log.mid(log.size());
        return;
    }
    c.restore(lower);
    c.status = SolverStatus::Converged;
    c.log = log;
}

// On the upper of the two regimes a node's voltage rises where it draws less, and on the lower one it falls: told at
// the node that sags the most, nearest to where the two meet. No lower regime keeps every node above a share of its
// nominal voltage, and above it the Jacobian need not be factorised.
bool Verification::onUpperRegime()
{
    int lowest = -1;
    for (int i = 0; i < c.nodeCount; ++i) {
        if (c.nodeType[i] == CalcType::Load && c.U[i] > 0
            && (lowest < 0 || c.U[i] / c.Unom.at(i) < c.U[lowest] / c.Unom.at(lowest)))
            lowest = i;
    }
    if (lowest < 0 || c.U[lowest] > lowerRegimeShare * c.Unom.at(lowest))
        return true;
    c.keepJacobian();
    return c.voltageAnswers(lowest, Complex(1, assumedMvarPerMw))[lowest] > 0;
}

// The solver counts each source that it adds, and a node given its own type back may be made one again: what the
// regime needs is the nodes that it still leaves balancing.
void Verification::countAddedSources()
{
    c.addedSources = 0;
    for (int i = 0; i < c.nodeCount && !m_own.nodeType.isEmpty(); ++i)
        c.addedSources += c.nodeType[i] == CalcType::Balancing && m_own.nodeType[i] != CalcType::Balancing;
}

// An earlier load flow of the cycle dropped a load for the loads it was given, guesses that the corrections since may
// have mended: the next load flow is given it again, and only what the last one cannot serve stays dropped.
void Verification::giveBackDroppedLoads()
{
    for (int i = 0; i < c.nodeCount; ++i) {
        if (n.node_unservedPN[i] != 0 && c.PN[i] == 0 && c.nodeType[i] == CalcType::Load) {
            c.PN[i] = n.node_unservedPN[i];
            c.QN[i] = n.node_unservedQN[i];
        }
    }
}

// What the regime as it stands does not serve at the nodes that it solves; earlier load flows may have dropped more.
// A dead node's load counts as dead, not as dropped.
double Verification::unservedLoad() const
{
    double mw = 0;
    for (int i = 0; i < c.nodeCount; ++i)
        mw += c.PN[i] == 0 && !isExcluded(c.nodeType[i]) ? n.node_unservedPN[i] : 0;
    return mw;
}

// A node that an earlier load flow made balancing, as one that could not carry the loads it was given, gives what the
// readings around it do not bear out: kept so, it would feed every later regime, and the readings beside it would be
// left unmet by what it gives. The guesses since may have mended those loads, so the next load flow takes the node as
// the model gives it, and makes it balancing again only where it must.
void Verification::giveBackOwnTypes()
{
    for (int i = 0; i < c.nodeCount; ++i) {
        if (c.nodeType[i] != CalcType::Balancing || m_own.nodeType[i] == CalcType::Balancing)
            continue;
        c.nodeType[i] = m_own.nodeType[i];
        c.PG[i] = m_own.PG[i];
        c.QG[i] = m_own.QG[i];
        if (c.nodeType[i] == CalcType::Reference)
            c.U[i] = m_own.U[i];
    }
}

bool Verification::solve(const char* whenAltered)
{
    giveBackOwnTypes();
    giveBackDroppedLoads();
    const NodeState asked = c.nodeState();
    if (!runLoadFlow() || !holdBackRaises(asked))
        return false;
    if (c.status == SolverStatus::Altered)
        n.log << whenAltered;
    return true;
}

// A tail's scale takes its losses from voltages that no load flow has solved yet: where a long, heavily loaded 35 kV
// chain sags well below its nominal voltage, they come out short, and the loads raised to what the readings leave ask
// the chain for more than it carries. The load flow then drops a load or makes a node balancing, and the balances of
// the measured areas would start from that: a dropped load takes no share of its area's total, and a node made
// balancing takes what the readings around it fix. So where a load flow cannot carry the loads asked, what the rules
// raised above the guesses is halved until it can, and the balances raise it again with the losses of a solved regime.
// Where not even an eighth of it is carried, the raises are not what the network cannot carry: the loads stay as asked.
bool Verification::holdBackRaises(const NodeState& asked)
{
    const auto raised = [&](int i) { return asked.PN[i] > m_guessedPN.value(i, asked.PN[i]); };
    bool anyRaised = false;
    for (int i = 0; i < c.nodeCount && !anyRaised; ++i)
        anyRaised = raised(i) && c.nodeType[i] == CalcType::Load;
    if (!anyRaised || c.status != SolverStatus::Altered)
        return true;
    for (int halving = 1; halving <= mostHalvings; ++halving) {
        c.restore(asked);
        const double share = std::ldexp(1.0, -halving);
        for (int i = 0; i < c.nodeCount; ++i) {
            if (!raised(i))
                continue;
            c.PN[i] = m_guessedPN[i] + share * (asked.PN[i] - m_guessedPN[i]);
            c.QN[i] = asked.PN[i] > 0 ? asked.QN[i] * c.PN[i] / asked.PN[i] : c.QN[i];
        }
        if (runLoadFlow() && c.status != SolverStatus::Altered)
            return true;
    }
    c.restore(asked);
    return runLoadFlow();
}

void Verification::logSystemBalance() const
{
    Complex load, generation, balancing;
    for (int i = 0; i < c.nodeCount; ++i) {
        load += Complex(c.PN.at(i), c.QN.at(i));
        (c.nodeType.at(i) == CalcType::Balancing ? balancing : generation) += Complex(c.PG.at(i), c.QG.at(i));
        if (std::max(c.PN.at(i), c.QN.at(i)) > (c.Unom.at(i) > 150 ? 15.0 : 5.0))
            say.above(3, "_Saldo_SYS Нагрузка узла P=%8.2f Q=%8.2f%s", c.PN.at(i), c.QN.at(i), c.name.at(i));
    }
    say.always("\n_Saldo_SYS Баланс по системе Pн=%8.1f Qн=%8.1f Pг=%8.1f Qг=%8.1f Pbu=%8.1f Qbu=%8.1f", load.real(),
               load.imag(), generation.real(), generation.imag(), balancing.real(), balancing.imag());
}
