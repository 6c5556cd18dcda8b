#pragma once

#include <QString>
#include <QStringView>

/**
 * `text.contains(part, Qt::CaseInsensitive)` with the same answer, for the
 * word tests the analysis runs on every line, warning and statement: when
 * both texts are plain ASCII (nearly always) the letters are folded by ASCII
 * rules, which is what Unicode case folding does to them, instead of folding
 * every character through the Unicode tables. Any other text (an umlaut, a
 * Kelvin sign that folds to "k") and an empty `part` take Qt's own search.
 */
bool containsCaseInsensitive(QStringView text, QStringView part);

/** The same for a Latin-1 `part`. */
bool containsCaseInsensitive(QStringView text, QLatin1String part);
