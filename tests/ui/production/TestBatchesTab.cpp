/*
 * Drives the batches page and the lot selection dialog as real widgets and checks what they show
 * against sessions filled in memory. Data takes one path: recipe families go into an AppSession, a
 * RecipeWorkbench turns them into snapshots and names, a BatchesWorkbench plans from those, and
 * the tab draws the plan once it is given the names. A hidden tab holds that last step back until
 * it is shown, so the order of `show()` and `setRecipeNames()` decides when a plan exists. A test
 * that needs a session builds its own in a temporary directory; the install data directory and the
 * Qt test mode set in `initTestCase` are shared. Modal boxes block the call that opens them, so
 * whatever answers a box is armed before that call.
 */
#include "platform/InstallDataPath.h"
#include "ui/production/BatchLotSelectionDialog.h"
#include "ui/production/BatchesTab.h"
#include "session/AppSession.h"
#include "workbench/batches/BatchesWorkbench.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "support/CatalogSessionFixture.h"
#include "support/FakeBatchInventory.h"
#include "support/ui/WrappedTextsLaidOut.h"
#include "support/ShippedTranslation.h"
#include "support/ui/ThemeForScope.h"
#include "analysis/insights/AsyncAdviceAuditCounters.h"
#include "ui/common/theme/StyleManager.h"
#include "QvnVersion.h"

#include "../common/ModalHelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTimer>
#include <QStandardPaths>
#include <QItemSelectionModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

using namespace CatalogSessionFixture;

namespace {

/** "Spring mix" v1, all fish meal. */
RecipeVersionSnapshot springMix()
{
    RecipeVersionSnapshot snapshot;
    snapshot.name = QStringLiteral("Spring mix");
    snapshot.versionNumber = 1;
    RecipeLine line;
    // Index 0 is the ingredient `CostedPage` puts a price on, so this recipe has a known cost
    // there.
    line.ingredientIndex = 0;
    line.name = QStringLiteral("Fish Meal");
    line.type = RecipeLineType::Dry;
    // The whole kilogram is this one line, so at 0.002 a gram a 1 kg batch costs 1000 × 0.002 =
    // 2.00.
    line.gramsPerKg = 1000;
    snapshot.items = {line};
    return snapshot;
}

/** A "My Recipes" family of one active version holding what `snapshot` names. */
RecipeFamily familyOf(const RecipeVersionSnapshot &snapshot)
{
    RecipeVersion version;
    version.name = snapshot.name;
    version.versionNumber = snapshot.versionNumber;
    version.items = snapshot.items;
    // Cost lines are not filled here. A test that needs a version with a recorded price sets them
    // on the returned family.
    version.eggsPerKg = snapshot.eggsPerKg;
    version.isLocked = snapshot.isLocked;
    // The single version is the active one; a test wanting a locked predecessor beside a draft
    // changes this flag afterwards.
    version.isActive = true;
    RecipeFamily family;
    family.familyName = snapshot.name;
    // The id follows from the name alone, so two snapshots of the same name would get the same
    // family id. Recipes put in one session therefore need different names.
    family.familyId = QStringLiteral("family-%1").arg(qHash(snapshot.name));
    family.versions = {version};
    return family;
}

/**
 * The recipes of `families` in the session's "My Recipes", read by `workbench` through
 * `recipes` at a batch of `batchKg`, as the window wires them; returns the list the window
 * hands the tab.
 */
QStringList putRecipes(AppSession &session, BatchesWorkbench &workbench, RecipeWorkbench &recipes,
                       const QList<RecipeFamily> &families, double batchKg = 1.0)
{
    // The families and the batch weight are in place before the batches workbench is given the
    // recipes, so its first reading already sees both. The tab is not touched: the caller decides
    // whether it gets the returned names while hidden or while shown.
    session.setRecipeFamilies(families);
    recipes.setBatchWeight(batchKg);
    // Handed over by address, so the caller owns `recipes` and keeps it alive while it works with
    // the page.
    workbench.setRecipeWorkbench(&recipes);
    return recipes.snapshots().batchNames();
}

/** `putRecipes` of one family for each of `snapshots`. */
QStringList putRecipes(AppSession &session, BatchesWorkbench &workbench, RecipeWorkbench &recipes,
                       const QList<RecipeVersionSnapshot> &snapshots, double batchKg = 1.0)
{
    // One family per snapshot, in the order given.
    QList<RecipeFamily> families;
    for (const RecipeVersionSnapshot &snapshot : snapshots)
        families << familyOf(snapshot);
    // The type of `families` picks the overload above, so this is not a recursion.
    return putRecipes(session, workbench, recipes, families, batchKg);
}

/** A committed batch of `kg` of `recipe` made at `timeUtc` (ISO 8601), as the history keeps it. */
BatchRecord committed(const QString &id, const QString &recipe, double kg, const QString &timeUtc)
{
    // Only the id, the name, the size and the time are filled. The record carries no ingredient
    // lines or lots, which the history tests do not look at.
    BatchRecord record;
    record.batchId = id;
    record.recipeName = recipe;
    record.batchKg = kg;
    record.timestampUtc = timeUtc;
    return record;
}

/** A batches page over a session of its own, its stock charging 0.002 a gram of the first ingredient. */
struct CostedPage
{
    // Before any plan: the page plans when it is handed its recipes.
    CostedPage() { inventory.cost = {{0, 0.002}}; }

    // Members are built in the order they are declared and destroyed in reverse. The directory
    // must exist before the session is loaded from it, the session and the inventory before the
    // workbench that takes their addresses, and the workbench before the tab.
    QTemporaryDir root;
    std::unique_ptr<AppSession> session = loadedSession(root.filePath(QStringLiteral("data")));
    FakeBatchInventory inventory;
    BatchesWorkbench workbench{session.get(), &inventory, QStringLiteral(QVN_VERSION)};
    BatchesTab tab{&workbench};
};

/**
 * The batches page of a 1280 × 800 window planning a recipe of twenty dry lines adding up to
 * 900 g per kg, none of them in stock: the notice names every line short, and the missing liquid.
 */
struct ShortLinesPage
{
    // The body runs after the members below are initialised, so it may already use `session`,
    // `tab` and `lines`, although they are declared further down.
    ShortLinesPage()
    {
        RecipeVersionSnapshot snapshot;
        snapshot.name = QStringLiteral("Spring mix");
        snapshot.versionNumber = 1;
        // `lines` is capped at the catalogue's size, so `at(index)` stays in range, and each line
        // names a different ingredient.
        for (int index = 0; index < lines; ++index) {
            RecipeLine line;
            line.ingredientIndex = index;
            line.name = session->catalog().at(index).name;
            line.type = RecipeLineType::Dry;
            // With twenty lines each takes 900 / 20 = 45 g. The sum stays at 900 g per kg for a
            // shorter catalogue too, since the share is worked out from the real number of lines.
            line.gramsPerKg = 900.0 / lines;
            snapshot.items << line;
        }
        const QStringList listed = putRecipes(*session, workbench, recipes, {snapshot});
        // Below the tab bar and above the status bar.
        tab.resize(1280, 720);
        // Shown before the names arrive, so the plan is built at once at the final page size
        // instead of being held back for the first show.
        tab.show();
        tab.setRecipeNames(listed);
        // Lets the posted layout events run, so the geometry the tests measure has settled around
        // the long notice.
        QCoreApplication::processEvents();
    }

