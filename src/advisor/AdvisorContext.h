#pragma once

struct WorkerAuditCounters;

/**
 * What an advisor worker hands down to the analyses and searches of its pass
 * (`InsightConfig::advisorContext`): the cost counters its simulations count
 * into. Owned by the worker and read only on its thread; a copy of the options
 * carries the pointer along, so the context must outlive the pass.
 */
struct AdvisorContext
{
    /** The worker's audit counters; null counts nothing. */
    WorkerAuditCounters *workerAudit = nullptr;
    /**
     * Every trial of every search analysed in full: no trial that can no longer
     * win is skipped, and no trial is scored only for what its search compares.
     * The advice is the same either way; tests compare the two.
     */
    bool exhaustiveTrials = false;
};
