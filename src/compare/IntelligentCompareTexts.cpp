/*
 * Turns a comparison report into what a user reads or sees: sentences, notices, table rows, and
 * the scale and marker positions of a comparison bar. presentation() filters the rows, sorts the
 * survivors and then formats each one, while the evidence, coverage and trade-off texts are built
 * separately from the same report. Bars come from targetBarGeometry or directBarGeometry, both of
 * which end in placeMarkers, and barAccessibleText then describes the finished geometry in words.
 * Sections, tones, ranks and filters all derive from a row's classification and its meaningful
 * flag, so a new classification has to be placed in several switches. The report itself is never
 * changed.
 */
#include "compare/IntelligentCompare.h"

#include "reference/ReferenceProfileTexts.h"
#include "reference/ReferenceTargetBar.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kDash = QStringLiteral("\u2014");

// Six significant digits hide floating-point noise in computed figures: 0.30000000000000004 prints
// as "0.3".
QString general6(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'g', 6);
}

// Gives the fewest digits that still read back as the same double. Target bounds are shown this
// way, so a configured 62.125 appears in full and not as 62.13.
QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Absent, infinite and NaN values all become the dash, so "nan" or "inf" never reaches a table
// cell.
QString fixed2(const std::optional<double> &value)
{
    return value && std::isfinite(*value) ? QString::number(*value, 'f', 2) : kDash;
}

// Groups the classifications in which at least one recipe misses the target. BothInsideTarget is
// left out on purpose of the grouping: toneOf and sectionOf handle it together with Equivalent.
// The target filter relies on this list too.
bool isTargetClass(IntelligentCompareClassification c)
{
    using C = IntelligentCompareClassification;
    return c == C::RecipeACloserToTarget || c == C::RecipeBCloserToTarget || c == C::BothOutsideTargetSameDirection
           || c == C::BothOutsideTargetOppositeDirections;
}

// Returns 0, 1, 3 or 5, the same numbers by the same rules as sectionOf. The two must be changed
// together if a row's tone is to keep matching its section.
int toneOf(const IntelligentComparePropertyComparison &row)
{
    using C = IntelligentCompareClassification;
    switch (row.classification) {
    case C::Equivalent:
    case C::BothInsideTarget:
        return 0;
    case C::InsufficientData:
    case C::NotComparable:
        return 5;
    default:
        break;
    }
    if (isTargetClass(row.classification))
        return 3;
    // Reached by the "higher" verdicts, Tradeoff and NoReferenceTarget. For these the meaningful
    // flag alone decides.
    return row.difference.meaningful ? 1 : 0;
}

// Converts both recipe values into fractions of the bar. The scale must be set first and scaleMax
// must be above scaleMin, since the span is the divisor. It goes by the value alone and does not
// look at availability.
void placeMarkers(IntelligentCompareBarGeometry &g, const IntelligentComparePropertyComparison &p)
{
    const double span = g.scaleMax - g.scaleMin;
    const auto place = [&](const std::optional<double> &value, std::optional<double> &marker, bool &below,
                           bool &above) {
        // Leaves the marker empty, which markersOverlap takes as "no overlap".
        if (!value || !std::isfinite(*value))
            return;
        // On a scale from 0 to 10, a value of 4 gives 0.4. A value of 12 gives 1.2, is held at 1.0
        // and sets the above flag, so the marker stays on the bar while the flag records that it
        // does not show the true position.
        double position = (*value - g.scaleMin) / span;
        if (position < 0.0) {
            position = 0.0;
            below = true;
        } else if (position > 1.0) {
            position = 1.0;
            above = true;
        }
        marker = position;
    };
    place(p.recipeA.value, g.markerA, g.aBelowScale, g.aAboveScale);
    place(p.recipeB.value, g.markerB, g.bBelowScale, g.bAboveScale);
}

} // namespace

