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
 * reads, which also comes from a buddy label or a group box title). A cell
 * editor open inside a view is skipped: the view names it. One line per control:
 * class, object name, the nearest named parent, its text or tooltip if it has
 * one. Empty when every such control is named.
 */
QStringList unnamedControls(QWidget *root);

/**
 * The accessible names that more than one such control of `root` reads, each
 * with how many: a screen reader user cannot tell those controls apart.
 */
QStringList repeatedNames(QWidget *root);

} // namespace AccessibleNames
