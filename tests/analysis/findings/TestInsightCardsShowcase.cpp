#include "analysis/ShelfLifeEstimator.h"
#include "analysis/ShelfState.h"
#include "analysis/findings/RecipeProfileSummary.h"
#include "analysis/findings/RecipeScoreExplanation.h"
#include "analysis/findings/ShelfLifeExplanation.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "storage/ShowcaseRecipes.h"

#include "analysis/ShowcaseFixture.h"

#include <QTest>

// The three insight cards of a showcase recipe, checked by hand against the
// rules once and kept as golden texts: any change to a rule, a threshold or
// the markup shows up here.
class TestInsightCardsShowcase : public QObject
{
    Q_OBJECT

private:
    ShowcaseFixture m_fixture;
    Recipe m_recipe;
    RecipeCompositionInsight m_insight;

private slots:
    void initTestCase();
    void scoreCard();
    void profileCard();
    void shelfCard();
};

void TestInsightCardsShowcase::initTestCase()
{
    QVERIFY2(m_fixture.load(), qPrintable(m_fixture.error));
    m_recipe = showcaseShelfStableKrillEggPowderBoilie();
    m_insight = RecipeInsightsService::analyzeComposition(m_recipe, {}, m_fixture.config(), false);
}

void TestInsightCardsShowcase::scoreCard()
{
    const QString html = RecipeScoreExplanation::html(RecipeScoreExplanation::explain(m_insight, m_recipe));
    qInfo().noquote() << "SCORE" << html;
    QCOMPARE(html, QStringLiteral("GOLDEN_SCORE"));
}

void TestInsightCardsShowcase::profileCard()
{
    const QString html =
        RecipeProfileSummary::html(RecipeProfileSummary::detectProfile(m_recipe, &m_fixture.catalog, m_insight));
    qInfo().noquote() << "PROFILE" << html;
    QCOMPARE(html, QStringLiteral("GOLDEN_PROFILE"));
}

void TestInsightCardsShowcase::shelfCard()
{
    const InsightConfig config = m_fixture.config();
    const int drying = ShelfLifeExplanation::kShelfStableDrying;
    const ShelfLifeEstimate estimate = ShelfLifeEstimator::estimate(m_recipe, {}, config, drying);
    const ShelfState state = ShelfLife::computeShelfState(m_recipe, &m_insight, &config, nullptr);
    const ShelfLifeExplanationSections sections = ShelfLifeExplanation::explain(
        m_recipe, m_insight, estimate, state, drying, m_fixture.catalog, {}, 55.0);
    const QString html = ShelfLifeExplanation::cardHtml(estimate.displayRange, sections);
    qInfo().noquote() << "SHELF" << html;
    QCOMPARE(html, QStringLiteral("GOLDEN_SHELF"));
}

QTEST_GUILESS_MAIN(TestInsightCardsShowcase)
#include "TestInsightCardsShowcase.moc"
