/*
 * Drives one recipes tab over a session that holds the real ingredient catalog and checks what the
 * tab says about the selected recipe: warnings, Base Mix total, hydration, nutrition and the
 * liquid jar. The session is loaded once, while settings, catalog, stock and tab are set anew
 * before each test row. Most tests build a small family in memory, install it through the tab's
 * workbench, call one status part and then read the widgets by object name. A few checks need no
 * tab content and call static functions with plain values instead. Numbers are expected in the
 * system locale wherever the tab formats them that way.
 */
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "inventory/InventoryFingerprint.h"
#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "support/Builders.h"
#include "support/FixturePaths.h"
#include "ui/recipes/water/LiquidJarDialog.h"
#include "ui/recipes/water/RecipeLiquidJar.h"
#include "ui/common/theme/StyleManager.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/recipes/water/RecipeHydrationControls.h"
#include "ui/recipes/cards/RecipeStatusLines.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using TestSupport::recipeLine;

namespace {

// Builds a family in memory with one active version that shares the family's name. The version is
// marked active so that a version is selected once the family is shown, which show() checks.
// Stock, costs and fingerprint are not set here; a test that needs them changes versions[0] before
// showing the family.
RecipeFamily familyOf(const QString &name, const QList<RecipeLine> &items, bool locked = false,
                      RecipeType type = RecipeType::Boilie)
{
    RecipeFamily f;
    f.familyName = name;
    f.type = type;
    RecipeVersion v;
    v.name = name;
    v.isActive = true;
    v.isLocked = locked;
    v.items = items;
    f.versions.append(v);
    return f;
}

} // namespace

// Each slot with a `_data` partner runs once per row of that partner, with init() before and
// cleanup() after every row. The session, the settings and the tab used throughout come from the
// fixture base.
class TestRecipesTabStatus : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void warningsStatusLine_data();
    void warningsStatusLine();
    void reportNeedsARecipe();
    void baseMixNote_data();
    void baseMixNote();
    void baseMixFarFromTheBasis_data();
    void baseMixFarFromTheBasis();
    void baseMixWithoutRecipe();
    void presetLabelsFollowTheFamilyType_data();
    void presetLabelsFollowTheFamilyType();
    void sliderPosition_data();
    void sliderPosition();
    void sliderFollowsTheRecipe_data();
    void sliderFollowsTheRecipe();
    void nutritionOfAShowcase();
    void coverageIsStoredOnlyInAnEditableVersion_data();
    void coverageIsStoredOnlyInAnEditableVersion();
    void liquidJarButtonOnlyForHookbaits_data();
    void liquidJarButtonOnlyForHookbaits();
    void wafterJarState_data();
    void wafterJarState();
    void jarFollowsTheBaitType();
    void jarKeyText();
    void jarKeyChanges_data();
    void jarKeyChanges();

private:
    // Installs the family as the sole one and checks that a version of it got selected. The tests
    // read the selection straight afterwards.
    void show(const RecipeFamily &family);

    // The folder is deleted together with this object. As a member of the derived class it would
    // go before the session held by the base, which is why cleanupTestCase() closes the session
    // explicitly.
    QTemporaryDir m_dataDir;
    /** The catalog the session read, which each test starts from. */
    IngredientCatalog m_loadedCatalog;
};

void TestRecipesTabStatus::initTestCase()
{
    // A failure in initTestCase() makes Qt Test skip the test functions, so a missing folder is
    // reported once here and not as a series of odd results later.
    QVERIFY(m_dataDir.isValid());
    // Set before the session loads, because the catalog has to come from the build's data folder
    // and not from an installed copy.
    setInstallDataDirOverride(TestPaths::buildDataDir());
    // The real catalog, loaded once: the showcase recipes resolve against it.
    m_session = std::make_unique<AppSession>();
    // The writable folder must be known before loadAll(), so that the run works in the temporary
    // folder and not in a user's own data.
    m_session->setDataDirectory(m_dataDir.path());
    m_session->loadAll();
    // A catalog that was not found would leave every showcase line unresolved. The size check
    // stops the run here with a clear cause.
    QVERIFY(m_session->catalog().size() > 100);
    // Kept as a copy, because init() puts it back after a test has changed the session's catalog.
    m_loadedCatalog = m_session->catalog();
}

void TestRecipesTabStatus::cleanupTestCase()
{
    // The session goes before the data folder it writes to.
    closeTab();
}

void TestRecipesTabStatus::init()
{
    // The settings are reset before openTab(), so the new tab starts from the defaults plus the
    // one switch set below.
    m_settings = AppSettings();
    // Without the prebuilt recipes the list holds the test's own families, so a test can address
    // them by row, as jarFollowsTheBaitType() does with row 1.
    m_settings.showPrebuiltRecipes = false;
    // What a test stocks and names stays its own.
    m_session->setCatalog(m_loadedCatalog);
    // The stock starts empty. A test that needs an ingredient in stock puts it there before it
    // shows its family.
    m_session->setInventoryItems({});
    openTab();
}

