/*
 * Classifies dry ingredients by keywords and works out how much of each dry group a mix style
 * calls for. `guidedStructuredBucketOf` assigns an ingredient to a group,
 * `guidedDryTargetsForStyle` gives the grams per group, and `guidedStyleRoleOf` gives a figure for
 * one ingredient within its group. `GuidedDryTargets::of` and `guidedStyleRoleOf` read the same
 * bucket numbers 0 to 7, so a renumbering must reach both. The remaining functions are separate
 * word tests with their own lists and order, and may judge the same text differently. The keyword
 * lists are static and built on first use; no other state survives a call.
 */
#include "guided/GuidedStructuredClassifiers.h"

#include "catalog/IngredientKeywordRules.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedStyleBlueprints.h"
#include "guided/GuidedTexts.h"

namespace {

bool has(const QString &text, const char *word)
{
    return guidedTextHasKeyword(text, QLatin1String(word));
}

// Expects text that is already trimmed and lower case. "marine" alone is not enough: it needs
// "fishmeal", "heavy" or "modern" beside it, so "marine_light" is not a marine style here.
bool isMarineStyleText(const QString &w)
{
    if (w == QLatin1String("marine_fishmeal") || w == QLatin1String("marinefishmeal")
        || w == QLatin1String("modern_marine") || w == QLatin1String("modernmarine"))
        return true;
    return w.contains(QLatin1String("marine"))
           && (w.contains(QLatin1String("fishmeal")) || w.contains(QLatin1String("heavy"))
               || w.contains(QLatin1String("modern")));
}

// Narrower than the milk branch of `guidedDryTargetsForStyle`: "low_gluten_digest" takes the milk
// targets there but does not count as a milk style here, so its milk ingredients get 120 in
// `guidedStyleRoleOf`.
bool isMilkStyleText(const QString &w)
{
    return w == QLatin1String("milk_protein") || w == QLatin1String("milkprotein")
           || (w.contains(QLatin1String("milk")) && w.contains(QLatin1String("protein")));
}

} // namespace

// An unknown bucket number yields 0 g, so a caller can pass any bucket without a range check.
double GuidedDryTargets::of(int bucket) const
{
    switch (bucket) {
    case 0:
        return marine;
    case 1:
        return milk;
    case 2:
        return birdfood;
    case 3:
        return cereal;
    case 4:
        return binder;
    case 5:
        return nutSeed;
    case 6:
        return dryFunctional;
    case 7:
        return dryShelfSupport;
    default:
        return 0.0;
    }
}

