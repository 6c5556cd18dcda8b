#pragma once

#include <QJsonObject>
#include <QString>

struct EvidencePresentation;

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
    /**
     * `coverage01` holds a real (finite) fraction ("coverage known"); false means
     * unknown, which is not the same as 0.
     */
    bool hasCoverage01 = false;

    /**
     * The nutrient's object in the recipe and production files; "coverage01"
     * only when recorded and the state is not LegacyUnknown, the two counts only
     * when one is above 0. Defined in storage/AnalyticalCoverageJson.cpp.
     */
    QJsonObject toJson() const;
    /**
     * Reads a nutrient object. `legacy` is true when the enclosing record holds
     * percentages but may predate recorded coverage: a Complete or Partial state
     * without "coverage01" then reads as LegacyUnknown. Never fails.
     */
    static NutrientCoverage fromJson(const QJsonObject &object, bool legacy);
};

/** Coverage of the nutrient analysis of one recipe version. */
struct AnalyticalCoverage
{
    /** The record holds coverage data ("recorded"); a version stores it only then. */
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

    /**
     * The "analyticalCoverage" object; the empty object when `hasCoverage` is
     * false (callers then leave the key out). Defined in
     * storage/AnalyticalCoverageJson.cpp.
     */
    QJsonObject toJson() const;
    /** Reads the object; an empty object gives the default record. Never fails. */
    static AnalyticalCoverage fromJson(const QJsonObject &object);

    /**
     * Translated headline of a state: "Complete data", "Partial data",
     * "Historical coverage unavailable", otherwise "Data unavailable".
     * Defined with the other evidence texts in analysis/metrics.
     */
    static QString stateLabel(CoverageState state);
    /**
     * The texts of one nutrient's coverage; `propertyLabel` is a display name
     * such as "Protein" (empty reads "Coverage"). Never fails.
     */
    static EvidencePresentation describe(const NutrientCoverage &coverage, const QString &propertyLabel);
};

/** Schema version written with a coverage object in the recipe files. */
inline constexpr const char *kAnalyticalCoverageSchemaVersion = "3.8.4";
