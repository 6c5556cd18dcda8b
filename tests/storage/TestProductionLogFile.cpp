/*
 * Checks how production records are read from JSON, repaired, and written back, from single
 * entries up to whole log files with backup recovery. Most tests take a small JSON entry, read it
 * into a ProductionRecord, write it again, and compare both the values in memory and the keys in
 * the output. Evidence sections are checked by rules passed to the reader and writer, either
 * recording ones built here or the standard ones; a section that fails its check at load is absent
 * in memory but stays in the file. The file tests share one temporary directory and use separate
 * file names.
 */
#include "analysis/explainabilityreport/RecipeExplainability.h"
#include "platform/AppDataPaths.h"
#include "platform/Clock.h"
#include "storage/ProductionKnowledgeEvidence.h"
#include "storage/ProductionLogFile.h"
#include "support/ScopedSwitch.h"
#include "support/ShortWriteDevice.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

/** The lines as they are written, to compare two runs' frozen lines. */
QJsonArray linesJson(const ProductionRecord &record)
{
    // Comparing the written form compares content only, so two records with equal lines match
    // whether or not they share memory.
    const QJsonObject frozen = writeProductionRecordJson(record).value(QLatin1String("frozen")).toObject();
    return frozen.value(QLatin1String("items")).toArray();
}

// Text that does not parse gives an empty object and no error, so a typing slip in a test's JSON
// shows up as an entry without keys.
QJsonObject parse(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

ProductionRecord readEntry(const QByteArray &json, const ProductionEvidenceRules &rules = {})
{
    return readProductionRecordJson(parse(json), rules);
}

/** Reads one entry and writes it back, the way a load followed by a save treats it. */
QJsonObject roundTrip(const QByteArray &json, const ProductionEvidenceRules &rules = {})
{
    // The same rules serve both directions, since the reader and the writer each take them.
    return writeProductionRecordJson(readEntry(json, rules), rules);
}

/** Rules whose owners report into `lines` as "section event detail". */
ProductionEvidenceRules recordingRules(QStringList *lines)
{
    // The callbacks keep the pointer, not the list, so the list must outlive the rules. The tests
    // that keep the rules in a variable declare the list before them.
    ProductionEvidenceRules rules;
    const auto make = [lines](const QString &section) {
        FlaggedEvidenceRules r;
        r.diag = [lines, section](const QString &event, const QString &detail) {
            lines->append(section + QLatin1Char(' ') + event + QLatin1Char(' ') + detail);
        };
        // This number ends up in the load_ok line: items [1,2,3] under "fs" gives "fs load_ok
        // systems=3".
        r.count = [](const QJsonObject &payload) { return int(payload.value(QLatin1String("items")).toArray().size()); };
        // A payload without an items array is not usable here, even if it has other keys;
        // flaggedSectionSkippedAtSave relies on that.
        r.isUsable = [](const QJsonObject &payload) { return payload.value(QLatin1String("items")).isArray(); };
        // The owner turns the flag on for a usable payload and off for anything else.
        r.repair = [](bool &flag, QJsonObject &payload) {
            // Only the flag is changed, and the payload is left alone. With flag false and items
            // [1] the flag becomes true and the code is flag_set; with a flag that already fits,
            // the report keeps its defaults and nothing counts as repaired.
            EvidenceRepairReport report;
            const bool shouldBeOn = payload.value(QLatin1String("items")).isArray();
            if (flag != shouldBeOn) {
                flag = shouldBeOn;
                report.repaired = true;
                report.code = shouldBeOn ? QStringLiteral("flag_set") : QStringLiteral("flag_cleared");
                report.message = QStringLiteral("flag follows payload");
            }
            return report;
        };
        return r;
    };
    // The short section names are the first word of each recorded line, so the expected lines tell
    // which owner spoke.
    rules.functionalSystems = make(QStringLiteral("fs"));
    rules.explainabilityReport = make(QStringLiteral("report"));
    rules.performanceBreakdown = make(QStringLiteral("breakdown"));
    // This section gets a bare yes-or-no check and no diag callback, so it has no way to add to
    // the recorded lines.
    rules.hookbaitSnapshotReadable = [](const QJsonObject &payload) { return payload.contains(QLatin1String("kind")); };
    return rules;
}

/** A run with lines, observations and texts a writer escapes or encodes. */
ProductionRecord loggedRun(int i)
{
    // The values depend on i alone, so a run can be built again exactly. For i = 5 the batch is
    // B-5, the version 1 + 5 % 4 = 2, the mass 2.5 + 5 = 7.5 kg, and the time ends in second 5.
    ProductionRecord r;
    r.batchId = QStringLiteral("B-%1").arg(i);
    // The quotes must be escaped in JSON, the accented letter takes two bytes in UTF-8, and the
    // last character needs a surrogate pair in UTF-16 and four bytes in UTF-8.
    r.recipeName = QString::fromUtf16(u"Krill \"spécial\" 🎣");
    r.recipeVersion = 1 + i % 4;
    r.batchKg = 2.5 + i % 10;
    r.operatorName = QStringLiteral("Ana");
    r.producedAtUtc = QDateTime(QDate(2024, 5, 1), QTime(14, 3, i % 60), Qt::UTC);
    r.hasProcessObservations = true;
    r.processObservations.notes = QStringLiteral("rolled\tby hand\nboiled 90 s");
    r.frozen.recipeName = r.recipeName;
    r.frozen.versionNumber = QString::number(r.recipeVersion);
    // Adding 1 keeps run 0 from dividing by zero. Many of the quotients have no short decimal
    // form, for example 32.5 / 3 for i = 2, so the number formatting is tested too.
    r.frozen.costTotal = 32.5 / (i + 1);
    r.frozen.producedAtUtc = r.producedAtUtc;
    // The lines do not depend on i, so every run freezes the same six.
    for (int k = 0; k < 6; ++k)
        r.frozen.items.append(
            ProductionRecordItem{k, QStringLiteral("Line %1").arg(k), RecipeLineType::Dry, 80.0 + k, 200.0 / 3.0, 0.004, {}});
    return r;
}

} // namespace

// Qt Test pairs a slot with the slot of the same name ending in _data, which supplies its rows. A
// new test therefore needs matching names, and both have to be declared as private slots to be
// found.
class TestProductionLogFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void recordIdsAndTrimmedKeys_data();
    void recordIdsAndTrimmedKeys();
    void eggSummaryPresence_data();
    void eggSummaryPresence();
    void eggCostPairAndModes();
    void costCompletenessSurvivesSaveAndLoad_data();
    void costCompletenessSurvivesSaveAndLoad();
    void deletedMarkSurvivesSaveAndLoad_data();
    void deletedMarkSurvivesSaveAndLoad();
    void nullOptionalNumbersAreNotRecorded();
    void recordWithoutFrozen();
    void documentLevel_data();
    void documentLevel();
    void orderKeptThroughLoadAndSave();
    void runsOfOneVersionShareTheirLines_data();
    void runsOfOneVersionShareTheirLines();
    void recordWithAndWithoutEvidence_data();
    void recordWithAndWithoutEvidence();
    void predictionSection_data();
    void predictionSection();
    void observationSection_data();
    void observationSection();
    void flaggedSectionLoad_data();
    void flaggedSectionLoad();
    void failedSectionIsWrittenBackUnchanged();
    void flaggedSectionSkippedAtSave();
    void standardRulesKeepFailedSectionsAsRead();
    void standardExplainabilityRules_data();
    void standardExplainabilityRules();
    void batchCommitFreezesOnlyUsableReports();
    void standardBreakdownRules_data();
    void standardBreakdownRules();
    void hookbaitSnapshot_data();
    void hookbaitSnapshot();
    void standardHookbaitSnapshot_data();
    void standardHookbaitSnapshot();
    void hookbaitSnapshotsSurviveFileLoadAndSave();
    void coverageAndInteractionEvidence();
    void fullRecordRoundTrip();
    void writtenIntoADeviceAsTheDocument_data();
    void writtenIntoADeviceAsTheDocument();
    void fileLoadSaveAndRecovery();

private:
    // Removed together with the test object. The two tests that touch the disk write
    // hookbait_log.json and production_log.json here, so neither sees the other's log.
    QTemporaryDir m_dir;
    // Installed as the global clock by fileLoadSaveAndRecovery alone, which takes it out again at
    // its end because the clock dies with this object.
    ManualClock m_clock;
};

void TestProductionLogFile::initTestCase()
{
    // Qt Test runs this slot before the others. Test mode makes QStandardPaths return test
    // locations, so a lookup of an application folder does not land in the user's real data.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("TestProductionLogFile"));
    // A failure in initTestCase makes Qt Test skip the remaining tests, so none of them goes on
    // with an unusable directory.
    QVERIFY(m_dir.isValid());
}

