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

double saturated(double x)
{
    if (!(x > 0.0) || !std::isfinite(x))
        return 0.0;
    return std::clamp(x / (x + 0.55), 0.0, 1.0);
}

int confidenceBandOf(double confidence)
{
    if (confidence >= 0.8)
        return 3;
    if (confidence >= 0.55)
        return 2;
    if (confidence > 0.0)
        return 1;
    return 0;
}

QString hydrationStateOf(int band)
{
    switch (band) {
    case 0:
        return QStringLiteral("too_dry");
    case 1:
        return QStringLiteral("dry_firm");
    case 3:
        return QStringLiteral("soft");
    case 4:
        return QStringLiteral("wet_sticky");
    default:
        return QStringLiteral("workable");
    }
}

} // namespace

namespace RecipeInsightsService {

DoughStructureEntry &doughEntryFor(DoughStructureEntryMap &entries, const QString &mapKey)
{
    auto it = entries.find(mapKey);
    if (it == entries.end())
        it = entries.insert(mapKey, DoughStructureEntry{});
    return it.value();
}

void appendDoughContribution(DoughStructureAssessment &result, DoughStructureContribution row, double confidence)
{
    if (!(row.contribution > 1e-12))
        return;
    row.confidenceBand = confidenceBandOf(confidence);
    result.contributions.append(row);
}

double bandScore(double x, double low, double high)
{
    const double v = std::clamp(x, 0.0, 1.0);
    if (v >= low && v <= high)
        return 1.0;
    if (v < low)
        return low <= 1e-9 ? 0.0 : std::clamp(v / low, 0.0, 1.0);
    return high >= 0.999999999 ? 0.0 : std::clamp((1.0 - v) / (1.0 - high), 0.0, 1.0);
}

DoughStructureAssessment assessDoughStructure(const DoughStructureEntryMap &entries,
                                              const DoughStructureFrame &frame, bool quickMode)
{
    DoughStructureAssessment result;
    if (!(frame.totalDryGrams > 1e-6))
        return result;

    double weightedConfidence = 0.0;
    double cohesion = 0.0;
    double thermalSet = 0.0;
    double elasticity = 0.0;
    for (const DoughStructureEntry &entry : entries) {
        const double share = entry.grams / frame.totalDryGrams;
        weightedConfidence += share * entry.confidence;
        const double u = share * entry.binding;
        const double g = share * entry.gluten;
        const double cohesionPart = u * entry.cohesionFactor;
        const double thermalPart = u * entry.thermalSetFactor;
        const double elasticityPart = g * entry.elasticityFactor;
        appendDoughContribution(result, {entry.key, entry.name, QStringLiteral("dough_cohesion"), u, cohesionPart,
                                         entry.mechanism, 0},
                                entry.confidence);
        appendDoughContribution(result, {entry.key, entry.name, QStringLiteral("thermal_set"), u, thermalPart,
                                         entry.mechanism, 0},
                                entry.confidence);
        appendDoughContribution(result, {entry.key, entry.name, QStringLiteral("elasticity"), g, elasticityPart,
                                         entry.mechanism, 0},
                                entry.confidence);
        cohesion += cohesionPart;
        thermalSet += thermalPart;
        elasticity += elasticityPart;
    }

    const double f = frame.freshEggsPerKg;
    result.freshEggEffect = (f > 0.0 && std::isfinite(f)) ? std::min(0.36, 0.055 * f) : 0.0;
    result.evaluated = true;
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
        appendDoughContribution(result, {id, name, QStringLiteral("dough_cohesion"), egg, egg, mechanism, 0}, 0.95);
        appendDoughContribution(result, {id, name, QStringLiteral("thermal_set"), egg, egg, mechanism, 0}, 0.95);
        appendDoughContribution(result, {id, name, QStringLiteral("elasticity"), egg, 0.2 * egg, mechanism, 0}, 0.95);
        weightedConfidence = std::max(0.72, weightedConfidence);
        cohesion += egg;
        thermalSet += egg;
        elasticity += 0.2 * egg;
    }
    result.cohesionRaw = cohesion;
    result.elasticityRaw = elasticity;
    result.thermalSetRaw = thermalSet;
    result.cohesion01 = saturated(cohesion);
    result.elasticity01 = saturated(elasticity);
    result.thermalSet01 = saturated(thermalSet);
    result.confidence = std::clamp(weightedConfidence, 0.0, 1.0);

