#include "host/app/LongTable.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The tags a cell of text, bold text or a link is made of; anything else is left to the text layout.
bool hasOnlyTextTags(const QStringRef& content)
{
    static const QRegularExpression otherTag(R"(<(?!/?(?:p|span|a|b|td|th|tr)[\s>])[^>]*>)",
                                             QRegularExpression::CaseInsensitiveOption);
    return !otherTag.match(content).hasMatch();
}

QString attribute(const QStringRef& tag, const QString& name)
{
    static QHash<QString, QRegularExpression> patterns;
    auto pattern = patterns.find(name);
    if (pattern == patterns.end()) {
        pattern = patterns.insert(name, QRegularExpression(name + R"re(\s*=\s*(?:'([^']*)'|"([^"]*)"|([^\s>]+)))re",
                                                           QRegularExpression::CaseInsensitiveOption));
    }
    const QRegularExpressionMatch match = pattern->match(tag);
    return match.hasMatch() ? match.captured(1) + match.captured(2) + match.captured(3) : QString();
}

QString withoutTags(const QStringRef& content)
{
    QString text;
    text.reserve(content.size());
    bool inTag = false;
    for (const QChar character : content) {
        if (character == '<' || character == '>')
            inTag = character == '<';
        else if (!inTag)
            text += character;
    }
    return text;
}

QString decoded(QString text)
{
    static const QRegularExpression entity("&(#x[0-9a-fA-F]+|#[0-9]+|[a-zA-Z]+);");
    static const QHash<QString, QString> named{{"amp", "&"},   {"lt", "<"},   {"gt", ">"},
                                               {"quot", "\""}, {"apos", "'"}, {"nbsp", QString(QChar(0xA0))}};
    QString result;
    int from = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        bool isNumber = false;
        const uint code = name.startsWith("#x") ? name.mid(2).toUInt(&isNumber, 16) : name.mid(1).toUInt(&isNumber);
        result += text.mid(from, match.capturedStart() - from);
        if (name.startsWith('#') && isNumber)
            result += QString::fromUcs4(&code, 1);
        else
            result += named.value(name, match.captured());
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

LongTable::Cell parseCell(const QStringRef& startTag, const QStringRef& content)
{
    LongTable::Cell cell;
    const QString text = withoutTags(content).simplified();
    cell.text = text.contains('&') ? decoded(text) : text;
    if (const int link = content.indexOf(QLatin1String("<a")); link >= 0)
        cell.href = decoded(attribute(content.mid(link, content.indexOf('>', link) - link), "href"));
    cell.bold = content.contains(QLatin1String("font-weight:600")) || content.contains(QLatin1String("<b>"));
    cell.centered = attribute(startTag, "align").compare("center", Qt::CaseInsensitive) == 0;
    return cell;
}

// Where the next tag "<t" + one of `letters` starts in `text`, from `from` on; -1 when there is none. The tags are in
// lower case, as the reports write them.
int nextTag(const QStringRef& text, QLatin1String letters, int from)
{
    for (int at = text.indexOf(QLatin1String("<t"), from); at >= 0; at = text.indexOf(QLatin1String("<t"), at + 1)) {
        if (at + 3 < text.size() && letters.contains(text[at + 2]) && (text[at + 3] == '>' || text[at + 3].isSpace()))
            return at;
    }
    return -1;
}

// The pieces of `text` that start with such a tag, each up to the next one. Plain searches: a regular expression would
// check the whole page's text again at every step.
QVector<QStringRef> piecesFrom(const QStringRef& text, QLatin1String letters)
{
    QVector<QStringRef> pieces;
    for (int start = nextTag(text, letters, 0); start >= 0;) {
        const int end = nextTag(text, letters, start + 1);
        pieces << text.mid(start, end < 0 ? -1 : end - start);
        start = end;
    }
    return pieces;
}

} // namespace

