#pragma once

#include "session/AppSession.h"

#include <QCoreApplication>

class QMessageBox;
class SplashProgressSink;
class QWidget;

/**
 * Runs the session's start-up steps and writes each step's text and progress
 * on the splash before the step runs, so the splash shows what is really being
 * loaded. Notices that arise while loading are kept until the last loading step
 * has run, then open one by one in a box over the splash (a box behind it would
 * seem to hang start-up; one inside the load would let saves run over stores not
 * read yet). Once the settings are read, the
 * interface language, tooltips and theme they ask for are applied.
 */
class SessionLoader
{
public:
    /** `splash` may be null: nothing is reported and boxes have no parent. */
    SessionLoader(AppSession &session, SplashProgressSink *splash);

    /**
     * Every step before the end of loading ("Preparing interface…" 10 … "Finalizing UI…" 85),
     * then the notices they raised, in order.
     */
    void loadData();
    /** The last step: "Starting application…" 100, and from now on every change is saved. */
    void finish();

private:
    void runStep(const AppSession::LoadStep &step);

    AppSession &m_session;
    SplashProgressSink *m_splash;
};

/** Applies the session's interface language (its translator), tooltip switch and theme. */
void applySessionSettings(const AppSession &session);

/** Shows `notice` in a modal box over `parent` (may be null), in front (`execInFront`). */
void showSessionNotice(const SessionNotice &notice, QWidget *parent);

/**
 * Runs the modal `box` in front of every window. A box over a window that
 * stays on top (the splash) or over no window of this program (the "already
 * running" box, whose other program brings its own window forward) stays on
 * top itself: the window manager keeps a plain one under those, and start-up
 * then seems to hang on a box nobody sees. Returns what `exec` returns.
 */
int execInFront(QMessageBox &box);
