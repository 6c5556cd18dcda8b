#pragma once

#include <QStyledItemDelegate>

/**
 * Paints a cell's own background (low stock, added-row mark, row flash) under
 * its content. The theme styles table items, and a styled item ignores the
 * background role, so the colour is filled here first. The cell that has the
 * focus is framed, in the selection's text colour on a selected row.
 */
class InventoryCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
