/*
 * Judges one metric of recipe B against the same metric of recipe A and returns a filled record:
 * values, difference, verdict, reason and translated texts. A comparison first sorts out the cases
 * it cannot judge, such as missing values or unlike bait types, and passes most of them to the
 * shared builders for missing or informational records. The rest is decided by the higher value or
 * by closeness to a target, or merely described, as with cost. No state is kept between calls;
 * each record is built locally and returned by value. The builders write a standard label first,
 * so code that wants its own reason or label has to set it afterwards.
 */
#include "analysis/metrics/MetricComparison.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Presence is tested first because dereferencing an empty optional is undefined. NaN and the
// infinities count as missing, so the comparisons that gate on this treat them like an absent
// value.
bool finiteValue(const std::optional<double> &v)
{
    return v && std::isfinite(*v);
}

// The caller's flag can veto a value that is present and finite, but it cannot make an empty or
// NaN value usable.
bool usable(const std::optional<double> &v, bool has)
{
    return has && finiteValue(v);
}

// Turns a rejected value into an empty optional, so the record holds nothing that could pass for a
// measurement, such as a 0 whose flag is off.
std::optional<double> ifUsable(const std::optional<double> &v, bool isUsable)
{
    return isUsable ? v : std::nullopt;
}

// Writes the four verdict fields together so that the label cannot lag behind the outcome. It
// overwrites any label already set, which is why special labels such as "Different recipe types"
// are assigned after this has run.
void setOutcome(MetricComparison &c, MetricComparisonOutcome outcome, MetricComparisonReason reason,
                const QString &explanation)
{
    c.outcome = outcome;
    c.reason = reason;
    c.outcomeLabel = MetricComparison::outcomeText(outcome);
    c.explanation = explanation;
}

} // namespace

// Each label stays a literal inside tr() so that the translation tools can extract it.
// Informational has no case of its own and takes the default, so a new enumerator without a case
// would also read "Informational".
QString MetricComparison::outcomeText(MetricComparisonOutcome outcome)
{
    switch (outcome) {
    case MetricComparisonOutcome::Better:
        return tr("Better");
    case MetricComparisonOutcome::Worse:
        return tr("Worse");
    case MetricComparisonOutcome::Equivalent:
        return tr("Equivalent");
    case MetricComparisonOutcome::Mixed:
        return tr("Mixed");
    case MetricComparisonOutcome::LowConfidence:
        return tr("Low confidence");
    case MetricComparisonOutcome::InsufficientData:
        return tr("Insufficient data");
    case MetricComparisonOutcome::NotApplicable:
        return tr("Not applicable");
    default:
        return tr("Informational");
    }
}

// InformationalMetric is served by the default branch, so a reason added to the enum needs a case
// here or it will read "Informational metric".
QString MetricComparison::reasonLabel(MetricComparisonReason reason)
{
    switch (reason) {
    case MetricComparisonReason::HigherValuePreferred:
        return tr("Higher value preferred");
    case MetricComparisonReason::LowerValuePreferred:
        return tr("Lower value preferred");
    case MetricComparisonReason::CloserToTarget:
        return tr("Closer to target");
    case MetricComparisonReason::EnteredTargetRange:
        return tr("Entered target range");
    case MetricComparisonReason::LeftTargetRange:
        return tr("Left target range");
    case MetricComparisonReason::SameTargetDistance:
        return tr("Same target distance");
    case MetricComparisonReason::HigherDataConfidence:
        return tr("Higher data confidence");
    case MetricComparisonReason::LowerCost:
        return tr("Lower cost");
    case MetricComparisonReason::HigherCost:
        return tr("Higher cost");
    case MetricComparisonReason::DifferentRecipeTypes:
        return tr("Different recipe types");
    case MetricComparisonReason::DifferentTargetProfiles:
        return tr("Different target profiles");
    case MetricComparisonReason::MissingValue:
        return tr("Missing value");
    case MetricComparisonReason::UnsupportedPolicy:
        return tr("Unsupported policy");
    default:
        return tr("Informational metric");
    }
}

// A cost row has outcome Informational but label "Lower cost"; the stored label wins here. The
// fallback serves records whose outcome was set without a label.
QString MetricComparison::outcomeLabelOf(const MetricComparison &c)
{
    return c.outcomeLabel.isEmpty() ? outcomeText(c.outcome) : c.outcomeLabel;
}

