#include "MainWindow.h"

#include "app/FirstShowStallProbe.h"
#include "app/ui/MainWindowPrompts.h"
#include "platform/AppDataPaths.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "platform/ManagedFileService.h"
#include "session/AppSession.h"
#include "storage/PersistenceManager.h"
#include "storage/WindowStateFile.h"
#include "ui/UiLog.h"
#include "ui/recipes/RecipesTab.h"
#include "ui/support/AboutTab.h"
#include "workbench/batches/BatchesWorkbench.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/settings/SettingsWorkbench.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>

// The state file refuses a range past its last one; the list's own last one is that.
static_assert(kLastBatchHistoryRange == int(BatchHistoryView::Range::Last30Days));

namespace {

constexpr int kManagedFolderNoticeVersion = 1;
// Long enough for a window manager to have put its frame around a mapped window.
constexpr int kFrameSettleMs = 250;
// After the window's first layout and paint (up to 100 ms on a loaded machine). Over a big
// folder the production stores' read and the lot usages' read make hundreds of megabytes of
// records on other threads; run beside the first paint they held it up for 65-76 ms at ×4
// (the allocator's locks and the memory bus), against 17-28 ms when they start after it.
constexpr int kStoresReadAfterShowMs = 300;
// A pause in typing: long enough that a filter typed at a person's pace is written once.
constexpr int kViewStateSaveDelayMs = 400;

} // namespace

// ---------------------------------------------------------------------------
// First show and window state

void MainWindow::finalShow()
{
    GuiFreezeAuditScope scope(QStringLiteral("MainWindow::finalShow"));
    const bool maximized = applyOpeningState();
    // Selecting the page that was already in front announces nothing: a page
    // built on first show would stay a blank stand-in.
    ensurePage(m_tabs->currentIndex());
    if (maximized) {
        showMaximized();
    } else {
        show();
        // The window manager frames the window after it is mapped: a window filling a small
        // screen then had its title bar above the screen's top, out of reach.
        QTimer::singleShot(kFrameSettleMs, this, [this] {
            if (isMaximized() || isFullScreen() || !screen())
                return;
            const QRect fitted =
                clientGeometryFittingFrame(geometry(), frameGeometry(), screen()->availableGeometry());
            if (fitted != geometry())
                setGeometry(fitted);
        });
    }
    raise();
    activateWindow();
    FirstShowStallProbe::startAfterShow(this);
    // The first window shows neither the batches nor the production log: they are read once it
    // is painted, off this thread.
    QTimer::singleShot(kStoresReadAfterShowMs, m_session,
                       [session = m_session] { session->loadProductionStoresInBackground(); });
    // The quiet price check of all linked ingredients, once, after the window is up.
    QTimer::singleShot(0, this, &MainWindow::startStartupPriceRefresh);
    // A first start goes online only once the folder notice, which names the check and its
    // switch, is answered; the notice runs the event loop, and with it a timer armed now.
    if (!managedFolderNoticePending())
        scheduleStartupUpdateCheck();
    else if (m_session->settings().automaticallyCheckForUpdates)
        // The page that will run the check is made now all the same, in the turn of the show, as
        // on every later start: made once the notice was answered, it went in among the tabs under
        // the welcome, and the whole window behind the welcome was painted again for it.
        QTimer::singleShot(0, this, [this] { aboutTab(); });

    QTimer::singleShot(0, this, [this] {
        GuiFreezeAuditScope post(QStringLiteral("MainWindow::postFinalShow"));
        GuiFreezeAudit::phase(QStringLiteral("postFinalShow callback"), QStringLiteral("begin"));
        if (!m_recipesTab || startupHydrationInProgress()) {
            GuiFreezeAudit::phase(QStringLiteral("postFinalShow callback"), QStringLiteral("end"),
                                  {{QStringLiteral("aborted"), true}});
            return;
        }
        // The recipes page showed the loaded session by itself at the last start-up step.
        {
            GuiFreezeAuditScope push(QStringLiteral("call updateBatchesRecipes"));
            updateBatchesRecipes();
        }
        GuiFreezeAudit::phase(QStringLiteral("postFinalShow callback"), QStringLiteral("end"),
                              {{QStringLiteral("aborted"), false}});
    });
    // One box at a time: the folder notice first, then the welcome.
    QTimer::singleShot(800, this, [this] {
        showManagedFolderNoticeIfNeeded();
        scheduleStartupUpdateCheck();
        maybeShowWelcomeDialog();
    });
}

