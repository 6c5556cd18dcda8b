#pragma once

#include "core/Ingredient.h"
#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

/**
 * What the fuzz targets share: one scratch folder per process, the small
 * catalog they match against and the check every refusal must pass.
 */
namespace FuzzSupport {

/** An id no input can give; a refused load must leave a row with it in place. */
inline const QString kSentinelId = QStringLiteral("fuzz_sentinel_row");

/** `name` in the one scratch folder of the process (removed when it ends). */
QString scratchPath(const char *name);

/** Writes `bytes` to the scratch file `name`; empty path when the write failed. */
QString inputFile(const char *name, const QByteArray &bytes);

/** What broke when a refusal carries no message; empty when it has one. */
QString refusedWithoutMessage(const OperationStatus &status);

/** A catalog row: a dry tab weighs in grams, a liquid one in millilitres. */
Ingredient fixtureIngredient(const char *id, const char *name, const char *tab);

/** Five rows of the built-in catalog's kinds, two of them liquids. */
QList<Ingredient> fixtureCatalog();

/** The ids of `fixtureCatalog()`, in its order. */
QStringList fixtureCatalogIds();

} // namespace FuzzSupport
