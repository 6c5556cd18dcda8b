/*
 * Builds the text that ingredient searches run against and holds the matching rules for it. Stored
 * text and queries both go through normalizeSearchText, so they meet in one form. A search text
 * grows as a list of terms beside a set of those already taken: names and fields first, then words
 * implied by the nutrition numbers, then words triggered by what has been collected so far, and
 * that order matters. English words bring their translations with them, so a query needs no
 * translating. Cache keys condense row data and language into one string.
 */
#include "IngredientSearch.h"

#include "catalog/IngredientNameLocalizer.h"
#include "catalog/QvnCategoryRegistry.h"
#include "catalog/ReferenceCodes.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QHash>
#include <QVarLengthArray>

#include <array>

namespace IngredientSearch {

namespace {

// Underscores and hyphens count as blanks so that ids and names meet: "fish_meal" and "fish-meal"
// normalise to the same text. isNormalized repeats this list; a separator added here alone would
// survive in text that takes its short cut.
bool isSeparator(QChar c)
{
    switch (c.unicode()) {
    case '_':
    case '-':
    case '/':
    case '|':
    case ',':
    case ';':
        return true;
    default:
        return c.isSpace();
    }
}

// English key words to their words in the eight other interface languages, with
// and without accents, so a query typed in any of them finds the same terms.
const QHash<QString, QStringList> &synonymTable()
{
    // Built on first use and constant afterwards. Each key is a single word, because
    // addTermWithSynonyms looks up word by word and would not find a phrase. The values may be
    // phrases and are normalised when added, so "pop-up" and "pop up" end up as one term.
    static const QHash<QString, QStringList> table = [] {
        QHash<QString, QStringList> t;
        // insert() replaces the list of a key that is already there, so a key repeated in a later
        // row would lose its earlier words.
        const auto row = [&t](std::initializer_list<const char *> keys,
                              std::initializer_list<const char *> words) {
            QStringList list;
            for (const char *w : words)
                list << QString::fromUtf8(w);
            for (const char *k : keys)
                t.insert(QString::fromUtf8(k), list);
        };
        row({"protein"}, {"eiweiß", "eiweiss", "protéine", "proteina", "eiwit", "białko", "bialko"});
        row({"high"}, {"hoch", "hoher", "hoog", "alto", "alta", "wysoki", "visok", "élevé", "eleve"});
        row({"low"}, {"niedrig", "laag", "bajo", "bassa", "niski", "nisko"});
        row({"digestibility", "digestible"},
            {"verdaulichkeit", "digestibilité", "digestibilite", "digestibilidad", "digeribilità",
             "digeribilita", "verteerbaarheid", "strawność", "strawnosc", "probavljivost",
             "prebavljivost"});
        row({"attraction", "attractor"},
            {"anziehung", "atracción", "atraccion", "attrazione", "aantrekking", "atrakcja", "atrakcija"});
        row({"soluble", "solubility"},
            {"löslich", "loeslich", "soluble", "solubile", "oplosbaar", "rozpuszczalny", "topljiv",
             "topnost"});
        row({"binder", "binding", "structure"},
            {"bindung", "liant", "aglutinante", "legante", "bindmiddel", "spoiwo", "vezivo", "struktura"});
        row({"oil", "fat"},
            {"öl", "oel", "aceite", "olio", "olie", "olej", "ulje", "mast", "masnoća", "masnoca"});
        row({"popup", "buoyant"},
            {"pop-up", "pop up", "wafter", "auftrieb", "flottant", "flotante", "galleggiante", "drijvend",
             "plutajući", "plutajuci", "ploven"});
        row({"preservative", "preservation"},
            {"konservierung", "konservierungsstoff", "conservateur", "conservante", "conservación",
             "conservacion", "conserveringsmiddel", "konserwant", "konzervans", "konzerviranje"});
        row({"shelf", "stable", "stability"},
            {"haltbar", "haltbarkeit", "conservation", "duradero", "duración", "duracion", "stabile",
             "houdbaar", "trwały", "trwaly", "stabilen", "stabilno"});
        row({"marine", "fish"}, {"marin", "fisch", "pescado", "pesce", "vis", "rybny", "riba", "morski"});
        row({"milk", "dairy"},
            {"milch", "lait", "leche", "latte", "melk", "mleko", "mlijeko", "mlečni", "mlecni"});
        row({"cereal"}, {"getreide", "céréale", "cereale", "zboże", "zboze", "žitarice", "zitarice"});
        row({"yeast"}, {"hefe", "levure", "levadura", "lievito", "gist", "drożdże", "drozdze", "kvasac", "kvas"});
        row({"liver"}, {"leber", "foie", "hígado", "higado", "fegato", "lever", "wątroba", "watroba", "jetra"});
        row({"krill"}, {"krill", "kryl"});
        row({"egg"}, {"ei", "œuf", "oeuf", "huevo", "uovo", "jaje", "jajce", "jajko"});
        row({"soy", "soya"}, {"soja", "soya", "soy"});
        row({"nut"}, {"nuss", "noix", "nuez", "noce", "noten", "orzech", "orah"});
        row({"amino"}, {"amino", "aminokwas", "aminokiseline", "aminokisline"});
        return t;
    }();
    return table;
}

// An unknown number fails this test and positiveBelow alike, so missing data by itself earns
// neither the high nor the low words.
bool atLeast(const OptionalNumber &n, double limit)
{
    return n.isSet() && n.value >= limit;
}

// Zero is left out: a protein of 0 does not earn "low protein", while 14.9 does against the limit
// of 15.
bool positiveBelow(const OptionalNumber &n, double limit)
{
    return n.isSet() && n.value > 0.0 && n.value < limit;
}

struct TextGroup
{
    QStringList triggers;
    QStringList terms;
};

// Numbers of a cache key: 12 significant digits, "-1" when unknown.
QString keyNumber(const OptionalNumber &n)
{
    return n.isSet() ? QString::number(n.value, 'g', 12) : QStringLiteral("-1");
}

QString joinTerms(const QStringList &terms)
{
    return terms.join(QLatin1Char(' '));
}

QString rowKey(const InventoryIngredientRow &row)
{
    return row.id.isEmpty() ? ingredientLookupKey(row) : row.id;
}

// A search text holds names of one language: the same row in another one is another text.
QString languageKey(const DisplayLanguage &language)
{
    return IngredientNameLocalizer::namesLanguage(language) + (language.englishNames ? QStringLiteral("+en") : QString());
}

} // namespace

namespace {

// Search texts are normalised already when they are matched and scored; reading
// them once is far cheaper than copying them on every keystroke.
bool isNormalized(const QString &text)
{
    if (text.isEmpty())
        return true;
    if (text.front() == QLatin1Char(' ') || text.back() == QLatin1Char(' '))
        return false;
    bool space = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == ' ') {
            if (space)
                return false;
            space = true;
            continue;
        }
        space = false;
        if (u < 0x80) {
            if ((u >= 'A' && u <= 'Z') || u < 0x20 || u == 0x7f || u == '_' || u == '-' || u == '/' || u == '|'
                || u == ',' || u == ';')
                return false;
        } else if (c.isSurrogate() || c.isSpace() || c.toLower() != c) {
            // A surrogate is half a character and shows nothing about its case, so such text takes
            // the full pass. Refusing text that was normal already costs time, not correctness.
            return false;
        }
    }
    return true;
}

} // namespace

