/*
 * Grades how well a recipe's ingredients are backed by data for density, buoyancy and water
 * absorption, and turns each grade into an evidence record. A property's entry point passes its
 * tier test down; the recipe lines are merged by ingredient key, looked up in the catalog, given a
 * tier and tallied by number and by mass. From that tally come the coverage figure, the tier
 * texts, the limitations and the improvement hints, and the finished record goes through
 * finalizeMetricEvidence last. The functions share no mutable state. The trust text works later,
 * on two finished records.
 */
#include "presentation/diagnosis/PhysicalEvidence.h"

#include "analysis/physics/BuoyancyClassification.h"
#include "analysis/ClampUnit.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "catalog/CanonicalIngredientKey.h"
#include "core/Recipe.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// Supplies tr() to the free functions here under the context "MetricEvidence". The
// QT_TRANSLATE_NOOP marks further down must name the same context, otherwise their words are not
// found at run time.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MetricEvidence)
};

// The first factor with the id decides: if it is not applicable the result is null, as when the id
// is absent. The pointer refers into `confidence->factors`, so it is valid only while that list
// stays unchanged.
const RecipeConfidenceFactor *usableFactor(const RecipeConfidence *confidence, const QString &id)
{
    if (!confidence)
        return nullptr;
    for (const RecipeConfidenceFactor &factor : confidence->factors) {
        if (factor.id == id)
            return factor.applicable ? &factor : nullptr;
    }
    return nullptr;
}

// The leading space belongs to the suffix, so a sentence ending in %1 closes cleanly when there
// are no names.
QString namesSuffix(const QStringList &names)
{
    return names.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(names.join(QStringLiteral(", ")));
}

// Weighs the tiers by grams, not by ingredient count. The explicit share is the starting value;
// weaker data can lift it to a modest floor, and missing mass then caps it. The caps have to come
// after the floor, or the floor could raise a capped value again.
double physicalCoverage(const PhysicalEvidenceTally &t)
{
    // The negated comparison also catches NaN, and it keeps the four divisions below away from a
    // zero total.
    if (!(t.totalGrams > 1e-9))
        return 0.0;
    const double e = t.explicitGrams / t.totalGrams;
    const double h = t.heuristicGrams / t.totalGrams;
    const double f = t.fallbackGrams / t.totalGrams;
    const double m = t.missingGrams / t.totalGrams;
    double c = clampUnit(e);
    // Estimates count for something when explicit data covers less than half. With shares explicit
    // 0.2, heuristic 0.5, fallback 0.1 and missing 0.2 the floor is 0.35 * 0.8 = 0.28, which
    // replaces 0.2.
    if (e < 0.5 && f + h > 1e-9)
        c = std::max(c, 0.35 * (1.0 - m));
    // Good explicit data does not outweigh large gaps: explicit 0.7 with missing 0.3 drops from
    // 0.7 to 0.54, and explicit 0.45 with missing 0.55 drops to 0.29. The larger threshold is
    // tested first because it also satisfies the smaller one.
    if (m >= 0.5)
        c = std::min(c, 0.29);
    else if (m >= 0.25)
        c = std::min(c, 0.54);
    if (h >= 0.5 && e < 0.35)
        c = std::min(c, 0.54);
    if (f >= 0.5 && e < 0.25)
        c = std::min(c, 0.54);
    return clampUnit(c);
}

// Shared path of density and buoyancy. `word` arrives as an untranslated literal and is translated
// here, at call time, so it follows the language in use then.
MetricEvidence propertyEvidence(int kind, const char *word, const char *code, PhysicalEvidenceTierTest test,
                                const Recipe *recipe, const PhysicalEvidenceCatalog &catalog,
                                const RecipeConfidence *confidence, bool analysisAvailable)
{
    // Needed although physicalMetricEvidence tests the same thing, because the recipe is
    // dereferenced before that call.
    if (!analysisAvailable || !recipe)
        return initMetricEvidence(kind, Text::tr("No recipe analysis available."));
    const PhysicalEvidenceTally tally = collectPhysicalEvidenceLines(*recipe, catalog, test);
    return physicalMetricEvidence(kind, Text::tr(word), QString::fromLatin1(code), recipe, confidence,
                                  analysisAvailable, tally);
}

} // namespace

