/*
 * Tests UpdateChecker over real TLS connections to a LoopbackServer in the same process. init()
 * gives each test and each data row a fresh server, staging folder and checker, and joins them:
 * the checker trusts the server's certificate, the public half of m_key and the host name
 * localhost. A test fills the server's routes, builds a signed manifest or UpdateInfo, starts a
 * check or a download, and waits on signal spies while the event loop serves both ends. It then
 * compares the reported reason with what the server was asked for, what lies in the staging folder
 * and what the launcher recorded in m_launched.
 */
#include "support/UpdateChecker.h"

#include "platform/DiagnosticLog.h"

#include "support/ReleaseNotes.h"
#include "support/TestReleaseKey.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// One prepared answer. The two slow modes are off while their values are negative; respond() looks
// at stallAfter first, so a route with both set stalls and does not dribble.
struct Response
{
    int status = 200;
    QByteArray location;
    QByteArray body;
    /** Sends only this many body bytes, then keeps the connection open (a stalled transfer). */
    qsizetype stallAfter = -1;
    /** Sends the body one byte every this many ms (a server that is never idle and never done). */
    int dribbleEvery_ms = -1;
};

/** An HTTPS server on the loopback address that answers each path from a table. */
class LoopbackServer : public QObject
{
public:
    // Leaves the server not listening when the certificate or key cannot be opened, for example
    // when QVN_TEST_DATA_DIR is not set. Nothing is reported here: ready() tells the caller.
    LoopbackServer()
    {
        const QString folder = qEnvironmentVariable("QVN_TEST_DATA_DIR") + QStringLiteral("/tls/");
        QFile certificateFile(folder + QStringLiteral("loopback.crt"));
        QFile keyFile(folder + QStringLiteral("loopback.key"));
        if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
            return;
        certificate = QSslCertificate(certificateFile.readAll(), QSsl::Pem);
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(certificate);
        configuration.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem));
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        server.setSslConfiguration(configuration);
        // QSslServer emits this signal once the TLS handshake is done, so accept() gets sockets
        // that can carry the request and the answer.
        connect(&server, &QTcpServer::pendingConnectionAvailable, this, &LoopbackServer::accept);
        // No port is given, so the system picks a free one and url() has to ask the server for it.
        server.listen(QHostAddress::LocalHost);
    }

    // Must be checked after construction, because the constructor returns early without an error.
    // A file that opens but holds no valid certificate also counts as not ready.
    bool ready() const { return server.isListening() && !certificate.isNull(); }
    QString url(const QString &pathAndQuery) const
    {
        // Uses the name localhost and not the numeric address, because that is the release host
        // init() allows.
        return QStringLiteral("https://localhost:%1%2").arg(server.serverPort()).arg(pathAndQuery);
    }

    QSslCertificate certificate;
    // Looked up by the exact request target, query included. A target without an entry is answered
    // with 404.
    QHash<QString, Response> routes;
    // Targets in the order they arrived, those answered with 404 included, so a test can show that
    // an address was never asked for.
    QStringList requested;
    /** Bytes the sockets really sent, headers included. */
    qint64 bodyBytesSent = 0;

