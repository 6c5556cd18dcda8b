#pragma once

#include "core/Ingredient.h"

#include <QString>
#include <QStringList>

struct RecipeCompositionInsight;

/*
 * The notes a guided or free-experiment recipe carries about how it was built,
 * their amount text, the base profile name, the egg-powder test of the
 * creation, and the current metric value an improvement preview starts from.
 * Texts are translated in the context "GuidedText". Pure.
 */

/** What the creation notes report; item lists hold finished texts, one per item. */
struct GuidedCreationNoteInput
{
    QString recipeName;
    int type = 0;
    QString usagePurpose;
    QString styleText;
    QString primary;
    QString secondary;
    QString budget;
    QString referenceId;
    QString baseDisplayName;
    /** g/kg of dry mix. */
    double referenceDryTotal = 0.0;
    QStringList manualReplacements;
    QStringList budgetSubstitutions;
    QStringList dryExtras;
    QStringList liquidExtras;
    QStringList referenceLiquids;
    double eggsPerKg = 0.0;
    /** ml/kg of dry mix. */
    double extraWaterMlPerKg = 0.0;
};

/** The notes of a guided recipe (see the tests for the exact layout). */
QString guidedCreationNotes(const GuidedCreationNoteInput &input);
/** The notes of a free-experiment recipe. */
QString guidedFreeExperimentNote(int type, const QString &usagePurpose);
/** "0" for a non-finite value; a whole number within 0.05; else one decimal (halves away from zero). */
QString guidedAmountText(double amount);
/** The trimmed display name, else the translated base profile of the bait type or style. */
QString guidedStyleDisplayName(int type, const QString &styleText, const QString &displayName);
/** Whole or dry egg powder by the search text, or an egg-powder id. */
bool guidedIsEggPowderIngredient(const Ingredient &ingredient, const QString &searchText);
/**
 * The current value of the metric `key` (binding, hardness, solubility,
 * leakage, structure as a fraction) in `analysis`; 0 and `found` false
 * without an analysis or for another key.
 */
double guidedImprovementCurrentMetric(const RecipeCompositionInsight *analysis, const QString &key, bool *found);