// Lower ranks are listed first in the recommended order: rows that lack data, rows off target,
// meaningful differences, trade-offs, rows that are practically equal, and rows without a target.
// The switch has no default, which lets a compiler warn when a new enumerator is not ranked; a
// number outside the enumeration gets 9 and goes last.
int IntelligentCompare::recommendedRank(const IntelligentComparePropertyComparison &row)
{
    using C = IntelligentCompareClassification;
    switch (row.classification) {
    case C::InsufficientData:
    case C::NotComparable:
        return 0;
    case C::RecipeACloserToTarget:
    case C::RecipeBCloserToTarget:
    case C::BothOutsideTargetSameDirection:
    case C::BothOutsideTargetOppositeDirections:
        return 1;
    case C::RecipeAHigher:
    case C::RecipeBHigher:
        // A "higher" verdict without a meaningful difference drops to the rank of Equivalent,
        // behind the trade-offs.
        return row.difference.meaningful ? 2 : 4;
    case C::Tradeoff:
        return 3;
    case C::Equivalent:
    case C::BothInsideTarget:
        return 4;
    case C::NoReferenceTarget:
        return 5;
    }
    return 9;
}

// Each mode sets decided only when its key separates the two rows. An empty result means a tie,
// which the last line settles.
bool IntelligentCompare::propertyComparisonLessThan(IntelligentCompareSortMode mode,
                                                    const IntelligentComparePropertyComparison &x,
                                                    const IntelligentComparePropertyComparison &y)
{
    // The key orders first; equal keys fall back to the property id, so the order is total.
    const auto byKey = [&](double kx, double ky, bool ascending) -> std::optional<bool> {
        if (kx == ky)
            return std::nullopt;
        return ascending ? kx < ky : kx > ky;
    };
    std::optional<bool> decided;
    switch (mode) {
    case IntelligentCompareSortMode::ProfileImportance:
        // A row without a target gets -1 and, as the order is descending, falls behind targets
        // whose importance number is zero or more.
        decided = byKey(x.target ? int(x.target->importance) : -1, y.target ? int(y.target->importance) : -1, false);
        break;
    case IntelligentCompareSortMode::DifferenceMagnitude:
        // An absolute difference cannot be negative, so -1 puts rows without one at the end.
        decided = byKey(x.difference.absoluteDelta.value_or(-1.0), y.difference.absoluteDelta.value_or(-1.0), false);
        break;
    case IntelligentCompareSortMode::PropertyName:
        break;
    case IntelligentCompareSortMode::RecipeAValue:
    case IntelligentCompareSortMode::RecipeBValue: {
        const bool a = mode == IntelligentCompareSortMode::RecipeAValue;
        const std::optional<double> &vx = a ? x.recipeA.value : x.recipeB.value;
        const std::optional<double> &vy = a ? y.recipeA.value : y.recipeB.value;
        if (vx.has_value() != vy.has_value())
            decided = vx.has_value();
        else if (vx)
            decided = byKey(*vx, *vy, false);
        break;
    }
    case IntelligentCompareSortMode::TargetCloseness: {
        // The closeness of a row is the sum of both distances, smallest first: distances 1 and 2
        // come before 0 and 4. Rows without distances get a huge total and end up last.
        const auto total = [](const IntelligentComparePropertyComparison &p) {
            return p.target && p.target->distance ? p.target->distance->recipeADistance
                                                        + p.target->distance->recipeBDistance
                                                  : 1e300;
        };
        decided = byKey(total(x), total(y), true);
        break;
    }
    case IntelligentCompareSortMode::Confidence:
        // Ascending, so the least certain rows come first. A missing confidence counts as 0: 0.9
        // with none gives 0.9 and is listed before 0.6 with 0.5, which gives 1.1.
        decided = byKey(x.recipeA.confidence.value01.value_or(0.0) + x.recipeB.confidence.value01.value_or(0.0),
                        y.recipeA.confidence.value01.value_or(0.0) + y.recipeB.confidence.value01.value_or(0.0), true);
        break;
    case IntelligentCompareSortMode::Recommended:
    // A mode outside the enumeration is treated as the recommended order.
    default:
        decided = byKey(recommendedRank(x), recommendedRank(y), true);
        break;
    }
    if (decided)
        return *decided;
    return x.propertyId < y.propertyId;
}

// Sorts the given list in place. A caller that needs the report's own order must pass a copy, as
// presentation() does.
void IntelligentCompare::sortPropertyComparisons(QList<IntelligentComparePropertyComparison> &rows,
                                                 IntelligentCompareSortMode mode)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [mode](const IntelligentComparePropertyComparison &x,
                            const IntelligentComparePropertyComparison &y) {
                         return propertyComparisonLessThan(mode, x, y);
                     });
}

