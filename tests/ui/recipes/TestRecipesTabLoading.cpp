/*
 * Drives a recipes tab through its own widgets and checks what the recipe list, the loading of a
 * version, the line table and the two workspaces show. Around each test run, init() builds a
 * session and a tab and cleanup() closes the tab, while slots ending in _data supply the rows that
 * the slot of the same name fetches. A test puts families in through install(), picks one with
 * selectRow() or a workspace with setMode(), and then compares widgets looked up by object name
 * with expected texts, rows or counts. Settings and stock have to be in place before the families
 * they affect are listed. Work the tab defers runs only when a test processes events.
 */
#include "catalog/IngredientEditDiff.h"
#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/RecipeFamily.h"
#include "inventory/InventoryFingerprint.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "support/Builders.h"
#include "support/ShippedTranslation.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QtTest>

#include <memory>

using TestSupport::catalogLine;
using TestSupport::recipeLine;

// theLastLoadStepShowsTheRecipe_data() keeps this enum in a test column, which needs it known as a
// metatype. The macro has to stand at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(AppSession::LoadStage)

namespace {

/**
 * A family named `name` with one version per letter of `kinds`: "a" active
 * draft, "l" active and locked, "L" locked and inactive, "i" inactive draft.
 */
RecipeFamily family(const QString &name, const QString &kinds = QStringLiteral("a"),
                    const QList<RecipeLine> &items = {}, RecipeType type = RecipeType::Boilie)
{
    // Letter i becomes version number i + 1, so "ia" gives an inactive v1 and an active v2 at
    // index 1. Every version gets the same items. Nothing here limits a family to one active
    // version, so the caller picks letters that make sense together.
    RecipeFamily f;
    f.familyName = name;
    f.type = type;
    for (int i = 0; i < kinds.size(); ++i) {
        RecipeVersion v;
        v.versionNumber = i + 1;
        v.name = name;
        // Tests see this text again: the status label of a loaded first version reads "note 1"
        // under its heading. loadingRepairsLineIndices() overwrites it to turn a family into a
        // showcase.
        v.versionNote = QStringLiteral("note %1").arg(i + 1);
        const QChar kind = kinds.at(i);
        // Each letter sets two independent flags. A letter outside the four documented ones
        // matches neither line and gives an inactive draft, the same as "i".
        v.isActive = kind == QLatin1Char('a') || kind == QLatin1Char('l');
        v.isLocked = kind == QLatin1Char('l') || kind == QLatin1Char('L');
        v.items = items;
        f.versions.append(v);
    }
    return f;
}

// Names run from F0, so a family's name tells its position: F3 belongs in row 3.
// eachWorkspaceKeepsItsRow() uses this to check that the loaded version fits the selected row.
QList<RecipeFamily> numberedFamilies(int count)
{
    QList<RecipeFamily> list;
    for (int i = 0; i < count; ++i)
        list.append(family(QStringLiteral("F%1").arg(i)));
    return list;
}

} // namespace

// Qt Test runs the private slots as tests and calls init() and cleanup() around each data row, all
// on one object, so members keep their values from one test to the next unless init() resets them.
// QObject has to stay the first base class for moc. A new test needs its slot declared here, and
// its _data slot must carry exactly the same name plus the suffix.
class TestRecipesTabLoading : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // List and load
    void preferredRowIsClamped_data();
    void preferredRowIsClamped();
    void listMarksLockAndDraft();
    void listMarksInventoryChanges_data();
    void listMarksInventoryChanges();
    void showcasesFollowTheSetting_data();
    void showcasesFollowTheSetting();
    void showcasesReadInTheInterfaceLanguage_data();
    void showcasesReadInTheInterfaceLanguage();
    void emptyListShowsTheWorkspaceEmptyState_data();
    void emptyListShowsTheWorkspaceEmptyState();
    void labSelectorListsLabFamilies();
    void versionSelectorStates_data();
    void versionSelectorStates();
    void loadingFillsTitleBadgeAndStatus_data();
    void loadingFillsTitleBadgeAndStatus();
    void loadingWithoutFamilyClearsTheEditor();
    void outOfRangeVersionFallsBackToActive_data();
    void outOfRangeVersionFallsBackToActive();
    void deferredRefreshRunsOnceForTheRecipeShown_data();
    void deferredRefreshRunsOnceForTheRecipeShown();
    void theLastLoadStepShowsTheRecipe_data();
    void theLastLoadStepShowsTheRecipe();
    void loadingRepairsLineIndices_data();
    void loadingRepairsLineIndices();

    // Table
    void amountTexts_data();
    void amountTexts();
    void selectionFollowsTheIngredient_data();
    void selectionFollowsTheIngredient();
    void readOnlyTableCannotBeEdited_data();
    void readOnlyTableCannotBeEdited();
    void lineWithoutContributionIsNeutral();
    void renamedIngredientIsShown();

    // Workspaces
    void eachWorkspaceKeepsItsRow_data();
    void eachWorkspaceKeepsItsRow();
    void switchingToTheShownWorkspaceChangesNothing();
    void workspaceControls_data();
    void workspaceControls();
    void lockStateFollowsTheVersion_data();
    void lockStateFollowsTheVersion();
    void editorEmptyState_data();
    void editorEmptyState();

private:
    // These two are plain private methods and not slots; as slots Qt Test would try to treat them
    // as tests.
    void install(const QList<RecipeFamily> &my, const QList<RecipeFamily> &lab = {});
    void selectRow(int row);
};

void TestRecipesTabLoading::init()
{
    // The session comes first and the tab last, with the settings between them, so the tab is
    // built with showcases already switched off.
    openSession();
    // A check that fails in init() keeps the test function from running, so no test works on a
    // session without its directory.
    QVERIFY(m_dir->isValid());
    // Tests change m_settings and the object lives through the whole run, so the settings start
    // from their defaults each time. Without this, a test that turned showcases on would change
    // the row counts of the next one.
    m_settings = AppSettings();
    // Showcases only where a test asks for them: the rows stay countable.
    m_settings.showPrebuiltRecipes = false;
    openTab();
}

void TestRecipesTabLoading::cleanup()
{
    closeTab();
}

void TestRecipesTabLoading::install(const QList<RecipeFamily> &my, const QList<RecipeFamily> &lab)
{
    // The Lab list defaults to empty, so install(my) also replaces whatever Lab families an
    // earlier call had put in.
    showFamilies(my, lab);
}

void TestRecipesTabLoading::selectRow(int row)
{
    // The row is set first and the selection handler is run directly after it, so that the handler
    // works with the new row.
    m_tab->selectRecipeRow(row);
    m_tab->recipeSelectionChanged();
}

// ---------------------------------------------------------------------------
// List and load

void TestRecipesTabLoading::preferredRowIsClamped_data()
{
    QTest::addColumn<int>("formerRow");
    // The value -100 is a marker for calling refreshRecipeList() without an argument. It must
    // differ from the negative rows under test, such as -4.
    QTest::addColumn<int>("preferred"); // -100: none
    QTest::addColumn<int>("expected");

    // With three rows the valid range is 0 to 2, so a preferred 7 is pulled down to 2 and a
    // preferred -4 up to 0.
    QTest::addRow("7 of 3 selects the last") << 0 << 7 << 2;
    QTest::addRow("negative selects the first") << 2 << -4 << 0;
    QTest::addRow("in range is taken") << 0 << 1 << 1;
    QTest::addRow("none keeps the former row") << 1 << -100 << 1;
    // A former row that no longer exists is not clamped the way a preferred one is: 5 of 3 goes to
    // the first row, not to the last.
    QTest::addRow("none with former 5 of 3 selects the first") << 5 << -100 << 0;
}

