#include "production/BatchCommitService.h"

#include "analysis/eggs/EggPreparationSummary.h"
#include "analysis/hookbait/HookbaitPerformancePresentation.h"
#include "analysis/hookbait/HookbaitPerformanceSnapshot.h"
#include "analysis/hookbait/HookbaitPhysicsDiagnosis.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/nutrition/DryNutrition.h"
#include "analysis/nutrition/NutritionCoverage.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/water/HydrationModel.h"
#include "analysis/water/MoistureModel.h"
#include "core/production/BatchRecipeSnapshot.h"
#include "production/BatchPlanning.h"
#include "production/ObservationPrefill.h"
#include "production/PredictionCapture.h"
#include "production/ProductionLog.h"
#include "production/ProductionStore.h"
#include "reference/ReferenceProfileLibrary.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace {

/** The version the batch and its production record name: the caller's, or this build's when blank. */
QString committingAppVersion(const BatchCommitRequest &r)
{
    const QString given = r.appVersion.trimmed();
    return given.isEmpty() ? QString::fromLatin1(kPredictionAppVersionFallback) : given;
}

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BatchCommitService)
};

constexpr double kEpsilon = 1e-12;

const Ingredient *catalogIngredient(const QList<Ingredient> *catalog, int index)
{
    if (!catalog || index < 0 || index >= catalog->size())
        return nullptr;
    return &catalog->at(index);
}

QString shortageMessage(const BatchStockShortage &s, const QList<Ingredient> *catalog)
{
    // A refusal that is not a plain quantity gap (an explicit lot choice, a
    // hybrid item) carries its own explanation.
    if (s.required <= s.available + 1e-9 && !s.message.trimmed().isEmpty())
        return s.message;
    const Ingredient *ingredient = catalogIngredient(catalog, s.ingredientIndex);
    const QString unit = ingredient ? ingredient->unit : QString();
    const QString name = ingredient ? ingredient->name : QString::number(s.ingredientIndex);
    return Text::tr("Batch requires %1 %2 but only %3 %2 available for %4.\n\n"
                    "Please restock this ingredient before committing the batch.")
        .arg(QString::number(s.required, 'f', 2), unit, QString::number(s.available, 'f', 2), name);
}

// Pop-ups and wafters keep what their hook-bait physics looked like at commit.
void freezeHookbaitEvidence(const Recipe &recipe, const RecipeCompositionInsight &insight,
                            const IngredientIntelligenceMap *intelligence, const QString &batchId,
                            ProductionFrozenSnapshot &frozen)
{
    if (!intelligence)
        return;
    HookbaitSetupContext context;
    context.recipeLabel = batchId;
    context.targetOverlayEnabled = true;
    context.wafterDiagnosisEnabled = true;
    context.insight = &insight;
    const HookbaitSetupSnapshot diagnosis =
        diagnoseHookbaitPhysics(recipe, collectHookbaitCatalogIngredients(recipe, intelligence), context);
    if (!diagnosis.isHookbait)
        return;
    HookbaitPerformanceInput input;
    input.snapshot = diagnosis;
    QString key = diagnosis.targetProfileId;
    if (key.isEmpty())
        key = diagnosis.isPopup ? QStringLiteral("popup") : QStringLiteral("wafter");
    if (const ReferenceProfile *profile = ReferenceProfileLibrary::instance().findProfile(key))
        input.target = hookbaitTargetFromReferenceProfile(*profile);
    const std::optional<HookbaitPerformanceSnapshot> snapshot =
        HookbaitPerformanceSnapshot::build(diagnosis, HookbaitPerformancePresentationBuilder::build(input));
    if (snapshot && HookbaitPerformanceSnapshot::isValid(*snapshot)) {
        frozen.hasHookbaitPerformanceSnapshot = true;
        frozen.hookbaitPerformanceSnapshot = HookbaitPerformanceSnapshot::toJson(*snapshot);
    }
}

} // namespace

BatchCommitService::BatchCommitService(BatchInventory &inventory, ProductionStore &store)
    : m_inventory(inventory), m_store(store)
{
}