    QTemporaryDir root;
    std::unique_ptr<AppSession> session = loadedSession(root.filePath(QStringLiteral("data")));
    FakeBatchInventory inventory;
    BatchesWorkbench workbench{session.get(), &inventory, QStringLiteral(QVN_VERSION)};
    BatchesTab tab{&workbench};
    RecipeWorkbench recipes{session.get()};
    // Declared after `session` because its initialiser reads the catalogue. A different order
    // would read a session that is not yet built.
    const int lines = std::min<int>(20, int(session->catalog().size()));
};

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name ending in `_data`
// first to get its rows; `initTestCase` runs once before them all. A new row makes the test run
// again from the top, with a fresh page.
class TestBatchesTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void hiddenDeliveryRebuildsOnceWhenShown();
    void aLockedVersionShowsTheLockAsAPicture();
    void planShowsScaledRows();
    void deletionNamesAShowcaseAsTheListDoes();
    void incompleteCostReadsAsAWarning_data();
    void incompleteCostReadsAsAWarning();
    void costRingGrowsOnlyIntoAPlanSeenChanging();
    void shelfLifeIsEstimatedWhenItsTipIsAsked_data();
    void shelfLifeIsEstimatedWhenItsTipIsAsked();
    void lotDialogProposesFefoAndDropsZeroRows();
    void lotDialogReadsTypedQuantities_data();
    void lotDialogReadsTypedQuantities();
    void staleInventoryIsAcceptedInPlace_data();
    void staleInventoryIsAcceptedInPlace();
    void typedBatchSize_data();
    void typedBatchSize();
    void selectingABatchShowsThatBatch_data();
    void selectingABatchShowsThatBatch();
    void historyFilterShowsTheRowsItPasses();
    void planTablesStaySideBySideWhenWide();
    void commitStaysInReachWithALongNotice();
    void aSecondLayoutPassLaysNoPlanTextOutAgain();
    void recipeListShowsWholeNames_data();
    void recipeListShowsWholeNames();

private:
    // A member rather than a local of `initTestCase`, because the directory is deleted with its
    // QTemporaryDir and the override has to point at it through the whole run.
    QTemporaryDir m_install;
};

void TestBatchesTab::initTestCase()
{
    // Moves Qt's standard writable locations to test ones, so a run does not touch the user's own
    // settings and data. It has to come before anything asks for such a path.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_install.isValid());
    // Set before the first test loads a session, so no session is loaded with the default install
    // directory.
    setInstallDataDirOverride(m_install.path());
}

// Handing names to a hidden tab only marks a rebuild as due. However many deliveries come in, the
// first show pays for them with a single rebuild.
void TestBatchesTab::hiddenDeliveryRebuildsOnceWhenShown()
{
    QTemporaryDir root;
    const auto session = loadedSession(root.filePath(QStringLiteral("data")));
    FakeBatchInventory inventory;
    BatchesWorkbench workbench(session.get(), &inventory, QStringLiteral(QVN_VERSION));
    BatchesTab tab(&workbench);
    RecipeWorkbench recipes(session.get());
    const QStringList listed = putRecipes(*session, workbench, recipes, {springMix()});

    // Delivered twice on purpose: if each delivery queued its own rebuild, the count after the
    // show would be 2 instead of 1.
    tab.setRecipeNames(listed);
    tab.setRecipeNames(listed);
    // Three views of the same state: the rebuild is due, none has run, and the recipe list has no
    // entries yet.
    QVERIFY(tab.presentationPending());
    QCOMPARE(tab.presentationRebuildCount(), 0);
    QCOMPARE(tab.findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"))->count(), 0);

    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    // Exactly one rebuild, and the due mark is cleared with it, so a later show has nothing left
    // to do.
    QCOMPARE(tab.presentationRebuildCount(), 1);
    QVERIFY(!tab.presentationPending());
    QCOMPARE(tab.findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"))->currentText(), QStringLiteral("Spring mix"));
    // The delayed rebuild also ends with a usable recipe selected, not with a message in place of
    // the plan.
    QVERIFY(tab.recipeProblem().isEmpty());
}

void TestBatchesTab::aLockedVersionShowsTheLockAsAPicture()
{
    // The version list drew the lock sign, which a stock Linux desktop has no font for: a box.
    QTemporaryDir root;
    const auto session = loadedSession(root.filePath(QStringLiteral("data")));
    FakeBatchInventory inventory;
    BatchesWorkbench workbench(session.get(), &inventory, QStringLiteral(QVN_VERSION));
    BatchesTab tab(&workbench);
    // v1 produced and locked, v2 the draft it goes on in.
    RecipeFamily family = familyOf(springMix());
    family.versions.first().isLocked = true;
    family.versions.first().isActive = false;
    // The draft starts as a copy of the locked version, so both hold the same lines and differ
    // only in number, lock and active flag.
    RecipeVersion draft = family.versions.first();
    draft.versionNumber = 2;
    draft.isLocked = false;
    draft.isActive = true;
    family.versions << draft;
    RecipeWorkbench recipes(session.get());
    // The list type is spelled out to choose the overload that takes whole families; the snapshot
    // overload makes a single version of each and could not carry v1 and v2 together.
    const QStringList listed = putRecipes(*session, workbench, recipes, QList<RecipeFamily>{family});
    // The colour is given before the list is filled, so the first lock is already drawn in red and
    // can be compared with the blue one later.
    tab.updateIconColors(QColor(Qt::red));
    tab.setRecipeNames(listed);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));

    auto *versions = tab.findChild<QComboBox *>(QStringLiteral("batchVersionCombo"));
    QVERIFY(versions);
    QCOMPARE(versions->count(), 2);
    // Entry 0 is the locked v1 and entry 1 the draft. The text holds no lock sign; the lock is the
    // entry's icon, and the draft has none.
    QCOMPARE(versions->itemText(0), QStringLiteral("v1 —  Production"));
    QVERIFY(!versions->itemIcon(0).isNull());
    QVERIFY(versions->itemIcon(1).isNull());
    // A theme change tints the lock anew.
    const QImage red = versions->itemIcon(0).pixmap(14, 14).toImage();
    // The red picture was turned into an image before this call, so it is kept as it was and the
    // comparison below is between pixels of two separate drawings.
    tab.updateIconColors(QColor(Qt::blue));
    QVERIFY(!versions->itemIcon(0).isNull());
    QVERIFY(versions->itemIcon(0).pixmap(14, 14).toImage() != red);
    // Tinting anew must touch locked entries alone: an icon appearing on the draft would mark it
    // as locked.
    QVERIFY(versions->itemIcon(1).isNull());
}

