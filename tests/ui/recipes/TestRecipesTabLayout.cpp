/*
 * Measures the recipes tab as it is really laid out on screen: room for the recipe table and the
 * picker, one scroll bar per analysis pane, steady columns after an edit, a readable Lab selector,
 * and wheel turns that scroll instead of editing. Each test loads a recipe with load(), shows the
 * tab with showAt(), and only then reads widget sizes, since these mean nothing before the layout
 * has settled. Widgets are found by object name or type inside the tab. The showcase data and the
 * wheel rule are set up once for the whole run, the session and the tab for each data row.
 */
#include "workbench/recipes/families/RecipeFamilyRows.h"
#include "ui/recipes/navigation/RecipesNavigationPanel.h"
#include "support/Builders.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/common/combos/FullTextComboBox.h"
#include "ui/common/ScrollableInsightCard.h"
#include "ui/common/keyboard/UnfocusedWheelGuard.h"
#include "ui/recipes/editor/RecipeTableColumnFitter.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QThreadPool>
#include <QWheelEvent>
#include <QtTest>

using TestSupport::recipeLine;

namespace {

/** Ten lines with names of every length, as a bait maker builds a base mix. */
QList<RecipeLine> tenLines()
{
    // The amounts add up to 1000 g. The order matters too: amountEditKeepsTheColumns() picks lines
    // by position, such as 6 for Sea Salt.
    return {recipeLine("CPSP 90 Pre-digested Fishmeal", 180.0),
            recipeLine("Semolina", 200.0),
            recipeLine("Soya Flour Full Fat Toasted", 150.0),
            recipeLine("Birdfood Red Nectarblend", 120.0),
            recipeLine("Krill Meal", 60.0),
            recipeLine("Liver Powder", 40.0),
            recipeLine("Sea Salt", 10.0),
            recipeLine("Milk Protein Concentrate 85", 90.0),
            recipeLine("Robin Red", 50.0),
            recipeLine("Hemp Seed Meal", 100.0)};
}

// Returns a plain copy of the widths, so a list taken before an edit can be compared with one
// taken after it.
QList<int> sectionSizes(const QTableView *table)
{
    QList<int> sizes;
    for (int column = 0; column < table->model()->columnCount(); ++column)
        sizes << table->horizontalHeader()->sectionSize(column);
    return sizes;
}

QString describe(const QList<int> &sizes)
{
    QStringList parts;
    for (int size : sizes)
        parts << QString::number(size);
    return parts.join(QLatin1Char('/'));
}

/** Rows of `table` whose whole height lies inside its viewport. */
int wholeRowsShown(const QTableView *table)
{
    const int height = table->viewport()->height();
    int shown = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const int top = table->rowViewportPosition(row);
        // Both edges count. With 30 px rows in a 100 px viewport, rows at 0, 30 and 60 are whole,
        // while the one at 90 would end at 120 and is left out. A row scrolled partly off the top
        // has a negative position and is left out too.
        if (top >= 0 && top + table->rowHeight(row) <= height)
            ++shown;
    }
    return shown;
}

/** The widget named `name` inside `tab`, of type T, or the first T inside that widget. */
template <typename T>
T *inside(const QWidget *tab, const char *name)
{
    // The host is looked up as a plain QWidget, so the caller need not know whether the name
    // belongs to the wanted widget or to a panel around it. An unknown name gives null, as does a
    // host with no T inside.
    auto *host = tab->findChild<QWidget *>(QLatin1String(name));
    if (!host)
        return nullptr;
    if (auto *self = qobject_cast<T *>(host))
        return self;
    return host->findChild<T *>();
}

} // namespace

// The accessors search the tab on every call and keep no pointers, because each data row gets a
// new tab. They return null when nothing matches.
class TestRecipesTabLayout : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editorRoomOnCommonScreens_data();
    void editorRoomOnCommonScreens();
    void oneScrollPerAnalysisPane_data();
    void oneScrollPerAnalysisPane();
    void amountEditKeepsTheColumns_data();
    void amountEditKeepsTheColumns();
    void labSelectorShowsTheWholeName();
    void wheelOverBatchFieldsScrollsThePane_data();
    void wheelOverBatchFieldsScrollsThePane();

