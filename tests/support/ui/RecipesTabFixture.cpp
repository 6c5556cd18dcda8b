#include "RecipesTabFixture.h"

void RecipesTabFixture::openSession()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_session = std::make_unique<AppSession>();
    m_session->setDataDirectory(m_dir->path());
}

void RecipesTabFixture::openTab()
{
    m_tab = std::make_unique<RecipesTab>(&m_settings, nullptr);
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
    m_session.reset();
    m_dir.reset();
}

QList<RecipeFamily> &RecipesTabFixture::families(RecipeWorkspace workspace)
{
    return workspace == RecipeWorkspace::RecipeLab ? m_session->recipeLabFamiliesForEditing()
                                                   : m_session->myRecipeFamiliesForEditing();
}

bool RecipesTabFixture::listFirstShowcase()
{
    QList<RecipeFamily> showcases;
    RecipesTab::appendBuiltInShowcaseFamilies(showcases);
    if (showcases.isEmpty())
        return false;
    QList<RecipeFamily> first{showcases.first()};
    RecipesTab::ensureRecipeFamilyIds(first);
    m_session->myRecipeFamiliesForEditing() = first;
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
