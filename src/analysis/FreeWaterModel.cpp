/*
 * Estimates from ingredient names how much a recipe's lines cover egg, bring in free water and
 * bind water. Names are lowercased and matched against keyword chains that yield a factor, which
 * is then weighted by the line's grams per kg. Egg coverage counts dry lines only, while the CSL
 * and binding sums take in every line. The logging method only prints values it is given.
 */
#include "analysis/FreeWaterModel.h"

#include "analysis/AnalysisLog.h"
#include "analysis/PhysicalAmount.h"
#include "analysis/ShelfTrace.h"
#include "core/KeywordMatch.h"
#include "core/Recipe.h"

namespace {

bool has(const QString &text, const char *word)
{
    return text.contains(QLatin1String(word));
}

// "egg" only at the start of a word: "veggie" is no egg product.
bool hasEgg(const QString &lowerName)
{
    return containsWordStart(lowerName, u"egg");
}

// The first match wins, so specific names must stay above broad ones: "egg white protein powder"
// gets 0.4 here, although the next test would give it 0.45. The name must already be lowercase.
double dryBinderFactor(const QString &name)
{
    const bool egg = hasEgg(name);
    if (has(name, "egg albumin") || (egg && has(name, "albumin"))
        || (has(name, "albumin") && !has(name, "lactalbumin")) || (has(name, "egg white") && has(name, "protein")))
        return 0.4;
    if ((has(name, "whole egg") && has(name, "powder")) || (egg && has(name, "powder")) || has(name, "dry egg"))
        return 0.45;
    // "lactalbumin" contains "albumin", so the first test excludes it explicitly to let it arrive
    // here.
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

} // namespace

double FreeWaterModel::dryBinderEggCoverage(const Recipe &recipe)
{
    double coverage = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (line.type.compare(QLatin1String("dry"), Qt::CaseInsensitive) != 0)
            continue;
        // 100 g/kg of "whole egg powder" adds 100 × 0.45 = 45 and 200 g/kg of "semolina" adds 10,
        // giving 55.
        coverage += nonNegativeAmount(line.gramsPerKg) * dryBinderFactor(line.name.toLower());
    }
    return coverage;
}

CslAndBindingCapacity FreeWaterModel::cslAndBindingCapacity(const Recipe &recipe)
{
    CslAndBindingCapacity result;
    double held = 0.0;
    for (const RecipeLine &line : recipe.items) {
        const QString name = line.name.toLower();
        const double grams = nonNegativeAmount(line.gramsPerKg);
        // A word start, so that names merely containing the letters are not taken for corn steep liquor.
        if (containsWordStart(name, u"csl"))
            result.cslMl += grams;
        held += grams * bindingFactor(name);
    }
    // With 40 g of CSL and 100 g of casein, free water is 0.5 × 40 = 20 and binding capacity is
    // 0.6 × (100 × 1.2) = 72. Grams are taken as millilitres one for one.
    result.cslFreeWater = 0.5 * result.cslMl;
    result.bindingCapacity = 0.6 * held;
    return result;
}

void FreeWaterModel::logParts(const FreeWaterResult &result, double preservationPower, double freeWater)
{
    // Output needs both this switch and the debug level of lcAnalysis, which starts at info.
    if (!shelfTraceEnabled())
        return;
    qCDebug(lcAnalysis) << "[FREE_WATER_MODEL]" << "plainWater=" << result.plainWater
                        << "freshEggWater=" << result.freshEggWater << "cslMl=" << result.cslMl
                        << "cslFreeWater=" << result.cslFreeWater << "bindingCapacity=" << result.bindingCapacity
                        << "preservationPower=" << preservationPower << "freeWater=" << freeWater;
}
