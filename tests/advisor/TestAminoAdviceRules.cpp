// The protein rules: the low-protein gate, the amino gate between the
// detailed and the low-confidence item, the texts the amino builder chooses
// and the candidate the item names.
#include "advisor/AminoAdviceRules.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"
#include "support/StandInTranslation.h"

#include <QTest>

#include <limits>

using TestSupport::identityRow;
using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// The order matters: both rows can serve as candidates, and the tests expect the first one, Krill
// Meal, to be named. It lives at namespace scope because the config holds only a pointer to it.
const IngredientCatalog kMarineCatalog{identityRow("krill_meal", "Krill Meal", "dry"),
                                       identityRow("squid_meal", "Squid Meal", "dry")};

// Adds up to 1000 g, so grams equal g/kg here. Neither ingredient is in the marine catalog, so the
// candidates are new to the recipe.
Recipe fishmealRecipe()
{
    return recipeOf({recipeLine("Fishmeal", 600.0, "dry", "fishmeal"), recipeLine("Semolina", 400.0, "dry", "semolina")});
}

// Sets the amino figures independently of each other, so an invalid result can still carry high
// coverage and confidence. That is what lets a test separate the validity check from the
// thresholds.
RecipeCompositionInsight aminoInsight(bool valid, double coverage, double confidence, const QString &group,
                                      double ratio, const QString &source = QStringLiteral("Measured"))
{
    RecipeCompositionInsight insight;
    AminoLimitingResult &amino = insight.aminoLimiting;
    amino.valid = valid;
    amino.coverage = coverage;
    amino.avgConfidence = confidence;
    amino.dominantSource = source;
    amino.confidenceLabel = QStringLiteral("Good");
    // Not zero, so an invalid result still yields the low-confidence item. Tests that need another
    // count overwrite it afterwards.
    amino.proteinIngredients = 2;
    // An empty group name leaves the list of limiting groups empty instead of adding a nameless
    // entry.
    if (!group.isEmpty()) {
        LimitingAminoGroup limiting;
        limiting.name = group;
        limiting.ratio = ratio;
        amino.limitingGroups.append(limiting);
    }
    return insight;
}

// Runs the whole rule on the fixed recipe. A null catalog stands for having no candidates, in
// which case the item falls back to general wording.
QList<RuleHit> runAmino(const RecipeCompositionInsight &insight, const IngredientCatalog *catalog)
{
    QList<RuleHit> hits;
    int sequence = 0;
    InsightConfig config;
    config.catalog = catalog;
    RecipeImprovementAdvisor::addAminoLimitRule(hits, sequence, fishmealRecipe(), {}, insight, config);
    return hits;
}

} // namespace

// The amino tests work on two levels: runAmino covers the gate and the finished item, while
// buildAminoAdviceTexts is called directly for the wording. A change to a sentence can therefore
// affect tests on both levels.
class TestAminoAdviceRules : public QObject
{
    Q_OBJECT
private slots:
    void lowProteinGate_data()
    {
        QTest::addColumn<double>("protein");
        QTest::addColumn<bool>("fires");
        // The gate is strict at the top: 19.99 fires and 20 does not. Zero is a real value and
        // fires as well.
        QTest::addRow("19.99") << 19.99 << true;
        QTest::addRow("0") << 0.0 << true;
        QTest::addRow("20") << 20.0 << false;
        // A negative percentage marks a value that was not computed. A bare "below 20" check would
        // take it for very low protein and fire.
        QTest::addRow("not computed") << -1.0 << false;
        // Every ordered comparison with NaN is false, so the gate has to be written as a positive
        // range check. Negating "at least 20" would let this row fire.
        QTest::addRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false;
    }