// Lower-cases the text and folds each run of separators into one space, with none at the ends: "
// Fish--Meal_" becomes "fish meal". Accents are kept, so "élevé" and "eleve" stay different words.
// Text that is normal already comes back without being rebuilt.
QString normalizeSearchText(const QString &text)
{
    if (isNormalized(text))
        return text;
    const QString lower = text.toLower();
    QString out;
    out.reserve(lower.size());
    bool pendingSpace = false;
    for (const QChar c : lower) {
        if (isSeparator(c)) {
            // The space is written when the next ordinary character arrives. Leading separators
            // set nothing because out is still empty, and a trailing one is never written.
            pendingSpace = !out.isEmpty();
            continue;
        }
        if (pendingSpace)
            out.append(QLatin1Char(' '));
        out.append(c);
        pendingSpace = false;
    }
    return out;
}

// Same folding with underscores for spaces, so "Squid-Extract" gives "squid_extract" and a typed
// name can equal an id.
QString normalizeSearchKey(const QString &text)
{
    return normalizeSearchText(text).replace(QLatin1Char(' '), QLatin1Char('_'));
}

QStringList queryTokens(const QString &query)
{
    const QString q = normalizeSearchText(query);
    if (q.isEmpty())
        return {};
    return q.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// An empty query, or one made of separators, matches any text. Otherwise the query must occur as a
// whole, or each of its words must occur somewhere, as substrings: "meal fish" and "fis" both find
// "fish meal".
bool matchesQuery(const QString &searchText, const QString &query)
{
    const QString q = normalizeSearchText(query);
    if (q.isEmpty())
        return true;
    const QString h = normalizeSearchText(searchText);
    if (h.contains(q))
        return true;
    const QStringList tokens = q.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &token : tokens) {
        if (!h.contains(token))
            return false;
    }
    return true;
}

