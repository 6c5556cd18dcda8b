/*
 * Sorts one bait ingredient into a list heading and a role label by running ordered keyword tests
 * over its name and search text, with the first match deciding. The heading test first settles
 * hook-bait intent and physical phase, then goes from shelf aids through buoyancy to base-mix
 * words. The label test is separate: bait type and strategy come first, then preservation aids,
 * then a role guessed by the keyword rules, and word lists last. Smaller tests grade attractor
 * powders, milk proteins and strategy texts, and two helpers add a caution to finished row texts.
 * Nothing is kept between calls except constant lookup tables, so the order of the tests inside a
 * function is what a change must respect.
 */
#include "guided/GuidedSuggestionTexts.h"

#include "catalog/IngredientKeywordRules.h"
#include "guided/GuidedBaseMixSlots.h"
#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedTexts.h"
#include "platform/DiagnosticSwitches.h"

#include <QSet>

namespace {

// Each word is looked up separately, so their order and distance in the text do not matter. An
// empty list gives true.
bool hasAll(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (!guidedTextHasKeyword(text, QLatin1String(word)))
            return false;
    }
    return true;
}

bool has(const QString &text, const char *word)
{
    return guidedTextHasKeyword(text, QLatin1String(word));
}

// A swallowed or lost bait leaves these in the water, so a list that offers one says so
// and points to cork, balsa and food-grade puffed materials, which do break down. The
// food-grade microballoons are sold as a food material, so "not food" would not be true of
// them; their catalog note says that they are not digested and stay in the water.
bool isSyntheticLiftMaterial(const Ingredient &ingredient)
{
    // The match is on the whole catalog id, trimmed and lower-cased, not on words in the name. A
    // new material of this sort gets its caution only once its id is listed here.
    static const QSet<QString> ids{QStringLiteral("airball_powder"), QStringLiteral("eva_foam_dust"),
                                   QStringLiteral("hollow_plastic_microspheres"),
                                   QStringLiteral("glass_bubbles_microspheres"),
                                   QStringLiteral("phenolic_microballoons")};
    return ids.contains(ingredient.id.trimmed().toLower());
}

} // namespace

QString guidedCautionedRowText(const Ingredient &ingredient, const QString &text)
{
    if (!isSyntheticLiftMaterial(ingredient))
        return text;
    // The caution goes after the finished text, so "Name — Role" keeps its beginning and gains the
    // warning at the end.
    return GuidedText::tr("%1 · not food, it stays in the water").arg(text);
}

QString guidedCautionedRowTip(const Ingredient &ingredient, const QString &tip)
{
    if (!isSyntheticLiftMaterial(ingredient))
        return tip;
    const QString caution =
        GuidedText::tr("Not food: a fish may swallow the bait, and the material does not break down, so it stays "
                       "in the water. Use cork, balsa or food-grade puffed materials first; keep this one to hook "
                       "baits.");
    // The line break is added only when a tip exists, so an empty tip does not leave a blank
    // second line.
    return tip.isEmpty() ? caution : caution + QLatin1Char('\n') + tip;
}

bool guidedHasHookbaitIntent(int baitType, const QString &primary, const QString &usagePurpose)
{
    // Wafters and pop-ups are hook baits by type, so the two texts matter only for the remaining
    // types.
    if (baitType == 1 || baitType == 2)
        return true;
    // The usage purpose may say plain "hookbait", while the primary strategy has to name a pop-up,
    // a wafter or a hard hookbait. Both are lower-cased first because the keywords are written in
    // lower case.
    static const GuidedKeywordList purposeWords("hookbait|hook bait|pop-up|popup|wafter|hard hookbait");
    static const GuidedKeywordList primaryWords("pop-up|popup|wafter|hard hookbait");
    return purposeWords.foundIn(usagePurpose.trimmed().toLower()) || primaryWords.foundIn(primary.trimmed().toLower());
}

