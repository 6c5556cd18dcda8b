/*
 * Writes a finished comparison report as plain text, one section after another, for the header,
 * coverage, meaningful differences, trade-offs, data quality, limitations and evidence. reportText
 * gathers the lines in a list and joins them at the end, while qualityOf sums up one recipe's rows
 * and leaves the wording to dataQualityWord. The report is only read, and its stored counts, order
 * and fingerprint are printed as they are. The labels are untranslated literals, so the text does
 * not change with the user's language.
 */
#include "compare/IntelligentCompare.h"

// Up to eight significant digits are kept and trailing zeros are dropped, so 12.5 prints as
// "12.5". An absent value becomes "n/a", which keeps it distinct from a real 0.
QString IntelligentCompare::reportNumber(const std::optional<double> &value)
{
    return value ? QString::number(*value, 'g', 8) : QStringLiteral("n/a");
}

// One partial property outranks both counts, and its id is listed in the result. Without partial
// ones, a single complete property is enough for "mostly complete"; "unavailable" needs at least
// one unavailable and no complete property. A report without rows has zero of each and therefore
// reads "mostly complete".
QString IntelligentCompare::dataQualityWord(int completeCount, const QStringList &partialPropertyIds,
                                            int unavailableCount)
{
    if (!partialPropertyIds.isEmpty())
        return QStringLiteral("partial (%1)").arg(partialPropertyIds.join(QLatin1Char(',')));
    if (unavailableCount == 0 || completeCount > 0)
        return QStringLiteral("mostly complete");
    return QStringLiteral("unavailable");
}

namespace {

// Sorts each row of one recipe into complete, partial or unavailable. A value that is present but
// has zero coverage counts as unavailable.
QString qualityOf(const IntelligentCompareReport &report, bool recipeA)
{
    int complete = 0;
    int unavailable = 0;
    QStringList partial;
    for (const IntelligentComparePropertyComparison &row : report.properties) {
        const IntelligentCompareRecipeValue &side = recipeA ? row.recipeA : row.recipeB;
        if (side.availability != IntelligentCompareAvailability::Available)
            ++unavailable;
        else if (side.dataCoverage01 + 1e-9 >= 0.999999)
            ++complete;
        else if (side.dataCoverage01 > 0.0)
            partial << row.propertyId;
        else
            ++unavailable;
    }
    return IntelligentCompare::dataQualityWord(complete, partial, unavailable);
}

} // namespace

QString IntelligentCompare::reportText(const IntelligentCompareReport &report)
{
    QStringList lines;
    // Here + binds tighter than <<, so each label is joined to its value before the line is added.
    // The names and ids go through one arg call with two arguments, which leaves a "%2" inside a
    // name untouched. The empty strings become the blank lines between sections.
    lines << QStringLiteral("COMPARE") << QStringLiteral("Schema: ") + report.schemaVersion
          << QStringLiteral("Fingerprint: ") + report.reportFingerprint
          << QStringLiteral("Recipe A: %1 [%2]").arg(report.recipeAName, report.recipeAId)
          << QStringLiteral("Recipe B: %1 [%2]").arg(report.recipeBName, report.recipeBId)
          << QStringLiteral("Shared profile: ") + report.referenceProfileId.value_or(QStringLiteral("(none)"))
          << QString() << QStringLiteral("COVERAGE")
          << QStringLiteral("comparable=%1 total=%2 missingA=%3 missingB=%4 both=%5")
                 .arg(report.comparablePropertyCount)
                 .arg(report.totalAlignedPropertyCount)
                 .arg(report.propertiesMissingInRecipeA)
                 .arg(report.propertiesMissingInRecipeB)
                 .arg(report.propertiesMissingInBoth)
          << QString() << QStringLiteral("MEANINGFUL DIFFERENCES");
    for (const IntelligentComparePropertyComparison &row : report.properties) {
        // Rows within tolerance are skipped but still count in the coverage line above. If none is
        // meaningful, the heading stands with nothing below it.
        if (!row.difference.meaningful)
            continue;
        lines << row.propertyId + QLatin1Char(':') << QStringLiteral("  A: ") + reportNumber(row.recipeA.value)
              << QStringLiteral("  B: ") + reportNumber(row.recipeB.value)
              << QStringLiteral("  Difference: ") + reportNumber(row.difference.signedDelta)
              << QStringLiteral("  Classification: ") + classificationKey(row.classification)
              << QStringLiteral("  Tolerance source: ") + row.difference.tolerance.source;
        // Distances exist only for a row judged against a target, so both optionals are checked
        // before they are read.
        if (row.target && row.target->distance)
            lines << QStringLiteral("  Target interpretation: distA=%1 distB=%2")
                         .arg(QString::number(row.target->distance->recipeADistance, 'g', 8),
                              QString::number(row.target->distance->recipeBDistance, 'g', 8));
        lines << QStringLiteral("  Evidence links: %1").arg(row.evidenceLinks.size());
    }
    lines << QString() << QStringLiteral("TRADE-OFFS");
    if (report.tradeoffs.isEmpty())
        lines << QStringLiteral("(none)");
    for (const IntelligentCompareTradeoff &t : report.tradeoffs) {
        lines << t.stableTradeoffId
              << QStringLiteral("  %1 prefers %2").arg(t.propertyAId, preferenceKey(t.preferredForPropertyA))
              << QStringLiteral("  %1 prefers %2").arg(t.propertyBId, preferenceKey(t.preferredForPropertyB))
              << QStringLiteral("  reason=") + tradeoffReasonKey(t.reason);
    }
    lines << QString() << QStringLiteral("DATA QUALITY") << QStringLiteral("Recipe A: ") + qualityOf(report, true)
          << QStringLiteral("Recipe B: ") + qualityOf(report, false) << QString()
          << QStringLiteral("DATA LIMITATIONS");
    if (report.warnings.isEmpty())
        lines << QStringLiteral("(none)");
    // A report-wide warning has an empty property id and prints as "property= key=...".
    for (const IntelligentCompareWarning &w : report.warnings)
        lines << QStringLiteral("%1 property=%2 key=%3").arg(w.warningId, w.propertyId, w.messageKey);
    lines << QString() << QStringLiteral("DECISION EVIDENCE")
          << QStringLiteral("eligibility/state=") + coverageStateToString(report.conclusionEvidence.state);
    if (!report.unevaluatedPropertyIds.isEmpty())
        lines << QStringLiteral("unevaluated=") + report.unevaluatedPropertyIds.join(QLatin1Char(','));
    if (!report.fallbackDisclosures.isEmpty())
        lines << QStringLiteral("fallback=") + report.fallbackDisclosures.join(QLatin1Char(';'));
    // The last empty entry makes the joined text end with a line break.
    lines << QString();
    return lines.join(QLatin1Char('\n'));
}
