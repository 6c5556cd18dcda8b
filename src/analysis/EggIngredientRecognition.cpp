/*
 * Recognises egg products among recipe lines by searching their id and name for fixed words. The
 * compound words are tested in both the compound and the replacement check, and the powder check
 * is the difference of the two. dryLineNames takes such a check as its predicate and collects
 * display names from the dry lines that pass.
 */
#include "analysis/EggIngredientRecognition.h"

#include <QLatin1String>

namespace {

constexpr const char *kEggCompoundWords[] = {"egg_compound", "eggcompound"};
constexpr const char *kWholeEggPowderWords[] = {"whole_egg_powder", "egg_powder",
                                                "dried_whole_egg", "full_egg_powder"};

QString lineWordText(const RecipeLine &line)
{
    // Lower case and underscores give ids and names one spelling, so the name "Egg-Powder" is
    // found as "egg_powder". The word lists must be written in that form.
    QString text = (line.ingredientId + QLatin1Char(' ') + line.name).toLower();
    text.replace(QLatin1Char('-'), QLatin1Char('_'));
    text.replace(QLatin1Char(' '), QLatin1Char('_'));
    return text;
}

template<size_t N>
bool containsAny(const QString &text, const char *const (&words)[N])
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

} // namespace

bool lineIsEggCompound(const RecipeLine &line)
{
    return containsAny(lineWordText(line), kEggCompoundWords);
}

bool lineIsWholeEggReplacement(const RecipeLine &line)
{
    const QString text = lineWordText(line);
    return containsAny(text, kEggCompoundWords) || containsAny(text, kWholeEggPowderWords);
}

bool lineIsWholeEggPowder(const RecipeLine &line)
{
    // A line matching both word lists counts as compound, not powder.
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
        if (line.type != QLatin1String("dry") || !predicate(line))
            continue;
        const QString trimmed = line.name.trimmed();
        // A blank name falls back to the id, and a line with neither is skipped.
        const QString name = trimmed.isEmpty() ? line.ingredientId : trimmed;
        // Names differing only in case are listed once, in the first spelling met.
        if (name.isEmpty() || names.contains(name, Qt::CaseInsensitive))
            continue;
        names.append(name);
    }
    return names;
}
