/*
 * Checks that the recipes tab keeps its texts, tool tips and icons right when the language, the
 * tool tip switch or the icon colour changes. Each test row gets a new session and tab, brings a
 * widget into a known state, triggers the change and reads the widget again. Language changes are
 * sent to the tab as plain events with no translator installed, so the English texts are expected
 * to come back unchanged. The tool tip switch lives outside the tab, and the tab takes it up on
 * its next pass, so tests flip the switch first and then call into the tab.
 */
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/ActionAvailability.h"
#include "ui/recipes/RecipesTab.h"
#include "ui/recipes/water/RecipeEggSourceWidget.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <memory>

// The data rows refer to widgets by short keys that widgetNamed() resolves. Qt Test calls a data
// function before init() has opened the tab for its rows, so a row cannot hold a widget pointer.
class TestRecipesTabTexts : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void languageChangeNamesTheRecipeList_data();
    void languageChangeNamesTheRecipeList();
    void languageChangeKeepsTheContributionMetric();
    void languageChangeRestoresTheWorkspaceForms_data();
    void languageChangeRestoresTheWorkspaceForms();
    void languageChangeReloadsTheRecipe();
    void loadingAndMyRecipesFormsApplyTheSwitch_data();
    void loadingAndMyRecipesFormsApplyTheSwitch();
    void toolTipsFollowTheSwitch_data();
    void toolTipsFollowTheSwitch();
    void everyButtonGetsItsTintedIcon_data();
    void everyButtonGetsItsTintedIcon();
    void aThemeChangeKeepsTheIconSizes();

private:
    void sendLanguageChange();
    /** One family of one active version with a dry line, listed and selected in `workspace`. */
    void showFamily(RecipeWorkspace workspace, RecipeType type);
    // Returns null for an unknown key, which the callers turn into a skipped row.
    QWidget *widgetNamed(const QString &key) const;
};

void TestRecipesTabTexts::init()
{
    // The session comes first, since it provides the folder checked next and the tab opened below
    // works on it.
    openSession();
    QVERIFY(m_dir->isValid());
    m_settings = AppSettings();
    openTab();
    // Set here as well as in cleanup(), so that a row starts with tool tips on whatever ran before
    // it.
    setTooltipsEnabled(true);
}

void TestRecipesTabTexts::cleanup()
{
    closeTab();
    // The switch outlives the tab. A test that ended early with tool tips off must not pass that
    // on to the next one.
    setTooltipsEnabled(true);
}

// Delivers the event that Qt sends to widgets when a translator changes. sendEvent() returns after
// the tab has handled it, so the event can live on the stack and the results can be read at once.
void TestRecipesTabTexts::sendLanguageChange()
{
    QEvent event(QEvent::LanguageChange);
    QCoreApplication::sendEvent(m_tab.get(), &event);
}

QWidget *TestRecipesTabTexts::widgetNamed(const QString &key) const
{
    // The table is built anew on each call, because the tab and its widgets are replaced between
    // rows. Keeping it in a static would leave pointers to widgets of an earlier tab.
    const QHash<QString, QWidget *> widgets {
        {QStringLiteral("lock"), part<QPushButton>("versionLockButton")},
        {QStringLiteral("eggSource"), part<RecipeEggSourceWidget>("recipeEggSourceWidget")},
        {QStringLiteral("hydrationSlider"), part<QSlider>("recipeHydrationSlider")},
        {QStringLiteral("scaleFactor"), part<QLabel>("recipeScaleFactorLabel")},
        {QStringLiteral("exportSheet"), part<QPushButton>("recipeExportProductionSheetButton")},
        {QStringLiteral("exportPdf"), part<QPushButton>("recipeExportPdfButton")},
        {QStringLiteral("approvedBadge"), part<QLabel>("recipeProductionApprovedBadge")},
        {QStringLiteral("stripTitle"), part<QLabel>("recipeDiagnosticsActionStripTitle")},
        {QStringLiteral("nutritionTitle"), part<QLabel>("recipeNutritionTitleLabel")},
        {QStringLiteral("nutritionBasis"), part<QLabel>("recipeNutritionBasisLabel")},
        {QStringLiteral("new"), part<QPushButton>("newRecipeButton")},
        {QStringLiteral("rename"), part<QPushButton>("recipeRenameRecipeButton")},
        {QStringLiteral("delete"), part<QPushButton>("recipeDeleteRecipeButton")},
        {QStringLiteral("exportRecipe"), part<QPushButton>("recipeExportRecipeButton")},
        {QStringLiteral("importRecipe"), part<QPushButton>("recipeImportRecipeButton")},
        {QStringLiteral("notes"), part<QPushButton>("recipeNotesButton")},
        {QStringLiteral("deleteVersion"), part<QPushButton>("recipeDeleteVersionButton")},
        {QStringLiteral("remove"), part<QPushButton>("recipeRemoveIngredientButton")},
        {QStringLiteral("info"), part<QToolButton>("recipesInfoButton")},
        {QStringLiteral("accept"), part<QPushButton>("recipeAcceptInventoryButton")},
        {QStringLiteral("preset55"), part<QPushButton>("recipeHydrationPresetButton55")},
        {QStringLiteral("preset60"), part<QPushButton>("recipeHydrationPresetButton60")},
        {QStringLiteral("preset65"), part<QPushButton>("recipeHydrationPresetButton65")},
        {QStringLiteral("liquidContribution"), part<QPushButton>("liquidContributionButton")},
        {QStringLiteral("liquidJar"), part<QPushButton>("viewLiquidJarButton")},
    };
    // value() gives a null pointer for a key that is not listed.
    return widgets.value(key);
}

