// The limiting amino-acid analysis of a recipe's dry-mix protein.
#include "analysis/amino/AminoLimitingModel.h"

#include "analysis/AnalysisLog.h"
#include "analysis/amino/AminoCatalogIndex.h"
#include "analysis/amino/AminoModelInternals.h"
#include "analysis/amino/AminoText.h"
#include "analysis/amino/AminoTrace.h"
#include "analysis/results/InsightConfig.h"
#include "core/Recipe.h"
#include "core/SharedMemo.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numeric>

namespace {

// Shared by all threads. It turns true only on a call that finds a diagnostic switch set, not
// simply on the first call.
std::atomic<bool> s_startupDiagnosticsDone{false};

/** Runs the start-up diagnostics once per process, on the first call that finds a switch set. */
void runStartupDiagnosticsOnce(const IngredientCatalog *catalog)
{
    // The cheap path for every later analysis: once the diagnostics have run, the switches are no
    // longer asked here.
    if (s_startupDiagnosticsDone.load(std::memory_order_acquire))
        return;
    const bool audit = lcAnalysisAminoAudit().isDebugEnabled();
    const bool data = AminoTrace::dataSwitchOn();
    // Returns without setting the flag, so a switch turned on later in the process still gets its
    // diagnostics.
    if (!audit && !data)
        return;
    // The exchange hands the old value to each caller, and only one can receive false. A plain
    // load followed by a store would let two threads both write the lines.
    if (s_startupDiagnosticsDone.exchange(true, std::memory_order_acq_rel))
        return; // another thread got there first
    if (data)
        AminoTrace::write({QStringLiteral("[AMINO_DATA]"), QStringLiteral("catalog_amino_infrastructure=active")});
    // The audit describes the catalog of this one call; a null catalog is reported as scanned=0.
    if (audit)
        AminoLimitingModel::auditAminoData(catalog);
}

/** Grams that count: a negative or non-numeric amount counts as 0. */
double countedGrams(double grams)
{
    // Infinity and NaN also become 0, so one bad amount cannot spoil the sums of the whole recipe.
    return std::isfinite(grams) && grams > 0.0 ? grams : 0.0;
}

/** The description of a line that the estimate rules read, lower-cased. */
QString lineText(const RecipeLine &line, const InventoryIngredientRow *row, const Ingredient *ingredient,
                 const QHash<QString, QString> *hints)
{
    // Gathers names, ids and categories from the recipe line, the inventory row and the catalog
    // entry, so a keyword is found whichever of them carries it. Both row and ingredient may be
    // null.
    const QChar blank = QLatin1Char(' ');
    QString text = line.name + blank + line.ingredientId;
    if (row)
        text += blank + row->name + blank + row->id + blank + ingredientLookupKey(*row);
    if (ingredient)
        text += blank + ingredient->name + blank + ingredient->category + blank + ingredient->id;
    // Hints may be stored under the line's id, the row's id or the row's lookup key, so all three
    // are tried.
    if (hints && !hints->isEmpty()) {
        AminoLimitingModel::appendIngredientHint(hints, line.ingredientId, text);
        if (row) {
            AminoLimitingModel::appendIngredientHint(hints, row->id, text);
            AminoLimitingModel::appendIngredientHint(hints, ingredientLookupKey(*row), text);
        }
    }
    // The same few line texts are lowered in every analysis and trial, and the
    // case tables cost more than a look-up: remembered for every thread.
    static SharedMemo<QString> lowered;
    // The text as joined, before lowering, is the key. The result depends on nothing else, so a
    // remembered value cannot become outdated when hints or inventory change; the text is then
    // simply a different key.
    return lowered.get(text, [&text] { return text.toLower(); });
}

// True for tiers that stand for a profile of the ingredient's own; BucketFallback and Unknown do
// not.
bool isCatalogTier(AminoSourceTier tier)
{
    return tier == AminoSourceTier::Measured || tier == AminoSourceTier::Literature
           || tier == AminoSourceTier::Estimated;
}

/** How the line's amino profile was obtained. */
enum class LineProfile { None, Resolved, Specific, ClassFallback };

/** Protein mass per tier, remembering the order in which tiers first appeared. */
class TierMasses
{
public:
    void add(AminoSourceTier tier, double mass)
    {
        // A linear search is enough, since there is at most one entry per tier.
        for (auto &entry : m_entries) {
            if (entry.first == tier) {
                entry.second += mass;
                return;
            }
        }
        m_entries.append({tier, mass});
    }
    /** The tier with the largest mass; a tie goes to the tier met first; Unknown when empty. */
    AminoSourceTier dominant() const
    {
        AminoSourceTier best = AminoSourceTier::Unknown;
        double bestMass = 0.0;
        bool any = false;
        for (const auto &entry : m_entries) {
            // The first entry is taken whatever its mass. After that only a strictly larger mass
            // wins, which gives a tie to the earlier tier.
            if (!any || entry.second > bestMass) {
                best = entry.first;
                bestMass = entry.second;
                any = true;
            }
        }
        return best;
    }

private:
    // A list rather than a hash, because dominant() relies on the order of first appearance.
    QList<std::pair<AminoSourceTier, double>> m_entries;
};

// Returns a reference into result, so the caller can increment the counter directly. Unknown and
// values outside the enum share the unknown counter.
int &tierCounter(AminoLimitingResult &result, AminoSourceTier tier)
{
    switch (tier) {
    case AminoSourceTier::Measured:
        return result.measured;
    case AminoSourceTier::Literature:
        return result.literature;
    case AminoSourceTier::Estimated:
        return result.estimated;
    case AminoSourceTier::BucketFallback:
        return result.fallback;
    case AminoSourceTier::Unknown:
        break;
    }
    return result.unknown;
}

// Share and amount must both be high enough: a coverage of 0.9 over only 60 g of protein reads
// Medium, and over 30 g Low.
QString coverageBand(double legacyCoverage, double totalProteinMass)
{
    if (legacyCoverage >= 0.8 && totalProteinMass >= 80.0)
        return AminoLimitingModel::tr("High");
    if (legacyCoverage >= 0.5 && totalProteinMass >= 40.0)
        return AminoLimitingModel::tr("Medium");
    return AminoLimitingModel::tr("Low");
}

} // namespace

