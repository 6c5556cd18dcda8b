#include "ui/recipes/navigation/RecipeFamilyLifecycle.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/families/RecipeFamilyRows.h"
#include "app/ui/MainWindow.h"
#include "core/NumberReader.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "support/ui/JourneyRecipes.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include "production/BatchHistoryView.h"
#include "ui/production/BatchesTab.h"
#include "ui/recipes/RecipesTab.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QIcon>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

using namespace JourneyStock;

namespace {

/** The "My Recipes" family whose versions carry `name`, or null. */
const RecipeFamily *familyNamed(const AppSession &session, const QString &name)
{
    for (const RecipeFamily &family : session.myRecipeFamilies()) {
        for (const RecipeVersion &version : family.versions) {
            if (version.name.contains(name))
                return &family;
        }
    }
    return nullptr;
}

/** The version numbered `number` in `family`, or null. */
const RecipeVersion *versionNumbered(const RecipeFamily &family, int number)
{
    for (const RecipeVersion &version : family.versions) {
        if (version.versionNumber == number)
            return &version;
    }
    return nullptr;
}

/** Stock for two 1 kg batches of `recipe`: every line holds what 2 kg need and more, the fish meal in one lot. */
bool stockForTwoBatches(JourneyWindow &journey, const Recipe &recipe, QString *failure)
{
    return stockForRecipe(journey, recipe, 2.0, QStringLiteral("lt94_fishmeal"),
                          [](InventoryLotManagerDialog *lots) {
                              lots->createLotFrom(receivedLot(lots, 3000, 0.0115, QStringLiteral("F-7731"),
                                                              QStringLiteral("Mill"), 150));
                          },
                          failure);
}

/** A start at 1280 × 800 with stock for two batches of the showcase, the first of them committed. */
bool startAfterTheFirstBatch(JourneyWindow &journey, QString *failure)
{
    if (!journey.isValid() || !journey.start(1280, 800)) {
        *failure = QStringLiteral("the window did not start");
        return false;
    }
    return stockForTwoBatches(journey, showcaseEliteBalancedFishmeal(), failure)
           && commitBatch(journey, QStringLiteral("Elite Balanced Fishmeal"), 1.0, failure);
}

/** True when `text` holds a character outside the basic plane (an emoji a desktop's fonts may not have). */
bool holdsAnEmoji(const QString &text)
{
    for (const QChar c : text) {
        if (c.isSurrogate())
            return true;
    }
    return false;
}

/** The version list's item whose text contains `text`, or -1. */
int versionItem(QComboBox *versions, const QString &text)
{
    return versions->findText(text, Qt::MatchContains);
}

/** The number of a grams cell of the recipe table ("12.5 g"). */
double shownGrams(const QTableView *table, int row)
{
    const QModelIndex item = table->model()->index(row, 1);
    // Read as the person typed it: the table writes its amounts in the interface language.
    const NumberReading read = item.isValid() ? readNumber(item.data().toString().section(QLatin1Char(' '), 0, 0),
                                                 typedNumberConvention(QLocale()))
                                    : NumberReading();
    return read.ok() ? read.value : qQNaN();
}

/** Line `line`'s grams per kilogram in version `number` of family `name` in the saved "My Recipes"; NaN without one. */
double savedGrams(const QString &path, const QString &name, int number, int line)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return qQNaN();
    for (const QJsonValue &family : QJsonDocument::fromJson(file.readAll()).array()) {
        for (const QJsonValue &value : family.toObject().value(QStringLiteral("versions")).toArray()) {
            const QJsonObject version = value.toObject();
            if (version.value(QStringLiteral("name")).toString() == name
                && version.value(QStringLiteral("versionNumber")).toInt() == number)
                return version.value(QStringLiteral("items")).toArray().at(line).toObject()
                    .value(QStringLiteral("gramsPerKg"))
                    .toDouble(qQNaN());
        }
    }
    return qQNaN();
}

} // namespace

/*
 * A producer makes a recipe twice. The first batch locks the version it was
 * made from and leaves an editable copy; the second batch, of that unchanged
 * copy, leaves it editable because the locked version already keeps the same
 * recipe. Each commit's message says which happened, and the versions are as
 * it says, here and after a second start. The second batch names the locked
 * version whose lines it used, not the copy that later edits change.
 */
