#pragma once

#include <QLocale>
#include <QString>

/**
 * `value` in fixed notation with `decimals` decimals, written as the interface
 * language writes numbers (decimal comma and digit grouping in a German
 * interface). The interface language sets Qt's default locale when it is put in
 * force; files, keys and logs never use this, they keep the C form.
 */
inline QString displayNumber(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}
