/*
 * Writes support packages from a made-up home folder and reads them back, to hold their content,
 * manifest and messages to what the user agreed to. PackageFixture prepares a complete request; a
 * test changes one part of it, calls writeSupportPackage and looks into the archive with
 * archiveEntryNames, archiveEntryBytes and manifestOf. The manifest is checked against the stored
 * entries themselves, so its sizes and digests cannot drift from the data.
 */
#include "platform/DiagnosticLog.h"
#include "support/ArchiveContents.h"
#include "support/BackupManifest.h"
#include "support/FixtureFiles.h"
#include "support/SafeZipArchive.h"
#include "support/SupportPackage.h"
#include "support/ZipEntryModes.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QtTest>

using TestSupport::archiveEntryBytes;
using TestSupport::archiveEntryNames;

namespace {

// The digest expected in the manifest for a consented file of zero bytes, used by consentedFiles.
const QString kEmptyDigest = QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");

// A request whose folders all lie in a temporary home, so that no test reads the real user's data
// and the home path is known when its shortening is checked. The folder is deleted with the
// fixture.
struct PackageFixture
{
    QTemporaryDir home;
    SupportPackageRequest request;

    PackageFixture()
    {
        request.homeDirectory = home.path();
        request.dataDirectory = home.filePath(QStringLiteral("appdata/Quorvane"));
        request.documentsDirectory = home.filePath(QStringLiteral("Documents"));
        request.appVersion = QStringLiteral("0.9.9.2");
        request.platform = QStringLiteral("debian");
        // The health check has its own data folder setting. It must name the same folder as the
        // request, or the report would describe another place than the files beside it.
        request.health.dataDirectory = request.dataDirectory;
        // Reports 4 GiB free whatever the path, so the health report does not depend on the disk
        // of the machine. The shift needs a 64-bit value, since 1 << 32 does not fit an int.
        request.health.availableBytes = [](const QString &) { return std::optional<qint64>(1LL << 32); };
        // Only the data folder is made. Documents and Support do not exist yet, which
        // failuresWriteNothing relies on when it looks for new folders.
        QDir().mkpath(request.dataDirectory);
    }
    bool put(const QString &name, const QByteArray &bytes) const
    {
        return TestSupport::writeFile(request.dataDirectory + QLatin1Char('/') + name, bytes);
    }
    QString destination() const { return home.filePath(QStringLiteral("Support/package.zip")); }
};

// A manifest that is absent or not valid JSON gives an empty object, so the comparisons that
// follow fail with a plain message.
QJsonObject manifestOf(const QString &path)
{
    return QJsonDocument::fromJson(archiveEntryBytes(path, QStringLiteral("manifest.json"))).object();
}

} // namespace

/* The support package: what it holds with and without consent, and what it refuses. */
class TestSupportPackage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void noConsentHoldsOnlyDiagnostics();
    void consentedFiles_data();
    void consentedFiles();
    void failuresWriteNothing_data();
    void failuresWriteNothing();
    void applicationVersionLine_data();
    void applicationVersionLine();
    void homeFolderIsShortened();
    void carriesTheRunsDiagnosticLog();
};

void TestSupportPackage::initTestCase()
{
    // Sends QStandardPaths to test locations, so that code asking for a standard folder does not
    // touch the user's own. Qt Test runs this slot once before the first test, in time for the
    // first package.
    QStandardPaths::setTestModeEnabled(true);
}

