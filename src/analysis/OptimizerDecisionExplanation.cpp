/*
 * Turns optimizer values and ingredient references into text a user can read, and gives the
 * attraction score for display. A reference is looked up in the recipe, then in the catalog; if
 * neither knows it, isInternalIdentifier decides whether it is respelled as words or returned as
 * it stands.
 */
#include "OptimizerDecisionExplanation.h"

#include "analysis/insights/PerformanceEngines.h"
#include "analysis/metrics/ScorePresentation.h"
#include "core/Recipe.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace OptimizerDecisionExplanation {

QString formatSignedDelta(double value, int decimals)
{
    // The limit doesn't depend on `decimals`: 0.04 gives empty text even with two decimals, while
    // 0.05 gives "+0.05".
    if (!std::isfinite(value) || std::abs(value) < 0.05)
        return QString();
    const QString number = QString::number(value, 'f', decimals);
    return value > 0.0 ? QLatin1Char('+') + number : number;
}

bool isInternalIdentifier(const QString &text)
{
    static const QRegularExpression identifier(QStringLiteral("^[a-z0-9][a-z0-9_.\\-]*$"));
    // "12.5" also fits the identifier pattern, so plain numbers need this second pattern to be
    // kept out.
    static const QRegularExpression numberLike(QStringLiteral("^[0-9.]+$"));
    const QString t = text.trimmed();
    // One lower-case word is enough to count as an identifier: "garlic" passes and "Garlic"
    // doesn't.
    return t.size() >= 3 && identifier.match(t).hasMatch() && !numberLike.match(t).hasMatch();
}

namespace {

QString identifierAsWords(const QString &reference)
{
    QString spaced = reference;
    for (QChar &c : spaced) {
        if (c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.'))
            c = QLatin1Char(' ');
    }
    QStringList words = spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // SkipEmptyParts leaves no empty word, even for "fish__meal", so reading the first character
    // is valid.
    for (QString &w : words)
        w[0] = w.at(0).toUpper();
    return words.join(QLatin1Char(' '));
}

} // namespace

QString ingredientDisplayName(const QString &reference, const Recipe *recipe, const IngredientCatalog *catalog)
{
    const QString ref = reference.trimmed();
    // An empty reference would otherwise equal a blank recipe name or a blank catalog id and could
    // return an unrelated name.
    if (ref.isEmpty())
        return ref;
    if (recipe) {
        for (const RecipeLine &line : recipe->items) {
            const QString name = line.name.trimmed();
            const bool byId = !name.isEmpty() && line.ingredientId.compare(ref, Qt::CaseInsensitive) == 0;
            // Id and name are tested line by line, so a name match on an earlier line wins over an
            // id match on a later one.
            if (byId || name.compare(ref, Qt::CaseInsensitive) == 0)
                return name;
        }
    }
    if (catalog) {
        for (const Ingredient &ingredient : *catalog) {
            const QString name = ingredient.name.trimmed();
            if (name.isEmpty())
                continue;
            if (ingredient.id.compare(ref, Qt::CaseInsensitive) == 0
                || name.compare(ref, Qt::CaseInsensitive) == 0)
                return name;
        }
    }
    return isInternalIdentifier(ref) ? identifierAsWords(ref) : ref;
}

int carpAttractionScore(const RecipeCompositionInsight &insight, const Recipe &recipe)
{
    return CarpAttractionDisplay::score100(FishingPerformanceEngine::fishingScore(insight, recipe));
}

} // namespace OptimizerDecisionExplanation
