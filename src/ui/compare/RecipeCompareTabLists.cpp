#include "ui/compare/RecipeCompareTab.h"

#include "core/Vocabulary.h"
#include "ui/common/combos/ContentsLengthComboBox.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

namespace {

QStringList itemTexts(const QComboBox *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

/** The stored names as the lists show them: a built-in showcase's in the interface language. */
QStringList shownNames(const QStringList &names)
{
    QStringList shown;
    shown.reserve(names.size());
    for (const QString &name : names)
        shown << builtInShowcaseText(name);
    return shown;
}

} // namespace

void RecipeCompareTab::fillRecipeListsBeforeFirstShow()
{
    if (isVisible())
        return;
    const QStringList shown = shownNames(m_workbench->recipeNames());
    fillRecipeList(m_leftRecipe, shown);
    fillRecipeList(m_rightRecipe, shown);
}

void RecipeCompareTab::fillRecipeList(ContentsLengthComboBox *recipeList, const QStringList &shownNames)
{
    // Filled anew only when the names changed: a refresh of the same list leaves it alone.
    if (itemTexts(recipeList) == shownNames)
        return;
    const QSignalBlocker block(recipeList);
    recipeList->clear();
    // A long collection's names (4,000 at ×4 of the generator's folder, the longest part of the
    // first opening that grows with them) are measured on the pool while the hidden page is
    // built; the right list takes the left one's measure.
    if (recipeList == m_leftRecipe && !isVisible())
        recipeList->measureItemsAhead(shownNames);
    recipeList->addItems(shownNames);
}

void RecipeCompareTab::renderLists(const CompareDisplayState &state)
{
    const QStringList shown = shownNames(state.recipeNames);
    renderSide(shown, state.left, m_leftRecipe, m_leftVersion, m_leftVersionLabel);
    renderSide(shown, state.right, m_rightRecipe, m_rightVersion, m_rightVersionLabel);
}

void RecipeCompareTab::renderSide(const QStringList &shownNames, const CompareSideState &side,
                                  ContentsLengthComboBox *recipeList, QComboBox *versionList, QLabel *versionLabel)
{
    fillRecipeList(recipeList, shownNames);
    const QSignalBlocker blockRecipe(recipeList);
    const QSignalBlocker blockVersion(versionList);
    recipeList->setCurrentIndex(side.recipeIndex);
    versionList->clear();
    for (const CompareVersionOption &version : side.versions)
        versionList->addItem(version.label, version.number);
    versionList->setCurrentIndex(side.versionIndex);
    const bool several = !side.versions.isEmpty();
    versionList->setVisible(several);
    versionLabel->setVisible(several);
}
