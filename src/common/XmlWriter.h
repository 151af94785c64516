#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Builds an indented UTF-8 document of elements and attributes in memory, then saves it atomically.
// Element and attribute names are string literals. Several times faster than QXmlStreamWriter, which matters for
// the regime of a large network.
//
//     XmlWriter xml;
//     xml.begin("LoadTable").stamp();
//     xml.begin("Nodes").text("id", key).fixed("pl", load, 2).end();
//     return xml.save(path);
class XmlWriter {
public:
    enum class Ending { LineBreak, RootEndTag };

    explicit XmlWriter(int indent = 2);

    XmlWriter& begin(const char* element);
    XmlWriter& end();

    // Attributes of the element just begun. A character that XML cannot hold is written as a blank.
    XmlWriter& text(const char* name, const QString& value);
    XmlWriter& integer(const char* name, qint64 value);
    XmlWriter& fixed(const char* name, double value, int decimals);
    // The attributes `created` and `modeling_authority`, which the module's files carry on their root.
    XmlWriter& stamp();

    // Ends the elements still open and gives the document, which has no final line break.
    const QByteArray& finish();
    // Ends the elements still open and replaces the file. On false the old file is untouched: the disk failed, or a
    // figure is infinite or not a number.
    [[nodiscard]] bool save(const QString& path, Ending ending = Ending::LineBreak);

private:
    XmlWriter& attribute(const char* name, const QByteArray& escaped);
    void startLine();

    QByteArray m_document;
    std::vector<const char*> m_openElements;
    int m_indent;
    bool m_inStartTag = false;
    bool m_allFinite = true;
};
