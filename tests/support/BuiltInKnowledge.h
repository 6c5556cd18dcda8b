#pragma once

#include "core/Ingredient.h"

#include <QList>
#include <QString>

namespace TestSupport {

/**
 * Loads the shipped catalog into `catalog` and publishes the shipped
 * intelligence file as the shared analysis snapshot, as the application does
 * at start. Returns an empty text on success, else what failed.
 */
QString loadBuiltInCatalogAndKnowledge(QList<Ingredient> *catalog);

} // namespace TestSupport
