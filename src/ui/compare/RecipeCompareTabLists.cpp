#include "ui/compare/RecipeCompareTab.h"

#include "platform/GuiFreezeAudit.h"
#include "platform/GuiFreezeAuditScope.h"

#include <QComboBox>
#include <QLabel>
#include <QMap>
#include <QSignalBlocker>

#include <algorithm>

void RecipeCompareTab::setRecipes(const QList<RecipeVersionSnapshot> &snapshots,
                                  const QList<InventoryIngredientRow> &inventoryRows, const AppSettings *settings)
{
    GuiFreezeAuditScope scope(QStringLiteral("PCR RecipeCompareTab::setRecipes"),
                              {{QStringLiteral("incomingCount"), int(snapshots.size())},
                               {QStringLiteral("tabVisible"), isVisible()}});
    if (m_leftRecipe->count() > 0)
        m_pendingLeft = currentSelection(m_leftRecipe, m_leftVersion);
    if (m_rightRecipe->count() > 0)
        m_pendingRight = currentSelection(m_rightRecipe, m_rightVersion);
    m_recipes = snapshots;
    m_inventoryRows = inventoryRows;
    m_settings = settings;
    m_dirty = true;
    if (isVisible()) {
        rebuildPresentationFromStoredRecipes();
        return;
    }
    scope.insert(QStringLiteral("deferredPresentation"), true);
    GuiFreezeAudit::phase(QStringLiteral("PCR RecipeCompareTab::setRecipes deferred"), QStringLiteral("instant"),
                          {{QStringLiteral("incomingCount"), int(snapshots.size())},
                           {QStringLiteral("pendingLeft"), m_pendingLeft.recipeName},
                           {QStringLiteral("pendingRight"), m_pendingRight.recipeName}});
}

void RecipeCompareTab::selectRecipes(const QString &leftName, int leftVersion, const QString &rightName,
                                     int rightVersion)
{
    m_pendingLeft = {leftName, leftVersion, !leftName.trimmed().isEmpty() && leftVersion > 0};
    m_pendingRight = {rightName, rightVersion, !rightName.trimmed().isEmpty() && rightVersion > 0};
    if (isVisible())
        rebuildPresentationFromStoredRecipes();
    else
        m_dirty = true;
}

void RecipeCompareTab::setIngredientCatalog(const IngredientCatalog *catalog)
{
    m_catalog = catalog;
    if (!m_settings)
        return;
    if (isVisible())
        refreshComparison();
    else
        m_dirty = true;
}

void RecipeCompareTab::setIngredientIntelligence(const IngredientIntelligenceMap *intelligence)
{
    m_intelligence = intelligence;
    if (!m_settings)
        return;
    if (isVisible())
        refreshComparison();
    else
        m_dirty = true;
}

void RecipeCompareTab::setLanguage(const DisplayLanguage &language)
{
    m_language = language;
}

void RecipeCompareTab::refreshComparisonIfDirty()
{
    if (!m_dirty || !m_settings)
        return;
    GuiFreezeAudit::phase(QStringLiteral("PCR RecipeCompareTab::refreshComparisonIfDirty"), QStringLiteral("instant"),
                          {{QStringLiteral("recipeCount"), int(m_recipes.size())}});
    rebuildPresentationFromStoredRecipes();
}

void RecipeCompareTab::rebuildPresentationFromStoredRecipes()
{
    if (!m_settings)
        return;
    GuiFreezeAuditScope scope(QStringLiteral("PCR RecipeCompareTab::rebuildPresentationFromStoredRecipes"),
                              {{QStringLiteral("recipeCount"), int(m_recipes.size())},
                               {QStringLiteral("wasDirty"), m_dirty}});
    const RecipeCompareSelection left =
        m_pendingLeft.valid ? m_pendingLeft : currentSelection(m_leftRecipe, m_leftVersion);
    const RecipeCompareSelection right =
        m_pendingRight.valid ? m_pendingRight : currentSelection(m_rightRecipe, m_rightVersion);
    populateRecipeLists();
    const bool applyDefaults = !left.valid && !right.valid;
    restoreSelection(m_leftRecipe, m_leftVersion, m_leftVersionLabel, left, applyDefaults, true);
    restoreSelection(m_rightRecipe, m_rightVersion, m_rightVersionLabel, right, applyDefaults, false);
    if (m_leftRecipe->currentText() == m_rightRecipe->currentText() && m_leftVersion->count() >= 2) {
        const QSignalBlocker blockLeft(m_leftVersion);
        const QSignalBlocker blockRight(m_rightVersion);
        // A recipe against itself with no versions asked for: second-newest against newest.
        if (!left.valid || left.versionNumber < 0)
            m_leftVersion->setCurrentIndex(m_leftVersion->count() - 2);
        if (!right.valid || right.versionNumber < 0)
            m_rightVersion->setCurrentIndex(m_rightVersion->count() - 1);
    }
    m_dirty = false;
    refreshComparison();
}

