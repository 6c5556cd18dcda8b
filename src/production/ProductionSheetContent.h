#pragma once

#include "core/BaitType.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

/** One ingredient row of the printed production sheet. */
struct ProductionSheetLine
{
    QString name;
    /** The recipe line's kind as the sheet prints it, its stored word. */
    QString type;
    double perKg = 0.0;
    double batchAmount = 0.0;
    /** "ml" or "g". */
    QString unit;
    /** The raw-material lots the batch draws on for this line, as a person knows them; empty when none. */
    QString lots;
};

/**
 * Everything the printed production sheet shows; the recipes tab fills it for
 * a recipe, the batches plan (`BatchPlanning::productionSheet`) for a batch.
 * Texts appear as given, numbers are for the target batch unless "per kg".
 */
struct ProductionSheetContent
{
    QString brandName;
    QString title;
    QString recipeName;
    QString versionLine;
    /** The recipe's kind; none for a sheet without a recipe. */
    std::optional<BaitType> baitType;
    QString generatedAt;
    double batchKg = 1.0;
    double eggsPerKg = 0.0;
    double eggsTotal = 0.0;
    double extraWaterMlPerKg = 0.0;
    double extraWaterTotalMl = 0.0;
    QStringList eggSystemLines;
    QString eggSystemNote;
    double totalDryMixG = 0.0;
    double totalLiquidsMl = 0.0;
    double estimatedWetMassG = 0.0;
    /** The finished mass the drying estimate gives; printed only while `finishedMassEstimated`. */
    double estimatedFinishedMassG = 0.0;
    /** False when the drying gave no estimate: the sheet then says so instead of printing the wet mass as finished. */
    bool finishedMassEstimated = true;
    /** The finished mass is the one the batch was weighed at, and named so. */
    bool finishedMassWeighed = false;
    QString shelfLife;
    QString notes;
    QList<ProductionSheetLine> lines;
    /** `ProductionSheetBuilder::leftOutLinesText` of the recipe lines `lines` leaves out; empty when none is. */
    QString leftOutText;

    bool hasHookbait = false;
    QString hookbaitTypeLabel;
    QString relativeLiftSupport;
    QString buoyancyTendency;
    QString physicsConfidence;
    QString physicsEvidence;
    QString targetCompatibility;
    QString modelLimitations;
    QString hookbaitNote;

    bool hasCharacter = false;
    QString primaryCharacter;
    QString supportingCharacter;
    QString accentCharacter;
    QString functionalContext;
    QString characterClarity;
    QString characterComplexity;
    QString characterConfidence;
    QString baseEvidenceCoverage;
    QString sensoryEvidenceCoverage;
    QString functionalEvidenceCoverage;
    QString evidenceAndLimitations;
    QString characterNote;
    QString characterLimitNote;
};

/** The parts of the sheet after its ingredient table, in the order they print. */
enum class ProductionSheetSection {
    Summary,
    Hookbait,
    Character,
    EggSystem,
    /** The recipe's own notes under their "Notes:" title. */
    Notes,
};

/**
 * Where a printed layout starts a new page so that no page ends on a section's
 * title and no short closing note of a section is cut in two: the page layout
 * finds them, the HTML carries them.
 */
struct ProductionSheetPageBreaks
{
    /** Sections that start on a new page, their title first. */
    QList<ProductionSheetSection> sectionsOnNewPage;
    /** Sections whose closing notes start on a new page, under the section's title again. */
    QList<ProductionSheetSection> notesOnNewPage;
};

namespace ProductionSheetBuilder {

/**
 * The sheet as one HTML document, ingredient table first; every text is escaped. The footer is not part of it.
 * Each section's title and its first closing note carry the anchors `titleAnchor` and `noteAnchor` name.
 */
QString buildHtml(const ProductionSheetContent &content, const ProductionSheetPageBreaks &breaks = {});

/** The anchor name `buildHtml` gives the title of `section`. */
QString titleAnchor(ProductionSheetSection section);
/** The anchor name `buildHtml` gives the first closing note of `section`. */
QString noteAnchor(ProductionSheetSection section);
/** The section whose title or note anchor is `anchor`, or none. */
std::optional<ProductionSheetSection> anchorSection(const QString &anchor);

/** The sentence at the foot of every printed page, translated. */
QString footerText();

/** The trimmed name without trailing "(boilie)", "(popup)" or "(wafter)" suffixes; unchanged when nothing would be left. */
QString stripBaitTypeSuffix(const QString &name);

/**
 * What a sheet says of the recipe lines it does not list (their ingredient is not in stock): each line's
 * name and batch amount, and that the totals count them, so the listed lines that add up to less than
 * the total dry mix are not read as the whole mix. Empty for no lines. Translated.
 */
QString leftOutLinesText(const QList<ProductionSheetLine> &leftOut);

/** "%1%" of a 0..1 ratio × 100 rounded half away from zero. */
QString buoyancyPercentText(double ratio);

/** Appends `<tr><td>label</td><td>value</td></tr>` to `html`, both escaped. */
void appendHtmlRow(QString &html, const QString &label, const QString &value);
/** `appendHtmlRow` when the trimmed value is not empty. */
void appendHtmlRowIfValue(QString &html, const QString &label, const QString &value);

/**
 * The page the sheet is laid out on, in points: `pageRect`, or an A4 portrait
 * page (0, 0, 595, 842) when it is invalid or narrower or lower than 100.
 */
QRectF usablePageRect(const QRectF &pageRect);

} // namespace ProductionSheetBuilder
