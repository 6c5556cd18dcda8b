#pragma once

#include "support/UpdateManifest.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslCertificate>

#include <functional>
#include <memory>

/** The platform settings key keeping `UpdateChecker::newestIssuedAt` (ISO 8601, UTC). */
inline constexpr char kNewestManifestIssuedAtSetting[] = "Updates/NewestManifestIssuedAt";

class DiagnosticLog;
class QNetworkReply;
class QSaveFile;

/**
 * The non-visual half of the application update: reads the release manifest
 * over HTTPS from the release host, offers a newer release, downloads its
 * installer into the staging folder, verifies its SHA-256 and starts only
 * that verified file. The manifest counts only when the release key signed it
 * (checked when it arrives, before the download and before the installer
 * starts), only while its signed dates hold (not expired, not issued before the newest manifest
 * this installation accepted), and its installer is downloaded only where it can run. Every address, redirect target and final reply address
 * must pass the release policy. Everything runs on the GUI thread; results
 * come as signals with a stable reason code and an English detail for the log.
 */
class UpdateChecker : public QObject
{
    Q_OBJECT
public:
    /** Starts a file detached; true when it started. */
    using InstallerLauncher = std::function<bool(const QString &path)>;

    static constexpr qint64 kManifestByteLimit = kUpdateManifestByteLimit;
    /** An installer download above this is stopped ("io"). */
    static constexpr qint64 kDownloadByteLimit = qint64(512) * 1024 * 1024;
    /** What the network layer may buffer of a download before this checker reads it. */
    static constexpr qint64 kDownloadReadBuffer = 256 * 1024;
    /** A request that receives nothing for this long ends as a network error. */
    static constexpr int kTransferTimeout_ms = 60000;
    /**
     * A manifest check, its redirects included, that has not ended after this long ends
     * ("deadline"): the manifest is a few hundred bytes, and a server that sends a byte
     * now and then never trips the idle limit above.
     */
    static constexpr int kCheckDeadline_ms = 30000;

    explicit UpdateChecker(QObject *parent = nullptr);
    ~UpdateChecker() override;

    /** Starts a manifest check; a blank address checks the release host's "/version.json". */
    void checkForUpdates(const QString &manifestUrl);
    /** Checks `info` again as a manifest and downloads its installer. */
    void downloadUpdate(const UpdateInfo &info);
    /** Verifies the staged installer at `installerPath` again and starts it; true when it started. */
    bool launchVerifiedInstaller(const QString &installerPath);
    /** Aborts every running request; each still reports its failure ("network"). */
    void abortNetwork();

    bool downloadInProgress() const { return m_downloadInProgress; }
    QString verifiedInstallerPath() const { return m_verifiedInstallerPath; }

    /**
     * Whether the installer of `info` runs on this system (its platform is this
     * build's). Where it does not, the release is offered through the release page.
     */
    bool canInstall(const UpdateInfo &info) const;

    /** `parseUpdateManifest` with this checker's release policy, the clock's time and the newest issue date seen. */
    ManifestParseResult parseManifest(const QByteArray &bytes, const QString &currentVersion) const;

    /**
     * The issue date of the newest manifest this installation accepted, as the settings keep it
     * (invalid: none yet). A manifest issued before it is refused ("superseded").
     */
    void setNewestIssuedAt(const QDateTime &issuedAt);
    QDateTime newestIssuedAt() const { return m_newestIssuedAt; }

    /**
     * Where every failed check and download leaves its line besides the program's log:
     * the log a support package carries, so that a quiet check's refusal is on record.
     * Not owned; may be null (no such log).
     */
    void setDiagnosticLog(DiagnosticLog *log) { m_diagnosticLog = log; }

    // Seams for tests and for platforms: none of them is set by the application.
    void setReleaseHost(const QString &host);
    /** The release key's public half (32 raw Ed25519 bytes) manifests must be signed with. */
    void setReleaseKey(const QByteArray &publicKey);
    /** The manifest's platform name whose installer runs here; empty: none does. */
    void setInstallerPlatform(const QString &platform);
    void setStagingDirectory(const QString &path);
    /** Extra certificate authorities trusted for this checker's requests only. */
    void setTrustedCertificates(const QList<QSslCertificate> &certificates);
    void setDownloadByteLimit(qint64 bytes);
    /** The whole-check deadline (`kCheckDeadline_ms` unless set), for a test that cannot wait that long. */
    void setCheckDeadline(int milliseconds);
    void setInstallerLauncher(InstallerLauncher launcher);

signals:
    /** A manifest newer than any accepted before was accepted: the settings keep `issuedAt`. */
    void newestIssuedAtChanged(const QDateTime &issuedAt);
    void updateAvailable(const UpdateInfo &info);
    void noUpdateAvailable();
    void checkFailed(const QString &reasonCode, const QString &diagnosticDetail);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFinished(const QString &absoluteInstallerPath);
    void downloadFailed(const QString &reasonCode, const QString &diagnosticDetail);
    void verificationFailed(const QString &reasonCode, const QString &diagnosticDetail);

private:
    struct Download;

    void startRequest(const QUrl &url, bool download, int redirects);
    /** Stops the manifest request `reply` at the check's deadline. */
    void watchCheckDeadline(QNetworkReply *reply);
    void onReplyFinished(QNetworkReply *reply, bool download, int redirects);
    void onDownloadData(QNetworkReply *reply);
    void onManifestData(QNetworkReply *reply);
    void fail(bool download, const QString &reasonCode, const QString &detail);
    void finishManifest(QNetworkReply *reply);
    void finishDownload(QNetworkReply *reply);
    /** Deletes the half-written staging file of the running download, if any. */
    void dropStaging();
    QString stagingDirectory() const;
    QString installerPath() const;

    QNetworkAccessManager m_network;
    ReleasePolicy m_policy;
    QString m_installerPlatform;
    QString m_stagingDirectory;
    QList<QSslCertificate> m_trustedCertificates;
    qint64 m_downloadByteLimit = kDownloadByteLimit;
    int m_checkDeadline_ms = kCheckDeadline_ms;
    /** When the running manifest check must have ended. */
    QDeadlineTimer m_checkEnds;
    InstallerLauncher m_launcher;
    DiagnosticLog *m_diagnosticLog = nullptr;
    QString m_verifiedInstallerPath;
    UpdateInfo m_pendingUpdate;
    QDateTime m_newestIssuedAt;
    bool m_downloadInProgress = false;
    std::unique_ptr<Download> m_download;
};