void TestRecipesTabLoading::preferredRowIsClamped()
{
    QFETCH(int, formerRow);
    QFETCH(int, preferred);
    QFETCH(int, expected);

    // Six families make row 5 a real row, so the case with former row 5 can select it before the
    // list shrinks to three.
    install(numberedFamilies(6));
    selectRow(qMin(formerRow, 5));
    // Confirms the starting point. If the former row had not been selected, the cases without a
    // preferred row would prove nothing.
    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), qMin(formerRow, 5));
    // Three families remain; the list keeps its current row until rebuilt.
    editFamilies(RecipeWorkspace::MyRecipes, [](QList<RecipeFamily> &list) { list.resize(3); });
    // The spy starts after the setup, so it sees the rebuild alone. Zero signals are expected at
    // the end: rebuilding the rows and setting the current one must not look like a user's
    // selection.
    const QSignalSpy loads(part<QTableWidget>("recipeList"), &QTableWidget::itemSelectionChanged);
    if (preferred == -100)
        m_tab->refreshRecipeList();
    else
        m_tab->refreshRecipeList(preferred);
    QCOMPARE(part<QTableWidget>("recipeList")->rowCount(), 3);
    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), expected);
    QCOMPARE(loads.count(), 0);
}

void TestRecipesTabLoading::listMarksLockAndDraft()
{
    // The third family has only an inactive version and gets no row, which is why three families
    // give two rows.
    install({family(QStringLiteral("Locked"), QStringLiteral("l")), family(QStringLiteral("Draft")),
             family(QStringLiteral("Nothing active"), QStringLiteral("i"))});
    QCOMPARE(part<QTableWidget>("recipeList")->rowCount(), 2);
    // The lock is a picture: no font of a stock Linux desktop draws the lock emoji.
    QCOMPARE(part<QTableWidget>("recipeList")->item(0, 0)->text(), QStringLiteral("Locked"));
    // Lock and draft are marked in different ways: a locked version by an icon with the bare name,
    // a draft by a pencil in the text with no icon. Each check therefore also confirms that the
    // other mark is absent.
    QVERIFY(!part<QTableWidget>("recipeList")->item(0, 0)->icon().isNull());
    QCOMPARE(part<QTableWidget>("recipeList")->item(1, 0)->text(), QStringLiteral("✏ Draft"));
    QVERIFY(part<QTableWidget>("recipeList")->item(1, 0)->icon().isNull());
    QCOMPARE(part<QTableWidget>("recipeList")->horizontalHeaderItem(0)->text(), QStringLiteral("Recipes"));

    // The Lab lists bare names under its own header.
    install({}, {family(QStringLiteral("Trial"), QStringLiteral("l"))});
    m_tab->setMode(RecipeWorkspace::RecipeLab);
    QCOMPARE(part<QTableWidget>("recipeList")->item(0, 0)->text(), QStringLiteral("Trial"));
    QCOMPARE(part<QTableWidget>("recipeList")->horizontalHeaderItem(0)->text(), QStringLiteral("Lab Recipes"));
}

void TestRecipesTabLoading::listMarksInventoryChanges_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("inStock");
    QTest::addColumn<QString>("fingerprint");
    QTest::addColumn<double>("snapshotCost");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    // Any negative cost leaves the version without a cost snapshot. Zero would not do as the
    // marker, because the test below stores every value from 0.0 upwards as a real snapshot cost.
    const double noSnapshot = -1.0;
    // The fingerprint is the current one here, so the warning can come only from the ingredient
    // missing in stock and not from a moved fingerprint.
    QTest::addRow("locked, ingredient missing") << true << false << "fp" << noSnapshot << "⚠️ Base"
                                                << "Missing ingredients: Fish meal";
    // The snapshot holds a cost per gram and the tip shows a price per kilogram: 0.01 × 1000 gives
    // the € 10.00. The stock row below sets no price, hence the € 0.00 after the arrow.
    QTest::addRow("draft, its price changed since") << false << true << "old" << 0.01 << "⚠️ ✏ Base"
                                                    << "Inventory changes detected:\n• Fish meal: price € 10.00/kg → € 0.00/kg";
    // Read back after a restart without a cost snapshot: no change can be named, so none is claimed.
    QTest::addRow("draft, fingerprint moved, nothing to name") << false << true << "old" << noSnapshot << "✏ Base" << "";
    QTest::addRow("current") << true << true << "fp" << noSnapshot << "Base" << "";
}

void TestRecipesTabLoading::listMarksInventoryChanges()
{
    QFETCH(bool, locked);
    QFETCH(bool, inStock);
    QFETCH(QString, fingerprint);
    QFETCH(double, snapshotCost);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    InventoryIngredientRow row;
    // The same index 3 stands in the cost line further down, so the snapshot and the stock row
    // speak of the same ingredient.
    row.ingredientIndex = 3;
    row.id = QStringLiteral("fishmeal");
    row.name = QStringLiteral("Fish meal");
    row.form = RecipeLineType::Dry;
    // The stock has to be in the session before the fingerprint is worked out below. Taken
    // earlier, "fp" would describe another stock and the cases meant to be current would count as
    // changed.
    putStock(inStock ? QList<InventoryIngredientRow>{row} : QList<InventoryIngredientRow>{});

    RecipeLine meal = catalogLine(QStringLiteral("fishmeal"), QStringLiteral("fishmeal"), 600);
    meal.name = QStringLiteral("Fish meal");
    RecipeFamily f = family(QStringLiteral("Base"), locked ? QStringLiteral("l") : QStringLiteral("a"), {meal});
    // "fp" stands for the fingerprint of the stock as it is now.
    f.versions[0].inventoryFingerprint
        = fingerprint == QLatin1String("fp") ? inventoryFingerprint(m_session->inventoryItems()) : fingerprint;
    if (snapshotCost >= 0.0)
        f.versions[0].costLines = {{3, snapshotCost, QStringLiteral("Fish meal")}};
    install({f});

    const QTableWidgetItem *item = part<QTableWidget>("recipeList")->item(0, 0);
    QCOMPARE(item->text(), text);
    QCOMPARE(item->toolTip(), toolTip);
    // An unmarked row must carry no foreground brush of its own, so its text follows the palette.
    // A row with a tip is grey.
    if (toolTip.isEmpty())
        QVERIFY(item->foreground().style() == Qt::NoBrush);
    else
        QCOMPARE(item->foreground().color(), QColor(150, 150, 150));
}

void TestRecipesTabLoading::showcasesFollowTheSetting_data()
{
    QTest::addColumn<bool>("show");
    QTest::addColumn<bool>("lab");
    QTest::addColumn<int>("expectedRows");

    // The number is taken from the list of showcases, so these cases hold when a showcase is
    // added. The 1 in each expected count is the family "Mine".
    const int showcases = int(ShowcaseRecipes().size());
    QTest::addRow("My Recipes, setting on") << true << false << 1 + showcases;
    QTest::addRow("My Recipes, setting off") << false << false << 1;
    // The setting is off in this case and the Lab still lists all the families, where the same
    // setting leaves My Recipes with one row.
    QTest::addRow("Lab ignores the setting") << false << true << 1 + showcases;
}

