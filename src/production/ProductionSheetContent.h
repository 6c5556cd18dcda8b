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

namespace ProductionSheetBuilder {

/** The sheet as one HTML document, ingredient table first; every text is escaped. The footer is not part of it. */
QString buildHtml(const ProductionSheetContent &content);

/** The sentence at the foot of every printed page, translated. */
QString footerText();

/** The trimmed name without trailing "(boilie)", "(popup)" or "(wafter)" suffixes; unchanged when nothing would be left. */
QString stripBaitTypeSuffix(const QString &name);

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
