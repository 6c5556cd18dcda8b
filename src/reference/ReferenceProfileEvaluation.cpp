/*
 * Compares a recipe's actual values with a profile's targets, one row per target, and sums the
 * rows up in counts, ratios and id lists. evaluateRecipeAgainstReferenceProfile looks up the
 * actual value for a target, sets aside missing values and targets without bounds, lets
 * classifyReferenceTarget judge the rest and finally sorts the rows by severity.
 * linkTargetRowsToContributions is a later step that writes only to the details of finished rows.
 * No state is kept between calls: the result lives in the returned evaluation.
 */
#include "reference/ReferenceProfileEvaluation.h"

#include "analysis/metrics/PropertyContribution.h"

#include <algorithm>
#include <cmath>

namespace {

// Absorbs rounding: a value that misses a bound by no more than this still counts as on it.
constexpr double kEpsilon = 1e-12;
// Lower limit of the scale, so that a range of zero or negative width cannot give a zero or
// negative allowance base.
constexpr double kSmallestScale = 1e-9;
// A lone bound or preferred value gets a scale of a quarter of its size, so that
// the tolerance means the same share for small and large targets.
constexpr double kLoneBoundScaleShare = 0.25;
// Gives a lone target of 0 a scale of 1e-6, where the share alone would give 0.
constexpr double kLoneBoundScaleFloor = 1e-6;
// Near the preferred value: within this share of the scale counts as excellent.
constexpr double kExcellentPreferredShare = 0.15;
constexpr int kEvidenceNotApplicable = 5;

// The point from which the deviation is measured. A preferred value wins over the midpoint: 20 to
// 30 with 22 preferred gives 22, without it 25. The final 0 is not reached from the evaluation,
// which sets targets without bounds aside first.
double targetCentre(const ReferenceTargetProperty &target)
{
    if (target.preferred)
        return *target.preferred;
    if (target.min && target.max)
        return (*target.min + *target.max) / 2.0;
    if (target.min)
        return *target.min;
    return target.max.value_or(0.0);
}

// Main part of the sort severity; the number of the importance is added to it. The smallest gap
// between two weights is 50, so importance orders rows within a status without crossing into the
// next one only while its numbers stay below 50.
int statusWeight(ReferenceTargetStatus status)
{
    switch (status) {
    case ReferenceTargetStatus::FarLow:
    case ReferenceTargetStatus::FarHigh:
        return 1000;
    case ReferenceTargetStatus::SlightlyLow:
    case ReferenceTargetStatus::SlightlyHigh:
        return 500;
    case ReferenceTargetStatus::MissingData:
        return 400;
    case ReferenceTargetStatus::NotComparable:
        return 100;
    case ReferenceTargetStatus::WithinTarget:
        return 50;
    case ReferenceTargetStatus::Excellent:
        break;
    }
    return 0;
}

bool isMatch(ReferenceTargetStatus status)
{
    return status == ReferenceTargetStatus::Excellent || status == ReferenceTargetStatus::WithinTarget;
}

// Compares the enumerators by number, so they must stay declared from least to most important.
bool atLeast(ReferenceTargetImportance importance, ReferenceTargetImportance floor)
{
    return static_cast<int>(importance) >= static_cast<int>(floor);
}

} // namespace

