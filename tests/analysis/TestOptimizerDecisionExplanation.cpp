/*
 * Tests the helpers that turn figures and ingredient references into readable text, plus the
 * attraction score worked out for a recipe. The first three are driven by tables of rows, each
 * fetched by the slot of the same name without _data. Names are resolved from the recipe first,
 * then from the catalog, then from the reference itself.
 */
#include "analysis/OptimizerDecisionExplanation.h"

#include "analysis/insights/PerformanceEngines.h"
#include "analysis/insights/RecipeCompositionInsight.h"
#include "analysis/metrics/ScorePresentation.h"
#include "core/Recipe.h"

#include <QTest>

namespace {

RecipeLine line(const QString &id, const QString &name)
{
    RecipeLine l;
    l.ingredientId = id;
    l.name = name;
    return l;
}

Ingredient ingredient(const QString &id, const QString &name)
{
    Ingredient i;
    i.id = id;
    i.name = name;
    return i;
}

} // namespace

class TestOptimizerDecisionExplanation : public QObject
{
    Q_OBJECT
private slots:
    void formatSignedDelta_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // The check for no change follows rounding: -0.049 becomes zero at one decimal, and a zero
        // gives an empty text instead of "-0.0".
        QTest::addRow("-0.049 is no change") << -0.049 << 1 << "";
        QTest::addRow("0.05 rounds up") << 0.05 << 1 << "+0.1";
        // As a double, 2.35 is stored slightly above the tie, so it becomes 2.4 under either tie
        // rule.
        QTest::addRow("2.35") << 2.35 << 1 << "+2.4";
        QTest::addRow("negative keeps its sign") << -5.0 << 2 << "-5.00";
    }
    void formatSignedDelta()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(OptimizerDecisionExplanation::formatSignedDelta(value, decimals), text);
    }

    void isInternalIdentifier_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("identifier");
        QTest::addRow("too short") << "ab" << false;
        // Dots alone do not make an identifier; this text has no letters.
        QTest::addRow("version") << "1.2.3" << false;
        QTest::addRow("year") << "2024" << false;
        QTest::addRow("snake case") << "fish_meal" << true;
        QTest::addRow("dash and dot") << "a-b.c" << true;
        // One capital is enough to treat the text as a written name.
        QTest::addRow("capital") << "Fish_meal" << false;
        QTest::addRow("blank inside") << "fish meal" << false;
        QTest::addRow("padded") << "  fish_meal " << true;
    }
    void isInternalIdentifier()
    {
        QFETCH(QString, text);
        QFETCH(bool, identifier);
        QCOMPARE(OptimizerDecisionExplanation::isInternalIdentifier(text), identifier);
    }

    void ingredientDisplayName_data()
    {
        QTest::addColumn<QString>("reference");
        QTest::addColumn<bool>("withRecipe");
        QTest::addColumn<bool>("withCatalog");
        QTest::addColumn<QString>("name");
        QTest::addRow("empty") << "  " << true << true << "";
        // Ids match without regard to case, and the line's name comes back trimmed.
        QTest::addRow("recipe line by id") << "SEMOLINA" << true << true << "Durum Semolina";
        // The recipe holds a whey line, but its name is blank, so the search goes on to the
        // catalog.
        QTest::addRow("blank-named line does not match by id") << "whey" << true << true << "Whey Concentrate";
        QTest::addRow("recipe line by name") << "durum semolina" << true << false << "Durum Semolina";
        QTest::addRow("catalog by id") << "krill_meal" << false << true << "Krill Meal";
        // Without recipe and catalog the identifier is split at underscores and dots and each word
        // is capitalised.
        QTest::addRow("identifier spelled as words") << "fish_meal.lt" << false << false << "Fish Meal Lt";
        // The blank inside keeps this from counting as an identifier, so it is only trimmed.
        QTest::addRow("plain name kept") << " Salmon Oil " << false << false << "Salmon Oil";
    }
    void ingredientDisplayName()
    {
        QFETCH(QString, reference);
        QFETCH(bool, withRecipe);
        QFETCH(bool, withCatalog);
        QFETCH(QString, name);
        Recipe recipe;
        recipe.items << line(QStringLiteral("whey"), QStringLiteral("  ")) << line(QStringLiteral("semolina"),
                                                                                 QStringLiteral(" Durum Semolina "));
        const IngredientCatalog catalog{ingredient(QStringLiteral("whey"), QStringLiteral("Whey Concentrate")),
                                        ingredient(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"))};
        // Null stands for a recipe or catalog that is not at hand, so each row picks which sources
        // can answer.
        QCOMPARE(OptimizerDecisionExplanation::ingredientDisplayName(reference, withRecipe ? &recipe : nullptr,
                                                                     withCatalog ? &catalog : nullptr),
                 name);
    }

    void carpAttractionScore()
    {
        RecipeCompositionInsight insight;
        insight.solubilityScore = 0.7;
        insight.leakageScore = 0.6;
        insight.oilScore = 0.2;
        insight.digestibilityScore = 0.95;
        insight.bindingScore = 0.5;
        Recipe recipe;
        // Fishing score ≈ 0.6004 lies between 0.60 (91) and 0.61 (94) on the attraction scale.
        const int score = OptimizerDecisionExplanation::carpAttractionScore(insight, recipe);
        // This comparison follows a change in the scale or in the fishing score; the fixed value
        // below does not. Straight interpolation gives 91 + 0.04 × 3 = 91.12, so 91.
        QCOMPARE(score, CarpAttractionDisplay::score100(FishingPerformanceEngine::fishingScore(insight, recipe)));
        QCOMPARE(score, 91);
    }
};

QTEST_GUILESS_MAIN(TestOptimizerDecisionExplanation)
#include "TestOptimizerDecisionExplanation.moc"
