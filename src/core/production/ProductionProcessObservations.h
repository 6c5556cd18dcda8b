#pragma once

#include "core/inventory/InventoryLotUsage.h"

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
 * The numeric cells of a run's process observations, in the order the
 * production log writes them.
 */
enum class ProcessObservationCell : quint8 {
    EggsUsedActual,
    DoughTemperatureC,
    RoomTemperatureC,
    RestingDurationMin,
    MixingDurationMin,
    ExtraWaterMl,
    HydrationAdjustmentMl,
    LiquidPhaseTotalMl,
    TargetDiameterMm,
    ActualDiameterMm,
    CookingTemperatureC,
    CookingDurationMin,
    LoadSizeKg,
    CoolingDurationMin,
    DryingDurationMin,
    DryingTemperatureC,
    DryingHumidityPct,
    StartingWetMassKg,
    FinishedMassKg,
    WasteMassKg,
    RejectedMassKg,
    FinalMoisturePct,
};

/** Number of ProcessObservationCell values. */
inline constexpr int kProcessObservationCellCount = int(ProcessObservationCell::FinalMoisturePct) + 1;

/**
 * What the user observed while producing one committed batch. Codes ending in
 * `Id` are observation codes (see normalizeObservationCode()); the two
 * booleans with a `Recorded` flag mean something only when that flag is set.
 */
struct ProductionProcessObservations
{
    int schemaVersion = 2;
    QString doughConditionNote;
    QString rollingDifficultyNote;
    QString breakageNote;
    QString rollingOutcomeId;
    QString cookingMethod;
    QString cookingNotes;
    QString cookingBreakageId;
    QString coolingMethod;
    bool fanCooling = false;
    bool hasFanCooling = false;
    bool roomTemperatureReached = false;
    bool hasRoomTemperatureReached = false;
    QDateTime dryingStartUtc;
    QDateTime dryingEndUtc;
    QString dryingAirflowNote;
    QString turningFrequencyNote;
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
     * The cell `which`; a cell never set reads as a default ObservationValue
     * (no value, Unavailable, LegacyUnknown, no unit).
     */
    const ObservationValue cell(ProcessObservationCell which) const;
    /**
     * Stores `value` as the cell `which`. A default ObservationValue takes
     * no memory: most runs record only a few of the cells, and the
     * production log holds every run.
     */
    void setCell(ProcessObservationCell which, const ObservationValue &value);

    const ObservationValue eggsUsedActual() const { return cell(ProcessObservationCell::EggsUsedActual); }
    const ObservationValue doughTemperatureC() const { return cell(ProcessObservationCell::DoughTemperatureC); }
    const ObservationValue roomTemperatureC() const { return cell(ProcessObservationCell::RoomTemperatureC); }
    const ObservationValue restingDurationMin() const { return cell(ProcessObservationCell::RestingDurationMin); }
    const ObservationValue mixingDurationMin() const { return cell(ProcessObservationCell::MixingDurationMin); }
    const ObservationValue extraWaterMl() const { return cell(ProcessObservationCell::ExtraWaterMl); }
    const ObservationValue hydrationAdjustmentMl() const { return cell(ProcessObservationCell::HydrationAdjustmentMl); }
    const ObservationValue liquidPhaseTotalMl() const { return cell(ProcessObservationCell::LiquidPhaseTotalMl); }
    const ObservationValue targetDiameterMm() const { return cell(ProcessObservationCell::TargetDiameterMm); }
    const ObservationValue actualDiameterMm() const { return cell(ProcessObservationCell::ActualDiameterMm); }
    const ObservationValue cookingTemperatureC() const { return cell(ProcessObservationCell::CookingTemperatureC); }
    const ObservationValue cookingDurationMin() const { return cell(ProcessObservationCell::CookingDurationMin); }
    const ObservationValue loadSizeKg() const { return cell(ProcessObservationCell::LoadSizeKg); }
    const ObservationValue coolingDurationMin() const { return cell(ProcessObservationCell::CoolingDurationMin); }
    const ObservationValue dryingDurationMin() const { return cell(ProcessObservationCell::DryingDurationMin); }
    const ObservationValue dryingTemperatureC() const { return cell(ProcessObservationCell::DryingTemperatureC); }
    const ObservationValue dryingHumidityPct() const { return cell(ProcessObservationCell::DryingHumidityPct); }
    const ObservationValue startingWetMassKg() const { return cell(ProcessObservationCell::StartingWetMassKg); }
    const ObservationValue finishedMassKg() const { return cell(ProcessObservationCell::FinishedMassKg); }
    const ObservationValue wasteMassKg() const { return cell(ProcessObservationCell::WasteMassKg); }
    const ObservationValue rejectedMassKg() const { return cell(ProcessObservationCell::RejectedMassKg); }
    const ObservationValue finalMoisturePct() const { return cell(ProcessObservationCell::FinalMoisturePct); }

