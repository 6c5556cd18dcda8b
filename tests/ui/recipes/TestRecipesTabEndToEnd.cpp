#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/common/AnimatedNumberLabel.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/diagnosis/RecipeDiagnosticMetricCard.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/figures/RecipeFigures.h"

#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

/** The texts the diagnosis cards show as their values, in card order. */
QStringList diagnosisValues(RecipeDiagnosisPanel *panel)
{
    QStringList values;
    for (RecipeDiagnosticMetricCard *card : panel->cards()) {
        const auto *primary = card->findChild<QLabel *>(QStringLiteral("recipeDiagnosticMetricPrimary"));
        values << (primary ? primary->text() : QString());
    }
    return values;
}

QString near(double actual, double expected)
{
    return QStringLiteral("%1 vs %2").arg(actual, 0, 'g', 12).arg(expected, 0, 'g', 12);
}

} // namespace

/**
 * A showcase recipe edited through the editor table as the user does it, with
 * the real timer, cache and analysis behind it.
 */
class TestRecipesTabEndToEnd : public QObject, protected RecipesTabFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void typedAmountReachesTheAnalysis();

private:
    const RecipeVersion &version() const { return *m_tab->workbench()->selection().version(); }
    void type(int row, const QString &text) { part<QTableView>("recipeTable")->model()->setData(part<QTableView>("recipeTable")->model()->index(row, 1), text); }
    /** Selects the only family of `session` in `tab` and loads it. */
    static void showFirst(RecipesTab &tab);
    /** A tab over `workbench`, whose session holds the full catalog, with background advice that returns at once. */
    static std::unique_ptr<RecipesTab> makeTab(RecipeWorkbench *workbench);
};

void TestRecipesTabEndToEnd::initTestCase()
{
    QVERIFY2(publishShowcase(), qPrintable(showcase().error));
}

void TestRecipesTabEndToEnd::init()
{
    openSession();
    m_session->setCatalog(showcase().catalog);
    m_workbench = makeRecipesTabWorkbench(m_session.get());
    m_tab = makeTab(m_workbench.get());

    QVERIFY(listFirstShowcase());
    showFirst(*m_tab);
    QVERIFY(!version().items.isEmpty());
}

void TestRecipesTabEndToEnd::cleanup()
{
    m_tab.reset();
    m_workbench.reset();
    QThreadPool::globalInstance()->waitForDone();
    m_session.reset();
    m_dir.reset();
}

std::unique_ptr<RecipesTab> TestRecipesTabEndToEnd::makeTab(RecipeWorkbench *workbench)
{
    auto tab = std::make_unique<RecipesTab>(workbench, nullptr);
    tab->workbench()->setBindingAdviceWorker([](BindingAdviceRequest) { return BindingAdviceAsyncResult(); });
    tab->workbench()->setSolHardAdviceWorker([](SolHardAdviceRequest) { return SolHardAdviceAsyncResult(); });
    return tab;
}

void TestRecipesTabEndToEnd::showFirst(RecipesTab &tab)
{
    auto *list = recipesTabPart<QTableWidget>(tab, "recipeList");
    list->setRowCount(1);
    list->setCurrentCell(0, 0);
    tab.loadRecipeToEditor(false);
}

