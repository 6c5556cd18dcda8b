/*
 * Measures how wet a recipe is and explains the result in a sentence or more. analyzeHydration
 * takes the effective hydration from computeWorkability, sorts the non-dry lines into oil, water,
 * flavour and other liquids, derives a band from the mix's absorption, and settles on dry,
 * balanced or wet before it assembles the reason. doughWorkability uses the same workability
 * figure and the same band classifier for a short label. scaledHydrationTotals is a simpler
 * calculation from line masses and eggs, without absorption or workability, for recipe snapshots.
 */
#include "analysis/water/HydrationModel.h"

#include "analysis/AnalysisLog.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/eggs/EggSystem.h"
#include "analysis/PhysicalAmount.h"
#include "analysis/catalogprep/RecipeLineClassification.h"
#include "analysis/water/Workability.h"
#include "catalog/IngredientIntelligenceLookup.h"
#include "core/AppSettings.h"
#include "core/BaitType.h"
#include "core/production/BatchRecipeSnapshot.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The functions here live in a namespace and have no tr() of their own; this class supplies one
// with the translation context "RecipeMath".
class RecipeMathText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeMath)
};

/** Sentences joined by single spaces, each at most once when asked. */
class ReasonText
{
public:
    void set(const QString &sentence) { m_text = sentence; }
    void add(const QString &sentence)
    {
        if (sentence.isEmpty())
            return;
        if (!m_text.isEmpty())
            m_text += QLatin1Char(' ');
        m_text += sentence;
    }
    // Tests whether the text already contains the sentence, so several conditions can ask for the
    // same remark without repeating it.
    void addOnce(const QString &sentence)
    {
        if (!m_text.contains(sentence))
            add(sentence);
    }
    bool isEmpty() const { return m_text.isEmpty(); }
    const QString &text() const { return m_text; }

private:
    QString m_text;
};

struct BandThresholds
{
    double t1;
    double t2;
    double t3;
    double t4;
};

// Four ascending limits separate five bands. Popup and wafter limits lie lower than those of a
// boilie, whose values also serve any other enum value.
BandThresholds thresholdsFor(BaitType baitType)
{
    switch (baitType) {
    case BaitType::Popup:
        return {40.0, 44.0, 50.0, 55.0};
    case BaitType::Wafter:
        return {47.0, 51.0, 57.0, 62.0};
    case BaitType::Boilie:
        break;
    }
    return {50.0, 54.0, 60.0, 66.0};
}

bool isDryKind(RecipeLineType type)
{
    return type == RecipeLineType::Dry;
}

} // namespace

// The two lower limits belong to the band above them and the two upper limits to the band below.
// For a boilie, 54 and 60 are both band 2, 60.1 is band 3, and 66 is still band 3.
int RecipeMath::classifyHydrationBand(double hydrationPct, BaitType baitType)
{
    const BandThresholds t = thresholdsFor(baitType);
    if (hydrationPct < t.t1)
        return 0;
    if (hydrationPct < t.t2)
        return 1;
    if (hydrationPct <= t.t3)
        return 2;
    if (hydrationPct <= t.t4)
        return 3;
    return 4;
}

// The range runs from the first to the third limit and so spans bands 1 and 2: 50 to 60 for a
// boilie. Either pointer may be null when the caller wants just one end.
void RecipeMath::normalHydrationRange(BaitType baitType, double *minPct, double *maxPct)
{
    const BandThresholds t = thresholdsFor(baitType);
    if (minPct)
        *minPct = t.t1;
    if (maxPct)
        *maxPct = t.t3;
}