void TestRecipesTabLoading::showcasesFollowTheSetting()
{
    QFETCH(bool, show);
    QFETCH(bool, lab);
    QFETCH(int, expectedRows);

    // Showcase families carry the showcase note; install them where the test looks.
    QList<RecipeFamily> withShowcases{family(QStringLiteral("Mine"))};
    appendShowcaseFamilies(withShowcases);
    // The setting has to reach the tab before the list is built below, since it decides which
    // families get a row.
    m_settings.showPrebuiltRecipes = show;
    applySettings();
    if (lab) {
        install({}, withShowcases);
        m_tab->setMode(RecipeWorkspace::RecipeLab);
    } else {
        // This branch fills the session directly and then asks for the rebuild. In the Lab branch
        // the switch of workspace brings the list up.
        m_session->installMyRecipeFamilies(withShowcases);
        m_tab->refreshRecipeList();
    }
    QCOMPARE(part<QTableWidget>("recipeList")->rowCount(), expectedRows);
}

void TestRecipesTabLoading::showcasesReadInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"de", "pl", "fr"})
        QTest::addRow("%s", language) << QString::fromLatin1(language);
}

// The showcases are listed, titled and annotated in the interface language, while the
// families keep the English names they are found by; the user's own recipe named as a
// showcase is shown as it is stored.
void TestRecipesTabLoading::showcasesReadInTheInterfaceLanguage()
{
    QFETCH(QString, language);
    // The translation has to be loaded before the list is refreshed, because the rows take their
    // text at that point. The object must stay in scope for as long as texts are compared.
    const TestSupport::ScopedShippedTranslation translator(language);
    QVERIFY(translator.isLoaded());

    // This recipe serves as the source text for the title and notes checks below. They look at row
    // 1 and family 1, so it has to be the first entry of ShowcaseRecipes().
    const Recipe elite = showcaseEliteBalancedFishmeal();
    RecipeFamily own = family(QStringLiteral("Mine"));
    // The user's recipe gets exactly the notes of a showcase. The last check uses this: having the
    // same text as a showcase is not enough for the notes to be translated.
    own.versions[0].notes = elite.notes;
    QList<RecipeFamily> families{own};
    appendShowcaseFamilies(families);
    m_settings.showPrebuiltRecipes = true;
    applySettings();
    m_session->installMyRecipeFamilies(families);
    m_tab->refreshRecipeList();

    auto *list = part<QTableWidget>("recipeList");
    // One own recipe and three showcases. Unlike showcasesFollowTheSetting(), this count is fixed
    // and has to change together with the number of showcases.
    QCOMPARE(list->rowCount(), 4);
    QCOMPARE(list->item(0, 0)->text(), QStringLiteral("✏ Mine"));
    const QList<Recipe> showcases = ShowcaseRecipes();
    for (int i = 0; i < showcases.size(); ++i) {
        const QString name = showcases.at(i).name;
        // The English name is the lookup key. An empty result or one equal to the key counts as
        // untranslated and fails with the name printed, so a showcase renamed without its
        // translations shows up here.
        const QString translated = translator.translate("ShowcaseRecipes", name.toUtf8().constData());
        QVERIFY2(!translated.isEmpty() && translated != name, qPrintable(name));
        // The showcases' lines are not in this stock, so the list marks them with a warning first.
        const QString shown = list->item(i + 1, 0)->text();
        // Comparing only the end of the text lets the warning mark stand in front. The pencil is
        // part of the comparison, as showcases are drafts.
        QVERIFY2(shown.endsWith(QStringLiteral("✏ %1").arg(translated)), qPrintable(shown));
        // The stored name must still be the English one, since the family is found by it. Only the
        // shown text may change with the language.
        QCOMPARE(m_session->myRecipeFamilies().at(i + 1).familyName, name);
    }
    selectRow(1);
    const QString title = part<QLabel>("recipeAnalysisTitleLabel")->text();
    // U+2068 and U+2069 are the Unicode marks that open and close an isolated run of text. The
    // title has to wrap the translated name in them before the line break;
    // loadingFillsTitleBadgeAndStatus() checks the effect this has on layout.
    QVERIFY2(title.startsWith(QChar(0x2068) + translator.translate("ShowcaseRecipes", elite.name.toUtf8().constData())
                              + QChar(0x2069) + QLatin1Char('\n')),
             qPrintable(title));

    const RecipeVersion &showcaseVersion = m_session->myRecipeFamilies().at(1).versions.at(0);
    const QString notes = RecipeWorkbench::shownNotes(showcaseVersion);
    QCOMPARE(notes, translator.translate("ShowcaseRecipes", elite.notes.toUtf8().constData()));
    // The translation must differ from the English and keep as many list items, counted as line
    // breaks followed by a dash. A translation that drops or joins items fails here.
    QVERIFY(notes != elite.notes && notes.count(QStringLiteral("\n- ")) == elite.notes.count(QStringLiteral("\n- ")));
    // Translating happens on the way to the screen: the version itself keeps its English notes.
    QCOMPARE(showcaseVersion.notes, elite.notes);
    QCOMPARE(RecipeWorkbench::shownNotes(m_session->myRecipeFamilies().at(0).versions.at(0)), elite.notes);
}

void TestRecipesTabLoading::emptyListShowsTheWorkspaceEmptyState_data()
{
    QTest::addColumn<bool>("lab");
    QTest::addColumn<QString>("title");

    QTest::addRow("My Recipes") << false << "No saved recipes";
    QTest::addRow("Recipe Lab") << true << "Recipe Lab is empty";
}

void TestRecipesTabLoading::emptyListShowsTheWorkspaceEmptyState()
{
    QFETCH(bool, lab);
    QFETCH(QString, title);

    install({});
    if (lab)
        m_tab->setMode(RecipeWorkspace::RecipeLab);
    else
        m_tab->refreshRecipeList();
    // Without rows there is no current row, which the table reports as -1.
    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), -1);
    QVERIFY(!part<UiEmptyStateWidget>("recipeListEmptyState")->isHidden());
    // Collects the texts of labels and buttons alike, so the check does not depend on which child
    // shows the title. If it fails, the message lists everything the widget shows.
    const QStringList texts = [this] {
        QStringList all;
        for (const QLabel *label : part<UiEmptyStateWidget>("recipeListEmptyState")->findChildren<QLabel *>())
            all << label->text();
        for (const QPushButton *button :
             part<UiEmptyStateWidget>("recipeListEmptyState")->findChildren<QPushButton *>())
            all << button->text();
        return all;
    }();
    QVERIFY2(texts.contains(title), qPrintable(texts.join(QLatin1Char('|'))));

    // Rows clear it again.
    install({family(QStringLiteral("One"))}, {family(QStringLiteral("One"))});
    m_tab->refreshRecipeList();
    QVERIFY(part<UiEmptyStateWidget>("recipeListEmptyState")->isHidden());
}

