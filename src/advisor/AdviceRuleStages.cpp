/*
 * Turns the point where a searching rule stopped into an evaluation note, or tells the rule to go
 * on and build its item. A rule can classify its finished search with searchStage and hand the
 * stage to continueAfterStage.
 */
#include "advisor/AdviceRuleStages.h"

#include <QCoreApplication>

namespace {

QString withManual(const QString &message, const QString &manual)
{
    return manual.isEmpty() ? message : message + QLatin1Char('\n') + manual;
}

} // namespace

QString pendingEvaluationText()
{
    return QCoreApplication::translate("RecipeImprovementAdvisor", "Checking improvement options…");
}

RuleStage searchStage(int evaluatedTrials, bool found)
{
    // Tested before the found flag, so zero trials always means NotEvaluated.
    if (evaluatedTrials == 0)
        return RuleStage::NotEvaluated;
    return found ? RuleStage::Found : RuleStage::NoneMeaningful;
}

bool continueAfterStage(RecipeImprovementAdvice &advice, const RuleNoteTexts &texts, RuleStage stage,
                        bool *pendingFlag)
{
    AdviceEvaluationNote note;
    note.ruleKey = texts.ruleKey;
    note.title = texts.title;
    note.priorityLevel = 2;
    switch (stage) {
    case RuleStage::Found:
        return true;
    case RuleStage::Pending:
        // Lets the caller record that a background job still owes an answer; the note appended
        // below holds its place meanwhile.
        if (pendingFlag)
            *pendingFlag = true;
        note.status = QStringLiteral("EvaluationPending");
        note.message = pendingEvaluationText();
        break;
    case RuleStage::NoCandidate:
        note.status = QStringLiteral("NoCandidate");
        note.message = withManual(texts.noCandidate, texts.manual);
        break;
    case RuleStage::NotEvaluated:
        // The manual line is left out here and for a missing donor; it follows only the
        // no-candidate and none-meaningful messages.
        note.status = QStringLiteral("SimulationUnavailable");
        note.message = texts.notEvaluated;
        break;
    case RuleStage::NoneMeaningful:
        note.status = QStringLiteral("EvaluatedNoneMeaningful");
        note.message = withManual(texts.noneMeaningful, texts.manual);
        break;
    case RuleStage::NoDonor:
        note.status = QStringLiteral("NoMassConservingDonor");
        note.message = texts.noDonor;
        break;
    }
    advice.evaluationNotes.append(note);
    return false;
}
