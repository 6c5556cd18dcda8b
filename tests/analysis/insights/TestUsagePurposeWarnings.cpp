/*
 * Checks that applyUsagePurposeWarnings adds the right warnings for the purpose set in
 * InsightConfig, and that a cached analysis still answers for the purpose asked now. Table rows
 * start from one set of sound scores, change a few and compare the warnings read back from the
 * captured log with the expected id, value and threshold. Further tests cover the text comparison
 * that suppresses repeats. The debug switch and the log capture must be in place before the call
 * under test, since the results are read from what it logs.
 */
#include "analysis/insights/InsightCache.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/insights/UsagePurposeWarnings.h"

#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QRegularExpression>
#include <QTest>

using TestSupport::recipeLine;
using TestSupport::recipeOf;

using namespace RecipeInsightsService;

namespace {

// Has to match the service's wording for hookbait_low_attraction, because noRepeatedTexts plants a
// variant of it and expects the service to see the repeat. If the two texts drift apart, the
// warning is added again and that test fails.
const QString kLowAttraction = QStringLiteral(
    "This recipe is marked as a hookbait, but attraction/signal strength appears low. Hookbaits usually benefit from "
    "stronger soluble signals, flavours, attractors or visual support.");

/** Scores of a sound boilie: no rule of any purpose fires. */
RecipeCompositionInsight soundScores()
{
    // Two scales are mixed here: binding, hardness, leakage, solubility and digestibility are
    // fractions, while attraction, structure and protein are in points or percent. The log reports
    // fractions times 100, so a hardness of 0.35 appears as 35.
    RecipeCompositionInsight insight;
    insight.bindingScore = 0.7;
    insight.hardnessScore = 0.7;
    insight.leakageScore = 0.4;
    insight.solubilityScore = 0.4;
    insight.digestibilityScore = 0.7;
    insight.attractionScore = 60.0;
    insight.structureScore = 70.0;
    insight.finishedProteinPct = 50.0;
    return insight;
}

/** warningId=value/threshold of every warning the log reports. */
QStringList loggedWarnings(const LogCapture &log)
{
    static const QRegularExpression pattern(
        QStringLiteral("warningId=(\\S+) metric=\\S+ value=(\\S+) threshold=(\\S+)"));
    QStringList found;
    // A tagged line that does not fit the pattern is returned whole, so a changed log format shows
    // up in the failed comparison instead of vanishing from the list.
    for (const QString &line : log.linesContaining(QStringLiteral("[INSIGHT_USAGE_PURPOSE_WARNING]"))) {
        const QRegularExpressionMatch m = pattern.match(line);
        if (m.hasMatch())
            found << m.captured(1) + QLatin1Char('=') + m.captured(2) + QLatin1Char('/') + m.captured(3);
        else
            found << line;
    }
    return found;
}

} // namespace

