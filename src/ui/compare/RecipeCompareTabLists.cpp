#include "ui/compare/RecipeCompareTab.h"

#include "core/Vocabulary.h"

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

} // namespace

void RecipeCompareTab::renderLists(const CompareDisplayState &state)
{
    renderSide(state, state.left, m_leftRecipe, m_leftVersion, m_leftVersionLabel);
    renderSide(state, state.right, m_rightRecipe, m_rightVersion, m_rightVersionLabel);
}

void RecipeCompareTab::renderSide(const CompareDisplayState &state, const CompareSideState &side,
                                  QComboBox *recipeList, QComboBox *versionList, QLabel *versionLabel)
{
    const QSignalBlocker blockRecipe(recipeList);
    const QSignalBlocker blockVersion(versionList);
    // Filled anew only when the names changed: a refresh of the same list leaves it alone.
    // The stored names as the lists show them: a built-in showcase's in the interface language.
    QStringList shown;
    for (const QString &name : state.recipeNames)
        shown << builtInShowcaseText(name);
    if (itemTexts(recipeList) != shown) {
        recipeList->clear();
        recipeList->addItems(shown);
    }
    recipeList->setCurrentIndex(side.recipeIndex);
    versionList->clear();
    for (const CompareVersionOption &version : side.versions)
        versionList->addItem(version.label, version.number);
    versionList->setCurrentIndex(side.versionIndex);
    const bool several = !side.versions.isEmpty();
    versionList->setVisible(several);
    versionLabel->setVisible(several);
}
