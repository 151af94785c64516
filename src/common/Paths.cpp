/*
 * Holds two shared paths and tests file names.
 */
#include "common/Paths.h"

#include <algorithm>

QString DMS_PATH;
QString BaseModel;

bool isBareFileName(const QString& name)
{
    const auto forbidden = [](QChar c) { return c == '/' || c == '\\' || c.category() == QChar::Other_Control; };
    // Trimmed so that " .. " is refused like "..".
    const QString core = name.trimmed();
    return !core.isEmpty() && core != "." && core != ".." && std::none_of(name.begin(), name.end(), forbidden);
}
