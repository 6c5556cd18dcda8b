// The libFuzzer entry of one target; the build gives each program its target's
// name in QVN_FUZZ_TARGET.

#include "FuzzTargets.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    prepareFuzzProcess();
    if (!findFuzzTarget(QStringLiteral(QVN_FUZZ_TARGET))) {
        std::fprintf(stderr, "unknown fuzz target %s\n", QVN_FUZZ_TARGET);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const FuzzTarget *const target = findFuzzTarget(QStringLiteral(QVN_FUZZ_TARGET));
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString broken = target->run(bytes);
    if (!broken.isEmpty()) {
        // An input the reader mishandled is a finding like a crash: stop here so
        // libFuzzer keeps it.
        std::fprintf(stderr, "%s: %s\n", QVN_FUZZ_TARGET, qPrintable(broken));
        std::abort();
    }
    return 0;
}
