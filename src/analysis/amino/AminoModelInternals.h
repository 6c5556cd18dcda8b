#pragma once

// Shared pieces of the amino model's source files; not used outside analysis/amino.

#include "analysis/amino/AminoModelTypes.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QString>

#include <optional>

class AminoCatalogIndex;
class AminoText;
struct InsightConfig;

namespace AminoInternal {

/**
 * `AminoLimitingModel::resolveAminoProfile` with the trace switch read by the
 * caller; `index` (may be null) must describe `catalog`.
 */
ResolvedAminoProfile resolveProfile(const Ingredient &ingredient, const IngredientCatalog *catalog,
                                    const AminoCatalogIndex *index, bool trace);

/**
 * `resolveProfile` for a row of `config`'s catalog, remembered for every thread for
 * the catalog's preparation: a profile depends on the row and the catalog
 * only. Computed afresh when tracing, when the options carry no preparation of
 * their catalog or when `ingredient` is not one of its rows.
 */
ResolvedAminoProfile resolveCatalogProfile(const Ingredient &ingredient, const InsightConfig &config,
                                           const AminoCatalogIndex *index, bool trace);

/**
 * Row of `ingredient` in `config`'s catalog when the options carry that
 * catalog's preparation, else -1: the key of the per-row memos.
 */
qsizetype preparedRowOf(const InsightConfig &config, const Ingredient &ingredient);

/** `AminoLimitingModel::classifyProteinSource` on a prepared classification text. */
ProteinSourceClass classifyProteinSource(const Ingredient &ingredient, const AminoText &text);
/** `AminoLimitingModel::proteinBucketOf` on a prepared text. */
ProteinBucket proteinBucketOf(const AminoText &text, double proteinAmount);
/** `AminoLimitingModel::ingredientSpecificProfile` on a prepared text. */
std::optional<AminoGroupProfile> ingredientSpecificProfile(const AminoText &text, QString *keyText = nullptr);
/** `AminoLimitingModel::freeAminoContributorType` on a prepared classification text. */
FreeAminoContributorType freeAminoContributorType(const Ingredient &ingredient, AminoProfileKind kind,
                                                  const AminoText &text);

/** The ingredient's `name`, or its `id` when the name is empty. */
QString ingredientLabel(const Ingredient &ingredient);

/**
 * Protein percentage of a line: the ingredient's when it states one, else the
 * row's when it states one, else 0. Either may be null.
 */
double proteinPercentOf(const Ingredient *ingredient, const InventoryIngredientRow *row);

} // namespace AminoInternal
