/*
 * Builds a text key from the recipe lines and analysis settings, so that two recipes can be
 * compared by comparing strings. Each line becomes one part; the sorted parts and the remaining
 * values fill a fixed pattern.
 */
#include "advisor/RecipeContentKey.h"

#include "core/Recipe.h"

#include <QStringList>

#include <algorithm>

QString recipeAnalysisContentKey(const Recipe &recipe, double eggLiquidMlPerEgg, quint64 snapshotGeneration,
                                 bool catalogAttached)
{
    QStringList parts;
    parts.reserve(recipe.items.size());
    for (const RecipeLine &line : recipe.items) {
        const QString id = line.ingredientId.trimmed().isEmpty() ? line.name.trimmed() : line.ingredientId.trimmed();
        // Three decimals decide equality: 12.3456 and 12.3461 both give 12.346. A single arg call
        // fills all places, so a "%1" inside an id is not replaced.
        parts.append(QStringLiteral("%1|%2|%3")
                         .arg(recipeLineTypeWord(line.type), id.toLower(), QString::number(line.gramsPerKg, 'f', 3)));
    }
    std::sort(parts.begin(), parts.end());
    return QStringLiteral("items=%1|eggs=%2|mlEgg=%3|water=%4|bait=%5|mass=%6|gen=%7|cat=%8")
        .arg(parts.join(QLatin1Char(';')), QString::number(recipe.eggsPerKg, 'f', 3),
             QString::number(eggLiquidMlPerEgg, 'f', 2), QString::number(recipe.extraWaterMlPerKg, 'f', 3),
             baitTypeWord(recipe.baitType), QString::number(static_cast<int>(recipe.massAccountingMode)),
             QString::number(snapshotGeneration), catalogAttached ? QStringLiteral("1") : QStringLiteral("0"));
}
