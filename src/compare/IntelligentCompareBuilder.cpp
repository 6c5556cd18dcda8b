/*
 * Builds the intelligent comparison report from the values, findings and contributions of two
 * recipes. buildReport first settles the shared profile, then aligns the property ids of both
 * sides and fills one row for each, using the lookup helpers here and compareValues for the
 * verdict. Totals, trade-offs, the fingerprint and the conclusion evidence are all derived from
 * the finished rows, so that order matters. Gaps in the data become warnings and reason ids in the
 * report instead of stopping the build.
 */
#include "compare/IntelligentCompare.h"

#include "compare/CompareLog.h"
#include "core/ReferenceProfileSelection.h"
#include "platform/DiagnosticSwitches.h"
#include "reference/ReferenceProfileEvaluation.h"
#include "reference/ReferenceProfileSet.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// Gives a pointer into the evaluation's own rows, valid only while that evaluation lives
// unchanged. Null stands for both "no evaluation" and "no row for this property", and callers
// treat the two alike.
const ReferenceProfileEvaluationRow *evaluationRow(const std::optional<ReferenceProfileEvaluation> &evaluation,
                                                   const QString &propertyId)
{
    if (!evaluation)
        return nullptr;
    for (const ReferenceProfileEvaluationRow &row : evaluation->rows) {
        if (row.propertyId == propertyId)
            return &row;
    }
    return nullptr;
}

// Both conditions are checked because buildReport dereferences the optional value of each side
// that passes.
bool isComparableSide(const IntelligentCompareRecipeValue &value)
{
    return value.availability == IntelligentCompareAvailability::Available && value.value.has_value();
}

IntelligentCompareWarning warning(const QString &id, const QString &propertyId, const QString &messageKey)
{
    IntelligentCompareWarning w;
    w.warningId = id;
    w.propertyId = propertyId;
    w.messageKey = messageKey;
    return w;
}

/** A larger value alone favours neither recipe for these properties. */
bool isNeutralMagnitudeProperty(const QString &id)
{
    static const QSet<QString> ids{QStringLiteral("binding"),    QStringLiteral("hardness"),
                                   QStringLiteral("structure"),  QStringLiteral("solubility"),
                                   QStringLiteral("leakage"),    QStringLiteral("oil"),
                                   QStringLiteral("fat")};
    return ids.contains(id);
}

// Names the recipe a row speaks for in the trade-off search. Only RecipeA and RecipeB lead to a
// candidate there; Equal and None both drop the row. A higher value in A gives RecipeA for
// "protein" but None for "oil", while being closer to the target counts for either property.
IntelligentComparePreference candidatePreference(const IntelligentComparePropertyComparison &row)
{
    using C = IntelligentCompareClassification;
    switch (row.classification) {
    case C::RecipeAHigher:
        return isNeutralMagnitudeProperty(row.propertyId) ? IntelligentComparePreference::None
                                                          : IntelligentComparePreference::RecipeA;
    case C::RecipeBHigher:
        return isNeutralMagnitudeProperty(row.propertyId) ? IntelligentComparePreference::None
                                                          : IntelligentComparePreference::RecipeB;
    case C::RecipeACloserToTarget:
        return IntelligentComparePreference::RecipeA;
    case C::RecipeBCloserToTarget:
        return IntelligentComparePreference::RecipeB;
    case C::Equivalent:
    case C::BothInsideTarget:
    case C::BothOutsideTargetSameDirection:
        return IntelligentComparePreference::Equal;
    default:
        return IntelligentComparePreference::None;
    }
}

} // namespace

