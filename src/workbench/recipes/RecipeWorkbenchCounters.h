#pragma once

#include <QString>

/**
 * What the recipe workbench's refreshes did, counted since it was made: the refresh
 * traces and the diagnostics read them, and the tab reads whether the last refresh
 * handed out the kept state.
 */
struct RecipeWorkbenchCounters
{
    /** Calls into the analysis entry (each answered by the analysis cache or a new analysis). */
    int analysisRuns = 0;
    int warningsBuilds = 0;
    int adviceBuilds = 0;
    /** Refreshes that handed out the kept state unchanged. */
    int reusedRefreshes = 0;
    /** Whether the last refresh handed out the kept state. */
    bool lastRefreshReused = false;
    /** The reason of the last refresh that analysed. */
    QString lastAnalysisReason;
};
