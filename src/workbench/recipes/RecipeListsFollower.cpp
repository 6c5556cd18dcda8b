#include "workbench/recipes/RecipeListsFollower.h"

#include "platform/DebounceTimer.h"
#include "session/AppSession.h"

#include <chrono>

RecipeListsFollower::RecipeListsFollower(const AppSession *session, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_wait(new DebounceTimer(this))
{
    m_wait->setInterval(std::chrono::milliseconds(kDelayMs));
    connect(m_wait, &DebounceTimer::timeout, this, &RecipeListsFollower::onWaitOver);
    // Both lists: Insights lists the Lab's recipes too, and a version saved from the Lab lands in "My Recipes".
    connect(session, &AppSession::recipesChanged, m_wait, &DebounceTimer::start);
    connect(session, &AppSession::labRecipesChanged, m_wait, &DebounceTimer::start);
}

RecipeListsFollower::~RecipeListsFollower() = default;

bool RecipeListsFollower::pending() const
{
    return m_wait->isActive();
}

void RecipeListsFollower::flush()
{
    if (!m_wait->isActive())
        return;
    m_wait->stop();
    onWaitOver();
}

void RecipeListsFollower::onWaitOver()
{
    // The load's own fills are handed on once, at the window's first show, with every store read.
    if (!m_session->isLoaded())
        return;
    emit listsSettled();
}
