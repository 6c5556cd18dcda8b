/*
 * Decides buoyancy classes from a numeric factor, from keyword tokens and, for balsa, from the
 * name. The public predicates split the tag texts into tokens once and hand them to internal
 * tests, so the combined buoyancy aid class can run several tests on the same list. Tokens must
 * equal a keyword in full. The two name checks at the end are separate from this and look for
 * words anywhere inside a line name.
 */
#include "analysis/physics/BuoyancyClassification.h"

#include "core/Ingredient.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr double kHighBuoyancyFactor = 0.55;
constexpr double kPopupBuoyancyFactor = 0.25;

// Matching is by whole token, so singular and plural forms each need their own entry. The list is
// built on first use and shared afterwards.
const QStringList &highBuoyancyMaterialWords()
{
    static const QStringList words = {
        QStringLiteral("high_buoyancy_base"), QStringLiteral("microballoon"),  QStringLiteral("microballoons"),
        QStringLiteral("microsphere"),        QStringLiteral("glass_bubbles"), QStringLiteral("hollow_spheres"),
        QStringLiteral("airball"),            QStringLiteral("airball_powder"),
    };
    return words;
}

// Words that need a high factor as support. The airball entries are also in the list above, which
// is tested first and asks for no factor.
const QStringList &corkFoamWords()
{
    static const QStringList words = {
        QStringLiteral("cork"),    QStringLiteral("cork_dust"),      QStringLiteral("cork_granules"),
        QStringLiteral("cork_microgranules"), QStringLiteral("air"), QStringLiteral("airball"),
        QStringLiteral("airball_powder"),     QStringLiteral("foam"), QStringLiteral("eva_foam"),
    };
    return words;
}

// The cork part of the list above, without air and foam, so that a highly buoyant foam does not
// pass as a buoyancy aid.
const QStringList &corkWords()
{
    static const QStringList words = {
        QStringLiteral("cork"),
        QStringLiteral("cork_dust"),
        QStringLiteral("cork_granules"),
        QStringLiteral("cork_microgranules"),
    };
    return words;
}

const QStringList &popupBuoyancyWords()
{
    static const QStringList words = {
        QStringLiteral("popup"),          QStringLiteral("pop-up"),        QStringLiteral("pop_up"),
        QStringLiteral("popup_base"),     QStringLiteral("pop_up_base"),   QStringLiteral("high_buoyancy_base"),
        QStringLiteral("cork"),           QStringLiteral("cork_dust"),     QStringLiteral("cork_granules"),
        QStringLiteral("cork_microgranules"), QStringLiteral("airball"),   QStringLiteral("airball_powder"),
        QStringLiteral("microballoon"),   QStringLiteral("microballoons"), QStringLiteral("microsphere"),
        QStringLiteral("glass_bubbles"),  QStringLiteral("hollow_spheres"), QStringLiteral("foam"),
        QStringLiteral("eva_foam"),
    };
    return words;
}

// Only the keywords are normalised here; the tokens must arrive trimmed and lower-cased, as
// ingredientKeywordTokens delivers them. The comparison is exact: "cork" does not match the token
// "cork_dust".
bool anyTokenMatches(const QStringList &tokens, const QStringList &keywords)
{
    for (const QString &keyword : keywords) {
        const QString wanted = keyword.trimmed().toLower();
        if (!wanted.isEmpty() && tokens.contains(wanted))
            return true;
    }
    return false;
}

bool nameHasBalsa(const Ingredient &ingredient)
{
    return ingredient.name.toLower().contains(QLatin1String("balsa"));
}

bool isHighBuoyancy(const Ingredient &ingredient, const QStringList &tokens)
{
    // A factor that is not marked explicit proves nothing by itself and needs a word to back it up
    // further down.
    if (ingredient.buoyancyFactorExplicit && ingredient.buoyancyFactor >= kHighBuoyancyFactor)
        return true;
    if (anyTokenMatches(tokens, highBuoyancyMaterialWords()))
        return true;
    // A cork token with a non-explicit factor of 0.6 passes, while the same token with 0.3 does
    // not.
    if (anyTokenMatches(tokens, corkFoamWords()) || nameHasBalsa(ingredient))
        return ingredient.buoyancyFactor >= kHighBuoyancyFactor;
    return false;
}