QString MetricComparison::reasonLabelOf(const MetricComparison &c)
{
    return reasonLabel(c.reason);
}

// A delta that is already set is not cleared when a value is missing, so this belongs on a fresh
// record or on one whose values are both present.
void MetricComparison::updateDelta(MetricComparison &c)
{
    if (finiteValue(c.valueA) && finiteValue(c.valueB))
        c.delta = *c.valueB - *c.valueA;
}

// NaN marks an undefined distance and fails every ordering test, so check the result before
// ranking it against another distance.
double MetricComparison::pointDistance(double x, double p)
{
    if (!std::isfinite(x) || !std::isfinite(p))
        return std::numeric_limits<double>::quiet_NaN();
    return std::abs(x - p);
}

// The bounds may come in either order. With 0.345 and 0.535, x = 0.30 gives 0.045, x = 0.60 gives
// 0.065 and x = 0.44 gives 0.
double MetricComparison::rangeDistance(double x, double b1, double b2)
{
    if (!std::isfinite(x) || !std::isfinite(b1) || !std::isfinite(b2))
        return std::numeric_limits<double>::quiet_NaN();
    const double lo = std::min(b1, b2);
    const double hi = std::max(b1, b2);
    if (x < lo)
        return lo - x;
    if (x > hi)
        return x - hi;
    return 0.0;
}

// Brings both input scales to 0..1: 62 becomes 0.62, 0.62 stays, 1.2 is still read as a fraction
// and clamps to 1, 250 clamps to 1 and a negative value to 0. The argument must be finite, because
// a NaN would pass through the clamp; compareCarpAttraction checks this beforehand.
double MetricComparison::normalizeAttraction(double x)
{
    return std::clamp(x > 1.5 ? x / 100.0 : x, 0.0, 1.0);
}

// Keeps whichever side is usable, so a row can still show it. With a = 12 usable and b empty, the
// record holds valueA = 12, no delta and InsufficientData; with neither usable it holds no values
// and reads NotApplicable.
MetricComparison MetricComparison::missingValues(const QString &key, std::optional<double> a, std::optional<double> b,
                                                 bool usableA, bool usableB)
{
    MetricComparison c;
    c.metricKey = key;
    c.valueA = ifUsable(a, usableA);
    c.valueB = ifUsable(b, usableB);
    if (usableA && usableB)
        updateDelta(c);
    if (usableA || usableB) {
        setOutcome(c, MetricComparisonOutcome::InsufficientData, MetricComparisonReason::MissingValue,
                   tr("One or both values are missing; comparison is not available."));
    } else {
        setOutcome(c, MetricComparisonOutcome::NotApplicable, MetricComparisonReason::MissingValue,
                   tr("Both values are missing for this metric."));
    }
    c.comparable = false;
    return c;
}

// Both values of the record must be present and finite on entry; compareDisplayScore makes sure of
// that before calling. The record is taken by value, so the key and statuses the caller filled in
// survive in the returned copy, and the caller must use that copy.
MetricComparison MetricComparison::compareWithinPrecision(MetricComparison c, double tolerance,
                                                          const QString &higherText, const QString &lowerText)
{
    updateDelta(c);
    const double a = c.valueA.value_or(std::numeric_limits<double>::quiet_NaN());
    const double b = c.valueB.value_or(std::numeric_limits<double>::quiet_NaN());
    // The tolerance is inclusive and is tested before the direction, so a tiny gain is not
    // reported as better. With tolerance 0.05, 71.20 against 71.24 is Equivalent, while 71.2
    // against 71.3 is Better.
    if (tolerance >= std::abs(b - a))
        setOutcome(c, MetricComparisonOutcome::Equivalent, MetricComparisonReason::HigherValuePreferred,
                   tr("Values are equivalent within display precision."));
    else if (a < b)
        setOutcome(c, MetricComparisonOutcome::Better, MetricComparisonReason::HigherValuePreferred, higherText);
    else
        setOutcome(c, MetricComparisonOutcome::Worse, MetricComparisonReason::HigherValuePreferred, lowerText);
    c.comparable = true;
    return c;
}

