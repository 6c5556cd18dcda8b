#pragma once

#include "platform/InputLimits.h"
#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

/**
 * Limits of the inventory lot file and the supplier price file: the lot ledger
 * and the price history grow with use, yet stay far below them.
 */
inline constexpr InputLimits kLotAndPriceFileLimits{64 * kMiB, 64};

/**
 * Reads the inventory lot file into `root`: a JSON object. Fails with the
 * limit codes of `readFileWithinLimit` and `parseJsonWithinLimit` (their
 * messages name the file or the depth and the limit), "not_json" or
 * "inventory_lots_not_object"; `root` is left untouched then.
 */
[[nodiscard]] OperationStatus readInventoryLotFile(const QString &path, QJsonObject *root);

/**
 * Reads the supplier price file into `content`, as it is: a JSON object.
 * Fails like `readInventoryLotFile`, with "supplier_prices_empty" for a blank
 * file (the store always writes an object) and "supplier_prices_not_object"
 * for other JSON; `content` is left untouched then.
 */
[[nodiscard]] OperationStatus readSupplierPriceFile(const QString &path, QByteArray *content);
