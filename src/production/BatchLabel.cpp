/*
 * Builds the text label of one batch: it settles the recipe per kilogram of dry mix, computes
 * drying, costs, shelf life and nutrition from it, and joins the results into lines.
 * takeProductionRecord and takeRecipeVersion prepare the request; the latter reads the batch in
 * it, so that must be set first. buildBatchLabel then uses the matched version or rebuilds the
 * recipe from the records, and formatBatchLabelText prints what was filled. When a step fails, the
 * label comes back early, marked incomplete, with the fields filled so far.
 */
#include "production/BatchLabel.h"

#include "core/DisplayDate.h"
#include "analysis/nutrition/DryNutrition.h"
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/water/BatchHistoryMetrics.h"
#include "analysis/water/LiquidComposition.h"
#include "analysis/ResidualMoistureName.h"
#include "analysis/water/MoistureModel.h"
#include "core/CurrencyFormat.h"
#include "core/production/ProductionRecord.h"
#include "production/BatchPlanning.h"
#include "core/DisplayNumber.h"
#include "production/ProductionOutcome.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Gives the free functions here a tr() in the context "BatchLabel"; under another context name
// their existing translations would not be found.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BatchLabel)
};

// Masses, amounts and egg counts at or below this count as zero, which also keeps the divisions by
// the batch mass away from zero.
constexpr double kTiny = 1e-9;

QString orMissing(const QString &text)
{
    return text.isEmpty() ? batchLabelMissing() : text;
}

// The pointer leads into `rows` and holds only while that list is unchanged; null when the
// ingredient has no stock row.
const InventoryIngredientRow *rowFor(const QList<InventoryIngredientRow> &rows, int index)
{
    for (const InventoryIngredientRow &row : rows) {
        if (row.ingredientIndex == index)
            return &row;
    }
    return nullptr;
}

// An ingredient's index is its position in the catalog. A null catalog, a negative index and one
// past the end all give null, so callers test only the result.
const Ingredient *ingredientAt(const IngredientCatalog *catalog, int index)
{
    return catalog && index >= 0 && index < catalog->size() ? &catalog->at(index) : nullptr;
}

// With `withAmount`, items of the ingredient without an amount are passed over, so a later item
// that has one is still found.
const BatchItem *batchItemFor(const BatchRecord &batch, int index, bool withAmount)
{
    for (const BatchItem &item : batch.items) {
        if (item.ingredientIndex == index && (!withAmount || item.amount > kTiny))
            return &item;
    }
    return nullptr;
}

// The batch's own time comes first; the production record's time steps in when that is blank,
// unreadable or not after the start of 1970. Without a usable time in either, the missing sign is
// printed.
QString productionDate(const BatchLabelRequest &request)
{
    QDateTime when;
    if (!request.batch.timestampUtc.trimmed().isEmpty())
        when = QDateTime::fromString(request.batch.timestampUtc.trimmed(), Qt::ISODate);
    if ((!when.isValid() || when.toSecsSinceEpoch() < 1) && request.productionTimeUtc.isValid())
        when = request.productionTimeUtc;
    if (!when.isValid())
        return batchLabelMissing();
    // Converted to local time before the day is taken: 23:30 UTC is already the next day two hours
    // further east.
    return displayDate(when.toLocalTime().date());
}

