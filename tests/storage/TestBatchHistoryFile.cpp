/*
 * Checks how batch records travel between memory and the JSON batch history: reading with older
 * key names and fallbacks, writing, and refusing damaged content. The small cases turn the JSON of
 * one batch into a record through readOne, while writtenObject goes the other way and shows what
 * one record becomes as JSON. The larger cases write whole lists, read them back and compare
 * fields or bytes. Failures are judged by the returned OperationStatus together with the caller's
 * list, which has to stay as it was. The diagnostic case changes process-wide state, an
 * environment variable and the message handler, and undoes both before it ends.
 */
#include "storage/BatchHistoryFile.h"
#include "platform/DiagnosticSwitches.h"
#include "support/ShortWriteDevice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

/** Reads one batch object given as JSON text and returns its record. */
BatchRecord readOne(const QByteArray &batchJson)
{
    QList<BatchRecord> records;
    // Every batch is written with its id; one without it is damage of the file.
    QByteArray batch = batchJson;
    // The id goes in right after the opening brace, so the text has to start with "{".
    // {"dryKg":1.5} becomes {"batchId":"B-fixture","dryKg":1.5}, while "{}" gets the id without
    // the comma, since a comma before the closing brace is not valid JSON. A batch that names its
    // own id is left alone, because a key written twice is refused.
    if (!batch.contains("\"batchId\""))
        batch.insert(1, batch.trimmed() == "{}" ? QByteArray("\"batchId\":\"B-fixture\"")
                                                : QByteArray("\"batchId\":\"B-fixture\","));
    const QByteArray doc = "{\"schemaVersion\":2,\"batches\":[" + batch + "]}";
    // A broken fixture stops the whole run with qFatal. The QVERIFY macros leave a function with a
    // plain return, so they cannot be used in a helper that returns a record.
    const OperationStatus status = parseBatchHistoryJson(doc, records);
    if (!status.ok || records.size() != 1)
        qFatal("fixture did not parse: %s", doc.constData());
    return records.at(0);
}

// Writes the record as a list of one and picks that batch out again with Qt's own JSON parser. The
// history reader takes no part, so its fallbacks cannot hide a key the writer left out or added,
// and a record without a batchId can be looked at too.
QJsonObject writtenObject(const BatchRecord &record)
{
    const QJsonDocument doc = QJsonDocument::fromJson(batchHistoryJson({record}));
    return doc.object().value(QLatin1String("batches")).toArray().at(0).toObject();
}

