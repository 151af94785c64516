/*
 * Lets the user pick a transformer type and hands its parameters to the scene. Saving collects the
 * type's winding records, checks their number, presence and ratings in that order, and only then
 * calls passOn and closes. A failed check shows a message and leaves the dialog open for another
 * choice.
 */
#include "editor/types/CTransfParamDlg.h"

#include "common/Plausible.h"
#include "editor/DiagramScene.h"
#include "widgets/Messages.h"

#include <algorithm>

CTransfParamDlg::CTransfParamDlg(DiagramScene* scene, QWidget* parent) : TypeDialog(scene, parent)
{
    setupUi(this);
    useControls(MarkaList, LineFind);
    connect(FindButt, &QPushButton::clicked, this, &CTransfParamDlg::slot_Find);
    connect(SaveButt, &QPushButton::clicked, this, &CTransfParamDlg::slot_SaveTrans);
}

bool CTransfParamDlg::LoadTables()
{
    return !(m_types.loadTable(m_pSes, "PowerTransformerInfo") && m_ends.loadTable(m_pSes, "PowerTransformerEndInfo")
             && listTypes());
}

// Less than 10 % off. In whole factors, because 1.1 * 110 is a little more than 121.
bool CTransfParamDlg::belongsTo(double classKv) const
{
    // For a class of 110, m_unom must lie strictly between 99 and 121: at 121 both sides of the
    // first comparison are 1210, so it fails.
    return 11 * classKv > 10 * m_unom && 10 * m_unom > 9 * classKv;
}

std::vector<Record> CTransfParamDlg::windingsOf(const Record& type) const
{
    // Starts with one empty record a winding, so a gap stays visible to the caller.
    std::vector<Record> windings(m_windingCount);
    for (const Record& end : m_ends.records()) {
        const int number = end.integer("Winding");
        // The range check keeps the index below inside the vector. If two records carry the same
        // number, the later one stays.
        if (end.bytes("PowerTransformerInfoKey") == type.key() && number >= 1 && number <= m_windingCount)
            windings[number - 1] = end;
    }
    return windings;
}

void CTransfParamDlg::slot_SaveTrans()
{
    const Record type = currentType();
    if (!type)
        return;
    std::vector<Record> windings = windingsOf(type);
    // The first winding of a two-winding type carries the whole impedance.
    if (m_windingCount == 2)
        windings.pop_back();

    // This check comes first because windingsOf drops higher numbers: a three-winding type would
    // otherwise look complete for a two-winding transformer.
    if (type.integer("WindingCount") != m_windingCount) {
        showError(this, "Число обмоток этой марки не соответствует трансформатору на схеме");
    } else if (std::any_of(windings.begin(), windings.end(), [](const Record& winding) { return !winding; })) {
        showError(this, "В каталоге нет параметров всех обмоток этой марки");
    } else if (!ratingsArePlausible(windings)) {
        showError(this, QString("Недопустимая мощность обмотки марки %1 (ratedS): меньше %2 или больше %3 кВА")
                            .arg(type.text("type_"))
                            .arg(smallestTransformerKva)
                            .arg(plausibleBound(Unit::KilovoltAmpere), 0, 'f', 0));
    } else {
        passOn(type, windings);
        close();
    }
}

// The model's reader refuses a rating that no transformer has, and with it every model that the edit is saved into.
bool CTransfParamDlg::ratingsArePlausible(const std::vector<Record>& windings)
{
    return std::all_of(windings.begin(), windings.end(),
                       [](const Record& winding) { return isPlausibleTransformerRating(winding.number("ratedS")); });
}

// Needs windings that have passed the checks in slot_SaveTrans, as the indices are not tested
// here: one entry for a two-winding transformer, three otherwise.
void CTransfParamDlg::passOn(const Record& type, const std::vector<Record>& windings)
{
    const QString key = type.text("KeyLink");
    const double g = type.number("g") * siemensPerCatalogUnit;
    const double b = type.number("b") * siemensPerCatalogUnit;
    const auto kva = [&](int i) { return windings[i].number("ratedS"); };
    const auto r = [&](int i) { return windings[i].number("r"); };
    const auto x = [&](int i) { return windings[i].number("x"); };
    if (m_windingCount == 2)
        m_pScene->EditParamTR2(key, g, b, kva(0), r(0), x(0));
    else
        m_pScene->EditParamTR3(key, g, b, kva(0), r(0), x(0), kva(1), r(1), x(1), kva(2), r(2), x(2));
}
