/*
 * Adjusts recipe lines by key and brings a trial's dry total to a target weight. Normalization
 * finds the line the trial raised most, makes the named cuts, then scales what is still too heavy,
 * and finally tops up a mix that is too light. Each step measures the total again, so a later one
 * acts only on what the earlier ones left. The steps change the caller's recipe directly, and the
 * last measurement alone decides success.
 */
#include "optimizer/PopupNormalization.h"

#include "catalog/CanonicalIngredientKey.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/OptimizerLog.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMaxNamedCutPasses = 800;
// A hair smaller than the acceptance tolerance, so a total that the steps leave alone at 0.1 g off
// is not refused over floating-point rounding.
constexpr double kWorkTolerance_g = 0.1;

// `key` must already be canonical; only the line's side is converted here.
bool lineMatchesKey(const RecipeLine &line, const QString &key)
{
    if (!line.ingredientId.trimmed().isEmpty() && canonicalIngredientKey(line.ingredientId) == key)
        return true;
    return canonicalIngredientKey(line.name) == key;
}

QString grams(double value)
{
    return QString::number(value, 'f', 3);
}

// Multiplies the selected dry lines by `factor` and returns the grams removed.
template<typename Select>
double scaleDryLines(Recipe &recipe, double factor, Select select)
{
    double removed = 0.0;
    for (RecipeLine &line : recipe.items) {
        if (!RecipeMath::isDryLine(line) || !select(line))
            continue;
        // A negative amount counts as 0 and is stored as 0, so it cannot distort the grams
        // reported as removed.
        const double before = std::max(line.gramsPerKg, 0.0);
        line.gramsPerKg = before * factor;
        removed += before - line.gramsPerKg;
    }
    return removed;
}

} // namespace

Recipe recipeWithLineDelta(const Recipe &recipe, const QString &key, double delta_g)
{
    Recipe copy = recipe;
    const QString wanted = canonicalIngredientKey(key);
    if (wanted.isEmpty())
        return copy;
    for (RecipeLine &line : copy.items) {
        if (lineMatchesKey(line, wanted)) {
            // The clamp can swallow part of the delta: 20 g with a delta of -35 ends at 0, so the
            // recipe loses 20 g and not 35.
            line.gramsPerKg = std::max(line.gramsPerKg + delta_g, 0.0);
            break;
        }
    }
    return copy;
}

QMap<QString, double> dryGramsByLineKey(const Recipe &recipe, QMap<QString, QString> *names)
{
    QMap<QString, double> amounts;
    for (const RecipeLine &line : recipe.items) {
        if (!RecipeMath::isDryLine(line))
            continue;
        const QString key = recipeLineKey(line);
        // Lines sharing a key are summed, so an ingredient split over two lines compares as one
        // amount.
        amounts[key] += std::max(line.gramsPerKg, 0.0);
        if (names) {
            const QString name = line.name.trimmed();
            if (!name.isEmpty())
                names->insert(key, name);
        }
    }
    return amounts;
}

QString largestAddedDryLineName(const Recipe &before, const Recipe &after)
{
    const QMap<QString, double> was = dryGramsByLineKey(before);
    QMap<QString, QString> names;
    const QMap<QString, double> now = dryGramsByLineKey(after, &names);
    double bar = 1.0;
    QString bestKey;
    for (auto it = now.constBegin(); it != now.constEnd(); ++it) {
        // A key missing from `before` counts from 0, so a newly added 30 g line is a rise of 30.
        const double increase = it.value() - was.value(it.key(), 0.0);
        if (increase > bar) {
            bar = increase;
            bestKey = it.key();
        }
    }
    return bestKey.isEmpty() ? QString() : names.value(bestKey);
}

QString popupTopUpLine(const Recipe &recipe, const QList<Ingredient> &catalog)
{
    // Starting below zero lets a named line of 0 g still be chosen.
    double bestScore = -1.0;
    QString best;
    for (const RecipeLine &line : recipe.items) {
        const QString name = line.name.trimmed();
        if (!RecipeMath::isDryLine(line) || name.isEmpty())
            continue;
        // The large bonus outranks weight: a 50 g line tagged "base" beats an untagged 800 g line.
        // Between two base lines the 500 can decide: 300 g with "cork" scores 1,000,800 against
        // 1,000,700 for 700 g without.
        double score = line.gramsPerKg;
        const Ingredient *ingredient = BaseOptimizer::findCatalogIngredientByKey(catalog, name);
        const QString kw = ingredient ? ingredientKeywordText(*ingredient) : QString();
        if (kw.contains(QLatin1String("popup")) || kw.contains(QLatin1String("base")))
            score += 1000000.0;
        if (kw.contains(QLatin1String("cork")) || kw.contains(QLatin1String("foam")))
            score += 500.0;
        if (score > bestScore) {
            bestScore = score;
            best = name;
        }
    }
    return best;
}

