#include "support/Figures.h"

#include "common/Plausible.h"
#include "support/Workspace.h"

#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace {

constexpr double hoursInAYear = 8784;
// A count, the number of a node, a coordinate, a setting or a figure that names no unit. Numbers of nodes run to
// seven digits; nothing a network holds needs more.
constexpr double unitlessBound = 1e7;
// Readings go into a model as the server holds them, in volts, watts, vars and amperes.
constexpr double voltsPerKilovolt = 1e3;
constexpr double wattsPerMegawatt = 1e6;

// Letters of every script are letters, so that a figure in a Russian name is no figure of its own.
QRegularExpression unicode(const QString& pattern, QRegularExpression::PatternOptions options = {})
{
    return QRegularExpression(pattern, options | QRegularExpression::UseUnicodePropertiesOption);
}

struct Bound {
    double limit;
    QString name;
};

// As a failure names it: a figure in a thousandth or a millionth of its unit, as readings and "кВт" are, names its
// own.
QString unitName(Unit unit, double factor)
{
    static const std::map<Unit, std::array<const char*, 3>> names{
        {Unit::Kilovolt, {"kV", "V", "mV"}},      {Unit::Megawatt, {"MW", "kW", "W"}},
        {Unit::Megavar, {"Mvar", "kvar", "var"}}, {Unit::Ampere, {"A", "mA", "µA"}},
        {Unit::Ohm, {"Ω", "mΩ", "µΩ"}},           {Unit::Microsiemens, {"µS", "nS", "pS"}},
        {Unit::Degree, {"°", "m°", "µ°"}},        {Unit::KilovoltAmpere, {"kVA", "VA", "mVA"}},
        {Unit::Percent, {"%", "m%", "µ%"}}};
    return names.at(unit)[factor == 1 ? 0 : factor == 1e3 ? 1 : 2];
}

Bound boundOf(Unit unit, const char* name, double factor = 1)
{
    return {plausibleBound(unit) * factor, unitName(unit, factor) + " by " + name};
}

Bound unitless()
{
    return {unitlessBound, "no unit"};
}

Bound energy(const char* name)
{
    return {plausibleBound(Unit::Megawatt) * hoursInAYear, QString("MWh by ") + name};
}

// Attributes of the model, the regime, the load tables, the diagrams, the variant lists and the settings. Any other
// (x, y, w, h, L, KTR, number, tip_uzl, year…) is a count, a code, a coordinate, a length, a ratio or a setting.
std::optional<Bound> attributeBound(const QString& name)
{
    static const QVector<std::tuple<QRegularExpression, Unit, double>> units{
        {QRegularExpression("^(u|unom|U|Unom|Ub|Ue|UE|u_[vsn]n)$"), Unit::Kilovolt, 1},
        {QRegularExpression("^(p[lg]|ptk[12]|dp|P[NG]|poteri|load_otkl|Pmax|Pmin)$"), Unit::Megawatt, 1},
        {QRegularExpression("^(q[lg]|qtk[12]|dq|qvl|Q[NG]|Qmax|Qmin)$"), Unit::Megavar, 1},
        {QRegularExpression("^(tok[12]|Imax|tkz|I)$"), Unit::Ampere, 1},
        {QRegularExpression("^[RX]$"), Unit::Ohm, 1},
        {QRegularExpression("^[GB]$"), Unit::Microsiemens, 1},
        // A regime's imax is a line's rating in A or a transformer's in kVA, which may pass a million.
        {QRegularExpression("^(Sobm|Snom|imax)$"), Unit::KilovoltAmpere, 1},
        {QRegularExpression("^s$"), Unit::Degree, 1},
        {QRegularExpression("^(duvl|kz|RPNstep)$"), Unit::Percent, 1},
        // readings of the model: of a node, line or phase voltages; of a branch, flows at its begin and end
        {QRegularExpression("^U(A|B|C|AB|BC|CA)$"), Unit::Kilovolt, voltsPerKilovolt},
        {QRegularExpression("^P[BE][ABC]?$"), Unit::Megawatt, wattsPerMegawatt},
        {QRegularExpression("^Q[BE][ABC]?$"), Unit::Megavar, wattsPerMegawatt},
        {QRegularExpression("^S[BE][ABC]?$"), Unit::KilovoltAmpere, voltsPerKilovolt},
        // a current above a thousand amperes reads as milliamperes, above a million as microamperes
        {QRegularExpression("^I[BE][ABC]?$"), Unit::Ampere, 1e3},
    };
    static const QRegularExpression reading("^(U(A|B|C|AB|BC|CA)|[PQSI][BE][ABC]?)$");
    for (const auto& [pattern, unit, factor] : units) {
        if (pattern.match(name).hasMatch())
            return boundOf(unit, reading.match(name).hasMatch() ? "its reading" : "its attribute", factor);
    }
    return std::nullopt;
}

