/*
 * Builds the program's modal failure, completion and confirmation boxes on the stack and runs each
 * with exec(), so a call returns once the user has answered. Each box takes its texts from a plain
 * struct, replaces an empty title with a default, and gathers the secondary sentences into one
 * informative text in which empty parts leave no gap. Title, texts and buttons are set first, then
 * the box is widened for its title, then shown. The confirmation reports its answer by comparing
 * the clicked button with the one it added.
 */
#include "StandardMessages.h"

#include "platform/ManagedFileService.h"
#include "ui/UiLog.h"
#include "ui/PlainMessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// Gives the free functions here a tr() of their own. The strings are looked up in the "QObject"
// context, so another class name in the macro would detach them from translations filed under that
// one.
struct MessageText
{
    Q_DECLARE_TR_FUNCTIONS(QObject)
};

// Skips empty parts before joining, so {"A", "", "B"} gives "A", a blank line and "B", and
// all-empty input gives an empty string, which callers test for.
QString joinParagraphs(const QStringList &parts)
{
    QStringList present;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            present.append(part);
    }
    return present.join(QStringLiteral("\n\n"));
}

} // namespace

void keepTitleVisible(QMessageBox *box)
{
    if (!box)
        return;
    // The width goes in through the layout because QMessageBox sizes itself from it and overrides
    // a minimum width set on the box.
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    if (!grid)
        return;
    // The title bar's font is the window manager's; the application font is the
    // closest we know. 160 px: the icon and the close, maximise and minimise buttons.
    const QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    // A title 240 px wide asks for 400 px. The title is measured now, so one set later is not
    // counted.
    const int needed = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle()) + 160;
    // A zero-height spacer in a new last row, spanning every column, widens the box without moving
    // its contents. The grid takes ownership of it.
    grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

UiFailureMessage::UiFailureMessage(const QString &title, const QString &message,
                                   const QString &impact, const QString &advice,
                                   const QString &details)
    : title(title)
    , message(message)
    , impact(impact)
    , advice(advice)
    , details(details)
    , hasDetails(!details.isEmpty())
{
}

UiFailureMessage exportFailedMessage(const QString &title, const QString &destination,
                                     const QString &reason)
{
    // With neither destination nor reason the joined text is empty, so the constructor leaves
    // `hasDetails` false and the box gets no details section.
    QStringList details;
    if (!destination.isEmpty())
        details.append(MessageText::tr("Destination:\n%1").arg(destination));
    if (!reason.isEmpty())
        details.append(MessageText::tr("Reason:\n%1").arg(reason));

    return UiFailureMessage(
        title.isEmpty() ? MessageText::tr("Export Failed") : title,
        MessageText::tr("The file could not be exported."),
        MessageText::tr("Source data was not changed."),
        MessageText::tr("Select another folder, check write permission, or close the file if another "
            "application is using it, then try again."),
        details.join(QStringLiteral("\n\n")));
}

void showOperationFailedMessage(QWidget *parent, const UiFailureMessage &failure)
{
    QMessageBox box(parent);
    usePlainText(box);
    box.setIcon(QMessageBox::Critical);
    box.setWindowTitle(failure.title.isEmpty() ? MessageText::tr("Operation Failed") : failure.title);
    box.setText(failure.message);
    const QString informative = joinParagraphs({failure.impact, failure.advice});
    if (!informative.isEmpty())
        box.setInformativeText(informative);
    // The fields are public and can be set apart, so both must agree: clearing `hasDetails`
    // suppresses a text that is present.
    if (failure.hasDetails && !failure.details.isEmpty())
        box.setDetailedText(failure.details);
    box.setStandardButtons(QMessageBox::Ok);
    keepTitleVisible(&box);
    box.exec();
}

