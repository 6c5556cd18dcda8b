#include "app/ui/MainWindow.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include <QComboBox>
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
    // Stock for two 1 kg batches: every line holds what 2 kg need and more.
    QVERIFY2(stockForRecipe(journey, showcase, 2.0, QStringLiteral("lt94_fishmeal"),
                            [](InventoryLotManagerDialog *lots) {
                                lots->createLotFrom(receivedLot(lots, 3000, 0.0115, QStringLiteral("F-7731"),
                                                                QStringLiteral("Mill"), 150));
                            },
                            &failure),
             qPrintable(failure));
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

QTEST_MAIN(TestJourneyProductionLock)
#include "TestJourneyProductionLock.moc"