// The order of the tests is the rule: a density that came from a model stays Heuristic even if it
// is also flagged explicit. A value with neither flag is only a Fallback, and an ingredient
// without a density value or flag is Missing.
PhysicalEvidenceTier densityEvidenceTier(const Ingredient *ingredient)
{
    if (!ingredient)
        return PhysicalEvidenceTier::Missing;
    if (ingredient->densityFromModel)
        return PhysicalEvidenceTier::Heuristic;
    if (ingredient->densityExplicit)
        return PhysicalEvidenceTier::Explicit;
    if (ingredient->density.has)
        return PhysicalEvidenceTier::Fallback;
    return PhysicalEvidenceTier::Missing;
}

// Missing means only that no catalog ingredient was found. A resolved ingredient gets at least
// Fallback, or Heuristic when the popup classification recognizes it.
PhysicalEvidenceTier buoyancyEvidenceTier(const Ingredient *ingredient)
{
    if (!ingredient)
        return PhysicalEvidenceTier::Missing;
    if (ingredient->buoyancyFactorExplicit)
        return PhysicalEvidenceTier::Explicit;
    return isPopupBuoyancyIngredient(*ingredient) ? PhysicalEvidenceTier::Heuristic : PhysicalEvidenceTier::Fallback;
}

// There is no heuristic tier for this property: a resolved ingredient is either Explicit or
// Fallback, and only an unresolved one is Missing.
PhysicalEvidenceTier waterAbsorptionEvidenceTier(const Ingredient *ingredient)
{
    if (!ingredient)
        return PhysicalEvidenceTier::Missing;
    return ingredient->waterAbsorptionExplicit ? PhysicalEvidenceTier::Explicit : PhysicalEvidenceTier::Fallback;
}

// The duplicate test runs on the trimmed text, so " Corn" and "Corn" count as one. A full list
// drops further names silently, so a name list can be shorter than the count beside it.
void appendUniqueLimited(QStringList &list, const QString &text, int limit)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || list.size() >= limit || list.contains(trimmed))
        return;
    list.append(trimmed);
}

PhysicalEvidenceTally collectPhysicalEvidenceLines(const Recipe &recipe, const PhysicalEvidenceCatalog &catalog,
                                                   PhysicalEvidenceTierTest test)
{
    QHash<QString, PhysicalEvidenceLine> entries;
    for (const RecipeLine &line : recipe.items) {
        // Zero, negative, NaN and infinite amounts are left out, so they add neither to an
        // ingredient's count nor to the mass.
        if (!std::isfinite(line.gramsPerKg) || line.gramsPerKg <= 1e-9)
            continue;
        // The id is preferred as key and the name is the substitute. A line that yields no key
        // from either is skipped whole, and its grams are not part of the total.
        QString key = canonicalIngredientKey(line.ingredientId);
        if (key.isEmpty())
            key = canonicalIngredientKey(line.name);
        if (key.isEmpty())
            continue;
        // Stays null without a catalog or without a match; the tier tests in this code answer null
        // with Missing. The prepared index is used only together with the catalog it describes.
        const Ingredient *ingredient = nullptr;
        if (catalog.catalog) {
            ingredient = catalog.prepared
                ? MetricEvidence::findCatalogIngredientForLine(*catalog.catalog, *catalog.prepared, line.ingredientId,
                                                               line.name)
                : MetricEvidence::findCatalogIngredientForLine(catalog.catalog, line.ingredientId, line.name);
        }
        const PhysicalEvidenceTier tier = test(ingredient);
        auto it = entries.find(key);
        // New entries start at Missing, the weakest tier, so that the minimum taken below can only
        // improve them.
        if (it == entries.end())
            it = entries.insert(key, PhysicalEvidenceLine{key, QString(), 0.0, PhysicalEvidenceTier::Missing});
        it->grams += line.gramsPerKg;
        // The first accepted line of a key settles the display name: its own name, then the
        // catalog name, then the key. Later lines add grams but do not rename the entry.
        if (it->name.isEmpty()) {
            if (!line.name.trimmed().isEmpty())
                it->name = line.name.trimmed();
            else if (ingredient && !ingredient->name.trimmed().isEmpty())
                it->name = ingredient->name.trimmed();
            else
                it->name = key;
        }
        // Relies on the enum running from strongest (0) to weakest (3), so the minimum keeps the
        // best tier. Two lines of one key with Fallback and Explicit end as Explicit for their
        // combined grams.
        it->tier = std::min(it->tier, tier);
    }
    return tallyPhysicalEvidence(entries);
}

