#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/**
 * One ingredient of two compared recipe versions, aligned by `compareRowKey`.
 * Amounts are grams per kilogram of dry mix exactly as the lines store them.
 * Its status follows from the flags: added (only in B), removed (only in A),
 * unchanged, or changed.
 */
struct CompareIngredientRow
{
    /** Catalog index; −1 when unknown. */
    int ingredientIndex = -1;
    QString ingredientId;
    /** The recipe line's name as stored (not localised). */
    QString name;
    /**
     * The name shown for the row in the comparison's language (the user's own name
     * kept); empty until `nameCompareRows` fills it, and then `name` is shown.
     */
    QString displayName;
    double amountA = 0.0;
    double amountB = 0.0;
    bool presentInA = false;
    bool presentInB = false;
    /** amountB − amountA. */
    double delta = 0.0;
    /** delta / amountA × 100 when present on both sides and amountA is not ~0, else 0. */
    double deltaPercent = 0.0;
    /** Present on both sides with equal amounts (fuzzy equality). */
    bool unchanged = false;
    /** A dry line, weighed in grams; liquids and flavours are poured and read in ml. */
    bool weighed = true;

    bool isAdded() const { return presentInB && !presentInA; }
    bool isRemoved() const { return presentInA && !presentInB; }
    bool isChanged() const { return presentInA && presentInB && !unchanged; }
    /** `displayName`, else the stored `name`. */
    const QString &shownName() const { return displayName.isEmpty() ? name : displayName; }
};

/** The totals of both recipes at one kilogram (the lines' own amounts, never rescaled), with B − A deltas. */
struct CompareTotals
{
    double dryGramsA = 0.0;
    double liquidMlA = 0.0;
    double eggsA = 0.0;
    double hydrationPercentA = 0.0;
    double dryGramsB = 0.0;
    double liquidMlB = 0.0;
    double eggsB = 0.0;
    double hydrationPercentB = 0.0;
    double dryGramsDelta = 0.0;
    double liquidMlDelta = 0.0;
    double eggsDelta = 0.0;
    double hydrationPercentDelta = 0.0;
};

/** One headline metric of the two analyses. */
struct CompareMetricRow
{
    QString key;
    /** Translated. */
    QString label;
    bool available = false;
    double valueA = 0.0;
    double valueB = 0.0;
    /** valueB − valueA. */
    double delta = 0.0;
    /** An informational row takes no part in the test for changed headline scores. */
    bool informational = false;
};

/** Added and removed counts and the largest line moves among rows present on both sides. */
struct CompareSummary
{
    int addedCount = 0;
    int removedCount = 0;
    /** Empty name and 0 when no row rose. */
    QString biggestIncreaseName;
    double biggestIncreaseDelta = 0.0;
    /** Empty name and 0 when no row fell; the delta is negative. */
    QString biggestDecreaseName;
    double biggestDecreaseDelta = 0.0;
};

/** How large a change from A to B is, by dry total, largest line move and cost. */
enum class CompareChangeSeverity : int {
    Minor = 0,
    Moderate = 1,
    Major = 2,
};

/** How the advice lines moved from A to B. */
enum class CompareOptimizationImpact : int {
    Unchanged = 0,
    IncreasedRisk = 1,
    ImprovedStability = 2,
};

/** The rolling dough's verdict, shelf-life and seasonal grades of both recipes; a shift is a difference of the texts or days. */
struct CompareShifts
{
    /** The rolling dough's verdict of A and B (`RecipeMath::doughWorkability`'s word), as the recipes tab shows it. */
    QString doughA;
    QString doughB;
    bool doughChanged = false;
    int shelfDaysA = 0;
    int shelfDaysB = 0;
    bool shelfLifeChanged = false;
    QString winterA;
    QString summerA;
    QString winterB;
    QString summerB;
    bool seasonalChanged = false;
};

/** The advice lines new in B and resolved from A, each in advice-key order, with the impact. */
struct CompareAdviceDifference
{
    QStringList newAdvice;
    QStringList resolvedAdvice;
    CompareOptimizationImpact impact = CompareOptimizationImpact::Unchanged;
};
