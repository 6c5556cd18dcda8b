#pragma once

#include "core/AnalyticalCoverage.h"
#include "core/RecipeEnums.h"
#include "core/production/ProductionRecordItem.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <array>

/**
 * The recipe, its figures, egg system, lines and analysis evidence as they
 * were when a production run was committed. Masses in kg, water in ml, money
 * in the user's currency. Every optional block has a has-flag; a block whose
 * flag is false is absent whatever its content.
 */
struct ProductionFrozenSnapshot
{
    QString recipeName;
    QString versionNumber;
    QString lotId;
    QString dryingProfile;
    double batchKg = 0.0;
    double wetMixKg = 0.0;
    double yieldFactor = 0.0;
    double costPerKg = 0.0;
    double costTotal = 0.0;
    /** Every line had a price at the commit; false: the two costs above are only the priced part. */
    bool costComplete = true;
    double eggsPerKg = 0.0;
    double totalEggs = 0.0;
    double hydrationPercent = 0.0;

    /** The egg preparation as committed; the fields below mean something only with this flag. */
    bool hasEggProductionSummary = false;
    int eggPolicyVersion = 0;
    bool hasEggSourceMode = false;
    EggSourceMode eggSourceMode = EggSourceMode::None;
    bool hasEggSourceEffectiveMode = false;
    EggSourceMode eggSourceEffectiveMode = EggSourceMode::None;
    bool eggSourceReviewRequired = false;
    bool hasFreshEggsExact = false;
    double freshEggsExact = 0.0;
    double wholeEggPowderG = 0.0;
    double wholeEggEquivalent = 0.0;
    double eggCompoundG = 0.0;
    double eggCompoundEquivalent = 0.0;
    double albuminG = 0.0;
    double yolkPowderG = 0.0;
    double plannedExtraWaterMlPerKg = 0.0;
    bool hasPlannedExtraWaterMl = false;
    double plannedExtraWaterMl = 0.0;
    bool hasActualExtraWaterMl = false;
    double actualExtraWaterMl = 0.0;
    double recommendedWepWaterMl = 0.0;
    /** Flag of the egg cost pair. */
    bool hasEggCosts = false;
    double eggCostPerUnitAtCommit = 0.0;
    double freshEggCostAtCommit = 0.0;

    QDateTime producedAtUtc;
    QList<ProductionRecordItem> items;

    /** Coverage of the dry-nutrition totals; carries its own present flag. */
    AnalyticalCoverage analyticalCoverage;

    // The following evidence is kept in the JSON form of the subsystem that
    // produces it (knowledge rules, explainability, metrics); the production
    // log stores and checks it but does not interpret it.
    bool hasInteractionEvidence = false;
    QJsonObject interactionEvidence;
    bool hasFunctionalSystems = false;
    QJsonObject functionalSystems;
    bool hasExplainabilityReport = false;
    QJsonObject explainabilityReport;
    bool hasPerformanceBreakdown = false;
    QJsonObject performanceBreakdown;
    bool hasHookbaitPerformanceSnapshot = false;
    /** The stored hook-bait performance snapshot object; read it with its owner's reader. */
    QJsonObject hookbaitPerformanceSnapshot;

    /**
     * Evidence keys of "frozen" that failed their check on load (for example a
     * section written by a newer version), exactly as read. They are not part
     * of the in-memory view and are written back unchanged, so nothing the
     * file held is lost.
     */
    QJsonObject preservedSections;
};

/** The evidence sections a run keeps as JSON objects, for whoever walks all of them. */
inline constexpr std::array<QJsonObject ProductionFrozenSnapshot::*, 5> kFrozenEvidenceObjects{
    &ProductionFrozenSnapshot::interactionEvidence, &ProductionFrozenSnapshot::functionalSystems,
    &ProductionFrozenSnapshot::explainabilityReport, &ProductionFrozenSnapshot::performanceBreakdown,
    &ProductionFrozenSnapshot::hookbaitPerformanceSnapshot};

/**
 * Lets `fresh` hold `earlier`'s copy of each part of its evidence that the two froze
 * alike: a whole section, or inside a section that differs every object and array
 * that does not. Evidence held as JSON objects takes several times its text (about
 * 0.35 MB a run), and a run committed after a change of amounts differs from the run
 * before in its figures, not in most of its texts, ids and lists: it would otherwise
 * own a second copy of all of it. The values stay the same, and an edit of one run's
 * copy detaches it from the other's.
 */
void shareEvidenceWith(ProductionFrozenSnapshot &fresh, const ProductionFrozenSnapshot &earlier);
