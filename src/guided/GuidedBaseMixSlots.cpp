/*
 * Sorts ingredients into the roles of a boilie base mix by searching their lower-case text for
 * keyword lists, where the first list that hits decides. The slot found this way also selects the
 * word table from which the preference score is read, so a change to the slot tests moves scores
 * too. Base families come from a separate set of lists that takes no account of slot or form. The
 * remaining functions turn slot, family and role numbers into keys and sort ranks.
 */
#include "guided/GuidedBaseMixSlots.h"

#include "guided/GuidedKeywords.h"

#include <utility>

namespace {

struct ScoredWord
{
    const char *word;
    int score;
};

// Returns the score of the first entry that hits, not the highest, so specific phrases must stand
// before the general words they contain: with "lt94" (950) ahead of "fishmeal" (800), the text
// "lt94 fishmeal" scores 950. The fallback covers a text that hits no entry.
int firstScore(const QString &text, std::initializer_list<ScoredWord> words, int fallback)
{
    for (const ScoredWord &entry : words) {
        if (guidedTextHasKeyword(text, QLatin1String(entry.word)))
            return entry.score;
    }
    return fallback;
}

} // namespace

GuidedBaseMixSlot guidedBaseMixSlotOf(const Ingredient &ingredient, const QString &text)
{
    // An unset form passes this test and is judged by its text alone; a form that is set must be
    // Dry.
    if (ingredient.form && *ingredient.form != RecipeLineType::Dry)
        return GuidedBaseMixSlot::None;
    static const GuidedKeywordList shelf("propylene glycol|glycerin|glycerine|glycerol|sorbate|preservative|salt");
    static const GuidedKeywordList attractor(
        "hydrolysate powder|hydrolysed powder|hydrolyzed powder|liver powder|yeast extract|betaine|amino|glm powder|"
        "green lipped mussel powder");
    static const GuidedKeywordList predigested("cpsp|pre digested fishmeal|pre-digested fishmeal|predigested fishmeal");
    static const GuidedKeywordList fishmeal("low temperature fishmeal|lt94|white fishmeal|fishmeal|fish meal");
    // "glm" is absent here but present in the next list: a fishmeal that also mentions glm can
    // still be the main fishmeal, while "glm meal" counts as a marine support meal.
    static const GuidedKeywordList sixSpecies("krill|shrimp|squid|salmon|tuna|mussel");
    static const GuidedKeywordList sevenSpecies("krill|shrimp|squid|salmon|tuna|mussel|glm");
    static const GuidedKeywordList mealOrProtein("meal|protein");
    static const GuidedKeywordList semolina("semolina");
    static const GuidedKeywordList wheat("wholemeal|wheat flour");
    static const GuidedKeywordList maize("maize|corn meal|corn flour|rice flour");
    static const GuidedKeywordList soy("soya|soy flour|soybean");
    static const GuidedKeywordList milk(
        "acid casein|caseinate|casein|whey|milk protein|vitamealo|calf milk replacer|skimmed milk|milk powder");
    static const GuidedKeywordList birdfood("birdfood|red factor|clo|nectarblend|ptx|egg biscuit");

    // The order of the tests from here on settles texts that fit several lists. Shelf support
    // comes first, so a text that hits "salt" goes there whatever else it names.
    if (shelf.foundIn(text))
        return GuidedBaseMixSlot::ShelfSupport;
    if (attractor.foundIn(text))
        return GuidedBaseMixSlot::DryAttractor;
    // Must precede the fishmeal test, because "predigested fishmeal" also contains "fishmeal" and
    // would otherwise end as MainFishmeal.
    if (predigested.foundIn(text))
        return GuidedBaseMixSlot::PredigestedFishmeal;
    if (fishmeal.foundIn(text) && !sixSpecies.foundIn(text))
        return GuidedBaseMixSlot::MainFishmeal;
    if (sevenSpecies.foundIn(text) && mealOrProtein.foundIn(text))
        return GuidedBaseMixSlot::MarineSupportMeal;
    if (semolina.foundIn(text))
        return GuidedBaseMixSlot::Semolina;
    if (wheat.foundIn(text))
        return GuidedBaseMixSlot::WheatWholemeal;
    if (maize.foundIn(text))
        return GuidedBaseMixSlot::MaizeRice;
    if (soy.foundIn(text))
        return GuidedBaseMixSlot::SoyFlour;
    if (milk.foundIn(text))
        return GuidedBaseMixSlot::MilkProtein;
    if (birdfood.foundIn(text))
        return GuidedBaseMixSlot::Birdfood;
    return GuidedBaseMixSlot::None;
}

QString guidedBaseMixSlotKey(int slot)
{
    static const char *const keys[] = {"none",           "mainFishmeal", "predigestedFishmeal", "marineSupportMeal",
                                       "semolina",       "wheatWholemeal", "maizeRice",         "soyFlour",
                                       "milkProtein",    "birdfood",     "dryAttractor",        "shelfSupport"};
    if (slot < 1 || slot > 11)
        return QStringLiteral("none");
    return QString::fromLatin1(keys[slot]);
}

