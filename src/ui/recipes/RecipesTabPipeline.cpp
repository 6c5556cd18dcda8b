#include "ui/recipes/RecipesTab.h"

#include "session/AppSession.h"

#include "advisor/AdviceWarningEvidence.h"
#include "advisor/RecipeImprovementAdvisor.h"
#include "advisor/SuggestedImprovementsPresentation.h"
#include "analysis/BuoyancyClassification.h"
#include "analysis/HydrationModel.h"
#include "analysis/MetricStatus.h"
#include "analysis/MoistureModel.h"
#include "analysis/Workability.h"
#include "analysis/diagnosis/CriticalPointsPresentation.h"
#include "analysis/diagnosis/DiagnosisAnalysis.h"
#include "analysis/diagnosis/RecipeDiagnosisRows.h"
#include "analysis/diagnosis/RecipeWarningEngine.h"
#include "analysis/explanations/AnalysisAttributionCapture.h"
#include "analysis/hookbait/BaitTypeResolution.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "analysis/metrics/ScorePresentation.h"
#include "core/AppSettings.h"
#include "core/BaitType.h"
#include "optimizer/BaseOptimizer.h"
#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/AnimatedNumberLabel.h"
#include "ui/diagnosis/MetricStatusIndicator.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/diagnosis/RecipeFindingsPanels.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

AnimatedNumberLabel::Formatter fixedWithUnit(int decimals, const char *unit)
{
    return [decimals, unit](double v) {
        const QString number = QLocale().toString(v, 'f', decimals);
        return unit ? QStringLiteral("%1 %2").arg(number, QLatin1String(unit)) : number;
    };
}

AnimatedNumberLabel::Formatter dashFormatter()
{
    return [](double) { return QStringLiteral("—"); };
}

// A zero-length count from a value to the same value reports no step, so the text is set as well.
void resetTo(AnimatedNumberLabel *label, double value, const AnimatedNumberLabel::Formatter &formatter)
{
    if (!label)
        return;
    label->animateTo(value, 0, formatter);
    label->setText(formatter(value));
}

QString improveTip(bool editingBlocked)
{
    return editingBlocked
        ? RecipesTab::tr("Review suggested recipe adjustments. Applying changes requires an unlocked version or a "
                         "new version.")
        : RecipesTab::tr("Review suggested recipe adjustments before applying any change.");
}

} // namespace

void RecipesTab::updateRecipeDisplay()
{
    runRecipeDisplayRefresh(RefreshFull, QStringLiteral("updateRecipeDisplay"));
}

void RecipesTab::runRecipeDisplayRefresh(const QString &reason)
{
    runRecipeDisplayRefresh(RefreshFull, reason);
}

