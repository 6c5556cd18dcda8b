#include "ui/inventory/InventoryCellDelegate.h"

#include <QPainter>

void InventoryCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>() && !(option.state & QStyle::State_Selected)) {
        const QBrush brush = background.value<QBrush>();
        if (brush.style() != Qt::NoBrush)
            painter->fillRect(option.rect, brush);
    }
    QStyledItemDelegate::paint(painter, option, index);
}
