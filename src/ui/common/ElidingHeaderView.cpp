#include "ElidingHeaderView.h"

#include "ui/PlainToolTip.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <algorithm>

ElidingHeaderView::ElidingHeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
{
}

QStyleOptionHeader ElidingHeaderView::sectionOption(const QRect &rect, int logicalIndex) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    initStyleOptionForIndex(&option, logicalIndex);
    option.rect = rect;
    return option;
}

int ElidingHeaderView::titleRoom(const QStyleOptionHeader &option) const
{
    // The label's room as the style (and its style sheet padding) gives it, less a margin on each side.
    return style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width()
           - 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this);
}

QFontMetrics ElidingHeaderView::titleMetrics() const
{
    // The style paints the titles of marked sections bold (every one while a row is
    // selected) and the themes' titles semi-bold: measure at the heavier of the two, so
    // a title that only fits in the plain font is elided instead of clipped at both ends.
    QFont bold = font();
    bold.setBold(true);
    return QFontMetrics(bold);
}

bool ElidingHeaderView::isTitleElided(int logicalIndex) const
{
    if (logicalIndex < 0 || logicalIndex >= count() || isSectionHidden(logicalIndex))
        return false;
    const int position = sectionViewportPosition(logicalIndex);
    const QRect rect = orientation() == Qt::Horizontal
                           ? QRect(position, 0, sectionSize(logicalIndex), viewport()->height())
                           : QRect(0, position, viewport()->width(), sectionSize(logicalIndex));
    const QStyleOptionHeader option = sectionOption(rect, logicalIndex);
    return titleMetrics().horizontalAdvance(option.text) > titleRoom(option);
}

void ElidingHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    QStyleOptionHeader option = sectionOption(rect, logicalIndex);
    const int room = titleRoom(option);
    const QFontMetrics metrics = titleMetrics();
    if (metrics.horizontalAdvance(option.text) > room)
        option.text = metrics.elidedText(option.text, Qt::ElideRight, std::max(0, room));
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
}

bool ElidingHeaderView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && model()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int logical = logicalIndexAt(help->pos());
        if (isTitleElided(logical)) {
            // The "…" hides part of the title: the tip gives it whole, then what the section says of itself.
            const QString title = model()->headerData(logical, orientation()).toString();
            const QString own = model()->headerData(logical, orientation(), Qt::ToolTipRole).toString();
            const QString tip = own.isEmpty() ? title : own.contains(title) ? own : title + QLatin1Char('\n') + own;
            QToolTip::showText(help->globalPos(), plainToolTip(tip), viewport());
            return true;
        }
    }
    return QHeaderView::viewportEvent(event);
}
