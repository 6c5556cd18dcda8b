/*
 * Checks the knowledge JSON files in the build's data folder by loading them through the
 * production loaders and running the resulting rules over the showcase recipes plus one recipe
 * that must conflict. initTestCase runs first and fills the state the tests share: catalog ids,
 * active relationships and synergy records. The load tests compare what a loader kept with the raw
 * JSON, so a dropped record shows up as a count mismatch. The recipe tests draw on one data table
 * of recipe indexes and conflict flags. The last test compares the texts in the files with the
 * table from knowledgeFileTexts().
 */
#include "analysis/insights/RecipeInsightsService.h"
#include "analysis/insights/SynergyDatabase.h"
#include "analysis/knowledge/FunctionalSystemAnalyzer.h"
#include "analysis/knowledge/FunctionalSystemRegistry.h"
#include "analysis/knowledge/IngredientRelationshipDatabase.h"
#include "analysis/knowledge/IngredientRelationshipEvaluator.h"
#include "analysis/knowledge/InteractionFamilies.h"
#include "analysis/knowledge/KnowledgeFileTexts.h"
#include "analysis/knowledge/SynergyRecordsLoader.h"
#include "core/Recipe.h"
#include "platform/InstallDataPath.h"
#include "storage/ShowcaseRecipes.h"
#include "support/FixturePaths.h"

#include "../ShowcaseFixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

