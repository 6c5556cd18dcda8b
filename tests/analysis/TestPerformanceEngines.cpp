/*
 * Checks the fishing and boilie performance figures against worked numbers: the parts and labels
 * from evaluate, the single score and its percent form, the low-leakage penalty, the score floor
 * for boilies of high quality, and the words for release and stability. workedInsight() and
 * recipe() supply inputs that several slots share, and results with rounded expected values are
 * compared with a tolerance through QVERIFY_NEAR.
 */
#include "analysis/metrics/PerformanceEngines.h"

#include "support/LogCapture.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Recipe.h"

#include <QTest>

#include <cmath>

namespace {

bool near(double a, double b, double tolerance = 1e-4)
{
    return std::abs(a - b) <= tolerance;
}

// Prints both numbers on failure. The arguments appear twice in the expansion, so they must have
// no side effects, and a failure returns from the calling function, so the macro belongs in void
// functions.
#define QVERIFY_NEAR(actual, expected)                                                                                 \
    QVERIFY2(near((actual), (expected)), qPrintable(QStringLiteral("%1 vs %2").arg(actual).arg(expected)))

/** An insight with the worked-example base scores. */
RecipeCompositionInsight workedInsight()
{
    RecipeCompositionInsight i;
    i.solubilityScore = 0.7;
    i.leakageScore = 0.6;
    i.oilScore = 0.2;
    i.digestibilityScore = 0.95;
    i.bindingScore = 0.5;
    return i;
}

Recipe recipe(const QString &baitType)
{
    Recipe r;
    r.name = QStringLiteral("Test");
    r.baitType = baitTypeFromText(baitType);
    return r;
}

} // namespace

class TestPerformanceEngines : public QObject
{
    Q_OBJECT
private slots:
    void workedExample()
    {
        // The same five values as in workedInsight(), passed in the order solubility, leakage,
        // oil, digestibility, binding.
        const FishingPerformance f = FishingPerformanceEngine::evaluate(0.7, 0.6, 0.2, 0.95, 0.5);
        QVERIFY_NEAR(f.nutritionalSignal, 0.991);
        QVERIFY_NEAR(f.attractionStrength, 0.7371);
        QCOMPARE(f.attractionLabel, QStringLiteral("High"));
        QVERIFY_NEAR(f.sessionLongevity, 0.38);
        QCOMPARE(f.longevityLabel, QStringLiteral("Moderate"));
        QVERIFY_NEAR(f.coldWaterSuitability, 0.8268);
        QCOMPARE(f.coldWaterLabel, QStringLiteral("Excellent"));
        QCOMPARE(f.nutritionLabel, QStringLiteral("Strong"));
        QVERIFY_NEAR(FishingPerformanceEngine::fishingScore(workedInsight(), recipe(QStringLiteral("boilie"))), 0.6004);
    }

    void lowLeakagePenalty_data()
    {
        QTest::addColumn<double>("leakage");
        QTest::addColumn<double>("penalty");
        // The rows fit 0.35 × (0.34 − leakage), held between 0 and 0.12: 0.35 × 0.24 = 0.084 and
        // 0.35 × 0.34 = 0.119, while -1 would give 0.469 and hits the cap.
        QTest::addRow("0.1") << 0.1 << 0.084;
        QTest::addRow("0.0") << 0.0 << 0.119;
        QTest::addRow("-1 capped") << -1.0 << 0.12;
        QTest::addRow("0.34 none") << 0.34 << 0.0;
    }
    void lowLeakagePenalty()
    {
        QFETCH(double, leakage);
        QFETCH(double, penalty);
        // Solubility 0 keeps pull at 0.52 × max(0, leakage), and a full nutritional
        // signal keeps the strength above 0, so the penalty shows directly.
        const FishingPerformance f = FishingPerformanceEngine::evaluate(0.0, leakage, 0.0, 1.0, 0.0);
        const double pull = std::clamp(0.52 * std::max(0.0, leakage), 0.0, 1.0);
        // For leakage 0.1 the pull is 0.052, so the strength without penalty is 0.01456 + 0.22 +
        // 0.08 = 0.31456, and evaluate has to return about 0.2306.
        const double withoutPenalty = 0.28 * pull + 0.22 * 1.0 + 0.08;
        QVERIFY_NEAR(withoutPenalty - f.attractionStrength, penalty);
    }

