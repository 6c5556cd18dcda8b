#include "RecipesTabFixture.h"

#include "storage/ShowcaseRecipes.h"

void RecipesTabFixture::openSession()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_session = std::make_unique<AppSession>();
    m_session->setDataDirectory(m_dir->path());
}

void RecipesTabFixture::openTab()
{
    m_tab.reset();
    m_workbench = makeRecipesTabWorkbench(&m_settings);
    m_tab = std::make_unique<RecipesTab>(m_workbench.get(), nullptr);
    m_tab->setSession(m_session.get());
}

void RecipesTabFixture::openShowcaseTab()
{
    openSession();
    m_settings = AppSettings();
    openTab();
    m_tab->setCatalogIngredients(&showcase().catalog);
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
    QList<RecipeFamily> list = families(workspace);
    change(list);
    setFamilies(workspace, list);
}

bool RecipesTabFixture::listFirstShowcase()
{
    QList<RecipeFamily> showcases;
    appendShowcaseFamilies(showcases);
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
    return showcase().load() && SharedAnalysisDataSnapshot::publish(showcase().snapshot);
}
