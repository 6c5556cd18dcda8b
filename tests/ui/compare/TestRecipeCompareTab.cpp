/*
 * Drives the recipe comparison tab in a real window and checks what its widgets show for chosen
 * recipes. A test builds its own fixture, pushes recipe snapshots into the workbench, and reads
 * the result from the tab's widgets by object name or from the workbench's view. Checks on how
 * often a comparison runs take the counter first and look at the difference. Checks on pixels need
 * the window exposed and the pending layout events processed before they measure. No state passes
 * from one test to the next except what belongs to the application itself.
 */
#include "ui/compare/RecipeCompareTab.h"
#include "compare/IntelligentCompare.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/ui/ThemeForScope.h"
#include "ui/common/theme/StyleManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>

using TestSupport::recipeLine;
using TestSupport::versionSnapshot;

namespace {

// The amounts add up to 1000 g per kg. Tests change lines by position, 0 for Semolina, 1 for Fish
// meal and 2 for Soy flour, so a new order here would silently change what they test.
QList<RecipeLine> baseLines()
{
    return {recipeLine(QStringLiteral("Semolina"), 500), recipeLine(QStringLiteral("Fish meal"), 300),
            recipeLine(QStringLiteral("Soy flour"), 200)};
}

// Member order matters: the workbench takes the session's address, so the session comes first.
// Destruction runs backwards, so the window deletes the tab while the workbench and session it
// works with still exist.
struct Fixture
{
    AppSession session;
    CompareWorkbench workbench{&session};
    QWidget window;
    // Owned by the window through Qt's parent link, so it is not deleted here.
    RecipeCompareTab *tab = nullptr;

