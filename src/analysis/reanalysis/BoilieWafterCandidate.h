#pragma once

#include "analysis/results/HookbaitDualPerformance.h"
#include "analysis/results/HookbaitReleaseEvidence.h"
#include "analysis/results/HookbaitTargetProfileResult.h"
#include "analysis/results/HookbaitTimeModel.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;

/** What one candidate analysis reads; all three are borrowed and required. */
struct BoilieWafterCandidateInput
{
    const Recipe *recipe = nullptr;
    /** The rows the composition analysis reads as its ingredient catalog. */
    const QList<InventoryIngredientRow> *ingredientRows = nullptr;
    const InsightConfig *config = nullptr;
};

/**
 * A boilie read as a wafter: the hook-bait results of a projected copy whose bait
 * type is "wafter", how far they can be relied on, and what the reading does not
 * claim. Nothing is converted and nothing is stored.
 */
struct BoilieWafterCandidateAnalysis
{
    /** The projected analysis ran. */
    bool applicable = false;
    /** Detected bait type of the source: 0 boilie, 1 wafter, 2 pop-up. */
    int sourceBaitType = 0;
    /** Always 1: the recipe is read as a wafter. */
    int candidateBaitType = 1;
    HookbaitAvailability availability = HookbaitAvailability::NotApplicable;
    /** 0..1. */
    double confidence = 0.0;
    std::optional<HookbaitReleaseEvidence> releaseEvidence;
    std::optional<HookbaitTargetProfileResult> balancedProfile;
    std::optional<HookbaitTargetProfileResult> hnvProfile;
    std::optional<HookbaitDualPerformance> dualPerformance;
    std::optional<HookbaitTimeModel> timeModel;
    /** The ten candidate non-claims, then the projected release evidence's limitation codes. */
    QStringList nonClaims;
    QStringList strengths;
    QString methodologyId = QStringLiteral("boilie_wafter_candidate_analysis_4.10i.1");
    /** `recipeContentFingerprint` of the source recipe. */
    QString contentFingerprint;
    /** 40 lower-case hex characters. */
    QString fingerprint;
};

/**
 * Analyses the boilie of `input` as a wafter candidate: one full composition
 * analysis of the projection, cache off. Runs on the caller's thread and keeps
 * nothing. Never fails: a missing input or a recipe that is not a boilie gives
 * a not-applicable result (the latter with its content fingerprint).
 */
BoilieWafterCandidateAnalysis analyzeBoilieAsWafterCandidate(const BoilieWafterCandidateInput &input);

/**
 * Completes `analysis` from the insight of its projection: copies the five
 * hook-bait sections, sets confidence, availability, non-claims, strengths and
 * fingerprint, and marks it applicable. `analyzeBoilieAsWafterCandidate` ends
 * with this; it is separate so a projection's insight can be read on its own.
 */
void completeBoilieWafterCandidate(BoilieWafterCandidateAnalysis &analysis, const RecipeCompositionInsight &insight);

/** Appends the ten candidate non-claims in their fixed order, each only once. */
void boilieWafterCandidateNonClaims(QStringList &list);

/** SHA-1 hex of the methodology, content, availability, confidence, sub-model fingerprints and non-claims. */
QString boilieWafterCandidateFingerprint(const BoilieWafterCandidateAnalysis &analysis);