void RecipesTab::runRecipeDisplayRefresh(RecipesRefreshFlags flags, const QString &reason)
{
    ++displayRefreshCount;
    lastDisplayRefreshReason = reason;
    const quint64 revision = recipeRevision;
    QElapsedTimer clock;
    clock.start();
    RecipesRefreshTrace trace;
    trace.reason = reason;
    trace.revision = revision;
    trace.flags = int(flags);
    const GuiFreezeAuditScope refreshScope(QStringLiteral("RecipesTab::runRecipeDisplayRefresh"),
                                           refreshScopeFields(reason));
    // Any change away from the improved recipe ends the offer to undo it.
    updateGuidedImprovementBar();
    const Recipe *current = currentRecipe();
    if (!current) {
        showEmptyRecipeDisplay();
        finishRefreshTrace(trace, clock, RefreshTraceEnd::Empty);
        return;
    }
    const double dry = totalDryMass();
    const double nonDry = totalNonDryMass();
    const double eggLiquidMl = settings ? settings->effectiveEggLiquidMl() : AppSettings().effectiveEggLiquidMl();
    const double eggLiquid = current->eggsPerKg * eggLiquidMl;

    if (flags & (RefreshBatchTotals | RefreshBatchLabels)) {
        QElapsedTimer stage;
        stage.start();
        runBatchStage(*current, dry, nonDry, eggLiquid);
        updateBaseMixTotalIndicator();
        recordRefreshStageTiming(trace, QStringLiteral("batchScaling"), stage.elapsed());
    }
    if (!(flags & RefreshDeferredMask)) {
        finishRefreshTrace(trace, clock, RefreshTraceEnd::BatchOnly);
        return;
    }

    // The analysis works on its own copy: `currentRecipe` rebuilds the kept object on every call.
    const Recipe copy = *current;
    const QString baitType = resolveBaitType(copy);

    InsightConfig config;
    config.eggLiquidMl = eggLiquidMl;
    config.catalog = catalogIngredients;
    config.catalogRevision = catalogRevisionForAnalysis();
    config.language = m_session ? m_session->interfaceLanguage() : QString();
    config.deferBinding = true;
    if (startupHydrationInProgress)
        config.skipPostScore = true;
    else
        config.omitAdvice = true;
    config.auditCallerTag = QStringLiteral("Recipes.SelectionBase");
    InsightConfig adviceConfig = config;
    adviceConfig.deferBinding = true;
    adviceConfig.deferSolHard = true;
    adviceConfig.skipPostScore = false;
    adviceConfig.omitAdvice = false;

    lastAnalysisReason = reason;
    QElapsedTimer analyzeClock;
    analyzeClock.start();
    QJsonObject analyzeFields;
    QString sourceClass;
    if (GuiFreezeAudit::isEnabled()) {
        analyzeFields.insert(QStringLiteral("recipe"), copy.name);
        analyzeFields.insert(QStringLiteral("omitAdvice"), config.omitAdvice);
        analyzeFields.insert(QStringLiteral("deferBinding"), config.deferBinding);
        analyzeFields.insert(QStringLiteral("isBuiltInShowcase"), currentSourceIsBuiltIn(&sourceClass));
        analyzeFields.insert(QStringLiteral("sourceClass"), sourceClass);
        analyzeFields.insert(QStringLiteral("itemCount"), int(copy.items.size()));
        analyzeFields.insert(QStringLiteral("revision"), double(revision));
    }
    GuiFreezeAuditScope analyzeScope(QStringLiteral("RecipesTab::analyzeComposition+contribution"), analyzeFields);
    const RecipeCompositionInsight insight = analyzeThroughCache(copy, config, revision);
    analyzeScope.insert(QStringLiteral("reused"), lastAnalysisCacheLevel != QLatin1String("canonical_miss"));
    analyzeScope.insert(QStringLiteral("cacheClass"), lastAnalysisCacheLevel);
    const qint64 analyzeMs = analyzeClock.elapsed();
    analyzeScope.insert(QStringLiteral("analyzeMs"), double(analyzeMs));
    analyzeScope.insert(QStringLiteral("structuralInsightCount"), int(insight.structureDetails.size()));
    analyzeScope.insert(QStringLiteral("balanceWarningCount"), int(insight.warnings.size()));
    recordRefreshStageTiming(trace, QStringLiteral("analyzeComposition"), analyzeMs);
    trace.analyzeCount = analysisRunCount;
    if (recipeRevision != revision)
        return;

    if (residualMoistureValueLabel && residualMoistureKeyLabel) {
        const MoistureResult batch = MoistureModel::computeResult(
            MoistureModel::scaleInputs(
                MoistureModel::computeInputs(copy, settings ? *settings : AppSettings(), inventoryIngredients,
                                             catalogIngredients),
                batchScaleFactor),
            int(DryingProfile::AirDry));
        if (batch.valid) {
            residualMoistureKeyLabel->setText(tr("Residual moisture (Air Dried est.)"));
            residualMoistureValueLabel->setText(
                QStringLiteral("%1%").arg(QLocale().toString(batch.residualMoisturePct, 'f', 1)));
            residualMoistureValueLabel->setToolTip(tr("MoistureModel (Air Dried drying profile). Finished mass and "
                                                      "yield use the same model as the lines above."));
        } else {
            residualMoistureKeyLabel->setText(tr("Moisture model"));
            residualMoistureValueLabel->setText(QStringLiteral("—"));
            residualMoistureValueLabel->setToolTip(
                tr("Moisture estimate unavailable (e.g. no dry mix). Finished bait line shows wet dough mass until "
                   "a drying estimate is available."));
        }
    }

    const AppSettings appSettings = settings ? *settings : AppSettings();
    const WorkabilityState workability =
        MoistureModel::computeWorkability(copy, appSettings, inventoryIngredients, catalogIngredients, -1.0);
    const double hydration = workability.effectiveHydrationPct;
    if (rollingHydrationValue)
        rollingHydrationValue->animateTo(hydration, 280, [](double v) {
            return QStringLiteral("%1%").arg(QLocale().toString(v, 'f', 1));
        });
    if (interpretedValueLabel) {
        interpretedValueLabel->setText(MoistureModel::workabilityLabel(
            RecipeMath::classifyHydrationBand(hydration, baitType), workability.humectantPresent));
        interpretedValueLabel->show();
    }

    updateLiquidJarAvailability();
    if (flags & RefreshQuickDiagnostics) {
        quickDiagnosticsText = buildQuickDiagnosticsReport(copy, insight, baitType, dry);
        quickDiagnosticsRevision = revision;
    }
    showScoreAndConfidence(copy, insight, baitType, config);

    const bool hasScore = !copy.items.isEmpty() && dry + nonDry + eggLiquid + copy.extraWaterMlPerKg > 1e-9;
    const BaitType code = detectBaitType(copy);
    if ((flags & RefreshFindings) && diagnosisPanel) {
        RecipeDiagnosisInput input;
        input.enabled = true;
        input.hasComposition = hasScore;
        input.baitType = code;
        input.insight = &insight;
        // The side results of this very analysis, also after a cache hit.
        input.analysisDetails = &analysisDetails;
        input.recipe = &copy;
        input.catalog = catalogIngredients;
        input.catalogRevision = catalogRevisionForAnalysis();
        input.language = m_session ? m_session->interfaceLanguage() : QString();
        diagnosisPanel->applyMetricRows(buildRecipeDiagnosisMetricRows(input));
    }

    if (viewDiagnosticsButton || diagnosisPanel)
        syncDiagnosticsSummary(!recipeWarnings.findings.isEmpty() || !quickDiagnosticsText.trimmed().isEmpty(),
                               currentVersion() ? tr("No diagnostic detail is available for the current recipe.")
                                                : tr("Select a recipe to open detailed diagnostics."));
    updateNutritionDisplay();
    // Also writes the warnings status line over the summary.
    if (flags & (RefreshWarnings | RefreshBalance | RefreshAdvice | RefreshFindings)) {
        updateRecipeWarnings(*currentRecipe(), insight);
        trace.warnCount = warningsBuildCount;
    }

    if (flags & (RefreshAdvice | RefreshFindings)) {
        if (!startupHydrationInProgress) {
            QJsonObject adviceFields;
            if (GuiFreezeAudit::isEnabled()) {
                adviceFields.insert(QStringLiteral("recipe"), copy.name);
                adviceFields.insert(QStringLiteral("deferSolHard"), true);
                adviceFields.insert(QStringLiteral("deferBinding"), true);
            }
            const GuiFreezeAuditScope adviceScope(
                QStringLiteral("RecipesTab::buildRecipeImprovementAdvice cheap+defer"), adviceFields);
            buildImprovementAdvice(copy, insight, adviceConfig);
            trace.adviceCount = adviceBuildCount;
        } else {
            // Start-up fills the stores; advice and its background jobs wait for the first real refresh.
            improvementAdvice = RecipeImprovementAdvice();
            setActionAvailability(improveButton, false, QString(),
                                  tr("No improvement preview is available for the current data."));
        }
    }

    if ((flags & RefreshFindings) && findingsHost) {
        if (auto *critical = findingsHost->criticalPointsPanel())
            applyCriticalPointsPresentation(critical, buildCriticalPointsPresentation(recipeWarnings));
        if (auto *suggested = findingsHost->suggestedImprovementsPanel())
            applySuggestedImprovementsPresentation(
                suggested,
                buildSuggestedImprovementsPresentation(improvementAdvice, !activeVersionEditingBlocked(),
                                                       cachedInsightKey));
        findingsHost->updateLayoutForWidth(findingsHost->width());
    }
    // The liquid jar: liquid load in percent of the dry mass, and what the line names say about lift.
    const double liquidLoad = dry > 0.0 ? 100.0 * (nonDry + eggLiquid + copy.extraWaterMlPerKg) / dry : 0.0;
    const auto anyLineNamed = [&copy](bool (*test)(const QString &)) {
        return std::any_of(copy.items.cbegin(), copy.items.cend(),
                           [test](const RecipeLine &line) { return test(line.name); });
    };
    updateLiquidJarVisual(baitType, liquidLoad, anyLineNamed(isLiftBoosterName),
                          anyLineNamed(isWeightingIngredientName));

    if (flags & RefreshSideWidgets) {
        refreshEggSourceUi();
        refreshHookbaitSetupUi();
        refreshGoalProfileUi();
        refreshRecipeCharacterUi();
    }

    if (recipeRevision == revision)
        displayedRevision = revision;
    finishRefreshTrace(trace, clock, RefreshTraceEnd::Full);
}