// The unit of a word that follows a figure or heads a column, in lower case. Looked up, not matched: a log of a
// thousand load flows holds a hundred thousand figures, each asked about the word after it.
std::optional<Bound> unitOfWord(const QString& word, const char* name)
{
    static const QHash<QString, std::pair<Unit, double>> units{
        {QString("ква"), {Unit::KilovoltAmpere, 1}},
        {QString("мва"), {Unit::Megawatt, 1}},
        {QString("мвар"), {Unit::Megavar, 1}},
        {QString("квар"), {Unit::Megavar, 1e3}},
        {QString("мвт"), {Unit::Megawatt, 1}},
        {QString("квт"), {Unit::Megawatt, 1e3}},
        {QString("кв"), {Unit::Kilovolt, 1}},
        {QString("ом"), {Unit::Ohm, 1}},
        {QString("мксм"), {Unit::Microsiemens, 1}},
        {QString("а"), {Unit::Ampere, 1}},
        {"%", {Unit::Percent, 1}},
    };
    if (word.isEmpty())
        return std::nullopt;
    if (const auto unit = units.constFind(word); unit != units.constEnd())
        return boundOf(unit->first, name, unit->second);
    if (word.startsWith(QString("град")))
        return boundOf(Unit::Degree, name, 1);
    return std::nullopt;
}

// From the heading of a report's column.
Bound headingBound(QString heading)
{
    heading = heading.toLower().trimmed();
    if (heading.contains(unicode("(мвт|квт)\\s*\\*?\\s*ч")))
        return energy("its column");
    // The change between two regimes, with its share: either side may stand at the bound, the other beyond its sign.
    static const QRegularExpression difference(unicode("^d\\S+, .*\\(%\\)$"));
    if (difference.match(heading).hasMatch()) {
        Bound bound = headingBound(heading.mid(1).remove("(%)"));
        return {2 * bound.limit, bound.name + ", a difference"};
    }
    static const QVector<QPair<QRegularExpression, QString>> words{
        {unicode("\\bква\\b"), "ква"},      {unicode("мвар"), "мвар"},   {unicode("мвт"), "мвт"},
        {unicode("\\bкв\\b"), "кв"},        {unicode("\\bом\\b"), "ом"}, {unicode("мксм"), "мксм"},
        {unicode(",\\s*а\\b|\\bток"), "а"}, {unicode("%"), "%"},
    };
    for (const auto& [pattern, word] : words) {
        if (pattern.match(heading).hasMatch())
            return *unitOfWord(word, "its column");
    }
    return unitless();
}

const QRegularExpression& notANumber()
{
    static const QRegularExpression word =
        unicode("(?<![\\w.])[-+]?(nan|inf|infinity)(?![\\w.])", QRegularExpression::CaseInsensitiveOption);
    return word;
}

// A figure that does not belong to a date, a key or a name, with what follows it: a unit glued to it or after a
// blank, a word, or nothing. A per cent sign that runs on into a word, as in "%s", is text.
// The groups of number(), by their place: a figure is met too often to look its groups up by name.
constexpr int figureGroup = 1, glued = 2, after = 3;

const QRegularExpression& number()
{
    static const QRegularExpression figure = unicode("(?<![\\w.])(?<figure>[-+]?\\d+(?:\\.\\d+)?(?:[eE][-+]?\\d+)?)"
                                                     "(?![\\d_]|\\.\\d)"
                                                     "(?<glued>\\p{L}+(?:[*·]ч)?(?!\\w|\\.\\d)|%(?!\\w))?"
                                                     "(?:[ \\t]+(?<after>\\p{L}+(?:[*·]ч)?|%(?!\\w)))?");
    return figure;
}

