/*
 * Turns production runs and the batch history into table cells, sort keys, filter lists and detail
 * texts. A table is built once: its constructor indexes batches by trimmed id, pairs each run with
 * a batch position or -1, and sorts those pairs by time. Cell texts are then made on request, and
 * the egg columns go through a one-row cache that must be dropped whenever rows move. The filter
 * functions work on plain record lists, independently of any table. The detail functions take one
 * record and look up or read what they need themselves.
 */
#include "production/ProductionLogView.h"
#include "core/DisplayDate.h"
#include "core/DisplayNumber.h"
#include "analysis/eggs/EggPreparationSummary.h"
#include "analysis/hookbait/HookbaitPerformanceSnapshot.h"
#include "core/AppSettings.h"
#include "core/BaitType.h"
#include "core/Ingredient.h"
#include "core/Vocabulary.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "production/EggSystemTexts.h"
#include "production/ProductionObservationCodes.h"
#include "production/ProductionOutcome.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <cmath>

namespace {

// Free functions in a namespace have no QObject tr(), so this empty type supplies one; its name
// argument is the translation context of the texts below.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProductionLogView)
};

QString producedText(const QDateTime &utc)
{
    return utc.isValid() ? displayDateTime(utc) : QStringLiteral("-");
}

// Fills only what a run's header knows; every other field keeps the default of BatchRecord. Used
// where no committed batch matches the run's id, so the egg summary still has a batch to read.
BatchRecord standIn(const ProductionRecord &r)
{
    BatchRecord b;
    b.batchId = r.batchId;
    b.recipeName = r.recipeName;
    b.recipeVersion = r.recipeVersion;
    b.versionNumber = QString::number(r.recipeVersion);
    b.batchKg = r.batchKg;
    b.producedBy = r.operatorName;
    return b;
}

// Versions count from 1: 3 gives "v3", while 0 or a negative number gives an empty text.
QString versionText(int version)
{
    return version >= 1 ? QStringLiteral("v%1").arg(version) : QString();
}

bool isBlank(const QString &value)
{
    // all_of is true for an empty range, so an empty string counts as blank without a separate
    // test.
    return std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c.isSpace(); });
}

// The member pointer picks the field, so one routine serves recipes, operators and lots.
// Duplicates are found by exact text: "Anna" and "anna" both stay in the list, next to each other,
// in no fixed order between them.
QStringList distinctSorted(const QList<ProductionRecord> &records, QString ProductionRecord::*field)
{
    // A set beside the list: a log of 10,000 lots would otherwise compare each lot with every one before it.
    QSet<QString> seen;
    // Each value with its case-folded form, which orders as a comparison ignoring case does: folded once a
    // value, not again at each of the sort's comparisons (40,000 lots held the window for 30 ms).
    QList<std::pair<QString, QString>> keyed;
    for (const ProductionRecord &r : records) {
        const QString &value = r.*field;
        const qsizetype before = seen.size();
        // A blank value stops the test before the insert and never enters the set. Otherwise the
        // insert runs first, and an unchanged size means the value was there already.
        if (isBlank(value) || (seen.insert(value), seen.size() == before))
            continue;
        keyed.append({value.toCaseFolded(), value});
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList values;
    values.reserve(keyed.size());
    // The pairs are not used again, so their strings are moved out instead of copied.
    for (auto &[folded, value] : keyed)
        values.append(std::move(value));
    return values;
}

// Produced At … Yield %: the columns of headers().
constexpr int kColumnCount = 14;

} // namespace

