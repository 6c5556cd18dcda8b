/*
 * Drives the technical store, the plain store and their overlays with small fixture files and with
 * files written on the spot. Both stores are process-wide singletons, so what one test loads is
 * what the next one finds, and tests that load something else put the technical fixture back at
 * their end. The plain store's stale marks come from comparing its recorded digests with the
 * technical store's texts, so the technical store has to be in the wanted state before marking.
 * Overlays are local objects filled by static loaders and share nothing between tests. The first
 * two tests need untouched stores and must stay first.
 */
#include "analysis/functional/FunctionalKnowledgeFiles.h"
#include "analysis/functional/IngredientFunctionalKnowledgePlainStore.h"
#include "analysis/functional/IngredientFunctionalKnowledgeStore.h"

#include "support/FixtureFiles.h"
#include "support/FixturePaths.h"
#include "support/LogCapture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// Lets the enum be a test data column, which addColumn and QFETCH handle through its meta type.
// The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(FunctionalKnowledgeTextStatus)

namespace {

QString fixture(const QString &relative)
{
    return TestPaths::testDataFile(QStringLiteral("functional_knowledge/") + relative);
}

// Text that does not parse, or whose root is no object, gives an empty object and no error. A
// typing mistake in a literal therefore shows up as missing members.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

// The same object on each call, so a load made through it stays in force for the tests that
// follow.
IngredientFunctionalKnowledgeStore &technical()
{
    return IngredientFunctionalKnowledgeStore::instance();
}

IngredientFunctionalKnowledgePlainStore &plain()
{
    return IngredientFunctionalKnowledgePlainStore::instance();
}

} // namespace

// Qt Test runs the slots in the order they are declared here, so moving one changes the store
// state it starts from. A slot ending in _data supplies the rows for the slot of the same name.
class TestFunctionalKnowledgeStores : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs first: the stores are still untouched.
    void firstUseLoadsFromTheResourceFolder();
    // Runs second: the plain store still holds the marks of its first load.
    void firstLoadMarksAsAMarkAgainstTheLoadedStore();

    void storeLoadFailures_data();
    void storeLoadFailures();
    void recordTextWithoutLayout_data();
    void recordTextWithoutLayout();
    void damagedRecordFailsTheLoad_data();
    void damagedRecordFailsTheLoad();
    void fileOverTheLimitsIsNamedAsSuch();
    void failedFirstLoadIsNotRetried();
    void recordsThatAreNotObjectsAreSkipped();
    void recordsAreReadBackWholeAndFollowAReload();
    void loadAfterRecordsReadAloneReadsTheFileAsItIsNow_data();
    void loadAfterRecordsReadAloneReadsTheFileAsItIsNow();
    void recordsKeptParsedAreBounded();

    void overlayLoading_data();
    void overlayLoading();
    void overlayForLocale_data();
    void overlayForLocale();
    void unsupportedCodeKeepsEarlierMetadata();

    void localizedText_data();
    void localizedText();
    void validateLinkTokens_data();
    void validateLinkTokens();

    void sourceDigest_data();
    void sourceDigest();
    void sourceDigestIgnoresPathOrder();
    void jsonQuoted_data();
    void jsonQuoted();
    void technicalTextAtPath_data();
    void technicalTextAtPath();

    void staleMarking_data();
    void staleMarking();
    void usableText_data();
    void usableText();
    void plainRecordShape();
    void everythingStaleWhenTechnicalStoreFails();
    void plainOverlayLoading_data();
    void plainOverlayLoading();
};

void TestFunctionalKnowledgeStores::initTestCase()
{
    // Has to come before the first use of a store: ensureLoaded() takes its file from this root,
    // and a failed first load is not repeated. The overlays found by language code are looked up
    // below the same root.
    FunctionalKnowledgeFiles::setResourceRoot(TestPaths::testDataFile(QStringLiteral("functional_knowledge")));
}

void TestFunctionalKnowledgeStores::firstUseLoadsFromTheResourceFolder()
{
    // Holds as long as no earlier slot has touched the technical store; the whole test rests on
    // that.
    QVERIFY(!technical().isLoaded());
    // The plain store alone is asked to load. That the technical store is loaded further down is
    // the effect under test.
    QVERIFY(plain().ensureLoaded());
    // Its only text is stale: asked first, before any record was read, it is not usable.
    QVERIFY(!plain().hasUsableText(QStringLiteral("whey_protein")));
    // The first read brought the technical store with it for the stale check.
    QVERIFY(technical().isLoaded());
    QVERIFY(technical().contains(QStringLiteral("acid_casein")));
    const PlainKnowledgeRecord record = plain().record(QStringLiteral("acid_casein"));
    // Two units of one record with different answers: the mark belongs to the unit, so one changed
    // source does not spoil the rest of the record.
    QVERIFY(!record.units.value(QStringLiteral("whatIsIt")).stale);
    QVERIFY(record.units.value(QStringLiteral("duringCooking")).stale);
}

void TestFunctionalKnowledgeStores::firstLoadMarksAsAMarkAgainstTheLoadedStore()
{
    // The first load's records are marked one by one as they are read; a later mark marks
    // them all at once. Both must find the same texts stale.
    const auto marks = [] {
        // Turns the marks into strings that can be compared as one list. A stale unit reads
        // "acid_casein/duringCooking stale", a current one "acid_casein/whatIsIt", and a
        // comparison "acid_casein/comparedWith[0]" with or without the ending.
        QStringList out;
        for (const QString &id : {QStringLiteral("acid_casein"), QStringLiteral("semolina"),
                                  QStringLiteral("whey_protein"), QStringLiteral("ghost_ingredient")}) {
            const PlainKnowledgeRecord record = plain().record(id);
            for (auto unit = record.units.cbegin(); unit != record.units.cend(); ++unit)
                out << id + QLatin1Char('/') + unit.key() + (unit->stale ? QLatin1String(" stale") : QLatin1String(""));
            for (qsizetype i = 0; i < record.comparedWith.size(); ++i)
                out << id + QStringLiteral("/comparedWith[%1]").arg(i)
                           + (record.comparedWith.at(i).stale ? QLatin1String(" stale") : QLatin1String(""));
        }
        return out;
    };
    // Taken before markStaleUnits() runs, while the marks are still those made by reading the
    // records one at a time.
    const QStringList firstLoad = marks();
    // contains() matches whole entries, so an entry without " stale" proves the unit current.
    // These four checks make sure both states occur; two lists with nothing marked would also be
    // equal.
    QVERIFY(firstLoad.contains(QStringLiteral("acid_casein/duringCooking stale")));
    QVERIFY(firstLoad.contains(QStringLiteral("whey_protein/whatIsIt stale")));
    QVERIFY(firstLoad.contains(QStringLiteral("acid_casein/whatIsIt")));
    QVERIFY(firstLoad.contains(QStringLiteral("ghost_ingredient/whatIsIt")));
    plain().markStaleUnits();
    QCOMPARE(marks(), firstLoad);
}