// Fills what needs the recipe but not the drying result. buildBatchLabel calls it before it checks
// that result, so a label without valid drying still has its costs, shelf life and ingredients.
void fillDetails(BatchLabel &label, const BatchLabelRequest &request, const Recipe &recipe, int dryingCode)
{
    const BatchRecord &batch = request.batch;
    const AppSettings &settings = request.settings;
    label.lotNote = batch.lotNote;
    label.operatorName = batch.producedBy;
    const BatchHistoryMetrics metrics = RecipeMath::batchHistoryMetrics(
        batch, settings, request.inventoryRows, request.catalog, nullptr, request.hasFrozen ? &request.frozen : nullptr);
    if (metrics.hasHydration)
        label.liquidToDryMixText = BatchPlanning::liquidToDryMixText(metrics.hydrationPercent);
    // Fewer eggs than this would print as 0.0. The volume is the count times the egg setting: 12
    // eggs at 50 ml print as 600 ml.
    if (metrics.hasEggs && metrics.eggs > 0.05)
        label.eggsText = Text::tr("Eggs: %1 (%2 ml liquid)")
                             .arg(displayNumber(metrics.eggs, 1),
                                  displayNumber(metrics.eggs * settings.eggLiquidMl, 0));
    // The recipe holds water per kilogram of dry mix, so 20 ml per kg in a 5 kg batch is 100 ml.
    // Half a millilitre or less would print as 0 and is left out.
    const double extraWater = batch.batchKg * recipe.extraWaterMlPerKg;
    if (extraWater > 0.5)
        label.extraWaterText = Text::tr("Extra water: %1 ml").arg(displayNumber(extraWater, 0));
    // Per weighed kilogram once the batch was weighed, as the overview and the log count it.
    const double costPerKg = request.measuredFinishedKg && batch.totalCost > 0.0
                                 ? batch.totalCost / *request.measuredFinishedKg
                                 : batch.costPerKgFinished;
    // A batch with an unpriced line has no known cost: its priced part printed as the cost would undersell it.
    if (!batch.costComplete) {
        label.costPerKgText = label.totalCostText = BatchPlanning::incompleteCostText();
    } else {
        // A cost of 0 leaves its text empty, and formatBatchLabelText then prints no line for it.
        if (costPerKg > 0.0)
            label.costPerKgText = formatCurrencyAmount(costPerKg, settings.currency, settings.precision);
        if (batch.totalCost > 0.0)
            label.totalCostText = formatCurrencyAmount(batch.totalCost, settings.currency, settings.precision);
    }

    InsightConfig config;
    // The shelf life estimate gets 55 ml for an egg setting of 0 or less.
    config.eggLiquidMl = settings.eggLiquidMl > 0.0 ? settings.eggLiquidMl : 55.0;
    config.catalog = request.catalog;
    const ShelfLifeEstimate shelf =
        ShelfLifeEstimator::estimate(recipe, request.inventoryRows, config, dryingCode, request.measuredMoisturePct);
    if (shelf.valid && !shelf.displayRange.trimmed().isEmpty())
        label.shelfLifeText =
            Text::tr("Estimated shelf life: %1. Store cool/frozen unless preserved and properly dried.")
                .arg(shelf.displayRange.trimmed());

    double liquid = 0.0;
    double water = 0.0;
    double dryMatter = 0.0;
    int specRows = 0;
    int fallbackRows = 0;
    for (const LiquidCompositionRow &row :
         MoistureModel::liquidCompositionRows(recipe, settings, request.inventoryRows, request.catalog)) {
        // The rows are per kilogram of dry mix and are scaled to the batch: 40 per kg becomes 200
        // in 5 kg.
        const double amount = batch.batchKg * row.amount;
        // A liquid too small to print as 1 is left out of the sums and of both counts below; the
        // negated test drops a value that is not a number as well.
        if (!(amount > 0.5))
            continue;
        liquid += amount;
        water += MoistureModel::lineWaterGrams(row) * batch.batchKg;
        dryMatter += MoistureModel::lineDryMatterGrams(row) * batch.batchKg;
        if (row.usesComposition)
            ++specRows;
        else
            ++fallbackRows;
    }
    if (liquid > 0.5) {
        label.liquidSummaryLines << Text::tr("Liquid phase: %1 ml").arg(displayNumber(liquid, 0));
        label.liquidSummaryLines << Text::tr("Water from liquids: %1 g • Dry matter from liquids: %2 g")
                                        .arg(displayNumber(water, 0), displayNumber(dryMatter, 0));
    }
    // This and the next line count liquid lines, not their volume: how many had composition data
    // and how many rest on an assumption.
    if (specRows > 0)
        label.liquidSummaryLines << Text::tr("Supplier/spec liquids: %1").arg(specRows);
    if (fallbackRows > 0)
        label.liquidSummaryLines << Text::tr("Fallback assumption liquids: %1").arg(fallbackRows);
    label.ingredientLines = batchLabelIngredientLines(batch.items);
}

} // namespace

