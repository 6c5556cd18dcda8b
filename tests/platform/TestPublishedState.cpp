/*
 * Checks a holder that hands out an immutable table through shared pointers and loads it on first
 * use. The test passes ensureLoaded a predicate and a loader; the loader publishes the table
 * itself and returns only a status. The tests cover threads racing for the first load, a retry
 * after failure, and readers that hold an older table.
 */
#include "platform/PublishedState.h"

#include <QtTest>

#include <atomic>
#include <thread>
#include <vector>

namespace {

struct Table
{
    int value = 0;
    bool loaded = false;
};

// The pointer is tested first because nothing may have been published yet.
bool isLoaded(const std::shared_ptr<const Table> &table)
{
    return table && table->loaded;
}

} // namespace

class TestPublishedState : public QObject
{
    Q_OBJECT

private slots:
    void concurrentFirstUsesLoadOnce()
    {
        PublishedState<Table> state;
        std::atomic<int> loads{0};
        std::atomic<int> failures{0};
        const auto load = [&] {
            // Atomic, so that loads running side by side would be counted correctly and show up as
            // more than 1.
            ++loads;
            // Long enough that the other threads arrive while the load runs.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            state.publish(std::make_shared<const Table>(Table{7, true}));
            return OperationStatus::success();
        };
        std::vector<std::thread> threads;
        for (int i = 0; i < 6; ++i) {
            threads.emplace_back([&] {
                // Failures are counted here and compared after the join, as a QCOMPARE in a worker
                // would only leave the lambda.
                if (!state.ensureLoaded(isLoaded, load))
                    ++failures;
                if (state.current()->value != 7)
                    ++failures;
            });
        }
        for (std::thread &t : threads)
            t.join();
        QCOMPARE(loads.load(), 1);
        QCOMPARE(failures.load(), 0);
    }

    void failedLoadIsTriedAgain()
    {
        PublishedState<Table> state;
        int loads = 0;
        bool fileThere = false;
        const auto load = [&] {
            ++loads;
            if (!fileThere)
                return OperationStatus::failure(QStringLiteral("file_missing"), QString());
            state.publish(std::make_shared<const Table>(Table{1, true}));
            return OperationStatus::success();
        };
        QCOMPARE(state.ensureLoaded(isLoaded, load).code, QStringLiteral("file_missing"));
        QCOMPARE(state.ensureLoaded(isLoaded, load).code, QStringLiteral("file_missing"));
        fileThere = true;
        QVERIFY(state.ensureLoaded(isLoaded, load).ok);
        QVERIFY(state.ensureLoaded(isLoaded, load).ok);
        // Two failed loads and one that succeeds make three; the fourth call finds the table
        // loaded.
        QCOMPARE(loads, 3);
    }

    void readersKeepTheTableTheyTook()
    {
        PublishedState<Table> state(std::make_shared<const Table>(Table{1, true}));
        const std::shared_ptr<const Table> held = state.current();
        // Publishing swaps the pointer and leaves the old table alone, which lives as long as held
        // does.
        state.publish(std::make_shared<const Table>(Table{2, true}));
        QCOMPARE(held->value, 1);
        QCOMPARE(state.current()->value, 2);
    }

    void nullMeansNothingLoaded()
    {
        PublishedState<Table> state{nullptr};
        QVERIFY(!state.current());
        int loads = 0;
        const OperationStatus status = state.ensureLoaded(isLoaded, [&] {
            ++loads;
            return OperationStatus::failure(QStringLiteral("no_file"), QString());
        });
        QCOMPARE(status.code, QStringLiteral("no_file"));
        QCOMPARE(loads, 1);
    }
};

QTEST_GUILESS_MAIN(TestPublishedState)
#include "TestPublishedState.moc"
