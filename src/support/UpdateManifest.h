#pragma once

#include "support/ReleaseSignature.h"

#include <QByteArray>
#include <QDateTime>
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
    /** The system the installer runs on, as the manifest names it ("windows"). */
    QString platform;
    /** When the release host signed the manifest (UTC), and until when it may be used. */
    QDateTime issuedAt;
    QDateTime expiresAt;
    /** The manifest as received: its signature is checked again before the download and before the installer starts. */
    QByteArray signedManifest;
};
Q_DECLARE_METATYPE(UpdateInfo)

/** What a release manifest says, once every field was checked. */
struct ManifestParseResult
{
    enum class Status {
        UpdateAvailable,
        NoUpdate,
        LegacyManifest,
        InvalidMetadata,
        MalformedVersion,
        Unsigned,
        /** Signed, but past its `expires_at`. */
        Expired,
        /** Signed and current, but issued before a manifest this installation already accepted. */
        Superseded,
    };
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
 * final reply address. A manifest counts only with a valid signature by
 * `releaseKey` (32 raw Ed25519 bytes, the project's release key by default).
 */
class ReleasePolicy
{
public:
    explicit ReleasePolicy(QString releaseHost, QByteArray releaseKey = ReleaseSignature::releasePublicKey());

    QString releaseHost() const { return m_host; }
    QByteArray releaseKey() const { return m_releaseKey; }
    bool hostMatches(const QUrl &url) const;
    bool allowsManifest(const QUrl &url) const;
    bool allowsDownload(const QUrl &url) const;
    /** "https://<host>/version.json". */
    QUrl builtInManifestUrl() const;

private:
    QString m_host;
    QByteArray m_releaseKey;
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
/**
 * The manifest's name for the system this build runs on when the release has an
 * installer for it ("windows"), empty where no installer runs (Linux, macOS).
 */
QString installerPlatform();

} // namespace UpdateVersion

/** A manifest body above this is refused before it is parsed ("Manifest too large"). */
inline constexpr qint64 kUpdateManifestByteLimit = 1024 * 1024;

/**
 * What a manifest's signed dates are held to. A signed manifest stays valid only until its
 * `expires_at`, and never counts once a newer one was accepted: without both, a mirror or a
 * proxy could serve an old signed manifest for ever and hold users on a release with known faults.
 */
struct ManifestFreshness
{
    /** The time now, in UTC. */
    QDateTime now;
    /** `issued_at` of the newest manifest accepted before (kept in the settings); invalid when none was. */
    QDateTime newestIssuedAt;
};

/**
 * A manifest date as the release tools write it: ISO 8601 with its offset ("2027-01-02T08:00:00Z"),
 * in UTC. Invalid for any other text, a date without a time or a time without an offset.
 */
QDateTime readManifestTime(const QString &text);

/**
 * Checks a manifest body against `policy` and `freshness` and compares it with `currentVersion`;
 * touches nothing. The signature is checked first: a manifest without one, or whose signature
 * does not hold under the policy's release key, is `Unsigned` and nothing in it is read. Then its
 * signed dates: `issued_at` and `expires_at` (later than `issued_at`) must be there, the manifest
 * is `Expired` from `expires_at` on and `Superseded` when issued before `freshness.newestIssuedAt`.
 */
ManifestParseResult parseUpdateManifest(const QByteArray &bytes, const QString &currentVersion,
                                        const ReleasePolicy &policy, const ManifestFreshness &freshness);

/** Whether `expectedHex` (64 hexadecimal digits) is the SHA-256 of the file; `actualHex` gets the file's. */
bool fileSha256Matches(const QString &path, const QString &expectedHex, QString *actualHex = nullptr);
