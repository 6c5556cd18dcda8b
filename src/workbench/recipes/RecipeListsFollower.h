#pragma once

#include <QObject>

class AppSession;
class DebounceTimer;

/**
 * Follows the session's recipe lists for a view that shows them second hand (Batches,
 * Compare, Insights). Every change of either list starts a wait of `kDelayMs`, after which
 * `listsSettled` is sent once: an edit the Recipes tab made, a change another view made
 * by address (both also sent as `RecipeWorkbench::versionChanged`), a list another hand
 * wrote (a restore, an import, a list read again). A stream of edits (typing, dragging)
 * is one: the views that follow make a snapshot of every version, which costs too much
 * for each keystroke. While the session still loads nothing is sent: the lists the load
 * fills are handed on at the window's first show.
 *
 * The wait runs on `Clock::instance()` (a `DebounceTimer`), so tests move a `ManualClock`
 * instead of waiting. GUI thread only.
 */
class RecipeListsFollower : public QObject
{
    Q_OBJECT
public:
    /**
     * How long a change waits for the next one, in milliseconds. 200: longer than the pause
     * between keystrokes or spin box steps, short enough that a page opened after an edit
     * already shows it.
     */
    static constexpr int kDelayMs = 200;

    /** Follows `session`'s "My Recipes" and Recipe Lab lists (not owned, never null, outlives the follower). */
    explicit RecipeListsFollower(const AppSession *session, QObject *parent = nullptr);
    ~RecipeListsFollower() override;

    /** A change waits for `listsSettled`. */
    bool pending() const;
    /** A change still waiting is settled now (the window closes): `listsSettled` at once; nothing when none waits. */
    void flush();

signals:
    /** The lists changed and stayed unchanged for `kDelayMs` since, the session being loaded. */
    void listsSettled();

private:
    void onWaitOver();

    const AppSession *m_session = nullptr;
    DebounceTimer *m_wait = nullptr;
};
