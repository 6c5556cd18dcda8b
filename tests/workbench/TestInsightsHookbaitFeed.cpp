#include "workbench/InsightsHookbaitFeed.h"
#include "workbench/InsightsWorkbench.h"

#include <QtTest>

namespace {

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
};

void TestInsightsHookbaitFeed::feedOptions()
{
    const QList<Recipe> recipes = {makeRecipe(QStringLiteral("A"), QStringLiteral("boilie"), QStringLiteral("a1")),
                                   makeRecipe(QStringLiteral("Wafer"), QStringLiteral("wafter"), QStringLiteral("w")),
                                   makeRecipe(QStringLiteral("B"), QStringLiteral("boilie"), QStringLiteral("b")),
                                   makeRecipe(QStringLiteral("[LAB] Test"), QStringLiteral("boilie"), QStringLiteral("l")),
                                   makeRecipe(QStringLiteral("A"), QStringLiteral("boilie"), QStringLiteral("a2")),
                                   makeRecipe(QStringLiteral("No id"), QStringLiteral("boilie"), QString()),
                                   makeRecipe(QStringLiteral("Self"), QStringLiteral("boilie"), QStringLiteral("w2"))};
    const QList<InsightsFeedOption> options = insightsFeedBoilieOptions(recipes, QStringLiteral("w2"));
    QCOMPARE(options, (QList<InsightsFeedOption>{{"a1", "A (Boilie 1)"}, {"b", "B"}, {"a2", "A (Boilie 2)"}}));
}

void TestInsightsHookbaitFeed::feedAnalysesByCallerTag()
{
    InsightsWorkbench workbench;
    QList<InventoryIngredientRow> rows;
    QStringList tags;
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
    QCOMPARE(tags, QStringList{QStringLiteral("Insights.Base")});
    QCOMPARE(workbench.displayState()->feedOptions.size(), 1);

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
    edited.items[0].gramsPerKg = 990.0;
    tags.clear();
    workbench.setRecipes({wafter, edited});
    QCOMPARE(tags.size(), 2);

    // The chosen boilie leaves the list: the comparison goes with it.
    workbench.setRecipes({wafter});
    QVERIFY(workbench.displayState()->feedSessionId.isEmpty());
    workbench.setRecipes({wafter, boilie});
    QVERIFY(workbench.displayState()->feedSessionId.isEmpty());
    QCOMPARE(workbench.feedAnalysisCount(), 2);
}

QTEST_GUILESS_MAIN(TestInsightsHookbaitFeed)
#include "TestInsightsHookbaitFeed.moc"
