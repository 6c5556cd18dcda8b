/*
 * Works out how far the evidence behind an opportunity can be relied on, and orders the
 * opportunities of a state by it. addSource collects the sources, detectConflicts derives the
 * conflict fields from them and may change their flags, and classifyEvidence reads both, so they
 * have to run in that order. rankScore uses the stored conflict flag and confidence instead of
 * deriving them again, and setGoal sorts by its result. applyControlledEvidence carries session
 * data onto a state and classifies again each opportunity that receives a measured gain.
 */
#include "RecipeCoachRanking.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace RecipeCoach {

namespace {

const QString kFunctionalSystems = QStringLiteral("FunctionalSystems");
const QString kPerformanceBreakdown = QStringLiteral("PerformanceBreakdown");

// Comparisons and the ranking use this number as the strength of the evidence, so the enumerators
// have to stay in ascending order of strength.
int classValue(RecipeCoachEvidenceClass c)
{
    return static_cast<int>(c);
}

} // namespace

void addSource(RecipeCoachOpportunity *opportunity, const RecipeCoachEvidenceSource &source)
{
    if (!opportunity)
        return;
    if (!opportunity->sourceNames.contains(source.name))
        opportunity->sourceNames.append(source.name);
    opportunity->sources.append(source);
    // Stability keeps sources of equal name and class in the order they were added. `sourceNames`
    // is not sorted and keeps the order in which the names first appeared.
    std::stable_sort(opportunity->sources.begin(), opportunity->sources.end(),
                     [](const RecipeCoachEvidenceSource &a, const RecipeCoachEvidenceSource &b) {
                         if (a.name != b.name)
                             return a.name < b.name;
                         return classValue(a.evidenceClass) > classValue(b.evidenceClass);
                     });
}

RecipeCoachEvidenceClass strongestEvidenceClass(const RecipeCoachOpportunity &opportunity)
{
    int best = 0;
    for (const RecipeCoachEvidenceSource &s : opportunity.sources)
        best = std::max(best, classValue(s.evidenceClass));
    return static_cast<RecipeCoachEvidenceClass>(best);
}

int supportingSourceCount(const RecipeCoachOpportunity &opportunity)
{
    // A set, so that one origin cannot back itself up: two supporting sources named A and one
    // named B give 2, not 3.
    QSet<QString> names;
    for (const RecipeCoachEvidenceSource &s : opportunity.sources) {
        if (s.supports && !s.contradicts)
            names.insert(s.name);
    }
    return int(names.size());
}

void detectConflicts(RecipeCoachOpportunity *opportunity)
{
    if (!opportunity)
        return;
    opportunity->hasConflict = false;
    opportunity->conflictSources.clear();
    opportunity->conflictNote.clear();

    QStringList contradicting;
    bool supporting = false;
    bool breakdownSupports = false;
    bool systemsContradict = false;
    // A source with both flags set counts as contradicting only, and one with neither flag affects
    // nothing. Contradicting names are collected once each, however many sources carry them.
    for (const RecipeCoachEvidenceSource &s : std::as_const(opportunity->sources)) {
        if (s.contradicts) {
            if (!contradicting.contains(s.name))
                contradicting.append(s.name);
            if (s.name == kFunctionalSystems)
                systemsContradict = true;
        } else if (s.supports) {
            supporting = true;
            if (s.name == kPerformanceBreakdown)
                breakdownSupports = true;
        }
    }
    // Returning here leaves the fields cleared above, so a conflict found by an earlier call does
    // not linger.
    if (contradicting.isEmpty() || !supporting)
        return;

    opportunity->hasConflict = true;
    // The contradicting names are listed, and of the supporters only the breakdown. If
    // FunctionalSystems contradicts while PerformanceBreakdown and a third source support, the
    // result is those first two names.
    QStringList names = contradicting;
    if (breakdownSupports && !names.contains(kPerformanceBreakdown))
        names.append(kPerformanceBreakdown);
    if (systemsContradict && !names.contains(kFunctionalSystems))
        names.append(kFunctionalSystems);
    std::sort(names.begin(), names.end());
    opportunity->conflictSources = names;
    opportunity->conflictNote = QStringLiteral("Evidence sources disagree on this opportunity.");
    if (names.contains(kFunctionalSystems)) {
        // This changes the sources themselves: a supporting entry of that name no longer counts in
        // supportingSourceCount, which lowers what classifyEvidence and rankScore see afterwards.
        for (RecipeCoachEvidenceSource &s : opportunity->sources) {
            if (s.name == kFunctionalSystems)
                s.contradicts = true;
        }
    }
}

