/*
 * Opens the line and transformer catalogs, each at most once, through one template that creates
 * the window, loads its tables and shows it. A catalog can ask to be reopened, which calls the
 * same slot again from the event loop.
 */
#include "shell/CVex_DMS.h"

#include "catalogs/CDlgKatLin.h"
#include "catalogs/CDlgKatTR.h"
#include "widgets/Messages.h"

namespace {

template <class Catalog>
void openCatalog(CVex_DMS* main, QPointer<Catalog>& catalog, void (CVex_DMS::*reopen)())
{
    if (catalog)
        return;
    catalog = new Catalog(main);
    // The session has to be in place before LoadTables runs.
    catalog->m_pSes = main->m_pSes;
    if (catalog->LoadTables() != 0) {
        // Deleting the window also clears the QPointer, so the next command can try again.
        delete catalog;
        showCatalogError(main);
        return;
    }
    // Queued, because the pointer is still set while its window is being destroyed.
    QObject::connect(catalog, &Catalog::reopenRequested, main, reopen, Qt::QueuedConnection);
    catalog->show();
}

} // namespace

void CVex_DMS::slot_Catalog_Lin()
{
    openCatalog(this, m_pDlgKatLin, &CVex_DMS::slot_Catalog_Lin);
}

void CVex_DMS::slot_Catalog_TR()
{
    openCatalog(this, m_pDlgKatTR, &CVex_DMS::slot_Catalog_TR);
}