// Counts and grams are gathered side by side because they serve different figures: grams feed
// physicalCoverage, counts feed the texts and the count share. Names come in hash order, not
// recipe order.
PhysicalEvidenceTally tallyPhysicalEvidence(const QHash<QString, PhysicalEvidenceLine> &lines)
{
    PhysicalEvidenceTally t;
    for (const PhysicalEvidenceLine &entry : lines) {
        // Repeated here because this function also accepts maps that collectPhysicalEvidenceLines
        // did not build.
        if (!(entry.grams > 1e-9))
            continue;
        ++t.ingredientCount;
        t.totalGrams += entry.grams;
        switch (entry.tier) {
        case PhysicalEvidenceTier::Explicit:
            ++t.explicitCount;
            t.explicitGrams += entry.grams;
            appendUniqueLimited(t.explicitNames, entry.name, 8);
            break;
        case PhysicalEvidenceTier::Heuristic:
            ++t.heuristicCount;
            t.heuristicGrams += entry.grams;
            appendUniqueLimited(t.heuristicNames, entry.name, 8);
            break;
        case PhysicalEvidenceTier::Fallback:
            ++t.fallbackCount;
            t.fallbackGrams += entry.grams;
            appendUniqueLimited(t.fallbackNames, entry.name, 8);
            break;
        case PhysicalEvidenceTier::Missing:
            ++t.missingCount;
            t.missingGrams += entry.grams;
            appendUniqueLimited(t.missingNames, entry.name, 8);
            break;
        }
    }
    return t;
}

QString physicalTierCountsText(const PhysicalEvidenceTally &t)
{
    if (t.ingredientCount == 0)
        return QString();
    // The four lines are inserted by one arg call, so inserted text is not searched for
    // placeholders again.
    return QStringLiteral("%1\n%2\n%3\n%4")
        .arg(Text::tr("Explicit: %1 / %2").arg(t.explicitCount).arg(t.ingredientCount),
             Text::tr("Heuristic: %1 / %2").arg(t.heuristicCount).arg(t.ingredientCount),
             Text::tr("Fallback: %1 / %2").arg(t.fallbackCount).arg(t.ingredientCount),
             Text::tr("Missing: %1 / %2").arg(t.missingCount).arg(t.ingredientCount));
}

// Reports just the best tier present. One explicit ingredient among ten is enough for the explicit
// sentence; the weaker tiers are left to limitingPhysicalEvidenceText.
QString strongestPhysicalEvidenceText(const PhysicalEvidenceTally &t)
{
    if (t.explicitCount > 0)
        return Text::tr("Explicit measured data%1").arg(namesSuffix(t.explicitNames));
    if (t.heuristicCount > 0)
        return Text::tr("Heuristic physics estimates (not measured)%1").arg(namesSuffix(t.heuristicNames));
    if (t.fallbackCount > 0)
        return Text::tr("Generic category or default physical estimates%1").arg(namesSuffix(t.fallbackNames));
    return Text::tr("No usable physical evidence for this property.");
}

// Several sentences can apply at once. Two explicit and one fallback ingredient give only the
// fallback sentence; one heuristic and one missing give the missing sentence followed by the one
// about no explicit data.
QString limitingPhysicalEvidenceText(const PhysicalEvidenceTally &t)
{
    QStringList sentences;
    if (t.missingCount > 0)
        sentences << Text::tr("Missing evidence for: %1")
                         .arg(t.missingNames.isEmpty() ? Text::tr("%n ingredient(s)", nullptr, t.missingCount)
                                                       : t.missingNames.join(QStringLiteral(", ")));
    if (t.heuristicCount > 0 && t.explicitCount > 0)
        sentences << Text::tr("Heuristic-only coverage remains for some ingredients.");
    if (t.fallbackCount > 0 && (t.explicitCount > 0 || t.heuristicCount > 0))
        sentences << Text::tr("Fallback estimates remain for some ingredients.");
    if (t.explicitCount == 0 && t.heuristicCount > 0)
        sentences << Text::tr("No explicit measured data is available.");
    if (t.explicitCount == 0 && t.heuristicCount == 0 && t.fallbackCount > 0)
        sentences << Text::tr("No explicit or heuristic lift/density data is available.");
    if (sentences.isEmpty() && (t.heuristicCount > 0 || t.fallbackCount > 0 || t.missingCount > 0))
        sentences << Text::tr("Weaker than explicit measured data.");
    return sentences.join(QLatin1Char(' '));
}

