#include "Startup.h"

#include "app/AppLog.h"
#include "app/StartupProbe.h"
#include "platform/InterfaceLanguage.h"
#include "app/ui/SplashScreen.h"
#include "platform/Clock.h"
#include "platform/DiagnosticLog.h"
#include "platform/DiagnosticSwitches.h"
#include "platform/GuiFreezeAuditScope.h"
#include "platform/GuiFreezeWatchdog.h"
#include "platform/HeapRelease.h"
#include "app/ui/AppRelaunch.h"
#include "app/ui/MainWindow.h"
#include "app/ui/SessionLoader.h"
#include "app/ui/UiTranslator.h"
#include "ui/common/LongTextBoxGuard.h"
#include "advisor/ImprovementAdviceStage.h"
#include "analysis/functional/IngredientFunctionalKnowledge.h"
#include "session/AppSession.h"
#include "support/LocalDataSafetyServices.h"
#include "ui/common/keyboard/UnfocusedWheelGuard.h"
#include "platform/AppDataPaths.h"
#include "app/DataFolderLock.h"
#include "storage/DataFileTable.h"
#include "storage/PersistenceManager.h"
#include "platform/ManagedFileService.h"
#include "platform/LogEscaping.h"
#include "QvnVersion.h"
#include "ui/PlainMessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QEvent>
#include <QFontDatabase>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QSysInfo>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace {

/**
 * Fills the font database (fontconfig reads its configuration and caches) on a pool
 * thread while the GUI thread sets up and builds the splash, whose first layout would
 * otherwise wait for it. The database locks itself; a font asked for sooner waits.
 */
void fillFontDatabaseAhead()
{
    QThreadPool::globalInstance()->start([] { (void)QFontDatabase::families(); });
}

// Long enough for the window's first paint and the work queued behind its show.
constexpr int kKnowledgeReadDelayMs = 500;

/**
 * The built-in ingredient knowledge is read-only and nothing in the first window needs it
 * (the recipe editor reads it when a line is selected): a pool thread reads it once the
 * window is up, so a first selection finds it ready.
 */
void readKnowledgeAfterFirstShow(SplashScreen *splash, QObject *context)
{
    QObject::connect(splash, &SplashScreen::fadedOut, context, [context] {
        QTimer::singleShot(kKnowledgeReadDelayMs, context, [] {
            QThreadPool::globalInstance()->start([] {
                (void)IngredientFunctionalKnowledge::instance().isAvailable();
                // The knowledge's parse in a pool thread's arena.
                HeapRelease::releaseFreedPages();
            });
        });
    });
}

} // namespace

StartupSequence::StartupSequence(SplashProgressSink *splash)
    : m_splash(splash)
{
}

void StartupSequence::markSplashShown()
{
    m_shownAtMs = Clock::instance().monotonicMs();
}

int StartupSequence::finalize()
{
    m_splash->setStatusText(tr("Finalizing…"));
    m_splash->setProgress(100);
    return splashFadeDelayMs(Clock::instance().monotonicMs() - m_shownAtMs);
}

namespace {

struct StartupText
{
    Q_DECLARE_TR_FUNCTIONS(Startup)
};

/**
 * Says that another running program holds the data folder, after asking it to
 * show its window. This program then ends without having written anything.
 */
void tellFolderInUse(const DataFolderLock &lock)
{
    const bool shown = lock.askHolderToShow();
    const QString title = StartupText::tr("Quorvane is already running");
    QString text = StartupText::tr("Quorvane is already open with the data folder\n%1\n\nTwo windows on one folder "
                                   "would overwrite each other's saves, so this one does not open.")
                       .arg(QDir::toNativeSeparators(QFileInfo(lock.lockPath()).absolutePath()));
    text += QStringLiteral("\n\n")
            + (shown ? StartupText::tr("The open window was brought to the front.")
                     : StartupText::tr("Switch to the open window (process %1) to go on.")
                           .arg(lock.holderProcessId()));
    if (StartupProbe::isActive()) {
        StartupProbe::recordNotice(QStringLiteral("box"), title, text);
        return;
    }
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    usePlainText(box);
    execInFront(box);
}

} // namespace

