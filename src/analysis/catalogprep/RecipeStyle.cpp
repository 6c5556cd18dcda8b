/*
 * A recipe's style is chosen from its bait type and ingredient shares by a chain of rules in which
 * the first match wins, and the resulting id is turned into a translated name through a fixed
 * table. Separately, the dry lines are condensed into one average water demand, using the
 * ingredient intelligence records.
 */
#include "analysis/catalogprep/RecipeStyle.h"

#include "catalog/IngredientIntelligenceLookup.h"
#include "core/Recipe.h"

#include <algorithm>

namespace {

struct StyleName
{
    const char *id;
    const char *name;
};

// The names are only marked for translation here; the lookup happens in displayName, so a change
// of language needs no new table.
constexpr StyleName kStyleNames[] = {
    {"popup_mix", QT_TRANSLATE_NOOP("RecipeStyle", "Popup Mix")},
    {"wafter_mix", QT_TRANSLATE_NOOP("RecipeStyle", "Wafter Mix")},
    {"modern_marine", QT_TRANSLATE_NOOP("RecipeStyle", "Modern Marine")},
    {"marine_fishmeal", QT_TRANSLATE_NOOP("RecipeStyle", "Marine Fishmeal")},
    {"milk_protein", QT_TRANSLATE_NOOP("RecipeStyle", "Milk Protein")},
    {"birdfood_mix", QT_TRANSLATE_NOOP("RecipeStyle", "Birdfood Mix")},
    {"high_attraction", QT_TRANSLATE_NOOP("RecipeStyle", "High Attraction")},
    {"high_protein_foodbait", QT_TRANSLATE_NOOP("RecipeStyle", "High Protein Foodbait")},
    {"nut_seed_mix", QT_TRANSLATE_NOOP("RecipeStyle", "Nut / Seed Mix")},
    {"soluble_stick_mix", QT_TRANSLATE_NOOP("RecipeStyle", "Soluble Stick Mix")},
    {"balanced_commercial", QT_TRANSLATE_NOOP("RecipeStyle", "Balanced Commercial")},
};

} // namespace

QString RecipeStyle::detectStyleId(BaitType baitType, double marine, double milk, double birdfood,
                                   double hydrolysate, double yeast, double proteinSources, double oil,
                                   double soluble)
{
    if (baitType == BaitType::Popup)
        return popupMixId();
    if (baitType == BaitType::Wafter)
        return wafterMixId();
    // Limits are strict: a marine share of exactly 0.25 falls through to the next rule. With
    // marine at 0.30, hydrolysate 0.06 gives modern marine and 0.05 gives marine fishmeal.
    if (marine > 0.25)
        return hydrolysate > 0.05 ? modernMarineId() : marineFishmealId();
    if (milk > 0.3)
        return milkProteinId();
    if (birdfood > 0.15)
        return birdfoodMixId();
    // Must stay ahead of the 0.45 protein rule: proteins 0.50, birdfood 0.10 and soluble 0.05 are
    // balanced here, but would be high protein further down.
    if (proteinSources > 0.35 && birdfood >= 0.08 && birdfood <= 0.22 && soluble <= 0.12)
        return balancedCommercialId();
    if (soluble > 0.12 && hydrolysate + yeast > 0.1)
        return highAttractionId();
    if (proteinSources > 0.45)
        return highProteinFoodbaitId();
    if (oil > 0.2)
        return nutSeedMixId();
    return balancedCommercialId();
}

QString RecipeStyle::displayName(const QString &styleId)
{
    for (const StyleName &entry : kStyleNames) {
        if (styleId == QLatin1String(entry.id))
            return tr(entry.name);
    }
    // An id not in the table is shown as it is.
    return styleId;
}

double RecipeStyle::computeCompositionShares(const Recipe &recipe, const QList<InventoryIngredientRow> &inventoryRows,
                                             const IngredientIntelligenceMap *intelligence)
{
    constexpr double kUnknownDemand = 0.55;
    double grams = 0.0;
    double weighted = 0.0;
    for (const RecipeLine &line : recipe.items) {
        // Written as a negation so that NaN amounts are skipped along with zero and negative ones.
        if (line.type != RecipeLineType::Dry || !(line.gramsPerKg > 0.0))
            continue;
        QString id = line.ingredientId;
        QString name = line.name;
        if (id.trimmed().isEmpty()) {
            // The line's index is read as an inventory row here, and only for a line without an
            // id; a name on the line is kept.
            if (const InventoryIngredientRow *row = inventoryRowForIndex(inventoryRows, line.ingredientIndex)) {
                id = row->id;
                if (name.trimmed().isEmpty())
                    name = row->name;
            }
        }
        const IngredientIntelligenceEntry entry = IngredientIdentity::lookupIntelligence(intelligence, id, name);
        const double demand = entry.isFound() ? std::clamp(entry.record->waterAbsorption, 0.0, 1.0) : kUnknownDemand;
        grams += line.gramsPerKg;
        weighted += line.gramsPerKg * demand;
    }
    // Dividing by the grams counted makes this a weighted mean: 600 g at 0.8 and 200 g of unknown
    // demand give (480 + 110) / 800 = 0.7375. Without dry lines the unknown value is returned,
    // which also avoids a division by zero.
    return grams > 0.0 ? weighted / grams : kUnknownDemand;
}
