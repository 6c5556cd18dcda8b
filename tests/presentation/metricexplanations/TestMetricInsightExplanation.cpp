#include "core/DisplayLanguage.h"
#include "presentation/metricexplanations/MetricInsightExplanation.h"

#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "analysis/functional/RecipeIngredientKnowledgeView.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/PropertyContribution.h"
#include "analysis/metrics/PropertyMetricSemantics.h"
#include "analysis/metrics/ScorePresentation.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "support/Builders.h"

#include <QTest>

#include <cmath>
#include <optional>

namespace {

// The names these tests read are the English ones.
const DisplayLanguage kEnglishNames = displayLanguageOf(QStringLiteral("en"));

} // namespace

using namespace MetricExplanation;
using TestSupport::recipeLine;
using TestSupport::recipeOf;

Q_DECLARE_METATYPE(DiagnosisMetric)
Q_DECLARE_METATYPE(InfluenceDirection)
Q_DECLARE_METATYPE(MetricExplanationRow)
Q_DECLARE_METATYPE(RecipeCompositionInsight)

namespace {

QStringList idsOf(const QList<MetricExplanationRow> &rows)
{
    QStringList ids;
    for (const MetricExplanationRow &row : rows)
        ids << row.id;
    return ids;
}

QList<int> levelsOf(const QList<MetricExplanationRow> &rows)
{
    QList<int> levels;
    for (const MetricExplanationRow &row : rows)
        levels << row.level;
    return levels;
}

MetricExplanationResult explain(DiagnosisMetric metric, const RecipeCompositionInsight &insight,
                                const AnalysisLedgers &ledgers = AnalysisLedgers(), const Recipe &recipe = Recipe(),
                                const RecipeIngredientKnowledgeView *view = nullptr)
{
    return explainMetric(metric, insight, ledgers, recipe, {}, nullptr, view, kEnglishNames);
}

RecipeCompositionInsight structureInsight(double binding, double hardness, double water, double solubility,
                                          double structure)
{
    RecipeCompositionInsight insight;
    insight.bindingScore = binding;
    insight.hardnessScore = hardness;
    insight.waterAbsorptionScore = water;
    insight.solubilityScore = solubility;
    insight.structureScore = structure;
    return insight;
}

PlainKnowledgeUnitText unit(const QString &key, const QString &text, bool available = true)
{
    PlainKnowledgeUnitText u;
    u.unitKey = key;
    u.text = text;
    u.available = available;
    return u;
}

RecipeIngredientKnowledgeView viewOf(const QString &id, const QList<PlainKnowledgeUnitText> &units, bool plain = true)
{
    RecipeIngredientKnowledgeEntry entry;
    entry.ingredientId = id;
    entry.displayName = id;
    entry.hasPlainKnowledge = plain;
    entry.plainUnits = units;
    RecipeIngredientKnowledgeView view;
    view.entries << entry;
    view.indexById.insert(id, 0);
    return view;
}

MetricExplanationRow ingredientRow(const QString &id, const QString &detail)
{
    MetricExplanationRow row;
    row.id = id;
    row.rowKind = QStringLiteral("ingredient");
    row.detail = detail;
    return row;
}

ContributionRow fatRow(const QString &key, double grams, std::optional<double> share)
{
    ContributionRow row;
    row.key = key;
    row.value = grams;
    row.signedShare = share;
    return row;
}

} // namespace

class TestMetricInsightExplanation : public QObject
{
    Q_OBJECT

private slots:
    void termRows_data();
    void termRows();
    void bindingLedgerTerms_data();
    void bindingLedgerTerms();
    void ledgerTermsPerMetric_data();
    void ledgerTermsPerMetric();
    void frameOfEveryMetric_data();
    void frameOfEveryMetric();

    void structureDensityShare();
    void structureLimits_data();
    void structureLimits();

