#include "analysis/amino/gen31/AminoGen31Canonical.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace AminoGen31 {

namespace {

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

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
    QStringList items;
    items.reserve(107);
    items << record.ingredientId << canonicalNumber(record.proteinPercent) << evidenceClassId(record.evidenceClass)
          << record.profileKind << p.profileCompleteness << p.aminoSourceBasis
          << proteinBasisSourceId(proteinBasisSourceOf(p.aminoSourceBasis, record.evidenceClass))
          << flag(p.productSpecific) << flag(record.excludedFromProtein) << flag(record.hydrolysateEstimate)
          << flag(record.qualitativeOnly) << flag(record.viaIdentityMapping) << p.identityMappedIngredientId
          << flag(record.viaReferenceAssignment) << p.referenceIngredientId << flag(record.noCatalogIngredient)
          << QString::fromLatin1(kEvidenceCanonicalMethodology);
    for (int a = 0; a < kAcidCount; ++a) {
        const AcidEvidence &acid = p.acids.at(std::size_t(a));
        items << aminoAcidId(a) << knownNumber(acid.known, acid.value) << presenceStateId(acid.presence)
              << evidenceClassId(acid.evidenceClass) << basisConversionId(acid.basisConversion);
    }
    for (int g = 0; g < kGroupCount; ++g) {
        const GroupEvidence &group = p.groups.at(std::size_t(g));
        items << essentialGroupIds(g) << knownNumber(group.known, group.value) << pairStateId(group.pairState);
    }
    return items.join(QLatin1Char('|'));
}

QString evidenceOrderKey(const LineEvidence &record)
{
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
        positions.insert(text, entries.size());
        entries.append(Entry{std::move(text), record});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) { return a.text < b.text; });
    QList<LineEvidence> merged;
    merged.reserve(entries.size());
    for (Entry &entry : entries)
        merged.append(std::move(entry.record));
    return merged;
}

void sortEvidenceIndices(QList<int> &order, const QList<LineEvidence> &records)
{
    QList<QString> keys;
    keys.reserve(records.size());
    for (const LineEvidence &record : records)
        keys.append(evidenceOrderKey(record));
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        const int c = QString::compare(keys.at(a), keys.at(b), Qt::CaseSensitive);
        return c < 0 || (c == 0 && a < b);
    });
}

} // namespace AminoGen31
