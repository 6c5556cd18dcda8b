/*
 * Turns a hook-bait setup snapshot and an optional buoyancy target into display-ready, translated
 * texts and status values. A reference profile is first converted to a target on the 0..1 scale;
 * `build` then copies the snapshot values, picks wording by lift class and confidence, and
 * evaluates buoyancy against the target if one may be shown. The compatibility text reads that
 * status, and the accessible text reads almost everything else, so both come last. Nothing is kept
 * between calls. Without a usable target the result is worded as informational.
 */
#include "analysis/hookbait/HookbaitPerformancePresentation.h"

#include "analysis/hookbait/HookbaitPhysicsDiagnosis.h"

#include "core/BaitType.h"
#include "core/ReferenceProfile.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives the free functions below a `tr()`. The class name given here is the translation context,
// so changing it would cut these texts off from their existing translations.
struct Builder
{
    Q_DECLARE_TR_FUNCTIONS(HookbaitPerformancePresentationBuilder)
};

// Whole percent without a sign or digit grouping: 0.426 becomes "43". The fraction must be finite,
// because `std::llround` has no defined result for NaN.
QString percentText(double fraction)
{
    return QString::number(std::llround(fraction * 100.0));
}

// Wording for one lift class. The wafter and pop-up values sit side by side because the same class
// is phrased as a buoyancy tendency for one and as lift support for the other.
struct LiftTexts
{
    QString label;
    QString support;
    QString wafterValue;
    QString popupValue;
};

LiftTexts liftTexts(int liftClass)
{
    // The class arrives as a plain integer, so the default branch also catches numbers that match
    // no enumerator. It gives "Not applicable" with an empty support text.
    switch (static_cast<HookbaitLiftClass>(liftClass)) {
    case HookbaitLiftClass::Unknown:
        return {Builder::tr("Unknown"), Builder::tr("Lift support cannot be determined from current data."),
                Builder::tr("Relative Wafter buoyancy"), Builder::tr("Relative buoyancy support")};
    case HookbaitLiftClass::Weak:
        return {Builder::tr("Weak"), Builder::tr("Lift support may be insufficient for the intended hookbait type."),
                Builder::tr("Low buoyancy tendency"), Builder::tr("Weak lift support")};
    case HookbaitLiftClass::Moderate:
        return {Builder::tr("Moderate"), Builder::tr("Moderate relative lift support is present."),
                Builder::tr("Moderate buoyancy tendency"), Builder::tr("Moderate lift support")};
    case HookbaitLiftClass::Strong:
        return {Builder::tr("Strong"), Builder::tr("Strong relative lift support is present."),
                Builder::tr("High buoyancy tendency"), Builder::tr("Strong lift support")};
    default: {
        const QString label = Builder::tr("Not applicable");
        return {label, QString(), label, label};
    }
    }
}

// Reads `physicsConfidence` from the presentation itself, so that member must be set before the
// call. Any value other than low, medium or high is shown as "Unknown" with a neutral explanation.
void fillConfidence(HookbaitPerformancePresentation &p)
{
    switch (static_cast<HookbaitPhysicsConfidence>(p.physicsConfidence)) {
    case HookbaitPhysicsConfidence::Low:
        p.confidenceLabel = Builder::tr("Low");
        p.confidenceText = Builder::tr("Low confidence · limited physics data");
        break;
    case HookbaitPhysicsConfidence::Medium:
        p.confidenceLabel = Builder::tr("Medium");
        p.confidenceText = Builder::tr("Medium confidence · mixed explicit and estimated evidence");
        break;
    case HookbaitPhysicsConfidence::High:
        p.confidenceLabel = Builder::tr("High");
        p.confidenceText = Builder::tr("High confidence · mostly explicit physics data");
        break;
    default:
        p.confidenceLabel = Builder::tr("Unknown");
        p.confidenceText = Builder::tr("Physics confidence reflects data support, not recipe quality.");
        break;
    }
}

