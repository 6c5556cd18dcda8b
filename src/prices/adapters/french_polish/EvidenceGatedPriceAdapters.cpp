/*
 * Claims the pages of three shops but reads no prices from them. Each parse decodes the body and
 * runs the shared challenge test; a page that passes is answered with EvidenceRequired and a
 * diagnostic. The page tests for maintenance and bare catalogue choose only the wording of that
 * diagnostic, not the status. The candidate list is empty after each parse, whichever way it ends.
 */
#include "prices/adapters/french_polish/PlGateShopPriceAdapters.h"

#include "prices/adapters/ShopHosts.h"
#include "prices/adapters/platforms/ShopPageSupport.h"

// Shops whose public pages show no price bound to a package: every page ends
// with EVIDENCE_REQUIRED, which is final, so no generic reader guesses one.

namespace {

/** The common start: empty list, the challenge test; true when `status` is decided. */
bool challengeStatus(const QString &page, SupplierPriceCandidates &candidates, QString &diagnostic,
                     SupplierPriceCheckStatus *status)
{
    // Clearing comes before the test, so the list is empty on both outcomes.
    candidates.clear();
    // On false, neither diagnostic nor status is touched. The caller's preset status stands, and
    // the caller has to write the diagnostic itself.
    if (!shopPageHeadIsChallenge(page))
        return false;
    diagnostic = QStringLiteral("ACCESS_VERIFICATION_REQUIRED");
    *status = SupplierPriceCheckStatus::AccessVerificationRequired;
    return true;
}

// One marker is enough. They are matched against a lower-cased page, so a new marker has to be
// written in lower case or it will not match.
bool isCarpBoiliesNaturalMaintenancePage(const QString &page)
{
    const QString lower = page.toLower();
    for (const QString &marker :
         {QStringLiteral("id=\"maintenance\""), QStringLiteral("maintenance-heading"), QStringLiteral("en cours de mise"),
          QStringLiteral("bientôt de retour"), QStringLiteral("bientot de retour"), QStringLiteral("nous serons bient")}) {
        // Lower-casing keeps accents, which is why the "back soon" phrase is listed with and
        // without one. The last marker stops just before the accented letter and so covers both
        // spellings.
        if (lower.contains(marker))
            return true;
    }
    return false;
}

// True only for a WordPress page that shows neither a Product in JSON-LD nor a trace of a shop
// plugin.
bool isDBaitsBareCatalogPage(const QString &page)
{
    // The shop's credit line needs its owner's name, which is not kept here: the
    // WordPress generator tag alone marks the shop's site.
    const QString lower = page.toLower();
    // Plain text search: it needs the name right before the content, double quotes and a single
    // space. Whatever follows the word, such as a version number, does not matter.
    const bool wordpress = lower.contains(QLatin1String("generator\" content=\"wordpress"));
    // JSON-LD alone is not enough, since it may describe just the site or the organisation. The
    // type is searched as text and not parsed, so it is listed with and without a space after the
    // colon.
    const bool product = lower.contains(QLatin1String("application/ld+json"))
                         && (lower.contains(QLatin1String("\"@type\":\"product\""))
                             || lower.contains(QLatin1String("\"@type\": \"product\"")));
    // Either word counts as shop software, and one of them anywhere in the page is enough to make
    // the result false.
    const bool plugin = lower.contains(QLatin1String("woocommerce")) || lower.contains(QLatin1String("product_variations"));
    return wordpress && !product && !plugin;
}

} // namespace

QString CarpBoiliesNaturalPriceAdapter::displayName() const
{
    return QStringLiteral("Carp Boilies Natural");
}

bool CarpBoiliesNaturalPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::CarpBoiliesNatural));
}

QStringList CarpBoiliesNaturalPriceAdapter::policyTags() const
{
    // These are labels only; parse does not consult them.
    return {QStringLiteral("exact_host"), QStringLiteral("maintenance_fail_closed"), QStringLiteral("moq_not_package"),
            QStringLiteral("quantity_tiers_not_package"), QStringLiteral("eur"),
            QStringLiteral("evidence_gated_public_catalog")};
}

