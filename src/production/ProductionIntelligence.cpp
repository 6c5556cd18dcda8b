/*
 * Compares production runs and describes what they have in common, without judging quality.
 * `analyzeProductionIntelligence` leads: it sorts the records into included and excluded, then
 * passes the included ones to helpers that append metrics, deviations, lots, anomalies and trends
 * to one shared report. Some helpers read report fields set earlier, such as the included ids and
 * the sample size, so the order of the steps matters. Included records are held as pointers into
 * the caller's list, which must stay unchanged while the analysis runs.
 */
#include "production/ProductionIntelligence.h"

#include "core/production/ProductionRecord.h"
#include "production/ObservationPrefill.h"
#include "production/ProductionLog.h"
#include "production/ProductionOutcome.h"
#include "production/ProductionTextFormat.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QSet>
#include <QStringBuilder>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <vector>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProductionIntelligence)
};

QString fixed(double value, int decimals)
{
    return productionFixedText(value, decimals);
}

// Zero fails as well as negative numbers, NaN and infinity, so a value that passes can be divided
// by.
bool positiveFinite(double value)
{
    return std::isfinite(value) && value > 0.0;
}

// The cell's own flag says whether something was recorded, so a measured 0 counts: a waste of 0 kg
// enters the range and the mean.
void appendCell(QList<double> &values, const ObservationValue &cell)
{
    if (cell.hasValue && std::isfinite(cell.value))
        values.append(cell.value);
}

// Plain numbers carry no such flag. Zero and below are read as not recorded, which keeps them from
// pulling a metric's minimum and mean down.
void appendPositive(QList<double> &values, double value)
{
    if (positiveFinite(value))
        values.append(value);
}

/** The yield of a run: from the weighed finished mass when the user logged one, else the frozen estimate. */
void appendYield(QList<double> &values, const ProductionRecord &record)
{
    // Both sources end on the percent scale: a frozen factor of 0.82 gives 82. A weighed mass from
    // which no yield could be made falls back to the estimate too. When neither source is usable,
    // nothing is added and the list is shorter than the number of runs.
    const ProductionOutcome outcome = productionOutcome(record);
    if (outcome.finishedMeasured && outcome.hasYield)
        values.append(outcome.yieldPercent);
    else if (positiveFinite(record.frozen.yieldFactor))
        values.append(record.frozen.yieldFactor * 100.0);
}

// Indexes both `kMetrics` and the value lists, so its order must match the rows of that table.
// `MetricCount` has to stay last because it sizes both arrays.
enum MetricIndex {
    BatchKg = 0,
    WetMixKg,
    EggsUsed,
    HydrationPercent,
    YieldPercent,
    FinishedMassKg,
    WasteMassKg,
    FinalMoisturePct,
    CookingDurationMin,
    DryingDurationMin,
    ActualDiameterMm,
    ExtraWaterMl,
    MetricCount
};

struct MetricDefinition
{
    const char *id;
    const char *unit;
};

// The report lists its metrics in this order. A forgotten row would still compile and leave null
// pointers for the last metric, so a new enum entry and its row must be added together.
constexpr MetricDefinition kMetrics[MetricCount] = {
    {"batch_kg", "kg"},
    {"wet_mix_kg", "kg"},
    {"eggs_used", "count"},
    {"hydration_percent", "%"},
    {"yield_percent", "%"},
    {"finished_mass_kg", "kg"},
    {"waste_mass_kg", "kg"},
    {"final_moisture_pct", "%"},
    {"cooking_duration_min", "min"},
    {"drying_duration_min", "min"},
    {"actual_diameter_mm", "mm"},
    {"extra_water_ml", "ml"},
};

// Each run adds at most one value to each list. `buildConsistencyMetric` depends on this, because
// it takes the size of a list as the number of runs that have the metric. The array is passed by
// reference so that its length stays part of the type.
void collectMetricValues(const ProductionRecord &record, QList<double> (&values)[MetricCount])
{
    const ProductionFrozenSnapshot &frozen = record.frozen;
    appendPositive(values[BatchKg], frozen.batchKg);
    appendPositive(values[WetMixKg], frozen.wetMixKg);
    appendPositive(values[EggsUsed], frozen.totalEggs);
    appendPositive(values[HydrationPercent], frozen.hydrationPercent);
    appendYield(values[YieldPercent], record);
    const ProductionProcessObservations &observed = record.processObservations;
    appendCell(values[FinishedMassKg], observed.finishedMassKg());
    appendCell(values[WasteMassKg], observed.wasteMassKg());
    appendCell(values[FinalMoisturePct], observed.finalMoisturePct());
    appendCell(values[CookingDurationMin], observed.cookingDurationMin());
    appendCell(values[DryingDurationMin], observed.dryingDurationMin());
    appendCell(values[ActualDiameterMm], observed.actualDiameterMm());
    appendCell(values[ExtraWaterMl], observed.extraWaterMl());
}

