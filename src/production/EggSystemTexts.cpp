/*
 * Turns one egg preparation record into text in three shapes: translated lines for a person,
 * export columns that become a CSV row, and four short cells for tables. The functions keep no
 * state and read just the record they are given, so they can be called in any order. A shared
 * check for whether anything about the eggs was recorded helps to choose between a zero and "Not
 * recorded" for an absent amount. The export side depends on position: the key table, the column
 * builder and the headers must keep the same order.
 */
#include "production/EggSystemTexts.h"

#include "analysis/eggs/EggPreparationSummary.h"
#include "core/DisplayNumber.h"

#include <QCoreApplication>

namespace {

// Lends its tr() to the free functions here. Its context must equal the one named in the
// QT_TRANSLATE_NOOP entries of the key table, or Text::tr(key) finds no translation and returns
// the English key.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(EggSystemTexts)
};

// Water amounts and egg equivalents must exceed this to count as present, so a tiny remainder of
// double arithmetic, say 1e-12, does not bring up a line that reads 0 ml.
constexpr double kRecommendationMin = 1e-9;

// Egg figures are also export cells: a point, no group separator, in every language. The sentences
// and table cells a user reads take displayNumber instead.
QString number(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Whether anything about the eggs was recorded at all. The water and recommendation
// sources do not count: they are set for every summary built from a recipe.
bool anyData(const EggPreparationSummary &s)
{
    // One hit is enough. A record holding just actual water gives false, so its egg source cells
    // read "Not recorded" while its water cell still shows the figure.
    const auto recorded = [](EggDataSource source) { return source != EggDataSource::NotRecorded; };
    return recorded(s.eggDataSource) || recorded(s.freshEggsSource) || recorded(s.wholeEggPowderSource)
           || s.hasFreshEggs || s.hasWholeEggPowder || s.hasEggCompound || s.hasAlbumin || s.hasYolkPowder
           || s.eggPolicyVersion >= 1 || s.eggSourceEffectiveMode != EggSourceMode::None
           || s.eggSourceMode != EggSourceMode::None;
}

// The source of the whole summary, else of the fresh eggs, else of the water.
EggDataSource provenance(const EggPreparationSummary &s)
{
    // With no summary source, fresh eggs Stored and water FrozenSnapshot, the result is Stored.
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
    // There is no default case, so a compiler that checks switches over enums can point at a newly
    // added mode; until it is handled, such a mode reads "None".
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
    // The effective mode is printed here, while eggSourceMode is printed in the export columns.
    // The line is written even when nothing was recorded, and then reads "None".
    lines << Text::tr("Egg source: %1").arg(eggSourceLabel(s.eggSourceEffectiveMode));
    // Rounded to a tenth here and in eggSystemSummaryCells, so sheet and table show the same
    // count; the export formats the unrounded value with two decimals.
    if (s.hasFreshEggs)
        lines << Text::tr("Fresh eggs: %1").arg(displayNumber(RecipeMath::roundToTenth(s.freshEggs), 1));
    if (s.hasWholeEggPowder) {
        lines << Text::tr("Whole egg powder: %1 g").arg(displayNumber(s.wholeEggPowderG, 1));
        lines << Text::tr("Whole-egg equivalent: %1").arg(displayNumber(s.wepEggEquivalent, 1));
    }
    if (s.hasEggCompound) {
        lines << Text::tr("Egg Compound: %1 g").arg(displayNumber(s.eggCompoundG, 1));
        lines << Text::tr("Egg Compound equivalent: %1").arg(displayNumber(s.eggCompoundEquivalent, 1));
    }
    if (s.hasAlbumin)
        lines << Text::tr("Albumin: %1 g — %2").arg(displayNumber(s.albuminG, 1), Text::tr("Structural support"));
    if (s.hasYolkPowder)
        lines << Text::tr("Yolk powder: %1 g").arg(displayNumber(s.yolkPowderG, 1));

    // Planned water has no flag of its own, so a zero is believed when anything else about the
    // eggs was recorded: fresh eggs with 0 planned gives 0 ml, an empty summary gives "Not
    // recorded".
    if (anyData(s) || s.plannedExtraWaterMl > kRecommendationMin)
        lines << Text::tr("Planned extra water: %1 ml").arg(displayNumber(s.plannedExtraWaterMl, 0));
    else
        lines << Text::tr("Planned extra water: %1").arg(notRecorded);
    // Actual water has its own flag, which keeps a recorded 0 ml apart from water that was not
    // recorded.
    if (s.actualExtraWaterRecorded)
        lines << Text::tr("Actual extra water: %1 ml").arg(displayNumber(s.actualExtraWaterMl, 0));
    else
        lines << Text::tr("Actual extra water: %1").arg(notRecorded);

    // A recorded source is enough, so a recommendation of 0 ml that has a source is still printed.
    if (s.recommendedWepWaterMl > kRecommendationMin || s.recommendationSource != EggDataSource::NotRecorded) {
        lines << Text::tr("Recommended WEP water: %1 ml — %2")
                     .arg(displayNumber(s.recommendedWepWaterMl, 0), Text::tr("Advisory only"));
        // The comparison needs an actual figure; without one the recommendation stands alone. An
        // excess is tested first, and a recommendation that was met adds no line.
        if (s.actualExtraWaterRecorded) {
            if (s.aboveRecommendation)
                lines << Text::tr("Actual extra water exceeds the WEP recommendation by %1 ml.")
                             .arg(displayNumber(s.excessWaterMl, 0));
            else if (!s.recommendationMet)
                lines << Text::tr("Remaining recommendation: %1 ml").arg(displayNumber(s.remainingRecommendationMl, 0));
        }
    }
    // Albumin and yolk powder do not bring up this line by themselves: besides a total above zero
    // it needs fresh eggs, whole egg powder or egg compound.
    if (s.totalWholeEggEquivalent > kRecommendationMin && (s.hasWholeEggPowder || s.hasEggCompound || s.hasFreshEggs))
        lines << Text::tr("Effective whole-egg equivalent: %1").arg(displayNumber(s.totalWholeEggEquivalent, 1));

    // The record's policy version is kept in the file for the readers that need it; it means nothing to a person.
    lines << Text::tr("Egg data source: %1").arg(eggDataSourceLabel(provenance(s)));
    // One flag covers both costs. The unit cost gets two decimals here and four in the export.
    if (s.eggCostRecorded) {
        lines << Text::tr("Egg cost per unit at commit: %1").arg(displayNumber(s.eggCostPerUnitAtCommit, 2));
        lines << Text::tr("Fresh egg cost at commit: %1").arg(displayNumber(s.freshEggCostAtCommit, 2));
    }
    return lines;
}

QString eggDataSourceLabel(EggDataSource source)
{
    switch (source) {
    case EggDataSource::Stored:
        return Text::tr("Stored");
    case EggDataSource::FrozenSnapshot:
        return Text::tr("Frozen snapshot");
    case EggDataSource::ExactRecipeVersion:
        return Text::tr("Exact recipe version");
    case EggDataSource::ReconstructedFromLines:
        return Text::tr("Reconstructed from ingredient lines");
    case EggDataSource::NotRecorded:
        break;
    }
    return Text::tr("Not recorded");
}

// Makes the file-local check callable from outside; the record type is an alias of
// EggPreparationSummary, so nothing is converted.
bool hasAnyEggData(const BatchEggSystemRecord &record)
{
    return anyData(record);
}

namespace {

// The position of a key is its meaning: eggSystemColumns picks keys by index 0 to 16, and the
// header functions walk the same array. A key inserted in the middle shifts the later indices, and
// also the fixed position 9 at which the planned water header goes in. The macro leaves the plain
// English literal in place and marks it for the translation tools.
constexpr const char *kColumnKeys[] = {
    QT_TRANSLATE_NOOP("EggSystemTexts", "Egg Source Mode"),
    QT_TRANSLATE_NOOP("EggSystemTexts", "Effective Egg Source"),
    QT_TRANSLATE_NOOP("EggSystemTexts", "Fresh Eggs"),
    QT_TRANSLATE_NOOP("EggSystemTexts", "Whole Egg Powder g"),
    QT_TRANSLATE_NOOP("EggSystemTexts", "WEP Egg Equivalent"),
    QT_TRANSLATE_NOOP("EggSystemTexts", "Egg Compound g"),
    QT_TRANSLATE_NOOP("EggSystemTexts", "Egg Compound Equivalent"),
    QT_TRANSLATE_NOOP("EggSystemTexts", "Albumin g"),
    QT_TRANSLATE_NOOP("EggSystemTexts", "Yolk Powder g"),
    QT_TRANSLATE_NOOP("EggSystemTexts", "Actual Extra Water ml"),
    QT_TRANSLATE_NOOP("EggSystemTexts", "Recommended WEP Water ml"),
    QT_TRANSLATE_NOOP("EggSystemTexts", "Remaining Recommendation ml"),
    QT_TRANSLATE_NOOP("EggSystemTexts", "Recommendation Status"),
    QT_TRANSLATE_NOOP("EggSystemTexts", "Egg Data Source"),
    QT_TRANSLATE_NOOP("EggSystemTexts", "Egg Policy Version"),
    QT_TRANSLATE_NOOP("EggSystemTexts", "Egg Cost per Unit at Commit"),
    QT_TRANSLATE_NOOP("EggSystemTexts", "Fresh Egg Cost at Commit"),
};
// Kept out of the array because the column is optional; inside it, the seventeen-column export
// would gain a header without a cell.
constexpr const char *kPlannedKey = QT_TRANSLATE_NOOP("EggSystemTexts", "Planned Extra Water ml");

// The value stays 0.0 as a filler, so a reader of the column must look at isNumeric before using
// it.
EggSystemColumn textColumn(const char *key, const QString &text)
{
    return EggSystemColumn{QString::fromLatin1(key), Text::tr(key), text, 0.0, false, false};
}

// The text is rounded but the value is kept in full: 1.23456 with three decimals gives the text
// 1.235 and the value 1.23456. Asking for zero decimals is also what marks a column as a whole
// number.
EggSystemColumn numericColumn(const char *key, double value, int decimals, bool money = false)
{
    return EggSystemColumn{QString::fromLatin1(key), Text::tr(key), number(value, decimals), value, true, money,
                           decimals == 0};
}

QString csvField(const QString &text)
{
    // Cells such as the recommendation status are translated, and a translation may hold a comma,
    // which would split the cell in two.
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added; the other way round the outer pair
    // would be doubled too. The text 5" wide, long becomes "5"" wide, long".
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool hasRecommendation(const BatchEggSystemRecord &r)
{
    return r.recommendationSource != EggDataSource::NotRecorded || r.recommendedWepWaterMl > kRecommendationMin;
}

// Gives one status per record by testing from the least known to the most: no recommendation, no
// actual water, above, met, and what is left is below. The figures go through number() because
// this text is an export cell.
QString recommendationStatus(const BatchEggSystemRecord &r)
{
    if (r.recommendationSource == EggDataSource::NotRecorded && r.recommendedWepWaterMl < kRecommendationMin)
        return Text::tr("Not recorded");
    // Must come before the tests of the above and met flags, which have no measured water to speak
    // for when none was recorded.
    if (!r.actualExtraWaterRecorded)
        return Text::tr("Recommendation available (actual water not recorded)");
    if (r.aboveRecommendation)
        return Text::tr("Above recommendation (%1 ml excess)").arg(number(r.excessWaterMl, 0));
    if (r.recommendationMet)
        return Text::tr("Matched recommendation");
    return Text::tr("Below recommendation (%1 ml remaining)").arg(number(r.remainingRecommendationMl, 0));
}

} // namespace

QStringList eggSystemColumnKeys()
{
    QStringList keys;
    for (const char *key : kColumnKeys)
        keys << QString::fromLatin1(key);
    return keys;
}

// Both sides of each choice add the same number of cells, whether figures or "Not recorded", so a
// row has seventeen columns, or eighteen with planned water, and lines up with the headers
// whatever the record holds. Keep that balance when changing a branch.
QList<EggSystemColumn> eggSystemColumns(const BatchEggSystemRecord &r, bool withPlannedWater)
{
    const QString notRecorded = Text::tr("Not recorded");
    const bool any = anyData(r);
    const auto k = [](int i) { return kColumnKeys[i]; };
    QList<EggSystemColumn> c;
    c << textColumn(k(0), any ? eggSourceLabel(r.eggSourceMode) : notRecorded);
    c << textColumn(k(1), any ? eggSourceLabel(r.eggSourceEffectiveMode) : notRecorded);
    // A recorded source without the flag still yields a figure, so a known count of zero reads
    // 0.00.
    c << (r.hasFreshEggs || r.freshEggsSource != EggDataSource::NotRecorded ? numericColumn(k(2), r.freshEggs, 2)
                                                                            : textColumn(k(2), notRecorded));
    if (r.hasWholeEggPowder || r.wholeEggPowderSource != EggDataSource::NotRecorded)
        c << numericColumn(k(3), r.wholeEggPowderG, 2) << numericColumn(k(4), r.wepEggEquivalent, 3);
    else
        c << textColumn(k(3), notRecorded) << textColumn(k(4), notRecorded);
    // Egg compound, albumin and yolk powder have no source checked here. When anything else was
    // recorded, their absence is written as a zero; the amount field is read only if its flag is
    // set.
    if (r.hasEggCompound || any)
        c << numericColumn(k(5), r.hasEggCompound ? r.eggCompoundG : 0.0, 2)
          << numericColumn(k(6), r.hasEggCompound ? r.eggCompoundEquivalent : 0.0, 3);
    else
        c << textColumn(k(5), notRecorded) << textColumn(k(6), notRecorded);
    c << (r.hasAlbumin || any ? numericColumn(k(7), r.hasAlbumin ? r.albuminG : 0.0, 2) : textColumn(k(7), notRecorded));
    c << (r.hasYolkPowder || any ? numericColumn(k(8), r.hasYolkPowder ? r.yolkPowderG : 0.0, 2)
                                 : textColumn(k(8), notRecorded));
    // Placed between k(8) and k(9), the same spot where eggSystemExportHeadersWithPlanned inserts
    // its header.
    if (withPlannedWater)
        c << (any || r.plannedExtraWaterMl > kRecommendationMin ? numericColumn(kPlannedKey, r.plannedExtraWaterMl, 1)
                                                                 : textColumn(kPlannedKey, notRecorded));
    c << (r.actualExtraWaterRecorded ? numericColumn(k(9), r.actualExtraWaterMl, 1) : textColumn(k(9), notRecorded));
    if (hasRecommendation(r)) {
        c << numericColumn(k(10), r.recommendedWepWaterMl, 1);
        // One signed column serves both cases: 50 ml still missing reads 50.0, and 50 ml too much
        // reads -50.0.
        if (r.actualExtraWaterRecorded)
            c << numericColumn(k(11), r.aboveRecommendation ? -r.excessWaterMl : r.remainingRecommendationMl, 1);
        else
            c << textColumn(k(11), notRecorded);
    } else {
        c << textColumn(k(10), notRecorded) << textColumn(k(11), notRecorded);
    }
    c << textColumn(k(12), recommendationStatus(r));
    EggDataSource first = EggDataSource::NotRecorded;
    // The first recorded source is named, with the source of the whole egg powder as the last
    // resort.
    for (EggDataSource s : {r.eggDataSource, r.freshEggsSource, r.extraWaterSource, r.wholeEggPowderSource}) {
        if (s != EggDataSource::NotRecorded) {
            first = s;
            break;
        }
    }
    c << textColumn(k(13), eggDataSourceLabel(first));
    // Versions count from 1; a lower number stands for a record without one.
    c << (r.eggPolicyVersion >= 1 ? numericColumn(k(14), r.eggPolicyVersion, 0) : textColumn(k(14), notRecorded));
    // The last argument marks both cells as money. The unit cost carries four decimals, the total
    // two.
    if (r.eggCostRecorded)
        c << numericColumn(k(15), r.eggCostPerUnitAtCommit, 4, true) << numericColumn(k(16), r.freshEggCostAtCommit, 2, true);
    else
        c << textColumn(k(15), notRecorded) << textColumn(k(16), notRecorded);
    return c;
}

// Translates at the time of the call, so the headers follow the language then installed; the
// untranslated keys come from eggSystemColumnKeys.
QStringList eggSystemExportHeaders()
{
    QStringList headers;
    for (const char *key : kColumnKeys)
        headers << Text::tr(key);
    return headers;
}

QStringList eggSystemExportHeadersWithPlanned()
{
    QStringList headers = eggSystemExportHeaders();
    // Index 9 is "Actual Extra Water ml" in the key array, so the planned header lands just before
    // it and the actual one moves to 10.
    headers.insert(9, Text::tr(kPlannedKey));
    return headers;
}

// Returns one row without a line end; the order of the cells is the order of the list.
QString eggSystemCsvValues(const QList<EggSystemColumn> &columns)
{
    QStringList fields;
    for (const EggSystemColumn &column : columns)
        fields << csvField(column.text);
    return fields.join(QLatin1Char(','));
}

QStringList eggSystemSummaryCells(const BatchEggSystemRecord &r)
{
    const QString notRecorded = Text::tr("Not recorded");
    const bool any = anyData(r);
    QStringList cells;
    cells << (any ? eggSourceLabel(r.eggSourceEffectiveMode) : notRecorded);
    if (r.hasFreshEggs || r.freshEggsSource != EggDataSource::NotRecorded)
        cells << displayNumber(RecipeMath::roundToTenth(r.freshEggs), 1);
    else
        cells << notRecorded;
    // Three cases: an amount with its unit, a bare 0 when the record has egg data but no powder,
    // and "Not recorded" when nothing is known.
    if (r.hasWholeEggPowder)
        cells << displayNumber(r.wholeEggPowderG, 1) + Text::tr(" g");
    else if (r.wholeEggPowderSource != EggDataSource::NotRecorded || any)
        cells << QStringLiteral("0");
    else
        cells << notRecorded;
    cells << (r.actualExtraWaterRecorded ? displayNumber(r.actualExtraWaterMl, 0) + Text::tr(" ml") : notRecorded);
    return cells;
}

// A shorter relative of eggSystemDetailText: it has no planned water, data source or costs, and
// actual water that was not recorded drops out instead of being named as missing.
QStringList eggSystemRecipeLines(const BatchEggSystemRecord &s)
{
    QStringList lines;
    lines << Text::tr("Egg system");
    lines << Text::tr("Source: %1").arg(eggSourceLabel(s.eggSourceEffectiveMode));
    if (s.eggSourceEffectiveMode == EggSourceMode::Mixed)
        lines << Text::tr("Mixed source: fresh eggs and whole-egg replacement are combined without double-counting liquids.");
    if (s.hasWholeEggPowder) {
        lines << Text::tr("Whole egg powder: %1 g").arg(displayNumber(s.wholeEggPowderG, 1));
        lines << Text::tr("Whole-egg equivalent: %1").arg(displayNumber(s.wepEggEquivalent, 1));
    }
    if (s.hasEggCompound) {
        lines << Text::tr("Egg Compound: %1 g").arg(displayNumber(s.eggCompoundG, 1));
        lines << Text::tr("Egg Compound equivalent: %1").arg(displayNumber(s.eggCompoundEquivalent, 1));
    }
    if (s.hasAlbumin)
        lines << Text::tr("Albumin: %1 g — %2").arg(displayNumber(s.albuminG, 1), Text::tr("Structural support only"));
    if (s.hasYolkPowder)
        lines << Text::tr("Yolk powder: %1 g").arg(displayNumber(s.yolkPowderG, 1));
    if (s.actualExtraWaterRecorded)
        lines << Text::tr("Actual extra water: %1 ml").arg(displayNumber(s.actualExtraWaterMl, 0));
    // Same rule as in the detail lines, so both texts agree on whether a recommendation exists.
    if (hasRecommendation(s)) {
        lines << Text::tr("Recommended WEP water: %1 ml — %2").arg(displayNumber(s.recommendedWepWaterMl, 0), Text::tr("Advisory"));
        if (s.actualExtraWaterRecorded) {
            if (s.aboveRecommendation)
                lines << Text::tr("Actual extra water exceeds the WEP recommendation by %1 ml.")
                             .arg(displayNumber(s.excessWaterMl, 0));
            else if (!s.recommendationMet)
                lines << Text::tr("Remaining recommendation: %1 ml").arg(displayNumber(s.remainingRecommendationMl, 0));
        }
    }
    if (s.totalWholeEggEquivalent > kRecommendationMin && (s.hasWholeEggPowder || s.hasEggCompound || s.hasFreshEggs))
        lines << Text::tr("Effective whole-egg equivalent: %1").arg(displayNumber(s.totalWholeEggEquivalent, 1));
    return lines;
}

QString eggSystemRecipeText(const BatchEggSystemRecord &record)
{
    return eggSystemRecipeLines(record).join(QLatin1Char('\n'));
}

QString eggDataSourceText(const BatchEggSystemRecord &record)
{
    QStringList lines;
    lines << Text::tr("Egg data source: %1").arg(eggDataSourceLabel(provenance(record)));
    return lines.join(QLatin1Char('\n'));
}

QString eggSystemDetailParagraph(const BatchEggSystemRecord &record)
{
    return eggSystemDetailText(record).join(QLatin1Char('\n'));
}

} // namespace EggSystemTexts
