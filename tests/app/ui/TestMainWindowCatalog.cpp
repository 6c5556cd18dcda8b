/*
 * Drives the real main window with a session loaded from a temporary folder, while its dialogs,
 * links and inventory are replaced by recorders. Before a test, init loads the session; makeWindow
 * then builds the window and attaches the recorders, and the test calls the window or emits one of
 * its signals. Results are read back from the session, the current tab, the open toasts and the
 * texts the recorders collected. The window works with raw pointers to the session and the
 * inventory, so cleanup takes the objects down in a fixed order.
 */
#include "app/ui/MainWindow.h"
#include "app/ui/MainWindowGeometryTrace.h"
#include "app/ui/MainWindowPrompts.h"
#include "catalog/IngredientEditDiff.h"
#include "models/IngredientFilterProxy.h"
#include "platform/Clock.h"
#include "platform/DiagnosticSwitches.h"
#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "support/CatalogSessionFixture.h"
#include "support/ScopedSwitch.h"
#include "support/ui/PaintCounter.h"
#include "ui/catalog/AddIngredientDialog.h"
#include "ui/catalog/CatalogInventoryLink.h"
#include "ui/catalog/CatalogTab.h"
#include "ui/catalog/CatalogTabPrompts.h"
#include "ui/common/ToastWidget.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "ui/settings/SettingsTab.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CatalogSessionFixture;

namespace {

/** An inventory that stocks into the session, as the inventory tab does, and records what it was asked. */
class FakeInventory : public CatalogInventoryLink
{
public:
    // Keeps a reference, so the session has to outlive this object; cleanup resets the inventory
    // before the session.
    explicit FakeInventory(AppSession &session) : session(session) {}

    // Appends to a copy of the list and hands the whole list back through setInventoryItems. It
    // does not look for an existing row, so a repeated index gives a second row, and the index
    // goes to at() unchecked.
    void addIngredientRow(int catalogIndex) override
    {
        calls << QStringLiteral("add:%1").arg(catalogIndex);
        QList<InventoryItem> items = session.inventoryItems();
        InventoryItem item;
        item.ingredientIndex = catalogIndex;
        item.ingredientId = session.catalog().at(catalogIndex).id;
        item.unit = session.catalog().at(catalogIndex).unit;
        items.append(item);
        session.setInventoryItems(items);
    }
    // Only records and reports success. The session's items stay as they were, so a test cannot
    // read a stocked quantity back from it.
    OperationStatus stockIngredient(int catalogIndex, double quantity) override
    {
        calls << QStringLiteral("stock:%1:%2").arg(catalogIndex).arg(quantity);
        return OperationStatus::success();
    }
    // Appends one list per call, so the size counts the requests while each entry keeps its keys
    // in the order given.
    void highlightIngredients(const QStringList &keys) override { highlighted << keys; }
    void focusPrimaryControl() override { calls << QStringLiteral("focus"); }

    AppSession &session;
    QStringList calls;
    QList<QStringList> highlighted;
};

// Answers the window's dialogs at once without opening one and writes what was asked as text. The
// window owns this object, so the log lives in the test's own list and stays readable after the
// prompts are replaced.
class RecordingPrompts : public MainWindowPrompts
{
public:
    explicit RecordingPrompts(QStringList &calls) : calls(calls) {}
    void failed(QWidget *, const UiFailureMessage &message) override
    {
        // Title and message are joined by a bar, for example "failed:Some title|Some text", so one
        // comparison covers both.
        calls << QStringLiteral("failed:") + message.title + QLatin1Char('|') + message.message;
    }
    void information(QWidget *, const QString &title, const QString &text) override
    {
        calls << QStringLiteral("information:") + title + QLatin1Char('|') + text;
    }
    void warning(QWidget *, const QString &title, const QString &) override
    {
        // The text is dropped here, so expectations on warnings depend on the title alone.
        calls << QStringLiteral("warning:") + title;
    }
    // Leaves no entry in the log, so a notice cannot upset the exact comparisons of m_prompted.
    // The flag behind the pointer is not written either.
    bool managedFolderNotice(QWidget *, const QString &, bool *) override { return false; }
    WelcomeAction welcome(QWidget *, const WelcomeStore &store, int forceSwitch, const WelcomeCounts &counts) override
    {
        // With 2 recipes, no stock, no records and no forcing, the entry begins "welcome:2,0,0
        // force=0 scope=", followed by organization and application.
        calls << QStringLiteral("welcome:%1,%2,%3 force=%4 scope=%5/%6")
                     .arg(counts.recipes)
                     .arg(counts.inventoryItems)
                     .arg(counts.productionRecords)
                     .arg(forceSwitch)
                     .arg(store.organization, store.application);
        // The window acts on this answer, so a test that wants a follow-up sets welcomeAnswer
        // before the dialog is asked for.
        return welcomeAnswer;
    }
    // Plays the scripted clicks while the call is still running. The steps open in list order, so
    // with several of them the last one decides where the window ends up.
    void quickStart(QWidget *, const std::function<void(const QString &)> &openStep) override
    {
        calls << QStringLiteral("quickStart");
        for (const QString &id : std::as_const(quickStartClicks))
            openStep(id);
    }
    bool openUrl(const QUrl &url) override
    {
        // Recorded before the answer is given, so a refused link still leaves its entry ahead of
        // the warning that follows.
        calls << QStringLiteral("openUrl:") + url.toString();
        return shellAccepts;
    }

