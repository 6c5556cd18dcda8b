/*
 * Estimates the heap one insight holds by descending through its nested structs, with one small
 * overload per struct type. The entry point at the end gives the insight's own texts and its parts
 * to `HeapBytes::sum`, and the overloads give their members to the same function, so the count
 * works down to plain texts and lists. No overload is called by name here; `HeapBytes::sum` is
 * their way in, by argument type. Inner structs come before the structs that hold them. The
 * functions keep no state and change nothing, so a result describes the insight only as it was
 * when weighed.
 */
#include "analysis/results/InsightHeapBytes.h"

#include "analysis/results/RecipeCompositionInsight.h"
#include "core/HeapBytes.h"

// Each walk lists the texts and lists of its struct; numbers, flags and enums
// live in the owner's block. A member added to one of these structs belongs
// in its walk, or the cache holding insights underweighs them.

static qsizetype heapBytes(const DigestibilitySourceEntry &e)
{
    return HeapBytes::sum(e.key, e.source);
}

static qsizetype heapBytes(const DigestibilityTrace &t)
{
    // The label is a text of this struct itself, while `sources` leads on to the entry walk above;
    // three entries mean three keys and three source texts on top of the label.
    return HeapBytes::sum(t.confidenceLabel, t.sources);
}

static qsizetype heapBytes(const CoreScoreTrace &t)
{
    // Just one term, since by the rule at the top the trace's plain numbers add nothing. This link
    // must stay even so: without it the confidence label and the source entries below it would
    // drop out of the total.
    return HeapBytes::sum(t.digestibility);
}

static qsizetype heapBytes(const DoughStructureContribution &c)
{
    return HeapBytes::sum(c.id, c.name, c.mechanism);
}

static qsizetype heapBytes(const DoughStructureAssessment &d)
{
    return HeapBytes::sum(d.contributions);
}

static qsizetype heapBytes(const CrossSystemEffect &e)
{
    // Ids are texts like any other here, so they count beside the evidence and the explanation.
    return HeapBytes::sum(e.sourceSystemId, e.targetSystemId, e.evidence, e.explanation, e.ruleId);
}

static qsizetype heapBytes(const FunctionalSystemEvidence &e)
{
    return HeapBytes::sum(e.systemId, e.analyticalEvidence, e.ingredientContributionEvidence, e.interactionEvidenceIds,
               e.referenceProfileEvidence, e.decisionEvidence, e.supportingSystemEvidence,
               e.restrictingSystemEvidence, e.limitations, e.provenance);
}

static qsizetype heapBytes(const FunctionalSystemBalance &b)
{
    return HeapBytes::sum(b.strongestSystemIds, b.weakestEvaluableSystemIds, b.restrictedSystemIds, b.conflictingSystemPairs,
               b.wellBalancedPairs, b.dominantTradeOff, b.summaryExplanation);
}

static qsizetype heapBytes(const FunctionalSystemResult &r)
{
    // `evidence` is a struct with a walk of its own, so this one term brings in the texts and
    // lists named there. `limitations` appears in both structs as separate members, so both have
    // to be passed.
    return HeapBytes::sum(r.systemId, r.primaryContributors, r.supportingContributors, r.detectedInteractionIds,
               r.supportingSystems, r.restrictingSystems, r.strengths, r.limitations, r.explanation,
               r.confidenceExplanation, r.evidence, r.activatedRuleIds);
}

static qsizetype heapBytes(const FunctionalSystemSnapshot &s)
{
    // `systems` multiplies: with eight results the result walk runs eight times, and the evidence
    // walk inside it eight times too. `balance` is a single nested struct and is walked once.
    return HeapBytes::sum(s.systems, s.strongestSystems, s.limitedSystems, s.conflictedSystems, s.crossSystemEffects, s.balance,
               s.coverageSummary, s.confidenceSummary, s.unknownReasons, s.generatedAtUtc);
}