// Sets all five fields taken from a record, so a second call with another record leaves nothing of
// the first. An unset measurement makes the label fall back to the calculated mass or moisture.
void takeProductionRecord(BatchLabelRequest &request, const ProductionRecord &record)
{
    request.hasFrozen = true;
    request.frozen = record.frozen;
    request.productionTimeUtc = record.producedAtUtc;
    request.measuredFinishedKg = loggedPositiveValue(record.processObservations.finishedMassKg());
    request.measuredMoisturePct = loggedPositiveValue(record.processObservations.finalMoisturePct());
}

namespace {

/** The version of `family` the batch names: its version id when it kept one, else its version number. */
const RecipeVersion *namedVersion(const RecipeFamily &family, const BatchRecord &batch)
{
    // A version id that matches nothing gives null; the version number is consulted only for a
    // batch without an id.
    const QString versionId = batch.recipeVersionId.trimmed();
    for (const RecipeVersion &version : family.versions) {
        if (versionId.isEmpty() ? version.versionNumber == batch.recipeVersion
                                : version.versionId.trimmed() == versionId)
            return &version;
    }
    return nullptr;
}

/**
 * `version` holds what `batch` drew: a commit draws every line of the version, in order (a line
 * on no catalog row refuses the commit), so each line is the next batch item (by its catalog
 * index, or by the id of the ingredient drawn where the version kept no index) at the batch's
 * amount, and the eggs are the batch's. 0.05 g: below the grams a batch item is written with.
 */
bool versionHoldsBatch(const RecipeVersion &version, const BatchRecord &batch)
{
    constexpr double kGramsTolerance = 0.05;
    const double kg = batch.batchKg;
    // Compared first, because the loop uses one index for both lists.
    if (version.items.size() != batch.items.size())
        return false;
    // Lines are matched by position, so the same ingredients in another order do not count as the
    // same recipe.
    for (qsizetype i = 0; i < version.items.size(); ++i) {
        const RecipeLine &line = version.items.at(i);
        const BatchItem &drawn = batch.items.at(i);
        const bool same = line.ingredientIndex >= 0
                              ? drawn.ingredientIndex == line.ingredientIndex
                              : !line.ingredientId.trimmed().isEmpty()
                                    && drawn.ingredientId.trimmed() == line.ingredientId.trimmed();
        // In a 5 kg batch a line of 120 g per kg must have been drawn at 600 g, give or take 0.05
        // g. A line with neither an index nor an id matches nothing, which rejects the version.
        if (!same || std::abs(drawn.amount - kg * line.gramsPerKg) > kGramsTolerance)
            return false;
    }
    // 0.01: a hundredth of an egg, below the one decimal a batch's eggs are shown with.
    return !batch.hasEggs || std::abs(batch.eggsUsed - kg * version.eggsPerKg) <= 0.01;
}

} // namespace

// Sets `madeOf` only when the version the batch names still matches what was drawn. Otherwise it
// stays empty and buildBatchLabel rebuilds the recipe from the records, so a version edited after
// the commit does not describe an older batch.
void takeRecipeVersion(BatchLabelRequest &request, const QList<RecipeFamily> &families)
{
    // Cleared before any return, so a recipe matched for an earlier batch cannot stay in the
    // request.
    request.madeOf.reset();
    const BatchRecord &batch = request.batch;
    const QString familyId = batch.recipeFamilyId.trimmed();
    if (familyId.isEmpty() || !(batch.batchKg > kTiny))
        return;
    for (const RecipeFamily &family : families) {
        if (family.familyId.trimmed() != familyId)
            continue;
        const RecipeVersion *version = namedVersion(family, batch);
        if (version && versionHoldsBatch(*version, batch))
            request.madeOf = Recipe::fromVersion(*version, family.type);
        // The first family with the id settles the answer, even when none of its versions matched.
        return;
    }
}