class TestUsagePurposeWarnings : public QObject
{
    Q_OBJECT

private slots:
    void rules_data()
    {
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QString>("baitType");
        // Changes to the sound scores, as "field=value" pairs.
        QTest::addColumn<QStringList>("scores");
        QTest::addColumn<QStringList>("warnings");
        QTest::addRow("sound hookbait") << "Hookbait" << "boilie" << QStringList{} << QStringList{};
        // Warnings are expected in a fixed order, attraction before softness: 30 is below 45, and
        // hardness 0.35 becomes 35, below 40. Binding 0.5 is under the sound 0.7 but draws
        // nothing.
        QTest::addRow("hookbait weak and dull")
            << "Hookbait" << "boilie" << QStringList{"attraction=30", "hardness=0.35", "binding=0.5"}
            << QStringList{"hookbait_low_attraction=30/45", "hookbait_too_soft=35/40"};
        // Limits are strict: a value equal to the limit does not fire. The next row does the same
        // for leakage at 0.65, with hardness lowered to 0.5 so that the leakage limit alone
        // decides.
        QTest::addRow("hookbait binding exactly 0.40")
            << "Hookbait" << "boilie" << QStringList{"binding=0.40"} << QStringList{};
        QTest::addRow("hookbait leakage exactly 0.65")
            << "Hookbait" << "boilie" << QStringList{"leakage=0.65", "hardness=0.5"} << QStringList{};
        // Leakage alone is not enough; the rule also wants a weak body. With hardness 0.5, leakage
        // 0.7 warns as 70/65, while the next row keeps the sound hardness of 0.7 and stays silent.
        QTest::addRow("hookbait leaky and soft")
            << "Hookbait" << "boilie" << QStringList{"leakage=0.7", "hardness=0.5"}
            << QStringList{"hookbait_too_leaky_if_structure_weak=70/65"};
        QTest::addRow("hookbait leaky but sound")
            << "Hookbait" << "boilie" << QStringList{"leakage=0.7"} << QStringList{};
        // Purpose names are matched with case but after trimming: this spelling matches nothing,
        // while the padded one in the next row works.
        QTest::addRow("hookbait in lower case") << "hookbait" << "boilie" << QStringList{"attraction=30"}
                                                << QStringList{};
        QTest::addRow("hookbait with spaces") << "  Hookbait  " << "boilie" << QStringList{"attraction=30"}
                                              << QStringList{"hookbait_low_attraction=30/45"};
        QTest::addRow("pop-up hookbait") << "Hookbait" << "popup" << QStringList{"attraction=30"} << QStringList{};
        QTest::addRow("wafter hookbait") << "Hookbait" << "wafter" << QStringList{"attraction=30"} << QStringList{};
        QTest::addRow("no purpose") << "" << "boilie" << QStringList{"attraction=30"} << QStringList{};
        // The reported 70 comes from solubility, not from leakage, which at 0.5 is under the limit
        // of 65. Solubility can trip this rule without it.
        QTest::addRow("hard hookbait leaking by solubility")
            << "Hard hookbait" << "boilie" << QStringList{"leakage=0.5", "solubility=0.7"}
            << QStringList{"hard_hookbait_high_leakage=70/65"};
        QTest::addRow("hard hookbait soft and weak")
            << "Hard hookbait" << "boilie" << QStringList{"hardness=0.5", "structure=45"}
            << QStringList{"hard_hookbait_low_hardness=50/55", "hard_hookbait_weak_structure=45/50"};
        // Digestibility 0.55 and protein 30, under the limit of 45, would draw the food value
        // warning, but good data can silence it: amino coverage 0.8 does and 0.6 does not. Protein
        // data coverage of 0.65 silences it too, two rows below.
        QTest::addRow("feeding, amino coverage 0.8")
            << "Feeding boilie" << "boilie"
            << QStringList{"digestibility=0.55", "protein=30", "amino=0.8", "proteinCoverage=0.4"} << QStringList{};
        QTest::addRow("feeding, amino coverage 0.6")
            << "Feeding boilie" << "boilie"
            << QStringList{"digestibility=0.55", "protein=30", "amino=0.6", "proteinCoverage=0.4"}
            << QStringList{"feeding_low_food_value=30/45"};
        QTest::addRow("feeding, protein data coverage 0.65")
            << "Feeding boilie" << "boilie" << QStringList{"digestibility=0.55", "protein=30", "proteinCoverage=0.65"}
            << QStringList{};
        // Once digestibility is below 45, good amino and protein coverage no longer silence the
        // food value warning, so both rules report.
        QTest::addRow("feeding, low digestibility")
            << "Feeding boilie" << "boilie"
            << QStringList{"digestibility=0.44", "protein=30", "amino=0.8", "proteinCoverage=0.9"}
            << QStringList{"feeding_low_digestibility=44/45", "feeding_low_food_value=30/45"};
        // A negative protein value means unknown and must not be read as less than 45.
        // Digestibility 0.46 sits just above its own limit, so nothing else fires.
        QTest::addRow("feeding, protein unknown")
            << "Feeding boilie" << "boilie" << QStringList{"digestibility=0.46", "protein=-1"} << QStringList{};
        QTest::addRow("feeding, poor structure")
            << "Feeding boilie" << "boilie" << QStringList{"structure=35"}
            << QStringList{"feeding_poor_structure=35/40"};
    }
    void rules()
    {
        QFETCH(QString, purpose);
        QFETCH(QString, baitType);
        QFETCH(QStringList, scores);
        QFETCH(QStringList, warnings);
        RecipeCompositionInsight insight = soundScores();
        for (const QString &pair : std::as_const(scores)) {
            const QString field = pair.section(QLatin1Char('='), 0, 0);
            const double value = pair.section(QLatin1Char('='), 1).toDouble();
            if (field == QLatin1String("attraction"))
                insight.attractionScore = value;
            else if (field == QLatin1String("hardness"))
                insight.hardnessScore = value;
            else if (field == QLatin1String("binding"))
                insight.bindingScore = value;
            else if (field == QLatin1String("leakage"))
                insight.leakageScore = value;
            else if (field == QLatin1String("solubility"))
                insight.solubilityScore = value;
            else if (field == QLatin1String("structure"))
                insight.structureScore = value;
            else if (field == QLatin1String("digestibility"))
                insight.digestibilityScore = value;
            else if (field == QLatin1String("protein"))
                insight.finishedProteinPct = value;
            else if (field == QLatin1String("proteinCoverage"))
                insight.finishedProteinCoverage01 = value;
            else if (field == QLatin1String("amino")) {
                insight.aminoLimiting.valid = true;
                insight.aminoLimiting.coverage = value;
            } else
                QFAIL(qPrintable(field));
        }
        Recipe recipe = recipeOf({recipeLine("Semolina", 1000)});
        recipe.name = QStringLiteral("Purpose test");
        recipe.baitType = baitTypeFromText(baitType);
        InsightConfig config;
        config.usagePurpose = purpose;

        const ScopedSwitch on("QVN_DEBUG_USAGE_PURPOSE", "");
        LogCapture log;
        applyUsagePurposeWarnings(recipe, config, insight);
        QCOMPARE(loggedWarnings(log), warnings);
        QCOMPARE(insight.usagePurposeWarnings.size(), warnings.size());
        // A purpose that is not recognised, or not a boilie, leaves no trace at all.
        const bool recognised = baitType == QLatin1String("boilie")
            && purpose != QLatin1String("hookbait") && !purpose.isEmpty();
        // Written for this table, where the lower-case name and the empty purpose are the
        // unrecognised ones. A row with another unknown purpose needs the condition extended, or
        // it will expect a line that does not come.
        QCOMPARE(log.linesContaining(QStringLiteral("[INSIGHT_USAGE_PURPOSE_APPLIED]")).size(), recognised ? 1 : 0);
    }

