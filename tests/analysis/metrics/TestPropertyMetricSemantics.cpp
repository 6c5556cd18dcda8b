/*
 * Checks how a metric's value, bait type and target are put into words: a band such as "Firm", a
 * preferred-range status with its code and sentence, and a description of one or two lines. Table
 * rows go through PropertyMetricSemantics::describe and are compared field by field, while
 * metricTarget checks the same hardness range as numbers. The last test installs a translator that
 * brackets each translated text and reads the result back, so the make-up of a sentence becomes
 * visible. The tests share only constants, so their order does not matter.
 */
#include "analysis/metrics/PropertyMetricSemantics.h"
#include "support/NearCompare.h"

#include <QTranslator>
#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(PropertyMetric)
Q_DECLARE_METATYPE(PropertyTarget)
Q_DECLARE_METATYPE(PreferredRangeStatus)

namespace {

// The notes are compared whole, as the last line of a description, so a changed word, dash or
// space in the tested text has to be repeated here. This one is expected only for hardness above
// its range; the fat load row is above its range too and gets kSuitabilityNote.
const QString kAboveNote = QStringLiteral("Above the preferred range means stronger than the current bait target — "
                                          "not automatically a defect. Intensity and preferred range are separate "
                                          "concepts.");
const QString kNotCalibratedNote = QStringLiteral("Preferred range not yet calibrated for this bait type.");
const QString kSuitabilityNote = QStringLiteral("Suitability is separate from the measured intensity.");

// Brackets every text it translates, so a test sees which pieces a sentence was made of.
class BracketingTranslator : public QTranslator
{
public:
    // A null string means "no translation", so texts of other contexts fall back to their source.
    // In the tested context "X" becomes "[X]". A %1 inside the source survives, because arg fills
    // only the placeholder of the "[%1]" template, and the caller can still put the target's name
    // into it.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return QLatin1String(context) == QLatin1String("PropertyMetricSemantics")
                   ? QStringLiteral("[%1]").arg(QString::fromUtf8(sourceText))
                   : QString();
    }
    // A QTranslator that has loaded no file reports itself empty, and installTranslator returns
    // false for an empty one, so without this override the QVERIFY on the install would fail.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestPropertyMetricSemantics : public QObject
{
    Q_OBJECT
private slots:
    void describe_data();
    void describe();
    void bandWords_data();
    void bandWords();
    void metricTarget();
    void targetSentencesAreWholeTemplates_data();
    void targetSentencesAreWholeTemplates();
};

// Each row gives metric, value, bait type and target, then the expected fields in column order.
// The types are matched to the columns at run time, so a new column means touching each row. Plain
// literals become QString from UTF-8, which the dashes and the middle dot rely on.
void TestPropertyMetricSemantics::describe_data()
{
    QTest::addColumn<PropertyMetric>("metric");
    QTest::addColumn<double>("value");
    QTest::addColumn<BaitType>("context");
    QTest::addColumn<PropertyTarget>("target");
    QTest::addColumn<QString>("band");
    QTest::addColumn<PreferredRangeStatus>("status");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("statusText");
    QTest::addColumn<QString>("noteLine"); // last line of the description; empty: the sentence stands alone

    const auto boilie = PropertyTarget::NormalFoodBoilie;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 54.9 lies just under the lower bound of 55, so the status is Below, while the band word is
    // "Firm", the same as for 60 further down. Band limits and range limits are separate.
    QTest::addRow("hardness 54.9 just below")
        << PropertyMetric::Hardness << 54.9 << BaitType::Boilie << boilie << "Firm" << PreferredRangeStatus::Below
        << "MEDIUM" << "Normal Food Boilie: Below preferred range · Preferred range for Normal Food Boilie: 55–80"
        << kSuitabilityNote;
    QTest::addRow("hardness 85 above")
        << PropertyMetric::Hardness << 85.0 << BaitType::Boilie << boilie << "Very Hard" << PreferredRangeStatus::Above
        << "MEDIUM"
        << "Above preferred range for Normal Food Boilie — already strong for this target · Preferred range for "
           "Normal Food Boilie: 55–80"
        << kAboveNote;
    QTest::addRow("binding within") << PropertyMetric::Binding << 50.0 << BaitType::Boilie << boilie << "High"
                                    << PreferredRangeStatus::Within << "MEDIUM"
                                    << "Normal Food Boilie: Within preferred range · Preferred range for Normal Food "
                                       "Boilie: 45–65"
                                    << kSuitabilityNote;
    // 80 is above the range, but the text for this metric ends after the status: no range part is
    // joined on, and the note stays the general one.
    QTest::addRow("fat load above uses the short status")
        << PropertyMetric::FatOil << 80.0 << BaitType::Boilie << boilie << "Very High" << PreferredRangeStatus::Above
        << "MEDIUM" << "Normal Food Boilie: Above preferred range" << kSuitabilityNote;
    QTest::addRow("hardness on a pop-up") << PropertyMetric::Hardness << 60.0 << BaitType::Popup
                                          << PropertyTarget::Unspecified << "Firm"
                                          << PreferredRangeStatus::Insufficient << "INSUFFICIENT"
                                          << "Preferred range not yet calibrated" << kNotCalibratedNote;
    // The target is a boilie's, yet the pop-up decides: there is no range to compare with. Which
    // status replaces it depends on the metric as well, since the same inputs give INSUFFICIENT
    // for solubility and N/A for digestibility in the next row.
    QTest::addRow("solubility on a pop-up") << PropertyMetric::Solubility << 40.0 << BaitType::Popup << boilie
                                            << "Moderate" << PreferredRangeStatus::Insufficient << "INSUFFICIENT"
                                            << "Preferred range not yet calibrated" << kNotCalibratedNote;
    QTest::addRow("digestibility on a pop-up") << PropertyMetric::Digestibility << 40.0 << BaitType::Popup << boilie
                                               << "Moderate" << PreferredRangeStatus::NotApplicable << "N/A" << ""
                                               << "";
    QTest::addRow("leakage on a boilie") << PropertyMetric::Leakage << 40.0 << BaitType::Boilie << boilie
                                         << "Moderate" << PreferredRangeStatus::Context << "CONTEXT"
                                         << "Target depends on bait objective" << "Target depends on bait objective.";
    QTest::addRow("solubility on a wafter") << PropertyMetric::Solubility << 40.0 << BaitType::Wafter
                                            << PropertyTarget::Unspecified << "Moderate"
                                            << PreferredRangeStatus::Context << "CONTEXT"
                                            << "Target depends on bait objective"
                                            << "Target depends on bait objective.";
    QTest::addRow("binding on a wafter") << PropertyMetric::Binding << 50.0 << BaitType::Wafter << boilie
                                         << "High" << PreferredRangeStatus::NotApplicable << "N/A" << "" << "";
    QTest::addRow("binding without objective") << PropertyMetric::Binding << 50.0 << BaitType::Boilie
                                               << PropertyTarget::Unspecified << "High"
                                               << PreferredRangeStatus::NotApplicable << "N/A" << "" << "";
    // NaN leaves the band word empty and makes the status Insufficient. The code stays MEDIUM as
    // in the other boilie hardness rows, so it does not drop with the measured value.
    QTest::addRow("hardness NaN") << PropertyMetric::Hardness << nan << BaitType::Boilie << boilie << ""
                                  << PreferredRangeStatus::Insufficient << "MEDIUM"
                                  << "Preferred range not yet calibrated" << kNotCalibratedNote;
    QTest::addRow("structure within, durable objective has no range")
        << PropertyMetric::Structure << 55.0 << BaitType::Boilie << PropertyTarget::DurableHookbait << "High"
        << PreferredRangeStatus::NotApplicable << "N/A" << "" << "";
}

void TestPropertyMetricSemantics::describe()
{
    QFETCH(PropertyMetric, metric);
    QFETCH(double, value);
    QFETCH(BaitType, context);
    QFETCH(PropertyTarget, target);
    QFETCH(QString, band);
    QFETCH(PreferredRangeStatus, status);
    QFETCH(QString, code);
    QFETCH(QString, statusText);
    QFETCH(QString, noteLine);

    const PropertyMetricDescription d = PropertyMetricSemantics::describe(metric, value, context, target, QString());
    QCOMPARE(d.bandWord, band);
    QCOMPARE(d.status, status);
    QCOMPARE(d.rangeCode, code);
    QCOMPARE(d.statusText, statusText);
    // Compared with the class's own lookup, so this checks that the given target is passed
    // through, not how the label is worded.
    QCOMPARE(d.targetLabel, PropertyMetricSemantics::targetLabel(target));
    const QStringList lines = d.metricDescription.split(QLatin1Char('\n'));
    if (noteLine.isEmpty()) {
        QCOMPARE(lines.size(), 1);
        // Splitting an empty text gives a list with one empty string, so the size check alone
        // would accept a missing description.
        QVERIFY(!lines.first().isEmpty());
    } else {
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.last(), noteLine);
    }
}