/** A batch with lines, optional values and texts a writer escapes or encodes. */
BatchRecord recordedBatch(int i)
{
    // The number i varies the values that may differ between neighbouring batches and keeps the
    // ids distinct, which reading back requires: a history holding one id twice is refused.
    BatchRecord r;
    r.batchId = QStringLiteral("B-%1").arg(i);
    // Quotes need escaping in JSON, the accented letter takes two bytes in UTF-8, and the fish
    // hook is a surrogate pair in UTF-16, so the text passes through each of these ways of
    // encoding a character.
    r.recipeName = QString::fromUtf16(u"Krill \"spécial\" 🎣");
    // Runs from 2.5 to 11.5 and starts over at every tenth batch, well inside the size of 1000
    // that the reader still accepts.
    r.batchKg = 2.5 + i % 10;
    r.wetMixKg = 3.6;
    // Two thirds has no finite decimal form, so the bytes only repeat after a read if the number
    // is written with enough digits to give back the same double.
    r.finishedKg = 2.0 / 3.0;
    r.dryingProfile = QStringLiteral("Air-dry");
    r.timestampUtc = QStringLiteral("2024-05-01T14:03:22Z");
    r.productionNotes = QStringLiteral("line1\nline2\ttab");
    // Even batches carry the egg count and odd ones have it switched off, although eggsUsed is set
    // in both. A list of two or more therefore mixes batches with and without the optional value.
    r.hasEggs = i % 2 == 0;
    r.eggsUsed = 20;
    r.recipeVersion = 1 + i % 3;
    // Both as a read fills them in when they are missing: the round trip is then the text again.
    r.versionId = r.recipeVersion;
    r.lotId = QStringLiteral("LOT-%1").arg(i);
    // The second line has index -1, a null ingredient id and no cost: a line that keeps its name
    // and amount without pointing at an ingredient.
    r.items = {BatchItem{4, QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"), 200, 3.2},
               BatchItem{-1, QString(), QStringLiteral("Gone"), 5, 0}};
    return r;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name without that ending, which then runs once per row, so the
// two names have to change together. The column names and types in a table must match the QFETCH
// lines that read them.
class TestBatchHistoryFile : public QObject
{
    Q_OBJECT
private slots:
    void numberGroupsAndLegacyKeys_data();
    void numberGroupsAndLegacyKeys();
    void recordedFlags_data();
    void recordedFlags();
    void costPerFinishedKgDerivation_data();
    void costPerFinishedKgDerivation();
    void versionIdAndLotIdFallbacks_data();
    void versionIdAndLotIdFallbacks();
    void defaultRecordDiffersFromReadRecordOnlyInYield();
    void eggCostPairIsWrittenTogether();
    void costCompletenessSurvivesSaveAndLoad_data();
    void costCompletenessSurvivesSaveAndLoad();
    void absentOptionalValuesStayAbsentThroughRoundTrip();
    void stableIdsAreWrittenTrimmed_data();
    void stableIdsAreWrittenTrimmed();
    void fullRoundTrip();
    void writtenIntoADeviceAsTheDocument_data();
    void writtenIntoADeviceAsTheDocument();
    void repeatedTextsShareOneString_data();
    void repeatedTextsShareOneString();
    void documentLevel_data();
    void documentLevel();
    void emptyListWritesSchemaTwo();
    void diagnosticLinesFollowTheSwitch();
    void fileThatCannotBeOpenedFails();
};

// Each row gives one batch, the record field to look at and the number expected there, so several
// older spellings of a key can be tested with one body.
void TestBatchHistoryFile::numberGroupsAndLegacyKeys_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("expected");

    QTest::addRow("dryMixKg when batchKg is missing") << QByteArray(R"({"dryMixKg":2.5})") << "batchKg" << 2.5;
    QTest::addRow("dryKg") << QByteArray(R"({"dryKg":1.5})") << "batchKg" << 1.5;
    // Presence decides here, not the value: a batchKg of 0 is an answer and dryKg 3 is ignored.
    // The version id and the cost per finished kg work differently, since a stored 0 there counts
    // as not filled in.
    QTest::addRow("batchKg present wins even at 0") << QByteArray(R"({"batchKg":0,"dryKg":3})") << "batchKg" << 0.0;
    QTest::addRow("wetKg") << QByteArray(R"({"wetKg":1.2})") << "wetMixKg" << 1.2;
    QTest::addRow("wetMassKg") << QByteArray(R"({"wetMassKg":1.3})") << "wetMixKg" << 1.3;
    QTest::addRow("wetMix") << QByteArray(R"({"wetMix":1.4})") << "wetMixKg" << 1.4;
    QTest::addRow("yieldKg") << QByteArray(R"({"yieldKg":0.9})") << "finishedKg" << 0.9;
    QTest::addRow("finishedMassKg") << QByteArray(R"({"finishedMassKg":0.8})") << "finishedKg" << 0.8;
    QTest::addRow("costPerKg") << QByteArray(R"({"costPerKg":7.5})") << "costPerKgFinished" << 7.5;
    // An absent factor reads as 0 and not as the 0.82 of a freshly made record, so a batch saved
    // without the factor can be told from one made with the default.
    QTest::addRow("yield factor absent reads 0") << QByteArray("{}") << "dryingYieldFactor" << 0.0;
    QTest::addRow("yield factor stored") << QByteArray(R"({"dryingYieldFactor":0.75})") << "dryingYieldFactor"
                                         << 0.75;
}

void TestBatchHistoryFile::numberGroupsAndLegacyKeys()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, field);
    QFETCH(double, expected);
    const BatchRecord r = readOne(json);
    const QHash<QString, double> values{{"batchKg", r.batchKg},
                                        {"wetMixKg", r.wetMixKg},
                                        {"finishedKg", r.finishedKg},
                                        {"costPerKgFinished", r.costPerKgFinished},
                                        {"dryingYieldFactor", r.dryingYieldFactor}};
    // Guards the table against a mistyped field name. QHash::value gives 0.0 for an unknown key,
    // so without this check a row that expects 0 would pass without testing anything.
    QVERIFY(values.contains(field));
    QCOMPARE(values.value(field), expected);
}

// Optional amounts come as a pair of value and flag, because the number alone cannot tell a
// recorded zero from nothing recorded. The rows put both cases side by side: hydrationPercent 0
// gives true and 0, a missing or null key gives false and 0.
void TestBatchHistoryFile::recordedFlags_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("group");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<double>("value");

    QTest::addRow("hydrationPercent") << QByteArray(R"({"hydrationPercent":18})") << "hydration" << true << 18.0;
    QTest::addRow("hydrationPct legacy") << QByteArray(R"({"hydrationPct":21})") << "hydration" << true << 21.0;
    QTest::addRow("hydration recorded zero") << QByteArray(R"({"hydrationPercent":0})") << "hydration" << true
                                             << 0.0;
    QTest::addRow("hydrationPct null is not recorded") << QByteArray(R"({"hydrationPct":null})") << "hydration"
                                                       << false << 0.0;
    // Null counts as absent for the new key, so the search goes on to the older one and finds 40.
    // A value of the wrong type is treated differently: it makes the batch damaged, as the
    // documentLevel rows show.
    QTest::addRow("null new key falls back to legacy key")
        << QByteArray(R"({"hydrationPercent":null,"hydrationPct":40})") << "hydration" << true << 40.0;
    QTest::addRow("hydration missing") << QByteArray("{}") << "hydration" << false << 0.0;
    QTest::addRow("eggs legacy") << QByteArray(R"({"eggs":6})") << "eggs" << true << 6.0;
    QTest::addRow("eggsUsed null") << QByteArray(R"({"eggsUsed":null})") << "eggs" << false << 0.0;
    QTest::addRow("liquidMl legacy") << QByteArray(R"({"liquidMl":120})") << "liquid" << true << 120.0;
    QTest::addRow("liquidPhaseMl legacy") << QByteArray(R"({"liquidPhaseMl":95})") << "liquid" << true << 95.0;
    QTest::addRow("extra water") << QByteArray(R"({"extraWaterMlUsed":30})") << "water" << true << 30.0;
}