AminoLimitingResult AminoLimitingModel::analyze(const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                                                const InsightConfig &config)
{
    return compute(recipe, rows, config);
}

// Works in three stages. Each dry line gets a protein mass and an amino profile, from the catalog
// if usable, else from an ingredient rule, else from its protein class. The masses are then summed
// per group and divided by the total protein. Finally the ratios to the reference are ranked, and
// the three lowest become the limiting groups that buildGroupBreakdown explains.
AminoLimitingResult AminoLimitingModel::compute(const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                                                const InsightConfig &config)
{
    using AminoTrace::plain;
    using AminoTrace::quoted;
    runStartupDiagnosticsOnce(config.catalog);
    const bool limitTrace = AminoTrace::limitSwitchOn();
    const bool dataTrace = AminoTrace::dataSwitchOn();
    if (limitTrace)
        AminoTrace::write({QStringLiteral("[AMINO_LIMIT_INPUT]"), QStringLiteral("recipe="), quoted(recipe.name),
                           QStringLiteral("baitType="), quoted(baitTypeWord(recipe.baitType)), QStringLiteral("items="),
                           QString::number(recipe.items.size())});

    const IngredientCatalog *catalog = config.catalog;
    std::shared_ptr<const AminoCatalogIndex> index;
    // The shared pointer keeps the index alive for the whole call. It stays null without a
    // catalog, so it is dereferenced only where catalog has been checked.
    if (catalog)
        index = AminoCatalogIndex::forCatalog(*catalog);

    AminoLimitingResult result;
    double total = 0.0;
    // covered and weighted both measure how well the protein is described, under different rules.
    // covered feeds legacyCoverage and the band; weighted feeds coverage, which decides on
    // warnings and the breakdown.
    double covered = 0.0;
    double weighted = 0.0;
    double confidenceWeighted = 0.0;
    std::array<double, kEssentialGroupCount> groupMass{};
    AminoSourceMasses masses;
    TierMasses tierMasses;
    QList<AminoSourceEntry> sourceEntries;
    QList<AminoLineContribution> contributions;

    for (const RecipeLine &line : recipe.items) {
        if (isExcludedFromDryProtein(line))
            continue;
        const InventoryIngredientRow *row = inventoryRowForIndex(rows, line.ingredientIndex);
        const Ingredient *ingredient = nullptr;
        if (catalog) {
            ingredient = findCatalogIngredient(*catalog, *index, line.ingredientId, line.name);
            // The second search also gets the inventory row, which may identify an ingredient that
            // the line's own id and name do not.
            if (!ingredient)
                ingredient = findCatalogIngredientFallback(*catalog, *index, line, row);
        }
        const double grams = countedGrams(line.gramsPerKg);
        double proteinPct = AminoInternal::proteinPercentOf(ingredient, row);
        // NaN would pass into the total and from there into every ratio, so it counts as no
        // protein.
        if (!std::isfinite(proteinPct))
            proteinPct = 0.0;
        // 200 g at 60 percent protein give 120 g.
        const double proteinMass = grams * proteinPct / 100.0;

        LineProfile profileKind = LineProfile::None;
        AminoGroupProfile groups{};
        ResolvedAminoProfile resolved;
        bool lineResolved = false;
        int bucketId = 0;
        QString sourceText;

        if (ingredient) {
            resolved = AminoInternal::resolveCatalogProfile(*ingredient, config, index.get(), dataTrace);
            // The protein still enters total, without any coverage, confidence or group amounts.
            // Such a line therefore lowers both coverages, the average confidence and all ratios,
            // and it never appears in the breakdown.
            if (resolved.kind == AminoProfileKind::FreeAminoCompound) {
                // Free amino acids are no intact protein: their protein counts, nothing else.
                if (proteinMass > 1e-9) {
                    total += proteinMass;
                    ++result.proteinIngredients;
                    ++result.unknown;
                }
                if (limitTrace)
                    AminoTrace::write({QStringLiteral("[AMINO_LIMIT_SOURCE]"), QStringLiteral("line="),
                                       quoted(line.name), QStringLiteral("excluded=free_amino_compound")});
                continue;
            }
            // Set even if the profile then proves too sparse. It says that the catalog entry was
            // resolved, not that its values are used; profileKind tells the latter.
            lineResolved = true;
            bool usable = false;
            groups = toGroupValues(resolved, &usable);
            if (usable) {
                profileKind = LineProfile::Resolved;
                if (resolved.kind == AminoProfileKind::HydrolysateEstimate)
                    ++result.hydrolysateEstimates;
                else if (resolved.kind == AminoProfileKind::IntactProtein)
                    ++result.intactProteins;
                // A hydrolysate of a catalog tier counts in full here, while its weight for the
                // other coverage is only 0.45.
                if (isCatalogTier(resolved.tier))
                    covered += proteinMass;
                else if (resolved.fallbackFlag)
                    covered += 0.65 * proteinMass;
                sourceText = QStringLiteral("resolve:") + sourceTierName(resolved.tier);
            }
        }
        // Reached when there is no catalog entry or its profile has too few groups; groups is then
        // overwritten as a whole, not filled up.
        if (profileKind == LineProfile::None) {
            // Only the estimates read the line's text.
            const AminoText text(lineText(line, row, ingredient, config.ingredientHints));
            QString specificKey;
            // A rule for the specific ingredient comes before the broad class, so the bucket is
            // worked out only if no such rule matches.
            if (const auto specific = AminoInternal::ingredientSpecificProfile(text, &specificKey)) {
                groups = *specific;
                profileKind = LineProfile::Specific;
                sourceText = specificKey;
            } else {
                const ProteinBucket bucket = AminoInternal::proteinBucketOf(text, proteinMass);
                bucketId = bucket.id;
                // An unrecognised protein borrows the profile of bucket 9, but bucketId stays 0,
                // so further down it adds nothing to covered.
                if (const auto fallback = classFallbackProfile(bucket.id == 0 ? 9 : bucket.id)) {
                    groups = *fallback;
                    profileKind = LineProfile::ClassFallback;
                }
                sourceText = bucket.key.isEmpty() ? QStringLiteral("bucket:?") : QStringLiteral("bucket:") + bucket.key;
            }
        }

        AminoSourceTier tier = AminoSourceTier::Unknown;
        double confidence = 0.0;
        double weight = 0.0;
        // Turns the origin of the profile into a tier, a confidence and a weight. For None, and
        // for a resolved profile of unknown tier that is no hydrolysate, the weight stays 0.
        switch (profileKind) {
        case LineProfile::Resolved:
            tier = resolved.tier;
            confidence = resolved.confidence;
            // Tested before the tier, so even a measured hydrolysate weighs 0.45 and not 1.0.
            if (resolved.kind == AminoProfileKind::HydrolysateEstimate)
                weight = 0.45;
            else if (isCatalogTier(tier))
                weight = 1.0;
            else if (tier == AminoSourceTier::BucketFallback)
                weight = 0.65;
            break;
        case LineProfile::Specific:
            tier = AminoSourceTier::Estimated;
            confidence = 0.55;
            weight = 1.0;
            break;
        case LineProfile::ClassFallback:
            tier = AminoSourceTier::BucketFallback;
            confidence = 0.35;
            weight = 0.65;
            break;
        case LineProfile::None:
            break;
        }

        if (limitTrace)
            AminoTrace::write({QStringLiteral("[AMINO_LIMIT_SOURCE]"), QStringLiteral("line="), quoted(line.name),
                               QStringLiteral("proteinPct="), plain(proteinPct), QStringLiteral("gramsPerKg="),
                               plain(grams), QStringLiteral("source="), sourceText, QStringLiteral("proteinMassG="),
                               plain(proteinMass)});
        // The trace above shows lines without protein too, but from here on only lines with a real
        // mass count.
        if (!(proteinMass > 1e-9))
            continue;

        // From here the sums move together: each mass added to total also enters weighted and
        // confidenceWeighted, which makes their quotients averages by protein mass.
        total += proteinMass;
        ++result.proteinIngredients;
        ++tierCounter(result, tier);
        weighted += proteinMass * weight;
        confidenceWeighted += proteinMass * confidence;
        tierMasses.add(tier, proteinMass);

        // lineResolved implies that ingredient is not null, which makes the dereference valid.
        const AminoSourceType sourceType
            = lineResolved ? IngredientAmino::sourceTypeOf(*ingredient) : AminoSourceType::Unknown;
        // The masses are split by where the values came from. Only resolved profiles have a
        // catalog source to cite, so only they add an entry to sourceEntries.
        if (profileKind == LineProfile::Resolved) {
            switch (sourceType) {
            case AminoSourceType::MeasuredLab:
                masses.measuredLab += proteinMass;
                break;
            case AminoSourceType::ManufacturerSpec:
                masses.manufacturerSpec += proteinMass;
                ++result.manufacturer;
                break;
            case AminoSourceType::LiteratureEstimate:
                masses.literatureEstimate += proteinMass;
                ++result.literatureTier;
                break;
            case AminoSourceType::UserEntered:
                masses.userEntered += proteinMass;
                ++result.userEntered;
                break;
            case AminoSourceType::Unknown:
                masses.unknown += proteinMass;
                break;
            }
            AminoSourceEntry entry;
            const QString name = AminoInternal::ingredientLabel(*ingredient);
            entry.reference = shortSourceReference(ingredient->aminoSourceReference);
            // A line without a literature or supplier reference is cited by the label of its
            // source type instead.
            const QString source
                = entry.reference.isEmpty() ? IngredientAmino::sourceTypeLabel(sourceType) : entry.reference;
            entry.key = name + QLatin1Char('|') + source.toLower();
            entry.displayText = QStringLiteral("%1: %2").arg(name, source);
            entry.note = ingredient->aminoSourceNote.trimmed();
            entry.proteinMass = proteinMass;
            sourceEntries.append(entry);
        } else if (profileKind == LineProfile::ClassFallback) {
            masses.classFallback += proteinMass;
            // Buckets 1 to 8 cover their protein fully and bucket 9 at 35 percent, so 100 g in
            // bucket 9 adds 35 g. Bucket 0 adds nothing.
            if (bucketId >= 1 && bucketId <= 8)
                covered += proteinMass;
            else if (bucketId == 9)
                covered += 0.35 * proteinMass;
        } else if (profileKind == LineProfile::Specific) {
            masses.ingredientSpecific += proteinMass;
            covered += proteinMass;
        } else {
            masses.unknown += proteinMass;
        }

        // A line without a profile has already raised total but brings no group amounts, so it
        // lowers every ratio.
        if (profileKind == LineProfile::None)
            continue;
        for (int g = 0; g < kEssentialGroupCount; ++g) {
            // Negative marks a missing value, and adding it would subtract amino mass. The line's
            // protein stays in the divisor, so a missing group counts like zero.
            if (groups[g] >= 0.0)
                groupMass[g] += proteinMass * groups[g] / 100.0;
        }
        AminoLineContribution contribution;
        contribution.ingredientId = line.ingredientId;
        // The catalog name is preferred, then the inventory name, then the text on the recipe
        // line.
        if (ingredient && !ingredient->name.isEmpty())
            contribution.displayName = ingredient->name;
        else if (row && !row->name.isEmpty())
            contribution.displayName = row->name;
        else
            contribution.displayName = line.name;
        contribution.groupValues = groups;
        contribution.gramsPerKg = grams;
        contribution.proteinMass = proteinMass;
        contribution.resolved = lineResolved;
        contribution.usesResolvedProfile = profileKind == LineProfile::Resolved;
        contribution.ingredientSpecific = profileKind == LineProfile::Specific;
        contribution.sourceType = sourceType;
        // These fields describe the catalog profile even when groupValues came from an estimate.
        // isCandidateLine depends on the difference: it compares resolved and kind with
        // usesResolvedProfile.
        if (lineResolved) {
            contribution.aminoValues = resolved.aminoValues;
            contribution.tier = resolved.tier;
            contribution.kind = resolved.kind;
            contribution.confidence = resolved.confidence;
            contribution.fallbackFlag = resolved.fallbackFlag;
            contribution.proteinClass = resolved.proteinClass;
        } else {
            contribution.tier = tier;
            contribution.confidence = confidence;
            contribution.kind = profileKind == LineProfile::Specific ? AminoProfileKind::IntactProtein
                                                                     : AminoProfileKind::Unknown;
            contribution.fallbackFlag = tier == AminoSourceTier::BucketFallback;
        }
        contributions.append(contribution);
    }

    if (limitTrace)
        AminoTrace::write({QStringLiteral("[AMINO_LIMIT_ACCUM]"), QStringLiteral("totalProteinMassG="), plain(total),
                           QStringLiteral("coveredProteinMassG="), plain(covered)});

    // Leaves before anything is divided by total. This path does not set valid, so callers can
    // tell that the limiting groups are empty for lack of protein.
    if (!(total > 1e-6)) {
        result.confidenceLabel = tr("Unknown");
        result.confidenceText = result.confidenceLabel;
        result.sourceLabel = tr("insufficient amino data");
        result.warnings.append(tr("No dry-mix protein mass found for this recipe."));
        result.methodText = tr("Insufficient protein data.");
        if (limitTrace)
            AminoTrace::write({QStringLiteral("[AMINO_LIMIT_COVERAGE]"), QStringLiteral("coverage%=0"),
                               QStringLiteral("confidence=n/a"), QStringLiteral("warnings="),
                               QString::number(result.warnings.size())});
        sourceSummary(result, masses, sourceEntries);
        logInsightSummary(result);
        return result;
    }

    // 100 g with a measured intact profile plus 100 g from bucket 3 give a legacyCoverage of 200 /
    // 200 = 1.0, but a coverage of (100 + 65) / 200 = 0.825.
    result.legacyCoverage = std::clamp(covered / total, 0.0, 1.0);
    result.coverage = std::clamp(weighted / total, 0.0, 1.0);
    result.avgConfidence = std::clamp(confidenceWeighted / total, 0.0, 1.0);
    result.confidenceLabel = confidenceLabelFor(result.avgConfidence);
    result.sourceLabel = sourceLabel(result.measured, result.literature, result.estimated, result.fallback);
    result.dominantSource = sourceTierName(tierMasses.dominant());
    // Used as the confidence text only if the label is empty, and written to the trace.
    const QString band = coverageBand(result.legacyCoverage, total);
    result.confidenceText = result.confidenceLabel.isEmpty() ? band : result.confidenceLabel;
    // Reads coverage, avgConfidence and the counters, so it has to follow the loop and the
    // assignments above.
    addDataWarnings(result);

    std::array<double, kEssentialGroupCount> ratios{};
    for (int g = 0; g < kEssentialGroupCount; ++g) {
        const EssentialAminoGroup &group = kEssentialAminoGroups[g];
        // Grams of the group per 100 g of all counted protein: 9 g in 150 g give 6. Against a
        // reference of 7.5 the ratio would be 0.8.
        const double amount = groupMass[g] / total * 100.0;
        ratios[g] = group.reference > 1e-9 ? amount / group.reference : 0.0;
        if (limitTrace)
            AminoTrace::write({QStringLiteral("[AMINO_LIMIT_RATIO]"), QStringLiteral("group="),
                               quoted(QLatin1String(group.displayName)), QStringLiteral("recipeGPer100gProtein="),
                               plain(amount), QStringLiteral("referenceGPer100gProtein="), plain(group.reference),
                               QStringLiteral("ratioToTarget="), plain(ratios[g])});
    }
    std::array<int, kEssentialGroupCount> order{};
    // Starts in table order, which the stable sort then keeps for equal ratios.
    std::iota(order.begin(), order.end(), 0);
    // Ratios that differ only by rounding (1.0 against 1.0000000000000002) are
    // equal and keep table order: compared on a 1e-12 grid, a strict order.
    std::stable_sort(order.begin(), order.end(), [&ratios](int a, int b) {
        return std::round(ratios[a] * 1e12) < std::round(ratios[b] * 1e12);
    });

    QList<int> limitingIndexes;
    // Always takes three, even if none falls short; a group at or above its reference is then
    // listed with a deficit of 0.
    for (int n = 0; n < 3; ++n) {
        const int g = order[n];
        limitingIndexes.append(g);
        LimitingAminoGroup limiting;
        limiting.name = QLatin1String(kEssentialAminoGroups[g].displayName);
        limiting.ratio = ratios[g];
        // A ratio of 0.82 is a deficit of 18 percent. The lower bound keeps a ratio of 1.1 from
        // showing as -10.
        limiting.deficitPercent = std::max(0.0, (1.0 - ratios[g]) * 100.0);
        limiting.severity = severityText(ratios[g]);
        result.limitingGroups.append(limiting);
    }
    // Has to come after coverage and avgConfidence are set, since they decide between a full and a
    // limited breakdown.
    buildGroupBreakdown(result, limitingIndexes, ratios, contributions, total);
    result.valid = true;
    result.methodText = tr("Estimated from dry-mix protein and heuristic amino profiles.");

    if (limitTrace) {
        for (int n = 0; n < result.limitingGroups.size(); ++n) {
            const LimitingAminoGroup &limiting = result.limitingGroups.at(n);
            AminoTrace::write({QStringLiteral("[AMINO_LIMIT_TOP3]"), QStringLiteral("rank="), QString::number(n + 1),
                               QStringLiteral("name="), quoted(limiting.name), QStringLiteral("ratio="),
                               plain(limiting.ratio), QStringLiteral("severity="), quoted(limiting.severity)});
        }
        AminoTrace::write({QStringLiteral("[AMINO_LIMIT_COVERAGE]"), QStringLiteral("coverage%="),
                           plain(result.legacyCoverage * 100.0), QStringLiteral("confidence="), band,
                           QStringLiteral("warnings="), QString::number(result.warnings.size())});
    }
    // Both exits end with the summary and its log line, so a recipe without protein is reported as
    // well.
    sourceSummary(result, masses, sourceEntries);
    logInsightSummary(result);
    return result;
}

