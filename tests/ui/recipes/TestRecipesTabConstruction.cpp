/*
 * Checks the state of a recipes tab straight after it is built: which widgets exist, how they are
 * nested and laid out, and which texts, limits and visibility they start with. Before each test,
 * and before each data row, a fresh session and tab are opened; both tests and helpers then reach
 * the widgets by object name through the fixture. Most tests only read that untouched tab. The
 * tooltip test builds a second tab of its own, and the version selector and language tests change
 * widgets first, so they depend on the next setup starting anew.
 */
#include "core/AppSettings.h"
#include "ui/character/RecipeCharacterSummaryCard.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/AnimatedNumberLabel.h"
#include "ui/common/combos/FullTextComboBox.h"
#include "ui/common/ScrollableInsightCard.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/diagnosis/RecipeFindingsPanels.h"
#include "ui/recipes/hookbait/HookbaitPerformanceSummaryWidget.h"
#include "ui/recipes/hookbait/HookbaitSetupWidget.h"
#include "ui/recipes/water/RecipeEggSourceWidget.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/recipes/RecipesTab.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QSplitter>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <memory>

// QObject has to stay the first base for the meta-object system, while the fixture is mixed in as
// a protected base that supplies the session, the tab and the widget lookup. Qt Test finds the
// tests through the private slots. A slot ending in _data fills the table for the slot of the same
// name without that ending, so the two must be renamed together.
class TestRecipesTabConstruction : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void namedWidgetsExist_data();
    void namedWidgetsExist();
    void splitterHoldsTheThreePanes();
    void initialStates_data();
    void initialStates();
    void analysisBodyOrder();
    void contributionSelectorStartsOnOverall();
    void informationGridHasSeventeenRows();
    void informationKeyLabels();
    void batchScalingDefaults();
    void diagnosticsButtonsSayWhy();
    void toolTipSwitchAtConstruction_data();
    void toolTipSwitchAtConstruction();
    void headerButtonsFitTheirText();
    void navigationButtonsFollowThePanel();
    void versionSelectorHasItsOwnLine_data();
    void versionSelectorHasItsOwnLine();
    void languageChangeKeepsChoicesAndStates();

private:
    /** The information card's grid: the layout of its panel. */
    QGridLayout *infoGrid() const
    {
        // The cast gives null when the panel's layout is of another kind, so the tests that use
        // this helper also depend on the layout being a grid.
        return qobject_cast<QGridLayout *>(part<QWidget>("recipeInformationPanel")->layout());
    }
    /** The box that stacks the information card over the diagnostics strip. */
    QBoxLayout *infoDiagnosticsLayout() const
    {
        // Cast to the common base of horizontal and vertical boxes, so that the direction can be
        // read and compared as a value instead of being implied by the layout's class.
        return qobject_cast<QBoxLayout *>(part<QWidget>("recipeInfoDiagnosticsHost")->layout());
    }
};

// Runs before every test and every data row. The tooltip switch is set first because a tab takes
// it into account while it is being constructed, and the session is opened before the tab that
// works on it.
void TestRecipesTabConstruction::init()
{
    setTooltipsEnabled(true);
    openSession();
    openTab();
}

// Runs even when a test has failed. Turning tooltips back on matters after the "tooltips off" row,
// which would otherwise leave the setting changed for whatever runs next.
void TestRecipesTabConstruction::cleanup()
{
    closeTab();
    setTooltipsEnabled(true);
}

