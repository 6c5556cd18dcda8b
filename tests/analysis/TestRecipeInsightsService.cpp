/*
 * Checks analyzeComposition as a whole, above all that reusing earlier work does not change an
 * answer. Two kinds of reuse are involved: the shared insightCache, looked up by an
 * InsightCacheKey, and the lines and catalog preparation that an analysis remembers. Many tests
 * turn a result into one exact text and compare a cached or warm run with an uncached one, a run
 * on a new thread or a run on a fresh catalog preparation. The cache lives on from test to test,
 * so tests that plant an entry call prepare on it first.
 */
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/catalogprep/RecipeLineIdentity.h"
#include "analysis/results/CatalogRevision.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/BaitType.h"
#include "core/Recipe.h"
#include "support/AdviceStageSupport.h"
#include "support/Builders.h"
#include "support/ForceEnglishNames.h"
#include "support/InsightShareText.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <thread>

using TestSupport::catalogLine;
using TestSupport::insightShareText;

using namespace RecipeInsightsService;

namespace {

// The scale applies to the two dry lines and not to the oil. Brought back to a kilogram of dry
// mix, baseRecipe(2.5) with 1000 g and 1500 g is again 400 g and 600 g with the same 20 g of oil,
// so its cache key is that of the unscaled recipe.
Recipe baseRecipe(double scale = 1.0)
{
    Recipe recipe;
    recipe.name = QStringLiteral("Fishmeal mix");
    recipe.items = {catalogLine("fishmeal", "Fishmeal", 400 * scale), catalogLine("semolina", "Semolina", 600 * scale),
                    catalogLine("salmon_oil", "Salmon oil", 20, "liquid")};
    return recipe;
}

// Builds the lines first and scales them afterwards. The result has to match the lines from which
// analyzeComposition forms its key, or the tests that look up entries through keyOf would find
// nothing. The caller's recipe is left as it is.
Recipe analysisCopy(const Recipe &recipe)
{
    Recipe copy = RecipeMath::buildAnalysisLines(recipe);
    RecipeMath::normalizeDryToKilogram(&copy);
    return copy;
}

// Rebuilds the key under which analyzeComposition files a recipe, so that a test can plant an
// entry or look one up. For that the generation must be the one of the current snapshot; keys that
// are merely compared with each other can use any number.
InsightCacheKey keyOf(const Recipe &recipe, const InsightConfig &config, quint64 generation = 0)
{
    const Recipe copy = analysisCopy(recipe);
    return cacheKey(copy, config, copy.baitType, generation);
}

// The name repeats the id, and apart from the binding value everything else stays at its default.
// Tests that need a form, a category or protein set it on the returned row.
Ingredient catalogRow(const QString &id, double binding)
{
    Ingredient ingredient;
    ingredient.id = id;
    ingredient.name = id;
    ingredient.binding.set(binding);
    return ingredient;
}

/** A dry catalog row with a display name, binding and protein. */
Ingredient dryRow(const QString &id, const QString &name, double binding, double protein)
{
    Ingredient ingredient = catalogRow(id, binding);
    ingredient.name = name;
    ingredient.form = RecipeLineType::Dry;
    ingredient.protein.set(protein);
    return ingredient;
}

/** One analysis request: what the entry is called with. */
struct AnalysisCall
{
    // The member order matters, because tests fill the struct with brace lists such as
    // {baseRecipe(), InsightConfig{}, {}}. The config holds plain pointers to the catalog and the
    // category map, so whoever fills it must keep them alive, and an edit of the catalog reaches
    // later runs of the same call.
    Recipe recipe;
    InsightConfig config;
    QList<InventoryIngredientRow> rows;
};

/** The result fields a cache hit must reproduce, with the score trace returned in the insight. */
QString resultText(const RecipeCompositionInsight &insight)
{
    const CoreScoreTrace &trace = insight.scoreTrace;
    QStringList parts;
    // A double printed with 17 significant digits reads back as the same value, so equal texts
    // mean equal numbers and no tolerance hides a small drift. A missing digestibility trace is
    // written as -1, which keeps it apart from a score of 0.
    for (double v : {insight.recipeQualityScore, insight.performanceScore, insight.bindingScore,
                     insight.solubilityScore, insight.digestibilityScore, insight.hardnessScore,
                     insight.leakageScore, insight.attractionScore, trace.binding.bindingScore,
                     trace.solubility.solubilityScore, trace.hardness.hardnessScore, trace.leakage.leakageScore,
                     trace.digestibility ? trace.digestibility->digestibilityScore : -1.0})
        parts << QString::number(v, 'g', 17);
    parts << insight.warnings.join(QLatin1Char('/')) << insight.structureDetails.join(QLatin1Char('/'))
          << insightShareText(insight.roleGroupPercentages) << insightShareText(insight.ingredientShares);
    return parts.join(QLatin1Char('\n'));
}

/** A stand-in interface translation: every text of every context gets a "[de] " prefix. */
class PrefixTranslator : public QTranslator
{
public:
    // A QTranslator with nothing loaded reports itself as empty. The override makes Qt treat this
    // one as having texts although no file was loaded.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(context);
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // The source text stays readable behind the prefix, so the start of a sentence tells
        // whether the translator was in place when it was built.
        return QStringLiteral("[de] ") + QString::fromUtf8(sourceText);
    }
};

// useCache decides what a run can prove. With true the result may come from insightCache or be
// stored there; with false the cache is left out, which gives the cold reference.
QString analyse(const AnalysisCall &call, bool useCache)
{
    return resultText(analyzeComposition(call.recipe, call.rows, call.config, useCache));
}

/** `resultText` with the notes and the amino and free-amino results, uncached. */
QString fullResultText(const AnalysisCall &call)
{
    // The cache is switched off, so a difference between two calls of this function on equal input
    // can come only from what the thread or the catalog preparation has kept.
    const RecipeCompositionInsight insight = analyzeComposition(call.recipe, call.rows, call.config, false);
    QStringList parts{resultText(insight)};
    for (const QStringList *texts : {&insight.behaviourInsights, &insight.attractionDetails, &insight.nutritionDetails,
                                     &insight.ingredientConflicts, &insight.performanceWarnings})
        parts << texts->join(QLatin1Char('/'));
    parts << insight.nutritionNotes.join(QLatin1Char('/')) << QString::number(insight.synergyScore, 'g', 17);
    for (const LimitingAminoGroup &group : insight.aminoLimiting.limitingGroups)
        parts << group.name + QLatin1Char('=') + QString::number(group.ratio, 'g', 17);
    parts << QString::number(insight.aminoLimiting.legacyCoverage, 'g', 17)
          << QString::number(insight.freeAminoSignal.signal, 'g', 17);
    return parts.join(QLatin1Char('\n'));
}

/** `fullResultText` of an analysis on a catalog preparation of its own, which shares nothing remembered. */
QString fullResultTextRememberingNothing(const AnalysisCall &call)
{
    // Works on a copy, so the caller's config keeps its own preparation. The catalog pointer is
    // dereferenced, so the call must have a catalog set. The new preparation is made from the
    // catalog as it is now, earlier edits included.
    AnalysisCall fresh = call;
    fresh.config.preparedCatalog
        = std::make_shared<const PreparedCatalog>(*call.config.catalog, call.config.catalogRevision);
    return fullResultText(fresh);
}

/** `fullResultText` computed on a new thread, which has remembered nothing yet. */
QString fullResultTextOnNewThread(const AnalysisCall &call)
{
    // The join comes before the text is read, so the two threads do not touch it at the same time,
    // and the references held by the lambda stay valid until the worker is done.
    QString text;
    std::thread worker([&] { text = fullResultText(call); });
    worker.join();
    return text;
}

} // namespace

