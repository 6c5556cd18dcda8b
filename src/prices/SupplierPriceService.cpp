/*
 * Checks the price on one shop page at a time and emits one outcome for a check that is not
 * cancelled. A check passes through the address policy, name resolution, a judgement of the
 * resolved addresses, a download bounded in size, and a page read on a worker thread; a redirect
 * sends it back through the address checks with the same start time. m_current, m_reply,
 * m_lookupId and m_deadline belong to the running check. m_generation and the pointer comparison
 * with m_reply keep late answers from touching a newer check.
 */
#include "prices/SupplierPriceService.h"

#include "prices/BoundedBodyDecoder.h"

#include "prices/PricesLog.h"
#include "prices/SupplierPriceAdapterRegistry.h"
#include "prices/extraction/CandidateSelection.h"
#include "prices/extraction/StructuredWebExtraction.h"

#include <QFutureWatcher>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

namespace {

const QByteArray kUserAgent = QByteArrayLiteral("Quorvane PriceCheck/1.0");

// Big enough for a fast link, small enough that Qt never holds much of a
// body the check is about to refuse.
constexpr qint64 kReadBufferBytes = 256 * 1024;

// True for an IPv4 or IPv6 literal, which needs no lookup; a host name does not parse as an
// address. QUrl gives an IPv6 host without brackets, a form setAddress takes.
bool isLiteralAddress(const QString &host)
{
    QHostAddress address;
    return address.setAddress(host);
}

int httpStatusOf(const QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isRedirectStatus(int status)
{
    return status >= 300 && status <= 399;
}

// Statuses from an adapter that end the reading. The others, NoPrice among them, let parseResponse
// go on to the general structured-data reader, as do Ok and MultipleVariants when the adapter gave
// no candidates.
bool isAdapterFinalStatus(SupplierPriceCheckStatus status)
{
    switch (status) {
    case SupplierPriceCheckStatus::AmbiguousPrice:
    case SupplierPriceCheckStatus::MissingPackSize:
    case SupplierPriceCheckStatus::MultipleVariantsNoItemizedOffers:
    case SupplierPriceCheckStatus::MalformedData:
    case SupplierPriceCheckStatus::UnsupportedCurrency:
    case SupplierPriceCheckStatus::AdapterParseFailed:
    case SupplierPriceCheckStatus::EvidenceRequired:
    case SupplierPriceCheckStatus::AccessVerificationRequired:
        return true;
    default:
        return false;
    }
}

} // namespace

SupplierPriceService::SupplierPriceService(QObject *parent)
    : SupplierPriceService(SupplierPriceServiceTestHooks(), parent)
{
}

// The adapters are shared as a const list because page reads on a worker thread hold them too,
// possibly beyond the life of this object.
SupplierPriceService::SupplierPriceService(const SupplierPriceServiceTestHooks &hooks, QObject *parent)
    : QObject(parent)
    , m_hooks(hooks)
    , m_network(new QNetworkAccessManager(this))
    , m_adapters(std::make_shared<const AdapterList>(createAdapters()))
{
    qRegisterMetaType<SupplierPriceCheckOutcome>("SupplierPriceCheckOutcome");
    // A proxy would resolve the host name again, past the address that was judged.
    m_network->setProxy(QNetworkProxy::NoProxy);
    // Redirects come back as finished replies, so onReplyFinished can judge the target before
    // anything is sent to it.
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, &SupplierPriceService::onDeadlineExpired);
    m_clock.start();
}

// Emits nothing: cancel disconnects the reply before aborting it, so no handler runs during
// destruction. A page read already on its worker goes on with its own copies, and its result is
// discarded.
SupplierPriceService::~SupplierPriceService()
{
    cancel();
}

// The first adapter that accepts the address wins, so the list order is the precedence. The result
// is owned by `adapters` and must not outlive it; null leaves the page to the general reader.
const SupplierPriceAdapter *SupplierPriceService::adapterForUrl(const AdapterList &adapters, const QUrl &url)
{
    if (!url.isValid())
        return nullptr;
    for (const std::unique_ptr<SupplierPriceAdapter> &adapter : adapters) {
        if (adapter && adapter->canHandle(url))
            return adapter.get();
    }
    return nullptr;
}

