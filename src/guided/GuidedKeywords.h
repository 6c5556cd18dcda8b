#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

/*
 * The one keyword test of the guided builder. Its rules search the lower-case
 * guided search text for lower-case keywords; most keywords are plain
 * substrings, but a few short ones misfire inside unrelated words ("oil" in
 * "boilie", "imp" in "shrimp", "clo" in "clove" and "include", "oat" in "goat"
 * and "float", "pg" in "upgrade", "low" in "slow", "soluble" in "insoluble").
 * Those are matched as whole words everywhere in the guided rules, so every
 * list picks the rule up without spelling it out. Pure; any thread.
 */

/** Keywords the guided rules match as whole words only (trimmed, lower case). */
const QStringList &guidedWholeWordKeywords();

/** Whether `text` holds the trimmed, lower-cased `keyword` under the guided rule (empty keyword: false). */
bool guidedTextHasKeyword(QStringView text, const QString &keyword);

/**
 * False for an empty text or list; else whether any keyword, trimmed and
 * lower-cased and not empty, occurs in `text` (case-sensitive, so callers pass
 * lower-case text). Keywords are tried in list order.
 */
bool guidedTextContainsAnyKeyword(QStringView text, const QStringList &keywords);

/** `guidedTextContainsAnyKeyword` under the name the keyword classifications use. */
inline bool labGuidedTextContainsAnyKeyword(QStringView text, const QStringList &keywords)
{
    return guidedTextContainsAnyKeyword(text, keywords);
}

/**
 * A keyword list prepared once (trimmed, lower-cased, empty entries dropped,
 * whole-word entries marked) for the hot keyword tests; declare one as a
 * function-local static.
 */
class GuidedKeywordList
{
public:
    GuidedKeywordList() = default;
    /** `words` separated by '|', as written in the rule tables. */
    explicit GuidedKeywordList(const char *words);
    explicit GuidedKeywordList(const QStringList &words);
    /**
     * `words` ('|'-separated) searched exactly as written, blanks included
     * (" salt" needs a blank before "salt"); only the whole-word rule applies.
     */
    static GuidedKeywordList literal(const char *words);

    /** Whether any keyword occurs in the lower-case `text`. */
    bool foundIn(QStringView text) const;
    /** The first keyword (list order) found in `text`, or -1. */
    qsizetype firstIndexIn(QStringView text) const;
    qsizetype size() const { return m_words.size(); }

private:
    struct Word
    {
        QString text;
        bool wholeWord = false;
    };
    QList<Word> m_words;
};

/**
 * Trimmed, lower-cased; tab, '-', '/', ',' and '_' become blanks, runs of
 * blanks one blank, trimmed again. Labels and strategy texts compare in this form.
 */
QString guidedNormalizeKeyText(const QString &text);

/**
 * `amount` with no decimals when it lies within 1e-6 of a whole number, else
 * with one decimal (C locale digits): 40.0000004 "40", 7.5 "7.5", 39.96 "40.0".
 */
QString guidedFormatAmount(double amount);