void TestFunctionalKnowledgeStores::storeLoadFailures_data()
{
    QTest::addColumn<bool>("plainStore");
    QTest::addColumn<QString>("file");
    // The expected error is a code, followed for some failures by a colon and a detail. The test
    // takes the code out of it.
    QTest::addColumn<QString>("expectedError");

    const QString missing = fixture(QStringLiteral("bad/absent.json"));
    // The number has to be a JSON number; the same value written as a string is refused as a wrong
    // schema.
    QTest::addRow("schemaVersion as a string") << false << fixture(QStringLiteral("bad/schema_version_string.json"))
                                               << QStringLiteral("invalid_schema");
    QTest::addRow("schema key named schema") << false << fixture(QStringLiteral("bad/schema_key_renamed.json"))
                                             << QStringLiteral("invalid_schema");
    // An array is valid JSON, so the parser has nothing to report. The root is refused all the
    // same, and the detail is then the parser's text for success, "no error occurred".
    QTest::addRow("root array") << false << fixture(QStringLiteral("bad/root_array.json"))
                                << QStringLiteral("malformed_json:no error occurred");
    QTest::addRow("missing file") << false << missing << QStringLiteral("open_failed:") + missing;
    // Each store insists on its own schema id, so swapping the two files is noticed at load time.
    QTest::addRow("plain: technical schema id") << true << fixture(QStringLiteral("bad/plain_schema_wrong.json"))
                                                << QStringLiteral("invalid_schema");
    QTest::addRow("plain: root array") << true << fixture(QStringLiteral("bad/root_array.json"))
                                       << QStringLiteral("malformed_json:no error occurred");
    QTest::addRow("plain: missing file") << true << missing << QStringLiteral("open_failed:") + missing;
}

void TestFunctionalKnowledgeStores::storeLoadFailures()
{
    QFETCH(bool, plainStore);
    QFETCH(QString, file);
    QFETCH(QString, expectedError);

    // Made before the load, so that the line the load logs is caught.
    LogCapture log;
    const OperationStatus status = plainStore ? plain().load(file) : technical().load(file);
    QVERIFY(!status);
    // Takes what stands before the first colon: "open_failed:" plus a path gives "open_failed",
    // and "invalid_schema", which has no colon, comes back whole. Colons inside the path do no
    // harm.
    QCOMPARE(status.code, expectedError.section(QLatin1Char(':'), 0, 0));
    QCOMPARE(status.message, expectedError);
    const QString error = plainStore ? plain().error() : technical().error();
    QCOMPARE(error, expectedError);
    // A failed load leaves two traces: the attempt is remembered, and the store does not count as
    // loaded.
    QVERIFY(plainStore ? plain().wasAttempted() : technical().wasAttempted());
    QVERIFY(!(plainStore ? plain().isLoaded() : technical().isLoaded()));
    const QString prefix = plainStore ? QStringLiteral("IFK plain store: ") : QStringLiteral("IFK store: ");
    // Comparing the whole list also proves that the failure is logged once and by the right store.
    QCOMPARE(log.linesContaining(QStringLiteral("IFK ")), QStringList{prefix + expectedError});

    // The failed load has emptied a shared store, so both get their fixtures back for the tests
    // that follow.
    QVERIFY(technical().load(fixture(QStringLiteral("ingredient_functional_knowledge.json"))));
    QVERIFY(plain().load(fixture(QStringLiteral("ingredient_functional_knowledge_plain.json"))));
}

void TestFunctionalKnowledgeStores::recordTextWithoutLayout_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("kept");

    // Spaces, tabs and both kinds of line end vanish between the tokens, also inside the array: "[
    // 2 , 3 ]" becomes "[2,3]".
    QTest::addRow("indentation and line ends") << QByteArray("{\n        \"a\": 1,\r\n\t\"b\": [ 2 , 3 ]\n}")
                                              << QByteArray(R"({"a":1,"b":[2,3]})");
    // Keys are texts too: "a b" keeps its space, and the value keeps its spaces and its tab.
    QTest::addRow("white space inside a text") << QByteArray("{ \"a b\" : \" x\t y \" }")
                                              << QByteArray("{\"a b\":\" x\t y \"}");
    // An escaped quote does not end the text, so the spaces around "hi" stay. The quote after the
    // two backslashes does end it, because the second backslash belongs to the first. Misreading
    // either would turn inside and outside around for the rest of the record.
    QTest::addRow("escaped quote and backslash") << QByteArray(R"({ "a": "say \" hi \\", "b": "\\" })")
                                                << QByteArray(R"({"a":"say \" hi \\","b":"\\"})");
    // The three spaces after the colon go, while those inside the text stay. The letters outside
    // ASCII take several bytes each and must come through unchanged.
    QTest::addRow("texts longer than a word") << QByteArray("{ \"key\":   \"Mühle, 50 µm — a long text with spaces\" }")
                                             << QByteArray("{\"key\":\"Mühle, 50 µm — a long text with spaces\"}");
    QTest::addRow("nothing to take out") << QByteArray(R"({"a":{"b":null}})") << QByteArray(R"({"a":{"b":null}})");
}

void TestFunctionalKnowledgeStores::recordTextWithoutLayout()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, kept);
    QCOMPARE(FunctionalKnowledgeFiles::withoutLayout(text), kept);
}

void TestFunctionalKnowledgeStores::damagedRecordFailsTheLoad_data()
{
    QTest::addColumn<bool>("plainStore");
    QTest::addColumn<QByteArray>("record");

    // Each is cut out of the file as a record, and each is no JSON the parser reads.
    for (const bool plainStore : {false, true}) {
        // Names the store in the row title, since each kind of damage is tried on both stores.
        const char *store = plainStore ? "plain" : "technical";
        // The braces are balanced in this and the following rows, so finding where the record ends
        // is no problem; it is the content that fails.
        QTest::addRow("%s: comma before the closing brace", store) << plainStore << QByteArray(R"({"id": "b",})");
        // A double ends at about 1.8e308, so 1e999 cannot be held, though it is written like a
        // proper number.
        QTest::addRow("%s: number beyond a double", store) << plainStore << QByteArray(R"({"id": "b", "n": 1e999})");
        // The byte 0xff never occurs in UTF-8.
        QTest::addRow("%s: text that is not UTF-8", store) << plainStore << QByteArray("{\"id\": \"b\xff\"}");
        QTest::addRow("%s: word that is no literal", store) << plainStore << QByteArray(R"({"id": "b", "ok": tru})");
        QTest::addRow("%s: two values without a comma", store) << plainStore << QByteArray(R"({"id": "b" "n": 1})");
    }
}

void TestFunctionalKnowledgeStores::damagedRecordFailsTheLoad()
{
    // Record "a" is sound and stands before the damaged "b", which lets the test show that nothing
    // is kept from a file that fails half way.
    QFETCH(bool, plainStore);
    QFETCH(QByteArray, record);
    // The loads keep the records' texts without parsing them: one that would not parse
    // still fails the whole load, with the parser's own reason.
    const QByteArray text = QByteArray(R"({"schemaVersion": 1, "schemaId": ")")
                            + (plainStore ? "qvn_ifk_plain_v1" : "qvn_ifk_v1") + R"(", "records": {"a": {"id": "a"}, "b": )"
                            + record + "}}";
    // Qt's own parse of the whole text has two uses: it proves that the text really is damaged,
    // and it supplies the reason the store has to report.
    QJsonParseError parseError;
    QVERIFY(QJsonDocument::fromJson(text, &parseError).isNull());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ingredient_functional_knowledge.json"));
    QFile file(path);
    // write() returns the number of bytes taken, so comparing it with the size notices a short
    // write.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    // Closing flushes the buffer; the store opens the file by its path and would otherwise find it
    // incomplete.
    file.close();

    LogCapture log;
    const OperationStatus status = plainStore ? plain().load(path) : technical().load(path);
    QCOMPARE(status.code, QStringLiteral("malformed_json"));
    QCOMPARE(status.message, QStringLiteral("malformed_json:") + parseError.errorString());
    QVERIFY(!(plainStore ? plain().isLoaded() : technical().isLoaded()));
    // The sound record must be gone as well, since a load succeeds or fails as a whole.
    QVERIFY(!(plainStore ? plain().contains(QStringLiteral("a")) : technical().contains(QStringLiteral("a"))));
    QVERIFY(technical().load(fixture(QStringLiteral("ingredient_functional_knowledge.json"))));
    QVERIFY(plain().load(fixture(QStringLiteral("ingredient_functional_knowledge_plain.json"))));
}

