#pragma once

#include "analysis/results/RecipePerformanceBreakdown.h"

#include <QString>

/**
 * Records a scoring path into a `RecipePerformanceBreakdown`: its weighted
 * components, then each pipeline stage's change of the running score. A
 * short-lived value of one scoring path; it does not own the breakdown, and a
 * recorder bound to no breakdown ignores every call. `finalize` reconciles
 * the rows with the breakdown's final score through one residual row.
 */
class PerformanceAttribution
{
public:
    /** Binds the recorder to an opened breakdown (may be null) with its counters at 0. */
    void startRecording(RecipePerformanceBreakdown *breakdown);

    /**
     * Records one weighted component of the base score (zero included) and adds
     * `points` to the running score. A non-finite value is dropped, but still
     * added to the running score.
     */
    void addWeightedComponent(const QString &id, const QString &label, double points, const QString &explanation,
                              bool recipeTypeSpecific);

    /** Sets the score from which the next stage is measured. */
    void setRunningScore(double score);

    /**
     * Records the change a pipeline stage made (after − before) and moves the
     * running score to `after`. Nothing is recorded for a non-finite change, nor
     * for one below 1e-12 unless `force`. `calculationSource` is the stage's
     * kind text ("bonus", "penalty", "clamp" …).
     */
    void recordStage(const QString &id, const QString &label, double before, double after,
                     const QString &calculationSource, const QString &explanation,
                     AttributionKind kind = AttributionKind::ExactPipelineStage, bool recipeTypeSpecific = true,
                     bool force = false);

    double runningScore() const { return m_runningScore; }
    qint32 nextSequence() const { return m_nextSequence; }

    /**
     * Appends a row to `breakdown` (null: nothing), completing empty ids from
     * each other; a row with a non-finite value is dropped silently.
     */
    static void appendContribution(RecipePerformanceBreakdown *breakdown, PerformanceContribution contribution);

    /**
     * Removes earlier residual rows and, when the rows miss `finalScore` by more
     * than 1e-6, appends one "final_residual" row for the difference. Does
     * nothing for a null or not-valid breakdown. Safe to call again after the
     * score changes.
     */
    static void finalize(RecipePerformanceBreakdown *breakdown);

    static QString attributionKindId(AttributionKind kind);
    /** Exact, case-sensitive; any other text reads as ExactPipelineStage. */
    static AttributionKind attributionKindFromId(const QString &id);
    static QString polarityId(ContributionPolarity polarity);
    /** Exact, case-sensitive; any other text reads as Neutral. */
    static ContributionPolarity polarityFromId(const QString &id);
    /** Positive above 1e-9, negative below −1e-9, else neutral. */
    static ContributionPolarity polarityOf(double value);

private:
    RecipePerformanceBreakdown *m_target = nullptr;
    double m_runningScore = 0.0;
    qint32 m_nextSequence = 0;
};

/**
 * Diagnostic line "[QVN_PERFORMANCE_ATTRIBUTION_DIAG] tag detail" at debug
 * level of "qvn.analysis.attribution", which that switch (a non-zero integer)
 * turns on.
 */
void performanceAttributionDiag(const QString &tag, const QString &detail);

/** The same for "[QVN_PERFORMANCE_BREAKDOWN_DIAG]". */
void performanceBreakdownDiag(const QString &tag, const QString &detail);

/** Whether those lines are written: a caller builds the detail only then, since a score records dozens per run. */
bool performanceAttributionDiagOn();
bool performanceBreakdownDiagOn();