// Exact lookup without normalising: the word must be in lower case already, and an unknown one
// gives an empty list. The words come back as the table spells them, accents and hyphens included.
QStringList synonymGroups(const QString &word)
{
    return synonymTable().value(word);
}

// The list keeps the order of insertion and the set makes the duplicate test cheap, so both must
// belong to the same text.
void addUniqueTerm(QStringList &terms, QSet<QString> &taken, const QString &term)
{
    const QString n = normalizeSearchText(term);
    if (n.isEmpty() || taken.contains(n))
        return;
    taken.insert(n);
    terms.append(n);
}

// Adds the term as one phrase, then the translations of each of its words: "milk powder" adds
// "milk powder", "milch", "lait" and so on, while "powder" has no entry in the table. Translations
// are not looked up in turn, so the expansion stops after one step.
void addTermWithSynonyms(QStringList &terms, QSet<QString> &taken, const QString &term)
{
    const QString n = normalizeSearchText(term);
    if (n.isEmpty())
        return;
    addUniqueTerm(terms, taken, n);
    const QStringList words = n.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QHash<QString, QStringList> &table = synonymTable();
    for (const QString &word : words) {
        const auto it = table.constFind(word);
        if (it == table.constEnd())
            continue;
        for (const QString &synonym : it.value())
            addUniqueTerm(terms, taken, synonym);
    }
}

namespace {

/** The word groups of the nutrition keywords, each added whole when its condition holds. */
enum class NutritionWords {
    // The order must match the expanded array in addWords, which is indexed by these values. Count
    // gives the size of that array and is not a group, so a new value goes before it.
    Protein,
    VeryHighProtein,
    HighProtein,
    LowProtein,
    FatAndOil,
    HighOil,
    LiquidOil,
    LowOil,
    Digestibility,
    HighDigestibility,
    LowDigestibility,
    Attraction,
    HighAttraction,
    Solubility,
    HighSolubility,
    LowSolubility,
    Binding,
    HighBinding,
    LowBinding,
    ShelfLife,
    Buoyancy,
    Count
};

/**
 * Adds a group's words as addTermWithSynonyms adds them one after the other. Each group's
 * words, normalised and followed by their synonyms, are found once: the picker prepares
 * every catalog row's search text, and each row took the same groups apart again.
 */
void addWords(QStringList &terms, QSet<QString> &taken, NutritionWords words)
{
    // One list per NutritionWords value, in the same order. Leaving a list out would still
    // compile: the later ones would move up a place and the last would be empty.
    static const std::array<QStringList, size_t(NutritionWords::Count)> expanded = [] {
        const auto expand = [](std::initializer_list<const char *> group) {
            QStringList inOrder;
            QSet<QString> seen;
            for (const char *word : group)
                addTermWithSynonyms(inOrder, seen, QString::fromUtf8(word));
            return inOrder;
        };
        return std::array<QStringList, size_t(NutritionWords::Count)>{
            expand({"protein"}),
            expand({"very high protein", "high protein", "nutritional protein"}),
            expand({"high protein", "nutritional protein"}),
            expand({"low protein"}),
            expand({"fat", "oil"}),
            expand({"high oil", "high fat", "oily", "energy"}),
            expand({"liquid oil"}),
            expand({"low oil", "low fat"}),
            expand({"digestibility", "digestible"}),
            expand({"high digestibility", "highly digestible", "easy digestible"}),
            expand({"low digestibility"}),
            expand({"attraction", "attractor"}),
            expand({"high attraction", "strong attractor", "attractor ingredient"}),
            expand({"solubility", "soluble", "leakage", "release"}),
            expand({"high soluble", "highly soluble", "fast leakage", "fast release"}),
            expand({"low soluble", "slow leakage", "slow release"}),
            expand({"binding", "binder", "structure"}),
            expand({"high binding", "strong binder", "structural binder", "structure support"}),
            expand({"low binding"}),
            expand({"shelf", "shelf stable", "shelf stability", "preservation", "preservative", "humectant"}),
            expand({"buoyant", "buoyancy"}),
        };
    }();
    for (const QString &term : expanded[size_t(words)]) {
        if (!taken.contains(term)) {
            taken.insert(term);
            terms.append(term);
        }
    }
}

} // namespace