void TestPropertyMetricSemantics::bandWords_data()
{
    QTest::addColumn<PropertyMetric>("metric");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("override");
    QTest::addColumn<QString>("band");

    // A band includes its lower limit: 35 is "Low" and 34.9 still "Very Low". Values beyond the
    // ends of the scale take the word of the nearest end, as 120 and -5 show below.
    QTest::addRow("structure 35 on its raw scale") << PropertyMetric::Structure << 35.0 << "" << "Low";
    QTest::addRow("structure 34.9") << PropertyMetric::Structure << 34.9 << "" << "Very Low";
    QTest::addRow("structure 65") << PropertyMetric::Structure << 65.0 << "" << "Very High";
    QTest::addRow("hardness 120 clamped") << PropertyMetric::Hardness << 120.0 << "" << "Very Hard";
    QTest::addRow("hardness 20") << PropertyMetric::Hardness << 20.0 << "" << "Soft";
    QTest::addRow("binding -5 clamped") << PropertyMetric::Binding << -5.0 << "" << "Very Low";
    QTest::addRow("leakage 75") << PropertyMetric::Leakage << 75.0 << "" << "Very High";
    // The override is trimmed and then replaces the word derived from the value, even for NaN. One
    // that is blank after trimming counts as not given, so 40 falls back to "Medium" in the last
    // row.
    QTest::addRow("override wins") << PropertyMetric::Hardness << 40.0 << "  Chalky " << "Chalky";
    QTest::addRow("override wins over NaN") << PropertyMetric::Binding << std::numeric_limits<double>::quiet_NaN()
                                            << "Set" << "Set";
    QTest::addRow("blank override ignored") << PropertyMetric::Hardness << 40.0 << "   " << "Medium";
}

