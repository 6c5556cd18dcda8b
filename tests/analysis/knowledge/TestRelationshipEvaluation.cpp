/*
 * Checks how ingredient relationships are evaluated against a recipe, from single conditions up to
 * the stored JSON snapshot. Small builders make a recipe input and a valid relationship, which the
 * tests then alter by scenario. The lower tests index the amounts with buildAmountIndex and pass
 * the index to checkCondition, resolveParticipant or detect; the upper ones call evaluateRecipe,
 * which covers the whole path including ordering, counts and supersession. The interaction
 * families are process-wide state loaded from a temporary directory before the tests run, and the
 * cases that use the "marine" family depend on it.
 */
#include "analysis/knowledge/IngredientRelationshipEvaluator.h"
#include "analysis/knowledge/InteractionFamilies.h"
#include "core/Recipe.h"
#include "platform/InstallDataPath.h"

#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace IngredientRelationshipEvaluator;

// Builds the evaluator's input directly, so amounts can be odd in ways a Recipe need not allow.
// Percentages are shares of the positive grams: A at 40 g and B at 60 g give 40 % and 60 %.
RelationshipRecipeInput input(const QList<std::pair<QString, double>> &lines, const QString &bait = QString())
{
    RelationshipRecipeInput in;
    double sum = 0.0;
    // Negative amounts are left out of the total, so they cannot shrink the divisor and inflate
    // the other shares. The line itself is still passed on with its negative grams.
    for (const auto &[id, grams] : lines)
        sum += grams > 0.0 ? grams : 0.0;
    for (const auto &[id, grams] : lines) {
        RelationshipIngredientAmount a;
        a.ingredientId = id;
        a.grams = grams;
        a.hasGrams = true;
        // Guards the division: with amounts 0 and -5 the sum is 0, so the lines carry grams but no
        // percent. The "percent_unknown" check in checksConditions relies on this.
        if (sum > 1e-9) {
            a.percent = 100.0 * grams / sum;
            a.hasPercent = true;
        }
        in.amounts.append(a);
    }
    in.baitType = baitTypeFromText(bait);
    // A blank text leaves the bait type marked as not given, which is different from a given type
    // that fails to match. Tests that omit the argument therefore run with an unknown bait type.
    in.hasBaitType = !bait.trimmed().isEmpty();
    return in;
}

// Match ids and family id stay unset, so such a participant can be matched by its own id alone
// until a test adds another way.
RelationshipParticipant participant(const QString &id, bool required = true)
{
    RelationshipParticipant p;
    p.ingredientId = id;
    p.required = required;
    return p;
}

// Leaves status, polarity, type, specificity and effects at their defaults. The confidence and the
// two domains set here are the values decidesVerdicts expects to find again in every verdict, so
// change them together.
IngredientRelationship relationship(const QString &id, const QList<RelationshipParticipant> &participants)
{
    IngredientRelationship r;
    r.relationshipId = id;
    r.participants = participants;
    r.confidence01 = 0.8;
    RelationshipEvidence e;
    e.sourceType = EvidenceSourceType::ExpertPractice;
    r.evidence = {e};
    r.functionalDomains = {FunctionalDomain::Binding, FunctionalDomain::Leakage};
    return r;
}

// Puts the same ids in both the required and the excluded list, so one helper serves "present" and
// "absent" conditions. Bait types stay empty, which means a "bait_type" condition made here
// accepts no type unless the caller fills them in.
RelationshipCondition condition(const QString &type, const QStringList &ids = {},
                                std::optional<double> threshold = std::nullopt)
{
    RelationshipCondition c;
    c.conditionType = type;
    c.requiredIngredientIds = ids;
    c.excludedIngredientIds = ids;
    c.threshold = threshold;
    return c;
}

} // namespace

class TestRelationshipEvaluation : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the test functions. Each slot ending in _data supplies the
    // rows for the slot of the same name without that ending, so the two names must stay paired.
    void initTestCase();
    void cleanupTestCase();
    void checksConditions_data();
    void checksConditions();
    void linesOfOneIngredientAddUp();
    void buildsInputFromRecipe();
    void decidesVerdicts_data();
    void decidesVerdicts();
    void resolvesParticipants();
    void evaluatesRecipes();
    void reportsWhatDetectionFinds_data();
    void reportsWhatDetectionFinds();
    void supersession_data();
    void supersession();
    void explanations();
    void emptyEvaluation();
    void snapshotJson();
    void snapshotReadsLeniently();

private:
    // Held as a member so that the family file exists for the whole run; QTemporaryDir removes the
    // directory when the test object is destroyed.
    QTemporaryDir m_dir;
};

