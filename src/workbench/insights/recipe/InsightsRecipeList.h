#pragma once

#include "core/Recipe.h"

#include <QList>
#include <QString>

/** What the insights view remembers of its selection when a new recipe list arrives. */
struct InsightsSelectionMemory
{
    /** The selector's index before the list changed; -1 for none. */
    int index = -1;
    /** The selector's text at that index; empty when the index had no item. */
    QString text;
    /** The runtime session id of the recipe at that index; empty when unknown. */
    QString sessionId;
};

/** A recipe list as the insights view keeps it, and the index to select in it. */
struct InsightsRecipeListInstall
{
    QList<Recipe> recipes;
    /** -1 only for an empty list. */
    int selectedIndex = -1;
};

/**
 * Takes `incoming` as the view's list after `previous`. A recipe without a
 * session id inherits the id of the first unclaimed previous recipe with the
 * same exact name, the same bait type (ignoring case) and an id; otherwise it
 * gets a new one. The selection follows the remembered session id (index 0
 * when it is gone); without one it keeps the remembered index when it still
 * exists, else the first item with the remembered text, else 0.
 */
InsightsRecipeListInstall installInsightsRecipeList(const QList<Recipe> &previous, const QList<Recipe> &incoming,
                                                    const InsightsSelectionMemory &memory);