    // Passing false leaves the window unshown, so that a test can hide the tab before the first
    // show reaches it.
    explicit Fixture(bool visible = true)
    {
        tab = new RecipeCompareTab(&workbench, &window);
        // Laid out as the main window lays out a tab: it takes the window's size.
        (new QVBoxLayout(&window))->addWidget(tab);
        window.resize(1280, 800);
        if (visible)
            window.show();
    }
    // Searches the tab's whole widget tree and returns null when no widget has both this type and
    // this object name. Most callers use the result unchecked, so the names must match those the
    // tab gives its widgets.
    template<typename T>
    T *child(const char *name) const
    {
        return tab->findChild<T *>(QLatin1String(name));
    }
    // The list stands for all the recipes there are; an empty one clears the tab.
    void push(const QList<RecipeVersionSnapshot> &recipes) { workbench.setRecipes(recipes); }
    // A running total since the fixture was built, so it only means something as a difference
    // between two readings.
    int comparisons() const { return workbench.comparisonCount(); }
    // Null when there is nothing to compare. The pointer is borrowed from the workbench's state,
    // so the tests ask for it again after a change instead of keeping it.
    const RecipeCompareView *view() const { return workbench.state().view.get(); }
    QComboBox *list(const char *name) const { return child<QComboBox>(name); }
    QTableWidget *table() const { return child<QTableWidget>("compareIngredientTable"); }
    QStringList items(const char *name) const
    {
        QStringList texts;
        QComboBox *box = list(name);
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
};

} // namespace

// Qt Test runs the private slots as tests in the order declared. A slot ending in _data is not a
// test itself: it fills the rows with which the slot of the same name is run.
class TestRecipeCompareTab : public QObject
{
    Q_OBJECT

private slots:
    void freshTab();
    void totalsStayBelowTheLines_data();
    void totalsStayBelowTheLines();
    void hiddenPushDefersOneRebuild();
    void firstShowLaysOutTheFilledPage();
    void versionsOfOneRecipe();
    void headerWithArrows();
    void hideIdenticalEmptiesTable();
    void highlightFollowsSort();
    void namesAndHeadersFitWithoutSidewaysScrolling_data();
    void namesAndHeadersFitWithoutSidewaysScrolling();
    void checkBoxesRecomputeOnce_data();
    void checkBoxesRecomputeOnce();
    void deletingAllRecipesEmptiesEverything();
    void panelProfileRequests();
    void goalFollowsRecipeAUntilChosen();
    void infoPanelAcknowledges();
    void exportIconsLoad();
    void languageChangeRecomputes();
    void explanationAsksItsQuestionOnce();
    void recipeListsShowWholeNames_data();
    void recipeListsShowWholeNames();
};

void TestRecipeCompareTab::freshTab()
{
    Fixture f;
    QCOMPARE(f.list("compareLeftRecipe")->count(), 0);
    QCOMPARE(f.list("compareRightRecipe")->count(), 0);
    // A widget only counts as visible when its parents are too. The fixture has shown the window,
    // so a false here means that the list itself is hidden.
    QVERIFY(!f.list("compareLeftVersion")->isVisible());
    QVERIFY(!f.list("compareRightVersion")->isVisible());
    QVERIFY(f.child<QCheckBox>("compareHideIdentical")->isChecked());
    QVERIFY(f.child<QCheckBox>("compareShowPercent")->isChecked());
    // Counting the buttons keeps the loop honest: if no text began with "View ", the check inside
    // would never run and the test would pass on nothing.
    int viewButtons = 0;
    for (QPushButton *button : f.tab->findChildren<QPushButton *>()) {
        if (button->text().startsWith(QStringLiteral("View "))) {
            ++viewButtons;
            QVERIFY(!button->isEnabled());
        }
    }
    QCOMPARE(viewButtons, 2);
    QVERIFY(f.child<QTextBrowser>("compareExplanationBrowser")->toPlainText().startsWith(
        QStringLiteral("Select two recipes to compare")));
    QVERIFY(!f.workbench.dirty());
}

void TestRecipeCompareTab::hiddenPushDefersOneRebuild()
{
    Fixture f;
    const QList<RecipeVersionSnapshot> recipes = {versionSnapshot(QStringLiteral("Alpha"), 1, baseLines()),
                                                  versionSnapshot(QStringLiteral("Beta"), 1, baseLines()),
                                                  versionSnapshot(QStringLiteral("Gamma"), 1, baseLines())};
    f.push(recipes);
    // Picks the third recipe so that the rebuild has a choice to preserve; falling back to another
    // recipe would show in the text checks at the end.
    f.list("compareRightRecipe")->setCurrentIndex(2);
    QCOMPARE(f.list("compareRightRecipe")->currentText(), QStringLiteral("Gamma"));
    const int before = f.comparisons();

    f.tab->hide();
    // Two pushes while hidden must cost one comparison, not two: the counter stays at its old
    // value here and is exactly one higher after the show.
    f.push(recipes);
    f.push(recipes);
    QVERIFY(f.workbench.dirty());
    QCOMPARE(f.comparisons(), before);
    f.tab->show();
    QVERIFY(!f.workbench.dirty());
    QCOMPARE(f.comparisons(), before + 1);
    // Three entries, not six or nine, show that the rebuild replaces the list instead of adding to
    // it.
    QCOMPARE(f.items("compareRightRecipe"),
             (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma")}));
    QCOMPARE(f.list("compareLeftRecipe")->currentText(), QStringLiteral("Alpha"));
    QCOMPARE(f.list("compareRightRecipe")->currentText(), QStringLiteral("Gamma"));
}

namespace {

/** Records the text a label holds each time its layout gives it a new size. */
class ResizeTexts : public QObject
{
public:
    explicit ResizeTexts(QLabel *label) : m_label(label) { label->installEventFilter(this); }
    QStringList texts;

protected:
    // The filter sees the event before the label does, so the text recorded is the one the label
    // had when the layout sized it. Returning false lets the label go on to handle the event.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_label && event->type() == QEvent::Resize)
            texts << m_label->text();
        return false;
    }

private:
    QLabel *m_label;
};

/** Sixty lines; the one in the middle changes most. */
QList<RecipeVersionSnapshot> longRecipes()
{
    QList<RecipeLine> a;
    QList<RecipeLine> b;
    for (int i = 0; i < 60; ++i) {
        // Padding to two digits makes names sort as their numbers do: 5 becomes "05" and stays
        // ahead of "10". Number 30 therefore sits in the middle of the sixty when they are sorted
        // by name.
        const QString name = QStringLiteral("Ingredient %1").arg(i, 2, 10, QLatin1Char('0'));
        a << recipeLine(name, 10 + i);
        b << recipeLine(name, 10 + i + (i == 30 ? 40 : 1));
    }
    return {versionSnapshot(QStringLiteral("Alpha"), 1, a), versionSnapshot(QStringLiteral("Beta"), 1, b)};
}

} // namespace

void TestRecipeCompareTab::firstShowLaysOutTheFilledPage()
{
    // The window switches to a page that got its recipes while hidden: the comparison is
    // rendered before Qt lays the page out for the show, not in the show event after it,
    // which laid the page out empty first and then again with every text. The table, which
    // had no viewport yet, centres the largest change once it shows.
    Fixture f(false);
    // An explicit hide is needed, because showing the window would otherwise show its child as
    // well and the push below would no longer meet a hidden tab.
    f.tab->hide();
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.push(longRecipes());
    QVERIFY(f.workbench.dirty());
    auto *delta = f.child<QLabel>("compareInsightDelta");
    // Read before the show, as the text a label would carry if the page were laid out too early.
    const QString empty = delta->text();
    ResizeTexts sizes(delta);
    f.tab->show();
    // Runs the layout and scrolling work that the show may have left in the event queue.
    QCoreApplication::processEvents();
    QVERIFY(!sizes.texts.isEmpty());
    QVERIFY(sizes.texts.first() != empty);
    // The first size must already go with the final text; checking only the last one would miss an
    // extra layout pass.
    QCOMPARE(sizes.texts.first(), f.view()->insightDeltaHtml);

    QTableWidget *table = f.table();
    const QList<QTableWidgetItem *> selected = table->selectedItems();
    QVERIFY(!selected.isEmpty());
    QCOMPARE(table->item(selected.first()->row(), 0)->text(), QStringLiteral("Ingredient 30"));
    // The rectangle is in viewport coordinates, so it can be compared directly with half the
    // viewport's height. One row height of slack is allowed because scrolling may move by whole
    // rows.
    const QRect row = table->visualItemRect(selected.first());
    const int middle = table->viewport()->height() / 2;
    QVERIFY2(qAbs(row.center().y() - middle) <= row.height(),
             qPrintable(QStringLiteral("row at %1, the middle at %2").arg(row.center().y()).arg(middle)));
}

void TestRecipeCompareTab::versionsOfOneRecipe()
{
    Fixture f;
    f.push({versionSnapshot(QStringLiteral("Tiger Nut"), 10, baseLines()),
                       versionSnapshot(QStringLiteral("Tiger Nut"), 1, baseLines()),
                       versionSnapshot(QStringLiteral("Tiger Nut"), 2, baseLines())});
    // Pushed as 10, 1, 2 and listed as 1, 2, 10, which proves a numeric order: sorting as text
    // would give 1, 10, 2.
    QCOMPARE(f.items("compareLeftVersion"), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("10")}));
    QVERIFY(f.list("compareLeftVersion")->isVisible());
    // With one recipe on both sides, the default pair is the two highest versions, the older on
    // the left: 2 against 10 here.
    QCOMPARE(f.list("compareLeftVersion")->currentText(), QStringLiteral("2"));
    QCOMPARE(f.list("compareRightVersion")->currentText(), QStringLiteral("10"));

