#pragma once

#include "core/RecipeVersionSnapshot.h"

#include <QString>
#include <QStringList>

#include <functional>

/**
 * Where the batches tab reads the "My Recipes" versions it plans: the owner of
 * the recipe families answers, the tab keeps no families of its own.
 */
struct BatchRecipeSource
{
    /** Family index of a row of the delivered snapshot list; -1 when none. */
    std::function<int(int row)> familyIndexForRow;
    std::function<int(int familyIndex)> versionCount;
    std::function<int(int familyIndex)> activeVersionIndex;
    std::function<QString(int familyIndex, int versionIndex)> versionLabel;
    /** Whether the version is locked for production (the version list shows the lock beside it). */
    std::function<bool(int familyIndex, int versionIndex)> versionLocked;
    std::function<RecipeVersionSnapshot(int familyIndex, int versionIndex)> snapshotForVersion;
    /**
     * The number of a version, read without making its snapshot (a snapshot resolves every line
     * against the stock); without it the snapshot's number is read.
     */
    std::function<int(int familyIndex, int versionIndex)> versionNumber;
    /**
     * Whether the version stands on inventory prices that changed since it was
     * priced: the same rule by which the recipes tab offers "Accept inventory
     * changes". Without it the stored inventory fingerprint is compared.
     */
    std::function<bool(int familyIndex, int versionIndex)> inventoryChangesPending;
    /**
     * What changed for the version, one translated line per item with its old
     * and new price (the recipes tab's warning lines); empty when nothing can
     * be named.
     */
    std::function<QStringList(int familyIndex, int versionIndex)> inventoryChanges;
    /**
     * Accepts those changes for the version, as the recipes tab's button does;
     * true when the version was stamped. Lets the commit's refusal offer the
     * action in place.
     */
    std::function<bool(int familyIndex, int versionIndex)> acceptInventoryChanges;

    bool isSet() const { return bool(familyIndexForRow) && bool(versionCount) && bool(snapshotForVersion); }
};
