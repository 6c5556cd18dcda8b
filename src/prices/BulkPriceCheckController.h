#pragma once

#include "prices/PriceIntelligenceDialogModel.h"
#include "prices/SupplierPriceRecords.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>

class SupplierPriceService;
struct SupplierPriceServiceTestHooks;

/**
 * Checks the preferred supplier links of many ingredients strictly one after
 * another with its own price check service, records every outcome on the
 * ingredient's preferred link, counts it by the state the status presenter
 * gives it, and reports progress and one summary per run.
 */
class BulkPriceCheckController : public QObject
{
    Q_OBJECT
public:
    struct Job
    {
        QString ingredientId;
        QString linkId;
        QString productUrl;
        QString ingredientName;
        QString supplierName;
        /** Per g, ml or piece. */
        double inventoryCost = 0.0;
        QString inventoryCostUnit;
    };

    /** A check that gave no usable price, with the reason the price dialog would show. */
    struct Failure
    {
        QString ingredientName;
        QString supplierName;
        QString reason;
    };

    struct Summary
    {
        int checked = 0;
        int priceChanged = 0;
        int noChange = 0;
        int checkedSuccessfully = 0;
        int needsReview = 0;
        int evidenceRequired = 0;
        int failed = 0;
        int currencyMismatch = 0;
        int cancelledNotChecked = 0;
        int other = 0;
        /** The failed, evidence-required and to-review checks, in the order they ran. */
        QList<Failure> failures;
    };

    explicit BulkPriceCheckController(QObject *parent = nullptr);
    /** Test construction: the service runs with `hooks` (loopback destination, resolver, budget). */
    BulkPriceCheckController(const SupplierPriceServiceTestHooks &hooks, QObject *parent = nullptr);
    ~BulkPriceCheckController() override;

    /**
     * Starts a run; refused (nothing emitted) while running, without jobs or
     * without a usable store. `storeChanged` is called after each recorded outcome.
     */
    bool start(const QList<Job> &jobs, const SupplierPriceStoreAccess &store, const QString &inventoryCurrency,
               std::function<void()> storeChanged = {});
    bool isRunning() const { return m_running; }
    /** The request id of the check started last; ids continue across runs. */
    quint64 lastRequestId() const { return m_requestCounter; }

public slots:
    void cancel();
    void onCheckFinished(const SupplierPriceCheckOutcome &outcome);

signals:
    void progressChanged(int completed, int total, const QString &ingredientName, const QString &supplierName);
    void finished(const BulkPriceCheckController::Summary &summary);

private:
    void connectService();
    void startNext();
    void finish();

    SupplierPriceService *m_service = nullptr;
    QList<Job> m_jobs;
    int m_nextIndex = 0;
    int m_completed = 0;
    bool m_running = false;
    bool m_cancelled = false;
    bool m_nextQueued = false;
    /** Raised by every start, so a queued step of an earlier run does nothing. */
    quint64 m_runGeneration = 0;
    quint64 m_requestCounter = 0;
    SupplierPriceStoreAccess m_store;
    QString m_inventoryCurrency;
    std::function<void()> m_storeChanged;
    Summary m_summary;
};

Q_DECLARE_METATYPE(BulkPriceCheckController::Failure)
Q_DECLARE_METATYPE(BulkPriceCheckController::Summary)
