#pragma once

#include "prices/SupplierPriceAdapter.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

/** What one adapter made of one page, in a form a data table can compare. */
struct ShopAdapterReading
{
    int status = -1;
    QString diagnostic;
    /** One line per offer: "id|label|price currency|availability|in or out". */
    QStringList offers;
    SupplierPriceCandidates candidates;
};

/** Runs `adapter.parse` on `body` with a list and a diagnostic that hold stale content first. */
ShopAdapterReading readShopPage(const SupplierPriceAdapter &adapter, const QByteArray &body);

/** The summary line of one offer, as in `ShopAdapterReading::offers`. */
QString shopOfferLine(const SupplierPriceCandidate &candidate);

/** A page fixture of tests/data/prices/adapters; empty when missing. */
QByteArray shopPageFixture(const QString &name);

/** The status and first offer's source of a real check of `body` served for `host` on a loopback server. */
struct ShopServiceResult
{
    int status = -1;
    QString firstSource;
    int offers = 0;
    bool finished = false;
};
ShopServiceResult checkShopPageThroughService(const QString &host, const QByteArray &body);
