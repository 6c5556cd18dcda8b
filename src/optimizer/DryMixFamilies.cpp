/*
 * Sorts catalog rows into ingredient families by keyword and id, then adds the weight of a recipe
 * line, as a fraction of the dry total, to the families of its row. classifyFlavourMarine drives
 * the work: it finds the row of a line, gets its flags from rememberedFamiliesOf and sums the
 * shares. The flags depend on the row alone, which lets them be kept with a prepared catalog and
 * reused for other recipes. The two id tests feed the same flags and need lower-case ids, because
 * their word tests are case-sensitive.
 */
#include "optimizer/DryMixFamilies.h"

#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "core/Ingredient.h"
#include "core/KeywordMatch.h"
#include "core/Recipe.h"
#include "optimizer/BaseMixCatalogIngredient.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizerKeys.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace {

// Matched as substrings, so an id with a prefix, such as "dried_herring_meal", counts too. A new
// entry must contain "meal", or the gate in isFishmealId keeps it from being reached.
constexpr std::array<QStringView, 22> kFishmealIds{
    QStringView(u"anchovy_meal"),          QStringView(u"sardine_anchovy_meal"),
    QStringView(u"sardine_meal"),          QStringView(u"blue_whiting_meal"),
    QStringView(u"capelin_meal"),          QStringView(u"herring_meal"),
    QStringView(u"mackerel_meal"),         QStringView(u"menhaden_meal"),
    QStringView(u"peruvian_fishmeal"),     QStringView(u"salmon_meal"),
    QStringView(u"scandinavian_fishmeal"), QStringView(u"sprat_meal"),
    QStringView(u"tuna_meal"),             QStringView(u"white_fishmeal"),
    QStringView(u"low_temperature_fishmeal"), QStringView(u"chilean_fishmeal"),
    QStringView(u"danish_fishmeal"),       QStringView(u"enzyme_treated_fishmeal"),
    QStringView(u"fermented_fishmeal"),    QStringView(u"soluble_fishmeal"),
    QStringView(u"pre_digested_fishmeal"), QStringView(u"predigested_fishmeal"),
};

// Krill and squid belong here although isFishmealId turns them away, so such a row can count as
// marine protein but not as fishmeal. A new entry needs one of the words tested by the gate in
// isMarineProteinId.
constexpr std::array<QStringView, 10> kMarineProteinIds{
    QStringView(u"krill_meal"),           QStringView(u"antarctic_krill_meal"),
    QStringView(u"squid_meal"),           QStringView(u"squid_powder"),
    QStringView(u"glm_powder"),           QStringView(u"fish_hydrolysate_powder"),
    QStringView(u"krill_hydrolysate_powder"), QStringView(u"marine_protein_concentrate"),
    QStringView(u"marine_peptide_powder"), QStringView(u"soluble_marine_protein"),
};

template<std::size_t N>
bool containsAnyOf(const QString &text, const std::array<QStringView, N> &words)
{
    return std::any_of(words.begin(), words.end(), [&text](QStringView word) { return text.contains(word); });
}

// The underscore ties the oil test to the start of an id's word: "salmon_oil" matches,
// "boilie_mix" does not.
bool namesFlavourOrOil(const QString &idLower)
{
    return idLower.contains(QStringView(u"flavour")) || idLower.contains(QStringView(u"flavor"))
        || idLower.contains(QStringView(u"_oil"));
}

// "oil" at the start of a word: a "boilie" or "boiled" tag is no oil, "oils" still is.
bool mentionsOil(const QString &text)
{
    return containsWordStart(text, u"oil");
}

// "soluble" at the start of a word, so never inside "insoluble".
bool mentionsSoluble(const QString &text)
{
    return containsWordStart(text, u"soluble");
}

} // namespace

