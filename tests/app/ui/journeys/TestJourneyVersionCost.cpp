#include "app/ui/MainWindow.h"
#include "core/RecipeFamily.h"
#include "core/xlsx/XlsxReader.h"
#include "platform/AppDataPaths.h"
#include "session/AppSession.h"
#include "support/ui/JourneyRecipes.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"

#include "ui/insightstab/InsightsGridWidgets.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/recipes/RecipesTab.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QtTest>

using namespace JourneyStock;

namespace {

const QString kName = QStringLiteral("Elite Balanced Fishmeal");
const QString kFishmeal = QStringLiteral("lt94_fishmeal");

QString euros(double amount)
{
    return QStringLiteral("€ %1").arg(amount, 0, 'f', 2);
}

const RecipeFamily *eliteFamily(const AppSession &session)
{
    for (const RecipeFamily &family : session.myRecipeFamilies()) {
        for (const RecipeVersion &version : family.versions) {
            if (version.name.contains(kName))
                return &family;
        }
    }
    return nullptr;
}

/** One kilogram of `version`'s dry mix at `pricePerUnit` of each line's ingredient id and `eggPrice` an egg. */
double handCost(const RecipeVersion &version, const std::function<double(const QString &)> &pricePerUnit,
                double eggPrice)
{
    double total = version.eggsPerKg * eggPrice;
    for (const RecipeLine &line : version.items)
        total += line.gramsPerKg * pricePerUnit(line.ingredientId);
    return total;
}

/** The largest line's share of `version`'s lines' cost at `pricePerUnit`, as Insights writes it. */
QString largestShare(const RecipeVersion &version, const std::function<double(const QString &)> &pricePerUnit)
{
    double total = 0.0;
    double largest = 0.0;
    for (const RecipeLine &line : version.items) {
        const double cost = line.gramsPerKg * pricePerUnit(line.ingredientId);
        total += cost;
        largest = std::max(largest, cost);
    }
    return QStringLiteral(" — %1%").arg(largest / total * 100.0, 0, 'f', 1);
}

/** Chooses the family row of the recipes tab's list and then its version whose entry holds `versionText`. */
bool showVersion(JourneyWindow &journey, const QString &versionText, QString *failure)
{
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QTableWidget *list = JourneyRecipes::recipeListOf(parts.tab, journey.session()->myRecipeFamilies().size());
    if (!list || !parts.versions) {
        *failure = QStringLiteral("no recipe list");
        return false;
    }
    int row = 0;
    while (row < list->rowCount() && !list->item(row, 0)->text().contains(kName))
        ++row;
    if (row == list->rowCount()) {
        *failure = QStringLiteral("no row for ") + kName;
        return false;
    }
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 0)).center());
    if (!JourneyWindow::waitFor([&] { return parts.versions->findText(versionText, Qt::MatchContains) >= 0; })) {
        *failure = QStringLiteral("no version ") + versionText;
        return false;
    }
    const QString entry = parts.versions->itemText(parts.versions->findText(versionText, Qt::MatchContains));
    return JourneyRecipes::chooseByKeyboard(parts.versions, entry);
}

/** The recipes tab's cost, once its count-up has settled. */
QString shownCost(JourneyWindow &journey)
{
    auto *cost = journey.window()->recipesTab()->findChild<QLabel *>(QStringLiteral("recipeTotalCostValue"));
    return cost ? JourneyWindow::steadyText([cost] { return cost->text(); }) : QString();
}

/** The cost drivers Insights shows, once they name `prices`. */
QString shownDrivers(JourneyWindow &journey, const QString &prices)
{
    journey.openTab(MainWindow::InsightsTab);
    QLabel *body = journey.window()->insightsTab()->grid().costDriversBody;
    JourneyWindow::waitFor([&] { return body->text().endsWith(QLatin1Char('\n') + prices); });
    return JourneyWindow::steadyText([body] { return body->text(); });
}

} // namespace

/*
 * A bait maker prices the stock, makes a batch of the elite recipe (which locks
 * the version it was made of) and then pays more for one ingredient. What was
 * made keeps the cost it was made at; the draft left beside it costs today's
 * prices. The recipes tab, Insights, the comparison and its export show each
 * version's one figure and say which prices it is at, and a second start says
 * the same.
 */
