// The window's pages: their tab texts, which are built at the start and which on their first
// showing, and the build of a page across turns of the event loop.

#include "MainWindow.h"

#include "analysis/functional/IngredientFunctionalKnowledge.h"
#include "app/StartupProbe.h"
#include "app/ui/AppRelaunch.h"
#include "app/ui/MainWindowGeometryTrace.h"
#include "app/ui/MainWindowPrompts.h"
#include "ui/common/tabs/TabCrossfade.h"
#include "ui/production/ProductionLogTab.h"
#include "app/ui/SessionLoader.h"
#include "app/ui/SplashScreen.h"
#include "catalog/IngredientNameLocalizer.h"
#include "ui/inventory/InventoryTab.h"
#include "prices/SupplierPriceService.h"
#include "ui/prices/PriceIntelligenceDashboardTab.h"
#include "ui/production/BatchesTab.h"
#include "ui/production/OverviewTab.h"
#include "session/SessionBatchInventory.h"
#include "platform/DebounceTimer.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "session/AppSession.h"
#include "session/BackupRestoreService.h"
#include "storage/PersistenceManager.h"
#include "support/DataSafetyServices.h"
#include "support/UpdateChecker.h"
#include "ui/support/AboutTab.h"
#include "ui/UiLog.h"
#include "ui/catalog/CatalogTab.h"
#include "ui/compare/RecipeCompareTab.h"
#include "ui/insightstab/InsightsTab.h"
#include "app/ui/MainWindowShortcuts.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/combos/ComboBoxAccessible.h"
#include "ui/common/ControlNameRule.h"
#include "ui/common/keyboard/ItemViewKeyboardPolicy.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/tabs/SteadyTabWidget.h"
#include "ui/common/theme/TintedIcon.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "ui/common/theme/UiScale.h"
#include "ui/recipes/RecipesTab.h"
#include "ui/settings/SettingsTab.h"
#include "platform/IdleHeapRelease.h"
#include "QvnVersion.h"
#include "workbench/compare/CompareWorkbench.h"
#include "workbench/insights/InsightsWorkbench.h"
#include "workbench/recipes/families/RecipeSnapshots.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QStackedWidget>
#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QFileInfo>
#include <QLayout>
#include <QPalette>
#include <QSettings>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

struct TabText
{
    const char *title;
    const char *toolTip;
};

// Titles and tooltips by tab index; the indices never change.
const TabText kTabTexts[MainWindow::TabCount] = {
    {QT_TRANSLATE_NOOP("MainWindow", "Ingredient Catalog"),
     QT_TRANSLATE_NOOP("MainWindow", "Browse all ingredients available in QVN.")},
    {QT_TRANSLATE_NOOP("MainWindow", "My Inventory"),
     QT_TRANSLATE_NOOP("MainWindow", "Track the ingredients you currently have in stock, including quantity and cost.")},
    {QT_TRANSLATE_NOOP("MainWindow", "Recipes"),
     QT_TRANSLATE_NOOP("MainWindow", "Create and edit My Recipes or experiment in Recipe Lab.")},
    {QT_TRANSLATE_NOOP("MainWindow", "Insights"),
     QT_TRANSLATE_NOOP("MainWindow", "Look deeper into a recipe: analysis, character, reference profiles and advice.")},
    {QT_TRANSLATE_NOOP("MainWindow", "Compare"),
     QT_TRANSLATE_NOOP("MainWindow",
                       "Compare two recipes or versions side by side. QVN does not declare an overall winner.")},
    {QT_TRANSLATE_NOOP("MainWindow", "Batches"),
     QT_TRANSLATE_NOOP("MainWindow", "Prepare, scale and review batches before they are recorded as production.")},
    {QT_TRANSLATE_NOOP("MainWindow", "Production Log"),
     QT_TRANSLATE_NOOP("MainWindow", "Review committed production history and frozen batch details.")},
    {QT_TRANSLATE_NOOP("MainWindow", "Overview"), nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "Settings"), nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "About"), nullptr},
};

} // namespace

