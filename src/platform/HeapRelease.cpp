#include "platform/HeapRelease.h"

#include <QThreadPool>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace HeapRelease {

// 128 kB: glibc's own starting limit, kept from moving; the blocks above it are few and
// large, so a page table entry of their own costs nothing beside them.
constexpr int kLargeBlockBytes = 128 * 1024;

void keepLargeBlocksOutOfTheHeap()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

// The calling thread's arena and one for all the others.
constexpr int kArenas = 2;

void shareArenasBetweenThreads()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, kArenas);
#endif
}

void endIdlePoolThreadsSoon(QThreadPool &pool)
{
    pool.setExpiryTimeout(int(kIdlePoolThreadLife.count()));
}

void releaseFreedPages()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace HeapRelease