    void similarTexts_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("contained");
        QTest::addRow("equal ignoring case and spaces") << QStringList{"  Too SOFT  "} << "too soft" << true;
        QTest::addRow("listed text contains it") << QStringList{"Warning: too soft for the rig"} << "too soft" << true;
        QTest::addRow("it contains the listed text") << QStringList{"soft"} << "Too soft" << true;
        // Trimmed to nothing, a blank entry would be contained in any text and so match
        // everything. The blank text in the next row has the same problem from the other side.
        QTest::addRow("blank entries are skipped") << QStringList{"  ", ""} << "too soft" << false;
        QTest::addRow("empty text") << QStringList{"anything"} << "   " << false;
        QTest::addRow("different") << QStringList{"too hard"} << "too soft" << false;
    }
    void similarTexts()
    {
        QFETCH(QStringList, list);
        QFETCH(QString, text);
        QFETCH(bool, contained);
        QCOMPARE(containsSimilarText(list, text), contained);
    }

    // A text the core already shows, in any of the four lists, is not repeated; nor is a rerun.
    void noRepeatedTexts_data()
    {
        QTest::addColumn<int>("list");
        QTest::addRow("warnings") << 0;
        QTest::addRow("performance warnings") << 1;
        QTest::addRow("nutrition notes") << 2;
        QTest::addRow("usage-purpose warnings") << 3;
    }
    void noRepeatedTexts()
    {
        QFETCH(int, list);
        RecipeCompositionInsight insight = soundScores();
        insight.attractionScore = 30.0;
        // Differs from the service's text in padding, case and suffix, so an exact comparison
        // would miss it and the warning would be added.
        const QString shown = QStringLiteral("  ") + kLowAttraction.toUpper() + QStringLiteral(" (core)");
        QStringList *lists[] = {&insight.warnings, &insight.performanceWarnings, &insight.nutritionNotes,
                                &insight.usagePurposeWarnings};
        *lists[list] << shown;
        Recipe recipe = recipeOf({recipeLine("Semolina", 1000)});
        InsightConfig config;
        config.usagePurpose = QStringLiteral("Hookbait");
        applyUsagePurposeWarnings(recipe, config, insight);
        applyUsagePurposeWarnings(recipe, config, insight);
        // The one entry allowed for list 3 is the planted text itself; the two calls add nothing
        // in any row.
        QCOMPARE(insight.usagePurposeWarnings.size(), list == 3 ? 1 : 0);
    }

    // The purpose is not part of the cache key: a hit warns for the purpose asked now.
    void cacheHitWarnsForTheCurrentPurpose()
    {
        const Recipe recipe = recipeOf({recipeLine("Semolina", 700, "dry", "semolina"),
                                        recipeLine("Wheat flour", 300, "dry", "wheat_flour")},
                                       4.0);
        InsightConfig hookbait;
        hookbait.usagePurpose = QStringLiteral("Hookbait");
        InsightConfig none;
        const QStringList cold = analyzeComposition(recipe, {}, hookbait, false).usagePurposeWarnings;
        QVERIFY2(!cold.isEmpty(), "the fixture must draw a hookbait warning");

        insightCache().clear();
        // Fills the cache entry without a purpose first. The hookbait run must then add its
        // warnings to the hit, and the run after it must come back empty, which would fail if
        // those warnings had been written into the shared entry.
        QVERIFY(analyzeComposition(recipe, {}, none, true).usagePurposeWarnings.isEmpty());
        QCOMPARE(insightCache().size(), 1);
        QCOMPARE(analyzeComposition(recipe, {}, hookbait, true).usagePurposeWarnings, cold);
        QVERIFY(analyzeComposition(recipe, {}, none, true).usagePurposeWarnings.isEmpty());
        QCOMPARE(insightCache().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestUsagePurposeWarnings)
#include "TestUsagePurposeWarnings.moc"
