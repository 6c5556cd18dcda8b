/*
 * Checks the JSON object that insightsAdvisorLiveDump builds from six pointers: recipe,
 * configuration, catalog, stock rows, candidate and advice. Both tests start from the same
 * two-line recipe. One passes no catalog and no stock and compares what is taken from the recipe,
 * the configuration and the advice. The other switches those two optional pointers on and off from
 * a data table and compares the counts, the catalog fingerprint and the probed entries.
 */
#include "workbench/insights/hookbait/InsightsAdvisorLiveDump.h"

#include "advisor/wafter/BoilieToWafterAdvice.h"
#include "advisor/wafter/BoilieToWafterAdvisor.h"
#include "analysis/results/InsightConfig.h"
#include "catalog/CatalogFingerprint.h"
#include "core/Recipe.h"

#include <QJsonArray>
#include <QtTest>

/* The wafter advisor's diagnostic record: what it reads of the recipe, the catalog and the advice. */
class TestInsightsAdvisorLiveDump : public QObject
{
    Q_OBJECT
private slots:
    void recordsRecipeAndAdvice();
    // Qt Test runs a slot ending in _data first, then calls the slot of the same name once per row
    // it added.
    void catalogAndStock_data();
    void catalogAndStock();
};

namespace {

// The two dry lines add up to 1000 (600 + 400). Their ids must come out in this order in itemIds,
// and maize_meal is also an id that the catalog probe looks for.
Recipe dumpRecipe()
{
    Recipe recipe;
    recipe.name = QStringLiteral("Krill");
    recipe.eggsPerKg = 8.0;
    recipe.mlPerEgg = 50.0;
    recipe.extraWaterMlPerKg = 20.0;
    recipe.items = {RecipeLine{-1, QStringLiteral("Fishmeal"), RecipeLineType::Dry, 600.0, QStringLiteral("fishmeal")},
                    RecipeLine{-1, QStringLiteral("Maize"), RecipeLineType::Dry, 400.0, QStringLiteral("maize_meal")}};
    return recipe;
}

// Without a density the field stays unset, which is the case the dump has to report as -1. The
// other values are the same for all ids, so an expected value does not depend on which entry was
// read.
Ingredient ingredient(const QString &id, bool withDensity)
{
    Ingredient item;
    item.id = id;
    item.name = id;
    item.category = QStringLiteral("Grain");
    item.primaryCategoryId = QStringLiteral("grain");
    item.functionalTags = QStringLiteral("filler");
    item.intelligenceTags = QStringLiteral("light,dry");
    if (withDensity)
        item.density.set(0.45);
    item.binding.set(0.2);
    item.solubility.set(0.1);
    item.digestibility.set(0.6);
    item.usageMax.set(30.0);
    return item;
}

} // namespace

void TestInsightsAdvisorLiveDump::recordsRecipeAndAdvice()
{
    const Recipe recipe = dumpRecipe();
    InsightConfig config;
    // Differs from the recipe's 50 ml per egg, so a dump that mixed up mlPerEgg and eggLiquidCfg
    // would fail.
    config.eggLiquidMl = 52.0;
    BoilieWafterCandidateAnalysis candidate;
    candidate.applicable = true;
    BoilieToWafterAdvice advice;
    advice.advisorFingerprint = QStringLiteral("adv");
    advice.sourceCandidateFingerprint = QStringLiteral("cand");
    // Three different counts, so that swapped keys show up: gen reads 7, rej 3 and dry 4.
    advice.proposalCount = 7;
    advice.rejectedCount = 3;
    advice.dryRunCount = 4;
    // Two default-built entries are enough, because the dump is only asked for their number.
    advice.balancedPath.recommendations.resize(2);
    // The balanced path keeps its default status, which is expected to read as 0 below; this one
    // must come through as its enum number.
    advice.hnvPath.status = int(WafterDevelopmentPathStatus::NoSafeImprovement);
    advice.proposalRejectionIds = {QStringLiteral("dup"), QStringLiteral("cap")};

    // The order in the braces is recipe, configuration, catalog, stock, candidate, advice. The two
    // null pointers are accepted input.
    const QJsonObject dump = insightsAdvisorLiveDump({&recipe, &config, nullptr, nullptr, &candidate, &advice});
    QCOMPARE(dump.value(QStringLiteral("eggsPerKg")).toDouble(), 8.0);
    QCOMPARE(dump.value(QStringLiteral("mlPerEgg")).toDouble(), 50.0);
    QCOMPARE(dump.value(QStringLiteral("extraWater")).toDouble(), 20.0);
    QCOMPARE(dump.value(QStringLiteral("eggLiquidCfg")).toDouble(), 52.0);
    // Arrays compare element by element, so the order of the recipe lines counts as well as the
    // ids.
    QCOMPARE(dump.value(QStringLiteral("itemIds")).toArray(),
             QJsonArray({QStringLiteral("fishmeal"), QStringLiteral("maize_meal")}));
    QCOMPARE(dump.value(QStringLiteral("advisorConfigurationFingerprint")).toString(),
             boilieToWafterAdvisorConfigFingerprint());
    // Written out as a literal, unlike the configuration fingerprint above, which is computed by
    // the advisor itself. A new methodology version therefore has to be entered here too.
    QCOMPARE(dump.value(QStringLiteral("methodologyVersion")).toString(),
             QStringLiteral("boilie_to_wafter_advisor_4.10k.2"));
    QCOMPARE(dump.value(QStringLiteral("advisorFingerprint")).toString(), QStringLiteral("adv"));
    QCOMPARE(dump.value(QStringLiteral("sourceCandidateFingerprint")).toString(), QStringLiteral("cand"));
    QCOMPARE(dump.value(QStringLiteral("candidateApplicable")).toBool(), true);
    QCOMPARE(dump.value(QStringLiteral("gen")).toInt(), 7);
    QCOMPARE(dump.value(QStringLiteral("rej")).toInt(), 3);
    QCOMPARE(dump.value(QStringLiteral("dry")).toInt(), 4);
    QCOMPARE(dump.value(QStringLiteral("balRec")).toInt(), 2);
    QCOMPARE(dump.value(QStringLiteral("hnvRec")).toInt(), 0);
    // Despite their keys, balEmpty and hnvEmpty carry the status number of the path, not a flag or
    // a count.
    QCOMPARE(dump.value(QStringLiteral("balEmpty")).toInt(), 0);
    QCOMPARE(dump.value(QStringLiteral("hnvEmpty")).toInt(), int(WafterDevelopmentPathStatus::NoSafeImprovement));
    QCOMPARE(dump.value(QStringLiteral("proposalRejectionIds")).toArray(),
             QJsonArray({QStringLiteral("dup"), QStringLiteral("cap")}));
}

