/*
 * Recognises core shelf ingredients by words in their own fields, then derives starter amounts and
 * a sort order from the result. `guidedShelfSearchText` builds the text,
 * `guidedShelfIngredientAccepted` turns it into a kind, and the dry amount and the ordering both
 * ask for that kind first. The liquid amount stands apart: it reads the text its caller passes and
 * the ingredient's oil flag. The word rules are first-match chains, so the order of the tests is
 * part of the result.
 */
#include "guided/GuidedShelfRules.h"

#include "guided/GuidedKeywords.h"
#include "guided/GuidedLog.h"

// Empty fields still leave their joining blank, so the text may hold runs of blanks or start and
// end with one. Matching on it must not rely on single blanks between fields.
QString guidedShelfSearchText(const Ingredient &ingredient)
{
    const QStringList parts{ingredient.name,           ingredient.id,             ingredient.category,
                            ingredient.intelligenceTags, ingredient.functionalTags, ingredient.functionalRole,
                            recipeLineTypeWord(ingredient.form)};
    return parts.join(QLatin1Char(' ')).toLower();
}

GuidedCoreShelfKind guidedShelfIngredientAccepted(const Ingredient &ingredient)
{
    const QString t = guidedShelfSearchText(ingredient);
    // The added blanks let a framed word match at either end of the text. "Salt" as a whole word
    // is found, while "salted" or "basalt" is not.
    const QString p = QLatin1Char(' ') + t + QLatin1Char(' ');
    auto has = [&t](const char *word) { return t.contains(QLatin1String(word)); };
    auto framed = [&p](const char *word) { return p.contains(QLatin1String(word)); };
    // Both refusals come before the accepting tests, because refused items can carry accepted
    // words too. A tocopherol blend that also lists citric acid would otherwise come out as Acid,
    // and an emulsifier made from glycerol as Glycerol.
    if (has("tocopherol")) {
        qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_SHELF_REJECT_NON_CORE_SHELF] name=" << ingredient.name
                                              << " hay=" << t.left(200);
        return GuidedCoreShelfKind::None;
    }
    if (has("polysorbate") || has("tween") || has("emulsifier") || has("emulgator")) {
        qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_SHELF_REJECT_NON_PRESERVATIVE] name=" << ingredient.name
                                              << " hay=" << t.left(200);
        return GuidedCoreShelfKind::None;
    }
    if (has("propylene glycol") || has("propylenglykol") || framed(" pg ") || t.startsWith(QLatin1String("pg "))
        || t.endsWith(QLatin1String(" pg")))
        return GuidedCoreShelfKind::PropyleneGlycol;
    if (has("potassium sorbate") || has("potassium-sorbate") || has("kaliumsorbat") || framed(" e202 ")
        || t.startsWith(QLatin1String("e202")) || has(" e202"))
        return GuidedCoreShelfKind::PotassiumSorbate;
    // Tested before salt, so an item whose fields name both citric acid and sea salt is an Acid:
    // it gets 2.5 g instead of 7 g and starts unticked.
    if (has("citric acid") || has("acidifier") || has("ph control"))
        return GuidedCoreShelfKind::Acid;
    if (has("glycerin") || has("glycerine") || has("glycerol"))
        return GuidedCoreShelfKind::Glycerol;
    if (framed(" rock salt ") || framed(" sea salt ") || framed(" table salt ") || framed(" iodized salt ")
        || framed(" salt ") || has("sodium chloride"))
        return GuidedCoreShelfKind::Salt;
    return GuidedCoreShelfKind::None;
}

bool guidedCoreShelfDefaultChecked(GuidedCoreShelfKind kind)
{
    return kind == GuidedCoreShelfKind::PropyleneGlycol || kind == GuidedCoreShelfKind::Glycerol
           || kind == GuidedCoreShelfKind::PotassiumSorbate || kind == GuidedCoreShelfKind::Salt;
}

