#pragma once

#include <QList>
#include <QString>

class PreparedCatalog;
struct Ingredient;

/** The evidence behind one displayed metric, and the catalog lookup its ledgers share. */
struct MetricEvidence
{
    /**
     * The catalog ingredient of a line: the first whose canonical id key equals
     * the canonical key of `id` (when that key is not empty), else the first
     * whose canonical name key equals that of `name` (when not empty); nullptr
     * otherwise and for a null catalog. The pointer refers into `catalog`.
     */
    static const Ingredient *findCatalogIngredientForLine(const QList<Ingredient> *catalog, const QString &id,
                                                          const QString &name);

    /**
     * The same lookup through the catalog's preparation (hash lookups instead of
     * a scan); `prepared` must describe `catalog`.
     */
    static const Ingredient *findCatalogIngredientForLine(const QList<Ingredient> &catalog,
                                                          const PreparedCatalog &prepared, const QString &id,
                                                          const QString &name);
};