ReferenceTargetStatus classifyReferenceTarget(double actual, const ReferenceTargetProperty &target)
{
    if (!target.hasAnyBound())
        return ReferenceTargetStatus::NotComparable;

    // The unit in which the tolerance is expressed: the width of a full range, otherwise a share
    // of the one reference value. Reading the maximum as the last choice relies on the bound check
    // above.
    double scale = 0.0;
    if (target.min && target.max) {
        scale = std::max(*target.max - *target.min, kSmallestScale);
    } else {
        const double reference = target.preferred ? *target.preferred : target.min ? *target.min : *target.max;
        scale = std::max(kLoneBoundScaleShare * std::abs(reference) + kLoneBoundScaleFloor, kSmallestScale);
    }
    // A negative tolerance counts as 0. For 20 to 30 with tolerance 0.1 the scale is 10 and the
    // allowance 1, so 19.2 is slightly low and 18.5 far low. For a lone minimum of 40 the scale is
    // also about 10 (0.25 * 40).
    const double allowance = std::max(target.tolerance, 0.0) * scale;
    const double centre = targetCentre(target);

    const auto low = [&](double bound) {
        return bound - actual <= allowance + kEpsilon ? ReferenceTargetStatus::SlightlyLow
                                                      : ReferenceTargetStatus::FarLow;
    };
    const auto high = [&](double bound) {
        return actual - bound <= allowance + kEpsilon ? ReferenceTargetStatus::SlightlyHigh
                                                      : ReferenceTargetStatus::FarHigh;
    };

    // The minimum is tested first, so with an inverted range a value under both readings is
    // reported as low.
    if (target.min && actual < *target.min - kEpsilon)
        return low(*target.min);
    if (target.max && actual > *target.max + kEpsilon) {
        // Only an inverted range can leave a value both above the maximum and below
        // the minimum; being short of the lower bound is what the user must fix.
        if (target.min && actual < *target.min)
            return low(*target.min);
        // A preferred value above a lone maximum: with maximum 10, preferred 12 and actual 11 the
        // value is measured against 12 and is low, not high.
        if (!target.min && target.preferred && actual < *target.preferred)
            return low(*target.preferred);
        // The same case with a minimum present, for targets that prefer higher values. With 5 to
        // 10, preferred 12 and actual 11, the distance is taken from the minimum; 5 - 11 is
        // negative, so the result is slightly low.
        if (target.comparisonMode == ReferenceComparisonMode::PreferHigher && actual < centre)
            return low(target.min ? *target.min : centre);
        return high(*target.max);
    }

    // From here on no bound is violated. With 20 to 30 and 24 preferred, values from 22.5 to 25.5
    // are excellent (0.15 * 10 on either side). A target with a preferred value alone never
    // becomes low or high, however far the actual value is.
    if (target.preferred) {
        return std::abs(actual - *target.preferred) <= kExcellentPreferredShare * scale + kEpsilon
                   ? ReferenceTargetStatus::Excellent
                   : ReferenceTargetStatus::WithinTarget;
    }
    // Without a preferred value the middle half is excellent: 22.5 to 27.5 for 20 to 30. The width
    // check also keeps the division away from zero.
    if (target.min && target.max && *target.max - *target.min > kEpsilon) {
        const double t = (actual - *target.min) / (*target.max - *target.min);
        return t >= 0.25 && t <= 0.75 ? ReferenceTargetStatus::Excellent : ReferenceTargetStatus::WithinTarget;
    }
    // Reached by a lone bound that is met and by a range with equal ends; neither has a middle
    // that could be excellent.
    return ReferenceTargetStatus::WithinTarget;
}