    void digestibilityListsFiveLargest();
    void fatOilRows();
    void fatOilWithoutCatalog();
    void recipeQuality();

    void findRecipeLine_data();
    void findRecipeLine();
    void knowledgeNotes_data();
    void knowledgeNotes();
    void notesOnlyOnContributors();
};

void TestMetricInsightExplanation::termRows_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("aggregate");
    QTest::addColumn<InfluenceDirection>("direction");
    QTest::addColumn<int>("level");

    QTest::addRow("small positive is neutral") << 0.005 << false << InfluenceDirection::Neutral << 0;
    QTest::addRow("small negative is neutral") << -0.0079 << true << InfluenceDirection::Neutral << 0;
    QTest::addRow("negative moderate") << -0.05 << false << InfluenceDirection::Down << 2;
    QTest::addRow("weak positive at the edge") << 0.008 << true << InfluenceDirection::Up << 1;
    QTest::addRow("strong positive") << 0.686 << false << InfluenceDirection::Up << 3;
    QTest::addRow("zero") << 0.0 << false << InfluenceDirection::Neutral << 0;
}

void TestMetricInsightExplanation::termRows()
{
    QFETCH(double, value);
    QFETCH(bool, aggregate);
    QFETCH(InfluenceDirection, direction);
    QFETCH(int, level);

    const MetricExplanationRow row =
        termRow(QStringLiteral("term_id"), QStringLiteral("Label"), value, aggregate, QStringLiteral("Detail."));
    QCOMPARE(row.direction, direction);
    QCOMPARE(row.level, level);
    QCOMPARE(row.rowKind, aggregate ? QStringLiteral("aggregate") : QStringLiteral("mechanism"));
    QCOMPARE(row.id, QStringLiteral("term_id"));
    QCOMPARE(row.sourceKey, QStringLiteral("term_id"));
    QCOMPARE(row.detail, QStringLiteral("Detail."));
}

void TestMetricInsightExplanation::bindingLedgerTerms_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("weakening");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QStringList>("others");

    const QStringList three{QStringLiteral("intelligence"), QStringLiteral("structural"), QStringLiteral("egg_system")};
    QTest::addRow("weakening not below -1e-9") << true << -0.0000000005 << three << QStringList();
    QTest::addRow("weakening of -0.02") << true << -0.02 << three << QStringList{QStringLiteral("liquid_weakening")};
    QTest::addRow("positive weakening ignored") << true << 0.3 << three << QStringList();
    QTest::addRow("no ledgers, no terms") << false << -0.5 << QStringList() << QStringList();
}

void TestMetricInsightExplanation::bindingLedgerTerms()
{
    QFETCH(bool, valid);
    QFETCH(double, weakening);
    QFETCH(QStringList, terms);
    QFETCH(QStringList, others);

    AnalysisLedgers ledgers;
    ledgers.valid = valid;
    ledgers.bindingIntelligence = 0.4;
    ledgers.structuralGroupMass = 0.2;
    ledgers.eggSystemSupport = 0.0;
    ledgers.liquidWeakening = weakening;
    const MetricExplanationResult result = explain(DiagnosisMetric::Binding, RecipeCompositionInsight(), ledgers);
    QCOMPARE(idsOf(result.terms), terms);
    QCOMPARE(idsOf(result.otherInfluences), others);
    if (!others.isEmpty()) {
        const MetricExplanationRow &row = result.otherInfluences.first();
        QCOMPARE(row.direction, InfluenceDirection::Down);
        QCOMPARE(row.level, 1);
        QCOMPARE(row.rowKind, QStringLiteral("aggregate"));
    }
    if (!terms.isEmpty())
        QCOMPARE(result.terms.at(2).rowKind, QStringLiteral("aggregate")); // egg support is recipe-level
}

