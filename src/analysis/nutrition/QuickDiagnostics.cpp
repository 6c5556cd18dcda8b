/*
 * Composes a plain-text report by appending to one string from top to bottom, so a section's place
 * in the code is its place in the output. The figures arrive in the inputs; the code picks the
 * wording, leaves out sections whose flags or values rule them out, and ranks cost drivers and
 * protein shares. The buoyancy helpers are not called by the report: a liquid load percentage
 * selects a lift word or wafter balance, which becomes a text and then a section for a caller to
 * append. Nothing is kept between calls.
 */
#include "analysis/nutrition/QuickDiagnostics.h"

#include "analysis/nutrition/NutritionCoverage.h"
#include "analysis/ResidualMoistureName.h"
#include "core/AnalyticalCoverage.h"
#include "core/BaitType.h"
#include "core/CurrencyFormat.h"

#include <QLocale>

#include <algorithm>
#include <utility>

namespace {

// Uses the default locale, so the decimal separator follows it; the result is for reading, not for
// parsing back.
QString number(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

// Brings its own line end, so a caller that adds another newline gets a blank line after the rule.
QString rule(int dashes)
{
    return QString(dashes, QLatin1Char('-')) + QLatin1Char('\n');
}

} // namespace

// The comparison has to stay strict: std::sort requires that equal values compare false both ways,
// which >= would break.
void sortNamedValuesDescending(QList<NamedValue> &values)
{
    std::sort(values.begin(), values.end(),
              [](const NamedValue &a, const NamedValue &b) { return a.second > b.second; });
}

// Relative to the dry mass and not the total, so it can pass 100. For 1000 g dry, 100 g liquids,
// 300 g egg and 50 g water it gives 45.
double QuickDiagnostics::liquidLoadPercent(double dryMass, double nonDryMass, double eggLiquid, double extraWater)
{
    return dryMass > 0.0 ? 100.0 * (nonDryMass + eggLiquid + extraWater) / dryMass : 0.0;
}

// The limits are inclusive and tested in rising order, so each test needs only its upper bound: 45
// is still high lift, 45.1 is strong lift.
QString QuickDiagnostics::popupLiftWord(double liquidLoad_pct)
{
    if (liquidLoad_pct <= 45.0)
        return tr("High lift");
    if (liquidLoad_pct <= 55.0)
        return tr("Strong lift");
    if (liquidLoad_pct <= 65.0)
        return tr("Moderate lift");
    return tr("Low lift");
}

// A lift booster decides only up to 55 %. Above that the weighting test takes over even with a
// booster present, so 60 % with both gives Heavy, while 50 % with weighting alone gives Variable.
WafterBalance QuickDiagnostics::wafterBalance(double liquidLoad_pct, bool hasLiftBooster, bool hasWeighting)
{
    if (hasLiftBooster && liquidLoad_pct >= 45.0 && liquidLoad_pct <= 55.0)
        return WafterBalance::Neutral;
    if (hasLiftBooster && liquidLoad_pct < 45.0)
        return WafterBalance::Lift;
    if (hasWeighting && liquidLoad_pct > 55.0)
        return WafterBalance::Heavy;
    return WafterBalance::Variable;
}

QString QuickDiagnostics::buoyancyText(BaitType baitType, double liquidLoad_pct, bool hasLiftBooster,
                                       bool hasWeighting)
{
    // Rounded for display only; the classification uses the exact load. A pop-up at 45.4 %
    // therefore reads "45" but gets the strong lift word.
    const QString load = number(liquidLoad_pct, 0);
    const BaitType kind = baitType;
    if (kind == BaitType::Popup) {
        return tr("Popup Lift: %1\nLiquid Load: %2 %\n\n").arg(popupLiftWord(liquidLoad_pct), load)
            + (hasLiftBooster ? tr("Lift boosters improve buoyancy stability.")
                              : tr("Consider lift boosters for improved stability."));
    }
    if (kind != BaitType::Wafter)
        return QString();
    QString word;
    QString hint;
    switch (wafterBalance(liquidLoad_pct, hasLiftBooster, hasWeighting)) {
    case WafterBalance::Neutral:
        word = tr("Neutral balance");
        hint = tr("Optimized for sensitive presentation.");
        break;
    case WafterBalance::Lift:
        word = tr("Lift tendency");
        hint = tr("May counteract hook weight strongly.");
        break;
    case WafterBalance::Heavy:
        word = tr("Heavy tendency");
        hint = tr("May sit heavier on the rig.");
        break;
    case WafterBalance::Variable:
        word = tr("Variable balance");
        hint = tr("Balance depends on rig weight and hook.");
        break;
    }
    return tr("Wafter Balance: %1\nLiquid Load: %2 %\n\n").arg(word, load) + hint;
}

QString QuickDiagnostics::buoyancySection(const QString &text)
{
    return QStringLiteral("\n\n") + tr("BUOYANCY") + QLatin1Char('\n') + tr("----------------") + QLatin1Char('\n')
        + text;
}

namespace {

// A free function has no tr() of its own, so it borrows the class's to keep these texts in the
// same translation context. The leading newline sets the block off from the text before it.
QString nutritionBlock(const QString &title, const QStringList &notes, const DryNutritionResult &result)
{
    QString block = QStringLiteral("\n") + title + QLatin1Char('\n');
    for (const QString &note : notes)
        block += note + QLatin1Char('\n');
    const NutrientCoverage coverage = result.fiberCoverage();
    block += rule(25);
    block += QuickDiagnostics::tr("Protein: %1 %").arg(number(result.proteinPct, 1)) + QLatin1Char('\n');
    block += QuickDiagnostics::tr("Coverage: %1 — %2")
                 .arg(coveragePercentText(coverage), AnalyticalCoverage::stateLabel(coverage.state))
        + QLatin1Char('\n');
    block += QuickDiagnostics::tr("Fat: %1 %").arg(number(result.fatPct, 1)) + QLatin1Char('\n');
    block += QuickDiagnostics::tr("Fiber: %1 %").arg(number(result.fiberPct, 1)) + QLatin1Char('\n');
    return block;
}

} // namespace

QString QuickDiagnostics::report(const QuickDiagnosticsInputs &in)
{
    const QChar nl = QLatin1Char('\n');
    QString text = tr("Recipe Quick Diagnostics") + nl + tr("Moisture Model (Air Dried)") + nl;
    if (in.dryingValid) {
        text += tr("Finished mass: %1 g/kg dry").arg(number(in.finishedMass_g, 1)) + nl;
        // The yield is a fraction and is scaled here, 0.85 becoming 85.0; the moisture below is
        // already a percentage and must not be scaled.
        text += tr("Yield: %1 %").arg(number(in.yieldFactor * 100.0, 1)) + nl;
        text += tr("%1: %2 %").arg(residualMoistureName(), number(in.moisture_pct, 1)) + nl;
    } else {
        text += QStringLiteral("—") + nl;
    }
    text += rule(25);

    // When powder covers the eggs, suggestedEggs and liquidPhase_ml are ignored and a dash stands
    // for the liquid phase.
    if (in.eggsCoveredByPowder) {
        text += tr("Suggested eggs: 0 (covered by egg powder, eq ~%1 eggs)").arg(number(in.powderEggEquivalent, 1))
            + nl;
        text += tr("Liquid phase: —") + nl;
    } else {
        text += tr("Suggested eggs: %1").arg(number(in.suggestedEggs, 1)) + nl;
        text += tr("Liquid phase: ~%1 ml").arg(number(in.liquidPhase_ml, 0)) + nl;
    }
    if (in.suggestedExtraWater_ml > 0.0) {
        const QString water = number(in.suggestedExtraWater_ml, 0);
        text += (in.extraWaterForEggPowder
                     ? tr("Suggested extra water (powder replaces liquid eggs): ~%1 ml").arg(water)
                     : tr("Suggested extra water (to reach the rolling hydration band): ~%1 ml").arg(water))
            + nl;
    }
    if (!in.recommendationNote.isEmpty())
        text += in.recommendationNote + nl;
    text += rule(25) + nl;

    // The verdict on the dough at rolling, before drying: a "too dry" dough and a finished bait that
    // keeps most of its mass are the same fact seen at two stages.
    text += tr("• Rolling dough: %1").arg(in.doughVerdict) + nl;
    text += tr("• Rolling hydration reflects dough handling, not final shelf life.") + nl;
    text += tr("• Binding: %1").arg(in.bindingText) + nl;
    text += tr("• Solubility: %1").arg(in.solubilityText) + nl;

    if (in.wetDoughNutrition.valid)
        text += nutritionBlock(tr("Wet Dough Nutrition"),
                               {tr("Includes eggs, liquids and water before drying."),
                                tr("Percentages are diluted by wet mass."),
                                tr("Lower protein %% can be normal because eggs/liquids add moisture mass.")},
                               in.wetDoughNutrition);
    if (in.dryMixNutrition.valid)
        text += nutritionBlock(tr("Dry Mix Nutrition"), {tr("Based only on the dry ingredient total.")},
                               in.dryMixNutrition);
    // Unlike the two blocks above, which are dropped silently, a missing finished bait result is
    // stated, whether the drying or the nutrition is invalid.
    if (in.dryingValid && in.finishedBaitNutrition.valid)
        text += nutritionBlock(tr("Finished Bait Nutrition (Air Dried)"),
                               {tr("Estimated after drying and yield correction.")}, in.finishedBaitNutrition);
    else
        text += nl + tr("Finished bait nutrition unavailable") + nl;
    text += nl;

    // Ends the report before the protein ranking as well, so neither ranking appears without a
    // complete cost snapshot.
    if (!in.costComplete)
        return text;
    if (in.costPerKg > 6.0)
        text += tr("• High ingredient cost") + nl;

    QList<NamedValue> drivers;
    for (const NamedValue &driver : in.costDrivers) {
        // Filtering before the ranking keeps tiny amounts out of the three places, and a list with
        // nothing else gets no heading.
        if (driver.second > 0.01)
            drivers.append(driver);
    }
    if (!drivers.isEmpty()) {
        sortNamedValuesDescending(drivers);
        text += nl + tr("Cost Drivers") + nl + rule(16);
        // The explicit template type is needed because the literal 3 is an int and size() a
        // qsizetype, which std::min cannot deduce together. Passing both texts to one arg() call
        // keeps a "%2" inside an ingredient name from being taken as a placeholder.
        for (qsizetype i = 0; i < std::min<qsizetype>(3, drivers.size()); ++i)
            text += tr("• %1 – %2")
                        .arg(drivers.at(i).first,
                             formatCurrencyAmount(drivers.at(i).second, in.currency, in.currencyPrecision))
                + nl;
    }

    // A copy, because the inputs are const and sorting reorders the list.
    QList<NamedValue> proteins = in.proteinShares;
    double total = 0.0;
    // Summed over the whole list, not just the three entries shown, so the printed shares may add
    // up to less than 100. Shares of 120, 50, 20 and 10 total 200 and print 60, 25 and 10.
    for (const NamedValue &share : std::as_const(proteins))
        total += share.second;
    // Also guards the division below: without positive protein the section is left out.
    if (total > 0.0 && !proteins.isEmpty()) {
        sortNamedValuesDescending(proteins);
        text += nl + tr("Protein Contribution") + nl + rule(20);
        for (qsizetype i = 0; i < std::min<qsizetype>(3, proteins.size()); ++i)
            text += tr("• %1 – %2 %").arg(proteins.at(i).first, number(100.0 * proteins.at(i).second / total, 0))
                + nl;
    }
    return text;
}
