#pragma once

#include <QString>
#include <QVector>

// One row of a load table, as the texts that go into the file.
struct LoadRow {
    QString id;   // the node's key
    QString type; // a LoadSource
    QString name;
    QString u;      // kV
    QString pl, ql; // load, MW and Mvar
    QString pg, qg; // generation, MW and Mvar

    // Rounds the numbers to two decimals.
    static LoadRow fromNumbers(const QString& id, int type, const QString& name, double u, double pl, double ql,
                               double pg, double qg);
};

// The root element; readers take any.
enum class LoadTableRoot { Table, Estimate };

// Replaces a load table. Blanks around the five numbers are dropped. On false the old file is untouched.
[[nodiscard]] bool saveLoadTable(const QString& path, const QVector<LoadRow>& rows,
                                 LoadTableRoot root = LoadTableRoot::Table);