SupplierPriceCheckStatus CarpBoiliesNaturalPriceAdapter::parse(const QByteArray &body,
                                                               SupplierPriceCandidates &candidates,
                                                               QString &diagnostic) const
{
    const QString page = QString::fromUtf8(body);
    // Preset to the final answer: the helper overwrites it only for a challenge page, and
    // otherwise it is returned as it stands.
    SupplierPriceCheckStatus status = SupplierPriceCheckStatus::EvidenceRequired;
    if (challengeStatus(page, candidates, diagnostic, &status))
        return status;
    // Maintenance changes the explanation and not the outcome. A page with "en cours de mise" in
    // it gets the first text and still returns EvidenceRequired.
    diagnostic = isCarpBoiliesNaturalMaintenancePage(page)
                     ? QStringLiteral("CarpBoiliesNaturalPriceAdapter: public catalogue is in maintenance")
                     : QStringLiteral("CarpBoiliesNaturalPriceAdapter: no public itemized pack-price evidence");
    return status;
}

QString DBaitsPriceAdapter::displayName() const
{
    return QStringLiteral("DBaits");
}

bool DBaitsPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::DBaits));
}

QStringList DBaitsPriceAdapter::policyTags() const
{
    return {QStringLiteral("exact_host"),
            QStringLiteral("public_catalog_fail_closed"),
            QStringLiteral("promo_not_package"),
            QStringLiteral("stock_not_package"),
            QStringLiteral("mass_priced_liquid_preserved_when_evidence_returns"),
            QStringLiteral("pln"),
            QStringLiteral("evidence_gated_public_catalog")};
}

SupplierPriceCheckStatus DBaitsPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                   QString &diagnostic) const
{
    const QString page = QString::fromUtf8(body);
    SupplierPriceCheckStatus status = SupplierPriceCheckStatus::EvidenceRequired;
    if (challengeStatus(page, candidates, diagnostic, &status))
        return status;
    // The page test separates a bare WordPress site from a page with some product or plugin trace.
    // Both get the same status, so even a page with a Product in its JSON-LD yields no candidate
    // here.
    diagnostic = isDBaitsBareCatalogPage(page)
                     ? QStringLiteral("DBaitsPriceAdapter: public shop routes currently expose no itemized pack-price evidence")
                     : QStringLiteral("DBaitsPriceAdapter: no public itemized pack-price evidence");
    return status;
}

QString InfinityCarpPriceAdapter::displayName() const
{
    return QStringLiteral("InfinityCarp");
}

bool InfinityCarpPriceAdapter::canHandle(const QUrl &url) const
{
    return urlIsOnShopHost(url, supplierShopHost(Shop::InfinityCarp));
}

QStringList InfinityCarpPriceAdapter::policyTags() const
{
    return {QStringLiteral("exact_host"),
            QStringLiteral("public_catalog_fail_closed"),
            QStringLiteral("search_index_not_live_evidence"),
            QStringLiteral("installment_not_package"),
            QStringLiteral("historical_price_not_package"),
            QStringLiteral("pln"),
            QStringLiteral("evidence_gated_public_catalog")};
}

SupplierPriceCheckStatus InfinityCarpPriceAdapter::parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                                         QString &diagnostic) const
{
    const QString page = QString::fromUtf8(body);
    SupplierPriceCheckStatus status = SupplierPriceCheckStatus::EvidenceRequired;
    if (challengeStatus(page, candidates, diagnostic, &status))
        return status;
    // No page test here: each body that is not a challenge page gets this same text, whatever it
    // contains.
    diagnostic = QStringLiteral("InfinityCarpPriceAdapter: current direct HTTP evidence was unavailable from this "
                                "environment; fail closed without deterministic current product-owned pack-price evidence");
    return status;
}
