#include "advisor/AdviceCandidateSearch.h"
#include "advisor/RecommendationSimulation.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "core/BaitType.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/Recipe.h"
#include "storage/ShowcaseRecipes.h"
#include "support/AdviceStageSupport.h"
#include "support/Builders.h"
#include "support/BuiltInKnowledge.h"

#include <QHash>
#include <QtTest>

using namespace RecipeInsightsService;

Q_DECLARE_METATYPE(Recipe)

namespace {

/** Everything of an advice the views show or act on, as text. */
QString adviceText(const RecipeImprovementAdvice &advice)
{
    QStringList parts{QString::number(advice.valid), advice.summary, advice.notes.join(QLatin1Char('/')),
                      QString::number(advice.bindingPending), QString::number(advice.solHardPending),
                      advice.goalProfileId};
    for (const AdviceEvaluationNote &note : advice.evaluationNotes)
        parts << note.ruleKey + QLatin1Char('|') + note.status + QLatin1Char('|') + note.message;
    for (const RecipeImprovementItem &item : advice.items) {
        parts << QStringList{item.ruleKey, item.title, item.suggestion, item.amountText, item.reason,
                             item.candidateId, item.candidateName, item.donorId, item.donorName,
                             item.targetOutcome, item.overallOutcome, item.predictionText, item.roleText,
                             item.watchOutText, item.tradeOff}
                     .join(QLatin1Char('|'));
        parts << QString::number(item.suggestedAmount, 'g', 17) + QLatin1Char('|')
                     + QString::number(item.donorAmount, 'g', 17) + QLatin1Char('|')
                     + QString::number(item.predictedDelta, 'g', 17);
        for (const CandidateDecision &decision : item.candidateDecisions)
            parts << decision.key + QLatin1Char('|') + decision.reasonCode + QLatin1Char('|')
                         + QString::number(decision.targetDelta, 'g', 17);
    }
    return parts.join(QLatin1Char('\n'));
}

/**
 * The scores and outcome of one simulated trial, as text; without `inFull`
 * what a trial scored by the structure pass holds: no quality, no overall outcome.
 */
QString trialText(const MutationTrialResult &trial, bool inFull = true)
{
    QStringList parts{QString::number(trial.evaluated), QString::number(trial.dose, 'g', 17), trial.donorId};
    if (inFull)
        parts << QString::number(trial.mutated.recipeQualityScore, 'g', 17);
    for (const double score : {trial.mutated.bindingScore, trial.mutated.hardnessScore, trial.mutated.solubilityScore,
                               trial.mutated.leakageScore, trial.targetDelta})
        parts << QString::number(score, 'g', 17);
    parts << QString::number(trial.targetDeltaPoints) << targetOutcomeName(int(trial.targetOutcome));
    if (inFull)
        parts << overallOutcomeName(int(trial.overallOutcome));
    return parts.join(QLatin1Char('|'));
}

/** The same real analysis of the changed copies as the searches run, but never cached. */
const CompositionEngine kUncached = [](const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                                       const InsightConfig &options) {
    return analyzeComposition(recipe, rows, options, false);
};

/** How the cache key of `recipe` under `config` is made by the analysis entry. */
InsightCacheKey keyOf(const Recipe &recipe, const InsightConfig &config,
                      const QList<InventoryIngredientRow> &rows = {})
{
    Recipe copy = RecipeMath::buildAnalysisLines(recipe);
    RecipeMath::normalizeDryToKilogram(&copy);
    return cacheKey(copy, config, copy.baitType, SharedAnalysisDataSnapshot::currentGeneration(), rows);
}

} // namespace

/*
 * The analysis stores the improvement advice with the analysis it belongs to:
 * a hit returns it without advising again, any change of what the advice reads
 * misses, and the advice's changed copies are cached under their own keys.
 */