void TestInsightsAdvisorLiveDump::catalogAndStock_data()
{
    QTest::addColumn<bool>("withCatalog");
    QTest::addColumn<bool>("withStock");
    // The expected ids must be in alphabetical order, since they are compared with the keys of a
    // QJsonObject, which come sorted.
    QTest::addColumn<QStringList>("probed");

    // Only the three probed ids are recorded, each once, whatever else the catalog holds.
    QTest::addRow("catalog and stock") << true << true
                                       << QStringList{QStringLiteral("cork_dust"), QStringLiteral("maize_meal")};
    // Without a catalog the test returns before it looks at the probed ids, so the empty list is
    // just a filler.
    QTest::addRow("stock without catalog") << false << true << QStringList();
    QTest::addRow("nothing set") << false << false << QStringList();
}

void TestInsightsAdvisorLiveDump::catalogAndStock()
{
    QFETCH(bool, withCatalog);
    QFETCH(bool, withStock);
    QFETCH(QStringList, probed);

    const Recipe recipe = dumpRecipe();
    const InsightConfig config;
    const BoilieWafterCandidateAnalysis candidate;
    const BoilieToWafterAdvice advice;
    // Each entry has a role: fishmeal is in the recipe but not probed, maize_meal is probed,
    // cork_dust is probed and lacks a density, and maize_meal_fine merely begins like a probed id
    // and must not be taken for it.
    const IngredientCatalog catalog = {ingredient(QStringLiteral("fishmeal"), true),
                                       ingredient(QStringLiteral("maize_meal"), true),
                                       ingredient(QStringLiteral("cork_dust"), false),
                                       ingredient(QStringLiteral("maize_meal_fine"), true)};
    // Five default-built rows; the number differs from the four catalog entries, so the two counts
    // cannot be confused.
    const QList<InventoryIngredientRow> rows(5);

    const QJsonObject dump = insightsAdvisorLiveDump(
        {&recipe, &config, withCatalog ? &catalog : nullptr, withStock ? &rows : nullptr, &candidate, &advice});
    // -1 means the list was not passed, which keeps it apart from an empty one. A missing key
    // would read 0 through toInt and fail here.
    QCOMPARE(dump.value(QStringLiteral("catalogCount")).toInt(), withCatalog ? 4 : -1);
    QCOMPARE(dump.value(QStringLiteral("inventoryCount")).toInt(), withStock ? 5 : -1);
    QCOMPARE(dump.value(QStringLiteral("productionCatalogFingerprint")).toString(),
             withCatalog ? catalogFingerprint(catalog) : QString());
    // Guards the comparison above, which would also pass if both fingerprints were empty.
    QVERIFY(!withCatalog || !dump.value(QStringLiteral("productionCatalogFingerprint")).toString().isEmpty());
    // Without a catalog the key is left out altogether rather than holding an empty object.
    QCOMPARE(dump.contains(QStringLiteral("catalogProbe")), withCatalog);
    if (!withCatalog)
        return;
    QStringList keys = dump.value(QStringLiteral("catalogProbe")).toObject().keys();
    QCOMPARE(keys, probed);
    const QJsonObject maize = dump.value(QStringLiteral("catalogProbe")).toObject().value(QStringLiteral("maize_meal")).toObject();
    QCOMPARE(maize.value(QStringLiteral("density")).toDouble(), 0.45);
    QCOMPARE(maize.value(QStringLiteral("usageMax")).toDouble(), 30.0);
    QCOMPARE(maize.value(QStringLiteral("tags")).toString(), QStringLiteral("light,dry"));
    QCOMPARE(maize.value(QStringLiteral("functionalTags")).toString(), QStringLiteral("filler"));
    QCOMPARE(maize.value(QStringLiteral("primaryCategoryId")).toString(), QStringLiteral("grain"));
    // A value the catalog does not state reads -1, not 0.
    const QJsonObject cork = dump.value(QStringLiteral("catalogProbe")).toObject().value(QStringLiteral("cork_dust")).toObject();
    QCOMPARE(cork.value(QStringLiteral("density")).toDouble(), -1.0);
    QCOMPARE(cork.value(QStringLiteral("binding")).toDouble(), 0.2);
}

QTEST_GUILESS_MAIN(TestInsightsAdvisorLiveDump)
#include "TestInsightsAdvisorLiveDump.moc"