// Maps a property id to the finding domain that buildReport passes to matchLimitingFactors.
// Matching is exact and case-sensitive except for the "amino_" prefix, so "amino_lysine" gives
// Amino. Several ids may share a domain, as "binding" and "hardness" do, and an id not listed
// falls to General.
int IntelligentCompare::limitingFactorCategoryFor(const QString &id)
{
    if (id == QLatin1String("protein"))
        return int(FindingDomain::Protein);
    if (id == QLatin1String("oil") || id == QLatin1String("fat"))
        return int(FindingDomain::Oil);
    if (id == QLatin1String("solubility"))
        return int(FindingDomain::Solubility);
    if (id == QLatin1String("leakage"))
        return int(FindingDomain::Leakage);
    if (id == QLatin1String("binding") || id == QLatin1String("hardness"))
        return int(FindingDomain::Binding);
    if (id == QLatin1String("digestibility"))
        return int(FindingDomain::Digestibility);
    if (id == QLatin1String("hydration"))
        return int(FindingDomain::Hydration);
    if (id == QLatin1String("shelf_life_days"))
        return int(FindingDomain::ShelfLife);
    if (id == QLatin1String("buoyancy"))
        return int(FindingDomain::Buoyancy);
    if (id == QLatin1String("cost"))
        return int(FindingDomain::Cost);
    if (id == QLatin1String("attraction"))
        return int(FindingDomain::Attraction);
    if (id.startsWith(QLatin1String("amino_")))
        return int(FindingDomain::Amino);
    return int(FindingDomain::General);
}

// Builds one side of a row from its actual value and, with a shared profile, its evaluation.
// Either pointer may be null.
IntelligentCompareRecipeValue IntelligentCompare::recipeValueFrom(const ReferenceProfileActualValue *actualRow,
                                                                  const ReferenceProfileEvaluationRow *evaluationRow,
                                                                  bool contributionAvailable,
                                                                  bool limitingFactorAvailable)
{
    IntelligentCompareRecipeValue value;
    // Set before the early return, so a side without a usable value still tells whether
    // contributions and findings exist.
    value.contributionAvailable = contributionAvailable;
    value.limitingFactorAvailable = limitingFactorAvailable;
    // An absent row, a row without a value, and NaN or infinity are all treated as no value, which
    // keeps non-finite numbers out of the comparison.
    if (!actualRow || !actualRow->hasValue || !std::isfinite(actualRow->value))
        return value;
    value.availability = IntelligentCompareAvailability::Available;
    value.value = actualRow->value;
    value.unitId = actualRow->unitKind;
    value.confidence.kind = actualRow->evidence.level;
    value.confidence.value01 = actualRow->evidence.score;
    value.confidence.levelId = actualRow->evidence.confidenceLevel;
    if (evaluationRow) {
        value.dataCoverage01 = evaluationRow->coverage01;
        value.referenceStatus = evaluationRow->status;
    } else {
        // Without an evaluation row there is no coverage figure to take over, so a present value
        // counts as fully covered. In a comparison without a profile, a property with both values
        // therefore enters the conclusion with coverage 1.0, unless it is classified as
        // insufficient data.
        value.dataCoverage01 = 1.0;
    }
    return value;
}

// The first target with the id wins. The result points into the profile and is null without a
// profile or a match.
const ReferenceTargetProperty *IntelligentCompare::findTarget(const ReferenceProfile *profile,
                                                              const QString &propertyId)
{
    if (!profile)
        return nullptr;
    for (const ReferenceTargetProperty &target : profile->targetProperties) {
        if (target.propertyId == propertyId)
            return &target;
    }
    return nullptr;
}

// Returns the first match as a pointer into the caller's list, so the list must outlive its use.
const PropertyContributionResult *
IntelligentCompare::findDecomposition(const QList<PropertyContributionResult> &decompositions,
                                      const QString &propertyId)
{
    for (const PropertyContributionResult &decomposition : decompositions) {
        if (decomposition.propertyId == propertyId)
            return &decomposition;
    }
    return nullptr;
}

QList<ContributionRow> IntelligentCompare::topContributionRows(const PropertyContributionResult *decomposition)
{
    if (!decomposition)
        return {};
    // Sorts a copy, which leaves the order of the input alone. Sorting has to come before the cut:
    // of seven rows, the five with the largest shares stay.
    QList<ContributionRow> rows = decomposition->rows;
    sortContributionRows(rows);
    if (rows.size() > 5)
        rows.resize(5);
    return rows;
}

