#include "workbench/recipes/RecipeWorkbench.h"
#include "app/ui/MainWindow.h"
#include "support/ui/AccessibleNames.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include "ui/inventory/InventoryTab.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/families/RecipeWorkspace.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

#include <functional>

/**
 * Every dialog a user opens reads a name for each control a keyboard user
 * reaches in it, and no two of its controls read the same name. Each dialog is
 * opened as the user opens it (its button, from the tab it belongs to) and
 * closed with Escape's effect once looked at.
 */
class TestJourneyDialogNames : public QObject
{
    Q_OBJECT
private slots:
    void inventoryDialogs();
    void recipesDialogs();
    void referenceDialogs();
    void catalogAndSettingsDialogs();
    void productionDialogs();
    void everyPage();
    void everyPageWithARecipe_data();
    void everyPageWithARecipe();

private:
    /**
     * Opens the dialog `open` brings up, runs `prepare` (what the user sets first),
     * notes what in it has no name or a name another control shares, then runs
     * `inside` (it may open dialogs of its own) and closes it. False when no dialog came.
     */
    bool look(JourneyWindow &journey, const QString &where, const std::function<void()> &open,
              const std::function<void(QWidget *dialog)> &inside = {},
              const std::function<void(QWidget *dialog)> &prepare = {});
    /** Notes what in `dialog` as shown now has no name, or a name another of its controls reads. */
    void noteFaults(QWidget *dialog, const QString &where);
    /** Notes `control` unless it reads `name` through the accessibility interface. */
    void noteNamed(QWidget *control, const QString &name, const QString &where);
    /** Fails with every fault noted. */
    void verifyNoFaults();

    QStringList m_faults;
};

bool TestJourneyDialogNames::look(JourneyWindow &journey, const QString &where, const std::function<void()> &open,
                                  const std::function<void(QWidget *dialog)> &inside,
                                  const std::function<void(QWidget *dialog)> &prepare)
{
    bool seen = false;
    journey.handleNextDialog([this, &seen, where, inside, prepare](QWidget *dialog) {
        seen = true;
        if (prepare) {
            prepare(dialog);
            QCoreApplication::processEvents();
        }
        const auto note = [this, dialog, where] { noteFaults(dialog, where); };
        note();
        // A dialog in pages shows one page at a time: each is looked at as the user turns to it.
        for (QTabWidget *pages : dialog->findChildren<QTabWidget *>()) {
            if (!pages->isVisible())
                continue;
            for (int page = 1; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                QTest::qWait(50);
                note();
            }
            pages->setCurrentIndex(0);
        }
        if (inside)
            inside(dialog);
        if (auto *asDialog = qobject_cast<QDialog *>(dialog))
            asDialog->reject();
        else
            dialog->close();
    });
    open();
    return JourneyWindow::waitFor([&seen] { return seen; }, 5000) && journey.pendingAnswers() == 0;
}

void TestJourneyDialogNames::noteFaults(QWidget *dialog, const QString &where)
{
    for (const QString &control : AccessibleNames::unnamedControls(dialog))
        m_faults << where + QStringLiteral(": no name: ") + control;
    for (const QString &name : AccessibleNames::repeatedNames(dialog))
        m_faults << where + QStringLiteral(": the same name: ") + name;
    for (const QString &name : AccessibleNames::sentenceNames(dialog))
        m_faults << where + QStringLiteral(": a sentence for a name: ") + name;
    // The controls every page shares are noted once.
    m_faults.removeDuplicates();
}

void TestJourneyDialogNames::noteNamed(QWidget *control, const QString &name, const QString &where)
{
    QAccessibleInterface *accessible = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    const QString read = accessible ? accessible->text(QAccessible::Name) : QStringLiteral("(not found)");
    if (read != name)
        m_faults << QStringLiteral("%1: reads \"%2\", not \"%3\"").arg(where, read, name);
}

void TestJourneyDialogNames::verifyNoFaults()
{
    for (const QString &fault : std::as_const(m_faults))
        qWarning().noquote() << fault;
    const qsizetype faults = m_faults.size();
    m_faults.clear();
    QVERIFY2(faults == 0, qPrintable(QStringLiteral("%1 controls without a name of their own").arg(faults)));
}