    void lowProteinGate()
    {
        QFETCH(double, protein);
        QFETCH(bool, fires);
        RecipeCompositionInsight insight;
        insight.finishedProteinPct = protein;
        QList<RuleHit> hits;
        int sequence = 0;
        RecipeImprovementAdvisor::addLowProteinRule(hits, sequence, insight);
        QCOMPARE(hits.size(), fires ? 1 : 0);
        // The item is read only when one is expected, since first() must not be called on an empty
        // list.
        if (fires) {
            const RecipeImprovementItem &item = hits.first().item;
            QCOMPARE(item.ruleKey, QStringLiteral("improve.low_protein"));
            QCOMPARE(item.title, QStringLiteral("Strengthen nutritional profile"));
            QCOMPARE(item.amountText, QStringLiteral("+20–60 g/kg high-protein component"));
            QCOMPARE(item.priorityText, QStringLiteral("Medium"));
            QCOMPARE(item.category, 3);
            QCOMPARE(item.priorityLevel, 1);
            QCOMPARE(item.confidence, 0.6);
        }
    }

    void aminoGate_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("coverage");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("priority");
        const QString detailed = QStringLiteral("Improve amino balance");
        const QString limited = QStringLiteral("Fine-tune amino balance");
        // Both values sit exactly on their limits, which are inclusive. The next two rows put one
        // value just below its limit and leave the other sufficient, showing that both conditions
        // are required.
        QTest::addRow("coverage 0.4, confidence 0.45") << true << 0.4 << 0.45 << detailed << "Medium";
        QTest::addRow("confidence 0.4499") << true << 0.4 << 0.4499 << limited << "Low";
        QTest::addRow("coverage 0.3999") << true << 0.3999 << 0.9 << limited << "Low";
        // NaN must fall on the cautious side: coverage is ample, but a confidence that cannot be
        // compared does not open the detailed path.
        QTest::addRow("confidence not a number")
            << true << 0.9 << std::numeric_limits<double>::quiet_NaN() << limited << "Low";
        // The figures alone would pass the gate, so the limited title here comes from the invalid
        // flag. An item still appears because the insight counts two protein ingredients.
        QTest::addRow("no amino result, protein lines seen") << false << 0.9 << 0.9 << limited << "Low";
    }

    void aminoGate()
    {
        QFETCH(bool, valid);
        QFETCH(double, coverage);
        QFETCH(double, confidence);
        QFETCH(QString, title);
        QFETCH(QString, priority);
        const QList<RuleHit> hits =
            runAmino(aminoInsight(valid, coverage, confidence, QStringLiteral("Lysine"), 0.7), nullptr);
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits.first().item.ruleKey, QStringLiteral("improve.amino_limit"));
        QCOMPARE(hits.first().item.title, title);
        QCOMPARE(hits.first().item.priorityText, priority);
    }

    void detailedItemNamesTheFirstCandidate()
    {
        // Confidence 0.8 with the source "Measured" selects the firmer wording, "may be the
        // primary estimated limiting amino signal". At 0.6 the builder tests get the softer "could
        // be relatively limited".
        const QList<RuleHit> hits =
            runAmino(aminoInsight(true, 0.9, 0.8, QStringLiteral("Methionine + Cystine"), 0.72), &kMarineCatalog);
        QCOMPARE(hits.size(), 1);
        const RecipeImprovementItem &item = hits.first().item;
        QCOMPARE(item.suggestion, QStringLiteral("Add Krill Meal by 10–20 g/kg"));
        QCOMPARE(item.candidateName, QStringLiteral("Krill Meal"));
        QCOMPARE(item.amountText, QStringLiteral("Fine-tune gradually and re-check recipe"));
        QCOMPARE(item.reason, QStringLiteral("Based on available ingredient amino profiles, methionine + cystine may "
                                             "be the primary estimated limiting amino signal."));
        // Both catalog rows are recorded as decisions, not just the winner, and the chosen one
        // comes first. It has to agree with the name in the suggestion and in candidateName.
        QCOMPARE(item.candidateDecisions.size(), 2);
        QVERIFY(item.candidateDecisions.first().chosen);
        QVERIFY(item.predictionText.startsWith(QStringLiteral("Its amino/protein profile is predicted")));
        QCOMPARE(item.targetMetric, QStringLiteral("digestibility"));
        QVERIFY(item.detail.contains(QStringLiteral("limiting amino pair")));
        // The item has its own fixed confidence; it is not the 0.8 of the insight.
        QCOMPARE(item.confidence, 0.7);
        QCOMPARE(item.priorityLevel, 1);
    }

    // The sentence names the group in the interface language; the log line keeps the English words.
    void groupIsNamedInTheInterfaceLanguage()
    {
        // Both the group name and the sentence around it need an entry, because the name is
        // translated on its own and then put in place of %1.
        const TestSupport::ScopedStandInTranslation german(
            "RecipeImprovementAdvisor",
            {{"phenylalanine + tyrosine", QStringLiteral("Phenylalanin + Tyrosin")},
             {"Estimated amino analysis suggests %1 could be relatively limited.",
              QStringLiteral("Die Aminoschätzung deutet an, dass %1 relativ knapp sein könnte.")}});
        const RecipeCompositionInsight insight =
            aminoInsight(true, 0.9, 0.6, QStringLiteral("Phenylalanine + Tyrosine"), 0.7, QStringLiteral("Measured"));
        QString reason;
        QString label;
        QVERIFY(RecipeImprovementAdvisor::buildAminoAdviceTexts(fishmealRecipe(), {}, insight, InsightConfig(), nullptr,
                                                                &reason, &label, nullptr));
        QCOMPARE(reason, QStringLiteral("Die Aminoschätzung deutet an, dass Phenylalanin + Tyrosin relativ knapp sein könnte."));
        QCOMPARE(label, QStringLiteral("phenylalanine + tyrosine"));
    }

    // When the builder has nothing to say, it returns false and the outputs are expected to be
    // empty. The rows with a text differ in group, ratio, coverage, confidence and source, which
    // together decide the wording.
    void builderTexts_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("coverage");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("says");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("suggestion");
        QTest::addColumn<QString>("reason");
        // Expected only in the row with coverage and confidence at 0.5; the rows with coverage 0.9
        // must not carry it.
        const QString estimated = QStringLiteral(" Some ingredients in this recipe currently use estimated amino profiles.");
        QTest::addRow("lysine at 0.95") << "Lysine" << 0.95 << 0.9 << 0.8 << "Measured" << false << "" << "" << "";
        // The limit itself is excluded: a group counts as limiting only below 0.9, so 0.9 gives no
        // text while 0.7 does.
        QTest::addRow("ratio 0.9") << "Lysine" << 0.9 << 0.9 << 0.8 << "Measured" << false << "" << "" << "";
        // Unlike the protein gate, an unknown ratio does not silence the advice. The check must
        // reject ratios of 0.9 and above, because requiring "below 0.9" would drop this row.
        QTest::addRow("ratio not a number") << "Lysine" << std::numeric_limits<double>::quiet_NaN() << 0.9 << 0.8
                                            << "Literature" << true << "lysine"
                                            << "Consider marine or milk protein variety in small steps."
                                            << "Based on available ingredient amino profiles, lysine may be the "
                                               "primary estimated limiting amino signal.";
        // The source has to match as a whole. With the same confidence of 0.8, plain "Literature"
        // gets the firmer sentence, but this longer text gets the softer one.
        QTest::addRow("source only containing Literature")
            << "Lysine" << 0.7 << 0.9 << 0.8 << "Literature (mixed)" << true << "lysine"
            << "Consider marine or milk protein variety in small steps."
            << "Estimated amino analysis suggests lysine could be relatively limited.";
        QTest::addRow("threonine without candidates")
            << "Threonine" << 0.7 << 0.5 << 0.5 << "Measured" << true << "threonine"
            << "Consider broader high-quality protein diversity in small steps."
            << "Estimated limiting amino signal: threonine may be relatively limited in this approximate profile."
                   + estimated;
        // An unknown group still produces advice, with the general label "amino acids" and the
        // general protein suggestion instead of an empty name in the sentence.
        QTest::addRow("cysteine has no label row")
            << "Cysteine" << 0.7 << 0.9 << 0.6 << "Measured" << true << "amino acids"
            << "Consider broader high-quality protein diversity in small steps."
            << "Estimated amino analysis suggests amino acids could be relatively limited.";
        QTest::addRow("tyrosine") << "Phenylalanine + Tyrosine" << 0.7 << 0.9 << 0.6 << "Measured" << true
                                  << "phenylalanine + tyrosine"
                                  << "Consider a broader animal protein mix in small steps."
                                  << "Estimated amino analysis suggests phenylalanine + tyrosine could be relatively "
                                     "limited.";
        QTest::addRow("arginine") << "Arginine" << 0.7 << 0.9 << 0.6 << "Measured" << true << "arginine"
                                  << "Consider marine, yeast, or varied protein sources in small steps."
                                  << "Estimated amino analysis suggests arginine could be relatively limited.";
        // Methionine alone is reported under the label of the pair, so label and reason both name
        // cystine too.
        QTest::addRow("methionine") << "Methionine" << 0.7 << 0.9 << 0.6 << "Measured" << true
                                    << "methionine + cystine" << "Consider varied egg or marine proteins in small steps."
                                    << "Estimated amino analysis suggests methionine + cystine could be relatively "
                                       "limited.";
    }

    void builderTexts()
    {
        QFETCH(QString, group);
        QFETCH(double, ratio);
        QFETCH(double, coverage);
        QFETCH(double, confidence);
        QFETCH(QString, source);
        QFETCH(bool, says);
        QFETCH(QString, label);
        QFETCH(QString, suggestion);
        QFETCH(QString, reason);
        const RecipeCompositionInsight insight = aminoInsight(true, coverage, confidence, group, ratio, source);
        QString outSuggestion;
        QString outReason;
        QString outLabel;
        QString outAmount;
        QCOMPARE(RecipeImprovementAdvisor::buildAminoAdviceTexts(fishmealRecipe(), {}, insight, InsightConfig(),
                                                                 &outSuggestion, &outReason, &outLabel, &outAmount),
                 says);
        QCOMPARE(outLabel, label);
        QCOMPARE(outSuggestion, suggestion);
        QCOMPARE(outReason, reason);
        // The builder's amount is the same in every row that speaks, and it differs from the
        // amount text of the finished item. An empty and a null QString compare equal, so either
        // passes in the silent rows.
        QCOMPARE(outAmount, says ? QStringLiteral("10–30 g/kg") : QString());
        // The outputs are optional.
        QCOMPARE(RecipeImprovementAdvisor::buildAminoAdviceTexts(fishmealRecipe(), {}, insight, InsightConfig(),
                                                                 nullptr, nullptr, nullptr, nullptr),
                 says);
    }

    void lowConfidenceItem_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("proteinIngredients");
        QTest::addColumn<bool>("withCatalog");
        QTest::addColumn<QString>("suggestion");
        QTest::addColumn<QString>("amountText");
        QTest::addColumn<QString>("candidate");
        QTest::addRow("coverage 0.3, no candidates")
            << true << 2 << false << "Adding more catalog ingredients with known amino profiles may improve analysis "
                                     "quality."
            << "Recipe-dependent, use small incremental adjustments" << "";
        // With a candidate the suggestion says "Consider adding", softer than the "Add" of the
        // detailed item, and the amount text changes with it.
        QTest::addRow("candidates") << true << 2 << true << "Consider adding Krill Meal by 10–20 g/kg"
                                    << "Fine-tune gradually and re-check recipe" << "Krill Meal";
        QTest::addRow("no result, protein lines seen") << false << 1 << false
                                                       << "Adding more catalog ingredients with known amino profiles "
                                                          "may improve analysis quality."
                                                       << "Recipe-dependent, use small incremental adjustments" << "";
        // An empty suggestion is the table's sign for no item at all. Candidates are available
        // here, yet without a result and without protein ingredients there is nothing to advise
        // on.
        QTest::addRow("no result, no protein lines") << false << 0 << true << "" << "" << "";
    }

    void lowConfidenceItem()
    {
        QFETCH(bool, valid);
        QFETCH(int, proteinIngredients);
        QFETCH(bool, withCatalog);
        QFETCH(QString, suggestion);
        QFETCH(QString, amountText);
        QFETCH(QString, candidate);
        // Coverage 0.3 lies below the limit of 0.4, so the gate stays closed in every row despite
        // the sufficient confidence of 0.8.
        RecipeCompositionInsight insight = aminoInsight(valid, 0.3, 0.8, QStringLiteral("Methionine"), 0.7);
        insight.aminoLimiting.proteinIngredients = proteinIngredients;
        // The switch and the capture must both exist before the rule runs, or the log lines
        // checked below would be neither written nor seen.
        const ScopedSwitch amino("QVN_DEBUG_AMINO_DATA", "1");
        LogCapture log;
        const QList<RuleHit> hits = runAmino(insight, withCatalog ? &kMarineCatalog : nullptr);
        // The suppressed line is written whether or not an item is made.
        QCOMPARE(log.linesContaining(QStringLiteral("[AMINO_ADVISOR_SUPPRESSED] reason=low_confidence")).size(), 1);
        // Both figures are logged with two decimals, so 0.3 appears as 0.30. The check depends on
        // that exact format.
        QCOMPARE(log.linesContaining(QStringLiteral("[AMINO_ADVISOR_GATE] coverage=0.30 confidence=0.80 "
                                                    "allowDetailed=0"))
                     .size(),
                 1);
        QCOMPARE(hits.size(), suggestion.isEmpty() ? 0 : 1);
        // Leaves only after the log checks, so the row without an item covers them too, and before
        // first() is called on an empty list.
        if (hits.isEmpty())
            return;
        const RecipeImprovementItem &item = hits.first().item;
        QCOMPARE(item.title, QStringLiteral("Fine-tune amino balance"));
        QCOMPARE(item.suggestion, suggestion);
        QCOMPARE(item.amountText, amountText);
        QCOMPARE(item.candidateName, candidate);
        QCOMPARE(item.reason, QStringLiteral("Amino analysis confidence is currently limited because most protein "
                                             "sources are estimated from broad ingredient classes. Adding more catalog "
                                             "ingredients with known amino profiles may improve analysis quality."));
        // Level 2 belongs to the "Low" priority that the gate test expects for this title; the
        // detailed item has "Medium" and level 1.
        QCOMPARE(item.priorityLevel, 2);
        QCOMPARE(item.confidence, 0.45);
        // Empty even when a catalog candidate is named, whereas the detailed item records a
        // decision for each of the two candidates.
        QVERIFY(item.candidateDecisions.isEmpty());
    }

    void appliedLine()
    {
        const ScopedSwitch amino("QVN_DEBUG_AMINO_DATA", "1");
        LogCapture log;
        // Coverage and confidence pass the gate, so the applied line is logged instead of the
        // suppressed one. The group appears as its lower-case label, and "Good" is the confidence
        // label set by aminoInsight.
        runAmino(aminoInsight(true, 0.9, 0.8, QStringLiteral("Lysine"), 0.7), nullptr);
        QCOMPARE(log.linesContaining(QStringLiteral("[AMINO_ADVISOR_APPLIED] limiting=lysine source=Measured "
                                                    "confidence=Good"))
                     .size(),
                 1);
    }
};

// These tests need no GUI application either. The moc include has to follow the class, since the
// generated code refers to its full definition.
QTEST_GUILESS_MAIN(TestAminoAdviceRules)
#include "TestAminoAdviceRules.moc"