private:
    void accept()
    {
        // Takes all waiting connections, since more than one may be pending when the signal is
        // handled.
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            // Each connection has its own buffer, kept alive by the lambda, because a request may
            // arrive in several pieces.
            auto buffer = std::make_shared<QByteArray>();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                // The blank line ends the request head. Before it arrives there is nothing to
                // answer; no request body is expected after it.
                const qsizetype end = buffer->indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                const QList<QByteArray> requestLine = buffer->left(buffer->indexOf("\r\n")).split(' ');
                // From "GET /start HTTP/1.1" this takes "/start". A line without a space gives an
                // empty target.
                const QString target = requestLine.size() > 1 ? QString::fromLatin1(requestLine.at(1)) : QString();
                buffer->clear();
                respond(socket, target);
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // encryptedBytesWritten reports what went out to the network, not what write() queued.
            // A large body still waiting in the socket's buffer is therefore not counted, which
            // the size cap test depends on.
            connect(qobject_cast<QSslSocket *>(socket), &QSslSocket::encryptedBytesWritten, this,
                    [this](qint64 bytes) { bodyBytesSent += bytes; });
        }
    }

    void respond(QTcpSocket *socket, const QString &target)
    {
        requested << target;
        // The default answer is a 404 with a short body, so a wrong address shows up as a failed
        // request and not as a hang.
        const Response response = routes.value(target, Response{404, {}, "missing", -1});
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " X\r\n";
        if (!response.location.isEmpty())
            head += "Location: " + response.location + "\r\n";
        // Gives the size of the full body even when only part of it will be sent. With 100000
        // announced and 1000 sent, the client keeps waiting for the other 99000.
        head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        head += "Content-Type: application/octet-stream\r\n";
        if (response.stallAfter < 0)
            head += "Connection: close\r\n";
        head += "\r\n";
        socket->write(head);
        if (response.stallAfter >= 0) {
            const QByteArray part = response.body.left(response.stallAfter);
            // Sends the part a little after the head. The socket is the context object, so nothing
            // is written if the client has gone by then.
            QTimer::singleShot(20, socket, [socket, part] { socket->write(part); });
            return;
        }
        if (response.dribbleEvery_ms > 0) {
            // A child of the socket, so the timer stops with the connection when the client gives
            // up early.
            auto *timer = new QTimer(socket);
            auto sent = std::make_shared<qsizetype>(0);
            connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body = response.body] {
                // Closes one tick after the last byte. An empty body is closed on the first tick.
                if (*sent >= body.size()) {
                    timer->stop();
                    socket->disconnectFromHost();
                    return;
                }
                socket->write(body.mid((*sent)++, 1));
            });
            timer->start(response.dribbleEvery_ms);
            return;
        }
        socket->write(response.body);
        // Closes only after the queued bytes are written, so the body is not cut short.
        socket->disconnectFromHost();
    }

    // Declared last and so destroyed first, together with its sockets, while the tables their
    // handlers use still exist.
    QSslServer server;
};