// Called for each repeat after the first, so an id found three times gives two anomalies.
void addDuplicateAnomaly(ProductionIntelligenceReport &report, const QString &displayId)
{
    ProductionAnomaly anomaly;
    anomaly.anomalyId = QStringLiteral("anom.duplicate.%1").arg(displayId);
    anomaly.type = ProductionAnomalyType::DuplicateProductionRecord;
    anomaly.severity = ProductionIntelligenceSeverity::Warning;
    anomaly.recordIds = {displayId};
    anomaly.explanation = Text::tr("Duplicate production record ID detected.");
    anomaly.suggestedCheck = Text::tr("Verify Production Log integrity and backups.");
    report.anomalies.append(anomaly);
}

// Must run once all records are sorted, because it copies the finished list of included ids. A
// query that names a version has already excluded the others under this grouping, so the anomaly
// arises only when the version was left open.
void addVersionMixAnomaly(ProductionIntelligenceReport &report, const QList<const ProductionRecord *> &included)
{
    if (report.groupingMode != ProductionGroupingMode::SameRecipeVersion || included.isEmpty())
        return;
    const int firstVersion = included.first()->recipeVersion;
    // Comparing with the first record is enough: if none differs from it, all versions are equal.
    const bool mixed = std::any_of(included.cbegin(), included.cend(),
                                   [firstVersion](const ProductionRecord *r) { return r->recipeVersion != firstVersion; });
    if (!mixed)
        return;
    ProductionAnomaly anomaly;
    anomaly.anomalyId = QStringLiteral("anom.version_mixed");
    anomaly.type = ProductionAnomalyType::RecipeVersionMixed;
    anomaly.severity = ProductionIntelligenceSeverity::Caution;
    anomaly.recordIds = report.includedRecordIds;
    anomaly.explanation = Text::tr("Included records span more than one recipe version. Default consistency "
                                   "analysis should not silently merge versions.");
    anomaly.limitation = Text::tr("Cross-version differences may reflect formulation changes, not process variation.");
    anomaly.suggestedCheck = Text::tr("Filter to a single recipe version or use the explicit cross-version view.");
    report.anomalies.append(anomaly);
}

// Expects distinct method names and a sample size that is already set. Two methods need at least
// two runs, so "Notable" stands for exactly two runs and "Descriptive" for three or more.
void addCookingMethodFinding(ProductionIntelligenceReport &report, const QStringList &methods)
{
    if (methods.size() < 2)
        return;
    ProductionProcessFinding finding;
    finding.key = QStringLiteral("cooking_method");
    finding.classification = report.sampleSize >= 3 ? QStringLiteral("Descriptive") : QStringLiteral("Notable");
    finding.description =
        Text::tr("Cooking method differed across comparable batches (%1).").arg(methods.join(QStringLiteral(", ")));
    finding.note = Text::tr("This process variable differed between otherwise comparable batches and may be worth "
                            "controlling during future production.");
    report.notableDifferences.append(finding);
}

/**
 * The texts the large plan deviations' anomalies share, translated once per
 * analysis: a log of thousands of records gives one per far-off line.
 */
struct PlanDeviationTexts
{
    // The same source text as in `ProductionPlanDeviation::description`, so one translation serves
    // both; a change to the wording belongs in both places.
    ProductionThreePlaceText description{Text::tr("%1: actual %2 g versus planned %3 g.")};
    QString limitation = Text::tr("A production deviation does not automatically imply recipe failure.");
    QString suggestedCheck = Text::tr("Verify scales, unit conversion, and recorded actual amounts.");

    /** The one-decimal text of an amount: a recipe's amounts repeat from run to run, so the last few are kept. */
    QString grams(double value)
    {
        quint64 bits = 0;
        // The key is the exact bit pattern of the number, copied with `memcpy` because reading a
        // double through an integer pointer is undefined behaviour. Equal bits always give equal
        // text, so a hit cannot return the text of a nearby amount.
        std::memcpy(&bits, &value, sizeof bits);
        // The multiplication spreads the bits and the shift by 58 keeps the top six, which gives
        // an index from 0 to 63. That fits the 64 slots exactly; another array size needs another
        // shift.
        Amount &slot = amounts[size_t((bits * 0x9e3779b97f4a7c15ull) >> 58)];
        // Two amounts may share a slot. The later one then replaces the earlier, which costs a new
        // formatting but never gives a wrong text.
        if (!slot.filled || slot.bits != bits)
            slot = {bits, true, fixed(value, 1)};
        return slot.text;
    }

    // `filled` is needed because 0.0 has the bit pattern 0, the same as an unused slot, and would
    // otherwise be answered with an empty text.
    struct Amount
    {
        quint64 bits = 0;
        bool filled = false;
        QString text;
    };
    std::array<Amount, 64> amounts;
};

