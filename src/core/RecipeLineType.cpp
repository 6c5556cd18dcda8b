#include "core/RecipeLineType.h"

namespace {

/** One kind: its stored word and the other spellings that read as it. */
struct RecipeLineTypeRow
{
    RecipeLineType value;
    const char *word;
    const char *otherSpelling;
};

// "oil" is a catalog form the recipe files the liquid section; "flavor" the
// American spelling older catalogs and imports carry.
constexpr RecipeLineTypeRow kRecipeLineTypes[] = {
    {RecipeLineType::Dry, "dry", nullptr},
    {RecipeLineType::Liquid, "liquid", "oil"},
    {RecipeLineType::Flavour, "flavour", "flavor"},
};

} // namespace

QString recipeLineTypeWord(RecipeLineType type)
{
    for (const RecipeLineTypeRow &row : kRecipeLineTypes) {
        if (row.value == type)
            return QString::fromLatin1(row.word);
    }
    return QString::fromLatin1(kRecipeLineTypes[0].word);
}

QString recipeLineTypeWord(std::optional<RecipeLineType> type)
{
    return type ? recipeLineTypeWord(*type) : QString();
}

QString recipeLineUnit(RecipeLineType type)
{
    return type == RecipeLineType::Dry ? QStringLiteral("g") : QStringLiteral("ml");
}

RecipeLineType recipeLineTypeFromWord(QStringView word, bool *ok)
{
    const QStringView wanted = word.trimmed();
    for (const RecipeLineTypeRow &row : kRecipeLineTypes) {
        if (wanted.compare(QLatin1String(row.word), Qt::CaseInsensitive) == 0
            || (row.otherSpelling && wanted.compare(QLatin1String(row.otherSpelling), Qt::CaseInsensitive) == 0)) {
            if (ok)
                *ok = true;
            return row.value;
        }
    }
    if (ok)
        *ok = false;
    return RecipeLineType::Dry;
}

std::optional<RecipeLineType> knownRecipeLineType(QStringView word)
{
    bool known = false;
    const RecipeLineType type = recipeLineTypeFromWord(word, &known);
    return known ? std::optional<RecipeLineType>(type) : std::nullopt;
}
