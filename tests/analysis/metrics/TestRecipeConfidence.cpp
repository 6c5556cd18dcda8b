/*
 * Tests how RecipeConfidence grades the evidence behind a recipe's analysis. A small catalog and a
 * JSON file of intelligence records in a temporary folder supply the data; most tests send a
 * recipe and a composition insight through the local evaluate helper and compare the overall
 * value, factors, issues or strengths. Factor scores are weighted into one sum, which caps can
 * then lower. initTestCase has to install the folder before records are read, because fileRecords
 * keeps what it loaded first. Tests that switch the published snapshot or the default locale put
 * it back before the comparison that follows.
 */
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "core/Recipe.h"
#include "platform/InstallDataPath.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"
#include "support/ScopedSwitch.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>

using TestSupport::makeRecipe;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

/** A catalog row; `data` names what it carries: p protein, f fat, x fiber, d density, b explicit buoyancy. */
Ingredient row(const char *id, const char *name, const char *data)
{
    Ingredient ingredient;
    ingredient.id = QString::fromLatin1(id);
    ingredient.name = QString::fromLatin1(name);
    // A letter missing from data leaves its field unset, so "pf" gives a row with partial macros
    // and "" a row that resolves by id but carries no nutrients. The rows share the same values
    // because the tests turn on presence, not on amounts.
    const QByteArray flags(data);
    if (flags.contains('p'))
        ingredient.protein.set(60.0);
    if (flags.contains('f'))
        ingredient.fat.set(8.0);
    if (flags.contains('x'))
        ingredient.fiber.set(1.0);
    if (flags.contains('d'))
        ingredient.density.set(0.7);
    // The value and the explicit flag are set together. Maize flour has neither, so in a popup its
    // mass counts as having no buoyancy data.
    if (flags.contains('b')) {
        ingredient.buoyancyFactor = 0.4;
        ingredient.buoyancyFactorExplicit = true;
    }
    return ingredient;
}

// The rows differ in what they lack: nothing, buoyancy, fiber and density, or everything.
// InsightConfig takes a pointer to this list, so the list is static and outlives each evaluation.
const QList<Ingredient> &catalog()
{
    static const QList<Ingredient> rows{
        row("fishmeal", "Fishmeal", "pfxdb"),
        row("maize_flour", "Maize Flour", "pfxd"),
        row("milk_protein", "Milk Protein", "pf"),
        row("semolina", "Semolina", ""),
        row("cork_powder", "Cork Powder", "pfxdb"),
    };
    return rows;
}

/** The intelligence file the tests install: every catalog id but semolina, plus one custom id. */
const char kIntelligenceJson[] = R"({
  "fishmeal": {"binding": 0.3},
  "maize_flour": {"binding": 0.5},
  "milk_protein": {"binding": 0.6},
  "cork_powder": {"binding": 0.1},
  "custom_meal": {"binding": 0.2}
})";

// Fields not set here keep their defaults. Those defaults do not lower the score: with valid,
// coverage and confidence at their best, a complete boilie still reaches 1.0 overall.
RecipeCompositionInsight insightWithAmino(bool valid, double coverage, double confidence)
{
    RecipeCompositionInsight insight;
    insight.aminoLimiting.valid = valid;
    insight.aminoLimiting.coverage = coverage;
    insight.aminoLimiting.avgConfidence = confidence;
    return insight;
}

/** A boilie whose metadata earns every point. */
Recipe completeBoilie(Recipe recipe)
{
    // Eggs keep the hydration from being water only, and the purpose avoids the
    // missing_usage_purpose advisory. The lines stay as given, so a caller that wants no dry-total
    // cap has to make them add up to 1000 g.
    recipe.baitType = BaitType::Boilie;
    recipe.eggsPerKg = 4.0;
    recipe.usagePurpose = QStringLiteral("Feeding boilie");
    return recipe;
}

Recipe withBaitType(Recipe recipe, const char *baitType)
{
    recipe.baitType = baitTypeFromText(QString::fromLatin1(baitType));
    return recipe;
}

// The snapshot is left unset, so the evaluation reads the published records. Tests that need a
// snapshot of their own or no catalog call RecipeConfidence::evaluate directly.
RecipeConfidence evaluate(const Recipe &recipe, const RecipeCompositionInsight &insight)
{
    InsightConfig config;
    config.catalog = &catalog();
    return RecipeConfidence::evaluate(recipe, insight, config);
}

// The pointer leads into confidence.factors, so confidence has to outlive it. Null means that no
// factor has this id.
const RecipeConfidenceFactor *factor(const RecipeConfidence &confidence, const char *id)
{
    for (const RecipeConfidenceFactor &f : confidence.factors) {
        if (f.id == QLatin1String(id))
            return &f;
    }
    return nullptr;
}

// Writes each issue as code and severity, such as "empty_recipe:1", in list order, so one
// comparison covers presence, severity and order. In the expected lists 0 marks an advisory, 1 a
// gap and 2 a major gap.
QStringList issueCodes(const RecipeConfidence &confidence)
{
    QStringList codes;
    for (const RecipeConfidenceIssue &issue : confidence.issues)
        codes << issue.code + QLatin1Char(':') + QString::number(int(issue.severity));
    return codes;
}

QStringList strengthIds(const RecipeConfidence &confidence)
{
    QStringList ids;
    for (const RecipeConfidenceStrength &s : confidence.strengths)
        ids << s.id;
    return ids;
}

