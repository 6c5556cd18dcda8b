/*
 * Recognises marine proteins by words in an ingredient's search text and turns them into a protein
 * kind, an anchor role and a score within that role. The score builds on the role, and the role
 * needs a dry ingredient, while the protein kind looks at the text alone. Tests run from specific
 * to general, so their order decides the result. The plain substring tests are case-sensitive with
 * lower-case words, so callers must pass lower-case text.
 */
#include "guided/GuidedMarineKinds.h"

#include "guided/GuidedKeywords.h"

namespace {

bool isDryForm(const Ingredient &ingredient)
{
    return ingredient.form == RecipeLineType::Dry;
}

const GuidedKeywordList &speciesWords()
{
    static const GuidedKeywordList words("krill|shrimp|squid|salmon|tuna|mussel|glm");
    return words;
}

bool mealOrProtein(const QString &text)
{
    return text.contains(QLatin1String("meal")) || text.contains(QLatin1String("protein"));
}

} // namespace

int guidedMarineProteinKind(const QString &text)
{
    static const GuidedKeywordList lowTemp("low temperature fishmeal|low-temp fishmeal|low temp fishmeal");
    static const GuidedKeywordList predigested(
        "cpsp|pre-digested fishmeal|pre digested fishmeal|predigested fishmeal|predigested marine meal|"
        "pre-digested marine meal|pre digested marine meal");
    static const GuidedKeywordList fishmeal("fishmeal|fish meal");
    static const GuidedKeywordList marine("marine|krill|shrimp|squid");
    // Must come before the fishmeal test: "lt94 fishmeal" also holds "fishmeal" and would
    // otherwise give 4 instead of 1.
    if (text.contains(QLatin1String("lt94")))
        return 1;
    if (lowTemp.foundIn(text))
        return 2;
    if (predigested.foundIn(text))
        return 3;
    if (fishmeal.foundIn(text))
        return 4;
    // A species word alone is not enough: "krill meal" gives 5, while "krill extract" gives 0.
    if (marine.foundIn(text) && mealOrProtein(text))
        return 5;
    return 0;
}

bool guidedIsMarineProtein(const QString &searchText)
{
    return guidedMarineProteinKind(searchText) != 0;
}

int guidedSolubleAttractorKind(const Ingredient &ingredient, const QString &text)
{
    if (!isDryForm(ingredient))
        return 0;
    static const GuidedKeywordList attractor(
        "hydrolysate powder|hydrolysed powder|hydrolyzed powder|liver powder|yeast extract|"
        "green lipped mussel powder|glm powder|betaine|amino|soluble");
    static const GuidedKeywordList predigested("cpsp|pre digested fishmeal|predigested fishmeal|pre-digested fishmeal");
    static const GuidedKeywordList fishmealWords("low temperature fishmeal|lt94|white fishmeal|fishmeal|fish meal");
    // Tested first, so a soluble product stays an attractor even when its text also names a
    // fishmeal.
    if (attractor.foundIn(text))
        return 4;
    if (predigested.foundIn(text))
        return 2;
    const bool fishmeal = fishmealWords.foundIn(text);
    const bool species = speciesWords().foundIn(text);
    // A named species blocks the main fishmeal role: "salmon fishmeal" fails here and, since it
    // contains "meal", becomes role 3 below.
    if (fishmeal && !species)
        return 1;
    if (species && mealOrProtein(text))
        return 3;
    return 0;
}

int guidedMarineMealKind(const Ingredient &ingredient, const QString &text)
{
    auto has = [&text](const char *word) { return text.contains(QLatin1String(word)); };
    // Scores rank ingredients inside one role only; 1000 occurs in both role 1 and role 2, so
    // comparing across roles means nothing.
    switch (guidedSolubleAttractorKind(ingredient, text)) {
    case 1:
        if (has("low temperature fishmeal"))
            return 1000;
        if (has("lt94"))
            return 950;
        if (has("white fishmeal"))
            return 850;
        if (has("fishmeal") || has("fish meal"))
            return 800;
        return 700;
    case 2:
        if (has("cpsp"))
            return 1000;
        if (has("pre digested") || has("pre-digested") || has("predigested"))
            return 900;
        return 800;
    case 3:
        if (has("krill meal"))
            return 900;
        if (has("shrimp meal"))
            return 850;
        if (has("squid meal"))
            return 820;
        if (has("green lipped mussel") || has("glm"))
            return 800;
        return 700;
    case 4:
        return 600;
    default:
        return 0;
    }
}

bool guidedIsLt94Fishmeal(const Ingredient &ingredient, const QString &searchText)
{
    static const QStringList exact{QStringLiteral("lt94"), QStringLiteral("lt94 fishmeal"),
                                   QStringLiteral("low temperature fishmeal")};
    // Collapsing inner spaces lets "LT94  Fishmeal" match the exact list; name and id are lowered
    // here, the search text below is not.
    const QString name = ingredient.name.trimmed().toLower().simplified();
    const QString id = ingredient.id.trimmed().toLower().simplified();
    if (exact.contains(name) || exact.contains(id))
        return true;
    const QString text = searchText.simplified();
    return text.contains(QLatin1String("lt94")) || text.contains(QLatin1String("low temperature fishmeal"));
}
