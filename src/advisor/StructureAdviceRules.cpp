/*
 * Turns the binding, solubility, hardness and leakage of an analysed recipe into improvement
 * advice. One entry point builds a shared context and runs threshold rules in a fixed order. Four
 * of the five rules gather candidate ingredients, let a search simulate swaps that add a candidate
 * and take out a donor, and write the best trial into a hit; the fifth gives fixed text without a
 * simulation. At each point where a simulating rule may stop, it hands its prepared texts and the
 * stage reached to continueAfterStage, whose result decides whether it goes on. A hit is appended
 * first and completed in place afterwards, so the filling code relies on the new hit being the
 * last in the list.
 */
#include "advisor/StructureAdviceRules.h"

#include "core/DisplayNumber.h"
#include "advisor/AdviceCandidateSearch.h"
#include "advisor/AdviceRuleStages.h"
#include "advisor/AdvisorLog.h"
#include "advisor/CandidateDecisionExplanations.h"
#include "advisor/NutritionAdviceRules.h"
#include "advisor/ProteinCandidateSearch.h"
#include "advisor/RecipeCharacterMutationGuard.h"
#include "advisor/RecommendationMutation.h"
#include "advisor/DecisionExplanationBuilders.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Recipe.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Gives the free functions here a tr() bound to the RecipeImprovementAdvisor context, since they
// have no QObject to inherit one from. Translations are looked up under that context name, so
// changing it would detach the existing ones.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeImprovementAdvisor)
};

QString targetedTradeOff()
{
    return Text::tr("Targeted improvement — trade-off: Recipe Quality may decrease slightly.");
}

QString manualHardness()
{
    return Text::tr(
        "No predicted change: consider reducing hard binders or replacing part with soluble "
        "milk/yeast components (−20–40 g/kg).");
}

QString manualSoluble()
{
    return Text::tr("No predicted change: consider Yeast Extract, Hydrolyzed Fish Protein, or Liver "
                    "Powder (+10–25 g/kg).");
}

QString manualBreakdown()
{
    return Text::tr("No predicted change: consider Semolina or Egg Albumen to slow breakdown "
                    "(+10–30 g/kg).");
}

// For sentences shown to the user only. The item's numeric fields keep the unrounded dose, so a
// dose of 22.5 is stored as 22.5 even though the text shows no decimals.
QString wholeGrams(double grams)
{
    return displayNumber(grams, 0);
}

// Compared with the text stored in an item's overallOutcome, which comes from overallOutcomeName.
// The two spellings have to stay identical; otherwise the comparison fails silently and the
// trade-off sentence is no longer written.
const QString kTargeted = QStringLiteral("TARGETED_IMPROVEMENT_WITH_TRADEOFF");

// Chooses the purpose label that the binding rule logs and nothing else: the candidate search and
// the advice are the same whichever way this turns out.
bool bindersPresent(const Recipe &recipe)
{
    const auto has = [&recipe](std::initializer_list<const char *> names, double threshold) {
        QStringList list;
        for (const char *name : names)
            list.append(QString::fromLatin1(name));
        return recipeHasAtLeast(recipe, list, threshold);
    };
    // Each group of names is checked against its own threshold and one passing group is enough.
    // Egg albumen counts from 10 and blood plasma from 15, while the other groups need 20.
    return has({"Wheat Gluten"}, 20) || has({"Semolina"}, 20) || has({"Egg Albumen"}, 10)
           || has({"Whole Egg Powder", "Egg Compound"}, 20) || has({"Blood Plasma"}, 15)
           || has({"Micellar Casein", "Calcium Caseinate", "Rennet Casein", "Acid Casein"}, 20);
}

/** The trimmed name of the first recipe line whose id (and, when asked, name) equals `key`. */
QString recipeLineName(const Recipe &recipe, const QString &key, bool matchName)
{
    // The line's own fields are trimmed before comparing but `key` is not, so callers pass it
    // already trimmed. Case is ignored, and the first match in recipe order wins when an
    // ingredient appears twice.
    for (const RecipeLine &line : recipe.items) {
        const bool byId = line.ingredientId.trimmed().compare(key, Qt::CaseInsensitive) == 0;
        const bool byName = matchName && line.name.trimmed().compare(key, Qt::CaseInsensitive) == 0;
        if (byId || byName)
            return line.name.trimmed();
    }
    // An empty result, from no match or from a matching line with a blank name, tells callers to
    // use their own fallback name.
    return QString();
}

