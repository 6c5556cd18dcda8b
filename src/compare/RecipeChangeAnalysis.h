#pragma once

#include "compare/CompareRecords.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

struct Recipe;

/** Direction of one line from A to B. */
enum class LineChangeKind : int {
    Added = 0,
    Removed = 1,
    Increased = 2,
    Decreased = 3,
    Unchanged = 4,
};

/** How Recipe B was derived from Recipe A. */
enum class ComparisonClass : int {
    FixedTotalSubstitution = 0,
    CumulativeAddition = 1,
    CumulativeRemoval = 2,
    ProportionalScale = 3,
    MixedChange = 4,
    SingleParameterChange = 5,
    Indeterminate = 6,
};

/** How far headline-score differences can be put down to the changed lines. */
enum class CausalConfidence : int {
    High = 0,
    Moderate = 1,
    Limited = 2,
    Indeterminate = 3,
};

/** One compare row seen as a change of one line; grams per kilogram, 0 on an absent side. */
struct RecipeLineChange
{
    /** The row's ingredient id. */
    QString key;
    QString name;
    LineChangeKind kind = LineChangeKind::Unchanged;
    double amountA = 0.0;
    double amountB = 0.0;
    double delta = 0.0;
};

/** The classified change from A to B with its texts. */
struct RecipeChangeAnalysisResult
{
    bool valid = false;
    ComparisonClass comparisonClass = ComparisonClass::Indeterminate;
    CausalConfidence confidence = CausalConfidence::Indeterminate;
    double dryTotalA = 0.0;
    double dryTotalB = 0.0;
    double dryTotalDelta = 0.0;
    /** |dryTotalA − dryTotalB| ≤ 0.05 g. */
    bool fixedTotal = false;
    QList<RecipeLineChange> lineChanges;
    /** At most 6 lines: the dry total, the largest line changes, moved headline metrics. */
    QStringList whatChanged;
    /** 2 to 4 lines. */
    QStringList interpretation;
    QString classLabel;
    QString confidenceLabel;
};

/**
 * Classifies the change from Recipe A to Recipe B (substitution at a fixed dry
 * total, addition, removal, proportional scale, single or mixed change), rates
 * the causal confidence and renders it as HTML. Pure functions; texts in the
 * context "RecipeChangeAnalysis".
 */
struct RecipeChangeAnalysis
{
    Q_DECLARE_TR_FUNCTIONS(RecipeChangeAnalysis)

public:
    static RecipeChangeAnalysisResult classify(const Recipe &recipeA, const Recipe &recipeB,
                                               const QList<CompareIngredientRow> &compareRows,
                                               const QList<CompareMetricRow> &metricRows);
    /** Empty for a result that was never classified. */
    static QString html(const RecipeChangeAnalysisResult &result);
    static QList<RecipeLineChange> buildLineChanges(const QList<CompareIngredientRow> &compareRows);
    /** The class from the dry totals and line changes already in `result`. */
    static ComparisonClass classOf(const RecipeChangeAnalysisResult &result, int changedCount);
    static QString classLabel(ComparisonClass comparisonClass);
    static QString confidenceLabel(CausalConfidence confidence);
};
