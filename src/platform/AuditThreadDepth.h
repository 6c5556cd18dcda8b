#pragma once

/**
 * Per-thread nesting depth of audited work. The shelf-life estimation enters and
 * leaves it so that the composition analysis can skip audit records of nested
 * runs. Needs no lock: every thread has its own counter.
 */
class AuditThreadDepth
{
public:
    /** Raises this thread's depth by one. */
    static void enter();
    /** Lowers this thread's depth by one, never below 0. */
    static void leave();
    /** This thread's current depth. */
    static int current();
};
