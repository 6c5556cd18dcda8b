#pragma once

#include "analysis/catalogprep/ResolvedLines.h"
#include "analysis/eggs/EggSystemState.h"
#include "analysis/results/CoreScoreTrace.h"
#include "analysis/insights/DoughStructureEvaluation.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/insights/LineSignalClassification.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RoleGroupRules.h"
#include "analysis/insights/TagFactorTables.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "analysis/knowledge/IngredientSynergyEntry.h"
#include "catalog/IngredientIntelligence.h"
#include "core/BaitType.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <iterator>
#include <string_view>

/*
 * The per-call state of one boilie core analysis, shared by its stages (the
 * per-ingredient loop, the aggregates, the warnings and the texts). Lives for
 * one call and is never shared between threads.
 */

/** A tag-factor accumulator: sum of factor × weight and sum of weights. */
struct TagFactorSum
{
    double sum = 0.0;
    double weight = 0.0;

    void add(double factor, double w)
    {
        sum += factor * w;
        weight += w;
    }
    /** The weighted mean; 0 when nothing was added. */
    double mean() const { return sum / std::max(weight, 0.000001); }
};

/** The name words and tags the per-line tests ask for. */
inline constexpr const char *kLineNameWords[] = {
    "amino", "betaine", "cake", "casein", "caseinate", "cod liver", "corn steep", "csl", "defat",
    "fish meal", "fish oil", "fishmeal", "flour", "full fat", "fullfat", "grits", "hemp oil", "hydrolysate",
    "lactalbumin", "linseed", "linseed oil", "liquid food", "meal", "peanut", "rapeseed", "rapeseed oil",
    "salmon oil", "soy", "soya", "tiger nut", "tigernut", "whey", "yeast", "yeast extract",
};
inline constexpr const char *kLineTagWords[] = {
    "additive", "betaine", "birdfood", "cereal", "extract", "fish", "flavour", "hydrolysate", "krill",
    "liver", "marine", "milk", "nut", "oil", "protein", "seed", "soluble", "yeast",
};
static_assert(std::size(kLineNameWords) <= 64 && std::size(kLineTagWords) <= 64);

/** The position of `word` in `words`, at compile time; a word outside the list does not compile. */
template<std::size_t N>
consteval int lineWordPosition(const char *const (&words)[N], std::string_view word)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (std::string_view(words[i]) == word)
            return int(i);
    }
    throw "the word is missing from its list";
}

/** A word of `kLineNameWords`, written as its text. */
struct LineNameWord
{
    consteval LineNameWord(const char *word) : index(lineWordPosition(kLineNameWords, word)) {}
    int index;
};

/** A tag of `kLineTagWords`, written as its text. */
struct LineTagWord
{
    consteval LineTagWord(const char *tag) : index(lineWordPosition(kLineTagWords, tag)) {}
    int index;
};

/** What the per-ingredient loop knows of one merged line. */
struct CoreLine
{
    RecipeLine line;
    QString displayName;
    QString lowerName;
    /** Copy of the knowledge entry (or the defaults), overlaid with the catalog values. */
    IngredientIntelligence knowledge;
    bool knowledgeMissing = true;
    bool hasHardness = false;
    QString lookupKey;
    QString lineKey;
    /** Points into the options' catalog; may be null. */
    const Ingredient *catalogRow = nullptr;
    QString category;
    QStringList tags;
    LineSignalFlags signalFlags;
    bool preservation = false;
    double qualityWeight = 1.0;
    bool humectant = false;
    double dryFraction = 0.0;

    /** Bit i: `lowerName` contains `kLineNameWords[i]` / `tags` holds `kLineTagWords[i]`; see `classifyWords`. */
    quint64 nameWordBits = 0;
    quint64 tagWordBits = 0;
    bool wordBitsSet = false;
    /** The tag factors of `tags`, set with the word bits. */
    RecipeInsightsService::LineTagFactors tagFactors;