// Translates numbers into words a user might type. The plain words for protein, fat,
// digestibility, attraction, solubility and binding are added whether or not the numbers are
// known; the high and low variants depend on the limits. Shelf-life words need the humectant flag,
// and buoyancy words a factor above 0.
void nutritionKeywordGroups(QStringList &terms, QSet<QString> &taken, const OptionalNumber &protein,
                            const OptionalNumber &fat, const OptionalNumber &digestibility,
                            const OptionalNumber &solubility, const OptionalNumber &binding,
                            const OptionalNumber &secondBinding, const OptionalNumber &attraction,
                            const OptionalNumber &oilContent, bool humectant, bool oil,
                            double buoyancyFactor)
{
    addWords(terms, taken, NutritionWords::Protein);
    // Tested from the top down: 65 or more is very high, 40 up to 65 is high, and above 0 but
    // below 15 is low. A protein of 25 gets just the basic words. The very high group contains
    // "high protein" too, so such a row is found by either phrase.
    if (atLeast(protein, 65.0))
        addWords(terms, taken, NutritionWords::VeryHighProtein);
    else if (atLeast(protein, 40.0))
        addWords(terms, taken, NutritionWords::HighProtein);
    else if (positiveBelow(protein, 15.0))
        addWords(terms, taken, NutritionWords::LowProtein);

    addWords(terms, taken, NutritionWords::FatAndOil);
    // One sign of oil is enough for the high group, so a fat of 2 with the oil flag set counts as
    // high. In the low branch zero counts: fat 0 with oil content 0 gives "low oil".
    if (atLeast(fat, 12.0) || atLeast(oilContent, 0.6) || oil) {
        addWords(terms, taken, NutritionWords::HighOil);
        if (oil)
            addWords(terms, taken, NutritionWords::LiquidOil);
    } else if (fat.isSet() && fat.value <= 3.0 && oilContent.isSet() && oilContent.value <= 0.2) {
        // Low only when both are stated: an unknown oil content proves nothing.
        addWords(terms, taken, NutritionWords::LowOil);
    }

    addWords(terms, taken, NutritionWords::Digestibility);
    if (atLeast(digestibility, 0.75))
        addWords(terms, taken, NutritionWords::HighDigestibility);
    else if (positiveBelow(digestibility, 0.45))
        addWords(terms, taken, NutritionWords::LowDigestibility);

    addWords(terms, taken, NutritionWords::Attraction);
    if (atLeast(attraction, 0.75))
        addWords(terms, taken, NutritionWords::HighAttraction);

    addWords(terms, taken, NutritionWords::Solubility);
    if (atLeast(solubility, 0.7))
        addWords(terms, taken, NutritionWords::HighSolubility);
    else if (solubility.isSet() && solubility.value > 0.0 && solubility.value <= 0.25)
        addWords(terms, taken, NutritionWords::LowSolubility);

    addWords(terms, taken, NutritionWords::Binding);
    // Either binding value can decide, and high is tested first: 0.1 with 0.7 counts as high, 0.1
    // with an unknown second value as low.
    if (atLeast(binding, 0.6) || atLeast(secondBinding, 0.6))
        addWords(terms, taken, NutritionWords::HighBinding);
    else if (positiveBelow(binding, 0.25) || positiveBelow(secondBinding, 0.25))
        addWords(terms, taken, NutritionWords::LowBinding);

    if (humectant)
        addWords(terms, taken, NutritionWords::ShelfLife);
    if (buoyancyFactor > 0.0)
        addWords(terms, taken, NutritionWords::Buoyancy);
}

