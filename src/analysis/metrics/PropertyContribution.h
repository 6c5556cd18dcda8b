#pragma once

#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

struct Ingredient;
struct InventoryIngredientRow;
struct NutritionBreakdown;
struct Recipe;

/** How completely the terms of a decomposition explain its total. */
enum class DecompositionClass : qint32 {
    Exact = 0,
    Partial = 1,
    InfluenceOnly = 2,
    NotAvailable = 3,
};

/** The sign of a contribution row's value. */
enum class ContributionDirection : qint32 {
    Positive = 0,
    Negative = 1,
    Neutral = 2,
};

/**
 * What a decomposition reads. The pointers are read only and must stay valid
 * during the call; a null recipe or null inventory rows make the result not
 * available (an empty list of rows counts as present).
 */
struct PropertyContributionInput
{
    const Recipe *recipe = nullptr;
    /** In-stock catalog rows with their price per gram or millilitre. */
    const QList<InventoryIngredientRow> *inventoryRows = nullptr;
    /** Passed on to the nutrition computation only. */
    const QList<Ingredient> *catalog = nullptr;
    /** Cost of one egg in the recipe currency. */
    double eggCostPerUnit = 0.0;
    /**
     * The price per gram or millilitre each line is costed at, in line order (a
     * version's one cost); null: each line at its inventory row's price.
     */
    const QList<double> *linePrices = nullptr;
    /** Millilitres of egg liquid per egg. */
    double eggLiquidMl = 55.0;
    /** 0 = dry-mix basis; any other value includes liquids and eggs. */
    qint32 nutritionBasis = 0;
};

/** Weight coverage of the nutrient data over the counted lines. */
struct ContributionCoverageSummary
{
    bool computed = false;
    qint32 eligible = 0;
    qint32 available = 0;
    qint32 unavailable = 0;
    /** Summed grams per kilogram of the lines above. */
    double eligibleW = 0.0;
    double availableW = 0.0;
    double unavailableW = 0.0;
    /** availableW / eligibleW; 0 when nothing is eligible. */
    double coverage01 = 0.0;
};

/** One ingredient term of a decomposition. */
struct ContributionRow
{
    /** The line's ingredient id, or "idx_<index>"; "recipe_eggs" for eggs; empty for an "Other" row. */
    QString key;
    /** Grams per kilogram. */
    double amount = 0.0;
    QString amountUnit;
    /** The term, in the result's unit. */
    double value = 0.0;
    ContributionDirection direction = ContributionDirection::Neutral;
    /** value / termSum. */
    std::optional<double> signedShare;
    /** |value| / sum of |values|. */
    std::optional<double> magnitudeShare;
    /** 2 data available, 1 missing, 0 not set ("Other" rows). */
    qint32 status = 0;
    QString missingReason;
    QString valueSource;
    /** "cost.line", "oil.line" or "protein.line". */
    QString method;
    QVariantMap attributes;
};

/** A part of a total, or a marker of missing data, that belongs to no ingredient. */
struct ContributionResidual
{
    double value = 0.0;
    QString unit;
    /** E.g. "contribution.residual.recipe_constant". */
    QString id;
    QVariantMap attributes;
};

/** One decomposition of an additive property total into per-ingredient terms. */
struct PropertyContributionResult
{
    /** "cost", "oil" (fat) or "protein". */
    QString propertyId;
    DecompositionClass decompositionClass = DecompositionClass::NotAvailable;
    /** "recipe_cost_breakdown" or "FinalBaitNutrition". */
    QString source;
    QString quantity;
    double total = 0.0;
    /** "currency_recipe" (per kilogram of mix) or "g_per_kg". */
    QString unit;
    /** In row order once finalized. */
    QList<ContributionRow> rows;
    QList<ContributionResidual> residuals;
    double termSum = 0.0;
    /** How much of the total the rows explain, 0..1. */
    double coverage01 = 0.0;
    /** 2 complete, 1 incomplete, 0 not decomposed. */
    qint32 completeness = 0;
    /** Machine-readable note ids, e.g. "missing_cost_metadata". */
    QStringList notes;
    QVariantMap metadata;
    /** Nutrient decompositions only. */
    ContributionCoverageSummary coverageSummary;
};