// The wording stays neutral for the "higher" verdicts because a larger value says nothing about
// quality. InsufficientData and unknown numbers share the last sentence.
QString IntelligentCompare::classificationSentence(IntelligentCompareClassification classification)
{
    using C = IntelligentCompareClassification;
    switch (classification) {
    case C::Equivalent:
        return tr("The difference is within the configured tolerance.");
    case C::RecipeAHigher:
        return tr("Recipe A has the higher measured intensity (not necessarily better).");
    case C::RecipeBHigher:
        return tr("Recipe B has the higher measured intensity (not necessarily better).");
    case C::RecipeACloserToTarget:
        return tr("Recipe A is closer to the selected target.");
    case C::RecipeBCloserToTarget:
        return tr("Recipe B is closer to the selected target.");
    case C::BothInsideTarget:
        return tr("Both recipes are within the selected target.");
    case C::BothOutsideTargetSameDirection:
        return tr("Both recipes are outside the target in the same direction.");
    case C::BothOutsideTargetOppositeDirections:
        return tr("The recipes are outside the target in opposite directions.");
    case C::Tradeoff:
        return tr("This property participates in a trade-off.");
    case C::NotComparable:
        return tr("This property is not comparable.");
    case C::NoReferenceTarget:
        return tr("The selected profile does not define a target for this property.");
    case C::InsufficientData:
        break;
    }
    return tr("There is not enough data for a reliable comparison.");
}

// Turns a warning key into a sentence. The exact keys must be tested before the general check
// further down, which would match them as well because of their common prefix.
QString IntelligentCompare::warningNote(const QString &messageKey)
{
    if (messageKey == QLatin1String("intelligent_compare.warning.both_missing"))
        return tr("Both recipes are missing this property.");
    if (messageKey == QLatin1String("intelligent_compare.warning.profile_mismatch"))
        return tr("Recipe profiles do not match.");
    if (messageKey == QLatin1String("intelligent_compare.warning.selections_differ"))
        return tr("Recipe A and Recipe B use different reference profiles.");
    if (messageKey == QLatin1String("intelligent_compare.warning.property_missing"))
        return tr("This property is missing on one or both recipes.");
    // Text that looks like a key is not shown to the user: "other.note" holds a dot and no space
    // and gives the general note. "Check the dose. Then retry." has spaces and is passed on as it
    // is.
    if (messageKey.startsWith(QLatin1String("intelligent_compare."))
        || (messageKey.contains(QLatin1Char('.')) && !messageKey.contains(QLatin1Char(' '))))
        return tr("Comparison note unavailable for this warning.");
    return messageKey;
}

// Marks the direction of A minus B with an explicit sign: 1.5 gives "+1.50" and -2 gives "-2.00".
QString IntelligentCompare::signedDeltaText(const std::optional<double> &delta)
{
    if (!delta)
        return kDash;
    // Negative zero passes the >= test and gets a plus sign. Adding 0.0 turns it into ordinary
    // zero, so the result is "+0.00" and not "+-0.00".
    return (*delta >= 0.0 ? QStringLiteral("+") : QString()) + QString::number(*delta + 0.0, 'f', 2);
}

// Rounds to a whole percent, halves away from zero: 0.125 becomes 12.5 and then "13%". The
// fraction is not limited to 1, so 1.2 gives "120%".
QString IntelligentCompare::percentText(double fraction01)
{
    return QString::number(std::llround(fraction01 * 100.0)) + QLatin1Char('%');
}

