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
    return parseInventoryLotFile(bytes, path, root);
}

OperationStatus parseInventoryLotFile(const QByteArray &bytes, const QString &path, QJsonObject *root)
{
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
    // The store is always written as an object, even when it holds no price:
    // a blank file is what a cut-off write or a full disk leaves, not an empty store.
    if (bytes.trimmed().isEmpty())
        return OperationStatus::failure(QStringLiteral("supplier_prices_empty"),
                                        LotAndPriceFilesText::tr("The supplier price file %1 is empty.")
                                            .arg(QDir::toNativeSeparators(path)));
    QJsonDocument document;
    if (const OperationStatus parsed = parseJsonWithinLimit(bytes, kLotAndPriceFileLimits.maxJsonDepth, &document);
        !parsed)
        return parsed;
    // "[]" or a bare value is no store: it is set aside like broken JSON,
    // never replaced by an empty store at the next save.
    if (!document.isObject())
        return OperationStatus::failure(
            QStringLiteral("supplier_prices_not_object"),
            LotAndPriceFilesText::tr("The supplier price file %1 does not hold a JSON object.")
                .arg(QDir::toNativeSeparators(path)));
    // The store writes its ingredients even when it holds none: an object
    // without them is another store's file (the lot file, say), not empty prices.
    if (!document.object().value(QLatin1String("ingredients")).isObject())
        return OperationStatus::failure(
            QStringLiteral("supplier_prices_not_a_store"),
            LotAndPriceFilesText::tr("The supplier price file %1 holds no supplier prices.")
                .arg(QDir::toNativeSeparators(path)));
    *content = std::move(bytes);
    return OperationStatus::success();
}
