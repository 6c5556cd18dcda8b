/*
 * Estimates how well a dough holds together, stretches and sets in the heat, from its dry
 * ingredients and fresh eggs. `evaluateDoughStructure` gathers the frame values, has the dry lines
 * merged into one entry per ingredient key and passes both to `assessDoughStructure`. There each
 * entry's share of the dry mix is turned into contributions, the sums are saturated, and outside
 * quick mode they are graded into states, a strength and a balance. Resolved entries are
 * remembered between calls without their grams, which are added anew for each recipe.
 */
#include "analysis/insights/DoughStructureEvaluation.h"

#include "analysis/catalogprep/CarriedRowMemo.h"
#include "catalog/CanonicalIngredientKey.h"
#include "analysis/eggs/EggSystem.h"
#include "analysis/water/HydrationModel.h"
#include "catalog/IngredientIntelligenceLookup.h"
#include "analysis/water/Workability.h"
#include "analysis/insights/AnalysisDataScope.h"
#include "analysis/results/CatalogLineIdentity.h"
#include "analysis/insights/FunctionalBindingProfile.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "core/AppSettings.h"
#include "core/Recipe.h"
#include "core/SharedMemo.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

/** A band [low, high] a value scores fully inside (`bandScore`). */
struct Band
{
    double low;
    double high;
};

/**
 * The dough model's numbers, in one place. They are the model's own choices
 * (no measured constants); each line says what the number does, so that a
 * change is made here once and read with its meaning.
 */
struct DoughModelNumbers
{
    /** Saturation s / (s + halfEffect): a summed contribution of 0.55 reads as half of the full effect. */
    double halfEffect = 0.55;

    /** Each fresh egg per kg of dry mix adds this much to cohesion and to the heat set. */
    double eggEffectPerEgg = 0.055;
    /** The eggs' effect stops here (about 6.5 eggs per kg): more eggs bring water, not structure. */
    double eggEffectCap = 0.36;
    /** Egg protein sets more than it stretches: a fifth of its effect counts as elasticity. */
    double eggElasticityShare = 0.2;
    /** The egg count is typed by the user, not inferred from metadata: its rows are this sure. */
    double eggConfidence = 0.95;
    /** With fresh eggs known, the whole reading is at least this sure, whatever the metadata lacks. */
    double eggConfidenceFloor = 0.72;

    /** An ingredient neither the knowledge nor the catalog describes is read as barely sure. */
    double unknownConfidence = 0.2;
    /** Confidence bands of a contribution: 3 from 0.8, 2 from 0.55, 1 above 0. */
    double highConfidence = 0.8;
    double mediumConfidence = 0.55;

    /** Structure strength weights (they sum to 1): a cooked bait holds mostly by its heat set. */
    double cohesionWeight = 0.3;
    double thermalSetWeight = 0.45;
    double elasticityWeight = 0.2;
    double waterAbsorptionWeight = 0.05;

    /** Cohesion below 0.28 is low (the dough may crumble), below 0.48 moderate, below 0.74 good. */
    double lowCohesion = 0.28;
    double moderateCohesion = 0.48;
    double goodCohesion = 0.74;
    /** Heat set below 0.28 is low, below 0.52 moderate. */
    double lowThermalSet = 0.28;
    double moderateThermalSet = 0.52;
    /** Cohesion above 0.7 with elasticity below 0.22: a dough that holds but does not give. */
    double highCohesion = 0.7;
    double lowElasticity = 0.22;

    /** The matrix is weak below a strength of 0.36 and strong from 0.66. */
    double weakStrength = 0.36;
    double strongStrength = 0.66;
    /** A boilie's matrix is too closed above 0.62 strength while porosity and leakage stay below these. */
    double closedStrength = 0.62;
    double closedPorosity = 0.28;
    double closedLeakage = 0.34;
    /** Strong and open from 0.58 strength when porosity and leakage reach these. */
    double openStrength = 0.58;
    double openPorosity = 0.34;
    double openLeakage = 0.3;

    /** Bands of the structure balance: the heat set, the cohesion, a boilie's porosity. */
    Band thermalSetBand{0.38, 0.76};
    Band cohesionBand{0.38, 0.74};
    Band porosityBand{0.28, 0.64};
    /** The strength band of each kind: a wafter balances lighter, a pop-up must hold more. */
    Band boilieStrengthBand{0.4, 0.74};
    Band wafterStrengthBand{0.36, 0.66};
    Band popupStrengthBand{0.46, 0.8};
};