// Removes the characters Windows refuses in file names and joins words with underscores: " Lot 7/B
// " becomes "Lot_7B". The test for an empty name comes last, so a text of nothing but such
// characters also becomes "batch".
QString sanitizeExportFileName(const QString &text)
{
    QString name = text.trimmed();
    for (const QChar c : QStringLiteral("<>:\"/\\|?*"))
        name.remove(c);
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    return name.isEmpty() ? QStringLiteral("batch") : name;
}

QString batchLabelMissing()
{
    return Text::tr("—");
}

// Lists at most twelve ingredients, largest first, with grams and share. The total covers every
// counted item, not just those shown: 600 g and 400 g give 60.0% and 40.0%, and with more than
// twelve items the shown shares add up to less than 100%.
QStringList batchLabelIngredientLines(const QList<BatchItem> &items)
{
    QList<QPair<QString, double>> pairs;
    double total = 0.0;
    for (const BatchItem &item : items) {
        // Items of 0.01 g or less are neither listed nor part of the total.
        if (item.amount > 0.01) {
            pairs.append({item.ingredientName, item.amount});
            total += item.amount;
        }
    }
    // A stable sort keeps ingredients of equal amount in the order of the batch.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    QStringList lines;
    for (qsizetype i = 0; i < pairs.size() && i < 12; ++i) {
        QString line = QStringLiteral("%1 — %2 g").arg(pairs.at(i).first, displayNumber(pairs.at(i).second, 1));
        if (total > 0.0)
            line += Text::tr(" (%1%)").arg(displayNumber(pairs.at(i).second * 100.0 / total, 1));
        lines << line;
    }
    // Fifteen counted ingredients give twelve lines and a last one naming 3 more; %n lets the
    // translation choose the plural form.
    if (pairs.size() > 12)
        lines << Text::tr("… and %n more ingredients", nullptr, static_cast<int>(pairs.size() - 12));
    return lines;
}

