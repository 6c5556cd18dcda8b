#pragma once

#include <QObject>
#include <QString>

/**
 * Keeps every message box of the application narrower than the screen. A box
 * sizes itself to its longest unbroken line, so a name of thousands of
 * characters (an ingredient, a recipe, a path) makes it wider than any screen
 * and pushes its buttons out of reach. Installed once on the application, it
 * shortens each over-long line of a box's text in its middle before the box is
 * shown and puts the whole text in the box's details, where it scrolls. A
 * sentence wraps inside the box: a line is only over-long when it holds a run
 * the box cannot break (a name, a path) or is too long to read in the box.
 * It also draws each box's texts as plain text, without links, unless the box
 * was marked with `useOwnMarkup()`.
 */
class LongTextBoxGuard : public QObject
{
    Q_OBJECT
public:
    /** Lines longer than this many characters are shortened. */
    static constexpr int kMaxLineCharacters = 160;
    /** A line with no run of more than this many characters without a blank wraps; it is kept. */
    static constexpr int kMaxUnbrokenCharacters = 80;
    /** A line that wraps is still shortened beyond this many characters: the box would outgrow the screen. */
    static constexpr int kMaxWrappedLineCharacters = 600;

    explicit LongTextBoxGuard(QObject *parent = nullptr);

    /**
     * `text` with every over-long line cut to `kMaxLineCharacters` in its
     * middle ("…" in place of what was cut): a line longer than that with an
     * unbroken run over `kMaxUnbrokenCharacters`, or any line over
     * `kMaxWrappedLineCharacters`. Unchanged when no line is over-long.
     */
    static QString elidedLines(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