void TestRecipesTabStatus::cleanup()
{
    // The tab goes first because it works on the workbench. The session stays, since loading it
    // again for each row would be slow.
    m_tab.reset();
    m_workbench.reset();
}

void TestRecipesTabStatus::show(const RecipeFamily &family)
{
    showFamilies({family});
    // A failed check is recorded and returns from this helper, not from the test that called it.
    QVERIFY(m_tab->workbench()->selection().version());
}

// ---------------------------------------------------------------------------
// Warnings

void TestRecipesTabStatus::warningsStatusLine_data()
{
    // The first four columns are independent switches, and the rows flip them one at a time or
    // together. Comparing two rows shows which finding each switch adds.
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("brokenLine");
    QTest::addColumn<bool>("costComplete");
    QTest::addColumn<int>("inventory"); // 0 in stock, 1 missing from the inventory, 2 inventory changed since
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("reportAvailable");

    // The baseline: locked, resolved, priced and in stock gives no finding, so there is nothing to
    // open and the report button is disabled.
    QTest::addRow("locked and clean") << true << false << true << 0 << "✓ No urgent issues" << false;
    // Differs from the baseline in the lock alone, so the single note comes from the version being
    // editable.
    QTest::addRow("editable draft is a note") << false << false << true << 0 << "ⓘ 1 note" << true;
    // The unresolved line and the missing ingredient give the two critical findings, and the
    // incomplete cost gives the warning. The next row, with the line resolved, drops to one
    // critical finding.
    QTest::addRow("broken line, missing ingredient and missing cost")
        << true << true << false << 1 << "⚠ 2 critical · 1 warning" << true;
    // A line without a row has no price either: the cost is incomplete beside it, as the cost line says.
    QTest::addRow("missing ingredient is critical") << true << false << false << 1 << "⚠ 1 critical · 1 warning"
                                                    << true;
    // The fingerprint differs while the cost is complete, so the one warning belongs to the
    // changed inventory and not to the price.
    QTest::addRow("changed inventory is a warning") << true << false << true << 2 << "⚠ 1 warning" << true;
    QTest::addRow("missing cost only") << true << false << false << 0 << "⚠ 1 warning" << true;
}

