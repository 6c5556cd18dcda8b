#include "MainWindow.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "app/StartupProbe.h"
#include "app/ui/SessionLoader.h"
#include "app/ui/SplashScreen.h"
#include "session/AppSession.h"
#include "ui/UiLog.h"
#include "ui/common/ToastWidget.h"
#include "QvnVersion.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStatusBar>
#include <QTabWidget>

namespace {

std::unique_ptr<AppSession> loadedSession(SplashScreen *splash)
{
    auto session = std::make_unique<AppSession>();
    SessionLoader(*session, splash).loadData();
    return session;
}

} // namespace

MainWindow::MainWindow(AppSession *session, QWidget *parent, SplashScreen *splash)
    : QMainWindow(parent)
    , m_session(session)
    , m_splash(splash)
{
    buildWindow();
    m_splash = nullptr;
}

MainWindow::MainWindow(QWidget *parent, SplashScreen *splash)
    : MainWindow(loadedSession(splash), parent, splash)
{
}

MainWindow::MainWindow(std::unique_ptr<AppSession> ownSession, QWidget *parent, SplashScreen *splash)
    : QMainWindow(parent)
    , m_ownSession(std::move(ownSession))
    , m_session(m_ownSession.get())
    , m_splash(splash)
{
    buildWindow();
    SessionLoader(*m_session, splash).finish();
    m_splash = nullptr;
}

MainWindow::~MainWindow()
{
    // Tabs may read the session while they go: they go first.
    delete m_tabs;
    m_tabs = nullptr;
}

void MainWindow::buildWindow()
{
    // Closing the window ends the program; start-up never deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1500, 900);
    retranslateUi();

    m_tabs = new QTabWidget(this);
    setCentralWidget(m_tabs);
    // Feature tabs are created over the session and added here in index order.

    // Cached character profiles keep their key when an ingredient's data changes under the same id,
    // so every change of catalog or inventory rows empties the cache the tabs share.
    m_characterCache = std::make_unique<RecipeCharacterCache>();
    const auto invalidateCharacters = [this] { RecipeCharacter::invalidateCache(*m_characterCache); };
    connect(m_session, &AppSession::catalogChanged, this, invalidateCharacters);
    connect(m_session, &AppSession::inventoryChanged, this, invalidateCharacters);

    connect(m_session, &AppSession::userMetaSaveFailed, this, [this](const QString &diagnostic) {
        showSaveFailureOnce(tr("Could not save ingredient preferences.\n%1").arg(diagnostic));
    });
    connect(m_session, &AppSession::saveFailed, this, [this](const QString &path, const QString &message) {
        showSaveFailureOnce(tr("Could not save %1.\n%2").arg(QFileInfo(path).fileName(), message));
    });
    // Start-up showed its own notices over the splash; later ones open here.
    connect(m_session, &AppSession::noticeRaised, this, [this](const SessionNotice &notice) {
        if (m_session->isLoaded())
            showSessionNotice(notice, messageBoxParent());
    });
}

void MainWindow::loadIngredients()
{
    m_session->loadIngredients();
}

void MainWindow::retranslateUi()
{
    setWindowTitle(tr("Quorvane v%1").arg(QStringLiteral(QVN_VERSION_LABEL)));
    // Only the start-up text is ours to replace; a later message stays as it is.
    if (statusBar()->currentMessage() == m_readyText) {
        m_readyText = tr("Ready");
        statusBar()->showMessage(m_readyText);
    }
}

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

QWidget *MainWindow::messageBoxParent()
{
    if (isVisible())
        return this;
    if (m_splash && m_splash->isVisible())
        return m_splash;
    return nullptr;
}

void MainWindow::showSaveFailureOnce(const QString &message)
{
    // A failing folder fails every save; the user hears of each file and cause once.
    if (m_shownSaveFailures.contains(message))
        return;
    m_shownSaveFailures.insert(message);
    if (StartupProbe::isActive()) {
        StartupProbe::recordNotice(QStringLiteral("toast"), QString(), message);
        return;
    }
    showToast(this, message, ToastWidget::Error);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    qCInfo(lcUi).noquote() << "[APP_CLOSE_EVENT] begin";
    if (m_session)
        m_session->flushPending();
    QMainWindow::closeEvent(event);
    qCInfo(lcUi).noquote() << "[APP_CLOSE_EVENT] accepted";
}

void MainWindow::finalShow()
{
    // Saved window state ("ui_state.bin") is restored here once it is kept.
    showMaximized();
    raise();
    activateWindow();
}

QString MainWindow::locateClassifiedCatalogCsvIn(const QString &applicationDir)
{
    return AppSession::locateClassifiedCatalogCsvIn(applicationDir);
}

QString MainWindow::locateClassifiedCatalogCsv()
{
    return locateClassifiedCatalogCsvIn(QCoreApplication::applicationDirPath());
}
