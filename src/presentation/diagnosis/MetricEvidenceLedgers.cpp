/*
 * Builds, for each metric of a recipe analysis, a record of how well the displayed value is backed
 * by data. The map builder makes sure a catalogue index is at hand and asks for one record per
 * kind; the dispatcher sends each kind to a builder, several of which serve more than one kind.
 * The builders here first return an explanatory record when their input is missing, then start an
 * evaluable record, fill in coverage, counts and sentences, and pass it through
 * finalizeMetricEvidence(). Their sources are the analysis, its optional details and the
 * confidence factors, looked up by id. The helpers at the end turn ingredient ids from confidence
 * issues into readable names.
 */
#include "presentation/diagnosis/MetricEvidenceLedgers.h"

#include "analysis/ClampUnit.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "presentation/diagnosis/DiagnosisAnalysis.h"
#include "presentation/diagnosis/PhysicalEvidence.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "catalog/CanonicalIngredientKey.h"
#include "core/Recipe.h"

#include <QCoreApplication>

#include <cmath>
#include <optional>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MetricEvidence)
};

/** The first factor with `id`, usable or not. */
const RecipeConfidenceFactor *factorOf(const RecipeConfidence *confidence, const QString &id)
{
    // A missing confidence and a missing factor look the same to callers: both give null. A
    // pointer that is returned points into the caller's list and lives no longer than that.
    if (!confidence)
        return nullptr;
    for (const RecipeConfidenceFactor &factor : confidence->factors) {
        if (factor.id == id)
            return &factor;
    }
    return nullptr;
}

// A factor can be present but not applicable. Scores are taken from usable factors only, while
// some builders still read the notes and counts of one that is merely present.
bool usable(const RecipeConfidenceFactor *factor)
{
    return factor && factor->applicable;
}

// Whole per cent without the sign, which the translated sentences supply: 0.456 gives "46".
QString percentText(double fraction)
{
    return QString::number(fraction * 100.0, 'f', 0);
}

// Once this returns false, the builders may dereference context.analysis without a further test.
bool noAnalysis(const MetricEvidenceContext &context)
{
    return !context.analysisAvailable || !context.analysis;
}

MetricEvidence noAnalysisRecord(int kind)
{
    return initMetricEvidence(kind, Text::tr("No recipe analysis available."));
}

// Marks the record as evaluable at once, so a builder that then finds no evidence must return an
// initMetricEvidence() record in its place.
MetricEvidence startRecord(int kind, const char *code)
{
    MetricEvidence evidence;
    evidence.kind = kind;
    evidence.evaluable = true;
    evidence.ledgerCode = QString::fromLatin1(code);
    return evidence;
}

// The details are optional and may also be present but invalid; both cases are treated as absent.
bool detailsUsable(const MetricEvidenceContext &context)
{
    return context.analysisDetails && context.analysisDetails->valid;
}

double profileCoverage(const DiagnosisBindingProfile &profile)
{
    return profile.valid ? clampUnit(profile.functionalCoverage01) : 0.0;
}

// Counts contributions, not their mass, and adds to what the record already holds. Class 3 is
// explicit and 2 inferred; every other value, unknown ones included, counts as fallback.
void countContributions(MetricEvidence &evidence, const DiagnosisBindingProfile &profile)
{
    for (const DiagnosisBindingContribution &c : profile.contributions) {
        if (c.evidenceClass == 3)
            ++evidence.explicitCount;
        else if (c.evidenceClass == 2)
            ++evidence.inferredCount;
        else
            ++evidence.fallbackCount;
    }
}

QString kindWord(int kind)
{
    switch (kind) {
    case StructureEvidence:
        return Text::tr("Structure");
    case BindingEvidence:
        return Text::tr("Binding");
    case SolubilityEvidence:
        return Text::tr("Solubility");
    case LeakageEvidence:
        return Text::tr("Leakage");
    case LeakageSpeedEvidence:
        return Text::tr("Leakage speed");
    case ColdWaterSuitabilityEvidence:
        return Text::tr("Cold water suitability");
    case MatrixOpennessEvidence:
        return Text::tr("Matrix openness");
    // Kinds without a word of their own, such as carp attraction or session longevity, share this
    // general one in their messages.
    default:
        return Text::tr("Fishing metric");
    }
}