// Runs from the most specific groups to the broadest, and the first hit decides. `s` is the search
// text supplied by the caller; the ingredient itself is read for its form and for the final guess.
GuidedStructuredBucket guidedStructuredBucketOf(const Ingredient &ingredient, const QString &s)
{
    // An ingredient without a form passes as dry; one with a known form other than Dry stops here.
    if (ingredient.form && *ingredient.form != RecipeLineType::Dry)
        return GuidedStructuredBucket::Other;

    static const GuidedKeywordList shelf("sorbate|benzoate|preservative|citric acid|ascorbic acid|rock salt|sea salt");
    static const GuidedKeywordList shelfMore("disodium inosinate|disodium guanylate|tocopherol|antioxidant");
    // Shelf words outrank all later groups, so "fishmeal with sea salt" lands in DryShelfSupport.
    // The caseinate exception lets a text such as "caseinate salt" through to the milk list
    // instead.
    if (shelf.foundIn(s) || (has(s, "salt") && !has(s, "caseinate")) || shelfMore.foundIn(s))
        return GuidedStructuredBucket::DryShelfSupport;

    static const GuidedKeywordList marineHydrolysateWords("cpsp|predigested|pre-digested|fishmeal|fish meal");
    static const GuidedKeywordList marineMealWords(
        "lt94|lt-94|fishmeal|fish meal|cpsp|predigested|pre-digested|krill meal|shrimp meal|squid meal|mussel meal|"
        "marine meal");
    // A hydrolysate counts as Marine when the text also names fishmeal, CPSP or a predigested
    // form; other hydrolysates go on. "fishmeal hydrolysate" is Marine, while "krill meal
    // hydrolysate" matches a marine meal word, fails the second condition and ends up in
    // DryFunctional.
    const bool hydrolysate = has(s, "hydrolysate");
    const bool marineHydrolysate = hydrolysate && marineHydrolysateWords.foundIn(s);
    const bool marineMeal = marineMealWords.foundIn(s) || (has(s, "glm") && !hydrolysate);
    if (marineMeal && (!hydrolysate || marineHydrolysate))
        return GuidedStructuredBucket::Marine;

    static const GuidedKeywordList milk("acid casein|rennet casein|casein|caseinate|whey protein|whey|milk protein|"
                                        "milk proteins|lactalbumin|skimmed milk|milk powder");
    static const GuidedKeywordList birdfood("birdfood|bird food|eggfood|egg food|red factor|nectarblend|nectar blend|"
                                            "clo|biscuit meal|robin red");
    static const GuidedKeywordList nutSeed("peanut|tigernut|tiger nut|hemp|nut flour|seed meal|pumpkin seed");
    static const GuidedKeywordList functional(
        "hydrolysate|liver powder|yeast extract|yeast|betaine|amino|glm extract|soluble|blood powder|plasma|"
        "krill hydrolysate|shrimp hydrolysate|mussel hydrolysate|extract");
    static const GuidedKeywordList binder("semolina|wheat gluten|corn gluten|gluten|binder|albumin|egg albumin|"
                                          "casein blend|hardener");
    static const GuidedKeywordList cereal(
        "wheat flour|wholemeal flour|wholemeal|maize flour|maize meal|maize|corn flour|cornmeal|corn meal|corn|"
        "rice flour|rice|barley|oatmeal|oat meal|oat|breadcrumb|bread crumb|breadmeal|flour|cereal");
    // The order settles texts that fit several lists. "peanut flour" is NutSeed before "flour" can
    // make it Cereal, and "corn gluten" is Binder before "corn" can. Moving the cereal test up
    // would pull both into Cereal.
    if (milk.foundIn(s))
        return GuidedStructuredBucket::Milk;
    if (birdfood.foundIn(s))
        return GuidedStructuredBucket::Birdfood;
    if (nutSeed.foundIn(s))
        return GuidedStructuredBucket::NutSeed;
    if (functional.foundIn(s))
        return GuidedStructuredBucket::DryFunctional;
    if (binder.foundIn(s))
        return GuidedStructuredBucket::Binder;
    if (cereal.foundIn(s))
        return GuidedStructuredBucket::Cereal;

    // Last resort when no list matched: the catalog's guess from the name. A guessed "protein"
    // becomes Milk if the text says "milk" and Marine otherwise, whatever its real source. A guess
    // without a row here gives Other.
    const QString guess = IngredientKeywordRules::guessFunctionalRoleFromName(ingredient).trimmed().toLower();
    if (guess == QLatin1String("protein"))
        return has(s, "milk") ? GuidedStructuredBucket::Milk : GuidedStructuredBucket::Marine;
    if (guess == QLatin1String("binder"))
        return GuidedStructuredBucket::Binder;
    if (guess == QLatin1String("cereal"))
        return GuidedStructuredBucket::Cereal;
    if (guess == QLatin1String("birdfood"))
        return GuidedStructuredBucket::Birdfood;
    if (guess == QLatin1String("soluble") || guess == QLatin1String("additive"))
        return GuidedStructuredBucket::DryFunctional;
    return GuidedStructuredBucket::Other;
}