    void setEggsUsedActual(const ObservationValue &v) { setCell(ProcessObservationCell::EggsUsedActual, v); }
    void setDoughTemperatureC(const ObservationValue &v) { setCell(ProcessObservationCell::DoughTemperatureC, v); }
    void setRoomTemperatureC(const ObservationValue &v) { setCell(ProcessObservationCell::RoomTemperatureC, v); }
    void setRestingDurationMin(const ObservationValue &v) { setCell(ProcessObservationCell::RestingDurationMin, v); }
    void setMixingDurationMin(const ObservationValue &v) { setCell(ProcessObservationCell::MixingDurationMin, v); }
    void setExtraWaterMl(const ObservationValue &v) { setCell(ProcessObservationCell::ExtraWaterMl, v); }
    void setHydrationAdjustmentMl(const ObservationValue &v)
    {
        setCell(ProcessObservationCell::HydrationAdjustmentMl, v);
    }
    void setLiquidPhaseTotalMl(const ObservationValue &v) { setCell(ProcessObservationCell::LiquidPhaseTotalMl, v); }
    void setTargetDiameterMm(const ObservationValue &v) { setCell(ProcessObservationCell::TargetDiameterMm, v); }
    void setActualDiameterMm(const ObservationValue &v) { setCell(ProcessObservationCell::ActualDiameterMm, v); }
    void setCookingTemperatureC(const ObservationValue &v) { setCell(ProcessObservationCell::CookingTemperatureC, v); }
    void setCookingDurationMin(const ObservationValue &v) { setCell(ProcessObservationCell::CookingDurationMin, v); }
    void setLoadSizeKg(const ObservationValue &v) { setCell(ProcessObservationCell::LoadSizeKg, v); }
    void setCoolingDurationMin(const ObservationValue &v) { setCell(ProcessObservationCell::CoolingDurationMin, v); }
    void setDryingDurationMin(const ObservationValue &v) { setCell(ProcessObservationCell::DryingDurationMin, v); }
    void setDryingTemperatureC(const ObservationValue &v) { setCell(ProcessObservationCell::DryingTemperatureC, v); }
    void setDryingHumidityPct(const ObservationValue &v) { setCell(ProcessObservationCell::DryingHumidityPct, v); }
    void setStartingWetMassKg(const ObservationValue &v) { setCell(ProcessObservationCell::StartingWetMassKg, v); }
    void setFinishedMassKg(const ObservationValue &v) { setCell(ProcessObservationCell::FinishedMassKg, v); }
    void setWasteMassKg(const ObservationValue &v) { setCell(ProcessObservationCell::WasteMassKg, v); }
    void setRejectedMassKg(const ObservationValue &v) { setCell(ProcessObservationCell::RejectedMassKg, v); }
    void setFinalMoisturePct(const ObservationValue &v) { setCell(ProcessObservationCell::FinalMoisturePct, v); }

    /**
     * True when nothing was observed: no cell carries content, every text is
     * empty and every code records nothing (see isObservationCodeRecorded()),
     * no recorded flag is set, every date is invalid and both lists are
     * empty. `schemaVersion` and `updatedAtUtc` never count. Defined with the
     * stored form in storage/ProductionObservationsJson.cpp.
     */
    bool isEmpty() const;

private:
    struct StoredCell
    {
        ProcessObservationCell which;
        ObservationValue value;
    };
    /** Only the cells that differ from a default ObservationValue, sorted by `which`. */
    QList<StoredCell> m_cells;

    /** Where `which` is or would be inserted in `m_cells`. */
    qsizetype cellIndex(ProcessObservationCell which) const;
};

Q_DECLARE_METATYPE(ProductionProcessObservations)
