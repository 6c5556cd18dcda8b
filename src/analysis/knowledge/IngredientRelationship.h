#pragma once

#include "platform/OperationStatus.h"
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

/** The kind of a documented ingredient relationship. Stored as its id text. */
enum class RelationshipType : qint32 {
    Complementary = 0,
    Synergistic = 1,
    Supportive = 2,
    Dependent = 3,
    Redundant = 4,
    Competitive = 5,
    Antagonistic = 6,
    Conditional = 7,
    StructuralBalance = 8,
    AttractionBalance = 9,
    DigestiveSupport = 10,
    SolubilitySupport = 11,
    BindingSupport = 12,
    LeakageSupport = 13,
    PreservationSupport = 14,
    RollingSupport = 15,
    BuoyancySupport = 16,
    NutritionalBalance = 17,
};

/** Whether a relationship reads one way only. */
enum class RelationshipDirection : qint32 {
    Bidirectional = 0,
    Directional = 1,
};

/** Sign of a relationship's effect. */
enum class RelationshipPolarity : qint32 {
    Positive = 0,
    Negative = 1,
    Neutral = 2,
    Conditional = 3,
};

/** Life-cycle state of a relationship entry, functional system or rule. */
enum class RelationshipStatus : qint32 {
    Active = 0,
    Experimental = 1,
    Deprecated = 2,
    Disabled = 3,
};

/** How far a relationship applies to one recipe. */
enum class RelationshipActivationState : qint32 {
    Active = 0,
    PartiallyActive = 1,
    ConditionNotMet = 2,
    InsufficientEvidence = 3,
    NotEvaluable = 4,
    Suppressed = 5,
    Experimental = 6,
};

/** How completely data covered an evaluation. */
enum class RelationshipCoverage : qint32 {
    Complete = 0,
    Partial = 1,
    Limited = 2,
    Unavailable = 3,
    LegacyUnknown = 4,
};

/** Where a piece of evidence comes from. */
enum class EvidenceSourceType : qint32 {
    PublishedResearch = 0,
    ManufacturerTechnicalData = 1,
    SupplierSpecification = 2,
    ExpertPractice = 3,
    UserValidatedExperience = 4,
    InternalDeterministicRule = 5,
    Unknown = 6,
};

/** A functional domain of the bait. The default is Attraction. */
enum class FunctionalDomain : qint32 {
    Structure = 0,
    Binding = 1,
    MatrixOpenness = 2,
    Leakage = 3,
    Solubility = 4,
    Attraction = 5,
    Nutrition = 6,
    Digestibility = 7,
    LiquidPhase = 8,
    Preservation = 9,
    Rolling = 10,
    Buoyancy = 11,
};

/** Size of an effect in words. */
enum class QualitativeMagnitude : qint32 {
    Minor = 0,
    Moderate = 1,
    Strong = 2,
    Unknown = 3,
};

/** One ingredient taking part in a relationship. */
struct RelationshipParticipant
{
    /** Catalog ingredient id, trimmed. */
    QString ingredientId;
    QString role;
    /** A missing optional participant is not reported as missing. */
    bool required = true;
    /** Further ids that count as this participant; trimmed, never empty. */
    QStringList matchIngredientIds;
    /** Interaction family whose members count as this participant; trimmed. */
    QString interactionFamilyId;
    /** Bounds in grams per kilogram of dry mix and in percent of the recipe mass. */
    std::optional<double> minimumAmountG;
    std::optional<double> maximumAmountG;
    std::optional<double> minimumPercent;
    std::optional<double> maximumPercent;

    /** Reads a participant object; never fails. */
    static RelationshipParticipant fromJson(const QJsonObject &object);
};

/** A condition under which a relationship applies; texts as written. */
struct RelationshipCondition
{
    QString conditionType;
    QString propertyId;
    QString operatorText;
    std::optional<double> threshold;
    QString unit;
    QStringList requiredIngredientIds;
    QStringList excludedIngredientIds;
    QStringList baitTypes;
    QString notes;

    /** Reads a condition object; never fails. */
    static RelationshipCondition fromJson(const QJsonObject &object);
};

/** What a relationship does to one domain. */
struct RelationshipEffect
{
    QString effectType;
    FunctionalDomain affectedDomain = FunctionalDomain::Attraction;
    QualitativeMagnitude qualitativeMagnitude = QualitativeMagnitude::Unknown;
    /** Source text of the explanation (translation context "IngredientRelationship"). */
    QString explanationKey;
    QString recommendationKey;