int runApplication(int argc, char *argv[])
{
    // Before the first log line: names reach the log, and stderr is often a terminal.
    LogEscaping::install();
    HeapRelease::keepLargeBlocksOutOfTheHeap();
    HeapRelease::shareArenasBetweenThreads();
    QApplication app(argc, argv);
    HeapRelease::endIdlePoolThreadsSoon(*QThreadPool::globalInstance());
    // No spin box, combo box or slider anywhere changes under a wheel that scrolls past it.
    UnfocusedWheelGuard::install(app);
    fillFontDatabaseAhead();
    // The QVN_… switches are read once, here, into logging-category rules.
    applyDiagnosticSwitches();
    // The audit's own scopes time the roads they sit on; this sees the GUI thread stand still on any road.
    GuiFreezeWatchdog freezeWatchdog;
    freezeWatchdog.start();
    ManagedFileService::setShellOpener(
        [](const QString &folder) { return QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); });
    // The analysis runs the advisor as its post-score stage without depending on it.
    installAdviceStage(&ImprovementAdviceStage::instance());
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setApplicationVersion(QStringLiteral(QVN_VERSION));
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Every message box, whoever opens it, stays narrower than the screen.
    app.installEventFilter(new LongTextBoxGuard(&app));
    StartupProbe::initFromEnvironment();

    // The splash needs its language before the session has read "settings.json";
    // the platform settings keep a copy of it for this, which the session's writer
    // puts there after each settings save.
    const QString storedLanguage =
        QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN")).value(QStringLiteral("language")).toString();
    const QString language = chooseInterfaceLanguage(storedLanguage.isEmpty() ? QStringLiteral("en") : storedLanguage,
                                                     QLocale::system().name(), interfaceTranslationExists);
    installUiTranslator(language);

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/icons/qvnt_logo.png")));
    QApplication::setQuitOnLastWindowClosed(true);
    qCInfo(lcApp).noquote().nospace() << "[APP_LIFETIME] quitOnLastWindowClosed="
                            << (QApplication::quitOnLastWindowClosed() ? "true" : "false");
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app,
                     [] { qCInfo(lcApp).noquote() << "[APP_ABOUT_TO_QUIT]"; }, Qt::DirectConnection);

    // Before anything reads or writes the data folder: a second program on it
    // would save over the first one's work.
    auto folderLock = std::make_unique<DataFolderLock>(
        DataFileTable::pathIn(AppDataPaths::dataDir(), DataFile::DataFolderLock));
    if (folderLock->state() == DataFolderLock::State::HeldByOther) {
        tellFolderInUse(*folderLock);
        // The font database is still being filled on a pool thread; it must not outlive the application.
        QThreadPool::globalInstance()->waitForDone();
        return 0;
    }

    // What went wrong where nobody was shown it (a quiet update check's refusal): a support
    // package carries it. Outlives the window and the support package's services.
    DiagnosticLog diagnosticLog;
    // Owns the user's data for the whole run; the window only shows it.
    auto session = std::make_unique<AppSession>();
    session->setLanguageBeforeLoad(storedLanguage);
    auto splash = std::make_unique<SplashScreen>(true);
    splash->show();
    StartupSequence sequence(splash.get());
    sequence.markSplashShown();

    SplashScreen *splashPtr = splash.get();
    // Faded out, the splash never shows again: its window, widgets and shadow picture go.
    QObject::connect(
        splashPtr, &SplashScreen::fadedOut, splashPtr, [&splash] { splash.release()->deleteLater(); },
        Qt::SingleShotConnection);
    AppSession *sessionPtr = session.get();
    // Backups and restore work on the session's data folder; outlives the window.
    std::unique_ptr<LocalDataSafetyServices> dataSafety;
    DataFolderLock *lockPtr = folderLock.get();
    QTimer::singleShot(0, splashPtr, [splashPtr, sessionPtr, lockPtr, &sequence, &dataSafety, &diagnosticLog] {
        // Each step's text is on the splash while that step really runs.
        SessionLoader loader(*sessionPtr, splashPtr);
        loader.loadData();
        // The load's file texts and parse trees are freed, in the middle of the heaps where
        // glibc keeps them resident; the window is built on top of what stays.
        HeapRelease::releaseFreedPages();
        // Owned by itself: its close handling saves the user's data and deletes it.
        auto *window = [sessionPtr, splashPtr] {
            GuiFreezeAuditScope audit(QStringLiteral("MainWindow::MainWindow"));
            return new MainWindow(sessionPtr, nullptr, splashPtr);
        }();
        lockPtr->listenForShowRequests([shown = QPointer<MainWindow>(window)] {
            if (!shown)
                return;
            if (shown->isMinimized())
                shown->showNormal();
            shown->raise();
            shown->activateWindow();
        });
        dataSafety = std::make_unique<LocalDataSafetyServices>(
            BackupContext{sessionPtr->dataDirectory(), AppDataPaths::managedBackupsDir(), QStringLiteral(QVN_VERSION),
                          QSysInfo::productType()},
            sessionPtr->persistenceManager());
        dataSafety->setDataHealthInputs(AppSession::locateClassifiedCatalogCsvIn(QCoreApplication::applicationDirPath()),
                                        [sessionPtr] { sessionPtr->flushPending(); });
        dataSafety->setUserFolders(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath());
        dataSafety->setDiagnosticLog(&diagnosticLog);
        window->setDataSafetyServices(dataSafety.get());
        window->setDiagnosticLog(&diagnosticLog);
        window->hide();
        loader.finish();
        if (StartupProbe::isActive()) {
            StartupProbe::logWindowReady();
            // Start-up is complete: close as the user would (saving what is pending) and end.
            const auto closeAndQuit = [window] {
                QTimer::singleShot(0, window, [window] {
                    window->close();
                    QCoreApplication::quit();
                });
            };
            if (sessionPtr->productionStoresLoaded()) {
                closeAndQuit();
                return;
            }
            // What a first show starts: the stores read after the window, whose notices belong to the start too.
            QObject::connect(sessionPtr, &AppSession::productionStoresRead, window, closeAndQuit,
                             Qt::SingleShotConnection);
            sessionPtr->loadProductionStoresInBackground();
            return;
        }
        // The recipe's first display runs while the splash waits out its minimum time, so the
        // window appears at once when the splash has faded.
        window->prepareFirstShow();
        QObject::connect(splashPtr, &SplashScreen::fadedOut, window, &MainWindow::finalShow);
        readKnowledgeAfterFirstShow(splashPtr, window);
        const int delayMs = sequence.finalize();
        QTimer::singleShot(delayMs, splashPtr, [splashPtr] {
            fadeOutAndClose(splashPtr, StartupSequence::kFadeDurationMs);
        });
    });

    qCInfo(lcApp).noquote() << "[APP_LIFETIME] entering app.exec";
    const int exitCode = QApplication::exec();
    qCInfo(lcApp).noquote() << "[APP_LIFETIME] app.exec returned" << exitCode;
    splash.reset();
    dataSafety.reset();
    session.reset();
    // Released before a restart, or the new program would find the folder held.
    folderLock.reset();
    // A restart the user asked for (new language, restored backup) starts only
    // now, after every file of this run has been written.
    AppRelaunch::performIfRequested();
    return exitCode;
}
