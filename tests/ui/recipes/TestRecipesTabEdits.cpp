/*
 * Drives the recipes tab as a user would, by cell edits, key presses, clicks and widget signals,
 * and checks what reaches the stored version. A typical case builds a family with familyOf(),
 * installs it with show(), takes the revision and signal spies, makes one edit and then compares
 * stored values, drawn cells, toasts and signal counts. The spies and the revision are taken after
 * show(), because loading a recipe moves them too. Toasts and confirmation questions go to member
 * lists through hooks that init() installs, so no dialog has to be answered. Table-driven cases
 * get their rows from the function with the same name and the suffix _data.
 */
#include "workbench/recipes/improvements/RecipeLabGuidedHost.h"
#include "analysis/eggs/EggSourceEditorState.h"
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/common/AnimatedNumberLabel.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/ToastWidget.h"
#include "ui/recipes/water/RecipeEggSourceWidget.h"
#include "ui/recipes/water/RecipeHydrationControls.h"
#include "ui/recipes/picker/RecipeIngredientPicker.h"
#include "models/RecipeLinesModel.h"
#include "ui/recipes/RecipeLineEdits.h"
#include "ui/recipes/cards/RecipeStatusLines.h"
#include "ui/recipes/navigation/RecipeVersionDialogs.h"
#include "ui/recipes/editor/RecipesEditorPanel.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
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

// One message caught by the toast hook. The type is kept as an int because the hook passes an int;
// the checks compare it with int(ToastWidget::Warning) or int(ToastWidget::Info), and -1 marks an
// entry that was not filled.
struct Toast
{
    QString text;
    int type = -1;
};

// Text for a failed comparison that uses its own tolerance. Twelve significant digits keep a small
// difference visible: 80.0000001 against 80 reads "80.0000001 vs 80", where the six digits of the
// default would print 80 twice.
QString near(double actual, double expected)
{
    return QStringLiteral("%1 vs %2").arg(actual, 0, 'g', 12).arg(expected, 0, 'g', 12);
}

} // namespace

/** What the gate is tested against. */
enum class Blocker { Historical, Locked, Loading };
// Lets the enum travel as a value through a QtTest data column, where QFETCH finds it by its meta
// type.
Q_DECLARE_METATYPE(Blocker)

/** One edit the user can make; the gate must refuse or let each one through. */
enum class EditKind {
    // The values from Amount to Remove are the nine that gate_data() combines with each blocker.
    // ImpactResult is used by doughChangesMarkTheDraftModified() alone. makeEdit() switches over
    // them without a default branch, so a new value needs a case there and, if the gate covers it,
    // an entry in the list of gate_data().
    Amount,
    EggsPerKg,
    EggMode,
    ExtraWater,
    RemainingWater,
    ConfirmMixed,
    EggsToZero,
    TargetHydration,
    Remove,
    ImpactResult
};
Q_DECLARE_METATYPE(EditKind)

class TestRecipesTabEdits : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    // QtTest calls initTestCase() once, and init() and cleanup() around each data row, not just
    // around each function. Every row therefore starts with a new tab, and nothing changed in one
    // row reaches the next.
    void initTestCase();
    void init();
    void cleanup();

    void percentAmount_data();
    void percentAmount();
    void gramsAmount_data();
    void gramsAmount();
    void unreadableOrForeignCell_data();
    void unreadableOrForeignCell();
    void refusalNamesItsReason_data();
    void refusalNamesItsReason();
    void amountEditRoadAndUsage_data();
    void amountEditRoadAndUsage();
    void amountEditRewritesTheTableInPlace();
    void amountKeys_data();
    void amountKeys();
    void pickerLinesKeepTheirAmounts_data();
    void pickerLinesKeepTheirAmounts();
    void gate_data();
    void gate();

    void eggsPerKg_data();
    void eggsPerKg();
    void eggMode_data();
    void eggMode();
    void extraWater_data();
    void extraWater();
    void remainingWaterReachesTheRecommendation();
    void confirmMixedAndEggsToZeroAreEdits();
    void doughChangesMarkTheDraftModified_data();
    void doughChangesMarkTheDraftModified();
    void focusEggIngredientsSearchesThePicker();

    void targetHydration_data();
    void targetHydration();
    void sliderLabelWithoutRecipe();
    void presets_data();
    void presets();
    void presetWhileDisabledDoesNothing();

    void removeSelectedLine();
    void batchWeightScalesWithoutEditing();

private:
    /** Installs `family` as the only family of `workspace` and shows it. */
    void show(const RecipeFamily &family, RecipeWorkspace workspace = RecipeWorkspace::MyRecipes);
    /** A one-version family of `lines` (type boilie unless given). */
    RecipeFamily familyOf(const QList<RecipeLine> &lines, RecipeType type = RecipeType::Boilie,
                          const QString &name = QStringLiteral("Test boilie"));
    // Looks the selection up on each call, so a check made after an edit reads the version
    // selected at that moment. The pointer is dereferenced without a test: a version has to be
    // selected first, which show() verifies. A test that works without a recipe asks
    // selection().version() itself.
    const RecipeVersion &version() const { return *m_tab->workbench()->selection().version(); }
    RecipeLineEdits *lineEdits() const { return part<RecipeLineEdits>("recipeLineEdits"); }
    /** Types `text` into the cell as the editor does when an edit is committed. */
    void type(int row, int column, const QString &text)
    {
        // Goes through the model's setData() with its default edit role and opens no editor. The
        // returned bool is not looked at; whether the text was taken is judged from the stored
        // amount and the toasts. The keyboard road is covered by amountKeys().
        part<QTableView>("recipeTable")->model()->setData(part<QTableView>("recipeTable")->model()->index(row, column), text);
    }
    // Performs one edit of the given kind on the recipe shown. Amount and Remove work on row 1, so
    // the recipe needs at least two lines.
    void makeEdit(EditKind kind);

    // Toasts in the order they were raised since init(). Tests check the size as well as the text,
    // so a message said twice fails.
    QList<Toast> m_toasts;
    /** The questions asked before a destructive edit, and the answer to give. */
    QStringList m_questions;
    // Read by the confirm hook when a question is asked, not when the hook is installed, so a test
    // can answer No to one click and Yes to the next.
    bool m_confirm = true;
};

void TestRecipesTabEdits::initTestCase()
{
    // When this check fails QtTest runs none of the test functions, since they all build on the
    // published showcase.
    QVERIFY2(publishShowcase(), qPrintable(showcase().error));
}

// The order matters at two points. The locale is set before the tab opens, because amounts are
// drawn in the default locale, and the hooks go in after openShowcaseTab(), because they belong to
// the tab it creates. Clearing the lists drops what the previous row recorded.
void TestRecipesTabEdits::init()
{
    QLocale::setDefault(QLocale::c());
    openShowcaseTab();
    m_toasts.clear();
    m_tab->prompts.toast = [this](const QString &text, int type) { m_toasts.append({text, type}); };
    m_questions.clear();
    m_confirm = true;
    // Answers at once with m_confirm and keeps the question, so a test can check both that it was
    // asked and how it was worded.
    m_tab->prompts.confirm = [this](const UiDestructiveConfirmation &asked) {
        m_questions << asked.question;
        return m_confirm;
    };
    // The background advice is not what these tests look at; it must not outlive a case.
    m_tab->workbench()->setBindingAdviceWorker([](BindingAdviceRequest) { return BindingAdviceAsyncResult(); });
    // Like the worker above, this one ignores its request and returns a default-built result, so
    // no advice is worked out in the background.
    m_tab->workbench()->setSolHardAdviceWorker([](SolHardAdviceRequest) { return SolHardAdviceAsyncResult(); });
}

// Takes things down from the user inwards. The tab goes first, so it starts no more work; then the
// global pool is waited for, so tasks still running find the session and the directory in place;
// then these two go. The locale is put back because gramsAmount() changes it for the whole
// process.
void TestRecipesTabEdits::cleanup()
{
    m_tab.reset();
    QThreadPool::globalInstance()->waitForDone();
    m_session.reset();
    m_dir.reset();
    QLocale::setDefault(QLocale::c());
}

// Starts from a family made by the workbench's own guided host, so fields that a test does not
// care about have the values a new family gets, and then replaces the lines of its first version.
// The family is returned by value and is not installed yet: a test can still set eggs, water or
// further versions before show().
RecipeFamily TestRecipesTabEdits::familyOf(const QList<RecipeLine> &lines, RecipeType type, const QString &name)
{
    RecipeFamily family = m_tab->workbench()->guidedHost().newLabFamily(name, type);
    family.versions.first().items = lines;
    return family;
}

// Replaces the stored families, switches the workspace, selects the one list row and loads it into
// the editor. The family must be complete by then, because the editor is filled from what was
// stored; later changes to the caller's copy have no effect on the tab.
void TestRecipesTabEdits::show(const RecipeFamily &family, RecipeWorkspace workspace)
{
    QList<RecipeFamily> list{family};
    setFamilies(workspace, list);
    m_tab->workbench()->selection().setWorkspace(workspace);
    // Row 0 has to exist before it can become current: in a table without rows the next call would
    // find no cell to select.
    part<QTableWidget>("recipeList")->setRowCount(1);
    part<QTableWidget>("recipeList")->setCurrentCell(0, 0);
    m_tab->loadRecipeToEditor(false);
    QVERIFY(m_tab->workbench()->selection().version());
    // Compares with the first version although the active one is shown. This holds for families of
    // two versions as well, since the tests here copy the first version with its lines.
    QCOMPARE(part<QTableView>("recipeTable")->model()->rowCount(), family.versions.first().items.size());
}

