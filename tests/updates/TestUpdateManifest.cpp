/*
 * Checks how signed update manifests are parsed, verified and dated, along with version texts,
 * file digests, failure messages and release-note HTML. The manifest tests start from one default
 * JSON object, which helpers edit and then sign, or sign and then edit; the difference decides
 * whether a row tests a field rule or the signature. The signing key is created once and shared,
 * so a manifest built in a data function still verifies under the policy used when the test body
 * runs. Time is passed to the parser as an argument, so results do not depend on the clock of the
 * machine.
 */
#include "support/ReleaseNotes.h"
#include "support/TestReleaseKey.h"
#include "support/UpdateManifest.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using Status = ManifestParseResult::Status;
// Lets Qt Test carry the status in a data column and fetch it again in the test body. The macro
// specialises a template, so it has to stay at global scope, outside the namespace below.
Q_DECLARE_METATYPE(ManifestParseResult::Status)

namespace {

// Exactly 64 hexadecimal digits, the length of a SHA-256. Rows derive malformed digests from it:
// the first 63 digits are one too short, and those 63 plus "g" have the right length but a
// character that is not hexadecimal.
const QString kDigest = QStringLiteral("0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef");
/** The time the checks below run at: inside the default manifest's window (December to March). */
const QDateTime kNow(QDate(2027, 1, 2), QTime(8, 0), Qt::UTC);

ReleasePolicy testPolicy();

/** The key this test's manifests are signed with; the policy under test trusts it. */
const TestReleaseKey &releaseKey()
{
    // Created on first use and kept for the whole run. Signing and checking have to share this one
    // instance: a separate TestReleaseKey holds a different key, which the "signed by another key"
    // row relies on.
    static const TestReleaseKey key;
    return key;
}

// Builds the unsigned manifest that the rows vary. The defaults describe a valid 1.3.0 release, so
// a row states just what it changes. The blanks around "Notes" are deliberate: parsesTheManifest
// expects them to be trimmed. The dates are repeated as QDateTime values in the tests below and
// must be changed together with them.
QJsonObject manifestObject(const QJsonObject &changes, const QStringList &removed = {})
{
    QJsonObject object{{"latest_version", "1.3.0"},
                       {"download_url", "https://updates.example.org/downloads/Quorvane_1.3.0_Setup.exe"},
                       {"sha256", kDigest},
                       {"platform", "windows"},
                       {"release_notes", "  Notes  "},
                       {"published_at", "2026-12-01"},
                       {"issued_at", "2026-12-01T10:00:00Z"},
                       {"expires_at", "2027-03-01T10:00:00Z"}};
    // Inserting replaces a default of the same name or adds a new key. Removal comes second, so a
    // key named in both arguments ends up absent.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        object.insert(it.key(), it.value());
    for (const QString &key : removed)
        object.remove(key);
    return object;
}

/** A manifest signed by the release key, with `changes` made and `removed` taken out before signing. */
QByteArray manifest(const QJsonObject &changes, const QStringList &removed = {})
{
    // The edits are made before signing, so the signature matches and a row built this way is
    // judged on its fields.
    return releaseKey().signedManifest(manifestObject(changes, removed));
}

/** A signed manifest whose `key` was set to `value` after signing. */
QByteArray changedAfterSigning(const QString &key, const QJsonValue &value)
{
    // Signs the default manifest, reads it back and overwrites one key, leaving the old signature
    // in place. With "signature" as the key it is the signature itself that is replaced and the
    // content stays as signed.
    QJsonObject object = QJsonDocument::fromJson(manifest({})).object();
    object.insert(key, value);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Joins the accepted download host to the public half of releaseKey(). A manifest signed by any
// other instance is reported as Unsigned under this policy.
ReleasePolicy testPolicy()
{
    return ReleasePolicy(QStringLiteral("updates.example.org"), releaseKey().publicKey());
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data fills a table
// first, and the slot of the same name without that ending then runs once for each row. The
// pairing is by name alone, so both have to be renamed together.
class TestUpdateManifest : public QObject
{
    Q_OBJECT
private slots:
    void parsesTheManifest_data();
    void parsesTheManifest();
    void holdsTheSignedDates_data();
    void holdsTheSignedDates();
    void verifiesEd25519Signatures_data();
    void verifiesEd25519Signatures();
    void releaseKeyIsAnEd25519Key();
    void signedBytesAreTheReleaseToolsBytes();
    void readsVersionTexts_data();
    void readsVersionTexts();
    void fileDigest();
    void failureMessagesFollowTheReasonCode_data();
    void failureMessagesFollowTheReasonCode();
    void rendersReleaseNotes_data();
    void rendersReleaseNotes();
    void compiledInNotesFollowTheLineFormat();
};

// Rows for a fixed time inside the window and no earlier manifest seen. The detail text is
// compared as well as the status, because several different refusals share the status
// InvalidMetadata.
void TestUpdateManifest::parsesTheManifest_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("current");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("detail");

    const QString url = QStringLiteral("download_url");
    QTest::addRow("newer release") << manifest({}) << "1.2" << Status::UpdateAvailable << "Update available";
    // Version numbers compare by segment, and when one is a prefix of the other the longer is
    // newer, so 1.2.0 counts as newer than 1.2. The address changes along with the version because
    // the installer's file name has to match it.
    QTest::addRow("1.2.0 offered to a running 1.2")
        << manifest({{"latest_version", "1.2.0"}, {url, "https://updates.example.org/downloads/Quorvane_1.2.0_Setup.exe"}})
        << "1.2" << Status::UpdateAvailable << "Update available";
    QTest::addRow("equal version") << manifest({}) << "1.3.0" << Status::NoUpdate
                                   << "No update (server version not newer)";
    // Only the leading number of the running version is compared: "1.3.0 beta" reads as 1.3.0,
    // which equals the offered version, so there is no update.
    QTest::addRow("running a display version") << manifest({}) << "1.3.0 beta" << Status::NoUpdate
                                               << "No update (server version not newer)";
    // An absent or blank digest gives LegacyManifest, while one that is present but malformed
    // gives InvalidMetadata. The two must stay apart, as the user sees a different message for
    // each.
    QTest::addRow("no sha256") << manifest({}, {"sha256"}) << "1.2" << Status::LegacyManifest
                               << "Legacy or incomplete manifest: sha256 missing/invalid (download/install disabled)";
    QTest::addRow("blank sha256") << manifest({{"sha256", "   "}}) << "1.2" << Status::LegacyManifest
                                  << "Legacy or incomplete manifest: sha256 missing/invalid (download/install disabled)";
    QTest::addRow("63 digits") << manifest({{"sha256", kDigest.left(63)}}) << "1.2" << Status::InvalidMetadata
                               << "Invalid sha256 field";
    QTest::addRow("not hexadecimal") << manifest({{"sha256", kDigest.left(63) + "g"}}) << "1.2"
                                     << Status::InvalidMetadata << "Invalid sha256 field";
    // A JSON number is not converted to text, so 1.3 without quotes is treated as if the field
    // were absent.
    QTest::addRow("version as a number") << manifest({{"latest_version", 1.3}}) << "1.2" << Status::InvalidMetadata
                                         << "Missing latest_version";
    QTest::addRow("no download_url") << manifest({}, {url}) << "1.2" << Status::InvalidMetadata
                                     << "Missing download_url";
    // Each address departs from the accepted form in one respect: the scheme, embedded
    // credentials, a foreign host, a subdomain, another directory, or an extra directory level. A
    // failing row therefore points at one rule.
    const QString rejected = QStringLiteral("download_url rejected by release host/path policy");
    for (const char *address : {"http://updates.example.org/downloads/Quorvane_1.3.0_Setup.exe",
                                "https://user:pw@updates.example.org/downloads/Quorvane_1.3.0_Setup.exe",
                                "https://evil.example.com/downloads/Quorvane_1.3.0_Setup.exe",
                                "https://cdn.updates.example.org/downloads/Quorvane_1.3.0_Setup.exe",
                                "https://updates.example.org/files/Quorvane_1.3.0_Setup.exe",
                                "https://updates.example.org/downloads/sub/Quorvane_1.3.0_Setup.exe"})
        QTest::addRow("address %s", address) << manifest({{url, address}}) << "1.2" << Status::InvalidMetadata
                                             << rejected;
    QTest::addRow("www prefix is the host")
        << manifest({{url, "https://www.updates.example.org/downloads/Quorvane_1.3.0_Setup.exe"}}) << "1.2"
        << Status::UpdateAvailable << "Update available";
    // The address passes the host and path policy, but its file name says 1.3 while the manifest
    // says 1.3.0. The two are compared as written, not as equivalent versions, hence the separate
    // detail text.
    QTest::addRow("file names 1.3 for 1.3.0")
        << manifest({{url, "https://updates.example.org/downloads/Quorvane_1.3_Setup.exe"}}) << "1.2"
        << Status::InvalidMetadata << "Installer filename does not match latest_version";
    QTest::addRow("file name in capitals")
        << manifest({{url, "https://updates.example.org/downloads/QUORVANE_1.3.0_SETUP.EXE"}}) << "1.2"
        << Status::UpdateAvailable << "Update available";
    // Version and file name agree here, so the refusal comes from the policy's file name pattern
    // and not from the comparison of the two.
    QTest::addRow("five segments never match the installer pattern")
        << manifest({{"latest_version", "1.3.0.0.1"},
                     {url, "https://updates.example.org/downloads/Quorvane_1.3.0.0.1_Setup.exe"}})
        << "1.2" << Status::InvalidMetadata << rejected;
    QTest::addRow("no platform") << manifest({}, {"platform"}) << "1.2" << Status::InvalidMetadata
                                 << "Missing platform";

    // The trailing underscore is needed because "unsigned" is a C++ keyword. Both texts go with
    // the status Unsigned: this one when no usable signature text is present, the next when there
    // is one but it does not verify.
    const QString unsigned_ = QStringLiteral("Manifest is not signed");
    const QString wrongSignature = QStringLiteral("Manifest signature does not match the release key");
    QJsonObject plain = manifestObject({});
    QTest::addRow("unsigned") << QJsonDocument(plain).toJson() << "1.2" << Status::Unsigned << unsigned_;
    QTest::addRow("blank signature") << changedAfterSigning("signature", " ") << "1.2" << Status::Unsigned
                                     << unsigned_;
    QTest::addRow("signature as a number") << changedAfterSigning("signature", 7) << "1.2" << Status::Unsigned
                                           << unsigned_;
    // Signs the same content as the default manifest with a second key, so the key is the only
    // reason for the refusal.
    const TestReleaseKey otherKey;
    QTest::addRow("signed by another key") << otherKey.signedManifest(plain) << "1.2" << Status::Unsigned
                                           << wrongSignature;
    // Sixty-four "f" characters are a well-formed digest, so only the signature can reveal the
    // change.
    QTest::addRow("digest changed after signing")
        << changedAfterSigning("sha256", QString(64, QLatin1Char('f'))) << "1.2" << Status::Unsigned << wrongSignature;
    // The new address names 1.4.0 while latest_version is still 1.3.0. The expected detail is the
    // signature's and not the file name mismatch, which fixes the order: the signature is checked
    // before the file name.
    QTest::addRow("download moved after signing")
        << changedAfterSigning("download_url", "https://updates.example.org/downloads/Quorvane_1.4.0_Setup.exe")
        << "1.2" << Status::Unsigned << wrongSignature;
    // A key added to the signed object also breaks the signature, so it covers the whole object
    // and not just a list of known fields.
    QTest::addRow("a key added after signing") << changedAfterSigning("mandatory", true) << "1.2" << Status::Unsigned
                                               << wrongSignature;
    QTest::addRow("signature not base64") << changedAfterSigning("signature", "not*base64!") << "1.2"
                                          << Status::Unsigned << wrongSignature;
    // Base64 of 63 bytes decodes without error, unlike the row above, so this reaches the check
    // with a signature one byte short of the 64 that Ed25519 uses.
    QTest::addRow("signature cut short")
        << changedAfterSigning("signature", QString::fromLatin1(releaseKey().sign("x").left(63).toBase64())) << "1.2"
        << Status::Unsigned << wrongSignature;
    QTest::addRow("running version unreadable") << manifest({}) << "beta" << Status::MalformedVersion
                                                << "Could not parse application version: beta";
    // An array is valid JSON but not an object, so the parser reports no error of its own. The
    // expected text is taken from a default QJsonParseError, whose code is NoError, so it follows
    // Qt's wording.
    QTest::addRow("a JSON array") << QByteArray("[1, 2]") << "1.2" << Status::InvalidMetadata
                                  << QStringLiteral("Invalid JSON (%1)").arg(QJsonParseError().errorString());
    // One byte over the limit. The body is all blanks and would fail as JSON too, so the expected
    // detail shows that the size is checked before anything is parsed.
    QTest::addRow("over the size cap") << QByteArray(kUpdateManifestByteLimit + 1, ' ') << "1.2"
                                       << Status::InvalidMetadata << "Manifest too large";
    QTest::addRow("broken JSON") << QByteArray("{\"latest_version\":") << "1.2" << Status::InvalidMetadata
                                 << "Invalid JSON (unterminated object)";
}

void TestUpdateManifest::parsesTheManifest()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, current);
    QFETCH(Status, status);
    QFETCH(QString, detail);
    // The empty second date means that no manifest has been accepted before, so nothing here can
    // be Superseded.
    const ManifestParseResult result = parseUpdateManifest(body, current, testPolicy(), {kNow, {}});
    // The detail is compared first because a failed QCOMPARE ends the test function, and the text
    // tells more about a wrong outcome than the status value does.
    QCOMPARE(result.detail, detail);
    QCOMPARE(result.status, status);
    // With these two statuses the parsed fields have to be filled in, even when there is nothing
    // newer to install. The values are the defaults from manifestObject, so a new row with either
    // status must leave notes, digest, platform and dates unchanged. The signed manifest must be
    // the received body byte for byte.
    if (status == Status::UpdateAvailable || status == Status::NoUpdate) {
        QCOMPARE(result.info.releaseNotes, QStringLiteral("Notes"));
        QCOMPARE(result.info.sha256, kDigest);
        QCOMPARE(result.info.platform, QStringLiteral("windows"));
        QCOMPARE(result.info.signedManifest, body);
        QCOMPARE(result.info.issuedAt, QDateTime(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC));
        QCOMPARE(result.info.expiresAt, QDateTime(QDate(2027, 3, 1), QTime(10, 0), Qt::UTC));
    }
}