// The data folder holds a settings file, so its absence from the package is due to the missing
// consent and not to a missing file.
void TestSupportPackage::noConsentHoldsOnlyDiagnostics()
{
    PackageFixture fixture;
    QVERIFY(fixture.put(QStringLiteral("settings.json"), "{}"));
    const OperationStatus written = writeSupportPackage(fixture.request, fixture.destination(), SupportPackageConsent());
    QVERIFY2(written.ok, qPrintable(written.message));
    const QString path = fixture.destination();
    QCOMPARE(archiveEntryNames(path), (QStringList{"app_version.txt", "system_info.txt", "data_health_report.txt",
                                            "diagnostic_log.txt", "manifest.json"}));

    const QByteArray raw = archiveEntryBytes(path, QStringLiteral("manifest.json"));
    const QJsonObject manifest = QJsonDocument::fromJson(raw).object();
    QCOMPARE(manifest.value("format").toString(), QStringLiteral("qvn_support_package"));
    QCOMPARE(manifest.value("privacyNotice").toString(),
             QStringLiteral("User data included only with explicit consent at export time."));
    const QJsonObject summary = manifest.value("summary").toObject();
    // The manifest does not count itself: the archive has five entries, and four are diagnostics.
    QCOMPARE(summary.value("diagnosticCount").toInt(), 4);
    for (const char *key : {"optionalIncluded", "optionalMissing", "optionalEmpty"})
        QCOMPARE(summary.value(QLatin1String(key)).toInt(), 0);
    const QJsonObject categories = manifest.value("optionalCategories").toObject();
    // QJsonObject returns its keys sorted, so this compares which categories there are, not the
    // order they were written in.
    QCOMPARE(categories.keys(), (QStringList{"batchesAndProductionLog", "customIngredientCatalog", "inventory", "recipes",
                                             "settings"}));
    // Compared as JSON values, so a category that is null or not a boolean fails, where toBool()
    // would turn it into false.
    for (const QJsonValue &value : categories)
        QCOMPARE(value, QJsonValue(false));

    const QJsonArray files = manifest.value("files").toArray();
    QCOMPARE(files.size(), 4);
    qint64 total = 0;
    for (const QJsonValue &value : files) {
        const QJsonObject file = value.toObject();
        // Only user files name their source; a diagnostic text is made for the package and has
        // none.
        QVERIFY(!file.contains("sourceName"));
        QCOMPARE(file.value("category").toString(), QStringLiteral("diagnostic"));
        // Size and digest are worked out again from the bytes in the archive, so the manifest must
        // describe what was stored.
        const QByteArray body = archiveEntryBytes(path, file.value("path").toString());
        QCOMPARE(file.value("bytes").toInteger(), body.size());
        QCOMPARE(file.value("sha256").toString(), sha256Hex(body));
        total += body.size();
    }
    QCOMPARE(summary.value("totalBytes").toInteger(), total);

    // Keys are written in order: "appVersion" < "appVersionDisplay" < ... < "summary".
    const QStringList rootKeys{"appVersion", "appVersionDisplay", "createdAtUtc", "diagnostics", "files",
                               "format", "formatVersion", "hostApp", "optionalCategories", "platform",
                               "privacyNotice", "summary"};
    // Starts below any position, so the first key needs only to be found. A key that is absent
    // gives -1, which is never greater than last, and fails as well.
    qsizetype last = -1;
    for (const QString &key : rootKeys) {
        // Searches the raw text because a parsed object sorts its keys itself and would hide the
        // written order. A line break and exactly four spaces match keys of the root only, as
        // deeper ones are indented further, and the closing quote keeps "format" from matching
        // "formatVersion".
        const qsizetype at = raw.indexOf("\n    \"" + key.toUtf8() + "\":");
        QVERIFY2(at > last, qPrintable(key));
        last = at;
    }
    // The health report ran on the data folder.
    QVERIFY(archiveEntryBytes(path, QStringLiteral("data_health_report.txt")).startsWith("Quorvane \xe2\x80\x94 Data Health Report\n"));
}

