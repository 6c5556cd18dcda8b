/*
 * Maps a confidence value to a level, and a level to its translated label or its fixed,
 * untranslated key.
 */
#include "RecipeConfidence.h"

#include "analysis/ClampUnit.h"

// Lower bounds are inclusive and tested from the top down: 0.75 is High, 0.74 Moderate, 0.29 Low.
// An inapplicable result ignores the value altogether.
RecipeConfidenceLevel RecipeConfidence::levelForValue(double value, bool applicable)
{
    if (!applicable)
        return RecipeConfidenceLevel::NotApplicable;
    const double v = clampUnit(value);
    if (v >= 0.90)
        return RecipeConfidenceLevel::VeryHigh;
    if (v >= 0.75)
        return RecipeConfidenceLevel::High;
    if (v >= 0.55)
        return RecipeConfidenceLevel::Moderate;
    if (v >= 0.30)
        return RecipeConfidenceLevel::Limited;
    return RecipeConfidenceLevel::Low;
}

QString RecipeConfidence::levelLabel(RecipeConfidenceLevel level)
{
    switch (level) {
    case RecipeConfidenceLevel::VeryHigh:
        return tr("Very High");
    case RecipeConfidenceLevel::High:
        return tr("High");
    case RecipeConfidenceLevel::Moderate:
        return tr("Moderate");
    case RecipeConfidenceLevel::Limited:
        return tr("Limited");
    case RecipeConfidenceLevel::NotApplicable:
        return tr("Not applicable");
    // Low shares the final return with any value outside the enum. Leaving out a default case lets
    // compilers warn when a new level is not handled.
    case RecipeConfidenceLevel::Low:
        break;
    }
    return tr("Low");
}

// These keys stay the same in every language, so use them rather than the labels for comparing or
// storing.
QString RecipeConfidence::levelKey(RecipeConfidenceLevel level)
{
    switch (level) {
    case RecipeConfidenceLevel::VeryHigh:
        return QStringLiteral("very_high");
    case RecipeConfidenceLevel::High:
        return QStringLiteral("high");
    case RecipeConfidenceLevel::Moderate:
        return QStringLiteral("moderate");
    case RecipeConfidenceLevel::Limited:
        return QStringLiteral("limited");
    case RecipeConfidenceLevel::NotApplicable:
        return QStringLiteral("not_applicable");
    case RecipeConfidenceLevel::Low:
        break;
    }
    return QStringLiteral("low");
}
