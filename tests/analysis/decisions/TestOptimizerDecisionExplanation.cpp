/*
 * Tests the parts from which an optimizer decision is explained: wording of numbers, names,
 * metrics and reasons, and the comparison of a recipe's figures before and after a change.
 * Snapshots made by buildMetricSnapshots() carry the range data that changeDirection() judges two
 * values by, and buildMetricRows() sorts the differences between two insights into the effects and
 * trade-offs of a report. Insight scores such as bindingScore are fractions, while metric values
 * and ranges are on a scale of 100, so 0.5 is shown as 50. The tests share no state, and most run
 * from a table filled by the _data slot of the same name.
 */
#include "analysis/decisions/OptimizerDecisionExplanation.h"

#include "analysis/metrics/PerformanceEngines.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/ScorePresentation.h"
#include "core/Recipe.h"
#include "support/Builders.h"

#include <QTest>

#include <cmath>

using TestSupport::catalogLine;
using TestSupport::identityRow;

using namespace OptimizerDecisionExplanation;

class TestOptimizerDecisionExplanation : public QObject
{
    Q_OBJECT
private slots:
    void formatSignedDelta_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        // One decimal would turn this into "-0.0", so a change that rounds to zero gives no text.
        // The next row sits at the limit: 0.05 becomes "+0.1".
        QTest::addRow("-0.049 is no change") << -0.049 << 1 << "";
        QTest::addRow("0.05 rounds up") << 0.05 << 1 << "+0.1";
        QTest::addRow("2.35") << 2.35 << 1 << "+2.4";
        // A rise gets an explicit plus and a fall keeps its minus. The number of decimals is
        // followed even where they are zeros.
        QTest::addRow("negative keeps its sign") << -5.0 << 2 << "-5.00";
    }
    void formatSignedDelta()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        // The slot has the same name as the function it tests and hides it inside the class, so
        // the namespace has to be written out here. The same goes for the other slots named after
        // their function.
        QCOMPARE(OptimizerDecisionExplanation::formatSignedDelta(value, decimals), text);
    }

    void isInternalIdentifier_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("identifier");
        QTest::addRow("too short") << "ab" << false;
        // Digits and dots without a letter are a version, not an identifier; the year in the next
        // row is refused as well.
        QTest::addRow("version") << "1.2.3" << false;
        QTest::addRow("year") << "2024" << false;
        QTest::addRow("snake case") << "fish_meal" << true;
        QTest::addRow("dash and dot") << "a-b.c" << true;
        // A single capital marks the text as written for people. The same word in lower case, two
        // rows above, is an identifier.
        QTest::addRow("capital") << "Fish_meal" << false;
        QTest::addRow("blank inside") << "fish meal" << false;
        // Blanks around the text are ignored, while a blank inside it, as in the row above, rules
        // it out.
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
        // Ids are compared without regard to case, and the name found in the recipe is trimmed
        // before it is returned.
        QTest::addRow("recipe line by id") << "SEMOLINA" << true << true << "Durum Semolina";
        // The recipe has a line with this id, but its name is only blanks. The search must go on
        // to the catalog, or the reader would see an empty name.
        QTest::addRow("blank-named line does not match by id") << "whey" << true << true << "Whey Concentrate";
        // The reference may be a name already. The answer then takes the recipe's spelling, not
        // the one that was passed in.
        QTest::addRow("recipe line by name") << "durum semolina" << true << false << "Durum Semolina";
        QTest::addRow("catalog by id") << "krill_meal" << false << true << "Krill Meal";
        // With nothing to look in, the identifier itself is turned into words: underscore and dot
        // become blanks and each word gets a capital.
        QTest::addRow("identifier spelled as words") << "fish_meal.lt" << false << false << "Fish Meal Lt";
        // Not an identifier, because of its capitals and the blank inside, so it is only trimmed.
        QTest::addRow("plain name kept") << " Salmon Oil " << false << false << "Salmon Oil";
    }
    void ingredientDisplayName()
    {
        QFETCH(QString, reference);
        QFETCH(bool, withRecipe);
        QFETCH(bool, withCatalog);
        QFETCH(QString, name);
        Recipe recipe;
        // The line without a usable name comes first, and the catalog below does have a name for
        // "whey". This is what the third row of the table relies on.
        recipe.items << catalogLine(QStringLiteral("whey"), QStringLiteral("  "), 0.0, QString())
                     << catalogLine(QStringLiteral("semolina"), QStringLiteral(" Durum Semolina "), 0.0, QString());
        const IngredientCatalog catalog{
            identityRow(QStringLiteral("whey"), QStringLiteral("Whey Concentrate"), QString()),
            identityRow(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal"), QString())};
        // A null pointer stands for a missing recipe or catalog, and the function has to cope with
        // either or both.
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
        // Ties the score to the same engine and scale that are used elsewhere. This alone would
        // still pass if both moved together, so the next line pins the number too.
        QCOMPARE(score, CarpAttractionDisplay::score100(FishingPerformanceEngine::fishingScore(insight, recipe)));
        QCOMPARE(score, 91);
    }

    void containsInternalTokens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("leaks");
        QTest::addRow("empty") << "" << false;
        // The word is found in lower case as well. In the next row the plural at the start of the
        // text is left alone.
        QTest::addRow("blank before dto, any case") << "Uses a dto model" << true;
        QTest::addRow("DTOs at the start") << "DTOs are fine" << false;
        QTest::addRow("optimizer prefix") << "see optimizer.binding" << true;
        // State names are found in any case, although they are written in capitals elsewhere.
        QTest::addRow("state word lower case") << "value is below_preferred" << true;
        QTest::addRow("oil score field") << "OILSCORE rose" << true;
        QTest::addRow("plain sentence") << "Binding improves by 4 points" << false;
    }
    void containsInternalTokens()
    {
        QFETCH(QString, text);
        QFETCH(bool, leaks);
        QCOMPARE(OptimizerDecisionExplanation::containsInternalTokens(text), leaks);
    }

    void humanizeActionText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("humanized");
        // The sign picks the verb and is then dropped from the amount: -25 becomes "Reduce ... by
        // 25".
        QTest::addRow("adjust minus") << "adjust Fishmeal -25 g" << "Reduce Fishmeal by 25 g";
        // Three defaults in one row: the comma is read as a decimal point, a missing unit becomes
        // g, and a missing sign counts as an increase.
        QTest::addRow("adjust comma decimal, no unit") << "adjust Whey 12,5" << "Add 12.5 g of Whey";
        // The ingredient may consist of several words, so the name reaches up to the amount and
        // not just to the first blank.
        QTest::addRow("adjust plus") << "adjust Fish meal +25 g" << "Add 25 g of Fish meal";
        QTest::addRow("adjust ml/kg") << "adjust X 5 ml/kg" << "Add 5 ml/kg of X";
        // The reason after the dash is cut off and only the action is kept. The next row does the
        // same with a hyphen between blanks, and shows that "of" may be missing.
        QTest::addRow("plus form cut at em dash") << "+40 g of Semolina \u2014 keeps binding" << "Add 40 g of Semolina";
        QTest::addRow("plus form without of") << "+15 g Rice Flour - for texture" << "Add 15 g of Rice Flour";
        // Without an ingredient no sentence can be formed, so the text comes back as it was.
        QTest::addRow("plus without ingredient") << "+10 g" << "+10 g";
        QTest::addRow("plain text") << "  Lower salt " << "Lower salt";
        QTest::addRow("empty") << "" << "";
    }
    void humanizeActionText()
    {
        QFETCH(QString, text);
        QFETCH(QString, humanized);
        QCOMPARE(OptimizerDecisionExplanation::humanizeActionText(text), humanized);
    }

    void metricLabel_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        // Keys are trimmed and compared without regard to case before a label is chosen.
        QTest::addRow("binding padded upper") << " BINDING " << "Binding";
        // A part of the key is enough: "hardness" is found between the prefix and the ending
        // "_gain".
        QTest::addRow("optimizer hardness") << "optimizer.hardness_gain" << "Hardness";
        QTest::addRow("amino coverage") << "amino_coverage" << "Digestibility Index";
        QTest::addRow("fat_oil") << "fat_oil" << "Fat & Oil Load";
        // A consequence of matching on parts: "boil_time" contains the letters "oil" and so gets
        // the oil label. Keep this in mind when adding a key or changing the order of the checks.
        QTest::addRow("oil inside boil") << "boil_time" << "Fat & Oil Load";
        QTest::addRow("quality") << "recipe_quality" << "Recipe Quality Score";
        QTest::addRow("carp") << "carp_attraction" << "Carp Attraction";
        QTest::addRow("drying") << "drying_loss" << "Predicted drying loss";
        QTest::addRow("matrix") << "matrix_open" << "Matrix Openness";
        // An unknown key loses its prefix, and the underscore becomes a blank. Only the first word
        // gets a capital, unlike ingredient names, where each word does.
        QTest::addRow("unknown optimizer key") << "optimizer.custom_metric" << "Custom metric";
    }
    void metricLabel()
    {
        QFETCH(QString, key);
        QFETCH(QString, label);
        QCOMPARE(OptimizerDecisionExplanation::metricLabel(key), label);
    }

    void formatPredictedChange_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("text");
        // The change of 0.04 is below 0.05 and both values print as 50.0. The note is left out,
        // since there is no change for it to explain.
        QTest::addRow("under 0.05 hides the note") << 50.0 << 50.04 << 1 << "x"
                                                   << "Binding\n50.0 \u2192 50.0\nNo meaningful change";
        QTest::addRow("rise with note") << 50.0 << 52.3 << 1 << "x"
                                        << "Binding\n50.0 \u2192 52.3\nPredicted change: +2.3\nx";
        // The number of decimals applies to both values and to the change. An empty note adds no
        // line at the end.
        QTest::addRow("fall keeps its minus") << 50.0 << 47.0 << 0 << ""
                                              << "Binding\n50 \u2192 47\nPredicted change: -3";
    }
    void formatPredictedChange()
    {
        QFETCH(double, before);
        QFETCH(double, after);
        QFETCH(int, decimals);
        QFETCH(QString, note);
        QFETCH(QString, text);
        QCOMPARE(OptimizerDecisionExplanation::formatPredictedChange(QStringLiteral("Binding"), before, after,
                                                                     decimals, note),
                 text);
    }

    void bandAndStatusTexts_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("text");
        QTest::addRow("within, lower case") << "within_preferred" << "Normal Food Boilie: Within preferred range";
        QTest::addRow("below") << "BELOW_PREFERRED" << "Normal Food Boilie: Below preferred range";
        QTest::addRow("context") << "context_dependent" << "Target depends on bait objective";
        // A text that was mapped before comes back unchanged, so a caller may pass either the
        // state name or the finished sentence.
        QTest::addRow("sentence maps to itself") << "Normal Food Boilie: Above preferred range"
                                                 << "Normal Food Boilie: Above preferred range";
        // A state that is not known is shown as it is and is not replaced by a default.
        QTest::addRow("unknown unchanged") << "n/a" << "n/a";
    }
    void bandAndStatusTexts()
    {
        QFETCH(QString, state);
        QFETCH(QString, text);
        QCOMPARE(preferredBandText(state), text);
    }

    void rangeStatusLabelOutsideTheScale()
    {
        // Code 5 has a text of its own, while 4 and -1 give an empty string. An empty answer
        // therefore does not mean "not yet calibrated".
        QCOMPARE(rangeStatusLabel(5), QStringLiteral("Preferred range not yet calibrated"));
        QVERIFY(rangeStatusLabel(4).isEmpty());
        QVERIFY(rangeStatusLabel(-1).isEmpty());
    }

    void tradeOffTitle_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::addRow("leakage") << "leakage" << "Fast Release Trade-off";
        // The case of the key does not matter, so the label "Binding" works as well as the key.
        QTest::addRow("binding") << "Binding" << "Structural Durability Trade-off";
        QTest::addRow("fat") << "fat_oil" << "Oil / Cold-Water Trade-off";
        // "fat" alone is enough; the key need not mention oil.
        QTest::addRow("fat alone") << "Fat load" << "Oil / Cold-Water Trade-off";
        QTest::addRow("amino") << "amino" << "Nutrition Trade-off";
        QTest::addRow("quality") << "recipe_quality" << "Recipe Quality Trade-off";
        // Unlike the range texts, a title does not map to itself but falls to the general title.
        // The function has to be given the key or label, never its own result.
        QTest::addRow("a title itself") << "Fast Release Trade-off" << "Formulation Trade-off";
    }
    void tradeOffTitle()
    {
        QFETCH(QString, key);
        QFETCH(QString, title);
        QCOMPARE(OptimizerDecisionExplanation::tradeOffTitle(key), title);
    }

    void confidenceAndReasons()
    {
        QCOMPARE(confidenceWord(DecisionConfidence::VeryHigh), QStringLiteral("Very High"));
        // A level outside the enum is treated as Medium, which is also the level a new report
        // starts with.
        QCOMPARE(confidenceWord(DecisionConfidence(7)), QStringLiteral("Medium"));
        DecisionAlternative alternative;
        alternative.name = QStringLiteral("Whey");
        // The alternative's name opens the sentence, so each reason reads as a full statement
        // about that ingredient.
        QCOMPARE(notSelectedReasonText(QStringLiteral("outside_inventory"), alternative),
                 QStringLiteral("Whey was not preferred because it is outside current inventory."));
        // Codes are exact: another spelling gets the general sentence.
        QCOMPARE(notSelectedReasonText(QStringLiteral("Outside_Inventory"), alternative),
                 QStringLiteral("Whey was evaluated but not selected for this recommendation."));
    }

    void changeDirection_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        // The value of MetricChangeDirection as a number: 0 neutral, 1 closer, 2 farther.
        QTest::addColumn<int>("direction");
        // The preferred range ends at 65, so the distance falls from 5 to 1 although the value is
        // still outside. Getting nearer is enough to count as closer.
        QTest::addRow("binding 70 to 66 nears the band") << "binding" << 70.0 << 66.0 << 1;
        // Both values lie inside the range and have no distance to it, so moving from one to the
        // other is neutral.
        QTest::addRow("binding 60 to 64 stays inside") << "binding" << 60.0 << 64.0 << 0;
        QTest::addRow("hardness 60 to 50 leaves the band") << "hardness" << 60.0 << 50.0 << 2;
        // A metric whose target depends on the objective gets no verdict, even for a change of 30
        // points. effectNote() words such a change by the metric instead.
        QTest::addRow("solubility depends on objective") << "solubility" << 40.0 << 70.0 << 0;
        QTest::addRow("digestibility has no valid band") << "digestibility" << 40.0 << 90.0 << 0;
        // Quality is judged without a range: any rise is closer and any fall is farther, here by a
        // single point.
        QTest::addRow("quality higher is closer") << "recipe_quality" << 70.0 << 71.0 << 1;
        QTest::addRow("quality lower is farther") << "recipe_quality" << 70.0 << 69.0 << 2;
    }
    void changeDirection()
    {
        QFETCH(QString, key);
        QFETCH(double, before);
        QFETCH(double, after);
        QFETCH(int, direction);
        RecipeCompositionInsight insight;
        // An insight without figures will do, since only the key and the range data of the
        // snapshot are used. Both values are overwritten below.
        const QList<DecisionMetricSnapshot> all = buildMetricSnapshots(insight);
        DecisionMetricSnapshot b;
        for (const DecisionMetricSnapshot &s : all) {
            if (s.metricKey == key)
                b = s;
        }
        // If no snapshot had this key, b would still be a default one and the neutral rows could
        // pass by accident. This line stops the test in that case.
        QCOMPARE(b.metricKey, key);
        // Copied from b, so that the two snapshots differ in their value and in nothing else.
        DecisionMetricSnapshot a = b;
        b.value = before;
        a.value = after;
        QCOMPARE(int(OptimizerDecisionExplanation::changeDirection(b, a)), direction);
    }

    void effectNote_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("objectiveDependent");
        QTest::addColumn<int>("direction");
        QTest::addColumn<double>("delta");
        QTest::addColumn<QString>("note");
        // For a metric that depends on the objective, the note is chosen by the key and the sign
        // of the change. The neutral direction does not silence it.
        QTest::addRow("solubility up 3") << "solubility" << true << 0 << 3.0 << "Slightly higher solubility";
        // Too small a change to call it higher or lower, so the general advice is given instead.
        QTest::addRow("solubility up 0.04") << "solubility" << true << 0 << 0.04
                                            << "Interpret against the current objective and preferred range.";
        // The limit itself still counts as no change here, whereas formatSignedDelta() already
        // prints 0.05 as "+0.1".
        QTest::addRow("leakage by exactly 0.05 is no change")
            << "leakage" << true << 0 << 0.05 << "Interpret against the current objective and preferred range.";
        QTest::addRow("leakage down") << "leakage" << true << 0 << -1.0 << "Slightly slower release";
        QTest::addRow("fat up") << "fat_oil" << true << 0 << 2.0
                                << "Higher fat & oil load \u2014 interpret against the objective";
        // For a metric with a fixed range the direction decides and the sign does not: a fall of 4
        // can be the improvement.
        QTest::addRow("closer") << "binding" << false << 1 << -4.0
                                << "Moves closer to the preferred range or objective.";
        // Neutral and not dependent on an objective leaves nothing to say, so the note is empty.
        QTest::addRow("neutral fixed metric") << "binding" << false << 0 << 2.0 << "";
    }
    void effectNote()
    {
        QFETCH(QString, key);
        QFETCH(bool, objectiveDependent);
        QFETCH(int, direction);
        QFETCH(double, delta);
        QFETCH(QString, note);
        // The table holds the direction as a plain number, which is turned back into the enum
        // here.
        QCOMPARE(OptimizerDecisionExplanation::effectNote(MetricChangeDirection(direction), objectiveDependent, key,
                                                          delta),
                 note);
    }

    void snapshotsFollowTheComputedValues()
    {
        RecipeCompositionInsight insight;
        QCOMPARE(buildMetricSnapshots(insight).size(), 8);
        Recipe recipe;
        // Passing a recipe adds one more metric to the eight that the insight alone provides.
        QCOMPARE(buildMetricSnapshots(insight, &recipe).size(), 9);
        insight.finishedMoisturePct = 12.0;
        insight.finishedYieldFactor = 0.9;
        // Zero is a computed result here, not a missing one. It has to give a row like the other
        // two, or the total below would be 11 instead of 12.
        insight.dryingLossPerKgDry = 0.0;
        insight.bindingScore = 0.5;
        const QList<DecisionMetricSnapshot> full = buildMetricSnapshots(insight, &recipe);
        QCOMPARE(full.size(), 12);
        // The order of the snapshots is fixed: binding comes first and the finished yield is at
        // index 10.
        QCOMPARE(full.at(0).metricKey, QStringLiteral("binding"));
        QVERIFY2(std::abs(full.at(0).value - 50.0) < 1e-9, qPrintable(QString::number(full.at(0).value)));
        QCOMPARE(full.at(10).metricKey, QStringLiteral("finished_yield"));
        // The factor 0.9 is shown as 90 percent. The tolerance allows for rounding in the
        // multiplication.
        QVERIFY2(std::abs(full.at(10).value - 90.0) < 1e-9, qPrintable(QString::number(full.at(10).value)));
    }

    void recipeUnchanged_data()
    {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("unchanged");
        QTest::addRow("same") << 0 << true;
        // Names and line types do not count; a recipe with renamed lines is still the same one.
        QTest::addRow("names and kinds differ") << 1 << true;
        // The same lines in another order count as a change, so lines are compared by position.
        QTest::addRow("lines swapped") << 2 << false;
        QTest::addRow("grams differ") << 3 << false;
        QTest::addRow("eggs differ") << 4 << false;
        QTest::addRow("id case differs") << 5 << false;
    }
    void recipeUnchanged()
    {
        QFETCH(int, change);
        QFETCH(bool, unchanged);
        Recipe live;
        live.items << catalogLine(QStringLiteral("a"), QStringLiteral("A"), 0.0, QString())
                   << catalogLine(QStringLiteral("b"), QStringLiteral("B"), 0.0, QString());
        live.items[0].gramsPerKg = 600.0;
        live.items[1].gramsPerKg = 400.0;
        // Taken after the amounts are set, so case 0 compares two equal recipes and each other
        // case differs in just the fields it touches.
        Recipe copy = live;
        switch (change) {
        case 1:
            copy.items[0].name = QStringLiteral("Other");
            copy.items[0].type = RecipeLineType::Liquid;
            break;
        case 2:
            copy.items.swapItemsAt(0, 1);
            break;
        case 3:
            // Even a millionth of a gram counts as a change, so the comparison must not be
            // loosened to the precision that is displayed.
            copy.items[1].gramsPerKg += 1e-6;
            break;
        case 4:
            copy.eggsPerKg = 2.0;
            break;
        case 5:
            // The live recipe has "a". Ids must match exactly here, although
            // ingredientDisplayName() ignores their case.
            copy.items[0].ingredientId = QStringLiteral("A");
            break;
        default:
            break;
        }
        QCOMPARE(OptimizerDecisionExplanation::recipeUnchanged(copy, live), unchanged);
    }

    // Quality falls by about 0.2 and hardness rises into its band; carp attraction does not read hardness.
    void rowsAreFilteredAndSorted_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("bypass");
        QTest::addColumn<QStringList>("effects");
        QTest::addColumn<QStringList>("tradeOffs");
        // Hardness moves from 50 to 60 and so into its range. Carp attraction does not change and
        // would normally be dropped; naming it as the bypass keeps its row.
        QTest::addRow("small quality fall dropped, unchanged bypass kept")
            << "hardness" << "carp_attraction" << QStringList{"hardness", "carp_attraction"} << QStringList{};
        QTest::addRow("bypass keeps the fall as a trade-off")
            << "hardness" << "recipe_quality" << QStringList{"hardness"} << QStringList{"recipe_quality"};
        // As the primary metric, quality is kept despite its small fall, and it is listed under
        // effects, not under trade-offs.
        QTest::addRow("primary fall stays among effects")
            << "recipe_quality" << "none" << QStringList{"hardness", "recipe_quality"} << QStringList{};
    }
    void rowsAreFilteredAndSorted()
    {
        QFETCH(QString, primary);
        QFETCH(QString, bypass);
        QFETCH(QStringList, effects);
        QFETCH(QStringList, tradeOffs);
        RecipeCompositionInsight before;
        before.hardnessScore = 0.50;
        before.recipeQualityScore = 70.0;
        RecipeCompositionInsight after = before;
        after.hardnessScore = 0.60;
        after.recipeQualityScore = 69.0;
        // First measures what a fall of one raw point is worth on the calibrated scale, then takes
        // the raw fall that comes to about 0.2. If one raw point gave 0.5, the second fall would
        // be 0.2 / 0.5 = 0.4 raw points. The lower limit of 1e-9 prevents a division by zero.
        const double qualityFall = recipeQualityScore(after) - recipeQualityScore(before);
        // The fixture needs a fall under 0.35 on the calibrated scale.
        after.recipeQualityScore = 70.0 - 0.2 / std::max(std::abs(qualityFall), 1e-9);
        const double fall = recipeQualityScore(after) - recipeQualityScore(before);
        // The step above assumes that the scale is nearly even around 70. If it is not, the test
        // stops here and does not blame buildMetricRows().
        QVERIFY2(fall < -0.1 && fall > -0.35, qPrintable(QString::number(fall)));
        Recipe recipe;
        OptimizerDecisionExplanationReport report;
        // The same recipe is passed for both sides, so each difference in the rows comes from the
        // two insights.
        buildMetricRows(report, before, recipe, after, recipe, primary, bypass);
        QStringList effectKeys, tradeKeys;
        for (const DecisionMetricDelta &row : report.effects)
            effectKeys << row.metricKey;
        for (const DecisionMetricDelta &row : report.tradeOffs)
            tradeKeys << row.metricKey;
        QCOMPARE(effectKeys, effects);
        QCOMPARE(tradeKeys, tradeOffs);
        QVERIFY(report.hasCarpAttraction);
        // The pair is filled in even when the score does not move, so equal values are a valid
        // result and not a sign of missing data.
        QCOMPARE(report.carpAttractionBefore, report.carpAttractionAfter);
        // In all three rows hardness leads the list, even where quality is the primary metric:
        // rows that move closer come before those that do not.
        QCOMPARE(report.effects.first().direction, int(MetricChangeDirection::Closer));
    }

    // Binding's preferred range for a feeding boilie is 45–65: a small step away from it is a cost
    // the user must see when the metric is already out of range, and noise when it is inside.
    void worseningOutsideTheRangeIsShown_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::addColumn<bool>("shown");
        // 40 falls to 39.8, a change of only 0.2 points but away from the lower end at 45, so it
        // has to be shown.
        QTest::addRow("below the range, a little lower") << 0.40 << 0.398 << true;
        QTest::addRow("above the range, a little higher") << 0.70 << 0.702 << true;
        // 55 falls to 54.8. The change has the same size as in the first row, but the value stays
        // inside 45–65, so it is noise.
        QTest::addRow("inside the range, a little lower") << 0.55 << 0.548 << false;
        // 40 rises to 40.2 and moves towards the range. It is no cost and must not appear among
        // the trade-offs.
        QTest::addRow("below the range, a little closer") << 0.40 << 0.402 << false;
    }
    void worseningOutsideTheRangeIsShown()
    {
        QFETCH(double, before);
        QFETCH(double, after);
        QFETCH(bool, shown);
        RecipeCompositionInsight was;
        was.bindingScore = before;
        RecipeCompositionInsight now = was;
        now.bindingScore = after;
        Recipe recipe;
        OptimizerDecisionExplanationReport report;
        // Binding is neither the primary metric nor the bypass, so it gets no exception from the
        // filter and only the range rule can keep it.
        buildMetricRows(report, was, recipe, now, recipe, QStringLiteral("hardness"), QStringLiteral("none"));
        // Points into the list of the report, which is not changed after this, so the pointer
        // stays valid. Null means that no row for binding was found.
        const DecisionMetricDelta *binding = nullptr;
        for (const DecisionMetricDelta &row : std::as_const(report.tradeOffs)) {
            if (row.metricKey == QLatin1String("binding"))
                binding = &row;
        }
        QCOMPARE(binding != nullptr, shown);
        // Without a row there is nothing more to check, and the lines below would follow a null
        // pointer.
        if (!shown)
            return;
        QVERIFY(binding->worsensOutsideRange);
        // The note has to name the range, so the reader can see why so small a change is listed.
        QVERIFY2(binding->note.contains(QStringLiteral("Already outside its preferred range (45\u201365)")),
                 qPrintable(binding->note));
    }

    void simulationTagIsAppended()
    {
        InsightConfig options;
        // Switched off on purpose, so that the check two lines below proves that
        // simulationOptions() turns it on by itself.
        options.preservationPerformanceCopy = false;
        QCOMPARE(simulationOptions(options, QStringLiteral("Sim")).auditCallerTag, QStringLiteral("Sim"));
        QVERIFY(simulationOptions(options, QStringLiteral("Sim")).preservationPerformanceCopy);
        // A tag that is already there is kept in front and the new one is added after a bar. With
        // no tag set, as above, the result is the new tag alone, without a bar.
        options.auditCallerTag = QStringLiteral("Insights.OptimizerDecisionBaseline");
        QCOMPARE(simulationOptions(options, QStringLiteral("Sim")).auditCallerTag,
                 QStringLiteral("Insights.OptimizerDecisionBaseline|Sim"));
    }
};

QTEST_GUILESS_MAIN(TestOptimizerDecisionExplanation)
#include "TestOptimizerDecisionExplanation.moc"
