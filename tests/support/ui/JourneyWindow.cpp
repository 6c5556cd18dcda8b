#include "support/ui/JourneyWindow.h"

#include "support/ui/TableCellTyping.h"

#include "support/FixturePaths.h"

#include "analysis/insights/AdviceStage.h"
#include "core/AppSettings.h"
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowPrompts.h"
#include "ui/recipes/RecipesTab.h"
#include "app/ui/SessionLoader.h"
#include "advisor/ImprovementAdviceStage.h"
#include "platform/AppDataPaths.h"
#include "platform/InstallDataPath.h"
#include "prices/SupplierPriceService.h"
#include "session/AppSession.h"
#include "storage/PersistenceManager.h"
#include "support/LocalDataSafetyServices.h"
#include "support/UpdateChecker.h"
#include "support/WelcomeSettings.h"
#include "ui/support/AboutTab.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/keyboard/UnfocusedWheelGuard.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QApplication>
#include <QProgressDialog>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QDialog>
#include <QTableWidget>
#include <QLineEdit>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSysInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString withoutAccelerator(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

const char *const kDrivenByTest = "qvnJourneyDrivenByTest";

QString boxText(QWidget *box)
{
    QStringList parts{box->windowTitle()};
    if (auto *message = qobject_cast<QMessageBox *>(box))
        parts << message->text() << message->informativeText() << message->detailedText();
    parts.removeAll(QString());
    return parts.join(QLatin1Char('\n'));
}

} // namespace

JourneyWindow::JourneyWindow(FirstStartBoxes boxes)
    : m_oldHome(qgetenv("HOME"))
    , m_oldConfig(qgetenv("XDG_CONFIG_HOME"))
    , m_oldData(qgetenv("XDG_DATA_HOME"))
    , m_boxes(boxes)
{
    // A home of its own: the data folder, the platform settings and the documents
    // folder (exports, backups) all live in it, as on a fresh user account.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".local/share"))));
    // Qt works out the platform settings' folder once a process, at the first QSettings: without
    // this every later window of the run would write into the first window's removed home.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_home.filePath(QStringLiteral(".config")));
    QDir().mkpath(dataPath());
    QDir().mkpath(documentsPath());
    setInstallDataDirOverride(TestPaths::buildDataDir());
    installAdviceStage(&ImprovementAdviceStage::instance());
    // As the application's start-up does.
    UnfocusedWheelGuard::install(*static_cast<QApplication *>(QCoreApplication::instance()));
    QSettings platform(QStringLiteral("Quorvane"), QStringLiteral("QVN"));
    platform.clear();
    if (m_boxes == FirstStartBoxes::Skip) {
        platform.setValue(QStringLiteral("ManagedFolder/NoticeVersion"), 1000);
        platform.setValue(WelcomeSettings::kDoNotShowAgain, true);
    }
    platform.sync();
    m_boxWatch.setInterval(30);
    QObject::connect(&m_boxWatch, &QTimer::timeout, [this] { answerOpenBox(); });
}

JourneyWindow::~JourneyWindow()
{
    quit();
    const QByteArray home = m_oldHome;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       m_oldConfig.isEmpty() ? QFile::decodeName(home) + QStringLiteral("/.config")
                                             : QFile::decodeName(m_oldConfig));
    qputenv("HOME", m_oldHome);
    qputenv("XDG_CONFIG_HOME", m_oldConfig);
    qputenv("XDG_DATA_HOME", m_oldData);
}

bool JourneyWindow::isValid() const
{
    return m_home.isValid();
}

QString JourneyWindow::dataPath() const
{
    return m_home.filePath(QStringLiteral(".local/share/Quorvane"));
}

QString JourneyWindow::dataFile(const QString &name) const
{
    return dataPath() + QLatin1Char('/') + name;
}

QString JourneyWindow::documentsPath() const
{
    return m_home.filePath(QStringLiteral("Documents"));
}

void JourneyWindow::usePrompts(std::function<std::unique_ptr<MainWindowPrompts>()> factory)
{
    m_prompts = std::move(factory);
}

