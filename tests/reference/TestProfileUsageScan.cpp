/*
 * Checks which recipe versions refer to a reference profile and whether that profile may be
 * deleted. The cases write recipe and lab workspaces to disk, let scanReferenceProfileUsage() or
 * assessProfileDeleteImpact() read them, and then try deleteProfile() on the shared library.
 * Library, data folder and clock are process-wide state, so initTestCase() redirects them once and
 * init() rebuilds the stored content before each case. Locked versions count as historical and
 * unlocked ones as active, and that difference drives most delete decisions here.
 */
#include "reference/ProfileUsageScan.h"

#include "platform/AppDataPaths.h"
#include "platform/Clock.h"
#include "platform/DiagnosticSwitches.h"
#include "reference/ReferenceProfileLibrary.h"
#include "storage/PersistenceManager.h"
#include "support/FixtureFiles.h"
#include "support/LogCapture.h"
#include "support/ReferenceFixtures.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>

using TestSupport::referenceLibrary;
using TestSupport::TemporaryDataFolder;
using TestSupport::userProteinProfile;
using TestSupport::writeFile;

namespace {

/** How a test version refers to its profile. */
struct Ref
{
    // Takes plain C strings and has defaults for each argument, so that a version can be written
    // as {"mine"} or {"mine", true} in a table. It must stay implicit for those brace lists to
    // compile.
    Ref(const char *id = "", bool isLocked = false, bool withSnapshot = true, const char *name = "")
        : profileId(QString::fromUtf8(id)), locked(isLocked), snapshot(withSnapshot), versionName(QString::fromUtf8(name))
    {
    }
    // Empty means that the version gets no profile selection at all.
    QString profileId;
    // A locked version is expected to be reported as a historical reference.
    bool locked;
    // When false, the selection keeps its profile id but loses the stored copy of the targets.
    bool snapshot;
    // When set, it shows up in the owner label after the family name, as in "Krill / Winter".
    QString versionName;
};

// Turns each ref into one version, numbered from 1 in list order. It asks the shared library for
// profiles, so it has to run in a test body, after init() has loaded them; the data tables
// therefore hold refs and not finished families.
RecipeFamily familyOf(const QString &name, const QList<Ref> &refs)
{
    RecipeFamily family;
    family.familyName = name;
    int number = 1;
    for (const Ref &ref : refs) {
        RecipeVersion version;
        version.versionNumber = number++;
        version.isLocked = ref.locked;
        version.name = ref.versionName;
        // A version without a profile is still appended and uses up its number. Three refs with an
        // empty second one give references from v1 and v3.
        if (!ref.profileId.isEmpty()) {
            // An id the library does not know gets a made-up user profile, so a selection can also
            // point at a profile that is not stored. The profile is copied before use.
            const ReferenceProfile *known = referenceLibrary().findProfile(ref.profileId);
            const ReferenceProfile profile = known ? *known : userProteinProfile(ref.profileId);
            version.referenceProfileSelection =
                makeReferenceProfileSelection(profile, ReferenceSelectionSource::UserSelected);
            // Drops the whole metadata map, where the target snapshot lives, and leaves the id in
            // place.
            if (!ref.snapshot)
                version.referenceProfileSelection.metadata.clear();
        }
        family.versions.append(version);
    }
    return family;
}

// Writes the families as a bare array, one of the root shapes that readFamiliesFile() accepts. No
// families give an empty array, which is a valid file and not a missing one.
QByteArray workspaceOf(const QList<RecipeFamily> &families)
{
    QJsonArray array;
    for (const RecipeFamily &family : families)
        array.append(family.toJson());
    return QJsonDocument(array).toJson();
}

// Asked for at each call and not kept in a constant, because the path is only right once
// initTestCase() has redirected the home folder.
QString recipesFile()
{
    return AppDataPaths::recipesAutosaveFile();
}

QString labFile()
{
    return AppDataPaths::recipeLabAutosaveFile();
}

// Keeps the order of the scan, so a comparison also checks that order. Ids have the form family
// name, "#v" and version number.
QStringList ownerIds(const QList<ProfileReferenceUsage> &references)
{
    QStringList ids;
    for (const ProfileReferenceUsage &usage : references)
        ids << usage.ownerId;
    return ids;
}

/** The "My Recipes" side of the recipes tab, as the persistence manager sees it. */
class RecipesHost : public RecipeWorkspaceHost
{
public:
    // What the program holds in memory, which may be newer than the file on disk.
    QList<RecipeFamily> families;
    QList<RecipeFamily> getMyRecipeFamilies() const override { return families; }
    void setRecipeFamilies(const QList<RecipeFamily> &replacement) override { families = replacement; }
    // The lab side stays empty, and what is set for it is dropped; the case using this host is
    // about the recipes file.
    QList<RecipeFamily> labRecipeFamilies() const override { return {}; }
    void setLabRecipeFamilies(const QList<RecipeFamily> &) override {}
    const QList<Ingredient> *ingredientCatalog() const override { return nullptr; }
    void notifyUnmatchedRecipeIngredients(int) override {}
};

} // namespace

