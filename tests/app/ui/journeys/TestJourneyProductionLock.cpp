#include "app/ui/MainWindow.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include "production/BatchHistoryView.h"
#include "ui/production/BatchesTab.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QIcon>
#include <QLineEdit>
#include <QTableView>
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

} // namespace

/*
 * A producer makes a recipe twice. The first batch locks the version it was
 * made from and leaves an editable copy; the second batch, of that unchanged
 * copy, leaves it editable because the locked version already keeps the same
 * recipe. Each commit's message says which happened, and the versions are as
 * it says, here and after a second start.
 */
class TestJourneyProductionLock : public QObject
{
    Q_OBJECT
private slots:
    void commitSaysWhatItLocked();
    void lockAfterTheBatchRepricedItsLots();
    void aLockedVersionShowsItsLockAsAPicture();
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

    // A second start reads the versions as the messages said.
    journey.restart(1280, 800);
    family = familyNamed(*journey.session(), name);
    QVERIFY(family && versionNumbered(*family, produced) && versionNumbered(*family, copy));
    QVERIFY(versionNumbered(*family, produced)->isLocked);
    QVERIFY(!versionNumbered(*family, copy)->isLocked);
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
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    const Recipe showcase = showcaseEliteBalancedFishmeal();
    const QString name = QStringLiteral("Elite Balanced Fishmeal");
    QString failure;
    QVERIFY2(stockForTwoBatches(journey, showcase, &failure), qPrintable(failure));
    QVERIFY2(commitBatch(journey, name, 1.0, &failure), qPrintable(failure));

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
        }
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

QTEST_MAIN(TestJourneyProductionLock)
#include "TestJourneyProductionLock.moc"
