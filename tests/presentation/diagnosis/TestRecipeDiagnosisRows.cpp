// The eight diagnosis rows: values, statuses against the preferred ranges,
// informational fallbacks, placeholders, and the evidence of the right analysis.
#include "presentation/diagnosis/DiagnosisAnalysis.h"
#include "presentation/diagnosis/RecipeDiagnosisRows.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/PropertyMetricSemantics.h"
#include "core/Recipe.h"
#include "support/Builders.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace TestSupport;

namespace {

// Stands for a score that was never computed. NaN is unequal even to itself, so test it with a
// finiteness check and not with a comparison.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The values are positions in valueRows, so the order here must follow the order in which the
// builder emits its rows. Protein is absent because it has a row type of its own, proteinRow. The
// enum is unscoped so that its values can be passed to at() directly.
enum Row { Structure, Binding, Solubility, Leakage, Hardness, Digestibility, Energy };

// The scales differ: structure runs from 0 to 100, the other scores from 0 to 1, and the two
// finished values are percentages. The amino data keeps its defaults, so a test that needs it must
// fill it in.
RecipeCompositionInsight analysedBoilie()
{
    RecipeCompositionInsight insight;
    insight.structureScore = 55.0;
    insight.bindingScore = 0.62;
    insight.solubilityScore = 0.4;
    insight.digestibilityScore = 0.7;
    insight.hardnessScore = 0.6;
    insight.leakageScore = 0.3;
    insight.oilScore = 0.5;
    insight.finishedProteinPct = 31.25;
    insight.finishedFatPct = 9.04;
    return insight;
}

// The input keeps a pointer to the insight, so the caller's object must outlive every use of the
// input. In the tables below, bait type 0 is a boilie, 1 a wafter and 2 a pop-up.
RecipeDiagnosisInput inputFor(const RecipeCompositionInsight &insight, qint32 baitType = 0)
{
    RecipeDiagnosisInput input;
    input.enabled = true;
    input.hasComposition = true;
    input.baitType = baitTypeFromInt(baitType);
    input.insight = &insight;
    return input;
}

// Gathers what a failed check on a band alone would hide, since a bare band number says little
// about which row went wrong or why.
QString failText(const RecipeDiagnosisMetricRow &row)
{
    return QStringLiteral("%1: value %2, status %3, band %4, interpretation %5")
        .arg(row.key, row.valueText, row.statusText)
        .arg(int(row.status.band))
        .arg(row.interpretation);
}

// A preferred range of 0.3 to 0.5 on a scale from 0 to 1. The far margin separates above from far
// above: 0.51 is just above the range, while 0.9 is beyond the margin and reads differently.
MetricTarget referenceHardness()
{
    MetricTarget t;
    t.kind = MetricScaleKind::Range;
    t.scaleMin = 0.0;
    t.scaleMax = 1.0;
    t.lower = 0.3;
    t.upper = 0.5;
    t.farMarginFraction = 0.1;
    t.id = QStringLiteral("reference_profile.hard");
    t.sourceLabel = QStringLiteral("Winter profile");
    return t;
}

} // namespace