void TestRelationshipEvaluation::initTestCase()
{
    // The members are deliberately out of order and of mixed case. resolvesParticipants uses this
    // to show that the choice among several present members does not follow the order in the file.
    QFile file(m_dir.filePath(QStringLiteral("interaction_families.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"families": {"marine": {"memberIds": ["b", "a", "C"]}}})");
    file.close();
    // The override has to be set before load(), otherwise the families would be looked up outside
    // the temporary directory and "marine" would be missing.
    setInstallDataDirOverride(m_dir.path());
    QVERIFY(InteractionFamilies::instance().load());
}

void TestRelationshipEvaluation::cleanupTestCase()
{
    // Drops the override while the temporary directory still exists, so the process-wide setting
    // does not outlive the path it points to.
    setInstallDataDirOverride(QString());
}

void TestRelationshipEvaluation::checksConditions_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("baitTypes");
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("grams");
    QTest::addColumn<QString>("bait");
    QTest::addColumn<bool>("holds");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("unknown");

    // A double column cannot hold "no threshold", so NaN stands for it in the rows and
    // checksConditions turns it back into an empty optional.
    const double none = std::numeric_limits<double>::quiet_NaN();
    const QStringList noBait;
    QTest::addRow("padded Present") << " Present " << QStringList{"A"} << noBait << none << 10.0 << "" << true
                                    << "present_ok" << false;
    QTest::addRow("present no ids") << "present" << QStringList() << noBait << none << 10.0 << "" << true
                                    << "present_ok" << false;
    // The code names the first id that is absent. A is in the recipe, so Z is what gets reported.
    QTest::addRow("present A and B, A missing") << "present" << QStringList{"Z", "A"} << noBait << none << 10.0 << ""
                                                << false << "absent:Z" << false;
    // Ids in a condition are compared as written, unlike the condition type, which is trimmed. The
    // recipe's A therefore does not satisfy " A", and the space shows up in the code.
    QTest::addRow("present id with space") << "present" << QStringList{" A"} << noBait << none << 10.0 << "" << false
                                           << "absent: A" << false;
    QTest::addRow("absent no ids") << "absent" << QStringList() << noBait << none << 10.0 << "" << true << "absent_ok"
                                   << false;
    // The absent Z passes and the search goes on to A, whose presence breaks the condition and is
    // named in the code.
    QTest::addRow("absent excluded present") << "absent" << QStringList{"Z", "A"} << noBait << none << 10.0 << ""
                                             << false << "present_excluded:A" << false;
    QTest::addRow("bait type capitals") << "bait_type" << QStringList() << QStringList{" BOILIE "} << none << 10.0
                                        << "boilie" << true << "bait_type_ok" << false;
    // An empty list of accepted types matches nothing rather than everything. The recipe's type is
    // known, so this is a plain mismatch and not unknown input.
    QTest::addRow("bait type empty list") << "bait_type" << QStringList() << QStringList() << none << 10.0 << "boilie"
                                          << false << "bait_type_mismatch" << false;
    QTest::addRow("bait type blank recipe") << "bait_type" << QStringList() << QStringList{"boilie"} << none << 10.0
                                            << "  " << false << "bait_type_unknown" << true;
    QTest::addRow("MIN_G at 50") << "MIN_G" << QStringList{"A"} << noBait << 50.0 << 50.0 << "" << true << "min_g_ok"
                                 << false;
    // The shortfall is 5e-13 g and still passes, while the next row's shortfall of 2e-12 g fails.
    // The tolerance must therefore lie between those two values; the max_g rows pin the same
    // margin on the upper side.
    QTest::addRow("min_g within tolerance") << "min_g" << QStringList{"A"} << noBait << 50.0 << 49.9999999999995 << ""
                                            << true << "min_g_ok" << false;
    QTest::addRow("min_g beyond tolerance") << "min_g" << QStringList{"A"} << noBait << 50.0 << 49.999999999998 << ""
                                            << false << "min_g_fail" << false;
    QTest::addRow("max_g within tolerance") << "max_g" << QStringList{"A"} << noBait << 50.0 << 50.0000000000005 << ""
                                            << true << "max_g_ok" << false;
    QTest::addRow("max_g beyond tolerance") << "max_g" << QStringList{"A"} << noBait << 50.0 << 50.000000000002 << ""
                                            << false << "max_g_fail" << false;
    // A at 10 g would meet the limit of 50 g, but the amount check looks at Z, the first id, and
    // stops there because it is not in the recipe.
    QTest::addRow("max_g checks first id only") << "max_g" << QStringList{"Z", "A"} << noBait << 50.0 << 10.0 << ""
                                                << false << "missing:Z" << false;
    // A condition that lacks its threshold cannot be decided, so it is reported as unknown input
    // and not as a failed minimum.
    QTest::addRow("min_g without threshold") << "min_g" << QStringList{"A"} << noBait << none << 10.0 << "" << false
                                             << "malformed_amount_condition" << true;
    // B still weighs 60 g here, so A has a known share of 0 % and simply misses the minimum of 1
    // %. checksConditions repeats this row with no positive amount at all, where the outcome
    // becomes unknown.
    QTest::addRow("min_pct at zero amounts") << "min_pct" << QStringList{"A"} << noBait << 1.0 << 0.0 << "" << false
                                             << "min_pct_fail" << false;
    QTest::addRow("max_pct holds") << "max_pct" << QStringList{"A"} << noBait << 60.0 << 40.0 << "" << true
                                   << "max_pct_ok" << false;
    // The type is echoed with its capitals and outer spaces, so the space after the colon belongs
    // to the type and is not a separator.
    QTest::addRow("unsupported kept as written") << " Ratio X " << QStringList{"A"} << noBait << 1.0 << 10.0 << ""
                                                 << false << "unsupported_condition: Ratio X " << true;
}

void TestRelationshipEvaluation::checksConditions()
{
    QFETCH(QString, type);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, baitTypes);
    QFETCH(double, threshold);
    QFETCH(double, grams);
    QFETCH(QString, bait);
    QFETCH(bool, holds);
    QFETCH(QString, code);
    QFETCH(bool, unknown);

    RelationshipCondition c = condition(type, ids, std::isnan(threshold) ? std::nullopt : std::optional(threshold));
    c.baitTypes = baitTypes;
    // A at the given grams, B at 60 g (so A's percent is 40 at 40 g).
    const RelationshipRecipeInput in = input({{QStringLiteral("A"), grams}, {QStringLiteral("B"), 60.0}}, bait);
    const RelationshipAmountIndex index = buildAmountIndex(in);
    // Both outputs start with values that many rows do not expect. A check that left the text
    // untouched, or did not reset the flag to false for decidable input, would fail here.
    QString result = QStringLiteral("stale");
    bool inputUnknown = true;
    QCOMPARE(checkCondition(c, index, in, result, inputUnknown), holds);
    QCOMPARE(result, code);
    QCOMPARE(inputUnknown, unknown);

    // Without any positive amount, "min_pct" has no percent to compare.
    if (QTest::currentDataTag() == QLatin1String("min_pct at zero amounts")) {
        // Reuses the row's condition on amounts 0 and -5. The positive sum is 0, so input() sets
        // no percent, and the check must report that instead of comparing with a made-up 0 %.
        const RelationshipRecipeInput zero = input({{QStringLiteral("A"), 0.0}, {QStringLiteral("B"), -5.0}});
        QVERIFY(!checkCondition(c, buildAmountIndex(zero), zero, result, inputUnknown));
        QCOMPARE(result, QStringLiteral("percent_unknown:A"));
        QVERIFY(inputUnknown);
    }
}

