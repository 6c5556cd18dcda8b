/*
 * Adds readable context to a scored breakdown and compares two of them. Building reads role
 * shares, ingredient shares, scores and warnings from the finished insight and writes saturation
 * notes and one impact per ingredient; it leaves the score and the contribution rows alone.
 * Comparing sums the contributions by id on both sides and turns the differences into new rows.
 * The contribution sum serves `finalize`, which uses it to work out the residual.
 */
#include "analysis/results/RecipePerformanceBreakdown.h"

#include "analysis/CaseInsensitiveText.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/results/PerformanceAttribution.h"

#include <QMap>

#include <array>
#include <cmath>
#include <iterator>

namespace {

struct ShareClass
{
    double minimumPct;
    const char *role;
    const char *explanation;
};

// Ordered from the highest minimum down, because the lookup takes the first class that fits. The
// macro only marks the texts for translation; they are translated in `build`.
const ShareClass kShareClasses[] = {
    {18.0, "HighShare",
     QT_TRANSLATE_NOOP("RecipePerformance", "High formula share — associated with primary structural or nutritional "
                                            "presence (informational; not exact score causality).")},
    {8.0, "ModerateShare",
     QT_TRANSLATE_NOOP("RecipePerformance", "Moderate share — supportive presence in the blend (informational).")},
    {3.0, "MinorShare", QT_TRANSLATE_NOOP("RecipePerformance", "Minor share — fine-tuning presence (informational).")},
    {0.0, "VerySmallShare",
     QT_TRANSLATE_NOOP("RecipePerformance", "Very small share — further increases often yield little (informational "
                                            "interpretation; not controlled diminishing-returns evidence).")},
};

/** Checked from the top; the last class takes everything below the others. */
const ShareClass &shareClassOf(double sharePct)
{
    constexpr std::size_t last = std::size(kShareClasses) - 1;
    // Minimums are inclusive: 8.0 is a moderate share, 7.9 a minor one. The loop leaves out the
    // last class, which is the fallback, so a negative or NaN share also gets a valid reference.
    for (std::size_t i = 0; i < last; ++i) {
        if (sharePct >= kShareClasses[i].minimumPct)
            return kShareClasses[i];
    }
    return kShareClasses[last];
}

// The same three ids that `finalize` clears; the two places have to change together.
bool isReservedResidualId(const QString &key)
{
    return key == QLatin1String("final_residual") || key == QLatin1String("pipeline_adjustments")
           || key == QLatin1String("calibration_residual");
}

} // namespace

double RecipePerformanceBreakdown::contributionSum(const RecipePerformanceBreakdown &breakdown)
{
    double sum = 0.0;
    // Adds up every row, residuals included, which is why `finalize` removes those before it calls
    // this.
    for (const PerformanceContribution &c : breakdown.contributions)
        sum += c.contribution;
    return sum;
}

void RecipePerformanceBreakdown::build(RecipePerformanceBreakdown *breakdown, const RecipeCompositionInsight &analysis)
{
    if (!breakdown)
        return;
    QStringList notes;
    // The tests are independent, so one group can raise several notes. "Milk protein" at 56% gets
    // both the protein and the milk note, at 30% only the milk note. Shares are in percent,
    // whereas the scores checked after the loop are fractions.
    for (const InsightShare &share : analysis.roleGroupPercentages) {
        const QString key = share.first.toLower();
        const double p = share.second;
        const bool milk = key.contains(QLatin1String("milk"));
        if ((key.contains(QLatin1String("protein")) || milk) && p >= 55.0)
            notes << tr("Protein share appears elevated (at or above 55%). This is an observational note only; score "
                        "unchanged.");
        if (key.contains(QLatin1String("binder")) && p >= 18.0)
            notes << tr("Binder share appears elevated (at or above 18%). Structure may dominate the blend "
                        "(informational; score unchanged).");
        if ((key.contains(QLatin1String("hydro")) || key.contains(QLatin1String("soluble"))) && p >= 12.0)
            notes << tr("Hydrolysate / soluble attraction share appears elevated (at or above 12%). Informational; "
                        "score unchanged.");
        if (key.contains(QLatin1String("oil")) && p >= 10.0)
            notes << tr("Oil share appears elevated (at or above 10%). Cold-water leakage may slow (informational; "
                        "score unchanged).");
        if (milk && p >= 25.0)
            notes << tr("Milk protein share appears elevated (at or above 25%). Informational; score unchanged.");
    }
    if (analysis.oilScore >= 0.75)
        notes << tr("Oil saturation signal appears high (0.75 or more on its 0 to 1 scale). Informational; score unchanged.");
    if (analysis.solubilityScore >= 0.72 && analysis.leakageScore >= 0.65)
        notes << tr("Soluble attraction profile appears elevated (solubility and leakage above preferred explanatory "
                    "ranges). Informational; score unchanged.");
    // Two groups can trigger the same rule, for example two binder groups of 20% each, and the
    // message should appear once.
    notes.removeDuplicates();
    // Assigned rather than appended, so building again replaces the earlier notes; the impacts are
    // cleared for the same reason.
    breakdown->saturationMessages = notes;

    breakdown->ingredientImpacts.clear();
    breakdown->ingredientImpacts.reserve(analysis.ingredientShares.size());
    // Each explanation is translated once per build, not once per line.
    std::array<QString, std::size(kShareClasses)> classExplanations;
    QString referencedExplanation;
    for (const InsightShare &share : analysis.ingredientShares) {
        BreakdownIngredientImpact impact;
        impact.ingredientName = share.first;
        impact.sharePct = share.second;
        const ShareClass &shareClass = shareClassOf(share.second);
        impact.role = QLatin1String(shareClass.role);
        // The distance from the start of the table is the class index, 0 to 3. This works only
        // while `shareClassOf` returns a reference into `kShareClasses` and not a copy.
        QString &explanation = classExplanations[std::size_t(&shareClass - kShareClasses)];
        // Null means not translated yet in this build. The reference writes the text back into the
        // array, so later ingredients of the same class reuse it.
        if (explanation.isNull())
            explanation = tr(shareClass.explanation);
        impact.explanation = explanation;
        // An empty text usually counts as part of any text, so a nameless ingredient would
        // otherwise match the first warning.
        if (!impact.ingredientName.isEmpty()) {
            for (const QString &warning : analysis.warnings) {
                if (containsCaseInsensitive(warning, impact.ingredientName)) {
                    // The warning replaces the role and explanation of the share class, but
                    // `sharePct` keeps the real share. One match is enough, so the search stops
                    // there.
                    impact.role = QStringLiteral("WarningReferenced");
                    if (referencedExplanation.isNull())
                        referencedExplanation = tr(
                            "Referenced in a formulation warning (informational; not exact score causality).");
                    impact.explanation = referencedExplanation;
                    break;
                }
            }
        }
        breakdown->ingredientImpacts.append(std::move(impact));
    }
    if (performanceBreakdownDiagOn())
        performanceBreakdownDiag(QStringLiteral("enrich"), QStringLiteral("sat=%1 ing=%2")
                                                           .arg(breakdown->saturationMessages.size())
                                                           .arg(breakdown->ingredientImpacts.size()));
}

