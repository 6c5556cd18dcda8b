#include "analysis/catalogprep/RowDisplayNames.h"

#include "catalog/IngredientNameLocalizer.h"
#include "core/Ingredient.h"
#include "core/RecipeLine.h"
#include "core/SharedMemo.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <utility>

namespace {

/**
 * What a name asked for in `language` is shown in: the code the names are read
 * in (an empty code stands for the system's) and whether English is forced, so
 * the memos never hand a name of one language to a request in another.
 */
QString shownLanguage(const DisplayLanguage &language)
{
    const QString code = IngredientNameLocalizer::namesLanguage(language);
    return language.englishNames ? code + QStringLiteral("+en") : code;
}

} // namespace

namespace RowDisplayNames {

QString displayNameIn(const Ingredient &row, const DisplayLanguage &language)
{
    // The localizer names a row by its id, its name and whether the user added
    // it; any change of its tables bumps the names revision.
    using Key = std::pair<std::pair<QString, QString>, std::pair<QString, std::pair<quint64, bool>>>;
    static SharedMemo<QString, Key> memo;
    const Key key{{row.id, row.name},
                  {shownLanguage(language), {IngredientNameLocalizer::namesRevision(), row.userAdded}}};
    return memo.get(key, [&] { return IngredientNameLocalizer::displayName(row, language); });
}

QString lineDisplayNameIn(const QString &id, const QString &name, const DisplayLanguage &language)
{
    using Key = std::pair<std::pair<QString, QString>, std::pair<QString, quint64>>;
    static SharedMemo<QString, Key> memo;
    const Key key{{id, name}, {shownLanguage(language), IngredientNameLocalizer::namesRevision()}};
    return memo.get(key, [&] {
        return IngredientNameLocalizer::displayNameForMode(id, name, IngredientNameMode::Automatic, language);
    });
}

QString lineShownName(const RecipeLine &line, const QList<InventoryIngredientRow> &rows, const DisplayLanguage &language)
{
    QString id = line.ingredientId;
    if (id.isEmpty() && line.ingredientIndex >= 0) {
        for (const InventoryIngredientRow &row : rows) {
            if (row.ingredientIndex == line.ingredientIndex && !row.id.isEmpty()) {
                id = row.id;
                break;
            }
        }
    }
    return lineDisplayNameIn(id, line.name, language);
}

} // namespace RowDisplayNames
