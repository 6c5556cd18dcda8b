/*
 * Decides whether the bytes of a release manifest describe an acceptable update, and holds the
 * rules this needs for addresses, versions, times and digests. parseUpdateManifest applies them in
 * a fixed order: size, JSON, signature, dates, required fields, address and file name, and last
 * the version comparison. The first rule that fails ends the parse with a detail text.
 * ReleasePolicy supplies the allowed host and the release key, and ManifestFreshness the current
 * time and the newest issue date accepted so far. Nothing here keeps state between calls, so equal
 * inputs give equal results.
 */
#include "support/UpdateManifest.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// Accepts both cases of hex digits; the parser and fileSha256Matches each convert to lower case
// before a digest is used.
const QRegularExpression &sha256Pattern()
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-fA-F]{64}$"));
    return pattern;
}

const QRegularExpression &installerPathPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^/downloads/Quorvane_\\d+(?:\\.\\d+){1,3}_Setup\\.exe$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// A missing key, a value that is not a string and a blank string all come back empty, so one
// isEmpty() test by the caller covers the three.
QString trimmedString(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    return value.isString() ? value.toString().trimmed() : QString();
}

QString isoUtc(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODate);
}

// Leading zeros vanish but trailing ones stay: "1.02.0" becomes "1.2.0", not "1.2".
QString normalised(const QVersionNumber &version)
{
    return version.toString();
}

} // namespace

// The host is stored trimmed and in lower case because hostMatches compares it with a host treated
// the same way.
ReleasePolicy::ReleasePolicy(QString releaseHost, QByteArray releaseKey)
    : m_host(std::move(releaseHost).trimmed().toLower())
    , m_releaseKey(std::move(releaseKey))
{
}

bool ReleasePolicy::hostMatches(const QUrl &url) const
{
    const QString host = url.host(QUrl::FullyDecoded).trimmed().toLower();
    return !m_host.isEmpty() && (host == m_host || host == QStringLiteral("www.") + m_host);
}

bool ReleasePolicy::allowsManifest(const QUrl &url) const
{
    return url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        && url.userName(QUrl::FullyDecoded).isEmpty() && url.password(QUrl::FullyDecoded).isEmpty()
        && hostMatches(url);
}

// Builds on the manifest rule, so https, no user name or password and the host hold for downloads
// too. The path is decoded first, so percent-encoded characters are judged by what they stand for.
bool ReleasePolicy::allowsDownload(const QUrl &url) const
{
    return allowsManifest(url) && installerPathPattern().match(url.path(QUrl::FullyDecoded)).hasMatch();
}

QUrl ReleasePolicy::builtInManifestUrl() const
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(m_host);
    url.setPath(QStringLiteral("/version.json"));
    return url;
}

// Keeps what stands before the first space, so "1.4.2 beta" reads as 1.4.2. Text that does not
// begin with a number, or is blank, gives a null version, which callers have to test for.
QVersionNumber UpdateVersion::read(const QString &text)
{
    QString trimmed = text.trimmed();
    const qsizetype space = trimmed.indexOf(QLatin1Char(' '));
    if (space >= 0)
        trimmed = trimmed.left(space).trimmed();
    if (trimmed.isEmpty())
        return {};
    return QVersionNumber::fromString(trimmed);
}

// The name uses the version as read, not as written: "1.04.2 beta" gives Quorvane_1.4.2_Setup.exe.
// An empty result means that the version could not be read.
QString UpdateVersion::installerFileName(const QString &version)
{
    const QVersionNumber number = read(version);
    return number.isNull() ? QString() : QStringLiteral("Quorvane_%1_Setup.exe").arg(normalised(number));
}

QString UpdateVersion::installerPlatform()
{
#ifdef Q_OS_WIN
    return QStringLiteral("windows");
#else
    // The releases carry a Windows installer only; elsewhere the release page is offered.
    return QString();
#endif
}

QDateTime readManifestTime(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A time without an offset would be read in the local zone: the same manifest would expire at
    // different moments on different computers.
    static const QRegularExpression withOffset(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}(?::\\d{2}(?:\\.\\d+)?)?(?:Z|[+-]\\d{2}:?\\d{2})$"));
    if (!withOffset.match(trimmed).hasMatch())
        return {};
    // The pattern checks only the shape; a month 13 passes it and is caught here as an invalid
    // time. The result is in UTC: 12:00+02:00 becomes 10:00.
    const QDateTime time = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    return time.isValid() ? time.toUTC() : QDateTime();
}