void summarizePhysicalEvidenceTiers(MetricEvidence &evidence, const PhysicalEvidenceTally &t, const QString &word)
{
    if (t.ingredientCount == 0)
        return;
    evidence.hasMassCoverage = true;
    // This share goes by ingredient count: with one explicit, one heuristic and one missing
    // ingredient it is 2 / 3. It differs from coverage01, which is weighted by grams and capped.
    evidence.massCoverage01 =
        clampUnit(double(t.explicitCount + t.heuristicCount + t.fallbackCount) / double(t.ingredientCount));
    evidence.coverageText = physicalTierCountsText(t);
    const QString comma = QStringLiteral(", ");
    if (t.explicitCount > 0)
        evidence.supportingEvidence << Text::tr("Explicit catalog evidence for: %1").arg(t.explicitNames.join(comma));
    if (t.heuristicCount > 0) {
        evidence.supportingEvidence
            << Text::tr("Heuristic estimates (not measured) for: %1").arg(t.heuristicNames.join(comma));
        evidence.limitations << Text::tr(
            "Some ingredients rely on heuristic physics estimates, not explicit measured data.");
    }
    if (t.fallbackCount > 0) {
        evidence.supportingEvidence << Text::tr("Generic fallback estimates for: %1").arg(t.fallbackNames.join(comma));
        evidence.limitations << Text::tr("Some ingredients use generic category/default physical estimates.");
    }
    if (t.missingCount > 0) {
        evidence.missingCount = t.missingCount;
        // Replaces the list instead of appending to it. It holds at most 8 names, while
        // missingCount keeps the full number.
        evidence.missingEvidence = t.missingNames;
        evidence.limitations << Text::tr("%1: several ingredients lack evidence").arg(word);
    }
}

void addPhysicalImprovementTexts(MetricEvidence &evidence, int kind, const PhysicalEvidenceTally &t)
{
    // With explicit data for every ingredient there is nothing to suggest. Kinds other than the
    // three below get no hints either.
    if (t.missingCount == 0 && t.heuristicCount == 0 && t.fallbackCount == 0)
        return;
    switch (kind) {
    case DensityEvidence:
        evidence.improvements << Text::tr(
            "Add verified density values for ingredients that currently use heuristic or fallback estimates.")
                              << Text::tr("Improving density evidence does not require changing recipe quantities.");
        break;
    case BuoyancyEvidence:
        evidence.improvements
            << Text::tr("Add verified buoyancy or lift data for lift-relevant ingredients.")
            << Text::tr("Recognized popup/cork/airball tokens remain heuristic unless explicit lift data is supplied.")
            << Text::tr("Improving buoyancy evidence does not require changing recipe quantities.");
        break;
    case WaterAbsorptionEvidence:
        evidence.improvements << Text::tr(
            "Add dedicated water-absorption data where ingredient-level coverage is currently unavailable.")
                              << Text::tr("Improving absorption evidence does not require changing recipe quantities.");
        break;
    default:
        break;
    }
}

MetricEvidence physicalMetricEvidence(int kind, const QString &word, const QString &ledgerCode, const Recipe *recipe,
                                      const RecipeConfidence *confidence, bool analysisAvailable,
                                      const PhysicalEvidenceTally &tally)
{
    if (!analysisAvailable || !recipe)
        return initMetricEvidence(kind, Text::tr("No recipe analysis available."));
    // A recipe without a countable line gives a record with an explanation instead of a coverage
    // of zero.
    if (tally.ingredientCount == 0)
        return initMetricEvidence(kind,
                                  Text::tr("%1: physical evidence is not available for this bait type.").arg(word));
    MetricEvidence evidence;
    evidence.kind = kind;
    evidence.evaluable = true;
    evidence.ledgerCode = ledgerCode;
    evidence.coverage01 = physicalCoverage(tally);
    evidence.explicitCount = tally.explicitCount;
    // The record has no separate heuristic count here; heuristic ingredients are passed on as
    // inferred ones.
    evidence.inferredCount = tally.heuristicCount;
    evidence.fallbackCount = tally.fallbackCount;
    evidence.missingCount = tally.missingCount;
    summarizePhysicalEvidenceTiers(evidence, tally, word);
    // Added as a remark only: the recipe-wide score does not enter coverage01. A score of 0.62
    // reads as 62%.
    if (const RecipeConfidenceFactor *physical = usableFactor(confidence, QStringLiteral("physical_data")))
        evidence.supportingEvidence << Text::tr("Recipe-wide physical-data coverage is only a supporting signal (%1%).")
                                           .arg(QString::number(physical->score * 100.0, 'f', 0));
    const QString strongest = strongestPhysicalEvidenceText(tally);
    if (!strongest.isEmpty())
        evidence.evidenceTierSummary << strongest;
    const QString limiting = limitingPhysicalEvidenceText(tally);
    if (!limiting.isEmpty())
        evidence.evidenceTierSummary << limiting;
    addPhysicalImprovementTexts(evidence, kind, tally);
    // Has to stay last, since the record is moved from. No level is assigned above, although
    // physicalPredictionTrustText reads one.
    return finalizeMetricEvidence(std::move(evidence));
}

