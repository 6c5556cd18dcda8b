// Protein source class, protein bucket and ingredient-specific amino profiles:
// fixed, ordered keyword rules over lower-cased ingredient text.
#include "analysis/amino/AminoLimitingModel.h"

#include "core/KeywordMatch.h"

#include <array>

namespace {

bool has(QStringView text, QStringView word)
{
    return text.contains(word);
}

/** A bucket keyword: most are substrings; a few short ones need a word start. */
struct BucketKeyword
{
    QStringView text;
    KeywordMatchMode mode = KeywordMatchMode::Substring;
};

struct BucketRule
{
    int id;
    QStringView key;
    QList<BucketKeyword> keywords;
};

constexpr auto kWordStart = KeywordMatchMode::WordStart;

const QList<BucketRule> &bucketRules()
{
    // "corn" as a word start so acorn and peppercorn are no cereal; "rice" so
    // liquorice and price are not; "egg" so veggie is not. Function-local static:
    // built once, thread-safe.
    static const QList<BucketRule> rules = {
        {1, u"fish_protein",
         {{u"hydrolysed fish protein"}, {u"hydrolyzed fish protein"}, {u"fish hydrolysate"}, {u"fishmeal"},
          {u"fish meal"}, {u"fish protein"}, {u"hydrolysed fish"}, {u"hydrolyzed fish"}, {u"cpsp"}, {u"lt94"},
          {u"lt 94"}, {u"predigested"}, {u"pre digested"}, {u"krill"}, {u"marine protein"}}},
        {2, u"milk_protein",
         {{u"milk"}, {u"casein"}, {u"whey"}, {u"lactalbumin"}, {u"calcium caseinate"}, {u"sodium caseinate"}}},
        {3, u"soy_protein",
         {{u"soy flour"}, {u"soybean meal"}, {u"soy"}, {u"soya"}, {u"soybean"}, {u"full-fat soy"},
          {u"full fat soy"}}},
        {4, u"cereal_wheat",
         {{u"wheat"}, {u"semolina"}, {u"maize"}, {u"corn", kWordStart}, {u"rice", kWordStart}, {u"cereal"},
          {u"flour"}, {u"gluten"}}},
        {5, u"birdfood",
         {{u"birdfood"}, {u"bird food"}, {u"biscuit"}, {u"egg biscuit"}, {u"nectarblend"}, {u"red factor"}}},
        {6, u"yeast", {{u"yeast extract"}, {u"yeast_extract"}, {u"brewers yeast"}, {u"brewer"}, {u"yeast"}}},
        {7, u"egg",
         {{u"whole egg powder"}, {u"whole egg"}, {u"egg powder"}, {u"albumen"}, {u"egg", kWordStart}}},
        {8, u"meat_blood_liver",
         {{u"blood"}, {u"liver"}, {u"meat meal"}, {u"poultry"}, {u"chicken"}, {u"beef"}}},
    };
    return rules;
}

bool matchesBucketKeyword(QStringView text, const BucketKeyword &keyword)
{
    if (keyword.mode == KeywordMatchMode::Substring)
        return text.contains(keyword.text);
    return matchesKeyword(text, keyword.text, keyword.mode);
}

struct SpecificProfile
{
    const char *key;
    AminoGroupProfile values;
};

// Grams per 100 g of protein: Lys, Met, Thr, Trp, Arg, Leu, Ile, Val, Phe, His.
constexpr std::array<SpecificProfile, 22> kSpecificProfiles = {{
    {"wheat_gluten", {1.7, 3.8, 2.4, 0.8, 3.3, 6.8, 3.5, 4.2, 8.5, 2.0}},
    {"cpsp_predigested_fishmeal", {7.8, 3.8, 4.2, 1.0, 6.2, 7.5, 4.5, 5.2, 7.5, 2.4}},
    {"lt94_fishmeal", {7.6, 3.7, 4.1, 1.0, 6.1, 7.4, 4.4, 5.1, 7.4, 2.3}},
    {"fish_protein_hydrolysate", {8.0, 3.9, 4.3, 1.0, 6.3, 7.6, 4.6, 5.2, 7.6, 2.4}},
    {"krill_meal", {7.0, 3.6, 4.0, 1.0, 6.0, 7.2, 4.2, 4.9, 7.2, 2.2}},
    {"green_lipped_mussel_meal", {7.2, 3.5, 4.0, 1.0, 6.1, 7.1, 4.2, 4.8, 7.1, 2.2}},
    {"whey_protein", {8.8, 3.8, 6.5, 1.8, 2.5, 11.0, 6.4, 5.9, 6.3, 1.8}},
    {"lactalbumin", {8.6, 5.0, 5.5, 1.7, 3.0, 10.0, 6.0, 6.0, 6.5, 2.0}},
    {"milk_mpc_caseinate", {8.2, 3.2, 4.4, 1.4, 3.6, 9.6, 5.7, 6.5, 9.0, 2.7}},
    {"whole_egg_powder", {7.0, 5.8, 4.7, 1.5, 6.3, 8.8, 5.5, 6.7, 9.0, 2.4}},
    {"egg_albumen", {6.8, 6.0, 4.5, 1.3, 5.8, 8.5, 5.2, 6.4, 8.8, 2.2}},
    {"soya_flour_full_fat", {6.3, 2.7, 3.9, 1.3, 7.3, 7.8, 4.7, 5.0, 8.8, 2.6}},
    {"semolina", {2.8, 3.7, 2.9, 1.1, 4.3, 6.9, 3.4, 4.4, 8.1, 2.2}},
    {"maize_corn_meal", {2.8, 3.5, 3.4, 0.7, 4.5, 12.0, 3.7, 4.8, 8.6, 2.6}},
    {"wheat_wholemeal_flour", {2.7, 3.6, 2.8, 1.1, 4.5, 6.8, 3.4, 4.3, 8.0, 2.1}},
    {"brewers_yeast", {7.1, 2.6, 4.8, 1.2, 5.0, 7.0, 4.4, 5.2, 7.0, 2.0}},
    {"autolysed_yeast", {7.2, 2.6, 4.9, 1.2, 5.1, 7.1, 4.5, 5.3, 7.1, 2.0}},
    {"yeast_extract_brocacel", {7.4, 2.7, 5.0, 1.2, 5.2, 7.2, 4.6, 5.3, 7.2, 2.1}},
    {"liver_powder", {7.1, 3.4, 4.1, 1.0, 6.4, 7.6, 4.3, 5.1, 7.5, 2.9}},
    {"blood_meal", {8.0, 2.8, 4.0, 1.2, 4.0, 11.0, 1.0, 8.0, 11.0, 6.0}},
    {"clo_birdfood", {4.5, 3.5, 3.5, 1.1, 5.0, 7.1, 4.0, 4.8, 7.8, 2.3}},
    {"red_factor_birdfood", {4.4, 3.4, 3.5, 1.1, 5.0, 7.0, 4.0, 4.8, 7.8, 2.3}},
}};

/** Position in kSpecificProfiles of the profile `text` names, or -1. */
int specificProfileIndex(QStringView t)
{
    if (containsAnyKeyword(t, {u"wheat gluten", u"vital wheat gluten"}))
        return 0;
    if (containsAnyKeyword(t, {u"predigested_marine_meal", u"cpsp", u"cpsp90", u"pre digested fishmeal",
                               u"predigested fishmeal"}))
        return 1;
    const bool fishmeal = has(t, u"fishmeal");
    if (containsAnyKeyword(t, {u"lt94_fishmeal", u"lt94 fishmeal", u"lt 94 fishmeal"})
        || (containsAnyKeyword(t, {u"lt94", u"lt 94"}) && fishmeal))
        return 2;
    if (containsAnyKeyword(t, {u"fish protein hydrolysate", u"hydrolyzed fish protein", u"hydrolysed fish protein"})
        || (has(t, u"fish") && containsAnyKeyword(t, {u"_hydrolysate", u"hydrolysate powder"})))
        return 3;
    if (has(t, u"krill_meal") || (has(t, u"krill") && has(t, u"meal")))
        return 4;
    if (has(t, u"green lipped mussel") || (has(t, u"mussel meal") && has(t, u"green")) || has(t, u"glmm"))
        return 5;
    if (has(t, u"whey protein"))
        return 6;
    if (has(t, u"lactalbumin"))
        return 7;
    if (containsAnyKeyword(t, {u"milk protein concentrate", u"calcium caseinate", u"sodium caseinate"})
        || (has(t, u"acid") && has(t, u"casein")))
        return 8;
    if (containsAnyKeyword(t, {u"whole egg powder", u"whole_egg_powder"}))
        return 9;
    if (containsAnyKeyword(t, {u"egg albumen", u"egg albumin"}) || (has(t, u"albumen") && !has(t, u"whole egg")))
        return 10;
    // "soy flour", "soya flour", "soy" with "flour" and "soya" with "flour" all
    // reduce to both words being present.
    if (has(t, u"soy") && has(t, u"flour") && containsAnyKeyword(t, {u"full fat", u"full-fat"}))
        return 11;
    if (has(t, u"semolina"))
        return 12;
    if (containsAnyKeyword(t, {u"corn meal", u"cornmeal", u"maize meal"}) || (has(t, u"maize") && has(t, u"meal")))
        return 13;
    if (has(t, u"wholemeal") || (has(t, u"wheat") && has(t, u"flour") && !has(t, u"gluten")))
        return 14;
    if (containsAnyKeyword(t, {u"brewers yeast", u"brewer's yeast", u"brewers_yeast"}))
        return 15;
    if (containsAnyKeyword(t, {u"autolysed yeast", u"autolyzed yeast"}))
        return 16;
    if (containsAnyKeyword(t, {u"brocacel", u"yeast extract", u"yeast_extract"}))
        return 17;
    if (has(t, u"liver powder") || (has(t, u"liver") && has(t, u"powder"))
        || containsAnyKeyword(t, {u"hydrolysed liver", u"hydrolyzed liver"}))
        return 18;
    if (containsAnyKeyword(t, {u"blood meal", u"blood_meal"}))
        return 19;
    if (containsAnyKeyword(t, {u"clo_birdfood", u"clo birdfood"}))
        return 20;
    if (has(t, u"red_factor_birdfood")
        || (containsAnyKeyword(t, {u"red factor", u"red_factor"}) && has(t, u"birdfood")))
        return 21;
    return -1;
}

bool isLiquidIngredient(const Ingredient &ingredient)
{
    return ingredient.tab.trimmed().toLower() == QLatin1String("liquid")
           || ingredient.unit.trimmed().toLower() == QLatin1String("ml");
}

} // namespace

