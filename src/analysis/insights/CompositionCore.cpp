/*
 * Runs one recipe through the composition analysis and returns its insight and score trace. An
 * entry function goes through runCorePass, which repairs the grams, pins the knowledge snapshot
 * and scales the dry mix to a kilogram, then hands over to analyzeDryKilogram. There a single
 * CompositionCoreState carries everything: line evaluation fills it, the base scores follow, and a
 * full pass goes on to texts, quality score, attachments and score context. Steps communicate
 * through that state and its insight, so their order matters.
 */
#include "analysis/insights/CompositionCore.h"

#include "analysis/insights/AdviceStage.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/catalogprep/ResolvedLines.h"
#include "analysis/insights/AnalysisLineResolution.h"
#include "analysis/AnalysisLog.h"
#include "analysis/insights/BehaviourTimeline.h"
#include "analysis/insights/BindingMatrixDescription.h"
#include "analysis/insights/BoilieQualityScore.h"
#include "analysis/insights/CompositionCoreState.h"
#include "analysis/insights/CompositionWarnings.h"
#include "analysis/insights/IngredientClasses.h"
#include "analysis/insights/IngredientEvaluation.h"
#include "analysis/insights/KnowledgeAttachments.h"
#include "analysis/insights/InsightTextSections.h"
#include "analysis/insights/ProfileTexts.h"
#include "analysis/insights/RecipeAggregates.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "analysis/insights/RoleGroups.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "analysis/insights/StyleFit.h"
#include "analysis/insights/SynergyDatabase.h"
#include "analysis/results/PerformanceAttribution.h"
#include "analysis/catalogprep/RecipeStyle.h"
#include "core/Recipe.h"

#include <QCoreApplication>
#include <QHash>

#include <cmath>
#include <tuple>