void TestBatchesTab::typedBatchSize_data()
{
    // `value` is what the box holds after Return and `note` the text beneath it. The test sets the
    // box to 2.0 first, so a row expecting 2.0 is one where the typed size is refused.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("note");
    // An accepted size leaves the plain range in the note; both ends of it use the same wording.
    QTest::addRow("within the limit") << "en_US" << "250" << 250.0 << "0.1 to 1000 kg";
    QTest::addRow("the largest batch") << "en_US" << "1000" << 1000.0 << "0.1 to 1000 kg";
    // Refused whole, with the limit, never cut to it.
    QTest::addRow("ten times the largest")
        << "en_US" << "10000" << 2.0 << "10000 kg is more than the largest batch of 1000 kg; the batch stays at 2.00 kg.";
    // Half a kilogram over is refused just as 10000 is. The note prints the typed size with two
    // decimals, hence 1000.50.
    QTest::addRow("over by a fraction")
        << "en_US" << "1000.5" << 2.0
        << "1000.50 kg is more than the largest batch of 1000 kg; the batch stays at 2.00 kg.";
    // A German system locale under an English interface: the point is a decimal mark, not 15 kg.
    QTest::addRow("German locale, a point") << "de_DE" << "1.5" << 1.5 << "0.1 to 1000 kg";
    // The comma is the German decimal mark, so 2,5 is 2.5. In the row above, the point has one
    // digit after it and cannot separate thousands, which come in groups of three.
    QTest::addRow("German locale, a comma") << "de_DE" << "2,5" << 2.5 << "0.1 to 1000 kg";
    // Here three digits follow the point, so both readings hold: 1.5 with a decimal point, 1500
    // with a German group mark. Neither is chosen; the old 2.00 stays and the note names both.
    QTest::addRow("German locale, reads two ways")
        << "de_DE" << "1.500" << 2.0
        << "\"1.500\" could be 1.50 kg or 1500 kg, so the batch stays at 2.00 kg. Type the size without a "
           "digit-group mark.";
}

void TestBatchesTab::typedBatchSize()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(QString, note);
    QTemporaryDir root;
    const auto session = loadedSession(root.filePath(QStringLiteral("data")));
    FakeBatchInventory inventory;
    BatchesWorkbench workbench(session.get(), &inventory, QStringLiteral(QVN_VERSION));
    BatchesTab tab(&workbench);
    // No recipes are handed over: the size box and its note work without a plan.
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto *size = tab.findChild<QDoubleSpinBox *>(QStringLiteral("batchSizeSpin"));
    auto *limit = tab.findChild<QLabel *>(QStringLiteral("batchSizeNote"));
    QVERIFY(size && limit);
    QVERIFY(limit->isVisible());
    QCOMPARE(limit->text(), QStringLiteral("0.1 to 1000 kg"));
    // Only this box gets the locale; the interface around it stays English. It is set before the
    // value, so the 2.0 is already written in that locale when the typing starts.
    size->setLocale(QLocale(locale));
    size->setValue(2.0);

    // As the user types: select the old size, type the new one, press Return.
    size->setFocus();
    // Without the selection the typed digits would be inserted into the old text instead of
    // replacing it.
    size->selectAll();
    QTest::keyClicks(size, typed);
    // Checks the raw text before Return. If the box swallowed a key such as the point, the failure
    // shows here and not as a puzzling wrong value below.
    QCOMPARE(size->findChild<QLineEdit *>()->text(), typed);
    // Return makes the box interpret its text; the note is read after that, so it tells of this
    // entry.
    QTest::keyClick(size, Qt::Key_Return);
    QCOMPARE(size->value(), value);
    QCOMPARE(limit->text(), note);
}

void TestBatchesTab::selectingABatchShowsThatBatch_data()
{
    QTest::addColumn<QString>("batchId");
    QTest::addColumn<double>("batchKg");
    QTest::addColumn<int>("row");
    // Newest first: B10 is shown above B1, whose id begins B10's.
    QTest::addRow("an id that begins a newer one") << QStringLiteral("B1") << 2.0 << 1;
    QTest::addRow("the newer id") << QStringLiteral("B10") << 5.0 << 0;
}

void TestBatchesTab::selectingABatchShowsThatBatch()
{
    QFETCH(QString, batchId);
    QFETCH(double, batchKg);
    QFETCH(int, row);
    QTemporaryDir root;
    const auto session = loadedSession(root.filePath(QStringLiteral("data")));
    const QString spring = QStringLiteral("Spring mix");
    // Stored oldest first, while the table lists newest first. B1 is at position 0 here but in row
    // 1 of the table, so a row number taken straight from the stored list would select the wrong
    // batch.
    session->setBatchHistory({committed(QStringLiteral("B1"), spring, 2.0, QStringLiteral("2025-03-01T09:00:00Z")),
                              committed(QStringLiteral("B10"), spring, 5.0, QStringLiteral("2025-03-02T09:00:00Z"))});
    FakeBatchInventory inventory;
    BatchesWorkbench workbench(session.get(), &inventory, QStringLiteral(QVN_VERSION));
    BatchesTab tab(&workbench);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto *history = tab.findChild<QTableView *>(QStringLiteral("batchHistoryTable"));
    QVERIFY(history);
    QCOMPARE(history->model()->rowCount(), 2);

    // The id has to match as a whole. A search by beginning, going down the table for "B1", would
    // stop at B10 in row 0 and show 5 kg instead of 2 kg.
    tab.selectHistoryBatch(batchId);
    QVERIFY(tab.viewingCommittedBatch());
    const QModelIndexList selected = history->selectionModel()->selectedRows();
    // Exactly one row may be selected, since the page shows a single committed batch.
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().row(), row);
    // The size box takes the size of the selected batch, which ties the view to the record and not
    // just to the highlighted row.
    QCOMPARE(tab.findChild<QDoubleSpinBox *>(QStringLiteral("batchSizeSpin"))->value(), batchKg);
}

