/*
 * Exercises the inventory tab and its dialogs against a session loaded into a temporary folder,
 * with message boxes, file choosers, toasts and link opening replaced by hooks that record what
 * they are given. Tests put items in through the session, act on the table, a button or a dialog,
 * then compare the session's items and ledger with what the widgets show. The tab, workbenches and
 * session are built anew before each test, so the recorded lists start empty and no stock carries
 * over. Dialogs for lots, lot entry and history are also built directly, on a transaction context,
 * a lot or a ledger made by the test.
 */
#include "ui/inventory/InventoryLotEntryDialog.h"
#include "ui/inventory/InventoryLotManagerDialog.h"
#include "ui/inventory/InventoryTab.h"
#include "workbench/inventory/InventoryWorkbench.h"
#include "workbench/settings/SettingsWorkbench.h"
#include "inventory/InventoryTableDisplay.h"
#include "inventory/LotCosting.h"
#include "ui/inventory/InventoryTransactionHistoryDialog.h"
#include "ui/inventory/NumericDelegate.h"
#include "platform/InstallDataPath.h"
#include "ui/prices/PriceIntelligenceDialog.h"
#include "session/AppSession.h"
#include "session/SessionBatchInventory.h"
#include "support/CatalogSessionFixture.h"
#include "support/InventoryBuilders.h"
#include "core/xlsx/XlsxReader.h"
#include "ui/common/StandardMessages.h"
#include "ui/common/ToastWidget.h"
#include "support/ui/TableCellTyping.h"
#include "support/ColourContrast.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QMessageBox>
#include <QTimer>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <QScopeGuard>

#include <algorithm>
#include <memory>
#include <optional>

using namespace CatalogSessionFixture;

namespace {

/** Each item of `before` back in `after`, in order, with its amounts, supplier and notes. */
void compareStock(const QList<InventoryItem> &after, const QList<InventoryItem> &before)
{
    // QCOMPARE and QVERIFY leave just this helper when they fail, not the test that called it. A
    // caller with more checks to make therefore asks QTest::currentTestFailed() afterwards and
    // returns. The size is compared first so that the loop cannot index past the end of `after`.
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        QCOMPARE(after.at(i).ingredientIndex, before.at(i).ingredientIndex);
        QCOMPARE(after.at(i).quantity, before.at(i).quantity);
        // An absolute tolerance, since a cost has gone out to a file and come back by the time it
        // is compared. 1e-12 is far below the smallest digit of the costs used here, such as
        // 0.00235.
        QVERIFY(qAbs(after.at(i).costPerUnit - before.at(i).costPerUnit) < 1e-12);
        QCOMPARE(after.at(i).supplier, before.at(i).supplier);
        QCOMPARE(after.at(i).notes, before.at(i).notes);
    }
}

/** Runs `action`, answers the first message box it opens with the button `answer`, and gives that box's text. */
QString answerFirstBox(QObject *context, const QString &answer, const std::function<void()> &action)
{
    // Also serves as the "already answered" mark: once it holds text, later ticks of the timer do
    // nothing. It stays empty when `action` opens no message box, so a caller's check on the
    // wording fails then.
    QString question;
    QTimer clicker;
    // A modal box runs its own event loop inside `action`, so the answer has to come from a timer
    // that fires within that loop. The lambda refers to locals of this function, which is sound
    // because the timer is a local too and stops with it.
    QObject::connect(&clicker, &QTimer::timeout, context, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !question.isEmpty())
            return;
        question = box->text();
        // Button labels may carry an & for the keyboard shortcut, which is removed before
        // comparing, so "&Yes" matches "Yes". The click is queued with a zero timer and so happens
        // after this handler has returned. If no label matches, nothing is clicked and the box
        // stays open.
        for (QAbstractButton *button : box->buttons()) {
            if (button->text().remove(QLatin1Char('&')) == answer)
                QTimer::singleShot(0, button, &QAbstractButton::click);
        }
    });
    // Started before `action`, which does not return until the box is closed. The timer keeps
    // repeating, so a box that appears after some work is still found on a later tick.
    clicker.start(20);
    action();
    return question;
}

/** Types `text` into the cell as a user does; true once its editor has closed. */
bool typeIntoCell(QTableWidget *table, int row, int column, const QString &text)
{
    // Within this member-less namespace the qualified name picks the support helper, not this
    // function. It does the typing; what is added here is the wait for the editor to go away.
    if (!TableCellTyping::typeIntoCell(table, row, column, text))
        return false;
    return QTest::qWaitFor([table] {
        // Looks for line edits anywhere below the viewport, so the one inside a spin box editor
        // counts as well as a plain text editor. Visibility is tested rather than existence,
        // because a closed editor may linger until its deferred deletion. If one stays open,
        // qWaitFor gives up and the result is false.
        const QList<QLineEdit *> editors = table->viewport()->findChildren<QLineEdit *>();
        return std::none_of(editors.cbegin(), editors.cend(), [](const QLineEdit *e) { return e->isVisible(); });
    });
}

} // namespace

// Qt Test calls the private slots by name: initTestCase once, then init and cleanup around each
// test, and around each row where a test has a `_data` partner. That partner runs first and fills
// the table that QFETCH reads. The order of the member objects matters, since each one built later
// holds pointers to earlier ones.
class TestInventoryTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void emptyInventory();
    void quantityEditRecordsACorrection();
    void lotTrackedQuantityIsRefused();
    void perKgCostEntry();
    void untouchedCostEditorWritesNothing();
    void refusedEditIsShownAndNothingStored_data();
    void refusedEditIsShownAndNothingStored();
    void cellEditors_data();
    void cellEditors();
    void typedCellIsStoredAndShown_data();
    void typedCellIsStoredAndShown();
    void typedNumberUnderLanguage_data();
    void typedNumberUnderLanguage();
    void removeTwoRowsAndUndo();
    void declinedRemovalKeepsTheUndo();
    void batchCommitAndReversal();
    void websitesOpenOnlyWebAddresses_data();
    void websitesOpenOnlyWebAddresses();
    void lotManagerActionsRecord();
    void lotManagerSuggestionsWithoutLots();
    void startFromZeroAsksAndDoesIt_data();
    void startFromZeroAsksAndDoesIt();
    void archivingALotAsksFirst_data();
    void archivingALotAsksFirst();
    void lotEntryKeepsItsUnitAndStatus();
    void lotEntryRefusesAnInvalidLot();
    void lotEntryTakesTheTablesCostUnit_data();
    void lotEntryTakesTheTablesCostUnit();
    void historyDialogFiltersByIngredient();
    void columnsFitTheWindow_data();
    void columnsFitTheWindow();
    void historyDialogSaysWhyItIsEmpty_data();
    void historyDialogSaysWhyItIsEmpty();
    void costModeToggleKeepsStoredCosts();
    void tooltipsFollowTheSwitch();
    void searchHidesRowsAndClearFiltersBringsThemBack();
    void actionsTakeOnlyTheRowsThatShow();
    void lowStockPaintsTheIngredientCell_data();
    void lowStockPaintsTheIngredientCell();
    void addedRowsAreMarkedUntilAnEdit();
    void focusedCellIsFramed();
    void notesFollowTheSelection();
    void addingAnIngredientClaimsIt();
    void flashedRowEndsSelected();
    void languageChangeKeepsTheCategory();
    void priceOpenerRefusals_data();
    void priceOpenerRefusals();
    void appliedPriceWritesTheItem();
    void priceColumnFollowsTheStore();
    void importCsvIsOneLedgerTransaction();
    void importModesAsked_data();
    void importModesAsked();
    void exportedReportImportsBack();
    void ownCsvExportComesBack();
    void emptyInventoryIsNotExported();

private:
    // Puts the given items in as the whole inventory, without a ledger entry. Tests rely on that
    // when they expect an empty ledger, or exactly one entry, after a single edit.
    void stock(const QList<InventoryItem> &items);
    // Gives a fixed marker for a cell that has no item, so a comparison fails with readable text
    // instead of dereferencing null.
    QString cellText(int row, InventoryColumn column) const;

    // Shared by the whole run, unlike m_root, which is new for each test. The install data
    // override set in initTestCase points here.
    QTemporaryDir m_install;
    // Holds what a test writes to disk: the session's data, import and export files, and the
    // copies kept before a replace. Resetting it deletes the folder, so it has to outlast the
    // session that lives in it.
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<SettingsWorkbench> m_settings;
    std::unique_ptr<InventoryWorkbench> m_workbench;
    // Null after typedNumberUnderLanguage has handed the tab over to a main window; cleanup's
    // reset() then has nothing to delete.
    std::unique_ptr<InventoryTab> m_tab;
    // One list for several hooks: messages arrive as "title: text", failures as "title: reason", a
    // finished export as its title alone, and a request for the reference review as "review". An
    // exact comparison therefore also shows that none of the other hooks was called.
    QStringList m_messages;
    QList<QUrl> m_opened;
    // Empty stands for a file chooser that was cancelled.
    QString m_importPath;
    int m_importChoices = 0;
    QString m_exportPath;
    QStringList m_toasts;
    /** The answer to the merge-or-replace question (empty: cancel) and the questions asked. */
    std::optional<InventoryImportMode> m_importMode;
    // Filled even when the answer is to cancel, so a test can check both that the question came
    // once and what it said.
    QStringList m_importQuestions;
};

void TestInventoryTab::initTestCase()
{
    // Makes QStandardPaths point to separate test locations, so that running the tests leaves the
    // user's own settings and data alone.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_install.isValid());
    setInstallDataDirOverride(m_install.path());
}

