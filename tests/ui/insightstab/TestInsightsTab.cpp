/*
 * Drives a real InsightsTab over a session-backed workbench and checks what the user would see:
 * column layout, cards, selectors, coach actions, dialogs and styling. In most tests a fixture
 * swaps the workbench's analyzer and advice builder for stubs, so a test controls the insight
 * behind the page and can count refreshes by the recorded recipe names. Lists reach the tab
 * through setRecipes; a hidden tab keeps the refresh waiting until it is shown, so the order of
 * show and setRecipes decides when an analysis runs. Modal dialogs block the click that opens
 * them, so timers started beforehand record and close them.
 */
#include "ui/insightstab/InsightsTab.h"

#include "ui/character/RecipeCharacterDetailsWidget.h"

#include "ui/common/InsightScoreBar.h"
#include "ui/common/WrappedLabel.h"
#include "ui/explain/InsightsCardDetailsDialog.h"
#include "ui/insights/BoilieWafterCandidateSection.h"
#include "ui/insights/HookbaitAnalysisV2Section.h"
#include "ui/insightstab/InsightsCardFactory.h"
#include "workbench/insights/InsightsWorkbench.h"
#include "support/InsightsWorkbenchOverSession.h"
#include "analysis/results/HookbaitDualPerformance.h"
#include "workbench/insights/advice/InsightsCoach.h"
#include "core/ReferenceProfile.h"
#include "ui/reference/ReferenceProfilePanel.h"
#include "ui/reference/ReferenceProfileTargetDiffDialog.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QSlider>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Makes a recipe with one dry line. The goal id stays empty unless given, and the bait type and
// reference profile keep their defaults; tests that depend on those set them on the returned copy.
Recipe makeRecipe(const QString &name, const QString &goal = QString())
{
    Recipe recipe;
    recipe.name = name;
    recipe.goalProfileId = goal;
    // The ingredient id "fm" is the one controlledOpportunityState puts in its actions, and the
    // 1000 g starting amount lets coachControlledAnalysis tell an edited recipe by its 900 g.
    recipe.items = {RecipeLine{-1, QStringLiteral("Fishmeal"), RecipeLineType::Dry, 1000.0, QStringLiteral("fm")}};
    return recipe;
}

/** A tab whose analyses only record the recipe names they were given. */
struct TabFixture
{
    // Must stay declared before the tab: the tab is built with a pointer to this workbench, and
    // members are destroyed in reverse order, so the workbench outlives it.
    InsightsWorkbenchOverSession over;
    InsightsTab tab{&over.workbench, nullptr};
    QStringList analysed;

    TabFixture()
    {
        // The stub captures this, so the fixture must stay where it was built. Each call adds one
        // name, which makes the length of analysed the number of refreshes so far. A test that
        // sets its own analyzer has to append the name itself to keep that count.
        tab.workbench()->setAnalyzer([this](const Recipe &recipe, const QList<InventoryIngredientRow> &,
                                            const InsightConfig &) {
            analysed.append(recipe.name);
            return RecipeCompositionInsight();
        });
        // Returns empty advice, so what the tests see on the page does not depend on advice worked
        // out from the recipe.
        tab.workbench()->setAdviceBuilder([](const Recipe &, const QList<InventoryIngredientRow> &,
                                             const RecipeCompositionInsight &, const InsightConfig &) {
            return RecipeImprovementAdvice();
        });
    }
};

// Counts visible dialogs only, because a closed dialog can stay among the top-level widgets until
// its deferred deletion has run.
int openDetailsDialogs()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<InsightsCardDetailsDialog *>(widget) && widget->isVisible())
            ++count;
    }
    return count;
}

void closeDetailsDialogs()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<InsightsCardDetailsDialog *>(widget))
            widget->close();
    }
    // Runs deletions that close() may have posted. A test function does not return to an event
    // loop here, so they would otherwise stay pending and the dialogs would still be listed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/** Counts the polish calls each widget gets from the application's style. */
class PolishCountingStyle : public QProxyStyle
{
public:
    // The caller keeps ownership of the hash, which must live as long as the style is in use.
    // QProxyStyle takes over the Fusion style created here.
    explicit PolishCountingStyle(QHash<const QWidget *, int> *counts)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))), m_counts(counts)
    {
    }
    using QProxyStyle::polish;
    // A widget met for the first time starts at 0 through operator[], so its first polish makes 1.
    // The using-declaration above keeps the palette and application overloads of polish visible,
    // which this override would otherwise hide.
    void polish(QWidget *widget) override
    {
        ++(*m_counts)[widget];
        QProxyStyle::polish(widget);
    }

private:
    QHash<const QWidget *, int> *m_counts;
};

} // namespace

// QtTest runs the private slots as tests in this order. A slot ending in _data is not a test
// itself: it fills the table whose rows are run through the slot of the same name without the
// suffix.
class TestInsightsTab : public QObject
{
    Q_OBJECT

private slots:
    void columnPlan_data();
    void columnPlan();
    void columnsFollowTheTabWidth_data();
    void columnsFollowTheTabWidth();
    void aLongNameFilledWhileHiddenMovesTheProfileSelectorsBeforeTheShow();
    void stateBeforeFirstRefresh();
    void detailsButtonConnectsOnce();
    void hiddenListsRefreshOnceOnShow();
    void shareRowsFollowTheRecipe();
    void hookbaitSectionSitsBetweenCoachAndCandidate();
    void waitingRefreshFillsThePageBeforeItShows();
    void shownWrappedTextsKeepTheirMeasures();
    void legacyGoalOfferedAndDroppedOnChoice();
    void labNoticeShownForLabRecipes();
    void recipeListSelectorKeepsSelection();
    void detailActionsOpenOnlyWithContent();
    void secondaryTextsTakeTheThemeColour_data();
    void secondaryTextsTakeTheThemeColour();
    void referencePanelRequestsReachTheRecipe();
    void coachControlledAnalysis_data();
    void coachControlledAnalysis();
    void coachCardDismissAndRestore();
    void coachCardsNameTheirActionsApart();
    void recipeQualityExplanationOpensDirectly();
    void characterDetailsOpenFromTheCard_data();
    void characterDetailsOpenFromTheCard();
    void cardsAndSecondaryTextsArePolishedOnce();
};

// The rows sit on both sides of each limit. 48 px of the width do not count as available: 687 px
// leaves 639 and gives one column, 688 leaves 640 and gives two, 1008 leaves 960 and gives three.
// Below 168 px the plan does not apply.
void TestInsightsTab::columnPlan_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("applies");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("columnMinimum");

    QTest::addRow("167 px leaves the layout alone") << 167 << false << 1 << 0;
    QTest::addRow("168 px gives one column") << 168 << true << 1 << 0;
    QTest::addRow("available 639") << 639 + 48 << true << 1 << 0;
    QTest::addRow("available 640") << 640 + 48 << true << 2 << 0;
    QTest::addRow("available 959") << 959 + 48 << true << 2 << 0;
    QTest::addRow("available 960") << 960 + 48 << true << 3 << 320;
    QTest::addRow("available 1500 keeps 320") << 1500 + 48 << true << 3 << 320;
}

