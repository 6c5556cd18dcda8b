/*
 * Turns two recipe versions into the ready-made texts, HTML and table rows of a comparison,
 * without touching widgets. The build step first runs the comparison engine and keeps its result
 * in the view; the later steps format from that result, so it must be filled before them. Small
 * helpers format amounts, signs and percentages, and one threshold decides whether a change
 * counts, so table, totals and summary agree on what is a change. Goal and character sections are
 * worked out from the stored recipes and insights, and stay empty or say so when their data is
 * absent.
 */
#include "compare/RecipeCompareView.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/character/RecipeCharacterComparison.h"
#include "analysis/explainabilityreport/RecipeExplainabilityComposer.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "analysis/metrics/RecipeFigures.h"
#include "analysis/metrics/ScorePresentation.h"
#include "analysis/results/InsightConfig.h"
#include "compare/RecipeComparisonEngine.h"
#include "compare/RecipeInsightDeltaTable.h"
#include "core/CurrencyFormat.h"
#include "presentation/diagnosis/RecipeScoreContext.h"
#include "core/DisplayNumber.h"

#include <cmath>

namespace {

// Changes smaller than this, in g, ml or percent points, are treated as none. It absorbs
// floating-point residue, so 0.1 + 0.2 against 0.3 does not show up as a change.
constexpr double kSmall = 0.0001;

// Formats percentages. It clears tiny values only and leaves the sign to the number itself, unlike
// signedChange, which writes its own sign.
QString oneDecimal(double value)
{
    // A change below the shown precision reads 0.0, never "-0.0".
    return displayNumber(std::abs(value) < kSmall ? 0.0 : value, 1);
}

} // namespace

// Arrows are the only difference between two versions of one recipe beyond the version label, so
// they are added when the stored names match; the names displayed come from shownName().
QString RecipeCompareViewBuilder::headerText(const RecipeVersionSnapshot &a, const RecipeVersionSnapshot &b)
{
    // Both values go into one arg() call, which replaces the markers in a single pass. With
    // chained calls, a recipe name containing "%2" would be filled in by the second value.
    QString left = QStringLiteral("%1 v%2").arg(a.shownName(), a.versionLabel);
    QString right = QStringLiteral("%1 v%2").arg(b.shownName(), b.versionLabel);
    if (a.name == b.name) {
        left += QStringLiteral(" \u2191");
        right += QStringLiteral(" \u2193");
    }
    return tr("Recipe Comparison — %1 vs %2").arg(left, right);
}

namespace {

/** `value` with one decimal and its unit: "20.0 ml". */
QString amountWithUnit(double value, bool weighed)
{
    // The caller passes the magnitude it wants shown; a weighed line reads in g, any other in ml.
    return displayNumber(value, 1) + (weighed ? QStringLiteral(" g") : QStringLiteral(" ml"));
}

/** A change read from A to B, signed either way: "+20.0 g", "−10.0 ml". */
QString signedChange(double delta, bool weighed)
{
    // The sign is chosen apart from the digits, so the magnitude is always formatted as a positive
    // number and the minus is the typographic U+2212. A delta of -10 ml gives "−" and "10.0 ml"; a
    // delta of 0.00005 gets no sign and reads as zero.
    const QString sign = delta > kSmall ? QStringLiteral("+") : delta < -kSmall ? QStringLiteral("\u2212") : QString();
    return sign + amountWithUnit(std::abs(delta) < kSmall ? 0.0 : std::abs(delta), weighed);
}

} // namespace

// The change is always read from A to B, matching the B − A deltas in the rows. With labels 1 and
// 3 of the same recipe the title is "Δ v1 → v3".
QString RecipeCompareViewBuilder::deltaHeaderText(const RecipeVersionSnapshot &a, const RecipeVersionSnapshot &b)
{
    // Two recipes are named in the header above already; a recipe name here would widen the number
    // column past the table, so they are the columns' own A and B.
    const bool versions = a.name == b.name;
    const QString left = versions ? QStringLiteral("v%1").arg(a.versionLabel) : QStringLiteral("A");
    const QString right = versions ? QStringLiteral("v%1").arg(b.versionLabel) : QStringLiteral("B");
    return tr("\u0394 %1 \u2192 %2").arg(left, right);
}

