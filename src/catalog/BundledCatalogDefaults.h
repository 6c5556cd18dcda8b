#pragma once

#include "catalog/IngredientIntelligence.h"
#include "core/Ingredient.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

/**
 * The values that the start-up recognition writes into a built-in row. A saved
 * row that holds them holds a generated default, not a user edit.
 */
struct GeneratedCatalogValues
{
    /** False when nothing was generated for the row (no intelligence loaded). */
    bool present = false;
    double binding = 0.0;
    double solubility = 0.0;
    double digestibility = 0.0;
    double attraction = 0.0;
    double gluten = 0.0;
    double oilContent = 0.0;
    /** g/ml. */
    double density = 0.0;
    /** The category after recognition, trimmed. */
    QString category;
};

/** The comparable values of one built-in catalog row; absent numbers read as 0 (density 0.6). */
struct BundledCatalogDefault
{
    QString name;
    QString category;
    QString functionalTags;
    double protein = 0.0;
    double fat = 0.0;
    double fiber = 0.0;
    double density = 0.6;
    double usageMin = 0.0;
    double usageMax = 0.0;
    double digestibility = 0.0;
    double solubility = 0.0;
    double binding = 0.0;
    double attraction = 0.0;
    double gluten = 0.0;
    double oilContent = 0.0;
    /** −1 means not applicable. */
    qint32 dryEggPowderPercent = -1;
    std::optional<RecipeLineType> form;
    QString unit;
    QString notes;
    QString description;
    GeneratedCatalogValues generated;
};

/** Built-in defaults by ingredient key (id lower-cased, then trimmed). */
using BundledCatalogDefaults = QHash<QString, BundledCatalogDefault>;

/** The keys of all built-in rows. */
using BundledCatalogIndex = QSet<QString>;

/**
 * The defaults table of the parsed built-in rows, later rows replacing earlier
 * ones with the same key; rows with an empty key are left out. Hands the
 * built-in names to the name localizer, replacing its previous index.
 */
BundledCatalogDefaults bundledCatalogDefaultsFromRows(const IngredientCatalog &builtInRows);

/**
 * Parses the classified catalog at `csvPath` and builds its defaults table.
 * Nothing when the file cannot be parsed; the name localizer then keeps its index.
 */
std::optional<BundledCatalogDefaults> loadBundledCatalogDefaults(const QString &csvPath);

/**
 * Records in `defaults` what the start-up recognition generates for each
 * built-in row that `savedCatalog` holds as user-modified (the rows the repair
 * will judge). Runs the recognition on copies; needs a non-empty `intelligence`.
 */
void attachGeneratedCatalogValues(BundledCatalogDefaults &defaults, const IngredientCatalog &builtInRows,
                                  const IngredientIntelligenceMap &intelligence, const IngredientCatalog &savedCatalog);

/** The non-empty keys of the parsed built-in rows. */
BundledCatalogIndex bundledCatalogIndexFromRows(const IngredientCatalog &builtInRows);

/** Parses the classified catalog and collects its keys; nothing when it cannot be parsed. */
std::optional<BundledCatalogIndex> buildBundledCatalogIndex(const QString &csvPath);