// The count covers all ids but the names stop at eight, so twelve ids give a count of 12 and at
// most 8 names.
void addMissingIngredients(MetricEvidence &evidence, const MetricEvidenceContext &context, const QStringList &ids)
{
    evidence.missingCount = int(ids.size());
    evidence.missingEvidence =
        evidenceIngredientDisplayNames(ids, context.recipe, context.catalog, 8, context.preparedCatalog);
}

} // namespace

MetricEvidenceMap buildMetricEvidenceMap(const MetricEvidenceContext &context)
{
    // One key index for all twenty records when the caller has none at hand.
    std::optional<PreparedCatalog> local;
    // Works on a copy so that the caller's context keeps its own index pointer.
    MetricEvidenceContext ctx = context;
    // An index made for a different catalogue is replaced too, since its row numbers would point
    // at the wrong ingredients. Without a catalogue there is nothing to index.
    if (ctx.catalog && (!ctx.preparedCatalog || !ctx.preparedCatalog->describes(*ctx.catalog))) {
        local.emplace(*ctx.catalog);
        // Points into `local`, which must therefore stay alive until the last record is built.
        ctx.preparedCatalog = &*local;
    }
    MetricEvidenceMap map;
    map.reserve(20);
    // Relies on the kinds being consecutive from 0 with AminoEstimateEvidence as the last; a kind
    // added after it would be left out of the map.
    for (int kind = 0; kind <= AminoEstimateEvidence; ++kind)
        map.insert(metricEvidenceKey(kind), buildMetricEvidenceForKind(kind, ctx));
    return map;
}

// Also usable for a single kind. The context then goes on as given, without the index that
// buildMetricEvidenceMap() adds, and name lookups may have to scan the catalogue.
MetricEvidence buildMetricEvidenceForKind(int kind, const MetricEvidenceContext &context)
{
    const PhysicalEvidenceCatalog catalog{context.catalog, context.preparedCatalog};
    switch (kind) {
    // Both kinds rest on the same amino data and differ only in the kind stored in the record.
    case ProteinQualityEvidence:
    case AminoEstimateEvidence:
        return aminoCoverageEvidence(context, kind);
    case StructureEvidence:
    case BindingEvidence:
    case MatrixOpennessEvidence:
        return functionalBindingEvidence(context, kind, kindWord(kind));
    case SolubilityEvidence:
    case LeakageEvidence:
    case LeakageSpeedEvidence:
        return solubilityLeakageEvidence(context, kind, kindWord(kind));
    case HardnessEvidence:
        return hardnessLedgerEvidence(context);
    case DigestibilityEvidence:
        return digestibilityLedgerEvidence(context);
    case FatOilEvidence:
        return nutritionDataEvidence(context);
    case CarpAttractionEvidence:
    case AttractionStrengthEvidence:
    case SessionLongevityEvidence:
    case ColdWaterSuitabilityEvidence:
    case NutritionalSignalEvidence:
        return compositeMetricEvidence(context, kind, kindWord(kind));
    // These three are built from the recipe and catalogue instead of the analysis, so they receive
    // only the flag that an analysis is available.
    case DensityEvidence:
        return densityPhysicsEvidence(context.recipe, catalog, context.confidence, context.analysisAvailable);
    case BuoyancyEvidence:
        return buoyancyPhysicsEvidence(context.recipe, catalog, context.confidence, context.analysisAvailable);
    case WaterAbsorptionEvidence:
        return waterAbsorptionPhysicsEvidence(context.recipe, catalog, context.confidence,
                                              context.analysisAvailable);
    // Shelf life and energy get a fixed explanation whatever the context holds, even when there is
    // no analysis.
    case ShelfLifeEvidence:
        return initMetricEvidence(kind, Text::tr("Confidence not yet evaluable — shelf-life uses preservation context "
                                                 "without a dedicated evidence ledger."));
    case EnergyEvidence:
        return initMetricEvidence(kind,
                                  Text::tr("Confidence not yet evaluable — energy display is informational only."));
    default:
        return initMetricEvidence(kind, Text::tr("Unknown metric."));
    }
}