void TestInsightsTab::columnPlan()
{
    QFETCH(int, width);
    QFETCH(bool, applies);
    QFETCH(int, columns);
    QFETCH(int, columnMinimum);
    const InsightsColumnPlan plan = insightsColumnPlan(width);
    QCOMPARE(plan.applies, applies);
    // For a plan that does not apply, the remaining fields are left unchecked, so the 1 and 0 in
    // the 167 px row are not compared with anything.
    if (!applies)
        return;
    QCOMPARE(plan.columns, columns);
    QCOMPARE(plan.columnMinimumWidth, columnMinimum);
    // The inner container holds two of the three columns, so its minimum is twice theirs: 640 at
    // three columns, 0 at one or two.
    QCOMPARE(plan.innerMinimumWidth, 2 * columnMinimum);
}

// Shows that the selector row is measured again when the tab comes back, even though no resize
// tells it to. The tab starts at 900 px with a short name and one selector row, gets a very long
// name while hidden, and must have moved the profile selectors down after the next show.
void TestInsightsTab::aLongNameFilledWhileHiddenMovesTheProfileSelectorsBeforeTheShow()
{
    // Declared before the fixture on purpose. Adding the tab to the layout makes it a child of
    // this window; the fixture is destroyed first, so the tab leaves its parent before the window
    // deletes its remaining children.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    TabFixture fixture;
    InsightsTab &tab = fixture.tab;
    // With an ignored size policy the long name cannot widen the window through the tab's size
    // hint, which keeps the width at 900 px for the whole test.
    tab.setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(&tab);
    tab.setRecipes({makeRecipe(QStringLiteral("Tench"))});
    window.resize(900, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(tab.width(), 900);
    QVERIFY(tab.profileSelectorsInFirstRow());

    // The list changes while another tab is in front; the page keeps its size.
    tab.hide();
    const QString longName = QStringLiteral("Spring Robin Red Fishmeal Tiger Nut Krill Scopex Squid Pop-up v12");
    tab.setRecipes({makeRecipe(longName), makeRecipe(QStringLiteral("Tench"))});
    tab.show();
    QCoreApplication::processEvents();
    // The unchanged width proves that the selectors moved because of the longer name and not
    // because the tab was resized.
    QCOMPARE(tab.width(), 900);
    QVERIFY(!tab.profileSelectorsInFirstRow());
}

// The widths stay well clear of the limits at 688 and 1008 px that columnPlan_data pins down. Less
// the 48 px they leave 552, 852 and 1252, which means one, two and three columns.
void TestInsightsTab::columnsFollowTheTabWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("oneSelectorRow");
    QTest::addRow("narrow") << 600 << 1 << false;
    QTest::addRow("medium") << 900 << 2 << true;
    QTest::addRow("wide") << 1300 << 3 << true;
}

