#pragma once

#include "analysis/metrics/DecisionEvidence.h"
#include "core/AnalyticalCoverage.h"

#include <QList>
#include <QString>
#include <QStringList>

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
};