void JourneyWindow::usePriceServer(quint16 port, const QStringList &hosts, int budgetMs)
{
    m_pricePort = port;
    m_priceHosts = hosts;
    m_priceBudgetMs = budgetMs;
}

void JourneyWindow::useFolderWriteProbe(FolderWriteProbe probe)
{
    m_folderWriteProbe = std::move(probe);
}

MainWindow *JourneyWindow::start(int width, int height)
{
    quit();
    m_boxWatch.start();
    m_session = std::make_unique<AppSession>();
    m_session->setDataDirectory(dataPath());
    m_session->setFolderWriteProbe(m_folderWriteProbe);
    SessionLoader loader(*m_session, nullptr);
    loader.loadData();
    // A test never reaches the network: the quiet update check after the start stays off
    // (price checks go to a loopback server through `usePriceServer`, or fail unresolved).
    if (!m_keepUpdateCheck && m_session->settings().automaticallyCheckForUpdates) {
        AppSettings settings = m_session->settings();
        settings.automaticallyCheckForUpdates = false;
        m_session->setSettings(settings);
    }
    m_window = new MainWindow(m_session.get(), nullptr, nullptr);
    if (m_prompts)
        m_window->setPrompts(m_prompts());
    {
        // Always a resolver of our own: a host not handed to usePriceServer does not resolve.
        SupplierPriceServiceTestHooks hooks;
        if (m_pricePort != 0) {
            hooks.allowedAddress = QHostAddress(QHostAddress::LocalHost);
            hooks.allowedPort = m_pricePort;
        }
        hooks.resolver = [hosts = m_priceHosts](const QString &host) {
            return hosts.contains(host, Qt::CaseInsensitive) ? QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)}
                                                              : QList<QHostAddress>{};
        };
        hooks.budgetMs = m_priceBudgetMs;
        m_window->setPriceCheckHooks(hooks);
    }
    m_safety = std::make_unique<LocalDataSafetyServices>(
        BackupContext{dataPath(), AppDataPaths::managedBackupsDir(), QString(), QSysInfo::productType()},
        m_session->persistenceManager());
    m_safety->setDataHealthInputs(AppSession::locateClassifiedCatalogCsvIn(TestPaths::buildDataDir()),
                                  [session = m_session.get()] { session->flushPending(); });
    m_safety->setUserFolders(documentsPath(), m_home.path());
    m_window->setDataSafetyServices(m_safety.get());
    loader.finish();
    m_window->prepareFirstShow();
    m_window->finalShow();
    // The first show schedules the quiet update check a few seconds on; a test never
    // goes online, so the check is sent to this machine, where nothing answers.
    if (AboutTab *about = m_window->aboutTab())
        about->updateChecker()->setReleaseHost(QStringLiteral("127.0.0.1"));
    m_window->resize(width, height);
    if (!QTest::qWaitForWindowExposed(m_window.data()))
        qWarning("JourneyWindow: the window was not exposed");
    // The post-show work (the recipe's first analysis, the start-up boxes) runs now.
    QTest::qWait(900);
    return m_window.data();
}

void JourneyWindow::quit()
{
    if (m_window) {
        m_window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete m_window.data();
    }
    if (m_session)
        m_session->flushPending();
    m_safety.reset();
    m_session.reset();
    m_boxWatch.stop();
}