/**
 * The fields every simulated dry replacement carries: the candidate at `dose`
 * and the trial's predicted change. The donor is the caller's, since each rule
 * names it its own way.
 */
void setReplacementTrial(RecipeImprovementItem &item, const AdviceTarget &candidate, double dose,
                         const MutationTrialResult &trial, const DisplayLanguage &language)
{
    // The stored name stays the matching one: a line the change adds is named as the catalog names it.
    item.candidateName = candidate.displayName;
    item.candidateId = candidate.key;
    // The dose is both the suggested amount and the change, because the swap is described from the
    // side of the added ingredient. What is taken out is kept apart in donorAmount.
    item.suggestedAmount = dose;
    item.amountDelta = dose;
    item.amountUnit = QStringLiteral("g/kg");
    item.mutationKind = MutationKind::DryReplacement;
    // Only this sentence uses the name in the display language; candidateName above stays the
    // catalog's name because later checks and the character guard work on it.
    item.suggestion = addAmountText(dose, adviceTargetShownName(candidate, language));
    item.simulated = true;
    item.predictedDelta = trial.targetDelta;
    item.predictedDeltaPoints = trial.targetDeltaPoints;
    // Outcomes are stored as text, not as enum values. noteTargetedTradeOff reads overallOutcome,
    // so it has to run after this function.
    item.targetOutcome = targetOutcomeName(int(trial.targetOutcome));
    item.overallOutcome = overallOutcomeName(int(trial.overallOutcome));
}

/** The donor named from the recipe line, else from the catalog; `matchName` also accepts a line's name. */
void setTrialDonorName(RecipeImprovementItem &item, const Recipe &recipe, const QString &donorId, bool matchName,
                       const IngredientCatalog *catalog, const DisplayLanguage &language)
{
    // The recipe's own wording comes first so that the advice names the donor as the user sees it
    // in the recipe; the catalog lookup is used only when no line gives a name.
    item.donorName = recipeLineName(recipe, donorId.trimmed(), matchName);
    if (item.donorName.isEmpty())
        item.donorName = mutationIngredientDisplayName(donorId, QString(), &recipe, catalog, language);
}

/** Marks the replacement when it would change the recipe's character, once every donor and candidate field is set. */
void annotateReplacement(RecipeImprovementItem &item, const Recipe &recipe, const IngredientCatalog *catalog,
                         const DisplayLanguage &language)
{
    RecipeCharacterMutationGuard::annotate(&item, recipe, catalog, item.donorId, item.donorName, -1.0,
                                           item.donorAmount, item.candidateId, item.candidateName, language);
}

/** A change that helps its target but costs overall quality says so. */
void noteTargetedTradeOff(RecipeImprovementItem &item)
{
    // This replaces whatever trade-off text the rule had set, it does not append. Anything that
    // should survive next to it has to be added afterwards, as the Rennet Casein remark is.
    if (item.overallOutcome == kTargeted)
        item.tradeOff = targetedTradeOff();
}

// Bundles what the rules share during one addStructureRules call. It holds references to the
// caller's list, counter and advice, so it must not outlive that call. The catalog pointer may be
// null, and the two availability flags are used only for logging.
struct RuleContext
{
    QList<RuleHit> &hits;
    int &sequence;
    RecipeImprovementAdvice &advice;
    const StructureRuleInputs &in;
    const IngredientCatalog *catalog;
    const std::atomic_bool *cancel;
    bool inventoryAvailable;
    bool catalogAvailable;
};

/** Notes the rule as pending when the soluble and hardness searches are deferred; true when it was. */
bool solHardDeferred(RuleContext &c, const RuleNoteTexts &texts)
{
    // Runs before any candidates are gathered, so a deferred pass costs neither a lookup nor a
    // simulation. The too-hard, low-solubility and high-solubility rules all pass the same
    // solHardPending flag, so that flag alone does not tell which of them is waiting.
    if (!c.in.config.deferSolHard)
        return false;
    continueAfterStage(c.advice, texts, RuleStage::Pending, &c.advice.solHardPending);
    return true;
}