void TestRecipesTabStatus::warningsStatusLine()
{
    QFETCH(bool, locked);
    QFETCH(bool, brokenLine);
    QFETCH(bool, costComplete);
    QFETCH(int, inventory);
    QFETCH(QString, status);
    QFETCH(bool, reportAvailable);

    // One stock row whose id equals the id of the recipe line below. With catalog index 0 it also
    // resolves, so the ingredient counts as being in stock.
    InventoryIngredientRow stock;
    stock.ingredientIndex = 0;
    stock.id = QStringLiteral("fishmeal");
    stock.name = QStringLiteral("fishmeal");
    stock.form = RecipeLineType::Dry;
    // The cost is the stock's: a row nobody priced leaves it incomplete; a changed one moved from 0.01.
    stock.costPerUnit = !costComplete ? 0.0 : inventory == 2 ? 0.012 : 0.01;
    // The stock goes in before the family is built, because the fingerprint stamped below is
    // computed from the session's current inventory. For case 1 the list is empty, which makes the
    // ingredient missing.
    putStock(inventory == 1 ? QList<InventoryIngredientRow>{} : QList<InventoryIngredientRow>{stock});

    // A full 1000 g basis: only the state under test may raise a finding.
    RecipeFamily family = familyOf(QStringLiteral("Base"),
                                   {recipeLine(QStringLiteral("fishmeal"), 1000, QStringLiteral("dry"),
                                               QStringLiteral("fishmeal"), brokenLine ? -1 : 0)},
                                   locked);
    // Set on the version before it is installed, and once more after it, since installing works
    // out the state anew.
    family.versions[0].costComplete = costComplete;
    // Cases 0 and 1 stamp the fingerprint of the inventory as it is now, so they do not count as
    // changed. In case 1 that is the fingerprint of the empty stock, which keeps "missing" apart
    // from "changed". The text for case 2 matches no computed fingerprint.
    family.versions[0].inventoryFingerprint
        = inventory == 2 ? QStringLiteral("fp-before") : inventoryFingerprint(m_session->inventoryItems());
    // Priced before the fish meal's price moved, so the change can be named.
    if (inventory == 2)
        family.versions[0].costLines = {{0, 0.01, QStringLiteral("fishmeal")}};
    show(family);
    // Installing recalculates the calculation state; the case decides it here.
    RecipeVersion stamped = *m_tab->workbench()->selection().version();
    // Changed in a copy and stored through the editor, so the workbench takes the flag in by its
    // own path. The recipe below is read after this store and therefore carries the flag.
    stamped.costComplete = costComplete;
    QVERIFY(m_tab->workbench()->editor().storeVersion(m_tab->workbench()->selection().versionAddress(), stamped,
                                             RecipeStoreMode::Quiet));
    // The findings alone decide here: the report the loading refresh built is detail of its own (checked below),
    // so the state goes back to one without a report, as when another recipe is being loaded.
    m_tab->workbench()->clearDisplayState();
    // Held by value, because the same recipe is passed a second time further down, after a refresh
    // that may change what the workbench holds.
    const Recipe recipe = *m_tab->workbench()->selection().recipe();
    // Taken right before the rebuild, so builds caused by showing and storing the family do not
    // count.
    const int builds = m_tab->workbench()->counters().warningsBuilds;
    part<RecipeStatusLines>("recipeStatusLines")->rebuildWarnings(recipe, RecipeCompositionInsight());

    // One rebuild of the status line must build the warnings exactly once. A second build would
    // mean the same work done twice for one display.
    QCOMPARE(m_tab->workbench()->counters().warningsBuilds, builds + 1);
    QCOMPARE(part<QLabel>("recipeDiagnosticsSummary")->text(), status);
    QVERIFY(!part<QLabel>("recipeDiagnosticsSummary")->isHidden());
    // The colour depends on the severity and the theme, so the check asks for some six-digit
    // colour and not for a particular one. The pattern takes lower-case digits, which is how
    // QColor::name() writes them.
    QVERIFY2(part<QLabel>("recipeDiagnosticsSummary")
                 ->styleSheet()
                 .contains(QRegularExpression(QStringLiteral("color:#[0-9a-f]{6};"))),
             qPrintable(part<QLabel>("recipeDiagnosticsSummary")->styleSheet()));
    QCOMPARE(part<QPushButton>("recipeDiagnosticsViewButton")->isEnabled(), reportAvailable);
    // Taken by the locked and clean row alone. It shows both ways the button can stand without
    // findings: disabled while there is no report, enabled once there is one.
    if (!reportAvailable) {
        QCOMPARE(part<QPushButton>("recipeDiagnosticsViewButton")->toolTip(),
                 QStringLiteral("No diagnostic detail is available for the current recipe."));
        // A report of the refresh is detail of its own.
        m_tab->runRecipeDisplayRefresh(RefreshDiagnosticsView, QStringLiteral("diagnostics_view"));
        QVERIFY(!m_tab->workbench()->displayState()->quickReport.trimmed().isEmpty());
        // The same recipe and still no finding. What differs from the first rebuild is the report
        // in the display state, so that alone must enable the button.
        part<RecipeStatusLines>("recipeStatusLines")->rebuildWarnings(recipe, RecipeCompositionInsight());
        QVERIFY(part<QPushButton>("recipeDiagnosticsViewButton")->isEnabled());
    }
}

// With no family installed there is no selection, and the status part receives a default-made
// recipe. The reason is read from the button's dynamic property and not from its tool tip, so the
// check holds whether or not the button is disabled at that moment.
void TestRecipesTabStatus::reportNeedsARecipe()
{
    showFamilies({});
    part<RecipeStatusLines>("recipeStatusLines")->rebuildWarnings(Recipe(), RecipeCompositionInsight());
    // The reason is kept for when the button is disabled, whatever the findings say.
    QCOMPARE(part<QPushButton>("recipeDiagnosticsViewButton")->property("qvnDisabledReason").toString(),
             QStringLiteral("Select a recipe to open detailed diagnostics."));
}

// ---------------------------------------------------------------------------
// Base Mix

void TestRecipesTabStatus::baseMixNote_data()
{
    // The total of the dry lines in grams. The test splits it over two lines, so 1000.4 becomes
    // 800.4 and 200.
    QTest::addColumn<double>("dryTotal");
    QTest::addColumn<QString>("noted"); // empty: no note

    // The expected figures are formatted with the system locale, as the label does. Under a locale
    // with a decimal comma 1000.6 is expected as 1000,6.
    const QLocale system = QLocale::system();
    // Being 0.4 g off the 1000 g basis goes unmentioned while 0.6 g off is noted, so the limit
    // lies between the two.
    QTest::addRow("1000.4 is close enough") << 1000.4 << "";
    QTest::addRow("1000.6 is noted") << 1000.6 << system.toString(1000.6, 'f', 1);
    // A whole number of grams is written without decimals; 1000.6 above keeps one.
    QTest::addRow("999 is noted without decimals") << 999.0 << system.toString(999.0, 'f', 0);
}

