#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

struct Ingredient;
struct IngredientIntelligence;

/**
 * How one dry ingredient holds a dough together: factors that scale its share
 * × binding (cohesion, thermal set) and share × gluten (elasticity), the
 * confidence in that judgement and the id of the rule that decided.
 */
struct FunctionalBindingProfile
{
    double cohesionFactor = 0.0;
    double elasticityFactor = 0.0;
    double thermalSetFactor = 0.0;
    double confidence = 0.0;
    QString mechanism;
};

namespace RecipeInsightsService {

/**
 * The structure tokens of an ingredient: the knowledge tags and the catalog
 * functional tags ("|", ";" and "," separate them), lower case, each tag's
 * words with "-" read as "_" plus the whole tag joined by "_" ("Plant protein"
 * gives "plant", "protein" and "plant_protein"). `catalogRow` may be null.
 */
QSet<QString> structureTokens(const IngredientIntelligence &knowledge, const Ingredient *catalogRow);

/** Whether `key` equals one of `list` exactly. */
bool keyInList(const QString &key, const QStringList &list);

/**
 * The binding mechanism of an ingredient from its canonical key, its structure
 * tokens, its catalog row (may be null; its category decides some flags) and
 * its gluten value (clamped to 0..1). Non-structural ingredients (liquids,
 * hydrolysates, micro additives) are decided before any key.
 */
FunctionalBindingProfile functionalBindingProfile(const QString &canonicalKey, const QSet<QString> &tokens,
                                                  const Ingredient *catalogRow, double gluten);

} // namespace RecipeInsightsService
