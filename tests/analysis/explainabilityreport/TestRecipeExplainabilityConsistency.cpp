// The consistency rules that free a composed report of contradicting statements.
#include "analysis/explainabilityreport/RecipeExplainabilityConsistency.h"

#include <QtTest>

#include <limits>

namespace RE = RecipeExplainability;
using Type = RecipeExplainabilityStatementType;
using Severity = RecipeExplainabilitySeverity;

namespace {

// Builds a statement with one fixed evidence reference, Info severity and no related systems
// unless the caller passes them. The expression rule goes by relatedSystemIds, so a row that
// leaves them out cannot show a conflict there.
RecipeExplainabilityStatement make(const QString &id, Type type, const QString &title, const QString &body,
                                   double confidence, Severity severity = Severity::Info,
                                   const QStringList &systems = {})
{
    RecipeExplainabilityStatement s;
    s.statementId = id;
    s.statementType = type;
    s.title = title;
    s.body = body;
    s.confidence01 = confidence;
    s.severity = severity;
    s.relatedSystemIds = systems;
    s.evidenceReferences = {{QStringLiteral("system"), QStringLiteral("x")}};
    return s;
}

// Keeps list order, so comparing the result checks both which statements survive and that the
// survivors are not reordered.
QStringList idsOf(const RecipeExplainabilityReport &r)
{
    QStringList ids;
    for (const RecipeExplainabilityStatement &s : r.statements)
        ids.append(s.statementId);
    return ids;
}

} // namespace

// The data tables hold their cells as variants, so these types must be known to the meta-type
// system before addColumn and QFETCH use them. Declaring the statement type also covers the QList
// of statements used as a column.
Q_DECLARE_METATYPE(RecipeExplainabilityStatement)
Q_DECLARE_METATYPE(RecipeExplainabilitySeverity)

class TestRecipeExplainabilityConsistency : public QObject
{
    Q_OBJECT

private slots:
    void nullReport();
    void attraction_data();
    void attraction();
    void expression_data();
    void expression();
    void twoConflictedSystemsRemoveTheFirstNamed_data();
    void twoConflictedSystemsRemoveTheFirstNamed();
    void experimentalTone_data();
    void experimentalTone();
    void sectionsStayWhenTheirStatementGoes();
};

// Covers input with nothing to do: a null report, an empty report, and a removal asked for at an
// index that does not exist.
void TestRecipeExplainabilityConsistency::nullReport()
{
    QVERIFY(RE::applyConsistencyRules(nullptr).isEmpty());
    RecipeExplainabilityReport empty;
    QVERIFY(RE::applyConsistencyRules(&empty).isEmpty());
    QVERIFY(empty.contradictionsSuppressed.isEmpty());

    QList<RecipeExplainabilityConsistencyEntry> entries;
    RecipeExplainabilityReport one;
    one.statements = {make("s1", Type::Strength, "a", "b", 0.5)};
    // With one statement, index 1 is just past the end and -1 is below the start. Both calls must
    // leave the statement in place and add no entry, so the log does not claim a removal that did
    // not happen.
    RE::suppressStatement(one, entries, 1, QStringLiteral("r"), QStringLiteral("why"));
    RE::suppressStatement(one, entries, -1, QStringLiteral("r"), QStringLiteral("why"));
    QCOMPARE(one.statements.size(), 1);
    QVERIFY(entries.isEmpty());
}