void TestInsightsTab::columnsFollowTheTabWidth()
{
    QFETCH(int, width);
    QFETCH(int, columns);
    QFETCH(bool, oneSelectorRow);
    // Placed as the main window places its pages: free to shrink below its hints.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    InsightsWorkbenchOverSession over;
    auto *page = new InsightsTab(&over.workbench, &window);
    // Lets the window give the page exactly the requested width, even where its size hint asks for
    // more; the narrow row at 600 px relies on this.
    page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(page);
    InsightsTab &tab = *page;
    window.resize(width, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(tab.width(), width);
    // Retried, since the column mode may follow the resize only after further events have been
    // handled.
    QTRY_COMPARE(tab.columnMode(), columns);
    const InsightsGridWidgets &grid = tab.grid();
    // The 320 px minimum belongs to the three-column mode. In the narrower modes it has to be back
    // at 0, or the columns could not shrink with the tab.
    const int expectedMinimum = columns == 3 ? 320 : 0;
    QCOMPARE(grid.scoreColumn->minimumWidth(), expectedMinimum);
    QCOMPARE(grid.structureColumn->minimumWidth(), expectedMinimum);
    QCOMPARE(grid.mainColumnsInner->minimumWidth(), 2 * expectedMinimum);
    // The two layouts turn at different counts. The outer one goes side by side from two columns,
    // the inner one at three, so at two columns the score column stands beside a stacked
    // composition and structure.
    QCOMPARE(grid.mainColumnsLayout->direction(), columns == 1 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    QCOMPARE(grid.innerColumnsLayout->direction(), columns < 3 ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    QVERIFY(grid.sidebarColumn->isHidden());
    QCOMPARE(tab.profileSelectorsInFirstRow(), oneSelectorRow);
    // Every selector stays inside the tab.
    for (QWidget *selector : {static_cast<QWidget *>(tab.recipeSelector()), static_cast<QWidget *>(tab.goalProfileSelector()),
                              static_cast<QWidget *>(tab.preservationProfileSelector()),
                              static_cast<QWidget *>(tab.infoButton())}) {
        // The selectors may sit in nested containers, so their rectangles are first brought into
        // the tab's own coordinates; a geometry relative to the direct parent could not be
        // compared with tab.rect().
        const QRect inTab(selector->mapTo(&tab, QPoint()), selector->size());
        QVERIFY2(tab.rect().contains(inTab), qPrintable(selector->metaObject()->className()));
    }
    if (columns == 3) {
        // Side by side, a third each but for the spacing inside the inner pair.
        QTRY_VERIFY(qAbs(grid.structureColumn->width() - grid.compositionColumn->width()) <= 1);
        // The score column lies outside the inner pair and does not pay for that pair's spacing,
        // hence a tolerance of 16 px here against 1 px between the two inner columns.
        QVERIFY(qAbs(grid.scoreColumn->width() - grid.compositionColumn->width()) <= 16);
        // Positions are mapped to the window because the columns do not share one parent, and x
        // values relative to different parents say nothing about their order.
        QVERIFY(grid.compositionColumn->mapTo(&window, QPoint()).x() > grid.scoreColumn->mapTo(&window, QPoint()).x());
        QVERIFY(grid.structureColumn->mapTo(&window, QPoint()).x() > grid.compositionColumn->mapTo(&window, QPoint()).x());
    }
}

// Describes the page as built, before any recipe arrives. The tab is not shown in this test, so
// visibility is asked with isVisibleTo, which tells whether a widget would appear if the tab did;
// isVisible would be false for everything.
void TestInsightsTab::stateBeforeFirstRefresh()
{
    InsightsWorkbenchOverSession over;
    InsightsTab tab(&over.workbench, nullptr);
    const InsightsGridWidgets &grid = tab.grid();
    QCOMPARE(grid.qualityScoreLabel->text(), QStringLiteral("0 / 100"));
    QVERIFY(grid.qualityBandLabel->text().isEmpty());
    QVERIFY(grid.dataConfidenceDetailsButton->isVisibleTo(&tab));
    // The hidden details buttons share one object name. The data confidence and functional systems
    // buttons are checked as visible in this same test, so they must not be found under that name.
    const QList<QPushButton *> detailsButtons =
        tab.findChildren<QPushButton *>(QStringLiteral("insightsCardDetailsButton"));
    // Keeps the loop from passing on an empty or nearly empty result, as it would if the object
    // name changed.
    QVERIFY(detailsButtons.size() >= 10);
    for (QPushButton *button : detailsButtons)
        QVERIFY2(!button->isVisibleTo(&tab), qPrintable(button->text()));

    QCOMPARE(grid.soakHoursLabel->text(), QStringLiteral("0 h"));
    QCOMPARE(grid.liftLabel->text(), QStringLiteral("Lift: 0"));
    QCOMPARE(grid.densityLabel->text(), QStringLiteral("Density: 0.00"));
    // Slider actions go through the control's own range and page step, as keyboard and mouse do.
    // The maximum must stop at 24 hours, and one page step up from the minimum must land on 6.
    grid.soakHoursSlider->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(grid.soakHoursSlider->value(), 24);
    grid.soakHoursSlider->triggerAction(QAbstractSlider::SliderToMinimum);
    grid.soakHoursSlider->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(grid.soakHoursSlider->value(), 6);
    // The slider drives the preview: its label follows the hours.
    QCOMPARE(grid.soakHoursLabel->text(), QStringLiteral("6 h"));

    // Before a refresh the DNA card says it has no groups, and no share row is shown
    // (the rows are made as refreshes need them: shareRowsFollowTheRecipe).
    QCOMPARE(grid.recipeDnaEmptyLabel->text(), QStringLiteral("No functional group data available."));
    QVERIFY(grid.recipeDnaEmptyLabel->isVisibleTo(&tab));
    for (InsightScoreBar *bar : grid.recipeDnaBars)
        QVERIFY(!bar->isVisibleTo(&tab));
    for (QWidget *row : grid.functionalMixRows)
        QVERIFY(!row->isVisibleTo(&tab));
    QVERIFY(!grid.matrixInterpretationCard->isVisibleTo(&tab));
    QVERIFY(!grid.functionalSystemsGrid->isVisibleTo(&tab));
    QVERIFY(grid.functionalSystemsDetailsButton->isVisibleTo(&tab));
    // The count is checked first because the next line reads index 4, the last of the five chips.
    QCOMPARE(grid.behaviourChipValueLabels.size(), 5);
    QCOMPARE(grid.behaviourChipValueLabels.at(4)->text(), QStringLiteral("\u2014"));
    QCOMPARE(grid.behaviourPhysicsStack->currentIndex(), 0);

    // Identified cards carry their ids.
    QStringList ids;
    // Cards share the object name "insightCard" and are told apart by the insightsCardId property;
    // those without an id are passed over.
    for (QWidget *card : tab.findChildren<QWidget *>(QStringLiteral("insightCard"))) {
        const QString id = card->property("insightsCardId").toString();
        if (!id.isEmpty())
            ids.append(id);
    }
    // Checks that these ids are present and not that the list is complete, so further cards may
    // carry ids. The plain C string doubles as the failure message.
    for (const char *id : {"compositionCard", "fishingPerformanceCard", "recipeDnaCard", "detectedBaitProfileCard",
                           "limitingFactorsCard", "whyThisScoreCard", "functionalSystemsCard"})
        QVERIFY2(ids.contains(QLatin1String(id)), id);
    QCOMPARE(tab.selectedPreservationProfile(), 0);
    QCOMPARE(tab.selectedGoalProfileId(), QStringLiteral("none"));
}

// Connecting the same button twice must leave one connection: with two, the single click on a
// filled text would open two dialogs and the count of 1 would fail.
void TestInsightsTab::detailsButtonConnectsOnce()
{
    QWidget parent;
    QPushButton button(&parent);
    QString details;
    InsightsCardFactory::connectCardDetails(&parent, &button, QStringLiteral("Card"), &details, false);
    InsightsCardFactory::connectCardDetails(&parent, &button, QStringLiteral("Card"), &details, false);
    // Text of nothing but spaces counts as no details, so the click must open nothing.
    details = QStringLiteral("   ");
    button.click();
    QCOMPARE(openDetailsDialogs(), 0);
    // The text is read at click time: no reconnect after it changes.
    details = QStringLiteral("Why the card says so");
    button.click();
    QCOMPARE(openDetailsDialogs(), 1);
    // Leaves no dialog behind, since openDetailsDialogs looks at the whole application and a
    // leftover would be counted by a later caller.
    closeDetailsDialogs();
}

// Follows the waiting refresh through analysed. Two lists pushed while hidden cost no analysis,
// the show costs one, a pick costs one, and a hide and show without changes costs none.
void TestInsightsTab::hiddenListsRefreshOnceOnShow()
{
    TabFixture fixture;
    fixture.tab.setRecipes({makeRecipe(QStringLiteral("First"))});
    fixture.tab.setRecipes({makeRecipe(QStringLiteral("Second")), makeRecipe(QStringLiteral("Third"))});
    QVERIFY(fixture.analysed.isEmpty());
    // The selector is filled at once although the analysis waits, so it already lists the two
    // recipes of the newer push.
    QCOMPARE(fixture.tab.recipeSelector()->count(), 2);
    fixture.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.tab));
    // One entry and not two: the first list was replaced before the show, so its recipe is not
    // analysed at all.
    QCOMPARE(fixture.analysed, QStringList{QStringLiteral("Second")});
    // The user's pick is one refresh.
    fixture.tab.recipeSelector()->setCurrentIndex(1);
    QCOMPARE(fixture.analysed, (QStringList{QStringLiteral("Second"), QStringLiteral("Third")}));
    // Hiding and showing without news analyses nothing.
    fixture.tab.hide();
    fixture.tab.show();
    QCOMPARE(fixture.analysed.size(), 2);
    fixture.tab.hide();
    // An egg of no liquid in the settings reads as the standard egg.
    AppSettings settings = fixture.over.session.settings();
    settings.eggLiquidMl = 0.0;
    fixture.over.session.setSettings(settings);
    // The tab is hidden again by now, so the egg value is taken over without the page being on
    // screen: 0 ml in the settings must read as 55 ml in the workbench.
    fixture.tab.setRecipes({makeRecipe(QStringLiteral("Second")), makeRecipe(QStringLiteral("Third"))});
    QCOMPARE(fixture.tab.workbench()->eggLiquidMl(), 55.0);
}

void TestInsightsTab::shareRowsFollowTheRecipe()
{
    // The share rows of Recipe DNA and Functional Mix Structure are made as recipes need
    // them: a recipe with more groups than the one before must still show all of its own,
    // and one with fewer must not keep the rest.
    TabFixture fixture;
    // The recipe name picks the number of groups. A name that is not in the hash gives 0 and so an
    // insight without groups.
    const QHash<QString, int> groups{{QStringLiteral("Two"), 2}, {QStringLiteral("Five"), 5}};
    // Takes the place of the fixture's stub, so it records the name itself before building its
    // insight.
    fixture.tab.workbench()->setAnalyzer([&](const Recipe &recipe, const QList<InventoryIngredientRow> &,
                                             const InsightConfig &) {
        fixture.analysed.append(recipe.name);
        RecipeCompositionInsight insight;
        for (int i = 0; i < groups.value(recipe.name); ++i)
            insight.roleGroupPercentages.append({QStringLiteral("group %1").arg(i), 40.0 - 5.0 * i});
        return insight;
    });
    fixture.tab.setRecipes({makeRecipe(QStringLiteral("Two")), makeRecipe(QStringLiteral("Five"))});
    fixture.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.tab));

    QFrame *dnaCard = nullptr;
    QFrame *mixCard = nullptr;
    // The DNA card is found by its id, the mix card by the title among its direct child labels.
    // Both searches run after the show, when the first refresh has filled the page.
    for (QFrame *frame : fixture.tab.findChildren<QFrame *>(QStringLiteral("insightCard"))) {
        if (frame->property("insightsCardId").toString() == QLatin1String("recipeDnaCard"))
            dnaCard = frame;
        for (QLabel *label : frame->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
            if (label->text().contains(QLatin1String("Functional Mix Structure")))
                mixCard = frame;
        }
    }
    QVERIFY(dnaCard && mixCard);
    // Counts shown bars per card. Visibility is asked relative to the card, so a spare row that is
    // kept but hidden does not count, and neither scrolling nor the rest of the page affects the
    // result.
    const auto shownRows = [&] {
        int dna = 0;
        for (InsightScoreBar *bar : dnaCard->findChildren<InsightScoreBar *>())
            dna += bar->isVisibleTo(dnaCard) ? 1 : 0;
        int mix = 0;
        for (QProgressBar *bar : mixCard->findChildren<QProgressBar *>())
            mix += bar->isVisibleTo(mixCard) ? 1 : 0;
        return QPair<int, int>(dna, mix);
    };
    QTRY_COMPARE(shownRows(), (QPair<int, int>(2, 2)));
    fixture.tab.recipeSelector()->setCurrentIndex(1);
    QTRY_COMPARE(shownRows(), (QPair<int, int>(5, 5)));
    // Going back from five groups to two covers the shrinking case; rows left over from "Five"
    // would give more than 2 here.
    fixture.tab.recipeSelector()->setCurrentIndex(0);
    QTRY_COMPARE(shownRows(), (QPair<int, int>(2, 2)));
}

