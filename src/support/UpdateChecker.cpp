/*
 * Runs an update from manifest check to installer start as a chain of asynchronous requests on one
 * network manager. Checks and downloads share startRequest and onReplyFinished, which follows
 * redirects one by one and then hands the reply to finishManifest or finishDownload. Nearly every
 * failure passes through fail, which logs it, clears download state and emits the signal. A
 * download needs the UpdateInfo of an accepted manifest, and a launch needs a finished download,
 * because m_pendingUpdate and m_verifiedInstallerPath carry the facts from one stage to the next.
 * The signed manifest is parsed again at each stage instead of being remembered as good.
 */
#include "support/UpdateChecker.h"

#include "platform/AppDataPaths.h"
#include "platform/Clock.h"
#include "platform/DiagnosticLog.h"
#include "platform/DetachedProgram.h"
#include "platform/ProductLinks.h"
#include "support/SupportLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QSslConfiguration>
#include <QTimer>

#include <algorithm>

namespace {

// Kept on a reply when this checker stopped it, so its finish reports the cause, not the abort.
constexpr char kRefusalReason[] = "qvnRefusalReason";
constexpr char kRefusalDetail[] = "qvnRefusalDetail";

// The two properties must be set before abort(), which can emit finished before it returns:
// onReplyFinished then runs inside this call and looks for them. For a download that run ends in
// fail, which destroys m_download, so a caller has to return right after refuse and not touch the
// record again.
void refuse(QNetworkReply *reply, const QString &reason, const QString &detail)
{
    reply->setProperty(kRefusalReason, reason);
    reply->setProperty(kRefusalDetail, detail);
    reply->abort();
}

// Turns a parse status into the stable reason code of the signals. NoUpdate gets here only from
// downloadUpdate, where a release that is no longer newer than the running version counts as a
// failure; finishManifest handles it before asking. UpdateAvailable is listed so that the switch
// names each status, but neither caller passes it.
QString statusReason(ManifestParseResult::Status status)
{
    switch (status) {
    case ManifestParseResult::Status::LegacyManifest:
        return QStringLiteral("legacy_manifest");
    case ManifestParseResult::Status::MalformedVersion:
        return QStringLiteral("malformed_version");
    case ManifestParseResult::Status::NoUpdate:
        return QStringLiteral("check_failed");
    case ManifestParseResult::Status::Unsigned:
        return QStringLiteral("signature");
    case ManifestParseResult::Status::Expired:
        return QStringLiteral("expired");
    case ManifestParseResult::Status::Superseded:
        return QStringLiteral("superseded");
    case ManifestParseResult::Status::InvalidMetadata:
    case ManifestParseResult::Status::UpdateAvailable:
        break;
    }
    return QStringLiteral("invalid_metadata");
}

bool isRedirect(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();
}

} // namespace

/** The running download's staging file, written and hashed as the bytes arrive. */
struct UpdateChecker::Download
{
    std::unique_ptr<QSaveFile> file;
    QCryptographicHash hash{QCryptographicHash::Sha256};
    qint64 received = 0;
};

UpdateChecker::UpdateChecker(QObject *parent)
    : QObject(parent)
    , m_policy(productReleaseHost())
    , m_installerPlatform(UpdateVersion::installerPlatform())
    , m_launcher(&startDetachedInstaller)
{
    // Registration lets UpdateInfo travel through queued signal connections, which have to copy
    // the argument by its type.
    qRegisterMetaType<UpdateInfo>();
}

UpdateChecker::~UpdateChecker()
{
    // Replies are the manager's children: stop them before this object's state goes.
    const QList<QNetworkReply *> replies = m_network.findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        // Cut the connections first: abort() emits finished, and onReplyFinished would otherwise
        // report failures from an object that is being destroyed.
        reply->disconnect(this);
        reply->abort();
    }
    dropStaging();
}

void UpdateChecker::setReleaseHost(const QString &host)
{
    // A policy is replaced whole, so the half that is not being set is carried over from the old
    // one. This lets the host and the key be set in either order.
    m_policy = ReleasePolicy(host, m_policy.releaseKey());
}

void UpdateChecker::setReleaseKey(const QByteArray &publicKey)
{
    m_policy = ReleasePolicy(m_policy.releaseHost(), publicKey);
}

