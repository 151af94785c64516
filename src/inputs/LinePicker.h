#pragma once

#include "common/XmlWalk.h"
#include "ui_CTblVarLine.h"
#include "widgets/Trees.h"

#include <QHash>
#include <QStandardItemModel>

class ReadRegim;

// The window in which the lines of one variant are picked from an equipment tree. A derived class fills the tree.
// It has no parent, stays on top, and is only hidden when closed.
class LinePicker : public QWidget, protected Ui_CTblVarLine {
    Q_OBJECT

public:
    // Shows the lines of a variant, `ids` being their keys joined by commas.
    void setNumVar(int number, const QString& ids);
    // Whether the line of this key or id is in the chosen list.
    bool checkDuplicate(const QString& id) const;

signals:
    // The keys of the chosen lines, joined by commas.
    void VarSave(QString ids);

protected:
    LinePicker();

    // "regim.xml", from which the tree is built.
    static QString regimeFile();
    // Lets the chosen list show the regime's names. A regime that was not read to its end is named to the user when the
    // picker is first shown: its tree lacks the lines that the file holds beyond the fault.
    void learnNames(const ReadRegim& regime);
    // The rows of the regime's branches that lie in line containers and have exactly this nominal voltage.
    static QVector<int> linesOfClass(const ReadRegim& regime, int kv);

    QStandardItem* root() { return m_tree.invisibleRootItem(); }
    static QStandardItem* addGroup(QStandardItem* parent, const QString& title);
    // A row that can be added; it stands for the lines of these keys.
    static void addLeaf(QStandardItem* group, const QString& name, const QStringList& lineKeys);

    void showEvent(QShowEvent* event) override;

private slots:
    void slot_addLine();
    void slot_delLine();
    void slot_saveVar();
    void slot_findLine();
    void LineView_currentChanged(const QModelIndex& current, const QModelIndex& previous);

private:
    void appendLine(const QString& key);
    QStringList chosenKeys() const;
    void showChosenWhole();
    void shareTheWidth();

    QStandardItemModel m_tree;
    QStandardItemModel m_chosen;
    QHash<QString, QString> m_nameByKey;
    TreeSearch m_search;
    ReadResult m_regimeUntold; // how the regime's reading ended, until the user has been told
};
