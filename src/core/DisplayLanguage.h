#pragma once

#include <QCollator>
#include <QString>

/**
 * The language a request's names and texts are shown in: the interface
 * language the session chose and whether ingredient names are forced to
 * English. Every request that shows names carries one; nothing process-wide
 * holds it, so two requests in two languages can run side by side (a
 * comparison in German beside an export in English).
 */
struct DisplayLanguage
{
    /** Interface language code ("en", "de" …); empty or "system" stands for the system's own. */
    QString code;
    /** Ingredient names in English whatever `code` says (the "force English names" setting). */
    bool englishNames = false;

    /** The language `code` names, trimmed, or an empty text when it leaves the choice to the system. */
    QString chosenCode() const;

    /**
     * The order names shown in this language sort in: the collation of the language the
     * names are in (English when `englishNames`, the default locale when the choice is left
     * to the system), ignoring case, with numbers compared by value.
     */
    QCollator nameCollator() const;

    friend bool operator==(const DisplayLanguage &a, const DisplayLanguage &b)
    {
        return a.chosenCode() == b.chosenCode() && a.englishNames == b.englishNames;
    }
    friend bool operator!=(const DisplayLanguage &a, const DisplayLanguage &b) { return !(a == b); }
};

/** The language `code` with ingredient names as the language has them. */
inline DisplayLanguage displayLanguageOf(const QString &code)
{
    return DisplayLanguage{code, false};
}