// Deviation is the distance from plan as a share of the plan, in either direction. With 50 g per
// kg and a 20 kg batch, 1000 g are planned: 1015 g (0.015) is ignored, 1030 g (0.03) is listed,
// and 1150 g (0.15) is listed and also raises an anomaly. Both limits are strict.
void addPlanDeviations(ProductionIntelligenceReport &report, const ProductionRecord &record,
                       PlanDeviationTexts &texts)
{
    const double batchKg = record.frozen.batchKg;
    QString displayId;
    QStringList recordIds;
    for (const ProductionRecordItem &item : record.frozen.items) {
        // Written as negated comparisons so that NaN is skipped as well; a test with `<=` would
        // let it through.
        if (!(item.gramsPerKg > 0.0) || !(batchKg > 0.0) || !positiveFinite(item.totalGramsUsed))
            continue;
        const double planned = item.gramsPerKg * batchKg;
        // The product of two positive numbers can still overflow to infinity or shrink to zero,
        // and it is the divisor of the next step.
        if (!positiveFinite(planned))
            continue;
        const double deviation = std::abs(item.totalGramsUsed - planned) / planned;
        if (!(deviation > 0.02))
            continue;
        // Fetched at the first deviation only, so a run that kept to its plan does no text work.
        if (displayId.isNull())
            displayId = recordDisplayId(record);
        report.planDeviations.append({displayId, item.name, item.totalGramsUsed, planned});
        if (deviation > 0.1) {
            // The run's anomalies share one id list.
            if (recordIds.isEmpty())
                recordIds = {displayId};
            ProductionAnomaly anomaly;
            // The `%` operator joins all parts in one allocation. The id is built on the batch id,
            // while `recordIds` carries the display id.
            anomaly.anomalyId = QStringLiteral("anom.plan_dev.") % record.batchId % QLatin1Char('.') % item.name;
            anomaly.type = ProductionAnomalyType::LargeActualPlanDeviation;
            anomaly.severity = ProductionIntelligenceSeverity::Caution;
            anomaly.recordIds = recordIds;
            anomaly.explanation = texts.description.fill(item.name, texts.grams(item.totalGramsUsed), texts.grams(planned));
            anomaly.limitation = texts.limitation;
            anomaly.suggestedCheck = texts.suggestedCheck;
            report.anomalies.append(std::move(anomaly));
        }
    }
}

// Gathers lot keys from three places in each run: its own lot, the inventory lots it used and the
// lots typed for its ingredients. All share one key space, so the same text from two places counts
// as one lot.
void addLotAssociations(ProductionIntelligenceReport &report, const QList<const ProductionRecord *> &included)
{
    // std::map keeps the keys in code-unit order, which QString's operator< gives.
    std::map<QString, QStringList> batchesByLot;
    // Each lot's batches once, looked up in a set: a search of the list grew
    // with every batch of a much-used lot, quadratic over a long log.
    QHash<QString, QSet<QString>> batchSeenByLot;
    // A later entry overwrites an earlier one, so a lot named with two suppliers keeps the last
    // one met. A lot known only as a run's own lot has no supplier here.
    QHash<QString, QString> supplierByLot;
    for (const ProductionRecord *record : included) {
        const auto addKey = [&](const QString &key) {
            QSet<QString> &seen = batchSeenByLot[key];
            // A run often names one lot for several ingredients; its batch id is still listed
            // once, in the order in which the runs were included.
            if (seen.contains(record->batchId))
                return;
            seen.insert(record->batchId);
            batchesByLot[key].append(record->batchId);
        };
        const QString ownLot = record->lotId.trimmed();
        if (!ownLot.isEmpty())
            addKey(ownLot);
        for (const InventoryLotUsage &usage : record->processObservations.lotUsages) {
            // The supplier's number is preferred, because it can match a lot typed by hand for an
            // ingredient; the inventory id is the fallback.
            const QString key = usage.supplierLotNumber.isEmpty() ? usage.inventoryLotId : usage.supplierLotNumber;
            if (key.isEmpty())
                continue;
            addKey(key);
            if (!usage.supplierName.isEmpty())
                supplierByLot.insert(key, usage.supplierName);
        }
        for (const ProductionIngredientUsage &usage : record->processObservations.ingredientUsages) {
            const QString key = usage.lotNumber.trimmed();
            if (key.isEmpty())
                continue;
            addKey(key);
            if (!usage.supplierName.isEmpty())
                supplierByLot.insert(key, usage.supplierName);
        }
    }
    for (const auto &[key, batches] : batchesByLot) {
        ProductionLotAssociation association;
        association.lotKey = key;
        association.supplierName = supplierByLot.value(key);
        association.batchIds = batches;
        // `tr` replaces %n with the count and picks the plural form; the lot key is filled in
        // afterwards.
        association.description = Text::tr("%n batch(es) reference lot %1.", nullptr, static_cast<int>(batches.size())).arg(key);
        association.note = Text::tr("Lot association is descriptive. Do not treat lot or supplier as the cause of "
                                    "outcome differences without controlling process variables. Sample size and "
                                    "coverage limit confidence.");
        report.lotAssociations.append(association);
    }
    // One anomaly covers the whole group, however many lots there are. Own lots and ingredient
    // lots count alike, so a single run that names one of each already reaches two.
    if (batchesByLot.size() >= 2) {
        ProductionAnomaly anomaly;
        anomaly.anomalyId = QStringLiteral("anom.lot_change");
        anomaly.type = ProductionAnomalyType::LotChange;
        anomaly.severity = ProductionIntelligenceSeverity::Info;
        anomaly.explanation = Text::tr("Multiple production lots appear in this comparison group.");
        anomaly.limitation = Text::tr("Lot change is not a quality score and does not imply causation.");
        anomaly.suggestedCheck = Text::tr("Review process conditions alongside lot differences.");
        report.anomalies.append(anomaly);
    }
}