namespace {

// A line whose grams are not a number counts as 0 g: NaN or infinite grams
// from a damaged file must not turn every score into NaN.
Recipe withFiniteGrams(const Recipe &recipe, bool *changed)
{
    *changed = false;
    // Scans before copying, so a recipe with finite grams throughout costs no copy.
    for (const RecipeLine &line : recipe.items) {
        if (!std::isfinite(line.gramsPerKg)) {
            *changed = true;
            break;
        }
    }
    // The empty recipe returned here is not the analysed one: the caller must check `changed` and
    // keep its own recipe when it is false.
    if (!*changed)
        return {};
    Recipe copy = recipe;
    for (RecipeLine &line : copy.items) {
        if (!std::isfinite(line.gramsPerKg))
            line.gramsPerKg = 0.0;
    }
    return copy;
}

/** The core's oil test of a line, from its name words and its knowledge tags. */
bool isOilLine(const RecipeLine &line, const ResolvedLine &resolved)
{
    // The name decides first and needs no knowledge entry, so a line called "Salmon Oil" is oil
    // even when the lookup found nothing.
    const QString &lowerName = resolved.lowerName;
    if (lowerName.contains(QLatin1String("fish oil")) || lowerName.contains(QLatin1String("salmon oil"))
        || lowerName.contains(QLatin1String("hemp oil")) || lowerName.contains(QLatin1String("linseed oil"))
        || lowerName.contains(QLatin1String("rapeseed oil")) || lowerName.contains(QLatin1String("cod liver")))
        return true;
    const QStringList &tags = resolved.knowledgeTags.lowerCase;
    if (!resolved.knowledge || !tags.contains(QLatin1String("oil")))
        return false;
    // A line tagged both "oil" and "hydrolysate" counts as oil only when it is dosed as a liquid
    // or flavour; as a dry line it does not.
    return !tags.contains(QLatin1String("hydrolysate")) || line.type == RecipeLineType::Liquid
        || line.type == RecipeLineType::Flavour;
}

// Sums the oil grams of the lines that are not dry. One index reads both lists, so `resolved` must
// describe these very items in the same order.
double liquidOilPrePass(const Recipe &recipe, const ResolvedLines &resolved)
{
    double grams = 0.0;
    for (qsizetype i = 0; i < recipe.items.size(); ++i) {
        const RecipeLine &line = recipe.items.at(i);
        // Humectants are left out before the oil test, so one that also carries an oil tag adds
        // nothing.
        if (line.type == RecipeLineType::Dry || RecipeInsightsService::isHumectant(resolved.at(i).lowerName))
            continue;
        if (isOilLine(line, resolved.at(i)))
            grams += line.gramsPerKg;
    }
    return grams;
}

// Joins lines of equal type and resolved key. The first line keeps its position, name and other
// fields, and later ones add only their grams: dry entries of 200 g and 50 g with one key become a
// single 250 g line, while a liquid entry with that key stays separate.
QList<RecipeLine> mergedLines(const Recipe &recipe, const ResolvedLines &resolved)
{
    QList<RecipeLine> lines;
    QHash<QString, qsizetype> positions;
    const QChar separator(0x1F);
    for (qsizetype i = 0; i < recipe.items.size(); ++i) {
        const RecipeLine &line = recipe.items.at(i);
        // The separator keeps the type number from running into the key: without it, type 1 with
        // key "2a" and type 12 with key "a" would be the same text.
        const QString key = QString::number(int(line.type)) + separator + resolved.at(i).key;
        const auto it = positions.constFind(key);
        if (it == positions.constEnd()) {
            positions.insert(key, lines.size());
            lines.append(line);
        } else {
            lines[it.value()].gramsPerKg += line.gramsPerKg;
        }
    }
    return lines;
}

// Fills the state's knowledge pointers. It must run before the role groups and the resolved lines,
// which are both built from state.intelligence.
void loadKnowledge(CompositionCoreState &state)
{
    // runCorePass has already tried to publish, so this branch is a further attempt after that one
    // left nothing published, and it logs the outcome.
    if (!SharedAnalysisDataSnapshot::isPublished()) {
        const OperationStatus published = SharedAnalysisDataSnapshot::ensurePublished();
        if (published)
            qCDebug(lcAnalysis).nospace() << "RecipeInsights intelligence published generation="
                                          << SharedAnalysisDataSnapshot::currentGeneration();
        else if (state.verbose)
            qCDebug(lcAnalysis).noquote().nospace()
                << "RecipeInsights: intelligence not loaded code=" << published.code << " " << published.message;
    }

    // Qt can only give the application directory once an application object exists; without one
    // the candidates are built from an empty path.
    const QString applicationDir =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    // Without a synergy file the analysis runs without synergy findings; the
    // database logs the failure when verbose.
    (void)RecipeInsightsService::synergyDatabase().ensureLoaded(
        RecipeInsightsService::synergyFileCandidates(applicationDir), state.verbose);

    // Read after the publishing attempt, so a successful load is picked up. The intelligence
    // pointer can still be null, which the audit line below reports as size 0.
    state.intelligence = SharedAnalysisDataSnapshot::pinnedIntelligence();
    state.physicsTable = SharedAnalysisDataSnapshot::pinnedPhysicsTable();
    if (state.scoreAudit) {
        qCDebug(lcAnalysis).noquote().nospace()
            << "[CATALOG_SCORE_DEPENDENCY_CHECK]" << " component=ingredient_intelligence_json"
            << " usesFullCatalog=false" << " catalogSize=" << (state.intelligence ? state.intelligence->size() : 0)
            << " action=row_count_affects_only_lookup_richness_not_global_score_norm";
        qCDebug(lcAnalysis).noquote().nospace()
            << "[CATALOG_SCORE_DEPENDENCY_CHECK]" << " component=app_ingredient_table" << " usesFullCatalog="
            << (state.config.catalog ? "true" : "false") << " catalogSize="
            << (state.config.catalog ? state.config.catalog->size() : 0)
            << " action=per_ingredient_overlay_only_recipe_rows_influence_scoring";
    }
}

// Copies the style inputs out of the state and files the result: suggestions are appended to those
// already present, while the suitability is replaced. The names come from the unmerged recipe
// lines, so an ingredient entered twice is listed twice.
void runStyleFit(CompositionCoreState &state)
{
    StyleFitInputs in;
    in.recipeName = state.recipe.name;
    for (const RecipeLine &line : state.recipe.items)
        in.lineNames << line.name;
    in.styleId = state.insight.baitStyleId;
    in.fishmealShare = state.insight.fishmealShare;
    in.marineProteinShare = state.insight.marineProteinShare;
    in.proteinShare = state.proteinShare;
    in.birdfoodShare = state.birdfoodShare;
    in.solubleShare = state.solubleShare;
    in.binderShare = state.binderShare;
    in.oilShare = state.oilShare;
    in.milkWeight = state.milkWeight;
    in.hydrolysateWeight = state.hydrolysateWeight;
    in.yeastWeight = state.yeastWeight;
    in.oilPerMille = state.oilPerMille;
    in.digestibilityScore = state.digestibilityScore;
    in.diagnostics = state.scoreAudit;
    const StyleFitResult fit = RecipeInsightsService::evaluateStyleFit(in);
    state.insight.formulationSuggestions.append(fit.formulationSuggestions);
    state.insight.styleArchetypeSuitability = fit.suitability;
}

// Copies the values as they stand at the call, so a later change to the state or the insight does
// not reach the score. Call it after the steps that compute shares and profile scores.
BoilieScoreInputs boilieScoreInputs(const CompositionCoreState &state)
{
    const RecipeCompositionInsight &insight = state.insight;
    BoilieScoreInputs in;
    in.nutritionScore = state.nutritionScore;
    in.structureScore = state.structureScore;
    in.attractionScore = state.attractionScore;
    in.energyScore = state.energyScore;
    in.shelfStabilityScore = state.shelfStabilityScore;
    in.cerealShare = state.cerealShareFinal;
    in.binderShare = state.binderShare;
    in.proteinShare = state.proteinShare;
    in.solubleShare = state.solubleShare;
    in.birdfoodShare = state.birdfoodShare;
    in.oilShare = state.oilShare;
    in.oilPerMille = state.oilPerMille;
    in.milkWeight = state.milkWeight;
    in.yeastWeight = state.yeastWeight;
    in.hydrolysateWeight = state.hydrolysateWeight;
    in.krillWeight = state.krillWeight;
    in.marineWeight = state.marineWeight;
    in.aminoSignalWeight = state.aminoSignalFactor.weight;
    in.aminoSignalFactor = state.aminoSignalFactor.mean();
    in.feedingSignalWeight = state.feedingSignalFactor.weight;
    in.feedingSignalFactor = state.feedingSignalFactor.mean();
    // The guard avoids 0 / 0, which would carry NaN into the score: a sum of 1.2 over a weight of
    // 1.5 gives 0.8, and no weight gives 0.
    in.nutritionFactor = state.nutritionFactor.weight > 1e-9 ? state.nutritionFactor.sum / state.nutritionFactor.weight
                                                             : 0.0;
    in.bindingScore = insight.bindingScore;
    in.solubilityScore = insight.solubilityScore;
    in.digestibilityScore = insight.digestibilityScore;
    in.leakageScore = insight.leakageScore;
    in.oilScore = insight.oilScore;
    in.hardnessScore = insight.hardnessScore;
    in.densityScore = insight.densityScore;
    // Two digestibility values travel side by side: the insight's own above, and the state's
    // working one here.
    in.workingDigestibility = state.digestibilityScore;
    in.synergyScore = insight.synergyScore;
    in.solubleTriggerDensity = state.solubleTriggerDensity;
    in.nonFishBirdfoodProfile = state.nonFishBirdfoodProfile;
    in.baitStyleId = insight.baitStyleId;
    // Counts the recipe's lines before merging, so two entries of one ingredient count as 2.
    in.lineCount = int(state.recipe.items.size());
    in.cerealGroup = state.cerealGroup;
    in.dryAttractorLoad = state.dryAttractorLoad;
    in.dryGrams = state.dryGrams;
    return in;
}

// Needs the finished score: it prints the stored recipeQualityScore together with the penalty
// returned by applyBoilieQualityScore.
void logBirdfoodScoreAudit(const CompositionCoreState &state, double totalPenalty)
{
    if (!lcAnalysisScore().isDebugEnabled())
        return;
    const RecipeCompositionInsight &i = state.insight;
    // The attractor load as a percentage of the dry grams: 150 g in 1000 g prints 15, and a dry
    // mix near zero prints 0 instead of dividing by it.
    const double attractorsPct = state.dryGrams > 1e-9 ? state.dryAttractorLoad / state.dryGrams * 100.0 : 0.0;
    qCDebug(lcAnalysisScore).noquote()
        << QStringLiteral("[NON_FISH_BIRDFOOD_SCORE_AUDIT_FINAL] recipe=%1 recipeQualityScore=%2 binding=%3 "
                          "solubility=%4 digestibility=%5 leakage=%6 oil=%7 attraction=%8 solubleTriggerDensity=%9 "
                          "drySolubleAttractorsPct=%10 totalPenalty=%11")
               .arg(state.recipe.name, QString::number(i.recipeQualityScore), QString::number(i.bindingScore),
                    QString::number(i.solubilityScore), QString::number(i.digestibilityScore),
                    QString::number(i.leakageScore), QString::number(i.oilScore), QString::number(i.attractionScore),
                    QString::number(state.solubleTriggerDensity))
               .arg(QString::number(attractorsPct), QString::number(totalPenalty));
}

/** How far the core runs. */
enum class CorePass { StructureScores, Structure, Full };

// Analyses the recipe at the scale it is given; runCorePass has brought the dry mix to 1000 g
// beforehand. The pass decides whether it stops after the base scores or runs to the end.
CoreAnalysisResult analyzeDryKilogram(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                      const InsightConfig &config, bool computePhysics, CorePass pass)
{
    const BaitType baitType = recipe.baitType;
    CompositionCoreState state(recipe, inventoryRows, config);
    state.computePhysics = computePhysics;
    // True for both structure passes; the flag below singles out the narrower one.
    state.structureOnly = pass != CorePass::Full;
    state.structureScoresOnly = pass == CorePass::StructureScores;
    state.baitType = baitType;

    double dryGrams = 0.0;
    double liquidGrams = 0.0;
    double flavourGrams = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (line.type == RecipeLineType::Dry)
            dryGrams += line.gramsPerKg;
        else if (line.type == RecipeLineType::Liquid)
            liquidGrams += line.gramsPerKg;
        else if (line.type == RecipeLineType::Flavour)
            flavourGrams += line.gramsPerKg;
    }
    // Without dry grams there is nothing to divide by, so a default result is returned. The
    // negated test also catches NaN, for which dryGrams <= 0 would be false.
    if (recipe.items.isEmpty() || !(dryGrams > 0.0))
        return {};
    state.dryGrams = dryGrams;
    // Liquids weigh in at 70 % and flavours at 25 %: 1000 g dry, 100 g liquid and 20 g flavour
    // give 1000 + 70 + 5 = 1075.
    state.weightedGrams = dryGrams + 0.7 * liquidGrams + 0.25 * flavourGrams;
    // Only negative liquid or flavour grams can bring the sum to 0 or below; the dry grams then
    // take its place.
    if (!(state.weightedGrams > 0.0))
        state.weightedGrams = dryGrams;

