/*
 * Turns free style texts into a small set of style ids and picks the built-in boilie blueprint
 * that fits a request. The blueprints are constant rows of plain C strings;
 * guidedBuiltinBlueprints turns them into Qt lists and translates their labels on each call.
 * guidedStyleBlueprint reduces the style text with guidedStyleIdOf and the other answers with
 * guidedUnderscoreKeyText, then looks up a row by its id. No state is kept between calls, and
 * balanced_commercial is the answer wherever nothing more specific matches.
 */
#include "guided/GuidedStyleBlueprints.h"

#include "guided/GuidedTexts.h"

#include <initializer_list>
#include <iterator>

namespace {

/** One built-in blueprint as constant data; unset lists are null. */
struct BlueprintRow
{
    // Unique key of the row. guidedStyleBlueprint looks rows up by these literal ids, so renaming
    // one here without changing it there makes the lookup fall back to the balanced row.
    const char *id = nullptr;
    // Source text of the label, not yet translated.
    const char *displayName = nullptr;
    // Not unique: both marine rows carry marine_fishmeal, so a style id alone does not identify a
    // row.
    const char *styleId = nullptr;
    // Nine slots, all filled by the shelf-stable marine row; a tenth category needs a larger
    // array. Slots a row does not use are null and are skipped by labels().
    const char *baseCategories[9] = {};
    // Six slots, all filled by the marine feeding row.
    const char *functionalLayers[6] = {};
    // Keywords are split at '|' without trimming, so a blank beside the bar would become part of a
    // word. Where a list runs over several literals, each piece but the last must end in '|', or
    // two words fuse into one.
    const char *requiredDryBase = nullptr;
    // Set by the marine feeding row only; the other rows yield an empty list.
    const char *preferredDryBase = nullptr;
    // Left unset by the shelf-stable marine row.
    const char *preferredDryFunctional = nullptr;
    const char *preferredLiquid = nullptr;
    // Set by the shelf-stable marine row only.
    const char *preferredShelf = nullptr;
};

// The six built-in blueprints, one row each. Labels are marked for the
// "GuidedText" context and translated when the list is built, so a language
// switch shows at the next call; keyword lists are '|'-separated lower case.
constexpr BlueprintRow kBlueprints[] = {
    {
        .id = "boilie_marine_fishmeal_feeding",
        .displayName = QT_TRANSLATE_NOOP("GuidedText", "Marine fishmeal feeding boilie"),
        .styleId = "marine_fishmeal",
        .baseCategories = {QT_TRANSLATE_NOOP("GuidedText", "Base / structure"),
                           QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                           QT_TRANSLATE_NOOP("GuidedText", "Fishmeal / marine meal"),
                           QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"),
                           QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                           QT_TRANSLATE_NOOP("GuidedText", "Digestible bulk")},
        .functionalLayers = {QT_TRANSLATE_NOOP("GuidedText", "Attraction"),
                             QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                             QT_TRANSLATE_NOOP("GuidedText", "Solubility / leakage"),
                             QT_TRANSLATE_NOOP("GuidedText", "Protein boost"),
                             QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal"),
                             QT_TRANSLATE_NOOP("GuidedText", "Warm-water food signal")},
        .requiredDryBase = "lt94|low temperature fishmeal|cpsp|pre-digested fishmeal|predigested fishmeal|"
                           "pre-digested|predigested|fishmeal|fish meal|semolina|wheat flour|wholemeal flour|"
                           "whole meal flour|soya flour|soy flour|defatted soya|full-fat soy|full fat soy|rice flour|"
                           "maize flour|corn flour|maize meal|corn meal",
        .preferredDryBase = "acid casein|casein|calcium caseinate|sodium caseinate|whey protein|milk protein|"
                            "vitamealo|lactalbumin|birdfood|clo",
        .preferredDryFunctional = "krill hydrolysate powder|fish hydrolysate powder|liver powder|"
                                  "liver hydrolysate powder|yeast|betaine|glm|green lipped mussel|squid",
        .preferredLiquid = "krill hydrolysate|fish protein hydrolysate|liver hydrolysate|liquid yeast|csl|"
                           "corn steep liquor|salmon oil|fish oil|krill flavour|squid flavour",
    },
    {
        .id = "boilie_balanced_commercial_feeding",
        .displayName = QT_TRANSLATE_NOOP("GuidedText", "Balanced commercial feeding boilie"),
        .styleId = "balanced_commercial",
        .baseCategories = {QT_TRANSLATE_NOOP("GuidedText", "Base / structure"),
                           QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                           QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"),
                           QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                           QT_TRANSLATE_NOOP("GuidedText", "Digestible bulk"),
                           QT_TRANSLATE_NOOP("GuidedText", "Fishmeal / marine meal"),
                           QT_TRANSLATE_NOOP("GuidedText", "Milk protein")},
        .functionalLayers = {QT_TRANSLATE_NOOP("GuidedText", "Attraction"),
                             QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                             QT_TRANSLATE_NOOP("GuidedText", "Solubility / leakage"),
                             QT_TRANSLATE_NOOP("GuidedText", "Protein boost")},
        .requiredDryBase = "semolina|wheat flour|wholemeal flour|soya flour|soy flour|rice flour|maize flour|"
                           "corn flour|maize meal|corn meal|fishmeal|fish meal|lt94|acid casein|whey protein|"
                           "milk protein|vitamealo",
        .preferredDryFunctional = "krill hydrolysate powder|fish hydrolysate powder|yeast|liver powder|betaine",
        .preferredLiquid = "csl|corn steep liquor|liquid yeast|fish hydrolysate|krill hydrolysate|flavour",
    },
    {
        .id = "boilie_birdfood_feeding",
        .displayName = QT_TRANSLATE_NOOP("GuidedText", "Birdfood feeding boilie"),
        .styleId = "birdfood_mix",
        .baseCategories = {QT_TRANSLATE_NOOP("GuidedText", "Base / structure"),
                           QT_TRANSLATE_NOOP("GuidedText", "Birdfood"),
                           QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"),
                           QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                           QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                           QT_TRANSLATE_NOOP("GuidedText", "Milk protein")},
        .functionalLayers = {QT_TRANSLATE_NOOP("GuidedText", "Attraction"),
                             QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                             QT_TRANSLATE_NOOP("GuidedText", "Solubility / leakage"),
                             QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal")},
        .requiredDryBase = "birdfood|eggfood|clo|nectarblend|red factor|semolina|wheat flour|wholemeal flour|"
                           "soya flour|soy flour|rice flour|acid casein|whey protein|vitamealo",
        .preferredDryFunctional = "yeast|liver powder|krill hydrolysate powder|betaine",
        .preferredLiquid = "csl|liquid yeast|flavour|sweetener",
    },
    {
        .id = "boilie_milk_protein_feeding",
        .displayName = QT_TRANSLATE_NOOP("GuidedText", "Milk protein feeding boilie"),
        .styleId = "milk_protein",
        .baseCategories = {QT_TRANSLATE_NOOP("GuidedText", "Base / structure"),
                           QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                           QT_TRANSLATE_NOOP("GuidedText", "Milk protein"),
                           QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                           QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier")},
        .functionalLayers = {QT_TRANSLATE_NOOP("GuidedText", "Attraction"),
                             QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                             QT_TRANSLATE_NOOP("GuidedText", "Protein boost"),
                             QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal")},
        .requiredDryBase = "acid casein|casein|caseinate|whey protein|milk protein|vitamealo|lactalbumin|semolina|"
                           "wheat flour|rice flour|soya flour|soy flour",
        .preferredDryFunctional = "yeast|liver powder|betaine|hydrolysate powder",
        .preferredLiquid = "milk flavour|cream flavour|sweetener|liquid yeast",
    },
    {
        .id = "boilie_nut_seed_feeding",
        .displayName = QT_TRANSLATE_NOOP("GuidedText", "Nut / seed feeding boilie"),
        .styleId = "nut_seed_mix",
        .baseCategories = {QT_TRANSLATE_NOOP("GuidedText", "Base / structure"),
                           QT_TRANSLATE_NOOP("GuidedText", "Nut / seed"),
                           QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"),
                           QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                           QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                           QT_TRANSLATE_NOOP("GuidedText", "Milk protein")},
        .functionalLayers = {QT_TRANSLATE_NOOP("GuidedText", "Attraction"),
                             QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                             QT_TRANSLATE_NOOP("GuidedText", "Oil / energy"),
                             QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal")},
        .requiredDryBase = "peanut flour|tigernut|tiger nut|hemp|nut|seed|semolina|wheat flour|soya flour|soy flour|"
                           "rice flour|acid casein|whey protein|vitamealo",
        .preferredDryFunctional = "yeast|betaine",
        .preferredLiquid = "nut flavour|sweetener|oil",
    },
    {
        .id = "boilie_shelf_stable_marine",
        .displayName = QT_TRANSLATE_NOOP("GuidedText", "Shelf-stable marine boilie"),
        .styleId = "marine_fishmeal",
        .baseCategories = {QT_TRANSLATE_NOOP("GuidedText", "Base / structure"),
                           QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                           QT_TRANSLATE_NOOP("GuidedText", "Fishmeal / marine meal"),
                           QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"),
                           QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                           QT_TRANSLATE_NOOP("GuidedText", "Low-free-water base"),
                           QT_TRANSLATE_NOOP("GuidedText", "Salt / mineral support"),
                           QT_TRANSLATE_NOOP("GuidedText", "Humectant liquid system"),
                           QT_TRANSLATE_NOOP("GuidedText", "Preservative support")},
        .functionalLayers = {QT_TRANSLATE_NOOP("GuidedText", "Attraction"),
                             QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                             QT_TRANSLATE_NOOP("GuidedText", "Shelf stability"),
                             QT_TRANSLATE_NOOP("GuidedText", "Solubility / leakage"),
                             QT_TRANSLATE_NOOP("GuidedText", "Protein boost")},
        .requiredDryBase = "lt94|low temperature fishmeal|cpsp|pre-digested fishmeal|predigested fishmeal|fishmeal|"
                           "semolina|soya flour|soy flour|wheat flour|wholemeal flour|rice flour|acid casein|"
                           "whey protein",
        .preferredLiquid = "propylene glycol|glycerin|glycerine|liquid preservative|krill hydrolysate|"
                           "fish protein hydrolysate",
        .preferredShelf = "propylene glycol|glycerin|glycerine|potassium sorbate|sorbate|liquid preservative|salt|"
                          "rock salt|citric acid",
    },
};

QStringList words(const char *list)
{
    // Covers the unset lists. An empty text must not reach split(), which would return one empty
    // word, and an empty word is found in every text.
    if (!list || !*list)
        return {};
    // The words keep the order of the table, and repeated words would be kept as well.
    return QString::fromUtf8(list).split(QLatin1Char('|'));
}

// The array size is deduced, so one template serves both the nine category slots and the six layer
// slots.
template<std::size_t N>
QStringList labels(const char *const (&texts)[N])
{
    QStringList out;
    for (const char *text : texts) {
        // Null slots are left out, so the result holds only real labels, in row order. The
        // translation happens here at run time, in the language active at the call.
        if (text)
            out << GuidedText::tr(text);
    }
    return out;
}

// A plain, case-sensitive substring test: the caller has to pass lower-case text, and a short word
// also hits inside longer ones, as "nut" does in "coconut".
bool containsAny(const QString &text, std::initializer_list<const char *> list)
{
    for (const char *word : list) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

} // namespace

// Accepts display names, blueprint ids and style ids alike. A style id it returned maps to itself
// when passed in again, so calling it twice does no harm; a new id or keyword should keep that
// property. The tests run from exact ids to loose words, and the first match returns.
QString guidedStyleIdOf(const QString &styleText)
{
    QString k = styleText.trimmed().toLower();
    // Each separator is replaced one by one and runs are not collapsed: "Fish-Meal" becomes
    // "fish_meal" and is recognised below, while "Fish - Meal" becomes "fish___meal" and is not.
    for (QChar &c : k) {
        if (c == QLatin1Char('-') || c == QLatin1Char(' ') || c == QLatin1Char('/'))
            c = QLatin1Char('_');
    }
    // The prefix test takes in every id that starts with "boilie_marine", not just the feeding
    // blueprint.
    if (k == QLatin1String("boilie_marine_fishmeal_feeding") || k.startsWith(QLatin1String("boilie_marine")))
        return QStringLiteral("marine_fishmeal");
    if (k == QLatin1String("boilie_balanced_commercial_feeding"))
        return QStringLiteral("balanced_commercial");
    if (k == QLatin1String("boilie_sweet_creamy_milk_feeding"))
        return QStringLiteral("milk_protein");
    if (k == QLatin1String("boilie_birdfood_feeding"))
        return QStringLiteral("birdfood_mix");
    if (k == QLatin1String("boilie_nut_seed_feeding"))
        return QStringLiteral("nut_seed_mix");
    // Neither key has a style of its own, so both share the balanced one.
    if (k == QLatin1String("boilie_insect_feeding") || k == QLatin1String("boilie_spicy_feeding"))
        return QStringLiteral("balanced_commercial");
    // This key holds none of the words tested further down, so without this line it would end up
    // as balanced_commercial.
    if (k == QLatin1String("boilie_fruit_feeding"))
        return QStringLiteral("high_attraction");
    // From here on a word anywhere in the key decides, and the order of the tests ranks mixed
    // names: "Sweet Milk Nut" gives milk_protein, although "nut" and "sweet" would match too.
    // "modern_marine" also ends here as marine_fishmeal.
    if (containsAny(k, {"marine", "fishmeal", "fish_meal"}))
        return QStringLiteral("marine_fishmeal");
    // Catches boilie_milk_protein_feeding as well, which has no exact test above.
    if (k.contains(QLatin1String("milk")))
        return QStringLiteral("milk_protein");
    if (containsAny(k, {"birdfood", "bird_food"}))
        return QStringLiteral("birdfood_mix");
    // Must stay behind the marine, milk and birdfood tests, since these short words match easily.
    if (containsAny(k, {"nut", "seed"}))
        return QStringLiteral("nut_seed_mix");
    if (containsAny(k, {"high_protein", "foodbait", "food_bait"}))
        return QStringLiteral("high_protein_foodbait");
    if (containsAny(k, {"attraction", "sweet"}))
        return QStringLiteral("high_attraction");
    if (containsAny(k, {"soluble", "stick", "winter"}))
        return QStringLiteral("soluble_stick_mix");
    if (k.contains(QLatin1String("custom")))
        return QStringLiteral("custom");
    // Reached by an empty text and by every name without a known word, so callers get a usable id
    // in all cases.
    return QStringLiteral("balanced_commercial");
}

// Unlike the key in guidedStyleIdOf, runs of separators shrink to one underscore here. Only outer
// white space is trimmed: a leading hyphen stays as a leading underscore.
QString guidedUnderscoreKeyText(const QString &text)
{
    QString out = text.trimmed().toLower();
    out.replace(QLatin1Char('-'), QLatin1Char('_'));
    out.replace(QLatin1Char('/'), QLatin1Char('_'));
    out.replace(QLatin1Char(' '), QLatin1Char('_'));
    // One pass replaces pairs and can leave new ones, hence the loop: "Shelf - Life" becomes
    // "shelf___life", then "shelf__life", then "shelf_life". Each pass shortens the text, so the
    // loop ends.
    while (out.contains(QLatin1String("__")))
        out.replace(QLatin1String("__"), QLatin1String("_"));
    return out;
}

// Builds a fresh list in table order on each call. Caching the result would freeze the labels in
// the language of the first call.
QList<GuidedBlueprint> guidedBuiltinBlueprints()
{
    QList<GuidedBlueprint> list;
    list.reserve(int(std::size(kBlueprints)));
    for (const BlueprintRow &row : kBlueprints) {
        GuidedBlueprint b;
        b.id = QString::fromUtf8(row.id);
        // Only the display name and the two label lists are translated; ids and keywords stay the
        // same in every language, so code can compare them directly.
        b.displayName = GuidedText::tr(row.displayName);
        b.styleId = QString::fromUtf8(row.styleId);
        b.baseCategories = labels(row.baseCategories);
        b.functionalLayers = labels(row.functionalLayers);
        b.requiredDryBase = words(row.requiredDryBase);
        b.preferredDryBase = words(row.preferredDryBase);
        b.preferredDryFunctional = words(row.preferredDryFunctional);
        b.preferredLiquid = words(row.preferredLiquid);
        b.preferredShelf = words(row.preferredShelf);
        list << b;
    }
    return list;
}

// For a boilie, a shelf request is settled first, then the style decides; other bait types go
// straight to the balanced row. The blueprint is returned as a copy, because the list it is taken
// from ends with the call.
GuidedBlueprint guidedStyleBlueprint(int baitType, const QString &styleText, const QString &usagePurpose,
                                     const QString &primary, const QString &secondary)
{
    const QList<GuidedBlueprint> table = guidedBuiltinBlueprints();
    // Returns a pointer into the local table, or null for an unknown id. The pointer is valid only
    // inside this function, which is why the callers below dereference it in their return
    // statement.
    auto byId = [&table](const char *id) -> const GuidedBlueprint * {
        for (const GuidedBlueprint &blueprint : table) {
            if (blueprint.id == QLatin1String(id))
                return &blueprint;
        }
        return nullptr;
    };
    if (baitType == 0) {
        // The reduced id drives the choice, so a display name and a blueprint id of the same style
        // lead to the same row.
        const QString s = guidedStyleIdOf(styleText);
        const QString t = styleText.trimmed().toLower();
        const QString u = guidedUnderscoreKeyText(usagePurpose);
        const QString p = guidedUnderscoreKeyText(primary);
        const QString q = guidedUnderscoreKeyText(secondary);
        // Comes before the style choice and overrules it: a birdfood style with "Shelf life" as
        // its primary answer gets the shelf-stable marine row. The keys are lower case by now, so
        // the spelling "SHELF" counts too.
        if (p.contains(QLatin1String("shelf")) || q.contains(QLatin1String("shelf")) || u.contains(QLatin1String("shelf"))) {
            if (const GuidedBlueprint *found = byId("boilie_shelf_stable_marine"))
                return *found;
        }
        // Kept for styles without a row of their own, such as high_attraction, soluble_stick_mix
        // or custom.
        const char *target = "boilie_balanced_commercial_feeding";
        if (s == QLatin1String("marine_fishmeal") || t.contains(QLatin1String("modern_marine")))
            target = "boilie_marine_fishmeal_feeding";
        else if (s == QLatin1String("birdfood_mix"))
            target = "boilie_birdfood_feeding";
        else if (s == QLatin1String("milk_protein"))
            target = "boilie_milk_protein_feeding";
        else if (s == QLatin1String("nut_seed_mix"))
            target = "boilie_nut_seed_feeding";
        // A target id without a row is not an error here; control moves on to the balanced lookup
        // below.
        if (const GuidedBlueprint *found = byId(target))
            return *found;
    }
    // The direct way for every bait type other than 0, whatever its style, purpose and other
    // answers say.
    if (const GuidedBlueprint *found = byId("boilie_balanced_commercial_feeding"))
        return *found;
    // An empty blueprint is the result only if the balanced row itself is not in the table.
    return {};
}
