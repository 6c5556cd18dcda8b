#pragma once

#include <QList>
#include <QString>

struct Ingredient;

/**
 * Rules that every reader and writer of ingredient rows applies to single
 * fields, kept in one place so the catalog file, the CSV and the dialogs agree.
 */

/**
 * The matching key of an ingredient row: its id lower-cased, then trimmed.
 * Catalog assembly and the user-meta store match rows by it; it is not the
 * canonical ingredient key of the identity code.
 */
QString ingredientRowKey(const QString &id);

/**
 * The first row of `catalog` whose `ingredientRowKey` is that of `id` (blanks
 * around `id` ignored), or nullptr when `catalog` is null, `id` is blank or no
 * row matches. The pointer is valid until the catalog changes.
 */
Ingredient *findCatalogRowByKey(QList<Ingredient> *catalog, const QString &id);

/**
 * The id derived from a name when a catalog row gives none: lower-cased,
 * trimmed, every space and "-" turned into "_", then every character other
 * than a–z, 0–9 and "_" removed ("Chicken-Liver Powder" → "chicken_liver_powder").
 */
QString ingredientIdFromName(const QString &name);

/**
 * The line kind of a catalog row: "flavour" when `category` contains
 * "flavour", "flavor" or "aroma"; otherwise "liquid" when `physicalState`
 * contains "liquid"; otherwise "dry". Both tests ignore case.
 */
QString ingredientTabFor(const QString &category, const QString &physicalState);

/** `percent` clamped to −1..100 as writers store `dryEggPowderPercent`. */
int clampedDryEggPowderPercent(int percent);