// ---------------------------------------------------------------------------
// Amount cell

void TestRecipesTabEdits::percentAmount_data()
{
    // The amount typed is a percent and the amount stored is g/kg, so 8 becomes 80. An empty toast
    // column means that nothing may be said. massMode is cast to MassAccountingMode, and row is
    // the line typed into.
    QTest::addColumn<QList<RecipeLine>>("lines");
    QTest::addColumn<int>("massMode");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::addColumn<QString>("toast");

    // Two dry lines hold 920 g/kg of the Base Mix; row 2 is the line typed into.
    const QList<RecipeLine> others920{recipeLine("Semolina", 500.0), recipeLine("Soya flour", 420.0),
                                      recipeLine("Robin red", 30.0, "dry", "robin_red")};
    // The other two lines hold 500 + 420 = 920 g/kg, which leaves 80 g/kg, or 8 %. The 30 g/kg
    // that the edited line held before are not counted against it; if they were, the limit would
    // be 5 %.
    const QString max8 = QStringLiteral("Maximum allowed here is 8.0% to keep total at 100%.");
    QTest::addRow("others 920: 12 is capped at 8 with a warning") << others920 << 0 << 2 << "12" << 80.0 << max8;
    QTest::addRow("others 920: 8 fits") << others920 << 0 << 2 << "8" << 80.0 << QString();
    QTest::addRow("others 920: 150 is first capped at 100, then at 8") << others920 << 0 << 2 << "150" << 80.0
                                                                        << max8;
    // Semolina is the only Base Mix line, since the oil is a liquid, so the whole 1000 g/kg are
    // open to it. 150 is cut to 100 and stored as 1000 without a toast: a warning comes just with
    // the Base Mix limit. The typed percent sign is accepted.
    QTest::addRow("150 is capped at 100 before the Base Mix cap")
        << QList<RecipeLine>{recipeLine("Semolina", 300.0), recipeLine("Salmon oil", 50.0, "liquid")} << 0 << 0
        << "150 %" << 1000.0 << QString();
    // Too high a percentage is cut to the limit, but a negative one is refused, so the stored 30
    // g/kg stay and the toast quotes the typed text.
    QTest::addRow("-5 is refused, not stored as 0")
        << others920 << 0 << 2 << "-5" << 30.0
        << QStringLiteral("\"-5\" is below zero; the previous value is kept. An amount is 0 or more.");
    // Semolina and the flavour hold 900 + 50 = 950 g/kg, leaving 50 g/kg or 5 %. Without the
    // flavour the limit would be 10 % and the typed 10 would pass without a warning.
    QTest::addRow("a flavour counts toward the Base Mix")
        << QList<RecipeLine>{recipeLine("Semolina", 900.0), recipeLine("Scopex", 50.0, "flavour"),
                             recipeLine("Robin red", 30.0)}
        << 0 << 2 << "10" << 50.0 << QStringLiteral("Maximum allowed here is 5.0% to keep total at 100%.");

    // Mode 1 counts egg-system solids apart from the Base Mix.
    const QList<RecipeLine> withPowder{recipeLine("Semolina", 900.0),
                                       recipeLine("Whole Egg Powder", 80.0, "dry", "whole_egg_powder"),
                                       recipeLine("Robin red", 20.0)};
    // 30 % is stored as 300 g/kg although Semolina already holds 900, because in this mode the
    // powder is outside the sum that is limited.
    QTest::addRow("mode 1: an egg-system line is not capped") << withPowder << 1 << 1 << "30" << 300.0 << QString();
    // Just the 900 g/kg of Semolina count here, so 10 % fits exactly. The same lines in mode 0
    // count the 80 g/kg of powder too: 900 + 80 leaves 20 g/kg, and the next row expects 10 to be
    // cut to 2 %.
    QTest::addRow("mode 1: the cap ignores egg-system lines") << withPowder << 1 << 2 << "10" << 100.0 << QString();
    QTest::addRow("mode 0: egg powder is part of the Base Mix")
        << withPowder << 0 << 2 << "10" << 20.0
        << QStringLiteral("Maximum allowed here is 2.0% to keep total at 100%.");

    // The column has one base, the kilogram of dry mix: 10 % of a liquid is 100 ml/kg beside a Base Mix
    // of 950 g, and with none.
    QTest::addRow("a liquid is a percent of the kilogram")
        << QList<RecipeLine>{recipeLine("Semolina", 900.0), recipeLine("Scopex", 50.0, "flavour"),
                             recipeLine("Salmon oil", 40.0, "liquid")}
        << 0 << 2 << "10" << 100.0 << QString();
    QTest::addRow("a liquid without a Base Mix")
        << QList<RecipeLine>{recipeLine("Salmon oil", 40.0, "liquid")} << 0 << 0 << "10" << 100.0 << QString();
}

// Types one percentage and checks the stored g/kg, the toast and the redrawn cell. The accounting
// mode is set on the family before show(), so the editor loads it with the version.
void TestRecipesTabEdits::percentAmount()
{
    QFETCH(QList<RecipeLine>, lines);
    QFETCH(int, massMode);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, toast);

    RecipeFamily family = familyOf(lines);
    family.versions.first().massAccountingMode = MassAccountingMode(massMode);
    show(family);
    // Switches the Amount column from grams to percent; without this click the typed number would
    // be read as grams of the batch.
    part<QPushButton>("recipePercentButton")->click();

    type(row, 1, typed);
    QVERIFY2(std::abs(version().items.at(row).gramsPerKg - stored) < 1e-9,
             qPrintable(near(version().items.at(row).gramsPerKg, stored)));
    if (toast.isEmpty()) {
        QVERIFY(m_toasts.isEmpty());
    } else {
        QCOMPARE(m_toasts.size(), 1);
        QCOMPARE(m_toasts.first().text, toast);
        QCOMPARE(m_toasts.first().type, int(ToastWidget::Warning));
    }
    // The table was drawn again from the stored amount, not left with the typed text:
    // a fresh rebuild shows the same.
    auto *table = part<QTableView>("recipeTable");
    // Read before the refresh below. Taken afterwards it would compare the rebuilt cell with
    // itself and prove nothing.
    const QString shown = table->model()->index(row, 1).data().toString();
    m_tab->refreshRecipeTable(false);
    QCOMPARE(shown, table->model()->index(row, 1).data().toString());
}

// The cell shows and takes grams of the whole batch, while the line stores grams per kilogram, so
// the expected value is typed grams divided by batch weight. The stored amount before the edit is
// 40 g/kg, which a 2.5 kg batch shows as 100.0 g.
void TestRecipesTabEdits::gramsAmount_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("batchKg");
    QTest::addColumn<QString>("shownBefore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");

    QTest::addRow("1 kg: the typed grams are stored") << "C" << 1.0 << "40.0 g" << "55" << 55.0;
    // The identical text is no edit at all; the number as typed is.
    QTest::addRow("2.5 kg: typing the shown amount keeps it") << "C" << 2.5 << "100.0 g" << "100" << 40.0;
    QTest::addRow("2.5 kg: 250 g of the batch is 100 g/kg") << "C" << 2.5 << "100.0 g" << "250" << 100.0;
    // 1,234.5 g of a 2 kg batch: within the kilogram a line holds per kg of dry mix.
    QTest::addRow("German digit groups and comma") << "de_DE" << 2.0 << "80,0 g" << "1 234,5 g" << 617.25;
    // A comma is read as a decimal sign even where the locale uses a point, as long as the text
    // can mean one number. 12,5 cannot be a group of thousands. The text 1,250 could be, and
    // refusalNamesItsReason() expects that one to be refused.
    QTest::addRow("English with a decimal comma") << "en_US" << 1.0 << "40.0 g" << "12,5" << 12.5;
    // A flavour's 0,125 g was stored as 0.13 without a word.
    QTest::addRow("German 0,125 keeps its thousandth") << "de_DE" << 1.0 << "40,0 g" << "0,125" << 0.125;
    QTest::addRow("English 0,125 keeps its thousandth") << "en_US" << 1.0 << "40.0 g" << "0,125" << 0.125;
    // 1.25 g spread over 10 kg is 0.125 g/kg, so the thousandth has to survive the division as
    // well as the reading.
    QTest::addRow("1,25 g of a 10 kg batch") << "de_DE" << 10.0 << "400,0 g" << "1,25" << 0.125;
    // A kilogram is a thousand of the cell's grams: "0.5 kg" was refused as "not an amount".
    QTest::addRow("0.5 kg is 500 g") << "C" << 1.0 << "40.0 g" << "0.5 kg" << 500.0;
    // Here 0.2 kg is 200 g of the batch, and 200 / 2 gives 100 g/kg. The unit is also accepted
    // without a space before it.
    QTest::addRow("0,2 kg of a 2 kg batch") << "de_DE" << 2.0 << "80,0 g" << "0,2kg" << 100.0;
}

