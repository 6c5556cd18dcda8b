#include "ui/common/WrappedLabel.h"

#include <QEvent>

WrappedLabel::WrappedLabel(QWidget *parent) : WrappedLabel(QString(), parent) {}

WrappedLabel::WrappedLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setWordWrap(true);
    m_heights.fill(Known());
}

WrappedLabel::Measure WrappedLabel::currentMeasure() const
{
    // Selectable text is laid out by a text document rather than measured by the font.
    return {text(),
            font(),
            contentsMargins(),
            int(textFormat()),
            int(textInteractionFlags()),
            int(focusPolicy()),
            int(alignment()),
            indent(),
            margin(),
            wordWrap()};
}

int WrappedLabel::heightForWidth(int width) const
{
    // QLabel measures its text at no less than its minimum width and answers no less than
    // its minimum height; without a width (below 0) it also looks at the maximum size.
    if (width < 0)
        return QLabel::heightForWidth(width);
    const int measured = minimumWidth() > 0 ? qMax(width, minimumWidth()) : width;
    const int floor = minimumHeight();
    Measure now = currentMeasure();
    if (!(now == m_measure)) {
        m_measure = std::move(now);
        m_heights.fill(Known());
        m_next = 0;
    } else {
        for (const Known &known : m_heights) {
            if (known.width != measured)
                continue;
            // Above the floor it was measured under, the height is the text's own.
            if (known.height > known.minimumHeight)
                return qMax(known.height, floor);
            // At that floor, the text's height is only known not to exceed it.
            if (floor >= known.minimumHeight)
                return floor;
        }
    }
    const int height = QLabel::heightForWidth(width);
    for (Known &known : m_heights) {
        if (known.width == measured)
            known.width = -1;
    }
    m_heights[size_t(m_next)] = {measured, height, floor};
    m_next = (m_next + 1) % int(m_heights.size());
    return height;
}

void WrappedLabel::changeEvent(QEvent *event)
{
    // A style, screen or palette change may measure differently with the same font.
    m_heights.fill(Known());
    QLabel::changeEvent(event);
}
