/*
 * Turns a recipe into one self-contained entry per line by asking the knowledge stores, the name
 * localizer and the request's id sets about the line's ingredient. The build walks the lines in
 * order, fills an entry, and records the first position of each id in `indexById`. `contains` and
 * `entryFor` then answer from that index alone, without going back to a store.
 */
#include "analysis/functional/RecipeIngredientKnowledgeView.h"

#include "analysis/functional/IngredientFunctionalKnowledgeStore.h"
#include "catalog/IngredientNameLocalizer.h"

bool RecipeIngredientKnowledgeView::contains(const QString &ingredientId) const
{
    return indexById.contains(ingredientId);
}

RecipeIngredientKnowledgeEntry RecipeIngredientKnowledgeView::entryFor(const QString &ingredientId) const
{
    // The members are public, so the position is checked against `entries` before use: an index
    // that no longer fits gives an empty entry, as an unknown id does.
    const auto it = indexById.constFind(ingredientId);
    if (it == indexById.cend() || *it < 0 || *it >= entries.size())
        return {};
    return entries.at(*it);
}

namespace {

// The first non-empty name wins: the override for the id, then the localized catalog name, then
// the line's own trimmed name, then the id. A line with neither id nor name gets an empty text.
QString lineDisplayName(const RecipeIngredientKnowledgeRequest &request, const RecipeLine &line, const QString &id)
{
    if (request.displayNameOverrides) {
        const QString override = request.displayNameOverrides->value(id).trimmed();
        if (!override.isEmpty())
            return override;
    }
    if (!id.isEmpty()) {
        const QString fallback = line.name.isEmpty() ? id : line.name;
        const QString name = IngredientNameLocalizer::displayNameForMode(id, fallback, IngredientNameMode::Localized,
                                                                        request.language);
        if (!name.isEmpty())
            return name;
    }
    const QString own = line.name.trimmed();
    return own.isEmpty() ? id : own;
}

} // namespace

RecipeIngredientKnowledgeView buildIngredientKnowledgeView(const RecipeIngredientKnowledgeRequest &request)
{
    IngredientFunctionalKnowledge &access = IngredientFunctionalKnowledge::instance();
    // The answer is not used here; what each line knows is decided by the lookups per id below.
    access.isAvailable();

    RecipeIngredientKnowledgeView view;
    // Trimmed and lower-cased, so " DE " asks for "de"; a blank locale falls back to the language
    // of the names.
    const QString requested = request.locale.trimmed().toLower();
    view.locale = requested.isEmpty() ? IngredientNameLocalizer::namesLanguage(request.language) : requested;
    view.baitType = request.recipe.baitType;
    IngredientFunctionalKnowledgePlainStore &plain = IngredientFunctionalKnowledgePlainStore::instance();

    const QList<RecipeLine> &lines = request.recipe.items;
    view.entries.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const RecipeLine &line = lines.at(i);
        RecipeIngredientKnowledgeEntry entry;
        entry.lineIndex = qint32(i);
        entry.ingredientId = line.ingredientId.trimmed();
        entry.kind = line.type;
        entry.gramsPerKg = line.gramsPerKg;
        // Grams per kilogram divided by ten are percent: 250 g/kg is 25 %.
        entry.percent = line.gramsPerKg / 10.0;
        entry.locale = view.locale;
        entry.displayName = lineDisplayName(request, line, entry.ingredientId);

        const QString &id = entry.ingredientId;
        if (id.isEmpty()) {
            entry.notInCatalog = true;
        } else {
            entry.inCatalog = request.catalogIngredientIds.contains(id);
            entry.inInventory = request.inventoryIngredientIds.contains(id);
            entry.notInCatalog = !entry.inCatalog;
            entry.hasTechnicalKnowledge = access.hasTechnicalKnowledge(id);
            entry.hasPlainKnowledge = access.hasPlainKnowledge(id);
            if (entry.hasTechnicalKnowledge) {
                entry.technicalRecord = access.technicalRecord(id);
                entry.knowledgeStatus = access.knowledgeStatus(id);
            }
            // This can only raise `hasPlainKnowledge`: one available unit is enough, and units
            // that are all unavailable leave the earlier answer as it was.
            if (plain.isLoaded() && plain.contains(id)) {
                entry.plainUnits = access.plainUnitTexts(id, view.locale);
                entry.plainComparisons = access.plainComparisons(id, view.locale);
                for (const PlainKnowledgeUnitText &unit : entry.plainUnits) {
                    if (unit.available) {
                        entry.hasPlainKnowledge = true;
                        break;
                    }
                }
            }
            if (!view.indexById.contains(id))
                view.indexById.insert(id, int(i));
        }
        view.entries.append(entry);
    }
    return view;
}
