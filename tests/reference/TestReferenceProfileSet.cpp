/*
 * Checks how reference profiles are read from JSON files and how a profile set loads, sorts,
 * searches and resets them. Tests that touch the disk write their files into a fresh temporary
 * folder, call the reader or loadDirectory, and compare the status codes, counters and error
 * lists. The single-file tests cover parsing, validation and the values the reader imposes; the
 * set tests cover file order, partial failure and lookup. Tests share no state, and each set
 * begins empty.
 */
#include "reference/ReferenceProfileSet.h"

#include "support/FixtureFiles.h"

#include <QtTest>

using TestSupport::TemporaryDataFolder;

namespace {

// Builds the smallest file that loads. Text in extra is spliced in before the closing brace, so it
// must begin with a comma: ",\"version\":0" gives a third member.
QByteArray profileFile(const QByteArray &id, const QByteArray &extra = QByteArray())
{
    return "{\"profileId\":\"" + id + "\",\"displayName\":\"Name of " + id + "\"" + extra + "}";
}

// Uses the id as display name when none is given. Two profiles with one id can be told apart by
// passing different names.
ReferenceProfile named(const QString &id, const QString &name = QString())
{
    ReferenceProfile p;
    p.profileId = id;
    p.displayName = name.isEmpty() ? id : name;
    return p;
}

QStringList idsOf(const QList<ReferenceProfile> &profiles)
{
    QStringList ids;
    for (const ReferenceProfile &p : profiles)
        ids << p.profileId;
    return ids;
}

// Turns an optional into text so that an unset value is distinct from 0 and a failed comparison
// prints something readable.
QString optionalText(const std::optional<double> &value)
{
    return value ? QString::number(*value) : QStringLiteral("unset");
}

} // namespace

class TestReferenceProfileSet : public QObject
{
    Q_OBJECT
private slots:
    void fileReading_data();
    void fileReading();
    void fileFieldsAndStamps();
    void failedReadLeavesOutputUntouched();
    void unreadableFiles_data();
    void unreadableFiles();
    void missingDirectory();
    void emptyDirectory();
    void filesReadInCodeUnitOrder();
    void brokenFileBesideGoodOne();
    void equalIdsKeepFileOrder();
    void setProfilesSortsAndResets();
    void findIsExact();
};

// An empty reason means the file must load. Otherwise the reason is the full status code, and for
// faults in one target the property id follows after a colon.
void TestReferenceProfileSet::fileReading_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("reason");

    QTest::addRow("plain") << profileFile("mine") << "";
    // A whole number below 1 is an error, whereas a fraction or a string quietly becomes version
    // 1, as fileFieldsAndStamps shows.
    QTest::addRow("version 0") << profileFile("mine", ",\"version\":0") << "invalid_version";
    QTest::addRow("upper-case property id fails the file")
        << profileFile("mine", R"(,"targetProperties":[{"propertyId":"Protein"}])") << "invalid_property_id";
    // Ids that are well formed but not supported are accepted; only the form of the id, such as an
    // upper-case letter, fails the file.
    QTest::addRow("unsupported property loads")
        << profileFile("mine", R"(,"targetProperties":[{"propertyId":"moisture"}])") << "";
    // Array items that are not objects are dropped without an error. Had the string "fat" counted
    // as a target, the object after it would have been reported as a duplicate.
    QTest::addRow("number and string in targets are skipped")
        << profileFile("mine", R"(,"targetProperties":[3,"fat",{"propertyId":"fat"}])") << "";
    QTest::addRow("negative tolerance fails in validation")
        << profileFile("mine", R"(,"targetProperties":[{"propertyId":"fat","tolerance":-0.5}])")
        << "invalid_tolerance:fat";
    QTest::addRow("inverted range")
        << profileFile("mine", R"(,"targetProperties":[{"propertyId":"fat","targetRange":{"min":5,"max":4}}])")
        << "inverted_range:fat";
    QTest::addRow("duplicate property")
        << profileFile("mine", R"(,"targetProperties":[{"propertyId":"fat"},{"propertyId":"fat"}])")
        << "duplicate_property:fat";
    // The display name may come from either key, so the file fails only when both are blank; a
    // single space counts as blank.
    QTest::addRow("blank names on both keys")
        << QByteArray(R"({"profileId":"mine","displayName":" ","displayNameKey":""})") << "empty_display_name";
    QTest::addRow("missing profile id") << QByteArray(R"({"displayName":"A"})") << "invalid_profile_id";
    // The QByteArray wrapper is needed here: Qt Test stores a bare string literal as a QString,
    // which would not match the type of the json column.
    QTest::addRow("not json") << QByteArray("{\"profileId\":") << "json_parse";
    // Valid JSON with the wrong root type gets the same code as a syntax error.
    QTest::addRow("root is an array") << QByteArray("[]") << "json_parse";
    QTest::addRow("empty file") << QByteArray() << "json_parse";
}

