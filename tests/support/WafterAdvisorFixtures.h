#pragma once

// A small catalog, a boilie over it and hand-set candidate analyses for the wafter
// candidate and the boilie-to-wafter advisor: the advisor's gates and paths read the
// candidate as given, while its dry runs analyse recipe copies for real.

#include "analysis/reanalysis/BoilieWafterCandidate.h"
#include "analysis/results/InsightConfig.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>
#include <QString>

namespace TestSupport {

/** A dry catalog row with the given keyword tags (functional tags). */
Ingredient wafterRow(const QString &id, const QString &tags, const QString &primaryCategory = QString());

/**
 * Carriers "semolina", "maize_flour", "rice_flour" (cereal); "fishmeal" (protein);
 * buoyancy aids "cork_dust", "cork_granules", "popup_base"; binder "egg_albumin";
 * soluble foods "fish_hydrolysate", "brewers_yeast"; flavour "strawberry_flavour".
 */
IngredientCatalog wafterFixtureCatalog();

/** "Test boilie": semolina 400, maize_flour 200, rice_flour 100, fishmeal 300 (dry). */
Recipe wafterFixtureBoilie();

/** Analysis options over `catalog` with knowledge that knows none of its rows. */
InsightConfig wafterFixtureConfig(const IngredientCatalog *catalog);

/** A profile result whose targets carry the five advisor metrics (known). */
HookbaitTargetProfileResult wafterProfile(HookbaitTargetProfileKind kind, int readiness, bool passed,
                                          double physicsBalance, const QStringList &failedGates = {});

/**
 * An applicable candidate of `recipe`: release evidence (confidence 0.7, soluble 0.5,
 * breakdown 0.2, retention 0.6, quality 0.55), balanced and HNV profiles partially
 * aligned with passed gates and the given physics balance, a reconciled dual
 * performance (mechanical 60, biological 50), and its content fingerprint.
 */
BoilieWafterCandidateAnalysis wafterCandidateOf(const Recipe &recipe, HookbaitAvailability availability,
                                                double physicsBalance = 0.6);

} // namespace TestSupport
