#pragma once

#include "core/production/ProductionRecord.h"
#include "storage/FlaggedEvidenceRules.h"

#include <QJsonObject>
#include <QString>

#include <functional>

/**
 * How the production log embeds the optional evidence sections of a record:
 * the prediction and the process observations beside the record's own keys,
 * the analytical coverage, interaction evidence, functional systems,
 * explainability report, performance breakdown and hook-bait snapshot inside
 * "frozen". A section that is present is written as its has-flag (true) and
 * its payload; a has-flag is never written as false.
 *
 * A section that fails its check on load (a newer schema, an unusable
 * payload, a flag its owner's repair turns off) is left out of the in-memory
 * view but kept exactly as read in the record's `preservedSections` and
 * written back unchanged, so that reading and saving the log never destroys
 * evidence this version cannot use.
 */

/** The owners' checks for the sections that the production log itself cannot judge. */
struct ProductionEvidenceRules
{
    FlaggedEvidenceRules functionalSystems;
    FlaggedEvidenceRules explainabilityReport;
    FlaggedEvidenceRules performanceBreakdown;
    /** The hook-bait snapshot's reader yields a snapshot; empty: any non-empty object. */
    std::function<bool(const QJsonObject &payload)> hookbaitSnapshotReadable;
    /** The hook-bait snapshot is valid for writing; empty: any non-empty object. */
    std::function<bool(const QJsonObject &payload)> hookbaitSnapshotValid;

    /**
     * The rules in use: the functional systems, the explainability report and
     * the performance breakdown are judged by their owners' checks, the
     * hook-bait snapshot by its reader and validity rule.
     */
    static ProductionEvidenceRules standard();
};

/** Reads the prediction and observation sections of one log entry into `record`. */
void readRecordEvidence(const QJsonObject &entry, ProductionRecord &record);

/** Writes the prediction and observation sections of `record` into `entry`. */
void writeRecordEvidence(const ProductionRecord &record, QJsonObject &entry);

/** Reads the six evidence sections of a "frozen" object into `frozen`. */
void readFrozenEvidence(const QJsonObject &object, ProductionFrozenSnapshot &frozen,
                        const ProductionEvidenceRules &rules);

/**
 * Writes the six evidence sections of `frozen` into `object`. A flagged
 * section whose flag is set but that fails its owner's check is left out and
 * reported with its skipped-at-save event and `batchId` as detail; the
 * in-memory record keeps it.
 */
void writeFrozenEvidence(const ProductionFrozenSnapshot &frozen, const QString &batchId, QJsonObject &object,
                         const ProductionEvidenceRules &rules);