    bool isDry() const { return line.type == RecipeLineType::Dry; }
    bool isLiquid() const { return line.type == RecipeLineType::Liquid; }
    bool isFlavour() const { return line.type == RecipeLineType::Flavour; }
    /** Whether `tags` holds `tag`. */
    bool hasTag(LineTagWord tag) const
    {
        return wordBitsSet ? ((tagWordBits >> tag.index) & 1u) != 0
                           : tags.contains(QLatin1String(kLineTagWords[tag.index]));
    }
    /** Whether `lowerName` contains `word`. */
    bool nameHas(LineNameWord word) const
    {
        return wordBitsSet ? ((nameWordBits >> word.index) & 1u) != 0
                           : lowerName.contains(QLatin1String(kLineNameWords[word.index]));
    }
    /**
     * Answers every word test once, from `lowerName` and `tags`, which must be
     * final: the line's identity is remembered with its answers, so the tests
     * of each analysis read bits instead of searching texts.
     */
    void classifyWords();
    /** `tagFactors` once the words are classified, else the factors of `tags` now. */
    RecipeInsightsService::LineTagFactors currentTagFactors() const
    {
        return wordBitsSet ? tagFactors : RecipeInsightsService::lineTagFactors(tags);
    }
};

/**
 * What the per-line evaluation adds up over the lines: each line adds to each
 * field at most once, so one line's totals, taken from zero, added to the
 * totals of the lines before give the very sums the line would have added.
 */
struct LineTotals
{
    // Attractant, fat and oxidation signals.
    bool cornSteep = false;
    int attractorLineCount = 0;
    int microAttractorCount = 0;
    double liquidAttractorLoad = 0.0;
    double dryAttractorLoad = 0.0;
    bool liquidOil = false;
    double fatPercent = 0.0;
    double freeOilPercent = 0.0;
    double dryFatPercent = 0.0;
    double oxidationLoad = 0.0;
    double digestiveSignalLoad = 0.0;
    double attractantPoints = 0.0;
    double attractantShare = 0.0;

    // Property contributions.
    double fishmealGrams = 0.0;
    double marineProteinGrams = 0.0;
    double digestibilitySum = 0.0;
    double bindingSum = 0.0;
    double solubilitySum = 0.0;
    double oilSum = 0.0;
    double bindingEffectSum = 0.0;
    double solubilityWeightedSum = 0.0;
    TagFactorSum nutritionFactor;
    TagFactorSum aminoSignalFactor;
    TagFactorSum diffusionSpeedFactor;
    TagFactorSum coldWaterFactor;
    TagFactorSum feedingSignalFactor;
    TagFactorSum waterActivityFactor;
    double digestibilitySumA = 0.0;
    double digestibilitySumB = 0.0;
    double digestibilityWeight = 0.0;
    double oilReleaseSum = 0.0;
    double ingredientHardnessSum = 0.0;
    double hardnessGrams = 0.0;
    double leakageSum = 0.0;
    double densitySum = 0.0;
    double buoyancySum = 0.0;
    double waterAbsorptionSum = 0.0;
    double marineWeight = 0.0;
    double milkWeight = 0.0;
    double birdfoodWeight = 0.0;
    double hydrolysateWeight = 0.0;
    double yeastWeight = 0.0;
    double krillWeight = 0.0;
    double liverWeight = 0.0;
    double nutSeedWeight = 0.0;

    /**
     * Adds the totals of one line (taken from zero) to `totals`: the sums and
     * counts added, corn steep kept once seen, and the liquid-oil flag set by
     * the line or, for a humectant line, cleared.
     */
    void addTo(LineTotals &totals, bool humectantLine) const;
};

struct CompositionCoreState : LineTotals
{
    CompositionCoreState(const Recipe &r, const QList<InventoryIngredientRow> &rows, const InsightConfig &c)
        : recipe(r), inventoryRows(rows), config(c)
    {
    }

    const Recipe &recipe;
    const QList<InventoryIngredientRow> &inventoryRows;
    const InsightConfig &config;
    bool computePhysics = true;
    bool structureOnly = false;
    /**
     * With `structureOnly`: the scores alone, without the full dough assessment and the hydration demand.
     * Not `InsightConfig::scoresOnly`: the pop-up and wafter structural pass hands both on, also when scored for scores.
     */
    bool structureScoresOnly = false;
    BaitType baitType = BaitType::Boilie;

