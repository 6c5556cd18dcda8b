#pragma once

#include "analysis/eggs/EggPreparationSummary.h"
#include "analysis/water/MoistureModel.h"
#include "core/AppSettings.h"
#include "core/production/BatchRecipeSnapshot.h"
#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "core/RecipeVersionSnapshot.h"
#include "production/ProductionSheetContent.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

/*
 * The batches tab's planning, computed without widgets: the money text, the
 * drying methods and their codes, lot ids, the recipe of a version snapshot,
 * the scaled plan with its texts, the recipe check and the figures a commit
 * sends. Texts are translated in the context "BatchPlanning".
 */
namespace BatchPlanning {

/** Drying profile codes of the moisture model: freezer 0, air dry 1, dehydrator 2, shelf-stable 3. */
enum class DryingCode : int { Freezer = 0, AirDry = 1, Dehydrator = 2, ShelfStable = 3 };

/** The amount with 2 decimals as formatCurrencyAmount writes it: "$", "€", "£" or the currency code before it. */
QString formatMoney(double amount, const QString &currencyCode);

/**
 * A line of `amount` that cost `drawnCost` has no known price (it is not a free one) when it draws on no
 * priced lot and its `stock` row has no cost. The plan and the commit ask this one rule, so a batch the
 * plan calls incomplete is stored incomplete.
 */
bool linePriceUnknown(double amount, double drawnCost, const InventoryIngredientRow *stock);
/**
 * "incomplete": what a cost cell (total, per kg) of a batch with an unpriced line shows instead of the
 * priced part, which is not the batch's cost.
 */
QString incompleteCostText();
/** "Cost\nincomplete": the plan's and a committed batch's total box when a line has no price. */
QString incompleteTotalCostText();

/**
 * "Liquid to dry mix: 41.2%": the totals' hydration (every gram of liquid and egg liquid over the
 * dry mix, one decimal) under its one name, as the plan, a committed batch and its label print it
 * beside the rolling hydration; "Liquid to dry mix: —" without a value.
 */
QString liquidToDryMixText(std::optional<double> percent);

/**
 * "Liquid to dry mix": the one name of the totals' hydration, which `liquidToDryMixText` and a
 * sheet's cell beside its number carry, translated.
 */
QString liquidToDryMixName();

/** The four drying items in combo order, translated: air dry, freezer bait, dehydrator, shelf-stable hard. */
QStringList dryingProfileLabels();
/**
 * A batch's stored drying text as the current language names it: a text that is
 * one of the drying items in English or in the current language (trimmed, any
 * letter case) is that item's translation, so a batch committed in English reads
 * "Lufttrocknung (Standard)" in German; any other text is shown as written.
 */
QString dryingProfileText(const QString &stored);
/**
 * The drying text a batch stores for a combo index: the item's English words,
 * whatever the language shown, so that `dryingCodeForText` and
 * `dryingProfileText` find the method again in any language. Any other index
 * gives air dry.
 */
QString dryingProfileStored(int comboIndex);
/** The code of a combo index; any other index gives air dry (1). */
int dryingCodeForIndex(int comboIndex);
/**
 * The code of a stored drying text: the item texts in English or in the
 * current language (trimmed, any letter case); otherwise the English words
 * "freezer", "dehydrator", "shelf" anywhere in the text; otherwise air dry.
 * A batch committed in another language is therefore costed with its method.
 */
int dryingCodeForText(const QString &text);
/** The combo index of a stored drying text (the same rule as the code). */
int dryingIndexForText(const QString &text);

/**
 * The next lot id of `today` over `history` and the production log `log`:
 * "yyMMdd-NNN" with one more than the largest counter of that day (ids of
 * exactly two parts with a decimal second part), at least three digits. The
 * log keeps the runs of deleted batches, so a lot once issued is never issued
 * again. A pass over both lists: their owner keeps the same answer running
 * (`ProductionStore::productionIdMaxima`).
 */
QString nextLotId(const QList<BatchRecord> &history, const QList<ProductionRecord> &log, const QDate &today);

/** The recipe defaults with the snapshot's name, eggs, egg liquid, extra water and lines. */
Recipe recipeFromBatchSnapshot(const RecipeVersionSnapshot &snapshot);

/** How a batch dries: the moisture model's inputs at batch scale and its result. */
struct BatchDrying
{
    MoistureInputs inputs;
    MoistureResult result;
};

/**
 * How `batchKg` of `recipe` (its lines per kilogram of dry mix) dries by
 * `dryingCode`. The plan, the committed batch and its label all print this
 * one estimate, so a batch has one residual moisture, finished mass and yield
 * wherever it is shown. An invalid result means the model cannot tell.
 */
BatchDrying batchDrying(const Recipe &recipe, double batchKg, int dryingCode, const AppSettings &settings,
                        const QList<InventoryIngredientRow> &inventoryRows, const QList<Ingredient> *catalog);
/**
 * The recipe of a committed batch whose version is gone: its name, eggs per kg
 * from the eggs used, 55 ml per egg, no extra water, bait type "boilie" and one
 * dry line per item at amount / batch kg (never negative).
 */
Recipe recipeFromBatchRecord(const BatchRecord &batch);

/** The recipe check: empty when the snapshot can be committed, else the translated reason. */
QString recipeProblem(bool hasSelection, bool rowInside, const RecipeVersionSnapshot &snapshot);

/** "Commit batch: %1 kg" with the size as the batch size box shows it ("1.00"). */
QString commitConfirmationText(double batchKg);

/** Everything the plan is computed from. */
struct PlanRequest
{
    RecipeVersionSnapshot snapshot;
    double batchKg = 1.0;
    int dryingCode = int(DryingCode::AirDry);
    AppSettings settings;
    QList<InventoryIngredientRow> inventoryRows;
    const QList<Ingredient> *catalog = nullptr;
    /**
     * What each line of `snapshot` costs at `batchKg`, in line order and in
     * money: the stock the commit would draw for it (`BatchInventory::plannedConsumption`).
     * A line without an entry costs nothing.
     */
    QList<double> lineCosts;
    /**
     * The lots each line of `snapshot` would draw on, as a person knows them,
     * in line order (`BatchInventory::plannedConsumption`); a line without an
     * entry names none.
     */
    QList<QStringList> lineLots;
    /** Catalog indices whose stock is example stock (nobody entered it). */
    QList<int> exampleStockIndices;
    /** The language the plan names its lines in. */
    DisplayLanguage language;
};

struct PlanIngredientRow
{
    QString name;
    QString amountText;
    QString costText;
    /** The stock of the line's ingredient does not cover what the whole batch needs of it. */
    bool isShort = false;
    /** Translated "Short by …" explanation of a short row; empty otherwise. */
    QString shortText;
};

/**
 * The fresh eggs' row of a batch: `eggs` whole eggs of `eggLiquidMl` each at `eggCost` in all. The plan and
 * a committed batch show it alike, so the committed batch's tables and cost chart count the eggs as the
 * plan's did.
 */
PlanIngredientRow freshEggsRow(double eggs, double eggLiquidMl, double eggCost, const QString &currencyCode);
/** "Dry mix\n3,920.0 g": the dry mix of a batch in grams, as the plan and a committed batch show it. */
QString dryMixText(double dryGrams);
/**
 * "\nResidual moisture (est.): 21.0%": the line the plan and a committed batch add under the
 * finished bait for the drying estimate's residual moisture, in percent.
 */
QString residualMoistureText(double residualMoisturePct);

/**
 * An ingredient whose stock does not cover the batch. Lines of the same
 * ingredient count together: two lines of 300 g over 500 g in stock are short
 * by 100 g, although each alone would fit.
 */
struct ShortIngredient
{
    int ingredientIndex = -1;
    QString name;
    QString unit;
    double required = 0.0;
    double available = 0.0;
    double missing() const { return required - available; }
};

/**
 * An ingredient as the plan names it: the catalog's name of `ingredientId` in `language`,
 * unless `name` is one the user gave it. A committed batch names its lines the same way.
 */
QString ingredientDisplayName(const QString &ingredientId, const QString &name, const DisplayLanguage &language);
/**
 * A plan line's name as the plan's table, its short list and its sheet show it in `language`
 * (the catalog's name unless the user named it; a line without a name by its inventory
 * number, or as not in the inventory). The lot choice names its lines so too.
 */
QString lineShownName(const RecipeLine &line, const DisplayLanguage &language);

/**
 * The ingredients of `lines` at `batchKg` that `inventoryRows` hold too little
 * of (stock is the first row of each catalog index; no row is no stock), in
 * first-line order. Lines without a catalog index are not stock items and are
 * left out. A gap up to 1e-9 is not short, as in the deduction. Names are in `language`.
 */
QList<ShortIngredient> shortIngredients(const QList<RecipeLine> &lines, double batchKg,
                                        const QList<InventoryIngredientRow> &inventoryRows,
                                        const DisplayLanguage &language);

/**
 * All short ingredients in one text, one line each with the missing amount:
 * "Not enough stock for this batch:\n• CPSP: needs 500.0 g, 120.0 g in stock (250.0 g missing)".
 * Empty when nothing is short.
 */
QString shortageText(const QList<ShortIngredient> &shortages);

/** The scaled plan as the tab shows it. */
struct PlanState
{
    QList<PlanIngredientRow> ingredientRows;
    /** Cost table rows: name and cost text. */
    QList<QPair<QString, QString>> costRows;
    /** Cost per display name in first-seen order; a repeated name keeps its last cost. */
    QList<QPair<QString, double>> costShare;
    double totalCost = 0.0;
    /**
     * False when a line's price is not known: stock without a cost (the example stock of a first
     * start, a price never entered) and no priced lot. `totalCost` then holds only what is priced,
     * and the plan says the cost is incomplete instead of passing the eggs off as the batch's cost.
     */
    bool costComplete = true;
    double dryGrams = 0.0;
    double liquidGrams = 0.0;
    double eggs = 0.0;
    double hydrationPct = 0.0;
    double wetMixKg = 0.0;
    double finishedKg = 0.0;
    /** The moisture model's yield; without a valid result see `commitYieldFactor`. */
    bool moistureValid = false;
    double yieldFactor = 0.0;
    double residualMoisturePct = 0.0;
    /** Drying code -> factor the commit sends: the model's, else 1 with a wet dough mass, else 0. */
    double commitYieldFactor = 0.0;
    int dryingHours = 0;
    QString totalCostText;
    QString dryMixText;
    QString liquidPhaseText;
    QString freshEggsText;
    QString hydrationText;
    QString finishedBaitText;
    QString dryingTimeText;
    /** Every ingredient the stock does not cover; the rows of these carry `isShort`. */
    QList<ShortIngredient> shortages;
    /** `shortageText` of `shortages`, shown beside the totals; empty when the stock covers the batch. */
    QString shortageSummaryText;
    /** "This batch draws on example stock: …"; empty when every line stands on the user's own stock. */
    QString exampleStockText;
    /**
     * What the figures mean for this mix, translated: a dough too dry to form
     * (its finished weight and drying time then describe nothing real), and
     * what the batch size weighs when the dry lines do not add up to 1000 g per kg,
     * and `exampleStockText` when it is not empty.
     */
    QStringList notes;
};

/** Computes the plan of a snapshot at a batch size; nothing is shown or stored. */
PlanState buildPlan(const PlanRequest &request);

/**
 * The sheet a producer prints for the bench from `plan` (built from
 * `request`): the batch's size, every line at its batch amount with the lots
 * it would draw on, the plan's totals and finished mass, `shelfLife` and
 * `generatedAt` as given. Names are in the request's language.
 */
ProductionSheetContent productionSheet(const PlanRequest &request, const PlanState &plan, const QString &shelfLife,
                                       const QString &generatedAt);

/**
 * The shelf-life range of `recipe` dried by `dryingCode`, with the settings'
 * egg liquid and the catalog; empty when the estimate has none. A measured
 * final moisture (percent) replaces the drying model's.
 */
QString shelfLifeRange(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                       const AppSettings &settings, const QList<Ingredient> *catalog, int dryingCode,
                       std::optional<double> measuredMoisturePct = std::nullopt);

/**
 * The recipe a committed batch's shelf life is read from: the stored version
 * of its recipe's name (any case) when one is still there, else the batch's
 * committed lines.
 */
Recipe shelfLifeRecipeOf(const BatchRecord &batch, const QList<RecipeVersionSnapshot> &storedSnapshots);

/** What the view of a committed batch computes from its record; the texts are the tab's. */
struct CommittedBatchFigures
{
    /** The recorded liquid plus the egg liquid of the eggs used, as in the live plan; 0 without recorded liquid. */
    bool hasLiquidPhase = false;
    double liquidPhase_ml = 0.0;
    /** The egg system from the best record available (see `RecipeMath::batchEggSummary`). */
    EggPreparationSummary eggs;
    /** Whether the egg system says anything worth its own paragraph. */
    bool eggsRecorded = false;
    /** The shelf life of `shelfLifeRecipeOf` dried as the batch was; empty when the estimate has none. */
    QString shelfLifeRange;
    /**
     * The residual moisture in percent of that recipe dried as the batch was, at its size
     * (`batchDrying`, the estimate its commit recorded the finished mass by); valid only
     * when the moisture model could tell.
     */
    bool moistureValid = false;
    double residualMoisturePct = 0.0;
};

/**
 * The figures of committed `batch`: `production` is its production record
 * (may be null), `storedSnapshots` the stored recipes its shelf life is read
 * from; the settings' egg liquid, the inventory rows and the catalog as now.
 */
CommittedBatchFigures committedBatchFigures(const BatchRecord &batch, const ProductionRecord *production,
                                            const QList<RecipeVersionSnapshot> &storedSnapshots,
                                            const AppSettings &settings,
                                            const QList<InventoryIngredientRow> &inventoryRows,
                                            const QList<Ingredient> *catalog);

} // namespace BatchPlanning
