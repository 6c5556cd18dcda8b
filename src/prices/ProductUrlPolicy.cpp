#include "prices/ProductUrlPolicy.h"

namespace {

ProductUrlCheck refused(ProductUrlPolicyCode code, const char *reason)
{
    return {code, QString::fromLatin1(reason), QUrl()};
}

quint32 ipv4FromBytes(const Q_IPV6ADDR &bytes, int offset)
{
    return (quint32(bytes[offset]) << 24) | (quint32(bytes[offset + 1]) << 16) | (quint32(bytes[offset + 2]) << 8)
           | quint32(bytes[offset + 3]);
}

bool allZero(const Q_IPV6ADDR &bytes, int from, int to)
{
    for (int i = from; i < to; ++i) {
        if (bytes[i] != 0)
            return false;
    }
    return true;
}

bool isBlockedIPv6(const Q_IPV6ADDR &b)
{
    // IPv4-mapped (::ffff:a.b.c.d) is judged as its IPv4 address.
    if (allZero(b, 0, 10) && b[10] == 0xFF && b[11] == 0xFF)
        return ProductUrlPolicy::isBlockedIPv4(ipv4FromBytes(b, 12));
    if (allZero(b, 0, 16))
        return true; // unspecified
    if (allZero(b, 0, 15) && b[15] == 1)
        return true; // loopback
    if (b[0] == 0xFE && (b[1] & 0xC0) == 0x80)
        return true; // link-local fe80::/10
    if (b[0] == 0xFE && (b[1] & 0xC0) == 0xC0)
        return true; // deprecated site-local fec0::/10
    if ((b[0] & 0xFE) == 0xFC)
        return true; // unique local fc00::/7
    if (b[0] == 0xFF)
        return true; // multicast
    // Prefixes that carry or reach an IPv4 address, or are documentation only:
    // each could lead to a private destination behind a translator or relay.
    if (b[0] == 0x20 && b[1] == 0x01 && b[2] == 0x0D && b[3] == 0xB8)
        return true; // documentation 2001:db8::/32
    if (b[0] == 0x20 && b[1] == 0x01 && b[2] == 0x00 && b[3] == 0x00)
        return true; // Teredo 2001::/32
    if (b[0] == 0x20 && b[1] == 0x02)
        return true; // 6to4 2002::/16
    if (b[0] == 0x00 && b[1] == 0x64 && b[2] == 0xFF && b[3] == 0x9B && allZero(b, 4, 12))
        return true; // NAT64 64:ff9b::/96
    if (allZero(b, 0, 12))
        return true; // deprecated IPv4-compatible ::/96 (RFC 4291, 2.5.5.1)
    return false;
}

// The ranges set aside for examples in documentation (RFC 5737, RFC 3849): refused as
// the others are, but named for what they are, since a copied example address is no
// private network and the user looks for the wrong fault when told it is one.
bool isDocumentationIPv4(quint32 a)
{
    const quint32 mask24 = ~quint32(0) << 8;
    return (a & mask24) == 0xC0000200     // 192.0.2.0/24 (TEST-NET-1)
           || (a & mask24) == 0xC6336400  // 198.51.100.0/24 (TEST-NET-2)
           || (a & mask24) == 0xCB007100; // 203.0.113.0/24 (TEST-NET-3)
}

bool isDocumentationAddress(const QHostAddress &address)
{
    bool convertible = false;
    const quint32 v4 = address.toIPv4Address(&convertible);
    if (convertible)
        return isDocumentationIPv4(v4);
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return false;
    const Q_IPV6ADDR b = address.toIPv6Address();
    return b[0] == 0x20 && b[1] == 0x01 && b[2] == 0x0D && b[3] == 0xB8; // 2001:db8::/32
}

// "localhost" and every name under it always mean this machine (RFC 6761, 6.3):
// refused by name, before any lookup is started.
bool isLoopbackName(const QString &lowerName)
{
    return lowerName == QLatin1String("localhost") || lowerName.endsWith(QLatin1String(".localhost"));
}

} // namespace

bool urlPolicyAccepted(ProductUrlPolicyCode code)
{
    return code == ProductUrlPolicyCode::Accepted;
}