void TestFunctionalKnowledgeStores::fileOverTheLimitsIsNamedAsSuch()
{
    // A refusal for the limits says so; it is no parse error of some other text.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deep.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // One object with 100 arrays inside it nests 101 deep, beyond the limit of 64. The brackets
    // are balanced, so depth is the one thing to object to.
    file.write(QByteArray(R"({"records":)") + QByteArray(100, '[') + QByteArray(100, ']') + "}");
    file.close();
    LogCapture log;
    const OperationStatus status = technical().load(path);
    QCOMPARE(status.code, QStringLiteral("json_too_deep"));
    // The message has to name the limit itself, so that a reader of the log can tell what was
    // exceeded.
    QVERIFY2(status.message.startsWith(QLatin1String("json_too_deep:")) && status.message.contains(QLatin1String("64")),
             qPrintable(status.message));
    // Overlays go through the same limit, shown here with the plain store's loader.
    FunctionalKnowledgeOverlay overlay;
    QCOMPARE(IngredientFunctionalKnowledgePlainStore::loadOverlay(overlay, path).code, QStringLiteral("json_too_deep"));
    QVERIFY(!overlay.loaded);
    // Exactly one line has this prefix, that of the technical load; the overlay's refusal adds
    // none under the technical store's name.
    QVERIFY(log.linesContaining(QStringLiteral("IFK store: json_too_deep:")).size() == 1);
    QVERIFY(technical().load(fixture(QStringLiteral("ingredient_functional_knowledge.json"))));
}

void TestFunctionalKnowledgeStores::failedFirstLoadIsNotRetried()
{
    // An explicit load() counts as the first attempt. From here on ensureLoaded() has to leave the
    // store alone.
    QVERIFY(!technical().load(fixture(QStringLiteral("bad/schema_version_string.json"))));
    // The resource folder holds a valid file: a retry would succeed.
    QVERIFY(!technical().ensureLoaded());
    // The error is still that of the explicit load, so ensureLoaded() has not replaced it with a
    // result of its own.
    QCOMPARE(technical().error(), QStringLiteral("invalid_schema"));
    // Asking for a record does not bring on a load either, although the file in the resource
    // folder holds this id.
    QVERIFY(!technical().contains(QStringLiteral("acid_casein")));

    QVERIFY(!plain().load(fixture(QStringLiteral("bad/root_array.json"))));
    QVERIFY(!plain().ensureLoaded());
    QVERIFY(!plain().contains(QStringLiteral("acid_casein")));

    // Only ensureLoaded() holds back after a failure. An explicit load() runs, and its success
    // clears the error.
    QVERIFY(technical().load(fixture(QStringLiteral("ingredient_functional_knowledge.json"))));
    QVERIFY(technical().ensureLoaded());
    QVERIFY(technical().error().isEmpty());
    // False after a success: the flag stands for an attempt that failed, not for any attempt.
    QVERIFY(!technical().wasAttempted());
}

void TestFunctionalKnowledgeStores::recordsThatAreNotObjectsAreSkipped()
{
    QVERIFY(technical().load(fixture(QStringLiteral("ingredient_functional_knowledge.json"))));
    // The entry "not_a_record" is not counted among the four. One odd entry is left out and does
    // not fail the load.
    QCOMPARE(technical().recordCount(), 4);
    QVERIFY(!technical().contains(QStringLiteral("not_a_record")));
    // An id without a record gives an empty object, so callers can read members from it without
    // asking contains() first.
    QVERIFY(technical().record(QStringLiteral("not_a_record")).isEmpty());
    // Ids are compared with their case, so "Acid_Casein" is unknown while "acid_casein" has a
    // record.
    QVERIFY(!technical().contains(QStringLiteral("Acid_Casein")));
    QCOMPARE(technical().record(QStringLiteral("acid_casein")).value(QStringLiteral("knowledgeStatus")).toString(),
             QStringLiteral("CURATED_KNOWLEDGE"));
}

void TestFunctionalKnowledgeStores::recordsKeptParsedAreBounded()
{
    // A user who opens every ingredient in turn must not end with every record parsed.
    const int count = IngredientFunctionalKnowledgeStore::kParsedRecordsKept + 8;
    // There are eight more records than the store keeps parsed, so going through them all once
    // must push some out. Each holds its own number, which shows whether the right record came
    // back.
    QJsonObject records;
    for (int i = 0; i < count; ++i)
        records.insert(QStringLiteral("ingredient_%1").arg(i), QJsonObject{{QStringLiteral("n"), i}});
    const QJsonObject root{{QStringLiteral("schemaVersion"), 1},
                           {QStringLiteral("schemaId"), QStringLiteral("qvn_ifk_v1")},
                           {QStringLiteral("records"), records}};
    const TestSupport::TemporaryDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("many.json"), QJsonDocument(root).toJson()));
    QVERIFY(technical().load(folder.filePath(QStringLiteral("many.json"))));
    // Loading parses no record for keeping; the count starts at zero and grows with the records
    // asked for.
    QCOMPARE(technical().parsedRecordCount(), 0);
    // The second round asks again for records dropped in the first. They have to be read anew from
    // the kept text and still hold the right number.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < count; ++i) {
            const QJsonObject record = technical().record(QStringLiteral("ingredient_%1").arg(i));
            // The default of -1 keeps a missing record from passing as number 0, which is the
            // value of the first record.
            QCOMPARE(record.value(QStringLiteral("n")).toInt(-1), i);
            // In round 0 the count is 1 after the first record and grows by one until it meets the
            // limit. In round 1 the first argument starts at count + 1, already above the limit,
            // so the limit is expected throughout.
            QCOMPARE(technical().parsedRecordCount(), std::min(i + 1 + round * count,
                                                               IngredientFunctionalKnowledgeStore::kParsedRecordsKept));
        }
    }
    // Asked again, the last record is the kept one; nothing more is parsed.
    QCOMPARE(technical().record(QStringLiteral("ingredient_%1").arg(count - 1)).value(QStringLiteral("n")).toInt(), count - 1);
    QCOMPARE(technical().parsedRecordCount(), IngredientFunctionalKnowledgeStore::kParsedRecordsKept);
    // A load drops what was parsed from the earlier file. One record read afterwards makes the
    // count 1, not the limit.
    QVERIFY(technical().load(fixture(QStringLiteral("ingredient_functional_knowledge.json"))));
    (void)technical().record(QStringLiteral("acid_casein"));
    QCOMPARE(technical().parsedRecordCount(), 1);
}

