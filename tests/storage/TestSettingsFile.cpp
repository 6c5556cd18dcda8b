/*
 * Writes small settings files and checks what the three readers make of them. loadSettingsJson
 * answers "no_settings" for content it cannot apply, readSettingsJson tells damage apart from a
 * sound file with nothing set, and loadSettingsWithRecovery also moves a damaged file aside and
 * words a notice. The tests compare whole AppSettings records to show that a refused file changes
 * nothing. Most of them reuse one settings.json in a shared folder, and those that depend on files
 * left beside it make a folder of their own.
 */
#include "core/AppSettings.h"
#include "storage/SettingsFile.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Compares the 14 members that roundTripUnderCommaLocale counts in the saved file. A new setting
// has to be added here too, or the tests would not notice when it is lost. The doubles are
// compared exactly, so a round trip must restore the same value.
bool operator==(const AppSettings &a, const AppSettings &b)
{
    return a.theme == b.theme && a.currency == b.currency && a.precision == b.precision
           && a.unitMode == b.unitMode && a.language == b.language
           && a.operatorName == b.operatorName && a.eggCostPerUnit == b.eggCostPerUnit
           && a.eggLiquidMl == b.eggLiquidMl && a.compareInfoSeen == b.compareInfoSeen
           && a.tooltipsEnabled == b.tooltipsEnabled
           && a.inventoryCostPerKg == b.inventoryCostPerKg
           && a.showPrebuiltRecipes == b.showPrebuiltRecipes
           && a.automaticallyUpdateSupplierPricesAtStartup
                  == b.automaticallyUpdateSupplierPricesAtStartup
           && a.automaticallyCheckForUpdates == b.automaticallyCheckForUpdates;
}

} // namespace

class TestSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void themeNormalisation_data();
    void themeNormalisation();
    void readFallbacks_data();
    void readFallbacks();
    void notAppliedLeavesRecordUnchanged_data();
    void notAppliedLeavesRecordUnchanged();
    void eggDefaultsWhenKeyMissing();
    void roundTripUnderCommaLocale();
    void missingFileIsNotApplied();
    void damagedFileIsTold_data();
    void damagedFileIsTold();
    void damagedFileIsSetAsideWithDefaults();
    void flatSettingsAreRead();
    void unknownThemeWarnsAndUsesDefault();

private:
    QString writeSettingsFile(const QByteArray &content);
    // One folder serves the whole run, so files from earlier tests and rows are still there when
    // the next one starts.
    QTemporaryDir m_dir;
};

// Qt Test calls this before each test function and each data row; if it fails, that test is not
// run.
void TestSettingsFile::init()
{
    QVERIFY(m_dir.isValid());
}

// Replaces the same settings.json on each call and returns its path; the file is closed when the
// function returns. It uses qFatal because QVERIFY expands to a plain return, which does not
// compile in a function that returns a value.
QString TestSettingsFile::writeSettingsFile(const QByteArray &content)
{
    const QString path = m_dir.filePath("settings.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture");
    file.write(content);
    return path;
}

// Case and outer spaces are ignored, so " Light " becomes "light", and older gold spellings such
// as "Premium_GOLD" map to "qvn_gold".
void TestSettingsFile::themeNormalisation_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("theme");
    // The stored name is canonical: the settings tab matches it case-sensitively.
    QTest::addRow("light in capitals") << "LIGHT" << "light";
    QTest::addRow("light padded, mixed case") << " Light " << "light";
    QTest::addRow("dark in capitals") << "DARK" << "dark";
    QTest::addRow("gold in capitals") << "QVN_GOLD" << "qvn_gold";
    QTest::addRow("dark") << "dark" << "dark";
    QTest::addRow("gold") << "qvn_gold" << "qvn_gold";
    QTest::addRow("premium gold any case") << "Premium_GOLD" << "qvn_gold";
    QTest::addRow("gold with space") << "QVN Gold" << "qvn_gold";
    // An unknown or empty name does not fail the load; the theme becomes "dark".
    QTest::addRow("unknown") << "blue" << "dark";
    QTest::addRow("empty") << "" << "dark";
}

