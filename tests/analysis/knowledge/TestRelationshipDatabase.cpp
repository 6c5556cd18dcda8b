/*
 * Checks how relationship and family files are loaded, from well-formed content to broken JSON,
 * missing files and rejected entries. Every test gets a fresh temporary folder in place of the
 * install data folder, so fallback lookups find just what the test wrote there. Helpers assemble
 * JSON from small pieces and flatten results into string lists, which lets table rows state
 * expected ids, issue codes and log text directly.
 */
#include "analysis/knowledge/IngredientRelationshipDatabase.h"
#include "analysis/knowledge/InteractionFamilies.h"
#include "platform/InstallDataPath.h"

#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    return file.write(content) == content.size();
}

/** One entry that passes every check, with the given id and extra keys. */
QByteArray entry(const char *id, const char *extra = "")
{
    // `extra` lands right after the evidence array, so it must bring its own leading comma, as in
    // `, "status": "Disabled"`.
    return QByteArray(R"({"relationshipId": ")") + id
        + R"(", "provenance": "test", "confidence01": 0.6,
             "participants": [{"ingredientId": "fishmeal"}, {"ingredientId": "krill_meal"}],
             "evidence": [{"sourceType": "ExpertPractice", "confidence01": 0.5}])"
        + extra + "}";
}

QByteArray document(const QList<QByteArray> &entries)
{
    QByteArray json = R"({"schemaVersion": 1, "relationships": [)";
    for (qsizetype i = 0; i < entries.size(); ++i)
        json += (i ? "," : "") + entries.at(i);
    return json + "]}";
}

QStringList ids(const QList<IngredientRelationship> &relationships)
{
    QStringList list;
    for (const IngredientRelationship &r : relationships)
        list << r.relationshipId;
    return list;
}

// Joins code and id, so a participant_count issue on entry solo reads "participant_count:solo".
// The order is kept, so the rows also pin the order in which issues are reported.
QStringList issueCodes(const RelationshipValidationResult &result)
{
    QStringList list;
    for (const RelationshipValidationIssue &issue : result.issues)
        list << issue.code + QLatin1Char(':') + issue.relationshipId;
    return list;
}

} // namespace

class TestRelationshipDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loadsFixtures_data();
    void loadsFixtures();
    void choosesCandidates();
    void failedLoadIsRetried();
    void familiesLoadAndResolve_data();
    void familiesLoadAndResolve();
    void familyKeysAreNotTrimmed();

private:
    // Held by pointer because init() builds them anew for every test function and data row, while
    // cleanup() ends them in a chosen order.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScopedSwitch> m_diag;
    std::unique_ptr<ScopedSwitch> m_noDevFallback;
};

void TestRelationshipDatabase::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    setInstallDataDirOverride(m_dir->path());
    m_diag = std::make_unique<ScopedSwitch>("QVN_INGREDIENT_RELATIONSHIP_DIAG", "1");
    m_noDevFallback = std::make_unique<ScopedSwitch>("QVN_DEV_DATA_FALLBACK");
}

// Qt Test runs this after every test function and data row, failed ones included. The override is
// lifted before the folder is deleted, so the data path does not point at a removed folder.
void TestRelationshipDatabase::cleanup()
{
    setInstallDataDirOverride(QString());
    m_diag.reset();
    m_noDevFallback.reset();
    m_dir.reset();
}

