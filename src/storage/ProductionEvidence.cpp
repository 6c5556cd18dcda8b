/*
 * Moves the evidence sections of a production record between stored JSON and memory, keeping the
 * raw JSON of sections it sets aside so that a later save can put them back. Loading either fills
 * a field and its flag or copies the stored keys into preservedSections; saving writes the field
 * when its flag is set and otherwise looks in preservedSections. One read and write pair serves
 * the record's own sections, another the frozen snapshot, where three sections share a
 * table-driven path. The hooks in ProductionEvidenceRules decide what is repaired, usable or
 * valid, and an unset hook has a plain fallback. The readers add to preservedSections without
 * clearing it, so they expect a record that carries none from an earlier load.
 */
#include "ProductionEvidence.h"

#include "analysis/hookbait/HookbaitPerformanceSnapshot.h"
#include "analysis/results/PerformanceAttribution.h"
#include "analysis/results/RecipePerformanceBreakdown.h"
#include "platform/JsonFields.h"
#include "storage/ProductionObservationsJson.h"
#include "storage/ProductionKnowledgeEvidence.h"
#include "storage/StorageLog.h"

#include <QJsonValue>

namespace {

using Frozen = ProductionFrozenSnapshot;

// These strings are the names in stored files, so changing one makes existing sections unreadable
// under the new name. Coverage and interaction evidence have no flag key: their payload alone
// decides whether they are present.
const QLatin1String kHasPrediction("hasPredictionSnapshot");
const QLatin1String kPrediction("predictionSnapshot");
const QLatin1String kHasObservations("hasProcessObservations");
const QLatin1String kObservations("processObservations");
const QLatin1String kCoverage("analyticalCoverage");
const QLatin1String kInteraction("interactionEvidence");
const QLatin1String kHasHookbait("hasHookbaitPerformanceSnapshot");
const QLatin1String kHookbait("hookbaitPerformanceSnapshot");

/** Newest observation schema this version reads without losing keys. */
constexpr int kObservationSchemaVersion = 2;

// Describes one flag-and-payload section through member pointers, so the same read and write code
// serves every row of the table. The strings are held as bare pointers and must outlive the row,
// which string literals do.
struct FlaggedSection
{
    const char *name;
    const char *flagKey;
    const char *payloadKey;
    bool Frozen::*flag;
    QJsonObject Frozen::*payload;
    FlaggedEvidenceRules ProductionEvidenceRules::*rules;
    // Format for the load_ok detail; %1 takes the result of the count hook, so "contribs=%1" with
    // 4 contributions logs "contribs=4".
    const char *countDetail;
    const char *skippedAtSaveEvent;
};

const FlaggedSection kFlaggedSections[] = {
    {"functionalSystems", "hasFunctionalSystems", "functionalSystems", &Frozen::hasFunctionalSystems,
     &Frozen::functionalSystems, &ProductionEvidenceRules::functionalSystems, "systems=%1",
     "save_skipped_invalid_fs"},
    {"explainabilityReport", "hasExplainabilityReport", "explainabilityReport", &Frozen::hasExplainabilityReport,
     &Frozen::explainabilityReport, &ProductionEvidenceRules::explainabilityReport, "statements=%1",
     "save_skipped_invalid_report"},
    {"performanceBreakdown", "hasPerformanceBreakdown", "performanceBreakdown", &Frozen::hasPerformanceBreakdown,
     &Frozen::performanceBreakdown, &ProductionEvidenceRules::performanceBreakdown, "contribs=%1",
     "save_skipped_invalid_breakdown"},
};

// A stored null counts as absent. It is neither read nor preserved, so a null payload is gone
// after the next save.
bool isPresent(const QJsonValue &v)
{
    return !v.isUndefined() && !v.isNull();
}

/** A flag key reads as true when missing; a stored value other than true is false. */
bool flagOf(const QJsonObject &o, QLatin1String key)
{
    // Only a JSON boolean true passes once the key exists: a stored 1 or "true" gives false,
    // because toBool does not convert other types and returns the default.
    const QJsonValue v = o.value(key);
    return v.isUndefined() ? true : v.toBool(false);
}

/** Keeps the section's keys exactly as they were in the file. */
void preserve(const QJsonObject &source, QLatin1String flagKey, QLatin1String payloadKey, QJsonObject &preserved)
{
    // The flag is copied only if the file had one. Inventing it would change the section on the
    // way back, since a missing flag and a false one read differently.
    if (source.contains(flagKey))
        preserved.insert(flagKey, source.value(flagKey));
    preserved.insert(payloadKey, source.value(payloadKey));
}

/** Writes back the kept keys of a section that the in-memory view does not hold. */
void restorePreserved(const QJsonObject &preserved, QLatin1String flagKey, QLatin1String payloadKey,
                      QJsonObject &target)
{
    // The payload key marks a kept section, as preserve always inserts it; without it there is
    // nothing to restore and the target stays untouched.
    if (!preserved.contains(payloadKey))
        return;
    if (preserved.contains(flagKey))
        target.insert(flagKey, preserved.value(flagKey));
    target.insert(payloadKey, preserved.value(payloadKey));
}

void diag(const FlaggedEvidenceRules &rules, const char *section, const QString &event, const QString &detail)
{
    // A section's own diag hook replaces the general log line, so an event is reported once.
    if (rules.diag) {
        rules.diag(event, detail);
        return;
    }
    qCDebug(lcStorage).noquote().nospace() << "[PRODUCTION_EVIDENCE] section=" << section << " event=" << event
                                           << " detail=" << detail;
}

bool usable(const FlaggedEvidenceRules &rules, const QJsonObject &payload)
{
    // Without an isUsable hook, any object with at least one key is usable.
    return rules.isUsable ? rules.isUsable(payload) : !payload.isEmpty();
}

void readFlaggedSection(const FlaggedSection &s, const QJsonObject &o, Frozen &frozen,
                        const ProductionEvidenceRules &all)
{
    const FlaggedEvidenceRules &rules = all.*(s.rules);
    const QLatin1String flagKey(s.flagKey);
    const QLatin1String payloadKey(s.payloadKey);
    // Cleared before the early returns below, so a section that is absent or malformed cannot
    // leave an earlier flag or payload in the snapshot.
    frozen.*(s.flag) = false;
    frozen.*(s.payload) = QJsonObject();

    const QJsonValue payloadValue = o.value(payloadKey);
    if (!isPresent(payloadValue)) {
        // flagOf would not do here: it reads a missing flag as true, and every record that simply
        // lacks the section would be reported as malformed.
        if (JsonFields::boolean(o, flagKey))
            diag(rules, s.name, QStringLiteral("malformed_snapshot_state"), QStringLiteral("flag_true_payload_missing"));
        return;
    }
    if (!payloadValue.isObject()) {
        // A payload of another type, such as a string or an array, cannot go into the QJsonObject
        // field, so its raw value is kept for the next save.
        preserve(o, flagKey, payloadKey, frozen.preservedSections);
        diag(rules, s.name, QStringLiteral("malformed_snapshot_state"), QStringLiteral("payload_not_object"));
        return;
    }

    // The repair hook works on these local copies and may change both. The source object stays as
    // read, which lets the branch below preserve the original instead of a half-repaired payload.
    bool flag = flagOf(o, flagKey);
    QJsonObject payload = payloadValue.toObject();
    EvidenceRepairReport report;
    if (rules.repair)
        report = rules.repair(flag, payload);

    if (flag) {
        frozen.*(s.flag) = true;
        frozen.*(s.payload) = payload;
    } else {
        // Reached when the stored flag is false or the repair cleared it. For example, a stored
        // true that the repair turns off leaves the field empty, yet the next save writes back the
        // original true and payload, and the next load repairs it again.
        preserve(o, flagKey, payloadKey, frozen.preservedSections);
    }
    // A repair is reported whether or not the section ended up in use, and takes the place of
    // load_ok. A section whose flag was off and needed no repair is preserved without a message.
    if (report.repaired) {
        diag(rules, s.name, QStringLiteral("load_repaired"), report.code + QLatin1Char(' ') + report.message);
    } else if (flag) {
        const QString detail = rules.count ? QString::fromLatin1(s.countDetail).arg(rules.count(payload)) : QString();
        diag(rules, s.name, QStringLiteral("load_ok"), detail);
    }
}

void writeFlaggedSection(const FlaggedSection &s, const Frozen &frozen, const QString &batchId, QJsonObject &o,
                         const ProductionEvidenceRules &all)
{
    const FlaggedEvidenceRules &rules = all.*(s.rules);
    const QLatin1String flagKey(s.flagKey);
    const QLatin1String payloadKey(s.payloadKey);
    // A set flag means the field owns the section, so the kept keys are not consulted, even when
    // the payload proves unusable and neither key is written.
    if (frozen.*(s.flag)) {
        if (usable(rules, frozen.*(s.payload))) {
            o.insert(flagKey, true);
            // The stored hook may give the payload a different form for the file; without it the
            // object is written as held.
            o.insert(payloadKey, rules.stored ? rules.stored(frozen.*(s.payload)) : frozen.*(s.payload));
        } else {
            diag(rules, s.name, QString::fromLatin1(s.skippedAtSaveEvent), batchId);
        }
        return;
    }
    restorePreserved(frozen.preservedSections, flagKey, payloadKey, o);
}

} // namespace

