#pragma once

// The QVN_… diagnostic switches, all in one table. Start-up reads the environment
// once: a switch that only adds log lines turns on the debug level of its
// sub-category ("QVN_DEBUG_SHELF_LIFE" → "qvn.analysis.shelf.debug=true") and code
// asks the category (`lcAnalysisShelf().isDebugEnabled()`), a cheap flag test; a
// switch that changes what the program does (an audit file, a data fallback) is
// asked with `diagnosticSwitchOn`/`diagnosticSwitchValue`, which read the values
// kept from that one reading. Nothing else reads the environment for a switch.
// The log rules can also be given directly through QT_LOGGING_RULES.

#include <QByteArray>
#include <QList>
#include <QString>

/** How a switch's environment value turns it on. */
enum class SwitchReading {
    Set,      ///< set to anything, even empty
    NonEmpty, ///< set to a non-empty value
    NonZero,  ///< set to a whole number other than 0
    Text,     ///< set; its user reads the value (`diagnosticSwitchValue`)
};

struct DiagnosticSwitchRule
{
    const char *variable;  ///< "QVN_DEBUG_SHELF_LIFE"
    SwitchReading reading;
    const char *category;  ///< "qvn.analysis.shelf"; null for a switch that logs nothing of its own
};

/** Every switch and the category it turns on (a switch may turn on several). */
const QList<DiagnosticSwitchRule> &diagnosticSwitchTable();

/** True when the rule's variable was on at the last reading of the switches. */
bool isDiagnosticSwitchOn(const DiagnosticSwitchRule &rule);

/** "category.debug=true" lines for the switches on at the last reading. */
QString diagnosticFilterRules();

/**
 * Reads every switch of the table from the environment once and installs their
 * filter rules together with the extra rules last given to `setExtraLogFilterRules`.
 * Called by start-up; a test calls it again after flipping a switch (ScopedSwitch).
 * Without a call, the first question about a switch reads them.
 */
void applyDiagnosticSwitches();

/**
 * True when the switch `variable` is on by its table reading, as read by the last
 * `applyDiagnosticSwitches`. A variable missing from the table is off.
 */
bool diagnosticSwitchOn(const char *variable);

/** True when the switch `variable` was set at all (any value, even empty) at the last reading. */
bool diagnosticSwitchSet(const char *variable);

/** The value of the switch `variable` at the last reading; empty when it was not set. */
QByteArray diagnosticSwitchValue(const char *variable);

/** Rules kept beside the switch rules (a test's log capture); applies both. */
void setExtraLogFilterRules(const QString &rules);