    QStringList &calls;
    WelcomeAction welcomeAnswer = WelcomeAction::None;
    // Empty by default: the quick start is then recorded but opens no step.
    QStringList quickStartClicks;
    bool shellAccepts = true;
};

/** Adds or edits with the real dialog, filled as scripted. */
class FillingCatalogPrompts : public CatalogTabPrompts
{
public:
    // Must be set before a dialog is asked for; calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(AddIngredientDialog &)> fill;
    QStringList calls;

    // Builds the dialog but never runs it, so nothing waits for a user. The script fills the
    // fields, the state is read from them, and true stands for an accepted dialog.
    bool ingredientDialog(QWidget *, const IngredientCatalog *catalog, const Ingredient *loaded, const DisplayLanguage &,
                          AddIngredientDialogState *state) override
    {
        AddIngredientDialog dialog(catalog);
        if (loaded)
            dialog.loadIngredient(*loaded);
        // Runs after loadIngredient, so when editing the script overwrites loaded values and
        // leaves the others as they were.
        fill(dialog);
        *state = dialog.state();
        return true;
    }
    void warning(QWidget *, const QString &title, const QString &) override { calls << QStringLiteral("warning:") + title; }
    void critical(QWidget *, const QString &title, const QString &) override { calls << QStringLiteral("critical:") + title; }
    // This and the removal question are answered with yes and not logged, so calls holds only
    // warnings and errors.
    bool confirmCategoryMismatch(QWidget *, const QString &) override { return true; }
    bool confirmRemove(QWidget *) override { return true; }
};

// Gives one entry per open toast, its label texts joined by spaces. An empty list therefore means
// that no toast is open, not merely that none has text.
QStringList toastTexts()
{
    QStringList texts;
    for (ToastWidget *toast : ToastWidget::openToasts()) {
        const QList<QLabel *> labels = toast->findChildren<QLabel *>();
        QStringList parts;
        for (QLabel *label : labels)
            parts << label->text();
        texts << parts.join(QLatin1Char(' '));
    }
    return texts;
}

// Looks for a case-sensitive part of the text, so other labels in the toast do not matter.
bool anyToastContains(const QString &text)
{
    for (const QString &shown : toastTexts()) {
        if (shown.contains(text))
            return true;
    }
    return false;
}

// Deletes the toasts directly instead of closing them, so no turn of the event loop is needed
// before a test may expect an empty list again.
void closeToasts()
{
    for (ToastWidget *toast : ToastWidget::openToasts())
        delete toast;
}

} // namespace

// Qt Test runs init before and cleanup after each test function and each data row, so rows share
// neither window nor session. A slot ending in _data supplies the rows for the slot of the same
// name without the ending.
class TestMainWindowCatalog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void catalogTabFillsTheFirstSlot();
    void doubleClickStocksOnce();
    void withoutInventoryNothingIsStocked();
    void labIngredientsAreStockedOnce();
    void missingIngredientsAreStockedWhereTheUserIs();
    void recipeIngredientsJoinMyIngredients_data();
    void recipeIngredientsJoinMyIngredients();
    void addToastOnlyAfterTheFileWasWritten_data();
    void addToastOnlyAfterTheFileWasWritten();
    void editRefreshesWhatItTouches_data();
    void editRefreshesWhatItTouches();
    void restoreFromTheSettings();
    void welcomeActions_data();
    void welcomeActions();
    void quickStartKeys_data();
    void quickStartKeys();
    void welcomeAtStartup_data();
    void welcomeAtStartup();
    void welcomeOnRequest();
    void refusedLinksWarn_data();
    void refusedLinksWarn();
    void overtakenFadeIsDropped();
    void firstTurnSwitchDoesNotFade();
    void fadePaintsTheEnteredPageOnce();
    void geometryTraceCountsOffScreenFrames_data();
    void geometryTraceCountsOffScreenFrames();
    void geometryTraceOnlyWithTheSwitch();

private:
    // The returned pointer is borrowed: m_window keeps ownership, and the pointer is dead after
    // the next makeWindow or cleanup.
    MainWindow *makeWindow();

    QTemporaryDir m_home;
    QTemporaryDir m_install;
    // Replaced for each test, unlike m_home and m_install, which serve the whole run.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<MainWindow> m_window;
    // Lives as long as the test object, so it outlasts its use as the installed clock. Time it was
    // advanced by is not taken back.
    ManualClock m_clock;
    std::unique_ptr<FakeInventory> m_inventory;
    // RecordingPrompts writes here by reference. Tests clear it just before the action they check,
    // so entries from building or showing the window do not count.
    QStringList m_prompted;
};

void TestMainWindowCatalog::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Has to precede the first settings access, which happens in init; a path looked up earlier
    // would not follow the variable.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
    QStandardPaths::setTestModeEnabled(true);
    setInstallDataDirOverride(m_install.path());
}

void TestMainWindowCatalog::init()
{
    // Settings outlive a single test, so without this a value stored by one test would steer the
    // next.
    QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN")).clear();
    m_root = std::make_unique<QTemporaryDir>();
    // The data folder lies inside m_root, so whatever the session saves there disappears with the
    // temporary directory.
    m_session = loadedSession(m_root->filePath(QStringLiteral("data")));
    m_prompted.clear();
}

