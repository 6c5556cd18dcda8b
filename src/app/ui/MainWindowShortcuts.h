#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>

#include <functional>

class QTabWidget;
class QWidget;

/**
 * The main window's keys that reach an action a tab already has, so a
 * keyboard user does not have to walk the focus chain to it:
 * - Ctrl+N starts a new recipe (`newRecipe`);
 * - Ctrl+F puts the cursor in the current tab's search field (the tab's line
 *   edit with a clear button), its text selected;
 * - F1 opens the help of the current tab (its "i" button), or `fallbackHelp`
 *   on a tab without one;
 * - Ctrl+Tab and Ctrl+Shift+Tab go to the next and the previous tab;
 * - Enter on a focused button presses it, as Space does: outside a dialog Qt
 *   leaves Enter to a default button, and the window has none, so a user who
 *   tabbed to "Add to Inventory…" pressed Enter and nothing happened.
 * Each key is named in the tooltip of the control it stands for, also after a
 * change of language. The owner is the window; `tabs` must outlive it.
 */
class MainWindowShortcuts : public QObject
{
    Q_OBJECT
public:
    MainWindowShortcuts(QWidget *window, QTabWidget *tabs, std::function<void()> newRecipe,
                        std::function<void()> fallbackHelp);

    /** The current tab's search field, null when it has none in view. */
    QWidget *currentSearchField() const;
    /** The current tab's help button, null when it has none in view. */
    QWidget *currentHelpButton() const;

    /** Adds " (key)" to `widget`'s tooltip now and whenever a new tooltip text drops it. */
    void nameInToolTip(QWidget *widget, const QKeySequence &key);
    /** Names the keys in the controls of `page`: at each switch, and for a page put in place turns after its switch. */
    void nameKeysInPage(QWidget *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool pressFocusedButton(const QEvent *event) const;

    QPointer<QWidget> m_window;
    QPointer<QTabWidget> m_tabs;
};
