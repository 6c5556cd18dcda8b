#pragma once

#include "core/RecipeEnums.h"

#include <QString>
#include <QStringList>

#include "analysis/eggs/EggPreparationSummary.h"

/**
 * The egg system of one committed batch (or of a recipe scaled to a batch)
 * with the provenance of its values: the physical model's egg preparation
 * summary is that record, so it has one definition.
 */
using BatchEggSystemRecord = EggPreparationSummary;

/** One export column of an egg system: a fixed English key, its label and its cell. */
struct EggSystemColumn
{
    QString key;
    QString label;
    QString text;
    double value = 0.0;
    bool isNumeric = false;
    bool isMoney = false;
    /** A count or a version number, shown without decimals ("3", not "3.00"). */
    bool isWholeNumber = false;
};

/*
 * The printed lines of an egg preparation summary (production sheets and
 * batch views). Texts are translated in the context "EggSystemTexts"; the
 * numbers of the lines and table cells are written in the interface language
 * (displayNumber), those of the export columns keep a point and no groups.
 */
namespace EggSystemTexts {

/** "Fresh eggs", "Whole egg powder", "Mixed egg source", or "None" for any other mode. */
QString eggSourceLabel(EggSourceMode mode);

/** "Stored", "Frozen snapshot", "Exact recipe version", "Reconstructed from ingredient lines", "Not recorded". */
QString eggDataSourceLabel(EggDataSource source);

/**
 * True when anything about the eggs was recorded: a source of the mode, the
 * fresh eggs or the powder, any egg amount, a policy version or a mode. The
 * water and recommendation sources do not count.
 */
bool hasAnyEggData(const BatchEggSystemRecord &record);

/** The seventeen export column keys in order, untranslated. */
QStringList eggSystemColumnKeys();

/**
 * The export columns of a record; with `withPlannedWater` the "Planned Extra
 * Water ml" column is inserted before "Actual Extra Water ml" (eighteen).
 * Numbers use a point and no group separator; absent values read "Not recorded".
 */
QList<EggSystemColumn> eggSystemColumns(const BatchEggSystemRecord &record, bool withPlannedWater);

/** The translated seventeen headers, and the eighteen with the planned water. */
QStringList eggSystemExportHeaders();
QStringList eggSystemExportHeadersWithPlanned();

/** The cells joined with commas; a cell with a comma, quote or line feed is quoted. */
QString eggSystemCsvValues(const QList<EggSystemColumn> &columns);

/** The four short cells of the history and log tables: source, fresh eggs, powder, actual water. */
QStringList eggSystemSummaryCells(const BatchEggSystemRecord &record);

/** The "Egg system" lines of the recipe editor. */
QStringList eggSystemRecipeLines(const BatchEggSystemRecord &record);
/** The recipe lines joined with line feeds. */
QString eggSystemRecipeText(const BatchEggSystemRecord &record);
/** The provenance line "Egg data source: …" (the stored policy version is no text for a person). */
QString eggDataSourceText(const BatchEggSystemRecord &record);
/** The detail lines joined with line feeds. */
QString eggSystemDetailParagraph(const BatchEggSystemRecord &record);

/**
 * The detail lines, in order: the heading "Egg preparation", the effective
 * source, the present egg amounts (fresh eggs, whole egg powder with its
 * equivalent, egg compound with its equivalent, albumin, yolk powder),
 * planned and actual extra water, the advisory reconstitution water with what
 * remains or exceeds it, the effective whole-egg equivalent, the data source,
 * the egg policy version and the egg costs at commit. Lines whose figure is
 * absent are left out; planned and actual water read "Not recorded" instead.
 */
QStringList eggSystemDetailText(const EggPreparationSummary &summary);

} // namespace EggSystemTexts
