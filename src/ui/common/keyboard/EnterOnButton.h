#pragma once

class QKeyEvent;
class QWidget;

/**
 * Enter (Return, or the keypad's Enter) without other modifiers presses the push
 * or tool button that has the focus in `window`, as Space does, and returns true;
 * false leaves the key to the caller (Enter in a field, on a list, on a check box).
 * Qt gives Enter to a default button only: outside a dialog there is none, and in a
 * dialog a button that is not an auto-default one hands Enter to the dialog's
 * default, so a user who tabbed to one button pressed another.
 * A button that is hidden or disabled is not pressed. `window` is not owned.
 */
bool pressFocusedButtonOnEnter(const QWidget *window, const QKeyEvent *event);
