#pragma once

#include <QList>
#include <QString>
#include <QUrl>

/** The web host of the shop at one registry position. */
struct SupplierShopHost
{
    int position;
    /** Lower-case host name, without "www.". */
    const char *host;
    /** False while nobody has checked the host against the shop's live address. */
    bool confirmed;
};

/**
 * Which host each shop adapter claims: product configuration, one table for
 * every `canHandle` and every test.
 */
const QList<SupplierShopHost> &supplierShopHosts();

/** The host of `position`, or empty when the table has none. */
QString supplierShopHost(int position);

/**
 * The common claim rule: a valid http or https address whose host (fully
 * decoded, trimmed, any case) is `shopHost` or "www." followed by it. With
 * `exactHostOnly` the "www." form is refused too.
 */
bool urlIsOnShopHost(const QUrl &url, const QString &shopHost, bool exactHostOnly = false);
