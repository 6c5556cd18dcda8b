#include "ControlledImpactTexts.h"

#include "advisor/ControlledImpactRunners.h"
#include "analysis/decisions/OptimizerDecisionExplanation.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "analysis/metrics/ScorePresentation.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <optional>

namespace ControlledIngredientImpact {

namespace {

QString tr(const char *source)
{
    return QCoreApplication::translate("ControlledIngredientImpact", source);
}

QString one(double value)
{
    return QString::number(value, 'f', 1);
}

QString labelled(const QString &label, const QString &value)
{
    return label + QLatin1Char(' ') + value;
}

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
    case ControlledImpactMode::Remove: return tr("Remove ingredient");
    case ControlledImpactMode::Add: return tr("Add ingredient");
    case ControlledImpactMode::Quantity: return tr("Change ingredient amount");
    case ControlledImpactMode::Replace: return tr("Replace ingredient");
    default: return tr("Step-by-step amount increase");
    }
}

QString presenceClass(double percent)
{
    if (percent >= 18.0)
        return tr("Major recipe presence");
    if (percent >= 8.0)
        return tr("Meaningful inclusion");
    if (percent >= 3.0)
        return tr("Supporting inclusion");
    return tr("Trace inclusion");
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

QString changeWord(const ScoreStageDelta &d, bool *shown)
{
    const double k = std::max(std::abs(d.before), std::abs(d.after));
    const double r = k > 1e-9 ? std::abs(d.delta) / k : std::abs(d.delta);
    *shown = r >= 0.01;
    if (d.delta > 0.0)
        return r < 0.1 ? tr("slightly higher") : tr("clearly higher");
    return r < 0.1 ? tr("slightly lower") : tr("clearly lower");
}

} // namespace

QString signedOneDecimal(double value)
{
    return (value > 1e-9 ? QStringLiteral("+") : QString()) + one(value);
}

QString propertyLabel(const QString &propertyId)
{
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
            return tr(entry.label);
    }
    return QString();
}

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
    case AttributionDisplayClass::Derived: return tr("Derived");
    case AttributionDisplayClass::Informational: return tr("Informational");
    case AttributionDisplayClass::Residual: return tr("Residual");
    default: return tr("Exact");
    }
}

Recipe withIngredientAmountNamed(const Recipe &recipe, const QString &id, double grams, const QString &displayName,
                                 const QString &lineType)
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
    lines << tr("Controlled Ingredient Analysis");
    lines << labelled(tr("Recipe:"),
                      context.baseline.recipeName.isEmpty() ? context.baseline.recipe.name : context.baseline.recipeName);
    lines << labelled(tr("Change:"), changeLabel(req.mode) + QStringLiteral(" — ")
                                         + displayNameOf(context, req.ingredientName, req.ingredientId));
    if (req.mode == ControlledImpactMode::Replace)
        lines << labelled(tr("Replacement:"), displayNameOf(context, req.replacementName, req.replacementIngredientId));
    lines << QString();
    lines << ScorePresentation::descriptorForBaitTypeText(context.baseline.recipeType).scoreName + QLatin1Char(':');
    lines << labelled(tr("Before:"), one(res.displayScoreBefore));
    lines << labelled(tr("After:"), one(res.displayScoreAfter));
    lines << labelled(tr("Change:"), signedOneDecimal(res.displayScoreDelta));
    lines << tr("Quality band") + QStringLiteral(": ") + RecipeQualityDisplay::bandLabel(res.displayScoreAfter);
    const double presence = std::max(res.shareBeforePct, res.shareAfterPct);
    if (presence > 1e-9)
        lines << tr("Recipe presence") + QStringLiteral(": ") + presenceClass(presence) + QStringLiteral(" (")
                     + one(presence) + QStringLiteral("%)");

    if (const std::optional<RecipeConfidence> confidence = baselineConfidence(context)) {
        lines << QString();
        // The pane's words and figure: the same measure must not read as two.
        lines << tr("Data Confidence: %1 % %2").arg(confidence->percent).arg(RecipeConfidence::levelLabel(confidence->level));
        lines << tr("(how much of the analysis rests on catalog data rather than defaults; not a quality verdict)");
        const bool estimated = std::any_of(confidence->issues.cbegin(), confidence->issues.cend(),
                                           [](const RecipeConfidenceIssue &issue) {
                                               return issue.code == QLatin1String("unresolved_ingredient")
                                                      || issue.code == QLatin1String("neutral_intelligence_defaults");
                                           });
        if (estimated)
            lines << tr("Baseline contains unresolved or estimated ingredient data; impact deltas remain numeric but "
                        "supporting evidence is less certain.");
    }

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
        lines << QString() << tr("Recipe profile changes:");
        lines << profile;
    }
    if (!res.normalizationEffects.isEmpty()) {
        lines << QString() << tr("Formula effects:");
        for (const QString &effect : res.normalizationEffects)
            lines << QStringLiteral("- ") + effect;
    }
    if (req.mode == ControlledImpactMode::DiminishingReturns && context.series.valid) {
        lines << QString();
        lines << labelled(tr("Additional amount keeps helping:"),
                          context.series.diminishing ? tr("no — extra amount adds less and less") : tr("yes"));
    }
    for (const QString &warning : res.warnings)
        lines << labelled(tr("Warning:"), warning);
    return lines.join(QLatin1Char('\n'));
}

QString advancedDiagnosticsText(const ControlledImpactContext &context)
{
    const ControlledImpactRequest &req = context.request;
    const ControlledImpactResult &res = context.result;
    QStringList lines;
    lines << tr("Advanced diagnostics");
    lines << labelled(tr("Test:"), modeId(req.mode) + QLatin1Char(' ') + req.ingredientId);
    if (req.mode == ControlledImpactMode::Replace)
        lines << labelled(tr("Replacement:"), req.replacementIngredientId);
    lines << labelled(tr("Before:"), one(res.qualityBefore));
    lines << labelled(tr("After:"), one(res.qualityAfter));
    lines << labelled(tr("Delta:"), signedOneDecimal(res.qualityDelta));
    if (const std::optional<RecipeConfidence> confidence = baselineConfidence(context))
        lines << QString() << RecipeConfidence::detailsText(*confidence);

    lines << QString() << tr("Largest score-stage changes:");
    QList<PerformanceContribution> rows = res.attribution;
    std::stable_sort(rows.begin(), rows.end(), [](const PerformanceContribution &a, const PerformanceContribution &b) {
        return std::abs(a.contribution) > std::abs(b.contribution);
    });
    int written = 0;
    for (const PerformanceContribution &row : std::as_const(rows)) {
        if (written >= 5)
            break;
        if (row.attributionKind == AttributionKind::Informational && !row.isResidual)
            continue;
        QString kind;
        if (row.isResidual || row.attributionKind == AttributionKind::Residual)
            kind = tr("Residual");
        else if (row.attributionKind == AttributionKind::DerivedDelta)
            kind = tr("Derived");
        else
            kind = tr("Exact");
        lines << QStringLiteral("- %1: %2 [%3]").arg(row.category, signedOneDecimal(row.contribution), kind);
        ++written;
    }
    lines << QString() << labelled(tr("Attribution:"), attributionScopeId(res.scope));
    if (req.mode == ControlledImpactMode::DiminishingReturns && context.series.valid)
        lines << labelled(tr("Diminishing returns:"), diminishingClassId(context.diminishingClass));
    return lines.join(QLatin1Char('\n'));
}

} // namespace ControlledIngredientImpact
