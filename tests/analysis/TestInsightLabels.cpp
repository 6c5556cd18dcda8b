/*
 * Checks the words shown for numeric results: where one band ends and the next begins, whether
 * translated words agree in gender with their label, and which profile rows a bait type gets. The
 * tests are table driven, with a _data slot supplying rows to the slot of the same name. The
 * functions under test mostly take a plain number and return a word, so the sole shared state is
 * the application's translator. One test installs it and takes it out again; the others expect the
 * English words and rely on none being installed.
 */
#include "analysis/insights/InsightLabels.h"
#include "analysis/insights/PorosityEstimate.h"
#include "analysis/metrics/MetricEvidence.h"
#include "analysis/metrics/PerformanceEngines.h"
#include "analysis/results/RecipeCompositionInsight.h"

#include <QTest>
#include <QTranslator>

// QTest stores column values as QVariant, so the enum must be known to the meta-type system before
// it is used in addColumn and QFETCH.
Q_DECLARE_METATYPE(PropertyMetric)

class TestInsightLabels : public QObject
{
    Q_OBJECT

private slots:
    void fiveLevel_data();
    void fiveLevel();
    void hardness_data();
    void hardness();
    void bandWordAgreesWithLabel_data();
    void bandWordAgreesWithLabel();
    void confidence_data();
    void confidence();
    void hookbaitQuality_data();
    void hookbaitQuality();
    void profileRowsByBaitType_data();
    void profileRowsByBaitType();
};

// The lower edge belongs to the band above it: 0.1499 is still "None" and 0.15 is already "Low". A
// negative value falls into the lowest band.
void TestInsightLabels::fiveLevel_data()
{
    QTest::addColumn<PropertyMetric>("metric");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::addRow("negative") << PropertyMetric::Leakage << -0.1 << QStringLiteral("None");
    QTest::addRow("just below 0.15") << PropertyMetric::Binding << 0.1499 << QStringLiteral("None");
    QTest::addRow("0.15") << PropertyMetric::Solubility << 0.15 << QStringLiteral("Low");
    QTest::addRow("0.3") << PropertyMetric::Digestibility << 0.3 << QStringLiteral("Medium");
    QTest::addRow("0.5") << PropertyMetric::Leakage << 0.5 << QStringLiteral("High");
    QTest::addRow("0.75") << PropertyMetric::Solubility << 0.75 << QStringLiteral("Very High");
    // Only the four metrics the analysis labels with these words have a table.
    QTest::addRow("no table for hardness") << PropertyMetric::Hardness << 0.5 << QString();
}

void TestInsightLabels::fiveLevel()
{
    QFETCH(PropertyMetric, metric);
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(fiveLevelLabel(metric, value), label);
}

// Bands start at 0.2, 0.35, 0.5, 0.65 and 0.8, edge included. 0.19 and 0.79 test the values just
// below the first and the last edge.
void TestInsightLabels::hardness_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::addRow("0.19") << 0.19 << QStringLiteral("Very Soft");
    QTest::addRow("0.2") << 0.2 << QStringLiteral("Soft");
    QTest::addRow("0.35") << 0.35 << QStringLiteral("Medium");
    QTest::addRow("0.5") << 0.5 << QStringLiteral("Firm");
    QTest::addRow("0.65") << 0.65 << QStringLiteral("Hard");
    QTest::addRow("0.79") << 0.79 << QStringLiteral("Hard");
    QTest::addRow("0.8") << 0.8 << QStringLiteral("Very Hard");
}

void TestInsightLabels::hardness()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(hardnessLabel(value), label);
}

/** Which producer of band words a row reads. */
enum class BandProducer { FiveLevel, Hardness, MatrixOpenness, Semantics, Confidence, ReleaseChip, StabilityChip };