// Builds the explanation of one verdict. Absent figures are left out rather than shown as dashes,
// while the tolerance source and the meaningful line are always present.
IntelligentCompareEvidenceText IntelligentCompare::evidenceText(const IntelligentComparePropertyComparison &p,
                                                                bool hasSharedProfile)
{
    IntelligentCompareEvidenceText text;
    text.title = classificationSentence(p.classification);
    const IntelligentCompareDifference &d = p.difference;
    if (d.signedDelta)
        text.lines << tr("Difference: %1").arg(general6(*d.signedDelta));
    if (d.absoluteDelta)
        text.lines << tr("Absolute difference: %1").arg(general6(*d.absoluteDelta));
    if (d.relativeDelta)
        text.lines << tr("Relative difference: %1").arg(general6(*d.relativeDelta));
    // Only an empty source is replaced by a translated word; other sources appear as their stored
    // ids.
    text.lines << tr("Tolerance source: %1").arg(d.tolerance.source.isEmpty() ? tr("none") : d.tolerance.source);
    if (d.tolerance.absoluteTolerance)
        text.lines << tr("Configured absolute tolerance: %1").arg(general6(*d.tolerance.absoluteTolerance));
    text.lines << tr("Meaningful difference: %1").arg(d.meaningful ? tr("yes") : tr("no"));
    // Without a shared profile, one line says that the comparison is direct. With a profile but no
    // distance for this row, nothing is added about the target.
    if (!hasSharedProfile) {
        text.lines << tr("Comparison is direct only (no shared reference profile).");
    } else if (p.target && p.target->distance) {
        text.lines << tr("Recipe A distance to target: %1").arg(general6(p.target->distance->recipeADistance))
                   << tr("Recipe B distance to target: %1").arg(general6(p.target->distance->recipeBDistance));
        // A range is shown only when both ends exist. A target with a single bound and no
        // preferred point adds no line.
        if (p.target->min && p.target->max)
            text.lines << tr("Shared target: %1–%2").arg(shortest(*p.target->min), shortest(*p.target->max));
        else if (p.target->preferred)
            text.lines << tr("Preferred point: %1").arg(shortest(*p.target->preferred));
    }
    if (p.recipeA.availability == IntelligentCompareAvailability::Missing)
        text.lines << tr("Recipe A has no usable value.");
    if (p.recipeB.availability == IntelligentCompareAvailability::Missing)
        text.lines << tr("Recipe B has no usable value.");
    if (!d.notComparableReasonId.isEmpty())
        text.lines << tr("Not comparable reason: %1").arg(d.notComparableReasonId);
    return text;
}

// The summary and the details are also joined into one string, so assistive technology gets the
// same figures in one reading. The fractions are rounded by percentText, so 0.996 reads as "100%".
IntelligentCompareCoverageText IntelligentCompare::coverageText(const IntelligentCompareReport &report)
{
    IntelligentCompareCoverageText text;
    text.summary = tr("%1 of %2 properties can be compared directly.")
                       .arg(report.comparablePropertyCount)
                       .arg(report.totalAlignedPropertyCount);
    text.details << tr("Missing in Recipe A: %1").arg(report.propertiesMissingInRecipeA)
                 << tr("Missing in Recipe B: %1").arg(report.propertiesMissingInRecipeB)
                 << tr("Missing in both: %1").arg(report.propertiesMissingInBoth)
                 << tr("Low-confidence properties: %1").arg(report.lowConfidencePropertyCount)
                 << tr("Profile target data coverage: %1").arg(percentText(report.profileTargetCoverage01))
                 << tr("Contribution evidence coverage: %1").arg(percentText(report.contributionCoverage01))
                 << tr("Limiting-factor evidence coverage: %1").arg(percentText(report.limitingFactorCoverage01));
    text.accessibleText = text.summary + QLatin1Char(' ') + text.details.join(QLatin1Char(' '));
    return text;
}

// Produces the pieces of a row's summary in reading order and leaves the separator to the caller.
// The words are fixed ids and English literals, not translated text.
QStringList IntelligentCompare::rowTextParts(const IntelligentComparePropertyComparison &p, const QString &label,
                                             const QString &recipeAName, const QString &recipeBName)
{
    QStringList parts{label, recipeAName + QLatin1Char(' ') + fixed2(p.recipeA.value),
                      recipeBName + QLatin1Char(' ') + fixed2(p.recipeB.value)};
    // The two sides share one unit entry: recipe A's unit is used, and recipe B's only when A has
    // none.
    if (!p.recipeA.unitId.isEmpty())
        parts << p.recipeA.unitId;
    else if (!p.recipeB.unitId.isEmpty())
        parts << p.recipeB.unitId;
    if (p.target && p.target->available) {
        if (p.target->min && p.target->max)
            parts << QStringLiteral("target %1–%2").arg(shortest(*p.target->min), shortest(*p.target->max));
        else if (p.target->preferred)
            parts << QStringLiteral("preferred %1").arg(shortest(*p.target->preferred));
    }
    parts << classificationKey(p.classification);
    if (p.recipeA.availability == IntelligentCompareAvailability::Missing
        || p.recipeB.availability == IntelligentCompareAvailability::Missing)
        parts << QStringLiteral("missing_data");
    return parts;
}

