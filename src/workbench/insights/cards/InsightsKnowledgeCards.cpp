/*
 * Computes the text cards of the insights view from a recipe and its composition insight, as a
 * short body and, for many cards, a longer details text. buildInsightsKnowledgeCards fills them in
 * sequence and hands the interaction, functional-system and explanation cards to functions of
 * their own, which also report through pointers whether there was data. The one state carried
 * between calls is the caller's quality baseline: performanceBreakdownLines reads it to state a
 * change and then overwrites it, so that function should run once per shown result.
 */
#include "workbench/insights/cards/InsightsKnowledgeCards.h"

#include "analysis/decisions/OptimizerDecisionExplanation.h"
#include "analysis/knowledge/FunctionalSystem.h"
#include "analysis/knowledge/IngredientRelationship.h"
#include "analysis/metrics/ScorePresentation.h"
#include "analysis/results/FunctionalInfluenceShares.h"
#include "presentation/explainabilitytexts/RecipeExplainabilityText.h"
#include "presentation/insighttexts/LimitingFactorAnalysis.h"
#include "presentation/insighttexts/RecipeProfileSummary.h"
#include "presentation/insighttexts/RecipeScoreExplanation.h"
#include "core/DisplayNumber.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

// This struct and the four after it each bind tr() to a different translation context. Moving a
// string from one to another changes the context it is looked up in and can lose its translation.
struct InsightsCardText
{
    Q_DECLARE_TR_FUNCTIONS(InsightsKnowledgeCards)
};

struct BreakdownText
{
    Q_DECLARE_TR_FUNCTIONS(RecipePerformance)
};

struct RelationshipText
{
    Q_DECLARE_TR_FUNCTIONS(IngredientRelationship)
};

struct SystemText
{
    Q_DECLARE_TR_FUNCTIONS(FunctionalSystem)
};

struct ExplainabilityText
{
    Q_DECLARE_TR_FUNCTIONS(RecipeExplainability)
};

// The limits are inclusive lower bounds: 0.75 is "High", 0.74 and 0.55 are "Medium", 0.35 is "Low"
// and anything below is "Very low".
QString confidenceBand(double fraction)
{
    return fraction >= 0.75   ? RelationshipText::tr("High")
           : fraction >= 0.55 ? RelationshipText::tr("Medium")
           : fraction >= 0.35 ? RelationshipText::tr("Low")
                              : RelationshipText::tr("Very low");
}

// Keeps the first occurrence of each name and its position, so "A, B, A" becomes "A, B". Names
// that differ only in case both stay.
QString joinUniqueNames(const QStringList &names)
{
    QStringList unique;
    for (const QString &name : names) {
        if (!unique.contains(name))
            unique.append(name);
    }
    return unique.join(QStringLiteral(", "));
}

// Removes a leading label that would repeat the heading the card puts above the text. Trimming
// first lets the prefix match behind leading blanks, and trimming again removes the blank after
// the colon.
QString stripExplainabilityPrefix(QString text)
{
    text = text.trimmed();
    for (const QString &prefix : {QStringLiteral("Strength:"), QStringLiteral("Primary limitation:")}) {
        if (text.startsWith(prefix, Qt::CaseInsensitive))
            text = text.mid(prefix.size()).trimmed();
    }
    return text;
}

/** A list card whose body shows at most five non-blank lines and whose details hold them all. */
InsightsTextCard fiveLineCard(const QStringList &lines)
{
    // An empty list returns the card as constructed, with no text and nothing switched on.
    InsightsTextCard card;
    if (lines.isEmpty())
        return card;
    card.visible = true;
    card.details = lines.join(QLatin1Char('\n'));
    const QStringList shown = firstNonBlankLines(lines, 5);
    card.body = shown.join(QLatin1Char('\n'));
    // The button appears when the body holds fewer lines than the details: 7 lines give a body of
    // at most 5 and a button, while 4 non-blank lines fit and need none.
    card.detailsButtonVisible = shown.size() < lines.size();
    return card;
}