void TestRecipesTabEdits::gramsAmount()
{
    QFETCH(QString, locale);
    QFETCH(double, batchKg);
    QFETCH(QString, shownBefore);
    QFETCH(QString, typed);
    QFETCH(double, stored);

    // Set before show(), since the cells are drawn while the recipe loads and shownBefore expects
    // them in this locale. cleanup() restores the C locale, also after a failed row.
    QLocale::setDefault(QLocale(locale));
    show(familyOf({recipeLine("Semolina", 900.0), recipeLine("Robin red", 40.0)}));
    part<QDoubleSpinBox>("recipeBatchWeightSpin")->setValue(batchKg);
    // Proves that batch weight and locale have reached the cell before anything is typed;
    // otherwise a wrong stored value could come from the setup rather than from the edit.
    QCOMPARE(part<QTableView>("recipeTable")->model()->index(1, 1).data().toString(), shownBefore);

    type(1, 1, typed);
    QVERIFY2(std::abs(version().items.at(1).gramsPerKg - stored) < 1e-9,
             qPrintable(near(version().items.at(1).gramsPerKg, stored)));
    QVERIFY(m_toasts.isEmpty());
}

void TestRecipesTabEdits::unreadableOrForeignCell_data()
{
    // The column typed into selects the kind of refusal. In column 1, the amount, the old text is
    // drawn again and the refusal is explained. In the other columns the entry is dropped without
    // a word.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("redrawn");

    QTest::addRow("letters in the Amount column are drawn back") << 1 << "lots" << true;
    QTest::addRow("abc in the Amount column is drawn back") << 1 << "abc" << true;
    QTest::addRow("a negative amount is refused, not stored") << 1 << "-5" << true;
    QTest::addRow("a negative amount with its unit is refused") << 1 << "-5 g" << true;
    // Number parsers can accept "inf" as a value, so reading the text successfully is not enough:
    // the result has to be finite as well.
    QTest::addRow("infinity is no amount") << 1 << "inf" << true;
    QTest::addRow("a number in the name column changes nothing") << 0 << "12" << false;
    QTest::addRow("a number in the usage column changes nothing") << 2 << "12" << false;
}

// A refused entry must leave no trace of an edit: the amount, the revision and the change signal
// all stay as they were. What differs by column is whether the user is told.
void TestRecipesTabEdits::unreadableOrForeignCell()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(bool, redrawn);

    show(familyOf({recipeLine("Semolina", 900.0), recipeLine("Robin red", 40.0)}));
    const QString before = part<QTableView>("recipeTable")->model()->index(1, 1).data().toString();
    // In the amount column this equals the text above. It matters for the name and usage columns,
    // where it shows that the typed 12 did not stay in the cell.
    const QString cellBefore = part<QTableView>("recipeTable")->model()->index(1, column).data().toString();
    const quint64 revision = m_tab->workbench()->revision();
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);

    type(1, column, typed);
    QCOMPARE(version().items.at(1).gramsPerKg, 40.0);
    QCOMPARE(m_tab->workbench()->revision(), revision);
    QCOMPARE(changed.count(), 0);
    if (redrawn) {
        QCOMPARE(part<QTableView>("recipeTable")->model()->index(1, 1).data().toString(), before);
        // The refusal is said, at the cell and in a toast, not swallowed.
        QCOMPARE(m_toasts.size(), 1);
        QVERIFY2(m_toasts.first().text.contains(typed), qPrintable(m_toasts.first().text));
        QCOMPARE(m_toasts.first().type, int(ToastWidget::Warning));
        QVERIFY2(part<QTableView>("recipeTable")->model()->index(1, 1).data(Qt::ToolTipRole).toString().contains(typed),
                 qPrintable(part<QTableView>("recipeTable")->model()->index(1, 1).data(Qt::ToolTipRole).toString()));
    } else {
        // Only the amount takes edits: the other cells still show the line.
        QVERIFY(m_toasts.isEmpty());
        QCOMPARE(part<QTableView>("recipeTable")->model()->index(1, column).data().toString(), cellBefore);
    }
}

void TestRecipesTabEdits::refusalNamesItsReason_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    // The batch is 1 kg here, so typed grams equal g/kg and 1000.5 is just past the limit. In
    // grams an amount over the limit is refused and the old one kept, unlike the percent column,
    // which cuts 150 down to 100.
    QTest::addRow("a dry line over the kilogram") << 0 << "1000.5" << "A dry line holds at most 1000 g per kg.";
    QTest::addRow("a liquid over 1000 ml per kg") << 1 << "1500 ml"
                                                  << "A liquid or flavour line holds at most 1000 ml per kg.";
    // With a decimal comma this is 1.25, with a comma between thousands it is 1250. Neither
    // reading is picked; the toast names both.
    QTest::addRow("a text that reads two ways") << 1 << "1,250" << "reads two ways: 1.25 or 1250";
}

// Checks that the toast holds the typed text and the specific reason. Both lines are compared with
// their first amounts, so an entry that landed on the wrong line would be noticed too.
void TestRecipesTabEdits::refusalNamesItsReason()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    show(familyOf({recipeLine("Semolina", 900.0), recipeLine("Salmon oil", 40.0, "liquid")}));
    const QString before = part<QTableView>("recipeTable")->model()->index(row, 1).data().toString();
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);

    type(row, 1, typed);
    QCOMPARE(version().items.at(0).gramsPerKg, 900.0);
    QCOMPARE(version().items.at(1).gramsPerKg, 40.0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(part<QTableView>("recipeTable")->model()->index(row, 1).data().toString(), before);
    QCOMPARE(m_toasts.size(), 1);
    QVERIFY2(m_toasts.first().text.contains(typed) && m_toasts.first().text.contains(reason),
             qPrintable(m_toasts.first().text));
}

void TestRecipesTabEdits::amountEditRoadAndUsage_data()
{
    QTest::addColumn<RecipeWorkspace>("workspace");
    QTest::addColumn<QString>("ingredientId");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expectedSource");

    // Zero means that no usage report is expected. The test tells the two cases apart by this
    // value, so it must differ from both usage sources named below.
    const int none = 0;
    // The id is stored with spaces around it, while the report is expected to carry plain
    // "robin_red": ids are trimmed before they are reported.
    QTest::addRow("My Recipes: a new amount is reported") << RecipeWorkspace::MyRecipes << " robin_red " << "55"
                                                          << int(IngredientUsageSource::MyRecipesAmountSet);
    QTest::addRow("Recipe Lab: a new amount is reported") << RecipeWorkspace::RecipeLab << "robin_red" << "55"
                                                          << int(IngredientUsageSource::LabAmountSet);
    // Typing 40 over a shown "40.0 g" still counts as an edit, with a new revision and a change
    // signal, because the text differs. The ingredient is not reported as used, since its amount
    // did not change.
    QTest::addRow("the same amount is not reported") << RecipeWorkspace::MyRecipes << "robin_red" << "40" << none;
    QTest::addRow("a line without id is not reported") << RecipeWorkspace::MyRecipes << "" << "55" << none;
}

// An accepted amount has two effects at different times. The revision, the batch totals and the
// workspace's own change signal come within the call, while the analysis is left to the refresh
// timer. The events are not run in between, so the pending state can be checked directly.
void TestRecipesTabEdits::amountEditRoadAndUsage()
{
    QFETCH(RecipeWorkspace, workspace);
    QFETCH(QString, ingredientId);
    QFETCH(QString, typed);
    QFETCH(int, expectedSource);

    show(familyOf({recipeLine("Semolina", 900.0), recipeLine("Robin red", 40.0, "dry", ingredientId)}), workspace);
    const quint64 revision = m_tab->workbench()->revision();
    const int batches = m_tab->batchStageRunCount();
    QSignalSpy myChanged(m_session.get(), &AppSession::recipesChanged);
    QSignalSpy labChanged(m_session.get(), &AppSession::labRecipesChanged);
    QSignalSpy committed(m_tab->workbench(), &RecipeWorkbench::ingredientsUsed);

    type(1, 1, typed);
    // At once: a new revision and the batch totals; the analysis waits for the timer.
    QCOMPARE(m_tab->workbench()->revision(), revision + 1);
    QCOMPARE(m_tab->batchStageRunCount(), batches + 1);
    QCOMPARE(m_tab->lastDisplayRefreshReason(), QStringLiteral("ingredient_amount_immediate"));
    QVERIFY(m_tab->workbench()->refreshTimerActive());
    QCOMPARE(m_tab->workbench()->pendingReason(), QStringLiteral("ingredient_amount"));
    // Compared with zero rather than with an earlier count, so it also states that show() has not
    // run the analysis yet.
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, 0);
    const bool lab = workspace == RecipeWorkspace::RecipeLab;
    // An edit is announced on the signal of its own workspace and must stay silent on the other
    // one.
    QCOMPARE(myChanged.count(), lab ? 0 : 1);
    QCOMPARE(labChanged.count(), lab ? 1 : 0);

    if (expectedSource == 0) {
        QCOMPARE(committed.count(), 0);
    } else {
        QCOMPARE(committed.count(), 1);
        QCOMPARE(committed.first().at(0).toStringList(), QStringList{QStringLiteral("robin_red")});
        QCOMPARE(int(committed.first().at(1).value<IngredientUsageSource>()), expectedSource);
    }
}

namespace {

/** Every cell of the first `columns` as the user sees it: text, tip, whether it takes edits, alignment. */
QStringList drawnCells(const QAbstractItemModel *lines, int columns)
{
    QStringList out;
    for (int row = 0; row < lines->rowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const QModelIndex cell = lines->index(row, column);
            // One string per cell, row by row, so a failed comparison of two lists gives the index
            // of the first cell that differs.
            out << QStringLiteral("%1|%2|%3|%4")
                       .arg(cell.data().toString(), cell.data(Qt::ToolTipRole).toString())
                       .arg(bool(cell.flags() & Qt::ItemIsEditable))
                       .arg(cell.data(Qt::TextAlignmentRole).toInt());
        }
    }
    return out;
}

} // namespace