// Varies the current time and the issue date of the newest manifest seen so far; the running
// version stays at 1.2, so an acceptable manifest always gives UpdateAvailable.
void TestUpdateManifest::holdsTheSignedDates_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("newestSeen");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("detail");

    const QDateTime issued(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
    const QDateTime expires(QDate(2027, 3, 1), QTime(10, 0), Qt::UTC);
    const QString available = QStringLiteral("Update available");
    QTest::addRow("inside its window, none seen before") << manifest({}) << kNow << QDateTime() << Status::UpdateAvailable
                                                         << available;
    // Equal issue dates are accepted, so checking the same manifest again does not make it
    // Superseded.
    QTest::addRow("the newest seen is this one") << manifest({}) << kNow << issued << Status::UpdateAvailable
                                                 << available;
    QTest::addRow("newer than the newest seen") << manifest({}) << kNow << issued.addDays(-30)
                                                << Status::UpdateAvailable << available;
    // The window excludes its end: 09:59:59 on 1 March is still accepted, while 10:00:00, in the
    // "at its expiry" row, is Expired.
    QTest::addRow("a second before it expires") << manifest({}) << expires.addSecs(-1) << QDateTime()
                                                << Status::UpdateAvailable << available;
    // 11:00 at +01:00 is 10:00 UTC, the same instant as the newest seen, so the manifest is
    // accepted as equally recent.
    QTest::addRow("an offset other than UTC")
        << manifest({{"issued_at", "2026-12-01T11:00:00+01:00"}}) << kNow << issued << Status::UpdateAvailable
        << available;
    const QString expired = QStringLiteral("Manifest expired at 2027-03-01T10:00:00Z");
    QTest::addRow("at its expiry") << manifest({}) << expires << QDateTime() << Status::Expired << expired;
    QTest::addRow("a year later") << manifest({}) << expires.addYears(1) << QDateTime() << Status::Expired << expired;
    // Both refusals apply here: the manifest is past its expiry and 60 days older than the newest
    // seen. Expired is the one reported.
    QTest::addRow("expired and replayed") << manifest({}) << expires.addDays(1) << issued.addDays(60)
                                          << Status::Expired << expired;
    // A single second is enough: issued at 10:00:00 against 10:00:01 already seen. The detail
    // names both instants in UTC.
    QTest::addRow("issued before the newest seen")
        << manifest({}) << kNow << issued.addSecs(1) << Status::Superseded
        << "Manifest issued at 2026-12-01T10:00:00Z is older than one already accepted (issued at "
           "2026-12-01T10:00:01Z)";
    const QString noIssue = QStringLiteral("Missing or unreadable issued_at");
    // One text covers a missing expiry, an unreadable one and one that is not later than the issue
    // date.
    const QString noExpiry = QStringLiteral("Missing or unreadable expires_at, or not after issued_at");
    QTest::addRow("no issued_at") << manifest({}, {"issued_at"}) << kNow << QDateTime() << Status::InvalidMetadata
                                  << noIssue;
    QTest::addRow("no expires_at") << manifest({}, {"expires_at"}) << kNow << QDateTime() << Status::InvalidMetadata
                                   << noExpiry;
    QTest::addRow("a date without a time") << manifest({{"issued_at", "2026-12-01"}}) << kNow << QDateTime()
                                           << Status::InvalidMetadata << noIssue;
    // Without an offset the instant would depend on the local time zone, so the text counts as
    // unreadable.
    QTest::addRow("a time without an offset") << manifest({{"expires_at", "2027-03-01T10:00:00"}}) << kNow
                                              << QDateTime() << Status::InvalidMetadata << noExpiry;
    QTest::addRow("a date as a number") << manifest({{"issued_at", 1767225600}}) << kNow << QDateTime()
                                        << Status::InvalidMetadata << noIssue;
    // Both dates are the same instant, which leaves an empty window. The expiry has to be strictly
    // later.
    QTest::addRow("expiring when issued") << manifest({{"expires_at", "2026-12-01T10:00:00Z"}}) << kNow << QDateTime()
                                          << Status::InvalidMetadata << noExpiry;
    const QString wrongSignature = QStringLiteral("Manifest signature does not match the release key");
    // The clock is a day past the signed expiry, and the altered date of 2099 would make the
    // manifest current again. The result must be Unsigned, so the dates count for nothing unless
    // the signature holds.
    QTest::addRow("expiry moved after signing") << changedAfterSigning("expires_at", "2099-01-01T00:00:00Z")
                                                << expires.addDays(1) << QDateTime() << Status::Unsigned
                                                << wrongSignature;
    // The newest seen is 2 December, so the signed date of 1 December would be Superseded and the
    // altered one of 1 January would pass. The signature decides before either comparison.
    QTest::addRow("issue date moved after signing") << changedAfterSigning("issued_at", "2027-01-01T00:00:00Z") << kNow
                                                    << issued.addDays(1) << Status::Unsigned << wrongSignature;
}

