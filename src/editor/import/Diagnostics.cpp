/*
 * Gathers messages in memory and writes them in one go on destruction, where a failed save is
 * ignored on purpose.
 */
#include "editor/import/Diagnostics.h"

#include "common/Files.h"
#include "common/Paths.h"

#include <cstdarg>
#include <tuple>

Diagnostics::~Diagnostics()
{
    std::ignore = saveFile(DMS_PATH + m_fileName, m_content);
}

void Diagnostics::add(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    // The break precedes the text, so the file opens with an empty line.
    m_content.append('\n').append(QString::vasprintf(format, arguments).toUtf8());
    va_end(arguments);
}
