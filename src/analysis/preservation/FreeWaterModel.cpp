/*
 * Estimates how much water in a recipe stays unbound. It adds plain water, the part of the fresh
 * egg water that dry egg support leaves uncovered, and half the corn steep liquor, then subtracts
 * what binder lines hold. compute combines these parts and afterwards goes through the lines once
 * more for glycol, sorbate and salt, since a stabilised dry-egg recipe counts only a fraction of
 * the result. Line names drive the binder factors, so the order of the name tests affects the
 * numbers. The debug output does not feed back into the results.
 */
#include "analysis/preservation/FreeWaterModel.h"

#include "analysis/AnalysisLog.h"
#include "analysis/eggs/EggSystem.h"
#include "analysis/PhysicalAmount.h"
#include "analysis/preservation/PreservationSystem.h"
#include "analysis/preservation/ShelfTrace.h"
#include "analysis/results/InsightConfig.h"
#include "core/AppSettings.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/KeywordMatch.h"
#include "core/Recipe.h"

#include <algorithm>

namespace {

// The search is case-sensitive and the words are lower case, so the name must be lower-cased
// beforehand.
bool has(const QString &text, const char *word)
{
    return text.contains(QLatin1String(word));
}

// "egg" only at the start of a word: "veggie" is no egg product.
bool hasEgg(const QString &lowerName)
{
    return containsWordStart(lowerName, u"egg");
}

// The first match wins, so the order of the tests is part of the rule. "egg albumin powder" gets
// the albumin factor 0.4 and not the 0.45 of egg powder, and a name with both casein and milk
// protein gets 0.22.
double dryBinderFactor(const QString &name)
{
    const bool egg = hasEgg(name);
    // "lactalbumin" contains "albumin". The exclusion in the bare albumin test lets a plain
    // lactalbumin line go on to its own factor of 0.25.
    if (has(name, "egg albumin") || (egg && has(name, "albumin"))
        || (has(name, "albumin") && !has(name, "lactalbumin")) || (has(name, "egg white") && has(name, "protein")))
        return 0.4;
    if ((has(name, "whole egg") && has(name, "powder")) || (egg && has(name, "powder")) || has(name, "dry egg"))
        return 0.45;
    if (has(name, "lactalbumin"))
        return 0.25;
    if (has(name, "casein"))
        return 0.22;
    if (has(name, "milk protein") || has(name, "milk powder") || has(name, "whey protein"))
        return 0.14;
    if (has(name, "semolina"))
        return 0.05;
    if (has(name, "soy flour") || has(name, "soya flour"))
        return 0.04;
    if (has(name, "wheat flour") || has(name, "gluten"))
        return 0.03;
    if (has(name, "fishmeal") || has(name, "fish meal") || has(name, "lt94"))
        return 0.025;
    if (has(name, "hydrolysate"))
        return 0.015;
    return 0.0;
}

// Water-holding factors, separate from the egg coverage factors above. Here albumin counts only
// together with egg, and casein is tested first, so a name with both gets 1.2.
double bindingFactor(const QString &name)
{
    if (has(name, "casein"))
        return 1.2;
    if (has(name, "egg albumin") || (hasEgg(name) && has(name, "albumin")))
        return 1.5;
    if (has(name, "semolina"))
        return 0.5;
    if (has(name, "soy flour") || has(name, "soya flour"))
        return 0.6;
    return 0.0;
}

// Gives the trace a label for the water figure and has no effect on it. Without eggs uncoveredEggs
// is 0 as well, so the first test picks out recipes whose egg water comes from liquid egg lines
// alone.
const char *freshEggWaterReason(double liquidEggG, double uncoveredEggs, double eggs, double supportTotal,
                                bool humectantOrPreservative)
{
    constexpr double eps = 1e-9;
    if (liquidEggG > eps && uncoveredEggs < eps && eggs < eps)
        return "liquid_egg_line_only";
    if (uncoveredEggs < eps && eggs > eps)
        return humectantOrPreservative ? "dry_binder_system_covers_fresh_slot" : "support_covers_fresh_slot";
    if (uncoveredEggs > eps)
        return "partial_fresh_uncovered";
    if (eggs < eps && supportTotal > eps)
        return "no_slot_no_fresh_water";
    if (liquidEggG > eps)
        return "liquid_egg_line_added";
    return "no_uncovered_fresh_slot";
}

// Wraps the one setting passed on to the egg system; the other settings keep their defaults.
AppSettings settingsWithEggLiquid(double eggLiquidMl)
{
    AppSettings settings;
    settings.eggLiquidMl = eggLiquidMl;
    return settings;
}

} // namespace

