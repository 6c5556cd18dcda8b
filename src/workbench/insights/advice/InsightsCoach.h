#pragma once

#include "advisor/ControlledImpact.h"
#include "advisor/RecipeCoach.h"
#include "core/Recipe.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>

struct RecipeCompositionInsight;

/** One opportunity card of the Recipe Coach panel. */
struct InsightsCoachCard
{
    QString id;
    QString title;
    /** "Status: %1  |  Confidence: %2". */
    QString statusLine;
    /** "Why now? %1"; empty when the opportunity gives no reason. */
    QString whyNowLine;
    /** "Evidence conflict: %1"; empty without a conflict note. */
    QString conflictLine;
    /** "Evidence: ✓ …"; empty without sources. */
    QString evidenceLine;
    QString effectLine;
    /** The first two actions; the card offers no button for further ones. */
    QList<RecipeCoachAction> actions;
    /** "Dismiss" is offered only next to at least one action. */
    bool dismissible = false;
};

/** One settled (applied or dismissed) opportunity. */
struct InsightsCoachDoneRow
{
    QString id;
    /** "%1 — %2": title and status. */
    QString text;
    /** Dismissed ones can be restored. */
    bool restorable = false;
};

/** What the Recipe Coach card shows. */
struct InsightsCoachView
{
    /** The header, or "No coaching suggestions found for this recipe." */
    QString hint;
    bool hasOpportunities = false;
    int activeCount = 0;
    /** At most three active opportunities, in ranked order. */
    QList<InsightsCoachCard> cards;
    /** "View all recommendations": more than three are active. */
    bool viewAllVisible = false;
    /** "Completed / dismissed (%1)"; empty when nothing is settled. */
    QString doneHeader;
    QList<InsightsCoachDoneRow> doneRows;
};

/**
 * The Recipe Coach of the insights view: the opportunities of the shown analysis
 * and what the user did with them, for one recipe version at a time. Statuses live
 * in memory only; any change of the recipe's name, bait type, lines or amounts
 * starts a fresh session.
 */
class InsightsCoach
{
    Q_DECLARE_TR_FUNCTIONS(RecipeCoach)

public:
    /** Builds the ranked opportunities of one analysis; `RecipeCoach::buildOpportunities` by default. */
    using Builder = std::function<RecipeCoachState(const RecipeCompositionInsight &insight, RecipeCoachGoal goal)>;
    /** Replaces the builder (tests hand in opportunities of their choosing); empty restores the default. */
    void setBuilder(Builder builder) { m_builder = std::move(builder); }

    /** Builds the opportunities of `insight` for the recipe version `identity`. */
    void refresh(const QString &identity, const RecipeCompositionInsight &insight);
    /** Re-ranks for the focus goal without analysing again. */
    void setGoal(RecipeCoachGoal goal);
    RecipeCoachGoal goal() const { return m_goal; }
    void setStatus(const QString &opportunityId, RecipeCoachStatus status);
    /** Back to "Not investigated", also out of the applied ones. */
    void restore(const QString &opportunityId);

    const RecipeCoachState &state() const { return m_state; }
    const RecipeCoachSession &session() const { return m_session; }
    /** The first opportunity with `id`, or null. */
    const RecipeCoachOpportunity *opportunity(const QString &id) const;
    InsightsCoachView view() const;

private:
    Builder m_builder;
    RecipeCoachGoal m_goal = RecipeCoachGoal::None;
    RecipeCoachState m_state;
    RecipeCoachSession m_session;
};

/** SHA-1 (40 lower-case hex digits) of the name, bait type and lines (id and g/kg with 3 decimals). */
QString coachRecipeIdentity(const Recipe &recipe);

/** The controlled-analysis mode an action asks for: "Add", "Quantity", "Replace", else Remove. */
ControlledImpactMode coachActionMode(const RecipeCoachAction &action);

/** Whether an action opens the controlled ingredient analysis. */
bool coachActionOpensControlledAnalysis(const RecipeCoachAction &action);
