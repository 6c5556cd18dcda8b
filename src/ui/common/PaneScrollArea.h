#pragma once

class QScrollArea;
class QWidget;

/**
 * A frameless scroll area whose content follows its size, for a tab's page or a
 * pane of it. It takes no Tab stop: as one it drew no focus and took no key, so
 * the focus seemed lost once a round. The controls in it are the stops, and each
 * scrolls into view as it takes the focus. Owned by `parent`.
 */
QScrollArea *makePaneScrollArea(QWidget *parent);