void TestBatchHistoryFile::recordedFlags()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, group);
    QFETCH(bool, recorded);
    QFETCH(double, value);
    const BatchRecord r = readOne(json);
    const QHash<QString, QPair<bool, double>> groups{{"hydration", {r.hasHydration, r.hydrationPercent}},
                                                    {"eggs", {r.hasEggs, r.eggsUsed}},
                                                    {"liquid", {r.hasLiquidMl, r.liquidMlUsed}},
                                                    {"water", {r.hasExtraWaterMl, r.extraWaterMlUsed}}};
    // An unknown group would come back from the hash as false and 0.0, exactly what the rows for
    // unrecorded values expect, so the name is checked first.
    QVERIFY(groups.contains(group));
    QCOMPARE(groups.value(group).first, recorded);
    QCOMPARE(groups.value(group).second, value);
}

// The cost per finished kg is worked out as totalCost / finishedKg when the stored one is 0 or
// missing: 10 / 2 gives 5, 10 / 4 gives 2.5.
void TestBatchHistoryFile::costPerFinishedKgDerivation_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<double>("expected");
    QTest::addRow("derived from total and finished")
        << QByteArray(R"({"costPerKgFinished":0,"finishedKg":2,"totalCost":10})") << 5.0;
    QTest::addRow("missing cost per kg derived") << QByteArray(R"({"finishedKg":4,"totalCost":10})") << 2.5;
    QTest::addRow("zero total stays zero") << QByteArray(R"({"costPerKgFinished":0,"finishedKg":2,"totalCost":0})")
                                           << 0.0;
    // With a finished mass of 0 there is nothing to divide by, so the result has to stay 0 and
    // must not become infinity.
    QTest::addRow("no finished mass stays zero") << QByteArray(R"({"finishedKg":0,"totalCost":10})") << 0.0;
    // A stored cost above 0 wins over the division: 3 is kept although 10 / 2 would give 5.
    QTest::addRow("stored value kept") << QByteArray(R"({"costPerKgFinished":3,"finishedKg":2,"totalCost":10})")
                                       << 3.0;
    // The older key yieldKg has to be resolved to the finished mass before the division. Done the
    // other way round, the mass would still be 0 and the cost would stay 0 instead of 4.5.
    QTest::addRow("legacy finished and cost keys") << QByteArray(R"({"yieldKg":2,"totalCost":9})") << 4.5;
}

void TestBatchHistoryFile::costPerFinishedKgDerivation()
{
    QFETCH(QByteArray, json);
    QFETCH(double, expected);
    const double actual = readOne(json).costPerKgFinished;
    // An absolute tolerance is used because the expected value may be 0, where a relative
    // comparison leaves no room at all.
    QVERIFY2(qAbs(actual - expected) < 1e-12, qPrintable(QStringLiteral("%1 vs %2").arg(actual).arg(expected)));
}

// Rows for the ids that take a substitute on reading: versionId falls back to recipeVersion, lotId
// to a dash, and familyId to the older key recipeId.
void TestBatchHistoryFile::versionIdAndLotIdFallbacks_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<int>("versionId");
    QTest::addColumn<QString>("lotId");
    QTest::addColumn<QString>("familyId");
    QTest::addRow("versionId 0 takes recipeVersion")
        << QByteArray(R"({"versionId":0,"recipeVersion":4,"lotId":"L1"})") << 4 << "L1" << "";
    QTest::addRow("versionId kept") << QByteArray(R"({"versionId":7,"recipeVersion":4})") << 7 << "-" << "";
    // 2.5 is not rounded or cut to 2. It counts as no version id, so recipeVersion 3 takes its
    // place.
    QTest::addRow("fractional versionId is no integer") << QByteArray(R"({"versionId":2.5,"recipeVersion":3})")
                                                        << 3 << "-" << "";
    QTest::addRow("empty lot id") << QByteArray(R"({"lotId":""})") << 0 << "-" << "";
    // With neither key present the fallback itself is 0, so versionId stays 0.
    QTest::addRow("missing lot id") << QByteArray("{}") << 0 << "-" << "";
    QTest::addRow("recipeId legacy family key") << QByteArray(R"({"recipeId":"fam-1"})") << 0 << "-" << "fam-1";
    QTest::addRow("familyId wins over recipeId") << QByteArray(R"({"familyId":"a","recipeId":"b"})") << 0 << "-"
                                                 << "a";
}

void TestBatchHistoryFile::versionIdAndLotIdFallbacks()
{
    QFETCH(QByteArray, json);
    QFETCH(int, versionId);
    QFETCH(QString, lotId);
    QFETCH(QString, familyId);
    const BatchRecord r = readOne(json);
    QCOMPARE(r.versionId, versionId);
    QCOMPARE(r.lotId, lotId);
    QCOMPARE(r.familyId, familyId);
}

// Pins the values of a record made in the program, which are not all those of a batch read without
// the keys: the yield factor starts at 0.82 where the reader gives 0, and the lot id starts empty
// where the reader gives a dash. The optional flags start off, as they do after a read.
void TestBatchHistoryFile::defaultRecordDiffersFromReadRecordOnlyInYield()
{
    const BatchRecord fresh;
    QCOMPARE(fresh.dryingYieldFactor, 0.82);
    QVERIFY(!fresh.hasHydration && !fresh.hasEggs && !fresh.hasLiquidMl && !fresh.hasExtraWaterMl);
    QVERIFY(!fresh.hasEggCostAtCommit);
    QCOMPARE(fresh.versionId, 0);
    QVERIFY(fresh.lotId.isEmpty());
}