void TestJourneyDialogNames::inventoryDialogs()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    QWidget *page = journey.openTab(MainWindow::InventoryTab);
    QTableWidget *table = window->inventoryTab()->table();
    // The example stock of a fresh install gives the lot and price dialogs an ingredient.
    QVERIFY(table->rowCount() > 0);
    table->setCurrentCell(0, 0);
    const auto click = [page](const char *name) {
        return [page, name] { page->findChild<QAbstractButton *>(QLatin1String(name))->click(); };
    };
    QVERIFY(look(journey, QStringLiteral("Manage Lots"), click("manageLotsButton"), [this, &journey](QWidget *lots) {
        // Named for what it holds, not by the status sentence above it.
        noteNamed(lots->findChild<QTableWidget *>(), QStringLiteral("Lots"), QStringLiteral("Manage Lots, its table"));
        // The expiry date and the unit cost are fields once their boxes are ticked.
        QVERIFY(look(journey, QStringLiteral("Manage Lots / Create lot"),
                     [lots] { JourneyWindow::button(lots, QStringLiteral("Create lot"))->click(); }, {},
                     [](QWidget *entry) {
                         for (QCheckBox *box : entry->findChildren<QCheckBox *>())
                             box->setChecked(true);
                     }));
    }));
    QVERIFY(look(journey, QStringLiteral("Transaction history"), click("transactionHistoryButton")));
    table->setCurrentCell(0, 0);
    QVERIFY(look(journey, QStringLiteral("Price check"), click("priceIntelligenceButton")));
    verifyNoFaults();
}

void TestJourneyDialogNames::recipesDialogs()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QVERIFY(JourneyWindow::waitFor([&parts] { return parts.recipeTable->model()->rowCount() > 0; }));
    const auto click = [&parts](const char *name) {
        return [&parts, name] { parts.tab->findChild<QAbstractButton *>(QLatin1String(name))->click(); };
    };
    QVERIFY(look(journey, QStringLiteral("Version history"), click("versionHistoryButton"), [this](QWidget *history) {
        // The list holds the recipe's versions: not named after the recipes tab's list.
        noteNamed(history->findChild<QListWidget *>(QStringLiteral("versionHistoryList")), QStringLiteral("Versions"),
                  QStringLiteral("Version history, its list"));
    }));
    QVERIFY(look(journey, QStringLiteral("Notes"), click("recipeNotesButton"), [this](QWidget *notes) {
        noteNamed(notes->findChild<QPlainTextEdit *>(), QStringLiteral("Notes"), QStringLiteral("Notes, its field"));
    }));
    // A search that finds nothing in stock offers the catalog's matches to put in stock.
    auto *filterBar = parts.tab->findChild<IngredientPickerFilterBar *>(QStringLiteral("recipePickerFilterBar"));
    QVERIFY(filterBar && filterBar->searchEdit());
    filterBar->searchEdit()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(filterBar->searchEdit(), QStringLiteral("gluten"));
    auto *addToInventory = parts.tab->findChild<QAbstractButton *>(QStringLiteral("recipePickerAddToInventoryButton"));
    QVERIFY(addToInventory);
    QVERIFY(JourneyWindow::waitFor([addToInventory] { return addToInventory->isVisible(); }));
    QVERIFY(look(journey, QStringLiteral("Add to Inventory"), [addToInventory] { addToInventory->click(); },
                 [this](QWidget *dialog) {
                     noteNamed(dialog->findChild<QListWidget *>(), QStringLiteral("Ingredients"),
                               QStringLiteral("Add to Inventory, its list"));
                 }));
    filterBar->searchEdit()->clear();
    // The builder is Recipe Lab's; each of its steps is looked at as the user reaches it.
    QTest::mouseClick(JourneyWindow::button(parts.tab, QStringLiteral("Recipe Lab")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&parts] { return parts.tab->workbench()->selection().workspace() == RecipeWorkspace::RecipeLab; }));
    QVERIFY(look(journey, QStringLiteral("Guided builder"), click("recipeGuidedBuilderButton"), [this](QWidget *dialog) {
        dialog->findChild<QAbstractButton *>(QStringLiteral("guidedModeRadio"))->click();
        auto *next = dialog->findChild<QPushButton *>(QStringLiteral("guidedNextButton"));
        QVERIFY(next);
        for (int step = 1; step <= 3; ++step) {
            next->click();
            QTest::qWait(100);
            noteFaults(dialog, QStringLiteral("Guided builder, step %1").arg(step + 1));
        }
    }));
    verifyNoFaults();
}

void TestJourneyDialogNames::referenceDialogs()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    QWidget *page = journey.openTab(MainWindow::InsightsTab);
    QTest::qWait(1500);
    QAbstractButton *library = JourneyWindow::button(page, QStringLiteral("Reference Profile Library"));
    QVERIFY(library);
    QVERIFY(look(journey, QStringLiteral("Reference Profile Library"), [library] { library->click(); },
                 [this, &journey](QWidget *dialog) {
                     QVERIFY(look(journey, QStringLiteral("Reference Profile Library / New Profile"), [dialog] {
                         JourneyWindow::button(dialog, QStringLiteral("New Profile"))->click();
                     }));
                 }));
    verifyNoFaults();
}

