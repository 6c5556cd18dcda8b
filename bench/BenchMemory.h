#pragma once

// What a benchmark reads of the process's memory: malloc's count of the heap
// in use and the kernel's resident figures.

// The kernel's resident peak is read as the tests read it.
#include "../tests/support/ResidentPeak.h"

#include <QByteArray>
#include <QFile>

#include <malloc.h>

namespace bench {

/** Bytes handed out by malloc in all arenas, mapped blocks included. */
inline double heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

/** What a read left on the heap and how far the resident memory rose during it, in bytes. */
struct ReadFootprint
{
    double heldBytes = 0.0;
    double peakBytes = 0.0;
};

/**
 * Runs `read` (true when it read) between two measures, the heap trimmed before
 * each so that the read's freed garbage does not count.
 */
template<typename Read>
ReadFootprint measureRead(Read read, bool *ok)
{
    malloc_trim(0);
    const double before = heapInUse();
    const TestSupport::ResidentPeak peak;
    *ok = read();
    ReadFootprint footprint;
    footprint.peakBytes = peak.riseBytes();
    malloc_trim(0);
    footprint.heldBytes = heapInUse() - before;
    return footprint;
}

/** Writes `bytes` to `path`; false when the file could not be written whole. */
inline bool writeWholeFile(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

} // namespace bench
