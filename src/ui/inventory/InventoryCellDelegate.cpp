#include "ui/inventory/InventoryCellDelegate.h"

#include <QPainter>
#include <QPen>

void InventoryCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>() && !(option.state & QStyle::State_Selected)) {
        const QBrush brush = background.value<QBrush>();
        if (brush.style() != Qt::NoBrush)
            painter->fillRect(option.rect, brush);
    }
    // The table selects whole rows: only this frame tells which of the row's cells a typed value goes into.
    // The style's own focus mark is a dotted line in the selection's colour, lost on a selected row.
    QStyleOptionViewItem cell(option);
    const bool focused = cell.state & QStyle::State_HasFocus;
    cell.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, cell, index);
    if (!focused)
        return;
    const QColor ring = option.state & QStyle::State_Selected ? option.palette.color(QPalette::HighlightedText)
                                                              : option.palette.color(QPalette::Highlight);
    painter->save();
    QPen pen(ring, 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    painter->restore();
}

QWidget *InventoryCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor)
        ++m_openEditors;
    return editor;
}

void InventoryCellDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (m_openEditors > 0)
        --m_openEditors;
    QStyledItemDelegate::destroyEditor(editor, index);
    emit const_cast<InventoryCellDelegate *>(this)->editorReleased();
}