// The first matching rule wins, so the order ranks the messages. With 5 estimated and 3 explicit
// entries and a covered share of 0.2, the text speaks of estimated data, not of incomplete
// evidence; an explicit lift-support ingredient outranks both.
QString evidenceText(const HookbaitSetupSnapshot &s)
{
    if (s.explicitLiftSupport)
        return Builder::tr("Explicit lift-support ingredient detected.");
    if (s.estimatedCount > s.explicitCount && s.estimatedCount > 0)
        return Builder::tr("Prediction relies mainly on estimated physics data.");
    if (s.coveredShare < 0.35)
        return Builder::tr("Physics evidence is incomplete.");
    return Builder::tr("Physics evidence available from accepted data.");
}

// Needs `targetShown` and `buoyancyStatus` to be filled in already. The near and far positions on
// each side share one text, so the distance from the target is not told here.
QString targetCompatibility(const HookbaitPerformancePresentation &p)
{
    if (!p.targetShown)
        return Builder::tr("Informational prediction");
    switch (p.buoyancyStatus.targetPosition) {
    case MetricTargetPosition::FarBelowTarget:
    case MetricTargetPosition::BelowTarget:
        return Builder::tr("Below target");
    case MetricTargetPosition::WithinTarget:
        return Builder::tr("Within target");
    case MetricTargetPosition::AboveTarget:
    case MetricTargetPosition::FarAboveTarget:
        return Builder::tr("Above target");
    default:
        return p.buoyancyStatus.band == MetricStatusBand::Informational ? Builder::tr("Informational prediction")
                                                                        : Builder::tr("Unknown");
    }
}

// One spoken summary built from the finished presentation; a member set after this call would be
// missing from it.
QString accessibleText(const HookbaitPerformancePresentation &p)
{
    QStringList lines;
    // The two-argument `arg` replaces both markers in one pass, so a percent marker inside the
    // title could not be taken for a placeholder.
    lines << Builder::tr("Hookbait Performance") << Builder::tr("Type: %1").arg(p.typeLabel)
          << Builder::tr("%1: %2").arg(p.behaviourTitle, p.behaviourValue);
    if (p.buoyancyKnown)
        lines << Builder::tr("Current buoyancy %1 percent").arg(percentText(p.buoyancy01));
    lines << Builder::tr("Lift class: %1").arg(p.liftClassLabel)
          << Builder::tr("Physics confidence: %1").arg(p.confidenceLabel) << p.confidenceText;
    if (p.targetShown) {
        lines << Builder::tr("Target compatibility: %1").arg(p.targetCompatibility)
              << Builder::tr("Target source: %1").arg(p.targetSource);
        // The range is spoken only with both ends known; a one-sided target still gets its
        // compatibility and source lines.
        if (p.targetLowerKnown && p.targetUpperKnown) {
            lines << Builder::tr("Target range %1 to %2 percent")
                         .arg(percentText(p.targetLower01), percentText(p.targetUpper01));
        }
    } else {
        lines << Builder::tr("Informational prediction") << Builder::tr("No calibrated target overlay is shown.");
    }
    lines << p.limitationTexts << Builder::tr("Prediction is qualitative. Hook weight and bait diameter are not modelled.");
    return lines.join(QStringLiteral(". "));
}

} // namespace

