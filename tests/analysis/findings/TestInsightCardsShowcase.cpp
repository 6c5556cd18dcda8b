/*
 * Builds a showcase recipe once, analyses its composition, and compares three rendered cards
 * (score, profile and shelf life) character by character with stored HTML. The set-up slot loads
 * the fixture, then fills the recipe and insight members, which the card tests read without
 * changing them. A fourth test works on a second recipe of its own and looks at single lines in
 * the result lists instead of rendered HTML. It runs the analysis twice, with and without the
 * yeast lines, so that the absence of a suggestion is checked against a case where it does appear.
 */
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "analysis/preservation/ShelfState.h"
#include "presentation/insighttexts/RecipeProfileSummary.h"
#include "presentation/insighttexts/RecipeScoreExplanation.h"
#include "presentation/insighttexts/ShelfLifeExplanation.h"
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
    // Supplies the catalog and the insight configuration to the tests. Its load() has to succeed
    // before config() or catalog is used, which initTestCase sees to.
    ShowcaseFixture m_fixture;
    // Set together with m_insight in initTestCase. The two belong together: a test that changed
    // the recipe without a new analysis would pair it with figures of another mix.
    Recipe m_recipe;
    RecipeCompositionInsight m_insight;

private slots:
    void initTestCase();
    void scoreCard();
    void profileCard();
    void shelfCard();
    void creamyPageNamesWhatItHolds();
};

// Qt Test runs this slot before the others and skips them when it fails, so the card tests need no
// checks of their own for a fixture that did not load.
void TestInsightCardsShowcase::initTestCase()
{
    QVERIFY2(m_fixture.load(), qPrintable(m_fixture.error));
    m_recipe = showcaseShelfStableKrillEggPowderBoilie();
    // The same arguments apart from the recipe are used in creamyPageNamesWhatItHolds, so the
    // analyses differ by recipe alone.
    m_insight = RecipeInsightsService::analyzeComposition(m_recipe, {}, m_fixture.config(), false);
}

// Rendering takes two steps, explain() for the content and html() for the markup, and the
// comparison covers both. The adjacent literals join into one string without line breaks, so a
// newline or space added between paragraphs by html() would fail the test.
void TestInsightCardsShowcase::scoreCard()
{
    const QString html = RecipeScoreExplanation::html(RecipeScoreExplanation::explain(m_insight, m_recipe));
    QCOMPARE(html, QStringLiteral("<p>This recipe shows a workable recipe quality profile with a mix of strengths and watch-outs.</p>"
                            "<p><b>Strengths</b></p>"
                            "<ul><li>Good soluble attraction from hydrolysates, extracts, or yeast.</li><li>Protein level sits in a practical range for carp baits.</li><li>Usable amino profile coverage supports nutritional confidence.</li><li>Free amino / peptide signal adds early attraction.</li><li>Preservation / shelf-stabilization support is present.</li></ul>"
                            "<p><b>Watch-outs</b></p>"
                            "<ul><li>Liquid phase is high; drying and preservation matter.</li><li>Oil load is high; leakage may slow in colder water.</li></ul>"
                            "<p><b>Data notes</b></p>"
                            "<ul><li>Amino basis: literature estimate / approximate ingredient profile.</li></ul>"));
}

// Besides the insight, the profile needs the recipe and the catalog. The order of the signals is
// part of the expected text, so the same entries in another order fail too.
void TestInsightCardsShowcase::profileCard()
{
    const QString html =
        RecipeProfileSummary::html(RecipeProfileSummary::detectProfile(m_recipe, &m_fixture.catalog, m_insight));
    QCOMPARE(html, QStringLiteral("<p style='margin:0 0 2px 0;padding:0;'><b>Detected profile:</b> Marine / fishmeal boilie</p>"
                            "<p style='margin:0 0 2px 0;padding:0;'><i>Protein meals (55%) \u00b7 Binders (18%) \u00b7 Birdfood (13%)</i></p>"
                            "<p style='margin:0 0 2px 0;'><b>Main signals</b></p>"
                            "<ul style='margin:0 0 4px 14px;padding:0;'><li style='margin:0 0 1px 0;'>Fishmeal and pre-digested marine proteins</li><li style='margin:0 0 1px 0;'>Soluble liquids and feeding triggers</li><li style='margin:0 0 1px 0;'>Birdfood and seed meals</li><li style='margin:0 0 1px 0;'>Nut, seed and oil-rich materials</li><li style='margin:0 0 1px 0;'>Free amino / peptide feeding signals</li></ul>"
                            "<p style='margin:0 0 2px 0;'><b>Support</b></p>"
                            "<ul style='margin:0 0 4px 14px;padding:0;'><li style='margin:0 0 1px 0;'>Birdfood and cereal structure</li><li style='margin:0 0 1px 0;'>Milk proteins support firmness</li><li style='margin:0 0 1px 0;'>Binder-rich structure</li></ul>"
                            "<p style='margin:0 0 2px 0;'><b>Notes</b></p>"
                            "<ul style='margin:0 0 4px 14px;padding:0;'><li style='margin:0 0 1px 0;'>Liquid phase is moderate-high.</li><li style='margin:0 0 1px 0;'>Shelf-stable boilie signals detected</li></ul>"));
}