void TestProductionLogFile::recordIdsAndTrimmedKeys_data()
{
    // recordId is the id expected in memory; the two bool columns say whether the key may appear
    // in the written entry. The id can be present in memory while its key is left out of the file.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("recordId");
    QTest::addColumn<bool>("recordIdWritten");
    QTest::addColumn<bool>("familyWritten");
    QTest::addColumn<QString>("family");

    // An id equal to the batch id carries no news, so it is not written. The next row gives the
    // same result for an id of blanks, which falls back to B1.
    QTest::addRow("record id equals batch id") << QByteArray(R"({"batchId":"B1","productionRecordId":"B1"})") << "B1"
                                               << false << false << "";
    QTest::addRow("blank record id") << QByteArray(R"({"batchId":"B1","productionRecordId":"  "})") << "B1" << false
                                     << false << "";
    QTest::addRow("own record id") << QByteArray(R"({"batchId":"B1","productionRecordId":"PR-9"})") << "PR-9" << true
                                   << false << "";
    QTest::addRow("blank family id") << QByteArray(R"({"batchId":"B1","recipeFamilyId":"   "})") << "B1" << false
                                     << false << "";
    // The blanks around the family id are gone after one load and save: "  fam-1 " is written as
    // "fam-1". An id made of blanks alone, as in the row before, loses its key.
    QTest::addRow("family id trimmed") << QByteArray(R"({"batchId":"B1","recipeFamilyId":"  fam-1 "})") << "B1"
                                       << false << true << "fam-1";
}

void TestProductionLogFile::recordIdsAndTrimmedKeys()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, recordId);
    QFETCH(bool, recordIdWritten);
    QFETCH(bool, familyWritten);
    QFETCH(QString, family);
    const ProductionRecord r = readEntry(json);
    QCOMPARE(r.productionRecordId, recordId);
    const QJsonObject o = writeProductionRecordJson(r);
    QCOMPARE(o.contains(QLatin1String("productionRecordId")), recordIdWritten);
    QCOMPARE(o.contains(QLatin1String("recipeFamilyId")), familyWritten);
    if (familyWritten)
        QCOMPARE(o.value(QLatin1String("recipeFamilyId")).toString(), family);
    // Leaving the id out loses nothing: reading the written entry derives it from batchId again.
    QCOMPARE(readProductionRecordJson(o).productionRecordId, recordId);
}

void TestProductionLogFile::eggSummaryPresence_data()
{
    QTest::addColumn<QByteArray>("frozen");
    QTest::addColumn<bool>("present");
    QTest::addColumn<double>("powder");
    QTest::addRow("flag") << QByteArray(R"({"hasEggProductionSummary":true,"wholeEggPowderG":75})") << true << 75.0;
    // The policy version alone is enough to show that a summary exists, so the powder amount of 40
    // is read without the flag.
    QTest::addRow("old record with policy version") << QByteArray(R"({"eggPolicyVersion":2,"wholeEggPowderG":40})")
                                                    << true << 40.0;
    // With neither flag nor policy version the amount is ignored: 75 in the file becomes 0.0 in
    // memory, and the key is not written back.
    QTest::addRow("neither") << QByteArray(R"({"wholeEggPowderG":75})") << false << 0.0;
}

void TestProductionLogFile::eggSummaryPresence()
{
    QFETCH(QByteArray, frozen);
    QFETCH(bool, present);
    QFETCH(double, powder);
    // The row supplies only the frozen object; the surrounding entry is put together here.
    const ProductionRecord r = readEntry("{\"batchId\":\"B\",\"frozen\":" + frozen + "}");
    QCOMPARE(r.frozen.hasEggProductionSummary, present);
    QCOMPARE(r.frozen.wholeEggPowderG, powder);
    const QJsonObject written = writeProductionRecordJson(r).value(QLatin1String("frozen")).toObject();
    // For the old record this key is new: the input had only the policy version, and the save adds
    // the flag.
    QCOMPARE(written.contains(QLatin1String("hasEggProductionSummary")), present);
    QCOMPARE(written.contains(QLatin1String("wholeEggPowderG")), present);
}

void TestProductionLogFile::eggCostPairAndModes()
{
    // The two raw strings are adjacent literals, which the language joins into one JSON text.
    const ProductionRecord r = readEntry(
        R"({"frozen":{"hasEggProductionSummary":true,"freshEggCostAtCommit":2.4,)"
        R"("eggSourceMode":"whole_egg_powder","eggSourceEffectiveMode":"powdered"}})");
    // One of the two costs is enough to turn the pair on. The cost that is not in the file reads
    // as 0.0.
    QVERIFY(r.frozen.hasEggCosts);
    QCOMPARE(r.frozen.freshEggCostAtCommit, 2.4);
    QCOMPARE(r.frozen.eggCostPerUnitAtCommit, 0.0);
    QVERIFY(r.frozen.hasEggSourceMode);
    // The reader takes the underscore spelling, while the writer uses "wholeEggPowder", so a save
    // changes the spelling but not the mode. The word "powdered" is not recognised, so that mode
    // counts as not recorded and its key disappears.
    QCOMPARE(r.frozen.eggSourceMode, EggSourceMode::WholeEggPowder);
    QVERIFY(!r.frozen.hasEggSourceEffectiveMode);

    const QJsonObject f = writeProductionRecordJson(r).value(QLatin1String("frozen")).toObject();
    QCOMPARE(f.value(QLatin1String("eggSourceMode")).toString(), QStringLiteral("wholeEggPowder"));
    QVERIFY(!f.contains(QLatin1String("eggSourceEffectiveMode")));
    // The costs are written as a pair, so the one missing from the input now has a key too.
    QVERIFY(f.contains(QLatin1String("eggCostPerUnitAtCommit")));
    QCOMPARE(f.value(QLatin1String("freshEggCostAtCommit")).toDouble(), 2.4);
}

void TestProductionLogFile::costCompletenessSurvivesSaveAndLoad_data()
{
    QTest::addColumn<QByteArray>("frozen");
    QTest::addColumn<bool>("complete");
    // Records from before the flag read as complete and are written back without it.
    QTest::addRow("saved before the flag") << QByteArray(R"({"costTotal":1.75})") << true;
    // Only an explicit false marks the cost as incomplete, and this is the one row whose key is
    // written back.
    QTest::addRow("an unpriced line") << QByteArray(R"({"costTotal":1.75,"costComplete":false})") << false;
    QTest::addRow("complete said outright") << QByteArray(R"({"costTotal":1.75,"costComplete":true})") << true;
}

void TestProductionLogFile::costCompletenessSurvivesSaveAndLoad()
{
    QFETCH(QByteArray, frozen);
    QFETCH(bool, complete);
    const ProductionRecord r = readEntry("{\"batchId\":\"B\",\"frozen\":" + frozen + "}");
    QCOMPARE(r.frozen.costComplete, complete);
    const QJsonObject written = writeProductionRecordJson(r).value(QLatin1String("frozen")).toObject();
    // The key is written for incomplete costs only. A record that said true outright therefore
    // loses the key, and the read in the next line still gives true, because a missing key means
    // complete.
    QCOMPARE(written.contains(QLatin1String("costComplete")), !complete);
    QCOMPARE(readProductionRecordJson(writeProductionRecordJson(r), {}).frozen.costComplete, complete);
}

void TestProductionLogFile::deletedMarkSurvivesSaveAndLoad_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("deleted");
    // Logs written before the mark existed hold standing batches only, and are written back as they were.
    QTest::addRow("saved before the mark") << QByteArray(R"({"batchId":"B"})") << true << false;
    QTest::addRow("a deleted batch's run") << QByteArray(R"({"batchId":"B","deleted":true})") << true << true;
    QTest::addRow("standing, said outright") << QByteArray(R"({"batchId":"B","deleted":false})") << true << false;
    // A mark that is not a yes or no is no mark to guess at: the record is damaged.
    QTest::addRow("a word for a mark") << QByteArray(R"({"batchId":"B","deleted":"yes"})") << false << false;
}

void TestProductionLogFile::deletedMarkSurvivesSaveAndLoad()
{
    QFETCH(QByteArray, entry);
    QFETCH(bool, readable);
    QFETCH(bool, deleted);
    QList<ProductionRecord> records;
    // The whole-log parser is used here, not readEntry, because a damaged record is reported
    // through its status; readProductionRecordJson returns just a record and has no status to
    // give.
    const OperationStatus status = parseProductionLogJson("[" + entry + "]", records);
    QVERIFY2(status.ok == readable, qPrintable(status.message));
    // A refused log leaves no record to look at, so the checks below would have nothing to index.
    if (!readable)
        return;
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().deleted, deleted);
    const QJsonObject written = writeProductionRecordJson(records.first());
    // Only a true mark is written. The entry that said false comes back without the key, which
    // reads as standing again.
    QCOMPARE(written.contains(QLatin1String("deleted")), deleted);
    QCOMPARE(readProductionRecordJson(written, {}).deleted, deleted);
}

