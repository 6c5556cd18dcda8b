/*
 * Opens message boxes of the program with a name that looks like markup and checks that the text
 * is shown literally. The data function makes two rows for each value of Road, one with a link and
 * one with a picture. The test registers a handler with the modal watcher, then calls open, which
 * goes through the production prompt for that road; the handler inspects the dialog and rejects
 * it. The checks run after the prompt has returned, on what the handler stored.
 */
#include "app/ui/MainWindowPrompts.h"
#include "support/DataSafety.h"
#include "support/ui/MarkupNames.h"
#include "ui/catalog/CatalogTabPrompts.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/files/OverwritePrompt.h"
#include "ui/recipes/shared/RecipesTabPrompts.h"

#include "../../ui/common/ModalHelper.h"

#include <QMessageBox>
#include <QWidget>
#include <QtTest>

/**
 * A shared recipe, an import or a folder can carry a name that reads as markup. Each
 * box the program asks or tells something with must show such a name as written and
 * offer no link to follow or picture from it.
 */
class TestMarkupNamesInBoxes : public QObject
{
    Q_OBJECT

public:
    // One value per prompt under test. A new value gets its data rows by itself, but it also needs
    // a case in open; without one no dialog appears and the test fails on its seen check.
    enum class Road {
        DeleteConfirmation,
        RecipesTabWarning,
        RecipesTabChoice,
        FailureBox,
        CompletedBox,
        OverwriteQuestion,
        CatalogWarning,
        CategoryMismatch,
        MainWindowWarning,
        MainWindowInformation,
        RestoreFinished,
        UnsavedOnQuit,
        ManagedFolderNotice,
    };
    // Makes the names and values readable at run time, which the data function relies on to list
    // the roads.
    Q_ENUM(Road)

private slots:
    void nameShownAsWritten_data();
    void nameShownAsWritten();
};

namespace {

void open(TestMarkupNamesInBoxes::Road road, QWidget *parent, const QString &name)
{
    using Road = TestMarkupNamesInBoxes::Road;
    // The name sits in the middle of a sentence, as it would in use, so the box has to treat the
    // whole text as plain, not just a separate name field.
    const QString sentence = QStringLiteral("Delete recipe \"%1\"?").arg(name);
    switch (road) {
    case Road::DeleteConfirmation: {
        UiDestructiveConfirmation confirmation;
        confirmation.title = QStringLiteral("Delete Recipe");
        confirmation.question = sentence;
        // The name goes into the second text as well, so both parts of the box are exercised.
        confirmation.impact = QStringLiteral("All versions of %1 are removed.").arg(name);
        confirmDestructiveAction(parent, confirmation);
        break;
    }
    case Road::RecipesTabWarning:
        RecipesTabPrompts::modalOver(parent).message(1, QStringLiteral("Lock"), sentence);
        break;
    case Road::RecipesTabChoice:
        RecipesTabPrompts::modalOver(parent).choose(QStringLiteral("Rename"), sentence, QStringLiteral("Apply"));
        break;
    case Road::FailureBox:
        showOperationFailedMessage(parent, UiFailureMessage(QString(), sentence, name, QString(), QString()));
        break;
    case Road::CompletedBox: {
        UiCompletedMessage completed;
        completed.message = sentence;
        completed.detail = name;
        showCompletedMessage(parent, completed);
        break;
    }
    case Road::OverwriteQuestion:
        // Here the name arrives as part of a file path, and it must still appear unbroken in the
        // box.
        OverwritePrompt::ask(parent, QStringLiteral("/tmp/%1.csv").arg(name));
        break;
    case Road::CatalogWarning:
        CatalogTabPrompts().warning(parent, QStringLiteral("Import"), sentence);
        break;
    case Road::CategoryMismatch:
        CatalogTabPrompts().confirmCategoryMismatch(parent, sentence);
        break;
    case Road::MainWindowWarning:
        MainWindowPrompts().warning(parent, QStringLiteral("Commit"), sentence);
        break;
    case Road::MainWindowInformation:
        MainWindowPrompts().information(parent, QStringLiteral("Production log"), sentence);
        break;
    case Road::RestoreFinished: {
        RestoreResult result;
        result.restoredCount = 2;
        // The name is a folder inside the path, with more path after it.
        result.safetyBackupPath = QStringLiteral("/tmp/%1/safety.zip").arg(name);
        MainWindowPrompts().restartAfterRestore(parent, result);
        break;
    }
    case Road::UnsavedOnQuit:
        MainWindowPrompts().unsavedOnQuit(parent, QStringLiteral("Quit"), sentence);
        break;
    case Road::ManagedFolderNotice: {
        // The prompt takes a pointer to this flag, so it has to live through the call; the test
        // does not look at the answer.
        bool checkForUpdates = true;
        MainWindowPrompts().managedFolderNotice(parent, QStringLiteral("/tmp/%1").arg(name), &checkForUpdates);
        break;
    }
    }
}

} // namespace

void TestMarkupNamesInBoxes::nameShownAsWritten_data()
{
    QTest::addColumn<Road>("road");
    QTest::addColumn<QString>("name");
    const QMetaEnum roads = QMetaEnum::fromType<Road>();
    // Thirteen roads with two names each give 26 rows.
    for (int i = 0; i < roads.keyCount(); ++i) {
        const auto road = Road(roads.value(i));
        QTest::addRow("%s, a link", roads.key(i)) << road << MarkupNames::link();
        QTest::addRow("%s, a picture", roads.key(i)) << road << MarkupNames::picture();
    }
}

void TestMarkupNamesInBoxes::nameShownAsWritten()
{
    QFETCH(Road, road);
    QFETCH(QString, name);
    QWidget parent;
    ModalWatcher watcher;
    QStringList places;
    QString shown;
    bool seen = false;
    // Registered before the prompt is opened, because the prompt blocks until its dialog is
    // closed.
    watcher.expect([&](QDialog *dialog) {
        seen = true;
        places = MarkupNames::placesDrawingMarkup(dialog, name);
        // Another kind of dialog leaves the shown text empty, so the check for the name fails
        // instead of passing unseen.
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            shown = box->text() + QLatin1Char('\n') + box->informativeText();
        // Ends the dialog so that the prompt returns and the test can go on to its checks.
        dialog->reject();
    });
    open(road, &parent, name);
    // Checked first: if no dialog had come up, the list of places would be empty and the last
    // check would pass for nothing.
    QVERIFY(seen);
    QVERIFY2(shown.contains(name), qPrintable(shown));
    QVERIFY2(places.isEmpty(), qPrintable(places.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestMarkupNamesInBoxes)
#include "TestMarkupNamesInBoxes.moc"