void UpdateChecker::setInstallerPlatform(const QString &platform)
{
    m_installerPlatform = platform;
}

bool UpdateChecker::canInstall(const UpdateInfo &info) const
{
    // The emptiness test comes first because an empty platform on both sides would otherwise
    // compare equal. The match is exact, case included: "Windows" in a manifest does not match a
    // build whose platform is "windows".
    return !m_installerPlatform.isEmpty() && info.platform == m_installerPlatform;
}

void UpdateChecker::setStagingDirectory(const QString &path)
{
    m_stagingDirectory = path;
}

void UpdateChecker::setTrustedCertificates(const QList<QSslCertificate> &certificates)
{
    m_trustedCertificates = certificates;
}

void UpdateChecker::setDownloadByteLimit(qint64 bytes)
{
    m_downloadByteLimit = bytes;
}

void UpdateChecker::setCheckDeadline(int milliseconds)
{
    // Takes effect with the next checkForUpdates, which turns it into a point in time; a check
    // already running keeps its end.
    m_checkDeadline_ms = milliseconds;
}

void UpdateChecker::setInstallerLauncher(InstallerLauncher launcher)
{
    m_launcher = std::move(launcher);
}

// Reads m_newestIssuedAt but never moves it; only finishManifest and setNewestIssuedAt do. The
// same bytes can therefore be parsed again before the download and before the launch, though the
// answer may change as the clock advances or a newer manifest is accepted.
ManifestParseResult UpdateChecker::parseManifest(const QByteArray &bytes, const QString &currentVersion) const
{
    return parseUpdateManifest(bytes, currentVersion, m_policy, {Clock::instance().currentUtc(), m_newestIssuedAt});
}

// Replaces the date without comparing and without emitting newestIssuedAtChanged, so loading the
// stored value does not trigger another save. An invalid date removes the lower bound on issue
// dates.
void UpdateChecker::setNewestIssuedAt(const QDateTime &issuedAt)
{
    m_newestIssuedAt = issuedAt.isValid() ? issuedAt.toUTC() : QDateTime();
}

QString UpdateChecker::stagingDirectory() const
{
    return m_stagingDirectory.isEmpty() ? AppDataPaths::updatesDir() : m_stagingDirectory;
}

// Depends on m_pendingUpdate, so it means something only after downloadUpdate has filled that in.
// The name is rebuilt from the version instead of being taken from the address, so nothing in the
// address decides where the file lands.
QString UpdateChecker::installerPath() const
{
    const QString name = UpdateVersion::installerFileName(m_pendingUpdate.latestVersion);
    return name.isEmpty() ? QString() : QDir(stagingDirectory()).absoluteFilePath(name);
}

void UpdateChecker::checkForUpdates(const QString &manifestUrl)
{
    const QString text = manifestUrl.trimmed();
    // The built-in address goes through the same policy test below as a typed one, so a policy
    // without a host fails here with "invalid_url".
    const QUrl url = text.isEmpty() ? m_policy.builtInManifestUrl() : QUrl(text, QUrl::TolerantMode);
    qCDebug(lcUpdater).noquote() << "[UPDATER] checking" << url.toString();
    if (!m_policy.allowsManifest(url)) {
        fail(false, QStringLiteral("invalid_url"), QStringLiteral("Invalid or disallowed update check URL"));
        return;
    }
    // Fixed once here and not in startRequest, which also runs for each redirect and would then
    // extend the time.
    m_checkEnds = QDeadlineTimer(m_checkDeadline_ms);
    startRequest(url, false, 0);
}