// Folds the single amino acids into the essential groups, with -1 for a group without data. The
// order of the entries must match kEssentialAminoGroups, because callers use one index for both;
// swapping two would compare a group with the wrong reference.
AminoGroupProfile AminoLimitingModel::toGroupValues(const ResolvedAminoProfile &profile, bool *usable)
{
    const AminoProfile &v = profile.aminoValues;
    // Zero counts as missing, not as a measured absence. NaN fails the comparison and is missing
    // too.
    auto present = [](double x) { return x >= 0.0 && x > 1e-12; };
    auto value = [&](AminoAcid acid) {
        const double x = v[aminoAcidIndex(acid)];
        return present(x) ? x : -1.0;
    };
    // With both values present the pair is their sum. With one, that value stands alone: 2.0
    // methionine and no cysteine give 2.0. With neither, the result is -1.
    auto pair = [&](AminoAcid a, AminoAcid b) {
        const double x = value(a);
        const double y = value(b);
        if (x >= 0.0 && y >= 0.0)
            return x + y;
        return x >= 0.0 ? x : y;
    };
    const AminoGroupProfile groups = {
        value(AminoAcid::Lysine),
        pair(AminoAcid::Methionine, AminoAcid::Cysteine),
        value(AminoAcid::Threonine),
        value(AminoAcid::Tryptophan),
        value(AminoAcid::Arginine),
        value(AminoAcid::Leucine),
        value(AminoAcid::Isoleucine),
        value(AminoAcid::Valine),
        pair(AminoAcid::Phenylalanine, AminoAcid::Tyrosine),
        value(AminoAcid::Histidine),
    };
    // Four of the ten groups are enough. Below that compute() discards the values and falls back
    // to an estimate.
    if (usable)
        *usable = std::count_if(groups.cbegin(), groups.cend(), [](double x) { return x >= 0.0; }) >= 4;
    // The groups are returned even when they are too few, so the caller has to look at usable
    // before relying on them.
    return groups;
}