void TestRecipesTabLoading::labSelectorListsLabFamilies()
{
    install({}, {});
    m_tab->setMode(RecipeWorkspace::RecipeLab);
    // An empty Lab still has one entry, a placeholder. The selector is disabled along with it, so
    // the placeholder cannot be chosen as if it were a recipe.
    QCOMPARE(part<QComboBox>("recipeLabRecipeSelector")->count(), 1);
    QCOMPARE(part<QComboBox>("recipeLabRecipeSelector")->itemText(0), QStringLiteral("No lab recipes"));
    QVERIFY(!part<QComboBox>("recipeLabRecipeSelector")->isEnabled());

    // "Hidden" has no active version and gets no row, so the four families become rows 0 to 2.
    // "Beta" is family 2 but row 1, which tells a list row apart from a family index in the checks
    // below.
    install({}, {family(QStringLiteral("Alpha")), family(QStringLiteral("Hidden"), QStringLiteral("i")),
                 family(QStringLiteral("Beta"), QStringLiteral("a"), {}, RecipeType::Popup),
                 family(QStringLiteral("Gamma (Popup)"), QStringLiteral("a"), {}, RecipeType::Popup)});
    m_tab->setMode(RecipeWorkspace::RecipeLab);
    // Row 1 is "Beta". The last check expects the selector to have moved to the same entry as the
    // list.
    m_tab->refreshRecipeList(1);
    QVERIFY(part<QComboBox>("recipeLabRecipeSelector")->isEnabled());
    QCOMPARE(part<QComboBox>("recipeLabRecipeSelector")->count(), 3);
    QCOMPARE(part<QComboBox>("recipeLabRecipeSelector")->itemText(1), QStringLiteral("Beta (popup)"));
    // A name that carries its type already (new recipes get it) is not suffixed twice.
    QCOMPARE(part<QComboBox>("recipeLabRecipeSelector")->itemText(2), QStringLiteral("Gamma (Popup)"));
    // The data is the list row, so the family without a row is not counted.
    QCOMPARE(part<QComboBox>("recipeLabRecipeSelector")->itemData(1).toInt(), 1);
    QCOMPARE(part<QComboBox>("recipeLabRecipeSelector")->currentIndex(), 1);
}

void TestRecipesTabLoading::versionSelectorStates_data()
{
    // Each label is built from separate facts: active or not gives Current or Historical, locked
    // or not gives Production or Draft. "La" therefore reads Historical and Production for v1,
    // Current and Draft for v2.
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QList<double>>("grams"); // amount of the single line per version
    QTest::addColumn<QStringList>("expected");

    // The draft's 100 g equal the locked version's 100 g, so nothing is marked. In the next case
    // 120 g against 100 g adds "Modified" to the draft alone.
    QTest::addRow("locked then equal draft") << "La" << QList<double>{100, 100}
                                             << QStringList{"v1 — Historical • Production", "v2 — Current • Draft"};
    QTest::addRow("locked then changed draft")
        << "La" << QList<double>{100, 120}
        << QStringList{"v1 — Historical • Production", "v2 — Current • Draft • Modified"};
    // "Modified" is against a locked version: a family never locked has nothing it could be modified from.
    QTest::addRow("draft without locked version is not modified")
        << "ia" << QList<double>{100, 120} << QStringList{"v1 — Historical • Draft", "v2 — Current • Draft"};
    QTest::addRow("current production") << "il" << QList<double>{100, 100}
                                        << QStringList{"v1 — Historical • Draft", "v2 — Current • Production"};
}

void TestRecipesTabLoading::versionSelectorStates()
{
    QFETCH(QString, kinds);
    QFETCH(QList<double>, grams);
    QFETCH(QStringList, expected);

    RecipeFamily f = family(QStringLiteral("Base"), kinds);
    // Each version needs its own amount: the list is read with at(), so a data row with fewer
    // amounts than letters would go out of range.
    for (int i = 0; i < f.versions.size(); ++i)
        f.versions[i].items = {catalogLine(QStringLiteral("fishmeal"), QStringLiteral("fishmeal"), grams.at(i))};
    install({f});

    QStringList texts;
    for (int i = 0; i < part<QComboBox>("versionCombo")->count(); ++i)
        texts << part<QComboBox>("versionCombo")->itemText(i);
    QCOMPARE(texts, expected);
    QVERIFY(part<QComboBox>("versionCombo")->isEnabled());
    // Each data row makes its second version the active one, and the combo is expected to start on
    // the active version.
    QCOMPARE(part<QComboBox>("versionCombo")->currentIndex(), 1);
}

void TestRecipesTabLoading::loadingFillsTitleBadgeAndStatus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("badgeVisible");
    QTest::addColumn<QString>("lockText");

    QTest::addRow("draft") << "Base" << "a" << "✏ Draft" << false << "Lock";
    QTest::addRow("production") << "Base" << "l" << "Production" << true << "Unlock";
    // A right-to-left override the name opens and never closes.
    QTest::addRow("a name that turns its text around") << QStringLiteral("Base \u202Eevil") << "a" << "✏ Draft" << false
                                                       << "Lock";
}

void TestRecipesTabLoading::loadingFillsTitleBadgeAndStatus()
{
    QFETCH(QString, name);
    QFETCH(QString, kinds);
    QFETCH(QString, status);
    QFETCH(bool, badgeVisible);
    QFETCH(QString, lockText);

    install({family(name, kinds)});
    auto *titleLabel = part<QLabel>("recipeAnalysisTitleLabel");
    const QString title = titleLabel->text();
    // The isolate marks around the name are taken out before the texts are compared. They are
    // invisible, and their effect is checked separately through the layout below.
    QCOMPARE(QString(title).remove(QChar(0x2068)).remove(QChar(0x2069)), QStringLiteral("%1\nv1 • %2").arg(name, status));
    // Laid out as the label lays out its lines, "v1" stands left of the status: the name's
    // override ends with the name.
    QString lines = title;
    // QTextLayout handles a single paragraph, in which lines are parted by U+2028 instead of a
    // newline. Within one paragraph an override that is still open after the name would carry on
    // into the second line, and that is the case to catch.
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, titleLabel->font());
    layout.beginLayout();
    // The width is far larger than the text needs, so lines end only at the separator and never by
    // wrapping. The loop ends when createLine() returns an invalid line.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(10000);
    layout.endLayout();
    // Finds the first "v1" in the whole title, so a test name must not contain those two
    // characters.
    const int version = int(lines.indexOf(QStringLiteral("v1")));
    const int state = int(lines.indexOf(status));
    // Compares the horizontal positions of "v1" and the status. If the name's override reached
    // this line, it would run from right to left and "v1" would stand to the right of the status.
    QVERIFY2(layout.lineForTextPosition(version).cursorToX(version) < layout.lineForTextPosition(state).cursorToX(state),
             qPrintable(title));
    // The tab is not shown in this test, so isVisible() would be false for any part of it.
    // isVisibleTo() tells whether the badge would appear if the tab were shown.
    QCOMPARE(part<QLabel>("recipeProductionApprovedBadge")->isVisibleTo(m_tab.get()), badgeVisible);
    if (badgeVisible) {
        QCOMPARE(part<QLabel>("recipeProductionApprovedBadge")->text(), QStringLiteral("Production Approved"));
        QVERIFY(!part<QLabel>("productionApprovedIcon")->pixmap().isNull());
    }
    QCOMPARE(part<QLabel>("recipeVersionStatusLabel")->text(), QStringLiteral("Change summary:\nnote 1"));
    QCOMPARE(part<QPushButton>("versionLockButton")->text(), lockText);
    // Loading has to end with the editor's loading flag cleared, whichever version was loaded.
    QVERIFY(!m_tab->workbench()->editor().loading());
}

