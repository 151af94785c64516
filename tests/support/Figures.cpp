#include "support/Figures.h"

#include "common/Plausible.h"
#include "support/Workspace.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

#include <optional>

namespace {

constexpr Unit allUnits[] = {Unit::Kilovolt,     Unit::Megawatt,       Unit::Megavar, Unit::Ampere, Unit::Ohm,
                             Unit::Microsiemens, Unit::KilovoltAmpere, Unit::Degree,  Unit::Percent};
constexpr double hoursInAYear = 8784;

// Letters of every script are letters, so that a figure in a Russian name is no figure of its own.
QRegularExpression unicode(const QString& pattern, QRegularExpression::PatternOptions options = {})
{
    return QRegularExpression(pattern, options | QRegularExpression::UseUnicodePropertiesOption);
}

struct Bound {
    double limit;
    const char* name;
};

Bound boundOf(Unit unit, const char* name)
{
    return {plausibleBound(unit), name};
}

// The widest of all, for a figure whose unit is not known: a count, a number of a node, a figure of a log.
Bound anyFigure()
{
    double widest = 0;
    for (const Unit unit : allUnits)
        widest = std::max(widest, plausibleBound(unit));
    return {widest, "any unit"};
}

// Attributes of the model, the regime, the load tables and the variant lists.
std::optional<Bound> attributeBound(const QString& name)
{
    static const QVector<QPair<QRegularExpression, Unit>> units{
        {QRegularExpression("^(u|unom|U|Unom|Ub|Ue|UB|UE)$"), Unit::Kilovolt},
        {QRegularExpression("^(p[lg]|ptk[12]|dp|P[NG]|poteri|load_otkl|Pmax|Pmin)$"), Unit::Megawatt},
        {QRegularExpression("^(q[lg]|qtk[12]|dq|qvl|Q[NG]|Qmax|Qmin)$"), Unit::Megavar},
        {QRegularExpression("^(tok[12]|imax|Imax|tkz|I)$"), Unit::Ampere},
        {QRegularExpression("^[RX]$"), Unit::Ohm},
        {QRegularExpression("^[GB]$"), Unit::Microsiemens},
        {QRegularExpression("^(Sobm|Snom)$"), Unit::KilovoltAmpere},
        {QRegularExpression("^s$"), Unit::Degree},
        {QRegularExpression("^(duvl|kz)$"), Unit::Percent},
    };
    for (const auto& [pattern, unit] : units) {
        if (pattern.match(name).hasMatch())
            return boundOf(unit, "its attribute");
    }
    return std::nullopt;
}

// From the heading of a report's column.
Bound headingBound(QString heading)
{
    heading = heading.toLower();
    if (heading.contains(unicode("(мвт|квт)\\s*\\*?\\s*ч")))
        return {plausibleBound(Unit::Megawatt) * hoursInAYear, "energy"};
    static const QVector<QPair<QRegularExpression, Unit>> units{
        {unicode("ква\\b"), Unit::KilovoltAmpere},
        {unicode("мвар"), Unit::Megavar},
        {unicode("мвт"), Unit::Megawatt},
        {unicode("\\bкв\\b"), Unit::Kilovolt},
        {unicode("\\bом\\b"), Unit::Ohm},
        {unicode("мксм"), Unit::Microsiemens},
        {unicode(",\\s*а\\b|\\bток"), Unit::Ampere},
        {unicode("%"), Unit::Percent},
    };
    for (const auto& [pattern, unit] : units) {
        if (pattern.match(heading).hasMatch())
            return boundOf(unit, "its column");
    }
    return anyFigure();
}

const QRegularExpression& notANumber()
{
    static const QRegularExpression word =
        unicode("(?<![\\w.])[-+]?(nan|inf|infinity)(?![\\w.])", QRegularExpression::CaseInsensitiveOption);
    return word;
}

// A figure that stands alone: not a part of a date, a key or a name.
const QRegularExpression& number()
{
    static const QRegularExpression figure = unicode("(?<![\\w.])[-+]?\\d+(\\.\\d+)?([eE][-+]?\\d+)?(?![\\w.]|\\.\\d)");
    return figure;
}

class Check {
public:
    explicit Check(const QString& file) : m_file(file) {}

    void text(const QString& place, const QString& text, const Bound& bound)
    {
        if (const auto found = notANumber().match(text); found.hasMatch())
            fail(place, found.captured(), bound);
        for (auto it = number().globalMatch(text); it.hasNext();) {
            const QString figure = it.next().captured();
            if (!(std::abs(figure.toDouble()) <= bound.limit))
                fail(place, figure, bound);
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
                if (name.contains(QRegularExpression("^(id|key|Node[12]|name|created)",
                                                     QRegularExpression::CaseInsensitiveOption)))
                    continue;
                const QString place = xml.name() + '/' + name;
                text(place, attribute.value().toString(), attributeBound(name).value_or(anyFigure()));
            }
        }
    }

    // A row is a heading when it has no figure that stands alone in a cell; its cells give the units of the columns.
    void html(const QString& content)
    {
        static const QRegularExpression cellStart("<t[dh][^>]*>");
        QVector<Bound> columns;
        for (const QString& table : content.split("<table")) {
            columns.clear();
            for (const QString& row : table.split("<tr>")) {
                QStringList cells = row.section("</tr>", 0, 0).split(cellStart);
                const QString outside = cells.takeFirst() + row.section("</tr>", 1);
                text("text", plain(outside), anyFigure());
                for (QString& cell : cells)
                    cell = plain(cell);
                const bool heading =
                    !cells.isEmpty() && std::none_of(cells.begin(), cells.end(), [](const QString& cell) {
                        return number().match(cell.trimmed()).capturedLength() == cell.trimmed().size();
                    });
                if (heading) {
                    columns.clear();
                    for (const QString& cell : cells)
                        columns << headingBound(cell);
                    continue;
                }
                for (int c = 0; c < cells.size(); ++c)
                    text(QString("column %1").arg(c + 1), cells[c], columns.value(c, anyFigure()));
            }
        }
    }

    QStringList failures;

private:
    static QString plain(QString markup)
    {
        static const QRegularExpression tag("<[^>]*>");
        return markup.replace("<br>", " ").remove(tag);
    }

    void fail(const QString& place, const QString& figure, const Bound& bound)
    {
        failures << QString("%1, %2 (bound of %3: %4): %5")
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
        check.text("text", QString::fromUtf8(content), anyFigure());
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