// The two egg costs share one flag. Finding either 1.2 for the fresh eggs or a value for the unit
// cost has to be kept apart from finding none, so here only one key is given: the flag goes on,
// the other cost reads as 0, and writing puts out both keys.
void TestBatchHistoryFile::eggCostPairIsWrittenTogether()
{
    const BatchRecord r = readOne(R"({"freshEggCostAtCommit":1.2})");
    QVERIFY(r.hasEggCostAtCommit);
    QCOMPARE(r.freshEggCostAtCommit, 1.2);
    QCOMPARE(r.eggCostPerUnitAtCommit, 0.0);
    const QJsonObject o = writtenObject(r);
    QCOMPARE(o.value(QLatin1String("freshEggCostAtCommit")).toDouble(), 1.2);
    QVERIFY(o.contains(QLatin1String("eggCostPerUnitAtCommit")));
    QCOMPARE(o.value(QLatin1String("eggCostPerUnitAtCommit")).toDouble(), 0.0);

    // A null does not switch the flag on, in line with the other optional values.
    QVERIFY(!readOne(R"({"freshEggCostAtCommit":null})").hasEggCostAtCommit);
}

void TestBatchHistoryFile::costCompletenessSurvivesSaveAndLoad_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("complete");
    // A batch saved before completeness was kept is taken as complete, as it always was, and is
    // written back without the key, so such a file saves as it did.
    QTest::addRow("saved before the flag") << QByteArray(R"({"batchId":"B1","totalCost":1.75})") << true;
    QTest::addRow("an unpriced line") << QByteArray(R"({"batchId":"B1","totalCost":1.75,"costComplete":false})")
                                      << false;
    QTest::addRow("complete said outright") << QByteArray(R"({"batchId":"B1","costComplete":true})") << true;
}

// Reads, checks the flag, writes and reads again. The key is expected in the written object only
// when the cost is incomplete, so an explicit true is dropped on saving and comes back as true
// because a missing key means complete.
void TestBatchHistoryFile::costCompletenessSurvivesSaveAndLoad()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, complete);
    const BatchRecord r = readOne(json);
    QCOMPARE(r.costComplete, complete);
    const QJsonObject o = writtenObject(r);
    QCOMPARE(o.contains(QLatin1String("costComplete")), !complete);
    QList<BatchRecord> back;
    QVERIFY(parseBatchHistoryJson(batchHistoryJson({r}), back).ok);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.at(0).costComplete, complete);
}

// A batch that never recorded an optional value must not gain one by being saved. A 0 written in
// its place would read back as a recorded zero and switch the flag on.
void TestBatchHistoryFile::absentOptionalValuesStayAbsentThroughRoundTrip()
{
    const BatchRecord r = readOne(R"({"batchId":"B1","batchKg":2})");
    const QJsonObject o = writtenObject(r);
    // The list also holds two older spellings, hydrationPct and eggs, since the reader accepts
    // those as well and would take either as a recorded value.
    for (const char *key : {"hydrationPercent", "eggsUsed", "liquidMlUsed", "extraWaterMlUsed",
                            "eggCostPerUnitAtCommit", "freshEggCostAtCommit", "hydrationPct", "eggs"})
        QVERIFY2(!o.contains(QLatin1String(key)), key);
    QList<BatchRecord> back;
    QVERIFY(parseBatchHistoryJson(batchHistoryJson({r}), back).ok);
    QCOMPARE(back.size(), 1);
    QVERIFY(!back.at(0).hasHydration && !back.at(0).hasEggs && !back.at(0).hasLiquidMl);
    QVERIFY(!back.at(0).hasExtraWaterMl && !back.at(0).hasEggCostAtCommit);
}

// The written column says whether the key may appear at all: an id that is empty after trimming is
// left out instead of being stored as an empty text.
void TestBatchHistoryFile::stableIdsAreWrittenTrimmed_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("expected");
    QTest::addRow("only spaces") << "   " << false << "";
    QTest::addRow("surrounding spaces") << "  fam-7 " << true << "fam-7";
    QTest::addRow("empty") << "" << false << "";
}

void TestBatchHistoryFile::stableIdsAreWrittenTrimmed()
{
    QFETCH(QString, stored);
    QFETCH(bool, written);
    QFETCH(QString, expected);
    BatchRecord r;
    r.recipeFamilyId = stored;
    r.recipeVersionId = stored;
    // Free text is the counterpart to the ids: its spaces belong to what was typed, so they must
    // survive the same write that trims the ids.
    r.productionNotes = QStringLiteral("  kept as is ");
    const QJsonObject o = writtenObject(r);
    QCOMPARE(o.contains(QLatin1String("recipeFamilyId")), written);
    QCOMPARE(o.contains(QLatin1String("recipeVersionId")), written);
    // For a blank id the missing key is the whole result and there is no value left to compare.
    if (written) {
        QCOMPARE(o.value(QLatin1String("recipeFamilyId")).toString(), expected);
        QCOMPARE(o.value(QLatin1String("recipeVersionId")).toString(), expected);
    }
    QCOMPARE(o.value(QLatin1String("productionNotes")).toString(), QStringLiteral("  kept as is "));
}