void TestProductionLogFile::nullOptionalNumbersAreNotRecorded()
{
    // Null and zero must stay apart: null means that nothing was recorded, and 0 is a recorded
    // amount. Both egg costs are null here, so the pair is off, whereas one real number would have
    // turned it on.
    const ProductionRecord r = readEntry(
        R"({"frozen":{"hasEggProductionSummary":true,"freshEggsExact":null,"actualExtraWaterMl":0,)"
        R"("eggCostPerUnitAtCommit":null,"freshEggCostAtCommit":null}})");
    QVERIFY(!r.frozen.hasFreshEggsExact);
    QVERIFY(r.frozen.hasActualExtraWaterMl); // a recorded zero stays recorded
    QCOMPARE(r.frozen.actualExtraWaterMl, 0.0);
    QVERIFY(!r.frozen.hasEggCosts);
    const QJsonObject f = writeProductionRecordJson(r).value(QLatin1String("frozen")).toObject();
    // The null is not written back as null; its key is gone, while the recorded zero keeps its
    // key.
    QVERIFY(!f.contains(QLatin1String("freshEggsExact")));
    QVERIFY(f.contains(QLatin1String("actualExtraWaterMl")));
}

void TestProductionLogFile::recordWithoutFrozen()
{
    // An entry without a frozen object is accepted and gets an empty one. Saving then writes that
    // object with its basic keys, so the file gains a block that it did not have.
    const ProductionRecord r = readEntry(R"({"batchId":"B1","recipeVersion":3,"batchKg":2.5})");
    QVERIFY(r.frozen.items.isEmpty());
    QVERIFY(!r.frozen.hasEggProductionSummary);
    QCOMPARE(r.recipeVersion, 3);
    const QJsonObject f = writeProductionRecordJson(r).value(QLatin1String("frozen")).toObject();
    QCOMPARE(f.value(QLatin1String("recipeName")).toString(), QString());
    QVERIFY(f.value(QLatin1String("versionNumber")).isString());
    // The fallback of -1 tells a written zero from a missing key, which would give -1. The "x" in
    // the next line does the same for an empty text.
    QCOMPARE(f.value(QLatin1String("costTotal")).toDouble(-1), 0.0);
    QCOMPARE(f.value(QLatin1String("producedAtUtc")).toString(QStringLiteral("x")), QString());
    QVERIFY(f.value(QLatin1String("items")).isArray());
    QVERIFY(f.value(QLatin1String("items")).toArray().isEmpty());
    // The optional sections must leave no trace when they are absent. The key is passed as the
    // message so that a failure names the one that was found.
    for (const char *key : {"hasFunctionalSystems", "analyticalCoverage", "hasEggProductionSummary",
                            "interactionEvidence", "hasHookbaitPerformanceSnapshot"})
        QVERIFY2(!f.contains(QLatin1String(key)), key);
}

void TestProductionLogFile::documentLevel_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("code");
    // Two codes are kept apart: production_log_invalid for content that is not a production log,
    // and record_damaged for a log with an entry that does not fit a record.
    const QString invalid = QStringLiteral("production_log_invalid");
    const QString record = QStringLiteral("record_damaged");
    QTest::addRow("object instead of array") << QByteArray("{}") << false << 0 << invalid;
    QTest::addRow("empty file") << QByteArray() << false << 0 << invalid;
    QTest::addRow("not json") << QByteArray("[{") << false << 0 << invalid;
    QTest::addRow("empty array") << QByteArray("[]") << true << 0 << QString();
    // Objects that are no production record: a recipe list in the log's place.
    QTest::addRow("recipe families") << QByteArray(R"([{"familyName":"Krill","familyId":"f1","versions":[]}])") << false << 0 << invalid;
    // One foreign object is enough to refuse the whole log, even next to a good record. A partly
    // read list would lose the rest at the next save.
    QTest::addRow("a record beside a foreign object") << QByteArray(R"([{"batchId":"B1"},{"familyName":"Krill"}])") << false << 0 << invalid;
    // A record that does not read as one: read with defaults, the next save would write it back changed.
    QTest::addRow("a number beside a record") << QByteArray(R"([5,{"batchId":"B1"}])") << false << 0 << record;
    QTest::addRow("batchKg a word") << QByteArray(R"([{"batchId":"B1","batchKg":"heavy"}])") << false << 0 << record;
    // Read as complete, an incomplete cost written as a word would show its priced part as the cost.
    QTest::addRow("cost completeness a word")
        << QByteArray(R"([{"batchId":"B1","frozen":{"costComplete":"no"}}])") << false << 0 << record;
    QTest::addRow("frozen items a text") << QByteArray(R"([{"batchId":"B1","frozen":{"items":"krill"}}])") << false
                                         << 0 << record;
    // The NUL is added as a single char because a C string ends at its first NUL. Written inside
    // the literal, it would cut the text short before the QByteArray was built.
    QTest::addRow("a raw NUL inside a key")
        << QByteArray(R"([{"batchId":"B1","lot)") + '\0' + QByteArray(R"(Id":"L1"}])") << false << 0 << invalid;
}

void TestProductionLogFile::documentLevel()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(int, count);
    QFETCH(QString, code);
    // Three records are put in beforehand so that both outcomes can be seen. A failed parse must
    // leave the list at 3, and the empty array must replace it, leaving 0.
    QList<ProductionRecord> records{ProductionRecord(), ProductionRecord(), ProductionRecord()};
    const OperationStatus status = parseProductionLogJson(content, records);
    QCOMPARE(status.ok, ok);
    QCOMPARE(records.size(), ok ? count : 3);
    // The code is compared for failures only; a successful parse has no expected code in the rows.
    if (!ok)
        QCOMPARE(status.code, code);
}

void TestProductionLogFile::orderKeptThroughLoadAndSave()
{
    QList<ProductionRecord> records;
    // This order is neither ascending nor descending, so a sort anywhere on the way would show.
    for (const char *id : {"B3", "B1", "B2"}) {
        ProductionRecord r;
        r.batchId = QString::fromLatin1(id);
        records.append(r);
    }
    QList<ProductionRecord> back;
    QVERIFY(parseProductionLogJson(productionLogJson(records), back).ok);
    QCOMPARE(back.size(), 3);
    QCOMPARE(back.at(0).batchId, QStringLiteral("B3"));
    QCOMPARE(back.at(1).batchId, QStringLiteral("B1"));
    QCOMPARE(back.at(2).batchId, QStringLiteral("B2"));
}

void TestProductionLogFile::runsOfOneVersionShareTheirLines_data()
{
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<double>("secondGramsPerKg");
    QTest::addColumn<double>("secondCost");
    QTest::addColumn<bool>("sameLines");
    // The first row repeats the first run's values, and each of the others changes a single value.
    // One difference in one line must be enough to keep the two lists apart.
    QTest::addRow("the same version twice") << QStringLiteral("Fishmeal LT94") << 120.0 << 0.004 << true;
    QTest::addRow("other grams") << QStringLiteral("Fishmeal LT94") << 121.0 << 0.004 << false;
    QTest::addRow("other cost at commit") << QStringLiteral("Fishmeal LT94") << 120.0 << 0.005 << false;
    QTest::addRow("other ingredient name") << QStringLiteral("Krill meal") << 120.0 << 0.004 << false;
}

void TestProductionLogFile::runsOfOneVersionShareTheirLines()
{
    QFETCH(QString, secondName);
    QFETCH(double, secondGramsPerKg);
    QFETCH(double, secondCost);
    QFETCH(bool, sameLines);

    const auto run = [](const QString &batchId, const QString &name, double gramsPerKg, double cost) {
        ProductionRecord r;
        r.batchId = batchId;
        r.recipeName = QStringLiteral("Spring mix");
        r.frozen.recipeName = r.recipeName;
        // The total is twice the grams per kg, so 120 gives 240 and 121 gives 242. The second line
        // is the same in every run, which lets its name be shared even when the lists differ.
        r.frozen.items = {ProductionRecordItem{4, name, RecipeLineType::Dry, gramsPerKg, 2.0 * gramsPerKg, cost, {}},
                          ProductionRecordItem{9, QStringLiteral("Semolina"), RecipeLineType::Dry, 80.0, 160.0,
                                               0.002, {}}};
        return r;
    };
    const QList<ProductionRecord> written = {
        run(QStringLiteral("B1"), QStringLiteral("Fishmeal LT94"), 120.0, 0.004),
        run(QStringLiteral("B2"), secondName, secondGramsPerKg, secondCost),
    };
    QList<ProductionRecord> read;
    QVERIFY(parseProductionLogJson(productionLogJson(written), read).ok);
    QCOMPARE(read.size(), 2);
    // These refer to elements inside read, so read must not be changed from here on. The edits
    // further down work on a copy for that reason.
    const ProductionRecord &first = read.at(0);
    const ProductionRecord &second = read.at(1);

    // Every run reads back exactly what it froze, shared or not.
    for (int r = 0; r < 2; ++r) {
        QCOMPARE(read.at(r).batchId, written.at(r).batchId);
        QCOMPARE(linesJson(read.at(r)), linesJson(written.at(r)));
    }
    // One copy in memory of what both runs hold: the texts always, the lines when equal.
    QCOMPARE(first.recipeName.constData(), second.frozen.recipeName.constData());
    // constData gives an address, so this compares memory and not text. Equal texts would also
    // pass a normal comparison without being shared.
    QCOMPARE(first.frozen.items.at(1).name.constData(), second.frozen.items.at(1).name.constData());
    // Equal addresses mean that both runs point at one list. The expected result may also be
    // false: runs with different lines must not be merged.
    QCOMPARE(first.frozen.items.constData() == second.frozen.items.constData(), sameLines);

    // A shared copy stays a value: changing one run's line leaves the other's alone.
    QList<ProductionRecord> edited = read;
    // Access through the non-const operators makes Qt's containers detach, so the write goes to a
    // copy of the list that belongs to edited[0] alone.
    edited[0].frozen.items[0].totalGramsUsed = 999.0;
    edited[0].frozen.items[1].name.append(QStringLiteral(" fine"));
    QCOMPARE(linesJson(edited.at(1)), linesJson(second));
    QCOMPARE(edited.at(1).frozen.items.at(1).name, QStringLiteral("Semolina"));
}