// Builds rows of the same type as the ingredient table but marks them as totals, so that whoever
// sorts the table can tell them apart.
QList<RecipeCompareTableRow> RecipeCompareViewBuilder::totalsRows(const CompareTotals &totals)
{
    QList<RecipeCompareTableRow> rows;
    // Appends one row to the captured list, so the order of the calls below is the order of the
    // rows.
    const auto total = [&](const QString &name, double a, double b, bool weighed) {
        RecipeCompareTableRow row;
        row.name = name;
        row.total = true;
        row.amountA = a;
        row.amountB = b;
        row.delta = b - a;
        // The percentage is relative to A, and a zero A would divide by zero, so it falls back to
        // 0.0 here. From 800 g to 1000 g the delta is 200 and the result 25.0.
        row.deltaPercent = std::abs(a) > 1e-12 ? row.delta / a * 100.0 : 0.0;
        row.amountAText = amountWithUnit(a, weighed);
        row.amountBText = amountWithUnit(b, weighed);
        row.deltaText = signedChange(row.delta, weighed);
        // With nothing on side A there is no meaningful percentage, so a dash is shown although
        // the numeric field holds 0.0 for sorting. The same 1e-12 limit guards the division above;
        // change both together.
        row.percentText = std::abs(a) <= 1e-12 ? QStringLiteral("\u2013") : oneDecimal(row.deltaPercent) + QLatin1Char('%');
        row.status = std::abs(row.delta) < kSmall ? CompareRowStatus::Unchanged : CompareRowStatus::Changed;
        rows << row;
    };
    total(tr("Dry mix total"), totals.dryGramsA, totals.dryGramsB, true);
    total(tr("Liquids total"), totals.liquidMlA, totals.liquidMlB, false);
    return rows;
}

// Formats each compare row and, in the same pass, finds the row with the largest absolute change.
// The order of the input rows is kept.
QList<RecipeCompareTableRow> RecipeCompareViewBuilder::tableRows(const QList<CompareIngredientRow> &rows,
                                                                 bool hideIdentical, int *largestChangeRow)
{
    QList<RecipeCompareTableRow> table;
    table.reserve(rows.size());
    int largest = -1;
    double largestMagnitude = 0.0;
    for (const CompareIngredientRow &row : rows) {
        // A skipped row takes no position, so indexes into the result differ from indexes into the
        // input once something is hidden.
        if (hideIdentical && row.unchanged)
            continue;
        RecipeCompareTableRow shown;
        shown.name = row.shownName();
        shown.amountA = row.amountA;
        shown.amountB = row.amountB;
        shown.delta = row.delta;
        shown.deltaPercent = row.deltaPercent;
        // A dash means the ingredient is not in that recipe; an ingredient that is present with
        // amount zero shows its zero and unit instead.
        shown.amountAText = row.presentInA ? amountWithUnit(row.amountA, row.weighed) : QStringLiteral("\u2013");
        shown.amountBText = row.presentInB ? amountWithUnit(row.amountB, row.weighed) : QStringLiteral("\u2013");
        // Presence is tested before the unchanged flag, so an ingredient on one side only is never
        // labelled as merely changed or unchanged. Its change column shows just the sign, while
        // the numeric delta stays in the row for sorting.
        if (row.isRemoved()) {
            shown.status = CompareRowStatus::Removed;
            shown.deltaText = tr("\u2212");
            shown.percentText = tr("Removed");
        } else if (row.isAdded()) {
            shown.status = CompareRowStatus::Added;
            shown.deltaText = tr("+");
            shown.percentText = tr("Added");
        } else {
            shown.status = row.unchanged ? CompareRowStatus::Unchanged : CompareRowStatus::Changed;
            shown.deltaText = signedChange(row.delta, row.weighed);
            shown.percentText = std::abs(row.amountA) <= 1e-12 ? QStringLiteral("\u2013")
                                                                : oneDecimal(row.deltaPercent) + QLatin1Char('%');
        }
        // Added and removed rows compete here too, with their full delta. The bare numbers are
        // compared, whether they are g or ml.
        const double magnitude = std::abs(row.delta) < kSmall ? 0.0 : std::abs(row.delta);
        // The strict comparison keeps the first of several equal changes: with deltas 20, -20 and
        // 5 the first row wins.
        if (magnitude > largestMagnitude) {
            largestMagnitude = magnitude;
            // Must be read before the append below: the current size is the position this row is
            // about to take in the shown table.
            largest = int(table.size());
        }
        table.append(shown);
    }
    // The caller may pass null when it does not need the index. Otherwise it is always written,
    // and is -1 when no row changed by more than the threshold, which includes an empty table.
    if (largestChangeRow)
        *largestChangeRow = largestMagnitude > kSmall ? largest : -1;
    return table;
}