// The value holds until the next step is reached: 4 runs give 0.4, as 3 do, and 5 give 0.6. The
// analysis lowers it further when few metrics have values.
double baseConfidence(int sampleSize)
{
    if (sampleSize >= 10)
        return 0.8;
    if (sampleSize >= 5)
        return 0.6;
    if (sampleSize >= 3)
        return 0.4;
    if (sampleSize == 2)
        return 0.2;
    return sampleSize == 1 ? 0.1 : 0.0;
}

} // namespace

// Works on trimmed copies and leaves the record unchanged. The fingerprint is computed anew here
// at each call, which is why the eligibility checks do without this function.
ProductionRecordIdentity productionRecordIdentity(const ProductionRecord &record)
{
    ProductionRecordIdentity identity;
    identity.batchId = record.batchId.trimmed();
    identity.productionRecordId = record.productionRecordId.trimmed();
    if (identity.productionRecordId.isEmpty())
        identity.productionRecordId = identity.batchId;
    identity.recipeName = record.recipeName.trimmed();
    identity.recipeVersion = record.recipeVersion;
    identity.versionLabel = record.frozen.versionNumber.trimmed();
    QList<QPair<QString, double>> pairs;
    pairs.reserve(record.frozen.items.size());
    for (const ProductionRecordItem &item : record.frozen.items)
        pairs.append({item.name, item.gramsPerKg});
    // The name frozen with the run comes first, so renaming the recipe later does not alter the
    // fingerprint; the record's own name serves runs that froze none.
    const QString name = record.frozen.recipeName.isEmpty() ? record.recipeName : record.frozen.recipeName;
    identity.compositionFingerprint = productionCompositionFingerprint(name, record.recipeVersion,
                                                                      record.frozen.versionNumber,
                                                                      sortedCompositionPairs(pairs));
    identity.frozenProducedAtUtc = record.frozen.producedAtUtc;
    identity.producedAtUtc = record.producedAtUtc;
    identity.source = QStringLiteral("production_log");
    // A missing batch id or recipe name outweighs a missing version. The version counts as missing
    // only when the number is below 1 and the label is blank; `scopeOf` uses the same two tests.
    // In all other cases the field keeps its default.
    if (identity.batchId.isEmpty() || identity.recipeName.isEmpty())
        identity.identityCompleteness = 4;
    else if (identity.recipeVersion < 1 && identity.versionLabel.isEmpty())
        identity.identityCompleteness = 1;
    return identity;
}

QString productionRecordEligibilityReason(ProductionRecordEligibility eligibility)
{
    // There is no default label, so a compiler can warn about an enum value without a text. A
    // number outside the enum reaches the empty string at the end.
    switch (eligibility) {
    case ProductionRecordEligibility::FullyComparable:
        return Text::tr("Fully comparable within selected grouping.");
    case ProductionRecordEligibility::PartialIdentity:
        return Text::tr("Partial identity; limited comparison.");
    case ProductionRecordEligibility::RecipeVersionMismatch:
        return Text::tr("Recipe version mismatch.");
    case ProductionRecordEligibility::MissingIdentity:
        return Text::tr("Missing batch or recipe identity.");
    case ProductionRecordEligibility::InsufficientFrozenEvidence:
        return Text::tr("Insufficient frozen production evidence.");
    case ProductionRecordEligibility::OutOfScope:
        return Text::tr("Outside selected date range.");
    }
    return QString();
}

