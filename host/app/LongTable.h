#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QVector>

#include <optional>

class QPainter;

// A table of one-line cells too long for the text layout, which measures every cell of a table three times before it
// shows the first row. This one, as wide as the page, measures each cell once and draws only the rows in sight, as the
// text layout draws the report tables: a raised frame, sunken cell borders of the same width and no spacing between the
// cells.
class LongTable {
public:
    struct Cell {
        QString text;
        QString href;
        bool bold = false;
        bool centered = false;
    };

    // Null when the markup, from "<table" to "</table>", holds anything but rows of text, bold text and links.
    static std::optional<LongTable> parse(const QString& markup);

    int rowCount() const { return int(m_rows.size()); }
    const QVector<QVector<Cell>>& rows() const { return m_rows; }

    // The widths follow the font and the width available, and so are worked out again for each.
    void arrange(const QFont& font, double availableWidth);
    QSizeF size() const;
    // `origin` is the table's top left corner; only rows that meet the painter's clip are drawn.
    void draw(QPainter& painter, QPointF origin, const QColor& textColor, const QColor& linkColor) const;
    // The link under a point relative to the table's corner, if any.
    QString linkAt(QPointF point) const;
    // Rows on lines, cells parted by tabs, as a copy of the page gives them.
    QString plainText() const;

private:
    void measure(const QFont& font);
    QRectF cellRect(int row, int column) const;
    QRectF textRect(int row, int column) const;

    QVector<QVector<Cell>> m_rows;
    int m_columns = 0;
    int m_border = 1;
    int m_padding = 1;
    int m_textMargin = 0;
    QColor m_background;

    QFont m_font;
    QFont m_boldFont;
    QVector<double> m_textWidths; // of each column's widest text
    QVector<double> m_columnLeft; // and one more, the right edge of the last column
    double m_rowHeight = 0;
    double m_ascent = 0;
};