void TestProductionLogFile::recordWithAndWithoutEvidence_data()
{
    // Both rows run the same checks. With the blocks absent, the optional values on both sides are
    // defaults, so the comparisons still hold and show that nothing was invented.
    QTest::addColumn<bool>("withEvidence");
    QTest::addRow("evidence blocks present") << true;
    QTest::addRow("evidence blocks absent") << false;
}

void TestProductionLogFile::recordWithAndWithoutEvidence()
{
    QFETCH(bool, withEvidence);

    ProductionRecord r;
    r.batchId = QStringLiteral("B1741000000");
    r.lotId = QStringLiteral("251215-001");
    r.recipeName = QStringLiteral("Spring mix");
    r.recipeVersion = 3;
    r.batchKg = 2.0;
    r.operatorName = QStringLiteral("Ann");
    r.producedAtUtc = QDateTime(QDate(2025, 3, 1), QTime(10, 0), Qt::UTC);
    r.recipeFamilyId = QStringLiteral("fam-1");
    r.recipeVersionId = QStringLiteral("ver-3");
    r.goalProfileId = QStringLiteral("goal");
    // Taken as plain text here: the test only compares it after the read.
    r.compositionFingerprint = QStringLiteral("ae0a5706b87c65e394ec206df52d287cb02c9407acc5c5736267e2a390f133f1");
    r.frozen.recipeName = r.recipeName;
    r.frozen.versionNumber = QStringLiteral("3");
    r.frozen.lotId = r.lotId;
    r.frozen.dryingProfile = QStringLiteral("Air dry");
    r.frozen.batchKg = 2.0;
    r.frozen.wetMixKg = 3.2;
    r.frozen.yieldFactor = 0.82;
    r.frozen.costTotal = 24.0;
    r.frozen.costPerKg = 6.0;
    r.frozen.totalEggs = 20.0;
    r.frozen.hydrationPercent = 102.9;
    r.frozen.producedAtUtc = r.producedAtUtc;
    ProductionRecordItem item;
    item.ingredientIndex = 3;
    item.name = QStringLiteral("Fishmeal");
    item.type = RecipeLineType::Dry;
    item.gramsPerKg = 250;
    item.totalGramsUsed = 500;
    item.costAtProduction = 0.004;
    r.frozen.items = {item};
    // Each optional value is set together with its own has flag, because the flag is what tells a
    // recorded value from a default one.
    if (withEvidence) {
        r.frozen.hasEggProductionSummary = true;
        r.frozen.eggPolicyVersion = 3;
        r.frozen.hasEggSourceMode = true;
        r.frozen.eggSourceMode = EggSourceMode::Mixed;
        r.frozen.hasFreshEggsExact = true;
        r.frozen.freshEggsExact = 2.26;
        r.frozen.hasActualExtraWaterMl = true;
        r.frozen.actualExtraWaterMl = 150;
        r.frozen.hasEggCosts = true;
        r.frozen.eggCostPerUnitAtCommit = 0.25;
        r.frozen.freshEggCostAtCommit = 5.0;
        r.hasPredictionSnapshot = true;
        r.predictionSnapshot.capturedAtUtc = r.producedAtUtc;
        r.predictionSnapshot.appVersion = QStringLiteral("0.9.9.2");
        r.predictionSnapshot.storedBaitTypeWord = QStringLiteral("popup");
        r.predictionSnapshot.hardness01.set(0.625);
        r.predictionSnapshot.performanceScore.set(71.5);
        r.hasProcessObservations = true;
        r.processObservations.cookingBreakageId = QStringLiteral("some");
        // The mass is given as an observation with source and unit, not as a bare number, so those
        // parts have to survive as well.
        r.processObservations.setFinishedMassKg(
            makeObservationValue(4.1, ObservationSourceType::Measured, QStringLiteral("kg"), 1.0));
        InventoryLotUsage usage;
        usage.usageId = QStringLiteral("plusage.1");
        usage.inventoryLotId = QStringLiteral("ilot.1");
        usage.quantityUsed = 120;
        usage.unit = QStringLiteral("g");
        r.processObservations.lotUsages = {usage};
    }

    const QJsonObject written = writeProductionRecordJson(r);
    // Without evidence the keys themselves are missing, not present with empty objects.
    QCOMPARE(written.contains(QLatin1String("predictionSnapshot")), withEvidence);
    QCOMPARE(written.contains(QLatin1String("processObservations")), withEvidence);
    QList<ProductionRecord> back;
    QVERIFY(parseProductionLogJson(productionLogJson({r}), back).ok);
    QCOMPARE(back.size(), 1);
    const ProductionRecord &b = back.first();
    // Writing the record again must give the same object, which covers every key that the writer
    // puts out. A field that the writer left out would go unnoticed, so single values are compared
    // in memory below.
    QCOMPARE(writeProductionRecordJson(b), written);
    QCOMPARE(b.compositionFingerprint, r.compositionFingerprint);
    QCOMPARE(b.frozen.items.size(), 1);
    QCOMPARE(b.frozen.items.first().costAtProduction, 0.004);
    QCOMPARE(b.hasPredictionSnapshot, withEvidence);
    QCOMPARE(b.predictionSnapshot.hardness01, r.predictionSnapshot.hardness01);
    QCOMPARE(b.hasProcessObservations, withEvidence);
    QCOMPARE(b.processObservations.lotUsages.size(), r.processObservations.lotUsages.size());
    QCOMPARE(b.frozen.freshEggsExact, r.frozen.freshEggsExact);
}

void TestProductionLogFile::predictionSection_data()
{
    // inMemory says whether the record holds a usable snapshot, and writtenBack whether the file
    // keeps the key. The two differ when a payload cannot be read but must not be lost.
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("inMemory");
    QTest::addColumn<bool>("writtenBack");

    // The flag is not needed: a payload of version 1 turns it on by itself.
    QTest::addRow("version 1 without flag") << QByteArray(R"({"predictionSnapshot":{"schemaVersion":1,"binding01":0.5}})")
                                            << true << true;
    // The version is higher than the one read here, so the record holds nothing. The object, with
    // its unknown newKey, still goes back to the file.
    QTest::addRow("newer version kept as read")
        << QByteArray(R"({"hasPredictionSnapshot":true,"predictionSnapshot":{"schemaVersion":2,"binding01":0.5,"newKey":1}})")
        << false << true;
    // A flag with nothing behind it is dropped at the next save. A null payload, in the last row,
    // is treated the same way, while an array is kept as read.
    QTest::addRow("flag without payload") << QByteArray(R"({"hasPredictionSnapshot":true})") << false << false;
    QTest::addRow("payload not an object kept") << QByteArray(R"({"predictionSnapshot":[1,2]})") << false << true;
    QTest::addRow("null payload") << QByteArray(R"({"predictionSnapshot":null})") << false << false;
}

void TestProductionLogFile::predictionSection()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, inMemory);
    QFETCH(bool, writtenBack);
    const QJsonObject input = parse(json);
    const ProductionRecord r = readProductionRecordJson(input);
    QCOMPARE(r.hasPredictionSnapshot, inMemory);
    // A refused payload must not leave single values behind: binding01 was 0.5 in the newer
    // version's row and is unset here.
    if (!inMemory)
        QVERIFY(!r.predictionSnapshot.binding01.has);
    const QJsonObject o = writeProductionRecordJson(r);
    QCOMPARE(o.contains(QLatin1String("predictionSnapshot")), writtenBack);
    // This is the kept-as-read case, so both payload and flag must match the input. For the array
    // row the input has no flag, and value() is undefined on both sides, which shows that the
    // writer adds none.
    if (writtenBack && !inMemory) {
        QCOMPARE(o.value(QLatin1String("predictionSnapshot")), input.value(QLatin1String("predictionSnapshot")));
        QCOMPARE(o.value(QLatin1String("hasPredictionSnapshot")), input.value(QLatin1String("hasPredictionSnapshot")));
    }
}

void TestProductionLogFile::observationSection_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("written");

    QTest::addRow("flag without payload") << QByteArray(R"({"hasProcessObservations":true})") << false << false;
    // A schemaVersion alone does not count as content, so such a block is left out of the next
    // save.
    QTest::addRow("empty observations, no flag key")
        << QByteArray(R"({"processObservations":{"schemaVersion":2}})") << false << false;
    // Content wins over the flag: a measured mass turns hasProcessObservations on although the
    // file said false.
    QTest::addRow("content with flag false")
        << QByteArray(R"({"hasProcessObservations":false,"processObservations":{"finishedMassKg":)"
                      R"({"hasValue":true,"value":3,"availability":"Available","sourceType":"Measured"}}})")
        << true << true;
    QTest::addRow("notes") << QByteArray(R"({"processObservations":{"notes":"cracked a little"}})") << true << true;
    // As with predictions, a newer schema is not taken into the record but stays in the file.
    QTest::addRow("newer schema kept as read")
        << QByteArray(R"({"hasProcessObservations":true,"processObservations":{"schemaVersion":3,"notes":"n","future":{}}})")
        << false << true;
}