// `ok` and `valid` are separate outcomes: a file can load while some of its entries fail
// validation. A `%1` in `diag` stands for the fixture's path, which is known only when the row
// runs.
void TestRelationshipDatabase::loadsFixtures_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("issues");
    QTest::addColumn<QString>("diag");

    // Code units put "A" (0x41) before "a" (0x61) and "b" (0x62), whatever the locale.
    QTest::addRow("sorted by code units") << document({entry("b"), entry("A"), entry("a")}) << true
                                          << QStringList{"A", "a", "b"} << true << QStringList()
                                          << "load path=%1 count=3 experimental=0 validDb=1";
    QTest::addRow("empty list") << QByteArray(R"({"schemaVersion": 1, "relationships": []})") << true
                                << QStringList() << true << QStringList()
                                << "load path=%1 count=0 experimental=0 validDb=1";
    // An unsupported document schema fails the whole load and lists no issue, unlike a wrong
    // schemaVersion inside one entry, which the "disabled invalid entry" row covers.
    QTest::addRow("schema 2 rejected") << QByteArray(R"({"schemaVersion": 2, "relationships": []})") << false
                                       << QStringList() << false << QStringList() << "load_doc unsupported_schema";
    QTest::addRow("not json") << QByteArray("{not json") << false << QStringList() << false << QStringList()
                              << "load_parse";
    QTest::addRow("root array") << QByteArray("[]") << false << QStringList() << false << QStringList()
                                << "load_parse not_json_object";
    // The file exists here but holds zero bytes; it is logged like an absent one, yet loadedPath()
    // must still name it.
    QTest::addRow("empty file") << QByteArray() << false << QStringList() << false << QStringList()
                                << "load_missing no_file";
    // Having a single participant costs the entry its place but does not fail the load: good is
    // kept, while `valid` turns false.
    QTest::addRow("one participant dropped")
        << document({entry("good"), R"({"relationshipId": "solo", "provenance": "p",
                     "participants": [{"ingredientId": "fishmeal"}], "evidence": [{"sourceReference": "x"}]})"})
        << true << QStringList{"good"} << false << QStringList{"participant_count:solo"} << "skip_invalid solo";
    // The repeat is reported once and both copies stay active, hence count=2.
    QTest::addRow("repeated id kept twice") << document({entry("dup"), entry("dup")}) << true
                                            << QStringList{"dup", "dup"} << false
                                            << QStringList{"duplicate_relationship_id:dup"}
                                            << "load path=%1 count=2 experimental=0 validDb=0";
    // No entry has the id ghost. That makes the database invalid, but the entry pointing to it
    // stays active.
    QTest::addRow("broken supersession kept")
        << document({entry("new", R"(, "supersedesRelationshipIds": ["ghost"])")}) << true << QStringList{"new"}
        << false << QStringList{"broken_supersession:new"} << "validDb=0";
    // Here old exists, so the reference is intact even though the Deprecated status keeps old out
    // of the active list. Experimental entries do stay active, giving count=2 with experimental=1.
    QTest::addRow("superseding a deprecated entry")
        << document({entry("new", R"(, "supersedesRelationshipIds": ["old"])"),
                     entry("old", R"(, "status": "Deprecated")"), entry("exp", R"(, "status": "Experimental")")})
        << true << QStringList{"exp", "new"} << true << QStringList()
        << "load path=%1 count=2 experimental=1 validDb=1";
    // Being Disabled does not exempt an entry from validation: its schema issue is still recorded
    // and makes the database invalid.
    QTest::addRow("disabled invalid entry logs skip")
        << document({entry("off", R"(, "status": "Disabled", "schemaVersion": 2)")}) << true << QStringList()
        << false << QStringList{"schema:off"} << "skip_invalid off";
    // All three issues leave `valid` true and the entry in place. An unknown id under
    // matchIngredientIds is only a warning, whereas an unknown ingredientId drops the entry, as
    // the next row shows.
    QTest::addRow("warnings only")
        << document({R"({"relationshipId": "weak", "confidence01": 1.0,
                       "participants": [{"ingredientId": "fishmeal", "matchIngredientIds": ["unicorn"]},
                                        {"ingredientId": "krill_meal"}],
                       "evidence": [{"sourceType": "Unknown"}]})"})
        << true << QStringList{"weak"} << true
        << QStringList{"missing_provenance:weak", "unknown_match_ingredient:weak", "weak_evidence:weak"}
        << "validDb=1";
    QTest::addRow("unknown ingredient dropped")
        << document({R"({"relationshipId": "x", "provenance": "p", "confidence01": 0.5,
                       "participants": [{"ingredientId": "fishmeal"}, {"ingredientId": "unicorn"}],
                       "evidence": [{"sourceReference": "r"}]})"})
        << true << QStringList() << false << QStringList{"unknown_ingredient:x"} << "skip_invalid x";
}

