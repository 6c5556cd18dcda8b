// Recipe warnings carry what the advisor established for their rule: an
// exact replacement, nothing meaningful, nothing evaluable or still running;
// a warning the advisor knows nothing about keeps its own action.
#include "advisor/AdviceWarningEvidence.h"
#include "presentation/diagnosis/RecipeDiagnosticFinding.h"
#include "core/RecipeImprovementAdvice.h"

#include <QTest>

// Registers the type with Qt's meta-type system so that addColumn and QFETCH can carry a whole
// advice object as one table cell. The macro has to stand at global scope, hence its place before
// the anonymous namespace.
Q_DECLARE_METATYPE(RecipeImprovementAdvice)

namespace {

// Serves two roles: the replaceable action a warning starts with, and the action expected back
// when no evidence has anything better to say.
const QString kGeneric = QStringLiteral("Review this warning before production.");

// The detail is empty by default, so a test can tell whether a pass filled it from the warning's
// text.
RecipeDiagnosticFinding finding(const QString &title, const QString &text, const QString &advice,
                                const QString &detail = QString())
{
    RecipeDiagnosticFinding f;
    f.title = title;
    f.text = text;
    f.advice = advice;
    f.detail = detail;
    return f;
}

// Fills in everything the exact-replacement text is built from, so a test can change a single
// field and see what depends on it. Apart from the rule key, two items built here are equal and
// therefore describe the same change.
RecipeImprovementItem exactItem(const QString &ruleKey)
{
    RecipeImprovementItem item;
    item.ruleKey = ruleKey;
    item.mutationKind = MutationKind::DryReplacement;
    item.simulated = true;
    item.candidateName = QStringLiteral("Yeast Extract");
    item.candidateId = QStringLiteral("yeast_extract");
    item.donorId = QStringLiteral("semolina");
    item.donorName = QStringLiteral("Semolina");
    // A fraction on purpose: the expected texts say "20 g", so 19.6 shows that the amounts are
    // rounded to whole grams for display.
    item.suggestedAmount = 19.6;
    item.donorAmount = 19.6;
    item.predictionText = QStringLiteral("Predicted to reduce Hardness by 4 (simulated whole-recipe analysis).");
    // The warning and the notes hold the same sentence, while the expected hardness action
    // contains it once. Printing both fields would add a second copy and fail the comparison.
    item.characterWarning = QStringLiteral("Main ingredient reduced.");
    item.characterNotes = QStringLiteral("Main ingredient reduced.");
    return item;
}

AdviceEvaluationNote note(const QString &ruleKey, const QString &status, const QString &message)
{
    AdviceEvaluationNote n;
    n.ruleKey = ruleKey;
    n.status = status;
    n.message = message;
    return n;
}

// The apply functions edit a whole list in place, so tests of a single warning wrap it here and
// read the result back from the first finding.
RecipeWarningList listOf(const RecipeDiagnosticFinding &f)
{
    RecipeWarningList list;
    list.findings.append(f);
    return list;
}

} // namespace

// The data-driven tests compare the evidence state as an int: 0 is an exact replacement, 1 tested
// without a meaningful result, 2 not evaluable, 3 no evidence and 4 pending. Reordering the enum
// breaks these tables even if the behaviour stays the same.
class TestAdviceWarningEvidence : public QObject
{
    Q_OBJECT
private slots:
    void hardnessEvidence_data()
    {
        QTest::addColumn<RecipeImprovementAdvice>("advice");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("action");

        RecipeImprovementAdvice exact;
        // The binding item stands first, so a lookup that checked just the first item for the
        // hardness key would find nothing and end in state 3 instead of 0.
        exact.items = {exactItem("improve.low_binding"), exactItem("improve.too_hard")};
        QTest::addRow("exact replacement with prediction and guard")
            << exact << 0
            << "Add 20 g Yeast Extract\nReduce Semolina by 20 g\nPrediction assumes this exact replacement.\n"
               "Predicted to reduce Hardness by 4 (simulated whole-recipe analysis).\nMain ingredient reduced.";
        RecipeImprovementAdvice unsimulated;
        unsimulated.items = {exactItem("improve.too_hard")};
        // The one difference from the exact item. An item that was not simulated must not be
        // presented as a replacement, so the result is state 3 with the generic action.
        unsimulated.items[0].simulated = false;
        QTest::addRow("unsimulated item is no evidence") << unsimulated << 3 << kGeneric;
        RecipeImprovementAdvice tested;
        // With a recognised status but no message there is nothing to quote, so the hardness
        // evidence supplies its own sentence, including the dosage range.
        tested.evaluationNotes = {note("improve.too_hard", "EvaluatedNoneMeaningful", "")};
        QTest::addRow("tested, empty message")
            << tested << 1 << "No tested dry replacement produced a meaningful Hardness decrease at 20–40 g/kg.";
        RecipeImprovementAdvice unavailable;
        // Covers two tolerances at once: the status is matched without regard to case, and the
        // spaces around the message are trimmed from the action.
        unavailable.evaluationNotes = {note("improve.too_hard", "simulationunavailable", " Could not evaluate. ")};
        QTest::addRow("unavailable, status any case") << unavailable << 2 << "Could not evaluate.";
        RecipeImprovementAdvice byMessage;
        // The status says nothing useful here, so state 1 has to come from the wording of the
        // message, which is then passed on unchanged.
        byMessage.evaluationNotes = {note("improve.too_hard", "Other", "No tested dry replacement helped")};
        QTest::addRow("tested by message") << byMessage << 1 << "No tested dry replacement helped";
        RecipeImprovementAdvice pendingNote;
        // Hardness treats a pending note as state 2, not 4. For binding, state 4 is reached
        // through the separate bindingPending flag.
        pendingNote.evaluationNotes = {note("improve.too_hard", "EvaluationPending", "Checking improvement options…")};
        QTest::addRow("pending note is not evaluable for hardness") << pendingNote << 2
                                                                    << "Checking improvement options…";
        RecipeImprovementAdvice blank;
        // A single space in both fields counts as blank, so the note behaves as if it were absent
        // and the result is state 3.
        blank.evaluationNotes = {note("improve.too_hard", " ", " ")};
        QTest::addRow("blank note ignored") << blank << 3 << kGeneric;
    }

