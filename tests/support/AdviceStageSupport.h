#pragma once

// The analysis runs the improvement advice only through the stage the application
// installs at start-up; tests whose analyses must carry advice install it the same way.

/** Installs the improvement advisor as the analysis's advice stage (idempotent). */
void installImprovementAdviceStage();

/** Removes the advice stage again, for a test that checks an analysis without one. */
void uninstallAdviceStage();

/**
 * Forgets every cached analysis, the advice's analysed copies included, so
 * that the next analysis advises from the start.
 */
void clearAnalysisCaches();