// Each row gives the statements in report order, the ids left afterwards, and the marks in the
// form "rule id:removed statement id".
void TestRecipeExplainabilityConsistency::attraction_data()
{
    QTest::addColumn<QList<RecipeExplainabilityStatement>>("statements");
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QStringList>("marks");

    // The strong side stands at 0.8 in the rows that use it, so the confidence handed to the
    // limitation decides the outcome.
    const auto strength = make("stmt.strength.1", Type::Strength, "Strength: Attraction", "Attraction is Strong.", 0.8,
                               Severity::Positive, {"Attraction"});
    const auto limitation = [](double c) {
        return make("stmt.limitation.1", Type::Limitation, "Primary limitation: attraction", "Held back.", c,
                    Severity::Caution);
    };
    // At 0.8 against 0.8 the limitation goes: it has to be strictly more confident to win.
    QTest::addRow("tie keeps the strength") << QList{strength, limitation(0.8)} << QStringList{"stmt.strength.1"}
                                            << QStringList{"attraction_strong_vs_limited:stmt.limitation.1"};
    // Here 0.9 beats 0.8, so the strength goes and the mark carries its id instead of the
    // limitation's.
    QTest::addRow("more confident limitation wins") << QList{strength, limitation(0.9)}
                                                    << QStringList{"stmt.limitation.1"}
                                                    << QStringList{"attraction_strong_vs_limited:stmt.strength.1"};
    QTest::addRow("only strong candidates") << QList{strength} << QStringList{"stmt.strength.1"} << QStringList{};
    QTest::addRow("only limited candidates") << QList{limitation(0.9)} << QStringList{"stmt.limitation.1"}
                                             << QStringList{};
    // The wording says strong and the confidence is 0.9 against 0.1, yet the Caution severity
    // keeps the interaction from standing for the strong side. With one side empty there is no
    // contradiction and both stay.
    QTest::addRow("caution interaction is no strong candidate")
        << QList{make("stmt.interaction.1", Type::Interaction, "", "Strong attraction pairing.", 0.9, Severity::Caution),
                 limitation(0.1)}
        << QStringList{"stmt.interaction.1", "stmt.limitation.1"} << QStringList{};
    // The text is matched by words, not by meaning: "strongly" in a Positive statement is enough
    // for the strong side, although the sentence speaks of a restriction. At 0.9 against 0.5 it
    // then removes the limitation.
    QTest::addRow("positive 'strongly restricted' counts as strong")
        << QList{make("stmt.crosssystem.1", Type::CrossSystem, "", "Attraction is strongly restricted.", 0.9,
                      Severity::Positive),
                 limitation(0.5)}
        << QStringList{"stmt.crosssystem.1"}
        << QStringList{"attraction_strong_vs_limited:stmt.limitation.1"};
    // The same statement can be the best candidate on both sides. It does not contradict itself,
    // so it stays and no mark is written.
    QTest::addRow("one statement both candidates removes nothing")
        << QList{make("stmt.crosssystem.1", Type::CrossSystem, "", "Attraction strongly restricted and limited.", 0.9,
                      Severity::Positive)}
        << QStringList{"stmt.crosssystem.1"} << QStringList{};
    // Both texts have the strong and limited wording but speak of Binding, so the attraction rule
    // passes them by. The expression rule does not step in either, as neither text says "well
    // expressed".
    QTest::addRow("not about attraction")
        << QList{make("stmt.strength.1", Type::Strength, "Strength: Binding", "Binding strong.", 0.8, Severity::Positive,
                      {"Binding"}),
                 make("stmt.limitation.1", Type::Limitation, "Primary limitation: Binding", "limited", 0.9)}
        << QStringList{"stmt.strength.1", "stmt.limitation.1"} << QStringList{};
    // Comparisons with NaN are false, so such a confidence cannot win the search for the best
    // candidate. The limited side stays empty and the strength has no opponent.
    QTest::addRow("NaN candidate is never chosen")
        << QList{strength, make("stmt.limitation.1", Type::Limitation, "Attraction", "x",
                                std::numeric_limits<double>::quiet_NaN())}
        << QStringList{"stmt.strength.1", "stmt.limitation.1"} << QStringList{};
    // The limitation at 0.9 would beat the first strength at 0.8, but the second one at 0.95
    // speaks for the strong side. The limitation goes and both strengths stay. The body "x" also
    // shows that a Strength statement titled with attraction needs no strong wording.
    QTest::addRow("strongest of several strong candidates decides")
        << QList{strength,
                 make("stmt.strength.2", Type::Strength, "Attraction again", "x", 0.95, Severity::Positive),
                 limitation(0.9)}
        << QStringList{"stmt.strength.1", "stmt.strength.2"}
        << QStringList{"attraction_strong_vs_limited:stmt.limitation.1"};
}

// The rules change the report in place and return one entry for each mark they add, so both
// records must have the same length.
void TestRecipeExplainabilityConsistency::attraction()
{
    QFETCH(QList<RecipeExplainabilityStatement>, statements);
    QFETCH(QStringList, remaining);
    QFETCH(QStringList, marks);
    RecipeExplainabilityReport r;
    r.statements = statements;
    const QList<RecipeExplainabilityConsistencyEntry> entries = RE::applyConsistencyRules(&r);
    QCOMPARE(idsOf(r), remaining);
    QCOMPARE(r.contradictionsSuppressed, marks);
    QCOMPARE(entries.size(), marks.size());
    if (!entries.isEmpty()) {
        QCOMPARE(entries.first().ruleId, QStringLiteral("attraction_strong_vs_limited"));
        // The reason text is the same whichever side is removed. Only the statement id in the mark
        // tells whether the strength or the limitation went.
        QCOMPARE(entries.first().reason, QStringLiteral("Suppress contradictory Attraction strength"));
    }
}