QString sha256Of(const QByteArray &bytes)
{
    // Gives 64 lower-case hex digits, the form the manifest's sha256 field carries.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

/** A manifest date as the release tools write it, `days` from now. */
QString daysFromNow(double days)
{
    // Takes fractions and negative values: -0.1 gives 8640 seconds, or 2 hours 24 minutes, before
    // now. The text form keeps whole seconds only.
    return QDateTime::currentDateTimeUtc().addSecs(qint64(days * 86400)).toString(Qt::ISODate);
}

QStringList filesIn(const QString &folder)
{
    // Hidden files are listed too, so a leftover partial download cannot escape the checks for an
    // empty folder.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestUpdateChecker : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void manifestRedirects_data();
    void manifestRedirects();
    void downloadRedirectOffTheInstallerPath();
    void verifiedDownloadAndLaunch();
    void wrongDigestLeavesNothing();
    void oversizedDownloadStopsNearTheCap();
    void busyAndNotNewer();
    void abortReportsANetworkFailure();
    void oversizedManifestIsRefused();
    void aServerSendingAByteASecondMeetsTheDeadline();
    void manifestWithoutTheReleaseSignature_data();
    void manifestWithoutTheReleaseSignature();
    void downloadFollowsOnlyTheSignedManifest();
    void signatureCheckedAgainBeforeTheInstallerStarts();
    void noDownloadWhereTheInstallerCannotRun();
    void expiredAndReplayedManifestsAreRefused_data();
    void expiredAndReplayedManifestsAreRefused();

private:
    QJsonObject releaseManifest(const QByteArray &installer, const QString &version = QStringLiteral("1.3.0")) const;
    UpdateInfo release(const QByteArray &installer, const QString &pathAndQuery = QString(),
                       const QString &version = QStringLiteral("1.3.0")) const;
    void serveInstaller(const QByteArray &bytes);

    // One key for the whole run. Tests that need a foreign signature make another TestReleaseKey,
    // which has to hold a different key pair.
    TestReleaseKey m_key;
    std::unique_ptr<LoopbackServer> m_server;
    std::unique_ptr<QTemporaryDir> m_staging;
    std::unique_ptr<UpdateChecker> m_checker;
    // Paths the launcher was asked to start; nothing is really run.
    QStringList m_launched;
};

void TestUpdateChecker::initTestCase()
{
    // A skip here skips every test of the class, since they all need the TLS server.
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS backend");
    // The running version: 1.3.0 and 1.4.0 are newer, while 1.2 itself is not and is refused as a
    // download.
    QCoreApplication::setApplicationVersion(QStringLiteral("1.2"));
}

void TestUpdateChecker::init()
{
    // Comes before the checker, which needs the server's certificate below. When ready() is false
    // the test function itself does not run.
    m_server = std::make_unique<LoopbackServer>();
    QVERIFY2(m_server->ready(), "the loopback server did not start");
    m_staging = std::make_unique<QTemporaryDir>();
    m_checker = std::make_unique<UpdateChecker>();
    m_checker->setReleaseHost(QStringLiteral("localhost"));
    m_checker->setReleaseKey(m_key.publicKey());
    m_checker->setInstallerPlatform(QStringLiteral("windows"));
    // Makes the TLS connection to the loopback server pass the certificate check.
    m_checker->setTrustedCertificates({m_server->certificate});
    m_checker->setStagingDirectory(m_staging->path());
    m_launched.clear();
    // Replaces the real start of an installer and reports success, so launchVerifiedInstaller()
    // returns false only when the checker itself refuses.
    m_checker->setInstallerLauncher([this](const QString &path) {
        m_launched << path;
        return true;
    });
}

void TestUpdateChecker::cleanup()
{
    // The checker goes first, while the server and the staging folder it may still be using exist.
    m_checker.reset();
    m_server.reset();
    m_staging.reset();
}

QJsonObject TestUpdateChecker::releaseManifest(const QByteArray &installer, const QString &version) const
{
    // Describes a release that passes: a newer version by default, an address on the server, the
    // digest of the given bytes, issued a day ago and valid for 30 more. Tests change single
    // fields of it before signing, or after signing to make a forgery.
    return QJsonObject{{"latest_version", version},
                       {"download_url", m_server->url(QStringLiteral("/downloads/Quorvane_%1_Setup.exe").arg(version))},
                       {"sha256", sha256Of(installer)},
                       {"platform", "windows"},
                       {"issued_at", daysFromNow(-1)},
                       {"expires_at", daysFromNow(30)}};
}

// Builds the record a successful check would hand out. The plain fields and the signed manifest
// agree here; a test that wants them to differ changes the result afterwards. An empty
// pathAndQuery keeps the address that releaseManifest() derives from the version.
UpdateInfo TestUpdateChecker::release(const QByteArray &installer, const QString &pathAndQuery,
                                      const QString &version) const
{
    QJsonObject manifest = releaseManifest(installer, version);
    // Replaced before signing, so the signature covers the changed address.
    if (!pathAndQuery.isEmpty())
        manifest.insert(QStringLiteral("download_url"), m_server->url(pathAndQuery));
    UpdateInfo info;
    info.latestVersion = version;
    info.downloadUrl = manifest.value(QStringLiteral("download_url")).toString();
    info.sha256 = sha256Of(installer);
    info.platform = QStringLiteral("windows");
    info.signedManifest = m_key.signedManifest(manifest);
    return info;
}

void TestUpdateChecker::serveInstaller(const QByteArray &bytes)
{
    // The path is fixed to version 1.3.0, the default of release() and releaseManifest(). Another
    // version needs a route of its own.
    m_server->routes.insert(QStringLiteral("/downloads/Quorvane_1.3.0_Setup.exe"), Response{200, {}, bytes, -1});
}

void TestUpdateChecker::manifestRedirects_data()
{
    QTest::addColumn<int>("hops");
    QTest::addColumn<QString>("finalTarget");
    QTest::addColumn<QString>("reason");
    QTest::addRow("five redirects are followed") << 5 << QString() << QString();
    // The limit lies between these two rows: five redirects still reach the manifest, six do not.
    QTest::addRow("the sixth is refused") << 6 << QString() << "redirect";
    QTest::addRow("another host") << 1 << "https://example.org/version.json" << "redirect_policy";
    QTest::addRow("plain http on the release host") << 1 << "http://localhost/version.json" << "redirect_policy";
}

void TestUpdateChecker::manifestRedirects()
{
    QFETCH(int, hops);
    QFETCH(QString, finalTarget);
    QFETCH(QString, reason);
    // The installer bytes do not matter here, since only the check runs and nothing is downloaded.
    const QByteArray body = m_key.signedManifest(releaseManifest("x"));
    // Builds a chain that starts at /start. With 5 hops it is /start, /hop1, /hop2, /hop3, /hop4
    // and then /version.json, which makes 5 redirects and 6 requests.
    for (int hop = 0; hop < hops; ++hop) {
        const bool last = hop == hops - 1;
        // Relative targets: each is resolved against the address that answered.
        const QByteArray next = last && !finalTarget.isEmpty() ? finalTarget.toUtf8()
                                : last ? QByteArray("/version.json")
                                       : "/hop" + QByteArray::number(hop + 1);
        m_server->routes.insert(hop == 0 ? QStringLiteral("/start") : QStringLiteral("/hop%1").arg(hop),
                                Response{302, next, {}, -1});
    }
    m_server->routes.insert(QStringLiteral("/version.json"), Response{200, {}, body, -1});
    DiagnosticLog log;
    m_checker->setDiagnosticLog(&log);
    QSignalSpy available(m_checker.get(), &UpdateChecker::updateAvailable);
    QSignalSpy failed(m_checker.get(), &UpdateChecker::checkFailed);
    m_checker->checkForUpdates(m_server->url(QStringLiteral("/start")));
    // Waits for either outcome, so a wrong one fails at once in the comparisons below and not by a
    // timeout.
    QTRY_VERIFY(available.count() + failed.count() > 0);
    if (reason.isEmpty()) {
        QCOMPARE(available.count(), 1);
        QCOMPARE(available.first().first().value<UpdateInfo>().latestVersion, QStringLiteral("1.3.0"));
        // One request for each redirect and one for the manifest itself.
        QCOMPARE(m_server->requested.size(), hops + 1);
        // A check that succeeds leaves no line in the log.
        QCOMPARE(log.lines(), QStringList());
        return;
    }
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), reason);
    // The refusal is on record where a support package finds it.
    QCOMPARE(log.lines().size(), 1);
    QVERIFY2(log.lines().first().contains(QStringLiteral(" [UPDATER] check failed %1 ").arg(reason)),
             qPrintable(log.lines().first()));
    // The detail must name the refused address, so that a reader of the message can tell where the
    // redirect led.
    if (!finalTarget.isEmpty())
        QVERIFY2(failed.first().at(1).toString().contains(finalTarget), qPrintable(failed.first().at(1).toString()));
    // In each refused row the chain stops before the manifest. With 6 hops the last request is
    // /hop5, whose redirect is the sixth and is not followed.
    QVERIFY(!m_server->requested.contains(QStringLiteral("/version.json")));
}