void TestProductionLogFile::observationSection()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, flag);
    QFETCH(bool, written);
    const QJsonObject input = parse(json);
    const ProductionRecord r = readProductionRecordJson(input);
    QCOMPARE(r.hasProcessObservations, flag);
    const QJsonObject o = writeProductionRecordJson(r);
    QCOMPARE(o.contains(QLatin1String("processObservations")), written);
    // The flag key and the payload key come and go together, whatever the input had.
    QCOMPARE(o.contains(QLatin1String("hasProcessObservations")), written);
    // Written without being held in memory means kept as read, so the payload must equal the
    // input, including the unknown key.
    if (written && !flag)
        QCOMPARE(o.value(QLatin1String("processObservations")), input.value(QLatin1String("processObservations")));
}

void TestProductionLogFile::flaggedSectionLoad_data()
{
    QTest::addColumn<QByteArray>("frozen");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QStringList>("lines");

    // A flag without a payload is reported, not just dropped, and the repair is not what speaks
    // here: the line comes from a check for the missing payload.
    QTest::addRow("flag without payload") << QByteArray(R"({"hasFunctionalSystems":true})") << false
                                          << QStringList{"fs malformed_snapshot_state flag_true_payload_missing"};
    // The stored false is overruled because the payload has an items array. The load then reports
    // the repair in place of load_ok.
    QTest::addRow("repair sets the flag")
        << QByteArray(R"({"hasFunctionalSystems":false,"functionalSystems":{"items":[1]}})") << true
        << QStringList{"fs load_repaired flag_set flag follows payload"};
    QTest::addRow("healthy with three systems")
        << QByteArray(R"({"hasFunctionalSystems":true,"functionalSystems":{"items":[1,2,3]}})") << true
        << QStringList{"fs load_ok systems=3"};
    // A missing flag key is taken as true, so the repair finds nothing to change and the line is
    // load_ok. Were it taken as false, this row would report flag_set like the one above.
    QTest::addRow("flag key missing reads true")
        << QByteArray(R"({"performanceBreakdown":{"items":[1,2]}})") << true
        << QStringList{"breakdown load_ok contribs=2"};
    // The recording rules look for items, and this payload has none, so its flag is cleared.
    QTest::addRow("repair clears the flag")
        << QByteArray(R"({"hasExplainabilityReport":true,"explainabilityReport":{"statements":"?"}})") << false
        << QStringList{"report load_repaired flag_cleared flag follows payload"};
    QTest::addRow("payload not an object") << QByteArray(R"({"hasFunctionalSystems":true,"functionalSystems":7})")
                                           << false << QStringList{"fs malformed_snapshot_state payload_not_object"};
    // With neither key in the file the load reports nothing at all.
    QTest::addRow("both absent") << QByteArray("{}") << false << QStringList{};
}

void TestProductionLogFile::flaggedSectionLoad()
{
    QFETCH(QByteArray, frozen);
    QFETCH(bool, present);
    QFETCH(QStringList, lines);
    QStringList seen;
    const ProductionRecord r = readEntry("{\"frozen\":" + frozen + "}", recordingRules(&seen));
    // The full list is compared, so an extra line fails just like a missing one.
    QCOMPARE(seen, lines);
    // No row fills more than one of the three sections, so joining the flags tells whether that
    // one is present.
    QCOMPARE(r.frozen.hasFunctionalSystems || r.frozen.hasExplainabilityReport || r.frozen.hasPerformanceBreakdown,
             present);
}

void TestProductionLogFile::failedSectionIsWrittenBackUnchanged()
{
    QStringList seen;
    const ProductionEvidenceRules rules = recordingRules(&seen);
    // The key "v" means nothing to the recording rules. It is there to show that the object goes
    // back whole.
    const QByteArray entry =
        R"({"batchId":"B1","frozen":{"hasExplainabilityReport":true,"explainabilityReport":{"statements":"?","v":9}}})";
    const ProductionRecord r = readEntry(entry, rules);
    QVERIFY(!r.frozen.hasExplainabilityReport);
    // The payload is emptied along with the flag, so code that skips the flag does not pick up
    // rejected content.
    QVERIFY(r.frozen.explainabilityReport.isEmpty());
    const QJsonObject f = writeProductionRecordJson(r, rules).value(QLatin1String("frozen")).toObject();
    const QJsonObject original = parse(entry).value(QLatin1String("frozen")).toObject();
    // The record's own payload is empty by now, so the writer must take the object from what the
    // reader set aside, with the stored flag of true.
    QCOMPARE(f.value(QLatin1String("explainabilityReport")), original.value(QLatin1String("explainabilityReport")));
    QCOMPARE(f.value(QLatin1String("hasExplainabilityReport")), QJsonValue(true));

    // A second load and save keeps it just the same.
    const QJsonObject again = roundTrip(QJsonDocument(writeProductionRecordJson(r, rules)).toJson(), rules);
    QCOMPARE(again.value(QLatin1String("frozen")).toObject().value(QLatin1String("explainabilityReport")),
             original.value(QLatin1String("explainabilityReport")));
}

void TestProductionLogFile::flaggedSectionSkippedAtSave()
{
    QStringList seen;
    const ProductionEvidenceRules rules = recordingRules(&seen);
    ProductionRecord r;
    r.batchId = QStringLiteral("B42");
    r.frozen.hasPerformanceBreakdown = true;
    // The recording rules want an items array and find none, so the section fails its check at
    // save. It was set in memory and not read from a file, so there is no stored object to fall
    // back on and both keys are left out.
    r.frozen.performanceBreakdown = parse(R"({"contributions":"not a list"})");
    const QJsonObject f = writeProductionRecordJson(r, rules).value(QLatin1String("frozen")).toObject();
    QVERIFY(!f.contains(QLatin1String("performanceBreakdown")));
    QVERIFY(!f.contains(QLatin1String("hasPerformanceBreakdown")));
    // The detail at the end is the batch id, which tells which record lost its section.
    QCOMPARE(seen, QStringList{"breakdown save_skipped_invalid_breakdown B42"});
    QVERIFY(r.frozen.hasPerformanceBreakdown); // the in-memory record keeps it
}

void TestProductionLogFile::standardRulesKeepFailedSectionsAsRead()
{
    const QByteArray entry = R"({"frozen":{"hasFunctionalSystems":true,"functionalSystems":{"systems":[{"id":"a"}]},)"
                             R"("explainabilityReport":{"statements":[]}}})";
    const ProductionRecord r = readEntry(entry, ProductionEvidenceRules::standard());
    // Both have their owner's check: a system without an id fails it, and a
    // report without summary, id or statements is absent, so the record holds
    // neither, while the file keeps both objects as read.
    QVERIFY(!r.frozen.hasFunctionalSystems);
    QVERIFY(!r.frozen.hasExplainabilityReport);
    const QJsonObject f = writeProductionRecordJson(r).value(QLatin1String("frozen")).toObject();
    const QJsonObject original = parse(entry).value(QLatin1String("frozen")).toObject();
    QCOMPARE(f.value(QLatin1String("functionalSystems")), original.value(QLatin1String("functionalSystems")));
    QCOMPARE(f.value(QLatin1String("explainabilityReport")), original.value(QLatin1String("explainabilityReport")));
    // The entry had no flag for the report, and keeping the section as read includes that: the
    // writer does not add one.
    QVERIFY(!f.contains(QLatin1String("hasExplainabilityReport")));
}

