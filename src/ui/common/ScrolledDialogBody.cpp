/*
 * Builds the recurring parts of dialogs: a vertically scrolling body, a close button box, and a
 * whole dialog with heading, scrolled text and buttons. The widgets are created under the given
 * owner or dialog, so Qt deletes them along with it. Callers fill in or adjust the returned parts.
 */
#include "ScrolledDialogBody.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

ScrolledDialogBody makeScrolledDialogBody(QWidget *owner, const QMargins &contentMargins, int spacing)
{
    ScrolledDialogBody body;
    body.scroll = new QScrollArea(owner);
    body.scroll->setFrameShape(QFrame::NoFrame);
    body.scroll->setWidgetResizable(true);
    // The content follows the viewport's width, so rows should wrap; anything with a larger
    // minimum width is cut off.
    body.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body.content = new QWidget(body.scroll);
    body.layout = new QVBoxLayout(body.content);
    body.layout->setContentsMargins(contentMargins);
    body.layout->setSpacing(spacing);
    body.scroll->setWidget(body.content);
    return body;
}

QDialogButtonBox *makeCloseButtonBox(QDialog *dialog, const QString &closeText)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    buttons->button(QDialogButtonBox::Close)->setText(closeText);
    // Close has the reject role, so pressing it ends the dialog through reject.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// Expects a dialog without a layout, as Qt does not install a second one. Both labels start empty.
HeadedTextDialogParts buildHeadedTextDialog(QDialog *dialog, const QString &headingName, const QString &bodyName)
{
    HeadedTextDialogParts parts;
    auto *layout = new QVBoxLayout(dialog);

    parts.heading = new QLabel(dialog);
    parts.heading->setObjectName(headingName);
    // Plain text shows any markup in the heading literally.
    parts.heading->setTextFormat(Qt::PlainText);
    parts.heading->setWordWrap(true);
    QFont headingFont = dialog->font();
    headingFont.setWeight(QFont::Bold);
    parts.heading->setFont(headingFont);
    layout->addWidget(parts.heading);

    auto *scroll = new QScrollArea(dialog);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll);
    auto *contentLayout = new QVBoxLayout(content);
    parts.body = new QLabel(content);
    parts.body->setObjectName(bodyName);
    parts.body->setTextFormat(Qt::PlainText);
    parts.body->setWordWrap(true);
    parts.body->setTextInteractionFlags(Qt::TextSelectableByMouse);
    contentLayout->addWidget(parts.body);
    // Keeps a short text at the top instead of centred in the area.
    contentLayout->addStretch();
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    parts.buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(parts.buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Close never triggers this; it serves a button with an accept role added to the returned box.
    QObject::connect(parts.buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    layout->addWidget(parts.buttons);
    return parts;
}
