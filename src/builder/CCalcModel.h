#pragma once

#include <QStringList>

class CVexCliSes;

// One build of "net/new_model.xml" from the server's tables and a snapshot, with its step log and its report of
// equipment errors.
class CCalcModel {
public:
    static constexpr char modelFile[] = "net/new_model.xml";
    static constexpr char logFile[] = "CalcModel.log";

    // Returns 0, or 1 for any failure, which the log names. The old model is replaced only by a whole new one.
    int CalcModel(int only35kV, int excludeOffParts, int useNormalPositions);

    // When false, the log file is that of an earlier run.
    bool logSaved() const { return m_logSaved; }

    CVexCliSes* m_pSes = nullptr;
    QString path_ic = "IC.icarch"; // the snapshot, in "IC/"
    QStringList m_listLog;

private:
    bool build(int only35kV, int excludeOffParts, int useNormalPositions);
    bool step(bool succeeded, const char* success, const char* failure);
    bool writeErrorReport(QStringList rows);

    bool m_logSaved = false;
};
