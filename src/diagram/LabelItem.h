#pragma once

#include <QFont>
#include <QGraphicsItem>
#include <QStringList>

// Base of the small movable labels that stand beside a diagram's elements, above everything else.
// A label is as wide as its widest line.
class LabelItem : public QGraphicsItem {
public:
    const QStringList& lines() const { return m_lines; }
    // Cuts the first line to 32 characters and measures the label.
    void setLines(const QStringList& lines);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QColor m_textColor;

protected:
    // `spareWidth` is added to the width of the text.
    explicit LabelItem(int spareWidth);

    // The box that the lines fill.
    QRect textRect() const;

private:
    QStringList m_lines;
    QFont m_font{"SansSerif", 6};
    int m_width = 100;
    int m_lineHeight = 20;
    int m_spareWidth;
};