void TestReferenceProfileSet::fileReading()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, reason);
    TemporaryDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("p.json"), json));
    const QString path = folder.filePath(QStringLiteral("p.json"));
    ReferenceProfile profile;
    // The status carries the code, and its message says which file failed.
    const OperationStatus read = readBuiltInReferenceProfileFile(path, &profile);
    // Success goes with an empty code, so the same reason column serves both comparisons.
    QCOMPARE(read.ok, reason.isEmpty());
    QCOMPARE(read.code, reason);
    if (!read.ok)
        QVERIFY2(read.message.contains(QDir::toNativeSeparators(path)), qPrintable(read.message));
}

// One file with awkward values in nearly every field shows which ones are trimmed, which fall back
// to a default and which the reader overrides whatever the file says. Two smaller files then cover
// the source name and version.
void TestReferenceProfileSet::fileFieldsAndStamps()
{
    TemporaryDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("p.json"), R"({
        "profileId":" cold_water ", "displayName":"  ", "displayNameKey":" Cold water ",
        "description":"", "descriptionKey":" Slow leak ", "profileCategory":" season ",
        "version":2.5, "author":" Lab ", "source":"Starter",
        "schemaVersion":7, "origin":"UserCreated", "archived":true, "tags":["x"],
        "targetProperties":[
          {"propertyId":"protein","importance":" HIGH ","comparisonMode":"Prefer_Near","tolerance":"0.2",
           "unitId":" percent","targetRange":{"min":"12.5","max":null,"preferred":20},"preferredValue":null},
          {"propertyId":"moisture","tolerance":0.3,"targetRange":{"min":"abc"}}
        ]})"));
    ReferenceProfile p;
    const OperationStatus read = readBuiltInReferenceProfileFile(folder.filePath(QStringLiteral("p.json")), &p);
    QVERIFY2(read, qPrintable(read.message));
    QCOMPARE(p.profileId, QStringLiteral("cold_water"));
    // The blank displayName gives way to displayNameKey, trimmed; the empty description does the
    // same with descriptionKey.
    QCOMPARE(p.displayName, QStringLiteral("Cold water"));
    QCOMPARE(p.description, QStringLiteral("Slow leak"));
    QCOMPARE(p.profileCategory, QStringLiteral("season"));
    // Version 2.5 is not a whole number, so it falls back to 1.
    QCOMPARE(p.version, 1);
    // The author is kept as written, blanks included, unlike the id, names and category. The
    // target's unitId is left untrimmed too.
    QCOMPARE(p.author, QStringLiteral(" Lab "));
    // From here to sourceType, the values are stamps: the file asks for UserCreated, schema 7,
    // archived and a tag, and none of that gets through.
    QCOMPARE(p.origin, ReferenceProfileOrigin::BuiltIn);
    QCOMPARE(p.schemaVersion, 1);
    QVERIFY(!p.archived);
    QVERIFY(p.tags.isEmpty());
    QCOMPARE(p.provenance.sourceType, ReferenceProvenanceSourceType::BuiltIn);
    QCOMPARE(p.provenance.sourceName, QStringLiteral("QVN starter")); // reserved id, although "Starter"
    QCOMPARE(p.targetProperties.size(), 2);
    const ReferenceTargetProperty &protein = p.targetProperties.at(0);
    QCOMPARE(protein.importance, ReferenceTargetImportance::High);
    QCOMPARE(protein.comparisonMode, ReferenceComparisonMode::PreferNear);
    // A tolerance given as a string is ignored and the default 0.1 is used, although the string
    // "12.5" is accepted for min below.
    QCOMPARE(protein.tolerance, 0.1);
    QCOMPARE(protein.unitId, QStringLiteral(" percent"));
    QCOMPARE(optionalText(protein.min), QStringLiteral("12.5"));
    QCOMPARE(optionalText(protein.max), QStringLiteral("unset"));
    // The range carries preferred 20, but preferredValue is present as null, and the result is
    // unset.
    QCOMPARE(optionalText(protein.preferred), QStringLiteral("unset"));
    QCOMPARE(optionalText(p.targetProperties.at(1).min), QStringLiteral("unset"));

    // The same p is read into again, so the empty sourceName also shows that the earlier value was
    // replaced.
    QVERIFY(folder.write(QStringLiteral("q.json"), profileFile("mine", R"(,"source":"Starter","version":"3")")));
    QVERIFY(readBuiltInReferenceProfileFile(folder.filePath(QStringLiteral("q.json")), &p));
    // For an id that is not reserved, the source must match exactly: "Starter" gives no source
    // name, while "starter" in the next file does.
    QCOMPARE(p.provenance.sourceName, QString());
    QCOMPARE(p.version, 1);
    QVERIFY(folder.write(QStringLiteral("r.json"), profileFile("mine", R"(,"source":"starter","version":4)")));
    QVERIFY(readBuiltInReferenceProfileFile(folder.filePath(QStringLiteral("r.json")), &p));
    QCOMPARE(p.provenance.sourceName, QStringLiteral("QVN starter"));
    QCOMPARE(p.version, 4);
}