/**
 * Logs the candidates a rule gathered at `gate`; when there are `none`, notes the
 * rule as having no candidate and returns false.
 */
bool candidatesFound(RuleContext &c, const RuleNoteTexts &texts, const QString &gate,
                     const QList<AdviceTarget> &logged, bool none, const QString &purpose)
{
    // Logged before the empty case is handled, so a gate that opened without finding candidates
    // still leaves a trace.
    RecipeImprovementAdvisor::logAdviceTargets(gate, c.in.recipe, logged, none, purpose, c.inventoryAvailable,
                                               c.catalogAvailable);
    if (none)
        continueAfterStage(c.advice, texts, RuleStage::NoCandidate);
    return !none;
}

// Suggests a binder when binding is low or the structure is soft and leaky. Unlike the other
// simulating rules it has its own pending flag, and it insists on a real donor before it produces
// a hit.
void lowBindingRule(RuleContext &c, double binding, bool softLeaky, bool structureStrong)
{
    using namespace RecipeImprovementAdvisor;
    // A strong structure blocks both triggers. With a weaker one, binding 0.41 fires and 0.42 does
    // not, but binding 0.60 still fires if hardness is 0.35 and leakage 0.70, because that counts
    // as soft and leaky.
    if (!((binding < 0.42 || softLeaky) && !structureStrong))
        return;
    RuleNoteTexts texts;
    texts.ruleKey = QStringLiteral("improve.low_binding");
    texts.title = Text::tr("Improve Binding");
    texts.noCandidate = Text::tr("No suitable binder candidate was available, so QVN could not evaluate an additional "
                                 "Binding replacement recommendation for this warning.");
    texts.notEvaluated = Text::tr("Binding improvement options could not be evaluated for this recipe.");
    texts.noneMeaningful =
        Text::tr("No tested ingredient change produced a meaningful Binding improvement at the current "
                 "suggested dosage.");
    texts.noDonor =
        Text::tr("No suitable ingredient could be removed safely to keep the recipe mass-conserving for this "
                 "change.");
    const QList<AdviceTarget> candidates = findBinderCandidates(c.in.recipe, c.in.inventoryRows, c.in.config,
                                                                c.in.insight);
    // Only the first two candidates are logged, to mirror the top of the list; the search below
    // still receives the full list.
    if (!candidatesFound(c, texts, QStringLiteral("low_binding_structure"), candidates.mid(0, 2),
                         candidates.isEmpty(),
                         bindersPresent(c.in.recipe) ? QStringLiteral("binders_already_present_diag")
                                                     : QStringLiteral("structure_support")))
        return;
    // Checked after the candidates are gathered, so a recipe with no binder to offer is reported
    // as having no candidate at once instead of being left pending.
    if (c.in.config.deferBinding) {
        continueAfterStage(c.advice, texts, RuleStage::Pending, &c.advice.bindingPending);
        return;
    }
    const BindingCandidateSearchResult search = searchBindingCandidates(
        c.in.recipe, c.in.inventoryRows, c.in.config, c.in.insight, candidates, c.cancel, c.in.engine);
    RuleStage stage = searchStage(search.evaluatedTrials, search.bestIndex >= 0);
    // A winning trial without a donor would add weight without removing any, so it is downgraded
    // to NoDonor. The test is written as a negated greater-than so that a NaN dose is rejected as
    // well, which a plain less-or-equal would let through.
    if (stage == RuleStage::Found
        && (search.bestTrial.donorId.trimmed().isEmpty() || !(search.bestTrial.donorDose > 1e-9)))
        stage = RuleStage::NoDonor;
    // The lines below index the candidates with bestIndex, which is negative when nothing won, so
    // they depend on stopping here for any stage other than Found.
    if (!continueAfterStage(c.advice, texts, stage))
        return;
    // Amount, reason and trade-off are passed empty because fillBindingAdviceItem writes them
    // straight afterwards into the hit just appended.
    addRuleHit(c.hits, c.sequence, texts.ruleKey, texts.title, addTargetsActionText({candidates.at(search.bestIndex)}, false, c.in.config.language),
               QString(), QString(), QStringLiteral("High"), 0, 3, 1, QString(), 0.7);
    fillBindingAdviceItem(c.hits.last().item, c.in.recipe, c.catalog, c.in.insight, candidates, search, c.in.config.language);
}