void UpdateChecker::downloadUpdate(const UpdateInfo &info)
{
    if (m_downloadInProgress) {
        // Emitted directly and not through fail, which would drop the staging file of the download
        // that is still running and clear its busy flag.
        emit downloadFailed(QStringLiteral("busy"), QStringLiteral("A download is already in progress"));
        return;
    }
    // Only what the signed manifest says is downloaded, whatever else the caller's record holds:
    // the whole manifest check, its signature first, runs again on the bytes as received.
    if (info.signedManifest.isEmpty()) {
        qCWarning(lcUpdater).noquote() << "[UPDATER] download refused Manifest is not signed";
        emit downloadFailed(QStringLiteral("signature"), QStringLiteral("Manifest is not signed"));
        return;
    }
    // Time counts again here: a manifest that was offered while valid but has expired since is
    // refused with "expired", and one overtaken by a later accepted manifest with "superseded".
    const ManifestParseResult parsed = parseManifest(info.signedManifest, QCoreApplication::applicationVersion());
    if (parsed.status != ManifestParseResult::Status::UpdateAvailable) {
        qCWarning(lcUpdater).noquote() << "[UPDATER] download refused" << parsed.detail;
        emit downloadFailed(statusReason(parsed.status), parsed.detail);
        return;
    }
    if (!canInstall(parsed.info)) {
        // A retry could never run what this system cannot start: nothing is fetched.
        const QString detail = QStringLiteral("No installer for this platform (release is for %1)").arg(parsed.info.platform);
        qCWarning(lcUpdater).noquote() << "[UPDATER] download refused" << detail;
        emit downloadFailed(QStringLiteral("platform"), detail);
        return;
    }
    // The record comes from the fresh parse, not from the caller. The verified path is cleared at
    // once so that an earlier installer cannot be launched against the new record, and m_download
    // must exist before data arrives because onDownloadData throws bytes away without it.
    m_pendingUpdate = parsed.info;
    m_verifiedInstallerPath.clear();
    m_downloadInProgress = true;
    m_download = std::make_unique<Download>();
    qCDebug(lcUpdater).noquote() << "[UPDATER] downloading" << m_pendingUpdate.downloadUrl;
    startRequest(QUrl(m_pendingUpdate.downloadUrl, QUrl::TolerantMode), true, 0);
}

// Used for the first request and for every redirect after it. The kind of request and the redirect
// count are captured in the finished handler, not kept in members, so a check and a download can
// run side by side without mixing their counts.
void UpdateChecker::startRequest(const QUrl &url, bool download, int redirects)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Quorvane/%1 (Qt)").arg(QCoreApplication::applicationVersion()));
    // Every redirect is looked at here against the release policy; the network layer follows none.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(kTransferTimeout_ms);
    if (!m_trustedCertificates.isEmpty()) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        // Adds to the default authorities instead of replacing them, and the configuration belongs
        // to this request alone.
        ssl.addCaCertificates(m_trustedCertificates);
        request.setSslConfiguration(ssl);
    }
    QNetworkReply *reply = m_network.get(request);
    if (download) {
        // Read as it arrives: the network layer holds at most this much of an installer in memory.
        reply->setReadBufferSize(kDownloadReadBuffer);
        connect(reply, &QNetworkReply::downloadProgress, this, &UpdateChecker::downloadProgress);
        connect(reply, &QNetworkReply::readyRead, this, [this, reply] { onDownloadData(reply); });
    } else {
        connect(reply, &QNetworkReply::readyRead, this, [this, reply] { onManifestData(reply); });
        watchCheckDeadline(reply);
    }
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, download, redirects] { onReplyFinished(reply, download, redirects); });
}

void UpdateChecker::watchCheckDeadline(QNetworkReply *reply)
{
    // One timer per request, for what is left of the whole check: a redirect starts no new budget.
    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [this, reply] {
        // A finished reply lives on until its deferred deletion; without this test the timer could
        // mark it as refused after its result was already reported.
        if (reply->isRunning())
            refuse(reply, QStringLiteral("deadline"),
                   QStringLiteral("No complete answer within %1 ms").arg(m_checkDeadline_ms));
    });
    // With a deadline of 30000 ms and a redirect that arrives after 12000 ms, the second request
    // gets a timer of 18000 ms. If nothing is left, the timer is set to 0 and fires on the next
    // pass of the event loop.
    timer->start(std::max<qint64>(0, m_checkEnds.remainingTime()));
}

// Since nothing is read before finishManifest, bytesAvailable() is the size of the body so far; a
// body exactly at the limit still passes. The body of a redirect is exempt, so that the redirect
// is judged by its target and not by its size.
void UpdateChecker::onManifestData(QNetworkReply *reply)
{
    // The body stays in the reply until the end; one larger than any manifest is stopped early.
    if (reply->bytesAvailable() > kManifestByteLimit && !isRedirect(reply))
        refuse(reply, QStringLiteral("invalid_metadata"), QStringLiteral("Manifest too large"));
}

