#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

/** Which data of its reference ingredient a custom ingredient borrows. */
struct ReferenceUsePolicy
{
    bool useAminoProfile = true;
    bool usePrimaryCategory = false;
    bool useSecondaryCategories = true;
    bool useFunctionalTags = true;
    bool useBehavioralMetadata = true;
    bool useNutrition = false;
    bool useDensity = false;
    bool useBuoyancy = false;
    QVariantMap metadata;
};

/** A custom ingredient's assignment to a catalog reference ingredient. */
struct ReferenceAssignment
{
    QString userIngredientId;
    QString referenceIngredientId;
    qint32 status = 0;
    ReferenceUsePolicy policy;
    QString assignmentSource;
    QString assignedUtc;
    QString modifiedUtc;
    QString referenceCatalogVersion;
    QString referenceFingerprint;
    QVariantMap metadata;
};

/** A custom ingredient's confirmed identity with a catalog ingredient. */
struct IdentityMapping
{
    QString canonicalIngredientId;
    qint32 confirmationSource = 0;
    QString confirmedUtc;
    double confidenceAtConfirmation01 = 0.0;
    QString methodologyVersion;
    QStringList evidenceIds;
};