class TestJourneyProductionLock : public QObject
{
    Q_OBJECT
private slots:
    void commitSaysWhatItLocked();
    void lockAfterTheBatchRepricedItsLots();
    void aLockedVersionShowsItsLockAsAPicture();
    void aTabLeftForTheBatchShowsTheLockAndTheStockOnReturn();
    void amountsTypedAfterABatchAreKept_data();
    void amountsTypedAfterABatchAreKept();
    void batchesOpenOnTheLastPlannedRecipeAndVersion();
};

void TestJourneyProductionLock::commitSaysWhatItLocked()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    AppSession *session = journey.session();
    const Recipe showcase = showcaseEliteBalancedFishmeal();
    const QString name = QStringLiteral("Elite Balanced Fishmeal");
    QString failure;
    QVERIFY2(stockForTwoBatches(journey, showcase, &failure), qPrintable(failure));
    const RecipeFamily *family = familyNamed(*session, name);
    QVERIFY(family);
    const std::optional<RecipeVersionSnapshot> first = planBatch(journey, name, 1.0, &failure);
    QVERIFY2(first, qPrintable(failure));
    QVERIFY(!first->isLocked);
    const int produced = first->versionNumber;

    QVERIFY2(commitBatch(journey, name, 1.0, &failure), qPrintable(failure));
    const QString locked = QStringLiteral("v%1 is now locked: production-approved.").arg(produced);
    QVERIFY2(JourneyWindow::waitFor([&] { return JourneyWindow::toastTexts().join(QLatin1Char(' ')).contains(locked); }),
             qPrintable(JourneyWindow::toastTexts().join(QStringLiteral(" | "))));
    family = familyNamed(*session, name);
    QVERIFY(family && versionNumbered(*family, produced));
    QVERIFY(versionNumbered(*family, produced)->isLocked);

    // The batch after it is made from the editable copy, the newest version, which holds the same recipe.
    QVERIFY2(planBatch(journey, name, 1.0, &failure), qPrintable(failure));
    auto *versions = journey.window()->batchesTab()->findChild<QComboBox *>(QStringLiteral("batchVersionCombo"));
    QVERIFY(versions);
    // The recipes reach the tab after the lock's save: the copy joins the versions on offer.
    QVERIFY2(JourneyWindow::waitFor([versions] { return versions->count() == 2; }),
             qPrintable(QStringLiteral("%1 versions on offer").arg(versions->count())));
    versions->setCurrentIndex(versions->count() - 1);
    const std::optional<RecipeVersionSnapshot> second = journey.window()->batchesTab()->selectedRecipeEntry();
    QVERIFY(second);
    QVERIFY2(!second->isLocked && second->versionNumber != produced,
             qPrintable(QStringLiteral("planned v%1").arg(second->versionNumber)));
    const int copy = second->versionNumber;
    QVERIFY2(commitBatch(journey, name, 1.0, &failure), qPrintable(failure));
    const QString editable = QStringLiteral("v%1 stays editable: locked v%2 keeps the same recipe.").arg(copy).arg(produced);
    QVERIFY2(JourneyWindow::waitFor([&] { return JourneyWindow::toastTexts().join(QLatin1Char(' ')).contains(editable); }),
             qPrintable(JourneyWindow::toastTexts().join(QStringLiteral(" | "))));
    family = familyNamed(*session, name);
    QVERIFY(family && versionNumbered(*family, copy));
    QVERIFY(!versionNumbered(*family, copy)->isLocked);
    const QString lockedId = versionNumbered(*family, produced)->versionId;
    QVERIFY(!lockedId.isEmpty() && lockedId != versionNumbered(*family, copy)->versionId);
    const auto namesTheLockedVersion = [&](const AppSession &read, const QString &when) {
        const BatchRecord &batch = read.batchHistory().last();
        QVERIFY2(batch.recipeVersion == produced && batch.recipeVersionId == lockedId && batch.recipeWasLocked,
                 qPrintable(QStringLiteral("%1: the batch names v%2 (%3)").arg(when).arg(batch.recipeVersion).arg(batch.recipeVersionId)));
        const ProductionRecord &run = read.productionRecords().last();
        QCOMPARE(run.batchId, batch.batchId);
        QVERIFY2(run.recipeVersion == produced && run.recipeVersionId == lockedId
                     && run.frozen.versionNumber == QString::number(produced),
                 qPrintable(QStringLiteral("%1: the run names v%2 (%3)").arg(when).arg(run.recipeVersion).arg(run.recipeVersionId)));
    };
    namesTheLockedVersion(*session, QStringLiteral("after the commit"));

    // A second start reads the versions as the messages said.
    journey.restart(1280, 800);
    family = familyNamed(*journey.session(), name);
    QVERIFY(family && versionNumbered(*family, produced) && versionNumbered(*family, copy));
    QVERIFY(versionNumbered(*family, produced)->isLocked);
    QVERIFY(!versionNumbered(*family, copy)->isLocked);
    namesTheLockedVersion(*journey.session(), QStringLiteral("after a restart"));
}