// Uses the first property with the id "buoyancy". Returns nothing when there is none or when the
// assembled target fails its validity check, so a caller never receives an invalid target.
std::optional<MetricTarget> hookbaitTargetFromReferenceProfile(const ReferenceProfile &profile)
{
    const auto property = std::find_if(profile.targetProperties.cbegin(), profile.targetProperties.cend(),
                                       [](const ReferenceTargetProperty &p) {
                                           return p.propertyId == QLatin1String("buoyancy");
                                       });
    if (property == profile.targetProperties.cend())
        return std::nullopt;

    // Values in this unit run on a 0..100 scale and are divided by 100, so 55 becomes 0.55; every
    // other unit is taken as it stands. An absent value stays absent instead of turning into 0.
    const bool score100 = property->unitId.trimmed().toLower() == QLatin1String("score100");
    const auto scaled = [score100](const std::optional<double> &v) -> std::optional<double> {
        if (!v)
            return std::nullopt;
        return score100 ? *v / 100.0 : *v;
    };

    MetricTarget target;
    target.kind = MetricScaleKind::Range;
    target.scaleMin = 0.0;
    target.scaleMax = 1.0;
    target.lower = scaled(property->min);
    target.upper = scaled(property->max);
    target.point = scaled(property->preferred);
    target.farMarginFraction = property->tolerance;
    target.id = profile.profileId;
    // The display name is only known at run time, so its translation must be registered under this
    // context elsewhere. With no translation found, Qt returns the name itself; the profile id is
    // the last resort.
    const QString translated = QCoreApplication::translate("ReferenceProfile", profile.displayName.toUtf8().constData());
    target.sourceLabel = !translated.isEmpty()           ? translated
                         : !profile.displayName.isEmpty() ? profile.displayName
                                                          : profile.profileId;

    // A preferred value becomes a point target only if the min and max are not both given; with
    // both, the target stays a range. The tolerance grows with the point: for 0.6 and a property
    // tolerance of 1 it is 0.6 * 0.25 + 0.000001 = 0.150001.
    if (property->comparisonMode == ReferenceComparisonMode::PreferNear && target.point
        && !(property->min && property->max)) {
        target.kind = MetricScaleKind::Point;
        target.tolerance = std::max(std::abs(*target.point) * 0.25 + 0.000001, 0.000000001) * property->tolerance;
    }
    if (!MetricTarget::isValid(target))
        return std::nullopt;
    return target;
}

HookbaitPerformancePresentation HookbaitPerformancePresentationBuilder::build(const HookbaitPerformanceInput &input)
{
    const HookbaitSetupSnapshot &s = input.snapshot;
    HookbaitPerformancePresentation p;
    p.sourceRevision = s.sourceRevision;
    p.effectiveType = s.effectiveType;
    p.versionLabel = s.versionLabel;
    // The early result still carries the revision, type and version label, while `applicable` and
    // all texts keep their defaults. Check `applicable` before using the rest.
    if (!s.physicsApplicable || !s.isHookbait)
        return p;

    p.applicable = 1;
    p.baitKind = s.baitKind;
    const bool wafter = s.baitKind == int(BaitType::Wafter);
    p.typeLabel = s.baitKind == int(BaitType::Popup) || wafter ? baitTypeLabel(baitTypeFromInt(s.baitKind))
                                                                 : tr("Unknown");

    p.liftClass = s.liftClass;
    const LiftTexts lift = liftTexts(s.liftClass);
    p.liftClassLabel = lift.label;
    p.liftSupportText = lift.support;
    // Anything that is not a wafter takes the pop-up wording, including a kind labelled "Unknown"
    // above.
    p.behaviourTitle = wafter ? tr("Relative buoyancy tendency") : tr("Predicted lift support");
    p.behaviourValue = wafter ? lift.wafterValue : lift.popupValue;
    p.behaviourDetail = lift.support;

    p.buoyancy01 = s.buoyancy01;
    p.buoyancyKnown = s.buoyancyKnown;
    p.physicsConfidence = s.physicsConfidence;
    fillConfidence(p);
    p.evidenceText = evidenceText(s);
    p.limitationsSummary = limitationsSummary(s.limitationFlags);
    p.limitationTexts = limitationTexts(s.limitationFlags);

    std::optional<MetricTarget> shown;
    // A target is shown only if it is present, valid and allowed by the snapshot. Otherwise
    // `shown` stays empty, and the status below is evaluated without a target.
    if (input.target && MetricTarget::isValid(*input.target) && s.overlayAvailable) {
        shown = input.target;
        p.targetShown = true;
        p.targetSource = shown->sourceLabel;
        // Each bound has its own known flag, because a target may have one end only and 0 is a
        // legitimate bound.
        if (shown->lower) {
            p.targetLower01 = *shown->lower;
            p.targetLowerKnown = true;
        }
        if (shown->upper) {
            p.targetUpper01 = *shown->upper;
            p.targetUpperKnown = true;
        }
    }
    // An unknown buoyancy is passed as no value, so the number left in the snapshot is not judged
    // as a measurement.
    const std::optional<double> value = s.buoyancyKnown ? std::optional<double>(s.buoyancy01) : std::nullopt;
    p.buoyancyStatus = MetricStatus::evaluateHardness(value, s.buoyancyKnown, true, shown, QString());
    p.buoyancyStatus.title = tr("Buoyancy tendency");
    // Replaces the explanation only for an informational band without a target; other bands keep
    // the text from the evaluation.
    if (!p.targetShown && p.buoyancyStatus.band == MetricStatusBand::Informational) {
        p.buoyancyStatus.explanation = tr("Buoyancy tendency is shown as informational magnitude only. No active "
                                          "authoritative target is available.");
    }
    // These two calls depend on the members set above, and the accessible text also reads the
    // compatibility text, so the order matters.
    p.targetCompatibility = targetCompatibility(p);
    p.accessibleText = accessibleText(p);
    return p;
}