// Items are escaped because they are plain text; the title is inserted as it is, so it is read as
// HTML.
QString RecipeCompareViewBuilder::adviceListHtml(const QStringList &items, const QString &title)
{
    if (items.isEmpty())
        return QStringLiteral("<b>%1</b><br>\u2013").arg(title);
    QString html = QStringLiteral("<b>%1</b><ul style='margin-left:14px;'>").arg(title);
    for (const QString &item : items)
        html += QStringLiteral("<li>") + item.toHtmlEscaped() + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}

// False covers every case other than exactly one chosen side, and then asks for both.
QString RecipeCompareViewBuilder::emptyExplanationHtml(bool exactlyOneSelected)
{
    return exactlyOneSelected ? tr("<p style='margin:0;'><b>Select the second recipe</b><br/>Choose another recipe or "
                                   "version to complete the comparison.</p>")
                              : tr("<p style='margin:0;'><b>Select two recipes to compare</b><br/>Choose a recipe "
                                   "or version for each side.</p>");
}

// The id is trimmed and normalised first, so both the checks and the returned value use the
// normalised form. "none" is rejected separately, whether or not it counts as selectable.
QString selectableGoalIdOrEmpty(const QString &goalId)
{
    const QString id = GoalProfile::normalizeId(goalId.trimmed());
    if (!GoalProfile::isSelectableGoalId(id) || id == QLatin1String("none"))
        return {};
    return id;
}

// Returns plain text, not HTML; goalHtml escapes it before joining it into markup. A result
// without a kind label drops the trailing dash part.
QString RecipeCompareViewBuilder::goalResultLine(const QString &side, const GoalResult &result)
{
    if (!result.hasValue)
        return QStringLiteral("%1: \u2014").arg(side);
    const QString kind = GoalProfile::goalResultLabel(result.kind);
    const QString value = GoalProfile::formatGoalValue(result);
    return kind.isEmpty() ? QStringLiteral("%1: %2").arg(side, value)
                          : QStringLiteral("%1: %2 \u2014 %3").arg(side, value, kind);
}