void TestRecipesTabStatus::baseMixNote()
{
    QFETCH(double, dryTotal);
    QFETCH(QString, noted);

    // The second line spells its type "Dry" and must still count, or the 1000.4 row would total
    // 800.4 and get a note. The 30 g of oil must not count, or the same row would total 1030.4 and
    // get one too.
    show(familyOf(
        QStringLiteral("Base"),
        {recipeLine(QStringLiteral("fishmeal"), dryTotal - 200, QStringLiteral("dry"), QStringLiteral("fishmeal"), 0),
         recipeLine(QStringLiteral("semolina"), 200, QStringLiteral("Dry"), QStringLiteral("semolina"), 0),
         recipeLine(QStringLiteral("salmon_oil"), 30, QStringLiteral("liquid"), QStringLiteral("salmon_oil"), 0)}));
    const QLabel *label = part<QLabel>("recipeBaseMixTotalIndicator");
    QVERIFY2(label->text().startsWith(QStringLiteral("Base Mix: ")), qPrintable(label->text()));
    const QString note = QStringLiteral("Dry mix total: %1 g. Analysis normalized to a 1000 g basis.").arg(noted);
    // Without a note the tool tip does not mention the dry total, and a screen reader gets exactly
    // the visible text.
    if (noted.isEmpty()) {
        QVERIFY2(!label->toolTip().contains(QStringLiteral("Dry mix total")), qPrintable(label->toolTip()));
        QCOMPARE(label->accessibleDescription(), label->text());
    } else {
        // The note is the last line of the tool tip. The accessible description carries it on the
        // same line as the label text, after a separating dot.
        QVERIFY2(label->toolTip().endsWith(QLatin1Char('\n') + note), qPrintable(label->toolTip()));
        QCOMPARE(label->accessibleDescription(), label->text() + QStringLiteral(" · ") + note);
    }
}

void TestRecipesTabStatus::baseMixFarFromTheBasis_data()
{
    // The salt is the one amount that varies. The dry total is 985 g plus this, and the distance
    // from 1000 g decides the text and the colour.
    QTest::addColumn<double>("saltGrams");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("far");

    const QLocale system = QLocale::system();
    // Builds the expected phrase, with the system locale's group separator in large numbers. The
    // sign is carried by the word: 15 g too little is "15 g under".
    const auto off = [&](double grams, const char *side) {
        return QStringLiteral("%1 g %2 a kilogram of dry mix").arg(system.toString(grams, 'f', 0), QLatin1String(side));
    };
    // The other lines hold 985 g.
    QTest::addRow("15 g of salt: the basis") << 15.0 << QString() << false;
    // Inside the tolerance the figure still says how far it is, only not in the warning colour.
    QTest::addRow("34 g of salt: 19 g over, said") << 34.0 << off(19, "over") << false;
    // 985 + 35 = 1020 g, exactly 20 g over. The tolerance includes its edge, so this is not far
    // yet; one gram more, in the next row, is.
    QTest::addRow("35 g of salt: 20 g over, at the tolerance") << 35.0 << off(20, "over") << false;
    QTest::addRow("36 g of salt: 21 g over") << 36.0 << off(21, "over") << true;
    // addRow() reads its text as a printf format, so the percent sign has to be doubled.
    QTest::addRow("65 g of salt: 1,050 g, 5 %% over") << 65.0 << off(50, "over") << true;
    QTest::addRow("no salt: 15 g under, said") << 0.0 << off(15, "under") << false;
    // 985 + 99999 = 100984 g, which is 99984 g over. The row covers a slip of the keyboard, where
    // the label must still give the real distance.
    QTest::addRow("99,999 g of salt typed for 15") << 99999.0 << off(99984, "over") << true;
}

