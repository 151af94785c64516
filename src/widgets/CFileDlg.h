#pragma once

#include "ui_FileDlg.h"
#include "widgets/FolderWindow.h"

// Picks a file of one folder, or copies a file into that folder under a typed name. It shows itself.
class CFileDlg : public FolderWindow, public Ui_FileDlg {
    Q_OBJECT

public:
    enum Mode { Save = 0, Load = 1 };

    // `source` is the full path of the file that Save mode copies.
    CFileDlg(int mode, const QString& dir, const QString& source, QWidget* parent);

signals:
    // The bare name picked in Load mode. Connect it queued: the chooser is still at work when it is emitted.
    void signalFileDialogSelected(QString fileName);

public slots:
    void OK();
    // Copies the picked name into the name line.
    void Fill();

private:
    void answer();
    void saveCopy();
    bool replacesAnotherFile() const;

    const int mode;
    const QString source;
};