// Turns the batch's total amounts back into a recipe per kilogram of dry mix, from the frozen
// items of the production record when there are some, else from the batch items: 600 g in 5 kg
// become 120 g per kg. Returns false when there is no mass to divide by or no line to list;
// `recipe` must not be null and is overwritten in either case.
bool rebuildRecipeFromBatch(const BatchLabelRequest &request, Recipe *recipe)
{
    const BatchRecord &batch = request.batch;
    *recipe = Recipe();
    recipe->name = batch.recipeName;
    recipe->mlPerEgg = request.settings.eggLiquidMl;
    if (batch.batchKg <= kTiny)
        return false;
    const double kg = batch.batchKg;
    if (request.hasFrozen && !request.frozen.items.isEmpty()) {
        if (!request.frozen.recipeName.trimmed().isEmpty())
            recipe->name = request.frozen.recipeName;
        // The frozen rate is used when it is above zero; otherwise it is derived from the eggs
        // counted, so 30 eggs in 5 kg give 6 per kg.
        recipe->eggsPerKg = request.frozen.eggsPerKg > kTiny ? request.frozen.eggsPerKg : batch.eggsUsed / kg;
        for (const ProductionRecordItem &item : request.frozen.items) {
            const InventoryIngredientRow *row = rowFor(request.inventoryRows, item.ingredientIndex);
            const Ingredient *ingredient = ingredientAt(request.catalog, item.ingredientIndex);
            RecipeLine line;
            line.ingredientIndex = item.ingredientIndex;
            line.name = item.name;
            // The kind the commit froze is the recipe line's own; the stock row only answers for
            // records that kept none.
            line.type = item.type ? *item.type : RecipeMath::batchLineLiquidClass(std::nullopt, row, ingredient);
            // The ingredient id comes from the batch item when it has one, then from the stock
            // row, then from the catalog, so the batch's own record goes before current data.
            const BatchItem *batchItem = batchItemFor(batch, item.ingredientIndex, false);
            line.ingredientId = batchItem ? batchItem->ingredientId : QString();
            if (line.ingredientId.isEmpty() && row)
                line.ingredientId = row->id;
            if (line.ingredientId.isEmpty() && ingredient)
                line.ingredientId = ingredient->id;
            // The frozen amount per kilogram is taken first, then the frozen total over the batch
            // mass, then the batch item's amount. When none is above zero the line stays in the
            // recipe with its default amount.
            if (item.gramsPerKg > kTiny)
                line.gramsPerKg = item.gramsPerKg;
            else if (item.totalGramsUsed > kTiny)
                line.gramsPerKg = item.totalGramsUsed / kg;
            else if (const BatchItem *used = batchItemFor(batch, item.ingredientIndex, true))
                line.gramsPerKg = used->amount / kg;
            recipe->items.append(line);
        }
    } else {
        // Batch items carry no frozen kind here, so the liquid class is read from the stock row
        // and the catalog.
        recipe->eggsPerKg = batch.eggsUsed / kg;
        for (const BatchItem &item : batch.items) {
            RecipeLine line;
            line.ingredientIndex = item.ingredientIndex;
            line.name = item.ingredientName;
            line.ingredientId = item.ingredientId;
            line.type = RecipeMath::batchLineLiquidClass(std::nullopt, rowFor(request.inventoryRows, item.ingredientIndex),
                                                         ingredientAt(request.catalog, item.ingredientIndex));
            line.gramsPerKg = item.amount / kg;
            recipe->items.append(line);
        }
    }
    if (recipe->items.isEmpty())
        return false;
    // The water the commit planned, as recorded; rebuilding it from the wet mix minus the lines and
    // eggs is left for records that kept none, since every other difference of the wet mix would
    // pass for water there.
    const double wetMixG = batch.wetMixKg > kTiny ? batch.wetMixKg * 1000.0 : 0.0;
    double extraWater = 0.0;
    if (batch.hasExtraWaterMl) {
        // Recorded water is used even when it is 0: the flag, not the amount, says that it was
        // recorded. A negative amount counts as 0.
        extraWater = std::max(0.0, batch.extraWaterMlUsed);
    } else if (wetMixG > 1e-6) {
        // Egg and water millilitres count as grams here. A wet mix of 6.5 kg from 5 kg of dry
        // lines and 30 eggs of 40 ml has 6200 g accounted for, which leaves 300 ml, or 60 ml per
        // kg. Lines and eggs that outweigh the wet mix give 0.
        double accounted = kg * recipe->eggsPerKg * recipe->mlPerEgg;
        for (const RecipeLine &line : std::as_const(recipe->items))
            accounted += kg * line.gramsPerKg;
        extraWater = accounted > 1e-6 ? std::max(0.0, wetMixG - accounted) : 0.0;
    }
    recipe->extraWaterMlPerKg = extraWater / kg;
    return true;
}