// Builds the objects from the bottom up, session, settings, workbench, then tab, because each
// takes pointers to those before it. The hooks are installed before any test acts, so no real
// dialog can open and block the run.
void TestInventoryTab::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    // The data folder lies below this test's own temporary root, so files written by one test are
    // not found by the next.
    m_session = loadedSession(m_root->filePath(QStringLiteral("data")));
    m_settings = std::make_unique<SettingsWorkbench>(m_session.get());
    m_workbench = std::make_unique<InventoryWorkbench>(m_session.get(), m_settings.get());
    m_tab = std::make_unique<InventoryTab>(m_workbench.get());
    m_messages.clear();
    m_opened.clear();
    // Title and text are joined into one string so that a test can compare a complete message in a
    // single check, for example "Inventory Empty: There is no inventory to export."
    m_tab->setMessagePresenter([this](QMessageBox::Icon, const QString &title, const QString &text) {
        m_messages << title + QStringLiteral(": ") + text;
    });
    m_tab->setUrlOpener([this](const QUrl &url) { m_opened << url; });
    m_importPath.clear();
    m_importChoices = 0;
    m_exportPath.clear();
    m_toasts.clear();
    InventoryTab::FileHooks hooks;
    // Counts the calls as well as answering them. With an empty path the count is the one sign
    // that the import was started.
    hooks.chooseImportFile = [this](QWidget *) {
        ++m_importChoices;
        return m_importPath;
    };
    hooks.chooseExportPath = [this](QWidget *, const QString &, const QString &, const QString &) {
        return m_exportPath;
    };
    hooks.reportExportSuccess = [this](QWidget *, const QString &title, const QString &) { m_messages << title; };
    hooks.reportExportFailure = [this](QWidget *, const QString &title, const QString &, const QString &reason) {
        m_messages << title + QStringLiteral(": ") + reason;
    };
    hooks.reportImportFailure = [this](QWidget *, const QString &title, const QString &reason, const QString &) {
        m_messages << title + QStringLiteral(": ") + reason;
    };
    // Returns false, so no reference match is confirmed. The entry it leaves in m_messages makes a
    // test fail if it counts messages and a review was asked for unexpectedly.
    hooks.reviewReferences = [this](QWidget *, const ReferenceImportSummary &, const IngredientCatalog &,
                                    QList<ReferenceImportMatch> *) {
        m_messages << QStringLiteral("review");
        return false;
    };
    hooks.toast = [this](QWidget *, const QString &text) { m_toasts << text; };
    // Merge is the answer unless a test sets another, so items that an import file does not name
    // are expected to stay.
    m_importMode = InventoryImportMode::Merge;
    m_importQuestions.clear();
    hooks.chooseImportMode = [this](QWidget *, const QString &, const QString &question, const QString &) {
        m_importQuestions << question;
        return m_importMode;
    };
    // The folder is not created here. Only an import that replaces the inventory is expected to
    // put a workbook into it, which importModesAsked checks by listing it.
    hooks.safetyCopyFolder = [this] { return m_root->filePath(QStringLiteral("Backups")); };
    m_tab->setFileHooks(hooks);
    m_tab->resize(1280, 800);
}

// Takes things down in the reverse order of use: the tab before the workbench it points to, the
// workbench before the session, and the folder last, once the session that keeps its data there is
// gone.
void TestInventoryTab::cleanup()
{
    m_tab.reset();
    m_workbench.reset();
    m_session.reset();
    m_root.reset();
}

void TestInventoryTab::stock(const QList<InventoryItem> &items)
{
    // The table follows the session's change signal, so it has its rows by the time this returns
    // and tests read cells straight away.
    m_session->setInventoryItems(items);
}

QString TestInventoryTab::cellText(int row, InventoryColumn column) const
{
    const QTableWidgetItem *item = m_tab->table()->item(row, int(column));
    return item ? item->text() : QStringLiteral("<none>");
}

// With no stock the tab shows a message and an import button in place of rows. The test finds both
// by their text, then goes through an import in which no file is chosen.
void TestInventoryTab::emptyInventory()
{
    QCOMPARE(m_tab->table()->rowCount(), 0);
    const auto titles = m_tab->findChildren<QLabel *>();
    QStringList texts;
    for (const QLabel *label : titles)
        texts << label->text();
    QVERIFY2(texts.contains(QStringLiteral("No ingredients are currently in stock")), qPrintable(texts.join('|')));
    QVERIFY(m_tab->findChild<QPushButton *>() != nullptr);
    QStringList buttons;
    // isHidden() tells whether the button itself was hidden. The tab is not shown in this test, so
    // isVisible() would be false for every button and prove nothing.
    for (const QPushButton *button : m_tab->findChildren<QPushButton *>())
        if (!button->isHidden())
            buttons << button->text();
    QVERIFY2(buttons.contains(QStringLiteral("Import Inventory")), qPrintable(buttons.join('|')));
    QPushButton *import = nullptr;
    for (QPushButton *button : m_tab->findChildren<QPushButton *>())
        if (button->text() == QLatin1String("Import Inventory"))
            import = button;
    // The empty state's button opens the import; choosing nothing changes nothing.
    import->click();
    // The click reached the file chooser, which gave back an empty path. That has to count as a
    // cancel: no message and no change to the stock.
    QCOMPARE(m_importChoices, 1);
    QVERIFY(m_messages.isEmpty());
    QVERIFY(m_session->inventoryItems().isEmpty());
    // The totals are polled rather than read once, so the checks hold whether the labels are
    // filled at once or when the event loop next runs.
    QTRY_COMPARE(m_tab->findChild<QLabel *>(QStringLiteral("inventoryItemCount"))->text(), QStringLiteral("0"));
    QTRY_COMPARE(m_tab->findChild<QLabel *>(QStringLiteral("inventoryLowStockCount"))->text(), QStringLiteral("0"));
    QTRY_COMPARE(m_tab->findChild<QLabel *>(QStringLiteral("inventoryTotalValue"))->text(), QStringLiteral("€ 0.00"));
}

void TestInventoryTab::quantityEditRecordsACorrection()
{
    stock({stockItem(1, 250, 0.01)});
    QCOMPARE(m_tab->table()->rowCount(), 1);
    // Created after stock(), so the counts below cover the edit and not the signals sent when the
    // items were put in.
    QSignalSpy lots(m_session.get(), &AppSession::lotStoreChanged);
    QSignalSpy items(m_session.get(), &AppSession::inventoryChanged);
    // Writing the edit role is how an item delegate commits a value, so this takes the same route
    // as typing without opening an editor.
    m_tab->table()->item(0, int(InventoryColumn::Quantity))->setData(Qt::EditRole, 300.0);
    QCOMPARE(m_session->inventoryItems()[0].quantity, 300.0);
    QCOMPARE(m_session->inventoryLedger().size(), 1);
    const InventoryTransaction &entry = m_session->inventoryLedger()[0];
    QCOMPARE(entry.transactionType, InventoryTransactionType::ManualCorrection);
    QCOMPARE(entry.source, QStringLiteral("user"));
    // The ledger holds the change, not the new amount: 300 - 250 = 50.
    QCOMPARE(entry.lines[0].quantityDelta, 50.0);
    // One signal of each kind for one edit. A second would mean that the correction was applied or
    // announced twice.
    QCOMPARE(lots.count(), 1);
    QCOMPARE(items.count(), 1);
    // The value is worked out again from the new quantity: 300 g at 0.01 per g is 3.00.
    QCOMPARE(cellText(0, InventoryColumn::Value), QStringLiteral("€ 3.00"));
    QCOMPARE(m_tab->table()->item(0, int(InventoryColumn::Quantity))->data(NumericDelegate::kDisplayTextRole).toString(),
             QStringLiteral("300.0 g"));
    QVERIFY(m_messages.isEmpty());
}

void TestInventoryTab::lotTrackedQuantityIsRefused()
{
    stock({stockItem(2, 40)});
    // The 40 g belong to an ingredient that is in transition to lots. Its quantity has to agree
    // with its lot data, so a number typed into the table may not change it alone.
    InventoryLotStore store;
    store.itemStates = {itemState(2, LotTrackingMode::HybridTransition, 40)};
    m_session->setLotStore(store);
    m_tab->table()->item(0, int(InventoryColumn::Quantity))->setData(Qt::EditRole, 10.0);
    QCOMPARE(m_messages, QStringList{"Lot-tracked ingredient: Quantity for lot-tracked ingredients is managed via "
                                     "Manage Lots."});
    QCOMPARE(m_session->inventoryItems()[0].quantity, 40.0);
    QVERIFY(m_session->inventoryLedger().isEmpty());
    // The typed 10 was already in the cell when the edit was refused, so the tab has to write the
    // stored 40 back.
    QCOMPARE(m_tab->table()->item(0, int(InventoryColumn::Quantity))->data(Qt::EditRole).toDouble(), 40.0);
}

void TestInventoryTab::perKgCostEntry()
{
    // Changing the setting does not by itself redraw this tab; applySettings() is what makes it
    // take the new cost unit over.
    QVERIFY(m_settings->setSetting(SettingKey::InventoryCostPerKg, true).ok);
    m_tab->applySettings();
    stock({stockItem(1, 100)});
    m_tab->table()->item(0, int(InventoryColumn::Cost))->setData(Qt::EditRole, 12.5);
    // Costs are stored per gram whatever the table shows: 12.5 per kg / 1000 = 0.0125 per g. The
    // value column then gives 100 g x 0.0125 = 1.25.
    QCOMPARE(m_session->inventoryItems()[0].costPerUnit, 0.0125);
    QCOMPARE(m_tab->table()->item(0, int(InventoryColumn::Cost))->data(Qt::EditRole).toDouble(), 12.5);
    QCOMPARE(cellText(0, InventoryColumn::Value), QStringLiteral("€ 1.25"));
    // A cost is no stock movement, so editing it leaves the ledger alone.
    QVERIFY(m_session->inventoryLedger().isEmpty());
}

// Works on the delegate alone, with a one-cell model. An editor shows fewer digits than the model
// may hold, so opening and closing it without a change must not write the rounded number back.
void TestInventoryTab::untouchedCostEditorWritesNothing()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), 0.0125, Qt::EditRole);
    NumericDelegate delegate(2, 0, 1000000);
    QWidget parent;
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    delegate.setEditorData(editor.get(), model.index(0, 0));
    auto *spin = qobject_cast<QDoubleSpinBox *>(editor.get());
    QVERIFY(spin);
    // 0.0125 at two decimals shows as 0.01. Writing that back would lower the cost by a fifth,
    // although nobody had typed anything.
    QCOMPARE(spin->value(), 0.01);
    delegate.setModelData(editor.get(), &model, model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toDouble(), 0.0125);
    // The counterpart: once the value in the editor has really changed, it is written.
    spin->setValue(0.02);
    delegate.setModelData(editor.get(), &model, model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toDouble(), 0.02);
    // A one-decimal quantity editor left alone makes no 0.04 g correction.
    model.setData(model.index(0, 0), 250.04, Qt::EditRole);
    NumericDelegate quantity(1, 0, 1000000);
    delegate.setEditorData(editor.get(), model.index(0, 0));
    quantity.setEditorData(editor.get(), model.index(0, 0));
    quantity.setModelData(editor.get(), &model, model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0), Qt::EditRole).toDouble(), 250.04);
}

void TestInventoryTab::refusedEditIsShownAndNothingStored_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<double>("typed");
    QTest::addColumn<QString>("reason");
    QTest::addRow("negative cost") << int(InventoryColumn::Cost) << -0.5 << "cannot be below zero";
    QTest::addRow("negative minimum") << int(InventoryColumn::Min) << -20.0 << "cannot be below zero";
    // Not a number needs a check of its own: every ordering comparison with it is false, so a test
    // for "below zero" lets it through. Infinity, in the next row, is likewise above zero and yet
    // no usable amount.
    QTest::addRow("cost no number") << int(InventoryColumn::Cost) << qQNaN() << "must be a number";
    QTest::addRow("minimum no number") << int(InventoryColumn::Min) << qInf() << "must be a number";
}

