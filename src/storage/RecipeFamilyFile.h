#pragma once

#include "core/RecipeFamilyFileLimits.h"
#include "platform/InputLimits.h"
#include "platform/OperationStatus.h"
#include "core/RecipeFamily.h"

#include <QByteArray>
#include <QList>
#include <QString>


/**
 * Reads a recipe family file (a top-level JSON array of family objects) into
 * `families`. Every family read gets valid ids and exactly one active version;
 * array elements that are not objects are dropped. An empty array is a valid
 * file and gives an empty list.
 *
 * On failure `families` is left untouched and the status says why:
 * "file_unreadable" (missing or cannot be opened), "file_too_large" (over
 * `kRecipeFamilyFileLimits`, not read) or "not_a_family_list" (not JSON, nested
 * too deep, not a JSON array, or an entry of it that is no object).
 */
OperationStatus loadRecipeFamiliesJson(const QString &path, QList<RecipeFamily> &families);

/** The same reader on bytes already in memory; "not_a_family_list" on failure. */
OperationStatus parseRecipeFamiliesJson(const QByteArray &bytes, QList<RecipeFamily> &families);

/** The file content for `families`: an indented JSON array in list order. */
QByteArray serializeRecipeFamiliesJson(const QList<RecipeFamily> &families);

/**
 * Writes `families` to `path` atomically: on failure the previous file is left
 * as it was and the status carries the writer's code and message. With
 * `rollingCopiesToKeep` above zero, the previous file is first copied into the
 * "backup" folder beside it, keeping that many copies.
 */
OperationStatus saveRecipeFamiliesJson(const QString &path, const QList<RecipeFamily> &families,
                                       int rollingCopiesToKeep = 0);
