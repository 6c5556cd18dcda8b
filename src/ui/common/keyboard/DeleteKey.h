#pragma once

class QAbstractButton;
class QAbstractItemView;

/**
 * The Delete key on a table does what the button that removes its selected
 * line does, with that button's own confirmation: `button` is clicked when it
 * is shown and enabled, and nothing happens otherwise. The button's tooltip
 * names the key, in every language it is retranslated to. Both widgets are
 * owned by the caller; the key goes with the view.
 */
void clickOnDeleteKey(QAbstractItemView *view, QAbstractButton *button);
