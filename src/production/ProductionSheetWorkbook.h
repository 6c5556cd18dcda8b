#pragma once

#include "platform/OperationStatus.h"

#include <QList>
#include <QString>
#include <QStringList>

/*
 * The kitchen's production sheet as a one-sheet Excel workbook: title block,
 * ingredient table with base and scaled grams, cost and hydration totals in
 * columns A to E, and a label/value summary in columns G to J. The recipes tab
 * gathers the figures; everything here is plain data and file writing, so the
 * layout can be checked without widgets. Labels are translated in the
 * "RecipesTab" context.
 */

/** One resolved ingredient line of the table. */
struct ProductionSheetWorkbookRow
{
    QString name;
    double gramsPerKg = 0.0;
    /** The inventory row's cost per gram. */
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
    QString baitTypeText;
    double dryTotalG = 0.0;
    double liquidTotalMl = 0.0;
    double eggsPerKg = 0.0;
    double extraWaterMlPerKg = 0.0;
    double wetDoughMassG = 0.0;
    double finishedMassG = 0.0;
    bool yieldAvailable = false;
    double yieldPercent = 0.0;
    double hydrationPercent = 0.0;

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

    int dryingHours = 0;
    QString leakageProfile;
    QString hardnessLevel;
    QString hardnessGrade;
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
    ProductionSheetFigures figures;
    QString notes;
    /** The settings' currency code and decimals for money cells and texts. */
    QString currencyCode;
    int precision = 2;
};

namespace ProductionSheetWorkbook {

/** "Low hydration" below 40 %, "High hydration" above 60 %, else "Hydration within range" (translated). */
QString hydrationInterpretation(double hydrationPercent);

/** Points for the notes row: min(220, max(60, 18 × max(3, length ÷ 85))), integer division. */
int notesRowHeight(int notesLength);

/** The text the notes row shows: the notes as they are, or "No notes." when they are blank. */
QString notesText(const QString &notes);

/** Excel number format of money cells: the currency symbol as `formatCurrencyAmount` writes it, `decimals` places. */
QString moneyNumberFormat(const QString &currencyCode, int decimals);

/** Sum of grams × cost per gram over the rows. */
double costPerKg(const QList<ProductionSheetWorkbookRow> &rows);

/** The summary block from row 4 down, character rows included, notes excluded. */
QList<ProductionSheetSummaryEntry> summaryEntries(const ProductionSheetWorkbookData &data);

/**
 * Writes the workbook to `path`. Fails with "workbook_create_failed" when the file
 * cannot be started, or "workbook_save_failed" (the partial file removed) when the
 * library could not save it; the message names the file and the library's cause.
 */
[[nodiscard]] OperationStatus write(const QString &path, const ProductionSheetWorkbookData &data);

} // namespace ProductionSheetWorkbook