void TestUpdateChecker::downloadRedirectOffTheInstallerPath()
{
    // Same host, but the installer pattern must hold for every hop.
    m_server->routes.insert(QStringLiteral("/downloads/Quorvane_1.3.0_Setup.exe"),
                            Response{302, "/elsewhere/Quorvane_1.3.0_Setup.exe", {}, -1});
    QSignalSpy failed(m_checker.get(), &UpdateChecker::downloadFailed);
    m_checker->downloadUpdate(release("bytes"));
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), QStringLiteral("redirect_policy"));
    QVERIFY(!m_checker->downloadInProgress());
    // A refused redirect must not leave a partial file behind.
    QCOMPARE(filesIn(m_staging->path()), QStringList());
}

void TestUpdateChecker::verifiedDownloadAndLaunch()
{
    const QByteArray installer(200000, 'q');
    serveInstaller(installer);
    // Before any download nothing is launched, whatever the path.
    const QString early = m_staging->filePath(QStringLiteral("Quorvane_1.3.0_Setup.exe"));
    QFile planted(early);
    QVERIFY(planted.open(QIODevice::WriteOnly));
    planted.write(installer);
    planted.close();
    // The planted file has the right name and the right bytes. It is refused because no download
    // has been verified by this checker.
    QVERIFY(!m_checker->launchVerifiedInstaller(early));

    QSignalSpy finished(m_checker.get(), &UpdateChecker::downloadFinished);
    QSignalSpy progress(m_checker.get(), &UpdateChecker::downloadProgress);
    m_checker->downloadUpdate(release(installer));
    QVERIFY(m_checker->downloadInProgress());
    QTRY_COMPARE(finished.count(), 1);
    const QString path = finished.first().first().toString();
    // The download ends at the same path as the planted file, so a file already there must not
    // block it.
    QCOMPARE(path, QFileInfo(early).absoluteFilePath());
    QVERIFY(!m_checker->downloadInProgress());
    QVERIFY(progress.count() > 0);
    // Exactly one file: the planted one was replaced and no temporary file stayed beside it.
    QCOMPARE(filesIn(m_staging->path()), QStringList{QStringLiteral("Quorvane_1.3.0_Setup.exe")});
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), installer);
    // Closed here because the same QFile is opened again below to change the installer.
    written.close();

    // A copy elsewhere is not the verified file.
    QTemporaryDir other;
    const QString copy = other.filePath(QStringLiteral("Quorvane_1.3.0_Setup.exe"));
    QVERIFY(QFile::copy(path, copy));
    // The bytes are the same as in the verified file, so it is the path that decides here.
    QVERIFY(!m_checker->launchVerifiedInstaller(copy));
    QVERIFY(m_launched.isEmpty());

    QVERIFY(m_checker->launchVerifiedInstaller(path));
    QCOMPARE(m_launched, QStringList{path});

    // Changed after verification: refused.
    QVERIFY(written.open(QIODevice::Append));
    // One more byte makes 200001 and changes the digest. The refusal shows that the file is read
    // again at launch and the earlier result is not reused.
    written.write("!");
    written.close();
    QVERIFY(!m_checker->launchVerifiedInstaller(path));
    QCOMPARE(m_launched.size(), 1);
}

