// Where the amino data of a limiting analysis comes from: source label, tier
// names, dominant source type, named sources and the primary reference.
#include "analysis/amino/AminoLimitingModel.h"

#include "analysis/amino/AminoTrace.h"

#include <QSet>

#include <algorithm>

// The four counts only matter as zero or not: each positive one adds its phrase, in this fixed
// order from best to weakest source. Counts (2, 0, 1, 0) give "catalog measured data / approximate
// ingredient profile".
QString AminoLimitingModel::sourceLabel(int measured, int literature, int estimated, int fallback)
{
    QStringList parts;
    if (measured > 0)
        parts << tr("catalog measured data");
    if (literature > 0)
        parts << tr("literature estimate");
    if (estimated > 0)
        parts << tr("approximate ingredient profile");
    if (fallback > 0)
        parts << tr("bucket fallback");
    if (parts.isEmpty())
        return tr("insufficient amino data");
    return parts.join(QStringLiteral(" / "));
}

// Fixed English names that do not go through tr(), unlike the phrases of sourceLabel().
QString AminoLimitingModel::sourceTierName(AminoSourceTier tier)
{
    switch (tier) {
    case AminoSourceTier::Measured:
        return QStringLiteral("Measured");
    case AminoSourceTier::Literature:
        return QStringLiteral("Literature");
    case AminoSourceTier::Estimated:
        return QStringLiteral("Estimated");
    case AminoSourceTier::BucketFallback:
        return QStringLiteral("BucketFallback");
    // Unknown leaves the switch for the return below it, as does a value that matches no case.
    // Without a default label the compiler can still warn when a new tier is not handled here.
    case AminoSourceTier::Unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

QString AminoLimitingModel::shortSourceReference(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Only long web addresses are cut: 57 characters plus three dots make exactly 60, the longest
    // length that passes unchanged. Other references keep their full text whatever their length.
    if (trimmed.size() > 60 && trimmed.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
        return trimmed.left(57) + QStringLiteral("...");
    return trimmed;
}

// Fills the dominant source type, the source list and the primary reference of `result`. The
// counts it traces at the end are read from `result`, so they must be set before this call.
void AminoLimitingModel::sourceSummary(AminoLimitingResult &result, const AminoSourceMasses &masses,
                                       const QList<AminoSourceEntry> &entries)
{
    // The three masses without a typed source are pooled under Unknown, so together they can
    // outweigh a typed one. With measuredLab 3, classFallback 2 and ingredientSpecific 2, Unknown
    // wins with 4.
    const std::pair<AminoSourceType, double> candidates[] = {
        {AminoSourceType::MeasuredLab, masses.measuredLab},
        {AminoSourceType::ManufacturerSpec, masses.manufacturerSpec},
        {AminoSourceType::LiteratureEstimate, masses.literatureEstimate},
        {AminoSourceType::UserEntered, masses.userEntered},
        {AminoSourceType::Unknown, masses.classFallback + masses.ingredientSpecific + masses.unknown},
    };
    AminoSourceType dominant = AminoSourceType::Unknown;
    double bestMass = 0.0;
    for (const auto &[type, mass] : candidates) {
        // A later candidate must be heavier by more than the tolerance, so near ties stay with the
        // one listed first. If no mass is above the tolerance, the type stays Unknown.
        if (mass > bestMass + 1e-9) {
            dominant = type;
            bestMass = mass;
        }
    }
    const double typedMass = masses.measuredLab + masses.manufacturerSpec + masses.literatureEstimate
                             + masses.userEntered;
    // The winner of the loop is used as soon as any typed mass exists. Without one the winner can
    // only be Unknown, so the branches below split that pool into a more telling label; equal
    // classFallback and ingredientSpecific masses give "Approximate profile".
    if (typedMass > 1e-9)
        result.dominantSourceType = IngredientAmino::sourceTypeLabel(dominant);
    else if (masses.classFallback > masses.ingredientSpecific + 1e-9)
        result.dominantSourceType = tr("Ingredient-class fallback");
    else if (masses.ingredientSpecific > 1e-9)
        result.dominantSourceType = tr("Approximate profile");
    else
        result.dominantSourceType = IngredientAmino::sourceTypeLabel(AminoSourceType::Unknown);

    QList<AminoSourceEntry> ordered = entries;
    // Heaviest protein share first. The stable sort keeps entries of equal mass in the caller's
    // order, so the list and the primary reference do not vary between runs on the same input.
    std::stable_sort(ordered.begin(), ordered.end(), [](const AminoSourceEntry &a, const AminoSourceEntry &b) {
        return a.proteinMass > b.proteinMass;
    });

    result.sourceList.clear();
    // Repeated keys are listed once, with the display text of their heaviest entry. Keys A (10 g),
    // B (8 g), A (5 g) and C (2 g) give three lines: A, B, C.
    QSet<QString> seen;
    for (const AminoSourceEntry &entry : std::as_const(ordered)) {
        if (result.sourceList.size() >= 4)
            break;
        if (seen.contains(entry.key))
            continue;
        seen.insert(entry.key);
        result.sourceList.append(entry.displayText);
    }

    // Cleared first, so a reused result does not keep the reference of an earlier analysis when no
    // entry has one.
    result.primarySourceReference.clear();
    result.primarySourceNote.clear();
    for (const AminoSourceEntry &entry : std::as_const(ordered)) {
        // The heaviest entry that has a reference wins, and its note is taken with it. It may be
        // an entry that did not make the four listed sources.
        if (!entry.reference.isEmpty()) {
            result.primarySourceReference = entry.reference;
            result.primarySourceNote = entry.note;
            break;
        }
    }

    // The result is complete at this point; what follows only writes trace lines.
    if (!AminoTrace::dataSwitchOn())
        return;
    AminoTrace::write({QStringLiteral("[AMINO_SOURCE_SUMMARY]"), QStringLiteral("dominant="),
                       IngredientAmino::sourceTypeKey(dominant), QStringLiteral("measured="),
                       QString::number(result.measured), QStringLiteral("manufacturer="),
                       QString::number(result.manufacturer), QStringLiteral("literatureTier="),
                       QString::number(result.literatureTier), QStringLiteral("fallback="),
                       QString::number(result.fallback), QStringLiteral("unknown="), QString::number(result.unknown)});
    int written = 0;
    for (const AminoSourceEntry &entry : std::as_const(ordered)) {
        // Counts lines written, not entries looked at: entries without a reference do not use up
        // the four places.
        if (written >= 4)
            break;
        if (entry.reference.isEmpty())
            continue;
        ++written;
        AminoTrace::write({QStringLiteral("[AMINO_SOURCE_REFERENCE]"), QStringLiteral("ingredient="),
                           entry.key.section(QLatin1Char('|'), 0, 0), QStringLiteral("ref="),
                           AminoTrace::quoted(entry.reference)});
    }
}

void AminoLimitingModel::logInsightSummary(const AminoLimitingResult &result)
{
    // Returns before any of the strings below are built, so the call costs little while tracing is
    // off.
    if (!AminoTrace::dataSwitchOn())
        return;
    using AminoTrace::fixed;
    AminoTrace::write({QStringLiteral("[AMINO_INSIGHT_COVERAGE]"), QStringLiteral("coverage="),
                       fixed(result.coverage, 2), QStringLiteral("legacyCoverage="), fixed(result.legacyCoverage, 2),
                       QStringLiteral("proteinIngredients="), QString::number(result.proteinIngredients)});
    AminoTrace::write({QStringLiteral("[AMINO_INSIGHT_CONFIDENCE]"), QStringLiteral("coverage="),
                       fixed(result.coverage, 2), QStringLiteral("avgConfidence="), fixed(result.avgConfidence, 2),
                       QStringLiteral("label="), result.confidenceLabel, QStringLiteral("dominantSource="),
                       result.dominantSource});
    AminoTrace::write({QStringLiteral("[AMINO_INSIGHT_SOURCE_BREAKDOWN]"), QStringLiteral("measured="),
                       QString::number(result.measured), QStringLiteral("literature="),
                       QString::number(result.literature), QStringLiteral("estimated="),
                       QString::number(result.estimated), QStringLiteral("fallback="), QString::number(result.fallback),
                       QStringLiteral("unknown="), QString::number(result.unknown), QStringLiteral("proteinIngredients="),
                       QString::number(result.proteinIngredients)});
}