// Adds whole groups of terms for words found in the collected text. Triggers are plain substrings
// in lower case with single spaces, so the text must be normalised: "Pop-Up" as typed would be
// missed, "pop up" is found.
void textKeywordGroups(QStringList &terms, QSet<QString> &taken, const QString &collected)
{
    // The collected text is read once: terms a group adds do not trigger later groups.
    static const QList<TextGroup> groups = [] {
        const auto group = [](std::initializer_list<const char *> triggers,
                              std::initializer_list<const char *> words) {
            TextGroup g;
            for (const char *t : triggers)
                g.triggers << QString::fromLatin1(t);
            for (const char *w : words)
                g.terms << QString::fromLatin1(w);
            return g;
        };
        return QList<TextGroup>{
            group({"salt", "sea salt", "sorbate", "potassium sorbate", "propylene glycol", "glycerin",
                   "glycerine", "humectant", "preservative", "preservation"},
                  {"shelf", "shelf stable", "shelf stability", "preservation", "preservative", "humectant"}),
            group({"popup", "pop up", "buoyant", "cork", "foam", "wafter"},
                  {"popup", "pop-up", "buoyant", "buoyancy", "wafter", "surface bait"}),
            group({"amino", "betaine", "hydrolysate", "hydrolyzed", "hydrolysed", "yeast extract", "liver",
                   "krill", "fish protein hydrolysate"},
                  {"amino", "amino acid", "amino support", "feeding trigger"}),
            group({"fish", "fishmeal", "marine", "krill", "glm", "mussel"}, {"marine", "fish", "fish protein"}),
            group({"milk", "whey", "casein", "lactalbumin"}, {"milk", "milk protein", "dairy"}),
            group({"cereal", "semolina", "wheat", "maize", "corn", "flour"},
                  {"cereal", "binder", "base ingredient"}),
            group({"birdfood", "bird food"}, {"birdfood"}),
            group({"yeast"}, {"yeast"}),
            group({"liver"}, {"liver"}),
            group({"egg", "albumen", "albumin"}, {"egg", "egg protein"}),
            group({"soy", "soya"}, {"soy", "soya", "plant protein"}),
            group({"nut", "peanut", "tigernut", "tiger nut"}, {"nut"}),
        };
    }();
    // The groups' triggers by their first letter (all are ASCII): one pass over the text finds
    // every group a trigger names, anywhere in it ("nut" in "peanut", "pop up" across two
    // terms). Asking the text for each trigger in turn read it once a trigger, some fifty
    // times, for every catalog row the picker prepares.
    struct Trigger
    {
        QString text;
        qsizetype group;
    };
    static const std::array<QList<Trigger>, 128> byFirstLetter = [] {
        std::array<QList<Trigger>, 128> table;
        // A trigger must not be empty, since its first letter picks the slot; the mask keeps the
        // index within the 128 slots.
        for (qsizetype g = 0; g < groups.size(); ++g)
            for (const QString &trigger : groups.at(g).triggers)
                table[trigger.front().unicode() & 0x7f].append(Trigger{trigger, g});
        return table;
    }();
    QVarLengthArray<bool, 16> triggered(groups.size(), false);
    qsizetype left = groups.size();
    const QStringView text(collected);
    for (qsizetype at = 0; at < text.size() && left > 0; ++at) {
        const char16_t letter = text.at(at).unicode();
        // The table has 128 slots, so a letter beyond ASCII must be skipped before it is used as
        // an index.
        if (letter >= 128)
            continue;
        // The length test has to come before the text is read: near the end, fetching the second
        // letter or taking the slice would run past it.
        for (const Trigger &trigger : byFirstLetter[letter]) {
            // The second letter rules out most starts before the whole trigger is compared.
            if (!triggered[trigger.group] && text.size() - at >= trigger.text.size()
                && (trigger.text.size() < 2 || text.at(at + 1) == trigger.text.at(1))
                && text.sliced(at, trigger.text.size()) == trigger.text) {
                triggered[trigger.group] = true;
                --left;
            }
        }
    }
    // Terms are added in the order of the groups, not of the finds, so where a trigger stands in
    // the text does not affect the order of the result.
    for (qsizetype g = 0; g < groups.size(); ++g) {
        if (triggered[g]) {
            for (const QString &term : groups.at(g).terms)
                addTermWithSynonyms(terms, taken, term);
        }
    }
}