// The card joins three results: the estimate, the shelf state and the explanation built from both.
// They have to come from the same recipe and configuration, otherwise the range at the top and the
// drivers under it would describe different cases.
void TestInsightCardsShowcase::shelfCard()
{
    // Held in a local because computeShelfState takes the configuration by address; the estimator
    // gets the same object.
    const InsightConfig config = m_fixture.config();
    // One value goes to both the estimator and the explanation, so the text speaks of the drying
    // profile that the range was worked out with.
    const int drying = ShelfLifeExplanation::kShelfStableDrying;
    const ShelfLifeEstimate estimate = ShelfLifeEstimator::estimate(m_recipe, {}, config, drying);
    const ShelfState state = ShelfLife::computeShelfState(m_recipe, &m_insight, &config, nullptr);
    const ShelfLifeExplanationSections sections = ShelfLifeExplanation::explain(
        m_recipe, m_insight, estimate, state, drying, m_fixture.catalog, {}, 55.0);
    // The range is handed over apart from the sections, so a change in the estimate can alter the
    // first paragraph while the lists stay the same.
    const QString html = ShelfLifeExplanation::cardHtml(estimate.displayRange, sections);
    QCOMPARE(html, QStringLiteral("<p style='margin:0 0 2px 0;'>12+ months</p>"
                            "<p style='margin:8px 0 2px 0;'><b>Main drivers</b></p>"
                            "<ul style='margin:0 0 4px 14px;padding:0;'><li style='margin:0 0 1px 0;'>Finished moisture is around 21.0%, so drying is important.</li><li style='margin:0 0 1px 0;'>The recipe contains a substantial liquid phase. Extra water, Krill Hydrolysate, Liquid Liver, Amino Liquid Compounds contribute water, while Propylene Glycol primarily act as humectants.</li><li style='margin:0 0 1px 0;'>Modeled free water from water-bearing sources is elevated (71.5 ml/kg dry basis).</li><li style='margin:0 0 1px 0;'>Shelf-stable drying profile is active in this estimate.</li></ul>"
                            "<p style='margin:8px 0 2px 0;'><b>Shelf support</b></p>"
                            "<ul style='margin:0 0 4px 14px;padding:0;'><li style='margin:0 0 1px 0;'>Salt detected at 6.8 g/kg.</li><li style='margin:0 0 1px 0;'>Potassium sorbate detected at 3.0 g/kg.</li><li style='margin:0 0 1px 0;'>Propylene glycol support is present (100.0 ml/kg).</li><li style='margin:0 0 1px 0;'>Shelf-stable logic reduced effective moisture in this estimate.</li></ul>"
                            "<p style='margin:8px 0 2px 0;'><b>Watch-outs</b></p>"
                            "<ul style='margin:0 0 4px 14px;padding:0;'><li style='margin:0 0 1px 0;'>Estimate is model-based, not laboratory water activity.</li><li style='margin:0 0 1px 0;'>Shelf-stable results require controlled drying and correct storage.</li></ul>"
                            "<p style='margin:8px 0 2px 0;'><b>Data notes</b></p>"
                            "<ul style='margin:0 0 4px 14px;padding:0;'><li style='margin:0 0 1px 0;'>Supplier liquid composition is used where available.</li><li style='margin:0 0 1px 0;'>Some liquids use fallback moisture assumptions.</li></ul>"));
}

// The creamy showcase holds no fishmeal and 45 g of yeast per kilogram: its page names no
// fishmeal and asks for no yeast; without the yeast lines the suggestion is back.
void TestInsightCardsShowcase::creamyPageNamesWhatItHolds()
{
    // A local recipe with its own insight, so the shared members keep describing the recipe of the
    // card tests.
    const Recipe creamy = showcaseCreamyBirdfoodNutBoilie();
    const RecipeCompositionInsight insight = RecipeInsightsService::analyzeComposition(creamy, {}, m_fixture.config(), false);
    const BaitProfileSummary profile = RecipeProfileSummary::detectProfile(creamy, &m_fixture.catalog, insight);
    // contains() on a string list matches whole entries, so both texts must equal the product's
    // wording. A reworded line would let the negative checks pass for the wrong reason;
    // profileCard pins the fishmeal line and the last check here pins the yeast suggestion.
    const QString fishmealLine = QStringLiteral("Fishmeal and pre-digested marine proteins");
    const QString yeastSuggestion =
        QStringLiteral("Birdfood mixes perform well with soluble triggers like yeast extract or liver powder");
    // On failure the message prints the whole list, which shows what the page named instead.
    QVERIFY2(!profile.mainSignals.contains(fishmealLine), qPrintable(profile.mainSignals.join(QStringLiteral("; "))));
    QVERIFY2(!insight.formulationSuggestions.contains(yeastSuggestion),
             qPrintable(insight.formulationSuggestions.join(QStringLiteral("; "))));

    Recipe withoutYeast = creamy;
    // Both yeast ingredients have to go, as either one left behind could still count as yeast. The
    // remaining lines keep their amounts; nothing is scaled up to fill the gap.
    withoutYeast.items.removeIf([](const RecipeLine &line) {
        return line.ingredientId == QLatin1String("yeast_extract_powder")
            || line.ingredientId == QLatin1String("autolysed_yeast");
    });
    // The suggestions belong to the insight and not to the recipe, so the changed copy needs an
    // analysis of its own.
    const RecipeCompositionInsight plain =
        RecipeInsightsService::analyzeComposition(withoutYeast, {}, m_fixture.config(), false);
    QVERIFY2(plain.formulationSuggestions.contains(yeastSuggestion),
             qPrintable(plain.formulationSuggestions.join(QStringLiteral("; "))));
}

// The guiless main creates a QCoreApplication, enough for tests that compare strings. The moc
// include after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestInsightCardsShowcase)
#include "TestInsightCardsShowcase.moc"