// Qt Test calls each private slot as a test, and a slot whose name ends in _data fills the table
// that the slot without the suffix runs through, one call per row. The class has no members, so
// each test builds its own insight and input.
class TestRecipeDiagnosisRows : public QObject
{
    Q_OBJECT
private slots:
    // A value outside the range gets the informational band and not a bad one; the direction is
    // told by the target position alone. At 0.70 a boilie is informational and above target but
    // keeps its own segments. The same 0.62 that is within range for a boilie has no position on a
    // pop-up, which has no range to compare with.
    void bindingAgainstItsRange_data()
    {
        QTest::addColumn<double>("binding");
        QTest::addColumn<qint32>("baitType");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("band");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("mode");
        QTest::addRow("boilie within") << 0.62 << 0 << "62" << int(MetricStatusBand::Acceptable)
                                       << int(MetricTargetPosition::WithinTarget)
                                       << int(DiagnosisIndicatorMode::OwnSegments);
        QTest::addRow("boilie above: informational, still own segments")
            << 0.70 << 0 << "70" << int(MetricStatusBand::Informational) << int(MetricTargetPosition::AboveTarget)
            << int(DiagnosisIndicatorMode::OwnSegments);
        QTest::addRow("boilie below") << 0.30 << 0 << "30" << int(MetricStatusBand::Informational)
                                      << int(MetricTargetPosition::BelowTarget)
                                      << int(DiagnosisIndicatorMode::OwnSegments);
        QTest::addRow("pop-up: profile scale") << 0.62 << 2 << "62" << int(MetricStatusBand::Informational)
                                               << int(MetricTargetPosition::None)
                                               << int(DiagnosisIndicatorMode::ProfileScale);
    }
    void bindingAgainstItsRange()
    {
        QFETCH(double, binding);
        QFETCH(qint32, baitType);
        QFETCH(QString, value);
        QFETCH(int, band);
        QFETCH(int, position);
        QFETCH(int, mode);
        RecipeCompositionInsight insight = analysedBoilie();
        insight.bindingScore = binding;
        // The row is copied by value because the metrics object that holds it is a temporary and
        // is gone after this statement; a reference to the row would dangle.
        const RecipeDiagnosisMetricRow row = buildRecipeDiagnosisMetricRows(inputFor(insight, baitType)).valueRows.at(Binding);
        QCOMPARE(row.key, QStringLiteral("binding"));
        QCOMPARE(row.valueText, value);
        QVERIFY2(int(row.status.band) == band, qPrintable(failText(row)));
        QCOMPARE(int(row.status.targetPosition), position);
        QCOMPARE(int(row.indicatorMode), mode);
        // The flag repeats what the indicator mode says, and the two must agree for anyone who
        // reads just one of them.
        QCOMPARE(row.usesTargetSegments, mode == int(DiagnosisIndicatorMode::OwnSegments));
        if (mode == int(DiagnosisIndicatorMode::OwnSegments))
            QCOMPARE(row.status.scaleKind, MetricScaleKind::Range);
    }

    // The insight is the one that puts a boilie's binding within its range, so the informational
    // band comes from the bait type and not from the scores. Without a target there must be no
    // coloured bands either.
    void popupRowsAreInformational()
    {
        const RecipeCompositionInsight insight = analysedBoilie();
        const RecipeDiagnosisMetrics rows = buildRecipeDiagnosisMetricRows(inputFor(insight, 2));
        for (int index : {int(Structure), int(Binding), int(Solubility), int(Digestibility)}) {
            const RecipeDiagnosisMetricRow &row = rows.valueRows.at(index);
            QVERIFY2(row.status.band == MetricStatusBand::Informational, qPrintable(failText(row)));
            QCOMPARE(row.indicatorMode, DiagnosisIndicatorMode::ProfileScale);
            QVERIFY(row.status.bands.isEmpty());
        }
    }

    // The text and the marker are limited to the scale, but the status keeps the raw number: 1.3
    // shows as 100 with the marker at 1.0, and the value remains 1.3.
    void scoreRowClampsButKeepsValue()
    {
        const RecipeDiagnosisMetricRow row =
            buildScoreRow(1, QStringLiteral("binding"), QStringLiteral("Binding"), 1.3, QString(), BaitType::Popup, true);
        QCOMPARE(row.valueText, QStringLiteral("100"));
        // An absent marker becomes -1.0, which lies outside the scale and so cannot pass for a
        // real position. The same fallback is used in the checks further down.
        QCOMPARE(row.status.markerPosition.value_or(-1.0), 1.0);
        QCOMPARE(row.status.value.value_or(-1.0), 1.3);
    }