void TestUpdateManifest::holdsTheSignedDates()
{
    QFETCH(QByteArray, body);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, newestSeen);
    QFETCH(Status, status);
    QFETCH(QString, detail);
    const ManifestParseResult result = parseUpdateManifest(body, "1.2", testPolicy(), {now, newestSeen});
    QCOMPARE(result.detail, detail);
    QCOMPARE(result.status, status);
}

void TestUpdateManifest::verifiesEd25519Signatures_data()
{
    // RFC 8032, section 7.1, tests 1 and 2: published keys, messages and signatures.
    const QByteArray key1 = QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    const QByteArray signature1 = QByteArray::fromHex(
        "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");
    const QByteArray key2 = QByteArray::fromHex("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c");
    const QByteArray message2 = QByteArray::fromHex("72");
    const QByteArray signature2 = QByteArray::fromHex(
        "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00");
    // Changes the lowest bit of the byte at index 10, from 0x82 to 0x83. The length stays at 64,
    // so the refusal has to come from the verification itself.
    QByteArray flipped = signature2;
    flipped[10] = char(flipped.at(10) ^ 0x01);

    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("signature");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<bool>("valid");
    QTest::addRow("test 1, empty message") << QByteArray() << signature1 << key1 << true;
    QTest::addRow("test 2, one byte") << message2 << signature2 << key2 << true;
    QTest::addRow("test 2 under the key of test 1") << message2 << signature2 << key1 << false;
    QTest::addRow("another message") << QByteArray::fromHex("73") << signature2 << key2 << false;
    QTest::addRow("one signature bit flipped") << message2 << flipped << key2 << false;
    // This row and the two after it give lengths that Ed25519 does not allow: 63 or 0 bytes for
    // the signature instead of 64, and 31 for the key instead of 32. The answer must be a plain
    // false.
    QTest::addRow("signature cut short") << message2 << signature2.left(63) << key2 << false;
    QTest::addRow("key cut short") << message2 << signature2 << key2.left(31) << false;
    QTest::addRow("no signature") << message2 << QByteArray() << key2 << false;
}