void TestFunctionalKnowledgeStores::recordsAreReadBackWholeAndFollowAReload()
{
    // Kept as compact text, a record reads back as the file held it, remembered or not.
    const QString fixturePath = fixture(QStringLiteral("ingredient_functional_knowledge.json"));
    QFile source(fixturePath);
    QVERIFY(source.open(QIODevice::ReadOnly));
    // The expected record comes from parsing the whole file with Qt, independently of how the
    // store cuts out and compacts its records.
    QJsonObject root = QJsonDocument::fromJson(source.readAll()).object();
    const QJsonObject inFile = root.value(QStringLiteral("records")).toObject().value(QStringLiteral("acid_casein")).toObject();
    QVERIFY(!inFile.isEmpty());
    QVERIFY(technical().load(fixturePath));
    // record() remembers the parsed object, whereas readRecord() below is asked for the same id on
    // its own. Both ways must give the same content.
    QCOMPARE(technical().record(QStringLiteral("acid_casein")), inFile);
    QCOMPARE(technical().readRecord(QStringLiteral("acid_casein")), inFile);
    QVERIFY(technical().readRecord(QStringLiteral("not_a_record")).isEmpty());

    // A later load replaces what was remembered of the earlier one.
    QJsonObject records = root.value(QStringLiteral("records")).toObject();
    // A copy; inserting into it leaves inFile as it was, which is needed for the comparison after
    // the last reload.
    QJsonObject changed = inFile;
    changed.insert(QStringLiteral("knowledgeStatus"), QStringLiteral("CHANGED_FOR_TEST"));
    records.insert(QStringLiteral("acid_casein"), changed);
    root.insert(QStringLiteral("records"), records);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("changed.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(root).toJson());
    file.close();
    // The id was read just before and so was remembered. If the load did not drop it, the next
    // line would still see the old status.
    QVERIFY(technical().load(path));
    QCOMPARE(technical().record(QStringLiteral("acid_casein")), changed);
    // Going back to the first file checks the replacement in the other direction as well.
    QVERIFY(technical().load(fixturePath));
    QCOMPARE(technical().record(QStringLiteral("acid_casein")), inFile);

    // Braces, brackets and quotes inside texts, an escaped id and a record that is no
    // object: each record's text is found whole, compact or indented.
    const QByteArray tricky = R"({"schemaVersion": 1, "schemaId": "qvn_ifk_v1", "records": {
        "braces": {"note": "} ] { [ \" \\ ", "list": [{"a": "]"}, [1, 2]], "n": -1.5e2},
        "esc\u0061ped_id": {"knowledgeStatus": "ESCAPED"},
        "not_an_object": [1, {"x": 1}],
        "last":{"empty":{},"t":true}}})";
    const QString trickyPath = dir.filePath(QStringLiteral("tricky.json"));
    QFile trickyFile(trickyPath);
    QVERIFY(trickyFile.open(QIODevice::WriteOnly));
    trickyFile.write(tricky);
    trickyFile.close();
    const QJsonObject expected = QJsonDocument::fromJson(tricky).object().value(QStringLiteral("records")).toObject();
    QVERIFY(!expected.isEmpty());
    QVERIFY(technical().load(trickyPath));
    // Four names stand in the file, but the value of "not_an_object" is an array, so three records
    // remain.
    QCOMPARE(technical().recordCount(), 3);
    for (const QString &id : {QStringLiteral("braces"), QStringLiteral("escaped_id"), QStringLiteral("last")})
        QCOMPARE(technical().readRecord(id), expected.value(id).toObject());
    // The array contains an object, and that inner object must not be taken for the record.
    QVERIFY(technical().record(QStringLiteral("not_an_object")).isEmpty());
    QVERIFY(technical().load(fixturePath));
}

void TestFunctionalKnowledgeStores::loadAfterRecordsReadAloneReadsTheFileAsItIsNow_data()
{
    // "before" is what the file holds when single records are read, "now" what it holds when the
    // store loads it.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("now");

    const QByteArray head = R"({"schemaVersion": 1, "schemaId": "qvn_ifk_v1", "records": {)";
    // Record "a" reads the same in all rows here, because the test checks that record after the
    // first read.
    const QByteArray same = head + R"("a": {"note": "aaaa"}, "b": {"note": "bbbb"}}})";
    QTest::addRow("the same bytes") << same << same;
    // Each of these is as long as the text read first, so only what it holds tells them apart.
    QTest::addRow("another value") << same << head + R"("a": {"note": "aaaa"}, "b": {"note": "cccc"}}})";
    QTest::addRow("records in another order") << same << head + R"("b": {"note": "bbbb"}, "a": {"note": "aaaa"}}})";
    QTest::addRow("another name") << same << head + R"("a": {"note": "aaaa"}, "c": {"note": "bbbb"}}})";
    // The note of "a" loses three letters and that of "b" gains three, so the total length stays
    // while the border between the records moves by three bytes.
    QTest::addRow("records cut elsewhere") << same << head + R"("a": {"note": "a"}, "b": {"note": "bbbbbbb"}}})";
    // One letter makes room for a comma before the closing brace. Positions remembered from the
    // first read must not hide that this text no longer parses.
    QTest::addRow("a record damaged") << same << head + R"("a": {"note": "aaaa"}, "b": {"note": "bbb",}}})";
    QTest::addRow("a longer text") << same << head + R"("a": {"note": "aaaa"}, "b": {"note": "bbbb"}, "d": {}}})";
}

void TestFunctionalKnowledgeStores::loadAfterRecordsReadAloneReadsTheFileAsItIsNow()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, now);
    // The first screen reads a few records alone; the store's load after it takes where the
    // records stood from that read only while the file holds the very same bytes.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ingredient_functional_knowledge.json"));
    // Opening for writing empties the file first, so a second call replaces the text. The QFile
    // closes when the lambda returns, and the text is then complete for the next reader.
    const auto write = [&path](const QByteArray &text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    QVERIFY(write(before));
    // readShippedRecords() is given no path and finds its file below the resource root, so the
    // root points at the temporary folder for this one call.
    FunctionalKnowledgeFiles::setResourceRoot(dir.path());
    const auto alone = IngredientFunctionalKnowledgeStore::readShippedRecords({QStringLiteral("a")});
    // Put back before the result is checked: a failing QVERIFY returns at once, and later tests
    // would then look in a folder that no longer exists.
    FunctionalKnowledgeFiles::setResourceRoot(TestPaths::testDataFile(QStringLiteral("functional_knowledge")));
    QVERIFY(alone);
    QCOMPARE(alone->value(QStringLiteral("a")), json(R"({"note": "aaaa"})"));
    // Has to happen between the two reads; the load below opens the same path and meets the new
    // bytes.
    QVERIFY(write(now));

    LogCapture log;
    const OperationStatus status = technical().load(path);
    QJsonParseError parseError;
    // Qt's parse of the new text says what the load has to yield, so the rows need no expected
    // result of their own.
    const QJsonObject records =
        QJsonDocument::fromJson(now, &parseError).object().value(QStringLiteral("records")).toObject();
    // Taken for the damaged row, where the load must fail although the earlier read of the same
    // path went well.
    if (parseError.error != QJsonParseError::NoError) {
        QCOMPARE(status.code, QStringLiteral("malformed_json"));
        QVERIFY(!technical().isLoaded());
    } else {
        QVERIFY2(status.ok, qPrintable(status.message));
        QCOMPARE(technical().recordCount(), int(records.size()));
        // The loop runs over the names in the new text, so the row that renames "b" to "c" fails
        // if the store still knows the old name.
        for (auto it = records.begin(); it != records.end(); ++it)
            QCOMPARE(technical().readRecord(it.key()), it.value().toObject());
    }
    QVERIFY(technical().load(fixture(QStringLiteral("ingredient_functional_knowledge.json"))));
}

void TestFunctionalKnowledgeStores::overlayLoading_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expectedError");
    QTest::addColumn<QString>("expectedLocale");

    const QString missing = fixture(QStringLiteral("ifk_i18n/ifk_xx.json"));
    QTest::addRow("german overlay") << fixture(QStringLiteral("ifk_i18n/ifk_de.json")) << true << QString()
                                    << QStringLiteral("de");
    // The metadata is read before it is judged: the load fails, yet the overlay still shows the
    // "DE" that the file declares.
    QTest::addRow("upper-case locale") << fixture(QStringLiteral("bad/overlay_locale_upper.json")) << false
                                       << QStringLiteral("invalid_metadata") << QStringLiteral("DE");
    // Language and layout fit, but the file belongs to the other store, and its metadata gives
    // that away.
    QTest::addRow("plain overlay as technical") << fixture(QStringLiteral("ifk_plain_i18n/ifk_plain_de.json")) << false
                                                << QStringLiteral("invalid_metadata") << QStringLiteral("de");
    // Nothing could be read from this file, so the locale stays empty, unlike in the two rows
    // above.
    QTest::addRow("root array") << fixture(QStringLiteral("bad/root_array.json")) << false
                                << QStringLiteral("malformed_json:no error occurred") << QString();
    QTest::addRow("missing file") << missing << false << QStringLiteral("open_failed:") + missing << QString();
}