// Needed for the table column of type QList<Ref>. The macro must be at global scope, so it stands
// after the anonymous namespace that holds the type.
Q_DECLARE_METATYPE(Ref)

class TestProfileUsageScan : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void readFamiliesFile_data();
    void readFamiliesFile();
    void noWorkspaceFiles();
    void referencesInScanOrder();
    void malformedLabFile();
    void filterAndBlankWrappedIds();
    void deleteDecision_data();
    void deleteDecision();
    void reservedIdReadsNoFile();
    void deleteSteps();
    void deleteHistoricalWithoutSnapshot();
    void deleteBuiltInNotReserved();
    void unreadableFileBlocksDeletion();
    void pendingSelectionBlocksDeletion();

private:
    void writeWorkspaces(const QList<RecipeFamily> &recipes, const QList<RecipeFamily> &lab = {});

    // Stands in for the user's home folder for the whole run and is removed together with the test
    // object.
    QTemporaryDir m_home;
    // Replaced by init() before each case, so files that one case adds there do not reach the
    // next.
    std::unique_ptr<TemporaryDataFolder> m_builtIns;
    // Installed as the process-wide clock through a plain pointer. It must be taken out again
    // before this object goes, which cleanupTestCase() does.
    ManualClock m_clock;
};

void TestProfileUsageScan::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Has to come before the first use of a data path, since the standard locations are derived
    // from the home folder.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("TestProfileUsageScan"));
    // The variable is set before the switches are applied. Several cases count diagnostic log
    // lines about scans and deletions.
    qputenv("QVN_REFERENCE_PROFILE_DIAG", "1");
    applyDiagnosticSwitches();
    Clock::setInstance(&m_clock);
    // Guards real user data: init() removes the data folder with its whole content, so the run
    // must stop here if the paths do not lead into the temporary home.
    QVERIFY(recipesFile().startsWith(m_home.path()));
}

void TestProfileUsageScan::cleanupTestCase()
{
    Clock::setInstance(nullptr);
}

void TestProfileUsageScan::init()
{
    // Clears workspaces and stored user profiles of the case before, including a "mine" that was
    // deleted or still referenced.
    QDir(AppDataPaths::dataDir()).removeRecursively();
    m_builtIns = std::make_unique<TemporaryDataFolder>();
    // This id is reserved, and reservedIdReadsNoFile() relies on it. The profile has one target, a
    // protein minimum of 12.
    QVERIFY(m_builtIns->write(QStringLiteral("balanced.json"),
                              R"({"profileId":"balanced","displayName":"Balanced",
                                  "targetProperties":[{"propertyId":"protein","targetRange":{"min":12}}]})"));
    // A profile from the built-in folder whose id is not reserved; deleteBuiltInNotReserved()
    // depends on that difference.
    QVERIFY(m_builtIns->write(QStringLiteral("starter.json"),
                              R"({"profileId":"starter_mix","displayName":"Starter mix"})"));
    // The reload comes first so that the two user profiles are added to a library already free of
    // the last case's content.
    QVERIFY(referenceLibrary().reload(m_builtIns->path()));
    QVERIFY(referenceLibrary().updateProfile(userProteinProfile(QStringLiteral("mine"))));
    // A second user profile lets cases show that references to another id do not hold back "mine",
    // and that deleting "mine" leaves others alone.
    QVERIFY(referenceLibrary().updateProfile(userProteinProfile(QStringLiteral("spare"), 20)));
}