void TestRecipesTabLoading::loadingWithoutFamilyClearsTheEditor()
{
    // A locked version fills the title and the status and shows the badge, so each part checked
    // below has something to lose.
    install({family(QStringLiteral("Base"), QStringLiteral("l"))});
    QVERIFY(!part<QLabel>("recipeAnalysisTitleLabel")->text().isEmpty());
    const int refreshesBefore = m_tab->displayRefreshCount();

    setFamilies(RecipeWorkspace::MyRecipes, {});
    // The families are replaced without going through install(), and the load is then asked for by
    // hand, so the clearing is the work of this one call.
    m_tab->loadRecipeToEditor(false);
    QCOMPARE(part<QComboBox>("versionCombo")->count(), 0);
    QVERIFY(!part<QComboBox>("versionCombo")->isEnabled());
    QVERIFY(part<QLabel>("recipeAnalysisTitleLabel")->text().isEmpty());
    QVERIFY(part<QLabel>("recipeVersionStatusLabel")->text().isEmpty());
    QVERIFY(!part<QLabel>("recipeProductionApprovedBadge")->isVisibleTo(m_tab.get()));
    // No version to show: the display refresh runs at once.
    QCOMPARE(m_tab->displayRefreshCount(), refreshesBefore + 1);
}

void TestRecipesTabLoading::outOfRangeVersionFallsBackToActive_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("expected");

    // "iai" has indices 0 to 2 with the active version at 1. Index 9 lies outside and falls back
    // to 1, while index 2 is valid and stays although that version is inactive.
    QTest::addRow("beyond the versions: active") << "iai" << 9 << 1;
    QTest::addRow("inspected index is kept") << "iai" << 2 << 2;
    // With "iia" the active version is at index 2, so a fallback to the first or the second
    // version would be noticed.
    QTest::addRow("negative: active") << "iia" << -1 << 2;
}

void TestRecipesTabLoading::outOfRangeVersionFallsBackToActive()
{
    QFETCH(QString, kinds);
    QFETCH(int, selected);
    QFETCH(int, expected);

    install({family(QStringLiteral("Base"), kinds)});
    // The index is put straight into the selection, past the combo box, because the combo could
    // not offer 9 or -1. Both have to agree again after the load.
    m_tab->workbench()->selection().selectVersion(selected);
    m_tab->loadRecipeToEditor(false);
    QCOMPARE(m_tab->workbench()->selection().versionIndex(), expected);
    QCOMPARE(part<QComboBox>("versionCombo")->currentIndex(), expected);
}

void TestRecipesTabLoading::deferredRefreshRunsOnceForTheRecipeShown_data()
{
    QTest::addColumn<int>("between"); // 0 nothing, 1 switch recipe, 2 edit (revision bump)
    QTest::addColumn<int>("expectedRefreshes");

    QTest::addRow("nothing in between") << 0 << 1;
    QTest::addRow("switch in between: only the second runs") << 1 << 1;
    QTest::addRow("edit in between: none") << 2 << 0;
}

void TestRecipesTabLoading::deferredRefreshRunsOnceForTheRecipeShown()
{
    QFETCH(int, between);
    QFETCH(int, expectedRefreshes);

    install({family(QStringLiteral("First")), family(QStringLiteral("Second"))});
    // Runs whatever install() left in the event queue. A refresh still pending from it would
    // otherwise be counted with the ones under test.
    QCoreApplication::processEvents();
    const int before = m_tab->displayRefreshCount();

    selectRow(0);
    if (between == 1)
        selectRow(1);
    // A new revision makes the pending refresh out of date, so it has to drop out when its turn
    // comes instead of showing results for older lines.
    if (between == 2)
        m_tab->workbench()->editor().bumpRevision();
    // Deferred refreshes run here. After two selections in a row only the refresh for the recipe
    // still shown may count, so the difference is 1 and not 2.
    QCoreApplication::processEvents();
    QCOMPARE(m_tab->displayRefreshCount() - before, expectedRefreshes);
    if (expectedRefreshes > 0)
        QCOMPARE(m_tab->lastDisplayRefreshReason(), QStringLiteral("load_recipe"));
}

void TestRecipesTabLoading::theLastLoadStepShowsTheRecipe_data()
{
    QTest::addColumn<AppSession::LoadStage>("stage");
    QTest::addColumn<int>("refreshes");

    // Read after the window is up: start-up is not over.
    QTest::addRow("the production stores' step") << AppSession::LoadStage::ProductionLog << 0;
    // Finish is the step that has to bring the recipe up. The earlier step is there to show that
    // the tab does not react to just any progress of the load.
    QTest::addRow("the last step") << AppSession::LoadStage::Finish << 1;
}

void TestRecipesTabLoading::theLastLoadStepShowsTheRecipe()
{
    QFETCH(AppSession::LoadStage, stage);
    QFETCH(int, refreshes);

    // As start-up builds it: over a session whose stores are read but whose load has not ended.
    m_tab.reset();
    // Taken down from the outside in: the tab before the workbench, and both before the session is
    // replaced, so neither is left working on a session that is gone.
    m_workbench.reset();
    m_session = std::make_unique<AppSession>();
    // The new session gets its directory before any load step runs. It does not go through
    // openSession(), so its load is still open when the tab is built.
    m_session->setDataDirectory(m_dir->path());
    // The tab was reset above, so this call also builds the new one that the lines below use.
    install({family(QStringLiteral("Base"))});
    QVERIFY(m_tab->workbench()->selection().version());
    // A version is selected but has no analysis yet. This is the state the last load step has to
    // change and the earlier step has to leave alone.
    QVERIFY(!m_tab->workbench()->currentAnalysis());
    const int before = m_tab->displayRefreshCount();

    // Nobody calls the tab: it follows the session's load itself.
    m_session->runLoadStep(stage);
    QCOMPARE(m_tab->displayRefreshCount() - before, refreshes);
    QCOMPARE(m_tab->workbench()->currentAnalysis() != nullptr, refreshes > 0);
}

void TestRecipesTabLoading::loadingRepairsLineIndices_data()
{
    QTest::addColumn<bool>("showcase");
    QTest::addColumn<int>("announcements");

    // The index is repaired in both cases. They differ in whether the session announces the
    // change: once for the user's recipe and not at all for a showcase.
    QTest::addRow("user recipe is saved") << false << 1;
    QTest::addRow("showcase waits for a real change") << true << 0;
}

void TestRecipesTabLoading::loadingRepairsLineIndices()
{
    QFETCH(bool, showcase);
    QFETCH(int, announcements);

    InventoryIngredientRow row;
    // Stock has the ingredient at index 7 and the recipe line says 2, while both carry the id
    // "fishmeal". The repair has to go by the id to end at 7.
    row.ingredientIndex = 7;
    row.id = QStringLiteral("fishmeal");
    row.name = QStringLiteral("Fish meal");
    row.form = RecipeLineType::Dry;
    putStock({row});
    RecipeLine meal = catalogLine(QStringLiteral("fishmeal"), QStringLiteral("fishmeal"), 600);
    meal.ingredientIndex = 2;
    RecipeFamily f = family(QStringLiteral("Base"), QStringLiteral("a"), {meal});
    if (showcase)
        f.versions[0].versionNote = QStringLiteral("Built-in showcase preset");
    // Showcases are listed only with the setting on.
    m_settings.showPrebuiltRecipes = showcase;
    applySettings();
    install({f});
    QVERIFY(m_tab->workbench()->selection().version());

    const QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);
    // Loading through install() may already have repaired the line, so the stale 2 is put back.
    // The expected count of 0 for showcases also shows that this edit announces nothing by itself.
    editFamilies(RecipeWorkspace::MyRecipes,
                 [](QList<RecipeFamily> &list) { list[0].versions[0].items[0].ingredientIndex = 2; });
    m_tab->loadRecipeToEditor(false);
    QCOMPARE(m_tab->workbench()->selection().version()->items.at(0).ingredientIndex, 7);
    QCOMPARE(changed.count(), announcements);
}

