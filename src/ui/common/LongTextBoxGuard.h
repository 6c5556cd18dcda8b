#pragma once

#include <QObject>
#include <QString>

/**
 * Keeps every message box of the application narrower than the screen. A box
 * sizes itself to its longest unbroken line, so a name of thousands of
 * characters (an ingredient, a recipe, a path) makes it wider than any screen
 * and pushes its buttons out of reach. Installed once on the application, it
 * shortens each over-long line of a box's text in its middle before the box is
 * shown and puts the whole text in the box's details, where it scrolls.
 */
class LongTextBoxGuard : public QObject
{
    Q_OBJECT
public:
    /** Lines longer than this many characters are shortened. */
    static constexpr int kMaxLineCharacters = 160;

    explicit LongTextBoxGuard(QObject *parent = nullptr);

    /**
     * `text` with every line over `kMaxLineCharacters` cut in its middle
     * ("…" in place of what was cut); unchanged when no line is that long.
     */
    static QString elidedLines(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
