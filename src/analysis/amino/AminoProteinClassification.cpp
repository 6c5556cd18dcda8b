// Protein source class, protein bucket and ingredient-specific amino profiles:
// fixed, ordered keyword rules over lower-cased ingredient text.
#include "analysis/amino/AminoLimitingModel.h"

#include "analysis/amino/AminoModelInternals.h"
#include "analysis/amino/AminoText.h"
#include "core/KeywordMatch.h"

#include <array>

namespace {

/** A bucket keyword: most are substrings; a few short ones need a word start. */
struct BucketKeyword
{
    // Not explicit, so the rule table can write a keyword as a bare {"milk"}. The text member only
    // views the characters it is given, so keywords have to be string literals or live as long as
    // the rules.
    BucketKeyword(const char *keyword, KeywordMatchMode matchMode = KeywordMatchMode::Substring)
        : text(keyword), mode(matchMode), word(QString::fromLatin1(keyword))
    {
    }
    std::string_view text;
    KeywordMatchMode mode;
    /** The keyword as text, for the word-boundary test. */
    QString word;
};

struct BucketRule
{
    // Same numbering as the class fallback profiles, 1 to 8; 9 has no rule because proteinBucketOf
    // gives it by protein amount alone.
    int id;
    const char *key;
    QList<BucketKeyword> keywords;
};

constexpr auto kWordStart = KeywordMatchMode::WordStart;

// The order decides, because proteinBucketOf stops at the first hit: soy flour must meet soy in
// rule 3 before flour in rule 4, and egg biscuit must meet biscuit in rule 5 before egg in rule 7.
const QList<BucketRule> &bucketRules()
{
    // "corn" as a word start so acorn and peppercorn are no cereal; "rice" so
    // liquorice and price are not; "egg" so veggie is not. Function-local static:
    // built once, thread-safe.
    static const QList<BucketRule> rules = {
        {1, "fish_protein",
         {{"hydrolysed fish protein"}, {"hydrolyzed fish protein"}, {"fish hydrolysate"}, {"fishmeal"},
          {"fish meal"}, {"fish protein"}, {"hydrolysed fish"}, {"hydrolyzed fish"}, {"cpsp"}, {"lt94"},
          {"lt 94"}, {"predigested"}, {"pre digested"}, {"krill"}, {"marine protein"}}},
        {2, "milk_protein",
         {{"milk"}, {"casein"}, {"whey"}, {"lactalbumin"}, {"calcium caseinate"}, {"sodium caseinate"}}},
        {3, "soy_protein",
         {{"soy flour"}, {"soybean meal"}, {"soy"}, {"soya"}, {"soybean"}, {"full-fat soy"},
          {"full fat soy"}}},
        {4, "cereal_wheat",
         {{"wheat"}, {"semolina"}, {"maize"}, {"corn", kWordStart}, {"rice", kWordStart}, {"cereal"},
          {"flour"}, {"gluten"}}},
        {5, "birdfood",
         {{"birdfood"}, {"bird food"}, {"biscuit"}, {"egg biscuit"}, {"nectarblend"}, {"red factor"}}},
        {6, "yeast", {{"yeast extract"}, {"yeast_extract"}, {"brewers yeast"}, {"brewer"}, {"yeast"}}},
        {7, "egg",
         {{"whole egg powder"}, {"whole egg"}, {"egg powder"}, {"albumen"}, {"egg", kWordStart}}},
        {8, "meat_blood_liver",
         {{"blood"}, {"liver"}, {"meat meal"}, {"poultry"}, {"chicken"}, {"beef"}}},
    };
    return rules;
}

bool matchesBucketKeyword(const AminoText &text, const BucketKeyword &keyword)
{
    if (keyword.mode == KeywordMatchMode::Substring)
        return text.has(keyword.text);
    return matchesKeyword(text.text(), keyword.word, keyword.mode);
}

// specificProfileIndex returns positions in the table as plain numbers. A row added anywhere but
// at the end shifts the rows after it, and the returned numbers must move along.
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
int specificProfileIndex(const AminoText &t)
{
    // The tests run top down and the first hit wins. Words joined by && may stand anywhere in the
    // text, even in different fields of the ingredient, since classificationText joins id, name,
    // category, tags and role.
    if (t.hasAny({"wheat gluten", "vital wheat gluten"}))
        return 0;
    // Stands before the hydrolysate test, so cpsp described as hydrolysed fish protein still gets
    // row 1 and not row 3.
    if (t.hasAny({"predigested_marine_meal", "cpsp", "cpsp90", "pre digested fishmeal",
                               "predigested fishmeal"}))
        return 1;
    const bool fishmeal = t.has("fishmeal");
    if (t.hasAny({"lt94_fishmeal", "lt94 fishmeal", "lt 94 fishmeal"})
        || (t.hasAny({"lt94", "lt 94"}) && fishmeal))
        return 2;
    // The underscore form catches ids: fish_hydrolysate matches, whereas fish hydrolysate with a
    // blank needs powder after it or protein in between.
    if (t.hasAny({"fish protein hydrolysate", "hydrolyzed fish protein", "hydrolysed fish protein"})
        || (t.has("fish") && t.hasAny({"_hydrolysate", "hydrolysate powder"})))
        return 3;
    if (t.has("krill_meal") || (t.has("krill") && t.has("meal")))
        return 4;
    if (t.has("green lipped mussel") || (t.has("mussel meal") && t.has("green")) || t.has("glmm"))
        return 5;
    if (t.has("whey protein"))
        return 6;
    if (t.has("lactalbumin"))
        return 7;
    if (t.hasAny({"milk protein concentrate", "calcium caseinate", "sodium caseinate"})
        || (t.has("acid") && t.has("casein")))
        return 8;
    if (t.hasAny({"whole egg powder", "whole_egg_powder"}))
        return 9;
    // Text that mentions albumen as part of a whole egg does not get the albumen row, unless it
    // names egg albumen outright.
    if (t.hasAny({"egg albumen", "egg albumin"}) || (t.has("albumen") && !t.has("whole egg")))
        return 10;
    // "soy flour", "soya flour", "soy" with "flour" and "soya" with "flour" all
    // reduce to both words being present.
    if (t.has("soy") && t.has("flour") && t.hasAny({"full fat", "full-fat"}))
        return 11;
    if (t.has("semolina"))
        return 12;
    // Tested before wholemeal, which contains the letters of meal: maize wholemeal ends here and
    // not at row 14.
    if (t.hasAny({"corn meal", "cornmeal", "maize meal"}) || (t.has("maize") && t.has("meal")))
        return 13;
    if (t.has("wholemeal") || (t.has("wheat") && t.has("flour") && !t.has("gluten")))
        return 14;
    // Goes ahead of the extract test, so brewers yeast extract gets row 15 and not row 17.
    if (t.hasAny({"brewers yeast", "brewer's yeast", "brewers_yeast"}))
        return 15;
    if (t.hasAny({"autolysed yeast", "autolyzed yeast"}))
        return 16;
    if (t.hasAny({"brocacel", "yeast extract", "yeast_extract"}))
        return 17;
    // Hydrolysed liver gets this row although its class is Hydrolysate: resolveProfile asks for a
    // specific profile before the class fallback, so the fish values of bucket 1 are not used for
    // it.
    if (t.has("liver powder") || (t.has("liver") && t.has("powder"))
        || t.hasAny({"hydrolysed liver", "hydrolyzed liver"}))
        return 18;
    if (t.hasAny({"blood meal", "blood_meal"}))
        return 19;
    if (t.hasAny({"clo_birdfood", "clo birdfood"}))
        return 20;
    if (t.has("red_factor_birdfood")
        || (t.hasAny({"red factor", "red_factor"}) && t.has("birdfood")))
        return 21;
    return -1;
}

bool isLiquidIngredient(const Ingredient &ingredient)
{
    return ingredient.form == RecipeLineType::Liquid
           || ingredient.unit.trimmed().toLower() == QLatin1String("ml");
}

} // namespace

