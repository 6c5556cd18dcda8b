/*
 * Drives a shown ProductionLogTab through its buttons, header, context menu, session changes and
 * modal dialogs, and checks the signals it emits and the rows its table shows. Before each test,
 * init() builds a new session holding two runs, B1 (Alpha, 09:00) and B2 (Beta, 10:00), then the
 * workbench on that session and the tab on that workbench; cleanup() takes them down in reverse.
 * The newest run is on top, so row 0 is B2 and row 1 is B1 until a test sorts or adds runs. Tests
 * that open a modal dialog go through closeModalDuring(), because the click that opens it does not
 * return until it closes.
 */
#include "core/production/BatchRecord.h"
#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "support/CatalogSessionFixture.h"
#include "ui/production/LabelEditorDialog.h"
#include "ui/production/ProductionIntelligenceDialog.h"
#include "ui/production/ProductionLogTab.h"
#include "ui/production/ProductionLogTableModel.h"
#include "ui/production/ProductionObservationDialog.h"
#include "workbench/production/ProductionWorkbench.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QLabel>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

namespace {

// The date is fixed, so `hour` alone decides the order in the log: a run at 11 stands above those
// at 9 and 10. No finished weight is set, which is why the table reads "2.00 (estimated)";
// everyCellShowsWhole() depends on that.
ProductionRecord run(const QString &id, const QString &recipe, int hour)
{
    ProductionRecord record;
    record.batchId = id;
    record.recipeName = recipe;
    record.recipeVersion = 1;
    record.batchKg = 2.0;
    record.frozen.batchKg = 2.0;
    record.producedAtUtc = QDateTime(QDate(2025, 3, 1), QTime(hour, 0), Qt::UTC);
    return record;
}

// A history entry to go with the run() of the same id and recipe; all other fields keep their
// defaults.
BatchRecord batch(const QString &id, const QString &recipe)
{
    BatchRecord record;
    record.batchId = id;
    record.recipeName = recipe;
    return record;
}

/** Runs `action`, closing the first modal dialog of type T it opens after `inspect` saw it. */
template <typename T>
bool closeModalDuring(const std::function<void()> &action, const std::function<void(T *)> &inspect, bool accept)
{
    // Set only when the active modal widget really is a T, so callers check the result to prove
    // that the expected dialog opened.
    bool seen = false;
    // Queued before action() because action() blocks in the dialog's own event loop, and that loop
    // is what runs this timer. Queued afterwards, it would not be reached while the dialog is
    // open. It fires once, so it closes a single dialog.
    QTimer::singleShot(0, [&] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            seen = true;
            // Runs while the dialog is still open. Callers copy out what they need here, since the
            // dialog may be gone once action() returns.
            inspect(dialog);
            if (accept)
                dialog->accept();
            else
                dialog->reject();
        }
    });
    // The timer uses this call's locals by reference, so `action` has to open its dialog before it
    // returns.
    action();
    return seen;
}

} // namespace

class TestProductionLogActions : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void labelOfTheCurrentRow();
    void labelExportOfTheCurrentRow_data();
    void labelExportOfTheCurrentRow();
    void tableContextMenu_data();
    void tableContextMenu();
    void certificateReadsTheSelectedRow();
    void intelligenceAnalysesHiddenRowsToo();
    void filteredRowsStayHiddenThroughASort();
    void aCommitTakesTheListsUnsharedAndKeepsTheCurrentRun();
    void aLogChangedWhileHiddenIsFilledAtTheNextShow();
    void editorResult_data();
    void editorResult();
    void aboutPanelOnTheInfoButton();
    void everyCellShowsWhole();
    void labelEditorWritesThroughTheStore_data();
    void labelEditorWritesThroughTheStore();

