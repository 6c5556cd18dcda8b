#pragma once

class QObject;

/**
 * How the window answers just after it appears, measured in the real program
 * (the start-up probe quits before the show). With QVN_AUDIT_FIRST_SHOW set (a
 * switch of its own: the GUI-thread audit's records would slow what is measured),
 * the first show logs "[FIRST_SHOW_STALL] cpuMsAtShow=…"
 * (the process's CPU time, every thread, when the window is shown) and, two
 * seconds later, "… longestGapMs=… longestGapEndMs=… ticks=…": the longest time
 * a 10 ms timer on the GUI thread waited beyond its interval, which is how long a
 * key press or a paint would have waited at worst, and when after the show that
 * wait ended. Off, nothing runs.
 */
namespace FirstShowStallProbe {

/** Starts the measure for the window `context` (its timers stop with it); once per process. */
void startAfterShow(QObject *context);

} // namespace FirstShowStallProbe
