/*
 * Tests the way of recipe families from JSON text to objects and back, and through a real file in
 * a temporary folder. parseFamily reads a single object and keeps an id such as "f1" as it stands,
 * while parseFile uses the list reader, which also replaces bad ids and makes the active index
 * fit. A refused text is judged by its status code and by the caller's list, which must stay as it
 * was. Saving and loading are tested last, with a round trip, a save that cannot succeed and a
 * file that is not there.
 */
#include "storage/RecipeFamilyFile.h"
#include "support/FixtureFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::writeFile;


namespace {

// Text that is no JSON object becomes an empty object here, so a slip in a row's text shows up as
// a family with default fields and not as a parse error.
RecipeFamily parseFamily(const QByteArray &json)
{
    return RecipeFamily::fromJson(QJsonDocument::fromJson(json).object());
}

// A refusal leaves the new list empty, so a caller that passes no status sees the failure only as
// a list without families.
QList<RecipeFamily> parseFile(const QByteArray &json, OperationStatus *status = nullptr)
{
    QList<RecipeFamily> families;
    const OperationStatus result = parseRecipeFamiliesJson(json, families);
    if (status)
        *status = result;
    return families;
}

// The usage purpose is one that a boilie may keep, so a test can tell whether the family's type
// made the reader or writer drop it.
RecipeVersion namedVersion(const QString &name, int number)
{
    RecipeVersion v;
    v.name = name;
    v.versionNumber = number;
    v.usagePurpose = QStringLiteral("Hookbait");
    return v;
}

} // namespace

class TestRecipeFamilyFile : public QObject
{
    Q_OBJECT
private slots:
    void typeWords_data();
    void typeWords();
    void activeVersionRepair_data();
    void activeVersionRepair();
    void familyWithoutVersionsKeepsIndexUntilLoaded();
    void fieldsOfTheWrongTypeReadAsMissing_data();
    void fieldsOfTheWrongTypeReadAsMissing();
    void nonBoilieNeverKeepsUsagePurpose();
    void boilieUsagePurposeCheckedOnWrite();
    void idsRepairedOnLoad();
    void emptyArrayIsValid();
    void repeatedTextsShareOneString_data();
    void repeatedTextsShareOneString();
    void notAListKeepsCallerFamilies_data();
    void notAListKeepsCallerFamilies();
    void impossibleFamiliesAreDamage_data();
    void impossibleFamiliesAreDamage();
    void saveLoadRoundTrip();
    void failedSaveReportsStatus();
    void missingFileReportsUnreadable();
};

void TestRecipeFamilyFile::fieldsOfTheWrongTypeReadAsMissing_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("activeIndex");
    QTest::addColumn<int>("versions");

    // The blanks around the id are cut off, but "f1" is kept although it is no UUID: fromJson does
    // not repair ids.
    QTest::addRow("all fields") << QByteArray(R"({"familyName":"Winter","familyId":" f1 ","activeVersionIndex":1,
                                                 "versions":[{},{}]})")
                                << "Winter" << "f1" << 1 << 2;
    QTest::addRow("all missing") << QByteArray("{}") << "" << "" << 0 << 0;
    QTest::addRow("name and id as numbers") << QByteArray(R"({"familyName":7,"familyId":8})") << "" << "" << 0 << 0;
    QTest::addRow("index as text") << QByteArray(R"({"activeVersionIndex":"1","versions":[{},{}]})") << "" << ""
                                   << 0 << 2;
    // 1.5 is not cut down to 1. A fraction counts as no index at all, which gives the default 0.
    QTest::addRow("index as a fraction") << QByteArray(R"({"activeVersionIndex":1.5,"versions":[{},{}]})") << ""
                                         << "" << 0 << 2;
    // Neither an object with numbered keys nor a text that happens to contain a list is unpacked;
    // the family simply has no versions.
    QTest::addRow("versions as an object") << QByteArray(R"({"versions":{"0":{}}})") << "" << "" << 0 << 0;
    QTest::addRow("versions as text") << QByteArray(R"({"versions":"[{}]"})") << "" << "" << 0 << 0;
}

void TestRecipeFamilyFile::fieldsOfTheWrongTypeReadAsMissing()
{
    QFETCH(QByteArray, json);
    const RecipeFamily family = parseFamily(json);
    // QTEST looks up the expected value in the column of that name, so these strings must match
    // the addColumn calls.
    QTEST(family.familyName, "name");
    QTEST(family.familyId, "id");
    QTEST(family.activeVersionIndex, "activeIndex");
    QTEST(int(family.versions.size()), "versions");
}

