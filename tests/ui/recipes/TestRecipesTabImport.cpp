/*
 * Sends recipe files through the Recipes tab's import part and checks what reaches the session:
 * the added family, the selected list row, the signals and the messages. init() puts one family
 * into My Recipes before each case and replaces the tab's prompts with lambdas, so the path to
 * import comes from m_picked and the messages gather in m_messages. A case therefore has to write
 * its file and set m_picked before it calls importFile(), which takes no arguments. Unreadable
 * files are reported in a real message box instead, which must be waited for before the import
 * starts.
 */
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "storage/RecipeExchangeFile.h"
#include "support/Builders.h"
#include "support/PythonTools.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/recipes/RecipesTab.h"
#include "ui/recipes/exchange/RecipeExchangeFiles.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Builds a family with a single version of two lines, 400 and 600 g, which together fill the
// kilogram. Version number 3 lets a test see that the file's number is kept and not counted afresh
// from 1.
RecipeFamily family(const QString &name, RecipeType type = RecipeType::Boilie)
{
    RecipeFamily f = TestSupport::oneVersionFamily(
        name, type,
        {TestSupport::catalogLine(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"), 400.0),
         TestSupport::catalogLine(QStringLiteral("semolina"), QStringLiteral("Semolina"), 600.0)});
    f.versions[0].versionNumber = 3;
    f.versions[0].eggsPerKg = 9.0;
    return f;
}

/** Closes the next message box that shows up and keeps its title and its informative text. */
void closeNextMessageBox(QString *title, QString *informative)
{
    // The timer fires when an event loop next runs, so this has to be called before the code that
    // opens the box. The box's own loop then runs the lambda while the caller is still blocked.
    QTimer::singleShot(0, [title, informative] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
                *title = box->windowTitle();
                *informative = box->informativeText();
                // Accepting ends the box's event loop, and the return stops the waiting: one call
                // handles one box.
                box->accept();
                return;
            }
        }
        // No box is visible yet, so the search is armed again for the next pass of the event loop.
        // Both strings must stay alive until a box has come.
        closeNextMessageBox(title, informative);
    });
}

} // namespace

class TestRecipesTabImport : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportedFileComesBackAsANewFamily();
    void brokenFileAddsNothing_data();
    void brokenFileAddsNothing();
    void handEditedNumbersAreNamed_data();
    void handEditedNumbersAreNamed();

private:
    QTemporaryDir m_home;
    // Path the replaced file prompt hands back. The lambda reads it when the prompt runs, so a
    // case may set it after init().
    QString m_picked;
    // One "title: text" entry for each message prompt, emptied by init() so that no case sees the
    // messages of the one before.
    QStringList m_messages;
};

void TestRecipesTabImport::initTestCase()
{
    // The managed Imports folder lies under the documents folder: keep it inside the test's own home.
    QVERIFY(m_home.isValid());
    // Qt Test runs initTestCase() once before the first init(), so the first session already opens
    // under the temporary home.
    qputenv("HOME", m_home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (m_home.path() + QStringLiteral("/.config")).toLocal8Bit());
}

void TestRecipesTabImport::init()
{
    openSession();
    QVERIFY(m_dir->isValid());
    openTab();
    m_messages.clear();
    // The prompts belong to the tab, so they are replaced after openTab() and again for each case.
    m_tab->prompts.message = [this](int, const QString &title, const QString &text) {
        m_messages.append(title + QStringLiteral(": ") + text);
    };
    m_tab->prompts.toast = [](const QString &, int) {};
    m_tab->prompts.pickImportFile = [this](const QString &, const QString &, const QString &) { return m_picked; };
    // With exactly one family to start from, an imported one is found at index 1 and a refused
    // file leaves the size at 1.
    m_session->installMyRecipeFamilies({family(QStringLiteral("fish mix"))});
    m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::MyRecipes);
    m_tab->refreshRecipeList(0);
    m_tab->loadRecipeToEditor(false);
}

void TestRecipesTabImport::cleanup()
{
    closeTab();
}

