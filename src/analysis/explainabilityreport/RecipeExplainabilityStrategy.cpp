/*
 * Derives a recipe's strategy from the systems found by an analysis and ranks those systems and
 * the detected interactions. The strategy comes from a chain of cases in which the first match
 * sets the primary and later signals add secondaries. The rankings share one way of comparing
 * confidences, so near-equal values fall through to the ids. Systems are returned as pointers into
 * the snapshot, which must stay alive and unchanged while they are used; interactions are copied.
 */
#include "analysis/explainabilityreport/RecipeExplainabilityStrategy.h"

#include "analysis/results/RecipeCompositionInsight.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace RecipeExplainability {

namespace {

using State = FunctionalSystemState;
using Expression = FunctionalExpressionState;
using Strategy = RecipeExplainabilityStrategy;

// qFuzzyCompare is relative, so 0 never matches a tiny non-zero value. Adding 1 gives a fixed
// base: 0 and 1e-13 become 1 and 1.0000000000001, whose difference times 1e12 is 0.1, a tie.
bool fuzzyEqual(double a, double b)
{
    return qFuzzyCompare(a + 1.0, b + 1.0);
}

/** A NaN confidence orders after every number, so the sorts stay well defined. */
double orderable(double confidence)
{
    return std::isnan(confidence) ? -std::numeric_limits<double>::infinity() : confidence;
}

/** -1 when `a` goes first, 1 when `b` does, 0 when the confidences tie. */
int byConfidenceDescending(double a, double b)
{
    const double x = orderable(a);
    const double y = orderable(b);
    // The exact test is needed for infinities, which stand in for NaN here: subtracting two of
    // them gives NaN, the fuzzy test fails, and each item would claim to come after the other.
    if (x == y || fuzzyEqual(x, y))
        return 0;
    return x > y ? -1 : 1;
}

// Lower ranks sort first. An unknown expression stands ahead of a restricted one, and a value
// outside the enumerators goes last.
int expressionRank(Expression e)
{
    switch (e) {
    case Expression::WellExpressed:
        return 0;
    case Expression::SupportedByOtherSystems:
        return 1;
    case Expression::Unknown:
        return 2;
    case Expression::PartiallyRestricted:
        return 3;
    case Expression::StronglyRestricted:
        return 4;
    }
    return 5;
}

int stateRank(State s)
{
    return s == State::Strong ? 0 : s == State::Adequate ? 1 : 9;
}

bool isStrongOrAdequate(State s)
{
    return quint32(s) <= quint32(State::Adequate);
}

// A missing system counts as not being in the state, so assessStrategy can test systems the
// snapshot lacks and read preservation's coverage once this has returned true.
bool hasState(const FunctionalSystemResult *system, State state)
{
    return system && system->state == state;
}

void addOnce(QList<Strategy> &list, Strategy strategy)
{
    if (!list.contains(strategy))
        list.append(strategy);
}

/** Whether `candidate` replaces `pick` when both are of the same kind. */
bool beats(const FunctionalSystemResult &candidate, const FunctionalSystemResult &pick)
{
    const int order = byConfidenceDescending(candidate.confidence01, pick.confidence01);
    if (order != 0)
        return order < 0;
    // On equal confidence and id the answer is false, so the earlier pick stays.
    return candidate.systemId < pick.systemId;
}

} // namespace

const FunctionalSystemResult *findSystem(const FunctionalSystemSnapshot &snapshot, const QString &systemId)
{
    for (const FunctionalSystemResult &system : snapshot.systems) {
        if (system.systemId == systemId)
            return &system;
    }
    return nullptr;
}

bool isExpressionRestricted(FunctionalExpressionState state)
{
    return state == Expression::PartiallyRestricted || state == Expression::StronglyRestricted;
}

RecipeExplainabilityStrategyAssessment assessStrategy(const RecipeCompositionInsight &insight,
                                                      BaitType baitType)
{
    const FunctionalSystemSnapshot &fs = insight.functionalSystems;
    const FunctionalSystemResult *attraction = findSystem(fs, QStringLiteral("Attraction"));
    const FunctionalSystemResult *leakage = findSystem(fs, QStringLiteral("LeakageRelease"));
    const FunctionalSystemResult *binding = findSystem(fs, QStringLiteral("Binding"));
    const FunctionalSystemResult *structure = findSystem(fs, QStringLiteral("Structure"));
    const FunctionalSystemResult *nutrition = findSystem(fs, QStringLiteral("Nutrition"));
    const FunctionalSystemResult *preservation = findSystem(fs, QStringLiteral("Preservation"));
    const FunctionalSystemResult *buoyancy = findSystem(fs, QStringLiteral("Buoyancy"));

    RecipeExplainabilityStrategyAssessment a;
    bool chosen = false;
    // Leakage supported by other systems matches neither branch, so the cases below still decide,
    // as they do when the snapshot has no leakage system.
    if (hasState(attraction, State::Strong) && leakage) {
        const Expression e = leakage->expressionState;
        if (e == Expression::WellExpressed || e == Expression::Unknown) {
            a.primary = Strategy::AttractionFocused;
            chosen = true;
        } else if (isExpressionRestricted(e)) {
            a.primary = Strategy::AttractionFocused;
            if (hasState(binding, State::Strong))
                addOnce(a.secondary, Strategy::StructureFocused);
            chosen = true;
        }
    }
    if (!chosen) {
        // Needs an Attraction system that is present and Limited; with Adequate attraction a
        // Strong structure is passed over and nutrition is tried next.
        if ((hasState(structure, State::Strong) || hasState(binding, State::Strong))
            && hasState(attraction, State::Limited)) {
            a.primary = Strategy::StructureFocused;
            chosen = true;
        } else if (hasState(nutrition, State::Strong)) {
            a.primary = Strategy::Nutritional;
            chosen = true;
        } else if (hasState(preservation, State::Strong) && preservation->coverage != RelationshipCoverage::Limited) {
            a.primary = Strategy::ShelfStable;
            chosen = true;
        }
    }
    // The oil value is on the 0..1 scale of the analysis.
    if (std::isfinite(insight.oilScore) && insight.oilScore >= 0.7)
        addOnce(a.secondary, Strategy::HighOil);
    // A hookbait type yields to a strategy already chosen: a recipe decided by nutrition, with
    // Strong Buoyancy and an oil value of 0.75, gets Nutritional with HighOil and BuoyancyFocused
    // as secondaries. With nothing chosen, the hookbait strategy becomes the primary.
    if (isHookbaitType(baitType)) {
        const Strategy hookbait =
            hasState(buoyancy, State::Strong) ? Strategy::BuoyancyFocused : Strategy::HookbaitTechnical;
        if (chosen)
            addOnce(a.secondary, hookbait);
        else
            a.primary = hookbait;
    } else if (!chosen) {
        // Two Adequate systems are enough for Balanced, while a single Strong one that matched no
        // case above gives MixedOrUnclear.
        const auto strongOrAdequate = std::count_if(fs.systems.cbegin(), fs.systems.cend(), [](const auto &s) {
            return isStrongOrAdequate(s.state);
        });
        a.primary = strongOrAdequate >= 2 ? Strategy::Balanced : Strategy::MixedOrUnclear;
    }
    a.secondary.removeAll(a.primary);
    return a;
}