void TestInsightsTab::hookbaitSectionSitsBetweenCoachAndCandidate()
{
    // The hookbait section is made when a wafter first shows it: it must still sit, and
    // take its tab turn, between the coach and the wafter candidate, and leave with a boilie.
    TabFixture fixture;
    fixture.tab.workbench()->setAnalyzer([&](const Recipe &recipe, const QList<InventoryIngredientRow> &,
                                             const InsightConfig &) {
        fixture.analysed.append(recipe.name);
        RecipeCompositionInsight insight;
        // Just the wafter gets an applicable dual performance, so changing the selected recipe is
        // enough to bring the section in and take it out again.
        if (recipe.baitType == BaitType::Wafter) {
            HookbaitDualPerformance dual;
            dual.applicable = true;
            insight.hookbaitDualPerformance = dual;
        }
        return insight;
    });
    Recipe wafter = makeRecipe(QStringLiteral("Wafter"));
    wafter.baitType = BaitType::Wafter;
    // The boilie comes first and is therefore the one analysed on show, which gives the test a
    // starting state without the section.
    fixture.tab.setRecipes({makeRecipe(QStringLiteral("Boilie")), wafter});
    fixture.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.tab));

    auto *candidate = fixture.tab.findChild<BoilieWafterCandidateSection *>();
    QWidget *coach = nullptr;
    for (QWidget *card : fixture.tab.findChildren<QWidget *>(QStringLiteral("insightCard"))) {
        if (card->property("insightsCardId").toString() == QLatin1String("coachCard"))
            coach = card;
    }
    QVERIFY(candidate && coach);
    // The candidate section may hold a hookbait section of its own. Those inside it are skipped,
    // so what is returned is the page's section, or null while there is none.
    const auto hookbaitSection = [&]() -> HookbaitAnalysisV2Section * {
        for (auto *section : fixture.tab.findChildren<HookbaitAnalysisV2Section *>()) {
            if (!candidate->isAncestorOf(section))
                return section;
        }
        return nullptr;
    };
    // A section that has not been made and one that is hidden both count as not shown.
    const auto shown = [&] {
        HookbaitAnalysisV2Section *section = hookbaitSection();
        return section && section->isVisibleTo(&fixture.tab);
    };
    QVERIFY(!shown());

    fixture.tab.recipeSelector()->setCurrentIndex(1);
    QTRY_VERIFY(shown());
    // Looked up after shown() has held, since the section may not have existed before the wafter
    // was selected.
    HookbaitAnalysisV2Section *section = hookbaitSection();
    const QLayout *column = candidate->parentWidget()->layout();
    // The three must be direct neighbours in the candidate's column: with the coach at index n,
    // the section is at n + 1 and the candidate at n + 2.
    QCOMPARE(column->indexOf(section), column->indexOf(coach) + 1);
    QCOMPARE(column->indexOf(candidate), column->indexOf(section) + 1);
    // The tab order from the coach on, each run named by the card it belongs to; what the
    // cards add as they fill goes to the end of the order either way.
    QStringList runs;
    // The focus chain is a ring, so the walk starts at the coach and ends when it comes back to
    // it; the check sits at the end of the body so that the coach itself is handled once.
    for (QWidget *widget = coach;;) {
        QString part;
        if (widget == coach || coach->isAncestorOf(widget))
            part = QStringLiteral("coach");
        else if (widget == section || section->isAncestorOf(widget))
            part = QStringLiteral("hookbait");
        else if (widget == candidate || candidate->isAncestorOf(widget))
            part = QStringLiteral("candidate");
        else
            part = QStringLiteral("other");
        // Neighbouring widgets of the same card collapse into one entry: the coach, two of its
        // buttons and then the section give "coach", "hookbait". The order is then compared by
        // card, however many controls a card has.
        if (runs.isEmpty() || runs.last() != part)
            runs << part;
        widget = widget->nextInFocusChain();
        if (widget == coach)
            break;
    }
    QVERIFY2(runs.mid(0, 3) == (QStringList{QStringLiteral("coach"), QStringLiteral("hookbait"),
                                            QStringLiteral("candidate")}),
             qPrintable(runs.join(QStringLiteral(", "))));

    fixture.tab.recipeSelector()->setCurrentIndex(0);
    QTRY_VERIFY(!shown());
}

namespace {

/** Records, at each event of `types` a widget receives, how many analyses had run by then. */
class AnalysesAtEvents : public QObject
{
public:
    // Keeps a reference to the list, not a copy, because the count has to be read when an event
    // arrives. The list must therefore outlive this object.
    AnalysesAtEvents(const QStringList &analysed, QEvent::Type type) : m_analysed(analysed), m_type(type) {}
    QList<qsizetype> seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter runs before the watched widget handles the event, so a count of 1 at a Show
        // event means the analysis was finished before the tab began to react to being shown. The
        // base call lets the event pass on.
        if (event->type() == m_type)
            seen.append(m_analysed.size());
        return QObject::eventFilter(watched, event);
    }

private:
    const QStringList &m_analysed;
    QEvent::Type m_type;
};

} // namespace

// Fixes the order of work when a tab with a waiting list is shown: analyse and fill first, appear
// second. One filter notes the analyses done at the tab's Show event, the other notes Hide events
// of the content.
void TestInsightsTab::waitingRefreshFillsThePageBeforeItShows()
{
    TabFixture fixture;
    fixture.tab.setRecipes({makeRecipe(QStringLiteral("First"))});
    QVERIFY(fixture.analysed.isEmpty());
    AnalysesAtEvents shows(fixture.analysed, QEvent::Show);
    AnalysesAtEvents contentHides(fixture.analysed, QEvent::Hide);
    // Installed while the tab is still hidden, so the first Show event is already recorded. A late
    // refresh would give 0 in shows.seen, and a second Show event would add a second entry.
    fixture.tab.installEventFilter(&shows);
    fixture.tab.contentWidget()->installEventFilter(&contentHides);
    fixture.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.tab));
    // Filled while hidden, the page is laid out once as it shows; a refresh run once it is
    // on screen hides the grid to fill it and lays it out a second time.
    QCOMPARE(shows.seen, QList<qsizetype>{1});
    QVERIFY2(contentHides.seen.isEmpty(), "the card grid was hidden to be filled after the page showed");
    QCOMPARE(fixture.analysed, QStringList{QStringLiteral("First")});
}