void TestRecipesTabStatus::baseMixFarFromTheBasis()
{
    QFETCH(double, saltGrams);
    QFETCH(QString, said);
    QFETCH(bool, far);

    // 585 g and 400 g make up the fixed 985 g. With no salt the line stays in the recipe at 0 g.
    show(familyOf(
        QStringLiteral("Salted"),
        {recipeLine(QStringLiteral("fishmeal"), 585, QStringLiteral("dry"), QStringLiteral("fishmeal"), 0),
         recipeLine(QStringLiteral("semolina"), 400, QStringLiteral("dry"), QStringLiteral("semolina"), 0),
         recipeLine(QStringLiteral("sea salt"), saltGrams, QStringLiteral("dry"), QStringLiteral("sea_salt"), 0)}));
    const QLabel *label = part<QLabel>("recipeBaseMixTotalIndicator");
    QVERIFY2(label->text().startsWith(QStringLiteral("Base Mix: ")), qPrintable(label->text()));
    // At exactly 1000 g the distance must not be mentioned. An empty expectation cannot be
    // searched for, since every text contains it, so the phrase's own word is looked for.
    if (said.isEmpty())
        QVERIFY2(!label->text().contains(QStringLiteral("kilogram")), qPrintable(label->text()));
    else
        QVERIFY2(label->text().contains(said), qPrintable(label->text()));
    // Beyond the tolerance the tip says what the analysis does about it and what to do.
    QCOMPARE(label->toolTip().contains(QStringLiteral("The analysis scales the dry lines to 1 kg")), far);
    // The warning colour is asked from the style manager, so the check follows the theme. A total
    // within the tolerance must not use it, even where the text states a distance.
    QCOMPARE(label->styleSheet().contains(StyleManager::warningColor().name(QColor::HexRgb)), far);
    QVERIFY2(label->accessibleDescription().startsWith(label->text()), qPrintable(label->accessibleDescription()));

    // The same recipe's warnings carry the row, so the user sees it beside the status line as well.
    const Recipe *recipe = m_tab->workbench()->selection().recipe();
    QVERIFY(recipe);
    // Built directly from the workbench with an empty insight, so the finding has to come from the
    // recipe's own dry total.
    const RecipeWarningList warnings = m_tab->workbench()->buildWarnings(*recipe, RecipeCompositionInsight(), {});
    const bool listed = std::any_of(warnings.findings.cbegin(), warnings.findings.cend(),
                                    [](const RecipeDiagnosticFinding &f) { return f.key == QLatin1String("data.dry_total_far"); });
    // Label and warning list must cross the tolerance together: with 35 g of salt neither reports
    // it, with 36 g both do.
    QCOMPARE(listed, far);
}

// With no recipe the line shows zeros against the 1000 g basis and stays neither blank nor at the
// figures of an earlier recipe. The accessible description equals the text, as there is no note to
// add.
void TestRecipesTabStatus::baseMixWithoutRecipe()
{
    showFamilies({});
    part<RecipeStatusLines>("recipeStatusLines")->showBaseMix();
    const QString expected =
        QStringLiteral("Base Mix: 0 g / %1 g · 0 %").arg(QLocale::system().toString(1000.0, 'f', 0));
    QCOMPARE(part<QLabel>("recipeBaseMixTotalIndicator")->text(), expected);
    QCOMPARE(part<QLabel>("recipeBaseMixTotalIndicator")->accessibleDescription(), expected);
}

// ---------------------------------------------------------------------------
// Hydration

void TestRecipesTabStatus::presetLabelsFollowTheFamilyType_data()
{
    // The enum travels as an int and is cast back in the test.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("labels");

    // Name and type disagree on purpose, here and in the boilie row. The presets must follow the
    // stored type, so neither renaming a pop-up nor writing "popup" into a boilie's name may
    // change them.
    QTest::addRow("renamed pop-up keeps its presets") << int(RecipeType::Popup) << "Orange Floater"
                                                      << QStringList{"45%", "50%", "55%"};
    QTest::addRow("wafter") << int(RecipeType::Wafter) << "Balanced" << QStringList{"52%", "56%", "60%"};
    QTest::addRow("boilie named like a pop-up stays a boilie")
        << int(RecipeType::Boilie) << "Fishmeal (popup)" << QStringList{"55%", "60%", "65%"};
}

void TestRecipesTabStatus::presetLabelsFollowTheFamilyType()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QStringList, labels);

    show(familyOf(name,
                  {recipeLine(QStringLiteral("fishmeal"), 1000, QStringLiteral("dry"), QStringLiteral("fishmeal"), 0)},
                  false, RecipeType(type)));
    // The numbers in the object names are fixed and match the boilie presets. For a pop-up the
    // button named with 55 reads 45%, so a button is found by its name and judged by its text.
    QCOMPARE((QStringList {part<QPushButton>("recipeHydrationPresetButton55")->text(),
                           part<QPushButton>("recipeHydrationPresetButton60")->text(),
                           part<QPushButton>("recipeHydrationPresetButton65")->text()}),
             labels);
}

void TestRecipesTabStatus::sliderPosition_data()
{
    // The slider covers 40 to 80 in whole percent. The rows check both ends and the rounding
    // between them.
    QTest::addColumn<double>("percent");
    QTest::addColumn<int>("position");

    QTest::addRow("90 stops at 80") << 90.0 << 80;
    QTest::addRow("39.5 rounds up to 40") << 39.5 << 40;
    // Rounding half to even would give 60 here, so the row pins the rounding away from zero.
    QTest::addRow("60.5 rounds away from zero") << 60.5 << 61;
    QTest::addRow("60.49 rounds down") << 60.49 << 60;
    // NaN compares false with everything, so it slips through ordinary range checks and has no
    // whole number to round to. It must end at a defined position.
    QTest::addRow("not a number gives the minimum") << std::numeric_limits<double>::quiet_NaN() << 40;
}

