// A showcase's notes teach what the analysis beside them shows: a note that
// claims a property the analysis grades the other way misleads the user.
#include "analysis/eggs/EggSystem.h"
#include "analysis/insights/EggRecommendation.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "catalog/IngredientIntelligenceLookup.h"
#include "core/AppSettings.h"
#include "analysis/water/MoistureModel.h"
#include "storage/ShowcaseRecipes.h"

#include "analysis/ShowcaseFixture.h"

#include <QRegularExpression>
#include <QtTest>

Q_DECLARE_METATYPE(Recipe)

namespace {

// Fraction from which the solubility and leakage bands read "Very High".
constexpr double kVeryHigh = 0.75;
// Eggs per kilogram a note may differ from the program's suggestion and still call its hydration normal.
constexpr double kEggTolerance = 0.5;

struct Facts
{
    double solubility = 0.0;
    double leakage = 0.0;
    QString shelfRisk;
    QString shelfStable;
    bool needsAcid = false;
    bool hasAcid = false;
    double eggs = 0.0;
    double suggestedEggs = 0.0;
};

struct Claim
{
    QRegularExpression words;
    QString (*refuted)(const Facts &);
};

QString solubilityRefutes(const Facts &f)
{
    return f.solubility >= kVeryHigh ? QStringLiteral("solubility %1 is Very High").arg(f.solubility) : QString();
}

QString leakageRefutes(const Facts &f)
{
    return f.leakage >= kVeryHigh ? QStringLiteral("leakage %1 is Very High").arg(f.leakage) : QString();
}

QString roomTemperatureRefutes(const Facts &f)
{
    if (f.shelfRisk != f.shelfStable)
        return QStringLiteral("the shelf estimate says '%1'").arg(f.shelfRisk);
    if (f.needsAcid && !f.hasAcid)
        return QStringLiteral("a preservative that needs an acid mix, and no acidulant");
    return QString();
}

QString hydrationRefutes(const Facts &f)
{
    return std::abs(f.eggs - f.suggestedEggs) > kEggTolerance
               ? QStringLiteral("%1 eggs where the program suggests %2").arg(f.eggs).arg(f.suggestedEggs)
               : QString();
}

// The words of a note that claim a graded property, and what the analysis must show for them.
const QList<Claim> &claims()
{
    static const QList<Claim> table{
        {QRegularExpression(QStringLiteral("soluble (?:share|layer) is kept (?:in check|restrained)")),
         solubilityRefutes},
        {QRegularExpression(QStringLiteral("leakage stays controlled|[Bb]alanced (?:structure and )?leakage|"
                                           "feeds steadily rather than washing out")),
         leakageRefutes},
        // Upper case: "a bait that keeps at room temperature, see …" points to another recipe.
        {QRegularExpression(QStringLiteral("Keeps at room temperature|kept at room temperature|"
                                           "stored at room temperature")),
         roomTemperatureRefutes},
        {QRegularExpression(QStringLiteral("normal rolling hydration")), hydrationRefutes},
    };
    return table;
}

} // namespace

class TestShowcaseNoteClaims : public QObject
{
    Q_OBJECT

private:
    ShowcaseFixture m_fixture;

    Facts factsOf(const Recipe &recipe) const
    {
        const InsightConfig config = m_fixture.config();
        const RecipeCompositionInsight insight = RecipeInsightsService::analyzeComposition(recipe, {}, config, false);
        Facts f;
        f.solubility = insight.solubilityScore;
        f.leakage = insight.leakageScore;
        f.shelfRisk = ShelfLifeEstimator::estimate(recipe, {}, config, int(DryingProfile::AirDry)).risk;
        f.shelfStable = ShelfLifeEstimator::estimateFromInputs([] {
                            ShelfLifeInputs stable;
                            stable.formulated = true;
                            return stable;
                        }())
                            .risk;
        const IngredientIntelligenceMap &intelligence = m_fixture.snapshot->intelligence();
        for (const RecipeLine &line : recipe.items) {
            const IngredientIntelligenceEntry entry =
                IngredientIdentity::lookupIntelligence(&intelligence, line.ingredientId, line.name);
            if (!entry.isFound() || !(line.gramsPerKg > 0.0))
                continue;
            f.needsAcid = f.needsAcid || entry.record->preservation.requiresLowPh;
            f.hasAcid = f.hasAcid || entry.record->preservation.phEffect == QLatin1String("lowers");
        }
        const AppSettings settings;
        const EggSystemState eggSystem = RecipeMath::computeEggSystem(recipe, settings, {}, &m_fixture.catalog);
        f.eggs = recipe.eggsPerKg;
        f.suggestedEggs = EggRecommendation::compute(insight, recipe.baitType, eggSystem,
                                                     settings.effectiveEggLiquidMl(), 0)
                              .eggs;
        return f;
    }

    QStringList refutedClaims(const Recipe &recipe) const
    {
        const Facts facts = factsOf(recipe);
        QStringList refuted;
        for (const Claim &claim : claims()) {
            const QRegularExpressionMatch m = claim.words.match(recipe.notes);
            if (!m.hasMatch())
                continue;
            const QString why = claim.refuted(facts);
            if (!why.isEmpty())
                refuted << QStringLiteral("'%1': %2").arg(m.captured(0), why);
        }
        return refuted;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_fixture.load(), qPrintable(m_fixture.error));
    }

    void showcaseNotesHold_data()
    {
        QTest::addColumn<Recipe>("recipe");
        for (const Recipe &recipe : ShowcaseRecipes())
            QTest::addRow("%s", qPrintable(recipe.name)) << recipe;
    }

    void showcaseNotesHold()
    {
        QFETCH(Recipe, recipe);
        const QStringList refuted = refutedClaims(recipe);
        QVERIFY2(refuted.isEmpty(), qPrintable(refuted.join(QStringLiteral("; "))));
    }

    void plantedClaimsAreRefuted_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<QString>("claim");
        // A freezer bait with no humectant or preservative.
        Recipe freezer = showcaseCreamyBirdfoodNutBoilie();
        freezer.notes += QStringLiteral("\n- Keeps at room temperature for a whole campaign");
        QTest::addRow("room temperature for a freezer bait") << freezer << "Keeps at room temperature";
        // Sorbate with the acid taken out of the mix.
        Recipe noAcid = showcaseShelfStableKrillEggPowderBoilie();
        noAcid.items.removeIf([](const RecipeLine &line) { return line.ingredientId == QLatin1String("citric_acid"); });
        QTest::addRow("room temperature with sorbate and no acid") << noAcid << "stored at room temperature";
        // Two eggs more than the mix takes.
        Recipe wet = showcaseEliteBalancedFishmeal();
        wet.eggsPerKg += 2.0;
        QTest::addRow("two eggs over the suggestion") << wet << "normal rolling hydration";
    }

    void plantedClaimsAreRefuted()
    {
        QFETCH(Recipe, recipe);
        QFETCH(QString, claim);
        const QStringList refuted = refutedClaims(recipe);
        QVERIFY2(refuted.size() == 1 && refuted.first().startsWith(QLatin1Char('\'') + claim),
                 qPrintable(refuted.join(QStringLiteral("; "))));
    }
};

QTEST_GUILESS_MAIN(TestShowcaseNoteClaims)
#include "TestShowcaseNoteClaims.moc"
