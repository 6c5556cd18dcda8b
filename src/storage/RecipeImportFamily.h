#pragma once

#include "core/RecipeEnums.h"
#include "core/RecipeFamily.h"

#include <QDateTime>
#include <QList>
#include <QString>

struct RecipeImportResult;

/*
 * Turning a read recipe exchange file into a new family of "My Recipes":
 * a name that does not clash with the families already there, the recipe
 * type of the file's type text, and one active version with the file's
 * values. Pure; the recipes tab adds the family and refreshes its views.
 */
namespace RecipeImportFamily {

/**
 * `name` when no family has it (letter case ignored), else "name (Imported)",
 * else "name (Imported n)" with the first free n from 2.
 */
QString makeUniqueImportedFamilyName(const QString &name, const QList<RecipeFamily> &families);

/** The kind an imported type text spells (`baitTypeFromText`); anything else is a boilie. */
RecipeType recipeTypeFromText(const QString &text);

/**
 * The new family of an import: a unique name against `families`, the file's
 * type, and one active version created at `nowUtc` with ids given. Hook-bait
 * families keep no usage purpose; a named reference profile becomes an
 * imported, active selection; without a stored egg source the mode is inferred.
 */
RecipeFamily familyFromImport(const RecipeImportResult &imported, const QList<RecipeFamily> &families,
                              const QDateTime &nowUtc);

} // namespace RecipeImportFamily
