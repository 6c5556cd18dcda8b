#pragma once

#include "presentation/hookbait/HookbaitExplanation.h"

struct BoilieWafterCandidateAnalysis;
struct HookbaitReleaseEvidence;
struct HookbaitSignalAdvantage;
struct HookbaitTargetProfileResult;
struct HookbaitTimeModel;

/*
 * Explanation builders for the release evidence, a target profile, the signal
 * advantage, the time model and the wafter candidate. Each appends through
 * `appendHookbaitExplanationItem` and takes its confidence from the result.
 */

/**
 * The distinction between soluble release and structural breakdown, and at most one
 * release pattern. Nothing for evidence that was not evaluated and has neither a
 * release nor a breakdown level.
 */
void addReleaseVsBreakdownExplanations(QList<HookbaitExplanationItem> &items,
                                       const HookbaitReleaseEvidence &evidence);
/** Readiness, failed mandatory gates, largest advisory deviation and limitations of one profile. */
void addProfileReadinessExplanations(QList<HookbaitExplanationItem> &items,
                                     const HookbaitTargetProfileResult &profile);
/** One item for the advantage level; codes that would claim fish behaviour are not copied. */
void addSignalAdvantageExplanation(QList<HookbaitExplanationItem> &items, const HookbaitSignalAdvantage &advantage);
/** One checkpoint trajectory item; nothing for a model not applicable and without checkpoints. */
void addTimeModelTrajectoryExplanation(QList<HookbaitExplanationItem> &items, const HookbaitTimeModel &timeModel);
/** The statement that the candidate analysis converts nothing, with the candidate's non-claims. */
void addCandidateNotConversionExplanation(QList<HookbaitExplanationItem> &items,
                                          const BoilieWafterCandidateAnalysis &candidate);

/** The fixed headline and body keys these builders can emit. */
QStringList hookbaitModelExplanationKeys();
