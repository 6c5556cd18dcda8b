/*
 * Fills two hash tables in one pass over the catalog, one by exact id and one by folded id, which
 * the look-ups then only read.
 */
#include "catalog/IngredientIdIndex.h"

#include "core/Ingredient.h"

IngredientIdIndex::IngredientIdIndex(const QList<Ingredient> &catalog)
    : m_catalog(&catalog)
{
    m_exact.reserve(catalog.size());
    m_folded.reserve(catalog.size());
    for (const Ingredient &row : catalog) {
        // First row wins, as in a scan in catalog order.
        if (!m_exact.contains(row.id))
            m_exact.insert(row.id, &row);
        const QString folded = row.id.trimmed().toLower();
        if (!m_folded.contains(folded))
            m_folded.insert(folded, &row);
    }
}

const Ingredient *IngredientIdIndex::find(const QString &id) const
{
    // Rows with blank ids are indexed too; without this test a blank id could find one.
    if (!m_catalog || id.trimmed().isEmpty())
        return nullptr;
    // With rows "Corn" and "corn", "corn" finds the second, "CORN" the first.
    if (const Ingredient *exact = m_exact.value(id))
        return exact;
    return m_folded.value(id.trimmed().toLower());
}

const Ingredient *IngredientIdIndex::findExact(const QString &id) const
{
    return m_catalog ? m_exact.value(id) : nullptr;
}