bool normalizePopupDryMix(Recipe &recipe, const Recipe &sourceRecipe, const QList<Ingredient> &catalog,
                          const QStringList &reduceKeys, double target_g)
{
    const double before = RecipeMath::dryGramsOfRecipe(recipe);
    qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_NORM] target=" << grams(target_g);
    qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_NORM] before=" << grams(before);
    if (std::abs(before - target_g) <= kPopupDryMixTolerance_g) {
        qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_NORM] after=" << grams(before);
        qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_NORM] reduced=" << 0 << " topped_up=" << 0;
        return true;
    }

    // Must be read before the cuts below, which would shrink the very rise it looks for.
    const QString anchor = largestAddedDryLineName(sourceRecipe, recipe);
    double reduced = 0.0;
    const double upper = target_g + kWorkTolerance_g;

    if (!reduceKeys.isEmpty()) {
        for (int pass = 0; pass < kMaxNamedCutPasses && RecipeMath::dryGramsOfRecipe(recipe) > upper; ++pass) {
            bool cutAny = false;
            for (const QString &key : reduceKeys) {
                // Measured again for each key, so cuts do not overshoot. With 60 g too much and
                // dry lines of 40 g and 500 g named, the first loses 40 and the second only 20.
                const double excess = RecipeMath::dryGramsOfRecipe(recipe) - target_g;
                if (excess <= kWorkTolerance_g)
                    break;
                const double amount = lineAmountForKey(recipe, key);
                if (amount > 0.000000001) {
                    // Never more than the line holds; otherwise the clamp in recipeWithLineDelta
                    // would make `reduced` overstate the cut.
                    const double cut = std::min(excess, amount);
                    recipe = recipeWithLineDelta(recipe, key, -cut);
                    reduced += cut;
                    cutAny = true;
                }
            }
            // When no key has grams left, further passes would change nothing.
            if (!cutAny)
                break;
        }
    }

    if (RecipeMath::dryGramsOfRecipe(recipe) > upper) {
        QString protectedKey;
        const QString anchorKey = canonicalIngredientKey(anchor);
        if (!anchorKey.isEmpty()) {
            for (const RecipeLine &line : std::as_const(recipe.items)) {
                if (RecipeMath::isDryLine(line) && lineMatchesKey(line, anchorKey)) {
                    // The anchor is only a name; taking the line's own key protects all lines that
                    // share it.
                    protectedKey = recipeLineKey(line);
                    break;
                }
            }
        }
        const auto isProtected = [&protectedKey](const RecipeLine &line) {
            return !protectedKey.isEmpty() && recipeLineKey(line) == protectedKey;
        };
        double kept = 0.0;
        double others = 0.0;
        for (const RecipeLine &line : std::as_const(recipe.items)) {
            if (!RecipeMath::isDryLine(line))
                continue;
            (isProtected(line) ? kept : others) += std::max(line.gramsPerKg, 0.0);
        }
        if (others > 0.000001) {
            // Grams left for the unprotected lines. With target 1000, kept 300 and others 800,
            // room is 700, the factor 0.875, and 100 g go. If the protected lines alone exceed the
            // target by more than the tolerance, this cut is skipped and the uniform one below
            // acts.
            const double room = target_g - kept;
            if (room >= -kWorkTolerance_g && room < others - 0.000000001) {
                const double factor = std::max(room / others, 0.0);
                reduced += scaleDryLines(recipe, factor, [&](const RecipeLine &line) { return !isProtected(line); });
            }
        }
        const double total = RecipeMath::dryGramsOfRecipe(recipe);
        // Last resort, in which the protected line shrinks too: a total of 1100 for a target of
        // 1000 scales each dry line by about 0.909.
        if (total > upper && total > 0.000001)
            reduced += scaleDryLines(recipe, target_g / total, [](const RecipeLine &) { return true; });
    }

    double topped = 0.0;
    if (RecipeMath::dryGramsOfRecipe(recipe) < target_g - kWorkTolerance_g) {
        const QString line = popupTopUpLine(recipe, catalog);
        if (line.isEmpty()) {
            qCDebug(lcOptimizer).noquote() << "[POPUP_NORM] failed reason=no top-up line";
            return false;
        }
        // The whole gap goes to one line, so the proportions among the others stay as they are.
        topped = target_g - RecipeMath::dryGramsOfRecipe(recipe);
        recipe = recipeWithLineDelta(recipe, line, topped);
    }

    // Measured rather than assumed, because the top-up reaches the first line matching the name,
    // whatever its kind.
    const double after = RecipeMath::dryGramsOfRecipe(recipe);
    qCDebug(lcOptimizer).noquote().nospace() << "[POPUP_NORM] after=" << grams(after);
    qCDebug(lcOptimizer).noquote().nospace()
        << "[POPUP_NORM] reduced=" << grams(reduced) << " topped_up=" << grams(topped);
    if (std::abs(after - target_g) > kPopupDryMixTolerance_g) {
        qCDebug(lcOptimizer).noquote() << "[POPUP_NORM] failed reason=out of tolerance";
        return false;
    }
    return true;
}
