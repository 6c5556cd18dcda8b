/*
 * Narrows an evaluation to its outcome; the id lists keep the evaluation's ascending order, while
 * rows and ratios stay behind.
 */
#include "reference/ReferenceProfileFindings.h"

ReferenceProfileOutcome referenceProfileOutcome(const ReferenceProfileEvaluation &evaluation)
{
    ReferenceProfileOutcome outcome;
    outcome.profileId = evaluation.profileId;
    outcome.deviationPropertyIds = evaluation.deviationPropertyIds;
    outcome.matchedPropertyIds = evaluation.matchedPropertyIds;
    outcome.notComparableCount = evaluation.notComparableCount;
    return outcome;
}