// The history's rows follow its filter through every change of it and of the history.
void TestBatchesTab::historyFilterShowsTheRowsItPasses()
{
    QTemporaryDir root;
    const auto session = loadedSession(root.filePath(QStringLiteral("data")));
    const QString spring = QStringLiteral("Spring mix");
    QList<BatchRecord> history{committed(QStringLiteral("B1"), spring, 1.0, QStringLiteral("2025-03-01T09:00:00Z")),
                               committed(QStringLiteral("B2"), QStringLiteral("Winter mix"), 1.0,
                                         QStringLiteral("2025-03-02T09:00:00Z")),
                               committed(QStringLiteral("B3"), spring, 1.0, QStringLiteral("2025-03-03T09:00:00Z"))};
    session->setBatchHistory(history);
    FakeBatchInventory inventory;
    BatchesWorkbench workbench(session.get(), &inventory, QStringLiteral(QVN_VERSION));
    BatchesTab tab(&workbench);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto *table = tab.findChild<QTableView *>(QStringLiteral("batchHistoryTable"));
    auto *filter = tab.findChild<QLineEdit *>(QStringLiteral("batchHistoryFilter"));
    QVERIFY(table && filter);
    // The filter hides rows in the view and leaves the model whole. That is why the rows are asked
    // one by one whether they are hidden, and why the model's row count stays at the full history.
    const auto shownRecipes = [table] {
        QStringList shown;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            if (!table->isRowHidden(row))
                shown << table->model()->index(row, 0).data().toString();
        }
        return shown;
    };
    // Newest first: B3, B2, B1.
    const QStringList everyRow{QStringLiteral("Spring mix"), QStringLiteral("Winter mix"), QStringLiteral("Spring mix")};
    QCOMPARE(shownRecipes(), everyRow);
    // Typed in lower case against "Winter mix", so letter case must not matter.
    filter->setText(QStringLiteral("winter"));
    QCOMPARE(shownRecipes(), QStringList{QStringLiteral("Winter mix")});
    // A filter of blanks alone counts as no filter and hides nothing.
    filter->setText(QStringLiteral("  "));
    QCOMPARE(shownRecipes(), everyRow);

    // A batch committed under the filter: the refilled table keeps to it, and shows whole once it is cleared.
    filter->setText(QStringLiteral("winter"));
    history.append(committed(QStringLiteral("B4"), spring, 1.0, QStringLiteral("2025-03-04T09:00:00Z")));
    // The tab is not called: setting the history on the session must refill the table by itself.
    // The refill must also hide the new Spring mix row at once, as the filter still stands.
    session->setBatchHistory(history);
    // Four rows in the model and one of them visible: the new batch is there, only hidden.
    QCOMPARE(table->model()->rowCount(), 4);
    QCOMPARE(shownRecipes(), QStringList{QStringLiteral("Winter mix")});
    filter->clear();
    // B4 is the newest, so clearing the filter shows it above the three earlier rows.
    QCOMPARE(shownRecipes(), QStringList{QStringLiteral("Spring mix")} + everyRow);
}

// The box asking to delete a batch of a built-in showcase names it as the history list does.
void TestBatchesTab::deletionNamesAShowcaseAsTheListDoes()
{
    // Loaded before the session and the tab are built, so the texts they make come out in German.
    const TestSupport::ScopedShippedTranslation german(QStringLiteral("de"));
    QVERIFY(german.isLoaded());
    QTemporaryDir root;
    const auto session = loadedSession(root.filePath(QStringLiteral("data")));
    BatchRecord record;
    record.batchId = QStringLiteral("B1");
    // The record keeps the English built-in name. The translated one is made for display, so the
    // two checks below tell whether the box shows the display name or the stored one.
    record.recipeName = QStringLiteral("QVN Showcase - Elite Balanced Fishmeal (boilie)");
    record.batchKg = 1.0;
    record.timestampUtc = QStringLiteral("2025-03-01T09:00:00Z");
    session->setBatchHistory({record});
    FakeBatchInventory inventory;
    BatchesWorkbench workbench(session.get(), &inventory, QStringLiteral(QVN_VERSION));
    BatchesTab tab(&workbench);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.selectHistoryBatch(record.batchId);
    ModalWatcher watcher;
    ShownBox shown;
    // Armed before the deletion is asked for, because that call does not return until its box is
    // answered.
    watcher.expectBox(&shown, QStringLiteral("<escape>"));
    tab.deleteSelectedCommittedBatch();
    // The name may stand in the main text or in the informative text of the box, so both are
    // searched as one.
    const QString text = shown.text + QLatin1Char('\n') + shown.informative;
    QVERIFY2(text.contains(QStringLiteral("Ausgewogenes Elite-Fischmehl (Boilie) – QVN-Vorzeigerezept")), qPrintable(text));
    QVERIFY2(!text.contains(record.recipeName), qPrintable(text));
    // Escape is not a yes: the batch must still be in the history.
    QCOMPARE(session->batchHistory().size(), 1);
}

void TestBatchesTab::incompleteCostReadsAsAWarning_data()
{
    QTest::addColumn<StyleManager::Theme>("theme");
    QTest::addRow("light") << StyleManager::Theme::Light;
    QTest::addRow("dark") << StyleManager::Theme::Dark;
    QTest::addRow("gold") << StyleManager::Theme::QvnGold;
}

// A total nobody knows is drawn as the themes draw a warning, not in the colour of a total that is fine.
void TestBatchesTab::incompleteCostReadsAsAWarning()
{
    QFETCH(StyleManager::Theme, theme);
    // Set before the reference label is polished and the page is built, so both take their colours
    // from the same theme.
    const ThemeForScope themed(theme);
    QLabel warning;
    // The role is set before polishing, because a style sheet's property selectors are matched at
    // that moment. The label is not shown; polishing alone gives it the theme's warning colour to
    // compare with.
    warning.setProperty("role", "warning");
    warning.ensurePolished();
    const QColor warningColour = warning.palette().color(QPalette::WindowText);

    CostedPage page;
    // Looks the label up by its role at each call. The role must therefore stay "total-cost" while
    // the total is incomplete too: if the warning replaced it, the later look-ups would return
    // null.
    const auto totalLabel = [&page]() -> QLabel * {
        for (QLabel *label : page.tab.findChildren<QLabel *>()) {
            if (label->property("role").toString() == QLatin1String("total-cost"))
                return label;
        }
        return nullptr;
    };
    QVERIFY(totalLabel());
    RecipeVersionSnapshot priced = springMix();
    RecipeVersionSnapshot unpriced = springMix();
    unpriced.name = QStringLiteral("Autumn mix");
    // The inventory of `CostedPage` has a price for index 0 only, so this line has no cost and the
    // total of the plan cannot be known.
    unpriced.items.first().ingredientIndex = 1;
    unpriced.items.first().name = QStringLiteral("Krill Meal");
    RecipeWorkbench recipes(page.session.get());
    const QStringList listed =
        putRecipes(*page.session, page.workbench, recipes, {priced, unpriced});
    page.tab.setRecipeNames(listed);
    page.tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page.tab));
    auto *recipeList = page.tab.findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"));
    QVERIFY(recipeList);
    // The priced recipe goes first, which shows that the label does not start out in the warning
    // colour. Its total is 1000 g × 0.002 = 2.00.
    recipeList->setCurrentIndex(recipeList->findText(QStringLiteral("Spring mix"), Qt::MatchContains));
    QTRY_VERIFY(totalLabel()->text() != BatchPlanning::incompleteTotalCostText());
    QVERIFY(totalLabel()->palette().color(QPalette::WindowText) != warningColour);
    // Switching in the same page checks the change itself: the label already drawn as a normal
    // total has to take on the warning colour.
    recipeList->setCurrentIndex(recipeList->findText(QStringLiteral("Autumn mix"), Qt::MatchContains));
    QTRY_COMPARE(totalLabel()->text(), BatchPlanning::incompleteTotalCostText());
    // Waited for separately from the text, so the check does not depend on both changing in the
    // same turn of the event loop.
    QTRY_COMPARE(totalLabel()->palette().color(QPalette::WindowText), warningColour);
}