void TestRecipeExplainabilityConsistency::expression_data()
{
    QTest::addColumn<QList<RecipeExplainabilityStatement>>("statements");
    QTest::addColumn<QStringList>("remaining");
    // An empty reason stands for a row in which nothing is removed. Plain literals streamed into a
    // row arrive as QString, which is why they fit this column.
    QTest::addColumn<QString>("reason");

    const auto well = make("stmt.strength.1", Type::Strength, "Strength: Binding", "Binding is well expressed.", 0.7,
                           Severity::Positive, {"Binding"});
    // More confident than its counterpart, 0.9 against 0.7, and written as one word. It is still
    // the one removed, so this rule goes by wording and not by confidence.
    const auto restricted = make("stmt.strength.2", Type::Strength, "Strength: Binding",
                                 "Binding is StronglyRestricted here.", 0.9, Severity::Positive, {"Binding"});
    QTest::addRow("well then restricted") << QList{well, restricted} << QStringList{"stmt.strength.1"}
                                          << "Suppress contradictory expression for Binding";
    // Swapping the two leaves the result unchanged: the restricted statement goes even when it
    // comes first.
    QTest::addRow("restricted first") << QList{restricted, well} << QStringList{"stmt.strength.1"}
                                      << "Suppress contradictory expression for Binding";
    // Both phrases in one statement are no pair to choose from, so it is kept.
    QTest::addRow("one statement says both")
        << QList{make("stmt.strength.1", Type::Strength, "", "Well expressed yet strongly restricted.", 0.5,
                      Severity::Positive, {"Binding"})}
        << QStringList{"stmt.strength.1"} << "";
    // The wording and the system would conflict, but the restriction sits in a CrossSystem
    // statement, which this rule skips.
    QTest::addRow("other statement types are not read")
        << QList{well, make("stmt.crosssystem.1", Type::CrossSystem, "", "strongly restricted", 0.5, Severity::Info,
                            {"Binding"})}
        << QStringList{"stmt.strength.1", "stmt.crosssystem.1"} << "";
    // A Limitation is read by this rule, so it is the differing system id alone that prevents the
    // conflict here.
    QTest::addRow("different systems do not conflict")
        << QList{well, make("stmt.limitation.1", Type::Limitation, "", "strongly restricted", 0.5, Severity::Caution,
                            {"Structure"})}
        << QStringList{"stmt.strength.1", "stmt.limitation.1"} << "";
}

void TestRecipeExplainabilityConsistency::expression()
{
    QFETCH(QList<RecipeExplainabilityStatement>, statements);
    QFETCH(QStringList, remaining);
    QFETCH(QString, reason);
    RecipeExplainabilityReport r;
    r.statements = statements;
    const QList<RecipeExplainabilityConsistencyEntry> entries = RE::applyConsistencyRules(&r);
    QCOMPARE(idsOf(r), remaining);
    // One conflict gives exactly one entry. The entry's fields are read only when a reason is
    // expected, since first() on an empty list is not allowed.
    QCOMPARE(entries.size(), reason.isEmpty() ? 0 : 1);
    if (!reason.isEmpty()) {
        QCOMPARE(entries.first().ruleId, QStringLiteral("expression_well_vs_restricted"));
        QCOMPARE(entries.first().reason, reason);
    }
}

void TestRecipeExplainabilityConsistency::twoConflictedSystemsRemoveTheFirstNamed_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Both orders of names, so neither sorting nor hashing of ids can pick the same one by chance.
    QTest::addRow("alphabetical order") << "Binding" << "Structure";
    QTest::addRow("reverse alphabetical order") << "Structure" << "Binding";
    QTest::addRow("ids that hash anywhere") << "Zz" << "Aa";
}

void TestRecipeExplainabilityConsistency::twoConflictedSystemsRemoveTheFirstNamed()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    RecipeExplainabilityReport r;
    // The well expressed statements name the first system first, while the restricted ones come in
    // the opposite order. A rule that took the first restricted statement it met would remove
    // s.second.restricted and fail here.
    r.statements = {
        make("s.first.well", Type::Strength, "", "well expressed", 0.5, Severity::Info, {first}),
        make("s.second.well", Type::Strength, "", "well expressed", 0.5, Severity::Info, {second}),
        make("s.second.restricted", Type::Limitation, "", "strongly restricted", 0.5, Severity::Info, {second}),
        make("s.first.restricted", Type::Limitation, "", "strongly restricted", 0.5, Severity::Info, {first}),
    };
    const QList<RecipeExplainabilityConsistencyEntry> entries = RE::applyConsistencyRules(&r);
    // Two systems conflict but only one statement goes in a call. The second system's pair is
    // still in the report afterwards.
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().statementId, QStringLiteral("s.first.restricted"));
    QCOMPARE(entries.first().reason, QStringLiteral("Suppress contradictory expression for %1").arg(first));
    QCOMPARE(idsOf(r), (QStringList{"s.first.well", "s.second.well", "s.second.restricted"}));
}

