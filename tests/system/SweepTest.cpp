// Every numeric attribute of every kind of file that the module reads, set in turn to each hostile value, and the
// module used on it. Each case asks four questions: nothing crashes or hangs; nothing written holds a figure that no
// network can have; no file changes that the commands were not to change, the files they read among them, nor any that
// a refused input was to leave alone; and the user is told of every value that was refused, cut or replaced.
// The whole table takes minutes; a sample of it runs by default, and REGIM_SWEEP=all runs it all (run the program
// itself then, with QTEST_FUNCTION_TIMEOUT raised: ctest and Qt Test would stop it at their time limits).

#include "common/Numbers.h"
#include "common/Plausible.h"
#include "fuzz/readers/Readers.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

const QStringList hostileValues{"0",   "-1", "1e308",      "-1e308", "1e-308", "nan",
                                "inf", "",   "2147483648", "1e20",   "1,5",    "12abc"};

// In CI, one case in so many, spread over the files and the values: prime to the number of values, or the sample
// would take the same few of them for every attribute.
constexpr int sampledOneIn = 53;

// A snapshot's status is a set of 32 flags.
constexpr double largestStatus = 4294967295.0;

// One case runs in a second or two; one that has not ended in this time hangs.
constexpr std::chrono::seconds hangsAfter{120};

// The first element of a kind that carries an attribute, in one file of a reader's input: two kinds that name an
// attribute alike, a node's U and a branch's, are two places. A colour's components are named by their place,
// "color 2"; so are the fields of a snapshot's line, which has no attributes: "field 5". A list of points is swept in
// its first coordinate.
struct Place {
    QByteArray reader;
    int file;
    QString element; // empty in the snapshot
    QString kind;    // the element below the one that encloses it, "node/StaticVariables"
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
        // the first coordinate of a list of points: the rest are read by the same rule
        {QRegularExpression(" (points)=\"(-?[0-9][0-9.eE+-]*)[, ]"), 2, 2,
         [](const Match& match, int) { return match.captured(1); }},
    };
    static const std::vector<NumberPattern> linePatterns{
        {QRegularExpression(R"(^(\d+) (\d+) (\S+) (\S+) (\S+) (\S+)$)", QRegularExpression::MultilineOption), 1, 6,
         [](const Match&, int field) { return QString("field %1").arg(field - 1); }},
    };
    return xml ? xmlPatterns : linePatterns;
}

// Each element of an XML text, by where it starts, and its kind: its name below that of the element that encloses it.
// A node's StaticVariables and a branch's are two kinds, and so are a substation's branch, a transformer, and a
// line's.
std::map<int, QString> kindsOf(const QString& text)
{
    static const QRegularExpression tag(R"re(<(/?)([A-Za-z_][-\w]*)[^>]*?(/?)>)re");
    std::map<int, QString> kinds;
    QStringList open;
    for (auto match = tag.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        if (!found.captured(1).isEmpty()) {
            if (!open.isEmpty())
                open.removeLast();
            continue;
        }
        open << found.captured(2);
        kinds[found.capturedStart()] = open.mid(std::max(0, int(open.size()) - 2)).join('/');
        if (!found.captured(3).isEmpty())
            open.removeLast();
    }
    return kinds;
}