    // A request from the recipes tab shows exactly those versions.
    f.workbench.selectRecipes(QStringLiteral("Tiger Nut"), 10, QStringLiteral("Tiger Nut"), 1);
    QCOMPARE(f.list("compareLeftVersion")->currentText(), QStringLiteral("10"));
    QCOMPARE(f.list("compareRightVersion")->currentText(), QStringLiteral("1"));
}

void TestRecipeCompareTab::headerWithArrows()
{
    Fixture f;
    f.push({versionSnapshot(QStringLiteral("Tiger Nut"), 2, baseLines()),
                       versionSnapshot(QStringLiteral("Tiger Nut"), 3, baseLines())});
    // QVERIFY returns from the test when it fails, so the view is not dereferenced below if it is
    // null.
    QVERIFY(f.view());
    QCOMPARE(f.view()->header, QStringLiteral("Recipe Comparison — Tiger Nut v2 ↑ vs Tiger Nut v3 ↓"));
    // The view's text alone would not prove that it reached the screen, so some label in the tab
    // must carry it too. The label is found by its text, not by an object name.
    const QList<QLabel *> labels = f.tab->findChildren<QLabel *>();
    QVERIFY(std::any_of(labels.cbegin(), labels.cend(), [](QLabel *label) {
        return label->text() == QStringLiteral("Recipe Comparison — Tiger Nut v2 ↑ vs Tiger Nut v3 ↓");
    }));
}

