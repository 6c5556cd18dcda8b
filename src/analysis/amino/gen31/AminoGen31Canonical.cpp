/*
 * Turns evidence records into text so that equality and order can be decided by comparing strings.
 * canonicalEvidenceText writes the fields in a fixed sequence; mergeEquivalentEvidence uses the
 * result as both hash key and sort key, and sortEvidenceIndices extends it with the amounts.
 * Adding, dropping or moving an item therefore changes which lines merge, the visit order, or
 * both.
 */
#include "analysis/amino/gen31/AminoGen31Canonical.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace AminoGen31 {

namespace {

QLatin1String flag(bool value)
{
    return value ? QLatin1String("1") : QLatin1String("0");
}

// An unknown value is written as "null" whatever number its field holds, so it differs from a
// known zero, "0.000000".
QString knownNumber(bool known, double value)
{
    return known ? canonicalNumber(value) : QStringLiteral("null");
}

} // namespace

QString canonicalNumber(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("nonfinite");
    if (value == 0.0)
        return QStringLiteral("0.000000"); // negative zero too
    // QString::number formats without locale: point separator, no grouping.
    return QString::number(value, 'f', 6);
}

QString canonicalEvidenceText(const LineEvidence &record)
{
    const IngredientAminoProfile &p = record.profile;
    QString text;
    text.reserve(2048);
    // Every item but the first is preceded by the separator.
    const auto item = [&text](const auto &value) {
        text += QLatin1Char('|');
        text += value;
    };
    text += record.ingredientId;
    item(canonicalNumber(record.proteinPercent));
    item(evidenceClassId(record.evidenceClass));
    item(record.profileKind);
    item(p.profileCompleteness);
    item(p.aminoSourceBasis);
    item(proteinBasisSourceId(proteinBasisSourceOf(p.aminoSourceBasis, record.evidenceClass)));
    item(flag(p.productSpecific));
    item(flag(record.excludedFromProtein));
    item(flag(record.hydrolysateEstimate));
    item(flag(record.qualitativeOnly));
    item(flag(record.viaIdentityMapping));
    item(p.identityMappedIngredientId);
    item(flag(record.viaReferenceAssignment));
    item(p.referenceIngredientId);
    item(flag(record.noCatalogIngredient));
    item(QLatin1String(kEvidenceCanonicalMethodology));
    // Acids and groups are written for every index, known or not, so an item's place in the
    // sequence does not depend on the data.
    for (int a = 0; a < kAcidCount; ++a) {
        const AcidEvidence &acid = p.acids.at(std::size_t(a));
        item(aminoAcidId(a));
        item(knownNumber(acid.known, acid.value));
        item(presenceStateId(acid.presence));
        item(evidenceClassId(acid.evidenceClass));
        item(basisConversionId(acid.basisConversion));
    }
    for (int g = 0; g < kGroupCount; ++g) {
        const GroupEvidence &group = p.groups.at(std::size_t(g));
        item(essentialGroupIds(g));
        item(knownNumber(group.known, group.value));
        item(pairStateId(group.pairState));
    }
    return text;
}

QString evidenceOrderKey(const LineEvidence &record)
{
    // The amounts come last and so decide only between records of equal evidence. They compare as
    // text: "10.000000" comes before "9.000000", which is a fixed order but not a numeric one.
    return canonicalEvidenceText(record) + QLatin1Char('|') + canonicalNumber(record.gramsPerKg) + QLatin1Char('|')
        + canonicalNumber(record.proteinMassGPerKg);
}

QList<LineEvidence> mergeEquivalentEvidence(const QList<LineEvidence> &records)
{
    struct Entry
    {
        QString text;
        LineEvidence record;
    };
    QList<Entry> entries;
    // Text to entry position: the same first match as a scan of the entries in added order.
    QHash<QString, qsizetype> positions;
    for (const LineEvidence &record : records) {
        QString text = canonicalEvidenceText(record);
        const auto it = positions.constFind(text);
        if (it != positions.cend()) {
            LineEvidence &merged = entries[it.value()].record;
            merged.gramsPerKg += record.gramsPerKg;
            merged.proteinMassGPerKg += record.proteinMassGPerKg;
            continue;
        }
        // The size before the append is the position of the entry about to be added. The hash must
        // also get its copy before the text is moved away.
        positions.insert(text, entries.size());
        entries.append(Entry{std::move(text), record});
    }
    // An unstable sort is enough, since no two entries share a text.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.text < b.text; });
    QList<LineEvidence> merged;
    merged.reserve(entries.size());
    for (Entry &entry : entries)
        merged.append(std::move(entry.record));
    return merged;
}

void sortEvidenceIndices(QList<int> &order, const QList<LineEvidence> &records)
{
    // Keys are built once per record because the comparison needs them many times.
    QList<QString> keys;
    keys.reserve(records.size());
    for (const LineEvidence &record : records)
        keys.append(evidenceOrderKey(record));
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        const int c = QString::compare(keys.at(a), keys.at(b), Qt::CaseSensitive);
        // The position test makes ties independent of how the caller filled `order`, which a
        // stable sort alone would not.
        return c < 0 || (c == 0 && a < b);
    });
}

} // namespace AminoGen31