// Pairs each object name with the class the widget must be or derive from. The names act as a
// contract: code that looks widgets up by name breaks if one is renamed, and the failing row then
// shows which.
void TestRecipesTabConstruction::namedWidgetsExist_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("className");

    const QList<QPair<const char *, const char *>> named = {
        {"recipesWorkspaceSplitter", "QSplitter"},
        {"recipesNavigationToggle", "QPushButton"},
        {"recipesAnalysisToggle", "QPushButton"},
        {"recipesWorkspaceLayoutMenu", "QToolButton"},
        {"recipesInfoButton", "QToolButton"},
        {"recipesNavigationScroll", "QScrollArea"},
        {"recipesEditorPanel", "QWidget"},
        {"recipesPickerHost", "QWidget"},
        {"recipesIngredientsHost", "QWidget"},
        {"recipeAmountModeHost", "QWidget"},
        {"recipeBaseMixTotalIndicator", "QLabel"},
        {"recipesAnalysisPanel", "QWidget"},
        {"recipesAnalysisBodyScroll", "QScrollArea"},
        {"recipesAnalysisBody", "QWidget"},
        {"recipeDiagnosisPanel", "RecipeDiagnosisPanel"},
        {"recipesRecipeCharacterSummaryHost", "RecipeCharacterSummaryCard"},
        {"recipesHookbaitPerformanceSummary", "HookbaitPerformanceSummaryWidget"},
        {"recipesHookbaitSetup", "HookbaitSetupWidget"},
        {"recipeInfoDiagnosticsHost", "QWidget"},
        {"recipeInfoCard", "ScrollableInsightCard"},
        {"recipeInfoCardScrollArea", "QScrollArea"},
        {"recipeInfoCardContent", "QWidget"},
        {"recipeInformationPanel", "QWidget"},
        {"nutritionCoverageLabel", "QLabel"},
        {"recipeDiagnosticsActionStrip", "QFrame"},
        {"recipeDiagnosticsActionStripTitle", "QLabel"},
        {"recipeDiagnosticsSummary", "QLabel"},
        {"recipeDiagnosticsViewButton", "QPushButton"},
        {"recipeDiagnosticsImproveButton", "QPushButton"},
        {"batchScalingPanel", "QWidget"},
        {"liquidContributionButton", "QPushButton"},
        {"viewLiquidJarButton", "QPushButton"},
        {"recipeAnalysisFindingsHost", "RecipeAnalysisFindingsHost"},
        {"guidedImprovementBar", "QWidget"},
        {"guidedImprovementStatusLabel", "QLabel"},
        {"guidedImprovementKeepButton", "QPushButton"},
        {"guidedImprovementUndoButton", "QPushButton"},
    };
    // The name is passed as an argument to a fixed "%s" format because addRow treats its first
    // parameter as a printf pattern. The row is labelled with the object name, so one widget can
    // be run on its own from the command line.
    for (const auto &[objectName, className] : named)
        QTest::addRow("%s", objectName) << QString::fromLatin1(objectName) << QString::fromLatin1(className);
}

// Searches the whole tree below the tab and wants exactly one hit, so a missing widget (0) and a
// name used twice (2) both fail.
void TestRecipesTabConstruction::namedWidgetsExist()
{
    QFETCH(QString, objectName);
    QFETCH(QString, className);

    const QList<QWidget *> found = m_tab->findChildren<QWidget *>(objectName);
    QCOMPARE(found.size(), 1);
    // inherits() also accepts subclasses, so a row that says QWidget passes for a more special
    // widget. The message gives the real class, which the bare check would not show.
    QVERIFY2(found.first()->inherits(qPrintable(className)),
             qPrintable(objectName + QStringLiteral(" is a ") + found.first()->metaObject()->className()));
}

// Checks the panes by position as well as by name, since the order in the splitter decides what
// stands left, middle and right. The later checks look inside the panes to see that their main
// contents ended up in the right one.
void TestRecipesTabConstruction::splitterHoldsTheThreePanes()
{
    QSplitter *splitter = part<QSplitter>("recipesWorkspaceSplitter");
    QCOMPARE(splitter->orientation(), Qt::Horizontal);
    QCOMPARE(splitter->count(), 3);
    // The navigation pane is the sidebar's scroll area itself.
    QCOMPARE(splitter->widget(0), static_cast<QWidget *>(part<QScrollArea>("recipesNavigationScroll")));
    QCOMPARE(splitter->widget(1), part<QWidget>("recipesEditorPanel"));
    QCOMPARE(splitter->widget(2), part<QWidget>("recipesAnalysisPanel"));
    // Collapsing is checked twice because a splitter has a general setting and a separate one for
    // each pane that can override it. With both off, dragging a handle stops at a pane's minimum
    // width instead of hiding the pane.
    QVERIFY(!splitter->childrenCollapsible());
    for (int pane = 0; pane < 3; ++pane)
        QVERIFY2(!splitter->isCollapsible(pane), qPrintable(QString::number(pane)));
    QCOMPARE(splitter->handleWidth(), 6);
    QVERIFY(splitter->opaqueResize());
    // Together the minimum widths need 220 + 420 + 360 = 1000 pixels, and the two handles between
    // three panes add 2 x 6, so the splitter needs about 1012 pixels. Raising any of these numbers
    // raises the narrowest usable tab width.
    QCOMPARE(part<QWidget>("recipesNavigationScroll")->minimumWidth(), 220);
    QCOMPARE(part<QWidget>("recipesEditorPanel")->minimumWidth(), 420);
    QCOMPARE(part<QWidget>("recipesAnalysisPanel")->minimumWidth(), 360);
    // Only the editor takes the extra width.
    QCOMPARE(splitter->widget(1)->sizePolicy().horizontalStretch(), 1);
    QCOMPARE(splitter->widget(0)->sizePolicy().horizontalStretch(), 0);
    QCOMPARE(splitter->widget(2)->sizePolicy().horizontalStretch(), 0);

    // The editor pane holds the picker beside the ingredients.
    QVERIFY(part<QWidget>("recipesEditorPanel")->isAncestorOf(part<QWidget>("recipesPickerHost")));
    QVERIFY(part<QWidget>("recipesEditorPanel")->isAncestorOf(part<QTableView>("recipeTable")));
    QVERIFY(part<QWidget>("recipesPickerHost")->isAncestorOf(part<QPushButton>("recipeAcceptInventoryButton")));
    // The content widget is asked, not the scroll area, so the list must lie in the part that
    // scrolls.
    QVERIFY(part<QScrollArea>("recipesNavigationScroll")->widget()->isAncestorOf(part<QTableWidget>("recipeList")));
    QVERIFY(part<QScrollArea>("recipesNavigationScroll")
                ->widget()
                ->isAncestorOf(part<RecipeEggSourceWidget>("recipeEggSourceWidget")));
}

