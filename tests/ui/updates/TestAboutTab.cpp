/*
 * Drives an AboutTab without showing a window or a box and checks what the user would be told
 * about an update. tab() builds a tab whose prompts write into m_log and whose checker accepts the
 * loopback host and the key from releaseKey(). The tests click the button or schedule the quiet
 * check, mostly emit the checker's signals by hand, and compare m_log and the button with what
 * they expect. offered() supplies a release signed with the same key, so an accepted offer gets as
 * far as a real download, which then fails by itself.
 */
#include "platform/DiagnosticLog.h"
#include "platform/ProductLinks.h"
#include "support/ReleaseNotes.h"
#include "support/TestReleaseKey.h"
#include "support/UpdateChecker.h"
#include "ui/support/AboutTab.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {

/** Records every box the tab would show; answers the update offer as told. */
class ScriptedPrompts : public AboutTabPrompts
{
public:
    // The log is not owned: the list must outlive the tab that holds these prompts. acceptOffer
    // answers both offerUpdate() and offerReleasePage().
    explicit ScriptedPrompts(QStringList *log, bool acceptOffer)
        : m_log(log)
        , m_acceptOffer(acceptOffer)
    {
    }
    bool offerUpdate(QWidget *, const QString &, const UpdateInfo &info) override
    {
        *m_log << QStringLiteral("offer:") + info.latestVersion;
        return m_acceptOffer;
    }
    bool offerReleasePage(QWidget *, const QString &, const UpdateInfo &info) override
    {
        *m_log << QStringLiteral("release page:") + info.latestVersion;
        return m_acceptOffer;
    }
    // Reports success without starting a browser, so the tab carries on as if the page had opened.
    bool openUrl(const QUrl &url) override
    {
        *m_log << QStringLiteral("open:") + url.toString();
        return true;
    }
    // Declines, so no test here gets as far as starting an installer.
    bool confirmInstall(QWidget *, const QString &, const QString &offered) override
    {
        *m_log << QStringLiteral("confirm:") + offered;
        return false;
    }
    // These three keep only the kind of box and its title, so a comparison with m_log does not
    // cover the body text.
    void information(QWidget *, const QString &title, const QString &) override { *m_log << "information:" + title; }
    void warning(QWidget *, const QString &title, const QString &) override { *m_log << "warning:" + title; }
    void critical(QWidget *, const QString &title, const QString &) override { *m_log << "critical:" + title; }

private:
    QStringList *m_log;
    bool m_acceptOffer;
};

/** Stands in for the release key; the tab's checker trusts it. */
const TestReleaseKey &releaseKey()
{
    // Made on first use and then kept: offered() must sign with the same key whose public half
    // tab() gives to the checker.
    static const TestReleaseKey key;
    return key;
}

/** A release for Windows, signed as the release host serves it. */
UpdateInfo offered()
{
    UpdateInfo info;
    // Far above the 1.2 set in initTestCase(), so the release counts as newer.
    info.latestVersion = QStringLiteral("9.0");
    // On the test's release host, where nothing listens: the download fails on its own.
    info.downloadUrl = QStringLiteral("https://localhost:1/downloads/Quorvane_9.0_Setup.exe");
    // Has the length of a SHA-256 digest in hex. No file arrives to be compared with it.
    info.sha256 = QString(64, QLatin1Char('a'));
    info.platform = QStringLiteral("windows");
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Repeats the plain fields above, because a download goes by the signed copy. Issued a day ago
    // and valid for 30 more, the manifest is in force whenever the test runs.
    info.signedManifest = releaseKey().signedManifest(QJsonObject{{"latest_version", info.latestVersion},
                                                                  {"download_url", info.downloadUrl},
                                                                  {"sha256", info.sha256},
                                                                  {"platform", info.platform},
                                                                  {"issued_at", now.addDays(-1).toString(Qt::ISODate)},
                                                                  {"expires_at", now.addDays(30).toString(Qt::ISODate)}});
    return info;
}

} // namespace

class TestAboutTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void quietCheckShowsOnlyANewerRelease();
    void quietCheckRefusalIsSaidOnTheTabAndLogged();
    void manualCheckFailureMessages_data();
    void manualCheckFailureMessages();
    void languageChangeKeepsTheDownloadText();
    void releaseWithoutAnInstallerHereOffersThePage_data();
    void releaseWithoutAnInstallerHereOffersThePage();

private:
    std::unique_ptr<AboutTab> tab(bool acceptOffer);
    QStringList m_log;
};

void TestAboutTab::initTestCase()
{
    // The running version that offered releases are compared with; it must be set before a check
    // or a download starts.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2"));
}

std::unique_ptr<AboutTab> TestAboutTab::tab(bool acceptOffer)
{
    // One test object serves all tests and data rows, so entries from the row before would
    // otherwise still be in the list.
    m_log.clear();
    auto about = std::make_unique<AboutTab>();
    about->setPrompts(std::make_unique<ScriptedPrompts>(&m_log, acceptOffer));
    // Nothing leaves the machine: the only host allowed is the loopback name.
    about->updateChecker()->setReleaseHost(QStringLiteral("localhost"));
    about->updateChecker()->setReleaseKey(releaseKey().publicKey());
    // Set by hand so the tests do not depend on the system they run on. It matches the platform in
    // offered(), which lets an accepted offer start a download.
    about->updateChecker()->setInstallerPlatform(QStringLiteral("windows"));
    return about;
}

