/*
 * Keeps the shared job counters and raises the recorded peak without a lock.
 */
#include "analysis/insights/AsyncAdviceAuditCounters.h"

int AsyncAdviceAuditCounters::updatePeak()
{
    const int active = solHardActive.loadAcquire() + bindingActive.loadAcquire();
    int peak = peakActiveJobs.loadAcquire();
    // When another thread changes the peak first, the swap fails and the loop compares again with
    // the new value, so a higher peak is not overwritten.
    while (peak < active) {
        if (peakActiveJobs.testAndSetOrdered(peak, active))
            return peak;
        peak = peakActiveJobs.loadAcquire();
    }
    return peak;
}

AsyncAdviceAuditCounters &asyncAdviceAuditCounters()
{
    static AsyncAdviceAuditCounters counters;
    return counters;
}
