#pragma once

#include <QString>

/** How long baits of a recipe keep after drying. */
struct ShelfLifeEstimate
{
    /** False when the moisture model gave no result; the other fields are then cleared. */
    bool valid = false;
    /** Lower end of the range, at least 1. */
    int minDays = 0;
    /** Upper end of the range, at least `minDays`. */
    int maxDays = 0;
    /** The estimate, 1 to 365 days. */
    double finalDays = 0.0;
    /** Range text, see ShelfLifeEstimator::formatDayRange. */
    QString displayRange;
    /** Translated period word: "Days", "Weeks–Months" or "Months". */
    QString label;
    /** Translated risk: "High spoilage risk", "Moderate stability" or "Shelf stable". */
    QString risk;
};

/*
 * The shelf-life estimate of a recipe. Texts are translated in the context
 * "ShelfLifeEstimator".
 */
namespace ShelfLifeEstimator {

/**
 * Display text of a day range: "12+ months" (untranslated) when the rounded
 * estimate is at least 365 days; otherwise, with the range made at least
 * 1..1, days up to 13 days, weeks up to 83 days, "12+ months" from a lower end
 * of 300 days, else months. Weeks and months are rounded half away from zero
 * and at least 1.
 */
QString formatDayRange(int minDays, int maxDays, int roundedDays);

} // namespace ShelfLifeEstimator