void TestInventoryTab::refusedEditIsShownAndNothingStored()
{
    QFETCH(int, column);
    QFETCH(double, typed);
    QFETCH(QString, reason);
    InventoryItem kept = stockItem(1, 250, 0.01);
    kept.minStock = 100.0;
    stock({kept});
    // Read from the cell, not worked out, so the same check serves the cost and the minimum
    // column, whichever the row names.
    const double shownBefore = m_tab->table()->item(0, column)->data(Qt::EditRole).toDouble();
    QSignalSpy changed(m_session.get(), &AppSession::inventoryChanged);

    // Set as the numeric editor writes it (the editor itself bounds what a user can type).
    m_tab->table()->item(0, column)->setData(Qt::EditRole, typed);

    // Exactly one message: restoring the cell's old value also changes the cell, and that must not
    // be taken for a second edit.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().contains(reason), qPrintable(m_messages.first()));
    // No change signal either, so nothing that listens to the session is told of an edit that was
    // refused.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_session->inventoryItems().at(0).costPerUnit, 0.01);
    QCOMPARE(m_session->inventoryItems().at(0).minStock, 100.0);
    // The cell shows the kept value again, not what was refused.
    QCOMPARE(m_tab->table()->item(0, column)->data(Qt::EditRole).toDouble(), shownBefore);
}

void TestInventoryTab::cellEditors_data()
{
    QTest::addColumn<int>("precision");
    QTest::addColumn<int>("costDecimals");
    // The display decimals round money, not what is typed: a per-gram cost needs its digits at any setting.
    QTest::addRow("precision 8") << 8 << 6;
    // Two display decimals would round a cost of 0.0125 to 0.01; with six in the editor it can be
    // typed in full.
    QTest::addRow("precision 2") << 2 << 6;
    QTest::addRow("precision -1") << -1 << 6;
}

void TestInventoryTab::cellEditors()
{
    QFETCH(int, precision);
    QFETCH(int, costDecimals);
    // As a settings file may hold it: the controls never offer 8 or -1.
    AppSettings read = m_session->settings();
    read.precision = precision;
    // Goes straight to the session and not through the settings workbench, so that a value out of
    // the usual range reaches the tab.
    m_session->setSettings(read);
    m_tab->applySettings();
    auto *cost = qobject_cast<NumericDelegate *>(m_tab->table()->itemDelegateForColumn(int(InventoryColumn::Cost)));
    auto *quantity =
        qobject_cast<NumericDelegate *>(m_tab->table()->itemDelegateForColumn(int(InventoryColumn::Quantity)));
    // itemDelegateForColumn gives null for a column without a delegate, and the cast gives null
    // for one of another type. Both are caught here before they are used.
    QVERIFY(cost && quantity);
    QCOMPARE(cost->decimals(), costDecimals);
    QCOMPARE(quantity->decimals(), 1);
    QCOMPARE(quantity->maximum(), 1000000.0);
}

void TestInventoryTab::typedCellIsStoredAndShown_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");
    // The stored value is a plain number; the shown text has the formatting added, here one
    // decimal and the unit.
    QTest::addRow("quantity") << int(InventoryColumn::Quantity) << "740" << QVariant(740.0) << "740.0 g";
    QTest::addRow("cost") << int(InventoryColumn::Cost) << "0.02" << QVariant(0.02) << "0.02";
    QTest::addRow("minimum") << int(InventoryColumn::Min) << "120" << QVariant(120.0) << "120.0";
    QTest::addRow("supplier") << int(InventoryColumn::Supplier) << "Acme" << QVariant(QStringLiteral("Acme"))
                              << "Acme";
}

void TestInventoryTab::typedCellIsStoredAndShown()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    // The table takes each typed value at once: it must do so without taking the editor from under the view.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("closeEditor|commitData")));
    // Two rows, of which the second is edited. The first shows at the end whether the value went
    // to the wrong row.
    stock({stockItem(0, 250, 0.01), stockItem(1, 80, 0.01)});
    m_tab->show();
    // Keys reach a cell editor only in a window that is really on the screen, so the test waits
    // for it to be exposed.
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    QTableWidget *table = m_tab->table();
    QVERIFY(typeIntoCell(table, 1, column, typed));

    const InventoryItem &item = m_session->inventoryItems().at(1);
    // Picks the field that belongs to the column under test. Both sides are QVariants, so one
    // comparison covers the numbers and the supplier's text.
    const QVariant kept = column == int(InventoryColumn::Quantity) ? QVariant(item.quantity)
                        : column == int(InventoryColumn::Cost)     ? QVariant(item.costPerUnit)
                        : column == int(InventoryColumn::Min)      ? QVariant(item.minStock)
                                                                   : QVariant(item.supplier);
    QCOMPARE(kept, stored);
    // A number shows its formatted text; the supplier its own.
    const auto shownText = [table, column] {
        const QTableWidgetItem *cell = table->item(1, column);
        const QVariant formatted = cell ? cell->data(NumericDelegate::kDisplayTextRole) : QVariant();
        // A numeric cell keeps its formatted text under a role of its own; where that role is not
        // set, as for the supplier, the cell's plain text is what shows.
        return formatted.isValid() ? formatted.toString() : cell ? cell->text() : QString();
    };
    QTRY_COMPARE(shownText(), shown);
    // The other row is as it was.
    QCOMPARE(m_session->inventoryItems().at(0).quantity, 250.0);
}

void TestInventoryTab::typedNumberUnderLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    // What the item holds afterwards. For a refused entry that is the amount it started with:
    // quantity 80, cost 0.01 or minimum 0.
    QTest::addColumn<double>("stored");
    // Empty means that the entry is taken and no toast appears; otherwise a toast has to contain
    // this text together with what was typed.
    QTest::addColumn<QString>("refusal");
    const int quantity = int(InventoryColumn::Quantity);
    const int cost = int(InventoryColumn::Cost);
    const int minimum = int(InventoryColumn::Min);
    // The cell reads as the recipe editor does: a leading 0 is never a group of thousands.
    QTest::addRow("de: cost 0,004") << "de_DE" << cost << "0,004" << 0.004 << QString();
    QTest::addRow("de: cost 0.004") << "de_DE" << cost << "0.004" << 0.004 << QString();
    QTest::addRow("en: cost 0,004") << "en_US" << cost << "0,004" << 0.004 << QString();
    QTest::addRow("en: cost 0.004") << "en_US" << cost << "0.004" << 0.004 << QString();
    // With both signs present there is no doubt: the last one is the decimal sign and the other
    // separates groups, so 1.250,5 is 1250.5, as 1,250.5 is in the next row.
    QTest::addRow("de: quantity 1.250,5") << "de_DE" << quantity << "1.250,5" << 1250.5 << QString();
    QTest::addRow("en: quantity 1,250.5") << "en_US" << quantity << "1,250.5" << 1250.5 << QString();
    // A German group sign before a single digit cannot close a group of three, so it is read as a
    // decimal point: 12.5.
    QTest::addRow("de: minimum 12.5") << "de_DE" << minimum << "12.5" << 12.5 << QString();
    // A digit-group sign before three digits reads two ways: refused with both readings.
    QTest::addRow("de: quantity 1.500") << "de_DE" << quantity << "1.500" << 80.0 << "1,5 or 1500";
    // 1,250 is 1250 when the comma groups digits and 1.25 when it is a decimal sign. The two
    // differ by a factor of 1000, so neither is chosen for the user.
    QTest::addRow("en: minimum 1,250") << "en_US" << minimum << "1,250" << 0.0 << "1.25 or 1250";
    // Groups of other than three digits are no number: the cell keeps its value.
    QTest::addRow("de: quantity 1.23.456") << "de_DE" << quantity << "1.23.456" << 80.0 << "is not a number";
    QTest::addRow("en: cost 1,2,5") << "en_US" << cost << "1,2,5" << 0.01 << "is not a number";
}

void TestInventoryTab::typedNumberUnderLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(QString, refusal);
    // A default-constructed QLocale is a copy of the current default, kept here to be put back.
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    // The checks below return early when they fail. The guard restores the process-wide locale on
    // that way out too; without it a failed row would change the language of the tests after it.
    const auto restore = qScopeGuard([&before] { QLocale::setDefault(before); });
    stock({stockItem(0, 250, 0.01), stockItem(1, 80, 0.01)});
    // In a main window, as in the program: a refusal is a toast over it.
    QMainWindow window;
    window.resize(1280, 800);
    // The main window becomes the owner through setCentralWidget and deletes the tab at the end of
    // the test. The unique_ptr has to let go of it, or the tab would be deleted twice.
    InventoryTab *tab = m_tab.release();
    window.setCentralWidget(tab);
    // Widgets that exist already do not follow a new default locale. Setting it on the window
    // passes it down to the tab and its children.
    window.setLocale(QLocale(language));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(typeIntoCell(tab->table(), 1, column, typed));

    const InventoryItem &item = m_session->inventoryItems().at(1);
    const double kept = column == int(InventoryColumn::Quantity) ? item.quantity
                        : column == int(InventoryColumn::Cost)   ? item.costPerUnit
                                                                 : item.minStock;
    QVERIFY2(qAbs(kept - stored) < 1e-12, qPrintable(QStringLiteral("\"%1\" stored as %2").arg(typed).arg(kept)));
    QStringList toasts;
    // Collects the text of the labels in the toasts that are open, both to search in and to print
    // when a check fails.
    for (ToastWidget *toast : ToastWidget::openToasts()) {
        for (QLabel *label : toast->findChildren<QLabel *>())
            toasts << label->text();
    }
    if (refusal.isEmpty()) {
        QVERIFY2(toasts.isEmpty(), qPrintable(toasts.join(QStringLiteral(" | "))));
    } else {
        // Typed text and reason must stand in the same toast; finding them spread over two would
        // not do.
        QVERIFY2(std::any_of(toasts.cbegin(), toasts.cend(),
                             [&](const QString &text) { return text.contains(typed) && text.contains(refusal); }),
                 qPrintable(toasts.join(QStringLiteral(" | "))));
    }
}