void TestUpdateManifest::verifiesEd25519Signatures()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, signature);
    QFETCH(QByteArray, key);
    QFETCH(bool, valid);
    QCOMPARE(ReleaseSignature::verify(message, signature, key), valid);
}

void TestUpdateManifest::releaseKeyIsAnEd25519Key()
{
    // A key that does not decode to 32 bytes would refuse every genuine release.
    QCOMPARE(ReleaseSignature::releasePublicKey().size(), 32);
    // A policy built from the host alone must not accept a manifest signed with a freshly made
    // test key. The content is otherwise valid for this host and time, so Unsigned can only come
    // from the key.
    const TestReleaseKey key;
    const QByteArray body = key.signedManifest(manifestObject({}));
    QCOMPARE(parseUpdateManifest(body, "1.2", ReleasePolicy(QStringLiteral("updates.example.org")), {kNow, {}}).status,
             Status::Unsigned);
}

void TestUpdateManifest::signedBytesAreTheReleaseToolsBytes()
{
    // The release is signed by a tool outside the program: both must sign and check the same bytes.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    // QSKIP leaves the function and reports the test as skipped, so a machine without Python does
    // not fail the run.
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    // The notes hold characters that JSON writers may treat differently: umlauts, quotation marks,
    // a line break, a slash and a tab. The boolean adds a value that is not a string. This local
    // variable hides the helper function of the same name.
    QJsonObject manifest = manifestObject({{"release_notes", "Neu: Kürbis-Öl, \"Tiger\" nuts\n- 2/3 faster\ttab"},
                                           {"mandatory", true}});
    // Both sides have to drop this entry. It also has to exist, because the script's pop raises an
    // error when the key is absent.
    manifest.insert(QStringLiteral("signature"), QStringLiteral("left out of what is signed"));
    QProcess tool;
    // The script writes to the binary buffer of stdout, so neither the console encoding nor
    // line-end translation can alter the bytes being compared.
    tool.start(python, {QStringLiteral("-c"),
                        QStringLiteral("import json, sys\n"
                                       "m = json.loads(sys.stdin.read())\n"
                                       "m.pop('signature')\n"
                                       "sys.stdout.buffer.write(json.dumps(m, sort_keys=True, separators=(',', ':'), "
                                       "ensure_ascii=False).encode('utf-8'))\n")});
    QVERIFY(tool.waitForStarted());
    // The indented form is sent on purpose: the script parses and rewrites it, so the layout of
    // the input has no effect on the result.
    tool.write(QJsonDocument(manifest).toJson(QJsonDocument::Indented));
    // The script reads until end of input. Without closing the channel it would go on waiting, and
    // the wait below would run out after 30 seconds.
    tool.closeWriteChannel();
    QVERIFY(tool.waitForFinished(30000));
    QCOMPARE(tool.exitCode(), 0);
    QCOMPARE(ReleaseSignature::signedBytes(manifest), tool.readAllStandardOutput());
}

