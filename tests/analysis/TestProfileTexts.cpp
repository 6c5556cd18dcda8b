/*
 * Checks the sentences written for a bait profile from scores and shares that have already been
 * computed. Each test starts from a fixture with middling values, overrides the few fields that
 * matter, calls writeProfileTexts and looks for exact rows in the lists of the insight. Because
 * the input is set directly on the state, the recipe itself has little influence, and thresholds
 * can be hit exactly. The state and the insight inside it hold separate scores under similar
 * names, so a test has to set the one its text depends on, or both.
 */
#include "analysis/insights/CompositionCoreState.h"
#include "analysis/insights/ProfileTexts.h"

#include "core/BaitType.h"
#include "support/Builders.h"

#include <QTest>

#include <memory>

using TestSupport::TestLine;
using TestSupport::configFor;
using TestSupport::knowledge;
using TestSupport::makeRecipe;

using namespace RecipeInsightsService;

namespace {

// Owns a composition state together with the objects it is built from. The unique_ptr makes the
// fixture non-copyable, so every test creates its own and no override carries over.
struct ProfileFixture
{
    Recipe recipe = makeRecipe({{"semolina", "Semolina", "dry", 1000}});
    QList<InventoryIngredientRow> rows;
    InsightConfig config;
    // Members are initialised in the order they are declared, so the recipe, rows and config must
    // stay above this line, whose initialiser uses them. They are also destroyed after the state.
    std::unique_ptr<CompositionCoreState> state = std::make_unique<CompositionCoreState>(recipe, rows, config);

    ProfileFixture()
    {
        CompositionCoreState &s = *state;
        s.dryDivisor = 1000.0;
        // Moderate values that the tests rely on. Changing one can move a text in tests that never
        // mention the field, such as the moderate energy case, which overrides nothing.
        s.digestibilityScore = 0.5;
        s.solubilityScore = 0.3;
        s.hardnessScore = 0.5;
        s.bindingScore = 0.5;
        s.leakageSum = 0.3;
        s.oilIntensity = 0.1;
        s.oilLevel = 6.0;
        s.oilShare = 0.2;
        s.proteinShare = 0.3;
        s.insight.oilScore = 0.4;
        s.insight.leakageScore = 0.4;
    }
    // Lets a test write f->field and reach the state directly, as if the fixture were a pointer to
    // it.
    CompositionCoreState *operator->() { return state.get(); }
    CompositionCoreState &operator*() { return *state; }
};

bool hasRow(const QStringList &rows, const QString &row)
{
    return rows.contains(row);
}

} // namespace

class TestProfileTexts : public QObject
{
    Q_OBJECT

private slots:
    void season_data();
    void season();
    void styleAndWaters();
    void release_data();
    void release();
    void diffusion_data();
    void diffusion();
    void energyDensity();
    void structuralBaseAndNotes();
};

void TestProfileTexts::season_data()
{
    QTest::addColumn<double>("factorSum");
    QTest::addColumn<double>("factorWeight");
    QTest::addColumn<double>("oilIntensity");
    QTest::addColumn<QString>("season");
    // The factor is the sum divided by its weight. A high factor alone is not enough for the cold
    // water text: with the oil intensity at 0.2 instead of 0.1, the same 1.2 gives the all-season
    // one.
    QTest::addRow("cold factor 1.2, lean") << 1.2 << 1.0 << 0.1 << "Excellent cold water bait (winter / early spring)";
    QTest::addRow("cold factor 1.2, oily") << 1.2 << 1.0 << 0.2 << "Good all-season bait (spring / autumn)";
    // The boundary belongs to the warm side, so exactly 0.95 no longer counts as an all-season
    // bait.
    QTest::addRow("factor exactly 0.95") << 0.95 << 1.0 << 0.1 << "Better suited to warm water conditions";
    // Without weight there is nothing to divide by, and the result is the neutral text. Reading
    // the missing factor as 0 would give the warm water text instead.
    QTest::addRow("no cold water weight") << 0.0 << 0.0 << 0.1 << "Good all-season bait (spring / autumn)";
}

void TestProfileTexts::season()
{
    QFETCH(double, factorSum);
    QFETCH(double, factorWeight);
    QFETCH(double, oilIntensity);
    QFETCH(QString, season);
    ProfileFixture f;
    f->coldWaterFactor.sum = factorSum;
    f->coldWaterFactor.weight = factorWeight;
    f->oilIntensity = oilIntensity;
    writeProfileTexts(*f);
    // Reads the first row, so the seasonal text has to stay at the head of the list.
    QCOMPARE(f->insight.behaviourInsights.first(), QStringLiteral("Seasonal performance: ") + season);
}