// Looks for a pair: a hard ingredient already in the recipe to cut back and a soluble one to put
// in its place.
void tooHardRule(RuleContext &c, double hardness, double solubility)
{
    using namespace RecipeImprovementAdvisor;
    // Both conditions are needed: hardness 0.80 with solubility 0.35 fires, while 0.80 with 0.40
    // does not. The first example also meets the low-solubility rule's limit of 0.38, so one
    // recipe can reach both rules.
    if (!(hardness > 0.78 && solubility < 0.40))
        return;
    RuleNoteTexts texts;
    texts.ruleKey = QStringLiteral("improve.too_hard");
    texts.title = Text::tr("Reduce Hardness");
    texts.noCandidate =
        Text::tr("No eligible hardness-reduction or milk/yeast replacement candidates were available, so "
                 "QVN could not evaluate an exact Hardness recommendation.");
    texts.notEvaluated = Text::tr("Hardness improvement options could not be evaluated for this recipe.");
    texts.noneMeaningful = Text::tr("No tested dry replacement produced a meaningful Hardness decrease at 20–40 g/kg.");
    texts.manual = manualHardness();
    if (solHardDeferred(c, texts))
        return;
    const QList<HardnessDonor> donors = collectHardnessDonors(c.in.recipe);
    const QList<AdviceTarget> replacements =
        findHardnessSolubleCandidates(c.in.recipe, c.in.inventoryRows, c.in.config);
    // Either list being empty ends the rule, since a swap needs both sides. The log receives the
    // replacements only, so a missing donor shows up there as a non-empty list marked as having
    // none.
    if (!candidatesFound(c, texts, QStringLiteral("too_hard_hardness_gate"), replacements,
                         donors.isEmpty() || replacements.isEmpty(), QStringLiteral("hardness_reduction_replacement")))
        return;
    const HardnessReplacementSearchResult search =
        searchHardnessReplacement(c.in.recipe, c.in.inventoryRows, c.in.config, c.in.insight, donors, replacements,
                                  c.cancel, c.in.engine);
    // The guard avoids building all these strings when debug output is off. The logged count is
    // `attempts`, whereas the stage decision below uses `evaluatedTrials`.
    if (lcAdvisor().isDebugEnabled())
        qCDebug(lcAdvisor).noquote() << "[HRSG_SEARCH]" << "recipe=" + c.in.recipe.name
                                     << "reductionTargets=" + QString::number(search.donorCount)
                                     << "replacements=" + QString::number(search.replacementCount)
                                     << "evaluated=" + QString::number(search.attempts)
                                     << "selected=" + QString::fromLatin1(search.bestDonorIndex >= 0 ? "yes" : "no");
    // Both indexes must be valid because each one is used to read its own list right after this.
    if (!continueAfterStage(c.advice, texts,
                            searchStage(search.evaluatedTrials,
                                        search.bestDonorIndex >= 0 && search.bestReplacementIndex >= 0)))
        return;
    const AdviceTarget &replacement = replacements.at(search.bestReplacementIndex);
    const HardnessDonor &donor = donors.at(search.bestDonorIndex);
    const MutationTrialResult &trial = search.bestTrial;
    const double dose = search.bestDose;
    addRuleHit(c.hits, c.sequence, texts.ruleKey, texts.title, addTargetsActionText({replacement}, false, c.in.config.language),
               Text::tr("about %1 g/kg").arg(wholeGrams(dose)),
               Text::tr("The formulation has high Hardness potential and strongly favours a firm matrix."),
               QStringLiteral("Medium"), 0, 1, 1,
               Text::tr("Reducing hard binders may improve leakage, but too much reduction can reduce durability."),
               0.65);
    // A reference into the list: finish filling the item before another hit is appended, since
    // growth may move the elements.
    RecipeImprovementItem &item = c.hits.last().item;
    item.targetMetric = QStringLiteral("hardness");
    setReplacementTrial(item, replacement, dose, trial, c.in.config.language);
    // The trial's donor is preferred because it is what was simulated; the searched donor and the
    // dose fill the gaps. With a dose of 30 and a trial donor dose of 0, the item records 30 g/kg
    // taken out.
    item.donorId = trial.donorId.trimmed().isEmpty() ? donor.key : trial.donorId;
    item.donorAmount = trial.donorDose > 1e-9 ? trial.donorDose : dose;
    item.donorName = donor.displayName;
    // The donor's display name set above is the fallback. A recipe line that matches the donor id,
    // by its id or by its name, overrides it.
    const QString lineName = recipeLineName(c.in.recipe, item.donorId.trimmed(), true);
    if (!lineName.isEmpty())
        item.donorName = lineName;
    // The sentence already says "reduce", so the sign is dropped: a change of -6 points reads as
    // "by 6". predictedDeltaPoints keeps the signed value.
    item.predictionText = Text::tr("Predicted to reduce Hardness by %1 (simulated whole-recipe analysis).")
                              .arg(std::abs(trial.targetDeltaPoints));
    noteTargetedTradeOff(item);
    annotateReplacement(item, c.in.recipe, c.catalog, c.in.config.language);
}

