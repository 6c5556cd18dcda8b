/*
 * Rates each advice item by how much of the recipe data its rule depends on is present, and lets
 * that rating decide whether the item stays. Property names are turned into coverages read from
 * the insight, DecisionEvidence folds these into one evaluation, and the result is stored on the
 * item as a flat record. Eligibility 0 keeps the item, 1 keeps it with a remark in its reason, and
 * anything else replaces it with a note. The protein note is meant to run after the item pass,
 * because it looks at the notes that pass has left.
 */
#include "advisor/AdviceDecisionEvidence.h"

#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/DecisionEvidence.h"
#include "core/RecipeImprovementAdvice.h"

#include <QCoreApplication>

#include <cmath>

namespace {

/** The advice record's form of the coverage, read as a current (not historical) evaluation. */
DecisionEvidenceCoverage adviceCoverage(const QStringList &names, const QList<NutrientCoverage> &coverages)
{
    // The two lists run in parallel: entry i of the coverages belongs to entry i of the names, so
    // callers must append to both together.
    const EvidenceCoverage evidence = DecisionEvidence::fromPropertyAvailability(names, coverages, false, false);
    DecisionEvidenceCoverage result;
    result.eligibility = qint32(DecisionEvidence::eligibilityForState(evidence.state));
    // An unknown coverage is stored as 0.0, so readers must test coverageKnown before using the
    // number; otherwise unknown and truly zero look the same.
    result.coverageKnown = evidence.coverage01.has_value();
    result.coverage01 = evidence.coverage01.value_or(0.0);
    result.requiredProperties = evidence.requiredProperties;
    result.availableProperties = evidence.availableProperties;
    result.partialProperties = evidence.partialProperties;
    result.unavailableProperties = evidence.unavailableProperties;
    result.legacyProperties = evidence.legacyProperties;
    result.fallback = evidence.usedConversionFallback;
    return result;
}

// Rebuilds a DecisionEvidence from the flat record for the diagnostics log and changes nothing in
// the advice. The reason is empty for items that were kept.
void logDecision(const QString &ruleKey, const DecisionEvidenceCoverage &coverage, int eligibility, bool generated,
                 const QString &reason)
{
    DecisionEvidence evidence;
    evidence.decisionId = ruleKey;
    evidence.ruleId = ruleKey;
    evidence.requiredProperties = coverage.requiredProperties;
    evidence.eligibility = DecisionEligibility(eligibility);
    evidence.coverage.requiredProperties = coverage.requiredProperties;
    evidence.coverage.availableProperties = coverage.availableProperties;
    evidence.coverage.partialProperties = coverage.partialProperties;
    evidence.coverage.unavailableProperties = coverage.unavailableProperties;
    evidence.coverage.legacyProperties = coverage.legacyProperties;
    // The flat record carries no coverage state, so it is derived from the eligibility: 0 gives
    // Complete, 1 gives Partial, and 2 or any other value gives Unavailable.
    evidence.coverage.state = eligibility == 0   ? CoverageState::Complete
                              : eligibility == 1 ? CoverageState::Partial
                                                 : CoverageState::Unavailable;
    // Left unset when unknown, so the log does not show the record's 0.0 placeholder as a measured
    // coverage.
    if (coverage.coverageKnown)
        evidence.coverage.coverage01 = coverage.coverage01;
    evidence.generated = generated;
    evidence.suppressed = !generated;
    evidence.reason = reason;
    DecisionEvidence::logDiagnostics(evidence);
}

AdviceEvaluationNote unavailableNote(const QString &ruleKey, const QString &title,
                                     const DecisionEvidenceCoverage &evidence)
{
    // The status field is not set here, unlike in the notes of the searching rules; the message
    // and the attached evidence carry the explanation.
    AdviceEvaluationNote note;
    note.ruleKey = ruleKey;
    note.title = title;
    note.message = DecisionEvidence::unavailableText();
    note.priorityLevel = 2;
    note.evidence = evidence;
    return note;
}

} // namespace

