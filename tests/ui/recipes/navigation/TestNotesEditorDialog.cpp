// Editing a version's notes, and reading the notes of a version that may not change.
#include "ui/recipes/navigation/NotesEditorDialog.h"

#include "ui/common/MarkingTranslator.h"
#include "ui/common/ModalHelper.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Borrowed pointers to the dialog's own widgets, valid only while that dialog lives.
struct Parts
{
    QPlainTextEdit *editor;
    QLabel *name;
    QLabel *reason;
    QPushButton *save;
    QPushButton *cancel;
};

// Looks the widgets up by type and object name. findChild() gives null when nothing matches both,
// so these names have to stay equal to the ones the dialog sets.
Parts partsOf(const NotesEditorDialog &dialog)
{
    // The values fill Parts by position. Swapping the two buttons would still compile and quietly
    // exchange Save and Cancel in every test.
    return {dialog.findChild<QPlainTextEdit *>(QStringLiteral("notesEditorText")),
            dialog.findChild<QLabel *>(QStringLiteral("notesEditorRecipeName")),
            dialog.findChild<QLabel *>(QStringLiteral("notesEditorReadOnlyReason")),
            dialog.findChild<QPushButton *>(QStringLiteral("notesEditorSaveButton")),
            dialog.findChild<QPushButton *>(QStringLiteral("notesEditorCancelButton"))};
}

} // namespace

// A slot with a _data partner runs once per row: closing five times, readOnlyVersion twice and
// namesReadAsTyped three times. Each run builds its own dialog, so no state passes between rows.
class TestNotesEditorDialog : public QObject
{
    Q_OBJECT
private slots:
    void opensWithTheVersionsNotes();
    void closing_data();
    void closing();
    void pastedRichTextArrivesPlain();
    void readOnlyVersion_data();
    void readOnlyVersion();
    void readOnlyCanBeLifted();
    void followsLanguageChange();
    void namesReadAsTyped_data();
    void namesReadAsTyped();
};

