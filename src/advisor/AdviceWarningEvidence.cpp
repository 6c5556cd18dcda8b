/*
 * Carries what the advisor found out about binding, hardness and solubility into the matching
 * warnings. `evidenceFor` condenses the advice for one rule key into a state and an action text,
 * taken from a simulated replacement if there is one, else from an evaluation note. A pass then
 * picks findings by words in their text, lets `onceInTheList` shorten a change that another
 * finding already shows, and has `applyEvidence` rewrite advice and detail. The passes edit one
 * list in place and see each other's results, so the pass that runs first shows a shared change in
 * full.
 */
#include "advisor/AdviceWarningEvidence.h"

#include "advisor/RecommendationMutation.h"
#include "presentation/diagnosis/RecipeDiagnosticFinding.h"
#include "core/RecipeImprovementAdvice.h"

#include <QCoreApplication>
#include <QStringList>

#include <functional>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecommendationMutationPresentation)
};

QString genericAction() { return Text::tr("Review this warning before production."); }

enum class Rule { Binding, Hardness, Solubility };

bool isExactReplacement(const RecipeImprovementItem &item)
{
    // Comparing with 1e-9 instead of 0 keeps a remainder of floating-point arithmetic from passing
    // as a real dose.
    return item.mutationKind == MutationKind::DryReplacement && item.simulated
           && !item.donorId.trimmed().isEmpty() && item.donorAmount > 1e-9 && item.suggestedAmount > 1e-9;
}