QString guidedDryFunctionalSuggestions(const Ingredient &ingredient, const QString &searchText, int baitType,
                                       const QString &primary, const QString &usagePurpose, const QStringList &layers)
{
    // The keyword lists below read the name only. The longer search text goes just to the buoyancy
    // and slot tests, so a word that merely occurs in the search text cannot trigger one of these
    // lists.
    const QString n = ingredient.name.trimmed().toLower();
    if (n.isEmpty())
        return GuidedText::tr("Dry Functional Suggestions");
    const bool hookbait = guidedHasHookbaitIntent(baitType, primary, usagePurpose);

    // A known phase takes precedence. The liquid guess is asked only when the phase is Unknown, so
    // an ingredient with a known dry phase is not moved to the liquids by it.
    const GuidedIngredientPhase phase = guidedIngredientPhase(ingredient);
    if (phase == GuidedIngredientPhase::Liquid || phase == GuidedIngredientPhase::Flavour
        || (phase == GuidedIngredientPhase::Unknown && labGuidedIsLiquidCandidate(ingredient)))
        return GuidedText::tr("Liquid Suggestions");

    static const GuidedKeywordList shelfWords = GuidedKeywordList::literal(
        "potassium sorbate|sorbate|preservative powder|citric acid|acidifier| salt|sea salt|rock salt|sodium chloride|"
        "antioxidant|tocopherol|tocopherols|mixed tocopherols|disodium guanylate|guanylate|monosodium glutamate|msg|"
        "water activity");
    // Tested before the base-mix words, so a name holding both, such as a casein with an added
    // antioxidant, is listed under shelf support.
    if (shelfWords.foundIn(n))
        return GuidedText::tr("Shelf / Support Suggestions");

    if (baitType != 0 || hookbait) {
        static const GuidedKeywordList buoyancyNames(
            "cork|airball|pop-up base|popup base|wafter base|buoyancy|foam|foam powder|hardener for hookbait");
        if (buoyancyNames.foundIn(n)
            && (hookbait || layers.contains(GuidedText::tr("Buoyancy / density"))))
            return GuidedText::tr("Hookbait / Buoyancy Suggestions");
    } else if (labGuidedIsBuoyancyItem(searchText)) {
        // In a plain boilie a buoyant item is settled here, before the base-mix words. Otherwise a
        // lift material with "maize" or "rice flour" in its name would be offered as base mix.
        return GuidedText::tr("Dry Functional Suggestions");
    }

    // The slot outranks the name in a plain boilie: a dry attractor called "shrimp meal" stays
    // functional although the base words below would match it. With hook-bait intent the slot is
    // not asked.
    if (baitType == 0 && !hookbait
        && guidedBaseMixSlotOf(ingredient, searchText) == GuidedBaseMixSlot::DryAttractor)
        return GuidedText::tr("Dry Functional Suggestions");

    static const GuidedKeywordList marineWords("fishmeal|fish meal|lt94|lt-94|cpsp");
    // "krill" and "meal" may stand apart, so "krill antarctic meal" counts as a marine meal. A
    // hydrolysate is excluded and goes on to the base words.
    if (marineWords.foundIn(n) || (has(n, "krill") && has(n, "meal") && !has(n, "hydrolysate")))
        return GuidedText::tr("Dry Base Mix Suggestions");
    static const GuidedKeywordList baseWords = GuidedKeywordList::literal(
        "shrimp meal|squid meal|tuna meal|salmon meal|birdfood|bird food|eggfood|egg food|red factor|nectarblend|"
        "robin red|clo birdfood|biscuit|biscuit meal|red biscuit|breadcrumb|bread crumb|breadmeal|semolina|"
        "pre-cooked semolina|maize|corn meal|corn flour|cornmeal|wheat flour|wholemeal|wholemeal flour|soya|"
        "soya flour| soy |soy flour|soybean|full fat soy|full-fat soy|pea protein|lupin|rice flour|oatmeal|oat flour|"
        "casein|acid casein|calcium caseinate|sodium caseinate|whey|whey protein|milk protein|lactalbumin|peanut|"
        "peanut flour|peanut meal|tigernut|tiger nut|hemp meal|hemp flour|seed meal|nut meal");
    if (baseWords.foundIn(n))
        return GuidedText::tr("Dry Base Mix Suggestions");
    return GuidedText::tr("Dry Functional Suggestions");
}