void TestInsightLabels::bandWordAgreesWithLabel_data()
{
    // The word shown beside a metric's label takes the label's gender: feminine "Solubilità",
    // "Durezza", "Coesione", "Apertura della matrice", "Rozpuszczalność", "Twardość"; masculine
    // "Indice di digeribilità", "Dilavamento", "Wskaźnik strawności", "Índice", "Indice"; neuter
    // "Wiązanie". One English word ("High") needs all of these forms.
    QTest::addColumn<QString>("language");
    // The producer travels as an int, so that BandProducer needs no meta-type declaration; the
    // test casts it back.
    QTest::addColumn<int>("producer");
    QTest::addColumn<PropertyMetric>("metric");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char *name, const char *language, BandProducer producer, PropertyMetric metric,
                        double value, const char *expected) {
        // addRow takes a printf format, hence "%s" in place of the name itself. The expected words
        // hold accented letters and have to be read as UTF-8.
        QTest::addRow("%s", name) << QString::fromLatin1(language) << int(producer) << metric << value
                                  << QString::fromUtf8(expected);
    };
    using P = BandProducer;
    using M = PropertyMetric;
    row("it solubility high", "it", P::FiveLevel, M::Solubility, 0.6, "Alta");
    row("it binding medium", "it", P::FiveLevel, M::Binding, 0.4, "Media");
    // Very high digestibility is masculine "alto" here, while solubility above is feminine "Alta".
    // The metric has to select the form, as the English word is the same.
    row("it digestibility very high", "it", P::FiveLevel, M::Digestibility, 0.9, "Molto alto");
    row("it leakage high", "it", P::FiveLevel, M::Leakage, 0.6, "Alto");
    row("it hardness hard", "it", P::Hardness, M::Hardness, 0.7, "Dura");
    // This producer gets the value alone; the metric merely fills the column. Openness is
    // feminine, "Media", although the leakage metric named here takes masculine words.
    row("it matrix openness medium", "it", P::MatrixOpenness, M::Leakage, 0.4, "Media");
    // The diagnosis works on a scale of 0 to 100, where the label functions take 0 to 1: 70.0 here
    // and 0.7 above both mean "Dura".
    row("it diagnosis hardness hard", "it", P::Semantics, M::Hardness, 70.0, "Dura");
    row("it diagnosis solubility high", "it", P::Semantics, M::Solubility, 60.0, "Alta");
    row("it diagnosis digestibility very high", "it", P::Semantics, M::Digestibility, 90.0, "Molto alto");
    row("pl solubility high", "pl", P::FiveLevel, M::Solubility, 0.6, "Wysoka");
    row("pl solubility very high", "pl", P::FiveLevel, M::Solubility, 0.9, "Bardzo wysoka");
    row("pl binding high", "pl", P::FiveLevel, M::Binding, 0.6, "Wysokie");
    row("pl digestibility very high", "pl", P::FiveLevel, M::Digestibility, 0.9, "Bardzo wysoki");
    row("pl hardness hard", "pl", P::Hardness, M::Hardness, 0.7, "Twarda");
    row("pl matrix openness very high", "pl", P::MatrixOpenness, M::Leakage, 0.9, "Bardzo wysoka");
    // The diagnosis has bands of its own. 70 is already "very high" for structure, while 0.7 in
    // the five-level table would still be "High", which ends at 0.75.
    row("pl diagnosis structure very high", "pl", P::Semantics, M::Structure, 70.0, "Bardzo wysoka");
    row("pl diagnosis solubility very low", "pl", P::Semantics, M::Solubility, 5.0, "Bardzo niska");
    row("es digestibility high", "es", P::FiveLevel, M::Digestibility, 0.6, "Alto");
    row("es hardness hard", "es", P::Hardness, M::Hardness, 0.7, "Dura");
    row("fr digestibility high", "fr", P::FiveLevel, M::Digestibility, 0.6, "Élevé");
    row("fr diagnosis hardness hard", "fr", P::Semantics, M::Hardness, 70.0, "Dure");
    // Under every metric's bar: "Affidabilità: …", "Pewność: …" (the value is the evidence level).
    row("it confidence high", "it", P::Confidence, M::Binding, EvidenceHigh, "Alta");
    row("it confidence medium", "it", P::Confidence, M::Binding, EvidenceMedium, "Media");
    row("it confidence very low", "it", P::Confidence, M::Binding, EvidenceVeryLow, "Molto bassa");
    row("pl confidence very low", "pl", P::Confidence, M::Binding, EvidenceVeryLow, "Bardzo niska");
    // The behaviour card's chips: "Velocidad de liberación", "Estabilidad en verano", "Vitesse de libération".
    row("es release chip moderate", "es", P::ReleaseChip, M::Binding, 0.5, "Moderada");
    row("es stability chip moderate", "es", P::StabilityChip, M::Binding, 0.3, "Moderada");
    row("fr release chip moderate", "fr", P::ReleaseChip, M::Binding, 0.5, "Modérée");
    row("it release chip moderate", "it", P::ReleaseChip, M::Binding, 0.5, "Moderata");
}

