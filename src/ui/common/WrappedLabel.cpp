#include "ui/common/WrappedLabel.h"

#include <QEvent>

WrappedLabel::WrappedLabel(QWidget *parent) : WrappedLabel(QString(), parent) {}

WrappedLabel::WrappedLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setWordWrap(true);
    m_heights.fill({-1, 0});
}

WrappedLabel::Measure WrappedLabel::currentMeasure() const
{
    // Selectable text is laid out by a text document rather than measured by the font.
    return {text(),
            font(),
            contentsMargins(),
            minimumSize(),
            maximumSize(),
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
    Measure now = currentMeasure();
    if (!(now == m_measure)) {
        m_measure = std::move(now);
        m_heights.fill({-1, 0});
        m_next = 0;
    } else {
        for (const auto &[knownWidth, height] : m_heights) {
            if (knownWidth == width && width >= 0)
                return height;
        }
    }
    const int height = QLabel::heightForWidth(width);
    if (width >= 0) {
        m_heights[size_t(m_next)] = {width, height};
        m_next = (m_next + 1) % int(m_heights.size());
    }
    return height;
}

void WrappedLabel::changeEvent(QEvent *event)
{
    // A style, screen or palette change may measure differently with the same font.
    m_heights.fill({-1, 0});
    QLabel::changeEvent(event);
}
