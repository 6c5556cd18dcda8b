#pragma once

#include <QString>

#include <cstddef>

/**
 * One row of a table that spells the values of an enum in files: the value and
 * its stored word. The tables are constexpr arrays in the .cpp of their enum.
 */
template<typename E>
struct NamedEnum
{
    E value;
    const char *name;
};

/** The stored word of `value` in `table`, or `fallback` when the table lacks it. */
template<typename E, std::size_t N>
QString enumNameOf(const NamedEnum<E> (&table)[N], E value, const char *fallback)
{
    for (const auto &entry : table) {
        if (entry.value == value)
            return QString::fromLatin1(entry.name);
    }
    return QString::fromLatin1(fallback);
}

/** How a stored word is recognised when it is read back. */
enum class EnumWordMatch {
    /** Blanks around the word are ignored, its letter case is not. */
    Trimmed,
    /** Only the word exactly as the table spells it. */
    Exact,
    /** Blanks around the word and its letter case are ignored. */
    TrimmedAnyCase,
};

/**
 * The value whose word matches `text` as `match` says (by default trimmed,
 * exact letter case), else `fallback`. `ok`, when given, says whether the word
 * was found.
 */
template<typename E, std::size_t N>
E enumValueOf(const NamedEnum<E> (&table)[N], const QString &text, E fallback, bool *ok,
              EnumWordMatch match = EnumWordMatch::Trimmed)
{
    const QString wanted = match == EnumWordMatch::Exact ? text : text.trimmed();
    const Qt::CaseSensitivity sensitivity =
        match == EnumWordMatch::TrimmedAnyCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (const auto &entry : table) {
        if (wanted.compare(QLatin1String(entry.name), sensitivity) == 0) {
            if (ok)
                *ok = true;
            return entry.value;
        }
    }
    if (ok)
        *ok = false;
    return fallback;
}