void TestRecipeCompareTab::hideIdenticalEmptiesTable()
{
    Fixture f;
    f.push({versionSnapshot(QStringLiteral("Alpha"), 1, baseLines()), versionSnapshot(QStringLiteral("Beta"), 1, baseLines())});
    // No ingredient line is left; the dry and liquid totals stay below them.
    QCOMPARE(f.table()->rowCount(), 2);
    QCOMPARE(f.table()->item(0, 0)->text(), QStringLiteral("Dry mix total"));
    QVERIFY(f.table()->selectedItems().isEmpty());
    // With no changed ingredient there is no largest change, which the view marks with -1 and the
    // table shows by selecting nothing.
    QCOMPARE(f.view()->largestChangeRow, -1);
    f.child<QCheckBox>("compareHideIdentical")->setChecked(false);
    // The three unchanged lines come back above the two totals. Their differences are zero, so
    // still nothing is selected.
    QCOMPARE(f.table()->rowCount(), 3 + 2);
    QVERIFY(f.table()->selectedItems().isEmpty());
}

void TestRecipeCompareTab::highlightFollowsSort()
{
    Fixture f;
    QList<RecipeLine> changed = baseLines();
    changed[0].gramsPerKg = 470; // Semolina −30, the largest change
    changed[1].gramsPerKg = 310; // Fish meal +10
    changed[2].gramsPerKg = 220; // Soy flour +20
    f.push({versionSnapshot(QStringLiteral("Alpha"), 1, baseLines()), versionSnapshot(QStringLiteral("Beta"), 1, changed)});
    QTableWidget *table = f.table();
    // The highlight is the table's selection, so the name in column 0 of the first selected row
    // tells which ingredient it marks; an empty string means none.
    const auto highlighted = [table] {
        const QList<QTableWidgetItem *> selected = table->selectedItems();
        return selected.isEmpty() ? QString() : table->item(selected.first()->row(), 0)->text();
    };
    QCOMPARE(highlighted(), QStringLiteral("Semolina"));
    // Column 3 holds the signed difference, so descending order is +20, +10, -30. The largest
    // change is judged by size without its sign and so ends up on the last ingredient line.
    table->sortItems(3, Qt::DescendingOrder);
    // A refresh with the user's sort keeps highlighting the largest change wherever it now sits.
    f.tab->refreshComparison();
    QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), 3);
    // The last ingredient line, above the two totals.
    const int lastLine = table->rowCount() - 3;
    QCOMPARE(table->item(lastLine, 0)->text(), QStringLiteral("Semolina"));
    QCOMPARE(highlighted(), QStringLiteral("Semolina"));
    QVERIFY(table->item(lastLine, 1)->background().style() != Qt::NoBrush);
}

void TestRecipeCompareTab::namesAndHeadersFitWithoutSidewaysScrolling_data()
{
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("sortedColumn");
    QTest::addRow("1280 x 800") << QSize(1280, 800) << 0;
    // Sorting by column 3 moves the sort indicator from the name column to a number column, whose
    // header must still fit its title.
    QTest::addRow("1280 x 800, sorted by a number") << QSize(1280, 800) << 3;
    QTest::addRow("1920 x 1080") << QSize(1920, 1080) << 0;
}