// Tries soluble ingredients at several doses and reports the best pairing of candidate and dose;
// the donor comes from the winning trial.
void lowSolubilityRule(RuleContext &c, double solubility)
{
    using namespace RecipeImprovementAdvisor;
    if (!(solubility < 0.38))
        return;
    RuleNoteTexts texts;
    texts.ruleKey = QStringLiteral("improve.low_solubility");
    texts.title = Text::tr("Improve soluble attraction");
    texts.noCandidate = Text::tr("No eligible soluble candidate was available, so QVN could not evaluate an exact "
                                 "Solubility recommendation.");
    texts.notEvaluated = Text::tr("Solubility improvement options could not be evaluated for this recipe.");
    texts.noneMeaningful = Text::tr("No tested dry replacement produced a meaningful predicted Solubility increase at "
                                    "10–25 g/kg.");
    texts.manual = manualSoluble();
    if (solHardDeferred(c, texts))
        return;
    const QList<AdviceTarget> candidates =
        findAttractionSolubleCandidates(c.in.recipe, c.in.inventoryRows, c.in.config);
    if (!candidatesFound(c, texts, QStringLiteral("low_solubility_gate"), candidates, candidates.isEmpty(),
                         QStringLiteral("soluble_attraction_support")))
        return;
    const CandidateDoseSearchResult search = searchSolubilityCandidates(
        c.in.recipe, c.in.inventoryRows, c.in.config, c.in.insight, candidates, c.cancel, c.in.engine);
    if (!continueAfterStage(c.advice, texts, searchStage(search.evaluatedTrials, search.bestIndex >= 0)))
        return;
    const AdviceTarget &candidate = candidates.at(search.bestIndex);
    addRuleHit(c.hits, c.sequence, texts.ruleKey, texts.title, addTargetsActionText({candidate}, false, c.in.config.language),
               Text::tr("about %1 g/kg").arg(wholeGrams(search.bestDose)),
               Text::tr("Soluble / release potential looks weak."), QStringLiteral("High"), 1, 3, 1,
               Text::tr("Adding soluble attractors may improve release potential, but it can soften the bait and speed "
                        "breakdown."),
               0.7);
    RecipeImprovementItem &item = c.hits.last().item;
    item.targetMetric = QStringLiteral("solubility");
    setDryReplacementMutation(item, c.in.recipe, candidate, search.bestDose, search.bestTrial, c.catalog,
                              c.in.config.language);
    // Clamped at zero because the text has a fixed plus sign, and a negative value would read as
    // "+-2". The item's numeric delta is left unclamped.
    item.predictionText = Text::tr("Predicted Solubility increase: +%1 (simulated whole-recipe analysis).")
                              .arg(std::max(0, search.bestTrial.targetDeltaPoints));
    noteTargetedTradeOff(item);
}

