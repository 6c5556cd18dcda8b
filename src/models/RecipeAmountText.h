#pragma once

#include "core/NumberReader.h"

#include <QLocale>
#include <QString>

/**
 * Reads an amount typed into the recipe editor's Amount cell: a number,
 * optionally followed by a unit ("g", "ml", "g/kg", "ml/kg", which change
 * nothing, or "kg" and "l", read as a thousand grams or millilitres; any case,
 * glued or after a blank) and optionally ending in percent signs ("%" or the
 * full-width "％"). The number is read by `readNumber` under the convention of
 * `interfaceLocale` (the interface language): "12,5" and "0,125" are decimals
 * in every language, "1 234,5" is grouped, a text that reads two ways ("1,250"
 * in English) comes back `Ambiguous` with both readings, and a minus sign
 * stays, so the cell refuses it as below zero. Pure, any thread.
 */
NumberReading readRecipeAmountText(const QString &text, const QLocale &interfaceLocale);