double guidedShelfExtraAmount(const Ingredient &ingredient, const QString &roleLabel)
{
    const GuidedCoreShelfKind kind = guidedShelfIngredientAccepted(ingredient);
    // A negative value marks "no core amount". Propylene glycol and glycerol keep it as well, and
    // go on to the word groups below like any other extra.
    double core = -1.0;
    if (kind == GuidedCoreShelfKind::PotassiumSorbate)
        core = 3.0;
    else if (kind == GuidedCoreShelfKind::Salt)
        core = 7.0;
    else if (kind == GuidedCoreShelfKind::Acid)
        core = 2.5;
    if (core >= 0.0) {
        qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_SHELF_EXTRA_AMOUNT] name=" << ingredient.name
                                              << " kind=" << int(kind) << " amount=" << core << " unit=g";
        return core;
    }
    // This text leaves out the id and the tags that the kind test reads. A refused item still gets
    // an amount here: a tocopherol with the category "Preservative" takes 3 g from the second
    // group, unless a word of the first group matches.
    const QString a = QStringList{ingredient.name, ingredient.category, recipeLineTypeWord(ingredient.form),
                                  ingredient.unit, roleLabel}
                          .join(QLatin1Char(' '))
                          .toLower();
    // "imp" is a whole word here, so a shrimp meal is a meal (50 g), not a flavour enhancer (5 g).
    static const GuidedKeywordList groups[] = {
        GuidedKeywordList("betaine|glutamic|inosine|imp|sweetener|colour|color"),
        GuidedKeywordList("preservative|sorbate|salt|citric|acidifier"),
        GuidedKeywordList("hydrolysate|hydrolysed|predigested|pre-digested|liver|yeast"),
        GuidedKeywordList("casein|whey|milk protein"),
        GuidedKeywordList("birdfood|seed|nut|meal|flour"),
        GuidedKeywordList("binder|semolina|gluten"),
    };
    // Parallel to `groups`: entry i is the amount for list i, so both arrays must change together.
    // The first matching list wins, which gives a text with both "yeast" and "meal" 20 g, not 50
    // g.
    static const double grams[] = {5.0, 3.0, 20.0, 30.0, 50.0, 40.0};
    for (qsizetype i = 0; i < qsizetype(std::size(groups)); ++i) {
        if (groups[i].foundIn(a))
            return grams[i];
    }
    return 20.0;
}

double guidedShelfLiquidAmount(const Ingredient &ingredient, const QString &searchText)
{
    auto has = [&searchText](const char *word) { return guidedTextHasKeyword(searchText, QLatin1String(word)); };
    // The carrier is tested before flavours, so a strawberry flavour in propylene glycol gets 30
    // ml, not 5 ml. The short form "pg" counts here when it has a blank on both sides in the
    // caller's text.
    if (has("propylene glycol") || searchText.contains(QLatin1String(" pg ")))
        return 30.0;
    if (has("glycerin") || has("glycerine") || has("glycerol"))
        return 25.0;
    if (has("liquid hydrolysate") || has("corn steep liquor") || has("csl"))
        return 20.0;
    // The flag is enough without the word, and it outranks the flavour words: a flavour marked as
    // oil gets 20 ml.
    if (ingredient.isOil || has("oil"))
        return 20.0;
    if (has("liquid preservative"))
        return 5.0;
    // The amount equals the fallback, but the early return matters: a liquid yeast extract that
    // also mentions "flavour" stays at 10 ml instead of dropping to 5 ml.
    if (has("liquid yeast extract"))
        return 10.0;
    static const GuidedKeywordList flavour("liquid flavour|liquid flavor|flavour|flavor|liquid sweetener|sweetener");
    if (flavour.foundIn(searchText))
        return 5.0;
    return 10.0;
}

// Each comparison classifies both ingredients again, so sorting a list with refused items can
// repeat their reject log lines. Positions must differ between items for the order to be total.
bool guidedShelfItemLess(const Ingredient &a, int positionA, const Ingredient &b, int positionB)
{
    auto key = [](const Ingredient &ingredient) {
        switch (guidedShelfIngredientAccepted(ingredient)) {
        case GuidedCoreShelfKind::PotassiumSorbate:
            return 0;
        case GuidedCoreShelfKind::Salt:
            return 1;
        case GuidedCoreShelfKind::Acid:
            return 2;
        default:
            return 99;
        }
    };
    const int keyA = key(a);
    const int keyB = key(b);
    if (keyA != keyB)
        return keyA < keyB;
    return positionA < positionB;
}
