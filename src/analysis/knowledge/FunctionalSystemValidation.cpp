/*
 * Keeps the findings in the order they are reported; one that is not an error leaves `valid`
 * unchanged.
 */
#include "analysis/knowledge/FunctionalSystemValidation.h"

void FunctionalSystemValidationResult::addIssue(const QString &code, const QString &message, bool isError,
                                                const QString &systemId, const QString &ruleId)
{
    issues.append(FunctionalSystemValidationIssue{code, message, isError, systemId, ruleId});
    if (isError)
        valid = false;
}
