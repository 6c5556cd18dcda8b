#pragma once

#include "core/DisplayLanguage.h"
#include "presentation/metricexplanations/FunctionalBindingAttribution.h"
#include "presentation/metricexplanations/MetricExplanationRecords.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

struct Ingredient;
struct Recipe;

/**
 * Words for the binding mechanism attribution: which ingredients carry Binding,
 * Hardness and Structure through dough cohesion, thermal set and elasticity.
 * The texts present mechanism magnitudes; they never claim exact score points.
 */
namespace MetricExplanation {

/** One mechanism of a contributor: its id, first non-empty rule id and summed magnitude. */
struct MechanismItem
{
    QString mechanism;
    QString ruleId;
    double magnitude = 0.0;
};

/** Summed magnitude per mechanism id of one ingredient. */
using MechanismTotals = QHash<QString, double>;
/** The rule id per mechanism id of one ingredient. */
using MechanismRuleIds = QHash<QString, QString>;

/** The three mechanism ids. */
QSet<QString> allMechanisms();
/** "thermal_set" and "dough_cohesion": the mechanisms that make a bait hard. */
QSet<QString> hardnessMechanisms();

/** "Dough Cohesion", "Thermal Set", "Elasticity"; any other id unchanged. */
QString mechanismLabel(const QString &mechanism);

/**
 * The text of a known attribution rule id (the ingredient text plays no part);
 * for another rule id the keyword text of the ingredient text; else empty.
 */
QString explicitIngredientRules(const QString &ruleId, const QString &ingredientText);

/** Whether the rule id is one of the known attribution rules. */
bool isExplicitRule(const QString &ruleId);

/** One sentence on how the ingredient works through one mechanism. */
QString heatSetRules(const QString &mechanism, const QString &ruleId, const QString &key, const QString &displayName);

/** The first sentence of a contributor row, from its key, display name and items in the given order. */
QString contributorSentence(const QString &key, const QString &displayName, const QList<MechanismItem> &items);

/**
 * The name under which an ingredient or attribution key is shown: fresh eggs
 * and whole egg powder by their special keys, else the recipe line, then the
 * catalog row (`catalog` may be null), then the name in `language` or the key
 * made readable ("pre_cooked_semolina" → "Pre cooked semolina").
 */
QString displayNameForKey(const QString &key, const Recipe &recipe, const QList<Ingredient> *catalog,
                          const DisplayLanguage &language);

/**
 * Contributor rows of the binding attribution, strongest first, at most
 * `maxRows`; only mechanisms in `mechanisms` count (an empty set counts all).
 * Empty when the profile is not present.
 */
QList<MetricExplanationRow> mechanismContributorRows(const FunctionalBindingAttributionProfile &profile,
                                                     const Recipe &recipe, const QList<Ingredient> *catalog,
                                                     const QSet<QString> &mechanisms, int maxRows,
                                                     const DisplayLanguage &language);

/**
 * Fills the Binding, Hardness or Structure cell of one ingredient from its
 * mechanism totals (`total` is their sum) and rule ids. `key` is the recipe
 * line's ingredient key.
 */
void bindingInfluence(const Recipe &recipe, const FunctionalBindingAttributionProfile &profile,
                      IngredientEffectCell &cell, const QString &displayName, const QString &key, double total,
                      const MechanismTotals &totals, const MechanismRuleIds &ruleIds, DiagnosisMetric metric);

} // namespace MetricExplanation
