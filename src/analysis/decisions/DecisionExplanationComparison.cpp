// The before-and-after comparison of the decision explanation: which metrics
// are compared, how a change is judged, and the rows it yields.
#include "analysis/decisions/OptimizerDecisionExplanation.h"

#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/PropertyMetricSemantics.h"
#include "analysis/metrics/ScorePresentation.h"
#include "core/Recipe.h"

#include <QHash>

#include <cmath>

namespace OptimizerDecisionExplanation {

namespace {

// Gives the free functions of this namespace a tr(): the macro declares a static tr() bound to the
// named context, which a namespace cannot inherit from QObject. Renaming the context would detach
// existing translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OptimizerDecisionExplanation)
};

// Expects two snapshots of the same metric; key, label and flags are taken from `before` alone.
// The delta has to be set before effectNote() is called, because the notes of objective-dependent
// metrics use its sign and size.
DecisionMetricDelta deltaRow(const DecisionMetricSnapshot &before, const DecisionMetricSnapshot &after,
                             const QString &primaryKey)
{
    DecisionMetricDelta row;
    row.metricKey = before.metricKey;
    row.metricLabel = before.metricLabel;
    row.before = before.value;
    row.after = after.value;
    row.delta = after.value - before.value;
    row.available = true;
    row.objectiveDependent = before.objectiveDependent;
    row.primary = before.metricKey == primaryKey;
    const MetricChangeDirection direction = changeDirection(before, after);
    row.direction = qint32(direction);
    row.note = effectNote(direction, before.objectiveDependent, before.metricKey, row.delta);
    // A metric already out of range that a change pushes further out is a cost the user must see on
    // the metric itself, even when the goal did not ask about it and the step is small.
    if (direction == MetricChangeDirection::Farther && before.hasPreferredRange) {
        // Asks for the same range as changeDirection(), so both judge by the same bounds. If the
        // range were 40 to 60, a move from 65 to 70 would set the flag and replace the note; 55 to
        // 62 is also Farther, but it started inside and keeps the ordinary note.
        if (const std::optional<PreferredRange> range = PropertyMetricSemantics::preferredRange(
                PropertyMetric(before.propertyId), BaitType::Boilie, PropertyTarget::NormalFoodBoilie);
            range && (before.value < range->lower || before.value > range->upper)) {
            row.worsensOutsideRange = true;
            row.note = Text::tr("Already outside its preferred range (%1\u2013%2); this change moves it further "
                                "away.")
                           .arg(range->lower, 0, 'f', 0)
                           .arg(range->upper, 0, 'f', 0);
        }
    }
    return row;
}

} // namespace

// Comparisons use the calibrated score, so a delta taken from the raw insight field need not match
// the rows built here.
double recipeQualityScore(const RecipeCompositionInsight &insight)
{
    return ScorePresentation::calibratedQualityScore(insight.recipeQualityScore);
}

// `propertyId` is read only when `hasPreferredRange` is true, so metrics without a range pass a
// number that has no effect. Turning the flag on for one of them also requires its proper id, or
// it would be judged against another property's range.
void addMetricSnapshot(QList<DecisionMetricSnapshot> &list, const QString &key, double value,
                       bool objectiveDependent, qint32 propertyId, bool hasPreferredRange)
{
    DecisionMetricSnapshot snapshot;
    snapshot.metricKey = key;
    snapshot.metricLabel = metricLabel(key);
    snapshot.value = value;
    snapshot.objectiveDependent = objectiveDependent;
    snapshot.propertyId = propertyId;
    snapshot.hasPreferredRange = hasPreferredRange;
    list.append(snapshot);
}