// Has no threshold of its own; the caller checks leakage first. Nothing is simulated, so the item
// carries no donor, dose or predicted change from a trial, only a text range.
void lowLeakageRule(RuleContext &c)
{
    using namespace RecipeImprovementAdvisor;
    addRuleHit(c.hits, c.sequence, QStringLiteral("improve.low_leakage"), Text::tr("Improve early release"),
               Text::tr("Consider a modest soluble liquid or hydrolysate if matrix allows"), Text::tr("+5–15 g/kg"),
               Text::tr("Leakage / matrix escape looks low for early attraction."), QStringLiteral("Medium"), 1, 3, 2,
               Text::tr("Improving leakage can increase early signal, but may reduce durability if overdone."), 0.62);
    // Marks the hit as advice to be carried out by hand, in contrast to the DryReplacement kind
    // that the simulated rules set.
    c.hits.last().item.mutationKind = MutationKind::ManualAdvisory;
}

// Uses binders to slow a recipe that releases too fast. The search may succeed on solubility, on
// leakage or on both, and the class it returns decides the wording and the metric reported.
void highSolubilityRule(RuleContext &c, double solubility, double leakage)
{
    using namespace RecipeImprovementAdvisor;
    // Both limits are strict and both must be passed: solubility 0.80 with leakage 0.75 fires, but
    // 0.80 with 0.72 does not.
    if (!(solubility > 0.78 && leakage > 0.72))
        return;
    RuleNoteTexts texts;
    texts.ruleKey = QStringLiteral("improve.high_solubility");
    texts.title = Text::tr("Stabilize breakdown");
    texts.noCandidate = Text::tr("No eligible binder candidate was available, so QVN could not evaluate an exact "
                                 "release-control recommendation.");
    texts.notEvaluated = Text::tr("Release-control improvement options could not be evaluated for this recipe.");
    texts.noneMeaningful = Text::tr("No tested dry replacement produced a meaningful predicted reduction in excessive "
                                    "release at the evaluated dosages.");
    texts.manual = manualBreakdown();
    if (solHardDeferred(c, texts))
        return;
    // Shares the binding rule's candidate finder but keeps at most the first four. The same
    // shortened list goes to the search and to buildTargetDecisions, so bestIndex refers to the
    // same entry in both.
    const QList<AdviceTarget> candidates =
        findBinderCandidates(c.in.recipe, c.in.inventoryRows, c.in.config, c.in.insight).mid(0, 4);
    if (!candidatesFound(c, texts, QStringLiteral("too_high_solubility_fast_breakdown"), candidates,
                         candidates.isEmpty(), QStringLiteral("breakdown_stability_support")))
        return;
    const CandidateDoseSearchResult search = searchBreakdownStabilizer(
        c.in.recipe, c.in.inventoryRows, c.in.config, c.in.insight, candidates, c.cancel, c.in.engine);
    if (!continueAfterStage(c.advice, texts, searchStage(search.evaluatedTrials, search.bestIndex >= 0)))
        return;
    const MutationTrialResult &trial = search.bestTrial;
    QString prediction;
    // The points are worked out from the trial's before and after states for the metric being
    // named. Solubility going from 84 to 78 points gives -6, shown as 6.
    if (search.dualClass == QLatin1String("SOLUBILITY_PRIMARY"))
        prediction =
            Text::tr("Predicted to reduce Solubility by %1 (simulated whole-recipe analysis). Leakage remained "
                     "stable.")
                .arg(std::abs(mutationTargetPoints(trial.mutated, MutationTarget::Solubility)
                              - mutationTargetPoints(trial.baseline, MutationTarget::Solubility)));
    else if (search.dualClass == QLatin1String("LEAKAGE_PRIMARY"))
        prediction =
            Text::tr("Predicted to reduce Leakage by %1 (simulated whole-recipe analysis). Solubility remained "
                     "stable.")
                .arg(std::abs(mutationTargetPoints(trial.mutated, MutationTarget::Leakage)
                              - mutationTargetPoints(trial.baseline, MutationTarget::Leakage)));
    else
        prediction = Text::tr("Predicted to stabilize release (Solubility and Leakage both improved; simulated "
                              "whole-recipe analysis).");
    const AdviceTarget &candidate = candidates.at(search.bestIndex);
    addRuleHit(c.hits, c.sequence, texts.ruleKey, texts.title, addTargetsActionText({candidate}, false, c.in.config.language),
               Text::tr("about %1 g/kg").arg(wholeGrams(search.bestDose)),
               Text::tr("Breakdown may be too fast for longer sessions."), QStringLiteral("Medium"), 1, 3, 1,
               Text::tr("Adding structure may slow breakdown, but it can reduce fast attraction."), 0.6);
    RecipeImprovementItem &item = c.hits.last().item;
    // A trial that improved both metrics is filed under solubility; leakage is recorded only when
    // it was the primary gain.
    item.targetMetric = search.dualClass == QLatin1String("LEAKAGE_PRIMARY") ? QStringLiteral("leakage")
                                                                             : QStringLiteral("solubility");
    setDryReplacementMutation(item, c.in.recipe, candidate, search.bestDose, trial, c.catalog, c.in.config.language);
    // Replaces the outcomes that setDryReplacementMutation has just copied from the trial. The
    // target counts as meaningfully improved here, and the overall outcome is derived again from
    // that and the quality change. This must stay after that call and before noteTargetedTradeOff,
    // which reads the result.
    item.targetOutcome = QStringLiteral("MEANINGFUL_TARGET_IMPROVEMENT");
    item.overallOutcome = overallOutcomeName(
        int(overallOutcomeFromTarget(TargetOutcome::MeaningfulImprovement, trial.qualityDelta)));
    // Tests the catalog name, not the translated one, so the note does not depend on the display
    // language.
    if (OptimizerDecisionExplanation::isEggAlbuminName(candidate.displayName))
        prediction += QLatin1Char(' ') + OptimizerDecisionExplanation::eggAlbuminNote();
    item.predictionText = prediction;
    noteTargetedTradeOff(item);
    buildTargetDecisions(item, candidates, search.bestIndex);
}

} // namespace

