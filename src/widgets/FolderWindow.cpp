#include "widgets/FolderWindow.h"

#include "widgets/Trees.h"

#include <QDir>
#include <QListWidget>

FolderWindow::FolderWindow(const QString& dir, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), dir(dir)
{}

void FolderWindow::CreateList(QListWidget* list)
{
    m_list = list;
    fileNames = QDir(dir).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    list->addItems(fileNames);
    showTextsAsTips(list);
    // The framed row is the chosen one, and is drawn so, however it became current: by a click, a key or the focus.
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, list, [list](const QModelIndex& current) {
        list->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
    });
}

QString FolderWindow::chosenName() const
{
    const QListWidgetItem* current = m_list->currentItem();
    return current ? current->text() : QString();
}

void FolderWindow::showInPlace()
{
    move(120, 120);
    show();
}
