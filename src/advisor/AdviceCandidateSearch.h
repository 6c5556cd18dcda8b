#pragma once

#include "advisor/AdviceTargetMatching.h"

#include <QList>
#include <QString>

struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;

/** A recipe line that may give way to a soluble replacement. */
struct HardnessDonor
{
    /** `normalizeMatchKey` of the line's id, else of its name. */
    QString key;
    QString displayName;
    /** The line's g/kg: the most a replacement may take from it. */
    double recipeAmount = 0.0;
    /** Hardness of the ingredient's intelligence entry, 0..1; −1 without one. */
    double hardness = -1.0;
    double score = 0.0;
};

/** Structural binder by name or id (semolina, gluten, egg albumen, caseins, flours …). */
bool isBinderIngredient(const QString &name, const QString &id);

/** Soluble protein or yeast product by name or id. */
bool isSolubleCandidateIngredient(const QString &name, const QString &id);

/** Preservative, flavour, colour, vitamin, acid or humectant; an empty text counts too. */
bool isAdditiveLikeIngredient(const QString &name, const QString &id);

/** The family bonus of a binder by its display name: semolina first, then gluten … flours. */
double binderRankBonus(const AdviceTarget &candidate, bool proteinHeavy);

namespace RecipeImprovementAdvisor {

/**
 * Up to six binders in stock or in the catalog, best first: match score plus
 * family bonus, which differs for protein-heavy recipes (finished protein ≥ 28 %).
 */
QList<AdviceTarget> findBinderCandidates(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                         const InsightConfig &config, const RecipeCompositionInsight &insight);

/** Up to four soluble proteins or yeast products that soften a hard bait, in table order. */
QList<AdviceTarget> findHardnessSolubleCandidates(const Recipe &recipe,
                                                  const QList<InventoryIngredientRow> &inventoryRows,
                                                  const InsightConfig &config);

/** Up to three soluble attractors, in table order. */
QList<AdviceTarget> findAttractionSolubleCandidates(const Recipe &recipe,
                                                    const QList<InventoryIngredientRow> &inventoryRows,
                                                    const InsightConfig &config);

/**
 * Up to four dry binder lines of at least 20 g/kg, best first: lines with a
 * known hardness by amount × hardness, ahead of the others by amount and
 * binding. Pins the published analysis snapshot for the call.
 */
QList<HardnessDonor> collectHardnessDonors(const Recipe &recipe);

} // namespace RecipeImprovementAdvisor