void TestUpdateChecker::wrongDigestLeavesNothing()
{
    serveInstaller("the real installer");
    QSignalSpy verification(m_checker.get(), &UpdateChecker::verificationFailed);
    QSignalSpy finished(m_checker.get(), &UpdateChecker::downloadFinished);
    // The manifest is signed and valid, but its digest belongs to other bytes than the server
    // sends, so only the digest comparison can fail.
    m_checker->downloadUpdate(release("another installer"));
    QTRY_COMPARE(verification.count(), 1);
    QCOMPARE(verification.first().at(0).toString(), QStringLiteral("sha256_mismatch"));
    QCOMPARE(finished.count(), 0);
    QVERIFY(!m_checker->downloadInProgress());
    QCOMPARE(filesIn(m_staging->path()), QStringList());
    // A failed verification must not leave the path allowed for launching either.
    QVERIFY(!m_checker->launchVerifiedInstaller(m_staging->filePath(QStringLiteral("Quorvane_1.3.0_Setup.exe"))));
    QVERIFY(m_launched.isEmpty());
}

void TestUpdateChecker::oversizedDownloadStopsNearTheCap()
{
    // 64 KiB against a body of 64 MiB, so the body is 1024 times the cap.
    constexpr qint64 kCap = 64 * 1024;
    const QByteArray installer(64 * 1024 * 1024, 'z');
    serveInstaller(installer);
    m_checker->setDownloadByteLimit(kCap);
    QSignalSpy failed(m_checker.get(), &UpdateChecker::downloadFailed);
    m_checker->downloadUpdate(release(installer));
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), QStringLiteral("io"));
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Update download too large"));
    // The transfer stopped: the server got rid of only a part of the body.
    QTest::qWait(200);
    // Half the body, 32 MiB, leaves wide room for what the socket buffers take in before the
    // client closes. A checker that read everything and only then compared sizes would fail here.
    QVERIFY2(m_server->bodyBytesSent < installer.size() / 2, qPrintable(QString::number(m_server->bodyBytesSent)));
    QCOMPARE(filesIn(m_staging->path()), QStringList());
}

void TestUpdateChecker::busyAndNotNewer()
{
    m_server->routes.insert(QStringLiteral("/downloads/Quorvane_1.3.0_Setup.exe"),
                            Response{200, {}, QByteArray(100000, 'b'), 1000});
    QSignalSpy failed(m_checker.get(), &UpdateChecker::downloadFailed);
    m_checker->downloadUpdate(release(QByteArray(100000, 'b')));
    // The head alone is far below 1000 bytes, so passing this mark means the first part of the
    // body has gone out as well.
    QTRY_VERIFY(m_server->bodyBytesSent > 1000);
    QTest::qWait(100);
    m_checker->downloadUpdate(release("other"));
    // The refusal comes within the call, without a wait. The next lines show that it belongs to
    // the second download and leaves the first one running.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), QStringLiteral("busy"));
    QVERIFY(m_checker->downloadInProgress());
    m_checker->abortNetwork();
    // Ends the stalled download, which adds the second failure. Without this the next call would
    // be refused as busy too.
    QTRY_COMPARE(failed.count(), 2);

    // Signed and complete, but for the version already running, so it is refused before a request
    // is made.
    m_checker->downloadUpdate(release("x", QString(), QStringLiteral("1.2")));
    QCOMPARE(failed.count(), 3);
    QCOMPARE(failed.last().at(0).toString(), QStringLiteral("check_failed"));
    QVERIFY(!m_checker->downloadInProgress());
}

void TestUpdateChecker::abortReportsANetworkFailure()
{
    m_server->routes.insert(QStringLiteral("/downloads/Quorvane_1.3.0_Setup.exe"),
                            Response{200, {}, QByteArray(100000, 'a'), 5000});
    QSignalSpy failed(m_checker.get(), &UpdateChecker::downloadFailed);
    m_checker->downloadUpdate(release(QByteArray(100000, 'a')));
    // The first bytes are on their way (the network layer sends no progress for them so soon).
    QTRY_VERIFY(m_server->bodyBytesSent > 5000);
    // Gives the client time to take in what was sent, so the abort hits a transfer in progress.
    QTest::qWait(100);
    m_checker->abortNetwork();
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), QStringLiteral("network"));
    QVERIFY(!m_checker->downloadInProgress());
    // The partial file must be gone after an abort.
    QCOMPARE(filesIn(m_staging->path()), QStringList());
}

