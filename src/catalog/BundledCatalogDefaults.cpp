#include "BundledCatalogDefaults.h"

#include "analysis/IngredientIntelligenceLookup.h"
#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientRecognizer.h"
#include "core/IngredientFieldRules.h"
#include "storage/ClassifiedCatalogCsv.h"

namespace {

GeneratedCatalogValues generatedValuesOf(const Ingredient &builtIn, const IngredientIntelligenceMap &intelligence)
{
    GeneratedCatalogValues values;
    const IngredientIntelligenceEntry entry =
        IngredientIdentity::lookupIntelligence(&intelligence, builtIn.id, builtIn.name);
    if (!entry)
        return values;
    // The same copy the recognition makes, so the two can never disagree.
    Ingredient enriched = builtIn;
    IngredientRecognizer::applyIntelligenceToIngredient(enriched, *entry.record);
    values.present = true;
    values.binding = enriched.binding.valueOr(0.0);
    values.solubility = enriched.solubility.valueOr(0.0);
    values.digestibility = enriched.digestibility.valueOr(0.0);
    values.attraction = enriched.attraction.valueOr(0.0);
    values.gluten = enriched.gluten.valueOr(0.0);
    values.oilContent = enriched.oilContent.valueOr(0.0);
    values.density = enriched.density.valueOr(0.6);
    values.category = entry.record->category.trimmed();
    return values;
}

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
    d.tab = row.tab;
    d.unit = row.unit;
    d.notes = row.notes;
    d.description = row.description;
    return d;
}

} // namespace

BundledCatalogDefaults bundledCatalogDefaultsFromRows(const IngredientCatalog &builtInRows,
                                                      const IngredientIntelligenceMap *intelligence)
{
    BundledCatalogDefaults table;
    table.reserve(builtInRows.size());
    QHash<QString, QString> names;
    names.reserve(builtInRows.size());
    for (const Ingredient &row : builtInRows) {
        const QString key = ingredientRowKey(row.id);
        if (key.isEmpty())
            continue;
        BundledCatalogDefault entry = defaultOf(row);
        if (intelligence && !intelligence->isEmpty())
            entry.generated = generatedValuesOf(row, *intelligence);
        if (!entry.name.isEmpty())
            names.insert(key, entry.name);
        table.insert(key, entry);
    }
    IngredientNameLocalizer::setBundledNameIndex(names);
    return table;
}

std::optional<BundledCatalogDefaults> loadBundledCatalogDefaults(const QString &csvPath,
                                                                 const IngredientIntelligenceMap *intelligence)
{
    IngredientCatalog rows;
    if (!importClassifiedCatalogCsv(csvPath, &rows))
        return std::nullopt;
    return bundledCatalogDefaultsFromRows(rows, intelligence);
}

BundledCatalogIndex bundledCatalogIndexFromRows(const IngredientCatalog &builtInRows)
{
    BundledCatalogIndex index;
    index.reserve(builtInRows.size());
    for (const Ingredient &row : builtInRows) {
        const QString key = ingredientRowKey(row.id);
        if (!key.isEmpty())
            index.insert(key);
    }
    return index;
}

std::optional<BundledCatalogIndex> buildBundledCatalogIndex(const QString &csvPath)
{
    IngredientCatalog rows;
    if (!importClassifiedCatalogCsv(csvPath, &rows))
        return std::nullopt;
    return bundledCatalogIndexFromRows(rows);
}