    if (quickMode)
        return result;

    const double strength = std::clamp(0.3 * result.cohesion01 + 0.45 * result.thermalSet01
                                           + 0.2 * result.elasticity01
                                           + 0.05 * std::clamp(frame.waterAbsorption, 0.0, 1.0),
                                       0.0, 1.0);
    result.structureStrength = strength;
    const double leakage = std::clamp(frame.leakageScore, 0.0, 1.0);
    const double porosity = std::clamp(frame.porosityScore, 0.0, 1.0);
    const int band = frame.hydrationBand;
    result.hydrationState = hydrationStateOf(band);

    if (result.cohesion01 < 0.28)
        result.cohesionState = QStringLiteral("low_cohesion");
    else if (result.cohesion01 < 0.48)
        result.cohesionState = QStringLiteral("moderate_cohesion");
    else if (result.cohesion01 < 0.74)
        result.cohesionState = QStringLiteral("good_cohesion");
    else
        result.cohesionState = QStringLiteral("very_high_cohesion");

    if (result.thermalSet01 < 0.28)
        result.thermalSetState = QStringLiteral("low_thermal_set");
    else if (result.thermalSet01 < 0.52)
        result.thermalSetState = QStringLiteral("moderate_thermal_set");
    else
        result.thermalSetState = QStringLiteral("strong_thermal_set");

    if (result.cohesion01 < 0.28)
        result.textureState = QStringLiteral("potentially_crumbly");
    else if (band == 0 || band == 1)
        result.textureState = QStringLiteral("firm_dry");
    else if (band == 4)
        result.textureState = QStringLiteral("wet_sticky");
    else if (result.cohesion01 > 0.7 && result.elasticity01 < 0.22)
        result.textureState = QStringLiteral("high_cohesion_low_elasticity");
    else if (band == 3)
        result.textureState = QStringLiteral("soft");
    else
        result.textureState = QStringLiteral("balanced");

    if (strength < 0.36)
        result.structureState = QStringLiteral("weak");
    else if (frame.baitType != BaitType::Boilie)
        result.structureState = strength >= 0.66 ? QStringLiteral("strong") : QStringLiteral("balanced");
    else if (strength > 0.62 && porosity < 0.28 && leakage < 0.34)
        result.structureState = QStringLiteral("too_closed");
    else if (strength >= 0.58 && porosity >= 0.34 && leakage >= 0.3)
        result.structureState = QStringLiteral("strong_open");
    else if (strength >= 0.66)
        result.structureState = QStringLiteral("strong");
    else
        result.structureState = QStringLiteral("balanced");

