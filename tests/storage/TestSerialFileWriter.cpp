/*
 * Checks that SerialFileWriter runs its jobs one at a time on a worker thread and hands each
 * result back on the thread that owns the writer. Results arrive through the event loop or,
 * sooner, inside waitForIdle. Semaphores hold the worker at a known point, so the checks do not
 * depend on timing.
 */
#include "storage/SerialFileWriter.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>

class TestSerialFileWriter : public QObject
{
    Q_OBJECT
private slots:
    void jobsRunInOrderOffTheCallingThread();
    void callbacksArriveOnTheOwnerThreadThroughTheEventLoop();
    void waitForIdleDeliversFailures();
    void sealStopsQueuedJobsButNotTheRunningOne();
};

void TestSerialFileWriter::jobsRunInOrderOffTheCallingThread()
{
    SerialFileWriter writer;
    QSemaphore gate;
    QList<int> ran;
    QList<QThread *> threads;
    QList<int> delivered;
    // The first job holds the worker, so every later one queues behind it.
    writer.submit([&] { gate.acquire(); return OperationStatus::success(); }, {});
    for (int i = 0; i < 20; ++i) {
        writer.submit(
            [&, i] {
                // Only the worker touches these lists while jobs run; the test reads them when the
                // worker is blocked or idle, so they need no lock.
                ran.append(i);
                threads.append(QThread::currentThread());
                return OperationStatus::success();
            },
            [&, i](const OperationStatus &) { delivered.append(i); });
    }
    // The worker is still blocked on the gate, so both checks hold however the threads are
    // scheduled.
    QVERIFY(writer.isBusy());
    QVERIFY2(ran.isEmpty(), "a job ran before the one ahead of it finished");
    gate.release();
    writer.waitForIdle();

    QList<int> expected;
    for (int i = 0; i < 20; ++i)
        expected.append(i);
    QCOMPARE(ran, expected);
    // Callbacks keep the order of submission as well, 0 to 19, and waitForIdle has delivered all
    // of them by the time it returns.
    QCOMPARE(delivered, expected);
    QVERIFY(!writer.isBusy());
    for (QThread *thread : std::as_const(threads))
        QVERIFY(thread != QThread::currentThread());
}

void TestSerialFileWriter::callbacksArriveOnTheOwnerThreadThroughTheEventLoop()
{
    SerialFileWriter writer;
    QThread *callbackThread = nullptr;
    writer.submit([] { return OperationStatus::success(); },
                  [&](const OperationStatus &) { callbackThread = QThread::currentThread(); });
    // QTRY_VERIFY runs the event loop while it waits. Nothing here calls waitForIdle, so the
    // callback can only come through that loop.
    QTRY_VERIFY(callbackThread != nullptr);
    QCOMPARE(callbackThread, QThread::currentThread());
    QVERIFY(!writer.isBusy());
}

void TestSerialFileWriter::waitForIdleDeliversFailures()
{
    SerialFileWriter writer;
    QStringList codes;
    writer.submit([] { return OperationStatus::failure(QStringLiteral("disk_full"), QStringLiteral("full")); },
                  [&](const OperationStatus &status) { codes.append(status.ok ? QStringLiteral("ok") : status.code); });
    // A failed job does not stop the queue: this one still runs and reports its own status.
    writer.submit([] { return OperationStatus::success(); },
                  [&](const OperationStatus &status) { codes.append(status.ok ? QStringLiteral("ok") : status.code); });
    writer.waitForIdle();
    QCOMPARE(codes, (QStringList{"disk_full", "ok"}));
    // The queued delivery that follows finds nothing left to deliver.
    QCoreApplication::processEvents();
    QCOMPARE(codes.size(), 2);
}

void TestSerialFileWriter::sealStopsQueuedJobsButNotTheRunningOne()
{
    SerialFileWriter writer;
    QSemaphore started;
    QSemaphore gate;
    QStringList ran;
    QStringList codes;
    const auto record = [&](const OperationStatus &status) { codes.append(status.ok ? QStringLiteral("ok") : status.code); };
    writer.submit(
        [&] {
            started.release();
            gate.acquire();
            ran.append(QStringLiteral("running"));
            return OperationStatus::success();
        },
        record);
    // An autosave queued before the restore finished must not land on the restored files.
    writer.submit([&] { ran.append(QStringLiteral("queued")); return OperationStatus::success(); }, record);
    // Wait until the first job is really running. Without this, seal could come first and the job
    // would be refused like the queued one.
    started.acquire();
    writer.seal();
    gate.release();
    // A job submitted after sealing is not run, but its callback still reports "writes_sealed", so
    // the caller learns that nothing was written.
    writer.submit([&] { ran.append(QStringLiteral("after")); return OperationStatus::success(); }, record);
    writer.waitForIdle();
    QCOMPARE(ran, QStringList{QStringLiteral("running")});
    QCOMPARE(codes, (QStringList{"ok", "writes_sealed", "writes_sealed"}));
    QVERIFY(writer.isSealed());
}

QTEST_GUILESS_MAIN(TestSerialFileWriter)
#include "TestSerialFileWriter.moc"