bool containsAnyKeyword(QStringView text, std::initializer_list<QStringView> keywords)
{
    for (QStringView word : keywords) {
        if (!word.isEmpty() && text.contains(word))
            return true;
    }
    return false;
}

QString proteinSourceClassKey(ProteinSourceClass proteinClass)
{
    switch (proteinClass) {
    case ProteinSourceClass::MarineFish:
        return QStringLiteral("MarineFish");
    case ProteinSourceClass::Crustacean:
        return QStringLiteral("Crustacean");
    case ProteinSourceClass::Milk:
        return QStringLiteral("Milk");
    case ProteinSourceClass::Egg:
        return QStringLiteral("Egg");
    case ProteinSourceClass::Blood:
        return QStringLiteral("Blood");
    case ProteinSourceClass::PlantConcentrate:
        return QStringLiteral("PlantConcentrate");
    case ProteinSourceClass::Cereal:
        return QStringLiteral("Cereal");
    case ProteinSourceClass::NutSeed:
        return QStringLiteral("NutSeed");
    case ProteinSourceClass::YeastFermented:
        return QStringLiteral("YeastFermented");
    case ProteinSourceClass::Hydrolysate:
        return QStringLiteral("Hydrolysate");
    case ProteinSourceClass::BinderFiller:
        return QStringLiteral("BinderFiller");
    case ProteinSourceClass::LiquidAttractor:
        return QStringLiteral("LiquidAttractor");
    case ProteinSourceClass::Unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

QString AminoLimitingModel::classificationText(const Ingredient &ingredient)
{
    const QChar blank = QLatin1Char(' ');
    return (ingredient.id + blank + ingredient.name + blank + ingredient.category + blank + ingredient.functionalTags
            + blank + ingredient.intelligenceTags + blank + ingredient.functionalRole)
        .toLower();
}

ProteinSourceClass AminoLimitingModel::classifyProteinSource(const Ingredient &ingredient)
{
    return classifyProteinSource(ingredient, classificationText(ingredient));
}

ProteinSourceClass AminoLimitingModel::classifyProteinSource(const Ingredient &ingredient, const QString &text)
{
    const QStringView t(text);
    const QString category = ingredient.category.trimmed().toLower();
    const bool proteinGiven = ingredient.protein.isSet();
    const double protein = ingredient.protein.value;

    if (containsAnyKeyword(t, {u"hydrolysate", u"hydrolysed", u"hydrolyzed", u"predigested", u"cpsp"}))
        return ProteinSourceClass::Hydrolysate;
    if (isLiquidIngredient(ingredient)
        && containsAnyKeyword(t, {u"hydrolysate", u"liquid", u"attractor", u"syrup", u"extract"}))
        return ProteinSourceClass::LiquidAttractor;
    if ((category.contains(QLatin1String("binder")) || containsAnyKeyword(t, {u"binder", u"filler", u"thickener"}))
        && (!proteinGiven || protein < 25.0))
        return ProteinSourceClass::BinderFiller;
    if (containsAnyKeyword(t, {u"krill", u"shrimp", u"prawn", u"mussel", u"crustacean", u"antarctic krill"}))
        return ProteinSourceClass::Crustacean;
    if (containsAnyKeyword(t, {u"fishmeal", u"fish meal", u"lt94", u"lt 94", u"predigested_marine",
                               u"marine protein", u"marine_protein"})
        && !has(t, u"krill"))
        return ProteinSourceClass::MarineFish;
    if (containsAnyKeyword(t, {u"blood plasma", u"blood_plasma", u"blood meal", u"blood_meal", u"hemoglobin"}))
        return ProteinSourceClass::Blood;
    if (containsAnyKeyword(t, {u"whey", u"casein", u"caseinate", u"lactalbumin", u"milk protein", u"milk_protein"})
        || category.contains(QLatin1String("milk")))
        return ProteinSourceClass::Milk;
    if (containsAnyKeyword(t, {u"egg albumen", u"egg albumin", u"egg_albumin", u"albumen", u"whole egg",
                               u"whole_egg"}))
        return ProteinSourceClass::Egg;
    if (containsAnyKeyword(t, {u"isolate", u"concentrate", u"gluten", u"soy", u"soya", u"pea protein",
                               u"plant protein"})
        || category.contains(QLatin1String("plant protein")))
        return ProteinSourceClass::PlantConcentrate;
    // "oat" as a word start: oats and oatmeal are cereal, goat and coat are not.
    if (containsAnyKeyword(t, {u"semolina", u"maize", u"corn meal", u"cornmeal", u"rice flour", u"barley",
                               u"wheat flour", u"wholemeal"})
        || containsWordStart(t, u"oat") || ((has(t, u"wheat") || has(t, u"flour")) && !has(t, u"gluten")))
        return ProteinSourceClass::Cereal;
    if (containsAnyKeyword(t, {u"peanut", u"nut meal", u"nut flour", u"hemp", u"sunflower", u"seed meal"})
        || category.contains(QLatin1String("nut")))
        return ProteinSourceClass::NutSeed;
    if (has(t, u"yeast") || has(t, u"brocacel") || category.contains(QLatin1String("yeast")))
        return ProteinSourceClass::YeastFermented;
    if (ingredient.id.trimmed().toLower().contains(QLatin1String("fish")) && proteinGiven && protein >= 40.0)
        return ProteinSourceClass::MarineFish;
    return ProteinSourceClass::Unknown;
}

ProteinBucket AminoLimitingModel::proteinBucketOf(const QString &lowerText, double proteinAmount)
{
    const QStringView t(lowerText);
    for (const BucketRule &rule : bucketRules()) {
        for (const BucketKeyword &keyword : rule.keywords) {
            if (matchesBucketKeyword(t, keyword))
                return {rule.id, rule.key.toString()};
        }
    }
    if (proteinAmount > 1e-9)
        return {9, QStringLiteral("generic_protein")};
    return {};
}

std::optional<AminoGroupProfile> AminoLimitingModel::ingredientSpecificProfile(const QString &lowerText,
                                                                               QString *keyText)
{
    const int index = specificProfileIndex(lowerText);
    if (index < 0)
        return std::nullopt;
    if (keyText)
        *keyText = QStringLiteral("ingredient_specific:") + QLatin1String(kSpecificProfiles[index].key);
    return kSpecificProfiles[index].values;
}
