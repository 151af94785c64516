#pragma once

#include "ui_CShowReport.h"
#include "ui_CparamShow.h"

#include <QStringListModel>

// The panel that chooses what the labels show, with the legend of the colours.
class CparamShow : public QWidget, private Ui_CparamShow {
    Q_OBJECT

public:
    CparamShow();

signals:
    // A NodeParam and a BranchParam; either may be noLabels.
    void signalCheckParamButton(int param, int param2);

private slots:
    void Param_OK();
};

// The short report of a calculation started from the diagram.
class CShowReport : public QWidget, private Ui_CShowReport {
    Q_OBJECT

public:
    CShowReport();

    void showLines(const QString& title, const QStringList& lines);

private:
    QStringListModel* const m_pLines = new QStringListModel(this);
};