void TestFunctionalKnowledgeStores::overlayLoading()
{
    QFETCH(QString, file);
    QFETCH(bool, ok);
    QFETCH(QString, expectedError);
    QFETCH(QString, expectedLocale);

    FunctionalKnowledgeOverlay overlay;
    // Filled with the German overlay on purpose. If a failing load left anything behind, the unit
    // check below would still find it.
    QVERIFY(IngredientFunctionalKnowledgeStore::loadOverlay(overlay, fixture(QStringLiteral("ifk_i18n/ifk_de.json"))));
    // Every load starts from scratch, so nothing of the earlier one survives a failure.
    QCOMPARE(IngredientFunctionalKnowledgeStore::loadOverlay(overlay, file).ok, ok);
    QCOMPARE(overlay.loaded, ok);
    QCOMPARE(overlay.error, expectedError);
    QCOMPARE(overlay.locale, expectedLocale);
    // Serves both outcomes: the unit is there after a good load, and gone after a failed one
    // although the overlay held it before.
    QCOMPARE(overlay.hasUnit(QStringLiteral("acid_casein"), QStringLiteral("identity.shortDefinition")), ok);
    if (ok) {
        QCOMPARE(overlay.schemaVersion, 1);
        // As in the stores, an entry that is no object is left out and the overlay still loads.
        QVERIFY(!overlay.units.contains(QStringLiteral("not_a_record")));
    }
}

void TestFunctionalKnowledgeStores::overlayForLocale_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("expectedError");
    QTest::addColumn<QString>("declaredLocale");

    QTest::addRow("de") << QStringLiteral("de") << true << QString() << QStringLiteral("de");
    // The code alone picks the file. The locale declared inside is checked for its form and passed
    // on, but not compared with the code asked for.
    QTest::addRow("fr file declaring de serves french") << QStringLiteral("fr") << true << QString()
                                                        << QStringLiteral("de");
    // The message holds the code and no path: an unsupported code is turned down before a file is
    // looked for.
    QTest::addRow("en has no overlay") << QStringLiteral("en") << false << QStringLiteral("unsupported_locale:en")
                                       << QString();
    QTest::addRow("upper-case code") << QStringLiteral("DE") << false << QStringLiteral("unsupported_locale:DE")
                                     << QString();
    // "it" is a supported code, so the loader gets as far as opening the file, and the error shows
    // the path it made from the root and the code.
    QTest::addRow("supported code without a file") << QStringLiteral("it") << false
                                                   << QStringLiteral("open_failed:")
                                                          + fixture(QStringLiteral("ifk_i18n/ifk_it.json"))
                                                   << QString();
}

void TestFunctionalKnowledgeStores::overlayForLocale()
{
    QFETCH(QString, code);
    QFETCH(bool, ok);
    QFETCH(QString, expectedError);
    QFETCH(QString, declaredLocale);

    // Starts empty, so the locale of an unsupported code is expected to be empty too. The next
    // test shows what happens when the overlay was filled before.
    FunctionalKnowledgeOverlay overlay;
    const OperationStatus status = IngredientFunctionalKnowledgeStore::loadOverlayForLocale(overlay, code);
    QCOMPARE(status.ok, ok);
    QCOMPARE(status.message, expectedError);
    QCOMPARE(overlay.loaded, ok);
    QCOMPARE(overlay.error, expectedError);
    QCOMPARE(overlay.locale, declaredLocale);
}

void TestFunctionalKnowledgeStores::unsupportedCodeKeepsEarlierMetadata()
{
    FunctionalKnowledgeOverlay overlay;
    QVERIFY(IngredientFunctionalKnowledgeStore::loadOverlayForLocale(overlay, QStringLiteral("de")));
    // The refusal clears the units and the loaded flag but leaves locale and schema standing. A
    // failed file load, by contrast, empties or replaces the locale.
    QVERIFY(!IngredientFunctionalKnowledgeStore::loadOverlayForLocale(overlay, QStringLiteral("pt")));
    QVERIFY(!overlay.loaded);
    QVERIFY(overlay.units.isEmpty());
    // The locale therefore does not tell whether an overlay can be used; "loaded" has to be asked.
    QCOMPARE(overlay.locale, QStringLiteral("de"));
    QCOMPARE(overlay.schema, QStringLiteral("qvn_ifk_i18n_v1"));
    QCOMPARE(overlay.error, QStringLiteral("unsupported_locale:pt"));
}

void TestFunctionalKnowledgeStores::localizedText_data()
{
    QTest::addColumn<bool>("overlayLoaded");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("english");
    QTest::addColumn<FunctionalKnowledgeTextStatus>("status");
    QTest::addColumn<QString>("expected");

    using S = FunctionalKnowledgeTextStatus;
    // The rows use this one id unless the id itself is what they vary.
    const QString id = QStringLiteral("acid_casein");
    const QString definition = QStringLiteral("Acid-precipitated milk protein.");
    QTest::addRow("current translation") << true << id << QStringLiteral("identity.shortDefinition") << definition
                                         << S::Translated << QStringLiteral("Mit Säure gefälltes Milchprotein.");
    // The token stays in the translated text as written; replacing it is not the job of
    // localizedText().
    QTest::addRow("translation with a valid token")
        << true << id << QStringLiteral("comparisons[0].summary") << QStringLiteral("Soluble where acid_casein is not.")
        << S::Translated << QStringLiteral("Löslich, wo {{ingredient:acid_casein}} es nicht ist.");
    // The English given here is not the text the translation was made from, so the caller gets the
    // English back.
    QTest::addRow("made from earlier english") << true << id << QStringLiteral("primaryFunctions[0]")
                                               << QStringLiteral("Adds protein.") << S::SourceChanged
                                               << QStringLiteral("Adds protein.");
    // The full stop is missing, and that alone is enough to give up a translation which the first
    // row accepts.
    QTest::addRow("english changed since") << true << id << QStringLiteral("identity.shortDefinition")
                                           << QStringLiteral("Acid-precipitated milk protein")
                                           << S::SourceChanged << QStringLiteral("Acid-precipitated milk protein");
    // Digests are compared letter by letter, so the right digest in capitals counts as a different
    // one.
    QTest::addRow("upper-case digest") << true << id << QStringLiteral("limitations[0]")
                                       << QStringLiteral("Hard at high levels.") << S::SourceChanged
                                       << QStringLiteral("Hard at high levels.");
    // The English also holds a token and comes back untouched: the fallback is returned as it was
    // given.
    QTest::addRow("invalid token") << true << id << QStringLiteral("primaryFunctions[2]")
                                   << QStringLiteral("Firms the bait with {{ingredient:egg_albumin}}.")
                                   << S::InvalidTokens
                                   << QStringLiteral("Firms the bait with {{ingredient:egg_albumin}}.");
    // A translation that is present but empty has a status of its own, apart from a unit that is
    // missing.
    QTest::addRow("empty translation") << true << id << QStringLiteral("limitations[2]") << QStringLiteral("Bland.")
                                       << S::EmptyTranslation << QStringLiteral("Bland.");
    QTest::addRow("no unit for the path") << true << id << QStringLiteral("doughEffects.summary")
                                          << QStringLiteral("Takes up water slowly.") << S::MissingUnit
                                          << QStringLiteral("Takes up water slowly.");
    QTest::addRow("id in another case") << true << QStringLiteral("Acid_Casein")
                                        << QStringLiteral("identity.shortDefinition") << definition << S::MissingUnit
                                        << definition;
    // An empty id or path is told apart from a lookup that finds nothing: MissingKey here,
    // MissingUnit above.
    QTest::addRow("empty id") << true << QString() << QStringLiteral("identity.shortDefinition") << definition
                              << S::MissingKey << definition;
    QTest::addRow("empty path") << true << id << QString() << definition << S::MissingKey << definition;
    QTest::addRow("overlay not loaded") << false << id << QStringLiteral("identity.shortDefinition") << definition
                                        << S::OverlayNotLoaded << definition;
}

