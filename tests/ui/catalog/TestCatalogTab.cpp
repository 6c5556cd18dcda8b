#include "catalog/IngredientAmino.h"
#include "core/Vocabulary.h"
#include "models/IngredientFilterProxy.h"
#include "models/IngredientTableModel.h"
#include "platform/Clock.h"
#include "platform/DebounceTimer.h"
#include "platform/InstallDataPath.h"
#include "platform/InterfaceLanguage.h"
#include "session/AppSession.h"
#include "support/CatalogSessionFixture.h"
#include "support/ui/ThemeForScope.h"
#include "ui/catalog/AddIngredientDialog.h"
#include "ui/catalog/CatalogTab.h"
#include "ui/catalog/CatalogTabPrompts.h"
#include "ui/catalog/IngredientInfoPanel.h"
#include "ui/catalog/IngredientTagFilterButton.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/theme/TintedIcon.h"
#include "workbench/catalog/CatalogWorkbench.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

using namespace CatalogSessionFixture;

namespace {

/** What the scripted dialogs were asked and answer. */
struct PromptScript
{
    /** Fills the real dialog as the user would; empty means the dialog is cancelled. */
    std::function<void(AddIngredientDialog &)> fill;
    // Both answers default to yes, so a test that does not care about a question passes through it
    // and needs to set just the answer it wants to refuse.
    bool confirmMismatch = true;
    bool confirmRemove = true;
    // Kept in the order of asking and compared as a whole list, so an extra, missing or repeated
    // prompt fails a test just as a wrong one does.
    QStringList calls;
    QString lastText;
};

// Stands in for the modal prompts, which would otherwise block the test waiting for a user. The
// tab owns this object, while the script belongs to the test, so the test can change answers and
// read the log after handing the object over.
class ScriptedCatalogPrompts : public CatalogTabPrompts
{
public:
    explicit ScriptedCatalogPrompts(PromptScript &script) : script(script) {}

    // A null loaded ingredient means adding, otherwise editing. The call is logged before the
    // cancel check, so a cancelled dialog still appears in the log, and the state is written on
    // the accepting path alone.
    bool ingredientDialog(QWidget *, const IngredientCatalog *catalog, const Ingredient *loaded, const DisplayLanguage &,
                          AddIngredientDialogState *state) override
    {
        script.calls << (loaded ? QStringLiteral("dialog:edit") : QStringLiteral("dialog:add"));
        if (!script.fill)
            return false;
        // A real dialog is built but not executed, so its widgets and its conversion to a state
        // take part in the test without an event loop of their own.
        AddIngredientDialog dialog(catalog);
        if (loaded)
            dialog.loadIngredient(*loaded);
        // Runs after the loading above, so for an edit the script overrides just the fields it
        // touches and the others keep the ingredient's values.
        script.fill(dialog);
        *state = dialog.state();
        return true;
    }
    void warning(QWidget *, const QString &title, const QString &text) override
    {
        // The title becomes part of the log entry, for example "warning:Duplicate ingredient", so
        // one comparison covers both the kind of message and its heading. The body goes to
        // lastText separately.
        script.calls << QStringLiteral("warning:") + title;
        script.lastText = text;
    }
    void critical(QWidget *, const QString &title, const QString &text) override
    {
        script.calls << QStringLiteral("critical:") + title;
        script.lastText = text;
    }
    bool confirmCategoryMismatch(QWidget *, const QString &text) override
    {
        script.calls << QStringLiteral("mismatch");
        script.lastText = text;
        return script.confirmMismatch;
    }
    bool confirmRemove(QWidget *) override
    {
        script.calls << QStringLiteral("remove");
        return script.confirmRemove;
    }

    // A reference, not a copy: the script has to stay at the same address for as long as the tab
    // holds this object. That is why init() assigns a new value to m_script and does not create
    // another one.
    PromptScript &script;
};

// Picks the entry by its stored data and not by the text on display, so the choice does not depend
// on the wording. A key the combo lacks is reported by name; the check leaves this helper, not the
// calling test function.
void selectCategory(AddIngredientDialog &dialog, const QString &storageKey)
{
    const int index = dialog.categoryCombo()->findData(storageKey);
    QVERIFY2(index >= 0, qPrintable(storageKey));
    dialog.categoryCombo()->setCurrentIndex(index);
}

} // namespace

// Slots ending in _data supply the rows for the slot of the same name. Qt Test calls init() and
// cleanup() around each row, so rows do not see one another's changes to the catalog.
class TestCatalogTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void viewKeys_data();
    void viewKeys();
    void iconColourFollowsTheWindow_data();
    void iconColourFollowsTheWindow();
    void startsOnDryWithCounts();
    void searchPicksThePage_data();
    void searchPicksThePage();
    void searchWaitsForThePause();
    void emptyPageSaysWhy_data();
    void emptyPageSaysWhy();
    void removeNeedsAUserRow();
    void compactViewShrinksRows();
    void addRefusals_data();
    void addRefusals();
    void categoryMismatchAsksFirst_data();
    void categoryMismatchAsksFirst();
    void renameKeepsTheSelection();
    void editWithoutNameWarns();
    void changedFormMovesThePage();
    void removeAsksAndRemoves_data();
    void removeAsksAndRemoves();
    void favouriteStarKeepsTheDetails();
    void rowAsksForStock_data();
    void rowAsksForStock();
    void footerCountsTheShownRows_data();
    void footerCountsTheShownRows();
    void editShowsTheNewValuesAtOnce();
    void showcaseStockSaysWhereItCameFrom_data();
    void showcaseStockSaysWhereItCameFrom();
    void aminoColumnHoldsItsWords_data();
    void aminoColumnHoldsItsWords();
    void overviewValuesHoldTheirPhrases_data();
    void overviewValuesHoldTheirPhrases();