// The order matters. The window goes first because it points to the inventory and the session,
// then the inventory, which refers to the session, then the session, and last the folder it works
// in. Qt Test also calls this after a failed test, so the steps do not rely on a test having
// reached its end.
void TestMainWindowCatalog::cleanup()
{
    closeToasts();
    m_window.reset();
    m_inventory.reset();
    m_session.reset();
    m_root.reset();
    // Removing the variable alone is not enough: the switches are applied again so the next test
    // starts without the trace.
    qunsetenv("QVN_GEOMETRY_TRACE");
    applyDiagnosticSwitches();
    // Takes out the hand-moved clock that restoreFromTheSettings installs, so later tests do not
    // run on standing time.
    Clock::setInstance(nullptr);
}

// May be called twice in one test. The old window is destroyed when m_window is assigned, before
// the old inventory is replaced, so no window is left holding a link to a dead inventory.
MainWindow *TestMainWindowCatalog::makeWindow()
{
    m_window = std::make_unique<MainWindow>(m_session.get(), nullptr, nullptr);
    // The unique_ptr owns the window. If closing deleted it as well, the pointer would dangle and
    // the next reset would delete it a second time.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    // Attached only after construction, so a prompt raised inside the constructor would not reach
    // this recorder.
    m_window->setPrompts(std::make_unique<RecordingPrompts>(m_prompted));
    m_inventory = std::make_unique<FakeInventory>(*m_session);
    m_window->setInventoryLink(m_inventory.get());
    return m_window.get();
}

void TestMainWindowCatalog::catalogTabFillsTheFirstSlot()
{
    MainWindow *w = makeWindow();
    QVERIFY(w->catalogTab());
    // The cast is needed because QCOMPARE wants both sides to have the same type.
    QCOMPARE(w->tabs()->widget(MainWindow::CatalogTab), static_cast<QWidget *>(w->catalogTab()));
    QCOMPARE(w->tabs()->tabText(0), QStringLiteral("Ingredient Catalog"));
    // The loaded catalog shows three dry ingredients; restoreFromTheSettings builds on this number
    // when it expects four after adding one.
    QCOMPARE(w->catalogTab()->proxy(CatalogTab::DryPage)->rowCount(), 3);
}

void TestMainWindowCatalog::doubleClickStocksOnce()
{
    MainWindow *w = makeWindow();
    const int index = indexOf(*m_session, QStringLiteral("salmon_oil"));
    w->addCatalogIngredientToInventory(index);
    QCOMPARE(m_session->inventoryItems().size(), 1);
    QCOMPARE(m_session->inventoryItems().first().ingredientIndex, index);
    QVERIFY2(anyToastContains(QStringLiteral("Salmon Oil added to inventory")), qPrintable(toastTexts().join('|')));
    // A stocked ingredient counts as used.
    QCOMPARE(m_session->catalog().at(index).usageCount, 1);
    // Leaves only the second request's toast for the next check.
    closeToasts();

    w->addCatalogIngredientToInventory(index);
    QCOMPARE(m_session->inventoryItems().size(), 1);
    QVERIFY2(anyToastContains(QStringLiteral("Salmon Oil already in inventory")), qPrintable(toastTexts().join('|')));
    // The fake would add a second row without complaint, so a single recorded call shows that the
    // window itself stops the repeated request.
    QCOMPARE(m_inventory->calls, QStringList{QStringLiteral("add:%1").arg(index)});
}

void TestMainWindowCatalog::withoutInventoryNothingIsStocked()
{
    MainWindow *w = makeWindow();
    // Detaches the fake again, so the three ways of stocking below have to cope with a null link.
    w->setInventoryLink(nullptr);
    w->addCatalogIngredientToInventory(indexOf(*m_session, QStringLiteral("fishmeal")));
    w->onAddLabIngredientsToInventory({QStringLiteral("fishmeal")});
    w->onAddMissingIngredients({QStringLiteral("fishmeal")});
    QVERIFY(m_session->inventoryItems().isEmpty());
    QVERIFY(toastTexts().isEmpty());
    // The recipes tab is where a new window starts, so this shows that no request switched tabs.
    QCOMPARE(w->tabs()->currentIndex(), int(MainWindow::RecipesTab));
}

void TestMainWindowCatalog::labIngredientsAreStockedOnce()
{
    MainWindow *w = makeWindow();
    // An id, its display name and an upper-case name with a bracketed addition all mean the same
    // ingredient, and the last key matches nothing. Four keys therefore give one row and a toast
    // that counts one.
    w->onAddLabIngredientsToInventory({QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"),
                                       QStringLiteral("KRILL MEAL (fresh)"), QStringLiteral("no such thing")});
    QCOMPARE(m_session->inventoryItems().size(), 1);
    QVERIFY2(anyToastContains(QStringLiteral("Added 1 ingredient(s) to Inventory with quantity 0.")),
             qPrintable(toastTexts().join('|')));
    // The inventory receives the resolved id once, not the spellings that were passed in.
    QCOMPARE(m_inventory->highlighted, (QList<QStringList>{{QStringLiteral("krill_meal")}}));
    QCOMPARE(w->tabs()->currentIndex(), int(MainWindow::RecipesTab));
    closeToasts();

    // Everything already stocked: no toast, still highlighted.
    w->onAddLabIngredientsToInventory({QStringLiteral("krill_meal")});
    QVERIFY(toastTexts().isEmpty());
    QCOMPARE(m_inventory->highlighted.size(), 2);
}

