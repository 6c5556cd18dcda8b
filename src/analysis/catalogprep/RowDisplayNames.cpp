#include "analysis/catalogprep/RowDisplayNames.h"

#include "catalog/IngredientNameLocalizer.h"
#include "core/Ingredient.h"
#include "core/SharedMemo.h"

#include <utility>

namespace {

/**
 * The language a name asked for in `language` is shown in: no language (or
 * "system") stands for the interface's, which changes without a new names
 * revision, so the memos remember names under the one they are shown in.
 */
QString shownLanguage(const QString &language)
{
    const QString trimmed = language.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("system"))
        return IngredientNameLocalizer::currentLanguage();
    return trimmed;
}

} // namespace

namespace RowDisplayNames {

QString displayNameIn(const Ingredient &row, const QString &language)
{
    // The localizer names a row by its id, its name and whether the user added
    // it; any change of its tables bumps the names revision.
    using Key = std::pair<std::pair<QString, QString>, std::pair<QString, std::pair<quint64, bool>>>;
    static SharedMemo<QString, Key> memo;
    const Key key{{row.id, row.name},
                  {shownLanguage(language), {IngredientNameLocalizer::namesRevision(), row.userAdded}}};
    return memo.get(key, [&] { return IngredientNameLocalizer::displayNameIn(row, language); });
}

QString lineDisplayNameIn(const QString &id, const QString &name, const QString &language)
{
    using Key = std::pair<std::pair<QString, QString>, std::pair<QString, quint64>>;
    static SharedMemo<QString, Key> memo;
    const Key key{{id, name}, {shownLanguage(language), IngredientNameLocalizer::namesRevision()}};
    return memo.get(key, [&] {
        return IngredientNameLocalizer::displayNameForMode(id, name, IngredientNameMode::Automatic, language);
    });
}

} // namespace RowDisplayNames
