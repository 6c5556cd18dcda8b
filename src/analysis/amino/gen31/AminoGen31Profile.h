#pragma once

// The resolved amino profile of a recipe line's ingredient for the hybrid amino
// model: its own values, else those of its identity-mapped or reference
// ingredient, each acid with its evidence class, basis and confidence, the ten
// groups built from them, and an optional declared fallback for missing acids.
// Stateless; reads the ingredient and the catalog only.

#include "analysis/amino/gen31/AminoGen31Evidence.h"
#include "analysis/amino/gen31/AminoGen31Fallback.h"
#include "catalog/IngredientAmino.h"
#include "core/Ingredient.h"

struct InventoryIngredientRow;
struct RecipeLine;

namespace AminoGen31 {

/** measured, manufacturer_specification, user_entered, literature_estimate; unavailable for Unknown. */
EvidenceClass evidenceClassOfSourceType(AminoSourceType type);
/** Lowest confidence a value of the class is given (measured 0.95 ... legacy bucket 0.30; else 0). */
double evidenceClassConfidenceFloor(EvidenceClass evidenceClass);

/**
 * The catalog ingredient of `line`, first that finds one: its id; the row's
 * lookup key (`ingredientLookupKey`: its id, else its name as a key); the line's
 * catalog index when in range. Ids are looked up with `findIngredientById`.
 * Null without a catalog. `row` (may be null) is the line's first inventory row.
 */
const Ingredient *findLineIngredient(const IngredientCatalog *catalog, const RecipeLine &line,
                                     const InventoryIngredientRow *row);

/**
 * The resolved profile of `ingredient`. Free amino compounds and non-protein
 * nitrogen get no values and are marked excluded. `catalog` (may be null) serves
 * the identity-mapped, reference and fallback ingredients; `declaration` (may be
 * null) is the ingredient's fallback declaration. Never fails.
 */
IngredientAminoProfile resolveIngredientProfile(const Ingredient &ingredient, const IngredientCatalog *catalog,
                                                const FallbackDeclaration *declaration);

/** Recomputes the counts, means, group entries and pair states from the acid entries. */
void summarizeProfile(IngredientAminoProfile &profile);

/** Marks all twelve acids unknown with `presence` and `evidenceClass` (values kept), then summarizes. */
void setAllAcidsAbsent(IngredientAminoProfile &profile, PresenceState presence, EvidenceClass evidenceClass);

} // namespace AminoGen31
