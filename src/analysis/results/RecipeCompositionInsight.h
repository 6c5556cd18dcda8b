#pragma once

#include "core/RecipeImprovementAdvice.h"
#include "analysis/results/AminoLimitingResult.h"
#include "analysis/results/FreeAminoSignalResult.h"
#include "analysis/results/RecipeExplainabilityReport.h"
#include "analysis/results/HookbaitDualPerformance.h"
#include "analysis/results/HookbaitReleaseEvidence.h"
#include "analysis/results/HookbaitTargetProfileResult.h"
#include "analysis/results/HookbaitTimeModel.h"
#include "analysis/results/CoreScoreTrace.h"
#include "analysis/results/DoughStructureAssessment.h"
#include "analysis/results/StyleArchetypeSuitability.h"
#include "analysis/knowledge/FunctionalSystemSnapshot.h"
#include "analysis/knowledge/IngredientRelationshipSnapshot.h"
#include "analysis/results/RecipePerformanceBreakdown.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

/** A labelled number: an ingredient key, name or role group with its value. */
using InsightShare = QPair<QString, double>;

/**
 * The result of one composition analysis: scores, labels, texts, finished-bait
 * values and the results of the models that run after scoring. A plain value;
 * a default one is what an empty recipe yields. −1 marks a number that was
 * not computed. Scales: binding, solubility, digestibility, hardness, leakage,
 * oil, hydration demand and porosity 0..1; quality, performance, structure,
 * buoyancy and attraction 0..100.
 */
struct RecipeCompositionInsight
{
    /**
     * The intermediate terms of the boilie core scoring of this analysis (fresh
     * for other bait types and recipes without dry mix). It travels with the
     * result, also out of the cache, instead of through per-thread state.
     */
    CoreScoreTrace scoreTrace;
    double bindingScore = 0.0;
    double solubilityScore = 0.0;
    double digestibilityScore = 0.0;
    double digestibilityConfidence = 0.0;
    /** "High", "Medium" or "Low". */
    QString digestibilityConfidenceText;
    double oilScore = 0.0;
    double hardnessScore = 0.0;
    double densityScore = 0.0;
    double waterAbsorptionScore = 0.0;
    double hydrationDemand = 0.55;
    QString bindingText;
    QString solubilityText;
    QString digestibilityText;
    QString oilText;
    double leakageScore = 0.0;
    /**
     * The attraction release of the "Release profile" line (0..1, by leakage, solubility and
     * hardness): the one release figure the insights page words. -1 where no profile texts ran.
     */
    double attractionRelease = -1.0;
    QString hardnessText;
    QString leakageText;
    double porosityScore = 0.0;
    QString porosityText;
    DoughStructureAssessment doughStructure;
    QStringList warnings;
    /** Rebuilt whenever the post-score stages run. */
    QStringList usagePurposeWarnings;
    QStringList behaviourInsights;
    QStringList attractionDetails;
    QStringList nutritionDetails;
    QStringList structureDetails;
    QStringList ingredientConflicts;
    FunctionalSystemSnapshot functionalSystems;
    /** The documented-relationship evidence of the recipe. */
    IngredientRelationshipSnapshot interactionEvidence;
    RecipeExplainabilityReport explainabilityReport;
    RecipePerformanceBreakdown performanceBreakdown;
    StyleArchetypeSuitability styleArchetypeSuitability;
    QStringList performanceWarnings;
    QStringList nutritionNotes;
    QStringList optimizationSuggestions;
    QStringList formulationSuggestions;
    /** 0..100, two decimals; equals `performanceScore` for wafters and pop-ups. */
    double recipeQualityScore = 0.0;
    double synergyScore = 0.0;
    QString qualityLabel;
    double buoyancyScore = 0.0;
    double structureScore = 0.0;
    double ingredientDensityIndex = 0.0;
    double attractionScore = 0.0;
    /** 0..100, two decimals. */
    double performanceScore = 0.0;
    /** "Popup", "Wafter", or empty for boilies. */
    QString baitTypeLabel;
    QString popupBuoyancyClassText;
    double popupBuoyancyClassScore = -1.0;
    double denseBinderShare = -1.0;
    double denseBinderPenalty = 0.0;
    double finishedMoisturePct = -1.0;
    double shelfMoisturePct = -1.0;
    bool hasPreservationSupport = false;
    double finishedYieldFactor = -1.0;
    double dryingLossPerKgDry = -1.0;
    double dryingLossGrams = -1.0;
    QStringList finishedWaterSources;
    QStringList finishedProfileTags;
    double finishedProteinPct = -1.0;
    double finishedFatPct = -1.0;
    double finishedProteinCoverage01 = -1.0;
    double finishedFatCoverage01 = -1.0;
    double finishedFiberCoverage01 = -1.0;
    double finishedFiberPct = -1.0;
    QStringList finishedBaitProblemKeys;
    QStringList finishedBaitProblemTexts;
    QString baitStyleId;
    double fishmealShare = 0.0;
    double marineProteinShare = 0.0;
    QStringList suggestedIngredients;
    QStringList missingInventoryIngredients;
    /** Per analysed line: ingredient key and its influence value. */
    QList<InsightShare> ingredientShares;
    /** Per line found in the inventory: name and percent of the summed cost. */
    QList<InsightShare> costShares;
    /** Role-group shares of the dry mix in percent. */
    QList<InsightShare> roleGroupPercentages;
    AminoLimitingResult aminoLimiting;
    FreeAminoSignalResult freeAminoSignal;
    RecipeImprovementAdvice improvementAdvice;
    std::optional<HookbaitReleaseEvidence> hookbaitReleaseEvidence;
    std::optional<HookbaitTargetProfileResult> hookbaitTargetBalanced;
    std::optional<HookbaitTargetProfileResult> hookbaitTargetHnv;
    std::optional<HookbaitDualPerformance> hookbaitDualPerformance;
    std::optional<HookbaitTimeModel> hookbaitTimeModel;

    /** Whether the performance breakdown was opened and may be shown. */
    bool breakdownValid() const { return performanceBreakdown.valid; }
    /** The rows of the performance breakdown. */
    const QList<PerformanceContribution> &performanceContributions() const
    {
        return performanceBreakdown.contributions;
    }
};