// Used both to trigger the binding rule and to choose its reason text, so the two agree. Both
// limits are strict: hardness 0.39 with leakage 0.63 qualifies, while 0.40 or 0.62 exactly does
// not.
bool isSoftLeakyStructure(const RecipeCompositionInsight &insight)
{
    return normalizedMetric(insight.hardnessScore) < 0.40 && normalizedMetric(insight.leakageScore) > 0.62;
}

// Shared by the low- and high-solubility rules. It overwrites the item's outcomes and donor
// fields, so a rule that wants different values sets them afterwards. The character check comes
// last because it reads the donor and candidate fields set before it.
void setDryReplacementMutation(RecipeImprovementItem &item, const Recipe &recipe, const AdviceTarget &candidate,
                               double dose, const MutationTrialResult &trial, const IngredientCatalog *catalog,
                               const DisplayLanguage &language)
{
    setReplacementTrial(item, candidate, dose, trial, language);
    item.donorId = trial.donorId;
    // A trial that reports practically no donor dose is taken as a one-for-one swap: with a dose
    // of 20, 20 g/kg is recorded as removed.
    item.donorAmount = trial.donorDose > 1e-9 ? trial.donorDose : dose;
    setTrialDonorName(item, recipe, trial.donorId, true, catalog, language);
    annotateReplacement(item, recipe, catalog, language);
}

