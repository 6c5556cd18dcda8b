/*
 * Decides from keywords which family an ingredient belongs to, whether it suits a profile and how
 * strongly its name attracts. For profiles, the name, category and tags are joined into one
 * lower-case text, that text is reduced to a set of traits, and a rule for each profile number
 * combines the traits. The penalty builds on the same compatibility check and then looks at the
 * text again for hydrolysed words. The family and weight functions read the name alone, and their
 * test order decides names that hold several keywords.
 */
#include "optimizer/IngredientFamilies.h"

#include "core/Ingredient.h"
#include "core/KeywordMatch.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>

namespace {

bool containsAny(const QString &text, std::initializer_list<QStringView> words)
{
    return std::any_of(words.begin(), words.end(), [&text](QStringView word) { return text.contains(word); });
}

/** The keyword sets of profile compatibility, evaluated once on one profile text. */
struct ProfileTraits
{
    // Also sets attractant and digestible.
    bool hydrolysed = false;
    bool attractant = false;
    // Also sets anyBinder and mealProtein.
    bool primaryBinder = false;
    bool anyBinder = false;
    bool mealProtein = false;
    bool digestible = false;
    // Works as a veto in profiles 1, 2 and 7, though in profile 1 a digestible ingredient passes
    // regardless.
    bool cereal = false;
    // Works as a veto in profiles 0 and 5.
    bool liquid = false;
    // Stands in for a binder in profile 5, which lets salt or sugar pass there.
    bool preserving = false;
};

bool isHydrolysedText(const QString &text)
{
    if (containsAny(text, {QStringView(u"hydrolysate"), QStringView(u"hydrolysed"), QStringView(u"hydrolyzed"),
                           QStringView(u"predigested")}))
        return true;
    // "insoluble" contains "soluble", so without the second test an insoluble fibre would count as
    // hydrolysed.
    return text.contains(QStringView(u"soluble")) && !text.contains(QStringView(u"insoluble"));
}

// The order of assignments matters: hydrolysed is read by attractant and digestible, and
// primaryBinder by anyBinder and mealProtein. Moving a reader above its source would make it see
// the default false.
ProfileTraits profileTraitsOf(const QString &text)
{
    ProfileTraits t;
    t.hydrolysed = isHydrolysedText(text);
    const bool yeast = containsAny(text, {QStringView(u"yeast"), QStringView(u"brocacel"), QStringView(u"rna")});
    t.attractant = t.hydrolysed || yeast
        || containsAny(text, {QStringView(u"betaine"), QStringView(u"glm"), QStringView(u"mussel"),
                              QStringView(u"liver"), QStringView(u"krill"), QStringView(u"shrimp"),
                              QStringView(u"squid"), QStringView(u"belachan")});
    t.primaryBinder = containsAny(text, {QStringView(u"albumin"), QStringView(u"casein"), QStringView(u"caseinate"),
                                         QStringView(u"lactalbumin"), QStringView(u"gluten"), QStringView(u"plasma"),
                                         QStringView(u"gelatin"), QStringView(u"whey protein")});
    t.anyBinder = t.primaryBinder
        || containsAny(text, {QStringView(u"blood meal"), QStringView(u"blood plasma"), QStringView(u"egg albumin"),
                              QStringView(u"wheat gluten"), QStringView(u"casein"), QStringView(u"caseinate")});
    t.mealProtein = t.primaryBinder
        || containsAny(text, {QStringView(u"fishmeal"), QStringView(u"fish meal"), QStringView(u"krill meal"),
                              QStringView(u"shrimp meal"), QStringView(u"tuna meal"), QStringView(u"liver powder"),
                              QStringView(u"blood meal"), QStringView(u"protein"), QStringView(u"meal")});
    t.digestible = t.hydrolysed
        || containsAny(text, {QStringView(u"predigested"), QStringView(u"liver"), QStringView(u"yeast"),
                              QStringView(u"fish protein"), QStringView(u"whey"), QStringView(u"lactalbumin")});
    // Needed next to mealProtein because "cornmeal" contains "meal" and sets both. Profiles 1 and
    // 7 then reject it through the cereal veto, while profile 6 has no such veto and accepts it.
    t.cereal = containsAny(text, {QStringView(u"wheat flour"), QStringView(u"maize"), QStringView(u"semolina"),
                                  QStringView(u"rice"), QStringView(u"starch"), QStringView(u"cornmeal"),
                                  QStringView(u"flour")});
    // "oil" at a word start: "boiled fish" is no liquid.
    t.liquid = containsWordStart(text, u"oil")
        || containsAny(text, {QStringView(u"liquid"), QStringView(u"syrup"), QStringView(u"glycerin"),
                              QStringView(u"glycerol")});
    t.preserving = containsAny(text, {QStringView(u"salt"), QStringView(u"preservative"), QStringView(u"sorbate"),
                                      QStringView(u"benzoate"), QStringView(u"acid"), QStringView(u"sugar"),
                                      QStringView(u"dextrose")});
    return t;
}

// Hydrolysed binders show how profiles 3 to 5 differ: "whey protein hydrolysate" sets anyBinder
// and hydrolysed, so it passes 3 and fails 4 and 5.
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

// Because the fish words include "hydrolysate" and come first, "milk protein hydrolysate" gives
// "fish", and "whey extract" gives "milk" before "extract" is tried.
QString ingredientFamilyOf(const QString &name)
{
    const QString text = name.toLower();
    if (containsAny(text, {QStringView(u"fish"), QStringView(u"krill"), QStringView(u"liver"),
                           QStringView(u"hydrolysate"), QStringView(u"mussel"), QStringView(u"oyster"),
                           QStringView(u"marine")}))
        return QStringLiteral("fish");
    if (containsAny(text, {QStringView(u"bird"), QStringView(u"biscuit"), QStringView(u"seed"),
                           QStringView(u"cereal")}))
        return QStringLiteral("bird");
    if (containsAny(text, {QStringView(u"casein"), QStringView(u"whey"), QStringView(u"milk"),
                           QStringView(u"lact")}))
        return QStringLiteral("milk");
    if (containsAny(text, {QStringView(u"yeast"), QStringView(u"extract"), QStringView(u"nucleotide")}))
        return QStringLiteral("soluble");
    return QStringLiteral("other");
}

// This grouping is separate from ingredientFamilyOf and can disagree with it: "fish protein
// hydrolysate" is "fish" there and SolubleProteinFamily here. The order settles overlaps: "maize
// meal" is cereal before "meal" is tested, and "hydrolysed fishmeal" is a marine meal before
// "hydroly" is.
int ingredientBaseFamily(const QString &name)
{
    const QString text = name.toLower();
    if (containsAny(text, {QStringView(u"semolina"), QStringView(u"flour"), QStringView(u"maize")}))
        return CerealBaseFamily;
    if (containsAny(text, {QStringView(u"fishmeal"), QStringView(u"krill"), QStringView(u"shrimp"),
                           QStringView(u"liver"), QStringView(u"meal")}))
        return MarineMealFamily;
    // "soluble" at a word start: insoluble fibre is not a soluble protein.
    if (text.contains(QStringView(u"hydroly")) || containsWordStart(text, u"soluble"))
        return SolubleProteinFamily;
    // "clo" as a whole word: CLO birdfood, not clove.
    if (text.contains(QStringView(u"birdfood")) || containsWord(text, u"clo") || text.contains(QStringView(u"robin")))
        return BirdfoodFamily;
    if (containsAny(text, {QStringView(u"casein"), QStringView(u"albumin"), QStringView(u"egg")}))
        return BinderProteinFamily;
    return OtherBaseFamily;
}

QString ingredientProfileText(const Ingredient &ingredient)
{
    // The name is the first part even when it is empty, and it is lower-cased but not trimmed.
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
    // Answers before the text and traits are built, since an unknown profile has no rule to apply.
    if (profile < 0 || profile > 7)
        return true;
    return compatibleByTraits(profileTraitsOf(ingredientProfileText(ingredient)), profile);
}

// Keywords that an ingredient carries only in its category or tags are absent here, so the answer
// can differ from the check on the full ingredient.
bool isProfileCompatibleName(const QString &name, int profile)
{
    Ingredient ingredient;
    ingredient.name = name;
    return isProfileCompatibleIngredient(ingredient, profile);
}

// "fish protein hydrolysate" holds no binder word, so it fails profile 3 and costs 3.0. "maize
// flour" fails profile 2 and costs 1.5. A profile outside 0..7 costs nothing, because the
// compatibility check accepts it.
double profileIncompatibilityPenalty(const Ingredient &ingredient, int profile)
{
    if (isProfileCompatibleIngredient(ingredient, profile))
        return 0.0;
    const bool structural = profile == 3 || profile == 4 || profile == 5;
    return structural && isHydrolysedText(ingredientProfileText(ingredient)) ? 3.0 : 1.5;
}

// The first match decides; weights are neither added nor compared. A name with both "yeast" and
// "liver" gets 4.0 although liver alone gives 4.5, so reordering the tests changes results.
double attractorKeywordWeight(const QString &name)
{
    const QString text = name.toLower();
    if (text.contains(QStringView(u"hydrolysate")))
        return 5.0;
    if (text.contains(QStringView(u"yeast")))
        return 4.0;
    if (text.contains(QStringView(u"liver")))
        return 4.5;
    if (text.contains(QStringView(u"krill")))
        return 3.5;
    return 0.0;
}
