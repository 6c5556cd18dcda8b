#include "optimizer/IngredientFamilies.h"

#include "core/Ingredient.h"
#include "core/KeywordMatch.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace {

bool containsAny(const QString &text, std::initializer_list<QLatin1String> words)
{
    return std::any_of(words.begin(), words.end(), [&text](QLatin1String word) { return text.contains(word); });
}

/** The keyword sets of profile compatibility, evaluated once on one profile text. */
struct ProfileTraits
{
    bool hydrolysed = false;
    bool attractant = false;
    bool primaryBinder = false;
    bool anyBinder = false;
    bool mealProtein = false;
    bool digestible = false;
    bool cereal = false;
    bool liquid = false;
    bool preserving = false;
};

bool isHydrolysedText(const QString &text)
{
    if (containsAny(text, {QLatin1String("hydrolysate"), QLatin1String("hydrolysed"), QLatin1String("hydrolyzed"),
                           QLatin1String("predigested")}))
        return true;
    return text.contains(QLatin1String("soluble")) && !text.contains(QLatin1String("insoluble"));
}

ProfileTraits profileTraitsOf(const QString &text)
{
    ProfileTraits t;
    t.hydrolysed = isHydrolysedText(text);
    const bool yeast = containsAny(text, {QLatin1String("yeast"), QLatin1String("brocacel"), QLatin1String("rna")});
    t.attractant = t.hydrolysed || yeast
        || containsAny(text, {QLatin1String("betaine"), QLatin1String("glm"), QLatin1String("mussel"),
                              QLatin1String("liver"), QLatin1String("krill"), QLatin1String("shrimp"),
                              QLatin1String("squid"), QLatin1String("belachan")});
    t.primaryBinder = containsAny(text, {QLatin1String("albumin"), QLatin1String("casein"), QLatin1String("caseinate"),
                                         QLatin1String("lactalbumin"), QLatin1String("gluten"), QLatin1String("plasma"),
                                         QLatin1String("gelatin"), QLatin1String("whey protein")});
    t.anyBinder = t.primaryBinder
        || containsAny(text, {QLatin1String("blood meal"), QLatin1String("blood plasma"), QLatin1String("egg albumin"),
                              QLatin1String("wheat gluten"), QLatin1String("casein"), QLatin1String("caseinate")});
    t.mealProtein = t.primaryBinder
        || containsAny(text, {QLatin1String("fishmeal"), QLatin1String("fish meal"), QLatin1String("krill meal"),
                              QLatin1String("shrimp meal"), QLatin1String("tuna meal"), QLatin1String("liver powder"),
                              QLatin1String("blood meal"), QLatin1String("protein"), QLatin1String("meal")});
    t.digestible = t.hydrolysed
        || containsAny(text, {QLatin1String("predigested"), QLatin1String("liver"), QLatin1String("yeast"),
                              QLatin1String("fish protein"), QLatin1String("whey"), QLatin1String("lactalbumin")});
    t.cereal = containsAny(text, {QLatin1String("wheat flour"), QLatin1String("maize"), QLatin1String("semolina"),
                                  QLatin1String("rice"), QLatin1String("starch"), QLatin1String("cornmeal"),
                                  QLatin1String("flour")});
    // "oil" at a word start: "boiled fish" is no liquid.
    t.liquid = containsWordStart(text, u"oil")
        || containsAny(text, {QLatin1String("liquid"), QLatin1String("syrup"), QLatin1String("glycerin"),
                              QLatin1String("glycerol")});
    t.preserving = containsAny(text, {QLatin1String("salt"), QLatin1String("preservative"), QLatin1String("sorbate"),
                                      QLatin1String("benzoate"), QLatin1String("acid"), QLatin1String("sugar"),
                                      QLatin1String("dextrose")});
    return t;
}

