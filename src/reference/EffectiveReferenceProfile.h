#pragma once

#include "core/ReferenceProfileSelection.h"
#include "core/BaitType.h"

#include <QList>
#include <QString>
#include <QVariantMap>

struct Recipe;
struct ReferenceProfile;
struct ReferenceProfileSet;

/** The profile a recipe is measured against, with its resolved selection. */
struct EffectiveReferenceProfile
{
    /** Owned by the set passed in; valid until that set changes. Null when none applies. */
    const ReferenceProfile *profile = nullptr;
    ReferenceProfileSelection selection;
    /** Always equal to `selection.status`. */
    ReferenceSelectionStatus state = ReferenceSelectionStatus::None;
    /** The profile was found through the QVN_REFERENCE_PROFILE environment fallback. */
    bool fromLegacyEnvironment = false;
};

/** What the suggestion rules look at. */
struct ReferenceProfileSuggestionContext
{
    /** The recipe's kind. */
    BaitType baitType = BaitType::Boilie;
    /** Carried for the caller; the rules do not read it. */
    QString usagePurpose;
    bool coldWaterContext = false;
    bool longCampaignContext = false;
};

/** One proposed profile. */
struct ReferenceProfileSuggestion
{
    QString profileId;
    /** Dotted id of the rule, e.g. "reference_profile.suggestion.bait_type_popup". */
    QString reasonId;
    /** "high", "medium" or "low". */
    QString confidence;
    /** 100, 80, 70 or 10; higher first. */
    int priority = 0;
    /** "baitType": the context's bait type exactly as passed. */
    QVariantMap metadata;
};

/**
 * The recipe's own selection resolved against `profiles` (its status set from the
 * fingerprint). Only without any selection, and when `allowEnvironmentFallback` is set
 * and "QVN_REFERENCE_PROFILE" holds an integer above 0, the profile named by
 * "QVN_REFERENCE_PROFILE_ID" (or by the bait type: popup, wafter, else balanced) is
 * selected with the source LegacyEnvironment. Never fails.
 */
EffectiveReferenceProfile effectiveReferenceProfile(const Recipe &recipe, const ReferenceProfileSet &profiles,
                                                    bool allowEnvironmentFallback);

/**
 * Up to three profiles of `profiles` worth proposing, best first: popup or wafter by
 * bait type (100), cold_water (80) and campaign (70) by context, and balanced (10)
 * only when no other rule found a profile of the set.
 */
QList<ReferenceProfileSuggestion> suggestReferenceProfiles(const ReferenceProfileSuggestionContext &context,
                                                           const ReferenceProfileSet &profiles);