// Groups the widgets by their two flags, so each loop holds one combination. Hidden and disabled
// are separate: the first group is hidden yet still enabled, which means that showing such a
// widget is enough to make it usable.
void TestRecipesTabConstruction::initialStates_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("enabled");

    // Takes the flags in the order hidden, enabled. This must match the column order above,
    // because both are bool and a swap would compile without complaint.
    const auto row = [](const char *name, bool hidden, bool enabled) {
        QTest::addRow("%s", name) << QString::fromLatin1(name) << hidden << enabled;
    };
    for (const char *name : {"labModeNoticeLabel",
                             "backToCurrentButton", "labRecipeLabel", "labRecipeSelector",
                             "qualityScoreBar", "qualityScoreValueLabel",
                             "confidenceLabel", "waterInsteadOfEggsNoteLabel", "analysisTitleLabel",
                             "productionApprovedRow", "interpretedValueLabel", "liquidContributionButton",
                             "viewLiquidJarButton", "guidedImprovementBar", "hookbaitSetupWidget",
                             "hookbaitPerformanceSummary"})
        row(name, true, true);
    // The Lab's actions are hidden and unavailable while "My Recipes" is shown.
    for (const char *name : {"guidedBuilderButton", "saveAsMyRecipeButton", "addLabIngredientsButton"})
        row(name, true, false);
    for (const char *name : {"versionCombo", "deleteVersionButton", "acceptInventoryButton",
                             "viewDiagnosticsButton", "improveButton"})
        row(name, false, false);
    for (const char *name : {"newRecipeButton", "recipeList", "historyButton", "lockButton", "recipeTable",
                             "qualityDescriptorLabel", "diagnosisPanel", "batchScalingPanel", "findingsHost"})
        row(name, false, true);
    // The session holds no stock yet, and the picker says so from the start.
    row("pickerEmptyLabel", false, true);
}