// Runs for each readyRead and once more from finishDownload, and each call takes whatever is
// waiting. Its order is: decide whether the bytes count, open the file on first use, check the
// size, write, hash.
void UpdateChecker::onDownloadData(QNetworkReply *reply)
{
    if (isRedirect(reply) || reply->error() != QNetworkReply::NoError || !m_download
        || reply->property(kRefusalReason).isValid()) {
        // Unwanted bytes are still read, because the read buffer is limited: left in place they
        // would fill it and hold up the transfer until it timed out.
        reply->readAll();
        return;
    }
    // Opening waits for the final reply's bytes, so a chain of redirects that fails leaves an
    // earlier installer on disk untouched. From here on the old files are gone, even if this
    // download fails later.
    if (!m_download->file) {
        if (!m_policy.allowsDownload(reply->url())) {
            refuse(reply, QStringLiteral("url_policy"), QStringLiteral("Final download URL rejected by release policy"));
            return;
        }
        QDir().mkpath(stagingDirectory());
        const QString installer = installerPath();
        QFile::remove(installer + QStringLiteral(".part"));
        QFile::remove(installer);
        // QSaveFile writes to a temporary file of its own and gives it the ".part" name only on
        // commit(). The final installer name is not used until the digest has matched.
        m_download->file = std::make_unique<QSaveFile>(installer + QStringLiteral(".part"));
        if (!m_download->file->open(QIODevice::WriteOnly)) {
            m_download->file.reset();
            refuse(reply, QStringLiteral("io"), QStringLiteral("Cannot write update staging file"));
            return;
        }
    }
    const QByteArray chunk = reply->readAll();
    // Counted before the write, so the chunk that crosses the limit never reaches the disk. With a
    // limit of 1000 bytes, 900 received and a chunk of 100 is still accepted; a chunk of 101 is
    // refused.
    m_download->received += chunk.size();
    if (m_download->received > m_downloadByteLimit) {
        refuse(reply, QStringLiteral("io"), QStringLiteral("Update download too large"));
        return;
    }
    if (m_download->file->write(chunk) != chunk.size()) {
        refuse(reply, QStringLiteral("io"), QStringLiteral("Failed to save downloaded update"));
        return;
    }
    // Hashed only after the whole chunk was written, which keeps the digest in step with the file
    // and spares finishDownload a second read.
    m_download->hash.addData(chunk);
}

// The order of the tests matters. A refusal comes first because its abort also leaves a network
// error on the reply, which would hide the real cause; a redirect comes next because it carries no
// body to finish; only then do plain network errors count, among them the idle timeout and
// abortNetwork.
void UpdateChecker::onReplyFinished(QNetworkReply *reply, bool download, int redirects)
{
    // Deferred deletion, because this runs inside a signal of the reply itself.
    reply->deleteLater();
    if (reply->property(kRefusalReason).isValid()) {
        fail(download, reply->property(kRefusalReason).toString(), reply->property(kRefusalDetail).toString());
        return;
    }
    const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    if (target.isValid()) {
        // A target may be relative, so it is resolved against the address that sent it before the
        // policy sees it.
        const QUrl next = reply->url().resolved(target.toUrl());
        // The first request has count 0, so five redirects are followed and the sixth fails.
        if (redirects >= 5) {
            fail(download, QStringLiteral("redirect"), QStringLiteral("Too many redirects"));
            return;
        }
        if (download ? m_policy.allowsDownload(next) : m_policy.allowsManifest(next)) {
            startRequest(next, download, redirects + 1);
            return;
        }
        fail(download, QStringLiteral("redirect_policy"),
             QStringLiteral("Redirect target rejected by release policy: %1").arg(next.toString()));
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        fail(download, QStringLiteral("network"), reply->errorString());
        return;
    }
    if (download)
        finishDownload(reply);
    else
        finishManifest(reply);
}

// Common end of failed checks and of downloads that fail up to the commit of the staging file. For
// a download the state is cleared before the signal goes out, so a connected slot may call
// downloadUpdate again at once without meeting "busy".
void UpdateChecker::fail(bool download, const QString &reasonCode, const QString &detail)
{
    const QString line = QStringLiteral("[UPDATER] %1 %2 %3")
                             .arg(QLatin1String(download ? "download failed" : "check failed"), reasonCode, detail);
    qCWarning(lcUpdater).noquote() << line;
    if (m_diagnosticLog)
        m_diagnosticLog->append(line);
    if (!download) {
        emit checkFailed(reasonCode, detail);
        return;
    }
    dropStaging();
    m_download.reset();
    m_downloadInProgress = false;
    emit downloadFailed(reasonCode, detail);
}