void TestRecipeCompareTab::namesAndHeadersFitWithoutSidewaysScrolling()
{
    QFETCH(QSize, window);
    QFETCH(int, sortedColumn);
    Fixture f;
    f.window.resize(window);
    // As long as the longest built-in names in the interface languages.
    const QString longName = QStringLiteral("Milchproteinkonzentrat (MPC85)");
    QList<RecipeLine> changed = baseLines();
    // The long name exists only in the second recipe, so it counts as a difference and stays
    // listed while the three identical lines are hidden.
    changed << recipeLine(longName, 80);
    f.push({versionSnapshot(QStringLiteral("Alpha"), 1, baseLines()), versionSnapshot(QStringLiteral("Beta"), 1, changed)});
    QTableWidget *table = f.table();
    table->sortItems(sortedColumn, Qt::AscendingOrder);
    QApplication::processEvents();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // A scroll bar whose maximum is 0 has nowhere to go: all the columns fit the viewport.
    QCOMPARE(table->horizontalScrollBar()->maximum(), 0);
    const QHeaderView *header = table->horizontalHeader();
    QVERIFY2(header->sectionSize(0) >= table->fontMetrics().horizontalAdvance(longName) + 8,
             qPrintable(QStringLiteral("name column %1 px").arg(header->sectionSize(0))));
    // The style puts this margin on both sides of a header's text, hence twice.
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c = 1; c < table->columnCount(); ++c) {
        const QString title = table->horizontalHeaderItem(c)->text();
        QVERIFY2(header->sectionSize(c) >= header->fontMetrics().horizontalAdvance(title) + margins,
                 qPrintable(QStringLiteral("%1: %2 px").arg(title).arg(header->sectionSize(c))));
    }
    // The differences beside the table keep the room of their own minimum.
    const QWidget *differences = f.tab->findChild<QWidget *>(QStringLiteral("CompareDifferencesScroll"));
    QVERIFY(differences);
    QVERIFY2(differences->width() >= differences->minimumWidth(), qPrintable(QString::number(differences->width())));
}

void TestRecipeCompareTab::checkBoxesRecomputeOnce_data()
{
    QTest::addColumn<QString>("box");
    QTest::addRow("hide identical") << QStringLiteral("compareHideIdentical");
    QTest::addRow("show percent") << QStringLiteral("compareShowPercent");
}

void TestRecipeCompareTab::checkBoxesRecomputeOnce()
{
    QFETCH(QString, box);
    Fixture f;
    f.push({versionSnapshot(QStringLiteral("Alpha"), 1, baseLines()), versionSnapshot(QStringLiteral("Beta"), 1, baseLines())});
    const int before = f.comparisons();
    QCheckBox *check = f.tab->findChild<QCheckBox *>(box);
    // Each click must cost exactly one comparison, in both directions. Two toggles also bring the
    // box back to its first state.
    check->toggle();
    QCOMPARE(f.comparisons(), before + 1);
    check->toggle();
    QCOMPARE(f.comparisons(), before + 2);
    // The percent box starts checked and is checked again after two toggles, so column 4 must be
    // on show.
    if (box == QLatin1String("compareShowPercent"))
        QCOMPARE(f.table()->isColumnHidden(4), false);
}

void TestRecipeCompareTab::deletingAllRecipesEmptiesEverything()
{
    Fixture f;
    QList<RecipeLine> changed = baseLines();
    changed[0].gramsPerKg = 450;
    f.push({versionSnapshot(QStringLiteral("Alpha"), 1, baseLines()), versionSnapshot(QStringLiteral("Beta"), 1, changed)});
    QVERIFY(f.table()->rowCount() > 0);
    f.push({});
    QCOMPARE(f.list("compareLeftRecipe")->count(), 0);
    // Not even the two total rows remain, unlike the table of two identical recipes, which keeps
    // them.
    QCOMPARE(f.table()->rowCount(), 0);
    QVERIFY(!f.view());
    QVERIFY(f.child<QTextBrowser>("compareExplanationBrowser")->toPlainText().startsWith(
        QStringLiteral("Select two recipes to compare")));
    const QList<QLabel *> labels = f.tab->findChildren<QLabel *>();
    // Labels keep their text until someone clears it, so a severity left over from the deleted
    // pair would show up here.
    for (QLabel *label : labels)
        QVERIFY2(!label->text().startsWith(QStringLiteral("Change Severity:")), qPrintable(label->text()));
    QVERIFY(f.workbench.comparisonCsv().isEmpty());
}

