#include "support/ui/JourneyWindow.h"

#include "app/ui/MainWindow.h"
#include "app/ui/UiTranslator.h"
#include "ui/recipes/RecipesTab.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QtTest>

/*
 * The change note a new version gets, read as the user reads it beside the
 * version list: a version made while the interface was English and one made
 * in German both read in German on the next start in German.
 */
class TestJourneyVersionNotes : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void notesReadInTheLanguageOfTheNextStart();

private:
    /** Locks the shown version and carries it on as a new one, by the buttons named in the interface's words. */
    static bool lockAndCarryOn(JourneyWindow &journey, const QString &lock, const QString &create);
    /** The change summary beside the version list. */
    static QString shownNote(RecipesTab *tab);
    /** The saved file's text; empty when it cannot be read. */
    static QString savedText(const QString &path);
    /** Every cell of the History's recipe-level changes from the version whose entry starts with `from` to the current one. */
    static QString historyFields(JourneyWindow &journey, const QString &from);
};

void TestJourneyVersionNotes::cleanup()
{
    installUiTranslator(QStringLiteral("en"));
}

bool TestJourneyVersionNotes::lockAndCarryOn(JourneyWindow &journey, const QString &lock, const QString &create)
{
    JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    if (!parts.complete())
        return false;
    const int before = parts.versions->count();
    QAbstractButton *lockButton = JourneyWindow::button(parts.tab, lock);
    if (!lockButton)
        return false;
    QTest::mouseClick(lockButton, Qt::LeftButton);
    QAbstractButton *createButton = nullptr;
    if (!JourneyWindow::waitFor([&] { return (createButton = JourneyWindow::button(parts.tab, create)) != nullptr; }))
        return false;
    QTest::mouseClick(createButton, Qt::LeftButton);
    return JourneyWindow::waitFor([&] { return parts.versions->count() == before + 1; });
}

QString TestJourneyVersionNotes::shownNote(RecipesTab *tab)
{
    auto *label = tab->findChild<QLabel *>(QStringLiteral("recipeVersionStatusLabel"));
    return label ? label->text() : QString();
}

QString TestJourneyVersionNotes::savedText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString TestJourneyVersionNotes::historyFields(JourneyWindow &journey, const QString &from)
{
    QStringList cells;
    journey.handleNextDialog([&](QWidget *dialog) {
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("versionHistoryList"));
        for (int row = 0; list && row < list->count(); ++row) {
            if (list->item(row)->text().startsWith(from))
                list->setCurrentRow(row);
        }
        if (auto *fields = dialog->findChild<QTableWidget *>(QStringLiteral("versionHistoryFieldTable"))) {
            for (int row = 0; row < fields->rowCount(); ++row) {
                for (int column = 0; column < fields->columnCount(); ++column)
                    cells << (fields->item(row, column) ? fields->item(row, column)->text() : QString());
            }
        }
        dialog->close();
    });
    RecipesTab *tab = journey.window()->recipesTab();
    QTest::mouseClick(tab->findChild<QAbstractButton *>(QStringLiteral("versionHistoryButton")), Qt::LeftButton);
    JourneyWindow::waitFor([&] { return !cells.isEmpty(); }, 3000);
    return cells.join(QStringLiteral(" | "));
}

void TestJourneyVersionNotes::notesReadInTheLanguageOfTheNextStart()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    // The first recipe of the list is shown when the tab opens.
    QVERIFY(lockAndCarryOn(journey, QStringLiteral("Lock"), QStringLiteral("Create New Version")));
    RecipesTab *tab = journey.window()->recipesTab();
    QVERIFY2(shownNote(tab).contains(QStringLiteral("Created from version 1")), qPrintable(shownNote(tab)));

    QVERIFY(journey.switchLanguage(QStringLiteral("de")));
    journey.openRecipesTab();
    tab = journey.window()->recipesTab();
    QTRY_VERIFY2(shownNote(tab).contains(QStringLiteral("Aus Version 1 erstellt")), qPrintable(shownNote(tab)));
    QVERIFY2(!shownNote(tab).contains(QStringLiteral("Created")), qPrintable(shownNote(tab)));

    // A version made in German reads the same after a second start.
    QVERIFY(lockAndCarryOn(journey, QStringLiteral("Sperren"), QStringLiteral("Neue Version erstellen")));
    QVERIFY2(shownNote(journey.window()->recipesTab()).contains(QStringLiteral("Aus Version 2 erstellt")),
             qPrintable(shownNote(journey.window()->recipesTab())));
    // The file keeps the program's own words whichever language wrote them, so any language reads them.
    const QString autosave = journey.dataFile(QStringLiteral("recipes_autosave.json"));
    QVERIFY2(JourneyWindow::waitFor([&] { return savedText(autosave).contains(QStringLiteral("Created from version 2")); }),
             qPrintable(savedText(autosave).left(2000)));
    QVERIFY(!savedText(autosave).contains(QStringLiteral("Aus Version 2 erstellt")));
    // The History's changes name both notes in German, the one written while the interface was English too.
    const QString history = historyFields(journey, QStringLiteral("v2"));
    QVERIFY2(history.contains(QStringLiteral("Aus Version 1 erstellt")) && history.contains(QStringLiteral("Aus Version 2 erstellt")),
             qPrintable(history));
    QVERIFY2(!history.contains(QStringLiteral("Created")), qPrintable(history));
    QVERIFY(journey.restart());
    journey.openRecipesTab();
    tab = journey.window()->recipesTab();
    QTRY_VERIFY2(shownNote(tab).contains(QStringLiteral("Aus Version 2 erstellt")), qPrintable(shownNote(tab)));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestJourneyVersionNotes)
#include "TestJourneyVersionNotes.moc"