namespace {

// Each side is evaluated with its own insight and bait type against the same goal. One usable
// result is enough for the section, and the other side then reads as a dash.
QString goalHtml(const RecipeComparison &c, const QString &goalId)
{
    const GoalResult a = GoalProfile::evaluateGoalResult(c.insightA, c.recipeA.baitType, goalId);
    const GoalResult b = GoalProfile::evaluateGoalResult(c.insightB, c.recipeB.baitType, goalId);
    if (!a.hasValue && !b.hasValue)
        return {};
    QStringList lines{QStringLiteral("<b>%1</b>").arg(GoalProfile::goalResultTitle().toHtmlEscaped()),
                      RecipeCompareViewBuilder::goalResultLine(QStringLiteral("A"), a).toHtmlEscaped(),
                      RecipeCompareViewBuilder::goalResultLine(QStringLiteral("B"), b).toHtmlEscaped()};
    // Values are subtracted only when both exist and are of the same kind, since numbers of
    // different kinds are not comparable. For A 60 and B 72.5 the difference is "+12.5" and B is
    // named better; for equal values the difference is shown but no better side.
    if (a.hasValue && b.hasValue && a.kind == b.kind) {
        const double difference = b.value - a.value;
        lines << QStringLiteral("%1: %2%3")
                     .arg(GoalProfile::goalDifferenceLabel().toHtmlEscaped(),
                          difference >= 0.0 ? QStringLiteral("+") : QString(),
                          displayNumber(difference, 1));
        // Every goal value reads higher-is-better.
        if (std::abs(difference) > 1e-9)
            lines << QStringLiteral("%1: %2").arg(GoalProfile::betterForGoalLabel().toHtmlEscaped(),
                                                  difference > 0.0 ? QStringLiteral("B") : QStringLiteral("A"));
    }
    const QString note = GoalProfile::goalResultNote();
    if (!note.isEmpty())
        lines << QStringLiteral("<i>%1</i>").arg(note.toHtmlEscaped());
    return lines.join(QStringLiteral("<br/>"));
}

// Fills the character block and its text lines from the comparison already stored in the view, so
// it must run after that has been computed.
void characterOf(RecipeCompareView &view, const RecipeComparisonRequest &request, RecipeCharacterCache *cache)
{
    const RecipeComparison &c = view.comparison;
    // The cache key joins name and version number, so two versions of one recipe get separate
    // entries: "Base|1" and "Base|2".
    const auto key = [](const RecipeVersionSnapshot &entry) {
        return entry.name + QLatin1Char('|') + QString::number(entry.versionNumber);
    };
    std::optional<RecipeCharacterProfile> left;
    std::optional<RecipeCharacterProfile> right;
    // Without a cache both profiles stay empty, the block is never built, and the unavailable
    // message further down is the result.
    if (cache) {
        left = RecipeCharacter::profileForRecipe(*cache, &c.recipeA, key(request.entryA), request.catalog,
                                                 QString::number(request.entryA.versionNumber))
                   .profile;
        right = RecipeCharacter::profileForRecipe(*cache, &c.recipeB, key(request.entryB), request.catalog,
                                                  QString::number(request.entryB.versionNumber))
                    .profile;
    }
    if (left && right) {
        const RecipeCharacterComparison comparison = RecipeCharacter::compare(*left, *right);
        RecipeCharacterCompareBlockRequest blockRequest;
        // The request holds pointers to locals of this scope, so it must be used before the scope
        // ends, as the call below does.
        blockRequest.leftProfile = &*left;
        blockRequest.rightProfile = &*right;
        blockRequest.comparison = &comparison;
        blockRequest.maxLaneChanges = 6;
        view.character = RecipeCharacter::compareBlock(blockRequest);
    }
    const RecipeCharacterCompareBlock &block = view.character;
    if (!block.available) {
        // tr() is qualified because this is a free function; it thus uses the same translation
        // context as the builder's other texts.
        view.characterLines << RecipeCompareViewBuilder::tr("Character comparison is not available for these recipes.");
        return;
    }
    view.characterLines << block.leftTitle << block.leftHeadline;
    if (!block.leftConfidence.isEmpty())
        view.characterLines << block.leftConfidence;
    // The empty string makes a blank line between the two sides; confidence lines are added only
    // when they have text, so no stray gaps appear.
    view.characterLines << QString() << block.rightTitle << block.rightHeadline;
    if (!block.rightConfidence.isEmpty())
        view.characterLines << block.rightConfidence;
    view.characterLines << QString() << block.changeMagnitudeLabel + QStringLiteral(" \u2014 ") + block.comparisonStateLabel;
    for (const CharacterCompareRow &row : block.rows)
        view.characterLines << QStringLiteral("%1: %2 → %3").arg(row.label, row.left, row.right);
    view.characterLines << block.notes;
}

} // namespace