private:
    QTableView *selectRow(const QString &id);
    QStringList panelTexts() const;

    // Shared by the whole run, unlike the root directory below, which is replaced for each test.
    QTemporaryDir m_install;
    // From here to the tab, each member is used by the one after it. Keep this order, since
    // members are destroyed from last to first.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<CatalogWorkbench> m_workbench;
    std::unique_ptr<CatalogTab> m_tab;
    // Not reset between tests, so its time carries over. Code using it should rely on differences
    // in time, not on an absolute start.
    ManualClock m_clock;
    PromptScript m_script;
};

void TestCatalogTab::initTestCase()
{
    // Sends the standard writable locations to Qt's test directories, so a run does not touch the
    // user's own settings and data.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_install.isValid());
    setInstallDataDirOverride(m_install.path());
}

// Builds the chain from the bottom up, because the workbench takes the session's pointer and the
// tab takes the workbench's.
void TestCatalogTab::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    m_session = loadedSession(m_root->filePath(QStringLiteral("data")));
    m_workbench = std::make_unique<CatalogWorkbench>(m_session.get());
    m_tab = std::make_unique<CatalogTab>(m_workbench.get());
    // Clears the answers and the log of the previous test, and drops its fill function, which may
    // hold references to that test's local variables.
    m_script = PromptScript();
    m_tab->setPrompts(std::make_unique<ScriptedCatalogPrompts>(m_script));
    m_tab->resize(1200, 800);
}

// Runs after a failed test as well, so a test that stops halfway does not leave the manual clock
// installed for the next one. The objects then go in the order tab, workbench, session, directory,
// so that nothing outlives what it points to.
void TestCatalogTab::cleanup()
{
    Clock::setInstance(nullptr);
    m_tab.reset();
    m_workbench.reset();
    m_session.reset();
    m_root.reset();
}

// Goes from an id to a catalog position, from the ingredient's form to a page, and through that
// page's proxy to a row in the view. It expects a row that the page currently shows, so call it
// before setting a filter that would hide the row.
QTableView *TestCatalogTab::selectRow(const QString &id)
{
    const int index = indexOf(*m_session, id);
    const std::optional<RecipeLineType> form = m_session->catalog().at(index).form;
    // The form is optional, and an empty optional compares unequal to both values, so an
    // ingredient without a form lands on page 0 together with the dry ones.
    const int page = form == RecipeLineType::Liquid ? 1 : form == RecipeLineType::Flavour ? 2 : 0;
    // The page comes to the front before the row is selected, because callers go on to read the
    // tab's current ingredient and use its edit and remove actions.
    m_tab->typeTabs()->setCurrentIndex(page);
    QTableView *view = m_tab->view(page);
    IngredientFilterProxy *proxy = m_tab->proxy(page);
    const QModelIndex cell = proxy->mapFromSource(m_tab->model()->index(index, IngredientTableModel::NameColumn));
    view->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    return view;
}

// The numbers are the expected values of the filter enum. The first row pins that surrounding
// spaces and letter case are ignored, the last that an unrecognised key falls back to 0 and is not
// an error.
void TestCatalogTab::viewKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("view");
    QTest::addRow("favourites, padded and lower case") << " favourites " << 2;
    QTest::addRow("my ingredients") << "MY_INGREDIENTS" << 1;
    QTest::addRow("hidden") << "hidden" << 4;
    QTest::addRow("all") << "ALL" << 0;
    QTest::addRow("unknown means all") << "STARRED" << 0;
}

void TestCatalogTab::viewKeys()
{
    QFETCH(QString, key);
    QFETCH(int, view);
    QCOMPARE(int(catalogViewFilterFromKey(key)), view);
    // The view combo carries the same keys, so its choice reaches the lists.
    const int entry = m_tab->viewCombo()->findData(catalogViewFilterKey(CatalogViewFilter(view)));
    QVERIFY(entry >= 0);
    // The entry was looked up by the key derived from the number, not by the raw input. So "
    // favourites " still leads to the entry for 2, and "STARRED" to the entry for 0.
    m_tab->viewCombo()->setCurrentIndex(entry);
    QCOMPARE(m_tab->proxy(CatalogTab::DryPage)->viewMode(), view);
}

// For a grey with three equal channels the luminance equals the channel value, so the last two
// rows sit on either side of the limit: 139 still gets the light icon colour, 140 already gets the
// dark one.
void TestCatalogTab::iconColourFollowsTheWindow_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("icon");
    QTest::addRow("dark window") << QColor(53, 53, 53) << QColor(232, 234, 237);
    QTest::addRow("white window") << QColor(Qt::white) << QColor(31, 41, 51);
    QTest::addRow("luminance 139") << QColor(139, 139, 139) << QColor(232, 234, 237);
    QTest::addRow("luminance 140 counts as light") << QColor(140, 140, 140) << QColor(31, 41, 51);
}

void TestCatalogTab::iconColourFollowsTheWindow()
{
    QFETCH(QColor, window);
    QFETCH(QColor, icon);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    QCOMPARE(themeIconColor(palette), icon);
}

