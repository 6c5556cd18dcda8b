/*
 * Turns the key, name, tags and catalog entry of a recipe line into yes/no ingredient signals by
 * word matching. The public entry looks the line up in a memo shared by all threads and runs the
 * classifier only for a new combination of texts. The classifier first collects flags from each
 * source, then from phrases in the combined text, and these passes only set flags. The closing
 * steps derive and clear flags from one another, so their order decides the result.
 */
#include "analysis/insights/LineSignalClassification.h"

#include "core/Ingredient.h"
#include "core/KeywordMatch.h"
#include "core/SharedMemo.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The comparison is case-sensitive, so both the text and the words must be in lower case.
bool hasAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *w : words) {
        if (text.contains(QLatin1String(w)))
            return true;
    }
    return false;
}

bool has(const QString &text, const char *word)
{
    return text.contains(QLatin1String(word));
}

// "oil" is tested as the start of a word: a plain substring would make every
// "boilie" or "soil" line an oil.
bool namesOil(const QString &text)
{
    return containsWordStart(text, u"oil");
}

// "nut" as a whole word ("nut", "nuts"): as a substring it fires on "nutrition"
// and "nutrient", which functional tags often carry.
bool namesNutOrSeed(const QString &text)
{
    return containsWord(text, u"nut") || containsWord(text, u"nuts") || has(text, "seed");
}

// These ids are written with underscores and therefore match the lower-cased raw key, not
// normalised text. They are searched as substrings, so "organic_salmon_meal" also counts as
// "salmon_meal".
const QStringList &namedFishmealIds()
{
    static const QStringList ids = {
        QStringLiteral("anchovy_meal"),          QStringLiteral("sardine_anchovy_meal"),
        QStringLiteral("sardine_meal"),          QStringLiteral("blue_whiting_meal"),
        QStringLiteral("capelin_meal"),          QStringLiteral("chilean_fishmeal"),
        QStringLiteral("danish_fishmeal"),       QStringLiteral("herring_meal"),
        QStringLiteral("mackerel_meal"),         QStringLiteral("menhaden_meal"),
        QStringLiteral("peruvian_fishmeal"),     QStringLiteral("salmon_meal"),
        QStringLiteral("scandinavian_fishmeal"), QStringLiteral("sprat_meal"),
        QStringLiteral("tuna_meal"),             QStringLiteral("white_fishmeal"),
        QStringLiteral("low_temperature_fishmeal"), QStringLiteral("enzyme_treated_fishmeal"),
        QStringLiteral("fermented_fishmeal"),    QStringLiteral("soluble_fishmeal"),
        QStringLiteral("pre_digested_fishmeal"), QStringLiteral("predigested_fishmeal"),
    };
    return ids;
}

// As with the fishmeal ids, the underscores require the raw key. Krill and squid meals stand here
// because they count as marine protein without being fishmeal.
const QStringList &marineProteinIds()
{
    static const QStringList ids = {
        QStringLiteral("krill_meal"),
        QStringLiteral("antarctic_krill_meal"),
        QStringLiteral("squid_meal"),
        QStringLiteral("squid_powder"),
        QStringLiteral("glm_powder"),
        QStringLiteral("fish_hydrolysate_powder"),
        QStringLiteral("krill_hydrolysate_powder"),
        QStringLiteral("marine_protein_concentrate"),
        QStringLiteral("marine_peptide_powder"),
        QStringLiteral("soluble_marine_protein"),
    };
    return ids;
}

bool containsAnyOf(const QString &text, const QStringList &ids)
{
    for (const QString &id : ids) {
        if (text.contains(id))
            return true;
    }
    return false;
}

} // namespace

