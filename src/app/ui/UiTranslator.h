#pragma once

#include <QString>

class QTranslator;

/**
 * Switches the interface language: removes the process translator, loads
 * ":/i18n/qvn_<language>.qm" into it unless the language is "en" and installs it
 * only when loading worked, then sends a language-change event to every top-level
 * widget. An unknown code or a missing file leaves the English source texts. Qt's own
 * "qtbase_<language>" translation from Qt's translations folder is swapped the same way.
 */
void installUiTranslator(const QString &language);

/** The one process-wide interface translator that installUiTranslator manages. */
QTranslator &processUiTranslator();
