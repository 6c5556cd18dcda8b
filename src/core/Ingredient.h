#pragma once

#include "core/AminoAcid.h"
#include "core/IngredientKnowledgeBlocks.h"
#include "core/IngredientReference.h"
#include "core/OptionalNumber.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

/**
 * One catalog ingredient. The main window keeps the effective catalog as a
 * vector of these; a position in that vector is the catalog index that recipe
 * lines carry next to the stable `id`. A plain value: copied field by field.
 *
 * Units: nutrition values are percent of mass, `density` g/ml, `usageMin` and
 * `usageMax` percent of the dry mix, 0-to-1 ratings elsewhere as named.
 */
struct Ingredient
{
    QString id;
    QString name;
    QString category;
    QString primaryCategoryId;
    QString secondaryCategoryId;
    QSet<QString> tagIds;
    bool categoryUnresolved = false;
    QString tab;
    QString unit;

    OptionalNumber protein;
    OptionalNumber fat;
    OptionalNumber fiber;
    OptionalNumber binding;
    OptionalNumber density;
    double buoyancyFactor = 0.0;
    bool buoyancyFactorExplicit = false;
    bool densityExplicit = false;
    bool densityFromModel = false;
    bool waterAbsorptionExplicit = false;
    double spareFactor1 = 0.0;
    double spareFactor2 = 0.0;
    double categoryFactor = 0.0;
    OptionalNumber solubility;
    OptionalNumber digestibility;
    OptionalNumber oilContent;
    OptionalNumber usageMin;
    OptionalNumber usageMax;
    QString functionalTags;
    OptionalNumber bindingRating;
    OptionalNumber attraction;
    OptionalNumber gluten;
    QString intelligenceTags;
    QString functionalRole;
    QString seasonal;
    QString description;
    QString notes;
    QString imagePath;

    bool userAdded = false;
    bool userModified = false;
    bool favourite = false;
    bool hidden = false;
    bool owned = false;
    qint32 usageCount = 0;
    QDateTime lastUsedAt;
    QDateTime createdAt;
    QDateTime modifiedAt;

    AminoProfile aminoProfile = unknownAminoProfile();
    QString aminoProfileSource;
    double aminoProfileConfidence = 0.0;
    QString aminoProfileKind;
    bool hasMeasuredAminoProfile = false;
    bool hasEstimatedAminoProfile = false;
    QString aminoSourceReference;
    QString aminoSourceNote;
    QString aminoSourceBasis;
    QString profileCompleteness;
    bool productSpecific = false;
    bool productSpecificSet = false;
    QString sourceDocument;
    QString sourceDocumentRevision;
    QString nutritionSource;

    bool isHumectant = false;
    bool isOil = false;
    double evaporationFactor = 1.0;
    qint32 dryEggPowderPercent = -1;

    QString matchMethod;
    QString matchedKey;
    double matchConfidence = 0.0;

    IngredientLiquidComposition liquidComposition;
    IngredientPreservation preservation;
    IngredientNutritionHandling nutritionHandling;

    bool hasReferenceAssignment = false;
    ReferenceAssignment referenceAssignment;
    bool hasIdentityMapping = false;
    IdentityMapping identityMapping;

    /** The amino value of `acid` (−1 when unknown). */
    double aminoValue(AminoAcid acid) const { return aminoProfile[aminoAcidIndex(acid)]; }
    /** Sets the amino value of `acid`; −1 marks it unknown. */
    void setAminoValue(AminoAcid acid, double value) { aminoProfile[aminoAcidIndex(acid)] = value; }
};

/** The effective catalog: ingredients addressed by catalog index. */
using IngredientCatalog = QList<Ingredient>;