// Pins the fixture that other tests count on: three dry, three liquid and two flavour ingredients.
// A change to the fixture shows up here first, and the row counts further down have to follow it.
void TestCatalogTab::startsOnDryWithCounts()
{
    QCOMPARE(m_tab->typeTabs()->currentIndex(), int(CatalogTab::DryPage));
    QCOMPARE(m_tab->countLabel(0)->text(), QStringLiteral("Dry: 3"));
    QCOMPARE(m_tab->countLabel(1)->text(), QStringLiteral("Liquid: 3"));
    QCOMPARE(m_tab->countLabel(2)->text(), QStringLiteral("Flavour: 2"));
    // isHidden() is used because the tab is not shown in this test: isVisible() would be false for
    // all three labels and could not tell them apart.
    QVERIFY(!m_tab->countLabel(0)->isHidden());
    QVERIFY(m_tab->countLabel(1)->isHidden());
    QVERIFY(m_tab->countLabel(2)->isHidden());
    QCOMPARE(m_tab->proxy(0)->rowCount(), 3);
    QCOMPARE(m_tab->proxy(1)->rowCount(), 3);
    QCOMPARE(m_tab->proxy(2)->rowCount(), 2);
    // Nothing is selected at the start, so there is no row for either button to act on.
    QVERIFY(!m_tab->editButton()->isEnabled());
    QVERIFY(!m_tab->removeButton()->isEnabled());
    QVERIFY(m_tab->emptyLabel()->isHidden());
    m_tab->typeTabs()->setCurrentIndex(CatalogTab::FlavourPage);
    QVERIFY(m_tab->countLabel(0)->isHidden());
    QVERIFY(!m_tab->countLabel(2)->isHidden());
}

// The start page differs from the expected page wherever a switch is being tested. "fish" starts
// on Liquid, which has hits of its own, and must still move to Dry; "zzqx" matches nothing and
// must stay on Liquid.
void TestCatalogTab::searchPicksThePage_data()
{
    QTest::addColumn<int>("startPage");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("firstId");
    QTest::addColumn<QString>("emptyText");
    const QString noMatch = QStringLiteral("No matching ingredients\nTry another search term or clear the active filters.");
    QTest::addRow("flavour hits only") << 0 << "scopex" << 2 << "scopex" << "";
    QTest::addRow("no hits keeps the page") << 1 << "zzqx" << 1 << "" << noMatch;
    QTest::addRow("dry and liquid hits: dry first") << 1 << "fish" << 0 << "fishmeal" << "";
    QTest::addRow("liquid hits only") << 2 << "molasses" << 1 << "molasses" << "";
}

void TestCatalogTab::searchPicksThePage()
{
    QFETCH(int, startPage);
    QFETCH(QString, query);
    QFETCH(int, page);
    QFETCH(QString, firstId);
    QFETCH(QString, emptyText);
    m_tab->typeTabs()->setCurrentIndex(startPage);
    // The spy has to exist before the text changes, otherwise the first signal could be missed and
    // the counts below would be off by one.
    QSignalSpy applied(m_tab.get(), &CatalogTab::catalogSearchApplied);
    m_tab->searchEdit()->setText(query);
    // The search is applied after a delay, so this keeps the event loop running until the signal
    // arrives. Reading the page straight after setText() would show the state before the search.
    QTRY_COMPARE(applied.count(), 1);
    QCOMPARE(m_tab->typeTabs()->currentIndex(), page);
    if (firstId.isEmpty()) {
        // Without hits there is no current ingredient, and -1 stands for that.
        QCOMPARE(m_tab->currentCatalogIndex(), -1);
    } else {
        // The first hit is selected by the search itself; the test has not clicked on anything.
        QCOMPARE(m_tab->currentCatalogIndex(), indexOf(*m_session, firstId));
        QCOMPARE(m_tab->view(page)->selectionModel()->selectedRows().size(), 1);
    }
    QCOMPARE(m_tab->emptyLabel()->isHidden(), emptyText.isEmpty());
    if (!emptyText.isEmpty())
        QCOMPARE(m_tab->emptyLabel()->text(), emptyText);

    // Clearing the search brings the rows, and no explanation, back.
    m_tab->searchEdit()->clear();
    QTRY_COMPARE(applied.count(), 2);
    QVERIFY(m_tab->emptyLabel()->isHidden());
    // With the search gone the page holds its full fixture content again: two rows for Flavour,
    // three for Dry or Liquid.
    QCOMPARE(m_tab->proxy(page)->rowCount(), page == 2 ? 2 : 3);
}

void TestCatalogTab::searchWaitsForThePause()
{
    // The pause is measured on a clock moved by hand: no real wait can race it.
    Clock::setInstance(&m_clock);
    // From here on time passes only through advanceMs(). The four keystrokes come at 0, 150, 300
    // and 450 ms, and the loop ends at 600 ms, which is 150 ms into the last pause.
    QSignalSpy applied(m_tab.get(), &CatalogTab::catalogSearchApplied);
    // Keystrokes 150 ms apart: together longer than the pause, each shorter.
    for (const QString &prefix : {QStringLiteral("s"), QStringLiteral("sc"), QStringLiteral("sco"),
                                  QStringLiteral("scop")}) {
        m_tab->searchEdit()->setText(prefix);
        m_clock.advanceMs(150);
    }
    // Each keystroke only restarts the pause; the lists have not been touched yet.
    QVERIFY(m_tab->searchDebounceTimer()->isActive());
    QCOMPARE(m_tab->searchDebounceTimer()->interval(), 200);
    QCOMPARE(applied.count(), 0);
    // Both flavour rows are still listed, which shows that the filter has not run early without
    // its signal.
    QCOMPARE(m_tab->proxy(CatalogTab::FlavourPage)->rowCount(), 2);
    // 150 + 49 = 199 ms since the last keystroke, one short of the interval. Events are processed
    // so that a signal queued too early would be counted.
    m_clock.advanceMs(49);
    QCoreApplication::processEvents();
    QCOMPARE(applied.count(), 0);
    // Reaches 200 ms exactly. The count is read without processing events, so the search has to be
    // applied within the advance itself.
    m_clock.advanceMs(1);
    QCOMPARE(applied.count(), 1);
    // More than another whole interval goes by without a second signal, so one pause applies the
    // search once.
    m_clock.advanceMs(300);
    QCoreApplication::processEvents();
    QCOMPARE(applied.count(), 1);
    QCOMPARE(m_tab->typeTabs()->currentIndex(), int(CatalogTab::FlavourPage));
}

