#pragma once

#include "prices/SupplierPriceAdapter.h"

// Oxatis, JSON-LD owner, Shoper and Polish shops, and the shops that never price (positions 38 to 49).

/**
 * Registry position 38: an Oxatis shop; the pre-selected packaging of the first option list,
 * priced by the single JSON-LD offer or the sales-price element. No currency is stated.
 */
class NaturalBaitsPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 41: never prices (its public pages bind no price to a package); tells a
 * maintenance page apart.
 */
class CarpBoiliesNaturalPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 42: one package per address; the page's owning JSON-LD Product (narrowed by
 * the heading when several) with one itemized Offer, in euros.
 */
class CarpeConceptPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 43: a Shoper shop; the product box's microdata price, the package in its
 * heading, in zloty. Delivery box and loyalty notes are not read.
 */
class CarpTargetPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 44: read like Carpe Concept, in zloty; a net/gross price list without a
 * JSON-LD Product is refused.
 */
class CarpTravelPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 45: never prices; tells a bare WordPress catalogue page apart.
 */
class DBaitsPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 46: each option row naming a package with a current price is an offer in
 * zloty; catalogue and 30-day prices and related products are not read.
 */
class RockworldPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 47: a WooCommerce shop in zloty; waga variations (flavours must not change
 * a package's price unless one is selected) or one simple product offer.
 */
class BaitZonePriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 48: never prices; no current evidence can be read from its pages.
 */
class InfinityCarpPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};

/**
 * Registry position 49: one package per address, priced by the active (sale) price, sized by
 * the title, an "Opakowanie:" line or the Waga row; sibling packages are not read.
 */
class MassiveBaitsPriceAdapter : public SupplierPriceAdapter
{
public:
    QString displayName() const override;
    bool canHandle(const QUrl &url) const override;
    QStringList policyTags() const override;
    SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                   QString &diagnostic) const override;
};