void TestInsightsTab::shownWrappedTextsKeepTheirMeasures()
{
    // A layout pass asks each wrapped text its height many times over; a plain QLabel lays
    // its text out again for every question, so one such label among the cards costs more
    // than many that keep what they measured.
    TabFixture fixture;
    fixture.tab.setRecipes({makeRecipe(QStringLiteral("First"))});
    fixture.tab.resize(1280, 800);
    fixture.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.tab));
    QStringList measuredAnew;
    int kept = 0;
    for (QLabel *label : fixture.tab.findChildren<QLabel *>()) {
        // Labels on one line or out of view are left out: the cost in question comes from asking
        // wrapped, visible texts for their height.
        if (!label->wordWrap() || !label->isVisibleTo(&fixture.tab))
            continue;
        // The cast accepts classes derived from WrappedLabel too. Other labels are listed with
        // class, parent class and the first 40 characters, so a failure tells which one to change.
        if (qobject_cast<WrappedLabel *>(label))
            ++kept;
        else
            measuredAnew << QStringLiteral("%1 in %2: %3")
                                .arg(QString::fromLatin1(label->metaObject()->className()),
                                     QString::fromLatin1(label->parentWidget()->metaObject()->className()),
                                     label->text().left(40));
    }
    // Guards against an empty success: if few labels were wrapped or visible, the list of
    // offenders would be empty without proving anything. At least 21 are needed.
    QVERIFY2(kept > 20, qPrintable(QString::number(kept)));
    QVERIFY2(measuredAnew.isEmpty(), qPrintable(measuredAnew.join(QLatin1String("; "))));
}

void TestInsightsTab::legacyGoalOfferedAndDroppedOnChoice()
{
    TabFixture fixture;
    fixture.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.tab));
    // The tab is already on screen, so the refresh that fills the goal selector runs within this
    // call and the entries can be read straight after it.
    fixture.tab.setRecipes({makeRecipe(QStringLiteral("Freezer"), QStringLiteral("legacy_freezer"))});
    QComboBox *goals = fixture.tab.goalProfileSelector();
    QStringList labels;
    for (int i = 0; i < goals->count(); ++i)
        labels.append(goals->itemText(i));
    // The recipe's old goal appears as an extra entry right after "None", which is why the current
    // index below is 1.
    QCOMPARE(labels, (QStringList{"None", "Legacy: Freezer", "Balanced", "Attraction", "Digestibility",
                                  "Structural Robustness", "Hardness"}));
    QCOMPARE(goals->currentIndex(), 1);
    QVERIFY(goals->itemData(1, Qt::ToolTipRole).toString().startsWith(QLatin1String("Legacy Goal Profile")));

    QSignalSpy spy(&fixture.tab, &InsightsTab::goalProfileIdChanged);
    // Looked up while the legacy entry is still listed, which gives index 3. The entry goes away
    // with the choice and later entries move up, so the checks below go by text and not by this
    // index.
    const int attraction = goals->findText(QStringLiteral("Attraction"));
    goals->setCurrentIndex(attraction);
    // setCurrentIndex does not send activated, which Qt keeps for choices made by the user, so it
    // is emitted by hand. Together the two must announce the new goal once, not twice.
    emit goals->activated(attraction);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.first().at(0).toInt(), 0);
    QCOMPARE(spy.first().at(1).toString(), QStringLiteral("attraction"));
    QCOMPARE(goals->findText(QStringLiteral("Legacy: Freezer")), -1);
    QCOMPARE(goals->currentText(), QStringLiteral("Attraction"));
    QCOMPARE(fixture.tab.selectedGoalProfileId(), QStringLiteral("attraction"));
    QCOMPARE(fixture.tab.selectedLegacyOptimizationProfile(), 2);
}

void TestInsightsTab::labNoticeShownForLabRecipes()
{
    TabFixture fixture;
    fixture.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.tab));
    // The two names differ only in the case of the prefix. "[Lab]" brings up the notice and
    // "[lab]" does not, so the match is case-sensitive.
    fixture.tab.setRecipes({makeRecipe(QStringLiteral("[Lab] Krill")), makeRecipe(QStringLiteral("[lab] Krill"))});
    // isVisible also needs the ancestors to be visible, so this check depends on the tab having
    // been shown first.
    QVERIFY(fixture.tab.labNoticeLabel()->isVisible());
    QCOMPARE(fixture.tab.labNoticeLabel()->text(),
             QStringLiteral("Recipe Lab recipe: analysis only. Save as My Recipe before production use."));
    fixture.tab.recipeSelector()->setCurrentIndex(1);
    QVERIFY(!fixture.tab.labNoticeLabel()->isVisible());
    // An empty list hides it too and keeps the cards as they were.
    fixture.tab.recipeSelector()->setCurrentIndex(0);
    QVERIFY(fixture.tab.labNoticeLabel()->isVisible());
    fixture.tab.setRecipes({});
    // Asks for a refresh with no recipe to analyse; the call has to cope with the empty list and
    // leave the notice hidden.
    fixture.tab.updateInsights();
    QVERIFY(!fixture.tab.labNoticeLabel()->isVisible());
}

void TestInsightsTab::recipeListSelectorKeepsSelection()
{
    TabFixture fixture;
    QList<Recipe> list = {makeRecipe(QStringLiteral("A")), makeRecipe(QStringLiteral("B")),
                          makeRecipe(QStringLiteral("C"))};
    fixture.tab.setRecipes(list);
    fixture.tab.recipeSelector()->setCurrentIndex(1);
    // The next push carries the ids the tab gave, in another order.
    QList<Recipe> moved = fixture.tab.workbench()->recipes();
    // Rotating by two turns A, B, C into C, A, B. B moves from row 1 to row 2 and row 1 now holds
    // A, so a selector that merely kept its row would show the wrong recipe.
    std::rotate(moved.begin(), moved.begin() + 2, moved.end());
    fixture.tab.setRecipes(moved);
    QCOMPARE(fixture.tab.recipeSelector()->currentText(), QStringLiteral("B"));
    QCOMPARE(fixture.tab.currentRecipeIndex(), 2);
}

void TestInsightsTab::detailActionsOpenOnlyWithContent()
{
    InsightsWorkbenchOverSession over;
    InsightsTab tab(&over.workbench, nullptr);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    int opened = 0;
    QTimer closer;
    // Closes whichever modal dialog is open and counts it. A click that opens one does not return
    // until it is closed, so this has to happen from a timer running inside the dialog's own event
    // loop.
    connect(&closer, &QTimer::timeout, &tab, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            ++opened;
            modal->close();
        }
    });
    closer.start(20);
    const InsightsGridWidgets &grid = tab.grid();
    // Nothing analysed yet: the evidence, report and breakdown have nothing to show.
    grid.functionalSystemsDetailsButton->click();
    grid.recipeExplanationReportButton->click();
    grid.performanceBreakdownButton->click();
    // Read right after the three clicks: a modal dialog would have held up its click until the
    // timer had closed and counted it.
    QCOMPARE(opened, 0);
    // The data confidence details open on every click, also before the first refresh.
    grid.dataConfidenceDetailsButton->click();
    QCOMPARE(opened, 1);
}