// Uses no member state, since readPage runs it on a worker thread. An adapter's offers come first,
// then its final refusals; anything else falls through to the structured-data reader.
SupplierPriceCheckOutcome SupplierPriceService::parseResponse(const QByteArray &body,
                                                              const SupplierPriceAdapter *adapter)
{
    SupplierPriceCheckOutcome outcome;
    // A body of exactly kMaxBodyBytes is still read; one byte more is refused.
    if (body.size() > kMaxBodyBytes) {
        outcome.status = SupplierPriceCheckStatus::OversizedResponse;
        outcome.detail = QStringLiteral("Response exceeds size limit");
        return outcome;
    }
    if (adapter) {
        SupplierPriceCandidates candidates;
        QString diagnostic;
        const SupplierPriceCheckStatus status = adapter->parse(body, candidates, diagnostic);
        const bool offers = status == SupplierPriceCheckStatus::Ok || status == SupplierPriceCheckStatus::MultipleVariants;
        if (offers && !candidates.isEmpty()) {
            SupplierPriceExtractionResult result;
            result.status = status;
            result.candidates = std::move(candidates);
            // Selection works on the result in place, so status, index and detail are copied to
            // the outcome after it. The adapter's diagnostic is used when the result has no
            // detail.
            SupplierPriceExtraction::selectCandidate(&result, 0.0, QString());
            outcome.status = result.status;
            outcome.candidates = std::move(result.candidates);
            outcome.selectedIndex = result.selectedIndex;
            outcome.detail = result.detail.isEmpty() ? diagnostic : result.detail;
            return outcome;
        }
        if (isAdapterFinalStatus(status)) {
            outcome.status = status;
            outcome.detail = diagnostic;
            return outcome;
        }
    }
    const SupplierPriceExtractionResult result = SupplierPriceExtraction::extractStructuredWeb(body);
    outcome.status = result.status;
    outcome.candidates = result.candidates;
    outcome.detail = result.detail;
    outcome.selectedIndex = result.selectedIndex;
    return outcome;
}

// Replaces a running check without an outcome for it. A refused address is reported by
// checkFinished before this call returns; otherwise the outcome follows later from the event loop,
// with `requestId` to tie it to the call.
void SupplierPriceService::checkPrice(const QString &productUrl, quint64 requestId)
{
    cancel();
    const QString trimmed = productUrl.trimmed();
    ProductUrlCheck check = ProductUrlPolicy::checkUserInput(trimmed);
    if (check.code == ProductUrlPolicyCode::BlockedDestination) {
        const QUrl parsed = QUrl::fromUserInput(trimmed, QString());
        if (admittedByHooks(parsed))
            check = {ProductUrlPolicyCode::Accepted, QString(), parsed};
    }
    if (!urlPolicyAccepted(check.code)) {
        SupplierPriceCheckOutcome outcome;
        outcome.status = SupplierPriceCheckStatus::UnsafeUrl;
        outcome.detail = check.reason;
        outcome.requestId = requestId;
        if (!trimmed.isEmpty())
            outcome.host = QUrl::fromUserInput(trimmed, QString()).host(QUrl::FullyDecoded);
        emit checkFinished(outcome);
        return;
    }
    PendingCheck pending;
    pending.url = check.url;
    pending.startedAtMs = nowMs();
    pending.requestId = requestId;
    m_active = true;
    beginDestinationGate(pending);
}

// Can be called with nothing running. The new generation makes queued expiries, lookup answers and
// page reads stale; the other steps stop the timer, the lookup and the reply. No outcome is
// emitted.
void SupplierPriceService::cancel()
{
    ++m_generation;
    m_deadline.stop();
    abortLookup();
    dropReply();
    m_active = false;
}

// Counted from the start of the check, not of the current step, so redirects share one budget.
// With a budget of 10000 ms, a start at 2000 and the clock at 9000, 3000 ms are left; 0 or less
// means expired.
qint64 SupplierPriceService::remainingMs(const PendingCheck &check) const
{
    const qint64 budget = m_hooks.budgetMs > 0 ? m_hooks.budgetMs : kBudgetMs;
    return check.startedAtMs + budget - nowMs();
}

bool SupplierPriceService::admittedByHooks(const QUrl &url) const
{
    if (m_hooks.allowedAddress.isNull() || m_hooks.allowedPort == 0)
        return false;
    const QHostAddress host(url.host(QUrl::FullyDecoded));
    return host == m_hooks.allowedAddress && url.port() == m_hooks.allowedPort;
}