void TestRecipesTabImport::exportedFileComesBackAsANewFamily()
{
    // Wafter differs from the helper's default type, so an import that lost the type and fell back
    // to Boilie would be noticed.
    RecipeFamily source = family(QStringLiteral("Fish Mix"), RecipeType::Wafter);
    // A profile of the maker's library that this one does not have.
    source.versions[0].referenceProfileSelection.profileId = QStringLiteral("ghost_mix");
    m_picked = m_dir->filePath(QStringLiteral("fish.qvnrecipe"));
    const RecipeExportResult written = writeRecipeExportFile(m_picked, source, source.versions.at(0));
    QVERIFY2(written.ok, qPrintable(written.errorMessage));

    // The spies are made after init() has installed its family, so they count what the import
    // sends and nothing earlier.
    QSignalSpy committed(m_tab->workbench(), &RecipeWorkbench::ingredientsUsed);
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);
    part<RecipeExchangeFiles>("recipeExchangeFiles")->importFile();

    const QList<RecipeFamily> &mine = m_session->myRecipeFamilies();
    QCOMPARE(mine.size(), 2);
    const RecipeFamily &added = mine.at(1);
    // "fish mix" is there already, in another letter case.
    QCOMPARE(added.familyName, QStringLiteral("Fish Mix (Imported)"));
    QCOMPARE(int(added.type), int(RecipeType::Wafter));
    QCOMPARE(added.versions.size(), 1);
    const RecipeVersion &version = added.versions.at(0);
    QVERIFY(version.isActive);
    QCOMPARE(version.versionNumber, 3);
    QCOMPARE(version.versionNote, QStringLiteral("Imported from file"));
    QCOMPARE(version.items.size(), 2);
    QCOMPARE(version.items.at(1).gramsPerKg, 600.0);
    const auto *list = part<QTableWidget>("recipeList");
    // The new family is appended and made current, so the selected row is the last one of the
    // list.
    QCOMPARE(list->currentRow(), list->rowCount() - 1);
    QCOMPARE(m_tab->workbench()->selection().family()->familyName, added.familyName);
    // How often the session reports the change is left open, but the ingredient use below must be
    // announced exactly once.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(committed.count(), 1);
    QCOMPARE(committed.at(0).at(0).toStringList(), (QStringList{QStringLiteral("fishmeal"), QStringLiteral("semolina")}));
    QCOMPARE(committed.at(0).at(1).value<IngredientUsageSource>(),
             IngredientUsageSource::RecipeImport);
    // The user is told all: the new name, that version 3 came without the versions before it, and that
    // its reference profile is not in this library.
    const QString said = m_messages.join(QLatin1Char('\n'));
    QVERIFY2(said.contains(QStringLiteral("A recipe named “Fish Mix” already exists; the imported one is named "
                                          "“Fish Mix (Imported)”."))
                 && said.contains(QStringLiteral("version 3 without the versions"))
                 && said.contains(QStringLiteral("Imported recipe references a missing profile")),
             qPrintable(said));
}

void TestRecipesTabImport::brokenFileAddsNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::addRow("not JSON") << QByteArray("this is no recipe {") << "Invalid or corrupted recipe file.";
    QTest::addRow("JSON without a recipe") << QByteArray("[1, 2, 3]") << "Invalid or corrupted recipe file.";
    // This text is valid JSON and has a recipe object, so the reason can name the absent field by
    // its path instead of calling the file corrupted.
    QTest::addRow("no ingredients") << QByteArray(R"({"formatVersion":"1.0","recipe":{"name":"X"}})")
                                    << "Missing required field: recipe.ingredients.";
}