// Adds warnings without repeating a text already in the list, so calling it twice on one result
// changes nothing.
void AminoLimitingModel::addDataWarnings(AminoLimitingResult &result)
{
    auto appendOnce = [&result](const QString &text) {
        if (!result.warnings.contains(text))
            result.warnings.append(text);
    };
    // The same two thresholds as in buildGroupBreakdown, so this warning goes along with a limited
    // breakdown.
    if (result.avgConfidence < 0.45 || result.coverage < 0.4)
        appendOnce(tr("Low confidence: this amino analysis is mostly estimated from ingredient classes."));
    // Doubling avoids a division: 2 unknown of 4 lines warn, 1 of 3 does not. Free amino compounds
    // with protein count as unknown here.
    if (result.unknown > 0 && result.proteinIngredients > 0 && 2 * result.unknown >= result.proteinIngredients)
        appendOnce(tr("Some ingredients do not contain enough amino data and are excluded or estimated."));
}

// Results hold the English group name, and this turns it into the user's language for display. A
// group renamed in kEssentialAminoGroups needs the same change here, or it is shown untranslated.
QString AminoLimitingModel::groupDisplayName(const QString &storedName)
{
    // The English names of kEssentialAminoGroups, marked here for the translation tools.
    static const char *const kGroupNames[] = {
        QT_TRANSLATE_NOOP("AminoLimitingModel", "Lysine"),
        QT_TRANSLATE_NOOP("AminoLimitingModel", "Methionine + Cystine"),
        QT_TRANSLATE_NOOP("AminoLimitingModel", "Threonine"),
        QT_TRANSLATE_NOOP("AminoLimitingModel", "Tryptophan"),
        QT_TRANSLATE_NOOP("AminoLimitingModel", "Arginine"),
        QT_TRANSLATE_NOOP("AminoLimitingModel", "Leucine"),
        QT_TRANSLATE_NOOP("AminoLimitingModel", "Isoleucine"),
        QT_TRANSLATE_NOOP("AminoLimitingModel", "Valine"),
        QT_TRANSLATE_NOOP("AminoLimitingModel", "Phenylalanine + Tyrosine"),
        QT_TRANSLATE_NOOP("AminoLimitingModel", "Histidine"),
    };
    const QString trimmed = storedName.trimmed();
    for (const char *name : kGroupNames) {
        if (trimmed == QLatin1String(name))
            return tr(name);
    }
    // An unknown name comes back exactly as stored, with its outer blanks.
    return storedName;
}

