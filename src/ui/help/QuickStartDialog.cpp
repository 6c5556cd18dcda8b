#include "ui/help/QuickStartDialog.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QLabel *wrappedLabel(const QString &text, QWidget *parent, const char *role = nullptr)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    if (role)
        label->setProperty("role", QString::fromLatin1(role));
    return label;
}

} // namespace

QuickStartDialog::QuickStartDialog(QWidget *parent, const QuickStartGuide &guide)
    : QDialog(parent)
    , m_guide(guide)
{
    setWindowTitle(tr("Quick Start"));
    setModal(true);
    resize(720, 640);
    setMinimumSize(640, 480);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(10);
    layout->addWidget(wrappedLabel(tr("Quick Start"), this, "section-title"));
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_scroll, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    rebuildSteps();
}

QuickStartDialog::~QuickStartDialog() = default;

void QuickStartDialog::setGuide(const QuickStartGuide &guide)
{
    m_guide = guide;
    rebuildSteps();
}

void QuickStartDialog::rebuildSteps()
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 4, 4, 8);
    column->setSpacing(10);
    if (!m_guide.intro.trimmed().isEmpty())
        column->addWidget(wrappedLabel(m_guide.intro, content));
    int number = 0;
    for (const QuickStartStep &step : std::as_const(m_guide.steps)) {
        auto *card = new QFrame(content);
        card->setObjectName(QStringLiteral("quickStartStepCard"));
        card->setProperty("role", QStringLiteral("panel"));
        card->setFrameShape(QFrame::StyledPanel);
        auto *cardLayout = new QVBoxLayout(card);
        cardLayout->setContentsMargins(12, 10, 12, 10);
        cardLayout->setSpacing(4);
        cardLayout->addWidget(
            wrappedLabel(QStringLiteral("%1. %2").arg(++number).arg(step.title), card, "section-title"));
        if (!step.description.trimmed().isEmpty())
            cardLayout->addWidget(wrappedLabel(step.description, card));
        if (step.hasAction && !step.actionLabel.trimmed().isEmpty()) {
            auto *row = new QHBoxLayout;
            row->addStretch(1);
            auto *button = new QPushButton(step.actionLabel, card);
            button->setProperty("role", QStringLiteral("secondary"));
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this, id = step.id] { emit stepActionRequested(id); });
            row->addWidget(button);
            cardLayout->addLayout(row);
        }
        column->addWidget(card);
    }
    if (!m_guide.footer.trimmed().isEmpty())
        column->addWidget(wrappedLabel(m_guide.footer, content, "muted"));
    column->addStretch(1);
    // The old content goes with the replacement.
    delete m_scroll->takeWidget();
    m_scroll->setWidget(content);
    m_content = content;
}