private:
    QTableView *recipeTable() const { return m_tab->findChild<QTableView *>(QStringLiteral("recipeTable")); }
    QTableWidget *pickerTable() const { return inside<QTableWidget>(m_tab.get(), "recipesPickerHost"); }
    QScrollArea *analysisBody() const { return inside<QScrollArea>(m_tab.get(), "recipesAnalysisBodyScroll"); }
    QDoubleSpinBox *batchSpin() const { return inside<QDoubleSpinBox>(m_tab.get(), "batchScalingPanel"); }
    QSlider *hydrationSlider() const { return inside<QSlider>(m_tab.get(), "batchScalingPanel"); }

    /** Installs a one-version family of `lines` as the only family of `workspace` and loads it. */
    void load(const QList<RecipeLine> &lines, RecipeWorkspace workspace = RecipeWorkspace::MyRecipes,
              const QString &name = QStringLiteral("Test boilie"));
    /** Shows the tab at `size` and lets the layout and the display refresh settle. */
    void showAt(const QSize &size);
};

void TestRecipesTabLayout::initTestCase()
{
    // Qt derives default settings and data locations from these two names, so the run gets places
    // of its own. They are set before anything else can ask for a path.
    QCoreApplication::setOrganizationName(QStringLiteral("QVNTests"));
    QCoreApplication::setApplicationName(QStringLiteral("TestRecipesTabLayout"));
    QVERIFY2(publishShowcase(), qPrintable(showcase().error));
    // The wheel rule of the whole application, as its start-up installs it.
    UnfocusedWheelGuard::install(*static_cast<QApplication *>(QCoreApplication::instance()));
}

void TestRecipesTabLayout::init()
{
    // The order counts: the session provides the temporary folder, the data path must point there
    // before the tab reads its layout file, and the catalog must be in place before the tab is
    // built. Otherwise a layout saved elsewhere could change the measured widths.
    openSession();
    // The tab reads and writes its layout file in the data folder.
    qputenv("XDG_DATA_HOME", m_dir->path().toLocal8Bit());
    // The test object lives through all rows, so the settings are put back to their defaults here
    // and nothing carries over from the row before.
    m_settings = AppSettings();
    m_session->setCatalog(showcase().catalog);
    openTab();
}

void TestRecipesTabLayout::cleanup()
{
    // The tab goes first, so it can't start further background work; then the pool is drained, so
    // no job is still running when the rest of the fixture is closed.
    m_tab.reset();
    QThreadPool::globalInstance()->waitForDone();
    closeTab();
}

void TestRecipesTabLayout::load(const QList<RecipeLine> &lines, RecipeWorkspace workspace, const QString &name)
{
    RecipeFamily family;
    family.familyName = name;
    family.type = RecipeType::Boilie;
    RecipeVersion version;
    version.versionNumber = 1;
    version.isActive = true;
    version.items = lines;
    family.versions = {version};
    QList<RecipeFamily> list{family};
    // A Lab recipe goes into the second list and the tab must be switched to the Lab as well; My
    // Recipes is then left empty.
    if (workspace == RecipeWorkspace::RecipeLab) {
        showFamilies({}, list);
        m_tab->setMode(RecipeWorkspace::RecipeLab);
    } else {
        showFamilies(list);
    }
    m_tab->refreshRecipeList(0);
    m_tab->loadRecipeToEditor(false);
    // Hands the selector its names and the picked row directly, so the Lab box is filled without
    // waiting for another refresh.
    m_tab->findChild<RecipesNavigationPanel *>()->showLabRecipes(RecipeFamilyRows(*m_workbench).labSelectorNames(),
                                                              RecipeFamilyRows(*m_workbench).pickedRow());
    // Stops here if nothing was selected or a line was lost, before a later size check fails for a
    // less obvious reason.
    QVERIFY(m_tab->workbench()->selection().version());
    QCOMPARE(recipeTable()->model()->rowCount(), lines.size());
}

void TestRecipesTabLayout::showAt(const QSize &size)
{
    // The size is set before showing, so the first layout pass already works with it.
    m_tab->resize(size);
    m_tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    // The display refresh waits 150 ms after the last request.
    QTest::qWait(400);
}

// ---------------------------------------------------------------------------

void TestRecipesTabLayout::editorRoomOnCommonScreens_data()
{
    // The tab's share of the screen: the main window's tab bar and status line take the rest.
    QTest::addColumn<QSize>("tabSize");
    // On a full-HD screen the names and the effect title read whole.
    QTest::addColumn<bool>("wide");
    // Each size is the screen less 4 px in width and 100 px in height: 1280 x 800 becomes 1276 x
    // 700.
    QTest::addRow("1280 x 800") << QSize(1276, 700) << false;
    QTest::addRow("1366 x 768") << QSize(1362, 668) << false;
    QTest::addRow("1920 x 1080") << QSize(1916, 980) << true;
}

