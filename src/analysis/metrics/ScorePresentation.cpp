/*
 * Turns raw quality and attraction values into the 0 to 100 figures, band words and notes shown
 * beside a score. Both scales run through one piecewise-linear lookup, calibrate, and differ only
 * in the table passed in; attraction then goes on through bandIndex to a word. Most inputs are
 * plain doubles, so a raw value handed to a function that expects a display value gives a wrong
 * word without an error. No state is kept between calls, and texts go through tr each time they
 * are asked for.
 */
#include "ScorePresentation.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// One knot of a calibration curve; values between two knots are interpolated along a straight
// line.
struct CalibrationPoint
{
    // In the unit of its table: 0 to 100 for quality, 0 to 1 for attraction.
    double raw;
    double display;
};

// The raw column must ascend, because calibrate stops at the first knot that is not below its
// input. Example: raw 60 lies halfway between 58 and 62, so it shows 56 + 2/4 * 14 = 63.
constexpr CalibrationPoint kQualityTable[] = {
    {30, 10}, {45, 26}, {48, 30}, {54, 48}, {58, 56}, {62, 70}, {65, 76}, {70, 84},
    {74, 87}, {78, 91}, {81, 94}, {84, 96.5}, {88, 98.5}, {92, 100}, {100, 100},
};

// Reaches 100 at raw 0.63 and stays there. Example: raw 0.56 lies halfway between 0.55 and 0.57,
// so it shows about 75 + 0.5 * 7 = 78.5.
constexpr CalibrationPoint kAttractionTable[] = {
    {0.00, 0},  {0.20, 8},  {0.30, 18}, {0.33, 22}, {0.40, 32}, {0.45, 42}, {0.47, 48},
    {0.50, 58}, {0.52, 65}, {0.53, 68}, {0.55, 75}, {0.57, 82}, {0.58, 86}, {0.59, 88},
    {0.60, 91}, {0.61, 94}, {0.62, 97}, {0.63, 100}, {1.00, 100},
};

// The array is taken by reference so that its length N is deduced and cannot disagree with the
// table.
template <std::size_t N>
double calibrate(const CalibrationPoint (&table)[N], double raw)
{
    // NaN would fail every comparison below and come out as the top value of the table.
    if (!std::isfinite(raw))
        return 0.0;
    // Kept when raw lies beyond the last knot, since the loop then finds no upper neighbour.
    double result = table[N - 1].display;
    if (raw <= table[0].raw) {
        result = table[0].display;
    } else {
        for (std::size_t i = 1; i < N; ++i) {
            if (table[i].raw < raw)
                continue;
            // The index i - 1 is valid because the loop starts at 1, and a is below raw because
            // the earlier knots were skipped.
            const CalibrationPoint &a = table[i - 1];
            const CalibrationPoint &b = table[i];
            // Two knots with the same raw would divide by zero; the later one wins, which allows a
            // step in the curve.
            if (b.raw - a.raw <= 1e-12)
                result = b.display;
            else
                result = a.display + (raw - a.raw) / (b.raw - a.raw) * (b.display - a.display);
            break;
        }
    }
    return std::clamp(result, 0.0, 100.0);
}

} // namespace

double ScorePresentation::calibratedQualityScore(double raw)
{
    return calibrate(kQualityTable, raw);
}

int ScorePresentation::displayPercent(double score)
{
    if (!std::isfinite(score))
        return 0;
    const double clamped = std::clamp(score, 0.0, 100.0);
    // Absorbs rounding noise just under 100. Anything further away is floored, so 99.6 shows 99.
    if (clamped + 1e-9 >= 100.0)
        return 100;
    return static_cast<int>(std::floor(clamped));
}

QList<double> ScorePresentation::displayBandEdges()
{
    // Times 100 these are the limits of both bandLabel functions, 40, 60, 75 and 90, so they must
    // change together.
    return {0.0, 0.40, 0.60, 0.75, 0.90, 1.00};
}

ScoreDescriptor ScorePresentation::scoreDescriptor(BaitType type)
{
    ScoreDescriptor d;
    // There is no default case: a value outside these three leaves the descriptor empty.
    switch (type) {
    case BaitType::Boilie:
        d.title = tr("Recipe Quality Score");
        d.subtitle = tr("Calibrated 0–100 formulation score for a feeding bait.");
        d.description =
            tr("Recipe Quality Score is a calibrated 0–100 assessment of the overall formulation based on nutrition, "
               "structure, attraction, fat/oil balance, formulation balance and shelf characteristics. Scores near "
               "100 represent the upper practical range of formulations evaluated by QVN, not a guarantee of fishing "
               "performance. Higher is not always better for every fishing situation.");
        d.scoreName = tr("Recipe Quality Score");
        d.componentLabels = {tr("Nutrition"), tr("Attraction"), tr("Structure"), tr("Fat & Oil Load"), tr("Balance")};
        break;
    case BaitType::Wafter:
        d.title = tr("Hookbait Performance");
        d.subtitle = tr("Buoyancy, balanced leakage and structural performance.");
        d.description = tr("Overall hookbait performance based on neutral buoyancy, balanced leakage and structure.");
        d.scoreName = tr("Hookbait Performance Score");
        d.componentLabels = {tr("Neutral buoyancy"), tr("Balanced leakage"), tr("Structure")};
        d.excludedComponentLabels = {tr("Nutrition"), tr("Protein quality"), tr("Digestibility"), tr("Energy")};
        break;
    case BaitType::Popup:
        d.title = tr("Popup Performance");
        d.subtitle = tr("Buoyancy, stability and controlled leakage for pop-up hookbaits.");
        d.description = tr("Overall popup performance based on buoyancy, stability, leakage control and solubility "
                           "weighting.");
        d.scoreName = tr("Popup Performance Score");
        d.componentLabels = {tr("Buoyancy"), tr("Stability"), tr("Leakage control"), tr("Solubility")};
        break;
    }
    return d;
}


