/*
 * Turns the enumerations and ids of the production analysis into words of two kinds. Codes are
 * fixed English literals that stay the same in every language, while texts and labels go through
 * Qt translation at each call. Fixed tables serve the anomaly codes, confidence bands and metric
 * labels; switches serve the rest. The functions keep no state, and a value they do not know gets
 * a defined fallback instead of an error.
 */
#include "production/ProductionIntelligenceVocabulary.h"

#include <QCoreApplication>

namespace {

// Gives the free functions below a tr() bound to the context "ProductionIntelligence". The
// QT_TRANSLATE_NOOP entries must name the same context, or their lookup would find no translation.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProductionIntelligence)
};

// Indexed by the numeric value of ProductionAnomalyType, so the order here must follow the
// enumeration: LotChange is 12 and reads entry 12. A new kind needs its code at the same position
// in this list.
constexpr const char *kAnomalyCodes[] = {
    "MissingCriticalIdentity", "SnapshotMismatch",       "RecipeVersionMixed",     "LargeActualPlanDeviation",
    "UnusualLiquidAdjustment", "UnusualEggCount",        "UnusualCookingDuration", "UnusualDryingDuration",
    "YieldOutlier",            "WasteOutlier",           "MoistureOutlier",        "DiameterOutlier",
    "LotChange",               "UnitMismatch",           "NonFiniteValue",         "ImpossibleTimestampOrder",
    "DuplicateProductionRecord", "NotableDifference",
};

// One confidence band: the code that is compared and the English source text, which is translated
// only on lookup.
struct Band
{
    const char *code;
    const char *text;
};

// The macro only marks the strings for translation and leaves them in English, because constants
// exist before a translator is installed. The codes must match those returned by
// confidenceBandForSampleSize letter for letter.
constexpr Band kBands[] = {
    {"none", QT_TRANSLATE_NOOP("ProductionIntelligence", "None")},
    {"observation", QT_TRANSLATE_NOOP("ProductionIntelligence", "Observation")},
    {"very_limited", QT_TRANSLATE_NOOP("ProductionIntelligence", "Very limited")},
    {"limited", QT_TRANSLATE_NOOP("ProductionIntelligence", "Limited")},
    {"moderate", QT_TRANSLATE_NOOP("ProductionIntelligence", "Moderate")},
    {"stronger", QT_TRANSLATE_NOOP("ProductionIntelligence", "Stronger")},
};

} // namespace

// Unavailable leaves the switch and shares the last return with values outside the enumeration,
// such as a number cast from stored data. With no default label, a compiler can warn when a new
// enumerator is not handled.
QString observationAvailabilityText(ObservationAvailability availability)
{
    switch (availability) {
    case ObservationAvailability::Available:
        return Text::tr("Available");
    case ObservationAvailability::Partial:
        return Text::tr("Partial");
    case ObservationAvailability::NotApplicable:
        return Text::tr("Not applicable");
    case ObservationAvailability::LegacyUnknown:
        return Text::tr("Legacy unknown");
    case ObservationAvailability::Unavailable:
        break;
    }
    return Text::tr("Unavailable");
}

QString observationSourceTypeText(ObservationSourceType source)
{
    switch (source) {
    case ObservationSourceType::Measured:
        return Text::tr("Measured");
    case ObservationSourceType::UserEntered:
        return Text::tr("User-entered");
    case ObservationSourceType::DerivedFromFrozenSnapshot:
        return Text::tr("Derived from frozen snapshot");
    case ObservationSourceType::DeterministicallyReconstructed:
        return Text::tr("Deterministically reconstructed");
    case ObservationSourceType::Imported:
        return Text::tr("Imported");
    case ObservationSourceType::LegacyUnknown:
        break;
    }
    return Text::tr("Legacy unknown");
}

// The ranks are written out rather than taken from the enumeration's own numbers, so reordering
// the enumerators would not change which source outranks another. The lowest rank is 1, so 0 is
// never returned.
int observationSourceRank(ObservationSourceType source)
{
    switch (source) {
    case ObservationSourceType::Measured:
        return 6;
    case ObservationSourceType::UserEntered:
        return 5;
    case ObservationSourceType::Imported:
        return 4;
    case ObservationSourceType::DerivedFromFrozenSnapshot:
        return 3;
    case ObservationSourceType::DeterministicallyReconstructed:
        return 2;
    case ObservationSourceType::LegacyUnknown:
        break;
    }
    return 1;
}

// Unlike the text below, a value outside the enumeration is not passed off as Info here: the code
// says "Unknown", so it stays recognisable.
QString anomalySeverityCode(ProductionIntelligenceSeverity severity)
{
    switch (severity) {
    case ProductionIntelligenceSeverity::Info:
        return QStringLiteral("Info");
    case ProductionIntelligenceSeverity::Caution:
        return QStringLiteral("Caution");
    case ProductionIntelligenceSeverity::Warning:
        return QStringLiteral("Warning");
    }
    return QStringLiteral("Unknown");
}

QString anomalySeverityText(ProductionIntelligenceSeverity severity)
{
    switch (severity) {
    case ProductionIntelligenceSeverity::Caution:
        return Text::tr("Caution");
    case ProductionIntelligenceSeverity::Warning:
        return Text::tr("Warning");
    case ProductionIntelligenceSeverity::Info:
        break;
    }
    return Text::tr("Info");
}