// Blends the functional and the amino factor for metrics without a ledger of their own; one usable
// factor is enough.
MetricEvidence compositeMetricEvidence(const MetricEvidenceContext &context, int kind, const QString &word)
{
    if (noAnalysis(context))
        return noAnalysisRecord(kind);
    const RecipeConfidenceFactor *functional = factorOf(context.confidence, QStringLiteral("functional_evidence"));
    const RecipeConfidenceFactor *amino = factorOf(context.confidence, QStringLiteral("amino_data"));
    if (!usable(functional) && !usable(amino))
        return initMetricEvidence(
            kind, Text::tr("%1: confidence not yet evaluable — no dedicated evidence ledger.").arg(word));
    MetricEvidence evidence = startRecord(kind, "composite_intel");
    double sum = 0.0;
    double weight = 0.0;
    if (usable(functional)) {
        evidence.supportingEvidence << functional->explanation;
        evidence.explicitCount += functional->supportingCount;
        evidence.fallbackCount += functional->gapCount;
        // Weights 0.65 and 0.35 are summed along with the scores, so a missing factor does not
        // pull the result down. Scores 0.8 and 0.6 give 0.52 + 0.21 = 0.73; with the functional
        // factor alone, 0.52 / 0.65 is 0.8 again.
        sum += clampUnit(functional->score) * 0.65;
        weight += 0.65;
    }
    if (usable(amino)) {
        // Only the explanation and score of the amino factor are used; the explicit and fallback
        // counts come from the functional factor alone.
        evidence.supportingEvidence << amino->explanation;
        sum += clampUnit(amino->score) * 0.35;
        weight += 0.35;
    }
    evidence.coverage01 = weight > 1e-12 ? sum / weight : 0.0;
    evidence.limitations << Text::tr("Composite metric — confidence reflects supporting intelligence coverage, not a "
                                     "dedicated ledger.");
    return finalizeMetricEvidence(std::move(evidence));
}

// Case and surrounding blanks do not matter. An entry of any other type is counted nowhere, so the
// three counts can add up to less than the number of entries.
EvidenceTierCounts countEvidenceTiers(const QList<DigestibilityLedgerEntry> &entries)
{
    EvidenceTierCounts counts;
    for (const DigestibilityLedgerEntry &entry : entries) {
        const QString type = entry.evidenceType.trimmed().toUpper();
        if (type == QLatin1String("EXPLICIT"))
            ++counts.explicitCount;
        else if (type == QLatin1String("INFERRED"))
            ++counts.inferredCount;
        else if (type == QLatin1String("FALLBACK"))
            ++counts.fallbackCount;
    }
    return counts;
}

