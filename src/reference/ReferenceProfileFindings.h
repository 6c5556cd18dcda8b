#pragma once

#include "analysis/findings/LimitingFactorInputs.h"
#include "reference/ReferenceProfileEvaluation.h"

/**
 * The part of an evaluation that the limiting-factor and explanation findings
 * read: profile id, deviating and matched property ids and the number of
 * targets that could not be compared.
 */
ReferenceProfileOutcome referenceProfileOutcome(const ReferenceProfileEvaluation &evaluation);
