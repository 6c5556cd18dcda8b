#pragma once

#include "optimizer/TrialAnalyzer.h"
#include "optimizer/TrialGuards.h"
#include "core/BaitType.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct InsightConfig;
struct InventoryIngredientRow;
struct OptimizationBaseline;
struct OptimizerConstraints;
struct Recipe;

/**
 * What a pop-up or wafter strategic trial reads and writes of the running search.
 * The pointers refer to the search's own values and must be set before a trial
 * runs (`seenPopupStates` and `lastPopupTrialRecipe` only for
 * `BaseOptimizer::runPopupTrial`).
 */
struct PopupTrialContext
{
    /** Recipe under optimization, bait class, profile, new-ingredient limit and catalog. */
    GuardContext guard;
    /** Names normalization cuts first: the stage's reduce targets, or the run's fallback list for a final pick. */
    const QStringList *popupReduceKeys = nullptr;
    /** Bait type text of the recipe under optimization (for the candidate value). */
    BaitType baitType = BaitType::Boilie;
    /** The calling stage, written into every line (for example "POPUP_STAGE_B"). */
    QString stage;
    /** The strategic search's own state signatures, apart from the general ones. */
    QSet<QString> *seenPopupStates = nullptr;
    double baselineDryTotal = 0.0;
    double maxChangePct = 25.0;
    const OptimizationBaseline *baseline = nullptr;
    const OptimizerConstraints *constraints = nullptr;
    const QList<InventoryIngredientRow> *inventoryRows = nullptr;
    const InsightConfig *insightConfig = nullptr;
    double baselineDisplayScore = 0.0;
    /** Written by every accepted trial: its normalized recipe. */
    Recipe *lastPopupTrialRecipe = nullptr;
    /** The analysis every trial calls (empty: the real one). */
    TrialAnalyzer analyze;
};
