#pragma once

#include "advisor/wafter/BoilieToWafterAdvice.h"

#include <QList>
#include <QSet>
#include <QString>

/*
 * Turns the proposals of one development path into at most three
 * recommendations: cheap structural checks, a dry run of the candidate analysis
 * on a recipe copy, safeguards, a minimum improvement, then ranking.
 */

/**
 * The checks that run before a dry run, in order: operation count, dry mass,
 * duplicate key (remembered in `seenKeys`), displacement, application to a copy
 * of `recipe` (left in `copy`) and the copy's dry mass. Returns the refusal id,
 * or an empty text when the proposal may be dry-run.
 */
QString precheckWafterProposal(const WafterDevelopmentProposal &proposal, const Recipe &recipe,
                               QSet<QString> &seenKeys, Recipe *copy);

/** The projection keeps the mechanics safe against the baseline on the path of `targetKind`. */
bool wafterProjectionPassesSafeguards(const WafterCandidateSnapshot &baseline,
                                      const WafterCandidateSnapshot &projected, int targetKind);

/** Readiness, failed gates and the path's weighted metric changes of the projection. */
double wafterImprovementScore(const WafterCandidateSnapshot &baseline, const WafterCandidateSnapshot &projected,
                              int targetKind);

/**
 * "reject_meaningful_improvement" below 0.01, "reject_confidence_limited_benefit"
 * below 0.015 when the advice is confidence-limited (availability 1); else empty.
 */
QString wafterImprovementRefusal(double improvementScore, int adviceAvailability);

/** The ordering score of an accepted recommendation on a (possibly blocked) path. */
double wafterRecommendationRankScore(const WafterDevelopmentRecommendation &recommendation, int targetKind,
                                     bool blocked);

/**
 * Sorts by rank score (then fingerprint), keeps only mechanical goals on a
 * blocked path when any exists, and cuts to three.
 */
QList<WafterDevelopmentRecommendation> rankWafterRecommendations(QList<WafterDevelopmentRecommendation> accepted,
                                                                 bool blocked);

/**
 * Evaluates `proposals` in order (at most 18 dry runs), counting refusals and
 * dry runs in the advice, and returns the ranked recommendations.
 */
QList<WafterDevelopmentRecommendation> evaluateWafterProposals(WafterPathContext &context, int targetKind,
                                                               const QList<WafterDevelopmentProposal> &proposals,
                                                               bool blocked);