// Qt Test runs initTestCase first and then the tests in the order of their declaration, in one
// process and on one thread. What that thread remembers carries over from test to test, so the
// edit tests use catalog revisions that do not meet those of other cases.
class TestRecipeInsightsService : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    // The advice's options key an entry only where an advice stage runs.
    void initTestCase()
    {
        installImprovementAdviceStage();
        // The directory is checked before its path becomes the settings home, so a failure to
        // create it ends the run here. It belongs to the test object and is removed together with
        // it.
        QVERIFY(m_home.isValid());
        TestSupport::useSettingsHome(m_home.path());
    }

    // The insight's sentences name their lines in the request's language (the
    // insights tab's attraction system lists them).
    void detailTextsNameLinesInTheRequestLanguage_data()
    {
        // The helper has to supply the four columns fetched by the test: language, forceEnglish,
        // name and shown.
        TestSupport::addLineNameRows(QStringLiteral("Whey Protein"), QStringLiteral("Molkenprotein"),
                                     QStringLiteral("Bia\u0142ko serwatkowe"), QStringLiteral("Farm whey"));
    }
    void detailTextsNameLinesInTheRequestLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, forceEnglish);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        Recipe recipe;
        recipe.name = QStringLiteral("Whey mix");
        recipe.items = {catalogLine("semolina", "Semolina", 600), catalogLine("whey_protein", "Whey Protein", 400)};
        // The catalog row's own values make the line soluble and binding enough to be named.
        Ingredient whey = catalogRow(QStringLiteral("whey_protein"), 0.9);
        // The catalog name changes with the data row while the recipe line keeps saying Whey
        // Protein. The column shown holds the name that the sentences must use for it.
        whey.name = name;
        whey.solubility.set(0.9);
        // The config keeps a pointer to this catalog, so it has to live until analyzeComposition
        // has returned.
        const IngredientCatalog catalog{whey};
        InsightConfig config;
        config.language = DisplayLanguage{language, forceEnglish};
        config.catalog = &catalog;
        const RecipeCompositionInsight insight = analyzeComposition(recipe, {}, config, false);
        QVERIFY2(insight.attractionDetails.contains(QStringLiteral("%1 contributes to solubility").arg(shown)),
                 qPrintable(insight.attractionDetails.join(QLatin1Char('|'))));
        QVERIFY2(insight.structureDetails.contains(QStringLiteral("%1 supports binding").arg(shown)),
                 qPrintable(insight.structureDetails.join(QLatin1Char('|'))));
    }

    // Two analyses in one process, each in its own language: the names come out in
    // the request's language, and a cached insight of one never answers the other.
    void analysesInTwoLanguagesKeepTheirNames()
    {
        Recipe recipe;
        recipe.name = QStringLiteral("Whey mix");
        recipe.items = {catalogLine("semolina", "Semolina", 600), catalogLine("whey_protein", "Whey Protein", 400)};
        Ingredient whey = catalogRow(QStringLiteral("whey_protein"), 0.9);
        whey.name = QStringLiteral("Whey Protein");
        whey.solubility.set(0.9);
        const IngredientCatalog catalog{whey};
        const auto analysedIn = [&](const DisplayLanguage &language) {
            InsightConfig config;
            config.language = language;
            config.catalog = &catalog;
            return analyzeComposition(recipe, {}, config, true).structureDetails.join(QLatin1Char('|'));
        };
        // With an empty cache the first two runs compute their insight, and the last two can be
        // answered by the entries these left. Both languages have the code de and differ just in
        // the flag for English names, so the key has to tell that flag apart too.
        insightCache().clear();
        const DisplayLanguage german = displayLanguageOf(QStringLiteral("de"));
        const DisplayLanguage germanWithEnglishNames{QStringLiteral("de"), true};
        QStringList details;
        for (const DisplayLanguage &language : {german, germanWithEnglishNames, german, germanWithEnglishNames})
            details << analysedIn(language);
        const QString inGerman = QStringLiteral("Molkenprotein supports binding");
        const QString inEnglish = QStringLiteral("Whey Protein supports binding");
        // Even runs are German and odd runs use English names, as in the list above. If the two
        // shared an entry, run 1 would already show the German name.
        for (int i = 0; i < details.size(); ++i) {
            const QString &wanted = i % 2 == 0 ? inGerman : inEnglish;
            QVERIFY2(details.at(i).contains(wanted), qPrintable(QStringLiteral("%1: %2").arg(i).arg(details.at(i))));
        }
    }

    void emptyRecipeGivesTheDefaultInsight()
    {
        // The size is noted instead of clearing the cache, since the test needs to see no more
        // than that an empty recipe adds no entry, even with the cache switched on.
        const int cached = insightCache().size();
        Recipe recipe;
        recipe.name = QStringLiteral("Nothing yet");
        const RecipeCompositionInsight insight = analyzeComposition(recipe, {}, InsightConfig{}, true);
        QCOMPARE(insight.recipeQualityScore, 0.0);
        QCOMPARE(insight.hydrationDemand, 0.55);
        // -1 marks a finished moisture that was not worked out, which differs from a moisture of
        // 0.
        QCOMPARE(insight.finishedMoisturePct, -1.0);
        QVERIFY(!insight.breakdownValid());
        QCOMPARE(insightCache().size(), cached);
        QCOMPARE(analysisDepth(), 0);
    }

    void fingerprintAndSignature()
    {
        Recipe recipe;
        // The ids, names and kind are written with stray spaces and capitals, and the second line
        // has no id, so that both texts below show what gets cleaned up and what takes the place
        // of a missing id.
        recipe.items = {catalogLine(" Semolina ", "x", 600.0, " DRY"), catalogLine("", " Fish Meal ", 400.125)};
        // Ids and kinds are trimmed and put in lower case, the name steps in for the empty id, and
        // the lines are sorted, so semolina comes second although it was added first. Grams keep
        // three decimals.
        QCOMPARE(recipeFingerprint(recipe), QStringLiteral("dry|fish meal|400.125;dry|semolina|600.000"));
        // The signature goes by the names instead, so the semolina line appears as x. Grams are
        // rounded to two decimals, which turns 400.125 into 400.13.
        QCOMPARE(itemsSignature(recipe), QStringLiteral("fish meal_400.13|x_600.00"));
        QCOMPARE(recipeFingerprint(Recipe{}), QString());
    }

    // variant picks the change that keys makes to the base request, and sameKey says whether both
    // requests may share an entry. A field kept out of the key must either leave the stored result
    // alone or be dealt with again on a hit.
    void keys_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("sameKey");
        QTest::addRow("scaled dry lines") << 0 << true;
        QTest::addRow("other name and notes") << 1 << true;
        QTest::addRow("mass accounting mode") << 2 << false;
        QTest::addRow("snapshot generation") << 3 << false;
        QTest::addRow("catalog edit") << 4 << false;
        QTest::addRow("usage purpose is not in the key") << 5 << true;
        QTest::addRow("bait type text") << 6 << false;
        QTest::addRow("egg liquid") << 7 << false;
        QTest::addRow("egg source mode chosen") << 8 << false;
        QTest::addRow("egg source chosen explicitly") << 9 << false;
        QTest::addRow("performance copy option") << 10 << false;
        QTest::addRow("preservation profile") << 11 << false;
        QTest::addRow("score profile") << 12 << false;
        QTest::addRow("caller tag is not in the key") << 13 << true;
        QTest::addRow("advice deferral") << 14 << false;
        QTest::addRow("optimization profile of the advice") << 15 << false;
        QTest::addRow("goal profile of the advice") << 16 << false;
        QTest::addRow("ingredient names reloaded") << 17 << false;
        QTest::addRow("advice options without advice") << 18 << true;
        QTest::addRow("advice on or off") << 19 << false;
    }
    void keys()
    {
        QFETCH(int, variant);
        QFETCH(bool, sameKey);
        IngredientCatalog catalog{catalogRow(QStringLiteral("fishmeal"), 0.4)};
        InsightConfig config;
        config.catalog = &catalog;
        // Set before the base key is built and before the config is copied, so both requests of
        // this variant leave the advice out.
        if (variant == 18)
            config.omitAdvice = true;
        // The base key must be built before the switch, because variant 17 changes shared state
        // and not the request. The reset of the ingredient names has to lead to another key for
        // the same recipe and config.
        const InsightCacheKey base = keyOf(baseRecipe(), config, 3);

        Recipe other = baseRecipe();
        InsightConfig otherConfig = config;
        // Variant 4 edits this copy and leaves the catalog of the base request unchanged. The
        // config gives no revision, so the key depends on what the catalog contains.
        IngredientCatalog edited = catalog;
        quint64 generation = 3;
        switch (variant) {
        case 0:
            other = baseRecipe(2.5);
            break;
        case 1:
            other.name = QStringLiteral("Renamed");
            other.notes = QStringLiteral("notes");
            break;
        case 2:
            other.massAccountingMode = MassAccountingMode::BasePlusEggSystem;
            break;
        case 3:
            generation = 4;
            break;
        case 4:
            edited[0].binding.set(0.5);
            otherConfig.catalog = &edited;
            break;
        case 5:
            otherConfig.usagePurpose = QStringLiteral("Hookbait");
            break;
        case 6:
            other.baitType = BaitType::Wafter;
            break;
        case 7:
            otherConfig.eggLiquidMl = 50.0;
            break;
        case 8:
            other.eggSourceModeSet = true;
            other.eggSourceMode = EggSourceMode::WholeEggPowder;
            break;
        case 9:
            // The mode stays at its default here, so the two flags alone have to change the key.
            other.eggSourceModeSet = true;
            other.eggSourceExplicitlySelected = true;
            break;
        case 10:
            otherConfig.preservationPerformanceCopy = false;
            break;
        case 11:
            otherConfig.preservationProfile = 2;
            break;
        case 12:
            otherConfig.profile = 5;
            break;
        case 13:
            otherConfig.auditCallerTag = QStringLiteral("Optimizer.Trial");
            break;
        case 14:
            otherConfig.deferSolHard = true;
            break;
        case 15:
            otherConfig.optimizationProfile = 5;
            break;
        case 16:
            other.goalProfileId = QStringLiteral("long_session");
            break;
        case 17:
            IngredientNameLocalizer::resetCaches();
            break;
        case 18:
            // deferSolHard, the optimization profile and the goal profile each change the key in
            // variants 14 to 16. Without advice they have nothing to act on, and keeping them in
            // the key would spread equal results over several entries.
            otherConfig.deferBinding = true;
            otherConfig.deferSolHard = true;
            otherConfig.optimizationProfile = 5;
            other.goalProfileId = QStringLiteral("long_session");
            break;
        case 19:
            otherConfig.omitAdvice = true;
            break;
        }
        const InsightCacheKey otherKey = keyOf(other, otherConfig, generation);
        QCOMPARE(otherKey == base, sameKey);
        // Equal keys must have equal hashes, or a hash lookup would miss the entry. Different keys
        // are allowed to collide, so nothing is asked of them.
        if (sameKey)
            QCOMPARE(qHash(otherKey), qHash(base));
    }

    void catalogRevisionFollowsEdits()
    {
        IngredientCatalog catalog{catalogRow(QStringLiteral("a"), 0.4), catalogRow(QStringLiteral("b"), 0.2)};
        // The revision is computed from the content: asking twice gives the same number, and a new
        // tag on the second row gives another. A null catalog is accepted and has a revision that
        // differs from that of the filled one.
        const quint64 before = catalogContentRevision(&catalog);
        QCOMPARE(catalogContentRevision(&catalog), before);
        catalog[1].functionalTags = QStringLiteral("binder");
        QVERIFY(catalogContentRevision(&catalog) != before);
        QVERIFY(catalogContentRevision(nullptr) != catalogContentRevision(&catalog));
        // A fingerprint never equals an owner's revision, and an owner's revision is used as it is.
        QVERIFY(catalogContentRevision(&catalog) & kComputedRevisionBit);
        // An owner's revision such as 7 is passed through, while 0 means that there is none and
        // leads to the computed one. The bit checked above keeps the two kinds apart as long as
        // owners leave it clear.
        QCOMPARE(effectiveCatalogRevision(7, &catalog), quint64(7));
        QCOMPARE(effectiveCatalogRevision(0, &catalog), catalogContentRevision(&catalog));
    }

    // A hit returns the trace stored with the analysis, not the thread's last one.
    void cacheHitRestoresItsOwnTrace()
    {
        InsightConfig config;
        const Recipe recipe = baseRecipe();
        // Without a current snapshot the generation is 0.
        const quint64 generation = SharedAnalysisDataSnapshot::current()
                                       ? SharedAnalysisDataSnapshot::current()->generation()
                                       : 0;
        // prepare empties the cache when the generation or the catalog revision has changed.
        // Calling it now with the values the analysis will use keeps the analysis from throwing
        // out the planted entry.
        insightCache().prepare(generation, catalogContentRevision(nullptr));
        RecipeCompositionInsight stored;
        // These numbers and the warning are made up, so a result that carries them can come only
        // from the entry. A hit is expected to return 61.23, the final score of the valid
        // breakdown, while the entry itself keeps 61.234.
        stored.recipeQualityScore = 61.234;
        stored.bindingScore = 0.7;
        stored.warnings << QStringLiteral("stored");
        stored.performanceBreakdown.valid = true;
        stored.performanceBreakdown.finalScore = 61.23;
        stored.scoreTrace.binding.bindingScore = 0.7;
        stored.scoreTrace.hardness.hardnessScore = 0.4;
        storeCachedInsight(keyOf(recipe, config, generation), stored);

        // A cold analysis of another recipe in between leaves the stored trace alone.
        analyzeComposition(baseRecipe(3.0), {}, config, false);
        const RecipeCompositionInsight hit = analyzeComposition(recipe, {}, config, true);
        QCOMPARE(hit.warnings, QStringList{QStringLiteral("stored")});
        QCOMPARE(hit.recipeQualityScore, 61.23);
        QCOMPARE(hit.performanceBreakdown.finalScore, 61.23);
        QCOMPARE(lastBindingTrace(hit).bindingScore, 0.7);
        QCOMPARE(lastHardnessTrace(hit).hardnessScore, 0.4);

        // The entry itself is not changed by the hit.
        const auto again = cachedInsight(keyOf(recipe, config, generation));
        QVERIFY(again);
        QCOMPARE(again->recipeQualityScore, 61.234);

        // Without the cache the stored entry is neither read nor written.
        const int size = insightCache().size();
        const RecipeCompositionInsight fresh = analyzeComposition(recipe, {}, config, false);
        QVERIFY(!fresh.warnings.contains(QStringLiteral("stored")));
        QCOMPARE(insightCache().size(), size);
    }

    // An analysis stored under one request answers another only when a cold
    // analysis of that other request gives the same result.
    void cacheHitMatchesColdAnalysis_data()
    {
        // Each variant is a pair of requests that a key could easily confuse, since they differ in
        // a stage switch, in a map behind a pointer or in the inventory rows that a line is
        // resolved with.
        QTest::addColumn<int>("variant");
        QTest::addRow("stored without the post-score stages") << 0;
        QTest::addRow("other catalog category map") << 1;
        QTest::addRow("no catalog category map") << 2;
        QTest::addRow("other inventory rows") << 3;
        QTest::addRow("line on another inventory row") << 4;
    }
    void cacheHitMatchesColdAnalysis()
    {
        QFETCH(int, variant);
        AnalysisCall first{baseRecipe(), InsightConfig{}, {}};
        AnalysisCall second = first;
        // The config stores a pointer to the map, so both maps are static and outlive the
        // requests.
        static const QHash<QString, QString> binderCategories{{QStringLiteral("mystery_meal"), QStringLiteral("Binder")}};
        static const QHash<QString, QString> proteinCategories{
            {QStringLiteral("mystery_meal"), QStringLiteral("Protein")}};
        InventoryIngredientRow fishmealRow;
        fishmealRow.ingredientIndex = 0;
        fishmealRow.id = QStringLiteral("fishmeal");
        InventoryIngredientRow semolinaRow;
        semolinaRow.ingredientIndex = 1;
        semolinaRow.id = QStringLiteral("semolina");
        // The line has no id, so its ingredient is found through ingredientIndex and the inventory
        // rows. That makes the rows part of the result.
        RecipeLine stockLine = catalogLine(QString(), QStringLiteral("Stock item"), 300);
        stockLine.ingredientIndex = 0;
        switch (variant) {
        case 0:
            first.config.skipPostScore = true;
            break;
        case 1:
        case 2:
            first.recipe.items << catalogLine("mystery_meal", "Mystery meal", 200);
            second.recipe = first.recipe;
            first.config.catalogCategoryMap = &binderCategories;
            second.config.catalogCategoryMap = variant == 1 ? &proteinCategories : nullptr;
            break;
        case 3:
            first.recipe.items << stockLine;
            second.recipe = first.recipe;
            first.rows = {fishmealRow};
            // Both rows now have index 0, each in its own request, so the same stock line means
            // fishmeal in the first request and semolina in the second.
            semolinaRow.ingredientIndex = 0;
            second.rows = {semolinaRow};
            break;
        case 4:
            // The append copies the line, so the first request keeps index 0 and the later change
            // to 1 reaches the second request alone. The rows are the same for both.
            first.recipe.items << stockLine;
            stockLine.ingredientIndex = 1;
            second.recipe.items << stockLine;
            first.rows = second.rows = {fishmealRow, semolinaRow};
            break;
        }
        const QString coldFirst = analyse(first, false);
        const QString cold = analyse(second, false);
        // The two requests really do differ in their results.
        QVERIFY(coldFirst != cold);

        insightCache().clear();
        // The first request fills the cache, and the second must not be answered with that entry.
        // The first is then asked once more to see that its own answer is still the right one.
        analyse(first, true);
        QCOMPARE(analyse(second, true), cold);
        QCOMPARE(analyse(first, true), coldFirst);
    }

    void hitKeepsThePostScoreResultsOfItsKey()
    {
        // Hints can change the amino estimates but are not part of the key, so a
        // hinted result is never stored and a hinted hit computes them again.
        static const QHash<QString, QString> hints{{QStringLiteral("mystery_meal"), QStringLiteral("wheat gluten")}};
        Recipe recipe = baseRecipe();
        recipe.items << catalogLine("mystery_meal", "Mystery meal", 200);
        Ingredient meal = catalogRow(QStringLiteral("mystery_meal"), 0.3);
        meal.name = QStringLiteral("Mystery meal");
        meal.form = RecipeLineType::Dry;
        meal.unit = QStringLiteral("g");
        meal.protein.set(60.0);
        const IngredientCatalog catalog{meal};
        InsightConfig plain;
        plain.catalog = &catalog;
        // The catalog is not edited in this test, so one owner revision fits the plain and the
        // hinted runs, and the two configs differ in the hints alone.
        plain.catalogRevision = 1;
        InsightConfig hinted = plain;
        hinted.ingredientHints = &hints;
        // Puts the amino fields into one text, ratios with 17 digits, so a result mixed from a
        // plain and a hinted analysis would not match either reference.
        const auto aminoText = [](const RecipeCompositionInsight &insight) {
            const AminoLimitingResult &a = insight.aminoLimiting;
            QStringList groups;
            for (const LimitingAminoGroup &g : a.limitingGroups)
                groups << g.name + QLatin1Char('=') + QString::number(g.ratio, 'g', 17);
            return QStringList{groups.join(QLatin1Char(',')), QString::number(a.valid), QString::number(a.legacyCoverage, 'g', 17), a.methodText,
                               a.warnings.join(QLatin1Char('/')),
                               QStringLiteral("%1/%2/%3/%4").arg(a.literature).arg(a.estimated).arg(a.fallback).arg(a.unknown)}
                .join(QLatin1Char('|'));
        };
        const QString coldPlain = aminoText(analyzeComposition(recipe, {}, plain, false));
        const QString coldHinted = aminoText(analyzeComposition(recipe, {}, hinted, false));

        insightCache().clear();
        // The hinted run starts on an empty cache and must leave it empty. The plain run after it
        // therefore has to compute its own result, and it stores the single entry that the last
        // two runs meet.
        QCOMPARE(aminoText(analyzeComposition(recipe, {}, hinted, true)), coldHinted);
        QCOMPARE(insightCache().size(), 0);
        QCOMPARE(aminoText(analyzeComposition(recipe, {}, plain, true)), coldPlain);
        QCOMPARE(insightCache().size(), 1);
        // A hit returns the stored results of its key; with hints they are computed again.
        QCOMPARE(aminoText(analyzeComposition(recipe, {}, plain, true)), coldPlain);
        QCOMPARE(aminoText(analyzeComposition(recipe, {}, hinted, true)), coldHinted);
    }

    // A hit always refreshes the finished-bait values and problems: an entry
    // stored without them (post-score stages skipped) gets them on its hit, the
    // way a cold analysis would give them, and the entry stays as stored.
    void cacheHitRefreshesTheFinishedBait()
    {
        Recipe recipe = baseRecipe();
        recipe.eggsPerKg = 6.0;
        recipe.extraWaterMlPerKg = 40.0;
        const InsightConfig config;
        const RecipeCompositionInsight cold = analyzeComposition(recipe, {}, config, false);
        // A moisture of -1 would mean that the finished bait was not worked out at all, and the
        // comparisons below could then pass with nothing calculated.
        QVERIFY(cold.finishedMoisturePct >= 0.0);

        const quint64 generation = SharedAnalysisDataSnapshot::currentGeneration();
        insightCache().clear();
        // The entry is planted for the generation and revision that the next analysis will use.
        // With another pair the cache would be emptied before the lookup.
        insightCache().prepare(generation, catalogContentRevision(nullptr));
        RecipeCompositionInsight stored;
        // No real problem or water source is called stale, so the word shows whether a hit
        // replaced these lists or returned them as stored.
        stored.finishedBaitProblemKeys << QStringLiteral("stale");
        stored.finishedBaitProblemTexts << QStringLiteral("stale");
        stored.finishedWaterSources << QStringLiteral("stale");
        const InsightCacheKey key = keyOf(recipe, config, generation);
        storeCachedInsight(key, stored);

        const RecipeCompositionInsight hit = analyzeComposition(recipe, {}, config, true);
        QCOMPARE(hit.finishedMoisturePct, cold.finishedMoisturePct);
        QCOMPARE(hit.finishedYieldFactor, cold.finishedYieldFactor);
        QCOMPARE(hit.shelfMoisturePct, cold.shelfMoisturePct);
        QCOMPARE(hit.finishedProteinPct, cold.finishedProteinPct);
        QCOMPARE(hit.dryingLossGrams, cold.dryingLossGrams);
        QCOMPARE(hit.finishedWaterSources, cold.finishedWaterSources);
        QCOMPARE(hit.finishedProfileTags, cold.finishedProfileTags);
        // The stored scores are zero, so the problems follow the refreshed values only.
        QVERIFY(!hit.finishedBaitProblemKeys.contains(QStringLiteral("stale")));
        // Keys and texts are parallel lists, one text for each key, so their lengths have to agree
        // after the refresh.
        QCOMPARE(hit.finishedBaitProblemTexts.size(), hit.finishedBaitProblemKeys.size());
        const auto entry = cachedInsight(key);
        QVERIFY(entry);
        // The -1 and the stale key show that the refresh worked on the returned insight and did
        // not write into the stored entry.
        QCOMPARE(entry->finishedMoisturePct, -1.0);
        QCOMPARE(entry->finishedBaitProblemKeys, QStringList{"stale"});
    }

    void catalogEditMissesTheCache()
    {
        IngredientCatalog catalog{catalogRow(QStringLiteral("fishmeal"), 0.4)};
        InsightConfig config;
        config.catalog = &catalog;
        analyzeComposition(baseRecipe(), {}, config, true);
        // The config has no revision, so this key holds one computed from the catalog as it is
        // now, and it does not follow the edit below.
        const InsightCacheKey key = keyOf(baseRecipe(), config, SharedAnalysisDataSnapshot::currentGeneration());
        QVERIFY(cachedInsight(key));
        // Twice the dry grams scale to the same kilogram, so this recipe finds the entry without
        // having been analysed itself.
        QVERIFY(cachedInsight(keyOf(baseRecipe(2.0), config, SharedAnalysisDataSnapshot::currentGeneration())));

        catalog[0].binding.set(0.9);
        analyzeComposition(baseRecipe(), {}, config, true);
        QVERIFY(!cachedInsight(key));
        // The edited catalog has another revision, which empties the cache before the new result
        // is stored. The new entry therefore stands alone and not next to the old one.
        QCOMPARE(insightCache().size(), 1);
    }

    void boilieTraceDoesNotLeakFromThePreviousRecipe()
    {
        const RecipeCompositionInsight insight = analyzeComposition(baseRecipe(), {}, InsightConfig{}, false);
        QVERIFY(insight.bindingScore > 0.0);
        QCOMPARE(lastBindingTrace(insight).bindingScore, insight.bindingScore);

        // A recipe without dry mix is not scored and returns a fresh trace,
        // whatever the thread scored before.
        Recipe liquids;
        // The oil is the one line, so there is no dry mix to score. The boilie analysed above had
        // a binding score over zero, so a leftover from it would show in the checks that follow.
        liquids.items = {catalogLine("salmon_oil", "Salmon oil", 20, "liquid")};
        const RecipeCompositionInsight none = analyzeComposition(liquids, {}, InsightConfig{}, false);
        QCOMPARE(none.bindingScore, 0.0);
        QCOMPARE(lastBindingTrace(none).bindingScore, 0.0);
        QVERIFY(!lastDigestibilityTrace(none).has_value());
    }

    void lruBound()
    {
        const auto keyNamed = [](const char *name) {
            InsightCacheKey key;
            // One field is enough to tell the keys apart. It takes the character code of the name,
            // 97 for a and 98 for b.
            key.eggsPerKgMicro = qint64(name[0]);
            return key;
        };
        InsightCache cache(2);
        cache.prepare(1, 0);
        cache.store(keyNamed("a"), {});
        cache.store(keyNamed("b"), {});
        // The lookup counts as a use and makes a the newest entry. With room for two, storing c
        // then drops b, although b was stored after a.
        QVERIFY(cache.find(keyNamed("a")));
        cache.store(keyNamed("c"), {});
        QCOMPARE(cache.size(), 2);
        QVERIFY(cache.find(keyNamed("a")));
        QVERIFY(!cache.find(keyNamed("b")));
        QVERIFY(cache.find(keyNamed("c")));
        // The same pair of numbers keeps the entries. A new generation empties the cache, and so
        // does a new catalog revision under the same generation.
        cache.prepare(1, 0);
        QCOMPARE(cache.size(), 2);
        cache.prepare(2, 0);
        QCOMPARE(cache.size(), 0);
        cache.store(keyNamed("a"), {});
        cache.prepare(2, 5);
        QCOMPARE(cache.size(), 0);
    }

    // The rows sit at the edges of the limits: a risk of 0.05 and a retention of 0.5 still pass,
    // 0.06 or 0.49 do not. The low binding advice goes away when evidence is present, was
    // evaluated and passes both limits.
    void suppressLowBinding_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("evaluated");
        QTest::addColumn<double>("risk");
        QTest::addColumn<double>("retention");
        QTest::addColumn<QStringList>("expected");
        const QStringList all{"improve.too_hard", "improve.low_binding", "improve.low_leakage"};
        const QStringList kept{"improve.too_hard", "improve.low_leakage"};
        QTest::addRow("sound hook bait") << true << true << 0.05 << 0.5 << kept;
        QTest::addRow("no evidence") << false << true << 0.0 << 1.0 << all;
        QTest::addRow("not evaluated") << true << false << 0.0 << 1.0 << all;
        QTest::addRow("risky") << true << true << 0.06 << 0.9 << all;
        QTest::addRow("weak retention") << true << true << 0.0 << 0.49 << all;
    }
    void suppressLowBinding()
    {
        QFETCH(bool, present);
        QFETCH(bool, evaluated);
        QFETCH(double, risk);
        QFETCH(double, retention);
        QFETCH(QStringList, expected);
        RecipeCompositionInsight insight;
        for (const char *key : {"improve.too_hard", "improve.low_binding", "improve.low_leakage"}) {
            RecipeImprovementItem item;
            item.ruleKey = QString::fromLatin1(key);
            insight.improvementAdvice.items << item;
        }
        // When this is skipped the optional evidence stays empty. That is another case than
        // evidence that was not evaluated, though both keep the advice.
        if (present) {
            HookbaitReleaseEvidence evidence;
            evidence.evaluated = evaluated;
            evidence.structuralBreakdownRisk01 = risk;
            evidence.structuralRetentionEvidence01 = retention;
            insight.hookbaitReleaseEvidence = evidence;
        }
        suppressLowBindingAdvice(insight);
        // The keys are collected in order, so the check also covers that the other items stay and
        // keep their places.
        QStringList keys;
        for (const RecipeImprovementItem &item : insight.improvementAdvice.items)
            keys << item.ruleKey;
        QCOMPARE(keys, expected);
    }

    // The insight holds translated texts: after a language switch a cached
    // analysis must not answer in the old language.
    void languageSwitchMissesTheCache()
    {
        const AnalysisCall call{baseRecipe(), InsightConfig{}, {}};
        insightCache().clear();
        const RecipeCompositionInsight english = analyzeComposition(call.recipe, call.rows, call.config, true);
        QVERIFY(!english.structureDetails.isEmpty());
        QVERIFY(!english.structureDetails.join(QString()).contains(QStringLiteral("[de] ")));

        // The translator has to stay installed during both German runs, because the texts are
        // translated while an insight is built. It is removed before the checks, so a failing
        // check leaves no prefix behind for later tests.
        PrefixTranslator german;
        QCoreApplication::installTranslator(&german);
        InsightConfig germanConfig = call.config;
        germanConfig.language = displayLanguageOf(QStringLiteral("de"));
        const RecipeCompositionInsight cached = analyzeComposition(call.recipe, call.rows, germanConfig, true);
        const RecipeCompositionInsight cold = analyzeComposition(call.recipe, call.rows, germanConfig, false);
        QCoreApplication::removeTranslator(&german);

        QVERIFY2(cached.structureDetails.first().startsWith(QStringLiteral("[de] ")),
                 qPrintable(cached.structureDetails.first()));
        QCOMPARE(cached.structureDetails, cold.structureDetails);
        // Back in English, the English entry answers again.
        QCOMPARE(analyzeComposition(call.recipe, call.rows, call.config, true).structureDetails,
                 english.structureDetails);
    }

    // With owner revisions an unchanged revision is answered from the cache and
    // a bumped one never is; unversioned options (revision 0) are fingerprinted
    // per call, so an edit without any bump is not served stale either.
    void ownerRevisionsKeyTheCache_data()
    {
        QTest::addColumn<quint64>("revisionBefore");
        QTest::addColumn<quint64>("revisionAfter");
        QTest::addRow("owner bumps the revision") << quint64(41) << quint64(42);
        // Revision 0 stays 0 across the edit, so nothing but the content of the catalog can reveal
        // the change.
        QTest::addRow("unversioned catalog") << quint64(0) << quint64(0);
    }
    void ownerRevisionsKeyTheCache()
    {
        QFETCH(quint64, revisionBefore);
        QFETCH(quint64, revisionAfter);
        IngredientCatalog catalog{catalogRow(QStringLiteral("fishmeal"), 0.1),
                                  catalogRow(QStringLiteral("semolina"), 0.1)};
        AnalysisCall call{baseRecipe(), InsightConfig{}, {}};
        call.config.catalog = &catalog;
        call.config.catalogRevision = revisionBefore;
        insightCache().clear();
        const QString before = analyse(call, true);
        QCOMPARE(insightCache().size(), 1);
        // The repeated run gives the same text and the cache stays at one entry, so it formed no
        // second key.
        QCOMPARE(analyse(call, true), before);
        QCOMPARE(insightCache().size(), 1);

        catalog[1].binding.set(0.95);
        call.config.catalogRevision = revisionAfter;
        const QString cold = analyse(call, false);
        // The uncached run after the edit is the reference. It has to differ from the earlier
        // text, or a stale answer from the cache would pass unnoticed.
        QVERIFY(cold != before);
        QCOMPARE(analyse(call, true), cold);
    }

    // The advice's trials change analysis lines handed out a moment ago: grams
    // moved, a line added. A warm thread must give them the analysis lines one
    // that remembers nothing makes, also where the added line merges with a
    // kept one, the dry mix leaves the kilogram, or a kept line is a legacy id
    // merged into its target and renamed.
    void changedCopiesOfAnalysisLinesMatchANewThread_data()
    {
        // change picks the edit, and legacyPair adds two liquid lines that fall together once the
        // legacy id is remapped. The last two rows combine the pair with an edit.
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("legacyPair");
        QTest::addRow("grams moved") << 0 << false;
        QTest::addRow("line added") << 1 << false;
        QTest::addRow("added line of a kept ingredient") << 2 << false;
        QTest::addRow("dry mix off the kilogram") << 3 << false;
        QTest::addRow("legacy id merged into its target, grams moved") << 0 << true;
        QTest::addRow("legacy id merged into its target, line added") << 1 << true;
    }
    void changedCopiesOfAnalysisLinesMatchANewThread()
    {
        QFETCH(int, change);
        QFETCH(bool, legacyPair);
        Ingredient plankton = catalogRow(QStringLiteral("plankton_hydro_calanus_liquid"), 0.1);
        plankton.name = QStringLiteral("Plankton Hydro (Calanus) Liquid");
        plankton.form = RecipeLineType::Liquid;
        IngredientCatalog catalog{dryRow(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"), 0.3, 65.0),
                                  dryRow(QStringLiteral("semolina"), QStringLiteral("Semolina"), 0.5, 12.0),
                                  dryRow(QStringLiteral("wheat_gluten"), QStringLiteral("Wheat gluten"), 0.9, 75.0),
                                  plankton};
        AnalysisCall parent{baseRecipe(), InsightConfig{}, {}};
        parent.config.catalog = &catalog;
        parent.config.catalogRevision = 11;
        // plankton_hydro is the legacy id, and the second line has the id it is mapped to, which
        // is also a row of the catalog above. After the remapping, both lines, 10 g and 5 g, stand
        // for one ingredient.
        if (legacyPair)
            parent.recipe.items << catalogLine("plankton_hydro", "Plankton Hydro", 10, "liquid")
                                << catalogLine("plankton_hydro_calanus_liquid", "Plankton Hydro (Calanus) Liquid", 5,
                                               "liquid");

        // The parent's analysis lines, as the advice hands them to its trials.
        Recipe lines = RecipeMath::buildAnalysisLines(parent.recipe);
        // The remapping needs the catalog and comes before the scaling, so the lines have their
        // final ids when the dry mix is brought to a kilogram.
        RecipeMath::remapLegacyIngredientIds(lines.items, &catalog);
        RecipeMath::normalizeDryToKilogram(&lines);
        AnalysisCall copy = parent;
        // The copy takes over finished lines, so the analysis is handed what an earlier step gave
        // out. It must not take the edited list for the one it remembers.
        copy.recipe.items = lines.items;
        QList<RecipeLine> &items = copy.recipe.items;
        switch (change) {
        case 0:
            // The dry mix stays at 1000 g, so just the shares of the two lines move.
            items[0].gramsPerKg -= 20.0;
            items[1].gramsPerKg += 20.0;
            break;
        case 1:
            items[0].gramsPerKg -= 20.0;
            // The gluten line takes the 20 g that the first line gives up, so the dry total does
            // not change although the number of lines does.
            items << catalogLine("wheat_gluten", "Wheat gluten", 20.0);
            break;
        case 2:
            items[1].gramsPerKg -= 20.0;
            // The id in capitals means the same ingredient as the kept fishmeal line but comes
            // with another name, so the two lines have to be merged once more.
            items << catalogLine("FISHMEAL", "Fishmeal (second bag)", 20.0);
            break;
        case 3:
            // The dry lines now add up to 1050 g, so the analysis has to scale them again and
            // cannot take them as finished.
            items[0].gramsPerKg += 50.0;
            break;
        }

        (void)fullResultText(parent);
        // The parent was analysed on this thread just before, so whatever it left behind is there
        // to be reused. The new thread below has none of it and gives the text to match.
        const QString warm = fullResultText(copy);
        QCOMPARE(warm, fullResultTextOnNewThread(copy));
        QVERIFY2(warm != fullResultText(parent), "the change must show in the analysis");
    }

    void rememberedLinesFollowCatalogEdits_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<quint64>("revisionAfter");
        QTest::addRow("binding overlay, owner revision") << 0 << quint64(8);
        QTest::addRow("binding overlay, unversioned") << 0 << quint64(0);
        QTest::addRow("category to binder") << 1 << quint64(8);
        QTest::addRow("hydrolysate tag") << 2 << quint64(8);
        QTest::addRow("protein and amino kind") << 3 << quint64(8);
    }
    void rememberedLinesFollowCatalogEdits()
    {
        // Each thread remembers what lines resolve to for one catalog
        // preparation; after an edit a warm thread must agree with a new one.
        QFETCH(int, edit);
        QFETCH(quint64, revisionAfter);
        Ingredient fishmeal = catalogRow(QStringLiteral("fishmeal"), 0.3);
        fishmeal.name = QStringLiteral("Fishmeal");
        fishmeal.category = QStringLiteral("Protein");
        fishmeal.form = RecipeLineType::Dry;
        fishmeal.protein.set(65.0);
        Ingredient semolina = catalogRow(QStringLiteral("semolina"), 0.3);
        semolina.name = QStringLiteral("Semolina");
        semolina.category = QStringLiteral("Cereal");
        semolina.form = RecipeLineType::Dry;
        semolina.protein.set(12.0);
        IngredientCatalog catalog{fishmeal, semolina};
        AnalysisCall call{baseRecipe(), InsightConfig{}, {}};
        call.config.catalog = &catalog;
        // With owner revisions the number goes from 7 to 8 across the edit. In the unversioned
        // case it is 0 before and after.
        call.config.catalogRevision = revisionAfter == 0 ? 0 : 7;
        const QString before = fullResultText(call);
        // Both threads agree before the edit, so a difference at the end comes from the edit and
        // not from the change of thread.
        QCOMPARE(fullResultTextOnNewThread(call), before);

        switch (edit) {
        case 0:
            catalog[1].binding.set(0.95);
            break;
        case 1:
            catalog[1].category = QStringLiteral("Binder");
            break;
        case 2:
            catalog[0].functionalTags = QStringLiteral("hydrolysate");
            break;
        case 3:
            catalog[1].protein.set(80.0);
            catalog[1].aminoProfileKind = AminoProfileKind::FreeAminoCompound;
            break;
        }
        call.config.catalogRevision = revisionAfter;
        const QString after = fullResultText(call);
        QVERIFY2(after != before, "the edit must change the analysis for the case to mean anything");
        // The new thread starts after the edit and resolves each line afresh. A value that the
        // warm thread still held from the old catalog would make the texts differ.
        QCOMPARE(after, fullResultTextOnNewThread(call));
    }

    // After an edit of one catalog row only the lines that read it are
    // resolved again; what the others keep must be what an analysis that
    // remembers nothing gives, also once the row is edited back.
    void rowEditMatchesAnAnalysisThatRemembersNothing_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<bool>("copyOnWrite");
        // Each edit runs once on a catalog that has no second holder and once on one that does,
        // since the rows stay where they are in the first case and move to new memory in the
        // second.
        for (const bool copy : {false, true}) {
            const char *how = copy ? "catalog copied on write" : "in place";
            QTest::addRow("binding overlay, %s", how) << 0 << copy;
            QTest::addRow("category to binder, %s", how) << 1 << copy;
            QTest::addRow("hydrolysate tag, %s", how) << 2 << copy;
            QTest::addRow("protein and amino kind, %s", how) << 3 << copy;
            QTest::addRow("solubility of the other row, %s", how) << 4 << copy;
            QTest::addRow("name of the other row, %s", how) << 5 << copy;
        }
    }
    void rowEditMatchesAnAnalysisThatRemembersNothing()
    {
        QFETCH(int, edit);
        QFETCH(bool, copyOnWrite);
        Ingredient fishmeal = catalogRow(QStringLiteral("fishmeal"), 0.3);
        fishmeal.name = QStringLiteral("Fishmeal");
        fishmeal.category = QStringLiteral("Protein");
        fishmeal.form = RecipeLineType::Dry;
        fishmeal.protein.set(65.0);
        Ingredient semolina = catalogRow(QStringLiteral("semolina"), 0.3);
        semolina.name = QStringLiteral("Semolina");
        semolina.category = QStringLiteral("Cereal");
        semolina.form = RecipeLineType::Dry;
        semolina.protein.set(12.0);
        IngredientCatalog catalog{fishmeal, semolina};
        AnalysisCall call{baseRecipe(), InsightConfig{}, {}};
        call.config.catalog = &catalog;
        // Each data row gets revisions of its own. Edit 3 with a copy starts at 335 and reaches
        // 336 and 337 through the two increments, so nothing remembered from another row can pass
        // for this one.
        call.config.catalogRevision = 300 + quint64(edit) * 10 + (copyOnWrite ? 5 : 0);
        const QString before = fullResultText(call);
        QCOMPARE(fullResultTextRememberingNothing(call), before);

        // In the copy case this second holder makes the first write detach the catalog, which
        // gives its rows a new address. Otherwise it is empty and the edit happens in place.
        [[maybe_unused]] const IngredientCatalog held = copyOnWrite ? catalog : IngredientCatalog();
        const Ingredient *storage = catalog.constData();
        // Edits 2 and 4 change the fishmeal row and the others the semolina row. The row is copied
        // out before the edit so that it can be put back at the end.
        const qsizetype row = edit == 2 || edit == 4 ? 0 : 1;
        const Ingredient original = catalog.at(row);
        switch (edit) {
        case 0:
            catalog[1].binding.set(0.95);
            break;
        case 1:
            catalog[1].category = QStringLiteral("Binder");
            break;
        case 2:
            catalog[0].functionalTags = QStringLiteral("hydrolysate");
            break;
        case 3:
            catalog[1].protein.set(80.0);
            catalog[1].aminoProfileKind = AminoProfileKind::FreeAminoCompound;
            break;
        case 4:
            catalog[0].solubility.set(0.95);
            break;
        case 5:
            // A rename gives the rows other identity tables: nothing is carried over.
            catalog[1].name = QStringLiteral("Durum semolina");
            break;
        }
        // Shows that the case ran the way its name says: the address changes exactly when a second
        // holder existed. The first address was read with constData, which does not detach the
        // list.
        QCOMPARE(catalog.constData() != storage, copyOnWrite);
        ++call.config.catalogRevision;
        const QString after = fullResultText(call);
        QVERIFY2(after != before, "the edit must change the analysis for the case to mean anything");
        QCOMPARE(after, fullResultTextRememberingNothing(call));
        QCOMPARE(fullResultTextOnNewThread(call), after);

        // The old content returns under a new revision number. What was remembered for the edited
        // row must give way again, and the very first text is expected.
        catalog[row] = original;
        ++call.config.catalogRevision;
        QCOMPARE(fullResultText(call), before);
        QCOMPARE(fullResultTextOnNewThread(call), before);
    }

    // An egg line's class is kept across an edit of a catalog row while its
    // own row is unchanged: after an edit of the egg row or of another one the
    // analysis must be the one that remembers nothing.
    void eggRowEditMatchesAnAnalysisThatRemembersNothing_data()
    {
        QTest::addColumn<bool>("editEggRow");
        QTest::addRow("egg row's tags and protein") << true;
        QTest::addRow("other row's binding") << false;
    }
    void eggRowEditMatchesAnAnalysisThatRemembersNothing()
    {
        QFETCH(bool, editEggRow);
        Ingredient semolina = dryRow(QStringLiteral("semolina"), QStringLiteral("Semolina"), 0.3, 12.0);
        semolina.category = QStringLiteral("Cereal");
        IngredientCatalog catalog{dryRow(QStringLiteral("whole_egg_powder"), QStringLiteral("Whole egg powder"), 0.6, 47.0),
                                  semolina};
        Recipe recipe;
        recipe.name = QStringLiteral("Egg powder mix");
        recipe.items = {catalogLine("whole_egg_powder", "Whole egg powder", 150),
                        catalogLine("semolina", "Semolina", 850)};
        AnalysisCall call{recipe, InsightConfig{}, {}};
        call.config.catalog = &catalog;
        // The two cases use 420 and 421 or 440 and 441, so their revisions do not meet.
        call.config.catalogRevision = editEggRow ? 420 : 440;
        const QString before = fullResultText(call);
        QCOMPARE(fullResultTextRememberingNothing(call), before);
        if (editEggRow) {
            // Id and name stay the same while tags and protein change, so a class remembered by id
            // alone would be out of date here.
            catalog[0].functionalTags = QStringLiteral("milk protein");
            catalog[0].protein.set(80.0);
        } else {
            // The egg row is unchanged, so its class may be kept, but the semolina line has to be
            // resolved again.
            catalog[1].binding.set(0.9);
        }
        ++call.config.catalogRevision;
        const QString after = fullResultText(call);
        QVERIFY2(after != before, "the edit must change the analysis for the case to mean anything");
        QCOMPARE(after, fullResultTextRememberingNothing(call));
        QCOMPARE(fullResultTextOnNewThread(call), after);
    }

    // The lines an analysis works on are remembered per thread for the lines
    // it was handed; an edit of those lines in place, or of the catalog that
    // remaps them, must give what a thread that remembered nothing gives.
    void rememberedAnalysisLinesFollowEdits_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addRow("amount changed in place") << 0;
        QTest::addRow("line renamed in place") << 1;
        QTest::addRow("kind changed in place") << 2;
        QTest::addRow("catalog gains the target of a legacy id") << 3;
    }
    void rememberedAnalysisLinesFollowEdits()
    {
        QFETCH(int, edit);
        Ingredient fishmeal = catalogRow(QStringLiteral("fishmeal"), 0.3);
        fishmeal.name = QStringLiteral("Fishmeal");
        fishmeal.form = RecipeLineType::Dry;
        fishmeal.protein.set(65.0);
        IngredientCatalog catalog{fishmeal, catalogRow(QStringLiteral("semolina"), 0.3)};
        AnalysisCall call{baseRecipe(), InsightConfig{}, {}};
        // The catalog has no row yet for the target of this legacy id. Edit 3 adds it.
        call.recipe.items << catalogLine("super_red_haiths", "Super Red", 50, "dry");
        call.config.catalog = &catalog;
        // Steps of 2 leave room for the increment in edit 3, from 76 to 77, without reaching the
        // number of another case.
        call.config.catalogRevision = 70 + quint64(edit) * 2;
        const QString before = fullResultText(call);
        // The second run has the same input and may use what the thread remembered, which must not
        // change the text.
        QCOMPARE(fullResultText(call), before);
        switch (edit) {
        case 0:
            // The dry lines go from 1050 g to 900 g in total, so scaling to a kilogram moves the
            // share of each of them and not just that of the edited line.
            call.recipe.items[0].gramsPerKg = 250;
            break;
        case 1:
            // The id is cleared along with the rename, so the line has nothing but its new name to
            // be identified by.
            call.recipe.items[1].name = QStringLiteral("Durum semolina");
            call.recipe.items[1].ingredientId.clear();
            break;
        case 2:
            // Item 2 is the salmon oil, which now counts towards the dry mix.
            call.recipe.items[2].type = RecipeLineType::Dry;
            break;
        case 3: {
            // The recipe is not touched in this case. The new row makes the remapping possible, so
            // the remembered lines become outdated through the catalog and its new revision alone.
            Ingredient red = catalogRow(QStringLiteral("haiths_super_red"), 0.2);
            red.name = QStringLiteral("Haith's Super Red");
            catalog.append(red);
            ++call.config.catalogRevision;
            break;
        }
        }
        const QString after = fullResultText(call);
        QVERIFY2(after != before, "the edit must change the analysis for the case to mean anything");
        QCOMPARE(after, fullResultTextOnNewThread(call));
    }

    // A hit starts from key lines remembered for the list it was handed; an
    // equal copy of that list is answered by the stored entry, an edit in place
    // is a new key whose result is that of a cold analysis.
    void hitsFollowTheLinesTheyAreHanded_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<bool>("hit");
        QTest::addRow("equal copy of the lines") << 0 << true;
        QTest::addRow("amount changed in place") << 1 << false;
        QTest::addRow("line renamed in place") << 2 << false;
        QTest::addRow("kind changed in place") << 3 << false;
    }
    void hitsFollowTheLinesTheyAreHanded()
    {
        QFETCH(int, edit);
        QFETCH(bool, hit);
        AnalysisCall call{baseRecipe(), InsightConfig{}, {}};
        call.recipe.items << catalogLine("mystery_meal", "Mystery meal", 120);
        insightCache().clear();
        const QString stored = analyse(call, true);
        QCOMPARE(insightCache().size(), 1);
        // The entry answers the very list it was made from with what it stored.
        QCOMPARE(analyse(call, true), stored);
        switch (edit) {
        case 0: {
            // Copied line by line, the list has equal content in memory of its own. The hit must
            // therefore be found by content and not by the address of the list.
            QList<RecipeLine> copy;
            for (const RecipeLine &line : std::as_const(call.recipe.items))
                copy << line;
            call.recipe.items = copy;
            break;
        }
        case 1:
            call.recipe.items[0].gramsPerKg = 250;
            break;
        case 2:
            // Item 3 is the mystery meal added above. Without its id, the new name has to tell
            // which ingredient it is.
            call.recipe.items[3].name = QStringLiteral("Other meal");
            call.recipe.items[3].ingredientId.clear();
            break;
        case 3:
            call.recipe.items[2].type = RecipeLineType::Dry;
            break;
        }
        const QString cached = analyse(call, true);
        // An edited list forms a new key and adds a second entry, while the equal copy is answered
        // by the one that is there.
        QCOMPARE(insightCache().size(), hit ? 1 : 2);
        QCOMPARE(cached, analyse(call, false));
        // The edits change the result, so an edited list answered with the old entry would show up
        // as an equal text.
        QCOMPARE(cached == stored, hit);
        // Asked again, the new list is answered by its own entry.
        QCOMPARE(analyse(call, true), cached);
        // The count has not grown, so the repeated request formed the same key as the run before
        // it.
        QCOMPARE(insightCache().size(), hit ? 1 : 2);
    }

    void postScoreGate()
    {
        RecipeCompositionInsight insight;
        // The old warning shows whether the stages ran: they clear this list, so it survives when
        // they are skipped.
        insight.usagePurposeWarnings << QStringLiteral("old");
        InsightConfig config;
        config.skipPostScore = true;
        runPostScoreStages(Recipe{}, {}, config, BaitType::Boilie, insight);
        QCOMPARE(insight.usagePurposeWarnings.size(), 1);
        QCOMPARE(insight.finishedMoisturePct, -1.0);
        // skipPostScore stays set, so the second call also shows that forcePostScore wins over it.
        // An empty recipe is accepted and still gets its profile tag.
        config.forcePostScore = true;
        runPostScoreStages(Recipe{}, {}, config, BaitType::Boilie, insight);
        QVERIFY(insight.usagePurposeWarnings.isEmpty());
        QCOMPARE(insight.finishedProfileTags, QStringList{"Air-dried profile"});
    }

    void auditContext()
    {
        Recipe recipe = baseRecipe();
        InsightConfig config;
        config.omitAdvice = true;
        // The config has no auditCallerTag, so the context falls back to Other.Untagged. The item
        // count covers the two dry lines and the oil.
        const QJsonObject context = buildAdviceAuditContext(recipe, config, true);
        QCOMPARE(context.value(QStringLiteral("auditCallerTag")).toString(), QStringLiteral("Other.Untagged"));
        QCOMPARE(context.value(QStringLiteral("itemCount")).toInt(), 3);
        QVERIFY(context.value(QStringLiteral("pfs8")).toBool());
        QVERIFY(!context.contains(QStringLiteral("stackPcs")));
    }
};

// Provides a main with a QCoreApplication and no GUI, which the translator test needs. The moc
// output is included below because the Q_OBJECT class is defined in this .cpp file and not in a
// header.
QTEST_GUILESS_MAIN(TestRecipeInsightsService)
#include "TestRecipeInsightsService.moc"
