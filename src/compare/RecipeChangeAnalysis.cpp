/*
 * Turns two recipes and their compare rows into a classified change, a confidence rating and
 * ready-made sentences, then renders these as HTML. Control runs through classify, which fills one
 * result step by step: dry totals first, then line changes, class, confidence, labels and
 * sentences, each step reading what earlier ones stored. The HTML step only formats the finished
 * result and computes nothing again. Sentences and labels are translated while classifying, so a
 * result kept across a language change holds its old texts until it is classified again.
 */
#include "compare/RecipeChangeAnalysis.h"

#include "core/DisplayNumber.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "core/Recipe.h"

#include <algorithm>
#include <cmath>

namespace {

// Tolerance for amounts and metric deltas, so that floating-point noise does not count as a
// change.
constexpr double kSameAmount = 0.000001;
// Largest difference in grams at which two dry totals still count as equal: 1000 and 1000.04 do,
// 1000 and 1000.1 do not.
constexpr double kFixedTotal = 0.05;

/** One decimal below 10, whole grams from 10 up. */
QString gramsText(double grams)
{
    // Written as the interface language writes numbers, like every amount on screen.
    return displayNumber(grams, grams < 10.0 ? 1 : 0);
}

// Escapes the title and every item here, so callers must pass plain text; text escaped beforehand
// would show its entities.
void appendList(QString &html, const QString &title, const QStringList &items)
{
    html += QStringLiteral("<p><b>%1</b></p><ul>").arg(title.toHtmlEscaped());
    for (const QString &item : items)
        html += QStringLiteral("<li>%1</li>").arg(item.toHtmlEscaped());
    html += QStringLiteral("</ul>");
}

} // namespace

QList<RecipeLineChange> RecipeChangeAnalysis::buildLineChanges(const QList<CompareIngredientRow> &compareRows)
{
    QList<RecipeLineChange> changes;
    changes.reserve(compareRows.size());
    for (const CompareIngredientRow &row : compareRows) {
        RecipeLineChange change;
        change.key = row.ingredientId;
        change.name = row.shownName();
        // An absent side is forced to 0, which makes the delta the whole signed amount: absent in
        // A and 12 g in B gives +12.
        change.amountA = row.presentInA ? row.amountA : 0.0;
        change.amountB = row.presentInB ? row.amountB : 0.0;
        change.delta = change.amountB - change.amountA;
        // Presence is tested before amounts, so an ingredient found only in B is Added even at 0
        // g. A row present on neither side has 0 on both and ends up Unchanged.
        if (!row.presentInA && row.presentInB)
            change.kind = LineChangeKind::Added;
        else if (row.presentInA && !row.presentInB)
            change.kind = LineChangeKind::Removed;
        else if (std::abs(change.amountA - change.amountB) <= kSameAmount)
            change.kind = LineChangeKind::Unchanged;
        else
            change.kind = change.amountB > change.amountA ? LineChangeKind::Increased : LineChangeKind::Decreased;
        changes.append(change);
    }
    return changes;
}

// The first matching rule wins, so the order of the tests is part of the result. The totals,
// fixedTotal and lineChanges must already be filled, and changedCount must be the number of lines
// that are not Unchanged.
ComparisonClass RecipeChangeAnalysis::classOf(const RecipeChangeAnalysisResult &result, int changedCount)
{
    const int n = changedCount;
    // Without a changed line there is nothing to name, even if the dry totals differ.
    if (n == 0)
        return ComparisonClass::Indeterminate;
    int added = 0;
    int removed = 0;
    int increased = 0;
    int decreased = 0;
    for (const RecipeLineChange &change : result.lineChanges) {
        switch (change.kind) {
        case LineChangeKind::Added:
            ++added;
            break;
        case LineChangeKind::Removed:
            ++removed;
            break;
        case LineChangeKind::Increased:
            ++increased;
            break;
        case LineChangeKind::Decreased:
            ++decreased;
            break;
        case LineChangeKind::Unchanged:
            break;
        }
    }
    // From here on only direction matters: a new line counts as an increase and a dropped one as a
    // decrease.
    const int ups = increased + added;
    const int downs = decreased + removed;
    bool proportionalTried = false;
    // Scaling keeps the same ingredients, so one added or removed line rules it out. The check on
    // total A also protects the division below from a zero divisor.
    if (added == 0 && removed == 0 && n >= 3 && std::abs(result.dryTotalA) > kFixedTotal
        && std::abs(result.dryTotalB) > kFixedTotal && !result.fixedTotal) {
        proportionalTried = true;
        int scaled = 0;
        for (const RecipeLineChange &change : result.lineChanges) {
            // A line starting at practically zero cannot show a ratio. It is skipped as evidence
            // but still counts in n, so it uses up the one miss allowed below.
            if (change.kind == LineChangeKind::Unchanged || change.amountA <= 0.000000001)
                continue;
            // Example: totals of 1000 and 1100 g turn 200 g into an expected 220 g. The tolerance
            // is 2 % of the old amount, here 4 g, so 216 to 224 g passes. Below 25 g the 0.5 g
            // floor takes over.
            const double expected = change.amountA * result.dryTotalB / result.dryTotalA;
            if (std::abs(expected - change.amountB) <= std::max(0.02 * change.amountA, 0.5))
                ++scaled;
        }
        // One changed line may miss the ratio: with 5 changed lines, 4 must fit.
        if (scaled >= n - 1 && scaled >= 2)
            return ComparisonClass::ProportionalScale;
    }
    // A failed proportional test goes straight on with the single-change rule.
    if (!proportionalTried && result.fixedTotal && ups >= 1 && downs >= 1)
        return ComparisonClass::FixedTotalSubstitution;
    // With one changed line the dry total decides: a line raised from 50 to 60 g that lifts the
    // total by 10 g is a cumulative addition, although no ingredient is new.
    if (n == 1) {
        if (result.fixedTotal)
            return ComparisonClass::SingleParameterChange;
        if (result.dryTotalDelta > kFixedTotal)
            return ComparisonClass::CumulativeAddition;
        if (result.dryTotalDelta < -kFixedTotal)
            return ComparisonClass::CumulativeRemoval;
        return ComparisonClass::SingleParameterChange;
    }
    // The total and every changed line must point the same way. Lines of +10 and +5 g that raise
    // the total by 15 g are an addition; +10 and -4 g fall through to a mixed change.
    if (result.dryTotalDelta > kFixedTotal && downs == 0 && ups >= 1)
        return ComparisonClass::CumulativeAddition;
    if (result.dryTotalDelta < -kFixedTotal && ups == 0 && downs >= 1)
        return ComparisonClass::CumulativeRemoval;
    // A fixed total gets here only when all changes go one way, such as two dry lines up by 0.02 g
    // each, since opposite changes returned above.
    return result.fixedTotal ? ComparisonClass::FixedTotalSubstitution : ComparisonClass::MixedChange;
}