int guidedBaseMixSlotOrder(int slot)
{
    // Indexed by slot value, so the position in the array is the slot and the number is its rank:
    // soy flour (7) has rank 3 and sorts before wheat (5) with rank 4. A new slot needs both an
    // entry here and a wider bound below.
    static const int orders[] = {50, 0, 1, 6, 2, 4, 5, 3, 7, 8};
    if (slot < 1 || slot > 9)
        return 50;
    return orders[slot];
}

// Scores rank ingredients within one slot; the tables use different scales, with fallbacks of 700
// or 800, so scores of different slots do not compare. A word that earns the slot but has no entry
// gets the fallback: "corn meal" is MaizeRice and scores 800.
int guidedBaseMixPreferenceScore(const Ingredient &ingredient, const QString &text)
{
    switch (guidedBaseMixSlotOf(ingredient, text)) {
    case GuidedBaseMixSlot::MainFishmeal:
        return firstScore(text, {{"low temperature fishmeal", 1000}, {"lt94", 950}, {"white fishmeal", 850},
                                 {"fishmeal", 800}, {"fish meal", 800}}, 700);
    case GuidedBaseMixSlot::PredigestedFishmeal:
        return firstScore(text, {{"cpsp 90", 1000}, {"cpsp", 950}, {"pre digested", 900}, {"pre-digested", 900},
                                 {"predigested", 900}}, 800);
    case GuidedBaseMixSlot::MarineSupportMeal:
        return firstScore(text, {{"krill meal", 900}, {"green lipped mussel meal", 850}, {"glm meal", 850},
                                 {"shrimp meal", 830}, {"squid meal", 820}, {"salmon meal", 780}, {"tuna meal", 760}},
                          700);
    case GuidedBaseMixSlot::Semolina:
        return firstScore(text, {{"pre cooked semolina", 950}, {"pre-cooked semolina", 950}, {"semolina", 900}}, 800);
    case GuidedBaseMixSlot::WheatWholemeal:
        return firstScore(text, {{"wholemeal", 950}, {"wheat flour", 900}}, 800);
    case GuidedBaseMixSlot::MaizeRice:
        return firstScore(text, {{"maize meal", 950}, {"toasted maize", 950}, {"maize flour", 900}, {"rice flour", 850}},
                          800);
    case GuidedBaseMixSlot::SoyFlour:
        return firstScore(text, {{"full fat", 950}, {"defatted", 900}, {"soya", 850}, {"soy", 850}}, 800);
    case GuidedBaseMixSlot::MilkProtein:
        return firstScore(text, {{"acid casein", 1000}, {"caseinate", 950}, {"whey protein", 900}, {"vitamealo", 850},
                                 {"calf milk replacer", 850}, {"milk powder", 800}, {"skimmed milk", 800}}, 700);
    case GuidedBaseMixSlot::Birdfood:
        return firstScore(text, {{"red factor", 950}, {"clo", 900}, {"nectarblend", 850}, {"ptx", 800}}, 700);
    default:
        return 0;
    }
}

// Checks the families in a fixed order, so a text naming both fishmeal and semolina is marine. The
// lists differ from those of the slots: "milk powder" fills the milk protein slot but has the
// family "other".
QString guidedBaseFamilyOf(const QString &text)
{
    static const GuidedKeywordList marine(
        "lt94|low temperature fishmeal|cpsp|pre-digested|predigested|fishmeal|fish meal|krill meal|shrimp meal|"
        "squid meal");
    static const GuidedKeywordList cereal(
        "semolina|wheat flour|wholemeal flour|whole meal flour|rice flour|maize flour|corn flour|maize meal|corn meal");
    static const GuidedKeywordList soy("soya flour|soy flour|defatted soya|full-fat soy|full fat soy");
    static const GuidedKeywordList milk("acid casein|casein|caseinate|whey protein|milk protein|vitamealo|lactalbumin");
    if (marine.foundIn(text))
        return QStringLiteral("marine");
    if (cereal.foundIn(text))
        return QStringLiteral("cereal_binder");
    if (soy.foundIn(text))
        return QStringLiteral("soy_plant");
    if (milk.foundIn(text))
        return QStringLiteral("milk");
    return QStringLiteral("other");
}

int guidedBaseFamilyOrder(const QString &text)
{
    // The ranks hang on the exact strings returned by guidedBaseFamilyOf; a renamed family would
    // drop to rank 4.
    const QString family = guidedBaseFamilyOf(text);
    if (family == QLatin1String("marine"))
        return 0;
    if (family == QLatin1String("cereal_binder"))
        return 1;
    if (family == QLatin1String("soy_plant"))
        return 2;
    if (family == QLatin1String("milk"))
        return 3;
    return 4;
}

// These keys are not interchangeable with the slot keys: role 3 is "marineMealSupport", whereas
// slot 3 is "marineSupportMeal".
QString guidedMarineRoleKey(int role)
{
    switch (role) {
    case 1:
        return QStringLiteral("mainFishmeal");
    case 2:
        return QStringLiteral("predigestedFishmeal");
    case 3:
        return QStringLiteral("marineMealSupport");
    case 4:
        return QStringLiteral("marineFunctionalAttractor");
    default:
        return QStringLiteral("none");
    }
}