void TestMetricInsightExplanation::ledgerTermsPerMetric_data()
{
    QTest::addColumn<DiagnosisMetric>("metric");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QStringList>("others");

    QTest::addRow("hardness") << DiagnosisMetric::Hardness
                              << QStringList{QStringLiteral("cohesion"), QStringLiteral("thermal"), QStringLiteral("fresh_egg")}
                              << QStringList{QStringLiteral("liquid_modifier")};
    QTest::addRow("solubility") << DiagnosisMetric::Solubility
                                << QStringList{QStringLiteral("intelligence"), QStringLiteral("group_soluble"),
                                               QStringLiteral("liquid_powder")}
                                << QStringList();
    // Retention is exactly zero here, so only the oil load shows.
    QTest::addRow("leakage") << DiagnosisMetric::Leakage
                             << QStringList{QStringLiteral("soluble"), QStringLiteral("openness")}
                             << QStringList{QStringLiteral("oil")};
    QTest::addRow("digestibility") << DiagnosisMetric::Digestibility << QStringList{QStringLiteral("processing")}
                                   << QStringList();
    QTest::addRow("fat and oil has none") << DiagnosisMetric::FatOil << QStringList() << QStringList();
}

void TestMetricInsightExplanation::ledgerTermsPerMetric()
{
    QFETCH(DiagnosisMetric, metric);
    QFETCH(QStringList, terms);
    QFETCH(QStringList, others);

    AnalysisLedgers ledgers;
    ledgers.valid = true;
    ledgers.cohesionTerm = 0.1;
    ledgers.thermalSetTerm = 0.05;
    ledgers.freshEggTerm = 0.02;
    ledgers.liquidSoftening = -0.04;
    ledgers.solubilityIntelligence = 0.3;
    ledgers.solubleGroupShare = 0.1;
    ledgers.liquidPowderSoluble = 0.01;
    ledgers.solubleComponent = 0.2;
    ledgers.matrixOpenness = 0.1;
    ledgers.retention = 0.0;
    ledgers.oilLoad = -0.03;
    ledgers.processingBonus = 0.02;
    const MetricExplanationResult result = explain(metric, RecipeCompositionInsight(), ledgers);
    QCOMPARE(idsOf(result.terms), terms);
    QCOMPARE(idsOf(result.otherInfluences), others);
}

void TestMetricInsightExplanation::frameOfEveryMetric_data()
{
    QTest::addColumn<DiagnosisMetric>("metric");
    QTest::addColumn<double>("displayValue");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("hasRange");

    QTest::addRow("binding") << DiagnosisMetric::Binding << 52.0 << QStringLiteral("binding text") << true;
    QTest::addRow("hardness") << DiagnosisMetric::Hardness << 61.0 << QStringLiteral("hardness text") << true;
    QTest::addRow("structure") << DiagnosisMetric::Structure << 55.0 << QString() << true;
    QTest::addRow("solubility") << DiagnosisMetric::Solubility << 34.0 << QStringLiteral("solubility text") << false;
    QTest::addRow("leakage") << DiagnosisMetric::Leakage << 27.0 << QStringLiteral("leakage text") << false;
    QTest::addRow("digestibility") << DiagnosisMetric::Digestibility << 71.0 << QStringLiteral("digest text") << false;
    QTest::addRow("fat and oil") << DiagnosisMetric::FatOil << 60.0 << QStringLiteral("oil text") << true;
}