namespace {

/** Whether `text` holds nothing but white space, without making its trimmed copy. */
bool isBlank(const QString &text)
{
    // True for an empty text too, since `all_of` finds nothing in it that fails.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace(); });
}

/**
 * The eligibility of `record` under `query` with its recipe filter trimmed
 * already (`filter`); `filterMismatch` says an out-of-scope record was left
 * out by that filter.
 */
ProductionRecordEligibility scopeOf(const ProductionRecord &record, const ProductionIntelligenceQuery &query,
                                    const QString &filter, bool *filterMismatch)
{
    *filterMismatch = false;
    // Cheap checks first: the fingerprint of the identity is not needed here.
    if (isBlank(record.batchId) || isBlank(record.recipeName))
        return ProductionRecordEligibility::MissingIdentity;
    // Both limits are inclusive and a null limit leaves its side open. A run without a time is out
    // of scope as soon as the range is switched on, even with both limits null.
    if (query.useDateRange) {
        const QDateTime &at = record.producedAtUtc;
        if (at.isNull() || (!query.dateFromUtc.isNull() && at < query.dateFromUtc)
            || (!query.dateToUtc.isNull() && at > query.dateToUtc))
            return ProductionRecordEligibility::OutOfScope;
    }
    // The whole name must match, ignoring case: "carp" finds "Carp" but not "Carp mix".
    if (!filter.isEmpty() && filter.compare(record.recipeName.trimmed(), Qt::CaseInsensitive) != 0) {
        *filterMismatch = true;
        return ProductionRecordEligibility::OutOfScope;
    }
    // A negative version in the query means any version, and other grouping modes ignore the
    // number. The recipe filter above applies in every mode.
    if (query.groupingMode == ProductionGroupingMode::SameRecipeVersion && query.recipeVersion >= 0
        && query.recipeVersion != record.recipeVersion)
        return ProductionRecordEligibility::RecipeVersionMismatch;
    // Either frozen items or a batch size above zero is enough to pass; only a run with neither is
    // left out.
    if (record.frozen.items.isEmpty() && record.batchKg <= 0.0)
        return ProductionRecordEligibility::InsufficientFrozenEvidence;
    // Tested last, so a partly identified run has passed every other check before it gets this
    // result.
    if (record.recipeVersion < 1 && isBlank(record.frozen.versionNumber))
        return ProductionRecordEligibility::PartialIdentity;
    return ProductionRecordEligibility::FullyComparable;
}

// The date range and the recipe filter both lead to OutOfScope, whose own text speaks only of
// dates. The `filterMismatch` flag selects this text instead.
QString filterMismatchReason()
{
    return Text::tr("Recipe filter mismatch.");
}

/**
 * The reason texts of one analysis, each translated the first time a record
 * needs it and shared by every record after: a log of thousands of records
 * has a handful of reasons.
 */
class EligibilityReasons
{
public:
    // A null slot means that the text has not been asked for yet. Later callers get a shared copy
    // of the stored string.
    QString of(ProductionRecordEligibility eligibility, bool filterMismatch)
    {
        QString &slot = filterMismatch ? m_filterMismatch : m_byEligibility[size_t(eligibility)];
        if (slot.isNull())
            slot = filterMismatch ? filterMismatchReason() : productionRecordEligibilityReason(eligibility);
        return slot;
    }

private:
    // Indexed by the enum's number, so OutOfScope must stay the largest value; one added above it
    // would index past the end.
    std::array<QString, size_t(ProductionRecordEligibility::OutOfScope) + 1> m_byEligibility;
    QString m_filterMismatch;
};

} // namespace

// Applies the same rules as the full analysis to one record, except for the duplicate check, which
// needs the other records. `reason` may be null when only the result is wanted.
ProductionRecordEligibility evaluateProductionRecordScope(const ProductionRecord &record,
                                                          const ProductionIntelligenceQuery &query, QString *reason)
{
    bool filterMismatch = false;
    const ProductionRecordEligibility eligibility =
        scopeOf(record, query, query.recipeFilter.trimmed(), &filterMismatch);
    if (reason)
        *reason = filterMismatch ? filterMismatchReason() : productionRecordEligibilityReason(eligibility);
    return eligibility;
}

QString ProductionPlanDeviation::key() const
{
    return QStringLiteral("ingredient_amount:") + ingredientName;
}

// Made on request from the stored name and amounts, so a long list of deviations carries no
// finished sentences.
QString ProductionPlanDeviation::description() const
{
    return Text::tr("%1: actual %2 g versus planned %3 g.")
        .arg(ingredientName, fixed(actualGrams, 1), fixed(plannedGrams, 1));
}

QString ProductionPlanDeviation::classification()
{
    return QStringLiteral("ActualDeviation");
}

QString ProductionPlanDeviation::note()
{
    return planStatusText(ProductionPlanStatus::ActualDeviation);
}

// The analysis uses this text to detect duplicates: two records with the same result count as one
// run, and the second is excluded.
QString recordDisplayId(const ProductionRecord &record)
{
    return record.productionRecordId.isEmpty() ? record.batchId : record.productionRecordId;
}

// Takes the list by value and sorts that copy, so the caller's order is kept. The sort is stable:
// runs with the same time stay in the order they came in.
QList<const ProductionRecord *> chronologicalRecords(QList<const ProductionRecord *> records)
{
    // Each time read once (a null one as the earliest), not twice per comparison:
    // a date-time comparison works out both instants every time.
    const bool allReadable = std::all_of(records.cbegin(), records.cend(), [](const ProductionRecord *r) {
        // A time that is set but invalid gives no dependable number of milliseconds, so one such
        // record sends the whole list to the slower comparison below.
        return r->producedAtUtc.isNull() || r->producedAtUtc.isValid();
    });
    if (!allReadable) {
        std::stable_sort(records.begin(), records.end(), [](const ProductionRecord *a, const ProductionRecord *b) {
            // True only when the first has no time and the second has one. Two null times are
            // therefore equal, which the sort needs for a consistent order.
            if (a->producedAtUtc.isNull() || b->producedAtUtc.isNull())
                return a->producedAtUtc.isNull() && !b->producedAtUtc.isNull();
            return a->producedAtUtc < b->producedAtUtc;
        });
        return records;
    }
    // A run's sort key beside its pointer, so that comparisons touch plain numbers only.
    struct Timed
    {
        bool hasTime;
        qint64 msecs;
        const ProductionRecord *record;
    };
    std::vector<Timed> timed;
    timed.reserve(size_t(records.size()));
    for (const ProductionRecord *record : std::as_const(records)) {
        // The 0 for a missing time is just a filler. `hasTime` is compared first, so even a run
        // dated before 1970, with negative milliseconds, comes after those without a time.
        const bool hasTime = !record->producedAtUtc.isNull();
        timed.push_back({hasTime, hasTime ? record->producedAtUtc.toMSecsSinceEpoch() : 0, record});
    }
    std::stable_sort(timed.begin(), timed.end(), [](const Timed &a, const Timed &b) {
        if (a.hasTime != b.hasTime)
            return !a.hasTime;
        return a.msecs < b.msecs;
    });
    for (qsizetype i = 0; i < records.size(); ++i)
        records[i] = timed[size_t(i)].record;
    return records;
}

