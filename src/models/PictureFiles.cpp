#include "models/PictureFiles.h"

#include "catalog/IngredientPictureFile.h"
#include "production/LabelBranding.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>

namespace {

// The logo's message keeps the context the label renderer gave it.
struct LogoText
{
    Q_DECLARE_TR_FUNCTIONS(BatchLabelRenderer)
};

struct PictureText
{
    Q_DECLARE_TR_FUNCTIONS(IngredientPictureFile)
};

/** Decodes `bytes` under the allocation limit; on failure the reader's reason in `reason`. */
QImage decodeWithinLimit(QByteArray bytes, QString *reason)
{
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly)) {
        *reason = buffer.errorString();
        return QImage();
    }
    QImageReader reader(&buffer);
    reader.setAllocationLimit(PictureFiles::kAllocationLimitMiB);
    QImage decoded = reader.read();
    if (decoded.isNull())
        *reason = reader.errorString();
    return decoded;
}

} // namespace

OperationStatus PictureFiles::readLogoImage(const QString &path, QImage *image)
{
    *image = QImage();
    QByteArray bytes;
    if (const OperationStatus read = readBrandingLogo(path, &bytes); !read)
        return read;
    QString reason;
    QImage decoded = decodeWithinLimit(std::move(bytes), &reason);
    if (decoded.isNull()) {
        return OperationStatus::failure(QStringLiteral("logo_not_an_image"),
                                        LogoText::tr("The logo file %1 could not be read as a picture (%2).")
                                            .arg(QDir::toNativeSeparators(path.trimmed()), reason));
    }
    *image = std::move(decoded);
    return OperationStatus::success();
}

OperationStatus PictureFiles::readIngredientPicture(const QString &path, QImage *image)
{
    *image = QImage();
    QByteArray bytes;
    if (const OperationStatus read = readIngredientPictureFile(path, &bytes); !read)
        return read;
    QString reason;
    QImage decoded = decodeWithinLimit(std::move(bytes), &reason);
    if (decoded.isNull()) {
        return OperationStatus::failure(QStringLiteral("picture_not_an_image"),
                                        PictureText::tr("The picture file %1 could not be read as a picture (%2).")
                                            .arg(QDir::toNativeSeparators(path), reason));
    }
    *image = std::move(decoded);
    return OperationStatus::success();
}
