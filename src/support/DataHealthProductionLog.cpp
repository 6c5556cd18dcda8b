// The data health check of the production log and its frozen evidence.
#include "support/DataHealthChecker.h"

#include "analysis/explainabilityreport/RecipeExplainability.h"
#include "analysis/explainabilityreport/RecipeExplainabilityRepair.h"
#include "analysis/hookbait/HookbaitPerformanceSnapshot.h"
#include "analysis/knowledge/FunctionalSystemSnapshot.h"
#include "analysis/results/RecipePerformanceBreakdown.h"
#include "core/AnalyticalCoverage.h"
#include "core/production/ProductionProcessObservations.h"
#include "platform/InputLimits.h"
#include "platform/JsonFields.h"
#include "production/ObservationValidation.h"
#include "storage/ProductionObservationsJson.h"
#include "storage/ProductionLogFile.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>

using Severity = DataHealthSeverity;

namespace {

// A production time this far before its frozen commit time cannot be right.
constexpr int kImpossibleOrderDays = 3650;
constexpr double kBreakdownSumTolerance = 0.05;

/** How one kind of frozen evidence was found across the log. */
struct EvidenceCounts
{
    // Neither the flag is set nor the payload key present. This state is reported as Info, not as
    // a fault.
    int legacyAbsent = 0;
    // Flag and payload disagree: the flag is set with no payload, or a usable payload sits beside
    // an unset flag. In the second case the same record also counts as usable.
    int mismatch = 0;
    // A payload is there but did not come out of the repair usable. For the hookbait snapshot this
    // also takes in a set flag with no payload.
    int malformed = 0;
    // Records whose payload passed the usability test, whether or not the stored flag agreed.
    int usable = 0;
};

// Tallies of one pass over the log. Their units differ: the duplicate counts are repeats,
// observationValues counts single values, and the rest count records, so the numbers must not be
// added together.
struct ProductionLogCounts
{
    // Entries that are not objects or lack the batchId or recipeName key. A single one is enough
    // to keep the other tallies from being reported.
    int invalidEntries = 0;
    // The keys are present but a value is blank after trimming. An entry with both values blank
    // counts once.
    int missingIdentity = 0;
    // Repeats after the first sighting: one ID found in three entries adds 2.
    int duplicateBatchIds = 0;
    int duplicateRecordIds = 0;
    int impossibleOrder = 0;
    // Records with at least one nutrient that fails validation, not the number of failing
    // nutrients.
    int coverageInvalid = 0;
    // Records whose frozen object lacks the coverage key. Records with no frozen object at all are
    // not in this number.
    int coverageLegacy = 0;
    EvidenceCounts functionalSystems;
    EvidenceCounts explainability;
    EvidenceCounts breakdown;
    // Taken from usable breakdowns, so a record counted here is also in breakdown.usable.
    int breakdownSumMismatch = 0;
    EvidenceCounts hookbait;
    int observationsLegacyAbsent = 0;
    // Also takes in records whose stored observations the repair would change, even when flag and
    // payload agree.
    int observationsMismatch = 0;
    ObservationHealthCounts observationValues;
};

/**
 * One payload with its flag, by the rule shared by the functional systems,
 * the explainability report and the performance breakdown. `repair` reconciles
 * the copy with the effective flag and says whether it changed anything;
 * `usable` judges the repaired copy. Returns the repaired copy when it counted
 * as usable.
 */
template<typename Payload>
std::optional<Payload> countPayload(const QJsonObject &frozen, const char *flagKey, const char *payloadKey,
                                    EvidenceCounts &counts, Payload (*read)(const QJsonObject &),
                                    bool (*hasContent)(const Payload &), bool (*repair)(bool *, Payload *),
                                    bool (*usable)(const Payload &))
{
    // Kept as stored: the repair below works on a separate flag, so a disagreement can still be
    // told afterwards.
    const bool storedFlag = JsonFields::boolean(frozen, flagKey);
    // Tests for the key, not its value: a payload stored as null counts as present and goes on to
    // be read.
    if (!frozen.contains(QLatin1String(payloadKey))) {
        if (storedFlag)
            ++counts.mismatch;
        else
            ++counts.legacyAbsent;
        return std::nullopt;
    }
    Payload payload = read(JsonFields::object(frozen, payloadKey));
    // Content makes a claim of its own, so a payload with content is judged even when its stored
    // flag is unset.
    bool effectiveFlag = storedFlag || hasContent(payload);
    const bool changed = repair(&effectiveFlag, &payload);
    // Example: the stored flag is unset and the payload has content that is usable after repair.
    // Usable and mismatch then both rise by 1. With the stored flag set, usable alone rises, even
    // if the repair changed something.
    if (effectiveFlag && usable(payload)) {
        ++counts.usable;
        if (!storedFlag)
            ++counts.mismatch;
        return payload;
    }
    // Reached when the repair cleared the flag or the payload is still unusable. An unset flag
    // beside a payload the repair left alone adds to no tally: nothing was claimed and nothing had
    // to change.
    if (storedFlag || changed)
        ++counts.malformed;
    return std::nullopt;
}

// Adds at most 1 to the coverage tallies for a record: legacy if the key is absent, invalid at the
// first nutrient that fails. A nutrient missing from the object is skipped, so an empty coverage
// object adds to neither.
void countCoverage(const QJsonObject &frozen, ProductionLogCounts &counts)
{
    if (!frozen.contains(QLatin1String("analyticalCoverage"))) {
        ++counts.coverageLegacy;
        return;
    }
    const QJsonObject coverage = JsonFields::object(frozen, "analyticalCoverage");
    for (const char *key : {"protein", "fat", "fiber"}) {
        if (!coverage.contains(QLatin1String(key)))
            continue;
        if (!validateNutrientCoverage(NutrientCoverage::fromJson(JsonFields::object(coverage, key), true)).isEmpty()) {
            ++counts.coverageInvalid;
            return;
        }
    }
}

// Judges the evidence stored with a batch under "frozen". The caller passes only records that hold
// this key, so the legacy tallies speak of records with a frozen object that lacks one kind of
// evidence.
void countFrozenEvidence(const QJsonObject &record, const QDateTime &producedAt, ProductionLogCounts &counts)
{
    const QJsonObject frozen = JsonFields::object(record, "frozen");
    const QDateTime frozenAt = QDateTime::fromString(JsonFields::text(frozen, "producedAtUtc"), Qt::ISODate);
    // Both times must parse, or the order is not judged. Example: produced 2010-01-01, plus 3650
    // days is 2019-12-30; a frozen time in 2024 lies after that and is counted, one in 2015 is
    // not.
    if (producedAt.isValid() && frozenAt.isValid() && producedAt.addDays(kImpossibleOrderDays) < frozenAt)
        ++counts.impossibleOrder;
    countCoverage(frozen, counts);

    // The payload type has to be named in these calls: a lambda converts to the function pointer
    // parameter only when the template argument is given and not deduced. For the same reason the
    // lambdas must not capture anything.
    countPayload<FunctionalSystemSnapshot>(
        frozen, "hasFunctionalSystems", "functionalSystems", counts.functionalSystems, &FunctionalSystemSnapshot::fromJson,
        [](const FunctionalSystemSnapshot &snapshot) { return !snapshot.systems.isEmpty(); },
        [](bool *flag, FunctionalSystemSnapshot *snapshot) { return repairFunctionalSystemsPayload(flag, snapshot).changed; },
        &FunctionalSystemSnapshot::isUsable);
    // Content and usability are the same test here. An unflagged report that is not usable as read
    // therefore goes into the repair with its flag unset, and is counted as malformed only if the
    // repair changes something.
    countPayload<RecipeExplainabilityReport>(
        frozen, "hasExplainabilityReport", "explainabilityReport", counts.explainability,
        &RecipeExplainability::reportFromJson, [](const RecipeExplainabilityReport &report) { return report.isUsable(); },
        [](bool *flag, RecipeExplainabilityReport *report) {
            return RecipeExplainability::repairStoredReport(flag, report).changed;
        },
        [](const RecipeExplainabilityReport &report) { return report.isUsable(); });
    // This result is kept, unlike the two above, because the sum check needs a payload already
    // found valid. An empty optional skips that check, so one broken breakdown is not reported
    // twice.
    const std::optional<RecipePerformanceBreakdown> breakdown = countPayload<RecipePerformanceBreakdown>(
        frozen, "hasPerformanceBreakdown", "performanceBreakdown", counts.breakdown, &RecipePerformanceBreakdown::fromJson,
        &RecipePerformanceBreakdown::isValidPayload,
        [](bool *flag, RecipePerformanceBreakdown *payload) { return repairPerformanceBreakdownPayload(flag, payload).changed; },
        &RecipePerformanceBreakdown::isValidPayload);
    if (breakdown
        && std::abs(RecipePerformanceBreakdown::contributionSum(*breakdown) - breakdown->finalScore) > kBreakdownSumTolerance)
        ++counts.breakdownSumMismatch;

    // The snapshot does not go through countPayload: its reader returns an optional and there is
    // no repair step. When the key is present the flag is not consulted, so a valid snapshot with
    // an unset flag is simply usable.
    if (frozen.contains(QLatin1String("hookbaitPerformanceSnapshot"))) {
        const std::optional<HookbaitPerformanceSnapshot> snapshot =
            HookbaitPerformanceSnapshot::fromJson(JsonFields::object(frozen, "hookbaitPerformanceSnapshot"));
        if (snapshot && HookbaitPerformanceSnapshot::isValid(*snapshot))
            ++counts.hookbait.usable;
        else
            ++counts.hookbait.malformed;
    } else if (JsonFields::boolean(frozen, "hasHookbaitPerformanceSnapshot")) {
        // A flag without a payload counts as malformed here, where countPayload would call it a
        // mismatch.
        ++counts.hookbait.malformed;
    } else {
        ++counts.hookbait.legacyAbsent;
    }
}

// Compares the observations with their flag and adds up their faulty values. Observations sit on
// the record itself, not in its frozen object, so this also runs for records without frozen
// evidence.
void countObservations(const QJsonObject &record, ProductionLogCounts &counts)
{
    const bool flag = JsonFields::boolean(record, "hasProcessObservations");
    if (!record.contains(QLatin1String("processObservations"))) {
        if (flag)
            ++counts.observationsMismatch;
        else
            ++counts.observationsLegacyAbsent;
        return;
    }
    ProductionProcessObservations observations =
        readProductionObservationsJson(JsonFields::object(record, "processObservations"));
    // The values as stored: the repair below works on the same copy afterwards.
    const ObservationHealthCounts values = countObservationHealth(observations);
    counts.observationValues.nonFiniteCount += values.nonFiniteCount;
    counts.observationValues.negativeCount += values.negativeCount;
    counts.observationValues.percentOutOfRangeCount += values.percentOutOfRangeCount;
    counts.observationValues.measuredButDerivedCount += values.measuredButDerivedCount;
    counts.observationValues.missingUnitCount += values.missingUnitCount;
    // Taken before the repair, which may alter the observations; the mismatch test below is about
    // what was stored.
    const bool empty = observations.isEmpty();
    bool effectiveFlag = flag || !empty;
    const bool changed = repairProductionObservations(&effectiveFlag, &observations).changed;
    // One condition for both cases, so a record with an unset flag and a needed repair still
    // counts once.
    if ((!flag && !empty) || changed)
        ++counts.observationsMismatch;
}

} // namespace