void TestBatchesTab::planShowsScaledRows()
{
    CostedPage page;
    BatchesWorkbench &workbench = page.workbench;
    BatchesTab &tab = page.tab;
    RecipeVersionSnapshot snapshot;
    snapshot.name = QStringLiteral("Spring mix");
    RecipeLine line;
    line.ingredientIndex = 0;
    line.name = QStringLiteral("Fish Meal");
    line.type = RecipeLineType::Dry;
    // Fewer than 1000 g per kg, so a wrong scaling cannot pass as the batch weight itself.
    line.gramsPerKg = 700;
    snapshot.items = {line};
    RecipeWorkbench recipes(page.session.get());
    // The batch of 2 kg comes from the recipe workbench; the test does not touch the size box.
    const QStringList listed = putRecipes(*page.session, workbench, recipes, {snapshot}, 2.0);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.setRecipeNames(listed);
    const auto tables = tab.findChildren<QTableWidget *>();
    const QTableWidget *ingredients = nullptr;
    for (const QTableWidget *table : tables) {
        // The ingredient table has no object name to ask for here and is recognised by its three
        // columns: name, amount and cost.
        if (table->columnCount() == 3)
            ingredients = table;
    }
    QVERIFY(ingredients);
    // 700 g per kg × 2 kg = 1400 g, and 1400 g × 0.002 = 2.80.
    QCOMPARE(ingredients->item(0, 1)->text(), QStringLiteral("1400.0 g"));
    QCOMPARE(ingredients->item(0, 2)->text(), QStringLiteral("€ 2.80"));
}

void TestBatchesTab::costRingGrowsOnlyIntoAPlanSeenChanging()
{
    // The ring of a plan made while the page is hidden (its first opening) grew from nothing
    // for a second under the tab's fade, every frame a new layout of its slices.
    CostedPage page;
    BatchesWorkbench &workbench = page.workbench;
    BatchesTab &tab = page.tab;
    RecipeWorkbench recipes(page.session.get());
    tab.setRecipeNames(putRecipes(*page.session, workbench, recipes, {springMix()}));
    // Builds the due plan while the page is still hidden. The ring has its slices before the first
    // show, so nothing is left to animate when the page appears.
    tab.presentBeforeFirstShow();
    auto *view = tab.findChild<QChartView *>();
    QVERIFY(view && view->chart());
    QVERIFY(!view->chart()->series().isEmpty());
    // Read before the show: the slices that exist now were drawn without growing.
    QCOMPARE(view->chart()->animationOptions(), QChart::AnimationOptions(QChart::NoAnimation));

    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto *size = tab.findChild<QDoubleSpinBox *>(QStringLiteral("batchSizeSpin"));
    QVERIFY(size);
    // A change of size on a visible page makes a new plan. This one the user sees change, so the
    // ring is allowed to animate.
    size->setValue(size->value() + 1.0);
    QVERIFY(!view->chart()->series().isEmpty());
    QCOMPARE(view->chart()->animationOptions(), QChart::AnimationOptions(QChart::SeriesAnimations));
}

void TestBatchesTab::shelfLifeIsEstimatedWhenItsTipIsAsked_data()
{
    // `drying` is both the entry chosen in the profile list and the number given to the workbench
    // for the expected range.
    QTest::addColumn<int>("drying");
    QTest::addColumn<bool>("clicked");
    QTest::newRow("the recipe's profile, hovered") << 0 << false;
    QTest::newRow("another profile, hovered") << 2 << false;
    QTest::newRow("another profile, clicked") << 1 << true;
}

void TestBatchesTab::shelfLifeIsEstimatedWhenItsTipIsAsked()
{
    // The estimate analyses the whole recipe; the plan made it at every step for a tip that
    // is seldom shown. It is made when the tip is asked for, for the plan then shown.
    QFETCH(int, drying);
    QFETCH(bool, clicked);
    QTemporaryDir root;
    const auto session = loadedSession(root.filePath(QStringLiteral("data")));
    FakeBatchInventory inventory;
    BatchesWorkbench workbench(session.get(), &inventory, QStringLiteral(QVN_VERSION));
    BatchesTab tab(&workbench);
    RecipeVersionSnapshot snapshot;
    snapshot.name = QStringLiteral("Spring mix");
    const auto line = [](int index, const char *name, double grams) {
        RecipeLine l;
        l.ingredientIndex = index;
        l.name = QString::fromLatin1(name);
        l.type = RecipeLineType::Dry;
        l.gramsPerKg = grams;
        return l;
    };
    snapshot.items = {line(0, "Fish Meal", 600), line(1, "Semolina", 400)};
    snapshot.eggsPerKg = 6;
    RecipeWorkbench recipes(session.get());
    const QStringList listed = putRecipes(*session, workbench, recipes, {snapshot}, 2.0);
    // Shown first, so that the names and the profile change below plan at once. An estimate made
    // during planning would then be counted.
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    auto *profiles = tab.findChild<QComboBox *>(QStringLiteral("batchDryingCombo"));
    auto *button = tab.findChild<QToolButton *>(QStringLiteral("batchShelfLifeInfo"));
    QVERIFY(profiles && button);
    // The counter belongs to the whole process and may have risen in earlier tests, so only the
    // difference from this reading counts.
    const int estimates = asyncAdviceAuditCounters().shelfEstimates.loadRelaxed();
    tab.setRecipeNames(listed);
    profiles->setCurrentIndex(drying);
    // Proves that a recipe is selected. Without it, an unchanged counter could simply mean that
    // nothing had been planned.
    QVERIFY(tab.selectedRecipeEntry().has_value());
    QCOMPARE(asyncAdviceAuditCounters().shelfEstimates.loadRelaxed(), estimates);

    if (clicked) {
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        // The tooltip event is sent straight to the button, so the test does not depend on the
        // mouse position or on the hover delay.
        QHelpEvent tip(QEvent::ToolTip, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
        QCoreApplication::sendEvent(button, &tip);
    }
    // Checked before the workbench is asked directly below, since that call works out a range too
    // and must not be mixed into the count.
    QCOMPARE(asyncAdviceAuditCounters().shelfEstimates.loadRelaxed(), estimates + 1);
    const QString range = workbench.shelfLifeRange(*tab.selectedRecipeEntry(), drying);
    QVERIFY(!range.isEmpty());
    // The tip must speak of the profile now chosen; an estimate kept from the recipe's first
    // profile would not follow the change.
    QCOMPARE(button->toolTip(), QStringLiteral("Shelf life: ") + range);
    // Closes the tip window, so it is not left standing for the tests that follow.
    QToolTip::hideText();
}

void TestBatchesTab::lotDialogProposesFefoAndDropsZeroRows()
{
    FakeBatchInventory inventory;
    // Ingredient 7 is tracked by lots, and the dialog is asked for 60 g of it.
    inventory.lotTracked = {7};
    inventory.lots = {{"A", 7, 30, "S-A", "Fishmeal"}, {"B", 7, 50, "S-B", "Fishmeal"}};
    // Only lot A has an expiry date, so it is used first: it gives all of its 30 g, and B covers
    // the other 60 − 30 = 30 g out of its 50 g. A lot without a date comes after one that has it.
    inventory.expiryDates.insert(QStringLiteral("A"), QDate(2027, 3, 1));
    BatchLotSelectionDialog dialog(inventory, {7}, {60.0}, {"Fishmeal"});
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("lotSelectionTable"));
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 2);
    // The lot shows its number; the cell keeps the id the selection is built from.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("S-A"));
    QCOMPARE(table->item(0, 2)->data(Qt::UserRole).toString(), QStringLiteral("A"));
    // Amounts read as the lot manager reads stock: to a tenth, with their unit.
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("30.0 g"));
    QCOMPARE(table->item(1, 2)->text(), QStringLiteral("S-B"));
    QCOMPARE(table->item(1, 2)->data(Qt::UserRole).toString(), QStringLiteral("B"));
    QCOMPARE(table->item(1, 3)->text(), QStringLiteral("30.0 g"));
    // This column shows the amount the batch needs, not the share taken from the lot.
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("60.0 g"));
    // The date FEFO went by stands beside each lot; the stored id is not shown, not even on hover.
    QCOMPARE(table->horizontalHeaderItem(4)->text(), QStringLiteral("Expires"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("1 Mar 2027"));
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("No expiry date"));
    QCOMPARE(table->item(0, 2)->toolTip(), QStringLiteral("S-A"));

    // Zero means that the lot is not used. Its row leaves the selection altogether instead of
    // staying as a usage of 0 g, which leaves A with its 30 g.
    table->item(1, 3)->setText(QStringLiteral("0"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selection().size(), 1);
    QCOMPARE(dialog.selection().first().inventoryLotId, QStringLiteral("A"));
    QCOMPARE(dialog.selection().first().quantityUsed, 30.0);
}

