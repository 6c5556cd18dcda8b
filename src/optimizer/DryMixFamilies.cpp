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

bool isFishmealId(const QString &idLower)
{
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
    const double dryTotal = dryMixTotalGrams(recipe);
    if (dryTotal <= 1e-9)
        return shares;
    for (const RecipeLine &line : recipe.items) {
        const QString type = line.type.trimmed().toLower();
        const bool dry = type != QStringView(u"liquid") && type != QStringView(u"flavour");
        const double share = std::max(0.0, line.gramsPerKg) / dryTotal;
        const Ingredient *ingredient = baseMixCatalogIngredient(line, catalog);
        if (!ingredient)
            continue;
        const QString keywords = ingredientKeywordText(*ingredient);
        const QString id = ingredient->id.toLower();
        const QString category = ingredient->category.toLower();
        const bool flavour = keywords.contains(QStringView(u"flavour")) || keywords.contains(QStringView(u"flavor"))
            || category.contains(QStringView(u"flavour"));
        const bool oil = mentionsOil(keywords) || mentionsOil(category);
        if (dry && !flavour && !oil) {
            const bool krill = keywords.contains(QStringView(u"krill")) || id.contains(QStringView(u"krill"));
            const bool squid = keywords.contains(QStringView(u"squid")) || id.contains(QStringView(u"squid"));
            const bool fishmeal = isFishmealId(id) && !krill && !squid;
            if (fishmeal)
                shares.fishmeal += share;
            const auto either = [&keywords, &category](QStringView word) {
                return keywords.contains(word) || category.contains(word);
            };
            const bool marine = fishmeal || isMarineProteinId(id) || category.contains(QStringView(u"marine protein"))
                || (either(QStringView(u"protein")) && either(QStringView(u"marine")));
            if (marine)
                shares.marineProtein += share;
        }
        if (keywords.contains(QStringView(u"milk")))
            shares.milk += share;
        if (keywords.contains(QStringView(u"birdfood")))
            shares.birdfood += share;
        if (keywords.contains(QStringView(u"hydrolysate")))
            shares.hydrolysate += share;
        if (keywords.contains(QStringView(u"yeast")))
            shares.yeast += share;
        if (keywords.contains(QStringView(u"cereal")))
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