    // Switches are logging rules read once at start-up; the analysis only asks the categories.
    state.verbose = lcAnalysisVerbose().isDebugEnabled();
    state.scoreAudit = lcAnalysisScore().isDebugEnabled();
    loadKnowledge(state);

    std::tie(state.groupsA, state.groupsB) = RecipeInsightsService::roleGroupGramsBothWays(
        recipe, inventoryRows, state.intelligence, config.catalogCategoryMap);
    // A group with no entry reads as 0 g.
    state.cerealGroup = state.groupsA.value(QStringLiteral("cereal"));
    state.binderGroup = state.groupsA.value(QStringLiteral("binder"));
    state.proteinGroup = state.groupsA.value(QStringLiteral("protein"));
    state.solubleGroup = state.groupsA.value(QStringLiteral("soluble"));
    state.birdfoodGroup = state.groupsA.value(QStringLiteral("birdfood"));
    state.oilGroup = state.groupsA.value(QStringLiteral("oil"));
    state.liquidOilGrams = liquidOilPrePass(recipe, state.resolved());

    // The working copy keeps the recipe's other fields and gets the merged lines; the original
    // list stays available for the steps that read unmerged lines.
    state.working = recipe;
    state.working.items = mergedLines(recipe, state.resolved());
    // Two floors against division by very small sums. At 1000 g both divisors are 1000; they part
    // only below 1 g, where 0.5 g would give 1.0 here and 0.5 below.
    state.lineDryDivisor = std::max(1.0, dryGrams);
    state.dryDivisor = std::max(0.000001, dryGrams);
    // One entry per line each: reserved, so the large line records are not moved while the lists grow.
    const qsizetype lineCount = state.working.items.size();
    state.lines.reserve(lineCount);
    state.analysedKeys.reserve(lineCount);
    state.synergyRefs.reserve(lineCount);
    state.digestibilitySources.reserve(lineCount);
    state.insight.ingredientShares.reserve(lineCount);
    // Each `line` refers into state.working.items, so the evaluation must leave that list alone
    // while the loop runs. as_const prevents a detaching copy of the Qt list.
    for (const RecipeLine &line : std::as_const(state.working.items))
        RecipeInsightsService::evaluateIngredientLine(state, line);

