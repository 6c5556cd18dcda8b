/*
 * Gives the inventory enums their stored words and translated labels, makes new record ids, and
 * works out a lot's expiry state and display number. The enum conversions mostly go through
 * constant tables in which an enum's number is the row index. Stored words are never translated,
 * so files do not depend on the language. Unknown words and out-of-range numbers end in a fallback
 * value instead of an error.
 */
#include "inventory/InventoryRecords.h"

#include <QCoreApplication>
#include <QUuid>

#include <array>

namespace {

// Supplies tr() with the context "InventoryLot". It must equal the context in the
// QT_TRANSLATE_NOOP entries below, or their translations are not found.
struct InventoryLotText
{
    Q_DECLARE_TR_FUNCTIONS(InventoryLot)
};

struct InventoryTransactionText
{
    Q_DECLARE_TR_FUNCTIONS(InventoryTransaction)
};

// `stored` is the word written and compared exactly. `label` is the untranslated source text; tr()
// translates it at each call, because a constexpr table cannot hold a translation.
struct Word
{
    const char *stored;
    const char *label;
};

// The rows must keep the order of LotTrackingMode, since the index is cast to the enum and back.
// Row 0 is also the fallback.
constexpr std::array<Word, 3> kModes = {{
    {"AggregateOnly", QT_TRANSLATE_NOOP("InventoryLot", "Stock without lots")},
    {"LotTracked", QT_TRANSLATE_NOOP("InventoryLot", "Stock in lots")},
    {"HybridTransition", QT_TRANSLATE_NOOP("InventoryLot", "Stock partly in lots")},
}};

// Same rule as for the modes: row order is enum order, and an unknown status falls back to row 0,
// "Available".
constexpr std::array<Word, 7> kStatuses = {{
    {"Available", QT_TRANSLATE_NOOP("InventoryLot", "Available")},
    {"Opened", QT_TRANSLATE_NOOP("InventoryLot", "Opened")},
    {"Reserved", QT_TRANSLATE_NOOP("InventoryLot", "Reserved")},
    {"Depleted", QT_TRANSLATE_NOOP("InventoryLot", "Depleted")},
    {"Expired", QT_TRANSLATE_NOOP("InventoryLot", "Expired")},
    {"Quarantined", QT_TRANSLATE_NOOP("InventoryLot", "Quarantined")},
    {"Archived", QT_TRANSLATE_NOOP("InventoryLot", "Archived")},
}};

// Bare words without labels, so the Word helpers do not fit and the two conversions for this type
// do their own search and range check. The order must follow the enum.
constexpr std::array<const char *, 13> kLotTransactionTypes = {
    "OpeningBalance",       "Receipt",          "Consumption",       "AdjustmentCorrection", "AdjustmentSpillage",
    "AdjustmentDamage",     "AdjustmentSample", "AdjustmentStockCount", "AdjustmentReturn", "AdjustmentOther",
    "Reservation",          "ReservationRelease", "Migration",
};

constexpr std::array<Word, 9> kTransactionTypes = {{
    {"BatchCommit", QT_TRANSLATE_NOOP("InventoryTransaction", "Batch commit")},
    {"BatchDelete", QT_TRANSLATE_NOOP("InventoryTransaction", "Batch delete")},
    {"ObservationSave", QT_TRANSLATE_NOOP("InventoryTransaction", "Observation save")},
    {"ObservationEdit", QT_TRANSLATE_NOOP("InventoryTransaction", "Observation edit")},
    {"LotAdjustment", QT_TRANSLATE_NOOP("InventoryTransaction", "Lot adjustment")},
    {"ManualCorrection", QT_TRANSLATE_NOOP("InventoryTransaction", "Manual correction")},
    {"Import", QT_TRANSLATE_NOOP("InventoryTransaction", "Import")},
    {"Restore", QT_TRANSLATE_NOOP("InventoryTransaction", "Restore")},
    {"Migration", QT_TRANSLATE_NOOP("InventoryTransaction", "Migration")},
}};

// Taken from the enumerators, so the fallbacks stay right if rows are added to table and enum
// together.
constexpr int kFallbackLotTransactionType = int(InventoryLotTransactionType::AdjustmentOther);
constexpr int kFallbackTransactionType = int(InventoryTransactionType::ManualCorrection);

// The comparison is exact, including letter case: in kStatuses "Expired" gives 4, while "expired"
// gives the fallback.
template<std::size_t N>
int indexOf(const std::array<Word, N> &words, const QString &text, int fallback)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (text == QLatin1String(words[i].stored))
            return int(i);
    }
    return fallback;
}

// The range check covers enum values cast from bad numbers: with 9 rows, -1 and 9 both take the
// fallback row. The fallback itself is not checked and must be a valid index.
template<std::size_t N>
const Word &wordAt(const std::array<Word, N> &words, int value, int fallback)
{
    return words[std::size_t(value >= 0 && value < int(N) ? value : fallback)];
}

// The prefix shows the kind of record, and the random UUID makes ids distinct without a counter or
// a look at existing records.
QString newId(const char *prefix)
{
    return QLatin1String(prefix) + QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

} // namespace

QString lotTrackingModeText(LotTrackingMode mode)
{
    return QLatin1String(wordAt(kModes, int(mode), 0).stored);
}

QString lotStatusText(InventoryLotStatus status)
{
    return QLatin1String(wordAt(kStatuses, int(status), 0).stored);
}