// Removes two rows that are not neighbours and takes it back in one step. The items must return to
// their old places, not to the end of the list.
void TestInventoryTab::removeTwoRowsAndUndo()
{
    QList<InventoryItem> items;
    for (int i = 0; i < 7; ++i)
        items << stockItem(i, 10 + i);
    stock(items);
    bool asked = false;
    // Stands in for the modal question. The wording has to contain the number of rows, 2, for
    // `asked` to become true.
    m_tab->setRemovalConfirmer([&asked](const UiDestructiveConfirmation &c) {
        asked = c.question.contains(QLatin1String("2"));
        return true;
    });
    m_tab->table()->selectRow(2);
    // selectRow() on its own would replace the selection, so row 5 is added to row 2 through the
    // selection model.
    m_tab->table()->selectionModel()->select(m_tab->table()->model()->index(5, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_tab->removeSelectedInventoryItem();
    QVERIFY(asked);
    QCOMPARE(m_session->inventoryItems().size(), 5);
    QCOMPARE(m_tab->table()->rowCount(), 5);
    QSignalSpy changed(m_session.get(), &AppSession::inventoryChanged);
    m_tab->undoLastRemoval();
    // Both items come back with a single change signal: one removal is one step to undo, however
    // many rows it took.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_session->inventoryItems().size(), 7);
    // Item i was created with ingredient index i, so equal numbers prove the original order, with
    // 2 and 5 back in the middle.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(m_session->inventoryItems()[i].ingredientIndex, i);
    // The undo is used up by now. A further call must do nothing, not even announce a change, so
    // the count stays at 1.
    m_tab->undoLastRemoval();
    QCOMPARE(changed.count(), 1);
}

void TestInventoryTab::declinedRemovalKeepsTheUndo()
{
    stock({stockItem(0, 1), stockItem(1, 1), stockItem(2, 1), stockItem(3, 1)});
    // A single row is asked about too, by its name.
    QStringList questions;
    m_tab->setRemovalConfirmer([&questions](const UiDestructiveConfirmation &c) {
        questions << c.question;
        return true;
    });
    m_tab->table()->selectRow(1);
    m_tab->removeSelectedInventoryItem();
    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions.first().startsWith(QLatin1String("Remove ")) && !questions.first().contains(QLatin1String("selected")),
             qPrintable(questions.first()));
    // The first removal is confirmed and leaves one step to undo; the refused one below must
    // neither replace nor drop it.
    QCOMPARE(m_tab->undoableRemovals(), 1);
    m_tab->setRemovalConfirmer([](const UiDestructiveConfirmation &) { return false; });
    // Three rows are left and all are selected, so a removal that ignored the answer would empty
    // the table.
    m_tab->table()->selectAll();
    m_tab->removeSelectedInventoryItem();
    QCOMPARE(m_session->inventoryItems().size(), 3);
    QCOMPARE(m_tab->undoableRemovals(), 1);
}

void TestInventoryTab::batchCommitAndReversal()
{
    // A batch is deducted by the batch commit through the session, never by the tab: the table shows what it left.
    stock({stockItem(1, 100), stockItem(2, 5)});
    SessionBatchInventory inventory(*m_session);
    QVERIFY(inventory.commitBatchConsumption({1}, {30}, QStringLiteral("B-1"), {}).ok);
    // The same batch again is the same request: answered, not deducted twice.
    QVERIFY(inventory.commitBatchConsumption({1}, {30}, QStringLiteral("B-1"), {}).ok);
    // Two calls with the id B-1 take 30 g once: 100 - 30 = 70, not 40.
    QCOMPARE(m_session->inventoryItems()[0].quantity, 70.0);
    QCOMPARE(m_tab->table()->item(0, int(InventoryColumn::Quantity))->data(Qt::EditRole).toDouble(), 70.0);

    // The id is what makes a repeated request recognisable and a later reversal possible, so an
    // empty one is refused before any stock is touched.
    const BatchInventoryResult withoutId = inventory.commitBatchConsumption({1}, {30}, QString(), {});
    QVERIFY(!withoutId.ok);
    QCOMPARE(withoutId.message, QStringLiteral("A batch needs an id before its stock can be deducted."));
    // All or nothing: 10 g of item 1 are there, but item 2 has 5 g where 6 are asked for. The
    // result names item 2 as the shortage, and item 1 stays at 70 instead of dropping to 60.
    const BatchInventoryResult shortage = inventory.commitBatchConsumption({1, 2}, {10, 6}, QStringLiteral("B-2"), {});
    QVERIFY(!shortage.ok);
    QCOMPARE(shortage.shortage.ingredientIndex, 2);
    QCOMPARE(m_session->inventoryItems()[0].quantity, 70.0);

    QVERIFY(inventory.reverseBatchCommit(QStringLiteral("B-1")).ok);
    QCOMPARE(m_session->inventoryItems()[0].quantity, 100.0);
    QCOMPARE(m_tab->table()->item(0, int(InventoryColumn::Quantity))->data(Qt::EditRole).toDouble(), 100.0);
    // The reversal has already been made. A second one must fail, as it would otherwise add the 30
    // g once more and leave 130.
    const BatchInventoryResult again = inventory.reverseBatchCommit(QStringLiteral("B-1"));
    QVERIFY(!again.ok);
    QCOMPARE(again.message, QStringLiteral("No BatchCommit transaction found for this batch."));
}

void TestInventoryTab::websitesOpenOnlyWebAddresses_data()
{
    QTest::addColumn<QString>("website");
    QTest::addColumn<QString>("opened");
    // An address without a scheme is taken as a web address and gets https in front of it.
    QTest::addRow("bare host") << "shop.example/krill" << "https://shop.example/krill";
    // Website text may come from an imported file. Schemes other than the web's are not handed to
    // the system, which could open a local file or run something; the row expects a message
    // instead.
    QTest::addRow("file") << "file:///etc/passwd" << "";
    QTest::addRow("javascript") << "javascript:x" << "";
}

void TestInventoryTab::websitesOpenOnlyWebAddresses()
{
    QFETCH(QString, website);
    QFETCH(QString, opened);
    InventoryItem item = stockItem(1, 1);
    item.supplierWebsite = website;
    stock({item});
    // The signal is sent directly, which stands for a mouse click on the cell without the need for
    // a visible window.
    emit m_tab->table()->cellClicked(0, int(InventoryColumn::Website));
    if (opened.isEmpty()) {
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(m_messages.size(), 1);
        QVERIFY2(m_messages[0].contains(QLatin1String("http")), qPrintable(m_messages[0]));
    } else {
        QCOMPARE(m_opened, QList<QUrl>{QUrl(opened)});
        QVERIFY(m_messages.isEmpty());
    }
}

// Follows one ingredient through the lot manager: create, adjust, archive, and finally the
// transfer to the session. The dialog works on a captured context, so the session's stock changes
// only when that context is applied at the end.
void TestInventoryTab::lotManagerActionsRecord()
{
    stock({stockItem(3, 100)});
    // Declared before the dialog, which keeps a pointer to it and reads and writes it during the
    // whole test.
    InventoryTransactionContext context = m_session->captureTransactionContext();
    InventoryLotManagerDialog dialog(3, "Krill Meal", "krill_meal", "g", "Acme", &context);
    QStringList warnings;
    dialog.setMessagePresenter([&warnings](QMessageBox::Icon, const QString &, const QString &text) { warnings << text; });
    QVERIFY(!dialog.changed());
    // The template already carries a lot id. The test goes on using that id to adjust and archive
    // the lot it creates.
    InventoryLot lot = dialog.newLotTemplate();
    lot.initialQuantity = 50;
    lot.remainingQuantity = 50;
    QVERIFY(dialog.createLotFrom(lot));
    QVERIFY(dialog.changed());
    QCOMPARE(context.ledger.size(), 1);
    // A new lot adds to the stock: 100 g outside lots + 50 g in the lot = 150.
    QCOMPARE(context.items[0].quantity, 150.0);
    QCOMPARE(dialog.lotTable()->rowCount(), 1);
    // The same amount and reason twice are two separate events. Each gets its own ledger entry,
    // making 3 in all, and the lot falls from 50 to 40; unlike a repeated batch id, they are not
    // treated as one request.
    QVERIFY(dialog.adjustLot(lot.lotId, -5, "spill"));
    QVERIFY(dialog.adjustLot(lot.lotId, -5, "spill"));
    QCOMPARE(context.ledger.size(), 3);
    QCOMPARE(context.lotStore.findLot(lot.lotId)->remainingQuantity, 40.0);
    // The lot's stock reads as the inventory table reads the item's: to a tenth of a gram.
    QCOMPARE(dialog.lotTable()->item(0, 2)->text(), QStringLiteral("40.0"));
    // What is available in the lots is theirs: the 100 g outside them are named on a line of their own.
    QVERIFY2(dialog.summaryText().contains(QLatin1String("In lots: 40.0 g (40.0 available) in 1 lot")),
             qPrintable(dialog.summaryText()));
    // Archiving takes the rest of the lot out of stock and is itself a ledger entry, the fourth.
    // The row stays in the table and shows the new status.
    QVERIFY(dialog.archiveLot(lot.lotId));
    QCOMPARE(context.ledger.size(), 4);
    QCOMPARE(dialog.lotTable()->item(0, 5)->text(), QStringLiteral("Archived"));
    // An unknown id is reported and changes nothing, which the total of six entries at the end
    // confirms.
    QVERIFY(!dialog.archiveLot(QStringLiteral("missing")));
    QCOMPARE(warnings, QStringList{"Lot not found."});
    // Plain words: what the stock is, and what of it is outside the lots.
    QVERIFY2(dialog.summaryText().startsWith(QLatin1String("Stock partly in lots: ")), qPrintable(dialog.summaryText()));
    QVERIFY2(dialog.summaryText().contains(QLatin1String("Not in any lot: 100.0 g")), qPrintable(dialog.summaryText()));
    // The lot is shown by the number the user gave it, the generated id only in its tool tip.
    {
        InventoryLot numbered = dialog.newLotTemplate();
        numbered.supplierLotNumber = QStringLiteral("BC-2412");
        numbered.initialQuantity = 10;
        numbered.remainingQuantity = 10;
        QVERIFY(dialog.createLotFrom(numbered));
        QList<QTableWidgetItem *> shown = dialog.lotTable()->findItems(QStringLiteral("BC-2412"), Qt::MatchExactly);
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first()->toolTip().contains(numbered.lotId));
        // The generated id must not turn up as a cell's text in shortened form either, here its
        // first 12 characters.
        QVERIFY(dialog.lotTable()->findItems(numbered.lotId.left(12), Qt::MatchExactly).isEmpty());
        QVERIFY(dialog.archiveLot(numbered.lotId));
    }

    m_session->applyTransactionContext(context);
    // Six entries: two lots created, two adjustments and two lots archived. The stock ends where
    // it began: 100 + 50 - 5 - 5 - 40 + 10 - 10 = 100.
    QCOMPARE(m_session->inventoryLedger().size(), 6);
    QCOMPARE(m_session->inventoryItems()[0].quantity, 100.0);
}

void TestInventoryTab::lotManagerSuggestionsWithoutLots()
{
    InventoryTransactionContext context;
    InventoryLotManagerDialog dialog(3, "Krill Meal", "krill_meal", "g", QString(), &context);
    // With no lots there is nothing to suggest, and the dialog says so instead of leaving the text
    // blank.
    dialog.suggestFefo();
    QCOMPARE(dialog.suggestionText(), QStringLiteral("FEFO suggestion (not applied):\n(none)"));
    // Without a context the dialog can still be built, but it has no data: the summary is empty,
    // and an adjustment gives false and marks nothing as changed.
    InventoryLotManagerDialog without(3, "Krill Meal", "krill_meal", "g", QString(), nullptr);
    QVERIFY(without.summaryText().isEmpty());
    QVERIFY(!without.adjustLot("x", 5, "r"));
    QVERIFY(!without.changed());
}

void TestInventoryTab::startFromZeroAsksAndDoesIt_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("quantity");
    // 100 g outside the lots and a 40 g lot: only the lot is left after "Yes".
    QTest::addRow("yes") << "Yes" << 40.0;
    QTest::addRow("cancel") << "Cancel" << 140.0;
}

