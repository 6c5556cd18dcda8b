#include "optimizer/DryMixFamilies.h"

#include "core/Ingredient.h"
#include "core/KeywordMatch.h"
#include "core/Recipe.h"
#include "optimizer/BaseMixRules.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/OptimizerKeys.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<QLatin1String, 22> kFishmealIds{
    QLatin1String("anchovy_meal"),          QLatin1String("sardine_anchovy_meal"),
    QLatin1String("sardine_meal"),          QLatin1String("blue_whiting_meal"),
    QLatin1String("capelin_meal"),          QLatin1String("herring_meal"),
    QLatin1String("mackerel_meal"),         QLatin1String("menhaden_meal"),
    QLatin1String("peruvian_fishmeal"),     QLatin1String("salmon_meal"),
    QLatin1String("scandinavian_fishmeal"), QLatin1String("sprat_meal"),
    QLatin1String("tuna_meal"),             QLatin1String("white_fishmeal"),
    QLatin1String("low_temperature_fishmeal"), QLatin1String("chilean_fishmeal"),
    QLatin1String("danish_fishmeal"),       QLatin1String("enzyme_treated_fishmeal"),
    QLatin1String("fermented_fishmeal"),    QLatin1String("soluble_fishmeal"),
    QLatin1String("pre_digested_fishmeal"), QLatin1String("predigested_fishmeal"),
};

constexpr std::array<QLatin1String, 10> kMarineProteinIds{
    QLatin1String("krill_meal"),           QLatin1String("antarctic_krill_meal"),
    QLatin1String("squid_meal"),           QLatin1String("squid_powder"),
    QLatin1String("glm_powder"),           QLatin1String("fish_hydrolysate_powder"),
    QLatin1String("krill_hydrolysate_powder"), QLatin1String("marine_protein_concentrate"),
    QLatin1String("marine_peptide_powder"), QLatin1String("soluble_marine_protein"),
};

template<std::size_t N>
bool containsAnyOf(const QString &text, const std::array<QLatin1String, N> &words)
{
    return std::any_of(words.begin(), words.end(), [&text](QLatin1String word) { return text.contains(word); });
}

bool namesFlavourOrOil(const QString &idLower)
{
    return idLower.contains(QLatin1String("flavour")) || idLower.contains(QLatin1String("flavor"))
        || idLower.contains(QLatin1String("_oil"));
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

bool isFishmealId(const QString &idLower)
{
    if (idLower.contains(QLatin1String("krill")) || idLower.contains(QLatin1String("squid")))
        return false;
    if (namesFlavourOrOil(idLower))
        return false;
    if (idLower.contains(QLatin1String("fishmeal")) || idLower.contains(QLatin1String("fish_meal"))
        || idLower.contains(QLatin1String("lt94")) || idLower.contains(QLatin1String("cpsp")))
        return true;
    return containsAnyOf(idLower, kFishmealIds);
}

bool isMarineProteinId(const QString &idLower)
{
    if (namesFlavourOrOil(idLower))
        return false;
    return containsAnyOf(idLower, kMarineProteinIds);
}

DryMixFamilyShares classifyFlavourMarine(const Recipe &recipe, const QList<Ingredient> &catalog)
{
    DryMixFamilyShares shares;
    const double dryTotal = dryMixTotalGrams(recipe);
    if (dryTotal <= 1e-9)
        return shares;
    for (const RecipeLine &line : recipe.items) {
        const QString type = line.type.trimmed().toLower();
        const bool dry = type != QLatin1String("liquid") && type != QLatin1String("flavour");
        const double share = std::max(0.0, line.gramsPerKg) / dryTotal;
        const Ingredient *ingredient = baseMixCatalogIngredient(line, catalog);
        if (!ingredient)
            continue;
        const QString keywords = ingredientKeywordText(*ingredient);
        const QString id = ingredient->id.toLower();
        const QString category = ingredient->category.toLower();
        const bool flavour = keywords.contains(QLatin1String("flavour")) || keywords.contains(QLatin1String("flavor"))
            || category.contains(QLatin1String("flavour"));
        const bool oil = mentionsOil(keywords) || mentionsOil(category);
        if (dry && !flavour && !oil) {
            const bool krill = keywords.contains(QLatin1String("krill")) || id.contains(QLatin1String("krill"));
            const bool squid = keywords.contains(QLatin1String("squid")) || id.contains(QLatin1String("squid"));
            const bool fishmeal = isFishmealId(id) && !krill && !squid;
            if (fishmeal)
                shares.fishmeal += share;
            const auto either = [&keywords, &category](QLatin1String word) {
                return keywords.contains(word) || category.contains(word);
            };
            const bool marine = fishmeal || isMarineProteinId(id) || category.contains(QLatin1String("marine protein"))
                || (either(QLatin1String("protein")) && either(QLatin1String("marine")));
            if (marine)
                shares.marineProtein += share;
        }
        if (keywords.contains(QLatin1String("milk")))
            shares.milk += share;
        if (keywords.contains(QLatin1String("birdfood")))
            shares.birdfood += share;
        if (keywords.contains(QLatin1String("hydrolysate")))
            shares.hydrolysate += share;
        if (keywords.contains(QLatin1String("yeast")))
            shares.yeast += share;
        if (keywords.contains(QLatin1String("cereal")))
            shares.cereal += share;
        if (mentionsOil(keywords))
            shares.oil += share;
        if (mentionsSoluble(keywords) || (ingredient->solubility.isSet() && ingredient->solubility.value > 0.5))
            shares.soluble += share;
    }
    for (double *value : {&shares.fishmeal, &shares.marineProtein, &shares.milk, &shares.birdfood,
                          &shares.hydrolysate, &shares.yeast, &shares.cereal, &shares.oil, &shares.soluble})
        *value = std::clamp(*value, 0.0, 1.0);
    return shares;
}