/*
 * The producer receives fish meal in two lots at different prices, has the
 * recipe priced against that stock and comes back the next day. The batch
 * draws the dearer lot that expires first, which reprices what is left: that
 * is the commit's own doing, not a change the recipe was made without, so the
 * produced version is locked as the message says, with no warning.
 */
void TestJourneyProductionLock::lockAfterTheBatchRepricedItsLots()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    const Recipe showcase = showcaseEliteBalancedFishmeal();
    const QString name = QStringLiteral("Elite Balanced Fishmeal");
    QString failure;
    QVERIFY2(stockForRecipe(journey, showcase, 2.0, QStringLiteral("lt94_fishmeal"),
                            [](InventoryLotManagerDialog *lots) {
                                lots->createLotFrom(receivedLot(lots, 2500, 0.0115, QStringLiteral("F-7731"),
                                                                QStringLiteral("Mill"), 150));
                                lots->createLotFrom(receivedLot(lots, 1000, 0.013, QStringLiteral("F-7690"),
                                                                QStringLiteral("Mill"), 60));
                            },
                            &failure),
             qPrintable(failure));
    // The recipe as accepting the stock's prices leaves it: every version priced at the rows as they are.
    AppSession *session = journey.session();
    QList<RecipeFamily> families = session->myRecipeFamilies();
    for (RecipeFamily &family : families) {
        for (RecipeVersion &version : family.versions) {
            version.costLines.clear();
            for (const InventoryItem &item : session->inventoryItems())
                version.costLines.append({item.ingredientIndex, item.costPerUnit, QString()});
        }
    }
    session->setRecipeFamilies(families);

    journey.restart(1280, 800);
    const std::optional<RecipeVersionSnapshot> planned = planBatch(journey, name, 1.0, &failure);
    QVERIFY2(planned, qPrintable(failure));
    QVERIFY(!planned->isLocked);
    QVERIFY2(commitPlannedBatch(journey, true, &failure), qPrintable(failure));
    const QString locked = QStringLiteral("v%1 is now locked: production-approved.").arg(planned->versionNumber);
    QVERIFY2(JourneyWindow::waitFor([&] { return JourneyWindow::toastTexts().join(QLatin1Char(' ')).contains(locked); }),
             qPrintable(JourneyWindow::toastTexts().join(QStringLiteral(" | "))));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
    const RecipeFamily *family = familyNamed(*journey.session(), name);
    QVERIFY(family && versionNumbered(*family, planned->versionNumber));
    QVERIFY(versionNumbered(*family, planned->versionNumber)->isLocked);
}

/*
 * The first batch locks the version; the producer makes the next batch of the
 * locked version itself. The lock showed as an emoji, which a stock Linux
 * desktop has no font for: an empty box before "Production" in the version
 * list and before the recipe's name in the history. Both show the lock
 * picture, the texts hold no emoji, and the history's filter still finds the
 * batch by the lock sign; a second start shows the same.
 */
