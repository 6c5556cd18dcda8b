/*
 * Turns a target metric row into what the band widget shows: labels, a badge band, stretches on a
 * 0..1 scale and a multi-line explanation. presentation() brings it together, filling one
 * MetricStatus from the answers of the other functions. The row carries its status, band position
 * and bound kind as plain ints, so each switch casts them to the enum and has an answer for a
 * value outside it. No state is kept between calls.
 */
#include "analysis/hookbait/HookbaitTargetBand.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

struct BandText
{
    Q_DECLARE_TR_FUNCTIONS(HookbaitTargetBand)
};

// Takes a fraction, so 0.425 gives "42.5%". QString::number ignores the locale: the decimal sign
// is a point in every language.
QString percentText(double fraction)
{
    return QString::number(fraction * 100.0, 'f', 1) + QLatin1Char('%');
}

} // namespace

QString HookbaitTargetBand::statusLabel(const HookbaitTargetMetricRow &row)
{
    switch (static_cast<HookbaitTargetDisplayStatus>(row.displayStatus)) {
    case HookbaitTargetDisplayStatus::InTarget:
        return BandText::tr("Within target");
    case HookbaitTargetDisplayStatus::AdvisoryOutsideTarget:
        // Advisory is the one status that consults the band position, so an advisory row can still
        // read as within target. An Unknown position gives the text that names no side.
        switch (static_cast<HookbaitTargetBandPosition>(row.bandPosition)) {
        case HookbaitTargetBandPosition::WithinTarget:
            return BandText::tr("Within target");
        case HookbaitTargetBandPosition::OutsideLow:
            return BandText::tr("Below target");
        case HookbaitTargetBandPosition::OutsideHigh:
            return BandText::tr("Above target");
        default:
            return BandText::tr("Outside target");
        }
    case HookbaitTargetDisplayStatus::MandatoryGateFailure:
        return BandText::tr("Mandatory target not met");
    case HookbaitTargetDisplayStatus::ConfidenceLimited:
        return BandText::tr("Confidence limited");
    default:
        return BandText::tr("Evidence unavailable");
    }
}

namespace {

MetricTargetPosition targetPosition(int bandPosition)
{
    switch (static_cast<HookbaitTargetBandPosition>(bandPosition)) {
    case HookbaitTargetBandPosition::WithinTarget:
        return MetricTargetPosition::WithinTarget;
    case HookbaitTargetBandPosition::OutsideLow:
        return MetricTargetPosition::BelowTarget;
    case HookbaitTargetBandPosition::OutsideHigh:
        return MetricTargetPosition::AboveTarget;
    default:
        return MetricTargetPosition::None;
    }
}

} // namespace

QString HookbaitTargetBand::targetText(const HookbaitTargetMetricRow &row, const QString &lower, const QString &upper)
{
    if (!row.evidenceAvailable)
        return BandText::tr("Target: —");
    switch (static_cast<HookbaitTargetBoundKind>(row.boundKind)) {
    case HookbaitTargetBoundKind::Range:
        // Both texts go in with one arg() call, so nothing in the first can be taken for a place
        // marker when the second is filled in.
        return BandText::tr("Target: %1–%2").arg(lower, upper);
    case HookbaitTargetBoundKind::AtLeast:
        return BandText::tr("Target: at least %1").arg(lower);
    case HookbaitTargetBoundKind::NoMoreThan:
        return BandText::tr("Target: no more than %1").arg(upper);
    case HookbaitTargetBoundKind::None:
        break;
    }
    return BandText::tr("Target: —");
}

QString HookbaitTargetBand::roleLabel(const HookbaitTargetMetricRow &row)
{
    return row.mandatory ? BandText::tr("Required") : BandText::tr("Supporting");
}

QString HookbaitTargetBand::unavailableValueText()
{
    return BandText::tr("unavailable");
}

QString HookbaitTargetBand::metricLabel(const HookbaitTargetMetricRow &row)
{
    // Holds untranslated literals that QT_TRANSLATE_NOOP only marks for extraction; tr() looks
    // them up at each call, so the static table does not freeze the language of the first call.
    // The context in the macro must stay equal to that of BandText, or the lookup finds no
    // translation.
    static const struct
    {
        const char *key;
        const char *title;
    } titles[] = {
        {"metric_physics_balance", QT_TRANSLATE_NOOP("HookbaitTargetBand", "Physics balance")},
        {"metric_soluble_release", QT_TRANSLATE_NOOP("HookbaitTargetBand", "Soluble release")},
        {"metric_structural_breakdown", QT_TRANSLATE_NOOP("HookbaitTargetBand", "Structural breakdown")},
        {"metric_structural_retention", QT_TRANSLATE_NOOP("HookbaitTargetBand", "Structural retention")},
        {"metric_release_quality", QT_TRANSLATE_NOOP("HookbaitTargetBand", "Release quality")},
        {"metric_evidence_confidence", QT_TRANSLATE_NOOP("HookbaitTargetBand", "Evidence confidence")},
        {"metric_popup_lift", QT_TRANSLATE_NOOP("HookbaitTargetBand", "Popup lift")},
        {"metric_popup_stability", QT_TRANSLATE_NOOP("HookbaitTargetBand", "Popup stability")},
    };
    for (const auto &entry : titles) {
        if (row.labelKey == QLatin1String(entry.key))
            return BandText::tr(entry.title);
    }
    // An unknown metric's label key is the model's own id: the best name there is.
    if (!row.labelKey.isEmpty())
        return row.labelKey;
    return QCoreApplication::translate("MetricStatus", "Target metric");
}

