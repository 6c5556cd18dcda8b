#pragma once

#include "core/inventory/InventoryItem.h"
#include "core/production/BatchRecord.h"
#include "platform/JsonRecordShape.h"

// The numbers the store readers allow, one table for every file that holds
// them (docs/ARCHITECTURE.md, "The data files", lists them). Each is what the
// program itself can write: a stored value outside is damage of its file.

/** A quantity of stock in grams or millilitres, as the inventory holds it (a lot, a balance, a batch line). */
inline constexpr JsonNumberRange kStoredStockAmount{0.0, kInventoryAmountMaximum};
/** A change of one item's stock in one ledger line: at most all of it, either way. */
inline constexpr JsonNumberRange kStoredStockChange{-kInventoryAmountMaximum, kInventoryAmountMaximum};
/** A batch's dry mix in kilograms; 0 stands for a size an old file did not record. */
inline constexpr JsonNumberRange kStoredBatchKg{0.0, kBatchKgMaximum};
/** A price or a cost: never below nothing. */
inline constexpr JsonNumberRange kStoredMoney{0.0};
