/*
 * Builds a recipes tab in layers for tests: a temporary folder, a session on it, a workbench over
 * the session and the tab over the workbench. Tests change what the tab shows through the session,
 * while the showcase data is shared by the whole program. openSession() has to come before the
 * other calls that use the session, and closeTab() takes the layers down in reverse.
 */
#include "RecipesTabFixture.h"

#include "storage/ShowcaseRecipes.h"
#include "support/SessionStock.h"

// Call closeTab() before opening a second session: replacing the session here would leave an
// existing workbench and tab over a destroyed one.
void RecipesTabFixture::openSession()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_session = std::make_unique<AppSession>();
    m_session->setDataDirectory(m_dir->path());
    // The window builds its tabs' refreshes over a session whose load has finished.
    m_session->runLoadStep(AppSession::LoadStage::Finish);
}

void RecipesTabFixture::openTab()
{
    // The old tab goes first because assigning the new workbench destroys the one it stands on.
    m_tab.reset();
    applySettings();
    m_workbench = makeRecipesTabWorkbench(m_session.get());
    m_tab = std::make_unique<RecipesTab>(m_workbench.get(), nullptr);
}

void RecipesTabFixture::openShowcaseTab()
{
    openSession();
    m_settings = AppSettings();
    // The catalog is empty unless publishShowcase() has loaded it before.
    m_session->setCatalog(showcase().catalog);
    openTab();
}

void RecipesTabFixture::applySettings()
{
    m_session->setSettings(m_settings);
}

void RecipesTabFixture::putCatalog(const QList<Ingredient> &catalog)
{
    // The tab's workbench follows the session: nobody tells the tab.
    m_session->setCatalog(catalog);
}

void RecipesTabFixture::putStock(const QList<InventoryIngredientRow> &rows)
{
    TestSupport::stockSession(*m_session, rows);
}

void RecipesTabFixture::showFamilies(const QList<RecipeFamily> &my, const QList<RecipeFamily> &lab)
{
    // The settings go in first because the showcase choice below is read back from the session.
    applySettings();
    m_session->installRecipeLabFamilies(lab);
    m_session->installMyRecipeFamilies(my);
    if (m_session->settings().showPrebuiltRecipes)
        m_session->addShowcaseFamilies();
    openTab();
}

void RecipesTabFixture::closeTab()
{
    m_tab.reset();
    m_workbench.reset();
    m_session.reset();
    m_dir.reset();
}

const QList<RecipeFamily> &RecipesTabFixture::families(RecipeWorkspace workspace) const
{
    return workspace == RecipeWorkspace::RecipeLab ? m_session->recipeLabFamilies() : m_session->myRecipeFamilies();
}

void RecipesTabFixture::setFamilies(RecipeWorkspace workspace, const QList<RecipeFamily> &list)
{
    if (workspace == RecipeWorkspace::RecipeLab)
        m_session->installRecipeLabFamilies(list);
    else
        m_session->installMyRecipeFamilies(list);
}

void RecipesTabFixture::editFamilies(RecipeWorkspace workspace,
                                     const std::function<void(QList<RecipeFamily> &)> &change)
{
    // families() gives a const reference into the session, so `change` works on a copy.
    QList<RecipeFamily> list = families(workspace);
    change(list);
    setFamilies(workspace, list);
}

bool RecipesTabFixture::listFirstShowcase()
{
    QList<RecipeFamily> showcases;
    appendShowcaseFamilies(showcases);
    // On false the session keeps the families it had.
    if (showcases.isEmpty())
        return false;
    QList<RecipeFamily> first{showcases.first()};
    m_session->installMyRecipeFamilies(first);
    return true;
}

ShowcaseFixture &RecipesTabFixture::showcase()
{
    static ShowcaseFixture fixture;
    return fixture;
}

bool RecipesTabFixture::publishShowcase()
{
    // When loading fails, nothing is published.
    return showcase().load() && SharedAnalysisDataSnapshot::publish(showcase().snapshot);
}