// An accepted amount has to change the cells of its row without rebuilding the model, since a
// reset would lose the current cell and close an editor open on another line. The refused "lots"
// comes first, so that there is a tip for the accepted 55 to remove.
void TestRecipesTabEdits::amountEditRewritesTheTableInPlace()
{
    show(familyOf({recipeLine("Semolina", 900.0, "dry", "semolina"), recipeLine("Robin red", 40.0, "dry", "robin_red"),
                   recipeLine("Salt", 10.0, "dry", "salt")}));
    auto *table = part<QTableView>("recipeTable");
    type(1, 1, QStringLiteral("lots"));
    QVERIFY(!table->model()->index(1, 1).data(Qt::ToolTipRole).toString().isEmpty());
    // A persistent index follows its row when rows are inserted or moved and becomes invalid when
    // the row is removed or the model is reset. Still finding it at row 2 shows that the row
    // itself survived.
    const QPersistentModelIndex otherLine = table->model()->index(2, 0);
    QSignalSpy reset(table->model(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(table->model(), &QAbstractItemModel::rowsRemoved);
    table->setCurrentIndex(table->model()->index(1, 1));

    type(1, 1, QStringLiteral("55"));
    QCOMPARE(version().items.at(1).gramsPerKg, 55.0);
    // The other lines keep their rows (no row went or was drawn anew); the refused entry's tip
    // goes with the new amount.
    QCOMPARE(otherLine.row(), 2);
    QCOMPARE(reset.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(table->model()->index(1, 1).data().toString(), QStringLiteral("55.0 g"));
    QCOMPARE(table->model()->index(1, 1).data(Qt::ToolTipRole).toString(), QString());
    // The edited amount stays the current cell, so the next key edits it again.
    QCOMPARE(table->currentIndex().row(), 1);
    QCOMPARE(table->currentIndex().column(), 1);

    // The same as a table drawn anew from the stored version (the effect column aside, which the
    // analysis fills).
    RecipeLinesModel drawnAnew(m_tab->workbench());
    // The second model is filled from the workbench alone and knows nothing of the edits made in
    // the table, so equal cells mean that the update in place left nothing old behind.
    QCOMPARE(drawnCells(table->model(), RecipeLinesModel::EffectColumn),
             drawnCells(&drawnAnew, RecipeLinesModel::EffectColumn));
}

// ---------------------------------------------------------------------------
// The edit gate

void TestRecipesTabEdits::makeEdit(EditKind kind)
{
    // Most branches emit the signal that the widget would send, so the edit passes through the
    // tab's real connections. The target hydration is applied through the line edits directly, and
    // the impact result through the version dialogs.
    switch (kind) {
    // The values differ from what gate() stores: 77 against 100 g/kg in row 1, 9 eggs against 4,
    // and 123 ml against 10. An edit that is let through therefore shows up as a change.
    case EditKind::Amount: type(1, 1, QStringLiteral("77")); break;
    case EditKind::EggsPerKg:
        // The widget gets the number before the signal goes out, as in a real edit, where the
        // field already shows the value when the signal arrives.
        part<RecipeEggSourceWidget>("recipeEggSourceWidget")->setEggsPerKgValue(9.0);
        emit part<RecipeEggSourceWidget>("recipeEggSourceWidget")->eggsPerKgEdited(9.0);
        break;
    case EditKind::EggMode:
        emit part<RecipeEggSourceWidget>("recipeEggSourceWidget")->modeSelected(EggSourceMode::WholeEggPowder);
        break;
    case EditKind::ExtraWater:
        emit part<RecipeEggSourceWidget>("recipeEggSourceWidget")->extraWaterEdited(123.0);
        break;
    case EditKind::RemainingWater:
        emit part<RecipeEggSourceWidget>("recipeEggSourceWidget")->applyRemainingWaterRequested();
        break;
    case EditKind::ConfirmMixed:
        emit part<RecipeEggSourceWidget>("recipeEggSourceWidget")->confirmMixedRequested();
        break;
    case EditKind::EggsToZero:
        emit part<RecipeEggSourceWidget>("recipeEggSourceWidget")->setFreshEggsToZeroRequested();
        break;
    case EditKind::TargetHydration: lineEdits()->applyTargetHydration(70.0); break;
    case EditKind::Remove:
        // Removal works on the current line, so one has to be chosen before the request.
        part<QTableView>("recipeTable")->setCurrentIndex(part<QTableView>("recipeTable")->model()->index(1, 0));
        emit part<RecipesEditorPanel>("recipesEditorPanel")->removeIngredientRequested();
        break;
    case EditKind::ImpactResult: {
        // The ingredient impact dialog's result: the shown dough with two more eggs.
        Recipe result;
        // Only the lines, the eggs and the water are filled in; the rest of the result keeps its
        // defaults. With the 4 eggs stored by doughChangesMarkTheDraftModified() the result
        // carries 6.
        result.items = version().items;
        result.eggsPerKg = version().eggsPerKg + 2.0;
        result.extraWaterMlPerKg = version().extraWaterMlPerKg;
        QVERIFY(part<RecipeVersionDialogs>("recipeVersionDialogs")->applyImpactResult(result));
        break;
    }
    }
}

namespace {

/** The amount editor open in `table`, else null. */
QLineEdit *openEditor(QTableView *table)
{
    // Qt makes the editors of an item view children of its viewport. A closed editor is hidden and
    // deleted later, so it can still be among the children; testing for visibility skips it. The
    // table must be on screen, or no editor counts as visible.
    for (QLineEdit *editor : table->viewport()->findChildren<QLineEdit *>()) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

/**
 * Presses the keys of `keys` where a keyboard would send them: into the open
 * editor, else into the table. "<F2>", "<Enter>", "<Esc>" and "<All>" (select
 * all) are keys; any other entry is typed character by character.
 */
void pressKeys(QTableView *table, const QStringList &keys)
{
    // Asked again for each key, because a key can open or close the editor. For "55" the first
    // digit goes to the table and opens the editor, and the second goes into that editor.
    const auto target = [table]() -> QWidget * {
        QLineEdit *editor = openEditor(table);
        // The cast gives both branches one type: a QLineEdit pointer and a QTableView pointer have
        // no common type that the conditional operator would pick by itself.
        return editor ? static_cast<QWidget *>(editor) : table;
    };
    for (const QString &key : keys) {
        if (key == QLatin1String("<F2>"))
            QTest::keyClick(target(), Qt::Key_F2);
        else if (key == QLatin1String("<Enter>"))
            QTest::keyClick(target(), Qt::Key_Return);
        else if (key == QLatin1String("<Esc>"))
            QTest::keyClick(target(), Qt::Key_Escape);
        else if (key == QLatin1String("<All>"))
            QTest::keyClick(target(), Qt::Key_A, Qt::ControlModifier);
        else
            for (const QChar c : key)
                QTest::keyClick(target(), c.toLatin1());
        // Committing and closing an editor after Enter can be queued, so the events run before the
        // next entry asks which widget takes the keys.
        QCoreApplication::processEvents();
    }
}

} // namespace

// stored is the amount expected on the starting line, and nextRow is the row that is current at
// the end. In the last case a second number typed on the first line would leave 140 there, so the
// expected 800 also proves that Enter moved on.
void TestRecipesTabEdits::amountKeys_data()
{
    QTest::addColumn<int>("startRow");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<double>("stored");
    QTest::addColumn<int>("nextRow");

    // Lines of 900, 40 and 10 g; each case starts on one amount cell and looks at that line.
    QTest::addRow("a digit replaces the amount, Enter moves on") << 0 << QStringList{"55", "<Enter>"} << 55.0 << 1;
    QTest::addRow("F2 opens the amount as it stands") << 1 << QStringList{"<F2>", "<All>", "70", "<Enter>"} << 70.0 << 2;
    QTest::addRow("Escape keeps what was stored") << 1 << QStringList{"99", "<Esc>"} << 40.0 << 1;
    QTest::addRow("Enter on the last line stays on it") << 2 << QStringList{"12", "<Enter>"} << 12.0 << 2;
    // A refused entry stays on its line with the refused text selected: the retry is typed over it.
    QTest::addRow("a refused entry is retried on its line") << 0 << QStringList{"-5", "<Enter>", "85", "<Enter>"} << 85.0 << 1;
    // The second number lands on the second line, not on the first again.
    QTest::addRow("two lines in a row") << 0 << QStringList{"800", "<Enter>", "140", "<Enter>"} << 800.0 << 2;
}

// Sends real key events, unlike type(), so it covers opening the editor, committing, and moving to
// the next line. The current cell must end in the amount column, ready for the next number.
void TestRecipesTabEdits::amountKeys()
{
    QFETCH(int, startRow);
    QFETCH(QStringList, keys);
    QFETCH(double, stored);
    QFETCH(int, nextRow);

    show(familyOf({recipeLine("Semolina", 900.0, "dry", "semolina"), recipeLine("Robin red", 40.0, "dry", "robin_red"),
                   recipeLine("Salt", 10.0, "dry", "salt")}));
    // The window has to be on screen: openEditor() looks for a visible editor, and the focus set
    // below needs a shown window.
    m_tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    auto *table = part<QTableView>("recipeTable");
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentIndex(table->model()->index(startRow, 1));

    pressKeys(table, keys);
    QVERIFY2(!openEditor(table), "the editor is still open");
    QCOMPARE(version().items.at(startRow).gramsPerKg, stored);
    QCOMPARE(table->currentIndex().row(), nextRow);
    QCOMPARE(table->currentIndex().column(), 1);
}

namespace {

/**
 * The lines on which an editor of `table` was shown, in order, read from where
 * the editor sits when it appears: an editor that opens and closes again
 * between two checks is seen too.
 */
class EditorOpenings : public QObject
{
public:
    // Watches the viewport, not the table, because that is where the editors are created. Create
    // it once the table is on screen, as a Show event of the viewport itself would be recorded as
    // a line too. The table is not owned and must outlive this object.
    explicit EditorOpenings(QTableView *table) : m_table(table) { table->viewport()->installEventFilter(this); }
    // Names from column 0, one for each time an editor appeared. An editor shown twice on the same
    // line gives two entries.
    QStringList lines;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // ChildPolished is used rather than ChildAdded, since a child is announced as added while
        // it is still being constructed, when a cast to QLineEdit would fail. From then on the
        // editor has this filter too, and its Show event is handled in the branch below.
        if (watched == m_table->viewport() && event->type() == QEvent::ChildPolished) {
            if (auto *child = qobject_cast<QLineEdit *>(static_cast<QChildEvent *>(event)->child()))
                child->installEventFilter(this);
        } else if (event->type() == QEvent::Show) {
            if (auto *editor = qobject_cast<QWidget *>(watched)) {
                // An editor's geometry is in viewport coordinates, which is what rowAt() expects.
                // The centre is used so that an edge touching the neighbouring row cannot give the
                // wrong line.
                const int row = m_table->rowAt(editor->geometry().center().y());
                lines << (row >= 0 ? m_table->model()->index(row, 0).data().toString() : QStringLiteral("<no line>"));
            }
        }
        // Lets the event through: the filter just watches and must not change how the editor
        // works.
        return false;
    }

private:
    QTableView *m_table;
};

} // namespace

void TestRecipesTabEdits::pickerLinesKeepTheirAmounts_data()
{
    QTest::addColumn<bool>("throughList");

    QTest::addRow("Enter in the search") << false;
    QTest::addRow("Down into the list, Enter on the row") << true;
}

// Adds two ingredients from the picker, typing each amount into the editor that opens by itself,
// and checks that each number stays on its own line. Besides the amounts it compares the whole
// list of editor openings, since an editor that flashes up on a wrong line would leave the stored
// amounts intact.
void TestRecipesTabEdits::pickerLinesKeepTheirAmounts()
{
    QFETCH(bool, throughList);
    // Qt's word for an editor closed after the table it belonged to was filled again.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("does not belong to this view")));

    // The Lab's picker offers the whole catalog.
    show(familyOf({recipeLine("Semolina", 900.0, "dry", "semolina")}), RecipeWorkspace::RecipeLab);
    m_tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    auto *search = part<IngredientPickerFilterBar>("recipePickerFilterBar")->searchEdit();
    auto *picker = part<QTableWidget>("recipePickerTable");
    auto *table = part<QTableView>("recipeTable");
    part<RecipeIngredientPicker>("recipesIngredientPicker")->filter(QString());
    // Takes the first two visible ingredients, whatever the catalog holds. Semolina is left out
    // because the recipe already contains it and the test counts on adding a new line both times.
    QStringList names;
    for (int row = 0; row < picker->rowCount() && names.size() < 2; ++row) {
        const QTableWidgetItem *item = picker->item(row, 0);
        if (item && !picker->isRowHidden(row) && item->text() != QLatin1String("Semolina"))
            names << item->text();
    }
    QCOMPARE(names.size(), 2);
    EditorOpenings openings(table);

    // Typed at once, key after key, with no pause for the analysis of the line just added.
    const QStringList amounts{QStringLiteral("55"), QStringLiteral("140")};
    for (int line = 0; line < 2; ++line) {
        search->setFocus(Qt::OtherFocusReason);
        search->clear();
        QTest::keyClicks(search, names.at(line));
        // Lets the picker react to the typed name before Enter or Down acts on its rows.
        QCoreApplication::processEvents();
        if (throughList) {
            QTest::keyClick(search, Qt::Key_Down);
            // Down has to move the focus into the list; the Enter below is sent to the list
            // directly, so this check is what proves the handover.
            QCOMPARE(QApplication::focusWidget(), picker);
            QTest::keyClick(picker, Qt::Key_Return);
        } else {
            QTest::keyClick(search, Qt::Key_Return);
        }
        QCoreApplication::processEvents();
        // No click or F2 has been sent to the table: taking an ingredient must open the amount
        // editor of its new line by itself.
        QLineEdit *editor = openEditor(table);
        QVERIFY2(editor, qPrintable(names.at(line)));
        QCOMPARE(table->model()->index(table->currentIndex().row(), 0).data().toString(), names.at(line));
        pressKeys(table, {amounts.at(line), QStringLiteral("<Enter>")});
    }
    QCoreApplication::processEvents();

    QVERIFY2(!openEditor(table), "an editor opened that nobody asked for");
    // An exact comparison: one opening per added line, in the order of adding. An editor opened
    // again, or on another line, makes the lists differ.
    QVERIFY2(openings.lines == names, qPrintable(QStringLiteral("editors opened on: ") + openings.lines.join(", ")));
    QCOMPARE(version().items.size(), 3);
    for (int line = 0; line < 2; ++line) {
        // Found by name rather than by position, so the test does not depend on where the new
        // lines are inserted.
        const auto item = std::find_if(version().items.cbegin(), version().items.cend(),
                                       [&](const RecipeLine &l) { return l.name == names.at(line); });
        QVERIFY2(item != version().items.cend(), qPrintable(names.at(line)));
        QCOMPARE(item->gramsPerKg, amounts.at(line).toDouble());
    }
    QCOMPARE(version().items.first().gramsPerKg, 900.0);
}

void TestRecipesTabEdits::gate_data()
{
    QTest::addColumn<Blocker>("blocker");
    QTest::addColumn<EditKind>("kind");
    QTest::addColumn<bool>("applied");

    // Each kind is combined with three blockers, which gives 27 rows. The historical and locked
    // rows all expect a refusal; the loading rows differ by kind.
    const QList<QPair<EditKind, const char *>> kinds{
        {EditKind::Amount, "amount"},
        {EditKind::EggsPerKg, "eggs per kg"},
        {EditKind::EggMode, "egg mode"},
        {EditKind::ExtraWater, "extra water"},
        {EditKind::RemainingWater, "remaining water"},
        {EditKind::ConfirmMixed, "confirm mixed"},
        {EditKind::EggsToZero, "eggs to zero"},
        {EditKind::TargetHydration, "target hydration"},
        {EditKind::Remove, "remove"},
    };
    for (const auto &[kind, name] : kinds) {
        QTest::addRow("historical: %s", name) << Blocker::Historical << kind << false;
        QTest::addRow("locked: %s", name) << Blocker::Locked << kind << false;
    }
    // Loading stops the egg edits only: they come from the egg widget while the editor fills it.
    for (const auto &[kind, name] : kinds) {
        // While loading, the amount, the target hydration and the removal go through; the six
        // other kinds are refused.
        const bool eggEdit = kind != EditKind::Amount && kind != EditKind::TargetHydration && kind != EditKind::Remove;
        QTest::addRow("loading: %s", name) << Blocker::Loading << kind << !eggEdit;
    }
}

// Sets up one blocker, makes one edit and checks that the stored version and the change signal
// agree with the expected outcome. A refused edit must also leave the revision alone.
void TestRecipesTabEdits::gate()
{
    QFETCH(Blocker, blocker);
    QFETCH(EditKind, kind);
    QFETCH(bool, applied);

    // Fresh eggs and egg powder with water still missing, so every egg edit has something to change.
    RecipeFamily family = familyOf({recipeLine("Semolina", 800.0), recipeLine("Whole Egg Powder", 100.0, "dry",
                                                                              "whole_egg_powder"),
                                    recipeLine("Robin red", 40.0, "dry", "robin_red")});
    family.versions.first().eggsPerKg = 4.0;
    family.versions.first().extraWaterMlPerKg = 10.0;
    if (blocker == Blocker::Historical) {
        // Copied before the flag of the first version is cleared, so the copy keeps the active
        // flag and version 1 becomes the historical one.
        RecipeVersion active = family.versions.first();
        active.versionNumber = 2;
        family.versions.first().isActive = false;
        family.versions.append(active);
    }
    show(family);
    if (blocker == Blocker::Historical) {
        // show() loads the active version, so the older one has to be selected afterwards by its
        // index.
        m_tab->workbench()->selection().selectVersion(0);
        QVERIFY(m_tab->workbench()->selection().inspectingHistoricalVersion());
    } else if (blocker == Blocker::Locked) {
        // Locked after loading, so the editor was filled from an unlocked version and the refusal
        // has to come from the state at the time of the edit.
        editFamilies(RecipeWorkspace::MyRecipes,
                     [](QList<RecipeFamily> &list) { list[0].versions[list[0].activeFlagIndex()].isLocked = true; });
    } else {
        m_tab->workbench()->editor().setLoading(true);
    }
    // The table and the egg widget are live even for a read-only version: the gate is what refuses.
    part<QTableView>("recipeTable")->setEditTriggers(QAbstractItemView::AllEditTriggers);
    part<RecipeEggSourceWidget>("recipeEggSourceWidget")->setEditingLocked(false);

    // A copy, not a reference: an edit that goes through may change the stored version in place,
    // and before would then change along with it.
    const RecipeVersion before = *m_tab->workbench()->selection().version();
    const quint64 revision = m_tab->workbench()->revision();
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);

    makeEdit(kind);
    const RecipeVersion &after = *m_tab->workbench()->selection().version();
    // Covers what the nine kinds can alter: the size for Remove, the eggs, the water, the mode
    // with its flag, and the amount in row 1. After a removal two lines are left, and the size
    // comparison has already decided the result.
    const bool same = after.items.size() == before.items.size() && after.eggsPerKg == before.eggsPerKg
        && after.extraWaterMlPerKg == before.extraWaterMlPerKg && after.eggSourceMode == before.eggSourceMode
        && after.eggSourceExplicitlySelected == before.eggSourceExplicitlySelected
        && after.items.at(1).gramsPerKg == before.items.at(1).gramsPerKg;
    QCOMPARE(!same, applied);
    QCOMPARE(changed.count() > 0, applied);
    if (!applied) {
        QCOMPARE(m_tab->workbench()->revision(), revision);
        // A typed amount is refused with the reason, never passed over in silence.
        if (kind == EditKind::Amount) {
            QCOMPARE(m_toasts.size(), 1);
            // Just two reasons are needed, because an amount typed while loading is accepted and
            // does not come here.
            const QString reason =
                blocker == Blocker::Locked ? QStringLiteral("locked") : QStringLiteral("earlier version");
            QVERIFY2(m_toasts.first().text.contains(reason), qPrintable(m_toasts.first().text));
        } else
            QVERIFY(m_toasts.isEmpty());
    }
}

// ---------------------------------------------------------------------------
// Egg source

void TestRecipesTabEdits::eggsPerKg_data()
{
    // Without an explicit choice the mode follows from what the recipe contains: fresh eggs,
    // powder, both or neither. Both together also ask for a review. The expected mode is the one
    // found after the edit.
    QTest::addColumn<bool>("powder");
    QTest::addColumn<bool>("explicitMode");
    QTest::addColumn<double>("eggs");
    QTest::addColumn<EggSourceMode>("mode");
    QTest::addColumn<bool>("review");

    QTest::addRow("fresh eggs alone") << false << false << 6.0 << EggSourceMode::FreshEggs << false;
    QTest::addRow("eggs and powder are mixed, to be reviewed") << true << false << 6.0 << EggSourceMode::Mixed
                                                               << true;
    QTest::addRow("powder alone") << true << false << 0.0 << EggSourceMode::WholeEggPowder << false;
    QTest::addRow("neither") << false << false << 0.0 << EggSourceMode::None << false;
    // The recipe holds fresh eggs and no powder, yet the chosen powder mode stays. An explicit
    // choice is not replaced by what the contents suggest, and no review is asked for.
    QTest::addRow("an explicit choice is kept") << false << true << 6.0 << EggSourceMode::WholeEggPowder << false;
}

void TestRecipesTabEdits::eggsPerKg()
{
    QFETCH(bool, powder);
    QFETCH(bool, explicitMode);
    QFETCH(double, eggs);
    QFETCH(EggSourceMode, mode);
    QFETCH(bool, review);

    QList<RecipeLine> lines{recipeLine("Semolina", 900.0)};
    if (powder)
        lines << recipeLine("Whole Egg Powder", 100.0, "dry", "whole_egg_powder");
    RecipeFamily family = familyOf(lines);
    RecipeVersion &stored = family.versions.first();
    // The start value is neither 6 nor 0, so each row really changes the number of eggs.
    stored.eggsPerKg = 2.0;
    // An explicit choice is stored in three fields that belong together. A mode inferred from the
    // contents leaves both flags false, which the checks below rely on.
    if (explicitMode) {
        stored.eggSourceMode = EggSourceMode::WholeEggPowder;
        stored.eggSourceExplicitlySelected = true;
        stored.eggSourceModeSet = true;
    }
    show(family);
    const quint64 revision = m_tab->workbench()->revision();
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);

    part<RecipeEggSourceWidget>("recipeEggSourceWidget")->setEggsPerKgValue(eggs);
    emit part<RecipeEggSourceWidget>("recipeEggSourceWidget")->eggsPerKgEdited(eggs);
    QCOMPARE(version().eggsPerKg, eggs);
    QCOMPARE(version().eggSourceMode, mode);
    QCOMPARE(version().eggSourceExplicitlySelected, explicitMode);
    QCOMPARE(version().eggSourceModeSet, explicitMode);
    QCOMPARE(version().eggSourceReviewRequired, review);
    QCOMPARE(m_tab->workbench()->revision(), revision + 1);
    QCOMPARE(m_tab->workbench()->pendingReason(), QStringLiteral("egg_settings"));
    QCOMPARE(changed.count(), 1);
}

// The recipe starts in accounting mode 0. Choosing a mode that uses eggs or powder moves it to 1,
// while None leaves it at 0.
void TestRecipesTabEdits::eggMode_data()
{
    QTest::addColumn<bool>("fromChangeRequest");
    QTest::addColumn<EggSourceMode>("mode");
    QTest::addColumn<int>("massMode");

    QTest::addRow("fresh eggs split the egg system off") << false << EggSourceMode::FreshEggs << 1;
    QTest::addRow("egg powder from the change request") << true << EggSourceMode::WholeEggPowder << 1;
    QTest::addRow("mixed") << false << EggSourceMode::Mixed << 1;
    QTest::addRow("none keeps the accounting") << false << EggSourceMode::None << 0;
}

// The widget has two signals that set a mode, modeSelected and changeModeRequested. Both have to
// end in the same stored fields, with one revision step and one change signal.
void TestRecipesTabEdits::eggMode()
{
    QFETCH(bool, fromChangeRequest);
    QFETCH(EggSourceMode, mode);
    QFETCH(int, massMode);

    RecipeFamily family = familyOf({recipeLine("Semolina", 900.0)});
    family.versions.first().eggsPerKg = 5.0;
    show(family);
    const quint64 revision = m_tab->workbench()->revision();
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);

    if (fromChangeRequest)
        emit part<RecipeEggSourceWidget>("recipeEggSourceWidget")->changeModeRequested(mode);
    else
        emit part<RecipeEggSourceWidget>("recipeEggSourceWidget")->modeSelected(mode);
    QCOMPARE(version().eggSourceMode, mode);
    QVERIFY(version().eggSourceExplicitlySelected);
    QVERIFY(version().eggSourceModeSet);
    QCOMPARE(int(version().massAccountingMode), massMode);
    QCOMPARE(m_tab->workbench()->revision(), revision + 1);
    QCOMPARE(m_tab->workbench()->pendingReason(), QStringLiteral("egg_mode"));
    QCOMPARE(changed.count(), 1);
}