// Turns the short name of a row into a widget through a table and compares both flags. A new row
// needs an entry in this table too.
void TestRecipesTabConstruction::initialStates()
{
    QFETCH(QString, member);
    QFETCH(bool, hidden);
    QFETCH(bool, enabled);

    // The keys are labels for the test rows and often differ from the object names:
    // "hookbaitSetupWidget" stands for the widget named "recipesHookbaitSetup". The table is built
    // anew for every row, because each row has its own tab and pointers from an earlier one would
    // no longer be valid.
    const QHash<QString, QWidget *> members = {
        {QStringLiteral("labModeNoticeLabel"), part<QLabel>("recipeLabModeNoticeLabel")},
        {QStringLiteral("guidedBuilderButton"), part<QPushButton>("recipeGuidedBuilderButton")},
        {QStringLiteral("saveAsMyRecipeButton"), part<QPushButton>("recipeSaveAsMyRecipeButton")},
        {QStringLiteral("backToCurrentButton"), part<QPushButton>("recipeBackToCurrentButton")},
        {QStringLiteral("labRecipeLabel"), part<QLabel>("recipeLabRecipeLabel")},
        {QStringLiteral("labRecipeSelector"), part<QComboBox>("recipeLabRecipeSelector")},
        {QStringLiteral("pickerEmptyLabel"), part<QLabel>("recipePickerEmptyLabel")},
        {QStringLiteral("addLabIngredientsButton"), part<QPushButton>("recipeAddLabIngredientsButton")},
        {QStringLiteral("qualityScoreBar"), part<QProgressBar>("recipeQualityScoreBar")},
        {QStringLiteral("qualityScoreValueLabel"), part<QLabel>("recipeQualityScoreValueLabel")},
        {QStringLiteral("confidenceLabel"), part<QLabel>("recipeConfidenceLabel")},
        {QStringLiteral("waterInsteadOfEggsNoteLabel"), part<QLabel>("recipeWaterInsteadOfEggsNoteLabel")},
        {QStringLiteral("analysisTitleLabel"), part<QLabel>("recipeAnalysisTitleLabel")},
        {QStringLiteral("productionApprovedRow"), part<QWidget>("productionApprovedRow")},
        {QStringLiteral("interpretedValueLabel"), part<QLabel>("recipeInterpretedValueLabel")},
        {QStringLiteral("liquidContributionButton"), part<QPushButton>("liquidContributionButton")},
        {QStringLiteral("viewLiquidJarButton"), part<QPushButton>("viewLiquidJarButton")},
        {QStringLiteral("guidedImprovementBar"), part<QWidget>("guidedImprovementBar")},
        {QStringLiteral("hookbaitSetupWidget"), part<HookbaitSetupWidget>("recipesHookbaitSetup")},
        {QStringLiteral("hookbaitPerformanceSummary"),
         part<HookbaitPerformanceSummaryWidget>("recipesHookbaitPerformanceSummary")},
        {QStringLiteral("versionCombo"), part<QComboBox>("versionCombo")},
        {QStringLiteral("deleteVersionButton"), part<QPushButton>("recipeDeleteVersionButton")},
        {QStringLiteral("acceptInventoryButton"), part<QPushButton>("recipeAcceptInventoryButton")},
        {QStringLiteral("viewDiagnosticsButton"), part<QPushButton>("recipeDiagnosticsViewButton")},
        {QStringLiteral("improveButton"), part<QPushButton>("recipeDiagnosticsImproveButton")},
        {QStringLiteral("newRecipeButton"), part<QPushButton>("newRecipeButton")},
        {QStringLiteral("recipeList"), part<QTableWidget>("recipeList")},
        {QStringLiteral("historyButton"), part<QPushButton>("versionHistoryButton")},
        {QStringLiteral("lockButton"), part<QPushButton>("versionLockButton")},
        {QStringLiteral("recipeTable"), part<QTableView>("recipeTable")},
        {QStringLiteral("qualityDescriptorLabel"), part<QLabel>("recipeQualityDescriptorLabel")},
        {QStringLiteral("diagnosisPanel"), part<RecipeDiagnosisPanel>("recipeDiagnosisPanel")},
        {QStringLiteral("batchScalingPanel"), part<QWidget>("batchScalingPanel")},
        {QStringLiteral("findingsHost"), part<RecipeAnalysisFindingsHost>("recipeAnalysisFindingsHost")},
    };
    // value() returns a null pointer for a key that is not in the table, so a misspelled row stops
    // at the next check with its name in the message.
    QWidget *widget = members.value(member);
    QVERIFY2(widget, qPrintable(member));
    // isHidden() reports whether the widget itself was hidden, whereas isVisible() would be false
    // for every child as long as the window is not on screen. isEnabled() does take the parents
    // into account, so a disabled parent would show up here as well.
    QCOMPARE(widget->isHidden(), hidden);
    QCOMPARE(widget->isEnabled(), enabled);
}

