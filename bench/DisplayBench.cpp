/*
 * Times opening and redrawing the window that shows a calculated regime on its diagram.
 * SolvedWorkspace prepares the input: it adds substation after substation to the network and to
 * the diagram side by side, saves both and runs a load flow. The two are tied by keys made from
 * the same names, so a name changed in one must be changed in the other.
 */
#include "common/Paths.h"
#include "common/XmlWriter.h"
#include "display/CRegimShow.h"
#include "loadflow/C_URtask.h"
#include "support/NetworkBuilder.h"
#include "support/Workspace.h"
#include "support/gui/Gestures.h"

#include <benchmark/benchmark.h>

namespace {

// A model of as many nodes as the benchmark's argument says, its regime and its diagram, with a label on everything.
// It is rows of 110/35 kV substations in a chain, each row fed from its first one.
struct SolvedWorkspace : Workspace {
    static constexpr int stationsInRow = 25;
    static constexpr int pitch = 150;

    const QString diagram = path("sxema/rows.xml");

    explicit SolvedWorkspace(const benchmark::State& state)
    {
        NetworkBuilder net;
        XmlWriter xml;
        xml.begin("sxemes");
        // A substation has two nodes, its 35 and 110 kV buses, so 1000 nodes make 500 substations
        // in 20 rows.
        for (int i = 0; i < state.range(0) / 2; ++i)
            addStation(net, xml, i);
        net.save(BaseModel);
        write("region.xml", "<regions/>");
        // The load flow runs after the model and the region file are saved. If either step fails
        // there is nothing to measure, and the program stops.
        if (!xml.save(diagram) || C_URtask().mainUR(TaskCode::LoadFlow) != TaskResult::Done)
            qFatal("the regime was not made");
    }

    static void addStation(NetworkBuilder& net, XmlWriter& xml, int i)
    {
        const auto name = [](const char* what, int n) { return QString("%1 %2").arg(what).arg(n); };
        // Integer division picks the row before the pitch is applied: station 26 is in column 1 of
        // row 1, at (150, 150).
        const int x = i % stationsInRow * pitch, y = i / stationsInRow * pitch;
        // Returns with the element still open, so that the caller can add its own fields; each
        // call therefore has to finish with end().
        const auto draw = [&](const char* element, const char* what, int down, QSize size) -> XmlWriter& {
            xml.begin(element)
                .text("keyLink", NetworkBuilder::key(name(what, i)))
                .integer("x", x)
                .integer("y", y + down);
            xml.integer("w", size.width()).integer("h", size.height());
            return xml.integer("xkt", x + 60).integer("ykt", y + down);
        };
        net.substation(name("ПС", i)).bus(name("НН", i), 35).load(1, 0.4).bus(name("ВН", i), 110);
        // Must follow the 110 kV bus directly, since it applies to the node added last.
        if (x == 0)
            net.balancing(115);
        net.transformer(name("Т", i), name("ВН", i), name("НН", i), 4, 80);
        draw("busExt", "НН", 60, {50, 5}).integer("unom", 35).integer("type", 1).end();
        draw("busExt", "ВН", 20, {50, 5}).integer("unom", 110).end();
        draw("transformer", "Т", 30, {16, 30}).end();
        xml.begin("static-text").text("name", name("ПС", i)).integer("y", y + 80).end();
        // The first station of a row has no neighbour to the left, so the rows stay separate
        // networks, each with its own balancing node.
        if (x == 0)
            return;
        net.line(name("ВЛ", i), name("ВН", i - 1), name("ВН", i), 0.5, 1.2);
        draw("electric-line", "ВЛ", 0, {}).text("points", QString::asprintf("%d,%d %d,%d", x - pitch, y, x, y)).end();
    }

    std::unique_ptr<CRegimShow> openWindow() const
    {
        auto window = std::make_unique<CRegimShow>(diagram, nullptr);
        window->show();
        settle();
        return window;
    }
};

struct PaintCounter : QObject {
    int count = 0;

    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        // False lets the event go on to the viewport, which still has to paint.
        return false;
    }
};

// Up to the first picture, and closing again.
void openRegime(benchmark::State& state)
{
    const SolvedWorkspace workspace(state);
    for ([[maybe_unused]] auto run : state)
        workspace.openWindow();
}

void redrawRegime(benchmark::State& state)
{
    const SolvedWorkspace workspace(state);
    const auto window = workspace.openWindow();
    PaintCounter paints;
    // A graphics view paints on its viewport, so the filter sits there. It is installed after the
    // window has settled, which keeps the opening out of the count.
    child<QGraphicsView>(window.get())->viewport()->installEventFilter(&paints);
    for ([[maybe_unused]] auto run : state) {
        window->ViewComboChanged(ViewMode::Regime);
        settle();
    }
    // Divided by the number of iterations: 30 paints in 10 iterations show as 3.
    state.counters["repaints"] = benchmark::Counter(paints.count, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(openRegime)->Arg(1000)->Arg(10000);
BENCHMARK(redrawRegime)->Arg(1000)->Arg(10000);