void TestInsightsTab::secondaryTextsTakeTheThemeColour_data()
{
    QTest::addColumn<QString>("label");
    // The row names double as keys of the label map in the test below, so a name added here needs
    // an entry there as well.
    for (const char *name : {"scoreDescription", "goalResultCaption", "goalResultNote", "dataConfidenceTitle",
                             "dataConfidenceNote", "labNotice"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestInsightsTab::secondaryTextsTakeTheThemeColour()
{
    QFETCH(QString, label);
    InsightsWorkbenchOverSession over;
    InsightsTab tab(&over.workbench, nullptr);
    const InsightsGridWidgets &grid = tab.grid();
    const QHash<QString, QLabel *> labels = {{QStringLiteral("scoreDescription"), grid.scoreDescriptionLabel},
                                             {QStringLiteral("goalResultCaption"), grid.goalResultCaptionLabel},
                                             {QStringLiteral("goalResultNote"), grid.goalResultNoteLabel},
                                             {QStringLiteral("dataConfidenceTitle"), grid.dataConfidenceTitleLabel},
                                             {QStringLiteral("dataConfidenceNote"), grid.dataConfidenceNoteLabel},
                                             {QStringLiteral("labNotice"), tab.labNoticeLabel()}};
    QLabel *shown = labels.value(label);
    // An unknown key gives a null pointer from the map; this stops the row before the label is
    // used.
    QVERIFY(shown);
    // The colour comes from the theme's role rule (checked for contrast there), never a colour of its own,
    // which would keep the theme that was active when the tab was built.
    QCOMPARE(shown->property("role").toString(), QStringLiteral("secondary-text"));
    QVERIFY2(!shown->styleSheet().contains(QLatin1String("color")), qPrintable(shown->styleSheet()));
}

void TestInsightsTab::referencePanelRequestsReachTheRecipe()
{
    InsightsWorkbenchOverSession over;
    InsightsTab tab(&over.workbench, nullptr);
    ReferenceProfilePanel *panel = tab.referenceProfilePanel();
    QVERIFY(panel);
    QCOMPARE(panel->parentWidget(), tab.grid().referenceProfilePanelHost);

    ReferenceProfile balanced;
    balanced.profileId = QStringLiteral("balanced");
    balanced.displayName = QStringLiteral("Balanced");
    // A copy with another id and display name, so the two profiles differ in nothing else that is
    // set here.
    ReferenceProfile popup = balanced;
    popup.profileId = QStringLiteral("popup");
    popup.displayName = QStringLiteral("Pop-up");
    tab.workbench()->setReferenceProfiles({balanced, popup});
    Recipe recipe = makeRecipe(QStringLiteral("Pop"));
    recipe.referenceProfileSelection = makeReferenceProfileSelection(balanced, ReferenceSelectionSource::UserSelected);
    // The recipe starts with "balanced" selected, so asking for "popup" is a real change and needs
    // the confirmation; the spy is created afterwards and starts at zero.
    tab.workbench()->setRecipes({recipe});
    QSignalSpy changes(&tab, &InsightsTab::referenceProfileSelectionChanged);

    // Another profile asks for confirmation first; Cancel keeps the selection.
    QString opened;
    // Set up before the request, because the call below returns only after the dialog has closed.
    // Closing it stands for Cancel. The class name is recorded, and it stays empty if no modal
    // dialog came up.
    QTimer::singleShot(50, &tab, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        }
    });
    tab.acceptSuggestedReferenceProfile(QStringLiteral("popup"));
    QCOMPARE(opened, QStringLiteral("ReferenceProfileTargetDiffDialog"));
    QCOMPARE(changes.size(), 0);
    QCOMPARE(tab.workbench()->recipes().first().referenceProfileSelection.profileId, QStringLiteral("balanced"));

    // The panel's clear request empties the selection, announced once.
    emit panel->clearProfileRequested();
    QCOMPARE(changes.size(), 1);
    // The signal's second argument carries the new selection, which must be empty after a clear.
    QVERIFY(!changes.first().at(1).value<ReferenceProfileSelection>().hasSelection());
}

namespace {

/** One opportunity whose action opens the controlled analysis of "Fishmeal". */
RecipeCoachState controlledOpportunityState(int count)
{
    RecipeCoachState state;
    state.valid = true;
    // The same fingerprint on every call, so a state built again by a refresh comes with unchanged
    // evidence.
    state.evidenceFingerprint = QStringLiteral("fixed");
    // Ids and titles count from 1: a count of 3 gives o1 to o3, titled "Opportunity 1" to
    // "Opportunity 3". Tests rely on both forms.
    for (int i = 1; i <= count; ++i) {
        RecipeCoachOpportunity o = RecipeCoach::makeOpportunity(
            QStringLiteral("o%1").arg(i), RecipeCoachDomain::StructureHardness, QStringLiteral("Opportunity %1").arg(i),
            QString(), QString());
        RecipeCoachAction action = RecipeCoach::makeAction(RecipeCoachActionKind::OpenControlledIngredientAnalysis);
        // Ingredient and mode have to arrive at the controlled impact runner, where
        // coachControlledAnalysis expects "fm" and the Quantity mode.
        action.ingredientId = QStringLiteral("fm");
        action.mode = QStringLiteral("Quantity");
        o.actions = {action};
        state.opportunities.append(o);
    }
    return state;
}

} // namespace

// Varies what happens while the controlled analysis is open. An emittedIndex of -1 means that no
// recipeOptimized signal is expected; otherwise it is the row the signal must name. messageBoxes
// counts the message boxes expected when a result cannot be applied.
void TestInsightsTab::coachControlledAnalysis_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("duringDialog");
    QTest::addColumn<bool>("ran");
    QTest::addColumn<bool>("confirmApply");
    QTest::addColumn<int>("emittedIndex");
    QTest::addColumn<int>("messageBoxes");
    QTest::addColumn<int>("status");

    const int untouched = int(RecipeCoachStatus::NotInvestigated);
    const int completed = int(RecipeCoachStatus::ControlledAnalysisCompleted);
    QTest::newRow("closed without a run") << "Base" << "" << false << false << -1 << 0 << untouched;
    QTest::newRow("ran, not applied") << "Base" << "" << true << false << -1 << 0 << completed;
    QTest::newRow("applied") << "Base" << "" << true << true << 0 << 0 << completed;
    // The recipe starts in row 0 and is in row 1 when the result is applied, so the signal must
    // carry 1, the row where it is now.
    QTest::newRow("moved in the list") << "Base" << "move" << true << true << 1 << 0 << completed;
    // From here on the analysis has run but its result must not be applied: the recipe was
    // changed, is gone, or is a lab recipe. Each case gives one message box and no signal.
    QTest::newRow("edited meanwhile") << "Base" << "edit" << true << true << -1 << 1 << completed;
    QTest::newRow("removed meanwhile") << "Base" << "remove" << true << true << -1 << 1 << completed;
    QTest::newRow("lab recipe") << "[Lab] Base" << "" << true << true << -1 << 1 << completed;
}