NutrientCoverage insightPropertyCoverage(const QString &name, const RecipeCompositionInsight &insight)
{
    NutrientCoverage coverage;
    double value = 0.0;
    if (name == QLatin1String("protein"))
        value = insight.finishedProteinCoverage01;
    else if (name == QLatin1String("fat"))
        value = insight.finishedFatCoverage01;
    else if (name == QLatin1String("fiber"))
        value = insight.finishedFiberCoverage01;
    else if (name == QLatin1String("amino"))
        value = insight.aminoLimiting.coverage;
    else {
        // Names without a coverage figure in the insight count as fully backed, so they cannot
        // hold an item back. A misspelt property name would also end up here.
        coverage.state = CoverageState::Complete;
        coverage.coverage01 = 1.0;
        coverage.hasCoverage01 = true;
        return coverage;
    }
    // Missing data is never read as zero coverage: it is unknown.
    if (!std::isfinite(value) || value < 0.0)
        return coverage;
    // Values above 1 are capped and a tiny rounding gap still counts as full: 1.2 becomes 1.0 and
    // Complete, 0.9999995 is Complete, 0.4 is Partial and exactly 0 is Unavailable.
    const double c = std::min(value, 1.0);
    coverage.state = c >= 0.999999 ? CoverageState::Complete
                     : c > 0.0     ? CoverageState::Partial
                                   : CoverageState::Unavailable;
    coverage.coverage01 = c;
    coverage.hasCoverage01 = true;
    return coverage;
}

namespace RecipeImprovementAdvisor {

void applyDecisionEvidence(RecipeImprovementAdvice &advice, const RecipeCompositionInsight &insight)
{
    // Survivors are collected in a second list, so nothing is erased while looping. An item is
    // dropped simply by not being appended here.
    QList<RecipeImprovementItem> kept;
    kept.reserve(advice.items.size());
    const QString partial = DecisionEvidence::partialDataText();
    for (RecipeImprovementItem &item : advice.items) {
        QList<RequiredProperty> required = DecisionEvidence::requiredPropertiesFor(item.ruleKey);
        // Protein and amino advice rests on protein data whatever its rule key.
        if (required.isEmpty() && item.category == 3)
            required = DecisionEvidence::requiredPropertiesFor(QStringLiteral("improve.low_protein"));
        // A rule with no required properties is kept at level 0. Its evidence is reset first, so
        // values from an earlier pass cannot linger, and it is not logged.
        if (required.isEmpty()) {
            item.evidenceProperties.clear();
            item.evidence = DecisionEvidenceCoverage();
            item.evidence.eligibility = 0;
            item.evidenceLevel = 0;
            kept.append(item);
            continue;
        }
        QStringList names;
        QList<NutrientCoverage> coverages;
        for (const RequiredProperty &property : std::as_const(required)) {
            names.append(property.id);
            coverages.append(insightPropertyCoverage(property.id, insight));
        }
        item.evidenceProperties = names;
        item.evidence = adviceCoverage(names, coverages);
        // Folds every eligibility other than 0 and 1 into level 2, the level that removes the item
        // below.
        item.evidenceLevel = item.evidence.eligibility == 0 ? 0 : item.evidence.eligibility == 1 ? 1 : 2;
        if (item.evidenceLevel == 2) {
            // Rule key, title and evidence survive in the note; the suggestion and its amount are
            // dropped with the item.
            advice.evaluationNotes.append(unavailableNote(item.ruleKey, item.title, item.evidence));
            logDecision(item.ruleKey, item.evidence, item.evidenceLevel, false,
                        QStringLiteral("indispensable_unavailable"));
            continue;
        }
        // The contains test keeps a second pass from adding the remark again. An empty reason
        // becomes the remark itself; otherwise one space separates the two.
        if (item.evidenceLevel == 1 && !item.reason.contains(partial))
            item.reason += item.reason.isEmpty() ? partial : QLatin1Char(' ') + partial;
        logDecision(item.ruleKey, item.evidence, item.evidenceLevel, true, QString());
        kept.append(item);
    }
    advice.items = kept;
}

void addProteinUnavailableNote(RecipeImprovementAdvice &advice, const RecipeCompositionInsight &insight)
{
    const QString key = QStringLiteral("improve.low_protein");
    const NutrientCoverage protein = insightPropertyCoverage(QStringLiteral("protein"), insight);
    // Partial protein data, say a coverage of 0.3, ends here without a note; a finished protein
    // coverage of exactly 0 goes on.
    if (protein.state != CoverageState::Unavailable)
        return;
    // The item pass may already have turned a low-protein item into a note under this key. That
    // pass does not check for duplicates itself, so calling this function first could leave two.
    for (const AdviceEvaluationNote &note : std::as_const(advice.evaluationNotes)) {
        if (note.ruleKey == key)
            return;
    }
    const DecisionEvidenceCoverage evidence = adviceCoverage({QStringLiteral("protein")}, {protein});
    advice.evaluationNotes.append(unavailableNote(
        key, QCoreApplication::translate("RecipeImprovementAdvisor", "Strengthen nutritional profile"), evidence));
    logDecision(key, evidence, evidence.eligibility, false, QStringLiteral("protein_unavailable"));
}

} // namespace RecipeImprovementAdvisor