void TestMainWindowCatalog::missingIngredientsAreStockedWhereTheUserIs()
{
    MainWindow *w = makeWindow();
    // The request comes from the optimization preview, which stays open over the insights.
    w->tabs()->setCurrentIndex(MainWindow::InsightsTab);
    // A name, an id and an unknown key: two rows result, and the unknown key is skipped without a
    // message.
    w->onAddMissingIngredients({QStringLiteral("Molasses"), QStringLiteral("scopex"), QStringLiteral("nothing")});
    QCOMPARE(m_session->inventoryItems().size(), 2);
    QCOMPARE(w->tabs()->currentIndex(), int(MainWindow::InsightsTab));
    // Both entries are ids in the order of the request, although the first was given by name.
    QCOMPARE(m_inventory->highlighted, (QList<QStringList>{{QStringLiteral("molasses"), QStringLiteral("scopex")}}));
    QVERIFY(toastTexts().isEmpty());
}

void TestMainWindowCatalog::recipeIngredientsJoinMyIngredients_data()
{
    QTest::addColumn<int>("source");
    // The usage count expected afterwards; the ingredient becomes owned in every row, even where
    // this is 0.
    QTest::addColumn<int>("uses");

    QTest::addRow("added from the picker counts a use") << 1 << 1;
    QTest::addRow("an optimizer result counts a use") << 9 << 1;
    QTest::addRow("acquired without use") << 7 << 0;
}

void TestMainWindowCatalog::recipeIngredientsJoinMyIngredients()
{
    QFETCH(int, source);
    QFETCH(int, uses);

    MainWindow *w = makeWindow();
    const int krill = indexOf(*m_session, QStringLiteral("krill_meal"));
    const int whey = indexOf(*m_session, QStringLiteral("whey_protein"));
    QVERIFY(krill >= 0 && whey >= 0);
    // Owned and the count are checked beforehand, so the values found after the call can only come
    // from it.
    QVERIFY(!m_session->catalog().at(krill).owned);
    QCOMPARE(m_session->catalog().at(krill).usageCount, 0);

    w->recipesTab()->workbench()->recordIngredientUses({QStringLiteral("krill_meal")}, IngredientUsageSource(source));
    QVERIFY(m_session->catalog().at(krill).owned);
    QCOMPARE(m_session->catalog().at(krill).usageCount, uses);
    // Only the named ingredient is touched.
    QVERIFY(!m_session->catalog().at(whey).owned);
}

void TestMainWindowCatalog::addToastOnlyAfterTheFileWasWritten_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addRow("written: success toast") << true;
    QTest::addRow("not written: error box, no toast") << false;
}

void TestMainWindowCatalog::addToastOnlyAfterTheFileWasWritten()
{
    QFETCH(bool, writable);
    MainWindow *w = makeWindow();
    auto prompts = std::make_unique<FillingCatalogPrompts>();
    // Ownership moves to the tab below; this pointer stays usable as long as the tab keeps these
    // prompts.
    FillingCatalogPrompts *script = prompts.get();
    script->fill = [](AddIngredientDialog &dialog) {
        dialog.nameEdit()->setText(QStringLiteral("Tiger Nut Crush"));
        // Searches by the data stored with the entry, not by the text shown, so a translated label
        // would not matter.
        dialog.categoryCombo()->setCurrentIndex(dialog.categoryCombo()->findData(QStringLiteral("Plant Protein")));
    };
    w->catalogTab()->setPrompts(std::move(prompts));
    if (!writable)
        m_session->sealWrites();
    w->catalogTab()->addIngredient();
    // Holds for both rows: the ingredient stays in the catalog in memory even when writing is
    // refused. Only the message differs.
    QCOMPARE(m_session->catalog().last().name, QStringLiteral("Tiger Nut Crush"));
    QCOMPARE(anyToastContains(QStringLiteral("Ingredient \"Tiger Nut Crush\" added to catalog")), writable);
    QCOMPARE(script->calls, writable ? QStringList() : QStringList{QStringLiteral("critical:Save failed")});
}

void TestMainWindowCatalog::editRefreshesWhatItTouches_data()
{
    // The flags are cast to quint32 in the rows because QFETCH needs exactly the type of the
    // column.
    QTest::addColumn<quint32>("flags");
    QTest::addColumn<bool>("pushed");
    QTest::addRow("rename: names only, no new analysis") << quint32(IngredientEditDiff::NameChanged) << false;
    QTest::addRow("identity mapping: analysis runs again") << quint32(IngredientEditDiff::IdentityMappingChanged)
                                                           << true;
    QTest::addRow("protein: analysis runs again") << quint32(IngredientEditDiff::NutritionChanged) << true;
    QTest::addRow("notes: nothing downstream") << quint32(IngredientEditDiff::NotesChanged) << false;
}

void TestMainWindowCatalog::editRefreshesWhatItTouches()
{
    QFETCH(quint32, flags);
    QFETCH(bool, pushed);
    MainWindow *w = makeWindow();
    const int index = indexOf(*m_session, QStringLiteral("fishmeal"));
    // Without a stocked row the window would have nothing whose name could be refreshed.
    w->addCatalogIngredientToInventory(index);
    QCOMPARE(w->inventoryRows().size(), 1);
    // Read after stocking, so a push caused by that step is not credited to the edit.
    const int before = w->downstreamPushCount();
    Ingredient edited = m_session->catalog().at(index);
    edited.name = QStringLiteral("Fishmeal LT");
    edited.hasIdentityMapping = true;
    edited.identityMapping.canonicalIngredientId = QStringLiteral("krill_meal");
    edited.identityMapping.confirmationSource = 3;
    // The edited record is the same in every row; only the flags differ. The notes row also
    // carries the new name, yet no push may follow, which shows that the window goes by the flags
    // and not by comparing records.
    QVERIFY(m_session->editIngredient(index, edited, flags).ok);
    QCOMPARE(w->downstreamPushCount() > before, pushed);
    // The window's stock rows carry the new name whichever way they were refreshed.
    if (flags & (IngredientEditDiff::NameChanged | IngredientEditDiff::IdentityMappingChanged
                 | IngredientEditDiff::NutritionChanged))
        QCOMPARE(w->inventoryRows().first().name, QStringLiteral("Fishmeal LT"));
}