// Fetches one word from the chosen producer while the language is active, then compares it with
// the expected form.
void TestInsightLabels::bandWordAgreesWithLabel()
{
    QFETCH(QString, language);
    QFETCH(int, producer);
    QFETCH(PropertyMetric, metric);
    QFETCH(double, value);
    QFETCH(QString, expected);
    QTranslator translator;
    // Fails the row at once if the language file cannot be loaded; otherwise the English word
    // would be reported as a wrong translation.
    QVERIFY(translator.load(QStringLiteral(":/i18n/qvn_%1.qm").arg(language)));
    // The words are looked up when the producer is called, so the call has to lie between
    // installing and removing the translator.
    QCoreApplication::installTranslator(&translator);
    QString shown;
    // There is no default branch. A producer without a case would leave `shown` empty, and the
    // comparison would fail.
    switch (BandProducer(producer)) {
    case BandProducer::FiveLevel:
        shown = fiveLevelLabel(metric, value);
        break;
    case BandProducer::Hardness:
        shown = hardnessLabel(value);
        break;
    case BandProducer::MatrixOpenness:
        shown = RecipeInsightsService::porosityRating(value);
        break;
    case BandProducer::Semantics:
        // Bait type and target are the same for all rows, so the metric and the value alone decide
        // the word.
        shown = PropertyMetricSemantics::describe(metric, value, BaitType::Boilie, PropertyTarget::Unspecified, QString())
                    .bandWord;
        break;
    case BandProducer::Confidence:
        shown = metricEvidenceLevelWord(int(value));
        break;
    case BandProducer::ReleaseChip:
        // The value goes in as the first argument, and the other two are fixed because the row is
        // about release speed. The stability case does the reverse and puts the value second.
        shown = BoiliePerformanceEngine::describe(value, 0.3, 0.0).releaseSpeed;
        break;
    case BandProducer::StabilityChip:
        shown = BoiliePerformanceEngine::describe(0.5, value, 0.0).stability;
        break;
    }
    // Removed before QCOMPARE, which returns from the function on a failure. The next row and the
    // English tests then start without a translator.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, expected);
}

// "Medium" starts at 0.4 and "High" at 0.7, edges included. This scale of 0 to 1 is separate from
// the evidence levels used in the translation test.
void TestInsightLabels::confidence_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    QTest::addRow("0.39") << 0.39 << QStringLiteral("Low");
    QTest::addRow("0.4") << 0.4 << QStringLiteral("Medium");
    QTest::addRow("0.69") << 0.69 << QStringLiteral("Medium");
    QTest::addRow("0.7") << 0.7 << QStringLiteral("High");
}

void TestInsightLabels::confidence()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    QCOMPARE(confidenceLevelLabel(value), label);
}

// Scores run from 0 to 100. The first and last rows lie outside and must get the top and bottom
// words instead of no label.
void TestInsightLabels::hookbaitQuality_data()
{
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("label");
    QTest::addRow("120 clamped") << 120.0 << QStringLiteral("Elite");
    QTest::addRow("70") << 70.0 << QStringLiteral("Very Good");
    QTest::addRow("65") << 65.0 << QStringLiteral("Good");
    QTest::addRow("58") << 58.0 << QStringLiteral("Average");
    QTest::addRow("48") << 48.0 << QStringLiteral("Problematic");
    QTest::addRow("-5") << -5.0 << QStringLiteral("Problematic");
}

void TestInsightLabels::hookbaitQuality()
{
    QFETCH(double, score);
    QFETCH(QString, label);
    QCOMPARE(hookbaitQualityLabel(score), label);
    // The service function has to store the same word in the insight that the label function
    // returns, also for scores out of range.
    RecipeCompositionInsight insight;
    RecipeInsightsService::assignHookbaitQualityLabel(insight, score);
    QCOMPARE(insight.qualityLabel, label);
}

void TestInsightLabels::profileRowsByBaitType_data()
{
    QTest::addColumn<int>("storedType");
    QTest::addColumn<QStringList>("rows");
    const QStringList full{QStringLiteral("Seasonal performance: S"), QStringLiteral("Feeding strategy: T"),
                           QStringLiteral("Water type suitability: W")};
    QTest::addRow("boilie") << 0 << full;
    QTest::addRow("wafter") << 1 << full;
    // For stored type 2 the middle row is left out altogether and not shown with an empty value,
    // although the test passes a strategy text.
    QTest::addRow("pop-up has no feeding strategy")
        << 2 << QStringList{QStringLiteral("Seasonal performance: S"), QStringLiteral("Water type suitability: W")};
    // A stored integer converts through the one rule: an unknown one is a boilie.
    QTest::addRow("unknown stored type reads as a boilie") << 7 << full;
}

void TestInsightLabels::profileRowsByBaitType()
{
    QFETCH(int, storedType);
    QFETCH(QStringList, rows);
    const BaitType baitType = baitTypeFromInt(storedType);
    QCOMPARE(profileRows(baitType, QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("W")), rows);
    RecipeCompositionInsight insight;
    // A row that is already there shows that addProfileRows() appends. If it replaced the list or
    // put its rows in front, the comparison below would fail.
    insight.behaviourInsights << QStringLiteral("earlier row");
    RecipeInsightsService::addProfileRows(insight, baitType, QStringLiteral("S"), QStringLiteral("T"), QStringLiteral("W"));
    QCOMPARE(insight.behaviourInsights, QStringList{"earlier row"} + rows);
}

// Creates a QCoreApplication without a GUI, which is enough here and is needed for installing a
// translator.
QTEST_GUILESS_MAIN(TestInsightLabels)
#include "TestInsightLabels.moc"
#include "core/BaitType.h"