    /** Reads an effect object; never fails. */
    static RelationshipEffect fromJson(const QJsonObject &object);
};

/** One evidence item behind a relationship. */
struct RelationshipEvidence
{
    EvidenceSourceType sourceType = EvidenceSourceType::Unknown;
    QString sourceTitle;
    QString sourceReference;
    /** 0 means not given; 0 or less is not written. */
    qint32 publicationYear = 0;
    QString authorOrOrganization;
    QString evidenceScope;
    QString notes;
    double confidence01 = 0.0;
    bool verified = false;
    QString addedAt;

    /** Reads an evidence object; never fails. */
    static RelationshipEvidence fromJson(const QJsonObject &object);
    /** Writes the evidence object: empty texts and years of 0 or less are left out. */
    static QJsonObject toJson(const RelationshipEvidence &evidence);
};

/** One finding of the relationship checks. */
struct RelationshipValidationIssue
{
    QString code;
    QString relationshipId;
    /** English, not translated. */
    QString message;
    bool isError = false;
};

/**
 * The findings of checking one relationship or a whole file. Only errors make
 * it invalid; once invalid it stays invalid.
 */
struct RelationshipValidationResult
{
    bool valid = true;
    QList<RelationshipValidationIssue> issues;
    /** The relationship under check; `addIssue` puts it into every issue. */
    QString currentRelationshipId;

    /** Appends an issue for `currentRelationshipId`; an error clears `valid`. */
    void addIssue(const QString &code, const QString &message, bool isError);
};

/** One documented ingredient relationship. */
struct IngredientRelationship
{
    QString relationshipId;
    QList<RelationshipParticipant> participants;
    RelationshipType relationshipType = RelationshipType::Complementary;
    RelationshipDirection direction = RelationshipDirection::Bidirectional;
    RelationshipPolarity polarity = RelationshipPolarity::Positive;
    /** In file order, duplicates kept. */
    QList<FunctionalDomain> functionalDomains;
    QList<RelationshipCondition> conditions;
    QList<RelationshipEffect> effects;
    QList<RelationshipEvidence> evidence;
    double confidence01 = 0.0;
    QString provenance;
    RelationshipStatus status = RelationshipStatus::Active;
    qint32 schemaVersion = 1;
    QStringList supersedesRelationshipIds;
    QString groupId;
    qint32 priority = 0;
    qint32 specificity = 0;

    // Parsing: the trimmed text compared exactly with the ids; anything else,
    // and the default's own id, gives the default.
    static RelationshipType parseType(const QString &text);
    static RelationshipDirection parseDirection(const QString &text);
    static RelationshipPolarity parsePolarity(const QString &text);
    static RelationshipStatus parseStatus(const QString &text);
    static EvidenceSourceType parseEvidenceSource(const QString &text);
    static FunctionalDomain parseDomain(const QString &text);
    static QualitativeMagnitude parseMagnitude(const QString &text);

    // Id texts; a value outside the enumeration writes the default's id.
    static QString typeId(RelationshipType type);
    static QString polarityId(RelationshipPolarity polarity);
    static QString statusId(RelationshipStatus status);
    static QString activationId(RelationshipActivationState state);
    static QString coverageId(RelationshipCoverage coverage);
    static QString evidenceSourceId(EvidenceSourceType source);
    static QString domainId(FunctionalDomain domain);
    static QString magnitudeId(QualitativeMagnitude magnitude);

    /** The twelve domain ids. */
    static const QSet<QString> &domainIdSet();

    /** Translated labels (context "IngredientRelationship"), read at every call. */
    static QString typeLabel(RelationshipType type);
    static QString activationLabel(RelationshipActivationState state);

    /**
     * Reads one relationship object into `out`. Fails with "no_target" without
     * `out` and with "missing_relationship_id" when the trimmed id is empty;
     * `out` is changed only on success.
     */
    [[nodiscard]] static OperationStatus fromJson(const QJsonObject &object, IngredientRelationship *out);

    /** The checks of one entry; `knownIngredientIds` empty skips the unknown-id checks. */
    static RelationshipValidationResult validate(const IngredientRelationship &relationship,
                                                 const QSet<QString> &knownIngredientIds);

    /** Removes internal-rule wording from an explanation and tidies its white space. */
    static QString cleanExplanationWording(const QString &text);
};

/**
 * One info line "[QVN_INGREDIENT_RELATIONSHIP_DIAG] <event> <detail>" when the
 * environment variable of that name holds a non-zero integer (read every call).
 */
void ingredientRelationshipDiag(const QString &event, const QString &detail);
