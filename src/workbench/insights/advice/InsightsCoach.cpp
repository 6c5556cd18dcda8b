/*
 * Holds the coaching opportunities of the shown analysis together with what the user did about
 * them, and turns both into display texts. A refresh builds the opportunities and drops the
 * session when the recipe identity has changed; status changes are then written to the session and
 * to the current opportunities alike, so the view is right without another analysis. The view is
 * computed from that state on each call. The free functions supply the recipe identity and
 * translate an action into a controlled-impact mode.
 */
#include "workbench/insights/advice/InsightsCoach.h"

#include "advisor/RecipeCoachOpportunities.h"
#include "advisor/RecipeCoachRanking.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/DisplayNumber.h"

#include <QCryptographicHash>

namespace {

// Splits the view: settled opportunities go to the done rows, and every other status counts as
// active.
bool isSettled(RecipeCoachStatus status)
{
    return status == RecipeCoachStatus::Applied || status == RecipeCoachStatus::Dismissed;
}

} // namespace

void InsightsCoach::refresh(const QString &identity, const RecipeCompositionInsight &insight)
{
    // An empty identity means no recipe has been seen yet, so the first refresh is not logged as a
    // reset. An unchanged identity keeps the statuses across repeated analyses.
    if (!m_session.recipeIdentity.isEmpty() && m_session.recipeIdentity != identity) {
        // A new version of the recipe: what the user did belonged to the old one.
        m_session = RecipeCoachSession();
        RecipeCoach::logDiag(QStringLiteral("session_reset_recipe_identity"), identity.left(12));
    }
    m_session.recipeIdentity = identity;
    m_state = m_builder ? m_builder(insight, m_goal) : RecipeCoach::buildOpportunities(insight, m_goal);
    // Follows every build and re-rank, because it works on the state these have just produced.
    RecipeCoach::applyControlledEvidence(&m_state, &m_session);
}

void InsightsCoach::setGoal(RecipeCoachGoal goal)
{
    // Stored even without a valid state, so the next refresh() builds with this goal.
    m_goal = goal;
    if (!m_state.valid)
        return;
    RecipeCoach::setGoal(&m_state, goal);
    RecipeCoach::applyControlledEvidence(&m_state, &m_session);
}

void InsightsCoach::setStatus(const QString &opportunityId, RecipeCoachStatus status)
{
    // The session entry is kept for later refreshes of the same recipe, while the loop below
    // updates what is shown now. An applied id is recorded a second time in appliedIds, which
    // restore() undoes.
    m_session.statusById.insert(opportunityId, status);
    if (status == RecipeCoachStatus::Applied)
        m_session.appliedIds.insert(opportunityId);
    for (RecipeCoachOpportunity &opportunity : m_state.opportunities) {
        if (opportunity.id == opportunityId)
            opportunity.status = status;
    }
    RecipeCoach::logDiag(QStringLiteral("status_transition"),
                         QStringLiteral("id=%1 status=%2").arg(opportunityId, RecipeCoach::statusId(status)));
}

void InsightsCoach::restore(const QString &opportunityId)
{
    m_session.statusById.insert(opportunityId, RecipeCoachStatus::NotInvestigated);
    m_session.appliedIds.remove(opportunityId);
    for (RecipeCoachOpportunity &opportunity : m_state.opportunities) {
        if (opportunity.id == opportunityId)
            opportunity.status = RecipeCoachStatus::NotInvestigated;
    }
    RecipeCoach::logDiag(QStringLiteral("status_restore"), opportunityId);
}

// The pointer leads into m_state.opportunities, so do not keep it across refresh() or setGoal(),
// which may rebuild or reorder that list.
const RecipeCoachOpportunity *InsightsCoach::opportunity(const QString &id) const
{
    for (const RecipeCoachOpportunity &candidate : m_state.opportunities) {
        if (candidate.id == id)
            return &candidate;
    }
    return nullptr;
}