void TestRecipesTabImport::brokenFileAddsNothing()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    m_picked = m_dir->filePath(QStringLiteral("broken.qvnrecipe"));
    QFile file(m_picked);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Closing flushes the content to disk. The import opens the path on its own and could
    // otherwise find an empty file.
    file.close();

    QSignalSpy committed(m_tab->workbench(), &RecipeWorkbench::ingredientsUsed);
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);
    QString boxTitle;
    QString boxInformative;
    // Armed before the import, because the box opens and has to be closed inside that call; both
    // strings are read right after it.
    closeNextMessageBox(&boxTitle, &boxInformative);
    part<RecipeExchangeFiles>("recipeExchangeFiles")->importFile();

    QCOMPARE(boxTitle, QStringLiteral("Recipe Import Failed"));
    // The reason stands in the box itself.
    QVERIFY2(boxInformative.startsWith(reason), qPrintable(boxInformative));
    QCOMPARE(m_session->myRecipeFamilies().size(), 1);
    QCOMPARE(committed.count(), 0);
    // No signal on failure: there is nothing new to save or to show.
    QCOMPARE(changed.count(), 0);
}


void TestRecipesTabImport::handEditedNumbersAreNamed_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("readings");
    // The amount "1,250" has two readings: with a decimal comma it is 1.25, with a grouping comma
    // it is 1250.
    QTest::addRow("English") << "C" << "1.25 or 1250";
    // The file's numbers read alike; only the readings quoted back take the interface's decimal sign.
    QTest::addRow("German") << "de_DE" << "1,25 or 1250";
}

void TestRecipesTabImport::handEditedNumbersAreNamed()
{
    QFETCH(QString, language);
    QFETCH(QString, readings);
    const QString python = TestPython::plain();
    if (python.isEmpty())
        QSKIP("python3 is not installed here");
    // A recipe file edited by hand and saved again by Python's json module: a grouped-looking amount,
    // one over the kilogram, and the eggs as a word.
    m_picked = m_dir->filePath(QStringLiteral("edited.qvnrecipe"));
    // The script writes to the path in its first argument. The second line's grams are a string,
    // since a JSON number cannot hold a comma; the third line's 1500 is a proper number that is
    // merely too large.
    const QString script = QStringLiteral(
        "import json, sys\n"
        "recipe = {'name': 'Edited', 'eggsPerKg': 'seven', 'ingredients': [\n"
        "    {'ingredientId': 'semolina', 'ingredientName': 'Semolina', 'grams': 600},\n"
        "    {'ingredientName': 'Citric acid', 'grams': '1,250'},\n"
        "    {'ingredientName': 'Betaine', 'grams': 1500}]}\n"
        "with open(sys.argv[1], 'w', encoding='utf-8') as f:\n"
        "    json.dump({'formatVersion': '1.0', 'recipe': recipe}, f, indent=2)\n");
    QString error;
    QVERIFY2(TestPython::run(python, script, {m_picked}, &error), qPrintable(error));

    // The default locale belongs to the whole process, so it is changed for the import alone and
    // set back before the checks and the next data row.
    QLocale::setDefault(QLocale(language));
    part<RecipeExchangeFiles>("recipeExchangeFiles")->importFile();
    QLocale::setDefault(QLocale::c());

    const QList<RecipeFamily> &mine = m_session->myRecipeFamilies();
    QCOMPARE(mine.size(), 2);
    const RecipeVersion &version = mine.at(1).versions.at(0);
    QCOMPARE(version.items.size(), 3);
    // The ambiguous amount becomes 0 and neither of its readings, 1500 is cut to 1000, and the
    // word counts as 0 eggs. The lines stay in the recipe in spite of that.
    QCOMPARE(version.items.at(1).gramsPerKg, 0.0);
    QCOMPARE(version.items.at(2).gramsPerKg, 1000.0);
    QCOMPARE(version.eggsPerKg, 0.0);
    // Each line the import did not take as written is named with what it held, and so are the eggs.
    const QString said = m_messages.join(QLatin1Char('\n'));
    QVERIFY2(said.contains(QStringLiteral("ingredient line 2 (Citric acid): “1,250” reads two ways: %1").arg(readings)),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("ingredient line 3 (Betaine): 1500 was limited to 1000")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("eggsPerKg: “seven” is no amount; 0 was used")), qPrintable(said));
}

QTEST_MAIN(TestRecipesTabImport)
#include "TestRecipesTabImport.moc"