// Writes both files even when no lab families are given. The lab file is then an empty array, so
// the scan has no missing file to note.
void TestProfileUsageScan::writeWorkspaces(const QList<RecipeFamily> &recipes, const QList<RecipeFamily> &lab)
{
    QVERIFY(writeFile(recipesFile(), workspaceOf(recipes)));
    QVERIFY(writeFile(labFile(), workspaceOf(lab)));
}

void TestProfileUsageScan::readFamiliesFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("names");
    // An entry that is no object, here the 7, is skipped without failing the file or losing the
    // family after it.
    QTest::addRow("array root") << QByteArray(R"([{"familyName":"A"},7,{"familyName":"B"}])") << true << "" << ""
                                << QStringList{"A", "B"};
    // The families may also sit under a key of a root object.
    QTest::addRow("families key") << QByteArray(R"({"families":[{"familyName":"A"}]})") << true << "" << ""
                                  << QStringList{"A"};
    // The "families" key counts only when it holds an array. Here it is an object, so the reader
    // goes on to "recipes".
    QTest::addRow("recipes when families is no array")
        << QByteArray(R"({"families":{"x":1},"recipes":[{"familyName":"R"}]})") << true << "" << ""
        << QStringList{"R"};
    // An object without such a list can itself be one family.
    QTest::addRow("single family object") << QByteArray(R"({"familyName":"Solo","versions":[]})") << true << ""
                                          << "" << QStringList{"Solo"};
    // An object with nothing of a family in it reads successfully but yields none; it must not
    // turn into a nameless family.
    QTest::addRow("empty object dropped") << QByteArray(R"({"other":1})") << true << "" << "" << QStringList{};
    // The parser itself refuses a scalar root and names the fault in its own words.
    QTest::addRow("number root") << QByteArray("5") << false << "<parser text>" << "not_json" << QStringList{};
    // A file of zero bytes is an error, unlike an empty array, which means that there are no
    // recipes.
    QTest::addRow("empty file") << QByteArray() << false << "<parser text>" << "not_json" << QStringList{};
    // The family before the cut is complete enough to recognise, but a failed parse must not hand
    // out partial results.
    QTest::addRow("cut off") << QByteArray(R"([{"familyName":"A")") << false << "<parser text>" << "not_json"
                             << QStringList{};
    // The recipe files' own limits hold for the scan as well.
    QTest::addRow("nested too deep") << QByteArray(100, '[') + QByteArray(100, ']') << false
                                     << "The file nests its data deeper than 64 levels." << "json_too_deep"
                                     << QStringList{};
}

void TestProfileUsageScan::readFamiliesFile()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    QFETCH(QString, code);
    QFETCH(QStringList, names);
    const QString path = m_builtIns->filePath(QStringLiteral("families.json"));
    QVERIFY(writeFile(path, content));
    // Starts with one nameless family so that leftovers are noticed. The result has to replace the
    // list, and a failed read has to leave it empty; otherwise an extra empty name would appear in
    // the comparison below.
    QList<RecipeFamily> families{RecipeFamily()};
    // The outcome, its code, and a message naming the file and then the cause.
    const OperationStatus status = readRecipeFamiliesFile(path, &families);
    QCOMPARE(status.ok, ok);
    QCOMPARE(status.code, code);
    QStringList read;
    for (const RecipeFamily &family : families)
        read << family.familyName;
    QCOMPARE(read, names);
    if (!ok) {
        const QString file = QDir::toNativeSeparators(path);
        QVERIFY2(status.message.contains(file), qPrintable(status.message));
        // Cuts away everything up to the end of the path, which leaves the separator and the
        // reason. This also proves that the reason comes after the file name.
        const QString cause = status.message.mid(status.message.indexOf(file) + file.size());
        // The parser's wording is not fixed by the table. For these rows it is enough that more
        // than two characters follow the path, so something beyond a separator is there.
        if (error == QLatin1String("<parser text>"))
            QVERIFY2(cause.size() > 2, qPrintable(status.message));
        else
            QVERIFY2(cause.endsWith(error), qPrintable(status.message));
    }
}

