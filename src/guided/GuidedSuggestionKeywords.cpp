/*
 * Turns the labels picked in the guided builder into flat lists of ingredient search words, and
 * classifies base ingredients by the words in their search text. The choice functions hand
 * constant tables to lookup for one label or to titled for a list of labels, and both pass the
 * words of a fitting row through expand. labGuidedCollectSuggestions joins the strategy, purpose,
 * category and layer lists, while the catalog names and the HTML block build on the strategy list
 * alone. Labels are compared in translated form, so callers must pass text in the language
 * currently in use.
 */
#include "guided/GuidedSuggestionKeywords.h"

#include "catalog/IngredientNameLocalizer.h"

#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedSupportTexts.h"
#include "guided/GuidedTexts.h"

#include <QList>
#include <QSet>

namespace {

// Pairs one choice label with its search words. Both pointers refer to string literals, which live
// as long as the program, so rows can be written in place at a call and passed on without copying
// any text.
struct Row
{
    // Holds the untranslated source label. QT_TRANSLATE_NOOP in the tables just marks it for the
    // translation tools; the translation is looked up at each comparison, so no table has to be
    // rebuilt when the language changes.
    const char *label;
    const char *keywords; // '|'-separated; "@P" stands for the preservation keywords
};

// Splits the words of a row at '|' and puts the whole preservation list in place of the token
// "@P". For instance "popup|pop-up|airball|cork|@P" gives 4 words plus 23, so 27. Order is kept
// and repeats are not removed here; callers that need unique words must merge them afterwards.
QStringList expand(const char *keywords)
{
    QStringList out;
    // Splitting an empty string yields a list with one empty word rather than an empty list, so a
    // row without keywords has to be answered before the split.
    if (!*keywords)
        return out;
    for (const QString &word : QString::fromUtf8(keywords).split(QLatin1Char('|'))) {
        // The token has to stand alone between two separators. Joined to other characters it would
        // be taken for an ordinary search word.
        if (word == QLatin1String("@P"))
            out += guidedPreservationKeywords();
        else
            out << word;
    }
    return out;
}

// Finds the words for one label by comparing it with the translation of each row in turn. The
// comparison is exact, including case and spaces, so trimming is up to the caller. An unknown
// label gives an empty list, which callers cannot tell apart from a row without keywords.
QStringList lookup(const QString &text, std::initializer_list<Row> rows)
{
    for (const Row &row : rows) {
        // The first row that fits ends the search. If two labels of a table shared one
        // translation, the later row could not be reached, so translations within a table need to
        // stay distinct.
        if (text == GuidedText::tr(row.label))
            return expand(row.keywords);
    }
    return {};
}

} // namespace

// The list is built on the first call and kept until the program ends, so callers may hold on to
// the returned reference. C++ guarantees that this first initialisation is thread-safe.
const QStringList &guidedPreservationKeywords()
{
    // The text is glued together from adjacent literals, so each piece but the last must end in
    // '|'. Without it the last word of one piece and the first word of the next would fuse into a
    // single keyword.
    static const QStringList words = QStringLiteral(
        "salt|sea salt|sodium chloride|potassium sorbate|sorbate|preservative|liquid preservative|citric acid|"
        "acidifier|vinegar|acetic|propylene glycol|pg|glycerin|glycerine|glycerol|humectant|antioxidant|tocopherol|"
        "tocopherols|mixed tocopherols|low water|water activity").split(QLatin1Char('|'));
    return words;
}