// Each row names the files put in the data folder, the consent as bits, the data entries expected
// in the archive and the path=status pairs expected in the manifest. A consented file that does
// not exist appears in the manifest only.
void TestSupportPackage::consentedFiles_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<int>("categoryFlags");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("statuses");
    QTest::newRow("settings without a layout") << QStringList{"settings.json"} << 0x10 << QStringList{"data/settings.json"}
                                               << QStringList{"data/settings.json=included",
                                                              "data/recipes_workspace_layout.json=missing"};
    // A file of zero bytes is still stored, and its status "empty" tells it apart from one that is
    // missing.
    QTest::newRow("zero-byte batches") << QStringList{"batches.json"} << 0x04 << QStringList{"data/batches.json"}
                                       << QStringList{"data/batches.json=empty", "data/production_log.json=missing"};
    // The lot file and the supplier prices are present but belong to no consent, so neither the
    // archive nor the manifest may mention them.
    QTest::newRow("inventory takes the items only")
        << QStringList{"inventory_autosave.csv", "inventory_lots.json", "supplier_price_intelligence.json"} << 0x02
        << QStringList{"data/inventory_autosave.csv"} << QStringList{"data/inventory_autosave.csv=included"};
    // All five consents ask for eight files, of which two exist. The other six are listed as
    // missing, in the fixed order of the categories.
    QTest::newRow("everything") << QStringList{"recipes_autosave.json", "ingredients.json"} << 0x1f
                                << QStringList{"data/recipes_autosave.json", "data/ingredients.json"}
                                << QStringList{"data/recipes_autosave.json=included",
                                               "data/recipe_lab_autosave.json=missing",
                                               "data/inventory_autosave.csv=missing", "data/batches.json=missing",
                                               "data/production_log.json=missing", "data/ingredients.json=included",
                                               "data/settings.json=missing",
                                               "data/recipes_workspace_layout.json=missing"};
}

void TestSupportPackage::consentedFiles()
{
    QFETCH(QStringList, present);
    QFETCH(int, categoryFlags);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, statuses);
    PackageFixture fixture;
    for (const QString &name : present)
        QVERIFY(fixture.put(name, name == QLatin1String("batches.json") ? QByteArray() : "content of " + name.toUtf8()));
    SupportPackageConsent consent;
    // Each bit stands for one consent: 0x10 sets only settings, 0x1f sets all five. The masked
    // number becomes true when it is not zero.
    consent.recipes = categoryFlags & 0x01;
    consent.inventory = categoryFlags & 0x02;
    consent.batchesAndProductionLog = categoryFlags & 0x04;
    consent.customIngredientCatalog = categoryFlags & 0x08;
    consent.settings = categoryFlags & 0x10;
    QVERIFY(writeSupportPackage(fixture.request, fixture.destination(), consent).ok);

    const QString path = fixture.destination();
    // Another program unpacks each entry as a regular file written by its owner only; the user's data
    // files readable by the owner alone, as a backup stores them.
    QString error;
    // An empty map means the modes could not be read. It is checked first, because the loop below
    // would otherwise pass without looking at anything.
    const QMap<QString, quint32> modes = zipEntryModes(path, &error);
    QVERIFY2(!modes.isEmpty(), qPrintable(error));
    for (auto it = modes.cbegin(); it != modes.cend(); ++it) {
        // Both values are octal and mark a regular file: 0600 lets only the owner read and write,
        // 0644 lets others read too. The message prints the mode in base 8 to match.
        const quint32 expected = it.key().startsWith(QLatin1String("data/")) ? 0100600 : 0100644;
        QVERIFY2(it.value() == expected, qPrintable(QStringLiteral("%1: %2").arg(it.key()).arg(it.value(), 0, 8)));
    }
    const QStringList names =
        QStringList{"app_version.txt", "system_info.txt", "data_health_report.txt", "diagnostic_log.txt"} + stored
                              + QStringList{"manifest.json"};
    QCOMPARE(archiveEntryNames(path), names);
    const QJsonObject manifest = manifestOf(path);
    QStringList found;
    qint64 diagnosticBytes = 0;
    qint64 optionalBytes = 0;
    int empty = 0;
    int missing = 0;
    for (const QJsonValue &value : manifest.value("files").toArray()) {
        const QJsonObject file = value.toObject();
        const QString status = file.value("status").toString();
        // Diagnostics only add to the byte total; the checks below are for user files.
        if (file.value("category").toString() == QLatin1String("diagnostic")) {
            diagnosticBytes += file.value("bytes").toInteger();
            continue;
        }
        found << file.value("path").toString() + QLatin1Char('=') + status;
        // The source name is the last part of the entry path: data/batches.json comes from
        // batches.json.
        QCOMPARE(file.value("sourceName").toString(), file.value("path").toString().section(QLatin1Char('/'), -1));
        // A missing file has neither size nor digest, so a reader of the manifest cannot take it
        // for an empty one, which has both.
        QCOMPARE(file.contains("bytes"), status != QLatin1String("missing"));
        QCOMPARE(file.contains("sha256"), status != QLatin1String("missing"));
        if (status == QLatin1String("empty")) {
            ++empty;
            QCOMPARE(file.value("sha256").toString(), kEmptyDigest);
            QCOMPARE(file.value("bytes").toInteger(), 0);
        }
        if (status == QLatin1String("missing"))
            ++missing;
        // For a missing file the absent value reads as 0, so it adds nothing to the total.
        optionalBytes += file.value("bytes").toInteger();
        if (status != QLatin1String("missing"))
            QCOMPARE(archiveEntryBytes(path, file.value("path").toString()).size(), file.value("bytes").toInteger());
    }
    // Compares the order as well as the statuses, since found is filled in the order of the
    // manifest.
    QCOMPARE(found, statuses);
    const QJsonObject summary = manifest.value("summary").toObject();
    QCOMPARE(summary.value("optionalEmpty").toInt(), empty);
    QCOMPARE(summary.value("optionalMissing").toInt(), missing);
    // The total covers diagnostics and user files together and leaves the manifest out.
    QCOMPARE(summary.value("totalBytes").toInteger(), diagnosticBytes + optionalBytes);
    QCOMPARE(manifest.value("optionalCategories").toObject().value("settings").toBool(), consent.settings);
}

