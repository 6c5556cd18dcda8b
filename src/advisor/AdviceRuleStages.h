#pragma once

#include "core/RecipeImprovementAdvice.h"

#include <QString>

/** Where a searching rule ended: left to a background job, without candidates, or after its search. */
enum class RuleStage {
    Pending,
    NoCandidate,
    /** The search judged no trial at all. */
    NotEvaluated,
    NoneMeaningful,
    NoDonor,
    Found,
};

/**
 * The evaluation-note texts of a searching rule, translated. A rule that never
 * ends in a stage may leave its message empty.
 */
struct RuleNoteTexts
{
    QString ruleKey;
    QString title;
    QString noCandidate;
    QString notEvaluated;
    QString noneMeaningful;
    QString noDonor;
    /** Manual advisory line put under the no-candidate and none-meaningful messages; may be empty. */
    QString manual;
};

/**
 * The stage of a finished search. A search that judged no trial tested
 * nothing, so it is not reported as "none meaningful".
 */
RuleStage searchStage(int evaluatedTrials, bool found);

/**
 * Appends the evaluation note of `stage` to `advice` and returns false, the
 * rule ending there; returns true for `Found`, where the rule builds its
 * item. `Pending` also sets `*pendingFlag` when given.
 */
bool continueAfterStage(RecipeImprovementAdvice &advice, const RuleNoteTexts &texts, RuleStage stage,
                        bool *pendingFlag = nullptr);

/** "Checking improvement options…", the message of a pending note. */
QString pendingEvaluationText();