RecipeCompareView RecipeCompareViewBuilder::build(const RecipeComparisonRequest &request, bool hideIdentical,
                                                  RecipeCharacterCache *characterCache)
{
    RecipeCompareView view;
    // Everything below reads from this result. The reference taken next points into the view, so
    // the comparison must not be replaced while the texts are built.
    view.comparison = computeRecipeComparison(request);
    const RecipeComparison &c = view.comparison;
    const RecipeVersionSnapshot &a = request.entryA;
    const RecipeVersionSnapshot &b = request.entryB;
    const AppSettings &settings = request.settings;
    view.header = headerText(a, b);
    view.deltaHeader = deltaHeaderText(a, b);
    view.tableRows = tableRows(c.rows, hideIdentical, &view.largestChangeRow);
    view.totalRows = totalsRows(c.totals);

    const CompareSummary &s = c.summary;
    // The four lines are always present and in fixed order, with a dash where there is nothing to
    // report. The increase gets its plus from the text, while the decrease carries the minus of
    // its own negative number.
    view.summaryLines << (s.addedCount >= 1 ? tr("Added: %1").arg(s.addedCount) : tr("Added: \u2013"))
                      << (s.removedCount >= 1 ? tr("Removed: %1").arg(s.removedCount) : tr("Removed: \u2013"))
                      << (s.biggestIncreaseDelta > kSmall
                              ? tr("Biggest Increase: %1 (+%2 g)")
                                    .arg(s.biggestIncreaseName, displayNumber(s.biggestIncreaseDelta, 1))
                              : tr("Biggest Increase: \u2013"))
                      << (s.biggestDecreaseDelta < -kSmall
                              ? tr("Biggest Decrease: %1 (%2 g)")
                                    .arg(s.biggestDecreaseName, displayNumber(s.biggestDecreaseDelta, 1))
                              : tr("Biggest Decrease: \u2013"));
    // Any severity other than minor or moderate falls through to major.
    view.severityText = c.severity == CompareChangeSeverity::Minor      ? tr("Change Severity: Minor")
                        : c.severity == CompareChangeSeverity::Moderate ? tr("Change Severity: Moderate")
                                                                        : tr("Change Severity: Major");
    const CompareTotals &t = c.totals;
    view.totalsTexts << displayNumber(t.dryGramsDelta, 1) << displayNumber(t.liquidMlDelta, 1)
                     << displayNumber(t.eggsDelta, 0) << displayNumber(t.hydrationPercentDelta, 1)
                     << formatCurrencyAmount(c.costB.totalCost - c.costA.totalCost, settings.currency,
                                             settings.precision);

    const CompareShifts &sh = c.shifts;
    // The rolling dough's one verdict, named as the recipes tab names it, and said when unchanged too.
    view.doughLine = sh.doughChanged ? tr("Rolling dough: %1 → %2").arg(sh.doughA, sh.doughB)
                                       : tr("Rolling dough: %1 (unchanged)").arg(sh.doughA);
    view.shelfLifeLine = sh.shelfLifeChanged ? tr("Shelf life shift: %1 days → %2 days")
                                                   .arg(sh.shelfDaysA)
                                                   .arg(sh.shelfDaysB)
                                             : tr("Shelf life: unchanged");
    view.seasonalLine = sh.seasonalChanged
                            ? tr("Seasonal shift: W %1→%2 / S %3→%4")
                                  .arg(RecipeMath::gradeText(sh.winterA), RecipeMath::gradeText(sh.winterB),
                                       RecipeMath::gradeText(sh.summerA), RecipeMath::gradeText(sh.summerB))
                            : tr("Seasonal performance: unchanged");
    // A seasonal shift alone does not highlight the section.
    view.shiftHighlighted = sh.doughChanged || sh.shelfLifeChanged;
    if (c.functionalDrift)
        view.driftText = tr("⚠ Functional formulation drift detected.\nReview hydration, binding and structural balance.");

    const CompareAdviceDifference &advice = c.advice;
    view.newWarningsLine = advice.newAdvice.isEmpty() ? tr("New warnings: \u2013")
                                                      : tr("New warnings: %1").arg(advice.newAdvice.size());
    view.resolvedWarningsLine = advice.resolvedAdvice.isEmpty()
                                    ? tr("Resolved warnings: \u2013")
                                    : tr("Resolved warnings: %1").arg(advice.resolvedAdvice.size());
    view.impactLine = advice.impact == CompareOptimizationImpact::IncreasedRisk ? tr("Optimization impact: Increased risk")
                      : advice.impact == CompareOptimizationImpact::ImprovedStability
                          ? tr("Optimization impact: Improved stability")
                          : tr("Optimization impact: Unchanged");
    // With no advice on either list, the message goes into the new-warnings field and the resolved
    // field stays empty. If only one list is empty, both are still rendered and the empty one
    // shows its title with a dash.
    if (!advice.newAdvice.isEmpty() || !advice.resolvedAdvice.isEmpty()) {
        view.newWarningsHtml = adviceListHtml(advice.newAdvice, tr("New"));
        view.resolvedWarningsHtml = adviceListHtml(advice.resolvedAdvice, tr("Resolved"));
    } else {
        view.newWarningsHtml = tr("<i>No optimization differences detected between versions.</i>");
    }

    view.explanationHtml = c.explanationHtml;
    view.insightDeltaHtml = RecipeInsightDeltaTable::tableHtml(c.insightDelta, settings);
    view.scoreContext =
        compareDryTotalsText(RecipeMath::dryGramsOfRecipe(c.recipeA), RecipeMath::dryGramsOfRecipe(c.recipeB));
    // The heading and note are set only when the bait types differ; otherwise both stay empty.
    view.crossType = a.baitType != b.baitType;
    if (view.crossType) {
        view.crossTypeHeading = ScorePresentation::crossTypeComparisonMode();
        view.crossTypeNote = ScorePresentation::crossTypeComparisonNote();
    }
    // One configuration serves both evaluations, so the two confidence figures rest on the same
    // settings and catalog and can be set side by side.
    const InsightConfig config = compareInsightConfig(settings, request.catalog, request.language, request.catalogRevision);
    const RecipeConfidence confidenceA = RecipeConfidence::evaluate(c.recipeA, c.insightA, config, request.catalog);
    const RecipeConfidence confidenceB = RecipeConfidence::evaluate(c.recipeB, c.insightB, config, request.catalog);
    view.dataConfidence = tr("Data confidence — A: %1 (%2%) · B: %3 (%4%)\nHigher data confidence means more reliable "
                             "analysis, not a better recipe.")
                              .arg(RecipeConfidence::levelLabel(confidenceA.level))
                              .arg(confidenceA.percent)
                              .arg(RecipeConfidence::levelLabel(confidenceB.level))
                              .arg(confidenceB.percent);

    // The input points at the insight passed in, which lives in the view's comparison and
    // therefore outlasts the call. A blank or whitespace-only profile id marks the reference
    // profile as not usable.
    const auto explainability = [](const Recipe &recipe, const RecipeVersionSnapshot &entry,
                                   const RecipeCompositionInsight &insight) {
        RecipeExplainabilityInput input;
        input.recipeName = recipe.name;
        input.baitType = entry.baitType;
        input.insight = &insight;
        input.assignedReferenceProfileId = entry.referenceProfileSelection.profileId;
        input.referenceProfileUsable = !entry.referenceProfileSelection.profileId.trimmed().isEmpty();
        return RecipeExplainability::compose(input);
    };
    view.explanationComparison = RecipeExplainability::compareReports(explainability(c.recipeA, a, c.insightA),
                                                                      explainability(c.recipeB, b, c.insightB));
    view.goalResultHtml = goalHtml(c, request.goalId);
    characterOf(view, request, characterCache);
    return view;
}
