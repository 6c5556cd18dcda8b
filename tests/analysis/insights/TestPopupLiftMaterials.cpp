#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Recipe.h"

#include "analysis/ShowcaseFixture.h"
#include "support/Builders.h"

#include <QTest>

#include <cmath>

namespace {

// A caseinate and albumen pop-up paste whose rice flour gives way to a lift
// material gram for gram, so only the lift material's volume changes the bait.
Recipe popupWith(const char *liftId, double liftGrams)
{
    Recipe recipe = TestSupport::makeRecipe({{"egg_albumin", "Egg albumin", "dry", 150},
                                             {"sodium_caseinate", "Sodium caseinate", "dry", 200},
                                             {"semolina", "Semolina", "dry", 300},
                                             {"rice_flour", "Rice flour", "dry", 350 - liftGrams},
                                             {liftId, liftId, "dry", liftGrams}},
                                            8.0);
    recipe.name = QStringLiteral("Lift test pop-up");
    recipe.baitType = BaitType::Popup;
    return recipe;
}

} // namespace

/*
 * The lift of a pop-up against the built-in knowledge: a bait floats by the
 * room its light materials take up, so the particle density of each lift
 * material (cork dust about 0.18 g/ml, glass bubbles 0.15, expanded airball
 * powder and hollow plastic microspheres 0.05) decides how much a gram lifts.
 */
class TestPopupLiftMaterials : public QObject
{
    Q_OBJECT

private:
    ShowcaseFixture m_fixture;

    RecipeCompositionInsight analyse(const Recipe &recipe) const
    {
        return RecipeInsightsService::analyzeComposition(recipe, {}, m_fixture.config(), false);
    }

private slots:
    void initTestCase();
    void sameVolumeLiftsAlike_data();
    void sameVolumeLiftsAlike();
    void verdictFollowsTheVolume_data();
    void verdictFollowsTheVolume();
};

void TestPopupLiftMaterials::initTestCase()
{
    QVERIFY2(m_fixture.load(), qPrintable(m_fixture.error));
}

void TestPopupLiftMaterials::sameVolumeLiftsAlike_data()
{
    QTest::addColumn<QString>("heavierId");
    QTest::addColumn<double>("heavierGrams");
    QTest::addColumn<QString>("lighterId");
    QTest::addColumn<double>("lighterGrams");
    // 100 g / 0.18 g/ml = 556 ml; 28 g / 0.05 g/ml = 560 ml.
    QTest::addRow("cork dust and hollow plastic microspheres, 0.56 l each")
        << "cork_dust" << 100.0 << "hollow_plastic_microspheres" << 28.0;
    // 100 g / 0.15 g/ml = 667 ml; 33 g / 0.05 g/ml = 660 ml.
    QTest::addRow("glass bubbles and airball powder, 0.66 l each")
        << "glass_bubbles_microspheres" << 100.0 << "airball_powder" << 33.0;
    // 100 g / 0.18 g/ml = 556 ml; 83 g / 0.15 g/ml = 553 ml.
    QTest::addRow("cork dust and glass bubbles, 0.55 l each")
        << "cork_dust" << 100.0 << "glass_bubbles_microspheres" << 83.0;
}

void TestPopupLiftMaterials::sameVolumeLiftsAlike()
{
    QFETCH(QString, heavierId);
    QFETCH(double, heavierGrams);
    QFETCH(QString, lighterId);
    QFETCH(double, lighterGrams);
    const double heavier = analyse(popupWith(qPrintable(heavierId), heavierGrams)).buoyancyScore;
    const double lighter = analyse(popupWith(qPrintable(lighterId), lighterGrams)).buoyancyScore;
    const double none = analyse(popupWith("rice_flour", 0.0)).buoyancyScore;
    // Both take up the same room, so both lower the bait's density alike; what
    // is left apart is the materials' buoyancy factors (0.86 to 0.96).
    QVERIFY2(std::abs(heavier - lighter) <= 3.0,
             qPrintable(QStringLiteral("%1 g %2 lifts %3, %4 g %5 lifts %6")
                            .arg(heavierGrams)
                            .arg(heavierId)
                            .arg(heavier)
                            .arg(lighterGrams)
                            .arg(lighterId)
                            .arg(lighter)));
    QVERIFY2(lighter > none + 10.0, qPrintable(QStringLiteral("%1 against %2 without").arg(lighter).arg(none)));
}

void TestPopupLiftMaterials::verdictFollowsTheVolume_data()
{
    QTest::addColumn<QString>("liftId");
    QTest::addColumn<double>("grams");
    QTest::addColumn<QString>("verdict");
    // The paste alone (about 1.6 l a kilogram) barely floats.
    QTest::addRow("no lift material") << "rice_flour" << 0.0 << "Weak Popup";
    // 50 g / 0.05 g/ml = 1 l: the bait's volume grows by more than half.
    QTest::addRow("50 g of hollow plastic microspheres") << "hollow_plastic_microspheres" << 50.0
                                                          << "Balanced Popup";
    QTest::addRow("50 g of airball powder") << "airball_powder" << 50.0 << "Balanced Popup";
    // 50 g / 0.18 g/ml = 0.28 l: cork at the same weight lifts far less.
    QTest::addRow("50 g of cork dust") << "cork_dust" << 50.0 << "Weak Popup";
    // 150 g / 0.18 g/ml = 0.83 l.
    QTest::addRow("150 g of cork dust") << "cork_dust" << 150.0 << "Strong Popup";
}

void TestPopupLiftMaterials::verdictFollowsTheVolume()
{
    QFETCH(QString, liftId);
    QFETCH(double, grams);
    QFETCH(QString, verdict);
    const RecipeCompositionInsight insight = analyse(popupWith(qPrintable(liftId), grams));
    QVERIFY2(insight.popupBuoyancyClassText == verdict,
             qPrintable(QStringLiteral("%1 (lift %2)").arg(insight.popupBuoyancyClassText).arg(insight.buoyancyScore)));
}

QTEST_GUILESS_MAIN(TestPopupLiftMaterials)
#include "TestPopupLiftMaterials.moc"
