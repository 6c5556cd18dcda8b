#include "platform/HeapRelease.h"

#include <QtTest>

#include <cstdlib>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

class TestHeapRelease : public QObject
{
    Q_OBJECT

private slots:
    void largeBlockAfterALargerOneFreedHasPagesOfItsOwn();
};

namespace {

/** Allocates and writes `bytes`, so that no compiler drops the pair of calls. */
char *touchedBlock(std::size_t bytes)
{
    auto *block = static_cast<char *>(std::malloc(bytes));
    std::memset(block, 0x5a, bytes);
    return block;
}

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

QTEST_GUILESS_MAIN(TestHeapRelease)
#include "TestHeapRelease.moc"
