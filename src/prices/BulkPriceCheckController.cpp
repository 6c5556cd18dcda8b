/*
 * Runs a list of price checks as a chain in which each result triggers the next step. start()
 * resets the run state and calls startNext(), which hands one address to the service;
 * onCheckFinished() records and counts the outcome, then queues startNext() on the event loop. The
 * chain ends in finish(), reached when the jobs run out or through cancel(). Request ids and the
 * run generation keep late results and queued steps from touching a different check or run.
 */
#include "prices/BulkPriceCheckController.h"

#include "prices/PriceIntelligenceStatusPresenter.h"
#include "prices/SupplierPriceService.h"

#include <QLocale>
#include <QTimer>

namespace {

// Raises exactly one counter per call, with `other` for kinds not named here, so these counters
// together add up to `checked`.
void countKind(BulkPriceCheckController::Summary &summary, PriceStatusKind kind)
{
    switch (kind) {
    case PriceStatusKind::EvidenceRequired:
        ++summary.evidenceRequired;
        break;
    case PriceStatusKind::CheckFailed:
        ++summary.failed;
        break;
    case PriceStatusKind::NeedsReview:
        ++summary.needsReview;
        break;
    case PriceStatusKind::CurrencyMismatch:
        ++summary.currencyMismatch;
        break;
    case PriceStatusKind::PriceChanged:
        ++summary.priceChanged;
        break;
    case PriceStatusKind::MatchesInventory:
        ++summary.noChange;
        break;
    case PriceStatusKind::Checked:
        ++summary.checkedSuccessfully;
        break;
    default:
        ++summary.other;
        break;
    }
}

} // namespace

BulkPriceCheckController::BulkPriceCheckController(QObject *parent)
    : QObject(parent)
    , m_service(new SupplierPriceService(this))
{
    connectService();
}

BulkPriceCheckController::BulkPriceCheckController(const SupplierPriceServiceTestHooks &hooks, QObject *parent)
    : QObject(parent)
    , m_service(new SupplierPriceService(hooks, this))
{
    connectService();
}

BulkPriceCheckController::~BulkPriceCheckController()
{
    // A run ends here without a summary; the check in flight must not report into a dead object.
    m_running = false;
    disconnect(m_service, nullptr, this, nullptr);
    m_service->cancel();
}

void BulkPriceCheckController::connectService()
{
    // The summary type has to be registered by name for `finished` to travel through a queued
    // connection.
    qRegisterMetaType<BulkPriceCheckController::Summary>("BulkPriceCheckController::Summary");
    connect(m_service, &SupplierPriceService::checkFinished, this, &BulkPriceCheckController::onCheckFinished);
}

bool BulkPriceCheckController::start(const QList<Job> &jobs, const SupplierPriceStoreAccess &store,
                                     const QString &inventoryCurrency, std::function<void()> storeChanged)
{
    if (m_running || jobs.isEmpty() || !store.isValid())
        return false;
    m_jobs = jobs;
    m_nextIndex = 0;
    m_completed = 0;
    m_running = true;
    m_cancelled = false;
    m_store = store;
    m_inventoryCurrency = inventoryCurrency;
    m_storeChanged = std::move(storeChanged);
    m_summary = {};
    ++m_runGeneration;
    startNext();
    return true;
}

void BulkPriceCheckController::startNext()
{
    // Must be cleared before checkPrice(): a result that arrives inside that call would otherwise
    // be dropped by onCheckFinished() and the run would stall.
    m_nextQueued = false;
    if (!m_running || m_cancelled)
        return;
    if (m_nextIndex >= m_jobs.size()) {
        finish();
        return;
    }
    const Job &job = m_jobs.at(m_nextIndex);
    // Advanced before the check starts, because onCheckFinished() finds its job at m_nextIndex -
    // 1.
    ++m_nextIndex;
    emit progressChanged(m_completed, int(m_jobs.size()), job.ingredientName, job.supplierName);
    ++m_requestCounter;
    m_service->checkPrice(job.productUrl, m_requestCounter);
}

void BulkPriceCheckController::onCheckFinished(const SupplierPriceCheckOutcome &outcome)
{
    if (!m_running || m_cancelled)
        return;
    // An outcome with id 0 is accepted without matching; any other id must belong to the latest
    // request.
    if (outcome.requestId != 0 && outcome.requestId != m_requestCounter)
        return;
    const int index = m_nextIndex - 1;
    // While the next step is queued, this job already has its outcome, so a second one is ignored.
    if (index < 0 || index >= m_jobs.size() || m_nextQueued)
        return;
    const Job job = m_jobs.at(index);
    bool recorded = false;
    m_store.change([&](SupplierPriceIntelligenceStore &store) {
        recorded = recordCheckOutcomeOnPreferredLink(&store, job.ingredientId, outcome);
    });
    // An outcome that could not be recorded still advances the progress below but is missing from
    // the summary's counts.
    if (recorded) {
        if (m_storeChanged)
            m_storeChanged();
        ++m_summary.checked;
        const SupplierPriceStatusSnapshot snapshot = buildSupplierPriceStatus(
            job.ingredientId, *m_store.store, job.inventoryCost, job.inventoryCostUnit, m_inventoryCurrency);
        const PriceStatusKind kind = PriceIntelligenceStatusPresenter::describe(snapshot, QLocale()).kind;
        countKind(m_summary, kind);
        if (kind == PriceStatusKind::CheckFailed || kind == PriceStatusKind::EvidenceRequired
            || kind == PriceStatusKind::NeedsReview)
            m_summary.failures.append({job.ingredientName, job.supplierName, priceCheckStatusText(outcome)});
    }
    ++m_completed;
    emit progressChanged(m_completed, int(m_jobs.size()), job.ingredientName, job.supplierName);
    // From the event loop, never by recursion: an address refused at once reports
    // inside checkPrice, and thousands of those in a row must not deepen the stack.
    m_nextQueued = true;
    const quint64 run = m_runGeneration;
    QTimer::singleShot(0, this, [this, run] {
        if (run == m_runGeneration)
            startNext();
    });
}

void BulkPriceCheckController::cancel()
{
    if (!m_running)
        return;
    // Set before the service is cancelled, so an outcome reported during that call is ignored.
    m_cancelled = true;
    m_service->cancel();
    // The check in flight counts as not checked: 10 jobs with 4 completed give 6.
    m_summary.cancelledNotChecked += int(m_jobs.size()) - m_completed;
    finish();
}

void BulkPriceCheckController::finish()
{
    if (!m_running)
        return;
    // The run state is cleared before the signal, so connected slots already see the run as over.
    m_running = false;
    m_cancelled = false;
    m_store = {};
    m_storeChanged = {};
    emit finished(m_summary);
}