void TestMetricInsightExplanation::frameOfEveryMetric()
{
    QFETCH(DiagnosisMetric, metric);
    QFETCH(double, displayValue);
    QFETCH(QString, status);
    QFETCH(bool, hasRange);

    RecipeCompositionInsight insight;
    insight.bindingScore = 0.52;
    insight.bindingText = QStringLiteral("binding text");
    insight.hardnessScore = 0.61;
    insight.hardnessText = QStringLiteral("hardness text");
    insight.structureScore = 55.0;
    insight.solubilityScore = 0.34;
    insight.solubilityText = QStringLiteral("solubility text");
    insight.leakageScore = 0.27;
    insight.leakageText = QStringLiteral("leakage text");
    insight.digestibilityScore = 0.71;
    insight.digestibilityText = QStringLiteral("digest text");
    insight.oilScore = 0.60;
    insight.oilText = QStringLiteral("oil text");

    const MetricExplanationResult result = explain(metric, insight);
    QCOMPARE(result.metric, metric);
    QCOMPARE(result.title, propertyLabel(metric));
    QCOMPARE(result.maxContributors, 5);
    QVERIFY(result.hasDisplayValue);
    QVERIFY2(std::abs(result.displayValue - displayValue) < 1e-9,
             qPrintable(QStringLiteral("%1 vs %2").arg(result.displayValue).arg(displayValue)));
    QCOMPARE(result.statusText, status);
    QCOMPARE(!result.rangeText.isEmpty(), hasRange);
    QVERIFY(!result.interpretation.isEmpty());
    QVERIFY(!result.attributionNote.isEmpty());
    if (metric == DiagnosisMetric::FatOil) {
        // The status against 45..75 alone, without the range appended.
        QCOMPARE(result.rangeText, PropertyMetricSemantics::rangeStatusText(PreferredRangeStatus::Within,
                                                                            PropertyTarget::NormalFoodBoilie));
    }
}

void TestMetricInsightExplanation::structureDensityShare()
{
    const double d = MetricExplanation::structureDensityShare(0.6, 0.7, 0.3, 0.5, 62.0);
    const double expected = (0.62 - 0.264 - 0.196 - 0.024 - 0.0125) / 0.18;
    QVERIFY2(std::abs(d - expected) < 1e-12, qPrintable(QStringLiteral("%1 vs %2").arg(d).arg(expected)));
    QVERIFY2(std::abs(d - 0.686) < 0.001, qPrintable(QString::number(d)));
    QCOMPARE(MetricExplanation::structureDensityShare(0.9, 0.9, 0.5, 0.2, 0.0), 0.0);
    QCOMPARE(MetricExplanation::structureDensityShare(0.0, 0.0, 0.0, 1.0, 100.0), 1.0);
    // Inputs outside 0..1 are clamped before they weigh in.
    QCOMPARE(MetricExplanation::structureDensityShare(1.4, -0.2, 2.0, 0.5, 62.0),
             MetricExplanation::structureDensityShare(1.0, 0.0, 1.0, 0.5, 62.0));
}

void TestMetricInsightExplanation::structureLimits_data()
{
    QTest::addColumn<RecipeCompositionInsight>("insight");
    QTest::addColumn<double>("weakening");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QList<int>>("levels");

    QTest::addRow("worked example within the band")
        << structureInsight(0.6, 0.7, 0.3, 0.5, 62.0) << 0.0
        << QStringList{QStringLiteral("partial_binding_hardness_weight"), QStringLiteral("absorption_share"),
                       QStringLiteral("solubility_openness")}
        << QList<int>{2, 1, 1};
    QTest::addRow("zero score with strong binders")
        << structureInsight(0.9, 0.9, 0.5, 0.2, 0.0) << 0.0
        << QStringList{QStringLiteral("partial_binding_hardness_weight"), QStringLiteral("density_share"),
                       QStringLiteral("preferred_band")}
        << QList<int>{2, 3, 2};
    // d = 0.4: 7.2 density points is limited, but not below 4; the score 48.075 is just inside the band.
    QTest::addRow("modest density, open matrix, weakened binding")
        << structureInsight(0.5, 0.5, 0.5, 0.65, 0.44 * 50 + 0.28 * 50 + 0.08 * 50 + 0.025 * 35 + 18 * 0.4)
        << -0.01
        << QStringList{QStringLiteral("partial_binding_hardness_weight"), QStringLiteral("density_share"),
                       QStringLiteral("solubility_openness"), QStringLiteral("liquid_weakening")}
        << QList<int>{2, 2, 2, 2};
    QTest::addRow("above the band")
        << structureInsight(0.8, 0.8, 0.6, 0.1, 90.0) << 0.0
        << QStringList{QStringLiteral("partial_binding_hardness_weight"), QStringLiteral("preferred_band_above")}
        << QList<int>{2, 1};
}

