#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QVersionNumber>

/** One release offered by the release host. */
struct UpdateInfo
{
    /** The offered version, normalised ("01.2" reads "1.2"). */
    QString latestVersion;
    QString downloadUrl;
    QString releaseNotes;
    /** The installer's SHA-256: 64 lower-case hexadecimal digits. */
    QString sha256;
    QString publishedAt;
    bool mandatory = false;
};
Q_DECLARE_METATYPE(UpdateInfo)

/** What a release manifest says, once every field was checked. */
struct ManifestParseResult
{
    enum class Status { UpdateAvailable, NoUpdate, LegacyManifest, InvalidMetadata, MalformedVersion };
    Status status = Status::InvalidMetadata;
    /** Filled for `UpdateAvailable` and `NoUpdate`. */
    UpdateInfo info;
    /** English: why the status (logged, never shown). */
    QString detail;
};

/**
 * The addresses the update check may touch: HTTPS on the release host (or its
 * "www." form), no credentials; installers only under "/downloads/" with the
 * product's installer name. Applied to every address, redirect target and
 * final reply address.
 */
class ReleasePolicy
{
public:
    explicit ReleasePolicy(QString releaseHost);

    QString releaseHost() const { return m_host; }
    bool hostMatches(const QUrl &url) const;
    bool allowsManifest(const QUrl &url) const;
    bool allowsDownload(const QUrl &url) const;
    /** "https://<host>/version.json". */
    QUrl builtInManifestUrl() const;

private:
    QString m_host;
};

namespace UpdateVersion {

/**
 * A version text as the release host and the program write it: trimmed, the part before the
 * first space, dot-separated numbers from its start ("0.9.9.2 beta" reads 0.9.9.2,
 * "1.2.3-rc1" reads 1.2.3). Null when nothing numeric starts it.
 */
QVersionNumber read(const QString &text);
/** "Quorvane_<version>_Setup.exe", or empty when `version` is not a version. */
QString installerFileName(const QString &version);

} // namespace UpdateVersion

/** A manifest body above this is refused before it is parsed ("Manifest too large"). */
inline constexpr qint64 kUpdateManifestByteLimit = 1024 * 1024;

/** Checks a manifest body against `policy` and compares it with `currentVersion`; touches nothing. */
ManifestParseResult parseUpdateManifest(const QByteArray &bytes, const QString &currentVersion,
                                        const ReleasePolicy &policy);

/** Whether `expectedHex` (64 hexadecimal digits) is the SHA-256 of the file; `actualHex` gets the file's. */
bool fileSha256Matches(const QString &path, const QString &expectedHex, QString *actualHex = nullptr);