    void hardnessEvidence()
    {
        QFETCH(RecipeImprovementAdvice, advice);
        QFETCH(int, state);
        QFETCH(QString, action);
        // The expected texts are English, so the language is passed explicitly.
        const AdviceEvidence e = hardnessAdviceEvidence(advice, displayLanguageOf(QStringLiteral("en")));
        QCOMPARE(int(e.state), state);
        QCOMPARE(e.actionText, action);
    }

    void bindingEvidence_data()
    {
        QTest::addColumn<RecipeImprovementAdvice>("advice");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("action");

        RecipeImprovementAdvice pending;
        pending.bindingPending = true;
        // A complete exact item is present as well, so this row fails if the items are looked at
        // before the pending flag.
        pending.items = {exactItem("improve.low_binding")};
        QTest::addRow("pending wins over everything") << pending << 4 << "Checking improvement options…";
        RecipeImprovementAdvice exact;
        // The item still carries its prediction and guard text, but binding ends after the third
        // line, whereas hardness appends both.
        exact.items = {exactItem("improve.low_binding")};
        QTest::addRow("exact: three lines and nothing more")
            << exact << 0 << "Add 20 g Yeast Extract\nReduce Semolina by 20 g\nPrediction assumes this exact replacement.";
        RecipeImprovementAdvice tested;
        tested.evaluationNotes = {note("improve.low_binding", "EvaluatedNoneMeaningful", "")};
        QTest::addRow("tested, empty message")
            << tested << 1
            << "No tested ingredient change produced a meaningful predicted Binding improvement at the evaluated dosages.";
        RecipeImprovementAdvice noCandidate;
        noCandidate.evaluationNotes = {note("improve.low_binding", "NoCandidate", "No binder.")};
        QTest::addRow("no candidate") << noCandidate << 2 << "No binder.";
    }

    void bindingEvidence()
    {
        QFETCH(RecipeImprovementAdvice, advice);
        QFETCH(int, state);
        QFETCH(QString, action);
        const AdviceEvidence e = bindingAdviceEvidence(advice, displayLanguageOf(QStringLiteral("en")));
        QCOMPARE(int(e.state), state);
        QCOMPARE(e.actionText, action);
    }

    // Runs the pass with empty advice, so there is no evidence. A specific action is then left
    // alone and gets no detail; a generic one stays too, but the warning's text is copied into the
    // empty detail.
    void hardnessWarningKeepsASpecificAction()
    {
        RecipeWarningList list = listOf(finding("Very hard matrix", "The bait is very hard.", "Soak before use."));
        applyHardnessAdviceToWarnings(list, RecipeImprovementAdvice(), displayLanguageOf(QStringLiteral("en")));
        QCOMPARE(list.findings.first().advice, QStringLiteral("Soak before use."));
        QVERIFY(list.findings.first().detail.isEmpty());

        RecipeWarningList generic = listOf(finding("Very hard matrix", "The bait is very hard.", kGeneric));
        applyHardnessAdviceToWarnings(generic, RecipeImprovementAdvice(), displayLanguageOf(QStringLiteral("en")));
        QCOMPARE(generic.findings.first().advice, kGeneric);
        QCOMPARE(generic.findings.first().detail, QStringLiteral("The bait is very hard."));
    }

