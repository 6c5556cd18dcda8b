// Why a limiting group reads as it does: which lines bring most of it, which
// protein-rich lines dilute it, and which kinds of protein are rich in it.
#include "analysis/amino/AminoLimitingModel.h"

#include "analysis/amino/AminoTrace.h"

#include <algorithm>
#include <cmath>

namespace {

// Maps a group key to kinds of protein rich in that group. The keys have to equal the key texts of
// kEssentialAminoGroups, since the breakdown looks them up by that text and a mismatch yields an
// empty list.
const QHash<QString, QStringList> &goodSourceTable()
{
    // Function-local static: built once, thread-safe.
    static const QHash<QString, QStringList> table = {
        {QStringLiteral("lysine"),
         {QStringLiteral("fishmeal"), QStringLiteral("whey / milk proteins"), QStringLiteral("soy isolate"),
          QStringLiteral("pea protein")}},
        {QStringLiteral("methionine_cystine"),
         {QStringLiteral("egg albumin"), QStringLiteral("fishmeal"), QStringLiteral("wheat gluten"),
          QStringLiteral("krill / marine meals")}},
        {QStringLiteral("threonine"),
         {QStringLiteral("egg proteins"), QStringLiteral("fishmeal"), QStringLiteral("milk proteins"),
          QStringLiteral("yeast")}},
        {QStringLiteral("tryptophan"),
         {QStringLiteral("milk proteins"), QStringLiteral("egg proteins"), QStringLiteral("soy / pea proteins")}},
        {QStringLiteral("arginine"),
         {QStringLiteral("peanut / nut proteins"), QStringLiteral("fishmeal"), QStringLiteral("crustacean meals")}},
        {QStringLiteral("histidine"),
         {QStringLiteral("fishmeal"), QStringLiteral("blood / animal proteins"), QStringLiteral("milk proteins")}},
        {QStringLiteral("phenylalanine_tyrosine"),
         {QStringLiteral("casein / milk proteins"), QStringLiteral("fishmeal"),
          QStringLiteral("yeast / plant concentrates")}},
        {QStringLiteral("leucine"),
         {QStringLiteral("milk proteins"), QStringLiteral("fishmeal"), QStringLiteral("egg proteins"),
          QStringLiteral("plant protein concentrates")}},
        {QStringLiteral("isoleucine"),
         {QStringLiteral("milk proteins"), QStringLiteral("fishmeal"), QStringLiteral("egg proteins"),
          QStringLiteral("plant protein concentrates")}},
        {QStringLiteral("valine"),
         {QStringLiteral("milk proteins"), QStringLiteral("fishmeal"), QStringLiteral("egg proteins"),
          QStringLiteral("plant protein concentrates")}},
    };
    return table;
}

// The Unknown case leaves the switch and shares the last return with any value outside the enum,
// so the result is never an empty text.
QString kindLabel(AminoProfileKind kind)
{
    switch (kind) {
    case AminoProfileKind::IntactProtein:
        return AminoLimitingModel::tr("Intact protein");
    case AminoProfileKind::HydrolysateEstimate:
        return AminoLimitingModel::tr("Hydrolysate estimate");
    case AminoProfileKind::FreeAminoCompound:
        return AminoLimitingModel::tr("Free amino compound");
    case AminoProfileKind::Unknown:
        break;
    }
    return AminoLimitingModel::tr("Unknown");
}

// Decides whether a line may explain a group at all, as contributor or as diluter. The rules run
// from exclusion to admission, so a line that fails an early test is not let in by a later one.
bool isCandidateLine(const AminoLineContribution &line)
{
    // Free amino acids are no intact protein and would distort a comparison per 100 g of protein.
    if (line.kind == AminoProfileKind::FreeAminoCompound)
        return false;
    // Such a line was found in the catalog as a hydrolysate, but its own profile had too few
    // groups, so its values come from an estimate that does not describe the hydrolysate.
    if (line.resolved && line.kind == AminoProfileKind::HydrolysateEstimate && !line.usesResolvedProfile)
        return false;
    // One known origin is enough: the catalog profile, an ingredient rule or a known tier.
    return line.usesResolvedProfile || line.ingredientSpecific || line.tier != AminoSourceTier::Unknown;
}

// Equal non-empty ids settle the match. Otherwise the names decide without regard to case, so two
// lines with different ids but the same name still count as one ingredient.
bool sameIngredient(const AminoGroupContributor &a, const AminoGroupContributor &b)
{
    if (!a.ingredientId.isEmpty() && a.ingredientId == b.ingredientId)
        return true;
    return a.displayName.compare(b.displayName, Qt::CaseInsensitive) == 0;
}

/** A candidate with its line position, the last tie-breaker of both orders. */
struct Candidate
{
    AminoGroupContributor contributor;
    int position = 0;
    // Positive when the line is weaker in the group than the reference, negative when it is
    // stronger, and scaled by its share of the protein.
    double dilution = 0.0;
};

} // namespace