// Runs from the file to its records: presence, size-limited read, depth-limited parse, required
// keys, then the evidence tallies. Each of the first four stages ends the check with a single
// result when it fails, so later stages can rely on the earlier ones. Nothing is written back; the
// repairs work on copies in memory.
void DataHealthChecker::checkProductionLog(const QString &path)
{
    // Reported as Info, which addRemedies and userReportText both pass over, so a missing log
    // gives the user no warning.
    if (!QFileInfo::exists(path)) {
        addResult(Severity::Info, QStringLiteral("production_log_missing"), QStringLiteral("Production log file is not present."),
                  path);
        return;
    }
    QByteArray bytes;
    if (const OperationStatus read = readFileWithinLimit(path, kProductionLogFileLimits.maxBytes, &bytes); !read) {
        // The ending of this id matters: userMessage picks its sentence by "_unreadable" and by
        // the damage passed last. The same holds for "_invalid_json" below.
        addResult(Severity::Error, QStringLiteral("production_log_unreadable"),
                  QStringLiteral("Production log file cannot be read."), path,
                  read.code == QLatin1String("file_too_large") ? read.code : QString(),
                  readDamageOf(read));
        return;
    }
    QJsonDocument document;
    const OperationStatus parsed = parseJsonWithinLimit(bytes, kProductionLogFileLimits.maxJsonDepth, &document);
    // Valid JSON with another root, such as a single object, is refused too, since the loop below
    // walks an array.
    if (!parsed || !document.isArray()) {
        addResult(Severity::Error, QStringLiteral("production_log_invalid_json"),
                  QStringLiteral("Production log file is not valid JSON array."), path,
                  parsed ? QJsonParseError().errorString() : parsed.message, jsonDamageOf(bytes, parsed));
        return;
    }

    const QJsonArray entries = document.array();
    ProductionLogCounts counts;
    QSet<QString> batchIds;
    QSet<QString> recordIds;
    for (const QJsonValue &value : entries) {
        const QJsonObject record = value.toObject();
        // Asks for the keys, whatever their values: blank ones pass here and are counted as
        // missing identity below.
        if (!value.isObject() || !record.contains(QLatin1String("batchId")) || !record.contains(QLatin1String("recipeName"))) {
            ++counts.invalidEntries;
            continue;
        }
        const QString batchId = JsonFields::text(record, "batchId").trimmed();
        const QString recipeName = JsonFields::text(record, "recipeName").trimmed();
        if (batchId.isEmpty() || recipeName.isEmpty())
            ++counts.missingIdentity;
        // Blank IDs stay out of the set, or two entries without an ID would be reported as
        // duplicates of each other.
        if (!batchId.isEmpty()) {
            if (batchIds.contains(batchId))
                ++counts.duplicateBatchIds;
            else
                batchIds.insert(batchId);
        }
        // An entry without a record ID is known by its batch ID. Two such entries sharing a batch
        // ID therefore raise both duplicate tallies, and a batch ID used this way can also collide
        // with another entry's explicit record ID.
        QString recordId = JsonFields::text(record, "productionRecordId").trimmed();
        if (recordId.isEmpty())
            recordId = batchId;
        if (!recordId.isEmpty()) {
            if (recordIds.contains(recordId))
                ++counts.duplicateRecordIds;
            else
                recordIds.insert(recordId);
        }
        countObservations(record, counts);
        // Text that does not parse gives an invalid time, which the order check in
        // countFrozenEvidence leaves out.
        const QDateTime producedAt = QDateTime::fromString(JsonFields::text(record, "producedAtUtc"), Qt::ISODate);
        if (record.contains(QLatin1String("frozen")))
            countFrozenEvidence(record, producedAt, counts);
    }

    // Broken records are reported alone: their counts would say nothing.
    if (counts.invalidEntries > 0) {
        addResult(Severity::Warn, QStringLiteral("production_log_entries_invalid"),
                  QStringLiteral("Production log contains entries with missing required fields."), path,
                  QStringLiteral("%1 invalid entries.").arg(counts.invalidEntries));
        return;
    }

    // Ties a tally to the result it produces. The id is matched by its beginning or ending in
    // userMessage, so a new one must not pick up a prefix or suffix used there by accident.
    struct Row
    {
        int count;
        Severity severity;
        const char *id;
        const char *message;
        // Holds one %1 for the count. The message is shown as it stands, so a percent sign in it
        // is harmless.
        const char *detail;
    };
    // Results are added in this order. The table copies the tallies, so it has to be built after
    // the loop over the entries.
    const Row rows[] = {
        {counts.coverageInvalid, Severity::Warn, "production_log_coverage_invalid",
         "Production log analytical coverage has inconsistent states.", "%1 entries."},
        {counts.coverageLegacy, Severity::Info, "production_log_coverage_legacy",
         "Some production log entries predate analytical coverage (LegacyUnknown).", "%1 legacy entries."},
        {counts.functionalSystems.legacyAbsent, Severity::Info, "production_log_fs_legacy_absent",
         "Some production log entries have no Functional Systems evidence (valid legacy absence).", "%1 entries."},
        {counts.functionalSystems.mismatch, Severity::Warn, "production_log_fs_flag_payload_mismatch",
         "Functional Systems flag/payload mismatch detected (repairable on load).", "%1 entries."},
        {counts.functionalSystems.malformed, Severity::Warn, "production_log_fs_malformed",
         "Malformed Functional Systems frozen evidence detected.", "%1 entries."},
        {counts.functionalSystems.usable, Severity::Pass, "production_log_fs_usable",
         "Usable frozen Functional Systems evidence present.", "%1 entries."},
        {counts.explainability.legacyAbsent, Severity::Info, "production_log_rexplain_legacy_absent",
         "Some production log entries have no Recipe Explainability Report (valid legacy absence).", "%1 entries."},
        {counts.explainability.mismatch, Severity::Warn, "production_log_rexplain_flag_payload_mismatch",
         "Explainability report flag/payload mismatch detected (repairable on load).", "%1 entries."},
        {counts.explainability.malformed, Severity::Warn, "production_log_rexplain_malformed",
         "Malformed frozen Recipe Explainability Report detected.", "%1 entries."},
        {counts.explainability.usable, Severity::Pass, "production_log_rexplain_usable",
         "Usable frozen Recipe Explainability Report present.", "%1 entries."},
        {counts.breakdown.legacyAbsent, Severity::Info, "production_log_perf_breakdown_legacy_absent",
         "Some production log entries have no Recipe Performance Breakdown (valid legacy absence).", "%1 entries."},
        {counts.breakdown.mismatch, Severity::Warn, "production_log_perf_breakdown_flag_payload_mismatch",
         "Performance Breakdown flag/payload mismatch detected (repairable on load).", "%1 entries."},
        {counts.breakdown.malformed, Severity::Warn, "production_log_perf_breakdown_malformed",
         "Malformed frozen Recipe Performance Breakdown detected (NaN/infinite or invalid payload).", "%1 entries."},
        {counts.breakdownSumMismatch, Severity::Warn, "production_log_perf_breakdown_sum_mismatch",
         "Frozen Performance Breakdown contribution sum does not match final score.", "%1 entries."},
        {counts.breakdown.usable, Severity::Pass, "production_log_perf_breakdown_usable",
         "Usable frozen Recipe Performance Breakdown present.", "%1 entries."},
        {counts.hookbait.legacyAbsent, Severity::Info, "production_log_hookbait_legacy_absent",
         "Legacy production entries without Hookbait Performance freeze (valid absence).", "%1 entries."},
        {counts.hookbait.malformed, Severity::Warn, "production_log_hookbait_malformed",
         "Malformed optional Hookbait Performance freeze detected.", "%1 entries."},
        {counts.hookbait.usable, Severity::Pass, "production_log_hookbait_usable",
         "Usable frozen Hookbait Performance snapshots present.", "%1 entries."},
        {counts.duplicateBatchIds, Severity::Warn, "production_log_duplicate_batch_id",
         "Duplicate production log batch IDs detected.", "%1 duplicates."},
        {counts.duplicateRecordIds, Severity::Warn, "production_log_duplicate_record_id",
         "Duplicate productionRecordId values detected.", "%1 duplicates."},
        {counts.missingIdentity, Severity::Warn, "production_log_missing_identity",
         "Production log entries with empty batch or recipe identity.", "%1 entries."},
        {counts.observationsLegacyAbsent, Severity::Info, "production_log_process_obs_legacy_absent",
         "Some production log entries have no process observations (valid legacy absence).", "%1 entries."},
        {counts.observationsMismatch, Severity::Warn, "production_log_process_obs_flag_payload_mismatch",
         "Process observations flag/payload mismatch detected (repairable on load).", "%1 entries."},
        {counts.observationValues.nonFiniteCount, Severity::Warn, "production_log_process_obs_non_finite",
         "Non-finite process observation values detected.", "%1 values."},
        {counts.observationValues.negativeCount, Severity::Warn, "production_log_process_obs_negative_mass",
         "Negative mass values in process observations.", "%1 values."},
        {counts.observationValues.percentOutOfRangeCount, Severity::Warn, "production_log_process_obs_moisture_bounds",
         "Moisture/humidity outside 0–100% bounds.", "%1 values."},
        {counts.observationValues.measuredButDerivedCount, Severity::Warn,
         "production_log_process_obs_derived_as_measured", "Derived process evidence labelled as measured (repairable).",
         "%1 values."},
        {counts.observationValues.missingUnitCount, Severity::Info, "production_log_process_obs_missing_unit",
         "Available numeric process evidence missing unit.", "%1 values."},
        {counts.impossibleOrder, Severity::Warn, "production_log_impossible_timestamp_order",
         "Produced timestamp is far earlier than committed frozen timestamp (impossible order).", "%1 entries."},
    };
    // A tally of zero gives no result, for Pass rows as well. The message is read as UTF-8 because
    // one of them holds a dash outside ASCII; ids and details are plain ASCII.
    for (const Row &row : rows) {
        if (row.count > 0)
            addResult(row.severity, QString::fromLatin1(row.id), QString::fromUtf8(row.message), path,
                      QString::fromLatin1(row.detail).arg(row.count));
    }
    // Added beside any warnings above: it says that the file was read as an array and each entry
    // has its required keys. An empty array arrives here too and reports 0 entries.
    addResult(Severity::Pass, QStringLiteral("production_log_ok"),
              QStringLiteral("Production log file is valid (%1 entries).").arg(entries.size()), path);
}
