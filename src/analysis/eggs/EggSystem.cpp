/*
 * Sums the egg sources of a recipe per kilogram and derives effects, egg equivalents and a water
 * recommendation for whole egg powder. `detectEggSources` classifies each line, through memos
 * where possible, and adds its grams to the field of its kind; the effects are computed once all
 * lines are in. `computeEggSystem` runs that detection with a usable egg size, then settles the
 * source mode and works out the water still to add. The mode has to come after the detection
 * because it depends on the dry egg found.
 */
#include "analysis/eggs/EggSystem.h"

#include "analysis/AnalysisLog.h"
#include "analysis/eggs/EggIngredientKind.h"
#include "analysis/eggs/EggSourceInference.h"
#include "analysis/PhysicalAmount.h"
#include "analysis/catalogprep/CarriedRowMemo.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/catalogprep/RecipeLineClassification.h"
#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "core/SharedMemo.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPresence = 1e-9;
constexpr double kWaterShare = 0.75;
constexpr double kSolidsShare = 0.25;
constexpr double kProteinPerEggG = 6.0;
constexpr double kFatPerEggG = 5.0;
constexpr double kDefaultEggLiquidMl = 55.0;

// Grams of protein and fat per gram of product: 50 g of whole egg powder adds 24 g protein and 20
// g fat.
struct DryEggFactors
{
    double protein;
    double fat;
};

DryEggFactors factorsOf(EggIngredientKind kind)
{
    switch (kind) {
    case EggIngredientKind::EggCompound:
    case EggIngredientKind::OtherEggProduct:
        return {0.36, 0.2};
    case EggIngredientKind::WholeEggPowder:
        return {0.48, 0.4};
    case EggIngredientKind::Albumin:
        return {0.78, 0.0};
    case EggIngredientKind::YolkPowder:
        return {0.32, 0.52};
    case EggIngredientKind::NotEgg:
        break;
    }
    return {0.0, 0.0};
}

// Returns the sum a kind is added to, or null for NotEgg. The caller relies on the null to go on
// to the line's declared egg powder percent, so a new egg kind needs an entry both here and in
// `factorsOf`.
double *gramFieldOf(EggSystemState &state, EggIngredientKind kind)
{
    switch (kind) {
    case EggIngredientKind::EggCompound:
        return &state.eggCompoundG;
    case EggIngredientKind::WholeEggPowder:
        return &state.wholeEggPowderG;
    case EggIngredientKind::Albumin:
        return &state.albuminG;
    case EggIngredientKind::YolkPowder:
        return &state.yolkG;
    case EggIngredientKind::OtherEggProduct:
        return &state.genericEggCompound;
    case EggIngredientKind::NotEgg:
        break;
    }
    return nullptr;
}

// Keeps tags unique and in the order they were first met, so two powder lines leave one tag.
void addSource(EggSystemState &state, const QString &tag)
{
    if (!tag.isEmpty() && !state.sources.contains(tag))
        state.sources.append(tag);
}

// The catalog value wins over the stock row, and a declared 0 is an answer: catalog 0 with row 12
// gives 0. The result -1 means neither declares a percent, which the caller must keep apart from
// 0.
int dryEggPowderPercentOf(const Ingredient *ingredient, const InventoryIngredientRow *row)
{
    if (ingredient && ingredient->dryEggPowderPercent >= 0)
        return ingredient->dryEggPowderPercent;
    if (row && row->dryEggPowderPercent >= 0)
        return row->dryEggPowderPercent;
    return -1;
}

// Falls back to 55 ml for a non-finite, zero or negative egg size.
double validEggLiquid(double eggLiquidMl)
{
    return std::isfinite(eggLiquidMl) && eggLiquidMl > kPresence ? eggLiquidMl : kDefaultEggLiquidMl;
}

} // namespace

double EggSystemState::effectiveEggEquivalents() const
{
    const double fresh = std::max(0.0, freshEggCount);
    const double dry = std::max(0.0, totalDryEggEquivalentEggs);
    switch (sourceMode) {
    case EggSourceMode::FreshEggs:
        return fresh;
    case EggSourceMode::WholeEggPowder:
        return dry;
    case EggSourceMode::Mixed:
        // The larger of the two, not their sum: 3 fresh eggs with powder for 2 count as 3.
        return std::max(fresh, dry);
    case EggSourceMode::None:
        break;
    }
    return 0.0;
}