void TestJourneyProductionLock::aLockedVersionShowsItsLockAsAPicture()
{
    JourneyWindow journey;
    const QString name = QStringLiteral("Elite Balanced Fishmeal");
    QString failure;
    QVERIFY2(startAfterTheFirstBatch(journey, &failure), qPrintable(failure));

    const auto versionList = [&journey] {
        return journey.window()->batchesTab()->findChild<QComboBox *>(QStringLiteral("batchVersionCombo"));
    };
    QVERIFY(versionList());
    QVERIFY2(JourneyWindow::waitFor([&] { return versionList()->count() == 2; }),
             qPrintable(QStringLiteral("%1 versions on offer").arg(versionList()->count())));
    const auto checkVersions = [&versionList](QString *problem) {
        QComboBox *versions = versionList();
        const int locked = versionItem(versions, QStringLiteral("Production"));
        const int draft = versionItem(versions, QStringLiteral("Draft"));
        if (locked < 0 || draft < 0)
            *problem = QStringLiteral("no locked and draft version among %1").arg(versions->count());
        else if (versions->itemIcon(locked).isNull() || !versions->itemIcon(draft).isNull())
            *problem = QStringLiteral("the lock picture is not on the locked version alone");
        for (int i = 0; i < versions->count(); ++i) {
            if (holdsAnEmoji(versions->itemText(i)))
                *problem = versions->itemText(i);
            // Each mark says what it means, in the open list and on the closed one.
            const QString tip = versions->itemData(i, Qt::ToolTipRole).toString();
            if (!tip.contains(i == locked ? QLatin1String("locked") : QLatin1String("Draft")))
                *problem = versions->itemText(i) + QStringLiteral(" explained as \"") + tip + QLatin1Char('"');
        }
        if (versions->toolTip() != versions->currentData(Qt::ToolTipRole).toString())
            *problem = QStringLiteral("the closed list says \"%1\"").arg(versions->toolTip());
        return locked;
    };
    QString problem;
    const int locked = checkVersions(&problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // The batch of the locked version itself: no lock question, it is locked already.
    versionList()->setCurrentIndex(locked);
    QCoreApplication::processEvents();
    const std::optional<RecipeVersionSnapshot> planned = journey.window()->batchesTab()->selectedRecipeEntry();
    QVERIFY(planned && planned->isLocked);
    QVERIFY2(commitPlannedBatch(journey, true, &failure), qPrintable(failure));

    const auto checkHistory = [&journey](QString *problem) {
        auto *table = journey.window()->batchesTab()->findChild<QTableView *>(QStringLiteral("batchHistoryTable"));
        QAbstractItemModel *rows = table->model();
        int lockedRows = 0;
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex recipe = rows->index(row, 0);
            const QString text = recipe.data().toString();
            const bool pictured = !recipe.data(Qt::DecorationRole).value<QIcon>().isNull();
            lockedRows += pictured ? 1 : 0;
            if (pictured && !recipe.data(Qt::ToolTipRole).toString().contains(QLatin1String("locked production version")))
                *problem = QStringLiteral("the lock of %1 is explained as \"%2\"")
                               .arg(text, recipe.data(Qt::ToolTipRole).toString());
            if (holdsAnEmoji(text) || !text.contains(QStringLiteral("Elite Balanced Fishmeal")))
                *problem = text;
        }
        if (rows->rowCount() != 2 || lockedRows != 1)
            *problem = QStringLiteral("%1 of %2 batches with the lock picture").arg(lockedRows).arg(rows->rowCount());
        return table;
    };
    QTableView *history = checkHistory(&problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The filter finds the batch of the locked recipe by the sign, as before.
    QLineEdit *filter = nullptr;
    for (QLineEdit *edit : journey.window()->batchesTab()->findChildren<QLineEdit *>()) {
        if (edit->placeholderText().startsWith(QStringLiteral("Filter by recipe")))
            filter = edit;
    }
    QVERIFY(filter);
    filter->setText(BatchHistoryView::lockedRecipeSign().trimmed());
    QList<int> shown;
    for (int row = 0; row < history->model()->rowCount(); ++row) {
        if (!history->isRowHidden(row))
            shown << row;
    }
    QCOMPARE(shown.size(), 1);
    QVERIFY(!history->model()->index(shown.first(), 0).data(Qt::DecorationRole).value<QIcon>().isNull());
    filter->clear();

    // A second start: the list and the history are made anew, before the window tints its icons.
    journey.restart(1280, 800);
    QVERIFY2(planBatch(journey, name, 1.0, &failure), qPrintable(failure));
    QVERIFY(JourneyWindow::waitFor([&] { return versionList()->count() == 2; }));
    problem.clear();
    checkVersions(&problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    checkHistory(&problem);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

/*
 * The producer has every recipe priced against the stock, looks at the recipes
 * and goes to the batches. The batch draws the dearer of two fish meal lots,
 * which reprices what is left; then the producer runs one ingredient out in the
 * inventory. Back on the recipes, the list marks every recipe made with fish
 * meal as priced before the change and leaves the others as they were, and the
 * ingredient picker no longer offers what is out of stock.
 */
void TestJourneyProductionLock::aTabLeftForTheBatchShowsTheLockAndTheStockOnReturn()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    const Recipe showcase = showcaseEliteBalancedFishmeal();
    const QString name = QStringLiteral("Elite Balanced Fishmeal");
    QString failure;
    QVERIFY2(stockForRecipe(journey, showcase, 2.0, QStringLiteral("lt94_fishmeal"),
                            [](InventoryLotManagerDialog *lots) {
                                lots->createLotFrom(receivedLot(lots, 2500, 0.0115, QStringLiteral("F-7731"),
                                                                QStringLiteral("Mill"), 150));
                                lots->createLotFrom(receivedLot(lots, 1000, 0.013, QStringLiteral("F-7690"),
                                                                QStringLiteral("Mill"), 60));
                            },
                            &failure),
             qPrintable(failure));
    AppSession *session = journey.session();
    QList<RecipeFamily> families = session->myRecipeFamilies();
    // A recipe of the producer's own made of the same stock: the batch's repricing concerns it too.
    const RecipeFamily *showcaseFamily = familyNamed(*session, name);
    QVERIFY(showcaseFamily);
    RecipeFamily own = *showcaseFamily;
    own.familyName = QStringLiteral("Spring fish mix");
    own.recipeId.clear();
    for (RecipeVersion &version : own.versions) {
        version.name = own.familyName;
        version.versionNote = QStringLiteral("My own");
        version.versionId.clear();
    }
    families.append(own);
    for (RecipeFamily &family : families) {
        for (RecipeVersion &version : family.versions) {
            version.costLines.clear();
            for (const InventoryItem &item : session->inventoryItems())
                version.costLines.append({item.ingredientIndex, item.costPerUnit, QString()});
        }
    }
    session->setRecipeFamilies(families);
    journey.restart(1280, 800);
    session = journey.session();
    const int fishmeal = catalogIndexOf(*session, QStringLiteral("lt94_fishmeal"));
    // What each row shows before, and whether its recipe is made with fish meal.
    QWidget *tab = journey.openTab(MainWindow::RecipesTab);
    QTableWidget *list = JourneyRecipes::recipeListOf(tab, session->myRecipeFamilies().size());
    QVERIFY(list && list->rowCount() >= 2);
    QStringList before;
    QList<bool> withFishmeal;
    for (int row = 0; row < list->rowCount(); ++row) {
        before << list->item(row, 0)->text();
        const RecipeFamily &family = session->myRecipeFamilies().at(RecipeFamilyRows(*journey.window()->recipesTab()->workbench()).familyIndexAt(RecipeWorkspace::MyRecipes, row));
        const RecipeVersion &active = family.versions.at(family.activeFlagIndex());
        withFishmeal << std::any_of(active.items.cbegin(), active.items.cend(),
                                    [fishmeal](const RecipeLine &line) { return line.ingredientIndex == fishmeal; });
    }
    // A recipe short of no ingredient carries no mark yet; one made with fish meal is to get it.
    const QString mark = QStringLiteral("⚠️ ");
    const auto toBeMarked = [&](int row) { return withFishmeal.at(row) && !before.at(row).startsWith(mark); };
    int marked = 0;
    for (int row = 0; row < before.size(); ++row)
        marked += toBeMarked(row) ? 1 : 0;
    QVERIFY2(marked > 1 && withFishmeal.contains(false), qPrintable(before.join(QStringLiteral(" | "))));
    // The recipe left open is another one than the batch's.
    int open = 0;
    while (open < before.size() && (before.at(open).contains(name) || !toBeMarked(open)))
        ++open;
    QVERIFY(open < before.size());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(open, 0)).center());
    QTRY_COMPARE(RecipeFamilyRows(*journey.window()->recipesTab()->workbench()).pickedRow(), open);
    auto *picker = tab->findChild<QTableWidget *>(QStringLiteral("recipePickerTable"));
    QVERIFY(picker);
    const auto offered = [picker](const QString &ingredient) {
        for (int row = 0; row < picker->rowCount(); ++row) {
            if (picker->item(row, 0) && picker->item(row, 0)->text().contains(ingredient))
                return true;
        }
        return false;
    };
    // An ingredient of the recipe kept without lots: the one typed out of stock below.
    const auto spent = std::find_if(showcase.items.cbegin(), showcase.items.cend(), [](const RecipeLine &line) {
        return line.ingredientId != QStringLiteral("lt94_fishmeal");
    });
    QVERIFY(spent != showcase.items.cend());
    const int spentIndex = catalogIndexOf(*session, spent->ingredientId);
    QString spentName;
    for (const InventoryIngredientRow &row : session->inventoryRows()) {
        if (row.ingredientIndex == spentIndex)
            spentName = row.name;
    }
    QVERIFY2(!spentName.isEmpty() && offered(spentName), qPrintable(spentName));

    const std::optional<RecipeVersionSnapshot> planned = planBatch(journey, name, 1.0, &failure);
    QVERIFY2(planned, qPrintable(failure));
    QVERIFY2(commitPlannedBatch(journey, true, &failure), qPrintable(failure));
    QVERIFY2(JourneyWindow::waitFor([&] { return JourneyWindow::toastTexts().join(QLatin1Char(' ')).contains(QStringLiteral("is now locked")); }),
             qPrintable(JourneyWindow::toastTexts().join(QStringLiteral(" | "))));
    // The produced recipe's row is drawn with the lock, while the list is out of sight: it goes on
    // from its editable copy, priced as the plan found the stock.
    int produced = 0;
    while (produced < before.size() && !before.at(produced).contains(name))
        ++produced;
    QVERIFY(produced < before.size() && toBeMarked(produced));
    QCOMPARE(list->item(produced, 0)->text(), mark + before.at(produced));
    journey.openTab(MainWindow::RecipesTab);
    list = JourneyRecipes::recipeListOf(tab, session->myRecipeFamilies().size());
    QVERIFY(list);
    QCOMPARE(list->rowCount(), before.size());
    for (int row = 0; row < list->rowCount(); ++row) {
        const QString text = list->item(row, 0)->text();
        if (toBeMarked(row))
            QCOMPARE(text, mark + before.at(row));
        else
            QCOMPARE(text, before.at(row));
    }

    journey.openTab(MainWindow::InventoryTab);
    QVERIFY(JourneyWindow::typeIntoCell(journey.window()->inventoryTab()->table(), rowOf(*session, spentIndex),
                                        int(InventoryColumn::Quantity), QStringLiteral("0")));
    QVERIFY(JourneyWindow::waitFor([&] { return session->inventoryItems().at(rowOf(*session, spentIndex)).quantity == 0.0; }));
    journey.openTab(MainWindow::RecipesTab);
    QVERIFY2(!offered(spentName), qPrintable(spentName));
}

