/*
 * Builds a non-modal window with a title, a status label and an animated water view that takes the
 * spare height. Whoever owns the window reaches the status label and the view through the
 * accessors and feeds them from outside. A language change rewrites only the window title and the
 * header title.
 */
#include "ui/recipes/water/LiquidJarDialog.h"

#include "ui/common/theme/UiScale.h"
#include "ui/recipes/water/CleanRigWidget.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

LiquidJarDialog::LiquidJarDialog(QWidget *parent)
    : QDialog(parent)
{
    setModal(false);
    // The instance must outlive a close, since callers hold pointers to its labels and view
    // through the accessors.
    setAttribute(Qt::WA_DeleteOnClose, false);
    resize(520, 580);
    setMinimumSize(420, 480);

    auto *layout = new QVBoxLayout(this);
    const int margin = UiScale::contentMargin();
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(UiScale::spacing());

    auto *header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("liquidJarTitle"));
    m_titleLabel->setStyleSheet(QStringLiteral("font-weight: 600; font-size: 12px;"));
    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("liquidJarStatus"));
    m_statusLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setStyleSheet(QStringLiteral("font-size: 12px; font-weight: 600; color: palette(text);"));
    // The status gets the larger share so that a usual status stays on one line.
    m_statusLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    header->addWidget(m_titleLabel, 1);
    header->addWidget(m_statusLabel, 2);
    layout->addLayout(header);

    m_waterView = new CleanRigWidget(this);
    m_waterView->setObjectName(QStringLiteral("liquidJarWaterView"));
    m_waterView->setSurfaceY(0.82f);
    // The view's own 140 px cap suits an inline strip; in this window it fills the glass.
    m_waterView->setMaximumHeight(QWIDGETSIZE_MAX);
    // Together with the stretch factor below, this keeps at least 280 px for the view and gives it
    // the height that the header and buttons leave over.
    m_waterView->setMinimumHeight(280);
    m_waterView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    layout->addWidget(m_waterView, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);

    retranslateUi();
}

// The status label is left alone, because its text comes from outside; after a language change its
// writer has to set it again.
void LiquidJarDialog::retranslateUi()
{
    setWindowTitle(tr("Liquid Jar"));
    m_titleLabel->setText(tr("Buoyancy Behavior"));
}

void LiquidJarDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}