void TestSettingsFile::themeNormalisation()
{
    QFETCH(QString, stored);
    QFETCH(QString, theme);
    // There is no schemaVersion in this document, and the load accepts it all the same.
    const QJsonObject root{{"settings", QJsonObject{{"theme", stored}}}};
    AppSettings settings;
    QVERIFY(loadSettingsJson(writeSettingsFile(QJsonDocument(root).toJson()), settings));
    QCOMPARE(settings.theme, theme);
}

// Each row holds the settings object as raw JSON, the one member to look at, its expected value
// and whether the notice must name it.
void TestSettingsFile::readFallbacks_data()
{
    QTest::addColumn<QByteArray>("settingsObject");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("expected");
    // A value that does not read keeps the default and is named in the load's notice.
    QTest::addColumn<bool>("named");

    // A switch that is present but not a boolean reads as false, without a notice, even though its
    // default is true. The next row shows that only a missing key keeps the default.
    QTest::addRow("string yes reads false") << QByteArray(R"({"tooltipsEnabled":"yes"})")
                                            << "tooltipsEnabled" << QVariant(false) << false;
    QTest::addRow("missing switch keeps true") << QByteArray(R"({"theme":"dark"})")
                                               << "tooltipsEnabled" << QVariant(true) << false;
    // What is kept is the default 2: 3.5 is neither rounded nor cut to 3, and the notice names the
    // field.
    QTest::addRow("fractional precision kept") << QByteArray(R"({"precision":3.5})")
                                               << "precision" << QVariant(2) << true;
    QTest::addRow("precision a word keeps the default") << QByteArray(R"({"precision":"two"})")
                                                        << "precision" << QVariant(2) << true;
    QTest::addRow("whole precision taken") << QByteArray(R"({"precision":4})") << "precision"
                                           << QVariant(4) << false;
    // Zero is a valid cost and must not be taken for "not set", which would give the default 0.25.
    QTest::addRow("egg cost zero when present") << QByteArray(R"({"eggCostPerUnit":0})")
                                                << "eggCostPerUnit" << QVariant(0.0) << false;
    // A number in quotes is not converted: "0.4" leaves the cost at 0.25 and is reported.
    QTest::addRow("egg cost text keeps value") << QByteArray(R"({"eggCostPerUnit":"0.4"})")
                                               << "eggCostPerUnit" << QVariant(0.25) << true;
    QTest::addRow("currency number keeps value") << QByteArray(R"({"currency":5})")
                                                 << "currency" << QVariant("EUR") << true;
    QTest::addRow("operator taken") << QByteArray(R"({"operatorName":"Anna"})")
                                    << "operatorName" << QVariant("Anna") << false;
    // A null counts as present, so the switch reads false, whereas leaving the key out would keep
    // its default.
    QTest::addRow("null switch reads false") << QByteArray(R"({"showPrebuiltRecipes":null})")
                                             << "showPrebuiltRecipes" << QVariant(false) << false;
}

void TestSettingsFile::readFallbacks()
{
    QFETCH(QByteArray, settingsObject);
    QFETCH(QString, field);
    QFETCH(QVariant, expected);
    // The row's object is pasted in whole, for example
    // {"schemaVersion":1,"settings":{"precision":4}}.
    const QByteArray content = R"({"schemaVersion":1,"settings":)" + settingsObject + "}";
    AppSettings settings;
    QVERIFY(loadSettingsJson(writeSettingsFile(content), settings));

    // Maps names to members so that one test body can check whichever field a row names. A row for
    // another field needs an entry here.
    const QHash<QString, QVariant> values = {
        {"tooltipsEnabled", settings.tooltipsEnabled},
        {"showPrebuiltRecipes", settings.showPrebuiltRecipes},
        {"precision", settings.precision},
        {"eggCostPerUnit", settings.eggCostPerUnit},
        {"currency", settings.currency},
        {"operatorName", settings.operatorName},
    };
    // For an unknown name, value() would return an invalid QVariant, so a misspelt field is
    // reported by name before the comparison.
    QVERIFY2(values.contains(field), qPrintable(field));
    QCOMPARE(values.value(field), expected);

    QFETCH(bool, named);
    AppSettings recovered;
    // The same content goes through the recovering reader as well, which has to produce the same
    // record and adds the notice.
    const DataFileRecoveryResult result = loadSettingsWithRecovery(writeSettingsFile(content), recovered);
    // A single unreadable value does not count as damage to the file, so the outcome is Loaded
    // even in rows that expect a notice.
    QCOMPARE(result.outcome, DataFileRecoveryOutcome::Loaded);
    QCOMPARE(recovered == settings, true);
    QCOMPARE(result.needsNotice(), named);
    if (named)
        QVERIFY2(result.message.contains(field + QStringLiteral(": ")), qPrintable(result.message));
}