static qsizetype heapBytes(const RelationshipEvidence &e)
{
    return HeapBytes::sum(e.sourceTitle, e.sourceReference, e.authorOrOrganization, e.evidenceScope, e.notes, e.addedAt);
}

static qsizetype heapBytes(const DetectedInteraction &d)
{
    // `conditionResults` and `snapshotFields` have no overload in this file, so their types must
    // be ones that `HeapBytes::sum` can already weigh. If either becomes a list of structs with
    // texts, that struct needs a walk here.
    return HeapBytes::sum(d.relationshipId, d.matchedParticipants, d.missingParticipants, d.conditionResults, d.evidence,
               d.explanation, d.affectedDomains, d.snapshotFields);
}

static qsizetype heapBytes(const IngredientRelationshipSnapshot &s)
{
    return HeapBytes::sum(s.detectedInteractions, s.coverageSummary, s.confidenceSummary, s.unknownReasons, s.generatedAtUtc);
}

static qsizetype heapBytes(const RecipeExplainabilityEvidenceRef &r)
{
    return HeapBytes::sum(r.kind, r.id);
}

static qsizetype heapBytes(const RecipeExplainabilityStatement &s)
{
    return HeapBytes::sum(s.statementId, s.title, s.body, s.coverageId, s.evidenceReferences, s.limitationReferences,
               s.relatedIngredientIds, s.relatedSystemIds, s.relatedRelationshipIds, s.relatedRecommendationIds);
}

static qsizetype heapBytes(const RecipeExplainabilityReport &r)
{
    // The count goes three levels deep: report, statements, then the evidence references of each
    // statement. Ten statements with two references each add twenty kinds and twenty ids to the
    // report's own texts.
    return HeapBytes::sum(r.reportId, r.recipeName, r.assignedReferenceProfileId, r.executiveSummary, r.secondaryStrategies,
               r.statements, r.sectionOrder, r.omittedSections, r.omittedReasons, r.contradictionsSuppressed,
               r.overallCoverageId, r.generatedAtUtc);
}

static qsizetype heapBytes(const PerformanceContribution &c)
{
    // `attributionKind` and `polarity` are enums in this struct and are therefore left out. The
    // recorder fills the three ids from one QString, which Qt can keep as one shared buffer, yet
    // each id is still passed as a member of its own.
    return HeapBytes::sum(c.contributionId, c.stageId, c.categoryId, c.category, c.explanationKey, c.explanationArguments,
               c.explanation, c.calculationSource);
}

static qsizetype heapBytes(const BreakdownIngredientImpact &i)
{
    // Unlike in `PerformanceContribution`, `attributionKind` is listed here, so it has to be a
    // type that `HeapBytes::sum` accepts. Impacts of the same share class get their explanation
    // from one translated QString, but every impact passes its own copy.
    return HeapBytes::sum(i.ingredientId, i.ingredientName, i.role, i.explanation, i.attributionKind);
}

static qsizetype heapBytes(const RecipePerformanceBreakdown &b)
{
    // Weigh a breakdown only after it has been built and finalized: building replaces the impacts
    // and saturation messages, and finalizing can remove or append contribution rows, so an
    // earlier figure no longer fits.
    return HeapBytes::sum(b.generatedAtUtc, b.contributions, b.ingredientImpacts, b.saturationMessages,
               b.recipeTypeModifierNotes);
}

static qsizetype heapBytes(const StyleArchetypeSuitability &s)
{
    return HeapBytes::sum(s.styleId, s.legacyStyleNote, s.styleFitReasons);
}

static qsizetype heapBytes(const LimitingAminoGroup &g)
{
    return HeapBytes::sum(g.name, g.severity);
}

static qsizetype heapBytes(const AminoGroupContributor &c)
{
    return HeapBytes::sum(c.ingredientId, c.displayName, c.groupKey, c.groupLabel, c.kindLabel, c.sourceText);
}

