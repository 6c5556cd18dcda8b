#include "core/AppSettings.h"
#include "ui/character/RecipeCharacterSummaryCard.h"
#include "ui/common/ActionAvailability.h"
#include "ui/common/AnimatedNumberLabel.h"
#include "ui/common/FullTextComboBox.h"
#include "ui/common/ScrollableInsightCard.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/diagnosis/RecipeFindingsPanels.h"
#include "ui/recipes/HookbaitPerformanceSummaryWidget.h"
#include "ui/recipes/HookbaitSetupWidget.h"
#include "ui/recipes/RecipeEggSourceWidget.h"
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

class TestRecipesTabConstruction : public QObject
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
    AppSettings m_settings;
    std::unique_ptr<RecipesTab> m_tab;
};

void TestRecipesTabConstruction::init()
{
    setTooltipsEnabled(true);
    m_tab = std::make_unique<RecipesTab>(&m_settings, nullptr);
}

void TestRecipesTabConstruction::cleanup()
{
    m_tab.reset();
    setTooltipsEnabled(true);
}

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
    for (const auto &[objectName, className] : named)
        QTest::addRow("%s", objectName) << QString::fromLatin1(objectName) << QString::fromLatin1(className);
}

void TestRecipesTabConstruction::namedWidgetsExist()
{
    QFETCH(QString, objectName);
    QFETCH(QString, className);

    const QList<QWidget *> found = m_tab->findChildren<QWidget *>(objectName);
    QCOMPARE(found.size(), 1);
    QVERIFY2(found.first()->inherits(qPrintable(className)),
             qPrintable(objectName + QStringLiteral(" is a ") + found.first()->metaObject()->className()));
}

void TestRecipesTabConstruction::splitterHoldsTheThreePanes()
{
    QSplitter *splitter = m_tab->workspaceSplitter;
    QCOMPARE(splitter->orientation(), Qt::Horizontal);
    QCOMPARE(splitter->count(), 3);
    QCOMPARE(splitter->widget(0), m_tab->navigationPanel);
    QCOMPARE(m_tab->navigationPanel, static_cast<QWidget *>(m_tab->leftSidebarScroll));
    QCOMPARE(splitter->widget(1), m_tab->editorPanel);
    QCOMPARE(splitter->widget(2), m_tab->analysisPanel);
    QVERIFY(!splitter->childrenCollapsible());
    for (int pane = 0; pane < 3; ++pane)
        QVERIFY2(!splitter->isCollapsible(pane), qPrintable(QString::number(pane)));
    QCOMPARE(splitter->handleWidth(), 6);
    QVERIFY(splitter->opaqueResize());
    QCOMPARE(m_tab->navigationPanel->minimumWidth(), 220);
    QCOMPARE(m_tab->editorPanel->minimumWidth(), 420);
    QCOMPARE(m_tab->analysisPanel->minimumWidth(), 360);
    // Only the editor takes the extra width.
    QCOMPARE(splitter->widget(1)->sizePolicy().horizontalStretch(), 1);
    QCOMPARE(splitter->widget(0)->sizePolicy().horizontalStretch(), 0);
    QCOMPARE(splitter->widget(2)->sizePolicy().horizontalStretch(), 0);

    // The editor pane holds the picker beside the ingredients.
    QVERIFY(m_tab->editorPanel->isAncestorOf(m_tab->pickerHost));
    QVERIFY(m_tab->editorPanel->isAncestorOf(m_tab->recipeTable));
    QVERIFY(m_tab->pickerHost->isAncestorOf(m_tab->acceptInventoryButton));
    QVERIFY(m_tab->leftSidebarScroll->widget()->isAncestorOf(m_tab->recipeList));
    QVERIFY(m_tab->leftSidebarScroll->widget()->isAncestorOf(m_tab->eggSourceWidget));
}