// Works from the least demanding data to the most: identification and recorded masses, then the
// recipe, the drying and last the nutrition. Each return therefore keeps everything found before
// it.
BatchLabel buildBatchLabel(const BatchLabelRequest &request)
{
    const BatchRecord &batch = request.batch;
    BatchLabel label;
    label.batchId = orMissing(batch.batchId.trimmed());
    label.lotId = orMissing(batch.lotId.trimmed());
    label.dryingText = orMissing(BatchPlanning::dryingProfileText(batch.dryingProfile).trimmed());
    // The version text wins over the number, and a number below 1 means no version: "Krill" with
    // number 3 and no text is titled "Krill v3".
    QString version = batch.versionNumber.trimmed();
    if (version.isEmpty() && batch.recipeVersion >= 1)
        version = QString::number(batch.recipeVersion);
    QString title = batch.recipeName.trimmed();
    if (!version.isEmpty())
        title += QStringLiteral(" v") + version;
    label.recipeTitle = orMissing(title);
    label.productionDate = productionDate(request);
    // Each mass under its own name: a wet mass printed as "Batch" reads as a bigger batch than was made.
    label.batchKgText = displayNumber(batch.batchKg, 2);
    if (batch.wetMixKg > kTiny)
        label.wetMixKgText = displayNumber(batch.wetMixKg, 2);

    // A matched version is used as it is. If there is none and the rebuild fails, the label ends
    // here with neither finished mass nor costs, because both are filled from the recipe on.
    Recipe recipe;
    if (request.madeOf) {
        recipe = *request.madeOf;
    } else if (!rebuildRecipeFromBatch(request, &recipe)) {
        label.incomplete = true;
        return label;
    }
    // The stored display text decides the profile (in English or the current language).
    const int dryingCode = BatchPlanning::dryingCodeForText(batch.dryingProfile);
    const BatchPlanning::BatchDrying dried = BatchPlanning::batchDrying(recipe, batch.batchKg, dryingCode,
                                                                        request.settings, request.inventoryRows,
                                                                        request.catalog);
    const MoistureInputs &inputs = dried.inputs;
    const MoistureResult &drying = dried.result;
    fillDetails(label, request, recipe, dryingCode);
    // Four sources for the finished mass, the best first: weighed, calculated by drying, the
    // undried dough mass with no yield, and last the figures stored with the batch.
    if (request.measuredFinishedKg) {
        // The weighed mass is the batch's outcome; its yield is over the wet dough as mixed.
        label.finishedKgText = displayNumber(*request.measuredFinishedKg, 2);
        label.finishedWeighed = true;
        // The recorded wet mix is preferred over the calculated dough mass, which is in grams.
        // 4.85 kg weighed from 6.25 kg wet is a yield of 77.6%.
        const double wetKg = batch.wetMixKg > kTiny ? batch.wetMixKg : inputs.wetDoughMass / 1000.0;
        label.yieldText = wetKg > kTiny
                              ? displayNumber(*request.measuredFinishedKg / wetKg * 100.0, 1) + QLatin1Char('%')
                              : batchLabelMissing();
    } else if (drying.valid) {
        label.finishedKgText = displayNumber(drying.finalMass / 1000.0, 2);
        label.yieldText = displayNumber(drying.yieldFactorEquivalent * 100.0, 1) + QLatin1Char('%');
    } else if (inputs.wetDoughMass > 0.0) {
        label.finishedKgText = displayNumber(inputs.wetDoughMass / 1000.0, 2);
        label.yieldText = batchLabelMissing();
    } else {
        label.finishedKgText = displayNumber(batch.finishedKg, 2);
        label.yieldText = displayNumber(batch.dryingYieldFactor * 100.0, 1) + QLatin1Char('%');
    }
    // Checked after the masses are set, so they stay on the label. This also stops a weighed
    // batch, since the nutrition below is worked out over the calculated final mass: 4850 g from 5
    // kg of dry mix enters as 970 g per kg.
    if (!drying.valid) {
        label.incomplete = true;
        return label;
    }
    // The label prints the recipe's composition: the rebuilt recipe is per
    // kilogram of dry mix while the drying result is the whole batch's, so the
    // finished mass is brought to the same kilogram (or a 5 kg batch would
    // print a fifth of the recipe's protein).
    // The egg liquid as the recipes tab's report reads it, so one finished bait has one protein.
    const DryNutritionResult nutrition = RecipeMath::computeDryNutrition(
        recipe, request.inventoryRows, request.catalog, request.settings.effectiveEggLiquidMl(),
        NutritionBasis::FinishedBait, drying.finalMass / batch.batchKg);
    if (!nutrition.valid) {
        label.incomplete = true;
        return label;
    }
    label.hasNutrition = true;
    label.proteinPct = nutrition.proteinPct;
    label.fatPct = nutrition.fatPct;
    label.fiberPct = nutrition.fiberPct;
    // A measured moisture replaces the calculated one in this figure only; protein, fat and fiber
    // stay based on the calculated finished mass.
    label.moisturePct = request.measuredMoisturePct ? *request.measuredMoisturePct : drying.residualMoisturePct;
    return label;
}

