/*
 * Prepares a recipe for per-kilogram analysis and judges its amounts. `buildAnalysisLines` folds
 * repeated lines into a copy, while `normalizeDryToKilogram` scales the recipe it is given;
 * neither calls the other. The dry sum behind the scaling comes from `dryGramsOfRecipe`, which
 * picks its lines with `isDryLine`, the same test that selects the lines to scale. The remaining
 * checks work on plain numbers and change nothing.
 */
#include "analysis/catalogprep/AnalysisLines.h"

#include "catalog/CanonicalIngredientKey.h"
#include "analysis/PhysicalAmount.h"
#include "catalog/IngredientIdentity.h"
#include "core/Recipe.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// An id that is not blank takes precedence over the index. If its canonical key is empty, the
// group is empty too, even for a line with a valid index, and the line is not merged.
QString groupKey(const RecipeLine &line)
{
    if (!QStringView(line.ingredientId).trimmed().isEmpty()) {
        const QString key = canonicalIngredientKey(line.ingredientId);
        return key.isEmpty() ? QString() : IngredientIdentity::preferredCanonicalIdOfKey(key);
    }
    if (line.ingredientIndex >= 0)
        return QStringLiteral("idx:%1").arg(line.ingredientIndex);
    return QString();
}

} // namespace

Recipe RecipeMath::buildAnalysisLines(const Recipe &recipe)
{
    Recipe copy = recipe;
    if (recipe.items.size() <= 1)
        return copy;

    QList<RecipeLine> merged;
    merged.reserve(recipe.items.size());
    // Lines merge by group and kind; the pair is the key, so no key text is built.
    QHash<std::pair<QString, QString>, qsizetype> positionByKey;
    positionByKey.reserve(recipe.items.size());
    for (const RecipeLine &line : recipe.items) {
        const std::pair<QString, QString> mergeKey = analysisMergeKey(line);
        const QString &group = mergeKey.first;
        if (group.isEmpty()) {
            merged.append(line);
            continue;
        }
        const auto found = positionByKey.constFind(mergeKey);
        if (found == positionByKey.cend()) {
            // The size is read before the append, so it is the position the line is about to take
            // in `merged`.
            positionByKey.insert(mergeKey, merged.size());
            merged.append(line);
            continue;
        }
        RecipeLine &target = merged[*found];
        // Two lines of 30 g and 20 g become one of 50 g. Fields not touched here keep the first
        // line's values; index and name are taken from a later line only where the target has
        // none.
        target.gramsPerKg += line.gramsPerKg;
        // Reached only on a merge, so a line without a partner keeps its id exactly as stored.
        target.ingredientId = group;
        if (target.ingredientIndex < 0 && line.ingredientIndex >= 0)
            target.ingredientIndex = line.ingredientIndex;
        if (target.name.trimmed().isEmpty() && !line.name.trimmed().isEmpty())
            target.name = line.name;
    }
    copy.items = merged;
    return copy;
}

std::pair<QString, QString> RecipeMath::analysisMergeKey(const RecipeLine &line)
{
    QString group = groupKey(line);
    if (group.isEmpty())
        return {};
    return {std::move(group), recipeLineTypeWord(line.type)};
}

bool RecipeMath::isDryLine(const RecipeLine &line)
{
    return line.type == RecipeLineType::Dry;
}

double RecipeMath::dryGramsOfRecipe(const Recipe &recipe)
{
    double sum = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (isDryLine(line))
            sum += nonNegativeAmount(line.gramsPerKg);
    }
    return sum;
}

bool RecipeMath::dryTotalDeviatesFromKilogram(double total)
{
    // NaN fails the first comparison. The limit is exclusive: 1000.5 g does not deviate, 1000.6 g
    // does.
    return total > 0.0 && std::isfinite(total) && std::abs(total - 1000.0) > 0.5;
}

bool RecipeMath::dryTotalFarFromKilogram(double total)
{
    return total > 0.0 && std::isfinite(total) && std::abs(total - 1000.0) > kDryTotalFarTolerance_g;
}

bool RecipeMath::amountFarOutsideUsageRange(double amount_gPerKg, const OptionalNumber &usageMin_pct,
                                            const OptionalNumber &usageMax_pct)
{
    // Written as a negation so that NaN, for which every comparison is false, is rejected too.
    if (!(amount_gPerKg > 0.0) || !std::isfinite(amount_gPerKg))
        return false;
    // The range is in percent of the dry mix: 1 % is 10 g per kilogram.
    const double percent = amount_gPerKg / 10.0;
    const auto usable = [](const OptionalNumber &bound) {
        return bound.isSet() && bound.value > 0.0 && std::isfinite(bound.value);
    };
    OptionalNumber low = usageMin_pct;
    OptionalNumber high = usageMax_pct;
    // A catalog row written with its bounds swapped is shown as the range they span; judged so too.
    if (usable(low) && usable(high) && low.value > high.value)
        std::swap(low, high);
    // For a range of 0.5 to 6 %, 130 g per kilogram is 13 %, above 12, and counts as far; 2 g is
    // 0.2 %, below 0.25, and does too, whereas 3 g does not.
    if (usable(high) && percent > high.value * kUsageRangeFarFactor)
        return true;
    return usable(low) && percent < low.value / kUsageRangeFarFactor;
}

double RecipeMath::dryTotalKilogramMatch(double total)
{
    if (!dryTotalDeviatesFromKilogram(total))
        return 1.0;
    // 1100 g gives 0.9; 2500 g would give -0.5 and is clamped to 0.
    return std::clamp(1.0 - std::abs(total - 1000.0) / 1000.0, 0.0, 1.0);
}

DryKilogramNormalization RecipeMath::normalizeDryToKilogram(Recipe *recipe)
{
    DryKilogramNormalization result;
    if (!recipe)
        return result;
    result.drySum = dryGramsOfRecipe(*recipe);
    // `drySum` is already set, so the caller gets the measured sum even when nothing is scaled.
    if (!(result.drySum > 0.0) || !std::isfinite(result.drySum) || std::abs(result.drySum - 1000.0) <= 1e-12)
        return result;
    // A sum of 800 g gives 1.25, turning a 200 g line into 250 g. A minute positive sum can
    // overflow the quotient to infinity, hence the check that follows.
    const double factor = 1000.0 / result.drySum;
    if (!std::isfinite(factor) || factor <= 0.0)
        return result;
    for (RecipeLine &line : recipe->items) {
        if (isDryLine(line))
            line.gramsPerKg *= factor;
    }
    result.factor = factor;
    result.normalized = true;
    return result;
}
