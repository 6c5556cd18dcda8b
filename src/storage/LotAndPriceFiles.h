#pragma once

#include "platform/InputLimits.h"
#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

/**
 * Limits of the inventory lot file and the supplier price file: the lot ledger
 * and the price history grow with use. A few years of production (10,000 lots,
 * 100,000 lot usages) write a lot file of about 94 MB, ten years (40,000 lots,
 * 400,000 usages) about 380 MB: the limit leaves room for more than twice that,
 * so a file the program wrote is never one it refuses to read.
 */
inline constexpr InputLimits kLotAndPriceFileLimits{1024 * kMiB, 64};

/**
 * Reads the inventory lot file into `root`: a JSON object. Fails with the
 * limit codes of `readFileWithinLimit` and `parseJsonWithinLimit` (their
 * messages name the file or the depth and the limit), "not_json" or
 * "inventory_lots_not_object"; `root` is left untouched then.
 */
[[nodiscard]] OperationStatus readInventoryLotFile(const QString &path, QJsonObject *root);
/** The same for the file's bytes read already; `path` names the file in the messages. */
[[nodiscard]] OperationStatus parseInventoryLotFile(const QByteArray &bytes, const QString &path, QJsonObject *root);

/**
 * Reads the supplier price file into `content`, as it is: a JSON object.
 * Fails like `readInventoryLotFile`, with "supplier_prices_empty" for a blank
 * file (the store always writes an object), "supplier_prices_not_object" for
 * other JSON and "supplier_prices_not_a_store" for an object without its
 * "ingredients" object; `content` is left untouched then.
 */
[[nodiscard]] OperationStatus readSupplierPriceFile(const QString &path, QByteArray *content);
