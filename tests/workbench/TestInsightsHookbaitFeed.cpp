/*
 * Checks which boilies are offered as the feed beside a hookbait, when the comparison with the
 * chosen feed is worked out again, and how the wafter candidate is switched on and reused. The
 * first test calls a free function; the other two drive a workbench whose analyzer and advice
 * builder are lambdas with empty results, so no real analysis takes part. Lambdas, inventory rows
 * and the visible flag are set before the recipes, because setRecipes() already triggers the
 * analyses being counted. Work is counted through caller tags, feedAnalysisCount() and captured
 * log lines.
 */
#include "workbench/InsightsHookbaitFeed.h"
#include "workbench/InsightsWorkbench.h"

#include "support/LogCapture.h"

#include <QtTest>

namespace {

// The caller picks the id because feed options and the feed selection go by session id, not by
// name: two recipes below are both called A and differ in a1 and a2.
Recipe makeRecipe(const QString &name, const QString &type, const QString &id)
{
    Recipe recipe;
    recipe.name = name;
    recipe.baitType = type;
    recipe.runtimeSessionId = id;
    recipe.items = {RecipeLine{-1, QStringLiteral("Fishmeal"), QStringLiteral("dry"), 1000.0, QStringLiteral("fm")}};
    return recipe;
}

} // namespace

class TestInsightsHookbaitFeed : public QObject
{
    Q_OBJECT

private slots:
    void feedOptions();
    void feedAnalysesByCallerTag();
    void wafterCandidateOptInAndCache();
};

void TestInsightsHookbaitFeed::feedOptions()
{
    // Four of these seven must drop out: the wafter, the one with the [LAB] prefix, the one
    // without an id, and w2, whose id is handed in as the second argument.
    const QList<Recipe> recipes = {makeRecipe(QStringLiteral("A"), QStringLiteral("boilie"), QStringLiteral("a1")),
                                   makeRecipe(QStringLiteral("Wafer"), QStringLiteral("wafter"), QStringLiteral("w")),
                                   makeRecipe(QStringLiteral("B"), QStringLiteral("boilie"), QStringLiteral("b")),
                                   makeRecipe(QStringLiteral("[LAB] Test"), QStringLiteral("boilie"), QStringLiteral("l")),
                                   makeRecipe(QStringLiteral("A"), QStringLiteral("boilie"), QStringLiteral("a2")),
                                   makeRecipe(QStringLiteral("No id"), QStringLiteral("boilie"), QString()),
                                   makeRecipe(QStringLiteral("Self"), QStringLiteral("boilie"), QStringLiteral("w2"))};
    const QList<InsightsFeedOption> options = insightsFeedBoilieOptions(recipes, QStringLiteral("w2"));
    // The rest keep their list order. A name that occurs twice gets a running number, even with B
    // standing in between; B occurs once and stays bare.
    QCOMPARE(options, (QList<InsightsFeedOption>{{"a1", "A (Boilie 1)"}, {"b", "B"}, {"a2", "A (Boilie 2)"}}));
}

void TestInsightsHookbaitFeed::feedAnalysesByCallerTag()
{
    InsightsWorkbench workbench;
    QList<InventoryIngredientRow> rows;
    QStringList tags;
    // The fake returns the same empty insight for both kinds of analysis, so the caller tag is
    // what tells the base run from the feed comparison.
    workbench.setAnalyzer([&tags](const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &config) {
        tags.append(config.auditCallerTag);
        return RecipeCompositionInsight();
    });
    workbench.setAdviceBuilder([](const Recipe &, const QList<InventoryIngredientRow> &, const RecipeCompositionInsight &,
                                  const InsightConfig &) { return RecipeImprovementAdvice(); });
    workbench.setInventoryRows(&rows);
    workbench.setViewVisible(true);
    const Recipe wafter = makeRecipe(QStringLiteral("Wafter"), QStringLiteral("wafter"), QStringLiteral("w"));
    const Recipe boilie = makeRecipe(QStringLiteral("Feed"), QStringLiteral("boilie"), QStringLiteral("f"));
    workbench.setRecipes({wafter, boilie});
    // No feed is chosen yet, so the wafter, first in the list, gets its base run and nothing else.
    QCOMPARE(tags, QStringList{QStringLiteral("Insights.Base")});
    QCOMPARE(workbench.displayState()->feedOptions.size(), 1);

    // Clearing before a step makes the next check count the runs of that step alone.
    tags.clear();
    workbench.setHookbaitFeedSelection(QStringLiteral("f"));
    QCOMPARE(tags, (QStringList{QStringLiteral("Insights.Base"), QStringLiteral("Insights.Base|hookbaitFeed")}));
    QCOMPARE(workbench.displayState()->feedSessionId, QStringLiteral("f"));

    // An unchanged refresh reuses the comparison.
    tags.clear();
    workbench.updateInsights();
    QCOMPARE(tags, QStringList{QStringLiteral("Insights.Base")});
    QCOMPARE(workbench.feedAnalysisCount(), 1);

    // An edit of the feeding boilie compares again.
    Recipe edited = boilie;
    // The id stays f while 1000 becomes 990: the selection survives, but the kept comparison no
    // longer fits. The two tags expected below are the base run and the new comparison.
    edited.items[0].gramsPerKg = 990.0;
    tags.clear();
    workbench.setRecipes({wafter, edited});
    QCOMPARE(tags.size(), 2);

    // The chosen boilie leaves the list: the comparison goes with it.
    workbench.setRecipes({wafter});
    QVERIFY(workbench.displayState()->feedSessionId.isEmpty());
    // Bringing f back must not revive the dropped choice. The counter ends at 2, one for the
    // selection and one for the edit, so the last two calls compared nothing.
    workbench.setRecipes({wafter, boilie});
    QVERIFY(workbench.displayState()->feedSessionId.isEmpty());
    QCOMPARE(workbench.feedAnalysisCount(), 2);
}

