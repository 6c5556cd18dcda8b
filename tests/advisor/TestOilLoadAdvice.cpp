// The oil-load rules: the gate, the lines that carry the oil, the decision
// between reducing an oil, moving a high-fat meal into a lower-oil base with a
// simulated dose, or naming the trade-off, and the same under a German
// interface, where only the shown band labels change.
#include "OilAdviceFixture.h"

#include "advisor/OilLoadAdviceRules.h"
#include "analysis/results/InsightConfig.h"
#include "support/Builders.h"
#include "support/GermanBands.h"
#include "support/NearCompare.h"

#include <QCoreApplication>
#include <QTest>

// Feeds hand-built recipes to RecipeImprovementAdvisor and compares the resulting advice field by
// field. The first tests run the whole oil rule: a fake engine turns hemp grams into an oil score,
// so the bands before and after a simulated move can be worked out by hand. Score times 15 is the
// intensity that the bands are measured in, so 0.6 is 9.0. The later tests bypass the rule and
// call its helpers directly, covering how a line is classified as oil or high-fat meal, how
// targets are collected and ranked, and how a line finds its stock row or catalog entry.
Q_DECLARE_METATYPE(Recipe)

using TestSupport::identityRow;
using TestSupport::ScopedGerman;
using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// The oil words are English: the lines are named in English to be matched.
const DisplayLanguage english = displayLanguageOf(QStringLiteral("en"));

// Collects the hits of one rule call into a fresh list with the sequence starting at 0, so no test
// sees another's hits. The defaults suit rows that need no simulated dose: a default-built engine,
// no stock and no catalog. Temporaries passed in live until the call returns, and the hits come
// back by value.
QList<RuleHit> runOilRules(const Recipe &recipe, const RecipeCompositionInsight &insight,
                           const CompositionEngine &engine = {}, const QList<InventoryIngredientRow> &rows = {},
                           const IngredientCatalog *catalog = nullptr)
{
    QList<RuleHit> hits;
    int sequence = 0;
    InsightConfig config;
    // The configuration holds only a pointer, so the catalog stays the caller's and must outlive
    // this call. Null means that no catalog is consulted.
    config.catalog = catalog;
    RecipeImprovementAdvisor::addOilLoadRules(hits, sequence, recipe, rows, insight, config, engine);
    return hits;
}

// Sets the score and the shown band text independently, so a test can make them disagree or leave
// the text out. The score is passed on unscaled: both a fraction such as 0.8 and a percentage such
// as 95.0 reach the rule as given.
RecipeCompositionInsight withOil(double oilScore, const QString &band = QString())
{
    RecipeCompositionInsight insight;
    insight.oilScore = oilScore;
    insight.oilText = band;
    return insight;
}

/** Oil score `base` plus `perGram` for each g/kg of hemp seed meal. */
FakeOilEngine hempEngine(double base, double perGram)
{
    FakeOilEngine fake;
    fake.base = base;
    fake.perGram.insert(QStringLiteral("hemp_seed_meal"), perGram);
    return fake;
}

// The dry lines add up to 1000 g whatever the hemp amount: 60 g of hemp gives 400 + 60 + 540. With
// withBase false the filler is a second fishmeal instead of semolina. With hempHasId false the
// hemp line has a name but no ingredient id.
Recipe hempRecipe(double hempGrams, bool withBase = true, bool hempHasId = true)
{
    QList<RecipeLine> lines{recipeLine("Fishmeal", 400.0, "dry", "fishmeal"),
                            recipeLine("Hemp Seed Meal", hempGrams, "dry", hempHasId ? "hemp_seed_meal" : "")};
    lines.append(withBase ? recipeLine("Semolina", 600.0 - hempGrams, "dry", "semolina")
                          : recipeLine("Fishmeal LT", 600.0 - hempGrams, "dry", "lt94_fishmeal"));
    return recipeOf(lines);
}

// A negative oil or fat leaves that value unset, which differs from a known zero: passing 0.0 does
// store a value. Oil is given as a fraction (0.25) and fat in percent (40.0), the scales used by
// the rows below.
InventoryIngredientRow rowWith(const QString &id, const QString &name, double oil, double fat, int index = -1)
{
    InventoryIngredientRow row;
    row.id = id;
    row.name = name;
    row.ingredientIndex = index;
    if (oil >= 0.0)
        row.oilContent.set(oil);
    if (fat >= 0.0)
        row.fat.set(fat);
    return row;
}

} // namespace

