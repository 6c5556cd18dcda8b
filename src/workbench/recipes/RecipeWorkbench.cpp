/*
 * Turns a recipe and the session's settings, stock and catalog into the display state the recipe
 * views read, and decides when that work is due. Requests gather in `scheduleRefresh` until the
 * timer or a flush sends `refreshDue`; `refresh` then either returns the kept state or builds a
 * new one. The kept state is reused only while its content key, context, settings, catalog and
 * stock revision all still match. Advice jobs are invalidated when the settings, catalog or recipe
 * revision they belong to changes, so a late result cannot join a state it was not made for.
 */
#include "workbench/recipes/RecipeWorkbench.h"

#include "advisor/AdviceWarningEvidence.h"
#include "advisor/RecipeImprovementAdvisor.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "analysis/physics/BuoyancyClassification.h"
#include "analysis/water/HydrationModel.h"
#include "presentation/metricexplanations/AnalysisAttributionCapture.h"
#include "presentation/diagnosis/RecipeWarningEngine.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/results/CatalogLineIdentity.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "optimizer/BaseOptimizer.h"
#include "platform/DebounceTimer.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "session/AppSession.h"
#include "workbench/insights/cards/InsightsMetricCards.h"
#include "workbench/recipes/figures/RecipeMassTotals.h"
#include "workbench/recipes/exchange/RecipeQuickReport.h"

#include <QFutureWatcher>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// Compares field by field, with exact equality for the numbers. Three decisions rest on it:
// whether to follow the session, whether advice jobs still fit and whether the kept state may be
// reused. A new setting that affects any of them has to be added here, or its change goes
// unnoticed.
bool sameSettings(const AppSettings &a, const AppSettings &b)
{
    return a.theme == b.theme && a.currency == b.currency && a.precision == b.precision && a.unitMode == b.unitMode
        && a.language == b.language && a.operatorName == b.operatorName && a.eggCostPerUnit == b.eggCostPerUnit
        && a.eggLiquidMl == b.eggLiquidMl && a.compareInfoSeen == b.compareInfoSeen
        && a.tooltipsEnabled == b.tooltipsEnabled && a.inventoryCostPerKg == b.inventoryCostPerKg
        && a.showPrebuiltRecipes == b.showPrebuiltRecipes
        && a.automaticallyUpdateSupplierPricesAtStartup == b.automaticallyUpdateSupplierPricesAtStartup
        && a.automaticallyCheckForUpdates == b.automaticallyCheckForUpdates;
}

bool anyLineNamed(const Recipe &recipe, bool (*test)(const QString &))
{
    return std::any_of(recipe.items.cbegin(), recipe.items.cend(),
                       [test](const RecipeLine &line) { return test(line.name); });
}

} // namespace

void RecipeWorkbench::followSessionSettings()
{
    AppSettings before = m_settingsFollowed;
    // Remembered before any early return, so a theme-only change is not compared again next time.
    m_settingsFollowed = settings();
    // The theme alone changes nothing the recipes show (the style follows it), and the
    // same settings told again change nothing at all.
    before.theme = m_settingsFollowed.theme;
    if (sameSettings(before, m_settingsFollowed))
        return;
    if (settings().showPrebuiltRecipes != m_showcaseSettingTaken)
        followShowcaseSetting();
    // The money and the units the rows are shown in are the settings'.
    followSessionStock();
}

// Without a session nothing is loading, so the answer is false.
bool RecipeWorkbench::sessionLoading() const
{
    return m_session && !m_session->isLoaded();
}

void RecipeWorkbench::setBatchWeight(double batchWeightKg)
{
    // Weight and factor are set together, because `batchTotals` reads only the factor.
    m_batchWeightKg = batchWeightKg;
    m_batchScaleFactor = scaleFactorFor(batchWeightKg);
}

double RecipeWorkbench::scaleFactorFor(double batchWeightKg) const
{
    // With a base of 2 kg, a batch of 5 kg gives 2.5. A base of zero or less gives 1.0 instead of
    // a division by zero, leaving the amounts unscaled.
    return m_baseBatchWeightKg > 0.0 ? batchWeightKg / m_baseBatchWeightKg : 1.0;
}

