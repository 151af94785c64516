/*
 * Checks the drawing helpers, partly by their return values and partly by painting them and
 * looking at single pixels. The painted helper gives each picture the same black ground, so a
 * pixel that was not drawn on is easy to tell. Label tests depend on the order of measuring and
 * painting, and the colour tests use each row's name as the input text.
 */
#include "diagram/ColorText.h"
#include "diagram/LabelItem.h"
#include "diagram/Points.h"
#include "diagram/StaticTextItem.h"
#include "diagram/Symbols.h"
#include "diagram/VoltageClasses.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Text : StaticTextItem {};
struct Label : LabelItem {
    using LabelItem::textRect;
    explicit Label(int spareWidth) : LabelItem(spareWidth) {}
};

template <typename Paint>
QImage painted(Paint paint)
{
    QImage image(120, 120, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    paint(painter);
    return image;
}

} // namespace

class DrawingTest : public QObject {
    Q_OBJECT

private slots:
    void aBoundBelongsToTheNextClass();
    void pointListsSkipWhatIsNoPoint();
    void colourTexts_data();
    void colourTexts();
    void windingLeadsEndWhereTheBarsAre();
    void labelIsMeasuredBeforeItIsPainted();
    void richTextLoadsNoFile();
};

void DrawingTest::aBoundBelongsToTheNextClass()
{
    QCOMPARE(voltageClass(11.9), 3);
    // A bound is the start of the class above it: 11.9 is still class 3, 12 is already class 4. A
    // value beyond the last bound stays in the last class, 10.
    QCOMPARE(voltageClass(12), 4);
    QCOMPARE(classColor(35), QColor(153, 76, 0));
    QCOMPARE(voltageClass(1e300), 10);
    QCOMPARE(classPenWidth(2000), 5.0);
}

void DrawingTest::pointListsSkipWhatIsNoPoint()
{
    // "5" and "1,2,3" do not have exactly two parts and vanish. In a pair, an unreadable part
    // becomes 0 and a huge one is held at 1000000, so "nan,1e300" remains a point.
    QCOMPARE(pointsText(parseRoute("12.34,7  5 1,2,3 x,-3.5 nan,1e300 ")), "12.3,7.0 0.0,-3.5 0.0,1000000.0");
}

void DrawingTest::colourTexts_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("fails");
    QTest::newRow("RGB(52, 52, 152)") << QColor(52, 52, 152) << false;
    QTest::newRow("rgb(x,20,30)") << QColor(0, 20, 30) << false;
    // Three outcomes are kept apart: a word such as x counts as 0, an out-of-range 300 gives an
    // invalid colour without failure, and a missing part or a non-finite number gives black and
    // reports failure.
    QTest::newRow("rgb(300,0,0)") << QColor() << false;
    QTest::newRow("rgb(10,20)") << QColor(Qt::black) << true;
    for (const char* text : {"rgb(nan,20,30)", "rgb(10,-inf,30)", "rgb(10,20,1e308)", "rgb(3000000000,0,0)",
                             "rgb(2.5,0,0)", "1e308,1 -1e308,nan"})
        QTest::newRow(text) << QColor(Qt::black) << true;
}

void DrawingTest::colourTexts()
{
    QFETCH(bool, fails);
    // Starts as the opposite of the expected answer, so the function has to set the flag in both
    // cases; leaving it untouched fails the test.
    bool failed = !fails;
    QTEST(colorFromText(QTest::currentDataTag(), &failed), "color");
    QCOMPARE(failed, fails);
}

void DrawingTest::windingLeadsEndWhereTheBarsAre()
{
    // Three pure colours, so that a pixel shows which winding's lead reaches that point.
    const symbols::WindingColors colors{Qt::red, Qt::green, Qt::blue};
    const auto symbol = [&](double highKv, double mediumKv, double lowKv) {
        const int mode = symbols::threeWindingMode(highKv, mediumKv, lowKv);
        return painted([&](QPainter& p) { symbols::paintThreeWinding(p, {100, 110}, mode, colors); });
    };
    const QImage ordinary = symbol(110, 35, 10);
    QCOMPARE(ordinary.pixelColor(49, 1), colors.high);
    QCOMPARE(ordinary.pixelColor(100, 109), colors.medium);
    QCOMPARE(ordinary.pixelColor(49, 99), colors.low);

    // With medium and low voltage equal, the two leads stand side by side at the bottom, at x 30
    // and 70, instead of one going to the right edge.
    const QImage split = symbol(220, 10, 10);
    QCOMPARE(split.pixelColor(30, 99), colors.medium);
    QCOMPARE(split.pixelColor(70, 99), colors.low);

    QCOMPARE(symbol(220, 110, 10).pixelColor(47, 1), colors.high);
}

void DrawingTest::labelIsMeasuredBeforeItIsPainted()
{
    Label tight(0);
    Label roomy(20);
    tight.setLines({QString(32, 'W')});
    roomy.setLines({QString(40, 'W'), "second"});
    // A line is cut to 32 characters, so the 40 letters become as wide as the tight label's 32,
    // and the widths differ only by the spare 20.
    QCOMPARE(roomy.lines().first().size(), 32);
    QCOMPARE(roomy.textRect().size(), QSize(tight.textRect().width() + 20, 2 * tight.textRect().height()));

    const QRectF bounds = roomy.boundingRect();
    // The bounds must be right before painting: a QGraphicsItem may not change them from within
    // paint, as the scene's index relies on them.
    painted([&](QPainter& p) { roomy.paint(&p, nullptr, nullptr); });
    QCOMPARE(roomy.boundingRect(), bounds);

    roomy.setLines({"first", QString(32, 'W')});
    QCOMPARE(roomy.boundingRect(), bounds);
}

void DrawingTest::richTextLoadsNoFile()
{
    const QTemporaryDir folder;
    QImage secret(100, 100, QImage::Format_RGB32);
    secret.fill(Qt::red);
    QVERIFY(secret.save(folder.filePath("secret.png")));

    QGraphicsScene scene(0, 0, 120, 120);
    auto* text = new Text;
    text->setStaticText("<img width=100 height=100 src='" + folder.filePath("secret.png") + "'>", {}, Qt::white,
                        "Arial", 10);
    // The scene takes ownership of the item, which is why it is made with new and never deleted
    // here.
    scene.addItem(text);
    // The image would cover this point in red, so black means that it was not loaded.
    QCOMPARE(painted([&](QPainter& p) { scene.render(&p); }).pixelColor(50, 50), QColor(Qt::black));
}

QTEST_MAIN(DrawingTest)
#include "DrawingTest.moc"
