#pragma once

#include "core/BaitType.h"
#include "platform/OperationStatus.h"

#include <QList>
#include <QString>
#include <QStringList>

/*
 * The kitchen's production sheet as a one-sheet Excel workbook: title block,
 * ingredient table with base and scaled grams, cost and hydration totals in
 * columns A to E, and a label/value summary in columns G to J. The figures come
 * from the recipe workbench's display state (`RecipeProductionSheet`), so the
 * sheet says what the recipes tab shows; everything here is plain data and
 * file writing, so the layout can be checked without widgets. Labels are translated in the
 * "ProductionSheetWorkbook" context.
 */

/** One resolved ingredient line of the table. */
struct ProductionSheetWorkbookRow
{
    QString name;
    double gramsPerKg = 0.0;
    /** The inventory row's cost per gram; 0 for stock without a price (no cost is written). */
    double costPerUnit = 0.0;
};

/** One row of the summary block: a section line, a label/value pair or an empty row. */
struct ProductionSheetSummaryEntry
{
    enum class Kind { Line, Pair, Empty };
    Kind kind = Kind::Empty;
    QString label;
    QString value;
};

/** The figures the summary block prints; texts are final, numbers are per kilogram unless said otherwise. */
struct ProductionSheetFigures
{
    BaitType baitType = BaitType::Boilie;
    double dryTotalG = 0.0;
    double liquidTotalMl = 0.0;
    double eggsPerKg = 0.0;
    double extraWaterMlPerKg = 0.0;
    double wetDoughMassG = 0.0;
    double finishedMassG = 0.0;
    bool yieldAvailable = false;
    double yieldPercent = 0.0;
    /** Liquids, extra water and egg liquid over the dry mix, percent: the batches tab's hydration. */
    double hydrationPercent = 0.0;
    /** The effective hydration the dough rolls at, percent: what the verdict below judges. */
    double rollingHydrationPercent = 0.0;
    /** The workability verdict the recipes tab shows beside the hydration ("Too dry", "Workable", …). */
    QString hydrationVerdict;

    bool dryNutritionValid = false;
    double dryProteinPct = 0.0;
    double dryFatPct = 0.0;
    double dryFibrePct = 0.0;
    bool finishedNutritionValid = false;
    double finishedProteinPct = 0.0;
    double finishedFatPct = 0.0;
    double finishedFibrePct = 0.0;

    /** Negative when no estimate exists. */
    double residualMoisturePct = -1.0;
    QString shelfLifeRange;
    QString spoilageRisk;

    /** The coarse drying-time rule's hours. */
    int dryingHours = 0;
    /** The solubility card's headline: how fast the bait breaks down in water. */
    QString breakdownSpeed;
    QString leakageProfile;
    /** The hardness card's headline ("72 · Hard"). */
    QString hardness;
    QString coldWaterText;
    QString summerText;

    QString scoreLabel;
    QString scoreValueText;
    QString scoreBand;
    QString confidenceBand;
    int confidencePercent = 0;
    QString confidenceSummary;
    QString confidenceMethodology;
    QStringList dataGaps;
    double attractionScore = 0.0;
    QString baitStyleText;

    /** The character rows, already laid out (empty when the recipe has no character block). */
    QList<ProductionSheetSummaryEntry> characterEntries;
};

/** Everything the workbook shows. */
struct ProductionSheetWorkbookData
{
    QString versionName;
    int versionNumber = 1;
    bool locked = false;
    /** "yyyy-MM-dd HH:mm", local time. */
    QString generatedAt;
    double batchKg = 1.0;
    double scaleFactor = 1.0;
    QList<ProductionSheetWorkbookRow> rows;
    /** `ProductionSheetBuilder::leftOutLinesText` of the lines `rows` leaves out; written under them. */
    QString leftOutText;
    /** Cost of the eggs per kilogram of mix; printed as a row of its own when above zero. */
    double eggCostPerKg = 0.0;
    /** The recipe's cost per kilogram as the recipes tab shows it (lines and eggs). */
    double totalCostPerKg = 0.0;
    /** False when a line has no inventory price: the totals then say so instead of a number. */
    bool costComplete = true;
    /** Which prices the cost is at ("at today's prices", "at the prices of …"); printed under the totals. */
    QString costPricesText;
    ProductionSheetFigures figures;
    QString notes;
    /** The settings' currency code and decimals for money cells and texts. */
    QString currencyCode;
    int precision = 2;
};

namespace ProductionSheetWorkbook {

/** Points for the notes row: min(220, max(60, 18 × max(3, length ÷ 85))), integer division. */
int notesRowHeight(int notesLength);

/** The text the notes row shows: the notes as they are, or "No notes." when they are blank. */
QString notesText(const QString &notes);

/** Excel number format of money cells: the currency symbol as `formatCurrencyAmount` writes it, `decimals` places. */
QString moneyNumberFormat(const QString &currencyCode, int decimals);

/** The cost texts of the summary: money with its currency, or "Incomplete" when a line has no price. */
QString costText(const ProductionSheetWorkbookData &data, double amount);

/** The summary block from row 4 down, character rows included, notes excluded. */
QList<ProductionSheetSummaryEntry> summaryEntries(const ProductionSheetWorkbookData &data);

/**
 * Writes the workbook to `path`. Fails with "workbook_create_failed" when the file
 * cannot be started, or "workbook_save_failed" (the partial file removed) when the
 * library could not save it; the message names the file and the library's cause.
 */
[[nodiscard]] OperationStatus write(const QString &path, const ProductionSheetWorkbookData &data);

} // namespace ProductionSheetWorkbook