// Qt Test calls the private slots in turn. A slot ending in _data builds the table for the slot of
// the same name, which then runs once for each row, so both must agree on column names and types.
class TestOilLoadAdvice : public QObject
{
    Q_OBJECT
private slots:
    // Each row gives the score as intensity divided by 15, to keep the band edges readable. The
    // table brackets both ends of the gate, and runs twice so that a German band text cannot
    // change which rule fires or how its English sentence begins.
    void gate_data()
    {
        QTest::addColumn<double>("oilScore");
        QTest::addColumn<QString>("band");
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("sentence");
        const QString notAbove = QStringLiteral("Oil Load intensity is not above the Moderate band.");
        for (const bool german : {false, true}) {
            const char *lang = german ? "German" : "English";
            const QString high = german ? QStringLiteral("Hoch") : QStringLiteral("High");
            QTest::addRow("%s: intensity 9.5", lang) << 9.5 / 15.0 << high << german << "improve.high_oil" << notAbove;
            // A score of 0.6 is exactly 9.0, which does not open the gate. The High band text is
            // deliberately at odds with it: the score decides, not the text.
            QTest::addRow("%s: intensity 9.0 with a High band text", lang)
                << 0.6 << high << german << "" << "";
            QTest::addRow("%s: intensity 10", lang) << 10.0 / 15.0 << high << german << "improve.high_oil"
                                                    << "Oil Load is only slightly above the Moderate intensity band.";
            QTest::addRow("%s: intensity 11", lang) << 11.0 / 15.0 << high << german << "improve.high_oil"
                                                    << "Oil Load remains clearly above the Moderate intensity band.";
            // No band text is given here, yet the hit is expected, so the rule has to work from
            // the number alone.
            QTest::addRow("%s: intensity 12.5", lang) << 12.5 / 15.0 << "" << german << "improve.high_oil"
                                                      << "Oil Load remains well above the Moderate intensity band.";
            // A score far above 1 is read as a percentage: 95.0 becomes 0.95, which is intensity
            // 14.25 and earns the strongest sentence.
            QTest::addRow("%s: stored as 95 percent", lang) << 95.0 << "" << german << "improve.high_oil"
                                                            << "Oil Load remains well above the Moderate intensity band.";
            // The lower edge is exclusive. 0.2199 still asks for more energy, while 0.22,
            // intensity 3.3, already gives no advice.
            QTest::addRow("%s: normalised 0.2199", lang) << 0.2199 << "" << german << "improve.low_oil" << "";
            QTest::addRow("%s: normalised 0.22", lang) << 0.22 << "" << german << "" << "";
        }
    }

    void gate()
    {
        QFETCH(double, oilScore);
        QFETCH(QString, band);
        QFETCH(bool, german);
        QFETCH(QString, rule);
        QFETCH(QString, sentence);
        // Must be a named local created before the rule runs. An unnamed temporary would be
        // destroyed at the semicolon, before any band label is produced.
        const ScopedGerman language(german);
        const QList<RuleHit> hits =
            runOilRules(recipeOf({recipeLine("Fishmeal", 1000.0, "dry", "fishmeal")}), withOil(oilScore, band));
        // A row without a rule expects silence, and one with a rule expects a single hit. The
        // check must come before hits.first(), which is not allowed on an empty list.
        QCOMPARE(hits.size(), rule.isEmpty() ? 0 : 1);
        if (rule.isEmpty())
            return;
        const RecipeImprovementItem &item = hits.first().item;
        QCOMPARE(item.ruleKey, rule);
        // Only the opening of the reason is compared, because more text may follow it. The full
        // reason is passed along so that a failing row shows what was really written.
        QVERIFY2(item.reason.startsWith(sentence), qPrintable(item.reason));
        if (rule == QLatin1String("improve.low_oil")) {
            QCOMPARE(item.title, QStringLiteral("Increase energy signal"));
            QCOMPARE(item.amountText, QStringLiteral("+3–8 ml/kg"));
            QCOMPARE(item.category, 2);
            QCOMPARE(item.ingredientAction, 0);
        } else {
            // No line carries oil: the general reduction hint.
            QCOMPARE(item.suggestion, QStringLiteral("Consider reducing fish oil or high-fat meals"));
            QCOMPARE(item.amountText, QStringLiteral("optional consideration"));
            QCOMPARE(item.ingredientAction, 5);
            QCOMPARE(item.confidence, 0.55);
            QCOMPARE(item.targetMetric, QStringLiteral("fat_oil"));
        }
    }