// The first matching test gives the label, so moving a block changes results. `t` is searched as
// it arrives, without lower-casing, and the keywords are lower case.
QString guidedSuggestIngredient(const Ingredient &ingredient, const QString &t, int baitType, const QString &primary)
{
    if (ingredient.name.trimmed().isEmpty())
        return GuidedText::tr("Suggested Ingredient");
    // The bait type comes first, so one material can carry different labels: a text with "cork"
    // gives "Pop-up Structure" for type 2 and "Wafter Balance" for type 1. For type 0 it goes
    // through the general tests.
    if (baitType == 2) {
        static const GuidedKeywordList popup("cork|airball|pop-up|popup|buoyancy");
        if (popup.foundIn(t))
            return GuidedText::tr("Pop-up Structure");
    } else if (baitType == 1) {
        static const GuidedKeywordList wafter("cork|wafter|buoyancy|density");
        if (wafter.foundIn(t))
            return GuidedText::tr("Wafter Balance");
    }
    // The strategy must equal the translated label exactly. With it, potassium sorbate reads
    // "Shelf Support" instead of "Shelf Support / Preservative"; citric acid is not in this list
    // and still becomes "Shelf Support / Acidifier".
    if (primary == GuidedText::tr("Shelf stable")) {
        static const GuidedKeywordList shelf = GuidedKeywordList::literal(
            "potassium sorbate|preservative|sorbate|salt|glycerin|glycerine|propylene glycol| pg ");
        if (shelf.foundIn(t))
            return GuidedText::tr("Shelf Support");
    }
    static const GuidedKeywordList preservative("potassium sorbate|sorbate|liquid preservative|preservative");
    static const GuidedKeywordList humectant = GuidedKeywordList::literal(
        "propylene glycol| pg |glycerin|glycerine|glycerol|humectant");
    static const GuidedKeywordList acidifier("citric acid|acidifier|vinegar|acetic");
    static const GuidedKeywordList mineral("sea salt|sodium chloride|salt");
    static const GuidedKeywordList antioxidant("mixed tocopherols|tocopherols|tocopherol|antioxidant");
    if (preservative.foundIn(t))
        return GuidedText::tr("Shelf Support / Preservative");
    // The ingredient's own flag catches humectants whose text has none of the words. A
    // preservative word has already won by then, even over the flag.
    if (humectant.foundIn(t) || ingredient.isHumectant)
        return GuidedText::tr("Shelf Support / Humectant");
    if (acidifier.foundIn(t))
        return GuidedText::tr("Shelf Support / Acidifier");
    if (mineral.foundIn(t))
        return GuidedText::tr("Shelf Support / Mineral");
    if (antioxidant.foundIn(t))
        return GuidedText::tr("Shelf Support / Antioxidant");

    // The guess is made after the shelf tests, so it cannot relabel a preservative or a salt, and
    // before the word lists, which serve ingredients whose guess is not in the table.
    const QString guess = IngredientKeywordRules::guessFunctionalRoleFromName(ingredient).trimmed().toLower();
    // The table holds untranslated source strings, marked for the translation tools. It is built
    // once, so storing translated text would fix the labels to the language active at the first
    // call; the lookup translates on return instead.
    static const QHash<QString, const char *> byGuess{
        {QStringLiteral("protein"), QT_TRANSLATE_NOOP("GuidedText", "Protein / Food Base")},
        {QStringLiteral("binder"), QT_TRANSLATE_NOOP("GuidedText", "Binder / Structure")},
        {QStringLiteral("cereal"), QT_TRANSLATE_NOOP("GuidedText", "Base / Structure")},
        {QStringLiteral("birdfood"), QT_TRANSLATE_NOOP("GuidedText", "Birdfood / Carrier")},
        {QStringLiteral("fiber"), QT_TRANSLATE_NOOP("GuidedText", "Fiber / filler")},
        {QStringLiteral("soluble"), QT_TRANSLATE_NOOP("GuidedText", "Attractor / Soluble")},
        {QStringLiteral("oil"), QT_TRANSLATE_NOOP("GuidedText", "Oil / Leakage")},
    };
    if (const auto found = byGuess.constFind(guess); found != byGuess.constEnd()) {
        if (diagnosticSwitchSet("QVN_DEBUG_GUIDED_BUILDER")) {
            qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_ROLE_SOURCE] name=" << ingredient.name
                                                  << " role=" << guess << " source=functionalRoleDetector";
        }
        return GuidedText::tr(*found);
    }

    static const GuidedKeywordList marine("fishmeal|fish meal|lt94|cpsp|shrimp meal|squid meal|tuna meal|salmon meal");
    if (marine.foundIn(t) || (has(t, "krill") && has(t, "meal") && !has(t, "hydrolysate")))
        return GuidedText::tr("Protein / Food Base");
    static const GuidedKeywordList milk(
        "acid casein|calcium caseinate|sodium caseinate|casein|whey protein|whey|milk protein|lactalbumin");
    if (milk.foundIn(t))
        return GuidedText::tr("Milk Protein / Binder");
    static const GuidedKeywordList birdfood(
        "birdfood|bird food|eggfood|egg food|biscuit meal|biscuit|red factor|nectarblend|robin red|clo");
    if (birdfood.foundIn(t))
        return GuidedText::tr("Birdfood / Carrier");
    // The named families have to precede the general base list, which also contains "soya" and
    // "flour". "Soya flour" therefore becomes "Plant Protein / Base" and "peanut flour" becomes
    // "Nut / Seed Base", not "Base / Structure".
    static const GuidedKeywordList plant("soya flour|soy flour|full-fat soy|full fat soy|soybean|pea protein|lupin");
    if (plant.foundIn(t))
        return GuidedText::tr("Plant Protein / Base");
    static const GuidedKeywordList nut("tigernut|tiger nut|peanut flour|peanut meal|hemp meal|hemp flour|seed meal|nut meal");
    if (nut.foundIn(t))
        return GuidedText::tr("Nut / Seed Base");
    static const GuidedKeywordList base(
        "pre-cooked semolina|toasted maize meal|breadcrumb|bread crumb|breadmeal|red biscuit|semolina|maize meal|"
        "maize flour|maize|corn meal|corn flour|corn|wheat flour|wheat|soya|soy|rice flour|rice|cereal|flour");
    if (base.foundIn(t))
        return GuidedText::tr("Base / Structure");
    static const GuidedKeywordList binder("egg albumin|wheat gluten|gluten|binder|hardener");
    if (binder.foundIn(t))
        return GuidedText::tr("Binder / Structure");
    // The strategy labels apply only to texts that nothing above has claimed. Betaine, for
    // example, is "Attraction Signal" under this strategy, "Cold-water Signal" under the winter
    // one and "Attractor / Signal" otherwise.
    if (primary == GuidedText::tr("High attraction")) {
        static const GuidedKeywordList attraction("hydrolysate|betaine|amino|yeast|liver|krill");
        if (attraction.foundIn(t))
            return GuidedText::tr("Attraction Signal");
    }
    if (primary == GuidedText::tr("Digestibility focused")) {
        static const GuidedKeywordList digestible("hydrolysate|whey|casein|yeast|fishmeal|fish meal");
        // The word pair also accepts texts where something stands between "fish" and "protein",
        // such as "fish soluble protein".
        if (digestible.foundIn(t) || hasAll(t, {"fish", "protein"}))
            return GuidedText::tr("Digestible Protein");
    }
    if (primary == GuidedText::tr("Winter bait")) {
        static const GuidedKeywordList cold("hydrolysate|yeast|betaine|soluble");
        if (cold.foundIn(t))
            return GuidedText::tr("Cold-water Signal");
    }
    static const GuidedKeywordList flavour("flavour|flavor|sweetener");
    if (flavour.foundIn(t))
        return GuidedText::tr("Attractor / Flavour");
    static const GuidedKeywordList signal("betaine|amino");
    if (signal.foundIn(t))
        return GuidedText::tr("Attractor / Signal");
    static const GuidedKeywordList food("yeast extract|liver powder|glm|green-lipped|green lipped");
    // A yeast hydrolysate is kept out here and reaches "Attractor / Soluble" below. Liver and
    // krill have no such exception, so a krill hydrolysate stays a food signal.
    if (food.foundIn(t) || (has(t, "yeast") && !has(t, "hydrolysate")) || has(t, "liver") || has(t, "krill"))
        return GuidedText::tr("Food Signal / Attractor");
    static const GuidedKeywordList soluble("hydrolysate|extract");
    if (soluble.foundIn(t))
        return GuidedText::tr("Attractor / Soluble");
    static const GuidedKeywordList buoyancy("cork|airball|pop-up|popup|buoyancy");
    if (buoyancy.foundIn(t))
        return GuidedText::tr("Hookbait / Buoyancy");
    // Oil is tried last, so an oil whose text names a food signal, such as krill oil, keeps that
    // label unless the role guess has already said "oil".
    if (ingredient.isOil || has(t, "oil"))
        return GuidedText::tr("Oil / Leakage");
    return GuidedText::tr("Suggested Ingredient");
}

