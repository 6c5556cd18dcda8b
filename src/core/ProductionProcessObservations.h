#pragma once

#include "core/InventoryLotUsage.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

/** How available an observed quantity is. */
enum class ObservationAvailability : int {
    Available = 0,
    Partial = 1,
    Unavailable = 2,
    NotApplicable = 3,
    LegacyUnknown = 4,
};

/** Where an observed quantity came from. */
enum class ObservationSourceType : int {
    Measured = 0,
    UserEntered = 1,
    DerivedFromFrozenSnapshot = 2,
    DeterministicallyReconstructed = 3,
    Imported = 4,
    LegacyUnknown = 5,
};

/**
 * Name of an availability: "Available", "Partial", "Unavailable",
 * "NotApplicable", "LegacyUnknown"; any other value reads as "Unknown".
 */
QString observationAvailabilityCode(ObservationAvailability availability);
/** The availability named `text` (trimmed, exact case); any other word gives Unavailable and sets `*ok` false. */
ObservationAvailability parseObservationAvailability(const QString &text, bool *ok = nullptr);

/**
 * Name of a source type: "Measured", "UserEntered", "DerivedFromFrozenSnapshot",
 * "DeterministicallyReconstructed", "Imported", "LegacyUnknown"; any other
 * value reads as "Unknown".
 */
QString observationSourceTypeCode(ObservationSourceType sourceType);
/** The source type named `text` (trimmed); unknown names give LegacyUnknown and set `*ok` false. */
ObservationSourceType parseObservationSourceType(const QString &text, bool *ok = nullptr);

/**
 * An observation code as compared: trimmed and lower-cased, with
 * "not_recorded" folded to an empty text (both mean nothing was recorded).
 */
QString normalizeObservationCode(const QString &code);

/** True when `code` records something (not empty and not "not_recorded"). */
bool isObservationCodeRecorded(const QString &code);

/**
 * One observed quantity with its provenance. A value never entered
 * (`hasValue` false) differs from an entered zero.
 */
struct ObservationValue
{
    bool hasValue = false;
    double value = 0.0;
    ObservationAvailability availability = ObservationAvailability::Unavailable;
    ObservationSourceType sourceType = ObservationSourceType::LegacyUnknown;
    double confidence01 = 0.0;
    QString unit;
    QString note;
    QDateTime recordedAtUtc;

    /**
     * True when the observation counts as recorded and is written: it has a
     * value, or its availability is Available or Partial, or it has a note.
     */
    bool isRecorded() const;

    /**
     * True when a person or an import supplied the value (it has one and its
     * source is Measured, UserEntered or Imported); derivations never
     * overwrite such a cell.
     */
    bool isObserved() const;
};

/**
 * A cell holding `value`: Available, from `source`, in `unit`, with the
 * confidence. A NaN or infinite value gives a cell without a value,
 * Unavailable, confidence 0 and the note "non_finite".
 */
ObservationValue makeObservationValue(double value, ObservationSourceType source, const QString &unit,
                                      double confidence01);

/** The default cell with `unit`. */
ObservationValue emptyObservationValue(const QString &unit);

/** One ingredient as actually used in a production run. */
struct ProductionIngredientUsage
{
    QString canonicalIngredientId;
    QString frozenIngredientName;
    ObservationValue amount;
    QString inventoryItemId;
    QString supplierName;
    QString lotNumber;
    QString purchaseBatch;
    QString expiryDate;
    ObservationValue costSnapshot;
    ObservationSourceType evidenceSource = ObservationSourceType::DerivedFromFrozenSnapshot;
};

/**
 * What the user observed while producing one committed batch. Codes ending in
 * `Id` are observation codes (see normalizeObservationCode()); the two
 * booleans with a `Recorded` flag mean something only when that flag is set.
 */
struct ProductionProcessObservations
{
    int schemaVersion = 2;
    ObservationValue eggsUsedActual;
    ObservationValue doughTemperatureC;
    ObservationValue roomTemperatureC;
    ObservationValue restingDurationMin;
    ObservationValue mixingDurationMin;
    ObservationValue extraWaterMl;
    ObservationValue hydrationAdjustmentMl;
    ObservationValue liquidPhaseTotalMl;
    ObservationValue targetDiameterMm;
    ObservationValue actualDiameterMm;
    QString doughConditionNote;
    QString rollingDifficultyNote;
    QString breakageNote;
    QString rollingOutcomeId;
    QString cookingMethod;
    ObservationValue cookingTemperatureC;
    ObservationValue cookingDurationMin;
    ObservationValue loadSizeKg;
    QString cookingNotes;
    QString cookingBreakageId;
    QString coolingMethod;
    bool fanCooling = false;
    bool hasFanCooling = false;
    ObservationValue coolingDurationMin;
    bool roomTemperatureReached = false;
    bool hasRoomTemperatureReached = false;
    QDateTime dryingStartUtc;
    QDateTime dryingEndUtc;
    ObservationValue dryingDurationMin;
    ObservationValue dryingTemperatureC;
    ObservationValue dryingHumidityPct;
    QString dryingAirflowNote;
    QString turningFrequencyNote;
    ObservationValue startingWetMassKg;
    ObservationValue finishedMassKg;
    ObservationValue wasteMassKg;
    ObservationValue rejectedMassKg;
    ObservationValue finalMoisturePct;
    QString hardnessObservation;
    QDateTime packagingDateUtc;
    QString packageType;
    QString notes;
    QString hardnessVsExpectedId;
    QString releaseVsExpectedId;
    bool hasObservedWaterStabilityHours = false;
    double observedWaterStabilityHours = 0.0;
    QString observedBuoyancyId;
    bool hasObservedBuoyancyDurationHours = false;
    double observedBuoyancyDurationHours = 0.0;
    QString shelfOutcomeId;
    QDateTime shelfFailureObservedAt;
    QList<ProductionIngredientUsage> ingredientUsages;
    QList<InventoryLotUsage> lotUsages;
    QDateTime updatedAtUtc;

    /**
     * True when nothing was observed: no cell carries content, every text is
     * empty and every code records nothing (see isObservationCodeRecorded()),
     * no recorded flag is set, every date is invalid and both lists are
     * empty. `schemaVersion` and `updatedAtUtc` never count. Defined with the
     * stored form in production/ProductionObservationsJson.cpp.
     */
    bool isEmpty() const;
};

Q_DECLARE_METATYPE(ProductionProcessObservations)
