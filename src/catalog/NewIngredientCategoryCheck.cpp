/*
 * Decides whether the category picked for a new ingredient clashes with the suggested one. Both
 * texts are trimmed and sorted into usable or missing first, then compared by registry id, so an
 * alias and the id it stands for do not clash. Display names come from the shared category
 * registry, which is loaded on demand.
 */
#include "NewIngredientCategoryCheck.h"

#include "catalog/QvnCategoryRegistry.h"

namespace {

struct NewIngredientCategoryCheckText
{
    Q_DECLARE_TR_FUNCTIONS(NewIngredientCategoryCheck)
};

bool isUsableCategory(const QString &trimmed)
{
    // Usable does not mean known: a custom text the registry cannot resolve passes as well.
    return !trimmed.isEmpty() && !isPhysicalFormText(trimmed);
}

} // namespace

bool isPhysicalFormText(const QString &text)
{
    static const QStringList words = {
        QStringLiteral("dry"),    QStringLiteral("liquid"), QStringLiteral("flavour"),
        QStringLiteral("flavor"), QStringLiteral("DRY"),    QStringLiteral("LIQUID"),
    };
    const QString trimmed = text.trimmed();
    return !trimmed.isEmpty() && words.contains(trimmed);
}

bool sameCategoryText(const QString &a, const QString &b)
{
    const QString left = a.trimmed();
    const QString right = b.trimmed();
    if (left.isEmpty() || right.isEmpty())
        return left.isEmpty() && right.isEmpty();
    // Placed before the lookup, so even "dry" against "dry" is false.
    if (isPhysicalFormText(left) || isPhysicalFormText(right))
        return false;
    QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
    const QString leftId = registry.resolveCategory(left).id;
    const QString rightId = registry.resolveCategory(right).id;
    // Two empty ids would otherwise make different custom texts equal; comparing the text keeps
    // "My Mix" and "Other" apart.
    if (leftId.isEmpty() || rightId.isEmpty())
        return left.compare(right, Qt::CaseInsensitive) == 0;
    return leftId == rightId;
}

NewIngredientCategoryChoice chooseCategoryForNewIngredient(const QString &suggested, const QString &selected)
{
    QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
    registry.ensureInstalled();
    const QString suggestion = suggested.trimmed();
    const QString selection = selected.trimmed();

    NewIngredientCategoryChoice choice;
    choice.selectedCategory = selection;
    if (isUsableCategory(suggestion)) {
        choice.suggestedCategory = suggestion;
        choice.suggestedDisplayName = registry.primaryCategoryDisplayName(suggestion);
    } else {
        choice.suggestionMissing = true;
    }

    if (!isUsableCategory(selection)) {
        choice.selectionMissing = true;
        choice.selectedDisplayName = NewIngredientCategoryCheckText::tr("No category selected");
        // `conflict` is still false here, so a caller has to test `selectionMissing` before it
        // reads a false conflict as agreement.
        return choice;
    }
    choice.selectedDisplayName = registry.primaryCategoryDisplayName(selection);
    choice.conflict = !choice.suggestionMissing && !sameCategoryText(suggestion, selection);
    return choice;
}