RecipeCompositionInsight RecipesTab::analyzeThroughCache(const Recipe &copy, const InsightConfig &config,
                                                         quint64 revision)
{
    const QString key = buildAnalysisCacheKey(copy);
    if (cachedInsightValid && cachedInsightRevision == revision && cachedInsightKey == key) {
        lastAnalysisCacheLevel = QStringLiteral("canonical_hit");
        return cachedInsight;
    }
    const auto found = insightContentCache.constFind(key);
    const GuiFreezeAuditScope rebuildScope(QStringLiteral("RecipesTab::rebuildContributionPresentation"));
    if (found != insightContentCache.constEnd()) {
        lastAnalysisCacheLevel = QStringLiteral("content_hit");
        cachedInsight = found->insight;
        analysisAttributions = found->attributions;
        analysisDetails = found->analysisDetails;
    } else {
        lastAnalysisCacheLevel = QStringLiteral("canonical_miss");
        cachedInsight = RecipeInsightsService::analyzeComposition(copy, inventoryIngredients, config, true);
        ++analysisRunCount;
        analysisAttributions = captureAnalysisAttributions(cachedInsight);
        // No other side results are produced for the tab yet; the entry keeps what the analysis left.
        analysisDetails = LastAnalysisDetails();
        storeContentCacheEntry(key, AnalysisCacheEntry{cachedInsight, analysisAttributions, analysisDetails});
    }
    cachedInsightValid = true;
    cachedInsightRevision = revision;
    cachedInsightKey = key;
    analysisAttributionsRevision = revision;
    rebuildContributionPresentation();
    applyContributionPresentationToTable();
    return cachedInsight;
}