std::optional<LongTable> LongTable::parse(const QString& markup)
{
    // Rows and cells are found by their tags in lower case, as the reports write them.
    static const QRegularExpression unsupported(R"((?:col|row)span|<table|</?[A-Z])");
    static const QRegularExpression textMargin(R"(margin-left:\s*(\d+)px)");
    const int bodyStart = markup.indexOf('>') + 1;
    const QStringRef tableTag = markup.leftRef(bodyStart);
    const QStringRef body = markup.midRef(bodyStart);
    // The edges drawn here are those of a framed table as wide as the page, with its cells side by side.
    const int border = attribute(tableTag, "border").toInt();
    const QString padding = attribute(tableTag, "cellpadding");
    if (bodyStart <= 0 || unsupported.match(body).hasMatch() || !hasOnlyTextTags(body) || border <= 0
        || padding.isEmpty() || attribute(tableTag, "cellspacing") != "0" || attribute(tableTag, "width") != "100%")
        return std::nullopt;

    LongTable table;
    table.m_border = border;
    table.m_padding = padding.toInt();
    table.m_background = QColor(attribute(tableTag, "bgcolor"));
    table.m_textMargin = textMargin.match(body).captured(1).toInt();
    for (const QStringRef& row : piecesFrom(body, QLatin1String("r"))) {
        QVector<Cell> cells;
        for (const QStringRef& cell : piecesFrom(row, QLatin1String("dh"))) {
            const int contentStart = cell.indexOf('>') + 1;
            cells << parseCell(cell.left(contentStart), cell.mid(contentStart));
        }
        table.m_columns = std::max(table.m_columns, int(cells.size()));
        table.m_rows << cells;
    }
    return table;
}

void LongTable::arrange(const QFont& font, double availableWidth)
{
    if (m_textWidths.isEmpty() || font != m_font)
        measure(font);
    const double around = m_textMargin + 2 * (m_padding + m_border);
    QVector<double> widths;
    for (const double text : qAsConst(m_textWidths))
        widths << std::ceil(text) + around;
    // What a wide table has over its columns' text goes to them in equal shares.
    const double natural = std::accumulate(widths.begin(), widths.end(), 0.0);
    const double wanted = availableWidth - 2 * m_border;
    const double share = m_columns > 0 ? std::max(0.0, wanted - natural) / m_columns : 0;
    m_columnLeft = {double(m_border)};
    double right = m_border;
    for (const double width : qAsConst(widths)) {
        right += width + share;
        m_columnLeft << std::round(right);
    }
}

namespace {

// A text's width from its letters' own advances, cached: a tenth at most from its shaped width for the alphabets that
// the reports are written in, since kerning moves a letter by a pixel or so. Nullopt for other letters.
class LetterWidths {
public:
    explicit LetterWidths(const QFont& font) : m_metrics(font) {}

    std::optional<double> estimate(const QString& text)
    {
        double width = 0;
        for (const QChar letter : text) {
            if (letter.unicode() > lastCyrillic || letter.isSurrogate() || letter.isMark())
                return std::nullopt;
            auto known = m_advances.constFind(letter);
            if (known == m_advances.constEnd())
                known = m_advances.insert(letter, m_metrics.horizontalAdvance(letter));
            width += *known;
        }
        return width;
    }
    double shaped(const QString& text) const { return m_metrics.horizontalAdvance(text); }

private:
    static constexpr ushort lastCyrillic = 0x04FF;
    QFontMetricsF m_metrics;
    QHash<QChar, double> m_advances;
};

} // namespace

// Shaping every cell's text would cost more than all the rest of the page, so only the cells whose estimate comes
// within a fifth of their column's widest are shaped.
void LongTable::measure(const QFont& font)
{
    m_font = font;
    m_boldFont = font;
    m_boldFont.setWeight(QFont::DemiBold);
    m_ascent = QFontMetricsF(m_font).ascent();
    m_rowHeight =
        std::max(QFontMetricsF(m_font).height(), QFontMetricsF(m_boldFont).height()) + 2 * (m_padding + m_border);

    LetterWidths plain(m_font);
    LetterWidths bold(m_boldFont);
    QVector<QVector<double>> estimates;
    QVector<double> widest(m_columns, 0);
    for (const QVector<Cell>& row : qAsConst(m_rows)) {
        QVector<double> rowEstimates;
        for (const Cell& cell : row) {
            LetterWidths& letters = cell.bold ? bold : plain;
            const std::optional<double> estimate = letters.estimate(cell.text);
            rowEstimates << (estimate ? *estimate : -letters.shaped(cell.text));
            widest[rowEstimates.size() - 1] = std::max(widest[rowEstimates.size() - 1], std::abs(rowEstimates.last()));
        }
        estimates << rowEstimates;
    }
    m_textWidths = QVector<double>(m_columns, 0);
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < estimates[row].size(); ++column) {
            const double estimate = estimates[row][column];
            if (estimate < 0 || estimate >= 0.8 * widest[column]) {
                const Cell& cell = m_rows[row][column];
                const double width = estimate < 0 ? -estimate : (cell.bold ? bold : plain).shaped(cell.text);
                m_textWidths[column] = std::max(m_textWidths[column], width);
            }
        }
    }
}