// Gives ids and display names one spelling for comparison: " Fish_Meal-LT94 " becomes "fish meal
// lt94".
QString normalizeSignalText(const QString &text)
{
    // The line predicates normalise the same few hundred ids and names in
    // every analysis, and the regular expression dominates their cost.
    static SharedMemo<QString> memo;
    return memo.get(text, [&] {
        static const QRegularExpression whitespace(QStringLiteral("\\s+"));
        QString s = text.toLower().trimmed();
        s.replace(QLatin1Char('_'), QLatin1Char(' '));
        s.replace(QLatin1Char('-'), QLatin1Char(' '));
        // Runs after the separators have become spaces, so that mixed runs collapse too:
        // "krill_-meal" ends up as "krill meal".
        s.replace(whitespace, QStringLiteral(" "));
        // The first trim ran before the separators were replaced; a leading underscore, as in
        // "_oil", has since become a space and is removed here.
        return s.trimmed();
    });
}

bool isNamedFishmealId(const QString &text)
{
    return containsAnyOf(text, namedFishmealIds());
}

bool isMarineProteinSignalId(const QString &text)
{
    // The exclusion comes before the id search, because "krill_meal_flavour" contains a listed id
    // and would otherwise count as a protein. The underscore form is refused anywhere in the text,
    // the spaced form only at its end.
    if (hasAny(text, {"flavour", "flavor", "_oil"}) || text.endsWith(QLatin1String(" oil")))
        return false;
    return containsAnyOf(text, marineProteinIds());
}

// `h` is the combined text of all sources and `nk` the normalised key alone. Flags are only set
// here, never cleared, so signals found earlier survive.
void applyPhraseSignals(LineSignalFlags &f, const QString &h, const QString &nk)
{
    // The leading space in " lt94" asks for a word start within the combined text. A key that
    // begins with it has no space before it and is caught by the classifier's own test of the
    // normalised key.
    if (hasAny(h, {"fishmeal", "fish meal", " lt94"}))
        f.isFishmeal = true;
    if (hasAny(h, {"cpsp", "predigested", "pre digested", "enzyme fishmeal", "enzymatic fishmeal"}))
        f.isPredigested = true;
    if (hasAny(h, {"hydrolysate", "hydrolysed", "hydrolyzed", "hydrolysed fish protein",
                   "hydrolyzed fish protein", "fish protein hydrolysate"}))
        f.isHydrolysate = true;
    if (hasAny(h, {"yeast extract", "brocacel", "autolysed yeast", "autolyzed yeast"}))
        f.isYeastExtract = true;
    if (hasAny(h, {"krill", "antactic krill", "antarctic krill", "krill oil"}))
        f.isKrill = true;
    if (has(h, "squid"))
        f.isSquid = true;
    if (hasAny(h, {"green lipped mussel", "green lipped", " glm", "mussel meal"}))
        f.isGLM = true;
    if (hasAny(h, {"liver powder", "liquid liver", "liver hydrolysate", "hydrolysed liver"}))
        f.isLiver = true;
    if (has(h, "birdfood"))
        f.isBirdfood = true;
    if (hasAny(h, {"milk", "casein", "whey"}))
        f.isMilk = true;
    if (hasAny(h, {" almond", "hazelnut", "tiger nut"}))
        f.isNutSeed = true;
    if (hasAny(h, {"flavour", "flavor"}))
        f.isFlavour = true;
    // Only the key is tested, not the combined text: the oil flag later clears the protein flags,
    // so a mere mention of oil in the line name must not set it.
    if (namesOil(nk))
        f.isOil = true;
}