// ---------------------------------------------------------------------------
// Table

void TestRecipesTabLoading::amountTexts_data()
{
    QTest::addColumn<bool>("percent");
    QTest::addColumn<double>("batchScale");
    QTest::addColumn<QList<RecipeLine>>("lines");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("expected");

    // Line amounts are per kilogram of dry mix, so a percentage is the amount divided by 1000: 125
    // gives 12.5 % and 95 gives 9.5 %.
    const RecipeLine dry125 = catalogLine(QStringLiteral("a"), QStringLiteral("a"), 125);
    const RecipeLine dry950 = catalogLine(QStringLiteral("b"), QStringLiteral("b"), 950);
    const RecipeLine liquid95 = catalogLine(QStringLiteral("c"), QStringLiteral("c"), 95, QStringLiteral("liquid"));
    QTest::addRow("percent: dry 125 g/kg") << true << 1.0 << QList<RecipeLine>{dry125} << 0 << "12.5 %";
    // One base for the whole column, the kilogram of dry mix: beside 950 g of dry lines (95.0 %), the 95 ml
    // of liquid are 9.5 %, not 10.0 % of the 950 g.
    QTest::addRow("percent: dry beside a liquid") << true << 1.0 << QList<RecipeLine>{dry950, liquid95} << 0 << "95.0 %";
    QTest::addRow("percent: liquid beside a Base Mix of 950")
        << true << 1.0 << QList<RecipeLine>{dry950, liquid95} << 1 << "9.5 %";
    QTest::addRow("percent: liquid without Base Mix") << true << 1.0 << QList<RecipeLine>{liquid95} << 0 << "9.5 %";
    // The two units treat a negative amount differently: -40 shows as 0.0 % here but as -40.0 g in
    // the last case.
    QTest::addRow("percent: negative dry shows 0")
        << true << 1.0 << QList<RecipeLine>{catalogLine(QStringLiteral("n"), QStringLiteral("n"), -40)} << 0 << "0.0 %";
    // In grams the amount grows with the batch: 40 × 2.5 gives 100.0 g. The flavour in the next
    // case follows the same rule, 10 × 2.5 = 25.0, but is shown in millilitres.
    QTest::addRow("grams: dry 40 at 2.5 kg")
        << false << 2.5 << QList<RecipeLine>{catalogLine(QStringLiteral("d"), QStringLiteral("d"), 40)} << 0
        << "100.0 g";
    QTest::addRow("grams: flavour 10 at 2.5 kg is poured")
        << false << 2.5
        << QList<RecipeLine>{catalogLine(QStringLiteral("f"), QStringLiteral("f"), 10, QStringLiteral("flavour"))} << 0
        << "25.0 ml";
    QTest::addRow("grams: negative dry keeps its sign")
        << false << 1.0 << QList<RecipeLine>{catalogLine(QStringLiteral("n"), QStringLiteral("n"), -40)} << 0
        << "-40.0 g";
}

void TestRecipesTabLoading::amountTexts()
{
    QFETCH(bool, percent);
    QFETCH(double, batchScale);
    QFETCH(QList<RecipeLine>, lines);
    QFETCH(int, row);
    QFETCH(QString, expected);

    install({family(QStringLiteral("Base"), QStringLiteral("a"), lines)});
    // The family has to be a draft for this click to work: the unit buttons are disabled on a
    // read-only version, and click() does nothing on a disabled button.
    part<QPushButton>(percent ? "recipePercentButton" : "recipeGramsButton")->click();
    m_tab->workbench()->setBatchWeight(batchScale);
    // The table is rebuilt after both the unit and the batch weight are set, so that its cells are
    // read with the two in effect.
    m_tab->refreshRecipeTable(false);
    QCOMPARE(part<QTableView>("recipeTable")->model()->rowCount(), lines.size());
    QCOMPARE(part<QTableView>("recipeTable")->model()->index(row, 1).data().toString(), expected);
    QCOMPARE(part<QTableView>("recipeTable")->model()->headerData(1, Qt::Horizontal).toString(),
             percent ? QStringLiteral("Amount (% of 1 kg dry mix)") : QStringLiteral("Amount"));
}

void TestRecipesTabLoading::selectionFollowsTheIngredient_data()
{
    QTest::addColumn<QString>("selectedId");
    QTest::addColumn<int>("expectedRow");

    // The lines b, a, c become a, c, b.
    QTest::addRow("moved down") << "b" << 2;
    QTest::addRow("moved up") << "a" << 0;
    QTest::addRow("line without id loses the selection") << "" << -1;
}

void TestRecipesTabLoading::selectionFollowsTheIngredient()
{
    QFETCH(QString, selectedId);
    QFETCH(int, expectedRow);

    const QList<RecipeLine> before{catalogLine(QStringLiteral("b"), QStringLiteral("b"), 10),
                                   catalogLine(QStringLiteral("a"), QStringLiteral("a"), 20),
                                   recipeLine(QStringLiteral("Unnamed"), 5),
                                   catalogLine(QStringLiteral("c"), QStringLiteral("c"), 30)};
    install({family(QStringLiteral("Base"), QStringLiteral("a"), before)});
    // Row 2 holds the line without an id and is the start for the case with an empty selectedId.
    // The loop replaces it only when an id is given.
    int startRow = 2;
    for (int i = 0; i < before.size(); ++i) {
        if (!selectedId.isEmpty() && before.at(i).ingredientId == selectedId)
            startRow = i;
    }
    // Column 1 holds the amount. Starting there, and not in column 0, lets the last check notice a
    // selection that kept its row but fell back to the first column.
    part<QTableView>("recipeTable")->setCurrentIndex(part<QTableView>("recipeTable")->model()->index(startRow, 1));

    QVERIFY(m_tab->workbench()->editor().setLines({before.at(1), before.at(3), before.at(0)}).ok);
    m_tab->refreshRecipeTable(false);
    QCOMPARE(part<QTableView>("recipeTable")->currentIndex().row(), expectedRow);
    // The column stays with the row: an amount selected before is the amount selected after.
    if (expectedRow >= 0)
        QCOMPARE(part<QTableView>("recipeTable")->currentIndex().column(), 1);
}

void TestRecipesTabLoading::readOnlyTableCannotBeEdited_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("inspect");
    QTest::addColumn<bool>("editable");

    QTest::addRow("draft") << "a" << -1 << true;
    QTest::addRow("locked active") << "l" << -1 << false;
    // Version 0 of "ia" is not locked. It is read-only because it is not the active version.
    QTest::addRow("older version inspected") << "ia" << 0 << false;
}

void TestRecipesTabLoading::readOnlyTableCannotBeEdited()
{
    QFETCH(QString, kinds);
    QFETCH(int, inspect);
    QFETCH(bool, editable);

    install({family(QStringLiteral("Base"), kinds, {catalogLine(QStringLiteral("a"), QStringLiteral("a"), 10)})});
    if (inspect >= 0)
        m_tab->inspectVersion(inspect, true);
    // Read-only is enforced by the view, through its edit triggers and its enabled state. The
    // model's flags checked below are the same in all three cases, so the amount cell reports
    // itself editable even under a lock.
    QCOMPARE(part<QTableView>("recipeTable")->editTriggers() != QAbstractItemView::NoEditTriggers, editable);
    QCOMPARE(part<QTableView>("recipeTable")->isEnabled(), editable);
    // Only the amount can be edited at all.
    QVERIFY(part<QTableView>("recipeTable")->model()->index(0, 1).flags().testFlag(Qt::ItemIsEditable));
    QVERIFY(!part<QTableView>("recipeTable")->model()->index(0, 0).flags().testFlag(Qt::ItemIsEditable));
    QVERIFY(!part<QTableView>("recipeTable")->model()->index(0, 2).flags().testFlag(Qt::ItemIsEditable));
}

