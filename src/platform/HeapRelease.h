#pragma once

/**
 * How the process gives freed heap memory back to the system. Both are no-ops where the C
 * library is not glibc.
 */
namespace HeapRelease {

/**
 * Call once, before the first large allocation. Blocks of 128 kB and more (a data file
 * read whole, a parse tree's arrays, a grabbed page picture) get pages of their own that
 * go back to the system when they are freed. glibc otherwise raises that limit to the size
 * of each such block freed (up to 32 MB), so the buffers of later reads and tab builds
 * stay in the heap, resident long after their work.
 */
void keepLargeBlocksOutOfTheHeap();

/**
 * Call once, before the first thread other than the caller's allocates. Every thread that
 * allocates while the others hold their arenas gets one of its own (up to eight a core),
 * and what a pool job frees there stays resident for the next job that happens to run on
 * that thread. Two arenas keep the window's thread apart from the pool's jobs, which share
 * the second: the analyses are short and seldom allocate at the same moment.
 */
void shareArenasBetweenThreads();

/**
 * Gives the freed pages of every malloc arena back: glibc keeps pages freed in the middle
 * of a heap resident. Takes a few milliseconds over the whole heap.
 */
void releaseFreedPages();

} // namespace HeapRelease