class TestJourneyVersionCost : public QObject
{
    Q_OBJECT
private slots:
    void aLockedVersionKeepsTheCostItWasMadeAt();
};

void TestJourneyVersionCost::aLockedVersionKeepsTheCostItWasMadeAt()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    AppSession *session = journey.session();
    QString failure;
    const int fishmeal = stockEliteWithFishmealLot(journey, &failure);
    QVERIFY2(fishmeal >= 0, qPrintable(failure));
    // The other lines at 4.00 a kilogram or litre: a line nobody priced leaves the cost incomplete. The
    // fish meal item's own cost is not its lot's, as in a folder whose lots were bought at other prices:
    // the batch is charged the lot, and the version it locks keeps that price, not the item's.
    QList<InventoryItem> priced = session->inventoryItems();
    for (InventoryItem &item : priced)
        item.costPerUnit = item.ingredientIndex == fishmeal ? 0.02 : 0.004;
    session->setInventoryItems(priced);

    const RecipeFamily *family = eliteFamily(*session);
    QVERIFY(family && family->versions.size() == 1);
    const RecipeVersion made = family->versions.first();
    const double eggPrice = session->settings().eggCostPerUnit;
    QVERIFY(eggPrice > 0.0 && made.eggsPerKg > 0.0);
    const double lockedCost =
        handCost(made, [&](const QString &id) { return id == kFishmeal ? 0.0115 : 0.004; }, eggPrice);

    QVERIFY2(commitBatch(journey, kName, 1.0, &failure), qPrintable(failure));
    QVERIFY(JourneyWindow::waitFor([&] {
        const RecipeFamily *now = eliteFamily(*session);
        return now && now->versions.size() == 2 && now->versions.first().isLocked;
    }));
    const QDateTime lockedAt = eliteFamily(*session)->versions.first().lockedAt;
    const int draftNumber = eliteFamily(*session)->versions.last().versionNumber;

    // One dry line costs more from now on, typed into the stock table where the user keeps prices.
    QString dearer;
    for (const RecipeLine &line : made.items) {
        if (line.ingredientId != kFishmeal && line.type == RecipeLineType::Dry && dearer.isEmpty())
            dearer = line.ingredientId;
    }
    QVERIFY(!dearer.isEmpty());
    journey.openTab(MainWindow::InventoryTab);
    const bool perKg = session->settings().inventoryCostPerKg;
    const int dearerIndex = catalogIndexOf(*session, dearer);
    QVERIFY(JourneyWindow::typeIntoCell(journey.window()->inventoryTab()->table(), rowOf(*session, dearerIndex),
                                        int(InventoryColumn::Cost), perKg ? QStringLiteral("10") : QStringLiteral("0.01")));
    QVERIFY(JourneyWindow::waitFor([&] { return std::abs(itemOf(*session, dearerIndex)->costPerUnit - 0.01) < 1e-12; }));
    const auto todaysPrice = [&](const QString &id) { return id == kFishmeal ? 0.0115 : id == dearer ? 0.01 : 0.004; };
    const double draftCost = handCost(made, todaysPrice, eggPrice);
    QVERIFY(std::abs(draftCost - lockedCost) > 0.01);

    const QString pricesOfTheLock =
        QStringLiteral("at the prices of ") + QLocale().toString(lockedAt.toLocalTime().date(), QLocale::ShortFormat);
    const QString lockedText = euros(lockedCost) + QStringLiteral(" / kg\n") + pricesOfTheLock;
    const QString draftText = euros(draftCost) + QStringLiteral(" / kg\nat today's prices");

    // The recipes tab: the locked version at the prices it was made at, the draft at today's.
    QVERIFY2(showVersion(journey, QStringLiteral("Production"), &failure), qPrintable(failure));
    QCOMPARE(shownCost(journey), lockedText);
    QVERIFY2(showVersion(journey, QStringLiteral("v%1").arg(draftNumber), &failure), qPrintable(failure));
    QCOMPARE(shownCost(journey), draftText);

    // Insights lists each recipe's version in work, the draft: its cost drivers split the draft's figure at
    // today's prices and say so.
    const QString drivers = shownDrivers(journey, QStringLiteral("at today's prices"));
    QVERIFY2(drivers.endsWith(QStringLiteral("\nat today's prices")), qPrintable(drivers));
    QVERIFY2(drivers.section(QLatin1Char('\n'), 0, 0).endsWith(largestShare(made, todaysPrice)), qPrintable(drivers));

    // The comparison of the two: the same two figures, each with its prices.
    QWidget *compare = journey.openTab(MainWindow::CompareTab);
    const auto pick = [compare](const char *recipeName, const char *versionName, int number) {
        auto *recipes = compare->findChild<QComboBox *>(QLatin1String(recipeName));
        auto *versions = compare->findChild<QComboBox *>(QLatin1String(versionName));
        QVERIFY(recipes && versions);
        recipes->setCurrentIndex(recipes->findText(kName, Qt::MatchContains));
        QVERIFY(JourneyWindow::waitFor([versions] { return versions->count() >= 2; }));
        QVERIFY(versions->findData(number) >= 0);
        versions->setCurrentIndex(versions->findData(number));
    };
    pick("compareLeftRecipe", "compareLeftVersion", made.versionNumber);
    pick("compareRightRecipe", "compareRightVersion", draftNumber);
    auto *delta = compare->findChild<QLabel *>(QStringLiteral("compareInsightDelta"));
    QVERIFY(delta);
    const QString costs = QStringLiteral("Cost A: %1 / kg %2; cost B: %3 / kg at today's prices.")
                              .arg(euros(lockedCost), pricesOfTheLock, euros(draftCost));
    QVERIFY2(JourneyWindow::waitFor([&] {
                 return QTextDocumentFragment::fromHtml(delta->text()).toPlainText().contains(costs);
             }),
             qPrintable(QTextDocumentFragment::fromHtml(delta->text()).toPlainText()));

    // Its export: the same figures and words.
    auto *excel = qobject_cast<QPushButton *>(JourneyWindow::button(compare, QStringLiteral("Export Excel…")));
    QVERIFY(excel);
    journey.answer(QStringLiteral("Export"));
    journey.answer(QStringLiteral("OK"));
    QTest::mouseClick(excel, Qt::LeftButton);
    const QString path = waitForExport(AppDataPaths::exportsComparisonsDir(), QStringLiteral("xlsx"));
    QVERIFY(!path.isEmpty());
    XlsxReader workbook;
    QVERIFY(workbook.open(path).ok);
    const XlsxSheet &sheet = workbook.sheet(0);
    int costRow = -1;
    for (int r = sheet.firstRow; r <= sheet.lastRow; ++r) {
        if (sheet.cell(r, sheet.firstColumn).text == QStringLiteral("Cost A / kg"))
            costRow = r;
    }
    QVERIFY(costRow >= 0);
    QVERIFY2(std::abs(sheet.cell(costRow, sheet.firstColumn + 1).number - lockedCost) < 0.005,
             qPrintable(QStringLiteral("sheet %1, made at %2").arg(sheet.cell(costRow, sheet.firstColumn + 1).number).arg(lockedCost)));
    QCOMPARE(sheet.cell(costRow, sheet.firstColumn + 2).text, pricesOfTheLock);
    QVERIFY2(std::abs(sheet.cell(costRow + 1, sheet.firstColumn + 1).number - draftCost) < 0.005,
             qPrintable(QString::number(sheet.cell(costRow + 1, sheet.firstColumn + 1).number)));
    QCOMPARE(sheet.cell(costRow + 1, sheet.firstColumn + 2).text, QStringLiteral("at today's prices"));

    // A second start reads the locked version's prices back from its file.
    QVERIFY(journey.restart(1280, 800));
    QVERIFY2(showVersion(journey, QStringLiteral("Production"), &failure), qPrintable(failure));
    QCOMPARE(shownCost(journey), lockedText);
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestJourneyVersionCost)
#include "TestJourneyVersionCost.moc"
