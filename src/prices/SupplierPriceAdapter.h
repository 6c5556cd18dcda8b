#pragma once

#include "prices/SupplierPriceRecords.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

/**
 * One shop's page reader. Stateless and without network access; the price
 * check service calls `parse` once per fetched page with an empty list and an
 * empty diagnostic. OK or MULTIPLE_VARIANTS come with the priced offers of
 * the page (currency set through `setCurrency`); statuses 1, 2, 5, 8, 9, 17,
 * 18 and 19 are final and their diagnostic becomes the check's detail; any
 * other status, or OK/MULTIPLE_VARIANTS without offers, hands the page to the
 * generic reader.
 */
class SupplierPriceAdapter
{
public:
    virtual ~SupplierPriceAdapter() = default;
    /** The shop's name as shown. */
    virtual QString displayName() const = 0;
    /** True when this adapter reads pages of `url`. */
    virtual bool canHandle(const QUrl &url) const = 0;
    /** Names of the parsing policies the adapter follows. */
    virtual QStringList policyTags() const = 0;
    /** Reads `body` into `candidates`; returns a status code 0..19 and may write `diagnostic`. */
    virtual SupplierPriceCheckStatus parse(const QByteArray &body, SupplierPriceCandidates &candidates,
                                           QString &diagnostic) const = 0;

protected:
    SupplierPriceAdapter() = default;
    SupplierPriceAdapter(const SupplierPriceAdapter &) = default;
    SupplierPriceAdapter &operator=(const SupplierPriceAdapter &) = default;
};
