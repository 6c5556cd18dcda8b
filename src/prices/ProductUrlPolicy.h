#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>
#include <QUrl>

/** Verdict of the address policy. */
enum class ProductUrlPolicyCode : int {
    Accepted = 0,
    InvalidUrl = 1,
    UnsafeScheme = 2,
    BlockedUserInfo = 3,
    MissingHost = 4,
    BlockedDestination = 5,
    DnsResolutionFailed = 6,
};

/** What checking an address gave. */
struct ProductUrlCheck
{
    ProductUrlPolicyCode code = ProductUrlPolicyCode::InvalidUrl;
    /** "EMPTY_URL", "INVALID_URL", "UNSAFE_URL_SCHEME", … ; empty when accepted. Not translated. */
    QString reason;
    /** The address to use, credentials cleared; empty when refused. */
    QUrl url;
};

/** True exactly for Accepted. */
bool urlPolicyAccepted(ProductUrlPolicyCode code);

/**
 * Which addresses a price check may talk to: HTTP or HTTPS, no credentials,
 * and only public unicast destinations. Stateless; checked on the typed
 * address, on every redirect target and on every resolved address.
 */
namespace ProductUrlPolicy {

/** An address as the user typed it (no scheme means HTTP). */
ProductUrlCheck checkUserInput(const QString &text);
/** An already parsed address, such as a redirect target. */
ProductUrlCheck checkUrl(const QUrl &url);
/**
 * The addresses a host name resolved to: DnsResolutionFailed for none,
 * BlockedDestination when any one is refused, else Accepted. Writes the
 * reason text when `reason` is given (the first refused address's `blockedReason`).
 */
ProductUrlPolicyCode checkResolvedAddresses(const QList<QHostAddress> &addresses, QString *reason = nullptr);
/**
 * Why `address` is refused: "BLOCKED_DOCUMENTATION" for the ranges reserved for
 * documentation (192.0.2.0/24, 198.51.100.0/24, 203.0.113.0/24, 2001:db8::/32),
 * "BLOCKED_DESTINATION" for every other refused one; empty when it is allowed.
 */
QString blockedReason(const QHostAddress &address);
/** True for a null address and every refused range, IPv4 or IPv6. */
bool isBlockedAddress(const QHostAddress &address);
/** True when the IPv4 address (host byte order) lies in a refused range. */
bool isBlockedIPv4(quint32 address);

} // namespace ProductUrlPolicy