void TestUpdateChecker::oversizedManifestIsRefused()
{
    m_server->routes.insert(QStringLiteral("/version.json"),
                            Response{200, {}, QByteArray(UpdateChecker::kManifestByteLimit + 4096, ' '), -1});
    QSignalSpy failed(m_checker.get(), &UpdateChecker::checkFailed);
    m_checker->checkForUpdates(m_server->url(QStringLiteral("/version.json")));
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), QStringLiteral("invalid_metadata"));
    QCOMPARE(failed.first().at(1).toString(), QStringLiteral("Manifest too large"));
}

// The idle limit never trips on a server that sends a byte a second: the whole check has a
// deadline of its own (set short here; the program's is 30 s), redirects included.
void TestUpdateChecker::aServerSendingAByteASecondMeetsTheDeadline()
{
    const QByteArray manifest = m_key.signedManifest(releaseManifest("x"));
    m_server->routes.insert(QStringLiteral("/start"), Response{302, "/version.json", {}, -1});
    // One byte per second. The digest alone has 64 characters, so the full manifest would take
    // more than a minute, far beyond the deadline of 2.5 s.
    m_server->routes.insert(QStringLiteral("/version.json"), Response{200, {}, manifest, -1, 1000});
    m_checker->setCheckDeadline(2500);
    QSignalSpy available(m_checker.get(), &UpdateChecker::updateAvailable);
    QSignalSpy failed(m_checker.get(), &UpdateChecker::checkFailed);
    m_checker->checkForUpdates(m_server->url(QStringLiteral("/start")));
    // Longer than the deadline and shorter than the full transfer, so a missing deadline fails the
    // test.
    QTRY_VERIFY_WITH_TIMEOUT(failed.count() + available.count() > 0, 20000);
    QCOMPARE(available.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), QStringLiteral("deadline"));
    // The redirect was followed before the time ran out, so the deadline was met while the
    // manifest was coming in.
    QCOMPARE(m_server->requested, (QStringList{"/start", "/version.json"}));
}

void TestUpdateChecker::manifestWithoutTheReleaseSignature_data()
{
    QTest::addColumn<QString>("forgery");
    QTest::addColumn<QString>("detail");
    QTest::addRow("unsigned") << "unsigned" << "Manifest is not signed";
    QTest::addRow("signed by another key") << "other key" << "Manifest signature does not match the release key";
    // The signature is genuine but made over another digest, so the manifest must be refused just
    // like one signed with a foreign key.
    QTest::addRow("digest swapped in a signed manifest") << "swapped digest"
                                                         << "Manifest signature does not match the release key";
}

void TestUpdateChecker::manifestWithoutTheReleaseSignature()
{
    QFETCH(QString, forgery);
    QFETCH(QString, detail);
    // Whoever answers for the release host (a trusted certificate is enough) offers their own installer.
    const QByteArray fake = "a fake installer";
    QByteArray body;
    if (forgery == QLatin1String("unsigned")) {
        body = QJsonDocument(releaseManifest(fake)).toJson();
    } else if (forgery == QLatin1String("other key")) {
        // A complete and well-formed signature, made with a key that the checker does not hold.
        body = TestReleaseKey().signedManifest(releaseManifest(fake));
    } else {
        // Signs the manifest of the real installer first and then puts in the digest of the fake
        // one. Digest and served file agree, so only the signature can give it away.
        QJsonObject swapped = QJsonDocument::fromJson(m_key.signedManifest(releaseManifest("the real installer"))).object();
        swapped.insert(QStringLiteral("sha256"), sha256Of(fake));
        body = QJsonDocument(swapped).toJson();
    }
    m_server->routes.insert(QStringLiteral("/version.json"), Response{200, {}, body, -1});
    // The served bytes match the digest in all three forgeries. Without the signature check the
    // update would be offered and its download verified.
    serveInstaller("a fake installer");
    QSignalSpy available(m_checker.get(), &UpdateChecker::updateAvailable);
    QSignalSpy failed(m_checker.get(), &UpdateChecker::checkFailed);
    m_checker->checkForUpdates(m_server->url(QStringLiteral("/version.json")));
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), QStringLiteral("signature"));
    QCOMPARE(failed.first().at(1).toString(), detail);
    QCOMPARE(available.count(), 0);
    // The installer was never asked for: the check ends at the manifest.
    QCOMPARE(m_server->requested, QStringList{QStringLiteral("/version.json")});
    // The reason has a message of its own, not the one for a server that is down.
    QVERIFY2(updateCheckFailureMessage(QStringLiteral("signature")).text.contains(QStringLiteral("not signed")),
             qPrintable(updateCheckFailureMessage(QStringLiteral("signature")).text));
}