MetricEvidence digestibilityLedgerEvidence(const MetricEvidenceContext &context)
{
    if (noAnalysis(context))
        return noAnalysisRecord(DigestibilityEvidence);
    MetricEvidence evidence = startRecord(DigestibilityEvidence, "digestibility_ledger");
    // The coverage comes from the analysis itself, so it is there even when the details are not.
    evidence.coverage01 = clampUnit(context.analysis->digestibilityLedgerConfidence01);
    if (detailsUsable(context)) {
        const EvidenceTierCounts counts = countEvidenceTiers(context.analysisDetails->digestibilityLedger);
        evidence.explicitCount = counts.explicitCount;
        evidence.inferredCount = counts.inferredCount;
        evidence.fallbackCount = counts.fallbackCount;
        const int sum = counts.explicitCount + counts.inferredCount + counts.fallbackCount;
        // Guards the division below, and leaves out the coverage text when no line has a known
        // type.
        if (sum > 0) {
            evidence.hasMassCoverage = true;
            // This share is by number of ledger lines, not by weight: 3 explicit, 2 inferred and 5
            // fallback lines give 5 / 10 = 0.5.
            evidence.massCoverage01 = clampUnit(double(counts.explicitCount + counts.inferredCount) / double(sum));
            evidence.coverageText = Text::tr("%1 explicit, %2 inferred, %3 fallback ingredient lines")
                                        .arg(counts.explicitCount)
                                        .arg(counts.inferredCount)
                                        .arg(counts.fallbackCount);
        }
        evidence.supportingEvidence << Text::tr("Digestibility index ledger with per-ingredient evidence types.");
    } else if (!context.analysis->digestibilityConfidenceBand.trimmed().isEmpty()) {
        evidence.supportingEvidence << Text::tr("Digestibility confidence band from formulation ledger.");
    }
    // Inferred lines count for neither side: 3 explicit against 5 fallback lines adds the
    // limitation however many are inferred. Without usable details no lines are counted and
    // nothing is added.
    if (evidence.explicitCount < evidence.fallbackCount) {
        evidence.limitations << Text::tr("Several digestibility lines rely on class fallbacks.");
        evidence.improvements << Text::tr("Add digestibility data for major dry ingredients.");
    }
    return finalizeMetricEvidence(std::move(evidence));
}

// Depends wholly on the "nutrition_data" factor; apart from being present, the analysis
// contributes nothing to the record.
MetricEvidence nutritionDataEvidence(const MetricEvidenceContext &context)
{
    if (noAnalysis(context))
        return noAnalysisRecord(FatOilEvidence);
    const RecipeConfidenceFactor *nutrition = factorOf(context.confidence, QStringLiteral("nutrition_data"));
    if (!usable(nutrition))
        return initMetricEvidence(FatOilEvidence, Text::tr("Nutrition evidence is not available."));
    MetricEvidence evidence = startRecord(FatOilEvidence, "nutrition_data");
    evidence.coverage01 = clampUnit(nutrition->score);
    evidence.hasMassCoverage = true;
    evidence.massCoverage01 = clampUnit(nutrition->coverage);
    evidence.coverageText =
        Text::tr("%1% recipe mass with protein, fat and fibre all given").arg(percentText(evidence.massCoverage01));
    evidence.explicitCount = nutrition->supportingCount;
    evidence.fallbackCount = nutrition->gapCount;
    evidence.supportingEvidence << nutrition->explanation;
    // The names of the ingredients concerned come from the confidence issue, not from the factor,
    // so the factor may report gaps while this list is empty.
    const QStringList ids = confidenceWarningIngredientIds(context.confidence, QStringLiteral("missing_macro_fields"));
    if (!ids.isEmpty()) {
        addMissingIngredients(evidence, context, ids);
        evidence.limitations << Text::tr("Some ingredients lack a fat, protein or fibre value.");
        evidence.improvements << Text::tr("Give the fat, protein and fibre values of the major ingredients.");
    }
    return finalizeMetricEvidence(std::move(evidence));
}

