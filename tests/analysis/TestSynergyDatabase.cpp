/*
 * These cases follow the synergy JSON from the choice of candidate paths, through loading and
 * replacing, to its effect on the analysis notes. Path lists from synergyFileCandidates go into
 * ensureLoaded or reload, and loaded() then hands out the current records as a shared pointer. The
 * earlier cases use local SynergyDatabase objects, so nothing carries over between them. The last
 * one fills the object returned by synergyDatabase(), because runCompositionCore is not passed a
 * database.
 */
#include "analysis/insights/CompositionCore.h"
#include "analysis/insights/SynergyDatabase.h"
#include "analysis/knowledge/SynergyRecordsLoader.h"

#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"
#include "support/FixtureFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TestSupport::writeFile;

using TestSupport::TestLine;
using TestSupport::configFor;
using TestSupport::knowledge;
using TestSupport::makeRecipe;

using namespace RecipeInsightsService;

namespace {

// Neither record states a polarity; both are counted as positive, which the "activePositive=2
// activeConflict=0" check relies on. Adding or removing a record changes the sizes asserted below.
const QByteArray kRecords = R"({"records": [
    {"recordId": "fk", "participants": ["fishmeal", "krill_meal"],
     "explanationKey": "Fishmeal and krill raise the amino attraction"},
    {"recordId": "se", "participants": ["semolina", "egg_albumin"],
     "explanationKey": "Semolina and albumin set a firm skin"}
]})";

} // namespace

class TestSynergyDatabase : public QObject
{
    Q_OBJECT

private slots:
    void candidatesBesideTheExecutable();
    void missingFilesAreTriedAgain();
    void secondCandidateLoadsAndStays();
    void recordsReachTheAnalysisNotes();
};

void TestSynergyDatabase::candidatesBesideTheExecutable()
{
    {
        // A release install reads only its own data folder.
        ScopedSwitch release("QVN_DEV_DATA_FALLBACK");
        QCOMPARE(synergyFileCandidates(QStringLiteral("/opt/qvn/bin")),
                 QStringList{"/opt/qvn/bin/data/ingredient_synergies.json"});
    }
    // The block above ends first, so the two guards on the same switch never overlap.
    ScopedSwitch developer("QVN_DEV_DATA_FALLBACK", "1");
    // Compared as text, so the ".." parts must stay unresolved; on disk the second path means
    // /opt/data. The install's own folder has to come first.
    QCOMPARE(synergyFileCandidates(QStringLiteral("/opt/qvn/bin")),
             (QStringList{"/opt/qvn/bin/data/ingredient_synergies.json",
                          "/opt/qvn/bin/../../data/ingredient_synergies.json"}));
}

void TestSynergyDatabase::missingFilesAreTriedAgain()
{
    QTemporaryDir dir;
    SynergyDatabase database;
    // The bin folder is not created here, so the later writeFile call has to make bin/data itself.
    const QStringList candidates = synergyFileCandidates(dir.filePath(QStringLiteral("bin")));
    // A fresh capture per attempt shows that the failure is not remembered: the second call looks
    // again and logs again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        AnalysisLogCapture capture;
        QVERIFY(!database.ensureLoaded(candidates, true));
        QCOMPARE(capture.containing(QStringLiteral("Failed to load synergy DB (missing or invalid)")).size(), 1);
    }
    AnalysisLogCapture quiet;
    // With false as the second argument the failure is only returned, and nothing is logged.
    QVERIFY(!database.ensureLoaded(candidates, false));
    QVERIFY(quiet.all().isEmpty());
    QVERIFY(!database.loaded());

    // A file added later is picked up by the next attempt.
    QVERIFY(writeFile(candidates.first(), kRecords));
    QVERIFY(database.ensureLoaded(candidates, false));
    QVERIFY(database.loaded());
}

