#pragma once

#include "presentation/hookbait/HookbaitExplanation.h"

struct BoilieWafterCandidateAnalysis;
struct HookbaitPerformanceDimension;
struct HookbaitReleaseEvidence;
struct HookbaitSignalAdvantage;
struct HookbaitTargetProfileResult;
struct HookbaitTimeModel;

/** One explanation request. Every pointer is borrowed, read only and may be null (not given). */
struct HookbaitExplanationInput
{
    HookbaitExplanationContext context = HookbaitExplanationContext::NativeWafterCurrent;
    /** 0 boilie, 1 wafter, 2 popup. */
    int baitType = 1;
    const HookbaitPerformanceDimension *mechanical = nullptr;
    const HookbaitPerformanceDimension *biological = nullptr;
    const HookbaitReleaseEvidence *releaseEvidence = nullptr;
    const HookbaitTargetProfileResult *balancedProfile = nullptr;
    const HookbaitTargetProfileResult *hnvProfile = nullptr;
    const HookbaitTimeModel *timeModel = nullptr;
    const HookbaitSignalAdvantage *signalAdvantage = nullptr;
    const BoilieWafterCandidateAnalysis *candidateAnalysis = nullptr;
    /** Further fingerprints to list as sources. */
    QStringList extraSources;
};

inline constexpr int kHookbaitExplanationMaxItems = 6;

/**
 * The capped (at most six), ordered and fingerprinted explanation set of the given
 * results. A candidate analysis fills the results the input leaves out. An input
 * without results gives an empty set, not applicable, with sources and fingerprint.
 */
HookbaitExplanationSet buildHookbaitExplanations(const HookbaitExplanationInput &input);

/**
 * Makes sure each of `pinnedIds` found in `fullItems` is among `kept`: appended while
 * below `maximum`, else it replaces the last kept item that is not pinned (the last
 * one when all are). `kept` never grows beyond `maximum` and ends canonically sorted.
 */
void pinHookbaitExplanations(QList<HookbaitExplanationItem> &kept, const QList<HookbaitExplanationItem> &fullItems,
                             const QStringList &pinnedIds, int maximum);

/**
 * Sorts a copy of `built`, keeps at most `maximum`, pins, and returns the kept list;
 * `suppressed` receives how many built items were cut.
 */
QList<HookbaitExplanationItem> capHookbaitExplanations(const QList<HookbaitExplanationItem> &built,
                                                       const QStringList &pinnedIds, int maximum, int &suppressed);

/** Counts trade-offs and unchanged areas, fingerprints items and set, writes the diagnostic lines. */
void finalizeHookbaitExplanationSet(HookbaitExplanationSet &set);

/** Digest of methodology, context, applicability, counts, sources and item fingerprints; order-free. */
QString hookbaitExplanationSetFingerprint(const HookbaitExplanationSet &set);

/** Appends the input's extra sources and the fingerprints of the results it gives directly, each once. */
void collectHookbaitExplanationSources(HookbaitExplanationSet &set, const HookbaitExplanationInput &input);