    // Two separate reasons for having nothing to show, a disabled diagnosis and a null insight,
    // must end in the same placeholders.
    void placeholders_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("withInsight");
        QTest::addRow("disabled") << false << true;
        QTest::addRow("no analysis") << true << false;
    }
    void placeholders()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, withInsight);
        const RecipeCompositionInsight insight = analysedBoilie();
        RecipeDiagnosisInput input = inputFor(insight);
        input.enabled = enabled;
        if (!withInsight)
            input.insight = nullptr;
        const RecipeDiagnosisMetrics rows = buildRecipeDiagnosisMetricRows(input);
        // The rows stay present without data, so the fixed positions remain valid for whoever
        // indexes them.
        QCOMPARE(rows.valueRows.size(), 7);
        QCOMPARE(rows.proteinRow.statusText, QStringLiteral("Not enough data"));
        QCOMPARE(rows.proteinRow.indicatorMode, DiagnosisIndicatorMode::Plain);
        for (const RecipeDiagnosisMetricRow &row : rows.valueRows) {
            QCOMPARE(row.valueText, QStringLiteral("Not enough data"));
            QCOMPARE(row.statusText, QStringLiteral("Informational"));
            QCOMPARE(row.indicatorMode, DiagnosisIndicatorMode::Plain);
            QVERIFY(!row.hasValue);
            QCOMPARE(row.status.band, MetricStatusBand::NotApplicable);
        }
        // These two texts explain what the row means and not its value, so they stay even when
        // there is no value.
        QCOMPARE(rows.valueRows.at(Energy).interpretation, QStringLiteral("Fat and oil indicators only — not calories."));
        QCOMPARE(rows.valueRows.at(Energy).toolTip,
                 QStringLiteral("Nutritional Fat and Oil Load — not a caloric energy value"));
    }

    // The insight is set and full of scores, yet without a composition none of them may reach a
    // row. The protein row words this case differently from a disabled diagnosis: its status is
    // limited confidence and not missing data.
    void noCompositionKeepsAnalysisOut()
    {
        const RecipeCompositionInsight insight = analysedBoilie();
        RecipeDiagnosisInput input = inputFor(insight);
        input.hasComposition = false;
        const RecipeDiagnosisMetrics rows = buildRecipeDiagnosisMetricRows(input);
        for (const RecipeDiagnosisMetricRow &row : rows.valueRows)
            QVERIFY2(!row.hasValue, qPrintable(failText(row)));
        QCOMPARE(rows.proteinRow.statusText, QStringLiteral("Analysis confidence limited"));
        QCOMPARE(rows.proteinRow.toolTip,
                 QStringLiteral("Protein quality, Not enough data, Amino coverage informational bar, "
                                "Marker shows amino coverage magnitude, not a quality verdict, "
                                "No calibrated target range is available for this metric."));
    }

    // Being out of range and being absent are different things. Structure at 130 reads 100 and
    // leakage at -0.2 reads 0, since both are numbers that can be clamped, while a NaN binding
    // score reads as not enough data.
    void extremeValues()
    {
        RecipeCompositionInsight insight = analysedBoilie();
        insight.structureScore = 130.0;
        insight.leakageScore = -0.2;
        const RecipeDiagnosisMetrics rows = buildRecipeDiagnosisMetricRows(inputFor(insight));
        QCOMPARE(rows.valueRows.at(Structure).valueText, QStringLiteral("100"));
        QCOMPARE(rows.valueRows.at(Structure).status.markerPosition.value_or(-1.0), 1.0);
        QCOMPARE(rows.valueRows.at(Leakage).valueText, QStringLiteral("0"));

        insight.bindingScore = kNaN;
        QCOMPARE(buildRecipeDiagnosisMetricRows(inputFor(insight)).valueRows.at(Binding).valueText,
                 QStringLiteral("Not enough data"));
    }

    // The row prefers the oil load and falls back to the finished fat. With the oil score at NaN,
    // 9.04 shows as 9.0% and the marker sits at 9.04 / 100 = 0.0904. With an oil score of 0.5 the
    // value is 50 and the marker 0.5, but the interpretation still opens with the fat.
    void fatAndOil_data()
    {
        QTest::addColumn<double>("oil");
        QTest::addColumn<double>("fat");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("interpretationStart");
        QTest::addColumn<double>("marker");
        QTest::addRow("only the finished fat") << kNaN << 9.04 << "9.0%" << "Nutritional Fat" << "Finished fat: 9.0%"
                                               << 0.0904;
        QTest::addRow("oil load on a pop-up") << 0.5 << 9.04 << "50" << "" << "Finished fat: 9.0%" << 0.5;
    }
    void fatAndOil()
    {
        QFETCH(double, oil);
        QFETCH(double, fat);
        QFETCH(QString, value);
        QFETCH(QString, status);
        QFETCH(QString, interpretationStart);
        QFETCH(double, marker);
        RecipeCompositionInsight insight = analysedBoilie();
        insight.oilScore = oil;
        insight.finishedFatPct = fat;
        const RecipeDiagnosisMetricRow row = buildRecipeDiagnosisMetricRows(inputFor(insight, 2)).valueRows.at(Energy);
        QCOMPARE(row.valueText, value);
        // An empty status in the table means that the status is not checked for that case, not
        // that it must be empty.
        if (!status.isEmpty())
            QCOMPARE(row.statusText, status);
        QVERIFY2(row.interpretation.startsWith(interpretationStart), qPrintable(row.interpretation));
        QVERIFY2(qAbs(row.status.markerPosition.value_or(-1.0) - marker) < 1e-9,
                 qPrintable(QString::number(row.status.markerPosition.value_or(-1.0))));
        QCOMPARE(row.indicatorMode, DiagnosisIndicatorMode::ProfileScale);
    }

    // A protein of -1.0 stands for no value. Either protein or amino coverage is enough for the
    // profile scale; with neither, the row turns plain.
    void proteinRowModes_data()
    {
        QTest::addColumn<double>("protein");
        QTest::addColumn<bool>("amino");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("status");
        QTest::addRow("amino coverage only") << -1.0 << true << int(DiagnosisIndicatorMode::ProfileScale) << "";
        QTest::addRow("protein only") << 31.25 << false << int(DiagnosisIndicatorMode::ProfileScale)
                                      << "Analysis confidence limited";
        QTest::addRow("neither") << -1.0 << false << int(DiagnosisIndicatorMode::Plain)
                                 << "Analysis confidence limited";
    }
    void proteinRowModes()
    {
        QFETCH(double, protein);
        QFETCH(bool, amino);
        QFETCH(int, mode);
        QFETCH(QString, status);
        RecipeCompositionInsight insight = analysedBoilie();
        insight.finishedProteinPct = protein;
        insight.aminoLimiting.valid = amino;
        // Coverage and labels are filled in even when valid is false. The case with neither source
        // therefore also proves that the flag decides, and not the presence of numbers.
        insight.aminoLimiting.coverage = 0.734;
        // The blanks around the label, and around the group name below, must be trimmed before
        // they are shown.
        insight.aminoLimiting.confidenceLabel = QStringLiteral(" Medium ");
        insight.aminoLimiting.limitingGroups = {LimitingAminoGroup{}};
        insight.aminoLimiting.limitingGroups[0].name = QStringLiteral(" Methionine ");
        const RecipeDiagnosisProteinRow row = buildRecipeDiagnosisMetricRows(inputFor(insight)).proteinRow;
        QCOMPARE(int(row.indicatorMode), mode);
        // Here an empty expected status is compared like any other: with amino coverage present,
        // the status must really be empty.
        QCOMPARE(row.statusText, status);
        if (amino) {
            QCOMPARE(row.aminoCoverageText, QStringLiteral("73%"));
            QCOMPARE(row.confidenceText, QStringLiteral("Medium"));
            QCOMPARE(row.limitingText, QStringLiteral("Methionine"));
            QCOMPARE(row.aminoStatus.band, MetricStatusBand::Informational);
            QCOMPARE(row.aminoStatus.markerPosition.value_or(-1.0), 0.734);
        }
        if (protein > 0) {
            // One decimal, with the half rounded up: 31.25 becomes 31.3.
            QCOMPARE(row.proteinText, QStringLiteral("31.3%"));
            // The recipe information shows dry-mix protein; this one must say it is the finished bait's.
            QVERIFY2(row.toolTip.contains(QStringLiteral("Protein (finished bait) 31.3%")), qPrintable(row.toolTip));
        }
    }

    // With the range of 0.3 to 0.5, 0.4 is within and 0.51 above, and both get a sentence about
    // hardness. Past the far margin the row shows the range's own label instead, so 0.9 reads Far
    // above target.
    void hardnessInterpretation_data()
    {
        QTest::addColumn<bool>("reference");
        QTest::addColumn<double>("hardness");
        QTest::addColumn<QString>("interpretation");
        QTest::addRow("reference: above") << true << 0.51 << "Predicted hardness is above target.";
        QTest::addRow("reference: within") << true << 0.4 << "Predicted hardness is within target.";
        QTest::addRow("reference: far above reads the range label") << true << 0.9 << "Far above target";
    }
    void hardnessInterpretation()
    {
        QFETCH(bool, reference);
        QFETCH(double, hardness);
        QFETCH(QString, interpretation);
        RecipeCompositionInsight insight = analysedBoilie();
        insight.hardnessScore = hardness;
        RecipeDiagnosisInput input = inputFor(insight);
        // The reference target takes the place of the built-in hardness range; left unset, the
        // built-in one applies.
        if (reference)
            input.referenceHardnessTarget = referenceHardness();
        const RecipeDiagnosisMetricRow row = buildRecipeDiagnosisMetricRows(input).valueRows.at(Hardness);
        QCOMPARE(row.interpretation, interpretation);
        QCOMPARE(row.indicatorMode, DiagnosisIndicatorMode::OwnSegments);
    }

    // The expected texts come from the semantics function itself, so rewording them there does not
    // break this test. What is checked is the wiring: its status text becomes the interpretation
    // and its metric description the explanation.
    void builtInHardnessRangeReadsItsOwnText()
    {
        RecipeCompositionInsight insight = analysedBoilie();
        const QList<double> values{0.3, 0.6, 0.95};
        for (double hardness : values) {
            insight.hardnessScore = hardness;
            const RecipeDiagnosisMetricRow row = buildRecipeDiagnosisMetricRows(inputFor(insight)).valueRows.at(Hardness);
            // The insight stores hardness from 0 to 1, while describe() is given the 0 to 100
            // scale, hence the factor of 100.
            const PropertyMetricDescription d = PropertyMetricSemantics::describe(
                PropertyMetric::Hardness, hardness * 100.0, BaitType::Boilie, PropertyTarget::NormalFoodBoilie, QString());
            QCOMPARE(row.interpretation, d.statusText);
            QCOMPARE(row.status.explanation, d.metricDescription);
        }
    }

    // Just the wafter has a preferred leakage range here: 0.44 is within it and 0.2 below. The
    // same 0.44 on a boilie is shown on the profile scale without a judgement.
    void leakageAgainstTheWafterTarget_data()
    {
        QTest::addColumn<qint32>("baitType");
        QTest::addColumn<double>("leakage");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("interpretation");
        QTest::addRow("wafter within") << 1 << 0.44 << int(DiagnosisIndicatorMode::OwnSegments)
                                       << "Leakage is within the preferred Wafter range.";
        QTest::addRow("wafter below") << 1 << 0.2 << int(DiagnosisIndicatorMode::OwnSegments)
                                      << "Leakage is below the preferred Wafter range.";
        QTest::addRow("boilie: informational") << 0 << 0.44 << int(DiagnosisIndicatorMode::ProfileScale) << "";
    }
    void leakageAgainstTheWafterTarget()
    {
        QFETCH(qint32, baitType);
        QFETCH(double, leakage);
        QFETCH(int, mode);
        QFETCH(QString, interpretation);
        RecipeCompositionInsight insight = analysedBoilie();
        insight.leakageScore = leakage;
        const RecipeDiagnosisMetricRow row = buildRecipeDiagnosisMetricRows(inputFor(insight, baitType)).valueRows.at(Leakage);
        QCOMPARE(int(row.indicatorMode), mode);
        // An empty expected text switches the check: the band is tested instead, because the
        // boilie case has no range sentence to compare.
        if (!interpretation.isEmpty())
            QCOMPARE(row.interpretation, interpretation);
        else
            QCOMPARE(row.status.band, MetricStatusBand::Informational);
        // The tag is an internal marker that has to be stripped before a tooltip reaches the user.
        QVERIFY2(!row.toolTip.contains(QStringLiteral("ScorePresentation")), qPrintable(row.toolTip));
    }

    void evidenceFollowsTheGivenDetails()
    {
        // Two analyses whose side results differ: each row set must carry the
        // evidence of its own details, whichever order they are built in.
        const Recipe recipe = recipeOf({recipeLine(QStringLiteral("Fishmeal"), 600.0),
                                        recipeLine(QStringLiteral("Semolina"), 400.0)});
        const RecipeCompositionInsight insight = analysedBoilie();
        // The catalog is left empty so that no row can supply the coverage; the shares compared
        // below can come just from the analysis details.
        const IngredientCatalog catalog;
        LastAnalysisDetails sparse;
        sparse.valid = true;
        sparse.hardnessMetadataShare01 = 0.2;
        LastAnalysisDetails rich;
        rich.valid = true;
        rich.hardnessMetadataShare01 = 0.9;

        // The input points at locals that outlive the call, and the evidence is returned as a
        // copy, so it does not depend on the temporary rows.
        const auto hardnessEvidence = [&](const LastAnalysisDetails &details) {
            RecipeDiagnosisInput input = inputFor(insight);
            input.recipe = &recipe;
            input.catalog = &catalog;
            input.analysisDetails = &details;
            return buildRecipeDiagnosisMetricRows(input).valueRows.at(Hardness).evidence;
        };
        // The order rich, sparse, sparse, rich puts each analysis both before and after the other.
        // If a result were kept from the previous call, sparseSecond would read 0.9 in place of
        // 0.2.
        const MetricEvidence richFirst = hardnessEvidence(rich);
        const MetricEvidence sparseSecond = hardnessEvidence(sparse);
        const MetricEvidence sparseFirst = hardnessEvidence(sparse);
        const MetricEvidence richSecond = hardnessEvidence(rich);
        QVERIFY(richFirst.evaluable && sparseFirst.evaluable);
        QCOMPARE(richFirst.massCoverage01, 0.9);
        QCOMPARE(sparseSecond.massCoverage01, 0.2);
        QCOMPARE(sparseFirst.massCoverage01, 0.2);
        QCOMPARE(richSecond.massCoverage01, 0.9);
    }

    // The evidence takes the catalog's shared preparation of its revision:
    // after an edit it must read the catalog as it is now, exactly as a
    // preparation made for that catalog alone would.
    void evidenceReadsTheCatalogAsEdited_data()
    {
        // Revision 0 means unversioned, so an edit has to be noticed although the number does not
        // change. With versions, a catalog edit moves 5 to 6. The amount case changes the recipe
        // and not the catalog, so it rightly stays at 5.
        QTest::addColumn<QString>("edit");
        QTest::addColumn<quint64>("revisionBefore");
        QTest::addColumn<quint64>("revisionAfter");
        QTest::addRow("unchanged, unversioned") << "none" << quint64(0) << quint64(0);
        QTest::addRow("a row renamed, unversioned") << "rename" << quint64(0) << quint64(0);
        QTest::addRow("a row removed, unversioned") << "remove" << quint64(0) << quint64(0);
        QTest::addRow("a row renamed, next revision") << "rename" << quint64(5) << quint64(6);
        QTest::addRow("a row removed, next revision") << "remove" << quint64(5) << quint64(6);
        QTest::addRow("an amount, same revision") << "amount" << quint64(5) << quint64(5);
    }
    void evidenceReadsTheCatalogAsEdited()
    {
        QFETCH(QString, edit);
        QFETCH(quint64, revisionBefore);
        QFETCH(quint64, revisionAfter);
        IngredientCatalog catalog{identityRow(QStringLiteral("fishmeal_lt94"), QStringLiteral("LT94 Fishmeal"), "Base"),
                                  identityRow(QStringLiteral("semolina"), QStringLiteral("Semolina"), "Base"),
                                  identityRow(QStringLiteral("whey"), QStringLiteral("Whey Protein"), "Base")};
        // Lines by name alone, so a renamed row is no longer theirs.
        Recipe recipe = recipeOf({recipeLine(QStringLiteral("LT94 Fishmeal"), 500.0),
                                  recipeLine(QStringLiteral("Semolina"), 300.0),
                                  recipeLine(QStringLiteral("Whey Protein"), 200.0)});
        const RecipeCompositionInsight insight = analysedBoilie();
        RecipeDiagnosisInput input = inputFor(insight);
        input.recipe = &recipe;
        input.catalog = &catalog;
        input.catalogRevision = revisionBefore;
        // This first run has to come before the edit: it lets a preparation of the old catalog
        // come into being, without which the later run could not pick up anything stale.
        QVERIFY(diagnosisEvidenceMap(input).has_value());

        // The value none matches no branch and leaves everything as it was. After the rename, the
        // recipe line Semolina no longer finds a row, and after the removal Whey Protein finds
        // none.
        if (edit == QLatin1String("rename"))
            catalog[1].name = QStringLiteral("Durum Semolina");
        else if (edit == QLatin1String("remove"))
            catalog.removeAt(2);
        else if (edit == QLatin1String("amount"))
            recipe.items[0].gramsPerKg = 450.0;
        input.catalogRevision = revisionAfter;
        const std::optional<MetricEvidenceMap> kept = diagnosisEvidenceMap(input);

        // A copy in storage of its own has never been prepared.
        IngredientCatalog fresh = catalog;
        // Qt containers share their storage when copied, so the copy alone would still point at
        // the same data as the original. Calling detach() forces a separate buffer.
        fresh.detach();
        RecipeDiagnosisInput freshInput = input;
        freshInput.catalog = &fresh;
        // The comparison run is unversioned, so its result does not rest on the revision number
        // given to the edited catalog.
        freshInput.catalogRevision = 0;
        const std::optional<MetricEvidenceMap> expected = diagnosisEvidenceMap(freshInput);
        QVERIFY(kept && expected);
        QCOMPARE(kept->keys(), expected->keys());
        for (auto it = expected->cbegin(); it != expected->cend(); ++it) {
            const MetricEvidence &a = kept->value(it.key());
            const MetricEvidence &b = it.value();
            // The doubles are compared exactly, with no tolerance: both runs do the same
            // calculation on equal input, so a difference of any size means that they read
            // different data. The message names the record that differs.
            QVERIFY2(a.evaluable == b.evaluable && a.level == b.level && a.coverage01 == b.coverage01
                         && a.massCoverage01 == b.massCoverage01 && a.missingCount == b.missingCount
                         && a.explicitCount == b.explicitCount && a.inferredCount == b.inferredCount
                         && a.fallbackCount == b.fallbackCount,
                     qPrintable(it.key()));
            QCOMPARE(a.missingEvidence, b.missingEvidence);
            QCOMPARE(a.supportingEvidence, b.supportingEvidence);
            QCOMPARE(a.coverageText, b.coverageText);
            QCOMPARE(a.evidenceTierSummary, b.evidenceTierSummary);
        }
        // The rows carry no evidence, so the records name the lines as lacking it: the compare above compared something.
        QStringList named;
        for (const MetricEvidence &record : *kept)
            named += record.missingEvidence;
        QVERIFY2(named.contains(recipe.items.at(1).name), qPrintable(named.join(QStringLiteral(", "))));
    }

    // The energy row gets a default record with an empty key even though a recipe and catalog are
    // given. The binding and protein rows are checked beside it to show that evidence was attached
    // in this run at all.
    void energyNeverCarriesEvidence()
    {
        const Recipe recipe = recipeOf({recipeLine(QStringLiteral("Fishmeal"), 1000.0)});
        const RecipeCompositionInsight insight = analysedBoilie();
        const IngredientCatalog catalog;
        RecipeDiagnosisInput input = inputFor(insight);
        input.recipe = &recipe;
        input.catalog = &catalog;
        const RecipeDiagnosisMetrics rows = buildRecipeDiagnosisMetricRows(input);
        QCOMPARE(rows.valueRows.at(Energy).evidence.key, QString());
        QCOMPARE(rows.valueRows.at(Binding).evidence.key, QStringLiteral("binding"));
        QCOMPARE(rows.proteinRow.evidence.key, QStringLiteral("protein_quality"));
    }

    // The interpretation is treated as parts separated by a middle dot, and parts about confidence
    // are dropped whatever their case: of the four parts, Moderate and Within range remain. If the
    // evidence is not evaluable the text keeps its own confidence, since no better statement
    // replaces it.
    void attachEvidenceDropsConfidenceParts_data()
    {
        QTest::addColumn<bool>("evaluable");
        QTest::addColumn<QString>("interpretation");
        QTest::addColumn<QString>("expected");
        QTest::addRow("evaluable") << true << "Moderate · Confidence: low · Within range · confidence medium"
                                   << "Moderate · Within range";
        QTest::addRow("not evaluable") << false << "Moderate · Confidence: low" << "Moderate · Confidence: low";
    }
    void attachEvidenceDropsConfidenceParts()
    {
        QFETCH(bool, evaluable);
        QFETCH(QString, interpretation);
        QFETCH(QString, expected);
        RecipeDiagnosisMetricRow row;
        row.key = QStringLiteral("binding");
        row.interpretation = interpretation;
        MetricEvidence e;
        e.key = row.key;
        e.evaluable = evaluable;
        // The record is looked up under the row's key, so the key in the map must equal row.key.
        row.attachEvidence({{row.key, e}});
        QCOMPARE(row.interpretation, expected);
        QCOMPARE(row.evidence.evaluable, evaluable);
    }

    void statusHelpers()
    {
        // A scale from 0.5 to 0.5 has no width, so placing 0.7 on it would divide by zero. The
        // marker has to fall back to 0.0.
        MetricTarget flat = referenceHardness();
        flat.scaleMin = 0.5;
        flat.scaleMax = 0.5;
        QCOMPARE(targetRangeStatus(QStringLiteral("T"), 0.7, flat, QString(), QString()).markerPosition.value_or(-1.0),
                 0.0);

        // With no marker to show, the status becomes insufficient data and hides the indicator,
        // even though the second argument is true.
        MetricStatus noMarker;
        noMarker.band = MetricStatusBand::Good;
        const MetricStatus insufficient = informationalStatus(noMarker, true);
        QCOMPARE(insufficient.band, MetricStatusBand::InsufficientData);
        QVERIFY(!insufficient.showIndicator);

        // With a marker at 0.4 and the argument true, the Good band turns informational and the
        // marker stays. With the argument false, the marker is removed.
        MetricStatus marked = noMarker;
        marked.markerPosition = 0.4;
        const MetricStatus informational = informationalStatus(marked, true);
        QCOMPARE(informational.band, MetricStatusBand::Informational);
        QCOMPARE(informational.markerPosition.value_or(-1.0), 0.4);
        QVERIFY(informational.showIndicator);
        QVERIFY(!informationalStatus(marked, false).markerPosition);
    }

    // The two percent helpers expect different input: percentText takes a fraction, so 0.624 gives
    // 62 and 1.7 is clamped to 100, while percentSuffixText takes a percentage as it is, so 9.04
    // with one decimal gives 9.0%. Zero counts as a valid value; negative numbers and NaN do not.
    void textHelpers()
    {
        using namespace RecipeDiagnosisText;
        QCOMPARE(percentText(0.624), QStringLiteral("62"));
        QCOMPARE(percentText(1.7), QStringLiteral("100"));
        QCOMPARE(percentText(-3.0), QStringLiteral("0"));
        QCOMPARE(percentSuffixText(9.04, 1), QStringLiteral("9.0%"));
        QCOMPARE(stripScorePresentationTag(QStringLiteral("Target  (ScorePresentation) and ScorePresentation  x ")),
                 QStringLiteral("Target and x"));
        QVERIFY(!isFiniteNonNegative(-0.1));
        QVERIFY(!isFiniteNonNegative(kNaN));
        QVERIFY(isFiniteNonNegative(0.0));
    }

    // The tag goes wherever it stands, runs of spaces shrink to one, the ends
    // are trimmed; nothing else about a tooltip changes.
    void scorePresentationTagStripped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("empty") << "" << "";
        QTest::addRow("plain text untouched") << "Binding 62%\nTarget 55–70" << "Binding 62%\nTarget 55–70";
        QTest::addRow("ends trimmed") << " \t Hardness \n" << "Hardness";
        QTest::addRow("tag in brackets") << "Score (ScorePresentation) shown" << "Score shown";
        QTest::addRow("bare tag at the start") << "ScorePresentation value" << "value";
        QTest::addRow("only the tag") << "(ScorePresentation)" << "";
        // This pins the order of removal. Taking out the bracketed tag joins the rest into
        // ScorePresentation end, and the bare tag then goes too, leaving end. Removing the bare
        // tag first would leave Score()Presentation end.
        QTest::addRow("tag left by removing the bracketed one")
            << "Score(ScorePresentation)Presentation end" << "end";
        // Removing the two tags leaves double spaces behind, so the spaces have to be collapsed
        // after the removal and not before it.
        QTest::addRow("tag twice") << "a ScorePresentation b (ScorePresentation) c" << "a b c";
        QTest::addRow("other case kept") << "scorepresentation (Scorepresentation)"
                                         << "scorepresentation (Scorepresentation)";
        QTest::addRow("spaces without a tag") << "a  b   c" << "a b c";
        // Collapsing touches spaces alone: tabs inside the text stay, although a tab at either end
        // is trimmed.
        QTest::addRow("tabs kept") << "a\t\tb" << "a\t\tb";
        // The line break survives, and the spaces on each side of it shrink separately to one, so
        // a tooltip of several lines keeps its lines.
        QTest::addRow("spaces beside a line break") << "line one  \n   line two" << "line one \n line two";
        QTest::addRow("non-ASCII around the tag") << "Härte  (ScorePresentation)  ≥ 5 µm" << "Härte ≥ 5 µm";
    }
    void scorePresentationTagStripped()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(RecipeDiagnosisText::stripScorePresentationTag(text), expected);
    }
};

// No widgets are created here, so the main with a core application is enough.
QTEST_GUILESS_MAIN(TestRecipeDiagnosisRows)
#include "TestRecipeDiagnosisRows.moc"
