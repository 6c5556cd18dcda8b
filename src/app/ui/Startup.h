#pragma once

#include <QCoreApplication>
#include <QString>

class SplashProgressSink;

/**
 * The steps start-up writes on the splash and the timing of its fade, kept apart
 * from the event loop so they can be driven by a test clock.
 */
class StartupSequence
{
    Q_DECLARE_TR_FUNCTIONS(SplashScreen)
public:
    explicit StartupSequence(SplashProgressSink *splash);

    /** Remembers when the splash became visible (from the injectable clock). */
    void markSplashShown();
    /** Writes the five start-up texts with their progress values. */
    void showStartupSteps();
    /** Writes "Finalizing…" at 100 and returns the delay before the fade starts. */
    int finalize();

    /** Milliseconds of the splash's fade-out. */
    static constexpr int kFadeDurationMs = 350;
    /** Pause between the start-up texts and building the main window. */
    static constexpr int kMainWindowDelayMs = 250;

private:
    SplashProgressSink *m_splash;
    qint64 m_shownAtMs = 0;
};

/** Runs the application from its identity to the end of the event loop; returns the exit code. */
int runApplication(int argc, char *argv[]);