void TestRecipesTabTexts::languageChangeNamesTheRecipeList_data()
{
    // The two workspaces share one list widget, so its header has to be chosen by workspace each
    // time the texts are set.
    QTest::addColumn<RecipeWorkspace>("workspace");
    QTest::addColumn<QString>("header");
    QTest::addRow("my recipes") << RecipeWorkspace::MyRecipes << QStringLiteral("Recipes");
    QTest::addRow("recipe lab") << RecipeWorkspace::RecipeLab << QStringLiteral("Lab Recipes");
}

void TestRecipesTabTexts::languageChangeNamesTheRecipeList()
{
    QFETCH(RecipeWorkspace, workspace);
    QFETCH(QString, header);
    // Nothing but the workspace is set before the event, so no explicit refresh of the tab helps
    // the header along.
    m_tab->workbench()->selection().setWorkspace(workspace);
    sendLanguageChange();
    // Fetched after the event, since setting header texts again may replace the item.
    QTableWidgetItem *item = part<QTableWidget>("recipeList")->horizontalHeaderItem(0);
    QVERIFY(item);
    QCOMPARE(item->text(), header);
}

void TestRecipesTabTexts::languageChangeKeepsTheContributionMetric()
{
    QComboBox *combo = part<QComboBox>("recipeContributionMetricCombo");
    // Makes sure that index 2 exists before it is selected.
    QVERIFY(combo->count() > 2);
    // Not the first entry, because a combo that is cleared and filled again falls back to index 0,
    // and that loss would go unnoticed there.
    combo->setCurrentIndex(2);
    // The entry is remembered by its data and not by its text, as the text is what a language
    // change replaces.
    const QString key = combo->currentData().toString();
    QVERIFY(!key.isEmpty());
    // Created after the selection above, so it counts the signals of the language change alone.
    // None may come, or listeners would take it for a choice by the user.
    QSignalSpy changed(combo, &QComboBox::currentIndexChanged);
    sendLanguageChange();
    QCOMPARE(combo->currentData().toString(), key);
    QCOMPARE(changed.count(), 0);
}

// Sets up a selection without the tab's own list filling: the families go in, then the workspace
// is chosen, then a list row is made and selected. The recipe is not loaded into the editor; a
// test that needs that calls loadRecipeToEditor() itself.
void TestRecipesTabTexts::showFamily(RecipeWorkspace workspace, RecipeType type)
{
    const RecipeLine meal = TestSupport::recipeLine(QStringLiteral("Semolina"), 1000.0);
    setFamilies(workspace, {TestSupport::oneVersionFamily(QStringLiteral("Pink"), type, {meal})});
    m_tab->workbench()->selection().setWorkspace(workspace);
    // The row is made by hand, because a cell can become current only in a row that exists.
    part<QTableWidget>("recipeList")->setRowCount(1);
    part<QTableWidget>("recipeList")->setCurrentCell(0, 0);
    m_tab->workbench()->selection().selectVersion(-1);
}

void TestRecipesTabTexts::languageChangeRestoresTheWorkspaceForms_data()
{
    QTest::addColumn<RecipeWorkspace>("workspace");
    // Search field and picker header both name the source of the ingredients: the inventory for My
    // Recipes, the catalog for the Lab.
    QTest::addColumn<QString>("placeholder");
    QTest::addColumn<QString>("pickerHeader");
    QTest::addRow("my recipes") << RecipeWorkspace::MyRecipes << QStringLiteral("Search inventory…")
                                << QStringLiteral("Inventory");
    QTest::addRow("recipe lab") << RecipeWorkspace::RecipeLab << QStringLiteral("Search catalog…")
                                << QStringLiteral("Ingredient Catalog");
}

