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
    if (file.open(QIODevice::ReadOnly))
        setHtml(QString::fromUtf8(file.readAll()));
    else
        setPlainText("Отчета нет: сначала выполните расчет.\n\nНе удалось открыть файл " + path);
}
