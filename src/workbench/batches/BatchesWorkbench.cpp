#include "workbench/batches/BatchesWorkbench.h"

#include "analysis/results/RecipeCompositionInsight.h"
#include "core/DisplayNumber.h"
#include "core/RecipeFamily.h"
#include "platform/Clock.h"
#include "platform/ManagedFileService.h"
#include "production/BatchCostExport.h"
#include "production/BatchInventory.h"
#include "production/EggSystemTexts.h"
#include "production/ProductionOutcome.h"
#include "workbench/recipes/RecipeListsFollower.h"
#include "session/AppSession.h"
#include "storage/ProductionKnowledgeEvidence.h"
#include "workbench/recipes/inventory/RecipeInventoryLink.h"
#include "workbench/recipes/families/RecipeSnapshots.h"
#include "workbench/recipes/inventory/RecipeVersionInventory.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

struct BatchesText
{
    Q_DECLARE_TR_FUNCTIONS(BatchesWorkbench)
};

constexpr double kBatchTinyKg = 1e-9;

BatchCostExportRequest batchCostExportRequest(const QList<BatchRecord> &history, const AppSession &session)
{
    BatchCostExportRequest request;
    request.history = history;
    request.locale = QLocale();
    request.settings = session.settings();
    request.inventoryRows = session.inventoryRows();
    request.catalog = &session.catalog();
    request.production = session.productionRecords();
    return request;
}

} // namespace

BatchesWorkbench::BatchesWorkbench(AppSession *session, BatchInventory *inventory,
                                   const QString &applicationVersion, QObject *parent)
    : QObject(parent), m_session(session), m_inventory(inventory), m_applicationVersion(applicationVersion)
{
    // Connecting reads nothing: the stores stay unread until the history is asked for.
    connect(m_session, &AppSession::batchHistoryChanged, this, &BatchesWorkbench::historyChanged);
    // A logged outcome changes what the history shows as the batch's finished mass.
    connect(m_session, &AppSession::productionLogChanged, this, &BatchesWorkbench::historyChanged);
    // The history's first showing needs the weighed masses of the whole log: made once the log is read.
    connect(m_session, &AppSession::productionStoresRead, this, &BatchesWorkbench::prepareWeighedMasses);
    // Those of a log since changed are of no use, and their copy would keep the old log alive.
    // The commit's own change is the first after `productionStoresAboutToChange`: its runs are
    // taken in now if the history did not ask first, and any later change is read whole.
    connect(m_session, &AppSession::productionLogChanged, this, [this] {
        m_weighedAhead.waitForFinished();
        m_weighedAhead = {};
        weighAppendedRuns(m_session->productionRecords());
    });
    // A commit is about to append its run to the log: a copy held here would make it copy
    // every run. The masses of the runs before it are kept; only the appended ones are read.
    connect(m_session, &AppSession::productionStoresAboutToChange, this, [this] {
        const QList<ProductionRecord> &log = m_session->productionRecords();
        adoptWeighedAhead(log);
        m_weighedAppendedFrom = weighedMadeFrom(log) ? log.size() : -1;
        m_weighedFrom = {};
        // Masses made ahead again after the kept ones (a read told late) hold the log as well.
        m_weighedAhead.waitForFinished();
        m_weighedAhead = {};
        emit historyAboutToChange();
    });
    if (m_session->productionStoresLoaded())
        prepareWeighedMasses();
}

BatchesWorkbench::~BatchesWorkbench()
{
    // The job holds a copy of the log, never this workbench: it may finish on its own.
    m_weighedAhead.waitForFinished();
}

void BatchesWorkbench::setPlannedRecipe(const QString &name, int versionNumber)
{
    if (name == m_plannedRecipeName && versionNumber == m_plannedVersionNumber)
        return;
    m_plannedRecipeName = name;
    m_plannedVersionNumber = versionNumber;
    emit viewStateChanged();
}

void BatchesWorkbench::setHistoryFilter(const QString &text, BatchHistoryView::Range range)
{
    if (text == m_historyFilterText && range == m_historyRange)
        return;
    m_historyFilterText = text;
    m_historyRange = range;
    emit viewStateChanged();
}

