/*
 * Shows the conductor types as a tree and changes them on the server. LoadTables has to succeed
 * first: it fills the tables from which LoadLine builds the rows of kinds, voltage classes and
 * types. The current row then decides which buttons work and whether a passport is shown. Adding,
 * copying and deleting each send one update and, if the server takes it, close the window for
 * reopening.
 */
#include "catalogs/CDlgKatLin.h"

namespace {

// A type's `kind` is its position here, from 1.
struct LineKind {
    const char* caption;
    double highestKv;
};
constexpr LineKind lineKinds[] = {{"Воздушный (ВЛ)", 780}, {"Кабельный (КЛ)", 130}, {"Изолированный (СИП)", 50}};

constexpr double lowestKv = 0.3;
constexpr int aluminium = 1;

bool isListed(double kv, const LineKind& kind)
{
    // Voltages are matched exactly. For example, 10 kV is listed under all three kinds, 110 under
    // the first two, 220 under the first alone and 10.5 under none.
    static const QVector<double> generatorKv{0.69, 0.67, 3.15, 3.5, 6.3, 10.5, 13.8, 15.0, 15.75, 18.0, 24.0, 27.5};
    return kv >= lowestKv && kv <= kind.highestKv && !generatorKv.contains(kv);
}

} // namespace

CDlgKatLin::CDlgKatLin(QWidget* parent) : CatalogWindow(parent)
{
    // The form comes first, because it creates the buttons that are connected below.
    open<Ui_CTableKatLine>(*this, &Ui_CTableKatLine::LineView);
    connect(SaveButton, &QPushButton::clicked, this, &CDlgKatLin::slot_saveLine);
    connect(AddButton, &QPushButton::clicked, this, &CDlgKatLin::slot_addRow);
    connect(CopyButton, &QPushButton::clicked, this, &CDlgKatLin::slot_copyRow);
    connect(DelButton, &QPushButton::clicked, this, &CDlgKatLin::slot_delRow);
}

int CDlgKatLin::LoadTables()
{
    // loadTable checks just the fields of the passport's rows, so "kind", which the tree and the
    // copy read, is checked separately.
    if (!loadTable(m_arrLine, Passport::line()) || !m_arrLine.hasFields({"kind"}) || !loadVoltageClasses())
        return 1;
    LoadLine();
    return 0;
}

void CDlgKatLin::LoadLine()
{
    const auto typesByClass = groupedBy(m_arrLine, "BaseVoltageKey");
    QList<QStandardItem*> kindRows;
    for (const LineKind& kind : lineKinds) {
        kindRows.append(treeRow(Group, kind.caption, {}));
        for (const Record& voltage : m_arrVoltage.records()) {
            const double kv = voltage.number("nominalVoltage");
            if (!isListed(kv, kind))
                continue;
            QStandardItem* classRow = treeRow(VoltageClass, kilovolts(kv), voltage);
            kindRows.last()->appendRow(classRow);
            for (const Record& type : typesByClass.value(voltage.key())) {
                // The row of this kind is already appended, so the size is its position from 1: it
                // is 2 while the cable rows are built. A type with a number outside 1 to 3 appears
                // nowhere.
                if (type.integer("kind") == kindRows.size())
                    classRow->appendRow(treeRow(Type, type.text("type_"), type));
            }
        }
    }
    showTree(kindRows);
}

void CDlgKatLin::currentRowChanged(const QModelIndex& current)
{
    // With no current row kindOf gives 0, which is Group, so all three buttons go off.
    const Kind kind = kindOf(current);
    AddButton->setEnabled(kind == VoltageClass);
    CopyButton->setEnabled(kind == Type);
    DelButton->setEnabled(kind == Type);
    if (kind == Type)
        showPassport(Passport::line(), m_arrLine, recordOf(current, m_arrLine));
}

void CDlgKatLin::slot_addRow()
{
    const QModelIndex current = LineView->currentIndex();
    if (kindOf(current) != VoltageClass || !confirm("Добавление", "Добавить новую марку?"))
        return;
    // The parent of a class row is its kind, so a class under the second top row gives kind 1 + 1
    // = 2.
    insertType({{"BaseVoltageKey", recordOf(current, m_arrVoltage).key()},
                {"type_", encodeServerText("Новая марка")},
                {"kind", current.parent().row() + 1},
                {"materialKind", aluminium}});
}

void CDlgKatLin::slot_copyRow()
{
    // Types alone get a passport in this window, so a shown record is a type.
    if (!shownRecord() || !acceptEdits() || !confirm("Копирование", "Сделать копию?"))
        return;
    FieldValues values = copyOfShown();
    values.push_back(storedValue(m_arrLine, shownRecord(), "kind"));
    insertType(values);
}

void CDlgKatLin::insertType(const FieldValues& values)
{
    TableUpdate update(Passport::line().table, m_arrLine);
    update.insert(values);
    if (send(update))
        closeAndReopen();
}

void CDlgKatLin::slot_delRow()
{
    if (!shownRecord() || !confirm("Удалить запись?", "Удаление", 12))
        return;
    TableUpdate update(Passport::line().table, m_arrLine);
    update.remove(shownRecord());
    if (send(update))
        closeAndReopen();
}