void TestJourneyProductionLock::amountsTypedAfterABatchAreKept_data()
{
    QTest::addColumn<bool>("otherRecipeShown");
    QTest::addColumn<bool>("newDraft");
    QTest::addColumn<QString>("offerAnswer");
    QTest::addColumn<int>("typedInto");
    // The recipes tab shows another recipe, its third version current, while the first batch of
    // this one locks its version: that recipe stays on its current version.
    QTest::addRow("another recipe shown during the lock") << true << false << QString() << 3;
    // The second batch is of the unchanged copy the first one left: the copy stays editable.
    QTest::addRow("a draft the batch left editable") << false << false << QString() << 2;
    // A new draft made, unchanged, before the second batch: its batch leaves it editable too.
    QTest::addRow("a new draft the batch left editable") << false << true << QString() << 3;
    // A new draft changed before the second batch: its batch locks it and the older copy, v2, becomes
    // current; the commit says so and offers a new version from what was made.
    QTest::addRow("the older draft the batch made current, kept") << false << true << QStringLiteral("Keep v2") << 2;
    QTest::addRow("a new version from what was made") << false << true << QStringLiteral("Create New Version") << 4;
}

/*
 * The producer makes a batch, goes on to a recipe and types new amounts into
 * the table: every amount reaches the version the table shows, on screen and in
 * the saved recipes, and a second start reads it back.
 */