private:
    QTemporaryDir m_install;
    std::unique_ptr<QTemporaryDir> m_root;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<ProductionWorkbench> m_workbench;
    // Created without a parent, so cleanup() deletes it by hand.
    ProductionLogTab *m_tab = nullptr;
    QTableView *table() const { return m_tab->findChild<QTableView *>(QStringLiteral("productionLogTable")); }
    // The cast needs the table to sit directly on a ProductionLogTableModel; with a proxy in
    // between it would give null. It also means that model rows and table rows are the same
    // numbers, which shownId() and isRowHidden() rely on.
    const ProductionLogTableModel *model() const
    {
        return qobject_cast<const ProductionLogTableModel *>(table()->model());
    }
    /** The run's id behind the row shown at `row`. */
    QString shownId(int row) const { return model()->recordAt(row).batchId; }
    QString shownCell(int row, int column) const { return model()->index(row, column).data().toString(); }
    // An invalid index, as from (-1, -1), leaves the table without a current row.
    void setCurrentCell(int row, int column) const { table()->setCurrentIndex(model()->index(row, column)); }
    // Finds the button by object name, so renaming one in the tab makes this return null.
    QPushButton *button(const char *name) const { return m_tab->findChild<QPushButton *>(QLatin1String(name)); }
};

void TestProductionLogActions::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_install.isValid());
    setInstallDataDirOverride(m_install.path());
}

void TestProductionLogActions::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_session = CatalogSessionFixture::loadedSession(m_root->filePath(QStringLiteral("data")));
    // Given to the session before the tab exists, so the tab starts out with both runs.
    m_session->setProductionRecords(
        {run(QStringLiteral("B1"), QStringLiteral("Alpha"), 9), run(QStringLiteral("B2"), QStringLiteral("Beta"), 10)});
    m_workbench = std::make_unique<ProductionWorkbench>(m_session.get(), nullptr);
    m_tab = new ProductionLogTab(m_workbench.get());
    m_tab->show();
}

void TestProductionLogActions::cleanup()
{
    // The tab goes first because it was built on the workbench, which in turn points to the
    // session.
    delete m_tab;
    m_tab = nullptr;
    m_workbench.reset();
    m_session.reset();
    m_root.reset();
}

void TestProductionLogActions::labelOfTheCurrentRow()
{
    QSignalSpy spy(m_tab, &ProductionLogTab::batchLabelRequested);
    // No row is current yet, so this click must not emit anything.
    button("productionLogLabel")->click();
    QCOMPARE(spy.count(), 0);
    setCurrentCell(0, 0);
    QVERIFY(button("productionLogLabel")->isEnabled());
    button("productionLogLabel")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toString(), shownId(0));
    // Runs without frozen evidence leave the two evidence buttons disabled.
    QVERIFY(!button("productionLogFrozenSystems")->isEnabled());
    QVERIFY(!button("productionLogFrozenReport")->isEnabled());
}

void TestProductionLogActions::labelExportOfTheCurrentRow_data()
{
    // `actionIndex` is the position in the export button's menu, so the order of its two actions
    // matters here: 0 must export a PDF and 1 a PNG.
    QTest::addColumn<int>("actionIndex");
    QTest::addColumn<bool>("pdf");
    QTest::newRow("pdf") << 0 << true;
    QTest::newRow("png") << 1 << false;
}

void TestProductionLogActions::labelExportOfTheCurrentRow()
{
    QFETCH(int, actionIndex);
    QFETCH(bool, pdf);

    QSignalSpy pdfSpy(m_tab, &ProductionLogTab::batchLabelExportPdfRequested);
    QSignalSpy pngSpy(m_tab, &ProductionLogTab::batchLabelExportPngRequested);
    QPushButton *exportLabel = button("productionLogExportLabel");
    QVERIFY(exportLabel->menu());
    const QList<QAction *> actions = exportLabel->menu()->actions();
    QCOMPARE(actions.size(), 2);
    setCurrentCell(-1, -1);
    QVERIFY(!exportLabel->isEnabled());
    // Triggered directly, because a disabled button does not disable the actions in its menu. The
    // tab itself has to ignore the request when no row is current.
    actions[actionIndex]->trigger();
    QCOMPARE(pdfSpy.count() + pngSpy.count(), 0);

    setCurrentCell(1, 0);
    QVERIFY(exportLabel->isEnabled());
    actions[actionIndex]->trigger();
    // Both spies are checked, so an action that emits the other format's signal, or both signals,
    // fails as well.
    QCOMPARE(pdfSpy.count(), pdf ? 1 : 0);
    QCOMPARE(pngSpy.count(), pdf ? 0 : 1);
    const QSignalSpy &fired = pdf ? pdfSpy : pngSpy;
    QCOMPARE(fired.first().first().toString(), shownId(1));
}