// Gathers words from four sources and then removes repeats, so a word keeps the place of the first
// source that names it. With "Balanced", "Low cost", type 0 and no known budget, the primary row
// gives 6 words, the secondary row adds maize and soya, and the type adds nothing new: 8 words in
// total.
QStringList labGuidedStrategySuggestions(const QString &primary, const QString &secondary, const QString &budget,
                                         int recipeType)
{
    QStringList working;
    // The primary label is looked up first so that its words lead the result. The label is not
    // trimmed, so surrounding spaces would make the lookup come back empty.
    working += lookup(primary,
                      {{QT_TRANSLATE_NOOP("GuidedText", "Balanced"), "fishmeal|birdfood|cereal|binder|semolina|wheat"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Food bait"),
                        "fishmeal|milk protein|cereal|birdfood|casein|digestible|binder"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Low-cost formulation"),
                        "semolina|maize|soya|wheat|cereal|breadcrumb"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Popup balanced"),
                        "popup|airball|cork|semolina|milk|egg albumin|flavour"},
                       {QT_TRANSLATE_NOOP("GuidedText", "High buoyancy"), "airball|cork|popup|lightweight|buoyancy"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Washed-out / visual"),
                        "popup|flavour|colour|color|visual|attractor"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Wafter balanced"),
                        "wafter|cork|semolina|milk protein|egg albumin|density"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Neutral buoyancy"), "wafter|cork|density|neutral|binder"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Winter bait"),
                        "hydrolysate|yeast|liver|soluble|betaine|milk|low oil"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Spring / autumn bait"),
                        "fishmeal|birdfood|yeast|krill|liver|cereal"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Summer bait"), "fishmeal|krill|birdfood|liver|oil|yeast|glm"},
                       {QT_TRANSLATE_NOOP("GuidedText", "High attraction"),
                        "hydrolysate|yeast extract|liver|krill|glm|betaine|amino|soluble"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Digestibility focused"),
                        "predigested|hydrolysate|milk protein|whey|yeast|fish protein|casein"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Shelf stable"), "@P"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Pop-up"),
                        "airball|cork|popup|egg albumin|whey|casein|flavour|soluble"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Wafter"),
                        "wafter|cork|semolina|milk protein|egg albumin|binder|flavour"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Hard hookbait"),
                        "egg albumin|casein|binder|wheat gluten|hardener|semolina|cork"}});
    // Secondary labels exist in two wordings, such as "Nuisance fish resistance" and "Nuisance
    // fish resistant". Each wording needs its own row because the comparison takes whole labels;
    // dropping one would silently lose the words for choices that use it.
    working += lookup(secondary,
                      {{QT_TRANSLATE_NOOP("GuidedText", "Low leakage"), "binder|casein|wheat gluten|low leakage"},
                       {QT_TRANSLATE_NOOP("GuidedText", "High leakage"), "soluble|hydrolysate|fishmeal|betaine"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Nuisance fish resistance"), "binder|hardener|egg albumin"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Crayfish / crab resistance"),
                        "hardener|egg albumin|casein|cork"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Fast leakage"), "soluble|hydrolysate|betaine|amino"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Slow leakage"), "binder|casein|milk protein"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Flavour / sweetener"), "flavour|sweetener|attractor"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Cold water"), "soluble|hydrolysate|yeast|low oil"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Warm water"), "fishmeal|birdfood|oil|krill"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Instant action"), "hydrolysate|amino|betaine|soluble"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Long session"), "fishmeal|cereal|birdfood|milk protein"},
                       {QT_TRANSLATE_NOOP("GuidedText", "High pressure water"), "natural|subtle|fishmeal|birdfood"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Nuisance fish resistant"), "binder|hardener|egg albumin"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Crayfish / crab resistant"), "hardener|egg albumin|casein|cork"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Low cost"), "semolina|maize|soya|wheat|cereal"},
                       {QT_TRANSLATE_NOOP("GuidedText", "Premium / competition"),
                        "krill|glm|liver|hydrolysate|yeast extract"}});
    // The type contributes words whatever the labels are, so for types 0 to 2 the result is not
    // empty even when no label is recognised. Other type values add nothing.
    if (recipeType == 0)
        working += expand("fishmeal|birdfood|binder|cereal");
    else if (recipeType == 1)
        working += expand("wafter|cork|density|egg albumin|semolina");
    else if (recipeType == 2)
        working += expand("airball|cork|popup|lightweight|egg albumin");
    // The budget comes last, so its words rank behind those of the strategies and the type. A
    // budget label other than these two adds no words.
    working += lookup(budget, {{QT_TRANSLATE_NOOP("GuidedText", "Economy"), "semolina|maize|soya|wheat|cereal"},
                               {QT_TRANSLATE_NOOP("GuidedText", "Premium"), "krill|glm|liver|hydrolysate|premium"}});
    QStringList result;
    QSet<QString> seen;
    for (const QString &keyword : std::as_const(working)) {
        const QString trimmed = keyword.trimmed();
        if (trimmed.isEmpty())
            continue;
        // The lower-cased form serves for comparison alone; the trimmed word goes into the result
        // with its own capitals. The set answers the repeat test while the list keeps the order,
        // which a QSet by itself would not.
        const QString key = trimmed.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        result << trimmed;
    }
    return result;
}

