#include "platform/HeapRelease.h"

#include <QThreadPool>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <atomic>
#include <cstring>
#include <latch>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

class TestHeapRelease : public QObject
{
    Q_OBJECT

private slots:
    void largeBlockAfterALargerOneFreedHasPagesOfItsOwn();
    void threadsAllocatingTogetherShareTwoArenas();
    void aPoolThreadEndsWithItsMemosSoonAfterItsLastJob();
};

namespace {

/** Allocates and writes `bytes`, so that no compiler drops the pair of calls. */
char *touchedBlock(std::size_t bytes)
{
    auto *block = static_cast<char *>(std::malloc(bytes));
    std::memset(block, 0x5a, bytes);
    return block;
}

#if defined(__GLIBC__)
/** The arenas glibc has made so far, as its own report of them counts them. */
int arenaCount()
{
    char *text = nullptr;
    std::size_t size = 0;
    FILE *report = open_memstream(&text, &size);
    malloc_info(0, report);
    std::fclose(report);
    const QByteArray xml(text, qsizetype(size));
    std::free(text);
    return int(xml.count("<heap nr="));
}
#endif

/** A thread-local memo that notes when its thread has ended and taken it along. */
struct ThreadMemo
{
    std::atomic<bool> *ended = nullptr;
    ~ThreadMemo()
    {
        if (ended)
            ended->store(true);
    }
};

} // namespace

void TestHeapRelease::largeBlockAfterALargerOneFreedHasPagesOfItsOwn()
{
#if defined(__GLIBC__)
    HeapRelease::keepLargeBlocksOutOfTheHeap();
    // Freeing a 4 MB block is what, left to itself, raises glibc's limit to 4 MB: a file
    // read after it would then sit in the heap and stay resident once freed.
    std::free(touchedBlock(4 * 1024 * 1024));
    const std::size_t before = mallinfo2().hblkhd;
    constexpr std::size_t kRead = 1024 * 1024;
    char *read = touchedBlock(kRead);
    const std::size_t during = mallinfo2().hblkhd;
    const volatile char last = read[kRead - 1];
    std::free(read);
    QCOMPARE(last, char(0x5a));
    QVERIFY2(during >= before + kRead,
             qPrintable(QStringLiteral("mapped blocks %1 bytes before the 1 MB block, %2 with it")
                            .arg(before)
                            .arg(during)));
    QVERIFY2(mallinfo2().hblkhd < during, "the freed 1 MB block's pages stayed mapped");
#else
    QSKIP("the limit is glibc's");
#endif
}

void TestHeapRelease::threadsAllocatingTogetherShareTwoArenas()
{
#if defined(__GLIBC__)
    HeapRelease::shareArenasBetweenThreads();
    // Each thread holds its block until all of them have one: a thread that finds every
    // arena taken gets a new one unless the limit stops it.
    constexpr int kThreads = 6;
    std::latch allocated(kThreads);
    std::latch released(1);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&allocated, &released] {
            char *block = touchedBlock(4096);
            allocated.count_down();
            released.wait();
            std::free(block);
        });
    }
    allocated.wait();
    const int arenas = arenaCount();
    released.count_down();
    for (std::thread &thread : threads)
        thread.join();
    QVERIFY2(arenas >= 1 && arenas <= 2, qPrintable(QStringLiteral("%1 arenas for %2 threads").arg(arenas).arg(kThreads)));
#else
    QSKIP("the arenas are glibc's");
#endif
}

void TestHeapRelease::aPoolThreadEndsWithItsMemosSoonAfterItsLastJob()
{
    // Before the pool: a pool torn down after a failure still ends its thread and writes here.
    std::atomic<bool> ended{false};
    QThreadPool pool;
    HeapRelease::endIdlePoolThreadsSoon(pool);
    pool.start([&ended] {
        thread_local ThreadMemo memo;
        memo.ended = &ended;
    });
    // Qt keeps an idle thread 30 s: its memo would still be held after many times the life.
    QTRY_VERIFY_WITH_TIMEOUT(ended.load(), int(20 * HeapRelease::kIdlePoolThreadLife.count()));
}

QTEST_GUILESS_MAIN(TestHeapRelease)
#include "TestHeapRelease.moc"
