/*
 * Puts a report page or a log together in memory and hands it to saveFile in one piece, so a
 * failed write leaves the earlier file as it was.
 */
#include "common/SaveInfo.h"

#include "common/Files.h"
#include "common/TimeStamp.h"

bool HtmlBody(const QString& file, const QString& title, const QStringList& rows)
{
    static const QString head =
        "<html>\n"
        "<head>\n"
        "<title>%1</title>\n"
        "<meta name='qrichtext' content='1' />\n"
        "<meta http-equiv='Content-Type' content='text/html; charset=UTF-8' />\n"
        "<style type='text/css'>p, li { white-space: pre-wrap; } </style>\n"
        "</head>\n"
        "<body>\n"
        "<caption><h2 align = 'center'>%1 (%2)</h2>\n"
        "<body style = 'font-size:11pt; font-weight:400; font-style:normal; text-decoration:none; background-color: #FFFFDF'>\n"
        "<table border='2' bgcolor='#DEECFC' align='center' width='100%' cellspacing='0' cellpadding ='2'>\n"
        "<tr>\n";
    // Both arguments go to one arg() call, so a "%2" inside the title is not taken for a place to
    // fill. The rows are added afterwards for the same reason.
    return saveFile(file, (head.arg(title, timeStamp()) + rows.join(QString()) + "</body>\n</html>\n").toUtf8());
}

bool SaveLog(const QString& file, const QStringList& lines)
{
    return saveFile(file, lines.isEmpty() ? QByteArray() : lines.join('\n').toUtf8() + '\n');
}
