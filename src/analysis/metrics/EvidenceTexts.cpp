// The user texts of coverage and decision evidence.

#include "analysis/ClampPercent.h"
#include "analysis/nutrition/NutritionCoverage.h"
#include "analysis/metrics/DecisionEvidence.h"

#include <cmath>

namespace {

// Lends its tr() to the functions below, so their texts are looked up in the context
// "AnalyticalCoverage". Renaming that context would cut them off from existing translations.
struct CoverageText
{
    Q_DECLARE_TR_FUNCTIONS(AnalyticalCoverage)
};

} // namespace

// Any value outside the four states leaves the switch and reads as unavailable, never as complete.
QString AnalyticalCoverage::stateLabel(CoverageState state)
{
    switch (state) {
    case CoverageState::Complete:
        return CoverageText::tr("Complete data");
    case CoverageState::Partial:
        return CoverageText::tr("Partial data");
    case CoverageState::LegacyUnknown:
        return CoverageText::tr("Historical coverage unavailable");
    case CoverageState::Unavailable:
        break;
    }
    return CoverageText::tr("Data unavailable");
}

// Fills the label and value for every state; the accessible text and detail depend on the state,
// and the notes on the fallback flag and source counts.
EvidencePresentation AnalyticalCoverage::describe(const NutrientCoverage &coverage, const QString &propertyLabel)
{
    // Without a property label the sentences speak of "Coverage" in general.
    const QString name = propertyLabel.isEmpty() ? CoverageText::tr("Coverage") : propertyLabel;
    // Used in the Complete and Partial sentences only; the other two states name no percentage, as
    // they have no coverage to report.
    const int percent = clampPercent(coverage.coverage01);
    EvidencePresentation result;
    result.label = stateLabel(coverage.state);
    result.valueText = coveragePercentText(coverage);
    switch (coverage.state) {
    case CoverageState::Complete:
        result.accessibleText = CoverageText::tr("%1: data coverage %2 percent, complete.").arg(name).arg(percent);
        // Complete data gets the detail sentence only for a named property, whereas Partial gets
        // it either way.
        if (!propertyLabel.isEmpty()) {
            result.detail = CoverageText::tr("%1 is calculated from ingredients covering %2% of the recipe weight.")
                                .arg(name)
                                .arg(percent);
        }
        break;
    case CoverageState::Partial:
        result.accessibleText = CoverageText::tr("%1: data coverage %2 percent, partial.").arg(name).arg(percent);
        result.detail = CoverageText::tr("%1 is calculated from ingredients covering %2% of the recipe weight.")
                            .arg(name)
                            .arg(percent);
        break;
    case CoverageState::Unavailable:
        result.accessibleText = CoverageText::tr("%1: data unavailable.").arg(name);
        break;
    case CoverageState::LegacyUnknown:
        result.accessibleText = CoverageText::tr("%1: historical coverage was not recorded.").arg(name);
        result.detail = CoverageText::tr("Coverage was not recorded for this historical result.");
        break;
    }
    if (coverage.usedComputationalFallback)
        result.notes << CoverageText::tr("Uses conversion fallback");
    // A total of zero means there are no sources to count, so both notes are left out instead of
    // reading "0 of 0".
    if (coverage.totalSourceCount > 0) {
        // The property's name opens each note: after "data of" it would need a case of its own.
        result.notes << CoverageText::tr("%1: %2 of %3 ingredients provided data.")
                            .arg(name)
                            .arg(coverage.availableSourceCount)
                            .arg(coverage.totalSourceCount);
        // With 3 of 5 sources available, the notes say that 3 of 5 provided data and that 2 were
        // excluded. When all provided data, the second note is dropped.
        const int excluded = coverage.totalSourceCount - coverage.availableSourceCount;
        if (excluded > 0) {
            result.notes << CoverageText::tr("%1: %2 ingredients were excluded for lack of data.")
                                .arg(name)
                                .arg(excluded);
        }
    }
    return result;
}