namespace {

LineSignalFlags classifyLineSignals(const QString &lookupKey, const Ingredient *catalogIngredient,
                                    const QString &lineName, const QString &intelligenceTags)
{
    LineSignalFlags f;

    // Two forms of the key are needed: the raw one keeps the underscores that the id lists rely
    // on, the normalised one has the spaces that the phrases rely on.
    const QString lk = lookupKey.toLower();
    const QString nk = normalizeSignalText(lookupKey);
    const QString nn = normalizeSignalText(lineName);

    QString tt;
    const QStringList tagParts = intelligenceTags.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Each tag is followed by a space so that neighbours do not fuse: "Marine,Krill-Meal" gives
    // "marine krill meal ". Separate tags can thus also form a phrase, as "yeast,extract" does.
    for (const QString &part : tagParts)
        tt += normalizeSignalText(part) + QLatin1Char(' ');

    QString ft;
    QString cat;
    QString tab;
    // Without a catalog ingredient these three texts stay empty, and the line is judged by its
    // key, name and tags alone.
    if (catalogIngredient) {
        QString functional = catalogIngredient->functionalTags.trimmed();
        if (!functional.isEmpty()) {
            functional.replace(QLatin1Char('|'), QLatin1Char(' '));
            functional.replace(QLatin1Char(';'), QLatin1Char(' '));
            functional.replace(QLatin1Char(','), QLatin1Char(' '));
            ft = normalizeSignalText(functional);
        }
        cat = normalizeSignalText(catalogIngredient->category);
        tab = recipeLineTypeWord(catalogIngredient->form);
    }
    // `c` holds the catalog words only, while `h` joins every source for the phrase tests. The
    // spaces between the parts keep the end of one from forming a word with the start of the next.
    const QString c = ft + QLatin1Char(' ') + cat;
    const QString h = nk + QLatin1Char(' ') + nn + QLatin1Char(' ') + tt + ft + QLatin1Char(' ') + cat
                      + QLatin1Char(' ') + tab;

    // The raw key.
    if (hasAny(lk, {"predigested_marine", "cpsp"})) {
        // These keys imply all three signals at once. The fishmeal flag is provisional, since a
        // krill or squid signal from any source still removes it below.
        f.isFishmeal = true;
        f.isMarineProtein = true;
        f.isPredigested = true;
    }
    if (hasAny(lk, {"fishmeal", "fish_meal", "lt94"}) || isNamedFishmealId(lk))
        f.isFishmeal = true;

    // The normalised key.
    if (hasAny(nk, {"fishmeal", "fish meal", "cpsp", "lt94"}))
        f.isFishmeal = true;
    if (has(nk, "krill"))
        f.isKrill = true;
    if (has(nk, "squid"))
        f.isSquid = true;
    // Both words are required but may stand apart or in either order, so "extract of yeast" counts
    // as well.
    if (has(nk, "yeast") && has(nk, "extract"))
        f.isYeastExtract = true;
    if (hasAny(nk, {"mussel", "glm"}))
        f.isGLM = true;
    if (has(nk, "liver"))
        f.isLiver = true;
    // The stems cover "hydrolysate", "hydrolysed" and "hydrolyzed" alike.
    if (hasAny(nk, {"hydrolys", "hydrolyz"}))
        f.isHydrolysate = true;

    // The catalog ingredient's functional tags and category.
    if (catalogIngredient) {
        if (has(c, "marine"))
            f.isMarine = true;
        // Read from the category alone, whereas the broader marine signal above also accepts the
        // functional tags.
        if (has(cat, "marine protein"))
            f.isMarineProtein = true;
        if (hasAny(c, {"fishmeal", "cpsp"}))
            f.isFishmeal = true;
        if (hasAny(c, {"predigested", "cpsp"}))
            f.isPredigested = true;
        if (has(c, "krill"))
            f.isKrill = true;
        if (has(c, "squid"))
            f.isSquid = true;
        if (has(c, "yeast") && has(c, "extract"))
            f.isYeastExtract = true;
        if (hasAny(c, {"hydrolys", "hydrolyz"}))
            f.isHydrolysate = true;
        if (hasAny(c, {"mussel", "glm"}))
            f.isGLM = true;
        if (has(c, "liver"))
            f.isLiver = true;
        if (has(c, "birdfood"))
            f.isBirdfood = true;
        if (has(c, "milk"))
            f.isMilk = true;
        if (namesNutOrSeed(c))
            f.isNutSeed = true;
        if (hasAny(c, {"soluble", "attractor"}))
            f.isSolubleAttractor = true;
        if (hasAny(c, {"flavour", "flavor"}))
            f.isFlavour = true;
        if (namesOil(c))
            f.isOil = true;
    }

    // The intelligence tags.
    if (has(tt, "marine"))
        f.isMarine = true;
    if (has(tt, "fishmeal"))
        f.isFishmeal = true;
    if (hasAny(tt, {"predigested", "cpsp"}))
        f.isPredigested = true;
    if (has(tt, "krill"))
        f.isKrill = true;
    if (has(tt, "squid"))
        f.isSquid = true;
    if (has(tt, "yeast extract") || (has(tt, "yeast") && has(tt, "extract")))
        f.isYeastExtract = true;
    if (hasAny(tt, {"hydrolys", "hydrolyz"}))
        f.isHydrolysate = true;
    if (has(tt, "liver"))
        f.isLiver = true;
    if (has(tt, "birdfood"))
        f.isBirdfood = true;
    if (has(tt, "milk"))
        f.isMilk = true;
    if (hasAny(tt, {"soluble", "attractor"}))
        f.isSolubleAttractor = true;
    if (hasAny(tt, {"flavour", "flavor"}))
        f.isFlavour = true;
    if (namesOil(tt))
        f.isOil = true;

    // Must run before the flags are reconciled below, so that a krill or fishmeal phrase found
    // only in the line name is subject to the same rules.
    applyPhraseSignals(f, h, nk);

    // Krill and squid meals are marine proteins of their own, never fishmeal.
    if (f.isKrill || f.isSquid)
        f.isFishmeal = false;
    else if (f.isPredigested)
        f.isFishmeal = true;

    // The word "protein" counts only from the tags or the catalog texts, not from the key or line
    // name, and it needs a marine context. A mussel line tagged "protein" therefore becomes a
    // marine protein, while a milk protein without any marine signal does not. The context reads
    // the fishmeal flag after the krill and squid correction. The key "krill_meal" qualifies
    // through the id list instead.
    const bool proteinWord = has(tt, "protein") || has(ft, "protein") || has(cat, "protein");
    const bool marineContext = f.isMarine || f.isFishmeal || f.isGLM || has(cat, "marine");
    if (f.isFishmeal || isMarineProteinSignalId(lk) || (proteinWord && marineContext)
        || (f.isHydrolysate && marineContext))
        f.isMarineProtein = true;

    // Keeps the rule that each of these signals implies a marine source, whichever text it came
    // from.
    if (f.isKrill || f.isSquid || f.isGLM || f.isFishmeal || f.isMarineProtein)
        f.isMarine = true;

    // A flavour or an oil that names a marine source is no protein meal.
    if (f.isFlavour || f.isOil) {
        // Clearing comes last, because the derivation above would set the protein flag again. The
        // marine flag stays: "krill_oil" ends as krill, oil and marine, but neither fishmeal nor
        // marine protein.
        f.isFishmeal = false;
        f.isMarineProtein = false;
    }
    return f;
}

} // namespace

namespace RecipeInsightsService {

LineSignalFlags lineSignalFlags(const QString &lookupKey, const Ingredient *catalogIngredient,
                                const QString &lineName, const QString &intelligenceTags)
{
    // The flags are a pure function of these texts; every analysis asks again
    // for the same lines, so they are remembered under all of them for every thread.
    const QChar separator(0x1f);
    // The control character marks where each text ends; plain joining would give "ab" with "c" and
    // "a" with "bc" the same key.
    QString memoKey = lookupKey + separator + lineName + separator + intelligenceTags;
    // The contents of the ingredient go into the key rather than its address, so an edited
    // ingredient gets fresh flags. Every ingredient field the classifier reads must be part of
    // this key, or lines that differ only in that field would share one result. The extra
    // separators also keep a line with a blank catalog entry apart from one with none.
    if (catalogIngredient)
        memoKey += separator + catalogIngredient->functionalTags + separator + catalogIngredient->category
                   + separator + recipeLineTypeWord(catalogIngredient->form);
    static SharedMemo<LineSignalFlags> memo;
    return memo.get(memoKey, [&] {
        return classifyLineSignals(lookupKey, catalogIngredient, lineName, intelligenceTags);
    });
}

} // namespace RecipeInsightsService