RecipeBatchTotals RecipeWorkbench::batchTotals(const Recipe &recipe, double dryMass, double nonDryMass,
                                               double eggLiquidMl) const
{
    // The input holds pointers to the caller's recipe and to the session's data, so it must not
    // outlive this call. The factor is the workbench's own, whereas `refresh` scales its moisture
    // figures by the factor in its context.
    RecipeBatchTotalsInput input;
    input.recipe = &recipe;
    input.settings = &settings();
    input.inventoryRows = &inventoryRows();
    input.lookup = &inventoryLookup();
    input.catalog = m_catalog;
    input.dryMass_gPerKg = dryMass;
    input.nonDryMass_gPerKg = nonDryMass;
    input.eggLiquid_mlPerKg = eggLiquidMl;
    input.scaleFactor = m_batchScaleFactor;
    // The egg and moisture passes look every line up in the catalog; an edit's batch
    // totals run before the refresh opens its scope.
    const std::unique_ptr<PreparedCatalogScope> catalogScope = catalogLookupScope();
    return buildRecipeBatchTotals(input);
}

const AppSettings &RecipeWorkbench::settings() const
{
    // Static, so the returned reference stays valid when there is no session to refer to.
    static const AppSettings defaults;
    return m_session ? m_session->settings() : defaults;
}

// Runs at the start of each `refresh`, before the kept state is considered. Unlike
// `followSessionSettings`, it counts a theme change as a change.
void RecipeWorkbench::followSettingsChange()
{
    // A job runs with the settings of its launch; its advice would not fit changed ones.
    if (sameSettings(m_seenSettings, settings()))
        return;
    invalidateAdviceJobs();
    m_seenSettings = settings();
}

void RecipeWorkbench::setCatalog(const QList<Ingredient> *catalog)
{
    // Compares the pointer, not the contents; a change inside the same list shows in
    // `catalogRevision` instead. The list is not copied, so it must stay alive while it is set
    // here.
    if (m_catalog != catalog)
        invalidateAdviceJobs();
    m_catalog = catalog;
}

const QList<InventoryIngredientRow> &RecipeWorkbench::inventoryRows() const
{
    static const QList<InventoryIngredientRow> none;
    return m_session ? m_session->inventoryRows() : none;
}

quint64 RecipeWorkbench::rowsRevision() const
{
    return m_session ? m_session->inventoryRowsRevision() : 0;
}

// Rebuilds the lookup only when the revision of the rows has moved. Every search below passes the
// rows together with this lookup, and the two must describe the same list; fetching the lookup
// here just before use keeps them in step.
InventoryRowLookup &RecipeWorkbench::inventoryLookup() const
{
    const quint64 revision = rowsRevision();
    if (m_lookupRowsRevision != revision) {
        m_inventoryLookup.rebuild(inventoryRows());
        m_lookupRowsRevision = revision;
    }
    return m_inventoryLookup;
}

const InventoryIngredientRow *RecipeWorkbench::inventoryRowForLine(const RecipeLine &line) const
{
    return resolveRecipeIngredient(line, inventoryRows(), inventoryLookup());
}

const InventoryIngredientRow *RecipeWorkbench::inventoryRowByName(const QString &name) const
{
    return findInventoryRowByName(name, inventoryRows(), inventoryLookup());
}

const InventoryIngredientRow *RecipeWorkbench::inventoryRowByIndex(int index) const
{
    return findInventoryRowByIndex(index, inventoryRows(), inventoryLookup());
}

// The generation is part of the content key, so a new one makes the next `refresh` of the same
// recipe build its state again.
void RecipeWorkbench::setSnapshotGeneration(quint64 generation)
{
    m_snapshotGeneration = generation;
}

quint64 RecipeWorkbench::catalogRevision() const
{
    // The session's revision counts only for the session's own list. Any other catalog reports 0,
    // which is why `keptStateAnswers` compares the catalog pointer as well: two foreign lists
    // would look alike by revision.
    if (m_session && m_catalog == &m_session->catalog())
        return m_session->catalogRevision();
    return 0;
}