void TestRecipesTabEdits::extraWater_data()
{
    QTest::addColumn<double>("ml");
    QTest::addColumn<double>("stored");

    // 1000 g dry with 450 ml: the slider starts at 45.
    QTest::addRow("a value is stored") << 600.0 << 600.0;
    QTest::addRow("0 is stored") << 0.0 << 0.0;
    QTest::addRow("negative is ignored") << -5.0 << 450.0;
    QTest::addRow("not a number is ignored") << std::numeric_limits<double>::quiet_NaN() << 450.0;
    QTest::addRow("infinity is ignored") << std::numeric_limits<double>::infinity() << 450.0;
}

// Sends the value straight through the signal, so the guard against values that are no amount of
// water is tested without any limits of the input field.
void TestRecipesTabEdits::extraWater()
{
    QFETCH(double, ml);
    QFETCH(double, stored);

    RecipeFamily family = familyOf({recipeLine("Semolina", 1000.0)});
    family.versions.first().extraWaterMlPerKg = 450.0;
    show(family);
    // 450 ml on 1000 g of dry mix is 45 %. This fixes the starting point, so a slider that does
    // not follow the edit is noticed in the 600 and 0 rows.
    QCOMPARE(part<QSlider>("recipeHydrationSlider")->value(), 45);
    const quint64 revision = m_tab->workbench()->revision();

    emit part<RecipeEggSourceWidget>("recipeEggSourceWidget")->extraWaterEdited(ml);
    QCOMPARE(version().extraWaterMlPerKg, stored);
    // The comparison is exact on purpose. It is false for -5 and for infinity, and also for NaN,
    // which equals nothing, so these three rows expect an unchanged revision.
    const bool accepted = stored == ml;
    QCOMPARE(m_tab->workbench()->revision(), accepted ? revision + 1 : revision);
    // The slider follows the new hydration at once.
    QCOMPARE(part<QSlider>("recipeHydrationSlider")->value(),
             RecipeHydrationControls::sliderPosition(part<RecipeStatusLines>("recipeStatusLines")->hydrationPercent()));
}

