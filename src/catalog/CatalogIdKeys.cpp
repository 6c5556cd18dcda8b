/*
 * Answers row and alias questions from the filled key map; `key` must already be canonical, while
 * an alias target is canonicalised here.
 */
#include "CatalogIdKeys.h"

#include "catalog/CanonicalIngredientKey.h"

int CatalogIdKeys::firstIndexOfIdKey(const QString &key) const
{
    if (key.isEmpty())
        return -1;
    return m_firstByIdKey.value(key, -1);
}

QString CatalogIdKeys::applicableAliasTarget(const QString &key, const QString &target) const
{
    if (key.isEmpty() || target.isEmpty() || hasIdKey(key))
        return {};
    return hasIdKey(canonicalIngredientKey(target)) ? target : QString();
}