// The result points into the argument. A temporary may be passed only where the pointer is tested
// for null within the same expression, as evaluationReadsTheAnalysisRecords does.
const RecipeConfidenceIssue *findIssue(const RecipeConfidence &confidence, const QString &code)
{
    for (const RecipeConfidenceIssue &issue : confidence.issues) {
        if (issue.code == code)
            return &issue;
    }
    return nullptr;
}

/** The records of the intelligence file the tests install, read as the analysis reads it. */
const SharedAnalysisDataSnapshot &fileRecords()
{
    // Loaded at the first call and kept for the rest of the run; the static pointer also keeps
    // alive the snapshot behind the returned reference. A first call before initTestCase would
    // hold on to records from another folder.
    static const SharedAnalysisDataSnapshot::Ptr snapshot = SharedAnalysisDataSnapshot::loadFromDisk().snapshot;
    return *snapshot;
}

} // namespace

Q_DECLARE_METATYPE(Recipe)
Q_DECLARE_METATYPE(RecipeCompositionInsight)

class TestRecipeConfidence : public QObject
{
    Q_OBJECT

private:
    // The folder goes with the test object, after cleanupTestCase has cleared the override that
    // points to it.
    QTemporaryDir m_dataDir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dataDir.isValid());
        QFile file(m_dataDir.filePath(QStringLiteral("ingredient_intelligence.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(kIntelligenceJson);
        // Closing flushes the buffered write, so the whole JSON is on disk before the override
        // lets the loader see the folder.
        file.close();
        setInstallDataDirOverride(m_dataDir.path());
    }

    void cleanupTestCase() { setInstallDataDirOverride(QString()); }

    // rowCount, resolvedRows and neutralRows count identities, while duplicateRows counts lines.
    // One id on two lines therefore gives 1, 1, 0 and 2, with the id listed once among the
    // duplicate labels.
    void evidence_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<double>("totalMass");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("resolvedRows");
        QTest::addColumn<int>("neutralRows");
        QTest::addColumn<int>("duplicateRows");
        QTest::addColumn<QStringList>("unresolvedLabels");
        QTest::addColumn<QStringList>("neutralLabels");
        QTest::addColumn<QStringList>("missingMacroLabels");
        QTest::addColumn<QStringList>("missingDensityLabels");
        QTest::addColumn<QStringList>("duplicateLabels");
        QTest::addColumn<double>("completeMacroMass");
        QTest::addColumn<double>("partialMacroMass");

        QTest::addRow("one id on two lines: mass adds, identity counts once")
            << makeRecipe({{"fishmeal", "Fishmeal", "dry", 100}, {"fishmeal", "Fishmeal", "dry", 50}}) << 150.0
            << 1 << 1 << 0 << 2 << QStringList() << QStringList() << QStringList() << QStringList()
            << QStringList{"fishmeal"} << 150.0 << 0.0;
        // Without an id the name is the identity, and case, space and hyphen do not tell names
        // apart. The labels still keep both spellings. Neither appears among the missing macros or
        // density, because those lists name resolved ingredients only.
        QTest::addRow("Fish Meal and fish-meal are one custom identity")
            << makeRecipe({{"", "Fish Meal", "dry", 100}, {"", "fish-meal", "dry", 60}}) << 160.0 << 1 << 0 << 1
            << 2 << QStringList{"Fish Meal", "fish-meal"} << QStringList{"Fish Meal", "fish-meal"}
            << QStringList() << QStringList() << QStringList{"Fish Meal", "fish-meal"} << 0.0 << 0.0;
        // A line needs a positive amount to take part at all. The id stands here four times, but
        // only the 200 g line is left, so nothing counts as a duplicate.
        QTest::addRow("zero, negative and NaN lines count nowhere")
            << makeRecipe({{"fishmeal", "Fishmeal", "dry", 0},
                           {"fishmeal", "Fishmeal", "dry", -5},
                           {"fishmeal", "Fishmeal", "dry", kNaN},
                           {"fishmeal", "Fishmeal", "dry", 200}})
            << 200.0 << 1 << 1 << 0 << 0 << QStringList() << QStringList() << QStringList() << QStringList()
            << QStringList() << 200.0 << 0.0;
        QTest::addRow("unresolved name, resolved id without density")
            << makeRecipe({{"", "Mystery Mix", "dry", 100}, {"milk_protein", "Milk Protein", "dry", 300}})
            << 400.0 << 2 << 1 << 1 << 0 << QStringList{"Mystery Mix"} << QStringList{"Mystery Mix"}
            << QStringList() << QStringList{"milk_protein"} << QStringList() << 0.0 << 300.0;
        // Being in the catalog and having an intelligence record are separate questions: semolina
        // has only the first, custom_meal only the second. Each label is the id when there is one,
        // hence "custom_meal" and not "Custom Meal".
        QTest::addRow("resolved without macros is listed; custom id with intelligence is not neutral")
            << makeRecipe({{"semolina", "Semolina", "dry", 250}, {"custom_meal", "Custom Meal", "dry", 150}})
            << 400.0 << 2 << 1 << 1 << 0 << QStringList{"custom_meal"} << QStringList{"semolina"}
            << QStringList{"semolina"} << QStringList{"semolina"} << QStringList() << 0.0 << 0.0;
        // Lines with nothing to identify them are not merged, so two of them are two rows and no
        // duplicate. They count as unresolved and neutral, but there is no text to list them by.
        QTest::addRow("lines without id and name have no identity and no label")
            << makeRecipe({{"", "", "dry", 40}, {"", "", "dry", 60}}) << 100.0 << 2 << 0 << 2 << 0
            << QStringList() << QStringList() << QStringList() << QStringList() << QStringList() << 0.0 << 0.0;
    }
    void evidence()
    {
        QFETCH(Recipe, recipe);
        const ConfidenceEvidenceSummary e
            = RecipeConfidence::collectEvidence(recipe, &catalog(), &fileRecords().intelligence());
        QFETCH(double, totalMass);
        QVN_COMPARE_NEAR(e.totalMass, totalMass, 1e-9);
        // QTEST compares with the column of that name and needs the same type on both sides, hence
        // the casts to int.
        QTEST(int(e.rowCount), "rowCount");
        QTEST(int(e.resolvedRows), "resolvedRows");
        QTEST(int(e.neutralRows), "neutralRows");
        QTEST(int(e.duplicateRows), "duplicateRows");
        QTEST(e.unresolvedLabels, "unresolvedLabels");
        QTEST(e.neutralLabels, "neutralLabels");
        QTEST(e.missingMacroLabels, "missingMacroLabels");
        QTEST(e.missingDensityLabels, "missingDensityLabels");
        QTEST(e.duplicateLabels, "duplicateLabels");
        QFETCH(double, completeMacroMass);
        QFETCH(double, partialMacroMass);
        QVN_COMPARE_NEAR(e.completeMacroMass, completeMacroMass, 1e-9);
        QVN_COMPARE_NEAR(e.partialMacroMass, partialMacroMass, 1e-9);
        // Every row of a repeated identity is marked, the first one too.
        const int marked = int(std::count_if(e.rows.cbegin(), e.rows.cend(),
                                             [](const ConfidenceEvidenceRow &r) { return r.duplicate; }));
        QCOMPARE(marked, int(e.duplicateRows));
    }

    // Without a catalog even a known id stays unresolved, so the unresolved share is 1. Amino,
    // functional and metadata could still bring 0.55, and the cap for shares from 0.35 up holds
    // the result at 0.35.
    void missingCatalogLeavesEveryLineUnresolved()
    {
        const Recipe recipe = completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 600}}));
        const RecipeConfidence confidence
            = RecipeConfidence::evaluate(recipe, insightWithAmino(true, 1.0, 1.0), InsightConfig());
        QVERIFY(findIssue(confidence, QStringLiteral("unresolved_ingredient")));
        QVN_COMPARE_NEAR(confidence.overall, 0.35, 1e-12);
        QCOMPARE(confidence.factors.size(), 6);
    }

    // The last column is the level as a number, where 0 is the best: in these rows 0.93 gives 0,
    // 0.85 gives 1, 0.55 to 0.65 give 2, 0.35 and 0.50 give 3, and 0.06 gives 4.
    void overall_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<RecipeCompositionInsight>("insight");
        QTest::addColumn<double>("overall");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("level");

        const RecipeCompositionInsight strongAmino = insightWithAmino(true, 1.0, 1.0);
        // Everything unknown but the points every recipe earns, its own and its kind's: 0.15 × 0.4 = 0.06.
        Recipe unknown = makeRecipe({{"", "Mystery Mix", "dry", 500}, {"", "Other Mix", "dry", 500}});
        unknown.referenceProfileSelection.profileId = QStringLiteral("gone");
        unknown.referenceProfileSelection.status = ReferenceSelectionStatus::MissingProfile;
        // Caps only lower a value: with everything unresolved the cap would be 0.35, but the sum
        // of 0.06 stays as it is.
        QTest::addRow("all unresolved boilie") << unknown << insightWithAmino(true, 0.0, 0.0) << 0.06 << 6 << 4;

        // Shares of 1000 g: the unresolved custom line has intelligence, so only recognition caps.
        QTest::addRow("unresolved 0.35 caps at 0.35")
            << completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 650}, {"custom_meal", "", "dry", 350}}))
            << strongAmino << 0.35 << 35 << 3;
        // The uncapped sum is 0.45 × 0.85 + 0.55 = 0.9325, so the fall to 0.55 comes from the cap
        // alone. The limit of 0.15 is inclusive; the next row lies 0.0001 below it and keeps its
        // sum.
        QTest::addRow("unresolved 0.15 caps at 0.55")
            << completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 850}, {"custom_meal", "", "dry", 150}}))
            << strongAmino << 0.55 << 55 << 2;
        // 0.45 × 0.8501 (recognition, nutrition, physical) + 0.55 (amino, functional, metadata).
        QTest::addRow("unresolved 0.1499 is not capped")
            << completeBoilie(
                   makeRecipe({{"fishmeal", "Fishmeal", "dry", 850.1}, {"custom_meal", "", "dry", 149.9}}))
            << strongAmino << 0.932545 << 93 << 0;
        // Semolina resolves, so the unresolved cap stays out of play. It is the 0.25 of the mass
        // without an intelligence record that limits this row.
        QTest::addRow("neutral 0.25 caps at 0.65")
            << completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 750}, {"semolina", "Semolina", "dry", 250}}))
            << strongAmino << 0.65 << 65 << 2;
        // Complete recipe data does not make up for thin amino coverage on a boilie, even when the
        // confidence of that coverage is 1.0.
        QTest::addRow("boilie amino coverage below 0.40 caps at 0.60")
            << completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 1000}})) << insightWithAmino(true, 0.39, 1.0)
            << 0.60 << 60 << 2;
        // Popup: 0.22 + 0.05 + 0.10 + 0.48 × (0.5 × 0.65 + 0.35) + 0.15 = 0.844, capped.
        QTest::addRow("popup with buoyancy share 0.5 caps at 0.55")
            << withBaitType(makeRecipe({{"fishmeal", "Fishmeal", "dry", 500}, {"maize_flour", "Maize Flour", "dry", 500}}),
                            "popup")
            << RecipeCompositionInsight() << 0.55 << 55 << 2;
        // The dry lines as entered against the 1000 g basis the analysis rescales them to.
        QTest::addRow("dry lines 0.4 g over the basis are not capped")
            << completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 1000.4}})) << strongAmino << 1.0 << 100
            << 0;
        // The cap drops by the deviation's share of the basis: 150 g over gives 1 − 0.15 = 0.85,
        // and 500 g under in the next row gives 1 − 0.5 = 0.50.
        QTest::addRow("dry lines 150 g over the basis cap at 0.85")
            << completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 1150}})) << strongAmino << 0.85 << 85 << 1;
        QTest::addRow("dry lines at half the basis cap at 0.50")
            << completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 500}})) << strongAmino << 0.50 << 50 << 3;
        // 9000 g over would give 1 − 9 = −8, so the floor of 0.05 takes its place. The total of
        // the lines counts, not a single line.
        QTest::addRow("dry lines 10x the basis fall to the floor")
            << completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 9000}, {"fishmeal", "Fishmeal", "dry", 1000}}))
            << strongAmino << 0.05 << 5 << 4;
        // With explicit buoyancy on the whole mass, the 0.5 × 0.65 + 0.35 of the earlier popup row
        // becomes 1. The popup reaches 1.0 without eggs, a usage purpose or an amino result.
        QTest::addRow("popup with full buoyancy is not capped")
            << withBaitType(makeRecipe({{"fishmeal", "Fishmeal", "dry", 500}, {"cork_powder", "Cork Powder", "dry", 500}}),
                            "popup")
            << RecipeCompositionInsight() << 1.0 << 100 << 0;
    }
    void overall()
    {
        QFETCH(Recipe, recipe);
        QFETCH(RecipeCompositionInsight, insight);
        QFETCH(double, overall);
        const RecipeConfidence confidence = evaluate(recipe, insight);
        QVN_COMPARE_NEAR(confidence.overall, overall, 1e-9);
        QTEST(int(confidence.percent), "percent");
        QTEST(int(confidence.level), "level");
        QCOMPARE(confidence.factors.size(), 6);
        // The version is spelled out here and in detailsText, so a new methodology version has to
        // be entered in both.
        QCOMPARE(confidence.methodologyVersion, QStringLiteral("4.9.0"));
    }

    // A recipe without lines and one whose lines have no usable amount have to end in the same
    // result.
    void emptyRecipe_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addRow("no lines") << makeRecipe({});
        QTest::addRow("only zero, negative and NaN amounts")
            << makeRecipe({{"fishmeal", "Fishmeal", "dry", 0}, {"a", "A", "dry", -5}, {"b", "B", "dry", kNaN}});
    }
    void emptyRecipe()
    {
        QFETCH(Recipe, recipe);
        // The parent capture leaves the confidence lines to their switch.
        AnalysisLogCapture log;
        // The switch is turned on so that finding no lines shows that an empty recipe writes none,
        // not merely that logging was off.
        ScopedSwitch debug("QVN_RECIPE_CONFIDENCE_DEBUG", "1");
        const RecipeConfidence confidence = evaluate(recipe, RecipeCompositionInsight());
        QCOMPARE(confidence.overall, 0.0);
        // An empty recipe is not graded as poor: the level is NotApplicable and no factors are
        // listed, so 0 percent here means that there was nothing to judge.
        QCOMPARE(confidence.level, RecipeConfidenceLevel::NotApplicable);
        QCOMPARE(confidence.percent, 0);
        QVERIFY(confidence.factors.isEmpty());
        QVERIFY(confidence.strengths.isEmpty());
        QCOMPARE(issueCodes(confidence), QStringList{"empty_recipe:1"});
        QCOMPARE(confidence.issues.first().title, QStringLiteral("Empty recipe"));
        QCOMPARE(confidence.summary, QStringLiteral("No positive-mass ingredients to evaluate."));
        QCOMPARE(confidence.fingerprint, RecipeConfidence::computeFingerprint(recipe, 0, 0.0));
        QVERIFY(log.linesContaining(QStringLiteral("[RECIPE_CONFIDENCE")).isEmpty());
    }

    void factors_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<RecipeCompositionInsight>("insight");
        QTest::addColumn<QString>("factorId");
        QTest::addColumn<bool>("applicable");
        QTest::addColumn<double>("score");

        const Recipe complete = completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 1000}}));
        // A boilie without an amino result keeps the factor in the calculation, at a low 0.15. For
        // wafter and popup the factor is left out even when the result is perfect, as the next two
        // rows show.
        QTest::addRow("boilie without amino result scores 0.15 and counts")
            << complete << insightWithAmino(false, 0.0, 0.0) << "amino_data" << true << 0.15;
        QTest::addRow("wafter amino is not applicable")
            << withBaitType(complete, "wafter") << insightWithAmino(true, 1.0, 1.0) << "amino_data" << false << 0.0;
        QTest::addRow("popup amino is not applicable")
            << withBaitType(complete, "popup") << insightWithAmino(true, 1.0, 1.0) << "amino_data" << false << 0.0;
        // Milk protein has neither density nor buoyancy. A boilie gets 0 for it, while a wafter
        // with the same mix keeps 0.35 in the last row.
        QTest::addRow("boilie without density or buoyancy has no physical data")
            << completeBoilie(makeRecipe({{"milk_protein", "Milk Protein", "dry", 1000}})) << RecipeCompositionInsight()
            << "physical_data" << true << 0.0;
        Recipe waterOnly = completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 1000}}));
        // Eggs go back to 0 after completeBoilie has set them, which leaves water as the only
        // hydration and costs 0.15 of the metadata score.
        waterOnly.eggsPerKg = 0.0;
        waterOnly.extraWaterMlPerKg = 120.0;
        QTest::addRow("water-only hydration limits metadata to 0.85")
            << waterOnly << RecipeCompositionInsight() << "recipe_metadata" << true << 0.85;
        Recipe missingProfile = complete;
        missingProfile.referenceProfileSelection.profileId = QStringLiteral("gone");
        missingProfile.referenceProfileSelection.status = ReferenceSelectionStatus::MissingProfile;
        QTest::addRow("missing reference profile loses a metadata point")
            << missingProfile << RecipeCompositionInsight() << "recipe_metadata" << true << 0.8;
        RecipeCompositionInsight finished;
        // The finished-bait coverage weighs 0.45 and the recipe's own coverage, full here, weighs
        // 0.55: 0.4 × 0.45 + 0.55 = 0.73.
        finished.finishedProteinCoverage01 = 0.4;
        finished.finishedFatCoverage01 = 0.4;
        finished.finishedFiberCoverage01 = 0.4;
        QTest::addRow("finished-bait coverage blends into nutrition")
            << complete << finished << "nutrition_data" << true << 0.4 * 0.45 + 0.55;
        // Milk protein has no fiber value, so its half of the mix counts at 0.45 and the fishmeal
        // half in full: 0.5 + 0.225 = 0.725.
        QTest::addRow("partial macros count 0.45 of their share")
            << completeBoilie(makeRecipe({{"milk_protein", "Milk Protein", "dry", 500}, {"fishmeal", "Fishmeal", "dry", 500}}))
            << RecipeCompositionInsight() << "nutrition_data" << true << 0.5 + 0.45 * 0.5;
        RecipeCompositionInsight systems;
        systems.functionalSystems.balance.overallConfidence01 = 0.5;
        // Half the mass has an intelligence record and the functional-systems confidence is 0.5 as
        // well, so the blend is 0.2 + 0.3 = 0.5.
        QTest::addRow("functional-systems confidence blends into functional evidence")
            << completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 500}, {"semolina", "Semolina", "dry", 500}}))
            << systems << "functional_evidence" << true << 0.5 * 0.4 + 0.5 * 0.6;
        QTest::addRow("hookbait without buoyancy keeps an estimate floor")
            << withBaitType(makeRecipe({{"milk_protein", "Milk Protein", "dry", 1000}}), "wafter")
            << RecipeCompositionInsight() << "physical_data" << true << 0.35;
    }
    void factors()
    {
        QFETCH(Recipe, recipe);
        QFETCH(RecipeCompositionInsight, insight);
        QFETCH(QString, factorId);
        QFETCH(double, score);
        const RecipeConfidence confidence = evaluate(recipe, insight);
        // The byte array lives until the end of this statement, which is long enough: the returned
        // pointer leads into confidence, not into the id.
        const RecipeConfidenceFactor *f = factor(confidence, factorId.toLatin1().constData());
        QVERIFY(f);
        QTEST(f->applicable, "applicable");
        QVN_COMPARE_NEAR(f->score, score, 1e-9);
        if (!f->applicable) {
            QCOMPARE(f->level, RecipeConfidenceLevel::NotApplicable);
            QCOMPARE(f->notes, QStringList{"Not applicable to overall confidence for this bait type."});
        } else {
            // The level is compared with levelForValue of the expected score, which ties the two
            // together. The level limits themselves are exercised by the numbers in overall_data.
            QCOMPARE(f->level, RecipeConfidence::levelForValue(score, true));
        }
    }

    // Both lists are compared in the order the evaluation produced them, so reordering issues or
    // strengths breaks rows even if the contents stay the same.
    void gapsAndStrengths_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<RecipeCompositionInsight>("insight");
        QTest::addColumn<QStringList>("issues");
        QTest::addColumn<QStringList>("strengths");

        const Recipe fish = completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 1000}}));
        RecipeCompositionInsight referenced = insightWithAmino(true, 0.9, 0.8);
        referenced.aminoLimiting.primarySourceReference = QStringLiteral("Feed tables 2019");
        referenced.functionalSystems.balance.overallConfidence01 = 0.8;
        QTest::addRow("fully backed boilie: strengths only")
            << fish << referenced << QStringList()
            << QStringList{"full_catalog_recognition", "complete_macro_coverage", "high_amino_coverage",
                           "referenced_amino_sources", "no_neutral_fallbacks", "strong_functional_systems_evidence",
                           "complete_preparation_metadata"};
        QTest::addRow("amino 0.10 at confidence 0.30")
            << fish << insightWithAmino(true, 0.10, 0.30)
            << QStringList{"missing_amino_profile:2", "low_confidence_amino_source:1"}
            << QStringList{"full_catalog_recognition", "complete_macro_coverage", "no_neutral_fallbacks",
                           "complete_preparation_metadata"};
        // With a confidence of exactly 0 only the missing profile is reported. The low-confidence
        // gap of the row above needs a value that is low but greater than 0.
        QTest::addRow("amino 0.10 at confidence 0")
            << fish << insightWithAmino(true, 0.10, 0.0) << QStringList{"missing_amino_profile:2"}
            << QStringList{"full_catalog_recognition", "complete_macro_coverage", "no_neutral_fallbacks",
                           "complete_preparation_metadata"};
        // An invalid result stays silent here, although the amino_data factor then scores 0.15.
        // The loss shows in the factor and not in the gap list.
        QTest::addRow("invalid amino result raises no amino gap")
            << fish << insightWithAmino(false, 0.0, 0.2) << QStringList()
            << QStringList{"full_catalog_recognition", "complete_macro_coverage", "no_neutral_fallbacks",
                           "complete_preparation_metadata"};
        QTest::addRow("unresolved 0.149 is a gap")
            << completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 851}, {"custom_meal", "", "dry", 149}}))
            << insightWithAmino(true, 1.0, 1.0) << QStringList{"unresolved_ingredient:1"}
            << QStringList{"high_amino_coverage", "no_neutral_fallbacks", "complete_preparation_metadata"};
        // 0.15 raises the severity from 1 to 2, the same inclusive limit at which the overall
        // value is capped at 0.55.
        QTest::addRow("unresolved 0.15 is a major gap")
            << completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 850}, {"custom_meal", "", "dry", 150}}))
            << insightWithAmino(true, 1.0, 1.0) << QStringList{"unresolved_ingredient:2"}
            << QStringList{"high_amino_coverage", "no_neutral_fallbacks", "complete_preparation_metadata"};
        // Only the 100 g of fishmeal have explicit buoyancy, a share of 0.1, and the 800 g of milk
        // protein have no density, which leaves 0.2 covered. Milk protein also lacks fiber, so the
        // macro strength is gone.
        QTest::addRow("popup missing buoyancy and density")
            << withBaitType(makeRecipe({{"fishmeal", "Fishmeal", "dry", 100},
                                        {"maize_flour", "Maize Flour", "dry", 100},
                                        {"milk_protein", "Milk Protein", "dry", 800}}),
                            "popup")
            << RecipeCompositionInsight() << QStringList{"missing_buoyancy:2", "missing_density:1"}
            << QStringList{"full_catalog_recognition", "no_neutral_fallbacks", "complete_preparation_metadata"};
        // The same mix is capped at 0.55 in overall_data. The cap still applies at a buoyancy
        // share of 0.5, while the gap does not.
        QTest::addRow("popup at buoyancy 0.5 has no buoyancy gap")
            << withBaitType(makeRecipe({{"fishmeal", "Fishmeal", "dry", 500}, {"maize_flour", "Maize Flour", "dry", 500}}),
                            "popup")
            << RecipeCompositionInsight() << QStringList()
            << QStringList{"full_catalog_recognition", "complete_macro_coverage", "no_neutral_fallbacks",
                           "complete_preparation_metadata"};
        Recipe wafter = withBaitType(makeRecipe({{"cork_powder", "Cork Powder", "dry", 1000}}), "wafter");
        // The purpose is emptied outright, and the wafter still earns the metadata strength and
        // gets no advisory.
        wafter.usagePurpose.clear();
        QTest::addRow("wafter never misses a usage purpose")
            << wafter << RecipeCompositionInsight() << QStringList()
            << QStringList{"full_catalog_recognition", "complete_macro_coverage", "explicit_buoyancy_coverage",
                           "no_neutral_fallbacks", "complete_preparation_metadata"};
        // The two lines add up to 1000 g, so the total raises nothing and the repeated id is left
        // as a finding of its own. The four advisories have severity 0, and
        // complete_preparation_metadata is missing from the strengths.
        Recipe plain = makeRecipe({{"fishmeal", "Fishmeal", "dry", 600}, {"fishmeal", "Fishmeal", "dry", 400}});
        plain.extraWaterMlPerKg = 100.0;
        plain.referenceProfileSelection.profileId = QStringLiteral("gone");
        plain.referenceProfileSelection.status = ReferenceSelectionStatus::MissingProfile;
        QTest::addRow("advisories: duplicate, usage, water only, reference profile")
            << plain << RecipeCompositionInsight()
            << QStringList{"duplicate_ingredient_identity:0", "missing_usage_purpose:0", "water_only_hydration:0",
                           "reference_profile_unavailable:0"}
            << QStringList{"full_catalog_recognition", "complete_macro_coverage", "no_neutral_fallbacks"};
        // 15 g off the basis is a gap and 40 g off, in the next row, a major one. The strengths
        // match those of the fully backed boilie, since the total has no bearing on them.
        QTest::addRow("dry lines 15 g off the basis are a gap")
            << completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 1015}})) << referenced
            << QStringList{"dry_total_off_kilogram:1"}
            << QStringList{"full_catalog_recognition", "complete_macro_coverage", "high_amino_coverage",
                           "referenced_amino_sources", "no_neutral_fallbacks", "strong_functional_systems_evidence",
                           "complete_preparation_metadata"};
        QTest::addRow("dry lines 40 g off the basis are a major gap")
            << completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 1040}})) << referenced
            << QStringList{"dry_total_off_kilogram:2"}
            << QStringList{"full_catalog_recognition", "complete_macro_coverage", "high_amino_coverage",
                           "referenced_amino_sources", "no_neutral_fallbacks", "strong_functional_systems_evidence",
                           "complete_preparation_metadata"};
        // Shares are taken from the total as entered: 1000 g of 10000 g is 0.1, below 0.15, so the
        // unresolved line stays at severity 1. The wrong total comes first in the list.
        QTest::addRow("dry lines 10x the basis are a major gap, named first")
            << completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 9000}, {"custom_meal", "", "dry", 1000}}))
            << insightWithAmino(true, 1.0, 1.0) << QStringList{"dry_total_off_kilogram:2", "unresolved_ingredient:1"}
            << QStringList{"high_amino_coverage", "no_neutral_fallbacks", "complete_preparation_metadata"};
        // Semolina carries 400 of 1000 g. That share of 0.4 without a record is a major gap, and
        // the 0.6 left with complete macros falls short of 0.70, which is a gap.
        QTest::addRow("missing macros below 0.70 complete")
            << completeBoilie(makeRecipe({{"semolina", "Semolina", "dry", 400}, {"fishmeal", "Fishmeal", "dry", 600}}))
            << RecipeCompositionInsight()
            << QStringList{"neutral_intelligence_defaults:2", "missing_macro_fields:1"}
            << QStringList{"full_catalog_recognition", "complete_preparation_metadata"};
    }
    void gapsAndStrengths()
    {
        QFETCH(Recipe, recipe);
        QFETCH(RecipeCompositionInsight, insight);
        const RecipeConfidence confidence = evaluate(recipe, insight);
        QTEST(issueCodes(confidence), "issues");
        QTEST(strengthIds(confidence), "strengths");
    }

    void gapTexts()
    {
        // Three unresolved identities carrying 0.2 of the mix.
        const Recipe recipe = completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 800},
                                                         {"custom_meal", "", "dry", 100},
                                                         {"", "Mystery Mix", "dry", 60},
                                                         {"", "Other Mix", "dry", 40}}));
        // A coverage of 0.3 is reported as partial_amino_coverage, where 0.10 in the rows above
        // gave missing_amino_profile.
        const RecipeConfidence confidence = evaluate(recipe, insightWithAmino(true, 0.3, 0.9));
        const RecipeConfidenceIssue *unresolved = findIssue(confidence, QStringLiteral("unresolved_ingredient"));
        QVERIFY(unresolved);
        QCOMPARE(unresolved->message,
                 QStringLiteral("3 ingredient(s) representing 20% of the mix are not fully resolved to catalog data. "
                                "Related analysis may rely on defaults."));
        // Ingredients are named by id where there is one and by name otherwise. Their masses, 100
        // + 60 + 40 = 200 g of 1000 g, give the 20% in the message.
        QCOMPARE(unresolved->ingredients, (QStringList{"custom_meal", "Mystery Mix", "Other Mix"}));
        QVN_COMPARE_NEAR(unresolved->affectedMass, 200.0, 1e-9);
        const RecipeConfidenceIssue *partial = findIssue(confidence, QStringLiteral("partial_amino_coverage"));
        QVERIFY(partial);
        QCOMPARE(partial->message,
                 QStringLiteral("Amino data coverage is 30%. Limiting-amino conclusions are provisional."));
    }

    void fingerprint()
    {
        const Recipe recipe = makeRecipe({{"fishmeal", "Fishmeal", "dry", 400},
                                          {"maize_flour", "Maize Flour", "dry", 350},
                                          {"", "Mystery Mix", "dry", 250}});
        const QString base = RecipeConfidence::computeFingerprint(recipe, 0, 0.5);
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$")).match(base).hasMatch(), qPrintable(base));

        // The order of the lines is not part of what the fingerprint covers, so the same lines
        // reversed have to give the same text.
        Recipe reordered = recipe;
        std::reverse(reordered.items.begin(), reordered.items.end());
        QCOMPARE(RecipeConfidence::computeFingerprint(reordered, 0, 0.5), base);

        // A change of a millionth in one amount or in the overall value already gives another
        // fingerprint, so numbers must not be rounded coarsely on the way in. The second argument
        // counts as well.
        Recipe nudged = recipe;
        nudged.items[1].gramsPerKg += 0.000001;
        QVERIFY(RecipeConfidence::computeFingerprint(nudged, 0, 0.5) != base);
        QVERIFY(RecipeConfidence::computeFingerprint(recipe, 0, 0.500001) != base);
        QVERIFY(RecipeConfidence::computeFingerprint(recipe, 2, 0.5) != base);

        // Lines alike but for a NaN amount still sort the same whatever their order.
        Recipe withNaN = makeRecipe({{"fishmeal", "Fishmeal", "dry", kNaN},
                                     {"fishmeal", "Fishmeal", "dry", 10},
                                     {"fishmeal", "Fishmeal", "dry", kNaN},
                                     {"fishmeal", "Fishmeal", "dry", -0.0},
                                     {"fishmeal", "Fishmeal", "dry", 0.0}});
        const QString nanPrint = RecipeConfidence::computeFingerprint(withNaN, 0, 0.0);
        for (int i = 0; i < 5; ++i) {
            // NaN compares false with each number and -0.0 equals 0.0, so a sort by plain < on the
            // amount would let the input order show through. The five rotations go through each
            // cyclic order, and the last one restores the first.
            std::rotate(withNaN.items.begin(), withNaN.items.begin() + 1, withNaN.items.end());
            QCOMPARE(RecipeConfidence::computeFingerprint(withNaN, 0, 0.0), nanPrint);
        }
        // Numbers are written with a point whatever the locale.
        const QLocale previous;
        // German writes a decimal comma. The default locale holds for the whole process, so it is
        // put back before the QCOMPARE, which could leave the function early.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString underGerman = RecipeConfidence::computeFingerprint(recipe, 0, 0.5);
        QLocale::setDefault(previous);
        QCOMPARE(underGerman, base);

        // The evaluation stores the fingerprint of its own overall value.
        const RecipeConfidence evaluated = evaluate(recipe, RecipeCompositionInsight());
        // The recipe is evaluated first, because its overall value is one of the inputs of the
        // fingerprint.
        QCOMPARE(evaluated.fingerprint, RecipeConfidence::computeFingerprint(recipe, 0, evaluated.overall));
    }

    void detailsText()
    {
        RecipeConfidence confidence;
        confidence.level = RecipeConfidenceLevel::Limited;
        confidence.percent = 42;
        confidence.summary = QStringLiteral("Analysis relies on partial evidence; review data gaps.");
        // Five gaps go in and only the first three come out, while both strengths are printed. The
        // methodology line appears although this test does not set a version.
        for (const char *title : {"Gap A", "Gap B", "Gap C", "Gap D", "Gap E"}) {
            RecipeConfidenceIssue issue;
            issue.title = QString::fromLatin1(title);
            confidence.issues << issue;
        }
        for (const char *title : {"Strong A", "Strong B"})
            confidence.strengths << RecipeConfidenceStrength{QString(), QString::fromLatin1(title), QString()};
        QCOMPARE(RecipeConfidence::detailsText(confidence),
                 QStringLiteral("Recipe Confidence\nLimited — 42%\n"
                                "Analysis relies on partial evidence; review data gaps.\nMethodology: 4.9.0\n"
                                "- Gap A\n- Gap B\n- Gap C\n+ Strong A\n+ Strong B"));
    }

    // The confidence qualifies the figures of one analysis, so it reads the records that
    // analysis read: the snapshot of its request, else the published one, never a copy of
    // the data folder's file of its own.
    void evaluationReadsTheAnalysisRecords_data()
    {
        QTest::addColumn<bool>("inRequest");
        QTest::addRow("the request's snapshot") << true;
        QTest::addRow("the published snapshot") << false;
    }
    void evaluationReadsTheAnalysisRecords()
    {
        QFETCH(bool, inRequest);
        const Recipe recipe = completeBoilie(makeRecipe({{"semolina", "Semolina", "dry", 1000}}));
        const QString neutral = QStringLiteral("neutral_intelligence_defaults");
        // The data folder's file has no semolina record.
        QVERIFY(findIssue(evaluate(recipe, insightWithAmino(true, 1.0, 1.0)), neutral));

        // A record with default values is enough to clear the gap: what counts is that one exists
        // for the id, not what it holds.
        const SharedAnalysisDataSnapshot::Ptr withSemolina
            = SharedAnalysisDataSnapshot::create({{QStringLiteral("semolina"), IngredientIntelligence()}});
        InsightConfig config;
        config.catalog = &catalog();
        if (inRequest)
            config.snapshot = withSemolina;
        else
            QVERIFY(SharedAnalysisDataSnapshot::publish(withSemolina));
        const RecipeConfidence confidence = RecipeConfidence::evaluate(recipe, insightWithAmino(true, 1.0, 1.0), config);
        // Publishing affects the whole process. The records from disk are put back before the
        // final check, which may leave the function; otherwise later tests would find a record for
        // semolina and none for fishmeal.
        if (!inRequest)
            QVERIFY(SharedAnalysisDataSnapshot::publish(SharedAnalysisDataSnapshot::loadFromDisk().snapshot));
        QVERIFY2(!findIssue(confidence, neutral), qPrintable(issueCodes(confidence).join(QLatin1Char(','))));
    }

    void debugLines()
    {
        // The parent capture leaves the confidence lines to their switch.
        AnalysisLogCapture log;
        ScopedSwitch debug("QVN_RECIPE_CONFIDENCE_DEBUG", "1");
        const Recipe recipe
            = completeBoilie(makeRecipe({{"fishmeal", "Fishmeal", "dry", 650}, {"custom_meal", "", "dry", 350}}));
        const RecipeConfidence confidence = evaluate(recipe, insightWithAmino(true, 1.0, 1.0));
        // The closing bracket and the space keep the _DIM lines out of this search. Those are
        // counted at the end, one for each of the six factors.
        const QStringList head = log.linesContaining(QStringLiteral("[RECIPE_CONFIDENCE] "));
        QCOMPARE(head.size(), 1);
        QVERIFY2(head.first().contains(QStringLiteral(" bait=0 ")), qPrintable(head.first()));
        // 350 of 1000 g unresolved is exactly the 0.35 limit. custom_meal has a record and the dry
        // total is on the basis, so this is the single cap named.
        QVERIFY2(head.first().contains(QStringLiteral(" caps=unresolved_ge_35 ")), qPrintable(head.first()));
        QVERIFY2(head.first().endsWith(QStringLiteral("fingerprint=") + confidence.fingerprint),
                 qPrintable(head.first()));
        QCOMPARE(log.linesContaining(QStringLiteral("[RECIPE_CONFIDENCE_DIM]")).size(), 6);
    }
};

QTEST_GUILESS_MAIN(TestRecipeConfidence)
#include "TestRecipeConfidence.moc"
