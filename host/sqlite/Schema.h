#pragma once

#include <QStringList>

// The statements that make an empty equipment database.
QStringList schemaStatements();

// The query behind the "TopologyData" table of that name, or an empty text.
QString topologyQuery(const QString& table);