void RecipesTab::runBatchStage(const Recipe &recipe, double dry, double nonDry, double eggLiquid)
{
    ++batchStageCount;
    const double factor = batchScaleFactor;
    const double water = recipe.extraWaterMlPerKg;
    if (dryMassValue)
        dryMassValue->animateTo(dry * factor, 300, fixedWithUnit(1, "g"));
    if (liquidMassValue)
        liquidMassValue->animateTo(nonDry * factor, 300, fixedWithUnit(1, "ml"));
    if (eggMassValue)
        eggMassValue->animateTo(recipe.eggsPerKg * factor, 300, fixedWithUnit(1, nullptr));
    if (extraWaterValue)
        extraWaterValue->animateTo(water * factor, 300, fixedWithUnit(0, "ml"));

    const AppSettings appSettings = settings ? *settings : AppSettings();
    const MoistureInputs scaled = MoistureModel::scaleInputs(
        MoistureModel::computeInputs(recipe, appSettings, inventoryIngredients, catalogIngredients), factor);
    const MoistureResult result = MoistureModel::computeResult(scaled, int(DryingProfile::AirDry));
    const double wet = scaled.wetDoughMass > 0.0 ? scaled.wetDoughMass : factor * (dry + water + nonDry + eggLiquid);
    const double finished = result.valid ? result.finalMass : wet;
    if (wetDoughValue)
        wetDoughValue->animateTo(wet, 350, fixedWithUnit(0, "g"));
    if (finishedBaitValue) {
        finishedBaitValue->animateTo(finished / 1000.0, 350, fixedWithUnit(2, "kg"));
        finishedBaitValue->setToolTip(
            result.valid ? QString() : tr("Finished bait shows wet dough mass; drying estimate unavailable."));
    }
    if (yieldValueLabel)
        yieldValueLabel->setText(
            result.valid
                ? QStringLiteral("%1%").arg(QLocale().toString(result.yieldFactorEquivalent * 100.0, 'f', 1))
                : QStringLiteral("—"));

    if (recipe.costComplete) {
        // Exactly 1 shows the stored per-kilogram cost untouched.
        const bool perKg = factor == 1.0;
        const double cost = perKg ? recipe.totalCost : recipe.totalCost * factor;
        if (totalCostKeyLabel)
            totalCostKeyLabel->setText(perKg ? tr("Total cost") : tr("Batch cost"));
        if (totalCostValue)
            totalCostValue->animateTo(cost, 320, [perKg](double v) {
                const QString number = QLocale().toString(v, 'f', 2);
                return perKg ? RecipesTab::tr("%1 / kg").arg(number) : number;
            });
    } else {
        if (totalCostKeyLabel)
            totalCostKeyLabel->setText(tr("Cost"));
        if (totalCostValue)
            totalCostValue->setText(tr("incomplete"));
    }
}

