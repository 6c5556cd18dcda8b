#pragma once

#include "platform/OperationStatus.h"

#include <QStringList>

/**
 * What the main window asks of the inventory when the catalog or a recipe
 * tool wants ingredients stocked. The inventory tab implements it; without
 * one, such requests add nothing. Whether an ingredient is in stock is read
 * from the session's inventory items, not from here.
 */
class CatalogInventoryLink
{
public:
    virtual ~CatalogInventoryLink() = default;

    /**
     * Adds an item for catalog row `catalogIndex` with quantity 0 and the
     * catalog unit, unless one exists, and records the change in the session.
     */
    virtual void addIngredientRow(int catalogIndex) = 0;
    /**
     * Puts catalog row `catalogIndex` in stock with `quantity` in its catalog
     * unit (its item is added when missing), recorded in the ledger as a typed
     * quantity is; the status says why not.
     */
    virtual OperationStatus stockIngredient(int catalogIndex, double quantity) = 0;
    /** Marks the items of these canonical ingredient keys and selects the first. */
    virtual void highlightIngredients(const QStringList &keys) = 0;
    /** Puts the keyboard focus where work in the inventory starts. */
    virtual void focusPrimaryControl() = 0;
};