void TestRecipesTabEdits::remainingWaterReachesTheRecommendation()
{
    RecipeFamily family = familyOf({recipeLine("Semolina", 800.0),
                                    recipeLine("Whole Egg Powder", 200.0, "dry", "whole_egg_powder")});
    family.versions.first().extraWaterMlPerKg = 10.0;
    show(family);
    // Evaluates the recipe as it is stored at the time of the call. The expected water is thus
    // taken from the calculation itself, and the test does not repeat its figures.
    const auto evaluate = [this] {
        return RecipeMath::evaluateEggSourceMode(*m_tab->workbench()->selection().recipe(), m_settings, {}, &showcase().catalog, false);
    };
    const EggSourceEditorState before = evaluate();
    // Confirms that the request has something to do: water is missing and the recommendation lies
    // above the 10 ml already planned. Otherwise the check after the request could pass without
    // any edit.
    QVERIFY2(before.canApplyRemainingWater, qPrintable(near(before.remainingWaterMl, 0.0)));
    QVERIFY(before.recommendedWaterMl > 10.0);
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);

    emit part<RecipeEggSourceWidget>("recipeEggSourceWidget")->applyRemainingWaterRequested();
    // The water already planned counts: the recipe ends at the recommendation, not at the missing part.
    QVERIFY2(std::abs(version().extraWaterMlPerKg - before.recommendedWaterMl) < 1e-9,
             qPrintable(near(version().extraWaterMlPerKg, before.recommendedWaterMl)));
    const EggSourceEditorState after = evaluate();
    QVERIFY(after.recommendationMet);
    QVERIFY(!after.canApplyRemainingWater);
    QCOMPARE(changed.count(), 1);

    // Nothing is missing any more: a second request changes nothing.
    emit part<RecipeEggSourceWidget>("recipeEggSourceWidget")->applyRemainingWaterRequested();
    QCOMPARE(changed.count(), 1);
}