void TestRecipesTabLayout::editorRoomOnCommonScreens()
{
    QFETCH(QSize, tabSize);
    QFETCH(bool, wide);
    load(tenLines());
    showAt(tabSize);

    const QTableView *recipe = recipeTable();
    const QTableWidget *picker = pickerTable();
    // Counts the rows that would fit, whatever the picker lists at the moment. The division rounds
    // down: 250 px at 30 px a row gives 8, and 239 px gives only 7.
    const int pickerRows = picker->viewport()->height() / picker->verticalHeader()->defaultSectionSize();
    // Built before the checks, so that a failure of either table reports the room both were given;
    // they compete for the same space.
    const QString message = QStringLiteral("recipe table %1 px, %2 of %3 lines whole; picker %4 px, %5 rows")
                                .arg(recipe->viewport()->height())
                                .arg(wholeRowsShown(recipe))
                                .arg(recipe->model()->rowCount())
                                .arg(picker->viewport()->height())
                                .arg(pickerRows);
    QVERIFY2(wholeRowsShown(recipe) >= 10, qPrintable(message));
    QVERIFY2(pickerRows >= 8, qPrintable(message));

    // Beside the picker the names still read: their first 24 characters, or whole when shorter.
    const auto *fitter = recipe->findChild<RecipeTableColumnFitter *>();
    QVERIFY(fitter);
    const int names = recipe->horizontalHeader()->sectionSize(0);
    QVERIFY2(names >= fitter->readableNameWidth(),
             qPrintable(QStringLiteral("names %1 px, readable %2 px, table %3 px, picker %4 px")
                            .arg(names)
                            .arg(fitter->readableNameWidth())
                            .arg(recipe->viewport()->width())
                            .arg(picker->width())));
    // Full HD is held to stricter limits: the name column reaches its stretch minimum and the
    // effect title in column 3 gets the width its header asks for. The narrower screens only owe
    // readable names.
    if (wide) {
        const QHeaderView *header = recipe->horizontalHeader();
        QVERIFY2(names >= fitter->stretchMinimum(), qPrintable(QStringLiteral("names %1 of %2 px").arg(names).arg(fitter->stretchMinimum())));
        QVERIFY2(header->sectionSize(3) >= header->sectionSizeHint(3),
                 qPrintable(QStringLiteral("effect title %1 of %2 px").arg(header->sectionSize(3)).arg(header->sectionSizeHint(3))));
    }
    // Amounts and ranges line up on their last digit.
    for (int line = 0; line < recipe->model()->rowCount(); ++line) {
        // The role holds several alignment flags in one number, usually a vertical one too, so the
        // right-hand flag is tested as a bit and not by equality.
        for (int column : {1, 2})
            QVERIFY2(recipe->model()->index(line, column).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight,
                     qPrintable(recipe->model()->index(line, column).data().toString()));
    }
    // The picker's filters are not cut to make that room.
    const QWidget *filters = m_tab->findChild<QWidget *>(QStringLiteral("recipesPickerHost"));
    QVERIFY(filters);
    // Below its minimum size hint the picker would clip its own controls, so the room for the
    // recipe table must not come from there.
    QVERIFY2(filters->width() >= filters->minimumSizeHint().width(),
             qPrintable(QStringLiteral("picker %1 px, needs %2 px").arg(filters->width()).arg(filters->minimumSizeHint().width())));
}

void TestRecipesTabLayout::oneScrollPerAnalysisPane_data()
{
    QTest::addColumn<QSize>("tabSize");
    QTest::addRow("1280 x 800") << QSize(1276, 700);
    QTest::addRow("1920 x 1080") << QSize(1916, 980);
}