double EggSystem::powderEggEquivalent(const EggSystemState &state)
{
    return std::max(0.0, state.wholeEggPowderG) / kWholeEggPowderPerEggG;
}

double EggSystem::compoundEggEquivalent(const EggSystemState &state)
{
    return std::max(0.0, state.eggCompoundG) / kEggCompoundPerEggG;
}

// Albumin, yolk powder and other egg products are left out on purpose of the whole-egg test, so a
// recipe with albumin alone has no dry egg for the mode rules.
bool EggSystem::hasDryEgg(const EggSystemState &state)
{
    return state.wholeEggPowderG > kPresence || state.eggCompoundG > kPresence;
}

// Each egg's worth of powder asks for the egg's liquid less the powder's own 12.5 g: 25 g of
// powder at 55 ml per egg is 2 eggs times 42.5, or 85 ml. Egg compound adds nothing to it, and an
// egg size below 12.5 ml gives 0 rather than a negative amount.
double EggSystem::recommendedWepWaterMl(const EggSystemState &state, double eggLiquidMl)
{
    const double eggs = powderEggEquivalent(state);
    if (eggs <= 1e-12)
        return 0.0;
    return std::max(0.0, validEggLiquid(eggLiquidMl) - kWholeEggPowderPerEggG) * eggs;
}

// Never negative: 85 recommended with 60 present leaves 25, with 100 present 0. A non-finite or
// negative current amount counts as 0, so the whole recommendation remains.
double RecipeMath::remainingRecommendation(double recommended, double current)
{
    const double r = std::isfinite(recommended) && recommended > 0.0 ? recommended : 0.0;
    const double c = std::isfinite(current) ? std::max(0.0, current) : 0.0;
    return std::max(0.0, r - c);
}

namespace {

/** What the egg word lists say of one line's identity text. */
struct EggTextClass
{
    bool liquidEgg = false;
    bool baseMix = false;
    bool baseMixKeyWord = false;
    EggIngredientKind kind = EggIngredientKind::NotEgg;
};

// Several models ask for the egg sources of the same lines in one analysis:
// the word-list tests are remembered by text for every thread.
EggTextClass eggTextClassOf(const QString &key)
{
    // The text is the whole key, so the word-list tests may depend on nothing else; a test that
    // read a setting would return stale answers.
    static SharedMemo<EggTextClass> memo;
    return memo.get(key, [&] {
        EggTextClass text;
        text.liquidEgg = isLiquidEggText(key);
        text.baseMix = isBaseMixText(key);
        text.baseMixKeyWord = hasBaseMixKeyWord(key);
        text.kind = eggIngredientKind(key);
        return text;
    });
}

/** A line's catalog row (its position, -1 for none) and what the egg word lists say of its identity. */
struct LineEggClass
{
    // A position rather than a pointer, so that a remembered value does not hold an address inside
    // one particular catalog list.
    EggTextClass text;
    qsizetype ingredientRow = -1;
};

/** The egg class of a line: its catalog row resolved, the word lists asked of its identity text. */
LineEggClass lineEggClass(const RecipeLine &line, const InventoryIngredientRow *row, const QList<Ingredient> *catalog)
{
    const auto classify = [&] {
        // The ingredient is resolved first because the identity text is built from it as well as
        // from the line and the stock row.
        const Ingredient *ingredient = RecipeMath::resolveLineIngredient(catalog, line, row);
        return LineEggClass{eggTextClassOf(eggLineIdentityKey(line, row, ingredient)),
                            ingredient ? ingredient - catalog->constData() : -1};
    };
    // Without a stock row the class follows from the line's identity and the
    // catalog alone, and several models ask for it in one analysis: inside an
    // analysis it is remembered with the catalog's preparation, and kept across
    // an edit of another row (it reads its own row only; the rows' ids and names
    // stay within a lineage, so its row stays its row).
    const PreparedCatalog *prepared = !row && catalog ? PreparedCatalogScope::current(*catalog) : nullptr;
    // A stock row, a null catalog or a call outside a prepared analysis means the line is
    // classified afresh.
    if (!prepared)
        return classify();
    using Key = std::pair<std::pair<QString, QString>, int>;
    static CarriedRowMemo<Key, LineEggClass> memo;
    // The key holds the line fields that decide the class: id, name and ingredient index. If the
    // classification came to read another field of the line, that field would have to join the
    // key, or different lines would share a result. The reads name the one catalog row the value
    // rests on, or none when no ingredient was resolved.
    return memo.get(
        *prepared, *catalog, nullptr, Key{{line.ingredientId, line.name}, line.ingredientIndex}, classify,
        [](const LineEggClass &value) {
            CatalogRowReads reads;
            if (value.ingredientRow >= 0)
                reads.rows.append(value.ingredientRow);
            return reads;
        },
        [](LineEggClass &, const Ingredient *, const Ingredient *) {});
}

} // namespace

