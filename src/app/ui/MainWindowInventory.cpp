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
#include "storage/PendingRestoreMarker.h"
#include "storage/PersistenceManager.h"
#include "ui/catalog/CatalogInventoryLink.h"
#include "ui/common/tabs/SteadyTabWidget.h"
#include "ui/common/tabs/TabPageParent.h"
#include "workbench/inventory/InventoryWorkbench.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>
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

/** The inventory area's second page. */
constexpr int kPriceDashboardPage = 1;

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

    if (m_priceCheckHooks) {
        const SupplierPriceServiceTestHooks hooks = *m_priceCheckHooks;
        m_inventoryTab->setPriceServiceFactory(
            [hooks](QObject *parent) { return new SupplierPriceService(hooks, parent); });
    }
    m_inventoryAreaTabs->addTab(m_inventoryTab, tr("Inventory"));
    // The price dashboard, about a hundred widgets, is made when its tab is first opened (or a
    // price check needs it): the area opens on the stock.
    m_inventoryAreaTabs->addTab(new QWidget(areaPages), tr("Price Intelligence"));
    m_inventoryTab->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_inventoryTab->setMinimumSize(0, 0);
    connect(m_inventoryAreaTabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == kPriceDashboardPage)
            ensurePriceDashboard();
    });
    return m_inventoryAreaTabs;
}

void MainWindow::ensurePriceDashboard()
{
    ensurePage(InventoryTab);
    if (m_priceDashboard)
        return;
    QWidget *standIn = m_inventoryAreaTabs->widget(kPriceDashboardPage);
    // The dashboard reads the session; only opening the dialog goes through the inventory tab.
    ::InventoryTab *inventory = m_inventoryTab;
    auto *source = new SessionPriceDashboardInventory(
        m_session, [inventory](int catalogIndex) { return inventory->openPriceIntelligenceForIngredientIndex(catalogIndex); },
        m_inventoryAreaTabs);
    BulkPriceCheckController *bulkController =
        m_priceCheckHooks ? new BulkPriceCheckController(*m_priceCheckHooks) : nullptr;
    m_priceDashboard =
        new ::PriceIntelligenceDashboardTab(source, &m_session->settings(), standIn->parentWidget(), bulkController);
    m_priceDashboard->setObjectName(QStringLiteral("priceIntelligenceDashboard"));
    // Like every page it may shrink with the window: the area's own minimum is not its.
    m_priceDashboard->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_priceDashboard->setMinimumSize(0, 0);
    // Its first layout pass at the stack's size, not at Qt's default one.
    m_priceDashboard->setGeometry(standIn->parentWidget()->contentsRect());
    {
        // As a page of the window takes its stand-in's place: in first, current if the stand-in was.
        const QSignalBlocker blocker(m_inventoryAreaTabs);
        const int current = m_inventoryAreaTabs->currentIndex();
        const QString title = m_inventoryAreaTabs->tabText(kPriceDashboardPage);
        m_inventoryAreaTabs->insertTab(kPriceDashboardPage, m_priceDashboard, title);
        if (current == kPriceDashboardPage)
            m_inventoryAreaTabs->setCurrentIndex(kPriceDashboardPage);
        m_inventoryAreaTabs->removeTab(kPriceDashboardPage + 1);
    }
    standIn->deleteLater();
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
    // Anything but a restore's marker (a folder, a stray or damaged file) is no restore and must not enter the ledger.
    if (!readPendingRestoreMarker(flag)) {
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