void RecipesTab::showScoreAndConfidence(const Recipe &copy, const RecipeCompositionInsight &insight,
                                        const QString &baitType, const InsightConfig &config)
{
    const double dry = totalDryMass();
    const double nonDry = totalNonDryMass();
    const double eggLiquid = copy.eggsPerKg * config.eggLiquidMl;
    const double score = BaseOptimizer::selectDisplayScore(insight, baitType);
    const bool hasScore = !copy.items.isEmpty() && dry + nonDry + eggLiquid + copy.extraWaterMlPerKg > 1e-9;
    const BaitType code = detectBaitType(copy);
    const MetricStatus quality = MetricStatus::evaluateQualityScore(
        hasScore ? std::optional<double>(score) : std::nullopt, code, hasScore, hasScore);
    if (qualityIndicator)
        qualityIndicator->setScale(quality);

    const ScoreDescriptor descriptor = ScorePresentation::scoreDescriptor(code);
    const bool boilie = code != BaitType::Wafter && code != BaitType::Popup;
    const int barRounded = int(std::lround(std::clamp(score, 0.0, 100.0)));
    writeScoreSourceTrace(copy, insight, baitType, score, barRounded);
    if (qualityScoreBar) {
        qualityScoreBar->hide();
        if (hasScore)
            qualityScoreBar->setValue(barRounded);
        qualityScoreBar->setToolTip(descriptor.description);
    }
    if (qualityTitleLabel)
        qualityTitleLabel->setText(descriptor.title);
    if (qualityDescriptorLabel) {
        qualityDescriptorLabel->setVisible(boilie);
        if (boilie)
            qualityDescriptorLabel->setText(descriptor.description);
    }
    if (qualityScoreValueLabel) {
        if (hasScore) {
            qualityScoreValueLabel->clear();
            qualityScoreValueLabel->hide();
        } else {
            qualityScoreValueLabel->setText(tr("Not applicable — add ingredients to calculate."));
        }
    }
    if (waterInsteadOfEggsNoteLabel) {
        const bool show = boilie && std::abs(copy.eggsPerKg) < 1e-9 && copy.extraWaterMlPerKg > 1e-9;
        waterInsteadOfEggsNoteLabel->setVisible(show);
        if (show)
            waterInsteadOfEggsNoteLabel->setText(ScorePresentation::waterInsteadOfEggsNote(code));
    }
    if (confidenceIndicator || confidenceLabel) {
        const RecipeConfidence confidence = RecipeConfidence::evaluate(copy, insight, config, nullptr);
        const bool present = confidence.level != RecipeConfidenceLevel::NotApplicable;
        if (confidenceIndicator)
            confidenceIndicator->setScale(MetricStatus::evaluateDataConfidence(1, confidence.overall, present));
        if (confidenceLabel) {
            confidenceLabel->hide();
            confidenceLabel->setText(tr("Recipe Confidence: %1 — %2%")
                                         .arg(RecipeConfidence::levelLabel(confidence.level))
                                         .arg(confidence.percent));
        }
    }
}

void RecipesTab::buildImprovementAdvice(const Recipe &copy, const RecipeCompositionInsight &insight,
                                        const InsightConfig &adviceConfig)
{
    // A job started for the previous advice must not merge into the new one.
    cancelBindingAdviceJob();
    ++bindingAdviceGeneration;
    cancelSolHardAdviceJob();
    ++solHardAdviceGeneration;

    improvementAdvice =
        RecipeImprovementAdvisor::analyze(copy, inventoryIngredients, insight, adviceConfig, &recipeWarnings);
    ++adviceBuildCount;
    applyBindingAdviceToWarnings(recipeWarnings, improvementAdvice);
    applyHardnessAdviceToWarnings(recipeWarnings, improvementAdvice);
    applySolubilityAdviceToWarnings(recipeWarnings, improvementAdvice);

    setActionAvailability(improveButton, improvementAdvice.valid && !improvementAdvice.items.isEmpty(),
                          improveTip(activeVersionEditingBlocked()),
                          currentVersion() ? tr("No improvement preview is available for the current data.")
                                           : tr("Select a recipe to review improvements."));

    if (improvementAdvice.solHardPending && catalogIngredients)
        launchSolHardAdviceAsync(copy, insight, adviceConfig);
    if (improvementAdvice.bindingPending && catalogIngredients)
        launchBindingAdviceAsync(copy, insight, adviceConfig);
}