void TestProductionLogFile::standardExplainabilityRules_data()
{
    // statements is the number held in memory after the load, where 0 stands for a refused report.
    // fileKeepsSection marks the rows whose stored object must come back unchanged.
    QTest::addColumn<QByteArray>("frozen");
    QTest::addColumn<int>("statements");
    QTest::addColumn<QString>("diagLine");
    QTest::addColumn<bool>("fileKeepsSection");

    const QByteArray statement = R"({"statementId":"stmt.summary.1","statementType":"Summary","title":"T",)"
                                 R"("body":"B","evidenceReferences":[{"kind":"system","id":"Balanced"}]})";
    // Same statementId as the one above with a different body, so the two clash and neither counts
    // as a copy of the other.
    const QByteArray other = R"({"statementId":"stmt.summary.1","statementType":"Summary","title":"T",)"
                             R"("body":"Other","evidenceReferences":[{"kind":"system","id":"Balanced"}]})";
    // extra is pasted in behind the statements array, so it has to begin with a comma, as in the
    // row for the newer report.
    const auto report = [](const QByteArray &statements, const QByteArray &extra = QByteArray()) {
        return QByteArray(R"({"reportId":"rexplain.b.v1","executiveSummary":"Summary.","sectionOrder":)"
                          R"(["ExecutiveSummary"],"statements":[)")
               + statements + "]" + extra + "}";
    };
    QTest::addRow("usable and flagged") << QByteArray(R"({"hasExplainabilityReport":true,"explainabilityReport":)"
                                                      + report(statement) + "}")
                                        << 1 << "[QVN_RECIPE_EXPLAINABILITY_DIAG] load_ok statements=1" << false;
    QTest::addRow("usable without flag") << QByteArray(R"({"hasExplainabilityReport":false,"explainabilityReport":)"
                                                       + report(statement) + "}")
                                         << 1
                                         << "[QVN_RECIPE_EXPLAINABILITY_DIAG] load_repaired rexplain_flag_set_valid "
                                            "Set hasExplainabilityReport to match valid ready payload"
                                         << false;
    // A statement that is identical to an earlier one can go without loss: two are read, one is
    // held, and the cleaned report is what gets written.
    QTest::addRow("repeated statement dropped")
        << QByteArray(R"({"hasExplainabilityReport":true,"explainabilityReport":)" + report(statement + "," + statement)
                      + "}")
        << 1
        << "[QVN_RECIPE_EXPLAINABILITY_DIAG] load_repaired rexplain_remove_byte_identical_dup Removed duplicate "
           "statement stmt.summary.1"
        << false;
    // With two different bodies under one id there is no telling which is right. The whole report
    // is refused in memory, so 0 are held and not 1, and the file keeps both statements.
    QTest::addRow("clashing ids cleared in memory only")
        << QByteArray(R"({"hasExplainabilityReport":true,"explainabilityReport":)" + report(statement + "," + other)
                      + "}")
        << 0
        << "[QVN_RECIPE_EXPLAINABILITY_DIAG] load_repaired rexplain_flag_and_payload_clear_invalid Cleared invalid "
           "explainabilityReport payload (no regeneration)"
        << true;
    QTest::addRow("newer report kept in the file")
        << QByteArray(R"({"hasExplainabilityReport":true,"explainabilityReport":)"
                      + report(statement, R"(,"schemaVersion":2,"futureKey":[1])") + "}")
        << 0
        << "[QVN_RECIPE_EXPLAINABILITY_DIAG] load_repaired rexplain_flag_and_payload_clear_invalid Cleared invalid "
           "explainabilityReport payload (no regeneration)"
        << true;
}

void TestProductionLogFile::standardExplainabilityRules()
{
    QFETCH(QByteArray, frozen);
    QFETCH(int, statements);
    QFETCH(QString, diagLine);
    QFETCH(bool, fileKeepsSection);
    const ProductionEvidenceRules rules = ProductionEvidenceRules::standard();
    ProductionRecord r;
    {
        // The block ends the switch right after the load, so the reads and writes below run
        // without it. The record is declared outside because they still need it.
        ScopedSwitch diag("QVN_RECIPE_EXPLAINABILITY_DIAG", "1");
        // This has to come before the load. Qt Test fails the test if the announced message does
        // not arrive, so the line also checks the exact text.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(diagLine));
        r = readEntry("{\"batchId\":\"B9\",\"frozen\":" + frozen + "}", rules);
    }
    QCOMPARE(r.frozen.hasExplainabilityReport, statements > 0);
    const RecipeExplainabilityReport held = ProductionKnowledgeEvidence::explainabilityReport(r.frozen);
    QCOMPARE(held.statements.size(), statements);

    const QJsonObject original = parse(frozen);
    const QJsonObject f = writeProductionRecordJson(r, rules).value(QLatin1String("frozen")).toObject();
    // Memory and file part ways here: the record holds no report, yet the stored one must be
    // untouched. The checks after the return apply to held reports only.
    if (fileKeepsSection) {
        // A save after the load leaves the damaged or newer report exactly as it was.
        QCOMPARE(f.value(QLatin1String("explainabilityReport")), original.value(QLatin1String("explainabilityReport")));
        QCOMPARE(f.value(QLatin1String("hasExplainabilityReport")), QJsonValue(true));
        return;
    }
    // A held report is written marked frozen, with the flag.
    QCOMPARE(f.value(QLatin1String("hasExplainabilityReport")), QJsonValue(true));
    const RecipeExplainabilityReport written =
        RecipeExplainability::reportFromJson(f.value(QLatin1String("explainabilityReport")).toObject());
    // None of the rows has a frozen key, so the mark was added on the way through load and save.
    QVERIFY(written.frozen);
    QCOMPARE(written.statements.size(), statements);
    QVERIFY(written.isUsable());
}

void TestProductionLogFile::batchCommitFreezesOnlyUsableReports()
{
    RecipeExplainabilityReport report;
    report.reportId = QStringLiteral("rexplain.b.v1");
    report.executiveSummary = QStringLiteral("Summary.");
    RecipeExplainabilityStatement s;
    s.statementId = QStringLiteral("stmt.summary.1");
    s.evidenceReferences = {{QStringLiteral("system"), QStringLiteral("Balanced")}};
    report.statements = {s};
    ProductionFrozenSnapshot frozen;
    // Stands for a section set aside by an earlier load. A successful set must remove it, because
    // the new report takes over that section.
    frozen.preservedSections.insert(QStringLiteral("explainabilityReport"), QJsonObject{{"old", 1}});
    QVERIFY(ProductionKnowledgeEvidence::setExplainabilityReport(frozen, report));
    QVERIFY(frozen.hasExplainabilityReport);
    QVERIFY(!frozen.preservedSections.contains(QStringLiteral("explainabilityReport")));
    const RecipeExplainabilityReport stored = ProductionKnowledgeEvidence::explainabilityReport(frozen);
    // The caller did not mark the report as frozen; the setter did so on the stored one.
    QVERIFY(stored.frozen);
    QCOMPARE(stored.executiveSummary, report.executiveSummary);

    // The same statement a second time. A load drops such a copy and keeps the report, but the
    // setter refuses the report instead of mending it.
    report.statements.append(s);
    QVERIFY(!ProductionKnowledgeEvidence::setExplainabilityReport(frozen, report));
    // The refusal also removes the report stored by the earlier successful call. The snapshot does
    // not go on showing an old report as if it belonged to the new one.
    QVERIFY(!frozen.hasExplainabilityReport);
    QVERIFY(frozen.explainabilityReport.isEmpty());
    QVERIFY(ProductionKnowledgeEvidence::explainabilityReport(frozen) == RecipeExplainabilityReport());
}

void TestProductionLogFile::standardBreakdownRules_data()
{
    QTest::addColumn<QByteArray>("frozen");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("diagLine");

    // "extra" is a key this version does not know; it must survive a load and save.
    const QByteArray valid = R"({"valid":true,"finalScore":62.35,"extra":1,)"
                             R"("contributions":[{"contributionId":"nutrition_weighted","contribution":62.35}]})";
    QTest::addRow("valid with flag")
        << QByteArray(R"({"hasPerformanceBreakdown":true,"performanceBreakdown":)" + valid + "}") << true
        << "[QVN_PERFORMANCE_BREAKDOWN_DIAG] load_ok contribs=1";
    // A valid payload raises the flag, and the diagnostic line names the repair code followed by
    // its reason.
    QTest::addRow("valid without flag raises it")
        << QByteArray(R"({"hasPerformanceBreakdown":false,"performanceBreakdown":)" + valid + "}") << true
        << "[QVN_PERFORMANCE_BREAKDOWN_DIAG] load_repaired raise_flag_for_payload payload_without_flag";
    // "valid":true is not enough: without a contribution the breakdown counts as empty, and the
    // flag is cleared in memory.
    QTest::addRow("flag over an empty breakdown is cleared")
        << QByteArray(R"({"hasPerformanceBreakdown":true,"performanceBreakdown":{"valid":true,"contributions":[]}})")
        << false << "[QVN_PERFORMANCE_BREAKDOWN_DIAG] load_repaired clear_invalid_payload flag_true_invalid_or_empty";
}

void TestProductionLogFile::standardBreakdownRules()
{
    QFETCH(QByteArray, frozen);
    QFETCH(bool, present);
    QFETCH(QString, diagLine);
    ProductionRecord r;
    {
        ScopedSwitch diag("QVN_PERFORMANCE_BREAKDOWN_DIAG", "1");
        // Announced before the load, since the reader sends the message while it repairs the
        // section.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(diagLine));
        const QByteArray entry = "{\"batchId\":\"B7\",\"frozen\":" + frozen + "}";
        r = readEntry(entry, ProductionEvidenceRules::standard());
    }
    QCOMPARE(r.frozen.hasPerformanceBreakdown, present);

    // The stored object is written back exactly as read; only the record's flag follows the repair.
    const QJsonObject original = parse(frozen);
    const QJsonObject f = writeProductionRecordJson(r).value(QLatin1String("frozen")).toObject();
    QCOMPARE(f.value(QLatin1String("performanceBreakdown")), original.value(QLatin1String("performanceBreakdown")));
    // For a held breakdown the written flag is true, even where the file said false. For a refused
    // one it is the flag as read: in the last row the record says false while the file goes on
    // saying true.
    const QJsonValue expectedFlag = present ? QJsonValue(true) : original.value(QLatin1String("hasPerformanceBreakdown"));
    QCOMPARE(f.value(QLatin1String("hasPerformanceBreakdown")), expectedFlag);
}