void TestFunctionalKnowledgeStores::localizedText()
{
    QFETCH(bool, overlayLoaded);
    QFETCH(QString, id);
    QFETCH(QString, path);
    QFETCH(QString, english);
    QFETCH(FunctionalKnowledgeTextStatus, status);
    QFETCH(QString, expected);

    // Left as constructed, the overlay counts as not loaded, which is what the last row needs.
    FunctionalKnowledgeOverlay overlay;
    if (overlayLoaded)
        QVERIFY(IngredientFunctionalKnowledgeStore::loadOverlay(overlay, fixture(QStringLiteral("ifk_i18n/ifk_de.json"))));
    const FunctionalKnowledgeLocalizedText result =
        IngredientFunctionalKnowledgeStore::localizedText(overlay, id, path, english);
    QCOMPARE(result.status, status);
    QCOMPARE(result.text, expected);
    // Translated is the one status without a fallback. In all the others the text is the English
    // passed in.
    QCOMPARE(result.usedFallback, status != FunctionalKnowledgeTextStatus::Translated);
}

void TestFunctionalKnowledgeStores::validateLinkTokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("problems");

    QTest::addRow("no token") << QStringLiteral("Plain text.") << QStringList();
    QTest::addRow("empty") << QString() << QStringList();
    QTest::addRow("valid token twice") << QStringLiteral("{{ingredient:acid_casein}} and {{ingredient:acid_casein}}")
                                       << QStringList();
    // One opening pair against no closing pair is unbalanced, and the pair also starts no complete
    // token, so both problems are reported.
    QTest::addRow("lone opening braces") << QStringLiteral("{{")
                                         << QStringList{QStringLiteral("unbalanced_braces"),
                                                        QStringLiteral("malformed_token")};
    // The token is well formed and balanced, so its type is the only complaint, with the type
    // after the colon.
    QTest::addRow("another type") << QStringLiteral("Try {{flavour:scopex}}.")
                                  << QStringList{QStringLiteral("unsupported_type:flavour")};
    // Each foreign type is reported in the order of the text. The ingredient token at the end adds
    // nothing.
    QTest::addRow("two other types") << QStringLiteral("{{flavour:a}} {{recipe:b}} {{ingredient:c}}")
                                     << QStringList{QStringLiteral("unsupported_type:flavour"),
                                                    QStringLiteral("unsupported_type:recipe")};
    // Two opening and two closing braces balance, so the missing id is reported as a malformed
    // token alone.
    QTest::addRow("empty id") << QStringLiteral("{{ingredient:}}") << QStringList{QStringLiteral("malformed_token")};
    QTest::addRow("space in the id") << QStringLiteral("{{ingredient:acid casein}}")
                                     << QStringList{QStringLiteral("malformed_token")};
    // Two closing pairs stand against one opening pair. The token itself is fine, yet the stray
    // pair brings up both problems.
    QTest::addRow("stray closing braces") << QStringLiteral("}} {{ingredient:a}}")
                                          << QStringList{QStringLiteral("unbalanced_braces"),
                                                         QStringLiteral("malformed_token")};
    // Counted without overlap, "{{{" holds one opening pair, and the token inside is valid.
    QTest::addRow("three opening braces") << QStringLiteral("{{{ingredient:a}}") << QStringList();
}

void TestFunctionalKnowledgeStores::validateLinkTokens()
{
    QFETCH(QString, text);
    QFETCH(QStringList, problems);
    // The lists are compared in order, so unbalanced_braces has to come before malformed_token.
    QCOMPARE(IngredientFunctionalKnowledgeStore::validateLinkTokens(text), problems);
}

void TestFunctionalKnowledgeStores::sourceDigest_data()
{
    QTest::addColumn<QJsonObject>("record");
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QString>("digest");

    const QJsonObject abc = json(R"({"identity": {"shortDefinition": "abc"}})");
    // Going by the form in the last row, the text digested here is
    // [{"path":"identity.shortDefinition","text":"abc"}]. A fixed digest pins that form: digests
    // stored in the data files would stop matching if it changed.
    QTest::addRow("one path over abc") << abc << QStringList{QStringLiteral("identity.shortDefinition")}
                                       << QStringLiteral("c8fbbaf944588a2d3b251ff856c8fb96af78c5b661e05f3e5585e926900df560");
    // An empty list of paths still has a digest, and the record's content plays no part in it.
    QTest::addRow("no paths") << abc << QStringList()
                              << QStringLiteral("4f53cda18c2baa0c0354bb5f9a3ecbe5ed12ab4d8e11ba873c2f11161202b945");
    // A missing member reads as an empty text: the digest of [{"path":"identity.other","text":""}].
    QTest::addRow("missing member") << abc << QStringList{QStringLiteral("identity.other")}
                                    << IngredientFunctionalKnowledgePlainStore::textDigest(
                                           QStringLiteral(R"([{"path":"identity.other","text":""}])"));
}

void TestFunctionalKnowledgeStores::sourceDigest()
{
    QFETCH(QJsonObject, record);
    QFETCH(QStringList, paths);
    QFETCH(QString, digest);
    // The result depends on the record and the paths given, not on what the stores hold, so no
    // load is needed here.
    QCOMPARE(IngredientFunctionalKnowledgePlainStore::sourceDigest(record, paths), digest);
}

void TestFunctionalKnowledgeStores::sourceDigestIgnoresPathOrder()
{
    const QJsonObject record = json(R"({"identity": {"shortDefinition": "abc"}, "primaryFunctions": ["x", "y"],
                                        "doughEffects": {"summary": "d"}})");
    const QStringList sorted{QStringLiteral("doughEffects.summary"), QStringLiteral("identity.shortDefinition"),
                             QStringLiteral("primaryFunctions[1]")};
    // The same three paths in the order primaryFunctions, doughEffects, identity.
    const QStringList unsorted{sorted.at(2), sorted.at(0), sorted.at(1)};
    const QString digest = IngredientFunctionalKnowledgePlainStore::sourceDigest(record, sorted);
    QCOMPARE(IngredientFunctionalKnowledgePlainStore::sourceDigest(record, unsorted), digest);
    // Dropping the last path has to change the digest. Otherwise the equality above could come
    // from a digest that ignores its paths.
    QVERIFY(IngredientFunctionalKnowledgePlainStore::sourceDigest(record, sorted.mid(0, 2)) != digest);
    // Duplicates stay in the canonical text.
    QVERIFY(IngredientFunctionalKnowledgePlainStore::sourceDigest(record, sorted + sorted.mid(0, 1)) != digest);
}