void TestRelationshipEvaluation::linesOfOneIngredientAddUp()
{
    // The same ingredient on two lines counts with its whole amount: 30 g + 20 g meets 40 g.
    const RelationshipRecipeInput in = input({{QStringLiteral("A"), 30.0}, {QStringLiteral("B"), 50.0},
                                              {QStringLiteral(" A "), 20.0}});
    const RelationshipAmountIndex index = buildAmountIndex(in);
    // Three lines become two entries because " A " is trimmed to A before indexing. Grams and
    // percent are both added up: 30 + 20 g, and 30 + 20 % of the 100 g total.
    QCOMPARE(index.size(), 2);
    QVERIFY2(std::abs(index.value(QStringLiteral("A")).grams - 50.0) < 1e-12,
             qPrintable(QString::number(index.value(QStringLiteral("A")).grams)));
    QVERIFY2(std::abs(index.value(QStringLiteral("A")).percent - 50.0) < 1e-9,
             qPrintable(QString::number(index.value(QStringLiteral("A")).percent)));
    QString code;
    bool unknown = false;
    // Neither line of A reaches 40 g alone, so this passes only if the condition reads the summed
    // amount.
    QVERIFY(checkCondition(condition(QStringLiteral("min_g"), {QStringLiteral("A")}, 40.0), index, in, code, unknown));
    QCOMPARE(code, QStringLiteral("min_g_ok"));

    // Blank ids are left out; an empty input has no ingredient present.
    RelationshipRecipeInput blank = input({{QStringLiteral("  "), 10.0}});
    QVERIFY(buildAmountIndex(blank).isEmpty());
}

void TestRelationshipEvaluation::buildsInputFromRecipe()
{
    Recipe recipe;
    recipe.baitType = BaitType::Wafter;
    // Covers an id with outer spaces, a line without id, a negative amount and an ordinary line.
    // The order matters, because the checks below address the resulting amounts by position.
    for (const auto &[id, grams] : QList<std::pair<QString, double>>{
             {QStringLiteral(" fishmeal "), 300.0}, {QString(), 100.0}, {QStringLiteral("oil"), -50.0},
             {QStringLiteral("semolina"), 600.0}}) {
        RecipeLine line;
        line.ingredientId = id;
        line.gramsPerKg = grams;
        recipe.items.append(line);
    }
    const RelationshipRecipeInput in = RelationshipRecipeInput::fromRecipe(recipe);
    // The line without id is dropped, which moves oil to position 1. Its -50 g stays as entered
    // and is not clamped to zero.
    QCOMPARE(in.amounts.size(), 3);
    QCOMPARE(in.amounts.at(0).ingredientId, QStringLiteral("fishmeal"));
    QVERIFY(in.amounts.at(1).hasGrams && in.amounts.at(1).grams == -50.0);
    // 300 of the positive sum 1000 (the line without id counts in the sum).
    QVERIFY2(std::abs(in.amounts.at(0).percent - 30.0) < 1e-12, qPrintable(QString::number(in.amounts.at(0).percent)));
    QVERIFY(in.hasBaitType);
    QCOMPARE(in.baitType, BaitType::Wafter);
}

