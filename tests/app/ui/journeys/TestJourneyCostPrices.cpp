#include "app/ui/MainWindow.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "support/ui/JourneyStock.h"
#include "support/ui/JourneyWindow.h"
#include "ui/production/BatchesTab.h"

#include <QComboBox>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtTest>

#include <cmath>

using namespace JourneyStock;

namespace {

const QString kName = QStringLiteral("Elite Balanced Fishmeal");

QString euros(double amount)
{
    return QStringLiteral("€ %1").arg(amount, 0, 'f', 2);
}

/** The label of the Batches tab's totals that starts with `title` ("Dry mix"). */
QString totalsLabel(QWidget *batches, const QString &title)
{
    for (QLabel *label : batches->findChildren<QLabel *>()) {
        if (label->text().startsWith(title + QLatin1Char('\n')))
            return label->text();
    }
    return QStringLiteral("(no %1 box)").arg(title);
}

/** The figure in the centre of the cost-share ring, as the user reads it. */
QString chartCentre(QWidget *batches)
{
    auto *view = batches->findChild<QChartView *>();
    if (!view || !view->chart())
        return QStringLiteral("(no chart)");
    for (QGraphicsItem *item : view->chart()->childItems()) {
        if (auto *text = dynamic_cast<QGraphicsSimpleTextItem *>(item))
            return text->text();
    }
    return QStringLiteral("(no centre)");
}

/** The first cell of every row of the Batches tab's ingredient table. */
QStringList ingredientNames(QWidget *batches)
{
    QStringList names;
    auto *table = batches->findChild<QTableWidget *>(QStringLiteral("batchIngredientsTable"));
    for (int row = 0; table && row < table->rowCount(); ++row)
        names << (table->item(row, 0) ? table->item(row, 0)->text() : QString());
    return names;
}

/** A grams text of the tabs ("Dry mix\n3,920.0 g") read back as a number. */
double gramsIn(const QString &text)
{
    QString number = text.section(QLatin1Char('\n'), 1).remove(QStringLiteral(" g")).remove(QLatin1Char(','));
    bool ok = false;
    const double grams = number.toDouble(&ok);
    return ok ? grams : qQNaN();
}

} // namespace

/*
 * A bait maker whose recipe's dry lines add up to 980 g a kilogram prices the
 * stock and makes a 4 kg batch, then plans the version that batch locked.
 * The plan of a locked version says it is at today's stock (the version's own
 * cost is at the prices it kept); the committed batch shows the dry mix it
 * recorded and a cost ring whose centre is the batch's total, eggs included.
 */
class TestJourneyCostPrices : public QObject
{
    Q_OBJECT
private slots:
    void everyCostSaysItsPrices();
};