void TestRecipesTabEndToEnd::typedAmountReachesTheAnalysis()
{
    m_tab->updateRecipeDisplay();
    const int analyses = m_tab->workbench()->counters().analysisRuns;
    const QStringList cardsBefore = diagnosisValues(part<RecipeDiagnosisPanel>("recipeDiagnosisPanel"));

    // The largest dry line is taken out almost entirely: the diagnosis must move.
    int row = -1;
    for (int i = 0; i < version().items.size(); ++i) {
        const RecipeLine &line = version().items.at(i);
        if (line.type == RecipeLineType::Dry && (row < 0 || line.gramsPerKg > version().items.at(row).gramsPerKg))
            row = i;
    }
    QVERIFY(row >= 0);
    const double original = version().items.at(row).gramsPerKg;
    const double dryBefore = m_tab->workbench()->figures().shownMassTotals().dry_gPerKg;
    const int batches = m_tab->batchStageRunCount();

    type(row, QStringLiteral("5"));
    // The totals follow at once; the analysis does not run yet.
    QCOMPARE(m_tab->batchStageRunCount(), batches + 1);
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, analyses);
    const double dryAfter = dryBefore - original + 5.0;
    QVERIFY2(std::abs(m_tab->workbench()->figures().shownMassTotals().dry_gPerKg - dryAfter) < 1e-9, qPrintable(near(m_tab->workbench()->figures().shownMassTotals().dry_gPerKg, dryAfter)));
    QTRY_VERIFY2(std::abs(part<AnimatedNumberLabel>("recipeDryMassValue")->value() - dryAfter) < 1e-6,
                 qPrintable(near(part<AnimatedNumberLabel>("recipeDryMassValue")->value(), dryAfter)));
    // One analysis once the 150 ms have passed.
    QTRY_COMPARE(m_tab->workbench()->counters().analysisRuns, analyses + 1);
    QCOMPARE(m_tab->workbench()->counters().lastAnalysisReason, QStringLiteral("ingredient_amount"));
    QVERIFY(!m_tab->workbench()->counters().lastRefreshReused);

    // A second tab that loads the edited recipe and refreshes it in full shows what the edit must show.
    {
        AppSession referenceSession;
        referenceSession.setDataDirectory(m_dir->path());
        referenceSession.runLoadStep(AppSession::LoadStage::Finish);
        referenceSession.setCatalog(showcase().catalog);
        referenceSession.installMyRecipeFamilies(m_session->myRecipeFamilies());
        const std::unique_ptr<RecipeWorkbench> referenceWorkbench = makeRecipesTabWorkbench(&referenceSession);
        std::unique_ptr<RecipesTab> reference = makeTab(referenceWorkbench.get());
        showFirst(*reference);
        reference->updateRecipeDisplay();
        const QStringList cardsExpected
            = diagnosisValues(recipesTabPart<RecipeDiagnosisPanel>(*reference, "recipeDiagnosisPanel"));
        QCOMPARE(diagnosisValues(part<RecipeDiagnosisPanel>("recipeDiagnosisPanel")), cardsExpected);
        QVERIFY2(cardsExpected != cardsBefore, qPrintable(cardsExpected.join(QLatin1String(" | "))));
        const QString summaryExpected = recipesTabPart<QLabel>(*reference, "recipeDiagnosticsSummary")->text();
        QVERIFY(!summaryExpected.isEmpty());
        QCOMPARE(part<QLabel>("recipeDiagnosticsSummary")->text(), summaryExpected);
    }

    // Five quick edits cost one analysis, 150 ms after the last. The event
    // loop turns between them, as it does between keystrokes; no sleeping, so
    // a slow machine cannot stretch the burst past the timer.
    const int beforeBurst = m_tab->workbench()->counters().analysisRuns;
    for (int i = 1; i <= 5; ++i) {
        type(row, QString::number(5 + i));
        QCoreApplication::processEvents();
    }
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, beforeBurst);
    QTRY_COMPARE(m_tab->workbench()->counters().analysisRuns, beforeBurst + 1);
    QTest::qWait(300);
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, beforeBurst + 1);

    // Typing the original amount back asks the analysis once more (its cache answers) and shows the first cards.
    type(row, QString::number(original, 'f', 3));
    QVERIFY(m_tab->workbench()->refreshTimerActive());
    QTRY_VERIFY(!m_tab->workbench()->refreshTimerActive() && m_tab->shownRevision() == m_tab->workbench()->revision());
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, beforeBurst + 2);
    QCOMPARE(diagnosisValues(part<RecipeDiagnosisPanel>("recipeDiagnosisPanel")), cardsBefore);
}

QTEST_MAIN(TestRecipesTabEndToEnd)
#include "TestRecipesTabEndToEnd.moc"
