// The libFuzzer entry of every target. The build makes one program and a link
// fuzz_<target> to it per target; the name it is started under picks the target.

#include "FuzzTargets.h"

#include <QFileInfo>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const FuzzTarget *g_target = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    prepareFuzzProcess();
    const QString program = *argc > 0 ? QFileInfo(QString::fromLocal8Bit((*argv)[0])).fileName() : QString();
    const QString prefix = QStringLiteral("fuzz_");
    if (program.startsWith(prefix))
        g_target = findFuzzTarget(program.mid(prefix.size()));
    if (!g_target) {
        std::fprintf(stderr, "%s names no fuzz target: start it as fuzz_<target>, one of\n%s\n",
                     qPrintable(program), qPrintable(listedFuzzTargetNames().join(QLatin1Char(' '))));
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString broken = g_target->run(bytes);
    if (!broken.isEmpty()) {
        // An input the reader mishandled is a finding like a crash: stop here so
        // libFuzzer keeps it.
        std::fprintf(stderr, "%s: %s\n", g_target->name, qPrintable(broken));
        std::abort();
    }
    return 0;
}