void TestPropertyMetricSemantics::bandWords()
{
    QFETCH(PropertyMetric, metric);
    QFETCH(double, value);
    QFETCH(QString, override);
    QFETCH(QString, band);
    QCOMPARE(PropertyMetricSemantics::describe(metric, value, BaitType::Wafter, PropertyTarget::Unspecified, override)
                 .bandWord,
             band);
}

void TestPropertyMetricSemantics::metricTarget()
{
    const std::optional<MetricTarget> t = PropertyMetricSemantics::metricTarget(
        PropertyMetric::Hardness, BaitType::Boilie, PropertyTarget::NormalFoodBoilie);
    QVERIFY(t);
    QCOMPARE(t->kind, MetricScaleKind::Range);
    // The range shown as 55–80 in the texts comes back here as fractions, 0.55 and 0.80. A missing
    // bound becomes -1 and fails the comparison.
    QVN_COMPARE_NEAR(t->lower.value_or(-1), 0.55, 1e-12);
    QVN_COMPARE_NEAR(t->upper.value_or(-1), 0.80, 1e-12);
    QVERIFY(!t->point && !t->tolerance && !t->farMarginFraction);
    QCOMPARE(t->id, QStringLiteral("property_metric_semantics_hardness_normal_food_boilie"));
    QCOMPARE(t->sourceLabel, QStringLiteral("Normal Food Boilie"));

    // There is no numeric target where no range applies: leakage depends on the bait objective,
    // and a boilie target does not lend its range to a wafter.
    QVERIFY(!PropertyMetricSemantics::metricTarget(PropertyMetric::Leakage, BaitType::Boilie,
                                                   PropertyTarget::NormalFoodBoilie));
    QVERIFY(!PropertyMetricSemantics::metricTarget(PropertyMetric::Hardness, BaitType::Wafter,
                                                   PropertyTarget::NormalFoodBoilie));
    QCOMPARE(PropertyMetricSemantics::targetForBaitType(BaitType::Boilie), PropertyTarget::NormalFoodBoilie);
    QCOMPARE(PropertyMetricSemantics::targetForBaitType(BaitType::Popup), PropertyTarget::Unspecified);
    // Numbers the id lookups do not know have to give a fixed fallback id, not an empty string.
    QCOMPARE(PropertyMetricSemantics::metricId(static_cast<PropertyMetric>(9)), QStringLiteral("unknown"));
    QCOMPARE(PropertyMetricSemantics::targetId(static_cast<PropertyTarget>(9)), QStringLiteral("unspecified"));
}

void TestPropertyMetricSemantics::targetSentencesAreWholeTemplates_data()
{
    // A target's name inside a sentence takes the case the sentence gives it (Polish "dla"
    // wants the genitive), so each sentence naming a target is one text to translate.
    QTest::addColumn<PreferredRangeStatus>("status");
    // Each pair of brackets is one translated text. In the "below" row the label is translated by
    // itself and then put into "%1: Below preferred range", hence the nested pair. The " · "
    // between the parts lies outside the brackets.
    QTest::addColumn<QString>("expected");
    // The label in "%1: Below preferred range" heads its part and stays a label.
    QTest::addRow("below") << PreferredRangeStatus::Below
                           << "[[Normal Food Boilie]: Below preferred range] · "
                              "[Preferred range for Normal Food Boilie: 55–80]";
    QTest::addRow("above") << PreferredRangeStatus::Above
                           << "[Above preferred range for Normal Food Boilie — already strong for this target] · "
                              "[Preferred range for Normal Food Boilie: 55–80]";
}

void TestPropertyMetricSemantics::targetSentencesAreWholeTemplates()
{
    QFETCH(PreferredRangeStatus, status);
    QFETCH(QString, expected);
    BracketingTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    PreferredRange range;
    range.lower = 55.0;
    range.upper = 80.0;
    const QString text = PropertyMetricSemantics::preferredRangeText(PropertyMetric::Hardness, status,
                                                                     PropertyTarget::NormalFoodBoilie, range);
    // The text is finished before the translator is removed, and removal comes before the
    // comparison, because QCOMPARE leaves the function on a mismatch.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(text, expected);
}

// The main without a GUI still creates a QCoreApplication, which the translator is installed on.
QTEST_GUILESS_MAIN(TestPropertyMetricSemantics)
#include "TestPropertyMetricSemantics.moc"
