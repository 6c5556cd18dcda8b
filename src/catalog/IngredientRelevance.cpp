/*
 * Turns a search query and an ingredient into points, so that matches can be listed best first.
 * prepareQuery normalises the query once, and relevanceSubject does the same for the names,
 * aliases and search text of one row; the scorer then compares the two and adds up bonuses and
 * penalties. The string overloads prepare both sides on each call, so a long list is cheaper with
 * the prepared forms. Whether a row matches at all is a separate question, answered by
 * matchesPreparedQuery.
 */
#include "IngredientRelevance.h"

#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientSearch.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QStringList>

#include <algorithm>

namespace IngredientSearch {

namespace {

// Phrases naming the liquid squid and liver products: a query that spells one
// out should list the rows that carry it above the powders of the same material.
const QStringList &productPhrases()
{
    // Spelled in normalised form, lower case with single spaces, because they are compared with
    // normalised text; a hyphen or capital here would keep a phrase from matching.
    static const QStringList phrases = {
        QStringLiteral("liquid squid extract"),    QStringLiteral("squid liquid extract"),
        QStringLiteral("squid extract liquid"),    QStringLiteral("soluble squid extract"),
        QStringLiteral("hydrolysed liver liquid"), QStringLiteral("hydrolyzed liver liquid"),
        QStringLiteral("liver hydro liquid"),      QStringLiteral("liquid liver hydro"),
        QStringLiteral("liver hydrolysate liquid"),
    };
    return phrases;
}

bool has(const QString &text, const char *word)
{
    return text.contains(QLatin1String(word));
}

} // namespace

PreparedQuery prepareQuery(const QString &query)
{
    PreparedQuery prepared;
    prepared.text = normalizeSearchText(query);
    // replace() edits in place, so it works on a copy and leaves the spaces in text, which the
    // split below needs.
    prepared.key = QString(prepared.text).replace(QLatin1Char(' '), QLatin1Char('_'));
    if (!prepared.text.isEmpty())
        prepared.tokens = prepared.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return prepared;
}

RelevanceSubject relevanceSubject(const QString &id, const QString &name, std::optional<RecipeLineType> form,
                                  const QString &searchText, const DisplayLanguage &language)
{
    RelevanceSubject subject;
    subject.id = id;
    // The id is kept raw as well as normalised: the scorer tests suffixes such as "_powder", and
    // normalising turns that underscore into a space.
    subject.normalizedId = normalizeSearchText(id);
    subject.idKey = normalizeSearchKey(id);
    subject.normalizedName = normalizeSearchText(name);
    subject.normalizedDisplayName = normalizeSearchText(
        IngredientNameLocalizer::displayNameForMode(id, name, IngredientNameMode::Automatic, language));
    const QStringList aliases = IngredientNameLocalizer::aliases(id, language);
    // Both lists grow together, since the scorer reads them with one index.
    for (const QString &alias : aliases) {
        subject.aliasTexts << normalizeSearchText(alias);
        subject.aliasKeys << normalizeSearchKey(alias);
    }
    // Alias words stay out of nameWords, so an alias earns its points by matching the whole query,
    // not word by word.
    for (const QString *text : {&subject.normalizedName, &subject.normalizedDisplayName}) {
        for (const QString &word : text->split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!subject.nameWords.contains(word))
                subject.nameWords << word;
        }
    }
    // An absent form compares unequal to Liquid and so counts as not liquid.
    subject.liquidForm = form == RecipeLineType::Liquid;
    subject.searchText = normalizeSearchText(searchText);
    return subject;
}

bool matchesPreparedQuery(const QString &normalizedSearchText, const PreparedQuery &query)
{
    if (query.text.isEmpty() || normalizedSearchText.contains(query.text))
        return true;
    // The words may stand anywhere and in any order: "powder egg" finds "whole egg powder".
    for (const QString &token : query.tokens) {
        if (!normalizedSearchText.contains(token))
            return false;
    }
    return true;
}