void TestRelationshipEvaluation::decidesVerdicts_data()
{
    QTest::addColumn<QString>("scenario");
    // State and coverage travel through the table as int, so the rows cast the enums and
    // decidesVerdicts casts the verdict's values before comparing.
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("coverage");
    QTest::addColumn<QStringList>("matched");
    QTest::addColumn<QStringList>("missing");
    QTest::addColumn<QStringList>("results");

    using S = RelationshipActivationState;
    using C = RelationshipCoverage;
    QTest::addRow("all present") << "all" << int(S::Active) << int(C::Complete) << QStringList{"A", "B"}
                                 << QStringList() << QStringList();
    // The condition without ids is still checked although Z is missing: its "present_ok" must
    // appear beside the partial state.
    QTest::addRow("one of two present") << "partial" << int(S::PartiallyActive) << int(C::Partial)
                                        << QStringList{"A"} << QStringList{"Z"} << QStringList{"present_ok"};
    // An optional ingredient counts as matched but cannot carry the relationship. With none of the
    // required participants present, the state is ConditionNotMet and coverage is Unavailable, not
    // Partial.
    QTest::addRow("only optional present") << "optional only" << int(S::ConditionNotMet) << int(C::Unavailable)
                                           << QStringList{"B"} << QStringList{"Y", "Z"} << QStringList();
    // Y is optional and absent, yet the missing list stays empty, because that list names required
    // participants.
    QTest::addRow("no required participants") << "no required" << int(S::NotEvaluable) << int(C::Unavailable)
                                              << QStringList{"B"} << QStringList() << QStringList();
    // Both participants are present, but an undecidable condition makes the verdict NotEvaluable.
    // The condition's own code comes first and the general marker follows it.
    QTest::addRow("bait type unknown") << "bait unknown" << int(S::NotEvaluable) << int(C::Limited)
                                       << QStringList{"A", "B"} << QStringList()
                                       << QStringList{"bait_type_unknown", "condition_input_unknown"};
    // A is matched and not missing: too small an amount shows up as a result code and changes the
    // state, while coverage stays Complete.
    QTest::addRow("minimum 20 g at 15 g") << "min 15" << int(S::ConditionNotMet) << int(C::Complete)
                                          << QStringList{"A", "B"} << QStringList()
                                          << QStringList{"participant_min_g_fail:A"};
    // The participant minimum has a tolerance too: 19.9999999999995 g is 5e-13 g short of 20 g and
    // leaves no failure code.
    QTest::addRow("minimum 20 g within tolerance") << "min tolerance" << int(S::Active) << int(C::Complete)
                                                   << QStringList{"A", "B"} << QStringList() << QStringList();
    QTest::addRow("failed condition") << "condition fails" << int(S::ConditionNotMet) << int(C::Complete)
                                      << QStringList{"A", "B"} << QStringList() << QStringList{"absent:Q"};
    QTest::addRow("experimental") << "experimental" << int(S::Experimental) << int(C::Complete)
                                  << QStringList{"A", "B"} << QStringList() << QStringList();
    // An amount that is not known does not block activation when nothing asks for it; it only
    // lowers coverage to Partial.
    QTest::addRow("amount unknown") << "no grams" << int(S::Active) << int(C::Partial) << QStringList{"A", "B"}
                                    << QStringList() << QStringList();
    // One ingredient may fill two required participants and is then listed once for each. The
    // optional third participant, which also resolves to A, adds no further entry.
    QTest::addRow("same ingredient twice") << "twice" << int(S::Active) << int(C::Complete)
                                           << QStringList{"A", "A"} << QStringList() << QStringList();
}