// Pins the order from top to bottom in the analysis body. Widgets that start hidden, such as the
// guided improvement bar, are in the list too, because a hidden widget keeps its place in the
// layout and appears there when shown.
void TestRecipesTabConstruction::analysisBodyOrder()
{
    auto *box = qobject_cast<QVBoxLayout *>(part<QWidget>("recipesAnalysisBody")->layout());
    QVERIFY(box);
    const QList<QWidget *> expected = {part<RecipeDiagnosisPanel>("recipeDiagnosisPanel"),
                                       part<RecipeCharacterSummaryCard>("recipesRecipeCharacterSummaryHost"),
                                       part<HookbaitPerformanceSummaryWidget>("recipesHookbaitPerformanceSummary"),
                                       part<QWidget>("recipeInfoDiagnosticsHost"),
                                       part<QWidget>("batchScalingPanel"),
                                       part<RecipeAnalysisFindingsHost>("recipeAnalysisFindingsHost"),
                                       part<QWidget>("guidedImprovementBar")};
    // The count covers spacers as well as widgets, so an added stretch fails here. It also comes
    // before the loop so that itemAt() is asked only for positions that exist.
    QCOMPARE(box->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(box->itemAt(i)->widget() == expected.at(i), qPrintable(QString::number(i)));
    QVERIFY(box->spacing() >= 6);
    QCOMPARE(part<QScrollArea>("recipesAnalysisBodyScroll")->widget(), part<QWidget>("recipesAnalysisBody"));
    QCOMPARE(infoDiagnosticsLayout()->direction(), QBoxLayout::TopToBottom);
    QCOMPARE(infoDiagnosticsLayout()->itemAt(0)->widget(),
             static_cast<QWidget *>(part<ScrollableInsightCard>("recipeInfoCard")));
    QCOMPARE(infoDiagnosticsLayout()->itemAt(1)->widget(),
             static_cast<QWidget *>(part<QFrame>("recipeDiagnosticsActionStrip")));
}

// Index, key and text belong together: the key "solubility" is at index 4, and the text checked
// for index 4 is its label. The keys are held as item data, separate from the translatable texts,
// so they are compared in full while only two of the labels are.
void TestRecipesTabConstruction::contributionSelectorStartsOnOverall()
{
    QComboBox *combo = part<QComboBox>("recipeContributionMetricCombo");
    const QStringList keys = {"overall",    "binding",       "hardness", "structure",     "solubility",
                              "leakage", "digestibility", "fat_oil",  "recipe_quality"};
    QCOMPARE(combo->count(), keys.size());
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(combo->itemData(i).toString(), keys.at(i));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), QStringLiteral("Overall"));
    QCOMPARE(combo->itemText(4), QStringLiteral("Solubility & Release Potential"));

    QTableView *table = part<QTableView>("recipeTable");
    // Columns are addressed by number below: 3 is the contribution column and 2 the usage column.
    // Inserting a column moves these and needs the resize modes checked again, since column 0
    // takes the spare width and column 3 can be dragged by the user.
    QCOMPARE(table->model()->columnCount(), 4);
    QCOMPARE(table->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Contribution"));
    QCOMPARE(table->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Usage %"));
    QCOMPARE(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    QCOMPARE(table->horizontalHeader()->sectionResizeMode(3), QHeaderView::Interactive);
    QCOMPARE(table->contextMenuPolicy(), Qt::CustomContextMenu);
}

void TestRecipesTabConstruction::informationGridHasSeventeenRows()
{
    QGridLayout *grid = infoGrid();
    // Rows count from 0, so 17 rows end at row 16, where the total cost stands.
    QCOMPARE(grid->rowCount(), 17);
    // Returns the column span of the first item that starts in the row, or 0 if none does. As the
    // checks want 1 or 2, an empty row fails as well as a wrongly spanned one.
    const auto spanAt = [grid](int row) {
        for (int i = 0; i < grid->count(); ++i) {
            int r = 0, c = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &r, &c, &rowSpan, &columnSpan);
            if (r == row)
                return columnSpan;
        }
        return 0;
    };
    // Rows 10 to 15 each start with an item across both columns, and row 15 is the spacer that
    // sets the cost row apart. The next loop samples rows split into a key and a value.
    for (int row = 10; row <= 15; ++row)
        QVERIFY2(spanAt(row) == 2, qPrintable(QStringLiteral("row %1").arg(row)));
    for (int row : {0, 6, 9, 16})
        QVERIFY2(spanAt(row) == 1, qPrintable(QStringLiteral("row %1").arg(row)));
    QVERIFY(grid->itemAtPosition(15, 0)->spacerItem());
    QCOMPARE(grid->itemAtPosition(16, 1)->widget(),
             static_cast<QWidget *>(part<AnimatedNumberLabel>("recipeTotalCostValue")));
    QCOMPARE(grid->itemAtPosition(7, 0)->widget(),
             static_cast<QWidget *>(part<QLabel>("recipeResidualMoistureKeyLabel")));
    QCOMPARE(grid->itemAtPosition(13, 0)->widget(), static_cast<QWidget *>(part<QLabel>("nutritionCoverageLabel")));

    // Rows pair a key label with a value widget; the layout code finds them by these marks.
    int keys = 0;
    // A widget without the mark gives an invalid property value, which converts to false and adds
    // 0. The two totals are not meant to be equal: there is one more marked key than there are
    // marked values, so adding a row means changing both numbers deliberately.
    int values = 0;
    for (QWidget *child : part<QWidget>("recipeInformationPanel")->findChildren<QWidget *>()) {
        keys += child->property("qvnInfoKeyLabel").toBool() ? 1 : 0;
        values += child->property("qvnInfoValueWidget").toBool() ? 1 : 0;
    }
    QCOMPARE(keys, 12);
    QCOMPARE(values, 11);
}

// Shows two kinds of key label. The cost label stays on one line and has no tool tip, while the
// moisture label may wrap between 140 and 280 pixels and repeats its text as a tool tip, so the
// full wording can still be read.
void TestRecipesTabConstruction::informationKeyLabels()
{
    QLabel *cost = part<QLabel>("recipeTotalCostKeyLabel");
    QCOMPARE(cost->text(), QStringLiteral("Total cost"));
    QVERIFY(cost->toolTip().isEmpty());
    QVERIFY(!cost->wordWrap());
    QLabel *moisture = part<QLabel>("recipeResidualMoistureKeyLabel");
    QVERIFY(moisture->wordWrap());
    QCOMPARE(moisture->toolTip(), moisture->text());
    QCOMPARE(moisture->minimumWidth(), 140);
    QCOMPARE(moisture->maximumWidth(), 280);
    auto *dryKey = qobject_cast<QLabel *>(infoGrid()->itemAtPosition(0, 0)->widget());
    QVERIFY(dryKey);
    QCOMPARE(dryKey->text(), QStringLiteral("Dry"));
    QCOMPARE(dryKey->toolTip(), QStringLiteral("Dry"));
}

// The starting weight of 1.0 kg goes with a scale factor of 1.00x, so the two defaults must change
// together. Doubles are compared with a small tolerance by QCOMPARE, so a limit like 0.1 needs no
// exact binary form.
void TestRecipesTabConstruction::batchScalingDefaults()
{
    QDoubleSpinBox *spin = part<QDoubleSpinBox>("recipeBatchWeightSpin");
    QCOMPARE(spin->minimum(), 0.1);
    QCOMPARE(spin->maximum(), 10000.0);
    QCOMPARE(spin->decimals(), 2);
    QCOMPARE(spin->value(), 1.0);
    QCOMPARE(spin->suffix(), QStringLiteral(" kg"));
    QCOMPARE(part<QLabel>("recipeScaleFactorLabel")->text(), QStringLiteral("Scale factor: 1.00x"));
    QCOMPARE(part<QSlider>("recipeHydrationSlider")->minimum(), 40);
    QCOMPARE(part<QSlider>("recipeHydrationSlider")->maximum(), 80);
    // The slider starts at its lower limit, 40, and not at one of the preset values 55 or 65.
    QCOMPARE(part<QSlider>("recipeHydrationSlider")->value(), 40);
    QCOMPARE(part<QPushButton>("recipeHydrationPresetButton55")->text(), QStringLiteral("55%"));
    QCOMPARE(part<QPushButton>("recipeHydrationPresetButton65")->text(), QStringLiteral("65%"));
}

// While a button is disabled, its tool tip gives the reason instead of describing the action. The
// description is kept apart in the "qvnEnabledTip" property, so it is present even though the
// button does not show it yet.
void TestRecipesTabConstruction::diagnosticsButtonsSayWhy()
{
    QVERIFY(!part<QPushButton>("recipeDiagnosticsViewButton")->isEnabled());
    QCOMPARE(part<QPushButton>("recipeDiagnosticsViewButton")->toolTip(),
             QStringLiteral("Select a recipe with diagnostic detail to open the report."));
    QVERIFY(!part<QPushButton>("recipeDiagnosticsImproveButton")->isEnabled());
    QCOMPARE(part<QPushButton>("recipeDiagnosticsImproveButton")->toolTip(),
             QStringLiteral("Select a recipe to review improvements."));
    // The summary label carries the same sentence as the View button's tool tip, so the reason can
    // be read without hovering over a disabled button.
    QCOMPARE(part<QLabel>("recipeDiagnosticsSummary")->text(),
             QStringLiteral("Select a recipe with diagnostic detail to open the report."));
    QCOMPARE(part<QPushButton>("recipeDiagnosticsViewButton")->property("qvnEnabledTip").toString(),
             QStringLiteral("Open the full diagnostic report. This does not change the recipe."));
}

void TestRecipesTabConstruction::toolTipSwitchAtConstruction_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addRow("tooltips on") << true;
    QTest::addRow("tooltips off") << false;
}

