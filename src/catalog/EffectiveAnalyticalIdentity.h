#pragma once

#include "core/AminoAcid.h"
#include "core/AminoProfileKind.h"
#include "core/IngredientReference.h"
#include "catalog/ReferenceCodes.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>

struct Ingredient;
class IngredientIdIndex;

/** Where an inherited value came from, in detail (filled for the amino profile only). */
struct FieldProvenance
{
    qint32 basisCode = 0;
    double confidence = 0.0;
    bool hasConfidence = false;
    AminoProfileKind profileKind = AminoProfileKind::Unknown;
    QString sourceLabel;
    QVariantMap details;
};

/** One effective analytical field: its value and where it came from. */
template<typename T>
struct EffectiveField
{
    T value{};
    InheritedFieldSource source = InheritedFieldSource::Missing;
    QString sourceIngredientId;
    FieldProvenance provenance;
};

/**
 * The analytical data that apply to an ingredient once its confirmed identity
 * mapping or its reference assignment is taken into account. Computed on every
 * call; never written back.
 */
struct EffectiveAnalyticalIdentity
{
    QString ingredientId;
    /** Id of the catalog row whose data may be inherited; may be empty. */
    QString effectiveIngredientId;
    ReferenceAssignmentStatus assignmentStatus = ReferenceAssignmentStatus::None;
    ReferenceFingerprintStatus fingerprintStatus = ReferenceFingerprintStatus::None;
    ReferenceUsePolicy policy;
    EffectiveField<QString> primaryCategory;
    EffectiveField<QString> secondaryCategory;
    /** Sorted ascending. */
    EffectiveField<QStringList> taxonomyTagIds;
    EffectiveField<QString> functionalTags;
    EffectiveField<AminoProfile> aminoProfile{unknownAminoProfile(), InheritedFieldSource::Missing,
                                              {}, {}};
    /**
     * Behaviour ratings by key ("digestibility", "solubility", "bindingStrength"), each
     * present only when stated: the reference's when behaviour is inherited, else the
     * ingredient's own.
     */
    EffectiveField<QVariantMap> behaviour;
    QVariantMap metadata;
    /** Codes in the order produced. */
    QStringList warnings;
    QString currentReferenceFingerprint;
    QString storedReferenceFingerprint;
};

/**
 * Resolves which data apply to `ingredient`: a valid identity mapping to a
 * built-in row wins over a reference assignment; the ingredient's own values win
 * over inherited ones; inheritance needs the policy flag, an effective row and an
 * active status. Safe from any thread while nobody changes the catalog.
 */
EffectiveAnalyticalIdentity resolveEffectiveAnalyticalIdentity(const Ingredient &ingredient,
                                                               const QList<Ingredient> *catalog);

/**
 * The same resolution with the lookups answered by `index` (built from the catalog),
 * for callers that resolve many ingredients: no catalog scan per call.
 */
EffectiveAnalyticalIdentity resolveEffectiveAnalyticalIdentity(const Ingredient &ingredient,
                                                               const IngredientIdIndex &index);

/**
 * The effective categories, tag ids and functional tags, each falling back to the
 * ingredient's own value; only the out-parameters that are given are filled.
 */
void resolveEffectiveIngredientFields(const Ingredient &ingredient, const QList<Ingredient> *catalog,
                                      QString *primaryCategory, QString *secondaryCategory,
                                      QSet<QString> *taxonomyTagIds, QString *functionalTags);
