#pragma once

// Reading what a hook-bait card shows: the texts of its labels as a user sees
// them, so the card tests assert rendered lines rather than members.

#include <QLabel>
#include <QLocale>
#include <QStringList>
#include <QWidget>

namespace HookbaitCardProbe {

/** Texts of the labels under `root` that would be visible with `root`, in widget order. */
inline QStringList visibleTexts(const QWidget *root)
{
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root) && !label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

/** The first label under `root` whose text is `text`, visible or not; null when none. */
inline QLabel *labelWithText(const QWidget *root, const QString &text)
{
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

/** Labels under `root` that are visible with it and whose text starts with `prefix`. */
inline QList<QLabel *> visibleLabelsStartingWith(const QWidget *root, const QString &prefix)
{
    QList<QLabel *> found;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->isVisibleTo(root) && label->text().startsWith(prefix))
            found << label;
    }
    return found;
}

/** Sets the German default locale while alive, as a German interface does: the cards write its decimal comma. */
class GermanNumbers
{
public:
    GermanNumbers() : m_previous(QLocale()) { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    ~GermanNumbers() { QLocale::setDefault(m_previous); }
    GermanNumbers(const GermanNumbers &) = delete;
    GermanNumbers &operator=(const GermanNumbers &) = delete;

private:
    QLocale m_previous;
};

} // namespace HookbaitCardProbe