    // Rows follow the order of preference: an explicit oil is reduced first, then a high-fat meal
    // is tried with simulated doses of 20 g and 40 g, and what remains becomes a trade-off note.
    // Action 1 goes with the reduce title and Medium priority, action 5 with the review title and
    // Low priority.
    void outcomes_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<double>("engineBase");
        QTest::addColumn<double>("perGram");
        QTest::addColumn<bool>("german");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("suggestion");
        QTest::addColumn<QString>("amountText");
        QTest::addColumn<QString>("priority");
        QTest::addColumn<int>("action");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<QString>("candidate");
        QTest::addColumn<QStringList>("reasonParts");

        const QString reduce = QStringLiteral("Reduce oil load");
        const QString review = QStringLiteral("Review oil load trade-off");
        const QString optional = QStringLiteral("optional consideration");
        const QString marineTradeOff = QStringLiteral(
            "Oil Load remains High, but further reduction of key marine ingredients may compromise the recipe's "
            "intended character. Treat this as a formulation trade-off rather than a mandatory correction.");
        // The fish oil comes on top of 1000 g of dry lines, and the krill line is the same as in
        // krillOnly. The two recipes thus differ only in the oil, which shows that its presence
        // keeps the meal out of the suggestion.
        const Recipe fishOilAndKrill = recipeOf({recipeLine("Fishmeal", 800.0, "dry", "fishmeal"),
                                                 recipeLine("Krill Meal", 200.0, "dry", "krill_meal"),
                                                 recipeLine("Fish Oil", 20.0, "liquid", "fish_oil")});
        const Recipe krillOnly = recipeOf({recipeLine("Fishmeal", 800.0, "dry", "fishmeal"),
                                           recipeLine("Krill Meal", 200.0, "dry", "krill_meal")});