void TestProfileTexts::styleAndWaters()
{
    // Digestibility and protein are raised for the foodbait style; solubility and leakage are
    // raised along with them in the same fixture.
    ProfileFixture campaign;
    campaign->digestibilityScore = 0.7;
    campaign->proteinShare = 0.41;
    campaign->solubilityScore = 0.9;
    campaign->leakageSum = 0.9;
    writeProfileTexts(*campaign);
    QVERIFY(hasRow(campaign->insight.behaviourInsights,
                   QStringLiteral("Feeding strategy: Nutritional foodbait designed for campaign fishing")));
    QVERIFY(hasRow(campaign->insight.behaviourInsights,
                   QStringLiteral("Water type suitability: Highly effective in natural lakes and pressured waters")));

    // Only the birdfood share and the oil intensity differ from the fixture, and together they
    // change both the feeding strategy and the water type.
    ProfileFixture birdfood;
    birdfood->birdfoodShare = 0.23;
    birdfood->oilIntensity = 0.16;
    writeProfileTexts(*birdfood);
    QVERIFY(hasRow(birdfood->insight.behaviourInsights,
                   QStringLiteral("Feeding strategy: Active birdfood bait with strong particle leakage")));
    QVERIFY(hasRow(birdfood->insight.behaviourInsights,
                   QStringLiteral("Water type suitability: Best suited to warmer commercial fisheries")));

    ProfileFixture popup;
    popup->baitType = BaitType::Popup;
    writeProfileTexts(*popup);
    // The row is left out entirely for a popup, so the check is on the prefix and not on one
    // particular text.
    for (const QString &row : popup->insight.behaviourInsights)
        QVERIFY(!row.startsWith(QLatin1String("Feeding strategy")));
}

void TestProfileTexts::release_data()
{
    QTest::addColumn<double>("solubility");
    QTest::addColumn<double>("leakageSum");
    QTest::addColumn<QString>("release");
    QTest::addRow("r 0.8") << 1.0 << 0.9 << "Attraction release is fast. Bait may leak signals quickly.";
    // With leakage and hardness at 0, r is half the solubility, so 1.3 gives 0.65 and 0.8 gives
    // 0.4. The solubility above 1 serves only to land on the boundary. Both boundaries fall to the
    // slower text.
    QTest::addRow("r exactly 0.65") << 1.3 << 0.0 << "Attraction release is moderate. Release profile looks balanced.";
    QTest::addRow("r exactly 0.4") << 0.8 << 0.0 << "Attraction release is slow. Durable structure may hold signals longer.";
}

void TestProfileTexts::release()
{
    QFETCH(double, solubility);
    QFETCH(double, leakageSum);
    QFETCH(QString, release);
    ProfileFixture f;
    f->solubilityScore = solubility;
    f->leakageSum = leakageSum;
    // Cleared because the fixture's hardness of 0.5 would shift r away from the values in the row
    // names.
    f->hardnessScore = 0.0;
    writeProfileTexts(*f);
    // The text is stored on the state as well as listed in the insight, and the two must agree.
    QCOMPARE(f->releaseText, release);
    QVERIFY(hasRow(f->insight.behaviourInsights, QStringLiteral("Release profile: ") + release));
}

void TestProfileTexts::diffusion_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("solubility");
    QTest::addColumn<double>("leakage");
    QTest::addColumn<double>("krillWeight");
    QTest::addColumn<int>("baitType");
    // Binding 0.9 and hardness 0.8 keep the water-contact timeline off its rapid-leakage phases.
    QTest::addColumn<bool>("bound");
    QTest::addColumn<QString>("diffusion");
    QTest::addRow("factor 1.16") << 1.16 << 0.3 << 0.4 << 0.0 << 0 << true << "Very fast amino diffusion";
    // The limit is exclusive: 1.15 is still balanced, and only a higher factor such as 1.16 is
    // very fast.
    QTest::addRow("factor exactly 1.15") << 1.15 << 0.3 << 0.4 << 0.0 << 0 << true << "Balanced attraction diffusion";
    QTest::addRow("factor 0.95") << 0.95 << 0.3 << 0.4 << 0.0 << 0 << true << "Slow attraction diffusion";
    // Leakage 0.6 reads "High" on the Leakage row: a slow release beside it would contradict it.
    QTest::addRow("soluble, no trigger") << 0.5 << 0.7 << 0.6 << 0.0 << 0 << true << "Fast attraction diffusion";
    // The counterpart of the row above: with leakage at 0.45 instead of 0.6 the slow text
    // contradicts nothing, so the low factor of 0.5 decides.
    QTest::addRow("soluble, medium leakage") << 0.5 << 0.7 << 0.45 << 0.0 << 0 << true << "Slow attraction diffusion";
    QTest::addRow("soluble with krill") << 0.5 << 0.7 << 0.6 << 0.02 << 0 << true
                                        << "Controlled sustained attraction diffusion";
    // The timeline then says leakage is rapid after 30 minutes: not controlled.
    QTest::addRow("soluble with krill, loose matrix") << 0.5 << 0.7 << 0.6 << 0.02 << 0 << false
                                                      << "Fast attraction diffusion";
    // 0.8 reads "Very High": not controlled.
    QTest::addRow("very high leakage with krill") << 0.5 << 0.7 << 0.8 << 0.02 << 0 << true
                                                  << "Fast attraction diffusion";
    // Differs from the "soluble with krill" row only in the bait type, so a wafter is exempt from
    // having its slow text replaced.
    QTest::addRow("wafter keeps slow") << 0.5 << 0.7 << 0.6 << 0.02 << 1 << true << "Slow attraction diffusion";
}