bool statusIs(const QString &status, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (status.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool messageHas(const QString &message, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (message.contains(QLatin1String(word), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

AdviceEvidence evidenceFor(const RecipeImprovementAdvice &advice, const QString &key, Rule rule,
                           const DisplayLanguage &language)
{
    AdviceEvidence e;
    using S = AdviceEvidenceState;
    // Checked before the items: while binding is pending, even an exact replacement in the list is
    // not reported. The other rules have no such flag here.
    if (rule == Rule::Binding && advice.bindingPending) {
        e.state = S::EVALUATION_PENDING;
        e.actionText = Text::tr("Checking improvement options…");
        return e;
    }
    for (const RecipeImprovementItem &item : advice.items) {
        // The first exact replacement of the rule wins. An item that was not simulated or names no
        // donor is passed over, which leaves the answer to the notes.
        if (item.ruleKey != key || !isExactReplacement(item))
            continue;
        const MutationPresentation p = buildRecommendationMutationPresentation(item, nullptr, nullptr, language);
        e.state = S::EFFECTIVE_EXACT;
        e.changeText = p.changeText;
        QStringList effect;
        if (rule != Rule::Binding) {
            const QString prediction = item.predictionText.trimmed();
            const QString warning = item.characterWarning.trimmed();
            const QString notes = item.characterNotes.trimmed();
            if (!prediction.isEmpty())
                effect << prediction;
            if (!warning.isEmpty())
                effect << warning;
            // Notes that repeat the warning word for word are dropped, so the text appears once.
            if (!notes.isEmpty() && notes != warning)
                effect << notes;
        }
        e.effectText = effect.join(QLatin1Char('\n'));
        // `changeText` has to come first: `onceInTheList` recognises a change that is already
        // shown by advice starting with it.
        e.actionText = p.changeText + QLatin1Char('\n') + p.predictionNote;
        if (!e.effectText.isEmpty())
            e.actionText += QLatin1Char('\n') + e.effectText;
        return e;
    }
    const AdviceEvaluationNote *note = nullptr;
    for (const AdviceEvaluationNote &n : advice.evaluationNotes) {
        // A note with neither message nor status says nothing and does not block a later one for
        // the same key.
        if (n.ruleKey == key && (!n.message.trimmed().isEmpty() || !n.status.trimmed().isEmpty())) {
            note = &n;
            break;
        }
    }
    if (!note)
        return e;
    const QString m = note->message.trimmed();
    const QString s = note->status.trimmed();
    const auto orText = [&m](const QString &fallback) { return m.isEmpty() ? fallback : m; };
    // Replaces the generic action even when the message is blank. Branches that set only the state
    // keep this text; the others supply a fallback through `orText`.
    e.actionText = m;
    // For binding and hardness a known status settles the state, and the message is not read for
    // it. Only an empty or unknown status lets the wording decide: no status with "No tested dry
    // replacement ..." gives `TESTED_NONE_MEANINGFUL` for hardness, an unknown wording gives
    // `NOT_EVALUABLE`.
    switch (rule) {
    case Rule::Binding:
        if (statusIs(s, {"EvaluationPending"})) {
            e.state = S::EVALUATION_PENDING;
            e.actionText = orText(Text::tr("Checking improvement options…"));
        } else if (statusIs(s, {"EvaluatedNoneMeaningful"})) {
            e.state = S::TESTED_NONE_MEANINGFUL;
            e.actionText = orText(Text::tr("No tested ingredient change produced a meaningful predicted Binding "
                                           "improvement at the evaluated dosages."));
        } else if (statusIs(s, {"ExistingBinderSupport", "NoCandidate", "NoMassConservingDonor",
                                "SimulationUnavailable"})) {
            e.state = S::NOT_EVALUABLE;
        } else if (messageHas(m, {"No tested ingredient change produced a meaningful", "meaningful Binding",
                                  "meaningful predicted Binding"})) {
            e.state = S::TESTED_NONE_MEANINGFUL;
        } else {
            e.state = S::NOT_EVALUABLE;
        }
        break;
    case Rule::Hardness:
        if (statusIs(s, {"EvaluatedNoneMeaningful"})) {
            e.state = S::TESTED_NONE_MEANINGFUL;
            e.actionText =
                orText(Text::tr("No tested dry replacement produced a meaningful Hardness decrease at 20–40 g/kg."));
        } else if (statusIs(s, {"NoCandidate", "NoMassConservingDonor", "SimulationUnavailable"})) {
            e.state = S::NOT_EVALUABLE;
        } else if (messageHas(m, {"meaningful Hardness", "No tested dry replacement"})) {
            e.state = S::TESTED_NONE_MEANINGFUL;
        } else {
            e.state = S::NOT_EVALUABLE;
        }
        break;
    case Rule::Solubility:
        // Solubility goes by the status alone: any other status, or none, means `NOT_EVALUABLE`
        // whatever the message says.
        if (statusIs(s, {"EvaluatedNoneMeaningful"})) {
            e.state = S::TESTED_NONE_MEANINGFUL;
            e.actionText = orText(genericAction());
        } else {
            e.state = S::NOT_EVALUABLE;
        }
        break;
    }
    return e;
}

QString findingText(const RecipeDiagnosticFinding &finding)
{
    return (finding.text + finding.title).toLower();
}

bool containsAny(const QString &lower, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (lower.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

bool matchesHardness(const RecipeDiagnosticFinding &f)
{
    return containsAny(findingText(f), {"very hard", "rigid", "signal release may take longer"});
}

bool matchesBinding(const RecipeDiagnosticFinding &f)
{
    return containsAny(findingText(f), {"low binding", "crumbly"});
}

bool matchesLowSolubility(const RecipeDiagnosticFinding &f)
{
    const QString l = findingText(f);
    // Topic and direction both have to occur: "Solubility is weak" matches, "Solubility is good"
    // does not.
    return containsAny(l, {"solub", "leakage"}) && containsAny(l, {"weak", "low", "release potential"});
}

bool matchesHighSolubility(const RecipeDiagnosticFinding &f)
{
    const QString l = findingText(f);
    // "breakdown" is enough by itself, while "solub" needs a word of excess beside it. A text such
    // as "low leakage, early breakdown" also fits `matchesLowSolubility`, so the order in which a
    // caller asks matters.
    return l.contains(QLatin1String("breakdown"))
           || (l.contains(QLatin1String("solub")) && containsAny(l, {"fast", "too high", "excessive"}));
}

bool hasNoSpace(const QString &t)
{
    return !t.contains(QLatin1Char(' '));
}

/** A word without blanks that is a key ("_") or written in capitals. */
bool looksLikeMachineWord(const QString &t)
{
    // A word of digits counts as capitals because `toUpper` leaves it alone. So does an empty
    // text, which is why the callers test for that first.
    return hasNoSpace(t) && (t.contains(QLatin1Char('_')) || t == t.toUpper());
}

bool isTokenOf(const QString &text, const QStringList &tokens)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    for (const QString &token : tokens) {
        if (t.compare(token, Qt::CaseInsensitive) == 0)
            return true;
        // A text without blanks may wrap the token, as in "state=NoCandidate". A sentence that
        // mentions one, as in "NoCandidate was reported", is not a token and stays.
        if (hasNoSpace(t) && t.contains(token, Qt::CaseInsensitive))
            return true;
    }
    return looksLikeMachineWord(t);
}

/** Steps 3 to 5 of every pass: the action, a cleaned detail, the text kept as detail. */
void applyEvidence(const AdviceEvidence &evidence, RecipeDiagnosticFinding &finding,
                   const std::function<bool(const QString &)> &isToken)
{
    finding.advice = evidence.actionText;
    // Clearing has to come before the fill below, since only an empty detail takes the warning's
    // own text: detail "NOT_EVALUABLE" with text "Pellets are crumbly" ends as detail "Pellets are
    // crumbly". Text equal to the new advice is not copied, or it would appear twice.
    if (isToken(finding.detail))
        finding.detail.clear();
    const QString text = finding.text.trimmed();
    if (finding.detail.trimmed().isEmpty() && !text.isEmpty() && text != finding.advice.trimmed())
        finding.detail = text;
}

/**
 * One ingredient change is one action: when another warning of the list
 * already carries the change, this one points to it and keeps only its own
 * predicted effect. Stable when a pass runs again.
 */
AdviceEvidence onceInTheList(const AdviceEvidence &evidence, const RecipeWarningList &warnings, qsizetype index)
{
    // An empty change has to stop here: every text starts with the empty string, so any other
    // finding would seem to carry it.
    if (evidence.state != AdviceEvidenceState::EFFECTIVE_EXACT || evidence.changeText.isEmpty())
        return evidence;
    for (qsizetype i = 0; i < warnings.findings.size(); ++i) {
        const RecipeDiagnosticFinding &other = warnings.findings.at(i);
        // Skipping its own place keeps a finding from pointing to itself on a second run. Of two
        // matching findings A and B, A gets the change and B the pointer. The pointer's text does
        // not start with the change, so when the pass runs again A keeps the change and B points
        // to A as before.
        if (i == index || !other.advice.startsWith(evidence.changeText))
            continue;
        AdviceEvidence pointer = evidence;
        pointer.actionText = Text::tr("Same change as recommended under \"%1\".").arg(other.title.trimmed());
        if (!evidence.effectText.isEmpty())
            pointer.actionText += QLatin1Char('\n') + evidence.effectText;
        return pointer;
    }
    return evidence;
}

void applyStructurePass(RecipeWarningList &warnings, const AdviceEvidence &evidence,
                        bool (*matches)(const RecipeDiagnosticFinding &), bool (*isToken)(const QString &))
{
    for (qsizetype i = 0; i < warnings.findings.size(); ++i) {
        RecipeDiagnosticFinding &finding = warnings.findings[i];
        if (!matches(finding))
            continue;
        // With no evidence, a blank or generic advice ends up as the generic action, while a
        // specific one such as "Add more binder" stays, together with its detail.
        const QString current = finding.advice.trimmed();
        // A specific action the warning engine wrote stays unless the advisor knows more.
        if (evidence.state == AdviceEvidenceState::NO_EVIDENCE && !current.isEmpty()
            && current.compare(genericAction(), Qt::CaseInsensitive) != 0)
            continue;
        // Looked up per finding and not once per pass, because a finding handled just before may
        // have received the change.
        applyEvidence(onceInTheList(evidence, warnings, i), finding, isToken);
    }
}

} // namespace

AdviceEvidence::AdviceEvidence() : actionText(genericAction()) {}

bool isInternalEvidenceToken(const QString &text)
{
    // Names such as "NoCandidate" have to be listed, as they have neither an underscore nor
    // capitals throughout; "NO_EVIDENCE" would be caught by its form as well.
    static const QStringList tokens{
        QStringLiteral("NO_EVIDENCE"),       QStringLiteral("EFFECTIVE_EXACT"),
        QStringLiteral("TESTED_NONE_MEANINGFUL"), QStringLiteral("NOT_EVALUABLE"),
        QStringLiteral("EVALUATION_PENDING"), QStringLiteral("NoCandidate"),
        QStringLiteral("EvaluatedNoneMeaningful"), QStringLiteral("NotEvaluable"),
        QStringLiteral("improve.too_hard"),  QStringLiteral("MANUAL_ADVISORY"),
    };
    return isTokenOf(text, tokens);
}

bool isInternalBindingEvidenceToken(const QString &text)
{
    static const QStringList tokens{
        QStringLiteral("NO_EVIDENCE"),           QStringLiteral("EFFECTIVE_EXACT"),
        QStringLiteral("TESTED_NONE_MEANINGFUL"), QStringLiteral("NOT_EVALUABLE"),
        QStringLiteral("EVALUATION_PENDING"),    QStringLiteral("ExistingBinderSupport"),
        QStringLiteral("NoCandidate"),           QStringLiteral("NoMassConservingDonor"),
        QStringLiteral("EvaluatedNoneMeaningful"), QStringLiteral("EvaluationPending"),
        QStringLiteral("SimulationUnavailable"), QStringLiteral("NotEvaluable"),
        QStringLiteral("improve.low_binding"),
    };
    return isTokenOf(text, tokens);
}

AdviceEvidence bindingAdviceEvidence(const RecipeImprovementAdvice &advice, const DisplayLanguage &language)
{
    return evidenceFor(advice, QStringLiteral("improve.low_binding"), Rule::Binding, language);
}

AdviceEvidence hardnessAdviceEvidence(const RecipeImprovementAdvice &advice, const DisplayLanguage &language)
{
    return evidenceFor(advice, QStringLiteral("improve.too_hard"), Rule::Hardness, language);
}

AdviceEvidence solubilityAdviceEvidence(const RecipeImprovementAdvice &advice, const QString &ruleKey, const DisplayLanguage &language)
{
    return evidenceFor(advice, ruleKey, Rule::Solubility, language);
}

void applyBindingAdviceToWarnings(RecipeWarningList &warnings, const RecipeImprovementAdvice &advice, const DisplayLanguage &language)
{
    applyStructurePass(warnings, bindingAdviceEvidence(advice, language), matchesBinding, isInternalBindingEvidenceToken);
}

void applyHardnessAdviceToWarnings(RecipeWarningList &warnings, const RecipeImprovementAdvice &advice, const DisplayLanguage &language)
{
    applyStructurePass(warnings, hardnessAdviceEvidence(advice, language), matchesHardness, isInternalEvidenceToken);
}

void applySolubilityEvidenceToFinding(const AdviceEvidence &evidence, RecipeDiagnosticFinding &finding)
{
    // Goes by the form of the word alone, without a token list: "LOW_RELEASE" is cleared, "Weak
    // release" stays.
    applyEvidence(evidence, finding, [](const QString &detail) {
        const QString t = detail.trimmed();
        return !t.isEmpty() && looksLikeMachineWord(t);
    });
}

void applySolubilityAdviceToWarnings(RecipeWarningList &warnings, const RecipeImprovementAdvice &advice, const DisplayLanguage &language)
{
    const AdviceEvidence low = solubilityAdviceEvidence(advice, QStringLiteral("improve.low_solubility"), language);
    const AdviceEvidence high = solubilityAdviceEvidence(advice, QStringLiteral("improve.high_solubility"), language);
    for (qsizetype i = 0; i < warnings.findings.size(); ++i) {
        RecipeDiagnosticFinding &finding = warnings.findings[i];
        // High is asked first, so a finding that fits both gets the high evidence, and low has its
        // turn only if high has none. With no evidence for either, the finding stays untouched,
        // unlike in `applyStructurePass`, which can still fill in the generic action.
        if (matchesHighSolubility(finding) && high.state != AdviceEvidenceState::NO_EVIDENCE)
            applySolubilityEvidenceToFinding(onceInTheList(high, warnings, i), finding);
        else if (matchesLowSolubility(finding) && low.state != AdviceEvidenceState::NO_EVIDENCE)
            applySolubilityEvidenceToFinding(onceInTheList(low, warnings, i), finding);
    }
}