void TestRelationshipEvaluation::decidesVerdicts()
{
    QFETCH(QString, scenario);
    QFETCH(int, state);
    QFETCH(int, coverage);
    QFETCH(QStringList, matched);
    QFETCH(QStringList, missing);
    QFETCH(QStringList, results);

    // Starting point for the scenarios: both participants required and present, no conditions.
    // "all" uses it unchanged, and the branches below alter just what their scenario needs.
    IngredientRelationship r = relationship(QStringLiteral("r"), {participant(QStringLiteral("A")),
                                                                  participant(QStringLiteral("B"))});
    RelationshipRecipeInput in = input({{QStringLiteral("A"), 15.0}, {QStringLiteral("B"), 40.0}});
    if (scenario == QLatin1String("partial")) {
        r.participants[1] = participant(QStringLiteral("Z"));
        r.conditions = {condition(QStringLiteral("present"))};
    } else if (scenario == QLatin1String("optional only")) {
        r.participants = {participant(QStringLiteral("Y")), participant(QStringLiteral("Z")),
                          participant(QStringLiteral("B"), false)};
    } else if (scenario == QLatin1String("no required")) {
        r.participants = {participant(QStringLiteral("Y"), false), participant(QStringLiteral("B"), false)};
    } else if (scenario == QLatin1String("bait unknown")) {
        // The recipe input was built without a bait text, so the condition cannot be decided
        // whatever types it lists.
        r.conditions = {condition(QStringLiteral("bait_type"))};
    } else if (scenario == QLatin1String("min 15")) {
        r.participants[0].minimumAmountG = 20.0;
    } else if (scenario == QLatin1String("min tolerance")) {
        r.participants[0].minimumAmountG = 20.0;
        in = input({{QStringLiteral("A"), 19.9999999999995}, {QStringLiteral("B"), 40.0}});
    } else if (scenario == QLatin1String("condition fails")) {
        r.conditions = {condition(QStringLiteral("present"), {QStringLiteral("Q")})};
    } else if (scenario == QLatin1String("experimental")) {
        r.status = RelationshipStatus::Experimental;
    } else if (scenario == QLatin1String("no grams")) {
        in.amounts[1].hasGrams = false;
    } else if (scenario == QLatin1String("twice")) {
        r.participants[0].matchIngredientIds = {QStringLiteral("A")};
        r.participants[1] = participant(QStringLiteral("Q"));
        // The blank match id must be skipped, and Q, which is not in the recipe, then resolves to
        // A through the second one.
        r.participants[1].matchIngredientIds = {QStringLiteral(" "), QStringLiteral("A")};
        r.participants.append(participant(QStringLiteral("A"), false));
    }
    const DetectedInteraction d = detect(r, buildAmountIndex(in), in);
    QCOMPARE(int(d.activationState), state);
    QCOMPARE(int(d.coverage), coverage);
    QCOMPARE(d.matchedParticipants, matched);
    QCOMPARE(d.missingParticipants, missing);
    QCOMPARE(d.conditionResults, results);
    QCOMPARE(d.affectedDomains, (QStringList{"Binding", "Leakage"}));
    QCOMPARE(d.confidence01, 0.8);
    // Snapshot fields are expected for relationships that took effect, Active or Experimental. In
    // the other states of this table they must be empty, which later keeps them out of the JSON.
    const bool filled = state == int(RelationshipActivationState::Active)
        || state == int(RelationshipActivationState::Experimental);
    QCOMPARE(d.snapshotFields.isEmpty(), !filled);
    if (filled) {
        QCOMPARE(d.snapshotFields.value(QStringLiteral("relationshipId")).toString(), QStringLiteral("r"));
        QCOMPARE(d.snapshotFields.value(QStringLiteral("relationshipType")).toString(), QStringLiteral("Complementary"));
        QCOMPARE(d.snapshotFields.value(QStringLiteral("schemaVersion")).toInt(), 1);
    }
}

void TestRelationshipEvaluation::resolvesParticipants()
{
    RelationshipParticipant p = participant(QStringLiteral("own"));
    p.interactionFamilyId = QStringLiteral(" marine ");
    const RelationshipAmountIndex both =
        buildAmountIndex(input({{QStringLiteral("b"), 1.0}, {QStringLiteral("a"), 1.0}}));
    // The family id is trimmed before lookup. Both "b" and "a" are members and present; "a" wins
    // although the file lists "b" first.
    QCOMPARE(resolveParticipant(p, both), QStringLiteral("a"));
    const RelationshipAmountIndex withOwn =
        buildAmountIndex(input({{QStringLiteral("b"), 1.0}, {QStringLiteral("own"), 1.0}}));
    // The participant's own id goes before the family, even though the member "b" is present as
    // well.
    QCOMPARE(resolveParticipant(p, withOwn), QStringLiteral("own"));
    const RelationshipAmountIndex capital =
        buildAmountIndex(input({{QStringLiteral("b"), 1.0}, {QStringLiteral("C"), 1.0}}));
    // Capitals sort before small letters, so "C" is chosen over "b". A comparison that ignores
    // case would give "b".
    QCOMPARE(resolveParticipant(p, capital), QStringLiteral("C"));
    p.interactionFamilyId = QStringLiteral("  ");
    // A blank family id means no family. With no own id and no match id in the recipe either, the
    // result is an empty string, which stands for "not matched".
    QCOMPARE(resolveParticipant(p, both), QString());
    p.matchIngredientIds = {QStringLiteral(" b ")};
    // Match ids are trimmed before comparison, and the id returned is the recipe's, without
    // spaces.
    QCOMPARE(resolveParticipant(p, both), QStringLiteral("b"));
}