void TestRecipeFamilyFile::typeWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<RecipeType>("type");
    QTest::addRow("wafter") << "wafter" << RecipeType::Wafter;
    QTest::addRow("popup") << "popup" << RecipeType::Popup;
    // Reading ignores case, surrounding blanks and the hyphen or underscore in the word for a
    // popup.
    QTest::addRow("capitalised Wafter") << "Wafter" << RecipeType::Wafter;
    QTest::addRow("pop-up spelling") << "pop-up" << RecipeType::Popup;
    QTest::addRow("pop_up spelling") << "pop_up" << RecipeType::Popup;
    QTest::addRow("padded popup") << " popup" << RecipeType::Popup;
    // A word that is not known, like an empty one, gives a boilie, so a family with an odd type is
    // still read and not refused.
    QTest::addRow("unknown word") << "hookbait" << RecipeType::Boilie;
    QTest::addRow("no word") << "" << RecipeType::Boilie;
    QTest::addRow("boilie") << "boilie" << RecipeType::Boilie;
}

void TestRecipeFamilyFile::typeWords()
{
    QFETCH(QString, word);
    QFETCH(RecipeType, type);
    const RecipeFamily family = RecipeFamily::fromJson(QJsonObject{{"type", word}});
    QCOMPARE(family.type, type);

    // Reading takes several spellings but writing has one for each type: "pop_up" is read as Popup
    // and goes back out as "popup".
    RecipeFamily written;
    written.type = type;
    const QString expectedWord = type == RecipeType::Wafter  ? QStringLiteral("wafter")
                                 : type == RecipeType::Popup ? QStringLiteral("popup")
                                                             : QStringLiteral("boilie");
    QCOMPARE(written.toJson().value("type").toString(), expectedWord);
}

void TestRecipeFamilyFile::activeVersionRepair_data()
{
    QTest::addColumn<QByteArray>("family");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("firstActive");

    // Index 5 fits neither of the two versions and no flag is set, so the choice falls to the
    // first unlocked version, index 0.
    QTest::addRow("index 5 out of range, no flag")
        << QByteArray(R"({"activeVersionIndex":5,"versions":[{},{}]})") << 0 << true;
    QTest::addRow("index 1, no flag")
        << QByteArray(R"({"activeVersionIndex":1,"versions":[{},{}]})") << 1 << false;
    QTest::addRow("flag on second beats index 0")
        << QByteArray(R"({"activeVersionIndex":0,"versions":[{},{"isActive":true}]})") << 1
        << false;
}

void TestRecipeFamilyFile::activeVersionRepair()
{
    QFETCH(QByteArray, family);
    QFETCH(int, index);
    QFETCH(bool, firstActive);
    // Each row holds a single family, and the brackets turn it into the list that the file reader
    // expects.
    const QList<RecipeFamily> families = parseFile("[" + family + "]");
    QCOMPARE(families.size(), 1);
    QCOMPARE(families[0].activeVersionIndex, index);
    // With two versions, the second flag being the opposite of the first means that exactly one of
    // them is active.
    QCOMPARE(families[0].versions[0].isActive, firstActive);
    QCOMPARE(families[0].versions[1].isActive, !firstActive);
}

void TestRecipeFamilyFile::familyWithoutVersionsKeepsIndexUntilLoaded()
{
    const QByteArray json = R"({"activeVersionIndex":3,"versions":[]})";
    // fromJson passes on the stored 3 although there is no version to point at. Only the list
    // reader brings it to 0, so code that calls fromJson directly must not index with this value
    // unchecked.
    QCOMPARE(parseFamily(json).activeVersionIndex, 3);
    const QList<RecipeFamily> families = parseFile("[" + json + "]");
    QCOMPARE(families[0].activeVersionIndex, 0);
}

void TestRecipeFamilyFile::nonBoilieNeverKeepsUsagePurpose()
{
    const RecipeFamily read = parseFamily(
        R"({"type":"wafter","versions":[{"name":"W1","usagePurpose":"Hookbait"}]})");
    // The purpose is already gone after fromJson, without any help from the list reader.
    QVERIFY(read.versions[0].usagePurpose.isEmpty());

    RecipeFamily popup;
    popup.type = RecipeType::Popup;
    popup.versions = {namedVersion("P1", 1)};
    const QJsonObject written = popup.toJson();
    // The key is left out entirely and not written as an empty text.
    QVERIFY(!written.value("versions").toArray().at(0).toObject().contains("usagePurpose"));
    // Writing does not change the record itself.
    QCOMPARE(popup.versions[0].usagePurpose, QStringLiteral("Hookbait"));
}