RecipeCoachClassification classifyEvidence(const RecipeCoachOpportunity &opportunity)
{
    using C = RecipeCoachConfidence;
    using E = RecipeCoachEvidenceClass;
    if (opportunity.sources.isEmpty())
        return {C::Unknown, QStringLiteral("no_evidence")};
    // Conflict is tested before the informational flag and before strength, so strong attribution
    // under dispute still ends at Low. Only an uncontradicted, supporting controlled result lifts
    // it to Medium.
    if (opportunity.hasConflict) {
        for (const RecipeCoachEvidenceSource &s : opportunity.sources) {
            if (s.evidenceClass == E::ExactControlledResult && s.supports && !s.contradicts)
                return {C::Medium, QStringLiteral("controlled_overrides_conflict")};
        }
        return {C::Low, QStringLiteral("conflicting_evidence")};
    }
    if (opportunity.informationalOnly)
        return {C::Low, QStringLiteral("informational_or_insufficient")};
    const E strongest = strongestEvidenceClass(opportunity);
    if (classValue(strongest) < classValue(E::AnalyticalSystemEvidence))
        return {C::Low, QStringLiteral("informational_or_insufficient")};
    const int supporting = supportingSourceCount(opportunity);
    switch (strongest) {
    case E::ExactControlledResult:
        return {C::High, QStringLiteral("exact_controlled_result")};
    // Exact attribution needs a second supporting name to reach High. The second one may be of a
    // weaker class, but two sources sharing a name stay at Medium.
    case E::ExactPipelineAttribution:
        return supporting >= 2 ? RecipeCoachClassification{C::High, QStringLiteral("exact_attribution_plus_support")}
                               : RecipeCoachClassification{C::Medium, QStringLiteral("exact_attribution_single")};
    case E::ValidatedAdvisorEvidence:
        return {C::Medium, QStringLiteral("validated_advisor")};
    // Weaker classes have already returned above, so AnalyticalSystemEvidence arrives here: two
    // agreeing names give Medium, one gives Low.
    default:
        return supporting >= 2 ? RecipeCoachClassification{C::Medium, QStringLiteral("multiple_analytical_agree")}
                               : RecipeCoachClassification{C::Low, QStringLiteral("single_analytical")};
    }
}

int goalRelevance(RecipeCoachDomain domain, RecipeCoachGoal goal)
{
    // Rows: goals 1..6; columns: StructureHardness, LeakageSolubility,
    // Attraction, AminoNutrition, PreservationShelfLife.
    static const int kPoints[6][5] = {
        {-20, 50, 50, 20, 0},  // MaximumAttraction
        {50, 0, -20, 0, 0},    // HardHookbait
        {-30, 50, 20, 0, 0},   // FastLeakage
        {0, 20, 0, 40, 0},     // BalancedFoodBait
        {0, 30, 20, 40, -20},  // WinterBait
        {20, 20, 0, 0, 50},    // LongSessionBait
    };
    const int g = static_cast<int>(goal);
    const int d = static_cast<int>(domain);
    // Guards the table access: goal None and domains without a column have no entry and score 0.
    // Goal 5 with domain 4 reads row 4, column 4, which is -20.
    if (g < 1 || g > 6 || d < 0 || d > 4)
        return 0;
    return kPoints[g - 1][d];
}

qint32 rankScore(const RecipeCoachOpportunity &opportunity, RecipeCoachGoal goal)
{
    // `confidence` and `hasConflict` are taken as stored, while strength and support are counted
    // from the sources. Scoring before classification would therefore miss the confidence points.
    qint32 score = opportunity.basePriority;
    if (!opportunity.blockers.isEmpty())
        score += 100;
    if (opportunity.informationalOnly)
        score -= 40;
    if (opportunity.hasConflict)
        score -= 25;
    score += 15 * classValue(strongestEvidenceClass(opportunity));
    switch (opportunity.confidence) {
    case RecipeCoachConfidence::Low: score += 5; break;
    case RecipeCoachConfidence::Medium: score += 20; break;
    case RecipeCoachConfidence::High: score += 40; break;
    default: break;
    }
    score += goalRelevance(opportunity.domain, goal);
    if (opportunity.gainCounts()) {
        // Keeps an extreme estimate from dominating the order and a non-finite one from reaching
        // the integer cast. A gainHigh of 7.9 adds 5 + 7 = 12, 35 adds 5 + 20 = 25, and NaN or a
        // negative value adds just the 5.
        const double limited = std::isfinite(opportunity.gainHigh) ? std::clamp(opportunity.gainHigh, 0.0, 20.0) : 0.0;
        score += 5 + static_cast<qint32>(limited);
    }
    score += 3 * supportingSourceCount(opportunity);
    return score;
}

