#include "production/ProductionIdMaxima.h"

#include <algorithm>

namespace {

// Every day prefix has this length ("yyMMdd"): a lot id starts with a day's
// prefix exactly when its first six characters are that prefix.
constexpr qsizetype kDayPrefixLength = 6;
// The counters this program issues count a day's batches; a stored one beyond
// this was written by hand or damaged, and one more than it need not exist.
constexpr qint64 kLargestLotCounter = 999'999'999;

} // namespace

ProductionIdMaxima ProductionIdMaxima::of(const QList<BatchRecord> &history, const QList<ProductionRecord> &log)
{
    ProductionIdMaxima maxima;
    for (const BatchRecord &batch : history)
        maxima.note(batch);
    // A deleted batch leaves the history but not the log: its lot and its id were
    // issued all the same.
    for (const ProductionRecord &run : log)
        maxima.note(run);
    return maxima;
}

void ProductionIdMaxima::note(const BatchRecord &batch)
{
    noteLotId(batch.lotId);
    noteBatchId(batch.batchId);
}

void ProductionIdMaxima::note(const ProductionRecord &run)
{
    noteLotId(run.lotId);
    noteBatchId(run.batchId);
}

void ProductionIdMaxima::noteLotId(const QString &lotId)
{
    if (lotId.size() <= kDayPrefixLength)
        return;
    const qsizetype dash = lotId.indexOf(QLatin1Char('-'));
    // Exactly two parts: one dash, the counter after it.
    if (dash < 0 || lotId.indexOf(QLatin1Char('-'), dash + 1) >= 0)
        return;
    const QStringView digits = QStringView(lotId).mid(dash + 1);
    // Digits alone, as the counters are written: a sign or a space makes no counter.
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return;
    bool ok = false;
    const qint64 counter = digits.toLongLong(&ok, 10);
    if (!ok || counter < 1 || counter > kLargestLotCounter)
        return;
    qint64 &largest = m_largestLotCounter[lotId.left(kDayPrefixLength)];
    if (counter > largest)
        largest = counter;
}

void ProductionIdMaxima::noteBatchId(const QString &batchId)
{
    if (!batchId.startsWith(QLatin1Char('B')))
        return;
    bool ok = false;
    const qint64 seconds = QStringView(batchId).mid(1).toLongLong(&ok, 10);
    if (!ok)
        return;
    if (!m_hasBatchSeconds || seconds > m_largestBatchSeconds)
        m_largestBatchSeconds = seconds;
    m_hasBatchSeconds = true;
}

QString ProductionIdMaxima::nextLotId(const QDate &today) const
{
    const QString prefix = today.toString(QStringLiteral("yyMMdd"));
    // Only counters above zero were ever issued; a day without one starts at 1.
    const qint64 largest = std::max<qint64>(0, m_largestLotCounter.value(prefix, 0));
    return QStringLiteral("%1-%2").arg(prefix).arg(largest + 1, 3, 10, QLatin1Char('0'));
}
