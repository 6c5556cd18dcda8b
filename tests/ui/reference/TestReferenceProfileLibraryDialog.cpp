/*
 * Checks the profile editor and the profile library dialog against a real library kept in
 * temporary folders. Before each test the stored user profiles are wiped and the shared library is
 * reloaded with two built-in profiles, so a test sees just what it adds itself. Tests put profiles
 * into the library, act through the dialog's widgets, then compare the table, the change signal
 * and the library. Replies to message boxes are armed before the action that opens them, and a
 * reply can arm the next one when one box leads to another.
 */
#include "ui/reference/ReferenceProfileLibraryDialog.h"

#include "platform/AppDataPaths.h"
#include "reference/ReferenceProfileImport.h"
#include "reference/ReferenceProfileLibrary.h"
#include "reference/ReferenceProfileLibraryView.h"
#include "ui/reference/ReferenceProfileEditorDialog.h"
#include "support/FixtureFiles.h"
#include "support/ReferenceFixtures.h"
#include "support/ui/WhenShown.h"
#include "ui/common/files/ManagedExportDialog.h"
#include "ui/common/files/ManagedReferenceProfileFiles.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using TestSupport::TemporaryDataFolder;
using TestSupport::whenShown;

namespace {

// The dialogs are given no library of their own; the tests change this shared one and read the
// dialogs' results back from it.
ReferenceProfileLibrary &library()
{
    return TestSupport::referenceLibrary();
}

// Needs the exact caption and gives null when there is none. Callers use the result unchecked.
QPushButton *buttonIn(QWidget *root, const QString &text)
{
    for (QPushButton *b : root->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Reads the rows in their displayed order. Each cell of the column must have an item, since the
// pointer is used unchecked.
QStringList columnTexts(const QTableWidget *table, int column)
{
    QStringList texts;
    for (int r = 0; r < table->rowCount(); ++r)
        texts << table->item(r, column)->text();
    return texts;
}

/** Answers the next message box by the button with `text`, recording its title, text and buttons. */
struct BoxAnswer
{
    QString title;
    QString text;
    // Captions in the order the box lists them, without the ampersands that mark shortcuts. That
    // order can differ between platforms, so tests sort the list before comparing it.
    QStringList buttons;
};

// Returns at once; the reply happens when the box is shown, so the object behind seen must still
// exist then. If no box appears its fields stay empty, which tests use to show that nothing was
// asked.
void answerBox(const QString &buttonText, BoxAnswer *seen, std::function<void()> then = {})
{
    whenShown<QMessageBox>([buttonText, seen, then](QMessageBox *box) {
        seen->title = box->windowTitle();
        // Joins both texts with a newline, so a check can look for a phrase without knowing which
        // of the two holds it.
        seen->text = box->text() + QLatin1Char('\n') + box->informativeText();
        for (QAbstractButton *b : box->buttons())
            seen->buttons << b->text().remove(QLatin1Char('&'));
        QAbstractButton *chosen = nullptr;
        for (QAbstractButton *b : box->buttons()) {
            if (b->text().remove(QLatin1Char('&')) == buttonText)
                chosen = b;
        }
        // Runs before the click, because the click may open the next box before it returns, and
        // the reply to that one has to be armed by then.
        if (then)
            then();
        // Without a matching button the box is rejected instead of left open, so a wrong caption
        // ends in a failed comparison and not in a test that waits forever.
        if (chosen)
            chosen->click();
        else
            box->reject();
    });
}

// Finds the row by the property id in column 0, so tests do not depend on row numbers. An id that
// is not in the table changes nothing.
void setCell(QTableWidget *table, const QString &propertyId, int column, const QString &text)
{
    for (int r = 0; r < table->rowCount(); ++r) {
        if (table->item(r, 0)->text() == propertyId)
            table->item(r, column)->setText(text);
    }
}

} // namespace

// Tests share the library and the two members below. Since init() resets the library before each
// test, the tests can run in any order or alone.
class TestReferenceProfileLibraryDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void editorOfNewProfile();
    void editorReadOnlyForBuiltIn();
    void editorRefusals_data();
    void editorRefusals();
    void editorKeepsTargetSettings();
    void freshDialogListsActiveByName();
    void searchFindsTag();
    void builtInSelectionEnablesEditAndDuplicateOnly();
    void archiveAndRestore();
    void deleteUnreferenced_data();
    void deleteUnreferenced();
    void importCollisionAsks_data();
    void importCollisionAsks();
    void importOverSizeLimitRefused();
    void exportWritesIntoManagedFolder();

private:
    // Stands in for the user's home during the whole run; the folder is removed together with the
    // test object.
    QTemporaryDir m_home;
    // Holds the built-in profile files of the current test. init() replaces it, which discards the
    // previous folder.
    std::unique_ptr<TemporaryDataFolder> m_builtIns;
};

void TestReferenceProfileLibraryDialog::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The variables have to be set before the first path lookup, as the standard locations are
    // derived from them.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("TestReferenceProfileLibraryDialog"));
    // Guards the recursive delete in init(): if the path lay outside the temporary home, that
    // delete would hit a real user folder.
    QVERIFY(AppDataPaths::userReferenceProfilesFile().startsWith(m_home.path()));
}