// Returns that set only `detail` keep the status that a new result starts with. `info` is filled
// in only after every check has passed, for UpdateAvailable and NoUpdate alike, because
// finishManifest needs the issue date in both cases.
ManifestParseResult parseUpdateManifest(const QByteArray &bytes, const QString &currentVersion,
                                        const ReleasePolicy &policy, const ManifestFreshness &freshness)
{
    using Status = ManifestParseResult::Status;
    ManifestParseResult result;
    if (bytes.size() > kUpdateManifestByteLimit) {
        result.detail = QStringLiteral("Manifest too large");
        return result;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        result.detail = QStringLiteral("Invalid JSON (%1)").arg(error.errorString());
        return result;
    }
    const QJsonObject object = document.object();
    // Checked before any other field is read, so dates, addresses and versions from an unsigned
    // manifest never influence the outcome.
    const QJsonValue signatureValue = object.value(QLatin1String(ReleaseSignature::kSignatureKey));
    if (!signatureValue.isString() || signatureValue.toString().trimmed().isEmpty()) {
        result.status = Status::Unsigned;
        result.detail = QStringLiteral("Manifest is not signed");
        return result;
    }
    const auto signature = QByteArray::fromBase64Encoding(signatureValue.toString().trimmed().toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
    // Strict decoding gives no value at all on a stray character, so this test must come before
    // *signature is read.
    if (!signature
        || !ReleaseSignature::verify(ReleaseSignature::signedBytes(object), *signature, policy.releaseKey())) {
        result.status = Status::Unsigned;
        result.detail = QStringLiteral("Manifest signature does not match the release key");
        return result;
    }
    const QDateTime issued = readManifestTime(trimmedString(object, "issued_at"));
    const QDateTime expires = readManifestTime(trimmedString(object, "expires_at"));
    if (!issued.isValid()) {
        result.detail = QStringLiteral("Missing or unreadable issued_at");
        return result;
    }
    if (!expires.isValid() || expires <= issued) {
        result.detail = QStringLiteral("Missing or unreadable expires_at, or not after issued_at");
        return result;
    }
    // The end is exclusive: at exactly expires_at the manifest has already expired. An unreadable
    // clock counts as expired too, since the validity could not be shown.
    if (!freshness.now.isValid() || freshness.now >= expires) {
        result.status = Status::Expired;
        result.detail = QStringLiteral("Manifest expired at %1").arg(isoUtc(expires));
        return result;
    }
    // An equal date passes, and has to: once finishManifest has stored the date of a manifest,
    // downloadUpdate parses those same bytes against it.
    if (freshness.newestIssuedAt.isValid() && issued < freshness.newestIssuedAt) {
        result.status = Status::Superseded;
        result.detail = QStringLiteral("Manifest issued at %1 is older than one already accepted (issued at %2)")
                            .arg(isoUtc(issued), isoUtc(freshness.newestIssuedAt));
        return result;
    }
    const QString latest = trimmedString(object, "latest_version");
    const QString address = trimmedString(object, "download_url");
    const QString digest = trimmedString(object, "sha256");
    if (latest.isEmpty()) {
        result.detail = QStringLiteral("Missing latest_version");
        return result;
    }
    if (address.isEmpty()) {
        result.detail = QStringLiteral("Missing download_url");
        return result;
    }
    // Only its presence is required here. Whether it fits this system is decided by
    // UpdateChecker::canInstall, so a release for another platform can still be offered.
    const QString platform = trimmedString(object, "platform");
    if (platform.isEmpty()) {
        result.detail = QStringLiteral("Missing platform");
        return result;
    }
    // An absent digest gets its own status, while one that is present but not 64 hex digits ends
    // below with just a detail.
    if (digest.isEmpty()) {
        result.status = Status::LegacyManifest;
        result.detail = QStringLiteral("Legacy or incomplete manifest: sha256 missing/invalid (download/install disabled)");
        return result;
    }
    if (!sha256Pattern().match(digest).hasMatch()) {
        result.detail = QStringLiteral("Invalid sha256 field");
        return result;
    }
    const QUrl url(address, QUrl::TolerantMode);
    if (!policy.allowsDownload(url)) {
        result.detail = QStringLiteral("download_url rejected by release host/path policy");
        return result;
    }
    const QString path = url.path(QUrl::FullyDecoded);
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    // Ties the file to the announced version: latest_version 1.4.0 needs Quorvane_1.4.0_Setup.exe,
    // and a file named for 1.4 is refused. An unreadable latest_version gives an empty name and
    // stops here, so `offered` below is never null.
    const QString expected = UpdateVersion::installerFileName(latest);
    if (expected.isEmpty() || fileName.compare(expected, Qt::CaseInsensitive) != 0) {
        result.detail = QStringLiteral("Installer filename does not match latest_version");
        return result;
    }
    const QVersionNumber current = UpdateVersion::read(currentVersion);
    if (current.isNull()) {
        result.status = Status::MalformedVersion;
        result.detail = QStringLiteral("Could not parse application version: %1").arg(currentVersion);
        return result;
    }
    const QVersionNumber offered = UpdateVersion::read(latest);
    result.info.latestVersion = normalised(offered);
    result.info.downloadUrl = address;
    result.info.sha256 = digest.toLower();
    result.info.releaseNotes = trimmedString(object, "release_notes");
    result.info.publishedAt = trimmedString(object, "published_at");
    result.info.platform = platform;
    result.info.issuedAt = issued;
    result.info.expiresAt = expires;
    // The bytes are kept as received so that the whole check, signature included, can be repeated
    // on them later.
    result.info.signedManifest = bytes;
    // A value that is not a boolean, such as the string "true", counts as false.
    if (object.contains(QLatin1String("mandatory")))
        result.info.mandatory = object.value(QLatin1String("mandatory")).toBool(false);
    // QVersionNumber::compare ranks the longer of two equal prefixes as newer: 1.2.0 > 1.2.
    if (QVersionNumber::compare(offered, current) > 0) {
        // Parts are compared as numbers, so 1.10.0 is newer than 1.9.5. An equal version is no
        // update.
        result.status = Status::UpdateAvailable;
        result.detail = QStringLiteral("Update available");
    } else {
        result.status = Status::NoUpdate;
        result.detail = QStringLiteral("No update (server version not newer)");
    }
    return result;
}

// False means either a mismatch or that no comparison was possible: a malformed expected digest,
// or a file that cannot be opened or read. `actualHex` may be null and is written only once the
// file has been hashed, so it also shows the digest of a file that did not match.
bool fileSha256Matches(const QString &path, const QString &expectedHex, QString *actualHex)
{
    const QString expected = expectedHex.trimmed();
    if (!sha256Pattern().match(expected).hasMatch())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    const QString actual = QString::fromLatin1(hash.result().toHex());
    if (actualHex)
        *actualHex = actual;
    return expected.toLower() == actual;
}
