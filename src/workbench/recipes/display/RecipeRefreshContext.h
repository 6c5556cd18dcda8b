#pragma once

#include <QString>
#include <QtGlobal>

/** What the recipe editor knows about the recipe a refresh is for, besides its content. */
struct RecipeRefreshContext
{
    /** The editor's revision: bumped by every edit and every change of recipe or version. */
    quint64 revision = 0;
    /** A version is selected (the empty state words its texts by this). */
    bool hasVersion = false;
    /** Edits are refused: a historical version is inspected or the active version is locked. */
    bool editingBlocked = false;
    /** Start-up still fills the stores: the advice waits for the first real refresh. */
    bool startupHydrationInProgress = false;
    /** The recipe's inventory data is out of date, why, and whether a line has no row. */
    bool inventoryStale = false;
    QString inventoryStaleReason;
    bool hasMissingIngredients = false;
    /** Batch weight over the base weight; the moisture of the batch is scaled by it. */
    double batchScaleFactor = 1.0;

    friend bool operator==(const RecipeRefreshContext &, const RecipeRefreshContext &) = default;
};