// An empty "read" column means that the text holds no usable version. Reading starts at the first
// character and stops where the number ends, so "1.2.3-rc1" gives 1.2.3 and "v1.2" gives nothing.
void TestUpdateManifest::readsVersionTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("read");
    QTest::addRow("display version") << "0.9.9.2 beta" << "0.9.9.2";
    QTest::addRow("pre-release suffix") << "1.2.3-rc1" << "1.2.3";
    QTest::addRow("leading zeros") << "01.2" << "1.2";
    QTest::addRow("letter first") << "v1.2" << "";
    QTest::addRow("empty") << "  " << "";
}

void TestUpdateManifest::readsVersionTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, read);
    const QVersionNumber version = UpdateVersion::read(text);
    QCOMPARE(version.isNull() ? QString() : version.toString(), read);
    // The file name is built from the version as read, not from the raw text: "01.2" gives
    // Quorvane_1.2_Setup.exe. An unreadable text gives an empty name.
    QCOMPARE(UpdateVersion::installerFileName(text),
             read.isEmpty() ? QString() : QStringLiteral("Quorvane_%1_Setup.exe").arg(read));
}

void TestUpdateManifest::fileDigest()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("a.exe")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("abc");
    // Closing flushes the buffered bytes to disk; until then the digest could be taken over an
    // empty file.
    file.close();
    // The published SHA-256 of the three bytes "abc".
    const QString abc = QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // A marker value that shows whether the call wrote to its output argument.
    QString actual = QStringLiteral("untouched");
    // The expected digest may be in capitals, while the digest handed back is in lower case.
    QVERIFY(fileSha256Matches(file.fileName(), abc.toUpper(), &actual));
    QCOMPARE(actual, abc);
    QVERIFY(!fileSha256Matches(file.fileName(), kDigest));
    actual = QStringLiteral("untouched");
    // An expected digest of 63 digits is refused, and the output argument keeps its marker, so
    // callers must not read it as a computed digest after such a refusal.
    QVERIFY(!fileSha256Matches(file.fileName(), abc.left(63), &actual));
    QCOMPARE(actual, QStringLiteral("untouched"));
    QVERIFY(!fileSha256Matches(dir.filePath(QStringLiteral("missing.exe")), abc));
}