// Looks up a single purpose and returns the row's words as they stand, so repeats inside a row
// would stay until labGuidedCollectSuggestions merges them. Unlike the strategy labels, the
// purpose is trimmed first, so " Hookbait " is recognised as "Hookbait".
QStringList labGuidedPurposeSuggestions(const QString &usagePurpose)
{
    const QString text = usagePurpose.trimmed();
    if (text.isEmpty())
        return {};
    // A purpose can list several spellings of one ingredient, such as "fishmeal|fish meal" or
    // "soya flour|soy flour", so that catalog texts using either form can be matched. "Custom /
    // experimental" has a row without words and therefore ends in an empty list, just like an
    // unknown purpose.
    return lookup(
        text,
        {{QT_TRANSLATE_NOOP("GuidedText", "Feeding boilie"),
          "fishmeal|fish meal|lt94|cpsp|birdfood|bird food|eggfood|egg food|biscuit meal|cereal|flour|wheat|wheat flour|"
          "semolina|maize|maize meal|maize flour|soya|soya flour|soy flour|rice|rice flour|breadcrumb|biscuit|"
          "peanut flour|hemp meal|protein|milk protein|casein|acid casein|calcium caseinate|sodium caseinate|whey|"
          "whey protein|lactalbumin|egg albumin|binder|wheat gluten|yeast"},
         {QT_TRANSLATE_NOOP("GuidedText", "Hookbait"), "binder|egg albumin|casein|hardener|flavour|attractor"},
         {QT_TRANSLATE_NOOP("GuidedText", "Hard hookbait"), "egg albumin|casein|binder|wheat gluten|hardener|cork"},
         {QT_TRANSLATE_NOOP("GuidedText", "Pop-up hookbait"),
          "popup|pop-up|airball|cork|buoyancy|egg albumin|casein|flavour|sweetener"},
         {QT_TRANSLATE_NOOP("GuidedText", "High-attraction pop-up"),
          "popup|airball|cork|hydrolysate|flavour|sweetener|betaine|amino|yeast extract"},
         {QT_TRANSLATE_NOOP("GuidedText", "Washed-out pop-up"),
          "popup|airball|cork|milk protein|casein|pale|washed|subtle"},
         {QT_TRANSLATE_NOOP("GuidedText", "Cold-water pop-up"),
          "popup|airball|cork|hydrolysate|yeast|betaine|low oil|soluble"},
         {QT_TRANSLATE_NOOP("GuidedText", "Long-session pop-up"),
          "popup|airball|cork|binder|casein|egg albumin|slow release"},
         {QT_TRANSLATE_NOOP("GuidedText", "Hard pop-up"), "popup|airball|cork|hardener|egg albumin|casein|binder"},
         {QT_TRANSLATE_NOOP("GuidedText", "Shelf-stable pop-up"), "popup|pop-up|airball|cork|@P"},
         {QT_TRANSLATE_NOOP("GuidedText", "Wafter hookbait"), "wafter|cork|density|egg albumin|semolina|binder"},
         {QT_TRANSLATE_NOOP("GuidedText", "Balanced wafter"),
          "wafter|cork|density|semolina|milk protein|binder|egg albumin"},
         {QT_TRANSLATE_NOOP("GuidedText", "High-attraction wafter"),
          "wafter|cork|hydrolysate|yeast extract|liver|krill|betaine|flavour"},
         {QT_TRANSLATE_NOOP("GuidedText", "Cold-water wafter"), "wafter|cork|hydrolysate|yeast|betaine|soluble|low oil"},
         {QT_TRANSLATE_NOOP("GuidedText", "Long-session wafter"),
          "wafter|cork|fishmeal|birdfood|milk protein|binder|slow release"},
         {QT_TRANSLATE_NOOP("GuidedText", "Hard wafter"), "wafter|cork|hardener|egg albumin|casein|binder"},
         {QT_TRANSLATE_NOOP("GuidedText", "Shelf-stable wafter"), "wafter|cork|@P"},
         {QT_TRANSLATE_NOOP("GuidedText", "Instant attraction bait"),
          "hydrolysate|yeast extract|liver|krill|betaine|amino|soluble"},
         {QT_TRANSLATE_NOOP("GuidedText", "Long-session food bait"),
          "fishmeal|fish meal|lt94|cpsp|birdfood|bird food|biscuit meal|cereal|flour|wheat flour|maize meal|"
          "maize flour|soya flour|soy flour|breadcrumb|milk protein|casein|whey|yeast|digestible"},
         {QT_TRANSLATE_NOOP("GuidedText", "Prebaiting bait"),
          "cereal|flour|birdfood|bird food|biscuit meal|fishmeal|fish meal|bulk|maize|maize meal|maize flour|semolina|"
          "wheat|wheat flour|soya|soya flour|soy flour|soybean|full-fat soy|full fat soy|lupin|breadcrumb|cost"},
         {QT_TRANSLATE_NOOP("GuidedText", "Shelf-stable bait"), "@P"},
         {QT_TRANSLATE_NOOP("GuidedText", "Freezer bait"),
          "fishmeal|fish meal|lt94|cpsp|birdfood|bird food|milk protein|casein|whey|lactalbumin|egg albumin|semolina|"
          "maize meal|wheat flour|fresh|soluble"},
         {QT_TRANSLATE_NOOP("GuidedText", "Winter bait"), "hydrolysate|yeast|liver|betaine|soluble|low oil|milk protein"},
         {QT_TRANSLATE_NOOP("GuidedText", "Summer bait"), "fishmeal|krill|birdfood|liver|oil|yeast"},
         {QT_TRANSLATE_NOOP("GuidedText", "Custom / experimental"), ""}});
}