QString MainWindow::tabTitle(int index)
{
    return QCoreApplication::translate("MainWindow", kTabTexts[index].title);
}

QString MainWindow::tabToolTip(int index)
{
    const char *text = kTabTexts[index].toolTip;
    return text ? QCoreApplication::translate("MainWindow", text) : QString();
}

namespace {

/** A tab whose area this build does not have yet: it keeps its place and says so. */
QWidget *makeUnavailablePage(QWidget *parent)
{
    auto *page = new QWidget(parent);
    auto *layout = new QVBoxLayout(page);
    auto *empty = new UiEmptyStateWidget(page);
    UiEmptyStateContent content;
    content.title = QCoreApplication::translate("MainWindow", "Not available yet");
    content.description =
        QCoreApplication::translate("MainWindow", "This part of Quorvane is not included in this version.");
    empty->setContent(content);
    // Wide enough that the sentence stays on one line in the middle of the page.
    empty->setMinimumWidth(480);
    layout->addWidget(empty, 0, Qt::AlignCenter);
    return page;
}

} // namespace

namespace {

/** Pages the first window does not show: built when first shown, so start-up does not pay for them. */
bool builtOnFirstShow(int index)
{
    switch (index) {
    case MainWindow::CatalogTab:
    case MainWindow::InventoryTab:
    case MainWindow::InsightsTab:
    case MainWindow::CompareTab:
    case MainWindow::BatchesTab:
    case MainWindow::ProductionLogTab:
    case MainWindow::OverviewTab:
    case MainWindow::SettingsTabIndex:
    case MainWindow::AboutTab:
        return true;
    default:
        return false;
    }
}

/** Pages may shrink with the window; each scrolls or wraps its own content. */
void makeShrinkable(QWidget *page)
{
    page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    if (page->minimumWidth() > 0 || page->minimumHeight() > 0)
        page->setMinimumSize(0, 0);
}

} // namespace

void MainWindow::buildTabs()
{
    // Pages are born inside the tab widget's page stack: adding a finished page from
    // elsewhere re-applies the style sheet to every widget in it, a seventh of start-up.
    QWidget *pageParent = m_tabs->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly);
    if (!pageParent)
        pageParent = this;
    // The batch commit and deletion work on it whether or not the batches page was built.
    m_batchInventory = std::make_unique<SessionBatchInventory>(*m_session);
    // Made now, the batches' and the log's workbenches prepare what the history and the log first
    // show once the stores are read.
    batchesWorkbench();
    productionWorkbench();
    // The restore is the session's ledger and lot file, whether or not the inventory page is built.
    recordPendingInventoryRestore();
    for (int index = 0; index < TabCount; ++index) {
        QWidget *page = nullptr;
        if (builtOnFirstShow(index)) {
            page = new QWidget(pageParent);
            m_pendingPages[index] = page;
        } else {
            page = createPage(index, pageParent);
        }
        m_tabs->addTab(page, tabTitle(index));
        m_tabs->setTabToolTip(index, tabToolTip(index));
        makeShrinkable(page);
    }
    // First, so that every other handler of the switch already sees the real page.
    connect(m_tabs, &QTabWidget::currentChanged, this, &MainWindow::openPage);
    connectCatalogTab();
    connectRecipesRequests();
}

