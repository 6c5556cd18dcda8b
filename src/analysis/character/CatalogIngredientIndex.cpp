/*
 * Finds ingredients by id through a hash of row positions into a shared catalog list, so a lookup
 * needs no scan and no copy of the ingredient.
 */
#include "analysis/character/CatalogIngredientIndex.h"

CatalogIngredientIndex::CatalogIngredientIndex(const IngredientCatalog &catalog) : m_catalog(catalog)
{
    m_rowById.reserve(m_catalog.size());
    for (qsizetype row = 0; row < m_catalog.size(); ++row) {
        const QString &id = m_catalog.at(row).id;
        if (!id.isEmpty())
            m_rowById.insert(id, row);
    }
}

const Ingredient *CatalogIngredientIndex::find(const QString &id) const
{
    const auto row = m_rowById.constFind(id);
    return row == m_rowById.cend() ? nullptr : &m_catalog.at(*row);
}