namespace {

/**
 * The breakdown's repair runs on the record's reading of the payload and
 * decides only the flag; the stored object itself is kept exactly as read,
 * so a load and save never rewrites a frozen breakdown.
 */
FlaggedEvidenceRules performanceBreakdownRules()
{
    FlaggedEvidenceRules rules;
    rules.repair = [](bool &flag, QJsonObject &payload) {
        // This parsed copy is discarded after the repair. Only the flag, passed by address,
        // carries a decision back to the caller.
        RecipePerformanceBreakdown read = RecipePerformanceBreakdown::fromJson(payload);
        const BreakdownPayloadRepair repair = repairPerformanceBreakdownPayload(&flag, &read);
        return EvidenceRepairReport{repair.changed, repair.action, repair.reason};
    };
    rules.isUsable = [](const QJsonObject &payload) {
        return RecipePerformanceBreakdown::isValidPayload(RecipePerformanceBreakdown::fromJson(payload));
    };
    rules.count = [](const QJsonObject &payload) {
        return int(RecipePerformanceBreakdown::fromJson(payload).contributions.size());
    };
    rules.diag = [](const QString &event, const QString &detail) { performanceBreakdownDiag(event, detail); };
    return rules;
}

} // namespace

ProductionEvidenceRules ProductionEvidenceRules::standard()
{
    ProductionEvidenceRules rules;
    rules.functionalSystems = ProductionKnowledgeEvidence::functionalSystemsRules();
    rules.explainabilityReport = ProductionKnowledgeEvidence::explainabilityReportRules();
    rules.performanceBreakdown = performanceBreakdownRules();
    // The record keeps the stored object itself, so a snapshot that reads with
    // its target dropped is written back as it was, not as this version reads it.
    rules.hookbaitSnapshotReadable = [](const QJsonObject &payload) {
        return HookbaitPerformanceSnapshot::fromJson(payload).has_value();
    };
    // Stricter than the readable check: loading asks only whether the payload parses, while saving
    // also asks isValid.
    rules.hookbaitSnapshotValid = [](const QJsonObject &payload) {
        const auto snapshot = HookbaitPerformanceSnapshot::fromJson(payload);
        return snapshot && HookbaitPerformanceSnapshot::isValid(*snapshot);
    };
    return rules;
}

