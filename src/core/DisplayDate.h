#pragma once

#include <QLocale>
#include <QString>

class QDate;
class QDateTime;

/*
 * Dates and times as the person reads them: the short form of `locale`
 * ("03.01.27 07:57" in German), the one every table, dialog, label and date
 * field of the program shows. The default is Qt's default locale, which the
 * interface language sets when it is put in force, as for `displayNumber`.
 * Files, exports, keys and logs never use these: they keep their ISO dates,
 * which other programs read. Text made here is for the eye only; sorting and
 * filtering read the stored time, never this text, which puts the day first
 * in most languages.
 */

/** The short date form of `locale`, as a `QDateTimeEdit` display format. */
QString displayDateFormat(const QLocale &locale = QLocale());
/** The short date and time form of `locale`, as a `QDateTimeEdit` display format. */
QString displayDateTimeFormat(const QLocale &locale = QLocale());
/** `date` in `displayDateFormat`; empty for an invalid date. */
QString displayDate(const QDate &date, const QLocale &locale = QLocale());
/** `time` in local time, in `displayDateTimeFormat`; empty for an invalid time. */
QString displayDateTime(const QDateTime &time, const QLocale &locale = QLocale());