// The policy decides first, and the hooks can overturn a BlockedDestination but no other refusal.
// User info is removed from a URL admitted that way, so no credentials from it go out with the
// request.
ProductUrlCheck SupplierPriceService::judgeUrl(const QUrl &url) const
{
    ProductUrlCheck check = ProductUrlPolicy::checkUrl(url);
    if (check.code == ProductUrlPolicyCode::BlockedDestination && admittedByHooks(url)) {
        check = {ProductUrlPolicyCode::Accepted, QString(), url};
        check.url.setUserInfo(QString());
    }
    return check;
}

// Passes the whole list to the policy, not just the address that will be used. On the hooks' port
// their own address is taken out first: alone it is accepted, but beside a second address that
// second one is still judged.
ProductUrlPolicyCode SupplierPriceService::judgeResolved(const QList<QHostAddress> &addresses, const QUrl &url,
                                                         QString *reason) const
{
    if (!m_hooks.allowedAddress.isNull() && url.port() == m_hooks.allowedPort && !addresses.isEmpty()) {
        QList<QHostAddress> others;
        for (const QHostAddress &address : addresses) {
            if (address != m_hooks.allowedAddress)
                others.append(address);
        }
        if (others.isEmpty()) {
            if (reason)
                reason->clear();
            return ProductUrlPolicyCode::Accepted;
        }
        return ProductUrlPolicy::checkResolvedAddresses(others, reason);
    }
    return ProductUrlPolicy::checkResolvedAddresses(addresses, reason);
}

// Called at the gate and again before sending; restarting with the remaining time keeps the
// original end of the budget. m_current is stored for the handlers that receive no check of their
// own, such as onDeadlineExpired.
void SupplierPriceService::armDeadline(const PendingCheck &check)
{
    m_current = check;
    m_deadline.stop();
    const qint64 remaining = remainingMs(check);
    if (remaining > 0) {
        m_deadline.start(int(remaining));
    } else {
        // Expire on a later turn of the event loop, never inside the caller.
        const quint64 generation = m_generation;
        QMetaObject::invokeMethod(
            this,
            [this, generation] {
                if (generation == m_generation && m_active)
                    m_deadline.start(0);
            },
            Qt::QueuedConnection);
    }
}

// Entry for the first address and for redirect targets, so both are resolved and judged alike. A
// literal skips the lookup; the null address tells sendRequest to use the URL as it stands.
void SupplierPriceService::beginDestinationGate(const PendingCheck &check)
{
    armDeadline(check);
    const QString host = check.url.host(QUrl::FullyDecoded).trimmed();
    if (isLiteralAddress(host)) {
        // Literal addresses were judged with the address itself.
        sendRequest(check, QHostAddress());
        return;
    }
    PendingCheck pending = check;
    // A fresh generation per lookup: an answer that arrives after a cancel or a timeout no longer
    // matches and is dropped.
    pending.generation = ++m_generation;
    lookupHostAsync(host, [this, pending](const QString &, const QList<QHostAddress> &addresses, int error) {
        if (pending.generation != m_generation)
            return;
        onDestinationResolved(pending, addresses, error);
    });
}

// Returns the lookup's id and delivers the answer through `continuation`, with error 0 for
// success. A resolver from the hooks is called at once but its answer is queued, so the
// continuation runs after this method has returned; an empty list counts as HostNotFound.
int SupplierPriceService::lookupHostAsync(
    const QString &host, std::function<void(const QString &, const QList<QHostAddress> &, int)> continuation)
{
    if (m_hooks.resolver) {
        const int id = ++m_nextFakeLookupId;
        m_lookupId = id;
        const QList<QHostAddress> addresses = m_hooks.resolver(host);
        QMetaObject::invokeMethod(
            this,
            [this, id, host, addresses, continuation] {
                if (id != m_lookupId)
                    return;
                m_lookupId = 0;
                continuation(host, addresses, addresses.isEmpty() ? int(QHostInfo::HostNotFound) : 0);
            },
            Qt::QueuedConnection);
        return id;
    }
    auto pendingId = std::make_shared<int>(0);
    const int id = QHostInfo::lookupHost(host, this, [this, pendingId, continuation](const QHostInfo &info) {
        if (*pendingId == 0 || info.lookupId() != m_lookupId)
            return;
        m_lookupId = 0;
        continuation(info.hostName(), info.addresses(), int(info.error()));
    });
    *pendingId = id;
    m_lookupId = id;
    return id;
}