// Reads the finished report and changes nothing. The profile line prints the selection as it was
// requested, which can name an id even when the report was built without a profile.
QStringList IntelligentCompare::diagnosticLines(const IntelligentCompareReport &report,
                                                const IntelligentCompareProfileSource &source)
{
    QStringList lines;
    lines << QStringLiteral("[QVN_INTELLIGENT_COMPARE_DIAG] schema=%1 fp=%2")
                 .arg(report.schemaVersion, report.reportFingerprint)
          << QStringLiteral("  A=%1 afp=%2 B=%3 bfp=%4")
                 .arg(report.recipeAId, report.recipeAFingerprint, report.recipeBId, report.recipeBFingerprint)
          << QStringLiteral("  profile_source=%1 shared=%2")
                 .arg(profileSourceModeKey(source.mode), source.selectedProfileId.value_or(QStringLiteral("(none)")));
    for (const IntelligentComparePropertyComparison &row : report.properties) {
        const QString delta = row.difference.signedDelta ? QString::number(*row.difference.signedDelta, 'g', 8)
                                                         : QStringLiteral("(n/a)");
        lines << QStringLiteral("  prop=%1 class=%2 tol=%3 delta=%4")
                     .arg(row.propertyId, classificationKey(row.classification), row.difference.tolerance.source,
                          delta);
    }
    for (const IntelligentCompareTradeoff &tradeoff : report.tradeoffs)
        lines << QStringLiteral("  tradeoff=%1 %2 vs %3")
                     .arg(tradeoff.stableTradeoffId, tradeoff.propertyAId, tradeoff.propertyBId);
    return lines;
}