    void eliteFloor_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<double>("quality");
        QTest::addColumn<double>("score");
        QTest::addColumn<double>("expected");
        QTest::addColumn<bool>("logged");
        QTest::addRow("boilie raised") << "boilie" << 90.0 << 0.65 << 0.72 << true;
        // Both spellings pass through baitTypeFromText in recipe(), and the floor has to apply to
        // either.
        QTest::addRow("capital Boilie raised") << "Boilie" << 90.0 << 0.65 << 0.72 << true;
        QTest::addRow("quality below 88") << "boilie" << 87.99 << 0.65 << 0.65 << false;
        // A score already at the floor is not raised, so nothing is logged either.
        QTest::addRow("exactly 0.72 unchanged") << "boilie" << 90.0 << 0.72 << 0.72 << false;
        QTest::addRow("popup not elite") << "popup" << 90.0 << 0.65 << 0.65 << false;
    }
    void eliteFloor()
    {
        QFETCH(QString, baitType);
        QFETCH(double, quality);
        QFETCH(double, score);
        QFETCH(double, expected);
        QFETCH(bool, logged);
        RecipeCompositionInsight insight = workedInsight();
        insight.recipeQualityScore = quality;
        // Must exist before the call, so that a line logged during it is caught.
        AnalysisLogCapture capture;
        const double result = FishingPerformanceEngine::applyCarpAttractionEliteFloor(score, insight, recipe(baitType));
        QCOMPARE(result, expected);
        QCOMPARE(capture.containing(QStringLiteral("[CARP_ATTRACTION_ELITE_FLOOR]")).size(), logged ? 1 : 0);
    }

    void fishingScorePercent()
    {
        // The percent is cut off, not rounded: 72.9 becomes 72.
        QCOMPARE(FishingPerformanceEngine::fishingScorePercent(0.729), 72);
        QCOMPARE(FishingPerformanceEngine::fishingScorePercent(workedInsight(), recipe(QStringLiteral("boilie"))), 60);
    }

    void boilieWords_data()
    {
        QTest::addColumn<QList<double>>("scores"); // attraction release, binding, oil
        QTest::addColumn<QStringList>("words");
        QTest::addRow("fast release, soft bait") << QList<double>{0.8, 0.1, 0.0} << QStringList{"Fast", "Moderate"};
        // Fast starts above 0.65, so the edge itself is still Moderate; likewise 0.4 in the next
        // row is still Slow.
        QTest::addRow("release at the fast edge") << QList<double>{0.65, 0.5, 0.1} << QStringList{"Moderate", "Moderate"};
        QTest::addRow("release at the slow edge") << QList<double>{0.4, 0.5, 0.1} << QStringList{"Slow", "Moderate"};
        QTest::addRow("hard bound oily bait") << QList<double>{0.1, 1.0, 0.5} << QStringList{"Slow", "Very stable"};
        // A release of -1 is shown as a dash, while the binding score is still put into words.
        QTest::addRow("no profile texts") << QList<double>{-1.0, 0.5, 0.1} << QStringList{"—", "Moderate"};
    }
    void boilieWords()
    {
        QFETCH(QList<double>, scores);
        QFETCH(QStringList, words);
        const BoiliePerformanceProfile p = BoiliePerformanceEngine::describe(scores.at(0), scores.at(1), scores.at(2));
        QCOMPARE((QStringList{p.releaseSpeed, p.stability}), words);
    }
};

QTEST_GUILESS_MAIN(TestPerformanceEngines)
#include "TestPerformanceEngines.moc"