void TestRelationshipEvaluation::evaluatesRecipes()
{
    // r_low and r_high differ in specificity; only r_high is NotEvaluable, r_gone matches nothing.
    IngredientRelationship low = relationship(QStringLiteral("a_low"), {participant(QStringLiteral("A")),
                                                                        participant(QStringLiteral("B"))});
    low.conditions = {condition(QStringLiteral("bait_type"))};
    IngredientRelationship high = relationship(QStringLiteral("z_high"), {participant(QStringLiteral("A")),
                                                                          participant(QStringLiteral("B"))});
    // A raised specificity separates this relationship from the otherwise similar a_low. It
    // affects the order of unknownReasons but not that of the detected list.
    high.specificity = 5;
    high.conditions = {condition(QStringLiteral("bait_type"))};
    IngredientRelationship gone = relationship(QStringLiteral("m_gone"), {participant(QStringLiteral("X")),
                                                                          participant(QStringLiteral("Y"))});
    IngredientRelationship partial = relationship(QStringLiteral("p_partial"), {participant(QStringLiteral("A")),
                                                                                participant(QStringLiteral("Y"))});
    IngredientRelationship conflict = relationship(QStringLiteral("c_conflict"), {participant(QStringLiteral("A")),
                                                                                  participant(QStringLiteral("B"))});
    conflict.status = RelationshipStatus::Experimental;
    // Negative polarity together with experimental status lets one relationship count as a
    // conflict and as experimental at the same time.
    conflict.polarity = RelationshipPolarity::Negative;
    IngredientRelationship disabled = relationship(QStringLiteral("d_disabled"), {participant(QStringLiteral("A")),
                                                                                  participant(QStringLiteral("B"))});
    disabled.status = RelationshipStatus::Disabled;

    // One second is taken off because a timestamp written in whole seconds loses its fraction. A
    // start at 12:00:05.900 could otherwise seem later than a snapshot stamped 12:00:05.
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    const IngredientRelationshipSnapshot s = evaluateRecipe(
        input({{QStringLiteral("A"), 100.0}, {QStringLiteral("B"), 100.0}}),
        {low, high, gone, partial, conflict, disabled});
    QStringList order;
    for (const DetectedInteraction &d : s.detectedInteractions)
        order << d.relationshipId;
    // The detected list is sorted by relationship id, independent of the order passed in. m_gone
    // is left out because no participant matched, d_disabled because it is not evaluated.
    QCOMPARE(order, (QStringList{"a_low", "c_conflict", "p_partial", "z_high"}));
    // These ids come in order of falling specificity, so z_high precedes a_low, the reverse of the
    // detected list.
    QCOMPARE(s.unknownReasons, (QStringList{"z_high", "a_low"}));
    QCOMPARE(s.candidateRelationshipCount, 6);
    // Of six candidates the disabled one is not counted as evaluated. m_gone is counted, although
    // it yields no entry in the detected list.
    QCOMPARE(s.evaluatedRelationshipCount, 5);
    QCOMPARE(s.activeCount, 0);
    QCOMPARE(s.partialCount, 1);
    QCOMPARE(s.experimentalCount, 1);
    QCOMPARE(s.conflictCount, 1);
    QCOMPARE(s.coverageSummary, QStringLiteral("Active 0 · Partial 1 · Conflict 1 · Experimental 1"));
    QCOMPARE(s.confidenceSummary, QStringLiteral("Evaluated 5 of 6 packaged relationships"));
    const QDateTime generated = QDateTime::fromString(s.generatedAtUtc, Qt::ISODate);
    QVERIFY2(s.generatedAtUtc.endsWith(QLatin1Char('Z')) && generated >= before, qPrintable(s.generatedAtUtc));
}

// The evaluation leaves out a relationship without any participant in the
// recipe before building its verdict: what it reports must be exactly the
// verdicts of a detection run on every relationship that matched one.
void TestRelationshipEvaluation::reportsWhatDetectionFinds_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("reported");
    QTest::addRow("required participant present") << "own" << true;
    QTest::addRow("present through a match id") << "match id" << true;
    QTest::addRow("only an optional participant present") << "optional" << true;
    QTest::addRow("present as a family member") << "family" << true;
    QTest::addRow("one of two required present, with a condition") << "partial" << true;
    QTest::addRow("no participant present") << "none" << false;
    QTest::addRow("no participant present, condition met") << "none with condition" << false;
}

void TestRelationshipEvaluation::reportsWhatDetectionFinds()
{
    QFETCH(QString, scenario);
    QFETCH(bool, reported);
    // Neither X nor Y is in the recipe, so the unchanged relationship is the "none" case. The
    // branches give it one way to match, except the last, which adds nothing but a condition.
    IngredientRelationship r = relationship(QStringLiteral("r"), {participant(QStringLiteral("X")),
                                                                  participant(QStringLiteral("Y"))});
    if (scenario == QLatin1String("own")) {
        r.participants[0] = participant(QStringLiteral("A"));
    } else if (scenario == QLatin1String("match id")) {
        r.participants[1].matchIngredientIds = {QStringLiteral("Q"), QStringLiteral("B")};
    } else if (scenario == QLatin1String("optional")) {
        r.participants.append(participant(QStringLiteral("B"), false));
    } else if (scenario == QLatin1String("family")) {
        r.participants[0].interactionFamilyId = QStringLiteral("marine");
    } else if (scenario == QLatin1String("partial")) {
        r.participants[1] = participant(QStringLiteral("B"));
        r.conditions = {condition(QStringLiteral("min_g"), {QStringLiteral("B")}, 10.0)};
    } else if (scenario == QLatin1String("none with condition")) {
        // B weighs 60 g, so the condition for at least 10 g is met. That alone must not make the
        // relationship appear, since conditions do not count as participants.
        r.conditions = {condition(QStringLiteral("min_g"), {QStringLiteral("B")}, 10.0)};
    }
    // "a" is an ingredient of its own beside "A": ids are case-sensitive, and the family scenario
    // matches through the member "a".
    const RelationshipRecipeInput in =
        input({{QStringLiteral("A"), 100.0}, {QStringLiteral("B"), 60.0}, {QStringLiteral("a"), 20.0}});
    const IngredientRelationshipSnapshot s = evaluateRecipe(in, {r});
    // A relationship skipped for lack of a match still counts as evaluated, so the count is 1 in
    // every row.
    QCOMPARE(s.evaluatedRelationshipCount, 1);
    QCOMPARE(s.detectedInteractions.size(), reported ? 1 : 0);
    const DetectedInteraction d = detect(r, buildAmountIndex(in), in);
    QCOMPARE(d.matchedParticipants.isEmpty(), !reported);
    // Runs once or not at all, since the size was checked before. Fields are compared one by one
    // so that a failure names the part in which the short path and detect() differ.
    for (const DetectedInteraction &e : s.detectedInteractions) {
        QCOMPARE(int(e.activationState), int(d.activationState));
        QCOMPARE(int(e.coverage), int(d.coverage));
        QCOMPARE(e.matchedParticipants, d.matchedParticipants);
        QCOMPARE(e.missingParticipants, d.missingParticipants);
        QCOMPARE(e.conditionResults, d.conditionResults);
        QCOMPARE(e.explanation, d.explanation);
    }
}