// The mass text is empty when buildBatchLabel stopped before the drying step; the line is then
// printed with the missing sign and without a unit.
QString batchLabelFinishedText(const BatchLabel &label)
{
    if (label.finishedKgText.isEmpty())
        return Text::tr("Finished: %1").arg(batchLabelMissing());
    return label.finishedWeighed ? Text::tr("Finished: %1 kg (weighed)").arg(label.finishedKgText)
                                 : Text::tr("Finished: %1 kg (estimated)").arg(label.finishedKgText);
}

// Reads nothing but the label, and an empty field means that its line is not printed. The optional
// sections bring their own closing blank line, so leaving one out does not leave a double gap.
QString formatBatchLabelText(const BatchLabel &label)
{
    const QString rule(32, QLatin1Char('-'));
    QStringList lines{rule, QString()};
    lines << Text::tr("Batch ID: %1").arg(label.batchId) << Text::tr("Lot: %1").arg(label.lotId);
    if (!label.lotNote.trimmed().isEmpty())
        lines << Text::tr("Note: %1").arg(label.lotNote.trimmed());
    if (!label.operatorName.trimmed().isEmpty())
        lines << Text::tr("Operator: %1").arg(label.operatorName.trimmed());
    lines << QString() << label.recipeTitle << label.productionDate << QString();
    lines << Text::tr("Production") << Text::tr("Batch size: %1 kg").arg(label.batchKgText);
    if (!label.wetMixKgText.isEmpty())
        lines << Text::tr("Wet mix: %1 kg").arg(label.wetMixKgText);
    lines << batchLabelFinishedText(label) << Text::tr("Yield: %1").arg(label.yieldText)
          << Text::tr("Drying: %1").arg(label.dryingText);
    if (!label.liquidToDryMixText.isEmpty())
        lines << label.liquidToDryMixText;
    if (!label.eggsText.isEmpty())
        lines << label.eggsText;
    if (!label.extraWaterText.isEmpty())
        lines << label.extraWaterText;
    lines << QString();
    // The heading needs at least one of the two costs, or it would stand above nothing.
    if (!label.costPerKgText.isEmpty() || !label.totalCostText.isEmpty()) {
        lines << Text::tr("Cost");
        if (!label.costPerKgText.isEmpty())
            lines << Text::tr("Cost / kg: %1").arg(label.costPerKgText);
        if (!label.totalCostText.isEmpty())
            lines << Text::tr("Total cost: %1").arg(label.totalCostText);
        lines << QString();
    }
    // Replaces only the nutrition figures; the shelf life, liquids and ingredients that were
    // filled still follow.
    if (label.incomplete || !label.hasNutrition) {
        lines << Text::tr("Label data incomplete");
    } else {
        // The figures are over the finished (dried) bait; the recipes tab shows them over the dry mix,
        // so each says its basis or the two read as one value that disagrees.
        lines << QString(10, QLatin1Char('-')) + Text::tr(" Nutrition (finished bait) ") + QString(10, QLatin1Char('-'));
        // Written as the recipes tab's report writes them (one decimal in the interface language).
        lines << Text::tr("Protein: %1 %").arg(displayNumber(label.proteinPct, 1))
              << Text::tr("Fat: %1 %").arg(displayNumber(label.fatPct, 1))
              << Text::tr("Fiber: %1 %").arg(displayNumber(label.fiberPct, 1))
              << Text::tr("%1: %2 %").arg(residualMoistureName(), displayNumber(label.moisturePct, 1))
              << QString();
    }
    if (!label.shelfLifeText.isEmpty())
        lines << Text::tr("Shelf life") << label.shelfLifeText << QString();
    if (!label.liquidSummaryLines.isEmpty())
        lines << Text::tr("Liquid summary") << label.liquidSummaryLines << QString();
    if (!label.ingredientLines.isEmpty())
        lines << Text::tr("Ingredients") << label.ingredientLines << QString();
    lines << rule;
    // join puts breaks only between lines, so the last rule gets its own line end here.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString batchLabelText(const BatchLabelRequest &request)
{
    return formatBatchLabelText(buildBatchLabel(request));
}