void UpdateChecker::finishManifest(QNetworkReply *reply)
{
    const QByteArray body = reply->readAll();
    if (!m_policy.allowsManifest(reply->url())) {
        fail(false, QStringLiteral("url_policy"), QStringLiteral("Final manifest URL rejected by release policy"));
        return;
    }
    const QString current = QCoreApplication::applicationVersion();
    const ManifestParseResult parsed = parseManifest(body, current);
    // "No update" is also a valid, signed answer, so its issue date raises the bar for later
    // manifests just as an offer does.
    const bool accepted = parsed.status == ManifestParseResult::Status::UpdateAvailable
                          || parsed.status == ManifestParseResult::Status::NoUpdate;
    // Strictly later: fetching the same manifest again emits nothing. The date is announced before
    // the result, so a slot that saves it has run before an update is offered, given a direct
    // connection.
    if (accepted && (!m_newestIssuedAt.isValid() || parsed.info.issuedAt > m_newestIssuedAt)) {
        // From now on an older manifest, however validly signed, is a replay.
        m_newestIssuedAt = parsed.info.issuedAt;
        emit newestIssuedAtChanged(m_newestIssuedAt);
    }
    switch (parsed.status) {
    case ManifestParseResult::Status::UpdateAvailable:
        qCDebug(lcUpdater).noquote() << "[UPDATER] update available current=" + current
                                            + " latest=" + parsed.info.latestVersion;
        emit updateAvailable(parsed.info);
        return;
    case ManifestParseResult::Status::NoUpdate:
        qCDebug(lcUpdater).noquote() << "[UPDATER] no update current=" + current
                                            + " latest=" + parsed.info.latestVersion;
        emit noUpdateAvailable();
        return;
    case ManifestParseResult::Status::Unsigned:
    case ManifestParseResult::Status::Expired:
    case ManifestParseResult::Status::Superseded:
        qCWarning(lcUpdater).noquote() << "[UPDATER] manifest refused" << parsed.detail;
        break;
    case ManifestParseResult::Status::LegacyManifest:
    case ManifestParseResult::Status::MalformedVersion:
    case ManifestParseResult::Status::InvalidMetadata:
        break;
    }
    fail(false, statusReason(parsed.status), parsed.detail);
}

// Commits the staging file, compares the digest and only then moves the file to its installer
// name. An empty body is opened and committed as a file of zero bytes and is judged by its digest
// like any other.
void UpdateChecker::finishDownload(QNetworkReply *reply)
{
    if (!m_download) {
        fail(true, QStringLiteral("network"), QStringLiteral("Download was stopped"));
        return;
    }
    // The last bytes may still wait in the reply, and an empty body never opened the file.
    onDownloadData(reply);
    // This reply has already finished, so the abort in refuse emits nothing more; the refusal has
    // to be picked up here or it would be lost.
    if (reply->property(kRefusalReason).isValid()) {
        fail(true, reply->property(kRefusalReason).toString(), reply->property(kRefusalDetail).toString());
        return;
    }
    if (!m_download->file) {
        fail(true, QStringLiteral("io"), QStringLiteral("Cannot write update staging file"));
        return;
    }
    const QString staging = m_download->file->fileName();
    if (!m_download->file->commit()) {
        fail(true, QStringLiteral("io"), QStringLiteral("Failed to save downloaded update"));
        return;
    }
    // toHex() gives lower case and the manifest parser stores its digest in lower case, so a plain
    // comparison is enough.
    const QString actual = QString::fromLatin1(m_download->hash.result().toHex());
    // After the commit there is no temporary file left to cancel, so the failures below delete the
    // ".part" file and clear the busy flag themselves instead of calling fail.
    m_download.reset();
    if (actual != m_pendingUpdate.sha256) {
        qCWarning(lcUpdater).noquote() << "[UPDATER] SHA-256 mismatch expected=" + m_pendingUpdate.sha256
                                              + " actual=" + actual;
        QFile::remove(staging);
        m_downloadInProgress = false;
        emit verificationFailed(QStringLiteral("sha256_mismatch"),
                                QStringLiteral("Downloaded update failed integrity verification"));
        return;
    }
    const QString installer = installerPath();
    // QFile::rename does not overwrite, so a file under the installer name has to go first. Should
    // the rename fail, a copy is tried, and the ".part" file is removed whether or not the copy
    // worked.
    QFile::remove(installer);
    if (!QFile::rename(staging, installer)) {
        const bool copied = QFile::copy(staging, installer);
        QFile::remove(staging);
        if (!copied) {
            m_downloadInProgress = false;
            emit downloadFailed(QStringLiteral("io"), QStringLiteral("Failed to promote verified update"));
            return;
        }
    }
    // The one place where a path becomes launchable; launchVerifiedInstaller compares its argument
    // with this value.
    m_verifiedInstallerPath = installer;
    m_downloadInProgress = false;
    qCDebug(lcUpdater).noquote() << "[UPDATER] verified installer ready" << installer;
    emit downloadFinished(installer);
}