// The enumeration is stored as an int and may hold a number that names no enumerator. The range
// check keeps such a value from reading past the table: 17 gives "NotableDifference", while 18 and
// -1 give "Unknown".
QString anomalyTypeCode(ProductionAnomalyType type)
{
    const int index = int(type);
    if (index < 0 || index >= int(std::size(kAnomalyCodes)))
        return QStringLiteral("Unknown");
    return QString::fromLatin1(kAnomalyCodes[index]);
}

QString planStatusText(ProductionPlanStatus status)
{
    switch (status) {
    case ProductionPlanStatus::ActualMatchesPlan:
        return Text::tr("Actual matches plan");
    case ProductionPlanStatus::ActualDeviation:
        return Text::tr("Actual deviation");
    case ProductionPlanStatus::NotRecorded:
        return Text::tr("Not recorded");
    case ProductionPlanStatus::PlannedOnly:
        break;
    }
    return Text::tr("Planned only");
}

// The three codes other than SameRecipeVersion must stay equal to the words parseGroupingMode
// compares, or a mode written as a code would come back as SameRecipeVersion.
QString groupingModeCode(ProductionGroupingMode mode)
{
    switch (mode) {
    case ProductionGroupingMode::ExactSnapshot:
        return QStringLiteral("ExactSnapshot");
    case ProductionGroupingMode::SameRecipeVersion:
        return QStringLiteral("SameRecipeVersion");
    case ProductionGroupingMode::SameRecipeAcrossVersions:
        return QStringLiteral("SameRecipeAcrossVersions");
    case ProductionGroupingMode::ManualComparisonGroup:
        return QStringLiteral("ManualComparisonGroup");
    }
    return QStringLiteral("Unknown");
}

// The fallback text names the mode that parseGroupingMode also falls back to, so an unknown mode
// is shown the way its code would be parsed.
QString groupingModeText(ProductionGroupingMode mode)
{
    switch (mode) {
    case ProductionGroupingMode::ExactSnapshot:
        return Text::tr("Exact snapshot");
    case ProductionGroupingMode::SameRecipeAcrossVersions:
        return Text::tr("Same recipe across versions");
    case ProductionGroupingMode::ManualComparisonGroup:
        return Text::tr("Manual comparison group");
    case ProductionGroupingMode::SameRecipeVersion:
        break;
    }
    return Text::tr("Same recipe version");
}

// SameRecipeVersion needs no test of its own, since its code reaches the last return like any
// unknown word. " ExactSnapshot " is accepted after trimming, but "exactsnapshot" gives
// SameRecipeVersion.
ProductionGroupingMode parseGroupingMode(const QString &code)
{
    const QString word = code.trimmed();
    if (word == QLatin1String("ExactSnapshot"))
        return ProductionGroupingMode::ExactSnapshot;
    if (word == QLatin1String("SameRecipeAcrossVersions"))
        return ProductionGroupingMode::SameRecipeAcrossVersions;
    if (word == QLatin1String("ManualComparisonGroup"))
        return ProductionGroupingMode::ManualComparisonGroup;
    return ProductionGroupingMode::SameRecipeVersion;
}

// The tests run upwards, so each one needs only its upper limit and their order matters. A sample
// of 4 fails the first three and stops at "limited"; 10 passes them all and ends at "stronger".
QString confidenceBandForSampleSize(int n)
{
    if (n <= 0)
        return QStringLiteral("none");
    if (n == 1)
        return QStringLiteral("observation");
    if (n == 2)
        return QStringLiteral("very_limited");
    if (n <= 4)
        return QStringLiteral("limited");
    if (n <= 9)
        return QStringLiteral("moderate");
    return QStringLiteral("stronger");
}

QString confidenceBandText(const QString &code)
{
    for (const Band &band : kBands) {
        if (code == QLatin1String(band.code))
            return Text::tr(band.text);
    }
    return code;
}

// The ids are compared exactly, without trimming or case folding. The table is built once, but the
// label is translated at each call, so it follows a change of the installed translator.
QString productionMetricLabel(const QString &metricId)
{
    static const struct
    {
        const char *id;
        const char *label;
    } kLabels[] = {
        {"batch_kg", QT_TRANSLATE_NOOP("ProductionIntelligence", "Batch size (kg)")},
        {"wet_mix_kg", QT_TRANSLATE_NOOP("ProductionIntelligence", "Wet mix (kg)")},
        {"eggs_used", QT_TRANSLATE_NOOP("ProductionIntelligence", "Eggs used")},
        {"hydration_percent", QT_TRANSLATE_NOOP("ProductionIntelligence", "Hydration (%)")},
        {"yield_percent", QT_TRANSLATE_NOOP("ProductionIntelligence", "Yield (%)")},
        {"finished_mass_kg", QT_TRANSLATE_NOOP("ProductionIntelligence", "Finished mass (kg)")},
        {"waste_mass_kg", QT_TRANSLATE_NOOP("ProductionIntelligence", "Waste (kg)")},
        {"final_moisture_pct", QT_TRANSLATE_NOOP("ProductionIntelligence", "Final moisture (%)")},
        {"cooking_duration_min", QT_TRANSLATE_NOOP("ProductionIntelligence", "Cooking duration (min)")},
        {"drying_duration_min", QT_TRANSLATE_NOOP("ProductionIntelligence", "Drying duration (min)")},
        {"actual_diameter_mm", QT_TRANSLATE_NOOP("ProductionIntelligence", "Measured diameter (mm)")},
        {"extra_water_ml", QT_TRANSLATE_NOOP("ProductionIntelligence", "Extra water (ml)")},
    };
    for (const auto &entry : kLabels) {
        if (metricId == QLatin1String(entry.id))
            return Text::tr(entry.label);
    }
    return metricId;
}
