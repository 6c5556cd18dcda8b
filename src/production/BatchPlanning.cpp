/*
 * Turns a recipe version and a batch size into the figures and texts a batch is planned by, and
 * reads comparable figures back from a committed batch. buildPlan does most of the work: it finds
 * the shortages, lays out and prices the lines, then adds hydration, dough verdict and drying.
 * productionSheet takes the plan built from the same request, so buildPlan has to run first. A
 * committed batch is first turned back into a recipe, from a stored snapshot or from its own
 * record, and then goes through the same drying step as a plan. The functions here share constant
 * tables but no changing state; their results come from their arguments and the current
 * translation.
 */
#include "production/BatchPlanning.h"

#include "analysis/metrics/RecipeFigures.h"
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/water/HydrationModel.h"
#include "analysis/ResidualMoistureName.h"
#include "analysis/water/MoistureModel.h"
#include "analysis/water/Workability.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/CurrencyFormat.h"
#include "core/DisplayNumber.h"
#include "core/production/BatchRecipeSnapshot.h"
#include "core/production/ProductionRecord.h"
#include "production/ProductionIdMaxima.h"
#include "production/ProductionOutcome.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Gives the free functions below a tr() in the context "BatchPlanning". The drying items are
// marked for translation under that same context; if the two differed, looking the items up at run
// time would find no translation.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BatchPlanning)
};

// The position in this table is the combo index. The macro marks the words for translation but
// leaves the English in the array, and that English is what dryingProfileStored hands out, so
// rewording an item means texts stored earlier no longer match it exactly.
constexpr const char *kDryingItems[] = {
    QT_TRANSLATE_NOOP("BatchPlanning", "Air dry (standard)"),
    QT_TRANSLATE_NOOP("BatchPlanning", "Freezer bait"),
    QT_TRANSLATE_NOOP("BatchPlanning", "Dehydrator"),
    QT_TRANSLATE_NOOP("BatchPlanning", "Shelf-stable hard"),
};
// The drying model's code for the item at the same position of kDryingItems, so the two tables
// must keep the same length and order. Index and code are not interchangeable: "Air dry
// (standard)" is index 0 but code 1, "Freezer bait" index 1 but code 0.
constexpr int kDryingCodes[] = {1, 0, 2, 3};

QString fixed(double value, int decimals)
{
    return displayNumber(value, decimals);
}

QString lineUnit(const RecipeLine &line)
{
    return recipeLineUnit(line.type);
}

// The same tolerance as the deduction's, so the planner never calls short what the commit takes.
constexpr double kShortTolerance = 1e-9;

} // namespace

