#pragma once

// What malloc counts as handed out, for tests that weigh a value against what
// the heap gives back when it goes. glibc only: elsewhere the figure is 0 and
// such a test skips.

#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace TestSupport {

/** Whether `heapInUse` reads a figure on this platform. */
constexpr bool heapInUseAvailable()
{
#if defined(__GLIBC__)
    return true;
#else
    return false;
#endif
}

/**
 * Bytes handed out by malloc in all arenas, mapped blocks included, its free
 * lists given back first. Blocks under about 1 kB freed last stay in a
 * per-thread cache that still counts as handed out.
 */
inline double heapInUse()
{
#if defined(__GLIBC__)
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
#else
    return 0.0;
#endif
}

} // namespace TestSupport
