/*
 * Puts a small network and a diagram of it into a workspace and works the display window over them
 * with mouse events. The constructor writes both under the keys that NetworkBuilder derives from
 * the names, which is how drawing and model meet. open comes first, since the other actions look
 * up their widgets in the window it shows. What a test reads back comes from a grab of the
 * viewport, from the text labels in the scene or from the report window.
 */
#include "display/RunningDisplay.h"

#include "common/Paths.h"
#include "display/RegimPanels.h"

#include <QTest>

namespace {

// An attribute left out keeps the value of the element before: B2 gives no y and lies at B's 300,
// where onB2 finds it.
constexpr char diagram[] = R"xml(<sxemes background-color="rgb(10,20,30)">
<busExt keyLink="%1" x="100" y="100" w="100" h="8" unom="110" type="1" xkt="20" ykt="100" hide="0"/>
<busExt keyLink="%2" y="300" ykt="300"/>
<busExt keyLink="%3" x="300" w="1400" hide="1"/>
<busExt keyLink="" x="300" y="400" w="20" type="-2" hide="0" ykt="400"/>
<busExt keyLink="%2" y="500" unom="25" type="1"/>
<electric-line keyLink="%4" unom="110" points="120,108 120,300" xkt="60" ykt="200" vert="1"/>
<electric-line keyLink="%5" points="180,108 180,300" xkt="220" vert="0"/>
<electric-line keyLink="%5" points="600,600" xkt="600"/>
<transformer keyLink="%6" x="170" y="230" w="20" h="40" u_vn="110" u_nn="35" xkt="220" ykt="250" abon="1"/>
<static-text name="ПС 110" x="500" y="100"/>
<static-text name="Север" y="150"/>
</sxemes>)xml";

} // namespace

NetworkBuilder twoLines()
{
    NetworkBuilder net;
    net.substation("North").bus("A", 110).balancing(115);
    net.substation("South").bus("B", 110).secondSection("B2").load(40, 20).set({{"U", 116.6}});
    net.line("L1", "A", "B", 5, 10).rating(200).line("L2", "A", "B", 5, 10).rating(200);
    return net;
}

// Workspace is the first base and so is already built when RunningModule receives it; the order of
// the bases matters.
RunningDisplay::RunningDisplay(const NetworkBuilder& net) : RunningModule(static_cast<const Workspace&>(*this))
{
    const auto key = &NetworkBuilder::key;
    net.save(BaseModel);
    write("sxema/Схема.xml",
          QString(diagram).arg(key("A"), key("B"), key("B2"), key("L1"), key("L2"), key("T")).toUtf8());
    write("region.xml", "<regions/>");
}

void RunningDisplay::open() const
{
    press("Sx_Show");
    chooseFile("Схема.xml");
    view()->centerOn(0, 0);
    settle();
}

void RunningDisplay::trigger(const QString& action) const
{
    child<QAction>(window(), action)->trigger();
    settle();
}

void RunningDisplay::choose(const QString& combo, int index) const
{
    child<QComboBox>(window(), combo)->setCurrentIndex(index);
    settle();
}

void RunningDisplay::chooseLabels(const QStringList& buttons) const
{
    click(window(), "m_pViewButton");
    // The panel's own button comes last, after the radio buttons it is to apply.
    for (const QString& button : buttons + QStringList{"CheckParamButton"})
        click(openWindow<CparamShow>(), button);
}

void RunningDisplay::pressAt(QPointF point, Qt::MouseButton button) const
{
    QTest::mouseClick(view()->viewport(), button, {}, view()->mapFromScene(point));
    settle();
}

void RunningDisplay::useMenu(QPointF point, const QString& button) const
{
    pressAt(point, Qt::RightButton);
    click(QApplication::activePopupWidget(), button);
}

QImage RunningDisplay::picture() const
{
    return view()->viewport()->grab().toImage();
}

QString RunningDisplay::label(QPointF place) const
{
    for (QGraphicsItem* candidate : scene().items()) {
        if (const auto* found = dynamic_cast<TextMS*>(candidate); found && found->pos() == place)
            return found->lines().join('|');
    }
    return {};
}

double RunningDisplay::flow(QPointF place) const
{
    const QString text = label(place);
    // Wants exactly two decimals: in "P 12.34" the point is at 4, which is 7 - 3. A label of
    // several lines fails this too, as its first point lies further from the end.
    return text.startsWith("P ") && text.indexOf('.') == text.size() - 3 ? text.midRef(2).toDouble() : qQNaN();
}

QStringList RunningDisplay::report()
{
    const auto* shown = openWindow<CShowReport>();
    // The title goes first, so a report without lines still differs from no report.
    return shown ? QStringList(shown->windowTitle()) + child<QStringListModel>(shown)->stringList() : QStringList();
}