// Values are filtered by finiteness alone, since no caller flags are passed in. Callers may
// replace the reason and label on the returned record, as compareLeakage does for unlike bait
// types.
MetricComparison MetricComparison::informational(const QString &key, std::optional<double> a, std::optional<double> b,
                                                 const QString &displayName, const QString &explanationText)
{
    MetricComparison c;
    c.metricKey = key;
    c.valueA = ifUsable(a, finiteValue(a));
    c.valueB = ifUsable(b, finiteValue(b));
    updateDelta(c);
    setOutcome(c, MetricComparisonOutcome::Informational, MetricComparisonReason::InformationalMetric,
               explanationText.isEmpty() ? tr("%1 difference is shown without a quality judgment.").arg(displayName)
                                         : explanationText);
    c.comparable = false;
    return c;
}

MetricComparison MetricComparison::compareCarpAttraction(std::optional<double> a, std::optional<double> b, bool hasA,
                                                         bool hasB)
{
    const bool usableA = usable(a, hasA);
    const bool usableB = usable(b, hasB);
    // Both values have to be usable before the dereferences below; otherwise the record reports
    // which side is missing and carries no evaluated status.
    if (!usableA || !usableB)
        return missingValues(QStringLiteral("carp_attraction"), a, b, usableA, usableB);

    const double e = normalizeAttraction(*a);
    const double f = normalizeAttraction(*b);
    MetricComparison c;
    c.metricKey = QStringLiteral("carp_attraction");
    c.valueA = a;
    c.valueB = b;
    // The difference stays in the units of the input, while the verdict uses the normalised
    // scores. For a = 62 and b = 70 the delta is 8, but 0.62 is compared with 0.70.
    c.delta = *b - *a;
    c.statusA = MetricStatus::evaluateCarpAttraction(e, true, true);
    c.statusB = MetricStatus::evaluateCarpAttraction(f, true, true);
    // These references point into the record's own statuses, so the statuses must be evaluated
    // first. setOutcome does not touch them, so they stay valid while the texts are built.
    const QString &labelA = c.statusA.displayLabel;
    const QString &labelB = c.statusB.displayLabel;
    // The comparison uses a small tolerance instead of ==, so that rounding from the division by
    // 100 does not turn equal scores into a better or worse verdict.
    if (std::abs(f - e) <= 1e-6)
        setOutcome(c, MetricComparisonOutcome::Equivalent, MetricComparisonReason::HigherValuePreferred,
                   tr("Predicted attraction scores are equivalent (%1 / %2).").arg(labelA, labelB));
    else if (e < f)
        setOutcome(c, MetricComparisonOutcome::Better, MetricComparisonReason::HigherValuePreferred,
                   tr("Higher predicted attraction score (%1 → %2).").arg(labelA, labelB));
    else
        setOutcome(c, MetricComparisonOutcome::Worse, MetricComparisonReason::HigherValuePreferred,
                   tr("Lower predicted attraction score (%1 → %2).").arg(labelA, labelB));
    c.comparable = true;
    return c;
}

MetricComparison MetricComparison::compareCostPerKg(std::optional<double> a, std::optional<double> b,
                                                    bool costComplete)
{
    // Incomplete cost data blocks the comparison even when both numbers are present, because a
    // partial sum would understate the cost of a recipe.
    if (costComplete && finiteValue(a) && finiteValue(b)) {
        MetricComparison c;
        c.metricKey = QStringLiteral("cost_per_kg");
        c.valueA = a;
        c.valueB = b;
        c.delta = *b - *a;
        c.comparable = true;
        // Cost is an economic difference: the outcome stays informational.
        c.outcome = MetricComparisonOutcome::Informational;
        // Differences up to 0.005 count as equal: 3.200 against 3.204 is "Equivalent", while 3.20
        // against 3.10 is "Lower cost" with a delta of -0.10. Only the label and text express the
        // direction; the outcome does not change.
        if (std::abs(*b - *a) <= 0.005) {
            c.reason = MetricComparisonReason::LowerCost;
            c.outcomeLabel = tr("Equivalent");
            c.explanation =
                tr("Cost per kilogram is equivalent. This is an economic difference, not a better-recipe judgment.");
        } else if (*a > *b) {
            c.reason = MetricComparisonReason::LowerCost;
            c.outcomeLabel = tr("Lower cost");
            c.explanation = tr("Recipe B costs less per kilogram. This does not mean it is the better recipe.");
        } else {
            c.reason = MetricComparisonReason::HigherCost;
            c.outcomeLabel = tr("Higher cost");
            c.explanation = tr("Recipe B costs more per kilogram. This does not mean it is a worse recipe.");
        }
        return c;
    }
    // Incomplete cost makes both flags false, so neither value is kept, not even a finite one.
    // With complete cost data, only a side that is itself missing is dropped.
    MetricComparison c = missingValues(QStringLiteral("cost_per_kg"), a, b, costComplete && finiteValue(a),
                                       costComplete && finiteValue(b));
    // With both flags false, missingValues has answered NotApplicable. That is replaced here,
    // since the metric does apply and only its data is lacking; the reason stays MissingValue.
    if (!costComplete) {
        c.outcome = MetricComparisonOutcome::InsufficientData;
        c.outcomeLabel = tr("Insufficient data");
        c.explanation = tr("Cost comparison requires complete cost data for both recipes.");
    }
    return c;
}

