#include "ui/recipes/improvements/GuidedImprovementBar.h"

#include "advisor/GuidedImprovementUndo.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

GuidedImprovementBar::GuidedImprovementBar(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("guidedImprovementBar"));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(8);
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("guidedImprovementStatusLabel"));
    m_statusLabel->setWordWrap(true);
    layout->addWidget(m_statusLabel, 1);
    m_keepButton = new QPushButton(this);
    m_keepButton->setObjectName(QStringLiteral("guidedImprovementKeepButton"));
    layout->addWidget(m_keepButton);
    m_undoButton = new QPushButton(this);
    m_undoButton->setObjectName(QStringLiteral("guidedImprovementUndoButton"));
    layout->addWidget(m_undoButton);

    connect(m_keepButton, &QPushButton::clicked, this, &GuidedImprovementBar::keepRequested);
    connect(m_undoButton, &QPushButton::clicked, this, &GuidedImprovementBar::undoRequested);

    retranslateUi();
    hide();
}

void GuidedImprovementBar::showRecord(const GuidedImprovementUndo &record)
{
    m_statusLabel->setText(record.bannerText());
    setVisible(record.active);
}

QString GuidedImprovementBar::statusText() const
{
    return m_statusLabel->text();
}

void GuidedImprovementBar::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void GuidedImprovementBar::retranslateUi()
{
    m_keepButton->setText(GuidedImprovementBar::tr("Keep Change"));
    m_undoButton->setText(GuidedImprovementBar::tr("Undo"));
}