// The tab from the setup was built with tooltips on, so it cannot show what the switch does at
// construction. A second tab is built on the same session after the switch has been set.
void TestRecipesTabConstruction::toolTipSwitchAtConstruction()
{
    QFETCH(bool, enabled);
    setTooltipsEnabled(enabled);
    // Declared before the tab so that it is destroyed after it; the tab holds on to the workbench
    // it is given here and must not outlive it.
    const std::unique_ptr<RecipeWorkbench> workbench = makeRecipesTabWorkbench(m_session.get());
    RecipesTab tab(workbench.get(), nullptr);
    const auto *sheet = recipesTabPart<QPushButton>(tab, "recipeExportProductionSheetButton");
    const auto *lock = recipesTabPart<QPushButton>(tab, "versionLockButton");
    // With the switch on the tool tip must not be empty, and with it off it must be. One
    // comparison covers both rows because the expected value is the negated flag.
    QCOMPARE(sheet->toolTip().isEmpty(), !enabled);
    QCOMPARE(lock->toolTip().isEmpty(), !enabled);
    if (enabled) {
        QCOMPARE(lock->toolTip(), QStringLiteral("Locks this version to prevent further editing."));
        QCOMPARE(sheet->toolTip(), QStringLiteral("Exports a production-ready sheet for this recipe."));
    }
    // The PDF button's hint is one of the action hints the switch governs; plain tool tips are not.
    QCOMPARE(recipesTabPart<QPushButton>(tab, "recipeExportPdfButton")->toolTip(),
             enabled ? QStringLiteral("Export a print-ready production sheet as PDF.") : QString());
    // Expected to be the same in both rows, which shows that turning the switch off does not clear
    // every tool tip in the tab.
    QCOMPARE(recipesTabPart<QPushButton>(tab, "versionHistoryButton")->toolTip(),
             QStringLiteral("Browse version history, compare, and restore"));
}

