/*
 * Decides which properties a rule or objective key needs and how well data backs them, and turns
 * that into a coverage state and an eligibility. A key goes through requiredPropertiesFor(), each
 * resulting id can be given to propertyCoverage(), and the ids and coverages meet again in
 * fromPropertyAvailability(), which matches them by position. The state found there feeds
 * eligibilityForState(). The functions keep no state of their own and share just the constant
 * requirement table, whose key spellings must agree with those objectiveRuleId() returns.
 */
#include "analysis/metrics/DecisionEvidence.h"

#include "analysis/AnalysisLog.h"
#include "analysis/nutrition/DryNutrition.h"

#include <cmath>
#include <initializer_list>

namespace {

// One requirement: a rule key equal to any of `keys` needs all of `properties`. The lists only
// refer to their strings; as members of a namespace-scope table they stay valid for the whole run.
struct RequirementRow
{
    std::initializer_list<const char *> keys;
    std::initializer_list<const char *> properties;
};

// Searched from the top, and the first row holding the exact key wins, so a key belongs in one row
// only. The "optimizer." keys must match objectiveRuleId() letter for letter; a key found neither
// here nor by the prefix rules needs nothing.
const RequirementRow kRequirements[] = {
    {{"improve.low_protein", "advisor.protein"}, {"protein"}},
    {{"improve.low_oil", "advisor.oil"}, {"oil"}},
    {{"improve.binding", "advisor.binding", "limiting.binding"}, {"binding"}},
    {{"improve.hardness", "advisor.hardness"}, {"hardness"}},
    {{"improve.solubility", "advisor.solubility"}, {"solubility"}},
    {{"improve.amino", "advisor.amino"}, {"amino"}},
    {{"improve.shelf_support", "advisor.shelf"}, {"shelf"}},
    {{"optimizer.HighProtein", "objective.protein"}, {"protein"}},
    {{"optimizer.Digestibility", "objective.digestibility"}, {"digestibility"}},
    {{"optimizer.Attraction", "objective.attraction"}, {"attraction"}},
    {{"optimizer.Structure", "objective.structure"}, {"binding", "hardness"}},
    {{"optimizer.Hardness", "objective.hardness"}, {"hardness"}},
    {{"optimizer.ShelfStable", "objective.shelf"}, {"shelf"}},
    {{"optimizer.Freezer", "objective.freezer", "optimizer.Balanced", "objective.balanced"},
     {"protein", "binding", "attraction", "digestibility"}},
    {{"profile.protein", "compare.protein"}, {"protein"}},
    {{"profile.fat", "compare.fat"}, {"fat"}},
    {{"profile.fiber", "compare.fiber"}, {"fiber"}},
    {{"compare.tradeoff.protein_binding"}, {"protein", "binding"}},
    {{"volume.density_fallback"}, {"density"}},
};

// Copies the ids into marked-as-required properties in the order given. That order matters to
// callers that build the coverage list alongside, since fromPropertyAvailability() pairs entries
// by index.
QList<RequiredProperty> propertiesOf(std::initializer_list<const char *> ids)
{
    QList<RequiredProperty> result;
    for (const char *id : ids)
        result.append(RequiredProperty{QString::fromLatin1(id), true});
    return result;
}

// Guards against integers cast to the enum that name no enumerator. Without a default case,
// compilers can warn here when a state is added; until it is listed, such a state is treated as
// Unavailable.
bool isKnownState(CoverageState state)
{
    switch (state) {
    case CoverageState::Complete:
    case CoverageState::Partial:
    case CoverageState::Unavailable:
    case CoverageState::LegacyUnknown:
        return true;
    }
    return false;
}

/** The state's key; every value outside the four states reads "Unavailable". */
QString stateKey(CoverageState state)
{
    return isKnownState(state) ? coverageStateToString(state) : QStringLiteral("Unavailable");
}

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

} // namespace

// Tries the exact keys first, then the amino prefix, then the two prefixes that carry the property
// in the key itself.
QList<RequiredProperty> DecisionEvidence::requiredPropertiesFor(const QString &ruleKey)
{
    for (const RequirementRow &row : kRequirements) {
        for (const char *key : row.keys) {
            if (ruleKey == QLatin1String(key))
                return propertiesOf(row.properties);
        }
    }
    // Every amino rule needs amino data, whatever its suffix ("improve.amino_limit").
    if (ruleKey.startsWith(QLatin1String("improve.amino")))
        return propertiesOf({"amino"});
    // Both prefixes are nine characters long, which is why one mid(9) serves both: "strength.fat"
    // gives "fat". A prefix of another length would need its own offset. The rest of the key is
    // taken as it is, without a check that such a property exists.
    for (const char *prefix : {"strength.", "weakness."}) {
        if (ruleKey.startsWith(QLatin1String(prefix)))
            return {RequiredProperty{ruleKey.mid(9), true}};
    }
    return {};
}

