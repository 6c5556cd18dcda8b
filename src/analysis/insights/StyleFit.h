#pragma once

#include "analysis/results/StyleArchetypeSuitability.h"

#include <QString>
#include <QStringList>

/** The classic protein bases named in a recipe's line names. */
struct StyleKeywordFlags
{
    bool hasFishmeal = false;
    bool hasMarineProtein = false;
    bool hasBirdfoodBase = false;
    bool hasNutBase = false;
    bool hasMilkProteinBase = false;

    /** No fish or marine words, but a birdfood, nut or milk base. */
    bool intentionalNonFishProfile() const
    {
        return !hasFishmeal && !hasMarineProtein && (hasBirdfoodBase || hasNutBase || hasMilkProteinBase);
    }
};

/** The aggregates the style fit reads; shares are fractions of the dry mix. */
struct StyleFitInputs
{
    QString recipeName;
    /** Names of every recipe line, all kinds, in order. */
    QStringList lineNames;
    QString styleId;
    double fishmealShare = 0.0;
    double marineProteinShare = 0.0;
    double proteinShare = 0.0;
    double birdfoodShare = 0.0;
    double solubleShare = 0.0;
    double binderShare = 0.0;
    double oilShare = 0.0;
    double milkWeight = 0.0;
    double hydrolysateWeight = 0.0;
    double yeastWeight = 0.0;
    /** Oil intensity × 1000, read as ml of oil per kg. */
    double oilPerMille = 0.0;
    double digestibilityScore = 0.0;
    /** Write the "[NON_FISH_PROFILE_SUGGESTION]" line ("QVN_DEBUG_SCORE_AUDIT"). */
    bool diagnostics = false;
};

/** The style-fit block and the formulation suggestions it adds, in order. */
struct StyleFitResult
{
    StyleArchetypeSuitability suitability;
    QStringList formulationSuggestions;
};

namespace RecipeInsightsService {

/**
 * Keyword scan of the lower-cased line names. "clo" (CLO birdfood) counts
 * only as a whole word, so "Clove oil" is not a birdfood base.
 */
StyleKeywordFlags scanStyleKeywords(const QStringList &lineNames);

/** Adds `points` to the fit and appends `reasonKey` unless it is empty. */
void addStyleFitPoints(StyleArchetypeSuitability &fit, double points, const QString &reasonKey);

/**
 * The fishmeal suggestion, the style rules of the detected style, the
 * historical factor and the fishmeal band. With `diagnostics` logs
 * "[NON_FISH_PROFILE_SUGGESTION]" when the fishmeal suggestion is made.
 */
StyleFitResult evaluateStyleFit(const StyleFitInputs &inputs);

} // namespace RecipeInsightsService
