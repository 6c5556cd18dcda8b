#pragma once

#include <QString>

/**
 * Reads an amount typed into the recipe editor's Amount cell: a number,
 * optionally followed by a unit ("g", "ml", "g/kg") and optionally ending in a
 * percent sign ("%" or the full-width "％"). Digit groups split by a blank, a
 * no-break or a narrow no-break space are joined first ("1 234,5 g"). The
 * number is read with the default locale, then with the C locale, so "12,5"
 * in German and "12.5" everywhere are both accepted; a lone comma that is not
 * before a three-digit group is read as a decimal comma in any locale ("12,5"
 * in English is 12.5); a minus sign stays.
 * Returns false and leaves `out` untouched when no number can be read; `out`
 * may be null. Pure, any thread.
 */
bool parseRecipeAmountText(const QString &text, double *out);