NutrientCoverage DecisionEvidence::propertyCoverage(const QString &propertyId, const DryNutritionResult &nutrition)
{
    const bool protein = propertyId == QLatin1String("protein");
    const bool fat = propertyId == QLatin1String("fat");
    const bool fiber = propertyId == QLatin1String("fiber");
    // Decided before the validity check, so properties outside nutrition never depend on it:
    // "binding" is complete with fraction 1.0 even when the nutrition result is not valid.
    if (!protein && !fat && !fiber) {
        NutrientCoverage complete;
        complete.state = CoverageState::Complete;
        complete.coverage01 = 1.0;
        complete.hasCoverage01 = true;
        return complete;
    }
    if (!nutrition.valid)
        return NutrientCoverage(); // no data: Unavailable, fraction unknown
    if (protein)
        return nutrition.proteinCoverage();
    return fat ? nutrition.fatCoverage() : nutrition.fiberCoverage();
}

EvidenceCoverage DecisionEvidence::fromPropertyAvailability(const QStringList &ids,
                                                            const QList<NutrientCoverage> &coverages,
                                                            bool historical, bool usedConversionFallback)
{
    EvidenceCoverage result;
    result.requiredProperties = ids;
    result.usedConversionFallback = usedConversionFallback;

    // An id without a coverage at its index lands in none of the four lists and shows up in
    // `requiredProperties` alone.
    const qsizetype paired = std::min(ids.size(), coverages.size());
    for (qsizetype i = 0; i < paired; ++i) {
        const QString &id = ids.at(i);
        switch (coverages.at(i).state) {
        case CoverageState::Complete:
            result.availableProperties.append(id);
            break;
        // A partial property goes into both lists, so the size of `availableProperties` counts
        // complete and partial ones together.
        case CoverageState::Partial:
            result.partialProperties.append(id);
            result.availableProperties.append(id);
            break;
        case CoverageState::LegacyUnknown:
            result.legacyProperties.append(id);
            break;
        case CoverageState::Unavailable:
        default:
            // A state outside the four is corrupt data: it must never read as complete.
            result.unavailableProperties.append(id);
            break;
        }
    }

    bool anyPartial = false;
    bool anyUnavailable = false;
    bool anyLegacy = false;
    // True once an entry that is not legacy has a known fraction, meaning that something was
    // recorded. It keeps a historical result from being called LegacyUnknown when an unavailable
    // entry is also present.
    bool knownOutsideLegacy = false;
    bool allKnown = true;
    double sum = 0.0;
    // Runs over every coverage, not just the paired ones. Corrupt states are mapped to Unavailable
    // as in the lists above, so that the lists and the overall state agree.
    for (const NutrientCoverage &coverage : coverages) {
        const CoverageState state = isKnownState(coverage.state) ? coverage.state : CoverageState::Unavailable;
        anyPartial = anyPartial || state == CoverageState::Partial;
        anyUnavailable = anyUnavailable || state == CoverageState::Unavailable;
        anyLegacy = anyLegacy || state == CoverageState::LegacyUnknown;
        if (state != CoverageState::LegacyUnknown && coverage.hasCoverage01)
            knownOutsideLegacy = true;
        allKnown = allKnown && coverage.hasCoverage01;
        sum += coverage.coverage01;
    }

    // The order of the branches sets the precedence: a missing property outweighs partial ones. No
    // coverages at all is not complete either. For a historical decision, LegacyUnknown plus
    // Unavailable without fractions gives LegacyUnknown; add a Complete entry with a known
    // fraction and it becomes Unavailable. LegacyUnknown plus Complete gives LegacyUnknown when
    // historical, Unavailable when current.
    if (coverages.isEmpty())
        result.state = historical ? CoverageState::LegacyUnknown : CoverageState::Unavailable;
    else if (anyUnavailable)
        result.state = historical && anyLegacy && !knownOutsideLegacy ? CoverageState::LegacyUnknown
                                                                     : CoverageState::Unavailable;
    else if (historical && anyLegacy)
        result.state = CoverageState::LegacyUnknown;
    else if (anyPartial)
        result.state = CoverageState::Partial;
    else if (!anyLegacy)
        result.state = CoverageState::Complete;
    else
        result.state = CoverageState::Unavailable; // legacy entries in a current evaluation

    // One unknown fraction leaves the mean unset, since its number in `sum` means nothing.
    // Complete at 1.0 and Partial at 0.6 give 0.8.
    if (!coverages.isEmpty() && allKnown
        && (result.state == CoverageState::Complete || result.state == CoverageState::Partial)) {
        const double mean = sum / double(coverages.size());
        // The finite test comes first because NaN would pass the comparison with 0; NaN, infinite
        // and negative means become 0, larger ones are cut to 1.
        result.coverage01 = !std::isfinite(mean) || mean < 0.0 ? 0.0 : std::min(mean, 1.0);
    }
    return result;
}

