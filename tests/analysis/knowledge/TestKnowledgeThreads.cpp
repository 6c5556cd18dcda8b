/*
 * Stress-tests shared analysis data by letting four worker threads read it while the main thread
 * reloads it 40 times. Helpers write pairs of JSON fixtures whose record counts differ, so a count
 * alone tells which file a result came from. The single test loads the first fixture of each pair,
 * starts the workers, alternates the files, joins, and only then judges the counters the workers
 * share.
 */
#include "analysis/insights/SynergyDatabase.h"
#include "analysis/knowledge/IngredientRelationshipDatabase.h"
#include "analysis/knowledge/IngredientRelationshipEvaluator.h"
#include "analysis/knowledge/FunctionalSystemAnalyzer.h"
#include "analysis/knowledge/FunctionalSystemRegistry.h"
#include "analysis/knowledge/InteractionFamilies.h"
#include "analysis/knowledge/SynergyRecordsLoader.h"
#include "platform/InstallDataPath.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // A short write counts as a failure, and `file` closes on return, so the databases read
    // complete content.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

/** `count` relationships "<prefix>NN" between fishmeal and a member of the marine family. */
QByteArray relationships(const char *prefix, int count)
{
    QByteArray json = R"({"schemaVersion": 1, "relationships": [)";
    for (int i = 0; i < count; ++i) {
        // With prefix "a" and count 3 the ids are a0, a1 and a2; the comma goes before every item
        // but the first.
        json += (i ? "," : "") + QByteArray(R"({"relationshipId": ")") + prefix + QByteArray::number(i)
            + R"(", "provenance": "p", "confidence01": 0.5,
                 "participants": [{"ingredientId": "fishmeal"},
                                  {"ingredientId": "squid", "interactionFamilyId": "marine"}],
                 "evidence": [{"sourceReference": "r"}]})";
    }
    return json + "]}";
}

// Every record names the same pair under a different id, so the record count varies with the file
// while the entries built for that pair stay at one.
QByteArray synergies(int count)
{
    QByteArray json = R"({"records": [)";
    for (int i = 0; i < count; ++i) {
        json += (i ? "," : "") + QByteArray(R"({"recordId": "s)") + QByteArray::number(i)
            + R"(", "participants": ["fishmeal", "krill_meal"], "explanationKey": "k"})";
    }
    return json + "]}";
}

} // namespace

/**
 * Analyses on worker threads evaluate relationships and build synergy entries
 * while the GUI thread reloads every knowledge database. Each worker result
 * must come whole from one of the two files; the tsan build checks the rest.
 */
class TestKnowledgeThreads : public QObject
{
    Q_OBJECT

private slots:
    void readersDuringReloads();
};