constexpr DoughModelNumbers kDough{};

// Maps an open-ended sum to 0..1 with falling returns: 0.55 gives 0.5 and 1.65 gives 0.75. The
// negated test catches zero, negative values and NaN; infinity is caught as well, since dividing
// it by itself would give NaN.
double saturated(double x)
{
    if (!(x > 0.0) || !std::isfinite(x))
        return 0.0;
    return std::clamp(x / (x + kDough.halfEffect), 0.0, 1.0);
}

// The limits are inclusive: 0.8 falls in band 3 and 0.55 in band 2. The 0.2 of an undescribed
// ingredient lands in band 1; zero or NaN gives 0.
int confidenceBandOf(double confidence)
{
    if (confidence >= kDough.highConfidence)
        return 3;
    if (confidence >= kDough.mediumConfidence)
        return 2;
    if (confidence > 0.0)
        return 1;
    return 0;
}

// The bands run from 0 for the driest to 4 for the wettest. Band 2 is handled by the default, as
// is a number outside the range.
DoughHydrationState hydrationStateOf(int band)
{
    switch (band) {
    case 0:
        return DoughHydrationState::TooDry;
    case 1:
        return DoughHydrationState::DryFirm;
    case 3:
        return DoughHydrationState::Soft;
    case 4:
        return DoughHydrationState::WetSticky;
    default:
        return DoughHydrationState::Workable;
    }
}

} // namespace