void TestProductionLogFile::hookbaitSnapshot_data()
{
    QTest::addColumn<QByteArray>("frozen");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("writtenBack");
    // No flag is needed; a payload that the check accepts is enough.
    QTest::addRow("readable") << QByteArray(R"({"hookbaitPerformanceSnapshot":{"kind":"popup"}})") << true << true;
    QTest::addRow("unreadable kept as read") << QByteArray(R"({"hookbaitPerformanceSnapshot":{"other":1}})") << false
                                             << true;
    // A stored false is respected here even though the payload is readable. That differs from the
    // flagged sections, where the payload decides and the flag is repaired.
    QTest::addRow("flag false kept as read")
        << QByteArray(R"({"hasHookbaitPerformanceSnapshot":false,"hookbaitPerformanceSnapshot":{"kind":"w"}})") << false
        << true;
    // There is nothing to keep, so the lone flag disappears at the next save.
    QTest::addRow("flag without payload") << QByteArray(R"({"hasHookbaitPerformanceSnapshot":true})") << false
                                          << false;
}

void TestProductionLogFile::hookbaitSnapshot()
{
    QFETCH(QByteArray, frozen);
    QFETCH(bool, present);
    QFETCH(bool, writtenBack);
    QStringList seen;
    // The recording rules call a snapshot readable when it has the key kind, whatever its value.
    const ProductionEvidenceRules rules = recordingRules(&seen);
    const ProductionRecord r = readEntry("{\"frozen\":" + frozen + "}", rules);
    QCOMPARE(r.frozen.hasHookbaitPerformanceSnapshot, present);
    QVERIFY(seen.isEmpty()); // silent, unlike the flagged sections
    const QJsonObject f = writeProductionRecordJson(r, rules).value(QLatin1String("frozen")).toObject();
    QCOMPARE(f.contains(QLatin1String("hookbaitPerformanceSnapshot")), writtenBack);
    // Held and kept sections are compared alike, since in both cases the written object must equal
    // the stored one.
    if (writtenBack) {
        QCOMPARE(f.value(QLatin1String("hookbaitPerformanceSnapshot")),
                 parse(frozen).value(QLatin1String("hookbaitPerformanceSnapshot")));
    }
}

namespace {

// Both constants are used twice, once as single entries and once inside a log file on disk, so a
// change here affects both tests.
const QByteArray kValidHookbait = R"({"schemaVersion":1,"effectiveType":"popup","liftClass":"moderate",)"
                                  R"("buoyancyKnown":true,"buoyancy01":0.55,"physicsConfidence":"medium",)"
                                  R"("evidence":{"relevantCount":3,"explicitCount":2,"estimatedCount":0,)"
                                  R"("missingCount":1},"limitationCodes":["qualitative_prediction"],"note":"kept"})";
// It differs from the valid one in effectiveType, among other things; the standard rules refuse
// it, and the file must keep it all the same.
const QByteArray kUnreadableHookbait = R"({"schemaVersion":1,"effectiveType":"sinker","liftClass":"strong",)"
                                       R"("evidence":{"relevantCount":1,"explicitCount":1}})";

} // namespace

void TestProductionLogFile::standardHookbaitSnapshot_data()
{
    QTest::addColumn<QByteArray>("frozen");
    QTest::addColumn<bool>("present");

    QTest::addRow("valid snapshot") << QByteArray(R"({"hookbaitPerformanceSnapshot":)" + kValidHookbait + "}") << true;
    QTest::addRow("type this version cannot read")
        << QByteArray(R"({"hasHookbaitPerformanceSnapshot":true,"hookbaitPerformanceSnapshot":)" + kUnreadableHookbait
                      + "}")
        << false;
    // One negative count makes the whole snapshot unusable. This row has no flag key either, so it
    // also checks that none is added at save.
    QTest::addRow("negative count") << QByteArray(R"({"hookbaitPerformanceSnapshot":{"schemaVersion":1,)"
                                                  R"("effectiveType":"wafter","evidence":{"missingCount":-1}}})")
                                    << false;
    // Read with its target dropped, the snapshot is usable, and the file keeps the target it had.
    QTest::addRow("inverted target") << QByteArray(R"({"hookbaitPerformanceSnapshot":{"schemaVersion":1,)"
                                                   R"("effectiveType":"wafter","target":{"available":true,)"
                                                   R"("lower01":0.7,"upper01":0.4}}})")
                                     << true;
}

void TestProductionLogFile::standardHookbaitSnapshot()
{
    QFETCH(QByteArray, frozen);
    QFETCH(bool, present);
    const ProductionRecord r = readEntry("{\"frozen\":" + frozen + "}", ProductionEvidenceRules::standard());
    QCOMPARE(r.frozen.hasHookbaitPerformanceSnapshot, present);
    // Flag and payload must agree: a refused snapshot leaves an empty object, not just a flag that
    // is off.
    QCOMPARE(r.frozen.hookbaitPerformanceSnapshot.isEmpty(), !present);

    const QJsonObject original = parse(frozen);
    const QJsonObject f = writeProductionRecordJson(r).value(QLatin1String("frozen")).toObject();
    // The stored object is expected back in every row, refused or not. For the inverted target,
    // this shows that dropping the target while reading did not reach the file.
    QCOMPARE(f.value(QLatin1String("hookbaitPerformanceSnapshot")),
             original.value(QLatin1String("hookbaitPerformanceSnapshot")));
    // A held snapshot is written with the flag set to true even if the file had none. Otherwise
    // the flag stays as read, and a missing one stays missing.
    const QJsonValue expectedFlag =
        present ? QJsonValue(true) : original.value(QLatin1String("hasHookbaitPerformanceSnapshot"));
    QCOMPARE(f.value(QLatin1String("hasHookbaitPerformanceSnapshot")), expectedFlag);
}

void TestProductionLogFile::hookbaitSnapshotsSurviveFileLoadAndSave()
{
    const QString path = m_dir.filePath(QStringLiteral("hookbait_log.json"));
    // One readable and one unreadable snapshot stand in the same log, to show that neither affects
    // the other.
    const QByteArray log = "[{\"batchId\":\"B1\",\"frozen\":{\"hasHookbaitPerformanceSnapshot\":true,"
                           "\"hookbaitPerformanceSnapshot\":" + kValidHookbait
                           + "}},{\"batchId\":\"B2\",\"frozen\":{\"hasHookbaitPerformanceSnapshot\":true,"
                             "\"hookbaitPerformanceSnapshot\":" + kUnreadableHookbait + "}}]";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(log);
    // Closing flushes the buffered text, so the load below sees the complete file.
    file.close();

    QList<ProductionRecord> records;
    // An unreadable section is not damage to the log: the file loads without a notice, and both
    // records are there.
    QVERIFY(!loadProductionLogFile(path, records).needsNotice());
    QCOMPARE(records.size(), 2);
    QVERIFY(records[0].frozen.hasHookbaitPerformanceSnapshot);
    QVERIFY(!records[1].frozen.hasHookbaitPerformanceSnapshot);
    QVERIFY(saveProductionLogFile(path, records).ok);

    // The file is read again as plain JSON, without the record reader, so the check sees what is
    // really on disk.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray saved = QJsonDocument::fromJson(file.readAll()).array();
    file.close();
    const QJsonArray original = QJsonDocument::fromJson(log).array();
    QCOMPARE(saved.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const QJsonObject before = original[i].toObject().value(QLatin1String("frozen")).toObject();
        const QJsonObject after = saved[i].toObject().value(QLatin1String("frozen")).toObject();
        QCOMPARE(after.value(QLatin1String("hookbaitPerformanceSnapshot")),
                 before.value(QLatin1String("hookbaitPerformanceSnapshot")));
        // The first flag comes from a held snapshot, the second from the section kept as read;
        // both were true in the input.
        QCOMPARE(after.value(QLatin1String("hasHookbaitPerformanceSnapshot")), QJsonValue(true));
    }
}

void TestProductionLogFile::coverageAndInteractionEvidence()
{
    ProductionRecord r;
    QJsonObject f = writeProductionRecordJson(r).value(QLatin1String("frozen")).toObject();
    // Without coverage the key is missing altogether, and reading the entry gives hasCoverage as
    // false again.
    QVERIFY(!f.contains(QLatin1String("analyticalCoverage")));
    QVERIFY(!readProductionRecordJson(writeProductionRecordJson(r)).frozen.analyticalCoverage.hasCoverage);

    r.frozen.analyticalCoverage.hasCoverage = true;
    r.frozen.analyticalCoverage.hasPercentages = true;
    r.frozen.analyticalCoverage.proteinPct = 31.5;
    r.frozen.analyticalCoverage.protein.state = CoverageState::Partial;
    r.frozen.analyticalCoverage.protein.coverage01 = 0.8;
    r.frozen.analyticalCoverage.protein.hasCoverage01 = true;
    r.frozen.hasInteractionEvidence = true;
    // The object has no relationship fields at all. It comes back equal, so the evidence passes
    // through as plain JSON without being checked.
    r.frozen.interactionEvidence = parse(R"({"pairs":[["a","b"]]})");
    const ProductionRecord back = readProductionRecordJson(writeProductionRecordJson(r));
    QVERIFY(back.frozen.analyticalCoverage.hasCoverage);
    QCOMPARE(back.frozen.analyticalCoverage.proteinPct, 31.5);
    QCOMPARE(back.frozen.analyticalCoverage.protein.state, CoverageState::Partial);
    QVERIFY(back.frozen.hasInteractionEvidence);
    QCOMPARE(back.frozen.interactionEvidence, r.frozen.interactionEvidence);
}