namespace {

// Uses the same folder that initTestCase sets as the data override, so raw reads and loader reads
// see the same files.
QString dataFile(const QString &name)
{
    return QDir(TestPaths::buildDataDir()).filePath(name);
}

// Gives an empty object when the file cannot be opened or holds no JSON object. Minimum counts in
// the tests, such as inFile >= 40, keep that case from passing as zero equals zero.
QJsonObject readObject(const QString &name)
{
    QFile file(dataFile(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A recipe that documents a conflict: sorbate is meant to preserve, the carbonate neutralises the acid it needs.
Recipe conflictRecipe()
{
    Recipe recipe;
    recipe.name = QStringLiteral("Sorbate with shell grit");
    recipe.baitType = BaitType::Boilie;
    recipe.extraWaterMlPerKg = 380.0;
    // The amounts are grams per kilogram and add up to 1000: 905 dry plus 95 liquid. The extra
    // water above is not part of that sum.
    const struct
    {
        const char *id;
        const char *kind;
        double grams;
    } lines[] = {{"semolina", "dry", 400},         {"soya_flour_full_fat", "dry", 300},
                 {"whole_egg_powder", "dry", 150}, {"calcium_carbonate", "dry", 50},
                 {"potassium_sorbate", "dry", 5},  {"propylene_glycol", "liquid", 95}};
    for (const auto &l : lines) {
        RecipeLine line;
        // No catalog position is given; synergyRefs finds the catalog row through ingredientId
        // instead.
        line.ingredientIndex = -1;
        line.ingredientId = QString::fromLatin1(l.id);
        line.name = line.ingredientId;
        line.type = recipeLineTypeFromWord(QString::fromLatin1(l.kind));
        line.gramsPerKg = l.grams;
        recipe.items.append(line);
    }
    return recipe;
}

// The conflict recipe has to stay last, because the data table marks the last index as the
// conflicting one. Tests receive an index and build this list again, so the order must be the same
// on each call.
QList<Recipe> recipesUnderTest()
{
    QList<Recipe> recipes = ShowcaseRecipes();
    recipes.append(conflictRecipe());
    return recipes;
}

} // namespace

/** Loads the shipped relationship, family, functional-system and synergy files through the product's loaders. */
class TestShippedKnowledgeRules : public QObject
{
    Q_OBJECT

private:
    ShowcaseFixture m_fixture;
    SynergyRecordsLoader m_synergies;
    // Trimmed catalog ids. The relationship loads receive them as the known ingredients, and the
    // synergy test checks record participants against them.
    QSet<QString> m_catalogIds;
    QList<IngredientRelationship> m_relationships;

    // Returns one reference per recipe line, in recipe order. A line whose id has no catalog row
    // keeps an empty category and no tags, so it can still match by key but not through a
    // category.
    QList<SynergyIngredientRef> synergyRefs(const Recipe &recipe) const
    {
        // Keyed as the composition analysis keys its lines: the catalog id, with the row's primary category.
        QList<SynergyIngredientRef> refs;
        for (const RecipeLine &line : recipe.items) {
            SynergyIngredientRef ref;
            ref.key = line.ingredientId;
            for (const Ingredient &row : m_fixture.catalog) {
                if (row.id == line.ingredientId) {
                    ref.primaryCategoryId = row.primaryCategoryId;
                    ref.tags = QStringList(row.tagIds.begin(), row.tagIds.end());
                    break;
                }
            }
            refs.append(ref);
        }
        return refs;
    }

private slots:
    void initTestCase();
    void relationshipsLoadValid();
    void familiesLoad();
    void relationshipsOnRecipes_data();
    void relationshipsOnRecipes();
    void functionalSystemsLoadValid();
    void functionalSystemsOnRecipes_data();
    void functionalSystemsOnRecipes();
    void synergyRecordsAllActive();
    void synergyEntriesOnRecipes_data();
    void synergyEntriesOnRecipes();
    void analysisShowsASynergyText_data();
    void analysisShowsASynergyText();
    void translationSourceListsEveryText();
};

// Qt Test runs this once before the test functions and skips them if a check here fails. The
// folder override comes first because the relationship load below names no file.
void TestShippedKnowledgeRules::initTestCase()
{
    setInstallDataDirOverride(TestPaths::buildDataDir());
    QVERIFY2(m_fixture.load(), qPrintable(m_fixture.error));
    for (const Ingredient &row : m_fixture.catalog)
        m_catalogIds.insert(row.id.trimmed());
    // Pins the number of distinct ids, so a lost row or two rows sharing an id after trimming
    // fails here. Adding a catalog ingredient means raising this number.
    QCOMPARE(m_catalogIds.size(), 518);
    IngredientRelationshipDatabase &relationships = IngredientRelationshipDatabase::instance();
    QVERIFY(relationships.load(QString(), m_catalogIds));
    m_relationships = relationships.activeRelationships();
    // The composition analysis looks beside its program; give it the shipped file before its first use.
    QVERIFY(RecipeInsightsService::synergyDatabase().ensureLoaded({dataFile(QStringLiteral("ingredient_synergies.json"))},
                                                                   true));
    // A second, separate load of the same file: the tests inspect these records directly and
    // compare them with what the analysis service shows.
    QVERIFY2(m_synergies.load(dataFile(QStringLiteral("ingredient_synergies.json"))),
             qPrintable(m_synergies.errors().join(QLatin1Char(' '))));
}

void TestShippedKnowledgeRules::relationshipsLoadValid()
{
    // A local database leaves the shared instance and m_relationships as initTestCase set them.
    IngredientRelationshipDatabase database;
    QVERIFY(database.load(dataFile(QStringLiteral("ingredient_relationships.json")), m_catalogIds));
    const RelationshipValidationResult validation = database.validation();
    QStringList issues;
    for (const RelationshipValidationIssue &issue : validation.issues)
        issues << issue.relationshipId + u' ' + issue.code + u' ' + issue.message;
    QVERIFY2(validation.valid, qPrintable(issues.join(u'\n')));
    // Stricter than the valid flag: an issue that leaves the result valid still fails the test.
    QVERIFY2(issues.isEmpty(), qPrintable(issues.join(u'\n')));
    const int inFile = readObject(QStringLiteral("ingredient_relationships.json"))[u"relationships"].toArray().size();
    // The minimum catches an emptied or unreadable file. The equality below then requires that no
    // relationship was dropped or left inactive: 45 in the file with one inactive would compare 44
    // with 45.
    QVERIFY(inFile >= 40);
    QCOMPARE(database.activeRelationships().size(), inFile);
}

void TestShippedKnowledgeRules::familiesLoad()
{
    // The relationship load reloads the families from the data folder; load the shipped file explicitly after it.
    QVERIFY(InteractionFamilies::instance().load(dataFile(QStringLiteral("interaction_families.json"))));
    const QJsonObject families = readObject(QStringLiteral("interaction_families.json"))[u"families"].toObject();
    QCOMPARE(InteractionFamilies::instance().familyCount(), families.size());
    for (const IngredientRelationship &r : m_relationships)
        for (const RelationshipParticipant &p : r.participants) {
            // A family is optional for a participant. Where one is named, the family's member list
            // must contain that participant's ingredient id, which keeps the two files in step.
            if (p.interactionFamilyId.isEmpty())
                continue;
            const QStringList members = InteractionFamilies::instance().members(p.interactionFamilyId);
            QVERIFY2(members.contains(p.ingredientId), qPrintable(r.relationshipId + u' ' + p.interactionFamilyId));
        }
}

void TestShippedKnowledgeRules::relationshipsOnRecipes_data()
{
    // The four recipe tests share one table, so a recipe added to recipesUnderTest() reaches them
    // all.
    synergyEntriesOnRecipes_data();
}

void TestShippedKnowledgeRules::relationshipsOnRecipes()
{
    QFETCH(int, index);
    QFETCH(bool, expectConflict);
    const Recipe recipe = recipesUnderTest().at(index);
    const IngredientRelationshipSnapshot snapshot =
        IngredientRelationshipEvaluator::evaluateRecipe(RelationshipRecipeInput::fromRecipe(recipe), m_relationships);
    // The evaluator has to report the whole list as candidates, including relationships that do
    // not apply to this recipe.
    QCOMPARE(snapshot.candidateRelationshipCount, m_relationships.size());
    QVERIFY2(snapshot.activeCount > 0, qPrintable(snapshot.coverageSummary));
    QStringList active;
    for (const DetectedInteraction &d : snapshot.detectedInteractions) {
        // Detected interactions in other states may lack participants, so the checks below apply
        // to active ones alone.
        if (d.activationState != RelationshipActivationState::Active)
            continue;
        active << d.relationshipId;
        QVERIFY2(!d.explanation.isEmpty(), qPrintable(d.relationshipId));
        QVERIFY2(d.missingParticipants.isEmpty(), qPrintable(d.relationshipId));
    }
    if (expectConflict) {
        // Looks for this rule by id as well as counting conflicts, since an unrelated conflict
        // could raise the count too. Renaming the rule in the file means changing the id here.
        QVERIFY(active.contains(QStringLiteral("preservation.alkaline_minerals_weaken_preservative")));
        QVERIFY(snapshot.conflictCount > 0);
    } else {
        QVERIFY2(snapshot.conflictCount == 0, qPrintable(snapshot.coverageSummary));
    }
}

void TestShippedKnowledgeRules::functionalSystemsLoadValid()
{
    // The shared instance loaded here is the one functionalSystemsOnRecipes reads. Qt Test runs
    // slots in declaration order, which puts this load first.
    FunctionalSystemRegistry &registry = FunctionalSystemRegistry::instance();
    QVERIFY(registry.load(QString(), QString(), {}));
    QStringList issues;
    // Gathers the issues of both the systems and the rules, so one failure message shows the
    // problems of either file.
    for (const FunctionalSystemValidationResult &v : {registry.systemsValidation(), registry.rulesValidation()})
        for (const FunctionalSystemValidationIssue &issue : v.issues)
            issues << issue.systemId + u' ' + issue.ruleId + u' ' + issue.code + u' ' + issue.message;
    QVERIFY2(registry.systemsValidation().valid && registry.rulesValidation().valid, qPrintable(issues.join(u'\n')));
    QVERIFY2(issues.isEmpty(), qPrintable(issues.join(u'\n')));
    // functionalSystemsOnRecipes expects the same 12, so adding or removing a system changes both
    // places.
    QCOMPARE(registry.activeSystems().size(), 12);
    const int rulesInFile = readObject(QStringLiteral("functional_system_rules.json"))[u"rules"].toArray().size();
    QVERIFY(rulesInFile >= 12);
    QCOMPARE(registry.activeRules().size(), rulesInFile);
}

void TestShippedKnowledgeRules::functionalSystemsOnRecipes_data()
{
    synergyEntriesOnRecipes_data();
}

void TestShippedKnowledgeRules::functionalSystemsOnRecipes()
{
    QFETCH(int, index);
    QFETCH(bool, expectConflict);
    const Recipe recipe = recipesUnderTest().at(index);
    // The analyzer input as the composition analysis fills it from its insight and relationship evaluation.
    const RecipeCompositionInsight insight =
        RecipeInsightsService::analyzeComposition(recipe, {}, m_fixture.config(), false);
    FunctionalSystemAnalysisInput input;
    input.bindingScore = insight.bindingScore;
    input.solubilityScore = insight.solubilityScore;
    input.digestibilityScore = insight.digestibilityScore;
    input.oilScore = insight.oilScore;
    input.leakageScore = insight.leakageScore;
    input.porosityScore = insight.porosityScore;
    input.structureScore = insight.structureScore;
    input.attractionScore = insight.attractionScore;
    // The analyzer's air content score is the insight's buoyancy score; the other scores have the
    // same name on both sides.
    input.airContentScore = insight.buoyancyScore;
    input.finishedProteinCoverage01 = insight.finishedProteinCoverage01;
    input.finishedFatCoverage01 = insight.finishedFatCoverage01;
    input.baitType = recipe.baitType;
    input.hasBaitType = true;
    input.relationships =
        IngredientRelationshipEvaluator::evaluateRecipe(RelationshipRecipeInput::fromRecipe(recipe), m_relationships);

    const FunctionalSystemRegistry &registry = FunctionalSystemRegistry::instance();
    const FunctionalSystemSnapshot snapshot =
        FunctionalSystemAnalyzer::analyze(input, registry.activeSystems(), registry.activeRules());
    // A system that cannot be evaluated must still appear in the result with its state, so the
    // count does not depend on the recipe.
    QCOMPARE(snapshot.systems.size(), 12);
    // A set across systems, because the checks below ask whether a rule fired anywhere, not in
    // which system or how often.
    QSet<QString> fired;
    for (const FunctionalSystemResult &system : snapshot.systems) {
        // These two systems must reach a real evaluation with some confidence for each recipe in
        // the table. The remaining ten are free to be not evaluable or not applicable.
        if (system.systemId == QLatin1String("Attraction") || system.systemId == QLatin1String("Binding")) {
            QVERIFY2(system.state != FunctionalSystemState::NotEvaluable
                         && system.state != FunctionalSystemState::NotApplicable,
                     qPrintable(system.systemId));
            QVERIFY2(system.confidence01 > 0.0, qPrintable(system.systemId));
        }
        for (const QString &rule : system.activatedRuleIds)
            fired.insert(rule);
    }
    // Expected for the conflict recipe as well as the showcases; on failure the message lists the
    // rules that did fire.
    QVERIFY2(fired.contains(QStringLiteral("fs.preservation.metadata_missing")),
             qPrintable(QStringList(fired.begin(), fired.end()).join(u' ')));
    // Every showcase carries active attraction pairings, so the soluble-attraction rule fires too;
    // the preservation fixture has none.
    QCOMPARE(fired.contains(QStringLiteral("fs.solubility.supports_attraction")), !expectConflict);
    QVERIFY(!snapshot.crossSystemEffects.isEmpty());
}

void TestShippedKnowledgeRules::synergyRecordsAllActive()
{
    QVERIFY2(m_synergies.errors().isEmpty(), qPrintable(m_synergies.errors().join(QLatin1Char(' '))));
    QCOMPARE(m_synergies.invalidCount(), 0);
    QCOMPARE(m_synergies.unresolvedCount(), 0);
    QCOMPARE(m_synergies.disabledCount(), 0);
    QVERIFY2(m_synergies.records().size() >= 60, qPrintable(QString::number(m_synergies.records().size())));
    // Closes the count from the other side: with 60 records and one in a further state, the two
    // active counts would add up to 59 and fail.
    QCOMPARE(m_synergies.activePositiveCount() + m_synergies.activeConflictCount(), m_synergies.records().size());
    QVERIFY(m_synergies.activeConflictCount() > 0);

    // The built-in semolina and egg albumen remark defers to its record.
    const QList<IngredientSynergyEntry> eggSemolina = m_synergies.buildEntries(
        {SynergyIngredientRef{QStringLiteral("semolina"), QStringLiteral("CEREAL"), {}},
         SynergyIngredientRef{QStringLiteral("egg_albumin"), QStringLiteral("BINDER"), {}}});
    // The ids are passed in the opposite order to the references above; coverage of a pair does
    // not depend on order.
    QVERIFY(synergyEntriesCoverPair(eggSemolina, QStringLiteral("egg_albumin"), QStringLiteral("semolina")));

    // Every ingredient a record names is a catalog row, so it can meet an analysed line.
    const QSet<QString> &ids = m_catalogIds;
    for (const IngredientSynergyRecord &record : m_synergies.records()) {
        QCOMPARE(record.status, SynergyRecordStatus::Active);
        // A participant may name a group instead of an ingredient, so either a known group or a
        // catalog id is accepted. The ingredients listed inside a group are not checked here.
        for (const QString &p : record.participants)
            QVERIFY2(m_synergies.groupIndex().hasGroup(p) || ids.contains(p), qPrintable(record.recordId + u' ' + p));
    }
}

void TestShippedKnowledgeRules::synergyEntriesOnRecipes_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("expectConflict");
    const QList<Recipe> recipes = recipesUnderTest();
    // The flag is true for the last index alone: with six recipes, index 5. The name goes through
    // "%s" so that a percent sign in it is not read as a format.
    for (int n = 0; n < recipes.size(); ++n)
        QTest::addRow("%s", qPrintable(recipes.at(n).name)) << n << (n == recipes.size() - 1);
}

void TestShippedKnowledgeRules::synergyEntriesOnRecipes()
{
    QFETCH(int, index);
    QFETCH(bool, expectConflict);
    const Recipe recipe = recipesUnderTest().at(index);
    const QList<IngredientSynergyEntry> entries = m_synergies.buildEntries(synergyRefs(recipe));
    int positive = 0;
    int conflict = 0;
    // Type 1 marks a conflict entry and other types count as positive. Both counters are int
    // variables, so the conditional yields the chosen one itself and the addition changes it.
    for (const IngredientSynergyEntry &e : entries)
        (e.type == 1 ? conflict : positive) += 1;
    // This holds for the conflict recipe too: it needs a positive pairing next to its conflict.
    QVERIFY2(positive > 0, qPrintable(recipe.name));
    if (expectConflict) {
        QVERIFY(conflict > 0);
        bool named = false;
        // The list comparison depends on order. buildEntries returns the ids sorted, so
        // calcium_carbonate has to stand before potassium_sorbate.
        for (const IngredientSynergyEntry &e : entries)
            named = named
                || (e.type == 1 && e.ingredientIds == QStringList{QStringLiteral("calcium_carbonate"),
                                                                  QStringLiteral("potassium_sorbate")});
        QVERIFY(named);
    } else {
        QCOMPARE(conflict, 0);
    }
}

void TestShippedKnowledgeRules::analysisShowsASynergyText_data()
{
    synergyEntriesOnRecipes_data();
}

void TestShippedKnowledgeRules::analysisShowsASynergyText()
{
    QFETCH(int, index);
    const Recipe recipe = recipesUnderTest().at(index);
    // The composition analysis loads the shipped file beside the test program and files the record texts.
    const RecipeCompositionInsight insight = RecipeInsightsService::analyzeComposition(recipe, {}, m_fixture.config(), false);
    // The record's key is compared with the displayed text itself, so this relies on the analysis
    // showing the source text untranslated.
    QSet<QString> recordTexts;
    for (const IngredientSynergyRecord &record : m_synergies.records())
        recordTexts.insert(record.explanationKey);
    QStringList shown;
    // A record's text may be filed under different headings, so the eight lists are joined and one
    // match in any of them is enough.
    for (const QStringList *list : {&insight.behaviourInsights, &insight.attractionDetails, &insight.nutritionDetails,
                                    &insight.structureDetails, &insight.warnings, &insight.formulationSuggestions,
                                    &insight.optimizationSuggestions, &insight.ingredientConflicts})
        shown += *list;
    bool found = false;
    for (const QString &text : std::as_const(shown))
        found = found || recordTexts.contains(text);
    QVERIFY2(found, qPrintable(shown.join(u'\n')));
}

void TestShippedKnowledgeRules::translationSourceListsEveryText()
{
    // Context and text are joined with a control character between them; without it, "ab" plus "c"
    // and "a" plus "bc" would become the same entry.
    QSet<QString> listed;
    for (const KnowledgeFileText &t : knowledgeFileTexts())
        listed.insert(QString::fromLatin1(t.context) + u'\x1f' + QString::fromUtf8(t.sourceText));
    QSet<QString> shipped;
    // Missing or blank fields are skipped, but a kept text is stored untrimmed. A trailing space
    // in the JSON therefore counts as a difference from the listed text.
    const auto add = [&shipped](const char *context, const QJsonValue &text) {
        if (!text.toString().trimmed().isEmpty())
            shipped.insert(QString::fromLatin1(context) + u'\x1f' + text.toString());
    };
    for (const QJsonValue &r : readObject(QStringLiteral("ingredient_relationships.json"))[u"relationships"].toArray())
        for (const QJsonValue &e : r[u"effects"].toArray()) {
            add("IngredientRelationship", e[u"explanationKey"]);
            add("IngredientRelationship", e[u"recommendationKey"]);
        }
    for (const QJsonValue &s : readObject(QStringLiteral("functional_systems.json"))[u"systems"].toArray()) {
        add("FunctionalSystem", s[u"displayNameKey"]);
        add("FunctionalSystem", s[u"descriptionKey"]);
    }
    for (const QJsonValue &r : readObject(QStringLiteral("functional_system_rules.json"))[u"rules"].toArray()) {
        add("FunctionalSystem", r[u"explanationKey"]);
        add("FunctionalSystem", r[u"limitationKey"]);
    }
    for (const QJsonValue &r : readObject(QStringLiteral("ingredient_synergies.json"))[u"records"].toArray())
        add("IngredientSynergy", r[u"explanationKey"]);
    // Guards the comparison below against files that could not be read. The set equality then
    // fails both for a shipped text that is not listed and for a listed text no file uses any
    // longer.
    QVERIFY(shipped.size() > 100);
    QCOMPARE(listed, shipped);
}

QTEST_GUILESS_MAIN(TestShippedKnowledgeRules)
#include "TestShippedKnowledgeRules.moc"