namespace RecipeInsightsService {

// Finds the entry or inserts a blank one, so a second line with the same key gets the entry of the
// first. The reference points into the map; finish with it before asking for another key.
DoughStructureEntry &doughEntryFor(DoughStructureEntryMap &entries, const QString &mapKey)
{
    auto it = entries.find(mapKey);
    if (it == entries.end())
        it = entries.insert(mapKey, DoughStructureEntry{});
    return it.value();
}

// Leaves out contributions that are practically zero, and NaN through the negated test, so the
// list names only ingredients with an effect. The callers' trailing 0 is a placeholder for the
// confidence band that is filled in here.
void appendDoughContribution(DoughStructureAssessment &result, DoughStructureContribution row, double confidence)
{
    if (!(row.contribution > 1e-12))
        return;
    row.confidenceBand = confidenceBandOf(confidence);
    result.contributions.append(row);
}

// Scores 1 inside the band and falls in a straight line to 0 at either end of the 0..1 range. For
// a band of 0.38 to 0.76, a value of 0.19 scores 0.5, and so does 0.88, which lies halfway between
// 0.76 and 1.
double bandScore(double x, double low, double high)
{
    const double v = std::clamp(x, 0.0, 1.0);
    if (v >= low && v <= high)
        return 1.0;
    // The checks on `low` here and on `high` below avoid a division by zero for a band that
    // reaches the end of the range.
    if (v < low)
        return low <= 1e-9 ? 0.0 : std::clamp(v / low, 0.0, 1.0);
    return high >= 0.999999999 ? 0.0 : std::clamp((1.0 - v) / (1.0 - high), 0.0, 1.0);
}

// Expects entries whose grams belong to the same dry total as `frame.totalDryGrams`. Eggs are
// added to the raw sums before saturation, and everything after the quick-mode return builds on
// the saturated values.
DoughStructureAssessment assessDoughStructure(const DoughStructureEntryMap &entries,
                                              const DoughStructureFrame &frame, bool quickMode)
{
    DoughStructureAssessment result;
    // Without dry mass no share can be formed, so the result goes back before `evaluated` is set.
    if (!(frame.totalDryGrams > 1e-6))
        return result;

    double weightedConfidence = 0.0;
    double cohesion = 0.0;
    double thermalSet = 0.0;
    double elasticity = 0.0;
    for (const DoughStructureEntry &entry : entries) {
        // Shares are taken of the whole dry mix, not of the entries' own sum: dry grams without an
        // entry add nothing and lower the confidence.
        const double share = entry.grams / frame.totalDryGrams;
        weightedConfidence += share * entry.confidence;
        // Binding feeds both cohesion and heat set, gluten feeds elasticity. For 200 g in 1000 g
        // with a binding of 0.6, `u` is 0.12, and a cohesion factor of 0.5 turns it into a
        // contribution of 0.06.
        const double u = share * entry.binding;
        const double g = share * entry.gluten;
        const double cohesionPart = u * entry.cohesionFactor;
        const double thermalPart = u * entry.thermalSetFactor;
        const double elasticityPart = g * entry.elasticityFactor;
        appendDoughContribution(result, {entry.key, entry.name, DoughMechanism::Cohesion, u, cohesionPart,
                                         entry.mechanism, 0},
                                entry.confidence);
        appendDoughContribution(result, {entry.key, entry.name, DoughMechanism::ThermalSet, u, thermalPart,
                                         entry.mechanism, 0},
                                entry.confidence);
        appendDoughContribution(result, {entry.key, entry.name, DoughMechanism::Elasticity, g, elasticityPart,
                                         entry.mechanism, 0},
                                entry.confidence);
        cohesion += cohesionPart;
        thermalSet += thermalPart;
        elasticity += elasticityPart;
    }

    const double f = frame.freshEggsPerKg;
    // Four eggs per kg give 0.22; eight would give 0.44 and stop at 0.36. A count that is not
    // positive and finite gives no effect.
    result.freshEggEffect = (f > 0.0 && std::isfinite(f)) ? std::min(kDough.eggEffectCap, kDough.eggEffectPerEgg * f) : 0.0;
    result.evaluated = true;
    // Stored before the eggs are added, so the result shows the ingredients' own part beside the
    // totals further down.
    result.ingredientCohesionRaw = cohesion;
    result.ingredientElasticityRaw = elasticity;
    result.ingredientThermalSetRaw = thermalSet;
    result.ingredientCohesion01 = saturated(cohesion);
    result.ingredientElasticity01 = saturated(elasticity);
    result.ingredientThermalSet01 = saturated(thermalSet);
    if (result.freshEggEffect > 1e-12) {
        const double egg = result.freshEggEffect;
        const QString id = QStringLiteral("egg_source:fresh");
        const QString name = RecipeInsightsText::tr("Fresh eggs");
        const QString mechanism = QStringLiteral("fresh_egg_existing_structural_effect");
        // Only a fifth of the egg effect stretches: an effect of 0.22 adds 0.044 to elasticity but
        // the full 0.22 to cohesion and heat set.
        const double stretch = kDough.eggElasticityShare * egg;
        appendDoughContribution(result, {id, name, DoughMechanism::Cohesion, egg, egg, mechanism, 0},
                                kDough.eggConfidence);
        appendDoughContribution(result, {id, name, DoughMechanism::ThermalSet, egg, egg, mechanism, 0},
                                kDough.eggConfidence);
        appendDoughContribution(result, {id, name, DoughMechanism::Elasticity, egg, stretch, mechanism, 0},
                                kDough.eggConfidence);
        // Only ever raises the confidence; a mix that is already surer than the floor keeps its
        // own value.
        weightedConfidence = std::max(kDough.eggConfidenceFloor, weightedConfidence);
        // Added to the raw sums, not to the saturated values, so eggs help less the stronger the
        // dough already is. A cohesion of 0.33 reads as 0.375; with 0.22 from eggs it becomes 0.55
        // and reads as 0.5.
        cohesion += egg;
        thermalSet += egg;
        elasticity += stretch;
    }
    result.cohesionRaw = cohesion;
    result.elasticityRaw = elasticity;
    result.thermalSetRaw = thermalSet;
    result.cohesion01 = saturated(cohesion);
    result.elasticity01 = saturated(elasticity);
    result.thermalSet01 = saturated(thermalSet);
    result.confidence = std::clamp(weightedConfidence, 0.0, 1.0);

    // Quick mode ends with the sums, the confidence and the contributions, which are left in the
    // order they were added. Strength, states and balance are not computed, and the hydration band
    // is not read.
    if (quickMode)
        return result;

    // With cohesion 0.5, heat set 0.6, elasticity 0.25 and water absorption 0.4 the strength is
    // 0.15 + 0.27 + 0.05 + 0.02 = 0.49.
    const double strength = std::clamp(kDough.cohesionWeight * result.cohesion01
                                           + kDough.thermalSetWeight * result.thermalSet01
                                           + kDough.elasticityWeight * result.elasticity01
                                           + kDough.waterAbsorptionWeight * std::clamp(frame.waterAbsorption, 0.0, 1.0),
                                       0.0, 1.0);
    result.structureStrength = strength;
    const double leakage = std::clamp(frame.leakageScore, 0.0, 1.0);
    const double porosity = std::clamp(frame.porosityScore, 0.0, 1.0);
    const int band = frame.hydrationBand;
    result.hydrationState = hydrationStateOf(band);

    // Each limit belongs to the state above it: a cohesion of exactly 0.28 is already moderate.
    if (result.cohesion01 < kDough.lowCohesion)
        result.cohesionState = DoughCohesionState::Low;
    else if (result.cohesion01 < kDough.moderateCohesion)
        result.cohesionState = DoughCohesionState::Moderate;
    else if (result.cohesion01 < kDough.goodCohesion)
        result.cohesionState = DoughCohesionState::Good;
    else
        result.cohesionState = DoughCohesionState::VeryHigh;

    if (result.thermalSet01 < kDough.lowThermalSet)
        result.thermalSetState = DoughThermalSetState::Low;
    else if (result.thermalSet01 < kDough.moderateThermalSet)
        result.thermalSetState = DoughThermalSetState::Moderate;
    else
        result.thermalSetState = DoughThermalSetState::Strong;

    // The first match wins, so the order is a ranking. Poor cohesion outranks the water state, and
    // a dry or sticky dough outranks the cohesion and elasticity pair. Soft comes after that pair:
    // in band 3, a cohesion of 0.75 with an elasticity of 0.1 is reported as high cohesion with
    // low elasticity.
    if (result.cohesion01 < kDough.lowCohesion)
        result.textureState = DoughTextureState::PotentiallyCrumbly;
    else if (band == 0 || band == 1)
        result.textureState = DoughTextureState::FirmDry;
    else if (band == 4)
        result.textureState = DoughTextureState::WetSticky;
    else if (result.cohesion01 > kDough.highCohesion && result.elasticity01 < kDough.lowElasticity)
        result.textureState = DoughTextureState::HighCohesionLowElasticity;
    else if (band == 3)
        result.textureState = DoughTextureState::Soft;
    else
        result.textureState = DoughTextureState::Balanced;

    // Weakness is tested first for each bait type; porosity and leakage matter only for boilies. A
    // boilie of strength 0.7 is too closed at porosity 0.2 and leakage 0.3, strong and open at 0.4
    // and 0.35, and plainly strong at porosity 0.3. Testing plain strength earlier would hide the
    // first two cases.
    if (strength < kDough.weakStrength)
        result.structureState = DoughMatrixState::Weak;
    else if (frame.baitType != BaitType::Boilie)
        result.structureState = strength >= kDough.strongStrength ? DoughMatrixState::Strong : DoughMatrixState::Balanced;
    else if (strength > kDough.closedStrength && porosity < kDough.closedPorosity && leakage < kDough.closedLeakage)
        result.structureState = DoughMatrixState::TooClosed;
    else if (strength >= kDough.openStrength && porosity >= kDough.openPorosity && leakage >= kDough.openLeakage)
        result.structureState = DoughMatrixState::StrongOpen;
    else if (strength >= kDough.strongStrength)
        result.structureState = DoughMatrixState::Strong;
    else
        result.structureState = DoughMatrixState::Balanced;

    // A bait type other than wafter or pop-up takes the boilie band.
    const Band strengthBand = frame.baitType == BaitType::Wafter  ? kDough.wafterStrengthBand
                              : frame.baitType == BaitType::Popup ? kDough.popupStrengthBand
                                                                  : kDough.boilieStrengthBand;
    // The balance is the mean of the band scores, so too much strength lowers it just as too
    // little does.
    double sum = bandScore(result.thermalSet01, kDough.thermalSetBand.low, kDough.thermalSetBand.high)
        + bandScore(result.cohesion01, kDough.cohesionBand.low, kDough.cohesionBand.high)
        + bandScore(strength, strengthBand.low, strengthBand.high);
    int terms = 3;
    // Porosity joins only for boilies, and the divisor grows with it, so other baits are not
    // marked down for a term they lack. Three full scores and a porosity score of 0.5 give 3.5 / 4
    // = 0.875.
    if (frame.baitType == BaitType::Boilie) {
        sum += bandScore(porosity, kDough.porosityBand.low, kDough.porosityBand.high);
        terms = 4;
    }
    result.structureBalance = std::clamp(sum / terms, 0.0, 1.0);

    // Largest contribution first. Values within 1e-12 of each other count as equal and are ordered
    // by kind and then by id, so rounding noise does not reorder the rows.
    std::stable_sort(result.contributions.begin(), result.contributions.end(),
                     [](const DoughStructureContribution &a, const DoughStructureContribution &b) {
                         if (a.contribution > b.contribution + 1e-12)
                             return true;
                         if (b.contribution > a.contribution + 1e-12)
                             return false;
                         if (a.kind != b.kind)
                             return a.kind < b.kind;
                         return a.id < b.id;
                     });
    return result;
}

namespace {

/** A dough entry of one ingredient key and line name, without grams. */
DoughStructureEntry resolveDoughEntry(const QString &key, const QString &name,
                                      const IngredientIntelligenceMap *intelligence, const InsightConfig &config)
{
    DoughStructureEntry entry;
    entry.key = key;
    entry.name = name;
    // Looked up by key alone; the name argument is left empty, so the line's wording cannot change
    // which record is found.
    const IngredientIntelligenceEntry found = IngredientIdentity::lookupIntelligence(intelligence, key, QString());
    const Ingredient *row = findCatalogIngredientByKey(config, key);
    // Without a knowledge record the overlay starts from a default one, so an ingredient known
    // only to the catalog can still get values.
    IngredientIntelligence knowledge = found.isFound() ? *found.record : IngredientIntelligence{};
    applyCatalogOverlay(knowledge, row);
    entry.binding = std::clamp(knowledge.binding, 0.0, 1.0);
    const double catalogGluten = row ? row->gluten.valueOr(0.0) : 0.0;
    // Takes the higher of the catalog's and the knowledge's gluten, each limited to 0..1. The
    // binding profile below receives this merged value, so it has to be settled first.
    entry.gluten = std::max(std::clamp(catalogGluten, 0.0, 1.0), std::clamp(knowledge.gluten, 0.0, 1.0));
    const FunctionalBindingProfile profile =
        functionalBindingProfile(key, structureTokens(knowledge, row), row, entry.gluten);
    entry.cohesionFactor = profile.cohesionFactor;
    entry.elasticityFactor = profile.elasticityFactor;
    entry.thermalSetFactor = profile.thermalSetFactor;
    entry.profileConfidence = profile.confidence;
    entry.mechanism = profile.mechanism;
    // A described ingredient gets its profile's confidence, but at least 0.2. One found in neither
    // source stays at 0.2, even if its profile claims more.
    entry.confidence =
        (found.isFound() || row) ? std::max(kDough.unknownConfidence, profile.confidence) : kDough.unknownConfidence;
    // The line's own name takes precedence; the catalog name only fills an empty one.
    if (entry.name.isEmpty() && row)
        entry.name = row->name;
    return entry;
}

} // namespace

// Merges the dry lines into one entry per canonical key. For a key that occurs twice, the first
// line settles the entry, including its name, and later lines only add grams.
DoughStructureEntryMap collectDoughStructureEntries(const Recipe &recipe,
                                                    const IngredientIntelligenceMap *intelligence,
                                                    const InsightConfig &config)
{
    // An entry depends on its key, the line's name, the shared data and the
    // one row its key finds: remembered like the line identities, and kept
    // after an edit of another row.
    using EntryKey = std::pair<QString, QString>;
    static ScopedSharedMemo<AnalysisDataScope, EntryKey, DoughStructureEntry> memo;
    static CarriedRowMemo<EntryKey, DoughStructureEntry> rowMemo;
    // Says which shared data the entries were resolved from. Without it nothing is remembered,
    // because a stored entry could not be tied to the data behind it.
    const std::optional<AnalysisDataScope> scope = analysisDataScope(config, intelligence);

    DoughStructureEntryMap entries;
    int unresolved = 0;
    for (const RecipeLine &line : recipe.items) {
        // The negated comparison also skips a dose that is not a number.
        if (line.type != RecipeLineType::Dry || !(line.gramsPerKg > 0.0))
            continue;
        const QString key = canonicalIngredientKey(line.ingredientId);
        // Each line without a usable key gets its own numbered map key; under one common empty
        // key, unrelated ingredients would be merged.
        const QString mapKey = key.isEmpty() ? QStringLiteral("__unresolved_%1").arg(++unresolved) : key;
        DoughStructureEntry &entry = doughEntryFor(entries, mapKey);
        // True only for a freshly inserted entry. An unresolved line keeps an empty key, so the
        // mechanism is tested too.
        if (entry.key.isEmpty() && entry.mechanism.isEmpty()) {
            const QString name = line.name.trimmed();
            // No lookup is tried without a key: the line keeps the default factors, and the
            // mechanism text records why.
            if (key.isEmpty()) {
                entry.key = key;
                entry.name = name;
                entry.mechanism = QStringLiteral("missing_ingredient_id_fail_closed");
            } else if (scope && scope->catalog) {
                const PreparedCatalog &prepared = *scope->catalog;
                // Remembered per key and name together, since the name is part of the stored
                // entry.
                entry = rowMemo.get(
                    prepared, *config.catalog, scope->knowledge, EntryKey{key, name},
                    [&] { return resolveDoughEntry(key, name, intelligence, config); },
                    [&](const DoughStructureEntry &) {
                        // Reports which catalog row the entry was read from, so the memo can tell
                        // an edit of that row from an edit of another. The reads count as known
                        // only if the row has a position in the prepared catalog.
                        CatalogRowReads reads;
                        if (const Ingredient *row = findCatalogIngredientByKey(config, key)) {
                            reads.rows.append(prepared.positionOf(row));
                            reads.known = reads.rows.at(0) >= 0;
                        }
                        return reads;
                    },
                    [](DoughStructureEntry &, const Ingredient *, const Ingredient *) {});
            } else if (scope) {
                // With a scope but no prepared catalog there are no row positions to track, so the
                // entry is remembered for the scope as a whole.
                entry = memo.get(*scope, EntryKey{key, name},
                                 [&] { return resolveDoughEntry(key, name, intelligence, config); });
            } else {
                entry = resolveDoughEntry(key, name, intelligence, config);
            }
        }
        // Must come after the assignments above, which replace the whole entry. It also keeps the
        // remembered entries free of one recipe's grams.
        entry.grams += line.gramsPerKg;
    }
    return entries;
}

// Only the egg liquid is taken over from the configuration; the other settings stay at their
// defaults. A negative value is treated as 0.
int doughHydrationBand(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                       const InsightConfig &config)
{
    AppSettings settings;
    settings.eggLiquidMl = std::max(0.0, config.eggLiquidMl);
    return RecipeMath::doughWorkability(recipe, settings, inventoryRows, config.catalog, recipe.baitType).band;
}

// Water absorption, leakage and porosity are read from `insight`, so those scores must be final
// before a full evaluation.
DoughStructureAssessment evaluateDoughStructure(const Recipe &recipe,
                                                const QList<InventoryIngredientRow> &inventoryRows,
                                                const InsightConfig &config, const RecipeCompositionInsight &insight,
                                                double totalDryGrams, bool quickMode)
{
    // The same limit as in `assessDoughStructure`, tested here first to spare the egg and
    // ingredient lookups for an empty mix.
    if (!(totalDryGrams > 1e-6))
        return {};
    AppSettings settings;
    settings.eggLiquidMl = std::max(0.0, config.eggLiquidMl);
    const EggSystemState eggs = RecipeMath::computeEggSystem(recipe, settings, inventoryRows, config.catalog);

    DoughStructureFrame frame;
    frame.totalDryGrams = totalDryGrams;
    frame.freshEggsPerKg = eggs.freshEggCount;
    frame.waterAbsorption = insight.waterAbsorptionScore;
    frame.leakageScore = insight.leakageScore;
    frame.porosityScore = insight.porosityScore;
    frame.baitType = recipe.baitType;
    // The workability calculation is skipped in quick mode, because the assessment returns before
    // it would use the band.
    if (!quickMode)
        frame.hydrationBand = doughHydrationBand(recipe, inventoryRows, config);
    return assessDoughStructure(
        collectDoughStructureEntries(recipe, SharedAnalysisDataSnapshot::pinnedIntelligence(), config), frame,
        quickMode);
}

} // namespace RecipeInsightsService