MetricEvidence densityPhysicsEvidence(const Recipe *recipe, const PhysicalEvidenceCatalog &catalog,
                                      const RecipeConfidence *confidence, bool analysisAvailable)
{
    return propertyEvidence(DensityEvidence, QT_TRANSLATE_NOOP("MetricEvidence", "Density"), "physics_density",
                            densityEvidenceTier, recipe, catalog, confidence, analysisAvailable);
}

MetricEvidence buoyancyPhysicsEvidence(const Recipe *recipe, const PhysicalEvidenceCatalog &catalog,
                                       const RecipeConfidence *confidence, bool analysisAvailable)
{
    return propertyEvidence(BuoyancyEvidence, QT_TRANSLATE_NOOP("MetricEvidence", "Buoyancy"), "physics_buoyancy",
                            buoyancyEvidenceTier, recipe, catalog, confidence, analysisAvailable);
}

// Does not use propertyEvidence because it needs the tally again afterwards, to see whether any
// explicit value exists. It therefore repeats the null test before dereferencing the recipe.
MetricEvidence waterAbsorptionPhysicsEvidence(const Recipe *recipe, const PhysicalEvidenceCatalog &catalog,
                                              const RecipeConfidence *confidence, bool analysisAvailable)
{
    if (!analysisAvailable || !recipe)
        return initMetricEvidence(WaterAbsorptionEvidence, Text::tr("No recipe analysis available."));
    const PhysicalEvidenceTally tally = collectPhysicalEvidenceLines(*recipe, catalog, waterAbsorptionEvidenceTier);
    MetricEvidence evidence = physicalMetricEvidence(WaterAbsorptionEvidence,
                                                     Text::tr(QT_TRANSLATE_NOOP("MetricEvidence", "Water absorption")),
                                                     QStringLiteral("physics_water_absorption"), recipe, confidence,
                                                     analysisAvailable, tally);
    // Both notes go in after the record is finalized, and prepend puts them at the head of their
    // lists. A record that is not evaluable keeps its single explanation.
    if (evidence.evaluable && tally.explicitCount == 0) {
        evidence.limitations.prepend(
            Text::tr("Dedicated ingredient-level water-absorption evidence is largely unavailable; "
                     "presentation does not treat missing density as missing absorption evidence."));
        evidence.supportingEvidence.prepend(
            Text::tr("Supporting evidence uses catalog resolution and generic absorption "
                     "defaults where dedicated fields are absent."));
    }
    return evidence;
}

// A higher level number means weaker evidence, so the maximum picks the weaker of the two records.
// With density at Medium and buoyancy at Low the text says "limited" and names buoyancy as the
// limiting factor. If only one record is evaluable, its level alone decides and no limiting factor
// is named.
QString physicalPredictionTrustText(const MetricEvidence &density, const MetricEvidence &buoyancy)
{
    if (!density.evaluable && !buoyancy.evaluable)
        return Text::tr("Physical prediction trust: not enough physical evidence.");
    int level = 0;
    if (density.evaluable && buoyancy.evaluable)
        level = std::max(density.level, buoyancy.level);
    else
        level = density.evaluable ? density.level : buoyancy.level;
    QString text;
    if (level <= EvidenceMedium)
        text = Text::tr("Physical prediction trust: sufficient for a meaningful prediction.");
    else if (level == EvidenceLow)
        text = Text::tr("Physical prediction trust: limited.");
    else
        text = Text::tr("Physical prediction trust: not enough physical evidence.");
    if (density.evaluable && buoyancy.evaluable && density.level != buoyancy.level)
        text += QLatin1Char(' ')
                + (density.level < buoyancy.level ? Text::tr("Buoyancy evidence is the limiting factor.")
                                                  : Text::tr("Density evidence is the limiting factor."));
    return text;
}