// Runs a coach action through a stub runner in place of the dialog. The stub records what it was
// given, changes the list if the row says so, may call apply, and returns whether an analysis ran;
// the checks then look at signals, boxes and the opportunity's status.
void TestInsightsTab::coachControlledAnalysis()
{
    QFETCH(QString, name);
    QFETCH(QString, duringDialog);
    QFETCH(bool, ran);
    QFETCH(bool, confirmApply);
    QFETCH(int, emittedIndex);
    QFETCH(int, messageBoxes);
    QFETCH(int, status);

    TabFixture fixture;
    fixture.tab.workbench()->setCoachBuilder(
        [](const RecipeCompositionInsight &, RecipeCoachGoal) { return controlledOpportunityState(1); });
    Recipe base = makeRecipe(name);
    // Set apart from the Boilie value that analysedType starts with, so the check on it shows that
    // the launch carried this recipe's type.
    base.baitType = BaitType::Popup;
    fixture.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.tab));
    fixture.tab.setRecipes({base, makeRecipe(QStringLiteral("Other"))});
    QSignalSpy applied(&fixture.tab, &InsightsTab::recipeOptimized);

    int boxes = 0;
    QTimer closer;
    // Reacts to message boxes alone and closes them, since an open box would block the test.
    connect(&closer, &QTimer::timeout, &fixture.tab, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            box->close();
        }
    });
    closer.start(20);

    // These start with values the checks reject, so a runner that is never called makes the test
    // fail.
    BaitType analysedType = BaitType::Boilie;
    int givenMode = -1;
    QString givenIngredient;
    fixture.tab.setControlledImpactRunner([&](QWidget *, const InsightsControlledLaunch &launch, const QString &ingredient,
                                              ControlledImpactMode mode,
                                              const std::function<void(int, const Recipe &)> &apply) {
        analysedType = launch.recipe.baitType;
        givenMode = int(mode);
        givenIngredient = ingredient;
        Recipe edited = base;
        edited.items.first().gramsPerKg = 900.0;
        // The list changes before apply is called, as it would behind an open dialog.
        // launch.recipeIndex still names the old row, 0, so the tab has to find out for itself
        // where the recipe is now, or that it is changed or gone.
        if (duringDialog == QLatin1String("move"))
            fixture.tab.setRecipes({makeRecipe(QStringLiteral("Other")), base});
        else if (duringDialog == QLatin1String("edit"))
            fixture.tab.setRecipes({edited, makeRecipe(QStringLiteral("Other"))});
        else if (duringDialog == QLatin1String("remove"))
            fixture.tab.setRecipes({makeRecipe(QStringLiteral("Other"))});
        if (confirmApply)
            apply(launch.recipeIndex, edited);
        return ran;
    });
    // Taken as a copy, because the list changes inside the runner can refresh the coach state it
    // comes from while the action is still being carried out.
    const RecipeCoachAction action = fixture.tab.workbench()->coach().state().opportunities.first().actions.first();
    fixture.tab.executeCoachAction(action, QStringLiteral("o1"));

    QCOMPARE(analysedType, BaitType::Popup);
    QCOMPARE(givenMode, int(ControlledImpactMode::Quantity));
    QCOMPARE(givenIngredient, QStringLiteral("fm"));
    QCOMPARE(boxes, messageBoxes);
    QCOMPARE(applied.size(), emittedIndex < 0 ? 0 : 1);
    if (emittedIndex >= 0) {
        QCOMPARE(applied.first().at(0).toInt(), emittedIndex);
        // 900 g shows that the edited recipe was sent; the one in the list has 1000 g.
        QCOMPARE(applied.first().at(1).value<Recipe>().items.first().gramsPerKg, 900.0);
    }
    // The status is compared only where the list was left alone; in the move, edit and remove rows
    // the status column is not used.
    if (duringDialog.isEmpty())
        QCOMPARE(int(fixture.tab.workbench()->coach().state().opportunities.first().status), status);
}

// Follows one opportunity out of the card and back. Four make three cards and a "view all" button;
// dismissing one leaves three, so the button goes and the area with the restore button appears;
// restoring brings the count back to four.
void TestInsightsTab::coachCardDismissAndRestore()
{
    TabFixture fixture;
    fixture.tab.workbench()->setCoachBuilder(
        [](const RecipeCompositionInsight &, RecipeCoachGoal) { return controlledOpportunityState(4); });
    fixture.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.tab));
    fixture.tab.setRecipes({makeRecipe(QStringLiteral("Base"))});
    const InsightsGridWidgets &grid = fixture.tab.grid();
    QVERIFY(grid.coachCard->isVisible());
    QCOMPARE(grid.coachHintLabel->text(), QStringLiteral("4 active priorities remaining."));
    QVERIFY(grid.coachViewAllButton->isVisible());
    const auto cards = [&grid] {
        // The cards of the previous drawing leave through deferred deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        QList<QFrame *> shown;
        for (QFrame *frame : grid.coachItemsHost->findChildren<QFrame *>(Qt::FindDirectChildrenOnly)) {
            if (frame->property("coachOpportunityId").isValid())
                shown.append(frame);
        }
        return shown;
    };
    // The card draws at most three of the four opportunities, while the hint counts all that are
    // active.
    QCOMPARE(cards().size(), 3);

    QPushButton *dismiss = nullptr;
    for (QPushButton *button : cards().first()->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Dismiss"))
            dismiss = button;
    }
    QVERIFY(dismiss);
    dismiss->click();
    QCOMPARE(grid.coachHintLabel->text(), QStringLiteral("3 active priorities remaining."));
    QVERIFY(!grid.coachViewAllButton->isVisible());
    QVERIFY(grid.coachMoreHost->isVisible());
    // Still three: with the first one dismissed, the fourth, which had no card before, takes the
    // free place.
    QCOMPARE(cards().size(), 3);
    QPushButton *restore = nullptr;
    for (QPushButton *button : grid.coachMoreHost->findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Restore recommendation"))
            restore = button;
    }
    QVERIFY(restore);
    restore->click();
    QCOMPARE(grid.coachHintLabel->text(), QStringLiteral("4 active priorities remaining."));
    QVERIFY(!grid.coachMoreHost->isVisible());
}

// Three cards offer the same action: each button says of which card it is.
void TestInsightsTab::coachCardsNameTheirActionsApart()
{
    TabFixture fixture;
    fixture.tab.workbench()->setCoachBuilder(
        [](const RecipeCompositionInsight &, RecipeCoachGoal) { return controlledOpportunityState(3); });
    fixture.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.tab));
    fixture.tab.setRecipes({makeRecipe(QStringLiteral("Base"))});
    const InsightsGridWidgets &grid = fixture.tab.grid();
    QVERIFY(grid.coachCard->isVisible());
    // Cards of an earlier drawing may still wait for deletion; without this their buttons could be
    // counted along with the current ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QStringList names;
    for (QPushButton *button : grid.coachItemsHost->findChildren<QPushButton *>()) {
        // The buttons are found by their shared visible label, but the name collected is the
        // accessible one, which is what a screen reader announces.
        if (button->isVisible() && button->text() == RecipeCoach::actionLabel(RecipeCoachActionKind::OpenControlledIngredientAnalysis))
            names << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
    }
    QCOMPARE(names.size(), 3);
    // Three names must still be there once duplicates are removed; a name equal to another would
    // bring the count below 3.
    names.removeDuplicates();
    QCOMPARE(names.size(), 3);
    QVERIFY2(names.first().endsWith(QStringLiteral(": Opportunity 1")), qPrintable(names.first()));
}

