/*
 * Translates check statuses, currency provenances and source types to the names kept in files and
 * back, and sets the currency of a candidate. The enum value is the index into a table of names,
 * so writing is an indexed read, and reading is a linear search whose position becomes the enum
 * value. Both directions end in a fallback instead of an error: NO_PRICE, legacy_unknown or
 * MANUAL. The conversions share no mutable state and can be called in any order.
 */
#include "prices/SupplierPriceRecords.h"

#include <array>

namespace {

// The position is the status code: "OFFLINE" sits at 12, the value of Offline. Reordering names
// here without the enum changes the meaning of both conversions.
constexpr std::array<const char *, 20> kStatusNames = {
    "OK",
    "AMBIGUOUS_PRICE",
    "MISSING_PACK_SIZE",
    "VARIANT_SELECTION_REQUIRED",
    "MULTIPLE_VARIANTS",
    "MULTIPLE_VARIANTS_NO_ITEMIZED_OFFERS",
    "CLIENT_SIDE_VARIANTS_NOT_PRESENT_IN_RESPONSE",
    "NO_PRICE",
    "MALFORMED_DATA",
    "UNSUPPORTED_CURRENCY",
    "CURRENCY_CONVERSION_REQUIRED",
    "NETWORK_ERROR",
    "OFFLINE",
    "TIMEOUT",
    "HTTP_ERROR",
    "UNSAFE_URL",
    "OVERSIZED_RESPONSE",
    "ADAPTER_PARSE_FAILED",
    "EVIDENCE_REQUIRED",
    "ACCESS_VERIFICATION_REQUIRED",
};

constexpr std::array<const char *, 6> kProvenanceNames = {
    "explicit_source", "symbol_derived", "retailer_expected", "user_selected", "missing", "legacy_unknown",
};

constexpr std::array<const char *, 5> kSourceTypeNames = {
    "MANUAL", "STRUCTURED_WEB", "SUPPORTED_ADAPTER", "OFFICIAL_API", "PARTNER_FEED",
};

} // namespace

bool isKnownSupplierPriceCheckStatus(int code)
{
    return code >= 0 && code < int(kStatusNames.size());
}

QString supplierPriceCheckStatusToString(int code)
{
    if (!isKnownSupplierPriceCheckStatus(code))
        return QString::fromLatin1(kStatusNames[int(SupplierPriceCheckStatus::NoPrice)]);
    return QString::fromLatin1(kStatusNames[std::size_t(code)]);
}

// The cast picks the int overload; without it this function would call itself without end.
QString supplierPriceCheckStatusToString(SupplierPriceCheckStatus status)
{
    return supplierPriceCheckStatusToString(int(status));
}

SupplierPriceCheckStatus supplierPriceCheckStatusFromString(const QString &name)
{
    const QString key = name.trimmed().toUpper();
    for (std::size_t i = 0; i < kStatusNames.size(); ++i) {
        if (key == QLatin1String(kStatusNames[i]))
            return SupplierPriceCheckStatus(int(i));
    }
    return SupplierPriceCheckStatus::NoPrice;
}

QString currencyProvenanceToString(CurrencyProvenance provenance)
{
    const int code = int(provenance);
    // Missing (4) is the last value looked up; 5 and anything outside the enum share the
    // legacy_unknown name.
    if (code < 0 || code > int(CurrencyProvenance::Missing))
        return QString::fromLatin1(kProvenanceNames[std::size_t(CurrencyProvenance::LegacyUnknown)]);
    return QString::fromLatin1(kProvenanceNames[std::size_t(code)]);
}

CurrencyProvenance currencyProvenanceFromString(const QString &name)
{
    const QString key = name.trimmed().toLower();
    for (std::size_t i = 0; i < kProvenanceNames.size(); ++i) {
        if (key == QLatin1String(kProvenanceNames[i]))
            return CurrencyProvenance(int(i));
    }
    return CurrencyProvenance::LegacyUnknown;
}

QString supplierPriceSourceTypeToString(SupplierPriceSourceType type)
{
    const int code = int(type);
    // Manual (0) takes this branch too, since index 0 is also the fallback.
    if (code < 1 || code >= int(kSourceTypeNames.size()))
        return QString::fromLatin1(kSourceTypeNames[0]);
    return QString::fromLatin1(kSourceTypeNames[std::size_t(code)]);
}

SupplierPriceSourceType supplierPriceSourceTypeFromString(const QString &name)
{
    const QString key = name.trimmed().toUpper();
    for (std::size_t i = 0; i < kSourceTypeNames.size(); ++i) {
        if (key == QLatin1String(kSourceTypeNames[i]))
            return SupplierPriceSourceType(int(i));
    }
    return SupplierPriceSourceType::Manual;
}

void SupplierPriceCandidate::setCurrency(const QString &code, CurrencyProvenance provenance)
{
    const QString trimmed = code.trimmed();
    // Clears both fields together, so an empty code is not left paired with the provenance that
    // was passed.
    if (trimmed.isEmpty()) {
        currency.clear();
        currencyProvenance = CurrencyProvenance::Missing;
        return;
    }
    currency = trimmed.toUpper();
    // " eur " passed as Missing becomes "EUR" with ExplicitSource; SymbolDerived, RetailerExpected
    // and UserSelected are kept as given.
    currencyProvenance = (provenance == CurrencyProvenance::Missing || provenance == CurrencyProvenance::LegacyUnknown)
                             ? CurrencyProvenance::ExplicitSource
                             : provenance;
}

void SupplierPriceCandidate::applyCurrencyEvidence(const QString &explicitCode, const QString &symbolCode)
{
    // Blank text counts as no statement: "  " with the symbol code "USD" gives USD as
    // SymbolDerived.
    if (!explicitCode.trimmed().isEmpty())
        setCurrency(explicitCode, CurrencyProvenance::ExplicitSource);
    else if (!symbolCode.trimmed().isEmpty())
        setCurrency(symbolCode, CurrencyProvenance::SymbolDerived);
    else
        setCurrency(QString(), CurrencyProvenance::Missing);
}
