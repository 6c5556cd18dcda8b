#pragma once

#include "platform/InputLimits.h"
#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QString>

/**
 * The picture a user gives an ingredient is outside input: it is copied into
 * the data folder and decoded each time the ingredient is shown, so its file
 * is checked before either, with the same cap as a label's logo.
 */

/** Largest picture file an ingredient takes; a bigger one is neither copied nor read. */
inline constexpr qint64 kIngredientPictureMaxBytes = 8 * kMiB;

/**
 * Whether the file at `path` may be an ingredient's picture, decided without
 * reading it: refused with "picture_missing" when it does not exist or is no
 * file, "picture_empty" when it holds nothing and "picture_too_large" when it
 * is over kIngredientPictureMaxBytes. The message names the file.
 */
[[nodiscard]] OperationStatus checkIngredientPictureFile(const QString &path);

/**
 * The bytes of the picture file at `path`: refused unread as
 * `checkIngredientPictureFile` refuses, and when it grows past the cap while
 * being read. `bytes` is empty on failure.
 */
[[nodiscard]] OperationStatus readIngredientPictureFile(const QString &path, QByteArray *bytes);
