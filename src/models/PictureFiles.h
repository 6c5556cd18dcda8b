#pragma once

#include "platform/OperationStatus.h"

#include <QImage>
#include <QString>

/**
 * The two pictures a user brings in, decoded: a label's logo and an
 * ingredient's picture. Each file passes its reader's own checks first (its
 * size cap above all), then Qt decodes it under an allocation limit, since a
 * small file can still declare a huge picture. Gui code only, no widgets: the
 * label renderer and the ingredient panel show what these give.
 */
namespace PictureFiles {

/** Most Qt may allocate for one decoded picture, in MiB (a 8192 × 8192 picture at 32 bits takes 256). */
inline constexpr int kAllocationLimitMiB = 256;

/**
 * The logo file at `path` decoded into `image`: refused as `readBrandingLogo`
 * refuses, or with "logo_not_an_image" when Qt cannot decode it within the
 * limit. `image` is null on failure and the message says why.
 */
[[nodiscard]] OperationStatus readLogoImage(const QString &path, QImage *image);

/**
 * The ingredient picture at `path` (a file or a resource) decoded into
 * `image`: refused as `readIngredientPictureFile` refuses, or with
 * "picture_not_an_image" when Qt cannot decode it within the limit. `image`
 * is null on failure and the message says why.
 */
[[nodiscard]] OperationStatus readIngredientPicture(const QString &path, QImage *image);

} // namespace PictureFiles
