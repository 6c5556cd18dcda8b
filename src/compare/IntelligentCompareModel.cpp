/*
 * Turns enumeration values into fixed text keys, settles which reference profile two recipes are
 * compared against, and filters or orders the lists a comparison is built from. The functions hold
 * no state of their own: results are returned or written into lists the caller passes in.
 * classificationKey feeds both the plain text report and the presentation rows, so changing one of
 * its strings changes both outputs. The sorts break ties by id or key, which makes the order
 * independent of how the rows were collected.
 */
#include "compare/IntelligentCompare.h"

#include <algorithm>
#include <cmath>

// Each enumerator returns its own key. InsufficientData leaves the switch instead, so that it and
// a number outside the enumeration end at the same return. The result is also appended to
// "intelligent_compare.classification." to form a row's title key.
QString IntelligentCompare::classificationKey(IntelligentCompareClassification value)
{
    switch (value) {
    case IntelligentCompareClassification::Equivalent:
        return QStringLiteral("equivalent");
    case IntelligentCompareClassification::RecipeAHigher:
        return QStringLiteral("recipe_a_higher");
    case IntelligentCompareClassification::RecipeBHigher:
        return QStringLiteral("recipe_b_higher");
    case IntelligentCompareClassification::RecipeACloserToTarget:
        return QStringLiteral("recipe_a_closer_to_target");
    case IntelligentCompareClassification::RecipeBCloserToTarget:
        return QStringLiteral("recipe_b_closer_to_target");
    case IntelligentCompareClassification::BothInsideTarget:
        return QStringLiteral("both_inside_target");
    case IntelligentCompareClassification::BothOutsideTargetSameDirection:
        return QStringLiteral("both_outside_target_same_direction");
    case IntelligentCompareClassification::BothOutsideTargetOppositeDirections:
        return QStringLiteral("both_outside_target_opposite_directions");
    case IntelligentCompareClassification::Tradeoff:
        return QStringLiteral("tradeoff");
    case IntelligentCompareClassification::NotComparable:
        return QStringLiteral("not_comparable");
    case IntelligentCompareClassification::NoReferenceTarget:
        return QStringLiteral("no_reference_target");
    case IntelligentCompareClassification::InsufficientData:
        break;
    }
    return QStringLiteral("insufficient_data");
}

QString IntelligentCompare::availabilityKey(IntelligentCompareAvailability value)
{
    switch (value) {
    case IntelligentCompareAvailability::Available:
        return QStringLiteral("available");
    case IntelligentCompareAvailability::NotComparable:
        return QStringLiteral("not_comparable");
    case IntelligentCompareAvailability::Unsupported:
        return QStringLiteral("unsupported");
    case IntelligentCompareAvailability::Missing:
        break;
    }
    return QStringLiteral("missing");
}

QString IntelligentCompare::preferenceKey(IntelligentComparePreference value)
{
    switch (value) {
    case IntelligentComparePreference::RecipeA:
        return QStringLiteral("recipe_a");
    case IntelligentComparePreference::RecipeB:
        return QStringLiteral("recipe_b");
    case IntelligentComparePreference::Equal:
        return QStringLiteral("equal");
    case IntelligentComparePreference::None:
        break;
    }
    return QStringLiteral("none");
}

// OppositePropertyPreference doubles as the fallback, so an unknown number reads as a real reason
// and cannot be told apart from it in the output.
QString IntelligentCompare::tradeoffReasonKey(IntelligentCompareTradeoffReason value)
{
    switch (value) {
    case IntelligentCompareTradeoffReason::TargetClosenessConflict:
        return QStringLiteral("target_closeness_conflict");
    case IntelligentCompareTradeoffReason::MeaningfulMagnitudeConflict:
        return QStringLiteral("meaningful_magnitude_conflict");
    case IntelligentCompareTradeoffReason::OppositePropertyPreference:
        break;
    }
    return QStringLiteral("opposite_property_preference");
}

QString IntelligentCompare::limitingFactorRelationKey(IntelligentCompareLimitingFactorRelation value)
{
    switch (value) {
    case IntelligentCompareLimitingFactorRelation::SameDominant:
        return QStringLiteral("same_dominant");
    case IntelligentCompareLimitingFactorRelation::OnlyRecipeA:
        return QStringLiteral("only_recipe_a");
    case IntelligentCompareLimitingFactorRelation::OnlyRecipeB:
        return QStringLiteral("only_recipe_b");
    case IntelligentCompareLimitingFactorRelation::BothDifferent:
        return QStringLiteral("both_different");
    case IntelligentCompareLimitingFactorRelation::InsufficientEvidence:
        return QStringLiteral("insufficient_evidence");
    case IntelligentCompareLimitingFactorRelation::NonePresent:
        break;
    }
    return QStringLiteral("none_present");
}

QString IntelligentCompare::profileSourceModeKey(IntelligentCompareProfileSourceMode value)
{
    switch (value) {
    case IntelligentCompareProfileSourceMode::ExplicitCompare:
        return QStringLiteral("explicit_compare");
    case IntelligentCompareProfileSourceMode::SharedRecipe:
        return QStringLiteral("shared_recipe");
    case IntelligentCompareProfileSourceMode::Diagnostic:
        return QStringLiteral("diagnostic");
    case IntelligentCompareProfileSourceMode::MismatchUnresolved:
        return QStringLiteral("mismatch_unresolved");
    case IntelligentCompareProfileSourceMode::None:
        break;
    }
    return QStringLiteral("none");
}