static qsizetype heapBytes(const AminoGroupBreakdown &b)
{
    // Contributors, diluters and good sources are three separate members, so an ingredient present
    // in more than one of them is passed once for each.
    return HeapBytes::sum(b.key, b.label, b.contributors, b.diluters, b.goodSources, b.note);
}

static qsizetype heapBytes(const AminoLimitingResult &a)
{
    return HeapBytes::sum(a.limitingGroups, a.confidenceText, a.methodText, a.warnings, a.dominantSource, a.confidenceLabel,
               a.sourceLabel, a.dominantSourceType, a.primarySourceReference, a.primarySourceNote, a.sourceList,
               a.groupBreakdown);
}

static qsizetype heapBytes(const FreeAminoSignalResult &f)
{
    return HeapBytes::sum(f.intensityLabel, f.note, f.topContributors);
}

static qsizetype heapBytes(const DecisionEvidenceCoverage &e)
{
    return HeapBytes::sum(e.requiredProperties, e.availableProperties, e.partialProperties, e.unavailableProperties,
               e.legacyProperties);
}

static qsizetype heapBytes(const CandidateDecision &d)
{
    return HeapBytes::sum(d.displayName, d.key, d.sourceTag, d.reasonCode, d.explanation, d.targetOutcome, d.donorId);
}

static qsizetype heapBytes(const DoseSearchSummary &d)
{
    return HeapBytes::sum(d.reasonCode, d.bandBefore, d.bandAfter, d.sourceId, d.replacementId);
}

static qsizetype heapBytes(const RecipeImprovementItem &i)
{
    // The largest walk here, and it runs once per advice item, so a text forgotten in it is missed
    // as many times as there are items. `candidateDecisions`, `evidenceProperties` and
    // `doseSearch` lead on to further structs; the other members are the item's own.
    return HeapBytes::sum(i.title, i.suggestion, i.amountText, i.reason, i.priorityText, i.ruleKey, i.detail, i.candidateName,
               i.candidateId, i.amountUnit, i.tradeOff, i.mergeKey, i.source, i.evidence, i.evidenceProperties,
               i.targetMetric, i.predictionText, i.donorId, i.donorName, i.candidateDecisions, i.targetOutcome,
               i.overallOutcome, i.guardIngredientId, i.guardIngredientName, i.guardFamilyBefore,
               i.guardFamilyAfter, i.characterWarning, i.characterNotes, i.roleTextKey, i.roleText,
               i.watchOutText, i.issueText, i.whyThisOption, i.doseSearch);
}

static qsizetype heapBytes(const AdviceEvaluationNote &n)
{
    return HeapBytes::sum(n.ruleKey, n.title, n.message, n.status, n.evidence);
}

static qsizetype heapBytes(const RecipeImprovementAdvice &a)
{
    // Items and evaluation notes are weighed separately, so advice without any item still counts
    // the notes that came with it.
    return HeapBytes::sum(a.items, a.evaluationNotes, a.summary, a.notes, a.goalProfileId);
}

static qsizetype heapBytes(const HookbaitEvidenceContribution &c)
{
    return HeapBytes::sum(c.id, c.label, c.explanation, c.contributors);
}

static qsizetype heapBytes(const HookbaitEvidenceLimitation &l)
{
    return HeapBytes::sum(l.code, l.title, l.detail, l.reason, l.affectedItems);
}

static qsizetype heapBytes(const HookbaitReleaseEvidence &e)
{
    return HeapBytes::sum(e.releaseSignals, e.breakdownFactors, e.retentionFactors, e.limitations, e.strengths, e.methodology,
               e.fingerprint);
}

static qsizetype heapBytes(const HookbaitTargetResult &t)
{
    return HeapBytes::sum(t.id);
}

static qsizetype heapBytes(const HookbaitTargetProfileResult &r)
{
    // `targets` leads to a walk that adds just an id per target, so most of what varies here comes
    // from the gates, limitations and methodology texts.
    return HeapBytes::sum(r.targets, r.failedGates, r.limitations, r.methodology, r.releaseEvidenceMethodology, r.fingerprint);
}

