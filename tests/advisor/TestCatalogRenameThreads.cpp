#include "analysis/insights/RecipeInsightsService.h"
#include "core/Recipe.h"
#include "storage/ShowcaseRecipes.h"
#include "support/AdviceStageSupport.h"
#include "support/BuiltInKnowledge.h"

#include <QtTest>

#include <atomic>
#include <thread>

using namespace RecipeInsightsService;

namespace {

/** What the advice and the scores of an analysis say, as text. */
QString analysisText(const RecipeCompositionInsight &insight)
{
    QStringList parts{QString::number(insight.recipeQualityScore, 'g', 17), insight.improvementAdvice.summary};
    for (const RecipeImprovementItem &item : insight.improvementAdvice.items)
        parts << QStringList{item.ruleKey, item.candidateId, item.candidateName, item.donorId, item.donorName,
                             QString::number(item.suggestedAmount, 'g', 17)}
                     .join(QLatin1Char('|'));
    for (const AdviceEvaluationNote &note : insight.improvementAdvice.evaluationNotes)
        parts << note.ruleKey + QLatin1Char('|') + note.status;
    return parts.join(QLatin1Char('\n'));
}

} // namespace

/*
 * After a catalog row is renamed, the first analyses of the new revision lay
 * the renamed row over the tables of the preparation before it (its name
 * keys, the identity index, the advice's match tables and remembered keyword
 * rows). Two analyses that start at once on two threads race to make and
 * share those: each must say what one analysis alone says, and what an
 * analysis with a preparation made from every row says.
 */
class TestCatalogRenameThreads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installImprovementAdviceStage();
        const QString error = TestSupport::loadBuiltInCatalogAndKnowledge(&m_catalog);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void twoAnalysesAfterARenameShareItsTables()
    {
        IngredientCatalog catalog = m_catalog;
        const Recipe recipe = showcaseEliteBalancedFishmeal();
        InsightConfig config;
        config.catalog = &catalog;
        config.catalogRevision = 7000;
        clearAnalysisCaches();
        const RecipeCompositionInsight before = analyzeComposition(recipe, {}, config, false);
        // A row the advice proposes, its name taken by an unused row as well
        // (the keyword searches find both), then renamed and renamed back.
        qsizetype candidate = -1;
        for (const RecipeImprovementItem &item : before.improvementAdvice.items) {
            for (qsizetype i = 0; i < catalog.size() && candidate < 0; ++i) {
                const Ingredient &row = catalog.at(i);
                if ((!item.candidateId.isEmpty() && row.id == item.candidateId)
                    || (!item.candidateName.isEmpty() && row.name == item.candidateName))
                    candidate = i;
            }
        }
        QVERIFY2(candidate >= 0, qPrintable(analysisText(before)));
        const qsizetype unused = candidate == catalog.size() - 1 ? 0 : catalog.size() - 1;
        const QString candidateName = catalog.at(candidate).name;
        const QList<std::pair<qsizetype, QString>> renames{{unused, candidateName + QStringLiteral(" Extra")},
                                                           {candidate, QStringLiteral("House Blend")},
                                                           {candidate, candidateName}};
        int paddings = 0;
        for (const auto &[row, name] : renames) {
            catalog[row].name = name;
            ++config.catalogRevision;
            clearAnalysisCaches();
            QString texts[2];
            std::atomic<int> ready{0};
            const auto analyse = [&](int which) {
                ++ready;
                while (ready.load() < 2) {
                }
                texts[which] = analysisText(analyzeComposition(recipe, {}, config, false));
            };
            std::thread other(analyse, 1);
            analyse(0);
            other.join();
            clearAnalysisCaches();
            const QString alone = analysisText(analyzeComposition(recipe, {}, config, false));
            QCOMPARE(texts[0], alone);
            QCOMPARE(texts[1], alone);
            // Blank rows past the end, more each round, give a catalog of a size
            // no earlier preparation has: one made from every row, the same analysis.
            IngredientCatalog padded = catalog;
            padded.resize(catalog.size() + ++paddings);
            InsightConfig fromTheRows = config;
            fromTheRows.catalog = &padded;
            clearAnalysisCaches();
            QCOMPARE(analysisText(analyzeComposition(recipe, {}, fromTheRows, false)), alone);
        }
    }

private:
    IngredientCatalog m_catalog;
};

QTEST_GUILESS_MAIN(TestCatalogRenameThreads)
#include "TestCatalogRenameThreads.moc"