// An unknown key gives an empty list, not an error, and does not add the key to the table.
QStringList AminoLimitingModel::essentialReference(const QString &groupKey)
{
    return goodSourceTable().value(groupKey);
}

// Fills result.groupBreakdown for the limiting groups, weakest first. It reads result.coverage and
// result.avgConfidence, so the caller has to set both beforehand. limitingIndexes index ratios,
// kEssentialAminoGroups and each line's groupValues alike, which ties all of them to one group
// order.
void AminoLimitingModel::buildGroupBreakdown(AminoLimitingResult &result, const QList<int> &limitingIndexes,
                                             const std::array<double, kEssentialGroupCount> &ratios,
                                             const QList<AminoLineContribution> &lineContributions,
                                             double totalProteinMass)
{
    using AminoTrace::fixed;
    // Starting from a cleared state means a second call on the same result does not append to the
    // first one's entries.
    result.groupBreakdown.clear();
    result.breakdownLimited = false;

    // Below either threshold the line data is too weak to name ingredients. The flag is set and
    // only the weakest group is given, with its ratio but no contributors, diluters or good
    // sources.
    if (result.coverage < 0.4 || result.avgConfidence < 0.45) {
        result.breakdownLimited = true;
        if (!limitingIndexes.isEmpty()) {
            const int index = limitingIndexes.first();
            AminoGroupBreakdown entry;
            entry.key = QLatin1String(kEssentialAminoGroups[index].key);
            entry.label = QLatin1String(kEssentialAminoGroups[index].displayName);
            entry.ratio = ratios[index];
            result.groupBreakdown.append(entry);
        }
        return;
    }
    // Written as a negated comparison so that a NaN total also leaves here; the shares below
    // divide by it.
    if (!(totalProteinMass > 1e-9) || lineContributions.isEmpty())
        return;

    const bool trace = AminoTrace::dataSwitchOn();
    // A line's kind and source texts are the same in every group it is a candidate of.
    QList<std::pair<QString, QString>> lineTexts(lineContributions.size());
    // Marks which lineTexts entries are filled. The texts are made when a line first becomes a
    // candidate, so lines that never do cost nothing.
    QList<bool> lineTextsSet(lineContributions.size(), false);
    for (int n = 0; n < std::min<qsizetype>(3, limitingIndexes.size()); ++n) {
        const int group = limitingIndexes.at(n);
        const EssentialAminoGroup &table = kEssentialAminoGroups[group];
        const QString groupKey = QLatin1String(table.key);
        const QString groupLabel = QLatin1String(table.displayName);

        QList<Candidate> candidates;
        candidates.reserve(lineContributions.size());
        double sum = 0.0;
        for (int position = 0; position < lineContributions.size(); ++position) {
            const AminoLineContribution &line = lineContributions.at(position);
            if (!isCandidateLine(line))
                continue;
            // Grams of this group in 100 g of the line's protein; -1 marks a group for which the
            // line has no data.
            const double per100 = line.groupValues[group];
            // A line with 120 g of protein at 7 g per 100 g brings 8.4 g of the group.
            const double aminoMass = per100 * line.proteinMass / 100.0;
            // Drops zero amounts, NaN and the negative "no data" marker, which would otherwise
            // reduce the sum that the shares are taken from.
            if (!(aminoMass > 1e-9))
                continue;
            Candidate c;
            // The index in the full line list, counting skipped lines, so it still points to the
            // line's entry in lineTexts.
            c.position = position;
            AminoGroupContributor &g = c.contributor;
            g.ingredientId = line.ingredientId;
            g.displayName = line.displayName;
            g.groupKey = groupKey;
            g.groupLabel = groupLabel;
            g.gramsPerKg = line.gramsPerKg;
            g.proteinMass = line.proteinMass;
            g.aminoPer100Protein = per100;
            g.aminoMass = aminoMass;
            g.proteinShare = std::clamp(line.proteinMass / totalProteinMass, 0.0, 1.0);
            // 1.0 means exactly as rich as the reference protein; a value of 0.6 means 40 percent
            // below it.
            g.relativeStrength = table.reference > 1e-9 ? per100 / table.reference : 0.0;
            if (!lineTextsSet.at(position)) {
                // The source text follows the values really used: the catalog's source type for a
                // resolved profile, otherwise the name of the tier.
                lineTexts[position] = {kindLabel(line.kind), line.usesResolvedProfile
                                                                 ? IngredientAmino::sourceTypeLabel(line.sourceType)
                                                                 : sourceTierName(line.tier)};
                lineTextsSet[position] = true;
            }
            g.kindLabel = lineTexts.at(position).first;
            g.sourceText = lineTexts.at(position).second;
            g.isHydrolysateEstimate = line.kind == AminoProfileKind::HydrolysateEstimate;
            g.isClassFallback = line.tier == AminoSourceTier::BucketFallback;
            g.isUnknownSource = line.tier == AminoSourceTier::Unknown;
            // At strength 0.6 and a protein share of 0.3 the score is 0.4 * 0.3 = 0.12. At
            // strength 1.2 it is -0.06, so a rich line sorts behind the poor ones.
            c.dilution = (1.0 - g.relativeStrength) * g.proteinShare;
            candidates.append(std::move(c));
            sum += aminoMass;
        }
        // No candidate brought any of this group, so it gets no entry and the breakdown may hold
        // fewer groups than limitingIndexes.
        if (!(sum > 1e-9))
            continue;
        // Needs the finished sum, hence a second pass. The sum covers every candidate, so the
        // shares of the few contributors shown may add up to less than 1.
        for (Candidate &c : candidates)
            c.contributor.groupShare = std::clamp(c.contributor.aminoMass / sum, 0.0, 1.0);

        AminoGroupBreakdown entry;
        entry.key = groupKey;
        entry.label = groupLabel;
        entry.ratio = ratios[group];

        // Both orders are taken of pointers into the candidates, which are large.
        QList<const Candidate *> byMass;
        // The pointers stay valid because candidates is neither extended nor reordered after this
        // point; appending to it later would break both orders.
        byMass.reserve(candidates.size());
        for (const Candidate &c : std::as_const(candidates))
            byMass.append(&c);
        // Stable, so lines that bring equal mass keep their recipe order.
        std::stable_sort(byMass.begin(), byMass.end(), [](const Candidate *a, const Candidate *b) {
            return a->contributor.aminoMass > b->contributor.aminoMass;
        });
        for (const Candidate *held : std::as_const(byMass)) {
            const Candidate &c = *held;
            if (entry.contributors.size() >= 3)
                break;
            // Lines under 1 percent of the protein are not worth naming. The loop goes on instead
            // of stopping, because a line further down brings less of the group but may hold more
            // protein.
            if (c.contributor.proteinMass < 0.01 * totalProteinMass)
                continue;
            entry.contributors.append(c.contributor);
            if (trace)
                AminoTrace::write({QStringLiteral("[AMINO_BREAKDOWN_CONTRIBUTOR]"), QStringLiteral("group="), groupKey,
                                   QStringLiteral("ingredient="), c.contributor.displayName, QStringLiteral("share="),
                                   fixed(c.contributor.groupShare, 2), QStringLiteral("aminoPer100Protein="),
                                   fixed(c.contributor.aminoPer100Protein, 1)});
        }

        QList<const Candidate *> diluters;
        for (const Candidate &c : std::as_const(candidates)) {
            // A diluter has to matter on both counts: at least 3 percent of the protein, and less
            // than 85 percent of the reference. With a reference of 6.0, a line at 5.0 passes and
            // one at 5.2 does not.
            if (c.contributor.proteinMass >= 0.03 * totalProteinMass
                && c.contributor.aminoPer100Protein < 0.85 * table.reference)
                diluters.append(&c);
        }
        // Scores within 1e-6 of each other count as equal and the larger protein
        // mass goes first; the scores are compared on a 1e-6 grid so the order is
        // a strict one (a tolerance comparison is not transitive).
        std::stable_sort(diluters.begin(), diluters.end(), [](const Candidate *a, const Candidate *b) {
            const double gridA = std::round(a->dilution * 1e6);
            const double gridB = std::round(b->dilution * 1e6);
            if (gridA != gridB)
                return gridA > gridB;
            if (a->contributor.proteinMass != b->contributor.proteinMass)
                return a->contributor.proteinMass > b->contributor.proteinMass;
            // Positions are unique, so no two diluters ever compare as equal and the order is
            // fully fixed.
            return a->position < b->position;
        });
        for (const Candidate *held : std::as_const(diluters)) {
            const Candidate &c = *held;
            if (entry.diluters.size() >= 2)
                break;
            // A large but poor protein can be both a main contributor and a diluter. It is then
            // shown only as a contributor, and the next diluter takes the free place. This is why
            // the contributors have to be chosen first.
            const bool isContributor
                = std::any_of(entry.contributors.cbegin(), entry.contributors.cend(),
                              [&c](const AminoGroupContributor &held) { return sameIngredient(held, c.contributor); });
            if (isContributor)
                continue;
            entry.diluters.append(c.contributor);
            if (trace)
                AminoTrace::write({QStringLiteral("[AMINO_BREAKDOWN_DILUTER]"), QStringLiteral("group="), groupKey,
                                   QStringLiteral("ingredient="), c.contributor.displayName,
                                   QStringLiteral("proteinShare="), fixed(c.contributor.proteinShare, 2),
                                   QStringLiteral("relativeStrength="), fixed(c.contributor.relativeStrength, 2)});
        }

        // Caps the list at four names; the longest lists in the table have exactly four.
        entry.goodSources = essentialReference(groupKey).mid(0, 4);
        result.groupBreakdown.append(entry);
        if (trace)
            AminoTrace::write({QStringLiteral("[AMINO_BREAKDOWN_GROUP]"), QStringLiteral("group="), groupKey,
                               QStringLiteral("ratio="), fixed(entry.ratio, 2), QStringLiteral("contributors="),
                               QString::number(entry.contributors.size()), QStringLiteral("diluters="),
                               QString::number(entry.diluters.size())});
    }
}
