/*
 * Shows transformer types under their voltage classes, with their windings below them, and changes
 * both tables on the server. LoadTables groups the windings by owner before LoadTrans builds the
 * tree, and copying and deleting go by the same groups. An addition, copy or deletion is first
 * collected in a Change; apply then sends its two updates, the type before its windings, and has
 * the window reopened. Types and windings both have passports, so copying and deleting first check
 * that a type is current.
 */
#include "catalogs/CDlgKatTR.h"

#include <algorithm>

namespace {

constexpr char ownerField[] = "PowerTransformerInfoKey";

bool isListed(double kv)
{
    static const QVector<double> generatorKv{3.15, 3.5, 6.3, 10.5, 13.8, 15.75, 18.0};
    return kv >= 1.0 && kv <= 780.0 && !generatorKv.contains(kv);
}

// What a new type's winding starts with.
double initialKv(int winding, int windings, double classKv)
{
    // At 110 kV a type with two windings starts with 110 and 0.4, and one with three starts with
    // 110, 6 and 6.
    if (winding == 1)
        return classKv;
    return windings == 2 ? 0.4 : 6.0;
}

} // namespace

// Holds both updates unsent, so that new windings can be given the key of a type that the server
// does not have yet.
struct CDlgKatTR::Change {
    explicit Change(const CDlgKatTR& catalog)
        : type(Passport::transformer().table, catalog.m_arrTrans), windings(Passport::winding().table, catalog.m_arrObm)
    {}

    TableUpdate type;
    TableUpdate windings;
};

CDlgKatTR::CDlgKatTR(QWidget* parent) : CatalogWindow(parent)
{
    open<Ui_CTableKatTrans>(*this, &Ui_CTableKatTrans::TransView);
    connect(SaveButton, &QPushButton::clicked, this, &CDlgKatTR::slot_saveTrans);
    connect(CopyButton, &QPushButton::clicked, this, &CDlgKatTR::slot_copyTr);
    connect(AddButton_2, &QPushButton::clicked, this, &CDlgKatTR::slot_addTR2);
    connect(AddButton_3, &QPushButton::clicked, this, &CDlgKatTR::slot_addTR3);
    connect(DelButton, &QPushButton::clicked, this, &CDlgKatTR::slot_delTr);
}

int CDlgKatTR::LoadTables()
{
    // The groups hold records of the tables about to be reloaded. Cleared here, they stay empty if
    // a load fails.
    m_windingsByType.clear();
    if (!loadTable(m_arrTrans, Passport::transformer()) || !loadTable(m_arrObm, Passport::winding())
        || !loadVoltageClasses())
        return 1;
    // typeRow looks up windings in these groups, so they must be ready before the tree is built.
    m_windingsByType = groupedBy(m_arrObm, ownerField);
    LoadTrans();
    return 0;
}

void CDlgKatTR::LoadTrans()
{
    const auto typesByClass = groupedBy(m_arrTrans, "BaseVoltageKey");
    QList<QStandardItem*> classRows;
    for (const Record& voltage : m_arrVoltage.records()) {
        const double kv = voltage.number("nominalVoltage");
        if (!isListed(kv))
            continue;
        classRows.append(treeRow(VoltageClass, kilovolts(kv), voltage));
        for (const Record& type : typesByClass.value(voltage.key()))
            classRows.last()->appendRow(typeRow(type));
    }
    showTree(classRows);
}

// With as many windings as the type says it has, by their numbers.
QStandardItem* CDlgKatTR::typeRow(const Record& type) const
{
    const auto number = [](const Record& winding) { return winding.integer("Winding"); };
    // A negative count would become a huge size_t in the min below; taken as 0, it gives a type
    // without winding rows.
    const int count = std::max(type.integer("WindingCount"), 0);
    std::vector<Record> windings = m_windingsByType.value(type.key());
    // The min lets this shorten the list but not lengthen it, which would add empty records.
    windings.resize(std::min<size_t>(windings.size(), count));
    std::stable_sort(windings.begin(), windings.end(), [&](auto& a, auto& b) { return number(a) < number(b); });

    QStandardItem* row = treeRow(Type, type.text("type_"), type);
    for (const Record& winding : windings) {
        // With a count of 2, a winding numbered 0 or 3 gets no row.
        if (number(winding) >= 1 && number(winding) <= count)
            row->appendRow(treeRow(TypeWinding, kilovolts(winding.number("ratedU")), winding));
    }
    return row;
}