void TestJourneyDialogNames::catalogAndSettingsDialogs()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    QWidget *catalog = journey.openTab(MainWindow::CatalogTab);
    QAbstractButton *add = JourneyWindow::button(catalog, QStringLiteral("Add Ingredient"));
    QVERIFY(add);
    QVERIFY(look(journey, QStringLiteral("Add Ingredient"), [add] { add->click(); }));
    QWidget *settings = journey.openTab(MainWindow::SettingsTabIndex);
    QAbstractButton *backup = JourneyWindow::button(settings, QStringLiteral("Create Backup"));
    QVERIFY(backup);
    QVERIFY(look(journey, QStringLiteral("Create Backup"), [backup] { backup->click(); }));
    // With an archive made, Restore offers a choice of them.
    const auto settingsButton = [settings](const char *text) {
        QAbstractButton *button = JourneyWindow::button(settings, QString::fromUtf8(text));
        return [button] {
            QVERIFY2(button, "no such button");
            button->click();
        };
    };
    QVERIFY(look(journey, QStringLiteral("Restore Backup"), settingsButton("Restore Backup")));
    QVERIFY(look(journey, QStringLiteral("Check Data Health"), settingsButton("Check Data Health")));
    QVERIFY(look(journey, QStringLiteral("Export Support Package"), settingsButton("Export Support Package")));
    QVERIFY(look(journey, QStringLiteral("Welcome"), settingsButton("Welcome & Quick Start")));
    verifyNoFaults();
}

void TestJourneyDialogNames::productionDialogs()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    QWidget *batches = journey.openTab(MainWindow::BatchesTab);
    auto *commit = batches->findChild<QPushButton *>(QStringLiteral("commitBatchButton"));
    QVERIFY(commit);
    QVERIFY2(JourneyWindow::waitFor([commit] { return commit->isEnabled(); }), "a showcase recipe with its example stock");
    // The example stock is in no lots: the commit asks no lot choice.
    QString failure;
    QVERIFY2(JourneyStock::commitPlannedBatch(journey, false, &failure), qPrintable(failure));

    QWidget *log = journey.openTab(MainWindow::ProductionLogTab);
    auto *observations = log->findChild<QAbstractButton *>(QStringLiteral("productionLogEditObservations"));
    auto *labels = log->findChild<QAbstractButton *>(QStringLiteral("productionLogLabelEditor"));
    auto *records = log->findChild<QTableView *>(QStringLiteral("productionLogTable"));
    QVERIFY(observations && labels && records);
    QVERIFY(JourneyWindow::waitFor([records] { return records->model()->rowCount() == 1; }));
    records->selectRow(0);
    // Each date is a field once its box is ticked.
    QVERIFY(look(journey, QStringLiteral("Edit observations"), [observations] { observations->click(); },
                 [this](QWidget *dialog) {
                     // A clear button shows in a field with text; no Tab reaches it, a reader lists it.
                     auto *pages = dialog->findChild<QTabWidget *>();
                     QVERIFY(pages);
                     int filled = 0;
                     for (const char *field : {"obs_observedWaterStabilityHours", "obs_observedBuoyancyDurationHours"}) {
                         auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(field));
                         QVERIFY(edit);
                         for (int page = 0; page < pages->count(); ++page) {
                             if (pages->widget(page)->isAncestorOf(edit))
                                 pages->setCurrentIndex(page);
                         }
                         QTest::qWait(50);
                         // The hook-bait row shows for a hook bait only: hidden, no reader lists it.
                         if (!edit->isVisible())
                             continue;
                         ++filled;
                         edit->setText(QStringLiteral("12"));
                         const QList<QToolButton *> clear = edit->findChildren<QToolButton *>();
                         QVERIFY(!clear.isEmpty());
                         QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(clear.first());
                         if (!accessible || !accessible->text(QAccessible::Name).startsWith(QStringLiteral("Clear ")))
                             m_faults << QStringLiteral("Edit observations: the clear button of %1 has no name")
                                             .arg(QLatin1String(field));
                         noteFaults(dialog, QStringLiteral("Edit observations, %1 filled in").arg(QLatin1String(field)));
                         edit->clear();
                     }
                     QVERIFY(filled > 0);
                 },
                 [](QWidget *dialog) {
                     for (QCheckBox *box : dialog->findChildren<QCheckBox *>()) {
                         if (box->objectName().startsWith(QLatin1String("set_")))
                             box->setChecked(true);
                     }
                 }));
    QVERIFY(look(journey, QStringLiteral("Label editor"), [labels] { labels->click(); }));
    QAbstractButton *intelligence = JourneyWindow::button(log, QStringLiteral("Production Intelligence"));
    QVERIFY(intelligence);
    QVERIFY(look(journey, QStringLiteral("Production Intelligence"), [intelligence] { intelligence->click(); }));
    // The month box opens from an icon: no "…" says it opens a box.
    QWidget *overview = journey.openTab(MainWindow::OverviewTab);
    QAbstractButton *month = nullptr;
    for (QAbstractButton *button : overview->findChildren<QAbstractButton *>()) {
        if (button->accessibleName() == QLatin1String("Select month"))
            month = button;
    }
    QVERIFY(month);
    QVERIFY(look(journey, QStringLiteral("Select month"), [month] { month->click(); }));
    verifyNoFaults();
}