void TestReferenceProfileLibraryDialog::init()
{
    // Must come before the reload below, so that profiles saved by one test do not reach the next.
    // importOverSizeLimitRefused, for one, relies on starting with no user profiles.
    QDir(QFileInfo(AppDataPaths::userReferenceProfilesFile()).absolutePath()).removeRecursively();
    m_builtIns = std::make_unique<TemporaryDataFolder>();
    // Balanced has one target and the category boilie, while Pop-up has no targets. The search and
    // listing tests build on these values.
    QVERIFY(m_builtIns->write(QStringLiteral("balanced.json"),
                              R"({"profileId":"balanced","displayName":"Balanced","source":"starter",
                                  "profileCategory":"boilie",
                                  "targetProperties":[{"propertyId":"protein","unitId":"percent","targetRange":{"min":12}}]})"));
    QVERIFY(m_builtIns->write(QStringLiteral("popup.json"),
                              R"({"profileId":"popup","displayName":"Pop-up","profileCategory":"popup"})"));
    QVERIFY(library().reload(m_builtIns->path()));
}

void TestReferenceProfileLibraryDialog::editorOfNewProfile()
{
    ReferenceProfileEditorDialog editor(library().createProfile(QStringLiteral("Mine")), false);
    QCOMPARE(editor.windowTitle(), QStringLiteral("Edit Profile"));
    QVERIFY(!editor.readOnly());
    QCOMPARE(editor.findChild<QComboBox *>()->currentText(), QStringLiteral("custom"));
    auto *table = editor.findChild<QTableWidget *>();
    // One row for each supported property, in the order of the supported ids, even though the new
    // profile has no targets yet.
    QCOMPARE(table->rowCount(), 15);
    for (int r = 0; r < 15; ++r) {
        QCOMPARE(table->item(r, 0)->text(), supportedReferencePropertyIds().at(r));
        // The id column is locked because it tells which property a row belongs to.
        QVERIFY(!(table->item(r, 0)->flags() & Qt::ItemIsEditable));
        QVERIFY(table->item(r, 1)->text().isEmpty());
        // The unit is filled in from the start, while the minimum stays empty until someone types
        // one.
        QCOMPARE(table->item(r, 4)->text(), referenceTargetDefaultUnit(supportedReferencePropertyIds().at(r)));
    }
    // The loop compares with the default-unit function itself, so these literals pin what it
    // returns for rows 0, 12 and 14.
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("percent"));
    QCOMPARE(table->item(12, 4)->text(), QStringLiteral("days"));
    QCOMPARE(table->item(14, 4)->text(), QStringLiteral("score100"));
}