void RecipesTab::applyRecipeFindingsPresentation()
{
    if (!findingsHost)
        return;
    const bool editable = currentVersion() && !activeVersionEditingBlocked();
    if (auto *critical = findingsHost->criticalPointsPanel())
        applyCriticalPointsPresentation(critical, buildCriticalPointsPresentation(recipeWarnings));
    if (auto *suggested = findingsHost->suggestedImprovementsPanel())
        applySuggestedImprovementsPresentation(
            suggested, buildSuggestedImprovementsPresentation(improvementAdvice, editable, QString()));
}

void RecipesTab::showEmptyRecipeDisplay()
{
    if (qualityScoreBar)
        qualityScoreBar->hide();
    const bool lab = workspaceMode == RecipeWorkspace::RecipeLab;
    if (qualityIndicator) {
        MetricStatus status = MetricStatus::evaluateQualityScore(std::nullopt, BaitType::Boilie, false, false);
        if (lab) {
            status.explanation = tr("No lab recipe selected");
            status.bandLabel = tr("Not applicable");
        }
        qualityIndicator->setScale(status);
    }
    if (confidenceIndicator)
        confidenceIndicator->setScale(MetricStatus::evaluateDataConfidence(1, std::nullopt, false));
    if (qualityScoreValueLabel) {
        qualityScoreValueLabel->setText(lab ? tr("No lab recipe selected")
                                            : tr("Not applicable — add ingredients to calculate."));
        qualityScoreValueLabel->show();
    }
    resetTo(dryMassValue, 0.0, fixedWithUnit(1, "g"));
    resetTo(liquidMassValue, 0.0, fixedWithUnit(1, "ml"));
    resetTo(eggMassValue, 0.0, fixedWithUnit(1, nullptr));
    resetTo(extraWaterValue, 0.0, fixedWithUnit(0, "ml"));
    resetTo(wetDoughValue, 0.0, fixedWithUnit(0, "g"));
    resetTo(finishedBaitValue, 0.0, fixedWithUnit(2, "kg"));
    if (yieldValueLabel)
        yieldValueLabel->setText(QStringLiteral("—"));
    if (totalCostKeyLabel)
        totalCostKeyLabel->setText(tr("Cost"));
    resetTo(totalCostValue, 0.0, dashFormatter());
    resetTo(rollingHydrationValue, 0.0, dashFormatter());
    if (interpretedValueLabel) {
        interpretedValueLabel->clear();
        interpretedValueLabel->hide();
    }
    if (residualMoistureKeyLabel)
        residualMoistureKeyLabel->setText(tr("Residual moisture (Air Dried est.)"));
    if (residualMoistureValueLabel) {
        residualMoistureValueLabel->clear();
        residualMoistureValueLabel->setToolTip(QString());
    }
    updateNutritionDisplay();
    updateBaseMixTotalIndicator();
    // Without a recipe the jar has nothing to show: its simulation stops and it closes.
    updateLiquidJarVisual(QStringLiteral("boilie"), 0.0, false, false);
    if (liquidContributionButton)
        liquidContributionButton->hide();
    updateLiquidJarAvailability();
    if (diagnosticsSummaryLabel) {
        diagnosticsSummaryLabel->setText(tr("No recipe selected"));
        diagnosticsSummaryLabel->setVisible(true);
    }
    quickDiagnosticsText.clear();
    syncDiagnosticsSummary(false, tr("Select a recipe to open detailed diagnostics."));
    setActionAvailability(improveButton, false, tr("Review suggested recipe adjustments before applying any change."),
                          tr("Select a recipe to review improvements."));
    recipeWarnings = RecipeWarningList();
    improvementAdvice = RecipeImprovementAdvice();
    if (findingsHost) {
        showCriticalPointsNoRecipe(findingsHost->criticalPointsPanel());
        showSuggestedImprovementsNoRecipe(findingsHost->suggestedImprovementsPanel());
    }
    if (diagnosisPanel)
        diagnosisPanel->applyMetricRows(buildRecipeDiagnosisMetricRows(RecipeDiagnosisInput()));
    refreshRecipeCharacterUi();
}

quint64 RecipesTab::catalogRevisionForAnalysis() const
{
    if (m_session && catalogIngredients == &m_session->catalog())
        return m_session->catalogRevision();
    return 0;
}