void TestMetricInsightExplanation::structureLimits()
{
    QFETCH(RecipeCompositionInsight, insight);
    QFETCH(double, weakening);
    QFETCH(QStringList, ids);
    QFETCH(QList<int>, levels);

    AnalysisLedgers ledgers;
    ledgers.valid = true;
    ledgers.liquidWeakening = weakening;
    const MetricExplanationResult result = explain(DiagnosisMetric::Structure, insight, ledgers);
    QCOMPARE(idsOf(result.limits), ids);
    QCOMPARE(levelsOf(result.limits), levels);
    for (const MetricExplanationRow &row : result.limits) {
        QCOMPARE(row.rowKind, QStringLiteral("limit"));
        QCOMPARE(row.direction, InfluenceDirection::Down);
    }
    // The four shares are listed whatever the ledgers hold.
    QCOMPARE(idsOf(result.terms), (QStringList{QStringLiteral("binding"), QStringLiteral("hardness"),
                                               QStringLiteral("density"), QStringLiteral("water_absorption")}));
    QCOMPARE(idsOf(explain(DiagnosisMetric::Structure, insight).terms), idsOf(result.terms));
}

void TestMetricInsightExplanation::digestibilityListsFiveLargest()
{
    AnalysisLedgers ledgers;
    ledgers.valid = true;
    ledgers.processingBonus = 0.02;
    const QList<QPair<QString, double>> rows{{QStringLiteral("hemp"), -0.3},  {QStringLiteral("fishmeal"), 0.3},
                                             {QStringLiteral("birdfood"), -0.4}, {QStringLiteral("semolina"), 0.05},
                                             {QStringLiteral("casein"), 0.0},  {QStringLiteral("whey"), -0.01},
                                             {QStringLiteral("liver"), 0.1},   {QStringLiteral("robin"), -0.2}};
    for (const auto &r : rows)
        ledgers.digestibilityRows << DigestibilityLedgerRow{r.first, r.second};
    const Recipe recipe = recipeOf({recipeLine(QStringLiteral("Fishmeal"), 300.0, QStringLiteral("dry"),
                                               QStringLiteral("fishmeal"))});
    RecipeCompositionInsight insight;
    insight.digestibilityConfidence = 0.7;

    const MetricExplanationResult result = explain(DiagnosisMetric::Digestibility, insight, ledgers, recipe);
    QCOMPARE(idsOf(result.contributors), (QStringList{QStringLiteral("fishmeal"), QStringLiteral("liver"),
                                                      QStringLiteral("semolina"), QStringLiteral("casein"),
                                                      QStringLiteral("whey")}));
    QCOMPARE(levelsOf(result.contributors), (QList<int>{3, 3, 2, 0, 1}));
    for (const MetricExplanationRow &row : result.contributors) {
        QCOMPARE(row.direction, InfluenceDirection::Up); // also the negative weight of "whey"
        QCOMPARE(row.sourceKey, QStringLiteral("digestibility_line"));
        QCOMPARE(row.rowKind, QStringLiteral("ingredient"));
        QVERIFY(!row.detail.isEmpty());
    }
    QCOMPARE(result.contributors.first().label, QStringLiteral("Fishmeal"));
    QCOMPARE(idsOf(result.terms), QStringList{QStringLiteral("processing")});
    QCOMPARE(result.confidence, 0.7);

    ledgers.valid = false;
    const MetricExplanationResult without = explain(DiagnosisMetric::Digestibility, insight, ledgers, recipe);
    QVERIFY(without.contributors.isEmpty());
    QVERIFY(without.terms.isEmpty());
}