void TestReferenceProfileLibraryDialog::editorReadOnlyForBuiltIn()
{
    // The flag is the same false as for the new profile above, so it is the built-in origin of the
    // profile that makes the editor read-only.
    ReferenceProfileEditorDialog editor(*library().findProfile(QStringLiteral("balanced")), false);
    QVERIFY(editor.readOnly());
    QCOMPARE(editor.windowTitle(), QStringLiteral("Edit Profile (Built-in)"));
    auto *box = editor.findChild<QDialogButtonBox *>();
    // Close is the sole standard button, so there is nothing to save with.
    QCOMPARE(box->standardButtons(), QDialogButtonBox::Close);
    QCOMPARE(editor.findChild<QTableWidget *>()->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(!editor.findChild<QComboBox *>()->isEnabled());
    for (QLineEdit *edit : editor.findChildren<QLineEdit *>())
        QVERIFY(edit->isReadOnly());
}

// The asked column tells whether the "Save anyway?" box is expected, and answer is the button to
// press in it. The issue text is compared in full, not as a part.
void TestReferenceProfileLibraryDialog::editorRefusals_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("issue");

    // One digit after the comma leaves a single reading, so "1,5" is saved. In "1,500" the comma
    // could also group thousands, giving 1.5 or 1500, so that row is refused.
    QTest::addRow("decimal comma") << "min" << "1,5" << "" << false << true << "";
    QTest::addRow("infinite bound") << "max" << "inf" << "" << false << false
                                    << "Invalid target: \"inf\" is not a number. Type a bound such as 12.5.";
    QTest::addRow("reads two ways") << "max" << "1,500" << "" << false << false
                                    << "Invalid target: \"1,500\" reads two ways: 1.5 or 1500. Type the bound you "
                                       "mean as 1.5 or 1500.";
    // A negative percentage is refused outright, whereas 120 percent is valid but unusual: the
    // user is asked, and the answer decides whether it is saved.
    QTest::addRow("negative percent") << "min" << "-1" << "" << false << false << "Invalid target";
    QTest::addRow("120 percent, declined") << "max" << "120" << "No" << true << false << "";
    QTest::addRow("120 percent, accepted") << "max" << "120" << "Yes" << true << true << "";
    QTest::addRow("plain number") << "min" << "14.5" << "" << false << true << "";
}

void TestReferenceProfileLibraryDialog::editorRefusals()
{
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(bool, saved);
    QFETCH(QString, issue);

    // Creating a profile does not store it. The library finds its id after a successful save,
    // which is what the lookup below tests.
    const ReferenceProfile created = library().createProfile(QStringLiteral("Mine"));
    ReferenceProfileEditorDialog editor(created, false);
    auto *table = editor.findChild<QTableWidget *>();
    // Column 1 holds the minimum and column 2 the maximum.
    setCell(table, QStringLiteral("protein"), column == QLatin1String("min") ? 1 : 2, value);

    BoxAnswer seen;
    // Armed just for the rows that expect a question. In the other rows seen stays empty, and the
    // check for "Save anyway?" then has to come out false.
    if (asked)
        answerBox(answer, &seen);
    editor.onSave();
    QCoreApplication::processEvents();
    QCOMPARE(seen.text.contains(QStringLiteral("Save anyway?")), asked);
    if (asked) {
        QCOMPARE(seen.title, QStringLiteral("Validation"));
        QVERIFY(seen.text.contains(QStringLiteral("Unusual but valid target")));
    }
    QCOMPARE(editor.saved(), saved);
    QCOMPARE(library().findProfile(created.profileId) != nullptr, saved);
    QCOMPARE(editor.issuesText(), issue);
    // Rejected is also the result a QDialog starts with, so this shows that a refused save has not
    // accepted the editor.
    if (!saved)
        QCOMPARE(editor.result(), int(QDialog::Rejected));
}

