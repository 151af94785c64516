#include "host/app/HtmlViewer.h"

#include <QFile>
#include <QFileInfo>

HtmlViewer::HtmlViewer(const QString& path)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(QFileInfo(path).completeBaseName());
    resize(1100, 750);
    // The "keyLink=" anchors lead to the client's equipment forms, which this host does not have.
    setOpenLinks(false);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setPlainText("Отчета нет: сначала выполните расчет.\n\nНе удалось открыть файл " + path);
        return;
    }
    // With this mark Qt would keep the line break after each cell's paragraph, which a browser ignores.
    setHtml(QString::fromUtf8(file.readAll()).remove("<meta name='qrichtext' content='1' />"));
}