// Leaves the source mode, the review flags and the water recommendation to `computeEggSystem`. The
// egg size is taken from the settings as given, without the 55 ml fallback, so a caller that wants
// a default must fill it in beforehand.
EggSystemState RecipeMath::detectEggSources(const Recipe &recipe, const AppSettings &settings,
                                            const QList<InventoryIngredientRow> &inventoryRows,
                                            const QList<Ingredient> *catalog)
{
    // Read the switch once per call; the per-line trace must cost nothing when it is off.
    const bool trace = lcAnalysisEgg().isDebugEnabled();
    const bool compoundTrace = trace;

    EggSystemState state;
    const double eggs = nonNegativeAmount(recipe.eggsPerKg);
    const double liquidPerEgg = nonNegativeAmount(settings.eggLiquidMl);
    state.freshEggCount = eggs;
    // Two eggs at 55 ml give 110 ml liquid, split into 82.5 water and 27.5 solids. Protein and fat
    // go by egg count instead, 12 g and 10 g here, and do not change with the egg size.
    state.freshEggLiquidMl = eggs * liquidPerEgg;
    state.eggWater = kWaterShare * state.freshEggLiquidMl;
    state.eggSolids = kSolidsShare * state.freshEggLiquidMl;
    state.eggProteinEq = kProteinPerEggG * eggs;
    state.eggFatEq = kFatPerEggG * eggs;

    double liquidEggBinding = 0.0;
    double liquidEggHydration = 0.0;
    for (const RecipeLine &line : recipe.items) {
        const InventoryIngredientRow *row = inventoryRowForIndex(inventoryRows, line.ingredientIndex);
        const LineEggClass lineClass = lineEggClass(line, row, catalog);
        const EggTextClass &text = lineClass.text;
        const Ingredient *ingredient = lineClass.ingredientRow >= 0 ? &catalog->at(lineClass.ingredientRow) : nullptr;
        const double grams = nonNegativeAmount(line.gramsPerKg);

        // Outside the dry lines only liquid egg matters. It feeds binding and hydration, 0.08 and
        // 0.1 per 100 g, but adds nothing to the fresh egg count, the egg water or the solids.
        if (line.type != RecipeLineType::Dry) {
            if (text.liquidEgg) {
                state.liquidEggG += grams;
                liquidEggBinding += grams / 100.0 * 0.08;
                liquidEggHydration += grams / 100.0 * 0.1;
                addSource(state, QStringLiteral("liquid_egg_line"));
            }
            continue;
        }

        const bool baseMix = text.baseMix;
        // A base mix never counts its full weight as egg, even when its text also matches an egg
        // kind; its declared percent is used further down.
        if (!baseMix) {
            const EggIngredientKind kind = text.kind;
            if (double *field = gramFieldOf(state, kind)) {
                if (kind == EggIngredientKind::EggCompound && compoundTrace)
                    qCDebug(lcAnalysis).nospace() << "[EGG_COMPOUND_DETECTED] " << "ingredient=" << line.name << " grams=" << grams;
                *field += grams;
                state.eggSolids += grams;
                state.explicitDryEggG += grams;
                const DryEggFactors factors = factorsOf(kind);
                state.eggProteinEq += grams * factors.protein;
                state.eggFatEq += grams * factors.fat;
                addSource(state, eggKindSourceTag(kind));
                if (trace) {
                    qCDebug(lcAnalysis).nospace() << "[EGG_V2][EXPLICIT_DRY_EGG_LINE] " << "name=" << line.name
                                        << " grams=" << grams << " matchedAs="
                                        << (kind == EggIngredientKind::EggCompound ? "egg_compound" : "explicit");
                }
                // Skips the percent step, which would otherwise count the same egg a second time
                // as embedded.
                continue;
            }
        }

        const int percent = dryEggPowderPercentOf(ingredient, row);
        if (baseMix && trace) {
            qCDebug(lcAnalysis).nospace() << "[EGG_V2][EXPLICIT_DRY_EGG_SKIP_BASEMIX] " << "name=" << line.name
                                << " grams=" << grams << " dryEggPowderPercent=" << percent
                                << " reason=base_mix_uses_embedded_percent";
        }
        // 300 g of a mix at 12 percent holds 36 g of embedded dry egg. This goes into the embedded
        // and effective totals only, not into solids, protein, fat or the effects below.
        if (percent > 0) {
            const double embedded = percent / 100.0 * grams;
            state.embeddedDryEggG += embedded;
            if (trace) {
                qCDebug(lcAnalysis).nospace() << "[EGG_V2][EMBEDDED_DRY_EGG_LINE] " << "name=" << line.name << " grams=" << grams
                                    << " dryEggPowderPercent=" << percent << " embeddedContribution=" << embedded;
            }
        } else if (percent < 0 && text.baseMixKeyWord) {
            // Set when no percent is declared at all; a mix declared with 0 percent is known to
            // hold no egg and does not get here.
            state.unknownBaseMix = true;
        }
    }

    // The weights below are per 100 g of product in a kilogram, hence the scaling. With 20 g whole
    // egg powder and 10 g albumin, binding is 0.044 + 0.055 = 0.099, tightening 0.06 and hydration
    // 0.048 + 0.052 = 0.1.
    const double w = state.wholeEggPowderG / 100.0;
    const double a = state.albuminG / 100.0;
    const double y = state.yolkG / 100.0;
    const double g = state.genericEggCompound / 100.0;
    const double c = state.eggCompoundG / 100.0;
    state.bindingEffect = clamp01(liquidEggBinding + 0.22 * w + 0.55 * a + 0.2 * y + 0.12 * g + 0.12 * c);
    state.tighteningEffect = clamp01(0.6 * a + 0.1 * g + 0.1 * c);
    state.hydrationDemandEffect = clamp01(liquidEggHydration + 0.24 * w + 0.52 * a + 0.18 * y + 0.16 * g + 0.16 * c);
    // The albumin and yolk terms of the binding sum on their own, not fractions of the total: 10 g
    // albumin gives 0.055 whatever else is present.
    state.albuminBindingShare = clamp01(0.55 * a);
    state.yolkShare = clamp01(0.2 * y);
    // Whole-egg products only, each by its own weight per egg: 25 g powder and 42 g compound make
    // 2 + 2 = 4 eggs. Albumin, yolk and other egg products have no part in it.
    state.totalDryEggEquivalentEggs = state.wholeEggPowderG / kWholeEggPowderPerEggG
                                      + state.eggCompoundG / kEggCompoundPerEggG;

    if (trace) {
        qCDebug(lcAnalysis).nospace() << "[EGG_EQUIV_COVERAGE] " << "wholeEggPowderG=" << state.wholeEggPowderG
                            << " eggCompoundG=" << state.eggCompoundG
                            << " wholeEggPowderEggs=" << state.wholeEggPowderG / kWholeEggPowderPerEggG
                            << " eggCompoundEggs=" << state.eggCompoundG / kEggCompoundPerEggG
                            << " totalDryEggEquivalentEggs=" << state.totalDryEggEquivalentEggs;
    }

    state.effectiveDryEggG = state.embeddedDryEggG + state.explicitDryEggG;
    state.workableLiquidMl = state.freshEggLiquidMl;
    state.trueWaterMl = state.eggWater;
    state.totalEggSolidsG = state.eggSolids;
    state.effectiveWholeEggPowderG = state.wholeEggPowderG;
    state.hasFreshEggs = state.freshEggCount > kPresence;
    state.hasDryEggReplacement = EggSystem::hasDryEgg(state);
    state.mixedSystem = state.hasFreshEggs && state.hasDryEggReplacement;

    if (trace) {
        qCDebug(lcAnalysis).nospace() << "[EGG_V2][DRY_EGG_EFFECTIVE] " << "explicit=" << state.explicitDryEggG
                            << " embedded=" << state.embeddedDryEggG << " effective=" << state.effectiveDryEggG
                            << " unknownBaseMix=" << state.unknownBaseMix;
        qCDebug(lcAnalysis).nospace() << "[EGG_INTEL] " << "freshEggCount=" << state.freshEggCount << " eggWater=" << state.eggWater
                            << " eggSolids=" << state.eggSolids << " eggProteinEq=" << state.eggProteinEq
                            << " eggFatEq=" << state.eggFatEq << " wholeEggPowder=" << state.wholeEggPowderG
                            << " albumin=" << state.albuminG << " yolkPowder=" << state.yolkG
                            << " genericEggCompound=" << state.genericEggCompound << " eggCompoundG=" << state.eggCompoundG
                            << " bindingEffect=" << state.bindingEffect << " tighteningEffect=" << state.tighteningEffect
                            << " hydrationDemandEffect=" << state.hydrationDemandEffect
                            << " sources=" << state.sources.join(QLatin1Char(','));
        qCDebug(lcAnalysis).nospace() << "[EGG_V2] " << "wholeEggPowderG=" << state.wholeEggPowderG
                            << " eggCompoundG=" << state.eggCompoundG << " eggEq=" << state.totalDryEggEquivalentEggs
                            << " albuminG=" << state.albuminG << " yolkG=" << state.yolkG;
    }
    return state;
}

