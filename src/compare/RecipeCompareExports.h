#pragma once

#include "analysis/character/RecipeCharacterExportBlocks.h"
#include "compare/CompareRecords.h"
#include "compare/InsightDeltaResult.h"
#include "core/AppSettings.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/RecipeVersionSnapshot.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "platform/OperationStatus.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QString>

struct IntelligentCompareReport;
struct RecipeVersionSnapshot;

/** What the comparison exports read from the compare tab at the moment of the export. */
struct RecipeCompareExportData
{
    QString recipeAName;
    QString recipeAVersion;
    QString recipeBName;
    QString recipeBVersion;
    QList<CompareIngredientRow> rows;
    bool hideIdentical = true;
    bool showPercent = true;
    double costA = 0.0;
    double costB = 0.0;
    /** Which prices each cost is at, as the compare tab says it. */
    QString costPricesA;
    QString costPricesB;
    /** B − A grams of dry mix per kg, over every dry line of both recipes (added and removed ones too). */
    double dryGramsDelta = 0.0;
    InsightDeltaResult insightDelta;
    bool insightDeltaComputed = false;
    RecipeCharacterCompareBlock character;
    bool characterAvailable = false;
    /** "Generated:" time of the workbook. */
    QDateTime generatedAt;
};

/**
 * The comparison as CSV text and as a one-sheet Excel report. Text fields are
 * quoted as needed and neutralised so a spreadsheet never evaluates them;
 * numbers are written in the C locale. Labels in the context "RecipeCompareExports".
 */
struct RecipeCompareExports
{
    Q_DECLARE_TR_FUNCTIONS(RecipeCompareExports)

public:
    /**
     * A text field: an apostrophe first when it starts with "=", "+", "-", "@",
     * a tab or a carriage return; then quoted, with quotes doubled, when it
     * holds a comma, a double quote or a line feed.
     */
    static QString csvEscape(const QString &text);
    /**
     * What an export says of the two versions themselves: names, version
     * labels, the table's rows (`comparisonRowsOf`) and each version's cost
     * from the inventory rows. The options, the analyses' sections and the time
     * are the caller's.
     */
    static RecipeCompareExportData versionsData(const RecipeVersionSnapshot &a, const RecipeVersionSnapshot &b,
                                                const QList<InventoryIngredientRow> &inventoryRows,
                                                const AppSettings &settings, const QList<Ingredient> *catalog,
                                                const DisplayLanguage &language);
    /** The ingredient, metric and character sections. */
    static QString csvText(const RecipeCompareExportData &data);
    /** The metric section when the delta was computed and is very similar or compared. */
    static void appendInsightDeltaCsv(QString &csv, const InsightDeltaResult &delta, bool computed);
    /** The character section when the block is available. */
    static void appendCharacterComparisonCsv(QString &csv, const RecipeCharacterCompareBlock &block, bool available);
    /**
     * Writes the report to `path` (through "<path>.tmp", committed only when
     * complete). Fails with "workbook_save_failed" or the commit's code; an
     * existing file at `path` is then left as it was.
     */
    [[nodiscard]] static OperationStatus writeWorkbook(const QString &path, const RecipeCompareExportData &data);
    /** The intelligent report's export file: its compact JSON in UTF-8 and one line feed. */
    static QByteArray intelligentCompareJsonBytes(const IntelligentCompareReport &report);
    /** "recipe_comparison_<A>_vs_<B>_<yyyy-MM-dd_HH-mm>". */
    static QString workbookBaseName(const QString &recipeA, const QString &recipeB, const QDateTime &when);
};