void TestRecipeCompareTab::panelProfileRequests()
{
    Fixture f;
    RecipeVersionSnapshot a = versionSnapshot(QStringLiteral("Alpha"), 1, baseLines());
    RecipeVersionSnapshot b = versionSnapshot(QStringLiteral("Beta"), 1, baseLines());
    a.referenceProfileSelection.profileId = QStringLiteral("p1");
    b.referenceProfileSelection.profileId = QStringLiteral("p2");
    f.push({a, b});
    // Each recipe names a different profile, and the comparison does not choose between p1 and p2
    // by itself: it reports the mismatch and waits for a request.
    QCOMPARE(f.view()->comparison.profileSource.mode, IntelligentCompareProfileSourceMode::MismatchUnresolved);
    // The lambda is called on the spot and finds the button by its caption. It yields null when
    // there is no such button, which the next check catches.
    auto *useA = [&f]() -> QPushButton * {
        for (QPushButton *button : f.tab->findChildren<QPushButton *>()) {
            if (button->text() == QStringLiteral("Use Recipe A profile"))
                return button;
        }
        return nullptr;
    }();
    QVERIFY(useA);
    const int before = f.comparisons();
    useA->click();
    QCOMPARE(f.comparisons(), before + 1);
    QCOMPARE(f.view()->comparison.profileSource.mode, IntelligentCompareProfileSourceMode::ExplicitCompare);
    // A missing id turns into an empty string, so the comparison fails with a readable message.
    QCOMPARE(f.view()->comparison.profileSource.selectedProfileId.value_or(QString()), QStringLiteral("p1"));
}

void TestRecipeCompareTab::goalFollowsRecipeAUntilChosen()
{
    Fixture f;
    RecipeVersionSnapshot a = versionSnapshot(QStringLiteral("Alpha"), 1, baseLines());
    RecipeVersionSnapshot b = versionSnapshot(QStringLiteral("Beta"), 1, baseLines());
    a.goalProfileId = QStringLiteral("attraction");
    b.goalProfileId = QStringLiteral("digestibility");
    f.push({a, b});
    QComboBox *goals = f.list("compareGoalSelector");
    // The role after UserRole holds the goal's id, which does not depend on the text shown. The
    // two recipes have different goals, so this proves that the first recipe's goal is taken.
    QCOMPARE(goals->currentData(Qt::UserRole + 1).toString(), QStringLiteral("attraction"));
    QVERIFY(!f.child<QLabel>("compareGoalResult")->text().isEmpty());

    const int digestibility = goals->findData(QStringLiteral("digestibility"), Qt::UserRole + 1);
    QVERIFY(digestibility >= 0);
    goals->setCurrentIndex(digestibility);
    // Setting the index in code does not emit activated, which Qt sends only when a user picks an
    // entry. The test emits it to stand for that choice.
    emit goals->activated(digestibility);
    // The user's goal now outlives the recipes' own goals.
    f.push({a, b});
    QCOMPARE(goals->currentData(Qt::UserRole + 1).toString(), QStringLiteral("digestibility"));
}

void TestRecipeCompareTab::infoPanelAcknowledges()
{
    Fixture f;
    f.push({});
    // Set up before the click, so that it records any signal sent from then on.
    QSignalSpy acknowledged(f.tab, &RecipeCompareTab::compareInfoAcknowledged);
    auto *info = f.tab->findChild<QToolButton *>(QStringLiteral("compareInfoButton"));
    QVERIFY(info);
    info->click();
    QWidget *panel = nullptr;
    // The panel is a window of its own and not a child of the tab, so it is looked up among the
    // application's top-level widgets, by class name.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->inherits("InfoPanel") && w->isVisible())
            panel = w;
    }
    QVERIFY(panel);
    panel->close();
    // Runs the event loop until the count matches or a timeout ends the wait, so the signal may
    // arrive after close has returned.
    QTRY_COMPARE(acknowledged.count(), 1);
}

void TestRecipeCompareTab::exportIconsLoad()
{
    // QIcon loads files on demand, so a pixmap is requested to force the load. It comes out null
    // when the resource is absent or the SVG cannot be rendered.
    for (const QString &path : {QStringLiteral(":/icons/copy.svg"), QStringLiteral(":/icons/save.svg"),
                                QStringLiteral(":/icons/add.svg"), QStringLiteral(":/icons/minus.svg")})
        QVERIFY2(!QIcon(path).pixmap(20, 20).isNull(), qPrintable(path));
}

