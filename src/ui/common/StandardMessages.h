#pragma once

#include <QString>

class QMessageBox;
class QWidget;

/**
 * Gives `box` at least the width its window title needs beside the title bar's
 * buttons, so a short message does not cut its own title. Call after setting
 * title and texts.
 */
void keepTitleVisible(QMessageBox *box);

/** What a failure box shows. */
struct UiFailureMessage
{
    QString title;      ///< empty: the box's default title "Operation Failed"
    QString message;    ///< the main sentence
    QString impact;     ///< what did or did not change
    QString advice;     ///< what to do next
    QString details;    ///< technical details such as paths and system error text
    bool hasDetails = false;

    UiFailureMessage() = default;
    /** A message whose `hasDetails` is true when `details` is not empty. */
    UiFailureMessage(const QString &title, const QString &message, const QString &impact,
                     const QString &advice, const QString &details);
};

/** What a completion box shows. */
struct UiCompletedMessage
{
    QString title;
    QString message;
    QString detail;
    QString note;
    QString openPath;   ///< a file or folder the user may open; empty for none
};

/** What a destructive confirmation asks. */
struct UiDestructiveConfirmation
{
    QString title;
    QString question;       ///< main sentence, filled in by the caller
    QString impact;         ///< what will be affected and what not
    QString note;           ///< for example how to undo
    QString warning;        ///< explicit warning
    QString confirmLabel;   ///< empty: "Confirm"
    QString cancelLabel;    ///< empty: "Cancel"
    bool irreversible = false;   ///< adds the standard warning when `warning` is empty
};

/**
 * The standard failure text of an export: "The file could not be exported.",
 * "Source data was not changed.", the standard advice, and details naming the
 * destination and the reason when given. An empty title becomes "Export Failed".
 */
UiFailureMessage exportFailedMessage(const QString &title, const QString &destination,
                                     const QString &reason);

/** Shows `failure` in a modal critical box with a single OK button. */
void showOperationFailedMessage(QWidget *parent, const UiFailureMessage &failure);

/**
 * Shows `completed` in a modal information box; with an `openPath`, an
 * "Open Folder" button opens it (or its folder); a failure to open is not reported.
 */
void showCompletedMessage(QWidget *parent, const UiCompletedMessage &completed);

/**
 * Asks `confirmation` in a modal warning box whose default and escape button is
 * the cancel button. True only when the confirm button was pressed.
 */
bool confirmDestructiveAction(QWidget *parent, const UiDestructiveConfirmation &confirmation);
