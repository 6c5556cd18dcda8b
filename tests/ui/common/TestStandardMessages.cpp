/*
 * Checks the wording and buttons of the application's standard message boxes, and what the
 * confirmation returns for each way of answering it. Each box test first tells a ModalWatcher how
 * to answer, then makes the call that opens the box, and compares what was recorded while the box
 * was up. The data rows mostly vary which parts are empty, because empty parts must drop out of
 * the text together with their blank lines, and empty titles or labels fall back to defaults.
 */
#include "ui/common/StandardMessages.h"

#include "ModalHelper.h"

#include <QtTest>

// QTest needs these declarations to carry the structures in data columns.
Q_DECLARE_METATYPE(UiFailureMessage)
Q_DECLARE_METATYPE(UiDestructiveConfirmation)

class TestStandardMessages : public QObject
{
    Q_OBJECT

private slots:
    void exportFailedMessage_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<QString>("details");

        // Each part present becomes a heading with its value on the next line, and a blank line
        // separates the two parts.
        QTest::addRow("destination and reason")
            << "Export Inventory (CSV)" << "/q/Exports/Inventory/a.csv" << "Disk full"
            << "Export Inventory (CSV)" << "Destination:\n/q/Exports/Inventory/a.csv\n\nReason:\nDisk full";
        QTest::addRow("reason only, no leading blank line")
            << "" << "" << "Disk full" << "Export Failed" << "Reason:\nDisk full";
        QTest::addRow("destination only") << "" << "/q/a.csv" << "" << "Export Failed" << "Destination:\n/q/a.csv";
        // With neither part the details are empty, and hasDetails must then be false. The empty
        // title falls back to "Export Failed", as in the two rows above.
        QTest::addRow("neither") << "" << "" << "" << "Export Failed" << "";
    }
    void exportFailedMessage()
    {
        QFETCH(QString, title);
        QFETCH(QString, destination);
        QFETCH(QString, reason);
        QFETCH(QString, expectedTitle);
        QFETCH(QString, details);

        // The leading :: is needed: inside the class the plain name finds the test slot, which
        // hides the free function.
        const UiFailureMessage message = ::exportFailedMessage(title, destination, reason);
        QCOMPARE(message.title, expectedTitle);
        QCOMPARE(message.message, QStringLiteral("The file could not be exported."));
        QCOMPARE(message.impact, QStringLiteral("Source data was not changed."));
        QCOMPARE(message.advice, QStringLiteral("Select another folder, check write permission, or close the "
                                                "file if another application is using it, then try again."));
        QCOMPARE(message.details, details);
        QCOMPARE(message.hasDetails, !details.isEmpty());
    }

    void failureBox_data()
    {
        QTest::addColumn<UiFailureMessage>("failure");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("informative");
        QTest::addColumn<QString>("detailed");

        // The arguments are title, message, impact, advice and details. Impact and advice are
        // joined by a blank line into the informative text, and details go to the box's separate
        // detailed text.
        QTest::addRow("default title, all parts")
            << UiFailureMessage(QString(), "Saving failed.", "Nothing changed.", "Try again.", "errno 28")
            << "Operation Failed" << "Nothing changed.\n\nTry again." << "errno 28";
        // With no impact the text begins directly with the advice, without a blank line in front.
        QTest::addRow("advice alone")
            << UiFailureMessage("Save", "Saving failed.", QString(), "Try again.", QString())
            << "Save" << "Try again." << QString();
        QTest::addRow("neither impact nor advice")
            << UiFailureMessage("Save", "Saving failed.", QString(), QString(), QString())
            << "Save" << QString() << QString();
        // The flag decides, not the text: the details still hold "hidden", but with hasDetails off
        // the box must not offer them.
        UiFailureMessage flaggedOff("Save", "Saving failed.", "Nothing changed.", QString(), "hidden");
        flaggedOff.hasDetails = false;
        QTest::addRow("details not flagged") << flaggedOff << "Save" << "Nothing changed." << QString();
        // Passes a message built by exportFailedMessage on to the box, so the two functions are
        // also checked together. Its details are empty, so the box has none.
        QTest::addRow("export failure without details")
            << ::exportFailedMessage(QString(), QString(), QString()) << "Export Failed"
            << "Source data was not changed.\n\nSelect another folder, check write permission, or close the "
               "file if another application is using it, then try again."
            << QString();
    }
    void failureBox()
    {
        QFETCH(UiFailureMessage, failure);
        QFETCH(QString, title);
        QFETCH(QString, informative);
        QFETCH(QString, detailed);

        ModalWatcher watcher;
        ShownBox shown;
        // The answer must be arranged before the call below, because the box is answered while
        // that call is still running. By the time it returns, shown has been filled.
        watcher.expectBox(&shown, QStringLiteral("OK"));
        showOperationFailedMessage(nullptr, failure);
        QCOMPARE(watcher.shown(), 1);
        QCOMPARE(shown.icon, QMessageBox::Critical);
        QCOMPARE(shown.title, title);
        QCOMPARE(shown.text, failure.message);
        QCOMPARE(shown.informative, informative);
        QCOMPARE(shown.detailed, detailed);
        QCOMPARE(shown.buttons, QStringList{QStringLiteral("OK")});
    }

    void completedBox_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("openPath");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<QString>("informative");
        QTest::addColumn<QStringList>("buttons");

        // An empty title becomes "Completed", and an empty note adds nothing after the detail.
        QTest::addRow("no open path: OK only")
            << "" << "3 lots written." << "" << "" << "Completed" << "3 lots written."
            << QStringList{QStringLiteral("OK")};
        // A path that is not empty brings the second button. Detail and note are joined by a blank
        // line.
        QTest::addRow("open path adds Open Folder")
            << "Backup" << "Archive ready." << "Keep it safe." << "/tmp" << "Backup"
            << "Archive ready.\n\nKeep it safe." << QStringList{QStringLiteral("OK"), QStringLiteral("Open Folder")};
        // The note stands alone without a leading blank line, just as advice does in the failure
        // box.
        QTest::addRow("note alone") << "Backup" << "" << "Keep it safe." << "" << "Backup" << "Keep it safe."
                                    << QStringList{QStringLiteral("OK")};
    }
    void completedBox()
    {
        QFETCH(QString, title);
        QFETCH(QString, detail);
        QFETCH(QString, note);
        QFETCH(QString, openPath);
        QFETCH(QString, expectedTitle);
        QFETCH(QString, informative);
        QFETCH(QStringList, buttons);

        ModalWatcher watcher;
        ShownBox shown;
        // Every row is answered with OK, so the row with a path checks that the folder button is
        // offered without pressing it.
        watcher.expectBox(&shown, QStringLiteral("OK"));
        // The braces fill title, main text, detail, note and path in that order. They are all
        // strings, so a swapped pair would still compile.
        showCompletedMessage(nullptr, {title, QStringLiteral("Done."), detail, note, openPath});
        QCOMPARE(watcher.shown(), 1);
        QCOMPARE(shown.icon, QMessageBox::Information);
        QCOMPARE(shown.title, expectedTitle);
        QCOMPARE(shown.text, QStringLiteral("Done."));
        QCOMPARE(shown.informative, informative);
        QCOMPARE(shown.buttons, buttons);
    }

    void openFolderFailureFromCompletedBoxIsSilent()
    {
        // The offscreen platform has no desktop shell, so opening fails; no box may follow.
        ModalWatcher watcher;
        ShownBox shown;
        watcher.expectBox(&shown, QStringLiteral("Open Folder"));
        showCompletedMessage(nullptr, {QString(), QStringLiteral("Done."), QString(), QString(),
                                       QCoreApplication::applicationFilePath()});
        QCOMPARE(watcher.shown(), 1);
        QCOMPARE(shown.title, QStringLiteral("Completed"));
        // A second box, for instance one reporting that the folder did not open, would be listed
        // here.
        QVERIFY(watcher.unexpected.isEmpty());
    }

    void destructiveConfirmation_data()
    {
        QTest::addColumn<UiDestructiveConfirmation>("confirmation");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("informative");
        QTest::addColumn<QString>("confirmText");
        QTest::addColumn<QString>("cancelText");

        // Every field is filled in this one, and the next row starts from a copy of it.
        UiDestructiveConfirmation full;
        full.title = QStringLiteral("Remove Ingredients");
        full.question = QStringLiteral("Remove 3 selected ingredients from Inventory?");
        full.impact = QStringLiteral("Their lots are removed too.");
        full.note = QStringLiteral("Recipes are not changed.");
        full.confirmLabel = QStringLiteral("Remove");
        full.cancelLabel = QStringLiteral("Keep");
        full.irreversible = true;
        // The informative text is impact, note and warning, in that order, with blank lines
        // between. Since no warning is given, the irreversible flag supplies the standard
        // sentence.
        QTest::addRow("irreversible adds standard warning")
            << full << "Remove Ingredients" << "Remove 3 selected ingredients from Inventory?"
            << "Their lots are removed too.\n\nRecipes are not changed.\n\nThis action cannot be undone."
            << "Remove" << "Keep";

        // The copy is still irreversible, but its own warning takes the place of the standard
        // sentence; the two are not shown together.
        UiDestructiveConfirmation ownWarning = full;
        ownWarning.warning = QStringLiteral("Lot history is lost.");
        QTest::addRow("own warning wins")
            << ownWarning << "Remove Ingredients" << full.question
            << "Their lots are removed too.\n\nRecipes are not changed.\n\nLot history is lost." << "Remove" << "Keep";

        // Without a question the box would have no main text, so the impact moves up. It must not
        // appear a second time below, which is why the informative text is empty.
        UiDestructiveConfirmation impactOnly;
        impactOnly.impact = QStringLiteral("All batches are deleted.");
        QTest::addRow("impact becomes main text, defaults")
            << impactOnly << "Confirm" << "All batches are deleted." << QString() << "Confirm" << "Cancel";

        // Neither flag nor warning is set, so the note stands alone and nothing claims that the
        // action is final.
        UiDestructiveConfirmation reversible;
        reversible.question = QStringLiteral("Clear the list?");
        reversible.note = QStringLiteral("You can undo this.");
        QTest::addRow("reversible without warning")
            << reversible << "Confirm" << "Clear the list?" << "You can undo this." << "Confirm" << "Cancel";
    }
    void destructiveConfirmation()
    {
        QFETCH(UiDestructiveConfirmation, confirmation);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, informative);
        QFETCH(QString, confirmText);
        QFETCH(QString, cancelText);

        // Filled in by the handler while the box is open, because the buttons are to be examined
        // during the call and not after it.
        QString defaultButton;
        QString escapeButton;
        QString confirmRole;
        QString confirmAccessible;
        ShownBox shown;
        ModalWatcher watcher;
        // A QVERIFY that fails in here leaves only the handler, not the test function. The failure
        // is still recorded, and the call under test goes on.
        watcher.expect([&](QDialog *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            shown.title = box->windowTitle();
            shown.text = box->text();
            shown.informative = box->informativeText();
            shown.icon = box->icon();
            // Button texts can contain mnemonic marks, so they are reduced to plain text before
            // being compared with the labels.
            defaultButton = plainText(box->defaultButton()->text());
            escapeButton = plainText(box->escapeButton()->text());
            QAbstractButton *confirm = buttonWithText(box, confirmText);
            QVERIFY(confirm);
            confirmRole = confirm->property("role").toString();
            confirmAccessible = confirm->accessibleName();
            // Pressing the confirming button is what makes the call below return true.
            confirm->click();
        });
        QVERIFY(confirmDestructiveAction(nullptr, confirmation));
        QCOMPARE(watcher.shown(), 1);
        QCOMPARE(shown.icon, QMessageBox::Warning);
        QCOMPARE(shown.title, title);
        QCOMPARE(shown.text, text);
        QCOMPARE(shown.informative, informative);
        // Cancel has to be both the default and the escape button, so that a hasty Enter or Escape
        // declines.
        QCOMPARE(defaultButton, cancelText);
        QCOMPARE(escapeButton, cancelText);
        // The role property marks the button as dangerous for styling, and the accessible name
        // must be the label itself, without a mnemonic mark.
        QCOMPARE(confirmRole, QStringLiteral("danger"));
        QCOMPARE(confirmAccessible, confirmText);
    }

    void destructiveConfirmationByItsKeys_data()
    {
        QTest::addColumn<QString>("confirmLabel");
        QTest::addColumn<QString>("cancelLabel");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<bool>("confirmed");
        // Qt's own Yes button answers Y and Alt+Y; a box's own "Yes" did nothing.
        QTest::addRow("Y") << "Yes" << "Cancel" << int(Qt::Key_Y) << false << true;
        QTest::addRow("Alt+Y") << "Yes" << "Cancel" << int(Qt::Key_Y) << true << true;
        // C belongs to Cancel, so the box closes with a refusal.
        QTest::addRow("C") << "Yes" << "Cancel" << int(Qt::Key_C) << false << false;
        QTest::addRow("a letter of neither") << "Yes" << "Cancel" << int(Qt::Key_Q) << false << false;
        // Two labels that start alike: the second takes its next free letter.
        QTest::addRow("Delete / Don't delete: D") << "Delete" << "Don't delete" << int(Qt::Key_D) << false << true;
        // D is already taken by "Delete", so "Don't delete" moves on to its second letter, O, and
        // that key declines.
        QTest::addRow("Delete / Don't delete: O") << "Delete" << "Don't delete" << int(Qt::Key_O) << false << false;
        // A mark already in the label is kept: M answers, although R is the first letter.
        QTest::addRow("a label's own mnemonic") << "Re&move" << "Cancel" << int(Qt::Key_M) << true << true;
    }
    void destructiveConfirmationByItsKeys()
    {
        QFETCH(QString, confirmLabel);
        QFETCH(QString, cancelLabel);
        QFETCH(int, key);
        QFETCH(bool, alt);
        QFETCH(bool, confirmed);
        UiDestructiveConfirmation confirmation;
        confirmation.question = QStringLiteral("Commit anyway?");
        confirmation.confirmLabel = confirmLabel;
        confirmation.cancelLabel = cancelLabel;
        ModalWatcher watcher;
        QStringList texts;
        watcher.expect([&](QDialog *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            // The texts are read before the key is pressed, while the box is certainly still open.
            for (QAbstractButton *button : box->buttons())
                texts << plainText(button->text());
            // A mnemonic is a shortcut of the box's window: it answers while the box is the active window.
            box->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(box));
            QTest::keyClick(box, Qt::Key(key), alt ? Qt::AltModifier : Qt::NoModifier);
            QCoreApplication::processEvents();
            // A key that answers nothing leaves the box to the watcher, which rejects it.
            QTest::qWait(200);
        });
        QCOMPARE(confirmDestructiveAction(nullptr, confirmation), confirmed);
        // The order of the buttons in a box depends on the platform's style, so both lists are
        // sorted before they are compared. Comparing plain texts also shows that choosing
        // mnemonics has not altered the visible words; "Re&move" must read "Remove".
        texts.sort();
        QStringList labels{plainText(confirmLabel), plainText(cancelLabel)};
        labels.sort();
        QCOMPARE(texts, labels);
    }

    void destructiveConfirmationDeclined_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addRow("Escape") << "escape";
        QTest::addRow("Enter") << "enter";
        QTest::addRow("cancel button") << "cancel";
        QTest::addRow("closing the box") << "close";
    }
    void destructiveConfirmationDeclined()
    {
        QFETCH(QString, how);
        // No labels are set, so the buttons have their default texts, which is why the handler can
        // look for "Cancel".
        UiDestructiveConfirmation confirmation;
        confirmation.question = QStringLiteral("Delete?");
        ModalWatcher watcher;
        // Enter goes to the default button and Escape to the escape button, both of them Cancel.
        // Closing the window also relies on the escape button: a QMessageBox that has none ignores
        // the request and stays open.
        watcher.expect([how](QDialog *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (how == QLatin1String("escape"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (how == QLatin1String("enter"))
                QTest::keyClick(box, Qt::Key_Return);
            else if (how == QLatin1String("cancel"))
                buttonWithText(box, QStringLiteral("Cancel"))->click();
            else
                box->close();
        });
        QVERIFY(!confirmDestructiveAction(nullptr, confirmation));
        QCOMPARE(watcher.shown(), 1);
        // Nothing may be left waiting: the one answer arranged above was used by the one box that
        // appeared.
        QCOMPARE(watcher.pending(), 0);
    }
};

QTEST_MAIN(TestStandardMessages)
#include "TestStandardMessages.moc"