void TestInsightsHookbaitFeed::wafterCandidateOptInAndCache()
{
    InsightsWorkbench workbench;
    QList<InventoryIngredientRow> rows;
    workbench.setAnalyzer([](const Recipe &, const QList<InventoryIngredientRow> &, const InsightConfig &) {
        return RecipeCompositionInsight();
    });
    workbench.setAdviceBuilder([](const Recipe &, const QList<InventoryIngredientRow> &, const RecipeCompositionInsight &,
                                  const InsightConfig &) { return RecipeImprovementAdvice(); });
    workbench.setInventoryRows(&rows);
    workbench.setViewVisible(true);
    const Recipe a = makeRecipe(QStringLiteral("A"), QStringLiteral("boilie"), QStringLiteral("a"));
    const Recipe b = makeRecipe(QStringLiteral("B"), QStringLiteral("boilie"), QStringLiteral("b"));
    workbench.setRecipes({a, b});
    QVERIFY(workbench.displayState()->wafterCandidateEligible);
    QVERIFY(!workbench.displayState()->wafterCandidateOptIn);
    QVERIFY(!workbench.displayState()->wafterCandidate);

    // The capture has to exist before the opt-in, or the first cache=miss line would not be
    // counted.
    LogCapture log("qvn.workbench.insights.wafter");
    workbench.setWafterCandidateOptIn(true);
    QVERIFY(workbench.displayState()->wafterCandidateOptIn);
    QVERIFY(workbench.displayState()->wafterCandidate.has_value());
    QCOMPARE(log.linesContaining(QStringLiteral("cache=miss")).size(), 1);
    // The choice belongs to A only.
    workbench.selectRecipe(1);
    QVERIFY(!workbench.displayState()->wafterCandidateOptIn);
    workbench.selectRecipe(0);
    QVERIFY(workbench.displayState()->wafterCandidateOptIn);
    const bool applicable = workbench.displayState()->wafterCandidate->applicable;
    QVERIFY(applicable);
    workbench.updateInsights();
    // An unchanged refresh reuses an applicable reading; one that did not apply is tried again.
    QCOMPARE(log.linesContaining(QStringLiteral("cache=hit")).size(), applicable ? 1 : 0);
    Recipe edited = a;
    edited.items[0].gramsPerKg = 990.0;
    // Read afresh instead of assumed to be 1, so the check below counts just the miss that the
    // edit adds.
    const int misses = int(log.linesContaining(QStringLiteral("cache=miss")).size());
    workbench.setRecipes({edited, b});
    QCOMPARE(log.linesContaining(QStringLiteral("cache=miss")).size(), misses + 1);
    // A wafter is no candidate.
    workbench.setRecipes({makeRecipe(QStringLiteral("W"), QStringLiteral("wafter"), QStringLiteral("w"))});
    QVERIFY(!workbench.displayState()->wafterCandidateEligible);
}

// Runs the slots under a QCoreApplication, without a GUI. The moc include after it is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestInsightsHookbaitFeed)
#include "TestInsightsHookbaitFeed.moc"
