/*
 * Formats dates and times for display with the locale's own short patterns.
 */
#include "core/DisplayDate.h"

#include <QDateTime>

QString displayDateFormat(const QLocale &locale)
{
    return locale.dateFormat(QLocale::ShortFormat);
}

QString displayDateTimeFormat(const QLocale &locale)
{
    return locale.dateTimeFormat(QLocale::ShortFormat);
}

QString displayDate(const QDate &date, const QLocale &locale)
{
    return date.isValid() ? locale.toString(date, displayDateFormat(locale)) : QString();
}

QString displayDateTime(const QDateTime &time, const QLocale &locale)
{
    // Converted before formatting, so 23:30 UTC shows as 00:30 of the next day at UTC+1.
    return time.isValid() ? locale.toString(time.toLocalTime(), displayDateTimeFormat(locale)) : QString();
}