static qsizetype heapBytes(const HookbaitGroupContribution &c)
{
    return HeapBytes::sum(c.groupId);
}

static qsizetype heapBytes(const HookbaitScoreAdjustment &a)
{
    return HeapBytes::sum(a.adjustmentId, a.reasonCode);
}

static qsizetype heapBytes(const HookbaitMetricEvidence &e)
{
    return HeapBytes::sum(e.evidenceId, e.groupId, e.sourceKey, e.metricId, e.relatedIds);
}

static qsizetype heapBytes(const HookbaitPerformanceIssue &i)
{
    return HeapBytes::sum(i.code, i.messageKey, i.detail, i.relatedIds);
}

static qsizetype heapBytes(const HookbaitPerformanceDimension &d)
{
    // Four of these members, from `contributions` to `issues`, reach the small walks above; the
    // rest are texts and lists of the dimension itself.
    return HeapBytes::sum(d.contributions, d.adjustments, d.evidence, d.issues, d.strengths, d.limitingFactors,
               d.methodologyId, d.note, d.aminoRouteId);
}

static qsizetype heapBytes(const HookbaitDualPerformance &p)
{
    // Both sides are passed in full, so the dimension walk runs twice for each dual result.
    return HeapBytes::sum(p.mechanical, p.biological, p.methodologyId, p.fingerprint);
}

static qsizetype heapBytes(const HookbaitTimeCheckpoint &c)
{
    return HeapBytes::sum(c.strengths, c.risks, c.fingerprint);
}

static qsizetype heapBytes(const HookbaitTimeModel &m)
{
    // Each checkpoint brings its own strengths, risks and fingerprint, so the figure grows with
    // the number of checkpoints as well as with the model's texts.
    return HeapBytes::sum(m.checkpoints, m.trajectoryFormulaVersion, m.outputSemanticVersion, m.methodology,
               m.referenceEnvironment, m.trajectoryFingerprint, m.semanticFingerprint, m.limitations);
}

qsizetype insightHeapBytes(const RecipeCompositionInsight &i)
{
    // Members held directly by the insight. Share lists such as `ingredientShares` pair a text
    // with a number and have no walk in this file, so `HeapBytes::sum` has to weigh such pairs
    // itself.
    const qsizetype texts =
        HeapBytes::sum(i.digestibilityConfidenceText, i.bindingText, i.solubilityText, i.digestibilityText, i.oilText,
            i.hardnessText, i.leakageText, i.porosityText, i.warnings, i.usagePurposeWarnings, i.behaviourInsights,
            i.attractionDetails, i.nutritionDetails, i.structureDetails, i.ingredientConflicts,
            i.performanceWarnings, i.nutritionNotes, i.optimizationSuggestions, i.formulationSuggestions,
            i.qualityLabel, i.baitTypeLabel, i.popupBuoyancyClassText, i.finishedWaterSources,
            i.finishedProfileTags, i.finishedBaitProblemKeys, i.finishedBaitProblemTexts, i.baitStyleId,
            i.suggestedIngredients, i.missingInventoryIngredients, i.ingredientShares, i.costShares,
            i.roleGroupPercentages);
    // The nested structs, each with an overload above. A new part needs both its walk and a term
    // here; with the walk alone its heap would never reach the total.
    const qsizetype parts =
        HeapBytes::sum(i.scoreTrace, i.doughStructure, i.functionalSystems, i.interactionEvidence, i.explainabilityReport,
            i.performanceBreakdown, i.styleArchetypeSuitability, i.aminoLimiting, i.freeAminoSignal,
            i.improvementAdvice, i.hookbaitReleaseEvidence, i.hookbaitTargetBalanced, i.hookbaitTargetHnv,
            i.hookbaitDualPerformance, i.hookbaitTimeModel);
    // The two groups name different members, so nothing is added twice: 4,000 bytes of texts and
    // 10,000 of parts give 14,000.
    return texts + parts;
}
