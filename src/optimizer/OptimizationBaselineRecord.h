#pragma once

#include "core/BaitType.h"

#include <QString>
#include <QStringList>

/**
 * The analysed unchanged recipe an optimizer run starts from. Independent of the
 * optimization profile (which is only logged); copied by value into the result.
 * In a built baseline exactly one of the three bait flags is true and `styleId`
 * is never empty.
 */
struct OptimizationBaseline
{
    QString styleId;
    QString styleName;
    BaitType baitType = BaitType::Boilie;
    bool isBoilie = false;
    bool isPopup = false;
    bool isWafter = false;
    /** The performance score for pop-ups and wafters, the recipe quality score for boilies. */
    double displayScore = 0.0;
    double recipeQuality = 0.0;
    double performanceScore = 0.0;
    /** Whole percent held in a double. */
    double carpAttractionPercent = 0.0;
    /** The analysis gave a positive display, quality or performance score. */
    bool valid = false;
    /** One translated line for the user. */
    QString summary;
    /** Weakness labels in rule order; only "Binding support is weak" is translated. */
    QStringList weaknesses;
};