// Serves structure, binding and matrix openness, which share one body of evidence. Either a valid
// binding profile or a usable functional factor is enough.
MetricEvidence functionalBindingEvidence(const MetricEvidenceContext &context, int kind, const QString &word)
{
    if (noAnalysis(context))
        return noAnalysisRecord(kind);
    const DiagnosisBindingProfile &profile = context.analysis->bindingProfile;
    const double coverage = profileCoverage(profile);
    const RecipeConfidenceFactor *functional = factorOf(context.confidence, QStringLiteral("functional_evidence"));
    const bool functionalUsable = usable(functional);
    // Falling back to the profile coverage is harmless for an invalid profile, because the test
    // below then returns unless the factor is usable.
    const double factorScore = functionalUsable ? clampUnit(functional->score) : coverage;
    if (!profile.valid && !functionalUsable)
        return initMetricEvidence(kind, Text::tr("%1: evidence is not available for this recipe.").arg(word));
    MetricEvidence evidence = startRecord(kind, "functional_binding");
    // With both sources the profile weighs slightly more: factor score 0.6 and coverage 0.8 give
    // 0.27 + 0.44 = 0.71. With one source its value is taken unchanged.
    if (profile.valid)
        evidence.coverage01 = functionalUsable ? clampUnit(0.45 * factorScore + 0.55 * coverage) : coverage;
    else
        evidence.coverage01 = factorScore;
    countContributions(evidence, profile);
    // Tests for presence, not usability: a factor that does not apply gives no score above, but
    // its coverage, explanation and notes are still shown.
    if (functional) {
        evidence.hasMassCoverage = true;
        evidence.massCoverage01 = clampUnit(functional->coverage);
        evidence.coverageText =
            Text::tr("%1% recipe mass with functional intelligence").arg(percentText(evidence.massCoverage01));
        evidence.supportingEvidence << functional->explanation;
        evidence.limitations << functional->notes;
    }
    if (profile.valid) {
        evidence.supportingEvidence << Text::tr(
            "Functional binding profile with dough cohesion, elasticity, and thermal-set axes.");
        // The small threshold keeps rounding residue from being reported as a real signal.
        if (profile.freshEggStructuralSignal > 1e-9)
            evidence.supportingEvidence << Text::tr("Fresh egg structural signal detected.");
    }
    if (evidence.explicitCount < evidence.fallbackCount) {
        evidence.limitations << Text::tr("Some structural effects use category or profile inference.");
        evidence.improvements << Text::tr("Ensure key binders and structural ingredients have intelligence coverage.");
    }
    return finalizeMetricEvidence(std::move(evidence));
}

// Combines the share of dry mass with hardness data, from the details, with the coverage of the
// binding profile. Confidence factors play no part here.
MetricEvidence hardnessLedgerEvidence(const MetricEvidenceContext &context)
{
    if (noAnalysis(context))
        return noAnalysisRecord(HardnessEvidence);
    const DiagnosisBindingProfile &profile = context.analysis->bindingProfile;
    const bool details = detailsUsable(context);
    // Without details the share is 0, which also brings in the limitation about incomplete data
    // further down.
    const double share = details ? clampUnit(context.analysisDetails->hardnessMetadataShare01) : 0.0;
    const double coverage = profileCoverage(profile);
    if (!details && !profile.valid)
        return initMetricEvidence(HardnessEvidence, Text::tr("Hardness evidence is not available."));
    MetricEvidence evidence = startRecord(HardnessEvidence, "hardness_ledger");
    // The direct hardness data weighs more than the profile: share 0.5 and coverage 0.9 give 0.30
    // + 0.36 = 0.66. A single source stands alone and is not scaled down.
    if (details)
        evidence.coverage01 = profile.valid ? clampUnit(0.6 * share + 0.4 * coverage) : share;
    else
        evidence.coverage01 = coverage;
    if (details) {
        evidence.hasMassCoverage = true;
        evidence.massCoverage01 = share;
        evidence.coverageText =
            Text::tr("%1% dry mass with explicit hardness-related data").arg(percentText(share));
    }
    if (profile.valid) {
        countContributions(evidence, profile);
        evidence.supportingEvidence << Text::tr(
            "Formulation hardness ledger with cohesion, thermal-set, and egg terms.");
        if (profile.freshEggStructuralSignal > 1e-9)
            evidence.supportingEvidence << Text::tr("Egg system is known.");
        if (profile.thermalSetTotal > 1e-9)
            evidence.supportingEvidence << Text::tr("Thermal-set contributors detected.");
    }
    if (share < 0.55) {
        evidence.limitations << Text::tr("Hardness-specific data is incomplete for part of the dry matrix.");
        evidence.improvements << Text::tr("Add hardness or structural data for major binders and meals.");
    }
    // A single fallback contribution is enough here, unlike the binding record, where fallbacks
    // must outnumber explicit ones.
    if (evidence.fallbackCount > 0)
        evidence.limitations << Text::tr("Some structural effects use category or profile inference.");
    return finalizeMetricEvidence(std::move(evidence));
}

