#pragma once

#include "core/AminoAcid.h"
#include "core/AminoProfileKind.h"
#include "core/IngredientKnowledgeBlocks.h"
#include "core/IngredientReference.h"
#include "core/OptionalNumber.h"
#include "core/RecipeLineType.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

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
    /**
     * The physical form: part of the dry mix, a liquid or a flavour. A recipe line made
     * from the ingredient is of this kind. None when the catalog gave no word that names
     * a form (an empty or unknown one): the catalog lists such an ingredient with the dry
     * ones, and rules that look at the form fall back on the category and the oil flag.
     */
    std::optional<RecipeLineType> form;
    /**
     * The word the catalog file held for the form when it is not the form's own stored word
     * (another case or spelling, "oil", an empty or unknown word). The catalog writer puts it
     * back while it still reads as `form`, so a save leaves a form the user did not change as
     * they wrote it. Unset for a form the program chose.
     */
    std::optional<QString> formWordAsStored;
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
    AminoProfileKind aminoProfileKind = AminoProfileKind::Unknown;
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

    /** Member of My Ingredients: owned, or created by the user. */
    bool isInMyIngredients() const { return owned || userAdded; }
    /** Marked as a favourite by the user. */
    bool isFavourite() const { return favourite; }
    /** Hidden from the normal catalog views by the user. */
    bool isHidden() const { return hidden; }
    /**
     * Used within the 30 days (calendar midnights) before `reference`, or later than
     * it; an invalid `reference` means now (the process clock). Never when unused.
     * Defined with the filter criteria in catalog/IngredientFilterCriteria.cpp.
     */
    bool usedRecently(const QDateTime &reference = QDateTime()) const;

    /** The amino value of `acid` (−1 when unknown). */
    double aminoValue(AminoAcid acid) const { return aminoProfile[aminoAcidIndex(acid)]; }
    /** Sets the amino value of `acid`; −1 marks it unknown. */
    void setAminoValue(AminoAcid acid, double value) { aminoProfile[aminoAcidIndex(acid)] = value; }

    // Amino-profile rules, defined with the other profile rules in catalog/IngredientAmino.cpp.

    /** More than three of the twelve amino values are present. */
    bool hasUsableAminoProfile() const;
    /** The ingredient is one free amino acid (by id, or an "l_" id named "L-…"). */
    bool isSingleAminoAcid() const;
    /**
     * Whether this saved literature-estimate profile should take the newer values or
     * metadata of `builtIn`. When false and `reason` is given, it receives the
     * reason code (e.g. "already_up_to_date").
     */
    bool shouldRefreshAminoMetadataFromBundled(const Ingredient &builtIn,
                                               QString *reason = nullptr) const;
    /** Whether this built-in row without a usable profile takes the usable one of `builtIn`. */
    bool adoptsBundledAminoProfile(const Ingredient &builtIn) const;
    /**
     * Whether this saved profile is replaced by the stronger one of `builtIn`. When
     * false and `reason` is given, it receives the reason code (e.g. "would_downgrade").
     */
    bool shouldUpgradeAminoProfileFromBundled(const Ingredient &builtIn,
                                              QString *reason = nullptr) const;
    /** Copies the twelve values, source, confidence, kind, flags, reference and note. */
    void copyAminoProfileFrom(const Ingredient &source);
};

/** The effective catalog: ingredients addressed by catalog index. */
using IngredientCatalog = QList<Ingredient>;
