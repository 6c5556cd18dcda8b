#pragma once

#include <QStringList>

class QWidget;

/**
 * What a screen reader says for the controls a keyboard user reaches.
 */
namespace AccessibleNames {

/**
 * The controls in `root` (itself included) that take focus by Tab, are shown
 * and enabled, and have no accessible name (the name the accessibility bus
 * reads, which also comes from a buddy label or a group box title), or whose
 * name is only the value they show (a combo box read by its current item) or a
 * program key ("rolling_hydration"). A cell
 * editor open inside a view is skipped: the view names it. One line per control:
 * class, object name, the nearest named parent, its text or tooltip if it has
 * one. Empty when every such control is named.
 */
QStringList unnamedControls(QWidget *root);

/**
 * The name each such control of `root` reads, in the order of `root`'s children;
 * empty for one counted as unnamed by `unnamedControls`.
 */
QStringList readNames(QWidget *root);

/**
 * The accessible names that more than one such control of `root` reads, each
 * with how many and which: a screen reader user cannot tell those controls apart.
 * A tab bar is left out: it reads the title of its current page, and so does
 * the page's table or scrolled body, which the reader tells apart by their roles.
 */
QStringList repeatedNames(QWidget *root);

} // namespace AccessibleNames