QString AminoLimitingModel::severityText(double ratio)
{
    // The bound lies a hair below 1 so that a ratio which misses 1.0 only by rounding is not
    // called a limitation.
    if (ratio >= 0.999999999999)
        return tr("No major limitation");
    // Each bound belongs to the milder side: exactly 0.75 is moderate and exactly 0.9 is mild.
    if (ratio < 0.75)
        return tr("Strong limitation");
    if (ratio < 0.9)
        return tr("Moderate limitation");
    return tr("Mild limitation");
}

// Checked from the top, so each bound belongs to the higher label. A recipe described only by
// class fallbacks averages 0.35 and reads Very Low.
QString AminoLimitingModel::confidenceLabelFor(double avgConfidence)
{
    if (avgConfidence >= 0.75)
        return tr("High");
    if (avgConfidence >= 0.55)
        return tr("Medium");
    if (avgConfidence >= 0.4)
        return tr("Low");
    if (avgConfidence >= 0.15)
        return tr("Very Low");
    return tr("Unknown");
}

void AminoLimitingModel::resetDiagnosticsOnceForTest()
{
    // Lets the next analysis run the start-up diagnostics again, provided a switch is on. The
    // release store pairs with the acquire load in runStartupDiagnosticsOnce.
    s_startupDiagnosticsDone.store(false, std::memory_order_release);
}