void TestFunctionalKnowledgeStores::jsonQuoted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");

    // The expected text is escaped once more for C++: it stands for the six characters "a\tb",
    // with a backslash and a t in place of the tab.
    QTest::addRow("tab") << QStringLiteral("a\tb") << QStringLiteral("\"a\\tb\"");
    QTest::addRow("U+0001") << QString(QChar(0x0001)) << QStringLiteral("\"\\u0001\"");
    QTest::addRow("U+001F lower-case hex") << QString(QChar(0x001F)) << QStringLiteral("\"\\u001f\"");
    // JSON also allows a slash to be escaped. Here it must not be, or equal texts would be written
    // in two ways.
    QTest::addRow("slash unchanged") << QStringLiteral("a/b") << QStringLiteral("\"a/b\"");
    QTest::addRow("accented letter unchanged") << QStringLiteral("Säure") << QStringLiteral("\"Säure\"");
    QTest::addRow("quote and backslash") << QStringLiteral("say \"x\\y\"") << QStringLiteral("\"say \\\"x\\\\y\\\"\"");
    QTest::addRow("line controls") << QStringLiteral("\b\f\n\r") << QStringLiteral("\"\\b\\f\\n\\r\"");
    QTest::addRow("empty") << QString() << QStringLiteral("\"\"");
    // The unescaped stretch "fish meal" lies between two escapes and must neither be lost nor
    // written twice.
    QTest::addRow("escapes at both ends of a plain run")
        << QStringLiteral("\"fish meal\n") << QStringLiteral("\"\\\"fish meal\\n\"");
    // Three escapes follow each other with nothing between them, so the stretches to copy in
    // between are empty.
    QTest::addRow("escapes side by side") << QStringLiteral("a\\\"\tb") << QStringLiteral("\"a\\\\\\\"\\tb\"");
}

void TestFunctionalKnowledgeStores::jsonQuoted()
{
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    QCOMPARE(IngredientFunctionalKnowledgePlainStore::jsonQuoted(text), quoted);
}

void TestFunctionalKnowledgeStores::technicalTextAtPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("limitationsAsObject");
    QTest::addColumn<QString>("text");

    QTest::addRow("identity member") << QStringLiteral("identity.shortDefinition") << false << QStringLiteral("def");
    QTest::addRow("identity member missing") << QStringLiteral("identity.evidence") << false << QString();
    // The spaces at both ends stay. A caller that wants the summary trimmed has to do that itself.
    QTest::addRow("section summary untrimmed") << QStringLiteral("practicalUses.summary") << false
                                               << QStringLiteral(" use ");
    QTest::addRow("primary function") << QStringLiteral("primaryFunctions[1]") << false << QStringLiteral("f1");
    // What follows the closing bracket is ignored for primaryFunctions, whereas mechanisms need
    // exactly ".summary", as a row further down shows.
    QTest::addRow("primary function with a tail") << QStringLiteral("primaryFunctions[1].x") << false
                                                  << QStringLiteral("f1");
    // Indexes start at 0 and the record has two functions, so 2 is the first one outside. The
    // result is an empty text.
    QTest::addRow("index outside the array") << QStringLiteral("primaryFunctions[2]") << false << QString();
    // Twenty nines are more than 64 bits can hold. The index must count as invalid and not wrap
    // round to some element.
    QTest::addRow("index beyond any integer") << QStringLiteral("primaryFunctions[99999999999999999999]") << false
                                              << QString();
    QTest::addRow("mechanism summary") << QStringLiteral("mechanisms[0].summary") << false << QStringLiteral("m0");
    QTest::addRow("mechanism summary with a tail") << QStringLiteral("mechanisms[0].summaryX") << false << QString();
    QTest::addRow("limitation of the array form") << QStringLiteral("limitations[1]") << false << QStringLiteral("l1");
    // Limitations come as an array or as an object with a summary. Each form answers its own kind
    // of path and gives an empty text for the other.
    QTest::addRow("array index on the object form") << QStringLiteral("limitations[0]") << true << QString();
    QTest::addRow("summary of the object form") << QStringLiteral("limitations.summary") << true
                                                << QStringLiteral("lim");
    QTest::addRow("summary on the array form") << QStringLiteral("limitations.summary") << false << QString();
    QTest::addRow("comparison note") << QStringLiteral("comparisons[0].note") << false << QStringLiteral("n0");
    // Of a comparison's members, summary and note can be read. The member asked for here exists in
    // the record, but the path is not served.
    QTest::addRow("comparison other member") << QStringLiteral("comparisons[0].otherIngredientId") << false
                                             << QString();
    QTest::addRow("unknown path") << QStringLiteral("sources[0].title") << false << QString();
    QTest::addRow("comparison summary") << QStringLiteral("comparisons[0].summary") << false << QStringLiteral("s0");
    // Brackets with nothing between them must not be read as index 0, which would return "f0".
    QTest::addRow("no index between the brackets") << QStringLiteral("primaryFunctions[]") << false << QString();
    QTest::addRow("index without its closing bracket") << QStringLiteral("primaryFunctions[1") << false << QString();
    QTest::addRow("index that is no number") << QStringLiteral("mechanisms[a].summary") << false << QString();
    QTest::addRow("negative index") << QStringLiteral("limitations[-1]") << false << QString();
    // Number parsers commonly take "+1" for 1. Here digits alone make an index, so this path does
    // not lead to "f1".
    QTest::addRow("index with a sign") << QStringLiteral("primaryFunctions[+1]") << false << QString();
    QTest::addRow("prefix without its bracket") << QStringLiteral("primaryFunctions1]") << false << QString();
}

void TestFunctionalKnowledgeStores::technicalTextAtPath()
{
    QFETCH(QString, path);
    QFETCH(bool, limitationsAsObject);
    QFETCH(QString, text);

    // One record serves all rows. Its values are short and distinct, so a wrong lookup shows which
    // member was read.
    QJsonObject record = json(R"({"identity": {"shortDefinition": "def"}, "practicalUses": {"summary": " use "},
        "primaryFunctions": ["f0", "f1"], "mechanisms": [{"summary": "m0"}],
        "limitations": ["l0", "l1"], "comparisons": [{"summary": "s0", "note": "n0", "otherIngredientId": "x"}],
        "sources": [{"title": "t"}]})");
    // Inserting under an existing key replaces its value, so the array form is gone and the object
    // form stands in its place.
    if (limitationsAsObject)
        record.insert(QStringLiteral("limitations"), json(R"({"summary": "lim"})"));
    // A path that leads nowhere gives an empty text, the same as a member that is empty; the
    // caller cannot tell them apart.
    QCOMPARE(IngredientFunctionalKnowledgePlainStore::technicalTextAtPath(record, path), text);
}

void TestFunctionalKnowledgeStores::staleMarking_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("unitKey");
    QTest::addColumn<bool>("stale");

    QTest::addRow("current unit") << QStringLiteral("acid_casein") << QStringLiteral("whatIsIt") << false;
    // The record lists these paths as primaryFunctions[2], primaryFunctions[0],
    // mechanisms[0].summary. The digest does not depend on their order, so the unit is current.
    QTest::addRow("current unit with unsorted paths") << QStringLiteral("acid_casein") << QStringLiteral("whyUseIt")
                                                      << false;
    QTest::addRow("sources changed") << QStringLiteral("acid_casein") << QStringLiteral("duringCooking") << true;
    // Without a technical record the paths read as empty texts. The digest stored for this unit is
    // the one of such empty texts, so the unit counts as current.
    QTest::addRow("no technical record, paths read empty") << QStringLiteral("ghost_ingredient")
                                                           << QStringLiteral("whatIsIt") << false;
    QTest::addRow("only unit stale") << QStringLiteral("whey_protein") << QStringLiteral("whatIsIt") << true;
}

void TestFunctionalKnowledgeStores::staleMarking()
{
    QFETCH(QString, id);
    QFETCH(QString, unitKey);
    QFETCH(bool, stale);

    // The technical store comes first, because markStaleUnits() compares against whatever it holds
    // at that moment.
    QVERIFY(technical().load(fixture(QStringLiteral("ingredient_functional_knowledge.json"))));
    QVERIFY(plain().load(fixture(QStringLiteral("ingredient_functional_knowledge_plain.json"))));
    QVERIFY2(!plain().record(id).units.value(unitKey).stale, "a fresh load marks nothing");
    plain().markStaleUnits();
    // Read after marking, since a record is handed out as a copy and an earlier one would not show
    // the new marks.
    const PlainKnowledgeRecord record = plain().record(id);
    // value() gives a default unit for an unknown key, so without this check a misspelt key could
    // pass in the rows that expect a current unit.
    QVERIFY(record.units.contains(unitKey));
    QCOMPARE(record.units.value(unitKey).stale, stale);
}