void SupplierPriceService::abortLookup()
{
    // Ids from the hooks' resolver mean nothing to QHostInfo, so they are not passed to it;
    // clearing m_lookupId is what drops their queued answer.
    if (m_lookupId != 0 && !m_hooks.resolver)
        QHostInfo::abortHostLookup(m_lookupId);
    m_lookupId = 0;
}

SupplierPriceCheckOutcome SupplierPriceService::outcomeFor(const PendingCheck &check,
                                                           SupplierPriceCheckStatus status,
                                                           const QString &detail) const
{
    SupplierPriceCheckOutcome outcome;
    outcome.status = status;
    outcome.detail = detail;
    outcome.host = check.url.host(QUrl::FullyDecoded);
    outcome.requestId = check.requestId;
    outcome.durationMs = nowMs() - check.startedAtMs;
    return outcome;
}

void SupplierPriceService::onDestinationResolved(const PendingCheck &check, const QList<QHostAddress> &addresses,
                                                 int error)
{
    if (remainingMs(check) <= 0) {
        m_deadline.stop();
        finishCheck(outcomeFor(check, SupplierPriceCheckStatus::Timeout,
                               QStringLiteral("Price check timed out during destination validation")));
        return;
    }
    if (error != 0 || addresses.isEmpty()) {
        m_deadline.stop();
        finishCheck(outcomeFor(check, SupplierPriceCheckStatus::Offline, QStringLiteral("DNS_RESOLUTION_FAILED")));
        return;
    }
    QString reason;
    const ProductUrlPolicyCode code = judgeResolved(addresses, check.url, &reason);
    if (code == ProductUrlPolicyCode::Accepted) {
        sendRequest(check, addresses.first());
        return;
    }
    m_deadline.stop();
    if (code == ProductUrlPolicyCode::BlockedDestination) {
        finishCheck(outcomeFor(check, SupplierPriceCheckStatus::UnsafeUrl, reason));
        return;
    }
    finishCheck(outcomeFor(check, SupplierPriceCheckStatus::Offline,
                           reason.isEmpty() ? QStringLiteral("DNS_RESOLUTION_FAILED") : reason));
}

void SupplierPriceService::sendRequest(const PendingCheck &check, const QHostAddress &address)
{
    armDeadline(check);
    const qint64 remaining = remainingMs(check);
    if (remaining <= 0)
        return; // the queued expiry reports the timeout
    QUrl target = check.url;
    QNetworkRequest request;
    if (!address.isNull()) {
        // Talk to the address that was judged, not to whatever the name
        // resolves to next (DNS rebinding); the name still travels in the Host
        // header, the TLS server name and the certificate check.
        const QString host = check.url.host(QUrl::FullyEncoded);
        QByteArray hostHeader = host.toUtf8();
        // port() is -1 when the URL names none; a named port such as 8443 must be part of the Host
        // header.
        if (check.url.port() != -1)
            hostHeader += ':' + QByteArray::number(check.url.port());
        target.setHost(address.toString());
        request.setRawHeader("Host", hostHeader);
        request.setPeerVerifyName(check.url.host(QUrl::FullyDecoded));
    }
    request.setUrl(target);
    request.setHeader(QNetworkRequest::UserAgentHeader, kUserAgent);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // HTTP/2 takes the authority from the address requested; HTTP/1.1 keeps the Host header.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // This limit covers a stretch without data; a server that keeps sending slowly is ended by
    // m_deadline, which covers the whole check.
    request.setTransferTimeout(int(remaining));
    // Asked for by name, a compressed page reaches this service as sent: the network layer
    // would decode it whole, a gzip bomb included, before the size limit saw a byte.
    request.setRawHeader("Accept-Encoding", "gzip, deflate");
    QNetworkReply *reply = m_network->get(request);
    reply->setReadBufferSize(kReadBufferBytes);
    m_reply = reply;
    m_body.reset();
    m_bodyKept = true;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] { onReplyMetaData(reply); });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { onReplyReadyRead(reply); });
    // The check is captured by value, so a redirect continues from the URL and count this reply
    // was sent for.
    connect(reply, &QNetworkReply::finished, this, [this, reply, check] { onReplyFinished(reply, check); });
}