void TestRecipesTabLoading::lineWithoutContributionIsNeutral()
{
    install({family(QStringLiteral("Base"), QStringLiteral("a"),
                    {catalogLine(QStringLiteral("a"), QStringLiteral("a"), 10)})});
    // The loading refresh explained the line; a rebuild after the shown analysis went shows it neutral.
    m_tab->invalidatePendingRecipeRefresh(QStringLiteral("test"));
    // Rebuilding the table without an analysis must not leave the former effect text in the cells.
    m_tab->refreshRecipeTable(false);
    // Column 3 holds the effect of the line. Its neutral state is both a text and a grey colour,
    // and the tip explains it further.
    const QModelIndex effect = part<QTableView>("recipeTable")->model()->index(0, 3);
    QCOMPARE(effect.data().toString(), QStringLiteral("No relevant effect"));
    QCOMPARE(effect.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(120, 120, 120));
    // The tip leads with the shown text, which a narrow column elides.
    QVERIFY(effect.data(Qt::ToolTipRole).toString().startsWith(QStringLiteral("No relevant effect\n\nNo direct contribution")));
}

void TestRecipesTabLoading::renamedIngredientIsShown()
{
    // An ingredient of the user's own, used in a recipe and on the Lab's catalog picker.
    const Ingredient own =
        TestSupport::identityRow(QStringLiteral("custom_meal"), QStringLiteral("Custom Meal"), QStringLiteral("dry"), true);
    QVERIFY(m_session->addIngredient(own).ok);
    const QList<RecipeLine> lines{catalogLine(QStringLiteral("custom_meal"), QStringLiteral("Custom Meal"), 10),
                                  catalogLine(QStringLiteral("other"), QStringLiteral("other"), 5)};
    // The recipe goes into the Lab because the picker lists the ingredient catalog there. In My
    // Recipes it lists the inventory.
    install({}, {family(QStringLiteral("Base"), QStringLiteral("a"), lines)});
    m_tab->setMode(RecipeWorkspace::RecipeLab);
    // Both lines must have survived loading, as the checks below read items 0 and 1.
    QCOMPARE(m_tab->workbench()->selection().version()->items.size(), qsizetype(2));
    int index = -1;
    // editIngredient() takes a catalog position and not an id, so the position is looked up first.
    // The loop stops at the first match, and an index still at -1 afterwards fails the test.
    for (int i = 0; i < m_session->catalog().size() && index < 0; ++i) {
        if (m_session->catalog().at(i).id == own.id)
            index = i;
    }
    QVERIFY(index >= 0);

    // Renamed in the catalog: the recipe's line and the picker show the new name, the other line keeps its own.
    Ingredient renamed = m_session->catalog().at(index);
    renamed.name = QStringLiteral("House Meal");
    QVERIFY(m_session->editIngredient(index, renamed, IngredientEditDiff::NameChanged).ok);

    // The test asks for no refresh after the edit, so the tab has to pick up the new name from the
    // session itself. The name is checked in the table's cell and in the stored line, since either
    // could be out of date alone.
    const auto *table = part<QTableView>("recipeTable");
    QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("House Meal"));
    QCOMPARE(table->model()->index(1, 0).data().toString(), QStringLiteral("other"));
    QCOMPARE(m_tab->workbench()->selection().version()->items.at(0).name, QStringLiteral("House Meal"));
    QCOMPARE(m_tab->workbench()->selection().version()->items.at(1).name, QStringLiteral("other"));
    const auto *picker = part<QTableWidget>("recipePickerTable");
    QStringList shown;
    for (int row = 0; row < picker->rowCount(); ++row)
        shown.append(picker->item(row, 0)->text());
    QVERIFY2(shown.contains(QStringLiteral("House Meal")), qPrintable(shown.join(QLatin1Char('|'))));
    // The old name must be gone as well. A picker that only added the new entry would pass the
    // check before this one.
    QVERIFY2(!shown.contains(QStringLiteral("Custom Meal")), qPrintable(shown.join(QLatin1Char('|'))));

    // An empty new name never clears the stored one.
    renamed.name.clear();
    // The edit with an empty name is accepted and reports ok, but the recipe line keeps "House
    // Meal". A line left without a name would show as a blank cell.
    QVERIFY(m_session->editIngredient(index, renamed, IngredientEditDiff::NameChanged).ok);
    QCOMPARE(m_tab->workbench()->selection().version()->items.at(0).name, QStringLiteral("House Meal"));
}

// ---------------------------------------------------------------------------
// Workspaces

void TestRecipesTabLoading::eachWorkspaceKeepsItsRow_data()
{
    QTest::addColumn<int>("myRow");
    QTest::addColumn<int>("labRowOnFirstVisit");

    QTest::addRow("row 3") << 3 << 0;
    QTest::addRow("row 0") << 0 << 0;
}

void TestRecipesTabLoading::eachWorkspaceKeepsItsRow()
{
    QFETCH(int, myRow);
    QFETCH(int, labRowOnFirstVisit);

    // The Lab has four families and therefore a row 3 as well. If My Recipes passed its row on,
    // the first visit would show 3 instead of the expected 0.
    install(numberedFamilies(5), numberedFamilies(4));
    selectRow(myRow);
    m_tab->setMode(RecipeWorkspace::RecipeLab);
    QCOMPARE(m_tab->workbench()->selection().workspace(), RecipeWorkspace::RecipeLab);
    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), labRowOnFirstVisit);
    // Row 2 differs from both values of myRow, so coming back to either workspace shows whether
    // the rows are kept apart.
    selectRow(2);
    m_tab->setMode(RecipeWorkspace::MyRecipes);
    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), myRow);
    // Beyond the highlighted row, the loaded version has to belong to it: family F3 for row 3.
    QCOMPARE(m_tab->workbench()->selection().version()->name, QStringLiteral("F%1").arg(myRow));
    m_tab->setMode(RecipeWorkspace::RecipeLab);
    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), 2);
}

void TestRecipesTabLoading::switchingToTheShownWorkspaceChangesNothing()
{
    install(numberedFamilies(3));
    selectRow(2);
    // No events are processed between this count and the last check, so only a refresh run inside
    // setMode() itself could make them differ.
    const int before = m_tab->displayRefreshCount();
    m_tab->setMode(RecipeWorkspace::MyRecipes);
    QCOMPARE(part<QTableWidget>("recipeList")->currentRow(), 2);
    QCOMPARE(m_tab->displayRefreshCount(), before);
}

void TestRecipesTabLoading::workspaceControls_data()
{
    QTest::addColumn<bool>("lab");
    QTest::addColumn<QString>("pickerHeader");

    QTest::addRow("My Recipes") << false << "Inventory";
    QTest::addRow("Recipe Lab") << true << "Ingredient Catalog";
}

