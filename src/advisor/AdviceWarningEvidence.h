#pragma once

#include "core/DisplayLanguage.h"

#include <QString>

struct RecipeDiagnosticFinding;
struct RecipeImprovementAdvice;
struct RecipeWarningList;

/** What the advisor established for the rule behind a warning. */
enum class AdviceEvidenceState : int {
    EFFECTIVE_EXACT = 0,
    TESTED_NONE_MEANINGFUL = 1,
    NOT_EVALUABLE = 2,
    /** Nothing about the rule in the advice: the warning keeps a specific action. */
    NO_EVIDENCE = 3,
    EVALUATION_PENDING = 4,
};

/** One rule's evidence and the action text it gives its warnings. */
struct AdviceEvidence
{
    AdviceEvidenceState state = AdviceEvidenceState::NO_EVIDENCE;
    /** Defaults to the generic "Review this warning before production.". */
    QString actionText;
    /** An exact replacement's add and reduce lines, with which `actionText` starts; empty otherwise. */
    QString changeText;
    /** An exact replacement's lines after the change and its prediction note (predicted effect, warnings). */
    QString effectText;

    AdviceEvidence();
};

/*
 * Puts into the recommended action of the binding, hardness and solubility
 * warnings what the advisor found for the matching rule: an exact
 * replacement, that nothing tested helped, that nothing could be evaluated,
 * or that the evaluation is still running. Passes are repeatable: running one
 * again with the same advice changes nothing. Ingredients are named in
 * `language`. GUI thread. Texts in the
 * context "RecommendationMutationPresentation".
 */

AdviceEvidence bindingAdviceEvidence(const RecipeImprovementAdvice &advice, const DisplayLanguage &language);
AdviceEvidence hardnessAdviceEvidence(const RecipeImprovementAdvice &advice, const DisplayLanguage &language);
/** For "improve.low_solubility" or "improve.high_solubility". */
AdviceEvidence solubilityAdviceEvidence(const RecipeImprovementAdvice &advice, const QString &ruleKey, const DisplayLanguage &language);

/** Rewrites the "low binding" and "crumbly" warnings. */
void applyBindingAdviceToWarnings(RecipeWarningList &warnings, const RecipeImprovementAdvice &advice, const DisplayLanguage &language);
/** Rewrites the "very hard", "rigid" and slow-release warnings. */
void applyHardnessAdviceToWarnings(RecipeWarningList &warnings, const RecipeImprovementAdvice &advice, const DisplayLanguage &language);
/** Rewrites the low- and high-solubility warnings; the high evidence wins where both match. */
void applySolubilityAdviceToWarnings(RecipeWarningList &warnings, const RecipeImprovementAdvice &advice, const DisplayLanguage &language);

/** Sets the finding's action from `evidence` and moves its text into an empty detail. */
void applySolubilityEvidenceToFinding(const AdviceEvidence &evidence, RecipeDiagnosticFinding &finding);

/** A status word or machine token of the hardness evidence that must not show as a detail. */
bool isInternalEvidenceToken(const QString &text);
/** The same for the binding evidence. */
bool isInternalBindingEvidenceToken(const QString &text);