bool compatibleByTraits(const ProfileTraits &t, int profile)
{
    switch (profile) {
    case 0:
        return !t.liquid;
    case 1:
        return t.digestible || (t.mealProtein && !t.cereal);
    case 2:
        return t.attractant && !t.cereal;
    case 3:
        return t.anyBinder;
    case 4:
        return t.anyBinder && !t.hydrolysed;
    case 5:
        return (t.anyBinder || t.preserving) && !t.hydrolysed && !t.liquid;
    case 6:
        return t.digestible || t.mealProtein || t.primaryBinder || t.attractant;
    case 7:
        return t.mealProtein && !t.cereal;
    default:
        return true;
    }
}

} // namespace

QString ingredientFamilyOf(const QString &name)
{
    const QString text = name.toLower();
    if (containsAny(text, {QLatin1String("fish"), QLatin1String("krill"), QLatin1String("liver"),
                           QLatin1String("hydrolysate"), QLatin1String("mussel"), QLatin1String("oyster"),
                           QLatin1String("marine")}))
        return QStringLiteral("fish");
    if (containsAny(text, {QLatin1String("bird"), QLatin1String("biscuit"), QLatin1String("seed"),
                           QLatin1String("cereal")}))
        return QStringLiteral("bird");
    if (containsAny(text, {QLatin1String("casein"), QLatin1String("whey"), QLatin1String("milk"),
                           QLatin1String("lact")}))
        return QStringLiteral("milk");
    if (containsAny(text, {QLatin1String("yeast"), QLatin1String("extract"), QLatin1String("nucleotide")}))
        return QStringLiteral("soluble");
    return QStringLiteral("other");
}

int ingredientBaseFamily(const QString &name)
{
    const QString text = name.toLower();
    if (containsAny(text, {QLatin1String("semolina"), QLatin1String("flour"), QLatin1String("maize")}))
        return CerealBaseFamily;
    if (containsAny(text, {QLatin1String("fishmeal"), QLatin1String("krill"), QLatin1String("shrimp"),
                           QLatin1String("liver"), QLatin1String("meal")}))
        return MarineMealFamily;
    // "soluble" at a word start: insoluble fibre is not a soluble protein.
    if (text.contains(QLatin1String("hydroly")) || containsWordStart(text, u"soluble"))
        return SolubleProteinFamily;
    // "clo" as a whole word: CLO birdfood, not clove.
    if (text.contains(QLatin1String("birdfood")) || containsWord(text, u"clo") || text.contains(QLatin1String("robin")))
        return BirdfoodFamily;
    if (containsAny(text, {QLatin1String("casein"), QLatin1String("albumin"), QLatin1String("egg")}))
        return BinderProteinFamily;
    return OtherBaseFamily;
}

QString ingredientProfileText(const Ingredient &ingredient)
{
    QStringList parts{ingredient.name.toLower()};
    for (const QString *field : {&ingredient.category, &ingredient.functionalTags, &ingredient.intelligenceTags}) {
        const QString part = field->trimmed().toLower();
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}

bool isProfileCompatibleIngredient(const Ingredient &ingredient, int profile)
{
    if (profile < 0 || profile > 7)
        return true;
    return compatibleByTraits(profileTraitsOf(ingredientProfileText(ingredient)), profile);
}

bool isProfileCompatibleName(const QString &name, int profile)
{
    Ingredient ingredient;
    ingredient.name = name;
    return isProfileCompatibleIngredient(ingredient, profile);
}

double profileIncompatibilityPenalty(const Ingredient &ingredient, int profile)
{
    if (isProfileCompatibleIngredient(ingredient, profile))
        return 0.0;
    const bool structural = profile == 3 || profile == 4 || profile == 5;
    return structural && isHydrolysedText(ingredientProfileText(ingredient)) ? 3.0 : 1.5;
}

double attractorKeywordWeight(const QString &name)
{
    const QString text = name.toLower();
    if (text.contains(QLatin1String("hydrolysate")))
        return 5.0;
    if (text.contains(QLatin1String("yeast")))
        return 4.0;
    if (text.contains(QLatin1String("liver")))
        return 4.5;
    if (text.contains(QLatin1String("krill")))
        return 3.5;
    return 0.0;
}
