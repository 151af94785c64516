/*
 * Makes a random UUID and strips its braces and dashes.
 */
#include "host/data/GenGuid32.h"

#include <QUuid>

QByteArray GenGuid32()
{
    return QUuid::createUuid().toByteArray(QUuid::Id128).toUpper();
}