// Translated text for display. Code that stores or compares an eligibility needs eligibilityKey(),
// which does not change with the language.
QString DecisionEvidence::eligibilityLabel(DecisionEligibility eligibility)
{
    switch (eligibility) {
    case DecisionEligibility::Eligible:
        return tr("Eligible");
    case DecisionEligibility::EligibleWithPartialEvidence:
        return tr("Eligible with partial evidence");
    case DecisionEligibility::HistoricalResult:
        return tr("Historical result");
    case DecisionEligibility::NotEvaluable:
        break;
    }
    return tr("Not evaluable");
}

QString DecisionEvidence::coverageSummaryLabel(CoverageState state)
{
    switch (state) {
    case CoverageState::Complete:
        return tr("Recommendation supported by complete data");
    case CoverageState::Partial:
        return partialDataText();
    case CoverageState::LegacyUnknown:
        return tr("Historical evidence coverage is unknown");
    case CoverageState::Unavailable:
        break;
    }
    return tr("This recommendation could not be evaluated");
}

// Partial and Unavailable keep the factor's text and add a qualifier: "Low binding" becomes "Low
// binding (based on partial ingredient data)". LegacyUnknown replaces the text altogether, so the
// factor is no longer named in the result.
QString DecisionEvidence::limitingFactorCoverageText(const QString &text, CoverageState state)
{
    switch (state) {
    case CoverageState::Partial:
        return tr("%1 (based on partial ingredient data)").arg(text);
    case CoverageState::Unavailable:
        return tr("%1 — could not be evaluated: required ingredient data is unavailable").arg(text);
    case CoverageState::LegacyUnknown:
        return tr("This historical limiting-factor result has no recorded coverage");
    case CoverageState::Complete:
        break;
    }
    return text;
}

QString DecisionEvidence::unavailableText()
{
    return tr("Required data is unavailable");
}

QString DecisionEvidence::missingNotZeroText()
{
    return tr("Missing data was not treated as zero");
}

// Also serves as the headline of the Partial state in coverageSummaryLabel(), so a new wording
// changes both places.
QString DecisionEvidence::partialDataText()
{
    return tr("Recommendation based on partial data");
}

// The state gives the headline and the eligibility gives the value text. The two are passed
// separately and not checked against each other, so the caller must hand in a matching pair.
EvidencePresentation DecisionEvidence::summaryText(const EvidenceCoverage &coverage, DecisionEligibility eligibility)
{
    EvidencePresentation result;
    result.label = coverageSummaryLabel(coverage.state);
    result.valueText = eligibilityLabel(eligibility);
    // The count takes precedence over the mean. Partial properties count as available: protein
    // complete and fiber partial read "2 of 2". The mean is shown only when no required properties
    // are listed, 0.834 as 83%; if it is unset or not finite as well, the detail stays empty.
    if (!coverage.requiredProperties.isEmpty()) {
        result.detail = tr("%1 of %2 required properties were available")
                            .arg(coverage.availableProperties.size())
                            .arg(coverage.requiredProperties.size());
    } else if (coverage.coverage01 && std::isfinite(*coverage.coverage01)) {
        // Not clamped: a coverage above 1 is shown as it is, so the fault stays visible.
        result.detail = tr("Recommendation based on %1% recipe-weight coverage")
                            .arg(qint64(std::round(*coverage.coverage01 * 100.0)));
    }
    result.notes << result.label;
    // Tests the list and not the state, because a historical coverage can be LegacyUnknown and
    // still hold unavailable properties.
    if (!coverage.unavailableProperties.isEmpty())
        result.notes << unavailableText();
    if (coverage.state == CoverageState::Partial)
        result.notes << partialDataText();
    if (coverage.state == CoverageState::LegacyUnknown)
        result.notes << tr("Historical evidence coverage is unknown");
    if (coverage.usedConversionFallback)
        result.notes << tr("This conclusion uses a conversion fallback");
    // Either condition is enough. A LegacyUnknown coverage gets this note through its eligibility,
    // which eligibilityForState() makes NotEvaluable.
    if (eligibility == DecisionEligibility::NotEvaluable || coverage.state == CoverageState::Unavailable)
        result.notes << missingNotZeroText();
    // Falls back to the headline alone when there is no detail, so the text does not end in a
    // stray space.
    result.accessibleText = result.detail.isEmpty() ? result.label : result.label + QLatin1Char(' ') + result.detail;
    return result;
}
