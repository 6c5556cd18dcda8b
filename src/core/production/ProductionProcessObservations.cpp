/*
 * Converts observation enums and codes to and from text, builds single observation cells, and
 * keeps a run's numeric cells in a sparse list sorted by cell key. Reads and writes both go
 * through cellIndex(), which finds a key's position by binary search; cell() answers a default
 * value when the key is not there, and setCell() updates, inserts or removes at that position. A
 * cell equal to the default is not stored, so a missing entry and a default value look the same to
 * callers.
 */
#include "core/production/ProductionProcessObservations.h"

#include "core/NamedEnumTable.h"

#include <algorithm>
#include <cmath>

namespace {

// Both directions use this one table, so a name that is written can also be read back; a new
// enumerator needs its row here.
constexpr NamedEnum<ObservationAvailability> kAvailabilityNames[] = {
    {ObservationAvailability::Available, "Available"},
    {ObservationAvailability::Partial, "Partial"},
    {ObservationAvailability::Unavailable, "Unavailable"},
    {ObservationAvailability::NotApplicable, "NotApplicable"},
    {ObservationAvailability::LegacyUnknown, "LegacyUnknown"},
};

constexpr NamedEnum<ObservationSourceType> kSourceTypeNames[] = {
    {ObservationSourceType::Measured, "Measured"},
    {ObservationSourceType::UserEntered, "UserEntered"},
    {ObservationSourceType::DerivedFromFrozenSnapshot, "DerivedFromFrozenSnapshot"},
    {ObservationSourceType::DeterministicallyReconstructed, "DeterministicallyReconstructed"},
    {ObservationSourceType::Imported, "Imported"},
    {ObservationSourceType::LegacyUnknown, "LegacyUnknown"},
};

} // namespace

QString observationAvailabilityCode(ObservationAvailability availability)
{
    return enumNameOf(kAvailabilityNames, availability, "Unknown");
}

ObservationAvailability parseObservationAvailability(const QString &text, bool *ok)
{
    // The fallback is itself a real enumerator, so only `ok` tells the word "Unavailable" from a
    // word the table does not hold.
    return enumValueOf(kAvailabilityNames, text, ObservationAvailability::Unavailable, ok);
}

QString observationSourceTypeCode(ObservationSourceType sourceType)
{
    return enumNameOf(kSourceTypeNames, sourceType, "Unknown");
}

ObservationSourceType parseObservationSourceType(const QString &text, bool *ok)
{
    return enumValueOf(kSourceTypeNames, text, ObservationSourceType::LegacyUnknown, ok);
}

QString normalizeObservationCode(const QString &code)
{
    const QString normalized = code.trimmed().toLower();
    // Compared after trimming and lower-casing, so " Not_Recorded " folds to empty too.
    if (normalized == QLatin1String("not_recorded"))
        return {};
    return normalized;
}

bool isObservationCodeRecorded(const QString &code)
{
    return !normalizeObservationCode(code).isEmpty();
}

ObservationValue makeObservationValue(double value, ObservationSourceType source, const QString &unit,
                                      double confidence01)
{
    ObservationValue cell;
    cell.sourceType = source;
    cell.unit = unit;
    // Source and unit are already set, so a rejected reading keeps its provenance; its note makes
    // isRecorded() true although it has no value.
    if (!std::isfinite(value)) {
        cell.note = QStringLiteral("non_finite");
        return cell;
    }
    cell.hasValue = true;
    cell.value = value;
    cell.availability = ObservationAvailability::Available;
    cell.confidence01 = confidence01;
    return cell;
}

ObservationValue emptyObservationValue(const QString &unit)
{
    // With a non-null unit this cell differs from the default, so setCell() stores it, yet
    // isRecorded() is false for it.
    ObservationValue cell;
    cell.unit = unit;
    return cell;
}

bool ObservationValue::isObserved() const
{
    return hasValue
           && (sourceType == ObservationSourceType::Measured || sourceType == ObservationSourceType::UserEntered
               || sourceType == ObservationSourceType::Imported);
}

bool ObservationValue::isRecorded() const
{
    return hasValue || availability == ObservationAvailability::Available
           || availability == ObservationAvailability::Partial || !note.isEmpty();
}

namespace {

// A cell equal to the default takes no place in the sorted list, so a run
// that records two cells carries two entries instead of 22 full cells.
bool isDefaultCell(const ObservationValue &cell)
{
    // Texts are tested with isNull(), not isEmpty(): an empty but non-null unit or note is a
    // difference, and the cell is kept.
    return !cell.hasValue && cell.value == 0.0 && cell.availability == ObservationAvailability::Unavailable
           && cell.sourceType == ObservationSourceType::LegacyUnknown && cell.confidence01 == 0.0 && cell.unit.isNull()
           && cell.note.isNull() && cell.recordedAtUtc.isNull();
}

} // namespace

qsizetype ProductionProcessObservations::cellIndex(ProcessObservationCell which) const
{
    // The binary search relies on `m_cells` being sorted by `which`; when every stored key is
    // smaller the result is the list's size.
    return std::lower_bound(m_cells.cbegin(), m_cells.cend(), which,
                            [](const StoredCell &stored, ProcessObservationCell key) { return stored.which < key; })
           - m_cells.cbegin();
}

const ObservationValue ProductionProcessObservations::cell(ProcessObservationCell which) const
{
    const qsizetype at = cellIndex(which);
    // The position may be the end or hold a larger key, so both are checked: with keys 1 and 5
    // stored, asking for 3 gives position 1, whose key 5 does not match.
    return at < m_cells.size() && m_cells.at(at).which == which ? m_cells.at(at).value : ObservationValue();
}

void ProductionProcessObservations::setCell(ProcessObservationCell which, const ObservationValue &value)
{
    const qsizetype at = cellIndex(which);
    const bool stored = at < m_cells.size() && m_cells.at(at).which == which;
    if (isDefaultCell(value)) {
        if (stored)
            m_cells.removeAt(at);
    } else if (stored) {
        m_cells[at].value = value;
    } else {
        // Inserting at the lower bound keeps the list sorted and each key unique, which
        // cellIndex() depends on.
        m_cells.insert(at, StoredCell{which, value});
    }
}