namespace {

/** The families a catalog row counts for: a keyword classification of the row alone. */
struct RowFamilies
{
    /** A flavour or an oil by its texts: never fishmeal or marine protein. */
    bool flavourOrOil = false;
    bool fishmeal = false;
    bool marineProtein = false;
    bool milk = false;
    bool birdfood = false;
    bool hydrolysate = false;
    bool yeast = false;
    bool cereal = false;
    bool oil = false;
    bool soluble = false;
};

RowFamilies familiesOf(const Ingredient &ingredient)
{
    RowFamilies f;
    const QString keywords = ingredientKeywordText(ingredient);
    const QString id = ingredient.id.toLower();
    const QString category = ingredient.category.toLower();
    const bool flavour = keywords.contains(QStringView(u"flavour")) || keywords.contains(QStringView(u"flavor"))
        || category.contains(QStringView(u"flavour"));
    f.flavourOrOil = flavour || mentionsOil(keywords) || mentionsOil(category);
    const bool krill = keywords.contains(QStringView(u"krill")) || id.contains(QStringView(u"krill"));
    const bool squid = keywords.contains(QStringView(u"squid")) || id.contains(QStringView(u"squid"));
    // isFishmealId sees only the id; krill or squid named in the keyword text must rule the row
    // out here.
    f.fishmeal = isFishmealId(id) && !krill && !squid;
    const auto either = [&keywords, &category](QStringView word) {
        return keywords.contains(word) || category.contains(word);
    };
    // A fishmeal is also a marine protein, so one line can add to both shares. In the last test
    // the two words may come from different texts: a category "marine" with a keyword "protein" is
    // enough.
    f.marineProtein = f.fishmeal || isMarineProteinId(id) || category.contains(QStringView(u"marine protein"))
        || (either(QStringView(u"protein")) && either(QStringView(u"marine")));
    f.milk = keywords.contains(QStringView(u"milk"));
    f.birdfood = keywords.contains(QStringView(u"birdfood"));
    f.hydrolysate = keywords.contains(QStringView(u"hydrolysate"));
    f.yeast = keywords.contains(QStringView(u"yeast"));
    f.cereal = keywords.contains(QStringView(u"cereal"));
    f.oil = mentionsOil(keywords);
    // A set solubility must exceed 0.5: 0.6 counts, exactly 0.5 does not, and an unset one leaves
    // the decision to the keywords.
    f.soluble = mentionsSoluble(keywords) || (ingredient.solubility.isSet() && ingredient.solubility.value > 0.5);
    return f;
}

/** `familiesOf`, remembered per row of the catalog preparation the search runs with. */
RowFamilies rememberedFamiliesOf(const Ingredient &ingredient)
{
    // A null result leaves no row position to remember the flags under, so they are computed
    // afresh.
    const PreparedCatalog *prepared = PreparedCatalogScope::holding(&ingredient);
    if (!prepared)
        return familiesOf(ingredient);
    const auto memo = prepared->attachment<PreparedRowMemo<RowFamilies>>(
        [] { return std::make_shared<const PreparedRowMemo<RowFamilies>>(); });
    // The memo is keyed by row position, so anything that varies with the recipe or the search
    // must stay out of RowFamilies.
    return memo->get(prepared->positionOf(&ingredient), [&ingredient] { return familiesOf(ingredient); });
}

} // namespace

bool isFishmealId(const QString &idLower)
{
    // Comes before the word tests, or "krill_fishmeal" would pass on its "fishmeal" part.
    if (idLower.contains(QStringView(u"krill")) || idLower.contains(QStringView(u"squid")))
        return false;
    if (namesFlavourOrOil(idLower))
        return false;
    if (idLower.contains(QStringView(u"fishmeal")) || idLower.contains(QStringView(u"fish_meal"))
        || idLower.contains(QStringView(u"lt94")) || idLower.contains(QStringView(u"cpsp")))
        return true;
    // Every listed fishmeal id ends in "meal"; the gate spares the list for most ids.
    return idLower.contains(u"meal") && containsAnyOf(idLower, kFishmealIds);
}

bool isMarineProteinId(const QString &idLower)
{
    if (namesFlavourOrOil(idLower))
        return false;
    // Every listed id holds "meal", "powder" or "marine"; the gate spares the list for most ids.
    if (!idLower.contains(u"meal") && !idLower.contains(u"powder") && !idLower.contains(u"marine"))
        return false;
    return containsAnyOf(idLower, kMarineProteinIds);
}

DryMixFamilyShares classifyFlavourMarine(const Recipe &recipe, const QList<Ingredient> &catalog)
{
    DryMixFamilyShares shares;
    const double dryTotal = RecipeMath::dryGramsOfRecipe(recipe);
    if (dryTotal <= 1e-9)
        return shares;
    for (const RecipeLine &line : recipe.items) {
        const bool dry = RecipeMath::isDryLine(line);
        // A negative weight counts as zero. Liquid lines are divided by the dry total as well: 50
        // g of a liquid over 1000 g dry gives 0.05.
        const double share = std::max(0.0, line.gramsPerKg) / dryTotal;
        const Ingredient *ingredient = baseMixCatalogIngredient(line, catalog);
        if (!ingredient)
            continue;
        // Every trial of a search asks for the same rows: their families are
        // remembered with the catalog's preparation.
        const RowFamilies f = rememberedFamiliesOf(*ingredient);
        if (dry && !f.flavourOrOil) {
            if (f.fishmeal)
                shares.fishmeal += share;
            if (f.marineProtein)
                shares.marineProtein += share;
        }
        if (f.milk)
            shares.milk += share;
        if (f.birdfood)
            shares.birdfood += share;
        if (f.hydrolysate)
            shares.hydrolysate += share;
        if (f.yeast)
            shares.yeast += share;
        if (f.cereal)
            shares.cereal += share;
        if (f.oil)
            shares.oil += share;
        if (f.soluble)
            shares.soluble += share;
    }
    // Sums can pass 1 because liquid lines are added on top of the dry ones: 950 g of dry milk
    // lines and 80 g of a liquid milk line over 1000 g dry make 1.03, stored as 1.0. A new share
    // field must be listed here too.
    for (double *value : {&shares.fishmeal, &shares.marineProtein, &shares.milk, &shares.birdfood,
                          &shares.hydrolysate, &shares.yeast, &shares.cereal, &shares.oil, &shares.soluble})
        *value = std::clamp(*value, 0.0, 1.0);
    return shares;
}