void TestReferenceProfileLibraryDialog::editorKeepsTargetSettings()
{
    // Starts from a stored profile with a protein minimum of 12 and settings that differ from the
    // defaults, so that losing one of them in a save would show.
    ReferenceProfile mine = TestSupport::userProteinProfile(QStringLiteral("user.mine"), 12);
    mine.targetProperties[0].importance = ReferenceTargetImportance::Critical;
    mine.targetProperties[0].tolerance = 0.3;
    mine.targetProperties[0].notes = QStringLiteral("firm");
    QVERIFY(library().updateProfile(mine).ok);

    ReferenceProfileEditorDialog editor(*library().findProfile(QStringLiteral("user.mine")), false);
    setCell(editor.findChild<QTableWidget *>(), QStringLiteral("protein"), 1, QStringLiteral("15"));
    // The profile has no fat target yet, so filling this cell has to create one.
    setCell(editor.findChild<QTableWidget *>(), QStringLiteral("fat"), 3, QStringLiteral("7"));
    editor.onSave();
    QVERIFY2(editor.saved(), qPrintable(editor.issuesText()));

    const ReferenceProfile *stored = library().findProfile(QStringLiteral("user.mine"));
    QVERIFY(stored);
    // Protein and fat make two targets; the rows left empty are not stored as targets.
    QCOMPARE(stored->targetProperties.size(), 2);
    const ReferenceTargetProperty &protein = stored->targetProperties.at(0);
    // The minimum moves from 12 to 15, while importance, tolerance and notes of the same target
    // are carried over.
    QCOMPARE(protein.min, std::optional<double>(15));
    QCOMPARE(protein.importance, ReferenceTargetImportance::Critical);
    QCOMPARE(protein.tolerance, 0.3);
    QCOMPARE(protein.notes, QStringLiteral("firm"));
    // The fat target is new, so it has no earlier importance to keep and gets Medium.
    QCOMPARE(stored->targetProperties.at(1).importance, ReferenceTargetImportance::Medium);
}

void TestReferenceProfileLibraryDialog::freshDialogListsActiveByName()
{
    ReferenceProfile archived = TestSupport::userProteinProfile(QStringLiteral("user.old"));
    // This name would sort first, so its absence from the list below shows that archived profiles
    // are hidden.
    archived.displayName = QStringLiteral("Aardvark");
    QVERIFY(library().updateProfile(archived).ok);
    QVERIFY(library().archiveProfile(QStringLiteral("user.old")).ok);
    ReferenceProfile zed = TestSupport::userProteinProfile(QStringLiteral("user.zed"));
    zed.displayName = QStringLiteral("zed");
    QVERIFY(library().updateProfile(zed).ok);

    ReferenceProfileLibraryDialog dialog(managedReferenceProfileFileDialogs());
    auto *table = dialog.findChild<QTableWidget *>();
    QCOMPARE(columnTexts(table, 0), (QStringList{"Balanced", "Pop-up", "zed"}));
    QCOMPARE(columnTexts(table, 2), (QStringList{"BuiltIn", "BuiltIn", "UserCreated"}));
    // One of 15 properties has a target: 1 / 15 is 6.67 percent, shown as 7%.
    QCOMPARE(columnTexts(table, 3).at(2), QStringLiteral("7% (1/15)"));
    // Nothing is selected at the start, so the buttons that act on a profile are disabled and the
    // general ones are not.
    QVERIFY(dialog.selectedProfileId().isEmpty());
    for (const char *text : {"Edit Profile", "Duplicate Profile", "Archive", "Restore", "Delete"})
        QVERIFY2(!buttonIn(&dialog, QLatin1String(text))->isEnabled(), text);
    for (const char *text : {"New Profile", "Import Profiles", "Export Profiles", "Close"})
        QVERIFY2(buttonIn(&dialog, QLatin1String(text))->isEnabled(), text);
    // Without the managed-file road there is nothing to import from or export to.
    ReferenceProfileLibraryDialog bare;
    QVERIFY(!buttonIn(&bare, QStringLiteral("Import Profiles"))->isEnabled());
    QVERIFY(!buttonIn(&bare, QStringLiteral("Export Profiles"))->isEnabled());
    QVERIFY(dialog.storeNotice().isEmpty());
}