void TestBatchesTab::lotDialogReadsTypedQuantities_data()
{
    // `quantity` is compared only in accepted rows and `reason` only in refused ones; the other
    // value in a row is a filler.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("quantity");
    QTest::addColumn<QString>("reason");
    // The comma is a decimal mark here and the unit may be typed along.
    QTest::addRow("number with its unit") << "12,5 g" << true << 12.5 << "";
    QTest::addRow("plain number") << "30" << true << 30.0 << "";
    // Zero is a valid answer, unlike a negative amount: the row is accepted and lot B is left out.
    QTest::addRow("zero drops the lot") << "0" << true << 0.0 << "";
    QTest::addRow("letters") << "abc" << false << 0.0 << "\"abc\" is not a quantity";
    QTest::addRow("emptied") << "" << false << 0.0 << "is not a quantity";
    // Could be 1.25 or 1250: a comma with three digits after it may be a decimal or a group mark.
    // It is refused, not guessed.
    QTest::addRow("reads two ways") << "1,250" << false << 0.0 << "reads two ways";
    QTest::addRow("below zero") << "-5" << false << 0.0 << "below zero";
}

void TestBatchesTab::lotDialogReadsTypedQuantities()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(double, quantity);
    QFETCH(QString, reason);
    FakeBatchInventory inventory;
    inventory.lotTracked = {7};
    inventory.lots = {{"A", 7, 30, "S-A", "Fishmeal"}, {"B", 7, 50, "S-B", "Fishmeal"}};
    inventory.expiryDates.insert(QStringLiteral("A"), QDate(2027, 3, 1));
    BatchLotSelectionDialog dialog(inventory, {7}, {60.0}, {"Fishmeal"});
    auto *table = dialog.findChild<QTableWidget *>(QStringLiteral("lotSelectionTable"));
    QVERIFY(table);
    // The dialog has to be visible and active, or the cell editor would not get the keyboard focus
    // by which it is found below.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Typed into the second lot's cell as a user does: open the editor, replace its text, Enter.
    table->setCurrentCell(1, 3);
    table->editItem(table->item(1, 3));
    // The table creates the editor when editing starts and gives it the focus, so the focus widget
    // is the way to reach it.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    // An empty text has no keys to type and would leave the old amount in place, so the selected
    // text is deleted with a key.
    if (typed.isEmpty())
        QTest::keyClick(editor, Qt::Key_Delete);
    else
        QTest::keyClicks(editor, typed);
    // Becomes null if the view deletes the editor, so the wait below may look at it whether the
    // editor is deleted or only hidden.
    const QPointer<QLineEdit> open(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view stores and closes on its next turn of the event loop.
    QTRY_VERIFY(!open || !open->isVisible());

    // The box that refuses names the lot and what was typed; it is answered through its button.
    QString shown;
    // Queued before `accept()`, which blocks while a refusal box is open; the timer then fires
    // inside the event loop of that box. With the dialog as context, a timer that has not fired
    // goes away with it.
    QTimer::singleShot(0, &dialog, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown = box->text();
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->close();
    });
    dialog.accept();
    if (!accepted) {
        // The box gives the reason and the lot number a person knows, S-B, not the stored id.
        QVERIFY2(shown.contains(reason), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("S-B")), qPrintable(shown));
        // A refusal returns to the open dialog, so the typed amount can be corrected; nothing is
        // handed on.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.isVisible());
        return;
    }
    // Accepting may still bring up a box about something else, but not one that complains about
    // this lot.
    QVERIFY2(shown.isEmpty() || !shown.contains(QStringLiteral("S-B")), qPrintable(shown));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Starts at zero because a lot set to 0 is missing from the selection. The loop then finds
    // nothing, and 0.0 is the expected quantity.
    double drawnFromB = 0.0;
    for (const InventoryLotUsage &usage : dialog.selection())
        if (usage.inventoryLotId == QLatin1String("B"))
            drawnFromB = usage.quantityUsed;
    QCOMPARE(drawnFromB, quantity);
}

void TestBatchesTab::staleInventoryIsAcceptedInPlace_data()
{
    // `answer` is the caption of the button pressed in the first box. `accepted` tells whether the
    // version takes the new price, `committed` how many commit requests follow.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<int>("committed");
    QTest::addRow("accept and commit") << "Accept and Commit" << 1 << 1;
    QTest::addRow("cancel") << "Cancel" << 0 << 0;
}

