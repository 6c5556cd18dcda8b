#pragma once

#include "core/BatchRecord.h"
#include "core/ProductionRecord.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

struct HookbaitPerformanceSnapshot;

/*
 * The production log tab's table, filters and detail texts, computed without
 * widgets. Texts are translated in the context "ProductionLogTab".
 */
namespace ProductionLogView {

/** One table row; `cells` follow `headers()`. */
struct Row
{
    QString batchId;
    QStringList cells;
    /** Feedback status number (0 no feedback, 1 process notes, 2 structured): the Feedback column's sort key. */
    int feedbackStatus = 0;
    QString feedbackKey;
    QString feedbackToolTip;
    /** Sort key of "Produced At": newest first sorts this descending. */
    QDateTime producedAtUtc;
};

QStringList headers();
QList<int> columnWidths();

/**
 * The rows of `records`, newest first (invalid times last). The egg cells come
 * from the committed batch found by id (or a stand-in made from the record) and
 * the record's frozen snapshot, through an index of `batches` built once.
 */
QList<Row> rows(const QList<ProductionRecord> &records, const QList<BatchRecord> &batches);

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
};

/** Whether `record` passes the filter (recipe, lot, operator, feedback, dates, then the search text). */
bool passes(const ProductionRecord &record, const Filter &filter);

/** The records that pass, in their order. */
QList<ProductionRecord> filteredRecords(const QList<ProductionRecord> &records, const Filter &filter);

/** Distinct non-blank values, sorted ignoring case: recipes, operators, lots. */
QStringList recipeOptions(const QList<ProductionRecord> &records);
QStringList operatorOptions(const QList<ProductionRecord> &records);
QStringList lotOptions(const QList<ProductionRecord> &records);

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