void TestSupportPackage::failuresWriteNothing_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<bool>("unreadableSettings");
    QTest::addColumn<QString>("messageStart");
    QTest::newRow("blank destination") << "   " << false << "Support package destination path is empty.";
    // Only the start is compared, because the text in the parentheses is left open. The path in
    // the message is already shortened to ~, as in the reports.
    QTest::newRow("unreadable consented file") << "Support/package.zip" << true
                                               << "Could not read optional support file: ~/appdata/Quorvane/settings.json (";
}

void TestSupportPackage::failuresWriteNothing()
{
    QFETCH(QString, destination);
    QFETCH(bool, unreadableSettings);
    QFETCH(QString, messageStart);
    PackageFixture fixture;
    // A folder with the name of the settings file exists but cannot be read as a file. Unlike
    // removed permissions, this also works when the tests run as root.
    if (unreadableSettings)
        QVERIFY(QDir().mkpath(fixture.request.dataDirectory + QStringLiteral("/settings.json")));
    SupportPackageConsent consent;
    consent.settings = true;
    // Lists the top level of the home folder before the write. The destination lies in Support,
    // which does not exist yet, so a folder made before the failure would show up as a new name.
    const QStringList before = QDir(fixture.home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    // A blank destination is passed on as it is; joined to the home folder it would no longer be
    // blank, and the case would be lost.
    const QString target = destination.trimmed().isEmpty() ? destination : fixture.home.filePath(destination);
    const OperationStatus written = writeSupportPackage(fixture.request, target, consent);
    QVERIFY(!written.ok);
    QVERIFY2(written.message.startsWith(messageStart), qPrintable(written.message));
    QCOMPARE(QDir(fixture.home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// An empty version falls back to the build's own in the manifest. A line of its own appears only
// when the version given differs from the build's, so the third row is the only one with a line.
void TestSupportPackage::applicationVersionLine_data()
{
    QTest::addColumn<QString>("applicationVersion");
    QTest::addColumn<QString>("manifestVersion");
    QTest::addColumn<QString>("line");
    QTest::newRow("empty") << "" << "0.9.9.2" << "";
    QTest::newRow("the build's own") << "0.9.9.2" << "0.9.9.2" << "";
    QTest::newRow("another") << "1.0" << "1.0" << "Application version: 1.0";
}

void TestSupportPackage::applicationVersionLine()
{
    QFETCH(QString, applicationVersion);
    QFETCH(QString, manifestVersion);
    QFETCH(QString, line);
    PackageFixture fixture;
    fixture.request.appVersion = applicationVersion;
    QVERIFY(writeSupportPackage(fixture.request, fixture.destination(), SupportPackageConsent()).ok);
    const QStringList lines =
        QString::fromUtf8(archiveEntryBytes(fixture.destination(), QStringLiteral("app_version.txt"))).split(QLatin1Char('\n'));
    QCOMPARE(lines.mid(0, 3), (QStringList{"Quorvane", "Version: 0.9.9.2", "Display: 0.9.9.2 beta"}));
    // The extra line goes between the display version and the Qt version. Without it the Qt line
    // moves up to fourth place, which shows that no blank line is left behind.
    QCOMPARE(lines.at(3), line.isEmpty() ? QStringLiteral("Qt: ") + QLatin1String(qVersion()) : line);
    QCOMPARE(manifestOf(fixture.destination()).value("appVersion").toString(), manifestVersion);
    // The display text stays that of the build, even when the request names another version.
    QCOMPARE(manifestOf(fixture.destination()).value("appVersionDisplay").toString(), QStringLiteral("0.9.9.2 beta"));
}

void TestSupportPackage::homeFolderIsShortened()
{
    PackageFixture fixture;
    // Gives the health report a file to name, so that it has a path to shorten.
    QVERIFY(fixture.put(QStringLiteral("settings.json"), "[]"));
    QVERIFY(writeSupportPackage(fixture.request, fixture.destination(), SupportPackageConsent()).ok);
    const QString info = QString::fromUtf8(archiveEntryBytes(fixture.destination(), QStringLiteral("system_info.txt")));
    // The line breaks on both sides make this match the whole line, so nothing may stand before or
    // after the shortened path.
    QVERIFY2(info.contains(QStringLiteral("\nApp data path: ~/appdata/Quorvane\n")), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("\nDocuments path: ~/Documents\n")), qPrintable(info));
    const QString report = QString::fromUtf8(archiveEntryBytes(fixture.destination(), QStringLiteral("data_health_report.txt")));
    QVERIFY(report.contains(QStringLiteral("  file: ~/appdata/Quorvane/settings.json\n")));
    // The shortened path alone would not rule out a second mention in full, so the home folder
    // must not occur anywhere in either text.
    QVERIFY2(!report.contains(fixture.home.path()), qPrintable(report));
    QVERIFY(!info.contains(fixture.home.path()));
}

void TestSupportPackage::carriesTheRunsDiagnosticLog()
{
    PackageFixture fixture;
    DiagnosticLog log;
    log.append(QStringLiteral("[UPDATER] check failed redirect_policy Redirect target rejected by release policy: "
                              "http://localhost/version.json"));
    // A name in a line is escaped as the program's log escapes it: no forged second line.
    log.append(QStringLiteral("[UPDATER] check failed network a\nb"));
    // The request holds only a pointer, so the log has to live until writeSupportPackage returns.
    fixture.request.diagnosticLog = &log;
    QVERIFY(writeSupportPackage(fixture.request, fixture.destination(), SupportPackageConsent()).ok);
    const QList<QByteArray> lines = archiveEntryBytes(fixture.destination(), QStringLiteral("diagnostic_log.txt")).split('\n');
    // The heading, two log lines and the empty piece after the last line break make four. A line
    // break copied unescaped from the second message would make it five.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QByteArray("Quorvane diagnostic log of this run (UTC)"));
    QVERIFY2(lines.at(1).endsWith(" [UPDATER] check failed redirect_policy Redirect target rejected by release policy: "
                                  "http://localhost/version.json"),
             lines.at(1).constData());
    // The line break arrives as a backslash and the letter n. Only the end of the line is
    // compared, which leaves open what the log puts before the message.
    QVERIFY2(lines.at(2).endsWith(" [UPDATER] check failed network a\\nb"), lines.at(2).constData());
    QVERIFY(lines.at(3).isEmpty());
}

QTEST_GUILESS_MAIN(TestSupportPackage)
#include "TestSupportPackage.moc"