ReferenceProfileEvaluation evaluateRecipeAgainstReferenceProfile(const ReferenceProfile &profile,
                                                                 const ReferenceProfileActuals &actuals)
{
    ReferenceProfileEvaluation evaluation;
    evaluation.profileId = profile.profileId;
    evaluation.profileDisplayName = profile.displayName;
    evaluation.evidence.level = kEvidenceNotApplicable;

    // Sorts a copy, so the profile keeps its own order.
    QList<ReferenceTargetProperty> targets = profile.targetProperties;
    std::stable_sort(targets.begin(), targets.end(),
                     [](const ReferenceTargetProperty &a, const ReferenceTargetProperty &b) {
                         return a.propertyId < b.propertyId;
                     });

    int matchCount = 0;
    evaluation.rows.reserve(targets.size());
    for (const ReferenceTargetProperty &target : targets) {
        ReferenceProfileEvaluationRow row;
        row.propertyId = target.propertyId;
        row.targetMin = target.min;
        row.targetMax = target.max;
        row.targetPreferred = target.preferred;
        row.importance = target.importance;
        row.unitId = target.unitId;

        const ReferenceProfileActualValue *actual = actuals.find(target.propertyId);
        if (!actual || !actual->hasValue || !std::isfinite(actual->value)) {
            // The status stays at its default, MissingData. This test comes before the one for an
            // empty target, so a row lacking both is reported as a missing value.
            row.reasonCode = QStringLiteral("missing_actual");
            row.coverage01 = 0.0;
            ++evaluation.notComparableCount;
            evaluation.rows.append(row);
            continue;
        }
        row.hasActual = true;
        row.actualValue = actual->value;
        row.evidence = actual->evidence;
        row.details.insert(QStringLiteral("source_system"), actual->sourceSystem);

        if (!target.hasAnyBound()) {
            row.status = ReferenceTargetStatus::NotComparable;
            row.reasonCode = QStringLiteral("empty_target");
            ++evaluation.notComparableCount;
            evaluation.rows.append(row);
            continue;
        }

        // Measured from the centre, not from the violated bound: 19 against 20 to 30 gives -6, and
        // a value within target usually has a deviation too.
        row.deviation = actual->value - targetCentre(target);
        row.status = classifyReferenceTarget(actual->value, target);
        row.reasonCode = referenceTargetStatusName(row.status);
        ++evaluation.comparableCount;

        if (isMatch(row.status)) {
            ++matchCount;
            if (atLeast(row.importance, ReferenceTargetImportance::Medium))
                evaluation.matchedPropertyIds.append(row.propertyId);
        } else if (row.status == ReferenceTargetStatus::FarLow || row.status == ReferenceTargetStatus::FarHigh) {
            // A far miss is listed whatever its importance; a slight one must be at least of high
            // importance to get into the list below.
            evaluation.deviationPropertyIds.append(row.propertyId);
        } else if (atLeast(row.importance, ReferenceTargetImportance::High)) {
            evaluation.deviationPropertyIds.append(row.propertyId);
        }
        evaluation.rows.append(row);
    }

    const qsizetype rowCount = evaluation.rows.size();
    // With 4 targets, 3 of them compared and 2 matching, coverage is 0.75 and the match ratio 2/3.
    // Both divisions are guarded, since a profile may have no targets or none that can be
    // compared.
    evaluation.coverage01 = rowCount > 0 ? double(evaluation.comparableCount) / double(rowCount) : 0.0;
    evaluation.matchRatio01 =
        evaluation.comparableCount > 0 ? double(matchCount) / double(evaluation.comparableCount) : 0.0;
    std::sort(evaluation.deviationPropertyIds.begin(), evaluation.deviationPropertyIds.end());
    std::sort(evaluation.matchedPropertyIds.begin(), evaluation.matchedPropertyIds.end());

    // Severity descends and equal severity goes by id. Missing values (400) thus follow slight
    // misses (500) but precede empty targets (100).
    std::stable_sort(evaluation.rows.begin(), evaluation.rows.end(),
                     [](const ReferenceProfileEvaluationRow &a, const ReferenceProfileEvaluationRow &b) {
                         const int severityA = statusWeight(a.status) + static_cast<int>(a.importance);
                         const int severityB = statusWeight(b.status) + static_cast<int>(b.importance);
                         if (severityA != severityB)
                             return severityA > severityB;
                         return a.propertyId < b.propertyId;
                     });

    evaluation.details.insert(QStringLiteral("defined_count"), static_cast<int>(rowCount));
    return evaluation;
}

QString ReferenceProfileEvaluation::identityText() const
{
    // Sorting the texts makes the identity independent of row order. Actual values and deviations
    // are left out, so two recipes whose values differ but land in the same statuses with the same
    // coverage get the same text.
    QStringList statuses;
    statuses.reserve(rows.size());
    for (const ReferenceProfileEvaluationRow &row : rows)
        statuses.append(row.propertyId + QLatin1Char('=') + referenceTargetStatusName(row.status));
    std::sort(statuses.begin(), statuses.end());
    const QChar separator(0x1F);
    return profileId + separator + statuses.join(QLatin1Char('|')) + separator + QString::number(coverage01, 'f', 6);
}

void linkTargetRowsToContributions(ReferenceProfileEvaluation &evaluation,
                                   const QList<PropertyContributionResult> &contributions)
{
    for (ReferenceProfileEvaluationRow &row : evaluation.rows) {
        // The fat decomposition is carried under the property id "oil".
        const QString key = row.propertyId == QLatin1String("fat") ? QStringLiteral("oil") : row.propertyId;
        const auto it = std::find_if(contributions.cbegin(), contributions.cend(),
                                     [&key](const PropertyContributionResult &c) { return c.propertyId == key; });
        if (it == contributions.cend())
            continue;
        row.details.insert(QStringLiteral("related_contribution_identity"), PropertyContribution::canonicalText(*it));
        row.details.insert(QStringLiteral("contribution_property_id"), it->propertyId);
    }
}