void TestRelationshipDatabase::loadsFixtures()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, ok);
    QFETCH(QStringList, kept);
    QFETCH(bool, valid);
    QFETCH(QStringList, issues);
    QFETCH(QString, diag);

    const QString path = m_dir->filePath(QStringLiteral("relationships.json"));
    QVERIFY(writeFile(path, json));
    IngredientRelationshipDatabase database;
    // The capture has to exist before load() runs, or the log line looked for at the end would be
    // missed.
    AnalysisLogCapture capture;
    QCOMPARE(database.load(path, {QStringLiteral("fishmeal"), QStringLiteral("krill_meal")}).ok, ok);
    QCOMPARE(database.isLoaded(), ok);
    QCOMPARE(ids(database.activeRelationships()), kept);
    QCOMPARE(database.validation().valid, valid);
    QCOMPARE(issueCodes(database.validation()), issues);
    // Holds for the failing rows too: a file that was found but rejected is still reported as the
    // path.
    QCOMPARE(database.loadedPath(), path);
    // QString::arg() warns when there is no placeholder to replace, so rows without `%1` are used
    // unchanged.
    const QString expectedLine = diag.contains(QLatin1String("%1")) ? diag.arg(path) : diag;
    QVERIFY2(!capture.containing(expectedLine).isEmpty(), qPrintable(capture.all().join(QLatin1Char('\n'))));
}

void TestRelationshipDatabase::choosesCandidates()
{
    const QString fallback = m_dir->filePath(QStringLiteral("ingredient_relationships.json"));
    QVERIFY(writeFile(fallback, document({entry("from_data_folder")})));
    IngredientRelationshipDatabase database;

    // A missing explicit path falls back to the data folder.
    QVERIFY(database.load(m_dir->filePath(QStringLiteral("missing.json")), {}));
    QCOMPARE(database.loadedPath(), fallback);
    // No known ingredients are passed, yet the entry with fishmeal and krill_meal stays active, so
    // an empty list does not make every ingredient unknown.
    QCOMPARE(ids(database.activeRelationships()), QStringList{"from_data_folder"});

    // An existing explicit path wins over the data folder.
    const QString explicitPath = m_dir->filePath(QStringLiteral("explicit.json"));
    QVERIFY(writeFile(explicitPath, document({entry("explicit")})));
    QVERIFY(database.load(explicitPath, {}));
    QCOMPARE(ids(database.activeRelationships()), QStringList{"explicit"});

    // An explicit path with broken content fails although the data folder is valid.
    QVERIFY(writeFile(explicitPath, "{broken"));
    QVERIFY(!database.load(explicitPath, {}));
    // The entry loaded a moment ago must be gone: a failed load empties the active list and does
    // not keep the old data.
    QVERIFY(database.activeRelationships().isEmpty());
    QCOMPARE(database.loadedPath(), explicitPath);
}

void TestRelationshipDatabase::failedLoadIsRetried()
{
    IngredientRelationshipDatabase database;
    AnalysisLogCapture capture;
    QVERIFY(!database.ensureLoaded({}));
    QVERIFY(!database.ensureLoaded({}));
    // Two log lines for two calls show that the second call looked for the file again.
    QCOMPARE(capture.containing(QStringLiteral("load_missing no_file")).size(), 2);
    QVERIFY(database.loadedPath().isEmpty());

    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("ingredient_relationships.json")), document({entry("late")})));
    QVERIFY(database.ensureLoaded({}));
    // Once loaded, first use does not read the file again.
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("ingredient_relationships.json")), "{broken"));
    QVERIFY(database.ensureLoaded({}));
    QCOMPARE(ids(database.activeRelationships()), QStringList{"late"});
}

