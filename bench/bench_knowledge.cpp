// Knowledge rules on the analysis hot path: the relationship evaluation that
// every composition analysis runs, the synergy entries of a recipe and the
// functional-system analysis.
#include "analysis/knowledge/FunctionalSystem.h"
#include "analysis/knowledge/FunctionalSystemAnalyzer.h"
#include "analysis/knowledge/IngredientRelationshipEvaluator.h"
#include "analysis/knowledge/SynergyRecordsLoader.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Times three knowledge evaluations on generated data, each with its inputs prepared before the
// timed loop. The recipe and the relationships draw their ids from the same helper, which is what
// lets them match. The synergy benchmark goes through a temporary JSON file because its loader
// takes a path, and only building the entries is timed. The functional-system benchmark assembles
// definitions, rules and scores directly in memory.
constexpr int kLines = 40;
constexpr int kRelationships = 300;
constexpr int kRecords = 200;
constexpr int kRefs = 30;

// Pads the number to three digits, so 7 gives ingredient_007. Recipe lines, participants and
// synergy records all use this form and would stop matching if one of them built its ids
// differently.
QString lineId(int i)
{
    return QStringLiteral("ingredient_%1").arg(i, 3, 10, QLatin1Char('0'));
}

// Forty lines of 25 g make 1000 g, and forty times 2.5 percent makes 100, so grams and percentages
// agree. Changing kLines alone would break that.
RelationshipRecipeInput makeInput()
{
    RelationshipRecipeInput input;
    for (int i = 0; i < kLines; ++i) {
        RelationshipIngredientAmount amount;
        amount.ingredientId = lineId(i);
        amount.grams = 25.0;
        amount.hasGrams = true;
        amount.percent = 2.5;
        amount.hasPercent = true;
        input.amounts.append(amount);
    }
    input.baitType = BaitType::Boilie;
    input.hasBaitType = true;
    return input;
}

// Participants spread over twice the recipe's ingredients, so about a quarter
// of the relationships match fully, half partly; each has a bait-type and an
// amount condition and an explanation to clean.
QList<IngredientRelationship> makeRelationships()
{
    QList<IngredientRelationship> list;
    for (int i = 0; i < kRelationships; ++i) {
        IngredientRelationship r;
        r.relationshipId = QStringLiteral("rel_%1").arg(i, 3, 10, QLatin1Char('0'));
        r.specificity = i % 3;
        r.priority = i % 7;
        for (int p = 0; p < 2; ++p) {
            RelationshipParticipant participant;
            // Numbers run from 0 to 79 while the recipe holds 0 to 39. Relationship 0 names 0 and
            // 13, both present; relationship 5 names 35 and 48, one present; relationship 6 names
            // 42 and 55, neither. The 10 g minimum is below the 25 g of every line, so presence
            // decides the match, not the amount.
            participant.ingredientId = lineId((i * 7 + p * 13) % (2 * kLines));
            participant.minimumAmountG = 10.0;
            r.participants.append(participant);
        }
        RelationshipCondition bait;
        bait.conditionType = QStringLiteral("bait_type");
        bait.baitTypes = {QStringLiteral("boilie"), QStringLiteral("pop_up")};
        RelationshipCondition amount;
        amount.conditionType = QStringLiteral("max_pct");
        amount.requiredIngredientIds = {r.participants.first().ingredientId};
        // Recipe lines sit at 2.5 percent, well under this limit.
        amount.threshold = 10.0;
        r.conditions = {bait, amount};
        RelationshipEffect effect;
        effect.explanationKey = QStringLiteral("These two work together; documented in QVN internal rules.");
        r.effects = {effect};
        r.functionalDomains = {FunctionalDomain::Binding, FunctionalDomain::Attraction};
        r.evidence = {RelationshipEvidence()};
        // Every tenth relationship supersedes its successor: rel_000 names rel_001, and the last,
        // rel_290, names rel_291, so the target is always in the list.
        if (i % 10 == 0)
            r.supersedesRelationshipIds = {QStringLiteral("rel_%1").arg(i + 1, 3, 10, QLatin1Char('0'))};
        list.append(r);
    }
    return list;
}