void TestInventoryTab::startFromZeroAsksAndDoesIt()
{
    QFETCH(QString, answer);
    QFETCH(double, quantity);
    InventoryTransactionContext context;
    // The item's total has to agree with its parts: 100 g outside the lots, given in the item
    // state, and 40 g in lot L make 140.
    context.items = {stockItem(3, 140)};
    context.lotStore.itemStates = {itemState(3, LotTrackingMode::HybridTransition, 100)};
    context.lotStore.lots = {stockLot("L", 3, 40)};
    InventoryLotManagerDialog dialog(3, "Krill Meal", "krill_meal", "g", QString(), &context);
    const QString question = answerFirstBox(&dialog, answer, [&dialog] { dialog.confirmStartFromZero(); });
    // It asks first, with what it is going to set to zero.
    QVERIFY2(question.contains(QLatin1String("100.0 g of Krill Meal")), qPrintable(question));
    QCOMPARE(context.items[0].quantity, quantity);
    // A cancelled question must leave the dialog unchanged, since changed() is what tells whether
    // there is anything to take over.
    QCOMPARE(dialog.changed(), answer == QLatin1String("Yes"));
    if (dialog.changed()) {
        // Once nothing is left outside the lots, the summary's opening changes from "Stock partly
        // in lots" to "Stock in lots".
        QCOMPARE(context.lotStore.findItemState(3)->unallocatedLegacyQuantity, 0.0);
        QVERIFY2(dialog.summaryText().startsWith(QLatin1String("Stock in lots: ")), qPrintable(dialog.summaryText()));
    }
}

void TestInventoryTab::archivingALotAsksFirst_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("quantity");
    QTest::addRow("yes") << "Yes" << 0.0;
    QTest::addRow("cancel") << "Cancel" << 750.0;
}

void TestInventoryTab::archivingALotAsksFirst()
{
    QFETCH(QString, answer);
    QFETCH(double, quantity);
    InventoryTransactionContext context;
    context.items = {stockItem(3, 750)};
    context.lotStore.itemStates = {itemState(3, LotTrackingMode::LotTracked)};
    InventoryLot lot = stockLot("L", 3, 750);
    lot.supplierLotNumber = QStringLiteral("BC-2412");
    context.lotStore.lots = {lot};
    InventoryLotManagerDialog dialog(3, "Krill Meal", "krill_meal", "g", QString(), &context);
    // archiveSelectedLot() works on the table's selection, so a row has to be selected before it
    // is called.
    dialog.lotTable()->selectRow(0);
    const QString question = answerFirstBox(&dialog, answer, [&dialog] { dialog.archiveSelectedLot(); });
    // It names the lot and what leaves the stock before anything is taken out.
    QVERIFY2(question.contains(QLatin1String("BC-2412")) && question.contains(QLatin1String("750.0 g")),
             qPrintable(question));
    // The item's 750 g are all in this one lot, so archiving it leaves 0; cancelling leaves the
    // full 750.
    QCOMPARE(context.items[0].quantity, quantity);
    QCOMPARE(dialog.changed(), answer == QLatin1String("Yes"));
    // `lot` is the test's own copy, made before the dialog ran, so its status is still the
    // original one and serves as the expected value for "Cancel".
    QCOMPARE(context.lotStore.findLot(QStringLiteral("L"))->status,
             answer == QLatin1String("Yes") ? InventoryLotStatus::Archived : lot.status);
}

void TestInventoryTab::lotEntryKeepsItsUnitAndStatus()
{
    // 25 in the lot, of which 5 are reserved. Unit and status are then set to values other than
    // the usual ones, so that a dialog filling in its own defaults would be noticed.
    InventoryLot lot = stockLot("L", 3, 25, 5);
    lot.unit = QStringLiteral("kg");
    lot.status = InventoryLotStatus::Reserved;
    InventoryLotEntryDialog entry(lot);
    // Accepted without touching a field: what comes out must be what went in.
    entry.accept();
    QCOMPARE(entry.result(), int(QDialog::Accepted));
    QCOMPARE(entry.lot().unit, QStringLiteral("kg"));
    QCOMPARE(entry.lot().status, InventoryLotStatus::Reserved);
    QCOMPARE(entry.lot().remainingQuantity, 25.0);

    // Through the lot manager, an edit keeps the reservation too.
    InventoryTransactionContext context;
    context.items = {stockItem(3, 25)};
    context.lotStore.itemStates = {itemState(3, LotTrackingMode::LotTracked)};
    context.lotStore.lots = {lot};
    InventoryLotManagerDialog dialog(3, "Krill", "krill", "kg", QString(), &context);
    dialog.applyLotEdit(entry.lot());
    QVERIFY(dialog.changed());
    QCOMPARE(context.lotStore.lots[0].status, InventoryLotStatus::Reserved);
    QCOMPARE(context.lotStore.lots[0].unit, QStringLiteral("kg"));
    // The edit counts as a change to the lot, but the amount is the same. With no stock movement
    // there is nothing for the ledger.
    QVERIFY(context.ledger.isEmpty());
}

void TestInventoryTab::lotEntryRefusesAnInvalidLot()
{
    InventoryLot lot = stockLot("L", 3, 25, 20);
    InventoryLotEntryDialog entry(lot);
    QStringList warnings;
    entry.setWarningPresenter([&warnings](const QString &title, const QString &text) { warnings << title + ": " + text; });
    // 20 of the 25 are reserved, and the new amount is 10. More would be reserved than is there,
    // so the lot must not be saved.
    entry.quantityEdit()->setValue(10);
    entry.accept();
    // Rejected is also the result of a dialog that was not closed yet, so this says that accept()
    // stopped at the check and did not finish the dialog.
    QCOMPARE(entry.result(), int(QDialog::Rejected));
    QCOMPARE(warnings, QStringList{"Invalid lot: Reserved quantity cannot exceed remaining."});
}

void TestInventoryTab::lotEntryTakesTheTablesCostUnit_data()
{
    QTest::addColumn<bool>("perKg");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");
    // Held per g or ml whatever unit the dialog shows. The "No" row has 11.5 here too, because
    // lot() reflects what stands in the fields; that it was not saved is told by the dialog's
    // result.
    QTest::addColumn<double>("storedPerUnit");
    QTest::addColumn<QString>("unitText");

    // The invoice's 11.50 per kg, typed where the table shows €/kg, is 0.0115 per g.
    QTest::addRow("per kg") << true << "g" << "11.50" << "" << false << true << 0.0115 << "€/kg";
    // For a volume the large unit is the litre: 4.20 per L / 1000 = 0.0042 per ml.
    QTest::addRow("per litre") << true << "ml" << "4.20" << "" << false << true << 0.0042 << "€/L";
    QTest::addRow("per gram") << false << "g" << "0.0115" << "" << false << true << 0.0115 << "€/g";
    // The same 11.50 where the table shows €/g would value 2.5 kg at 28,750: asked, not taken silently.
    QTest::addRow("per gram, a price per kg typed, No") << false << "g" << "11.50" << "No" << true << false << 11.5 << "€/g";
    // 11.50 per g is some 960 times the item's 0.01193, about the factor between gram and
    // kilogram. After "Yes" it is taken as typed and not converted.
    QTest::addRow("per gram, a price per kg typed, Yes") << false << "g" << "11.50" << "Yes" << true << true << 11.5 << "€/g";
}

void TestInventoryTab::lotEntryTakesTheTablesCostUnit()
{
    QFETCH(bool, perKg);
    QFETCH(QString, unit);
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(bool, saved);
    QFETCH(double, storedPerUnit);
    QFETCH(QString, unitText);

    InventoryLot lot = stockLot("L", 3, 2500);
    lot.unit = unit;
    // The item costs 11.93 per kg (0.01193 per g or ml).
    InventoryLotEntryDialog entry(lot, LotCostEntry{perKg, QStringLiteral("EUR"), 0.01193});
    QStringList questions;
    // Records the question and answers with the row's choice. Rows that expect no question have an
    // empty answer, which would count as No, so an unexpected question would also keep the lot
    // from being saved.
    entry.setQuestionPresenter([&](const QString &, const QString &text) {
        questions << text;
        return answer == QLatin1String("Yes");
    });
    entry.show();
    QCOMPARE(entry.unitCostUnitText(), unitText);
    QCOMPARE(entry.findChild<QLabel *>(QStringLiteral("lotUnitCostUnit"))->text(), unitText);
    entry.unitCostCheck()->setChecked(true);
    // Selecting the old text first makes the typed digits replace it; otherwise they would be
    // inserted into the number already there.
    entry.unitCostEdit()->selectAll();
    QTest::keyClicks(entry.unitCostEdit(), typed);
    entry.accept();
    // Checked before questions.first() is used below, which needs a list that is not empty.
    QCOMPARE(questions.size(), asked ? 1 : 0);
    if (asked)
        QVERIFY2(questions.first().contains(QStringLiteral("28750")) || questions.first().contains(QStringLiteral("28,750")),
                 qPrintable(questions.first()));
    QCOMPARE(entry.result(), saved ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QVERIFY2(qAbs(entry.lot().unitCost - storedPerUnit) < 1e-12,
             qPrintable(QStringLiteral("%1 vs %2").arg(entry.lot().unitCost, 0, 'g', 12).arg(storedPerUnit)));
}

void TestInventoryTab::historyDialogFiltersByIngredient()
{
    QList<InventoryTransaction> ledger;
    // The filter "1" is to find 1, 10, 12 and 21 but not 5, which gives four rows. It thus matches
    // part of the index and not just the whole number.
    for (const int index : {1, 10, 12, 21, 5}) {
        InventoryTransaction entry;
        entry.transactionId = QStringLiteral("itx.%1").arg(index);
        entry.createdAtUtc = QDateTime::currentDateTimeUtc();
        InventoryBalanceSnapshot snapshot;
        snapshot.ingredientIndex = index;
        snapshot.inventoryItemId = QString::number(index);
        entry.balanceSnapshots = {snapshot};
        ledger << entry;
    }
    InventoryTransactionHistoryDialog dialog(ledger);
    QCOMPARE(dialog.table()->rowCount(), 5);
    dialog.ingredientFilter()->setText(QStringLiteral("1"));
    QCOMPARE(dialog.table()->rowCount(), 4);
}

void TestInventoryTab::columnsFitTheWindow_data()
{
    QTest::addColumn<int>("windowWidth");
    QTest::addRow("1280 px") << 1280;
    QTest::addRow("1920 px") << 1920;
}

void TestInventoryTab::columnsFitTheWindow()
{
    QFETCH(int, windowWidth);
    stock({stockItem(1, 100, 0.0125)});
    m_tab->resize(windowWidth, 800);
    // Column widths are fitted to the viewport, which has its real size only after the window has
    // been laid out and shown.
    m_tab->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_tab.get()));
    const QTableWidget *table = m_tab->table();
    int total = 0;
    for (int column = 0; column < table->columnCount(); ++column)
        total += table->columnWidth(column);
    // No sideways scrolling, and a wide window's room goes to the columns, not to blank space.
    QVERIFY2(total <= table->viewport()->width(), qPrintable(QStringLiteral("%1 > %2").arg(total).arg(table->viewport()->width())));
    // Up to 2 pixels may be left over, which allows for rounding when the width is shared out
    // among the columns.
    QVERIFY(total >= table->viewport()->width() - 2);
    QVERIFY(table->columnWidth(int(InventoryColumn::Ingredient)) >= 160);
}

