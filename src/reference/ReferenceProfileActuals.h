#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

struct RecipeCompositionInsight;

/**
 * Confidence block that every actual value carries and the evaluation copies without
 * reading. `level`: 0 very high, 1 high, 2 moderate, 3 limited, 4 low, 5 not applicable.
 */
struct ReferenceValueEvidence
{
    int level = 0;
    std::optional<double> score;
    /** "high", "medium" or "low" when known; the labels read only these. */
    QString confidenceLevel;
    QString note;
    QVariantMap details;
};

/** A recipe's value for one reference property, in a known unit. */
struct ReferenceProfileActualValue
{
    QString propertyId;
    /** A finite value is known. */
    bool hasValue = false;
    /** In `unitKind`; kept as given even without `hasValue` (e.g. -1 for an unknown shelf life). */
    double value = 0.0;
    /** "percent", "score01", "score100", "ratio01", "days" or "currency_per_kg". */
    QString unitKind;
    ReferenceValueEvidence evidence;
    /**
     * The analysis behind the value: "final_bait_nutrition", "recipe_insights", "amino",
     * "moisture_model", "shelf_life" or "property_contribution".
     */
    QString sourceSystem;
    QVariantMap details;
};

/** The actual values of one recipe, one per supported property id, sorted by id. */
struct ReferenceProfileActuals
{
    QList<ReferenceProfileActualValue> values;
    QVariantMap details;

    /**
     * Appends one value; it has a value only when `hasValue` is set and `value` is
     * finite. Evidence level 5 (not applicable), everything else empty.
     */
    void append(const QString &propertyId, bool hasValue, double value, const QString &unitKind,
                const QString &sourceSystem);
    /** The first value whose id equals `propertyId` exactly (case-sensitive, untrimmed), or null. */
    const ReferenceProfileActualValue *find(const QString &propertyId) const;
};

/**
 * The fifteen actual values of a recipe from one composition analysis and three
 * values the caller computes (rolling hydration in percent, shelf life in days, cost
 * per kilogram), each with a flag saying whether it is known. Always fifteen values,
 * sorted by property id. Pure.
 */
ReferenceProfileActuals collectReferenceProfileActuals(const RecipeCompositionInsight &insight,
                                                       double rollingHydrationPct, bool hasRollingHydration,
                                                       double shelfLifeDays, bool hasShelfLifeDays,
                                                       double costPerKg, bool hasCostPerKg);
