#pragma once

#include "analysis/results/RecipeCompositionInsight.h"
#include "core/BaitType.h"
#include "core/Recipe.h"
#include "core/RecipeImprovementAdvice.h"
#include "advisor/wafter/BoilieToWafterAdvice.h"
#include "analysis/reanalysis/BoilieWafterCandidate.h"
#include "presentation/hookbait/HookbaitAnalysisPresentation.h"
#include "presentation/metricexplanations/AnalysisLedgers.h"
#include "workbench/insights/cards/InsightsMetricCards.h"
#include "workbench/insights/amino/InsightsAminoCards.h"
#include "workbench/insights/cards/InsightsKnowledgeCards.h"
#include "workbench/insights/cards/InsightsShelfCards.h"
#include "workbench/insights/cards/InsightsTextCards.h"
#include "workbench/insights/cards/InsightsEvidenceAffordances.h"
#include "workbench/insights/recipe/InsightsRecipeMeasures.h"
#include "analysis/functional/RecipeIngredientKnowledgeView.h"
#include "analysis/results/RecipePerformanceBreakdown.h"
#include "presentation/hookbait/HookbaitExplanation.h"
#include "reference/ReferenceProfilePanelState.h"

#include <QMetaType>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

/**
 * What one refresh of the insights view produced for its selected recipe:
 * the working copy that was analysed, its analysis and cheap advice, and the
 * texts the frame shows. Built by `InsightsWorkbench`; a plain value.
 */
struct InsightsDisplayData
{
    /** False for the state before the first analysis. */
    bool hasRecipe = false;
    /** Refreshes that analysed so far, this one included. */
    quint64 serial = 0;
    /** Index of the recipe in the view's list, and its session id. */
    int recipeIndex = -1;
    QString sessionId;
    /** The working copy: bait type settled from the name, usage purpose normalised. */
    Recipe workingCopy;
    BaitType baitKind = BaitType::Boilie;
    /** The usage purpose the score card shows; empty for wafters and pop-ups. */
    QString displayPurpose;
    /** The working copy has at least one ingredient line. */
    bool hasLines = false;
    /** `recipeDisplayFingerprint` of the working copy. */
    QString fingerprint;
    /** Another recipe than the last analysed one: baselines reset, the content scrolls to the top. */
    bool selectionMoved = false;
    /** The preservation target the analysis ran with (0 none … 3). */
    int preservationProfile = 0;

    RecipeCompositionInsight insight;
    /** The cheap advice pass (binding and solubility/hardness deferred). */
    RecipeImprovementAdvice advice;
    /** The per-ingredient ledgers of `insight`, which the metric explanations read. */
    AnalysisLedgers ledgers;
    /** The headline and metric cards of the analysis. */
    InsightsMetricCards cards;
    /** The list, cost and suggestion cards; the suggestions follow `advice`. */
    InsightsTextCards texts;
    /** The cards that explain the recipe in words. */
    InsightsKnowledgeCards knowledge;
    /** Finished bait and estimated shelf life. */
    InsightsShelfCards shelf;
    /** Limiting amino acids and free amino attraction. */
    InsightsAminoCards amino;
    /** Hydration, shelf support and the cost, protein and fat decompositions the cards read. */
    InsightsRecipeMeasures measures;
    /** What the reference panel shows for this recipe. */
    ReferenceProfilePanelInput reference;
    /** Metric evidence records by metric key, and the nine affordances read from them. */
    MetricEvidenceMap metricEvidence;
    QList<InsightsEvidenceRow> evidenceRows;
    /** What the knowledge stores know about the lines; the metric explanations read it. */
    RecipeIngredientKnowledgeView knowledgeView;
    /** Category change of the breakdown since the last refresh of the same recipe (not valid: none). */
    PerformanceBreakdownDelta breakdownDrift;
    /** The hook-bait analysis of a wafter or pop-up (not visible for boilies). */
    HookbaitAnalysisPresentation hookbait;
    /** "Why this result?" of that analysis: the summary sentences and the explanation items. */
    QStringList hookbaitWhySummary;
    HookbaitExplanationSet hookbaitExplanations;
    /** The feeding boilies offered for the comparison, and the one chosen (empty: none). */
    QList<QPair<QString, QString>> feedOptions;
    QString feedSessionId;
    /** A boilie may be read as a wafter candidate; the user's opt-in, the reading and its advice. */
    bool wafterCandidateEligible = false;
    bool wafterCandidateOptIn = false;
    std::optional<BoilieWafterCandidateAnalysis> wafterCandidate;
    HookbaitAnalysisPresentation wafterCandidatePresentation;
    BoilieToWafterAdvice wafterAdvice;
    /** How far the density and buoyancy predictions of the boilie can be trusted. */
    QString wafterCandidateTrustText;
    /** "Why the candidate behaves like this" of the candidate reading. */
    HookbaitExplanationSet wafterCandidateExplanations;

    /** The selected recipe is a Recipe Lab recipe, and the notice to show for it (empty otherwise). */
    bool labRecipe = false;
    QString labNotice;
};

/** An implicitly shared, read-only `InsightsDisplayData`; default-constructed it is the empty state. */
class InsightsDisplayState
{
public:
    InsightsDisplayState();
    explicit InsightsDisplayState(std::shared_ptr<const InsightsDisplayData> data);

    const InsightsDisplayData &operator*() const { return *m_data; }
    const InsightsDisplayData *operator->() const { return m_data.get(); }

private:
    std::shared_ptr<const InsightsDisplayData> m_data;
};
Q_DECLARE_METATYPE(InsightsDisplayState)