MetricComparison MetricComparison::compareDisplayScore(std::optional<double> a, std::optional<double> b,
                                                       BaitType baitTypeA, BaitType baitTypeB, bool hasA, bool hasB)
{
    const bool usableA = usable(a, hasA);
    const bool usableB = usable(b, hasB);
    // A status is evaluated only for a usable side, and with that side's own bait type, so a mixed
    // pair can still show two individual statuses.
    const auto fillStatuses = [&](MetricComparison &c) {
        if (usableA)
            c.statusA = MetricStatus::evaluateQualityScore(a, baitTypeA, true, true);
        if (usableB)
            c.statusB = MetricStatus::evaluateQualityScore(b, baitTypeB, true, true);
    };
    // This check comes before the one for missing values, so two unlike recipes report "Different
    // recipe types" even when a score is absent. The delta is still filled when both scores are
    // usable, for display only.
    if (baitTypeA != baitTypeB) {
        MetricComparison c;
        c.metricKey = QStringLiteral("display_score");
        c.valueA = ifUsable(a, usableA);
        c.valueB = ifUsable(b, usableB);
        updateDelta(c);
        c.outcome = MetricComparisonOutcome::Informational;
        c.reason = MetricComparisonReason::DifferentRecipeTypes;
        c.outcomeLabel = tr("Different recipe types");
        c.explanation = tr("Selected display scores represent different constructs across recipe types and are not "
                           "directly comparable.");
        c.comparable = false;
        fillStatuses(c);
        return c;
    }
    if (!usableA || !usableB)
        return missingValues(QStringLiteral("display_score"), a, b, usableA, usableB);

    MetricComparison c;
    c.metricKey = QStringLiteral("display_score");
    c.valueA = a;
    c.valueB = b;
    // The statuses have to be filled before the hand-over, because compareWithinPrecision works on
    // a copy and returns it directly.
    fillStatuses(c);
    return compareWithinPrecision(c, 0.05, tr("Recipe B has a higher selected display score."),
                                  tr("Recipe B has a lower selected display score."));
}

MetricComparison MetricComparison::compareLeakage(std::optional<double> a, std::optional<double> b,
                                                  BaitType baitTypeA, BaitType baitTypeB, bool hasA, bool hasB)
{
    const QString key = QStringLiteral("leakage");
    // Unlike bait types end here, before any target is applied. The generic informational reason
    // and label are then replaced, which must happen after the builder has set them.
    if (baitTypeA != baitTypeB) {
        MetricComparison c =
            informational(key, a, b, tr("Leakage"),
                          tr("The recipes use different bait types, so leakage quality targets are not directly "
                             "comparable."));
        c.reason = MetricComparisonReason::DifferentRecipeTypes;
        c.outcomeLabel = tr("Different recipe types");
        return c;
    }
    const bool usableA = usable(a, hasA);
    const bool usableB = usable(b, hasB);
    // Both types are equal at this point, so testing the first one covers the pair.
    if (baitTypeA == BaitType::Wafter) {
        // The caller flags have to be applied here, because compareTargetMetric receives none and
        // checks only that the values are finite.
        if (!usableA || !usableB)
            return missingValues(key, a, b, usableA, usableB);
        // Going from 0.30 to 0.40 enters the range and is Better. Going from 0.50 to 0.46 stays
        // inside, so the distances to 0.44 decide: 0.06 against 0.02, again Better.
        MetricComparison c = compareTargetMetric(key, a, b, 0.44, 0.345, 0.535, 1e-9);
        c.statusA = MetricStatus::evaluateLeakage(a, BaitType::Wafter, true, true, QString());
        c.statusB = MetricStatus::evaluateLeakage(b, BaitType::Wafter, true, true, QString());
        return c;
    }
    MetricComparison c = informational(key, a, b, tr("Leakage"),
                                       tr("Leakage is informational for this recipe type because no approved target "
                                          "is active. Higher leakage is not treated as better."));
    // In this branch the flags decide only whether a status is evaluated; informational has
    // already kept each finite value for display.
    if (usableA)
        c.statusA = MetricStatus::evaluateLeakage(a, baitTypeA, true, true, QString());
    if (usableB)
        c.statusB = MetricStatus::evaluateLeakage(b, baitTypeB, true, true, QString());
    return c;
}