namespace BatchPlanning {

QString formatMoney(double amount, const QString &currencyCode)
{
    // One money text across the tabs: the currency's own sign or code, the interface language's separators.
    return formatCurrencyAmount(amount, currencyCode, 2);
}

// True when an amount is needed but neither the drawn cost nor the stock row gives a price. 50 g
// at a drawn cost of 0 with no row, or a row priced 0, is unknown; 0 g is not, as it costs
// nothing. Written as !(x > 0.0) so that a NaN cost counts as no price. A null stock is allowed.
bool linePriceUnknown(double amount, double drawnCost, const InventoryIngredientRow *stock)
{
    return !(drawnCost > 0.0) && amount > 0.0 && !(stock && stock->costPerUnit > 0.0);
}

QString incompleteCostText()
{
    return Text::tr("incomplete");
}

// An absent percentage reads as a dash and not as 0.0%, which would be a real figure for a mix
// without liquid.
QString liquidToDryMixText(std::optional<double> percent)
{
    return percent ? Text::tr("%1: %2%").arg(liquidToDryMixName(), fixed(*percent, 1))
                   : Text::tr("%1: —").arg(liquidToDryMixName());
}

QString liquidToDryMixName()
{
    return Text::tr("Liquid to dry mix");
}

QString incompleteTotalCostText()
{
    return Text::tr("Cost\nincomplete");
}

// 7.5 eggs of 50 ml read "375 ml (7.5 pcs)". The row is built as not short, because eggs are not
// checked against the stock here.
PlanIngredientRow freshEggsRow(double eggs, double eggLiquidMl, double eggCost, const QString &currencyCode)
{
    return {Text::tr("Fresh eggs"), Text::tr("%1 ml (%2 pcs)").arg(fixed(eggs * eggLiquidMl, 0), fixed(eggs, 1)),
            formatMoney(eggCost, currencyCode), false, {}};
}

QString dryMixText(double dryGrams)
{
    return Text::tr("Dry mix\n%1 g").arg(fixed(dryGrams, 1));
}

// Lists the items in table order, so the position picked in a combo filled from it can go straight
// to dryingCodeForIndex and dryingProfileStored.
QStringList dryingProfileLabels()
{
    QStringList labels;
    for (const char *item : kDryingItems)
        labels << Text::tr(item);
    return labels;
}

// Shows a stored profile in the current language. Both the English and the translated wording are
// recognised, in either case and with blanks around them; a text that matches neither comes back
// exactly as stored, blanks included.
QString dryingProfileText(const QString &stored)
{
    const QString wanted = stored.trimmed();
    for (const char *item : kDryingItems) {
        const QString shown = Text::tr(item);
        if (wanted.compare(QLatin1String(item), Qt::CaseInsensitive) == 0
            || wanted.compare(shown, Qt::CaseInsensitive) == 0)
            return shown;
    }
    return stored;
}

// Returns the English wording, so what is stored does not depend on the interface language. An
// index outside the table, such as the -1 of a combo without a selection, becomes the first item.
QString dryingProfileStored(int comboIndex)
{
    if (comboIndex < 0 || comboIndex >= int(std::size(kDryingItems)))
        comboIndex = 0;
    return QString::fromLatin1(kDryingItems[comboIndex]);
}

// Checks the range before reading the table, so -1 or a position past the end gives air drying and
// not a read outside the array.
int dryingCodeForIndex(int comboIndex)
{
    if (comboIndex < 0 || comboIndex >= int(std::size(kDryingCodes)))
        return int(DryingCode::AirDry);
    return kDryingCodes[comboIndex];
}

// Finds the combo index of a stored or typed profile. The whole wording is tried first in English
// and in the current language, then a keyword: "Dehydrator, two days" matches no item but still
// gives 2.
int dryingIndexForText(const QString &text)
{
    const QString wanted = text.trimmed();
    for (int i = 0; i < int(std::size(kDryingItems)); ++i) {
        if (wanted.compare(QLatin1String(kDryingItems[i]), Qt::CaseInsensitive) == 0
            || wanted.compare(Text::tr(kDryingItems[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    // The keywords are English and tested in this order, so a text holding both "freezer" and
    // "shelf" gives 1. Empty text, or free text in another language without these words, ends at
    // 0, the air dry item.
    const QString lower = wanted.toLower();
    if (lower.contains(QLatin1String("freezer")))
        return 1;
    if (lower.contains(QLatin1String("dehydrator")))
        return 2;
    if (lower.contains(QLatin1String("shelf")))
        return 3;
    return 0;
}

int dryingCodeForText(const QString &text)
{
    return dryingCodeForIndex(dryingIndexForText(text));
}

QString nextLotId(const QList<BatchRecord> &history, const QList<ProductionRecord> &log, const QDate &today)
{
    return ProductionIdMaxima::of(history, log).nextLotId(today);
}

// Carries over the name, egg and water figures and the lines. The bait type is not among them, so
// a caller that needs it has to take it from the snapshot, as buildPlan does for the dough
// verdict.
Recipe recipeFromBatchSnapshot(const RecipeVersionSnapshot &snapshot)
{
    Recipe recipe;
    recipe.name = snapshot.name;
    recipe.eggsPerKg = snapshot.eggsPerKg;
    recipe.mlPerEgg = snapshot.mlPerEgg;
    recipe.extraWaterMlPerKg = snapshot.extraWaterMlPerKg;
    recipe.items = snapshot.items;
    return recipe;
}

// The recipe's inputs are per kilogram and are scaled to the batch before the model runs, so the
// masses in the result are those of the whole batch. The scaled inputs are returned too: buildPlan
// falls back on their wet dough mass when the result is not valid.
BatchDrying batchDrying(const Recipe &recipe, double batchKg, int dryingCode, const AppSettings &settings,
                        const QList<InventoryIngredientRow> &inventoryRows, const QList<Ingredient> *catalog)
{
    BatchDrying drying;
    drying.inputs =
        MoistureModel::scaleInputs(MoistureModel::computeInputs(recipe, settings, inventoryRows, catalog), batchKg);
    drying.result = MoistureModel::computeResult(drying.inputs, dryingCode);
    return drying;
}

// Works the per-kilogram recipe back out of what the batch used: 10 eggs and 600 g of an
// ingredient in a 2 kg batch become 5 eggs and 300 g per kg. Egg volume and bait type are set to
// fixed values, not read from the batch.
Recipe recipeFromBatchRecord(const BatchRecord &batch)
{
    Recipe recipe;
    recipe.name = batch.recipeName;
    recipe.mlPerEgg = 55.0;
    recipe.baitType = BaitType::Boilie;
    // Guards the divisions below. A batch without a size gives a recipe with a name but no lines.
    if (batch.batchKg > 1e-9) {
        recipe.eggsPerKg = batch.eggsUsed / batch.batchKg;
        for (const BatchItem &item : batch.items) {
            RecipeLine line;
            line.name = item.ingredientName;
            line.ingredientId = item.ingredientId;
            // The line is tied to no inventory position; the ingredient id and name identify it.
            // shortIngredients skips such a line and recipeProblem would refuse it, so this recipe
            // suits estimates and not planning a new batch.
            line.ingredientIndex = -1;
            line.type = RecipeLineType::Dry;
            line.gramsPerKg = std::max(0.0, item.amount / batch.batchKg);
            recipe.items.append(line);
        }
    }
    return recipe;
}


// Returns the first problem found, or an empty string when the recipe can be planned. The
// selection is tested before the snapshot is looked at. A line without an inventory position
// blocks the recipe even at 0 g, and the message names the first such line.
QString recipeProblem(bool hasSelection, bool rowInside, const RecipeVersionSnapshot &snapshot)
{
    if (!hasSelection)
        return Text::tr("No recipe selected.");
    if (!rowInside)
        return Text::tr("Invalid recipe selection.");
    if (snapshot.items.isEmpty())
        return Text::tr("Recipe has no ingredients.");
    for (const RecipeLine &line : snapshot.items) {
        if (line.ingredientIndex < 0)
            return Text::tr("Ingredient \"%1\" is invalid.").arg(line.name);
    }
    return QString();
}

QString commitConfirmationText(double batchKg)
{
    // In the batch size box's own form: "1 kg" beside a box that reads 1.00 looked like another size.
    return Text::tr("Commit batch: %1 kg").arg(displayNumber(batchKg, kBatchKgDecimals));
}

// The steps depend on their order: shortages come before the ingredient rows that look them up,
// the eggs' cost before the total is put into words, and the hydration totals before the drying,
// whose fallback uses the wet mix. The batch size should be above zero, as the dry mass is divided
// by it.
PlanState buildPlan(const PlanRequest &request)
{
    PlanState plan;
    const RecipeVersionSnapshot &snapshot = request.snapshot;
    const double batchKg = request.batchKg;
    const double eggLiquid = request.settings.eggLiquidMl;
    const QString currency = request.settings.currency;
    plan.shortages = shortIngredients(snapshot.items, batchKg, request.inventoryRows, request.language);
    plan.shortageSummaryText = shortageText(plan.shortages);
    // Names the example stock the batch would really use: lines without grams draw nothing and are
    // left out, and an ingredient on two lines is named once.
    QStringList exampleNames;
    for (const RecipeLine &line : snapshot.items) {
        if (line.ingredientIndex >= 0 && line.gramsPerKg > 0.0 && request.exampleStockIndices.contains(line.ingredientIndex)
            && !exampleNames.contains(lineShownName(line, request.language)))
            exampleNames << lineShownName(line, request.language);
    }
    if (!exampleNames.isEmpty()) {
        // Three names say which; a list of twenty would bury the advice.
        constexpr int kNamesShown = 3;
        // With five names this gives "A, B, C and 2 more". The number goes in as %n, which lets a
        // translation choose its plural form, and the joined names fill %1 afterwards.
        QString names = exampleNames.mid(0, kNamesShown).join(QStringLiteral(", "));
        if (exampleNames.size() > kNamesShown)
            names = Text::tr("%1 and %n more", nullptr, int(exampleNames.size()) - kNamesShown).arg(names);
        plan.exampleStockText = Text::tr("This batch draws on example stock that you did not enter: %1. Remove the "
                                         "example stock in My Inventory and enter your own before committing a real "
                                         "batch.")
                                    .arg(names);
        plan.notes << plan.exampleStockText;
    }

    // Walks by position because lineCosts is looked up by the line's place in the snapshot.
    // Skipped lines still count, so the position must not be replaced by the number of rows added.
    for (qsizetype lineIndex = 0; lineIndex < snapshot.items.size(); ++lineIndex) {
        const RecipeLine &line = snapshot.items.at(lineIndex);
        // Drops a blank line. One with grams but no name stays, under the placeholder from
        // lineShownName, because its amount still goes into the batch.
        if (line.name.trimmed().isEmpty() && !(line.gramsPerKg > 0.0))
            continue;
        const QString name = lineShownName(line, request.language);
        const double amount = batchKg * line.gramsPerKg;
        double cost = 0.0;
        QString costText = QStringLiteral("—");
        // A line outside the inventory keeps the dash and adds nothing to the total, without
        // marking the cost incomplete.
        if (line.ingredientIndex >= 0) {
            cost = request.lineCosts.value(lineIndex, 0.0);
            const InventoryIngredientRow *row = inventoryRowForIndex(request.inventoryRows, line.ingredientIndex);
            // One unknown price is enough to withdraw the total: the sum goes on, but the total
            // text then says incomplete and the shares are cleared further down.
            if (linePriceUnknown(amount, cost, row)) {
                plan.costComplete = false;
            } else {
                costText = formatMoney(cost, currency);
                plan.totalCost += cost;
            }
        }
        const auto existing = std::find_if(plan.costShare.begin(), plan.costShare.end(),
                                           [&name](const auto &entry) { return entry.first == name; });
        if (existing != plan.costShare.end())
            existing->second = cost;
        else
            plan.costShare.append({name, cost});
        PlanIngredientRow row{name, QStringLiteral("%1 %2").arg(fixed(amount, 1), lineUnit(line)), costText, false, {}};
        // A shortage belongs to an ingredient, not to a line. With two lines of 300 g and 500 g in
        // stock, both rows are marked and both say short by 100.0 with 600.0 needed.
        const auto shortage = std::find_if(plan.shortages.cbegin(), plan.shortages.cend(),
                                           [&line](const ShortIngredient &s) {
                                               return line.ingredientIndex >= 0
                                                      && s.ingredientIndex == line.ingredientIndex;
                                           });
        if (shortage != plan.shortages.cend()) {
            row.isShort = true;
            row.shortText = Text::tr("Short by %1 %2: %3 %2 in stock, the batch needs %4 %2.")
                                .arg(fixed(shortage->missing(), 1), shortage->unit, fixed(shortage->available, 1),
                                     fixed(shortage->required, 1));
        }
        plan.ingredientRows.append(row);
        plan.costRows.append({name, costText});
    }
    // Water is listed among the ingredients but has no cost row and no share. 40 ml per kg in a 2
    // kg batch reads "80 ml".
    if (snapshot.extraWaterMlPerKg > 0.0)
        plan.ingredientRows.append({Text::tr("Extra water"),
                                    QStringLiteral("%1 ml").arg(fixed(batchKg * snapshot.extraWaterMlPerKg, 0)),
                                    QStringLiteral("-"), false, {}});
    // Eggs are priced from the settings and not from the inventory, so they have no influence on
    // whether the cost is complete. They must be added before the total text is made.
    if (snapshot.eggsPerKg > 0.0) {
        const double eggs = batchKg * snapshot.eggsPerKg;
        const double eggCost = request.settings.eggCostPerUnit * eggs;
        const PlanIngredientRow row = freshEggsRow(eggs, eggLiquid, eggCost, currency);
        plan.ingredientRows.append(row);
        plan.costRows.append({row.name, row.costText});
        plan.costShare.append({row.name, eggCost});
        plan.totalCost += eggCost;
    }
    // The plan draws the lots in stock now, a draft's as a locked version's, while a version's own cost
    // on Recipes is at the prices it kept: the words say so, so "€ 7.50" here beside "€ 7.12 / kg at the
    // prices of …" is no riddle. One figure, one name: the draft's plan read "Total cost" and the same
    // plan once its version was locked by the commit "Total cost at today's stock".
    const QString totalWords = Text::tr("Total cost at today's stock\n%1");
    plan.totalCostText = plan.costComplete ? totalWords.arg(formatMoney(plan.totalCost, currency))
                                           : incompleteTotalCostText();
    // A share of a total nobody knows would show the eggs as the whole cost.
    if (!plan.costComplete)
        plan.costShare.clear();

    const BatchRecipeSnapshot physical = physicalSnapshotOf(snapshot);
    const ScaledHydrationTotals totals = RecipeMath::scaledHydrationTotals(physical, batchKg, request.settings);
    plan.dryGrams = totals.dryGrams;
    plan.liquidGrams = totals.liquidGrams;
    plan.eggs = totals.eggs;
    plan.hydrationPct = totals.hydrationPct;
    // A millilitre of egg is counted as a gram: 10 eggs of 50 ml, 300 g of liquids and 2000 g of
    // dry mix give 2.80 kg.
    plan.wetMixKg = (eggLiquid * totals.eggs + totals.liquidGrams + totals.dryGrams) / 1000.0;

    // The batch size scales grams per kilogram, so a mix whose dry lines add up to more or less than a
    // kilogram weighs more or less than the size typed; 0.5 %: below a weighing error of a kitchen scale.
    const double dryPerKg = totals.dryGrams / batchKg;
    // Dry lines of 1040 g per kg are 40 g off and are noted, a 2 kg batch being 2.08 kg of dry
    // mix; 1004 g per kg passes without a note. A recipe without dry lines is left out by the
    // first test.
    if (dryPerKg > 0.0 && std::abs(dryPerKg - 1000.0) > 5.0)
        plan.notes << Text::tr("The recipe's dry lines add up to %1 g per kg, so a %2 kg batch is %3 kg of dry mix.")
                          .arg(fixed(dryPerKg, 0), fixed(batchKg, 2), fixed(totals.dryGrams / 1000.0, 2));
    // The dough verdict is the recipes tab's: the rolling hydration, where a flavour or an oil wets the
    // dough less than its grams, not the mix hydration printed beside it.
    std::optional<DoughWorkability> rolling;
    // Without dry mix there is nothing to relate the liquid to, so no verdict is made and the
    // hydration text below shows the liquid share alone.
    if (totals.dryGrams > 0.0) {
        double workableFromPct = 0.0;
        double workableToPct = 0.0;
        // The range and the verdict are asked for the same bait type, so the limit quoted in the
        // note belongs to the verdict it explains.
        RecipeMath::normalHydrationRange(snapshot.baitType, &workableFromPct, &workableToPct);
        const DoughWorkability dough = RecipeMath::doughWorkability(
            recipeFromBatchSnapshot(snapshot), request.settings, request.inventoryRows, request.catalog,
            snapshot.baitType);
        rolling = dough;
        if (dough.band == 0)
            // The rolling hydration, as the recipes tab names it: the totals' hydration beside it counts
            // every gram of liquid, so an unnamed second percentage read as a contradiction.
            plan.notes << Text::tr("This mix cannot form a dough: rolling hydration %1 %, workable from %2 %. "
                                   "The finished weight, yield and drying time assume a dough that holds.")
                              .arg(fixed(dough.state.effectiveHydrationPct, 1), fixed(workableFromPct, 0));
    }

    const BatchDrying drying = batchDrying(recipeFromBatchSnapshot(snapshot), batchKg, request.dryingCode,
                                           request.settings, request.inventoryRows, request.catalog);
    const MoistureInputs &inputs = drying.inputs;
    const MoistureResult &moisture = drying.result;
    // Tells readers of the plan whether finishedKg is a drying estimate or just the wet dough;
    // productionSheet passes it on.
    plan.moistureValid = moisture.valid;
    QString yieldText = QStringLiteral("—");
    if (moisture.valid) {
        plan.finishedKg = moisture.finalMass / 1000.0;
        plan.yieldFactor = moisture.yieldFactorEquivalent;
        plan.residualMoisturePct = moisture.residualMoisturePct;
        plan.commitYieldFactor = moisture.yieldFactorEquivalent;
        yieldText = QStringLiteral("%1%").arg(fixed(moisture.yieldFactorEquivalent * 100.0, 1));
    } else {
        // Without a drying result the finished mass is the undried dough: the model's wet mass if
        // it has one, else the wet mix from above. A wet mass of 2800 g gives 2.80 kg and a commit
        // yield of 1.0, meaning no loss; without a wet mass the commit yield is 0.0. The yield
        // shown stays a dash.
        plan.finishedKg = inputs.wetDoughMass > 0.0 ? inputs.wetDoughMass / 1000.0 : plan.wetMixKg;
        plan.commitYieldFactor = inputs.wetDoughMass > 0.0 ? 1.0 : 0.0;
    }
    plan.dryingHours = RecipeMath::dryingTimeHours(physical);

    plan.dryingTimeText = Text::tr("Drying time\n%1 h").arg(plan.dryingHours);
    // No texture grade beside the rolling dough's verdict: a softness graded from the oil, glycol and
    // liquids ("Very soft / Medium") under "(Firm / plasticized)" read as a second verdict on the dough
    // that disagreed. The plan's one word on the dough is the verdict on the rolling hydration.
    plan.finishedBaitText = Text::tr("Finished bait: %1 kg\nYield: %2").arg(fixed(plan.finishedKg, 2), yieldText);
    if (moisture.valid)
        // Under the recipes panel's name for it: "Moisture (est.)" here read as another figure than
        // the panel's residual moisture of the same bait.
        plan.finishedBaitText += residualMoistureText(moisture.residualMoisturePct);
    // Both hydrations under their own names: the rolling one and its verdict as the recipes tab shows
    // them, and the totals' one (every gram of liquid over the dry mix) that the batch record keeps.
    const QString liquidShare = liquidToDryMixText(totals.hydrationPct);
    plan.hydrationText = rolling ? Text::tr("Rolling hydration: %1% (%2)\n%3")
                                       .arg(fixed(rolling->state.effectiveHydrationPct, 1), rolling->label, liquidShare)
                                 : liquidShare;
    plan.dryMixText = dryMixText(totals.dryGrams);
    plan.liquidPhaseText = Text::tr("Liquid phase\n%1 ml").arg(fixed(totals.eggs * eggLiquid + totals.liquidGrams, 0));
    const QString eggsText = snapshot.eggsPerKg > 0.0 ? fixed(totals.eggs, 1) : QStringLiteral("0");
    // The eggs' own liquid, named so: "Liquid" beside the liquid phase read as a second liquid total.
    plan.freshEggsText =
        // The volume keeps its unit on its line: a narrow totals box wrapped "0" and "ml" apart.
        Text::tr("Fresh eggs: %1  •  Egg liquid: %2\u00a0ml").arg(eggsText, fixed(totals.eggs * eggLiquid, 0));
    return plan;
}

// Starts with a line break because it is appended to an existing text, as buildPlan does with the
// finished bait text. Used alone it would begin with an empty line.
QString residualMoistureText(double residualMoisturePct)
{
    return Text::tr("\n%1 (est.): %2%").arg(residualMoistureName(), fixed(residualMoisturePct, 1));
}

// The one name for a line in the plan, the shortages and the sheet. A nameless line gets a
// placeholder that tells whether it has an inventory position; a named one is shown in the given
// language.
QString lineShownName(const RecipeLine &line, const DisplayLanguage &language)
{
    if (line.name.trimmed().isEmpty())
        return line.ingredientIndex < 0 ? Text::tr("(Not in inventory)")
                                        : Text::tr("Ingredient #%1").arg(line.ingredientIndex);
    return ingredientDisplayName(line.ingredientId, line.name, language);
}

QString ingredientDisplayName(const QString &ingredientId, const QString &name, const DisplayLanguage &language)
{
    return IngredientNameLocalizer::displayNameForMode(ingredientId.trimmed(), name, IngredientNameMode::Automatic,
                                                       language);
}

// Adds up the need per ingredient before comparing it with the stock, since lines that each fit
// can exceed it together: 300 g and 300 g against 500 g in stock leave 100 g missing. The result
// keeps the order in which the ingredients first appear.
QList<ShortIngredient> shortIngredients(const QList<RecipeLine> &lines, double batchKg,
                                        const QList<InventoryIngredientRow> &inventoryRows,
                                        const DisplayLanguage &language)
{
    QList<ShortIngredient> needs;
    for (const RecipeLine &line : lines) {
        // A line without an inventory position has no stock to compare with, and one without grams
        // needs none.
        if (line.ingredientIndex < 0 || !(line.gramsPerKg > 0.0))
            continue;
        auto need = std::find_if(needs.begin(), needs.end(), [&line](const ShortIngredient &s) {
            return s.ingredientIndex == line.ingredientIndex;
        });
        if (need == needs.end()) {
            ShortIngredient fresh;
            fresh.ingredientIndex = line.ingredientIndex;
            // Name and unit come from the first line that uses the ingredient; later lines add to
            // the amount but do not change them.
            fresh.name = lineShownName(line, language);
            fresh.unit = lineUnit(line);
            const auto row = std::find_if(inventoryRows.cbegin(), inventoryRows.cend(),
                                          [&line](const InventoryIngredientRow &r) {
                                              return r.ingredientIndex == line.ingredientIndex;
                                          });
            // An ingredient without an inventory row counts as none in stock. A negative quantity
            // is taken as zero, so the shortage cannot exceed what the batch needs.
            fresh.available = row != inventoryRows.cend() ? std::max(0.0, row->quantity) : 0.0;
            needs.append(fresh);
            // Appending can move the list's storage and leave the old iterator invalid, so it is
            // pointed at the new entry before the amount is added.
            need = needs.end() - 1;
        }
        need->required += batchKg * line.gramsPerKg;
    }
    // Entries for covered ingredients are removed only now, after the last line has been added.
    // The tolerance keeps a rounding remainder such as 1e-10 from being reported as a shortage.
    needs.erase(std::remove_if(needs.begin(), needs.end(),
                               [](const ShortIngredient &s) { return s.missing() <= kShortTolerance; }),
                needs.end());
    return needs;
}

// No shortages give an empty text and not a heading without lines. The unit, %3, appears three
// times in a line and is filled in at each place.
QString shortageText(const QList<ShortIngredient> &shortages)
{
    if (shortages.isEmpty())
        return {};
    QStringList lines{Text::tr("Not enough stock for this batch:")};
    for (const ShortIngredient &s : shortages)
        lines << Text::tr("• %1: needs %2 %3, %4 %3 in stock (%5 %3 missing)")
                     .arg(s.name, fixed(s.required, 1), s.unit, fixed(s.available, 1), fixed(s.missing(), 1));
    return lines.join(QLatin1Char('\n'));
}

// Expects a plan built by buildPlan from this same request: batch totals are read from the plan
// while the lines are scaled again from the request, so a plan of another size would contradict
// its own lines. A blank shelf life, as shelfLifeRange returns without a valid estimate, reads
// "Not available".
ProductionSheetContent productionSheet(const PlanRequest &request, const PlanState &plan, const QString &shelfLife,
                                       const QString &generatedAt)
{
    const RecipeVersionSnapshot &snapshot = request.snapshot;
    ProductionSheetContent sheet;
    sheet.recipeName = snapshot.name;
    sheet.versionLine = Text::tr("v%1 • %2")
                            .arg(snapshot.versionNumber)
                            .arg(snapshot.isLocked ? Text::tr("Production Approved") : Text::tr("Draft"));
    sheet.baitType = snapshot.baitType;
    sheet.generatedAt = generatedAt;
    sheet.batchKg = request.batchKg;
    sheet.eggsPerKg = snapshot.eggsPerKg;
    sheet.eggsTotal = plan.eggs;
    sheet.extraWaterMlPerKg = snapshot.extraWaterMlPerKg;
    sheet.extraWaterTotalMl = snapshot.extraWaterMlPerKg * request.batchKg;
    sheet.totalDryMixG = plan.dryGrams;
    sheet.totalLiquidsMl = plan.liquidGrams;
    sheet.estimatedWetMassG = plan.wetMixKg * 1000.0;
    // The plan's finished mass is the wet dough when the drying gave no estimate: not a finished mass.
    sheet.estimatedFinishedMassG = plan.finishedKg * 1000.0;
    sheet.finishedMassEstimated = plan.moistureValid;
    sheet.shelfLife = shelfLife.trimmed().isEmpty() ? Text::tr("Not available") : shelfLife;
    // Skips the same blank lines as buildPlan, so sheet and plan list the same ingredients. The
    // lots are looked up by the line's position in the snapshot; a line without any gets an empty
    // text.
    for (qsizetype i = 0; i < snapshot.items.size(); ++i) {
        const RecipeLine &line = snapshot.items.at(i);
        if (line.name.trimmed().isEmpty() && !(line.gramsPerKg > 0.0))
            continue;
        sheet.lines << ProductionSheetLine{lineShownName(line, request.language), recipeLineTypeWord(line.type), line.gramsPerKg,
                                           line.gramsPerKg * request.batchKg, lineUnit(line),
                                           request.lineLots.value(i).join(QStringLiteral(", "))};
    }
    return sheet;
}

// Returns an empty text when the estimate is not valid, so callers test for emptiness. A measured
// moisture is handed to the estimator along with the drying code.
QString shelfLifeRange(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                       const AppSettings &settings, const QList<Ingredient> *catalog, int dryingCode,
                       std::optional<double> measuredMoisturePct)
{
    InsightConfig config;
    config.eggLiquidMl = settings.eggLiquidMl;
    config.catalog = catalog;
    const ShelfLifeEstimate shelf =
        ShelfLifeEstimator::estimate(recipe, inventoryRows, config, dryingCode, measuredMoisturePct);
    return shelf.valid ? shelf.displayRange.trimmed() : QString();
}

// Matches by recipe name regardless of case, and the first match wins, so the order of the list
// decides between snapshots of the same name. Without a match the recipe is worked back from the
// batch record, which brings no extra water and a fixed egg volume.
Recipe shelfLifeRecipeOf(const BatchRecord &batch, const QList<RecipeVersionSnapshot> &storedSnapshots)
{
    for (const RecipeVersionSnapshot &snapshot : storedSnapshots) {
        if (snapshot.name.compare(batch.recipeName, Qt::CaseInsensitive) == 0)
            return recipeFromBatchSnapshot(snapshot);
    }
    return recipeFromBatchRecord(batch);
}

// Works for a batch with or without a production record; a null record means no measured moisture.
// One recipe and one drying code serve both the shelf life and the drying, so the two figures
// describe the same bait.
CommittedBatchFigures committedBatchFigures(const BatchRecord &batch, const ProductionRecord *production,
                                            const QList<RecipeVersionSnapshot> &storedSnapshots,
                                            const AppSettings &settings,
                                            const QList<InventoryIngredientRow> &inventoryRows,
                                            const QList<Ingredient> *catalog)
{
    CommittedBatchFigures figures;
    figures.hasLiquidPhase = batch.hasLiquidMl;
    // The liquid phase is given when the batch recorded its liquids. Eggs are added at the volume
    // in the settings passed in: 300 ml and 10 eggs of 50 ml make 800 ml, and without recorded
    // eggs it stays 300 ml.
    if (batch.hasLiquidMl) {
        const double eggLiquid = batch.hasEggs ? batch.eggsUsed * settings.eggLiquidMl : 0.0;
        figures.liquidPhase_ml = batch.liquidMlUsed + eggLiquid;
    }
    figures.eggs = RecipeMath::batchEggSummary(batch, production, nullptr, settings, inventoryRows, catalog);
    const EggPreparationSummary &eggs = figures.eggs;
    // Recorded extra water is enough to set this, even when no egg of any kind was noted.
    figures.eggsRecorded = eggs.hasFreshEggs || eggs.hasWholeEggPowder || eggs.hasEggCompound || eggs.hasAlbumin
                           || eggs.actualExtraWaterRecorded;
    // A logged batch keeps as the moisture it was measured at, not as the model dried it.
    const std::optional<double> measuredMoisture =
        production ? loggedPositiveValue(production->processObservations.finalMoisturePct()) : std::nullopt;
    const Recipe recipe = shelfLifeRecipeOf(batch, storedSnapshots);
    const int dryingCode = dryingCodeForText(batch.dryingProfile);
    figures.shelfLifeRange = shelfLifeRange(recipe, inventoryRows, settings, catalog, dryingCode, measuredMoisture);
    // This moisture is the model's even when a measured one was logged; the measurement goes into
    // the shelf life alone. The value is meaningful when moistureValid is set.
    const MoistureResult dried = batchDrying(recipe, batch.batchKg, dryingCode, settings, inventoryRows, catalog).result;
    figures.moistureValid = dried.valid;
    figures.residualMoisturePct = dried.residualMoisturePct;
    return figures;
}

} // namespace BatchPlanning
