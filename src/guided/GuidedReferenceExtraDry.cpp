/*
 * Makes room in a recipe for extra dry ingredients by moving grams out of lines already there.
 * guidedBalanceReferenceExtraDry sums the extras, looks each donor position up in the catalog,
 * keeps the lines that guidedIsReferenceDonor allows and ranks them with
 * guidedReferenceDonorPriority. Grams are taken from the ranked donors before the extras are
 * appended, so the donor positions stay valid throughout. The dry total worked out at the end is
 * only logged.
 */
#include "guided/GuidedReferenceExtraDry.h"

#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedPopupBase.h"

#include <algorithm>

namespace {

// Below the pop-up and wafter base mix (40), the lowest of the other priorities.
constexpr int kBinderDonorPriority = 10;

// Joins the fields into one lower-case text, so keywords tested together may come from different
// fields: "popup" from the name and "base" from the category. The id is not part of it.
QString donorText(const Ingredient &ingredient)
{
    return (ingredient.name + QLatin1Char(' ') + ingredient.category + QLatin1Char(' ')
            + recipeLineTypeWord(ingredient.form))
        .toLower();
}

// Compares whole tags between the pipes, so a longer tag that merely contains the word does not
// count.
bool hasBinderTag(const Ingredient &ingredient)
{
    for (const QString &tag : ingredient.functionalTags.split(QLatin1Char('|'))) {
        if (tag.trimmed().compare(QLatin1String("binder"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

int guidedRecipeLineCatalogIndex(const RecipeLine &line, const GuidedCatalog &catalog)
{
    const QString id = line.ingredientId.trimmed().toLower();
    if (!id.isEmpty()) {
        for (qsizetype i = 0; i < catalog.size(); ++i) {
            if (catalog.texts->idTrimmed(i).toLower() == id)
                return int(i);
        }
    }
    // Also reached when the line has an id that no catalog row carries. With duplicate names the
    // first row wins.
    const QString name = line.name.trimmed().toLower();
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        if (catalog.texts->nameKey(i) == name)
            return int(i);
    }
    return -1;
}

bool guidedIsReferenceDonor(const Ingredient &ingredient, double grams, int recipeType)
{
    // A line of exactly 5 g has nothing above the reserve that each donor keeps.
    if (grams <= 5.0)
        return false;
    // In recipe type 1 a recognised base mix is refused outright, whatever its priority would be.
    // This test reads id and name, while the keyword test below reads name, category and line
    // type.
    if (recipeType == 1 && guidedIsPopupBaseMixText(ingredient.id + QLatin1Char(' ') + ingredient.name))
        return false;
    // Whole word "imp": a shrimp meal may donate.
    static const GuidedKeywordList never("tocopherol|polysorbate|tween|preservative|sorbate|salt|citric|acidifier|"
                                         "betaine|glutamic|inosine|imp|propylene glycol|propylenglykol|glycerin|"
                                         "glycerol");
    return !never.foundIn(donorText(ingredient));
}

// The first matching test wins, so the order of the tests is part of the ranking, not only the
// numbers returned.
int guidedReferenceDonorPriority(const Ingredient &ingredient, int recipeType)
{
    const QString t = donorText(ingredient);
    auto has = [&t](const char *word) { return t.contains(QLatin1String(word)); };
    // A binder line is what holds the bait together: taking extras out of it left a pop-up with
    // a Low binding under a high rating. It gives grams only once every other donor, the base
    // mix included, is down to its 5 g. Tested first, so a wheat gluten is a binder, not a cereal.
    if (has("binder") || has("gluten"))
        return kBinderDonorPriority;
    // Stands before the cereal test so that a hook-bait base whose text mentions a cereal or flour
    // is not drained as bulk.
    if ((recipeType == 1 || recipeType == 2)
        && ((has("popup") && has("base")) || (has("wafter") && (has("base") || has("mix")))))
        return 40;
    static const GuidedKeywordList cereal("semolina|maize|corn meal|corn flour|rice flour|rice meal|wheat|wholemeal|"
                                          "soya|soy");
    // The fishmeal exception lets a fishmeal whose text also says "flour" go on to the protein
    // group.
    if (cereal.foundIn(t) || (has("flour") && !has("fishmeal")) || has("bulk") || has("carrier"))
        return 970;
    // A milk protein that sets the bait (acid casein, caseinates, lactalbumin) says so in its tags,
    // not its name: a pop-up's casein gave an extra its grams and the bait lost its binding. A cereal
    // flour tagged for its starch stays the bulk donor above.
    if (hasBinderTag(ingredient))
        return kBinderDonorPriority;
    if (has("base mix") || has("plain base"))
        return 220;
    // The spaces matter: "peanut meal" matches through "nut " and so gets 210 instead of the 260
    // for meals.
    if (has("birdfood") || has("nut ") || has(" nut") || has("insect"))
        return 210;
    // Tested before the general "meal" below, which is also a part of "fishmeal": a fishmeal gets
    // 180, not 260.
    static const GuidedKeywordList protein("fishmeal|krill|marine|casein|whey|milk|liver|hydrolysate");
    if (protein.foundIn(t))
        return 180;
    if (has("meal") || has("protein"))
        return 260;
    // Unclassified lines give after the groups above, but before a hook-bait base (40) and binders
    // (10).
    return 120;
}

void guidedBalanceReferenceExtraDry(QList<RecipeLine> &lines, const QList<int> &donorIndices,
                                    const QList<GuidedExtraDry> &extras, const GuidedCatalog &catalog,
                                    int recipeType)
{
    double extraDryTotal = 0.0;
    // Skips negative amounts, which would otherwise lower the sum taken from the donors.
    for (const GuidedExtraDry &extra : extras) {
        if (extra.second > 0.0)
            extraDryTotal += extra.second;
    }
    if (extraDryTotal <= 0.0)
        return;
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_EXTRA_DRY_TOTAL] extraDryTotal=" << extraDryTotal
                                          << " extraCount=" << extras.size();
    struct Donor
    {
        int position;
        int priority;
        double capacity;
    };
    QList<Donor> donors;
    // Each position is expected once, because capacity is measured here, before any grams are
    // taken.
    for (int position : donorIndices) {
        if (position < 0 || position >= lines.size())
            continue;
        // Without a catalog row there is no category or tag to judge the line by, so it does not
        // donate.
        const int index = guidedRecipeLineCatalogIndex(lines.at(position), catalog);
        if (index < 0)
            continue;
        const Ingredient &ingredient = catalog.at(index);
        const double grams = lines.at(position).gramsPerKg;
        const double capacity = std::max(grams - 5.0, 0.0);
        if (guidedIsReferenceDonor(ingredient, grams, recipeType) && capacity > 0.0)
            donors.append({position, guidedReferenceDonorPriority(ingredient, recipeType), capacity});
    }
    // Within one priority the donor with more to spare gives first; full ties keep the order of
    // `donorIndices`.
    std::stable_sort(donors.begin(), donors.end(), [](const Donor &a, const Donor &b) {
        if (a.priority != b.priority)
            return a.priority > b.priority;
        return a.capacity > b.capacity;
    });
    // For 60 g of extras, a cereal line of 45 g gives its 40 g and stays at 5 g, then a fishmeal
    // line of 200 g gives the other 20 g and ends at 180 g. A remainder of 0.0001 g or less is
    // rounding residue and counts as covered.
    double remaining = extraDryTotal;
    for (const Donor &donor : std::as_const(donors)) {
        if (remaining <= 0.0001)
            break;
        const double take = std::min(donor.capacity, remaining);
        RecipeLine &line = lines[donor.position];
        line.gramsPerKg = std::max(line.gramsPerKg - take, 0.0);
        remaining -= take;
        qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_DONOR_REDUCED] name=" << line.name
                                              << " take=" << take << " newAmount=" << line.gramsPerKg
                                              << " remaining=" << remaining;
    }
    if (remaining > 0.0001) {
        qCWarning(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_DONOR_SHORTFALL] remainingToRemove="
                                                << remaining << " extraDryTotal=" << extraDryTotal;
    }
    for (const GuidedExtraDry &extra : extras) {
        if (extra.first < 0 || extra.first >= catalog.size() || !(extra.second > 0.0))
            continue;
        const Ingredient &ingredient = catalog.at(extra.first);
        RecipeLine line;
        // No index is stored; the new line is tied to the catalog by its id and name.
        line.ingredientIndex = -1;
        line.name = ingredient.name;
        line.type = guidedRecipeSectionOf(ingredient);
        line.gramsPerKg = extra.second;
        line.ingredientId = ingredient.id;
        lines.append(line);
        qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_EXTRA_DRY_ADDED] name=" << line.name
                                              << " amount=" << line.gramsPerKg;
    }
    double dryTotal = 0.0;
    for (const RecipeLine &line : std::as_const(lines)) {
        int found = -1;
        if (!line.ingredientId.trimmed().isEmpty()) {
            for (qsizetype i = 0; i < catalog.size() && found < 0; ++i) {
                if (catalog.at(i).id == line.ingredientId)
                    found = int(i);
            }
        }
        // Runs only while the id search has found nothing.
        for (qsizetype i = 0; i < catalog.size() && found < 0; ++i) {
            if (catalog.at(i).name.compare(line.name, Qt::CaseInsensitive) == 0)
                found = int(i);
        }
        bool liquid = false;
        if (found >= 0) {
            liquid = catalog.texts->isLiquid(found);
        } else {
            // A line unknown to the catalog is judged as liquid or dry from its name and id alone,
            // through a temporary ingredient.
            Ingredient stand;
            stand.name = line.name;
            stand.id = line.ingredientId;
            liquid = guidedIsLiquidIngredient(stand, guidedIngredientSearchText(stand));
        }
        if (!liquid)
            dryTotal += line.gramsPerKg;
    }
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_FINAL_DRY_TOTAL_AFTER_EXTRAS] dryTotal="
                                          << dryTotal << " extraDryTotal=" << extraDryTotal;
}
