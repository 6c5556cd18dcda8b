/*
 * Builds the texts that identify a recipe and its content. The fingerprint joins the recipe's
 * fields and its sorted line entries into one text and hashes that, so any change to the format,
 * separators or decimals changes every fingerprint.
 */
#include "RecipeIdentity.h"

#include "catalog/CanonicalIngredientKey.h"
#include "core/Recipe.h"

#include <QCryptographicHash>
#include <QStringList>

#include <algorithm>

namespace {

QString fixed4(double value)
{
    // Differences below the fourth decimal vanish: 12.00001 and 12 both give "12.0000". The
    // decimal sign is a point in every locale.
    return QString::number(value, 'f', 4);
}

} // namespace

QString recipeContentFingerprint(const Recipe &recipe)
{
    QString text = recipe.name + QLatin1Char('|') + baitTypeWord(recipe.baitType) + QLatin1Char('|') + fixed4(recipe.eggsPerKg)
                   + QLatin1Char('|') + fixed4(recipe.extraWaterMlPerKg) + QLatin1Char('|')
                   + fixed4(recipe.mlPerEgg) + QLatin1Char('|');
    QStringList entries;
    entries.reserve(recipe.items.size());
    for (const RecipeLine &line : recipe.items) {
        const QString id = line.ingredientId.trimmed();
        // Keyed by id alone, two custom lines would collide and a swap would keep a stale candidate valid.
        const QString key = id.isEmpty() ? QStringLiteral("n:") + canonicalIngredientKey(line.name) : id;
        entries << key + QLatin1Char('=') + fixed4(line.gramsPerKg) + QLatin1Char('/')
                       + recipeLineTypeWord(line.type);
    }
    // Sorting removes line order but keeps repeats, so a line entered twice differs from one
    // entered once.
    std::sort(entries.begin(), entries.end());
    text += entries.join(QLatin1Char(';'));
    return sha1HexOfText(text);
}

QString recipeSessionId(const Recipe &recipe)
{
    return recipe.runtimeSessionId.trimmed();
}

QString sha1HexOfText(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}