QString BatchCommitService::uniqueBatchId(const QDateTime &nowUtc) const
{
    // The store's running maxima say at once that no batch or run holds an id past the
    // largest; only an id at or below it (a clock set back) is looked for in the lists.
    const ProductionIdMaxima maxima = m_store.productionIdMaxima();
    const QList<BatchRecord> &history = m_store.batchHistory();
    const QList<ProductionRecord> &runs = m_store.productionRecords();
    const auto taken = [&](qint64 seconds, const QString &id) {
        // A deleted batch's run stays in the log under its id: a new batch given that id
        // would make the log read as damaged at the next start.
        return (maxima.mayHoldBatchIdAt(seconds)
                && (std::any_of(history.cbegin(), history.cend(),
                                [&id](const BatchRecord &batch) { return batch.batchId == id; })
                    || std::any_of(runs.cbegin(), runs.cend(),
                                   [&id](const ProductionRecord &run) { return run.batchId == id; })))
               || m_inventory.hasActiveBatchCommit(id);
    };
    // Two commits in one second must not share an id: the second would be
    // taken for a repeat of the first and deduct nothing.
    qint64 seconds = nowUtc.toSecsSinceEpoch();
    QString id = QStringLiteral("B%1").arg(seconds);
    while (taken(seconds, id))
        id = QStringLiteral("B%1").arg(++seconds);
    return id;
}

BatchRecord BatchCommitService::buildBatchRecord(const BatchCommitRequest &r, const QString &batchId,
                                                 const QList<double> &costPerUnit, const QString &lotId)
{
    BatchRecord b;
    b.recipeName = r.recipeName;
    b.batchKg = r.batchKg;
    b.wetMixKg = r.wetMixKg;
    b.dryingProfile = r.dryingProfile;
    b.dryingYieldFactor = r.yieldFactor;
    b.batchId = batchId;
    b.producedBy = r.settings.operatorName.trimmed();
    b.appVersion = committingAppVersion(r);
    b.familyId = r.recipeName;
    b.lotId = lotId;
    b.lotNote = r.lotNote.trimmed();
    const int version = r.entry ? r.entry->versionNumber : 0;
    b.recipeVersion = version;
    b.versionId = version;
    b.versionNumber = QString::number(version);
    if (r.entry) {
        b.recipeWasLocked = r.entry->isLocked;
        b.recipeFamilyId = r.entry->familyId.trimmed();
        b.recipeVersionId = r.entry->versionId.trimmed();
    }

    double wetEstimate = 0.0;
    if (r.entry) {
        const BatchRecipeSnapshot physical = physicalSnapshotOf(*r.entry);
        const ScaledHydrationTotals totals = RecipeMath::scaledHydrationTotals(physical, r.batchKg, r.settings);
        b.hydrationPercent = totals.hydrationPct;
        b.eggsUsed = totals.eggs;
        b.liquidMlUsed = totals.liquidGrams;
        b.extraWaterMlUsed = r.batchKg * r.entry->extraWaterMlPerKg;
        b.hasHydration = b.hasEggs = b.hasLiquidMl = b.hasExtraWaterMl = true;
        wetEstimate = (totals.eggs * r.settings.eggLiquidMl + totals.dryGrams + totals.liquidGrams) / 1000.0;

        const MoistureResult moisture =
            BatchPlanning::batchDrying(BatchPlanning::recipeFromBatchSnapshot(*r.entry), r.batchKg,
                                       BatchPlanning::dryingCodeForText(r.dryingProfile), r.settings, r.inventoryRows,
                                       r.catalog)
                .result;
        if (moisture.valid) {
            b.finishedKg = moisture.finalMass / 1000.0;
            b.dryingYieldFactor = moisture.yieldFactorEquivalent;
        } else {
            b.finishedKg = (wetEstimate > 0.0 ? wetEstimate : r.wetMixKg) * r.yieldFactor;
        }
    } else {
        b.finishedKg = r.wetMixKg * r.yieldFactor;
    }

    for (int i = 0; i < r.ingredientIndices.size(); ++i) {
        const int index = r.ingredientIndices.at(i);
        BatchItem item;
        item.ingredientIndex = index;
        if (const Ingredient *ingredient = catalogIngredient(r.catalog, index)) {
            item.ingredientId = ingredient->id;
            item.ingredientName = ingredient->name;
        }
        item.amount = r.amounts.value(i);
        item.cost = item.amount * costPerUnit.value(i);
        if (BatchPlanning::linePriceUnknown(item.amount, item.cost, inventoryRowForIndex(r.inventoryRows, index)))
            b.costComplete = false;
        b.totalCost += item.cost;
        b.items.append(item);
    }
    if (r.entry && b.hasEggs && b.eggsUsed > kEpsilon && r.settings.eggCostPerUnit > 0.0) {
        b.eggCostPerUnitAtCommit = r.settings.eggCostPerUnit;
        b.freshEggCostAtCommit = RecipeMath::positiveProduct(b.eggsUsed, r.settings.eggCostPerUnit);
        b.hasEggCostAtCommit = true;
        b.totalCost += b.freshEggCostAtCommit;
    }
    b.timestampUtc = r.nowUtc.toUTC().toString(Qt::ISODate);
    if (b.finishedKg > 0.0)
        b.costPerKgFinished = b.totalCost / b.finishedKg;
    return b;
}