// Collects the fields, names and aliases of a catalog row, then the implied words. Empty fields do
// no harm, because the helper drops them. The result consists of normalised terms joined by single
// spaces, so it can go straight to matchesPreparedQuery, and a query may match across the border
// of two neighbouring terms.
QString searchTextForIngredient(const Ingredient &ingredient, const DisplayLanguage &language)
{
    QStringList terms;
    QSet<QString> taken;
    terms.reserve(160);
    taken.reserve(160);
    const auto add = [&](const QString &term) { addTermWithSynonyms(terms, taken, term); };

    add(ingredient.id);
    add(ingredient.name);
    add(IngredientNameLocalizer::displayName(ingredient, language));
    add(IngredientNameLocalizer::displayNameForMode(ingredient.id, ingredient.name,
                                                    IngredientNameMode::Localized, language));
    add(ingredient.category);
    for (const QString &term : QvnCategoryRegistry::instance().categorySearchTerms(ingredient.category))
        add(term);
    if (!ingredient.primaryCategoryId.isEmpty())
        add(ingredient.primaryCategoryId);
    add(recipeLineTypeWord(ingredient.form));
    add(ingredient.unit);
    add(ingredient.intelligenceTags);
    add(ingredient.functionalTags);
    add(ingredient.functionalRole);
    add(ingredient.description);
    add(ingredient.notes);
    add(ingredient.seasonal);
    add(ingredient.matchedKey);
    for (const QString &alias : IngredientNameLocalizer::aliases(ingredient.id, language))
        add(alias);

    // A row assigned to a reference is also found by the reference's id, names and aliases, for
    // the two statuses tested here. The reference's own record is not consulted, hence the empty
    // name passed below.
    if (ingredient.hasReferenceAssignment) {
        const ReferenceAssignment &a = ingredient.referenceAssignment;
        const QString referenceId = a.referenceIngredientId.trimmed();
        const bool named = a.status == qint32(ReferenceAssignmentStatus::Active)
            || a.status == qint32(ReferenceAssignmentStatus::MissingReference);
        if (named && !referenceId.isEmpty()) {
            add(referenceId);
            add(IngredientNameLocalizer::displayNameForMode(referenceId, QString(),
                                                            IngredientNameMode::Localized, language));
            for (const QString &alias : IngredientNameLocalizer::aliases(referenceId, language))
                add(alias);
        }
    }

    // Runs before the text groups so that its words can trigger them: a buoyancy factor of 0.5
    // adds "buoyant", which triggers the group that adds "surface bait".
    nutritionKeywordGroups(terms, taken, ingredient.protein, ingredient.fat, ingredient.digestibility,
                           ingredient.solubility, ingredient.binding, ingredient.bindingRating,
                           ingredient.attraction, ingredient.oilContent, ingredient.isHumectant,
                           ingredient.isOil, ingredient.buoyancyFactor);
    textKeywordGroups(terms, taken, joinTerms(terms));
    return joinTerms(terms);
}