// Letters glued to a figure that are no unit make it a part of a name or a key: "10кВ" is a figure, "2БСК" not.
bool isPartOfAName(const QString& text, const QRegularExpressionMatch& found)
{
    if (found.capturedLength(glued) > 0)
        return !unitOfWord(found.captured(glued).toLower(), "");
    const int next = found.capturedEnd(figureGroup);
    return next < text.size() && text.at(next).isLetter();
}

Bound boundAfter(const QString& unit, const Bound& otherwise)
{
    QString word = unit.toLower();
    if (word.endsWith("*ч") || word.endsWith("·ч"))
        return energy("its unit");
    // A lone "а" is a unit only in capitals: in lower case it is a word of the text.
    if (word == "а" && unit != "А")
        return otherwise;
    return unitOfWord(word, "its unit").value_or(otherwise);
}

class Check {
public:
    explicit Check(const QString& file) : m_file(file) {}

    void text(const QString& place, const QString& text, const Bound& bound)
    {
        if (const auto found = notANumber().match(text); found.hasMatch())
            fail(place, found.captured(), bound);
        for (auto it = number().globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch found = it.next();
            if (isPartOfAName(text, found))
                continue;
            const QString unit = found.capturedLength(glued) > 0 ? found.captured(glued) : found.captured(after);
            const Bound own = boundAfter(unit, bound);
            const QString figure = found.captured(figureGroup);
            if (!(std::abs(figure.toDouble()) <= own.limit))
                fail(place, figure, own);
        }
    }

    void xml(const QByteArray& content)
    {
        QXmlStreamReader xml(content);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                const QString name = attribute.name().toString();
                // keys, names, verdicts, dates and times, file names and font families, whatever they look like
                if (name.contains(
                        QRegularExpression("^(id|key|Node[12]|name|created|descr|ur_calc|date|autor|path|font$|time$)",
                                           QRegularExpression::CaseInsensitiveOption)))
                    continue;
                const QString place = xml.name() + '/' + name;
                text(place, attribute.value().toString(), attributeBound(name).value_or(unitless()));
            }
        }
    }

    // A row is a heading when it has no figure that stands alone in a cell; its cells give the units of the columns.
    void html(QString content)
    {
        static const QRegularExpression cellStart("<t[dh][^>]*>");
        // The text of a link to an object is the object's name.
        static const QRegularExpression objectName("(<a [^>]*keyLink=[^>]*>)[^<]*");
        content.replace(objectName, "\\1");
        QVector<Bound> columns;
        for (const QString& table : content.split("<table")) {
            columns.clear();
            for (const QString& row : table.split("<tr>")) {
                QStringList cells = row.section("</tr>", 0, 0).split(cellStart);
                const QString outside = cells.takeFirst() + row.section("</tr>", 1);
                text("text", withoutQuotedTexts(plain(outside)), unitless());
                for (QString& cell : cells)
                    cell = plain(cell);
                const bool heading =
                    !cells.isEmpty() && std::none_of(cells.begin(), cells.end(), [](const QString& cell) {
                        return number().match(cell.trimmed()).capturedLength("figure") == cell.trimmed().size();
                    });
                if (heading) {
                    for (const QString& cell : cells)
                        text("heading", cell, unitless());
                    columns.clear();
                    for (const QString& cell : cells)
                        columns << headingBound(cell);
                    continue;
                }
                for (int c = 0; c < cells.size(); ++c)
                    text(QString("column %1").arg(c + 1), cells[c], columns.value(c, unitless()));
            }
        }
    }

    // Line by line, so that a failure names its line. A line that quotes a telemetry reading as it came, in watts,
    // vars or amperes, is held to a reading's bound.
    void lines(const QString& content, const Bound& bound)
    {
        static const QRegularExpression quotesAReading(unicode("значени[ея] P, Q, I "));
        const QStringList lines = content.split('\n');
        for (int i = 0; i < lines.size(); ++i) {
            // A line with no digit and no "n" holds neither a figure nor a "nan" or an "inf".
            if (std::none_of(lines[i].begin(), lines[i].end(),
                             [](QChar c) { return c.isDigit() || c == 'n' || c == 'N'; }))
                continue;
            const bool reading = quotesAReading.match(lines[i]).hasMatch();
            text(QString("line %1").arg(i + 1), withoutQuotedTexts(lines[i]),
                 reading ? boundOf(Unit::Megawatt, "a reading", wattsPerMegawatt) : bound);
        }
    }

    QStringList failures;