void TestRecipesTabLoading::workspaceControls()
{
    QFETCH(bool, lab);
    QFETCH(QString, pickerHeader);

    install({family(QStringLiteral("Mine"))}, {family(QStringLiteral("Trial"))});
    // The switch weighs the workspace width again; a narrow one would close the navigation panel.
    m_tab->resize(1400, 800);
    m_tab->show();
    // The switch below has to happen in a window that is really on screen with its layout done.
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    if (lab)
        m_tab->setMode(RecipeWorkspace::RecipeLab);
    RecipesTab *tab = m_tab.get();
    // Each check is tied to lab or !lab, so the two data rows cover both directions: what one
    // workspace shows or enables, the other hides or disables.
    QCOMPARE(recipesTabPart<QTableWidget>(*tab, "recipePickerTable")->horizontalHeaderItem(0)->text(), pickerHeader);
    QCOMPARE(recipesTabPart<QPushButton>(*tab, "recipeLabModeButton")->isChecked(), lab);
    QCOMPARE(recipesTabPart<QPushButton>(*tab, "recipeMyRecipesModeButton")->isChecked(), !lab);
    QCOMPARE(recipesTabPart<QLabel>(*tab, "recipeLabModeNoticeLabel")->isVisibleTo(tab), lab);
    QCOMPARE(recipesTabPart<QWidget>(*tab, "recipeVersionRow")->isVisibleTo(tab), !lab);
    QCOMPARE(recipesTabPart<QTableWidget>(*tab, "recipeList")->isVisibleTo(tab), !lab);
    // In the Lab the selector takes the place of the recipe list, so exactly one of the two is
    // visible in either workspace.
    QCOMPARE(recipesTabPart<QComboBox>(*tab, "recipeLabRecipeSelector")->isVisibleTo(tab), lab);
    QCOMPARE(recipesTabPart<QPushButton>(*tab, "newRecipeButton")->isVisibleTo(tab), !lab);
    QCOMPARE(recipesTabPart<QPushButton>(*tab, "recipeSaveAsMyRecipeButton")->isVisibleTo(tab), lab);
    QCOMPARE(recipesTabPart<QPushButton>(*tab, "recipeSaveAsMyRecipeButton")->isEnabled(), lab);
    QCOMPARE(recipesTabPart<QPushButton>(*tab, "recipeGuidedBuilderButton")->isEnabled(), lab);
    QCOMPARE(recipesTabPart<QPushButton>(*tab, "recipeGuidedBuilderButton")->isVisibleTo(tab), lab);
    QCOMPARE(recipesTabPart<QPushButton>(*tab, "recipeExportRecipeButton")->isEnabled(), !lab);
    // Export is disabled in the Lab, and only there does the button carry a tip. The two lines
    // belong together: a disabled button without a tip would leave the user without a reason.
    QCOMPARE(recipesTabPart<QPushButton>(*tab, "recipeExportRecipeButton")->toolTip().isEmpty(), !lab);
    QCOMPARE(recipesTabPart<QPushButton>(*tab, "recipeAcceptInventoryButton")->isVisibleTo(tab), !lab);
    // No fingerprint provider: there is never anything to accept.
    QVERIFY(!recipesTabPart<QPushButton>(*tab, "recipeAcceptInventoryButton")->isEnabled());
}

void TestRecipesTabLoading::lockStateFollowsTheVersion_data()
{
    QTest::addColumn<QString>("kinds");
    QTest::addColumn<int>("inspect");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("backVisible");

    // An inspect value of -1 means the version stays the one chosen by loading. A version is
    // editable only if it is active and unlocked, while the way back appears only if the one shown
    // is not active.
    QTest::addRow("draft") << "a" << -1 << false << false;
    QTest::addRow("locked active") << "l" << -1 << true << false;
    QTest::addRow("older unlocked version inspected") << "ia" << 0 << true << true;
    QTest::addRow("active version inspected") << "ia" << 1 << false << false;
}

void TestRecipesTabLoading::lockStateFollowsTheVersion()
{
    QFETCH(QString, kinds);
    QFETCH(int, inspect);
    QFETCH(bool, readOnly);
    QFETCH(bool, backVisible);

    // 1000 g of a dry ingredient give the recipe a dry mass. Without it the hydration controls
    // could be disabled for that reason, and the checks on them would say nothing about the lock.
    install({family(QStringLiteral("Base"), kinds, {catalogLine(QStringLiteral("a"), QStringLiteral("a"), 1000)})});
    if (inspect >= 0) {
        // Moves the combo and then calls the handler with the same index, so the handler and the
        // combo agree on the version as they would after a user's choice.
        part<QComboBox>("versionCombo")->setCurrentIndex(inspect);
        m_tab->versionSelectionChanged(inspect);
    }
    RecipesTab *tab = m_tab.get();
    QCOMPARE(recipesTabPart<QPushButton>(*tab, "recipeRemoveIngredientButton")->isEnabled(), !readOnly);
    QCOMPARE(recipesTabPart<QPushButton>(*tab, "recipeGramsButton")->isEnabled(), !readOnly);
    QCOMPARE(recipesTabPart<QPushButton>(*tab, "recipePercentButton")->isEnabled(), !readOnly);
    // The hydration controls write the version: they follow the gate, not only the dry mass.
    QCOMPARE(recipesTabPart<QSlider>(*tab, "recipeHydrationSlider")->isEnabled(), !readOnly);
    QCOMPARE(recipesTabPart<QPushButton>(*tab, "recipeHydrationPresetButton60")->isEnabled(), !readOnly);
    QCOMPARE(recipesTabPart<QPushButton>(*tab, "recipeBackToCurrentButton")->isVisibleTo(tab), backVisible);
    // The tip follows the inspection and not the lock: a locked active version is read-only as
    // well but still carries the text for the current version.
    QCOMPARE(recipesTabPart<QComboBox>(*tab, "versionCombo")->toolTip(),
             backVisible ? QStringLiteral("Historical — read-only inspection")
                         : QStringLiteral("Current version (editable when unlocked)"));
    QCOMPARE(recipesTabPart<QPushButton>(*tab, "recipeDeleteVersionButton")->isEnabled(), !readOnly);
}

void TestRecipesTabLoading::editorEmptyState_data()
{
    QTest::addColumn<int>("setup"); // 0 no families, 1 family without lines, 2 family with lines, 3 rows but none selected
    QTest::addColumn<bool>("tableShown");

    // With no families at all the editor keeps showing its table, and the recipe list has its own
    // empty state for that case.
    QTest::addRow("no families shows the table") << 0 << true;
    QTest::addRow("no ingredients") << 1 << false;
    QTest::addRow("ingredients") << 2 << true;
    QTest::addRow("nothing selected") << 3 << false;
}

void TestRecipesTabLoading::editorEmptyState()
{
    QFETCH(int, setup);
    QFETCH(bool, tableShown);

    if (setup == 0)
        install({});
    else if (setup == 2)
        install({family(QStringLiteral("Base"), QStringLiteral("a"),
                        {catalogLine(QStringLiteral("a"), QStringLiteral("a"), 1)})});
    else
        install({family(QStringLiteral("Base"))});
    // Clears the current cell while the row stays in the list, which gives a list with recipes of
    // which none is selected.
    if (setup == 3)
        part<QTableWidget>("recipeList")->setCurrentCell(-1, -1);
    // The table and its empty state exclude each other, so the second check expects the opposite
    // of the first. isHidden() reads the widget's own flag and works although the tab is not
    // shown.
    QCOMPARE(!part<QTableView>("recipeTable")->isHidden(), tableShown);
    QCOMPARE(part<UiEmptyStateWidget>("recipeTableEmptyState")->isHidden(), tableShown);
}

// Supplies main() with the application object that widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestRecipesTabLoading)
#include "TestRecipesTabLoading.moc"