namespace ProductUrlPolicy {

ProductUrlCheck checkUserInput(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return refused(ProductUrlPolicyCode::InvalidUrl, "EMPTY_URL");
    const QUrl url = QUrl::fromUserInput(trimmed, QString());
    if (!url.isValid())
        return refused(ProductUrlPolicyCode::InvalidUrl, "INVALID_URL");
    if (!url.userInfo().isEmpty())
        return refused(ProductUrlPolicyCode::BlockedUserInfo, "BLOCKED_USERINFO");
    // Credentials the parser does not report, and an "@" after the host when no
    // "/" comes first, both refuse the address.
    const qsizetype schemeEnd = trimmed.indexOf(QLatin1String("://"));
    if (schemeEnd > 0) {
        const qsizetype from = schemeEnd + 3;
        const qsizetype slash = trimmed.indexOf(QLatin1Char('/'), from);
        const QStringView authority = QStringView(trimmed).mid(from, slash < 0 ? -1 : slash - from);
        if (authority.contains(QLatin1Char('@')))
            return refused(ProductUrlPolicyCode::BlockedUserInfo, "BLOCKED_USERINFO");
    }
    return checkUrl(url);
}

ProductUrlCheck checkUrl(const QUrl &url)
{
    if (!url.isValid() || url.scheme().isEmpty())
        return refused(ProductUrlPolicyCode::InvalidUrl, "INVALID_URL");
    const QString scheme = url.scheme().trimmed().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return refused(ProductUrlPolicyCode::UnsafeScheme, "UNSAFE_URL_SCHEME");
    if (!url.userInfo().isEmpty())
        return refused(ProductUrlPolicyCode::BlockedUserInfo, "BLOCKED_USERINFO");
    const QString host = url.host(QUrl::FullyDecoded).trimmed();
    if (host.isEmpty())
        return refused(ProductUrlPolicyCode::MissingHost, "MISSING_HOST");
    QUrl accepted = url;
    accepted.setUserName(QString());
    accepted.setPassword(QString());
    // A name ending in a dot is the same name, fully qualified: "localhost." would
    // otherwise pass here and wait for a resolver that never answers for it.
    const QString name = host.endsWith(QLatin1Char('.')) ? host.chopped(1).toLower() : host.toLower();
    if (isLoopbackName(name))
        return refused(ProductUrlPolicyCode::BlockedDestination, "BLOCKED_DESTINATION");
    QHostAddress literal;
    if (literal.setAddress(name)) {
        if (const QString reason = blockedReason(literal); !reason.isEmpty())
            return {ProductUrlPolicyCode::BlockedDestination, reason, QUrl()};
    }
    return {ProductUrlPolicyCode::Accepted, QString(), accepted};
}

ProductUrlPolicyCode checkResolvedAddresses(const QList<QHostAddress> &addresses, QString *reason)
{
    if (addresses.isEmpty()) {
        if (reason)
            *reason = QStringLiteral("DNS_RESOLUTION_FAILED");
        return ProductUrlPolicyCode::DnsResolutionFailed;
    }
    for (const QHostAddress &address : addresses) {
        if (const QString refusal = blockedReason(address); !refusal.isEmpty()) {
            if (reason)
                *reason = refusal;
            return ProductUrlPolicyCode::BlockedDestination;
        }
    }
    if (reason)
        reason->clear();
    return ProductUrlPolicyCode::Accepted;
}

QString blockedReason(const QHostAddress &address)
{
    if (!isBlockedAddress(address))
        return QString();
    return isDocumentationAddress(address) ? QStringLiteral("BLOCKED_DOCUMENTATION")
                                           : QStringLiteral("BLOCKED_DESTINATION");
}

bool isBlockedAddress(const QHostAddress &address)
{
    if (address.isNull())
        return true;
    if (address.protocol() == QAbstractSocket::IPv4Protocol)
        return isBlockedIPv4(address.toIPv4Address());
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        bool convertible = false;
        const quint32 v4 = address.toIPv4Address(&convertible);
        if (convertible)
            return isBlockedIPv4(v4);
        return isBlockedIPv6(address.toIPv6Address());
    }
    return true;
}

bool isBlockedIPv4(quint32 a)
{
    struct Range
    {
        quint32 network;
        int prefix;
    };
    static constexpr Range kRanges[] = {
        {0x00000000, 8},  {0x0A000000, 8},  {0x64400000, 10}, {0x7F000000, 8},  {0xA9FE0000, 16},
        {0xAC100000, 12}, {0xC0000000, 24}, {0xC0000200, 24}, {0xC0A80000, 16}, {0xC6120000, 15},
        {0xC6336400, 24}, {0xCB007100, 24}, {0xE0000000, 4},  {0xF0000000, 4},
    };
    for (const Range &range : kRanges) {
        const quint32 mask = range.prefix == 0 ? 0 : ~quint32(0) << (32 - range.prefix);
        if ((a & mask) == range.network)
            return true;
    }
    return false;
}

} // namespace ProductUrlPolicy
