#pragma once

#include "common/Html.h"
#include "server/Record.h"

// The rows of the report of equipment errors: a message, then a link by which the host finds the object.

inline QString linkedRow(const QString& opening, const QString& key, const QString& text)
{
    return opening + "<a href=\"keyLink=" + html::escaped(key) + "\"> " + html::escaped(text) + " </a> </td></tr>\n";
}

inline QString keyRow(const QString& message, const Record& object, const QString& text)
{
    return linkedRow("<tr><td>" + message, object.text("KeyLink").rightJustified(32), text);
}

inline QString keyRow(const QString& message, const Record& object)
{
    return keyRow(message, object, object.text("KeyLink"));
}

inline QString equipmentRow(const QString& message, const Record& equipment)
{
    return linkedRow("<tr><td>" + message, equipment.text("KeyLink"), equipment.name());
}