void TestBatchesTab::staleInventoryIsAcceptedInPlace()
{
    QFETCH(QString, answer);
    QFETCH(int, accepted);
    QFETCH(int, committed);
    QTemporaryDir root;
    const auto session = loadedSession(root.filePath(QStringLiteral("data")));
    // The ingredient is looked up in the loaded catalogue, so the stock, the recipe line and the
    // recorded cost all mean the same entry whatever its position.
    const int fishmeal = indexOf(*session, QStringLiteral("fishmeal"));
    QVERIFY(fishmeal >= 0);
    InventoryItem stock;
    stock.ingredientIndex = fishmeal;
    stock.quantity = 5000;
    stock.unit = QStringLiteral("g");
    // The price is per gram: 0.012 × 1000 = € 12.00 per kilogram, against the recorded 0.010 ×
    // 1000 = € 10.00.
    stock.costPerUnit = 0.012;
    session->setInventoryItems({stock});
    FakeBatchInventory inventory;
    BatchesWorkbench workbench(session.get(), &inventory, QStringLiteral(QVN_VERSION));
    BatchesTab tab(&workbench);
    RecipeVersionSnapshot snapshot;
    snapshot.name = QStringLiteral("Spring mix");
    RecipeLine line;
    line.ingredientIndex = fishmeal;
    line.ingredientId = QStringLiteral("fishmeal");
    line.name = QStringLiteral("Fish Meal");
    line.type = RecipeLineType::Dry;
    line.gramsPerKg = 1000;
    snapshot.items = {line};
    // A draft priced when fish meal cost € 0.0100 a gram: out of date until accepted.
    RecipeFamily family = familyOf(snapshot);
    // The recorded price differs from the stock's, which is what makes the commit stop at the
    // first box.
    family.versions.first().costLines = {{fishmeal, 0.010, QStringLiteral("Fish Meal")}};
    RecipeWorkbench recipes(session.get());
    const QStringList listed = putRecipes(*session, workbench, recipes, QList<RecipeFamily>{family});
    // Named per kilogram, as the inventory shows a price.
    const QString change = QStringLiteral("Fish Meal: price € 10.00/kg → € 12.00/kg");
    // Reads the price from the session at each call, so it sees what the commit has stored and not
    // the test's own copy of the family.
    const auto pricedAt = [&session] {
        return session->myRecipeFamilies().constFirst().versions.constFirst().costLines.constFirst().costPerUnit;
    };
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.setRecipeNames(listed);
    // Connected before the commit, so a request sent while `commitBatch()` is still running is
    // counted.
    QSignalSpy requests(&tab, &BatchesTab::commitBatchRequested);

    // The refusal offers the way forward; after it, the batch confirmation.
    QStringList seen;
    QStringList texts;
    // Used up in order, one for each box. After "Cancel" no second box opens, and the second
    // answer is left over.
    QStringList answers{answer, QStringLiteral("Commit Batch")};
    QTimer clicker;
    // The timer fires every 20 ms, and a box may still be up at the next tick after its answer was
    // queued. Remembering it keeps the same box from being counted and answered twice.
    QWidget *last = nullptr;
    connect(&clicker, &QTimer::timeout, &tab, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box || box == last || !box->isVisible())
            return;
        last = box;
        seen << box->windowTitle();
        if (auto *message = qobject_cast<QMessageBox *>(box))
            texts << message->text();
        // With no answers left the box is cancelled, so an unexpected extra box makes the checks
        // fail instead of blocking the run.
        const QString wanted = answers.isEmpty() ? QStringLiteral("Cancel") : answers.takeFirst();
        for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
            // Button captions may carry an ampersand that marks the shortcut key, and it is
            // removed before comparing.
            if (button->text().remove(QLatin1Char('&')) == wanted) {
                // The click is queued, so this handler has returned before the box starts to
                // close.
                QTimer::singleShot(0, button, &QAbstractButton::click);
                return;
            }
        }
        // No button has the wanted caption. Closing the box lets `commitBatch()` return, and the
        // checks below report the mismatch.
        QTimer::singleShot(0, box, &QWidget::close);
    });
    clicker.start(20);
    // Returns after the boxes have been dealt with; the clicker runs in their event loops
    // meanwhile.
    tab.commitBatch();
    clicker.stop();
    // `value(0)` gives an empty title when no box came up, so the comparison fails cleanly without
    // reading past the end of the list.
    QCOMPARE(seen.value(0), QStringLiteral("Inventory Changes Not Accepted"));
    // The box names what changed, as the recipes tab's warning does.
    QVERIFY2(texts.value(0).contains(QStringLiteral("• ") + change), qPrintable(texts.value(0)));
    // Accepted, the version stands on the stock's price; cancelled, it keeps the one it had.
    QCOMPARE(pricedAt(), accepted ? 0.012 : 0.010);
    // The tab asks for the commit through a signal. One request must leave it when both boxes are
    // confirmed, and none after a cancel.
    QCOMPARE(int(requests.count()), committed);
    if (committed)
        QCOMPARE(seen.value(1), QStringLiteral("Confirm Batch"));
    else
        QCOMPARE(seen.size(), 1);
}

void TestBatchesTab::planTablesStaySideBySideWhenWide()
{
    // Past their widest, the ingredient and cost boxes were each centred in half the
    // row on a wide window, with a gap between them as wide as a table.
    QTemporaryDir root;
    const auto session = loadedSession(root.filePath(QStringLiteral("data")));
    FakeBatchInventory inventory;
    BatchesWorkbench workbench(session.get(), &inventory, QStringLiteral(QVN_VERSION));
    BatchesTab tab(&workbench);
    QGroupBox *ingredients = nullptr;
    QGroupBox *cost = nullptr;
    for (QGroupBox *box : tab.findChildren<QGroupBox *>()) {
        if (box->title() == QLatin1String("Batch ingredients"))
            ingredients = box;
        else if (box->title() == QLatin1String("Cost breakdown"))
            cost = box;
    }
    // The boxes are found by their English titles; if one is renamed, the test stops here and does
    // not go on with a null pointer.
    QVERIFY(ingredients && cost);
    QHash<int, int> tablesWidth;
    // The same tab is resized from narrow to wide, so the layout must also adapt to a change and
    // not only to its first size.
    for (const int width : {1280, 1920, 2560}) {
        tab.resize(width, 1000);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        QCoreApplication::processEvents();
        // `right()` is the last pixel inside the box, hence the − 1. With a right edge at 599 and
        // the next box at 610 the gap is 10 px; a negative gap would mean that they overlap.
        const int gap = cost->geometry().left() - ingredients->geometry().right() - 1;
        QVERIFY2(gap >= 0 && gap <= 24, qPrintable(QStringLiteral("%1 px apart at %2").arg(gap).arg(width)));
        // The pair has to start near the left edge; two boxes close together but centred in the
        // page would pass the gap check alone.
        QVERIFY(ingredients->geometry().left() < 40);
        // One pixel less than the true width, at both sizes alike, so it cancels out when they are
        // subtracted below. The growth asked for is 640 / 3 = 213 px in whole numbers.
        tablesWidth.insert(width, cost->geometry().right() - ingredients->geometry().left());
    }
    // A wider window gives the tables room (names were cut beside empty space): of the 640 px
    // more at 1920, the tables take at least a third.
    QVERIFY2(tablesWidth.value(1920) - tablesWidth.value(1280) >= 640 / 3,
             qPrintable(QStringLiteral("%1 px at 1280, %2 px at 1920").arg(tablesWidth.value(1280)).arg(tablesWidth.value(1920))));
}

