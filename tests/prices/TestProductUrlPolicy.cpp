/*
 * Pins down the verdicts of ProductUrlPolicy with data-driven Qt tests. Each slot ending in _data
 * fills a table, and Qt Test then runs the slot of the same name once per row, where QFETCH reads
 * the columns back by name. A verdict is a numeric code plus a reason text, and both are compared
 * because one code can carry several reasons. Typed text goes through checkUserInput, a redirect
 * target through checkUrl and a resolver's answer through checkResolvedAddresses. Several tests
 * send one address through all three, so a rule changed for one entrance alone shows up as a
 * failure.
 */
#include "prices/ProductUrlPolicy.h"

#include <QtTest>

class TestProductUrlPolicy : public QObject
{
    Q_OBJECT

private slots:
    void userInput_data();
    void userInput();
    void literalDestinations_data();
    void literalDestinations();
    void embeddedIPv4Forms_data();
    void embeddedIPv4Forms();
    void resolvedAddresses_data();
    void resolvedAddresses();
    void redirectTargets_data();
    void redirectTargets();
    void documentationRanges_data();
    void documentationRanges();
};

void TestProductUrlPolicy::userInput_data()
{
    // Column names and types must match the QFETCH calls in userInput(), since Qt looks them up at
    // run time and a mismatch aborts the test.
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    // Spaces alone count as empty. Code 1 is also what redirectTargets_data expects for
    // INVALID_URL, so only the reason tells the two apart.
    QTest::addRow("blank") << QStringLiteral("   ") << 1 << QStringLiteral("EMPTY_URL");
    // Typed input may leave out the scheme, whereas checkUrl refuses a URL without one, as the
    // "relative" redirect row shows.
    QTest::addRow("no scheme") << QStringLiteral("shop.example.com/p/1") << 0 << QString();
    QTest::addRow("https") << QStringLiteral(" https://shop.example.com/p/1 ") << 0 << QString();
    QTest::addRow("ftp") << QStringLiteral("ftp://shop.example.com/file") << 2 << QStringLiteral("UNSAFE_URL_SCHEME");
    QTest::addRow("file") << QStringLiteral("file:///etc/passwd") << 2 << QStringLiteral("UNSAFE_URL_SCHEME");
    QTest::addRow("javascript") << QStringLiteral("javascript:alert(1)") << 2 << QStringLiteral("UNSAFE_URL_SCHEME");
    // A typed absolute path is refused for its scheme and not completed to a web address, although
    // missing schemes are otherwise tolerated.
    QTest::addRow("local path") << QStringLiteral("/home/user/page.html") << 2 << QStringLiteral("UNSAFE_URL_SCHEME");
    QTest::addRow("credentials") << QStringLiteral("https://u:p@shop.example.com/") << 3
                                 << QStringLiteral("BLOCKED_USERINFO");
    // Two rules are broken here and code 3 must win over code 2, which fixes the order: user info
    // is checked before the scheme.
    QTest::addRow("credentials before a bad scheme") << QStringLiteral("ftp://u:p@shop.example.com/") << 3
                                                     << QStringLiteral("BLOCKED_USERINFO");
    // Everything before the at sign is user info, so the real host is "evil" and the shop name is
    // only a user name.
    QTest::addRow("at sign after host") << QStringLiteral("https://shop.example.com@evil") << 3
                                        << QStringLiteral("BLOCKED_USERINFO");
    QTest::addRow("private literal") << QStringLiteral("http://192.168.0.1/") << 5
                                     << QStringLiteral("BLOCKED_DESTINATION");
    // Loopback names are refused by name: no lookup, no wait for one.
    QTest::addRow("localhost") << QStringLiteral("http://localhost/p/1") << 5 << QStringLiteral("BLOCKED_DESTINATION");
    QTest::addRow("localhost with a trailing dot") << QStringLiteral("http://localhost./p/1") << 5
                                                   << QStringLiteral("BLOCKED_DESTINATION");
    // A dot is legal in a scheme name, so "LocalHost.:" could be read as a scheme and give code 2.
    // Code 5 requires it to be read as host and port, with case and the trailing dot ignored.
    QTest::addRow("upper-case localhost, no scheme") << QStringLiteral("LocalHost.:8080/p") << 5
                                                     << QStringLiteral("BLOCKED_DESTINATION");
    QTest::addRow("name under localhost") << QStringLiteral("https://shop.localhost./p") << 5
                                          << QStringLiteral("BLOCKED_DESTINATION");
    QTest::addRow("loopback literal with a trailing dot") << QStringLiteral("http://127.0.0.1./") << 5
                                                          << QStringLiteral("BLOCKED_DESTINATION");
    // Guards against prefix matching: "localhost" must be the whole name or its last label, not
    // merely the start of one.
    QTest::addRow("shop named like localhost") << QStringLiteral("https://localhost-shop.example.com/p") << 0
                                               << QString();
}

