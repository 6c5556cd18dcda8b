#pragma once

#include <QFlags>

/**
 * Stages of the recipe display refresh. One bit each; the named sets
 * below are what callers pass. Bit 0x002 is unused.
 */
enum RecipesRefreshFlag : unsigned {
    RefreshBatchTotals = 0x001,
    RefreshAnalysis = 0x004,
    RefreshMoisture = 0x008,
    RefreshWarnings = 0x010,
    RefreshQuickDiagnostics = 0x020,
    RefreshBalance = 0x040,
    RefreshAdvice = 0x080,
    RefreshScore = 0x100,
    RefreshBatchLabels = 0x200,
    RefreshSideWidgets = 0x400,
    RefreshFindings = 0x800,

    /** Every edit, run at once: the batch totals only. */
    RefreshImmediateEdit = 0x201,
    /** Every edit, scheduled: all but the quick diagnostics. */
    RefreshScheduledEdit = 0xFDD,
    RefreshFull = 0xFFD,
    RefreshDiagnosticsView = 0x33C,
    /** Bits that need the analysis and therefore wait for the refresh timer. */
    RefreshDeferredMask = 0xDFC,
};
Q_DECLARE_FLAGS(RecipesRefreshFlags, RecipesRefreshFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(RecipesRefreshFlags)