void TestNotesEditorDialog::opensWithTheVersionsNotes()
{
    NotesEditorDialog dialog(QStringLiteral("Carp Mix <b>v2</b>"), QStringLiteral("Fished well at 12 m.\nMore salt?"));
    const Parts parts = partsOf(dialog);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Recipe Notes"));
    QVERIFY(dialog.isModal());
    // The dialog has not been shown yet, so this is the size it gives itself.
    QCOMPARE(dialog.size(), QSize(760, 520));
    auto *layout = qobject_cast<QVBoxLayout *>(dialog.layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(16, 16, 16, 16));
    QCOMPARE(layout->spacing(), 10);
    auto *caption = qobject_cast<QLabel *>(layout->itemAt(0)->widget());
    QVERIFY(caption);
    QCOMPARE(caption->text(), QStringLiteral("Recipe:"));
    QCOMPARE(caption->property("role").toString(), QStringLiteral("form-label"));

    // A name is shown as typed, never as markup.
    QCOMPARE(parts.name->text(), QStringLiteral("Carp Mix <b>v2</b>"));
    // text() returns the raw string whatever the format, so this check is the one that rules out
    // bold. With Qt's default of guessing the format, the <b> tags would be rendered.
    QCOMPARE(parts.name->textFormat(), Qt::PlainText);
    QVERIFY(parts.name->wordWrap());
    QVERIFY(parts.name->textInteractionFlags() & Qt::TextSelectableByMouse);

    QCOMPARE(parts.editor->toPlainText(), QStringLiteral("Fished well at 12 m.\nMore salt?"));
    QCOMPARE(parts.editor->placeholderText(), QStringLiteral("Add notes about this recipe (strategy, usage, results...)"));
    QCOMPARE(parts.editor->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(parts.editor->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    QVERIFY(!parts.editor->isReadOnly());
    // isHidden() asks whether the label itself was hidden. isVisible() would be false for every
    // child here, because the dialog is not on screen.
    QVERIFY(parts.reason->isHidden());
    QCOMPARE(parts.save->text(), QStringLiteral("Save"));
    QCOMPARE(parts.cancel->text(), QStringLiteral("Cancel"));
    QVERIFY(parts.save->isEnabled());
    QVERIFY(!dialog.isReadOnly());
}

void TestNotesEditorDialog::closing_data()
{
    QTest::addColumn<QString>("typed");   // replaces the notes; empty clears them
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    // Compared only when the dialog was accepted, so the empty value in the three rejected rows is
    // just a filler.
    QTest::addColumn<QString>("notes");   // what the caller reads after Save

    // The cast is needed because the value streamed in must have exactly the column's type, and
    // QDialog::Accepted is an enum value.
    QTest::addRow("save returns the new text") << "Use 20 mm" << "save" << int(QDialog::Accepted) << "Use 20 mm";
    QTest::addRow("saving an empty editor returns empty notes") << "" << "save" << int(QDialog::Accepted) << "";
    QTest::addRow("cancel") << "Use 20 mm" << "cancel" << int(QDialog::Rejected) << "";
    QTest::addRow("escape") << "Use 20 mm" << "escape" << int(QDialog::Rejected) << "";
    QTest::addRow("closing the window") << "Use 20 mm" << "window" << int(QDialog::Rejected) << "";
}

void TestNotesEditorDialog::closing()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(int, result);
    QFETCH(QString, notes);

    NotesEditorDialog dialog(QStringLiteral("Carp Mix"), QStringLiteral("Old notes"));
    const Parts parts = partsOf(dialog);
    ModalWatcher watcher;
    // exec() blocks until the dialog closes, so the steps are registered first and run from inside
    // its event loop.
    watcher.expect([&](QDialog *) {
        parts.editor->selectAll();
        // Typing an empty string would send no keys and leave "Old notes" selected but intact, so
        // Delete clears it. Otherwise the first typed character replaces the selection.
        if (typed.isEmpty())
            QTest::keyClick(parts.editor, Qt::Key_Delete);
        else
            QTest::keyClicks(parts.editor, typed);
        if (how == QLatin1String("save"))
            parts.save->click();
        else if (how == QLatin1String("cancel"))
            parts.cancel->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
    });
    const int code = dialog.exec();

    QCOMPARE(code, result);
    QVERIFY(watcher.unexpected.isEmpty());
    if (code == QDialog::Accepted)
        QCOMPARE(dialog.notesText(), notes);
}

void TestNotesEditorDialog::pastedRichTextArrivesPlain()
{
    NotesEditorDialog dialog(QStringLiteral("Carp Mix"), QString());
    const Parts parts = partsOf(dialog);

    // The clipboard takes ownership of this object in setMimeData(), so it must not be deleted
    // here.
    auto *mime = new QMimeData;
    // Both forms are offered, as a browser or word processor would do. An editor that accepted the
    // HTML would keep the bold.
    mime->setHtml(QStringLiteral("<p><b>Big</b> <span style=\"color:red\">fish</span></p>"));
    mime->setText(QStringLiteral("Big fish"));
    QGuiApplication::clipboard()->setMimeData(mime);
    parts.editor->paste();

    QCOMPARE(dialog.notesText(), QStringLiteral("Big fish"));
    QTextCursor cursor(parts.editor->document());
    // charFormat() describes the character before the cursor, so position 1 looks at the "B" of
    // "Big", which is bold in the HTML.
    cursor.setPosition(1);
    QVERIFY(cursor.charFormat().fontWeight() != QFont::Bold);
}

void TestNotesEditorDialog::readOnlyVersion_data()
{
    QTest::addColumn<int>("why");
    QTest::addColumn<QString>("reason");
    // The reason travels through the table as an int and is cast back to the enum in
    // readOnlyVersion().
    QTest::addRow("locked version") << int(NotesEditorDialog::ReadOnlyReason::LockedVersion)
                                    << "This version is locked (production-approved), so its notes are read-only. "
                                       "Create a new version to change them.";
    QTest::addRow("historical version") << int(NotesEditorDialog::ReadOnlyReason::HistoricalVersion)
                                        << "This is a historical version, so its notes are read-only. "
                                           "Return to the current version to change them.";
}

void TestNotesEditorDialog::readOnlyVersion()
{
    QFETCH(int, why);
    QFETCH(QString, reason);

    NotesEditorDialog dialog(QStringLiteral("Carp Mix"), QStringLiteral("Production notes"));
    dialog.setReadOnlyReason(NotesEditorDialog::ReadOnlyReason(why));
    const Parts parts = partsOf(dialog);

    QVERIFY(dialog.isReadOnly());
    QVERIFY(parts.editor->isReadOnly());
    QVERIFY(!parts.save->isEnabled());
    QCOMPARE(parts.save->toolTip(), reason);
    // As the dialog is not shown yet, isHidden() is again the check that says something about the
    // label itself.
    QVERIFY(!parts.reason->isHidden());
    QCOMPARE(parts.reason->text(), reason);
    QCOMPARE(parts.cancel->text(), QStringLiteral("Close"));

    // Typing changes nothing, and neither Enter nor anything else can save.
    ModalWatcher watcher;
    watcher.expect([&](QDialog *) {
        QTest::keyClicks(parts.editor, QStringLiteral("extra"));
        // A key the editor does not use can pass on to the dialog, where Return presses an enabled
        // default button. Return is therefore sent to the editor and to the dialog directly.
        QTest::keyClick(parts.editor, Qt::Key_Return);
        QTest::keyClick(&dialog, Qt::Key_Return);
        // click() does nothing on a disabled button, so the dialog must still be open on the next
        // line.
        parts.save->click();
        QVERIFY(dialog.isVisible());
        // The button now reads "Close" but still rejects, which ends exec().
        parts.cancel->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(dialog.notesText(), QStringLiteral("Production notes"));
    QVERIFY(watcher.unexpected.isEmpty());
}

// Going back to None must undo everything a reason sets: the locked editor, the disabled Save, the
// visible explanation and the "Close" caption.
void TestNotesEditorDialog::readOnlyCanBeLifted()
{
    NotesEditorDialog dialog(QStringLiteral("Carp Mix"), QStringLiteral("Notes"));
    dialog.setReadOnlyReason(NotesEditorDialog::ReadOnlyReason::LockedVersion);
    dialog.setReadOnlyReason(NotesEditorDialog::ReadOnlyReason::None);
    const Parts parts = partsOf(dialog);
    QVERIFY(!dialog.isReadOnly());
    QVERIFY(!parts.editor->isReadOnly());
    QVERIFY(parts.save->isEnabled());
    QVERIFY(parts.reason->isHidden());
    QCOMPARE(parts.cancel->text(), QStringLiteral("Cancel"));
}

void TestNotesEditorDialog::followsLanguageChange()
{
    NotesEditorDialog dialog(QStringLiteral("Carp Mix"), QString());
    // The reason is set before the language changes, so the new texts have to respect it. A plain
    // reset of the captions would bring back "Cancel" in place of "Close".
    dialog.setReadOnlyReason(NotesEditorDialog::ReadOnlyReason::HistoricalVersion);
    MarkingTranslator translator("NotesEditorDialog");
    translator.install();
    const Parts parts = partsOf(dialog);
    QCOMPARE(dialog.windowTitle(), MarkingTranslator::marked(QStringLiteral("Recipe Notes")));
    QCOMPARE(parts.save->text(), MarkingTranslator::marked(QStringLiteral("Save")));
    QCOMPARE(parts.cancel->text(), MarkingTranslator::marked(QStringLiteral("Close")));
    QVERIFY(!parts.save->isEnabled());
    // The reason follows the language as well, on screen and in Save's tooltip.
    const QString reason = MarkingTranslator::marked(QStringLiteral(
        "This is a historical version, so its notes are read-only. Return to the current version to change them."));
    QCOMPARE(parts.reason->text(), reason);
    QCOMPARE(parts.save->toolTip(), reason);
    QCOMPARE(parts.editor->placeholderText(),
             MarkingTranslator::marked(QStringLiteral("Add notes about this recipe (strategy, usage, results...)")));
}

// In Qt captions a single ampersand marks a shortcut and a double one stands for a literal
// ampersand. Read that way, "Fish &Krill" would become "Fish Krill" with K as its key, and "Tiger
// && Hemp" would lose one of its two.
void TestNotesEditorDialog::namesReadAsTyped_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addRow("an ampersand") << QStringLiteral("Fish &Krill");
    QTest::addRow("two") << QStringLiteral("Tiger && Hemp");
    QTest::addRow("plain") << QStringLiteral("Carp Mix");
}

// What a screen reader reads: the field is the notes, not the recipe; the recipe's name
// is read as typed, and an ampersand in it is no shortcut key.
void TestNotesEditorDialog::namesReadAsTyped()
{
    QFETCH(QString, recipe);
    NotesEditorDialog dialog(recipe, QStringLiteral("Fished well."));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const Parts parts = partsOf(dialog);
    // Qt keeps and frees these interfaces, so they are not deleted here. The query can return
    // null, hence the check before use.
    QAccessibleInterface *editor = QAccessible::queryAccessibleInterface(parts.editor);
    QAccessibleInterface *name = QAccessible::queryAccessibleInterface(parts.name);
    QVERIFY(editor && name);
    QCOMPARE(editor->text(QAccessible::Name), QStringLiteral("Notes"));
    QCOMPARE(name->text(QAccessible::Name), recipe);
    QCOMPARE(name->text(QAccessible::Accelerator), QString());
    // Doubling the ampersands could make the spoken name right but would show "Fish &&Krill" on
    // screen, so the label's own text is compared too.
    QCOMPARE(parts.name->text(), recipe);
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in this .cpp and not in a header.
QTEST_MAIN(TestNotesEditorDialog)
#include "TestNotesEditorDialog.moc"