QWidget *MainWindow::createPage(int index, QWidget *pageParent)
{
    switch (index) {
    case SettingsTabIndex:
        m_settingsTab = new SettingsTab(&m_settingsWorkbench, pageParent);
        connectSettingsTab();
        return m_settingsTab;
    case RecipesTab:
        return createRecipesTab(pageParent);
    case AboutTab:
        m_aboutTab = new ::AboutTab(pageParent);
        m_aboutTab->setObjectName(QStringLiteral("aboutTab"));
        m_aboutTab->updateChecker()->setDiagnosticLog(m_diagnosticLog);
        // The verified installer has started: close as the user would, saving first.
        connect(m_aboutTab, &::AboutTab::quitForUpdateInstallRequested, this, &QWidget::close);
        // The settings keep the newest manifest's issue date: one issued before it is a replay.
        m_aboutTab->updateChecker()->setNewestIssuedAt(readManifestTime(
            QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN")).value(kNewestManifestIssuedAtSetting).toString()));
        connect(m_aboutTab->updateChecker(), &UpdateChecker::newestIssuedAtChanged, this, [this](const QDateTime &at) {
            m_session->writePlatformSettings({{QLatin1String(kNewestManifestIssuedAtSetting), at.toString(Qt::ISODate)}});
        });
        return m_aboutTab;
    case InventoryTab:
        return createInventoryTab(pageParent);
    case BatchesTab:
        return createBatchesTab(pageParent);
    case ProductionLogTab:
        return createProductionLogTab(pageParent);
    case OverviewTab:
        return createOverviewTab(pageParent);
    case CompareTab:
        return createCompareTab(pageParent);
    case InsightsTab:
        return createInsightsTab(pageParent);
    case CatalogTab:
        return createCatalogTab(pageParent);
    default:
        return makeUnavailablePage(pageParent);
    }
}

namespace {

/** Named by its tab: a stall the audit's watchdog sees while a page is built says which page. */
QString pageBuildPhase(int index)
{
    return QStringLiteral("MainWindow::ensurePage tab %1").arg(index);
}

} // namespace

void MainWindow::ensurePage(int index)
{
    if (index < 0 || index >= TabCount || !m_pendingPages[index])
        return;
    const GuiFreezeAuditScope audit(pageBuildPhase(index));
    while (m_pendingPages[index])
        advancePageBuild(index);
}

void MainWindow::openPage(int index)
{
    // A switch while another page is built across turns: that page goes in place first, and
    // the picture held over the stack with it.
    if (m_slicedPageBuild >= 0 && m_slicedPageBuild != index)
        ensurePage(m_slicedPageBuild);
    if (index < 0 || index >= TabCount || !m_pendingPages[index] || m_slicedPageBuild == index)
        return;
    // Pages whose build (their history's table, its columns fitted to the rows, the plan; the
    // insight cards and their refresh; the comparison and its lists of every family) runs longer
    // than a turn should: the window would not answer a key or paint for all of it.
    const bool longBuild =
        index == BatchesTab || index == ProductionLogTab || index == InsightsTab || index == CompareTab;
    QWidget *stack = m_pendingPages[index]->parentWidget();
    // The stack has switched but nothing is repainted yet: it still shows the page left.
    const QImage left = longBuild && isVisible() ? pictureAsShown(stack) : QImage();
    if (left.isNull()) {
        ensurePage(index);
        return;
    }
    m_pageBuildCurtain = new HeldPicture(left, stack);
    m_slicedPageBuild = index;
    if (index == InsightsTab)
        readInsightsKnowledgeAhead();
    {
        const GuiFreezeAuditScope audit(pageBuildPhase(index));
        advancePageBuild(index);
    }
    scheduleSlicedPageBuild();
}

void MainWindow::scheduleSlicedPageBuild()
{
    if (!m_pageBuildTimer) {
        // A timer, not a queued call: queued calls run one after the other before the loop looks
        // at its timers, a paint or a key, so the steps would hold the window as one.
        m_pageBuildTimer = new QTimer(this);
        m_pageBuildTimer->setSingleShot(true);
        m_pageBuildTimer->setInterval(0);
        connect(m_pageBuildTimer, &QTimer::timeout, this, [this] {
            const int building = m_slicedPageBuild;
            if (building < 0 || !m_pendingPages[building])
                return;
            // The refresh waits for the knowledge read on the pool; its end schedules this step again.
            if (building == InsightsTab && m_pageBuildSteps[building] == PageBuildStep::Filled && m_knowledgeRead &&
                !m_knowledgeRead->isFinished())
                return;
            {
                const GuiFreezeAuditScope audit(pageBuildPhase(building));
                advancePageBuild(building);
            }
            if (m_pendingPages[building])
                scheduleSlicedPageBuild();
        });
    }
    m_pageBuildTimer->start();
}

void MainWindow::readInsightsKnowledgeAhead()
{
    if (m_knowledgeRead)
        return;
    m_knowledgeRead = new QFutureWatcher<void>(this);
    connect(m_knowledgeRead, &QFutureWatcherBase::finished, this, [this] {
        if (m_slicedPageBuild == InsightsTab)
            scheduleSlicedPageBuild();
    });
    // The stores serialise their first load: a refresh that comes first waits for this one.
    m_knowledgeRead->setFuture(
        QtConcurrent::run(QThreadPool::globalInstance(), [] { (void)IngredientFunctionalKnowledge::instance().isAvailable(); }));
}

void MainWindow::advancePageBuild(int index)
{
    QWidget *standIn = m_pendingPages[index];
    switch (m_pageBuildSteps[index]) {
    case PageBuildStep::NotBegun: {
        QWidget *page = createPage(index, standIn->parentWidget());
        m_pagesInBuild[index] = page;
        makeShrinkable(page);
        // A new page has Qt's default size until the page stack places it, after it has shown:
        // its first layout pass, at the show, measured every text at a tenth of its width.
        page->setGeometry(standIn->parentWidget()->contentsRect());
        m_pageBuildSteps[index] = PageBuildStep::Made;
        return;
    }
    case PageBuildStep::Made: {
        // The insights page gets its recipes before it shows: it fills while hidden and is laid
        // out once, filled, instead of empty first and then again with its texts. The compare
        // page got them as it was made, to open on the recipe last worked on: a second push
        // here made every version's snapshot again.
        const bool pushed = !startupHydrationInProgress() && m_downstreamPushCount > 0;
        m_pageBuildSteps[index] = PageBuildStep::Filled;
        if (index == InsightsTab && pushed) {
            pushRecipesToInsights();
            if (std::exchange(m_insightsOpenOnWorkedRecipe, false))
                openInsightsOnWorkedRecipe();
            return;
        }
        if (index == BatchesTab && pushed && m_recipesTab) {
            // The batches page too plans the pushed recipe while hidden, and is laid out once, filled.
            m_batchesTab->setRecipeNames(recipeSnapshots().batchNames());
            m_batchesTab->presentBeforeFirstShow();
            return;
        }
        if (index == ProductionLogTab) {
            // Measuring the rows in view for every column is the longest part of the log's build.
            m_productionLogTab->fitColumnsToRows();
            return;
        }
        // Nothing to fill: the page is presented, laid out or goes in place in this step.
        [[fallthrough]];
    }
    case PageBuildStep::Filled:
        m_pageBuildSteps[index] = PageBuildStep::Presented;
        // What the show would render, a turn of its own before the show: the insights refresh
        // (the cards' texts, the hook-bait section) and the comparison. Only for the page about
        // to show; a page completed for a caller while another tab is in front waits for its show.
        if (m_slicedPageBuild == index && m_tabs->currentIndex() == index) {
            if (index == InsightsTab) {
                m_insightsTab->presentBeforeFirstShow();
                return;
            }
            if (index == CompareTab) {
                m_compareTab->presentBeforeFirstShow();
                return;
            }
        }
        [[fallthrough]];
    case PageBuildStep::Presented:
        m_pageBuildSteps[index] = PageBuildStep::LaidOut;
        // The insights cards' polish and layout pass, a turn of their own while the page is still
        // hidden at the stack's size: the show then finds every widget polished and placed. Not for
        // the other pages built across turns: their show lays the comparison's documents, the plan
        // and the tables out again whatever was laid out before, so a pass here only added to it.
        if (m_slicedPageBuild == index && m_tabs->currentIndex() == index && index == InsightsTab) {
            QWidget *building = m_pagesInBuild[index];
            building->ensurePolished();
            if (QLayout *layout = building->layout())
                layout->activate();
            return;
        }
        [[fallthrough]];
    case PageBuildStep::LaidOut:
        break;
    }
    QWidget *page = std::exchange(m_pagesInBuild[index], nullptr);
    m_pendingPages[index] = nullptr;
    {
        // The swap is not a switch: nobody outside hears of it.
        const QSignalBlocker blocker(m_tabs);
        const int current = m_tabs->currentIndex();
        // The page goes in before the stand-in leaves, and is current first if the stand-in was:
        // a current stand-in removed first handed the stack to its neighbour, which was shown,
        // laid out at the passing size of a bar one tab short, and hidden again.
        m_tabs->insertTab(index, page, tabTitle(index));
        m_tabs->setTabToolTip(index, tabToolTip(index));
        if (current == index)
            m_tabs->setCurrentIndex(index);
        m_tabs->removeTab(index + 1);
        m_tabs->setCurrentIndex(current);
    }
    // Still inside the stand-in's own switch signal: it goes once that has returned.
    standIn->deleteLater();
    // The build's temporaries (layout passes, style polish, the first refresh, the fade's
    // pictures) go back in the first pause after it, with whatever else the work freed.
    m_idleHeapRelease->noteWork();

    const QColor iconColour = themeIconColor(QApplication::palette());
    switch (index) {
    case SettingsTabIndex:
        applyUiScaleToLayouts(m_settingsTab);
        m_settingsTab->updateIconColors(iconColour);
        break;
    case CatalogTab:
        m_catalogTab->updateIconColors(iconColour);
        break;
    case InventoryTab:
        m_inventoryTab->updateIconColors(iconColour);
        break;
    case BatchesTab:
        m_batchesTab->updateIconColors(iconColour);
        break;
    case OverviewTab:
        m_overviewTab->updateIconColors(iconColour);
        break;
    case CompareTab:
        retintCompareTab(iconColour);
        break;
    default:
        break;
    }
    if (index == InsightsTab)
        m_insightsOpenOnWorkedRecipe = false;
    // A view presented for a show that did not come (another tab was chosen while the page was
    // built) is hidden again, as a hide would: its workbench then refreshes for the next show.
    if (!page->isVisible()) {
        if (index == InsightsTab && m_insightsWorkbench)
            m_insightsWorkbench->setViewVisible(false);
        if (index == CompareTab && m_compareWorkbench)
            m_compareWorkbench->setViewVisible(false);
    }
    // A page shown here has its layout requests queued behind the paint its show asked for: a
    // scroll area learns that its content needs the bar only after the page was painted without
    // it, a button that got its icon just now is wider, and the whole page is laid out and painted
    // again. Settled now, the first paint is the page as it stays. A pass can ask for another:
    // the insights card texts take their heights at the widths it gave them, and the new height
    // may need the bar.
    if (page->isVisible()) {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    if (m_slicedPageBuild == index) {
        m_slicedPageBuild = -1;
        // Gone as the page shows: the next paint is the page, filled and laid out, under the fade.
        delete m_pageBuildCurtain;
        emit pagePlacedAfterSwitch(page);
    }
}


::CatalogTab *MainWindow::catalogTab()
{
    ensurePage(CatalogTab);
    return m_catalogTab;
}

::InventoryTab *MainWindow::inventoryTab()
{
    ensurePage(InventoryTab);
    return m_inventoryTab;
}

::PriceIntelligenceDashboardTab *MainWindow::priceDashboard()
{
    ensurePriceDashboard();
    return m_priceDashboard;
}

::SettingsTab *MainWindow::settingsTab()
{
    ensurePage(SettingsTabIndex);
    return m_settingsTab;
}

::AboutTab *MainWindow::aboutTab()
{
    ensurePage(AboutTab);
    return m_aboutTab;
}

::BatchesTab *MainWindow::batchesTab()
{
    ensurePage(BatchesTab);
    return m_batchesTab;
}

::ProductionLogTab *MainWindow::productionLogTab()
{
    ensurePage(ProductionLogTab);
    return m_productionLogTab;
}

::OverviewTab *MainWindow::overviewTab()
{
    ensurePage(OverviewTab);
    return m_overviewTab;
}

::InsightsTab *MainWindow::insightsTab()
{
    ensurePage(InsightsTab);
    return m_insightsTab;
}