// The filters may overlap: a row with a meaningful difference that is also off target passes both
// of the first two. sectionOf, in contrast, puts a row into exactly one section. An unknown filter
// lets all rows through.
bool IntelligentCompare::passesFilter(const IntelligentCompareReport &report,
                                      const IntelligentComparePropertyComparison &p,
                                      IntelligentCompareSectionFilter filter)
{
    switch (filter) {
    case IntelligentCompareSectionFilter::MeaningfulDifferences:
        return p.difference.meaningful;
    case IntelligentCompareSectionFilter::TargetDifferences:
        return isTargetClass(p.classification);
    case IntelligentCompareSectionFilter::Tradeoffs:
        // Looks the property up in the report's trade-off list on either side of a pair, so a row
        // can pass whatever its own classification is.
        return std::any_of(report.tradeoffs.cbegin(), report.tradeoffs.cend(),
                           [&p](const IntelligentCompareTradeoff &t) {
                               return t.propertyAId == p.propertyId || t.propertyBId == p.propertyId;
                           });
    case IntelligentCompareSectionFilter::LimitingFactors:
        // InsufficientEvidence passes as well, because only NonePresent is excluded.
        return p.limitingFactors.relation != IntelligentCompareLimitingFactorRelation::NonePresent;
    case IntelligentCompareSectionFilter::DataNeeded:
        return p.recipeA.availability == IntelligentCompareAvailability::Missing
               || p.recipeB.availability == IntelligentCompareAvailability::Missing;
    case IntelligentCompareSectionFilter::AllProperties:
    default:
        return true;
    }
}

// Filters before sorting, so only the rows that will be shown are ordered. Header, trade-off and
// warning keys come from the whole report and do not depend on the filter.
IntelligentComparePresentation IntelligentCompare::presentation(const IntelligentCompareReport &report,
                                                                IntelligentCompareSortMode sortMode,
                                                                IntelligentCompareSectionFilter filter)
{
    IntelligentComparePresentation model;
    model.headerKey = QStringLiteral("intelligent_compare.header.summary");
    model.recipeAName = report.recipeAName;
    model.recipeBName = report.recipeBName;
    model.profileHeaderKey = report.referenceProfileId ? QStringLiteral("intelligent_compare.header.shared_profile")
                                                       : QStringLiteral("intelligent_compare.header.no_shared_profile");
    model.coverageKey = QStringLiteral("intelligent_compare.coverage.summary");
    // The positions matter: sectionOf returns 0, 1, 3 and 5, which match shared strengths,
    // meaningful differences, outside target and data needed in this list. Reordering it means
    // changing those numbers too.
    model.sectionIds = {QStringLiteral("shared_strengths"), QStringLiteral("meaningful_differences"),
                        QStringLiteral("tradeoffs"),        QStringLiteral("outside_target"),
                        QStringLiteral("limiting_factors"), QStringLiteral("data_needed")};
    // The rows are gathered in a separate list so that sorting leaves the const report in its own
    // order.
    QList<IntelligentComparePropertyComparison> kept;
    for (const IntelligentComparePropertyComparison &p : report.properties) {
        if (passesFilter(report, p, filter))
            kept.append(p);
    }
    sortPropertyComparisons(kept, sortMode);
    for (const IntelligentComparePropertyComparison &p : std::as_const(kept)) {
        IntelligentComparePresentationRow row;
        row.propertyId = p.propertyId;
        row.titleKey = QStringLiteral("intelligent_compare.classification.") + classificationKey(p.classification);
        row.classificationKey = row.titleKey;
        row.valueAText = fixed2(p.recipeA.value);
        row.valueBText = fixed2(p.recipeB.value);
        row.differenceText = signedDeltaText(p.difference.signedDelta);
        if (p.target) {
            if (p.target->min && p.target->max)
                row.targetText = QStringLiteral("%1–%2").arg(shortest(*p.target->min), shortest(*p.target->max));
            else if (p.target->preferred)
                row.targetText = QString::number(*p.target->preferred, 'f', 2);
        }
        row.confidenceKey = QStringLiteral("intelligent_compare.confidence.summary");
        // Evidence on one side is enough, whether it is a link or a contribution breakdown.
        row.evidenceAvailable = !p.evidenceLinks.isEmpty() || p.contributionAvailableA || p.contributionAvailableB;
        row.tone = toneOf(p);
        row.summaryText = rowTextParts(p, referencePropertyLabel(p.propertyId), report.recipeAName,
                                       report.recipeBName)
                              .join(QStringLiteral("; "));
        model.rows.append(row);
    }
    for (const IntelligentCompareTradeoff &t : report.tradeoffs)
        model.tradeoffKeys << QStringLiteral("intelligent_compare.tradeoff.") + t.stableTradeoffId;
    for (const IntelligentCompareWarning &w : report.warnings)
        model.warningKeys << w.messageKey;
    return model;
}