    // Needs every line evaluated first, and runs in all three passes.
    RecipeInsightsService::computeBaseScores(state);
    // Both structure passes end here, before warnings, texts and the quality score, yet they still
    // report their trace as written.
    if (state.structureOnly)
        return {RecipeInsightsService::structureOnlyInsight(state), state.trace, true};

    // These steps write into the shared state and insight, and have to be finished before
    // boilieScoreInputs copies its values.
    RecipeInsightsService::writeCompositionWarnings(state);
    RecipeInsightsService::computeNutritionStructureAttraction(state);
    RecipeInsightsService::computeShelfStability(state);
    RecipeInsightsService::writeShelfTexts(state);
    RecipeInsightsService::computeEnergy(state);
    RecipeInsightsService::computeFinalShares(state);
    RecipeInsightsService::writeProfileTexts(state);
    // The timeline, the binding-matrix lines and the style fit write texts and
    // the style suitability only; neither the score nor the breakdown reads them.
    if (baitType == BaitType::Boilie && !config.scoresOnly) {
        RecipeInsightsService::buildBehaviourTimeline(state.insight, recipe, config, state.eggSystem,
                                                      state.releaseText);
        RecipeInsightsService::describeBindingMatrix(state.insight);
    }

    if (!config.scoresOnly)
        runStyleFit(state);
    // Added before the notes are filed just below; a note appended after that call would not be
    // filed with the others.
    if (state.insight.baitStyleId == RecipeStyle::balancedCommercialId())
        state.analysisNotes.append(RecipeInsightsText::tr("Scoring calibrated for bait style: %1")
                                       .arg(RecipeStyle::displayName(state.insight.baitStyleId)));
    // The score counts the filed, de-duplicated warnings and conflicts.
    RecipeInsightsService::fileAnalysisNotes(state.insight, state.analysisNotes);
    const BoilieScoreInputs scoreInputs = boilieScoreInputs(state);
    // Runs for every bait type, unlike the timeline above. The returned penalty serves only the
    // birdfood audit line.
    const double totalPenalty = RecipeInsightsService::applyBoilieQualityScore(scoreInputs, config, recipe, state.insight);
    // forcePostScore wins over both other conditions. Without it, the influence lines are skipped
    // when the config asks for that or while a recommendation simulation is active.
    if (config.forcePostScore || (!config.skipPostScore && !recommendationSimulationActive()))
        RecipeInsightsService::addInfluenceLines(state.insight, config, recipe.name);
    if (RecipeInsightsService::knowledgeAttachmentsRun(config))
        RecipeInsightsService::attachKnowledgeResults(state.insight, recipe, config);
    if (state.nonFishBirdfoodProfile)
        logBirdfoodScoreAudit(state, totalPenalty);
    // The scoring step has already finished the breakdown, but the steps since then were handed
    // the same insight, so the stored score is entered and the breakdown finalised once more.
    RecipePerformanceBreakdown &breakdown = state.insight.performanceBreakdown;
    if (breakdown.valid) {
        breakdown.finalScore = state.insight.recipeQualityScore;
        PerformanceAttribution::finalize(&breakdown);
    }
    // Comes last because it receives both the insight and the trace, which the next line copies
    // into the result.
    RecipeInsightsService::applyScoreContext(state.insight, state.trace);
    return {state.insight, state.trace, true};
}

} // namespace

