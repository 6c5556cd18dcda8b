#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

/** Where a reference profile comes from. */
enum class ReferenceProfileOrigin : int {
    BuiltIn = 0,
    UserCreated = 1,
    Imported = 2,
};

/** How a target is meant to be read. */
enum class ReferenceComparisonMode : int {
    Range = 0,
    PreferHigher = 1,
    PreferLower = 2,
    PreferNear = 3,
};

/** Weight of a target; ordered, compared and added as numbers. */
enum class ReferenceTargetImportance : int {
    Low = 0,
    Medium = 1,
    High = 2,
    Critical = 3,
};

/** Kind of source a profile was made from. */
enum class ReferenceProvenanceSourceType : int {
    BuiltIn = 0,
    UserAuthored = 1,
    ImportedFile = 2,
    DuplicatedProfile = 3,
    Legacy = 4,
};

/** One target of a reference profile for one recipe property. */
struct ReferenceTargetProperty
{
    /** Which property is targeted, e.g. "buoyancy" or "protein". */
    QString propertyId;
    ReferenceTargetImportance importance = ReferenceTargetImportance::Medium;
    ReferenceComparisonMode comparisonMode = ReferenceComparisonMode::Range;
    std::optional<double> min;
    std::optional<double> max;
    std::optional<double> preferred;
    /** Allowance beyond a bound as a fraction of the target's scale. */
    double tolerance = 0.1;
    /** Unit kind of the bounds: "percent", "ratio01", "score01", "score100", "days", "currency_per_kg". */
    QString unitId;
    QString notes;
    /** Carried with the record; never stored. */
    QVariantMap metadata;
};

/** Where a profile was made from. */
struct ReferenceProfileProvenance
{
    ReferenceProvenanceSourceType sourceType = ReferenceProvenanceSourceType::BuiltIn;
    QString sourceName;
    QString sourceProfileId;
    QString sourceFileName;
    QString notes;
};

/** A named, versioned set of property targets toward which a recipe can be steered. */
struct ReferenceProfile
{
    QString profileId;
    QString displayName;
    QString description;
    QString profileCategory;
    int version = 1;
    QString author;
    QString source;
    /** In stored order. */
    QList<ReferenceTargetProperty> targetProperties;
    /** Carried with the record; never stored. */
    QVariantMap metadata;
    ReferenceProfileOrigin origin = ReferenceProfileOrigin::BuiltIn;
    bool archived = false;
    QStringList tags;
    ReferenceProfileProvenance provenance;
    QString createdAt;
    QString modifiedAt;
    int schemaVersion = 1;
};