// Runs both requests on one recipe of eggs and powder, in this order because the second must not
// undo the first: setting the eggs to zero leaves powder alone, and a new inference would drop the
// confirmed Mixed mode.
void TestRecipesTabEdits::confirmMixedAndEggsToZeroAreEdits()
{
    RecipeFamily family = familyOf({recipeLine("Semolina", 800.0),
                                    recipeLine("Whole Egg Powder", 100.0, "dry", "whole_egg_powder")});
    family.versions.first().eggsPerKg = 4.0;
    show(family);
    const quint64 revision = m_tab->workbench()->revision();
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);

    emit part<RecipeEggSourceWidget>("recipeEggSourceWidget")->confirmMixedRequested();
    QCOMPARE(version().eggSourceMode, EggSourceMode::Mixed);
    QVERIFY(version().eggSourceExplicitlySelected);
    QVERIFY(version().eggSourceModeSet);
    // Confirming the mix leaves the accounting as it was. Choosing Mixed in the mode list is a
    // different edit, and eggMode() expects it to end in accounting mode 1.
    QCOMPARE(version().massAccountingMode, MassAccountingMode::LegacyUnified);

    emit part<RecipeEggSourceWidget>("recipeEggSourceWidget")->setFreshEggsToZeroRequested();
    QCOMPARE(version().eggsPerKg, 0.0);
    // No new inference: the confirmed mode stays.
    QCOMPARE(version().eggSourceMode, EggSourceMode::Mixed);
    // The widget must follow the stored value, since this request changes the eggs without the
    // user touching the number field.
    QCOMPARE(part<RecipeEggSourceWidget>("recipeEggSourceWidget")->eggsPerKg(), 0.0);

    // Each is an edit like any other: the revision moves on, so nothing computed before is taken for now.
    QCOMPARE(m_tab->workbench()->revision(), revision + 2);
    QCOMPARE(changed.count(), 2);
    // Both ran the display at once, without the timer.
    QCOMPARE(m_tab->lastDisplayRefreshReason(), QStringLiteral("updateRecipeDisplay"));
}

// Three ways of changing the dough that do not pass through the amount cell. From 4 eggs and 10
// ml, the first ends at 0 eggs and the last at 6, while the second raises the water.
void TestRecipesTabEdits::doughChangesMarkTheDraftModified_data()
{
    QTest::addColumn<EditKind>("kind");
    QTest::addRow("fresh eggs to zero") << EditKind::EggsToZero;
    QTest::addRow("the remaining water added") << EditKind::RemainingWater;
    QTest::addRow("an ingredient impact result taken") << EditKind::ImpactResult;
}

void TestRecipesTabEdits::doughChangesMarkTheDraftModified()
{
    QFETCH(EditKind, kind);
    // Version 1 was produced; version 2 is its draft with the same dough, fresh eggs and egg
    // powder with water still missing, so both clicks change the dough.
    RecipeFamily family = familyOf({recipeLine("Semolina", 800.0), recipeLine("Whole Egg Powder", 100.0, "dry",
                                                                              "whole_egg_powder")});
    RecipeVersion &produced = family.versions.first();
    produced.eggsPerKg = 4.0;
    produced.extraWaterMlPerKg = 10.0;
    // Copied before the produced version is made inactive and locked, so the draft stays active
    // and open to edits. Its dough equals the produced one, which is why it does not count as
    // modified yet.
    RecipeVersion draft = produced;
    produced.isActive = false;
    produced.isLocked = true;
    draft.versionNumber = produced.versionNumber + 1;
    family.versions.append(draft);
    show(family);
    // Entry 1 is the draft, the second version of the family. The pointer is kept across the edit,
    // so the text is expected to change in the same box.
    auto *combo = part<QComboBox>("versionCombo");
    QCOMPARE(combo->itemText(1), QStringLiteral("v2 — Current • Draft"));
    QVERIFY2(part<QLabel>("recipeAnalysisTitleLabel")->text().endsWith(QStringLiteral("✏ Draft")),
             qPrintable(part<QLabel>("recipeAnalysisTitleLabel")->text()));

    makeEdit(kind);

    // The version box and the title say at once that the draft is no longer what was produced.
    QCOMPARE(combo->itemText(1), QStringLiteral("v2 — Current • Draft • Modified"));
    QVERIFY2(part<QLabel>("recipeAnalysisTitleLabel")->text().endsWith(QStringLiteral("✏ Draft • Modified")),
             qPrintable(part<QLabel>("recipeAnalysisTitleLabel")->text()));
}

// The request only guides the user: it puts "egg" into the picker's search and must not count as
// an edit, so the revision stays.
void TestRecipesTabEdits::focusEggIngredientsSearchesThePicker()
{
    show(familyOf({recipeLine("Semolina", 900.0)}), RecipeWorkspace::RecipeLab);
    // An empty filter lists everything, which gives the count that the search result is compared
    // with.
    part<RecipeIngredientPicker>("recipesIngredientPicker")->filter(QString());
    const int all = part<QTableWidget>("recipePickerTable")->rowCount();
    QVERIFY(all > 0);
    const quint64 revision = m_tab->workbench()->revision();

    emit part<RecipeEggSourceWidget>("recipeEggSourceWidget")->focusEggIngredientsRequested();
    QCOMPARE(part<IngredientPickerFilterBar>("recipePickerFilterBar")->searchText(), QStringLiteral("egg"));
    const int eggRows = part<QTableWidget>("recipePickerTable")->rowCount();
    // Some rows have to remain, but fewer than before: an empty result would be no help, and an
    // unchanged count would mean that the text was set without filtering.
    QVERIFY2(eggRows > 0 && eggRows < all, qPrintable(QStringLiteral("%1 of %2").arg(eggRows).arg(all)));
    QCOMPARE(m_tab->workbench()->revision(), revision);
}

// ---------------------------------------------------------------------------
// Hydration

void TestRecipesTabEdits::targetHydration_data()
{
    QTest::addColumn<double>("eggs");
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("extra");

    // 1000 g dry; the default egg liquid is 55 ml per egg.
    QTest::addRow("no eggs: the water is the whole target") << 0.0 << 60.0 << 600.0;
    // 60 % of 1000 g is 600 ml, and four eggs bring 4 x 55 = 220 ml, so 380 ml of water are left
    // to add.
    QTest::addRow("eggs supply part of it") << 4.0 << 60.0 << 380.0;
    // Ten eggs bring 550 ml, more than the 400 ml wanted. The water stops at 0 instead of becoming
    // -150.
    QTest::addRow("eggs already above the target: no extra water") << 10.0 << 40.0 << 0.0;
}

void TestRecipesTabEdits::targetHydration()
{
    QFETCH(double, eggs);
    QFETCH(double, target);
    QFETCH(double, extra);

    // The expected amounts are worked out with 55 ml per egg, so a changed default fails here with
    // a clear cause and not in the sums below.
    QCOMPARE(m_settings.effectiveEggLiquidMl(), 55.0);
    RecipeFamily family = familyOf({recipeLine("Semolina", 600.0), recipeLine("Soya flour", 400.0)});
    family.versions.first().eggsPerKg = eggs;
    // None of the rows expects 5 ml, so the stored water has to change in each of them, also in
    // the row that ends at 0.
    family.versions.first().extraWaterMlPerKg = 5.0;
    show(family);
    const quint64 revision = m_tab->workbench()->revision();

    lineEdits()->applyTargetHydration(target);
    QVERIFY2(std::abs(version().extraWaterMlPerKg - extra) < 1e-6,
             qPrintable(near(version().extraWaterMlPerKg, extra)));
    QCOMPARE(m_tab->workbench()->revision(), revision + 1);
    QCOMPARE(m_tab->workbench()->pendingReason(), QStringLiteral("hydration_target"));
    // With no extra water the eggs alone give 550 ml, or 55 %, so the 40 % target cannot be met
    // and there is nothing to compare.
    if (extra > 0.0)
        QVERIFY2(std::abs(part<RecipeStatusLines>("recipeStatusLines")->hydrationPercent() - target) < 1e-6,
                 qPrintable(near(part<RecipeStatusLines>("recipeStatusLines")->hydrationPercent(), target)));
}

