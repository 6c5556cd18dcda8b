#pragma once

// What a benchmark reads of the process's memory: malloc's count of the heap
// in use and the kernel's resident figures.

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

/** A field of /proc/self/status in bytes ("VmRSS", "VmHWM"); 0 where there is none. */
inline double statusBytes(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() * 1024.0;
    }
    return 0.0;
}

/** Starts a new peak for VmHWM (the kernel's "5" of clear_refs). */
inline void resetPeakResident()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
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
    resetPeakResident();
    const double residentBefore = statusBytes("VmRSS");
    *ok = read();
    ReadFootprint footprint;
    footprint.peakBytes = statusBytes("VmHWM") - residentBefore;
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
