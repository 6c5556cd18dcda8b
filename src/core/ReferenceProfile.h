#pragma once

#include <QByteArray>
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

/** Outcome of comparing one actual value with its target; never read back from files. */
enum class ReferenceTargetStatus : int {
    Excellent = 0,
    WithinTarget = 1,
    SlightlyLow = 2,
    SlightlyHigh = 3,
    FarLow = 4,
    FarHigh = 5,
    NotComparable = 6,
    MissingData = 7,
};

/** Kind of source a profile was made from. */
enum class ReferenceProvenanceSourceType : int {
    BuiltIn = 0,
    UserAuthored = 1,
    ImportedFile = 2,
    DuplicatedProfile = 3,
    Legacy = 4,
};

/** What a target says about its property when two versions of a profile are compared. */
enum class ProfileUpdateValueKind : int {
    Unknown = 0,
    ExplicitZero = 1,
    KnownValue = 2,
    Unsupported = 3,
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

    /** The id rule applied to `propertyId` as stored. */
    bool hasValidPropertyId() const;
    /** True when `min`, `max` or `preferred` is set; a target without any bound is never compared. */
    bool hasAnyBound() const;
    /**
     * The one number that stands for this target: the preferred value, else a minimum
     * without a different maximum, else a lone maximum; unset for a range of two
     * different bounds (a NaN bound counts as different) and for no bound at all.
     */
    std::optional<double> representativeValue() const;
    /**
     * Unsupported for a property id outside the supported list, Unknown without a
     * representative value, ExplicitZero when it is zero within 1e-9, else KnownValue.
     */
    ProfileUpdateValueKind updateValueKind() const;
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
    /** The readers accept only 1. */
    int schemaVersion = 1;

    /** True when the origin is not BuiltIn and the id is not a reserved built-in id. */
    bool isUserEditable() const;
};

/** How many of the supported properties a profile gives a bounded target. */
struct ReferenceProfileCompleteness
{
    int totalCount = 0;
    int definedCount = 0;
    int missingCount = 0;
    /** `definedCount` / `totalCount`; unset when there is nothing to count. */
    std::optional<double> ratio01;
};

/**
 * The 15 property ids a target may name, in their fixed order ("protein", "fat",
 * "cost", ..., "attraction"). Built once; never changes.
 */
const QStringList &supportedReferencePropertyIds();
/** True when `id` is exactly (case-sensitive, untrimmed) one of the supported ids. */
bool isSupportedReferencePropertyId(const QString &id);
/** True when the trimmed `id` is one of the eight ids the built-in profiles keep for themselves. */
bool isReservedBuiltInProfileId(const QString &id);
/**
 * The id rule of profiles and target properties: not empty and matching
 * "^[a-z][a-z0-9_.-]*$". Tested as passed; readers trim before.
 */
bool isValidReferenceProfileId(const QString &id);
/** "user.reference-profile." followed by a fresh lower-case UUID without braces. */
QString newUserReferenceProfileId();
/** Supported properties with a bounded target; of repeated property ids only the first counts. */
ReferenceProfileCompleteness referenceProfileCompleteness(const ReferenceProfile &profile);

/** "BuiltIn", "UserCreated", "Imported"; an unknown value gives "BuiltIn". */
QString referenceProfileOriginName(ReferenceProfileOrigin origin);
/** Exact, untrimmed match of "UserCreated" or "Imported"; anything else is BuiltIn. */
ReferenceProfileOrigin parseReferenceProfileOrigin(const QString &text);
/** "range", "prefer_higher", "prefer_lower", "prefer_near"; unknown gives "range". */
QString referenceComparisonModeName(ReferenceComparisonMode mode);
/** Trimmed, lower-cased match; anything unknown is Range. */
ReferenceComparisonMode parseReferenceComparisonMode(const QString &text);
/** "low", "medium", "high", "critical"; unknown gives "medium". */
QString referenceTargetImportanceName(ReferenceTargetImportance importance);
/** Trimmed, lower-cased match; anything unknown (also empty) is Medium. */
ReferenceTargetImportance parseReferenceTargetImportance(const QString &text);
/** "excellent" ... "not_comparable"; any other value gives "missing_data". */
QString referenceTargetStatusName(ReferenceTargetStatus status);
/** "BuiltIn", "UserAuthored", "ImportedFile", "DuplicatedProfile", "Legacy"; unknown gives "BuiltIn". */
QString provenanceSourceTypeName(ReferenceProvenanceSourceType type);
/** Exact, untrimmed match of the four non-built-in names; anything else is BuiltIn. */
ReferenceProvenanceSourceType parseProvenanceSourceType(const QString &text);

/**
 * Writes "[QVN_REFERENCE_PROFILE_DIAG] <reason> <detail>" on the information channel
 * when the switch "QVN_REFERENCE_PROFILE_DIAG" holds a non-zero integer. The switch
 * is read on the first call and holds for the life of the process.
 */
void referenceProfileDiag(const QString &reason, const QString &detail);

/** Whether an environment value turns the diagnostic switch on: an integer in C notation other than 0. */
bool referenceProfileDiagSwitchValueIsOn(const QByteArray &value);
