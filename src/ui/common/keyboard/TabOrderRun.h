#pragma once

class QWidget;

/**
 * Keeping the tab order of widgets made late. A widget is put at the end of its window's
 * tab order when it is made; a section built only when first needed would come after
 * everything else, not where it is laid out.
 */
namespace TabOrderRun {

/**
 * The last widget of the run that starts at `subtree` and holds only widgets inside it,
 * following the window's tab order; `subtree` itself when it has no such followers.
 */
QWidget *lastOf(QWidget *subtree);

/**
 * Moves the run of `subtree` (see `lastOf`) right behind `previous` in the tab order,
 * keeping the run's own order, and returns its last widget. Both must be in one window.
 * Focus policies are left as they were.
 */
QWidget *moveAfter(QWidget *previous, QWidget *subtree);

} // namespace TabOrderRun