void TestReferenceProfileLibraryDialog::searchFindsTag()
{
    ReferenceProfile tagged = TestSupport::userProteinProfile(QStringLiteral("user.tagged"));
    // Balanced has boilie as its category and this profile has it as a tag. The result below lists
    // this one alone, so the search matches the tag and not the category.
    tagged.tags = {QStringLiteral("winter"), QStringLiteral("boilie")};
    QVERIFY(library().updateProfile(tagged).ok);

    ReferenceProfileLibraryDialog dialog(managedReferenceProfileFileDialogs());
    // Upper case on purpose: the tag is stored in lower case, and the search has to find it
    // anyway.
    dialog.findChild<QLineEdit *>()->setText(QStringLiteral("BOILIE"));
    // Column 5 holds the profile id, which several tests use to find a row.
    QCOMPARE(columnTexts(dialog.findChild<QTableWidget *>(), 5), QStringList{"user.tagged"});
}

void TestReferenceProfileLibraryDialog::builtInSelectionEnablesEditAndDuplicateOnly()
{
    ReferenceProfileLibraryDialog dialog(managedReferenceProfileFileDialogs());
    auto *table = dialog.findChild<QTableWidget *>();
    // The list is sorted by name, so row 0 is Balanced.
    table->selectRow(0);
    QCOMPARE(dialog.selectedProfileId(), QStringLiteral("balanced"));
    QVERIFY(buttonIn(&dialog, QStringLiteral("Edit Profile"))->isEnabled());
    QVERIFY(buttonIn(&dialog, QStringLiteral("Duplicate Profile"))->isEnabled());
    // A built-in profile can be neither archived nor deleted, and as it is not archived there is
    // nothing to restore.
    for (const char *text : {"Archive", "Restore", "Delete"})
        QVERIFY2(!buttonIn(&dialog, QLatin1String(text))->isEnabled(), text);

    QSignalSpy changed(&dialog, &ReferenceProfileLibraryDialog::libraryChanged);
    buttonIn(&dialog, QStringLiteral("Duplicate Profile"))->click();
    QCOMPARE(changed.count(), 1);
    // The copy appears in the table that is already open, so the dialog refreshes itself after a
    // change.
    QVERIFY(columnTexts(table, 0).contains(QStringLiteral("Balanced (Copy)")));
}

void TestReferenceProfileLibraryDialog::archiveAndRestore()
{
    // Added before the dialog is built, so that the row is in the table from the start.
    QVERIFY(library().updateProfile(TestSupport::userProteinProfile(QStringLiteral("user.a"))).ok);
    ReferenceProfileLibraryDialog dialog(managedReferenceProfileFileDialogs());
    auto *table = dialog.findChild<QTableWidget *>();
    QSignalSpy changed(&dialog, &ReferenceProfileLibraryDialog::libraryChanged);
    table->selectRow(columnTexts(table, 5).indexOf(QStringLiteral("user.a")));
    buttonIn(&dialog, QStringLiteral("Archive"))->click();
    QCOMPARE(changed.count(), 1);
    QVERIFY(library().findProfile(QStringLiteral("user.a"))->archived);
    // The list shows active profiles by default, so the archived row disappears at once.
    QVERIFY(!columnTexts(table, 5).contains(QStringLiteral("user.a")));

    // The status filter is the second combo box in child order; adding one before it would shift
    // this index. The entry is picked by its data value, not by its visible text.
    auto *status = dialog.findChildren<QComboBox *>().at(1);
    status->setCurrentIndex(status->findData(QStringLiteral("archived")));
    QCOMPARE(columnTexts(table, 5), QStringList{"user.a"});
    table->selectRow(0);
    QVERIFY(buttonIn(&dialog, QStringLiteral("Restore"))->isEnabled());
    QVERIFY(buttonIn(&dialog, QStringLiteral("Delete"))->isEnabled());
    // An archived user profile offers Restore and Delete, but cannot be archived again.
    QVERIFY(!buttonIn(&dialog, QStringLiteral("Archive"))->isEnabled());
    buttonIn(&dialog, QStringLiteral("Restore"))->click();
    // The spy keeps counting: one signal for the archive and one for the restore.
    QCOMPARE(changed.count(), 2);
    QVERIFY(!library().findProfile(QStringLiteral("user.a"))->archived);
}

