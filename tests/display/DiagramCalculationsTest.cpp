/*
 * Runs the calculations behind the regime window (load flow, the N-1 cycle, weighting,
 * optimisation, estimation) and checks them through what the window then shows: labels, colours,
 * pixels and report lines. A test opens a RunningDisplay, presses menus or actions and reads the
 * result at fixed scene points such as D::atL1. The tests of the cycle put a Clock over the
 * window's timer once the window is open, so that steps come from tick() and not from elapsed
 * time. A window opened later needs a Clock of its own.
 */
#include "display/RunningDisplay.h"
#include "support/Near.h"

#include <QTest>
#include <QTimer>

namespace {

using D = RunningDisplay;

constexpr char failure[] = "*** Ошибка расчета ***";
// Expected when either line is switched off alone. It is compared as a whole text, so the padding
// counts.
constexpr char oneLineSummary[] = "Нагрузка: всего   40.0, отключено    0.0, потери    0.8";

// The N-1 cycle's timer, ticked by hand.
class Clock {
public:
    // An empty name matches a timer of any name, and the search stays with the window's own
    // children, so a timer inside one of its widgets is not taken. The window must already be open
    // and hold such a timer, as the pointer is used at once.
    explicit Clock(const RunningDisplay& display)
        : m_timer(display.window()->findChild<QTimer*>({}, Qt::FindDirectChildrenOnly))
    {
        // The timer still runs and answers isActive() and interval(), but between calls of tick()
        // its timeout reaches no slot.
        m_timer->blockSignals(true);
    }

    const QTimer* operator->() const { return m_timer; }

    void tick(int times) const
    {
        m_timer->blockSignals(false);
        for (int i = 0; i < times; ++i) {
            // The id is read on each pass because a timer restarted by its slot gets another one,
            // and QTimer ignores an event that does not carry its current id. sendEvent() returns
            // after the slots have run.
            QTimerEvent event(m_timer->timerId());
            QCoreApplication::sendEvent(m_timer, &event);
        }
        m_timer->blockSignals(true);
    }

private:
    QTimer* m_timer;
};

} // namespace

class DiagramCalculationsTest : public QObject {
    Q_OBJECT

private slots:
    void switchingALineChangesTheNextLoadFlow();
    void cycleKeepsItsPace_data();
    void cycleKeepsItsPace();
    void cycleRestartsAndSkipsTransformers();
    void weightingAndOptimisationReturnToTheRegime();
    void failuresAreReported();
    void windowMayBeReplacedAsARunStarts();
};

void DiagramCalculationsTest::switchingALineChangesTheNextLoadFlow()
{
    const RunningDisplay d;
    d.open();
    d.trigger("UrAction");
    QCOMPARE(d.pixel(D::onB), QColor(0, 178, 0));
    QCOMPARE(d.label(D::atB), "U 113.2");
    QCOMPARE_NEAR(d.flow(D::atL1), sharedFlow, lastDigit);
    QCOMPARE(d.label(D::atL2), d.label(D::atL1));
    const QImage bothLines = d.picture();

    // Samples 100 scene points straight down L1, y = 150 to 249: a solid white line gives 100, a
    // dashed one something between 50 and 100.
    const auto whitePixelsOfL1 = [&d] {
        const QImage picture = d.picture();
        int count = 0;
        for (int y = 150; y < 250; ++y)
            count += picture.pixelColor(d.view()->mapFromScene(120, y)) == Qt::white;
        return count;
    };
    d.useMenu(D::onL1, "OffButton");
    QVERIFY(whitePixelsOfL1() > 50 && whitePixelsOfL1() < 100); // dashed
    // L1 must keep its state through a change of view, since the load flow below is to run without
    // it.
    d.choose("m_pVidCombo", ViewMode::Regions);
    QCOMPARE(d.item<VLKLs_Item>(D::onL1)->m_state, 1);

    d.trigger("UrAction");
    QCOMPARE(D::report(), (QStringList{"Отчет УР", oneLineSummary}));
    QCOMPARE(whitePixelsOfL1(), 100);
    // L2 now carries the whole flow: its loading, read below as 1.16, is past the 1.0 above which
    // the loading colours turn red.
    QCOMPARE(d.pixel(D::onL2), QColor(Qt::red));
    QCOMPARE(d.label(D::atB), "U 111.4");
    QCOMPARE_NEAR(d.flow(D::atL2), singleFlow, lastDigit);
    d.chooseLabels({"checkLin_Kz"});
    QCOMPARE(d.label(D::atL2), "Кз 1.16");

    // The first picture was taken with power labels, so they must be back before whole images are
    // compared.
    d.chooseLabels({"checkLin_P"});
    d.useMenu(D::onL1, "OnButton");
    d.trigger("UrAction");
    QCOMPARE(d.picture(), bothLines);
}

void DiagramCalculationsTest::cycleKeepsItsPace_data()
{
    QTest::addColumn<QPointF>("bus");
    QTest::newRow("first section") << D::onB;
    QTest::newRow("second section") << D::onB2;
}

