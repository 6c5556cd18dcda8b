#pragma once

#include "workbench/recipes/families/RecipeWorkspaceSelection.h"

#include <QStringList>

class RecipeInventoryLink;
class RecipeWorkbench;

/**
 * Whether the version at `address` has inventory changes to accept, by the link's one rule
 * (`RecipeInventoryLink::changesPending`). A locked version is never held back: it is never
 * restamped, so a batch of it is costed from the stock as it is. False for an address that
 * points nowhere.
 */
bool inventoryChangesPendingAt(const RecipeWorkbench &workbench, const RecipeInventoryLink &link,
                               const RecipeVersionAddress &address);
/** What changed for that version, one translated line per item with its old and new price; empty when nothing is pending. */
QStringList inventoryChangesAt(const RecipeWorkbench &workbench, const RecipeInventoryLink &link,
                               const RecipeVersionAddress &address);
/**
 * Accepts those changes for the unlocked version at `address`: the version is stamped with the
 * stock as it is now (`RecipeInventoryLink::rebase`), stored quietly in its place and its
 * workspace announced, so it is saved. False, and nothing changed, for a locked version, an
 * address that points nowhere or a link without a stock.
 */
bool acceptInventoryChangesAt(RecipeWorkbench &workbench, RecipeInventoryLink &link,
                              const RecipeVersionAddress &address);