void TestProductUrlPolicy::userInput()
{
    QFETCH(QString, input);
    QFETCH(int, code);
    QFETCH(QString, reason);
    const ProductUrlCheck check = ProductUrlPolicy::checkUserInput(input);
    QCOMPARE(int(check.code), code);
    QCOMPARE(check.reason, reason);
    // The URL is filled in exactly when the input is accepted, so a caller that ignores the code
    // gets an empty URL instead of a refused one.
    QCOMPARE(check.url.isEmpty(), code != 0);
    if (code == 0) {
        QVERIFY(check.url.userInfo().isEmpty());
        QVERIFY(urlPolicyAccepted(check.code));
    }
}

void TestProductUrlPolicy::literalDestinations_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("blocked");
    for (const char *blocked :
         {"127.0.0.1", "10.1.2.3", "172.31.255.255", "192.168.0.1", "169.254.10.10", "100.64.0.1", "0.0.0.0",
          "224.0.0.251", "255.255.255.255", "192.0.0.8", "198.18.0.1",
          "240.0.0.1", "::1", "::", "fe80::1", "fd00::1", "fc00::1", "ff02::1", "::ffff:10.0.0.1", "::ffff:127.0.0.1",
          // Deprecated site-local, NAT64, 6to4 and Teredo: whatever IPv4 they carry.
          "fec0::1", "64:ff9b::808:808", "64:ff9b::a00:1", "2002:808:808::1", "2002:c0a8:1::1",
          "2001:0:4136:e378:8000:63bf:3fff:fdd2"})
        QTest::addRow("%s blocked", blocked) << QString::fromLatin1(blocked) << true;
    for (const char *allowed : {"172.32.0.1", "100.128.0.1", "198.20.0.1", "8.8.8.8", "2a00:1450:4001:80b::200e",
                                "::ffff:8.8.8.8", "fe00::1"})
        QTest::addRow("%s allowed", allowed) << QString::fromLatin1(allowed) << false;
}

// Asks for the verdict twice, on the bare address and on a URL with that host, so the two paths
// cannot drift apart.
void TestProductUrlPolicy::literalDestinations()
{
    QFETCH(QString, address);
    QFETCH(bool, blocked);
    const QHostAddress host(address);
    // A mistyped address parses to a null QHostAddress. Null addresses are refused in
    // resolvedAddresses_data, so without this check a typo in a blocked row could pass without
    // testing its range.
    QVERIFY2(!host.isNull(), qPrintable(address));
    QCOMPARE(ProductUrlPolicy::isBlockedAddress(host), blocked);
    QUrl url(QStringLiteral("http://example.com/p"));
    // setHost takes an IPv6 address without brackets, so one call serves both families. Tests that
    // build the URL as text must add the brackets themselves.
    url.setHost(address);
    const ProductUrlCheck check = ProductUrlPolicy::checkUrl(url);
    QCOMPARE(int(check.code), blocked ? 5 : 0);
    QCOMPARE(check.reason, blocked ? QStringLiteral("BLOCKED_DESTINATION") : QString());
}

// Every IPv6 form that carries an IPv4 address, each with a private and a public one
// inside, the IPv4 part written dotted and in hexadecimal. Only the mapped form is judged
// as its IPv4 address; the others can reach the IPv4 network through a translator, relay
// or a stack that still speaks the deprecated form, so none is a public shop's address.
void TestProductUrlPolicy::embeddedIPv4Forms_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("blocked");
    const struct
    {
        const char *form;
        const char *address;
        bool blocked;
    } rows[] = {
        {"IPv4-mapped, loopback", "::ffff:127.0.0.1", true},
        {"IPv4-mapped, private in hexadecimal", "::ffff:c0a8:101", true},
        {"IPv4-mapped, public", "::ffff:93.184.216.34", false},
        {"IPv4-compatible, loopback", "::127.0.0.1", true},
        {"IPv4-compatible, loopback in hexadecimal", "::7f00:1", true},
        {"IPv4-compatible, private", "::10.0.0.1", true},
        {"IPv4-compatible, public", "::93.184.216.34", true},
        {"IPv4-compatible, written out", "0:0:0:0:0:0:c0a8:0101", true},
        {"NAT64, private", "64:ff9b::10.0.0.1", true},
        {"NAT64, public", "64:ff9b::93.184.216.34", true},
        {"6to4, private", "2002:c0a8:101::1", true},
        {"6to4, public", "2002:5db8:d822::1", true},
        {"Teredo, public server", "2001:0:4136:e378:8000:63bf:3fff:fdd2", true},
        {"Teredo, private server", "2001:0:a00:1::1", true},
    };
    for (const auto &row : rows)
        QTest::addRow("%s", row.form) << QString::fromLatin1(row.address) << row.blocked;
}