void TestSettingsFile::notAppliedLeavesRecordUnchanged_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addRow("empty settings object") << QByteArray(R"({"schemaVersion":1,"settings":{}})");
    QTest::addRow("no settings at all") << QByteArray(R"({"schemaVersion":1,"note":"light"})");
    QTest::addRow("settings not an object") << QByteArray(R"({"settings":["light"]})");
    // The closing braces are missing. The theme could be picked out of the text, but nothing from
    // a file that does not parse may be applied.
    QTest::addRow("malformed json") << QByteArray(R"({"settings":{"theme":"light")");
    QTest::addRow("top-level array") << QByteArray(R"([{"settings":{"theme":"light"}}])");
}

void TestSettingsFile::notAppliedLeavesRecordUnchanged()
{
    QFETCH(QByteArray, content);
    AppSettings settings;
    // Both values differ from the defaults, "dark" and 0.25, so the comparison catches a reset to
    // defaults as well as a partly applied file.
    settings.theme = QStringLiteral("light");
    settings.eggCostPerUnit = 0.0;
    const AppSettings before = settings;
    const OperationStatus status = loadSettingsJson(writeSettingsFile(content), settings);
    // This reader gives one code for all the rows, broken JSON included. Telling damage from
    // "nothing set" is left to readSettingsJson, as damagedFileIsTold shows.
    QCOMPARE(status.code, QStringLiteral("no_settings"));
    QVERIFY(settings == before);
}

// Once a file is applied, egg values missing from it go back to their defaults instead of keeping
// what the record held: 0.0 becomes 0.25 and -3.0 becomes 55.0.
void TestSettingsFile::eggDefaultsWhenKeyMissing()
{
    // The schema number 7 does not stop the load; the theme is still applied.
    const QString path =
        writeSettingsFile(R"({"schemaVersion":7,"settings":{"theme":"light"}})");
    AppSettings settings;
    settings.eggCostPerUnit = 0.0;
    settings.eggLiquidMl = -3.0;
    QVERIFY(loadSettingsJson(path, settings));
    QCOMPARE(settings.eggCostPerUnit, 0.25);
    QCOMPARE(settings.eggLiquidMl, 55.0);

    // A file with only the theme, read into a default record, leaves every
    // other member at its default.
    AppSettings fresh;
    QVERIFY(loadSettingsJson(path, fresh));
    AppSettings expected;
    expected.theme = QStringLiteral("light");
    QVERIFY(fresh == expected);
}