void TestRelationshipEvaluation::supersession_data()
{
    QTest::addColumn<bool>("mutual");
    QTest::addColumn<bool>("supersederPartial");
    QTest::addColumn<QString>("stateA");
    QTest::addColumn<QString>("stateB");
    QTest::addColumn<int>("active");
    QTest::addRow("A supersedes B") << false << false << "Active" << "Suppressed" << 1;
    // Each one suppresses the other, so neither stays active. A suppressed relationship must keep
    // its effect as superseder; otherwise the result would depend on which one is handled first.
    QTest::addRow("mutual supersession") << true << false << "Suppressed" << "Suppressed" << 0;
    // The superseder has to be active itself. With a required participant missing, A is only
    // partially active and B keeps its state.
    QTest::addRow("partial supersedes nothing") << false << true << "PartiallyActive" << "Active" << 1;
}

void TestRelationshipEvaluation::supersession()
{
    QFETCH(bool, mutual);
    QFETCH(bool, supersederPartial);
    QFETCH(QString, stateA);
    QFETCH(QString, stateB);
    QFETCH(int, active);
    IngredientRelationship a = relationship(QStringLiteral("A"), {participant(QStringLiteral("x")),
                                                                  participant(QStringLiteral("y"))});
    IngredientRelationship b = relationship(QStringLiteral("B"), {participant(QStringLiteral("x")),
                                                                  participant(QStringLiteral("y"))});
    a.supersedesRelationshipIds = {QStringLiteral("B")};
    if (mutual)
        b.supersedesRelationshipIds = {QStringLiteral("A")};
    if (supersederPartial)
        a.participants.append(participant(QStringLiteral("missing")));
    // B is passed before A on purpose. The result is sorted by id, so position 0 below is A and
    // position 1 is B.
    const IngredientRelationshipSnapshot s =
        evaluateRecipe(input({{QStringLiteral("x"), 10.0}, {QStringLiteral("y"), 10.0}}), {b, a});
    QCOMPARE(s.detectedInteractions.size(), 2);
    QCOMPARE(IngredientRelationship::activationId(s.detectedInteractions.at(0).activationState), stateA);
    QCOMPARE(IngredientRelationship::activationId(s.detectedInteractions.at(1).activationState), stateB);
    QCOMPARE(s.activeCount, active);
    if (stateB == QLatin1String("Suppressed"))
        QCOMPARE(s.detectedInteractions.at(1).conditionResults.last(), QStringLiteral("superseded"));
}

void TestRelationshipEvaluation::explanations()
{
    const RelationshipRecipeInput in = input({{QStringLiteral("x"), 10.0}, {QStringLiteral("y"), 10.0}});
    const RelationshipAmountIndex index = buildAmountIndex(in);
    IngredientRelationship r = relationship(QStringLiteral("r"), {participant(QStringLiteral("x")),
                                                                  participant(QStringLiteral("y"))});
    // Without effects an active relationship falls back to a general sentence.
    QCOMPARE(detect(r, index, in).explanation,
             QStringLiteral("A documented ingredient relationship was detected for this recipe."));
    RelationshipEffect blank;
    blank.explanationKey = QStringLiteral("   ");
    r.effects = {blank};
    // An effect that exists but has blank text yields an empty explanation, not the general
    // sentence used when there is no effect.
    QCOMPARE(detect(r, index, in).explanation, QString());
    RelationshipEffect worded;
    worded.explanationKey = QStringLiteral("Yeast lifts marine meals; documented in QVN internal rules.");
    RelationshipEffect second;
    second.explanationKey = QStringLiteral("Never used");
    r.effects = {worded, second};
    // The clause after the semicolon that names the source must not reach the user, and neither
    // must the text of the second effect.
    QCOMPARE(detect(r, index, in).explanation, QStringLiteral("Yeast lifts marine meals"));

    // A partially active relationship without effects explains nothing.
    IngredientRelationship partial = relationship(QStringLiteral("p"), {participant(QStringLiteral("x")),
                                                                        participant(QStringLiteral("q"))});
    QCOMPARE(detect(partial, index, in).explanation, QString());
}