void TestMetricInsightExplanation::fatOilRows()
{
    const QList<ContributionRow> decomposition{
        fatRow(QStringLiteral("hemp_seed"), 8.0, 0.12),     fatRow(QStringLiteral("Salmon_Oil"), 10.0, 0.2),
        fatRow(QStringLiteral("salmon_oil"), 40.0, 0.5),    fatRow(QStringLiteral("tiger_nut"), 3.0, 0.049),
        fatRow(QStringLiteral("trace"), 1e-6, 0.0),         fatRow(QStringLiteral("peanut"), 5.0, 0.05),
        fatRow(QStringLiteral("no_share"), 4.0, std::nullopt), fatRow(QStringLiteral("sixth"), 2.0, 0.03)};
    const Recipe recipe = recipeOf({recipeLine(QStringLiteral("Hemp seed"), 100.0, QStringLiteral("dry"),
                                               QStringLiteral("hemp_seed"))});

    const QList<MetricExplanationRow> rows = fatOilContributorRows(decomposition, recipe, nullptr, 5, kEnglishNames);
    // Most fat first; the second spelling of salmon oil and the 1e-6 g row are left out; five at most.
    QCOMPARE(idsOf(rows), (QStringList{QStringLiteral("salmon_oil"), QStringLiteral("hemp_seed"),
                                       QStringLiteral("peanut"), QStringLiteral("no_share"), QStringLiteral("tiger_nut")}));
    QCOMPARE(levelsOf(rows), (QList<int>{3, 3, 2, 1, 1}));
    for (const MetricExplanationRow &row : rows) {
        QCOMPARE(row.direction, InfluenceDirection::Up);
        QCOMPARE(row.sourceKey, QStringLiteral("oil"));
        QCOMPARE(row.rowKind, QStringLiteral("ingredient"));
    }
    QCOMPARE(rows.at(1).label, QStringLiteral("Hemp seed"));
    QVERIFY2(rows.at(1).detail.contains(QStringLiteral("8")), qPrintable(rows.at(1).detail));
}

void TestMetricInsightExplanation::fatOilWithoutCatalog()
{
    const Recipe recipe = recipeOf({recipeLine(QStringLiteral("Salmon oil"), 30.0, QStringLiteral("liquid"),
                                               QStringLiteral("salmon_oil"))});
    RecipeCompositionInsight insight;
    insight.oilScore = 0.4;
    const MetricExplanationResult result = explainMetric(DiagnosisMetric::FatOil, insight, AnalysisLedgers(), recipe,
                                                         {}, nullptr, nullptr, kEnglishNames);
    QVERIFY(result.contributors.isEmpty());
    QCOMPARE(result.confidence, 0.0);
    QCOMPARE(result.rangeText, PropertyMetricSemantics::rangeStatusText(PreferredRangeStatus::Below,
                                                                        PropertyTarget::NormalFoodBoilie));
}

void TestMetricInsightExplanation::recipeQuality()
{
    RecipeCompositionInsight insight;
    insight.recipeQualityScore = 63.0;
    insight.bindingScore = 0.9;
    AnalysisLedgers ledgers;
    ledgers.valid = true;
    ledgers.digestibilityRows << DigestibilityLedgerRow{QStringLiteral("x"), 0.5};

    const MetricExplanationResult result = explain(DiagnosisMetric::RecipeQuality, insight, ledgers);
    const double score = ScorePresentation::calibratedQualityScore(63.0);
    QVERIFY(result.hasDisplayValue);
    QVERIFY2(std::abs(result.displayValue - score) < 1e-9,
             qPrintable(QStringLiteral("%1 vs %2").arg(result.displayValue).arg(score)));
    QCOMPARE(result.statusText, RecipeQualityDisplay::bandLabel(score));
    QVERIFY(result.rangeText.isEmpty());
    QVERIFY(result.contributors.isEmpty());
    QVERIFY(result.terms.isEmpty());
    QVERIFY(result.limits.isEmpty());
    QVERIFY(result.otherInfluences.isEmpty());

    const MetricExplanationResult overall = explain(DiagnosisMetric::Overall, insight, ledgers);
    QCOMPARE(overall.title, propertyLabel(DiagnosisMetric::Overall));
    QVERIFY(!overall.hasDisplayValue);
    QVERIFY(overall.interpretation.isEmpty());
}

