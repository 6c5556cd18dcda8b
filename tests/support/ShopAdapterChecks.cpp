/*
 * Runs shop pages through price parsing in two ways: straight into one adapter, or through the
 * whole price service over a loopback server. Both reduce the outcome to plain values that a test
 * table can compare.
 */
#include "support/ShopAdapterChecks.h"

#include "prices/SupplierPriceService.h"
#include "support/FixturePaths.h"
#include "support/LoopbackHttpServer.h"

#include <QFile>
#include <QHostAddress>
#include <QSignalSpy>

QString shopOfferLine(const SupplierPriceCandidate &c)
{
    // Gives for instance "a1|1 kg|9.5 EUR|InStock|in". Passing all the texts in one `arg` call
    // keeps a "%1" inside a label from being replaced in turn.
    return QStringLiteral("%1|%2|%3 %4|%5|%6")
        .arg(c.id, c.label, QString::number(c.price, 'g', 10), c.currency, c.availability,
             c.available ? QStringLiteral("in") : QStringLiteral("out"));
}

ShopAdapterReading readShopPage(const SupplierPriceAdapter &adapter, const QByteArray &body)
{
    ShopAdapterReading reading;
    // Stale content: an adapter must replace both, whatever the outcome.
    reading.candidates = SupplierPriceCandidates(2);
    reading.diagnostic = QStringLiteral("stale");
    reading.status = int(adapter.parse(body, reading.candidates, reading.diagnostic));
    for (const SupplierPriceCandidate &c : std::as_const(reading.candidates))
        reading.offers << shopOfferLine(c);
    return reading;
}

QByteArray shopPageFixture(const QString &name)
{
    QFile file(TestPaths::testDataFile(QStringLiteral("prices/adapters/") + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ShopServiceResult checkShopPageThroughService(const QString &host, const QByteArray &body)
{
    ShopServiceResult result;
    LoopbackHttpServer server;
    server.answer("/product", httpResponse(200, body));
    SupplierPriceServiceTestHooks hooks;
    // The hooks name the loopback address and this server's port as allowed, and the resolver maps
    // only `host` there; any other name resolves to nothing.
    hooks.allowedAddress = QHostAddress(QHostAddress::LocalHost);
    hooks.allowedPort = server.port();
    hooks.resolver = [host](const QString &name) {
        return name == host ? QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)} : QList<QHostAddress>{};
    };
    SupplierPriceService service(hooks);
    // The spy must exist before the check starts, or an early signal would be missed.
    QSignalSpy spy(&service, &SupplierPriceService::checkFinished);
    service.checkPrice(server.url(host, QStringLiteral("/product")), 5);
    // On a timeout the result keeps status -1 and `finished` false.
    if (!spy.wait(5000))
        return result;
    const auto outcome = spy.first().first().value<SupplierPriceCheckOutcome>();
    result.finished = true;
    result.status = int(outcome.status);
    // `value(0)` yields a default candidate when the list is empty, where `first()` would be
    // invalid.
    result.firstSource = outcome.candidates.value(0).source;
    result.offers = int(outcome.candidates.size());
    return result;
}