QString lotTransactionTypeText(InventoryLotTransactionType type)
{
    const int value = int(type);
    return QLatin1String(kLotTransactionTypes[std::size_t(
        value >= 0 && value < int(kLotTransactionTypes.size()) ? value : kFallbackLotTransactionType)]);
}

QString inventoryTransactionTypeText(InventoryTransactionType type)
{
    return QLatin1String(wordAt(kTransactionTypes, int(type), kFallbackTransactionType).stored);
}

// Written as a switch without a table; a value outside the enum also gives "None".
QString lotSuggestionPolicyText(LotSuggestionPolicy policy)
{
    switch (policy) {
    case LotSuggestionPolicy::FIFO:
        return QStringLiteral("FIFO");
    case LotSuggestionPolicy::FEFO:
        return QStringLiteral("FEFO");
    case LotSuggestionPolicy::None:
        break;
    }
    return QStringLiteral("None");
}

LotTrackingMode lotTrackingModeFromText(const QString &text)
{
    return LotTrackingMode(indexOf(kModes, text, 0));
}

InventoryLotStatus lotStatusFromText(const QString &text)
{
    return InventoryLotStatus(indexOf(kStatuses, text, 0));
}

// The inverse of lotTransactionTypeText; a word not in the table becomes AdjustmentOther, so the
// original word is not kept.
InventoryLotTransactionType lotTransactionTypeFromText(const QString &text)
{
    for (std::size_t i = 0; i < kLotTransactionTypes.size(); ++i) {
        if (text == QLatin1String(kLotTransactionTypes[i]))
            return InventoryLotTransactionType(i);
    }
    return InventoryLotTransactionType::AdjustmentOther;
}

InventoryTransactionType inventoryTransactionTypeFromText(const QString &text)
{
    return InventoryTransactionType(indexOf(kTransactionTypes, text, kFallbackTransactionType));
}

QString lotTrackingModeLabel(LotTrackingMode mode)
{
    return InventoryLotText::tr(wordAt(kModes, int(mode), 0).label);
}

QString lotTrackingModeExplanation(LotTrackingMode mode)
{
    switch (mode) {
    case LotTrackingMode::LotTracked:
        return InventoryLotText::tr("All stock of this ingredient is in lots; batches take it from the lots, the "
                                    "lot that expires first first.");
    case LotTrackingMode::HybridTransition:
        return InventoryLotText::tr("Part of the stock is not in any lot; batches use that part first, then the "
                                    "lots, the lot that expires first first.");
    // Values outside the enum share this text, in line with the row 0 fallback of
    // lotTrackingModeLabel.
    case LotTrackingMode::AggregateOnly:
    default:
        return InventoryLotText::tr("The stock is one quantity without lots; batches take from it directly.");
    }
}

QString lotStatusLabel(InventoryLotStatus status)
{
    return InventoryLotText::tr(wordAt(kStatuses, int(status), 0).label);
}

QString inventoryTransactionTypeLabel(InventoryTransactionType type)
{
    return InventoryTransactionText::tr(wordAt(kTransactionTypes, int(type), kFallbackTransactionType).label);
}

QString newLotId()
{
    return newId("ilot.");
}

QString newLotTransactionId()
{
    return newId("iltx.");
}

QString newLotUsageId()
{
    return newId("plusage.");
}

QString newInventoryTransactionId()
{
    return newId("itx.");
}

// The expiry day itself does not count as expired. With `day` 1 June and 7 warning days, 31 May is
// Expired, 1 to 8 June are ExpiringSoon and 9 June is NotExpiring.
LotExpiryState InventoryLot::expiryState(const QDate &day, int warningDays) const
{
    if (!hasExpiryDate || !expiryDate.isValid())
        return LotExpiryState::NoExpiryDate;
    // Must come before the warning test: a past date gives a negative number of days, which would
    // pass as ExpiringSoon.
    if (expiryDate < day)
        return LotExpiryState::Expired;
    return day.daysTo(expiryDate) <= warningDays ? LotExpiryState::ExpiringSoon : LotExpiryState::NotExpiring;
}

// The first number that is not blank wins, the internal one before the supplier's: "  " and "A-17
// " give "A-17". Without either, the text is built from ingredient and date, so it need not be
// unique and must not serve as a key.
QString lotNumberText(const QString &internalLotNumber, const QString &supplierLotNumber,
                      const QString &ingredientName, const QDate &receivedDate)
{
    if (!internalLotNumber.trimmed().isEmpty())
        return internalLotNumber.trimmed();
    if (!supplierLotNumber.trimmed().isEmpty())
        return supplierLotNumber.trimmed();
    // The generated id is the program's key, not a name: a lot nobody numbered is the delivery it came in.
    const QString date = receivedDate.isValid() ? receivedDate.toString(Qt::ISODate) : InventoryLotText::tr("on an unknown date");
    const QString name = ingredientName.trimmed().isEmpty() ? InventoryLotText::tr("Ingredient") : ingredientName.trimmed();
    // Both values go into one arg call, so a "%2" inside an ingredient name is not replaced by the
    // date.
    return InventoryLotText::tr("%1 lot received %2").arg(name, date);
}

QString InventoryLot::numberText() const
{
    return lotNumberText(internalLotNumber, supplierLotNumber, frozenIngredientName, receivedDate);
}