bool guidedIsMilkProteinName(const Ingredient &ingredient, const QString &searchText, const QString &text)
{
    // The slot is worked out from `searchText`, the words below from `text`. Either one is enough,
    // so a milk powder placed in another slot still counts.
    if (guidedBaseMixSlotOf(ingredient, searchText) == GuidedBaseMixSlot::MilkProtein)
        return true;
    static const GuidedKeywordList words(
        "goat milk|goat's milk|skimmed milk powder|skim milk powder|milk powder|whole milk powder|whey protein|"
        "whey concentrate|wpc|caseinate blend|sodium caseinate|calcium caseinate|acid casein|rennet casein|"
        "lactalbumin|vitamealo|calf milk replacer");
    return words.foundIn(text.toLower());
}

// The kinds are tried from specific to general: "krill hydrolysate powder" gives 1, "krill powder"
// 3 and "squid hydrolysate" 4. Trying the general words first would turn the hydrolysate powders
// into kind 4.
int guidedAttractorPowderKind(const QString &text)
{
    const QString t = text.toLower();
    static const GuidedKeywordList hydrolysate(
        "hydrolysate powder|hydrolysed powder|hydrolyzed powder|soluble fish protein|soluble protein");
    static const GuidedKeywordList yeast("yeast extract|liver powder|betaine|amino acid");
    static const GuidedKeywordList mussel("glm powder|green lipped mussel powder");
    static const GuidedKeywordList other("hydrolysate|hydrolysed|hydrolyzed|attract|stim");
    if (hydrolysate.foundIn(t))
        return 1;
    if (yeast.foundIn(t))
        return 2;
    // "meal" rules out kind 3 for krill and mussel, so "krill meal powder" ends at 0.
    const bool powderNoMeal = has(t, "powder") && !has(t, "meal");
    if (mussel.foundIn(t) || (has(t, "krill") && powderNoMeal) || (has(t, "mussel") && powderNoMeal))
        return 3;
    if (other.foundIn(t))
        return 4;
    return 0;
}

bool guidedIsHighAttractionIntent(const QString &primary, const QString &secondary)
{
    const QString a = primary.trimmed().toLower();
    const QString b = secondary.trimmed().toLower();
    // One of the two texts is enough, so a secondary "Instant" counts whatever the primary
    // strategy is.
    for (const char *word : {"high attraction", "instant", "attraction"}) {
        if (has(a, word) || has(b, word))
            return true;
    }
    return false;
}

bool guidedTextHasAttractionOrWarmWater(const QString &text)
{
    // Wider than the high-attraction test: "attractor" and warm water count here too.
    static const GuidedKeywordList words("instant|attraction|attractor|warm water|warm-water");
    return words.foundIn(text.trimmed().toLower());
}

bool guidedIsMarineMealText(const QString &text)
{
    // The text is searched as received, so the caller has to lower-case it. "krill meal" is one
    // phrase here, unlike the split test used for headings and labels.
    static const GuidedKeywordList words(
        "lt94|lt-94|fishmeal|fish meal|cpsp|pre-digested|predigested|krill meal|shrimp meal|squid meal|mussel meal");
    return words.foundIn(text);
}