std::unique_ptr<PreparedCatalogScope> RecipeWorkbench::catalogLookupScope() const
{
    return RecipeInsightsService::catalogLookupScope(m_catalog, catalogRevision());
}

DisplayLanguage RecipeWorkbench::displayLanguage() const
{
    return m_session ? m_session->displayLanguage() : DisplayLanguage{};
}

InsightConfig RecipeWorkbench::buildAnalysisRequest(const RecipeRefreshContext &context) const
{
    InsightConfig config;
    config.eggLiquidMl = settings().effectiveEggLiquidMl();
    config.catalog = m_catalog;
    config.catalogRevision = catalogRevision();
    // The stock as every view keys it: the insights view's analysis of this recipe is then a hit.
    config.inventoryRevision = m_session ? m_session->inventoryRowsFingerprint() : 0;
    config.language = displayLanguage();
    config.deferBinding = true;
    // Exactly one of the two is set here: startup skips the work after the score, and every other
    // request leaves the advice out.
    if (context.startupHydrationInProgress)
        config.skipPostScore = true;
    else
        config.omitAdvice = true;
    config.auditCallerTag = QStringLiteral("Recipes.SelectionBase");
    return config;
}

InsightConfig RecipeWorkbench::buildAdviceRequest(const RecipeRefreshContext &context) const
{
    // Starts from the analysis request so that both share the same egg liquid, catalog, stock and
    // language, then clears whichever of `skipPostScore` and `omitAdvice` was set there. Without
    // that the advice would be left out or cut short.
    InsightConfig config = buildAnalysisRequest(context);
    config.deferBinding = true;
    config.deferSolHard = true;
    config.skipPostScore = false;
    config.omitAdvice = false;
    return config;
}

// Identifies a recipe by its content: the same lines in another order give the same key. The stock
// and the catalog's revision are not in it and are compared apart in `keptStateAnswers`.
QString RecipeWorkbench::analysisCacheKey(const Recipe &recipe) const
{
    QStringList parts;
    parts.reserve(recipe.items.size());
    for (const RecipeLine &line : recipe.items) {
        const QString id = line.ingredientId.trimmed();
        // The id wins over the name, and both are trimmed and lowercased, so " Semolina " and
        // "semolina" count as one identity.
        const QString identity = (id.isEmpty() ? line.name.trimmed() : id).toLower();
        // Amounts enter with three decimals: 120.0001 and 120.0004 both read 120.000 and share a
        // key, while 120.001 gets its own.
        parts.append(QStringLiteral("%1|%2|%3")
                         .arg(recipeLineTypeWord(line.type), identity, QString::number(line.gramsPerKg, 'f', 3)));
    }
    // QString's operator< compares UTF-16 code units, case-sensitively.
    std::sort(parts.begin(), parts.end());
    return QStringLiteral("items=%1|eggs=%2|mlEgg=%3|water=%4|bait=%5|mass=%6|gen=%7|cat=%8")
        .arg(parts.join(QLatin1Char(';')), QString::number(recipe.eggsPerKg, 'f', 3),
             QString::number(settings().effectiveEggLiquidMl(), 'f', 2),
             QString::number(recipe.extraWaterMlPerKg, 'f', 3), baitTypeWord(recipe.baitType),
             QString::number(int(recipe.massAccountingMode)), QString::number(m_snapshotGeneration),
             m_catalog ? QStringLiteral("1") : QStringLiteral("0"));
}

// Each requested stage must already be held by the state. One that holds findings and warnings
// answers a request for warnings, but not one for warnings and advice, since the advice bit
// remains after masking. An empty state answers nothing.
bool RecipeWorkbench::keptStateAnswers(const QString &key, RecipesRefreshFlags flags,
                                       const RecipeRefreshContext &context) const
{
    if (!m_stateValid || !m_state->hasRecipe)
        return false;
    // The name and type are no part of the content key, but the views read them.
    return m_state->analysisKey == key && (flags & ~m_state->flags) == RecipesRefreshFlags()
        && m_stateContext == context && sameSettings(m_stateSettings, settings()) && m_stateCatalog == m_catalog
        && m_stateCatalogRevision == catalogRevision() && m_stateInventoryRevision == rowsRevision();
}