// German writes decimals with a comma. The file has to keep the JSON point whatever the default
// locale, or 52.5 would not read back as a number.
void TestSettingsFile::roundTripUnderCommaLocale()
{
    // A default-constructed QLocale is a copy of the current default, kept here so that it can be
    // put back later.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    const QString path = m_dir.filePath("settings.json");
    AppSettings defaults;
    QVERIFY(saveSettingsJson(path, defaults).ok);
    AppSettings read;
    // Starting from another theme shows that the default "dark" is really written to the file and
    // read back, not just left in place.
    read.theme = QStringLiteral("light");
    QVERIFY(loadSettingsJson(path, read));
    QVERIFY(read == defaults);

    AppSettings custom;
    custom.theme = QStringLiteral("qvn_gold");
    custom.currency = QStringLiteral("GBP");
    custom.precision = 3;
    custom.unitMode = QStringLiteral("imperial");
    custom.language = QStringLiteral("de");
    // A letter outside ASCII takes the text encoding through the round trip as well.
    custom.operatorName = QStringLiteral("Jörg");
    custom.eggCostPerUnit = 0.31;
    custom.eggLiquidMl = 52.5;
    custom.compareInfoSeen = true;
    custom.tooltipsEnabled = false;
    custom.inventoryCostPerKg = true;
    custom.showPrebuiltRecipes = false;
    custom.automaticallyUpdateSupplierPricesAtStartup = false;
    custom.automaticallyCheckForUpdates = false;
    QVERIFY(saveSettingsJson(path, custom).ok);
    AppSettings customRead;
    QVERIFY(loadSettingsJson(path, customRead));
    // The default locale applies to the whole process, so it is put back before the tests that
    // follow.
    QLocale::setDefault(previous);
    QVERIFY(customRead == custom);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is parsed directly here, because a matching mistake in writer and reader would
    // still pass the round trip above.
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(root.value("schemaVersion").toInt(), 1);
    // One key per member, the same 14 that operator== compares; adding a setting changes this
    // number.
    QCOMPARE(root.value("settings").toObject().size(), 14);
    QCOMPARE(root.value("settings").toObject().value("eggLiquidMl").toDouble(), 52.5);
}

void TestSettingsFile::missingFileIsNotApplied()
{
    AppSettings settings;
    const OperationStatus status = loadSettingsJson(m_dir.filePath("absent.json"), settings);
    // A missing file has its own code, apart from the "no_settings" given for a file that was read
    // but held nothing to apply.
    QCOMPARE(status.code, QStringLiteral("file_unreadable"));
    QVERIFY(settings == AppSettings());
}

// The line is drawn between files with nothing set, which are sound, and files whose content would
// be lost if the next save replaced them.
void TestSettingsFile::damagedFileIsTold_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("damaged");
    QTest::addRow("empty file") << QByteArray() << true;
    QTest::addRow("cut off") << QByteArray(R"({"schemaVersion":1,"settings":{"theme":"li)") << true;
    // The byte 0xFF never occurs in valid UTF-8, so this cannot be read as JSON text at all.
    QTest::addRow("garbage") << QByteArray("\x01\xff garbage") << true;
    QTest::addRow("top-level array") << QByteArray(R"([{"settings":{"theme":"light"}}])") << true;
    QTest::addRow("object without settings is sound") << QByteArray(R"({"schemaVersion":1})") << false;
    // Keys but no setting: another store's file, which read as "nothing set" the next save replaced.
    QTest::addRow("the supplier price file") << QByteArray(R"({"schemaVersion":1,"ingredients":{"krill":{}}})") << true;
    // Read as nothing set, such a file was overwritten with the defaults at the next save.
    QTest::addRow("settings not an object") << QByteArray(R"({"schemaVersion":1,"settings":["light"]})") << true;
    QTest::addRow("empty settings object is sound") << QByteArray(R"({"settings":{}})") << false;
}

void TestSettingsFile::damagedFileIsTold()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, damaged);
    AppSettings settings;
    settings.operatorName = QStringLiteral("default");
    const AppSettings before = settings;
    const OperationStatus status = readSettingsJson(writeSettingsFile(content), settings);
    // A sound file without settings returns ok, where loadSettingsJson would answer "no_settings".
    // The ok therefore does not mean that a value was applied.
    QCOMPARE(status.ok, !damaged);
    if (damaged)
        QCOMPARE(status.code, QStringLiteral("settings_damaged"));
    // This holds for the sound rows too: they contain no setting, so there is nothing to change in
    // the record.
    QVERIFY(settings == before);
}

