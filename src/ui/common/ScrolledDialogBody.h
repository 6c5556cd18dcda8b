#pragma once

#include <QMargins>
#include <QString>

class QDialog;
class QDialogButtonBox;
class QScrollArea;
class QVBoxLayout;
class QWidget;

/** The scrolled part of a read-only dialog; the caller fills `layout`. */
struct ScrolledDialogBody
{
    QScrollArea *scroll = nullptr;
    QWidget *content = nullptr;
    QVBoxLayout *layout = nullptr;
};

/**
 * A frameless scroll area that follows the dialog's width (no horizontal
 * scroll bar) around a content widget laid out top to bottom.
 */
ScrolledDialogBody makeScrolledDialogBody(QWidget *owner, const QMargins &contentMargins, int spacing);

/** A button box with the one Close button, reading `closeText`, that rejects `dialog`. */
QDialogButtonBox *makeCloseButtonBox(QDialog *dialog, const QString &closeText);

class QLabel;

/** The parts of a dialog that shows one heading over one scrolled text. */
struct HeadedTextDialogParts
{
    QLabel *heading = nullptr;
    QLabel *body = nullptr;
    QDialogButtonBox *buttons = nullptr;
};

/**
 * Lays out `dialog` as a bold, wrapped heading over a scrolled, selectable
 * plain-text body and a Close button that rejects the dialog.
 */
HeadedTextDialogParts buildHeadedTextDialog(QDialog *dialog, const QString &headingName, const QString &bodyName);
