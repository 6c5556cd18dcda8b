#include "core/SharedMemo.h"

#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

namespace {

/** Runs `work` on a thread of its own, which has remembered nothing yet. */
template<typename Work>
void onNewThread(Work work)
{
    std::thread worker(work);
    worker.join();
}

} // namespace

/*
 * Memos shared by every thread: a value computed on one thread is found by
 * another, a scoped value only under its own scope, and a full memo starts
 * again without giving a wrong value.
 */
class TestSharedMemo : public QObject
{
    Q_OBJECT

private slots:
    void valueIsComputedOnceForEveryThread()
    {
        static SharedMemo<int> memo;
        std::atomic<int> computed{0};
        const auto length = [&computed](const QString &text) {
            return memo.get(text, [&] {
                ++computed;
                return int(text.size());
            });
        };
        QCOMPARE(length(QStringLiteral("krill")), 5);
        QCOMPARE(length(QStringLiteral("krill")), 5);
        QCOMPARE(computed.load(), 1);
        int seen = 0;
        onNewThread([&] { seen = length(QStringLiteral("krill")); });
        QCOMPARE(seen, 5);
        QCOMPARE(computed.load(), 1);
        onNewThread([&] { seen = length(QStringLiteral("semolina")); });
        QCOMPARE(seen, 8);
        QCOMPARE(length(QStringLiteral("semolina")), 8);
        QCOMPARE(computed.load(), 2);
    }

    void scopedValuesBelongToTheirScope()
    {
        static ScopedSharedMemo<std::shared_ptr<const int>, QString, int> memo;
        std::atomic<int> computed{0};
        const auto scaled = [&computed](const std::shared_ptr<const int> &factor, const QString &text) {
            return memo.get(factor, text, [&] {
                ++computed;
                return *factor * int(text.size());
            });
        };
        const auto two = std::make_shared<const int>(2);
        const auto three = std::make_shared<const int>(3);
        QCOMPARE(scaled(two, QStringLiteral("abc")), 6);
        QCOMPARE(scaled(three, QStringLiteral("abc")), 9);
        QCOMPARE(computed.load(), 2);
        // Both scopes stay remembered, also for another thread.
        int seenTwo = 0;
        int seenThree = 0;
        onNewThread([&] {
            seenTwo = scaled(two, QStringLiteral("abc"));
            seenThree = scaled(three, QStringLiteral("abc"));
        });
        QCOMPARE(seenTwo, 6);
        QCOMPARE(seenThree, 9);
        QCOMPARE(computed.load(), 2);

        // Past the scopes kept, the least recently used one is computed again.
        std::vector<std::shared_ptr<const int>> others;
        for (qsizetype i = 0; i < SharedMemoLimits::kScopes; ++i) {
            others.push_back(std::make_shared<const int>(10 + int(i)));
            QCOMPARE(scaled(others.back(), QStringLiteral("abc")), 3 * (10 + int(i)));
        }
        const int before = computed.load();
        onNewThread([&] { seenTwo = scaled(two, QStringLiteral("abc")); });
        QCOMPARE(seenTwo, 6);
        QCOMPARE(computed.load(), before + 1);
    }

    void fullMemoStartsAgain()
    {
        static SharedMemo<qsizetype, qsizetype> memo;
        std::atomic<int> computed{0};
        const auto square = [&computed](qsizetype n) {
            return memo.get(n, [&] {
                ++computed;
                return n * n;
            });
        };
        for (qsizetype n = 0; n <= SharedMemoLimits::kEntries; ++n)
            QCOMPARE(square(n), n * n);
        QCOMPARE(computed.load(), int(SharedMemoLimits::kEntries) + 1);
        int other = 0;
        onNewThread([&] { other = int(square(3)); });
        QCOMPARE(other, 9);
        QCOMPARE(square(SharedMemoLimits::kEntries), SharedMemoLimits::kEntries * SharedMemoLimits::kEntries);
    }
};

QTEST_GUILESS_MAIN(TestSharedMemo)
#include "TestSharedMemo.moc"