void TestProfileUsageScan::noWorkspaceFiles()
{
    LogCapture log;
    // An empty filter means references to any profile and appears as "*" in the log line. The
    // second argument, the flush callback, is left empty because nothing is waiting to be saved.
    const ProfileUsageScan scan = scanReferenceProfileUsage(QString(), {});
    QVERIFY(scan.complete);
    QVERIFY(scan.references.isEmpty());
    // Missing files are noted but do not make the scan incomplete: a new installation has none.
    // The last two notes name sources that hold no profile selection.
    QCOMPARE(scan.notes, (QStringList{"missing:" + recipesFile(), "missing:" + labFile(),
                                      "production_log:no_profile_selection", "batches:no_profile_selection"}));
    QCOMPARE(log.linesContaining(QStringLiteral("scan refs=0 filter=* complete=1")).size(), 1);

    QList<RecipeFamily> families;
    // The same missing file is an error for the reader when called directly. Treating it as
    // harmless is up to the scan.
    const OperationStatus missing = readRecipeFamiliesFile(recipesFile(), &families);
    QCOMPARE(missing.code, QStringLiteral("cannot_open"));
    QVERIFY2(missing.message.contains(QDir::toNativeSeparators(recipesFile())), qPrintable(missing.message));
}

void TestProfileUsageScan::referencesInScanOrder()
{
    // Three versions: an open one with "mine", one without a profile, and a locked, named one with
    // "spare".
    RecipeFamily krill = familyOf("Krill", {{"mine"}, {"", false}, {"spare", true, true, "Winter"}});
    writeWorkspaces({krill}, {familyOf("Lab mix", {{"balanced"}})});
    const ProfileUsageScan scan = scanReferenceProfileUsage(QString(), {});
    QVERIFY(scan.complete);
    // Recipes come before lab entries. The second version is passed over, but the third keeps its
    // own number.
    QCOMPARE(ownerIds(scan.references), (QStringList{"Krill#v1", "Krill#v3", "Lab mix#v1"}));
    const ProfileReferenceUsage &winter = scan.references.at(1);
    QCOMPARE(winter.profileId, QStringLiteral("spare"));
    QCOMPARE(winter.ownerLabel, QStringLiteral("Krill / Winter"));
    // The owner kind tells which workspace the reference is from. It stays ActiveRecipe for a
    // locked version, and the lock shows in the historical flag instead.
    QCOMPARE(winter.ownerKind, ReferenceOwnerKind::ActiveRecipe);
    QVERIFY(winter.historical);
    // Having a snapshot entry and having one that can be used are reported separately; this
    // version must pass on both.
    QVERIFY(winter.hasSnapshotKey);
    QVERIFY(winter.hasUsableSnapshot);
    QCOMPARE(winter.snapshotProfileId, QStringLiteral("spare"));
    QCOMPARE(winter.stateName, QStringLiteral("ResolvedActive"));
    QCOMPARE(winter.sourcePath, recipesFile());
    const ProfileReferenceUsage &lab = scan.references.at(2);
    QCOMPARE(lab.ownerKind, ReferenceOwnerKind::ActiveRecipeLab);
    // Without a version name the label is the family name alone, with no separator after it.
    QCOMPARE(lab.ownerLabel, QStringLiteral("Lab mix"));
    QCOMPARE(lab.sourcePath, labFile());
}

void TestProfileUsageScan::malformedLabFile()
{
    QVERIFY(writeFile(recipesFile(), workspaceOf({familyOf("Krill", {{"mine"}})})));
    // The file exists but cannot be parsed, which must be kept apart from a missing file.
    QVERIFY(writeFile(labFile(), "{ not json"));
    LogCapture log;
    const ProfileUsageScan scan = scanReferenceProfileUsage(QString(), {});
    QVERIFY(!scan.complete);
    QCOMPARE(scan.incompleteSources, QStringList{labFile()});
    QCOMPARE(scan.malformedFiles, QStringList{labFile()});
    // One note on the broken file plus the two fixed ones on sources without a selection. The
    // recipes file was read normally and adds none.
    QCOMPARE(scan.notes.size(), 3);
    QVERIFY2(scan.notes.first().startsWith("malformed:" + labFile() + ":"), qPrintable(scan.notes.first()));
    // A broken lab file does not cost the references already found in the recipes file; the result
    // is partial and marked as such.
    QCOMPARE(ownerIds(scan.references), QStringList{"Krill#v1"});
    QCOMPARE(log.linesContaining(QStringLiteral("scan refs=1 filter=* complete=0")).size(), 1);
}