// Computes the expected minimum width from the fonts in use instead of fixed pixels, so the test
// holds on machines with other fonts. If the wider of the two text forms measures 80 pixels, the
// button must be given exactly 104.
void TestRecipesTabConstruction::headerButtonsFitTheirText()
{
    for (QPushButton *button :
         {part<QPushButton>("recipeMyRecipesModeButton"), part<QPushButton>("recipeLabModeButton"),
          part<QPushButton>("recipesNavigationToggle"), part<QPushButton>("recipesAnalysisToggle")}) {
        // A copy of the button's own font, so family and size stay the same and only the weight
        // differs. Without the heavier measurement, checking a button could cut off its text.
        QFont bold = button->font();
        bold.setWeight(QFont::DemiBold);
        // Wide enough for the text plus the padding, also in the heavier checked form.
        const int advance = qMax(button->fontMetrics().horizontalAdvance(button->text()),
                                 QFontMetrics(bold).horizontalAdvance(button->text()));
        QVERIFY2(button->minimumWidth() == advance + 24,
                 qPrintable(button->text() + QStringLiteral(": %1 for %2").arg(button->minimumWidth()).arg(advance)));
        QVERIFY(button->isCheckable());
        // Lets the Lab button through in either state, as it is the one that starts unchecked; the
        // check after the loop then settles its state.
        QVERIFY(button->isChecked() || button == part<QPushButton>("recipeLabModeButton"));
    }
    QVERIFY(!part<QPushButton>("recipeLabModeButton")->isChecked());
    // The layout menu is not part of the width rule above and keeps an unset minimum.
    QCOMPARE(part<QToolButton>("recipesWorkspaceLayoutMenu")->minimumWidth(), 0);
    QCOMPARE(part<QAction>("recipeResetLayoutAction")->text(), QStringLiteral("Reset Layout"));
    QVERIFY(part<QPushButton>("recipeGramsButton")->isChecked());
    QVERIFY(!part<QPushButton>("recipePercentButton")->isChecked());
    QCOMPARE(part<QPushButton>("recipeGramsButton")->accessibleName(), QStringLiteral("Grams"));
    QVERIFY(part<QPushButton>("recipeGramsButton")->minimumWidth() >= 28);
}

// The buttons in the first loop must not dictate the width of the navigation pane. An Ignored
// policy makes the layout disregard the size hint, and a minimum of 0 adds no limit of its own, so
// a long translated text cannot push the pane wider.
void TestRecipesTabConstruction::navigationButtonsFollowThePanel()
{
    for (QPushButton *button :
         {part<QPushButton>("newRecipeButton"), part<QPushButton>("recipeRenameRecipeButton"),
          part<QPushButton>("recipeDeleteRecipeButton"), part<QPushButton>("recipeExportRecipeButton"),
          part<QPushButton>("recipeNotesButton"), part<QPushButton>("recipeSaveAsMyRecipeButton")}) {
        QCOMPARE(button->minimumWidth(), 0);
        QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    }
    // These two expand instead of shrinking below their text.
    for (QPushButton *button :
         {part<QPushButton>("recipeExportProductionSheetButton"), part<QPushButton>("recipeExportPdfButton")})
        QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    // A property that was never set reads as an empty string here, so a forgotten role fails just
    // like a wrong one.
    QCOMPARE(part<QPushButton>("newRecipeButton")->property("role").toString(), QStringLiteral("primary"));
    QCOMPARE(part<QPushButton>("recipeDeleteRecipeButton")->property("role").toString(), QStringLiteral("danger"));
}

// The middle width, 220, is the minimum of the navigation pane in the splitter. The 180 row goes
// below it, so the layout is tested with less room than the pane normally gives.
void TestRecipesTabConstruction::versionSelectorHasItsOwnLine_data()
{
    QTest::addColumn<int>("paneWidth");
    QTest::addRow("narrow pane") << 180;
    QTest::addRow("usual pane") << 220;
    QTest::addRow("wide pane") << 360;
}

