#pragma once

#include <QTextBrowser>

// A window on one report page. It deletes itself when closed.
class HtmlViewer : public QTextBrowser {
    Q_OBJECT

public:
    explicit HtmlViewer(const QString& path);

protected:
    // A report is one file; it gets nothing else from the disk.
    QVariant loadResource(int /*type*/, const QUrl& /*name*/) override { return QByteArray(); }
};