// Only the start of each text is fixed, so the advice that follows it can be reworded without
// touching these rows.
void TestUpdateManifest::failureMessagesFollowTheReasonCode_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("textStart");
    QTest::addRow("legacy") << "legacy_manifest" << "Update check" << "Update information from the server is incomplete";
    for (const char *reason : {"invalid_metadata", "malformed_version", "url_policy", "invalid_url"})
        QTest::addRow("%s", reason) << reason << "Update check" << "Invalid update information was received.";
    // The information was never read: the server sent the check elsewhere, or took too long.
    QTest::addRow("redirect_policy") << "redirect_policy" << "Update check"
                                     << "The update server redirected the check to an address Quorvane does not follow";
    QTest::addRow("deadline") << "deadline" << "Update server unavailable"
                              << "The update server did not send the update information within 30 seconds";
    for (const char *reason : {"network", "redirect"})
        QTest::addRow("%s", reason) << reason << "Update server unavailable" << "Unable to reach the update server";
    QTest::addRow("expired") << "expired" << "Update check" << "The update information from the server has expired";
    QTest::addRow("superseded") << "superseded" << "Update check"
                                << "The update information from the server is older than update information";
    // A reason code without a message of its own falls back to a general one, so a new code still
    // gives the user a title and a text.
    QTest::addRow("unknown") << "something_new" << "Update Check Failed" << "Unable to check for updates";
}