namespace {

/** Copies the files of `from` into `to` (made), subfolders included; `skip` names files left out. */
bool copyTree(const QString &from, const QString &to, const QStringList &skip = {})
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QFileInfo &entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = QDir(to).filePath(entry.fileName());
        if (entry.isDir() ? !copyTree(entry.filePath(), target, skip)
                          : !skip.contains(entry.fileName()) && !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

} // namespace

void JourneyWindow::kill()
{
    if (m_session)
        m_session->persistenceManager()->waitForPendingWrites();
    // The folder as the kill leaves it; the lock names this process, which still runs, and a
    // killed program's lock is taken over at the next start anyway.
    QTemporaryDir left;
    const QString kept = left.filePath(QStringLiteral("data"));
    const bool copied = left.isValid() && copyTree(dataPath(), kept, {QStringLiteral("qvn.lock")});
    quit();
    if (!copied || !QDir(dataPath()).removeRecursively() || !copyTree(kept, dataPath()))
        qWarning("the data folder could not be put back as the kill left it");
}

MainWindow *JourneyWindow::restart(int width, int height)
{
    quit();
    return start(width, height);
}

QWidget *JourneyWindow::openTab(int index)
{
    QTabWidget *tabs = m_window->tabs();
    tabs->setCurrentIndex(index);
    // A page built across turns takes its place a few turns after the click, as the user sees it.
    if (!QTest::qWaitFor([this, index] { return m_window->pageInPlace(index); }))
        qWarning("tab %d: its page never took its place", index);
    QCoreApplication::processEvents();
    return tabs->widget(index);
}

void JourneyWindow::walkTabs(const std::function<void(QWidget *page, const QString &where)> &visit)
{
    QTabWidget *tabs = m_window->tabs();
    for (int tab = 0; tab < MainWindow::TabCount; ++tab) {
        QWidget *page = openTab(tab);
        // The recipes and insights tabs analyse after they are shown; the others only lay out.
        QTest::qWait(tab == MainWindow::RecipesTab || tab == MainWindow::InsightsTab ? 1500 : 300);
        const QString title = tabs->tabText(tab);
        visit(page, title);
        // A page that is itself in pages (My Inventory and its prices) is turned as its inner ones are.
        QList<QTabWidget *> inners = page->findChildren<QTabWidget *>();
        if (auto *pages = qobject_cast<QTabWidget *>(page))
            inners.prepend(pages);
        for (QTabWidget *inner : std::as_const(inners)) {
            if (inner != page && !inner->isVisibleTo(page))
                continue;
            for (int i = 1; i < inner->count(); ++i) {
                inner->setCurrentIndex(i);
                QTest::qWait(300);
                visit(page, title + QStringLiteral(" / ") + inner->tabText(i));
            }
            inner->setCurrentIndex(0);
        }
    }
}

bool JourneyWindow::switchLanguage(const QString &code, int width, int height)
{
    QComboBox *combo = nullptr;
    // The one list that offers the interface languages by their codes.
    for (QComboBox *candidate : openTab(MainWindow::SettingsTabIndex)->findChildren<QComboBox *>()) {
        if (candidate->findData(QStringLiteral("de")) >= 0 && candidate->findData(QStringLiteral("pl")) >= 0)
            combo = candidate;
    }
    if (!combo || combo->findData(code) < 0)
        return false;
    // The box asks in the language the window speaks now.
    answer(QCoreApplication::translate("SettingsTab", "Later"));
    combo->setCurrentIndex(combo->findData(code));
    if (!waitFor([this] { return pendingAnswers() == 0; }))
        return false;
    return restart(width, height) != nullptr;
}

bool JourneyWindow::waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(20);
    }
    return true;
}

QString JourneyWindow::steadyText(const std::function<QString()> &read, int quietMs, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QString last = read();
    QElapsedTimer unchanged;
    unchanged.start();
    while (unchanged.elapsed() < quietMs && !deadline.hasExpired()) {
        QTest::qWait(20);
        const QString now = read();
        if (now != last) {
            last = now;
            unchanged.restart();
        }
    }
    return last;
}

void JourneyWindow::answer(const QString &buttonText)
{
    m_answers << buttonText;
    m_handlers << nullptr;
    if (!m_boxWatch.isActive())
        m_boxWatch.start();
}

void JourneyWindow::handleNextDialog(std::function<void(QWidget *dialog)> handler)
{
    m_answers << QString();
    m_handlers << std::move(handler);
    if (!m_boxWatch.isActive())
        m_boxWatch.start();
}