/** A preview of a headline and two lists: the first list to `firstLimit` lines, the second (bulleted) to five. */
QString previewText(const QString &headline, const QStringList &first, bool bulletFirst, int firstLimit,
                    const QStringList &second)
{
    QStringList lines;
    if (!headline.isEmpty())
        lines.append(headline);
    for (const QString &item : first) {
        // Both limits count the lines gathered so far, headline included. With a headline and a
        // limit of 3, two items of the first list fit, and the second list fills the rest up to
        // five lines. A short first list therefore leaves more room for the second.
        if (lines.size() >= firstLimit)
            break;
        lines.append(bulletFirst ? InsightsCardText::tr("• %1").arg(item) : item);
    }
    for (const QString &item : second) {
        if (lines.size() >= 5)
            break;
        lines.append(InsightsCardText::tr("• %1").arg(item));
    }
    return lines.join(QLatin1Char('\n'));
}

InsightsTextCard limitingFactorsCard(const LimitingFactorInputs &inputs)
{
    LimitingFactorPanelOptions options;
    options.showSource = true;
    options.showConfidence = false;
    options.maxRows = 5;
    // The card's own title already asks the question.
    options.showTitle = false;
    InsightsTextCard card;
    card.visible = true;
    // This body is HTML, while the other cards' bodies are lines joined by line breaks.
    card.body = LimitingFactorAnalysis::panelHtml(LimitingFactorAnalysis::aggregate(inputs), options);
    return card;
}

} // namespace

QStringList performanceBreakdownLines(const RecipeCompositionInsight &insight, const QString &fingerprint,
                                      InsightsQualityBaseline &baseline)
{
    // The calibrated score is used for the shown number, the band and the baseline alike. Storing
    // the raw score instead would make the next change mix two scales.
    const double quality = ScorePresentation::calibratedQualityScore(insight.recipeQualityScore);
    QStringList lines = {
        BreakdownText::tr("Recipe Quality") + QStringLiteral(": ") + displayNumber(quality, 1),
        BreakdownText::tr("Quality band") + QStringLiteral(": ") + RecipeQualityDisplay::bandLabel(quality),
        BreakdownText::tr("Bait type") + QStringLiteral(": ") + baitTypeWord(insight.performanceBreakdown.baitType),
    };
    // A change is stated only against a valid baseline with the same non-empty key, so moving to a
    // recipe with another key shows no difference between unrelated scores.
    if (baseline.valid && baseline.score >= 0.0 && !baseline.recipeKey.isEmpty() && baseline.recipeKey == fingerprint) {
        const double change = quality - baseline.score;
        // Changes of 0.05 or less are too small to matter at one decimal, and jumps of 40 or more
        // are not reported. From 70.0 to 71.2 gives a change of 1.2; from 70.0 to 70.03 adds no
        // line.
        if (std::abs(change) > 0.05 && std::abs(change) < 40.0) {
            lines.append(BreakdownText::tr("Recipe Quality change") + QStringLiteral(": ")
                         + OptimizerDecisionExplanation::formatSignedDelta(change, 1));
        }
    }
    // Must come after the comparison, and runs even when no change was shown. A second call with
    // the same input compares the score with itself and drops the change line.
    baseline.score = quality;
    baseline.recipeKey = fingerprint;
    baseline.valid = true;
    return lines;
}

