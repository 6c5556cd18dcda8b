/*
 * Reduces optimizer suggestions to those that matter for shelf life and writes their display text.
 * `filterShelfChangesForUi` keeps a suggestion by its ingredient name, then replaces its note with
 * a sentence built from action, grams and a benefit chosen by name.
 */
#include "analysis/preservation/ShelfChangeTexts.h"

#include "analysis/AnalysisLog.h"
#include "analysis/PhysicalAmount.h"
#include "analysis/catalogprep/PreservationWords.h"
#include "core/KeywordMatch.h"
#include "core/OptimizationSuggestion.h"

#include <QCoreApplication>

namespace {

class RecipeOptimizerText
{
    // Makes `tr` look texts up in the "RecipeOptimizer" context; under another context name,
    // existing translations would not be found.
    Q_DECLARE_TR_FUNCTIONS(RecipeOptimizer)
};

bool isPreservativeName(const QString &lowerName)
{
    return isPotassiumSorbateIngredient(lowerName) || lowerName.contains(QLatin1String("benzo"));
}

bool isHumectantName(const QString &lowerName)
{
    return lowerName.contains(QLatin1String("glycol")) || lowerName.contains(QLatin1String("glycer"));
}

} // namespace

bool ShelfLife::isShelfChangeIngredient(const QString &lowerName)
{
    // Rejected first, because a name that also mentions glycol as a solvent would pass the
    // humectant test.
    if (lowerName.contains(QLatin1String("polysorbate")))
        return false;
    return lowerName.contains(QLatin1String("water")) || isHumectantName(lowerName)
           || isSaltIngredient(lowerName) || isPreservativeName(lowerName);
}

QString ShelfLife::shelfChangeBenefit(const QString &lowerName)
{
    // The first match gives the reason, so a name with both "water" and "salt" is said to reduce
    // free water.
    if (lowerName.contains(QLatin1String("water")))
        return RecipeOptimizerText::tr("reduces free water");
    if (isSaltIngredient(lowerName))
        return RecipeOptimizerText::tr("supports preservation");
    if (isPreservativeName(lowerName))
        return RecipeOptimizerText::tr("prevents spoilage");
    if (isHumectantName(lowerName))
        return RecipeOptimizerText::tr("reduces free water");
    return RecipeOptimizerText::tr("supports preservation");
}

QString ShelfLife::shelfChangeText(const OptimizationSuggestion &suggestion)
{
    const QString action = suggestion.action.trimmed();
    const QString actionKey = action.toLower();
    QString verb = action;
    if (actionKey == QLatin1String("reduce"))
        verb = RecipeOptimizerText::tr("Reduce");
    else if (actionKey == QLatin1String("add") || actionKey == QLatin1String("increase"))
        verb = RecipeOptimizerText::tr("Add");
    // Rounded to whole grams: 12.6 shows as "13", 0.4 as "0".
    const QString amount = QString::number(nonNegativeAmount(suggestion.grams), 'f', 0);
    // The multi-argument `arg` replaces all places in one pass, so a "%1" inside an ingredient
    // name stays as it is.
    return RecipeOptimizerText::tr("%1 %2 g %3 (%4)")
        .arg(verb, amount, suggestion.ingredientName, shelfChangeBenefit(suggestion.ingredientName.toLower()));
}

void ShelfLife::filterShelfChangesForUi(QList<OptimizationSuggestion> &suggestions, int optimizationProfile)
{
    // Other profiles keep their list, goals and notes untouched.
    if (optimizationProfile != kShelfStableProfile)
        return;
    const bool trace = lcAnalysisShelf().isDebugEnabled();
    QList<OptimizationSuggestion> kept;
    kept.reserve(suggestions.size());
    for (const OptimizationSuggestion &suggestion : std::as_const(suggestions)) {
        if (isShelfChangeIngredient(suggestion.ingredientName.toLower())) {
            kept.append(suggestion);
        } else if (trace) {
            qCDebug(lcAnalysis).nospace() << "[OPT_SHELF_UI_FILTERED_OUT] "
                                << "ingredient=" << suggestion.ingredientName;
        }
    }
    for (OptimizationSuggestion &suggestion : kept) {
        suggestion.goal.clear();
        suggestion.note = shelfChangeText(suggestion);
    }
    suggestions = kept;
}
