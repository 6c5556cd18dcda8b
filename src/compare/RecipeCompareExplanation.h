#pragma once

#include "compare/CompareRecords.h"
#include "core/RecipeLineType.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct InventoryIngredientRow;
struct Recipe;
struct RecipeCost;

/** The short written explanation of what changed from Recipe A to Recipe B. */
struct RecipeCompareSummary
{
    /** The headline, a major change or a nutrition line holds text. */
    bool hasContent = false;
    QString headline;
    /** At most 4 change sentences, most important first. */
    QStringList majorChanges;
    /** At most 3 lines: protein, fat, fibre shifts, or one line naming the nutrients without complete data. */
    QStringList nutrition;
    /** At most 2 lines. */
    QStringList watchOuts;
};

/** The role a changed ingredient plays, which picks the wording of its sentence. */
enum class IngredientChangeRole : int {
    Other = 0,
    LiquidLine = 1,
    Binder = 2,
    CerealBulk = 3,
    LiquidExtract = 4,
    Oil = 5,
    Preservative = 6,
};

/** A change sentence and its ranking weight. */
struct IngredientChangeEntry
{
    double score = 0.0;
    QString line;
};

/** Protein, fat and fibre in percent of the dry mix; a nutrient is complete when every dry line has a value. */
struct DryMixNutrition
{
    double protein = 0.0;
    double fat = 0.0;
    double fibre = 0.0;
    bool proteinComplete = true;
    bool fatComplete = true;
    bool fibreComplete = true;
};

/**
 * Builds and renders the change explanation of a comparison from its rows, its
 * 1 kg totals, both costs and the inventory rows. Pure functions; texts in the
 * context "RecipeCompareExplanation".
 */
struct RecipeCompareExplanation
{
    Q_DECLARE_TR_FUNCTIONS(RecipeCompareExplanation)

public:
    /**
     * Headline, up to four major changes ranked by weighted amount, nutrition
     * shifts of at least one point and up to two watch-outs. A nutrient whose
     * value is missing for any dry line of either recipe gets no shift line;
     * when anything changed, one line names such nutrients instead.
     */
    static RecipeCompareSummary summarize(const Recipe &recipeA, const Recipe &recipeB, const CompareTotals &totals,
                                          const QList<CompareIngredientRow> &compareRows, const RecipeCost &costA,
                                          const RecipeCost &costB,
                                          const QList<InventoryIngredientRow> &inventoryRows);

    /** The summary as a small HTML fragment; the empty-state paragraph without content. Texts are escaped. */
    static QString html(const RecipeCompareSummary &summary);

    /** The role of a row by its line kind, its inventory row's binding and oil values and keywords. */
    static IngredientChangeRole ingredientRole(const CompareIngredientRow &row, RecipeLineType lineKind,
                                               const InventoryIngredientRow *inventoryRow);

    /** The sentence of one changed row; exactly one of the three flags may be set (none: decreased). */
    static QString ingredientChangeLine(const CompareIngredientRow &row, RecipeLineType lineKind,
                                        IngredientChangeRole role, bool added, bool removed, bool increased);

    /** The kind of the first line matching the row by index, id (any case) or name key; none when none. */
    static std::optional<RecipeLineType> lineKindForRow(const CompareIngredientRow &row, const Recipe &recipe);

    /** A liquid or a flavour line. */
    static bool isLiquidKind(RecipeLineType kind);

    /** Trimmed, lower case, white-space runs and "-" as "_", other characters outside [a-z0-9_] dropped. */
    static QString normalizedNameKey(const QString &text);

    /** Nutrients of the dry mix from the first inventory row of each dry line's catalog index. */
    static DryMixNutrition dryMixNutrition(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows);

    /** Whether the row's id or name names an animal protein (fish, krill, meat, liver …). */
    static bool isAnimalProteinRow(const CompareIngredientRow &row);
    /** Whether that animal protein comes from the water (fish, krill, squid, shellfish …); liver and insects do not. */
    static bool isMarineProteinRow(const CompareIngredientRow &row);

    /** "10.0" up to 10, whole numbers above. */
    static QString amountText(double grams);
};