EggSystemState RecipeMath::computeEggSystem(const Recipe &recipe, const AppSettings &settings,
                                            const QList<InventoryIngredientRow> &inventoryRows,
                                            const QList<Ingredient> *catalog)
{
    // Works on a copy so that the fresh egg liquid and the powder's water recommendation rest on
    // the same effective egg size, while the caller's settings stay untouched.
    AppSettings defaulted = settings;
    defaulted.eggLiquidMl = settings.effectiveEggLiquidMl();
    EggSystemState state = detectEggSources(recipe, defaulted, inventoryRows, catalog);

    state.workableLiquidMl = state.freshEggLiquidMl;
    state.trueWaterMl = state.eggWater;
    state.totalEggSolidsG = state.eggSolids;
    state.effectiveWholeEggPowderG = std::max(0.0, state.wholeEggPowderG);

    // Uses the grams just detected rather than the line texts, so a powder line of 0 g does not
    // make the recipe read as holding dry egg.
    const EggSourceSelection source = RecipeMath::settledEggSource(recipe, EggSystem::hasDryEgg(state));
    state.sourceMode = source.mode;
    state.explicitlySelected = source.explicitlySelected;
    state.reviewRequired = source.reviewRequired;
    // A Mixed mode nobody chose, over fresh eggs and a dry egg, asks for a look whatever was stored.
    if (!state.explicitlySelected && state.sourceMode == EggSourceMode::Mixed && EggSystem::hasDryEgg(state)
        && recipe.eggsPerKg > kPresence)
        state.reviewRequired = true;

    state.hasFreshEggs = state.freshEggCount > kPresence;
    state.hasDryEggReplacement = EggSystem::hasDryEgg(state);
    // Wider than the value set during detection: a stored Mixed mode counts as mixed even when one
    // of the two sources is absent.
    state.mixedSystem = state.sourceMode == EggSourceMode::Mixed || (state.hasFreshEggs && state.hasDryEggReplacement);

    state.recommendedWepWaterMl = EggSystem::recommendedWepWaterMl(state, defaulted.eggLiquidMl);
    state.currentExtraWaterMl = nonNegativeAmount(recipe.extraWaterMlPerKg);
    // Needs both amounts set just above; extra water already entered is deducted, so entering the
    // full recommendation brings this to 0.
    state.remainingRecommendationMl
        = RecipeMath::remainingRecommendation(state.recommendedWepWaterMl, state.currentExtraWaterMl);
    return state;
}