// Collects the remarks shown beside a comparison, from the profile conflict over the counts to the
// individual warnings. They all pass through one seen set, so the same sentence is never listed
// twice.
QStringList IntelligentCompare::notices(const IntelligentCompareReport &report,
                                        const std::optional<IntelligentCompareProfileSource> &profileSource)
{
    QSet<QString> seen;
    QStringList out;
    if (profileSource && profileSource->mode == IntelligentCompareProfileSourceMode::MismatchUnresolved)
        appendUniqueText(seen, out,
                         tr("Recipe A and Recipe B currently use different reference profiles. Choose one shared "
                            "profile to compare target closeness, or continue with direct comparison only."));
    if (report.propertiesMissingInRecipeA > 0)
        appendUniqueText(seen, out, tr("%1 properties are missing in Recipe A.").arg(report.propertiesMissingInRecipeA));
    if (report.propertiesMissingInRecipeB > 0)
        appendUniqueText(seen, out, tr("%1 properties are missing in Recipe B.").arg(report.propertiesMissingInRecipeB));
    if (report.lowConfidencePropertyCount > 0)
        appendUniqueText(seen, out,
                         tr("Some conclusions use low-confidence source data (%1 properties).")
                             .arg(report.lowConfidencePropertyCount));
    int noTarget = 0;
    int noContribution = 0;
    for (const IntelligentComparePropertyComparison &p : report.properties) {
        if (p.classification == IntelligentCompareClassification::NoReferenceTarget)
            ++noTarget;
        // A property counts only if it was compared and neither recipe has a breakdown; one side's
        // contributions are enough to keep it out of the count.
        if (p.difference.comparable && !p.contributionAvailableA && !p.contributionAvailableB)
            ++noContribution;
    }
    if (noTarget > 0)
        appendUniqueText(seen, out, tr("The selected profile does not define targets for %1 properties.").arg(noTarget));
    if (noContribution > 0)
        appendUniqueText(seen, out,
                         tr("Contribution evidence is unavailable for %1 compared properties.").arg(noContribution));
    for (const IntelligentCompareWarning &w : report.warnings) {
        // The differing selections are reported at the top from profileSource, and only while that
        // conflict is unresolved, so the warning with this id is skipped here. The other warnings
        // lose their property id in warningNote, and three missing properties with the same key
        // therefore give one line.
        if (w.warningId != QLatin1String("recipe_profile_selections_differ"))
            appendUniqueText(seen, out, warningNote(w.messageKey));
    }
    return out;
}

