#pragma once

#include "core/RecipeImprovementAdvice.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Recipe;

/*
 * What every rule of an advice pass shares: the hit it records and the small
 * value tests it reads. The rules build on this, the advisor that runs them on
 * the rules. Pure functions, safe on any thread.
 */

/** One rule hit of an advice pass before ordering. */
struct RuleHit
{
    RecipeImprovementItem item;
    /** "High" 3, "Medium" 2, any other priority text 1. */
    int priorityRank = 1;
    /** 0 for the first hit of the pass. */
    int sequence = 0;
};

namespace RecipeImprovementAdvisor {

/**
 * Appends one hit whose item carries the rule's values (confidence clamped to
 * 0..1, rule order 1000 − sequence) and advances `sequence`.
 */
void addRuleHit(QList<RuleHit> &hits, int &sequence, const QString &ruleKey, const QString &title,
                const QString &suggestion, const QString &amountText, const QString &reason,
                const QString &priorityText, int category, int ingredientAction, int priorityLevel,
                const QString &tradeOff, double confidence);

} // namespace RecipeImprovementAdvisor

/** A value above 1.5 read as a percentage, then clamped to 0..1. */
double normalizedMetric(double value);

/** True when the recipe holds at least `threshold` g/kg of lines matching one of `names`. */
bool recipeHasAtLeast(const Recipe &recipe, const QStringList &names, double threshold);
