#pragma once

#include <QString>
#include <QStringList>

/** How well a boilie fits its detected bait style. */
struct StyleArchetypeSuitability
{
    bool computed = false;
    QString styleId;
    /** Historical multiplier of the style; never applied to the score. */
    double legacyStyleFactor = 1.0;
    QString legacyStyleNote;
    double fitPoints = 0.0;
    /** +6, −8 or 0. */
    double fishmealBandDelta = 0.0;
    QStringList styleFitReasons;
};
