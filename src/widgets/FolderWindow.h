#pragma once

#include <QWidget>

class QListWidget;

// What the file chooser and the file deleter share: a small window on top that lists the files of one folder.
class FolderWindow : public QWidget {
    Q_OBJECT

public slots:
    void Exit() { close(); }

protected:
    // `dir` ends in "/".
    FolderWindow(const QString& dir, QWidget* parent);

    // Lists the folder's files, by name without regard to case.
    void CreateList(QListWidget* list);
    // The current row's file; empty when no row is current.
    QString chosenName() const;
    void showInPlace();

    const QString dir;
    QStringList fileNames;

private:
    QListWidget* m_list = nullptr;
};