// Lays the version row out at a given width without showing a window, then checks positions and
// tab order.
void TestRecipesTabConstruction::versionSelectorHasItsOwnLine()
{
    QFETCH(int, paneWidth);
    auto *combo = qobject_cast<FullTextComboBox *>(part<QComboBox>("versionCombo"));
    QVERIFY2(combo, "the selector's tool tip must hold its full text");
    combo->addItem(QStringLiteral("v12 — Current • Draft • Modified"));
    // Only the first line of the tool tip is compared, so further lines may follow it without
    // affecting this check.
    QCOMPARE(combo->fullToolTip().section(QLatin1Char('\n'), 0, 0), QStringLiteral("v12 — Current • Draft • Modified"));

    // This button starts hidden, and layouts skip hidden widgets. Showing it gives the fullest
    // row, with all four buttons competing for the width.
    part<QPushButton>("recipeBackToCurrentButton")->show();
    QWidget *row = part<QWidget>("recipeVersionRow");
    row->resize(paneWidth, row->sizeHint().height());
    // A resize of a widget that is not on screen does not lay out its children at once, so the
    // layout is activated by hand. It must come after the resize, or the positions below would
    // belong to the old width.
    row->layout()->activate();
    // The selector spans the pane; every button sits below it.
    QCOMPARE(combo->width(), paneWidth);
    for (QWidget *button : std::initializer_list<QWidget *> {
             part<QPushButton>("recipeBackToCurrentButton"), part<QPushButton>("versionHistoryButton"),
             part<QPushButton>("versionLockButton"), part<QPushButton>("recipeDeleteVersionButton")}) {
        QVERIFY2(button->geometry().top() > combo->geometry().bottom(), qPrintable(button->objectName()));
        // right() is the last pixel inside the button, so in a pane of 180 pixels it may be 179 at
        // most. The check on bottom() above works the same way: a button may start on the very
        // next pixel.
        QVERIFY2(button->geometry().right() < paneWidth, qPrintable(button->objectName()));
    }
    // Tab goes top to bottom, then left to right.
    QCOMPARE(combo->nextInFocusChain(), static_cast<QWidget *>(part<QPushButton>("recipeBackToCurrentButton")));
    QCOMPARE(part<QPushButton>("recipeBackToCurrentButton")->nextInFocusChain(),
             static_cast<QWidget *>(part<QPushButton>("versionHistoryButton")));
    QCOMPARE(part<QPushButton>("versionHistoryButton")->nextInFocusChain(),
             static_cast<QWidget *>(part<QPushButton>("versionLockButton")));
    QCOMPARE(part<QPushButton>("versionLockButton")->nextInFocusChain(),
             static_cast<QWidget *>(part<QPushButton>("recipeDeleteVersionButton")));
}

// Sets values that differ from the defaults, sends a language change and checks which are
// rewritten and which survive. No translator is installed here, so the rewritten texts come back
// in the source language.
void TestRecipesTabConstruction::languageChangeKeepsChoicesAndStates()
{
    // Index 3 is "structure". Any index other than 0 would do, since a refill that lost the choice
    // could otherwise pass by falling back to the first entry.
    part<QComboBox>("recipeContributionMetricCombo")->setCurrentIndex(3);
    part<QPushButton>("recipeHydrationPresetButton55")->setText(QStringLiteral("45%"));
    part<QLabel>("recipeScaleFactorLabel")->setText(QStringLiteral("Scale factor: 2.50x"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent() delivers the event before it returns, so the results can be checked right away,
    // and it does not take ownership, which is why the event may live on the stack.
    QCoreApplication::sendEvent(m_tab.get(), &change);

    // The selector is refilled, not appended to, and keeps the chosen metric.
    QCOMPARE(part<QComboBox>("recipeContributionMetricCombo")->count(), 9);
    QCOMPARE(part<QComboBox>("recipeContributionMetricCombo")->currentIndex(), 3);
    // Without a recipe the presets read their fixed texts again; a loaded recipe puts its own back.
    QCOMPARE(part<QPushButton>("recipeHydrationPresetButton55")->text(), QStringLiteral("55%"));
    // Texts that follow the recipe are not reset to their start values.
    QCOMPARE(part<QLabel>("recipeScaleFactorLabel")->text(), QStringLiteral("Scale factor: 2.50x"));
    // Availability and visibility are the tab's state, not texts.
    // The display refresh that follows the new texts gives the reason for the empty tab.
    QVERIFY(!part<QPushButton>("recipeDiagnosticsViewButton")->isEnabled());
    // This differs from the text right after construction, which speaks of "a recipe with
    // diagnostic detail". A change to either wording has to be made in the matching test.
    QCOMPARE(part<QPushButton>("recipeDiagnosticsViewButton")->toolTip(),
             QStringLiteral("Select a recipe to open detailed diagnostics."));
    QVERIFY(part<QLabel>("recipeLabModeNoticeLabel")->isHidden());
    // Still 17, so the texts were renewed in place and no rows were added to the grid.
    QCOMPARE(infoGrid()->rowCount(), 17);
}

// Supplies main() with a QApplication, which widgets need. The include after it is required
// because the class with Q_OBJECT is declared in a source file, so its generated meta-object code
// has to be pulled in here, after the class.
QTEST_MAIN(TestRecipesTabConstruction)
#include "TestRecipesTabConstruction.moc"
