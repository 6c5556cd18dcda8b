#pragma once

#include "core/FindingConfidence.h"

#include <QHashFunctions>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

/**
 * One analysed ingredient as the synergy matching sees it: its key (normalised
 * before every comparison), its effective primary category id and its
 * effective tags. The composition analysis builds one per analysed line.
 */
struct SynergyIngredientRef
{
    QString key;
    QString primaryCategoryId;
    QStringList tags;

    friend bool operator==(const SynergyIngredientRef &, const SynergyIngredientRef &) = default;
};

inline size_t qHash(const SynergyIngredientRef &ref, size_t seed = 0)
{
    return qHashMulti(seed, ref.key, ref.primaryCategoryId, ref.tags);
}

/**
 * One synergy record matched to one pair of a recipe's ingredients, as the
 * explanation and limiting-factor findings read it. Built afresh for every
 * analysis.
 */
struct IngredientSynergyEntry
{
    QString recordId;
    /** 0 positive, 1 conflict. */
    int type = 0;
    /** Sorted, unique normalised keys of the two ingredients (one when both are equal). */
    QStringList ingredientIds;
    /** Sorted, unique upper-case primary category ids of the two ingredients. */
    QStringList categoryIds;
    /** Not filled by the synergy matching. */
    QStringList otherIds;
    /** Sorted, unique tags of both ingredients. */
    QStringList tags;
    /** The record's untranslated explanation text. */
    QString explanationKey;
    /** Empty as built. */
    QMap<QString, QVariant> parameters;
    /** Basis 2, no value, "data_record", "ingredient_synergy", no details. */
    FindingConfidence confidence = synergyConfidence();
    /** 1000 for the first entry of a call, one less for each further one. */
    int weight = 0;
    QString source = QStringLiteral("ingredient_synergies.json");

    static FindingConfidence synergyConfidence()
    {
        FindingConfidence c;
        c.basis = 2;
        c.label = QStringLiteral("data_record");
        c.origin = QStringLiteral("ingredient_synergy");
        return c;
    }
};