void TestJourneyProductionLock::amountsTypedAfterABatchAreKept()
{
    QFETCH(bool, otherRecipeShown);
    QFETCH(bool, newDraft);
    QFETCH(QString, offerAnswer);
    QFETCH(int, typedInto);
    const bool versionSwitch = !offerAnswer.isEmpty();
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    const Recipe showcase = showcaseEliteBalancedFishmeal();
    const QString name = QStringLiteral("Elite Balanced Fishmeal");
    QString failure;
    QVERIFY2(stockForTwoBatches(journey, showcase, &failure), qPrintable(failure));
    RecipesTab *recipes = journey.window()->recipesTab();
    auto *table = recipes->findChild<QTableView *>(QStringLiteral("recipeTable"));
    QVERIFY(table);
    if (otherRecipeShown) {
        QWidget *tab = journey.openTab(MainWindow::RecipesTab);
        const QList<RecipeFamily> &families = journey.session()->myRecipeFamilies();
        QTableWidget *list = JourneyRecipes::recipeListOf(tab, families.size());
        QVERIFY(list && list->rowCount() >= 2);
        int other = 0;
        while (other < list->rowCount() && list->item(other, 0)->text().contains(name))
            ++other;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(other, 0)).center());
        QTRY_COMPARE(RecipeFamilyRows(*recipes->workbench()).pickedRow(), other);
        QVERIFY(!recipes->workbench()->selection().version()->name.contains(name));
        // Its third version is the current one: a version place the batch's recipe does not share.
        QVERIFY(recipes->familyLifecycle()->createNewVersion() >= 0);
        QVERIFY(recipes->familyLifecycle()->createNewVersion() >= 0);
    }
    QVERIFY2(commitBatch(journey, name, 1.0, &failure), qPrintable(failure));

    if (!otherRecipeShown) {
        if (newDraft) {
            journey.openTab(MainWindow::RecipesTab);
            QVERIFY(JourneyWindow::waitFor([&] { return table->model()->rowCount() > 0; }));
            QVERIFY(recipes->familyLifecycle()->createNewVersion() >= 0);
            if (versionSwitch)
                QVERIFY(JourneyWindow::typeIntoCell(table, 1, 1, QStringLiteral("77")));
        }
        QVERIFY2(planBatch(journey, name, 1.0, &failure), qPrintable(failure));
        auto *versions = journey.window()->batchesTab()->findChild<QComboBox *>(QStringLiteral("batchVersionCombo"));
        QVERIFY(JourneyWindow::waitFor([&] { return versions->count() == (newDraft ? 3 : 2); }));
        versions->setCurrentIndex(versions->count() - 1);
        QCoreApplication::processEvents();
        const QStringList afterwards = versionSwitch ? QStringList{offerAnswer} : QStringList();
        QVERIFY2(commitPlannedBatch(journey, true, &failure, afterwards), qPrintable(failure));
        if (versionSwitch) {
            const QString said = QStringLiteral("v3 is now locked: production-approved. v2 is now current; its amounts "
                                                "differ from v3.");
            QVERIFY2(JourneyWindow::waitFor(
                         [&] { return JourneyWindow::toastTexts().join(QLatin1Char(' ')).contains(said); }),
                     qPrintable(JourneyWindow::toastTexts().join(QStringLiteral(" | "))));
            QVERIFY2(journey.boxTexts().join(QLatin1Char(' ')).contains(QStringLiteral("your next edits go into v2")),
                     qPrintable(journey.boxTexts().join(QStringLiteral(" | "))));
        }
    }

    journey.openTab(MainWindow::RecipesTab);
    QVERIFY(JourneyWindow::waitFor([&] { return table->model()->rowCount() > 0; }));
    const RecipeVersion *shown = recipes->workbench()->selection().version();
    QVERIFY(shown);
    const int number = shown->versionNumber;
    QCOMPARE(number, typedInto);
    const QString shownName = shown->name;
    QVERIFY2(!shown->isLocked, qPrintable(QStringLiteral("v%1 shown locked").arg(number)));
    const QList<double> typed{111.0, 222.0, 33.0};
    for (int line = 0; line < typed.size(); ++line) {
        QVERIFY(JourneyWindow::typeIntoCell(table, line, 1, QString::number(typed.at(line))));
        QVERIFY2(std::abs(shownGrams(table, line) - typed.at(line)) < 1e-9,
                 qPrintable(QStringLiteral("line %1 shows %2").arg(line).arg(table->model()->index(line, 1).data().toString())));
    }
    const QString path = journey.dataFile(QStringLiteral("recipes_autosave.json"));
    for (int line = 0; line < typed.size(); ++line) {
        const auto saved = [&] { return savedGrams(path, shownName, number, line); };
        QVERIFY2(JourneyWindow::waitFor([&] { return std::abs(saved() - typed.at(line)) < 1e-9; }),
                 qPrintable(QStringLiteral("%1 v%2 line %3 saved as %4, typed %5")
                                .arg(shownName)
                                .arg(number)
                                .arg(line)
                                .arg(saved())
                                .arg(typed.at(line))));
    }
    journey.restart(1280, 800);
    const RecipeFamily *family = familyNamed(*journey.session(), shownName);
    QVERIFY(family && versionNumbered(*family, number));
    for (int line = 0; line < typed.size(); ++line)
        QCOMPARE(versionNumbered(*family, number)->items.at(line).gramsPerKg, typed.at(line));
}