// The file parses but fails on its version, so this covers a late failure: the caller's profile
// must still hold its old id.
void TestReferenceProfileSet::failedReadLeavesOutputUntouched()
{
    TemporaryDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("p.json"), profileFile("mine", ",\"version\":0")));
    ReferenceProfile profile = named(QStringLiteral("kept"));
    QVERIFY(!readBuiltInReferenceProfileFile(folder.filePath(QStringLiteral("p.json")), &profile));
    QCOMPARE(profile.profileId, QStringLiteral("kept"));
}

void TestReferenceProfileSet::unreadableFiles_data()
{
    QTest::addColumn<bool>("directoryInstead");
    QTest::addRow("missing file") << false;
    QTest::addRow("a folder") << true;
}

// Both rows end in cannot_open. For the second, a folder is created under the very name that
// should be a file.
void TestReferenceProfileSet::unreadableFiles()
{
    QFETCH(bool, directoryInstead);
    TemporaryDataFolder folder;
    const QString path = folder.filePath(QStringLiteral("p.json"));
    if (directoryInstead)
        QVERIFY(QDir().mkpath(path));
    // A null output is passed on purpose: when the file cannot be opened, nothing may be written
    // through the pointer.
    const OperationStatus read = readBuiltInReferenceProfileFile(path, nullptr);
    QCOMPARE(read.code, QStringLiteral("cannot_open"));
    QVERIFY2(read.message.contains(QDir::toNativeSeparators(path)), qPrintable(read.message));
}

// A missing folder is reported once and counts no failed files. The requested path is still
// recorded in directory.
void TestReferenceProfileSet::missingDirectory()
{
    TemporaryDataFolder folder;
    ReferenceProfileSet set;
    const QString path = folder.filePath(QStringLiteral("absent"));
    QVERIFY(!set.loadDirectory(path));
    QVERIFY(!set.ok);
    QCOMPARE(set.errors, QStringList{QStringLiteral("directory_missing")});
    QCOMPARE(set.directory, path);
    QCOMPARE(set.loadedCount, 0);
    QCOMPARE(set.failedCount, 0);
}

// A folder that exists but yields nothing has its own code. The text file and the hidden file,
// though the latter holds a valid profile, are passed over and do not count as failures.
void TestReferenceProfileSet::emptyDirectory()
{
    TemporaryDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("readme.txt"), "not a profile"));
    QVERIFY(folder.write(QStringLiteral(".hidden.json"), profileFile("hidden")));
    ReferenceProfileSet set;
    QVERIFY(!set.loadDirectory(folder.path()));
    QCOMPARE(set.errors, QStringList{QStringLiteral("no_profiles_loaded")});
    QCOMPARE(set.loadedCount, 0);
    QCOMPARE(set.failedCount, 0);
    QVERIFY(set.profiles.isEmpty());
}

// Order follows character codes, so "B2.json" comes before "a.JSON"; ignoring case would put it
// last. The upper-case extension is picked up as well.
void TestReferenceProfileSet::filesReadInCodeUnitOrder()
{
    TemporaryDataFolder folder;
    // Every file fails, so the error list shows the order in which they were read.
    QVERIFY(folder.write(QStringLiteral("b.json"), "x"));
    QVERIFY(folder.write(QStringLiteral("B2.json"), "x"));
    QVERIFY(folder.write(QStringLiteral("a.JSON"), "x"));
    ReferenceProfileSet set;
    QVERIFY(!set.loadDirectory(folder.path()));
    QCOMPARE(set.failedFiles, (QStringList{"B2.json", "a.JSON", "b.json"}));
    // One entry per failed file comes first, in reading order, and the general no_profiles_loaded
    // is added at the end because nothing loaded.
    QCOMPARE(set.errors,
             (QStringList{"B2.json:json_parse", "a.JSON:json_parse", "b.json:json_parse", "no_profiles_loaded"}));
    QCOMPARE(set.failedCount, 3);
}