void TestProductionLogActions::tableContextMenu_data()
{
    // Each row expects one signal once and the other three not at all. For "pdf" the counts are 0,
    // 1, 0, 0, so an entry wired to a wrong signal fails twice: on the missing one and on the
    // extra one.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("labelCount");
    QTest::addColumn<int>("pdfCount");
    QTest::addColumn<int>("pngCount");
    QTest::addColumn<int>("openCount");
    QTest::newRow("open batch") << QStringLiteral("Open batch details") << 0 << 0 << 0 << 1;
    QTest::newRow("view label") << QStringLiteral("View Label") << 1 << 0 << 0 << 0;
    QTest::newRow("pdf") << QStringLiteral("Export as PDF…") << 0 << 1 << 0 << 0;
    QTest::newRow("png") << QStringLiteral("Export as PNG…") << 0 << 0 << 1 << 0;
}

void TestProductionLogActions::tableContextMenu()
{
    QFETCH(QString, entry);
    QFETCH(int, labelCount);
    QFETCH(int, pdfCount);
    QFETCH(int, pngCount);
    QFETCH(int, openCount);

    QSignalSpy label(m_tab, &ProductionLogTab::batchLabelRequested);
    QSignalSpy pdf(m_tab, &ProductionLogTab::batchLabelExportPdfRequested);
    QSignalSpy png(m_tab, &ProductionLogTab::batchLabelExportPngRequested);
    QSignalSpy open(m_tab, &ProductionLogTab::openBatchRequested);

    // Far below the two rows: no item, no menu.
    QVERIFY(!m_tab->tableContextMenu(QPoint(5, table()->viewport()->height() - 2), m_tab));

    // visualRect() answers in viewport coordinates, the same as the point used above. No row was
    // made current before, so the run has to come from the position alone.
    const QRect second = table()->visualRect(model()->index(1, 2));
    // The caller owns the menu. Although it was given the tab as parent, the unique_ptr deletes it
    // at the end of the test, before cleanup() deletes the tab.
    std::unique_ptr<QMenu> menu(m_tab->tableContextMenu(second.center(), m_tab));
    QVERIFY(menu);
    QStringList texts;
    QAction *chosen = nullptr;
    for (QAction *action : menu->actions()) {
        // Separators have no text, so they are written as "|" to let the comparison below check
        // their place too.
        texts.append(action->isSeparator() ? QStringLiteral("|") : action->text());
        if (action->text() == entry)
            chosen = action;
    }
    QCOMPARE(texts, (QStringList{QStringLiteral("Open batch details"), QStringLiteral("View Label"), QStringLiteral("|"),
                                 QStringLiteral("Export as PDF…"), QStringLiteral("Export as PNG…")}));
    QVERIFY(chosen);
    chosen->trigger();
    QCOMPARE(label.count(), labelCount);
    QCOMPARE(pdf.count(), pdfCount);
    QCOMPARE(png.count(), pngCount);
    QCOMPARE(open.count(), openCount);
    const QString secondId = shownId(1);
    // Whichever signal fired must name the run under the pointer, here the second row's. Spies
    // that stayed empty have no arguments to read and are skipped.
    for (QSignalSpy *spy : {&label, &pdf, &png, &open}) {
        if (!spy->isEmpty())
            QCOMPARE(spy->first().first().toString(), secondId);
    }
}

void TestProductionLogActions::certificateReadsTheSelectedRow()
{
    LotCertificateContent content;
    // The certificate follows the selection; with nothing selected the call must return false.
    table()->clearSelection();
    QVERIFY(!m_tab->selectedCertificateContent(&content));

    // Only the second row is selected: its displayed cells fill the certificate.
    setCurrentCell(1, 4);
    QVERIFY(m_tab->selectedCertificateContent(&content));
    QCOMPARE(content.producedAt, shownCell(1, 0));
    QCOMPARE(content.lot, shownCell(1, 1));
    QCOMPARE(content.recipe, shownCell(1, 3));
    QCOMPARE(content.version, shownCell(1, 4));
    // Checked against a fixed text rather than a cell: run() sets 2.0 kg, and the certificate
    // shows two decimals.
    QCOMPARE(content.batchKg, QStringLiteral("2.00"));
    QCOMPARE(content.operatorName, shownCell(1, 6));
    // The comparisons above would also pass if a cell and its certificate field were both empty.
    // This one ties the recipe to a name that init() really stored.
    QVERIFY(content.recipe == QStringLiteral("Alpha") || content.recipe == QStringLiteral("Beta"));
}