private:
    // Lines that quote what an input file holds as text: each group is a name or a file's own words, not a figure.
    static QString withoutQuotedTexts(QString text)
    {
        // Each with a word that a line quoting so must hold, which spares the pattern the lines that do not.
        struct Quote {
            QString word;
            QRegularExpression pattern;
        };
        const auto line = [](const char* word, const char* pattern) {
            return Quote{QString(word), unicode(pattern, QRegularExpression::MultilineOption)};
        };
        static const QVector<Quote> quotes{
            // the file names of the model and the load table, as the settings give them
            line("Расчетная схема", "^Расчетная схема - (.*?)[.;] Расчетные нагрузки - (.*)$"),
            // a path in the working directory, named as the user or a file named it
            line("/DMS/", "(/\\S*/DMS/.*)$"),
            // the XML reader's account of a malformed file, which quotes the file
            line("Ошибка в",
                 "^\\*\\*\\* Ошибка в (?:файле расчетной модели|таблице нагрузок) (.*), строка \\d+: (.*)$"),
            line("Ошибка чтения файла", "^Ошибка чтения файла (.*)$"),
            // the names of the nodes that a weighting loads
            line("Нагрузки в узлах", "Нагрузки в узлах: (.*)$"),
            // the key and the label of a drawn object, as the drawing has them, before its points
            line(" Line ", "^ Line (\\S*) (.*?)(?: [-+\\d.eE]+,[-+\\d.eE]+)*$"),
            line("Не найден ID", " Не найден ID (.*) объекта (.*) c координатами: "),
            // the substation and the branch that a new diagram could not place, after their nodes' numbers
            line("Нет координат", "^\t\\*\\*\\*\\* Нет координат для -?\\d+ -?\\d+ (.*)$"),
            line(" pst=", " для -?\\d+ -?\\d+ pst=(.*) uzel=(.*) vetv=(.*)$"),
            // the node or the branch whose meter the model's reader dropped or took in another unit
            line("Недостоверное значение", "^Недостоверное значение .*в замере \\S+ - (.*)$"),
            line("Нарушение порядка", "^Нарушение порядка значения P, Q, I \\S+ - (.*)$"),
        };
        for (const Quote& quote : quotes) {
            if (!text.contains(quote.word))
                continue;
            QVector<QPair<int, int>> quoted;
            for (auto it = quote.pattern.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch found = it.next();
                for (int group = 1; group <= found.lastCapturedIndex(); ++group)
                    quoted.append({found.capturedStart(group), found.capturedLength(group)});
            }
            for (auto range = quoted.crbegin(); range != quoted.crend(); ++range)
                text.replace(range->first, range->second, ' ');
        }
        return text;
    }

    static QString plain(QString markup)
    {
        static const QRegularExpression tag("<[^>]*>");
        return markup.replace("<br>", " ").remove(tag);
    }

    void fail(const QString& place, const QString& figure, const Bound& bound)
    {
        failures << QString("%1, %2 (%3, at most %4): %5")
                        .arg(m_file, place, bound.name)
                        .arg(bound.limit)
                        .arg(figure.left(40));
    }

    const QString m_file;
};

} // namespace

QStringList implausibleFigures(const QString& file, const QByteArray& content)
{
    Check check(file);
    if (file.endsWith(".xml"))
        check.xml(content);
    else if (file.endsWith(".html"))
        check.html(QString::fromUtf8(content));
    else if (file.endsWith(".log") || file.endsWith(".txt"))
        check.lines(QString::fromUtf8(content), unitless());
    else if (file.endsWith(".icarch")) // each line a reading, as the server holds it: at most a figure in watts
        check.lines(QString::fromUtf8(content), boundOf(Unit::Megawatt, "a reading", wattsPerMegawatt));
    return check.failures;
}

QStringList implausibleFigures(const Workspace& workspace)
{
    QStringList failures;
    const auto files = workspace.snapshot();
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        failures << implausibleFigures(it.key(), it.value());
    return failures;
}
