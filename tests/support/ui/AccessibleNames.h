#pragma once

#include <QStringList>

class QWidget;

/**
 * What a screen reader says for the controls it lists on a screen.
 */
namespace AccessibleNames {

/**
 * The controls in `root` (itself included) a screen reader lists: shown, and
 * either reached by Tab or a button, box, field, slider or item view, enabled
 * or not (a clear button takes no focus, a disabled button is read "dimmed").
 * Of those, the ones that have no accessible name (the name the accessibility bus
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
 * The names of such controls of `root` that are a sentence (a tooltip or a
 * status line ending in a full stop) or a field's prompt ("Search
 * ingredient..."), not what the control is, each with the control. A button
 * whose name ends in "…" opens a box, and a name that says what the control is
 * and then of which row ("Why this suggestion? Add squid meal.") are left out.
 */
QStringList sentenceNames(QWidget *root);

/**
 * The accessible names that more than one such control of `root` reads, each
 * with how many and which: a screen reader user cannot tell those controls apart.
 * Names are compared as heard: "Notes" and "notes:" are one name.
 * A tab bar is left out: it reads the title of its current page, and so does
 * the page's table or scrolled body, which the reader tells apart by their roles.
 */
QStringList repeatedNames(QWidget *root);

} // namespace AccessibleNames
