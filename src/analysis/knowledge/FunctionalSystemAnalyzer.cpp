/*
 * Rates each functional system of a bait recipe from the measured scores, then lets rules between
 * systems adjust those ratings and sums everything up in one snapshot. analyze drives the flow: it
 * condenses the ingredient relationships into signals, gives each applicable system a base state,
 * coverage and confidence, and collects these in a shared results map. applyRules then changes
 * that map in place, so it has to run after all the systems are in it and before the results are
 * copied out and counted. The order of rules matters too, because a condition may read states that
 * earlier rules have changed. buildBalance comes last and works on the final list of systems and
 * effects.
 */
#include "analysis/knowledge/FunctionalSystemAnalyzer.h"

#include "analysis/knowledge/FunctionalSystem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMap>

#include <algorithm>
#include <cmath>

namespace {

// Has to match the context declared in Text, so that keys looked up at run time and literals
// passed to Text::tr are found in the same translation context.
const char *const kContext = "FunctionalSystem";

// Gives the free functions here a tr() with a fixed context, which they lack because they belong
// to no QObject class.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FunctionalSystem)
};

// Translates text whose key is known only at run time, here the keys carried by rules.
// QCoreApplication::translate returns the source text when it finds no translation, so an
// untranslated key is shown as it is.
QString trKey(const QString &key)
{
    const QByteArray utf8 = key.toUtf8();
    return QCoreApplication::translate(kContext, utf8.constData());
}

// Negative, infinite and NaN values all mean "no data". Zero is real data: a score of 0.0 is rated
// Limited, not NotEvaluable.
bool available(double value)
{
    return std::isfinite(value) && value >= 0.0;
}

// Thresholds are inclusive lower bounds, tested from the top down, so they must be passed in
// descending order. With 0.7, 0.45 and 0.25, a value of 0.45 is Adequate and 0.2 is Limited.
FunctionalSystemState bands(double value, double strong, double adequate, double developing)
{
    if (!available(value))
        return FunctionalSystemState::NotEvaluable;
    if (value >= strong)
        return FunctionalSystemState::Strong;
    if (value >= adequate)
        return FunctionalSystemState::Adequate;
    if (value >= developing)
        return FunctionalSystemState::Developing;
    return FunctionalSystemState::Limited;
}

FunctionalSystemState fractionBands(double value)
{
    return bands(value, 0.7, 0.45, 0.25);
}

// The same bands for values on a 0 to 100 scale. A fraction passed here by mistake would be
// Limited whatever its size, since even 1.0 lies below 25.
FunctionalSystemState scoreBands(double value)
{
    return bands(value, 70.0, 45.0, 25.0);
}

// Imbalanced and Conflicted count as evaluable: the system was rated, though badly, so its
// confidence still enters the overall average.
bool isEvaluable(FunctionalSystemState state)
{
    return state != FunctionalSystemState::NotEvaluable && state != FunctionalSystemState::NotApplicable;
}

// The argument order of std::max matters for NaN: the comparison 0.0 < NaN is false, so the result
// is 0.0 and not NaN.
double clamp01(double value)
{
    return std::min(1.0, std::max(0.0, value));
}

void appendUnique(QStringList &list, const QString &text)
{
    if (!list.contains(text))
        list.append(text);
}

// Keeps the first occurrence and the original order. buildBalance relies on this when it takes the
// first conflicting pair as the dominant trade-off, so a version that sorts would change that
// text.
QStringList withoutDuplicates(const QStringList &list)
{
    QStringList result;
    for (const QString &text : list)
        appendUnique(result, text);
    return result;
}

// Starting confidence for a coverage level, before interaction signals and experimental rules
// shift it. Coverage levels without a case of their own, such as Unavailable, give 0.0.
double confidenceOf(RelationshipCoverage coverage)
{
    switch (coverage) {
    case RelationshipCoverage::Complete:
        return 0.85;
    case RelationshipCoverage::Partial:
        return 0.65;
    case RelationshipCoverage::Limited:
        return 0.4;
    case RelationshipCoverage::LegacyUnknown:
        return 0.25;
    default:
        return 0.0;
    }
}

// These two systems share one pair of relationship signals, so analyze gives both the same
// confidence adjustments.
bool isAttractionOrSolubility(const QString &id)
{
    return id == QLatin1String("Attraction") || id == QLatin1String("Solubility");
}

/** Whether `id` has an entry in one of `states`. */
bool inState(const FunctionalSystemResults &results, const char *id, std::initializer_list<FunctionalSystemState> states)
{
    const auto it = results.constFind(QLatin1String(id));
    return it != results.constEnd() && std::find(states.begin(), states.end(), it->state) != states.end();
}

/** Present and not NotEvaluable. */
bool evaluated(const FunctionalSystemResults &results, const char *id)
{
    const auto it = results.constFind(QLatin1String(id));
    return it != results.constEnd() && it->state != FunctionalSystemState::NotEvaluable;
}

