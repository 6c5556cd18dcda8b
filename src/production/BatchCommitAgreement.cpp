/*
 * Compares the ledger's batch commits with the batch history and the production log, matching by
 * trimmed batch id, and words each gap found. The check first gathers the ids of each store into
 * sets, then walks the ledger for missing parts and the history for undone deductions, and looks
 * up names last. The text functions all draw on one table with a row per gap, so a gap's stored
 * word, problem and remedy stay together.
 */
#include "production/BatchCommitAgreement.h"

#include "core/production/BatchName.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace {

// Exists to give tr() its context. The name must equal the context in the QT_TRANSLATE_NOOP
// entries of the table below, or their translations are not found.
struct AgreementText
{
    Q_DECLARE_TR_FUNCTIONS(BatchCommitAgreement)
};

} // namespace

QList<BatchCommitDisagreement> batchCommitDisagreements(const QList<InventoryTransaction> &ledger,
                                                        const QList<BatchRecord> &history,
                                                        const QList<ProductionRecord> &records,
                                                        const BatchCommitStoresRead &read)
{
    // Every gap is one between the ledger and another store.
    if (!read.ledger)
        return {};
    QSet<QString> listed;
    for (const BatchRecord &batch : history)
        listed.insert(batch.batchId.trimmed());
    QSet<QString> recorded;
    for (const ProductionRecord &record : records)
        recorded.insert(record.batchId.trimmed());
    // A batch can be in both sets, when a reversed commit was followed by a new one under the same
    // id. The standing entry then counts, and no undone deduction is reported.
    QSet<QString> taken;
    QSet<QString> undone;
    for (const InventoryTransaction &entry : ledger) {
        if (entry.transactionType != InventoryTransactionType::BatchCommit || entry.batchId.trimmed().isEmpty())
            continue;
        (entry.reversed ? undone : taken).insert(entry.batchId.trimmed());
    }

    QList<BatchCommitDisagreement> found;
    QSet<QString> said;
    // A batch may have several ledger entries, which would each report the same gap. The key joins
    // id and gap number, so one batch can still show two different gaps.
    const auto add = [&found, &said](const QString &batchId, BatchCommitGap gap) {
        const QString key = batchId + QLatin1Char('\n') + QString::number(int(gap));
        if (said.contains(key))
            return;
        said.insert(key);
        found.append({batchId, gap, QString()});
    };
    for (const InventoryTransaction &entry : ledger) {
        const QString id = entry.batchId.trimmed();
        if (entry.transactionType != InventoryTransactionType::BatchCommit || entry.reversed || id.isEmpty())
            continue;
        // The set of an unread store is empty; without the flag, every standing commit would be
        // reported as missing there.
        if (read.history && !listed.contains(id))
            add(id, BatchCommitGap::BatchMissing);
        if (read.records && !recorded.contains(id))
            add(id, BatchCommitGap::ProductionRecordMissing);
    }
    for (const BatchRecord &batch : history) {
        const QString id = batch.batchId.trimmed();
        if (id.isEmpty())
            continue;
        // A batch from before the ledger (or the log) has no entry at all: only an undone one is a gap.
        if (undone.contains(id) && !taken.contains(id))
            add(id, BatchCommitGap::StockDeductionUndone);
    }
    if (found.isEmpty())
        return found;

    // Named as the Batches tab lists them; a batch the history lacks by its production record. Only the
    // batches found are named: a name carries its local time, and naming 40,000 batches and runs at every
    // start held the window for a third of a second after it showed.
    QSet<QString> unnamed;
    for (const BatchCommitDisagreement &disagreement : std::as_const(found))
        unnamed.insert(disagreement.batchId);
    // Records go in first and batches second: insert() replaces an existing name, so the history's
    // name wins where both stores know the batch.
    QHash<QString, QString> names;
    for (const ProductionRecord &record : records) {
        if (const QString id = record.batchId.trimmed(); unnamed.contains(id))
            names.insert(id, batchDisplayName(record));
    }
    for (const BatchRecord &batch : history) {
        if (const QString id = batch.batchId.trimmed(); unnamed.contains(id))
            names.insert(id, batchDisplayName(batch));
    }
    // A batch found in neither store gets an empty name here, and the texts then show its id.
    for (BatchCommitDisagreement &disagreement : found)
        disagreement.name = names.value(disagreement.batchId);
    return found;
}

