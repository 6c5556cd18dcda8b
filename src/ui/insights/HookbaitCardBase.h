#pragma once

#include <QFrame>
#include <QString>

#include <cstddef>
#include <optional>

class QLabel;
class QLayout;
class QVBoxLayout;

/**
 * The frame every hook-bait card is built on: the themed card frame with its
 * column layout, word-wrapped labels and row lists added to it, and a language
 * change that rebuilds the rows and refreshes the texts. A card computes
 * nothing; it renders the view it was given.
 */
class HookbaitCardBase : public QFrame
{
public:
    ~HookbaitCardBase() override;

protected:
    /** Applies the card frame and an empty column layout (12 px margins, 8 px spacing). */
    explicit HookbaitCardBase(QWidget *parent);

    /** Rebuilds the row lists from the stored view; called after a view change and on a language change. */
    virtual void rebuildDetailRows() = 0;
    /** Sets every fixed and view-derived text; called after rebuildDetailRows(). */
    virtual void refreshTexts() = 0;

    /** Rebuilds the rows, then the texts. */
    void refreshAll();

    /** The card's column layout. */
    QVBoxLayout *cardLayout() const;
    /** A new word-wrapped label under `parent`, added to `into`; `style` is a style sheet or null. */
    static QLabel *addLabel(QWidget *parent, QLayout *into, const char *style = nullptr);
    /** A new word-wrapped label added to the card's column. */
    QLabel *addLabel(const char *style = nullptr);
    /** A new margin-less row list under `parent`, added to `into`. */
    static QWidget *addList(QWidget *parent, QLayout *into, int spacing);
    /** A new row list added to the card's column. */
    QWidget *addList(int spacing);
    /** The vertical layout of a list made by addList(). */
    static QVBoxLayout *listLayout(QWidget *list);

    void changeEvent(QEvent *event) override;
};

/**
 * The text a card's key table gives `key`, translated in `context`, or nothing
 * when the key is not listed. `table` rows are {key, source text}.
 */
std::optional<QString> hookbaitCardKeyText(const char *context, const char *const (*table)[2], std::size_t rows,
                                           const QString &key);

/** hookbaitCardKeyText() over a whole fixed-size table. */
template<std::size_t Rows>
std::optional<QString> hookbaitCardKeyText(const char *context, const char *const (&table)[Rows][2],
                                           const QString &key)
{
    return hookbaitCardKeyText(context, table, Rows, key);
}