// One sentence per limitation, in fixed order. Two flags share the first sentence, so setting both
// does not repeat it. The list is never empty: with no known flag it holds a general sentence.
QStringList HookbaitPerformancePresentationBuilder::limitationTexts(int flags)
{
    QStringList texts;
    if (flags & (HookbaitLimitationQualitativePrediction | HookbaitLimitationNoPhysicalForce))
        texts << tr("Qualitative prediction only. Exact floating force is not calculated.");
    if (flags & HookbaitLimitationNoHookWeightModel)
        texts << tr("Hook weight is not modelled.");
    if (flags & HookbaitLimitationNoDiameterPhysics)
        texts << tr("Bait diameter is not included.");
    if (flags & HookbaitLimitationSparsePhysicsMetadata)
        texts << tr("Limited ingredient physics data.");
    if (flags & HookbaitLimitationHeuristicDominant)
        texts << tr("Most ingredient physics are estimated.");
    if (flags & HookbaitLimitationNoCalibratedTarget)
        texts << tr("No calibrated target is available.");
    if (texts.isEmpty())
        texts << tr("Qualitative prediction only.");
    return texts;
}

// The short form covers four of the flags; sparse data, mostly estimated physics and a missing
// target appear only in the full list. If just one of those is set, the result is the plain
// "Qualitative prediction".
QString HookbaitPerformancePresentationBuilder::limitationsSummary(int flags)
{
    QStringList parts;
    if (flags & (HookbaitLimitationQualitativePrediction | HookbaitLimitationNoPhysicalForce))
        parts << tr("Qualitative prediction");
    // Either flag alone yields the combined wording for hook and diameter.
    if (flags & (HookbaitLimitationNoHookWeightModel | HookbaitLimitationNoDiameterPhysics))
        parts << tr("hook and diameter are not modelled");
    return parts.isEmpty() ? tr("Qualitative prediction") : parts.join(QStringLiteral(" · "));
}

QString HookbaitPerformancePresentationBuilder::evidenceLegend(const HookbaitEvidenceShares &shares)
{
    // Invalid shares give a text instead of percentages, so their numbers are not shown as if they
    // were real.
    if (!shares.valid)
        return tr("Evidence unavailable");
    return tr("Explicit %1% · Estimated %2% · Missing %3%")
        .arg(shares.explicitPercent)
        .arg(shares.estimatedPercent)
        .arg(shares.missingPercent);
}