void TestProfileTexts::diffusion()
{
    QFETCH(double, factor);
    QFETCH(double, solubility);
    QFETCH(double, leakage);
    QFETCH(double, krillWeight);
    QFETCH(int, baitType);
    QFETCH(bool, bound);
    QFETCH(QString, diffusion);
    ProfileFixture f;
    f->diffusionSpeedFactor.sum = factor;
    // A weight of 1 makes the quotient equal to the factor given in the row.
    f->diffusionSpeedFactor.weight = 1.0;
    f->solubilityScore = solubility;
    // Solubility is set on the state and on the insight, so that the two copies do not disagree
    // within one case.
    f->insight.solubilityScore = solubility;
    f->insight.leakageScore = leakage;
    if (bound) {
        f->insight.bindingScore = 0.9;
        f->insight.hardnessScore = 0.8;
    }
    // Held constant over the data rows, so it is the krill flag and not the trigger density that
    // tells them apart.
    f->solubleTriggerDensity = 9.0;
    // Turns the weight into the flag that the state carries: a weight of 0.02 sets it and 0 does
    // not.
    f->hasKrill = krillWeight >= 0.02;
    f->baitType = baitTypeFromInt(baitType);
    writeProfileTexts(*f);
    QVERIFY2(hasRow(f->insight.attractionDetails, QStringLiteral("Attraction diffusion: ") + diffusion),
             qPrintable(f->insight.attractionDetails.join(QLatin1String(" | "))));
}

void TestProfileTexts::energyDensity()
{
    ProfileFixture high;
    // The oil score brings about the high rating although the share and the level below are set
    // lower than in the fixture.
    high->insight.oilScore = 0.7;
    high->oilShare = 0.1;
    high->oilLevel = 4.0;
    writeProfileTexts(*high);
    QVERIFY(hasRow(high->insight.nutritionDetails, QStringLiteral("Energy density: High energy density bait")));

    ProfileFixture low;
    // Only the share is lowered, from 0.2 to 0.14, while the oil score and level keep their
    // middling values.
    low->oilShare = 0.14;
    writeProfileTexts(*low);
    QVERIFY(hasRow(low->insight.nutritionDetails, QStringLiteral("Energy density: Low energy density bait")));

    ProfileFixture moderate;
    writeProfileTexts(*moderate);
    QVERIFY(hasRow(moderate->insight.nutritionDetails, QStringLiteral("Energy density: Moderate energy density")));
    QVERIFY(hasRow(moderate->insight.nutritionDetails, QStringLiteral("Energy profile: Moderate energy foodbait")));
}

void TestProfileTexts::structuralBaseAndNotes()
{
    ProfileFixture f;
    // Against the dry divisor of 1000 this is a share of 0.71. Together with the raised binding
    // score it gives both the strong base and the warning about binder dominance.
    f->binderGroup = 710.0;
    f->bindingScore = 0.66;
    f->proteinShare = 0.1;
    f->hasGLM = true;
    writeProfileTexts(*f);
    QVERIFY(hasRow(f->insight.structureDetails, QStringLiteral("Binder base: strong")));
    // Compares the whole list, so a missing, additional or reordered note fails. The trigger note
    // appears because the fixture sets no trigger or soluble amounts.
    QCOMPARE(f->insight.nutritionNotes,
             (QStringList{"Protein density is low. Nutritional value may be limited.",
                          "Soluble trigger level is low. Consider yeast extract, liver powder or hydrolysates.",
                          "Binder dominance detected. Mix may become overly hard."}));
    QCOMPARE(f->insight.baitStyleId, QStringLiteral("balanced_commercial"));
    QVERIFY(hasRow(f->insight.behaviourInsights,
                   QStringLiteral("Bait style the scores are calibrated for: Balanced Commercial")));

    ProfileFixture rich;
    rich->proteinShare = 0.8;
    rich->marineWeight = 0.21;
    rich->triggerWeight = 0.19;
    rich->solubleShare = 0.1;
    writeProfileTexts(*rich);
    // Only the protein note may remain: with the trigger weight and soluble share set, the advice
    // to add soluble triggers has to disappear.
    QCOMPARE(rich->insight.nutritionNotes, QStringList{"Protein density is high. Suitable for nutritional bait."});
    QVERIFY(hasRow(rich->insight.nutritionDetails,
                   QStringLiteral("Protein base: Marine proteins dominate the nutritional base")));
    QVERIFY(hasRow(rich->insight.attractionDetails,
                   QStringLiteral("Soluble trigger density: Very high soluble trigger density")));
}

QTEST_GUILESS_MAIN(TestProfileTexts)
#include "TestProfileTexts.moc"