QString searchTextForInventoryRow(const InventoryIngredientRow &row, const DisplayLanguage &language)
{
    QStringList terms;
    QSet<QString> taken;
    const auto add = [&](const QString &term) { addTermWithSynonyms(terms, taken, term); };
    const QString key = rowKey(row);

    // An empty id is dropped; the lookup key then serves to find names and aliases and is not
    // added as a term of its own.
    add(row.id);
    add(row.name);
    add(IngredientNameLocalizer::displayNameForMode(key, row.name, IngredientNameMode::Automatic, language));
    add(IngredientNameLocalizer::displayNameForMode(key, row.name, IngredientNameMode::Localized, language));
    add(recipeLineTypeWord(row.form));
    for (const QString &alias : IngredientNameLocalizer::aliases(key, language))
        add(alias);
    // The row's one binding number goes in as the second of the two, and attraction is passed as
    // unknown with both flags off. The words for high attraction, liquid oil, shelf life and
    // buoyancy are therefore not added by this call.
    nutritionKeywordGroups(terms, taken, row.protein, row.fat, row.digestibility, row.solubility,
                           OptionalNumber(), row.bindingStrength, OptionalNumber(), row.oilContent, false,
                           false, 0.0);
    textKeywordGroups(terms, taken, joinTerms(terms));
    return joinTerms(terms);
}

// Keys are joined rather than built with QString::arg, so a "%1" inside a name
// cannot be substituted by a later argument.
QString ingredientCacheKey(const Ingredient &ingredient, const DisplayLanguage &language)
{
    // Normalising turns a "|" inside a name into a space, so it cannot be mistaken for the
    // separator. Names that differ just in case or separators give the same part. Without a
    // reference assignment an empty string holds the last place.
    const QStringList parts = {
        normalizeSearchText(ingredient.id),
        normalizeSearchText(ingredient.name),
        normalizeSearchText(ingredient.category),
        recipeLineTypeWord(ingredient.form),
        keyNumber(ingredient.protein),
        keyNumber(ingredient.fat),
        keyNumber(ingredient.digestibility),
        normalizeSearchText(ingredient.intelligenceTags + QLatin1Char(' ') + ingredient.functionalTags),
        IngredientNameLocalizer::aliasTokens(ingredient.id, language),
        languageKey(language),
        ingredient.hasReferenceAssignment
            ? normalizeSearchText(ingredient.referenceAssignment.referenceIngredientId)
            : QString(),
    };
    return parts.join(QLatin1Char('|'));
}

QString inventoryRowCacheKey(const InventoryIngredientRow &row, const DisplayLanguage &language)
{
    const QStringList parts = {
        normalizeSearchText(row.id),
        normalizeSearchText(row.name),
        recipeLineTypeWord(row.form),
        keyNumber(row.protein),
        keyNumber(row.fat),
        keyNumber(row.digestibility),
        keyNumber(row.solubility),
        keyNumber(row.bindingStrength),
        IngredientNameLocalizer::aliasTokens(rowKey(row), language),
        languageKey(language),
    };
    return parts.join(QLatin1Char('|'));
}

} // namespace IngredientSearch

// Maps indices to trimmed ids in the order given, keeping the first spelling of each. Indices
// outside the catalog and blank ids are skipped: with the ids " Krill ", "krill" and "" at 0, 1
// and 2, the indices 0, 1, 2 and 9 give just "Krill".
QStringList uniqueCatalogIdsForIndices(const QList<Ingredient> &catalog, const QList<int> &indices)
{
    QStringList ids;
    ids.reserve(indices.size());
    QSet<QString> seen;
    for (const int index : indices) {
        if (index < 0 || index >= catalog.size())
            continue;
        const QString id = catalog.at(index).id.trimmed();
        if (id.isEmpty())
            continue;
        const QString lower = id.toLower();
        if (seen.contains(lower))
            continue;
        seen.insert(lower);
        ids.append(id);
    }
    return ids;
}
