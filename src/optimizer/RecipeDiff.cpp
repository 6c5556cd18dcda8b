/*
 * Turns two versions of a recipe into a list of per-ingredient changes, then helps callers
 * complete, count and log that list. Amounts are first summed per canonical key over both recipes,
 * and only then is each key labelled by comparing its two sums. Order of appearance is kept in a
 * separate list because the hash that holds the sums has no stable order. Ids can be filled in
 * afterwards for changes that came without one.
 */
#include "optimizer/RecipeDiff.h"

#include "catalog/CanonicalIngredientKey.h"
#include "core/Recipe.h"
#include "optimizer/OptimizationResult.h"
#include "optimizer/OptimizerLog.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// Grams per kg. A smaller move is treated as noise and yields no change.
constexpr double kChangeThreshold = 1.0;
// At or below this amount an ingredient counts as not in the recipe, so tiny leftovers are not
// taken for a real line.
constexpr double kAbsentThreshold = 0.0001;

struct KeyAmounts
{
    double oldGrams = 0.0;
    double newGrams = 0.0;
    QString displayName;
    QString ingredientId;
};

// A blank id falls back to the name, so two lines meet under one key only when this choice gives
// the same canonical text for both.
QString lineIdentity(const RecipeLine &line)
{
    return canonicalIngredientKey(line.ingredientId.trimmed().isEmpty() ? line.name : line.ingredientId);
}

} // namespace

QList<OptimizationChange> classifyRecipeDiff(const Recipe &oldRecipe, const Recipe &newRecipe)
{
    QList<QString> order;
    QHash<QString, KeyAmounts> amounts;
    const auto collect = [&](const Recipe &recipe, bool isOld) {
        for (const RecipeLine &line : recipe.items) {
            const QString key = lineIdentity(line);
            auto it = amounts.find(key);
            if (it == amounts.end()) {
                it = amounts.insert(key, KeyAmounts{});
                it->displayName = line.name.trimmed().isEmpty() ? line.ingredientId : line.name;
                order.append(key);
            }
            // The first non-blank id met for the key is kept, even when it comes from a later line
            // than the display name.
            if (it->ingredientId.isEmpty())
                it->ingredientId = line.ingredientId.trimmed();
            (isOld ? it->oldGrams : it->newGrams) += std::max(line.gramsPerKg, 0.0);
        }
    };
    collect(oldRecipe, true);
    collect(newRecipe, false);

    QList<OptimizationChange> changes;
    changes.reserve(order.size());
    for (const QString &key : std::as_const(order)) {
        const KeyAmounts &entry = amounts.value(key);
        const double before = entry.oldGrams;
        const double after = entry.newGrams;
        // Tested before the labels, so 50 to 50.6 is skipped. Of the rest, 0 to 30 becomes add
        // with 30, 40 to 0 becomes remove with 40, and 50 to 35 becomes adjust with -15.
        if (std::abs(after - before) < kChangeThreshold)
            continue;
        OptimizationChange change;
        change.ingredient = entry.displayName;
        change.ingredientId = entry.ingredientId;
        if (before <= kAbsentThreshold && after > kChangeThreshold) {
            change.action = QStringLiteral("add");
            change.grams = std::abs(after);
        } else if (before > kAbsentThreshold && after <= kAbsentThreshold) {
            change.action = QStringLiteral("remove");
            change.grams = std::abs(before);
        } else {
            change.action = QStringLiteral("adjust");
            change.grams = after - before;
        }
        qCDebug(lcOptimizer).noquote() << "[OPT_DIFF_CLASSIFY]" << key << "old=" + QString::number(before)
                                       << "new=" + QString::number(after) << "action=" + change.action;
        changes.append(change);
    }
    return changes;
}

void attachIngredientIds(QList<OptimizationChange> &changes, const Recipe &before, const Recipe &after)
{
    const auto idIn = [](const Recipe &recipe, const QString &key) {
        for (const RecipeLine &line : recipe.items) {
            const QString id = line.ingredientId.trimmed();
            // A line without an id has nothing to give, so the search goes on to a later line that
            // may match by name.
            if (id.isEmpty())
                continue;
            if (canonicalIngredientKey(id) == key || canonicalIngredientKey(line.name.trimmed()) == key)
                return id;
        }
        return QString();
    };
    for (OptimizationChange &change : changes) {
        if (!change.ingredientId.trimmed().isEmpty())
            continue;
        const QString key = canonicalIngredientKey(change.ingredient.trimmed());
        // An empty key could match a line whose name is blank and hand over an unrelated id.
        if (key.isEmpty())
            continue;
        // The optimized recipe first: an added ingredient is only there.
        change.ingredientId = idIn(after, key);
        if (change.ingredientId.isEmpty())
            change.ingredientId = idIn(before, key);
    }
}

int countAddChanges(const QList<OptimizationChange> &changes)
{
    return int(std::count_if(changes.begin(), changes.end(), [](const OptimizationChange &change) {
        return change.action.trimmed().toLower() == QLatin1String("add");
    }));
}

void logChangeList(const QString &prefix, const QList<OptimizationChange> &changes)
{
    // Leaves before counting and building strings when debug output is off.
    if (!lcOptimizer().isDebugEnabled())
        return;
    qCDebug(lcOptimizer).noquote() << prefix << "changes=" + QString::number(changes.size())
                                   << "addCount=" + QString::number(countAddChanges(changes));
    for (const OptimizationChange &change : changes)
        qCDebug(lcOptimizer).noquote() << prefix << "action=" + change.action << "ingredient=" + change.ingredient
                                       << "grams=" + QString::number(change.grams);
}