void TestBatchHistoryFile::writtenIntoADeviceAsTheDocument_data()
{
    QTest::addColumn<int>("batches");
    QTest::addColumn<int>("leastWrites");
    QTest::addRow("no batch") << 0 << 1;
    QTest::addRow("one batch") << 1 << 1;
    QTest::addRow("three batches") << 3 << 1;
    // About 1.3 kB a batch: the text passes the writer's megabyte piece twice.
    QTest::addRow("batches past two pieces") << 2000 << 2;
}

// Compares the text sent to a device piece by piece with three other forms of the same list: Qt's
// indented document, the byte array from batchHistoryJson, and the text written again after a
// read. A difference in any of them would change stored histories on the next save.
void TestBatchHistoryFile::writtenIntoADeviceAsTheDocument()
{
    QFETCH(int, batches);
    QFETCH(int, leastWrites);
    QList<BatchRecord> records;
    for (int i = 0; i < batches; ++i)
        records.append(recordedBatch(i));
    // With the largest possible limit the device takes whatever it is given, so this run shows
    // only the text and the number of writes.
    TestSupport::ShortWriteDevice device(std::numeric_limits<qint64>::max());
    QVERIFY(writeBatchHistoryJson(device, records));
    const QByteArray text = device.taken();
    // The form every stored history has: Qt's indented document, which its own parse writes again unchanged.
    const QJsonDocument document = QJsonDocument::fromJson(text);
    QVERIFY(document.isObject());
    QCOMPARE(document.object().value(QLatin1String("batches")).toArray().size(), qsizetype(batches));
    QCOMPARE(document.object().value(QLatin1String("schemaVersion")).toInt(), 2);
    // A QJsonObject keeps its keys sorted, so the bytes can only match if the writer puts out its
    // keys in that same order and also follows Qt's indentation, escaping and number format. A new
    // field added at the end of the writer, out of order, would fail here.
    QVERIFY(document.toJson(QJsonDocument::Indented) == text);
    // Shows that a large history really goes out in pieces: 2000 batches of about 1.3 kB come to
    // some 2.6 MB, and one single write of that would fall below the 2 required.
    QVERIFY2(device.writes() >= leastWrites,
             qPrintable(QStringLiteral("%1 writes for %2 bytes").arg(device.writes()).arg(text.size())));
    QVERIFY(batchHistoryJson(records) == text);
    QList<BatchRecord> back;
    QVERIFY(parseBatchHistoryJson(text, back).ok);
    QCOMPARE(back.size(), records.size());
    // Holds only because recordedBatch sets versionId and lotId to what the reader would fill in.
    // A record with an empty lot id would read back with a dash and give another text.
    QVERIFY(batchHistoryJson(back) == text);
    // A disk full at the last byte is a failed write, not a history one byte short.
    TestSupport::ShortWriteDevice full(text.size() - 1);
    // The limit is one byte below the full length, so nearly everything is accepted and the
    // failure can show up as late as the last piece. The writer therefore has to check its final
    // write too.
    QVERIFY(!writeBatchHistoryJson(full, records));
}