void TestRecipesTabTexts::languageChangeRestoresTheWorkspaceForms()
{
    QFETCH(RecipeWorkspace, workspace);
    QFETCH(QString, placeholder);
    QFETCH(QString, pickerHeader);
    m_tab->workbench()->selection().setWorkspace(workspace);
    // Brings the editor into the form of the workspace first. The event must then leave that form
    // in place and not put general texts over it.
    m_tab->updateRecipeEditorForMode();
    sendLanguageChange();
    // Read after the event, so it fails if setting the texts again forgets which workspace is
    // open.
    QCOMPARE(part<IngredientPickerFilterBar>("recipePickerFilterBar")->searchEdit()->placeholderText(), placeholder);
    QTableWidgetItem *header = part<QTableWidget>("recipePickerTable")->horizontalHeaderItem(0);
    QVERIFY(header);
    QCOMPARE(header->text(), pickerHeader);
}

void TestRecipesTabTexts::languageChangeReloadsTheRecipe()
{
    // A pop-up is used because its presets differ from the numbers in the button names: the button
    // named with 55 reads 45%.
    showFamily(RecipeWorkspace::MyRecipes, RecipeType::Popup);
    m_tab->loadRecipeToEditor(false);
    QCOMPARE(part<QPushButton>("recipeHydrationPresetButton55")->text(), QStringLiteral("45%"));
    // Taken after the load, so the comparison at the end sees the refreshes of the language change
    // alone.
    const int refreshes = m_tab->displayRefreshCount();
    // A wrong text is planted, so a correct one afterwards must have been written by the event and
    // cannot be left from the load.
    part<QPushButton>("recipeHydrationPresetButton55")->setText(QStringLiteral("stale"));

    sendLanguageChange();
    // The fixed texts are set again, then the reload puts back the pop-up's presets.
    QCOMPARE(part<QPushButton>("recipeHydrationPresetButton55")->text(), QStringLiteral("45%"));
    QCOMPARE(part<QPushButton>("recipeHydrationPresetButton65")->text(), QStringLiteral("55%"));
    // Asks for at least one more refresh, without fixing how many a reload takes.
    QVERIFY(m_tab->displayRefreshCount() > refreshes);
}

void TestRecipesTabTexts::loadingAndMyRecipesFormsApplyTheSwitch_data()
{
    QTest::addColumn<RecipeWorkspace>("workspace");
    // Chooses between the two ways the tab can learn of the switch: loading a recipe, or updating
    // the editor's form for the workspace.
    QTest::addColumn<bool>("load");
    QTest::addColumn<bool>("tipsCleared");
    QTest::addRow("loading a Lab recipe") << RecipeWorkspace::RecipeLab << true << true;
    QTest::addRow("My Recipes forms") << RecipeWorkspace::MyRecipes << false << true;
    // The form update for the Lab does not touch the tool tips, so here they stay until a recipe
    // is loaded or applyToolTips() runs.
    QTest::addRow("Recipe Lab forms leave them") << RecipeWorkspace::RecipeLab << false << false;
}

void TestRecipesTabTexts::loadingAndMyRecipesFormsApplyTheSwitch()
{
    QFETCH(RecipeWorkspace, workspace);
    QFETCH(bool, load);
    QFETCH(bool, tipsCleared);
    showFamily(workspace, RecipeType::Boilie);
    const QString pdfTip = QStringLiteral("Export a print-ready production sheet as PDF.");
    // Checked beforehand, since an empty tool tip at the end proves nothing unless there was a
    // text to clear.
    QCOMPARE(part<QPushButton>("recipeExportPdfButton")->toolTip(), pdfTip);

    // Switched off elsewhere (the settings dialog); the tab learns it on its next pass.
    setTooltipsEnabled(false);
    if (load)
        m_tab->loadRecipeToEditor(false);
    else
        m_tab->updateRecipeEditorForMode();
    // The old text must remain word for word where the pass does not apply the switch.
    QCOMPARE(part<QPushButton>("recipeExportPdfButton")->toolTip(), tipsCleared ? QString() : pdfTip);
    // A second widget from another part of the tab, to show that the switch is applied to more
    // than the export button.
    QCOMPARE(part<QSlider>("recipeHydrationSlider")->toolTip().isEmpty(), tipsCleared);
}