MetricComparison MetricComparison::compareTargetMetric(const QString &key, std::optional<double> a,
                                                       std::optional<double> b, double point,
                                                       std::optional<double> lower, std::optional<double> upper,
                                                       double epsilon)
{
    // Without a finite point no distance can be ranked, so the record becomes informational and
    // keeps the values. This is tested before the values are, so a bad target is reported even
    // when data is missing too.
    if (!std::isfinite(point)) {
        MetricComparison c = informational(key, a, b, tr("Target metric"), tr("Invalid target point."));
        c.reason = MetricComparisonReason::UnsupportedPolicy;
        return c;
    }
    if (!finiteValue(a) || !finiteValue(b))
        return missingValues(key, a, b, finiteValue(a), finiteValue(b));

    const double va = *a;
    const double vb = *b;
    MetricComparison c;
    c.metricKey = key;
    c.valueA = a;
    c.valueB = b;
    c.delta = vb - va;
    c.comparable = true;
    // The range takes part only when both bounds are finite; otherwise the point alone decides.
    // The lower bound must not exceed the upper one, because the inside test, unlike
    // rangeDistance, does not reorder them.
    if (finiteValue(lower) && finiteValue(upper)) {
        // The slack of 1e-12 keeps a value that sits on a bound inside despite floating-point
        // rounding.
        const auto inside = [&](double x) { return *lower - 1e-12 <= x && x <= *upper + 1e-12; };
        const bool inA = inside(va);
        const bool inB = inside(vb);
        c.distanceA = rangeDistance(va, *lower, *upper);
        c.distanceB = rangeDistance(vb, *lower, *upper);
        // Crossing the range edge outranks the distance to the point. These two early returns are
        // the only paths on which the record keeps its distances to the range.
        if (inA && !inB) {
            setOutcome(c, MetricComparisonOutcome::Worse, MetricComparisonReason::LeftTargetRange,
                       tr("Recipe B left the target range."));
            return c;
        }
        if (!inA && inB) {
            setOutcome(c, MetricComparisonOutcome::Better, MetricComparisonReason::EnteredTargetRange,
                       tr("Recipe B entered the target range."));
            return c;
        }
    }
    // Reached when both values are inside, both are outside, or no range applies. The distances to
    // the point now replace those to the range. For 0.30 against 0.60 around 0.44 they are 0.14
    // and 0.16, so B is Worse.
    const double dA = std::abs(va - point);
    const double dB = std::abs(vb - point);
    c.distanceA = dA;
    c.distanceB = dB;
    const QString pointText = QString::number(point, 'f', 2);
    // Ties are settled first, so values on opposite sides of the point at equal distance count as
    // Equivalent. An epsilon of 0 accepts exact ties only.
    if (epsilon >= std::abs(dA - dB))
        setOutcome(c, MetricComparisonOutcome::Equivalent, MetricComparisonReason::SameTargetDistance,
                   tr("Same distance to the target point."));
    else if (dA > dB)
        setOutcome(c, MetricComparisonOutcome::Better, MetricComparisonReason::CloserToTarget,
                   tr("Recipe B is closer to the target point (%1).").arg(pointText));
    else
        setOutcome(c, MetricComparisonOutcome::Worse, MetricComparisonReason::CloserToTarget,
                   tr("Recipe B is farther from the target point (%1).").arg(pointText));
    return c;
}
