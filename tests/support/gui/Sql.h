#pragma once

#include <QStringList>

class Workspace;

// Runs one statement on the workspace's equipment database; a failure ends the test.
// Returns the rows of a query, the fields of each joined by "|", with "-" for null.
QStringList sql(const Workspace& workspace, const QString& statement);