// Precedence for mergeExpression, where a higher rank wins. Restrictions rank above support, so a
// system that is both supported and restricted is reported as restricted. Unknown ranks 0 and
// gives way to any of the four ranked states.
int expressionRank(FunctionalExpressionState state)
{
    switch (state) {
    case FunctionalExpressionState::WellExpressed:
        return 1;
    case FunctionalExpressionState::SupportedByOtherSystems:
        return 2;
    case FunctionalExpressionState::PartiallyRestricted:
        return 3;
    case FunctionalExpressionState::StronglyRestricted:
        return 4;
    default:
        return 0;
    }
}

QString joinedNames(const QStringList &ids)
{
    return FunctionalSystem::displayNames(ids).join(QStringLiteral(", "));
}

} // namespace

namespace FunctionalSystemAnalyzer {

// Reduces the detected interactions to a few flags and one shared id list. A single interaction
// can set several flags, for example when it is active but also marked experimental, or when it
// touches both domain groups.
RelationshipSignals relationshipSignals(const IngredientRelationshipSnapshot &relationships)
{
    RelationshipSignals s;
    for (const DetectedInteraction &d : relationships.detectedInteractions) {
        const bool experimental = d.experimental || d.activationState == RelationshipActivationState::Experimental
            || d.status == RelationshipStatus::Experimental;
        const bool active = d.activationState == RelationshipActivationState::Active
            || d.activationState == RelationshipActivationState::PartiallyActive;
        bool attractionOrSolubility = false;
        bool bindingOrLeakage = false;
        // The two domain groups are collected first because an interaction may name several
        // domains, in any order. Names are trimmed but compared with case, so "binding" would not
        // match.
        for (const QString &domain : d.affectedDomains) {
            const QString t = domain.trimmed();
            if (t == QLatin1String("Attraction") || t == QLatin1String("Solubility"))
                attractionOrSolubility = true;
            if (t == QLatin1String("Binding") || t == QLatin1String("Leakage"))
                bindingOrLeakage = true;
        }
        if (active && attractionOrSolubility) {
            s.activeAttractionOrSolubility = true;
            s.interactionIds.append(d.relationshipId);
        }
        if (experimental && attractionOrSolubility)
            s.experimentalAttractionOrSolubility = true;
        // Polarity matters only for this group: a positive Binding or Leakage interaction sets no
        // flag, whereas active Attraction or Solubility interactions count with any polarity.
        if (active && bindingOrLeakage && d.polarity == RelationshipPolarity::Negative) {
            s.activeNegativeBindingOrLeakage = true;
            s.interactionIds.append(d.relationshipId);
        }
    }
    // An interaction that matched both branches above has been appended twice.
    s.interactionIds = withoutDuplicates(s.interactionIds);
    return s;
}

// Returns the names of the inputs that hold usable data for one system. analyze compares the size
// of this list with the number of properties the definition calls relevant, so adding or removing
// a candidate here shifts coverage and, through it, confidence. An unknown system id gives an
// empty list.
QStringList availableEvidence(const QString &systemId, const FunctionalSystemAnalysisInput &in)
{
    struct Candidate
    {
        const char *id;
        double value;
    };
    QList<Candidate> candidates;
    const QString &s = systemId;
    if (s == QLatin1String("Binding"))
        candidates = {{"bindingScore", in.bindingScore}};
    else if (s == QLatin1String("Solubility"))
        candidates = {{"solubilityScore", in.solubilityScore}};
    else if (s == QLatin1String("Digestibility"))
        candidates = {{"digestibilityScore", in.digestibilityScore}, {"oilScore", in.oilScore}};
    else if (s == QLatin1String("LeakageRelease"))
        candidates = {{"leakageScore", in.leakageScore},
                      {"solubilityScore", in.solubilityScore},
                      {"porosityScore", in.porosityScore}};
    else if (s == QLatin1String("MatrixOpenness"))
        candidates = {{"porosityScore", in.porosityScore}};
    else if (s == QLatin1String("Structure"))
        candidates = {{"structureScore", in.structureScore}, {"bindingScore", in.bindingScore}};
    else if (s == QLatin1String("Attraction"))
        candidates = {{"attractionScore", in.attractionScore}, {"solubilityScore", in.solubilityScore}};
    else if (s == QLatin1String("Buoyancy"))
        candidates = {{"airContentScore", in.airContentScore}};
    else if (s == QLatin1String("Nutrition"))
        candidates = {{"finishedProteinCoverage01", in.finishedProteinCoverage01},
                      {"finishedFatCoverage01", in.finishedFatCoverage01}};
    else if (s == QLatin1String("LiquidPhase"))
        candidates = {{"oilScore", in.oilScore}, {"solubilityScore", in.solubilityScore}};
    else if (s == QLatin1String("Preservation"))
        candidates = {{"shelfLifeEstimate", in.shelfLifeEstimate ? 1.0 : -1.0},
                      {"preservationMetadataLimited", in.preservationMetadataLimited ? 1.0 : -1.0}};
    QStringList ids;
    for (const Candidate &c : std::as_const(candidates)) {
        if (available(c.value))
            ids << QLatin1String(c.id);
    }
    return ids;
}

// Rates a system from its own scores, before any rule is applied. Structure, Attraction and
// Buoyancy use the 0 to 100 bands and the other scores the 0 to 1 bands; an id without a branch is
// NotEvaluable.
FunctionalSystemState baseState(const QString &s, const FunctionalSystemAnalysisInput &in)
{
    if (s == QLatin1String("Binding"))
        return fractionBands(in.bindingScore);
    if (s == QLatin1String("Solubility"))
        return fractionBands(in.solubilityScore);
    if (s == QLatin1String("Digestibility"))
        return fractionBands(in.digestibilityScore);
    if (s == QLatin1String("LeakageRelease"))
        return fractionBands(in.leakageScore);
    if (s == QLatin1String("MatrixOpenness"))
        return fractionBands(in.porosityScore);
    if (s == QLatin1String("Structure"))
        return scoreBands(in.structureScore);
    if (s == QLatin1String("Attraction"))
        return scoreBands(in.attractionScore);
    if (s == QLatin1String("Buoyancy"))
        return scoreBands(in.airContentScore);
    if (s == QLatin1String("Nutrition")) {
        // Averages only the coverages that are present, so a missing one does not drag the result
        // down. Protein 0.8 with fat 0.4 gives 0.6, Adequate; protein 0.8 with no fat value gives
        // 0.8, Strong.
        double sum = 0.0;
        int count = 0;
        for (double v : {in.finishedProteinCoverage01, in.finishedFatCoverage01}) {
            if (available(v)) {
                sum += v;
                ++count;
            }
        }
        return count == 0 ? FunctionalSystemState::NotEvaluable : fractionBands(sum / count);
    }
    if (s == QLatin1String("LiquidPhase")) {
        // High oil alone settles the state. Below 0.7, solubility takes precedence and oil is just
        // the fallback: oil 0.6 with solubility 0.3 is Developing, while oil 0.6 without a
        // solubility value is Adequate.
        if (available(in.oilScore) && in.oilScore >= 0.7)
            return FunctionalSystemState::Strong;
        return fractionBands(available(in.solubilityScore) ? in.solubilityScore : in.oilScore);
    }
    if (s == QLatin1String("Preservation")) {
        // Limited metadata is tested first and so outranks an existing shelf-life estimate.
        if (in.preservationMetadataLimited)
            return FunctionalSystemState::Limited;
        return in.shelfLifeEstimate ? FunctionalSystemState::Adequate : FunctionalSystemState::NotEvaluable;
    }
    return FunctionalSystemState::NotEvaluable;
}

// Default wording for a result that has no explanation yet. It reads the state, the expression
// state and the contributors, so analyze calls it after the rules have made their changes.
QString stateExplanation(const FunctionalSystemResult &r)
{
    const QString name = FunctionalSystem::displayName(r.systemId);
    if (r.state == FunctionalSystemState::NotEvaluable) {
        if (r.systemId == QLatin1String("Nutrition")) {
            if (!r.evidence.analyticalEvidence.isEmpty() || !r.primaryContributors.isEmpty()
                || !r.evidence.ingredientContributionEvidence.isEmpty())
                return Text::tr(
                    "Nutrition evidence is partial: related nutrition signals are present, but finished protein "
                    "and fat coverage together are still required before this functional system can be fully "
                    "evaluated.");
            return Text::tr("Nutrition cannot be evaluated yet because finished protein and fat coverage evidence is "
                            "unavailable for this functional system.");
        }
        return Text::tr("The %1 system is not evaluable because required evidence is unavailable.").arg(name);
    }
    // The two-argument arg() fills both placeholders in one pass, so a percent sign inside a
    // translated name is not taken for a placeholder.
    const QString label = FunctionalSystem::stateLabel(r.state);
    switch (r.expressionState) {
    case FunctionalExpressionState::WellExpressed:
        return Text::tr("%1 is %2 and comes through clearly in the finished bait.").arg(name, label);
    case FunctionalExpressionState::PartiallyRestricted:
        return Text::tr("%1 is %2, but other parts of the mix hold some of it back.").arg(name, label);
    case FunctionalExpressionState::StronglyRestricted:
        return Text::tr("%1 is %2, yet the rest of the mix keeps it from showing in the water.").arg(name, label);
    case FunctionalExpressionState::SupportedByOtherSystems:
        return Text::tr("%1 is %2 and is carried by other parts of the mix.").arg(name, label);
    default:
        return Text::tr("%1 is %2 in this recipe.").arg(name, label);
    }
}

// Moves the expression state up the ranking and never down, which makes the outcome independent of
// the order in which differently ranked rules fire. Starting from WellExpressed,
// PartiallyRestricted followed by SupportedByOtherSystems stays PartiallyRestricted.
void mergeExpression(FunctionalExpressionState &current, FunctionalExpressionState incoming)
{
    if (expressionRank(incoming) >= expressionRank(current))
        current = incoming;
}

// Evaluates a rule's named condition against the current results, including changes made by rules
// applied earlier in the same pass. An unknown name is false, so a rule with a condition not
// listed here never fires; a new condition needs a branch in this function.
bool conditionHolds(const QString &condition, const FunctionalSystemAnalysisInput &in,
                    const FunctionalSystemResults &results, const RelationshipSignals &relationSignals)
{
    using S = FunctionalSystemState;
    const QString c = condition.trimmed();
    // Shared by the next two conditions, so that the strong variant implies the ordinary one.
    const auto bindRestrictsLeakage = [&] {
        return inState(results, "Binding", {S::Strong}) && inState(results, "MatrixOpenness", {S::Limited})
            && evaluated(results, "LeakageRelease");
    };
    if (c == QLatin1String("bind_restricts_leakage"))
        return bindRestrictsLeakage();
    // Porosity of 0.2 rates MatrixOpenness as Limited and meets just the ordinary condition, while
    // 0.1 meets both. If both rules then restrict the same target, mergeExpression keeps the
    // stronger restriction whichever runs first.
    if (c == QLatin1String("bind_strongly_restricts_leakage"))
        return bindRestrictsLeakage() && available(in.porosityScore) && in.porosityScore < 0.15;
    if (c == QLatin1String("attraction_release_limited")) {
        if (!inState(results, "Attraction", {S::Strong}))
            return false;
        // The leakage expression state becomes restricted through rules, so this test can depend
        // on a leakage rule having been applied earlier in the sorted order. A Limited leakage
        // state suffices without one.
        const auto leakage = results.constFind(QStringLiteral("LeakageRelease"));
        return leakage != results.constEnd()
            && (leakage->expressionState == FunctionalExpressionState::PartiallyRestricted
                || leakage->expressionState == FunctionalExpressionState::StronglyRestricted
                || leakage->state == S::Limited);
    }
    if (c == QLatin1String("matrix_supports_attraction"))
        return inState(results, "MatrixOpenness", {S::Strong, S::Adequate})
            && inState(results, "Attraction", {S::Strong, S::Adequate, S::Developing});
    if (c == QLatin1String("liquid_supports_solubility"))
        return evaluated(results, "LiquidPhase")
            && inState(results, "Solubility", {S::Strong, S::Adequate, S::Developing});
    if (c == QLatin1String("structure_supports_buoyancy"))
        return inState(results, "Structure", {S::Strong, S::Adequate}) && evaluated(results, "Buoyancy");
    if (c == QLatin1String("structure_restricts_attraction"))
        return inState(results, "Structure", {S::Strong}) && inState(results, "Attraction", {S::Strong, S::Adequate});
    // Uses the same 0.7 limit at which baseState rates LiquidPhase as Strong.
    if (c == QLatin1String("oil_limits_digestibility"))
        return available(in.oilScore) && in.oilScore >= 0.7 && evaluated(results, "Digestibility");
    if (c == QLatin1String("preservation_missing_metadata"))
        return in.preservationMetadataLimited;
    if (c == QLatin1String("binder_redundancy"))
        return relationSignals.activeNegativeBindingOrLeakage;
    if (c == QLatin1String("soluble_attraction_interactions"))
        return relationSignals.activeAttractionOrSolubility;
    if (c == QLatin1String("nutrition_partial_coverage")) {
        // One partly covered nutrient is enough. Protein 0.9 with fat 0.6 holds because of the
        // fat; protein 0.9 with fat 0.0 does not, since exactly zero is excluded.
        for (double v : {in.finishedProteinCoverage01, in.finishedFatCoverage01}) {
            if (available(v) && v > 0.0 && v < 0.85)
                return true;
        }
        return false;
    }
    return false;
}

// Applies the rules to the results in place and returns one effect for each source and target pair
// reached. It adds no systems: a rule whose source is absent is skipped, and an absent target is
// skipped on its own while the rule's changes to the source remain.
QList<CrossSystemEffect> applyRules(const QList<FunctionalSystemRule> &rules, FunctionalSystemResults &results,
                                    const FunctionalSystemAnalysisInput &input,
                                    const RelationshipSignals &relationSignals)
{
    // Holds pointers into the caller's rule list, which therefore must stay unchanged while this
    // function runs.
    QList<const FunctionalSystemRule *> order;
    for (const FunctionalSystemRule &r : rules) {
        if (r.status == RelationshipStatus::Active || r.status == RelationshipStatus::Experimental)
            order.append(&r);
    }
    // More specific rules run first, then higher priority, then the lower rule id. The id makes
    // the order independent of how the rules were listed, which matters because each rule sees the
    // changes of those before it.
    std::stable_sort(order.begin(), order.end(), [](const FunctionalSystemRule *a, const FunctionalSystemRule *b) {
        if (a->specificity != b->specificity)
            return a->specificity > b->specificity;
        if (a->priority != b->priority)
            return a->priority > b->priority;
        return a->ruleId < b->ruleId;
    });

    QList<CrossSystemEffect> effects;
    for (const FunctionalSystemRule *rule : std::as_const(order)) {
        const auto sourceIt = results.find(rule->systemId);
        if (sourceIt == results.end())
            continue;
        if (!conditionHolds(rule->conditionSet, input, results, relationSignals))
            continue;
        FunctionalSystemResult &source = *sourceIt;
        // A rule can impose just these three states. Any other resulting state leaves the rating
        // as it is, so a rule cannot lift a system to Strong.
        if (rule->resultingState == FunctionalSystemState::Limited
            || rule->resultingState == FunctionalSystemState::Imbalanced
            || rule->resultingState == FunctionalSystemState::Conflicted)
            source.state = rule->resultingState;
        // With cross targets, the expression effect describes the targets and is merged in the
        // loop below; without them it applies to the source itself.
        if (rule->expressionEffect != FunctionalExpressionState::Unknown && rule->crossTargetSystemIds.isEmpty())
            mergeExpression(source.expressionState, rule->expressionEffect);
        // When several rules fire for one system, the text of the last one applied remains. It
        // also stops analyze from filling in the default explanation.
        if (!rule->explanationKey.trimmed().isEmpty())
            source.explanation = trKey(rule->explanationKey);
        if (!rule->limitationKey.trimmed().isEmpty()) {
            const QString limitation = trKey(rule->limitationKey);
            // The limitation goes both to the result and to its evidence record, which keep
            // separate lists.
            appendUnique(source.limitations, limitation);
            appendUnique(source.evidence.limitations, limitation);
        }
        source.activatedRuleIds.append(rule->ruleId);
        // Each experimental rule that fires costs 0.05. The reduction comes before the effects are
        // built, so they carry it too: a source at 0.65 produces effects with 0.60.
        if (rule->status == RelationshipStatus::Experimental)
            source.confidence01 = clamp01(source.confidence01 - 0.05);
        const double sourceConfidence = source.confidence01;

        for (const QString &targetId : rule->crossTargetSystemIds) {
            const auto targetIt = results.find(targetId);
            if (targetIt == results.end())
                continue;
            FunctionalSystemResult &target = *targetIt;
            switch (rule->crossEffectType) {
            case CrossSystemEffectType::Restricts:
            case CrossSystemEffectType::CompetesWith:
                appendUnique(target.restrictingSystems, rule->systemId);
                appendUnique(target.evidence.restrictingSystemEvidence, rule->systemId);
                // A restricting rule may pass on any known expression effect, whereas a supporting
                // rule below passes on just SupportedByOtherSystems and so cannot mark its target
                // as restricted.
                if (rule->expressionEffect != FunctionalExpressionState::Unknown)
                    mergeExpression(target.expressionState, rule->expressionEffect);
                break;
            case CrossSystemEffectType::Supports:
            case CrossSystemEffectType::Balances:
            case CrossSystemEffectType::DependsOn:
                appendUnique(target.supportingSystems, rule->systemId);
                appendUnique(target.evidence.supportingSystemEvidence, rule->systemId);
                if (rule->expressionEffect == FunctionalExpressionState::SupportedByOtherSystems)
                    mergeExpression(target.expressionState, rule->expressionEffect);
                break;
            default:
                break;
            }
            // Recorded for every target found, including effect types that fall into the default
            // branch above and change neither the supporting nor the restricting list.
            CrossSystemEffect effect;
            effect.sourceSystemId = rule->systemId;
            effect.targetSystemId = targetId;
            effect.effectType = rule->crossEffectType;
            effect.magnitude = rule->magnitude;
            effect.evidence = rule->conditionSet;
            effect.confidence01 = sourceConfidence;
            effect.explanation = rule->explanationKey.trimmed().isEmpty()
                ? QStringLiteral("%1 %2 %3").arg(rule->systemId, FunctionalSystem::effectLabel(rule->crossEffectType),
                                                 targetId)
                : trKey(rule->explanationKey);
            effect.ruleId = rule->ruleId;
            effects.append(effect);
            target.activatedRuleIds.append(rule->ruleId);
            target.activatedRuleIds = withoutDuplicates(target.activatedRuleIds);
        }
        // Overrides whatever resulting state the rule set above. The entry is known to exist from
        // the lookup at the top of the loop, so operator[] inserts nothing.
        if (rule->conditionSet == QLatin1String("binder_redundancy"))
            results[rule->systemId].state = FunctionalSystemState::Conflicted;
    }
    return effects;
}

// Condenses the final results into strongest and weakest systems, pairs, a trade-off sentence and
// overall coverage. The counts and confidence come from the caller and must belong to the same
// list of systems.
FunctionalSystemBalance buildBalance(const QList<FunctionalSystemResult> &systems,
                                     const QList<CrossSystemEffect> &effects, int complete, int partial, int limited,
                                     double overallConfidence01)
{
    FunctionalSystemBalance b;
    QList<std::pair<QString, int>> ranked;
    QStringList restricted;
    for (const FunctionalSystemResult &r : systems) {
        // Stays -1 for NotEvaluable and NotApplicable, which keeps systems without a rating out of
        // both the strongest and the weakest list.
        int rank = -1;
        switch (r.state) {
        case FunctionalSystemState::Strong:
            rank = 4;
            break;
        case FunctionalSystemState::Adequate:
            rank = 3;
            break;
        case FunctionalSystemState::Developing:
            rank = 2;
            break;
        case FunctionalSystemState::Limited:
            rank = 1;
            break;
        case FunctionalSystemState::Imbalanced:
        case FunctionalSystemState::Conflicted:
            rank = 0;
            break;
        default:
            break;
        }
        if (rank >= 0)
            ranked.append({r.systemId, rank});
        if (r.expressionState == FunctionalExpressionState::PartiallyRestricted
            || r.expressionState == FunctionalExpressionState::StronglyRestricted)
            restricted.append(r.systemId);
    }
    // Best rank first, ties by id, so that equal ranks come out in the same order on every run.
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    // Takes from the top three only those rated Adequate or better, so the list may be shorter or
    // empty. With one Strong, one Adequate, one Developing and one Limited system it holds two,
    // and the weakest list holds Limited, then Developing.
    for (qsizetype i = 0; i < std::min<qsizetype>(3, ranked.size()); ++i) {
        if (ranked.at(i).second >= 3)
            b.strongestSystemIds.append(ranked.at(i).first);
    }
    // Walks from the worst end. The limit of rank 2 here and rank 3 above means that no system
    // appears in both lists.
    for (qsizetype i = ranked.size() - 1; i >= 0 && b.weakestEvaluableSystemIds.size() < 3; --i) {
        if (ranked.at(i).second <= 2)
            b.weakestEvaluableSystemIds.append(ranked.at(i).first);
    }
    // Pairs are directed, so A|B and B|A stay separate. DependsOn effects fall in neither list,
    // although applyRules records their source as supporting.
    for (const CrossSystemEffect &e : effects) {
        const QString pair = e.sourceSystemId + QLatin1Char('|') + e.targetSystemId;
        if (e.effectType == CrossSystemEffectType::Restricts || e.effectType == CrossSystemEffectType::CompetesWith)
            b.conflictingSystemPairs.append(pair);
        else if (e.effectType == CrossSystemEffectType::Supports || e.effectType == CrossSystemEffectType::Balances)
            b.wellBalancedPairs.append(pair);
    }
    b.conflictingSystemPairs = withoutDuplicates(b.conflictingSystemPairs);
    b.wellBalancedPairs = withoutDuplicates(b.wellBalancedPairs);
    b.restrictedSystemIds = withoutDuplicates(restricted);

    // The most concrete finding wins: a conflicting pair, then a restricted system, then the
    // strengths. Effects arrive in rule order, so the first pair comes from the earliest applied
    // rule that restricts or competes.
    if (!b.conflictingSystemPairs.isEmpty()) {
        const QStringList parts = b.conflictingSystemPairs.first().split(QLatin1Char('|'));
        // An id that itself contained the separator would give more than two parts, and the
        // trade-off text would stay empty.
        if (parts.size() == 2)
            b.dominantTradeOff =
                Text::tr("%1 may restrict %2 expression.")
                    .arg(FunctionalSystem::displayName(parts.at(0)), FunctionalSystem::displayName(parts.at(1)));
    } else if (!b.restrictedSystemIds.isEmpty()) {
        b.dominantTradeOff = Text::tr("Expression of %1 may be restricted by other systems.")
                                 .arg(FunctionalSystem::displayName(b.restrictedSystemIds.first()));
    } else if (!b.strongestSystemIds.isEmpty()) {
        b.dominantTradeOff = Text::tr("Strongest evaluated systems: %1.").arg(joinedNames(b.strongestSystemIds));
    } else {
        b.dominantTradeOff = Text::tr("Insufficient evidence to describe a dominant system trade-off.");
    }

    // Systems with unavailable coverage are in none of the three counts and do not lower the
    // result. Two complete systems alone give Complete; two complete and one limited give Partial.
    if (complete >= 1 && partial == 0 && limited == 0)
        b.overallCoverage = RelationshipCoverage::Complete;
    else if (complete + partial >= 1)
        b.overallCoverage = RelationshipCoverage::Partial;
    else if (limited >= 1)
        b.overallCoverage = RelationshipCoverage::Limited;
    else
        b.overallCoverage = RelationshipCoverage::Unavailable;
    b.overallConfidence01 = overallConfidence01;

    if (!b.strongestSystemIds.isEmpty() && !b.restrictedSystemIds.isEmpty())
        b.summaryExplanation =
            Text::tr("The recipe shows strength in %1, while %2 may be expression-limited by other systems.")
                .arg(joinedNames(b.strongestSystemIds), joinedNames(b.restrictedSystemIds));
    else if (!b.strongestSystemIds.isEmpty())
        b.summaryExplanation =
            Text::tr("The recipe shows strength in %1 with no major cross-system expression restrictions detected.")
                .arg(joinedNames(b.strongestSystemIds));
    else
        b.summaryExplanation =
            Text::tr("Functional system evidence is incomplete; absence of evidence is not treated as system failure.");
    return b;
}

// Runs the whole analysis. Only active and experimental definitions take part, and systems that do
// not fit the bait type or lack evidence are still reported, with a state that says so.
FunctionalSystemSnapshot analyze(const FunctionalSystemAnalysisInput &input,
                                 const QList<FunctionalSystemDefinition> &activeSystems,
                                 const QList<FunctionalSystemRule> &activeRules)
{
    FunctionalSystemSnapshot snapshot;
    snapshot.schemaVersion = 1;
    // Qt::ISODate has no milliseconds, so two runs within the same second carry the same stamp.
    snapshot.generatedAtUtc = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    const RelationshipSignals relationSignals = relationshipSignals(input.relationships);

    // A later definition of the same id replaces an earlier one.
    QMap<QString, const FunctionalSystemDefinition *> candidates;
    // The map holds pointers into the caller's list instead of copies, and iterating it visits the
    // systems in id order.
    for (const FunctionalSystemDefinition &d : activeSystems) {
        if (d.status == RelationshipStatus::Active || d.status == RelationshipStatus::Experimental)
            candidates.insert(d.systemId, &d);
    }

    // mid() shortens or empties the result when there are too few names. With seven names, 1 to 3
    // are primary and 4 to 6 supporting, while the seventh appears just in the contribution
    // evidence. Every system gets the same lists.
    const QStringList primary = input.contributionNames.mid(0, 3);
    const QStringList supporting = input.contributionNames.mid(3, 3);
    FunctionalSystemResults results;
    for (const FunctionalSystemDefinition *definition : std::as_const(candidates)) {
        const FunctionalSystemDefinition &d = *definition;
        FunctionalSystemResult r;
        r.systemId = d.systemId;
        r.supportingSystems = d.supportingSystems;
        r.restrictingSystems = d.potentiallyRestrictingSystems;
        r.primaryContributors = primary;
        r.supportingContributors = supporting;
        r.evidence.systemId = d.systemId;
        r.evidence.analyticalEvidence = availableEvidence(d.systemId, input);
        r.evidence.ingredientContributionEvidence = input.contributionNames;
        r.evidence.provenance = QStringLiteral("FunctionalSystemAnalyzer");

        // Without a known bait type no system is ruled out; the restriction is simply not tested.
        if (!d.applicableBaitTypes.isEmpty() && input.hasBaitType) {
            const bool applies = baitTypeNamedIn(d.applicableBaitTypes, input.baitType);
            if (!applies) {
                r.state = FunctionalSystemState::NotApplicable;
                r.coverage = RelationshipCoverage::Unavailable;
                r.confidence01 = 0.0;
                r.expressionState = FunctionalExpressionState::Unknown;
                r.recommendationEligible = false;
                r.confidenceExplanation = Text::tr("System is not applicable for the current bait type.");
                r.explanation = Text::tr("The %1 system is not applicable for this bait type.")
                                    .arg(FunctionalSystem::displayName(d.systemId));
                // Stored rather than dropped, so the system still appears in the snapshot. Its
                // state and coverage keep it out of the confidence average and the coverage
                // counts.
                results.insert(r.systemId, r);
                continue;
            }
        }

        r.state = baseState(d.systemId, input);
        const qsizetype n = r.evidence.analyticalEvidence.size();
        // At least 1, so a definition that lists no relevant properties is Complete as soon as one
        // piece of evidence exists. Only numbers are compared: two available values against three
        // relevant properties give Partial and a confidence of 0.65.
        const qsizetype relevant = std::max<qsizetype>(1, d.relevantAnalyticalProperties.size());
        r.coverage = n == 0 ? RelationshipCoverage::Unavailable
                            : (n < relevant ? RelationshipCoverage::Partial : RelationshipCoverage::Complete);
        // Must come before the confidence is derived, so that the lower coverage yields 0.4.
        if (d.systemId == QLatin1String("Preservation") && input.preservationMetadataLimited)
            r.coverage = RelationshipCoverage::Limited;
        if (r.state == FunctionalSystemState::NotEvaluable) {
            // Secondary evidence can exist although the deciding score is missing. Structure with
            // just a binding score is NotEvaluable, yet has Partial coverage and counts as partial
            // in the summary, with a confidence of 0.
            r.coverage = n > 0 ? RelationshipCoverage::Partial : RelationshipCoverage::Unavailable;
            snapshot.unknownReasons.append(
                Text::tr("No evaluable evidence for system %1.").arg(FunctionalSystem::displayName(d.systemId)));
            r.confidence01 = 0.0;
        } else {
            r.confidence01 = confidenceOf(r.coverage);
        }
        // The starting point for mergeExpression: an evaluable system counts as well expressed
        // until a rule says otherwise.
        r.expressionState = isEvaluable(r.state) ? FunctionalExpressionState::WellExpressed
                                                 : FunctionalExpressionState::Unknown;
        const bool attractionOrSolubility = isAttractionOrSolubility(d.systemId);
        if (attractionOrSolubility) {
            // Interaction evidence strengthens a rating but cannot replace one, so a system
            // without a state gets no bonus.
            if (relationSignals.activeAttractionOrSolubility && r.state != FunctionalSystemState::NotEvaluable) {
                r.confidence01 = clamp01(r.confidence01 + 0.08);
                r.detectedInteractionIds = relationSignals.interactionIds;
                r.evidence.interactionEvidenceIds = relationSignals.interactionIds;
            }
            // Bonus and deduction can both apply. Complete coverage then goes from 0.85 to 0.93
            // and ends at 0.81.
            if (relationSignals.experimentalAttractionOrSolubility)
                r.confidence01 = clamp01(r.confidence01 - 0.12);
        }
        // These interactions are listed for reference and leave the confidence unchanged. The
        // signal list is shared, so it can also contain ids from Attraction or Solubility
        // interactions.
        if ((d.systemId == QLatin1String("Binding") || d.systemId == QLatin1String("LeakageRelease"))
            && relationSignals.activeNegativeBindingOrLeakage)
            r.detectedInteractionIds = withoutDuplicates(r.detectedInteractionIds + relationSignals.interactionIds);

        // The first matching reason wins, so missing evidence hides all others and experimental
        // evidence is named before partial coverage. The text is settled before the rules run and
        // does not mention their later 0.05 deductions.
        if (r.confidence01 <= 0.0 || r.coverage == RelationshipCoverage::Unavailable)
            r.confidenceExplanation =
                Text::tr("Confidence unavailable because relevant analytical evidence is missing.");
        else if (attractionOrSolubility && relationSignals.experimentalAttractionOrSolubility)
            r.confidenceExplanation =
                Text::tr("Confidence is reduced because supporting relationship evidence is experimental.");
        else if (r.coverage == RelationshipCoverage::Limited)
            r.confidenceExplanation = Text::tr("Confidence is low because evidence coverage is limited.");
        else if (r.coverage == RelationshipCoverage::Partial)
            r.confidenceExplanation = Text::tr("Confidence is moderate because evidence coverage is partial.");
        else if (attractionOrSolubility && relationSignals.activeAttractionOrSolubility)
            r.confidenceExplanation = Text::tr("Confidence is supported by active ingredient interaction evidence in "
                                               "Attraction or Solubility domains.");
        else if (r.confidence01 >= 0.75)
            r.confidenceExplanation =
                Text::tr("Confidence is high because analytical coverage for this system is complete.");
        else
            r.confidenceExplanation = Text::tr("Confidence is moderate based on available analytical evidence.");
        results.insert(r.systemId, r);
    }

    // Needs the complete map, because conditions and targets refer to other systems than the
    // rule's own.
    snapshot.crossSystemEffects = applyRules(activeRules, results, input, relationSignals);

    // Sorting the ids fixes the order of the systems in the snapshot, whatever order the results
    // container uses.
    QStringList ids = results.keys();
    std::sort(ids.begin(), ids.end());
    double confidenceSum = 0.0;
    int evaluatedCount = 0;
    int complete = 0;
    int partial = 0;
    int limited = 0;
    for (const QString &id : std::as_const(ids)) {
        FunctionalSystemResult r = results.value(id);
        // Copied into the evidence only now, so that it includes the deductions made by
        // experimental rules.
        r.evidence.confidence01 = r.confidence01;
        r.evidence.coverage = r.coverage;
        // Texts set by a rule or by the bait type check are kept.
        if (r.explanation.isEmpty())
            r.explanation = stateExplanation(r);
        // Sorts by final state, without the limit of three that buildBalance applies. Imbalanced
        // systems enter none of these lists but still count in the confidence average below.
        switch (r.state) {
        case FunctionalSystemState::Strong:
        case FunctionalSystemState::Adequate:
            snapshot.strongestSystems.append(id);
            break;
        case FunctionalSystemState::Developing:
        case FunctionalSystemState::Limited:
            snapshot.limitedSystems.append(id);
            break;
        case FunctionalSystemState::Conflicted:
            snapshot.conflictedSystems.append(id);
            break;
        default:
            break;
        }
        if (isEvaluable(r.state)) {
            confidenceSum += r.confidence01;
            ++evaluatedCount;
        }
        if (r.coverage == RelationshipCoverage::Complete)
            ++complete;
        else if (r.coverage == RelationshipCoverage::Partial)
            ++partial;
        else if (r.coverage == RelationshipCoverage::Limited)
            ++limited;
        snapshot.systems.append(r);
    }

    snapshot.coverageSummary =
        Text::tr("Coverage: %1 complete, %2 partial, %3 limited systems.").arg(complete).arg(partial).arg(limited);
    // Stays 0.0 when nothing could be evaluated, which avoids dividing by zero and reads as "Very
    // low". Confidences of 0.85, 0.65 and 0.4 average about 0.63, which is "Medium".
    const double overall = evaluatedCount > 0 ? confidenceSum / evaluatedCount : 0.0;
    const QString level = overall >= 0.75   ? Text::tr("High")
                          : overall >= 0.55 ? Text::tr("Medium")
                          : overall >= 0.35 ? Text::tr("Low")
                                            : Text::tr("Very low");
    snapshot.confidenceSummary = Text::tr("Overall functional-system confidence is %1.").arg(level);
    snapshot.unknownReasons = withoutDuplicates(snapshot.unknownReasons);
    snapshot.balance = buildBalance(snapshot.systems, snapshot.crossSystemEffects, complete, partial, limited, overall);

    functionalSystemDiag(QStringLiteral("analyze"),
                         QStringLiteral("systems=%1 effects=%2 strongest=%3 limited=%4 conflicted=%5 unknown=%6")
                             .arg(snapshot.systems.size())
                             .arg(snapshot.crossSystemEffects.size())
                             .arg(snapshot.strongestSystems.size())
                             .arg(snapshot.limitedSystems.size())
                             .arg(snapshot.conflictedSystems.size())
                             .arg(snapshot.unknownReasons.size()));
    return snapshot;
}

} // namespace FunctionalSystemAnalyzer