// The rewritten column means that the rule acted on the statement, which can be a change of
// severity with the body left as it was.
void TestRecipeExplainabilityConsistency::experimentalTone_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<Severity>("severity");
    QTest::addColumn<bool>("rewritten");
    QTest::addColumn<QString>("newBody");

    // The body already ends with the mark, so it must not be added twice. Positive severity is
    // still too strong for experimental evidence and drops to Caution.
    QTest::addRow("positive and already marked")
        << "Experimental evidence pairs these. Evidence status: experimental." << Severity::Positive << true
        << "Experimental evidence pairs these. Evidence status: experimental.";
    // The severity is only Info, so it is the word "established" next to "experimental" that
    // triggers the rule. The mark follows the old text after a single blank.
    QTest::addRow("established wording gets the mark")
        << "An established and experimental pairing." << Severity::Info << true
        << "An established and experimental pairing. Evidence status: experimental.";
    // Mentioning "experimental" is not enough: without Positive severity or established wording
    // the statement is left alone.
    QTest::addRow("experimental but neither") << "An experimental pairing." << Severity::Info << false
                                              << "An experimental pairing.";
    QTest::addRow("positive without experimental") << "A documented pairing." << Severity::Positive << false
                                                   << "A documented pairing.";
}

void TestRecipeExplainabilityConsistency::experimentalTone()
{
    QFETCH(QString, body);
    QFETCH(Severity, severity);
    QFETCH(bool, rewritten);
    QFETCH(QString, newBody);
    RecipeExplainabilityReport r;
    r.statements = {make("stmt.interaction.1", Type::Interaction, "Interaction: Synergistic", body, 0.6, severity)};
    const QList<RecipeExplainabilityConsistencyEntry> entries = RE::applyConsistencyRules(&r);
    // Unlike the other two rules this one rewrites and does not remove, so the statement count
    // stays at one. The change is still recorded in contradictionsSuppressed, which therefore also
    // lists statements that remain in the report.
    QCOMPARE(r.statements.size(), 1);
    QCOMPARE(r.statements.first().body, newBody);
    QCOMPARE(r.statements.first().severity, rewritten ? Severity::Caution : severity);
    QCOMPARE(entries.size(), rewritten ? 1 : 0);
    QCOMPARE(r.contradictionsSuppressed,
             rewritten ? QStringList{"experimental_as_established:stmt.interaction.1"} : QStringList{});
    if (rewritten)
        QCOMPARE(entries.first().reason, QStringLiteral("Rewrote experimental interaction tone"));
}

void TestRecipeExplainabilityConsistency::sectionsStayWhenTheirStatementGoes()
{
    RecipeExplainabilityReport r;
    // The limitation at 0.9 beats the strength at 0.5, so the only Strength statement goes. The
    // limitation has the default Info severity and still counts as the limited side.
    r.statements = {make("stmt.strength.1", Type::Strength, "Strength: Attraction", "x", 0.5, Severity::Positive),
                    make("stmt.limitation.1", Type::Limitation, "Attraction", "y", 0.9)};
    r.sectionOrder = {QStringLiteral("ExecutiveSummary"), QStringLiteral("KeyStrengths")};
    r.omittedSections = {QStringLiteral("Interactions")};
    r.omittedReasons = {QStringLiteral("no_active_interactions")};
    RE::applyConsistencyRules(&r);
    QCOMPARE(idsOf(r), QStringList{"stmt.limitation.1"});
    // KeyStrengths stays in the order although no Strength statement is left, and nothing is added
    // to the omitted lists. Code that walks sectionOrder has to cope with a section that has no
    // statements.
    QCOMPARE(r.sectionOrder, (QStringList{"ExecutiveSummary", "KeyStrengths"}));
    QCOMPARE(r.omittedSections, QStringList{"Interactions"});
    QCOMPARE(r.omittedReasons, QStringList{"no_active_interactions"});
}

// Runs with a core application only, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestRecipeExplainabilityConsistency)
#include "TestRecipeExplainabilityConsistency.moc"