void TestInsightsTab::recipeQualityExplanationOpensDirectly()
{
    TabFixture fixture;
    fixture.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.tab));
    QStringList opened;
    QTimer closer;
    connect(&closer, &QTimer::timeout, &fixture.tab, [&opened] {
        // Notes the class name and the label texts, each followed by a bar, so one string answers
        // both which dialog opened and what it said, as in "MetricExplanationDialog|" and the
        // texts after it.
        if (QWidget *modal = QApplication::activeModalWidget()) {
            QString texts;
            for (QLabel *label : modal->findChildren<QLabel *>())
                texts += label->text() + QLatin1Char('|');
            opened.append(QString::fromLatin1(modal->metaObject()->className()) + QLatin1Char('|') + texts);
            modal->close();
        }
    });
    closer.start(20);
    QToolButton *help = fixture.tab.grid().performanceBreakdownHelpButton;
    QVERIFY(help);
    // Nothing analysed yet: nothing to explain.
    help->click();
    QVERIFY(opened.isEmpty());
    // The stub's insight is empty, yet having analysed a recipe is enough for the explanation to
    // open.
    fixture.tab.setRecipes({makeRecipe(QStringLiteral("Base"))});
    help->click();
    QCOMPARE(opened.size(), 1);
    QVERIFY2(opened.first().startsWith(QStringLiteral("MetricExplanationDialog|")), qPrintable(opened.first()));
    QVERIFY2(opened.first().contains(QStringLiteral("Recipe Quality")), qPrintable(opened.first()));
}

void TestInsightsTab::characterDetailsOpenFromTheCard_data()
{
    QTest::addColumn<bool>("withRecipe");
    QTest::addColumn<QString>("headline");
    QTest::newRow("nothing selected") << false << QStringLiteral("Select a recipe to view its character.");
    // The tab has no catalog here: the character waits for ingredient data.
    QTest::newRow("recipe without catalog")
        << true << QStringLiteral("Recipe character will appear when ingredient data is ready.");
}

// Checks the short card in the grid and the full view behind its button. The same headline must
// appear in the dialog whether the button or another view's request opened it.
void TestInsightsTab::characterDetailsOpenFromTheCard()
{
    QFETCH(bool, withRecipe);
    QFETCH(QString, headline);
    TabFixture fixture;
    fixture.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.tab));
    if (withRecipe)
        fixture.tab.setRecipes({makeRecipe(QStringLiteral("Base"))});
    RecipeCharacterDetailsWidget *card = fixture.tab.grid().characterDetailsWidget;
    QVERIFY(card);
    // The grid keeps the short form: its button is the way to the full view.
    QVERIFY(card->isCompact());
    auto *viewDetails = card->findChild<QPushButton *>(QStringLiteral("insightsRecipeCharacterViewDetails"));
    QVERIFY(viewDetails);
    QVERIFY(viewDetails->isVisible());
    // The control for expanding the families belongs to the full form and must stay hidden in the
    // short one.
    QVERIFY(!card->findChild<QPushButton *>(QStringLiteral("recipeCharacterExpandAllFamilies"))->isVisible());

    // What the timer saw of a dialog before closing it. compact starts as true, so a dialog
    // without a character widget fails the check for the full form.
    struct Opened
    {
        QString title;
        bool compact = true;
        QString texts;
    };
    QList<Opened> opened;
    QTimer closer;
    connect(&closer, &QTimer::timeout, &fixture.tab, [&opened] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        Opened entry;
        entry.title = modal->windowTitle();
        if (auto *details = modal->findChild<RecipeCharacterDetailsWidget *>()) {
            entry.compact = details->isCompact();
            // Reads labels of the character widget only, so the headline has to come from the
            // widget itself and not from the rest of the dialog.
            for (QLabel *label : details->findChildren<QLabel *>())
                entry.texts += label->text() + QLatin1Char('|');
        }
        opened.append(entry);
        modal->close();
    });
    closer.start(20);
    viewDetails->click();
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().title, QStringLiteral("Recipe Character details"));
    QVERIFY(!opened.first().compact);
    QVERIFY2(opened.first().texts.contains(headline), qPrintable(opened.first().texts));

    // Another view asking for the character change reaches the same window.
    fixture.tab.showRecipeCharacterDetails(withRecipe ? QStringLiteral("Base") : QString(), QString(), true);
    // The same window here means the same title and the same label texts as the dialog opened by
    // the button.
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened.at(1).title, opened.first().title);
    QCOMPARE(opened.at(1).texts, opened.first().texts);
}


void TestInsightsTab::cardsAndSecondaryTextsArePolishedOnce()
{
    // Each polish matches the widget against the theme's whole style sheet; the cards and the
    // secondary texts got their selector properties after construction and were matched then
    // and again when the page was first polished.
    const QString oldStyleName = QApplication::style()->name();
    // Style and sheet belong to the whole application, so both are kept to be put back before the
    // results are compared.
    const QString oldSheet = qApp->styleSheet();
    QHash<const QWidget *, int> counts;
    // The application takes ownership of the style. counts is declared before this and is still
    // alive when the style is replaced at the end.
    QApplication::setStyle(new PolishCountingStyle(&counts));
    // The two rules select by the properties under test, with colours picked for this check, so
    // finding them in the palettes proves that the rules matched.
    qApp->setStyleSheet(QStringLiteral("QLabel[role=\"secondary-text\"] { color: #123456; }"
                                       "QFrame[insightsCardId=\"warningsCard\"] { background: #654321; }"));
    QStringList failures;
    QColor secondaryColour;
    QColor warningsBackground;
    {
        // The inner block destroys the tab before the old sheet and style return; a living tab
        // would be polished again by that change.
        InsightsWorkbenchOverSession over;
    InsightsTab tab(&over.workbench, nullptr);
        // The grid is added under a content widget already polished: its widgets are polished
        // by the requests their construction posted, as in the window's event loop.
        tab.ensurePolished();
        // Delivers the posted polish requests now, since no event loop runs between building the
        // tab and counting.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
        int cards = 0;
        int secondary = 0;
        for (QWidget *widget : tab.findChildren<QWidget *>()) {
            const bool card = widget->property("insightsCardId").isValid();
            const bool muted = widget->property("role").toString() == QLatin1String("secondary-text");
            if (!card && !muted)
                continue;
            cards += card ? 1 : 0;
            secondary += muted ? 1 : 0;
            // A count of 0 is a failure too: such a widget was not polished at all, so the rules
            // could not have reached it.
            if (counts.value(widget) != 1)
                failures << QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(widget->metaObject()->className()),
                                                            widget->property("insightsCardId").toString(),
                                                            QString::number(counts.value(widget)));
        }
        // The minimum numbers keep the loop from passing because it found too few cards or
        // secondary texts to judge.
        QVERIFY(cards >= 10);
        QVERIFY(secondary >= 5);
        // Polished once, they still follow the rules that read those properties.
        secondaryColour = tab.grid().scoreDescriptionLabel->palette().color(QPalette::WindowText);
        warningsBackground = tab.grid().warningsCard->palette().color(QPalette::Window);
    }
    qApp->setStyleSheet(oldSheet);
    QApplication::setStyle(QStyleFactory::create(oldStyleName));
    // Compared after the style and sheet are back in place, because a failing check leaves the
    // function at once.
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    // The components spell out the sheet's #123456 and, below, #654321.
    QCOMPARE(secondaryColour, QColor(0x12, 0x34, 0x56));
    QCOMPARE(warningsBackground, QColor(0x65, 0x43, 0x21));
}

QTEST_MAIN(TestInsightsTab)
#include "TestInsightsTab.moc"