// Prefers the amino figures of the analysis and turns to the "amino_data" factor when they are
// invalid, not finite or negative.
MetricEvidence aminoCoverageEvidence(const MetricEvidenceContext &context, int kind)
{
    if (noAnalysis(context))
        return noAnalysisRecord(kind);
    const DiagnosisAnalysis &a = *context.analysis;
    const RecipeConfidenceFactor *amino = factorOf(context.confidence, QStringLiteral("amino_data"));
    MetricEvidence evidence = startRecord(kind, "amino_coverage");
    if (a.aminoValid && std::isfinite(a.aminoConfidence) && a.aminoConfidence >= 0.0) {
        evidence.coverage01 = clampUnit(a.aminoConfidence);
        // The coverage is tested apart from the confidence, so a record can have a confidence but
        // no mass coverage. Testing for finite values keeps NaN and infinity out of the percentage
        // text.
        if (std::isfinite(a.aminoCoverage) && a.aminoCoverage >= 0.0) {
            evidence.hasMassCoverage = true;
            evidence.massCoverage01 = clampUnit(a.aminoCoverage);
            evidence.coverageText = Text::tr("%1% amino-profile coverage").arg(percentText(evidence.massCoverage01));
        }
        evidence.supportingEvidence << Text::tr("Amino-profile coverage from protein-contributing ingredients.");
        if (!a.aminoNote.trimmed().isEmpty())
            evidence.evidenceTierSummary << a.aminoNote.trimmed();
    } else {
        // The started record is dropped here, since neither source has anything to offer.
        if (!usable(amino))
            return initMetricEvidence(kind, Text::tr("Amino evidence is not available for this bait type."));
        evidence.coverage01 = clampUnit(amino->score);
        // A negative coverage is left out instead of being shown as 0%.
        if (amino->coverage >= 0.0) {
            evidence.hasMassCoverage = true;
            evidence.massCoverage01 = clampUnit(amino->coverage);
            evidence.coverageText =
                Text::tr("%1% recipe mass with amino data").arg(percentText(evidence.massCoverage01));
        }
        evidence.supportingEvidence << amino->explanation;
    }
    // Runs for either source and even for a factor that does not apply, so the counts come from
    // the factor also when the coverage came from the analysis.
    if (amino) {
        evidence.explicitCount = amino->supportingCount;
        evidence.fallbackCount = amino->gapCount;
        evidence.limitations << amino->notes;
    }
    // These remarks judge the analysis' own figures, even if the coverage above was taken from the
    // factor.
    if (a.aminoValid) {
        if (a.aminoCoverage < 0.4) {
            evidence.limitations << Text::tr("Amino coverage is partial — limiting-amino conclusions are provisional.");
            evidence.improvements << Text::tr("Add amino profiles for major protein ingredients.");
        }
        // A confidence of about zero gets no remark; 0.3 does, and 0.45 no longer does.
        if (a.aminoConfidence > 1e-9 && a.aminoConfidence < 0.45)
            evidence.limitations << Text::tr("Amino sources rely on estimates or class fallbacks.");
    }
    return finalizeMetricEvidence(std::move(evidence));
}

