#pragma once

#include "core/Ingredient.h"

#include <QByteArray>
#include <QString>

/** The 30 analysis-relevant fields of one ingredient joined by "|"; texts trimmed and lower-cased. */
QString catalogFingerprintLine(const Ingredient &ingredient);

/** "count=N" then one line per ingredient sorted by lower-cased id, joined by line feeds, as UTF-8. */
QByteArray catalogFingerprintPayload(const IngredientCatalog &catalog);

/** SHA-1 of the payload as 40 lower-case hex digits; independent of row order and text case. */
QString catalogFingerprint(const IngredientCatalog &catalog);
