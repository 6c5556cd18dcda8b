#include "core/DisplayLanguage.h"

QString DisplayLanguage::chosenCode() const
{
    const QString trimmed = code.trimmed();
    return trimmed == QLatin1String("system") ? QString() : trimmed;
}

QLocale DisplayLanguage::numberLocale() const
{
    const QString chosen = chosenCode();
    // English keeps the system's regional format, as the interface does when it
    // puts English in force.
    if (chosen.isEmpty() || chosen == QLatin1String("en"))
        return QLocale::system();
    return QLocale(chosen);
}
