#pragma once

#include <QAtomicInt>

/**
 * Process-wide counters of the background advice jobs, changed only by atomic
 * increments and decrements from the GUI thread and the workers, and reported
 * by the audit records.
 */
struct AsyncAdviceAuditCounters
{
    QAtomicInt solHardStarted{0};
    QAtomicInt solHardCancelRequested{0};
    QAtomicInt bindingStarted{0};
    QAtomicInt bindingCancelRequested{0};
    QAtomicInt solHardActive{0};
    QAtomicInt bindingActive{0};
    QAtomicInt peakActiveJobs{0};
    /** Shelf-life estimates started (each runs one extra composition analysis). */
    QAtomicInt shelfEstimates{0};
    /** Composition analyses run by recipe comparisons (two per refresh). */
    QAtomicInt compareAnalyses{0};

    /**
     * Raises `peakActiveJobs` to the sum of the two active counts when that sum
     * is higher; the peak never falls. Returns the value the peak held before the
     * last successful change, or its current value when no change was needed.
     */
    int updatePeak();
};

/** The single process-wide set of counters. */
AsyncAdviceAuditCounters &asyncAdviceAuditCounters();