void TestMainWindowCatalog::restoreFromTheSettings()
{
    // The dated copy of the catalog is named by the second: time moves by hand.
    Clock::setInstance(&m_clock);
    MainWindow *w = makeWindow();
    Ingredient own;
    own.id = QStringLiteral("own_mix");
    own.name = QStringLiteral("Own Mix");
    own.form = RecipeLineType::Dry;
    own.category = QStringLiteral("Cereal");
    // Marks the entry as the user's own; it is expected to survive the restore, while the renamed
    // catalog entry gets its old name back.
    own.userAdded = true;
    QVERIFY(m_session->addIngredient(own).ok);
    Ingredient renamed = m_session->catalog().at(indexOf(*m_session, QStringLiteral("whey_protein")));
    renamed.name = QStringLiteral("My Whey");
    QVERIFY(m_session->editIngredient(indexOf(*m_session, QStringLiteral("whey_protein")), renamed,
                                      IngredientEditDiff::NameChanged)
                .ok);
    // Emits the signal the settings tab would send. The result is checked on the next line without
    // waiting, so the restore has to finish within the emit.
    emit w->settingsTab()->restoreDefaultIngredientCatalogRequested();
    QCOMPARE(m_prompted,
             QStringList{QStringLiteral("information:Ingredient Catalog|Ingredient catalog restored successfully.")});
    QCOMPARE(m_session->catalog().at(indexOf(*m_session, QStringLiteral("whey_protein"))).name,
             QStringLiteral("Whey Protein"));
    QVERIFY(indexOf(*m_session, QStringLiteral("own_mix")) >= 0);
    // The three dry ingredients of the loaded catalog plus the one added above.
    QCOMPARE(w->catalogTab()->proxy(CatalogTab::DryPage)->rowCount(), 4);

    // A failed write says so and still shows the restored catalog.
    m_prompted.clear();
    m_clock.advanceMs(1000); // a new second, so the second restore's dated copy gets a name of its own
    m_session->sealWrites();
    // The return value reports the failed write, although the restore in memory went through.
    QVERIFY(!w->restoreDefaultIngredientCatalog(true));
    QCOMPARE(m_prompted.size(), 1);
    // Only the beginning is compared, so whatever follows in the message is left open.
    QVERIFY2(m_prompted.first().startsWith(QStringLiteral(
                 "failed:Restore Default Ingredient Catalog|Catalog was restored in memory but could not be saved.")),
             qPrintable(m_prompted.first()));
}

void TestMainWindowCatalog::welcomeActions_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("tab");
    // The value -1 means that the row makes no statement about the workspace.
    QTest::addColumn<int>("workspace");
    QTest::addColumn<QStringList>("inventoryCalls");
    QTest::addColumn<QStringList>("prompts");
    // The test starts on this tab, so a row that expects it says that the action must not switch.
    // The copies are plain int because a streamed value must have the column's type.
    const int settings = MainWindow::SettingsTabIndex;
    const int recipes = MainWindow::RecipesTab;
    const int myRecipes = int(RecipeWorkspace::MyRecipes);
    const int lab = int(RecipeWorkspace::RecipeLab);
    QTest::addRow("0 my recipes") << 0 << recipes << myRecipes << QStringList() << QStringList();
    QTest::addRow("1 recipe lab") << 1 << recipes << lab << QStringList() << QStringList();
    QTest::addRow("2 guided builder opens the lab") << 2 << recipes << lab << QStringList() << QStringList();
    QTest::addRow("3 catalog") << 3 << int(MainWindow::CatalogTab) << -1 << QStringList() << QStringList();
    QTest::addRow("4 my inventory") << 4 << int(MainWindow::InventoryTab) << -1 << QStringList{"focus"} << QStringList();
    // The focus call is part of the expectation: opening the inventory also hands the keyboard to
    // its main control.
    QTest::addRow("5 quick start") << 5 << settings << -1 << QStringList() << QStringList{"quickStart"};
    QTest::addRow("6 settings") << 6 << settings << -1 << QStringList() << QStringList();
    QTest::addRow("7 batches") << 7 << int(MainWindow::BatchesTab) << -1 << QStringList() << QStringList();
    QTest::addRow("8 production log") << 8 << int(MainWindow::ProductionLogTab) << -1 << QStringList() << QStringList();
    QTest::addRow("9 website") << 9 << settings << -1 << QStringList()
                               << QStringList{"openUrl:https://www.quorvane.com"};
    QTest::addRow("10 support") << 10 << settings << -1 << QStringList()
                                << QStringList{"openUrl:mailto:support@quorvane.com"};
    QTest::addRow("11 nothing") << 11 << settings << -1 << QStringList() << QStringList();
    // Numbers just outside 0 to 11 have to be ignored without switching tabs or asking anything.
    QTest::addRow("outside the range") << 12 << settings << -1 << QStringList() << QStringList();
    QTest::addRow("negative") << -1 << settings << -1 << QStringList() << QStringList();
}

