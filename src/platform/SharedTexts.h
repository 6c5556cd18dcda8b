#pragma once

#include <QSet>
#include <QString>

/**
 * Lets the equal texts of one read share one string. A store read from its
 * file gets a fresh copy of every text of every record, though most of them
 * repeat (ingredient names and ids, units, recipe names, operators): kept,
 * those copies weigh more than the file. Implicit sharing keeps each record a
 * value: changing one record's text detaches it and leaves the others alone.
 * Live for one read; dropping the pool frees nothing the records hold.
 */
class SharedTexts
{
public:
    /** `text` becomes the pool's equal string, or joins the pool as the first of its kind. */
    void share(QString &text)
    {
        if (text.isEmpty())
            return;
        const auto known = m_texts.constFind(text);
        if (known != m_texts.cend())
            text = *known;
        else
            m_texts.insert(text);
    }

private:
    QSet<QString> m_texts;
};
