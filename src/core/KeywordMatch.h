#pragma once

#include <QList>
#include <QString>
#include <QStringView>

/**
 * How a rule keyword is looked for in an ingredient id, name or text.
 *
 * Whole words avoid misfires inside unrelated words ("oil" in "boilie", "imp" in
 * "shrimp"); a stem matches at the start of a word and may continue ("hydrolys"
 * in "hydrolysed"); a substring matches anywhere and is kept only where a rule
 * really means it.
 */
enum class KeywordMatchMode {
    WholeWord,
    WordStart,
    Substring,
};

/** One keyword of a rule table with the way it is matched. */
struct Keyword
{
    QString text;
    KeywordMatchMode mode = KeywordMatchMode::WholeWord;
};

/**
 * True when `keyword` occurs in `text` under `mode`, ignoring case. Word
 * boundaries are any character that is not a letter or a digit, so "_" and "-"
 * in ids separate words ("anchovy_oil" contains the word "oil"). A keyword that
 * itself holds several words ("fish meal") matches as one phrase.
 */
bool matchesKeyword(QStringView text, QStringView keyword, KeywordMatchMode mode);

/** `matchesKeyword` with whole-word matching. */
inline bool containsWord(QStringView text, QStringView word)
{
    return matchesKeyword(text, word, KeywordMatchMode::WholeWord);
}

/** `matchesKeyword` with word-start (stem) matching. */
inline bool containsWordStart(QStringView text, QStringView stem)
{
    return matchesKeyword(text, stem, KeywordMatchMode::WordStart);
}

/** True when any of `keywords` matches `text`. */
bool matchesAnyKeyword(QStringView text, const QList<Keyword> &keywords);

/** True when any of the `words` occurs in `text` as a whole word. */
bool containsAnyWord(QStringView text, const QStringList &words);
