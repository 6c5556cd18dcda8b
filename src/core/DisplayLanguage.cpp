#include "core/DisplayLanguage.h"

QString DisplayLanguage::chosenCode() const
{
    const QString trimmed = code.trimmed();
    return trimmed == QLatin1String("system") ? QString() : trimmed;
}
