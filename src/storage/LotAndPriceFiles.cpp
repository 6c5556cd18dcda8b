#include "storage/LotAndPriceFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>

namespace {

struct LotAndPriceFilesText
{
    Q_DECLARE_TR_FUNCTIONS(LotAndPriceFiles)
};

} // namespace

OperationStatus readInventoryLotFile(const QString &path, QJsonObject *root)
{
    QByteArray bytes;
    if (const OperationStatus read = readFileWithinLimit(path, kLotAndPriceFileLimits.maxBytes, &bytes); !read)
        return read;
    QJsonDocument document;
    if (const OperationStatus parsed = parseJsonWithinLimit(bytes, kLotAndPriceFileLimits.maxJsonDepth, &document);
        !parsed)
        return parsed;
    if (!document.isObject())
        return OperationStatus::failure(QStringLiteral("inventory_lots_not_object"),
                                        LotAndPriceFilesText::tr("The inventory lot file %1 does not hold a JSON object.")
                                            .arg(QDir::toNativeSeparators(path)));
    *root = document.object();
    return OperationStatus::success();
}

OperationStatus readSupplierPriceFile(const QString &path, QByteArray *content)
{
    QByteArray bytes;
    if (const OperationStatus read = readFileWithinLimit(path, kLotAndPriceFileLimits.maxBytes, &bytes); !read)
        return read;
    if (!bytes.trimmed().isEmpty()) {
        QJsonDocument document;
        if (const OperationStatus parsed =
                parseJsonWithinLimit(bytes, kLotAndPriceFileLimits.maxJsonDepth, &document);
            !parsed)
            return parsed;
    }
    *content = std::move(bytes);
    return OperationStatus::success();
}