void TestProductionLogActions::intelligenceAnalysesHiddenRowsToo()
{
    QLineEdit *search = m_tab->findChild<QLineEdit *>();
    QVERIFY(search);
    search->setText(QStringLiteral("Alpha"));
    QCOMPARE(m_tab->filteredRecords().size(), 1);
    // Starts at a size no report can have, so a callback that never ran cannot pass for a result.
    int included = -1;
    // The filter leaves one run in view, but the report must count both: the analysis takes the
    // whole log. The dialog is rejected, as only its report is of interest.
    const bool opened = closeModalDuring<ProductionIntelligenceDialog>(
        [this] { button("productionLogIntelligence")->click(); },
        [&included](ProductionIntelligenceDialog *dialog) { included = dialog->report().sampleSize; }, false);
    QVERIFY(opened);
    QCOMPARE(included, 2);
}

void TestProductionLogActions::filteredRowsStayHiddenThroughASort()
{
    // Newest first: Beta's run above Alpha's.
    QCOMPARE(shownId(0), QStringLiteral("B2"));
    // Hides Beta's row 0 and leaves Alpha's row 1. Rows are hidden in the view, not removed from
    // the model, so the row numbers stay as they were.
    m_tab->findChild<QLineEdit *>()->setText(QStringLiteral("Alpha"));
    QVERIFY(table()->isRowHidden(0));
    QVERIFY(!table()->isRowHidden(1));

    // A click on the Recipe header moves Alpha's run up; the filter's verdict moves with it.
    const int recipe = ProductionLogTableModel::RecipeColumn;
    // A real click, so that the header's own sorting is what runs. The point lies 10 px into the
    // section, away from its left edge, where a press could start a resize instead.
    QTest::mouseClick(table()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(table()->horizontalHeader()->sectionViewportPosition(recipe) + 10,
                             table()->horizontalHeader()->height() / 2));
    QCOMPARE(table()->horizontalHeader()->sortIndicatorSection(), recipe);
    // Sorted by recipe, Alpha's B1 is now row 0 and Beta's B2 row 1. Had the hidden flag stayed
    // with the row number, Alpha would have vanished and Beta appeared.
    QCOMPARE(shownId(0), QStringLiteral("B1"));
    QVERIFY(!table()->isRowHidden(0));
    QVERIFY(table()->isRowHidden(1));
}

void TestProductionLogActions::aLogChangedWhileHiddenIsFilledAtTheNextShow()
{
    // A commit from the Batches tab changes the log behind the hidden Production Log: its table
    // waits for the next show instead of being filled again for nobody.
    m_tab->hide();
    // Counts complete refills of the model, so the test can tell a delayed fill from one done at
    // once and unseen.
    QSignalSpy resets(model(), &QAbstractItemModel::modelReset);
    m_session->setProductionRecords({run(QStringLiteral("B1"), QStringLiteral("Alpha"), 9),
                                     run(QStringLiteral("B2"), QStringLiteral("Beta"), 10),
                                     run(QStringLiteral("B3"), QStringLiteral("Gamma"), 11)});
    QCOMPARE(resets.count(), 0);

    m_tab->show();
    // Exactly one: showing the tab must catch up with the change, and must not fill the table
    // twice.
    QCOMPARE(resets.count(), 1);
    QCOMPARE(model()->rowCount(), 3);
    QCOMPARE(shownId(0), QStringLiteral("B3"));
    // The recipe filter offers the new run's recipe as the table does.
    const QList<QComboBox *> filters = m_tab->findChild<QWidget *>(QStringLiteral("productionLogFilters"))
                                           ->findChildren<QComboBox *>();
    QVERIFY(std::any_of(filters.cbegin(), filters.cend(),
                        [](const QComboBox *box) { return box->findText(QStringLiteral("Gamma")) >= 0; }));
}

