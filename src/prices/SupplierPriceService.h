#pragma once

#include "prices/ProductUrlPolicy.h"
#include "prices/SupplierPriceAdapter.h"
#include "prices/SupplierPriceRecords.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

class BoundedBodyDecoder;
class QNetworkAccessManager;
class QThread;
class QNetworkReply;

/**
 * What tests hand the price check service instead of the real network
 * around it. The program never passes one; no setting or environment
 * variable reaches it.
 */
struct SupplierPriceServiceTestHooks
{
    /** The one loopback destination (address and port) that the address policy admits besides public ones. */
    QHostAddress allowedAddress;
    quint16 allowedPort = 0;
    /** Replaces the system resolver: the addresses of a host name, none when it does not resolve. */
    std::function<QList<QHostAddress>(const QString &host)> resolver;
    /** A shorter budget for the whole check, in ms; 0 keeps the normal one. */
    int budgetMs = 0;
    /** Told the thread each fetched page is read on, from that thread. */
    std::function<void(QThread *thread)> pageReadOn;
};

/**
 * Checks one supplier product page at a time: validates the address,
 * resolves the host and judges every address, fetches the page from exactly
 * the judged address (HTTP GET, redirects followed and judged again, at most
 * 5) within a 15 s budget and 2 MiB, hands it to the shop adapter that claims
 * the address or to the generic reader, and emits one `checkFinished` per
 * check that is not cancelled. Runs on the thread it lives in; the page is
 * read on a pool thread, so a shop's page never holds up that thread.
 */
class SupplierPriceService : public QObject
{
    Q_OBJECT

public:
    using AdapterList = std::vector<std::unique_ptr<SupplierPriceAdapter>>;

    static constexpr int kBudgetMs = 15000;
    static constexpr int kMaxRedirects = 5;
    static constexpr qint64 kMaxBodyBytes = 2 * 1024 * 1024;

    explicit SupplierPriceService(QObject *parent = nullptr);
    /** Test construction: the hooks replace the resolver, admit one loopback destination and may shorten the budget. */
    SupplierPriceService(const SupplierPriceServiceTestHooks &hooks, QObject *parent = nullptr);
    ~SupplierPriceService() override;

    /**
     * Starts a check of the typed address, abandoning any check in flight
     * (silently). A refused address gives its outcome (UNSAFE_URL with the
     * policy's reason) before this returns, without a log line.
     */
    void checkPrice(const QString &productUrl, quint64 requestId);
    /** Abandons the check in flight without an outcome. */
    void cancel();

    /** The shop adapters, in registry order. */
    const AdapterList &adapters() const { return *m_adapters; }

    /** The first adapter in list order that claims `url`; none for an invalid address or when none claims it. */
    static const SupplierPriceAdapter *adapterForUrl(const AdapterList &adapters, const QUrl &url);
    /**
     * Reads a fetched body: through `adapter` when given (see
     * SupplierPriceAdapter for which of its statuses stand), else, or when
     * the adapter has nothing usable, through the generic reader. A body over
     * 2 MiB is refused with OVERSIZED_RESPONSE. Only status, candidates,
     * selected index and detail are filled.
     */
    static SupplierPriceCheckOutcome parseResponse(const QByteArray &body, const SupplierPriceAdapter *adapter);

signals:
    void checkFinished(const SupplierPriceCheckOutcome &outcome);

private:
    struct PendingCheck
    {
        /** The address as named: the outcome's host and redirects resolve against it. */
        QUrl url;
        int redirectCount = 0;
        /** Monotonic start of the check, ms of the service's clock. */
        qint64 startedAtMs = 0;
        quint64 requestId = 0;
        quint64 generation = 0;
    };

    qint64 nowMs() const { return m_clock.elapsed(); }
    qint64 remainingMs(const PendingCheck &check) const;
    ProductUrlCheck judgeUrl(const QUrl &url) const;
    bool admittedByHooks(const QUrl &url) const;
    ProductUrlPolicyCode judgeResolved(const QList<QHostAddress> &addresses, const QUrl &url, QString *reason) const;

    void armDeadline(const PendingCheck &check);
    void beginDestinationGate(const PendingCheck &check);
    int lookupHostAsync(const QString &host,
                        std::function<void(const QString &, const QList<QHostAddress> &, int)> continuation);
    void abortLookup();
    void onDestinationResolved(const PendingCheck &check, const QList<QHostAddress> &addresses, int error);
    void sendRequest(const PendingCheck &check, const QHostAddress &address);
    void onReplyMetaData(QNetworkReply *reply);
    void onReplyReadyRead(QNetworkReply *reply);
    void onReplyFinished(QNetworkReply *reply, const PendingCheck &check);
    void readPage(const QByteArray &body, const PendingCheck &check, SupplierPriceCheckOutcome outcome);
    void dropReply();
    SupplierPriceCheckOutcome outcomeFor(const PendingCheck &check, SupplierPriceCheckStatus status,
                                         const QString &detail) const;
    void finishCheck(const SupplierPriceCheckOutcome &outcome);
    void onDeadlineExpired();

    SupplierPriceServiceTestHooks m_hooks;
    QNetworkAccessManager *m_network = nullptr;
    // Shared with a page still being read on a pool thread, which may outlive the service.
    std::shared_ptr<const AdapterList> m_adapters;
    QPointer<QNetworkReply> m_reply;
    /** The page's bytes as decoded, with the size limit on them; made when the answer's headers come. */
    std::unique_ptr<BoundedBodyDecoder> m_body;
    bool m_bodyKept = false;
    QTimer m_deadline;
    QElapsedTimer m_clock;
    PendingCheck m_current;
    bool m_active = false;
    int m_lookupId = 0;
    int m_nextFakeLookupId = 0;
    quint64 m_generation = 0;
};