void BatchesWorkbench::prepareWeighedMasses()
{
    if (m_weighedAhead.isValid() && !m_weighedAhead.isFinished())
        return;
    // Loaded: asking reads nothing. The copy shares the session's list, which stays as it is for the job.
    QList<ProductionRecord> log = m_session->productionRecords();
    m_weighedAhead = QtConcurrent::run(QThreadPool::globalInstance(), [log = std::move(log)] {
        return WeighedMasses{log, weighedFinishedKgByBatch(log)};
    });
}

void BatchesWorkbench::setRecipeWorkbench(RecipeWorkbench *recipes)
{
    m_recipes = recipes;
}

void BatchesWorkbench::followRecipes(RecipeNamesReader read)
{
    m_recipesFollower = new RecipeListsFollower(m_session, this);
    connect(m_recipesFollower, &RecipeListsFollower::listsSettled, this,
            [this, read = std::move(read)] { emit recipesFollowed(read()); });
}

void BatchesWorkbench::flushRecipesFollow()
{
    if (m_recipesFollower)
        m_recipesFollower->flush();
}

const RecipeFamily *BatchesWorkbench::myFamily(int familyIndex) const
{
    const QList<RecipeFamily> &families = m_session->myRecipeFamilies();
    return m_recipes && familyIndex >= 0 && familyIndex < families.size() ? &families.at(familyIndex) : nullptr;
}

const RecipeVersion *BatchesWorkbench::myVersion(int familyIndex, int versionIndex) const
{
    const RecipeFamily *family = myFamily(familyIndex);
    return family && versionIndex >= 0 && versionIndex < family->versions.size() ? &family->versions.at(versionIndex)
                                                                                  : nullptr;
}

int BatchesWorkbench::familyIndexForRow(int row) const
{
    return m_recipes ? RecipeSnapshots::familyIndexOfBatchRow(m_session->myRecipeFamilies(), m_session->settings(), row)
                     : -1;
}

int BatchesWorkbench::versionCount(int familyIndex) const
{
    const RecipeFamily *family = myFamily(familyIndex);
    return family ? int(family->versions.size()) : 0;
}

int BatchesWorkbench::activeVersionIndex(int familyIndex) const
{
    const RecipeFamily *family = myFamily(familyIndex);
    return family ? qMax(0, family->activeFlagIndex()) : 0;
}

QString BatchesWorkbench::versionLabel(int familyIndex, int versionIndex) const
{
    const RecipeVersion *version = myVersion(familyIndex, versionIndex);
    if (!version)
        return {};
    // The state keeps its own leading space, so the label shows two after the dash. A locked
    // version's lock is the picture the list shows beside it: a stock Linux desktop has no font
    // with U+1F512 and drew a box.
    return BatchesText::tr("v%1 — %2")
        .arg(version->versionNumber)
        .arg(version->isLocked ? BatchesText::tr(" Production") : BatchesText::tr(" ✏ Draft"));
}

bool BatchesWorkbench::versionLocked(int familyIndex, int versionIndex) const
{
    const RecipeVersion *version = myVersion(familyIndex, versionIndex);
    return version && version->isLocked;
}

QString BatchesWorkbench::versionMarkText(int familyIndex, int versionIndex) const
{
    if (versionIndex < 0 || versionIndex >= versionCount(familyIndex))
        return {};
    // A mark with nothing beside it left the user guessing whether it warned of something.
    return versionLocked(familyIndex, versionIndex)
               ? BatchesText::tr("Production version: locked, its lines are kept as they were when a batch "
                                 "was made of it.")
               : BatchesText::tr("Draft: its lines can still be changed. Committing a batch of it asks to lock it "
                                 "as a production version.");
}

RecipeVersionSnapshot BatchesWorkbench::snapshotAt(int row, int versionIndex) const
{
    const int family = familyIndexForRow(row);
    if (row >= 0 && row < m_recipeNames.size() && myVersion(family, versionIndex))
        return m_recipes->snapshots().batchForVersion(family, versionIndex);
    return RecipeVersionSnapshot();
}

