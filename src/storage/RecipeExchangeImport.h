#pragma once

#include "core/Ingredient.h"
#include "core/NumberReader.h"
#include "core/RecipeEnums.h"
#include "core/RecipeLine.h"
#include "core/ReferenceProfileSelection.h"
#include "core/inventory/InventoryIngredientRow.h"

#include "platform/InputLimits.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

/**
 * Reading a recipe exchange file (".qvnrecipe", written by
 * RecipeExchangeFile.h) into a recipe that the caller turns into a new family.
 * Lines are matched to the user's stocked ingredients, then to the catalog;
 * lines that match nothing are kept as they were imported.
 */

class IngredientKeyIndex;

/** Largest exchange file that is read (10 MiB); anything bigger is refused unread. */
inline constexpr qint64 kRecipeImportMaxBytes = 10 * 1024 * 1024;
/** Deepest JSON nesting of an exchange file that is parsed; the format itself needs five levels. */
inline constexpr int kRecipeImportMaxJsonDepth = 64;

/**
 * The ranges the recipe editor allows, applied to imported numbers the same
 * way: a value outside is limited to the range (non-finite or negative values
 * give 0) and the import warns about it.
 */
inline constexpr double kImportEggsPerKgMax = 20.0;
inline constexpr double kImportExtraWaterMlPerKgMax = kRecipeLiquidMaxMlPerKg;
/** A set egg liquid lies within the settings' range; 0 keeps "not set". */
inline constexpr double kImportMlPerEggMin = 20.0;
inline constexpr double kImportMlPerEggMax = 80.0;
/** One line cannot hold more than the kilogram of dry mix it is counted against. */
inline constexpr double kImportGramsPerKgMax = kRecipeDryLineMaxGramsPerKg;

/** What an import read. Texts are translated. */
struct RecipeImportResult
{
    bool ok = false;
    /** Why nothing was read. */
    QString errorMessage;
    /** Set when the file's format version is not "1.0". */
    QString compatibilityWarning;
    /** Notes on unmatched lines, in the order added. */
    QStringList warnings;
    /** Label of each unmatched line, each label once. */
    QStringList unmatchedIngredients;
    QString name;
    /** Type word, trimmed and lower-cased; the caller maps "wafter" and "popup", all else is a boilie. */
    QString type;
    /** Version number, at least 1. */
    int version = 1;
    double eggsPerKg = 0.0;
    double mlPerEgg = 0.0;
    double extraWaterMlPerKg = 0.0;
    EggSourceMode eggSourceMode = EggSourceMode::None;
    bool eggSourceExplicitlySelected = false;
    bool eggSourceReviewRequired = false;
    /** The file named a recognised egg-source mode; otherwise the caller infers one. */
    bool eggSourceModeSet = false;
    bool massAccountingModeSet = false;
    MassAccountingMode massAccountingMode = MassAccountingMode::LegacyUnified;
    QString notes;
    /** "Feeding boilie", "Hookbait", "Hard hookbait" or empty. */
    QString usagePurpose;
    /**
     * The stored selection; a profile chosen by hand without a selection time
     * gets the source Imported.
     */
    ReferenceProfileSelection referenceProfileSelection;
    QList<RecipeLine> lines;
};

/**
 * Reads the exchange file at `path`. `stockRows` are the catalog ingredients
 * in the inventory; `catalog` is the effective catalog (may be null). Never
 * fails by exception: every failure gives `ok` false and `errorMessage`, with
 * the recipe members at their defaults. Files over `kRecipeImportMaxBytes`
 * are refused before they are read, documents nested deeper than
 * `kRecipeImportMaxJsonDepth` before they are parsed. Egg, water and line
 * amounts outside the editor's ranges are limited with a warning naming each
 * line and value; an egg or water number and a line amount that is no number
 * or reads two ways are named in a warning with what they held; repeated lines of one
 * matched ingredient and type are merged into one (amounts added) with a
 * warning; a version above 1 comes without the versions it was made from and
 * is said to start a new recipe.
 */
RecipeImportResult readRecipeImportFile(const QString &path, const QList<InventoryIngredientRow> &stockRows,
                                        const QList<Ingredient> *catalog);

/**
 * How the numbers a recipe file writes as text ("grams": "0,125",
 * "eggsPerKg": "7") are read: the file's own evidence, every such text of the
 * recipe ("grams" of its ingredient and liquid lines, its egg and water
 * numbers) together (`NumberColumnEvidence`). Texts that settle one decimal
 * sign ("0,125", "4,50") make it the file's, and a text that could group
 * digits is read by it; without that evidence, or with both signs shown, the
 * point of the JSON numbers beside them is the decimal sign and a text that
 * reads two ways ("1,250") is refused with both readings, not guessed.
 * Exponents are read.
 */
NumberConvention recipeFileNumberConvention(const QJsonObject &recipe);

/** The amounts of a recipe's lines as the import read them, and the lines it has to name. */
struct RecipeImportAmounts
{
    /** How text amounts are read (`recipeFileNumberConvention` of the recipe). */
    NumberConvention convention;
    /** One entry per line imported at 0 for want of a readable amount, with what it held. */
    QStringList unread;
    /** One entry per line whose amount was limited to 0 … `kImportGramsPerKgMax`, with its value. */
    QStringList limited;
};

/**
 * Appends one line per usable element of `array` to `lines` (an element needs
 * an id or a name). `defaultType` fills lines without a type. Each unmatched
 * line raises `unmatchedCount` and adds its label to `unmatchedLabels` (when
 * given) unless the list already holds it. "grams" is a number, or a text read
 * by `amounts->convention` (without `amounts`, by the evidence of `array`
 * alone). Grams outside 0 to `kImportGramsPerKgMax` are limited and the line is
 * named with its value in `amounts->limited`; a line whose amount is missing,
 * null, no number or a text that reads two ways is imported at 0 and named in
 * `amounts->unread` (when `amounts` is given). Lines not in stock are resolved
 * against `catalog` through `catalogIndex`, which must be built from it;
 * without one, one index is built for the whole call.
 */
void importRecipeLines(const QJsonArray &array, RecipeLineType defaultType,
                       const QList<InventoryIngredientRow> &stockRows, const QList<Ingredient> *catalog,
                       QList<RecipeLine> &lines, int &unmatchedCount, QStringList *unmatchedLabels,
                       const IngredientKeyIndex *catalogIndex = nullptr, RecipeImportAmounts *amounts = nullptr);

/**
 * Fills `line` from the one stocked ingredient whose name has the canonical
 * key of `importedName`. No match for generic family names, for a name without
 * a key, or when two or more rows share the key. Returns true when it filled
 * the line.
 */
bool matchImportedIngredient(const QString &importedName, const QString &importedId,
                             const QList<InventoryIngredientRow> &stockRows, RecipeLine &line);