void TestRelationshipDatabase::familiesLoadAndResolve_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("expected");

    // The lowest present member in code-unit order wins, not the first in the file: with b and C
    // present the answer is C (0x43 before 0x62), although b is listed first.
    const QByteArray three = R"({"families": {"marine": {"memberIds": ["b", "a", "C", " b "]}}})";
    QTest::addRow("a and b present") << three << true << QStringList{"b", "a"} << "marine" << "a";
    QTest::addRow("C and b present") << three << true << QStringList{"b", "C"} << "marine" << "C";
    QTest::addRow("padded request") << three << true << QStringList{"b"} << " marine " << "b";
    QTest::addRow("unknown family") << three << true << QStringList{"a"} << "birdfood" << "";
    QTest::addRow("nothing present") << three << true << QStringList() << "marine" << "";
    QTest::addRow("families as array") << QByteArray(R"({"families": [{"memberIds": ["a"]}]})") << false
                                       << QStringList{"a"} << "0" << "";
    // Blank strings and the number 4 yield no member, and an array is no family object, so empty
    // and odd are left out and familyCount() is 1. The member " x " is stored trimmed.
    QTest::addRow("blank members")
        << QByteArray(R"({"families": {"empty": {"memberIds": ["  ", 4, ""]}, "one": {"memberIds": [" x "]},
                          "odd": [1]}})")
        << true << QStringList{"x"} << "one" << "x";
    QTest::addRow("not json") << QByteArray("{") << false << QStringList{"a"} << "marine" << "";
}

void TestRelationshipDatabase::familiesLoadAndResolve()
{
    QFETCH(QByteArray, json);
    QFETCH(bool, loaded);
    QFETCH(QStringList, present);
    QFETCH(QString, family);
    QFETCH(QString, expected);
    const QString path = m_dir->filePath(QStringLiteral("families.json"));
    QVERIFY(writeFile(path, json));
    InteractionFamilies families;
    QCOMPARE(families.load(path).ok, loaded);
    QCOMPARE(families.isLoaded(), loaded);
    // A QSet has no order, so the answer cannot depend on how a row lists the present ids. After a
    // failed load the same call must give an empty string.
    QCOMPARE(families.resolveMember(family, QSet<QString>(present.cbegin(), present.cend())), expected);
    if (QTest::currentDataTag() == QLatin1String("blank members"))
        QCOMPARE(families.familyCount(), 1);
}

// Requested names are trimmed but stored keys are not. The request " spaced " becomes "spaced",
// which differs from the stored " spaced ", so neither spelling finds the family although the load
// succeeds.
void TestRelationshipDatabase::familyKeysAreNotTrimmed()
{
    const QString path = m_dir->filePath(QStringLiteral("families.json"));
    QVERIFY(writeFile(path, R"({"families": {" spaced ": {"memberIds": ["a"]}}})"));
    InteractionFamilies families;
    QVERIFY(families.load(path));
    QCOMPARE(families.resolveMember(QStringLiteral(" spaced "), {QStringLiteral("a")}), QString());
    QCOMPARE(families.resolveMember(QStringLiteral("spaced"), {QStringLiteral("a")}), QString());

    // The data folder is the fallback; with nothing there the index empties.
    QVERIFY(!families.load(m_dir->filePath(QStringLiteral("missing.json"))));
    QCOMPARE(families.familyCount(), 0);
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("interaction_families.json")),
                      R"({"families": {"f": {"memberIds": ["z"]}}})"));
    // The failed load above does not block a later attempt: ensureLoaded() looks again and finds
    // the file now in the data folder.
    QVERIFY(families.ensureLoaded());
    QCOMPARE(families.members(QStringLiteral("f")), QStringList{"z"});
}

QTEST_GUILESS_MAIN(TestRelationshipDatabase)
#include "TestRelationshipDatabase.moc"