namespace {

struct GapTexts
{
    BatchCommitGap gap;
    const char *word;
    const char *problem;
    const char *remedy;
};

// Rows are found by their gap, so their order is free except for the first, which also serves as
// the fallback. The texts are kept in English here and translated at each use, so they follow the
// current language.
constexpr GapTexts kGapTexts[] = {
    {BatchCommitGap::BatchMissing, "batch_missing",
     QT_TRANSLATE_NOOP("BatchCommitAgreement", "Batch %1: its stock was deducted, but the batch is missing from the "
                                               "batch history."),
     QT_TRANSLATE_NOOP("BatchCommitAgreement", "Restore a backup from before this batch, or put the deducted amounts "
                                               "back in My Inventory (Transaction History shows them under batch %1) "
                                               "and commit the batch again.")},
    {BatchCommitGap::ProductionRecordMissing, "record_missing",
     QT_TRANSLATE_NOOP("BatchCommitAgreement", "Batch %1 has no production record in the production log."),
     QT_TRANSLATE_NOOP("BatchCommitAgreement", "Restore a backup from before this batch, or delete the batch in the "
                                               "Batches tab (its stock is given back) and commit it again.")},
    {BatchCommitGap::StockDeductionUndone, "deduction_undone",
     QT_TRANSLATE_NOOP("BatchCommitAgreement", "Batch %1 is listed in the batch history, but its stock deduction was "
                                               "undone."),
     QT_TRANSLATE_NOOP("BatchCommitAgreement", "Delete the batch in the Batches tab, or commit it again.")},
};

QString nameOf(const BatchCommitDisagreement &disagreement)
{
    return disagreement.name.isEmpty() ? disagreement.batchId : disagreement.name;
}

const GapTexts &textsOf(BatchCommitGap gap)
{
    for (const GapTexts &texts : kGapTexts) {
        if (texts.gap == gap)
            return texts;
    }
    // Reached only by a value outside the table; a new gap without a row would be worded as a
    // missing batch.
    return kGapTexts[0];
}

} // namespace

QString batchCommitGapText(const BatchCommitDisagreement &disagreement)
{
    return AgreementText::tr(textsOf(disagreement.gap).problem).arg(nameOf(disagreement));
}

QString batchCommitGapRemedy(const BatchCommitDisagreement &disagreement)
{
    const QString remedy = AgreementText::tr(textsOf(disagreement.gap).remedy);
    // The remedy for an undone deduction has no placeholder, and QString::arg() would print a
    // warning for it.
    return remedy.contains(QLatin1String("%1")) ? remedy.arg(nameOf(disagreement)) : remedy;
}

QString batchCommitDisagreementText(const BatchCommitDisagreement &disagreement)
{
    return batchCommitGapText(disagreement) + QLatin1Char(' ') + batchCommitGapRemedy(disagreement);
}

QString batchCommitGapReportText(const BatchCommitDisagreement &disagreement)
{
    // Uses the id and not the name, because the name carries local time and would differ between
    // machines.
    return QString::fromLatin1(textsOf(disagreement.gap).problem).arg(disagreement.batchId);
}

QString batchCommitGapWord(BatchCommitGap gap)
{
    return QString::fromLatin1(textsOf(gap).word);
}

// Matches exactly, including case. Unlike the lookup by gap it has no fallback row, so an unknown
// word is not mistaken for a missing batch.
std::optional<BatchCommitGap> batchCommitGapFromWord(const QString &word)
{
    for (const GapTexts &texts : kGapTexts) {
        if (word == QLatin1String(texts.word))
            return texts.gap;
    }
    return std::nullopt;
}