void TestMainWindowCatalog::welcomeActions()
{
    QFETCH(int, action);
    QFETCH(int, tab);
    QFETCH(int, workspace);
    QFETCH(QStringList, inventoryCalls);
    QFETCH(QStringList, prompts);
    MainWindow *w = makeWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The focus check at the end needs a window that is shown and active.
    w->activateWindow();
    // Start from the other workspace, so the switch is seen.
    if (workspace == int(RecipeWorkspace::MyRecipes))
        w->recipesTab()->setMode(RecipeWorkspace::RecipeLab);
    else
        w->recipesTab()->setMode(RecipeWorkspace::MyRecipes);
    // Comes after the workspace was set, so the action starts from the settings tab whatever
    // setMode did to the tabs.
    w->tabs()->setCurrentIndex(MainWindow::SettingsTabIndex);
    m_prompted.clear();
    w->handleWelcomeAction(action);
    QCOMPARE(w->tabs()->currentIndex(), tab);
    QCOMPARE(m_inventory->calls, inventoryCalls);
    QCOMPARE(m_prompted, prompts);
    if (workspace >= 0)
        QCOMPARE(int(w->recipesTab()->workbench()->selection().workspace()), workspace);
    // Typing after "Open Catalog" goes straight into the search.
    if (action == int(WelcomeAction::OpenCatalog))
        QCOMPARE(w->focusWidget(), static_cast<QWidget *>(w->catalogTab()->searchEdit()));
}

void TestMainWindowCatalog::quickStartKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("tab");
    // Also the starting tab, so an unknown key is recognized by the tab staying as it was.
    const int settings = MainWindow::SettingsTabIndex;
    QTest::addRow("catalog") << "catalog" << int(MainWindow::CatalogTab);
    QTest::addRow("inventory") << "inventory" << int(MainWindow::InventoryTab);
    QTest::addRow("settings_data") << "settings_data" << settings;
    QTest::addRow("other case does nothing") << "Catalog" << settings;
    QTest::addRow("padded key does nothing") << " catalog" << settings;
    QTest::addRow("unknown key") << "about" << settings;
}

void TestMainWindowCatalog::quickStartKeys()
{
    QFETCH(QString, key);
    QFETCH(int, tab);
    MainWindow *w = makeWindow();
    w->tabs()->setCurrentIndex(MainWindow::SettingsTabIndex);
    w->openQuickStartStep(key);
    QCOMPARE(w->tabs()->currentIndex(), tab);
}

void TestMainWindowCatalog::welcomeAtStartup_data()
{
    // An invalid QVariant means that the key is absent, which is not the same as a stored false:
    // false in the newer key outweighs true in the older one.
    QTest::addColumn<QVariant>("doNotShowAgain");
    QTest::addColumn<QVariant>("shown");
    // Empty stands for a switch without a value; "0" is a value that was set but forces nothing.
    QTest::addColumn<QByteArray>("force");
    QTest::addColumn<bool>("opens");
    QTest::newRow("fresh install") << QVariant() << QVariant() << QByteArray() << true;
    QTest::newRow("only the older key") << QVariant() << QVariant(true) << QByteArray() << false;
    QTest::newRow("newer key wins") << QVariant(false) << QVariant(true) << QByteArray() << true;
    QTest::newRow("switched off") << QVariant(true) << QVariant() << QByteArray() << false;
    QTest::newRow("forced open") << QVariant(true) << QVariant() << QByteArray("1") << true;
    QTest::newRow("zero forces nothing") << QVariant(true) << QVariant() << QByteArray("0") << false;
    QTest::newRow("a word forces nothing") << QVariant(true) << QVariant() << QByteArray("yes") << false;
}

void TestMainWindowCatalog::welcomeAtStartup()
{
    QFETCH(QVariant, doNotShowAgain);
    QFETCH(QVariant, shown);
    QFETCH(QByteArray, force);
    QFETCH(bool, opens);
    // A scope of its own, which the clearing in init does not reach; the test therefore empties it
    // at both ends.
    const WelcomeStore store{QStringLiteral("QvnTests"), QStringLiteral("WelcomeAtStartup"), {}};
    QSettings settings(store.organization, store.application);
    settings.clear();
    if (doNotShowAgain.isValid())
        settings.setValue(WelcomeSettings::kDoNotShowAgain, doNotShowAgain);
    if (shown.isValid())
        settings.setValue(WelcomeSettings::kShown, shown);
    // Writes the values out before the window reads the same scope through its own settings
    // object.
    settings.sync();
    // Held in a local variable so that the switch stays in force until the test returns, including
    // the wait below.
    const std::unique_ptr<ScopedSwitch> forced = force.isEmpty()
                                                     ? std::make_unique<ScopedSwitch>("QVN_SHOW_WELCOME")
                                                     : std::make_unique<ScopedSwitch>("QVN_SHOW_WELCOME", force);
    MainWindow *w = makeWindow();
    w->setWelcomeStore(store);
    m_prompted.clear();
    w->maybeShowWelcomeDialog();
    // QByteArray::toInt gives 0 for an empty value and for "yes", so only the row with "1" expects
    // force=1.
    const int forceValue = force.toInt();
    // The checklist counts the production records: the box waits for their read.
    // A loaded machine reads them late: the wait is generous, the expectation exact.
    QTRY_COMPARE_WITH_TIMEOUT(m_prompted,
                              opens ? QStringList{QStringLiteral("welcome:%1,0,0 force=%2 scope=QvnTests/WelcomeAtStartup")
                                                      .arg(w->recipesTab()->workbench()->selection().familiesOf(RecipeWorkspace::MyRecipes).size())
                                                      .arg(forceValue)}
                                    : QStringList(),
                              20000);
    // A failed comparison returns before this line, which is why the scope is also cleared at the
    // start.
    settings.clear();
}

