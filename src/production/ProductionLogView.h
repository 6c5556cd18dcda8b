#pragma once

#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct HookbaitPerformanceSnapshot;

/*
 * The production log tab's table, filters and detail texts, computed without
 * widgets. Texts are translated in the context "ProductionLogView".
 */
namespace ProductionLogView {

/** The texts of one table row; `cells` follow `headers()`. */
struct Row
{
    QString batchId;
    QStringList cells;
    /** Feedback status number (0 no feedback, 1 process notes, 2 structured): the Feedback column's sort key. */
    int feedbackStatus = 0;
    QString feedbackKey;
    QString feedbackToolTip;
};

QStringList headers();
QList<int> columnWidths();

/**
 * The log's table: which run each row shows, newest first (invalid times
 * last), and which committed batch its egg cells read (found by id through an
 * index built once, else a stand-in made from the run). It shares the log and
 * the history it was made from and holds no text: each cell is made when it
 * is asked for, so a log of 10,000 runs costs two numbers a row beside the
 * records the session holds anyway (its texts took about 1.2 kB a row).
 * Not thread-safe: the egg cells of the row asked last are kept for its next cell.
 */
class Table
{
public:
    Table() = default;
    Table(QList<ProductionRecord> records, QList<BatchRecord> batches);

    int rowCount() const { return int(m_rows.size()); }
    /** The run shown at `row` (0 ≤ row < rowCount()). */
    const ProductionRecord &record(int row) const { return m_records.at(m_rows.at(row).record); }
    /** The text of `column` of `headers()` at `row`; empty for a column past them. */
    QString cell(int row, int column) const;
    /**
     * The Produced At column's sort key at `row`: the minute since the epoch of the
     * time it shows, the lowest number without a time. It orders by the stored time,
     * as the shown text does not where the language writes the day first, and needs
     * no local time, which costs a look at the system's zone every time.
     */
    qint64 producedMinute(int row) const;
    /** The Feedback column's sort key at `row` (see `Row::feedbackStatus`). */
    int feedbackStatus(int row) const;
    /** What the Feedback cell at `row` explains on hover. */
    QString feedbackToolTip(int row) const;
    /** Every text of `row`. */
    Row row(int row) const;
    /** Shows the rows in `order`: the new row i is the one shown at `order[i]` (a permutation of the rows). */
    void reorder(const QList<int> &order);

private:
    struct Entry
    {
        int record = -1;
        /** The committed batch in the history; -1 when the run stands in for it. */
        int batch = -1;
    };
    QStringList eggCells(int row) const;

    QList<ProductionRecord> m_records;
    QList<BatchRecord> m_batches;
    QList<Entry> m_rows;
    // A view asks a row's cells one after the other: its four egg cells come from one summary.
    mutable int m_eggRow = -1;
    mutable QStringList m_eggCells;
};

/** What the filter controls say; empty texts and invalid dates set no filter. */
struct Filter
{
    QString search;
    QString recipe;
    QString lot;
    QString op;
    QString feedbackKey;
    QDate from;
    QDate to;

    /** Whether it sets no filter at all: every record passes. */
    bool passesEverything() const;
};

/** Whether `record` passes the filter (recipe, lot, operator, feedback, dates, then the search text). */
bool passes(const ProductionRecord &record, const Filter &filter);

/** The records that pass, in their order. */
QList<ProductionRecord> filteredRecords(const QList<ProductionRecord> &records, const Filter &filter);

/** Distinct non-blank values, sorted ignoring case: recipes, operators, lots. */
QStringList recipeOptions(const QList<ProductionRecord> &records);
QStringList operatorOptions(const QList<ProductionRecord> &records);
QStringList lotOptions(const QList<ProductionRecord> &records);

/** The three filter lists of one log, as the lists above give them. */
struct FilterOptions
{
    QStringList recipes;
    QStringList operators;
    QStringList lots;
};
FilterOptions filterOptions(const QList<ProductionRecord> &records);

/** The From date of a quick range on `today`: 7 days, 30 days, this year. */
enum class QuickRange { Days7, Days30, ThisYear };
QDate quickRangeStart(QuickRange range, const QDate &today);

/** The empty-state text, or empty when rows are shown. */
QString emptyStateText(int recordCount, int visibleCount);

/** The egg-system detail of a record (the committed batch looked up by id). */
QString eggSystemDetail(const ProductionRecord &record, const QList<BatchRecord> &batches);

/** The hook-bait panel: text, tooltip and accessible description. */
struct HookbaitDetail
{
    QString text;
    QString toolTip;
    QString accessibleDescription;
};
HookbaitDetail hookbaitDetail(const ProductionRecord *record);

} // namespace ProductionLogView