namespace RecipeImprovementAdvisor {

// Writes the whole binding item, including title, priority and category that the rule's hit
// already has, so it does not depend on how the item was created. The search must have a valid
// bestIndex into this same candidate list, as there is no check here.
void fillBindingAdviceItem(RecipeImprovementItem &item, const Recipe &recipe, const IngredientCatalog *catalog,
                           const RecipeCompositionInsight &baseline, const QList<AdviceTarget> &candidates,
                           const BindingCandidateSearchResult &search, const DisplayLanguage &language)
{
    const AdviceTarget &candidate = candidates.at(search.bestIndex);
    const MutationTrialResult &trial = search.bestTrial;
    const double dose = search.bestDose;
    item.ruleKey = QStringLiteral("improve.low_binding");
    item.title = Text::tr("Improve Binding");
    item.amountText = Text::tr("about %1 g/kg").arg(wholeGrams(dose));
    // Judged on the recipe before the change, so the reason explains why the rule fired and not
    // what the swap achieves.
    item.reason = isSoftLeakyStructure(baseline)
                      ? Text::tr("Binding support may be insufficient under higher liquid load, so the bait can break "
                                 "down more quickly.")
                      : Text::tr("Binding appears moderate; review binder balance if liquids are increased.");
    item.priorityText = QStringLiteral("High");
    item.category = 0;
    item.ingredientAction = 3;
    item.priorityLevel = 1;
    item.tradeOff = Text::tr("Adding binder may improve rolling and durability, but too much can slow leakage.");
    item.confidence = 0.7;
    item.targetMetric = QStringLiteral("binding");
    setReplacementTrial(item, candidate, dose, trial, language);
    // Copied without the fallbacks used by the other rules, because lowBindingRule has already
    // turned away trials with a blank donor or a negligible dose. The name is looked up by id
    // only.
    item.donorId = trial.donorId;
    item.donorAmount = trial.donorDose;
    setTrialDonorName(item, recipe, trial.donorId, false, catalog, language);
    item.predictionText =
        Text::tr("Predicted Binding improvement: +%1 (simulated whole-recipe analysis).").arg(trial.targetDeltaPoints);
    noteTargetedTradeOff(item);
    if (OptimizerDecisionExplanation::isEggAlbuminName(candidate.displayName))
        item.predictionText += QLatin1Char(' ') + OptimizerDecisionExplanation::eggAlbuminNote();
    // Appended after noteTargetedTradeOff, which would otherwise wipe it out; it therefore follows
    // either the general binder warning or the targeted trade-off sentence.
    if (candidate.displayName.contains(QLatin1String("Rennet Casein"), Qt::CaseInsensitive))
        item.tradeOff +=
            QLatin1Char(' ')
            + Text::tr("Rennet Casein uses the generic binder-protein functional path in the current model.");
    buildBindingCandidateDecisions(item, candidates, search);
    annotateReplacement(item, recipe, catalog, language);
}

// Runs the rules in a fixed order, and the shared sequence counter is passed along, so reordering
// the calls changes the order in which hits are appended.
void addStructureRules(QList<RuleHit> &hits, int &sequence, RecipeImprovementAdvice &advice,
                       const StructureRuleInputs &inputs)
{
    const RecipeCompositionInsight &insight = inputs.insight;
    const double binding = normalizedMetric(insight.bindingScore);
    const double solubility = normalizedMetric(insight.solubilityScore);
    const double hardness = normalizedMetric(insight.hardnessScore);
    const double leakage = normalizedMetric(insight.leakageScore);
    // Compared on the raw score, unlike the four metrics above, which are normalised first.
    // Exactly 55 already counts as strong.
    const bool structureStrong = insight.structureScore >= 55.0;
    // Filled by position, so the values must follow the order in which RuleContext declares its
    // fields. The two adjacent flags would swap without a compile error.
    RuleContext c{hits,
                  sequence,
                  advice,
                  inputs,
                  inputs.config.catalog,
                  inputs.config.cancelFlag,
                  !inputs.inventoryRows.isEmpty(),
                  inputs.config.catalog && !inputs.config.catalog->isEmpty()};
    lowBindingRule(c, binding, isSoftLeakyStructure(insight), structureStrong);
    tooHardRule(c, hardness, solubility);
    lowSolubilityRule(c, solubility);
    // The two rules exclude each other. Leakage between 0.34 and 0.72 still enters the second one
    // but leaves at its first test, so neither adds anything in that range.
    if (leakage < 0.34)
        lowLeakageRule(c);
    else
        highSolubilityRule(c, solubility, leakage);
}

} // namespace RecipeImprovementAdvisor