void TestRecipeFamilyFile::boilieUsagePurposeCheckedOnWrite()
{
    // The type stays at its default, for which toJson writes a usage purpose, provided that it is
    // a known one.
    RecipeFamily family;
    family.versions = {namedVersion("B1", 1), namedVersion("B2", 2)};
    // Unlike the type words, a usage purpose is matched with its exact case: "HOOKBAIT" is not
    // taken for "Hookbait", and the key is dropped, not corrected.
    family.versions[1].usagePurpose = QStringLiteral("HOOKBAIT");
    const QJsonArray versions = family.toJson().value("versions").toArray();
    QCOMPARE(versions.at(0).toObject().value("usagePurpose").toString(), QStringLiteral("Hookbait"));
    QVERIFY(!versions.at(1).toObject().contains("usagePurpose"));
}

void TestRecipeFamilyFile::idsRepairedOnLoad()
{
    // The family id and the first version's id are no UUIDs and are replaced. The second version's
    // id is valid, so it must survive letter for letter, braces included.
    const QList<RecipeFamily> families = parseFile(
        R"([{"familyId":"family-1","versions":[{"versionId":""},
            {"versionId":"{6f1c2f5e-3d0b-4d7a-9a51-0c6a1b2c3d4e}"}]}])");
    QVERIFY(isValidUuidString(families[0].familyId));
    QVERIFY(families[0].familyId != QStringLiteral("family-1"));
    QVERIFY(isValidUuidString(families[0].versions[0].versionId));
    QCOMPARE(families[0].versions[1].versionId,
             QStringLiteral("{6f1c2f5e-3d0b-4d7a-9a51-0c6a1b2c3d4e}"));
}

void TestRecipeFamilyFile::emptyArrayIsValid()
{
    // The list starts with one family, so finding it empty afterwards shows that a successful read
    // replaces the caller's list and does not append to it.
    QList<RecipeFamily> families = {RecipeFamily()};
    const OperationStatus status = parseRecipeFamiliesJson("[]", families);
    QVERIFY(status.ok);
    QVERIFY(families.isEmpty());
}

void TestRecipeFamilyFile::repeatedTextsShareOneString_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::addRow("read family by family") << QByteArray();
    // A byte-order mark is valid JSON the family-by-family read leaves to the whole document.
    QTest::addRow("read as one document") << QByteArray("\xef\xbb\xbf");
}

void TestRecipeFamilyFile::repeatedTextsShareOneString()
{
    QFETCH(QByteArray, prefix);
    // Both families repeat the ingredient's name and id and the notes, and each also uses its own
    // name for its version. Sharing can therefore be checked across families and within one.
    const QByteArray text = prefix + QByteArray(R"([
        {"familyName":"Spring","versions":[{"name":"Spring","notes":"Air dry",
            "items":[{"ingredientIndex":3,"name":"Krill meal","type":"Fishmeal","ingredientId":"krill_meal","gramsPerKg":120}]}]},
        {"familyName":"Autumn","versions":[{"name":"Autumn","notes":"Air dry",
            "items":[{"ingredientIndex":3,"name":"Krill meal","type":"Fishmeal","ingredientId":"krill_meal","gramsPerKg":80}]}]}])");
    OperationStatus status;
    const QList<RecipeFamily> families = parseFile(text, &status);
    QVERIFY2(status.ok, qPrintable(status.message));
    QCOMPARE(families.size(), 2);
    const RecipeVersion &spring = families.at(0).versions.at(0);
    const RecipeVersion &autumn = families.at(1).versions.at(0);
    // The amounts differ, 120 and 80, so this shows that sharing texts has not mixed up the two
    // lines.
    QCOMPARE(autumn.items.at(0).gramsPerKg, 80.0);
    QCOMPARE(spring.items.at(0).name, QStringLiteral("Krill meal"));
    // One copy of what both families hold, whichever road read them.
    QCOMPARE(spring.items.at(0).name.constData(), autumn.items.at(0).name.constData());
    // constData() gives the address of the characters, so these checks compare pointers. Two
    // separate copies with equal text would fail here, though a comparison of the strings would
    // pass.
    QCOMPARE(spring.items.at(0).ingredientId.constData(), autumn.items.at(0).ingredientId.constData());
    QCOMPARE(spring.notes.constData(), autumn.notes.constData());
    // Sharing also works between different fields: the family's name and its version's name come
    // from separate keys but use the same characters.
    QCOMPARE(families.at(0).familyName.constData(), spring.name.constData());
}