void TestJourneyCostPrices::everyCostSaysItsPrices()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    // The elite recipe loses 20 g of its first dry line: 980 g of dry mix a kilogram.
    QList<RecipeFamily> families = journey.session()->myRecipeFamilies();
    RecipeFamily *elite = nullptr;
    for (RecipeFamily &family : families) {
        if (family.familyName.contains(kName))
            elite = &family;
    }
    QVERIFY(elite && elite->versions.size() == 1);
    double dryPerKg = 0.0;
    bool trimmed = false;
    for (RecipeLine &line : elite->versions.first().items) {
        if (line.type == RecipeLineType::Dry && !trimmed && line.gramsPerKg > 40.0) {
            line.gramsPerKg -= 20.0;
            trimmed = true;
        }
        if (line.type == RecipeLineType::Dry)
            dryPerKg += line.gramsPerKg;
    }
    QVERIFY(trimmed);
    QVERIFY2(std::abs(dryPerKg - 1000.0) > 5.0, qPrintable(QString::number(dryPerKg)));
    journey.session()->setRecipeFamilies(families);
    QVERIFY(journey.restart(1280, 800));
    AppSession *session = journey.session();
    // Every item priced, so the batch has one cost; the eggs keep the settings' price.
    priceEveryItem(*session, 0.004);
    QVERIFY(session->settings().eggCostPerUnit > 0.0);

    // The draft's plan: today's stock is all there is to price it at.
    QString failure;
    const std::optional<RecipeVersionSnapshot> draft = planBatch(journey, kName, 4.0, &failure);
    QVERIFY2(draft, qPrintable(failure));
    QVERIFY(!draft->isLocked);
    QWidget *batches = journey.window()->batchesTab();
    const QString draftTotal = totalCostBox(batches);
    QVERIFY2(draftTotal.startsWith(QStringLiteral("Total cost at today's stock\n€ ")), qPrintable(draftTotal));
    const QString plannedDryMix = totalsLabel(batches, QStringLiteral("Dry mix"));
    QVERIFY2(std::abs(gramsIn(plannedDryMix) - 4.0 * dryPerKg) < 0.05, qPrintable(plannedDryMix));
    QVERIFY2(commitPlannedBatch(journey, false, &failure), qPrintable(failure));
    const BatchRecord batch = session->batchHistory().last();
    QVERIFY(batch.costComplete && batch.hasEggCostAtCommit && batch.freshEggCostAtCommit > 0.0);

    // The locked version planned again: the same lines at the same stock prices, and the words say which.
    journey.openTab(MainWindow::BatchesTab);
    auto *versions = batches->findChild<QComboBox *>(QStringLiteral("batchVersionCombo"));
    QVERIFY(versions);
    QVERIFY2(JourneyWindow::waitFor([versions] { return versions->count() == 2; }),
             qPrintable(QStringLiteral("%1 versions on offer").arg(versions->count())));
    for (int i = 0; i < versions->count(); ++i) {
        versions->setCurrentIndex(i);
        const std::optional<RecipeVersionSnapshot> entry = journey.window()->batchesTab()->selectedRecipeEntry();
        if (entry && entry->isLocked)
            break;
    }
    QVERIFY(journey.window()->batchesTab()->selectedRecipeEntry()->isLocked);
    QVERIFY(JourneyWindow::waitFor([&] { return totalCostBox(batches).contains(QStringLiteral("€")); }));
    QCOMPARE(totalCostBox(batches),
             QStringLiteral("Total cost at today's stock\n") + draftTotal.section(QLatin1Char('\n'), 1));

    // The committed batch: the dry mix it recorded, and the eggs in its cost ring as in the plan's.
    auto *history = batches->findChild<QTableView *>(QStringLiteral("batchHistoryTable"));
    QVERIFY(history);
    QVERIFY(JourneyWindow::waitFor([history] { return history->model()->rowCount() == 1; }));
    history->selectRow(0);
    QVERIFY(JourneyWindow::waitFor([&] { return totalCostBox(batches).startsWith(QStringLiteral("Total cost: ")); }));
    double handTotal = batch.freshEggCostAtCommit;
    for (const BatchItem &item : batch.items)
        handTotal += item.cost;
    QVERIFY2(std::abs(handTotal - batch.totalCost) < 0.005,
             qPrintable(QStringLiteral("lines and eggs %1, batch %2").arg(handTotal).arg(batch.totalCost)));
    QCOMPARE(totalCostBox(batches), QStringLiteral("Total cost: ") + euros(handTotal));
    QCOMPARE(chartCentre(batches), euros(handTotal));
    QVERIFY2(ingredientNames(batches).contains(QStringLiteral("Fresh eggs")),
             qPrintable(ingredientNames(batches).join(QStringLiteral(" | "))));
    const QString shownDryMix = totalsLabel(batches, QStringLiteral("Dry mix"));
    QCOMPARE(shownDryMix, plannedDryMix);
    QVERIFY2(JourneyWindow::waitFor([&journey] { return journey.pendingAnswers() == 0; }),
             qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral("\n---\n"))));
}

QTEST_MAIN(TestJourneyCostPrices)
#include "TestJourneyCostPrices.moc"