void TestUpdateManifest::failureMessagesFollowTheReasonCode()
{
    QFETCH(QString, reason);
    QFETCH(QString, title);
    QFETCH(QString, textStart);
    const UpdateFailureMessage message = updateCheckFailureMessage(reason);
    QCOMPARE(message.title, title);
    // On failure this prints the whole message, since the comparison alone would only say that the
    // start did not match.
    QVERIFY2(message.text.startsWith(textStart), qPrintable(message.text));
}

// The HTML is compared as one exact string, so any change to a style or to spacing in the renderer
// has to be repeated here.
void TestUpdateManifest::rendersReleaseNotes_data()
{
    QTest::addColumn<QString>("notes");
    QTest::addColumn<QString>("html");
    const QString open = QStringLiteral("<html><body style=\"margin:0; padding:8px 4px;\">");
    const QString close = QStringLiteral("</body></html>");
    QTest::addRow("title and an escaped bullet")
        << "T\n- a<b"
        << "<html><body style=\"margin:0; padding:8px 4px;\"><h1 style=\"margin:0 0 12px 0; font-size:16pt;\">T</h1>"
           "<ul style=\"margin:4px 0 10px 18px; padding:0;\"><li style=\"margin:3px 0;\">a&lt;b</li></ul></body></html>";
    // Empty notes still give a complete document, with a 10-pixel spacer as its body.
    QTest::addRow("empty text") << "" << open + "<div style=\"height:10px;\"></div>" + close;
    // The round bullet works like "- ", and the carriage return before the line break is dropped.
    // The title is the first line that is not a bullet, even after a list, and the list is closed
    // before the heading starts.
    QTest::addRow("a bullet before the title")
        << "\u2022 first\r\nTitle & co"
        << open + "<ul style=\"margin:4px 0 10px 18px; padding:0;\"><li style=\"margin:3px 0;\">first</li></ul>"
               "<h1 style=\"margin:0 0 12px 0; font-size:16pt;\">Title &amp; co</h1>" + close;
    // Headings are matched with regard to case: "Stability" becomes a section heading, while
    // "stability" is an ordinary paragraph. "Version:" and "New" each have their own heading level
    // and style.
    QTest::addRow("headings are exact")
        << "T\nVersion: 1\nStability\nstability\nNew"
        << open + "<h1 style=\"margin:0 0 12px 0; font-size:16pt;\">T</h1>"
               "<h2 style=\"margin:4px 0 14px 0; font-size:12pt;\">Version: 1</h2>"
               "<h2 style=\"margin:18px 0 6px 0; font-size:12.5pt;\">Stability</h2>"
               "<p style=\"margin:6px 0;\">stability</p>"
               "<h3 style=\"margin:10px 0 4px 0; font-size:10.5pt;\">New</h3>" + close;
}