void TestProductUrlPolicy::embeddedIPv4Forms()
{
    QFETCH(QString, address);
    QFETCH(bool, blocked);
    const QHostAddress host(address);
    // Stricter than a null check: the mapped forms too must stay IPv6 here, otherwise the row
    // would test the plain IPv4 rules instead.
    QVERIFY2(host.protocol() == QAbstractSocket::IPv6Protocol, qPrintable(address));
    QCOMPARE(ProductUrlPolicy::isBlockedAddress(host), blocked);
    // Typed as the user would, as a resolver's answer and as a redirect target: one verdict.
    const ProductUrlCheck typed = ProductUrlPolicy::checkUserInput(QStringLiteral("http://[%1]/p/1").arg(address));
    QCOMPARE(typed.code, blocked ? ProductUrlPolicyCode::BlockedDestination : ProductUrlPolicyCode::Accepted);
    QCOMPARE(typed.reason, blocked ? QStringLiteral("BLOCKED_DESTINATION") : QString());
    QCOMPARE(ProductUrlPolicy::checkResolvedAddresses({host}),
             blocked ? ProductUrlPolicyCode::BlockedDestination : ProductUrlPolicyCode::Accepted);
    // Scheme and port differ from the typed URL on purpose, since neither may change the verdict
    // on the address.
    const ProductUrlCheck redirect =
        ProductUrlPolicy::checkUrl(QUrl(QStringLiteral("https://[%1]:8443/next").arg(address)));
    QCOMPARE(redirect.code, typed.code);
}

void TestProductUrlPolicy::resolvedAddresses_data()
{
    QTest::addColumn<QList<QHostAddress>>("addresses");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    // An empty answer is a failure with its own code, never an acceptance for want of a bad
    // address.
    QTest::addRow("none") << QList<QHostAddress>{} << 6 << QStringLiteral("DNS_RESOLUTION_FAILED");
    QTest::addRow("public") << QList<QHostAddress>{QHostAddress(QStringLiteral("93.184.216.34"))} << 0 << QString();
    // One blocked address spoils the whole answer, even when a public one comes first, because a
    // connection might use either.
    QTest::addRow("public and private")
        << QList<QHostAddress>{QHostAddress(QStringLiteral("93.184.216.34")), QHostAddress(QStringLiteral("10.0.0.5"))}
        << 5 << QStringLiteral("BLOCKED_DESTINATION");
    QTest::addRow("null address") << QList<QHostAddress>{QHostAddress()} << 5 << QStringLiteral("BLOCKED_DESTINATION");
}

void TestProductUrlPolicy::resolvedAddresses()
{
    QFETCH(QList<QHostAddress>, addresses);
    QFETCH(int, code);
    QFETCH(QString, reason);
    // Starts with a non-empty text so that the accepted row, which expects an empty reason, fails
    // if the policy leaves the output untouched on success.
    QString written = QStringLiteral("stale");
    QCOMPARE(int(ProductUrlPolicy::checkResolvedAddresses(addresses, &written)), code);
    QCOMPARE(written, reason);
}

void TestProductUrlPolicy::redirectTargets_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    QTest::addRow("empty host") << QUrl(QStringLiteral("http://")) << 4 << QStringLiteral("MISSING_HOST");
    // A relative target is refused, not resolved: checkUrl gets no base URL, so the target must be
    // made absolute before the call.
    QTest::addRow("relative") << QUrl(QStringLiteral("/next")) << 1 << QStringLiteral("INVALID_URL");
    // This URL has no host either, yet code 2 is expected and not 4, so the scheme is judged
    // before the host.
    QTest::addRow("file") << QUrl(QStringLiteral("file:///tmp/x")) << 2 << QStringLiteral("UNSAFE_URL_SCHEME");
    QTest::addRow("credentials") << QUrl(QStringLiteral("https://a:b@shop.example.com/")) << 3
                                 << QStringLiteral("BLOCKED_USERINFO");
    QTest::addRow("private literal") << QUrl(QStringLiteral("http://192.168.1.10/x")) << 5
                                     << QStringLiteral("BLOCKED_DESTINATION");
    // Acceptance here covers the URL only. The addresses a name resolves to are judged separately
    // by checkResolvedAddresses.
    QTest::addRow("host name") << QUrl(QStringLiteral("https://shop.example.com/x")) << 0 << QString();
}