void TestRecipesTabConstruction::initialStates_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("enabled");

    const auto row = [](const char *name, bool hidden, bool enabled) {
        QTest::addRow("%s", name) << QString::fromLatin1(name) << hidden << enabled;
    };
    for (const char *name : {"labModeNoticeLabel",
                             "backToCurrentButton", "labRecipeLabel", "labRecipeSelector", "pickerEmptyLabel",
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
}

void TestRecipesTabConstruction::initialStates()
{
    QFETCH(QString, member);
    QFETCH(bool, hidden);
    QFETCH(bool, enabled);

    const QHash<QString, QWidget *> members = {
        {QStringLiteral("labModeNoticeLabel"), m_tab->labModeNoticeLabel},
        {QStringLiteral("guidedBuilderButton"), m_tab->guidedBuilderButton},
        {QStringLiteral("saveAsMyRecipeButton"), m_tab->saveAsMyRecipeButton},
        {QStringLiteral("backToCurrentButton"), m_tab->backToCurrentButton},
        {QStringLiteral("labRecipeLabel"), m_tab->labRecipeLabel},
        {QStringLiteral("labRecipeSelector"), m_tab->labRecipeSelector},
        {QStringLiteral("pickerEmptyLabel"), m_tab->pickerEmptyLabel},
        {QStringLiteral("addLabIngredientsButton"), m_tab->addLabIngredientsButton},
        {QStringLiteral("qualityScoreBar"), m_tab->qualityScoreBar},
        {QStringLiteral("qualityScoreValueLabel"), m_tab->qualityScoreValueLabel},
        {QStringLiteral("confidenceLabel"), m_tab->confidenceLabel},
        {QStringLiteral("waterInsteadOfEggsNoteLabel"), m_tab->waterInsteadOfEggsNoteLabel},
        {QStringLiteral("analysisTitleLabel"), m_tab->analysisTitleLabel},
        {QStringLiteral("productionApprovedRow"), m_tab->productionApprovedRow},
        {QStringLiteral("interpretedValueLabel"), m_tab->interpretedValueLabel},
        {QStringLiteral("liquidContributionButton"), m_tab->liquidContributionButton},
        {QStringLiteral("viewLiquidJarButton"), m_tab->viewLiquidJarButton},
        {QStringLiteral("guidedImprovementBar"), m_tab->guidedImprovementBar},
        {QStringLiteral("hookbaitSetupWidget"), m_tab->hookbaitSetupWidget},
        {QStringLiteral("hookbaitPerformanceSummary"), m_tab->hookbaitPerformanceSummary},
        {QStringLiteral("versionCombo"), m_tab->versionCombo},
        {QStringLiteral("deleteVersionButton"), m_tab->deleteVersionButton},
        {QStringLiteral("acceptInventoryButton"), m_tab->acceptInventoryButton},
        {QStringLiteral("viewDiagnosticsButton"), m_tab->viewDiagnosticsButton},
        {QStringLiteral("improveButton"), m_tab->improveButton},
        {QStringLiteral("newRecipeButton"), m_tab->newRecipeButton},
        {QStringLiteral("recipeList"), m_tab->recipeList},
        {QStringLiteral("historyButton"), m_tab->historyButton},
        {QStringLiteral("lockButton"), m_tab->lockButton},
        {QStringLiteral("recipeTable"), m_tab->recipeTable},
        {QStringLiteral("qualityDescriptorLabel"), m_tab->qualityDescriptorLabel},
        {QStringLiteral("diagnosisPanel"), m_tab->diagnosisPanel},
        {QStringLiteral("batchScalingPanel"), m_tab->batchScalingPanel},
        {QStringLiteral("findingsHost"), m_tab->findingsHost},
    };
    QWidget *widget = members.value(member);
    QVERIFY2(widget, qPrintable(member));
    QCOMPARE(widget->isHidden(), hidden);
    QCOMPARE(widget->isEnabled(), enabled);
}

void TestRecipesTabConstruction::analysisBodyOrder()
{
    auto *box = qobject_cast<QVBoxLayout *>(m_tab->analysisBody->layout());
    QVERIFY(box);
    const QList<QWidget *> expected = {m_tab->diagnosisPanel,       m_tab->recipeCharacterCard,
                                       m_tab->hookbaitPerformanceSummary, m_tab->recipeInfoDiagnosticsHost,
                                       m_tab->batchScalingPanel,    m_tab->findingsHost,
                                       m_tab->guidedImprovementBar};
    QCOMPARE(box->count(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(box->itemAt(i)->widget() == expected.at(i), qPrintable(QString::number(i)));
    QVERIFY(box->spacing() >= 6);
    QCOMPARE(m_tab->analysisBodyScroll->widget(), m_tab->analysisBody);
    QCOMPARE(m_tab->recipeInfoDiagnosticsLayout->direction(), QBoxLayout::TopToBottom);
    QCOMPARE(m_tab->recipeInfoDiagnosticsLayout->itemAt(0)->widget(), static_cast<QWidget *>(m_tab->recipeInfoCard));
    QCOMPARE(m_tab->recipeInfoDiagnosticsLayout->itemAt(1)->widget(),
             static_cast<QWidget *>(m_tab->diagnosticsActionStrip));
}

void TestRecipesTabConstruction::contributionSelectorStartsOnOverall()
{
    QComboBox *combo = m_tab->contributionMetricCombo;
    const QStringList keys = {"overall",    "binding",       "hardness", "structure",     "solubility",
                              "leakage", "digestibility", "fat_oil",  "recipe_quality"};
    QCOMPARE(combo->count(), keys.size());
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(combo->itemData(i).toString(), keys.at(i));
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->currentText(), QStringLiteral("Overall"));
    QCOMPARE(combo->itemText(4), QStringLiteral("Solubility & Release Potential"));

    QTableWidget *table = m_tab->recipeTable;
    QCOMPARE(table->columnCount(), 4);
    QCOMPARE(table->horizontalHeaderItem(3)->text(), QStringLiteral("Contribution"));
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Usage %"));
    QCOMPARE(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
    QCOMPARE(table->horizontalHeader()->sectionResizeMode(3), QHeaderView::Interactive);
    QCOMPARE(table->contextMenuPolicy(), Qt::CustomContextMenu);
}

void TestRecipesTabConstruction::informationGridHasSeventeenRows()
{
    QGridLayout *grid = m_tab->recipeInfoGrid;
    QCOMPARE(grid->rowCount(), 17);
    const auto spanAt = [grid](int row) {
        for (int i = 0; i < grid->count(); ++i) {
            int r = 0, c = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(i, &r, &c, &rowSpan, &columnSpan);
            if (r == row)
                return columnSpan;
        }
        return 0;
    };
    for (int row = 10; row <= 15; ++row)
        QVERIFY2(spanAt(row) == 2, qPrintable(QStringLiteral("row %1").arg(row)));
    for (int row : {0, 6, 9, 16})
        QVERIFY2(spanAt(row) == 1, qPrintable(QStringLiteral("row %1").arg(row)));
    QVERIFY(grid->itemAtPosition(15, 0)->spacerItem());
    QCOMPARE(grid->itemAtPosition(16, 1)->widget(), static_cast<QWidget *>(m_tab->totalCostValue));
    QCOMPARE(grid->itemAtPosition(7, 0)->widget(), static_cast<QWidget *>(m_tab->residualMoistureKeyLabel));
    QCOMPARE(grid->itemAtPosition(13, 0)->widget(), static_cast<QWidget *>(m_tab->nutritionCoverageLabel));

    // Rows pair a key label with a value widget; the layout code finds them by these marks.
    int keys = 0;
    int values = 0;
    for (QWidget *child : m_tab->recipeInformationPanel->findChildren<QWidget *>()) {
        keys += child->property("qvnInfoKeyLabel").toBool() ? 1 : 0;
        values += child->property("qvnInfoValueWidget").toBool() ? 1 : 0;
    }
    QCOMPARE(keys, 12);
    QCOMPARE(values, 11);
}

void TestRecipesTabConstruction::informationKeyLabels()
{
    QLabel *cost = m_tab->totalCostKeyLabel;
    QCOMPARE(cost->text(), QStringLiteral("Total cost"));
    QVERIFY(cost->toolTip().isEmpty());
    QVERIFY(!cost->wordWrap());
    QLabel *moisture = m_tab->residualMoistureKeyLabel;
    QVERIFY(moisture->wordWrap());
    QCOMPARE(moisture->toolTip(), moisture->text());
    QCOMPARE(moisture->minimumWidth(), 140);
    QCOMPARE(moisture->maximumWidth(), 280);
    auto *dryKey = qobject_cast<QLabel *>(m_tab->recipeInfoGrid->itemAtPosition(0, 0)->widget());
    QVERIFY(dryKey);
    QCOMPARE(dryKey->text(), QStringLiteral("Dry"));
    QCOMPARE(dryKey->toolTip(), QStringLiteral("Dry"));
}

void TestRecipesTabConstruction::batchScalingDefaults()
{
    QDoubleSpinBox *spin = m_tab->batchWeightSpin;
    QCOMPARE(spin->minimum(), 0.1);
    QCOMPARE(spin->maximum(), 10000.0);
    QCOMPARE(spin->decimals(), 2);
    QCOMPARE(spin->value(), 1.0);
    QCOMPARE(spin->suffix(), QStringLiteral(" kg"));
    QCOMPARE(m_tab->scaleFactorLabel->text(), QStringLiteral("Scale factor: 1.00x"));
    QCOMPARE(m_tab->hydrationSlider->minimum(), 40);
    QCOMPARE(m_tab->hydrationSlider->maximum(), 80);
    QCOMPARE(m_tab->hydrationSlider->value(), 40);
    QCOMPARE(m_tab->hydrationPresetButton55->text(), QStringLiteral("55%"));
    QCOMPARE(m_tab->hydrationPresetButton65->text(), QStringLiteral("65%"));
}

void TestRecipesTabConstruction::diagnosticsButtonsSayWhy()
{
    QVERIFY(!m_tab->viewDiagnosticsButton->isEnabled());
    QCOMPARE(m_tab->viewDiagnosticsButton->toolTip(),
             QStringLiteral("Select a recipe with diagnostic detail to open the report."));
    QVERIFY(!m_tab->improveButton->isEnabled());
    QCOMPARE(m_tab->improveButton->toolTip(), QStringLiteral("Select a recipe to review improvements."));
    QCOMPARE(m_tab->diagnosticsSummaryLabel->text(),
             QStringLiteral("Select a recipe with diagnostic detail to open the report."));
    QCOMPARE(m_tab->viewDiagnosticsButton->property("qvnEnabledTip").toString(),
             QStringLiteral("Open the full diagnostic report. This does not change the recipe."));
}

void TestRecipesTabConstruction::toolTipSwitchAtConstruction_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addRow("tooltips on") << true;
    QTest::addRow("tooltips off") << false;
}

void TestRecipesTabConstruction::toolTipSwitchAtConstruction()
{
    QFETCH(bool, enabled);
    setTooltipsEnabled(enabled);
    RecipesTab tab(&m_settings, nullptr);
    QCOMPARE(tab.exportProductionSheetButton->toolTip().isEmpty(), !enabled);
    QCOMPARE(tab.lockButton->toolTip().isEmpty(), !enabled);
    if (enabled) {
        QCOMPARE(tab.lockButton->toolTip(), QStringLiteral("Locks this version to prevent further editing."));
        QCOMPARE(tab.exportProductionSheetButton->toolTip(),
                 QStringLiteral("Exports a production-ready sheet for this recipe."));
    }
    // The PDF button's hint is one of the action hints the switch governs; plain tool tips are not.
    QCOMPARE(tab.exportPdfButton->toolTip(),
             enabled ? QStringLiteral("Export a print-ready production sheet as PDF.") : QString());
    QCOMPARE(tab.historyButton->toolTip(), QStringLiteral("Browse version history, compare, and restore"));
}

void TestRecipesTabConstruction::headerButtonsFitTheirText()
{
    for (QPushButton *button : {m_tab->myRecipesModeButton, m_tab->recipeLabModeButton,
                                m_tab->navigationToggleButton, m_tab->analysisToggleButton}) {
        QFont bold = button->font();
        bold.setWeight(QFont::DemiBold);
        // Wide enough for the text plus the padding, also in the heavier checked form.
        const int advance = qMax(button->fontMetrics().horizontalAdvance(button->text()),
                                 QFontMetrics(bold).horizontalAdvance(button->text()));
        QVERIFY2(button->minimumWidth() == advance + 24,
                 qPrintable(button->text() + QStringLiteral(": %1 for %2").arg(button->minimumWidth()).arg(advance)));
        QVERIFY(button->isCheckable());
        QVERIFY(button->isChecked() || button == m_tab->recipeLabModeButton);
    }
    QVERIFY(!m_tab->recipeLabModeButton->isChecked());
    QCOMPARE(m_tab->layoutMenuButton->minimumWidth(), 0);
    QCOMPARE(m_tab->resetLayoutAction->text(), QStringLiteral("Reset Layout"));
    QVERIFY(m_tab->gramsButton->isChecked());
    QVERIFY(!m_tab->percentButton->isChecked());
    QCOMPARE(m_tab->gramsButton->accessibleName(), QStringLiteral("Grams"));
    QVERIFY(m_tab->gramsButton->minimumWidth() >= 28);
}

void TestRecipesTabConstruction::navigationButtonsFollowThePanel()
{
    for (QPushButton *button : {m_tab->newRecipeButton, m_tab->renameRecipeButton, m_tab->deleteRecipeButton,
                                m_tab->exportRecipeButton, m_tab->notesButton, m_tab->saveAsMyRecipeButton}) {
        QCOMPARE(button->minimumWidth(), 0);
        QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    }
    // These two expand instead of shrinking below their text.
    for (QPushButton *button : {m_tab->exportProductionSheetButton, m_tab->exportPdfButton})
        QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(m_tab->newRecipeButton->property("role").toString(), QStringLiteral("primary"));
    QCOMPARE(m_tab->deleteRecipeButton->property("role").toString(), QStringLiteral("danger"));
}

void TestRecipesTabConstruction::versionSelectorHasItsOwnLine_data()
{
    QTest::addColumn<int>("paneWidth");
    QTest::addRow("narrow pane") << 180;
    QTest::addRow("usual pane") << 220;
    QTest::addRow("wide pane") << 360;
}

void TestRecipesTabConstruction::versionSelectorHasItsOwnLine()
{
    QFETCH(int, paneWidth);
    auto *combo = qobject_cast<FullTextComboBox *>(m_tab->versionCombo);
    QVERIFY2(combo, "the selector's tool tip must hold its full text");
    combo->addItem(QStringLiteral("v12 — Current • Draft • Modified"));
    QCOMPARE(combo->fullToolTip().section(QLatin1Char('\n'), 0, 0), QStringLiteral("v12 — Current • Draft • Modified"));

    m_tab->backToCurrentButton->show();
    QWidget *row = m_tab->versionRow;
    row->resize(paneWidth, row->sizeHint().height());
    row->layout()->activate();
    // The selector spans the pane; every button sits below it.
    QCOMPARE(combo->width(), paneWidth);
    for (QWidget *button : std::initializer_list<QWidget *>{m_tab->backToCurrentButton, m_tab->historyButton,
                                                            m_tab->lockButton, m_tab->deleteVersionButton}) {
        QVERIFY2(button->geometry().top() > combo->geometry().bottom(), qPrintable(button->objectName()));
        QVERIFY2(button->geometry().right() < paneWidth, qPrintable(button->objectName()));
    }
    // Tab goes top to bottom, then left to right.
    QCOMPARE(combo->nextInFocusChain(), static_cast<QWidget *>(m_tab->backToCurrentButton));
    QCOMPARE(m_tab->backToCurrentButton->nextInFocusChain(), static_cast<QWidget *>(m_tab->historyButton));
    QCOMPARE(m_tab->historyButton->nextInFocusChain(), static_cast<QWidget *>(m_tab->lockButton));
    QCOMPARE(m_tab->lockButton->nextInFocusChain(), static_cast<QWidget *>(m_tab->deleteVersionButton));
}

void TestRecipesTabConstruction::languageChangeKeepsChoicesAndStates()
{
    m_tab->contributionMetricCombo->setCurrentIndex(3);
    m_tab->hydrationPresetButton55->setText(QStringLiteral("45%"));
    m_tab->scaleFactorLabel->setText(QStringLiteral("Scale factor: 2.50x"));
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_tab.get(), &change);

    // The selector is refilled, not appended to, and keeps the chosen metric.
    QCOMPARE(m_tab->contributionMetricCombo->count(), 9);
    QCOMPARE(m_tab->contributionMetricCombo->currentIndex(), 3);
    // Without a recipe the presets read their fixed texts again; a loaded recipe puts its own back.
    QCOMPARE(m_tab->hydrationPresetButton55->text(), QStringLiteral("55%"));
    // Texts that follow the recipe are not reset to their start values.
    QCOMPARE(m_tab->scaleFactorLabel->text(), QStringLiteral("Scale factor: 2.50x"));
    // Availability and visibility are the tab's state, not texts.
    // The display refresh that follows the new texts gives the reason for the empty tab.
    QVERIFY(!m_tab->viewDiagnosticsButton->isEnabled());
    QCOMPARE(m_tab->viewDiagnosticsButton->toolTip(), QStringLiteral("Select a recipe to open detailed diagnostics."));
    QVERIFY(m_tab->labModeNoticeLabel->isHidden());
    QCOMPARE(m_tab->recipeInfoGrid->rowCount(), 17);
}

QTEST_MAIN(TestRecipesTabConstruction)
#include "TestRecipesTabConstruction.moc"
