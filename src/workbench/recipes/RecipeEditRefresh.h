#pragma once

#include <QString>

/**
 * How the recipes display follows an edit the workbench accepted
 * (`RecipeWorkbench::editApplied`): what is drawn again and which refreshes
 * run, and why. The reasons name the edit in the refresh counters and traces.
 */
struct RecipeEditRefresh
{
    /** What the display runs at once. */
    enum class Now {
        /**
         * The batch totals, for `immediateReason`: the edit comes in a stream (typing,
         * dragging), so the analysis waits until the stream pauses.
         */
        BatchTotals,
        /** The whole display: a single click, nothing to coalesce. */
        Everything,
        /** The whole display, then the version loads into the editor again: its set of lines changed. */
        Reload,
    };

    Now now = Now::BatchTotals;
    /**
     * Why the analysis is due ("ingredient_amount"): the shown analysis is dropped for this
     * reason, and with `Now::BatchTotals` the analysis is scheduled for it. Empty: neither.
     */
    QString reason;
    /** Why the batch totals run at once ("ingredient_amount_immediate"), with `Now::BatchTotals`. */
    QString immediateReason;
    /** The shown version changed (the batch weight changes none): its version texts follow. */
    bool versionChanged = true;
    /** The amounts the editor table shows changed (a line's, or all of them with the batch weight). */
    bool linesChanged = false;
    /** The water changed: the hydration slider follows. */
    bool waterChanged = false;
    /** The eggs, the egg source or the water changed: the egg card follows. */
    bool eggSystemChanged = false;
};