void TestProductionLogActions::aCommitTakesTheListsUnsharedAndKeepsTheCurrentRun()
{
    // A log with its history, told after it as the stores' read tells them: the table shows both.
    m_session->setBatchHistory({batch(QStringLiteral("B1"), QStringLiteral("Alpha")),
                                batch(QStringLiteral("B2"), QStringLiteral("Beta"))});
    m_session->setProductionRecords(
        {run(QStringLiteral("B1"), QStringLiteral("Alpha"), 9), run(QStringLiteral("B2"), QStringLiteral("Beta"), 10)});
    // Written, as a log read at the start is: the writer's pending copy is not the table's.
    m_session->flushPending();
    QCOMPARE(shownId(1), QStringLiteral("B1"));
    setCurrentCell(1, ProductionLogTableModel::RecipeColumn);

    // Heard after the tab: a list the table still shares when the commit takes it is copied
    // whole by the commit's append.
    bool historyUnshared = false;
    bool logUnshared = false;
    // isDetached() is true only while no other copy shares the list's data. Asking it here works
    // because the getters hand out the session's own list; a returned copy would itself count as a
    // second holder. Both flags start false, so a signal that never comes fails the test too.
    connect(m_session.get(), &AppSession::productionStoresAboutToChange, this, [&] {
        historyUnshared = m_session->batchHistory().isDetached();
        logUnshared = m_session->productionRecords().isDetached();
    });
    // Takes both lists out of the session for the commit to append to. The signal above has to
    // come before that, while the tab can still let go of its copies.
    auto [taken, runs] = m_session->takeProductionStores();
    taken.append(batch(QStringLiteral("B3"), QStringLiteral("Gamma")));
    runs.append(run(QStringLiteral("B3"), QStringLiteral("Gamma"), 11));
    // Hands the extended lists back to the session; an empty result is what the test accepts as
    // success.
    QVERIFY(m_session->storeBatchCommit(QStringLiteral("B3"), taken, runs, std::nullopt).isEmpty());
    QVERIFY(historyUnshared);
    QVERIFY(logUnshared);

    // The refresh after it shows the new run, and the user stays on the run they were on.
    QCOMPARE(model()->rowCount(), 3);
    QCOMPARE(shownId(0), QStringLiteral("B3"));
    QVERIFY(table()->currentIndex().isValid());
    // Compared by id, not by row: B1 was at row 1 and moves to row 2 once B3 is on top. Keeping
    // the old row number would put the user on B2.
    QCOMPARE(shownId(table()->currentIndex().row()), QStringLiteral("B1"));
    QVERIFY(button("productionLogLabel")->isEnabled());
}

void TestProductionLogActions::editorResult_data()
{
    // Only an accepted dialog may announce saved observations; a cancelled one must stay silent.
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("emitted");
    QTest::addRow("cancelled") << false << 0;
    QTest::addRow("saved") << true << 1;
}

void TestProductionLogActions::editorResult()
{
    QFETCH(bool, accept);
    QFETCH(int, emitted);
    QSignalSpy spy(m_tab, &ProductionLogTab::productionObservationsSaved);
    setCurrentCell(0, 0);
    // Read before the dialog opens, so that a refresh after saving cannot change which run is
    // compared.
    const QString currentId = shownId(0);
    const bool opened = closeModalDuring<ProductionObservationDialog>(
        [this] { button("productionLogEditObservations")->click(); }, [](ProductionObservationDialog *) {}, accept);
    QVERIFY(opened);
    QCOMPARE(spy.count(), emitted);
    if (emitted)
        QCOMPARE(spy.first().first().toString(), currentId);
}