void TestRecipesTabStatus::sliderPosition()
{
    QFETCH(double, percent);
    QFETCH(int, position);
    QCOMPARE(RecipeHydrationControls::sliderPosition(percent), position);
}

void TestRecipesTabStatus::sliderFollowsTheRecipe_data()
{
    QTest::addColumn<QList<RecipeLine>>("lines");
    QTest::addColumn<double>("extraWater");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("enabled");

    // One dry line of 1000 g, so the extra water per kilogram is what sets the hydration in the
    // first two rows.
    const QList<RecipeLine> dry{
        recipeLine(QStringLiteral("fishmeal"), 1000, QStringLiteral("dry"), QStringLiteral("fishmeal"), 0)};
    // 2000 ml of water on 1 kg of dry mix is far above the scale, so the label and the slider stop
    // at 80.
    QTest::addRow("very wet stops at the top") << dry << 2000.0 << "80%" << true;
    QTest::addRow("dry dough stops at the bottom") << dry << 0.0 << "40%" << true;
    // Hydration is a share of the dry mass. With oil alone there is nothing to relate the water
    // to, so the label shows a dash and the controls are disabled.
    QTest::addRow("no dry lines") << QList<RecipeLine>{recipeLine(
        QStringLiteral("salmon_oil"), 50, QStringLiteral("liquid"), QStringLiteral("salmon_oil"), 0)}
                                  << 100.0 << "-" << false;
}

void TestRecipesTabStatus::sliderFollowsTheRecipe()
{
    QFETCH(QList<RecipeLine>, lines);
    QFETCH(double, extraWater);
    QFETCH(QString, label);
    QFETCH(bool, enabled);

    RecipeFamily family = familyOf(QStringLiteral("Base"), lines);
    // Written into the version before it is shown, so that loading the recipe is what moves the
    // slider.
    family.versions[0].extraWaterMlPerKg = extraWater;
    show(family);
    QCOMPARE(part<QLabel>("recipeHydrationValueLabel")->text(), label);
    QCOMPARE(part<QSlider>("recipeHydrationSlider")->isEnabled(), enabled);
    QCOMPARE(part<QPushButton>("recipeHydrationPresetButton55")->isEnabled(), enabled);
    // Label and slider must name the same number. The check is left out for a disabled slider,
    // whose label is a dash and not a percentage.
    if (enabled)
        QCOMPARE(QStringLiteral("%1%").arg(part<QSlider>("recipeHydrationSlider")->value()), label);
}

// ---------------------------------------------------------------------------
// Nutrition

void TestRecipesTabStatus::nutritionOfAShowcase()
{
    // Copied out of the list, so the recipe does not depend on how long the list lives. Its lines
    // resolve against the real catalog, which gives nutrition values that a made-up line would not
    // have.
    const Recipe showcase = ShowcaseRecipes().at(0);
    RecipeFamily family = familyOf(showcase.name, showcase.items);
    show(family);
    part<RecipeStatusLines>("recipeStatusLines")->showNutrition();

    const QString values = part<QLabel>("recipeNutritionLabel")->text();
    // The pattern checks the form and not the values, so changes in the catalog data do not break
    // the test. Each figure has one decimal after a point, unlike the Base Mix line, which follows
    // the system locale.
    QVERIFY2(QRegularExpression(QStringLiteral("^Protein: \\d+\\.\\d %\nFat: \\d+\\.\\d %\nFiber: \\d+\\.\\d %$"))
                 .match(values)
                 .hasMatch(),
             qPrintable(values));
    const QString coverage = part<QLabel>("nutritionCoverageLabel")->text();
    // Only the protein line is checked in full. A dot does not match a line break here, so fat and
    // fiber must still stand on lines of their own.
    QVERIFY2(QRegularExpression(QStringLiteral("^Protein: \\d+% \\((Complete|Partial) data\\)\nFat: .+\nFiber: .+$"))
                 .match(coverage)
                 .hasMatch(),
             qPrintable(coverage));
    QCOMPARE(part<QLabel>("recipeNutritionBasisLabel")->text(), QStringLiteral("(Dry mix basis — not finished bait)"));

    // The same labels are checked again without a recipe, so that figures of the recipe shown
    // before do not remain on screen.
    showFamilies({});
    part<RecipeStatusLines>("recipeStatusLines")->showNutrition();
    QCOMPARE(part<QLabel>("recipeNutritionLabel")->text(), QStringLiteral("-"));
    QVERIFY(part<QLabel>("nutritionCoverageLabel")->text().isEmpty());
    QVERIFY(part<QLabel>("recipeNutritionBasisLabel")->text().isEmpty());
}

void TestRecipesTabStatus::coverageIsStoredOnlyInAnEditableVersion_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addRow("draft takes the new coverage") << false;
    QTest::addRow("locked keeps its own") << true;
}