// One good file is enough for success. The broken one is still counted and listed, but
// no_profiles_loaded is not added. Its id "Bad" fails for the upper-case letter, not for its JSON.
void TestReferenceProfileSet::brokenFileBesideGoodOne()
{
    TemporaryDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("good.json"), profileFile("river")));
    QVERIFY(folder.write(QStringLiteral("bad.json"), profileFile("Bad")));
    ReferenceProfileSet set;
    QVERIFY(set.loadDirectory(folder.path()));
    QVERIFY(set.ok);
    QCOMPARE(set.loadedCount, 1);
    QCOMPARE(set.failedCount, 1);
    QCOMPARE(set.failedFiles, QStringList{QStringLiteral("bad.json")});
    QCOMPARE(set.errors, QStringList{QStringLiteral("bad.json:invalid_profile_id")});
    QCOMPARE(set.loadedProfileIds, QStringList{QStringLiteral("river")});
}

// Duplicate ids are all kept. Files are read as a, b, z and the sort by id must be stable, so
// "First" from a.json stays ahead and is the one findProfile returns. An unstable sort could swap
// the two.
void TestReferenceProfileSet::equalIdsKeepFileOrder()
{
    TemporaryDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("z.json"), profileFile("popup")));
    QVERIFY(folder.write(QStringLiteral("b.json"), R"({"profileId":"balanced","displayName":"Second"})"));
    QVERIFY(folder.write(QStringLiteral("a.json"), R"({"profileId":"balanced","displayName":"First"})"));
    ReferenceProfileSet set;
    QVERIFY(set.loadDirectory(folder.path()));
    QCOMPARE(set.loadedProfileIds, (QStringList{"balanced", "balanced", "popup"}));
    QVERIFY(set.findProfile(QStringLiteral("balanced")));
    QCOMPARE(set.findProfile(QStringLiteral("balanced"))->displayName, QStringLiteral("First"));
}

void TestReferenceProfileSet::setProfilesSortsAndResets()
{
    ReferenceProfileSet set;
    // Leftovers as if from an earlier load; setProfiles must wipe them, or old errors would be
    // shown beside new profiles.
    set.failedCount = 3;
    set.directory = QStringLiteral("old");
    set.errors = {QStringLiteral("x")};
    // Ids are ordered by character code, so "Z" precedes "a", and the two "a" entries keep their
    // input order. No id check happens here: "Z" is accepted, though an upper-case id fails when
    // read from a file.
    set.setProfiles({named("b"), named("Z"), named("a", "first a"), named("a", "second a")});
    QVERIFY(set.ok);
    QCOMPARE(idsOf(set.profiles), (QStringList{"Z", "a", "a", "b"}));
    QCOMPARE(set.loadedProfileIds, (QStringList{"Z", "a", "a", "b"}));
    QCOMPARE(set.profiles.at(1).displayName, QStringLiteral("first a"));
    QCOMPARE(set.loadedCount, 4);
    QCOMPARE(set.failedCount, 0);
    QVERIFY(set.directory.isEmpty());
    QVERIFY(set.errors.isEmpty());

    // An empty list is not ok, in line with a folder that loads nothing.
    set.setProfiles({});
    QVERIFY(!set.ok);
    QCOMPARE(set.loadedCount, 0);
    QVERIFY(set.loadedProfileIds.isEmpty());
    QVERIFY(set.profiles.isEmpty());
}

// Lookup neither trims nor ignores case, and gives null when nothing matches, including on a set
// that was never filled or has been cleared.
void TestReferenceProfileSet::findIsExact()
{
    ReferenceProfileSet set;
    QCOMPARE(set.findProfile(QStringLiteral("a")), nullptr);
    set.setProfiles({named("river")});
    QVERIFY(set.findProfile(QStringLiteral("river")));
    QCOMPARE(set.findProfile(QStringLiteral(" river")), nullptr);
    QCOMPARE(set.findProfile(QStringLiteral("River")), nullptr);
    set.clear();
    QCOMPARE(set.findProfile(QStringLiteral("river")), nullptr);
    QVERIFY(!set.ok);
}

QTEST_GUILESS_MAIN(TestReferenceProfileSet)
#include "TestReferenceProfileSet.moc"
