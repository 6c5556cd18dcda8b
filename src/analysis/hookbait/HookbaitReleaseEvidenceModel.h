#pragma once

#include "analysis/results/HookbaitReleaseEvidence.h"

#include <QString>
#include <QStringList>

struct BaitPhysicsEstimate;
struct Recipe;
struct RecipeCompositionInsight;
struct RecipeConfidence;

/** What the release evidence reads; every pointer is borrowed and may be null. */
struct HookbaitReleaseEvidenceInput
{
    /** Its lines and extra water are read. */
    const Recipe *recipe = nullptr;
    /** The finished composition analysis of that recipe. */
    const RecipeCompositionInsight *insight = nullptr;
    /** Its balance score (0..100) and its density-fallback flag are read. */
    const BaitPhysicsEstimate *physics = nullptr;
    /** Null when no confidence was evaluated. */
    const RecipeConfidence *recipeConfidence = nullptr;
    /** 0 boilie, 1 wafter, 2 pop-up. */
    int baitKind = 0;
    /** Evaluate a boilie as a hook bait (the boilie release audit). */
    bool boilieAsHookbait = false;
};

/**
 * The static release evidence of a hook bait: soluble release potential,
 * structural breakdown risk, structural retention and release quality with their
 * levels, the evidence confidence, the signals and factors behind them, the
 * limitations and non-claims, strengths and a fingerprint. Never fails: a bait
 * kind it does not serve or a recipe without amounts gives an unevaluated record
 * without limitations, missing inputs an unevaluated record with the single
 * "release_evidence_incomplete" limitation. Pure and reentrant.
 */
HookbaitReleaseEvidence buildHookbaitReleaseEvidence(const HookbaitReleaseEvidenceInput &input);

/**
 * The level of a 0..1 value: 5 when `available` is false, else 0 below 0.15,
 * 1 below 0.35, 2 below 0.55, 3 below 0.75 and 4 above (the value clamped first,
 * a non-finite one counting as 0).
 */
int releaseEvidenceLevel(double value, bool available);

/** "very_low" … "very_high" for 0..4; every other value "unavailable". */
QString releaseEvidenceLevelName(int level);

/**
 * True when the lower-cased `text` contains any keyword, lower-cased, as a
 * substring; the first hit ends the test. False for an empty keyword list; an
 * empty keyword matches any text.
 */
bool textContainsAnyKeyword(const QString &text, const QStringList &keywords);

/**
 * The release evidence fingerprint: the five values (release, breakdown risk,
 * retention, quality, confidence) with six decimals and the methodology, joined
 * by "|", hashed as every hook-bait fingerprint.
 */
QString releaseEvidenceFingerprint(const HookbaitReleaseEvidence &evidence);