// The parts of the input are only read. Rows copy what they keep from the evaluations and
// decompositions, so the lookup pointers used along the way need to last only for this call.
IntelligentCompareReport IntelligentCompare::buildReport(const IntelligentCompareRecipeIdentity &identityA,
                                                         const IntelligentCompareRecipeIdentity &identityB,
                                                         const IntelligentCompareProfileSource &source,
                                                         const IntelligentCompareInput &input)
{
    IntelligentCompareReport report;
    report.recipeAId = identityA.id;
    report.recipeBId = identityB.id;
    report.recipeAName = identityA.name;
    report.recipeBName = identityB.name;
    report.recipeAFingerprint = identityA.fingerprint;
    report.recipeBFingerprint = identityB.fingerprint;
    report.schemaVersion = QStringLiteral("3.8.0");

    // The shared profile, if both recipes can be compared against one.
    const ReferenceProfile *candidate = input.profile;
    // A profile handed in directly takes precedence; the library is asked only when there is none
    // and an id has been selected.
    if (!candidate && source.selectedProfileId && input.profileLibrary)
        candidate = input.profileLibrary->findProfile(*source.selectedProfileId);
    // Stays null unless the source mode allows a shared profile and the candidate carries the
    // selected id. All later steps test this pointer, not the candidate, so null means comparing
    // the values directly, without targets.
    const ReferenceProfile *profile = nullptr;
    if (source.mode != IntelligentCompareProfileSourceMode::None
        && source.mode != IntelligentCompareProfileSourceMode::MismatchUnresolved && source.selectedProfileId) {
        // A candidate with another id is reported and not used, since its targets would belong to
        // a different profile than the one selected.
        if (candidate && candidate->profileId != *source.selectedProfileId) {
            report.warnings.append(warning(QStringLiteral("profile_id_mismatch"), QString(),
                                           QStringLiteral("intelligent_compare.warning.profile_mismatch")));
        } else if (candidate) {
            profile = candidate;
            report.referenceProfileId = profile->profileId;
            report.referenceProfileVersion = QString::number(profile->version);
            report.referenceProfileFingerprint = referenceProfileFingerprint(*profile);
        }
    } else if (source.mode == IntelligentCompareProfileSourceMode::MismatchUnresolved) {
        IntelligentCompareWarning w = warning(QStringLiteral("recipe_profile_selections_differ"), QString(),
                                              QStringLiteral("intelligent_compare.warning.selections_differ"));
        // Warnings hold a message key rather than finished text, so the two differing ids travel
        // as arguments.
        w.args.insert(QStringLiteral("recipeAProfileId"), source.recipeAProfileId);
        w.args.insert(QStringLiteral("recipeBProfileId"), source.recipeBProfileId);
        report.warnings.append(w);
    }

    // Declared outside the loop because evaluationRow returns pointers into them. Without a
    // profile they stay empty and each lookup gives null.
    std::optional<ReferenceProfileEvaluation> evaluationA;
    std::optional<ReferenceProfileEvaluation> evaluationB;
    if (profile) {
        evaluationA = evaluateRecipeAgainstReferenceProfile(*profile, input.actualsA);
        evaluationB = evaluateRecipeAgainstReferenceProfile(*profile, input.actualsB);
    }

    // The union of both sides and the targets, so a property known to one recipe, or only asked
    // for by the profile, still gets a row. With protein and oil in A, protein in B and a
    // hydration target, the rows are hydration, oil and protein.
    QSet<QString> idSet;
    for (const ReferenceProfileActualValue &value : input.actualsA.values)
        idSet.insert(value.propertyId);
    for (const ReferenceProfileActualValue &value : input.actualsB.values)
        idSet.insert(value.propertyId);
    if (profile) {
        for (const ReferenceTargetProperty &target : profile->targetProperties)
            idSet.insert(target.propertyId);
    }
    QStringList ids(idSet.cbegin(), idSet.cend());
    // A QSet has no dependable order, and it can differ between runs. Sorting gives the rows, and
    // the warnings added along with them, the same order for the same input.
    std::sort(ids.begin(), ids.end());

    // These tell whether a recipe has findings at all, not whether one concerns the property of a
    // given row.
    const bool findingsA = !input.findingsA.isEmpty();
    const bool findingsB = !input.findingsB.isEmpty();
    int rowsWithTarget = 0;
    int rowsWithKnownStatuses = 0;
    int rowsWithContributions = 0;
    int rowsWithLimitingFactors = 0;
    report.properties.reserve(ids.size());
    for (const QString &id : std::as_const(ids)) {
        IntelligentComparePropertyComparison row;
        row.propertyId = id;
        row.stableRowId = QStringLiteral("row:") + id;
        const ReferenceProfileActualValue *actualA = input.actualsA.find(id);
        const ReferenceProfileActualValue *actualB = input.actualsB.find(id);
        const ReferenceProfileEvaluationRow *evalA = evaluationRow(evaluationA, id);
        const ReferenceProfileEvaluationRow *evalB = evaluationRow(evaluationB, id);
        const ReferenceTargetProperty *target = findTarget(profile, id);
        const PropertyContributionResult *decA = findDecomposition(input.decompositionsA, id);
        const PropertyContributionResult *decB = findDecomposition(input.decompositionsB, id);
        // A decomposition can exist and still be marked NotAvailable. It then counts as no
        // contribution here, although its rows and coverage are still copied to the row below.
        const bool contributionA = decA && decA->decompositionClass != DecompositionClass::NotAvailable;
        const bool contributionB = decB && decB->decompositionClass != DecompositionClass::NotAvailable;
        row.recipeA = recipeValueFrom(actualA, evalA, contributionA, findingsA);
        row.recipeB = recipeValueFrom(actualB, evalB, contributionB, findingsB);
        // Set before compareValues, which is given no tolerance apart from the one in the row.
        // Rows that cannot be compared carry it too.
        row.difference.tolerance = toleranceFor(id, profile, target);

        const bool comparableA = isComparableSide(row.recipeA);
        const bool comparableB = isComparableSide(row.recipeB);
        // With a value missing, compareValues is skipped and the row records why. The reason names
        // the side that lacks the value: if only A has one, it is "missing_in_b".
        if (!comparableA && !comparableB) {
            row.difference.notComparableReasonId = QStringLiteral("both_missing");
            report.warnings.append(
                warning(QStringLiteral("both_missing"), id, QStringLiteral("intelligent_compare.warning.both_missing")));
        } else if (!comparableA || !comparableB) {
            const QString reason = comparableA ? QStringLiteral("missing_in_b") : QStringLiteral("missing_in_a");
            row.difference.notComparableReasonId = reason;
            report.warnings.append(warning(reason, id, QStringLiteral("intelligent_compare.warning.property_missing")));
        } else {
            row.difference.comparable = true;
            // An empty status means the property was not evaluated, which is different from an
            // evaluation that ended in MissingData.
            const std::optional<ReferenceTargetStatus> statusA =
                evalA ? std::optional<ReferenceTargetStatus>(evalA->status) : std::nullopt;
            const std::optional<ReferenceTargetStatus> statusB =
                evalB ? std::optional<ReferenceTargetStatus>(evalB->status) : std::nullopt;
            compareValues(row, *row.recipeA.value, *row.recipeB.value, target, statusA, statusB);
            // The target is filled in by compareValues, so this has to follow it. Only rows with
            // values on both sides can count towards target coverage.
            if (row.target) {
                ++rowsWithTarget;
                if (evalA && evalB && evalA->status != ReferenceTargetStatus::MissingData
                    && evalB->status != ReferenceTargetStatus::MissingData)
                    ++rowsWithKnownStatuses;
            }
        }

        row.contributionPropertyId = id;
        row.contributionsA = topContributionRows(decA);
        row.contributionsB = topContributionRows(decB);
        row.contributionCoverageA01 = decA ? decA->coverage01 : 0.0;
        row.contributionCoverageB01 = decB ? decB->coverage01 : 0.0;
        row.contributionAvailableA = contributionA;
        row.contributionAvailableB = contributionB;
        if (contributionA || contributionB)
            ++rowsWithContributions;
        // The flag implies that the decomposition pointer is not null, which makes reading its
        // source valid here and for B below.
        if (contributionA)
            row.evidenceLinks.append({QStringLiteral("contribution"), QStringLiteral("a"), id, decA->source, {}});
        if (contributionB)
            row.evidenceLinks.append({QStringLiteral("contribution"), QStringLiteral("b"), id, decB->source, {}});

        // The category code and the id both go into the match, so a finding can be picked up by
        // its domain or because it names the property.
        const int code = limitingFactorCategoryFor(id);
        IntelligentCompareLimitingFactorComparison &factors = row.limitingFactors;
        factors.propertyId = id;
        factors.recipeAFindings = matchLimitingFactors(code, id, input.findingsA, &factors.recipeAFinding);
        factors.recipeBFindings = matchLimitingFactors(code, id, input.findingsB, &factors.recipeBFinding);
        using R = IntelligentCompareLimitingFactorRelation;
        // Relations compare the dominant findings only, by factor id. Two recipes led by the same
        // factor are SameDominant even if their other findings differ.
        if (factors.recipeAFinding && factors.recipeBFinding)
            factors.relation = factors.recipeAFinding->factorId == factors.recipeBFinding->factorId ? R::SameDominant
                                                                                                  : R::BothDifferent;
        else if (factors.recipeAFinding)
            factors.relation = R::OnlyRecipeA;
        else if (factors.recipeBFinding)
            factors.relation = R::OnlyRecipeB;
        if (factors.relation != R::NonePresent)
            ++rowsWithLimitingFactors;

        if (row.difference.meaningful)
            row.evidenceLinks.append(
                {QStringLiteral("difference"), QStringLiteral("shared"), id, row.difference.tolerance.source, {}});
        report.properties.append(row);
    }

    report.totalAlignedPropertyCount = int(report.properties.size());
    for (const IntelligentComparePropertyComparison &row : std::as_const(report.properties)) {
        // The three missing counters exclude one another: a property missing on both sides is
        // counted once, under both, and not again for A or B.
        const bool missingA = row.recipeA.availability == IntelligentCompareAvailability::Missing;
        const bool missingB = row.recipeB.availability == IntelligentCompareAvailability::Missing;
        if (missingA && missingB)
            ++report.propertiesMissingInBoth;
        else if (missingA)
            ++report.propertiesMissingInRecipeA;
        else if (missingB)
            ++report.propertiesMissingInRecipeB;
        if (row.difference.comparable)
            ++report.comparablePropertyCount;
        // A side without a score is read as 1.0 and so never counts as low. Exactly 0.5 is not low
        // either, and a row with two low sides adds one.
        if (row.recipeA.confidence.value01.value_or(1.0) < 0.5 || row.recipeB.confidence.value01.value_or(1.0) < 0.5)
            ++report.lowConfidencePropertyCount;
    }
    // The share of compared target rows whose status is known on both sides: 3 of 4 gives 0.75.
    // The cast avoids integer division, and the test avoids dividing by zero when no row has a
    // target.
    report.profileTargetCoverage01 = rowsWithTarget > 0 ? double(rowsWithKnownStatuses) / rowsWithTarget : 0.0;
    const int idCount = int(ids.size());
    // One recipe with a contribution is enough for a property to count, so 6 of 10 ids give 0.6
    // even if B has none.
    report.contributionCoverage01 = idCount > 0 ? double(rowsWithContributions) / idCount : 0.0;
    report.limitingFactorCoverage01 = idCount > 0 ? double(rowsWithLimitingFactors) / idCount : 0.0;

    // Trade-offs between properties that favour different recipes.
    QList<IntelligentCompareTradeoffCandidate> candidates;
    for (const IntelligentComparePropertyComparison &row : std::as_const(report.properties)) {
        if (!row.difference.meaningful)
            continue;
        const IntelligentComparePreference preference = candidatePreference(row);
        if (preference != IntelligentComparePreference::RecipeA && preference != IntelligentComparePreference::RecipeB)
            continue;
        // A row without a target gets importance 1, which is below the threshold used for pairs
        // under a shared profile.
        candidates.append({row.propertyId, preference, row.target ? int(row.target->importance) : 1});
    }
    // Sorting by importance comes first because the list of trade-offs is capped at eight; pairs
    // led by the most important properties are then found before the cap is reached.
    sortTradeoffCandidates(candidates);
    // Each unordered pair is visited once. With attraction favouring B, digestibility and protein
    // favouring A, and equal importance, the result is attraction with digestibility and
    // attraction with protein; the last pair agrees and is skipped. Both loops test the cap, so
    // reaching it ends the whole search.
    for (qsizetype i = 0; i < candidates.size() && report.tradeoffs.size() < 8; ++i) {
        for (qsizetype j = i + 1; j < candidates.size() && report.tradeoffs.size() < 8; ++j) {
            const IntelligentCompareTradeoffCandidate &first = candidates.at(i);
            const IntelligentCompareTradeoffCandidate &second = candidates.at(j);
            if (first.preference == second.preference)
                continue;
            // Under a shared profile at least one of the two must have importance 2 or more.
            // Without a profile all candidates have 1, so applying the test there would remove
            // every trade-off.
            if (profile && first.importance < 2 && second.importance < 2)
                continue;
            IntelligentCompareTradeoff tradeoff;
            tradeoff.propertyAId = first.propertyId;
            tradeoff.propertyBId = second.propertyId;
            tradeoff.preferredForPropertyA = first.preference;
            tradeoff.preferredForPropertyB = second.preference;
            tradeoff.reason = profile ? IntelligentCompareTradeoffReason::TargetClosenessConflict
                                      : IntelligentCompareTradeoffReason::MeaningfulMagnitudeConflict;
            // The id follows the sorted order of the pair, so a change to that order also changes
            // the id.
            tradeoff.stableTradeoffId = QStringLiteral("to:") + first.propertyId + QLatin1Char('|') + second.propertyId;
            report.tradeoffs.append(tradeoff);
        }
    }

    // Taken once the rows, counts, warnings and trade-offs are final; changing any of those after
    // this point would leave the digest describing an earlier state.
    report.reportFingerprint = reportFingerprint(report);

    // What the conclusion rests on; not covered by the fingerprint.
    report.unevaluatedPropertyIds.clear();
    // Both lists get one item per row in the same order, so equal positions refer to the same
    // property. Skipping a row in one of them would shift the rest.
    QStringList names;
    QList<NutrientCoverage> entries;
    for (const IntelligentComparePropertyComparison &row : std::as_const(report.properties)) {
        names << row.propertyId;
        NutrientCoverage entry;
        entry.hasCoverage01 = true;
        // A value on each side is not enough: a row classified as insufficient data is listed as
        // unevaluated as well.
        if (row.recipeA.availability == IntelligentCompareAvailability::Missing
            || row.recipeB.availability == IntelligentCompareAvailability::Missing
            || row.classification == IntelligentCompareClassification::InsufficientData) {
            entry.state = CoverageState::Unavailable;
            entry.coverage01 = 0.0;
            report.unevaluatedPropertyIds << row.propertyId;
        } else {
            const double ca = row.recipeA.dataCoverage01;
            const double cb = row.recipeB.dataCoverage01;
            // The small margins keep rounding errors from turning full coverage into partial.
            // Coverage of 1.0 and 0.6 gives a mean of 0.8 and the state Partial; 0 on both sides
            // gives Unavailable, yet the property is not added to the unevaluated ids, since its
            // values were present.
            if (ca + 1e-9 < 0.999999 || cb + 1e-9 < 0.999999) {
                double mean = (ca + cb) / 2.0;
                // Keeps the mean within 0 to 1; a negative or non-finite mean becomes 0.
                mean = std::isfinite(mean) && mean > 0.0 ? std::min(mean, 1.0) : 0.0;
                entry.coverage01 = mean;
                entry.state = mean >= 0.999999 ? CoverageState::Complete
                              : mean > 0.0     ? CoverageState::Partial
                                               : CoverageState::Unavailable;
            } else {
                entry.state = CoverageState::Complete;
                entry.coverage01 = 1.0;
            }
        }
        entries << entry;
    }
    report.conclusionEvidence = DecisionEvidence::fromPropertyAvailability(names, entries, false, false);

    DecisionEvidence evidence;
    evidence.decisionId = QStringLiteral("compare.conclusion");
    evidence.ruleId = QStringLiteral("compare.conclusion");
    evidence.requiredProperties = names;
    // Eligibility follows the combined coverage state. Anything other than Complete or Partial
    // makes the conclusion not evaluable.
    evidence.eligibility = report.conclusionEvidence.state == CoverageState::Complete ? DecisionEligibility::Eligible
                           : report.conclusionEvidence.state == CoverageState::Partial
                               ? DecisionEligibility::EligibleWithPartialEvidence
                               : DecisionEligibility::NotEvaluable;
    evidence.coverage = report.conclusionEvidence;
    report.decisionEvidence.append(evidence);
    DecisionEvidence::logDiagnostics(evidence);

    bool ok = false;
    // Base 0 follows the C prefixes, so "0x1" switches the block on just as "1" does, and
    // surrounding spaces are ignored. Unset or non-numeric text fails to convert and leaves it
    // off.
    if (diagnosticSwitchValue("QVN_INTELLIGENT_COMPARE_DIAG").trimmed().toInt(&ok, 0) == 1 && ok) {
        // Each line is its own log message, and noquote prints it without added quotation marks or
        // escapes.
        for (const QString &line : diagnosticLines(report, source))
            qCInfo(lcCompare).noquote() << line;
    }
    return report;
}