InsightsCoachView InsightsCoach::view() const
{
    InsightsCoachView view;
    if (!m_state.valid || m_state.opportunities.isEmpty()) {
        view.hint = tr("No coaching suggestions found for this recipe.");
        return view;
    }
    view.hasOpportunities = true;
    // Pointers avoid copying the opportunities; they are valid here because this const method
    // leaves m_state alone. Both lists keep the order of the state, so the ranking carries over to
    // the cards.
    QList<const RecipeCoachOpportunity *> active;
    QList<const RecipeCoachOpportunity *> done;
    for (const RecipeCoachOpportunity &opportunity : m_state.opportunities)
        (isSettled(opportunity.status) ? done : active).append(&opportunity);
    view.activeCount = int(active.size());
    view.hint = view.activeCount == 1 ? tr("1 active priority remaining.")
                                      : tr("%1 active priorities remaining.").arg(view.activeCount);
    // The gain is mentioned only above half a point: a high total of 0.5 adds nothing, while 0.6
    // adds the sentence.
    if (!m_state.noQuantifiedGain && m_state.gainHighTotal > 0.5) {
        view.hint += QLatin1Char(' ')
                     + tr("Potential measured gain: %1–%2 points.")
                           .arg(displayNumber(m_state.gainLowTotal, 1),
                                displayNumber(m_state.gainHighTotal, 1));
    }
    // With five active opportunities this makes three cards and viewAllVisible turns true; with
    // exactly three, all have cards and it stays false.
    for (int i = 0; i < qMin(view.activeCount, 3); ++i) {
        const RecipeCoachOpportunity &opportunity = *active.at(i);
        InsightsCoachCard card;
        card.id = opportunity.id;
        card.title = opportunity.title;
        card.statusLine = tr("Status: %1  |  Confidence: %2")
                              .arg(RecipeCoach::statusText(opportunity.status),
                                   RecipeCoach::confidenceText(opportunity.confidence));
        if (!opportunity.whyNow.isEmpty())
            card.whyNowLine = tr("Why now? %1").arg(opportunity.whyNow);
        if (opportunity.hasConflict && !opportunity.conflictNote.isEmpty())
            card.conflictLine = tr("Evidence conflict: %1").arg(opportunity.conflictNote);
        if (!opportunity.sourceNames.isEmpty()) {
            QStringList sources;
            for (const QString &name : opportunity.sourceNames)
                sources.append(QStringLiteral("✓ ") + RecipeCoach::sourceDisplayName(name));
            card.evidenceLine = tr("Evidence: ") + sources.join(QStringLiteral("  "));
        }
        card.effectLine = RecipeCoach::gainText(opportunity);
        // mid() returns what there is when fewer than two actions exist, so no length check is
        // needed.
        card.actions = opportunity.actions.mid(0, 2);
        card.dismissible = !opportunity.actions.isEmpty();
        view.cards.append(card);
    }
    view.viewAllVisible = view.activeCount > 3;
    if (!done.isEmpty()) {
        view.doneHeader = tr("Completed / dismissed (%1)").arg(done.size());
        for (const RecipeCoachOpportunity *opportunity : done) {
            // Both texts go into one arg() call, so a title that itself contains "%2" is not taken
            // for a placeholder.
            view.doneRows.append({opportunity->id,
                                  tr("%1 — %2").arg(opportunity->title, RecipeCoach::statusText(opportunity->status)),
                                  opportunity->status == RecipeCoachStatus::Dismissed});
        }
    }
    return view;
}

QString coachRecipeIdentity(const Recipe &recipe)
{
    // The text hashed is name, bait type and then each line, for example "x:12.500;" for id x at
    // 12.5 g/kg. The order of the lines counts, so reordering them gives a new identity, whereas
    // 12.5001 and 12.5004 both print as 12.500 and do not.
    QString text = recipe.name + QLatin1Char('|') + baitTypeWord(recipe.baitType) + QLatin1Char('|');
    for (const RecipeLine &line : recipe.items)
        text += line.ingredientId + QLatin1Char(':') + QString::number(line.gramsPerKg, 'f', 3) + QLatin1Char(';');
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// The comparison is case-sensitive, so "add" or an empty mode ends up as Remove.
ControlledImpactMode coachActionMode(const RecipeCoachAction &action)
{
    if (action.mode == QLatin1String("Add"))
        return ControlledImpactMode::Add;
    if (action.mode == QLatin1String("Quantity"))
        return ControlledImpactMode::Quantity;
    if (action.mode == QLatin1String("Replace"))
        return ControlledImpactMode::Replace;
    return ControlledImpactMode::Remove;
}

bool coachActionOpensControlledAnalysis(const RecipeCoachAction &action)
{
    return action.kind == RecipeCoachActionKind::OpenControlledIngredientAnalysis;
}