    double low = 0.4;
    double high = 0.74;
    if (frame.baitType == BaitType::Wafter) {
        low = 0.36;
        high = 0.66;
    } else if (frame.baitType == BaitType::Popup) {
        low = 0.46;
        high = 0.8;
    }
    double sum = bandScore(result.thermalSet01, 0.38, 0.76) + bandScore(result.cohesion01, 0.38, 0.74)
        + bandScore(strength, low, high);
    int terms = 3;
    if (frame.baitType == BaitType::Boilie) {
        sum += bandScore(porosity, 0.28, 0.64);
        terms = 4;
    }
    result.structureBalance = std::clamp(sum / terms, 0.0, 1.0);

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
    const IngredientIntelligenceEntry found = IngredientIdentity::lookupIntelligence(intelligence, key, QString());
    const Ingredient *row = findCatalogIngredientByKey(config, key);
    IngredientIntelligence knowledge = found.isFound() ? *found.record : IngredientIntelligence{};
    applyCatalogOverlay(knowledge, row);
    entry.binding = std::clamp(knowledge.binding, 0.0, 1.0);
    const double catalogGluten = row ? row->gluten.valueOr(0.0) : 0.0;
    entry.gluten = std::max(std::clamp(catalogGluten, 0.0, 1.0), std::clamp(knowledge.gluten, 0.0, 1.0));
    const FunctionalBindingProfile profile =
        functionalBindingProfile(key, structureTokens(knowledge, row), row, entry.gluten);
    entry.cohesionFactor = profile.cohesionFactor;
    entry.elasticityFactor = profile.elasticityFactor;
    entry.thermalSetFactor = profile.thermalSetFactor;
    entry.profileConfidence = profile.confidence;
    entry.mechanism = profile.mechanism;
    entry.confidence = (found.isFound() || row) ? std::max(0.2, profile.confidence) : 0.2;
    if (entry.name.isEmpty() && row)
        entry.name = row->name;
    return entry;
}

} // namespace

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
    const std::optional<AnalysisDataScope> scope = analysisDataScope(config, intelligence);

    DoughStructureEntryMap entries;
    int unresolved = 0;
    for (const RecipeLine &line : recipe.items) {
        if (line.type != QLatin1String("dry") || !(line.gramsPerKg > 0.0))
            continue;
        const QString key = canonicalIngredientKey(line.ingredientId);
        const QString mapKey = key.isEmpty() ? QStringLiteral("__unresolved_%1").arg(++unresolved) : key;
        DoughStructureEntry &entry = doughEntryFor(entries, mapKey);
        if (entry.key.isEmpty() && entry.mechanism.isEmpty()) {
            const QString name = line.name.trimmed();
            if (key.isEmpty()) {
                entry.key = key;
                entry.name = name;
                entry.mechanism = QStringLiteral("missing_ingredient_id_fail_closed");
            } else if (scope && scope->catalog) {
                const PreparedCatalog &prepared = *scope->catalog;
                entry = rowMemo.get(
                    prepared, *config.catalog, scope->knowledge, EntryKey{key, name},
                    [&] { return resolveDoughEntry(key, name, intelligence, config); },
                    [&](const DoughStructureEntry &) {
                        CatalogRowReads reads;
                        if (const Ingredient *row = findCatalogIngredientByKey(config, key)) {
                            reads.rows.append(prepared.positionOf(row));
                            reads.known = reads.rows.at(0) >= 0;
                        }
                        return reads;
                    },
                    [](DoughStructureEntry &, const Ingredient *, const Ingredient *) {});
            } else if (scope) {
                entry = memo.get(*scope, EntryKey{key, name},
                                 [&] { return resolveDoughEntry(key, name, intelligence, config); });
            } else {
                entry = resolveDoughEntry(key, name, intelligence, config);
            }
        }
        entry.grams += line.gramsPerKg;
    }
    return entries;
}

int doughHydrationBand(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                       const InsightConfig &config)
{
    AppSettings settings;
    settings.eggLiquidMl = std::max(0.0, config.eggLiquidMl);
    const WorkabilityState workability =
        MoistureModel::computeWorkability(recipe, settings, inventoryRows, config.catalog, -1.0);
    return RecipeMath::classifyHydrationBand(workability.effectiveHydrationPct, recipe.baitType);
}

DoughStructureAssessment evaluateDoughStructure(const Recipe &recipe,
                                                const QList<InventoryIngredientRow> &inventoryRows,
                                                const InsightConfig &config, const RecipeCompositionInsight &insight,
                                                double totalDryGrams, bool quickMode)
{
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
    if (!quickMode)
        frame.hydrationBand = doughHydrationBand(recipe, inventoryRows, config);
    return assessDoughStructure(
        collectDoughStructureEntries(recipe, SharedAnalysisDataSnapshot::pinnedIntelligence(), config), frame,
        quickMode);
}

} // namespace RecipeInsightsService
