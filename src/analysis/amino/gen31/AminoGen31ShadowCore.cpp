/*
 * Turns a recipe into protein-weighted amino masses per group. computeShadowCore first has
 * dryLineEvidence build a record per dry line, with protein mass and resolved profile, and keeps
 * that list unmerged in the result. It then sums over the output of mergedEvidenceInVisitOrder,
 * whose fixed order keeps the floating-point totals the same for any order of lines.
 */
#include "analysis/amino/gen31/AminoGen31ShadowCore.h"

#include "analysis/amino/AminoModelInternals.h"
#include "analysis/amino/gen31/AminoGen31Canonical.h"
#include "analysis/amino/gen31/AminoGen31Policy.h"
#include "analysis/amino/gen31/AminoGen31Profile.h"
#include "analysis/results/InsightConfig.h"
#include "core/Recipe.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace AminoGen31 {

namespace {

/** Protein mass at or below this (g/kg) counts as none. */
constexpr double kProteinMassTolerance = 1e-9;

} // namespace

QList<LineEvidence> dryLineEvidence(const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                                    const IngredientCatalog *catalog, const FallbackDeclarationMap *declarations)
{
    QList<LineEvidence> records;
    for (const RecipeLine &line : recipe.items) {
        const InventoryIngredientRow *row = inventoryRowForIndex(rows, line.ingredientIndex);
        const Ingredient *ingredient = findLineIngredient(catalog, line, row);
        // Has to stand before the dereferences of ingredient below, which may be null up to here.
        if (!linePhysicalState(ingredient, line.type).secondaryFlag)
            continue; // not dry, or no ingredient at all

        LineEvidence record;
        // The line's own id wins even when the ingredient was found by another key, and the
        // fallback declaration is looked up under that same id.
        record.ingredientId = line.ingredientId.isEmpty() ? ingredient->id : line.ingredientId;
        record.gramsPerKg = line.gramsPerKg;
        record.proteinPercent = AminoInternal::proteinPercentOf(ingredient, row);
        // A line of 250 g/kg with 80 % protein carries 200 g/kg of protein.
        record.proteinMassGPerKg = record.proteinPercent * record.gramsPerKg / 100.0;

        const FallbackDeclaration *declaration = nullptr;
        if (declarations && !record.ingredientId.isEmpty()) {
            const auto it = declarations->constFind(record.ingredientId);
            if (it != declarations->cend())
                declaration = &it.value();
        }
        record.profile = resolveIngredientProfile(*ingredient, catalog, declaration);
        const IngredientAminoProfile &p = record.profile;
        record.evidenceClass = p.evidenceClass;
        record.profileKind = p.profileKind;
        record.hydrolysateEstimate = p.hydrolysateEstimate;
        record.qualitativeOnly = p.qualitativeOnly;
        record.viaReferenceAssignment = p.viaReferenceAssignment;
        record.viaIdentityMapping = p.viaIdentityMapping;
        record.profileUnavailable = p.profileUnavailable;
        record.excludedFromProtein = p.excludedFromProtein || p.profileKind == QLatin1String("non_protein_nitrogen");
        records.append(std::move(record));
    }
    return records;
}

QList<LineEvidence> mergedEvidenceInVisitOrder(const QList<LineEvidence> &records)
{
    // Presorting by key makes the summation order of equivalent lines, and with it
    // the last bits of their sums, independent of the recipe order.
    QList<int> order(records.size());
    std::iota(order.begin(), order.end(), 0);
    sortEvidenceIndices(order, records);
    QList<LineEvidence> presorted;
    presorted.reserve(records.size());
    for (int position : std::as_const(order))
        presorted.append(records.at(position));

    // Merging can change the grams and protein mass that are part of the ordering key, so the
    // merged records need a second sort.
    const QList<LineEvidence> merged = mergeEquivalentEvidence(presorted);
    QList<int> visit(merged.size());
    std::iota(visit.begin(), visit.end(), 0);
    sortEvidenceIndices(visit, merged);
    QList<LineEvidence> ordered;
    ordered.reserve(merged.size());
    for (int position : std::as_const(visit))
        ordered.append(merged.at(position));
    return ordered;
}

ShadowCoreResult computeShadowCore(const Recipe &recipe, const QList<InventoryIngredientRow> &rows,
                                   const InsightConfig &config, const FallbackDeclarationMap *declarations)
{
    ShadowCoreResult result;
    result.lines = dryLineEvidence(recipe, rows, config.catalog, declarations);
    for (const LineEvidence &record : mergedEvidenceInVisitOrder(result.lines)) {
        const double proteinMass = record.proteinMassGPerKg;
        // Tested after merging, so the limit applies to the summed protein of equivalent lines;
        // the negated comparison also drops NaN.
        if (record.excludedFromProtein || !(proteinMass > kProteinMassTolerance))
            continue;
        for (int g = 0; g < kGroupCount; ++g) {
            const GroupEvidence &group = record.profile.groups.at(std::size_t(g));
            if (group.partialPair)
                result.groupPartial[std::size_t(g)] = true;
            // A complete value of 2.5 per 100 g of protein on 200 g/kg protein adds 5 g/kg amino
            // mass and 200 g/kg covered protein. A value of 0 counts as well: it covers the
            // protein without adding amino mass.
            if (group.complete && group.known && std::isfinite(group.value) && group.value >= 0.0) {
                result.groupAminoMass[std::size_t(g)] += group.value * proteinMass / 100.0;
                result.groupProteinMass[std::size_t(g)] += proteinMass;
                result.groupValued[std::size_t(g)] = true;
            } else if (group.partialPair) {
                // A partial pair marks the group as valued but adds no mass, so a valued group can
                // have a covered protein mass of 0.
                result.groupValued[std::size_t(g)] = true;
            }
        }
    }
    return result;
}

} // namespace AminoGen31