void TestUpdateManifest::rendersReleaseNotes()
{
    QFETCH(QString, notes);
    QFETCH(QString, html);
    QCOMPARE(ReleaseNotes::renderChangelogHtml(notes), html);
}

// Checks the notes built into the program against the line format the renderer understands:
// product name first, version second, then headings and bullets. An unknown heading would be shown
// as a plain paragraph, so it fails here instead.
void TestUpdateManifest::compiledInNotesFollowTheLineFormat()
{
    const QString notes = ReleaseNotes::readCompiledInReleaseNotes();
    QVERIFY(!notes.isEmpty());
    const QStringList lines = notes.split(QLatin1Char('\n'));
    QVERIFY(lines.first().startsWith(QLatin1String("Quorvane")));
    QVERIFY(lines.at(1).startsWith(QLatin1String("Version:")));
    // Every non-bullet line after the version line is a known heading: the notes are headed lists.
    for (const QString &line : lines.mid(2)) {
        // Blank lines and bullets need no further check. Only "- " is accepted as a bullet here,
        // although the renderer also takes the round one.
        if (line.isEmpty() || line.startsWith(QLatin1String("- ")))
            continue;
        QVERIFY2(ReleaseNotes::isChangelogSubHeading(line) || ReleaseNotes::isChangelogSectionHeading(line),
                 qPrintable(line));
    }
}

// Runs the tests with a QCoreApplication and no GUI, so no display is needed. The .moc file has to
// be included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestUpdateManifest)
#include "TestUpdateManifest.moc"
