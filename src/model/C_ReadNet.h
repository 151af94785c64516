#pragma once

#include "model/ModelColumns.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QStringList>

#include <memory>

struct ModelSource;

// The calculation model in memory: read from a model file, prepared for the calculators, and written back after an
// edit. Its users read and change the columns directly. One object is read once.
class C_ReadNet : public QObject, public ModelColumns {
public:
    C_ReadNet();
    ~C_ReadNet() override;

    // `level` (0 to 5) is the detail of `log`, `mode` a ReadMode. Returns 0 when the model is ready. Returns 1, after
    // which only `log` and `loadTableDamaged` are of use, when the file cannot be opened, is malformed or has no node
    // or no branch, or when the load table is damaged.
    int ReadCalcModel(int level, int mode, const QString& path);

    // Writes the rows added and the values changed since the read, and everything else as the file stated it, so that
    // no correction made for the calculators becomes permanent. On false the old file is untouched and `log` says so.
    [[nodiscard]] bool SaveCalcModel(const QString& path);

    // The table in "load/" that a read in ReadMode::Tasks merges into the nodes; empty or missing, it merges nothing.
    QString loadTableName;
    // The read failed because that table is malformed or unreadable, or its name is not a bare file name.
    bool loadTableDamaged = false;

    int logLevel = 2;
    int readMode = ReadMode::Estimation;

    // Loading of the measured equipment below 150 kV, percent; -1 without measured transformers.
    double trLoadPct = -1;
    double lineLoadPct = -1;

    // Only in ReadMode::Estimation: by node row, the load of the file that a measured generation has taken the place
    // of, MW. The estimator still shares a measured load by it.
    QHash<int, double> loadReplacedByGeneration;

    // Counted only in ReadMode::Estimation.
    int measCountI = 0;
    int measCountU = 0;
    int measCountP = 0;
    int measCountQ = 0;

    // The rows that were read; a repeated number, key or id gives its last row.
    QMap<int, int> nodeByNumber;
    QMap<QString, int> nodeByKey;
    QMap<QString, int> branchById;

    QStringList log;
    QStringList measErrorRows; // of the measurement-error report
    // The path of that report when the read could not write it. The model is sound, but the user has to be told.
    QString unwrittenReport;

private:
    std::unique_ptr<ModelSource> m_source;
};