// Builds in a fixed order: analysis, score and moisture, then the requested stages, with warnings
// before advice because the advice reads them. The finished state replaces the kept one in a
// single step, is announced, and only then are the pending advice jobs launched.
RecipeDisplayState RecipeWorkbench::refresh(const Recipe *recipe, RecipesRefreshFlags flags, const QString &reason,
                                            const RecipeRefreshContext &context)
{
    // Bits outside the deferred mask select nothing below; left in, they would be compared against
    // the stages the kept state holds.
    flags &= RefreshDeferredMask;
    m_counters.lastRefreshReused = false;
    followSettingsChange();
    if (!recipe) {
        invalidateAdviceJobs();
        // Read before the state is replaced. Clearing an already empty, valid state sends no
        // signal.
        const bool changed = m_state->hasRecipe || !m_stateValid;
        m_state = RecipeDisplayState();
        m_stateValid = true;
        m_stateContext = context;
        if (changed)
            emit displayStateChanged(m_state);
        return m_state;
    }

    const QString key = analysisCacheKey(*recipe);
    if (keptStateAnswers(key, flags, context) && m_state->recipe.name == recipe->name
        && m_state->recipe.baitType == recipe->baitType) {
        // The reuse path returns without `displayStateChanged`, as nothing new was built.
        ++m_counters.reusedRefreshes;
        m_counters.lastRefreshReused = true;
        return m_state;
    }

    // Stages not asked for carry over from the last state of the same revision.
    const bool sameRevision = m_state->hasRecipe && m_state->revision == context.revision;
    // Refers into the kept state, so everything carried over has to be copied before `m_state` is
    // assigned further down.
    const RecipeDisplayData &previous = *m_state;

    // Filled apart from the kept state, so anything that reads `m_state` meanwhile sees the
    // complete earlier one.
    auto data = std::make_shared<RecipeDisplayData>();
    RecipeDisplayData &d = *data;
    d.revision = context.revision;
    d.hasRecipe = true;
    d.recipe = *recipe;
    // From here on the state's own recipe is used, so pointers handed to the stages do not depend
    // on the caller's object.
    const Recipe &copy = d.recipe;
    d.baitKind = copy.baitType;
    const RecipeMassTotals totals = massTotalsOf(copy.items);
    d.dryMass_gPerKg = totals.dry_gPerKg;
    d.nonDryMass_gPerKg = totals.nonDry_gPerKg;
    d.eggLiquid_mlPerKg = copy.eggsPerKg * settings().effectiveEggLiquidMl();
    // A test for content, not a real mass, since it adds grams to millilitres. Lines that are all
    // zero, with no eggs or water, are no composition, and neither is a recipe with eggs but no
    // lines.
    d.hasComposition = !copy.items.isEmpty()
        && d.dryMass_gPerKg + d.nonDryMass_gPerKg + d.eggLiquid_mlPerKg + copy.extraWaterMlPerKg > 1e-9;

    const InsightConfig config = buildAnalysisRequest(context);
    d.analysisKey = key;
    // Runs on every refresh that is not a reuse, whatever the flags ask for; they choose only
    // among the stages further down.
    d.insight = RecipeInsightsService::analyzeComposition(copy, inventoryRows(), config, true);
    ++m_counters.analysisRuns;
    m_counters.lastAnalysisReason = reason;
    d.attributions = captureAnalysisAttributions(d.insight);
    d.displayScore = BaseOptimizer::selectDisplayScore(d.insight, d.baitKind);
    // Without a composition no score is passed, so the status is not drawn from a number that
    // stands for an empty recipe.
    d.qualityStatus = headlinedQualityStatus(d.hasComposition ? std::optional<double>(d.displayScore) : std::nullopt,
                                             d.baitKind, d.insight, RecipeMath::dryGramsOfRecipe(copy));
    d.confidence = RecipeConfidence::evaluate(copy, d.insight, config, nullptr);

    // The inputs are scaled first and the result computed from them, which makes these figures
    // those of the batch, not of one kilogram.
    d.batchMoisture = MoistureModel::computeResult(
        MoistureModel::scaleInputs(MoistureModel::computeInputs(copy, settings(), inventoryRows(), m_catalog),
                                   context.batchScaleFactor),
        int(DryingProfile::AirDry));
    const DoughWorkability dough =
        RecipeMath::doughWorkability(copy, settings(), inventoryRows(), m_catalog, d.baitKind);
    d.workability = dough.state;
    d.hydrationBand = dough.band;
    d.hydrationLabel = dough.label;

    // What the new state may later answer for. Findings carried over are added below; carried
    // warnings and advice are not, so a later request for those builds them again.
    RecipesRefreshFlags held = flags;
    if (flags & RefreshQuickDiagnostics) {
        RecipeQuickReport::Inputs inputs;
        inputs.settings = &settings();
        inputs.inventoryRows = &inventoryRows();
        inputs.catalog = m_catalog;
        inputs.lookup = &inventoryLookup();
        inputs.language = displayLanguage();
        d.quickReport = RecipeQuickReport::build(copy, d.insight, d.baitKind, d.dryMass_gPerKg, inputs);
        d.quickReportRevision = context.revision;
    } else if (previous.hasRecipe) {
        // The report is written only on request; until then the last one stands.
        d.quickReport = previous.quickReport;
        // Keeps the revision the report was written for: one written at revision 7 still says 7 in
        // the state of revision 9.
        d.quickReportRevision = previous.quickReportRevision;
    }

    if (flags & RefreshFindings) {
        RecipeDiagnosisInput input;
        input.enabled = true;
        input.hasComposition = d.hasComposition;
        input.baitType = d.baitKind;
        input.insight = &d.insight;
        input.analysisDetails = &d.analysisDetails;
        input.recipe = &copy;
        input.catalog = m_catalog;
        input.catalogRevision = catalogRevision();
        input.language = displayLanguage();
        d.diagnosisRows = buildRecipeDiagnosisMetricRows(input);
    } else if (sameRevision && (previous.flags & RefreshFindings)) {
        // Taken over only if the earlier state really held findings; the bit is then set so that a
        // later request for them can be a reuse.
        d.diagnosisRows = previous.diagnosisRows;
        held |= RefreshFindings;
    }

    // Balance, advice and findings need the warnings too: the advice is given them as input and
    // its results are applied to them afterwards.
    const bool warningsAsked = flags & (RefreshWarnings | RefreshBalance | RefreshAdvice | RefreshFindings);
    if (warningsAsked) {
        d.warnings = buildWarnings(copy, d.insight, context);
    } else if (sameRevision) {
        d.warnings = previous.warnings;
    }

    const bool adviceAsked = flags & (RefreshAdvice | RefreshFindings);
    // A job started for the previous advice, or for another revision, must not merge into this state.
    if (adviceAsked || !sameRevision)
        invalidateAdviceJobs();
    if (adviceAsked) {
        // During startup the advice stays empty even when asked for, while the warnings above are
        // still built.
        if (!context.startupHydrationInProgress) {
            QJsonObject adviceFields;
            if (GuiFreezeAudit::isEnabled()) {
                adviceFields.insert(QStringLiteral("recipe"), copy.name);
                adviceFields.insert(QStringLiteral("deferSolHard"), true);
                adviceFields.insert(QStringLiteral("deferBinding"), true);
            }
            const GuiFreezeAuditScope adviceScope(
                QStringLiteral("RecipeWorkbench::buildRecipeImprovementAdvice cheap+defer"), adviceFields);
            d.advice = RecipeImprovementAdvisor::analyze(copy, inventoryRows(), d.insight,
                                                         buildAdviceRequest(context), &d.warnings);
            ++m_counters.adviceBuilds;
            // These three run after the advice exists and work on the warnings of this same state,
            // before it is published.
            applyBindingAdviceToWarnings(d.warnings, d.advice, displayLanguage());
            applyHardnessAdviceToWarnings(d.warnings, d.advice, displayLanguage());
            applySolubilityAdviceToWarnings(d.warnings, d.advice, displayLanguage());
        }
    } else if (sameRevision) {
        d.advice = previous.advice;
    }

    // Liquids as a percentage of the dry mass, with a millilitre counted as a gram. With 800 dry,
    // 50 other, 300 egg and 50 water it is 100 * 400 / 800 = 50. No dry mass gives 0 instead of a
    // division by zero.
    d.liquidLoad_pct = d.dryMass_gPerKg > 0.0
        ? 100.0 * (d.nonDryMass_gPerKg + d.eggLiquid_mlPerKg + copy.extraWaterMlPerKg) / d.dryMass_gPerKg
        : 0.0;
    d.hasLiftBooster = anyLineNamed(copy, isLiftBoosterName);
    d.hasWeightingLine = anyLineNamed(copy, isWeightingIngredientName);
    d.flags = held;

    m_state = RecipeDisplayState(std::move(data));
    // Everything the state was computed with is recorded before the signal, so a listener that
    // calls `refresh` again with the same input meets a matching kept state and does not start a
    // second analysis.
    m_stateValid = true;
    m_stateContext = context;
    m_stateSettings = settings();
    m_stateCatalog = m_catalog;
    m_stateCatalogRevision = catalogRevision();
    m_stateInventoryRevision = rowsRevision();
    emit displayStateChanged(m_state);
    if (adviceAsked)
        launchPendingAdvice(context);
    return m_state;
}