void TestInventoryTab::historyDialogSaysWhyItIsEmpty_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("batchFilter");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("note");
    QTest::addRow("nothing recorded") << 0 << QString() << 0
                                      << "No stock movements are recorded yet. Batches, lot changes, corrections "
                                         "and imports appear here.";
    // With an empty ledger the filter is not the reason for the empty table, so the note still
    // says that nothing is recorded.
    QTest::addRow("nothing recorded, filtered") << 0 << "B1" << 0
                                                << "No stock movements are recorded yet. Batches, lot changes, "
                                                   "corrections and imports appear here.";
    QTest::addRow("filtered out") << 2 << "nope" << 0 << "No transactions match these filters.";
    // The entries carry the batch id "B1" and the filter is "b1": upper and lower case make no
    // difference. With rows to show the note is empty.
    QTest::addRow("rows shown") << 2 << "b1" << 2 << QString();
}

void TestInventoryTab::historyDialogSaysWhyItIsEmpty()
{
    QFETCH(int, entries);
    QFETCH(QString, batchFilter);
    QFETCH(int, rows);
    QFETCH(QString, note);

    QList<InventoryTransaction> ledger;
    for (int i = 0; i < entries; ++i) {
        InventoryTransaction entry;
        entry.transactionId = QStringLiteral("itx.%1").arg(i);
        entry.batchId = QStringLiteral("B1");
        entry.createdAtUtc = QDateTime::currentDateTimeUtc();
        InventoryBalanceSnapshot snapshot;
        snapshot.ingredientIndex = 3;
        // The table shows the difference between the two balances: 987.5 - 1000 = -12.5.
        snapshot.previousAggregate = 1000;
        snapshot.newAggregate = 987.5;
        entry.balanceSnapshots = {snapshot};
        ledger << entry;
    }
    InventoryTransactionHistoryDialog dialog(ledger);
    dialog.batchFilter()->setText(batchFilter);
    QCOMPARE(dialog.table()->rowCount(), rows);
    QCOMPARE(dialog.emptyStateText(), note);
    // Rows without a match have no item at (0, 5) to look at, so the cell is checked only when
    // something is shown.
    if (rows > 0) {
        // Quantities line up on the decimal point: right-aligned.
        QCOMPARE(dialog.table()->item(0, 5)->text(), QStringLiteral("-12.5"));
        QVERIFY(dialog.table()->item(0, 5)->textAlignment() & Qt::AlignRight);
    }
}

void TestInventoryTab::costModeToggleKeepsStoredCosts()
{
    QVERIFY(m_settings->setSetting(SettingKey::Currency, QStringLiteral("GBP")).ok);
    m_tab->applySettings();
    stock({stockItem(1, 100, 0.0125)});
    QSignalSpy settings(m_tab.get(), &InventoryTab::settingsChanged);
    // Found by the start of its text, as the rest changes with the currency and the unit. The
    // pointer is kept, so the later clicks do not depend on the label.
    QPushButton *toggle = nullptr;
    for (QPushButton *button : m_tab->findChildren<QPushButton *>())
        if (button->text().startsWith(QLatin1String("Cost:")))
            toggle = button;
    QVERIFY(toggle);
    QCOMPARE(toggle->text(), QStringLiteral("Cost: £/g or ml"));
    toggle->click();
    QCOMPARE(toggle->text(), QStringLiteral("Cost: £/kg or L"));
    QVERIFY(m_session->settings().inventoryCostPerKg);
    // Only the display is converted: 0.0125 per g x 1000 = 12.5 per kg. The stored cost has to
    // stay as it is, or switching back and forth would add rounding errors.
    QCOMPARE(m_tab->table()->item(0, int(InventoryColumn::Cost))->data(Qt::EditRole).toDouble(), 12.5);
    toggle->click();
    // One signal for each of the two clicks.
    QCOMPARE(settings.count(), 2);
    QCOMPARE(m_tab->table()->item(0, int(InventoryColumn::Cost))->data(Qt::EditRole).toDouble(), 0.0125);
    QCOMPARE(m_session->inventoryItems()[0].costPerUnit, 0.0125);
}

void TestInventoryTab::tooltipsFollowTheSwitch()
{
    QVERIFY(m_settings->setSetting(SettingKey::TooltipsEnabled, false).ok);
    m_tab->applySettings();
    for (QPushButton *button : m_tab->findChildren<QPushButton *>()) {
        if (button->text().startsWith(QLatin1String("Cost:")) || button->text() == QLatin1String("Manage Lots"))
            QVERIFY2(button->toolTip().isEmpty(), qPrintable(button->text()));
    }
    // The switch concerns the buttons; a column header's explanation stays even when tooltips are
    // off.
    QCOMPARE(m_tab->table()->horizontalHeaderItem(0)->toolTip(), QStringLiteral("Ingredient name linked to the catalog."));
    QVERIFY(m_settings->setSetting(SettingKey::TooltipsEnabled, true).ok);
    m_tab->applySettings();
    bool costTip = false;
    // Starts from false, so a button that is missing fails the test just as an empty tooltip does.
    for (QPushButton *button : m_tab->findChildren<QPushButton *>())
        if (button->text().startsWith(QLatin1String("Cost:")))
            costTip = !button->toolTip().isEmpty();
    QVERIFY(costTip);
}

void TestInventoryTab::searchHidesRowsAndClearFiltersBringsThemBack()
{
    InventoryItem a = stockItem(0, 10);
    a.supplier = QStringLiteral("acme baits");
    InventoryItem b = stockItem(1, 10);
    b.supplierWebsite = QStringLiteral("shop.example");
    stock({a, b});
    auto *search = m_tab->findChild<QLineEdit *>(QStringLiteral("inventorySearch"));
    QVERIFY(search);
    // The supplier is written "acme baits", so a match for "ACME" shows that case is ignored and
    // that suppliers are searched. Row 1 has no supplier containing it and is hidden.
    search->setText(QStringLiteral("ACME"));
    QVERIFY(!m_tab->table()->isRowHidden(0));
    QVERIFY(m_tab->table()->isRowHidden(1));
    search->setText(QStringLiteral("nothing matches"));
    QVERIFY(m_tab->table()->isRowHidden(0) && m_tab->table()->isRowHidden(1));
    QPushButton *clear = nullptr;
    // Takes the button that is offered at this moment and skips one that is hidden, since it is
    // the state with no matches that should offer it.
    for (QPushButton *button : m_tab->findChildren<QPushButton *>())
        if (button->text() == QLatin1String("Clear Filters") && !button->isHidden())
            clear = button;
    QVERIFY(clear);
    clear->click();
    QVERIFY(search->text().isEmpty());
    // Clearing must bring back both rows, not merely empty the search field.
    QVERIFY(!m_tab->table()->isRowHidden(0) && !m_tab->table()->isRowHidden(1));
}