// Picks a preset by style, shifts grams for the ticked labels, scales to 1000 g, and then applies
// limits for the marine fishmeal style. The preset is chosen from the raw style text `w`, but the
// closing limits depend on the canonical id, so the two can apply independently.
GuidedDryTargets guidedDryTargetsForStyle(const QString &style, const QStringList &baseCategories,
                                          const QStringList &layers)
{
    const QString canonical = guidedStyleIdOf(style);
    const QString w = style.trimmed().toLower();
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_STYLE_NORMALIZED] raw=" << style << " normalized=" << w
                                          << " canonical=" << canonical;
    auto is = [&w](std::initializer_list<const char *> ids) {
        for (const char *id : ids) {
            if (w == QLatin1String(id))
                return true;
        }
        return false;
    };
    auto c = [&w](const char *word) { return w.contains(QLatin1String(word)); };

    // This is the fallback for a style that no branch below recognises. It adds up to 1000, as
    // does each preset that may replace it; keep that when editing a row, or the scaling below
    // will alter the numbers.
    GuidedDryTargets t{180, 120, 100, 280, 170, 40, 70, 40};
    // The first matching branch wins, so the broad word tests depend on their place.
    // "high_protein_milk" contains both "milk" and "protein" and takes the milk row before the
    // "high" plus "protein" test is reached.
    if (isMarineStyleText(w))
        t = {420, 70, 40, 240, 120, 0, 70, 40};
    else if (is({"milk_protein", "milkprotein", "low_gluten_digest", "lowglutendigest"}) || (c("milk") && c("protein"))
             || c("low_gluten") || c("lowgluten"))
        t = {80, 320, 60, 260, 160, 0, 80, 40};
    else if (is({"birdfood_mix", "birdfoodmix", "birdfood_heavy", "birdfoodheavy"}) || c("birdfood"))
        t = {100, 70, 280, 260, 150, 0, 90, 50};
    else if (is({"nut_seed_mix", "nutseedmix"}) || (c("nut") && c("seed")) || c("nut_seed") || c("nutseed"))
        t = {80, 70, 80, 260, 160, 250, 70, 30};
    else if (is({"high_protein_foodbait", "highproteinfoodbait", "high_digest_session", "highdigestsession",
                 "competition_hard", "competitionhard"})
             || (c("high") && c("protein")) || (c("high") && c("digest")) || c("competition"))
        t = {260, 220, 80, 190, 120, 0, 90, 40};
    else if (is({"high_attraction", "highattraction", "sweet_carp_high_attraction", "sweetcarphighattraction"})
             || c("attraction") || (c("sweet") && c("carp")))
        t = {220, 100, 80, 220, 120, 0, 210, 50};
    else if (is({"soluble_stick_mix", "solublestickmix", "winter_slow", "winterslow"}) || c("soluble")
             || (c("winter") && c("slow")))
        t = {180, 80, 60, 180, 80, 0, 340, 80};

    // Labels are matched by exact equality with the translated text. The caller has to pass them
    // in the same translated form; a label in another language or spelling simply shifts nothing.
    const QString fishmealLabel = GuidedText::tr("Fishmeal / marine meal");
    const QString milkLabel = GuidedText::tr("Milk protein");
    // Each shift takes from cereal and binder exactly what it adds to its own group, here 40 + 40
    // = 80, so the total stays at 1000. Several labels add up.
    if (baseCategories.contains(fishmealLabel)) {
        t.cereal -= 40;
        t.binder -= 40;
        t.marine += 80;
    }
    if (baseCategories.contains(milkLabel)) {
        t.cereal -= 35;
        t.binder -= 35;
        t.milk += 70;
    }
    if (baseCategories.contains(GuidedText::tr("Birdfood"))) {
        t.cereal -= 40;
        t.binder -= 30;
        t.birdfood += 70;
    }
    if (baseCategories.contains(GuidedText::tr("Nut / seed"))) {
        t.nutSeed += 70;
        t.cereal -= 40;
        t.binder -= 30;
    }
    if (layers.contains(GuidedText::tr("Attraction"))) {
        t.cereal -= 25;
        t.binder -= 15;
        t.dryFunctional += 40;
    }
    // Any of the three labels triggers this shift, and it is applied once even when all three are
    // present.
    if (layers.contains(GuidedText::tr("Shelf stability")) || baseCategories.contains(GuidedText::tr("Preservative support"))
        || baseCategories.contains(GuidedText::tr("Humectant liquid system"))) {
        t.cereal -= 15;
        t.binder -= 15;
        t.dryShelfSupport += 30;
    }
    // Stacked shifts can push a carrier below zero. The soluble row with fishmeal, milk and
    // birdfood ticked takes binder from 80 to 80 - 40 - 35 - 30 = -25, which becomes 0.
    double *fields[] = {&t.marine, &t.milk, &t.birdfood, &t.cereal, &t.binder, &t.nutSeed, &t.dryFunctional,
                        &t.dryShelfSupport};
    for (double *field : fields)
        *field = std::max(0.0, *field);
    const double sum = t.sum();
    // Raising a negative value to zero adds grams, so the total has to be scaled back. In the
    // example above the groups then sum to 1025, and each is multiplied by 1000 / 1025: marine
    // goes from 260 to about 254.
    if (sum > 1e-6) {
        for (double *field : fields)
            *field *= 1000.0 / sum;
    }
    // Logged before the marine limits, so for a marine fishmeal style these figures can differ
    // from the ones in the FINAL line.
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_DRY_TARGETS] style=" << style << " marine=" << t.marine
                                          << " milk=" << t.milk << " birdfood=" << t.birdfood << " cereal=" << t.cereal
                                          << " binder=" << t.binder << " nutSeed=" << t.nutSeed
                                          << " functional=" << t.dryFunctional << " shelfDry=" << t.dryShelfSupport;

    // Each step moves grams between groups without changing the sum. The marine preset without
    // labels passes untouched: milk 70, carriers 360 and marine 420 are all within the limits.
    if (canonical == QLatin1String("marine_fishmeal")) {
        const double milkCap = baseCategories.contains(milkLabel) ? 160.0 : 120.0;
        if (t.milk > milkCap) {
            t.marine += t.milk - milkCap;
            t.milk = milkCap;
        }
        // The sum is taken once, before either value changes, so both shrink by the same factor
        // and keep their ratio. Carriers of 280 + 170 = 450 become about 267.6 + 162.4 = 430, and
        // marine gains the 20.
        const double carriers = t.binder + t.cereal;
        if (carriers > 430.0) {
            t.binder *= 430.0 / carriers;
            t.cereal *= 430.0 / carriers;
            t.marine += carriers - 430.0;
        }
        // Fills marine up to 350 from the other groups in proportion, leaving functional and shelf
        // grams alone. With marine at 200 and a rest of 690, the take is 150 and the rest is
        // scaled by 540 / 690. At most half the rest is taken, so marine may stay under 350 when
        // the rest is small.
        if (t.marine < 350.0) {
            const double rest = t.binder + t.cereal + t.milk + t.birdfood + t.nutSeed;
            if (rest > 1e-6) {
                const double take = std::min(rest * 0.5, 350.0 - t.marine);
                const double factor = (rest - take) / rest;
                t.binder *= factor;
                t.cereal *= factor;
                t.milk *= factor;
                t.birdfood *= factor;
                t.nutSeed *= factor;
                t.marine += take;
            }
        }
    }
    qCDebug(lcGuided).noquote().nospace()
        << "[LAB_GUIDED_DRY_TARGETS_FINAL] style=" << canonical << " marine=" << t.marine << " milk=" << t.milk
        << " birdfood=" << t.birdfood << " cereal=" << t.cereal << " binder=" << t.binder << " nutSeed=" << t.nutSeed
        << " dryFunctional=" << t.dryFunctional << " dryShelfSupport=" << t.dryShelfSupport << " sum=" << t.sum();
    return t;
}

