/*
 * Walks the audit counters through two overlapping jobs and their end, and checks that the
 * recorded peak rises with the active jobs and stays at 2 once both have finished.
 */
#include "analysis/insights/AsyncAdviceAuditCounters.h"

#include <QtTest>

class TestAsyncAdviceAuditCounters : public QObject
{
    Q_OBJECT

private slots:
    void peakFollowsTheActiveJobsAndNeverFalls()
    {
        AsyncAdviceAuditCounters counters;
        counters.solHardStarted.ref();
        counters.solHardActive.ref();
        // The call returns the peak from before the update: with one job active it answers 0 and
        // stores 1, and the next call answers 1.
        QCOMPARE(counters.updatePeak(), 0);
        counters.bindingStarted.ref();
        counters.bindingActive.ref();
        QCOMPARE(counters.updatePeak(), 1);
        QCOMPARE(counters.peakActiveJobs.loadRelaxed(), 2);
        counters.solHardActive.deref();
        counters.bindingActive.deref();
        QCOMPARE(counters.updatePeak(), 2);
        QCOMPARE(counters.solHardActive.loadRelaxed() + counters.bindingActive.loadRelaxed(), 0);
        QCOMPARE(counters.peakActiveJobs.loadRelaxed(), 2);
        QCOMPARE(&asyncAdviceAuditCounters(), &asyncAdviceAuditCounters());
    }
};

QTEST_GUILESS_MAIN(TestAsyncAdviceAuditCounters)
#include "TestAsyncAdviceAuditCounters.moc"