void TestInventoryTab::actionsTakeOnlyTheRowsThatShow()
{
    // A row selected before a search hid it stays selected in the view: Remove, its key and Manage Lots
    // must not reach it while the user sees other rows.
    InventoryItem hidden = stockItem(0, 10);
    hidden.supplier = QStringLiteral("acme baits");
    InventoryItem shown = stockItem(1, 20);
    shown.supplier = QStringLiteral("hemp house");
    stock({hidden, shown});
    QStringList questions;
    m_tab->setRemovalConfirmer([&questions](const UiDestructiveConfirmation &c) {
        questions << c.question;
        return true;
    });
    QPushButton *remove = nullptr;
    for (QPushButton *button : m_tab->findChildren<QPushButton *>())
        if (button->text() == QLatin1String("Remove"))
            remove = button;
    QVERIFY(remove);
    // Selected while it is still visible, which enables Remove. The search below hides the row
    // without clearing the selection.
    m_tab->table()->selectRow(0);
    QVERIFY(remove->isEnabled());
    auto *search = m_tab->findChild<QLineEdit *>(QStringLiteral("inventorySearch"));
    QVERIFY(search);
    search->setText(QStringLiteral("hemp"));
    QVERIFY(m_tab->table()->isRowHidden(0));
    // Confirms the situation the test is about: the row is hidden and selected at once. Without
    // this, the checks that follow could pass simply because nothing was selected.
    QVERIFY(m_tab->table()->selectionModel()->isRowSelected(0, {}));
    QVERIFY2(!remove->isEnabled(), "Remove stayed enabled for a row the search hid");
    // Called directly, as the key would do, so a disabled button is not the only thing that stops
    // the removal.
    m_tab->removeSelectedInventoryItem();
    QVERIFY2(questions.isEmpty(), qPrintable(questions.join(QLatin1Char('|'))));
    QCOMPARE(m_session->inventoryItems().size(), 2);
    m_tab->openManageLots();
    QCOMPARE(m_messages.size(), 1);
    QVERIFY2(m_messages.first().contains(QLatin1String("Select an inventory ingredient first.")),
             qPrintable(m_messages.first()));

    // With the hidden row still selected beside a visible one, only the visible one is asked about and removed.
    m_tab->table()->selectionModel()->select(m_tab->table()->model()->index(1, 0),
                                             QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QVERIFY(remove->isEnabled());
    m_tab->removeSelectedInventoryItem();
    QCOMPARE(questions.size(), 1);
    // The wording for several rows contains "selected", the one for a single row names the
    // ingredient. Its absence shows that the hidden row was not counted.
    QVERIFY2(!questions.first().contains(QLatin1String("selected")), qPrintable(questions.first()));
    QCOMPARE(m_session->inventoryItems().size(), 1);
    // The visible item, index 1, is gone and the hidden one, index 0, is left.
    QCOMPARE(m_session->inventoryItems().first().ingredientIndex, 0);
}

void TestInventoryTab::lowStockPaintsTheIngredientCell_data()
{
    QTest::addColumn<double>("quantity");
    QTest::addColumn<double>("minimum");
    QTest::addColumn<QColor>("background");
    QTest::addRow("low") << 4.9 << 5.0 << QColor(255, 220, 220);
    QTest::addRow("empty") << 0.0 << 5.0 << QColor(255, 180, 180);
    // Low means strictly below the minimum, so 5.0 against 5.0 is not marked while 4.9 is.
    QTest::addRow("at minimum") << 5.0 << 5.0 << QColor();
    // A minimum of 0 means that none was set: even an empty item gets no colour then.
    QTest::addRow("no minimum") << 0.0 << 0.0 << QColor();
}

void TestInventoryTab::lowStockPaintsTheIngredientCell()
{
    QFETCH(double, quantity);
    QFETCH(double, minimum);
    QFETCH(QColor, background);
    // The expected colours are those for a light background. The palette is fixed before the rows
    // are filled, so the result does not depend on the theme of the machine running the test.
    QPalette light = m_tab->palette();
    light.setColor(QPalette::Base, Qt::white);
    m_tab->setPalette(light);
    InventoryItem item = stockItem(1, quantity);
    item.minStock = minimum;
    stock({item});
    const QBrush brush = m_tab->table()->item(0, 0)->background();
    // An invalid QColor in the data stands for "not painted", which a cell shows by having no
    // brush at all.
    if (background.isValid())
        QCOMPARE(brush.color(), background);
    else
        QCOMPARE(brush.style(), Qt::NoBrush);
    // The neighbouring quantity cell stays plain, so the warning is limited to the ingredient's
    // cell.
    QCOMPARE(m_tab->table()->item(0, 1)->background().style(), Qt::NoBrush);
}

void TestInventoryTab::addedRowsAreMarkedUntilAnEdit()
{
    const int index = indexOf(*m_session, QStringLiteral("krill_meal"));
    const int other = indexOf(*m_session, QStringLiteral("fishmeal"));
    QVERIFY(index >= 0 && other >= 0);
    stock({stockItem(other, 10), stockItem(index, 10)});
    // Only the canonical key is needed from this row. It comes from the function that builds
    // display rows, so the test does not have to repeat how a key is formed.
    const InventoryRowDisplay row =
        inventoryRowDisplay(m_session->inventoryItems()[1], LotCosting::stockValue(m_session->inventoryLotStore(), m_session->inventoryItems()[1]), m_session->catalog(), false, 2, "EUR", QString(), m_session->displayLanguage());
    m_tab->highlightIngredients({row.canonicalKey});
    QCOMPARE(m_tab->table()->currentRow(), 1);
    // The mark is half-transparent, the last number being its alpha value, and it covers other
    // columns than the first too.
    QCOMPARE(m_tab->table()->item(1, 3)->background().color(), QColor(255, 215, 0, 64));
    QCOMPARE(m_tab->table()->item(0, 3)->background().style(), Qt::NoBrush);
    // Changing the item's text reaches the tab as an edit. That stores the supplier and also ends
    // the mark on the row.
    m_tab->table()->item(1, int(InventoryColumn::Supplier))->setText(QStringLiteral("Acme"));
    QCOMPARE(m_session->inventoryItems()[1].supplier, QStringLiteral("Acme"));
    QCOMPARE(m_tab->table()->item(1, 3)->background().style(), Qt::NoBrush);
}

// Judges the focus frame by the pixels drawn. It compares two cells of the same selected row, so
// that the frame is the difference measured and not the selection colour.
void TestInventoryTab::focusedCellIsFramed()
{
    stock({stockItem(0, 5), stockItem(1, 5)});
    m_tab->resize(1280, 700);
    m_tab->show();
    m_tab->activateWindow();
    // A widget has keyboard focus only in the active window, and without focus there is no frame
    // to measure.
    QVERIFY(QTest::qWaitForWindowActive(m_tab.get()));
    QTableWidget *table = m_tab->table();
    table->setFocus(Qt::TabFocusReason);
    table->selectRow(0);
    const int quantity = int(InventoryColumn::Quantity);
    // NoUpdate moves the current cell and leaves the selection alone, so the whole row stays
    // selected and the neighbouring cell has the same background.
    table->setCurrentCell(0, quantity, QItemSelectionModel::NoUpdate);
    QVERIFY(table->hasFocus());
    const QRect focused = table->visualRect(table->model()->index(0, quantity));
    const QRect neighbour = table->visualRect(table->model()->index(0, quantity + 1));
    QVERIFY(!focused.isEmpty() && !neighbour.isEmpty());
    const QImage image = table->viewport()->grab().toImage();
    // The grabbed image is in device pixels, the cell rectangles are in logical ones. At a ratio
    // of 2, a point at x = 101 is found at pixel 202.
    const qreal scale = image.devicePixelRatio();
    const auto pixel = [&](const QRect &cell, int dx) {
        return image.pixelColor(int((cell.left() + dx) * scale), int(cell.center().y() * scale));
    };
    // The left edge of the focused cell against the same place in the next cell of the selected row.
    const double contrast = TestSupport::contrastRatio(pixel(focused, 1), pixel(neighbour, 1));
    QVERIFY2(contrast >= 3.0, qPrintable(QStringLiteral("focus frame contrast %1 : 1 (%2 on %3)")
                                             .arg(contrast)
                                             .arg(pixel(focused, 1).name(), pixel(neighbour, 1).name())));
}

void TestInventoryTab::notesFollowTheSelection()
{
    InventoryItem noted = stockItem(0, 1);
    noted.notes = QStringLiteral("dry store");
    stock({noted, stockItem(1, 1)});
    auto *notes = m_tab->findChild<QPlainTextEdit *>();
    QVERIFY(notes);
    // With no row selected there is no item the notes could belong to, so the field cannot be
    // typed in.
    QVERIFY(!notes->isEnabled());
    m_tab->table()->selectRow(0);
    QVERIFY(notes->isEnabled());
    QCOMPARE(notes->toPlainText(), QStringLiteral("dry store"));
    QSignalSpy changed(m_session.get(), &AppSession::inventoryChanged);
    // Changing the text from code sends the same signal as typing, so it is stored at once for the
    // selected row.
    notes->setPlainText(QStringLiteral("cold store"));
    QVERIFY(changed.count() >= 1);
    QCOMPARE(m_session->inventoryItems()[0].notes, QStringLiteral("cold store"));
    // The other item has no notes. The field must be emptied for it, not go on showing those of
    // the row before.
    m_tab->table()->selectRow(1);
    QCOMPARE(notes->toPlainText(), QString());
}

void TestInventoryTab::addingAnIngredientClaimsIt()
{
    const int index = indexOf(*m_session, QStringLiteral("fishmeal"));
    QVERIFY(index >= 0);
    QSignalSpy claimed(m_workbench.get(), &InventoryWorkbench::ingredientsAcquired);
    // Adding the same ingredient twice must not make a second row. The second call also sends no
    // signal, as nothing new was acquired.
    m_tab->addIngredientRow(index);
    m_tab->addIngredientRow(index);
    QCOMPARE(m_session->inventoryItems().size(), 1);
    // A new item takes its unit from the catalog entry, not from a fixed default.
    QCOMPARE(m_session->inventoryItems()[0].unit, m_session->catalog()[index].unit);
    QCOMPARE(claimed.count(), 1);
    QCOMPARE(claimed[0][0].toStringList(), QStringList{"fishmeal"});
}

void TestInventoryTab::flashedRowEndsSelected()
{
    stock({stockItem(1, 10), stockItem(2, 10)});
    // Ingredient 7 is not in stock: there is no row to flash, and nothing must be selected in its
    // place.
    m_tab->highlightIngredientRow(7);
    QVERIFY(m_tab->table()->selectedItems().isEmpty());
    // Giving a table item a background sends the same itemChanged signal as an edit of its text,
    // so the flash could be mistaken for one. This spy would show it.
    QSignalSpy edits(m_session.get(), &AppSession::inventoryChanged);
    m_tab->highlightIngredientRow(2);
    // The flash comes and goes by the event loop, so first its start and then the selection that
    // ends it are waited for.
    QTRY_VERIFY(m_tab->table()->item(1, 0)->background().style() != Qt::NoBrush);
    QTRY_COMPARE_WITH_TIMEOUT(m_tab->table()->currentRow(), 1, 3000);
    // Painting the flash is no edit of the row.
    QCOMPARE(edits.count(), 0);
    // The colour has to be gone again by the time the row is selected.
    QCOMPARE(m_tab->table()->item(1, 0)->background().style(), Qt::NoBrush);
}

void TestInventoryTab::languageChangeKeepsTheCategory()
{
    auto *primary = m_tab->findChildren<QComboBox *>().value(0);
    QVERIFY(primary);
    QVERIFY(primary->count() > 1);
    primary->setCurrentIndex(1);
    // Remembered by the entry's data and not by its text, because the text is what a change of
    // language replaces.
    const QString key = primary->currentData().toString();
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once, so the tab has refilled its texts when the next line reads them.
    QCoreApplication::sendEvent(m_tab.get(), &change);
    QCOMPARE(primary->currentData().toString(), key);
    QCOMPARE(m_tab->table()->horizontalHeaderItem(1)->text(), QStringLiteral("Quantity"));
}

void TestInventoryTab::priceOpenerRefusals_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("message");
    QTest::addRow("outside the catalog") << -1 << QStringLiteral("Price Intelligence: Ingredient identity is missing.");
    // An index beyond the catalog has to be refused like a negative one, before it is used to look
    // anything up.
    QTest::addRow("past the end") << 100000 << QStringLiteral("Price Intelligence: Ingredient identity is missing.");
    QTest::addRow("not stocked") << 2 << QStringLiteral("Price Intelligence: Ingredient is not in Inventory.");
}

void TestInventoryTab::priceOpenerRefusals()
{
    QFETCH(int, index);
    QFETCH(QString, message);
    stock({stockItem(1, 100, 0.01)});
    bool ran = false;
    // Takes the place of running the dialog. It must not be reached here: a refusal comes before
    // the dialog opens.
    m_tab->setPriceDialogRunner([&ran](PriceIntelligenceDialog &) {
        ran = true;
        return int(QDialog::Rejected);
    });
    QVERIFY(!m_tab->openPriceIntelligenceForIngredientIndex(index));
    QVERIFY(!ran);
    QCOMPARE(m_messages, QStringList{message});
}

void TestInventoryTab::appliedPriceWritesTheItem()
{
    InventoryItem item = stockItem(1, 100, 0.01);
    item.supplier = QStringLiteral("Old Shop");
    stock({stockItem(0, 50, 0.02), item});
    QSignalSpy storeChanged(m_session.get(), &AppSession::supplierPriceStoreChanged);
    // Acts as the user: it fills in the form, presses apply and gives the dialog's own result
    // back, so the tab goes on as after a real run. The question asker answers yes, since a
    // message box would wait for ever.
    m_tab->setPriceDialogRunner([](PriceIntelligenceDialog &dialog) {
        dialog.setQuestionAsker([](const QString &, const QString &) { return true; });
        // The blanks around the name are deliberate; the item must end up with "New Shop".
        dialog.findChild<QLineEdit *>(QStringLiteral("supplierEdit"))->setText(QStringLiteral("  New Shop "));
        dialog.findChild<QComboBox *>(QStringLiteral("currencyCombo"))->setCurrentText(QStringLiteral("EUR"));
        dialog.findChild<QDoubleSpinBox *>(QStringLiteral("packagePriceSpin"))->setValue(12.5);
        dialog.findChild<QDoubleSpinBox *>(QStringLiteral("packageSizeSpin"))->setValue(1.0);
        dialog.findChild<QComboBox *>(QStringLiteral("packUnitCombo"))->setCurrentText(QStringLiteral("kg"));
        dialog.findChild<QPushButton *>(QStringLiteral("applyPriceButton"))->click();
        return dialog.result();
    });
    QVERIFY(m_tab->openPriceIntelligenceForIngredientIndex(1));
    const InventoryItem &written = m_session->inventoryItems()[1];
    // 12.50 for a pack of 1 kg is 12.5 / 1000 = 0.0125 per g, the unit in which the item keeps its
    // cost.
    QCOMPARE(written.costPerUnit, 0.0125);
    QCOMPARE(written.supplier, QStringLiteral("New Shop"));
    // The item in the first row belongs to another ingredient and keeps its cost.
    QCOMPARE(m_session->inventoryItems()[0].costPerUnit, 0.02);
    const QString id = m_session->catalog()[1].id.trimmed();
    // Applying a price also records it in the price store, under the ingredient's id, as one
    // observation.
    QCOMPARE(m_session->supplierPriceStore().observations(id).size(), 1);
    QVERIFY(!storeChanged.isEmpty());
}