FreeWaterResult FreeWaterModel::compute(const Recipe &recipe, const InsightConfig *config,
                                        const QList<InventoryIngredientRow> *inventoryRows)
{
    // Declared outside the branch because config may point to it until the function returns.
    InsightConfig defaultConfig;
    if (!config) {
        defaultConfig.eggLiquidMl = std::max(0.0, recipe.mlPerEgg);
        config = &defaultConfig;
    }
    // A named empty list, so that the reference below has something to bind to for the whole call.
    const QList<InventoryIngredientRow> noRows;
    const QList<InventoryIngredientRow> &rows = inventoryRows ? *inventoryRows : noRows;

    FreeWaterResult result;
    result.plainWater = nonNegativeAmount(recipe.extraWaterMlPerKg);
    result.freshEggWater = freshEggWater(recipe, *config, rows);
    const CslAndBindingCapacity csl = cslAndBindingCapacity(recipe);
    result.cslMl = csl.cslMl;
    result.cslFreeWater = csl.cslFreeWater;
    result.bindingCapacity = csl.bindingCapacity;
    // Egg water 90, plain water 100, free corn steep liquor 10 and capacity 30 give 170. A
    // capacity above the sum gives 0, so spare binding is not carried on as negative water.
    result.rawFreeWater
        = std::max(0.0, result.freshEggWater + result.plainWater + result.cslFreeWater - result.bindingCapacity);

    // Only the effective dry egg amount is read from this state, for the shelf-stable test below;
    // the egg water itself was worked out in freshEggWater.
    const EggSystemState egg
        = RecipeMath::detectEggSources(recipe, settingsWithEggLiquid(config->eggLiquidMl), rows, config->catalog);
    double propyleneGlycolMl = 0.0;
    double sorbateG = 0.0;
    double saltG = 0.0;
    for (const RecipeLine &line : recipe.items) {
        const PreservationLineClass cls = PreservationSystem::classifyLine(
            line, ShelfLifeEstimator::findCatalogIngredientForLine(config->catalog, line));
        propyleneGlycolMl += cls.propyleneGlycolMl;
        sorbateG += cls.potassiumSorbateG;
        saltG += cls.saltG;
    }
    // All the conditions must hold together, and there is no gradual transition: 200 ml of raw
    // free water becomes 40 ml, but with 79 ml of glycol it stays 200 ml.
    const bool dryEggShelfStableSystem = recipe.eggsPerKg <= 0.01 && egg.effectiveDryEggG >= 50.0
                                         && propyleneGlycolMl >= 80.0 && sorbateG >= 2.0 && saltG >= 5.0
                                         && recipe.extraWaterMlPerKg >= 250.0;
    // A dry-egg system holds its water phase with glycol, sorbate and salt; only a fifth acts as free water.
    const double effective = dryEggShelfStableSystem ? result.rawFreeWater * 0.2 : result.rawFreeWater;
    result.effectiveFreeWater = std::max(0.0, effective);

    if (shelfTraceEnabled()) {
        qCDebug(lcAnalysis).nospace() << "[SHELF_DRY_EGG_SCORE_WATER_ADJUST] " << "recipe=" << recipe.name
                            << " dryEggShelfStableSystem=" << dryEggShelfStableSystem
                            << " rawFreeWater=" << result.rawFreeWater << " effectiveFreeWaterForShelfScore=" << effective
                            << " propyleneGlycolMl=" << propyleneGlycolMl << " potassiumSorbateG=" << sorbateG
                            << " saltG=" << saltG << " effectiveDryEggPowderG=" << egg.effectiveDryEggG;
    }
    return result;
}

