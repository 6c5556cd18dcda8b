#pragma once

#include "session/AppSession.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QTemporaryDir>

#include <memory>

namespace TestSupport {

/**
 * Makes, for one test, a session over a fresh temporary data folder and a recipe
 * workbench over that session, into the test's own members. False when no
 * temporary folder could be made.
 */
inline bool startRecipeWorkbenchOverSession(std::unique_ptr<QTemporaryDir> &dir, std::unique_ptr<AppSession> &session,
                                            std::unique_ptr<RecipeWorkbench> &workbench)
{
    dir = std::make_unique<QTemporaryDir>();
    if (!dir->isValid())
        return false;
    session = std::make_unique<AppSession>();
    session->setDataDirectory(dir->path());
    workbench = std::make_unique<RecipeWorkbench>(session.get());
    return true;
}

} // namespace TestSupport
