#pragma once

// The sizes a benchmark over the generator's folder runs at (`--scales=1,4`) and the
// median of a figure's iterations, so one iteration the shared machine held up does
// not decide.

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace bench {

inline double median(QList<double> values)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values.at(mid) : (values.at(mid - 1) + values.at(mid)) / 2.0;
}

/** The whole numbers above 0 of a comma-separated list; empty when any part is not one. */
inline QList<int> parseScales(const char *text)
{
    QList<int> scales;
    for (const QByteArray &part : QByteArray(text).split(',')) {
        bool ok = false;
        const int scale = part.toInt(&ok);
        if (!ok || scale < 1)
            return {};
        scales.append(scale);
    }
    return scales;
}

/**
 * Takes `--scales=…` out of the arguments into `scales` (kept as given when there is
 * none); false, with a message, when the sizes are fewer than two.
 */
inline bool takeScalesArgument(int &argc, char **argv, QList<int> &scales)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--scales=", 9) == 0)
            scales = parseScales(argv[i] + 9);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (scales.size() >= 2)
        return true;
    std::fprintf(stderr, "--scales needs two whole numbers or more above 0, e.g. --scales=1,4\n");
    return false;
}

} // namespace bench