class TestCachedAdvice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installImprovementAdviceStage();
        const QString error = TestSupport::loadBuiltInCatalogAndKnowledge(&m_catalog);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        m_recipe = solubleFishmealBoilie();
        m_config.catalog = &m_catalog;
        m_config.catalogRevision = 11;
        m_config.inventoryRevision = 3;
        m_config.categoryMapRevision = 5;
    }

    void hitReturnsTheColdAdviceWithoutAdvising()
    {
        clearAnalysisCaches();
        WorkerAuditCounters counters;
        setWorkerAuditActive(counters, true);
        const AdvisorContext context{&counters};
        InsightConfig audited = m_config;
        audited.advisorContext = &context;
        const RecipeCompositionInsight cold = analyzeComposition(m_recipe, {}, audited, false);
        const WorkerAuditCounters coldWork = workerAuditSnapshot(audited);
        // The fixture must make the advice simulate changes, or a hit that
        // advised again would look the same.
        QVERIFY2(coldWork.cloneAnalyses > 0, "the showcase advice must run dose searches");
        QVERIFY(!cold.improvementAdvice.items.isEmpty());

        const RecipeCompositionInsight stored = analyzeComposition(m_recipe, {}, m_config, true);
        QCOMPARE(adviceText(stored.improvementAdvice), adviceText(cold.improvementAdvice));

        resetWorkerAuditCounters(counters);
        const RecipeCompositionInsight hit = analyzeComposition(m_recipe, {}, audited, true);
        const WorkerAuditCounters hitWork = workerAuditSnapshot(audited);
        QCOMPARE(hitWork.doseSearches, 0);
        QCOMPARE(hitWork.cloneAnalyses, 0);
        QCOMPARE(adviceText(hit.improvementAdvice), adviceText(cold.improvementAdvice));
        QCOMPARE(hit.recipeQualityScore, cold.recipeQualityScore);
    }

    // The stored entry's advice is marked, so a hit shows itself; a request
    // that differs in something the advice reads must not see the mark and
    // must get what a cold analysis of it gives.
    void adviceInputsKeyTheEntry_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("hit");
        QTest::addRow("same request") << 0 << true;
        QTest::addRow("usage purpose is not read by the advice") << 1 << true;
        QTest::addRow("caller tag") << 2 << true;
        QTest::addRow("binding search deferred") << 3 << false;
        QTest::addRow("solubility and hardness searches deferred") << 4 << false;
        QTest::addRow("optimization profile") << 5 << false;
        QTest::addRow("goal profile of the recipe") << 6 << false;
        QTest::addRow("catalog revision") << 7 << false;
        QTest::addRow("inventory revision") << 8 << false;
        QTest::addRow("interface language") << 9 << false;
        QTest::addRow("ingredient names reloaded") << 10 << false;
        QTest::addRow("advice turned off") << 11 << false;
        QTest::addRow("score profile") << 12 << false;
    }
    void adviceInputsKeyTheEntry()
    {
        QFETCH(int, change);
        QFETCH(bool, hit);
        clearAnalysisCaches();
        (void)analyzeComposition(m_recipe, {}, m_config, true);
        std::optional<RecipeCompositionInsight> entry = cachedInsight(keyOf(m_recipe, m_config));
        QVERIFY2(entry, "the test's key must be the one the analysis stores under");
        entry->improvementAdvice.summary = QStringLiteral("stored entry");
        storeCachedInsight(keyOf(m_recipe, m_config), *entry);

        Recipe recipe = m_recipe;
        InsightConfig config = m_config;
        switch (change) {
        case 1:
            config.usagePurpose = QStringLiteral("Hookbait");
            break;
        case 2:
            config.auditCallerTag = QStringLiteral("Recipes.Advice");
            break;
        case 3:
            config.deferBinding = true;
            break;
        case 4:
            config.deferSolHard = true;
            break;
        case 5:
            config.optimizationProfile = 5;
            break;
        case 6:
            recipe.goalProfileId = QStringLiteral("long_session");
            break;
        case 7:
            config.catalogRevision = 12;
            break;
        case 8:
            config.inventoryRevision = 4;
            break;
        case 9:
            config.language = displayLanguageOf(QStringLiteral("de"));
            break;
        case 10:
            IngredientNameLocalizer::resetCaches();
            break;
        case 11:
            config.omitAdvice = true;
            break;
        case 12:
            config.profile = 2;
            break;
        }
        const RecipeCompositionInsight answer = analyzeComposition(recipe, {}, config, true);
        QCOMPARE(answer.improvementAdvice.summary == QLatin1String("stored entry"), hit);
        if (!hit) {
            const RecipeCompositionInsight cold = analyzeComposition(recipe, {}, config, false);
            QCOMPARE(adviceText(answer.improvementAdvice), adviceText(cold.improvementAdvice));
        }
    }

    // A cancelled advice is incomplete, so it is never stored.
    void cancelledAdviceIsNotStored()
    {
        clearAnalysisCaches();
        std::atomic_bool cancel{true};
        InsightConfig config = m_config;
        config.cancelFlag = &cancel;
        (void)analyzeComposition(m_recipe, {}, config, true);
        QVERIFY(!cachedInsight(keyOf(m_recipe, config)));
        cancel = false;
        (void)analyzeComposition(m_recipe, {}, config, true);
        QVERIFY(cachedInsight(keyOf(m_recipe, config)));
    }

    // Each search analysed through the simulation cache gives what the same
    // analyses give uncached, also when every copy is answered from the cache.
    void cachedCopiesGiveTheUncachedSearch_data()
    {
        QTest::addColumn<int>("search");
        QTest::addRow("breakdown stabiliser") << 0;
        QTest::addRow("binders") << 1;
        QTest::addRow("soluble attractors") << 2;
        QTest::addRow("hardness replacement") << 3;
    }
    void cachedCopiesGiveTheUncachedSearch()
    {
        QFETCH(int, search);
        using namespace RecipeImprovementAdvisor;
        const RecipeCompositionInsight baseline = analyzeComposition(m_recipe, {}, m_config, false);
        const QList<AdviceTarget> binders = findBinderCandidates(m_recipe, {}, m_config, baseline);
        const QList<AdviceTarget> solubles = findAttractionSolubleCandidates(m_recipe, {}, m_config);
        const QList<AdviceTarget> softeners = findHardnessSolubleCandidates(m_recipe, {}, m_config);
        const QList<HardnessDonor> donors = collectHardnessDonors(m_recipe);
        QVERIFY(!binders.isEmpty() && !solubles.isEmpty() && !softeners.isEmpty() && !donors.isEmpty());

        const auto run = [&](const CompositionEngine &engine) {
            QStringList text;
            switch (search) {
            case 0: {
                const CandidateDoseSearchResult r =
                    searchBreakdownStabilizer(m_recipe, {}, m_config, baseline, binders, nullptr, engine);
                text << QString::number(r.bestIndex) << r.dualClass << trialText(r.bestTrial)
                     << QString::number(r.evaluatedTrials);
                break;
            }
            case 1: {
                const BindingCandidateSearchResult r =
                    searchBindingCandidates(m_recipe, {}, m_config, baseline, binders, nullptr, engine);
                text << QString::number(r.bestIndex) << trialText(r.bestTrial) << QString::number(r.evaluatedTrials);
                // The winner's copy alone is analysed in full; the others carry their structural scores.
                for (int i = 0; i < binders.size(); ++i) {
                    const MutationTrialResult trial = r.trialsByCandidate.value(binders.at(i).key);
                    text << trialText(trial, i == r.bestIndex);
                }
                break;
            }
            case 2: {
                const CandidateDoseSearchResult r =
                    searchSolubilityCandidates(m_recipe, {}, m_config, baseline, solubles, nullptr, engine);
                text << QString::number(r.bestIndex) << trialText(r.bestTrial) << QString::number(r.evaluatedTrials);
                break;
            }
            case 3: {
                const HardnessReplacementSearchResult r = searchHardnessReplacement(
                    m_recipe, {}, m_config, baseline, donors, softeners, nullptr, engine);
                text << QString::number(r.bestDonorIndex) << QString::number(r.bestReplacementIndex)
                     << trialText(r.bestTrial) << QString::number(r.evaluatedTrials);
                break;
            }
            }
            return text.join(QLatin1Char('\n'));
        };

        clearAnalysisCaches();
        const QString uncached = run(kUncached);
        QCOMPARE(simulationInsightCache().size(), 0);
        QCOMPARE(run({}), uncached);
        const int stored = simulationInsightCache().size();
        QVERIFY2(stored > 0, "the copies must be cached");
        QCOMPARE(insightCache().size(), 0);
        QCOMPARE(run({}), uncached);
        QCOMPARE(simulationInsightCache().size(), stored);
    }

    // The searches skip trials that can no longer win and score a trial only
    // for what they compare; the advice must be the one an analysis gives that
    // analyses every trial in full, on a catalog preparation of its own, with
    // no analysis remembered.
    void adviceMatchesAnAdviceThatRemembersNothing_data()
    {
        QTest::addColumn<Recipe>("recipe");
        // The search the case must reach, or it shows nothing of its shortcuts.
        QTest::addColumn<QString>("searchedRule");
        const auto as = [](Recipe recipe, const char *baitType) {
            recipe.baitType = baitTypeFromText(QString::fromLatin1(baitType));
            return recipe;
        };
        // Glycol, sorbate and salt: its scores come from the preservation copy.
        QTest::addRow("boilie with preservation lines, breakdown search")
            << solubleFishmealBoilie() << "improve.high_solubility";
        // The solubility search finds an attractor, whose trial is analysed
        // again in full for the item's outcome.
        QTest::addRow("low-solubility boilie, solubility search")
            << TestSupport::recipeOf({TestSupport::recipeLine("Semolina", 500.0, "dry", "semolina"),
                                      TestSupport::recipeLine("Soya Flour", 400.0, "dry", "soya_flour"),
                                      TestSupport::recipeLine("Fishmeal", 100.0, "dry", "fishmeal")},
                                     6.0)
            << "improve.low_solubility";
        // Sixty lines, most at 10 g/kg, on a fishmeal bait heavy in solubles and
        // liquids: binding is low, and the binder search's winner alone is
        // analysed in full.
        QTest::addRow("sixty-line boilie, binder search")
            << recipeWithLines(looseFishmealBoilie(), 60) << "improve.low_binding";
        QTest::addRow("shelf-stable boilie") << showcaseShelfStableKrillEggPowderBoilie() << QString();
        QTest::addRow("birdfood boilie") << showcaseCreamyBirdfoodNutBoilie() << QString();
        QTest::addRow("pop-up") << as(showcaseEliteBalancedFishmeal(), "popup") << QString();
        QTest::addRow("wafter") << as(showcaseCreamyBirdfoodNutBoilie(), "wafter") << QString();
    }
    void adviceMatchesAnAdviceThatRemembersNothing()
    {
        QFETCH(Recipe, recipe);
        QFETCH(QString, searchedRule);
        clearAnalysisCaches();
        const RecipeCompositionInsight fast = analyzeComposition(recipe, {}, m_config, true);

        const AdvisorContext exhaustive{nullptr, true};
        InsightConfig reference = m_config;
        reference.advisorContext = &exhaustive;
        reference.preparedCatalog = std::make_shared<const PreparedCatalog>(m_catalog, m_config.catalogRevision);
        clearAnalysisCaches();
        const RecipeCompositionInsight full = analyzeComposition(recipe, {}, reference, false);

        QVERIFY(full.improvementAdvice.valid);
        QCOMPARE(adviceText(fast.improvementAdvice), adviceText(full.improvementAdvice));
        QCOMPARE(fast.recipeQualityScore, full.recipeQualityScore);
        if (!searchedRule.isEmpty()) {
            QStringList rules;
            for (const AdviceEvaluationNote &note : full.improvementAdvice.evaluationNotes)
                rules << note.ruleKey;
            for (const RecipeImprovementItem &item : full.improvementAdvice.items)
                rules << item.ruleKey;
            QVERIFY2(rules.contains(searchedRule), qPrintable(rules.join(", ")));
        }
    }