void TestRecipeCompareTab::languageChangeRecomputes()
{
    Fixture f;
    f.push({versionSnapshot(QStringLiteral("Alpha"), 1, baseLines()), versionSnapshot(QStringLiteral("Beta"), 1, baseLines())});
    const int before = f.comparisons();
    QEvent change(QEvent::LanguageChange);
    // Delivered directly and not queued, so the event may live on the stack and the counter can be
    // read on the next line.
    QCoreApplication::sendEvent(f.tab, &change);
    QCOMPARE(f.comparisons(), before + 1);
    QCOMPARE(f.child<QCheckBox>("compareHideIdentical")->text(), QStringLiteral("Hide identical ingredients"));
}

/** The explanation's title asks why the recipes differ; the text under it answers without asking again. */
void TestRecipeCompareTab::explanationAsksItsQuestionOnce()
{
    Fixture f;
    QList<RecipeLine> changed = baseLines();
    changed[0].gramsPerKg = 450;
    changed[1].gramsPerKg = 350;
    f.push({versionSnapshot(QStringLiteral("Alpha"), 1, baseLines()), versionSnapshot(QStringLiteral("Beta"), 1, changed)});
    const QString explanation = f.child<QTextBrowser>("compareExplanationBrowser")->toPlainText();
    // Makes sure the browser holds a real explanation and not the prompt to select recipes, before
    // the question is counted.
    QVERIFY2(explanation.contains(QStringLiteral("Comparison class:")), qPrintable(explanation));
    const QString question = QStringLiteral("Why do these recipes differ?");
    int asked = explanation.count(question);
    for (const QLabel *label : f.tab->findChildren<QLabel *>()) {
        // Visibility is judged relative to the tab, so a label that is hidden inside it does not
        // count as asking.
        if (label->isVisibleTo(f.tab))
            asked += label->text().count(question);
    }
    QVERIFY2(asked == 1, qPrintable(QStringLiteral("asked %1 times; the explanation reads:\n%2").arg(asked).arg(explanation)));
}

void TestRecipeCompareTab::recipeListsShowWholeNames_data()
{
    QTest::addColumn<QSize>("window");
    // The theme travels through the data table as a plain int and is cast back to the enum in the
    // test.
    QTest::addColumn<int>("theme");
    QTest::addColumn<bool>("versions");
    QTest::addRow("1280 x 800, light") << QSize(1280, 800) << int(StyleManager::Theme::Light) << false;
    QTest::addRow("1280 x 800, dark, version lists shown")
        << QSize(1280, 800) << int(StyleManager::Theme::Dark) << true;
    QTest::addRow("1280 x 800, gold") << QSize(1280, 800) << int(StyleManager::Theme::QvnGold) << false;
    QTest::addRow("1920 x 1080, light, version lists shown")
        << QSize(1920, 1080) << int(StyleManager::Theme::Light) << true;
}

/**
 * The closed lists hold a whole recipe name of the kind a user types and the built-in
 * showcases' names, and the row around them still fits the window.
 */