double RecipeMath::absorptionFactor(const Recipe &recipe, const IngredientIntelligenceMap *intelligence)
{
    const double dryGrams = dryGramsOfRecipe(recipe);
    // Returning the default here also keeps the loop below from dividing by zero.
    if (recipe.items.isEmpty() || dryGrams <= 0.0)
        return kDefaultWaterAbsorption;

    double factor = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (!isDryKind(line.type))
            continue;
        // The stable id decides; the display name (translated, renamed by the
        // user) is only a last resort for lines that never had an id.
        const QString id = line.ingredientId.trimmed();
        const IngredientIntelligenceEntry entry = id.isEmpty()
                                                      ? IngredientIdentity::lookupIntelligenceByKeys(intelligence, line.name)
                                                      : IngredientIdentity::lookupIntelligenceByKeys(intelligence, id);
        // Each dry line counts by its share of the dry mass, and an ingredient without a record
        // gets the default coefficient. For example, 600 g at 0.5 and 400 g at 0.8 give 0.62.
        const double coefficient = entry ? entry.record->waterAbsorption : kDefaultWaterAbsorption;
        factor += nonNegativeAmount(line.gramsPerKg) / dryGrams * coefficient;
    }
    return factor;
}

// The factor is the batch mass in kilograms when the snapshot is per kilogram. With factor 10,
// 1000 g dry, 50 g liquid, 25 ml extra water and 5 eggs of 55 ml, the totals are 10000 g dry, 750
// g liquid and 50 eggs, so hydration is (2750 + 750) / 10000 = 35%. The factor cancels out of the
// percentage. Without dry mass the percentage keeps its initial value.
ScaledHydrationTotals RecipeMath::scaledHydrationTotals(const BatchRecipeSnapshot &snapshot, double factor,
                                                        const AppSettings &settings)
{
    ScaledHydrationTotals totals;
    for (const RecipeLine &line : snapshot.items) {
        const double grams = factor * nonNegativeAmount(line.gramsPerKg);
        if (isDryKind(line.type))
            totals.dryGrams += grams;
        else
            totals.liquidGrams += grams;
    }
    totals.liquidGrams += factor * nonNegativeAmount(snapshot.extraWaterMlPerKg);
    totals.eggs = factor * nonNegativeAmount(snapshot.eggsPerKg);
    if (totals.dryGrams > 0.0)
        totals.hydrationPct = (totals.eggs * settings.eggLiquidMl + totals.liquidGrams) / totals.dryGrams * 100.0;
    return totals;
}