QList<RecipeVersionSnapshot> BatchesWorkbench::listedSnapshotNamed(const QString &name) const
{
    for (qsizetype row = 0; row < m_recipeNames.size(); ++row) {
        if (m_recipeNames.at(row).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const int family = familyIndexForRow(int(row));
        const int active = activeVersionIndex(family);
        if (!myVersion(family, active))
            return {};
        return {snapshotAt(int(row), active)};
    }
    return {};
}

int BatchesWorkbench::versionIndexOfNumber(int familyIndex, int versionNumber, int fallback) const
{
    if (versionNumber < 0)
        return fallback;
    // Read from the versions, not their snapshots: a snapshot resolves every line against the stock.
    const int count = versionCount(familyIndex);
    for (int i = 0; i < count; ++i) {
        if (myVersion(familyIndex, i)->versionNumber == versionNumber)
            return i;
    }
    return fallback;
}

BatchPlanning::PlanRequest BatchesWorkbench::planRequest(const RecipeVersionSnapshot &snapshot, double batchKg,
                                                         int dryingIndex) const
{
    BatchPlanning::PlanRequest request;
    request.snapshot = snapshot;
    request.batchKg = batchKg;
    request.dryingCode = BatchPlanning::dryingCodeForIndex(dryingIndex);
    request.settings = m_session->settings();
    request.inventoryRows = m_session->inventoryRows();
    request.catalog = &m_session->catalog();
    request.language = m_session->displayLanguage();
    // Priced and drawn as the commit would draw the stock, so the plan's total is what the batch
    // record will say and the sheet names the lots the batch will use.
    QList<int> indices;
    QList<double> amounts;
    QList<qsizetype> drawnLines;
    for (qsizetype i = 0; i < snapshot.items.size(); ++i) {
        const RecipeLine &line = snapshot.items.at(i);
        const double amount = batchKg * line.gramsPerKg;
        if (line.ingredientIndex >= 0 && std::isfinite(amount) && amount > 0.0) {
            indices << line.ingredientIndex;
            amounts << amount;
            drawnLines << i;
        }
    }
    const BatchInventoryResult draw =
        m_inventory ? m_inventory->plannedConsumption(indices, amounts) : BatchInventoryResult();
    request.lineCosts = QList<double>(snapshot.items.size(), 0.0);
    request.lineLots = QList<QStringList>(snapshot.items.size());
    for (qsizetype i = 0; i < drawnLines.size(); ++i) {
        request.lineCosts[drawnLines[i]] = draw.lineCosts.value(i, 0.0);
        request.lineLots[drawnLines[i]] = draw.lineLots.value(i);
    }
    for (const InventoryItem &item : m_session->inventoryItems()) {
        if (item.isExample)
            request.exampleStockIndices << item.ingredientIndex;
    }
    return request;
}

BatchPlanning::PlanState BatchesWorkbench::plan(const RecipeVersionSnapshot &snapshot, double batchKg,
                                                int dryingIndex) const
{
    return BatchPlanning::buildPlan(planRequest(snapshot, batchKg, dryingIndex));
}

ProductionSheetContent BatchesWorkbench::productionSheet(const RecipeVersionSnapshot &snapshot, double batchKg,
                                                         int dryingIndex, int committedHistoryIndex) const
{
    const BatchPlanning::PlanRequest request = planRequest(snapshot, batchKg, dryingIndex);
    ProductionSheetContent sheet = BatchPlanning::productionSheet(
        request, BatchPlanning::buildPlan(request), shelfLifeRange(snapshot, dryingIndex),
        Clock::instance().currentUtc().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")));
    // The sheet of a batch already made names its masses as they were: the plan's estimate read
    // "Estimated finished mass 5,320.0 g", the wet mass, for a batch weighed at 3.6 kg.
    if (const std::optional<CommittedBatchView> made = committedBatch(committedHistoryIndex)) {
        if (made->wetMixKg > 0.0)
            sheet.estimatedWetMassG = made->wetMixKg * 1000.0;
        sheet.estimatedFinishedMassG = made->finishedKg * 1000.0;
        sheet.finishedMassEstimated = made->finishedKg > 0.0;
        sheet.finishedMassWeighed = made->finishedWeighed;
    }
    return sheet;
}

QString BatchesWorkbench::shelfLifeRange(const RecipeVersionSnapshot &snapshot, int dryingIndex) const
{
    return BatchPlanning::shelfLifeRange(BatchPlanning::recipeFromBatchSnapshot(snapshot), m_session->inventoryRows(),
                                         m_session->settings(), &m_session->catalog(),
                                         BatchPlanning::dryingCodeForIndex(dryingIndex));
}

QString BatchesWorkbench::recipeProblem(bool rowInside, const RecipeVersionSnapshot &snapshot) const
{
    return BatchPlanning::recipeProblem(!m_recipeNames.isEmpty() && m_recipes, rowInside, snapshot);
}

bool BatchesWorkbench::inventoryChangesPending(int familyIndex, int versionIndex) const
{
    return m_recipes
           && inventoryChangesPendingAt(*m_recipes, m_recipes->inventoryLink(),
                                        {RecipeWorkspace::MyRecipes, familyIndex, versionIndex});
}

QStringList BatchesWorkbench::inventoryChanges(int familyIndex, int versionIndex) const
{
    return m_recipes ? inventoryChangesAt(*m_recipes, m_recipes->inventoryLink(),
                                          {RecipeWorkspace::MyRecipes, familyIndex, versionIndex})
                     : QStringList();
}

bool BatchesWorkbench::canAcceptInventoryChanges() const
{
    return m_recipes && m_recipes->inventoryLink().hasProvider();
}

bool BatchesWorkbench::acceptInventoryChanges(int familyIndex, int versionIndex)
{
    return m_recipes
           && acceptInventoryChangesAt(*m_recipes, m_recipes->inventoryLink(),
                                       {RecipeWorkspace::MyRecipes, familyIndex, versionIndex});
}

const QList<BatchRecord> &BatchesWorkbench::history() const
{
    return m_session->batchHistory();
}

bool BatchesWorkbench::weighedMadeFrom(const QList<ProductionRecord> &log) const
{
    return m_weighedFrom.isSharedWith(log) && m_weighedFrom.size() == log.size();
}

void BatchesWorkbench::adoptWeighedAhead(const QList<ProductionRecord> &log) const
{
    if (weighedMadeFrom(log) || !m_weighedAhead.isValid())
        return;
    WeighedMasses ahead = m_weighedAhead.result();
    m_weighedAhead = {};
    if (ahead.from.isSharedWith(log) && ahead.from.size() == log.size()) {
        m_weighedFrom = std::move(ahead.from);
        m_weighedKg = std::move(ahead.kg);
    }
}

void BatchesWorkbench::weighAppendedRuns(const QList<ProductionRecord> &log) const
{
    const qsizetype from = std::exchange(m_weighedAppendedFrom, -1);
    if (from < 0 || from > log.size())
        return;
    // The runs before `from` are those the masses were made from (a commit only appends), and a
    // later run of a batch weighs over an earlier one, as in `weighedFinishedKgByBatch`.
    for (qsizetype i = from; i < log.size(); ++i) {
        const ProductionOutcome outcome = productionOutcome(log.at(i));
        if (outcome.finishedMeasured)
            m_weighedKg.insert(log.at(i).batchId, outcome.finishedKg);
    }
    m_weighedFrom = log;
}

BatchHistoryView::Table BatchesWorkbench::historyTable() const
{
    const QList<ProductionRecord> &log = m_session->productionRecords();
    weighAppendedRuns(log);
    adoptWeighedAhead(log);
    if (!weighedMadeFrom(log)) {
        m_weighedKg = weighedFinishedKgByBatch(log);
        m_weighedFrom = log;
    }
    return BatchHistoryView::Table(history(), m_session->settings(), m_session->inventoryRows(), &m_session->catalog(),
                                   m_weighedKg);
}

BatchHistoryView::CostChart BatchesWorkbench::costChart(const QList<QPair<QString, double>> &costShare,
                                                        bool costComplete) const
{
    return BatchHistoryView::costChart(costShare, costComplete, currency());
}

QString BatchesWorkbench::currency() const
{
    return m_session->settings().currency;
}

std::optional<CommittedBatchView> BatchesWorkbench::committedBatch(int historyIndex) const
{
    const QList<BatchRecord> &batches = history();
    if (historyIndex < 0 || historyIndex >= batches.size())
        return std::nullopt;
    const BatchRecord &batch = batches.at(historyIndex);
    const ProductionRecord *production = nullptr;
    for (const ProductionRecord &record : m_session->productionRecords()) {
        if (record.batchId == batch.batchId) {
            production = &record;
            break;
        }
    }
    const QString currencyCode = currency();
    const QList<Ingredient> &catalog = m_session->catalog();
    const DisplayLanguage language = m_session->displayLanguage();
    CommittedBatchView view;
    // The dry mix as the batch recorded it: the grams of its dry lines, which the plan showed too, not the
    // size typed (a mix whose dry lines add up to 980 g per kg makes 3,920 g at 4 kg).
    double dryGrams = 0.0;
    for (const BatchItem &item : batch.items) {
        QString name = item.ingredientName;
        if (name.isEmpty() && item.ingredientIndex >= 0 && item.ingredientIndex < catalog.size())
            name = catalog.at(item.ingredientIndex).name;
        // Named as the plan named the line before the commit, in the interface language.
        name = name.isEmpty() ? BatchesText::tr("Ingredient #%1").arg(item.ingredientIndex)
                              : BatchPlanning::ingredientDisplayName(item.ingredientId, name, language);
        // An unpriced line of an incomplete batch shows no price, as the plan showed it, not a free one.
        const QString money = !batch.costComplete && !(item.cost > 0.0) && item.amount > 0.0
                                  ? QStringLiteral("—")
                                  : BatchPlanning::formatMoney(item.cost, currencyCode);
        // In the line's own unit, as the plan showed it: the production record keeps each line's kind.
        RecipeLineType kind = RecipeLineType::Dry;
        if (production) {
            for (const ProductionRecordItem &kept : production->frozen.items) {
                if (kept.ingredientIndex == item.ingredientIndex && kept.type) {
                    kind = *kept.type;
                    break;
                }
            }
        }
        if (kind == RecipeLineType::Dry)
            dryGrams += std::max(0.0, item.amount);
        view.ingredientRows.append(
            {name, QStringLiteral("%1 %2").arg(displayNumber(item.amount, 1), recipeLineUnit(kind)), money, false, {}});
        view.costRows.append({name, money});
        const auto existing = std::find_if(view.costShare.begin(), view.costShare.end(),
                                           [&name](const auto &e) { return e.first == name; });
        if (existing != view.costShare.end())
            existing->second = item.cost;
        else
            view.costShare.append({name, item.cost});
    }
    // The eggs are part of the batch's cost: without their row the chart's centre read the lines alone
    // beside a total that counts them.
    if (batch.hasEggs && batch.eggsUsed > 0.0) {
        const double eggCost = batch.hasEggCostAtCommit ? batch.freshEggCostAtCommit : 0.0;
        BatchPlanning::PlanIngredientRow eggs =
            BatchPlanning::freshEggsRow(batch.eggsUsed, m_session->settings().eggLiquidMl, eggCost, currencyCode);
        // A batch committed without an egg price kept none: no price, as for an unpriced line.
        if (!batch.hasEggCostAtCommit)
            eggs.costText = QStringLiteral("—");
        view.ingredientRows.append(eggs);
        view.costRows.append({eggs.name, eggs.costText});
        view.costShare.append({eggs.name, eggCost});
    }
    view.costComplete = batch.costComplete;
    view.totalCostText = !batch.costComplete ? BatchPlanning::incompleteTotalCostText()
                         : BatchesText::tr("Total cost: %1")
                               .arg(batch.totalCost > 0.0 ? BatchPlanning::formatMoney(batch.totalCost, currencyCode)
                                                          : QStringLiteral("—"));
    // As the plan: a share of a total nobody knows would show the priced lines as the whole cost.
    if (!batch.costComplete)
        view.costShare.clear();
    view.dryMixText = dryGrams > 0.0 ? BatchPlanning::dryMixText(dryGrams) : BatchesText::tr("Dry mix\n—");
    const BatchPlanning::CommittedBatchFigures figures =
        BatchPlanning::committedBatchFigures(batch, production, listedSnapshotNamed(batch.recipeName), m_session->settings(),
                                             m_session->inventoryRows(), &catalog);
    view.liquidPhaseText = figures.hasLiquidPhase
                               ? BatchesText::tr("Liquid phase\n%1 ml").arg(displayNumber(figures.liquidPhase_ml, 0))
                               : BatchesText::tr("Liquid phase\n—");
    if (figures.eggsRecorded) {
        view.freshEggsText = EggSystemTexts::eggSystemDetailParagraph(figures.eggs);
        view.freshEggsSource = EggSystemTexts::eggDataSourceLabel(figures.eggs.freshEggsSource);
    } else {
        view.freshEggsText = BatchesText::tr("Fresh eggs: %1").arg(BatchesText::tr("Not recorded"));
    }
    // The record keeps the totals' hydration, under the name the plan gives it beside the rolling one.
    view.hydrationText = BatchPlanning::liquidToDryMixText(batch.hasHydration ? std::optional(batch.hydrationPercent)
                                                                              : std::nullopt);
    const double size = batch.batchKg > kBatchTinyKg ? batch.batchKg : batch.wetMixKg;
    view.batchKg = size > kBatchTinyKg ? size : 0.0;
    if (!batch.dryingProfile.trimmed().isEmpty())
        view.dryingIndex = BatchPlanning::dryingIndexForText(batch.dryingProfile);
    view.shelfLifeRange = figures.shelfLifeRange;
    double finished =
        batch.finishedKg > 0.0 ? batch.finishedKg : (batch.wetMixKg > 0.0 ? batch.wetMixKg : batch.batchKg);
    QString yield = batch.dryingYieldFactor > kBatchTinyKg
                        ? QStringLiteral("%1%").arg(displayNumber(batch.dryingYieldFactor * 100.0, 1))
                        : QStringLiteral("—");
    // A batch weighed in the production log is shown at its weighed mass and that mass's yield, as the
    // log, the history and the exports show it: the commit's estimate read "Yield: 100.0 %" for a batch
    // weighed at 3.6 kg.
    if (production) {
        const ProductionOutcome outcome = productionOutcome(*production);
        if (outcome.finishedMeasured) {
            finished = outcome.finishedKg;
            yield = outcome.hasYield ? QStringLiteral("%1%").arg(displayNumber(outcome.yieldPercent, 1))
                                     : QStringLiteral("—");
            view.finishedWeighed = true;
        }
    }
    view.finishedBaitText = BatchesText::tr("Finished bait: %1 kg\nYield: %2").arg(displayNumber(finished, 2), yield);
    // The plan's line under the same name and from the same estimate: the view of a batch left it out.
    if (figures.moistureValid)
        view.finishedBaitText += BatchPlanning::residualMoistureText(figures.residualMoisturePct);
    view.wetMixKg = batch.wetMixKg;
    // Only a mass weighed or estimated at the commit: the stand-ins above are the wet mix or the batch size.
    view.finishedKg = view.finishedWeighed || batch.finishedKg > 0.0 ? finished : 0.0;
    return view;
}

QString BatchesWorkbench::nextLotId() const
{
    return m_session->productionIdMaxima().nextLotId(QDate::currentDate());
}

OperationStatus BatchesWorkbench::historyExportable() const
{
    if (history().isEmpty())
        return OperationStatus::failure(QStringLiteral("no_history"),
                                        BatchesText::tr("No batches have been committed yet."));
    return OperationStatus::success();
}

OperationStatus BatchesWorkbench::exportHistoryCsv(const QString &path) const
{
    if (OperationStatus exportable = historyExportable(); !exportable)
        return exportable;
    return ManagedFileService::writeFileAtomically(path, batchHistoryCsv(batchCostExportRequest(history(), *m_session)));
}

OperationStatus BatchesWorkbench::exportHistoryWorkbook(const QString &path) const
{
    if (OperationStatus exportable = historyExportable(); !exportable)
        return exportable;
    return writeBatchHistoryWorkbook(path, batchCostExportRequest(history(), *m_session));
}

BatchCommitRequest BatchesWorkbench::commitForm(const RecipeVersionSnapshot &snapshot, double batchKg, int dryingIndex,
                                                BatchPlanning::PlanState *planState) const
{
    BatchCommitRequest form;
    for (const RecipeLine &line : snapshot.items) {
        if (line.ingredientIndex >= 0) {
            form.ingredientIndices.append(line.ingredientIndex);
            form.amounts.append(batchKg * line.gramsPerKg);
            form.lineNames.append(BatchPlanning::lineShownName(line, m_session->displayLanguage()));
        }
    }
    const BatchPlanning::PlanState planned = plan(snapshot, batchKg, dryingIndex);
    form.recipeName = snapshot.name;
    form.batchKg = batchKg;
    // Stored as the method's English words: the shown "Tiefkühlköder" was kept as it stood, read
    // back in English as air dry and shown in German there.
    form.dryingProfile = BatchPlanning::dryingProfileStored(dryingIndex);
    form.wetMixKg = planned.wetMixKg;
    form.yieldFactor = planned.commitYieldFactor;
    if (planState)
        *planState = planned;
    return form;
}

OperationStatus BatchesWorkbench::checkCommit(const BatchCommitRequest &form) const
{
    if (form.ingredientIndices.isEmpty() || form.ingredientIndices.size() != form.amounts.size())
        return OperationStatus::failure(QStringLiteral("no_lines"), BatchesText::tr("Recipe has no ingredients."));
    const QList<Ingredient> &catalog = m_session->catalog();
    for (qsizetype i = 0; i < form.ingredientIndices.size(); ++i) {
        const int index = form.ingredientIndices.at(i);
        const double amount = form.amounts.at(i);
        // A negative amount would put stock back instead of taking it.
        if (index < 0 || index >= catalog.size() || !std::isfinite(amount) || amount < 0.0) {
            const QString name = index >= 0 && index < catalog.size() ? catalog.at(index).name : QString::number(index);
            return OperationStatus::failure(QStringLiteral("invalid_line"),
                                            BatchesText::tr("Ingredient \"%1\" is invalid.").arg(name));
        }
    }
    if (!std::isfinite(form.batchKg) || form.batchKg < kMinBatchKg || form.batchKg > kMaxBatchKg)
        return OperationStatus::failure(QStringLiteral("batch_size"),
                                        BatchesText::tr("Batch size from %1 to %2 kg")
                                            .arg(QLocale().toString(kMinBatchKg, 'f', 1),
                                                 QLocale().toString(kMaxBatchKg, 'f', 0)));
    return OperationStatus::success();
}

BatchCommitResult BatchesWorkbench::commitBatch(const BatchCommitRequest &form, const BatchCommitPrompts &prompts)
{
    BatchCommitResult result;
    if (const OperationStatus check = checkCommit(form); !check) {
        result.outcome = BatchCommitOutcome::Refused;
        result.refusal = check.message;
        return result;
    }
    if (!m_inventory)
        return result;
    BatchCommitRequest request = form;
    // The lock follows the committed version itself, not the recipes tab's draft: a batch of a
    // version nothing locked keeps yet locks it, whichever version the recipes tab has open.
    if (request.entry) {
        const QList<RecipeFamily> &families = m_session->myRecipeFamilies();
        for (int f = 0; f < families.size(); ++f) {
            const RecipeFamily &family = families.at(f);
            if (family.familyId.trimmed() != request.entry->familyId.trimmed())
                continue;
            for (int i = 0; i < family.versions.size(); ++i) {
                if (family.versions.at(i).versionNumber == request.entry->versionNumber) {
                    const RecipeVersion *keeper = lockedVersionKeeping(family, i);
                    request.producedDiffersFromLastLocked = !keeper;
                    request.producedFamilyIndex = f;
                    request.producedVersionIndex = i;
                    if (keeper && !family.versions.at(i).isLocked)
                        request.keepingVersion = BatchCommitRequest::KeepingVersion{
                            keeper->versionNumber, keeper->versionId.trimmed(), keeper->lockedAt};
                }
            }
            break;
        }
    }
    request.settings = m_session->settings();
    request.catalog = &m_session->catalog();
    request.inventoryRows = m_session->inventoryRows();
    request.intelligence = &m_session->ingredientIntelligence();
    request.nowUtc = Clock::instance().currentUtc();
    request.today = request.nowUtc.toLocalTime().date();
    request.appVersion = m_applicationVersion;
    request.freezeKnowledgeEvidence = [](const RecipeCompositionInsight &insight, ProductionFrozenSnapshot &frozen) {
        ProductionKnowledgeEvidence::freezeKnowledgeEvidence(insight.interactionEvidence, insight.functionalSystems,
                                                             insight.explainabilityReport, frozen);
    };
    BatchCommitService service(*m_inventory, *m_session);
    return service.commit(request, prompts);
}

ProductionActionResult BatchesWorkbench::deleteBatch(const QString &batchId)
{
    if (!m_inventory)
        return {};
    ProductionService service(*m_inventory, *m_session);
    return service.deleteBatch(batchId);
}

QString BatchesWorkbench::producedVersionLockText(int familyIndex, int versionIndex, bool lockedByCommit) const
{
    const QList<RecipeFamily> &families = m_session->myRecipeFamilies();
    if (familyIndex < 0 || familyIndex >= families.size() || versionIndex < 0
        || versionIndex >= families.at(familyIndex).versions.size())
        return {};
    const RecipeFamily &family = families.at(familyIndex);
    const RecipeVersion &produced = family.versions.at(versionIndex);
    if (produced.isLocked && lockedByCommit) {
        QString text = BatchesText::tr("v%1 is now locked: production-approved.").arg(produced.versionNumber);
        // The next edits go into the current version: it is named, and an older draft is said to be one.
        const int active = family.activeFlagIndex();
        if (active >= 0 && active != versionIndex) {
            const RecipeVersion &current = family.versions.at(active);
            text += QLatin1Char(' ')
                    + (sameDough(current, produced)
                           ? BatchesText::tr("v%1 is now current.").arg(current.versionNumber)
                           : BatchesText::tr("v%1 is now current; its amounts differ from v%2.")
                                 .arg(current.versionNumber)
                                 .arg(produced.versionNumber));
        }
        return text;
    }
    if (produced.isLocked)
        return BatchesText::tr("v%1 is locked: production-approved.").arg(produced.versionNumber);
    // Said either way: a commit that leaves the version editable says why, so nobody takes it for locked.
    if (const RecipeVersion *keeper = lockedVersionKeeping(family, versionIndex))
        return BatchesText::tr("v%1 stays editable: locked v%2 keeps the same recipe.")
            .arg(produced.versionNumber)
            .arg(keeper->versionNumber);
    return BatchesText::tr("v%1 stays editable.").arg(produced.versionNumber);
}

std::optional<BatchesWorkbench::NewVersionOffer> BatchesWorkbench::newVersionOfferAfterLock(int familyIndex,
                                                                                           int versionIndex) const
{
    const QList<RecipeFamily> &families = m_session->myRecipeFamilies();
    if (familyIndex < 0 || familyIndex >= families.size() || versionIndex < 0
        || versionIndex >= families.at(familyIndex).versions.size())
        return std::nullopt;
    const RecipeFamily &family = families.at(familyIndex);
    const int active = family.activeFlagIndex();
    if (active < 0 || active == versionIndex || sameDough(family.versions.at(active), family.versions.at(versionIndex)))
        return std::nullopt;
    const int current = family.versions.at(active).versionNumber;
    const int produced = family.versions.at(versionIndex).versionNumber;
    NewVersionOffer offer;
    offer.title = BatchesText::tr("Current version");
    offer.question = BatchesText::tr("v%1 of \"%2\" is now the current version.").arg(current).arg(family.familyName);
    offer.impact =
        BatchesText::tr("Its amounts differ from v%1, which this batch was made of; your next edits go into v%2.")
            .arg(produced)
            .arg(current);
    offer.note = BatchesText::tr("Create a new version from v%1 to go on from what was made?").arg(produced);
    offer.confirmLabel = BatchesText::tr("Create New Version");
    offer.cancelLabel = BatchesText::tr("Keep v%1").arg(current);
    return offer;
}

QString BatchesWorkbench::commitRefusedTitle()
{
    return BatchesText::tr("Batch Commit Failed");
}