// Works from text alone and in another order than `guidedStructuredBucketOf`: attractor powders
// and binders first, shelf words last. "fishmeal with sea salt" is therefore Marine here but
// DryShelfSupport there, and "semolina" is Cereal here but Binder there. Do not treat the two
// results as interchangeable.
GuidedDryFunctionalKind guidedDryFunctionalKindOf(const QString &t)
{
    static const GuidedKeywordList attractor("hydrolysate powder|liver hydrolysate powder|krill hydrolysate powder");
    static const GuidedKeywordList attractorMore(
        "liver powder|yeast extract|glm powder|green-lipped powder|green lipped powder|betaine|amino");
    // The paired words need not stand together: "squid hydrolysate, spray dried powder" is an
    // attractor powder. A hydrolysate that does not mention powder has to match another word to be
    // one.
    if (attractor.foundIn(t) || (has(t, "hydrolysate") && has(t, "powder")) || attractorMore.foundIn(t)
        || (has(t, "spice") && has(t, "powder")))
        return GuidedDryFunctionalKind::AttractorPowder;
    static const GuidedKeywordList binder("egg albumin|wheat gluten|vital gluten");
    // Binder words outrank the protein lists, so "milk protein binder" is a Binder. Plain "gluten"
    // next to "lactalbumin" is left for the milk list.
    if (binder.foundIn(t) || (has(t, "gluten") && !has(t, "lactalbumin")) || has(t, "binder") || has(t, "hardener"))
        return GuidedDryFunctionalKind::Binder;
    static const GuidedKeywordList marine("lt94|lt-94|cpsp|krill meal|shrimp meal|squid meal|marine meal|"
                                          "predigested fishmeal|pre-digested fishmeal|pre digested fishmeal|fishmeal|"
                                          "fish meal");
    if (marine.foundIn(t))
        return GuidedDryFunctionalKind::Marine;
    static const GuidedKeywordList milk("acid casein|casein|caseinate|whey|milk protein|milk proteins|lactalbumin");
    if (milk.foundIn(t))
        return GuidedDryFunctionalKind::Milk;
    static const GuidedKeywordList plant("soya flour|soy flour|full-fat soy|full fat soy|defatted soya|defatted soy|"
                                         "soy protein|soya protein|pea protein");
    if (plant.foundIn(t))
        return GuidedDryFunctionalKind::PlantProtein;
    static const GuidedKeywordList cereal("semolina|wheat flour|wholemeal flour|wholemeal|maize flour|maize meal|"
                                          "corn flour|cornmeal|corn meal|rice flour|oatmeal|biscuit meal|bread crumb|"
                                          "breadcrumb");
    if (cereal.foundIn(t))
        return GuidedDryFunctionalKind::Cereal;
    static const GuidedKeywordList shelf("potassium sorbate|sorbate|citric acid|sea salt|rock salt|sodium chloride");
    static const GuidedKeywordList shelfMore("tocopherol|tocopherols|mixed tocopherols|antioxidant|disodium guanylate");
    if (shelf.foundIn(t) || (has(t, "salt") && !has(t, "caseinate")) || shelfMore.foundIn(t))
        return GuidedDryFunctionalKind::ShelfSupport;
    return GuidedDryFunctionalKind::Other;
}

