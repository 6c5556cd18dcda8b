/*
 * Answers case-insensitive substring tests by comparing ASCII letters directly and hands
 * everything else to Qt. Both overloads make the same checks and then share one template search,
 * which relies on them having ruled out non-ASCII text and an empty part.
 */
#include "analysis/CaseInsensitiveText.h"

#include <QString>

namespace {

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

bool isAscii(QLatin1String text)
{
    for (const char c : text) {
        // Where char is signed, a byte such as 0xE4 is negative and would pass as ASCII without
        // the cast.
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

char16_t folded(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c;
}

/** Both texts ASCII, `part` not empty. */
template<typename Part>
bool containsAscii(QStringView text, Part part)
{
    const qsizetype n = part.size();
    if (n > text.size())
        return false;
    const char16_t *haystack = text.utf16();
    const char16_t first = folded(char16_t(part[0].unicode()));
    // The last start is included: "mix" in "Egg mix" gives 7 - 3 = 4, which is where it matches.
    for (qsizetype i = 0, last = text.size() - n; i <= last; ++i) {
        if (folded(haystack[i]) != first)
            continue;
        qsizetype j = 1;
        while (j < n && folded(haystack[i + j]) == folded(char16_t(part[j].unicode())))
            ++j;
        if (j == n)
            return true;
    }
    return false;
}

} // namespace

bool containsCaseInsensitive(QStringView text, QStringView part)
{
    if (part.isEmpty() || !isAscii(part) || !isAscii(text))
        return text.contains(part, Qt::CaseInsensitive);
    return containsAscii(text, part);
}

bool containsCaseInsensitive(QStringView text, QLatin1String part)
{
    if (part.isEmpty() || !isAscii(part) || !isAscii(text))
        return text.contains(part, Qt::CaseInsensitive);
    return containsAscii(text, part);
}