void TestProductUrlPolicy::redirectTargets()
{
    QFETCH(QUrl, url);
    QFETCH(int, code);
    QFETCH(QString, reason);
    const ProductUrlCheck check = ProductUrlPolicy::checkUrl(url);
    QCOMPARE(int(check.code), code);
    QCOMPARE(check.reason, reason);
}

// The ranges reserved for documentation are refused for that reason, not as a private
// network: typed, resolved and as a redirect target alike. Their first and last
// addresses are inside, the neighbours on either side are not.
void TestProductUrlPolicy::documentationRanges_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("reason");
    const QString documentation = QStringLiteral("BLOCKED_DOCUMENTATION");
    const QString privateNetwork = QStringLiteral("BLOCKED_DESTINATION");
    const struct
    {
        const char *name;
        const char *address;
        // A reference, so the two strings above must outlive the table. The QString() temporaries
        // last as long as the table only because brace initialisation of an aggregate extends
        // their lifetime; giving the struct a constructor would leave them dangling.
        const QString &reason;
    } rows[] = {
        {"TEST-NET-1 first", "192.0.2.0", documentation},
        {"TEST-NET-1 last", "192.0.2.255", documentation},
        {"TEST-NET-2", "198.51.100.7", documentation},
        {"TEST-NET-3, the shop example", "203.0.113.7", documentation},
        {"TEST-NET-3 last", "203.0.113.255", documentation},
        {"IPv6 documentation", "2001:db8::1", documentation},
        {"IPv6 documentation last", "2001:db8:ffff:ffff:ffff:ffff:ffff:ffff", documentation},
        {"IPv4-mapped TEST-NET-3", "::ffff:203.0.113.7", documentation},
        // The ranges around them keep the rule they broke.
        {"IETF protocol assignments beside TEST-NET-1", "192.0.0.8", privateNetwork},
        {"benchmarking beside TEST-NET-2", "198.18.0.1", privateNetwork},
        {"private", "192.168.0.1", privateNetwork},
        {"after TEST-NET-1", "192.0.3.1", QString()},
        {"before TEST-NET-2", "198.51.99.255", QString()},
        {"after TEST-NET-3", "203.0.114.0", QString()},
        {"after IPv6 documentation", "2001:db9::1", QString()},
    };
    for (const auto &row : rows)
        QTest::addRow("%s", row.name) << QString::fromLatin1(row.address) << row.reason;
}

void TestProductUrlPolicy::documentationRanges()
{
    QFETCH(QString, address);
    QFETCH(QString, reason);
    const QHostAddress host(address);
    QVERIFY2(!host.isNull(), qPrintable(address));
    QCOMPARE(ProductUrlPolicy::blockedReason(host), reason);
    // An empty reason means the address is not blocked, and the two functions must agree on that
    // for every row.
    QCOMPARE(ProductUrlPolicy::isBlockedAddress(host), !reason.isEmpty());
    // An IPv6 literal needs brackets inside a URL, or its colons would be confused with the one
    // before the port.
    const QString literal = host.protocol() == QAbstractSocket::IPv6Protocol ? QStringLiteral("[%1]").arg(address)
                                                                              : address;
    const ProductUrlCheck typed = ProductUrlPolicy::checkUserInput(QStringLiteral("https://%1/p/1").arg(literal));
    QCOMPARE(typed.reason, reason);
    QCOMPARE(typed.code, reason.isEmpty() ? ProductUrlPolicyCode::Accepted : ProductUrlPolicyCode::BlockedDestination);
    QCOMPARE(ProductUrlPolicy::checkUrl(QUrl(QStringLiteral("http://%1:8080/next").arg(literal))).reason, reason);
    // A name that resolves to a public address and to this one is refused for this one.
    QString written = QStringLiteral("stale");
    // The public address comes first, so a check that stopped at the first good entry would miss
    // the second. In rows with no reason, "stale" must be cleared.
    ProductUrlPolicy::checkResolvedAddresses({QHostAddress(QStringLiteral("93.184.216.34")), host}, &written);
    QCOMPARE(written, reason);
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc include that follows
// is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestProductUrlPolicy)
#include "TestProductUrlPolicy.moc"