void RecipeCompareTab::populateRecipeLists()
{
    const QSignalBlocker blockLeft(m_leftRecipe);
    const QSignalBlocker blockRight(m_rightRecipe);
    m_leftRecipe->clear();
    m_rightRecipe->clear();
    QStringList names;
    for (const RecipeVersionSnapshot &snapshot : std::as_const(m_recipes)) {
        if (!names.contains(snapshot.name))
            names << snapshot.name;
    }
    std::sort(names.begin(), names.end());
    m_leftRecipe->addItems(names);
    m_rightRecipe->addItems(names);
}

void RecipeCompareTab::fillVersionList(QComboBox *recipeList, QComboBox *versionList, QLabel *versionLabel,
                                       int wantedVersion)
{
    const QSignalBlocker block(versionList);
    versionList->clear();
    QMap<int, QString> versions;
    const QString name = recipeList->currentText();
    for (const RecipeVersionSnapshot &snapshot : std::as_const(m_recipes)) {
        if (snapshot.name == name)
            versions.insert(snapshot.versionNumber, snapshot.versionLabel);
    }
    const bool several = versions.size() >= 2;
    versionList->setVisible(several);
    versionLabel->setVisible(several);
    if (!several)
        return;
    for (auto it = versions.cbegin(); it != versions.cend(); ++it)
        versionList->addItem(it.value(), it.key());
    const int match = wantedVersion >= 0 ? versionList->findData(wantedVersion) : -1;
    versionList->setCurrentIndex(match >= 0 ? match : versionList->count() - 1);
}

void RecipeCompareTab::populateVersionList(QComboBox *recipeList, QComboBox *versionList, QLabel *versionLabel)
{
    fillVersionList(recipeList, versionList, versionLabel, -1);
}

RecipeCompareSelection RecipeCompareTab::currentSelection(QComboBox *recipeList, QComboBox *versionList) const
{
    RecipeCompareSelection selection;
    if (recipeList->currentIndex() < 0)
        return selection;
    selection.recipeName = recipeList->currentText();
    if (versionList->count() > 0)
        selection.versionNumber = versionList->currentData().toInt();
    selection.valid = !selection.recipeName.isEmpty();
    return selection;
}

void RecipeCompareTab::restoreSelection(QComboBox *recipeList, QComboBox *versionList, QLabel *versionLabel,
                                        const RecipeCompareSelection &selection, bool applyDefaults, bool leftSide)
{
    const QSignalBlocker blockRecipe(recipeList);
    bool found = false;
    if (selection.valid) {
        const int index = recipeList->findText(selection.recipeName, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            recipeList->setCurrentIndex(index);
            found = true;
        }
    }
    if (!found && applyDefaults && recipeList->count() > 0)
        recipeList->setCurrentIndex(!leftSide && recipeList->count() >= 2 ? 1 : 0);
    fillVersionList(recipeList, versionList, versionLabel,
                    selection.valid && selection.versionNumber >= 0 ? selection.versionNumber : -1);
}

std::optional<RecipeVersionSnapshot> RecipeCompareTab::selectedSnapshot(QComboBox *recipeList,
                                                                        QComboBox *versionList) const
{
    if (recipeList->currentIndex() < 0)
        return std::nullopt;
    const QString name = recipeList->currentText();
    const int wanted = versionList->count() > 0 ? versionList->currentData().toInt() : -1;
    const RecipeVersionSnapshot *best = nullptr;
    for (const RecipeVersionSnapshot &snapshot : m_recipes) {
        if (snapshot.name != name)
            continue;
        if (wanted >= 0) {
            if (snapshot.versionNumber == wanted)
                return snapshot;
        } else if (!best || snapshot.versionNumber > best->versionNumber) {
            best = &snapshot;
        }
    }
    return best ? std::optional<RecipeVersionSnapshot>(*best) : std::nullopt;
}