void TestUpdateChecker::downloadFollowsOnlyTheSignedManifest()
{
    serveInstaller("the real installer");
    m_server->routes.insert(QStringLiteral("/downloads/Quorvane_1.4.0_Setup.exe"), Response{200, {}, "a fake installer", -1});
    QSignalSpy failed(m_checker.get(), &UpdateChecker::downloadFailed);
    QSignalSpy finished(m_checker.get(), &UpdateChecker::downloadFinished);

    // A record made by hand, without the manifest it came from, downloads nothing.
    UpdateInfo handMade = release("a fake installer", QStringLiteral("/downloads/Quorvane_1.4.0_Setup.exe"),
                                  QStringLiteral("1.4.0"));
    handMade.signedManifest.clear();
    m_checker->downloadUpdate(handMade);
    // Counted without a wait, because the refusal comes within the call.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), QStringLiteral("signature"));

    // Fields changed beside a genuine manifest: the signed manifest's installer is fetched and held to its digest.
    UpdateInfo changed = release("the real installer");
    changed.latestVersion = QStringLiteral("1.4.0");
    changed.downloadUrl = m_server->url(QStringLiteral("/downloads/Quorvane_1.4.0_Setup.exe"));
    changed.sha256 = sha256Of("a fake installer");
    m_checker->downloadUpdate(changed);
    QTRY_COMPARE(finished.count(), 1);
    // Still the one failure from the record made by hand; the changed record downloads without an
    // error.
    QCOMPARE(failed.count(), 1);
    QVERIFY(!m_server->requested.contains(QStringLiteral("/downloads/Quorvane_1.4.0_Setup.exe")));
    QFile written(finished.first().first().toString());
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Reading the file shows that the content, and not only the request, came from the signed
    // manifest.
    QCOMPARE(written.readAll(), QByteArray("the real installer"));
}

void TestUpdateChecker::signatureCheckedAgainBeforeTheInstallerStarts()
{
    serveInstaller("the real installer");
    QSignalSpy finished(m_checker.get(), &UpdateChecker::downloadFinished);
    m_checker->downloadUpdate(release("the real installer"));
    QTRY_COMPARE(finished.count(), 1);
    const QString path = finished.first().first().toString();
    // The key the manifest was checked with is no longer the release key: nothing starts.
    const TestReleaseKey newKey;
    // The file and its digest are unchanged, so the refusal below can only come from checking the
    // signature again at launch.
    m_checker->setReleaseKey(newKey.publicKey());
    QVERIFY(!m_checker->launchVerifiedInstaller(path));
    QVERIFY(m_launched.isEmpty());
    m_checker->setReleaseKey(m_key.publicKey());
    // With the key put back the same file starts without a new download, so a refusal does not
    // discard the verified state.
    QVERIFY(m_checker->launchVerifiedInstaller(path));
    QCOMPARE(m_launched, QStringList{path});
}

void TestUpdateChecker::noDownloadWhereTheInstallerCannotRun()
{
    // As on Linux: the releases carry a Windows installer only.
    m_checker->setInstallerPlatform(QString());
    serveInstaller("the real installer");
    m_server->routes.insert(QStringLiteral("/version.json"),
                            Response{200, {}, m_key.signedManifest(releaseManifest("the real installer")), -1});
    QSignalSpy available(m_checker.get(), &UpdateChecker::updateAvailable);
    m_checker->checkForUpdates(m_server->url(QStringLiteral("/version.json")));
    // The check still announces the release, so that the user can be told about it; only the
    // download is refused.
    QTRY_COMPARE(available.count(), 1);
    const UpdateInfo info = available.first().first().value<UpdateInfo>();
    QCOMPARE(info.platform, QStringLiteral("windows"));
    QVERIFY(!m_checker->canInstall(info));

    QSignalSpy failed(m_checker.get(), &UpdateChecker::downloadFailed);
    m_checker->downloadUpdate(info);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), QStringLiteral("platform"));
    QVERIFY(!m_checker->downloadInProgress());
    // Gives a request that was wrongly sent time to reach the server before the next line looks
    // for it.
    QTest::qWait(100);
    QVERIFY(!m_server->requested.contains(QStringLiteral("/downloads/Quorvane_1.3.0_Setup.exe")));
    QCOMPARE(filesIn(m_staging->path()), QStringList());

    m_checker->setInstallerPlatform(QStringLiteral("windows"));
    // The same record becomes installable once the platform matches, so the answer depends on the
    // checker's setting and not on the record alone.
    QVERIFY(m_checker->canInstall(info));
}