PerformanceBreakdownDelta RecipePerformanceBreakdown::categoryDelta(const RecipePerformanceBreakdown &before,
                                                                   const RecipePerformanceBreakdown &after)
{
    PerformanceBreakdownDelta result;
    // If either side is not valid, the default result is returned, without rows and without its
    // valid flag being set here.
    if (!before.valid || !after.valid)
        return result;
    result.valid = true;
    result.before = before.finalScore;
    result.after = after.finalScore;
    result.delta = result.after - result.before;
    result.baselineGeneratedAtUtc = before.generatedAtUtc;

    // QMap orders QString keys by code unit, which is the order the rows take.
    QMap<QString, double> sumBefore;
    QMap<QString, double> sumAfter;
    QMap<QString, QString> labels;
    const auto collect = [&labels](const RecipePerformanceBreakdown &b, QMap<QString, double> &sums) {
        for (const PerformanceContribution &c : b.contributions) {
            const QString key = c.contributionId.isEmpty() ? c.categoryId : c.contributionId;
            // A new key starts at 0.0, so rows that share an id are added together: 3 and 4 under
            // one id become 7.
            sums[key] += c.contribution;
            labels[key] = c.category;
        }
    };
    collect(before, sumBefore);
    // Collected second on purpose: both runs write to the same labels, so a category renamed
    // between the recipes shows its newer name.
    collect(after, sumAfter);

    qint32 sequence = 0;
    // `labels` holds the keys of both sides, so a category found in only one recipe still gets a
    // row. With 12 points before and none after, the missing side counts as 0 and the row shows
    // -12.
    for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
        const QString &key = it.key();
        const double d = sumAfter.value(key, 0.0) - sumBefore.value(key, 0.0);
        if (std::abs(d) < 1e-6)
            continue;
        PerformanceContribution row;
        row.contributionId = key;
        row.stageId = key;
        row.categoryId = key;
        row.category = it.value();
        row.contribution = d;
        row.attributionKind = AttributionKind::DerivedDelta;
        row.polarity = PerformanceAttribution::polarityOf(d);
        row.explanation = tr("Category contribution change between recipes.");
        row.calculationSource = QStringLiteral("delta");
        row.confidence01 = 1.0;
        // Raised only for rows that are kept, so the sequence has no gaps where unchanged
        // categories were skipped.
        row.sequence = sequence++;
        // The kind stays `DerivedDelta` even for a changed residual, so this flag is what tells
        // such a row from a real category.
        row.isResidual = isReservedResidualId(key);
        result.rows.append(row);
    }
    performanceBreakdownDiag(QStringLiteral("delta"), QStringLiteral("total=%1 cats=%2")
                                                          .arg(QString::number(result.delta, 'f', 2))
                                                          .arg(result.rows.size()));
    performanceAttributionDiag(QStringLiteral("delta"),
                               QStringLiteral("total=%1").arg(QString::number(result.delta, 'f', 4)));
    return result;
}