// Solubility, leakage and leakage speed get the same figures, all from the functional factor; a
// binding profile cannot stand in for it here.
MetricEvidence solubilityLeakageEvidence(const MetricEvidenceContext &context, int kind, const QString &word)
{
    if (noAnalysis(context))
        return noAnalysisRecord(kind);
    const RecipeConfidenceFactor *functional = factorOf(context.confidence, QStringLiteral("functional_evidence"));
    if (!usable(functional))
        return initMetricEvidence(kind, Text::tr("%1: evidence is not available for this recipe.").arg(word));
    MetricEvidence evidence = startRecord(kind, "functional_evidence");
    evidence.coverage01 = clampUnit(functional->score);
    evidence.hasMassCoverage = true;
    evidence.massCoverage01 = clampUnit(functional->coverage);
    evidence.coverageText =
        Text::tr("%1% recipe mass with functional intelligence").arg(percentText(evidence.massCoverage01));
    evidence.explicitCount = functional->supportingCount;
    evidence.fallbackCount = functional->gapCount;
    evidence.supportingEvidence << functional->explanation;
    // The sentence names a ledger from the details, so it is added only when these are usable.
    // Leakage speed shares the leakage wording.
    if (detailsUsable(context))
        evidence.supportingEvidence
            << (kind == SolubilityEvidence
                    ? Text::tr("Solubility ledger uses soluble-group shares and intelligence signals.")
                    : Text::tr("Leakage ledger combines soluble, openness, hydration, and retention evidence."));
    const QStringList ids =
        confidenceWarningIngredientIds(context.confidence, QStringLiteral("neutral_intelligence_defaults"));
    if (!ids.isEmpty()) {
        evidence.limitations << Text::tr("Some ingredients use neutral functional defaults.");
        addMissingIngredients(evidence, context, ids);
        evidence.improvements << Text::tr("Add intelligence coverage for ingredients affecting release behaviour.");
    }
    // Added last, so the factor's notes follow the remark about neutral defaults in the list.
    evidence.limitations << functional->notes;
    return finalizeMetricEvidence(std::move(evidence));
}

// Gathers ids from all issues with the given code, in the order first met. Blank ids are skipped
// and repeats dropped by exact comparison, so two spellings of one id both stay.
QStringList confidenceWarningIngredientIds(const RecipeConfidence *confidence, const QString &warningId)
{
    QStringList ids;
    if (!confidence)
        return ids;
    for (const RecipeConfidenceIssue &issue : confidence->issues) {
        if (issue.code != warningId)
            continue;
        for (const QString &id : issue.ingredients) {
            if (!id.trimmed().isEmpty() && !ids.contains(id))
                ids << id;
        }
    }
    return ids;
}

// Tries the name in the recipe first, then the one in the catalogue, and falls back to the id
// itself, so an unknown ingredient still shows up as something.
QString evidenceIngredientDisplayName(const QString &id, const Recipe *recipe, const IngredientCatalog *catalog,
                                      const PreparedCatalog *prepared)
{
    const QString key = canonicalIngredientKey(id);
    // An id without a key would match every line and row that has none either.
    if (key.isEmpty())
        return id;
    if (recipe) {
        for (const RecipeLine &line : recipe->items) {
            QString lineKey = canonicalIngredientKey(line.ingredientId);
            // A line may carry its ingredient by name only, so the name is tried when the id does
            // not match.
            if (lineKey != key)
                lineKey = canonicalIngredientKey(line.name);
            // A matching line with a blank name does not end the search; a later line or the
            // catalogue may still give one.
            if (lineKey == key && !line.name.trimmed().isEmpty())
                return line.name.trimmed();
        }
    }
    if (!catalog)
        return id;
    int row = -1;
    // The index is trusted only if it belongs to this very catalogue. Otherwise a scan finds the
    // first row with the same key, at the cost of making a key for each row it passes.
    if (prepared && prepared->describes(*catalog)) {
        row = prepared->firstRowOfIdKey(key);
    } else {
        for (qsizetype i = 0; i < catalog->size(); ++i) {
            if (canonicalIngredientKey(catalog->at(i).id) == key) {
                row = int(i);
                break;
            }
        }
    }
    // Covers both "not found" (-1) and a row beyond the end before at() is called.
    if (row < 0 || row >= catalog->size())
        return id;
    const QString name = catalog->at(row).name.trimmed();
    return name.isEmpty() ? id : name;
}

// The limit counts names, not ids: repeats and blanks use up no place. Two ids that resolve to the
// same name appear once, and a limit of 0 gives an empty list.
QStringList evidenceIngredientDisplayNames(const QStringList &ids, const Recipe *recipe,
                                           const IngredientCatalog *catalog, int limit,
                                           const PreparedCatalog *prepared)
{
    QStringList names;
    for (const QString &id : ids) {
        if (names.size() >= limit)
            break;
        const QString name = evidenceIngredientDisplayName(id, recipe, catalog, prepared);
        if (!name.trimmed().isEmpty() && !names.contains(name))
            names << name;
    }
    return names;
}