double FreeWaterModel::freshEggWater(const Recipe &recipe, const InsightConfig &config,
                                     const QList<InventoryIngredientRow> &inventoryRows)
{
    const double eggs = nonNegativeAmount(recipe.eggsPerKg);
    // The resolved value goes both into the egg system and into the water formula below, so the
    // two work with the same egg size.
    const double eggLiquid = config.eggLiquidMl > 1e-9 ? config.eggLiquidMl : std::max(0.0, recipe.mlPerEgg);
    const EggSystemState egg
        = RecipeMath::computeEggSystem(recipe, settingsWithEggLiquid(eggLiquid), inventoryRows, config.catalog);

    // The three parts are expressed in eggs, which lets their sum be divided by the egg count
    // below. For example, 60 g of albumin count as 60 * 0.78 / 6 = 7.8 eggs.
    const double wholeEggReplacement = std::max(0.0, egg.totalDryEggEquivalentEggs);
    const double structuralMoistureBinding = egg.albuminG * 0.78 / 6.0;
    const double otherApproved = egg.genericEggCompound * 0.36 / 6.0 + egg.yolkG * 0.32 / 6.0;
    const double supportTotal = wholeEggReplacement + structuralMoistureBinding + otherApproved;
    const bool eggTrace = eggTraceEnabled();
    if (eggTrace) {
        qCDebug(lcAnalysis).nospace() << "[SHELF_EGG_SUPPORT_PARTS] " << "wholeEggReplacement=" << wholeEggReplacement
                            << " structuralMoistureBinding=" << structuralMoistureBinding
                            << " otherApproved=" << otherApproved << " total=" << supportTotal;
    }

    // This cap is looser than the 1.2 limit on the ratio below, so it bounds the traced score
    // without changing the water. With no eggs it makes the score 0.
    const double dryBinderCoverageScore = std::min(1.5 * eggs, dryBinderEggCoverage(recipe));
    const bool humectantOrPreservative
        = PreservationSystem::hasFormulatedShelfStabilization(recipe.items, config.catalog);
    // One measure replaces the other; they are not added, as the same dry egg line can appear in
    // both.
    const double coverage = humectantOrPreservative ? dryBinderCoverageScore : supportTotal;
    // Without fresh eggs there is nothing to cover, and the zero ratio avoids a division by zero.
    const double ratio = eggs > 1e-9 ? coverage / eggs : 0.0;
    const double covered = std::max(0.0, std::min(ratio, 1.2));
    const double uncovered = std::max(0.0, 1.0 - covered);
    // Squaring makes partial cover count more than its share. For 10 eggs with cover for 5,
    // uncovered is 0.5 and 2.5 eggs remain; at 50 ml per egg that is 0.75 * 2.5 * 50 = 93.75 ml.
    const double uncoveredEggs = uncovered * uncovered * eggs;
    // Liquid egg lines are outside the coverage: 100 g add 75 however much dry support the recipe
    // has.
    const double water = 0.75 * uncoveredEggs * eggLiquid + 0.75 * egg.liquidEggG;

    if (eggTrace || shelfTraceEnabled()) {
        qCDebug(lcAnalysis).nospace() << "[SHELF_EGG_WATER_MODEL] " << "eggsPerKg=" << eggs << " eggLiquidMl=" << eggLiquid
                            << " supportTotal=" << supportTotal << " wholeEggReplacement=" << wholeEggReplacement
                            << " structuralMoistureBinding=" << structuralMoistureBinding
                            << " dryBinderCoverageScore=" << dryBinderCoverageScore
                            << " humectantOrPreservative=" << humectantOrPreservative << " freshEggWater=" << water
                            << " reason="
                            << freshEggWaterReason(egg.liquidEggG, uncoveredEggs, eggs, supportTotal,
                                                   humectantOrPreservative);
    }
    return water;
}

// For example, 20 g of egg albumin and 200 g of semolina cover 8 + 10 = 18 eggs. The sum has no
// upper limit here; the caller caps it.
double FreeWaterModel::dryBinderEggCoverage(const Recipe &recipe)
{
    double coverage = 0.0;
    for (const RecipeLine &line : recipe.items) {
        // The line kind is checked before the name, so a liquid line with a matching name adds
        // nothing.
        if (line.type != RecipeLineType::Dry)
            continue;
        coverage += nonNegativeAmount(line.gramsPerKg) * dryBinderFactor(line.name.toLower());
    }
    return coverage;
}

// Unlike the egg coverage, this reads lines of every kind. A dry casein line can therefore count
// twice, once as egg cover and once as water capacity.
CslAndBindingCapacity FreeWaterModel::cslAndBindingCapacity(const Recipe &recipe)
{
    CslAndBindingCapacity result;
    double held = 0.0;
    for (const RecipeLine &line : recipe.items) {
        const QString name = line.name.toLower();
        // The same figure is added to cslMl unchanged, so one gram counts as one millilitre.
        const double grams = nonNegativeAmount(line.gramsPerKg);
        // A word start, so that names merely containing the letters are not taken for corn steep liquor.
        if (containsWordStart(name, u"csl"))
            result.cslMl += grams;
        held += grams * bindingFactor(name);
    }
    result.cslFreeWater = 0.5 * result.cslMl;
    // 100 g of casein hold 100 * 1.2 = 120, of which 0.6 counts, giving a capacity of 72.
    result.bindingCapacity = 0.6 * held;
    return result;
}

// The preservation power and the free water are only printed; the caller supplies the figures it
// worked with.
void FreeWaterModel::logParts(const FreeWaterResult &result, double preservationPower, double freeWater)
{
    if (!shelfTraceEnabled())
        return;
    qCDebug(lcAnalysis).nospace() << "[FREE_WATER_MODEL] " << "plainWater=" << result.plainWater
                        << " freshEggWater=" << result.freshEggWater << " cslMl=" << result.cslMl
                        << " cslFreeWater=" << result.cslFreeWater << " bindingCapacity=" << result.bindingCapacity
                        << " preservationPower=" << preservationPower << " freeWater=" << freeWater;
}