void TestReferenceProfileLibraryDialog::deleteUnreferenced_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("deleted");

    QTest::addRow("permanently delete") << "Permanently delete" << true;
    QTest::addRow("cancel") << "Cancel" << false;
}

void TestReferenceProfileLibraryDialog::deleteUnreferenced()
{
    QFETCH(QString, answer);
    QFETCH(bool, deleted);

    QVERIFY(library().updateProfile(TestSupport::userProteinProfile(QStringLiteral("user.a"))).ok);
    ReferenceProfileLibraryDialog dialog(managedReferenceProfileFileDialogs());
    auto *table = dialog.findChild<QTableWidget *>();
    // Looks the row up by id because its position depends on how the names sort.
    table->selectRow(columnTexts(table, 5).indexOf(QStringLiteral("user.a")));
    QSignalSpy changed(&dialog, &ReferenceProfileLibraryDialog::libraryChanged);
    BoxAnswer box;
    answerBox(answer, &box);
    buttonIn(&dialog, QStringLiteral("Delete"))->click();
    QCOMPARE(box.title, QStringLiteral("Delete impact"));
    // The box starts with id, origin and name on separate lines, so both their wording and their
    // order are fixed here.
    QVERIFY(box.text.startsWith(QStringLiteral("Profile identity: user.a\nOrigin: UserCreated\nName: Profile user.a")));
    QVERIFY(box.text.contains(QStringLiteral("Recommended action: Permanently delete (unreferenced)")));
    box.buttons.sort();
    QCOMPARE(box.buttons, (QStringList{"Cancel", "Permanently delete"}));
    // Cancel has to leave the library, the signal count and the table as they were; the three
    // checks cover one each.
    QCOMPARE(library().findProfile(QStringLiteral("user.a")) == nullptr, deleted);
    QCOMPARE(changed.count(), deleted ? 1 : 0);
    QCOMPARE(columnTexts(table, 5).contains(QStringLiteral("user.a")), !deleted);
}

void TestReferenceProfileLibraryDialog::importCollisionAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("userProfiles");
    QTest::addColumn<double>("proteinMinOfA");

    // The library holds a minimum of 12 and the file 30. Cancel keeps one profile at 12, importing
    // as new adds a second and leaves user.a at 12, and replacing keeps one profile, now at 30.
    QTest::addRow("cancel") << "Cancel" << 1 << 12.0;
    QTest::addRow("import as new") << "Import as new" << 2 << 12.0;
    QTest::addRow("replace") << "Replace user profile" << 1 << 30.0;
}

void TestReferenceProfileLibraryDialog::importCollisionAsks()
{
    QFETCH(QString, answer);
    QFETCH(int, userProfiles);
    QFETCH(double, proteinMinOfA);

    QVERIFY(library().updateProfile(TestSupport::userProteinProfile(QStringLiteral("user.a"), 30)).ok);
    // The export has to come between the two updates: it captures 30 before the stored value goes
    // to 12. Otherwise both sides would hold the same value, and a replacement would look like a
    // cancel.
    const QByteArray file = library().exportProfiles({QStringLiteral("user.a")});
    QVERIFY(library().updateProfile(TestSupport::userProteinProfile(QStringLiteral("user.a"), 12)).ok);
    TemporaryDataFolder imports;
    QVERIFY(imports.write(QStringLiteral("profiles.json"), file));

    ReferenceProfileLibraryDialog dialog(managedReferenceProfileFileDialogs());
    QSignalSpy changed(&dialog, &ReferenceProfileLibraryDialog::libraryChanged);
    BoxAnswer question;
    BoxAnswer done;
    // An import that goes through is followed by a second box reporting success. Its reply is
    // armed from inside the first one; after Cancel no such box is expected, so none is armed.
    answerBox(answer, &question, [&done, answer] {
        if (answer != QLatin1String("Cancel"))
            answerBox(QStringLiteral("OK"), &done);
    });
    // Called directly with a path, so the step of choosing a file is left out of this test.
    dialog.importProfilesFromFile(imports.filePath(QStringLiteral("profiles.json")));
    QCoreApplication::processEvents();

    QCOMPARE(question.title, QStringLiteral("ID collision"));
    QVERIFY(question.text.contains(QStringLiteral("user.a")));
    question.buttons.sort();
    QCOMPARE(question.buttons, (QStringList{"Cancel", "Import as new", "Replace user profile"}));
    QCOMPARE(library().userProfiles().size(), userProfiles);
    QCOMPARE(library().findProfile(QStringLiteral("user.a"))->targetProperties.first().min,
             std::optional<double>(proteinMinOfA));
    const bool committed = answer != QLatin1String("Cancel");
    QCOMPARE(changed.count(), committed ? 1 : 0);
    // After Cancel the second answer is still empty, so this also checks that no success is
    // reported.
    QCOMPARE(done.text.contains(QStringLiteral("Profiles imported successfully")), committed);
}

