/*
 * Builds the recipe that quality and performance are scored on when preservation agents should not
 * count. The agents are summed over the whole recipe first, because whether a salt line goes
 * depends on the glycol and sorbate found in the other lines. The wants functions decide from
 * those sums whether a copy is needed, and the make functions drop the lines and turn the glycol
 * volume into eggs and water. The source recipe is never changed.
 */
#include "analysis/insights/PreservationPerformanceCopy.h"

#include "analysis/AnalysisLog.h"
#include "analysis/preservation/PreservationSystem.h"
#include "analysis/insights/IngredientClasses.h"
#include "analysis/results/InsightConfig.h"
#include "core/Recipe.h"
#include "core/SharedMemo.h"

#include <algorithm>

namespace {

// The small margin above 12 lets an amount of 12 g that carries a rounding error still count.
constexpr double kSaltLineMaxG = 12.000001;

// Expects a name already in lower case, as the search is case-sensitive.
bool isCountedSalt(const QString &lowerName)
{
    return !lowerName.contains(QLatin1String("epsom")) && !lowerName.contains(QLatin1String("himalayan"));
}

double nonNegative(double grams)
{
    return grams > 0.0 ? grams : 0.0;
}

} // namespace

namespace RecipeInsightsService {

PreservationSignals shelfSignalsForCacheKey(const Recipe &recipe, const QList<Ingredient> *catalog)
{
    PreservationSignals agents;
    for (const RecipeLine &line : recipe.items) {
        const PreservationLineClass cls = PreservationSystem::classifyLine(
            line, ShelfLifeEstimator::findCatalogIngredientForLine(catalog, line));
        agents.pgMl += cls.propyleneGlycolMl;
        agents.sorbateG += cls.potassiumSorbateG;
        // A line over the limit adds nothing rather than its first 12 g. The limit is tested on
        // the line's own amount, while the sum takes the classified salt.
        if (cls.saltG > 1e-9 && isCountedSalt(line.name.trimmed().toLower())
            && nonNegative(line.gramsPerKg) <= kSaltLineMaxG)
            agents.saltG += cls.saltG;
    }
    return agents;
}

bool isPreservationLine(const RecipeLine &line, const PreservationSignals &agents)
{
    // What the line's texts say is asked per line of every analysis; only the
    // salt rule reads the amounts. The texts' answer is remembered for every thread.
    enum class TextClass { None, Preservation, CountedSalt };
    // The key is the id and the name, so the function below may read nothing else of the line; an
    // amount used there would be remembered for other lines with the same texts.
    static SharedMemo<TextClass, std::pair<QString, QString>> memo;
    const TextClass textClass = memo.get({line.ingredientId, line.name}, [&] {
        const QString name = line.name.trimmed().toLower();
        if (preservationClass(line.ingredientId, name, QString(), QString()))
            return TextClass::Preservation;
        if (name.contains(QLatin1String("propylene")) && name.contains(QLatin1String("glycol")))
            return TextClass::Preservation;
        if (name.contains(QLatin1String("potassium")) && name.contains(QLatin1String("sorbate")))
            return TextClass::Preservation;
        if (name.contains(QLatin1String("salt")) && isCountedSalt(name))
            return TextClass::CountedSalt;
        return TextClass::None;
    });
    // 10 g/kg of salt leaves the copy beside 5 ml of glycol but stays when neither agent exceeds
    // 0.1.
    if (textClass == TextClass::CountedSalt)
        return nonNegative(line.gramsPerKg) <= kSaltLineMaxG && (agents.pgMl > 0.1 || agents.sorbateG > 0.1);
    return textClass == TextClass::Preservation;
}

Recipe makePreservationPerformanceCopy(const Recipe &recipe, const InsightConfig &config)
{
    return makePreservationPerformanceCopy(recipe, config, shelfSignalsForCacheKey(recipe, config.catalog));
}

Recipe makePreservationPerformanceCopy(const Recipe &recipe, const InsightConfig &config,
                                       const PreservationSignals &agents)
{
    Recipe copy = recipe;

    // The removed lines are named only in the log, so their texts are built only while it is read.
    const bool logged = lcAnalysis().isDebugEnabled();
    QStringList removed;
    copy.items.clear();
    copy.items.reserve(recipe.items.size());
    for (const RecipeLine &line : recipe.items) {
        if (!isPreservationLine(line, agents))
            copy.items.append(line);
        else if (logged)
            removed << QStringLiteral("%1 (%2 g/kg)").arg(line.name, QString::number(line.gramsPerKg, 'f', 1));
    }

    const double eggs = recipe.eggsPerKg;
    const double pg = agents.pgMl;
    double addedEggs = 0.0;
    double leftOver = pg;
    // At 40 ml per egg, 60 ml of glycol adds 1.5 eggs and no water; 2000 ml stops at 40 eggs and
    // leaves 400 ml as water. From 8 eggs upwards the whole volume becomes water.
    if (eggs < 8.0 && pg > 1e-9) {
        // The floor prevents a division by zero; without an egg volume the 40-egg cap applies and
        // practically all the glycol still goes to water.
        const double perEgg = std::max(config.eggLiquidMl, 1e-6);
        addedEggs = std::min(40.0, pg / perEgg);
        leftOver = std::max(pg - addedEggs * perEgg, 0.0);
    }
    copy.eggsPerKg = eggs + addedEggs;
    copy.extraWaterMlPerKg = recipe.extraWaterMlPerKg + std::min(pg, leftOver);

    qCDebug(lcAnalysis).noquote().nospace()
        << "[PRESERVATION_PERFORMANCE_COPY]" << " recipe=" << recipe.name
        << " baitType=" << baitTypeWord(recipe.baitType) << " pgMl=" << agents.pgMl << " sorbateG=" << agents.sorbateG
        << " saltG=" << agents.saltG << " originalEggs=" << eggs << " scoringEggs=" << copy.eggsPerKg
        << " originalExtraWater=" << recipe.extraWaterMlPerKg << " scoringExtraWater=" << copy.extraWaterMlPerKg
        << " removedPreservationLines=" << removed.join(QStringLiteral("; "));
    return copy;
}

bool wantsPreservationPerformanceCopy(const Recipe &recipe, const InsightConfig &config)
{
    if (!config.preservationPerformanceCopy)
        return false;
    // Asked before the signals are taken, so a set profile saves the walk over the lines.
    if (config.preservationProfile != 0)
        return true;
    return wantsPreservationPerformanceCopy(shelfSignalsForCacheKey(recipe, config.catalog), config);
}

bool wantsPreservationPerformanceCopy(const PreservationSignals &agents, const InsightConfig &config)
{
    if (!config.preservationPerformanceCopy)
        return false;
    if (config.preservationProfile != 0)
        return true;
    // Glycol of 0.3 ml needs sorbate above 0.1 g beside it; sorbate alone never asks for a copy.
    return agents.pgMl > 0.5 || (agents.pgMl > 0.1 && agents.sorbateG > 0.1);
}

} // namespace RecipeInsightsService
