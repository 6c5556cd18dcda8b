/*
 * Turns a run's process observations into JSON and back, and repairs the in-memory form. Three
 * tables pair JSON keys with cells, text members and dates; the writer, the reader and the
 * emptiness test loop over the same tables, so an entry added there reaches all three. The writer
 * leaves out what was not recorded, and the reader turns an absent key back into an unrecorded
 * value instead of failing. The repair works in place on observations already in memory and relies
 * on the emptiness test to settle the caller's flag.
 */
#include "ProductionObservationsJson.h"

#include "platform/JsonFields.h"
#include "storage/InventoryLotUsageJson.h"
#include "storage/StorageLog.h"

#include <QJsonArray>
#include <QJsonValue>


namespace {

using Observations = ProductionProcessObservations;

// Ties a JSON key to the enum value that cell() and setCell() take. The key is part of the stored
// format: if it is renamed, values saved under the old one are read as absent.
struct CellKey
{
    const char *key;
    ProcessObservationCell cell;
};

// The 22 value cells in record order.
constexpr CellKey kCells[] = {
    {"eggsUsedActual", ProcessObservationCell::EggsUsedActual},
    {"doughTemperatureC", ProcessObservationCell::DoughTemperatureC},
    {"roomTemperatureC", ProcessObservationCell::RoomTemperatureC},
    {"restingDurationMin", ProcessObservationCell::RestingDurationMin},
    {"mixingDurationMin", ProcessObservationCell::MixingDurationMin},
    {"extraWaterMl", ProcessObservationCell::ExtraWaterMl},
    {"hydrationAdjustmentMl", ProcessObservationCell::HydrationAdjustmentMl},
    {"liquidPhaseTotalMl", ProcessObservationCell::LiquidPhaseTotalMl},
    {"targetDiameterMm", ProcessObservationCell::TargetDiameterMm},
    {"actualDiameterMm", ProcessObservationCell::ActualDiameterMm},
    {"cookingTemperatureC", ProcessObservationCell::CookingTemperatureC},
    {"cookingDurationMin", ProcessObservationCell::CookingDurationMin},
    {"loadSizeKg", ProcessObservationCell::LoadSizeKg},
    {"coolingDurationMin", ProcessObservationCell::CoolingDurationMin},
    {"dryingDurationMin", ProcessObservationCell::DryingDurationMin},
    {"dryingTemperatureC", ProcessObservationCell::DryingTemperatureC},
    {"dryingHumidityPct", ProcessObservationCell::DryingHumidityPct},
    {"startingWetMassKg", ProcessObservationCell::StartingWetMassKg},
    {"finishedMassKg", ProcessObservationCell::FinishedMassKg},
    {"wasteMassKg", ProcessObservationCell::WasteMassKg},
    {"rejectedMassKg", ProcessObservationCell::RejectedMassKg},
    {"finalMoisturePct", ProcessObservationCell::FinalMoisturePct},
};

// Ties a JSON key to a text member through a pointer to member, so one loop can read, write or
// test fields that have nothing else in common.
struct TextKey
{
    const char *key;
    QString Observations::*member;
    // Codes and free text differ in three places: a code is normalised when written, trimmed when
    // read, and tested with isObservationCodeRecorded for emptiness. Free text passes through
    // unchanged, so a note of blanks alone still counts as content.
    bool isCode;
};

// The 17 text fields; codes are written normalised and read trimmed.
constexpr TextKey kTexts[] = {
    {"doughConditionNote", &Observations::doughConditionNote, false},
    {"rollingDifficultyNote", &Observations::rollingDifficultyNote, false},
    {"breakageNote", &Observations::breakageNote, false},
    {"rollingOutcomeId", &Observations::rollingOutcomeId, true},
    {"cookingMethod", &Observations::cookingMethod, false},
    {"cookingNotes", &Observations::cookingNotes, false},
    {"cookingBreakageId", &Observations::cookingBreakageId, true},
    {"coolingMethod", &Observations::coolingMethod, false},
    {"dryingAirflowNote", &Observations::dryingAirflowNote, false},
    {"turningFrequencyNote", &Observations::turningFrequencyNote, false},
    {"hardnessObservation", &Observations::hardnessObservation, false},
    {"packageType", &Observations::packageType, false},
    {"notes", &Observations::notes, false},
    {"hardnessVsExpectedId", &Observations::hardnessVsExpectedId, true},
    {"releaseVsExpectedId", &Observations::releaseVsExpectedId, true},
    {"observedBuoyancyId", &Observations::observedBuoyancyId, true},
    {"shelfOutcomeId", &Observations::shelfOutcomeId, true},
};

struct DateKey
{
    const char *key;
    QDateTime Observations::*member;
};

// updatedAtUtc is deliberately not covered by this table's loops: isEmpty() runs over these dates,
// and an update time alone must not make a record count as filled. The writer and reader handle it
// separately.
constexpr DateKey kDates[] = {
    {"dryingStartUtc", &Observations::dryingStartUtc},
    {"dryingEndUtc", &Observations::dryingEndUtc},
    {"packagingDateUtc", &Observations::packagingDateUtc},
    {"shelfFailureObservedAt", &Observations::shelfFailureObservedAt},
};

// A value that is not a string gives empty text here, so missing, mistyped and unparseable dates
// all end as an invalid QDateTime. Callers tell "no date" by isValid() alone.
QDateTime readDate(const QJsonValue &v)
{
    const QString t = v.toString();
    return t.isEmpty() ? QDateTime() : QDateTime::fromString(t, Qt::ISODate);
}

// Converts to UTC first, so the text does not depend on the zone the value was held in: 14:00 at
// +02:00 is written as 12:00:00Z. Qt::ISODate carries no milliseconds, so 12:00:00.750 comes back
// as 12:00:00. Callers check isValid() beforehand, as an invalid date would give empty text.
QString writeDate(const QDateTime &dt)
{
    return dt.toUTC().toString(Qt::ISODate);
}

// A cell marked available or partial counts even without a number. A note alone does not count,
// which is why the writer tests the note separately.
bool cellHasContent(const ObservationValue &cell)
{
    return cell.hasValue || cell.availability == ObservationAvailability::Available
           || cell.availability == ObservationAvailability::Partial;
}

// An absent key gives a default-constructed cell. A key that is present but holds no object, null
// included, is read as an empty object, so its fields then come from the field parsers instead of
// the struct's defaults.
ObservationValue readCellAt(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return ObservationValue();
    return readObservationValueJson(v.toObject());
}

ProductionIngredientUsage readIngredientRow(const QJsonObject &o)
{
    ProductionIngredientUsage row;
    row.canonicalIngredientId = JsonFields::text(o, "canonicalIngredientId");
    row.frozenIngredientName = JsonFields::text(o, "frozenIngredientName");
    row.amount = readCellAt(o, "amount");
    row.inventoryItemId = JsonFields::text(o, "inventoryItemId");
    row.supplierName = JsonFields::text(o, "supplierName");
    row.lotNumber = JsonFields::text(o, "lotNumber");
    row.purchaseBatch = JsonFields::text(o, "purchaseBatch");
    row.expiryDate = JsonFields::text(o, "expiryDate");
    row.costSnapshot = readCellAt(o, "costSnapshot");
    row.evidenceSource = parseObservationSourceType(JsonFields::text(o, "evidenceSource"));
    return row;
}

// The ingredient id, its frozen name and the evidence source are always written, even when empty;
// the rest only when set. The amount and cost are kept on hasValue alone, a stricter test than for
// the main cells: one with only an availability or a note is not stored and comes back as a
// default cell.
QJsonObject writeIngredientRow(const ProductionIngredientUsage &row)
{
    QJsonObject o;
    o.insert(QStringLiteral("canonicalIngredientId"), row.canonicalIngredientId);
    o.insert(QStringLiteral("frozenIngredientName"), row.frozenIngredientName);
    if (row.amount.hasValue)
        o.insert(QStringLiteral("amount"), writeObservationValueJson(row.amount));
    // Holds pointers into the row, so no text is copied to test it; the row outlives the array.
    const std::pair<const char *, const QString *> texts[] = {
        {"inventoryItemId", &row.inventoryItemId}, {"supplierName", &row.supplierName},
        {"lotNumber", &row.lotNumber},             {"purchaseBatch", &row.purchaseBatch},
        {"expiryDate", &row.expiryDate},
    };
    for (const auto &[key, value] : texts) {
        if (!value->isEmpty())
            o.insert(QLatin1String(key), *value);
    }
    if (row.costSnapshot.hasValue)
        o.insert(QStringLiteral("costSnapshot"), writeObservationValueJson(row.costSnapshot));
    o.insert(QStringLiteral("evidenceSource"), observationSourceTypeCode(row.evidenceSource));
    return o;
}

/** A repair's line, worded as the production intelligence's events so one switch shows them together. */
void repairDiag(const QString &code)
{
    // Two categories take part: debug output of the observations category is the switch, while the
    // line itself goes out at info level in the general storage category. Both must be enabled for
    // it to appear.
    if (!lcStorageObservations().isDebugEnabled())
        return;
    qCInfo(lcStorage).noquote().nospace() << "[QVN_PRODUCTION_INTELLIGENCE_DIAG] repair " << code;
}

/** The hour pair: set by its value key, or else by its flag key; the value is 0 when missing. */
void readHours(const QJsonObject &o, const char *flagKey, const char *valueKey, bool &flag, double &value)
{
    const QJsonValue v = o.value(QLatin1String(valueKey));
    // The value key wins over the flag key: a value of 6.5 beside a false flag gives true and 6.5.
    // A true flag without a value gives true and 0, and so does a null or text value, since its
    // key is present.
    flag = !v.isUndefined() || JsonFields::boolean(o, flagKey);
    value = flag && v.isDouble() ? v.toDouble() : 0.0;
}

} // namespace