bool isPopupBuoyancy(const Ingredient &ingredient, const QStringList &tokens)
{
    // The explicit flag is required here as well; a non-explicit factor of 0.4 passes only through
    // a keyword.
    if (ingredient.buoyancyFactorExplicit && ingredient.buoyancyFactor >= kPopupBuoyancyFactor)
        return true;
    return anyTokenMatches(tokens, popupBuoyancyWords());
}

} // namespace

QStringList ingredientKeywordTokens(const Ingredient &ingredient)
{
    // The Unicode option makes the white space class cover characters such as the no-break space.
    // Hyphen and underscore are left out on purpose of the keywords that contain them, such as
    // "pop-up".
    static const QRegularExpression separators(QStringLiteral("[,;|\\s]+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    // The bars between the fields are separators, so the last word of one field cannot fuse with
    // the first of the next: "cork" and "foam" would otherwise become "corkfoam".
    const QString joined = (ingredient.functionalTags + QLatin1Char('|') + ingredient.intelligenceTags
                            + QLatin1Char('|') + ingredient.category)
                               .trimmed()
                               .toLower();
    QStringList tokens;
    for (const QString &piece : joined.split(separators, Qt::SkipEmptyParts)) {
        const QString token = piece.trimmed();
        if (!token.isEmpty() && !tokens.contains(token))
            tokens.append(token);
    }
    return tokens;
}

bool ingredientMatchesKeyword(const Ingredient &ingredient, const QString &keyword)
{
    return anyTokenMatches(ingredientKeywordTokens(ingredient), {keyword});
}

bool ingredientMatchesAnyKeyword(const Ingredient &ingredient, const QStringList &keywords)
{
    return anyTokenMatches(ingredientKeywordTokens(ingredient), keywords);
}

bool isHighBuoyancyIngredient(const Ingredient &ingredient)
{
    return isHighBuoyancy(ingredient, ingredientKeywordTokens(ingredient));
}

bool isPopupBuoyancyIngredient(const Ingredient &ingredient)
{
    return isPopupBuoyancy(ingredient, ingredientKeywordTokens(ingredient));
}

// Cork with an explicit 0.3 is pop-up but not high, so it is an aid. Cork with 0.6 is high and
// still an aid, foam with an explicit 0.6 is not, and a microballoon token rules the ingredient
// out at any factor.
bool isBuoyancyAidIngredient(const Ingredient &ingredient)
{
    const QStringList tokens = ingredientKeywordTokens(ingredient);
    // Balsa in the name does not satisfy this test. Such an ingredient needs an explicit factor of
    // at least 0.25 or a pop-up keyword to get past it.
    if (!isPopupBuoyancy(ingredient, tokens))
        return false;
    if (!isHighBuoyancy(ingredient, tokens))
        return true;
    if (anyTokenMatches(tokens, highBuoyancyMaterialWords()))
        return false;
    return anyTokenMatches(tokens, corkWords()) || nameHasBalsa(ingredient);
}

namespace {

// Only the name is lower-cased, so the words passed in must already be lower case.
bool nameContainsAny(const QString &name, std::initializer_list<QLatin1String> words)
{
    const QString lower = name.toLower();
    return std::any_of(words.begin(), words.end(), [&lower](QLatin1String word) { return lower.contains(word); });
}

} // namespace

bool isWeightingIngredientName(const QString &name)
{
    return nameContainsAny(name, {QLatin1String("fishmeal"), QLatin1String("krill"), QLatin1String("liver"),
                                  QLatin1String("blood"), QLatin1String("clay"), QLatin1String("mineral")});
}

// Independent of the weighting test: a name such as "cork and clay mix" satisfies both, so callers
// cannot treat the two as exclusive.
bool isLiftBoosterName(const QString &name)
{
    return nameContainsAny(name, {QLatin1String("cork"), QLatin1String("microballoon"), QLatin1String("perlite"),
                                  QLatin1String("foam"), QLatin1String("aircell")});
}