QAbstractButton *JourneyWindow::button(QWidget *root, const QString &text)
{
    if (!root)
        return nullptr;
    const QList<QAbstractButton *> buttons = root->findChildren<QAbstractButton *>();
    for (QAbstractButton *candidate : buttons) {
        if (candidate->isVisible() && withoutAccelerator(candidate->text()) == text)
            return candidate;
    }
    return nullptr;
}

QAction *JourneyWindow::menuAction(QPushButton *button, const QString &text)
{
    if (!button || !button->menu())
        return nullptr;
    for (QAction *action : button->menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

void JourneyWindow::driveYourself(QWidget *dialog)
{
    if (dialog)
        dialog->setProperty(kDrivenByTest, true);
}

void JourneyWindow::answerOpenBox()
{
    QWidget *box = QApplication::activeModalWidget();
    if (!box || box == m_lastBox || box->property(kDrivenByTest).toBool())
        return;
    // A progress dialog asks nothing: it closes itself when its work is done, and
    // closing it here would cancel that work.
    if (qobject_cast<QProgressDialog *>(box))
        return;
    // A box that has just opened may not have laid out its buttons yet.
    if (!box->isVisible())
        return;
    const QString text = boxText(box);
    if (m_answers.isEmpty()) {
        m_lastBox = box;
        m_unanswered << text;
        // Left open, the box would block the test: closing it is the user's Escape.
        QTimer::singleShot(0, box, [box] { box->close(); });
        return;
    }
    if (const std::function<void(QWidget *)> handler = m_handlers.first()) {
        m_answers.removeFirst();
        m_handlers.removeFirst();
        m_boxTexts << text;
        m_lastBox = box;
        QTimer::singleShot(0, box, [handler, box] { handler(box); });
        return;
    }
    QAbstractButton *target = button(box, m_answers.first());
    if (!target) {
        m_lastBox = box;
        m_unanswered << text + QStringLiteral("\n(no button \"%1\")").arg(m_answers.first());
        QTimer::singleShot(0, box, [box] { box->close(); });
        return;
    }
    m_answers.removeFirst();
    m_handlers.removeFirst();
    m_boxTexts << text;
    m_lastBox = box;
    QTimer::singleShot(0, target, [target] { target->click(); });
}

int JourneyWindow::addPickerLines(QTableWidget *picker, QTableView *recipeTable, int lines)
{
    for (int row = 0; row < picker->rowCount() && recipeTable->model()->rowCount() < lines; ++row) {
        QTableWidgetItem *item = picker->item(row, 0);
        if (!item)
            continue;
        const int before = recipeTable->model()->rowCount();
        picker->scrollToItem(item);
        // A double click follows a first press on the same row, as with a real mouse.
        const QPoint centre = picker->visualItemRect(item).center();
        QTest::mouseClick(picker->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(picker->viewport(), Qt::LeftButton, {}, centre);
        waitFor([&] { return recipeTable->model()->rowCount() > before; }, 1000);
    }
    return recipeTable->model()->rowCount();
}

bool JourneyWindow::typeIntoCell(QTableView *table, int row, int column, const QString &text)
{
    return TableCellTyping::typeIntoCell(table, row, column, text);
}

QStringList JourneyWindow::toastTexts()
{
    QStringList texts;
    for (ToastWidget *toast : ToastWidget::openToasts()) {
        for (QLabel *label : toast->findChildren<QLabel *>())
            texts << label->text();
    }
    return texts;
}

JourneyWindow::RecipesParts JourneyWindow::openRecipesTab()
{
    RecipesParts parts;
    if (!m_window)
        return parts;
    openTab(MainWindow::RecipesTab);
    parts.tab = m_window->recipesTab();
    if (!parts.tab)
        return parts;
    parts.recipeTable = parts.tab->findChild<QTableView *>(QStringLiteral("recipeTable"));
    parts.picker = parts.tab->findChild<QTableWidget *>(QStringLiteral("recipePickerTable"));
    parts.versions = parts.tab->findChild<QComboBox *>(QStringLiteral("versionCombo"));
    return parts;
}