void TestProfileUsageScan::filterAndBlankWrappedIds()
{
    // All three versions are open, and two of them name "mine", so the filter has something to
    // pick from.
    RecipeFamily family = familyOf("Krill", {{"mine"}, {"mine"}, {"spare"}});
    // Such an id does not come from our writer, but an edited file may hold one.
    family.versions[1].referenceProfileSelection.profileId = QStringLiteral(" mine ");
    const ProfileUsageScan scan = [&] {
        ProfileUsageScan s;
        // Works on a family already in memory. The path and the owner kind are passed in along
        // with it, so no file is needed here.
        collectFamilyProfileReferences(s, family, "x.json", ReferenceOwnerKind::ActiveRecipeLab, QString());
        return s;
    }();
    QCOMPARE(ownerIds(scan.references), (QStringList{"Krill#v1", "Krill#v2", "Krill#v3"}));
    // The blanks are trimmed in the reported id, but the state still says that the stored id was
    // not in its proper form.
    QCOMPARE(scan.references.at(1).profileId, QStringLiteral("mine"));
    QCOMPARE(scan.references.at(1).state, ProfileReferenceState::InvalidCanonicalId);

    ProfileUsageScan filtered;
    collectFamilyProfileReferences(filtered, family, "x.json", ReferenceOwnerKind::ActiveRecipe, "mine");
    // The second version is left out although its reported id reads "mine": the stored text " mine
    // " does not match the filter.
    QCOMPARE(ownerIds(filtered.references), QStringList{"Krill#v1"});
}

void TestProfileUsageScan::deleteDecision_data()
{
    QTest::addColumn<QList<Ref>>("refs");
    QTest::addColumn<bool>("canDelete");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("blockers");
    QTest::addColumn<QList<int>>("counts"); // active, historical, snapshot, broken

    // The family refers to "spare" alone, so nothing stands in the way of deleting "mine" and no
    // confirmation is asked for.
    QTest::addRow("unreferenced") << QList<Ref>{{"spare"}} << true << false << "DeleteUnreferenced" << QStringList{}
                                  << QList<int>{0, 0, 0, 0};
    // One open and one locked version. The open one blocks deletion and archiving is advised; both
    // have a snapshot, hence counts of 1 active, 1 historical and 2 snapshots.
    QTest::addRow("active reference") << QList<Ref>{{"mine"}, {"mine", true}} << false << true << "Archive"
                                      << QStringList{"active_references"} << QList<int>{1, 1, 2, 0};
    // Locked versions with their own copy of the targets can do without the library entry, so
    // deletion is possible once confirmed.
    QTest::addRow("historical with snapshots") << QList<Ref>{{"mine", true}, {"mine", true}} << true << true
                                               << "DeleteWithHistoricalSnapshots" << QStringList{}
                                               << QList<int>{0, 2, 2, 0};
    // One locked version without a copy is enough to block, since its targets would be lost with
    // the profile. Of two historical references only one is preserved.
    QTest::addRow("historical without snapshot")
        << QList<Ref>{{"mine", true}, {"mine", true, false}} << false << true << "Archive"
        << QStringList{"historical_without_snapshot"} << QList<int>{0, 2, 1, 0};
}

void TestProfileUsageScan::deleteDecision()
{
    QFETCH(QList<Ref>, refs);
    QFETCH(bool, canDelete);
    QFETCH(bool, confirm);
    QFETCH(QString, action);
    QFETCH(QStringList, blockers);
    QFETCH(QList<int>, counts);
    // The families are built here and not in the data slot, because selections need the profiles
    // that init() loads.
    writeWorkspaces({familyOf("Krill", refs)});
    LogCapture log;
    const ProfileDeleteImpact impact = assessProfileDeleteImpact(QStringLiteral("mine"), {});
    QCOMPARE(impact.canDelete, canDelete);
    QCOMPARE(impact.requiresConfirmation, confirm);
    QCOMPARE(impact.recommendedAction, action);
    QCOMPARE(impact.blockers, blockers);
    // Same order as in the counts column: active, historical, snapshot, broken.
    QCOMPARE((QList<int>{impact.activeReferences, impact.historicalReferences, impact.snapshotPreservedReferences,
                         impact.brokenReferenceRisk}),
             counts);
    QVERIFY(impact.scanComplete);
    // The log line repeats the counts. For the row "active reference" it reads active=1 hist=1
    // snap=2 canDelete=0.
    QCOMPARE(log.linesContaining(QStringLiteral("delete_impact id=mine active=%1 hist=%2 snap=%3 canDelete=%4")
                                     .arg(counts.at(0))
                                     .arg(counts.at(1))
                                     .arg(counts.at(2))
                                     .arg(canDelete ? 1 : 0))
                 .size(),
             1);
}