void TestRecipesTabStatus::coverageIsStoredOnlyInAnEditableVersion()
{
    QFETCH(bool, locked);

    const Recipe showcase = ShowcaseRecipes().at(0);
    RecipeFamily family = familyOf(showcase.name, showcase.items, locked);
    // Both values are planted as markers that a fresh calculation is not expected to produce.
    // Whether they are still there afterwards tells if the stored coverage was replaced.
    family.versions[0].analyticalCoverage.basis = QStringLiteral("stored");
    family.versions[0].analyticalCoverage.protein.state = CoverageState::LegacyUnknown;
    show(family);
    part<RecipeStatusLines>("recipeStatusLines")->showNutrition();
    // Looked up after showNutrition(), because storing new coverage may replace the version that
    // an earlier reference pointed to.
    const AnalyticalCoverage &stored = m_tab->workbench()->selection().version()->analyticalCoverage;
    // For a locked version both markers must have survived, and for a draft both must be gone.
    // Comparing with the flag covers the two cases in one line.
    QCOMPARE(stored.basis == QLatin1String("stored"), locked);
    QCOMPARE(stored.protein.state == CoverageState::LegacyUnknown, locked);
}

// ---------------------------------------------------------------------------
// Liquid jar

void TestRecipesTabStatus::liquidJarButtonOnlyForHookbaits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("visible");

    // A boilie has no jar to show, while the two hookbait types do.
    QTest::addRow("boilie") << int(RecipeType::Boilie) << false;
    QTest::addRow("wafter") << int(RecipeType::Wafter) << true;
    QTest::addRow("pop-up") << int(RecipeType::Popup) << true;
}

void TestRecipesTabStatus::liquidJarButtonOnlyForHookbaits()
{
    QFETCH(int, type);
    QFETCH(bool, visible);

    show(familyOf(QStringLiteral("Hook"),
                  {recipeLine(QStringLiteral("fishmeal"), 1000, QStringLiteral("dry"), QStringLiteral("fishmeal"), 0)},
                  false, RecipeType(type)));
    part<RecipeLiquidJar>("recipesLiquidJar")->updateAvailability();
    // isVisibleTo() tells whether the button would show if the tab did. isVisible() would also
    // depend on the tab window being on screen.
    QCOMPARE(part<QPushButton>("viewLiquidJarButton")->isVisibleTo(m_tab.get()), visible);
}

void TestRecipesTabStatus::wafterJarState_data()
{
    // The balanced band runs from 47 to 58 percent with both ends included. The rows sit on the
    // ends and 0.1 beside them.
    QTest::addColumn<double>("hydration");
    QTest::addColumn<bool>("dense");
    QTest::addColumn<QString>("status");
    QTest::addColumn<double>("buoyancy");

    QTest::addRow("47 balances") << 47.0 << false << "Critically Balanced" << 0.25;
    QTest::addRow("58 balances") << 58.0 << false << "Critically Balanced" << 0.25;
    QTest::addRow("below 47 rises") << 46.9 << false << "Slow Rise" << 0.55;
    QTest::addRow("above 58 sinks") << 58.1 << false << "Slow Sink" << 0.05;
    // A dense mix sinks even inside the balanced band. The next row shows the limit of that rule:
    // at 40 percent it still rises, so being below 47 outweighs density.
    QTest::addRow("fishmeal at 50 sinks") << 50.0 << true << "Slow Sink" << 0.05;
    QTest::addRow("fishmeal below 47 still rises") << 40.0 << true << "Slow Rise" << 0.55;
}

void TestRecipesTabStatus::wafterJarState()
{
    QFETCH(double, hydration);
    QFETCH(bool, dense);
    QFETCH(QString, status);
    QFETCH(double, buoyancy);

    // A static function that needs no tab. It returns the status word and the buoyancy level as a
    // pair.
    const auto [word, level] = RecipeLiquidJar::wafterState(hydration, dense);
    QCOMPARE(QString::fromLatin1(word), status);
    QVERIFY2(std::abs(level - buoyancy) < 1e-12, qPrintable(QStringLiteral("%1 vs %2").arg(level).arg(buoyancy)));
}

