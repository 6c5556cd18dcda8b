#pragma once

#include <QCoreApplication>
#include <QString>

class SplashProgressSink;

/**
 * The timing of the splash's fade, kept apart from the event loop so it can be
 * driven by a test clock. The loading steps themselves are the session's
 * (`SessionLoader`), each reported on the splash as it really runs.
 */
class StartupSequence
{
    Q_DECLARE_TR_FUNCTIONS(StartupSequence)
public:
    explicit StartupSequence(SplashProgressSink *splash);

    /** Remembers when the splash became visible (from the injectable clock). */
    void markSplashShown();
    /** Writes "Finalizing…" at 100 and returns the delay before the fade starts. */
    int finalize();

    /** Milliseconds of the splash's fade-out. */
    static constexpr int kFadeDurationMs = 350;

private:
    SplashProgressSink *m_splash;
    qint64 m_shownAtMs = 0;
};

/** Runs the application from its identity to the end of the event loop; returns the exit code. */
int runApplication(int argc, char *argv[]);