// HistoricalResult never comes from here: LegacyUnknown yields NotEvaluable, so a caller that
// wants the historical value has to set it itself.
DecisionEligibility DecisionEvidence::eligibilityForState(CoverageState state)
{
    if (state == CoverageState::Complete)
        return DecisionEligibility::Eligible;
    if (state == CoverageState::Partial)
        return DecisionEligibility::EligibleWithPartialEvidence;
    return DecisionEligibility::NotEvaluable;
}

// Fixed, untranslated key, used in the log line; eligibilityLabel() gives the text for users.
QString DecisionEvidence::eligibilityKey(DecisionEligibility eligibility)
{
    switch (eligibility) {
    case DecisionEligibility::Eligible:
        return QStringLiteral("Eligible");
    case DecisionEligibility::EligibleWithPartialEvidence:
        return QStringLiteral("EligibleWithPartialEvidence");
    case DecisionEligibility::HistoricalResult:
        return QStringLiteral("HistoricalResult");
    case DecisionEligibility::NotEvaluable:
        break;
    }
    return QStringLiteral("NotEvaluable");
}

// The result can be passed straight to requiredPropertiesFor(): Structure gives
// "optimizer.Structure", which needs "binding" and "hardness". Changing a spelling here without
// the table would leave that objective with no requirements.
QString DecisionEvidence::objectiveRuleId(OptimizationProfile profile)
{
    switch (profile) {
    case OptimizationProfile::Digestibility:
        return QStringLiteral("optimizer.Digestibility");
    case OptimizationProfile::Attraction:
        return QStringLiteral("optimizer.Attraction");
    case OptimizationProfile::Structure:
        return QStringLiteral("optimizer.Structure");
    case OptimizationProfile::Hardness:
        return QStringLiteral("optimizer.Hardness");
    case OptimizationProfile::ShelfStable:
        return QStringLiteral("optimizer.ShelfStable");
    case OptimizationProfile::Freezer:
        return QStringLiteral("optimizer.Freezer");
    case OptimizationProfile::HighProtein:
        return QStringLiteral("optimizer.HighProtein");
    case OptimizationProfile::None:
    case OptimizationProfile::Balanced:
        break;
    }
    return QStringLiteral("optimizer.Balanced");
}

void DecisionEvidence::logDiagnostics(const DecisionEvidence &evidence)
{
    // The category's debug level acts as the switch, while the line itself is written at info
    // level, so both must be enabled. Returning early also saves joining the lists.
    if (!lcAnalysisEvidence().isDebugEnabled())
        return;
    const QChar comma(QLatin1Char(','));
    const EvidenceCoverage &c = evidence.coverage;
    qCInfo(lcAnalysisEvidence).noquote().nospace()
        << "[QVN_DECISION_EVIDENCE_DIAG]" << " decisionId=" << evidence.decisionId << " ruleId=" << evidence.ruleId
        << " eligibility=" << eligibilityKey(evidence.eligibility) << " state=" << stateKey(c.state) << " required="
        << evidence.requiredProperties.join(comma) << " available=" << c.availableProperties.join(comma)
        << " partial=" << c.partialProperties.join(comma) << " unavailable=" << c.unavailableProperties.join(comma)
        << " legacy=" << c.legacyProperties.join(comma) << " generated=" << boolText(evidence.generated)
        << " suppressed=" << boolText(evidence.suppressed) << " reason=" << evidence.reason << " fallback="
        << boolText(evidence.fallback) << " historical=" << boolText(evidence.historical);
}
