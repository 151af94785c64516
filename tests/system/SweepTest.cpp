// Every numeric attribute of every kind of file that the module reads, set in turn to each hostile value, and the
// module used on it. The whole table takes minutes; a sample of it runs by default, and REGIM_SWEEP=all runs it all
// (run the program itself then, with QTEST_FUNCTION_TIMEOUT raised: ctest and Qt Test would stop it at their time
// limits).

#include "fuzz/readers/Readers.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {

const QStringList hostileValues{"0",   "-1", "1e308",      "-1e308", "1e-308", "nan",
                                "inf", "",   "2147483648", "1e20",   "1,5",    "12abc"};
// Those that no network can have in any unit.
const QStringList implausibleValues{"1e308", "-1e308", "nan", "inf", "2147483648", "1e20"};

// In CI, one case in so many, spread over the files and the values: prime to the number of values, or the sample
// would take the same few of them for every attribute.
constexpr int sampledOneIn = 41;

// One attribute's first appearance in one file of a reader's input. A colour's components are named by their place,
// "color 2"; so are the fields of a snapshot's line, which has no attributes: "field 5".
struct Place {
    QByteArray reader;
    int file;
    QString element; // empty in the snapshot
    QString attribute;
    int start, length; // of the value, in that file
    QString original;
};

QStringList filesOf(const QByteArray& input)
{
    return QString::fromUtf8(input).split(Reader::separator);
}

// Numbers as a kind of file holds them, and the name of each field of a match.
struct NumberPattern {
    QRegularExpression regex;
    int firstField, lastField;
    QString (*name)(const QRegularExpressionMatch& match, int field);
};

const std::vector<NumberPattern>& patternsOf(bool xml)
{
    using Match = QRegularExpressionMatch;
    static const std::vector<NumberPattern> xmlPatterns{
        {QRegularExpression(R"re( ([A-Za-z_][-\w]*)="(-?[0-9][0-9.eE+-]*)")re"), 2, 2,
         [](const Match& match, int) { return match.captured(1); }},
        {QRegularExpression(R"re( ([A-Za-z_][-\w]*)="rgb\((\d+),(\d+),(\d+)\)")re",
                            QRegularExpression::CaseInsensitiveOption),
         2, 4, [](const Match& match, int field) { return QString("%1 %2").arg(match.captured(1)).arg(field - 1); }},
    };
    static const std::vector<NumberPattern> linePatterns{
        {QRegularExpression(R"(^(\d+) (\d+) (\S+) (\S+) (\S+) (\S+)$)", QRegularExpression::MultilineOption), 1, 6,
         [](const Match&, int field) { return QString("field %1").arg(field - 1); }},
    };
    return xml ? xmlPatterns : linePatterns;
}

QVector<Place> numericPlaces(const QByteArray& reader)
{
    QVector<Place> places;
    const QStringList files = filesOf(Reader::named(reader).sampleInput());
    for (int file = 0; file < files.size(); ++file) {
        const QString& text = files[file];
        const bool xml = text.startsWith('<');
        QStringList seen;
        for (const NumberPattern& pattern : patternsOf(xml)) {
            for (auto match = pattern.regex.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch found = match.next();
                for (int field = pattern.firstField; field <= pattern.lastField; ++field) {
                    const QString attribute = pattern.name(found, field);
                    const int start = found.capturedStart(field);
                    const QString element = xml ? text.mid(text.lastIndexOf('<', start) + 1).section(' ', 0, 0) : "";
                    if (seen.contains(attribute) || element.startsWith('?')) // not the XML declaration
                        continue;
                    seen << attribute;
                    places.append(
                        {reader, file, element, attribute, start, found.capturedLength(field), found.captured(field)});
                }
            }
        }
    }
    return places;
}

bool wholeTable()
{
    return qgetenv("REGIM_SWEEP") == "all";
}

} // namespace

Q_DECLARE_METATYPE(Place)

class SweepTest : public QObject {
    Q_OBJECT

private slots:
    void hostileFigure_data()
    {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QString>("value");
        int cases = 0, sampled = 0;
        for (const char* reader :
             {"model", "regime", "loads", "diagram", "drawing", "variants", "snapshot", "settings"}) {
            for (const Place& place : numericPlaces(reader)) {
                for (const QString& value : hostileValues) {
                    if (!wholeTable() && cases++ % sampledOneIn != 0)
                        continue;
                    ++sampled;
                    const QString file = Reader::named(reader).files[size_t(place.file)];
                    QTest::addRow("%s %s=%s", qUtf8Printable(file.section('/', -1)), qUtf8Printable(place.attribute),
                                  qUtf8Printable(value))
                        << place << value;
                }
            }
        }
        qInfo("%d of %d cases", sampled, wholeTable() ? sampled : cases);
    }

    // Nothing is lost or rewritten that was not to be, nothing unsound is written, and a figure that no network can
    // have does not pass unnoticed where the module reads it as a figure.
    void hostileFigure()
    {
        QFETCH(Place, place);
        QFETCH(QString, value);
        const Reader& reader = Reader::named(place.reader);
        QStringList files = filesOf(reader.sampleInput());
        files[place.file].replace(place.start, place.length, value);

        QString told;
        QCOMPARE(reader.feed(files.join(Reader::separator).toUtf8(), -1, &told), QString());
        if (implausibleValues.contains(value) && (readsAsAFigure(place) || isCutToTheSheet(place)))
            // Named by its attribute, and not quoted, where it would read as a figure the module had found.
            QVERIFY2(told.contains("недопустимое значение " + place.attribute) && !told.contains(value),
                     qUtf8Printable(told.right(2000)));
    }

private:
    // Where the module refuses such a figure with an error that names it. Elsewhere it reads as no number (a
    // diagram's voltage, a setting), is cut to the sheet and named (isCutToTheSheet) or makes a measurement unusable.
    static bool readsAsAFigure(const Place& place)
    {
        const QByteArray& reader = place.reader;
        const bool measured = place.element == "MeasurementValue";
        return place.original.contains('.')
               && ((reader == "model" && !measured) || reader == "loads" || (reader == "variants" && place.file == 2));
    }

    // A place, size or font size of a diagram, or of a drawing that is imported: the window names what it cut.
    static bool isCutToTheSheet(const Place& place)
    {
        static const QStringList diagram{"x", "y", "w", "h", "xkt", "ykt", "size"};
        static const QStringList drawing{"x", "y", "width", "height", "font-size"};
        return (place.reader == "diagram" && diagram.contains(place.attribute))
               || (place.reader == "drawing" && place.file == 0 && drawing.contains(place.attribute));
    }
};

QTEST_MAIN(SweepTest)
#include "SweepTest.moc"