void TestProductionLogFile::fullRecordRoundTrip()
{
    ProductionRecord r;
    r.batchId = QStringLiteral("B1714572202");
    r.lotId = QStringLiteral("LOT-7");
    r.recipeName = QStringLiteral("Krill");
    r.recipeVersion = 4;
    r.batchKg = 2.5;
    r.operatorName = QStringLiteral("Ana");
    r.producedAtUtc = QDateTime(QDate(2024, 5, 1), QTime(14, 3, 22), Qt::UTC);
    // The blanks are deliberate: unlike recipeFamilyId, this id must keep them.
    r.goalProfileId = QStringLiteral(" goal ");
    r.compositionFingerprint = QStringLiteral("abc");
    r.hasPredictionSnapshot = true;
    r.predictionSnapshot.hardness01.set(0.4);
    r.hasProcessObservations = true;
    r.processObservations.notes = QStringLiteral("good roll");
    r.frozen.recipeName = r.recipeName;
    r.frozen.versionNumber = QStringLiteral("4");
    r.frozen.costTotal = 32.5;
    r.frozen.hasEggProductionSummary = true;
    r.frozen.eggPolicyVersion = 3;
    r.frozen.hasEggSourceEffectiveMode = true;
    r.frozen.eggSourceEffectiveMode = EggSourceMode::FreshEggs;
    r.frozen.hasFreshEggsExact = true;
    r.frozen.freshEggsExact = 20;
    r.frozen.producedAtUtc = r.producedAtUtc;
    r.frozen.items = {ProductionRecordItem{4, QStringLiteral("Krill Meal"), RecipeLineType::Dry, 80, 200, 0.004, {}}};

    // The text is kept, because the last check compares it byte for byte with a second save.
    const QByteArray text = productionLogJson({r});
    QList<ProductionRecord> back;
    QVERIFY(parseProductionLogJson(text, back).ok);
    QCOMPARE(back.size(), 1);
    const ProductionRecord &b = back.at(0);
    QCOMPARE(b.batchId, r.batchId);
    // The record was given no id of its own, so the reader fills in the batch id.
    QCOMPARE(b.productionRecordId, r.batchId);
    QCOMPARE(b.producedAtUtc, r.producedAtUtc);
    QCOMPARE(b.goalProfileId, r.goalProfileId); // written as it is, not trimmed
    QVERIFY(b.hasPredictionSnapshot);
    QCOMPARE(b.predictionSnapshot.hardness01.value, 0.4);
    QVERIFY(b.hasProcessObservations);
    QCOMPARE(b.processObservations.notes, QStringLiteral("good roll"));
    QVERIFY(b.frozen.hasEggProductionSummary);
    QCOMPARE(b.frozen.eggPolicyVersion, 3);
    // Only the effective mode was recorded. The reader must not derive the other mode from it, and
    // the planned water below stays unset in the same way.
    QVERIFY(!b.frozen.hasEggSourceMode);
    QCOMPARE(b.frozen.eggSourceEffectiveMode, EggSourceMode::FreshEggs);
    QCOMPARE(b.frozen.freshEggsExact, 20.0);
    QVERIFY(!b.frozen.hasPlannedExtraWaterMl);
    QCOMPARE(b.frozen.items.size(), 1);
    QCOMPARE(b.frozen.items.at(0).costAtProduction, 0.004);
    QCOMPARE(b.frozen.items.at(0).ingredientIndex, 4);
    // The records differ slightly in memory, since productionRecordId is now filled. The text is
    // still the same, because an id equal to the batch id is not written.
    QCOMPARE(productionLogJson(back), text);
}

void TestProductionLogFile::writtenIntoADeviceAsTheDocument_data()
{
    QTest::addColumn<int>("runs");
    // A lower bound on the number of writes that the device counts, not an exact figure, so the
    // writer is free to use more.
    QTest::addColumn<int>("leastWrites");
    // An empty log is still a document, so at least one write is expected.
    QTest::addRow("no run") << 0 << 1;
    QTest::addRow("one run") << 1 << 1;
    QTest::addRow("three runs") << 3 << 1;
    // Runs of a few kB each: the text passes the writer's megabyte piece twice.
    QTest::addRow("runs past two pieces") << 1200 << 2;
}

void TestProductionLogFile::writtenIntoADeviceAsTheDocument()
{
    QFETCH(int, runs);
    QFETCH(int, leastWrites);
    QList<ProductionRecord> records;
    for (int i = 0; i < runs; ++i)
        records.append(loggedRun(i));
    // The form every stored log has: the document of the whole log, as Qt writes it.
    QJsonArray document;
    for (const ProductionRecord &r : std::as_const(records))
        document.append(writeProductionRecordJson(r));
    // The expected text is built in one go by Qt. The writer sends its text in pieces, so this
    // catches a wrong comma, indent or line end where two pieces meet.
    const QByteArray expected = QJsonDocument(document).toJson(QJsonDocument::Indented);
    // With the largest possible limit the device takes all that is written, so this part tests the
    // content alone.
    TestSupport::ShortWriteDevice device(std::numeric_limits<qint64>::max());
    QVERIFY(writeProductionLogJson(device, records));
    // The sizes come first because a mismatch there reports two numbers, while the comparison
    // below only says that the texts differ.
    QCOMPARE(device.taken().size(), expected.size());
    QVERIFY(device.taken() == expected);
    QVERIFY2(device.writes() >= leastWrites,
             qPrintable(QStringLiteral("%1 writes for %2 bytes").arg(device.writes()).arg(expected.size())));
    // The version that returns a byte array must give the same bytes as the one that writes into a
    // device.
    QVERIFY(productionLogJson(records) == expected);
    QList<ProductionRecord> back;
    QVERIFY(parseProductionLogJson(device.taken(), back).ok);
    QCOMPARE(back.size(), records.size());
    // Saving the records that were read back gives the same text again, so repeated loads and
    // saves do not make the log drift.
    QVERIFY(productionLogJson(back) == expected);
    // A disk full at the last byte is a failed write, not a log one byte short.
    TestSupport::ShortWriteDevice full(expected.size() - 1);
    QVERIFY(!writeProductionLogJson(full, records));
}

void TestProductionLogFile::fileLoadSaveAndRecovery()
{
    // From here on the test controls the time, and advanceMs below moves it forward without
    // waiting.
    Clock::setInstance(&m_clock);
    const QString path = m_dir.filePath(QStringLiteral("production_log.json"));
    QList<ProductionRecord> records;
    // The file does not exist yet. That is a normal first start, so the list stays empty and no
    // notice is due.
    QVERIFY(!loadProductionLogFile(path, records).needsNotice());
    QVERIFY(records.isEmpty());

    ProductionRecord r;
    r.batchId = QStringLiteral("B1");
    QVERIFY(saveProductionLogFile(path, {r}).ok);
    // One second passes between the two saves, so they do not happen at the same clock time and
    // the later one can be told apart.
    m_clock.advanceMs(1000);
    ProductionRecord second = r;
    // The second run gets its own batch id, and its record id is set to match, since it was copied
    // from the first.
    second.batchId = r.batchId + QStringLiteral("-2");
    second.productionRecordId = second.batchId;
    QVERIFY(saveProductionLogFile(path, {r, second}).ok); // the newest rolling copy holds this save

    QFile damaged(path);
    QVERIFY(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // This is valid JSON but an object where an array belongs, which documentLevel shows to be
    // refused. The recovery thus starts from content that fails to parse as a log, not from a
    // missing file.
    damaged.write("{}");
    damaged.close();

    const DataFileRecoveryResult result = loadProductionLogFile(path, records);
    QCOMPARE(result.outcome, DataFileRecoveryOutcome::RestoredFromBackup);
    QCOMPARE(result.title, QStringLiteral("Production log recovered"));
    // Only the beginning is compared, because the message goes on with the time of the save.
    QVERIFY2(result.message.startsWith(QStringLiteral("Production log was corrupted.\nLatest backup restored.\n\n"
                                                      "The damaged file was kept as \"%1.corrupted\".\n\n"
                                                      "The copy put in its place was saved on ")
                                           .arg(path)),
             qPrintable(result.message));
    // Two records show that the copy of the second save was restored; the first save held only
    // one.
    QCOMPARE(records.size(), 2);
    QVERIFY(QFile::exists(path + QStringLiteral(".corrupted")));
    // The global clock is taken back, because m_clock would otherwise still be installed when the
    // test object is destroyed.
    Clock::setInstance(nullptr);
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file below is
// included because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestProductionLogFile)
#include "TestProductionLogFile.moc"