// An empty text means that the label must stay hidden. The last two rows use the same unmatched
// tag and differ in the view: under a special view the view's own explanation wins, under all
// ingredients there is none.
void TestCatalogTab::emptyPageSaysWhy_data()
{
    QTest::addColumn<QString>("viewKey");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("text");
    QTest::addRow("hidden, nothing hidden") << "HIDDEN" << "" << "No hidden ingredients.";
    QTest::addRow("favourites, none yet") << "FAVOURITES" << "" << "No favourite ingredients yet.";
    QTest::addRow("my ingredients, none yet")
        << "MY_INGREDIENTS" << ""
        << "No ingredients have been added to My Ingredients yet.\nRight-click an ingredient and choose Add to My "
           "Ingredients.";
    QTest::addRow("tag filter under hidden: the view's own text") << "HIDDEN" << "NO_SUCH_TAG" << "No hidden ingredients.";
    QTest::addRow("tag filter under all: no text") << "ALL" << "NO_SUCH_TAG" << "";
}

void TestCatalogTab::emptyPageSaysWhy()
{
    QFETCH(QString, viewKey);
    QFETCH(QString, tag);
    QFETCH(QString, text);
    if (!tag.isEmpty()) {
        // The selection is set first and the signal emitted by hand afterwards, as if the user had
        // just picked the tag, so listeners find the new tags when they react.
        m_tab->tagButton()->setSelectedTags({tag});
        emit m_tab->tagButton()->tagsChanged();
    }
    m_tab->viewCombo()->setCurrentIndex(m_tab->viewCombo()->findData(viewKey));
    // Holds for all rows and gives the label check its meaning: the page really is empty, whether
    // or not a text explains it.
    QCOMPARE(m_tab->proxy(CatalogTab::DryPage)->rowCount(), 0);
    QCOMPARE(m_tab->emptyLabel()->isHidden(), text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(m_tab->emptyLabel()->text(), text);
}

// Editing is open to built-in rows, removing is tied to rows the user added. The same page is used
// for both halves, so the difference comes from the ingredient and not from the form.
void TestCatalogTab::removeNeedsAUserRow()
{
    selectRow(QStringLiteral("fishmeal"));
    QVERIFY(m_tab->editButton()->isEnabled());
    QVERIFY(!m_tab->removeButton()->isEnabled());
    Ingredient own;
    own.id = QStringLiteral("own_mix");
    own.name = QStringLiteral("Own Mix");
    own.form = RecipeLineType::Dry;
    own.category = QStringLiteral("Cereal");
    own.userAdded = true;
    // Added through the session and not through the tab, so selecting the row afterwards also
    // relies on the tab's model having picked up the new ingredient.
    QVERIFY(m_session->addIngredient(own).ok);
    selectRow(QStringLiteral("own_mix"));
    QVERIFY(m_tab->removeButton()->isEnabled());
}

// Looks at the Liquid page while Dry is in front, so the setting has to reach a table that is not
// on show. Unchecking must restore the normal height of 28.
void TestCatalogTab::compactViewShrinksRows()
{
    QTableView *view = m_tab->view(CatalogTab::LiquidPage);
    QCOMPARE(view->verticalHeader()->defaultSectionSize(), 28);
    m_tab->compactCheck()->setChecked(true);
    QCOMPARE(view->verticalHeader()->defaultSectionSize(), 22);
    QCOMPARE(view->font().pointSize(), 8);
    m_tab->compactCheck()->setChecked(false);
    QCOMPARE(view->verticalHeader()->defaultSectionSize(), 28);
}

// The duplicate rows are measured against the built-in "Fish Meal": letter case and outer spaces
// do not make a name different. A name of spaces counts as no name at all, which is a different
// warning.
void TestCatalogTab::addRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("physicalFormAsCategory");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("text");
    QTest::addRow("duplicate name in other case") << "fish meal" << "" << "warning:Duplicate ingredient"
                                                  << "An ingredient with this name already exists.";
    QTest::addRow("duplicate after trimming") << "  Fish Meal " << "" << "warning:Duplicate ingredient"
                                              << "An ingredient with this name already exists.";
    QTest::addRow("no name") << "   " << "" << "warning:Invalid ingredient" << "Ingredient name is required.";
    QTest::addRow("physical form as category") << "Tiger Nut Crush" << "dry" << "warning:Category required"
                                               << "Please select a primary category before saving.\n\nDry / Liquid "
                                                  "/ Flavour is the physical form, not a category.";
}

void TestCatalogTab::addRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, physicalFormAsCategory);
    QFETCH(QString, call);
    QFETCH(QString, text);
    // Captures by reference, which works because the function is called inside addIngredient()
    // below, while the fetched values are still in scope.
    m_script.fill = [&](AddIngredientDialog &dialog) {
        dialog.nameEdit()->setText(name);
        if (!physicalFormAsCategory.isEmpty()) {
            // A registry that offered the physical form as a category must still be refused.
            dialog.categoryCombo()->addItem(physicalFormAsCategory, physicalFormAsCategory);
            // The entry was just appended, so it is the last one. Selecting by position avoids
            // picking an existing entry with similar text.
            dialog.categoryCombo()->setCurrentIndex(dialog.categoryCombo()->count() - 1);
        }
    };
    const qsizetype before = m_session->catalog().size();
    m_tab->addIngredient();
    // One dialog and one message: after a refusal the form is not offered a second time, and the
    // question about a category mismatch is not asked.
    QCOMPARE(m_script.calls, (QStringList{"dialog:add", call}));
    QCOMPARE(m_script.lastText, text);
    QCOMPARE(m_session->catalog().size(), before);
}