void TestProfileUsageScan::reservedIdReadsNoFile()
{
    // Not even a broken file is looked at for a reserved id.
    QVERIFY(writeFile(recipesFile(), "{ broken"));
    int flushes = 0;
    // Counts calls instead of saving, which makes it visible whether pending changes would have
    // been written out.
    const PendingSaveFlush countFlush = [&] { ++flushes; };
    LogCapture log;
    const ProfileDeleteImpact impact = assessProfileDeleteImpact(QStringLiteral("balanced"), countFlush);
    QCOMPARE(impact.recommendedAction, QStringLiteral("Cancel"));
    // The sole blocker is the reserved id. Had the broken recipes file been scanned, an incomplete
    // scan would have been reported as well.
    QCOMPARE(impact.blockers, QStringList{"builtin_immutable"});
    QCOMPARE(impact.activeReferences + impact.historicalReferences, 0);
    QVERIFY(!impact.canDelete);
    QCOMPARE(flushes, 0);
    // Neither log line may appear, as the decision is made before any scan starts.
    QVERIFY(log.linesContaining(QStringLiteral("scan ")).isEmpty());
    QVERIFY(log.linesContaining(QStringLiteral("delete_impact")).isEmpty());

    // Deleting takes the same early way out as the assessment and does not flush either.
    QCOMPARE(referenceLibrary().deleteProfile(QStringLiteral("balanced"), false, countFlush).code,
             QStringLiteral("builtin_immutable"));
    QCOMPARE(flushes, 0);
}

void TestProfileUsageScan::deleteSteps()
{
    writeWorkspaces({familyOf("Krill", {{"mine"}})});
    OperationStatus deleted;
    // The confirmation is given in advance and still does not help, because an active reference is
    // not something a user can confirm away.
    deleted = referenceLibrary().deleteProfile(QStringLiteral("mine"), true);
    QCOMPARE(deleted.code, QStringLiteral("active_references"));
    QVERIFY(ReferenceProfileLibrary::isProfileDeleteRefusal(deleted));

    writeWorkspaces({familyOf("Krill", {{"mine", true}})});
    // Now the single reference is locked and has a snapshot, so the missing confirmation is the
    // only thing left in the way. The profile must still be there for the next step.
    deleted = referenceLibrary().deleteProfile(QStringLiteral("mine"));
    QCOMPARE(deleted.code, QStringLiteral("historical_confirmation_required"));
    QVERIFY(ReferenceProfileLibrary::isProfileDeleteRefusal(deleted));
    QVERIFY(referenceLibrary().findProfile(QStringLiteral("mine")));

    // Attached after the refused attempts, so it counts the signal of the successful deletion
    // alone.
    QSignalSpy changed(&referenceLibrary(), &ReferenceProfileLibrary::libraryChanged);
    deleted = referenceLibrary().deleteProfile(QStringLiteral("mine"), true);
    QVERIFY2(deleted, qPrintable(deleted.message));
    QVERIFY(!ReferenceProfileLibrary::isProfileDeleteRefusal(deleted));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(referenceLibrary().findProfile(QStringLiteral("mine")), nullptr);
    // The store file no longer holds it either.
    referenceLibrary().reload(m_builtIns->path());
    // Looking again after a reload shows that the deletion reached the disk and not just the list
    // in memory.
    QCOMPARE(referenceLibrary().findProfile(QStringLiteral("mine")), nullptr);
    QVERIFY(referenceLibrary().findProfile(QStringLiteral("spare")));

    // The locked version still points at it, now through its snapshot alone.
    deleted = referenceLibrary().deleteProfile(QStringLiteral("mine"), true);
    // The id is gone from the library, and that is answered with "not_found" even though a recipe
    // file still mentions it.
    QCOMPARE(deleted.code, QStringLiteral("not_found"));
}