// Gives the record's fields distinct, recognisable values, so that a key mixed up between writer
// and reader shows as a wrong value. A field added to BatchRecord needs a line both where the
// record is filled and where it is compared.
void TestBatchHistoryFile::fullRoundTrip()
{
    BatchRecord r;
    r.recipeName = QStringLiteral("Krill, \"special\"");
    r.batchKg = 2.5;
    r.wetMixKg = 3.6;
    r.finishedKg = 2.9;
    // Deliberately not the quotient: 32.6 / 2.9 is about 11.24. Getting 11.25 back shows that the
    // stored cost was read and not worked out anew.
    r.costPerKgFinished = 11.25;
    r.dryingProfile = QStringLiteral("Air-dry");
    r.dryingYieldFactor = 0.8;
    r.timestampUtc = QStringLiteral("2024-05-01T14:03:22Z");
    r.batchId = QStringLiteral("B1714572202");
    r.producedBy = QStringLiteral("Ana");
    r.productionNotes = QStringLiteral("line1\nline2");
    r.appVersion = QStringLiteral("0.9.9.2");
    r.totalCost = 32.6;
    // Hydration and extra water are recorded as 0, the case where only the flag tells the value
    // from a missing one.
    r.hydrationPercent = 0.0;
    r.hasHydration = true;
    r.eggsUsed = 20;
    r.hasEggs = true;
    r.liquidMlUsed = 520;
    r.hasLiquidMl = true;
    r.extraWaterMlUsed = 0;
    r.hasExtraWaterMl = true;
    r.eggCostPerUnitAtCommit = 0.25;
    r.freshEggCostAtCommit = 5;
    r.hasEggCostAtCommit = true;
    r.recipeVersion = 3;
    r.familyId = QStringLiteral("fam");
    r.versionId = 3;
    r.versionNumber = QStringLiteral("3");
    r.recipeFamilyId = QStringLiteral("f-uuid");
    r.recipeVersionId = QStringLiteral("v-uuid");
    r.lotId = QStringLiteral("LOT-1");
    r.lotNote = QStringLiteral("note");
    r.recipeVersionDateUtc = QStringLiteral("2024-04-01T00:00:00Z");
    r.recipeWasLocked = true;
    r.items = {BatchItem{4, QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"), 200, 3.2},
               BatchItem{-1, QString(), QStringLiteral("Gone"), 5, 0}};

    QList<BatchRecord> back;
    BatchRecord second;
    // The second record has nothing but an id, which the reader insists on, and the id differs
    // from the first because repeated ids are refused.
    second.batchId = QStringLiteral("B-second");
    QVERIFY(parseBatchHistoryJson(batchHistoryJson({r, second}), back).ok);
    QCOMPARE(back.size(), 2);
    const BatchRecord &b = back.at(0);
    QCOMPARE(b.recipeName, r.recipeName);
    QCOMPARE(b.batchKg, r.batchKg);
    QCOMPARE(b.wetMixKg, r.wetMixKg);
    QCOMPARE(b.finishedKg, r.finishedKg);
    QCOMPARE(b.costPerKgFinished, r.costPerKgFinished);
    QCOMPARE(b.dryingProfile, r.dryingProfile);
    QCOMPARE(b.dryingYieldFactor, r.dryingYieldFactor);
    QCOMPARE(b.timestampUtc, r.timestampUtc);
    QCOMPARE(b.batchId, r.batchId);
    QCOMPARE(b.producedBy, r.producedBy);
    QCOMPARE(b.productionNotes, r.productionNotes);
    QCOMPARE(b.appVersion, r.appVersion);
    QCOMPARE(b.totalCost, r.totalCost);
    QVERIFY(b.hasHydration);
    QCOMPARE(b.hydrationPercent, 0.0);
    QVERIFY(b.hasEggs && b.hasLiquidMl && b.hasExtraWaterMl && b.hasEggCostAtCommit);
    QCOMPARE(b.eggsUsed, r.eggsUsed);
    QCOMPARE(b.liquidMlUsed, r.liquidMlUsed);
    QCOMPARE(b.extraWaterMlUsed, 0.0);
    QCOMPARE(b.eggCostPerUnitAtCommit, r.eggCostPerUnitAtCommit);
    QCOMPARE(b.freshEggCostAtCommit, r.freshEggCostAtCommit);
    QCOMPARE(b.recipeVersion, r.recipeVersion);
    QCOMPARE(b.familyId, r.familyId);
    QCOMPARE(b.versionId, r.versionId);
    QCOMPARE(b.versionNumber, r.versionNumber);
    QCOMPARE(b.recipeFamilyId, r.recipeFamilyId);
    QCOMPARE(b.recipeVersionId, r.recipeVersionId);
    QCOMPARE(b.lotId, r.lotId);
    QCOMPARE(b.lotNote, r.lotNote);
    QCOMPARE(b.recipeVersionDateUtc, r.recipeVersionDateUtc);
    QCOMPARE(b.recipeWasLocked, true);
    QCOMPARE(b.items.size(), 2);
    QCOMPARE(b.items.at(0).ingredientIndex, 4);
    QCOMPARE(b.items.at(0).ingredientId, QStringLiteral("krill_meal"));
    QCOMPARE(b.items.at(0).ingredientName, QStringLiteral("Krill Meal"));
    QCOMPARE(b.items.at(0).amount, 200.0);
    QCOMPARE(b.items.at(0).cost, 3.2);
    QCOMPARE(b.items.at(1).ingredientIndex, -1);

    // A default record comes back with the file's absent-key values.
    QCOMPARE(back.at(1).dryingYieldFactor, 0.82);
    QCOMPARE(back.at(1).lotId, QStringLiteral("-"));
}

void TestBatchHistoryFile::repeatedTextsShareOneString_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addRow("read batch by batch") << QByteArray();
    // A byte-order mark is valid JSON the batch-by-batch read leaves to the whole document.
    QTest::addRow("read as one document") << QByteArray("\xef\xbb\xbf");
}

// Two batches with the same names should hold one buffer between them, which keeps a long history
// small in memory. Both ways of reading are covered, so a change to one of them cannot lose the
// sharing unnoticed.
void TestBatchHistoryFile::repeatedTextsShareOneString()
{
    QFETCH(QByteArray, prefix);
    const QByteArray text = prefix + QByteArray(R"({"schemaVersion":2,"batches":[
        {"batchId":"B1","recipeName":"Spring mix","producedBy":"Ann","dryingProfile":"Air dry",
         "items":[{"ingredientIndex":3,"ingredientId":"krill_meal","ingredientName":"Krill meal","amount":240}]},
        {"batchId":"B2","recipeName":"Spring mix","producedBy":"Ann","dryingProfile":"Air dry",
         "items":[{"ingredientIndex":3,"ingredientId":"krill_meal","ingredientName":"Krill meal","amount":160}]}]})");
    QList<BatchRecord> records;
    const OperationStatus status = parseBatchHistoryJson(text, records);
    QVERIFY2(status.ok, qPrintable(status.message));
    QCOMPARE(records.size(), 2);
    const BatchRecord &first = records.at(0);
    const BatchRecord &second = records.at(1);
    QCOMPARE(second.batchId, QStringLiteral("B2"));
    // The batches differ in id and amount, 240 against 160, so this makes sure that sharing texts
    // has not mixed up the batches themselves.
    QCOMPARE(second.items.at(0).amount, 160.0);
    // One copy of what both batches hold, whichever road read them.
    QCOMPARE(first.recipeName.constData(), second.recipeName.constData());
    QCOMPARE(first.producedBy.constData(), second.producedBy.constData());
    QCOMPARE(first.dryingProfile.constData(), second.dryingProfile.constData());
    QCOMPARE(first.items.at(0).ingredientId.constData(), second.items.at(0).ingredientId.constData());
    QCOMPARE(first.items.at(0).ingredientName.constData(), second.items.at(0).ingredientName.constData());
}