void TestRecipesTabTexts::toolTipsFollowTheSwitch_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("enabledText");
    // True for texts that stay even with tool tips switched off. Of the rows here that is the
    // diagnostics strip title.
    QTest::addColumn<bool>("alwaysShown");
    QTest::addRow("lock button") << QStringLiteral("lock")
                                 << actionTooltipText(ActionTooltipKind::LockVersion) << false;
    QTest::addRow("egg source") << QStringLiteral("eggSource")
                                << actionTooltipText(ActionTooltipKind::EggsPerKg) << false;
    QTest::addRow("hydration slider") << QStringLiteral("hydrationSlider")
                                      << actionTooltipText(ActionTooltipKind::LiquidBalance) << false;
    QTest::addRow("scale factor") << QStringLiteral("scaleFactor")
                                  << actionTooltipText(ActionTooltipKind::ScaleRatio) << false;
    QTest::addRow("export sheet") << QStringLiteral("exportSheet")
                                  << actionTooltipText(ActionTooltipKind::ExportProductionSheet) << false;
    QTest::addRow("export pdf") << QStringLiteral("exportPdf")
                                << QStringLiteral("Export a print-ready production sheet as PDF.") << false;
    QTest::addRow("approved badge") << QStringLiteral("approvedBadge")
                                    << actionTooltipText(ActionTooltipKind::ProductionApproved) << false;
    QTest::addRow("nutrition title")
        << QStringLiteral("nutritionTitle")
        << QStringLiteral("Protein, fat and fibre for dry ingredients only, divided by dry-mix mass. This is not "
                          "finished-bait nutrition and not Fat & Oil Load.")
        << false;
    QTest::addRow("nutrition basis")
        << QStringLiteral("nutritionBasis")
        << QStringLiteral("Dry Mix basis: protein, fat and fibre of the dry ingredients over dry mix mass. Separate "
                          "from Finished Bait nutrition and Fat & Oil Load.")
        << false;
    QTest::addRow("diagnostics strip title")
        << QStringLiteral("stripTitle")
        << QStringLiteral("Summary of diagnostic findings. Use View Detailed Diagnostics for the full report, or "
                          "Improve to review suggested adjustments.")
        << true;
}

void TestRecipesTabTexts::toolTipsFollowTheSwitch()
{
    QFETCH(QString, widget);
    QFETCH(QString, enabledText);
    QFETCH(bool, alwaysShown);
    // Resolved inside the test, when the tab of this row is open.
    QWidget *target = widgetNamed(widget);
    if (!target)
        QSKIP("this widget is not part of the tab's tree");
    // With an empty expected text the switched-on and switched-off states would look alike, and
    // the row would pass without testing anything.
    QVERIFY(!enabledText.isEmpty());

    // Off comes first and on second, so the second half shows that a cleared text is restored and
    // not merely left in place.
    setTooltipsEnabled(false);
    m_tab->applyToolTips();
    QCOMPARE(target->toolTip(), alwaysShown ? enabledText : QString());

    setTooltipsEnabled(true);
    m_tab->applyToolTips();
    QCOMPARE(target->toolTip(), enabledText);
}

void TestRecipesTabTexts::everyButtonGetsItsTintedIcon_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("path");
    // The side of the square icon in pixels. It differs by button: 20 for most, 18 for deleting a
    // version, 16 for the info, preset and liquid buttons.
    QTest::addColumn<int>("size");
    QTest::addRow("new") << QStringLiteral("new") << QStringLiteral(":/icons/recipe_add.svg") << 20;
    QTest::addRow("rename") << QStringLiteral("rename") << QStringLiteral(":/icons/edit.svg") << 20;
    QTest::addRow("delete") << QStringLiteral("delete") << QStringLiteral(":/icons/trash.svg") << 20;
    QTest::addRow("export recipe") << QStringLiteral("exportRecipe") << QStringLiteral(":/icons/export.svg") << 20;
    QTest::addRow("import recipe") << QStringLiteral("importRecipe") << QStringLiteral(":/icons/import.svg") << 20;
    QTest::addRow("notes") << QStringLiteral("notes") << QStringLiteral(":/icons/note.svg") << 20;
    QTest::addRow("delete version") << QStringLiteral("deleteVersion") << QStringLiteral(":/icons/trash.svg") << 18;
    QTest::addRow("remove") << QStringLiteral("remove") << QStringLiteral(":/icons/minus.svg") << 20;
    QTest::addRow("info") << QStringLiteral("info") << QStringLiteral(":/icons/info.svg") << 16;
    QTest::addRow("accept inventory") << QStringLiteral("accept") << QStringLiteral(":/icons/accept.svg") << 20;
    QTest::addRow("preset 55") << QStringLiteral("preset55") << QStringLiteral(":/icons/water.svg") << 16;
    QTest::addRow("preset 60") << QStringLiteral("preset60") << QStringLiteral(":/icons/water.svg") << 16;
    QTest::addRow("preset 65") << QStringLiteral("preset65") << QStringLiteral(":/icons/water.svg") << 16;
    QTest::addRow("export sheet") << QStringLiteral("exportSheet") << QStringLiteral(":/icons/exportxlxs.svg") << 20;
    // The liquid buttons' drop was an emoji that a stock Linux desktop has no font for: a box.
    QTest::addRow("liquid contribution") << QStringLiteral("liquidContribution") << QStringLiteral(":/icons/water.svg") << 16;
    QTest::addRow("liquid jar") << QStringLiteral("liquidJar") << QStringLiteral(":/icons/water.svg") << 16;
}

