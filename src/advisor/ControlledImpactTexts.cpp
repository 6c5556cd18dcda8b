/*
 * Renders one controlled ingredient comparison as translated plain text and supplies the wording
 * for signed deltas, properties and attribution classes. Both reports expect a context whose
 * baseline, request and result are already filled; they collect lines in a QStringList and join
 * them with newlines, changing nothing in the context. The summary speaks in names, words and
 * display scores, while the diagnostics use ids, quality figures and attribution rows. Each
 * evaluates the baseline's data confidence for itself and leaves that block out when none applies.
 * Apart from the texts, one function wraps withIngredientAmount so that an appended line gets a
 * readable name.
 */
#include "ControlledImpactTexts.h"

#include "core/DisplayNumber.h"
#include "advisor/ControlledImpactRunners.h"
#include "analysis/decisions/OptimizerDecisionExplanation.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "analysis/metrics/ScorePresentation.h"
#include "analysis/results/RecipePerformanceBreakdown.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ControlledIngredientImpact {

namespace {

// Gives the free functions a tr() with a fixed translation context. That context must stay equal
// to the one spelled out in the QT_TRANSLATE_NOOP entries of propertyLabel, or those labels would
// no longer find their translations and appear as source text.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ControlledIngredientImpact)
};

QString one(double value)
{
    return displayNumber(value, 1);
}

QString labelled(const QString &label, const QString &value)
{
    return label + QLatin1Char(' ') + value;
}

// The name in the request wins; one that is empty or only spaces falls back to a lookup by id with
// the baseline recipe.
QString displayNameOf(const ControlledImpactContext &context, const QString &requestName, const QString &id)
{
    const QString name = requestName.trimmed();
    if (!name.isEmpty())
        return name;
    return OptimizerDecisionExplanation::ingredientDisplayName(id, &context.baseline.recipe);
}

QString changeLabel(ControlledImpactMode mode)
{
    switch (mode) {
    case ControlledImpactMode::Remove:
        return Text::tr("Remove ingredient");
    case ControlledImpactMode::Add:
        return Text::tr("Add ingredient");
    case ControlledImpactMode::Quantity:
        return Text::tr("Change ingredient amount");
    case ControlledImpactMode::Replace:
        return Text::tr("Replace ingredient");
    default:
        return Text::tr("Step-by-step amount increase");
    }
}

QString presenceClass(double percent)
{
    if (percent >= 18.0)
        return Text::tr("Major recipe presence");
    if (percent >= 8.0)
        return Text::tr("Meaningful inclusion");
    if (percent >= 3.0)
        return Text::tr("Supporting inclusion");
    return Text::tr("Trace inclusion");
}

/** The baseline's data confidence, as the recipe pane evaluates it, unless it does not apply. */
std::optional<RecipeConfidence> baselineConfidence(const ControlledImpactContext &context)
{
    if (!context.baseline.valid)
        return std::nullopt;
    RecipeConfidence confidence =
        RecipeConfidence::evaluate(context.baseline.recipe, context.baseline.insight, context.baseline.config, nullptr);
    if (confidence.level == RecipeConfidenceLevel::NotApplicable)
        return std::nullopt;
    return confidence;
}

// Judges a change relative to the larger magnitude of the two values, not to the earlier one, so a
// start at 0 needs no special case. From 50 to 54 the ratio is 4/54, about 0.07, "slightly
// higher"; from 50 to 60 it is 10/60, about 0.17, "clearly higher". Below 0.01 `shown` is false
// and the returned word must be ignored: a delta of 0 still yields "slightly lower".
QString changeWord(const ScoreStageDelta &d, bool *shown)
{
    const double k = std::max(std::abs(d.before), std::abs(d.after));
    // With both values practically 0 the division is skipped and the absolute delta stands in for
    // the ratio.
    const double r = k > 1e-9 ? std::abs(d.delta) / k : std::abs(d.delta);
    *shown = r >= 0.01;
    if (d.delta > 0.0)
        return r < 0.1 ? Text::tr("slightly higher") : Text::tr("clearly higher");
    return r < 0.1 ? Text::tr("slightly lower") : Text::tr("clearly lower");
}

} // namespace

// The plus depends on the unrounded value, so 0.04 gets one although it may round to zero. Nothing
// is added for zero or negative values; a minus comes from the number formatting.
QString signedOneDecimal(double value)
{
    return (value > 1e-9 ? QStringLiteral("+") : QString()) + one(value);
}