void TestRecipeCompareTab::recipeListsShowWholeNames()
{
    QFETCH(QSize, window);
    QFETCH(int, theme);
    QFETCH(bool, versions);
    // The theme's sheet gives the lists their padding and arrow room, as in the application.
    const ThemeForScope themed{StyleManager::Theme(theme)};
    Fixture f;
    f.window.resize(window);
    const QString own = QStringLiteral("Spring Robin Red Fishmeal v3");
    QList<RecipeVersionSnapshot> recipes = {versionSnapshot(own, 1, baseLines())};
    // One version keeps the version lists hidden; three bring them out, and they then take width
    // from the recipe lists.
    if (versions)
        recipes << versionSnapshot(own, 2, baseLines()) << versionSnapshot(own, 3, baseLines());
    for (const char *showcase : {"QVN Showcase - Elite Balanced Fishmeal (boilie)",
                                 "QVN Showcase - Shelf Stable Krill Egg Powder Boilie",
                                 "QVN Showcase - Creamy Birdfood Nut Boilie"})
        recipes << versionSnapshot(QLatin1String(showcase), 1, baseLines());
    f.push(recipes);
    // Two versions of the user's recipe side by side: both sides show their version lists.
    if (versions)
        f.workbench.selectRecipes(own, 3, own, 1);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QCoreApplication::processEvents();
    QCOMPARE(f.list("compareLeftVersion")->isVisible(), versions);
    QCOMPARE(f.list("compareRightVersion")->isVisible(), versions);

    for (const char *name : {"compareLeftRecipe", "compareRightRecipe"}) {
        QComboBox *list = f.list(name);
        QString longest;
        // The longest name is the one widest in pixels in this list's font, which need not be the
        // one with the most characters.
        for (const QString &item : f.items(name))
            if (list->fontMetrics().horizontalAdvance(item) > list->fontMetrics().horizontalAdvance(longest))
                longest = item;
        // The combo box's own method for filling this option is protected, so the parts that
        // affect the edit field are set by hand.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        // The field is what remains for text once the style has taken the frame, padding and
        // arrow. The list's full width would overstate the room.
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        const int needed = list->fontMetrics().horizontalAdvance(longest);
        QVERIFY2(field.width() >= needed, qPrintable(QStringLiteral("%1: %2 px for \"%3\", which takes %4 px")
                                                         .arg(QLatin1String(name))
                                                         .arg(field.width())
                                                         .arg(longest)
                                                         .arg(needed)));
    }
    // Left to right without overlap, the last list inside the tab.
    QList<QWidget *> row = {f.list("compareLeftRecipe")};
    if (versions)
        row << f.list("compareLeftVersion");
    row << f.list("compareRightRecipe");
    if (versions)
        row << f.list("compareRightVersion");
    // Edges are mapped into the tab's coordinates because the lists may have different parents.
    // The end is one pixel past the widget, so an end equal to the next start means touching, not
    // overlapping.
    for (int i = 1; i < row.size(); ++i) {
        const int end = row[i - 1]->mapTo(f.tab, QPoint(row[i - 1]->width(), 0)).x();
        const int start = row[i]->mapTo(f.tab, QPoint(0, 0)).x();
        QVERIFY2(end <= start, qPrintable(QStringLiteral("%1 ends at %2, %3 starts at %4")
                                              .arg(row[i - 1]->objectName())
                                              .arg(end)
                                              .arg(row[i]->objectName())
                                              .arg(start)));
    }
    const int right = row.last()->mapTo(f.tab, QPoint(row.last()->width(), 0)).x();
    QVERIFY2(right <= f.tab->width(), qPrintable(QStringLiteral("the row ends at %1 of %2 px").arg(right).arg(f.tab->width())));
}

void TestRecipeCompareTab::totalsStayBelowTheLines_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("order");
    // Three columns in two orders give six rows, covering sorts by text and by number.
    for (int column : {0, 1, 3}) {
        QTest::addRow("column %d ascending", column) << column << int(Qt::AscendingOrder);
        QTest::addRow("column %d descending", column) << column << int(Qt::DescendingOrder);
    }
}

void TestRecipeCompareTab::totalsStayBelowTheLines()
{
    QFETCH(int, column);
    QFETCH(int, order);
    Fixture f;
    QList<RecipeLine> changed = baseLines();
    changed[0].gramsPerKg = 470;
    changed[2].gramsPerKg = 220;
    // Fish meal is unchanged and hidden, so the table has four rows: Semolina, Soy flour and the
    // two totals in rows 2 and 3.
    f.push({versionSnapshot(QStringLiteral("Alpha"), 1, baseLines()), versionSnapshot(QStringLiteral("Beta"), 1, changed)});
    QTableWidget *table = f.table();
    // If the totals were sorted like ingredients, ascending names would put "Dry mix total" ahead
    // of "Semolina", so the checks below would fail.
    table->sortItems(column, Qt::SortOrder(order));
    const int rows = table->rowCount();
    QVERIFY(rows >= 3);
    QCOMPARE(table->item(rows - 2, 0)->text(), QStringLiteral("Dry mix total"));
    QCOMPARE(table->item(rows - 1, 0)->text(), QStringLiteral("Liquids total"));
    QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("\u0394 A \u2192 B"));
}

// Supplies main with a QApplication, which widgets need. The moc include belongs at the end
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestRecipeCompareTab)
#include "TestRecipeCompareTab.moc"
