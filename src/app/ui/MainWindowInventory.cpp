#include "app/ui/MainWindow.h"
#include "app/AppLog.h"

#include "catalog/IngredientUserMetaController.h"
#include "ui/inventory/InventoryTab.h"
#include "session/SessionPriceDashboardInventory.h"
#include "prices/SupplierPriceService.h"
#include "ui/prices/PriceIntelligenceDashboardTab.h"
#include "ui/prices/PriceIntelligenceDialog.h"
#include "session/AppSession.h"
#include "storage/DataFileTable.h"
#include "storage/PersistenceManager.h"
#include "ui/catalog/CatalogInventoryLink.h"
#include "ui/common/SteadyTabWidget.h"
#include "ui/common/TabPageParent.h"
#include "workbench/inventory/InventoryWorkbench.h"

#include <QFile>
#include <QFileInfo>
#include <QTabWidget>

namespace {

/** Whether an inventory ingredient has the preferred supplier link a quiet price check would follow. */
bool anyStockedIngredientHasSupplierLink(const AppSession &session)
{
    const IngredientCatalog &catalog = session.catalog();
    const SupplierPriceIntelligenceStore &store = session.supplierPriceStore();
    for (const InventoryItem &item : session.inventoryItems()) {
        if (item.ingredientIndex < 0 || item.ingredientIndex >= catalog.size())
            continue;
        const QString id = catalog.at(item.ingredientIndex).id.trimmed();
        if (id.isEmpty())
            continue;
        const SupplierProductLink link = store.preferredLink(id);
        if (!link.linkId.trimmed().isEmpty() && !link.productUrl.trimmed().isEmpty())
            return true;
    }
    return false;
}

} // namespace

QWidget *MainWindow::createInventoryTab(QWidget *pageParent)
{
    // Its page counts its totals up after each change: a plain tab widget repainted the whole table for every step.
    m_inventoryAreaTabs = new SteadyTabWidget(pageParent);
    m_inventoryAreaTabs->setObjectName(QStringLiteral("inventoryAreaTabs"));
    m_inventoryAreaTabs->setDocumentMode(true);
    // The window owns the workbench; the tab only shows it and sends it the edits.
    auto *workbench = new InventoryWorkbench(m_session, &m_settingsWorkbench, this);
    // Both pages are made in the area's page stack: moved there from the tab widget, each got the
    // style again with every widget inside it.
    QWidget *areaPages = tabPageParent(m_inventoryAreaTabs);
    m_inventoryTab = new ::InventoryTab(workbench, areaPages);
    m_inventoryTab->setObjectName(QStringLiteral("inventoryTab"));
    connect(workbench, &InventoryWorkbench::ingredientsAcquired, this, [this](const QStringList &ids) {
        // A failed save of the marks is reported by the controller; the stock stands.
        if (IngredientUserMetaController *controller = m_session->userMetaController())
            (void)controller->acquireIngredients(ids);
    });

    // The dashboard reads the session; only opening the dialog goes through the inventory tab.
    ::InventoryTab *inventory = m_inventoryTab;
    auto *source = new SessionPriceDashboardInventory(
        m_session, [inventory](int catalogIndex) { return inventory->openPriceIntelligenceForIngredientIndex(catalogIndex); },
        m_inventoryAreaTabs);
    BulkPriceCheckController *bulkController = nullptr;
    if (m_priceCheckHooks) {
        const SupplierPriceServiceTestHooks hooks = *m_priceCheckHooks;
        m_inventoryTab->setPriceServiceFactory(
            [hooks](QObject *parent) { return new SupplierPriceService(hooks, parent); });
        bulkController = new BulkPriceCheckController(hooks);
    }
    m_priceDashboard =
        new ::PriceIntelligenceDashboardTab(source, &m_session->settings(), areaPages, bulkController);
    m_priceDashboard->setObjectName(QStringLiteral("priceIntelligenceDashboard"));
    m_inventoryAreaTabs->addTab(m_inventoryTab, tr("Inventory"));
    m_inventoryAreaTabs->addTab(m_priceDashboard, tr("Price Intelligence"));
    // Like every page: both may shrink with the window, the area's own minimum is not theirs.
    for (QWidget *page : {static_cast<QWidget *>(m_inventoryTab), static_cast<QWidget *>(m_priceDashboard)}) {
        page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        page->setMinimumSize(0, 0);
    }
    return m_inventoryAreaTabs;
}

void MainWindow::setPriceCheckHooks(const SupplierPriceServiceTestHooks &hooks)
{
    m_priceCheckHooks = std::make_unique<SupplierPriceServiceTestHooks>(hooks);
}

CatalogInventoryLink *MainWindow::inventoryLink()
{
    if (m_inventoryLinkReplaced)
        return m_inventoryLink;
    return inventoryTab();
}

void MainWindow::startStartupPriceRefresh()
{
    if (!m_session->settings().automaticallyUpdateSupplierPricesAtStartup)
        return;
    // Without a link there is nothing to check: the area stays unbuilt until it is opened.
    if (!m_priceDashboard && !anyStockedIngredientHasSupplierLink(*m_session))
        return;
    priceDashboard()->startStartupPriceRefresh();
}

void MainWindow::recordPendingInventoryRestore()
{
    const QString flag = DataFileTable::pathIn(m_session->dataDirectory(), DataFile::PendingInventoryRestore);
    const QFileInfo info(flag);
    if (!info.exists())
        return;
    // A restore writes the single character "1"; anything else (a folder, a
    // stray or damaged file) is no restore and must not enter the ledger.
    QFile file(flag);
    const QByteArray content = info.isFile() && info.size() <= 16 && file.open(QIODevice::ReadOnly) ? file.readAll()
                                                                                                   : QByteArray();
    file.close();
    if (content.trimmed() != "1") {
        qCWarning(lcApp).noquote().nospace() << "[PENDING_RESTORE_FLAG] ignored path=" << flag
                                             << " size=" << info.size();
        if (info.isFile())
            QFile::remove(flag);
        return;
    }
    // Keyed by the flag's time: a flag that outlives this start is recognised as recorded.
    m_session->recordPendingRestore(info.lastModified().toUTC().toSecsSinceEpoch());
    PersistenceManager *persistence = m_session->persistenceManager();
    persistence->saveInventoryLots();
    persistence->waitForPendingWrites();
    const QString lotFile = DataFileTable::pathIn(m_session->dataDirectory(), DataFile::InventoryLots);
    for (const UnsavedDataFile &unsaved : persistence->unsavedFiles()) {
        if (unsaved.path == lotFile)
            return;
    }
    QFile::remove(flag);
}
