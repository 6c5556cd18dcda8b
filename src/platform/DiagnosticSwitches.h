#pragma once

// The QVN_… diagnostic switches, mapped in one table onto logging-category filter
// rules. Start-up reads the environment once and turns on the debug level of each
// switched-on sub-category ("QVN_DEBUG_SHELF_LIFE" → "qvn.analysis.shelf.debug=true");
// code asks the category (`lcAnalysisShelf().isDebugEnabled()`), which is a cheap
// flag test, instead of reading the environment on every call. The same rules can
// also be given directly through QT_LOGGING_RULES.

#include <QList>
#include <QString>

/** How a switch's environment value turns it on. */
enum class SwitchReading {
    Set,      ///< set to anything, even empty
    NonEmpty, ///< set to a non-empty value
    NonZero,  ///< set to a whole number other than 0
};

struct DiagnosticSwitchRule
{
    const char *variable;  ///< "QVN_DEBUG_SHELF_LIFE"
    SwitchReading reading;
    const char *category;  ///< "qvn.analysis.shelf"
};

/** Every switch and the category it turns on (a switch may turn on several). */
const QList<DiagnosticSwitchRule> &diagnosticSwitchTable();

/** True when the rule's variable is on in the environment now. */
bool isDiagnosticSwitchOn(const DiagnosticSwitchRule &rule);

/** "category.debug=true" lines for the switches on in the environment now. */
QString diagnosticFilterRules();

/**
 * Reads the switches once and installs their filter rules together with the extra
 * rules last given to `setExtraLogFilterRules`. Called by start-up; a test calls it
 * again after flipping a switch.
 */
void applyDiagnosticSwitches();

/** Rules kept beside the switch rules (a test's log capture); applies both. */
void setExtraLogFilterRules(const QString &rules);
