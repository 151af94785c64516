#pragma once

#include <QDateTime>

// The local date and time as every file, report and log shows it.
inline QString timeStamp()
{
    return QDateTime::currentDateTime().toString("dd.MM.yyyy hh:mm:ss");
}
