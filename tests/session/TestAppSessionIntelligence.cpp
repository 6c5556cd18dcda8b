#include "analysis/metrics/RecipeConfidence.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "core/Recipe.h"
#include "platform/InstallDataPath.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/CatalogFixtures.h"
#include "support/CatalogSessionFixture.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The ingredient intelligence file is read once, with the catalog: the catalog's
// recognizer, the analysis and the confidence rules all read the session's records.
class TestAppSessionIntelligence : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_install;
    QTemporaryDir m_root;

    QString intelligenceFile() const { return m_install.filePath(QStringLiteral("ingredient_intelligence.json")); }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_install.isValid());
        QVERIFY(m_root.isValid());
        setInstallDataDirOverride(m_install.path());
    }

    void cleanupTestCase() { setInstallDataDirOverride(QString()); }

    void confidenceReadsTheRecordsTheSessionLoaded()
    {
        QVERIFY(!SharedAnalysisDataSnapshot::isPublished());
        QVERIFY(CatalogFixtures::writeBytes(intelligenceFile(), R"({"fishmeal": {"binding": 0.3}})"));
        const auto session = CatalogSessionFixture::loadedSession(m_root.filePath(QStringLiteral("data")));
        QCOMPARE(session->ingredientIntelligence().size(), 1);

        // The analysis's snapshot holds the session's map itself, not a second parse of the file.
        const SharedAnalysisDataSnapshot::Ptr published = SharedAnalysisDataSnapshot::current();
        QVERIFY(published);
        QVERIFY(published->intelligence().isSharedWith(session->ingredientIntelligence()));

        // A file changed after the load is not read again: the confidence qualifies the
        // figures made from the records the session holds.
        QVERIFY(CatalogFixtures::writeBytes(intelligenceFile(), R"({"krill_meal": {"binding": 0.3}})"));
        Recipe recipe = TestSupport::makeRecipe({{"fishmeal", "Fish Meal", "dry", 1000}}, 4.0);
        recipe.baitType = BaitType::Boilie;
        InsightConfig config;
        config.catalog = &session->catalog();
        const RecipeConfidence confidence = RecipeConfidence::evaluate(recipe, RecipeCompositionInsight(), config);
        QStringList codes;
        for (const RecipeConfidenceIssue &issue : confidence.issues)
            codes << issue.code;
        QVERIFY2(!codes.contains(QStringLiteral("neutral_intelligence_defaults")), qPrintable(codes.join(u',')));
        QVERIFY2(!codes.contains(QStringLiteral("unresolved_ingredient")), qPrintable(codes.join(u',')));
    }
};

QTEST_GUILESS_MAIN(TestAppSessionIntelligence)
#include "TestAppSessionIntelligence.moc"