void TestMainWindowCatalog::welcomeOnRequest()
{
    MainWindow *w = makeWindow();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // The window takes ownership, but the pointer is kept so the answer can be changed later
    // without attaching new prompts.
    auto *prompts = new RecordingPrompts(m_prompted);
    prompts->welcomeAnswer = WelcomeAction::ShowQuickStart;
    // Two steps in a row: the production log opens first and the recipes replace it, so the
    // recipes tab is the one expected below.
    prompts->quickStartClicks = {QStringLiteral("production_log"), QStringLiteral("my_recipes")};
    w->setPrompts(std::unique_ptr<MainWindowPrompts>(prompts));
    w->tabs()->setCurrentIndex(MainWindow::SettingsTabIndex);
    m_prompted.clear();
    // F1 on a tab without help of its own opens the welcome dialog whatever the stored choice; its quick start
    // then leads on.
    QTest::keyClick(w, Qt::Key_F1);
    QCOMPARE(m_prompted.size(), 2);
    QVERIFY2(m_prompted.at(0).startsWith(QStringLiteral("welcome:")), qPrintable(m_prompted.at(0)));
    QCOMPARE(m_prompted.at(1), QStringLiteral("quickStart"));
    QCOMPARE(w->tabs()->currentIndex(), int(MainWindow::RecipesTab));
    QCOMPARE(w->recipesTab()->workbench()->selection().workspace(), RecipeWorkspace::MyRecipes);
    // The settings tab's button goes the same way.
    m_prompted.clear();
    // With no follow-up action chosen, the request must leave the welcome entry alone in the log.
    prompts->welcomeAnswer = WelcomeAction::None;
    emit w->settingsTab()->requestShowWelcomeDialog();
    QCOMPARE(m_prompted.size(), 1);
}

void TestMainWindowCatalog::refusedLinksWarn_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("warning");
    QTest::newRow("website") << int(WelcomeAction::OpenWebsite) << "warning:Open Website";
    QTest::newRow("support") << int(WelcomeAction::ContactSupport) << "warning:Contact Support";
}

void TestMainWindowCatalog::refusedLinksWarn()
{
    QFETCH(int, action);
    QFETCH(QString, warning);
    MainWindow *w = makeWindow();
    auto *prompts = new RecordingPrompts(m_prompted);
    // The link is refused as if the desktop had no program for it.
    prompts->shellAccepts = false;
    w->setPrompts(std::unique_ptr<MainWindowPrompts>(prompts));
    m_prompted.clear();
    w->handleWelcomeAction(action);
    // First the attempt to open the link, then the warning; the order shows that the warning
    // answers the refusal.
    QCOMPARE(m_prompted.size(), 2);
    QCOMPARE(m_prompted.at(1), warning);
}

void TestMainWindowCatalog::overtakenFadeIsDropped()
{
    MainWindow *w = makeWindow();
    w->resize(1000, 700);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // Fades are off at first and come on only as the event loop runs, so the switches below must
    // wait for this.
    QTRY_VERIFY(w->tabTransitionsEnabled());
    QSignalSpy fades(w, &MainWindow::tabFadeStarted);
    // Compared relative to this value, because showing the window may already have moved the
    // counter.
    const int generation = w->tabTransitionGeneration();
    w->tabs()->setCurrentIndex(MainWindow::SettingsTabIndex);
    // Follows without a turn of the event loop, so the first fade is still pending when it is
    // overtaken.
    w->tabs()->setCurrentIndex(MainWindow::CatalogTab);
    // Both switches count, though only one fade may start: from 5 the counter goes to 7 while the
    // signal arrives once.
    QCOMPARE(w->tabTransitionGeneration(), generation + 2);
    QTRY_COMPARE(fades.count(), 1);
    // Gives a dropped fade time to appear by mistake; counting right after the first signal would
    // miss it.
    QTest::qWait(50);
    QCOMPARE(fades.count(), 1);
    // The signal's first argument is the page being entered, here the target of the second switch.
    QCOMPARE(fades.first().first().value<QWidget *>(), w->tabs()->widget(MainWindow::CatalogTab));

    // Switching to the page already shown schedules nothing.
    w->beginClickedTabTransition(MainWindow::CatalogTab);
    QCOMPARE(w->tabTransitionGeneration(), generation + 2);
}

void TestMainWindowCatalog::firstTurnSwitchDoesNotFade()
{
    MainWindow *w = makeWindow();
    QSignalSpy fades(w, &MainWindow::tabFadeStarted);
    // The window was neither shown nor has the event loop run since it was built, so transitions
    // are still off.
    QVERIFY(!w->tabTransitionsEnabled());
    const int generation = w->tabTransitionGeneration();
    w->tabs()->setCurrentIndex(MainWindow::SettingsTabIndex);
    QCOMPARE(w->tabTransitionGeneration(), generation);
    // Lets the event loop run, to show that a switch made too early is not faded afterwards.
    QTest::qWait(50);
    QCOMPARE(fades.count(), 0);
}