ProductionRecord BatchCommitService::buildProductionRecord(const BatchCommitRequest &r, const BatchRecord &b,
                                                           const QList<double> &costPerUnit,
                                                           const QList<QStringList> &lotsUsed)
{
    ProductionRecord p;
    p.batchId = b.batchId;
    p.lotId = b.lotId;
    p.recipeName = r.recipeName.trimmed();
    p.recipeVersion = r.entry ? r.entry->versionNumber : 0;
    p.batchKg = r.batchKg;
    const QString operatorName = r.settings.operatorName.trimmed();
    p.operatorName = operatorName.isEmpty() ? Text::tr("Unknown") : operatorName;
    p.producedAtUtc = r.nowUtc.toUTC();

    ProductionFrozenSnapshot &f = p.frozen;
    f.recipeName = p.recipeName;
    f.versionNumber = QString::number(p.recipeVersion);
    f.lotId = b.lotId;
    f.dryingProfile = r.dryingProfile;
    f.batchKg = r.batchKg;
    f.wetMixKg = r.wetMixKg;
    f.yieldFactor = b.dryingYieldFactor;
    f.costTotal = b.totalCost;
    f.costComplete = b.costComplete;
    f.costPerKg = b.finishedKg > 1e-9 ? b.totalCost / b.finishedKg : 0.0;
    f.totalEggs = b.eggsUsed;
    f.hydrationPercent = b.hydrationPercent;
    f.producedAtUtc = p.producedAtUtc;
    // The record stays for the session: its lines in one block of their size, not the last of
    // the blocks an append grows through, with the ones before it left as holes among the window's.
    f.items.reserve(r.ingredientIndices.size());
    for (int i = 0; i < r.ingredientIndices.size(); ++i) {
        ProductionRecordItem item;
        item.ingredientIndex = r.ingredientIndices.at(i);
        if (const Ingredient *ingredient = catalogIngredient(r.catalog, item.ingredientIndex)) {
            item.name = ingredient->name;
            // The catalog's form stands in for a line the entry does not give.
            item.type = ingredient->form;
        }
        if (r.entry && i < r.entry->items.size()) {
            item.gramsPerKg = r.entry->items.at(i).gramsPerKg;
            // The line's own kind, as the recipe puts it: a flavour in the liquid section dries
            // differently, and the label rebuilt from this record must dry it as the plan did.
            item.type = r.entry->items.at(i).type;
        }
        item.totalGramsUsed = r.amounts.value(i);
        item.costAtProduction = costPerUnit.value(i);
        item.lotsUsed = lotsUsed.value(i);
        f.items.append(item);
    }

    if (r.entry) {
        const RecipeVersionSnapshot &entry = *r.entry;
        p.recipeFamilyId = entry.familyId.trimmed();
        p.recipeVersionId = entry.versionId.trimmed();
        p.goalProfileId = entry.goalProfileId;
        f.eggsPerKg = entry.eggsPerKg;
        f.plannedExtraWaterMlPerKg = entry.extraWaterMlPerKg;

        Recipe recipe = BatchPlanning::recipeFromBatchSnapshot(entry);
        const EggPreparationSummary eggs =
            RecipeMath::eggPreparationForRecipe(recipe, r.batchKg, r.settings, r.inventoryRows, r.catalog);
        f.hasEggProductionSummary = true;
        f.eggPolicyVersion = 3;
        f.hasEggSourceMode = true;
        f.eggSourceMode = eggs.eggSourceMode;
        f.hasEggSourceEffectiveMode = true;
        f.eggSourceEffectiveMode = eggs.eggSourceEffectiveMode;
        f.eggSourceReviewRequired = eggs.eggSourceReviewRequired;
        if (b.hasEggs || eggs.hasFreshEggs) {
            f.hasFreshEggsExact = true;
            f.freshEggsExact = b.hasEggs ? b.eggsUsed : eggs.freshEggs;
        }
        // The coverage of the nutrition data the commit was made with, frozen with the record.
        const double finishedGramsPerKg =
            b.finishedKg > 1e-9 ? b.finishedKg * 1000.0 / std::max(r.batchKg, 1e-9) : 0.0;
        const DryNutritionResult nutrition =
            RecipeMath::computeDryNutrition(recipe, r.inventoryRows, r.catalog, r.settings.effectiveEggLiquidMl(),
                                            NutritionBasis::DryMix, finishedGramsPerKg);
        if (nutrition.valid)
            f.analyticalCoverage = analyticalCoverageFromDryNutrition(nutrition, false, 0.6);
        f.wholeEggPowderG = eggs.wholeEggPowderG;
        f.wholeEggEquivalent = eggs.wepEggEquivalent;
        f.eggCompoundG = eggs.eggCompoundG;
        f.eggCompoundEquivalent = eggs.eggCompoundEquivalent;
        f.albuminG = eggs.albuminG;
        f.yolkPowderG = eggs.yolkPowderG;
        f.hasPlannedExtraWaterMl = true;
        f.plannedExtraWaterMl = eggs.plannedExtraWaterMl;
        f.hasActualExtraWaterMl = b.hasExtraWaterMl;
        f.actualExtraWaterMl = b.extraWaterMlUsed;
        f.recommendedWepWaterMl = eggs.recommendedWepWaterMl;
        if (b.hasEggCostAtCommit) {
            f.hasEggCosts = true;
            f.eggCostPerUnitAtCommit = b.eggCostPerUnitAtCommit;
            f.freshEggCostAtCommit = b.freshEggCostAtCommit;
        }

        // The frozen analysis runs without the cache: what is stored must be
        // what this commit computed.
        recipe.baitType = entry.baitType;
        InsightConfig config;
        config.eggLiquidMl = r.settings.eggLiquidMl;
        config.catalog = r.catalog;
        const RecipeCompositionInsight insight =
            RecipeInsightsService::analyzeComposition(recipe, r.inventoryRows, config, false);
        p.predictionSnapshot = capturePredictionSnapshot(insight, entry.baitType, committingAppVersion(r), p.producedAtUtc);
        p.hasPredictionSnapshot = true;
        if (r.freezeKnowledgeEvidence)
            r.freezeKnowledgeEvidence(insight, f);
        if (RecipePerformanceBreakdown::isValidPayload(insight.performanceBreakdown)) {
            f.hasPerformanceBreakdown = true;
            f.performanceBreakdown = RecipePerformanceBreakdown::toJson(insight.performanceBreakdown);
        }
        freezeHookbaitEvidence(recipe, insight, r.intelligence, b.batchId, f);
    }
    p.compositionFingerprint = productionRecordFingerprint(p);
    return p;
}