QString ScorePresentation::crossTypeComparisonNote()
{
    return tr("These recipes are evaluated using different performance models.\n"
              "Compare their analytical metrics rather than their overall scores.\n"
              "The analytical values remain valid, but the headline scores measure different objectives.");
}

QString ScorePresentation::crossTypeComparisonMode()
{
    return tr("Comparison mode: Cross-type comparison");
}

QString ScorePresentation::referenceProfileAdvisoryNote()
{
    return tr("Reference Profiles are advisory comparisons.\n"
              "They do not modify Recipe Quality or Hookbait Performance unless an explicit comparison mode is "
              "active.");
}

QString ScorePresentation::hookbaitNutritionNote()
{
    return tr("This score evaluates hookbait behaviour. Nutritional quality is analysed separately and is not "
              "included in Hookbait Performance.");
}

QString ScorePresentation::waterInsteadOfEggsNote(BaitType type)
{
    return tr("This recipe uses water instead of eggs for hydration.\n"
              "This affects preparation and dough behaviour, but is not directly included in the %1 score.")
        .arg(scoreDescriptor(type).title);
}

int ScorePresentation::wafterLeakageBand(double leakage01)
{
    if (!std::isfinite(leakage01))
        return 0;
    // A negative leakage becomes 0 and lands in the low band; only a non-finite one means no data.
    const double m = std::clamp(leakage01, 0.0, 1.0);
    if (m < 0.345)
        return 1;
    if (m > 0.535)
        return 3;
    return 2;
}

QString ScorePresentation::wafterLeakageNote(double leakage01, double contribution)
{
    switch (wafterLeakageBand(leakage01)) {
    case 1:
        return tr("Leakage is below the preferred balanced-release range for a wafter. Increasing balanced release "
                  "may improve Hookbait Performance.");
    case 2:
        return tr("Balanced leakage contribution sits near the preferred balanced-release range for a wafter. This "
                  "Hookbait Performance term is not the same metric as Soluble Release Potential %.");
    case 3:
        // Under 0.05 points the term would round to 0.0 at one decimal, so the text says it adds
        // nothing.
        if (std::abs(contribution) < 0.05)
            return tr("Very high leakage exceeds the preferred balanced-release range. It may improve attraction, but "
                      "it does not increase Hookbait Performance. This is not Soluble Release Potential %.");
        return tr("Leakage is above the preferred balanced-release range for a wafter. High leakage improves "
                  "attraction but scores less as balanced release. This Hookbait Performance term is not Soluble "
                  "Release Potential %.");
    default:
        return tr("Leakage data is unavailable for this contribution.");
    }
}

QString RecipeQualityDisplay::bandLabel(double score)
{
    // The tests run from the top down, so each needs only its lower limit; NaN fails them all and
    // ends as the lowest word.
    if (score >= 90.0)
        return tr("Elite");
    if (score >= 75.0)
        return tr("Very Good");
    if (score >= 60.0)
        return tr("Good");
    if (score >= 40.0)
        return tr("Average");
    return tr("Problematic");
}

QString RecipeQualityDisplay::bandLabelInsights(double score)
{
    // Takes the raw scale, so its word can differ from bandLabel. Raw 70.5 is "Elite" here, but it
    // calibrates to about 84.4, which bandLabel calls "Very Good".
    if (score > 70.0)
        return tr("Elite");
    if (score > 65.0)
        return tr("Very Good");
    if (score > 58.0)
        return tr("Good");
    if (score > 48.0)
        return tr("Average");
    return tr("Problematic");
}

double CarpAttractionDisplay::displayScore(double raw)
{
    return calibrate(kAttractionTable, raw);
}

int CarpAttractionDisplay::score100(double raw)
{
    // Has no tolerance near 100, unlike displayPercent: a display score a hair under 100 gives 99.
    return static_cast<int>(std::trunc(displayScore(raw)));
}

int CarpAttractionDisplay::bandIndex(double score)
{
    if (score >= 90.0)
        return 4;
    if (score >= 75.0)
        return 3;
    if (score >= 60.0)
        return 2;
    if (score >= 40.0)
        return 1;
    return 0;
}

QString CarpAttractionDisplay::bandLabel(double score)
{
    // Index 0 falls to the default branch, so a new band needs a case here as well as in
    // bandIndex.
    switch (bandIndex(score)) {
    case 4:
        return tr("Exceptional");
    case 3:
        return tr("Very Strong");
    case 2:
        return tr("Strong");
    case 1:
        return tr("Moderate");
    default:
        return tr("Weak");
    }
}

QString CarpAttractionDisplay::bandLabelForScore(double raw)
{
    // Expects the raw 0 to 1 value. A display score such as 60 would run past the table, calibrate
    // to 100 and read "Exceptional".
    return bandLabel(displayScore(raw));
}