// Returns the cached line table, rebuilding it when there is none, when the intelligence pointer
// has changed or when it no longer describes the recipe's lines. The pointer check matters because
// loadKnowledge replaces the intelligence during a run. Do not hold the reference across a call
// that may rebuild the table.
const ResolvedLines &CompositionCoreState::resolved()
{
    if (!resolvedLines || resolvedLines->intelligence() != intelligence || !resolvedLines->describes(recipe.items))
        resolvedLines = RecipeInsightsService::resolvedLinesFor(recipe, config, intelligence);
    return *resolvedLines;
}

// Looks a line up by id and name, not by position, because merging shifts positions between the
// working list and the recipe. A line the table does not hold is resolved on its own.
ResolvedLine CompositionCoreState::resolvedLineOf(const RecipeLine &line)
{
    if (const ResolvedLine *found = resolved().find(line.ingredientId, line.name))
        return *found;
    return RecipeInsightsService::resolvedLineFor(line, recipe, config, intelligence);
}

namespace RecipeInsightsService {

namespace {

// Prepares the recipe for analyzeDryKilogram without touching the caller's object: repairs and
// scaling are done on copies.
CoreAnalysisResult runCorePass(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                               const InsightConfig &config, bool computePhysics, CorePass pass)
{
    // A failed load leaves the intelligence defaults; loadKnowledge reports it.
    (void)SharedAnalysisDataSnapshot::ensurePublished();
    // Pinned after the publishing attempt and kept as a named object, so it holds until the
    // analysis below has returned; a temporary would release the pin at once.
    const SharedAnalysisDataSnapshot::ScopedPin pin(config.snapshot);

    bool repaired = false;
    const Recipe finite = withFiniteGrams(recipe, &repaired);
    // Only a repaired recipe is read from the copy, since withFiniteGrams returns an empty one
    // when nothing changed.
    const Recipe &source = repaired ? finite : recipe;

    const double dry = RecipeMath::dryGramsOfRecipe(source);
    // A dry sum of 500 g is scaled, one of exactly 1000 g is not. The tolerance spans only a few
    // rounding steps, as neighbouring doubles just below 1000 lie about 1.1e-13 apart. A dry sum
    // of 0 or less skips scaling and comes back as the default result.
    if (dry > 0.0 && std::abs(dry - 1000.0) > 1e-12) {
        // The scaled copy is analysed as it is: rounding left in its dry sum
        // never starts a second scaling.
        Recipe scaled = source;
        RecipeMath::normalizeDryToKilogram(&scaled);
        return analyzeDryKilogram(scaled, inventoryRows, config, computePhysics, pass);
    }
    return analyzeDryKilogram(source, inventoryRows, config, computePhysics, pass);
}

} // namespace

CoreAnalysisResult runCompositionCore(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                      const InsightConfig &config, bool computePhysics, bool structureOnly)
{
    return runCorePass(recipe, inventoryRows, config, computePhysics,
                       structureOnly ? CorePass::Structure : CorePass::Full);
}

// The narrowest pass, with physics always switched on.
CoreAnalysisResult runStructureScoreCore(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                         const InsightConfig &config)
{
    return runCorePass(recipe, inventoryRows, config, true, CorePass::StructureScores);
}

// Returns the insight alone, with the trace moved into it. `useCache` has no effect: each call
// runs the analysis.
RecipeCompositionInsight analyzeCompositionCore(const Recipe &recipe,
                                                const QList<InventoryIngredientRow> &inventoryRows,
                                                const InsightConfig &config, bool useCache, bool computePhysics,
                                                bool structureOnly)
{
    Q_UNUSED(useCache);
    CoreAnalysisResult result = runCompositionCore(recipe, inventoryRows, config, computePhysics, structureOnly);
    // A recipe without dry grams leaves before the trace is marked as written, so its default
    // insight keeps its own scoreTrace.
    if (result.traceWritten)
        result.insight.scoreTrace = result.trace;
    return result.insight;
}

} // namespace RecipeInsightsService
