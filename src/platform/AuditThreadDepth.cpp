/*
 * Counts nesting per thread, so pair calls on one thread.
 */
#include "AuditThreadDepth.h"

namespace {
thread_local int t_depth = 0;
}

void AuditThreadDepth::enter()
{
    ++t_depth;
}

void AuditThreadDepth::leave()
{
    // A stray leave at 0 keeps the next enter at 1.
    if (t_depth > 0)
        --t_depth;
}

int AuditThreadDepth::current()
{
    return t_depth;
}
