/*
 * Resolves the language setting to a code and builds the matching name collator.
 */
#include "core/DisplayLanguage.h"

#include <QLocale>

QString DisplayLanguage::chosenCode() const
{
    const QString trimmed = code.trimmed();
    // The match is case-sensitive and follows trimming: " system " gives an empty text, "System"
    // stays.
    return trimmed == QLatin1String("system") ? QString() : trimmed;
}

QCollator DisplayLanguage::nameCollator() const
{
    const QString language = englishNames ? QStringLiteral("en") : chosenCode();
    QCollator collator(language.isEmpty() ? QLocale() : QLocale(language));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // "Pellets 4 mm" before "Pellets 12 mm", as a reader expects.
    collator.setNumericMode(true);
    return collator;
}
