#pragma once

#include "host/gui/CPopTemplate.h"
#include "inputs/StudyRun.h"
#include "loadflow/studies/VariantList.h"
#include "widgets/CSplashScreen.h"

#include <QAbstractButton>
#include <QTableWidget>

#include <memory>

class LinePicker;

// A list of variants, each a set of lines to switch off: what the N-1 and the split-point windows share.
// The table has one column for each attribute of the list's file. The window deletes itself when closed, and saves
// its list before each run and, if it was changed, when it is destroyed.
class VariantListWindow : public CPopTemplate {
    Q_OBJECT

public:
    ~VariantListWindow() override;

protected:
    // The first columns; results follow, and the last, hidden one holds the keys of the lines.
    enum Column { Number, Tick, Name };

    // Variants made by hand are numbered below this.
    static constexpr int firstAutomaticNumber = 100;

    struct Kind {
        const VariantList& file;
        Study study;
        QVector<int> readOnlyColumns;
        QVector<int> numberColumns;
    };

    VariantListWindow(Kind kind, std::unique_ptr<LinePicker> picker, QWidget* parent);

    // Builds the form, wires the controls that both forms have, and loads the list.
    template <class Form>
    void open(Form& form)
    {
        form.setupUi(this);
        connect(form.AddButton, &QAbstractButton::clicked, this, &VariantListWindow::slot_addBlank);
        connect(form.AddManual, &QAbstractButton::clicked, this, &VariantListWindow::slot_addManual);
        connect(form.CheckAll, &QAbstractButton::clicked, this, &VariantListWindow::slot_selALL);
        connect(form.CheckRelease, &QAbstractButton::clicked, this, &VariantListWindow::slot_deselect);
        connect(form.DelButton, &QAbstractButton::clicked, this, &VariantListWindow::slot_delRow);
        connect(form.DelButtAll, &QAbstractButton::clicked, this, &VariantListWindow::slot_delAllRow);
        openTable(form.tableWgt);
    }

    // Each warns and returns false when it fails.
    bool loadList();
    bool saveList();
    void run();
    void showReport();

    // Brings the table's look up to date and gives it the focus.
    virtual void Refresh();

    int numberAt(int row) const;
    // Appends an unticked variant without results. Sorting must be paused.
    void appendVariant(int number, const QString& name, const QString& lineKeys);
    void tickWhere(const std::function<bool(int number)>& wanted);
    bool confirmDeletion(const QString& question);

protected slots:
    void slot_addBlank();
    void slot_addManual();
    void slot_selALL();
    void slot_deselect();
    void slot_delRow();
    void slot_delAllRow();
    // Makes the row's variant the current one, which the picker is opened for.
    virtual void slot_Change_Row(int row, int column);
    void slot_ManualSave(const QString& ids);

private:
    void openTable(QTableWidget* table);
    void showVariant(int row, const Variant& variant);
    void makeCurrent(int row);
    int keysColumn() const { return m_table->columnCount() - 1; }
    QVector<Variant> tableVariants() const;
    // Whether these are the variants of the file as it was read or last saved.
    bool isSaved(const QVector<Variant>& variants) const;

    const Kind m_kind;
    const std::unique_ptr<LinePicker> m_picker;
    CSplashScreen m_splash;
    QTableWidget* m_table = nullptr;
    // Cells of the keys column. They follow their variant through sorting, and turn invalid when it is deleted.
    QPersistentModelIndex m_current;
    QPersistentModelIndex m_inPicker;
    bool m_fileDamaged = false;
    bool m_fileMissing = false;
    QVector<Variant> m_saved; // as the file has them
};