// Builds the bar for a row with a target. Scale and band come from the target alone, so both
// recipes are measured on the same ruler and neither one's value shifts it.
IntelligentCompareBarGeometry IntelligentCompare::targetBarGeometry(const IntelligentComparePropertyComparison &p)
{
    IntelligentCompareBarGeometry g;
    g.aMissing = p.recipeA.availability != IntelligentCompareAvailability::Available;
    g.bMissing = p.recipeB.availability != IntelligentCompareAvailability::Available;
    // The bar is marked available and not comparable at once, with no scale or markers set. A
    // caller has to read both flags before drawing.
    if (!p.target || !p.target->available) {
        g.available = true;
        g.notComparable = true;
        return g;
    }
    const IntelligentCompareTarget &t = *p.target;
    // Picks a point to stand for the target: the preferred value, else the middle of the range,
    // else the single bound. A range of 60 to 70 without a preferred value gives 65; a lone
    // minimum of 60 gives 60.
    std::optional<double> centre = t.preferred;
    if (!centre && t.min && t.max)
        centre = (*t.min + *t.max) / 2.0;
    if (!centre)
        centre = t.min ? t.min : t.max;
    if (!centre) {
        g.available = true;
        g.notComparable = true;
        return g;
    }
    // referenceTargetBarGeometry expects one actual value, so it receives the centre, marked as
    // within target. The actualPosition copied from its result is thus the position of that centre
    // and not of a recipe.
    ReferenceTargetBarInput input;
    input.hasActual = true;
    input.actualValue = centre;
    input.targetMin = t.min;
    input.targetMax = t.max;
    input.targetPreferred = t.preferred;
    input.status = ReferenceTargetStatus::WithinTarget;
    const ReferenceTargetBarGeometry bar = referenceTargetBarGeometry(input);
    g.available = !bar.missingData && !bar.notComparable;
    g.missingData = bar.missingData;
    g.notComparable = bar.notComparable;
    g.scaleMin = bar.scaleMin;
    g.scaleMax = bar.scaleMax;
    g.bandStart = bar.bandStart;
    g.bandEnd = bar.bandEnd;
    g.preferredPosition = bar.preferredPosition;
    g.actualPosition = bar.actualPosition;
    g.actualBelowScale = bar.actualBelowScale;
    g.actualAboveScale = bar.actualAboveScale;
    // Written as a negated comparison so that a NaN bound is caught along with an empty scale.
    // Either would spoil the division in placeMarkers.
    if (!g.available || !(g.scaleMax > g.scaleMin))
        return g;
    placeMarkers(g, p);
    return g;
}

// Builds a bar without a target, scaled around the recipes' own values. No band or preferred
// position is set.
IntelligentCompareBarGeometry IntelligentCompare::directBarGeometry(const IntelligentComparePropertyComparison &p)
{
    IntelligentCompareBarGeometry g;
    g.aMissing = p.recipeA.availability != IntelligentCompareAvailability::Available;
    g.bMissing = p.recipeB.availability != IntelligentCompareAvailability::Available;
    // Only when both sides are missing is the bar reported as missing data; with one side left, it
    // is still built around that value.
    if (g.aMissing && g.bMissing) {
        g.available = true;
        g.missingData = true;
        return g;
    }
    QList<double> values;
    if (!g.aMissing && p.recipeA.value)
        values << *p.recipeA.value;
    if (!g.bMissing && p.recipeB.value)
        values << *p.recipeB.value;
    // A side can be marked available and still hold no value. This check also protects the minimum
    // and maximum below, which must not be read from an empty list.
    if (values.isEmpty()) {
        g.available = true;
        g.notComparable = true;
        return g;
    }
    double low = *std::min_element(values.cbegin(), values.cend());
    double high = *std::max_element(values.cbegin(), values.cend());
    if (!std::isfinite(low) || !std::isfinite(high)) {
        g.available = true;
        g.notComparable = true;
        return g;
    }
    // One value, or two equal ones, would give a scale of zero length. Widening by 1 on each side
    // puts the marker in the middle: 5 becomes 4 to 6, with padding 3.5 to 6.5, and the marker
    // lands at 0.5.
    if (!(high > low)) {
        low -= 1.0;
        high += 1.0;
    }
    // A quarter of the range is added at both ends so the markers do not sit on the edges. Values
    // 4 and 8 give a scale of 3 to 9, with markers at about 0.17 and 0.83.
    const double pad = (high - low) * 0.25;
    g.scaleMin = low - pad;
    g.scaleMax = high + pad;
    g.available = true;
    placeMarkers(g, p);
    return g;
}