// Selects the rule rows by `bucket` and returns the figure of the first row whose words occur in
// `s`, or the bucket's own default. The style matters in two places: milk ingredients, and
// semolina.
double guidedStyleRoleOf(const QString &s, int bucket, const QString &style)
{
    const QString w = style.trimmed().toLower();
    const bool marineStyle = isMarineStyleText(w);
    const bool milkStyle = isMilkStyleText(w);
    // One prepared list per rule row, in table order.
    static const GuidedKeywordList k0("cpsp|pre-digested|predigested");
    static const GuidedKeywordList k1("lt94|lt-94|fishmeal|fish meal");
    static const GuidedKeywordList k2("krill meal|shrimp meal|squid meal|mussel meal|marine meal");
    static const GuidedKeywordList k3("acid casein");
    static const GuidedKeywordList k4("casein|caseinate|whey|milk protein|milk proteins|lactalbumin");
    static const GuidedKeywordList k5("semolina");
    static const GuidedKeywordList k6("wheat flour|wholemeal flour|wholemeal");
    static const GuidedKeywordList k7("maize flour|maize meal|maize|rice flour|rice");
    static const GuidedKeywordList k8("gluten|albumin|binder|hardener");
    static const GuidedKeywordList k9("krill hydrolysate|fish hydrolysate|hydrolysate");
    static const GuidedKeywordList k10("liver powder|yeast extract|yeast");
    static const GuidedKeywordList k11("betaine|amino");
    static const GuidedKeywordList k12("blood powder|plasma");
    static const GuidedKeywordList k13("potassium sorbate|sorbate|citric acid");
    static const GuidedKeywordList k14("sea salt|rock salt|sodium chloride|salt");
    static const GuidedKeywordList k15("disodium inosinate|disodium guanylate");
    static const GuidedKeywordList k16("preservative|tocopherol|antioxidant");
    switch (bucket) {
    case 0:
        // The predigested words are tested first because such names usually contain "fishmeal"
        // too: "pre-digested fishmeal" gives 120, not 250.
        if (k0.foundIn(s))
            return 120;
        if (k1.foundIn(s))
            return 250;
        if (k2.foundIn(s))
            return 80;
        return 200;
    case 1:
        // Outside a milk style every milk ingredient gets 120, whatever its name. Within one,
        // "acid casein" must be tested before plain "casein", or it would get 160 instead of 150.
        if (!milkStyle)
            return 120;
        if (k3.foundIn(s))
            return 150;
        if (k4.foundIn(s))
            return 160;
        return 150;
    case 2:
    case 5:
        return 160;
    case 3:
        if (k5.foundIn(s))
            return marineStyle ? 160 : 220;
        if (k6.foundIn(s))
            return 180;
        if (k7.foundIn(s))
            return 160;
        return 180;
    case 4:
        // Same semolina row as in the cereal bucket, so semolina gets 220, or 160 in a marine
        // style, whichever of the two buckets the caller passes.
        if (k5.foundIn(s))
            return marineStyle ? 160 : 220;
        if (k8.foundIn(s))
            return 80;
        return 180;
    case 6:
        // Hydrolysates come first, so a yeast hydrolysate gets 40 rather than the 30 of the yeast
        // row.
        if (k9.foundIn(s))
            return 40;
        if (k10.foundIn(s))
            return 30;
        if (k11.foundIn(s))
            return 10;
        if (k12.foundIn(s))
            return 30;
        return 40;
    case 7:
        // Specific additives precede the general words: "potassium sorbate preservative" gives 3,
        // not the 5 of the preservative row, and an unrecognised shelf item gets 10 like salt.
        if (k13.foundIn(s))
            return 3;
        if (k14.foundIn(s))
            return 10;
        if (k15.foundIn(s))
            return 3;
        if (k16.foundIn(s))
            return 5;
        return 10;
    // An unknown bucket still yields a usable 180 here, whereas `GuidedDryTargets::of` gives 0 for
    // it.
    default:
        return 180;
    }
}

