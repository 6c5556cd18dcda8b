/*
 * Condenses the built-in catalog rows into lookup tables keyed by the normalised row id, against
 * which saved rows can be compared. The defaults table is built first, from parsed rows or
 * straight from a CSV file, and that step also replaces the name localizer's index. Generated
 * values are then attached to entries already in that table, for the rows the user has modified.
 * The plain key index is a lighter alternative that leaves the localizer alone.
 */
#include "BundledCatalogDefaults.h"

#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientRecognizer.h"
#include "core/IngredientFieldRules.h"
#include "catalog/ClassifiedCatalogCsv.h"

namespace {

// Absent numbers are flattened to fixed fallbacks, so a missing protein and a protein of 0 look
// the same in the table. Density falls back to 0.6 instead of 0.
BundledCatalogDefault defaultOf(const Ingredient &row)
{
    BundledCatalogDefault d;
    d.name = row.name.trimmed();
    d.category = row.category;
    d.functionalTags = row.functionalTags;
    d.protein = row.protein.valueOr(0.0);
    d.fat = row.fat.valueOr(0.0);
    d.fiber = row.fiber.valueOr(0.0);
    d.density = row.density.valueOr(0.6);
    d.usageMin = row.usageMin.valueOr(0.0);
    d.usageMax = row.usageMax.valueOr(0.0);
    d.digestibility = row.digestibility.valueOr(0.0);
    d.solubility = row.solubility.valueOr(0.0);
    d.binding = row.bindingRating.valueOr(0.0);
    d.attraction = row.attraction.valueOr(0.0);
    d.gluten = row.gluten.valueOr(0.0);
    d.oilContent = row.oilContent.valueOr(0.0);
    d.dryEggPowderPercent = row.dryEggPowderPercent;
    d.form = row.form;
    d.unit = row.unit;
    d.notes = row.notes;
    d.description = row.description;
    return d;
}

} // namespace

BundledCatalogDefaults bundledCatalogDefaultsFromRows(const IngredientCatalog &builtInRows)
{
    BundledCatalogDefaults table;
    table.reserve(builtInRows.size());
    QHash<QString, QString> names;
    names.reserve(builtInRows.size());
    for (const Ingredient &row : builtInRows) {
        // The key is the identity here: rows whose ids differ only in case or outer spaces share
        // one entry.
        const QString key = ingredientRowKey(row.id);
        if (key.isEmpty())
            continue;
        const BundledCatalogDefault entry = defaultOf(row);
        // An unnamed row still gets its defaults, but adds no name to the localizer's index.
        if (!entry.name.isEmpty())
            names.insert(key, entry.name);
        table.insert(key, entry);
    }
    IngredientNameLocalizer::setBundledNameIndex(names);
    return table;
}

std::optional<BundledCatalogDefaults> loadBundledCatalogDefaults(const QString &csvPath)
{
    IngredientCatalog rows;
    // Returning here, before the table is built, is what keeps the localizer's index on a failed
    // parse. A file that parses to no rows gives an empty table instead of nothing.
    if (!importClassifiedCatalogCsv(csvPath, &rows))
        return std::nullopt;
    return bundledCatalogDefaultsFromRows(rows);
}

void attachGeneratedCatalogValues(BundledCatalogDefaults &defaults, const IngredientCatalog &builtInRows,
                                  const IngredientIntelligenceMap &intelligence, const IngredientCatalog &savedCatalog)
{
    // The start-up pass generates nothing without intelligence, so nothing is generated here either.
    if (intelligence.isEmpty())
        return;
    QSet<QString> wanted;
    for (const Ingredient &row : savedCatalog) {
        // Rows the user added are left out even when modified, as they are not built-in rows with
        // defaults to compare.
        if (row.userModified && !row.userAdded)
            wanted.insert(ingredientRowKey(row.id));
    }
    for (const Ingredient &row : builtInRows) {
        const QString key = ingredientRowKey(row.id);
        const auto it = defaults.find(key);
        // The lookup never inserts, so a row missing from the table is skipped. Entries passed
        // over keep the generated values they had, by default marked as not present.
        if (key.isEmpty() || !wanted.contains(key) || it == defaults.end())
            continue;
        // The very pass a row the user never touched goes through, so the two cannot disagree.
        Ingredient enriched = row;
        IngredientRecognizer::enrichIngredient(enriched, intelligence);
        GeneratedCatalogValues &g = it->generated;
        g.present = true;
        // The fallbacks match those of the defaults table, so an absent density reads as 0.6 in
        // both sets of values.
        g.binding = enriched.binding.valueOr(0.0);
        g.solubility = enriched.solubility.valueOr(0.0);
        g.digestibility = enriched.digestibility.valueOr(0.0);
        g.attraction = enriched.attraction.valueOr(0.0);
        g.gluten = enriched.gluten.valueOr(0.0);
        g.oilContent = enriched.oilContent.valueOr(0.0);
        g.density = enriched.density.valueOr(0.6);
        // Trimmed here, while the category in the defaults entry is kept as the row has it.
        g.category = enriched.category.trimmed();
    }
}

BundledCatalogIndex bundledCatalogIndexFromRows(const IngredientCatalog &builtInRows)
{
    BundledCatalogIndex index;
    index.reserve(builtInRows.size());
    for (const Ingredient &row : builtInRows) {
        const QString key = ingredientRowKey(row.id);
        // Duplicates collapse in the set: ids "Egg", "egg" and an empty one leave the single key
        // "egg".
        if (!key.isEmpty())
            index.insert(key);
    }
    return index;
}

std::optional<BundledCatalogIndex> buildBundledCatalogIndex(const QString &csvPath)
{
    IngredientCatalog rows;
    // An unparsable file yields nothing, which callers can tell apart from an empty index.
    if (!importClassifiedCatalogCsv(csvPath, &rows))
        return std::nullopt;
    return bundledCatalogIndexFromRows(rows);
}