    const IngredientIntelligenceMap *intelligence = nullptr;
    const SharedAnalysisDataSnapshot::PhysicsTable *physicsTable = nullptr;
    /** The lines of `recipe` as last resolved (see `resolved`). */
    ResolvedLines::Ptr resolvedLines;

    /**
     * The lines of `recipe` bound under `intelligence`, line i as `at(i)`: the
     * options' list when it describes them, else resolved once and kept.
     */
    const ResolvedLines &resolved();
    /** The resolved line of `line`: that of a line of `recipe` with its id and name, else found now. */
    ResolvedLine resolvedLineOf(const RecipeLine &line);

    RecipeCompositionInsight insight;
    CoreScoreTrace trace;

    // Set-up.
    double dryGrams = 0.0;
    double weightedGrams = 0.0;
    double lineDryDivisor = 1.0;
    double dryDivisor = 0.000001;
    /** The recipe's role-group grams with the protein-binder split (A) and without it (B). */
    RoleGroupMap groupsA;
    RoleGroupMap groupsB;
    double cerealGroup = 0.0;
    double binderGroup = 0.0;
    double proteinGroup = 0.0;
    double solubleGroup = 0.0;
    double birdfoodGroup = 0.0;
    double oilGroup = 0.0;
    double liquidOilGrams = 0.0;
    /** "QVN_VERBOSE_INGREDIENT_INSIGHTS": the per-line diagnostic lines. */
    bool verbose = false;
    /** "QVN_DEBUG_SCORE_AUDIT": the per-analysis gate and text lines. */
    bool scoreAudit = false;
    Recipe working;

    // The dough entries and the eggs of the recipe, found once per call.
    DoughStructureEntryMap doughEntries;
    /** The egg system of `recipe` under the call's egg liquid and catalog; the timeline reads it too. */
    EggSystemState eggSystem;
    double freshEggsPerKg = 0.0;
    double effectiveEggEquivalents = 0.0;

    // Lists of the loop.
    QStringList analysedKeys;
    QList<SynergyIngredientRef> synergyRefs;
    /** The merged lines in loop order, parallel to `analysedKeys`. */
    QList<CoreLine> lines;

    QMap<QString, double> fractionMap;
    QList<DigestibilitySourceEntry> digestibilitySources;

    // Aggregates.
    double bindingScore = 0.0;
    double hardnessScore = 0.0;
    double solubilityScore = 0.0;
    double leakageScore = 0.0;
    double digestibilityScore = 0.0;
    double signalBlend = 0.0;
    double oilLevel = 0.0;
    double oilIntensity = 0.0;
    double oilPerMille = 0.0;
    bool nonFishBirdfoodProfile = false;
    RoleGroupMap percentageMap;
    double nutritionScore = 0.0;
    double structureScore = 0.0;
    double attractionScore = 0.0;
    double shelfStabilityScore = 0.0;
    double energyScore = 0.0;
    double proteinShare = 0.0;
    double solubleShare = 0.0;
    double birdfoodShare = 0.0;
    double cerealShareFinal = 0.0;
    double proteinPercent = 0.0;

    // Warnings.
    double releaseSpeed = 0.0;
    double rollingDifficulty = 0.0;
    bool hasHydrolysate = false;
    bool hasYeastExtract = false;
    bool hasLiverPowder = false;
    bool hasKrill = false;
    bool hasGLM = false;
    double triggerWeight = 0.0;
    double solubleTriggerDensity = 0.0;
    bool showLowSolubleWarning = false;
    /** Liquid oil grams plus the "oil" group; divided by the dry mass before the weak points. */
    double oilShare = 0.0;
    /** Free sentences of the analysis, filed into the section lists later. */
    QStringList analysisNotes;
    QList<IngredientSynergyEntry> synergyEntries;

    // Profile texts.
    double binderShare = 0.0;
    QString releaseText;
};
