#pragma once

#include "analysis/results/AminoLimitingResult.h"
#include "analysis/knowledge/IngredientSynergyEntry.h"
#include "analysis/metrics/PropertyContribution.h"
#include "core/GuidedBalance.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/** The pop-up lift check the buoyancy producer reads. */
struct BuoyancyLiftInput
{
    /** The lift check applies (a pop-up recipe). */
    bool evaluated = false;
    /** The recipe is meant to lift. */
    bool liftExpected = false;
    /** Lift score as a fraction or in percent; above 1.5 it is read as percent. */
    double liftScore = 0.0;
    QString classification;
    bool hookbaitTechMissing = false;
    /** The lift is known to be insufficient. */
    bool noCredibleLift = false;
};

/** The rolling-hydration estimate the hydration producer reads. */
struct HydrationWorkabilityInput
{
    bool hasEstimate = false;
    /** "too_dry", "dry_firm", "workable", "soft" or "wet_sticky". */
    QString band;
    double rollingHydrationPercent = 0.0;
    /** No ingredient list to estimate from. */
    bool estimateUnavailable = false;
};

/** The shelf-life support flags the shelf-life producer reads. */
struct ShelfLifeSupportFlags
{
    bool evaluated = false;
    bool anySupport = false;
    /** The composition analysis found a humectant or preservative system. */
    bool preservationInEstimate = false;
    /** The shelf state found strong preservation support. */
    bool preservationInShelfState = false;
};

/**
 * The reference-profile outcome the findings read: the selected profile and
 * the property ids inside and outside their target bands. The reference layer
 * fills it from its evaluation (reference/ReferenceProfileFindings.h).
 */
struct ReferenceProfileOutcome
{
    /** Empty when no profile is selected. */
    QString profileId;
    /** Outside the target band, in target order. */
    QStringList deviationPropertyIds;
    /** Within the target band, in target order. */
    QStringList matchedPropertyIds;
    /** Targets without an actual value or with an empty target. */
    int notComparableCount = 0;
};

/** Everything the limiting-factor aggregation of one recipe reads; absent parts skip their producer. */
struct LimitingFactorInputs
{
    std::optional<AminoLimitingResult> amino;
    std::optional<GuidedBalanceResult> guidedBalance;
    std::optional<ShelfLifeSupportFlags> shelfLifeSupport;
    std::optional<HydrationWorkabilityInput> hydration;
    QList<PropertyContributionResult> contributions;
    QList<IngredientSynergyEntry> synergyEntries;
    std::optional<BuoyancyLiftInput> buoyancy;
};