void TestCatalogTab::categoryMismatchAsksFirst_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addRow("cancel adds nothing") << false;
    QTest::addRow("yes adds with the chosen category") << true;
}

// The name suggests fish while the chosen category is Cereal, which is what raises the question.
// Both rows go through the same dialog and differ in the answer alone.
void TestCatalogTab::categoryMismatchAsksFirst()
{
    QFETCH(bool, answer);
    m_script.confirmMismatch = answer;
    m_script.fill = [](AddIngredientDialog &dialog) {
        dialog.nameEdit()->setText(QStringLiteral("Salmon Fish Crumb"));
        selectCategory(dialog, QStringLiteral("Cereal"));
    };
    const qsizetype before = m_session->catalog().size();
    m_tab->addIngredient();
    QCOMPARE(m_script.calls, (QStringList{"dialog:add", "mismatch"}));
    // Just the opening is compared, so the category suggested after it can change without breaking
    // this test.
    QVERIFY2(m_script.lastText.startsWith(QStringLiteral("Ingredient \"Salmon Fish Crumb\" is typically classified as:")),
             qPrintable(m_script.lastText));
    QCOMPARE(m_session->catalog().size(), before + (answer ? 1 : 0));
    if (answer) {
        // Relies on a new ingredient being appended at the end of the catalog, which leaves the
        // positions of the existing ones unchanged.
        const Ingredient &added = m_session->catalog().last();
        QCOMPARE(added.category, QStringLiteral("Cereal"));
        // An ingredient the user creates starts out as added, modified and a member of My
        // Ingredients, with no uses counted yet.
        QVERIFY(added.userAdded);
        QVERIFY(added.userModified);
        QVERIFY(added.isInMyIngredients());
        QCOMPARE(added.usageCount, 0);
        // Category defaults filled what the dialog has no field for.
        QVERIFY(added.binding.has);
        QVERIFY(added.binding.value > 0.0);
    }
}

// A rename has to reach the list and the panel without a model reset, because a reset would make
// the view lose its selection and, with it, the details on show.
void TestCatalogTab::renameKeepsTheSelection()
{
    QTableView *view = selectRow(QStringLiteral("krill_meal"));
    const int index = indexOf(*m_session, QStringLiteral("krill_meal"));
    // Both spies are set up after the row is selected, so they count what the edit causes and
    // nothing from the preparation.
    QSignalSpy resets(m_tab->model(), &QAbstractItemModel::modelReset);
    QSignalSpy edited(m_session.get(), &AppSession::ingredientEdited);
    m_script.fill = [](AddIngredientDialog &dialog) {
        dialog.nameEdit()->setText(QStringLiteral("Antarctic Krill Meal"));
    };
    m_tab->editSelectedIngredient();
    QCOMPARE(edited.count(), 1);
    // The second argument of the signal has to be exactly 0x1 when the name is the one field the
    // dialog changed; a further bit would fail the comparison.
    QCOMPARE(edited.first().at(1).toUInt(), quint32(0x1));
    QCOMPARE(m_session->catalog().at(index).name, QStringLiteral("Antarctic Krill Meal"));
    QCOMPARE(resets.count(), 0);
    QCOMPARE(m_tab->typeTabs()->currentIndex(), int(CatalogTab::DryPage));
    QCOMPARE(m_tab->currentCatalogIndex(), index);
    QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
    // Mapped again after the edit, so the check holds wherever the renamed row now stands in the
    // page.
    const QModelIndex cell =
        m_tab->proxy(0)->mapFromSource(m_tab->model()->index(index, IngredientTableModel::NameColumn));
    QVERIFY(cell.data().toString().contains(QStringLiteral("Antarctic Krill Meal")));
    auto *title = m_tab->infoPanel()->findChild<QLabel *>(QStringLiteral("ingredientInfoTitle"));
    QVERIFY(title);
    QCOMPARE(title->text(), QStringLiteral("Antarctic Krill Meal"));
    // A built-in row that was edited is the user's version from now on.
    QVERIFY(m_session->catalog().at(index).userModified);
    // Editing sets the modified flag but not the added one, so a changed built-in ingredient is
    // still told apart from one the user created.
    QVERIFY(!m_session->catalog().at(index).userAdded);
}

// The edit path refuses an empty name with the same warning as the add path, and the old name
// survives although the dialog was accepted.
void TestCatalogTab::editWithoutNameWarns()
{
    selectRow(QStringLiteral("whey_protein"));
    const int index = indexOf(*m_session, QStringLiteral("whey_protein"));
    m_script.fill = [](AddIngredientDialog &dialog) { dialog.nameEdit()->clear(); };
    m_tab->editSelectedIngredient();
    QCOMPARE(m_script.calls, (QStringList{"dialog:edit", "warning:Invalid ingredient"}));
    QCOMPARE(m_script.lastText, QStringLiteral("Ingredient name is required."));
    QCOMPARE(m_session->catalog().at(index).name, QStringLiteral("Whey Protein"));
}

// Changes the form of a dry ingredient to liquid. With the fixture's three rows each, Dry drops to
// 2 and Liquid grows to 4, and the Liquid counter has to follow.
void TestCatalogTab::changedFormMovesThePage()
{
    selectRow(QStringLiteral("whey_protein"));
    const int index = indexOf(*m_session, QStringLiteral("whey_protein"));
    m_script.fill = [](AddIngredientDialog &dialog) {
        // The combo carries the enum value as its data, so the lookup needs a QVariant of that
        // same type and does not depend on the translated entry text.
        dialog.typeCombo()->setCurrentIndex(dialog.typeCombo()->findData(QVariant::fromValue(RecipeLineType::Liquid)));
    };
    m_tab->editSelectedIngredient();
    QCOMPARE(m_session->catalog().at(index).form, RecipeLineType::Liquid);
    QCOMPARE(m_tab->proxy(CatalogTab::DryPage)->rowCount(), 2);
    QCOMPARE(m_tab->proxy(CatalogTab::LiquidPage)->rowCount(), 4);
    QCOMPARE(m_tab->countLabel(1)->text(), QStringLiteral("Liquid: 4"));
}