void TestKnowledgeThreads::readersDuringReloads()
{
    QTemporaryDir dir;
    // Must precede the InteractionFamilies load in the reload loop, which gets no path and has to
    // find interaction_families.json in this folder.
    setInstallDataDirOverride(dir.path());
    const QString relA = dir.filePath(QStringLiteral("rel_a.json"));
    const QString relB = dir.filePath(QStringLiteral("rel_b.json"));
    const QString synA = dir.filePath(QStringLiteral("syn_a.json"));
    const QString synB = dir.filePath(QStringLiteral("syn_b.json"));
    QVERIFY(writeFile(relA, relationships("a", 3)));
    QVERIFY(writeFile(relB, relationships("b", 5)));
    QVERIFY(writeFile(synA, synergies(2)));
    QVERIFY(writeFile(synB, synergies(4)));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("interaction_families.json")),
                      R"({"families": {"marine": {"memberIds": ["krill_meal", "squid"]}}})"));

    const QString sysA = dir.filePath(QStringLiteral("sys_a.json"));
    const QString sysB = dir.filePath(QStringLiteral("sys_b.json"));
    QVERIFY(writeFile(sysA, R"({"schemaVersion": 1, "systems": [{"systemId": "Binding", "displayNameKey": "b"}]})"));
    QVERIFY(writeFile(sysB, R"({"schemaVersion": 1, "systems": [{"systemId": "Binding", "displayNameKey": "b"},
                                                                 {"systemId": "Structure", "displayNameKey": "s"}]})"));
    FunctionalSystemRegistry &registry = FunctionalSystemRegistry::instance();
    QVERIFY(registry.load(sysA, QString(), {}));

    IngredientRelationshipDatabase &relationshipsDb = IngredientRelationshipDatabase::instance();
    SynergyDatabase synergyDb;
    QVERIFY(relationshipsDb.load(relA, {}));
    QVERIFY(synergyDb.ensureLoaded({synA}, false));

    // The recipe has no squid; krill_meal fills that role as a member of the marine family, which
    // is what makes the fixture relationships active.
    RelationshipRecipeInput input;
    for (const char *id : {"fishmeal", "krill_meal", "semolina"}) {
        RelationshipIngredientAmount amount;
        amount.ingredientId = QString::fromLatin1(id);
        amount.grams = 100.0;
        amount.hasGrams = true;
        input.amounts.append(amount);
    }
    const QList<SynergyIngredientRef> refs{{QStringLiteral("fishmeal"), QString(), {}},
                                           {QStringLiteral("krill_meal"), QString(), {}}};

    constexpr int kWorkers = 4;
    constexpr int kRounds = 150;
    // A failing QVERIFY or QCOMPARE only returns from the function it is in, so the workers add to
    // these atomics and the test function compares the totals after the join.
    std::atomic<int> torn{0};
    std::atomic<int> evaluations{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                if (!relationshipsDb.ensureLoaded({}))
                    ++torn;
                const IngredientRelationshipSnapshot s =
                    IngredientRelationshipEvaluator::evaluateRecipe(input, relationshipsDb.activeRelationships());
                // Every relationship of one file is active through the family; 3 or 5, never a mix.
                if (!(s.activeCount == 3 || s.activeCount == 5) || s.activeCount != s.candidateRelationshipCount)
                    ++torn;
                // Keeping the result in a local ties both checks below to the same loaded data,
                // even if a reload happens between them. A result that tests false is skipped and
                // not counted as torn.
                if (const auto synergy = synergyDb.loaded()) {
                    const int entries = static_cast<int>(synergy->buildEntries(refs).size());
                    if (entries != 1)
                        ++torn;
                    const int records = static_cast<int>(synergy->records().size());
                    if (records != 2 && records != 4)
                        ++torn;
                }
                if (!registry.ensureLoaded())
                    ++torn;
                FunctionalSystemAnalysisInput fsInput;
                fsInput.bindingScore = 0.8;
                fsInput.structureScore = 80.0;
                // Systems and rules come from two calls, so a reload may fall between them; the
                // check looks at the system count alone, 1 from sys_a or 2 from sys_b.
                const FunctionalSystemSnapshot fs = FunctionalSystemAnalyzer::analyze(
                    fsInput, registry.activeSystems(), registry.activeRules());
                if (fs.systems.size() != 1 && fs.systems.size() != 2)
                    ++torn;
                ++evaluations;
            }
        });
    }

    // Round 0 loads the B files because A is already in place, and odd rounds return to A, so
    // every round switches the relationship, synergy and system content.
    for (int i = 0; i < 40; ++i) {
        QVERIFY(relationshipsDb.load(i % 2 ? relA : relB, {}));
        QVERIFY(synergyDb.reload({i % 2 ? synA : synB}, false));
        QVERIFY(InteractionFamilies::instance().load());
        QVERIFY(registry.load(i % 2 ? sysA : sysB, QString(), {}));
    }
    for (std::thread &worker : workers)
        worker.join();
    // Lifted only after the join, so the data folder does not change under a running worker.
    setInstallDataDirOverride(QString());

    // All 4 * 150 = 600 rounds must have run to the end. One round can raise `torn` several times,
    // so its size is no count of bad rounds.
    QCOMPARE(evaluations.load(), kWorkers * kRounds);
    QCOMPARE(torn.load(), 0);
}

QTEST_GUILESS_MAIN(TestKnowledgeThreads)
#include "TestKnowledgeThreads.moc"