void TestBatchesTab::commitStaysInReachWithALongNotice()
{
    ShortLinesPage shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.tab));
    // As many line breaks as short ingredients means at least one more line of text than that, so
    // the notice is known to be long before the button is measured.
    QVERIFY2(shown.tab.planNoticeText().count(QLatin1Char('\n')) >= shown.lines, qPrintable(shown.tab.planNoticeText()));
    BatchesTab &tab = shown.tab;

    // Direct children only, so a scroll area nested deeper in the page is not mistaken for the
    // page itself.
    auto *page = tab.findChild<QScrollArea *>(QString(), Qt::FindDirectChildrenOnly);
    auto *commit = tab.findChild<QPushButton *>(QStringLiteral("commitBatchButton"));
    QVERIFY(page && commit);
    // The bottom edge of the button in the coordinates of the visible area. The page has not been
    // scrolled, so a value within the viewport's height means that the button can be reached
    // without scrolling.
    const int bottom = commit->mapTo(page->viewport(), QPoint(0, commit->height())).y();
    QVERIFY2(bottom <= page->viewport()->height(),
             qPrintable(QStringLiteral("Commit ends at %1 px of a %2 px page").arg(bottom).arg(page->viewport()->height())));
}

void TestBatchesTab::aSecondLayoutPassLaysNoPlanTextOutAgain()
{
    // The plan's wrapped texts (the notice, the eggs and the hydration) keep what they measured.
    ShortLinesPage shown;
    QVERIFY(QTest::qWaitForWindowExposed(&shown.tab));
    // Gives the layout passes that belong to the first show time to finish, as they would
    // otherwise be mistaken for repeated work.
    QTest::qWait(50);
    // Without a notice there would be no long wrapped text to measure, and the check below would
    // pass for nothing.
    QVERIFY(!shown.tab.planNoticeText().isEmpty());
    // Lists the texts that were laid out once more; an empty list is the pass, and the texts
    // themselves make up the failure message.
    const QStringList again = WrappedTexts::laidOutAgain(&shown.tab);
    QVERIFY2(again.isEmpty(), qPrintable(again.join(QLatin1Char('\n'))));
}

void TestBatchesTab::recipeListShowsWholeNames_data()
{
    QTest::addColumn<int>("width");
    // The theme is carried as a plain number and turned back into the enum in the test.
    QTest::addColumn<int>("theme");
    QTest::addRow("1280 px, light") << 1280 << int(StyleManager::Theme::Light);
    QTest::addRow("1280 px, dark") << 1280 << int(StyleManager::Theme::Dark);
    QTest::addRow("1280 px, gold") << 1280 << int(StyleManager::Theme::QvnGold);
    QTest::addRow("1920 px, light") << 1920 << int(StyleManager::Theme::Light);
}

/**
 * The closed recipe list holds a whole name of the kind a user types and the built-in
 * showcases' names, and the version list beside it stays inside the page.
 */
void TestBatchesTab::recipeListShowsWholeNames()
{
    QFETCH(int, width);
    QFETCH(int, theme);
    // The theme's sheet gives the list its padding and arrow room, as in the application.
    const ThemeForScope themed{StyleManager::Theme(theme)};
    QTemporaryDir root;
    const auto session = loadedSession(root.filePath(QStringLiteral("data")));
    FakeBatchInventory inventory;
    BatchesWorkbench workbench(session.get(), &inventory, QStringLiteral(QVN_VERSION));
    BatchesTab tab(&workbench);
    QList<RecipeVersionSnapshot> names;
    for (const char *name : {"Spring Robin Red Fishmeal v3", "QVN Showcase - Elite Balanced Fishmeal (boilie)",
                             "QVN Showcase - Shelf Stable Krill Egg Powder Boilie",
                             "QVN Showcase - Creamy Birdfood Nut Boilie"}) {
        RecipeVersionSnapshot snapshot;
        // The recipes have no lines, as only their names matter for the width of the list.
        snapshot.name = QLatin1String(name);
        snapshot.versionNumber = 1;
        names << snapshot;
    }
    RecipeWorkbench recipes(session.get());
    const QStringList listed = putRecipes(*session, workbench, recipes, names);
    // The Batches page of the window, below the tab bar and above the status bar.
    tab.resize(width, width * 9 / 16);
    tab.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tab));
    tab.setRecipeNames(listed);
    QCoreApplication::processEvents();

    auto *list = tab.findChild<QComboBox *>(QStringLiteral("batchRecipeCombo"));
    auto *versions = tab.findChild<QComboBox *>(QStringLiteral("batchVersionCombo"));
    QVERIFY(list && versions);
    QCOMPARE(list->count(), listed.size());
    // The longest name is found by its drawn width in the list's own font. Counting letters could
    // choose another one, since letters differ in width.
    QString longest;
    for (int i = 0; i < list->count(); ++i)
        if (list->fontMetrics().horizontalAdvance(list->itemText(i)) > list->fontMetrics().horizontalAdvance(longest))
            longest = list->itemText(i);
    // Filled by hand as the list would do for painting: `initFrom` covers what all widgets share,
    // and the frame has to be added because it takes room from the text.
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.frame = list->hasFrame();
    // Asks the style for the part left to the text, without the padding and the arrow. The list is
    // passed along so that the style sheet's rules for it count.
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    const int needed = list->fontMetrics().horizontalAdvance(longest);
    QVERIFY2(field.width() >= needed,
             qPrintable(QStringLiteral("%1 px for \"%2\", which takes %3 px").arg(field.width()).arg(longest).arg(needed)));
    // Both lists are mapped to the tab before comparing, since positions taken from the widgets
    // themselves would be relative to their own parents.
    const int listEnd = list->mapTo(&tab, QPoint(list->width(), 0)).x();
    const int versionsStart = versions->mapTo(&tab, QPoint(0, 0)).x();
    const int versionsEnd = versions->mapTo(&tab, QPoint(versions->width(), 0)).x();
    // Widening the recipe list must not be paid for by the version list: the two may not overlap,
    // and the second has to end within the page.
    QVERIFY2(listEnd <= versionsStart && versionsEnd <= tab.width(),
             qPrintable(QStringLiteral("recipes end at %1, versions run from %2 to %3 of %4 px")
                            .arg(listEnd)
                            .arg(versionsStart)
                            .arg(versionsEnd)
                            .arg(tab.width())));
}

// Supplies `main()` with an application object that can show widgets. The generated file after it
// is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestBatchesTab)
#include "TestBatchesTab.moc"