void TestProfileUsageScan::deleteHistoricalWithoutSnapshot()
{
    writeWorkspaces({familyOf("Krill", {{"mine", true, false}})});
    OperationStatus deleted;
    LogCapture log;
    // Confirmation covers historical references that have a snapshot. It does not override a
    // blocker, so the profile stays.
    deleted = referenceLibrary().deleteProfile(QStringLiteral("mine"), true);
    QCOMPARE(deleted.code, QStringLiteral("historical_without_snapshot"));
    QVERIFY(ReferenceProfileLibrary::isProfileDeleteRefusal(deleted));
    // The log uses a short form of the reason, not the status code checked above.
    QCOMPARE(log.linesContaining(QStringLiteral("delete_blocked mine|hist_no_snap")).size(), 1);
    QVERIFY(referenceLibrary().findProfile(QStringLiteral("mine")));
}

void TestProfileUsageScan::deleteBuiltInNotReserved()
{
    OperationStatus deleted;
    deleted = referenceLibrary().deleteProfile(QStringLiteral("starter_mix"));
    // A reserved id is answered with "builtin_immutable"; this one is looked for among the user
    // profiles and not found. That is no refusal, so callers can tell "may not" from "is not
    // there".
    QCOMPARE(deleted.code, QStringLiteral("not_found"));
    QVERIFY(!ReferenceProfileLibrary::isProfileDeleteRefusal(deleted));
}

void TestProfileUsageScan::unreadableFileBlocksDeletion()
{
    // The profile is unreferenced in the readable file; the unreadable one may hold anything.
    QVERIFY(writeFile(recipesFile(), workspaceOf({familyOf("Krill", {{"spare"}})})));
    // The file opens as an array but breaks off, so it cannot be known which profiles it mentions.
    QVERIFY(writeFile(labFile(), "[ truncated"));
    const ProfileDeleteImpact impact = assessProfileDeleteImpact(QStringLiteral("mine"), {});
    QVERIFY(!impact.canDelete);
    QVERIFY(!impact.scanComplete);
    QCOMPARE(impact.recommendedAction, QStringLiteral("Archive"));
    // No references were found, so the incomplete scan is the only blocker. Archiving keeps the
    // profile available for whatever the broken file refers to.
    QCOMPARE(impact.blockers, QStringList{"scan_incomplete"});

    OperationStatus deleted;
    deleted = referenceLibrary().deleteProfile(QStringLiteral("mine"), true);
    // The library makes the same check itself and does not rely on the caller having asked for the
    // impact first.
    QCOMPARE(deleted.code, QStringLiteral("scan_incomplete"));
    QVERIFY(ReferenceProfileLibrary::isProfileDeleteRefusal(deleted));
    QVERIFY(referenceLibrary().findProfile(QStringLiteral("mine")));
}

void TestProfileUsageScan::pendingSelectionBlocksDeletion()
{
    // The file on disk does not know yet that "mine" was just chosen.
    writeWorkspaces({familyOf("Krill", {{""}})});
    // Declared before the persistence manager, which keeps a pointer to it, so that it is
    // destroyed after the manager.
    RecipesHost host;
    host.families = {familyOf("Krill", {{"mine"}})};
    PersistenceManager persistence;
    // Long enough that the timer cannot fire during the case. The change can then reach the disk
    // only through an explicit flush.
    persistence.setAutosaveDelay(std::chrono::hours(1));
    persistence.attachRecipeHost(&host);
    // Reports the change, which is now waiting to be saved, while the file still holds a version
    // without a profile.
    persistence.handleRecipesChanged();

    OperationStatus deleted;
    // Handed to the library so that it can have waiting changes written before it scans. Without
    // that step the scan would read the old file and find no reference to "mine".
    deleted = referenceLibrary().deleteProfile(QStringLiteral("mine"), true,
                                     [&persistence] { persistence.flushPending(); });
    // The reference exists in the host's memory alone at first, so finding it proves that the
    // flush came before the scan.
    QCOMPARE(deleted.code, QStringLiteral("active_references"));
    QVERIFY(ReferenceProfileLibrary::isProfileDeleteRefusal(deleted));
    QVERIFY(referenceLibrary().findProfile(QStringLiteral("mine")));
}

// A core application is enough, because files, settings and signals are used here but no windows.
QTEST_GUILESS_MAIN(TestProfileUsageScan)
#include "TestProfileUsageScan.moc"
