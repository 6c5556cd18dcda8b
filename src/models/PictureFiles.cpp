/*
 * Gets a picture file's bytes from the reader for its kind, then decodes those bytes in memory, so
 * Qt never opens the path itself. Both public functions only supply the reader, the refusal code
 * and the message; `decodeRead` does the rest. It clears the caller's image first and fills it
 * only after a complete decode.
 */
#include "models/PictureFiles.h"

#include "catalog/IngredientPictureFile.h"
#include "production/LabelBranding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

namespace {

// Fixes the translation context as the text "PictureFiles"; translations are looked up under it,
// so changing it loses them.
struct LogoText
{
    Q_DECLARE_TR_FUNCTIONS(PictureFiles)
};

struct PictureText
{
    Q_DECLARE_TR_FUNCTIONS(IngredientPictureFile)
};

/**
 * `read`'s refusal as it is, else `bytes` decoded into `image` under the
 * allocation limit; a picture Qt cannot decode is refused with `code` and
 * `failed(reason)` as the message, the reason being Qt's.
 */
template<typename Message>
OperationStatus decodeRead(const OperationStatus &read, QByteArray bytes, const char *code, Message failed,
                           QImage *image)
{
    *image = QImage();
    if (!read)
        return read;
    // The buffer refers to `bytes` without copying, so `bytes` must outlive the reader.
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return OperationStatus::failure(QLatin1String(code), failed(buffer.errorString()));
    QImageReader reader(&buffer);
    // Must be set before `read()`, which allocates the picture.
    reader.setAllocationLimit(PictureFiles::kAllocationLimitMiB);
    QImage decoded = reader.read();
    if (decoded.isNull())
        return OperationStatus::failure(QLatin1String(code), failed(reader.errorString()));
    *image = std::move(decoded);
    return OperationStatus::success();
}

} // namespace

OperationStatus PictureFiles::readLogoImage(const QString &path, QImage *image)
{
    QByteArray bytes;
    // A statement of its own: `bytes` must be filled before it is moved into the call below, as
    // the order of arguments is unspecified.
    const OperationStatus read = readBrandingLogo(path, &bytes);
    return decodeRead(read, std::move(bytes), "logo_not_an_image", [&path](const QString &reason) {
        return LogoText::tr("The logo file %1 could not be read as a picture (%2).")
            .arg(QDir::toNativeSeparators(path.trimmed()), reason);
    }, image);
}

OperationStatus PictureFiles::readIngredientPicture(const QString &path, QImage *image)
{
    QByteArray bytes;
    const OperationStatus read = readIngredientPictureFile(path, &bytes);
    return decodeRead(read, std::move(bytes), "picture_not_an_image", [&path](const QString &reason) {
        return PictureText::tr("The picture file %1 could not be read as a picture (%2).")
            .arg(QDir::toNativeSeparators(path), reason);
    }, image);
}