void TestRelationshipEvaluation::emptyEvaluation()
{
    // No amounts and no relationships still give a complete snapshot, with version, time and both
    // summaries filled in, so readers need no special case for it.
    const IngredientRelationshipSnapshot s = evaluateRecipe(RelationshipRecipeInput(), {});
    QVERIFY(s.detectedInteractions.isEmpty());
    QCOMPARE(s.schemaVersion, 1);
    QVERIFY(!s.generatedAtUtc.isEmpty());
    QCOMPARE(s.coverageSummary, QStringLiteral("Active 0 · Partial 0 · Conflict 0 · Experimental 0"));
    QCOMPARE(s.confidenceSummary, QStringLiteral("Evaluated 0 of 0 packaged relationships"));
}

void TestRelationshipEvaluation::snapshotJson()
{
    IngredientRelationship r = relationship(QStringLiteral("r"), {participant(QStringLiteral("x")),
                                                                  participant(QStringLiteral("y"))});
    r.evidence.first().sourceReference = QStringLiteral("ref");
    IngredientRelationship q = relationship(QStringLiteral("q"), {participant(QStringLiteral("x")),
                                                                  participant(QStringLiteral("z"))});
    // The bait type is unknown and z is missing. The missing participant decides: q becomes
    // PartiallyActive, not NotEvaluable, and so adds nothing to unknownReasons.
    q.conditions = {condition(QStringLiteral("bait_type"))};
    const IngredientRelationshipSnapshot s =
        evaluateRecipe(input({{QStringLiteral("x"), 10.0}, {QStringLiteral("y"), 10.0}}), {r, q});
    const QJsonObject json = s.toJson();
    // An empty list of unknown reasons is omitted instead of written as an empty array. The fixed
    // key count below makes any added or dropped field show up here.
    QVERIFY(!json.contains(QLatin1String("unknownReasons")));
    QCOMPARE(json.size(), 11);
    // Sorted by id, q comes first and r second. q is partial and so has no snapshotFields key,
    // while r is active and has one.
    const QJsonObject first = json.value(QLatin1String("detectedInteractions")).toArray().at(0).toObject();
    QCOMPARE(first.value(QLatin1String("activationState")).toString(), QStringLiteral("PartiallyActive"));
    QVERIFY(!first.contains(QLatin1String("snapshotFields")));
    QCOMPARE(first.size(), 14);

    const IngredientRelationshipSnapshot back = IngredientRelationshipSnapshot::fromJson(json);
    // Comparing the JSON again after reading covers every written field at once, without needing
    // an equality operator on the snapshot.
    QCOMPARE(back.toJson(), json);
    QCOMPARE(back.detectedInteractions.at(1).snapshotFields.value(QStringLiteral("schemaVersion")).toInt(), 1);
    QCOMPARE(back.detectedInteractions.at(1).evidence.first().sourceReference, QStringLiteral("ref"));

    IngredientRelationshipSnapshot newer = s;
    newer.schemaVersion = 7;
    newer.unknownReasons = {QStringLiteral("q")};
    // A version other than the current 1 is kept as read, so a snapshot does not lose the number
    // it was stored with.
    QCOMPARE(IngredientRelationshipSnapshot::fromJson(newer.toJson()).schemaVersion, 7);
    QCOMPARE(IngredientRelationshipSnapshot::fromJson(newer.toJson()).unknownReasons, QStringList{"q"});
}

void TestRelationshipEvaluation::snapshotReadsLeniently()
{
    const IngredientRelationshipSnapshot empty = IngredientRelationshipSnapshot::fromJson(QJsonObject());
    // A missing version is read as 1, whereas missing counts, lists and texts become zero or
    // empty.
    QCOMPARE(empty.schemaVersion, 1);
    QCOMPARE(empty.activeCount, 0);
    QVERIFY(empty.detectedInteractions.isEmpty() && empty.coverageSummary.isEmpty());

    const IngredientRelationshipSnapshot s = IngredientRelationshipSnapshot::fromJson(
        QJsonDocument::fromJson(R"({"detectedInteractions": [3, {"coverage": "partial", "activationState": " Active",
            "matchedParticipants": ["a", 4], "relationshipType": " Synergistic ", "evidence": [1, {}],
            "snapshotFields": [1]}, "text"]})")
            .object());
    // The number and the text in the array are skipped, leaving the one object. A damaged entry
    // does not discard its neighbours.
    QCOMPARE(s.detectedInteractions.size(), 1);
    const DetectedInteraction &d = s.detectedInteractions.first();
    // Coverage and state need the exact spelling: "partial" in small letters and " Active" with a
    // space both fall back to the most cautious value. The relationship type, in contrast, is
    // trimmed before it is read.
    QCOMPARE(d.coverage, RelationshipCoverage::Unavailable);
    QCOMPARE(d.activationState, RelationshipActivationState::NotEvaluable);
    // An element that is not a string becomes an empty string and keeps its place, so the list
    // length is unchanged.
    QCOMPARE(d.matchedParticipants, (QStringList{"a", QString()}));
    QCOMPARE(d.relationshipType, RelationshipType::Synergistic);
    // The number 1 is dropped but the empty object counts as evidence with default values.
    QCOMPARE(d.evidence.size(), 1);
    QVERIFY(d.snapshotFields.isEmpty());
}

// Runs the tests with a core application, without a GUI. The moc file has to be included after the
// class because Q_OBJECT is used in a source file and not in a header.
QTEST_GUILESS_MAIN(TestRelationshipEvaluation)
#include "TestRelationshipEvaluation.moc"
