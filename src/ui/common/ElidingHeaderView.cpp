#include "ElidingHeaderView.h"

#include <QPainter>
#include <QStyleOptionHeader>

ElidingHeaderView::ElidingHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
}

void ElidingHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    // The label's room as the style (and its style sheet padding) gives it, less a margin on each side.
    const int room = style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width()
                     - 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
    const QFontMetrics metrics(option.fontMetrics);
    if (metrics.horizontalAdvance(option.text) > room)
        option.text = metrics.elidedText(option.text, Qt::ElideRight, std::max(0, room));
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}