void CDlgKatTR::currentRowChanged(const QModelIndex& current)
{
    const Kind kind = kindOf(current);
    for (QPushButton* button : {AddButton_2, AddButton_3})
        button->setEnabled(kind == VoltageClass || kind == Type);
    for (QPushButton* button : {CopyButton, DelButton})
        button->setEnabled(kind == Type);

    if (kind == Type)
        showPassport(Passport::transformer(), m_arrTrans, recordOf(current, m_arrTrans));
    else if (kind == TypeWinding)
        showPassport(Passport::winding(), m_arrObm, recordOf(current, m_arrObm));
}

void CDlgKatTR::addTr(int windings)
{
    // The add buttons work on a class and on a type. From a type, the new one joins the same
    // class, which is the parent row. A winding's row, or no row at all, is turned away by the
    // check below.
    const QModelIndex classRow = isTypeShown() ? TransView->currentIndex().parent() : TransView->currentIndex();
    const char* question =
        windings == 2 ? "Добавить двухобмоточный трансформатор?" : "Добавить трехобмоточный трансформатор?";
    if (kindOf(classRow) != VoltageClass || !confirm("Добавление", question))
        return;

    const Record voltage = recordOf(classRow, m_arrVoltage);
    Change change(*this);
    // The key is known as soon as the insert is noted, before anything is sent, and the windings
    // below name it as their owner.
    const QByteArray key = change.type.insert({{"BaseVoltageKey", voltage.key()},
                                               {"type_", encodeServerText("Новый трансформатор")},
                                               {"WindingCount", windings},
                                               {"WindingConnectionKey", QByteArray("1")}, // star
                                               {"grounded", false},
                                               {"FGC_NeutralPointKey", QByteArray("0")}}); // solid
    for (int n = 1; n <= windings; ++n)
        change.windings.insert(
            {{ownerField, key}, {"Winding", n}, {"ratedU", initialKv(n, windings, voltage.number("nominalVoltage"))}});
    apply(change);
}

void CDlgKatTR::slot_copyTr()
{
    // The type check comes first, because with a winding current the passport shown is the
    // winding's. The edits are checked because the copy takes them in even when they are unsaved.
    if (!isTypeShown() || !acceptEdits() || !confirm("Копирование", "Сделать копию трансформатора?"))
        return;
    Change change(*this);
    const QByteArray key = change.type.insert(copyOfShown());
    // The windings are copied as stored. They can have no unsaved edits here, since moving from a
    // winding to its type has emptied the winding's passport.
    for (const Record& winding : m_windingsByType.value(shownRecord().key())) {
        FieldValues values = storedCopy(Passport::winding(), m_arrObm, winding);
        values.push_back({ownerField, key});
        change.windings.insert(values);
    }
    apply(change);
}

void CDlgKatTR::slot_delTr()
{
    if (!isTypeShown() || !confirm("Удаление", "Удалить трансформатор?"))
        return;
    Change change(*this);
    change.type.remove(shownRecord());
    // Going by the group and not by the tree also removes windings that typeRow gives no row.
    for (const Record& winding : m_windingsByType.value(shownRecord().key()))
        change.windings.remove(winding);
    apply(change);
}

void CDlgKatTR::apply(Change& change)
{
    // Without this stop, windings could be added to a type that the server refused, or removed
    // from one that it kept.
    if (!send(change.type))
        return;
    // The type has changed by now, so the tree is out of date whatever becomes of the windings.
    std::ignore = send(change.windings);
    closeAndReopen();
}