void showCompletedMessage(QWidget *parent, const UiCompletedMessage &completed)
{
    QMessageBox box(parent);
    usePlainText(box);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(completed.title.isEmpty() ? MessageText::tr("Completed") : completed.title);
    box.setText(completed.message);
    const QString informative = joinParagraphs({completed.detail, completed.note});
    if (!informative.isEmpty())
        box.setInformativeText(informative);

    QPushButton *openButton = nullptr;
    if (!completed.openPath.isEmpty())
        openButton = box.addButton(MessageText::tr("Open Folder"), QMessageBox::ActionRole);
    box.addButton(QMessageBox::Ok);
    keepTitleVisible(&box);
    box.exec();

    // The null test matters: without an open button, a null clickedButton() would otherwise
    // compare equal.
    if (openButton && box.clickedButton() == openButton) {
        const QFileInfo target(completed.openPath);
        // A path that is not an existing folder opens its parent: "/out/list.csv" opens "/out".
        const QString folder = target.isDir() ? completed.openPath : target.absolutePath();
        const OperationStatus opened = ManagedFileService::openFolder(folder);
        if (!opened)
            qCWarning(lcUi).noquote().nospace() << "[OPEN_FOLDER_FAILED] folder=" << folder
                                                << " code=" << opened.code << " reason=" << opened.message;
    }
}

namespace {

/**
 * `label` with a keyboard mnemonic: its own "&" where it has one, else one before its first letter
 * that no label of `taken` uses. A box's Y or Alt+Y then presses "Yes", as in Qt's own Yes button.
 */
QString withMnemonic(const QString &label, QString *taken)
{
    // `taken` collects lower-case letters across the calls for one box, so the order of calls
    // decides who gets a letter first: "Delete" becomes "&Delete", and a following "Discard"
    // becomes "D&iscard".
    const qsizetype own = label.indexOf(QLatin1Char('&'));
    // "&&" is Qt's escape for a literal ampersand and a trailing "&" marks no letter, so neither
    // counts as a mnemonic.
    if (own >= 0 && own + 1 < label.size() && label.at(own + 1) != QLatin1Char('&')) {
        taken->append(label.at(own + 1).toLower());
        return label;
    }
    for (qsizetype i = 0; i < label.size(); ++i) {
        const QChar letter = label.at(i);
        if (letter.isLetterOrNumber() && !taken->contains(letter.toLower())) {
            taken->append(letter.toLower());
            QString marked = label;
            marked.insert(i, QLatin1Char('&'));
            return marked;
        }
    }
    // Without a free letter or digit the label stays unmarked rather than sharing a key.
    return label;
}

} // namespace

bool confirmDestructiveAction(QWidget *parent, const UiDestructiveConfirmation &confirmation)
{
    QMessageBox box(parent);
    usePlainText(box);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(confirmation.title.isEmpty() ? MessageText::tr("Confirm") : confirmation.title);

    // Whichever text serves as the main sentence must not appear again below it: with an empty
    // question the impact moves up and its place in the informative text stays empty.
    const bool impactIsMainText =
        confirmation.question.isEmpty() || confirmation.question == confirmation.impact;
    box.setText(confirmation.question.isEmpty() ? confirmation.impact : confirmation.question);

    QString warning = confirmation.warning;
    // The caller's own warning takes precedence over the standard one, so the two never appear
    // together.
    if (warning.isEmpty() && confirmation.irreversible)
        warning = MessageText::tr("This action cannot be undone.");
    const QString informative = joinParagraphs(
        {impactIsMainText ? QString() : confirmation.impact, confirmation.note, warning});
    if (!informative.isEmpty())
        box.setInformativeText(informative);

    const QString confirmText =
        confirmation.confirmLabel.isEmpty() ? MessageText::tr("Confirm") : confirmation.confirmLabel;
    const QString cancelText =
        confirmation.cancelLabel.isEmpty() ? MessageText::tr("Cancel") : confirmation.cancelLabel;
    QString mnemonics;
    QPushButton *confirmButton = box.addButton(withMnemonic(confirmText, &mnemonics), QMessageBox::AcceptRole);
    confirmButton->setProperty("role", QStringLiteral("danger"));
    // Uses the text before marking and strips any "&" the caller put in, so assistive tools read
    // the words alone.
    confirmButton->setAccessibleName(QString(confirmText).remove(QLatin1Char('&')));
    QPushButton *cancelButton = box.addButton(withMnemonic(cancelText, &mnemonics), QMessageBox::RejectRole);
    cancelButton->setAccessibleName(QString(cancelText).remove(QLatin1Char('&')));
    // Enter and Escape both cancel: a destructive step needs a deliberate click.
    box.setDefaultButton(cancelButton);
    box.setEscapeButton(cancelButton);

    keepTitleVisible(&box);
    box.exec();
    // Closing the box by Escape or its title bar counts as the cancel button, so it yields false.
    return box.clickedButton() == confirmButton;
}