QList<const FunctionalSystemResult *> topSystems(const FunctionalSystemSnapshot &snapshot, int limit)
{
    QList<const FunctionalSystemResult *> list;
    for (const FunctionalSystemResult &system : snapshot.systems) {
        if (isStrongOrAdequate(system.state))
            list.append(&system);
    }
    // Expression outweighs state, and state outweighs confidence: an Adequate, WellExpressed
    // system at 0.4 precedes a Strong, PartiallyRestricted one at 0.9.
    std::stable_sort(list.begin(), list.end(), [](const FunctionalSystemResult *a, const FunctionalSystemResult *b) {
        if (expressionRank(a->expressionState) != expressionRank(b->expressionState))
            return expressionRank(a->expressionState) < expressionRank(b->expressionState);
        if (stateRank(a->state) != stateRank(b->state))
            return stateRank(a->state) < stateRank(b->state);
        if (const int order = byConfidenceDescending(a->confidence01, b->confidence01); order != 0)
            return order < 0;
        return a->systemId < b->systemId;
    });
    // A negative limit counts as zero and gives an empty list.
    if (list.size() > qMax(0, limit))
        list.resize(qMax(0, limit));
    return list;
}

const FunctionalSystemResult *primaryLimitation(const FunctionalSystemSnapshot &snapshot)
{
    // The Adequate pass runs only when the Strong pass found nothing, so confidence never lifts an
    // Adequate system over a Strong one.
    for (const State wanted : {State::Strong, State::Adequate}) {
        const FunctionalSystemResult *pick = nullptr;
        for (const FunctionalSystemResult &system : snapshot.systems) {
            if (system.state != wanted || !isExpressionRestricted(system.expressionState))
                continue;
            if (!pick || beats(system, *pick))
                pick = &system;
        }
        if (pick)
            return pick;
    }
    const FunctionalSystemResult *pick = nullptr;
    for (const FunctionalSystemResult &system : snapshot.systems) {
        if (system.state != State::Limited && system.state != State::Conflicted)
            continue;
        if (!pick) {
            pick = &system;
            continue;
        }
        // State is settled before confidence: with Limited at 0.9, Conflicted at 0.4 and Limited
        // at 0.95 in turn, the second replaces the first and the third is skipped.
        if (system.state != pick->state) {
            if (system.state == State::Conflicted)
                pick = &system;
            continue;
        }
        if (beats(system, *pick))
            pick = &system;
    }
    return pick;
}

QList<DetectedInteraction> topInteractions(const IngredientRelationshipSnapshot &relationships, int limit)
{
    // Detections are heavy records: sort pointers and copy only the few kept.
    QList<const DetectedInteraction *> order;
    for (const DetectedInteraction &d : relationships.detectedInteractions) {
        if (quint32(d.activationState) <= quint32(RelationshipActivationState::PartiallyActive))
            order.append(&d);
    }
    std::stable_sort(order.begin(), order.end(), [](const DetectedInteraction *a, const DetectedInteraction *b) {
        // An established PartiallyActive detection at 0.3 comes before an experimental Active one
        // at 0.9, since confidence is compared only when both earlier keys match.
        if (a->experimental != b->experimental)
            return !a->experimental;
        if (a->activationState != b->activationState)
            return a->activationState == RelationshipActivationState::Active;
        if (const int o = byConfidenceDescending(a->confidence01, b->confidence01); o != 0)
            return o < 0;
        return a->relationshipId < b->relationshipId;
    });
    QList<DetectedInteraction> list;
    const qsizetype kept = qMin(order.size(), qsizetype(qMax(0, limit)));
    list.reserve(kept);
    for (qsizetype i = 0; i < kept; ++i)
        list.append(*order.at(i));
    return list;
}

} // namespace RecipeExplainability