void SupplierPriceService::onReplyMetaData(QNetworkReply *reply)
{
    if (reply != m_reply)
        return;
    const int status = httpStatusOf(reply);
    // Only the body of a successful answer is read; others are dropped as they come.
    m_bodyKept = status == 0 || (status >= 200 && status <= 299);
    if (!m_bodyKept)
        return;
    m_body = std::make_unique<BoundedBodyDecoder>(reply->rawHeader("Content-Encoding"), kMaxBodyBytes);
    bool known = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
    // Refuses a declared length before reading the body. The header counts bytes as sent, so a
    // compressed page can pass here and still hit the decoder's limit.
    if (known && length > kMaxBodyBytes) {
        const PendingCheck check = m_current;
        dropReply();
        SupplierPriceCheckOutcome outcome = outcomeFor(check, SupplierPriceCheckStatus::OversizedResponse, QString());
        outcome.httpStatus = status;
        finishCheck(outcome);
    }
}

void SupplierPriceService::onReplyReadyRead(QNetworkReply *reply)
{
    if (reply != m_reply)
        return;
    if (!m_bodyKept) {
        // Read and thrown away: with a bounded read buffer, unread data would stall the reply and
        // hold up its finish.
        reply->readAll();
        return;
    }
    if (!m_body)
        m_body = std::make_unique<BoundedBodyDecoder>(reply->rawHeader("Content-Encoding"), kMaxBodyBytes);
    // Everything that waits is read: the decoder keeps at most one byte past the limit, and a
    // compressed page is decoded piece by piece, so a bomb stops there at once.
    BoundedBodyDecoder::State state = m_body->state();
    while (state == BoundedBodyDecoder::State::Reading && reply->bytesAvailable() > 0)
        state = m_body->append(reply->read(kReadBufferBytes));
    if (state == BoundedBodyDecoder::State::Reading)
        return;
    const PendingCheck check = m_current;
    const int status = httpStatusOf(reply);
    // dropReply destroys the decoder and disconnects the reply, so the check, HTTP status and
    // decoder state are taken first, and onReplyFinished does not report a second outcome.
    dropReply();
    const bool tooLarge = state == BoundedBodyDecoder::State::TooLarge;
    SupplierPriceCheckOutcome outcome =
        outcomeFor(check, tooLarge ? SupplierPriceCheckStatus::OversizedResponse : SupplierPriceCheckStatus::MalformedData,
                   tooLarge ? QString() : QStringLiteral("CONTENT_DECODING_FAILED"));
    outcome.httpStatus = status;
    finishCheck(outcome);
}