void TestFunctionalKnowledgeStores::usableText_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("usable");

    QTest::addRow("current units") << QStringLiteral("acid_casein") << true;
    QTest::addRow("no comparisons") << QStringLiteral("semolina") << true;
    // The record exists and has text, but its one unit is stale, so there is nothing to show.
    QTest::addRow("only a stale unit") << QStringLiteral("whey_protein") << false;
    QTest::addRow("checked against an empty record") << QStringLiteral("ghost_ingredient") << true;
    // The id is known to the technical store alone. Usable text means plain text, so the answer is
    // no.
    QTest::addRow("technical record only") << QStringLiteral("egg_albumin") << false;
    QTest::addRow("unknown") << QStringLiteral("zz_unknown") << false;
}

void TestFunctionalKnowledgeStores::usableText()
{
    QFETCH(QString, id);
    QFETCH(bool, usable);
    QVERIFY(technical().load(fixture(QStringLiteral("ingredient_functional_knowledge.json"))));
    QVERIFY(plain().load(fixture(QStringLiteral("ingredient_functional_knowledge_plain.json"))));
    // An explicit load() marks nothing, so without this call the stale unit of whey_protein would
    // still count as usable.
    plain().markStaleUnits();
    QCOMPARE(plain().hasUsableText(id), usable);
}

void TestFunctionalKnowledgeStores::plainRecordShape()
{
    QVERIFY(plain().load(fixture(QStringLiteral("ingredient_functional_knowledge_plain.json"))));
    const PlainKnowledgeRecord record = plain().record(QStringLiteral("acid_casein"));
    // Any unit key is kept, and the string element among the comparisons is skipped.
    QCOMPARE(record.units.size(), 7);
    QVERIFY(record.units.contains(QStringLiteral("funFact")));
    QCOMPARE(record.comparedWith.size(), 6);
    // The id is kept as the file writes it, in capitals here; the store does not turn it into the
    // form used for lookups.
    QCOMPARE(record.comparedWith.at(1).otherIngredientId, QStringLiteral("SODIUM_CASEINATE"));
    // The spaces at both ends stay in the stored text as well.
    QCOMPARE(record.comparedWith.at(1).text, QStringLiteral("  Caseinate dissolves; this stays firm. "));
    // A comparison that names no other ingredient is kept with an empty id, and so it keeps its
    // place in the list.
    QVERIFY(record.comparedWith.at(3).otherIngredientId.isEmpty());
    // Kept in the order of the file. Sorting is left to the digest and does not show in the
    // record.
    QCOMPARE(record.units.value(QStringLiteral("whyUseIt")).sourcePaths,
             (QStringList{QStringLiteral("primaryFunctions[2]"), QStringLiteral("primaryFunctions[0]"),
                          QStringLiteral("mechanisms[0].summary")}));
    // A missing list of comparisons and an unknown id both give empty results and no error.
    QVERIFY(plain().record(QStringLiteral("semolina")).comparedWith.isEmpty());
    QVERIFY(plain().record(QStringLiteral("zz_unknown")).units.isEmpty());
    // A record is made once and kept, until a load replaces what it was made from.
    QVERIFY(!plain().load(fixture(QStringLiteral("bad/root_array.json"))));
    // The record was read before the failed load, so an empty answer proves that the kept copy
    // went with the old data.
    QVERIFY(plain().record(QStringLiteral("acid_casein")).units.isEmpty());
    QVERIFY(plain().load(fixture(QStringLiteral("ingredient_functional_knowledge_plain.json"))));
    QCOMPARE(plain().record(QStringLiteral("acid_casein")).units.size(), 7);
}

void TestFunctionalKnowledgeStores::everythingStaleWhenTechnicalStoreFails()
{
    // Made to fail before anything is marked. The failure is remembered, so marking does not
    // quietly load the good file from the resource folder.
    QVERIFY(!technical().load(fixture(QStringLiteral("bad/root_array.json"))));
    QVERIFY(plain().load(fixture(QStringLiteral("ingredient_functional_knowledge_plain.json"))));
    // A failed store is not the same as a missing record: ghost_ingredient is current when a
    // loaded store lacks it, but stale here, where nothing could be checked.
    plain().markStaleUnits();
    for (const QString &id : {QStringLiteral("acid_casein"), QStringLiteral("semolina"),
                              QStringLiteral("ghost_ingredient")}) {
        // The records stay in the plain store. Staleness takes away their use, not their presence.
        QVERIFY2(plain().contains(id), qPrintable(id));
        QVERIFY2(!plain().hasUsableText(id), qPrintable(id));
        const PlainKnowledgeRecord record = plain().record(id);
        for (const PlainKnowledgeUnit &unit : record.units)
            QVERIFY2(unit.stale, qPrintable(id));
        for (const PlainKnowledgeComparison &comparison : record.comparedWith)
            QVERIFY2(comparison.stale, qPrintable(id));
    }
    // Only the technical store is put back. The plain store keeps its stale marks, which the
    // overlay test after this one does not read.
    QVERIFY(technical().load(fixture(QStringLiteral("ingredient_functional_knowledge.json"))));
}

void TestFunctionalKnowledgeStores::plainOverlayLoading_data()
{
    // Each row fills either the code or the file. An empty code tells the test to load by file
    // name.
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expectedError");

    QTest::addRow("de by code") << QStringLiteral("de") << QString() << QString();
    QTest::addRow("en by code") << QStringLiteral("en") << QString() << QStringLiteral("unsupported_locale:en");
    // An overlay also declares the schema of the texts it translates, and a plain overlay made for
    // technical texts is refused.
    QTest::addRow("technical source schema") << QString() << QStringLiteral("bad/plain_overlay_source_schema.json")
                                             << QStringLiteral("invalid_metadata");
    // The counterpart of the technical test that offers a plain overlay: neither loader accepts
    // the other's files.
    QTest::addRow("technical overlay as plain") << QString() << QStringLiteral("ifk_i18n/ifk_de.json")
                                                << QStringLiteral("invalid_metadata");
}

void TestFunctionalKnowledgeStores::plainOverlayLoading()
{
    QFETCH(QString, code);
    QFETCH(QString, file);
    QFETCH(QString, expectedError);

    FunctionalKnowledgeOverlay overlay;
    // Both branches return a status, and the flag is taken from whichever one ran.
    const bool ok = (code.isEmpty() ? IngredientFunctionalKnowledgePlainStore::loadOverlay(overlay, fixture(file))
                                    : IngredientFunctionalKnowledgePlainStore::loadOverlayForLocale(overlay, code))
                        .ok;
    QCOMPARE(ok, expectedError.isEmpty());
    QCOMPARE(overlay.error, expectedError);
    // The overlay is new in each row, so a failed load has to leave it without units.
    QCOMPARE(overlay.hasUnit(QStringLiteral("acid_casein"), QStringLiteral("whatIsIt")), ok);
    if (ok) {
        // Translated comparisons lie among the units, under a key made of the position in the list
        // and the member name.
        QCOMPARE(overlay.unit(QStringLiteral("acid_casein"), QStringLiteral("comparedWith[0].text")).text,
                 QStringLiteral("Kaseinat löst sich; dies bleibt fest."));
    }
}

// Runs the slots one after another in a single process with a QCoreApplication and no GUI, which
// is why the state of the stores passes from test to test.
QTEST_GUILESS_MAIN(TestFunctionalKnowledgeStores)
#include "TestFunctionalKnowledgeStores.moc"
