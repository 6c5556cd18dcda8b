#pragma once

#include <QtGlobal>

/**
 * Cost counters of one advisor worker's simulations; they move only while
 * `active`. The worker owns them and hands them down in the options' advisor
 * context (`AdvisorContext::workerAudit`), so each pass counts only its own work.
 */
struct WorkerAuditCounters
{
    bool active = false;
    int doseSearches = 0;
    int doseAttempts = 0;
    int cloneAnalyses = 0;
    int donorSelections = 0;
    int searchesWithDonor = 0;
    int skippedPostScoreAnalyses = 0;
    qint64 trialApplyMs = 0;
    qint64 cloneAnalysisMs = 0;
};
