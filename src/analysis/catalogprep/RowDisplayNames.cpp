#include "analysis/catalogprep/RowDisplayNames.h"

#include "analysis/catalogprep/PreparedCatalog.h"
#include "catalog/IngredientNameLocalizer.h"

#include <utility>

namespace {

/** Row position with the language and names revision the name was given under. */
using RowNameKey = std::pair<qsizetype, std::pair<QString, quint64>>;

/** The attachment of the shown names of one preparation. */
struct RowDisplayNameMemo : PreparedRowMemo<QString, RowNameKey>
{
};

} // namespace

namespace PreparedRowNames {

QString displayNameIn(const PreparedCatalog *prepared, const Ingredient &row, const QString &language)
{
    const qsizetype position = prepared ? prepared->positionOf(&row) : -1;
    if (position < 0)
        return IngredientNameLocalizer::displayNameIn(row, language);
    const std::shared_ptr<const RowDisplayNameMemo> names
        = prepared->attachment<RowDisplayNameMemo>([] { return std::make_shared<const RowDisplayNameMemo>(); });
    return names->get(RowNameKey{position, {language, IngredientNameLocalizer::namesRevision()}},
                      [&] { return IngredientNameLocalizer::displayNameIn(row, language); });
}

} // namespace PreparedRowNames