MetricStatusBand HookbaitTargetBand::stateBand(int displayStatus)
{
    switch (static_cast<HookbaitTargetDisplayStatus>(displayStatus)) {
    case HookbaitTargetDisplayStatus::InTarget:
        return MetricStatusBand::Good;
    case HookbaitTargetDisplayStatus::AdvisoryOutsideTarget:
        return MetricStatusBand::Weak;
    case HookbaitTargetDisplayStatus::MandatoryGateFailure:
        return MetricStatusBand::Critical;
    case HookbaitTargetDisplayStatus::ConfidenceLimited:
        return MetricStatusBand::LowConfidence;
    case HookbaitTargetDisplayStatus::Unavailable:
        return MetricStatusBand::InsufficientData;
    }
    // Reached only by a number outside the enum, since the switch answers all five of its values.
    return MetricStatusBand::Unknown;
}

MetricBandSegments HookbaitTargetBand::targetSegments(const HookbaitTargetMetricRow &row)
{
    MetricBandSegments segments;
    if (!row.evidenceAvailable || !row.hasTargetBand)
        return segments;
    // Clamping and ordering keep the stretches inside 0..1 for inverted edges too: 0.72 and 0.42
    // give 0–0.42 Weak, 0.42–0.72 Good and 0.72–1 Weak.
    const double a = std::clamp(row.bandLow, 0.0, 1.0);
    const double b = std::clamp(row.bandHigh, 0.0, 1.0);
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    // An edge within 1e-12 of the scale's end counts as lying on it, which avoids an outside
    // stretch of no visible width: edges 0.48 and 1.0 give only the low and the within stretch.
    if (lo > 1e-12)
        segments.append({0.0, lo, int(MetricStatusBand::Weak), QStringLiteral("OutsideLow")});
    segments.append({lo, hi, int(MetricStatusBand::Good), QStringLiteral("WithinTarget")});
    if (hi < 0.999999999999)
        segments.append({hi, 1.0, int(MetricStatusBand::Weak), QStringLiteral("OutsideHigh")});
    // The within stretch is appended unconditionally, so last() has an element. This closes the
    // tiny gap left when hi falls just short of 1 and no high stretch follows.
    segments.last().end = 1.0;
    return segments;
}

MetricStatus HookbaitTargetBand::presentation(const HookbaitTargetMetricRow &row, const QString &sourceText,
                                              BaitType baitType)
{
    MetricStatus s;
    s.title = metricLabel(row);
    s.displayLabel = statusLabel(row);
    s.preferDisplayLabel = true;
    s.plainFractionValue = false;
    s.scaleMin = 0.0;
    s.scaleMax = 1.0;
    s.targetSource = sourceText;
    s.band = stateBand(row.displayStatus);
    s.bandLabel = MetricStatus::bandLabelFor(s.band);
    const auto bound = static_cast<HookbaitTargetBoundKind>(row.boundKind);
    // One-sided targets share the Range scale with two-sided ones; only the text from targetText()
    // tells them apart.
    s.scaleKind = bound == HookbaitTargetBoundKind::Range || bound == HookbaitTargetBoundKind::AtLeast
                          || bound == HookbaitTargetBoundKind::NoMoreThan
                      ? MetricScaleKind::Range
                      : MetricScaleKind::None;
    s.targetPosition = targetPosition(row.bandPosition);
    // The finite check is needed because std::clamp lets NaN through. Without evidence or a finite
    // value the marker fields keep their defaults.
    if (row.evidenceAvailable && std::isfinite(row.value)) {
        s.value = std::clamp(row.value, 0.0, 1.0);
        s.markerPosition = std::clamp(row.normalizedValue, 0.0, 1.0);
        s.hasMarker = true;
    }
    if (row.hasTargetBand) {
        s.targetLower = row.targetMin;
        s.targetUpper = row.targetMax;
        s.bands = targetSegments(row);
    }
    const bool unavailable = row.displayStatus == int(HookbaitTargetDisplayStatus::Unavailable);
    s.showIndicator = row.evidenceAvailable && row.hasTargetBand && !unavailable;
    // Runs after the general fill so that it overrides it: an Unavailable row may still carry a
    // bound kind, a position and a band, and none of these may be drawn.
    if (unavailable) {
        s.showIndicator = false;
        s.targetPosition = MetricTargetPosition::None;
        s.scaleKind = MetricScaleKind::None;
        s.bands.clear();
    }

    const QString valueText = row.evidenceAvailable ? percentText(row.value) : unavailableValueText();
    const QString source =
        sourceText.isEmpty() ? QCoreApplication::translate("MetricStatus", "Hookbait target profile") : sourceText;
    const QString role = roleLabel(row);
    // All seven texts go in with a single arg() call. Chained calls would rescan text already
    // inserted, and the title may be a raw metric key.
    s.explanation = QCoreApplication::translate("MetricStatus",
                                                "%1: %2\nStatus: %3\n%4\nRecipe type: %5\nTarget source: %6\nRole: %7")
                        .arg(s.title, valueText, s.displayLabel,
                             targetText(row, percentText(row.targetMin), percentText(row.targetMax)),
                             baitTypeLabel(baitType), source, role);
    return s;
}
