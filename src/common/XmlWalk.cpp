/*
 * Streams an XML file through the callers' handlers and sums up the end of the walk as a
 * ReadResult. The handlers run as tokens arrive, so by the time an error is met they have already
 * taken everything before it.
 */
#include "common/XmlWalk.h"

#include <QFile>

ReadResult walkXml(const QString& path, const XmlHandler& onStart, const XmlHandler& onEnd)
{
    QFile file(path);
    if (!file.exists())
        return {ReadStatus::Missing, {}, 0};
    if (!file.open(QIODevice::ReadOnly))
        return {ReadStatus::Unreadable, file.errorString(), 0};

    QXmlStreamReader xml(&file);
    // raiseError() in a handler makes atEnd() true, which ends the loop and leads to Malformed
    // below.
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement)
            onStart(xml);
        else if (token == QXmlStreamReader::EndElement && onEnd)
            onEnd(xml);
    }
    if (xml.hasError())
        return {ReadStatus::Malformed, xml.errorString(), xml.lineNumber()};
    return {ReadStatus::Whole, {}, 0};
}

QString attributeText(const QStringRef& value)
{
    QString text = value.toString();
    for (int i = 0; i < text.size(); ++i) {
        // A sound pair is stepped over whole; otherwise its low half would be replaced on the next
        // turn.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}
