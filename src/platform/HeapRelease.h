#pragma once

#include <chrono>

class QThreadPool;

/**
 * How the process gives freed heap memory back to the system. The malloc settings are
 * no-ops where the C library is not glibc.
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
 * How long a thread of the pool may wait for work before it ends. Longer than the gaps
 * inside one piece of work (an optimizer's trials, an edit's analysis and then its advice
 * follow each other within milliseconds), shorter than the time between two operations of
 * a user working quickly.
 */
inline constexpr std::chrono::milliseconds kIdlePoolThreadLife{100};

/**
 * Call once at the start, with the pool the analyses and the optimizer run on. Its threads
 * then end `kIdlePoolThreadLife` after their last job instead of Qt's 30 s. A live thread
 * keeps its thread-local memos (catalog keys, evaluated lines) and glibc's cache of the
 * blocks it freed; each holds its place in the heap among the blocks the window allocates
 * meanwhile, and a day of batches, previews and labels with the threads kept between them
 * left about 2 MB more resident in holes where trimming finds no whole page to give back.
 * A thread that ends frees them with it.
 */
void endIdlePoolThreadsSoon(QThreadPool &pool);

/**
 * Gives the freed pages of every malloc arena back: glibc keeps pages freed in the middle
 * of a heap resident. Takes a few milliseconds over the whole heap.
 */
void releaseFreedPages();

} // namespace HeapRelease