/*
 * Every tab's page, and each page of a tab's own tabs, as a user clicking through
 * sees it: each control reached by Tab reads a name, and no two read the same one.
 */
void TestJourneyDialogNames::everyPage()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    journey.walkTabs([this](QWidget *page, const QString &where) { noteFaults(page, where); });
    verifyNoFaults();
}

/*
 * The same walk with recipes in both workspaces and their analyses on screen (the
 * Insights cards, the Lab's analysis column), and every details box the Insights
 * cards open: what an empty first start leaves out.
 */
void TestJourneyDialogNames::everyPageWithARecipe_data()
{
    // Names that differ in English may read alike in a translation: Dutch and Polish have one
    // word for the recipe list's "Delete" and the table's "Remove"; German has the longest words.
    // (All nine languages walked once found no other; each walk takes some twenty seconds.)
    QTest::addColumn<QString>("language");
    for (const char *code : {"en", "de", "nl", "pl"})
        QTest::addRow("%s", code) << QString::fromLatin1(code);
}

void TestJourneyDialogNames::everyPageWithARecipe()
{
    QFETCH(QString, language);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start());
    QVERIFY(language == QLatin1String("en") || journey.switchLanguage(language));
    MainWindow *window = journey.window();
    QVERIFY(window);
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    QVERIFY(JourneyWindow::waitFor([&parts] { return parts.recipeTable->model()->rowCount() > 0; }));
    // A search the stock cannot answer takes the showcase into the Lab.
    auto *filterBar = parts.tab->findChild<IngredientPickerFilterBar *>(QStringLiteral("recipePickerFilterBar"));
    QVERIFY(filterBar && filterBar->searchEdit());
    filterBar->searchEdit()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(filterBar->searchEdit(), QStringLiteral("gluten"));
    auto *design = parts.tab->findChild<QAbstractButton *>(QStringLiteral("recipePickerDesignInLabButton"));
    QVERIFY(design);
    QVERIFY(JourneyWindow::waitFor([design] { return design->isVisible(); }));
    design->click();
    QVERIFY(JourneyWindow::waitFor([&parts] { return parts.tab->workbench()->selection().workspace() == RecipeWorkspace::RecipeLab; }));
    filterBar->searchEdit()->clear();
    QTest::qWait(1500);
    noteFaults(parts.tab, QStringLiteral("Recipes / Recipe Lab"));
    parts.tab->findChild<QAbstractButton *>(QStringLiteral("recipeMyRecipesModeButton"))->click();
    QVERIFY(JourneyWindow::waitFor([&parts] { return parts.tab->workbench()->selection().workspace() == RecipeWorkspace::MyRecipes; }));

    journey.walkTabs([this](QWidget *page, const QString &where) { noteFaults(page, where); });

    // Each details box of the Insights cards, opened by its button.
    QWidget *insights = journey.openTab(MainWindow::InsightsTab);
    QTest::qWait(1500);
    int opened = 0;
    for (QPushButton *details : insights->findChildren<QPushButton *>()) {
        if (!details->isVisible() || !details->isEnabled() || !details->objectName().contains(QLatin1String("Details")))
            continue;
        const QString where = QStringLiteral("Insights / %1").arg(AccessibleNames::readNames(details).value(0, details->text()));
        if (look(journey, where, [details] { details->click(); }))
            ++opened;
    }
    QVERIFY2(opened > 0, "no details box of an Insights card opened");

    // On every tab, each button that says it opens a box ("…") is looked into.
    for (int tab = 0; tab < MainWindow::TabCount; ++tab) {
        QWidget *page = journey.openTab(tab);
        QTest::qWait(tab == MainWindow::RecipesTab || tab == MainWindow::InsightsTab ? 1500 : 300);
        const QString title = window->tabs()->tabText(tab);
        for (QAbstractButton *button : page->findChildren<QAbstractButton *>()) {
            const QString text = button->text().trimmed();
            if (!button->isVisible() || !button->isEnabled()
                || !(text.endsWith(QChar(0x2026)) || text.endsWith(QLatin1String("..."))))
                continue;
            look(journey, title + QStringLiteral(" / ") + text, [button] { button->click(); });
            journey.openTab(tab);
        }
    }
    verifyNoFaults();
}

QTEST_MAIN(TestJourneyDialogNames)
#include "TestJourneyDialogNames.moc"
