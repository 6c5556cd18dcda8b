#pragma once

#include <QString>

/** How completely a nutrient was covered by ingredient data. */
enum class CoverageState : int {
    Complete = 0,
    Partial = 1,
    Unavailable = 2,
    LegacyUnknown = 3,
};

/** The name of a coverage state: "Complete", "Partial", "Unavailable", "LegacyUnknown". */
QString coverageStateToString(CoverageState state);

/**
 * The coverage state named `text` (compared trimmed). An unknown text gives
 * LegacyUnknown and sets `*ok` to false.
 */
CoverageState coverageStateFromString(const QString &text, bool *ok = nullptr);

/** Coverage of one nutrient. */
struct NutrientCoverage
{
    CoverageState state = CoverageState::Unavailable;
    double coverage01 = 0.0;
    int availableSourceCount = 0;
    int totalSourceCount = 0;
    bool usedComputationalFallback = false;
};

/** Coverage of the nutrient analysis of one recipe version. */
struct AnalyticalCoverage
{
    bool hasCoverage = false;
    NutrientCoverage protein;
    NutrientCoverage fat;
    NutrientCoverage fiber;
    double proteinPct = 0.0;
    double fatPct = 0.0;
    double fiberPct = 0.0;
    bool hasPercentages = false;
    QString basis;
    bool usedDensityFallback = false;
    double fallbackDensity = 0.6;
};

/** Schema version written with a coverage object in the recipe files. */
inline constexpr const char *kAnalyticalCoverageSchemaVersion = "3.8.4";
