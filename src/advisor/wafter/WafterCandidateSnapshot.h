#pragma once

#include "advisor/wafter/BoilieToWafterAdvice.h"

#include <QStringList>

/**
 * What the advisor reads of `candidate`: readiness, gates and metrics of both
 * profiles (the release metrics taken from the release evidence when present),
 * both performance dimensions and the time model, with one metric delta
 * (before = after) per focus metric id. Pure.
 */
WafterCandidateSnapshot buildWafterCandidateSnapshot(const BoilieWafterCandidateAnalysis &candidate,
                                                     const QStringList &focusMetricIds);