void TestRecipesTabStatus::jarFollowsTheBaitType()
{
    // The wafter comes first so that it is the one selected at the start; the boilie waits in row
    // 1 for the switch further down.
    showFamilies(
        {familyOf(QStringLiteral("Wafer"),
                  {recipeLine(QStringLiteral("fishmeal"), 1000, QStringLiteral("dry"), QStringLiteral("fishmeal"), 0)},
                  false, RecipeType::Wafter),
         familyOf(QStringLiteral("Ball"),
                  {recipeLine(QStringLiteral("semolina"), 1000, QStringLiteral("dry"), QStringLiteral("semolina"), 0)})});
    QCOMPARE(m_tab->workbench()->selection().version()->name, QStringLiteral("Wafer"));
    m_tab->findChild<RecipeLiquidJar *>(QStringLiteral("recipesLiquidJar"))->open();
    // Looked up by type after open(), which is what puts the dialog under the tab.
    auto *dialog = m_tab->findChild<LiquidJarDialog *>();
    QVERIFY(dialog);
    // Shown explicitly, so that finding it hidden at the end proves that follow() hid it.
    dialog->show();
    // The same 52 percent is sent twice with a different density flag. It lies inside the band
    // from 47 to 58, so a dense mix reads as sinking and any other as balanced.
    part<RecipeLiquidJar>("recipesLiquidJar")->follow(BaitType::Wafter, 52.0, true);
    QCOMPARE(dialog->statusLabel()->text(), QStringLiteral("Status: Slow Sink"));
    part<RecipeLiquidJar>("recipesLiquidJar")->follow(BaitType::Wafter, 52.0, false);
    QCOMPARE(dialog->statusLabel()->text(), QStringLiteral("Status: Critically Balanced"));
    // The recipe shown becomes a boilie, which has no jar.
    part<QTableWidget>("recipeList")->setCurrentCell(1, 0);
    m_tab->loadRecipeToEditor(false);
    QCOMPARE(m_tab->workbench()->selection().version()->name, QStringLiteral("Ball"));
    part<RecipeLiquidJar>("recipesLiquidJar")->follow(BaitType::Boilie, 52.0, false);
    QVERIFY(!dialog->isVisible());
}

// Pins the key text by which a change of the drawn jar is recognised: name, bait type, eggs, extra
// water, each line with its amount, then the inventory fingerprint, joined by bars. The recipe is
// built by hand, so no tab content takes part.
void TestRecipesTabStatus::jarKeyText()
{
    Recipe recipe;
    recipe.name = QStringLiteral("Pink");
    recipe.baitType = BaitType::Popup;
    recipe.eggsPerKg = 4;
    recipe.extraWaterMlPerKg = 12.5;
    // 1e-13 g is far too small to see, but the key must not round it to 0, or a line with a trace
    // amount would look the same as an empty one.
    recipe.items = {recipeLine(QStringLiteral("cork"), 125.5, QStringLiteral("dry"), QStringLiteral("cork"), 0),
                    recipeLine(QStringLiteral("trace"), 1e-13, QStringLiteral("flavour"), QStringLiteral("trace"), 0)};
    recipe.inventoryFingerprint = QStringLiteral("fp1");
    QCOMPARE(RecipeLiquidJar::visualKey(recipe),
             QStringLiteral("Pink|popup|4|12.5|cork:cork:dry:125.5|trace:trace:flavour:1e-13|fp1"));
}

void TestRecipesTabStatus::jarKeyChanges_data()
{
    // Selects the case in the test's switch, and each case changes one thing. The second column
    // says whether the key has to differ afterwards.
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("keyChanges");

    // The number of eggs is part of the key, but the volume of one egg is not, so changing it must
    // not cause a redraw.
    QTest::addRow("egg volume is not drawn") << 0 << false;
    QTest::addRow("notes are not drawn") << 1 << false;
    // The lines go into the key in recipe order, so the same ingredients in another order give
    // another key.
    QTest::addRow("two lines swapped") << 2 << true;
    QTest::addRow("new inventory fingerprint") << 3 << true;
    QTest::addRow("extra water") << 4 << true;
}

void TestRecipesTabStatus::jarKeyChanges()
{
    QFETCH(int, change);
    QFETCH(bool, keyChanges);

    Recipe recipe;
    recipe.name = QStringLiteral("Wafer");
    recipe.baitType = BaitType::Wafter;
    // Set to a known value, so that the 48 given in case 0 is a real change and the unchanged key
    // means something.
    recipe.mlPerEgg = 55;
    recipe.items = {recipeLine(QStringLiteral("a"), 600, QStringLiteral("dry"), QStringLiteral("a"), 0),
                    recipeLine(QStringLiteral("b"), 400, QStringLiteral("dry"), QStringLiteral("b"), 0)};
    // The second recipe starts as an exact copy, so any difference between the keys comes from the
    // one change below.
    Recipe other = recipe;
    switch (change) {
    case 0: other.mlPerEgg = 48; break;
    case 1: other.notes = QStringLiteral("rolled thin"); break;
    case 2: std::swap(other.items[0], other.items[1]); break;
    case 3: other.inventoryFingerprint = QStringLiteral("new"); break;
    case 4: other.extraWaterMlPerKg = 1; break;
    default: break;
    }
    QCOMPARE(RecipeLiquidJar::visualKey(other) != RecipeLiquidJar::visualKey(recipe), keyChanges);
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestRecipesTabStatus)
#include "TestRecipesTabStatus.moc"