InsightsKnowledgeCards buildInsightsKnowledgeCards(const Recipe &recipe, BaitType kind,
                                                   const RecipeCompositionInsight &insight,
                                                   const IngredientCatalog *catalog, const QString &fingerprint,
                                                   InsightsQualityBaseline &baseline, const DisplayLanguage &language,
                                                   const InsightsRecipeMeasures *measures,
                                                   const QList<InventoryIngredientRow> *inventoryRows)
{
    // The recipe's own lines are named as the recipe table names them.
    const InsightsShownLines shown{&recipe.items, inventoryRows};
    InsightsKnowledgeCards cards;
    const QList<Ingredient> empty;
    // A null or empty catalog is replaced by the local empty list, so the detection gets a valid
    // pointer in either case.
    const BaitProfileSummary profile =
        RecipeProfileSummary::detectProfile(recipe, catalog && !catalog->isEmpty() ? catalog : &empty, insight);
    cards.detectedBaitProfile.visible = true;
    cards.detectedBaitProfile.details = RecipeProfileSummary::html(profile);
    // With a profile name, up to two share lines follow it, and main signals fill the body to five
    // lines.
    cards.detectedBaitProfile.body = previewText(profile.profileName, profile.shareLines, false, 3, profile.mainSignals);
    // The button depends on whether there are details at all, not on whether the body was cut
    // short.
    cards.detectedBaitProfile.detailsButtonVisible = !cards.detectedBaitProfile.details.trimmed().isEmpty();

    // Without measures a default-constructed set is used, so the card is built in either case.
    cards.limitingFactors =
        limitingFactorsCard(insightsLimitingFactorInputs(kind, insight, measures ? *measures : InsightsRecipeMeasures()));

    const ScoreExplanation explanation = RecipeScoreExplanation::explain(insight, recipe);
    cards.whyThisScore.visible = true;
    cards.whyThisScore.details = RecipeScoreExplanation::html(explanation);
    // The limit of 4 lets three strengths follow a summary. If all three are there, one watch-out
    // still fits, so the body does not show strengths alone when there are watch-outs.
    cards.whyThisScore.body = previewText(explanation.summaryText, explanation.strengths, true, 4, explanation.watchOuts);
    cards.whyThisScore.detailsButtonVisible = !cards.whyThisScore.details.trimmed().isEmpty();

    // Ingredient Contribution: the five largest in the body; the details hold all only when there are more.
    // Each line's share of the whole functional influence, as the structure lines state it, under a
    // heading that names the whole: the raw influence values added up to 124 % of nothing said.
    QList<InsightShare> shares = functionalInfluenceShares(insight.ingredientShares);
    // Largest share first. The stable sort keeps equal shares in their incoming order, so ties do
    // not change places between runs.
    std::stable_sort(shares.begin(), shares.end(),
                     [](const InsightShare &a, const InsightShare &b) { return a.second > b.second; });
    QStringList contribution;
    for (const InsightShare &share : std::as_const(shares)) {
        // The share is already a percentage and is not multiplied: 23.4 is shown as "23.4%".
        contribution.append(InsightsCardText::tr("• %1 — %2%")
                                .arg(insightsIngredientDisplayText(share.first, catalog, language, shown))
                                .arg(displayNumber(share.second, 1)));
    }
    if (!contribution.isEmpty()) {
        cards.ingredientContribution.visible = true;
        const QString whole = InsightsCardText::tr("Share of the recipe's functional influence (all lines: 100%):");
        cards.ingredientContribution.body = whole + QLatin1Char('\n') + contribution.mid(0, 5).join(QLatin1Char('\n'));
        // Body and details start with the same heading. With five lines or fewer they are
        // identical and the button stays off.
        cards.ingredientContribution.details =
            whole + QLatin1Char('\n') + (contribution.size() > 5 ? contribution : contribution.mid(0, 5)).join(QLatin1Char('\n'));
        cards.ingredientContribution.detailsButtonVisible = contribution.size() > 5;
    }

    QStringList warnings;
    // The insight's general warnings come before the usage-purpose ones. As the body stops at five
    // lines, a long first list can push the second into the details entirely.
    for (const QStringList *list : {&insight.warnings, &insight.usagePurposeWarnings}) {
        for (const QString &warning : *list)
            warnings.append(InsightsCardText::tr("⚠ %1").arg(warning));
    }
    cards.warnings = fiveLineCard(warnings);
    QStringList behaviour;
    for (const QString &line : insight.behaviourInsights)
        behaviour.append(InsightsCardText::tr("• %1").arg(line));
    cards.behaviourInsights = fiveLineCard(behaviour);
    QStringList attraction;
    for (const QString &entry : insight.attractionDetails)
        attraction.append(InsightsCardText::tr("• %1").arg(insightsIngredientDisplayText(entry, catalog, language, shown)));
    cards.attractionSystem = fiveLineCard(attraction);

    cards.interactions = interactionsCard(insight.interactionEvidence, catalog, language, shown);
    // The function writes its flag straight into the cards through the pointer, as the explanation
    // card does below, so the view can tell a filled card from one that only holds a placeholder
    // sentence.
    cards.functionalSystems = functionalSystemsCard(insight.functionalSystems, &cards.functionalSystemsListed);
    cards.recipeExplanation = recipeExplanationCard(insight.explainabilityReport, &cards.explanationReportAvailable);

    cards.breakdownValid = insight.breakdownValid();
    cards.performanceBreakdown.visible = true;
    // The breakdown lines are requested only for a valid breakdown. An invalid one therefore
    // leaves the baseline alone, and the next valid result is compared with the last valid one.
    cards.performanceBreakdown.body =
        cards.breakdownValid
            ? performanceBreakdownLines(insight, fingerprint, baseline).join(QLatin1Char('\n'))
            : BreakdownText::tr("No Recipe Performance Breakdown is available for this recipe.");
    return cards;
}

