#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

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
};

/**
 * One synergy record matched to one pair of a recipe's ingredients, as the
 * explanation findings read it. Built afresh for every analysis.
 */
struct IngredientSynergyEntry
{
    /** The record id. */
    QString id;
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
    /** The record's explanation key. */
    QString textKey;
    QVariantMap arguments;
    int confidenceLevel = 2;
    std::optional<double> confidenceScore;
    QString confidenceBasis = QStringLiteral("data_record");
    QString sourceSystem = QStringLiteral("ingredient_synergy");
    /** Not filled by the synergy matching. */
    QVariantMap details;
    QString source = QStringLiteral("ingredient_synergies.json");
    /** 1000 for the first entry of a call, one less for each further one. */
    int priority = 0;
};