void RecipeWorkbench::forgetDisplayState()
{
    // The contents stay: the next `refresh` has to analyse again, yet may still carry stages over
    // from them. Until then `currentAnalysis` gives null.
    m_stateValid = false;
}

void RecipeWorkbench::clearDisplayState()
{
    // Drops the contents as well, so nothing can be carried over. No signal is sent here, but a
    // following `refresh` without a recipe announces the empty state because the kept one is not
    // valid.
    m_state = RecipeDisplayState();
    m_stateValid = false;
}

const RecipeCompositionInsight *RecipeWorkbench::currentAnalysis() const
{
    // Points into the kept state; do not hold it past the next refresh or clear.
    return m_stateValid && m_state->hasRecipe ? &m_state->insight : nullptr;
}

QString RecipeWorkbench::currentAnalysisKey() const
{
    return currentAnalysis() ? m_state->analysisKey : QString();
}

void RecipeWorkbench::scheduleRefresh(RecipesRefreshFlags flags, const QString &reason)
{
    if (!flags)
        return;
    // Flags add up while the reason is replaced: a request for findings followed by one for
    // warnings becomes one refresh for both, under the second reason.
    m_pendingFlags |= flags;
    m_pendingReason = reason;
    // Looks at everything pending, not just the new flags. A request that could run at once
    // therefore waits with a deferred one already queued, and also restarts its wait.
    if (m_pendingFlags & RefreshDeferredMask) {
        // Restarting moves the deadline: a burst of edits analyses once, after the last.
        m_refreshTimer->start();
        return;
    }
    flushPendingRefresh();
}