void TestRecipesTabLayout::oneScrollPerAnalysisPane()
{
    QFETCH(QSize, tabSize);
    load(tenLines());
    showAt(tabSize);

    QScrollArea *body = analysisBody();
    QVERIFY(body && body->isVisible());
    // Only the body scrolls: a card scrolling inside it hides its last rows behind a second bar.
    const QList<QScrollArea *> inner = body->widget()->findChildren<QScrollArea *>();
    // An empty list would let the loop below pass without checking anything.
    QVERIFY(!inner.isEmpty());
    for (QScrollArea *area : inner) {
        // Cards hidden within the body take no space and are skipped. Visibility is judged
        // relative to the body, so only what is hidden inside it counts.
        if (!area->isVisibleTo(body))
            continue;
        // A maximum of zero means that the area shows all of its content and has nothing of its
        // own to scroll.
        QVERIFY2(area->verticalScrollBar()->maximum() == 0,
                 qPrintable(QStringLiteral("%1 scrolls %2 px of its own")
                                .arg(area->objectName())
                                .arg(area->verticalScrollBar()->maximum())));
    }
    // The info card's last rows are reached by scrolling the body, not cut off.
    auto *card = m_tab->findChild<ScrollableInsightCard *>(QStringLiteral("recipeInfoCard"));
    QVERIFY(card);
    QWidget *content = card->scrollArea()->widget();
    // The card's inner viewport must be as tall as its content, so the body's scroll bar can bring
    // every row into view.
    QVERIFY2(card->scrollArea()->viewport()->height() >= content->height(),
             qPrintable(QStringLiteral("viewport %1, content %2")
                            .arg(card->scrollArea()->viewport()->height())
                            .arg(content->height())));
}

void TestRecipesTabLayout::amountEditKeepsTheColumns_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    // Sea Salt goes from 10 g to 100 g, one digit more, which would widen a column fitted to its
    // content.
    QTest::addRow("a line grows past a power of ten") << 6 << QStringLiteral("100");
    // Semolina goes from 200 g to 5 g, the opposite case: fewer digits must not narrow the column.
    QTest::addRow("a line shrinks") << 1 << QStringLiteral("5");
    QTest::addRow("a large line grows") << 0 << QStringLiteral("260");
}

void TestRecipesTabLayout::amountEditKeepsTheColumns()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    load(tenLines());
    showAt(QSize(1276, 700));
    const QList<int> before = sectionSizes(recipeTable());
    const double gramsBefore = m_tab->workbench()->selection().version()->items.at(row).gramsPerKg;

    // Enters the text through the model, in the amount column, as a cell editor would. The wait
    // after it outlasts the 150 ms delay of the display refresh, so the widths are read after any
    // refitting.
    recipeTable()->model()->setData(recipeTable()->model()->index(row, 1), typed);
    QTest::qWait(400);

    // Without this check a refused edit would leave the columns as they were and the test would
    // pass for nothing.
    QVERIFY2(m_tab->workbench()->selection().version()->items.at(row).gramsPerKg != gramsBefore, "the edit was not taken");
    const QList<int> after = sectionSizes(recipeTable());
    QVERIFY2(after == before, qPrintable(QStringLiteral("columns %1 became %2").arg(describe(before), describe(after))));
    // The names' tool tips hold what a narrow column cuts.
    for (int line = 0; line < recipeTable()->model()->rowCount(); ++line) {
        const QModelIndex name = recipeTable()->model()->index(line, 0);
        QCOMPARE(name.data(Qt::ToolTipRole).toString(), name.data().toString());
    }
}

void TestRecipesTabLayout::labSelectorShowsTheWholeName()
{
    const QString name = QStringLiteral("Tench Fishmeal Boilie With Liver And Krill");
    load(tenLines(), RecipeWorkspace::RecipeLab, name);
    showAt(QSize(1276, 700));

    FullTextComboBox *selector = nullptr;
    // The box is recognised by its text, not by an object name. Only the beginning is compared,
    // because the entry may say more after the recipe name.
    for (FullTextComboBox *combo : m_tab->findChildren<FullTextComboBox *>()) {
        if (combo->currentText().startsWith(name))
            selector = combo;
    }
    QVERIFY2(selector, "no selector shows the Lab recipe");
    QVERIFY(selector->isVisible());
    const QString full = selector->currentText();
    QVERIFY2(full.startsWith(name), qPrintable(full));
    QVERIFY2(selector->fullToolTip().startsWith(full), qPrintable(selector->fullToolTip()));

    // Narrower than the name, the box keeps both ends: the end tells a boilie from a pop-up.
    selector->setMinimumWidth(0);
    // The minimum is dropped first, since a larger minimum would keep the box wider than this
    // limit.
    selector->setMaximumWidth(140);
    // The new width arrives with a later layout pass, so the event loop is run until it does; the
    // shortened text is read only after that.
    QTRY_VERIFY(selector->width() <= 140);
    const QString shown = selector->shownText();
    QVERIFY2(shown != full, qPrintable(shown));
    // Three characters at each end are enough to show that the cut is in the middle. Here the text
    // must still begin with "Ten".
    QVERIFY2(shown.left(3) == full.left(3) && shown.right(3) == full.right(3),
             qPrintable(QStringLiteral("\"%1\" of \"%2\"").arg(shown, full)));
}

