#pragma once

#include "ui_CFileDelDlg.h"
#include "widgets/FolderWindow.h"

// Deletes one file of a folder after a confirmation. It shows itself.
class CFileDelDlg : public FolderWindow, public Ui_CFileDelDlg {
    Q_OBJECT

public:
    CFileDelDlg(const QString& dir, QWidget* parent);

public slots:
    void OK();
};