/** One displayed contributor. */
struct ContributionDisplayRow
{
    QString label;
    QString amountText;
    QString valueText;
    QString shareText;
};

/** A decomposition as the insights view shows it. */
struct PropertyContributionPresentation
{
    QString label;
    QString totalText;
    QString coverageText;
    QString classText;
    QList<ContributionDisplayRow> rows;
    QStringList residualLines;
    QStringList notes;
};

/**
 * Splits the cost per kilogram, the fat grams and the protein grams of a
 * recipe into per-ingredient terms with residuals and coverage, and presents
 * them. Stateless; every operation may run on any thread while the inputs it
 * points to do not change. Texts in context "PropertyContribution".
 */
class PropertyContribution
{
    Q_DECLARE_TR_FUNCTIONS(PropertyContribution)

public:
    /**
     * Cost per kilogram: one row per recipe line (every kind) priced by the
     * first inventory row of its catalog index at `costPerUnit` × g/kg; an
     * egg cost residual; unpriced lines as zero rows with a zero residual and
     * a note. Always exact when available.
     */
    static PropertyContributionResult decomposeCost(const PropertyContributionInput &input);

    /** Fat grams per kilogram of the nutrition computation, per nutrition line. */
    static PropertyContributionResult decomposeFat(const PropertyContributionInput &input);

    /** Protein grams per kilogram of the nutrition computation, per nutrition line. */
    static PropertyContributionResult decomposeProtein(const PropertyContributionInput &input);

    /**
     * A text identifying a result by property, quantity, source, total and
     * terms, independent of the order of rows and residuals (12 significant
     * digits, parts separated by U+001F).
     */
    static QString canonicalText(const PropertyContributionResult &result);

    /** Sets each row's direction and shares, then sorts the rows. */
    static void finalizeRows(PropertyContributionResult &result);

    /** Stable sort: larger magnitude first, then positive, neutral, negative, then by key. */
    static void sortRows(QList<ContributionRow> &rows);

    /** coverage01 = |termSum| / (|termSum| + Σ|residual|); 1 with rows (0 without) when both vanish. */
    static void termCoverage(PropertyContributionResult &result);

    /**
     * Fills the result's coverage summary from the nutrition breakdown (dry
     * lines only at basis 0; oils left out of protein) and writes the
     * "[QVN_ANALYTICAL_COVERAGE_DIAG]" line when that switch is on.
     */
    static void analyticalCoverageDiag(PropertyContributionResult &result, const NutritionBreakdown &breakdown,
                                       qint32 basis, bool protein);

    /** "Cost", "Protein", "Oil / fat", "Amino", "Liquid contribution"; any other id as it is. */
    static QString propertyLabel(const QString &propertyId);

    /** Translated label of a decomposition class. */
    static QString classLabel(DecompositionClass decompositionClass);

    /**
     * The presentation with at most `limit` contributor rows before folding;
     * `names` maps ingredient keys to display names (a missing key shows itself).
     */
    static PropertyContributionPresentation present(const PropertyContributionResult &result,
                                                    const QMap<QString, QString> &names, int limit);

    /** The presentation as an HTML fragment with every inserted text escaped. */
    static QString summaryHtml(const PropertyContributionResult &result, const QMap<QString, QString> &names,
                               int limit);

    /**
     * Keeps the first `limit` rows (positive, then negative, then neutral, each
     * in row order) and folds the rest into one "Other" row per direction.
     * Unchanged when `limit` is below 1 or not exceeded.
     */
    static QList<ContributionRow> foldRows(const QList<ContributionRow> &rows, int limit);

    /** The "Other" row summing `rows` (amounts, values and the shares they have). */
    static ContributionRow otherBucket(const QList<ContributionRow> &rows, ContributionDirection direction);

    /** share × 100 with one decimal and "%"; empty when absent. */
    static QString percentText(const std::optional<double> &share);
};