void TestRecipesTabLayout::wheelOverBatchFieldsScrollsThePane_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("focused");
    // The pane scrolls either way: a focus left from an earlier click must not turn scrolling into an edit.
    QTest::addRow("batch size, unfocused") << QStringLiteral("batch") << false;
    QTest::addRow("batch size, focused") << QStringLiteral("batch") << true;
    QTest::addRow("hydration, unfocused") << QStringLiteral("hydration") << false;
    QTest::addRow("hydration, focused") << QStringLiteral("hydration") << true;
}

void TestRecipesTabLayout::wheelOverBatchFieldsScrollsThePane()
{
    QFETCH(QString, field);
    QFETCH(bool, focused);
    load(tenLines());
    // Short, so that the analysis body has room to scroll.
    showAt(QSize(1276, 520));

    // The casts are needed because a spin box pointer and a slider pointer have no common type
    // that the conditional operator would find by itself.
    QWidget *target = field == QLatin1String("batch") ? static_cast<QWidget *>(batchSpin())
                                                       : static_cast<QWidget *>(hydrationSlider());
    // Reads either field as a double, so one comparison serves both. It is a function because the
    // value is needed before and after the wheel turn.
    const auto value = [&] {
        return field == QLatin1String("batch") ? batchSpin()->value()
                                               : double(hydrationSlider()->value());
    };
    QVERIFY(target->isEnabled());
    // Middle of the range, so a turn either way can change it.
    if (field == QLatin1String("batch"))
        batchSpin()->setValue(5.0);
    else
        hydrationSlider()->setValue(60);
    QScrollBar *bar = analysisBody()->verticalScrollBar();
    // If the body had nothing to scroll, an unmoved pane would say nothing about the wheel; the
    // low window height is there to prevent that.
    QVERIFY2(bar->maximum() > 0, "the analysis body must be able to scroll");
    analysisBody()->ensureWidgetVisible(target);
    QApplication::processEvents();
    // Keeps the pane off its lower end, so a downward turn has somewhere to go. With a maximum of
    // 200, a position of 200 becomes 199 and 199 becomes 198, while 150 stays as it is.
    bar->setValue(std::min(bar->maximum(), bar->value() + 1) == bar->maximum() ? bar->value() - 1 : bar->value());
    if (focused) {
        // A widget only has the focus while its window is active, so the window is activated
        // first. Both take effect through events, hence the waiting check.
        m_tab->activateWindow();
        target->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(target->hasFocus());
    }
    // Both readings are taken after the focus step, so a change caused by focusing isn't mistaken
    // for an effect of the wheel.
    const double valueBefore = value();
    const int scrollBefore = bar->value();

    const QPoint at = target->rect().center();
    // 120 is one notch of a common mouse wheel, and a negative value scrolls down. The turn goes
    // upwards only if the pane stands at its lower end.
    const QPoint delta = scrollBefore < bar->maximum() ? QPoint(0, -120) : QPoint(0, 120);
    QWheelEvent wheel(QPointF(at), QPointF(target->mapToGlobal(at)), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Sent straight to the field, as if the pointer were over its centre. sendEvent() also passes
    // through the application's event filters and returns after delivery; the events it leads to
    // are processed next.
    QApplication::sendEvent(target, &wheel);
    QApplication::processEvents();

    const QString message = QStringLiteral("value %1 -> %2, pane %3 -> %4")
                                .arg(valueBefore)
                                .arg(value())
                                .arg(scrollBefore)
                                .arg(bar->value());
    // Both halves are needed: an unchanged value alone would also fit a wheel turn that was simply
    // swallowed, so the pane must have moved as well.
    QVERIFY2(value() == valueBefore, qPrintable(message));
    QVERIFY2(bar->value() != scrollBefore, qPrintable(message));
}

QTEST_MAIN(TestRecipesTabLayout)
#include "TestRecipesTabLayout.moc"