QList<DecisionMetricSnapshot> buildMetricSnapshots(const RecipeCompositionInsight &insight, const Recipe *recipe)
{
    QList<DecisionMetricSnapshot> list;
    list.reserve(12);
    // Factors of 100 turn fractions into points, 0.62 into 62, and the thresholds in effectNote()
    // and buildMetricRows() apply to those points; structureScore is passed on unscaled. The order
    // of these calls becomes the order of the report rows.
    addMetricSnapshot(list, QStringLiteral("binding"), insight.bindingScore * 100.0, false, 1, true);
    addMetricSnapshot(list, QStringLiteral("hardness"), insight.hardnessScore * 100.0, false, 0, true);
    addMetricSnapshot(list, QStringLiteral("structure"), insight.structureScore, false, 2, true);
    addMetricSnapshot(list, QStringLiteral("solubility"), insight.solubilityScore * 100.0, true, 3, true);
    addMetricSnapshot(list, QStringLiteral("leakage"), insight.leakageScore * 100.0, true, 4, true);
    addMetricSnapshot(list, QStringLiteral("digestibility"), insight.digestibilityScore * 100.0, false, 6, true);
    addMetricSnapshot(list, QStringLiteral("fat_oil"), insight.oilScore * 100.0, true, 5, true);
    addMetricSnapshot(list, QStringLiteral("recipe_quality"), recipeQualityScore(insight), false, 1, false);
    // The attraction score needs the recipe itself, so a null recipe leaves this metric out.
    if (recipe)
        addMetricSnapshot(list, QStringLiteral("carp_attraction"), double(carpAttractionScore(insight, *recipe)),
                          false, 1, false);
    // A negative finished value was not computed and has nothing to compare.
    if (insight.finishedMoisturePct >= 0.0)
        addMetricSnapshot(list, QStringLiteral("finished_moisture"), insight.finishedMoisturePct, false, 2, false);
    // Zero counts as a computed value. Each finished figure is tested on its own, so one side of a
    // comparison may hold a metric that the other lacks; buildMetricRows() then skips it.
    if (insight.finishedYieldFactor >= 0.0)
        addMetricSnapshot(list, QStringLiteral("finished_yield"), insight.finishedYieldFactor * 100.0, false, 2,
                          false);
    if (insight.dryingLossPerKgDry >= 0.0)
        addMetricSnapshot(list, QStringLiteral("drying_loss"), insight.dryingLossPerKgDry, false, 2, false);
    return list;
}

// Objective-dependent metrics are Neutral whatever their change, since the values alone do not
// tell whether it helps. Without a preferred range a rise counts as Closer, such as a quality
// score going from 70 to 72.
MetricChangeDirection changeDirection(const DecisionMetricSnapshot &before, const DecisionMetricSnapshot &after)
{
    if (before.objectiveDependent)
        return MetricChangeDirection::Neutral;
    if (!before.hasPreferredRange) {
        if (after.value > before.value + 1e-9)
            return MetricChangeDirection::Closer;
        if (after.value < before.value - 1e-9)
            return MetricChangeDirection::Farther;
        return MetricChangeDirection::Neutral;
    }
    const std::optional<PreferredRange> range = PropertyMetricSemantics::preferredRange(
        PropertyMetric(before.propertyId), BaitType::Boilie, PropertyTarget::NormalFoodBoilie);
    if (!range)
        return MetricChangeDirection::Neutral;
    // Zero anywhere inside the range, otherwise the gap to the nearer bound. With bounds of 40 and
    // 60, a move from 45 to 55 is Neutral, and 35 to 62 is Closer, because the gap shrinks from 5
    // to 2 although the value crossed the whole range.
    auto distance = [&range](double value) {
        if (value < range->lower)
            return range->lower - value;
        if (value > range->upper)
            return value - range->upper;
        return 0.0;
    };
    const double beforeDistance = distance(before.value);
    const double afterDistance = distance(after.value);
    if (beforeDistance - afterDistance > 1e-6)
        return MetricChangeDirection::Closer;
    if (afterDistance - beforeDistance > 1e-6)
        return MetricChangeDirection::Farther;
    return MetricChangeDirection::Neutral;
}

QString effectNote(MetricChangeDirection direction, bool objectiveDependent, const QString &key, double delta)
{
    if (!objectiveDependent) {
        if (direction == MetricChangeDirection::Closer)
            return Text::tr("Moves closer to the preferred range or objective.");
        if (direction == MetricChangeDirection::Farther)
            return Text::tr("Moves farther from the preferred range or objective.");
        return QString();
    }
    // Keys are matched by substring and the first match wins: "leakage" hits "leak", "fat_oil"
    // hits "oil". A delta of 0.05 or less gets no faster, slower, higher or lower wording.
    const QString k = key.toLower();
    const bool changed = std::abs(delta) > 0.05;
    if (k.contains(QLatin1String("leak")) && changed)
        return delta > 0.0 ? Text::tr("Slightly faster release") : Text::tr("Slightly slower release");
    if (k.contains(QLatin1String("solub")) && changed)
        return delta > 0.0 ? Text::tr("Slightly higher solubility") : Text::tr("Slightly lower solubility");
    if ((k.contains(QLatin1String("oil")) || k.contains(QLatin1String("fat"))) && changed)
        return delta > 0.0 ? Text::tr("Higher fat & oil load \u2014 interpret against the objective")
                           : Text::tr("Lower fat & oil load \u2014 interpret against the objective");
    if (k.contains(QLatin1String("matrix")))
        return Text::tr("Matrix openness change \u2014 interpret against the objective");
    return Text::tr("Interpret against the current objective and preferred range.");
}

