#pragma once

#include "compare/InsightDeltaResult.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct AppSettings;
struct EggPreparationSummary;
struct Ingredient;
struct InventoryIngredientRow;
struct RecipeCompositionInsight;
struct RecipeVersionSnapshot;
struct VersionCost;

/**
 * The insight delta of a comparison: which metrics of the two analyses are set
 * side by side, how they are scaled and judged, the egg-system rows, the
 * summary sentences and notes, and the HTML table the compare tab shows. The
 * value and difference texts come from `RecipeInsightDelta`. Pure functions;
 * texts in the context "RecipeInsightDelta".
 */
struct RecipeInsightDeltaTable
{
    Q_DECLARE_TR_FUNCTIONS(RecipeInsightDelta)

public:
    /**
     * Seven metric rows (the cost row only when both costs are complete), the
     * egg-system rows, the summary and the state. `Unavailable` when either
     * version has no lines. The rolling hydration is the recipes tab's (`RecipeMath::doughWorkability`
     * over `inventoryRows` and `catalog`, which may be null).
     */
    static InsightDeltaResult compute(const RecipeCompositionInsight &insightA,
                                      const RecipeCompositionInsight &insightB, const RecipeVersionSnapshot &entryA,
                                      const RecipeVersionSnapshot &entryB,
                                      const QList<InventoryIngredientRow> &inventoryRows,
                                      const AppSettings &settings, const QList<Ingredient> *catalog = nullptr);
    /**
     * The same with both versions' costs given (`versionCost` of each over `inventoryRows`): a
     * comparison that costed them already does not resolve every line against the stock again.
     */
    static InsightDeltaResult compute(const RecipeCompositionInsight &insightA,
                                      const RecipeCompositionInsight &insightB, const RecipeVersionSnapshot &entryA,
                                      const RecipeVersionSnapshot &entryB, const VersionCost &costA,
                                      const VersionCost &costB, const QList<InventoryIngredientRow> &inventoryRows,
                                      const AppSettings &settings, const QList<Ingredient> *catalog = nullptr);

    /** The rich text of the result; a default result gives the no-selection paragraph. */
    static QString tableHtml(const InsightDeltaResult &result, const AppSettings &settings);

    /** Appends a row with its difference and changed flag. */
    static void appendRow(InsightDeltaResult &result, const QString &key, const QString &label, double valueA,
                          double valueB, const QString &unit, int decimals, const MetricComparison &comparison,
                          const QString &textA = QString(), const QString &textB = QString(),
                          const QString &deltaText = QString());

    /** The egg source row and the egg amount and water rows of the two summaries. */
    static void appendEggSystemRows(InsightDeltaResult &result, const EggPreparationSummary &eggA,
                                    const EggPreparationSummary &eggB);

    /** One informational egg row; a side without a value reads "Not recorded" and the difference "—". */
    static void appendEggRow(InsightDeltaResult &result, const QString &key, const QString &label,
                             std::optional<double> valueA, std::optional<double> valueB, const QString &unit,
                             int decimals, const QString &eggNote);

    /** Fills `summaryLines` and `notes` from the changed rows. */
    static void summaryLine(InsightDeltaResult &result);

    /** Appends a titled bullet list; nothing for no items. Texts are escaped. */
    static void appendHtmlList(QString &html, const QString &title, const QStringList &items);

    /** A value from 0 to 1.5 inclusive times 100; any other value unchanged. */
    static double percentScaled(double value);
};