void BM_EvaluateRecipe(benchmark::State &state)
{
    const RelationshipRecipeInput input = makeInput();
    const QList<IngredientRelationship> relationships = makeRelationships();
    for (auto _ : state) {
        IngredientRelationshipSnapshot snapshot = IngredientRelationshipEvaluator::evaluateRecipe(input, relationships);
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_EvaluateRecipe)->Unit(benchmark::kMicrosecond);

void BM_BuildSynergyEntries(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ingredient_synergies.json"));
    QByteArray json = R"({"groups": {"marine": {"matchPrimaryCategoryId": "MARINE"}}, "records": [)";
    for (int i = 0; i < kRecords; ++i) {
        const QByteArray a = lineId(i % 60).toUtf8();
        // Every fifth record pairs an ingredient with the marine group instead of a second
        // ingredient: record 5 joins ingredient_005 to the group, record 1 joins ingredient_001 to
        // ingredient_012. The two numbers differ by 10 * i + 1, which is never a multiple of 60,
        // so no record pairs an ingredient with itself.
        const QByteArray b = i % 5 == 0 ? QByteArray("marine") : lineId((i * 11 + 1) % 60).toUtf8();
        json += (i ? "," : "") + QByteArray(R"({"recordId": "r)") + QByteArray::number(i) + R"(", "type": ")"
            + (i % 4 == 0 ? "conflict" : "positive") + R"(", "participants": [")" + a + R"(", ")" + b
            + R"("], "explanationKey": "k"})";
    }
    json += "]}";
    QFile file(path);
    // Comparing the written length with the buffer size catches a short write as well as an
    // outright error.
    if (!file.open(QIODevice::WriteOnly) || file.write(json) != json.size()) {
        state.SkipWithError("cannot write the synergy file");
        return;
    }
    // Closing flushes the buffered text to disk before the loader opens the same path; without it
    // the loader could see an incomplete file.
    file.close();
    SynergyRecordsLoader loader;
    if (!loader.load(path)) {
        state.SkipWithError("synergy file did not load");
        return;
    }
    QList<SynergyIngredientRef> refs;
    // Takes the even numbers 0 to 58 in upper case, whereas the records hold them in lower case.
    // Ten of the thirty refs are marine, and four tags repeat across them.
    for (int i = 0; i < kRefs; ++i)
        refs.append({lineId(i * 2).toUpper(), i % 3 == 0 ? QStringLiteral("marine") : QStringLiteral("cereal"),
                     {QStringLiteral("tag_%1").arg(i % 4)}});
    for (auto _ : state) {
        QList<IngredientSynergyEntry> entries = loader.buildEntries(refs);
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_BuildSynergyEntries)->Unit(benchmark::kMicrosecond);

// Twelve systems and thirty rules spread over the conditions, with the input
// of a typical boilie and a few detected interactions.
void BM_AnalyzeFunctionalSystems(benchmark::State &state)
{
    const QStringList ids = FunctionalSystem::allSystemIds();
    QList<FunctionalSystemDefinition> systems;
    for (const QString &id : ids) {
        FunctionalSystemDefinition d;
        d.systemId = id;
        d.displayNameKey = id;
        d.relevantAnalyticalProperties = {QStringLiteral("a"), QStringLiteral("b")};
        // Links the systems in a ring: each is supported by the next one, and the modulo sends the
        // last back to the first.
        d.supportingSystems = {ids.at((ids.indexOf(id) + 1) % ids.size())};
        systems.append(d);
    }
    const char *const conditions[] = {"bind_restricts_leakage", "attraction_release_limited", "matrix_supports_attraction",
                                      "liquid_supports_solubility", "structure_supports_buoyancy",
                                      "structure_restricts_attraction", "oil_limits_digestibility",
                                      "preservation_missing_metadata", "soluble_attraction_interactions",
                                      "nutrition_partial_coverage"};
    QList<FunctionalSystemRule> rules;
    for (int i = 0; i < 30; ++i) {
        FunctionalSystemRule r;
        r.ruleId = QStringLiteral("rule_%1").arg(i, 2, 10, QLatin1Char('0'));
        r.systemId = ids.at(i % ids.size());
        // Thirty rules over ten conditions use each condition three times.
        r.conditionSet = QLatin1String(conditions[i % 10]);
        r.specificity = i % 3;
        r.priority = i % 5;
        // Points three systems further on, wrapping at the end: with twelve ids, rule 10 belongs
        // to system 10 and targets system 1.
        r.crossTargetSystemIds = {ids.at((i + 3) % ids.size())};
        r.crossEffectType = i % 2 ? CrossSystemEffectType::Supports : CrossSystemEffectType::Restricts;
        r.expressionEffect = FunctionalExpressionState::PartiallyRestricted;
        r.limitationKey = QStringLiteral("Limitation %1").arg(i % 4);
        rules.append(r);
    }
    // Two scales meet in this input: structure, attraction and air content are given as 30 to 80,
    // the other scores and the coverages as fractions below 1. A new value has to follow the scale
    // of its own field.
    FunctionalSystemAnalysisInput input;
    input.bindingScore = 0.72;
    input.solubilityScore = 0.5;
    input.digestibilityScore = 0.6;
    input.oilScore = 0.3;
    input.leakageScore = 0.4;
    input.porosityScore = 0.2;
    input.structureScore = 75.0;
    input.attractionScore = 80.0;
    input.airContentScore = 30.0;
    input.finishedProteinCoverage01 = 0.6;
    input.finishedFatCoverage01 = 0.9;
    input.contributionNames = {QStringLiteral("Semolina"), QStringLiteral("Fishmeal"), QStringLiteral("Whey")};
    for (int i = 0; i < 6; ++i) {
        DetectedInteraction d;
        d.relationshipId = QStringLiteral("rel_%1").arg(i);
        d.activationState = RelationshipActivationState::Active;
        // Alternates the domains, so three interactions concern binding and three attraction.
        d.affectedDomains = {i % 2 ? QStringLiteral("Attraction") : QStringLiteral("Binding")};
        input.relationships.detectedInteractions.append(d);
    }
    for (auto _ : state) {
        FunctionalSystemSnapshot snapshot = FunctionalSystemAnalyzer::analyze(input, systems, rules);
        benchmark::DoNotOptimize(snapshot);
    }
}
BENCHMARK(BM_AnalyzeFunctionalSystems)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