namespace {

// Serves choices where several labels can be active at once. The outer loop runs over the titles,
// so the order of the result follows the caller's list and not the table. A title given twice adds
// its words twice, and one without a row is skipped.
QStringList titled(const QStringList &titles, std::initializer_list<Row> rows)
{
    QStringList out;
    for (const QString &title : titles) {
        const QString trimmed = title.trimmed();
        // There is no early exit after a hit, unlike in lookup: if several rows had the same
        // translated label, the words of each would be added.
        for (const Row &row : rows) {
            if (trimmed == GuidedText::tr(row.label))
                out += expand(row.keywords);
        }
    }
    return out;
}

// Removes blanks and repeats under the same rule as the end of labGuidedStrategySuggestions: trim,
// compare lower-cased, keep the first. For example "Whey", " whey " and "" become the single entry
// "Whey". A change to the rule in one place has to be made in the other, or merged lists and pure
// strategy lists would differ.
QStringList mergedOnce(const QStringList &working)
{
    QStringList result;
    QSet<QString> seen;
    for (const QString &keyword : working) {
        const QString trimmed = keyword.trimmed();
        if (trimmed.isEmpty())
            continue;
        const QString key = trimmed.toLower();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        result << trimmed;
    }
    return result;
}

} // namespace

// Layers overlap on purpose-built words such as hydrolysate and casein, and the overlap is passed
// on: "Attraction" with "Digestibility" yields hydrolysate twice. Code that uses this list without
// the collecting function has to cope with that.
QStringList labGuidedFunctionalLayerSuggestions(const QStringList &layers)
{
    return titled(
        layers,
        {{QT_TRANSLATE_NOOP("GuidedText", "Attraction"),
          "hydrolysate|yeast extract|liver|krill|glm|betaine|amino|flavour|sweetener"},
         {QT_TRANSLATE_NOOP("GuidedText", "Digestibility"), "predigested|hydrolysate|whey|casein|yeast|fish protein|low oil"},
         {QT_TRANSLATE_NOOP("GuidedText", "Protein boost"), "fishmeal|whey|casein|soya protein|milk protein|egg albumin"},
         {QT_TRANSLATE_NOOP("GuidedText", "Solubility / leakage"), "soluble|hydrolysate|yeast|liver|sugar|dextrose"},
         {QT_TRANSLATE_NOOP("GuidedText", "Hardness / durability"), "egg albumin|casein|binder|wheat gluten|hardener"},
         {QT_TRANSLATE_NOOP("GuidedText", "Shelf stability"), "@P"},
         {QT_TRANSLATE_NOOP("GuidedText", "Buoyancy / density"), "cork|airball|popup|wafter|buoyancy|density"},
         {QT_TRANSLATE_NOOP("GuidedText", "Oil / energy"), "oil|salmon oil|fish oil|hemp oil|fat"},
         {QT_TRANSLATE_NOOP("GuidedText", "Colour / visual signal"), "colour|color|paprika|beta-carotene|spirulina"},
         {QT_TRANSLATE_NOOP("GuidedText", "Flavour / sweetener"), "flavour|flavor|sweetener|scopex|vanilla|fruit"},
         {QT_TRANSLATE_NOOP("GuidedText", "Cold-water activation"),
          "hydrolysate|yeast|betaine|soluble|low oil|milk protein"},
         {QT_TRANSLATE_NOOP("GuidedText", "Warm-water food signal"), "fishmeal|krill|birdfood|liver|oil|yeast"},
         {QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal"), "fishmeal|birdfood|cereal|milk protein|yeast"},
         {QT_TRANSLATE_NOOP("GuidedText", "Nuisance fish resistance"), "binder|hardener|egg albumin|casein|wheat gluten"},
         {QT_TRANSLATE_NOOP("GuidedText", "Crayfish / crab resistance"), "hardener|egg albumin|casein|binder|cork"},
         {QT_TRANSLATE_NOOP("GuidedText", "Premium competition signal"),
          "krill|glm|liver|hydrolysate|yeast extract|premium"},
         {QT_TRANSLATE_NOOP("GuidedText", "Low-cost formulation"), "semolina|maize|wheat|soya|cereal"}});
}

// Works like the layer function but with the table of base-mix categories. Several labels here are
// also tested by the suggestion pool, so changing a label in this table alone would leave the two
// out of step.
QStringList labGuidedIngredientRoleSuggestions(const QStringList &categories)
{
    return titled(
        categories,
        {{QT_TRANSLATE_NOOP("GuidedText", "Base / structure"),
          "semolina|maize|maize meal|maize flour|corn meal|corn flour|wheat|wheat flour|soya|soya flour|soy flour|rice|"
          "rice flour|cereal|flour|breadcrumb|biscuit meal|binder|birdfood"},
         {QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
          "fishmeal|fish meal|lt94|cpsp|whey|whey protein|casein|calcium caseinate|sodium caseinate|milk protein|"
          "soya protein|soya flour|soy flour|soybean|pea protein|lupin|peanut flour|peanut meal|hemp meal|egg albumin"},
         {QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
          "egg albumin|casein|wheat gluten|gluten|binder|hardener|semolina"},
         {QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"),
          "semolina|pre-cooked semolina|maize|maize meal|maize flour|toasted maize meal|corn|corn meal|corn flour|wheat|"
          "wheat flour|soya flour|soy flour|rice|rice flour|cereal|flour|breadcrumb|bread crumb|breadmeal|biscuit meal|"
          "red biscuit"},
         {QT_TRANSLATE_NOOP("GuidedText", "Birdfood"),
          "birdfood|bird food|red factor|nectarblend|robin red|eggfood|egg food|biscuit|clo|clo birdfood"},
         {QT_TRANSLATE_NOOP("GuidedText", "Milk protein"),
          "casein|whey|whey protein|lactalbumin|milk protein|acid casein|calcium caseinate|sodium caseinate"},
         {QT_TRANSLATE_NOOP("GuidedText", "Fishmeal / marine meal"),
          "fishmeal|fish meal|lt94|cpsp|predigested fishmeal|pre-digested fishmeal|krill meal|squid|squid meal|shrimp|"
          "shrimp meal|tuna|tuna meal|salmon|salmon meal"},
         {QT_TRANSLATE_NOOP("GuidedText", "Nut / seed"),
          "tiger nut|tigernut|peanut|peanut flour|peanut meal|hemp|hemp meal|hemp flour|seed|seed meal|nut meal"},
         {QT_TRANSLATE_NOOP("GuidedText", "Digestible bulk"), "predigested|hydrolysate|yeast|rice|cereal"},
         {QT_TRANSLATE_NOOP("GuidedText", "Oil / energy support"), "oil|salmon oil|fish oil|hemp oil|fat"},
         {QT_TRANSLATE_NOOP("GuidedText", "Hardening binder"), "egg albumin|casein|wheat gluten|hardener|binder"},
         {QT_TRANSLATE_NOOP("GuidedText", "Low-leakage structure"), "binder|casein|egg albumin|semolina|wheat gluten"},
         {QT_TRANSLATE_NOOP("GuidedText", "Attractor carrier"), "semolina|birdfood|milk protein|cereal|soluble"},
         {QT_TRANSLATE_NOOP("GuidedText", "Colour / visual support"), "colour|color|paprika|beta-carotene|spirulina"},
         {QT_TRANSLATE_NOOP("GuidedText", "Durability support"), "binder|hardener|egg albumin|casein|wheat gluten"},
         {QT_TRANSLATE_NOOP("GuidedText", "Pop-up base"), "popup|pop-up|airball|cork|buoyancy"},
         {QT_TRANSLATE_NOOP("GuidedText", "Wafter base"), "wafter|cork|buoyancy|density"},
         {QT_TRANSLATE_NOOP("GuidedText", "Lightweight structure"), "cork|airball|lightweight|buoyancy"},
         {QT_TRANSLATE_NOOP("GuidedText", "Buoyancy support"), "cork|airball|popup|buoyancy"},
         {QT_TRANSLATE_NOOP("GuidedText", "Density balancing ingredient"), "semolina|maize|milk protein|density|wafter"},
         {QT_TRANSLATE_NOOP("GuidedText", "Low-free-water base"), "dry|binder|cereal|semolina|milk protein"},
         {QT_TRANSLATE_NOOP("GuidedText", "Dry binder structure"), "egg albumin|casein|wheat gluten|binder"},
         {QT_TRANSLATE_NOOP("GuidedText", "Salt / mineral support"), "salt|sea salt|sodium chloride|mineral"},
         {QT_TRANSLATE_NOOP("GuidedText", "Humectant liquid system"),
          "glycerin|glycerine|glycerol|propylene glycol|pg|humectant"},
         {QT_TRANSLATE_NOOP("GuidedText", "Preservative support"),
          "potassium sorbate|preservative|liquid preservative|sorbate|citric acid|acidifier|vinegar|acetic|antioxidant|"
          "tocopherol|tocopherols|mixed tocopherols"},
         {QT_TRANSLATE_NOOP("GuidedText", "Low-oil base"), "low oil|milk protein|cereal|birdfood|hydrolysate"},
         {QT_TRANSLATE_NOOP("GuidedText", "Soluble protein support"), "hydrolysate|soluble|yeast|whey"},
         {QT_TRANSLATE_NOOP("GuidedText", "Digestible carrier"), "rice|cereal|yeast|predigested"}});
}

// Puts an ingredient into the first group whose word list is found in its text. The words are
// tested as written, and the hydrolysate test is case-sensitive, so the text is expected in lower
// case. The group names are returned in English and are not translated.
QString labGuidedBaseSubgroup(const QString &text)
{
    static const GuidedKeywordList exempt("cpsp|predigested fishmeal|pre-digested fishmeal");
    // A hydrolysate gets no subgroup at all, which differs from "Other Base", the answer for text
    // that fits no group. The listed product words are exempt, so "pre-digested fishmeal
    // hydrolysate" goes on to the groups.
    if (text.contains(QLatin1String("hydrolysate")) && !exempt.foundIn(text))
        return {};
    // The order of the groups decides overlapping cases and must be kept. A "soya flour" also
    // holds the cereal word "flour", and reaches the plant protein group just because that one is
    // tested first. Likewise "biscuit meal" is settled as a cereal before the birdfood word
    // "biscuit" is tried.
    static const QList<QPair<QString, GuidedKeywordList>> groups{
        {QStringLiteral("Plant Protein / Legume"),
         GuidedKeywordList("soya flour|soy flour|full-fat soy|full fat soy|soya|soy|soybean|pea protein|lupin")},
        {QStringLiteral("Binder / Structure"), GuidedKeywordList("egg albumin|binder|wheat gluten|gluten|hardener")},
        {QStringLiteral("Cereal / Carrier"),
         GuidedKeywordList("semolina|wheat flour|wheat|maize meal|maize flour|maize|corn meal|corn flour|corn|rice flour|"
                           "rice|cereal|flour|breadcrumb|bread crumb|breadmeal|biscuit meal|red biscuit|"
                           "toasted maize meal|pre-cooked semolina")},
        {QStringLiteral("Birdfood / Carrier"),
         GuidedKeywordList("birdfood|bird food|eggfood|egg food|red factor|nectarblend|robin red|clo birdfood|biscuit")},
        {QStringLiteral("Fishmeal / Marine"),
         GuidedKeywordList("fishmeal|fish meal|lt94|cpsp|predigested fishmeal|pre-digested fishmeal|krill meal|"
                           "shrimp meal|squid meal|tuna meal|salmon meal")},
        {QStringLiteral("Milk Protein"),
         GuidedKeywordList("casein|acid casein|calcium caseinate|sodium caseinate|whey|whey protein|milk protein|"
                           "lactalbumin")},
        {QStringLiteral("Nut / Seed"),
         GuidedKeywordList("peanut flour|peanut meal|tiger nut|tigernut|hemp meal|hemp flour|seed meal|nut meal")},
    };
    for (const auto &group : groups) {
        if (group.second.foundIn(text))
            return group.first;
    }
    return QStringLiteral("Other Base");
}

// Gives the value of the first list found in the text, with 0 for text that holds none of the
// words. The values are fixed ranks and do not add up: text naming both semolina and casein scores
// 120, not 200.
int labGuidedBaseKeywordScore(const QString &text)
{
    // This exemption is wider than the one for the subgroup, since it also takes plain fishmeal.
    // So "fishmeal hydrolysate" has an empty subgroup but scores 80 here.
    static const GuidedKeywordList exempt("cpsp|predigested fishmeal|pre-digested fishmeal|fishmeal|fish meal");
    if (text.contains(QLatin1String("hydrolysate")) && !exempt.foundIn(text))
        return 0;
    // The lists have to stay sorted from the highest value down, because the first hit is returned
    // as the best. "wheat flour" also holds "wheat" (60) and "flour" (40), and gets its 120
    // because that list comes first.
    static const QList<QPair<int, GuidedKeywordList>> values{
        {120, GuidedKeywordList("semolina|wheat flour")},
        {110, GuidedKeywordList("maize meal|maize flour")},
        {100, GuidedKeywordList("corn meal|corn flour|rice flour|soya flour|soy flour")},
        {90, GuidedKeywordList("full-fat soy|full fat soy|lt94|cpsp")},
        {80, GuidedKeywordList("birdfood|eggfood|red factor|nectarblend|clo birdfood|fishmeal|fish meal|casein|"
                               "whey protein")},
        {70, GuidedKeywordList("milk protein|egg albumin|wheat gluten|peanut flour|tiger nut|tigernut")},
        {60, GuidedKeywordList("wheat|maize|corn|rice|cereal|biscuit meal|whey|hemp meal")},
        {40, GuidedKeywordList("flour|biscuit")},
    };
    for (const auto &entry : values) {
        if (entry.second.foundIn(text))
            return entry.first;
    }
    return 0;
}

// The lists are joined in the order strategy, purpose, category, layer before the merge, so a word
// found in several of them keeps its strategy position. The strategy part is already free of
// repeats; merging again is needed for those between and inside the other parts.
QStringList labGuidedCollectSuggestions(const QString &primary, const QString &secondary, const QString &budget,
                                        int recipeType, const QString &usagePurpose, const QStringList &categories,
                                        const QStringList &layers)
{
    return mergedOnce(labGuidedStrategySuggestions(primary, secondary, budget, recipeType)
                      + labGuidedPurposeSuggestions(usagePurpose) + labGuidedIngredientRoleSuggestions(categories)
                      + labGuidedFunctionalLayerSuggestions(layers));
}

// Matches the catalog against the strategy words alone; purpose, categories and layers have no
// influence here. The names come in the order the matcher returns its hits, and the limit is
// handed to the matcher, not applied afterwards.
QStringList labGuidedStrategyCatalogMatchNames(const IngredientCatalog *catalog, const DisplayLanguage &language,
                                               const QString &primary, const QString &secondary,
                                               const QString &budget, int recipeType, int limit)
{
    // The pointer is used for each hit below, so a null catalog has to leave here. An empty
    // catalog could give no names and is answered the same way.
    if (!catalog || catalog->isEmpty())
        return {};
    const QStringList keywords = labGuidedStrategySuggestions(primary, secondary, budget, recipeType);
    if (keywords.isEmpty())
        return {};
    QStringList names;
    for (const GuidedKeywordMatch &match : labGuidedMatchIngredientsByKeywords(catalog, keywords, limit))
        names << IngredientNameLocalizer::displayName(catalog->at(match.catalogIndex), language);
    return names;
}

// Builds the block from top to bottom: heading, roles, one of three catalog sections, closing
// note. The heading and the note appear in each case, so the result is never empty.
QString labGuidedSuggestionDirectionHtml(const IngredientCatalog *catalog, const DisplayLanguage &language,
                                         const QString &primary, const QString &secondary, const QString &budget,
                                         int recipeType)
{
    // Both translations and catalog names go through this before they are joined to the markup. A
    // name such as "A & B <fine>" would otherwise be read as tags and entities.
    auto esc = [](const QString &text) { return text.toHtmlEscaped(); };
    QString html = QStringLiteral("<h3>") + esc(GuidedText::tr("Suggested Ingredient Direction")) + QStringLiteral("</h3>");
    // The roles depend on the two strategy labels and not on the catalog, so they are shown even
    // when the catalog is missing. The paragraph is left out when neither label gives a role.
    const QStringList roles =
        GuidedSupport::labGuidedStrategyRoles(primary) + GuidedSupport::labGuidedSecondaryRoles(secondary);
    if (!roles.isEmpty())
        html += QStringLiteral("<p><b>") + esc(GuidedText::tr("Recommended roles:")) + QStringLiteral("</b> ")
                + esc(roles.join(QStringLiteral(", "))) + QStringLiteral("</p>");
    // A missing catalog is reported ahead of a missing strategy, since choosing a strategy would
    // not produce any matches without one.
    if (!catalog || catalog->isEmpty()) {
        html += QStringLiteral("<p>") + esc(GuidedText::tr("Catalog not available.")) + QStringLiteral("</p>");
    } else if (primary == GuidedText::tr("No target")) {
        // Without this branch the recipe type would still supply words, for instance fishmeal and
        // birdfood for type 0, and the block would list matches although no primary strategy was
        // chosen.
        html += QStringLiteral("<p>") + esc(GuidedText::tr("Choose a primary strategy to see suggestions."))
                + QStringLiteral("</p>");
    } else {
        const QStringList names = labGuidedStrategyCatalogMatchNames(catalog, language, primary, secondary, budget,
                                                                     recipeType, 12);
        html += QStringLiteral("<p><b>") + esc(GuidedText::tr("Catalog matches:")) + QStringLiteral("</b></p>");
        // An empty name list gets its own sentence, so that the "Catalog matches:" caption is not
        // followed by an empty list.
        if (names.isEmpty()) {
            html += QStringLiteral("<p>") + esc(GuidedText::tr("No matching catalog ingredients found for this strategy."))
                    + QStringLiteral("</p>");
        } else {
            html += QStringLiteral("<ul>");
            for (const QString &name : names)
                html += QStringLiteral("<li>") + esc(name) + QStringLiteral("</li>");
            html += QStringLiteral("</ul>");
        }
    }
    return html + QStringLiteral("<p style=\"color:#aaa;\">")
           + esc(GuidedText::tr("Suggestions are based on simple strategy/category matching only. They are not "
                                "automatically added to the recipe yet."))
           + QStringLiteral("</p>");
}