// Describes a bar in words. The geometry must have been built from the same row, because the
// values come from p and the missing and off-scale flags from g.
QString IntelligentCompare::barAccessibleText(const IntelligentComparePropertyComparison &p,
                                              const IntelligentCompareBarGeometry &g, const QString &recipeAName,
                                              const QString &recipeBName)
{
    QStringList parts{QStringLiteral("Comparison bar")};
    // An available side without a value adds nothing, neither a number nor the word "missing".
    const auto side = [&parts](bool missing, const std::optional<double> &value, const QString &name) {
        if (missing)
            parts << name + QStringLiteral(" missing");
        else if (value)
            parts << name + QLatin1Char(' ') + QString::number(*value, 'g', 8);
    };
    side(g.aMissing, p.recipeA.value, recipeAName);
    side(g.bMissing, p.recipeB.value, recipeBName);
    if (!p.target || !p.target->available)
        parts << QStringLiteral("direct comparison scale");
    else if (p.target->min && p.target->max)
        parts << QStringLiteral("target %1 to %2").arg(shortest(*p.target->min), shortest(*p.target->max));
    else if (p.target->preferred)
        parts << QStringLiteral("preferred %1").arg(shortest(*p.target->preferred));
    if (g.aBelowScale)
        parts << QStringLiteral("A off-scale low");
    if (g.aAboveScale)
        parts << QStringLiteral("A off-scale high");
    if (g.bBelowScale)
        parts << QStringLiteral("B off-scale low");
    if (g.bAboveScale)
        parts << QStringLiteral("B off-scale high");
    // Clamped markers count too: two values above the scale both sit at 1.0 and are reported as
    // overlapping, although the values may lie far apart. The off-scale phrases before it make
    // that clear.
    if (g.markersOverlap(0.02))
        parts << QStringLiteral("markers overlapping");
    parts << classificationSentence(p.classification);
    return parts.join(QStringLiteral("; "));
}

// Gives the row's position in the sectionIds list of presentation(). Trade-offs (2) and limiting
// factors (4) are never returned, since a row's classification does not lead to them.
int IntelligentCompare::sectionOf(const IntelligentComparePropertyComparison &property)
{
    using C = IntelligentCompareClassification;
    switch (property.classification) {
    case C::Equivalent:
    case C::BothInsideTarget:
        return 0;
    case C::InsufficientData:
    case C::NotComparable:
        return 5;
    default:
        break;
    }
    if (isTargetClass(property.classification))
        return 3;
    return property.difference.meaningful ? 1 : 0;
}

// The letter stays the same whatever the recipes are called. None and unknown numbers show the
// dash, while Equal has its own sign.
QString IntelligentCompare::tradeoffPreferenceLetter(IntelligentComparePreference preference)
{
    switch (preference) {
    case IntelligentComparePreference::RecipeA:
        return QStringLiteral("A");
    case IntelligentComparePreference::RecipeB:
        return QStringLiteral("B");
    case IntelligentComparePreference::Equal:
        return QStringLiteral("=");
    case IntelligentComparePreference::None:
        break;
    }
    return kDash;
}

QString IntelligentCompare::tradeoffSentence(const IntelligentCompareTradeoff &t, const QString &recipeAName,
                                             const QString &recipeBName, const QString &sharedProfile)
{
    // Only a clear preference has a name to show. Equal therefore reads "= (—)" in the sentence,
    // with the sign from the letter and the dash from here.
    const auto nameOf = [&](IntelligentComparePreference preference) {
        return preference == IntelligentComparePreference::RecipeA   ? recipeAName
               : preference == IntelligentComparePreference::RecipeB ? recipeBName
                                                                     : kDash;
    };
    const QString reason = t.reason == IntelligentCompareTradeoffReason::TargetClosenessConflict
                               ? tr("Target closeness conflict")
                           : t.reason == IntelligentCompareTradeoffReason::MeaningfulMagnitudeConflict
                               ? tr("Meaningful magnitude conflict")
                               : tr("Opposite property preference");
    // The text starts with a space because it follows the full stop after the reason directly.
    // Without a profile it is empty and leaves no gap at the end.
    const QString suffix = sharedProfile.isEmpty() ? QString() : tr(" Shared profile: %1.").arg(sharedProfile);
    // One pass: a recipe name holding "%2" stays as it is.
    return tr("%1 prefers Recipe %2 (%3); %4 prefers Recipe %5 (%6). Reason: %7.%8")
        .arg(referencePropertyLabel(t.propertyAId), tradeoffPreferenceLetter(t.preferredForPropertyA),
             nameOf(t.preferredForPropertyA), referencePropertyLabel(t.propertyBId),
             tradeoffPreferenceLetter(t.preferredForPropertyB), nameOf(t.preferredForPropertyB), reason, suffix);
}
