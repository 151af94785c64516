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
}

QString FolderWindow::selectedName() const
{
    const auto selected = m_list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

void FolderWindow::showInPlace()
{
    move(120, 120);
    show();
}