bool containsAnyKeyword(QStringView text, std::initializer_list<QStringView> keywords)
{
    for (QStringView word : keywords) {
        // Any text contains the empty string, so an empty keyword would match everything and is
        // skipped. The comparison is case-sensitive.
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

// The blank between fields keeps the end of one and the start of the next from fusing into a false
// word. A keyword that itself has a blank can still match across the border, as with an id fish
// followed by a name Meal. The keywords are written in lower case, hence the folding.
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
    return AminoInternal::classifyProteinSource(ingredient, AminoText(text));
}

// The checks form a fixed ranking and the first hit decides. How a protein was processed comes
// before what it is made from, so hydrolysed whey is Hydrolysate and not Milk.
ProteinSourceClass AminoInternal::classifyProteinSource(const Ingredient &ingredient, const AminoText &t)
{
    const QString category = ingredient.category.trimmed().toLower();
    // An unset amount and a low one are kept apart: the binder test accepts an unset amount, the
    // fish id test at the end refuses it.
    const bool proteinGiven = ingredient.protein.isSet();
    const double protein = ingredient.protein.value;

    if (t.hasAny({"hydrolysate", "hydrolysed", "hydrolyzed", "predigested", "cpsp"}))
        return ProteinSourceClass::Hydrolysate;
    // Yeast extract measured in ml becomes LiquidAttractor here, while the dry form goes on to
    // YeastFermented.
    if (isLiquidIngredient(ingredient) && t.hasAny({"hydrolysate", "liquid", "attractor", "syrup", "extract"}))
        return ProteinSourceClass::LiquidAttractor;
    // A binder with 25 or more protein is judged by its protein source: wheat gluten tagged as
    // binder with 75 passes on to PlantConcentrate, with 10 or no amount it stops here.
    if ((category.contains(QLatin1String("binder")) || t.hasAny({"binder", "filler", "thickener"}))
        && (!proteinGiven || protein < 25.0))
        return ProteinSourceClass::BinderFiller;
    if (t.hasAny({"krill", "shrimp", "prawn", "mussel", "crustacean", "antarctic krill"}))
        return ProteinSourceClass::Crustacean;
    if (t.hasAny({"fishmeal", "fish meal", "lt94", "lt 94", "predigested_marine",
                               "marine protein", "marine_protein"})
        && !t.has("krill"))
        return ProteinSourceClass::MarineFish;
    if (t.hasAny({"blood plasma", "blood_plasma", "blood meal", "blood_meal", "hemoglobin"}))
        return ProteinSourceClass::Blood;
    // The lone word milk counts in the category but not in the text, so a milk thistle filed under
    // herbs does not become Milk.
    if (t.hasAny({"whey", "casein", "caseinate", "lactalbumin", "milk protein", "milk_protein"})
        || category.contains(QLatin1String("milk")))
        return ProteinSourceClass::Milk;
    // The bare word egg is not enough, so an egg biscuit is not classed as Egg.
    if (t.hasAny({"egg albumen", "egg albumin", "egg_albumin", "albumen", "whole egg",
                               "whole_egg"}))
        return ProteinSourceClass::Egg;
    // Isolate and concentrate fit many proteins, so this stands after the milk test: whey protein
    // isolate has already left as Milk. It stands before the cereal test so that soy flour is not
    // caught by flour.
    if (t.hasAny({"isolate", "concentrate", "gluten", "soy", "soya", "pea protein",
                               "plant protein"})
        || category.contains(QLatin1String("plant protein")))
        return ProteinSourceClass::PlantConcentrate;
    // "oat" as a word start: oats and oatmeal are cereal, goat and coat are not.
    if (t.hasAny({"semolina", "maize", "corn meal", "cornmeal", "rice flour", "barley",
                               "wheat flour", "wholemeal"})
        || containsWordStart(t.text(), u"oat") || ((t.has("wheat") || t.has("flour")) && !t.has("gluten")))
        return ProteinSourceClass::Cereal;
    if (t.hasAny({"peanut", "nut meal", "nut flour", "hemp", "sunflower", "seed meal"})
        || category.contains(QLatin1String("nut")))
        return ProteinSourceClass::NutSeed;
    if (t.has("yeast") || t.has("brocacel") || category.contains(QLatin1String("yeast")))
        return ProteinSourceClass::YeastFermented;
    // Last resort for fish that the words above do not name: an id such as white_fish with 65
    // protein becomes MarineFish, with 30 or no amount it stays Unknown. Only the id is searched,
    // so a fish word in the name or tags does nothing here.
    if (ingredient.id.trimmed().contains(QLatin1String("fish"), Qt::CaseInsensitive) && proteinGiven && protein >= 40.0)
        return ProteinSourceClass::MarineFish;
    return ProteinSourceClass::Unknown;
}

ProteinBucket AminoLimitingModel::proteinBucketOf(const QString &lowerText, double proteinAmount)
{
    return AminoInternal::proteinBucketOf(AminoText(lowerText), proteinAmount);
}

// A keyword hit decides whatever the protein amount, so corn starch with 0 still gets bucket 4.
// With no hit, spirulina at 60 gets the generic bucket 9, and at 0 a default ProteinBucket.
ProteinBucket AminoInternal::proteinBucketOf(const AminoText &text, double proteinAmount)
{
    for (const BucketRule &rule : bucketRules()) {
        for (const BucketKeyword &keyword : rule.keywords) {
            if (matchesBucketKeyword(text, keyword))
                return {rule.id, QString::fromLatin1(rule.key)};
        }
    }
    if (proteinAmount > 1e-9)
        return {9, QStringLiteral("generic_protein")};
    return {};
}

std::optional<AminoGroupProfile> AminoLimitingModel::ingredientSpecificProfile(const QString &lowerText,
                                                                               QString *keyText)
{
    return AminoInternal::ingredientSpecificProfile(AminoText(lowerText), keyText);
}

// keyText is optional and is written only on a hit, for example as ingredient_specific:blood_meal.
// On a miss it keeps its old content, so the caller must check the returned optional first.
std::optional<AminoGroupProfile> AminoInternal::ingredientSpecificProfile(const AminoText &text, QString *keyText)
{
    const int index = specificProfileIndex(text);
    if (index < 0)
        return std::nullopt;
    if (keyText)
        *keyText = QStringLiteral("ingredient_specific:") + QLatin1String(kSpecificProfiles[index].key);
    // The ten values keep the order of the table; resolveProfile spreads them over the twelve
    // slots with placeGroupProfile.
    return kSpecificProfiles[index].values;
}