QVector<Place> numericPlaces(const QByteArray& reader)
{
    QVector<Place> places;
    const QStringList files = filesOf(Reader::named(reader).sampleInput());
    for (int file = 0; file < files.size(); ++file) {
        const QString& text = files[file];
        const bool xml = text.startsWith('<');
        const std::map<int, QString> kinds = xml ? kindsOf(text) : std::map<int, QString>();
        QStringList seen;
        for (const NumberPattern& pattern : patternsOf(xml)) {
            for (auto match = pattern.regex.globalMatch(text); match.hasNext();) {
                const QRegularExpressionMatch found = match.next();
                for (int field = pattern.firstField; field <= pattern.lastField; ++field) {
                    const QString attribute = pattern.name(found, field);
                    const int start = found.capturedStart(field);
                    const QString element = xml ? text.mid(text.lastIndexOf('<', start) + 1).section(' ', 0, 0) : "";
                    const auto enclosing = kinds.upper_bound(start);
                    const QString kind = enclosing == kinds.begin() ? "" : std::prev(enclosing)->second;
                    const QString kindAndAttribute = kind + '/' + attribute;
                    if (seen.contains(kindAndAttribute) || element.startsWith('?')) // not the XML declaration
                        continue;
                    seen << kindAndAttribute;
                    places.append({reader, file, element, kind, attribute, start, found.capturedLength(field),
                                   found.captured(field)});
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

QString fileOf(const Place& place)
{
    return Reader::named(place.reader).files[size_t(place.file)];
}

QString key(const Place& place)
{
    return QString("%1 %2/%3").arg(fileOf(place).section('/', -1), place.element, place.attribute);
}

// What each reader's commands may write: the results of its studies, its windows' saves, the logs and reports. Any
// other file, the inputs that they only read among them, must stay as it was.
const QStringList& writtenBy(const QByteArray& reader)
{
    static const QMap<QByteArray, QStringList> written{
        {"model",
         {"regim.xml", "load/new_load.xml", "net/SaveNet.xml", "CDU.txt", "VariantN1.xml", "VariantBreak.xml",
          "sxema_base.xml", "Sxema_base.xml", "create_graph.txt"}},
        {"regime", {"VariantN1.xml"}}, // the automatic N-1 variants
        {"loads", {"load/Load_base.xml", "VariantLoad.xml", "regim.xml", "VariantN1.xml"}},
        {"diagram", {"sxema/Схема сети.xml"}},
        {"drawing", {"sxema_base.xml", "Sxema_base.xml", "create_graph.txt", "Read_Line.txt"}},
        {"variants", {"VariantN1.xml", "VariantBreak.xml", "regim.xml"}},
        {"snapshot", {"IC/IC.xml", "taskparam.xml", "net/new_model.xml", "regim.xml", "load/new_load.xml"}},
        {"settings", {"net/new_model.xml", "regim.xml", "load/new_load.xml"}},
    };
    return written.find(reader).value();
}

// The results that a model or a load table refused as a whole must leave as they were: no study ran on it.
const QStringList& keptWhenRefused(const QByteArray& reader)
{
    static const QStringList none;
    static const QMap<QByteArray, QStringList> kept{
        {"model",
         {"regim.xml", "load/new_load.xml", "net/SaveNet.xml", "CDU.txt", "VariantN1.xml", "VariantBreak.xml"}},
        {"loads", {"load/Load_base.xml", "regim.xml", "VariantN1.xml"}},
    };
    const auto found = kept.find(reader);
    return found == kept.end() ? none : *found;
}

bool isLogOrReport(const QString& file)
{
    return file.endsWith(".log") || file.startsWith("html/");
}

// Places that the module does not read as figures: keys, counts that a model file carries for its reader's eyes
// only, a regime's columns that no window shows, a drawing's voltage and state, which the import keeps as texts, and
// the snapshot's unused fields. Whatever they hold is kept or ignored, never refused.
bool isReadAsAFigure(const Place& place)
{
    static const QStringList notFigures{
        "Net_base.xml system/regions",
        "Net_base.xml system/substations",
        "Net_base.xml system/lines",
        "Net_base.xml system/nodes",
        "Net_base.xml system/branches",
        "Net_base.xml region/substations",
        "Net_base.xml region/lines",
        "Net_base.xml region/nodes",
        "Net_base.xml region/branches",
        "regim.xml Nodes/id",
        "regim.xml Lines/Node1",
        "regim.xml Lines/Node2",
        "regim.xml Lines/tok2",
        "regim.xml Lines/imax",
        "Диспетчерская схема.xml Object/id",
        "Диспетчерская схема.xml Conductor/id",
        "Диспетчерская схема.xml Property_Tech/voltage",
        "Диспетчерская схема.xml Property_View/state",
        "Диспетчерская схема.xsde_ sdeobject/rtid",
        "IC.icarch /field 2",
        "IC.icarch /field 3",
    };
    return !notFigures.contains(key(place));
}

// The largest figure that a place can hold, in the unit of its file: the bound of what it measures, in that unit.
// A meter's flow may come in W, kW or MW, its voltage in V or kV. Where the unit is not listed, the largest bound of
// any.
double boundOf(const Place& place)
{
    struct Bound {
        QRegularExpression place; // matched against the key
        double figure;
    };
    const auto in = [](Unit unit, double perUnit = 1) { return plausibleBound(unit) * perUnit; };
    static const std::vector<Bound> bounds{
        {QRegularExpression("^Net_base.xml (.*node/number|.*/N[BE])$"), in(Unit::NodeNumber)},
        {QRegularExpression("^Net_base.xml .*/(Obm|RPNpos)$"), in(Unit::Code)},
        {QRegularExpression("^Net_base.xml .*(node/Unom|StaticVariables/U)$"), in(Unit::Kilovolt)},
        {QRegularExpression("^Net_base.xml .*/(PN|PG)$"), in(Unit::Megawatt)},
        {QRegularExpression("^Net_base.xml .*/(QN|QG|Qmin|Qmax)$"), in(Unit::Megavar)},
        {QRegularExpression("^Net_base.xml .*node/StaticVariables/[GB]$"), in(Unit::Siemens)},
        {QRegularExpression("^Net_base.xml .*branch/StaticVariables/[RX]$"), in(Unit::Ohm)},
        {QRegularExpression("^Net_base.xml .*branch/StaticVariables/[GB]$"), in(Unit::Microsiemens)},
        {QRegularExpression("^Net_base.xml .*/(KTR|KTI)$"), in(Unit::Ratio)},
        {QRegularExpression("^Net_base.xml .*/RPNstep$"), in(Unit::Percent)},
        {QRegularExpression("^Net_base.xml .*/(Sobm|Imax)$"), in(Unit::KilovoltAmpere)},
        {QRegularExpression("^Net_base.xml .*/L$"), in(Unit::Kilometre)},
        {QRegularExpression("^Net_base.xml .*MeasurementValue/U(AB|BC|CA|A|B|C)$"), in(Unit::Kilovolt, 1e3)},
        {QRegularExpression("^Net_base.xml .*MeasurementValue/[PQSI][BE][ABC]?$"), in(Unit::Megawatt, 1e6)},
        {QRegularExpression("^(regim|Load_base).xml .*/u?nom$|^(regim|Load_base).xml .*/u$"), in(Unit::Kilovolt)},
        {QRegularExpression("^(regim|Load_base).xml .*/(pl|pg|ptk1|dp)$"), in(Unit::Megawatt)},
        {QRegularExpression("^(regim|Load_base).xml .*/(ql|qg|qtk1|dq|qvl)$"), in(Unit::Megavar)},
        {QRegularExpression("^regim.xml .*/(tok1|tkz)$"), in(Unit::Ampere)},
        {QRegularExpression("^regim.xml .*/(duvl|kz)$"), in(Unit::Percent)},
        {QRegularExpression("^regim.xml Nodes/s$"), in(Unit::Degree)},
        {QRegularExpression("^Variant(N1|Break).xml .*/(number|nar_u|nar_q)$"), in(Unit::NodeNumber)},
        {QRegularExpression("^Variant(N1|Break).xml .*/check$"), in(Unit::Code)},
        {QRegularExpression("^Variant(N1|Break).xml .*/(load_otkl|poteri)$"), in(Unit::Megawatt)},
        {QRegularExpression("^taskparam.xml "), in(Unit::Ratio)},
        {QRegularExpression("^IC.icarch /field 5$"), in(Unit::Megawatt, 1e6)}, // a flow in watts
        {QRegularExpression("^IC.icarch /field 4$"), largestStatus},
    };
    const QString where = fileOf(place).section('/', -1) + ' ' + place.kind + '/' + place.attribute;
    for (const Bound& bound : bounds)
        if (bound.place.match(where).hasMatch())
            return bound.figure;
    return plausibleBound(Unit::KilovoltAmpere);
}

// A text that is no finite number, or a figure beyond what its place can hold. In an N-1 or split-point list an empty
// text is a figure not yet given, and is kept as it stands.
bool isRefusable(const Place& place, const QString& value)
{
    if (value.isEmpty() && place.reader == "variants" && fileOf(place) != "VariantLoad.xml")
        return false;
    // In a list of points a comma parts the coordinates: "1,5" there is two of them.
    const QStringList figures = place.attribute == "points" ? value.split(',') : QStringList{value};
    return std::any_of(figures.begin(), figures.end(), [&place](const QString& figure) {
        return !isFiniteNumber(figure) || std::abs(toNumber(figure)) > boundOf(place);
    });
}

// A line of what the user was told that names the place's attribute as refused, cut or replaced, with its element or,
// for a meter, the node or branch that it measures; or one below a message that names the file. A snapshot's field
// is named by its number from 1.
bool isNamed(const QString& told, const Place& place)
{
    const bool snapshot = place.reader == "snapshot";
    const QString attribute = snapshot ? QString("поле %1").arg(place.attribute.section(' ', 1).toInt() + 1)
                                       : place.attribute.section(' ', 0, 0);
    const QRegularExpression named("(?<![\\w-])" + QRegularExpression::escape(attribute) + "(?![\\w-])");
    const QString file = fileOf(place).section('/', -1);
    const bool fileNamed = told.contains(file);
    const QStringList lines = told.split('\n');
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return line.contains("значени", Qt::CaseInsensitive) && named.match(line).hasMatch()
               && (fileNamed || (!place.element.isEmpty() && line.contains(place.element + ':'))
                   || line.contains("в замере "));
    });
}

// Whether the model's or the load table's reader refused the file at the place, as it refuses a malformed one.
bool isRefusedAsAWhole(const QString& told, const Place& place)
{
    return !keptWhenRefused(place.reader).isEmpty()
           && told.contains(QString("%1: недопустимое значение %2").arg(place.element, place.attribute));
}

// Ends the process, naming the case, when a case runs past its time: Qt Test's own limit would only name the function.
class Watchdog {
public:
    explicit Watchdog(const char* name)
        : m_thread([this, name] {
              std::unique_lock<std::mutex> lock(m_mutex);
              if (!m_ended.wait_for(lock, hangsAfter, [this] { return m_done; }))
                  qFatal("%s hangs", name);
          })
    {}
    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_one();
        m_thread.join();
    }
    Q_DISABLE_COPY_MOVE(Watchdog)

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_thread;
};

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
                    QTest::addRow("%s %s=%s", qUtf8Printable(fileOf(place).section('/', -1)),
                                  qUtf8Printable(place.attribute), qUtf8Printable(value))
                        << place << value;
                }
            }
        }
        qInfo("%d of %d cases", sampled, wholeTable() ? sampled : cases);
    }

    void hostileFigure()
    {
        QFETCH(Place, place);
        QFETCH(QString, value);
        const Reader& reader = Reader::named(place.reader);
        QStringList files = filesOf(reader.sampleInput());
        files[place.file].replace(place.start, place.length, value);

        Reader::Outcome outcome;
        {
            const Watchdog watchdog(QTest::currentDataTag());
            outcome = reader.run(files.join(Reader::separator).toUtf8());
        }
        QCOMPARE(outcome.fault, QString());

        const bool refused = isRefusedAsAWhole(outcome.told, place);
        for (const QString& file : outcome.changed) {
            QVERIFY2(isLogOrReport(file) || writtenBy(place.reader).contains(file),
                     qUtf8Printable(file + " has changed"));
            QVERIFY2(!refused || !keptWhenRefused(place.reader).contains(file),
                     qUtf8Printable(file + " has changed, though its input was refused"));
        }

        if (!isReadAsAFigure(place) || !isRefusable(place, value))
            return;
        QVERIFY2(isNamed(outcome.told, place), qUtf8Printable("not named: " + outcome.told.right(2000)));
        // Named by its attribute, and not quoted: it would read as a figure the module had found.
        if (isFiniteNumber(value))
            QVERIFY2(!outcome.told.contains(value), qUtf8Printable(outcome.told.right(2000)));
    }
};

QTEST_MAIN(SweepTest)
#include "SweepTest.moc"
