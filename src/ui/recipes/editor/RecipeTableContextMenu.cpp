/*
 * Turns a position in the recipe table into a row and an ingredient id, runs a modal menu for that
 * line and reports the choice by signal. The lookup comes first, so a line without an id opens no
 * menu. Each action carries an integer code that decides which signal goes out.
 */
#include "ui/recipes/editor/RecipeTableContextMenu.h"

#include "core/RecipeFamily.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTableView>

namespace {

// Property keys of the context menu's actions, so the chosen one is known without comparing texts.
constexpr const char *kContextActionProperty = "qvnRecipeContextAction";
// Must differ from each ControlledImpactMode value, because show() casts every other code to that
// enum.
constexpr int kContextKnowledge = -1;

} // namespace

RecipeTableContextMenu::RecipeTableContextMenu(QTableView *table, std::function<const RecipeVersion *()> version)
    : QObject(table)
    , m_table(table)
    , m_version(std::move(version))
{
    setObjectName(QStringLiteral("recipesTableContextMenu"));
}

QPair<int, QString> RecipeTableContextMenu::target(const QPoint &viewportPos)
{
    const int row = m_table->rowAt(viewportPos.y());
    if (row < 0)
        return {-1, QString()};
    // The row becomes current first, which also moves the knowledge panel to it.
    m_table->setCurrentIndex(m_table->model()->index(row, 0));
    // Asked for afresh on each call, so no version pointer is kept between menus.
    const RecipeVersion *version = m_version ? m_version() : nullptr;
    // The row is already current here, even when the id comes back empty.
    if (!version || row >= version->items.size())
        return {row, QString()};
    return {row, version->items.at(row).ingredientId.trimmed()};
}

QMenu *RecipeTableContextMenu::build(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    const auto add = [menu](const QString &text, int code) {
        QAction *action = menu->addAction(text);
        action->setProperty(kContextActionProperty, code);
    };
    add(RecipeTableContextMenu::tr("Functional Knowledge"),
        kContextKnowledge);
    // These three texts are looked up in another translation context than the first; changing
    // either string loses the translation.
    add(QCoreApplication::translate("ControlledIngredientImpact", "Analyze removal"),
        int(ControlledImpactMode::Remove));
    add(QCoreApplication::translate("ControlledIngredientImpact", "Analyze quantity change"),
        int(ControlledImpactMode::Quantity));
    add(QCoreApplication::translate("ControlledIngredientImpact", "Analyze replacement"),
        int(ControlledImpactMode::Replace));
    return menu;
}

void RecipeTableContextMenu::show(const QPoint &viewportPos)
{
    const auto [row, ingredientId] = target(viewportPos);
    // Free-text lines have no ingredient to explain or analyse.
    if (row < 0 || ingredientId.isEmpty())
        return;
    QMenu *menu = build(m_table);
    // Blocks until the menu closes; null when it is dismissed.
    QAction *chosen = menu->exec(m_table->viewport()->mapToGlobal(viewportPos));
    // Read before the delete, since the menu owns its actions.
    const int code = chosen ? chosen->property(kContextActionProperty).toInt() : -2;
    delete menu;
    if (!chosen)
        return;
    if (code == kContextKnowledge)
        emit knowledgeChosen();
    else
        emit impactChosen(ControlledImpactMode(code), ingredientId);
}