// Moving the slider must update its label even with no version selected, so this path may not
// depend on a recipe. The number is padded to three places, so the label keeps its length: two
// spaces before 7 and one before 65.
void TestRecipesTabEdits::sliderLabelWithoutRecipe()
{
    QVERIFY(!m_tab->workbench()->selection().version());
    lineEdits()->onHydrationSliderMoved(7);
    QCOMPARE(part<QLabel>("recipeHydrationValueLabel")->text(), QStringLiteral("  7%"));
    lineEdits()->onHydrationSliderMoved(65);
    QCOMPARE(part<QLabel>("recipeHydrationValueLabel")->text(), QStringLiteral(" 65%"));
}

void TestRecipesTabEdits::presets_data()
{
    QTest::addColumn<RecipeType>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("button");
    // The button column is a position, not a percentage. What a button aims at depends on the
    // recipe type, so the middle one gives 56 for a wafter and the first one 45 for a pop-up.
    QTest::addColumn<int>("target");

    QTest::addRow("boilie 55") << RecipeType::Boilie << "Spring boilie" << 0 << 55;
    QTest::addRow("boilie 65") << RecipeType::Boilie << "Spring boilie" << 2 << 65;
    QTest::addRow("wafter 56") << RecipeType::Wafter << "Tiger wafter (wafter)" << 1 << 56;
    QTest::addRow("renamed pop-up without its suffix 45") << RecipeType::Popup << "Pink one" << 0 << 45;
    // The name says wafter but the type is pop-up, and the third button gives 55. The row above
    // covers the reverse, a pop-up whose name gives no hint. The target comes from the stored type
    // in both.
    QTest::addRow("pop-up whose name says wafter 55") << RecipeType::Popup << "Old (wafter)" << 2 << 55;
}

void TestRecipesTabEdits::presets()
{
    QFETCH(RecipeType, type);
    QFETCH(QString, name);
    QFETCH(int, button);
    QFETCH(int, target);

    show(familyOf({recipeLine("Semolina", 600.0), recipeLine("Soya flour", 400.0)}, type, name));
    QVERIFY(part<QSlider>("recipeHydrationSlider")->isEnabled());
    // The buttons keep the object names 55, 60 and 65 for all recipe types; their order here
    // matches the button column of the data.
    const QList<QPushButton *> buttons {part<QPushButton>("recipeHydrationPresetButton55"),
                                        part<QPushButton>("recipeHydrationPresetButton60"),
                                        part<QPushButton>("recipeHydrationPresetButton65")};
    buttons.at(button)->click();
    // The slider glides to its target while events run, so the value is polled rather than
    // compared right after the click.
    QTRY_COMPARE(part<QSlider>("recipeHydrationSlider")->value(), target);
    // Each step of the glide went through the slider's edit: the recipe ends at the target.
    QTRY_VERIFY2(std::abs(part<RecipeStatusLines>("recipeStatusLines")->hydrationPercent() - target) < 1e-6,
                 qPrintable(near(part<RecipeStatusLines>("recipeStatusLines")->hydrationPercent(), target)));
    // With a recipe loaded the label ends without padding, "55%" for instance, while
    // sliderLabelWithoutRecipe() expects leading spaces from the slider move alone.
    QCOMPARE(part<QLabel>("recipeHydrationValueLabel")->text(), QStringLiteral("%1%").arg(target));
}

void TestRecipesTabEdits::presetWhileDisabledDoesNothing()
{
    show(familyOf({recipeLine("Semolina", 1000.0)}));
    part<QSlider>("recipeHydrationSlider")->setEnabled(false);
    const int before = part<QSlider>("recipeHydrationSlider")->value();
    part<QPushButton>("recipeHydrationPresetButton65")->click();
    // That nothing happens cannot be polled for, so the test gives a glide time to begin before it
    // looks at the slider and the stored water.
    QTest::qWait(250);
    QCOMPARE(part<QSlider>("recipeHydrationSlider")->value(), before);
    QCOMPARE(version().extraWaterMlPerKg, 0.0);
}

// ---------------------------------------------------------------------------
// Removal and batch weight

void TestRecipesTabEdits::removeSelectedLine()
{
    // Three lines, with the middle one removed, so the checks can tell that the right line went
    // and that the other two kept their order.
    show(familyOf({recipeLine("Semolina", 900.0, "dry", "semolina"), recipeLine("Robin red", 40.0, "dry", "robin_red"),
                   recipeLine("Salmon oil", 30.0, "liquid", "salmon_oil")}));
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);

    // No current line: nothing happens.
    part<QTableView>("recipeTable")->setCurrentIndex(part<QTableView>("recipeTable")->model()->index(-1, -1));
    // Sent as a signal and not by the button, so the handler itself has to cope with having no
    // current line.
    emit part<RecipesEditorPanel>("recipesEditorPanel")->removeIngredientRequested();
    QCOMPARE(version().items.size(), 3);
    QVERIFY(m_toasts.isEmpty());

    // Asked first; a No keeps the line and says nothing.
    m_confirm = false;
    part<QTableView>("recipeTable")->setCurrentIndex(part<QTableView>("recipeTable")->model()->index(1, 0));
    part<QPushButton>("recipeRemoveIngredientButton")->click();
    // Exactly one question: the request without a current line, made further up, has asked
    // nothing.
    QCOMPARE(m_questions, QStringList{QStringLiteral("Remove Robin red from this recipe?")});
    QCOMPARE(version().items.size(), 3);
    QVERIFY(m_toasts.isEmpty());
    QCOMPARE(changed.count(), 0);

    m_confirm = true;
    const quint64 revision = m_tab->workbench()->revision();
    part<QPushButton>("recipeRemoveIngredientButton")->click();
    // The same line is asked about again. The earlier No is not remembered, and it left the line
    // current, so the second click needs no new selection.
    QCOMPARE(m_questions.size(), 2);
    QCOMPARE(version().items.size(), 2);
    QCOMPARE(version().items.at(0).ingredientId, QStringLiteral("semolina"));
    QCOMPARE(version().items.at(1).ingredientId, QStringLiteral("salmon_oil"));
    QCOMPARE(part<QTableView>("recipeTable")->model()->rowCount(), 2);
    QCOMPARE(m_toasts.size(), 1);
    QCOMPARE(m_toasts.first().text, QStringLiteral("Ingredient removed from recipe"));
    QCOMPARE(m_toasts.first().type, int(ToastWidget::Info));
    QCOMPARE(changed.count(), 1);
    // The editor was loaded again: a new revision, the analysis deferred.
    QVERIFY(m_tab->workbench()->revision() > revision);
}

// The batch weight changes how amounts are shown and totalled, not what the recipe holds. The
// totals run once at once, but the revision and the stored 900 g/kg stay and no analysis is
// scheduled.
void TestRecipesTabEdits::batchWeightScalesWithoutEditing()
{
    show(familyOf({recipeLine("Semolina", 900.0), recipeLine("Salmon oil", 40.0, "liquid")}));
    const quint64 revision = m_tab->workbench()->revision();
    const int batches = m_tab->batchStageRunCount();
    QSignalSpy changed(m_session.get(), &AppSession::recipesChanged);

    part<QDoubleSpinBox>("recipeBatchWeightSpin")->setValue(2.5);
    QCOMPARE(m_tab->workbench()->batchWeightKg(), 2.5);
    QCOMPARE(m_tab->workbench()->batchScaleFactor(), 2.5);
    QCOMPARE(part<QLabel>("recipeScaleFactorLabel")->text(), QStringLiteral("Scale factor: 2.50x"));
    // 900 g/kg times 2.5 kg is 2250 g. The liquid below scales in the same way, from 40 to 100,
    // and is shown in ml.
    QCOMPARE(part<QTableView>("recipeTable")->model()->index(0, 1).data().toString(), QStringLiteral("2250.0 g"));
    QCOMPARE(part<QTableView>("recipeTable")->model()->index(1, 1).data().toString(), QStringLiteral("100.0 ml"));
    QCOMPARE(m_tab->batchStageRunCount(), batches + 1);
    QCOMPARE(m_tab->lastDisplayRefreshReason(), QStringLiteral("batch_weight"));
    QCOMPARE(m_tab->workbench()->revision(), revision);
    QCOMPARE(version().items.at(0).gramsPerKg, 900.0);
    // The new weight is still announced once, although neither the lines nor the revision have
    // moved.
    QCOMPARE(changed.count(), 1);
    QVERIFY(!m_tab->workbench()->refreshTimerActive());
    // The label counts up to its new number, so its value is polled. It holds the dry lines alone:
    // the 2250 g of Semolina without the 100 ml of oil.
    QTRY_VERIFY2(std::abs(part<AnimatedNumberLabel>("recipeDryMassValue")->value() - 2250.0) < 1e-6,
                 qPrintable(near(part<AnimatedNumberLabel>("recipeDryMassValue")->value(), 2250.0)));
}

// Supplies main() with a QApplication, which the widgets need. The generated moc file has to be
// included after the class, because a class with Q_OBJECT declared in a .cpp file has no header
// for moc to serve.
QTEST_MAIN(TestRecipesTabEdits)
#include "TestRecipesTabEdits.moc"