// The confirm value in the first row is true on purpose: even with a yes at the ready, a built-in
// row must not lead to the question or to a removal.
void TestCatalogTab::removeAsksAndRemoves_data()
{
    QTest::addColumn<bool>("userRow");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("removed");
    QTest::addRow("built-in row: nothing, not even a question") << false << true << QStringList() << false;
    QTest::addRow("user row, No") << true << false << QStringList{"remove"} << false;
    QTest::addRow("user row, Yes") << true << true << QStringList{"remove"} << true;
}

void TestCatalogTab::removeAsksAndRemoves()
{
    QFETCH(bool, userRow);
    QFETCH(bool, confirm);
    QFETCH(QStringList, calls);
    QFETCH(bool, removed);
    Ingredient own;
    own.id = QStringLiteral("own_mix");
    own.name = QStringLiteral("Own Mix");
    own.form = RecipeLineType::Dry;
    own.category = QStringLiteral("Cereal");
    own.userAdded = true;
    // Added for the built-in row as well, so Dry starts with four rows in all cases and the last
    // check can expect 4 or, after a removal, 3.
    QVERIFY(m_session->addIngredient(own).ok);
    selectRow(userRow ? QStringLiteral("own_mix") : QStringLiteral("fishmeal"));
    m_script.confirmRemove = confirm;
    const qsizetype before = m_session->catalog().size();
    // Called directly, past the button's disabled state, so this shows that the action itself
    // refuses a built-in row.
    m_tab->removeSelectedIngredient();
    QCOMPARE(m_script.calls, calls);
    QCOMPARE(m_session->catalog().size(), before - (removed ? 1 : 0));
    QCOMPARE(m_tab->proxy(0)->rowCount(), removed ? 3 : 4);
}

// Clicks the star of a selected row and checks three things: the catalog and the model agree on
// the new state, the panel keeps its ingredient, and the favourites view then lists that one row.
void TestCatalogTab::favouriteStarKeepsTheDetails()
{
    // The window has to be on screen before the click, because the position is taken from the
    // laid-out cell in the viewport.
    m_tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    QTableView *view = selectRow(QStringLiteral("krill_meal"));
    const int index = indexOf(*m_session, QStringLiteral("krill_meal"));
    const QModelIndex star =
        m_tab->proxy(0)->mapFromSource(m_tab->model()->index(index, IngredientTableModel::FavouriteColumn));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(star).center());
    QVERIFY(m_session->catalog().at(index).isFavourite());
    // The state is read through a role on column 0, so it is available from a cell other than the
    // star's own.
    QCOMPARE(m_tab->model()->index(index, 0).data(IngredientTableModel::FavouriteRole).toBool(), true);
    // The details of the row in front stay; the other pages having no selection does not matter.
    QCOMPARE(m_tab->currentCatalogIndex(), index);
    auto *title = m_tab->infoPanel()->findChild<QLabel *>(QStringLiteral("ingredientInfoTitle"));
    QVERIFY(title);
    QVERIFY2(title->text().contains(QStringLiteral("Krill")), qPrintable(title->text()));
    m_tab->viewCombo()->setCurrentIndex(m_tab->viewCombo()->findData(QStringLiteral("FAVOURITES")));
    // Exactly one row, since the fixture starts without favourites and the click added one.
    QCOMPARE(m_tab->proxy(0)->rowCount(), 1);
}

// The key value 0 marks the mouse case; the other two rows pass the real Qt key code through to
// the key press.
void TestCatalogTab::rowAsksForStock_data()
{
    QTest::addColumn<int>("key");
    QTest::addRow("double click") << 0;
    QTest::addRow("Enter") << int(Qt::Key_Return);
    QTest::addRow("keypad Enter") << int(Qt::Key_Enter);
}