// Depends on filter, grouping and version alone, so repeating a query over a grown log gives the
// same id. The date range is not part of it either. The id is "pi." and the first 12 hex digits of
// the hash.
QString productionIntelligenceAnalysisId(const ProductionIntelligenceQuery &query)
{
    const QString text = query.recipeFilter + QLatin1Char('|') + groupingModeCode(query.groupingMode)
                         + QLatin1Char('|') + QString::number(query.recipeVersion);
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("pi.") + QString::fromLatin1(digest.left(12));
}

// Without a recipe filter the version is not mentioned, even when the query has one. With filter
// "Carp" and version 3 the result is "Carp v3".
QString productionIntelligenceGroupIdentity(const ProductionIntelligenceQuery &query)
{
    if (query.recipeFilter.trimmed().isEmpty())
        return Text::tr("All recipes");
    if (query.recipeVersion >= 0)
        return query.recipeFilter + QStringLiteral(" v%1").arg(query.recipeVersion);
    return query.recipeFilter;
}

// Sorts its own copy, because callers may still need their order. For 2, 4, 6, 10 the middle index
// is 2 and the result (4 + 6) / 2 = 5; for 2, 4, 6 it is the value at index 1.
double productionMetricMedian(QList<double> values)
{
    if (values.isEmpty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    if (values.size() % 2 == 1)
        return values.at(middle);
    return (values.at(middle - 1) + values.at(middle)) / 2.0;
}

// `sampleSize` is the number of runs in the group and `values` holds only those runs that have the
// metric. Comparing the two shows how complete the metric is.
ProductionConsistencyMetric buildConsistencyMetric(const QString &metricId, const QString &unit,
                                                   const QList<double> &values, int sampleSize)
{
    ProductionConsistencyMetric metric;
    metric.metricId = metricId;
    metric.unit = unit;
    metric.sampleCount = sampleSize;
    metric.availableCount = int(values.size());
    // This return must come before the statistics: an empty list has no smallest element to read,
    // and the mean would divide by zero.
    if (values.isEmpty()) {
        metric.state = QStringLiteral("InsufficientEvidence");
        metric.availability = ObservationAvailability::Unavailable;
        metric.interpretation = Text::tr("No measured or recorded values are available for this metric.");
        return metric;
    }
    const auto [low, high] = std::minmax_element(values.cbegin(), values.cend());
    metric.min = *low;
    metric.max = *high;
    double sum = 0.0;
    for (double value : values)
        sum += value;
    metric.mean = sum / double(values.size());
    metric.median = productionMetricMedian(values);
    metric.spread = metric.max - metric.min;
    metric.availability =
        metric.availableCount == sampleSize ? ObservationAvailability::Available : ObservationAvailability::Partial;
    // The share of runs with a value is scaled by a factor for the group size. Four values from 5
    // runs give 0.8 × 0.85 = 0.68, while 2 from 2 give only 0.3. The divisor is at least 1, so a
    // sample size of 0 cannot divide by zero.
    const double factor = sampleSize >= 5 ? 0.85 : (sampleSize >= 3 ? 0.55 : 0.3);
    metric.confidence01 = std::clamp(double(metric.availableCount) / double(std::max(sampleSize, 1)) * factor, 0.0, 1.0);
    // The wording follows the number of runs, not of values. A metric found in one run out of
    // three therefore gets a range whose two ends are equal.
    if (sampleSize < 2) {
        metric.state = QStringLiteral("InsufficientEvidence");
        metric.interpretation =
            Text::tr("Observation only — more comparable batches are needed before describing consistency.");
    } else if (sampleSize == 2) {
        metric.state = QStringLiteral("Observed");
        metric.interpretation = Text::tr("Very limited comparison (observed range %1–%2 %3).")
                                    .arg(fixed(metric.min, 2), fixed(metric.max, 2), unit);
    } else {
        metric.state = QStringLiteral("Observed");
        metric.interpretation = Text::tr("Observed range %1–%2 %3 (median %4). Descriptive only; not a quality score.")
                                    .arg(fixed(metric.min, 2), fixed(metric.max, 2), unit, fixed(metric.median, 2));
    }
    return metric;
}

// The values must come oldest first, since first, latest and direction are read from their
// positions. Exactly one trend is appended per call, even for a short list.
void describeProductionTrend(ProductionIntelligenceReport &report, const QString &metricId,
                             const QList<double> &values)
{
    ProductionTrend trend;
    trend.metricId = metricId;
    trend.sampleCount = int(values.size());
    // A short list still leaves its count and a caveat in the report; first value, latest value
    // and direction keep their defaults.
    if (values.size() < 3) {
        trend.caveat = Text::tr("Do not call a short difference a trend. At least three comparable chronological "
                                "values are required.");
        report.trends.append(trend);
        return;
    }
    trend.firstValue = values.first();
    trend.latestValue = values.last();
    bool rises = false;
    bool falls = false;
    for (qsizetype i = 1; i < values.size(); ++i) {
        // Neighbours are compared, not just the two ends: 80, 82, 81 is Mixed although it ends
        // above its start. Steps of up to 1e-9 count as no movement, so rounding cannot turn a
        // flat series into a rising one.
        const double step = values.at(i) - values.at(i - 1);
        rises = rises || step > 1e-9;
        falls = falls || step < -1e-9;
    }
    if (rises && falls)
        trend.direction = ProductionTrendDirection::Mixed;
    else if (rises)
        trend.direction = ProductionTrendDirection::Rising;
    else if (falls)
        trend.direction = ProductionTrendDirection::Falling;
    else
        trend.direction = ProductionTrendDirection::Flat;
    // Three values give 0.5 and each further one adds 0.05, so the limit of 1.0 is reached at 13.
    trend.confidence01 = std::clamp(0.35 + 0.05 * double(values.size()), 0.0, 1.0);
    trend.description = Text::tr("First %1 → latest %2 (n=%3). Descriptive; no extrapolation.")
                            .arg(fixed(trend.firstValue, 2), fixed(trend.latestValue, 2))
                            .arg(values.size());
    trend.caveat = Text::tr("Trends do not predict future outcomes and are not statistical guarantees.");
    report.trends.append(trend);
}

ProductionIntelligenceReport analyzeProductionIntelligence(const QList<ProductionRecord> &records,
                                                           const ProductionIntelligenceQuery &query,
                                                           const QDateTime &nowUtc)
{
    ProductionIntelligenceReport report;
    report.groupingMode = query.groupingMode;
    // A caller can pass a fixed time to get a repeatable report; an invalid one means the current
    // time.
    const QDateTime now = (nowUtc.isValid() ? nowUtc : QDateTime::currentDateTimeUtc()).toUTC();
    report.generatedAtUtc = now.toString(Qt::ISODate);
    // Qt already ends a UTC time in this format with "Z", so the letter is added only if it is
    // absent.
    if (!report.generatedAtUtc.endsWith(QLatin1Char('Z')))
        report.generatedAtUtc.append(QLatin1Char('Z'));
    report.analysisId = productionIntelligenceAnalysisId(query);
    productionIntelligenceDiag(QStringLiteral("analyze_begin"), QStringLiteral("records=%1").arg(records.size()));

    // Holds the first record for each display id, in the order of the input. Nothing is copied, so
    // the pointers must not outlive `records`.
    QList<const ProductionRecord *> included;
    QSet<QString> includedIds;
    EligibilityReasons reasons;
    const QString filter = query.recipeFilter.trimmed();
    report.recordEvaluations.reserve(records.size());
    for (const ProductionRecord &record : records) {
        ProductionRecordEvaluation evaluation;
        evaluation.recordId = recordDisplayId(record);
        bool filterMismatch = false;
        evaluation.eligibility = scopeOf(record, query, filter, &filterMismatch);
        evaluation.reason = reasons.of(evaluation.eligibility, filterMismatch);
        report.recordEvaluations.append(evaluation);
        // The numeric order of the enum matters here: values below 2 are included and the rest are
        // left out. Eligibility is tested before duplicates, so an excluded record does not claim
        // its id, and a later eligible one with the same id can still be included.
        if (quint32(evaluation.eligibility) >= 2) {
            report.excludedRecordIds.append(evaluation.recordId);
        } else if (includedIds.contains(evaluation.recordId)) {
            addDuplicateAnomaly(report, evaluation.recordId);
            report.excludedRecordIds.append(evaluation.recordId);
        } else {
            includedIds.insert(evaluation.recordId);
            included.append(&record);
            report.includedRecordIds.append(evaluation.recordId);
        }
    }
    addVersionMixAnomaly(report, included);

    // Set before the metric and cooking method steps, which read it.
    report.sampleSize = int(included.size());
    report.confidenceBand = confidenceBandForSampleSize(report.sampleSize);
    report.groupIdentity = productionIntelligenceGroupIdentity(query);
    // The evaluations and excluded ids are already filled, so a reader can still see why nothing
    // matched. The steps below can then count on at least one run.
    if (report.sampleSize == 0) {
        report.coverage = ObservationAvailability::Unavailable;
        report.confidence01 = 0.0;
        report.interpretationNotes = {Text::tr("No production records matched the selected scope.")};
        report.recommendations = {Text::tr("Commit batches and capture Production Log entries before running "
                                           "Production Intelligence.")};
        productionIntelligenceDiag(QStringLiteral("analyze_empty"), QString());
        return report;
    }

    QList<double> values[MetricCount];
    QStringList cookingMethods;
    bool anyProductionLot = false;
    for (const ProductionRecord *record : included) {
        collectMetricValues(*record, values);
        // Lower case makes "Steam" and "steam" one method, so a difference in typing does not
        // produce a finding.
        const QString method = record->processObservations.cookingMethod.trimmed().toLower();
        if (!method.isEmpty() && !cookingMethods.contains(method))
            cookingMethods.append(method);
        // Looks at a run's own lot only; lots recorded for ingredients do not silence the
        // recommendation below.
        anyProductionLot = anyProductionLot || !isBlank(record->lotId);
    }
    int metricsWithValues = 0;
    // Every metric gets an entry, even without values, so the report has the same rows in the same
    // order for every group that is not empty.
    for (int i = 0; i < MetricCount; ++i) {
        report.consistencyMetrics.append(buildConsistencyMetric(QLatin1String(kMetrics[i].id),
                                                                QLatin1String(kMetrics[i].unit), values[i],
                                                                report.sampleSize));
        if (!values[i].isEmpty())
            ++metricsWithValues;
    }

    addCookingMethodFinding(report, cookingMethods);
    // Made once for the whole loop, so that its translated texts and kept amounts serve all runs.
    PlanDeviationTexts deviationTexts;
    for (const ProductionRecord *record : included)
        addPlanDeviations(report, *record, deviationTexts);
    addLotAssociations(report, included);

    QList<double> yields;
    QList<double> moistures;
    // The lists gathered above follow the input order, which will not do for a trend, so yield and
    // moisture are read again by time. A run without a value is skipped and its neighbours are
    // compared directly.
    for (const ProductionRecord *record : chronologicalRecords(included)) {
        appendYield(yields, *record);
        appendCell(moistures, record->processObservations.finalMoisturePct());
    }
    describeProductionTrend(report, QStringLiteral("yield_percent"), yields);
    describeProductionTrend(report, QStringLiteral("final_moisture_pct"), moistures);

    // Coverage counts metrics, not runs: one value from one run is enough for a metric to count,
    // and four such metrics out of the twelve make it Available.
    report.coverage = metricsWithValues >= 4   ? ObservationAvailability::Available
                      : metricsWithValues >= 1 ? ObservationAvailability::Partial
                                               : ObservationAvailability::Unavailable;
    // Six runs with values for only three metrics give 0.6 × 0.7 = 0.42.
    double confidence = baseConfidence(report.sampleSize);
    if (report.coverage != ObservationAvailability::Available)
        confidence *= 0.7;
    report.confidence01 = std::clamp(confidence, 0.0, 1.0);

    // Zero runs have returned above, so the other branch always speaks of two or more.
    if (report.sampleSize == 1)
        report.interpretationNotes.append(Text::tr("One record only — observation, not a consistency pattern."));
    else
        report.interpretationNotes.append(Text::tr("%n comparable records included under %1 grouping.", nullptr,
                                                       report.sampleSize)
                                              .arg(groupingModeText(query.groupingMode)));
    if (!values[FinalMoisturePct].isEmpty())
        report.interpretationNotes.append(Text::tr("Moisture interpretations use recorded values only and do not "
                                                   "claim food safety or shelf stability."));
    else
        report.interpretationNotes.append(Text::tr("Final moisture was not recorded. Moisture and drying "
                                                   "intelligence is limited. Do not infer water activity from "
                                                   "recipe composition."));

    // Each of the next three hints appears only when no included run has the value; a single
    // recorded one silences it. A recorded 0 ml of extra water counts as recorded.
    if (values[FinalMoisturePct].isEmpty())
        report.recommendations.append(Text::tr("Record final moisture consistently for comparable batches."));
    if (values[CookingDurationMin].isEmpty())
        report.recommendations.append(Text::tr("Record cooking method and duration to improve process comparison."));
    if (values[ExtraWaterMl].isEmpty())
        report.recommendations.append(Text::tr("Record actual extra water when hydration is adjusted."));
    if (!anyProductionLot)
        report.recommendations.append(Text::tr("Capture lot numbers where available for traceability."));
    if (report.sampleSize < 3)
        report.recommendations.append(
            Text::tr("Repeat production before drawing process conclusions from a small sample."));
    if (!report.planDeviations.isEmpty())
        report.recommendations.append(
            Text::tr("Investigate actual-versus-plan ingredient deviations and verify recording accuracy."));
    // Added without a condition, so every report on at least one run ends its recommendations with
    // this caution.
    report.recommendations.append(Text::tr("Do not change recipe composition solely from production correlation. "
                                           "Use Recipe Explainability separately when formulation advice is needed."));

    // Logged at the end so that the counts are final. Excluded runs include the duplicates, and
    // trends number two here because short series are appended as well.
    productionIntelligenceDiag(QStringLiteral("analyze_complete"),
                               QStringLiteral("included=%1 excluded=%2 anomalies=%3 trends=%4")
                                   .arg(report.sampleSize)
                                   .arg(report.excludedRecordIds.size())
                                   .arg(report.anomalies.size())
                                   .arg(report.trends.size()));
    return report;
}
