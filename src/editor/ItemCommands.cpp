/*
 * Carries out the commands on clicked or selected items. A menu slot first notes the clicked
 * element in the scene and then opens its menu; the chosen command comes back to the matching Exec
 * slot, which works on what was noted. Dialogs for types all go through showTypeDialog(). Deleting
 * and restacking start from the scene's selection instead.
 */
#include "editor/CGraph_DMS.h"

#include "editor/DiagramScene.h"
#include "editor/ElementMenus.h"
#include "editor/items/BusItem.h"
#include "editor/items/TextParam.h"
#include "editor/items/VLKL_Item.h"
#include "editor/types/CLineParamDlg.h"
#include "editor/types/CTransfParamDlg.h"
#include "widgets/Messages.h"
#include "widgets/ModuleWindow.h"

#include <algorithm>

namespace {

// From the click to the corner of what it opens, in pixels.
constexpr QPoint busMenuOffset(20, -40);
constexpr QPoint branchMenuOffset(20, -20);

constexpr double stackingStep = 0.1;

void showAt(QWidget* window, QPoint position)
{
    window->move(position);
    window->show();
}

} // namespace

void CGraph_DMS::slot_NodeMenu(QPointF pos, const QString& key, QGraphicsItem* item)
{
    // The cast below is unchecked, so it depends on this test to turn away an item that is not the
    // bus of this key.
    if (!m_pScene->holds(key, ElementKind::Bus, item))
        return;
    m_pScene->m_curNodeKey = key;
    m_pScene->m_pCurNode = static_cast<BusItem*>(item);
    showAt(m_pMenuNode, pos.toPoint() + busMenuOffset);
}

void CGraph_DMS::slot_NodeExec(int command)
{
    m_pMenuNode->hide();
    if (command == CmenuNode::AddLine)
        m_pScene->AddLine();
    else if (command == CmenuNode::AddSubstation)
        m_pScene->AddTP();
}

void CGraph_DMS::slot_BranchMenu(QPointF pos, double unom, const QString& key, QGraphicsItem* item)
{
    if (!m_pScene->holds(key, ElementKind::Line, item))
        return;
    m_pScene->m_curBranchKey = key;
    m_pScene->m_pCurLine = static_cast<VLKL_Item*>(item);
    // Position and voltage are kept for the type dialog, which slot_BranchExec() may open later.
    m_menuPos = pos;
    m_menuUnom = unom;
    showAt(m_pMenuBranch, pos.toPoint() + branchMenuOffset);
}

void CGraph_DMS::slot_BranchExec(int command)
{
    m_pMenuBranch->hide();
    if (command == CmenuBranch::AddBend)
        m_pScene->AddBranchPoints();
    else if (command == CmenuBranch::DeleteBend)
        m_pScene->DelBranchPoints();
    else if (command == CmenuBranch::ChooseType)
        showTypeDialog(new CLineParamDlg(m_pScene, this), m_menuUnom, m_menuPos);
    else if (command == CmenuBranch::DeleteLine)
        m_pScene->DelBranch();
}

void CGraph_DMS::slot_TransMenu(QPointF pos, double unom, const QString& key, QGraphicsItem* item)
{
    m_pScene->m_curBranchKey = key;
    auto* dialog = new CTransfParamDlg(m_pScene, this);
    // Whatever is not held as ThreeWinding counts as two windings. The number is set before
    // showTypeDialog() loads the tables.
    dialog->m_windingCount = m_pScene->holds(key, ElementKind::ThreeWinding, item) ? 3 : 2;
    showTypeDialog(dialog, unom, pos);
}

// Takes over the dialog: it is deleted here if its tables cannot be loaded, and shown otherwise.
void CGraph_DMS::showTypeDialog(TypeDialog* dialog, double unom, QPointF pos)
{
    const ModuleWindow* module = ModuleWindow::of(this);
    dialog->m_unom = unom;
    dialog->m_pSes = module ? module->session() : nullptr;
    // True means failure. Voltage and session are set before this call; the session is null
    // outside a module window.
    if (dialog->LoadTables()) {
        delete dialog;
        showCatalogError(this);
        return;
    }
    showAt(dialog, pos.toPoint() + branchMenuOffset);
}

// Handles cannot be selected, so no item of the selection is the child of another. The selected labels go first:
// an element takes its own label with it.
void CGraph_DMS::deleteItem()
{
    QList<QGraphicsItem*> selection = m_pScene->selectedItems();
    // With a bus and its label both selected, destroying the bus first would leave the label's
    // pointer in this list dangling.
    std::stable_partition(selection.begin(), selection.end(),
                          [](QGraphicsItem* item) { return qgraphicsitem_cast<TextParam*>(item); });
    for (QGraphicsItem* item : qAsConst(selection))
        m_pScene->destroyItem(item);
}

void CGraph_DMS::bringToFront()
{
    restack(+1);
}

void CGraph_DMS::sendToBack()
{
    restack(-1);
}

// Takes the first selected item from level 0 past all that it overlaps, upwards (+1) or downwards (-1).
void CGraph_DMS::restack(double direction)
{
    // Gives null when nothing is selected.
    QGraphicsItem* selected = m_pScene->selectedItems().value(0);
    if (!selected)
        return;
    double z = 0;
    for (const QGraphicsItem* other : selected->collidingItems()) {
        // With neighbours at 0 and 0.3, going up gives 0.1 and then 0.4. Going down gives -0.1,
        // and 0.3 is passed over because -0.3 is less than 0.1. An item that overlaps nothing ends
        // at level 0.
        if (direction * other->zValue() >= direction * z)
            z = other->zValue() + direction * stackingStep;
    }
    selected->setZValue(z);
}

void CGraph_DMS::slot_ParamShow()
{
    for (TextParam* label : m_pScene->itemsOf<TextParam>())
        label->setVisible(ViewParam->isChecked());
}