/*
 * The producer plans a batch of the locked version, quits and starts again:
 * the Batches tab opens on that recipe and that version, not on the first
 * recipe of the list and its newest version.
 */
void TestJourneyProductionLock::batchesOpenOnTheLastPlannedRecipeAndVersion()
{
    JourneyWindow journey;
    QString failure;
    QVERIFY2(startAfterTheFirstBatch(journey, &failure), qPrintable(failure));

    const auto list = [&journey](const char *name) {
        return journey.window()->batchesTab()->findChild<QComboBox *>(QLatin1String(name));
    };
    QVERIFY(JourneyWindow::waitFor([&] { return list("batchVersionCombo")->count() == 2; }));
    QComboBox *recipes = list("batchRecipeCombo");
    QComboBox *versions = list("batchVersionCombo");
    QVERIFY(recipes->count() >= 2);
    const int locked = versionItem(versions, QStringLiteral("Production"));
    QVERIFY(locked >= 0);
    versions->setCurrentIndex(locked);
    QCoreApplication::processEvents();
    const QString recipeShown = recipes->currentText();
    const QString versionShown = versions->currentText();

    journey.restart(1280, 800);
    journey.openTab(MainWindow::BatchesTab);
    QVERIFY(JourneyWindow::waitFor([&] { return list("batchVersionCombo")->count() == 2; }));
    QCOMPARE(list("batchRecipeCombo")->currentText(), recipeShown);
    QCOMPARE(list("batchVersionCombo")->currentText(), versionShown);
    const std::optional<RecipeVersionSnapshot> planned = journey.window()->batchesTab()->selectedRecipeEntry();
    QVERIFY(planned && planned->isLocked);
}

QTEST_MAIN(TestJourneyProductionLock)
#include "TestJourneyProductionLock.moc"
