/*
 * Flattens an insight's message lists into one lower-cased string for word searches.
 */
#include "presentation/insighttexts/InsightMessageText.h"

#include "analysis/results/RecipeCompositionInsight.h"

QString insightMessageText(const RecipeCompositionInsight &insight)
{
    QString text;
    for (const QStringList *list : {&insight.warnings, &insight.ingredientConflicts, &insight.finishedBaitProblemTexts}) {
        for (const QString &entry : *list) {
            text += entry;
            text += QLatin1Char(' ');
        }
    }
    // Each entry above ended with a blank, so the first key stays apart from it.
    text += insight.finishedBaitProblemKeys.join(QLatin1Char(' '));
    return text.toLower();
}
