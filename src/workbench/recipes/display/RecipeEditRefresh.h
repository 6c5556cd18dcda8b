#pragma once

#include <QString>

/**
 * When the recipes display follows an edit of the shown version the workbench accepted:
 * which refreshes run at once, which wait, and why (`RecipeWorkbench::editRefresh`, read
 * while its `versionChanged` is sent). What is drawn again follows the change's fields;
 * this says only how soon, since one control sends a stream of edits (typing, dragging)
 * and another a single click. The reasons name the edit in the refresh counters and traces.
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
};