// Walks the interactions once and collects two things: the details in snapshot order, and one-line
// candidates that are later ranked for the body.
InsightsTextCard interactionsCard(const IngredientRelationshipSnapshot &snapshot, const IngredientCatalog *catalog,
                                  const DisplayLanguage &language, const InsightsShownLines &shown)
{
    QStringList details;
    if (!snapshot.coverageSummary.isEmpty())
        details.append(snapshot.coverageSummary);
    struct Candidate
    {
        QString text;
        double score;
    };
    QList<Candidate> candidates;
    for (const DetectedInteraction &interaction : snapshot.detectedInteractions) {
        // Suppressed interactions and those without any participant appear in neither text. The
        // counts in the body come from the snapshot itself, so they need not match the number of
        // listed entries.
        if (interaction.activationState == RelationshipActivationState::Suppressed
            || (interaction.matchedParticipants.isEmpty() && interaction.missingParticipants.isEmpty()))
            continue;
        // The title grows into the form "type [Experimental] — activation" and is used in the
        // details and the body alike.
        QString title = IngredientRelationship::typeLabel(interaction.relationshipType);
        if (interaction.experimental)
            title += QStringLiteral(" [") + RelationshipText::tr("Experimental") + QLatin1Char(']');
        title += QStringLiteral(" — ") + IngredientRelationship::activationLabel(interaction.activationState);
        details.append(QStringLiteral("• %1").arg(title));
        QStringList names;
        for (const QString &id : interaction.matchedParticipants)
            names.append(insightsIngredientDisplayText(id, catalog, language, shown));
        // Matched names are joined by " + " and missing ones follow after a bar, as in "A + B |
        // Missing partner: C, D".
        QString participants = names.join(QStringLiteral(" + "));
        if (!interaction.missingParticipants.isEmpty()) {
            QStringList missing;
            for (const QString &id : interaction.missingParticipants)
                missing.append(insightsIngredientDisplayText(id, catalog, language, shown));
            participants += QStringLiteral(" | ") + RelationshipText::tr("Missing partner") + QStringLiteral(": ")
                            + missing.join(QStringLiteral(", "));
        }
        if (!participants.isEmpty())
            details.append(QStringLiteral("  %1").arg(participants));
        if (!interaction.explanation.isEmpty())
            details.append(QStringLiteral("  %1").arg(interaction.explanation));
        // Confidence is shown as a word from confidenceBand; the number itself is used only for
        // ranking.
        details.append(QStringLiteral("  ") + RelationshipText::tr("Evidence confidence") + QStringLiteral(": ")
                       + confidenceBand(interaction.confidence01));
        if (!names.isEmpty() || !interaction.missingParticipants.isEmpty())
            candidates.append({QStringLiteral("• %1 — %2").arg(participants, title), interaction.confidence01});
    }
    // Reached only when there is neither a coverage summary nor a listed interaction, so the
    // details are not left blank.
    if (details.isEmpty())
        details.append(RelationshipText::tr("No evaluated ingredient relationships are available for this recipe."));
    // Highest confidence first, with ties in snapshot order. Only the candidates are sorted; the
    // details were written before and keep their order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.score > b.score; });
    QStringList summary = {RelationshipText::tr("Active: %1").arg(snapshot.activeCount),
                           RelationshipText::tr("Partial: %1").arg(snapshot.partialCount),
                           RelationshipText::tr("Conflict: %1").arg(snapshot.conflictCount),
                           RelationshipText::tr("Experimental: %1").arg(snapshot.experimentalCount)};
    if (!candidates.isEmpty()) {
        // The empty string makes a blank line between the counts and the heading. At most three
        // candidates follow, so of five the two with the lowest confidence are found in the
        // details only.
        summary << QString() << RelationshipText::tr("Top interactions");
        for (int i = 0; i < candidates.size() && i < 3; ++i)
            summary.append(candidates.at(i).text);
    }
    InsightsTextCard card;
    card.visible = true;
    card.body = summary.join(QLatin1Char('\n'));
    card.details = details.join(QLatin1Char('\n'));
    card.detailsButtonVisible = true;
    return card;
}