void TestProductionLogActions::everyCellShowsWhole()
{
    // An unweighed run reads "2.00 (estimated)" in Finished kg: wider than the column's set width.
    QVERIFY(model()->rowCount() > 0);
    // Looked up by header text, so the test survives a change in column order; -1 means that no
    // such header was found.
    int finishedColumn = -1;
    for (int c = 0; c < model()->columnCount(); ++c)
        if (model()->headerData(c, Qt::Horizontal).toString() == QLatin1String("Finished kg"))
            finishedColumn = c;
    QVERIFY(finishedColumn >= 0);
    const QString finished = shownCell(0, finishedColumn);
    // Makes sure the long text is really there. Without it the width check below could pass on
    // short cells and prove nothing.
    QVERIFY2(finished.contains(QLatin1String("estimated")), qPrintable(finished));
    QHeaderView *header = table()->horizontalHeader();
    // sizeHintForColumn() is public in QAbstractItemView but protected in QTableView, so it is
    // called through the base class.
    const auto *view = static_cast<const QAbstractItemView *>(table());
    for (int c = 0; c < header->count(); ++c) {
        // A hidden section reports a size of 0 and would fail the comparison for no reason.
        if (header->isSectionHidden(c))
            continue;
        QVERIFY2(header->sectionSize(c) >= view->sizeHintForColumn(c),
                 qPrintable(QStringLiteral("column %1 (%2): %3 px for cells of %4 px")
                                .arg(c)
                                .arg(model()->headerData(c, Qt::Horizontal).toString())
                                .arg(header->sectionSize(c))
                                .arg(view->sizeHintForColumn(c))));
    }
}

void TestProductionLogActions::aboutPanelOnTheInfoButton()
{
    auto *info = m_tab->findChild<QToolButton *>(QStringLiteral("productionLogInfoButton"));
    QVERIFY(info);
    info->click();
    QStringList texts;
    // findChildren() searches the whole tree below the tab, so the panel opened by the click is
    // covered as long as it is a descendant of the tab.
    for (const QLabel *label : m_tab->findChildren<QLabel *>())
        texts << label->text();
    const QString all = texts.join(QLatin1Char('\n'));
    for (const char *expected : {"What gets recorded", "Finding production runs", "Date filtering", "Opening batch details",
                                 "Labels & certificates", "Traceability & accountability", "Filtered vs full export",
                                 "CSV & Excel export"})
        QVERIFY2(all.contains(QLatin1String(expected)), expected);
}

void TestProductionLogActions::labelEditorWritesThroughTheStore_data()
{
    // Both rows type a new brand name into the editor; they differ only in how it is closed.
    QTest::addColumn<bool>("accept");
    QTest::addRow("Close stores") << true;
    QTest::addRow("cancel stores nothing") << false;
}

void TestProductionLogActions::labelEditorWritesThroughTheStore()
{
    QFETCH(bool, accept);
    QStandardPaths::setTestModeEnabled(true);
    LabelBrandingStore store;
    store.organization = QStringLiteral("QuorvaneTest");
    store.application = QStringLiteral("TestProductionLogActions");
    // Values left by an earlier run could otherwise replace the default footer expected below. The
    // temporary object saves the cleared state when it is destroyed at the end of this statement,
    // before the store reaches the tab.
    QSettings(store.organization, store.application).clear();
    QList<QVariantMap> writes;
    // Collects the changes in memory in place of a real write, so the test can count the writes
    // and read what each one holds.
    store.write = [&writes](const QVariantMap &changes) { writes.append(changes); };
    m_tab->setLabelBrandingStore(store);

    // Always enabled: the branding belongs to no run.
    QPushButton *editor = button("productionLogLabelEditor");
    QVERIFY(editor);
    QVERIFY(editor->isEnabled());
    const bool opened = closeModalDuring<LabelEditorDialog>(
        [editor] { editor->click(); },
        [this](LabelEditorDialog *dialog) {
            // The parent must be the tab itself, not merely some window above it.
            QCOMPARE(dialog->parentWidget(), static_cast<QWidget *>(m_tab));
            dialog->findChild<QLineEdit *>(QStringLiteral("labelEditorBrandName"))->setText(QStringLiteral("Night"));
        },
        accept);
    QVERIFY(opened);
    // Typing alone must not write: the single write comes from accepting the dialog, and
    // cancelling gives none.
    QCOMPARE(writes.size(), accept ? 1 : 0);
    if (accept) {
        QCOMPARE(writes.first().value(LabelBrandingKeys::kName).toString(), QStringLiteral("Night"));
        // Only the name was edited, yet the write also carries the footer with its default text.
        QCOMPARE(writes.first().value(LabelBrandingKeys::kFooter).toString(), QStringLiteral("Generated by Quorvane"));
    }
}

// Supplies main() with the application object that widgets need. The moc include has to follow
// because a class with Q_OBJECT is defined in a .cpp rather than a header.
QTEST_MAIN(TestProductionLogActions)
#include "TestProductionLogActions.moc"
