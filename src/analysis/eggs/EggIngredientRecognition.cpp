/*
 * Answers egg questions from a recipe line's id and name alone, by bringing both into one
 * underscore form and passing it to the shared word tests. The compound test takes precedence over
 * the powder test, and dryLineNames turns any such test into a list of names for display.
 */
#include "analysis/eggs/EggIngredientRecognition.h"

#include "analysis/eggs/EggIngredientKind.h"

#include <QLatin1String>

namespace {

QString lineWordText(const RecipeLine &line)
{
    QString text = (line.ingredientId + QLatin1Char(' ') + line.name).toLower();
    // With both replacements "Egg-Powder" and "egg powder" become "egg_powder", the only spelling
    // the word lists know.
    text.replace(QLatin1Char('-'), QLatin1Char('_'));
    text.replace(QLatin1Char(' '), QLatin1Char('_'));
    return text;
}

} // namespace

bool lineIsEggCompound(const RecipeLine &line)
{
    return isEggCompoundText(lineWordText(line));
}

bool lineIsWholeEggReplacement(const RecipeLine &line)
{
    const QString text = lineWordText(line);
    return isEggCompoundText(text) || isWholeEggPowderText(text);
}

bool lineIsWholeEggPowder(const RecipeLine &line)
{
    // A line with both kinds of word counts as compound, so the two tests never both hold.
    return lineIsWholeEggReplacement(line) && !lineIsEggCompound(line);
}

bool lineMentionsAlbumin(const RecipeLine &line)
{
    const QString text = (line.ingredientId + QLatin1Char(' ') + line.name).toLower();
    return text.contains(QLatin1String("albumin")) || text.contains(QLatin1String("albumen"));
}

QStringList dryLineNames(const QList<RecipeLine> &lines, const std::function<bool(const RecipeLine &)> &predicate)
{
    QStringList names;
    for (const RecipeLine &line : lines) {
        if (line.type != RecipeLineType::Dry || !predicate(line))
            continue;
        const QString trimmed = line.name.trimmed();
        const QString name = trimmed.isEmpty() ? line.ingredientId : trimmed;
        if (name.isEmpty() || names.contains(name, Qt::CaseInsensitive))
            continue;
        names.append(name);
    }
    return names;
}
