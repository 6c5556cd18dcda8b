/*
 * Sorts a recipe's lines into evidence: one row per line with real mass, plus the masses, row
 * counts and label lists that sum those rows up. The first pass fills the rows and counts their
 * identity keys; the second adds them up, because a row is known to be a duplicate only once all
 * keys are counted. Masses add up over all kept rows, while the total, resolved, unresolved and
 * neutral row counts take only the first row of each identity. The public entry point runs the
 * same passes without a prepared catalog.
 */
#include "analysis/metrics/RecipeConfidence.h"

#include "analysis/metrics/MetricEvidence.h"
#include "analysis/metrics/RecipeConfidenceRules.h"
#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIntelligenceLookup.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"

#include <QHash>

#include <cmath>

namespace {

QString rowLabel(const ConfidenceEvidenceRow &row)
{
    return row.ingredientId.isEmpty() ? row.name : row.ingredientId;
}

// The name is used only when the id canonicalizes to nothing, so two rows with different ids stay
// apart even under the same name.
QString identityKey(const ConfidenceEvidenceRow &row)
{
    const QString idKey = canonicalIngredientKey(row.ingredientId);
    return idKey.isEmpty() ? canonicalIngredientKey(row.name) : idKey;
}

void appendLabel(QStringList &labels, const QString &label)
{
    if (!label.isEmpty())
        labels.append(label);
}

} // namespace

ConfidenceEvidenceSummary RecipeConfidenceRules::collectEvidence(const Recipe &recipe,
                                                                 const QList<Ingredient> *catalog,
                                                                 const PreparedCatalog *prepared,
                                                                 const IngredientIntelligenceMap *intelligence)
{
    ConfidenceEvidenceSummary summary;
    // Runs parallel to `summary.rows`: each kept line appends once to both, so one index finds a
    // row and its key in the second pass.
    QList<QString> keys;
    QHash<QString, int> keyCounts;
    summary.rows.reserve(recipe.items.size());
    keys.reserve(recipe.items.size());

    for (const RecipeLine &line : recipe.items) {
        // NaN or infinity would spoil the sums, and zero or negative amounts add no evidence. A
        // skipped line also cannot turn another line into a duplicate.
        if (!std::isfinite(line.gramsPerKg) || line.gramsPerKg <= 1e-9)
            continue;
        ConfidenceEvidenceRow row;
        row.ingredientId = line.ingredientId;
        row.name = line.name;
        row.grams = line.gramsPerKg;
        const Ingredient *ingredient = nullptr;
        // Without a catalog the pointer stays null, so no row gets marked as resolved.
        if (catalog) {
            ingredient = prepared
                ? MetricEvidence::findCatalogIngredientForLine(*catalog, *prepared, line.ingredientId, line.name)
                : MetricEvidence::findCatalogIngredientForLine(catalog, line.ingredientId, line.name);
        }
        if (ingredient) {
            row.resolved = true;
            row.hasProtein = ingredient->protein.isSet();
            row.hasFat = ingredient->fat.isSet();
            row.hasFiber = ingredient->fiber.isSet();
            row.hasDensity = ingredient->density.isSet();
            row.hasExplicitBuoyancy = ingredient->buoyancyFactorExplicit;
        }
        // Looked up independently of the catalog result, so an unresolved row can still have
        // intelligence and a resolved one can lack it.
        row.hasIntelligence
            = IngredientIdentity::lookupIntelligence(intelligence, line.ingredientId, line.name).isFound();
        const QString key = identityKey(row);
        // A row without id and name has no identity: it is never a repeat of another such row.
        if (!key.isEmpty())
            ++keyCounts[key];
        keys.append(key);
        summary.rows.append(row);
    }

    QHash<QString, bool> seen;
    for (qsizetype i = 0; i < summary.rows.size(); ++i) {
        ConfidenceEvidenceRow &row = summary.rows[i];
        const QString &key = keys.at(i);
        // Marks all rows of a repeated identity, the first included. Two rows of 300 g and 200 g
        // with one key give duplicateRows 2, rowCount 1 and totalMass 500. An empty key was never
        // counted, so it yields 0.
        row.duplicate = keyCounts.value(key) > 1;
        // Must be read before the insert below, or no keyed row would count as first.
        const bool firstRow = key.isEmpty() || !seen.contains(key);
        seen.insert(key, true);
        const QString label = rowLabel(row);

        summary.totalMass += row.grams;
        if (firstRow)
            ++summary.rowCount;
        if (row.resolved) {
            summary.resolvedMass += row.grams;
            if (firstRow)
                ++summary.resolvedRows;
        } else {
            summary.unresolvedMass += row.grams;
            if (firstRow)
                ++summary.unresolvedRows;
            appendLabel(summary.unresolvedLabels, label);
        }
        if (!row.hasIntelligence) {
            summary.neutralMass += row.grams;
            if (firstRow)
                ++summary.neutralRows;
            appendLabel(summary.neutralLabels, label);
        }
        const int macros = int(row.hasProtein) + int(row.hasFat) + int(row.hasFiber);
        // Three values make a row complete, one or two partial. A row with none joins neither mass
        // and is listed only if resolved, since unresolved rows have their own list.
        if (macros == 3)
            summary.completeMacroMass += row.grams;
        else if (macros > 0)
            summary.partialMacroMass += row.grams;
        else if (row.resolved)
            summary.missingMacroLabels.append(label);
        if (row.hasDensity)
            summary.densityMass += row.grams;
        else if (row.resolved)
            summary.missingDensityLabels.append(label);
        if (row.hasExplicitBuoyancy)
            summary.buoyancyMass += row.grams;
        else if (row.resolved)
            summary.missingBuoyancyLabels.append(label);
        if (row.duplicate) {
            ++summary.duplicateRows;
            if (!label.isEmpty() && !summary.duplicateLabels.contains(label))
                summary.duplicateLabels.append(label);
        }
    }
    return summary;
}

ConfidenceEvidenceSummary RecipeConfidence::collectEvidence(const Recipe &recipe, const QList<Ingredient> *catalog,
                                                            const IngredientIntelligenceMap *intelligence)
{
    return RecipeConfidenceRules::collectEvidence(recipe, catalog, nullptr, intelligence);
}