void TestSynergyDatabase::secondCandidateLoadsAndStays()
{
    QTemporaryDir dir;
    // Two levels below "a", because the second candidate climbs two: a/b/bin/../../data is a/data.
    const QString bin = dir.filePath(QStringLiteral("a/b/bin"));
    // The folder must exist, since POSIX systems cannot resolve ".." through a missing directory.
    QVERIFY(QDir().mkpath(bin));
    ScopedSwitch developer("QVN_DEV_DATA_FALLBACK", "1");
    const QStringList candidates = synergyFileCandidates(bin);
    QVERIFY(writeFile(dir.filePath(QStringLiteral("a/data/ingredient_synergies.json")), kRecords));
    SynergyDatabase database;
    AnalysisLogCapture capture;
    QVERIFY(database.ensureLoaded(candidates, true));
    const QStringList loaded = capture.containing(QStringLiteral("Synergy DB loaded from"));
    QCOMPARE(loaded.size(), 1);
    QVERIFY2(loaded.first().contains(QStringLiteral("activePositive=2 activeConflict=0")), qPrintable(loaded.first()));
    QCOMPARE(database.loaded()->records().size(), 2);

    // Never reloaded, also when the file changes.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("a/data/ingredient_synergies.json")), "{}"));
    // Had the file been read again, "{}" would have left no records, as the reload below shows.
    QVERIFY(database.ensureLoaded(candidates, true));
    QCOMPARE(database.loaded()->records().size(), 2);

    // A reload replaces the database whole; a reader keeps the one it holds.
    const std::shared_ptr<const SynergyRecordsLoader> held = database.loaded();
    // An object without records counts as a valid load, so this returns true and the size drops
    // from 2 to 0.
    QVERIFY(database.reload(candidates, false));
    QCOMPARE(database.loaded()->records().size(), 0);
    QCOMPARE(held->records().size(), 2);

    // An invalid first candidate is reported and the second one still loads.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("a/b/bin/data/ingredient_synergies.json")), "[]"));
    // A new object is needed, as the loaded one would return before looking at the candidates.
    SynergyDatabase other;
    AnalysisLogCapture failures;
    QVERIFY(other.ensureLoaded(candidates, true));
    QCOMPARE(failures.containing(QStringLiteral("Synergy DB load failed:")).size(), 1);
}

void TestSynergyDatabase::recordsReachTheAnalysisNotes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ingredient_synergies.json"));
    QVERIFY(writeFile(path, kRecords));
    // This must be the first load of the shared object in the process, or the path given here
    // would be ignored.
    QVERIFY(synergyDatabase().ensureLoaded({path}, false));

    IngredientIntelligenceMap map;
    for (const char *key : {"fishmeal", "krill_meal", "semolina", "egg_albumin"})
        map.insert(QString::fromLatin1(key), knowledge(0.5, 0.3, 0.6, 0.05, 0.3, -1, 0.6, 0.3, QString(), QString()));
    // The amounts add up to 1000 g, and all four ingredients share the same knowledge values.
    const Recipe recipe = makeRecipe({{"fishmeal", "Fishmeal", "dry", 300},
                                      {"krill_meal", "Krill Meal", "dry", 100},
                                      {"semolina", "Semolina", "dry", 500},
                                      {"egg_albumin", "Egg Albumin", "dry", 100}});
    const RecipeCompositionInsight i =
        runCompositionCore(recipe, {}, configFor(SharedAnalysisDataSnapshot::create(map)), false, false)
            .insight;
    QVERIFY2(i.attractionDetails.contains(QStringLiteral("Fishmeal and krill raise the amino attraction")),
             qPrintable(i.attractionDetails.join(QLatin1String(" | "))));
    // The record covers semolina and albumin: the built-in note is left out, its weight is not.
    QVERIFY(!i.structureDetails.contains(QStringLiteral("Semolina + egg albumin strongly improves binding strength")));
    // The floor is 0.1 * 0.05 + 0.02 = 0.025, with 1e-12 left for rounding; other contributions
    // may lift the score above it.
    QVERIFY(i.synergyScore >= 0.1 * 0.05 + 0.02 - 1e-12);
}

QTEST_GUILESS_MAIN(TestSynergyDatabase)
#include "TestSynergyDatabase.moc"