void TestSettingsFile::damagedFileIsSetAsideWithDefaults()
{
    // Damaged settings were once read as "nothing set" and overwritten by the next
    // settings save. They are moved aside with a notice, the defaults stay in use,
    // and the next save writes a sound file.
    QTemporaryDir dir; // no rolling copies from other cases
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"schemaVersion":1,"settings":{"operatorName":"Ann")");
    // Closed by hand because the object lives to the end of the test, while the bytes must be on
    // disk, and the file free to be moved, before recovery starts.
    file.close();
    AppSettings settings;
    const AppSettings defaults = settings;
    const DataFileRecoveryResult result = loadSettingsWithRecovery(path, settings);
    QCOMPARE(result.outcome, DataFileRecoveryOutcome::SetAsideWithoutBackup);
    QCOMPARE(result.title, QStringLiteral("Settings reset"));
    QVERIFY2(result.message.contains(path + QStringLiteral(".corrupted")), qPrintable(result.message));
    // The cut-off operator name is not salvaged; the record keeps the defaults in full.
    QVERIFY(settings == defaults);
    // The damaged file was moved, not copied, so the path stays free until the next save creates
    // it again.
    QVERIFY(!QFile::exists(path));
    QVERIFY(saveSettingsJson(path, settings).ok);
    AppSettings reread;
    QVERIFY(readSettingsJson(path, reread).ok);
    QVERIFY(reread == defaults);
}

void TestSettingsFile::flatSettingsAreRead()
{
    // A file without the "settings" wrapper (written by hand, or by another tool):
    // once taken for "nothing set", the next save replaced it with the defaults.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"schemaVersion":1,"theme":"light","language":"de","precision":3,"tooltipsEnabled":false})");
    file.close();

    // Both readers have the same signature, so one loop can run them through the same checks on
    // the same file.
    for (const auto &read : {loadSettingsJson, readSettingsJson}) {
        AppSettings settings;
        QVERIFY(read(path, settings).ok);
        QCOMPARE(settings.theme, QStringLiteral("light"));
        QCOMPARE(settings.language, QStringLiteral("de"));
        QCOMPARE(settings.precision, 3);
        QCOMPARE(settings.tooltipsEnabled, false);
        // A key missing from the flat form keeps its default, just as in the wrapped form.
        QCOMPARE(settings.currency, AppSettings().currency);
    }
    AppSettings settings;
    const DataFileRecoveryResult result = loadSettingsWithRecovery(path, settings);
    QCOMPARE(result.outcome, DataFileRecoveryOutcome::Loaded);
    QCOMPARE(settings.language, QStringLiteral("de"));
    QVERIFY(QFile::exists(path));
    // A flat file counts as sound, so it stays in place and no set-aside copy appears.
    QVERIFY(!QFile::exists(path + QStringLiteral(".corrupted")));
    // The next save writes the usual form, with the values the user had.
    QVERIFY(saveSettingsJson(path, settings).ok);
    // The object was closed above and opens by path again, so it reads what the save has just
    // written.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject saved = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(saved.value(QStringLiteral("settings")).toObject().value(QStringLiteral("theme")).toString(),
             QStringLiteral("light"));
}

void TestSettingsFile::unknownThemeWarnsAndUsesDefault()
{
    const QString path = writeSettingsFile(R"({"settings":{"theme":"neon"}})");
    AppSettings settings;
    // This has to be registered before the load that logs the warning. If no matching message
    // arrives, Qt Test fails the test, so it also proves that the warning is given.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("unknown theme.*neon.*dark")));
    // The warning does not turn into an error: the file reads as ok and only the theme falls back.
    QVERIFY(readSettingsJson(path, settings).ok);
    QCOMPARE(settings.theme, QStringLiteral("dark"));
    // Known names and their old spellings are no reason for a warning.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("unknown theme")));
    // The names mix current spellings, another case and the two older gold forms. From here to the
    // end of the test, an "unknown theme" warning is a failure.
    for (const char *known : {"light", "Dark", "premium_gold", "qvn gold"}) {
        QVERIFY(isKnownThemeName(QString::fromLatin1(known)));
        // The raw string pieces join to {"settings":{"theme":"light"}} for the first name. The
        // returned path is not needed, since the helper rewrites the file that path already names.
        writeSettingsFile(QByteArray(R"({"settings":{"theme":")") + known + R"("}})");
        QVERIFY(readSettingsJson(path, settings).ok);
    }
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "TestSettingsFile.moc"
