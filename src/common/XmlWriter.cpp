/*
 * Builds an XML document in memory and saves it whole. begin() leaves its start tag unclosed so
 * that attributes can follow, and the next begin() or end() closes it; attributes must therefore
 * come before any child. finish() closes whatever is still open, and save() refuses a document in
 * which fixed() met a figure that is not finite.
 */
#include "common/XmlWriter.h"

#include "common/Files.h"
#include "common/Numbers.h"
#include "common/TimeStamp.h"

#include <algorithm>
#include <cmath>

namespace {

bool needsEscaping(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() >= 0xFFFE || c == '"' || c == '&' || c == '<' || c == '>';
}

QString escaped(QChar c)
{
    // A parser turns a raw tab or line break in an attribute into a blank; as a reference, "&#9;"
    // for a tab, it survives reading.
    if (c == '\t' || c == '\n' || c == '\r')
        return QString("&#%1;").arg(c.unicode());
    // XML 1.0 allows these characters not even as references, so a blank stands in for them.
    if (c.unicode() < 0x20 || c.unicode() >= 0xFFFE)
        return " ";
    return QString(c).toHtmlEscaped();
}

QByteArray escaped(const QString& text)
{
    if (std::none_of(text.begin(), text.end(), needsEscaping))
        return text.toUtf8();
    QString result;
    for (const QChar c : text)
        result += needsEscaping(c) ? escaped(c) : QString(c);
    return result.toUtf8();
}

} // namespace

XmlWriter::XmlWriter(int indent) : m_document(R"(<?xml version="1.0" encoding="UTF-8"?>)"), m_indent(indent) {}

XmlWriter& XmlWriter::begin(const char* element)
{
    // The parent's start tag is still unclosed if this is its first child.
    if (m_inStartTag)
        m_document.append('>');
    startLine();
    m_document.append('<').append(element);
    m_openElements.push_back(element);
    m_inStartTag = true;
    return *this;
}

XmlWriter& XmlWriter::end()
{
    Q_ASSERT(!m_openElements.empty());
    const char* element = m_openElements.back();
    // Popped before startLine(), which indents by the elements still open: with an indent of 2, a
    // child of the root closes at 2 blanks, just where it opened.
    m_openElements.pop_back();
    // Still in the start tag means that no child came, so the element closes itself.
    if (m_inStartTag) {
        m_document.append("/>");
    } else {
        startLine();
        m_document.append("</").append(element).append('>');
    }
    m_inStartTag = false;
    return *this;
}

XmlWriter& XmlWriter::text(const char* name, const QString& value)
{
    return attribute(name, escaped(value));
}

XmlWriter& XmlWriter::integer(const char* name, qint64 value)
{
    return attribute(name, QByteArray::number(value));
}

XmlWriter& XmlWriter::fixed(const char* name, double value, int decimals)
{
    // Once false it stays false: a later sound figure does not make the document fit to save.
    m_allFinite = m_allFinite && std::isfinite(value);
    return attribute(name, toFixedLatin1(value, decimals));
}

XmlWriter& XmlWriter::stamp()
{
    return text("created", timeStamp()).text("modeling_authority", "TARKS-14");
}

const QByteArray& XmlWriter::finish()
{
    while (!m_openElements.empty())
        end();
    return m_document;
}

bool XmlWriter::save(const QString& path, Ending ending)
{
    // The check for a line break keeps a second save() from adding another.
    if (!finish().endsWith('\n') && ending == Ending::LineBreak)
        m_document.append('\n');
    return m_allFinite && saveFile(path, m_document);
}

XmlWriter& XmlWriter::attribute(const char* name, const QByteArray& escaped)
{
    Q_ASSERT(m_inStartTag);
    m_document.append(' ').append(name).append("=\"").append(escaped).append('"');
    return *this;
}

void XmlWriter::startLine()
{
    // The break goes before each tag, so the finished document ends without one.
    m_document.append('\n').append(m_indent * int(m_openElements.size()), ' ');
}