private:
    /** `recipe` cut or filled to `lines` lines: every seventh catalog row not yet used, 10 g/kg dry. */
    // The elite fishmeal showcase with its solubles raised: soluble enough for
    // the advice to search doses.
    static Recipe solubleFishmealBoilie()
    {
        Recipe recipe = showcaseEliteBalancedFishmeal();
        TestSupport::raiseShowcaseSolubles(recipe.items);
        return recipe;
    }

    // The elite fishmeal showcase with more solubles and twice its liquids: a
    // paste that binds poorly.
    static Recipe looseFishmealBoilie()
    {
        const QHash<QString, double> amounts{{QStringLiteral("predigested_marine_meal"), 110.0},
                                             {QStringLiteral("hydrolyzed_fish_protein"), 40.0},
                                             {QStringLiteral("semolina"), 117.0},
                                             {QStringLiteral("yeast_extract_brocacel"), 50.0},
                                             {QStringLiteral("wheat_flour"), 30.0},
                                             {QStringLiteral("fish_oil"), 10.0},
                                             {QStringLiteral("liquid_liver"), 40.0},
                                             {QStringLiteral("fish_protein_hydrolysate"), 40.0},
                                             {QStringLiteral("summer_amino_compound"), 30.0},
                                             {QStringLiteral("propylene_glycol"), 88.0}};
        Recipe recipe = showcaseEliteBalancedFishmeal();
        for (RecipeLine &line : recipe.items)
            line.gramsPerKg = amounts.value(line.ingredientId, line.gramsPerKg);
        return recipe;
    }

    Recipe recipeWithLines(Recipe recipe, int lines) const
    {
        while (recipe.items.size() > lines)
            recipe.items.removeLast();
        QSet<QString> used;
        for (const RecipeLine &line : std::as_const(recipe.items))
            used.insert(line.ingredientId);
        for (qsizetype row = 7; recipe.items.size() < lines && row < m_catalog.size(); row += 7) {
            const Ingredient &ingredient = m_catalog.at(row);
            if (used.contains(ingredient.id) || ingredient.unit != QLatin1String("g"))
                continue;
            recipe.items.append(TestSupport::recipeLine(ingredient.name, 10.0, "dry", ingredient.id));
            used.insert(ingredient.id);
        }
        return recipe;
    }

    IngredientCatalog m_catalog;
    Recipe m_recipe;
    InsightConfig m_config;
};

QTEST_GUILESS_MAIN(TestCachedAdvice)
#include "TestCachedAdvice.moc"
