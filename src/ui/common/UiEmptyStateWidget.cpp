#include "UiEmptyStateWidget.h"

#include "ui/PlainToolTip.h"
#include "ui/common/WrappedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <algorithm>

UiEmptyStateWidget::UiEmptyStateWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("uiEmptyStateWidget"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    setFocusPolicy(Qt::NoFocus);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(6);
    layout->setAlignment(Qt::AlignTop);

    m_title = new WrappedLabel(this);
    m_title->setObjectName(QStringLiteral("uiEmptyStateTitle"));
    m_title->setWordWrap(true);
    m_title->setProperty("role", QStringLiteral("section-title"));
    layout->addWidget(m_title);

    m_description = new WrappedLabel(this);
    m_description->setObjectName(QStringLiteral("uiEmptyStateDescription"));
    m_description->setWordWrap(true);
    m_description->setProperty("role", QStringLiteral("muted"));
    layout->addWidget(m_description);

    m_buttons = new QHBoxLayout;
    m_buttons->setContentsMargins(0, 0, 0, 0);
    m_buttons->setSpacing(8);
    m_primary = new QPushButton(this);
    m_primary->setObjectName(QStringLiteral("uiEmptyStatePrimaryAction"));
    m_primary->setProperty("role", QStringLiteral("primary"));
    m_primary->setProperty("compact", true);
    m_secondary = new QPushButton(this);
    m_secondary->setObjectName(QStringLiteral("uiEmptyStateSecondaryAction"));
    m_secondary->setProperty("compact", true);
    m_buttons->addWidget(m_primary);
    m_buttons->addWidget(m_secondary);
    m_buttons->addStretch();
    layout->addLayout(m_buttons);

    connect(m_primary, &QPushButton::clicked, this, &UiEmptyStateWidget::primaryActionClicked);
    connect(m_secondary, &QPushButton::clicked, this, &UiEmptyStateWidget::secondaryActionClicked);

    clear();
}

void UiEmptyStateWidget::setContent(const UiEmptyStateContent &content)
{
    m_title->setText(content.title);
    m_title->setVisible(!content.title.isEmpty());
    m_description->setText(content.description);
    m_description->setVisible(!content.description.isEmpty());

    m_primary->setText(content.primaryText);
    m_primary->setToolTip(plainToolTip(content.primaryToolTip));
    m_primary->setVisible(content.primaryVisible && !content.primaryText.isEmpty());
    m_primary->setEnabled(content.primaryEnabled);
    m_primary->setAccessibleName(content.primaryText);

    m_secondary->setText(content.secondaryText);
    m_secondary->setVisible(content.secondaryVisible && !content.secondaryText.isEmpty());
    m_secondary->setAccessibleName(content.secondaryText);

    setAccessibleName(content.title);
    QString spoken = content.accessibleDescription;
    // Without title and description a joined text would be a lone "." for screen readers.
    if (spoken.isEmpty() && !(content.title.isEmpty() && content.description.isEmpty()))
        spoken = (content.title + QStringLiteral(". ") + content.description).trimmed();
    setAccessibleDescription(spoken);

    setVisible(!content.title.isEmpty() || !content.description.isEmpty() || content.primaryVisible);
    fitToWidth();
}

void UiEmptyStateWidget::clear()
{
    setContent(UiEmptyStateContent());
    hide();
}

void UiEmptyStateWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (event->oldSize().width() != event->size().width())
        fitToWidth();
}

void UiEmptyStateWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange)
        fitToWidth();
}

void UiEmptyStateWidget::fitToWidth()
{
    // The layouts around (a scroll area's content) size this box by its hints, not by height for
    // width: each text's least height follows the width, so a narrow pane gets its lines.
    const QMargins margins = layout()->contentsMargins();
    const int textWidth = std::max(1, width() - margins.left() - margins.right());
    for (QLabel *label : {m_title, m_description}) {
        const int needed = label->text().isEmpty() ? 0 : std::max(label->heightForWidth(textWidth), 0);
        if (label->minimumHeight() != needed)
            label->setMinimumHeight(needed);
    }

    // Two buttons side by side in a narrow sidebar would each be cut to half its text.
    int rowWidth = 0;
    int shown = 0;
    for (QPushButton *button : {m_primary, m_secondary}) {
        if (button->isVisibleTo(this)) {
            rowWidth += button->sizeHint().width();
            ++shown;
        }
    }
    rowWidth += std::max(shown - 1, 0) * m_buttons->spacing();
    // Side by side, the row's own least width holds the box at exactly what the row needs, so a
    // tie stacks the buttons; stacked, the box has the width it is given.
    const auto direction = rowWidth >= textWidth ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight;
    if (m_buttons->direction() != direction)
        m_buttons->setDirection(direction);
}