void readRecordEvidence(const QJsonObject &entry, ProductionRecord &record)
{
    record.hasPredictionSnapshot = false;
    record.predictionSnapshot = PredictionSnapshot();
    const QJsonValue prediction = entry.value(kPrediction);
    if (isPresent(prediction)) {
        // Parsing before the type check is harmless, because toObject gives an empty object for
        // any other type and the condition below then discards the result.
        const PredictionSnapshot snapshot = readPredictionSnapshotJson(prediction.toObject());
        // A newer schema is not ours to interpret: keep it as it was written.
        if (!prediction.isObject() || snapshot.schemaVersion > 1 || !flagOf(entry, kHasPrediction)) {
            // Schema 1 with its flag true or missing is taken into the record; schema 2, a false
            // flag or a payload that is not an object lands here.
            preserve(entry, kHasPrediction, kPrediction, record.preservedSections);
        } else {
            record.hasPredictionSnapshot = true;
            record.predictionSnapshot = snapshot;
        }
    }

    record.hasProcessObservations = false;
    record.processObservations = ProductionProcessObservations();
    const QJsonValue observations = entry.value(kObservations);
    if (isPresent(observations)) {
        const ProductionProcessObservations read = readProductionObservationsJson(observations.toObject());
        // Tested before the repair, so a newer schema is never altered: version 2 is read and
        // repaired, version 3 is kept raw.
        if (!observations.isObject() || read.schemaVersion > kObservationSchemaVersion) {
            preserve(entry, kHasObservations, kObservations, record.preservedSections);
        } else {
            bool flag = flagOf(entry, kHasObservations);
            ProductionProcessObservations repaired = read;
            repairProductionObservations(&flag, &repaired);
            record.hasProcessObservations = flag;
            record.processObservations = repaired;
        }
    }
}