void SupplierPriceService::dropReply()
{
    if (QNetworkReply *reply = m_reply.data()) {
        m_reply.clear();
        // Disconnected first: an aborted reply never reaches the handlers.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    m_body.reset();
}

void SupplierPriceService::onReplyFinished(QNetworkReply *reply, const PendingCheck &check)
{
    if (reply != m_reply) {
        reply->deleteLater();
        return;
    }
    const QNetworkReply::NetworkError error = reply->error();
    const int status = httpStatusOf(reply);
    // A cancelled operation gets no outcome here. Qt's transfer timeout also ends this way;
    // m_active stays true and the deadline timer, set from the same remaining time, then reports
    // the timeout.
    if (error == QNetworkReply::OperationCanceledError) {
        m_reply.clear();
        reply->deleteLater();
        return;
    }
    // Data can still wait in the buffer when the reply finishes; without this last read the body
    // would lose its end.
    if (error == QNetworkReply::NoError && m_bodyKept && reply->bytesAvailable() > 0)
        onReplyReadyRead(reply);
    if (reply != m_reply)
        return; // refused as oversized while reading the rest
    SupplierPriceCheckOutcome outcome = outcomeFor(check, SupplierPriceCheckStatus::NoPrice, QString());
    outcome.httpStatus = status;
    const QString errorText = reply->errorString();
    const QUrl redirectTarget = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
    m_reply.clear();
    disconnect(reply, nullptr, this, nullptr);
    reply->deleteLater();
    // The decoder gives up its body before it is destroyed. The reply's error text and redirect
    // target were copied earlier and m_reply is already empty, so a redirect can start a new
    // request below.
    const QByteArray body = m_body ? m_body->takeBody() : QByteArray();
    m_body.reset();

    // Connection failures are sorted out first. Qt also reports HTTP failures as errors, and those
    // pass through the default branch to be judged by status: a 404 ends as HttpError with detail
    // "404".
    switch (error) {
    case QNetworkReply::TimeoutError:
        outcome.status = SupplierPriceCheckStatus::Timeout;
        outcome.detail = errorText;
        finishCheck(outcome);
        return;
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        outcome.status = SupplierPriceCheckStatus::Offline;
        outcome.detail = errorText;
        finishCheck(outcome);
        return;
    case QNetworkReply::SslHandshakeFailedError:
        outcome.status = SupplierPriceCheckStatus::NetworkError;
        outcome.detail = QStringLiteral("TLS failure");
        finishCheck(outcome);
        return;
    default:
        break;
    }
    if (isRedirectStatus(status)) {
        const QUrl resolved = check.url.resolved(redirectTarget);
        // redirectCount holds the redirects already followed. Were the limit 3, counts 0 to 2
        // would go on and 3 would be refused.
        if (check.redirectCount + 1 > kMaxRedirects) {
            outcome.status = SupplierPriceCheckStatus::NetworkError;
            outcome.detail = QStringLiteral("Redirect limit exceeded");
            finishCheck(outcome);
            return;
        }
        const ProductUrlCheck judged = judgeUrl(resolved);
        if (!urlPolicyAccepted(judged.code)) {
            outcome.status = SupplierPriceCheckStatus::UnsafeUrl;
            outcome.detail = judged.reason;
            finishCheck(outcome);
            return;
        }
        // The copy keeps startedAtMs and requestId, so the new hop spends the same budget and
        // answers the same call.
        PendingCheck next = check;
        next.url = judged.url;
        ++next.redirectCount;
        beginDestinationGate(next);
        return;
    }
    if (status == 403 || status == 404 || status == 429 || status >= 500) {
        outcome.status = SupplierPriceCheckStatus::HttpError;
        outcome.detail = QString::number(status);
        finishCheck(outcome);
        return;
    }
    if (error != QNetworkReply::NoError) {
        outcome.status = SupplierPriceCheckStatus::NetworkError;
        outcome.detail = errorText;
        finishCheck(outcome);
        return;
    }
    readPage(body, check, outcome);
}

void SupplierPriceService::readPage(const QByteArray &body, const PendingCheck &check,
                                    SupplierPriceCheckOutcome outcome)
{
    // A hostile page can cost a reader real time; the budget's timer keeps
    // running meanwhile, and a timeout, a cancel or a new check makes the
    // answer stale (the generation moves on) so it is dropped.
    std::shared_ptr<const AdapterList> adapters = m_adapters;
    // A raw pointer into the list; the worker's lambda holds the shared pointer beside it, which
    // keeps the adapter alive even after this object is gone.
    const SupplierPriceAdapter *adapter = adapterForUrl(*adapters, check.url);
    const std::function<void(QThread *)> observer = m_hooks.pageReadOn;
    const quint64 generation = ++m_generation;
    auto *watcher = new QFutureWatcher<SupplierPriceCheckOutcome>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, outcome]() mutable {
        watcher->deleteLater();
        if (generation != m_generation || !m_active)
            return;
        const SupplierPriceCheckOutcome parsed = watcher->result();
        // Host, HTTP status and request id stay as onReplyFinished set them; durationMs does too,
        // so it leaves out the time spent reading the page.
        outcome.status = parsed.status;
        outcome.candidates = parsed.candidates;
        outcome.selectedIndex = parsed.selectedIndex;
        outcome.detail = parsed.detail;
        finishCheck(outcome);
    });
    // The lambda holds copies and no `this`, so the worker touches no member of the service.
    watcher->setFuture(QtConcurrent::run([body, adapters, adapter, observer] {
        if (observer)
            observer(QThread::currentThread());
        return parseResponse(body, adapter);
    }));
}

// Single exit for checks that passed the first address test. State is cleared before the signal
// and nothing follows the emit, so a receiver may call checkPrice from its slot.
void SupplierPriceService::finishCheck(const SupplierPriceCheckOutcome &outcome)
{
    m_deadline.stop();
    dropReply();
    abortLookup();
    m_active = false;
    qCInfo(lcPrices).noquote() << QStringLiteral("[PRICE] host=%1 status=%2 durationMs=%3")
                                      .arg(outcome.host, supplierPriceCheckStatusToString(outcome.status))
                                      .arg(outcome.durationMs);
    emit checkFinished(outcome);
}

void SupplierPriceService::onDeadlineExpired()
{
    if (!m_active)
        return;
    // Moves the generation on so that a page read still running, or a lookup answer already
    // queued, cannot report after the timeout.
    ++m_generation;
    abortLookup();
    dropReply();
    finishCheck(outcomeFor(m_current, SupplierPriceCheckStatus::Timeout, QStringLiteral("Price check timed out")));
}