// Leaves the Download record itself in place, and does nothing when no file was opened, so fail
// and the destructor can call it in any state.
void UpdateChecker::dropStaging()
{
    if (!m_download || !m_download->file)
        return;
    // An uncommitted save file removes its temporary file; the ".part" name was never written.
    m_download->file->cancelWriting();
    m_download->file.reset();
}

// Each test returns false with a logged reason and emits no signal, so the caller has to act on
// the result. The cheap path tests come before the one that reads the whole file.
bool UpdateChecker::launchVerifiedInstaller(const QString &installerPath)
{
    const QString path = installerPath.isEmpty() ? QString() : QFileInfo(installerPath).absoluteFilePath();
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        qCWarning(lcUpdater) << "[UPDATER] launch refused: missing installer";
        return false;
    }
    if (m_verifiedInstallerPath.isEmpty() || QFileInfo(m_verifiedInstallerPath).absoluteFilePath() != path) {
        qCWarning(lcUpdater) << "[UPDATER] launch refused: path is not the verified staged installer";
        return false;
    }
    if (!path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) {
        qCWarning(lcUpdater) << "[UPDATER] launch refused: not an .exe";
        return false;
    }
    // The signature is checked once more: the digest the file is held to must come from the release key.
    const ManifestParseResult signedRelease =
        parseManifest(m_pendingUpdate.signedManifest, QCoreApplication::applicationVersion());
    // An installer downloaded in time is still refused if the manifest has expired by the time of
    // the launch, or if a later check accepted a newer one; a fresh check and download are then
    // needed.
    if (signedRelease.status != ManifestParseResult::Status::UpdateAvailable
        || signedRelease.info.sha256 != m_pendingUpdate.sha256 || !canInstall(signedRelease.info)) {
        qCWarning(lcUpdater).noquote() << "[UPDATER] launch refused: signed manifest check failed" << signedRelease.detail;
        return false;
    }
    // The file is read and hashed again because it may have changed on disk since the download
    // finished.
    if (m_pendingUpdate.sha256.isEmpty() || !fileSha256Matches(path, m_pendingUpdate.sha256)) {
        qCWarning(lcUpdater) << "[UPDATER] launch refused: re-verification failed";
        return false;
    }
    if (!path.startsWith(QDir(stagingDirectory()).absolutePath(), Qt::CaseInsensitive)) {
        qCWarning(lcUpdater) << "[UPDATER] launch refused: installer outside staging directory";
        return false;
    }
    qCDebug(lcUpdater).noquote() << "[UPDATER] launching verified installer" << path;
    // An empty launcher counts as not started instead of throwing on the call.
    return m_launcher && m_launcher(path);
}

// Unlike the destructor it leaves the connections in place, so each abort runs through
// onReplyFinished and fail, which also drops the staging file. Replies that have finished and only
// wait for deletion are skipped.
void UpdateChecker::abortNetwork()
{
    const QList<QNetworkReply *> replies = m_network.findChildren<QNetworkReply *>();
    for (QNetworkReply *reply : replies) {
        if (!reply->isRunning())
            continue;
        qCDebug(lcUpdater).noquote() << "[APP_SHUTDOWN_NETWORK_ABORT] url=" + reply->url().toString();
        reply->abort();
    }
    m_downloadInProgress = false;
}