QString RecipeChangeAnalysis::classLabel(ComparisonClass comparisonClass)
{
    switch (comparisonClass) {
    case ComparisonClass::FixedTotalSubstitution:
        return tr("Fixed-total substitution");
    case ComparisonClass::CumulativeAddition:
        return tr("Cumulative addition");
    case ComparisonClass::CumulativeRemoval:
        return tr("Cumulative removal");
    case ComparisonClass::ProportionalScale:
        return tr("Proportional scale");
    case ComparisonClass::MixedChange:
        return tr("Mixed change");
    case ComparisonClass::SingleParameterChange:
        return tr("Single-parameter change");
    case ComparisonClass::Indeterminate:
        break;
    }
    // Shared exit for Indeterminate and for a value outside the enum, so the label is never empty
    // for lack of a case.
    return tr("Indeterminate");
}

QString RecipeChangeAnalysis::confidenceLabel(CausalConfidence confidence)
{
    switch (confidence) {
    case CausalConfidence::High:
        return tr("High");
    case CausalConfidence::Moderate:
        return tr("Moderate");
    case CausalConfidence::Limited:
        return tr("Limited");
    case CausalConfidence::Indeterminate:
        break;
    }
    return tr("Indeterminate");
}

RecipeChangeAnalysisResult RecipeChangeAnalysis::classify(const Recipe &recipeA, const Recipe &recipeB,
                                                          const QList<CompareIngredientRow> &compareRows,
                                                          const QList<CompareMetricRow> &metricRows)
{
    RecipeChangeAnalysisResult result;
    // Totals come from the recipes while line changes come from the rows, so both arguments must
    // describe the same pair in the same A and B order.
    result.dryTotalA = RecipeMath::dryGramsOfRecipe(recipeA);
    result.dryTotalB = RecipeMath::dryGramsOfRecipe(recipeB);
    result.dryTotalDelta = result.dryTotalB - result.dryTotalA;
    result.fixedTotal = std::abs(result.dryTotalA - result.dryTotalB) <= kFixedTotal;
    result.lineChanges = buildLineChanges(compareRows);
    const int n = int(std::count_if(result.lineChanges.cbegin(), result.lineChanges.cend(),
                                    [](const RecipeLineChange &c) { return c.kind != LineChangeKind::Unchanged; }));
    result.comparisonClass = classOf(result, n);
    // Set for an Indeterminate class too, so two equal recipes still render an explanation.
    result.valid = true;

    switch (result.comparisonClass) {
    case ComparisonClass::FixedTotalSubstitution:
        // The fewer lines moved, the clearer the cause: 3 changed lines rate High, 4 rate
        // Moderate.
        result.confidence = n <= 3 && result.fixedTotal ? CausalConfidence::High : CausalConfidence::Moderate;
        break;
    case ComparisonClass::CumulativeAddition:
    case ComparisonClass::CumulativeRemoval:
    case ComparisonClass::MixedChange:
        result.confidence = CausalConfidence::Limited;
        break;
    case ComparisonClass::ProportionalScale:
        result.confidence = CausalConfidence::Moderate;
        break;
    case ComparisonClass::SingleParameterChange:
        result.confidence = result.fixedTotal ? CausalConfidence::High : CausalConfidence::Limited;
        break;
    case ComparisonClass::Indeterminate:
        result.confidence = CausalConfidence::Indeterminate;
        break;
    }
    result.classLabel = classLabel(result.comparisonClass);
    result.confidenceLabel = confidenceLabel(result.confidence);

    // Sorts a copy, so lineChanges keeps the order of the compare rows. The stable sort leaves
    // lines with equal absolute deltas in that order as well.
    QList<RecipeLineChange> sorted = result.lineChanges;
    std::stable_sort(sorted.begin(), sorted.end(), [](const RecipeLineChange &l, const RecipeLineChange &r) {
        return std::abs(l.delta) > std::abs(r.delta);
    });
    for (const RecipeLineChange &change : std::as_const(sorted)) {
        // Stopping at four leaves room under the overall limit of six for the dry total and at
        // least one metric.
        if (result.whatChanged.size() >= 4)
            break;
        const QString name = change.name.isEmpty() ? change.key : change.name;
        switch (change.kind) {
        case LineChangeKind::Unchanged:
            // Continues the outer loop, so an unchanged line takes none of the four places.
            continue;
        case LineChangeKind::Added:
            // Both values go into one arg call, so a name containing "%2" is not mistaken for a
            // placeholder.
            result.whatChanged.append(tr("%1 added (%2 g).").arg(name, gramsText(change.amountB)));
            break;
        case LineChangeKind::Removed:
            result.whatChanged.append(tr("%1 removed (was %2 g).").arg(name, gramsText(change.amountA)));
            break;
        case LineChangeKind::Increased:
        case LineChangeKind::Decreased:
            result.whatChanged.append(
                tr("%1: %2 g → %3 g.").arg(name, gramsText(change.amountA), gramsText(change.amountB)));
            break;
        }
    }
    // Named only when it moved by a shown gram: "Dry total: 1000 g → 1000 g." listed a change
    // that is none (the metric table says the totals are equivalent).
    if (std::abs(result.dryTotalA - result.dryTotalB) >= 0.5)
        result.whatChanged.prepend(tr("Dry total: %1 g → %2 g.")
                                       .arg(displayNumber(result.dryTotalA, 0), displayNumber(result.dryTotalB, 0)));
    // Tracked apart from the list: the loop keeps running once the list is full, so a moved metric
    // that gets no line still triggers the closing note.
    bool metricMoved = false;
    for (const CompareMetricRow &row : metricRows) {
        if (!row.available)
            continue;
        if (std::abs(row.delta) > kSameAmount)
            metricMoved = true;
        if (std::abs(row.delta) >= kSameAmount && result.whatChanged.size() < 6) {
            result.whatChanged.append(tr("%1: %2 → %3.").arg(row.label.isEmpty() ? row.key : row.label,
                                                              displayNumber(row.valueA, 1),
                                                              displayNumber(row.valueB, 1)));
        }
    }

    // These two lines are always present; at most one class note and one metric note follow, which
    // gives two to four.
    result.interpretation.append(tr("Comparison class: %1.").arg(result.classLabel));
    result.interpretation.append(tr("Causal confidence: %1.").arg(result.confidenceLabel));
    if (result.comparisonClass == ComparisonClass::CumulativeAddition
        || result.comparisonClass == ComparisonClass::CumulativeRemoval) {
        result.interpretation.append(
            tr("Dry total changed, so the relative share of every existing dry ingredient also changed. Headline "
               "score differences cannot be assigned entirely to the changed ingredient line(s)."));
    } else if (result.comparisonClass == ComparisonClass::FixedTotalSubstitution
               && result.confidence == CausalConfidence::High) {
        result.interpretation.append(tr("This is a controlled fixed-total substitution, so observed differences are "
                                        "more confidently related to the substitution."));
    }
    // Depends on the metrics alone, so it can follow any class.
    if (metricMoved) {
        result.interpretation.append(tr("Some headline scores are nonlinear aggregates. Component movement and "
                                        "composition context are reported without forcing ingredient deltas to sum "
                                        "to the final score change."));
    }
    return result;
}

QString RecipeChangeAnalysis::html(const RecipeChangeAnalysisResult &result)
{
    // A default-constructed result has valid false and renders as an empty string.
    if (!result.valid)
        return {};
    // No heading of its own: the view shows this under the explanation's title, which asks the
    // same question, and a second copy of it read as a repeated line.
    QString out = QStringLiteral("<p><b>%1</b> %2<br/><b>%3</b> %4</p>")
               .arg(tr("Comparison class:").toHtmlEscaped(), result.classLabel.toHtmlEscaped(),
                    tr("Causal confidence:").toHtmlEscaped(), result.confidenceLabel.toHtmlEscaped());
    // An empty list is left out together with its heading.
    if (!result.whatChanged.isEmpty())
        appendList(out, tr("What changed"), result.whatChanged);
    if (!result.interpretation.isEmpty())
        appendList(out, tr("Interpretation"), result.interpretation);
    return out;
}
