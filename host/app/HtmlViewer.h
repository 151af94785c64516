#pragma once

#include "host/app/LongTable.h"

#include <QTextBrowser>
#include <QTextObjectInterface>

#include <vector>

// A window on one report page. It deletes itself when closed.
//
// The text layout takes seconds over a table of thousands of rows, so such a table is drawn by LongTable, in the page
// at its place, and the rest of the page by the text layout.
class HtmlViewer : public QTextBrowser, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // Tables of fewer rows than `longTableRows` are left to the text layout, which shows them at once.
    explicit HtmlViewer(const QString& path, int longTableRows = 200);

    QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                    const QTextFormat& format) override;

protected:
    // A report is one file; it gets nothing else from the disk.
    QVariant loadResource(int /*type*/, const QUrl& /*name*/) override { return QByteArray(); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    struct Placed {
        LongTable table;
        std::optional<QPointF> drawnAt;
    };

    QString takeLongTables(const QString& html, int longTableRows);
    void placeLongTables();
    QString linkAt(QPoint viewportPoint) const;

    std::vector<Placed> m_tables;
};
