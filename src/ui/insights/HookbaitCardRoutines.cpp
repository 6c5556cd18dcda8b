#include "ui/insights/HookbaitCardRoutines.h"

#include "core/DisplayNumber.h"
#include "ui/common/WrappedLabel.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>

void clearCardLayout(QBoxLayout *layout)
{
    if (!layout)
        return;
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // Deleted at once, not later: a rebuild in the same turn must not find the old rows.
            widget->hide();
            widget->setParent(nullptr);
            delete widget;
        }
        delete item;
    }
}

void addCardRow(QBoxLayout *layout, QWidget *row, int stretch)
{
    layout->addWidget(row, stretch);
    // A row made while its card is off screen (a page filled before its first show, or kept
    // hidden while it is refilled) shows with the card and is laid out once, at the card's
    // width. Shown here, it was polished and laid out at once at a new widget's 100 px.
    const QWidget *card = layout->parentWidget();
    if (!card || card->isVisible())
        row->show();
}

QLabel *makeBulletLabel(QWidget *parent, const QString &text)
{
    auto *label = new WrappedLabel(QStringLiteral("• %1").arg(text), parent);
    label->setWordWrap(true);
    return label;
}

QLabel *makeMutedBulletLabel(QWidget *parent, const QString &text)
{
    QLabel *label = makeBulletLabel(parent, text);
    applyMutedNoteStyle(label);
    return label;
}

void applyMutedNoteStyle(QLabel *label)
{
    label->setProperty("role", QStringLiteral("muted"));
    label->setStyleSheet(QStringLiteral("font-size:11px;"));
}

void applyInsightCardFrame(QFrame *frame)
{
    frame->setObjectName(QStringLiteral("insightCard"));
    frame->setProperty("card", true);
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void applyInsightColumnFrame(QFrame *frame)
{
    frame->setObjectName(QStringLiteral("insightCardColumn"));
    frame->setFrameShape(QFrame::StyledPanel);
}

QString hookbaitOneDecimal(double value)
{
    // A value that rounds to nothing shows as zero, not as "-0.0".
    if (QString::number(value, 'f', 1) == QLatin1String("-0.0"))
        value = 0.0;
    return displayNumber(value, 1);
}

QString hookbaitPercent(double value01)
{
    return hookbaitOneDecimal(value01 * 100.0) + QLatin1Char('%');
}

void setCardPresent(QWidget *card, bool present)
{
    card->setVisible(present);
    card->setEnabled(present);
    card->setFocusPolicy(present ? Qt::StrongFocus : Qt::NoFocus);
}
