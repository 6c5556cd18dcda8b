#pragma once

#include "analysis/character/RecipeCharacterExportBlocks.h"
#include "analysis/metrics/GoalProfile.h"
#include "compare/RecipeComparison.h"
#include "presentation/explainabilitytexts/RecipeExplainabilityComparison.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

/** How a table row of the compare tab reads the change of its ingredient. */
enum class CompareRowStatus : int {
    Unchanged = 0,
    Changed = 1,
    Added = 2,
    Removed = 3,
};

/** One row of the compare tab's ingredient table, formatted; the numbers are kept for sorting. */
struct RecipeCompareTableRow
{
    QString name;
    QString amountAText;
    QString amountBText;
    QString deltaText;
    QString percentText;
    CompareRowStatus status = CompareRowStatus::Unchanged;
    /** A totals row (dry mix, then liquids): it stays below the ingredient lines however they are sorted. */
    bool total = false;
    double amountA = 0.0;
    double amountB = 0.0;
    double delta = 0.0;
    double deltaPercent = 0.0;
};

/**
 * Everything the compare tab shows for one comparison, computed without
 * widgets: the header, the table rows and the row of the largest change, the
 * summary, severity, totals, shift, drift and advice texts, the explanation
 * and insight-delta HTML, the score context, data confidence and cross-type
 * notes, and the comparison itself (analyses, report, hook-bait card).
 */
struct RecipeCompareView
{
    RecipeComparison comparison;
    QString header;
    /** The change column's title, read from the first-named side to the second: "Δ v1 → v3". */
    QString deltaHeader;
    QList<RecipeCompareTableRow> tableRows;
    /** Below the ingredient rows: the dry and the liquid totals (`RecipeCompareTableRow::total`). */
    QList<RecipeCompareTableRow> totalRows;
    /** Index into `tableRows` of the largest change above 0.0001, or −1. */
    int largestChangeRow = -1;
    /** Added, removed, biggest increase, biggest decrease. */
    QStringList summaryLines;
    QString severityText;
    /** Dry, liquid, eggs, hydration, cost. */
    QStringList totalsTexts;
    /** "Rolling dough: Too dry → Workable", or the one verdict when both sides share it. */
    QString doughLine;
    QString shelfLifeLine;
    QString seasonalLine;
    /** The rolling dough's verdict or the shelf life moved. */
    bool shiftHighlighted = false;
    /** Empty without drift. */
    QString driftText;
    QString impactLine;
    QString newWarningsLine;
    QString resolvedWarningsLine;
    QString newWarningsHtml;
    QString resolvedWarningsHtml;
    QString explanationHtml;
    QString insightDeltaHtml;
    QString scoreContext;
    QString dataConfidence;
    bool crossType = false;
    QString crossTypeHeading;
    QString crossTypeNote;
    RecipeExplainabilityComparison explanationComparison;
    /** The goal line's HTML (title, both results, difference, better side, note); empty without a valid result. */
    QString goalResultHtml;
    /** The character comparison of both recipes, and the lines of the character card. */
    RecipeCharacterCompareBlock character;
    QStringList characterLines;
};

class RecipeCharacterCache;

/** Builds the compare tab's view of two versions. Texts in the context "RecipeCompareView". */
struct RecipeCompareViewBuilder
{
    Q_DECLARE_TR_FUNCTIONS(RecipeCompareView)

public:
    /**
     * One full comparison and its texts; `hideIdentical` leaves unchanged rows
     * out of the table. The character profiles come from `characterCache`
     * (may be null: no character comparison).
     */
    static RecipeCompareView build(const RecipeComparisonRequest &request, bool hideIdentical,
                                   RecipeCharacterCache *characterCache = nullptr);
    /** "A: value — kind" (or "A: value"), "A: —" without a value. */
    static QString goalResultLine(const QString &side, const GoalResult &result);
    /** "Recipe Comparison — A vX ↑ vs B vY ↓" (arrows only when both names are equal). */
    static QString headerText(const RecipeVersionSnapshot &a, const RecipeVersionSnapshot &b);
    /**
     * The table rows of the compare rows, and the index of the largest change. Amounts
     * carry their unit (g for dry lines, ml for liquids and flavours) and a change its sign.
     */
    static QList<RecipeCompareTableRow> tableRows(const QList<CompareIngredientRow> &rows, bool hideIdentical,
                                                  int *largestChangeRow);
    /** The two totals rows: the dry mix in g and the liquids in ml, each side's own amounts. */
    static QList<RecipeCompareTableRow> totalsRows(const CompareTotals &totals);
    /** "Δ v1 → v3" for two versions of one recipe, else "Δ A → B": the change read from the first side to the second. */
    static QString deltaHeaderText(const RecipeVersionSnapshot &a, const RecipeVersionSnapshot &b);
    /** "<b>title</b><ul …><li>…</li></ul>", or the title and "–" for no items; items escaped. */
    static QString adviceListHtml(const QStringList &items, const QString &title);
    /** The empty-state paragraph of the explanation pane for the number of selected sides. */
    static QString emptyExplanationHtml(bool exactlyOneSelected);
};

/** The goal id when it names a selectable goal other than "none", else empty. */
QString selectableGoalIdOrEmpty(const QString &goalId);
