/*
 * Turns the advisor's raw items into at most three display-ready suggestions. The build step sorts
 * a copy of the items, walks it best first, skips repeated ids, and fills one record per item with
 * title, metric label, amount, apply flags and tooltip. The order inside that walk matters: the
 * tooltip reads the title and reason, so it is composed after both are final. No state is kept
 * between calls.
 */
#include "SuggestedImprovementsPresentation.h"

#include "advisor/RecommendationMutation.h"
#include "advisor/RecommendationMutationApply.h"
#include "analysis/decisions/OptimizerDecisionExplanation.h"
#include "analysis/metrics/GoalProfile.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeDiagnosis)
};

// A negative amount means none was set, so zero still counts as a target. A range given only as
// text counts too.
bool hasTarget(const RecipeImprovementItem &item)
{
    return item.suggestedAmount >= 0.0 || !item.amountText.isEmpty();
}

// The first non-empty of rule key, merge key, and candidate plus action text. In the last case the
// action texts "Add whey" and "add whey" for candidate `x` both give "x|add whey" and count as one
// suggestion.
QString suggestionId(const RecipeImprovementItem &item)
{
    if (!item.ruleKey.isEmpty())
        return item.ruleKey;
    if (!item.mergeKey.isEmpty())
        return item.mergeKey;
    return item.candidateId + QLatin1Char('|') + suggestionActionText(item).toLower();
}

// An exact replacement shows the full change text here, because its title holds just the action
// line; other items repeat the title, range included.
QString tooltipOf(const RecipeSuggestedImprovementPresentation &s, const MutationPresentation &m)
{
    QString body;
    if (m.exactDryReplacement) {
        body = m.changeText;
        if (!m.predictionNote.isEmpty())
            body += QLatin1Char('\n') + m.predictionNote;
    } else {
        body = s.title;
    }
    const QString caution = s.item.characterWarning.trimmed();
    const QString note = s.item.detail.trimmed();
    if (!caution.isEmpty())
        body += QLatin1Char('\n') + caution;
    // The detail can carry the same sentence as the character warning; the comparison keeps it
    // from appearing twice.
    if (!note.isEmpty() && note != caution)
        body += QLatin1Char('\n') + note;
    QString tooltip = Text::tr("Recommended action is available. It has not been applied.") + QLatin1Char('\n') + body;
    if (!s.reason.isEmpty())
        tooltip += QLatin1Char('\n') + s.reason;
    return tooltip;
}

} // namespace

QString suggestionActionText(const RecipeImprovementItem &item)
{
    const QString description = item.suggestion.trimmed();
    if (!description.isEmpty())
        return OptimizerDecisionExplanation::humanizeActionText(description);
    const QString title = item.title.trimmed();
    if (!title.isEmpty())
        return title;
    return item.reason.trimmed();
}

// The named metric wins over the category, and the category over the words. An item with metric
// "drying_loss" and category 0 matches none of the four names and gets "Hardness" from its
// category.
QString suggestionMetricLabel(const RecipeImprovementItem &item)
{
    const QString metric = item.targetMetric;
    const auto is = [&](const char *key) { return metric.compare(QLatin1String(key), Qt::CaseInsensitive) == 0; };
    if (is("binding"))
        return Text::tr("Binding");
    if (is("hardness"))
        return Text::tr("Hardness");
    if (is("solubility"))
        return Text::tr("Solubility");
    if (is("leakage"))
        return Text::tr("Leakage");
    switch (item.category) {
    case 0:
        return Text::tr("Hardness");
    case 1:
        return Text::tr("Leakage");
    case 2:
        return Text::tr("Energy");
    case 3:
        return Text::tr("Protein quality");
    case 7:
        return Text::tr("Structure");
    default:
        break;
    }
    // First match wins, so a text on both hardness and leakage is labelled Hardness.
    const QString words = (item.title + item.reason).toLower();
    if (words.contains(QLatin1String("hardness")))
        return Text::tr("Hardness");
    if (words.contains(QLatin1String("leak")))
        return Text::tr("Leakage");
    if (words.contains(QLatin1String("solub")))
        return Text::tr("Solubility");
    if (words.contains(QLatin1String("bind")))
        return Text::tr("Binding");
    if (words.contains(QLatin1String("amino")) || words.contains(QLatin1String("protein")))
        return Text::tr("Protein quality");
    return QString();
}