void TestUpdateChecker::expiredAndReplayedManifestsAreRefused_data()
{
    QTest::addColumn<QString>("keptIssue");
    QTest::addColumn<QString>("acceptedIssue");
    QTest::addColumn<QString>("servedIssue");
    QTest::addColumn<QString>("servedExpiry");
    QTest::addColumn<QString>("reason");

    // Days from now; empty: none.
    QTest::addRow("expired yesterday") << "" << "" << "-60" << "-1" << "expired";
    // A manifest from 0.1 days ago is accepted first, then one from 2 days ago is served. It is
    // older, so it is refused although it has 30 days left.
    QTest::addRow("issued before the one accepted a minute ago") << "" << "-0.1" << "-2" << "30" << "superseded";
    QTest::addRow("issued before the one the settings keep") << "-0.1" << "" << "-2" << "30" << "superseded";
    // The opposite order: 0.1 days ago is later than the kept 2 days ago, so the manifest is
    // accepted and the kept date moves forward.
    QTest::addRow("issued after the one the settings keep") << "-2" << "" << "-0.1" << "30" << "";
}

void TestUpdateChecker::expiredAndReplayedManifestsAreRefused()
{
    QFETCH(QString, keptIssue);
    QFETCH(QString, acceptedIssue);
    QFETCH(QString, servedIssue);
    QFETCH(QString, servedExpiry);
    QFETCH(QString, reason);
    // Goes through the same text form and reader as a date in a manifest, so kept and served dates
    // have the same precision.
    const auto at = [](const QString &days) { return readManifestTime(daysFromNow(days.toDouble())); };
    // Set before the spies exist, so newestIssuedAtChanged is counted only for what the checks
    // themselves do.
    if (!keptIssue.isEmpty())
        m_checker->setNewestIssuedAt(at(keptIssue));
    QSignalSpy newest(m_checker.get(), &UpdateChecker::newestIssuedAtChanged);
    QSignalSpy available(m_checker.get(), &UpdateChecker::updateAvailable);
    QSignalSpy failed(m_checker.get(), &UpdateChecker::checkFailed);
    // Signs after both dates are set, then replaces the route and starts a check. The caller must
    // wait for the result before calling it again.
    const auto serve = [&](const QString &issue, const QString &expiry) {
        QJsonObject manifest = releaseManifest("installer");
        manifest.insert(QStringLiteral("issued_at"), daysFromNow(issue.toDouble()));
        manifest.insert(QStringLiteral("expires_at"), daysFromNow(expiry.toDouble()));
        m_server->routes.insert(QStringLiteral("/version.json"), Response{200, {}, m_key.signedManifest(manifest), -1});
        m_checker->checkForUpdates(m_server->url(QStringLiteral("/version.json")));
    };
    if (!acceptedIssue.isEmpty()) {
        serve(acceptedIssue, QStringLiteral("30"));
        // Waits until the first check is over, so that the second one meets the new date.
        QTRY_COMPARE(available.count(), 1);
        QCOMPARE(newest.count(), 1);
    }
    const QDateTime before = m_checker->newestIssuedAt();
    serve(servedIssue, servedExpiry);
    if (reason.isEmpty()) {
        QTRY_COMPARE(available.count(), 1);
        QCOMPARE(failed.count(), 0);
        // Only rows without a manifest accepted before get here with an empty reason, so the
        // signal has come exactly once.
        QCOMPARE(newest.count(), 1);
        QCOMPARE(newest.last().at(0).toDateTime(), m_checker->newestIssuedAt());
        // Moved from 2 days ago to 0.1 days ago in the one row that succeeds.
        QVERIFY(m_checker->newestIssuedAt() > before);
        return;
    }
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), reason);
    // The one signal counted in a row with an accepted manifest comes from that first check, and
    // the refused manifest adds none.
    QCOMPARE(available.count(), acceptedIssue.isEmpty() ? 0 : 1);
    // A refused manifest moves nothing: the newest issue date is still the one accepted or kept.
    QCOMPARE(m_checker->newestIssuedAt(), before);
    QCOMPARE(newest.count(), acceptedIssue.isEmpty() ? 0 : 1);
    // An expired or superseded manifest must not be described to the user as a network problem.
    QVERIFY2(updateCheckFailureMessage(reason).text != updateCheckFailureMessage(QStringLiteral("network")).text,
             qPrintable(updateCheckFailureMessage(reason).text));
}

// No widgets are used, so an application object without a GUI is enough and the test runs without
// a display.
QTEST_GUILESS_MAIN(TestUpdateChecker)
#include "TestUpdateChecker.moc"