// Decides in a fixed order: an explicit choice first, then a conflict between the recipes, then a
// profile they share. The trimmed recipe ids are kept in the result whichever branch is taken, so
// a caller can still show what each recipe asked for.
IntelligentCompareProfileSource IntelligentCompare::resolveProfileSource(
    const QString &recipeAProfileId, const QString &recipeBProfileId, const std::optional<QString> &explicitProfileId)
{
    IntelligentCompareProfileSource source;
    source.recipeAProfileId = recipeAProfileId.trimmed();
    source.recipeBProfileId = recipeBProfileId.trimmed();
    const bool bothSet = !source.recipeAProfileId.isEmpty() && !source.recipeBProfileId.isEmpty();
    source.selectionsDiffer = bothSet && source.recipeAProfileId != source.recipeBProfileId;
    // An engaged optional ends the decision even when its text is blank. With both recipes on "p1"
    // and an explicit "  ", the mode stays None and no profile is selected; only an absent
    // optional lets the shared "p1" through.
    if (explicitProfileId) {
        const QString chosen = explicitProfileId->trimmed();
        if (!chosen.isEmpty()) {
            source.selectedProfileId = chosen;
            source.mode = IntelligentCompareProfileSourceMode::ExplicitCompare;
        }
        return source;
    }
    // No profile is selected here. The caller sees the mismatch through the mode, and notices()
    // turns that mode into a request to choose one.
    if (source.selectionsDiffer) {
        source.mode = IntelligentCompareProfileSourceMode::MismatchUnresolved;
        return source;
    }
    if (!source.recipeAProfileId.isEmpty() && source.recipeAProfileId == source.recipeBProfileId) {
        source.selectedProfileId = source.recipeAProfileId;
        source.mode = IntelligentCompareProfileSourceMode::SharedRecipe;
        return source;
    }
    // At least one id is empty by now, because two differing ids and two equal ids have both
    // returned. The flag therefore becomes true when exactly one recipe names a profile: "p1" and
    // "" give true, "" and "" give false. The mode is None in both cases.
    source.selectionsDiffer = source.recipeAProfileId.isEmpty() != source.recipeBProfileId.isEmpty();
    return source;
}

// Collects the findings that concern a property, in input order. A finding qualifies through its
// domain or through a "propertyId" parameter naming the property; one that meets both conditions
// is still added once. The dominant argument may be null when only the list is wanted.
QList<LimitingFactorFinding> IntelligentCompare::matchLimitingFactors(int categoryCode, const QString &propertyId,
                                                                     const QList<LimitingFactorFinding> &findings,
                                                                     std::optional<LimitingFactorFinding> *dominant)
{
    QList<LimitingFactorFinding> matches;
    for (const LimitingFactorFinding &finding : findings) {
        const auto named = finding.parameters.constFind(QStringLiteral("propertyId"));
        const bool concerns = finding.domain == categoryCode
                              || (named != finding.parameters.constEnd() && named->toString() == propertyId);
        if (concerns)
            matches.append(finding);
    }
    if (dominant) {
        // Clears whatever the caller's variable held, so that an empty match list leaves it empty
        // rather than showing an earlier finding.
        dominant->reset();
        for (const LimitingFactorFinding &match : std::as_const(matches)) {
            // The strict comparison keeps the first of several equally severe findings. Severities
            // 2, 3, 3 select the second match, not the third.
            if (!*dominant || match.severity > (*dominant)->severity)
                *dominant = match;
        }
    }
    return matches;
}

// Higher importance comes first, then ascending property id. Candidates equal in both keep their
// input order because the sort is stable.
void IntelligentCompare::sortTradeoffCandidates(QList<IntelligentCompareTradeoffCandidate> &candidates)
{
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const IntelligentCompareTradeoffCandidate &l, const IntelligentCompareTradeoffCandidate &r) {
                         if (l.importance != r.importance)
                             return l.importance > r.importance;
                         return l.propertyId < r.propertyId;
                     });
}

void IntelligentCompare::sortContributionRows(QList<ContributionRow> &rows)
{
    // Rows rank by size, not by sign: without a share, a value of -3 goes ahead of a value of 2. A
    // share, where present, takes the place of the value.
    const auto magnitude = [](const ContributionRow &row) {
        return row.magnitudeShare ? *row.magnitudeShare : std::abs(row.value);
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const ContributionRow &l, const ContributionRow &r) {
        const double ml = magnitude(l);
        const double mr = magnitude(r);
        if (ml != mr)
            return ml > mr;
        return l.key < r.key;
    });
}

// Keeps the order of first appearance, which a set alone would lose. The caller must pass the same
// seen and out together on each call, since duplicates are checked against seen only.
void IntelligentCompare::appendUniqueText(QSet<QString> &seen, QStringList &out, const QString &text)
{
    if (text.isEmpty() || seen.contains(text))
        return;
    seen.insert(text);
    out.append(text);
}

bool IntelligentCompareBarGeometry::markersOverlap(double threshold) const
{
    // Markers are fractions of the bar length, so a threshold of 0.02 means two percent of it. A
    // distance equal to the threshold counts as overlapping, and a bar lacking either marker never
    // overlaps.
    return markerA && markerB && std::abs(*markerA - *markerB) <= threshold;
}
