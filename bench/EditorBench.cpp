/*
 * Times the diagram editor: importing a host drawing, opening the imported diagram, saving it and
 * dragging a bus. DrawnWorkspace generates a network together with a matching drawing and imports
 * that once, so the diagram file exists before a benchmark starts. Opening, saving and dragging
 * work on this file, while importDrawing() repeats the import itself. Drawing and model share
 * their names and keys, and the importer needs the saved model as well as the sheet.
 */
#include "common/Paths.h"
#include "editor/CGraph_DMS.h"
#include "editor/DiagramScene.h"
#include "editor/import/LoadGraph.h"
#include "host/drawing/HostDrawing.h"
#include "support/NetworkBuilder.h"
#include "support/Workspace.h"
#include "support/gui/Gestures.h"

#include <QGraphicsSceneMouseEvent>

#include <benchmark/benchmark.h>

namespace {

// A model of as many nodes as the benchmark's argument says, its drawing, and the imported diagram.
// It is rows of substations in a chain; each has four nodes and a 10 kV line to a substation that is drawn untied.
struct DrawnWorkspace : Workspace {
    static constexpr int stationsInRow = 25;
    static constexpr QPointF firstBar{100, 100};

    const QString drawing = root() + "drawing.xml";
    const QString diagram = LoadGraph::importedDiagramPath();

    explicit DrawnWorkspace(const benchmark::State& state)
    {
        NetworkBuilder net;
        HostDrawing sheet("rgb(0,0,0)");
        // Three buses and the far substation make four nodes, so 1000 nodes give 250 stations in
        // 10 rows.
        for (int i = 0; i < state.range(0) / 4; ++i)
            addStation(net, sheet, i);
        net.save(BaseModel);
        if (!sheet.save(drawing) || !LoadGraph(GraphMode::Import, drawing).diagramWritten)
            qFatal("the diagram was not made");
    }

    // Centre of a station's 110 kV bus. Station 26 is in column 1 of row 1, at (300, 300).
    static QPointF place(int i) { return firstBar + QPointF(i % stationsInRow, int(i / stationsInRow)) * 200; }

    static void addStation(NetworkBuilder& net, HostDrawing& sheet, int i)
    {
        const auto name = [](const char* what, int n) { return QString("%1 %2").arg(what).arg(n); };
        const QString high = name("110 кВ", i), low = name("10 кВ", i), feeder = name("Ф", i), far = name("ТП", i);
        net.substation(name("ПС", i)).bus(high, 110).bus(low, 10).bus(name("6 кВ", i), 6);
        net.transformer(name("Т-1", i), high, low, 4, 80).transformer(name("Т-2", i), high, name("6 кВ", i), 4, 80);
        net.substation(far).bus(far, 10).line(feeder, low, far, 1, 1);
        // Of the station's three buses the 110 kV one alone is drawn. The far substation gets an
        // empty key, which is what leaves it untied, and stands 100 below the bus.
        sheet.bus(NetworkBuilder::key(high), high, 110, place(i)).substation({}, far, 10, place(i) + QPointF(0, 100));
        // The feeder starts 35 below the bus and not on it, and ends at the point where the far
        // substation is drawn.
        sheet.line(NetworkBuilder::key(feeder), feeder, 10, {place(i) + QPointF(0, 35), place(i) + QPointF(0, 100)});
        // The first station of a row has no neighbour to the left to run a line from.
        if (i % stationsInRow == 0)
            return;
        net.line(name("ВЛ", i), name("110 кВ", i - 1), high, 5, 12);
        sheet.line(NetworkBuilder::key(name("ВЛ", i)), name("ВЛ", i), 110, {place(i - 1), place(i)});
    }

    std::unique_ptr<CGraph_DMS> openEditor() const
    {
        auto editor = std::make_unique<CGraph_DMS>(GraphMode::SavedDiagram, diagram, nullptr);
        editor->show();
        settle();
        return editor;
    }
};

void importDrawing(benchmark::State& state)
{
    const DrawnWorkspace workspace(state);
    for ([[maybe_unused]] auto run : state)
        benchmark::DoNotOptimize(LoadGraph(GraphMode::Import, workspace.drawing).diagramWritten);
}

// Up to the first picture, and closing again.
void openDiagram(benchmark::State& state)
{
    const DrawnWorkspace workspace(state);
    for ([[maybe_unused]] auto run : state)
        workspace.openEditor();
}

void saveDiagram(benchmark::State& state)
{
    const DrawnWorkspace workspace(state);
    const auto editor = workspace.openEditor();
    for ([[maybe_unused]] auto run : state) {
        // Saves under another name, so the diagram that was opened stays as it was.
        if (!editor->SaveGraphToXML(workspace.path("sxema/saved.xml")))
            state.SkipWithError("the diagram was not saved");
    }
}

// One step of a drag.
void dragBus(benchmark::State& state, bool repaint)
{
    const DrawnWorkspace workspace(state);
    const auto editor = workspace.openEditor();
    auto* scene = child<DiagramScene>(editor.get());
    // Station 1 has its bus at (300, 100), so the press lands at (345, 100), on the bar but away
    // from its middle.
    const QPointF start = DrawnWorkspace::place(1) + QPointF(45, 0);
    // Brings the bus into view; a change outside the visible part would cost no painting.
    child<QGraphicsView>(editor.get())->centerOn(start);

    // Events go straight to the scene, past the view. With `repaint` set, the time includes
    // settling after each event; without it, just the scene's own handling.
    const auto send = [scene, repaint](QEvent::Type type, QPointF point) {
        QGraphicsSceneMouseEvent event(type);
        event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(Qt::LeftButton);
        event.setScenePos(point);
        QCoreApplication::sendEvent(scene, &event);
        if (repaint)
            settle();
    };
    send(QEvent::GraphicsSceneMousePress, start);
    // The scene passes moves to the item that took the press. If none did, the loop would time
    // moves that drag nothing.
    if (!scene->mouseGrabberItem())
        state.SkipWithError("no bus is held");
    int step = 0;
    // The offset runs through 1 to 9 and back to 0, so each move shifts the bus, yet it stays near
    // its place however many iterations there are.
    for ([[maybe_unused]] auto run : state)
        send(QEvent::GraphicsSceneMouseMove, start + QPointF(0, ++step % 10));
}

} // namespace

BENCHMARK(importDrawing)->Arg(1000)->Arg(10000);
BENCHMARK(openDiagram)->Arg(1000)->Arg(10000);
BENCHMARK(saveDiagram)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(dragBus, moving, false)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(dragBus, repainting, true)->Arg(1000)->Arg(10000);
