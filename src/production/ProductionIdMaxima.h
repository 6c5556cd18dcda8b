#pragma once

#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

/**
 * The largest lot counter of each day and the largest batch id's second over
 * the batch history and the production log, which a new batch's lot and id are
 * made above. Ten years of use leave 40,000 batches and runs; a pass over them
 * at each commit (and at each lot suggestion) cost the window's thread for
 * every batch. The owner of the two lists makes this once with their reading
 * (`of`), notes each record it appends, and makes it again when it replaces a
 * list otherwise.
 *
 * The counters only grow with a note, so a record removed leaves them as they
 * were: the owner makes them again for any change that is not an append.
 */
class ProductionIdMaxima
{
public:
    /** The maxima of every batch of `history` and every run of `log` (a pass over both). */
    static ProductionIdMaxima of(const QList<BatchRecord> &history, const QList<ProductionRecord> &log);

    /** The batch, or run, appended to its list. */
    void note(const BatchRecord &batch);
    void note(const ProductionRecord &run);

    /**
     * The next lot id of `today`: "yyMMdd-NNN" with one more than the largest
     * counter of that day (ids of exactly two parts with a decimal second part),
     * at least three digits.
     */
    QString nextLotId(const QDate &today) const;
    /**
     * Whether a batch or run may carry the id "B<seconds>" (the form new batches
     * get): false only when none can, every id of the form "B" and a number
     * standing below `seconds`.
     */
    bool mayHoldBatchIdAt(qint64 seconds) const { return m_hasBatchSeconds && seconds <= m_largestBatchSeconds; }

private:
    void noteLotId(const QString &lotId);
    void noteBatchId(const QString &batchId);

    /** The largest counter by the day's "yyMMdd" (the first six characters of the lot id). */
    QHash<QString, qint64> m_largestLotCounter;
    qint64 m_largestBatchSeconds = 0;
    bool m_hasBatchSeconds = false;
};
