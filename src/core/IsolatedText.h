#pragma once

#include <QChar>
#include <QString>

/**
 * `text` (a name the user typed) set apart for the bidirectional algorithm, between
 * FIRST STRONG ISOLATE (U+2068) and POP DIRECTIONAL ISOLATE (U+2069): its direction
 * is its own first strong letter's, and an embedding or override it opens and never
 * closes (U+202B, U+202E) ends at the isolate, so the program's words after it
 * ("v1 • Draft") read in their own order. Put around user text where it is joined
 * with the program's own; empty stays empty.
 */
inline QString isolatedText(const QString &text)
{
    if (text.isEmpty())
        return text;
    return QChar(0x2068) + text + QChar(0x2069);
}