    void pendingBindingOnEveryBindingWarning()
    {
        RecipeWarningList list;
        // The first two warnings both concern binding though only one has it in the title, and one
        // has a specific action while the other has none. The pending text replaces both, and the
        // unrelated third warning must come through unchanged.
        list.findings = {finding("Low binding", "Binding is weak.", "Add a binder."),
                         finding("Crumbly dough", "It crumbles.", ""), finding("Other", "Fine.", "Keep.")};
        RecipeImprovementAdvice advice;
        advice.bindingPending = true;
        applyBindingAdviceToWarnings(list, advice, displayLanguageOf(QStringLiteral("en")));
        QCOMPARE(list.findings.at(0).advice, QStringLiteral("Checking improvement options…"));
        QCOMPARE(list.findings.at(1).advice, QStringLiteral("Checking improvement options…"));
        QCOMPARE(list.findings.at(2).advice, QStringLiteral("Keep."));
    }

    void solubilityHighWinsWhenItHasEvidence_data()
    {
        QTest::addColumn<bool>("highEvidence");
        QTest::addColumn<QString>("action");
        QTest::addRow("high evidence") << true << "high tested";
        QTest::addRow("only low evidence") << false << "low tested";
    }

    void solubilityHighWinsWhenItHasEvidence()
    {
        QFETCH(bool, highEvidence);
        QFETCH(QString, action);
        RecipeImprovementAdvice advice;
        advice.evaluationNotes = {note("improve.low_solubility", "EvaluatedNoneMeaningful", "low tested")};
        // Appended after the low-solubility note, so the high one cannot win merely by being first
        // in the list.
        if (highEvidence)
            advice.evaluationNotes.append(note("improve.high_solubility", "EvaluatedNoneMeaningful", "high tested"));
        RecipeWarningList list = listOf(finding("Release", "Low solubility with fast breakdown", kGeneric));
        applySolubilityAdviceToWarnings(list, advice, displayLanguageOf(QStringLiteral("en")));
        QCOMPARE(list.findings.first().advice, action);
    }

    // Solubility has no fallback sentence of its own: the state still reports that something was
    // tested, but the action stays generic. Hardness and binding supply a sentence in the same
    // situation.
    void solubilityEmptyTestedMessageKeepsGenericAction()
    {
        RecipeImprovementAdvice advice;
        advice.evaluationNotes = {note("improve.low_solubility", "EvaluatedNoneMeaningful", "")};
        const AdviceEvidence e = solubilityAdviceEvidence(advice, QStringLiteral("improve.low_solubility"), displayLanguageOf(QStringLiteral("en")));
        QCOMPARE(int(e.state), 1);
        QCOMPARE(e.actionText, kGeneric);
    }

    // The three rules disagree on which details are internal codes: "NoCandidate" is one for
    // hardness and binding but not for solubility, and "SimulationUnavailable" only for binding.
    // Merging the checks would break these rows.
    void detailTokens_data()
    {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("hardness");
        QTest::addColumn<bool>("binding");
        QTest::addColumn<bool>("solubility");
        QTest::addRow("NoCandidate") << "NoCandidate" << true << true << false;
        QTest::addRow("TOO_HARD_GATE") << "TOO_HARD_GATE" << true << true << true;
        QTest::addRow("OK") << "OK" << true << true << true;
        // Contains "OK" inside a sentence, so a check that searched for the code anywhere in the
        // detail would wrongly discard readable text.
        QTest::addRow("sentence") << "Not OK at all" << false << false << false;
        QTest::addRow("SimulationUnavailable") << "SimulationUnavailable" << false << true << false;
    }

    void detailTokens()
    {
        QFETCH(QString, detail);
        QFETCH(bool, hardness);
        QFETCH(bool, binding);
        QFETCH(bool, solubility);
        QCOMPARE(isInternalEvidenceToken(detail), hardness);
        QCOMPARE(isInternalBindingEvidenceToken(detail), binding);
        // The solubility rule is observed through its effect on a finding, so the evidence is
        // built by hand with a state and an action instead of being derived from advice.
        AdviceEvidence e;
        e.state = AdviceEvidenceState::NOT_EVALUABLE;
        e.actionText = QStringLiteral("Nothing evaluable.");
        RecipeDiagnosticFinding f = finding("Low solubility", "Weak release.", kGeneric, detail);
        applySolubilityEvidenceToFinding(e, f);
        // A cleared detail is refilled by the warning's text.
        QCOMPARE(f.detail == QLatin1String("Weak release."), solubility);
    }