// Update time, schema version and notes on otherwise blank cells are not looked at, so a record
// holding just those is empty. The repair uses this answer to set or clear the caller's flag.
bool ProductionProcessObservations::isEmpty() const
{
    for (const CellKey &c : kCells) {
        if (cellHasContent(cell(c.cell)))
            return false;
    }
    for (const TextKey &t : kTexts) {
        // A code is empty as the writer sees it: "not_recorded" is not written.
        const QString &value = this->*(t.member);
        if (t.isCode ? isObservationCodeRecorded(value) : !value.isEmpty())
            return false;
    }
    // The "has" flags are tested, not the values, because a recorded "no" or 0 hours is still an
    // observation.
    if (hasFanCooling || hasRoomTemperatureReached || hasObservedWaterStabilityHours
        || hasObservedBuoyancyDurationHours)
        return false;
    for (const DateKey &d : kDates) {
        if ((this->*(d.member)).isValid())
            return false;
    }
    return ingredientUsages.isEmpty() && lotUsages.isEmpty();
}

// Applied when a cell is read, so the rest of the program can compare units by one spelling: "
// Grams " becomes "g". An unknown unit is not rejected but returned trimmed with its case kept, so
// "pcs" stays "pcs".
QString normalizeObservationUnit(const QString &unit)
{
    const QString trimmed = unit.trimmed();
    const auto anyCase = [&trimmed](std::initializer_list<const char *> forms) {
        for (const char *form : forms) {
            if (trimmed.compare(QLatin1String(form), Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    };
    if (anyCase({"KG", "kilogram", "kilograms"}))
        return QStringLiteral("kg");
    if (anyCase({"G", "gram", "grams"}))
        return QStringLiteral("g");
    if (anyCase({"ML", "millilitre", "milliliter"}))
        return QStringLiteral("ml");
    if (anyCase({"MIN", "mins", "minutes"}))
        return QStringLiteral("min");
    if (anyCase({"MM", "millimetre", "millimeter"}))
        return QStringLiteral("mm");
    if (trimmed == QLatin1String("percent") || trimmed == QLatin1String("pct"))
        return QStringLiteral("%");
    return trimmed;
}

// Relabels a cell claimed as measured when its own note says the number was computed or filled in
// beforehand. The words are matched anywhere in the note in any case, so "Prefilled from plan"
// matches "prefill". Only the source type changes; value and note stay. A second call returns
// false, because the cell is no longer marked measured. The code list may be null.
bool downgradeMeasuredToDerived(ObservationValue *cell, QStringList *codes)
{
    if (!cell || !cell->hasValue || cell->sourceType != ObservationSourceType::Measured)
        return false;
    const QString note = cell->note;
    if (!note.contains(QLatin1String("derived"), Qt::CaseInsensitive)
        && !note.contains(QLatin1String("prefill"), Qt::CaseInsensitive)
        && !note.contains(QLatin1String("committed_batch"), Qt::CaseInsensitive))
        return false;
    cell->sourceType = ObservationSourceType::DerivedFromFrozenSnapshot;
    const QString code = QStringLiteral("downgrade_measured_to_derived");
    if (codes)
        codes->append(code);
    repairDiag(code);
    return true;
}

QJsonObject writeObservationValueJson(const ObservationValue &cell)
{
    QJsonObject o;
    o.insert(QStringLiteral("hasValue"), cell.hasValue);
    // Without a value the key is left out, so a leftover number in the struct is not stored as if
    // it had been observed.
    if (cell.hasValue)
        o.insert(QStringLiteral("value"), cell.value);
    o.insert(QStringLiteral("availability"), observationAvailabilityCode(cell.availability));
    o.insert(QStringLiteral("sourceType"), observationSourceTypeCode(cell.sourceType));
    o.insert(QStringLiteral("confidence01"), cell.confidence01);
    o.insert(QStringLiteral("unit"), cell.unit);
    o.insert(QStringLiteral("note"), cell.note);
    if (cell.recordedAtUtc.isValid())
        o.insert(QStringLiteral("recordedAtUtc"), writeDate(cell.recordedAtUtc));
    return o;
}

// hasValue is taken from its own key and not inferred from a present "value", unlike the hour
// pairs. The unit is normalised here, so an entry stored with "KG" is held as "kg" and saved that
// way next time.
ObservationValue readObservationValueJson(const QJsonObject &o)
{
    ObservationValue cell;
    cell.hasValue = JsonFields::boolean(o, "hasValue");
    cell.value = JsonFields::number(o, "value");
    cell.availability = parseObservationAvailability(JsonFields::text(o, "availability"));
    cell.sourceType = parseObservationSourceType(JsonFields::text(o, "sourceType"));
    cell.confidence01 = JsonFields::number(o, "confidence01");
    cell.unit = normalizeObservationUnit(JsonFields::text(o, "unit"));
    cell.note = JsonFields::text(o, "note");
    cell.recordedAtUtc = readDate(o.value(QLatin1String("recordedAtUtc")));
    return cell;
}

QJsonObject writeProductionObservationsJson(const ProductionProcessObservations &obs)
{
    QJsonObject o;
    o.insert(QStringLiteral("schemaVersion"), obs.schemaVersion);
    for (const CellKey &c : kCells) {
        const ObservationValue cell = obs.cell(c.cell);
        // The note test keeps remarks on cells without a value; cellHasContent alone would drop
        // them on saving.
        if (cellHasContent(cell) || !cell.note.isEmpty())
            o.insert(QLatin1String(c.key), writeObservationValueJson(cell));
    }
    for (const TextKey &t : kTexts) {
        const QString &value = obs.*(t.member);
        // The emptiness check below looks at the normalised code, so one that normalises to
        // nothing leaves no key. The observations themselves are not changed.
        const QString stored = t.isCode ? normalizeObservationCode(value) : value;
        if (!stored.isEmpty())
            o.insert(QLatin1String(t.key), stored);
    }
    // There is no separate flag key for the two yes/no observations: the presence of the key is
    // the flag. A recorded false must therefore be written, and an unrecorded one left out.
    if (obs.hasFanCooling)
        o.insert(QStringLiteral("fanCooling"), obs.fanCooling);
    if (obs.hasRoomTemperatureReached)
        o.insert(QStringLiteral("roomTemperatureReached"), obs.roomTemperatureReached);
    for (const DateKey &d : kDates) {
        if ((obs.*(d.member)).isValid())
            o.insert(QLatin1String(d.key), writeDate(obs.*(d.member)));
    }
    // The hour pairs store their flag beside the value; readHours accepts either key as a sign
    // that the hours were recorded.
    if (obs.hasObservedWaterStabilityHours) {
        o.insert(QStringLiteral("hasObservedWaterStabilityHours"), true);
        o.insert(QStringLiteral("observedWaterStabilityHours"), obs.observedWaterStabilityHours);
    }
    if (obs.hasObservedBuoyancyDurationHours) {
        o.insert(QStringLiteral("hasObservedBuoyancyDurationHours"), true);
        o.insert(QStringLiteral("observedBuoyancyDurationHours"), obs.observedBuoyancyDurationHours);
    }
    if (obs.updatedAtUtc.isValid())
        o.insert(QStringLiteral("updatedAtUtc"), writeDate(obs.updatedAtUtc));
    if (!obs.ingredientUsages.isEmpty()) {
        QJsonArray rows;
        for (const ProductionIngredientUsage &row : obs.ingredientUsages)
            rows.append(writeIngredientRow(row));
        o.insert(QStringLiteral("ingredientUsages"), rows);
    }
    if (!obs.lotUsages.isEmpty()) {
        QJsonArray usages;
        for (const InventoryLotUsage &usage : obs.lotUsages)
            usages.append(writeLotUsageJson(usage));
        o.insert(QStringLiteral("lotUsages"), usages);
    }
    return o;
}

// Fills a default object key by key, so the order of the steps does not matter and one bad value
// does not spoil the others. The schema version, 1 as the fallback, is only carried along: nothing
// below branches on it.
ProductionProcessObservations readProductionObservationsJson(const QJsonObject &o)
{
    ProductionProcessObservations obs;
    const QJsonValue version = o.value(QLatin1String("schemaVersion"));
    obs.schemaVersion = JsonFields::wholeNumber(version, 1);
    for (const CellKey &c : kCells)
        obs.setCell(c.cell, readCellAt(o, c.key));
    for (const TextKey &t : kTexts) {
        const QString value = JsonFields::text(o, t.key);
        // Codes are only trimmed here; a stored variant spelling stays as it is in memory until
        // the writer normalises it.
        obs.*(t.member) = t.isCode ? value.trimmed() : value;
    }
    // Presence alone marks the answer as recorded, so a null or non-boolean value is read as a
    // recorded false.
    if (const QJsonValue v = o.value(QLatin1String("fanCooling")); !v.isUndefined()) {
        obs.hasFanCooling = true;
        obs.fanCooling = v.toBool(false);
    }
    if (const QJsonValue v = o.value(QLatin1String("roomTemperatureReached")); !v.isUndefined()) {
        obs.hasRoomTemperatureReached = true;
        obs.roomTemperatureReached = v.toBool(false);
    }
    for (const DateKey &d : kDates)
        obs.*(d.member) = readDate(o.value(QLatin1String(d.key)));
    obs.updatedAtUtc = readDate(o.value(QLatin1String("updatedAtUtc")));
    readHours(o, "hasObservedWaterStabilityHours", "observedWaterStabilityHours", obs.hasObservedWaterStabilityHours,
              obs.observedWaterStabilityHours);
    readHours(o, "hasObservedBuoyancyDurationHours", "observedBuoyancyDurationHours",
              obs.hasObservedBuoyancyDurationHours, obs.observedBuoyancyDurationHours);
    // Anything but an array leaves the list empty, and elements that are not objects are skipped:
    // two objects with a number between them give two rows.
    if (const QJsonValue rows = o.value(QLatin1String("ingredientUsages")); rows.isArray()) {
        for (const QJsonValue &row : rows.toArray()) {
            if (row.isObject())
                obs.ingredientUsages.append(readIngredientRow(row.toObject()));
        }
    }
    if (const QJsonValue usages = o.value(QLatin1String("lotUsages")); usages.isArray()) {
        for (const QJsonValue &usage : usages.toArray()) {
            if (usage.isObject())
                obs.lotUsages.append(readLotUsageJson(usage.toObject()));
        }
    }
    return obs;
}

// Corrects sources first, then repeated ingredient rows, then the flag, which has to match the
// content left at the end. Both pointers are needed; with either null nothing is touched and the
// result reports no change. Otherwise "changed" is set by any step that altered something, and
// "codes" lists the alterations in order.
ObservationRepairResult repairProductionObservations(bool *hasProcessObservations,
                                                     ProductionProcessObservations *observations)
{
    ObservationRepairResult result;
    if (!hasProcessObservations || !observations)
        return result;

    // Only these four cells are examined; another cell keeps its measured source even if its note
    // mentions a derivation.
    for (const ProcessObservationCell which :
         {ProcessObservationCell::FinishedMassKg, ProcessObservationCell::EggsUsedActual,
          ProcessObservationCell::LiquidPhaseTotalMl, ProcessObservationCell::StartingWetMassKg}) {
        // This is a local copy, so a downgrade has to be stored back through setCell or it would
        // be lost.
        ObservationValue cell = observations->cell(which);
        if (downgradeMeasuredToDerived(&cell, &result.codes)) {
            observations->setCell(which, cell);
            result.changed = true;
        }
    }

    // Rows repeat when ingredient id, lot, supplier and frozen name all match; amount, cost and
    // purchase batch are not compared. The first row wins and the order is kept: lots L1, L2, L1
    // of one ingredient and supplier leave L1 and L2. The dropped row's amount is not added to the
    // kept one, and its removal adds one code.
    QList<ProductionIngredientUsage> kept;
    bool dropped = false;
    for (const ProductionIngredientUsage &row : observations->ingredientUsages) {
        const bool repeat = std::any_of(kept.cbegin(), kept.cend(), [&row](const ProductionIngredientUsage &k) {
            return k.canonicalIngredientId == row.canonicalIngredientId && k.lotNumber == row.lotNumber
                   && k.supplierName == row.supplierName && k.frozenIngredientName == row.frozenIngredientName;
        });
        if (repeat) {
            dropped = true;
            result.changed = true;
            result.codes.append(QStringLiteral("remove_duplicate_lot_assignment"));
        } else {
            kept.append(row);
        }
    }
    if (dropped)
        observations->ingredientUsages = kept;

    // Brings the caller's flag in line with the content in either direction: true with nothing
    // recorded becomes false, false with something recorded becomes true. When they already agree,
    // flagCode stays empty and this step reports nothing. Clearing the flag does not erase the
    // observations object.
    const bool empty = observations->isEmpty();
    QString flagCode;
    if (*hasProcessObservations && empty) {
        *hasProcessObservations = false;
        flagCode = QStringLiteral("clear_empty_process_observations_flag");
    } else if (!*hasProcessObservations && !empty) {
        *hasProcessObservations = true;
        flagCode = QStringLiteral("set_process_observations_flag");
    }
    if (!flagCode.isEmpty()) {
        result.changed = true;
        result.codes.append(flagCode);
        repairDiag(flagCode);
    }
    return result;
}