// The points add up across rules. For "egg" against id "whole_egg_powder", name and display name
// "Whole Egg Powder" and no alias "egg": 300 for the name word, 200 for the query in the search
// text, 45 for its one word, less 80 for the unasked powder, makes 465. A row with "egg" in its
// tags alone gets 245 before the form rules.
double relevanceScore(const RelevanceSubject &subject, const PreparedQuery &query)
{
    const QString &q = query.text;
    if (q.isEmpty())
        return 0.0;
    const QString &k = query.key;
    const QString &h = subject.searchText;
    const QString &id = subject.id;
    const QString &d = subject.normalizedDisplayName;

    double score = 0.0;
    if (q == subject.normalizedId || k == subject.idKey)
        score = 1000.0;

    // One alias hit is enough: several spellings of the same name add nothing.
    for (qsizetype i = 0; i < subject.aliasTexts.size(); ++i) {
        if (subject.aliasTexts.at(i) == q || subject.aliasKeys.at(i) == k) {
            score += 1000.0;
            break;
        }
    }

    if (q == d || q == subject.normalizedName) {
        score += 900.0;
    } else if (!query.tokens.isEmpty()
               && std::all_of(query.tokens.cbegin(), query.tokens.cend(),
                              [&](const QString &token) { return subject.nameWords.contains(token); })) {
        // "egg" names Whole Egg Powder: it must rank before rows that only mention
        // eggs in a tag or a description, whatever their form penalties.
        score += 300.0;
    }

    const bool wholeQuery = h.contains(q);
    if (wholeQuery)
        score += 200.0;

    for (const QString &phrase : productPhrases()) {
        if (q.contains(phrase) && h.contains(phrase))
            score += 80.0;
    }

    if (!query.tokens.isEmpty()) {
        // A text holding the whole query holds each of its words.
        bool all = wholeQuery;
        if (!all) {
            all = true;
            for (const QString &token : query.tokens) {
                if (!h.contains(token)) {
                    all = false;
                    break;
                }
            }
        }
        // These are substring hits, unlike the whole-word test on the name; two words add 50
        // points, three add 55.
        if (all)
            score += 5.0 * double(query.tokens.size()) + 40.0;
    }

    const bool queryHydrolysate = has(q, "hydrolysate");
    const bool queryPowder = has(q, "powder");
    const bool queryLiquid = has(q, "liquid");
    const bool queryExtract = has(q, "extract");
    const bool liquidForm = subject.liquidForm;

    // From here the raw id is tested case-sensitively, so these rules reach ids stored in lower
    // case with underscores.
    if (!queryHydrolysate && has(id, "hydrolysate"))
        score -= 60.0;
    if (!queryPowder && id.endsWith(QLatin1String("_powder")))
        score -= 80.0;
    if (queryExtract && !queryHydrolysate && id == QLatin1String("squid_hydrolysate"))
        score -= 20.0;
    if (id.endsWith(QLatin1String("_liquid")) && queryLiquid)
        score += 15.0;
    if (liquidForm && queryLiquid)
        score += 10.0;
    if (queryPowder && !liquidForm && !id.endsWith(QLatin1String("_powder")))
        score -= 30.0;
    if (id == QLatin1String("liquid_squid_extract") || id == QLatin1String("hydrolysed_liver_liquid"))
        score += 5.0;
    if (queryLiquid && queryExtract && !queryHydrolysate) {
        if (has(subject.normalizedId, "liquid") && has(subject.normalizedId, "extract"))
            score += 120.0;
        else if (has(d, "liquid") && has(d, "extract"))
            score += 110.0;
        // Stacks with the earlier deductions: "liquid squid extract" takes 60, 20 and 100 points,
        // 180 in all, from the id "squid_hydrolysate".
        if (has(id, "hydrolysate"))
            score -= 100.0;
    }
    // Applies to exactly this query: the plain product gains 150 while the goat and skimmed ones
    // lose 80, a gap of 230 in its favour.
    if (q == QLatin1String("milk powder")) {
        if (id == QLatin1String("milk_powder"))
            score += 150.0;
        else if (id == QLatin1String("goat_milk_powder") || id == QLatin1String("skimmed_milk_powder"))
            score -= 80.0;
    }
    if (has(q, "goat") && id == QLatin1String("goat_milk_powder"))
        score += 200.0;
    if ((has(q, "skimmed") || has(q, " skim")) && id == QLatin1String("skimmed_milk_powder"))
        score += 200.0;
    return score;
}

double relevanceScore(const QString &id, const QString &name, std::optional<RecipeLineType> form,
                      const QString &searchText, const QString &query, const DisplayLanguage &language)
{
    // An empty query returns before the subject is built, which saves the name and alias lookups.
    const PreparedQuery prepared = prepareQuery(query);
    if (prepared.text.isEmpty())
        return 0.0;
    return relevanceScore(relevanceSubject(id, name, form, searchText, language), prepared);
}

double relevanceForIngredient(const Ingredient &ingredient, const QString &searchText, const QString &query,
                              const DisplayLanguage &language)
{
    return relevanceScore(ingredient.id, ingredient.name, ingredient.form, searchText, query, language);
}

double relevanceForInventoryRow(const InventoryIngredientRow &row, const QString &searchText,
                                const QString &query, const DisplayLanguage &language)
{
    const QString id = row.id.isEmpty() ? ingredientLookupKey(row) : row.id;
    return relevanceScore(id, row.name, row.form, searchText, query, language);
}

} // namespace IngredientSearch