void TestMetricInsightExplanation::findRecipeLine_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("line");

    QTest::addRow("id in other case") << QStringLiteral("SEMOLINA") << 1;
    QTest::addRow("name of a line without id") << QStringLiteral("my secret mix") << 2;
    QTest::addRow("canonical key of the id") << QStringLiteral("fish_meal") << 0;
    QTest::addRow("unknown") << QStringLiteral("tiger_nut") << -1;
    QTest::addRow("blank key") << QString() << -1;
}

void TestMetricInsightExplanation::findRecipeLine()
{
    QFETCH(QString, key);
    QFETCH(int, line);
    const Recipe recipe = recipeOf({recipeLine(QStringLiteral("Meal one"), 100.0, QStringLiteral("dry"), QStringLiteral("Fish Meal")),
                                    recipeLine(QStringLiteral("Semolina"), 200.0, QStringLiteral("dry"), QStringLiteral("semolina")),
                                    recipeLine(QStringLiteral("My Secret Mix"), 20.0)});
    const RecipeLine *found = MetricExplanation::findRecipeLine(recipe, key);
    QCOMPARE(found ? int(found - recipe.items.constData()) : -1, line);
}

void TestMetricInsightExplanation::knowledgeNotes_data()
{
    QTest::addColumn<MetricExplanationRow>("row");
    QTest::addColumn<DiagnosisMetric>("metric");
    QTest::addColumn<bool>("entryHasPlain");
    QTest::addColumn<QString>("sectionKey");
    QTest::addColumn<QString>("text");

    const QString what = QStringLiteral("Dried egg white: nearly pure egg protein. Sets hard.");
    const QString why = QStringLiteral("\u2022 Binds the dough\n\u2022 Hardens the bait");
    const QString whyExcerpt = QStringLiteral("Binds the dough Hardens the bait");

    QTest::addRow("empty detail takes the first section")
        << ingredientRow(QStringLiteral("egg_albumin"), QString()) << DiagnosisMetric::Digestibility << true
        << QStringLiteral("whatIsIt") << what;
    QTest::addRow("detail holding the excerpt in other case")
        << ingredientRow(QStringLiteral("egg_albumin"),
                         QStringLiteral("About 5 g. DRIED EGG WHITE: NEARLY PURE EGG PROTEIN. SETS HARD."))
        << DiagnosisMetric::Digestibility << true << QStringLiteral("whyUseIt") << whyExcerpt;
    // The first full stop lies at 40, past 20: the first sentence alone counts.
    QTest::addRow("first long sentence already in the detail")
        << ingredientRow(QStringLiteral("egg_albumin"),
                         QStringLiteral("dried egg white: nearly pure egg protein. Raises the index."))
        << DiagnosisMetric::Digestibility << true << QStringLiteral("whyUseIt") << whyExcerpt;
    QTest::addRow("detail inside the excerpt")
        << ingredientRow(QStringLiteral("egg_albumin"), QStringLiteral("egg protein"))
        << DiagnosisMetric::Digestibility << true << QStringLiteral("whyUseIt") << whyExcerpt;
    QTest::addRow("unrelated detail keeps the note")
        << ingredientRow(QStringLiteral("egg_albumin"), QStringLiteral("Counts as protein."))
        << DiagnosisMetric::FatOil << true << QStringLiteral("whatIsIt") << what;
    QTest::addRow("stale unit passed over for the next section")
        << ingredientRow(QStringLiteral("egg_albumin"), QString()) << DiagnosisMetric::Binding << true
        << QStringLiteral("duringCooking") << QStringLiteral("Sets fast.");
    QTest::addRow("limit rows get none")
        << [] {
               MetricExplanationRow r = ingredientRow(QStringLiteral("egg_albumin"), QString());
               r.rowKind = QStringLiteral("limit");
               return r;
           }()
        << DiagnosisMetric::Digestibility << true << QString() << QString();
    QTest::addRow("recipe quality has no sections")
        << ingredientRow(QStringLiteral("egg_albumin"), QString()) << DiagnosisMetric::RecipeQuality << true
        << QString() << QString();
    QTest::addRow("entry without plain knowledge")
        << ingredientRow(QStringLiteral("egg_albumin"), QString()) << DiagnosisMetric::Digestibility << false
        << QString() << QString();
    QTest::addRow("unknown ingredient") << ingredientRow(QStringLiteral("tiger_nut"), QString())
                                        << DiagnosisMetric::Digestibility << true << QString() << QString();
    QTest::addRow("blank id") << ingredientRow(QStringLiteral("  "), QString()) << DiagnosisMetric::Digestibility
                              << true << QString() << QString();
}