BatchCommitResult BatchCommitService::commit(const BatchCommitRequest &r, const BatchCommitPrompts &prompts)
{
    BatchCommitResult result;
    if (r.ingredientIndices.isEmpty() || r.ingredientIndices.size() != r.amounts.size())
        return result;

    result.batchId = uniqueBatchId(r.nowUtc);

    // A commit that could not be saved whole is not begun: no stock is taken for it.
    if (const QString refusal = m_store.batchCommitRefusal(); !refusal.isEmpty()) {
        result.outcome = BatchCommitOutcome::Refused;
        result.refusal = refusal;
        return result;
    }

    if (r.entry && !r.entry->isLocked && !(prompts.confirmUnlocked && prompts.confirmUnlocked(r.entry->shownName(), r.entry->versionNumber)))
        return result;
    // The draft stays editable when a locked version keeps its lines; the batch names that locked
    // version, whose lines are the ones used and stay so whatever the draft becomes.
    BatchCommitRequest named = r;
    if (named.entry && r.keepingVersion) {
        RecipeVersionSnapshot &entry = *named.entry;
        entry.versionNumber = r.keepingVersion->versionNumber;
        entry.versionLabel = QString::number(entry.versionNumber);
        entry.versionId = r.keepingVersion->versionId;
        entry.isLocked = true;
        entry.lockedAt = r.keepingVersion->lockedAtUtc;
    }

    QList<InventoryLotUsage> selection;
    QStringList toldOfLots;
    const bool needsLots = std::any_of(r.ingredientIndices.cbegin(), r.ingredientIndices.cend(),
                                       [this](int index) { return m_inventory.isLotTracked(index); });
    if (needsLots) {
        // Named as the plan above the dialog names them: the catalog's English names stood there in German.
        QStringList names = r.lineNames;
        if (names.size() != r.ingredientIndices.size()) {
            names.clear();
            for (int index : r.ingredientIndices) {
                const Ingredient *ingredient = catalogIngredient(r.catalog, index);
                names << (ingredient ? ingredient->name : QString::number(index));
            }
        }
        const auto chosen = prompts.chooseLots ? prompts.chooseLots(r.ingredientIndices, r.amounts, names)
                                               : std::optional<BatchLotChoice>();
        if (!chosen)
            return result;
        selection = chosen->usages;
        toldOfLots = chosen->warningsShown;
    }

    // The stock, the lots, the ledger, the batch and its production record are one change:
    // none of them is written until all of them are made.
    m_store.beginBatchCommit();
    const BatchInventoryResult deduction =
        m_inventory.commitBatchConsumption(r.ingredientIndices, r.amounts, result.batchId, selection);
    if (!deduction.ok) {
        m_store.abandonBatchCommit();
        result.outcome = BatchCommitOutcome::InsufficientStock;
        result.stockMessage = shortageMessage(deduction.shortage, r.catalog);
        result.highlightIngredientIndex = deduction.shortage.ingredientIndex;
        return result;
    }
    if (prompts.showLotWarning) {
        // The same lots' warning, just answered in the lot choice, came again in a second box.
        for (const QString &warning : deduction.warnings) {
            if (!toldOfLots.contains(warning))
                prompts.showLotWarning(warning);
        }
    }

    // The batch is charged what the deduction took, lot by lot; a line the
    // inventory could not price (an ingredient without an item) at the item's cost.
    QList<double> costPerUnit;
    costPerUnit.reserve(r.ingredientIndices.size());
    for (int i = 0; i < r.ingredientIndices.size(); ++i) {
        const double amount = r.amounts.at(i);
        costPerUnit.append(i < deduction.lineCosts.size() && amount > kEpsilon
                               ? deduction.lineCosts.at(i) / amount
                               : m_inventory.costPerUnit(r.ingredientIndices.at(i)));
    }

    const QString lotId = r.lotId.trimmed().isEmpty() ? m_store.productionIdMaxima().nextLotId(r.today)
                                                       : r.lotId.trimmed();
    result.lotId = lotId;
    result.batch = buildBatchRecord(named, result.batchId, costPerUnit, lotId);
    result.production = buildProductionRecord(named, result.batch, costPerUnit, deduction.lineLots);

    // Taken over from the store, which is given them back at once below.
    auto [history, records] = m_store.takeProductionStores();
    history.append(result.batch);
    // Only the run before: a history of any length costs one comparison a commit.
    if (!records.isEmpty())
        shareEvidenceWith(result.production.frozen, records.constLast().frozen);
    records.append(result.production);
    // The lock of the produced version is part of the same change: a batch never stands beside
    // an editable copy of what it was made of.
    std::optional<ProducedVersionLock> lock;
    if (r.producedDiffersFromLastLocked && r.entry && r.producedFamilyIndex >= 0 && r.producedVersionIndex >= 0) {
        lock = ProducedVersionLock{r.producedFamilyIndex, r.producedVersionIndex, r.entry->versionId, r.nowUtc, {},
                                   r.settings.eggCostPerUnit};
        // Its lines at what this batch was charged for them, lot by lot, as the plan priced them: the
        // rows' own costs are not what lots bought at other prices cost, and the version kept
        // € 22.86 / kg beside a batch of it charged € 7.63. The other rows as they stood before the
        // draw repriced what is left.
        QHash<int, std::pair<double, double>> charged; // ingredient index -> (money, amount)
        for (qsizetype i = 0; i < r.ingredientIndices.size(); ++i) {
            if (r.amounts.at(i) > kEpsilon) {
                charged[r.ingredientIndices.at(i)].first += costPerUnit.at(i) * r.amounts.at(i);
                charged[r.ingredientIndices.at(i)].second += r.amounts.at(i);
            }
        }
        for (const InventoryIngredientRow &row : r.inventoryRows) {
            const auto drawn = charged.constFind(row.ingredientIndex);
            lock->prices.append({row.ingredientIndex,
                                 drawn != charged.cend() ? drawn->first / drawn->second : row.costPerUnit, row.name});
        }
    }
    result.failedFiles = m_store.storeBatchCommit(result.batchId, history, records, lock);
    if (result.failedFiles.isEmpty()) {
        qCDebug(lcProduction).noquote() << QStringLiteral("[BATCH_SAVE_ON_COMMIT] ok count=%1").arg(history.size());
        result.successText = Text::tr("Batch %1 committed (lot %2). Recorded in Production Log. Inventory updated.")
                                 .arg(result.batchId, lotId);
    } else {
        qCWarning(lcProduction).noquote()
            << QStringLiteral("[BATCH_SAVE_ON_COMMIT] failed files=%1").arg(result.failedFiles.join(QLatin1Char(',')));
    }
    result.outcome = BatchCommitOutcome::Committed;
    result.lockProducedVersion = lock.has_value();
    result.producedFamilyIndex = r.producedFamilyIndex;
    result.producedVersionIndex = r.producedVersionIndex;
    return result;
}