// The code column separates two kinds of refusal. batch_history_invalid means the content is not a
// history at all, record_damaged means the list is there but something in it cannot be accepted.
// The count matters only in rows that succeed, the code only in rows that fail.
void TestBatchHistoryFile::documentLevel_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("code");
    const QString invalid = QStringLiteral("batch_history_invalid");
    const QString record = QStringLiteral("record_damaged");
    QTest::addRow("empty array") << QByteArray("[]") << false << 0 << invalid;
    QTest::addRow("not json") << QByteArray("batches: none") << false << 0 << invalid;
    QTest::addRow("empty file") << QByteArray() << false << 0 << invalid;
    // Without its list the object is another store's file, never an empty history.
    QTest::addRow("empty object") << QByteArray("{}") << false << 0 << invalid;
    QTest::addRow("batches not an array") << QByteArray(R"({"batches":{"a":1}})") << false << 0 << invalid;
    QTest::addRow("the settings file") << QByteArray(R"({"schemaVersion":1,"settings":{"theme":"light"}})") << false
                                       << 0 << invalid;
    // An empty list is a valid history, unlike the object without a list above. The difference is
    // whether the batches key is there and holds an array.
    QTest::addRow("empty list") << QByteArray(R"({"schemaVersion":2,"batches":[]})") << true << 0 << QString();
    QTest::addRow("any schema version") << QByteArray(R"({"schemaVersion":99,"batches":[{"batchId":"B1"},{"batchId":"B2"}]})") << true << 2
                                        << QString();
    QTest::addRow("no schema version") << QByteArray(R"({"batches":[{"batchId":"B1"}]})") << true << 1 << QString();
    // A batch that does not read as one: read with defaults, the next save would write it back changed.
    QTest::addRow("a batch that is no object") << QByteArray(R"({"batches":[{"batchId":"B1"},5]})") << false << 0
                                               << record;
    QTest::addRow("a mistyped recorded value") << QByteArray(R"({"batches":[{"batchId":"B1","extraWaterMlUsed":"x"}]})") << false
                                               << 0 << record;
    // The text "2.5" does not send the reader on to dryKg 3, as a null would. Falling back here
    // would replace the recorded size with another number.
    QTest::addRow("a mistyped first key of a group")
        << QByteArray(R"({"batches":[{"batchId":"B1","batchKg":"2.5","dryKg":3}]})") << false << 0 << record;
    // Read as complete, an incomplete cost written as a word would show its priced part as the cost.
    QTest::addRow("cost completeness a word")
        << QByteArray(R"({"batches":[{"batchId":"B1","costComplete":"no"}]})") << false << 0 << record;
    QTest::addRow("items a text") << QByteArray(R"({"batches":[{"batchId":"B1","items":"krill 500 g"}]})") << false
                                  << 0 << record;
    QTest::addRow("an item that is no object") << QByteArray(R"({"batches":[{"batchId":"B1","items":["krill"]}]})")
                                               << false << 0 << record;
    QTest::addRow("an item's amount a text")
        << QByteArray(R"({"batches":[{"batchId":"B1","items":[{"ingredientName":"Krill","amount":"500"}]}]})")
        << false << 0 << record;
    // The NUL is added as a single char because a QByteArray built from a literal stops at the
    // first NUL. Inside the literal it would cut the text short, and the row would test an
    // unfinished document instead.
    QTest::addRow("a raw NUL inside a name")
        << QByteArray(R"({"batches":[{"batchId":"B1","recipeName":"Kr)") + '\0' + QByteArray(R"(ill"}]})") << false
        << 0 << invalid;
    // A batch the program could not have written: without its id, with another's, or
    // with an amount no commit makes.
    QTest::addRow("a batch without its id")
        << QByteArray(R"({"batches":[{"batchId":"B1"},{"recipeName":"Krill","batchKg":2}]})") << false << 0 << record;
    QTest::addRow("a blank id") << QByteArray(R"({"batches":[{"batchId":"  ","batchKg":2}]})") << false << 0 << record;
    // The repeated ids are not neighbours, so comparing each batch with the one before it would
    // not be enough to find them.
    QTest::addRow("one id twice") << QByteArray(R"({"batches":[{"batchId":"B1"},{"batchId":"B2"},{"batchId":"B1"}]})")
                                  << false << 0 << record;
    QTest::addRow("a batch size of 1e300") << QByteArray(R"({"batches":[{"batchId":"B1","batchKg":1e300}]})") << false
                                           << 0 << record;
    QTest::addRow("a batch size of -500") << QByteArray(R"({"batches":[{"batchId":"B1","batchKg":-500}]})") << false
                                          << 0 << record;
    // The limit applies to the value and not to the key it came from: 1000.5 under the older name
    // is refused just as it would be under batchKg.
    QTest::addRow("an older spelling of the size past a tonne")
        << QByteArray(R"({"batches":[{"batchId":"B1","dryMixKg":1000.5}]})") << false << 0 << record;
    QTest::addRow("a line amount of 1e300")
        << QByteArray(R"({"batches":[{"batchId":"B1","items":[{"ingredientName":"Krill","amount":1e300}]}]})")
        << false << 0 << record;
    QTest::addRow("a line amount of -500")
        << QByteArray(R"({"batches":[{"batchId":"B1","items":[{"ingredientName":"Krill","amount":-500}]}]})")
        << false << 0 << record;
    QTest::addRow("a negative line cost")
        << QByteArray(R"({"batches":[{"batchId":"B1","items":[{"ingredientName":"Krill","cost":-1}]}]})") << false
        << 0 << record;
    // A QJsonObject holds one value per key, so one of the sizes 2 and 3 would vanish without a
    // trace if the repeat were not caught.
    QTest::addRow("a key written twice")
        << QByteArray(R"({"batches":[{"batchId":"B1","batchKg":2,"batchKg":3}]})") << false << 0 << record;
    // Sits exactly on both upper limits, 1000 for the batch and 1000000 for a line, to show that
    // they are inclusive.
    QTest::addRow("the largest batch and line") << QByteArray(
        R"({"batches":[{"batchId":"B1","batchKg":1000,"items":[{"ingredientName":"Krill","amount":1000000}]}]})")
                                                << true << 1 << QString();
    QTest::addRow("null values read as absent")
        << QByteArray(R"({"batches":[{"batchId":"B1","batchKg":null,"items":null}]})") << true << 1 << QString();
}

