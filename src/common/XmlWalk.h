#pragma once

#include <QString>
#include <QXmlStreamReader>

#include <functional>

enum class ReadStatus { Whole, Missing, Unreadable, Malformed };

// How the reading of an XML file ended.
struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    QString error; // for a malformed file: what is wrong, and where
    qint64 line = 0;

    bool whole() const { return status == ReadStatus::Whole; }
    bool opened() const { return whole() || status == ReadStatus::Malformed; }
    // The file is there but was not read to its end: it must not be rewritten from what was read.
    bool damaged() const { return !whole() && status != ReadStatus::Missing; }
};

using XmlHandler = std::function<void(QXmlStreamReader&)>;

// Calls `onStart` at every start tag and `onEnd` at every end tag, at any depth, up to the first error.
// A handler may end the walk as malformed with QXmlStreamReader::raiseError.
ReadResult walkXml(const QString& path, const XmlHandler& onStart, const XmlHandler& onEnd = {});

// An attribute's text as a file can hold it again. A half of a surrogate pair that stands alone (a file in a seven-bit
// encoding can spell one) is no character: it reads as the replacement character, so that a text is saved as read.
QString attributeText(const QStringRef& value);