void TestReferenceProfileLibraryDialog::importOverSizeLimitRefused()
{
    TemporaryDataFolder imports;
    const QString path = imports.filePath(QStringLiteral("huge.json"));
    QFile huge(path);
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // Resizing gives a file one byte over the limit without having to write that much content.
    QVERIFY(huge.resize(kReferenceProfileImportLimits.maxBytes + 1));
    // Closed first, so that the import does not meet a file still open for writing.
    huge.close();

    ReferenceProfileLibraryDialog dialog(managedReferenceProfileFileDialogs());
    BoxAnswer warning;
    answerBox(QStringLiteral("OK"), &warning);
    dialog.importProfilesFromFile(path);
    QCOMPARE(warning.title, QStringLiteral("Import Profiles"));
    // Accepts either wording, as the test cares that the message speaks of size and not how it
    // phrases it.
    QVERIFY2(warning.text.contains(QStringLiteral("MiB")) || warning.text.contains(QStringLiteral("large")),
             qPrintable(warning.text));
    QCOMPARE(library().userProfiles().size(), 0);
}

void TestReferenceProfileLibraryDialog::exportWritesIntoManagedFolder()
{
    QVERIFY(library().updateProfile(TestSupport::userProteinProfile(QStringLiteral("user.a"))).ok);
    ReferenceProfileLibraryDialog dialog(managedReferenceProfileFileDialogs());
    QString folder;
    BoxAnswer success;
    // Three windows follow from one click: the export dialog, its confirmation and the success
    // box. The reply to the last is armed before the target is confirmed, since confirming may
    // lead straight to it.
    whenShown<ManagedExportDialog>([&folder, &success](ManagedExportDialog *exportDialog) {
        answerBox(QStringLiteral("OK"), &success);
        exportDialog->confirmExportTarget();
        folder = exportDialog->target().folder;
    });
    buttonIn(&dialog, QStringLiteral("Export Profiles"))->click();
    // Both paths are cleaned so that a doubled or trailing separator does not make equal folders
    // differ.
    QCOMPARE(QDir::cleanPath(folder), QDir::cleanPath(AppDataPaths::exportsReferenceProfilesDir()));
    // The check above uses the application's own path function; this one pins the folder names it
    // has to end with.
    QVERIFY(QDir::cleanPath(folder).endsWith(QStringLiteral("Exports/Reference Profiles")));
    QVERIFY(success.text.contains(QStringLiteral("Export completed successfully.")));
    QFile written(QDir(folder).filePath(QStringLiteral("profiles.json")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    // No row was selected, yet the user profile is exported. The built-in one is not, and
    // searching for its id in quotes avoids a match on longer words.
    QVERIFY(bytes.contains("user.a"));
    QVERIFY(!bytes.contains("\"balanced\""));
}

QTEST_MAIN(TestReferenceProfileLibraryDialog)
#include "TestReferenceProfileLibraryDialog.moc"
