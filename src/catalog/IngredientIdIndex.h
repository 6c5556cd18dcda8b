#pragma once

#include <QHash>
#include <QList>
#include <QString>

struct Ingredient;

/**
 * Catalog rows by id, built once per catalog, answering exactly as
 * `findIngredientById` does (the first row with the exact id, else the first whose
 * trimmed, lower-cased id matches) without scanning the catalog on each call. Holds
 * pointers into `catalog`: rebuild it whenever the catalog changes. Read-only after
 * construction, so it can be shared by threads that read the same catalog.
 */
class IngredientIdIndex
{
public:
    IngredientIdIndex() = default;
    explicit IngredientIdIndex(const QList<Ingredient> &catalog);

    /** The row `findIngredientById` gives for `id`, or nullptr (also for a blank id). */
    const Ingredient *find(const QString &id) const;
    /** The first row whose id equals `id` exactly, or nullptr. */
    const Ingredient *findExact(const QString &id) const;
    /** The catalog the index was built from; null for a default index. */
    const QList<Ingredient> *catalog() const { return m_catalog; }

private:
    const QList<Ingredient> *m_catalog = nullptr;
    QHash<QString, const Ingredient *> m_exact;
    QHash<QString, const Ingredient *> m_folded;
};