void RecipeWorkbench::flushPendingRefresh()
{
    // Stopped first, so an early flush is not followed by a timeout for the same request.
    m_refreshTimer->stop();
    if (!m_pendingFlags)
        return;
    const RecipesRefreshFlags flags = m_pendingFlags;
    const QString reason = m_pendingReason.isEmpty() ? QStringLiteral("flush") : m_pendingReason;
    // Cleared before announcing, so a request made by the refresh itself waits for the next flush.
    m_pendingFlags = {};
    m_pendingReason.clear();
    // The display looks each line up in the catalog many times.
    const std::unique_ptr<PreparedCatalogScope> catalogScope = catalogLookupScope();
    // The scope above is a named local so that it lasts until directly connected listeners have
    // returned.
    emit refreshDue(flags, reason);
}

// Discards the request without `refreshDue`. Flags, reason and timer go together; a timer left
// running would fire with nothing to do and still be reported as active.
void RecipeWorkbench::dropPendingRefresh()
{
    m_pendingFlags = {};
    m_pendingReason.clear();
    m_refreshTimer->stop();
}

bool RecipeWorkbench::refreshTimerActive() const
{
    return m_refreshTimer->isActive();
}

void RecipeWorkbench::onRefreshTimeout()
{
    flushPendingRefresh();
}
