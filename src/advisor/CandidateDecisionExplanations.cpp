/*
 * Records, for a list of candidates, which one was chosen and why the others were not. Both
 * builders empty the item's decision list, then copy each candidate's identity into an entry and
 * attach a reason to those not chosen. The reason comes from an ordered chain of tests in which
 * the first match wins, so moving a branch changes the explanation shown. One builder judges by
 * names and inventory, the other also uses the trial results looked up by candidate key. A
 * separate helper orders targets so that krill comes last.
 */
#include "advisor/CandidateDecisionExplanations.h"

#include "advisor/DecisionExplanationBuilders.h"
#include "core/RecipeImprovementAdvice.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

struct ExplanationText
{
    // The name given here is the translation context `tr` looks texts up under; changing it would
    // make existing translations miss and the source text appear instead.
    Q_DECLARE_TR_FUNCTIONS(OptimizerDecisionExplanation)
};

struct AdvisorText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeImprovementAdvisor)
};

bool isCaseinType(const QString &name)
{
    return OptimizerDecisionExplanation::isCaseinName(name) || OptimizerDecisionExplanation::isCaseinateName(name);
}

// Fills identity, score and the chosen mark but sets no reason. The chosen entry therefore leaves
// the builders without a reason code from them.
CandidateDecision entryFor(const AdviceTarget &target, bool chosen)
{
    CandidateDecision d;
    d.displayName = target.displayName;
    d.key = target.key;
    d.sourceTag = target.sourceTag;
    d.score = target.score;
    d.chosen = chosen;
    return d;
}

void setReason(CandidateDecision &d, const char *code, const QString &explanation)
{
    d.reasonCode = QLatin1String(code);
    d.explanation = explanation;
}

// Reads `d.displayName` for the text, so the entry must have been filled by `entryFor` first.
void setLowerRanking(CandidateDecision &d)
{
    setReason(d, "lower_ranking",
              ExplanationText::tr("%1 was evaluated but showed a smaller predicted improvement for the current "
                              "objective.")
                  .arg(d.displayName));
}

void setOutsideInventory(CandidateDecision &d)
{
    setReason(d, "outside_inventory",
              ExplanationText::tr("%1 was not preferred because it is outside current inventory.").arg(d.displayName));
}

} // namespace

