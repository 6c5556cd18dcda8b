#pragma once

#include "core/Ingredient.h"

#include <QList>
#include <QString>

/** A catalog row with just the identity fields set. */
inline Ingredient identityRow(const QString &id, const QString &name, const QString &tab,
                              bool userAdded = false)
{
    Ingredient row;
    row.id = id;
    row.name = name;
    row.tab = tab;
    row.userAdded = userAdded;
    return row;
}