// Tints the icons with one known colour and checks the drawn pixels, so an icon that kept its own
// colours fails. The last loop looks for surrogates in the button text, because emoji beyond
// U+FFFF are stored as a pair of them in a QString.
void TestRecipesTabTexts::everyButtonGetsItsTintedIcon()
{
    QFETCH(QString, button);
    QFETCH(QString, path);
    QFETCH(int, size);
    // Checked first, because a picture missing from the resources would otherwise show up later as
    // an icon that draws nothing.
    QVERIFY2(QFile::exists(path), qPrintable(path));
    // The common base class accepts both push buttons and tool buttons. A null pointer from the
    // lookup stays null through the cast.
    auto *target = qobject_cast<QAbstractButton *>(widgetNamed(button));
    if (!target)
        QSKIP("this button is not part of the tab's tree");

    // Neither black nor white, so a picture drawn in a plain default colour cannot pass for a
    // tinted one.
    const QColor colour(0xD9, 0xA4, 0x41);
    m_tab->refreshIcons(colour);
    QCOMPARE(target->iconSize(), QSize(size, size));
    QVERIFY(!target->icon().isNull());
    // ARGB32 holds colours that are not multiplied by their alpha, so a pixel can be compared with
    // the tint directly. The loops use the image's own size, which may exceed the requested one on
    // a scaled display.
    const QImage image = target->icon().pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Partly transparent pixels at smoothed edges lose colour precision through rounding,
            // so only nearly solid ones are compared.
            if (pixel.alpha() < 250)
                continue;
            // Counted because an entirely transparent image would pass the colour check without a
            // single comparison.
            ++opaque;
            // QColor::rgb() leaves the pixel's alpha out, so a pixel with alpha 252 still equals
            // the solid tint.
            QVERIFY2(pixel.rgb() == colour.rgb(),
                     qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                                    .arg(x).arg(y).arg(pixel.name(), colour.name())));
        }
    }
    QVERIFY2(opaque > 0, qPrintable(path + QStringLiteral(" draws nothing")));
    // A picture beside the text, not a symbol in it that the font may not have.
    for (const QChar c : target->text())
        QVERIFY2(!c.isSurrogate(), qPrintable(target->text()));
}

void TestRecipesTabTexts::aThemeChangeKeepsTheIconSizes()
{
    m_tab->refreshIcons(Qt::black);
    // Drawn into an image before the colour changes, so it keeps the black version for the
    // comparison at the end.
    const QImage dark = part<QPushButton>("recipeDeleteVersionButton")->icon().pixmap(QSize(18, 18)).toImage();
    m_tab->refreshIcons(Qt::white);
    // Two buttons of different size are checked, 18 and 20, so a refresh that gave all buttons one
    // size would be noticed.
    QCOMPARE(part<QPushButton>("recipeDeleteVersionButton")->iconSize(), QSize(18, 18));
    QCOMPARE(part<QPushButton>("newRecipeButton")->iconSize(), QSize(20, 20));
    const QImage light = part<QPushButton>("recipeDeleteVersionButton")->icon().pixmap(QSize(18, 18)).toImage();
    // The sizes would also hold if the second refresh did nothing. Different pictures prove that
    // the icon was drawn again in the new colour.
    QVERIFY(dark != light);
}

// Provides main() with an application object for the widgets. The generated moc code is included
// below because the test class is declared in this source file.
QTEST_MAIN(TestRecipesTabTexts)
#include "TestRecipesTabTexts.moc"
