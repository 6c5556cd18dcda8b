#pragma once

#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QHash>
#include <QList>
#include <QString>

/*
 * Revisions of the data an analysis reads. The data owner (the session) keeps
 * a number per store that every change bumps and hands it in through
 * `InsightConfig`; that costs nothing per call. Zero means "unversioned": the
 * analysis then falls back to the content fingerprints below, computed once per
 * call (a linear pass), so an unversioned caller is slower but never served a
 * stale result. Fingerprints have the top bit set, so they never equal an
 * owner's revision (a counter that never reaches 2^63).
 */

/** Marks a computed fingerprint apart from owner revisions. */
inline constexpr quint64 kComputedRevisionBit = quint64(1) << 63;

/**
 * A fingerprint of everything an analysis reads of the catalog: a fixed value
 * without a catalog, else a hash of every row's identity, texts, values, flags,
 * amino profile and knowledge blocks. Any edit of a row changes it.
 */
quint64 catalogContentRevision(const IngredientCatalog *catalog);

/** A fingerprint of a category map: a fixed value without one, else a hash of its pairs in key order. */
quint64 categoryMapContentRevision(const QHash<QString, QString> *categories);

/** A fingerprint of the inventory rows: a fixed value without rows, else a hash of every field of every row. */
quint64 inventoryContentRevision(const QList<InventoryIngredientRow> &rows);

/** `ownerRevision` when set, else the catalog's content fingerprint. */
inline quint64 effectiveCatalogRevision(quint64 ownerRevision, const IngredientCatalog *catalog)
{
    return ownerRevision != 0 ? ownerRevision : catalogContentRevision(catalog);
}
