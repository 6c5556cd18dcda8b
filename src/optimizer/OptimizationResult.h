#pragma once

#include "analysis/metrics/DecisionEvidence.h"
#include "core/AnalyticalCoverage.h"
#include "core/OptimizationSuggestion.h"
#include "core/Recipe.h"

#include <QList>
#include <QString>
#include <QStringList>

/** One change of the optimized recipe against the baseline. */
struct OptimizationChange
{
    /** A word such as add, reduce, increase, remove or replace. */
    QString action;
    /** Ingredient id or name. */
    QString ingredient;
    /** Signed grams per kilogram of dry mix. */
    double grams = 0.0;
};

/**
 * The answer of an optimizer run, delivered by value from the worker thread.
 * Holds what is in use so far: the status texts, whether the result may be
 * applied, and the evidence of the goal's objectives.
 */
struct OptimizationResult
{
    /** Whether the result may be applied; every optimizer route sets it explicitly. */
    bool canApply = true;
    /** A candidate better than the baseline was found. */
    bool hasCandidate = false;
    /** The status text shown to the user. */
    QString message;
    /** Explanation lines; the objective evaluation appends its own. */
    QStringList evidenceNotes;
    /** Coverage state of the goal's objectives; Unavailable until evaluated. */
    CoverageState objectiveEvaluationState = CoverageState::Unavailable;
    /** One record per objective of the goal. */
    QList<ObjectiveEvidence> objectiveEvaluations;
    QStringList unevaluatedObjectives;
    QStringList evaluatedObjectives;
    /** Display score of the optimized recipe. */
    double optimizedDisplayScore = 0.0;
    Recipe optimizedRecipe;
    QList<OptimizationChange> changes;
    QList<OptimizationSuggestion> suggestions;
    /** Lines for the user; the decision explanation appends its predicted simulation. */
    QStringList notes;
    /** The notes carry a predicted whole-recipe simulation. */
    bool predictedSimulation = false;
};