void MainWindow::scheduleStartupUpdateCheck()
{
    if (m_startupUpdateCheckScheduled || !m_session->settings().automaticallyCheckForUpdates)
        return;
    m_startupUpdateCheckScheduled = true;
    // The About page runs the quiet check; it is built once the window is up.
    QTimer::singleShot(0, this, [this] {
        if (::AboutTab *about = aboutTab())
            about->scheduleStartupUpdateCheck();
    });
}

bool MainWindow::managedFolderNoticePending()
{
    const QSettings store(QStringLiteral("Quorvane"), QStringLiteral("QVN"));
    return store.value(QStringLiteral("ManagedFolder/NoticeVersion"), 0).toInt() < kManagedFolderNoticeVersion;
}

void MainWindow::prepareFirstShow()
{
    if (m_firstShowPrepared || !m_recipesTab || startupHydrationInProgress())
        return;
    m_firstShowPrepared = true;
    GuiFreezeAuditScope scope(QStringLiteral("MainWindow::prepareFirstShow"));
    // The recipes page drew its first display when the last start-up step ended.
    // A maximized window gets its size from the window manager only when it is mapped.
    if (applyOpeningState())
        return;
    ensurePage(m_tabs->currentIndex());
    layOutOffScreen();
}

bool MainWindow::applyOpeningState()
{
    if (m_openingStateApplied)
        return m_opensMaximized;
    m_openingStateApplied = true;
    if (QFileInfo::exists(dataFilePath(QStringLiteral("ui_state.bin"))))
        m_opensMaximized = restoreUiState();
    else
        m_opensMaximized = applyFirstStartGeometry();
    return m_opensMaximized;
}

bool MainWindow::applyFirstStartGeometry()
{
    QScreen *screen = this->screen();
    if (!screen)
        return false;
    // The normal geometry first: it is what un-maximizing gives, and what a screen without a
    // window manager keeps showing.
    const QRect available = screen->availableGeometry();
    setGeometry(firstStartWindowGeometry(available));
    return firstStartOpensMaximized(available);
}

void MainWindow::layOutOffScreen()
{
    // Polish, layout at this size and the pages' show-time work happen now, off screen;
    // the show after the splash then maps a window whose tree is already laid out.
    setAttribute(Qt::WA_DontShowOnScreen);
    show();
    // Word-wrapped labels settle in a second layout pass, which a hidden window would
    // keep waiting until it is shown. The cards measure their wrapped labels in a call
    // queued for after that pass; run here too, their new heights are laid out now as
    // well. Left for the show, each part resized then laid its parents out again, one
    // level an event-loop turn, each turn after a paint of the whole window. A card
    // laid out anew measures its labels again; three rounds settle every page we have.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    hide();
    setAttribute(Qt::WA_DontShowOnScreen, false);
}