void TestInventoryTab::priceColumnFollowsTheStore()
{
    stock({stockItem(1, 100, 0.01)});
    // The text without a link is taken from the table itself, so the test needs no fixed wording
    // to see that the cell has changed.
    const QString notLinked = cellText(0, InventoryColumn::PriceStatus);
    const QString id = m_session->catalog()[1].id.trimmed();
    // The store is changed through the session, which can then announce it, and the table follows
    // without a call to the tab. The link is stored first, because it is made the preferred one by
    // its id.
    m_session->changeSupplierPriceStore([&id](SupplierPriceIntelligenceStore &store) {
        SupplierProductLink link;
        link.linkId = newSupplierLinkId();
        link.ingredientId = id;
        link.supplierName = QStringLiteral("Shop");
        link.productUrl = QStringLiteral("https://shop.example/mix");
        QVERIFY(store.upsertLink(link));
        store.setPreferredLink(id, link.linkId);
    });
    QVERIFY(cellText(0, InventoryColumn::PriceStatus) != notLinked);
    QVERIFY(!m_tab->table()->item(0, int(InventoryColumn::PriceStatus))->toolTip().isEmpty());
}

void TestInventoryTab::importCsvIsOneLedgerTransaction()
{
    stock({stockItem(0, 10, 0.01)});
    const qsizetype ledgerBefore = m_session->inventoryLedger().size();
    m_importPath = m_root->filePath(QStringLiteral("stock.csv"));
    QFile file(m_importPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1,500,g,0.004,100,bulk\nnot,a,line,0,0,x\n2,-5,g,0,0,\n");
    // Closing writes out what is still buffered; the import opens the file on its own and would
    // otherwise find it incomplete.
    file.close();
    QSignalSpy acquired(m_workbench.get(), &InventoryWorkbench::ingredientsAcquired);
    m_tab->loadInventory();
    // Merge, the default: the item the file does not name stays, the negative line is refused.
    QCOMPARE(m_importQuestions.size(), 1);
    const QList<InventoryItem> items = m_session->inventoryItems();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(0).ingredientIndex, 0);
    QCOMPARE(items.at(0).quantity, 10.0);
    QCOMPARE(items.at(1).ingredientIndex, 1);
    QCOMPARE(items.at(1).quantity, 500.0);
    QCOMPARE(items.at(1).notes, QStringLiteral("bulk"));
    // The whole file is one ledger entry, whatever the number of its lines.
    QCOMPARE(m_session->inventoryLedger().size(), ledgerBefore + 1);
    QCOMPARE(m_session->inventoryLedger().last().transactionType, InventoryTransactionType::Import);
    QCOMPARE(m_tab->table()->rowCount(), 2);
    QCOMPARE(acquired.count(), 1);
    QCOMPARE(m_toasts, QStringList{QStringLiteral("Inventory imported from CSV")});
    QCOMPARE(m_messages.size(), 1);
    // The message quotes each refused line with its number, so that the user can find and correct
    // it in the file.
    QVERIFY2(m_messages.first().contains(QStringLiteral("line 2: not,a,line,0,0,x")), qPrintable(m_messages.first()));
    QVERIFY2(m_messages.first().contains(QStringLiteral("line 3: 2,-5,g,0,0,")), qPrintable(m_messages.first()));
}

void TestInventoryTab::importModesAsked_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("itemsAfter");
    QTest::addColumn<bool>("copyKept");
    // The mode is not used when the question is cancelled; its 0 only fills the column.
    QTest::addRow("cancelled") << false << 0 << 3 << false;
    QTest::addRow("merge") << true << int(InventoryImportMode::Merge) << 3 << false;
    // The file names one of three items: replacing leaves 1 and removes 2. As that loses data, a
    // copy of the inventory is kept first, which a merge does not need.
    QTest::addRow("replace") << true << int(InventoryImportMode::Replace) << 1 << true;
}

void TestInventoryTab::importModesAsked()
{
    QFETCH(bool, answered);
    QFETCH(int, mode);
    QFETCH(int, itemsAfter);
    QFETCH(bool, copyKept);
    const QList<InventoryItem> before{stockItem(0, 10, 0.01), stockItem(1, 20, 0.02), stockItem(2, 30, 0.03)};
    stock(before);
    m_importMode = answered ? std::optional<InventoryImportMode>(InventoryImportMode(mode)) : std::nullopt;
    m_importPath = m_root->filePath(QStringLiteral("one.csv"));
    QFile file(m_importPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("1,25,g,0.02,0,\n");
    file.close();
    m_tab->loadInventory();
    QCOMPARE(m_importQuestions.size(), 1);
    // The question comes before the choice, so it has to state what both answers would do: 1 item
    // is updated, and replacing would remove the 3 - 1 = 2 that the file does not name.
    QVERIFY2(m_importQuestions.first().contains(QStringLiteral("Updated items: 1"))
                 && m_importQuestions.first().contains(QStringLiteral("removes the 2 item(s)")),
             qPrintable(m_importQuestions.first()));
    QCOMPARE(m_session->inventoryItems().size(), itemsAfter);
    // Listing a folder that does not exist gives an empty list, so this also works where no copy
    // was made.
    const QStringList copies =
        QDir(m_root->filePath(QStringLiteral("Backups"))).entryList({QStringLiteral("*.xlsx")}, QDir::Files);
    QCOMPARE(copies.size(), copyKept ? 1 : 0);
    if (!copyKept)
        return;
    // The report names the copy, and the copy holds the inventory as it was.
    const QString copy = m_root->filePath(QStringLiteral("Backups/")) + copies.first();
    QVERIFY2(m_messages.join(QLatin1Char('\n')).contains(QDir::toNativeSeparators(copy)), qPrintable(m_messages.join('|')));
    // The copy is read with the import's own reader, not through the tab, so that the current
    // inventory stays out of it.
    XlsxReader reader;
    QVERIFY(reader.open(copy).ok);
    InventoryImportRequest request;
    request.catalog = m_session->catalog();
    // The importer asks for names through these functions. The catalog's own names, without
    // aliases, are enough for a workbook the program has written itself.
    request.displayName = [](const Ingredient &ingredient) { return ingredient.name; };
    request.aliases = [](const Ingredient &) { return QStringList(); };
    InventoryImportData kept;
    QVERIFY(InventoryImport::readWorkbook(reader, request, &kept).ok);
    QCOMPARE(kept.items.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QCOMPARE(kept.items.at(i).quantity, before.at(i).quantity);
}

void TestInventoryTab::exportedReportImportsBack()
{
    InventoryItem first = stockItem(2, 250, 0.004);
    // Text that looks like a formula. It must come back letter for letter as text, not be
    // calculated or lost on the way through the workbook.
    first.supplier = QStringLiteral("=HYPERLINK(\"x\")");
    first.notes = QStringLiteral("two\nlines");
    // Ingredient 2 stands before 0, so the comparison also shows that the order of the rows
    // survives and is not sorted by index.
    const QList<InventoryItem> before{first, stockItem(0, 1000, 0.0125)};
    stock(before);
    m_exportPath = m_root->filePath(QStringLiteral("report.xlsx"));
    m_tab->exportInventoryExcel();
    QCOMPARE(m_messages, QStringList{QStringLiteral("Export Inventory (Excel)")});
    QVERIFY(QFile::exists(m_exportPath));
    // Different stock is put in between, so the items found afterwards can only have come from the
    // file.
    stock({stockItem(1, 5, 0.1)});
    m_importPath = m_exportPath;
    // Replacing also removes ingredient 1, which the file does not contain; a merge would leave
    // three items.
    m_importMode = InventoryImportMode::Replace;
    m_tab->loadInventory();
    compareStock(m_session->inventoryItems(), before);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_toasts, QStringList{QStringLiteral("Inventory imported from Excel · 2 items")});
    // Nothing unmatched and no reference text: no review, and the report only names the replace's copy.
    QCOMPARE(m_messages.size(), 2);
    QVERIFY2(m_messages.last().contains(QStringLiteral("The inventory as it was before the import was saved as:")),
             qPrintable(m_messages.last()));
}

void TestInventoryTab::ownCsvExportComesBack()
{
    // Digits beyond those the table shows, 20.125 g and 0.00235 per g, must survive, so the export
    // cannot write the displayed text.
    InventoryItem noted = stockItem(1, 20.125, 0.00235);
    // A comma and a line break inside the notes both have a meaning in CSV. They come back whole
    // only if the export quotes them and the import reads a quoted field across lines.
    noted.notes = QStringLiteral("bought at fair, 2 bags\nsecond line");
    const QList<InventoryItem> before{stockItem(0, 10, 0.01), noted};
    stock(before);
    m_exportPath = m_root->filePath(QStringLiteral("inventory.csv"));
    m_tab->exportInventoryCSV();
    QCOMPARE(m_messages, QStringList{QStringLiteral("Export Inventory (CSV)")});
    // The same two ingredients with other amounts, so the merge has to update both rather than add
    // new ones.
    stock({stockItem(0, 3, 0.01), stockItem(1, 5, 0.1)});
    const qsizetype ledgerBefore = m_session->inventoryLedger().size();
    m_importPath = m_exportPath;
    m_tab->loadInventory();
    QCOMPARE(m_importQuestions.size(), 1);
    QVERIFY2(m_importQuestions.first().contains(QStringLiteral("Updated items: 2")), qPrintable(m_importQuestions.first()));
    compareStock(m_session->inventoryItems(), before);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(m_session->inventoryLedger().size(), ledgerBefore + 1);
    QCOMPARE(m_toasts, QStringList{QStringLiteral("Inventory imported from CSV")});
}

void TestInventoryTab::emptyInventoryIsNotExported()
{
    // A path is given, so what keeps the file from being written is the empty inventory and not a
    // cancelled choice.
    m_exportPath = m_root->filePath(QStringLiteral("never.csv"));
    m_tab->exportInventoryCSV();
    m_tab->exportInventoryExcel();
    // One message for each of the two exports, with the same wording.
    QCOMPARE(m_messages, (QStringList{QStringLiteral("Inventory Empty: There is no inventory to export."),
                                      QStringLiteral("Inventory Empty: There is no inventory to export.")}));
    QVERIFY(!QFile::exists(m_exportPath));
}

// Creates the QApplication that widgets need and runs the tests of the class. The moc file is
// included afterwards because a class with Q_OBJECT that is defined in a .cpp file needs its
// generated code in the same unit.
QTEST_MAIN(TestInventoryTab)
#include "TestInventoryTab.moc"