        // Titles, suggestions and amounts are expected in English on both passes. Only the band
        // labels inserted into the reason through %1 and %2 switch with the language.
        for (const bool german : {false, true}) {
            const char *lang = german ? "German" : "English";
            const QString high = german ? QStringLiteral("Hoch") : QStringLiteral("High");
            const QString veryHigh = german ? QStringLiteral("Sehr hoch") : QStringLiteral("Very High");
            const QString moderate = german ? QStringLiteral("Mittel") : QStringLiteral("Moderate");
            QTest::addRow("%s: fish oil and krill meal, only the oil", lang)
                << fishOilAndKrill << 0.8 << 0.0 << german << reduce << "Reduce Fish Oil by 5–10 ml/kg"
                << "about 5–10 ml/kg" << "Medium" << 1 << 0.58 << "" << QStringList{"Higher Oil Load can slow"};
            // Fishmeal is the only other line, so there is nowhere lower in oil to move the krill
            // to. No dose is offered, but the meal is still named as the candidate.
            QTest::addRow("%s: krill meal alone, no lower-oil base", lang)
                << krillOnly << 0.8 << 0.0 << german << review << marineTradeOff << optional << "Low" << 5 << 0.5
                << "Krill Meal"
                << QStringList{"Further reduction may weaken the recipe's intended marine/Krill character."};
            // 0.2 + 0.01 per g: 60 g is intensity 12.0 (High), 20 g less is 9.0 (Moderate).
            QTest::addRow("%s: hemp meal clears the band at 20 g", lang)
                << hempRecipe(60.0) << 0.2 << 0.01 << german << reduce
                << "Replacing about 20 g/kg of Hemp Seed Meal with a lower-oil dry base is predicted to move Oil "
                   "Load toward Moderate."
                << "about 20 g/kg" << "Medium" << 1 << 0.62 << "Hemp Seed Meal"
                << QStringList{QStringLiteral("Predicted Oil Load effective fat: 12.0% → 9.0% (intensity %1 → %2).")
                                   .arg(high, moderate),
                               "Why this amount? 20 g is the smallest available adjustment that reaches the target "
                               "range.",
                               "This change removes about 33.3% of the current Hemp Seed Meal amount."};
            // 70 g is 13.5 (Very High); 20 g less is still High, 40 g less is 7.5.
            QTest::addRow("%s: Very High needs 40 g", lang)
                << hempRecipe(70.0) << 0.2 << 0.01 << german << reduce
                << "Replacing about 40 g/kg of Hemp Seed Meal with a lower-oil dry base is predicted to move Oil "
                   "Load toward Moderate."
                << "about 40 g/kg" << "Medium" << 1 << 0.62 << "Hemp Seed Meal"
                << QStringList{"Oil Load remains well above the Moderate intensity band.",
                               QStringLiteral("(intensity %1 → %2).").arg(veryHigh, moderate),
                               "40 g is the smallest available adjustment"};
            // 0.65 + 0.0005 per g: 60 g is 10.2; 20 g and 40 g less stay High.
            QTest::addRow("%s: the move stays High", lang)
                << hempRecipe(60.0) << 0.65 << 0.0005 << german << review
                << "Reducing Hemp Seed Meal by about 20 g/kg (replaced into a lower-oil dry base) may lower Oil "
                   "Load, but is not expected to leave the High band."
                << "about 20 g/kg" << "Low" << 5 << 0.52 << "Hemp Seed Meal"
                << QStringList{QStringLiteral("(intensity %1 → %1).").arg(high),
                               "Oil Load improves but remains High."};
            // At 60 g the score is 0.7 + 0.000000006, intensity 10.5, and taking out 20 g shifts
            // it by only 0.000000002. Such a change must not be presented as a benefit, so there
            // is neither an amount nor a candidate name.
            QTest::addRow("%s: no measurable change", lang)
                << hempRecipe(60.0) << 0.7 << 1e-10 << german << review
                << "Reducing Hemp Seed Meal is not predicted to change Oil Load meaningfully. Prefer lowering "
                   "higher-oil meals or explicit oils if Oil Load needs attention."
                << optional << "Low" << 5 << 0.45 << "" << QStringList{"Oil Load evaluates formulation-level"};
            // The line has no ingredient id, so the advice can name the meal but not simulate a
            // dose, even though semolina is there as a base. The text equals that of the krill
            // row; the confidence of 0.48 instead of 0.5 tells the two apart.
            QTest::addRow("%s: meal keyed by its name has no dose", lang)
                << hempRecipe(60.0, true, false) << 0.8 << 0.0 << german << review << marineTradeOff << optional
                << "Low" << 5 << 0.48 << "Hemp Seed Meal" << QStringList{"Oil Load remains well above"};
        }
    }

    // The score comes from the same fake engine that the rule is handed for its simulation, so the
    // starting point and the predictions share one formula.
    void outcomes()
    {
        QFETCH(Recipe, recipe);
        QFETCH(double, engineBase);
        QFETCH(double, perGram);
        QFETCH(bool, german);
        QFETCH(QString, title);
        QFETCH(QString, suggestion);
        QFETCH(QString, amountText);
        QFETCH(QString, priority);
        QFETCH(int, action);
        QFETCH(double, confidence);
        QFETCH(QString, candidate);
        QFETCH(QStringList, reasonParts);
        const ScopedGerman language(german);
        const FakeOilEngine fake = hempEngine(engineBase, perGram);
        RecipeCompositionInsight insight = fake.analyse(recipe);
        // The text is set to High for all rows, including the 70 g row at 13.5. That row still
        // expects Very High in its reason, so the band printed there must not be taken from this
        // text.
        insight.oilText = german ? QStringLiteral("Hoch") : QStringLiteral("High");
        const QList<RuleHit> hits = runOilRules(recipe, insight, fake.engine());
        QCOMPARE(hits.size(), 1);
        const RecipeImprovementItem &item = hits.first().item;
        QCOMPARE(item.ruleKey, QStringLiteral("improve.high_oil"));
        QCOMPARE(item.title, title);
        QCOMPARE(item.suggestion, suggestion);
        QCOMPARE(item.amountText, amountText);
        QCOMPARE(item.priorityText, priority);
        QCOMPARE(item.ingredientAction, action);
        // Compared with a tolerance, so that rounding in how the confidence is worked out does not
        // fail the row.
        QVN_COMPARE_NEAR(item.confidence, confidence, 1e-12);
        QCOMPARE(item.candidateName, candidate);
        for (const QString &part : reasonParts)
            QVERIFY2(item.reason.contains(part), qPrintable(item.reason));
        // From here on the values are the same for all outcomes, whether an oil is reduced, a meal
        // is moved or a trade-off is named.
        QCOMPARE(item.category, 1);
        QCOMPARE(item.priorityLevel, 2);
        QCOMPARE(item.targetMetric, QStringLiteral("fat_oil"));
        // Never applied as a mutation.
        QCOMPARE(item.mutationKind, MutationKind::None);
        // A dose may have been simulated to reach the advice, yet the item itself must not be
        // flagged as simulated.
        QVERIFY(!item.simulated);
    }

    // Checks the structured fields behind the sentence for the 60 g case: 0.2 + 0.6 = 0.8 is
    // intensity 12.0, and with 20 g less 0.6 is 9.0, which counts as Moderate.
    void clearingDoseFillsTheItem()
    {
        const FakeOilEngine fake = hempEngine(0.2, 0.01);
        const Recipe recipe = hempRecipe(60.0);
        const QList<RuleHit> hits = runOilRules(recipe, fake.analyse(recipe), fake.engine());
        QCOMPARE(hits.size(), 1);
        // A reference into hits, which is therefore kept in a local for the rest of the test.
        const RecipeImprovementItem &item = hits.first().item;
        QCOMPARE(item.candidateId, QStringLiteral("hemp_seed_meal"));
        QCOMPARE(item.currentAmount, 60.0);
        // The change is stored as a positive amount although it is a reduction: 60 - 20 = 40 is
        // the suggested amount.
        QCOMPARE(item.amountDelta, 20.0);
        QCOMPARE(item.suggestedAmount, 40.0);
        QCOMPARE(item.amountUnit, QStringLiteral("g/kg"));
        // Despite the field's name, this is the line that takes up the moved grams, the lower-oil
        // base, and not the one that gives them.
        QCOMPARE(item.donorId, QStringLiteral("semolina"));
        QVERIFY(item.predictionText.startsWith(QStringLiteral("Selected because its Oil Load contribution")));
        QVERIFY(item.doseSearch.has_value());
        QCOMPARE(item.doseSearch->reasonCode, QStringLiteral("BoundaryReachedSmallestClearingDose"));
        QCOMPARE(item.doseSearch->bandBefore, QStringLiteral("High"));
        QCOMPARE(item.doseSearch->bandAfter, QStringLiteral("Moderate"));
        // Fishmeal and semolina are also dry lines of this recipe, but only the hemp meal is
        // recorded as a candidate that was weighed.
        QCOMPARE(item.candidateDecisions.size(), 1);
        QVERIFY(item.candidateDecisions.first().chosen);
        QCOMPARE(item.guardIngredientId, QStringLiteral("hemp_seed_meal"));

        // The liquid-oil outcome carries no candidate fields and no dose search.
        const Recipe oil = recipeOf({recipeLine("Fishmeal", 1000.0, "dry", "fishmeal"),
                                     recipeLine("Fish Oil", 20.0, "liquid", "fish_oil")});
        // The item is copied out here, since the list is a temporary that is gone at the end of
        // this statement and a reference into it would dangle.
        const RecipeImprovementItem liquid = runOilRules(oil, withOil(0.8)).first().item;
        QVERIFY(liquid.candidateId.isEmpty());
        // A current amount of -1 marks that no candidate amount applies. Zero would not do, as it
        // could be read as a real amount.
        QCOMPARE(liquid.currentAmount, -1.0);
        QVERIFY(!liquid.doseSearch.has_value());
        QVERIFY(liquid.candidateDecisions.isEmpty());
    }

    // Each row isolates one way to count as oil: the name, the measured oil or fat, or the
    // catalog's flag. A value of -1.0 means unknown, so those rows are decided without that
    // figure.
    void liquidOilLines_data()
    {
        QTest::addColumn<RecipeLine>("line");
        QTest::addColumn<double>("oil");
        QTest::addColumn<double>("fat");
        QTest::addColumn<bool>("catalogOil");
        QTest::addColumn<bool>("isOil");
        QTest::addRow("flavour named oil") << recipeLine("Salmon Oil", 5.0, "flavour", "salmon_oil") << -1.0 << -1.0
                                           << false << true;
        QTest::addRow("Liquid type in capitals") << recipeLine("Hemp Oil", 5.0, " Liquid ", "hemp_oil") << -1.0
                                                 << -1.0 << false << true;
        // The letters "oil" occur inside "Boiled", and in the next row inside "Boilie". A plain
        // substring search would take both for oils, so the word has to stand by itself.
        QTest::addRow("boiled is no oil") << recipeLine("Boiled Maple Syrup", 5.0, "liquid", "boiled_syrup") << -1.0
                                          << -1.0 << false << false;
        QTest::addRow("boilie dip is no oil") << recipeLine("Boilie Dip", 5.0, "flavour", "boilie_dip") << -1.0
                                              << -1.0 << false << false;
        // The limit is inclusive: 0.25 makes an unnamed liquid an oil, 0.24 does not.
        QTest::addRow("liquid with oil content 0.25") << recipeLine("Emulsion", 5.0, "liquid", "emulsion") << 0.25
                                                      << -1.0 << false << true;
        QTest::addRow("liquid with oil content 0.24") << recipeLine("Emulsion", 5.0, "liquid", "emulsion") << 0.24
                                                      << -1.0 << false << false;
        QTest::addRow("liquid with fat 40") << recipeLine("Emulsion", 5.0, "liquid", "emulsion") << -1.0 << 40.0
                                            << false << true;
        // Even 0.9 is not enough for a flavour. Its name can make it an oil, as with Salmon Oil
        // above, but measured content counts only for liquids.
        QTest::addRow("flavour with oil content is no oil")
            << recipeLine("Scent", 5.0, "flavour", "scent") << 0.9 << -1.0 << false << false;
        QTest::addRow("dry line named oil") << recipeLine("Hemp Oil Cake", 50.0, "dry", "hemp_cake") << -1.0 << -1.0
                                            << false << false;
        // The flag outranks the rest: the line is dry, its name says nothing and no figure is
        // known, yet it is an oil.
        QTest::addRow("catalog oil") << recipeLine("Secret", 50.0, "dry", "secret") << -1.0 << -1.0 << true << true;
    }

    void liquidOilLines()
    {
        QFETCH(RecipeLine, line);
        QFETCH(double, oil);
        QFETCH(double, fat);
        QFETCH(bool, catalogOil);
        QFETCH(bool, isOil);
        const InventoryIngredientRow row = rowWith(line.ingredientId, line.name, oil, fat);
        Ingredient ingredient = identityRow(line.ingredientId, line.name, recipeLineTypeWord(line.type));
        ingredient.isOil = catalogOil;
        // The catalog entry is passed only in the row that tests its flag; elsewhere null is
        // passed, so the answer rests on the line and its stock row.
        QCOMPARE(RecipeImprovementAdvisor::isLiquidOilLine(line, &row, catalogOil ? &ingredient : nullptr, english), isOil);
    }

    void highFatDryLines_data()
    {
        QTest::addColumn<RecipeLine>("line");
        QTest::addColumn<double>("oil");
        QTest::addColumn<double>("fat");
        QTest::addColumn<bool>("highFat");
        // A known oil content wins over fat. At 0.05 the powder is no high-fat meal, although its
        // fat of 40 is far above the 8 that suffices in the row with oil 0.12.
        QTest::addRow("whole egg powder, oil 0.05") << recipeLine("Whole Egg Powder", 50, "dry", "whole_egg_powder")
                                                    << 0.05 << 40.0 << false;
        QTest::addRow("egg yolk powder, oil 0.65") << recipeLine("Egg Yolk Powder", 50, "dry", "egg_yolk_powder")
                                                   << 0.65 << -1.0 << true;
        // Between the limits the two figures work together: with oil at 0.12 and a name that gives
        // no hint, fat of 8 tips the line over and 7.9 does not.
        QTest::addRow("oil 0.12 and fat 8") << recipeLine("Mystery Mix", 50, "dry", "mix") << 0.12 << 8.0 << true;
        QTest::addRow("oil 0.12 and fat 7.9") << recipeLine("Mystery Mix", 50, "dry", "mix") << 0.12 << 7.9 << false;
        // With neither oil nor fat known, the name alone has to be enough.
        QTest::addRow("tigernut by name") << recipeLine("Tigernut Flour", 50, "dry", "tigernut_flour") << -1.0 << -1.0
                                          << true;
        // The word "Meal" in the name lowers the bar: oil of 0.12 is enough without any fat
        // figure, whereas the Mystery Mix also needed fat of 8 at the same content.
        QTest::addRow("meal with oil 0.12") << recipeLine("Soya Meal", 50, "dry", "soya_meal") << 0.12 << -1.0 << true;
        QTest::addRow("meal with oil 0.11") << recipeLine("Soya Meal", 50, "dry", "soya_meal") << 0.11 << -1.0
                                            << false;
        QTest::addRow("oil 0.25 alone") << recipeLine("Mystery Mix", 50, "dry", "mix") << 0.25 << -1.0 << true;
        // The type is decisive: neither the krill meal in the name nor an oil content of 0.5 makes
        // a liquid line a high-fat dry one.
        QTest::addRow("a liquid never") << recipeLine("Krill Meal Soak", 50, "liquid", "krill_soak") << 0.5 << -1.0
                                        << false;
    }

    // Runs each row twice, first with the figures on the stock row and no catalog entry, then the
    // other way round. Both sources must lead to the same verdict.
    void highFatDryLines()
    {
        QFETCH(RecipeLine, line);
        QFETCH(double, oil);
        QFETCH(double, fat);
        QFETCH(bool, highFat);
        const InventoryIngredientRow row = rowWith(line.ingredientId, line.name, oil, fat);
        QCOMPARE(RecipeImprovementAdvisor::isHighFatDryLine(line, &row, nullptr, english), highFat);
        // The catalog's values count as well as the row's.
        Ingredient ingredient = identityRow(line.ingredientId, line.name, recipeLineTypeWord(line.type));
        if (oil >= 0.0)
            ingredient.oilContent.set(oil);
        if (fat >= 0.0)
            ingredient.fat.set(fat);
        QCOMPARE(RecipeImprovementAdvisor::isHighFatDryLine(line, nullptr, &ingredient, english), highFat);
        // Keeps the two classes apart: once the catalog calls it an oil, the line may not also
        // count as a high-fat meal, whatever its figures are.
        ingredient.isOil = true;
        QVERIFY(!RecipeImprovementAdvisor::isHighFatDryLine(line, nullptr, &ingredient, english));
    }

    void targetSearch()
    {
        // Equal liquid oils by name ignoring case; at most two; a repeated id counts once.
        const Recipe oils = recipeOf({recipeLine("salmon oil", 10.0, "liquid", "salmon_oil_x"),
                                      recipeLine("Fish Oil", 10.0, "liquid", "fish_oil_x"),
                                      recipeLine("Fish Oil again", 30.0, "liquid", "fish_oil_x"),
                                      recipeLine("Hemp Oil", 5.0, "liquid", "hemp_oil_x"),
                                      recipeLine("Krill Meal", 200.0, "dry", "krill_meal")});
        // The krill meal is missing from the result because meals are considered only when no
        // liquid oil is found. Hemp oil, at 5, drops out as the third by amount.
        const QList<AdviceTarget> liquid = RecipeImprovementAdvisor::collectOilLoadTargets(oils, {}, InsightConfig());
        QCOMPARE(liquid.size(), 2);
        QCOMPARE(liquid.at(0).key, QStringLiteral("fish_oil_x"));
        // The first line with an id is the one that counts. The later 30 is neither added to the
        // 10 nor put in its place, so both oils tie and the name decides their order.
        QCOMPARE(liquid.at(0).lineAmount, 10.0);
        QCOMPARE(liquid.at(1).key, QStringLiteral("salmon_oil_x"));
        QCOMPARE(liquid.at(1).sourceTag, QStringLiteral("recipe_liquid_oil"));
        QCOMPARE(liquid.at(1).doseText, QStringLiteral("5–10 ml/kg"));
        QVN_COMPARE_NEAR(liquid.at(1).score, 2010.0, 1e-9);

        // Without oils the high-fat meals, scored by amount and oil content; negative grams count as 0.
        const Recipe meals = recipeOf({recipeLine("Krill Meal", 100.0, "dry", "krill_meal"),
                                       recipeLine("Hemp Seed Meal", -20.0, "dry", "hemp_seed_meal"),
                                       recipeLine("Semolina", 500.0, "dry", "semolina")});
        const QList<InventoryIngredientRow> rows{rowWith("krill_meal", "Krill Meal", 0.2, 20.0, 3),
                                                 rowWith("hemp_seed_meal", "Hemp Seed Meal", 0.3, 30.0, 4)};
        // Semolina is the largest line by far but is left out, since it is not a high-fat meal and
        // has no figures here.
        const QList<AdviceTarget> dry = RecipeImprovementAdvisor::collectOilLoadTargets(meals, rows, InsightConfig());
        QCOMPARE(dry.size(), 2);
        QCOMPARE(dry.at(0).key, QStringLiteral("krill_meal"));
        // Works out as 2000 + 20 + 1 = 2021. Amount times oil content dominates, so a large line
        // of moderate oil ranks above a tiny line of richer meal.
        QVN_COMPARE_NEAR(dry.at(0).score, 100.0 * 0.2 * 100.0 + 0.2 * 100.0 + 1.0, 1e-9);
        QCOMPARE(dry.at(1).lineAmount, 0.0);
        // With its amount counted as 0, the hemp meal keeps only 0.3 * 100 = 30. Without that
        // floor, -20 g would drag the score far below zero.
        QVN_COMPARE_NEAR(dry.at(1).score, 30.0, 1e-9);
        QCOMPARE(dry.at(1).sourceTag, QStringLiteral("recipe_high_fat_dry"));
        // Meals get no fixed dose band, unlike the liquid oils with their 5–10 ml/kg.
        QVERIFY(dry.at(1).doseText.isEmpty());
    }

    // Results are compared as pointers, so the tests check which entry was found and not merely an
    // equal one. The pointers lead into the caller's list, which must stay alive and unchanged
    // while they are used.
    void lineLookups()
    {
        const QList<InventoryIngredientRow> rows{rowWith("  ", "Hemp Seed Meal", 0.1, 1.0, 7),
                                                 rowWith("Hemp-Seed Meal", "Other", 0.2, 2.0, 8),
                                                 rowWith("", "Krill  Meal", 0.3, 3.0, 9)};
        using RecipeImprovementAdvisor::findInventoryRowForLine;
        // The line has no id and a name that matches nothing, so only the index 9 can lead to the
        // third row.
        QCOMPARE(findInventoryRowForLine(recipeLine("x", 1, "dry", "", 9), rows), &rows[2]);
        // An index without a row falls back to the id key.
        QCOMPARE(findInventoryRowForLine(recipeLine("x", 1, "dry", "hemp_seed_meal", 42), rows), &rows[1]);
        // A row of white-space id has no key; it is still found by name.
        QCOMPARE(findInventoryRowForLine(recipeLine("hemp seed meal", 1, "dry", "unknown_id"), rows), &rows[0]);
        // Names are compared in normalised form: a hyphen in the line matches the double space in
        // the row, and case does not matter.
        QCOMPARE(findInventoryRowForLine(recipeLine("krill-meal", 1, "dry", "krill_meal"), rows), &rows[2]);
        QVERIFY(!findInventoryRowForLine(recipeLine("nothing", 1, "dry", "nothing"), rows));
        QVERIFY(!findInventoryRowForLine(recipeLine("x", 1, "dry", "", 9), {}));

        const IngredientCatalog catalog{identityRow("Krill-Meal", "Krill Meal", "dry"),
                                        identityRow("semolina", "Durum Semolina", "dry")};
        InsightConfig config;
        using RecipeImprovementAdvisor::findCatalogIngredientForLine;
        // The lookup must cope with a configuration that has no catalog and simply find nothing.
        QVERIFY(!findCatalogIngredientForLine(recipeLine("x", 1, "dry", "krill_meal"), config));
        config.catalog = &catalog;
        // Ids are normalised as well, so krill_meal finds the entry stored as Krill-Meal. The next
        // check has an unknown id and succeeds through the name.
        QCOMPARE(findCatalogIngredientForLine(recipeLine("x", 1, "dry", "krill_meal"), config), &catalog[0]);
        QCOMPARE(findCatalogIngredientForLine(recipeLine("durum semolina", 1, "dry", "other"), config), &catalog[1]);
        // A line with neither id nor name must not match any entry by accident.
        QVERIFY(!findCatalogIngredientForLine(recipeLine("", 1, "dry", ""), config));
    }
};

// Supplies a main function with a QCoreApplication, so the tests run without a display. The moc
// output is included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestOilLoadAdvice)
#include "TestOilLoadAdvice.moc"