HydrationAnalysis RecipeMath::analyzeHydration(const Recipe &recipe, const AppSettings &settings,
                                               const QList<InventoryIngredientRow> &inventoryRows,
                                               const QList<Ingredient> *catalog,
                                               const IngredientIntelligenceMap *intelligence,
                                               double legacyHydrationOverride, double dryGramsOverride,
                                               double normalMinPct, double normalMaxPct,
                                               std::optional<BaitType> baitType)
{
    const bool trace = lcAnalysisHydration().isDebugEnabled();
    const EggSystemState egg = detectEggSources(recipe, settings, inventoryRows, catalog);
    const WorkabilityState work = MoistureModel::computeWorkability(recipe, settings, inventoryRows, catalog, -1.0);

    HydrationAnalysis a;
    // Both overrides count from zero upwards; a negative value means that the figure is worked out
    // from the recipe.
    a.dryGrams = dryGramsOverride >= 0.0 ? dryGramsOverride : dryGramsOfRecipe(recipe);
    a.legacyHydrationPct = legacyHydrationOverride >= 0.0 ? legacyHydrationOverride : work.effectiveHydrationPct;
    a.eggWaterGrams = egg.eggWater;
    // Tightening counts at about a third of binding: 0.7 and 0.6 give 0.7 + 0.21 = 0.91.
    a.eggStructureEffect01 = std::clamp(egg.bindingEffect + 0.35 * egg.tighteningEffect, 0.0, 1.0);
    a.absorptionFactor = absorptionFactor(recipe, intelligence);
    const bool dryEgg = egg.explicitDryEggG > 1e-6;
    const bool tightening = egg.tighteningEffect > 1e-6;
    const bool demand = egg.hydrationDemandEffect > 1e-6;

    double totalNonDry = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (isDryKind(line.type))
            continue;
        const double grams = nonNegativeAmount(line.gramsPerKg);
        totalNonDry += grams;
        const InventoryIngredientRow *row = inventoryRowForIndex(inventoryRows, line.ingredientIndex);
        const Ingredient *ingredient = resolveLineIngredient(catalog, line, row);
        // The order matters, because each line goes into the first bucket that fits. A flavour
        // line recognised as oil counts as oil, so the four buckets add up to all non-dry lines
        // without counting any twice.
        if (isOilLine(line, row, ingredient))
            a.oilGrams += grams;
        else if (isWaterLine(line, row, ingredient))
            a.waterGrams += grams;
        else if (line.type == RecipeLineType::Flavour)
            a.flavourGrams += grams;
        else
            a.structuralLiquidGrams += grams;
    }
    const double bucketSum = a.structuralLiquidGrams + a.waterGrams + a.flavourGrams + a.oilGrams;
    // The comparison allows 0.01 g for rounding and runs only while hydration tracing is on; it
    // warns and leaves the result as it is.
    if (trace && std::abs(bucketSum - totalNonDry) > 0.01) {
        qCWarning(lcAnalysis) << "[HYDRATION_RECONCILE] drift" << bucketSum - totalNonDry << "totalNonDryG"
                              << totalNonDry << "sum" << bucketSum;
    }

    a.effectiveLiquidGrams = work.effectiveLiquidGrams;
    a.effectiveHydrationPct = work.effectiveHydrationPct;
    // The band is ten points wide and rises with absorption: a factor of 0.5 gives 50 to 60, and
    // 0.6 gives 53 to 63.
    a.bandMinPct = 35.0 + 30.0 * a.absorptionFactor;
    a.bandMaxPct = 45.0 + 30.0 * a.absorptionFactor;
    // A missing bait type is classed as a boilie here. The state then comes from the absorption
    // band, but the humectant wording below still uses this number.
    const int band = classifyHydrationBand(a.effectiveHydrationPct, baitType.value_or(BaitType::Boilie));

    // With a bait type, only band 2 is balanced. Without one, the absorption band decides and both
    // its ends count as balanced.
    if (!baitType) {
        if (a.effectiveHydrationPct < a.bandMinPct)
            a.state = QStringLiteral("dry");
        else if (a.effectiveHydrationPct > a.bandMaxPct)
            a.state = QStringLiteral("wet");
        else
            a.state = QStringLiteral("balanced");
    } else if (band <= 1) {
        a.state = QStringLiteral("dry");
    } else if (band >= 3) {
        a.state = QStringLiteral("wet");
    } else {
        a.state = QStringLiteral("balanced");
    }
    const bool isDry = a.state == QLatin1String("dry");
    const bool isWet = a.state == QLatin1String("wet");

    // The share is taken of the non-dry lines only, without eggs or extra water. Oil at 30 g out
    // of 120 g is 0.25 and passes the 0.22 limit.
    const double oilShare = totalNonDry > 1e-9 ? a.oilGrams / totalNonDry : 0.0;
    const bool oilMatters = oilShare >= 0.22 && a.oilGrams > 1e-6;
    const bool highAbsorption = a.absorptionFactor >= 0.58;
    const QString tighter = RecipeMathText::tr("Despite normal hydration %, the mix behaves tighter.");

    ReasonText reason;
    // The first matching cause supplies the opening sentence, and a humectant goes before
    // absorption and oil. Later remarks are appended, so this choice has to come first.
    if (isDry) {
        if (work.humectantPresent)
            reason.set(MoistureModel::workabilityNote(band, baitType, true));
        else if (highAbsorption)
            reason.set(RecipeMathText::tr("Feels dry due to high absorption ingredients."));
        else if (oilMatters)
            reason.set(RecipeMathText::tr("Oil reduces effective hydration."));
        else
            reason.set(RecipeMathText::tr("Rolling workability is below the interpreted range for this mix."));
    } else if (isWet) {
        reason.set(RecipeMathText::tr("Rolling workability is above the interpreted range for this mix."));
        if (oilMatters)
            reason.add(RecipeMathText::tr("Oil reduces effective hydration."));
    } else {
        if (work.humectantPresent && band == 2)
            reason.set(RecipeMathText::tr("Workable rolling hydration with humectant plasticizer support."));
        else if (highAbsorption)
            reason.set(RecipeMathText::tr("Balanced for high absorption mix."));
        else
            reason.set(RecipeMathText::tr("Rolling hydration is balanced for this absorption level."));
        if (oilMatters)
            reason.addOnce(RecipeMathText::tr("Oil slightly reduces effective hydration."));
    }

    // The recipe's extra water is not a line and so is missing from waterGrams; it is added here
    // for the comparisons below.
    const double addedWater = recipe.extraWaterMlPerKg + a.waterGrams;
    if (dryEgg && recipe.eggsPerKg < 1e-6 && addedWater > 1e-6)
        reason.add(RecipeMathText::tr("Added water offsets dry ingredients."));
    if (demand && !isWet)
        reason.addOnce(tighter);
    // At most one remark of this chain is added, and the tightening one takes precedence.
    if (tightening && isDry) {
        reason.addOnce(tighter);
    } else if (a.structuralLiquidGrams > addedWater && a.structuralLiquidGrams > 1e-6) {
        // The last test is needed because 0 >= 0 would otherwise call a mix without any liquid
        // water-dominant.
        reason.add(RecipeMathText::tr("Structural liquids carry part of the aqueous phase."));
    } else if (addedWater >= 0.55 * a.effectiveLiquidGrams && a.oilGrams < 1e-6 && a.effectiveLiquidGrams > 1e-9) {
        reason.add(RecipeMathText::tr("Water-dominant mix."));
    }
    // Covers a mix whose plain hydration looks normal while its state is dry, such as 55% in a
    // range of 50 to 60. A negative minimum or a reversed range switches the check off, and 1e-9
    // keeps values on the limits inside.
    if (normalMinPct >= 0.0 && normalMaxPct >= normalMinPct && isDry && normalMinPct <= a.legacyHydrationPct + 1e-9
        && a.legacyHydrationPct <= normalMaxPct + 1e-9)
        reason.addOnce(tighter);
    if (reason.isEmpty())
        reason.set(RecipeMathText::tr("Hydration is balanced for this absorption level."));
    a.reason = reason.text();

    if (trace) {
        qCDebug(lcAnalysis).nospace() << "[HYDRATION_INPUT] " << "dry=" << a.dryGrams << " legacyHydration=" << a.legacyHydrationPct
                            << " water=" << a.waterGrams << " structuralLiquid=" << a.structuralLiquidGrams
                            << " oil=" << a.oilGrams << " flavour=" << a.flavourGrams << " eggWater=" << a.eggWaterGrams
                            << " eggContributionUsed=" << true << " eggBinding=" << egg.bindingEffect
                            << " eggTightening=" << egg.tighteningEffect << " eggDemand=" << egg.hydrationDemandEffect
                            << " absorption=" << a.absorptionFactor;
        qCDebug(lcAnalysis).nospace() << "[HYDRATION_RESULT] " << "effectiveHydration=" << a.effectiveHydrationPct
                            << " bandMin=" << a.bandMinPct << " bandMax=" << a.bandMaxPct << " state=" << a.state
                            << " reason=" << a.reason;
    }
    return a;
}

DoughWorkability RecipeMath::doughWorkability(const Recipe &recipe, const AppSettings &settings,
                                              const QList<InventoryIngredientRow> &inventoryRows,
                                              const QList<Ingredient> *catalog, BaitType baitType)
{
    DoughWorkability dough;
    // Uses the same workability call as analyzeHydration, so for equal inputs the label and the
    // analysis rest on the same effective hydration. The band must be set before the label, which
    // is chosen from it.
    dough.state = MoistureModel::computeWorkability(recipe, settings, inventoryRows, catalog, -1.0);
    dough.band = classifyHydrationBand(dough.state.effectiveHydrationPct, baitType);
    dough.label = MoistureModel::workabilityLabel(dough.band, dough.state.humectantPresent);
    return dough;
}