void TestCatalogTab::rowAsksForStock()
{
    QFETCH(int, key);
    m_tab->show();
    // Exposure alone is not enough here: key presses go to the focused widget, and focus needs an
    // active window.
    m_tab->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_tab.get()));
    QTableView *view = selectRow(QStringLiteral("salmon_oil"));
    const int index = indexOf(*m_session, QStringLiteral("salmon_oil"));
    QSignalSpy requested(m_tab.get(), &CatalogTab::addToInventoryRequested);
    const QModelIndex cell =
        m_tab->proxy(1)->mapFromSource(m_tab->model()->index(index, IngredientTableModel::NameColumn));
    if (key == 0) {
        // A double click follows a first press on the same row, as with a real mouse.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
    } else {
        // The view gets the focus and the cell becomes current before the key press, so that the
        // key acts on the intended row.
        view->setFocus(Qt::TabFocusReason);
        view->setCurrentIndex(cell);
        QTest::keyClick(view, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    // Exactly one request: in the mouse case the single click before the double click must not ask
    // for stock by itself.
    QCOMPARE(requested.count(), 1);
    // The signal carries the catalog position, not the row in the Liquid page, so a listener can
    // use it without knowing the page's proxy.
    QCOMPARE(requested.first().first().toInt(), index);
}

// Collects the labels at any depth, hidden ones included, so finding a text here means that the
// panel holds it, not that it is on screen. Callers use contains() on the list, which compares
// whole label texts.
QStringList TestCatalogTab::panelTexts() const
{
    QStringList texts;
    for (const QLabel *label : m_tab->infoPanel()->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

// A narrowed page reads "1 of 2", a complete one just "2". Both texts are given per row because
// the total differs from page to page.
void TestCatalogTab::footerCountsTheShownRows_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("footer");
    QTest::addColumn<QString>("cleared");
    QTest::addRow("one flavour of two") << "scopex" << 2 << "Flavour: 1 of 2" << "Flavour: 2";
    QTest::addRow("one liquid of three") << "molasses" << 1 << "Liquid: 1 of 3" << "Liquid: 3";
}

void TestCatalogTab::footerCountsTheShownRows()
{
    QFETCH(QString, query);
    QFETCH(int, page);
    QFETCH(QString, footer);
    QFETCH(QString, cleared);
    QSignalSpy applied(m_tab.get(), &CatalogTab::catalogSearchApplied);
    m_tab->searchEdit()->setText(query);
    QTRY_COMPARE(applied.count(), 1);
    QCOMPARE(m_tab->typeTabs()->currentIndex(), page);
    QCOMPARE(m_tab->proxy(page)->rowCount(), 1);
    QCOMPARE(m_tab->countLabel(page)->text(), footer);
    m_tab->searchEdit()->clear();
    QTRY_COMPARE(applied.count(), 2);
    QCOMPARE(m_tab->countLabel(page)->text(), cleared);
}

// Edits a value without changing the selection, so no selection change can refresh the panel for
// it.
void TestCatalogTab::editShowsTheNewValuesAtOnce()
{
    selectRow(QStringLiteral("whey_protein"));
    const int index = indexOf(*m_session, QStringLiteral("whey_protein"));
    // Makes the last check meaningful: the text is absent before the edit, so finding it later can
    // come from nothing but the new value.
    QVERIFY(!panelTexts().contains(QStringLiteral("55.5 %")));
    m_script.fill = [](AddIngredientDialog &dialog) { dialog.proteinSpin()->setValue(55.5); };
    m_tab->editSelectedIngredient();
    QCOMPARE(m_session->catalog().at(index).protein.value, 55.5);
    // The same row stays selected: the panel must follow the edit by itself.
    QCOMPARE(m_tab->currentCatalogIndex(), index);
    QVERIFY2(panelTexts().contains(QStringLiteral("55.5 %")), qPrintable(panelTexts().join(QLatin1Char('|'))));
}

// The showcase wording needs both marks of the seed, 1000 units and no cost. The other two rows
// change one mark at a time, and each change alone is enough to make the stock count as the user's
// own.
void TestCatalogTab::showcaseStockSaysWhereItCameFrom_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("cost");
    QTest::addColumn<QString>("shown");
    QTest::addRow("untouched seed") << 1000.0 << 0.0 << "Showcase example stock";
    QTest::addRow("own quantity") << 750.0 << 0.0 << "In stock";
    QTest::addRow("own cost") << 1000.0 << 0.004 << "In stock";
}

void TestCatalogTab::showcaseStockSaysWhereItCameFrom()
{
    QFETCH(double, quantity);
    QFETCH(double, cost);
    QFETCH(QString, shown);
    InventoryItem item;
    item.ingredientIndex = indexOf(*m_session, QStringLiteral("krill_meal"));
    item.ingredientId = QStringLiteral("krill_meal");
    item.unit = QStringLiteral("g");
    item.quantity = quantity;
    item.costPerUnit = cost;
    m_session->setInventoryItems({item});
    // Selecting another row first makes the next call a real change of selection, so the panel is
    // filled with the inventory already in place.
    selectRow(QStringLiteral("whey_protein"));
    selectRow(QStringLiteral("krill_meal"));
    const QStringList texts = panelTexts();
    QVERIFY2(texts.contains(shown), qPrintable(texts.join(QLatin1Char('|'))));
    const QString other = shown == QLatin1String("In stock") ? QStringLiteral("Showcase example stock")
                                                               : QStringLiteral("In stock");
    // The two wordings exclude each other; without this check a panel that showed both would pass.
    QVERIFY(!texts.contains(other));
}

namespace {

/** A language whose word for "Free AA" is long, whatever the platform's fonts. */
class LongAminoWordTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file reports itself empty, and installTranslator() then
    // returns false and sends no LanguageChange event. This one produces its text in code, so it
    // has to say that it has content.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "IngredientAmino") == 0 && qstrcmp(source, "Free AA") == 0)
            return QStringLiteral("Freie Aminosäuren");
        // A null string means no translation here, so Qt goes on to the next translator and
        // finally to the source text. Everything but the one long word stays in English.
        return {};
    }
};

} // namespace

void TestCatalogTab::aminoColumnHoldsItsWords_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("compact");
    QTest::addRow("English") << QString() << false;
    // "Wolne AA" was cut to "Wolne …" in the fixed 80 px column.
    QTest::addRow("Polish") << QStringLiteral("pl") << false;
    QTest::addRow("Slovenian") << QStringLiteral("sl") << false;
    QTest::addRow("a long word") << QStringLiteral("long") << false;
    QTest::addRow("a long word, compact view") << QStringLiteral("long") << true;
}