void DiagramCalculationsTest::cycleKeepsItsPace()
{
    QFETCH(QPointF, bus);
    const RunningDisplay d;
    d.open();
    const Clock clock(d);
    d.useMenu(D::onL2, "OffButton"); // the cycle ignores it
    // Leaves the regime view, so that the index 0 checked below can only come from the cycle
    // switching back.
    d.choose("m_pVidCombo", ViewMode::Regions);
    d.useMenu(bus, "N1Button");
    QCOMPARE(clock->interval(), 500);

    clock.tick(1);
    QVERIFY(d.exists("regim.xml"));
    clock.tick(2);
    QCOMPARE(d.label(D::atL2), QString());
    clock.tick(1);
    QCOMPARE_NEAR(d.flow(D::atL2), singleFlow, lastDigit);
    QCOMPARE(child<QComboBox>(d.window(), "m_pVidCombo")->currentIndex(), 0);

    // These make 1 + 2 + 1 + 5 = 9 ticks, and the report is still empty; the tenth brings it for
    // both lines at once.
    clock.tick(5);
    QVERIFY(D::report().isEmpty() && openWindow("CSplashScreen"));
    clock.tick(1);
    QCOMPARE(D::report(), (QStringList{"Отчет об отключениях ветвей", "L1", oneLineSummary, "L2", oneLineSummary}));
    // L2 was the last line taken out, and the diagram stays at that outage, with L1 carrying the
    // whole flow.
    QCOMPARE_NEAR(d.flow(D::atL1), singleFlow, lastDigit);
    QVERIFY(!clock->isActive() && !openWindow("CSplashScreen"));
}

void DiagramCalculationsTest::cycleRestartsAndSkipsTransformers()
{
    NetworkBuilder net;
    net.bus("A", 110).balancing(115).bus("B", 110).bus("B2", 110).bus("C", 35).load(4, 2);
    net.line("L1", "A", "B", 5, 10).transformer("T", "B", "C", 2, 40);
    net.transformer("T2", "B2", "C", 2, 40).transformer("T3", "B2", "C", 2, 40);
    const RunningDisplay d(net);
    d.open();
    const Clock clock(d);
    for (const QPointF bus : {D::onA, D::onB2}) { // a single line; only transformers
        d.useMenu(bus, "N1Button");
        QVERIFY(!clock->isActive() && !openWindow("CSplashScreen"));
    }
    // B has one line and one transformer: the cycle starts, and its first entry is the line.
    d.useMenu(D::onB, "N1Button");
    clock.tick(1);
    QCOMPARE(D::report().mid(1, 1), QStringList{"L1"});

    twoLines().save(d.path("net/Net_base.xml"));
    d.open();
    // Reopening replaces the window and its timer with it, so the first Clock no longer serves.
    const Clock second(d);
    d.useMenu(D::onB, "N1Button");
    second.tick(2);
    // Started again two ticks in, the cycle begins anew: it takes ten more ticks, and each line
    // stands in the report once.
    d.useMenu(D::onA, "N1Button");
    second.tick(10);
    QCOMPARE(D::report().mid(1), (QStringList{"L1", oneLineSummary, "L2", oneLineSummary}));
}

void DiagramCalculationsTest::weightingAndOptimisationReturnToTheRegime()
{
    const RunningDisplay d;
    d.open();
    d.choose("m_pVidCombo", ViewMode::Regions);
    d.useMenu(D::onB2, "LoadButton");
    const QStringList report = D::report();
    QCOMPARE(report.first(), "Отчет об утяжелении режима");
    // The reason for the stop is the last line but one; the last line gives the step reached.
    QCOMPARE(report.at(report.size() - 2), "Расчет остановлен по пропускной способности линии");
    QVERIFY2(report.last().startsWith("Шаг= 13, Нагрузка=   77.0 МВт"), qUtf8Printable(report.last()));
    QCOMPARE(child<QComboBox>(d.window(), "m_pVidCombo")->currentIndex(), 0);
    QCOMPARE(d.pixel(D::onL1), QColor(Qt::red));

    d.trigger("OptimAction");
    QCOMPARE(D::report().first(), "Отчет об оптимизации режима");
    QVERIFY(D::report().size() > 1 && !D::report().contains(failure));
    // The flow is that of the plain load flow again, so the optimisation did not start from the
    // weighted loads.
    QCOMPARE_NEAR(d.flow(D::atL1), sharedFlow, lastDigit);
}

void DiagramCalculationsTest::failuresAreReported()
{
    const RunningDisplay d;
    d.open();
    const Clock clock(d);
    // Removed after the window has read it: the diagram and the names of the lines are still
    // there, while each calculation fails.
    d.remove("net/Net_base.xml");
    d.trigger("UrAction");
    QCOMPARE(D::report(), (QStringList{"Отчет УР", failure}));
    d.trigger("OSAction");
    QCOMPARE(D::report(), (QStringList{"Оценка режима", failure}));
    d.useMenu(D::onB, "N1Button");
    // A failed outage does not end the cycle; the second line is still tried and gets its own
    // entry.
    clock.tick(10);
    QCOMPARE(D::report().mid(1), (QStringList{"L1", failure, "L2", failure}));
}

void DiagramCalculationsTest::windowMayBeReplacedAsARunStarts()
{
    const RunningDisplay d;
    d.open();
    for (const char* slot : {"slot_RunUR", "slot_RunOS"}) {
        const QPointer<CRegimShow> running = d.window();
        // Queued before the run starts, so that the call is waiting when the run lets events
        // through and the window is replaced while its own slot is still executing. The run must
        // then end without a result file or a splash screen; the QPointer turns null once the old
        // window is deleted.
        QMetaObject::invokeMethod(&d.main(), "slot_Graph_Quick", Qt::QueuedConnection);
        QMetaObject::invokeMethod(running, slot);
        QVERIFY(!running && !d.exists("regim.xml") && !openWindow("CSplashScreen"));
    }
}

QTEST_MAIN(DiagramCalculationsTest)
#include "DiagramCalculationsTest.moc"