namespace ProductionLogView {

QStringList headers()
{
    return {Text::tr("Produced At"), Text::tr("Lot"),        Text::tr("Batch ID"),        Text::tr("Recipe"),
            Text::tr("Version"),     Text::tr("Batch kg"),   Text::tr("Operator"),        Text::tr("Feedback"),
            Text::tr("Egg source"),  Text::tr("Fresh eggs used"), Text::tr("WEP used"), Text::tr("Actual extra water"),
            Text::tr("Finished kg"), Text::tr("Yield %")};
}

// Matched to headers() by position: a column added or moved there needs the same change here, in
// cell() and in kColumnCount.
QList<int> columnWidths()
{
    return {140, 100, 110, 180, 70, 80, 120, 120, 100, 90, 80, 110, 120, 70};
}

Table::Table(QList<ProductionRecord> records, QList<BatchRecord> batches)
    : m_records(std::move(records)), m_batches(std::move(batches))
{
    // One index over the history: a lookup per row, never a scan per row.
    QHash<QString, int> batchIndex;
    batchIndex.reserve(m_batches.size());
    for (int i = 0; i < m_batches.size(); ++i) {
        const QString id = m_batches.at(i).batchId.trimmed();
        // The first batch with an id wins, as in eggSystemDetail(). Blank ids are left out, so a
        // run without an id finds nothing and gets -1 instead of some unrelated batch.
        if (!id.isEmpty() && !batchIndex.contains(id))
            batchIndex.insert(id, i);
    }
    m_rows.reserve(m_records.size());
    // Each run's time read once, not at each of the sort's comparisons; runs without a time go last.
    QList<qint64> newestFirst;
    newestFirst.reserve(m_records.size());
    for (int i = 0; i < m_records.size(); ++i) {
        const ProductionRecord &record = m_records.at(i);
        m_rows.append({i, batchIndex.value(record.batchId.trimmed(), -1)});
        // Negated so that an ascending sort puts the newest first: times 2000 and 5000 become
        // -2000 and -5000, and the second sorts ahead.
        newestFirst.append(record.producedAtUtc.isValid() ? -record.producedAtUtc.toMSecsSinceEpoch()
                                                          : std::numeric_limits<qint64>::max());
    }
    // The keys are looked up by record index, not by row position, so they stay right while the
    // rows move. Being stable, the sort keeps runs with equal times in log order.
    std::stable_sort(m_rows.begin(), m_rows.end(), [&newestFirst](const Entry &a, const Entry &b) {
        return newestFirst.at(a.record) < newestFirst.at(b.record);
    });
}

// Column numbers follow headers(). The row must exist, because record() reads the lists with at(),
// while an unknown column only gives an empty text.
QString Table::cell(int row, int column) const
{
    const ProductionRecord &r = record(row);
    switch (column) {
    case 0:
        return producedText(r.producedAtUtc);
    case 1:
        return r.lotId;
    case 2:
        // The run of a deleted batch stays in the log, and says so where its batch is named.
        return r.deleted ? Text::tr("%1 (deleted)").arg(r.batchId) : r.batchId;
    case 3:
        return builtInShowcaseText(r.recipeName);
    case 4:
        return versionText(r.recipeVersion);
    case 5:
        return displayNumber(r.batchKg, 2);
    case 6:
        return r.operatorName;
    case 7:
        return feedbackStatusText(feedbackStatus(row));
    case 8:
    case 9:
    case 10:
    case 11:
        // Columns 8 to 11 are entries 0 to 3 of the egg cells, so column 10 reads entry 2. value()
        // gives an empty text if the list is shorter.
        return eggCells(row).value(column - 8);
    case 12: {
        // What the user weighed replaces the estimate; the cell says which one it shows.
        const ProductionOutcome outcome = productionOutcome(r);
        return outcome.hasFinishedKg ? finishedMassCellText(outcome.finishedKg, outcome.finishedMeasured) : QString();
    }
    case 13: {
        const ProductionOutcome outcome = productionOutcome(r);
        return outcome.hasYield ? displayNumber(outcome.yieldPercent, 1) : QString();
    }
    default:
        return QString();
    }
}

qint64 Table::producedMinute(int row) const
{
    const QDateTime &utc = record(row).producedAtUtc;
    if (!utc.isValid())
        return std::numeric_limits<qint64>::min();
    // Floored, so the seconds of a time before 1970 stay in its minute as they do in its text.
    const qint64 ms = utc.toMSecsSinceEpoch();
    // Division truncates towards zero, so a negative remainder takes one more off: -1 ms gives 0 -
    // 1 = -1, while -60000 ms has no remainder and stays -1. For later times, 90000 ms gives 1.
    return ms / 60000 - (ms % 60000 < 0 ? 1 : 0);
}

int Table::feedbackStatus(int row) const
{
    return int(recordFeedbackStatus(record(row)));
}

QString Table::feedbackToolTip(int row) const
{
    const ProductionRecord &r = record(row);
    const int status = feedbackStatus(row);
    // The observations are counted only when the record's flag says it has them; otherwise the
    // count passed on is 0.
    return feedbackStatusDescription(status,
                                     r.hasProcessObservations ? structuredObservationCount(r.processObservations) : 0);
}

Row Table::row(int row) const
{
    Row out;
    out.batchId = record(row).batchId;
    // Walking the columns in order asks for the four egg cells in a row, so they share one
    // summary.
    for (int c = 0; c < kColumnCount; ++c)
        out.cells << cell(row, c);
    out.feedbackStatus = feedbackStatus(row);
    // The key is the untranslated code, the same one passes() compares with a filter's
    // feedbackKey; the translated text is in the cells.
    out.feedbackKey = feedbackStatusCode(out.feedbackStatus);
    out.feedbackToolTip = feedbackToolTip(row);
    return out;
}

void Table::reorder(const QList<int> &order)
{
    // Checks the length only, and only in builds with assertions. A repeated index would show one
    // run twice and drop another, so the caller must pass a true permutation.
    Q_ASSERT(order.size() == m_rows.size());
    QList<Entry> rows;
    rows.reserve(m_rows.size());
    for (int from : order)
        rows.append(m_rows.at(from));
    m_rows = std::move(rows);
    // The cached egg cells are kept by row position. Without this reset, a cached row 2 would go
    // on showing the egg cells of the run that stood there before.
    m_eggRow = -1;
}

// Rebuilds the summary only when another row is asked for than last time. It writes the mutable
// cache from a const method, so even read-only calls must not run at once on one table.
QStringList Table::eggCells(int row) const
{
    if (row != m_eggRow) {
        const ProductionRecord &r = record(row);
        const int batch = m_rows.at(row).batch;
        const EggPreparationSummary eggs = RecipeMath::batchEggSummary(
            batch >= 0 ? m_batches.at(batch) : standIn(r), &r, nullptr, AppSettings(), {}, nullptr);
        m_eggCells = EggSystemTexts::eggSystemSummaryCells(eggs);
        m_eggRow = row;
    }
    return m_eggCells;
}

bool Filter::passesEverything() const
{
    // The search is tested for blanks, not emptiness, because passes() trims it: a search of
    // spaces filters nothing.
    return recipe.isEmpty() && lot.isEmpty() && op.isEmpty() && feedbackKey.isEmpty() && !from.isValid()
           && !to.isValid() && isBlank(search);
}

// The chosen recipe, lot and operator must equal the stored text exactly, case included. Only the
// search ignores case and accepts a part of the text.
bool passes(const ProductionRecord &r, const Filter &f)
{
    if (!f.recipe.isEmpty() && f.recipe != r.recipeName)
        return false;
    if (!f.lot.isEmpty() && f.lot != r.lotId)
        return false;
    if (!f.op.isEmpty() && f.op != r.operatorName)
        return false;
    if (!f.feedbackKey.isEmpty() && f.feedbackKey != feedbackStatusCode(int(recordFeedbackStatus(r))))
        return false;
    if (f.from.isValid() || f.to.isValid()) {
        // With either date set, a run without a time is left out, as it cannot be placed in the
        // range.
        if (!r.producedAtUtc.isValid())
            return false;
        // Both bounds are inclusive and mean local days: at UTC+2, a run stored as 23:30 UTC on 3
        // May belongs to 4 May.
        const QDate day = r.producedAtUtc.toLocalTime().date();
        if (f.from.isValid() && day < f.from)
            return false;
        if (f.to.isValid() && day > f.to)
            return false;
    }
    const QString needle = f.search.trimmed().toLower();
    if (needle.isEmpty())
        return true;
    // The search must occur as one unbroken piece, but may run across neighbouring fields: "anna
    // b-12" finds operator "Anna" with batch "B-12". The version is found in its shown form, such
    // as "v3".
    const QString haystack =
        QStringList{r.recipeName, r.operatorName, r.batchId, versionText(r.recipeVersion), r.lotId}
            .join(QLatin1Char(' '))
            .toLower();
    return haystack.contains(needle);
}

QList<ProductionRecord> filteredRecords(const QList<ProductionRecord> &records, const Filter &filter)
{
    QList<ProductionRecord> out;
    for (const ProductionRecord &r : records) {
        if (passes(r, filter))
            out.append(r);
    }
    return out;
}

QStringList recipeOptions(const QList<ProductionRecord> &records)
{
    return distinctSorted(records, &ProductionRecord::recipeName);
}

QStringList operatorOptions(const QList<ProductionRecord> &records)
{
    return distinctSorted(records, &ProductionRecord::operatorName);
}

QStringList lotOptions(const QList<ProductionRecord> &records)
{
    return distinctSorted(records, &ProductionRecord::lotId);
}

FilterOptions filterOptions(const QList<ProductionRecord> &records)
{
    return {recipeOptions(records), operatorOptions(records), lotOptions(records)};
}

// Today counts as one of the days, hence one less than the name says: on 10 March, Days7 starts on
// 4 March, and 4 to 10 March is seven days.
QDate quickRangeStart(QuickRange range, const QDate &today)
{
    switch (range) {
    case QuickRange::Days7:
        return today.addDays(-6);
    case QuickRange::Days30:
        return today.addDays(-29);
    case QuickRange::ThisYear:
        break;
    }
    return QDate(today.year(), 1, 1);
}

QString emptyStateText(int recordCount, int visibleCount)
{
    // Tested first, because an empty log also has no visible rows and would otherwise be told to
    // change its filters.
    if (recordCount == 0)
        return Text::tr("No production records.\nBatches recorded through Commit Batch will appear here.");
    if (visibleCount == 0)
        return Text::tr("No matching production records.\nChange the filters or date range.");
    return QString();
}

QString eggSystemDetail(const ProductionRecord &record, const QList<BatchRecord> &batches)
{
    BatchRecord batch = standIn(record);
    for (const BatchRecord &b : batches) {
        if (b.batchId.trimmed() == record.batchId.trimmed() && !record.batchId.trimmed().isEmpty()) {
            batch = b;
            break;
        }
    }
    const EggPreparationSummary eggs = RecipeMath::batchEggSummary(batch, &record, nullptr, AppSettings(), {}, nullptr);
    return EggSystemTexts::eggSystemDetailParagraph(eggs);
}

HookbaitDetail hookbaitDetail(const ProductionRecord *record)
{
    const QString unavailable = Text::tr("Historical hookbait data unavailable");
    if (!record)
        return {Text::tr("Select a production run to view hookbait performance."), unavailable, unavailable};
    if (!record->frozen.hasHookbaitPerformanceSnapshot)
        return {Text::tr("Hookbait performance not recorded"),
                Text::tr("Not recorded for this legacy batch. Provenance: historical data unavailable."), unavailable};
    const std::optional<HookbaitPerformanceSnapshot> read =
        HookbaitPerformanceSnapshot::fromJson(record->frozen.hookbaitPerformanceSnapshot);
    // When fromJson() gives no snapshot, a default one takes its place, so the code below can read
    // the fields without testing for one.
    const HookbaitPerformanceSnapshot s = read.value_or(HookbaitPerformanceSnapshot());
    QString type = s.effectiveType;
    bool known = false;
    const BaitType kind = baitTypeFromText(type, &known);
    // Only a recognised hookbait type gets its translated label; any other stored text is shown as
    // it stands.
    if (known && isHookbaitType(kind))
        type = baitTypeLabel(kind);
    // A lift class outside these four is shown as stored, whereas an unrecognised confidence below
    // reads "Unknown".
    QString lift = s.liftClass;
    if (lift == QLatin1String("none"))
        lift = Text::tr("Weak");
    else if (lift == QLatin1String("moderate"))
        lift = Text::tr("Moderate");
    else if (lift == QLatin1String("strong"))
        lift = Text::tr("Strong");
    else if (lift == QLatin1String("unknown"))
        lift = Text::tr("Unknown");
    QString confidence = Text::tr("Unknown");
    if (s.physicsConfidence == QLatin1String("low"))
        confidence = Text::tr("Low");
    else if (s.physicsConfidence == QLatin1String("medium"))
        confidence = Text::tr("Medium");
    else if (s.physicsConfidence == QLatin1String("high"))
        confidence = Text::tr("High");
    QString target = Text::tr("Informational");
    // The status is read only when there is a target; without one the text stays "Informational"
    // whatever the status holds.
    if (s.targetAvailable) {
        if (s.targetStatus == QLatin1String("within_target"))
            target = Text::tr("Within target");
        else if (s.targetStatus == QLatin1String("below_target"))
            target = Text::tr("Below target");
        else if (s.targetStatus == QLatin1String("above_target"))
            target = Text::tr("Above target");
        else if (s.targetStatus == QLatin1String("informational"))
            target = Text::tr("Informational prediction");
        else
            target = Text::tr("Unknown");
    }
    QStringList evidence;
    evidence << Text::tr("Provenance: Frozen at batch commit");
    if (s.buoyancyKnown)
        evidence << Text::tr("Buoyancy tendency: %1%").arg(qint64(std::round(s.buoyancy01 * 100.0)));
    evidence << Text::tr("Physics evidence: Explicit %1 · Estimated %2 · Missing %3")
                    .arg(s.explicitCount)
                    .arg(s.estimatedCount)
                    .arg(s.missingCount);
    if (s.targetAvailable && !s.targetSourceId.isEmpty())
        evidence << Text::tr("Target source: %1").arg(s.targetSourceId);
    evidence << Text::tr("Qualitative prediction. Hook weight and bait diameter are not modelled.");
    const QString summary =
        Text::tr("%1 · %2 lift · %3 confidence · %4").arg(type, lift, confidence, target);
    // The same evidence lines serve twice: one per line in the tooltip, and joined as sentences in
    // the accessible description.
    return {Text::tr("Hookbait Performance (Frozen at batch commit)\n%1").arg(summary),
            evidence.join(QLatin1Char('\n')), evidence.join(QStringLiteral(". "))};
}

} // namespace ProductionLogView