void setGoal(RecipeCoachState *state, RecipeCoachGoal goal)
{
    if (!state)
        return;
    state->goal = goal;
    if (goal != RecipeCoachGoal::None) {
        const QString tag = goalId(goal);
        // Tags need positive relevance; a negative one lowers the score without leaving a tag. The
        // contains check lets the same goal be set repeatedly without duplicate tags.
        for (RecipeCoachOpportunity &o : state->opportunities) {
            if (goalRelevance(o.domain, goal) > 0 && !o.goalTags.contains(tag))
                o.goalTags.append(tag);
        }
    }
    // Scores once per opportunity, not per comparison.
    QList<QPair<qint32, int>> keyed;
    keyed.reserve(state->opportunities.size());
    for (int i = 0; i < state->opportunities.size(); ++i)
        keyed.append({rankScore(state->opportunities.at(i), goal), i});
    // The keys hold indexes into this list, so it must stay untouched until `sorted` has been
    // filled.
    const QList<RecipeCoachOpportunity> &list = state->opportunities;
    std::stable_sort(keyed.begin(), keyed.end(), [&list](const QPair<qint32, int> &a, const QPair<qint32, int> &b) {
        if (a.first != b.first)
            return a.first > b.first;
        return list.at(a.second).id < list.at(b.second).id;
    });
    QList<RecipeCoachOpportunity> sorted;
    sorted.reserve(keyed.size());
    for (const auto &k : std::as_const(keyed))
        sorted.append(list.at(k.second));
    state->opportunities = sorted;
}

void applyControlledEvidence(RecipeCoachState *state, RecipeCoachSession *session)
{
    if (!state || !session)
        return;
    // An empty stored fingerprint means there is no earlier build to compare with, so nothing is
    // discarded then.
    const bool changed = !session->lastFingerprint.isEmpty()
                         && session->lastFingerprint != state->evidenceFingerprint;
    if (changed) {
        logDiag(QStringLiteral("evidence_fingerprint_invalidation"),
                QStringLiteral("old=%1 new=%2")
                    .arg(session->lastFingerprint.left(12), state->evidenceFingerprint.left(12)));
        QSet<QString> ids;
        for (const RecipeCoachOpportunity &o : std::as_const(state->opportunities))
            ids.insert(o.id);
        for (auto it = session->statusById.begin(); it != session->statusById.end();) {
            // A status survives new evidence only if its opportunity still exists and it is a
            // dismissal, or an application also recorded in `appliedIds`. Other statuses go.
            const bool keep = ids.contains(it.key())
                              && (it.value() == RecipeCoachStatus::Dismissed
                                  || (it.value() == RecipeCoachStatus::Applied && session->appliedIds.contains(it.key())));
            it = keep ? std::next(it) : session->statusById.erase(it);
        }
        for (auto it = session->measuredGainById.begin(); it != session->measuredGainById.end();)
            it = ids.contains(it.key()) ? std::next(it) : session->measuredGainById.erase(it);
    }
    // Stored only after the comparison above; done earlier, a change could never be noticed.
    session->lastFingerprint = state->evidenceFingerprint;

    for (RecipeCoachOpportunity &o : state->opportunities) {
        const auto status = session->statusById.constFind(o.id);
        if (status != session->statusById.constEnd())
            o.status = status.value();
        const auto gain = session->measuredGainById.constFind(o.id);
        // Zero, negative and non-finite measurements leave the estimated gain and the confidence
        // as they were; the status has already been copied by then.
        if (gain == session->measuredGainById.constEnd() || !std::isfinite(gain.value()) || gain.value() <= 0.0)
            continue;
        o.gainKind = RecipeCoachGainKind::MeasuredDelta;
        o.gainLow = gain.value();
        o.gainHigh = gain.value();
        o.hasGain = true;
        o.gainUnquantified = false;
        o.gainBasis = QStringLiteral("controlled_analysis");
        RecipeCoachEvidenceSource source;
        source.name = QStringLiteral("ControlledAnalysis");
        source.evidenceClass = RecipeCoachEvidenceClass::ExactControlledResult;
        source.confidence = RecipeCoachConfidence::High;
        source.value = gain.value();
        source.note = QStringLiteral("Controlled analysis measured improvement.");
        addSource(&o, source);
        // Classified with the conflict flag already on the opportunity, so a disputed or
        // informational-only one does not become High through the measurement.
        const RecipeCoachClassification c = classifyEvidence(o);
        o.confidence = c.confidence;
        o.evidenceReason = c.reason;
    }
}

} // namespace RecipeCoach
