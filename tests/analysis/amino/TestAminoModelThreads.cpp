/*
 * Runs the same recipe analyses first on one thread and then on four at once, and compares the
 * amino results as text. The single-threaded pass supplies the expected signatures, one per recipe
 * in list order. The once-only audit is then reset and switched on, and the workers start together
 * and walk the recipes at different offsets. After all have joined, the test expects no mismatch
 * and exactly one audit line in the captured log.
 */
#include "analysis/amino/AminoLimitingModel.h"
#include "analysis/insights/RecipeInsightsService.h"

#include "analysis/ShowcaseFixture.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"
#include "storage/ShowcaseRecipes.h"

#include <QtTest>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace {

/** Everything the amino stages put into an insight, as one comparable text. */
QString aminoSignature(const RecipeCompositionInsight &insight)
{
    // Seventeen significant digits are enough to tell any two different doubles apart, so a
    // deviation in the last bit of a ratio or coverage shows up as a different text.
    const AminoLimitingResult &a = insight.aminoLimiting;
    QStringList parts;
    parts << QString::number(a.valid) << QString::number(a.coverage, 'g', 17)
          << QString::number(a.avgConfidence, 'g', 17) << QString::number(a.legacyCoverage, 'g', 17)
          << a.confidenceLabel << a.dominantSource << a.dominantSourceType << a.sourceList.join(QLatin1Char(';'))
          << a.warnings.join(QLatin1Char(';'));
    for (const LimitingAminoGroup &g : a.limitingGroups)
        parts << g.name << QString::number(g.ratio, 'g', 17) << g.severity;
    for (const AminoGroupBreakdown &b : a.groupBreakdown) {
        parts << b.key;
        // The prefixes keep the two lists apart: an ingredient that moved from contributors to
        // diluters would otherwise leave the same sequence of ids.
        for (const AminoGroupContributor &c : b.contributors)
            parts << QStringLiteral("c:") + c.ingredientId;
        for (const AminoGroupContributor &c : b.diluters)
            parts << QStringLiteral("d:") + c.ingredientId;
    }
    const FreeAminoSignalResult &f = insight.freeAminoSignal;
    parts << QString::number(f.signal, 'g', 17) << f.intensityLabel << f.topContributors.join(QLatin1Char(';'));
    return parts.join(QLatin1Char('|'));
}

/** The showcase recipes and one that needs the alias tables and the liquid pass. */
QList<Recipe> recipes()
{
    QList<Recipe> list = ShowcaseRecipes();
    Recipe extra;
    extra.name = QStringLiteral("Alias and liquids");
    auto add = [&extra](const char *id, const char *name, const char *type, double grams) {
        RecipeLine line;
        line.ingredientId = QString::fromLatin1(id);
        line.name = QString::fromLatin1(name);
        line.type = recipeLineTypeFromWord(QString::fromLatin1(type));
        line.gramsPerKg = grams;
        extra.items.append(line);
    };
    // The first two lines reach their ingredient by different routes, one by an alias id without a
    // name, the other by a name without an id.
    add("cpsp_90_pre_digested_fishmeal", "", "dry", 100.0);
    add("", "Pre-Digested Fishmeal", "dry", 80.0);
    add("semolina", "Semolina", "dry", 500.0);
    add("l_lysine", "L-Lysine", "dry", 3.0);
    add("predigested_fish_liquid", "", "liquid", 20.0);
    // Has to stay the last entry, because the test inspects expected.last() to see that the liquid
    // line was handled.
    list.append(extra);
    return list;
}

} // namespace

/**
 * The amino stages of four analyses at once against one catalog give what one
 * thread gives alone, and the catalog audit of the start-up diagnostics runs
 * once however many threads race for it.
 */
class TestAminoModelThreads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(m_fixture.load(), qPrintable(m_fixture.error)); }

    void fourWorkersAgreeWithOneAndAuditOnce()
    {
        const QList<Recipe> all = recipes();
        QStringList expected;
        for (const Recipe &recipe : all) {
            const RecipeCompositionInsight insight
                = RecipeInsightsService::analyzeComposition(recipe, {}, m_fixture.config(), false);
            QVERIFY2(insight.aminoLimiting.valid, qPrintable(recipe.name));
            expected << aminoSignature(insight);
        }
        // The extra recipe reaches the marine meal through both aliases and a liquid hydrolysate.
        QVERIFY2(expected.last().contains(QStringLiteral("ml/kg")), qPrintable(expected.last()));

        // The baseline analyses above may already have used up the once-only audit, so the state
        // is reset after them and before the workers start.
        AminoLimitingModel::resetDiagnosticsOnceForTest();
        // Held in an optional so that it can be ended by hand after the join. The switch thus
        // stays unchanged for as long as workers run.
        std::optional<ScopedSwitch> audit(std::in_place, "QVN_DEBUG_AMINO_AUDIT", "1");
        LogCapture log;
        constexpr int workers = 4;
        constexpr int rounds = 12;
        std::atomic<int> started{0};
        std::atomic<int> mismatches{0};
        std::vector<std::thread> threads;
        for (int w = 0; w < workers; ++w) {
            // The worker number is captured by value because the loop goes on changing w. The rest
            // is captured by reference and outlives the threads, which are joined in this
            // function.
            threads.emplace_back([&, w] {
                // Each worker waits until all four have arrived, so the first analyses, where the
                // audit is due, really overlap.
                ++started;
                while (started.load() < workers)
                    std::this_thread::yield();
                for (int round = 0; round < rounds; ++round) {
                    // Neighbouring workers are one recipe apart: in round 0 they take positions 0
                    // to 3, wrapped at the list size, so different recipes are analysed at the
                    // same moment.
                    const int which = (w + round) % all.size();
                    // The last argument alternates by round while the baseline used false, so the
                    // amino results must not depend on it.
                    const RecipeCompositionInsight insight = RecipeInsightsService::analyzeComposition(
                        all.at(which), {}, m_fixture.config(), round % 2 == 0);
                    // Differences are counted here and checked after the join, since a failing
                    // QCOMPARE would return from the lambda and not from the test.
                    if (aminoSignature(insight) != expected.at(which))
                        ++mismatches;
                }
            });
        }
        for (std::thread &t : threads)
            t.join();
        audit.reset();

        QCOMPARE(mismatches.load(), 0);
        const QStringList audits = log.linesContaining(QStringLiteral("[AMINO_AUDIT]"));
        QCOMPARE(audits.size(), 1);
        // The blank after 518 is part of the prefix, so a longer number beginning with the same
        // digits would fail.
        QVERIFY2(audits.first().startsWith(QStringLiteral("[AMINO_AUDIT] scanned=518 ")), qPrintable(audits.first()));
    }

private:
    ShowcaseFixture m_fixture;
};

QTEST_GUILESS_MAIN(TestAminoModelThreads)
#include "TestAminoModelThreads.moc"