void TestMainWindowCatalog::fadePaintsTheEnteredPageOnce()
{
    MainWindow *w = makeWindow();
    w->resize(1000, 700);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTRY_VERIFY(w->tabTransitionsEnabled());
    // Both pages built and shown once, so what follows is the fade alone.
    w->tabs()->setCurrentIndex(MainWindow::SettingsTabIndex);
    // Ends the fade at once, so the next switch starts from a settled page.
    w->stopTabTransition();
    w->tabs()->setCurrentIndex(MainWindow::CatalogTab);
    w->stopTabTransition();
    // Lets outstanding paints pass before the counter is installed; otherwise they would be
    // charged to the fade.
    QTest::qWait(50);

    QWidget *entered = w->tabs()->widget(MainWindow::SettingsTabIndex);
    PaintCounter counter;
    // An event filter sees the events of this one object, so paints delivered to its child widgets
    // are not counted.
    entered->installEventFilter(&counter);
    QSignalSpy fades(w, &MainWindow::tabFadeStarted);
    w->tabs()->setCurrentIndex(MainWindow::SettingsTabIndex);
    QTRY_COMPARE(fades.count(), 1);
    // The fade runs its frames over pictures of the two pages: the entered page is drawn
    // beneath the fade's first frame, which keeps its pixels, and again only where it lays
    // itself out once more after showing; not for every frame, nor when the fade ends.
    QTest::qWait(400);
    // Closes the count before it is judged, so a later repaint cannot change it.
    entered->removeEventFilter(&counter);
    QVERIFY2(counter.paints <= 2, qPrintable(QString::number(counter.paints)));
}

void TestMainWindowCatalog::geometryTraceCountsOffScreenFrames_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("offScreen");
    // The test function passes the same rectangle as a literal; the two have to be changed
    // together.
    const QRect available(0, 0, 1600, 1000);
    QTest::addRow("inside") << QRect(100, 100, 800, 600) << false;
    // Up to 8 px beyond an edge is tolerated. Here the left edge lies at -8 and still counts as
    // inside, while the bottom row, moved by 9, is already off screen.
    QTest::addRow("8 px past the left edge") << available.translated(-8, 0) << false;
    QTest::addRow("20 px past the left edge") << available.translated(-20, 0) << true;
    QTest::addRow("9 px past the bottom") << available.translated(0, 9) << true;
    QTest::addRow("8 px past the right") << available.translated(8, 0) << false;
}

void TestMainWindowCatalog::geometryTraceCountsOffScreenFrames()
{
    QFETCH(QRect, frame);
    QFETCH(bool, offScreen);
    QCOMPARE(MainWindowGeometryTrace::isOffScreen(frame, QRect(0, 0, 1600, 1000)), offScreen);
    // Without a known screen area nothing counts as off screen, not even the frames that lie
    // outside above.
    QVERIFY(!MainWindowGeometryTrace::isOffScreen(frame, QRect()));
}

void TestMainWindowCatalog::geometryTraceOnlyWithTheSwitch()
{
    {
        MainWindow *w = makeWindow();
        // Without the switch the window makes no trace at all, so the accessor returns null and
        // callers have to check it.
        QVERIFY(!w->geometryTrace());
        m_window.reset();
    }
    qputenv("QVN_GEOMETRY_TRACE", "1");
    // The variable takes effect through this call, and it must come before the window is built,
    // since the trace already records during construction.
    applyDiagnosticSwitches();
    MainWindow *w = makeWindow();
    MainWindowGeometryTrace *trace = w->geometryTrace();
    QVERIFY(trace);
    // The first start's switch to the recipes tab was recorded while the window was built.
    QStringList events;
    for (const GeometrySample &sample : trace->samples())
        events << sample.event;
    QVERIFY2(events.contains(QStringLiteral("TabChanged")), qPrintable(events.join(',')));
    // The window has not been shown yet, so the samples so far come from building it.
    QVERIFY(!events.contains(QStringLiteral("Show")));
    w->tabs()->setCurrentIndex(MainWindow::SettingsTabIndex);
    QCOMPARE(trace->samples().last().event, QStringLiteral("TabChanged"));
    QCOMPARE(trace->samples().last().context, QStringLiteral("SettingsTab"));
    // The sample also carries the size hint of the page entered, which must be a usable size even
    // while the window is hidden.
    QVERIFY(trace->samples().last().pageMinimumSizeHint.isValid());
    w->resize(900, 600);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(trace->samples().last().context, QStringLiteral("SettingsTab"));
    // The whole trace is searched, because other events may be recorded after the window appears.
    bool sawShow = false;
    for (const GeometrySample &sample : trace->samples())
        sawShow = sawShow || sample.event == QLatin1String("Show");
    QVERIFY(sawShow);
    // Sequence numbers start at 0 and equal the position in the list, so a lost or reordered
    // sample would be noticed.
    for (int i = 0; i < trace->samples().size(); ++i)
        QCOMPARE(trace->samples().at(i).sequence, i);
}

// Supplies main with an application object, which the widgets need. The moc output is included
// below because the Q_OBJECT class is declared in a source file rather than a header.
QTEST_MAIN(TestMainWindowCatalog)
#include "TestMainWindowCatalog.moc"
