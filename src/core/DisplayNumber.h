#pragma once

#include <QLocale>
#include <QString>

/**
 * `value` in fixed notation with `decimals` decimals, written as the interface
 * language writes numbers (decimal comma and digit grouping in a German
 * interface). The interface language sets Qt's default locale when it is put in
 * force; files, keys and logs never use this, they keep the C form, as does
 * the C locale itself.
 */
inline QString displayNumber(double value, int decimals)
{
    const QLocale locale;
    // Without a language (the C locale of a bare system or a test run) numbers keep the plain
    // form the program always wrote: a point and no digit groups.
    if (locale.language() == QLocale::C)
        return QString::number(value, 'f', decimals);
    return locale.toString(value, 'f', decimals);
}

/**
 * `value` with the digits it needs (at most 12 significant), in the interface
 * language's decimal sign and without digit groups: a number quoted back to
 * the person, such as the two readings of a text that read two ways, must not
 * read two ways itself.
 */
inline QString plainDisplayNumber(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 12);
}
