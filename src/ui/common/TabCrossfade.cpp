#include "ui/common/TabCrossfade.h"

#include <QPainter>

TabCrossfade::TabCrossfade(const QPixmap &leaving, const QPixmap &entering, QWidget *parent)
    : QWidget(parent)
    , m_leaving(leaving)
    , m_entering(entering)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TabCrossfade::setLeavingOpacity(qreal opacity)
{
    if (qFuzzyCompare(opacity, m_leavingOpacity))
        return;
    m_leavingOpacity = opacity;
    update();
}

void TabCrossfade::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(), m_entering);
    painter.setOpacity(m_leavingOpacity);
    painter.drawPixmap(rect(), m_leaving);
}