// Compares position by position, so the same lines in another order count as changed. The sizes
// are tested first, which keeps at(i) within bounds for `live`. Amounts may differ by up to 1e-9,
// so rounding noise does not count as an edit.
bool recipeUnchanged(const Recipe &copy, const Recipe &live)
{
    if (copy.items.size() != live.items.size() || std::abs(copy.eggsPerKg - live.eggsPerKg) > 1e-9)
        return false;
    for (qsizetype i = 0; i < copy.items.size(); ++i) {
        const RecipeLine &a = copy.items.at(i);
        const RecipeLine &b = live.items.at(i);
        if (a.ingredientId != b.ingredientId || std::abs(a.gramsPerKg - b.gramsPerKg) > 1e-9)
            return false;
    }
    return true;
}

// Pairs the metrics by key in the order of `before` and appends to the report's lists without
// clearing them, so a second call on the same report would add the rows again.
void buildMetricRows(OptimizerDecisionExplanationReport &report, const RecipeCompositionInsight &beforeInsight,
                     const Recipe &beforeRecipe, const RecipeCompositionInsight &afterInsight,
                     const Recipe &afterRecipe, const QString &primaryKey, const QString &bypassKey)
{
    const QList<DecisionMetricSnapshot> before = buildMetricSnapshots(beforeInsight, &beforeRecipe);
    const QList<DecisionMetricSnapshot> after = buildMetricSnapshots(afterInsight, &afterRecipe);
    QHash<QString, qsizetype> afterByKey;
    for (qsizetype i = 0; i < after.size(); ++i)
        afterByKey.insert(after.at(i).metricKey, i);

    report.hasCarpAttraction = true;
    report.carpAttractionBefore = carpAttractionScore(beforeInsight, beforeRecipe);
    report.carpAttractionAfter = carpAttractionScore(afterInsight, afterRecipe);

    for (const DecisionMetricSnapshot &b : before) {
        const auto found = afterByKey.constFind(b.metricKey);
        if (found == afterByKey.cend())
            continue;
        const DecisionMetricDelta row = deltaRow(b, after.at(*found), primaryKey);
        // Moves below 0.35 are left out as too small to report. A drop of 0.2 in hardness appears
        // only if hardness is the primary or bypass metric, or if it was already outside its range
        // and moved further away.
        if (!row.primary && std::abs(row.delta) < 0.35 && row.metricKey != bypassKey && !row.worsensOutsideRange)
            continue;
        // The primary metric stays among the effects even when it gets worse. Neutral rows, which
        // include the objective-dependent ones, count as effects too.
        if (row.direction != qint32(MetricChangeDirection::Farther) || row.primary)
            report.effects.append(row);
        else
            report.tradeOffs.append(row);
    }
}

InsightConfig simulationOptions(const InsightConfig &options, const QString &simulationTag)
{
    InsightConfig copy = options;
    // The baseline ran with the performance copy; the prediction must compare like with like.
    copy.preservationPerformanceCopy = true;
    // The tag is appended, so the caller's own tag survives: "ui" and "sim" give "ui|sim". An
    // empty tag is replaced, which avoids a leading bar.
    copy.auditCallerTag = copy.auditCallerTag.isEmpty() ? simulationTag
                                                        : copy.auditCallerTag + QLatin1Char('|') + simulationTag;
    return copy;
}

// Overwrites only these three fields; rows already in the report stay there.
void markSimulationAborted(OptimizerDecisionExplanationReport &report)
{
    report.evidenceBasis = DecisionEvidenceBasis::Unavailable;
    report.confidence = DecisionConfidence::Low;
    report.confidenceNote = Text::tr("Simulation aborted because the source recipe changed unexpectedly.");
}

} // namespace OptimizerDecisionExplanation