void TestBatchHistoryFile::documentLevel()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(int, count);
    QFETCH(QString, code);
    // The list starts with three records, a number no successful row expects. After a success the
    // size then shows that the old content was replaced and not added to, and after a failure that
    // it was left alone.
    QList<BatchRecord> records{BatchRecord(), BatchRecord(), BatchRecord()};
    const OperationStatus status = parseBatchHistoryJson(content, records);
    QCOMPARE(status.ok, ok);
    if (ok) {
        QCOMPARE(records.size(), count);
    } else {
        QCOMPARE(status.code, code);
        QCOMPARE(records.size(), 3); // untouched
    }
}

// Even without batches the list has to be written, because the reader refuses an object that lacks
// it, and a history saved empty could then not be opened again.
void TestBatchHistoryFile::emptyListWritesSchemaTwo()
{
    const QJsonObject root = QJsonDocument::fromJson(batchHistoryJson({})).object();
    QCOMPARE(root.value(QLatin1String("schemaVersion")).toInt(), 2);
    QVERIFY(root.value(QLatin1String("batches")).isArray());
    QVERIFY(root.value(QLatin1String("batches")).toArray().isEmpty());
}

// Runs the same read with the switch on and then off. The switch is applied again after each
// change of the environment variable, and the second half is what shows that the lines stop.
void TestBatchHistoryFile::diagnosticLinesFollowTheSwitch()
{
    const QByteArray doc = R"({"batches":[{"batchId":"B7","lotId":"L","hydrationPct":20}]})";
    QList<BatchRecord> records;
    qputenv("QVN_DEBUG_BATCH_HISTORY", "1");
    applyDiagnosticSwitches();
    // Despite its name, ignoreMessage also demands the message: the test fails if no matching line
    // arrives. The pattern expects hydration=20 from the older key hydrationPct, so the line shows
    // the record after reading and not the raw JSON.
    QTest::ignoreMessage(QtInfoMsg,
                         QRegularExpression(QStringLiteral("^\\[BATCH_HISTORY_LOAD\\] index=0 batchId=B7 lotId=L .*"
                                                           "hydration=20 hasHydration=true .*items=0$")));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^\\[BATCH_HISTORY_LOAD\\] path=p count=1$")));
    QVERIFY(parseBatchHistoryJson(doc, records, QStringLiteral("p")).ok);
    qunsetenv("QVN_DEBUG_BATCH_HISTORY");
    applyDiagnosticSwitches();

    // The message handler is a plain function pointer, so the lambda may not capture anything and
    // can only reach a static list. Being static, the list is cleared before use.
    static QStringList captured;
    captured.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &msg) { captured << msg; });
    const bool ok = parseBatchHistoryJson(doc, records, QStringLiteral("p")).ok;
    // The earlier handler goes back in before the checks. A failing QVERIFY leaves the function at
    // once, and later messages would then still end up in the captured list.
    qInstallMessageHandler(previous);
    QVERIFY(ok);
    QVERIFY2(captured.filter(QStringLiteral("BATCH_HISTORY_LOAD")).isEmpty(), qPrintable(captured.join('\n')));
}

// A history that is not there is an error with its own code, not an empty list, so a caller can
// tell a file that cannot be opened from one with no batches. The one record already in the list
// has to survive.
void TestBatchHistoryFile::fileThatCannotBeOpenedFails()
{
    QTemporaryDir dir;
    QList<BatchRecord> records{BatchRecord()};
    const OperationStatus missing = loadBatchHistoryJson(dir.filePath(QStringLiteral("batches.json")), records);
    QVERIFY(!missing.ok);
    QCOMPARE(missing.code, QStringLiteral("batch_history_unreadable"));
    QCOMPARE(records.size(), 1);

    QFile file(dir.filePath(QStringLiteral("batches.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    BatchRecord first;
    first.batchId = QStringLiteral("B1");
    BatchRecord second;
    second.batchId = QStringLiteral("B2");
    file.write(batchHistoryJson({first, second}));
    // Closing flushes QFile's buffer, so the load below, which opens the file by name, finds the
    // whole text.
    file.close();
    QVERIFY(loadBatchHistoryJson(file.fileName(), records).ok);
    // Two and not three: the record left from the failed load is replaced by the batches of the
    // file.
    QCOMPARE(records.size(), 2);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestBatchHistoryFile)
#include "TestBatchHistoryFile.moc"