QSizeF LongTable::size() const
{
    return {m_columnLeft.last() + m_border, std::round(2 * m_border + m_rowHeight * rowCount())};
}

QRectF LongTable::cellRect(int row, int column) const
{
    // Rows are as high as their text, a fraction of a pixel; their edges fall on whole pixels.
    const double top = std::round(m_border + row * m_rowHeight);
    const double bottom = std::round(m_border + (row + 1) * m_rowHeight);
    return {m_columnLeft[column], top, m_columnLeft[column + 1] - m_columnLeft[column], bottom - top};
}

QRectF LongTable::textRect(int row, int column) const
{
    const double inset = m_border + m_padding;
    return cellRect(row, column).adjusted(inset + m_textMargin, inset, -inset, -inset);
}

namespace {

// Lit from the top left: a raised edge is light there and dark at the bottom right, a sunken one the other way.
void drawEdge(QPainter& painter, const QRectF& rect, int width, const QColor& topLeft, const QColor& bottomRight)
{
    painter.fillRect(QRectF(rect.left(), rect.top(), rect.width(), width), topLeft);
    painter.fillRect(QRectF(rect.left(), rect.top(), width, rect.height()), topLeft);
    painter.fillRect(QRectF(rect.right() - width, rect.top() + width, width, rect.height() - width), bottomRight);
    painter.fillRect(QRectF(rect.left() + width, rect.bottom() - width, rect.width() - width, width), bottomRight);
}

} // namespace

void LongTable::draw(QPainter& painter, QPointF origin, const QColor& textColor, const QColor& linkColor) const
{
    painter.save();
    // The text layout puts a table's frame on the pixel where its top falls.
    painter.translate(std::floor(origin.x()), std::floor(origin.y()));
    const QRectF table(QPointF(), size());
    const QRectF exposed = painter.clipBoundingRect().isEmpty() ? table : painter.clipBoundingRect() & table;
    if (m_background.isValid())
        painter.fillRect(exposed, m_background);
    drawEdge(painter, table, m_border, Qt::lightGray, Qt::darkGray);

    QFont linkFont = m_font;
    linkFont.setUnderline(true);
    const int first = std::max(0, int((exposed.top() - m_border) / m_rowHeight));
    const int last = std::min(rowCount() - 1, int((exposed.bottom() - m_border) / m_rowHeight));
    for (int row = first; row <= last; ++row) {
        for (int column = 0; column < m_rows[row].size(); ++column) {
            const Cell& cell = m_rows[row][column];
            drawEdge(painter, cellRect(row, column), m_border, Qt::darkGray, Qt::lightGray);
            painter.setFont(cell.href.isEmpty() ? (cell.bold ? m_boldFont : m_font) : linkFont);
            painter.setPen(cell.href.isEmpty() ? textColor : linkColor);
            const QRectF text = textRect(row, column);
            const double advance = QFontMetricsF(painter.font()).horizontalAdvance(cell.text);
            const double left = cell.centered ? text.left() + (text.width() - advance) / 2 : text.left();
            painter.drawText(QPointF(left, text.top() + m_ascent), cell.text);
        }
    }
    painter.restore();
}

QString LongTable::linkAt(QPointF point) const
{
    const int row = int((point.y() - m_border) / m_rowHeight);
    if (point.y() < m_border || row >= rowCount())
        return {};
    for (int column = 0; column < m_rows[row].size(); ++column) {
        if (textRect(row, column).contains(point))
            return m_rows[row][column].href;
    }
    return {};
}

QString LongTable::plainText() const
{
    QStringList lines;
    for (const QVector<Cell>& row : m_rows) {
        QStringList texts;
        for (const Cell& cell : row)
            texts << cell.text;
        lines << texts.join('\t');
    }
    return lines.join('\n');
}