void TestAboutTab::quietCheckShowsOnlyANewerRelease()
{
    auto about = tab(false);
    QPushButton *button = about->checkButton();
    about->scheduleStartupUpdateCheck();
    // Runs the event loop so the scheduled check can start. The signals below are then emitted by
    // hand, as the checker would emit them.
    QTest::qWait(2700);
    UpdateChecker *checker = about->updateChecker();
    emit checker->noUpdateAvailable();
    emit checker->checkFailed(QStringLiteral("network"), QStringLiteral("refused"));
    QTRY_VERIFY(m_log.isEmpty());
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Check for Updates"));
    // The slots run inside the emit, so the log can be compared at once. The offer is declined,
    // which leaves the button idle.
    emit checker->updateAvailable(offered());
    QCOMPARE(m_log, QStringList{QStringLiteral("offer:9.0")});
    QCOMPARE(button->text(), QStringLiteral("Check for Updates"));
}

// The check after the start asks the loopback release host, where nothing listens: it is
// refused. No box opens for a check nobody asked for; the tab says why under its button,
// and the log a support package carries has the line.
void TestAboutTab::quietCheckRefusalIsSaidOnTheTabAndLogged()
{
    auto about = tab(false);
    DiagnosticLog log;
    about->updateChecker()->setDiagnosticLog(&log);
    QLabel *status = about->findChild<QLabel *>(QStringLiteral("aboutUpdateCheckStatus"));
    QVERIFY(status);
    QVERIFY(status->isHidden());
    about->scheduleStartupUpdateCheck();
    // isHidden() tells whether the label itself was hidden. isVisible() would stay false here,
    // since the tab is never shown.
    QTRY_VERIFY_WITH_TIMEOUT(!status->isHidden(), 15000);
    QCOMPARE(m_log, QStringList());
    QCOMPARE(status->text(), QStringLiteral("The update check after the start did not complete: %1")
                                 .arg(updateCheckFailureMessage(QStringLiteral("network")).text));
    const QStringList lines = log.lines();
    // Exactly one line: a refused check must not be logged twice.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(QStringLiteral(" [UPDATER] check failed network ")), qPrintable(lines.first()));
    // A check that ends without a failure takes the line away.
    emit about->updateChecker()->noUpdateAvailable();
    QVERIFY(status->isHidden());
}

void TestAboutTab::manualCheckFailureMessages_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("box");
    QTest::addRow("redirect") << "redirect" << "warning:Update server unavailable";
    QTest::addRow("url policy") << "url_policy" << "warning:Update check";
    QTest::addRow("legacy manifest") << "legacy_manifest" << "warning:Update check";
    QTest::addRow("not signed by the release key") << "signature" << "warning:Update check";
    // A reason the tab has no text for must still open a box, the general one.
    QTest::addRow("unknown reason") << "teapot" << "warning:Update Check Failed";
}

void TestAboutTab::manualCheckFailureMessages()
{
    QFETCH(QString, reason);
    QFETCH(QString, box);
    auto about = tab(false);
    QPushButton *button = about->checkButton();
    button->click();
    QVERIFY(!button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Checking for updates"));
    // The real check of the loopback host may fail too; the scripted failure decides the box.
    emit about->updateChecker()->checkFailed(reason, QStringLiteral("detail"));
    // value(0) gives an empty string when no box was logged, so the comparison fails instead of
    // reading past the end. Later entries from the real check are ignored.
    QCOMPARE(m_log.value(0), box);
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Check for Updates"));
}

void TestAboutTab::languageChangeKeepsTheDownloadText()
{
    auto about = tab(true);
    QPushButton *button = about->checkButton();
    button->click();
    emit about->updateChecker()->updateAvailable(offered());
    QCOMPARE(m_log.value(0), QStringLiteral("offer:9.0"));
    // Accepting the offer starts the download within the emit. That needs the signed manifest, the
    // allowed host and the matching platform together.
    QVERIFY(about->updateChecker()->downloadInProgress());
    QCOMPARE(button->text(), QStringLiteral("Downloading update"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers at once, so the tab has handled the language change before the text is
    // compared. Setting the idle text again there would hide a running download.
    QCoreApplication::sendEvent(about.get(), &change);
    QCOMPARE(button->text(), QStringLiteral("Downloading update"));
    // Nothing listens on the loopback port: the download fails and says so once.
    QTRY_VERIFY(m_log.contains(QStringLiteral("warning:Download failed")));
    QVERIFY(button->isEnabled());
    QCOMPARE(button->text(), QStringLiteral("Check for Updates"));
}

void TestAboutTab::releaseWithoutAnInstallerHereOffersThePage_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QStringList>("boxes");
    // The address is logged by openUrl(), so the second entry appears only when the page was
    // accepted.
    QTest::addRow("the page opened") << true
                                     << QStringList{"release page:9.0", "open:" + productReleasePageUrl()};
    QTest::addRow("later") << false << QStringList{"release page:9.0"};
}

void TestAboutTab::releaseWithoutAnInstallerHereOffersThePage()
{
    QFETCH(bool, accept);
    QFETCH(QStringList, boxes);
    auto about = tab(accept);
    // As on Linux: the release carries a Windows installer, which cannot run here.
    about->updateChecker()->setInstallerPlatform(QString());
    about->checkButton()->click();
    emit about->updateChecker()->updateAvailable(offered());
    // The whole list is compared: an "offer:" entry, which would promise an installation, must not
    // appear beside the release page.
    QCOMPARE(m_log, boxes);
    QVERIFY(!about->updateChecker()->downloadInProgress());
    QVERIFY(about->checkButton()->isEnabled());
    QCOMPARE(about->checkButton()->text(), QStringLiteral("Check for Updates"));
}

// Creates the application object that widgets need before the first tab is built.
QTEST_MAIN(TestAboutTab)
#include "TestAboutTab.moc"