// A plain word test without the caseinate exception of `guidedStructuredBucketOf`, so a "caseinate
// salt" counts as a shelf additive here while its bucket is Milk.
bool guidedIsShelfAdditive(const QString &searchText)
{
    static const GuidedKeywordList words("potassium sorbate|sorbate|preservative powder|preservative|salt|sea salt|"
                                         "rock salt|sodium chloride|citric acid|acidifier|antioxidant|tocopherol");
    return words.foundIn(searchText);
}

// Plain "gluten", "binder" and "hardener" are not in this list but are in that of
// `guidedIsFunctionalPowderOrBinder`, so "corn gluten" passes that test and fails this one.
bool guidedIsSolubleAttractorOrBinder(const QString &searchText)
{
    static const GuidedKeywordList words("hydrolysate powder|liver hydrolysate powder|krill hydrolysate powder|"
                                         "fish protein hydrolysate powder|liver powder|yeast extract|betaine|amino|"
                                         "egg albumin|wheat gluten|vital gluten");
    return words.foundIn(searchText);
}

// Broad words such as "flour" and "cereal" make this test overlap with its neighbours. "wheat
// gluten flour" passes this one, the soluble attractor test and the functional powder test, so a
// caller that needs one answer must fix the order in which it asks.
bool guidedIsBaseBulkIngredient(const QString &searchText)
{
    static const GuidedKeywordList words(
        "semolina|wholemeal flour|wholemeal|wheat flour|wheat bran|maize meal|maize flour|maize|corn meal|cornmeal|"
        "corn flour|corn|rice flour|soya flour|soy flour|full-fat soy|full fat soy|birdfood|biscuit meal|fishmeal|"
        "fish meal|lt94|lt-94|cpsp|pre-digested fishmeal|predigested fishmeal|casein|calcium caseinate|"
        "sodium caseinate|whey|milk protein|cereal|flour|oatmeal|oat flour|oat|peanut flour|hemp meal|pea protein|"
        "lupin");
    return words.foundIn(searchText);
}

bool guidedIsFunctionalPowderOrBinder(const QString &searchText)
{
    static const GuidedKeywordList words("hydrolysate powder|liver powder|liver hydrolysate powder|"
                                         "krill hydrolysate powder|yeast extract|betaine|amino|glm powder|"
                                         "green-lipped powder|green lipped powder|hardener|egg albumin|wheat gluten|"
                                         "vital gluten|gluten|binder");
    return words.foundIn(searchText);
}
