#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

/**
 * Result of one price check or of reading one page. Codes are stored by name
 * ("supplier_price_intelligence.json", the "[PRICE]" log line); the user text
 * of each code belongs to the status presenter.
 */
enum class SupplierPriceCheckStatus : int {
    Ok = 0,
    AmbiguousPrice = 1,
    MissingPackSize = 2,
    VariantSelectionRequired = 3,
    MultipleVariants = 4,
    MultipleVariantsNoItemizedOffers = 5,
    ClientSideVariantsNotPresentInResponse = 6,
    NoPrice = 7,
    MalformedData = 8,
    UnsupportedCurrency = 9,
    CurrencyConversionRequired = 10,
    NetworkError = 11,
    Offline = 12,
    Timeout = 13,
    HttpError = 14,
    UnsafeUrl = 15,
    OversizedResponse = 16,
    AdapterParseFailed = 17,
    EvidenceRequired = 18,
    AccessVerificationRequired = 19,
};

/** How a currency code was obtained; stored in lower case. */
enum class CurrencyProvenance : int {
    ExplicitSource = 0,
    SymbolDerived = 1,
    RetailerExpected = 2,
    UserSelected = 3,
    Missing = 4,
    LegacyUnknown = 5,
};

/** Where an observed price came from; stored in upper case. */
enum class SupplierPriceSourceType : int {
    Manual = 0,
    StructuredWeb = 1,
    SupportedAdapter = 2,
    OfficialApi = 3,
    PartnerFeed = 4,
};

/** How a candidate's price was obtained. */
enum class SupplierPriceOrigin : int {
    Unspecified = 0,
    Stated = 1,
    Computed = 3,
};

/** What kind of offer a candidate is. */
enum class SupplierOfferKind : int {
    Unspecified = 0,
    QuantityTier = 2,
    DistinctPackage = 4,
};

/** The stored name of `status`; a value outside the table gives "NO_PRICE". */
QString supplierPriceCheckStatusToString(SupplierPriceCheckStatus status);
/** Same for a raw code (adapters and files may carry any integer). */
QString supplierPriceCheckStatusToString(int code);
/**
 * The status named by `name` (trimmed, any case). An unknown name reads as
 * NO_PRICE: a status this version does not know never passes for a
 * successful check.
 */
SupplierPriceCheckStatus supplierPriceCheckStatusFromString(const QString &name);
/** True when `code` names one of the twenty statuses. */
bool isKnownSupplierPriceCheckStatus(int code);

/** The stored name; a value outside 0..4 gives "legacy_unknown". */
QString currencyProvenanceToString(CurrencyProvenance provenance);
/** Trimmed, any case; an unknown text gives LegacyUnknown. */
CurrencyProvenance currencyProvenanceFromString(const QString &name);

/** The stored name; a value outside 1..4 gives "MANUAL". */
QString supplierPriceSourceTypeToString(SupplierPriceSourceType type);
/** Trimmed, any case; an unknown text gives Manual. */
SupplierPriceSourceType supplierPriceSourceTypeFromString(const QString &name);

/** One priced offer read from a shop page. */
struct SupplierPriceCandidate
{
    QString id;
    QString label;
    QString productName;
    QString sku;
    /** Price of one package, in `currency`. */
    double price = 0.0;
    /** Upper-case code, or empty when unknown. */
    QString currency;
    CurrencyProvenance currencyProvenance = CurrencyProvenance::Missing;
    double packAmount = 0.0;
    /** Canonical pack unit word ("g", "kg", "ml", "l", "unit") or an unknown word. */
    QString packUnit;
    /** Price per g, ml or piece; written by candidate selection. */
    double normalizedUnitPrice = 0.0;
    bool packSizeKnown = false;
    bool normalizedUnitPriceKnown = false;
    QString productCode;
    /** Which reader produced the offer ("JSON-LD Offer", "HTML select data-price", an adapter's text). */
    QString source;
    QString availability;
    bool available = true;
    /** How sure the reader that produced it is, 0..1; only adapters fill it. */
    double confidence = 0.0;
    /** Order in which the reader met the offer on the page. */
    int sourceOrder = 0;
    SupplierPriceOrigin priceOrigin = SupplierPriceOrigin::Unspecified;
    SupplierOfferKind offerKind = SupplierOfferKind::Unspecified;

    /**
     * Sets the currency: a blank code clears it with provenance Missing; any
     * other is trimmed and upper-cased, and a Missing or LegacyUnknown
     * provenance becomes ExplicitSource, so a known currency always carries a
     * real provenance.
     */
    void setCurrency(const QString &code, CurrencyProvenance provenance);
    /**
     * The stated code wins (ExplicitSource), else a code read from a currency
     * sign (SymbolDerived), else no currency.
     */
    void applyCurrencyEvidence(const QString &explicitCode, const QString &symbolCode);
};

using SupplierPriceCandidates = QList<SupplierPriceCandidate>;

/** What reading one page gave. */
struct SupplierPriceExtractionResult
{
    SupplierPriceCheckStatus status = SupplierPriceCheckStatus::NoPrice;
    SupplierPriceCandidates candidates;
    QString detail;
    int selectedIndex = 0;
};

/** What one price check gave; emitted once per finished check. */
struct SupplierPriceCheckOutcome
{
    SupplierPriceCheckStatus status = SupplierPriceCheckStatus::NoPrice;
    SupplierPriceCandidates candidates;
    int selectedIndex = 0;
    /** A policy reason, a network error text, an HTTP status number or a parser's note. */
    QString detail;
    /** Host of the checked address, fully decoded. */
    QString host;
    int httpStatus = 0;
    qint64 durationMs = 0;
    quint64 requestId = 0;
};

Q_DECLARE_METATYPE(SupplierPriceCheckOutcome)