void TestRecipeFamilyFile::notAListKeepsCallerFamilies_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addRow("empty object") << QByteArray("{}");
    QTest::addRow("truncated array") << QByteArray(R"([{"familyName":"Krill")");
    // An empty file is refused, while "[]" is a valid list without families. A file cut down to
    // nothing is thus not mistaken for a user without recipes.
    QTest::addRow("empty file") << QByteArray();
    // The length must be given: the first byte is zero, and without the 3 the array would end
    // there and only repeat the row above.
    QTest::addRow("binary garbage") << QByteArray("\x00\x01\xff", 3);
    QTest::addRow("list of numbers") << QByteArray("[1,2,3]");
    QTest::addRow("a family beside a list") << QByteArray(R"([{"familyName":"Krill"},[]])");
    // Entries that are no recipe mean another file's content: refused whole, never loaded as the families left.
    QTest::addRow("numbers, text and null around two families")
        << QByteArray(R"([1, {"familyName":"A"}, "x", null, {"familyName":"B"}])");
    // Objects with neither a name nor versions: another store's records (the production log) in this file's place.
    QTest::addRow("production records") << QByteArray(R"([{"batchId":"P1","recipeName":"Krill","batchKg":2.5}])");
    // A proper family does not make up for the entry beside it. The first object has a name and a
    // list of versions, even if an empty one; the second has neither.
    QTest::addRow("a family beside a production record")
        << QByteArray(R"([{"familyName":"A","versions":[]}, {"batchId":"P1","batchKg":1}])");
}

namespace {

/** The status of reading `content` over a caller's list of one family, which must stay as it was. */
OperationStatus refusedKeepingCallerFamilies(const QByteArray &content)
{
    RecipeFamily kept;
    kept.familyName = QStringLiteral("Kept");
    QList<RecipeFamily> families = {kept};
    const OperationStatus status = parseRecipeFamiliesJson(content, families);
    // A changed list comes back as a failure with a code that neither caller expects, so it fails
    // their comparison of the code even though ok is false as they demand.
    if (families.size() != 1 || families[0].familyName != QLatin1String("Kept"))
        return OperationStatus::failure(QStringLiteral("caller_families_changed"), QString());
    return status;
}

} // namespace

void TestRecipeFamilyFile::notAListKeepsCallerFamilies()
{
    QFETCH(QByteArray, content);
    const OperationStatus status = refusedKeepingCallerFamilies(content);
    QVERIFY(!status.ok);
    // Text that is no JSON and JSON of the wrong kind share this code. Families that are
    // recognised but contradict themselves get "record_damaged" instead.
    QCOMPARE(status.code, QStringLiteral("not_a_family_list"));
    QVERIFY(!status.message.isEmpty());
}

void TestRecipeFamilyFile::impossibleFamiliesAreDamage_data()
{
    // Two families with one id would be one recipe twice to every version and batch
    // that names it; a key written twice would read as its last value alone. Both are
    // damage on either road: the workspace's own indented text (its fast reader) and
    // any other form (the document's read).
    QTest::addColumn<QByteArray>("content");
    RecipeFamily first;
    first.familyName = QStringLiteral("Krill");
    // "f1" is no UUID and would be replaced on load. The search for duplicates must come before
    // that repair, which would give the two families different ids and hide the clash.
    first.familyId = QStringLiteral("f1");
    RecipeFamily copy = first;
    copy.familyName = QStringLiteral("Krill copy");
    const QByteArray written = serializeRecipeFamiliesJson({first, copy});
    // The blank after the colon belongs to the indented form. If the writer changed its layout,
    // this check would fail before the first row quietly stopped testing the fast reader.
    QVERIFY(written.contains("\"familyId\": \"f1\""));
    QTest::addRow("one id twice, as written") << written;
    QTest::addRow("one id twice, compact") << QJsonDocument::fromJson(written).toJson(QJsonDocument::Compact);
    // The repeat has to be noticed in the text itself, because a parsed QJsonObject holds a key
    // just once and shows no trace of the other value.
    QTest::addRow("a family's name written twice")
        << QByteArray(R"([{"familyName":"Krill","familyId":"f1","familyName":"Squid","versions":[]}])");
    QTest::addRow("a version's name written twice")
        << QByteArray(R"([{"familyName":"Krill","familyId":"f1","versions":[{"name":"v1","name":"v2"}]}])");
}

