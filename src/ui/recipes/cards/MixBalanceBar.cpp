/*
 * Paints a caption with a row of segments beneath it, lit from the left in proportion to the
 * stored level. The setters just store state and ask for a repaint; paintEvent turns that state
 * into a lit count and rectangles through two static helpers that depend on their arguments alone.
 */
#include "ui/recipes/cards/MixBalanceBar.h"

#include "ui/common/theme/StyleManager.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

MixBalanceBar::MixBalanceBar(const QString &label, QWidget *parent)
    : QWidget(parent)
    , m_label(label)
{
    setObjectName(QStringLiteral("mixBalanceBar"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(28);
    setMaximumHeight(40);
    retranslateUi();
}

void MixBalanceBar::setValue(double value)
{
    // Stored as given, so value() returns it unclamped; limits apply only when the lit count is
    // worked out.
    m_value = value;
    m_hasValue = true;
    update();
}

void MixBalanceBar::clearValue()
{
    m_value = 0.0;
    m_hasValue = false;
    update();
}

void MixBalanceBar::setLabel(const QString &label)
{
    m_label = label;
    update();
}

int MixBalanceBar::activeSegments(double value, bool hasValue)
{
    // NaN has to be caught here: it would pass through the clamp, and converting it to int is
    // undefined.
    if (!hasValue || std::isnan(value))
        return 0;
    // Clamping before the conversion keeps huge or infinite levels within int range. A level of
    // 0.74 gives 7.4 and lights 7 segments; 0.25 gives 2.5 and lights 3.
    const double scaled = std::clamp(value * kSegments, 0.0, static_cast<double>(kSegments));
    return std::clamp(static_cast<int>(std::round(scaled)), 0, kSegments);
}

QRect MixBalanceBar::segmentRect(const QRect &bar, int index)
{
    // The nine gaps come off first and the division drops the remainder. A bar 158 wide gives (158
    // - 9) / 10 = 14 per segment, 149 in total, leaving 9 pixels free at the right. Below 19
    // pixels the one-pixel minimum makes the row overrun the bar.
    const int width = std::max(1, (bar.width() - (kSegments - 1)) / kSegments);
    return QRect(bar.left() + index * (width + 1), bar.top(), width, bar.height());
}

QSize MixBalanceBar::sizeHint() const
{
    return QSize(160, 32);
}

QSize MixBalanceBar::minimumSizeHint() const
{
    return QSize(100, 28);
}

void MixBalanceBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const int fontHeight = fontMetrics().height();
    painter.setPen(StyleManager::textColor());
    painter.drawText(QRect(1, 0, width() - 2, fontHeight), Qt::AlignLeft | Qt::AlignVCenter, m_label);

    // At height 32 with a 16-pixel font the bar starts at 18 and is 12 high, leaving 2 pixels
    // below.
    const QRect bar(1, fontHeight + 2, width() - 2, std::max(6, height() - fontHeight - 4));
    if (bar.width() <= 0)
        return;
    const int lit = activeSegments(m_value, m_hasValue);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < kSegments; ++i) {
        painter.setBrush(StyleManager::balanceBarColor(i, kSegments, i < lit));
        painter.drawRoundedRect(segmentRect(bar, i), 1, 1);
    }
}

void MixBalanceBar::retranslateUi()
{
    setToolTip(tr("Mix Balance shows the recipe profile/balance level for this dimension. It is not an overall "
                  "pass/fail verdict."));
}

void MixBalanceBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}
