#pragma once

#include <QString>
#include <QStringList>

/** Whether a synergy record names ingredients that work together or against each other. */
enum class SynergyRecordType {
    Positive = 0,
    Conflict = 1,
};

/** The outcome of validating one synergy record; only `Active` records produce entries. */
enum class SynergyRecordStatus {
    Active = 0,
    Disabled = 1,
    Invalid = 2,
    Unresolved = 3,
};

/** One record of "ingredient_synergies.json" after normalisation and validation. */
struct IngredientSynergyRecord
{
    /** Trimmed "recordId". */
    QString recordId;
    SynergyRecordType type = SynergyRecordType::Positive;
    /** Normalised participant ids, sorted, without empties or repeats. */
    QStringList participants;
    /** Trimmed key of the explanation text. */
    QString explanationKey;
    bool enabled = true;
    /** Carried with the record; no rule reads it. */
    bool advisoryOnly = true;
    QString disabledReason;
    SynergyRecordStatus status = SynergyRecordStatus::Active;
    /** Participants that failed resolution, in the order found. */
    QStringList unresolvedParticipants;
};