    void passesAreRepeatable()
    {
        RecipeImprovementAdvice advice;
        advice.items = {exactItem("improve.too_hard")};
        RecipeWarningList once = listOf(finding("Rigid", "Signal release may take longer.", kGeneric, "EFFECTIVE_EXACT"));
        applyHardnessAdviceToWarnings(once, advice, displayLanguageOf(QStringLiteral("en")));
        // The second pass starts from the output of the first, while the copy in once stays as the
        // reference. The code in the detail must be gone after it, with the warning's text in its
        // place.
        RecipeWarningList twice = once;
        applyHardnessAdviceToWarnings(twice, advice, displayLanguageOf(QStringLiteral("en")));
        QCOMPARE(twice.findings.first().advice, once.findings.first().advice);
        QCOMPARE(twice.findings.first().detail, QStringLiteral("Signal release may take longer."));
    }

    void oneChangeIsListedOnce_data()
    {
        QTest::addColumn<RecipeImprovementAdvice>("advice");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("secondEffect");

        RecipeImprovementItem soluble = exactItem("improve.low_solubility");
        // Differs from the hardness prediction, so the shared-change row can tell whose effect the
        // second warning shows.
        soluble.predictionText = QStringLiteral("Predicted Solubility increase: +5 (simulated whole-recipe analysis).");
        soluble.characterWarning.clear();
        soluble.characterNotes.clear();
        RecipeImprovementItem hard = exactItem("improve.too_hard");
        hard.characterWarning.clear();
        hard.characterNotes.clear();

        RecipeImprovementAdvice solubility;
        solubility.items = {soluble};
        QTest::addRow("two low-solubility warnings")
            << solubility << QStringList{"Low solubility limits release.", "Weak release potential from low leakage."}
            << soluble.predictionText;
        RecipeImprovementAdvice hardness;
        hardness.items = {hard};
        QTest::addRow("two hardness warnings")
            << hardness << QStringList{"Very hard structure.", "Signal release may take longer."}
            << hard.predictionText;
        RecipeImprovementAdvice both;
        // Both items name the same ingredients and amounts under different rules. The second
        // warning must refer back to the first for the change yet still state its own solubility
        // effect.
        both.items = {hard, soluble};
        QTest::addRow("hardness and solubility share the change")
            << both << QStringList{"Very hard structure.", "Low solubility limits release."} << soluble.predictionText;
    }

    void oneChangeIsListedOnce()
    {
        QFETCH(RecipeImprovementAdvice, advice);
        QFETCH(QStringList, texts);
        QFETCH(QString, secondEffect);
        RecipeWarningList list;
        list.findings = {finding("First warning", texts.at(0), kGeneric), finding("Second warning", texts.at(1), kGeneric)};
        const QString change = QStringLiteral("Add 20 g Yeast Extract\nReduce Semolina by 20 g");
        // The second round works on text the first one wrote. A pass that failed to recognise its
        // own reference line would list the change again or stack up references.
        for (int run = 0; run < 2; ++run) {
            applyBindingAdviceToWarnings(list, advice, displayLanguageOf(QStringLiteral("en")));
            applyHardnessAdviceToWarnings(list, advice, displayLanguageOf(QStringLiteral("en")));
            applySolubilityAdviceToWarnings(list, advice, displayLanguageOf(QStringLiteral("en")));
            QVERIFY2(list.findings.at(0).advice.startsWith(change), qPrintable(list.findings.at(0).advice));
            const QString second = list.findings.at(1).advice;
            QVERIFY2(!second.contains(QStringLiteral("Add 20 g Yeast Extract")), qPrintable(second));
            // The reference quotes the title of the warning that holds the full change, followed
            // by the predicted effect alone. The guard texts were cleared in the data so that
            // nothing else follows.
            QCOMPARE(second, QStringLiteral("Same change as recommended under \"First warning\".\n") + secondEffect);
        }
    }

    void textEqualToTheNewActionGivesNoDetail()
    {
        RecipeImprovementAdvice advice;
        // The message equals the warning's text. Once it becomes the action, copying the text into
        // the detail would show the same sentence twice, so the detail must stay empty.
        advice.evaluationNotes = {note("improve.too_hard", "NoCandidate", "The bait is very hard.")};
        RecipeWarningList list = listOf(finding("Hardness", "The bait is very hard.", kGeneric));
        applyHardnessAdviceToWarnings(list, advice, displayLanguageOf(QStringLiteral("en")));
        QCOMPARE(list.findings.first().advice, QStringLiteral("The bait is very hard."));
        QVERIFY(list.findings.first().detail.isEmpty());
    }
};

// Provides a main without a GUI application. The moc output is included below because the Q_OBJECT
// class is declared in this source file.
QTEST_GUILESS_MAIN(TestAdviceWarningEvidence)
#include "TestAdviceWarningEvidence.moc"