// Matches by prefix after trimming and lowercasing, so an id with a suffix still finds its label.
// An unknown id gives an empty string, which summaryText takes as the sign to skip that delta.
QString propertyLabel(const QString &propertyId)
{
    // The strings are only marked for extraction here and translated at each call, so the static
    // table does not freeze the language of the first use. The first match wins; no prefix begins
    // another now, but a longer one added later must stand before its shorter form.
    static const struct
    {
        const char *prefix;
        const char *label;
    } kLabels[] = {
        {"binding", QT_TRANSLATE_NOOP("ControlledIngredientImpact", "Binding")},
        {"structure", QT_TRANSLATE_NOOP("ControlledIngredientImpact", "Structure")},
        {"hardness", QT_TRANSLATE_NOOP("ControlledIngredientImpact", "Hardness")},
        {"solubility", QT_TRANSLATE_NOOP("ControlledIngredientImpact", "Solubility")},
        {"digestibility", QT_TRANSLATE_NOOP("ControlledIngredientImpact", "Digestibility index")},
        {"leakage", QT_TRANSLATE_NOOP("ControlledIngredientImpact", "Leakage")},
        {"oil", QT_TRANSLATE_NOOP("ControlledIngredientImpact", "Fat and oil load")},
        {"attraction", QT_TRANSLATE_NOOP("ControlledIngredientImpact", "Attraction signal")},
        {"synergy", QT_TRANSLATE_NOOP("ControlledIngredientImpact", "Blend balance")},
    };
    const QString id = propertyId.trimmed().toLower();
    for (const auto &entry : kLabels) {
        if (id.startsWith(QLatin1String(entry.prefix)))
            return Text::tr(entry.label);
    }
    return QString();
}

// The residual flag overrides the kind, so it is tested first. A kind not named here counts as
// exact.
AttributionDisplayClass attributionDisplayClass(const PerformanceContribution &row)
{
    if (row.isResidual || row.attributionKind == AttributionKind::Residual)
        return AttributionDisplayClass::Residual;
    if (row.attributionKind == AttributionKind::DerivedDelta)
        return AttributionDisplayClass::Derived;
    if (row.attributionKind == AttributionKind::Informational)
        return AttributionDisplayClass::Informational;
    return AttributionDisplayClass::Exact;
}

QString attributionDisplayClassText(AttributionDisplayClass cls)
{
    switch (cls) {
    case AttributionDisplayClass::Derived:
        return Text::tr("Derived");
    case AttributionDisplayClass::Informational:
        return Text::tr("Informational");
    case AttributionDisplayClass::Residual:
        return Text::tr("Residual");
    default:
        return Text::tr("Exact");
    }
}

// Growth of the item list is the sign that the ingredient had no line and one was appended at the
// end, which is why last() is the line to rename. Going from 5 to 6 items renames the sixth; if
// the id was already present, the existing lines keep their names. An empty display name leaves
// the id as the name.
Recipe withIngredientAmountNamed(const Recipe &recipe, const QString &id, double grams, const QString &displayName,
                                 RecipeLineType lineType)
{
    Recipe copy = withIngredientAmount(recipe, id, grams, lineType);
    if (copy.items.size() > recipe.items.size() && !displayName.isEmpty())
        copy.items.last().name = displayName;
    return copy;
}

QString summaryText(const ControlledImpactContext &context)
{
    const ControlledImpactRequest &req = context.request;
    const ControlledImpactResult &res = context.result;
    QStringList lines;
    lines << Text::tr("Controlled Ingredient Analysis");
    lines << labelled(Text::tr("Recipe:"), context.baseline.recipeName.isEmpty() ? context.baseline.recipe.name
                                                                                 : context.baseline.recipeName);
    lines << labelled(Text::tr("Change:"), changeLabel(req.mode) + QStringLiteral(" — ")
                                               + displayNameOf(context, req.ingredientName, req.ingredientId));
    if (req.mode == ControlledImpactMode::Replace)
        lines << labelled(Text::tr("Replacement:"),
                          displayNameOf(context, req.replacementName, req.replacementIngredientId));
    // Empty entries become blank lines between the blocks once the list is joined.
    lines << QString();
    lines << ScorePresentation::scoreDescriptor(context.baseline.recipeType).scoreName + QLatin1Char(':');
    lines << labelled(Text::tr("Before:"), one(res.displayScoreBefore));
    lines << labelled(Text::tr("After:"), one(res.displayScoreAfter));
    lines << labelled(Text::tr("Change:"), signedOneDecimal(res.displayScoreDelta));
    lines << Text::tr("Quality band") + QStringLiteral(": ") + RecipeQualityDisplay::bandLabel(res.displayScoreAfter);
    // The larger share is used so that a removal or an addition still shows its presence: 12 %
    // before and 0 % after reads as a meaningful inclusion of 12.0 %. Without a share on either
    // side the line is left out.
    const double presence = std::max(res.shareBeforePct, res.shareAfterPct);
    if (presence > 1e-9)
        lines << Text::tr("Recipe presence") + QStringLiteral(": ") + presenceClass(presence) + QStringLiteral(" (")
                     + one(presence) + QStringLiteral("%)");

    if (const std::optional<RecipeConfidence> confidence = baselineConfidence(context)) {
        lines << QString();
        // The pane's words and figure: the same measure must not read as two.
        lines << Text::tr("Data Confidence: %1 % %2")
                     .arg(confidence->percent)
                     .arg(RecipeConfidence::levelLabel(confidence->level));
        lines << Text::tr(
            "(how much of the analysis rests on catalog data rather than defaults; not a quality verdict)");
        // One issue with either code is enough for the note; other issues do not trigger it.
        const bool estimated = std::any_of(confidence->issues.cbegin(), confidence->issues.cend(),
                                           [](const RecipeConfidenceIssue &issue) {
                                               return issue.code == QLatin1String("unresolved_ingredient")
                                                      || issue.code == QLatin1String("neutral_intelligence_defaults");
                                           });
        if (estimated)
            lines << Text::tr(
                "Baseline contains unresolved or estimated ingredient data; impact deltas remain numeric but "
                "supporting evidence is less certain.");
    }

    // Collected apart from `lines` so that the heading appears only when at least one delta has a
    // label and is large enough to show.
    QStringList profile;
    for (const ScoreStageDelta &d : res.stageDeltas) {
        const QString label = propertyLabel(d.propertyId);
        if (label.isEmpty())
            continue;
        bool shown = false;
        const QString word = changeWord(d, &shown);
        if (shown)
            profile << QStringLiteral("- %1: %2").arg(label, word);
    }
    if (!profile.isEmpty()) {
        lines << QString() << Text::tr("Recipe profile changes:");
        lines << profile;
    }
    if (!res.normalizationEffects.isEmpty()) {
        lines << QString() << Text::tr("Formula effects:");
        for (const QString &effect : res.normalizationEffects)
            lines << QStringLiteral("- ") + effect;
    }
    // The series counts only in this mode and when valid; a run with fewer than two increments
    // delivers an invalid one, and then no verdict is written.
    if (req.mode == ControlledImpactMode::DiminishingReturns && context.series.valid) {
        lines << QString();
        lines << labelled(Text::tr("Additional amount keeps helping:"),
                          context.series.diminishing ? Text::tr("no — extra amount adds less and less")
                                                     : Text::tr("yes"));
    }
    for (const QString &warning : res.warnings)
        lines << labelled(Text::tr("Warning:"), warning);
    return lines.join(QLatin1Char('\n'));
}