bool MainWindow::restoreUiState()
{
    SavedWindowState saved;
    if (const OperationStatus read = readWindowStateFile(dataFilePath(QStringLiteral("ui_state.bin")), saved); !read) {
        qCWarning(lcUi).noquote() << "[UI_STATE] event=restore_failed code=" + read.code << "reason=" + read.message;
        // Reset: the window opens as on a first start, and its close writes a sound file.
        return applyFirstStartGeometry();
    }
    restoreGeometry(saved.geometry);
    restoreState(saved.state, 0);
    if (!saved.maximized) {
        QScreen *screen = QGuiApplication::screenAt(frameGeometry().center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (screen) {
            const QRect clamped = clampWindowGeometry(geometry(), screen->availableGeometry());
            if (clamped != geometry())
                setGeometry(clamped);
        }
    }
    // Before the tab switch below, which may build the batches page.
    batchesWorkbench()->setPlannedRecipe(saved.batchRecipeName, saved.batchVersionNumber);
    batchesWorkbench()->setHistoryFilter(saved.batchHistoryFilterText,
                                         BatchHistoryView::Range(saved.batchHistoryRange));
    // Compare is built on its first show and opens on this pair when there is one.
    m_compareLeftName = saved.compareLeftName;
    m_compareLeftVersion = saved.compareLeftVersion;
    m_compareRightName = saved.compareRightName;
    m_compareRightVersion = saved.compareRightVersion;
    // Before the compare page is built too: it opens on the recipe the Recipes tab shows.
    if (m_recipesTab)
        m_recipesTab->openRecipe(saved.recipeName, saved.recipeVersionNumber);
    if (saved.currentTab >= 0 && saved.currentTab < m_tabs->count())
        m_tabs->setCurrentIndex(saved.currentTab);
    return saved.maximized;
}

void MainWindow::saveUiState()
{
    SavedWindowState state;
    state.geometry = saveGeometry();
    state.state = saveState(0);
    state.currentTab = m_tabs ? m_tabs->currentIndex() : 0;
    state.maximized = isMaximized();
    state.batchRecipeName = batchesWorkbench()->plannedRecipeName();
    state.batchVersionNumber = batchesWorkbench()->plannedVersionNumber();
    state.batchHistoryFilterText = batchesWorkbench()->historyFilterText();
    state.batchHistoryRange = qint32(batchesWorkbench()->historyRange());
    state.compareLeftName = m_compareLeftName;
    state.compareLeftVersion = m_compareLeftVersion;
    state.compareRightName = m_compareRightName;
    state.compareRightVersion = m_compareRightVersion;
    if (m_recipeWorkbench) {
        const RecipeWorkspaceSelection &selection = m_recipeWorkbench->selection();
        state.recipeName = selection.pickedFamilyNameIn(RecipeWorkspace::MyRecipes);
        state.recipeVersionNumber = selection.pickedVersionNumberIn(RecipeWorkspace::MyRecipes);
    }
    m_session->submitWindowState(state);
}

void MainWindow::scheduleViewStateSave()
{
    // The view a start reads back is not changed by reading it back.
    if (!m_openingStateApplied || m_closing || dataSealed())
        return;
    if (!m_viewStateSave) {
        m_viewStateSave = new QTimer(this);
        m_viewStateSave->setObjectName(QStringLiteral("viewStateSave"));
        m_viewStateSave->setSingleShot(true);
        // Typing a filter changes it at every key: one write when the typing pauses.
        m_viewStateSave->setInterval(kViewStateSaveDelayMs);
        connect(m_viewStateSave, &QTimer::timeout, this, [this] {
            if (!m_closing && !dataSealed())
                saveUiState();
        });
    }
    m_viewStateSave->start();
}

void MainWindow::showManagedFolderNoticeIfNeeded()
{
    if (!managedFolderNoticePending())
        return;
    const OperationStatus tree = AppDataPaths::ensureManagedFolderTree();
    if (!tree.ok) {
        // Tried again at the next start: the notice only counts once the folder exists.
        qCWarning(lcUi) << "[MANAGED_FOLDER] tree create failed:" << tree.message;
        return;
    }
    const QString root = AppDataPaths::managedRoot();
    const bool checkingNow = m_session->settings().automaticallyCheckForUpdates;
    bool checkForUpdates = checkingNow;
    const bool openFolder = m_prompts->managedFolderNotice(this, root, &checkForUpdates);
    if (checkForUpdates != checkingNow) {
        const OperationStatus switched =
            SettingsWorkbench(m_session).setSetting(SettingKey::AutomaticallyCheckForUpdates, checkForUpdates);
        if (!switched.ok)
            qCWarning(lcUi).noquote() << "[MANAGED_FOLDER] update switch not saved:" << switched.message;
    }
    if (openFolder) {
        const OperationStatus opened = ManagedFileService::openFolder(root);
        if (!opened.ok) {
            m_prompts->warning(this, tr("Open Folder"),
                               tr("The folder could not be opened automatically.\n\nPath:\n%1\n\n%2")
                                   .arg(root, opened.message));
        }
    }
    PersistenceManager *persistence = m_session->persistenceManager();
    persistence->writePlatformSettings({{QStringLiteral("ManagedFolder/NoticeVersion"), kManagedFolderNoticeVersion}});
    // Once a start: the mark must be in the store before anything asks again.
    persistence->waitForPendingWrites();
}
