#pragma once

#include "prices/SupplierPriceRecords.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

/** One linked shop product page of an ingredient. */
struct SupplierProductLink
{
    /** A random UUID without braces (`newSupplierLinkId`). */
    QString linkId;
    QString ingredientId;
    QString supplierName;
    QString supplierWebsite;
    QString productUrl;
    QString supplierProductCode;
    /** Pack size this link is checked for; 0 or less means not set. */
    double preferredPackAmount = 0.0;
    QString preferredPackUnit;
    QString currency;
    CurrencyProvenance currencyProvenance = CurrencyProvenance::Missing;
    /** UTC; the last attempt, whether it found a price or failed. */
    QDateTime lastCheckedAt;
    /**
     * UTC; the last check that found a price, or the last applied price. Files
     * written before it was kept carry none: `lastSuccessfulCheck` reads the
     * attempt time of a successful last check instead.
     */
    QDateTime lastSucceededAt;
    /** Last package price found or applied, in `currency`; 0 when none. */
    double lastSuccessfulPrice = 0.0;
    /** That price per g, ml or piece; 0 when none. */
    double lastNormalizedPrice = 0.0;
    SupplierPriceCheckStatus lastCheckStatus = SupplierPriceCheckStatus::Ok;
    bool hasLastCheckStatus = false;
    QString lastCheckDetail;
    bool preferred = false;
};

/** One observed price of an ingredient. */
struct SupplierPriceObservation
{
    /** UTC. */
    QDateTime timestamp;
    QString ingredientId;
    QString supplier;
    QString productUrl;
    QString supplierProductCode;
    QString candidateLabel;
    double packagePrice = 0.0;
    QString currency;
    CurrencyProvenance currencyProvenance = CurrencyProvenance::Missing;
    double packAmount = 0.0;
    QString packUnit;
    double normalizedUnitPrice = 0.0;
    QString normalizedUnit;
    SupplierPriceSourceType sourceType = SupplierPriceSourceType::Manual;
    /** Only codes 0..10 survive the file. */
    SupplierPriceCheckStatus status = SupplierPriceCheckStatus::Ok;
    bool appliedToInventory = false;
};

/** Links and observed prices of one ingredient. */
struct SupplierPriceIntelligenceEntry
{
    QString ingredientId;
    /**
     * In the order they were added. No link is added past `kMaxLinks`; a file
     * that holds more keeps them all.
     */
    QList<SupplierProductLink> links;
    /** Newest first; at most `kMaxObservations`. */
    QList<SupplierPriceObservation> observations;
    QString preferredLinkId;
};

/**
 * Supplier links and observed prices per ingredient, the content of
 * "supplier_price_intelligence.json". A plain value; ingredient ids are
 * trimmed before every lookup, link ids compared exactly. Operations change
 * the content only: reading and writing the file (`readSupplierPriceFile`,
 * the session's writer) and notifying are the holder's.
 */
class SupplierPriceIntelligenceStore
{
public:
    static constexpr int kMaxLinks = 8;
    static constexpr int kMaxObservations = 40;

    /** Replaces the content with a parsed file's top-level object. */
    void readJson(const QJsonObject &root);
    /** The file's top-level object: entries with a link or an observation. */
    QJsonObject toJson() const;
    /** The file's bytes, indented. */
    QByteArray toJsonBytes() const;

    bool isEmpty() const { return m_entries.isEmpty(); }
    /** The stored ingredient ids, sorted. */
    QStringList ingredientIds() const;
    bool hasIngredient(const QString &ingredientId) const;
    /** A copy of the entry, or a new empty one carrying the trimmed id (not stored). */
    SupplierPriceIntelligenceEntry entry(const QString &ingredientId) const;
    QList<SupplierPriceObservation> observations(const QString &ingredientId) const;
    /**
     * The link named by the entry's preferred id, else the first flagged
     * preferred, else the first link, else an empty link (empty `linkId`).
     */
    SupplierProductLink preferredLink(const QString &ingredientId) const;
    SupplierProductLink linkById(const QString &ingredientId, const QString &linkId) const;

    /** Adds or replaces a link by id; false for a blank ingredient id or a ninth link. */
    bool upsertLink(const SupplierProductLink &link);
    /**
     * Adds or replaces a link (matched by id, or by address and supplier
     * ignoring case, when it takes the incoming id) and makes it the preferred
     * one. With eight links and no match the last link gives way, so the cap
     * holds and the preferred id names a stored link.
     */
    void upsertPreferredLink(const SupplierProductLink &link);
    /** Marks `linkId` (as given) preferred; an unknown ingredient changes nothing. */
    void setPreferredLink(const QString &ingredientId, const QString &linkId);
    /** Removes one link and picks a new preferred one; false when there is no such link. */
    bool removeLink(const QString &ingredientId, const QString &linkId);
    /** Adds an observation first (stamped now when it has no time) and keeps the 40 newest. */
    void addObservation(const SupplierPriceObservation &observation);
    /** Observations newest first (untimed last), first 40; links as they are. */
    static void enforceLimits(SupplierPriceIntelligenceEntry &entry);

    /**
     * True when this store still shares its entries with `other`, a copy taken
     * earlier: no change was made to either since (a change detaches them).
     */
    bool sharesEntriesWith(const SupplierPriceIntelligenceStore &other) const
    {
        return m_entries.isSharedWith(other.m_entries);
    }

    bool operator==(const SupplierPriceIntelligenceStore &other) const
    {
        return toJson() == other.toJson();
    }

private:
    void store(SupplierPriceIntelligenceEntry entry);

    QHash<QString, SupplierPriceIntelligenceEntry> m_entries;
};

/** A new random link id: a UUID of 36 characters without braces. */
QString newSupplierLinkId();

/**
 * Records a check on the ingredient's preferred link (the first link when
 * none is preferred): time (from the clock), status and detail always; the
 * time of success only when an offer's price was taken; for
 * OK, VARIANT_SELECTION_REQUIRED and MULTIPLE_VARIANTS also the selected
 * offer's price, currency with its provenance, price per base unit and, when
 * the link has none, its pack. False without a store or a link.
 */
bool recordCheckOutcomeOnPreferredLink(SupplierPriceIntelligenceStore *store, const QString &ingredientId,
                                       const SupplierPriceCheckOutcome &outcome);

/**
 * When `link` last gave a price: `lastSucceededAt`, else the attempt time of a
 * last check that counted as a success (an older file without the field).
 * Invalid when no check has succeeded.
 */
QDateTime lastSuccessfulCheck(const SupplierProductLink &link);

/** Whether a check that ended with `status` read a usable price (OK or a choice of offers). */
bool supplierPriceCheckFoundPrice(SupplierPriceCheckStatus status);

/** ISO 8601 with or without milliseconds; no zone means UTC. Blank or unreadable: invalid. */
QDateTime parseUtcTimestamp(const QString &text);

/** A price per g or ml as per kg or l (× 1000); other units unchanged. */
double pricePerKgOrLitre(double pricePerBaseUnit, const QString &unit);