void writeRecordEvidence(const ProductionRecord &record, QJsonObject &entry)
{
    if (record.hasPredictionSnapshot) {
        entry.insert(kHasPrediction, true);
        entry.insert(kPrediction, writePredictionSnapshotJson(record.predictionSnapshot));
    } else {
        restorePreserved(record.preservedSections, kHasPrediction, kPrediction, entry);
    }

    if (record.hasProcessObservations && !record.processObservations.isEmpty()) {
        entry.insert(kHasObservations, true);
        entry.insert(kObservations, writeProductionObservationsJson(record.processObservations));
    } else if (!record.hasProcessObservations) {
        // The condition is repeated on purpose: observations that are flagged but empty must write
        // nothing, and a plain else would bring back kept keys for them.
        restorePreserved(record.preservedSections, kHasObservations, kObservations, entry);
    }
}

void readFrozenEvidence(const QJsonObject &o, ProductionFrozenSnapshot &frozen, const ProductionEvidenceRules &rules)
{
    frozen.analyticalCoverage = AnalyticalCoverage();
    const QJsonValue coverage = o.value(kCoverage);
    if (isPresent(coverage)) {
        const AnalyticalCoverage read = AnalyticalCoverage::fromJson(coverage.toObject());
        // An empty object is accepted as no coverage, while a non-empty one that yields no
        // coverage is kept raw. The isObject test is needed because a string also converts to an
        // empty object and would otherwise pass as one.
        if (coverage.isObject() && (read.hasCoverage || coverage.toObject().isEmpty()))
            frozen.analyticalCoverage = read;
        else
            frozen.preservedSections.insert(kCoverage, coverage);
    }

    frozen.hasInteractionEvidence = false;
    frozen.interactionEvidence = QJsonObject();
    const QJsonValue interaction = o.value(kInteraction);
    // Any object counts as evidence, even an empty one, since no flag or rule applies here. Other
    // values except null are kept raw.
    if (interaction.isObject()) {
        frozen.hasInteractionEvidence = true;
        frozen.interactionEvidence = interaction.toObject();
    } else if (isPresent(interaction)) {
        frozen.preservedSections.insert(kInteraction, interaction);
    }

    for (const FlaggedSection &s : kFlaggedSections)
        readFlaggedSection(s, o, frozen, rules);

    frozen.hasHookbaitPerformanceSnapshot = false;
    frozen.hookbaitPerformanceSnapshot = QJsonObject();
    const QJsonValue hookbait = o.value(kHookbait);
    if (isPresent(hookbait)) {
        const QJsonObject payload = hookbait.toObject();
        const bool readable = hookbait.isObject()
                              && (rules.hookbaitSnapshotReadable ? rules.hookbaitSnapshotReadable(payload)
                                                                 : !payload.isEmpty());
        // Both conditions must hold, and a missing flag counts as true. The payload goes in
        // exactly as stored, since the hook only answers whether it can be read.
        if (readable && flagOf(o, kHasHookbait)) {
            frozen.hasHookbaitPerformanceSnapshot = true;
            frozen.hookbaitPerformanceSnapshot = payload;
        } else {
            preserve(o, kHasHookbait, kHookbait, frozen.preservedSections);
        }
    }
}

// Adds keys to the given object and does not remove any. The batchId is not stored; it only
// identifies the batch when a flagged section is skipped.
void writeFrozenEvidence(const ProductionFrozenSnapshot &frozen, const QString &batchId, QJsonObject &o,
                         const ProductionEvidenceRules &rules)
{
    if (frozen.analyticalCoverage.hasCoverage) {
        const QJsonObject coverage = frozen.analyticalCoverage.toJson();
        if (!coverage.isEmpty())
            o.insert(kCoverage, coverage);
    } else if (frozen.preservedSections.contains(kCoverage)) {
        o.insert(kCoverage, frozen.preservedSections.value(kCoverage));
    }

    if (frozen.hasInteractionEvidence)
        o.insert(kInteraction, frozen.interactionEvidence);
    else if (frozen.preservedSections.contains(kInteraction))
        o.insert(kInteraction, frozen.preservedSections.value(kInteraction));

    for (const FlaggedSection &s : kFlaggedSections)
        writeFlaggedSection(s, frozen, batchId, o, rules);

    if (frozen.hasHookbaitPerformanceSnapshot) {
        const QJsonObject &payload = frozen.hookbaitPerformanceSnapshot;
        // Checked again at save because the payload may have passed only the readable check at
        // load. If it fails, both keys are left out together, so no flag is written without its
        // payload.
        const bool valid = rules.hookbaitSnapshotValid ? rules.hookbaitSnapshotValid(payload) : !payload.isEmpty();
        if (valid) {
            o.insert(kHasHookbait, true);
            o.insert(kHookbait, payload);
        }
    } else {
        restorePreserved(frozen.preservedSections, kHasHookbait, kHookbait, o);
    }
}