namespace RecipeImprovementAdvisor {

void buildTargetDecisions(RecipeImprovementItem &item, const QList<AdviceTarget> &targets, int chosenIndex)
{
    item.candidateDecisions.clear();
    // This return must precede the clamp, whose upper bound would be -1 for an empty list, below
    // its lower bound, which `std::clamp` does not allow.
    if (targets.isEmpty())
        return;
    // With three targets, -1 becomes 0 and 7 becomes 2, so one entry is marked as chosen whatever
    // index comes in.
    const int chosen = std::clamp(chosenIndex, 0, int(targets.size()) - 1);
    const AdviceTarget &picked = targets.at(chosen);
    for (int i = 0; i < targets.size(); ++i) {
        const AdviceTarget &target = targets.at(i);
        CandidateDecision d = entryFor(target, i == chosen);
        if (i != chosen) {
            // The egg albumin and casein pairing is tested in both directions before inventory and
            // ranking, so its specific explanation wins over the general ones.
            if (OptimizerDecisionExplanation::isEggAlbuminName(target.displayName)
                && isCaseinType(picked.displayName)) {
                setReason(d, "heat_set_vs_nutrition", OptimizerDecisionExplanation::eggAlbuminNote());
            } else if (OptimizerDecisionExplanation::isEggAlbuminName(picked.displayName)
                       && isCaseinType(target.displayName)) {
                setReason(d, "heat_set_vs_nutrition",
                          ExplanationText::tr("%1 was not selected for this structure objective; Egg Albumin was "
                                          "preferred for heat-set support rather than as a nutritional casein "
                                          "replacement.")
                              .arg(d.displayName));
            } else if (target.fromInventory || !picked.fromInventory) {
                // Being outside inventory is given as the reason only when the picked target is in
                // inventory and this one is not; in the other three combinations the ranking is
                // the reason.
                setLowerRanking(d);
            } else {
                setOutsideInventory(d);
            }
        }
        item.candidateDecisions.append(d);
    }
}

void buildBindingCandidateDecisions(RecipeImprovementItem &item, const QList<AdviceTarget> &candidates,
                                    const BindingCandidateSearchResult &search)
{
    item.candidateDecisions.clear();
    if (candidates.isEmpty())
        return;
    const int chosen = search.bestIndex;
    // Unlike the target builder, the index is not clamped: -1 or an index past the end gives a
    // null pointer, no entry is marked chosen, and each candidate receives a reason.
    const AdviceTarget *picked = (chosen >= 0 && chosen < candidates.size()) ? &candidates.at(chosen) : nullptr;
    for (int i = 0; i < candidates.size(); ++i) {
        const AdviceTarget &candidate = candidates.at(i);
        // A key without a trial yields a default-constructed result instead of failing. Candidates
        // that share a key also share one trial.
        const MutationTrialResult trial = search.trialsByCandidate.value(candidate.key);
        CandidateDecision d = entryFor(candidate, i == chosen);
        d.evaluated = trial.evaluated;
        d.targetDelta = trial.targetDelta;
        d.targetDeltaPoints = trial.targetDeltaPoints;
        d.dose = trial.dose;
        d.donorId = trial.donorId;
        d.targetOutcome = targetOutcomeName(int(trial.targetOutcome));
        // -1 marks a candidate that was not evaluated, which keeps it apart from a real donor dose
        // of 0.
        d.donorDose = trial.evaluated ? trial.donorDose : -1.0;
        if (i != chosen) {
            // Tested before the trial outcome, so egg albumin losing to a casein gets this note
            // even if its trial moved the wrong way. The reverse pairing has no branch here; a
            // casein losing to egg albumin is explained by its outcome or inventory.
            if (picked && OptimizerDecisionExplanation::isEggAlbuminName(candidate.displayName)
                && isCaseinType(picked->displayName)) {
                setReason(d, "heat_set_vs_nutrition", OptimizerDecisionExplanation::eggAlbuminNote());
            } else if (trial.targetOutcome == TargetOutcome::WrongDirection) {
                setReason(d, "wrong_direction",
                          ExplanationText::tr("%1 was evaluated but predicted Binding would move in the wrong "
                                          "direction.")
                              .arg(d.displayName));
            } else if (trial.targetOutcome == TargetOutcome::WeakImprovement
                       || trial.targetOutcome == TargetOutcome::NoImprovement) {
                // Passing both strings to one `arg` call fills the markers in a single pass, so a
                // display name that itself contains "%2" is not substituted.
                setReason(d, "insufficient_improvement",
                          AdvisorText::tr("%1 was evaluated but showed negligible predicted Binding improvement (%2).")
                              .arg(d.displayName, QString::number(trial.targetDeltaPoints)));
            } else if (candidate.fromInventory || !picked || !picked->fromInventory) {
                // The null test comes before `picked->fromInventory` is read; with nothing picked,
                // the remaining candidates fall under ranking.
                setLowerRanking(d);
            } else {
                setOutsideInventory(d);
            }
        }
        item.candidateDecisions.append(d);
    }
}

} // namespace RecipeImprovementAdvisor

bool mentionsKrill(const AdviceTarget &target)
{
    // The comparison is case-sensitive, so a match depends on the normalised text being in lower
    // case.
    return normalizeMatchText(target.key + QLatin1Char(' ') + target.displayName).contains(QLatin1String("krill"));
}

void orderKrillLast(QList<AdviceTarget> &targets)
{
    // Scores of 0.9 for a krill target and 0.5 and 0.7 for two others give the order 0.7, 0.5,
    // 0.9. The list is reordered in place, so an index taken before the call may point at a
    // different target afterwards.
    std::stable_sort(targets.begin(), targets.end(), [](const AdviceTarget &a, const AdviceTarget &b) {
        const bool krillA = mentionsKrill(a);
        const bool krillB = mentionsKrill(b);
        if (krillA != krillB)
            return !krillA;
        return a.score > b.score;
    });
}