QString advancedDiagnosticsText(const ControlledImpactContext &context)
{
    const ControlledImpactRequest &req = context.request;
    const ControlledImpactResult &res = context.result;
    QStringList lines;
    lines << Text::tr("Advanced diagnostics");
    lines << labelled(Text::tr("Test:"), modeId(req.mode) + QLatin1Char(' ') + req.ingredientId);
    if (req.mode == ControlledImpactMode::Replace)
        lines << labelled(Text::tr("Replacement:"), req.replacementIngredientId);
    // These are the quality fields, not the display scores of the summary, so the two texts need
    // not show the same figures.
    lines << labelled(Text::tr("Before:"), one(res.qualityBefore));
    lines << labelled(Text::tr("After:"), one(res.qualityAfter));
    lines << labelled(Text::tr("Delta:"), signedOneDecimal(res.qualityDelta));
    if (const std::optional<RecipeConfidence> confidence = baselineConfidence(context))
        lines << QString() << RecipeConfidence::detailsText(*confidence);

    lines << QString() << Text::tr("Largest score-stage changes:");
    // A copy is sorted because the context is const and the attribution must keep its order.
    QList<PerformanceContribution> rows = res.attribution;
    // Sorts by size regardless of sign, so -4.0 comes before +3.0; the stable sort keeps equally
    // large rows in their original order.
    std::stable_sort(rows.begin(), rows.end(), [](const PerformanceContribution &a, const PerformanceContribution &b) {
        return std::abs(a.contribution) > std::abs(b.contribution);
    });
    // Counts written rows rather than visited ones, so skipped informational rows do not use up
    // the five places.
    int written = 0;
    for (const PerformanceContribution &row : std::as_const(rows)) {
        if (written >= 5)
            break;
        // A row flagged as residual stays even if its kind is informational, and is labelled as
        // residual below.
        if (row.attributionKind == AttributionKind::Informational && !row.isResidual)
            continue;
        // Same precedence as attributionDisplayClass, without the informational case that was
        // filtered out above; a change to one must be carried over to the other.
        QString kind;
        if (row.isResidual || row.attributionKind == AttributionKind::Residual)
            kind = Text::tr("Residual");
        else if (row.attributionKind == AttributionKind::DerivedDelta)
            kind = Text::tr("Derived");
        else
            kind = Text::tr("Exact");
        // All three strings go into one arg() call, so a percent sequence inside a stage name is
        // not taken for a placeholder.
        lines << QStringLiteral("- %1: %2 [%3]").arg(RecipePerformanceBreakdown::stageName(row.category), signedOneDecimal(row.contribution), kind);
        ++written;
    }
    lines << QString() << labelled(Text::tr("Attribution:"), attributionScopeId(res.scope));
    if (req.mode == ControlledImpactMode::DiminishingReturns && context.series.valid)
        lines << labelled(Text::tr("Diminishing returns:"), diminishingClassId(context.diminishingClass));
    return lines.join(QLatin1Char('\n'));
}

} // namespace ControlledIngredientImpact