RecipeSuggestedImprovementsPresentation buildSuggestedImprovementsPresentation(const RecipeImprovementAdvice &advice,
                                                                               bool editable,
                                                                               const QString &analysisKey,
                                                                               const DisplayLanguage &language)
{
    RecipeSuggestedImprovementsPresentation presentation;
    // Filled in before the early return, so a list that ends up empty after filtering has its
    // texts as well.
    presentation.emptyTitle = Text::tr("No recommended adjustments");
    presentation.emptyText = Text::tr("The current analysis has no actionable recommendation to display.");
    if (!advice.valid || advice.items.isEmpty()) {
        presentation.empty = true;
        return presentation;
    }

    QList<RecipeImprovementItem> sorted = advice.items;
    const QString goal = advice.goalProfileId;
    // Lower values come first for priority level, goal priority and rule order, but higher ones
    // for confidence. Being stable, the sort leaves full ties in the advisor's order, which also
    // decides which of two equal repeats is shown.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const RecipeImprovementItem &a, const RecipeImprovementItem &b) {
        if (a.priorityLevel != b.priorityLevel)
            return a.priorityLevel < b.priorityLevel;
        const int goalA = GoalProfile::diagnosisPriority(goal, a);
        const int goalB = GoalProfile::diagnosisPriority(goal, b);
        if (goalA != goalB)
            return goalA < goalB;
        if (a.confidence != b.confidence)
            return a.confidence > b.confidence;
        if (hasTarget(a) != hasTarget(b))
            return hasTarget(a);
        if (a.ruleOrder != b.ruleOrder)
            return a.ruleOrder < b.ruleOrder;
        return a.ruleKey < b.ruleKey;
    });

    constexpr int maxSuggestions = 3;
    const QString key = analysisKey.trimmed();
    QSet<QString> ids;
    for (const RecipeImprovementItem &item : std::as_const(sorted)) {
        // Counts shown suggestions, so repeats and untitled items do not use up a place.
        if (presentation.items.size() >= maxSuggestions)
            break;
        const QString id = suggestionId(item);
        if (ids.contains(id))
            continue;
        // Taken now: an item dropped below for want of a title still blocks its repeats.
        ids.insert(id);

        RecipeSuggestedImprovementPresentation s;
        s.id = id;
        const MutationPresentation m = buildRecommendationMutationPresentation(item, nullptr, nullptr, language);
        if (m.exactDryReplacement) {
            s.title = m.actionLine;
            s.secondaryText = m.reduceLine;
        } else {
            s.title = suggestionActionText(item);
        }
        s.reason = item.reason.trimmed().isEmpty() ? item.tradeOff.trimmed() : item.reason.trimmed();
        s.metricLabel = suggestionMetricLabel(item);
        s.ingredientId = item.candidateId;
        s.donorIngredientId = item.donorId;
        s.donorAmount = item.donorAmount;
        s.mutationKind = item.mutationKind;
        s.unit = item.amountUnit;
        s.confidence = item.confidence;
        s.source = item.source;
        s.item = item;
        s.whyAvailable = true;

        // A numeric amount goes to its own field and leaves the title alone; a text range is
        // appended unless the title has it: "Add whey" with "20-40 g" becomes "Add whey (20-40
        // g)".
        if (item.suggestedAmount >= 0.0) {
            s.amount = item.suggestedAmount;
            s.hasAmount = true;
        } else if (!item.amountText.trimmed().isEmpty() && !m.exactDryReplacement
                   && !s.title.contains(item.amountText)) {
            s.title = QStringLiteral("%1 (%2)").arg(s.title, item.amountText);
        }

        s.analysisKey = key;
        // When the recipe is not editable or the key is blank, no check runs: the flags stay false
        // and the blocked reason stays empty, which tells this case from a failed check.
        if (editable && !key.isEmpty()) {
            const RecommendationMutation mutation = recommendationMutationFromAdvice(item, key);
            s.canApply = s.previewSupported = s.previewAvailable = mutation.valid;
            if (!mutation.valid)
                s.previewBlockedReason = mutationApplyStatusName(int(mutation.status));
        }
        s.tooltip = tooltipOf(s, m);

        if (!s.title.trimmed().isEmpty())
            presentation.items.append(s);
    }
    presentation.empty = presentation.items.isEmpty();
    return presentation;
}