// Compares the width each amino word needs with the width the style leaves for text in that
// column, for every table of the tab. It calculates the cell's layout and so does not have to show
// a window.
void TestCatalogTab::aminoColumnHoldsItsWords()
{
    QFETCH(QString, language);
    QFETCH(bool, compact);
    QTranslator shipped;
    LongAminoWordTranslator longWord;
    QTranslator *translator = nullptr;
    if (language == QLatin1String("long")) {
        translator = &longWord;
    } else if (!language.isEmpty()) {
        QVERIFY(shipped.load(interfaceTranslationPath(language)));
        translator = &shipped;
    }
    if (translator)
        QCoreApplication::installTranslator(translator);
    // A failed check returns early, so the removal sits in a guard. The guard is declared after
    // both translators and before the tab: the tab is destroyed first, then the translator is
    // removed, and only then does the translator object go away.
    const auto removeTranslator = qScopeGuard([translator] {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    });
    QFile sheet(QStringLiteral(":/styles/light.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    // A tab of its own is needed, since the shared one was built in init(), before the translator
    // was installed, and its columns would have been sized for the English words.
    CatalogTab tab(m_workbench.get());
    tab.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    if (compact)
        tab.applyCatalogCompactView(true);
    const QList<QTableView *> views = tab.findChildren<QTableView *>();
    QVERIFY(!views.isEmpty());
    // Fetched after the translator is installed, so these are the words the cells would show in
    // the language under test.
    const QStringList words = IngredientAmino::tableCellTexts();
    if (translator)
        QVERIFY2(words.first() != QStringLiteral("Free AA"), qPrintable(words.first()));
    for (QTableView *view : views) {
        // Applies the style sheet's font and padding now; a widget that has not been shown may
        // otherwise still be measured with its unstyled look.
        view->ensurePolished();
        // Where the cell's text is drawn, after the theme's item padding and the style's margins.
        QStyleOptionViewItem option;
        option.initFrom(view);
        option.features = QStyleOptionViewItem::HasDisplay;
        // The width is the column's real one. The height is the normal row height and does not
        // enter the comparison, which looks at widths alone.
        option.rect = QRect(0, 0, view->columnWidth(IngredientTableModel::AminoColumn), 28);
        for (const QString &word : words) {
            option.text = word;
            const QRect text = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, view);
            const int needed = view->fontMetrics().horizontalAdvance(word);
            QVERIFY2(text.width() >= needed,
                     qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, the cell gives it %4")
                                    .arg(view->objectName(), word).arg(needed).arg(text.width())));
        }
    }
}

// The sizes leave out the parts of the window around the page, so 1280 x 800 becomes 1280 x 720.
// The narrow size runs in all three themes because their sheets can give the card different
// borders and padding.
void TestCatalogTab::overviewValuesHoldTheirPhrases_data()
{
    QTest::addColumn<QSize>("page");
    QTest::addColumn<int>("theme");
    // The catalog page of the window, below the tab bar and above the status bar.
    QTest::addRow("1280 x 800, light") << QSize(1280, 720) << int(StyleManager::Theme::Light);
    QTest::addRow("1280 x 800, dark") << QSize(1280, 720) << int(StyleManager::Theme::Dark);
    QTest::addRow("1280 x 800, gold") << QSize(1280, 720) << int(StyleManager::Theme::QvnGold);
    QTest::addRow("1920 x 1080, light") << QSize(1920, 1000) << int(StyleManager::Theme::Light);
}

/**
 * The overview's short values ("Not in My Ingredients", "Showcase example stock", a
 * category) are each as wide as their text, not broken over lines in a narrow column,
 * and every value stays inside the page.
 */
void TestCatalogTab::overviewValuesHoldTheirPhrases()
{
    QFETCH(QSize, page);
    QFETCH(int, theme);
    // The theme's sheet puts its border and padding around the overview's card.
    const ThemeForScope themed{StyleManager::Theme(theme)};
    InventoryItem seed;
    seed.ingredientIndex = indexOf(*m_session, QStringLiteral("krill_meal"));
    seed.ingredientId = QStringLiteral("krill_meal");
    seed.unit = QStringLiteral("g");
    // This quantity, with the cost left unset, is what produces "Showcase example stock", one of
    // the longest short phrases the panel has to fit.
    seed.quantity = 1000.0;
    m_session->setInventoryItems({seed});
    m_tab->resize(page);
    m_tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    selectRow(QStringLiteral("krill_meal"));
    // Lets pending layout work finish, since the label widths and positions below are read
    // directly.
    QCoreApplication::processEvents();
    QVERIFY(panelTexts().contains(QStringLiteral("Showcase example stock")));

    const auto *panel = m_tab->findChild<IngredientInfoPanel *>();
    QWidget *viewport = nullptr;
    // The panel can hold several scroll areas; the visible one belongs to the part in front, and
    // its viewport is the space the values have to stay inside.
    for (const QScrollArea *scroll : panel->findChildren<QScrollArea *>())
        if (scroll->isVisible())
            viewport = scroll->viewport();
    QVERIFY(viewport);
    // Problems are gathered and reported together at the end, so one run lists every value that
    // does not fit and not just the first.
    QStringList cut;
    int values = 0;
    for (const QLabel *label : viewport->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty()
            || label->property("role").toString() != QLatin1String("nutrition-value"))
            continue;
        ++values;
        // The width the text takes on a single line. It is held against the label for texts of up
        // to 24 characters: "Showcase example stock" has 22 and must fit, while a longer reference
        // may wrap.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        // The label's right edge in viewport coordinates, whatever widgets lie between the two.
        // This limit applies to long texts too, since wrapping does not excuse running off the
        // page.
        const int right = label->mapTo(viewport, QPoint(label->width(), 0)).x();
        // A phrase of a few words fits its column; a long text (a reference) may wrap.
        if ((label->text().size() <= 24 && label->contentsRect().width() < needed) || right > viewport->width())
            cut << QStringLiteral("\"%1\": %2 px of %3, ends at %4 of %5")
                       .arg(label->text())
                       .arg(label->contentsRect().width())
                       .arg(needed)
                       .arg(right)
                       .arg(viewport->width());
    }
    // Keeps the test from passing on nothing: if the labels lost the role property the loop
    // filters on, the list of problems would be empty as well.
    QVERIFY(values >= 10);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

// Supplies main() with an application object, which the widgets need. The class is declared in a
// .cpp file, so its generated moc code has to be included here after the declaration.
QTEST_MAIN(TestCatalogTab)
#include "TestCatalogTab.moc"