void TestRecipeFamilyFile::impossibleFamiliesAreDamage()
{
    QFETCH(QByteArray, content);
    const OperationStatus status = refusedKeepingCallerFamilies(content);
    QVERIFY(!status.ok);
    QCOMPARE(status.code, QStringLiteral("record_damaged"));
    // The message has to point to the damage, either by quoting the familyId key or by saying that
    // something is there twice.
    QVERIFY2(status.message.contains(QLatin1String("\"familyId\"")) || status.message.contains(QLatin1String("twice")),
             qPrintable(status.message));
}

void TestRecipeFamilyFile::saveLoadRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("recipes_autosave.json");

    QList<RecipeFamily> families;
    for (int f = 0; f < 3; ++f) {
        RecipeFamily family;
        // The blanks around the name must survive saving and loading, unlike those around an id.
        family.familyName = QStringLiteral("  Family %1 ").arg(f);
        // The loop counter doubles as the type, so enum values 0, 1 and 2 are covered. The purpose
        // checks at the end rely on 0 being the boilie.
        family.type = static_cast<RecipeType>(f);
        family.versions = {namedVersion("v1", 1), namedVersion("v2", 2)};
        // The ids must be valid before saving, or the load would replace them and the comparisons
        // of ids below would fail.
        family.ensureValidIds();
        // Making the second version active means that an index of 1 after loading cannot be just
        // the default 0.
        family.setActiveVersion(1);
        families.append(family);
    }
    QVERIFY(saveRecipeFamiliesJson(path, families).ok);

    QList<RecipeFamily> read;
    QVERIFY(loadRecipeFamiliesJson(path, read).ok);
    QCOMPARE(read.size(), 3);
    for (int f = 0; f < 3; ++f) {
        QCOMPARE(read[f].familyName, families[f].familyName);
        QCOMPARE(read[f].familyId, families[f].familyId);
        QCOMPARE(read[f].type, families[f].type);
        QCOMPARE(read[f].activeVersionIndex, 1);
        QCOMPARE(read[f].versions.size(), 2);
        QCOMPARE(read[f].versions[0].versionId, families[f].versions[0].versionId);
        QCOMPARE(read[f].versions[1].name, QStringLiteral("v2"));
        QVERIFY(read[f].versions[1].isActive);
    }
    QCOMPARE(read[0].versions[0].usagePurpose, QStringLiteral("Hookbait"));
    QVERIFY(read[1].versions[0].usagePurpose.isEmpty());
    // The written texts also cover fields not compared above. Comparing the objects would not do:
    // families[1] still holds "Hookbait" in memory, while the copy read back has lost it, yet both
    // are written alike.
    QCOMPARE(serializeRecipeFamiliesJson(read), serializeRecipeFamiliesJson(families));
}

void TestRecipeFamilyFile::failedSaveReportsStatus()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A folder that is really a file cannot hold the recipe file, whoever runs the test.
    const QString blocker = dir.filePath("blocker");
    QVERIFY(writeFile(blocker, "not a folder"));

    RecipeFamily family;
    family.familyName = QStringLiteral("New");
    const OperationStatus status = saveRecipeFamiliesJson(blocker + "/recipes_autosave.json", {family});
    QVERIFY(!status.ok);
    QVERIFY(!status.code.isEmpty());
    QVERIFY(!status.message.isEmpty());
    // The file that stood in the way is read back to show that the failed save neither replaced
    // nor emptied it.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("not a folder"));
}

void TestRecipeFamilyFile::missingFileReportsUnreadable()
{
    QTemporaryDir dir;
    // The one family put in beforehand must still be there after the failed load, just as after a
    // refused text.
    QList<RecipeFamily> families = {RecipeFamily()};
    const OperationStatus status = loadRecipeFamiliesJson(dir.filePath("none.json"), families);
    QVERIFY(!status.ok);
    // A missing file is reported as a failure with its own code and not as an empty list, so a
    // caller can tell it from a file that holds no recipes.
    QCOMPARE(status.code, QStringLiteral("file_unreadable"));
    QCOMPARE(families.size(), 1);
}

QTEST_GUILESS_MAIN(TestRecipeFamilyFile)
#include "TestRecipeFamilyFile.moc"