// Sorts the applicable systems into strongest, limited and conflict and prints one line for each
// group that is not empty. `listed` is written unconditionally and must not be null.
InsightsTextCard functionalSystemsCard(const FunctionalSystemSnapshot &snapshot, bool *listed)
{
    // Clamped before rounding, so the figure stays within 0 to 100: 0.734 gives 73 and 1.2 gives
    // 100.
    const int completeness =
        int(std::lround(std::clamp(snapshot.balance.overallConfidence01 * 100.0, 0.0, 100.0)));
    QStringList lines = {SystemText::tr("Evidence completeness: %1%").arg(completeness)};
    QStringList strongest;
    QStringList limited;
    QStringList conflict;
    const auto coverageLimited = [](RelationshipCoverage coverage) {
        return coverage == RelationshipCoverage::Limited || coverage == RelationshipCoverage::Unavailable;
    };
    for (const FunctionalSystemResult &system : snapshot.systems) {
        if (system.state == FunctionalSystemState::NotApplicable)
            continue;
        const QString name = FunctionalSystem::displayName(system.systemId);
        switch (system.state) {
        case FunctionalSystemState::Imbalanced:
        case FunctionalSystemState::Conflicted:
            conflict.append(name);
            break;
        case FunctionalSystemState::Strong:
            strongest.append(name);
            break;
        // Good expression outweighs thin coverage here. An adequate system that is neither well
        // expressed nor short of coverage is named nowhere in this pass.
        case FunctionalSystemState::Adequate:
            if (system.expressionState == FunctionalExpressionState::WellExpressed)
                strongest.append(name);
            else if (coverageLimited(system.coverage))
                limited.append(name);
            break;
        case FunctionalSystemState::Developing:
        case FunctionalSystemState::Limited:
        case FunctionalSystemState::NotEvaluable:
            limited.append(name);
            break;
        // Any other state is mentioned only when its coverage is limited or unavailable.
        default:
            if (coverageLimited(system.coverage))
                limited.append(name);
            break;
        }
    }
    // Happens, for example, when the applicable systems are all adequate, not well expressed and
    // partly covered. This second pass leaves no applicable system out: complete coverage counts
    // as strongest, anything less as limited.
    if (strongest.isEmpty() && limited.isEmpty() && conflict.isEmpty()) {
        // Nothing stood out: name the systems by their state and coverage alone.
        for (const FunctionalSystemResult &system : snapshot.systems) {
            if (system.state == FunctionalSystemState::NotApplicable)
                continue;
            const QString name = FunctionalSystem::displayName(system.systemId);
            if (system.state == FunctionalSystemState::Conflicted)
                conflict.append(name);
            else if (system.coverage != RelationshipCoverage::Complete)
                limited.append(name);
            else
                strongest.append(name);
        }
    }
    if (!strongest.isEmpty())
        lines.append(SystemText::tr("Strongest: %1").arg(joinUniqueNames(strongest)));
    if (!limited.isEmpty())
        lines.append(SystemText::tr("Limited: %1").arg(joinUniqueNames(limited)));
    if (!conflict.isEmpty())
        lines.append(SystemText::tr("Conflict: %1").arg(joinUniqueNames(conflict)));
    // A single line means that only the completeness figure was written, as with no systems or
    // none applicable. It is replaced, since a percentage alone would describe nothing.
    if (lines.size() == 1)
        lines = {SystemText::tr("No evaluated functional systems are available for this recipe.")};
    *listed = !snapshot.systems.isEmpty();
    // The details stay unset and the button is not switched on, because the body already holds
    // everything. The `listed` flag only says that the snapshot had systems, even if none was
    // applicable.
    InsightsTextCard card;
    card.visible = true;
    card.body = lines.join(QLatin1Char('\n'));
    return card;
}

