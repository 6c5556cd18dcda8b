#pragma once

// What the journeys over stock, batches and their records share: finding an
// ingredient and its inventory row, a lot as the lot form returns it, the
// menu action and the newest export a user would pick, a dashboard card.

#include "core/InventoryItem.h"
#include "inventory/InventoryRecords.h"
#include "session/AppSession.h"
#include "ui/inventory/InventoryLotManagerDialog.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace JourneyStock {

/** The catalog index of the ingredient with id `id` (any case), or -1. */
inline int catalogIndexOf(const AppSession &session, const QString &id)
{
    const IngredientCatalog &catalog = session.catalog();
    for (int i = 0; i < catalog.size(); ++i) {
        if (catalog.at(i).id.compare(id, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

/** The inventory row of the catalog index, or -1. */
inline int rowOf(const AppSession &session, int catalogIndex)
{
    const QList<InventoryItem> &items = session.inventoryItems();
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row).ingredientIndex == catalogIndex)
            return row;
    }
    return -1;
}

inline const InventoryItem *itemOf(const AppSession &session, int catalogIndex)
{
    const int row = rowOf(session, catalogIndex);
    return row >= 0 ? &session.inventoryItems().at(row) : nullptr;
}

/** A lot as the lot entry form returns it: received today, priced per g, expiring in `expiresInDays`. */
inline InventoryLot receivedLot(InventoryLotManagerDialog *dialog, double grams, double costPerGram,
                                const QString &number, const QString &supplier, int expiresInDays)
{
    InventoryLot lot = dialog->newLotTemplate();
    lot.initialQuantity = grams;
    lot.remainingQuantity = grams;
    lot.hasUnitCost = true;
    lot.unitCost = costPerGram;
    lot.supplierLotNumber = number;
    lot.supplierName = supplier;
    lot.hasExpiryDate = true;
    lot.expiryDate = QDate::currentDate().addDays(expiresInDays);
    return lot;
}

/** The action named `text` in the menu of `button`. */
inline QAction *menuAction(QPushButton *button, const QString &text)
{
    if (!button || !button->menu())
        return nullptr;
    for (QAction *action : button->menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

/** The newest file in `folder` with `suffix`, or empty. */
inline QString newestFile(const QString &folder, const QString &suffix)
{
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.") + suffix}, QDir::Files, QDir::Time);
    return files.isEmpty() ? QString() : files.first().absoluteFilePath();
}

/** The value of the overview card titled `title`. */
inline QString cardValue(QWidget *overview, const QString &title)
{
    for (QWidget *card : overview->findChildren<QWidget *>(QStringLiteral("kpiCard"))) {
        auto *name = card->findChild<QLabel *>(QStringLiteral("kpiTitle"));
        auto *value = card->findChild<QLabel *>(QStringLiteral("kpiValue"));
        if (name && value && name->text() == title)
            return value->text();
    }
    return {};
}

} // namespace JourneyStock