void TestMetricInsightExplanation::knowledgeNotes()
{
    QFETCH(MetricExplanationRow, row);
    QFETCH(DiagnosisMetric, metric);
    QFETCH(bool, entryHasPlain);
    QFETCH(QString, sectionKey);
    QFETCH(QString, text);

    const RecipeIngredientKnowledgeView view = viewOf(
        QStringLiteral("egg_albumin"),
        {unit(QStringLiteral("whatIsIt"), QStringLiteral("Dried egg white: nearly pure egg protein. Sets hard.")),
         unit(QStringLiteral("whyUseIt"), QStringLiteral("\u2022 Binds the dough\n\u2022 Hardens the bait")),
         unit(QStringLiteral("inTheDough"), QStringLiteral("Old dough text."), false),
         unit(QStringLiteral("duringCooking"), QStringLiteral("Sets fast.")),
         unit(QStringLiteral("watchOut"), QStringLiteral("\u2022 Rubbery when overdosed"))},
        entryHasPlain);
    attachKnowledgeNote(row, &view, metric);
    QCOMPARE(row.hasKnowledgeNote, !text.isEmpty());
    QCOMPARE(row.knowledgeSectionKey, sectionKey);
    QCOMPARE(row.knowledgeText, text);
}

void TestMetricInsightExplanation::notesOnlyOnContributors()
{
    // The line's id differs from the view's in spelling only: found through the canonical key.
    const RecipeIngredientKnowledgeView view =
        viewOf(QStringLiteral("Fish Meal"), {unit(QStringLiteral("whatIsIt"), QStringLiteral("Ground dried fish."))});
    AnalysisLedgers ledgers;
    ledgers.valid = true;
    ledgers.digestibilityRows << DigestibilityLedgerRow{QStringLiteral("fish_meal"), 0.2};
    const MetricExplanationResult result =
        explain(DiagnosisMetric::Digestibility, RecipeCompositionInsight(), ledgers, Recipe(), &view);
    QCOMPARE(result.contributors.size(), 1);
    QVERIFY(result.contributors.first().hasKnowledgeNote);
    QCOMPARE(result.contributors.first().knowledgeText, QStringLiteral("Ground dried fish."));
    for (const MetricExplanationRow &term : result.terms)
        QVERIFY(!term.hasKnowledgeNote);

    const MetricExplanationResult noView =
        explain(DiagnosisMetric::Digestibility, RecipeCompositionInsight(), ledgers, Recipe(), nullptr);
    QVERIFY(!noView.contributors.first().hasKnowledgeNote);
}

QTEST_GUILESS_MAIN(TestMetricInsightExplanation)
#include "TestMetricInsightExplanation.moc"

