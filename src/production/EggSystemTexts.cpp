#include "production/EggSystemTexts.h"

#include "analysis/eggs/EggPreparationSummary.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(EggSystemTexts)
};

constexpr double kRecommendationMin = 1e-9;

QString number(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

// Whether anything about the eggs was recorded at all. The water and recommendation
// sources do not count: they are set for every summary built from a recipe.
bool hasAnyData(const EggPreparationSummary &s)
{
    const auto recorded = [](EggDataSource source) { return source != EggDataSource::NotRecorded; };
    return recorded(s.eggDataSource) || recorded(s.freshEggsSource) || recorded(s.wholeEggPowderSource)
           || s.hasFreshEggs || s.hasWholeEggPowder || s.hasEggCompound || s.hasAlbumin || s.hasYolkPowder
           || s.eggPolicyVersion >= 1 || s.eggSourceEffectiveMode != EggSourceMode::None
           || s.eggSourceMode != EggSourceMode::None;
}

// The source of the whole summary, else of the fresh eggs, else of the water.
EggDataSource provenance(const EggPreparationSummary &s)
{
    for (EggDataSource source : {s.eggDataSource, s.freshEggsSource, s.extraWaterSource}) {
        if (source != EggDataSource::NotRecorded)
            return source;
    }
    return EggDataSource::NotRecorded;
}

} // namespace

namespace EggSystemTexts {

QString eggSourceLabel(EggSourceMode mode)
{
    switch (mode) {
    case EggSourceMode::FreshEggs:
        return Text::tr("Fresh eggs");
    case EggSourceMode::WholeEggPowder:
        return Text::tr("Whole egg powder");
    case EggSourceMode::Mixed:
        return Text::tr("Mixed egg source");
    case EggSourceMode::None:
        break;
    }
    return Text::tr("None");
}

QStringList eggSystemDetailText(const EggPreparationSummary &s)
{
    const QString notRecorded = Text::tr("Not recorded");
    QStringList lines;
    lines << Text::tr("Egg preparation");
    lines << Text::tr("Egg source: %1").arg(eggSourceLabel(s.eggSourceEffectiveMode));
    if (s.hasFreshEggs)
        lines << Text::tr("Fresh eggs: %1").arg(number(RecipeMath::roundToTenth(s.freshEggs), 1));
    if (s.hasWholeEggPowder) {
        lines << Text::tr("Whole egg powder: %1 g").arg(number(s.wholeEggPowderG, 1));
        lines << Text::tr("Whole-egg equivalent: %1").arg(number(s.wepEggEquivalent, 1));
    }
    if (s.hasEggCompound) {
        lines << Text::tr("Egg Compound: %1 g").arg(number(s.eggCompoundG, 1));
        lines << Text::tr("Egg Compound equivalent: %1").arg(number(s.eggCompoundEquivalent, 1));
    }
    if (s.hasAlbumin)
        lines << Text::tr("Albumin: %1 g — %2").arg(number(s.albuminG, 1), Text::tr("Structural support"));
    if (s.hasYolkPowder)
        lines << Text::tr("Yolk powder: %1 g").arg(number(s.yolkPowderG, 1));

    if (hasAnyData(s) || s.plannedExtraWaterMl > kRecommendationMin)
        lines << Text::tr("Planned extra water: %1 ml").arg(number(s.plannedExtraWaterMl, 0));
    else
        lines << Text::tr("Planned extra water: %1").arg(notRecorded);
    if (s.actualExtraWaterRecorded)
        lines << Text::tr("Actual extra water: %1 ml").arg(number(s.actualExtraWaterMl, 0));
    else
        lines << Text::tr("Actual extra water: %1").arg(notRecorded);

    if (s.recommendedWepWaterMl > kRecommendationMin || s.recommendationSource != EggDataSource::NotRecorded) {
        lines << Text::tr("Recommended WEP water: %1 ml — %2")
                     .arg(number(s.recommendedWepWaterMl, 0), Text::tr("Advisory only"));
        if (s.actualExtraWaterRecorded) {
            if (s.aboveRecommendation)
                lines << Text::tr("Actual extra water exceeds the WEP recommendation by %1 ml.")
                             .arg(number(s.excessWaterMl, 0));
            else if (!s.recommendationMet)
                lines << Text::tr("Remaining recommendation: %1 ml").arg(number(s.remainingRecommendationMl, 0));
        }
    }
    if (s.totalWholeEggEquivalent > kRecommendationMin && (s.hasWholeEggPowder || s.hasEggCompound || s.hasFreshEggs))
        lines << Text::tr("Effective whole-egg equivalent: %1").arg(number(s.totalWholeEggEquivalent, 1));

    lines << Text::tr("Egg data source: %1").arg(eggDataSourceText(provenance(s)));
    if (s.eggPolicyVersion > 0)
        lines << Text::tr("Egg policy version: %1").arg(s.eggPolicyVersion);
    if (s.eggCostRecorded) {
        lines << Text::tr("Egg cost per unit at commit: %1").arg(number(s.eggCostPerUnitAtCommit, 4));
        lines << Text::tr("Fresh egg cost at commit: %1").arg(number(s.freshEggCostAtCommit, 2));
    }
    return lines;
}

} // namespace EggSystemTexts