// Condenses the report to its summary, the first strength, limitation and recommendation, and the
// confidence. `available` is written unconditionally and must not be null.
InsightsTextCard recipeExplanationCard(const RecipeExplainabilityReport &report, bool *available)
{
    QStringList lines = {report.executiveSummary.isEmpty()
                             ? ExplainabilityText::tr("No Recipe Explainability Report is available for this recipe.")
                             : report.executiveSummary};
    QString strength;
    QString limitation;
    QString action;
    for (const RecipeExplainabilityStatement &statement : report.statements) {
        // The title is preferred and the body used only when there is none. The first statement of
        // a type with usable text wins; later ones of that type are ignored, so the order of the
        // report decides what is shown.
        const QString text = statement.title.isEmpty() ? statement.body : statement.title;
        if (statement.statementType == RecipeExplainabilityStatementType::Strength && strength.isEmpty())
            strength = stripExplainabilityPrefix(text);
        else if (statement.statementType == RecipeExplainabilityStatementType::Limitation && limitation.isEmpty())
            limitation = stripExplainabilityPrefix(text);
        else if (statement.statementType == RecipeExplainabilityStatementType::Recommendation && action.isEmpty())
            action = text;
    }
    if (!strength.isEmpty())
        lines.append(ExplainabilityText::tr("Main strength") + QLatin1Char('\n') + strength);
    if (!limitation.isEmpty())
        lines.append(ExplainabilityText::tr("Main limitation") + QLatin1Char('\n') + limitation);
    if (!action.isEmpty())
        lines.append(ExplainabilityText::tr("Primary action") + QLatin1Char('\n') + action);
    // Added even without a report, so the placeholder sentence is followed by a confidence word
    // too. The `available` flag is what tells the two situations apart.
    lines.append(ExplainabilityText::tr("Confidence") + QLatin1Char('\n')
                 + RecipeExplainability::confidenceWord(report.overallConfidence01));
    *available = !report.executiveSummary.isEmpty() || !report.statements.isEmpty();
    InsightsTextCard card;
    card.visible = true;
    card.body = lines.join(QLatin1Char('\n'));
    return card;
}
