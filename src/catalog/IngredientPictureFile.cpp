/*
 * Decides from a file's metadata whether it may serve as a picture, then reads it under the same
 * size cap; both steps report failure as a status, and nothing is kept between calls.
 */
#include "catalog/IngredientPictureFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

// Gives the free functions a tr() whose context is "IngredientPictureFile"; translations are found
// under that text.
struct IngredientPictureText
{
    Q_DECLARE_TR_FUNCTIONS(IngredientPictureFile)
};

} // namespace

OperationStatus checkIngredientPictureFile(const QString &path)
{
    const QFileInfo info(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (!info.isFile()) {
        return OperationStatus::failure(QStringLiteral("picture_missing"),
                                        IngredientPictureText::tr("The picture file %1 does not exist.").arg(shown));
    }
    if (info.size() == 0) {
        return OperationStatus::failure(QStringLiteral("picture_empty"),
                                        IngredientPictureText::tr("The picture file %1 is empty.").arg(shown));
    }
    // A file of exactly the cap passes; one byte more is refused.
    if (info.size() > kIngredientPictureMaxBytes) {
        return OperationStatus::failure(
            QStringLiteral("picture_too_large"),
            IngredientPictureText::tr("The picture file %1 is larger than %2.")
                .arg(shown, QLocale().formattedDataSize(kIngredientPictureMaxBytes)));
    }
    return OperationStatus::success();
}

OperationStatus readIngredientPictureFile(const QString &path, QByteArray *bytes)
{
    // Cleared before the check, so a refusal cannot leave an earlier picture in the caller's
    // buffer. The pointer must not be null.
    bytes->clear();
    if (const OperationStatus checked = checkIngredientPictureFile(path); !checked)
        return checked;
    // The file may have grown since it was checked: the read keeps to the cap too.
    return readFileWithinLimit(path, kIngredientPictureMaxBytes, bytes);
}
