#pragma once

#include "analysis/water/MoistureModel.h"
#include "analysis/water/Workability.h"
#include "presentation/diagnosis/DiagnosisAnalysis.h"
#include "presentation/diagnosis/RecipeDiagnosisRows.h"
#include "presentation/diagnosis/RecipeDiagnosticFinding.h"
#include "presentation/metricexplanations/AnalysisLedgers.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/MetricStatus.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "core/BaitType.h"
#include "core/Recipe.h"
#include "core/RecipeImprovementAdvice.h"
#include "workbench/recipes/display/RecipesRefreshFlags.h"

#include <QString>

#include <memory>

/**
 * What one display refresh of a recipe produced, in the form the recipes tab
 * shows it. Built by `RecipeWorkbench`; every field is a value, so a state
 * read on the GUI thread never changes under the reader.
 */
struct RecipeDisplayData
{
    /** Edit revision of the recipe the state was built for. */
    quint64 revision = 0;
    /** The analysis stages this state holds (see `RecipesRefreshFlag`). */
    RecipesRefreshFlags flags;
    /** False for the empty state (no recipe selected); every other field then has its default. */
    bool hasRecipe = false;

    /** The recipe as analysed (a copy). */
    Recipe recipe;
    /** The kind of the recipe. */
    BaitType baitKind = BaitType::Boilie;
    /** Grams per kilogram of the dry lines, and of the other lines. */
    double dryMass_gPerKg = 0.0;
    double nonDryMass_gPerKg = 0.0;
    /** Egg liquid of the recipe's eggs, ml per kilogram of dry mix. */
    double eggLiquid_mlPerKg = 0.0;
    /** The recipe has lines and any mass or liquid: scores are shown. */
    bool hasComposition = false;

    /** The content key of the analysis (`RecipeWorkbench::analysisCacheKey`). */
    QString analysisKey;
    RecipeCompositionInsight insight;
    /** Per-ingredient ledgers taken from `insight`, so they never belong to another analysis. */
    AnalysisLedgers attributions;
    /** Side results of the same analysis (none are produced for the display yet). */
    LastAnalysisDetails analysisDetails;
    /** The score the quality bar shows (`BaseOptimizer::selectDisplayScore`). */
    double displayScore = 0.0;
    /** The quality headline of `displayScore`: its band on the kind's scale, and a weak core named beside it. */
    MetricStatus qualityStatus;
    RecipeConfidence confidence;

    /** The drying model at the batch scale, air dried. */
    MoistureResult batchMoisture;
    /** Workability at the recipe's own water, its hydration band and the band's label. */
    WorkabilityState workability;
    int hydrationBand = 0;
    QString hydrationLabel;

    /** Diagnosis cards; valid when `flags` holds `RefreshFindings`. */
    RecipeDiagnosisMetrics diagnosisRows;
    /** Warnings and findings, with the advice's evidence applied when advice was built. */
    RecipeWarningList warnings;
    /** The improvement advice; `valid` is false while start-up still loads or none was built. */
    RecipeImprovementAdvice advice;
    /** The quick diagnostics report, and the revision it was written for (0: none yet). */
    QString quickReport;
    quint64 quickReportRevision = 0;

    /** Liquid load in percent of the dry mass, and what the line names say about lift and weight. */
    double liquidLoad_pct = 0.0;
    bool hasLiftBooster = false;
    bool hasWeightingLine = false;
};

/**
 * An implicitly shared, read-only `RecipeDisplayData`. Copies share one
 * block; `isSameAs` tells two handles of one refresh apart from two refreshes
 * with a pointer compare. A default-constructed state is the empty state.
 */
class RecipeDisplayState
{
public:
    /** The empty state (no recipe). */
    RecipeDisplayState();
    /** Takes `data` as the shared block. */
    explicit RecipeDisplayState(std::shared_ptr<const RecipeDisplayData> data);

    const RecipeDisplayData &operator*() const { return *m_data; }
    const RecipeDisplayData *operator->() const { return m_data.get(); }

    /** Both handles hold the block of one refresh. */
    bool isSameAs(const RecipeDisplayState &other) const { return m_data == other.m_data; }

private:
    std::shared_ptr<const RecipeDisplayData> m_data;
};
Q_DECLARE_METATYPE(RecipeDisplayState)
