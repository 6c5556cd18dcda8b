/*
 * Turns a finished dough structure assessment into translated text on the insight.
 * describeBindingMatrix is the entry point: it passes state words through structureStateLabel,
 * takes the leading ingredient names from topMechanismContributors, and appends the results to the
 * structure details and performance warnings. It reads the assessment stored in the same insight,
 * so that has to be filled in first.
 */
#include "analysis/insights/BindingMatrixDescription.h"

#include "analysis/results/DoughStructureAssessment.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/insights/RecipeInsightsText.h"

namespace RecipeInsightsService {

QString structureStateLabel(const QString &state)
{
    struct Label
    {
        const char *state;
        const char *label;
    };
    // QT_TRANSLATE_NOOP only marks the texts for extraction; the translation happens at lookup, so
    // this static table stays valid when the language changes.
    static const Label labels[] = {
        {"low_cohesion", QT_TRANSLATE_NOOP("RecipeInsights", "Low cohesion")},
        {"moderate_cohesion", QT_TRANSLATE_NOOP("RecipeInsights", "Moderate cohesion")},
        {"good_cohesion", QT_TRANSLATE_NOOP("RecipeInsights", "Good cohesion")},
        {"very_high_cohesion", QT_TRANSLATE_NOOP("RecipeInsights", "Very high cohesion")},
        {"low_thermal_set", QT_TRANSLATE_NOOP("RecipeInsights", "Low")},
        {"moderate_thermal_set", QT_TRANSLATE_NOOP("RecipeInsights", "Moderate")},
        {"strong_thermal_set", QT_TRANSLATE_NOOP("RecipeInsights", "Strong")},
        {"too_closed", QT_TRANSLATE_NOOP("RecipeInsights", "Strong but too closed")},
        {"strong_open", QT_TRANSLATE_NOOP("RecipeInsights", "Strong and suitably open")},
        {"strong", QT_TRANSLATE_NOOP("RecipeInsights", "Strong")},
        {"balanced", QT_TRANSLATE_NOOP("RecipeInsights", "Balanced")},
        {"weak", QT_TRANSLATE_NOOP("RecipeInsights", "Weak")},
    };
    for (const Label &entry : labels) {
        if (state == QLatin1String(entry.state))
            return RecipeInsightsText::tr(entry.label);
    }
    // A state without an entry comes back untranslated, and an empty one stays empty.
    return state;
}

QStringList topMechanismContributors(const DoughStructureAssessment &assessment, DoughMechanism kind, int maxCount)
{
    QStringList names;
    // The size check below runs only after a name was added, so a limit of 0 would otherwise still
    // return one name.
    if (maxCount <= 0)
        return names;
    for (const DoughStructureContribution &row : assessment.contributions) {
        // Written as a negated comparison so that a NaN contribution is skipped as well as zero
        // and negative ones.
        if (row.kind != kind || !(row.contribution > 1e-9))
            continue;
        QString name = row.name.trimmed();
        if (name.isEmpty())
            name = row.id.trimmed().replace(QLatin1Char('_'), QLatin1Char(' '));
        // A repeated name takes no slot: rows A, A, B with a limit of 2 give A and B. The
        // comparison is case-sensitive.
        if (name.isEmpty() || names.contains(name))
            continue;
        names << name;
        if (names.size() >= maxCount)
            break;
    }
    return names;
}

void describeBindingMatrix(RecipeCompositionInsight &insight)
{
    const DoughStructureAssessment &dough = insight.doughStructure;
    if (!dough.evaluated)
        return;
    insight.structureDetails << RecipeInsightsText::tr("Binding & matrix: Dough %1 · Heat set %2 · Finished matrix %3")
                                    .arg(structureStateLabel(doughWord(dough.cohesionState)),
                                         structureStateLabel(doughWord(dough.thermalSetState)),
                                         structureStateLabel(doughWord(dough.structureState)));
    const QStringList cohesion = topMechanismContributors(dough, DoughMechanism::Cohesion, 3);
    if (!cohesion.isEmpty())
        insight.structureDetails << RecipeInsightsText::tr("Primary dough cohesion: %1")
                                        .arg(cohesion.join(QStringLiteral(", ")));
    const QStringList heatSet = topMechanismContributors(dough, DoughMechanism::ThermalSet, 3);
    if (!heatSet.isEmpty())
        insight.structureDetails << RecipeInsightsText::tr("Primary heat-set support: %1")
                                        .arg(heatSet.join(QStringLiteral(", ")));
    // Strictly below: a confidence of exactly 0.55 adds no line.
    if (dough.confidence < 0.55)
        insight.structureDetails << RecipeInsightsText::tr(
            "Structural interpretation confidence is limited by incomplete functional data.");
    // The warnings depend on the state enums, not on the label texts, so rewording a label cannot
    // switch them off.
    if (dough.cohesionState == DoughCohesionState::Low)
        insight.performanceWarnings << RecipeInsightsText::tr(
            "Low dough cohesion: the rolled baits may not hold together before cooking.");
    if (dough.structureState == DoughMatrixState::TooClosed)
        insight.performanceWarnings << RecipeInsightsText::tr(
            "The finished matrix may be overly closed, which can restrict release.");
}

} // namespace RecipeInsightsService
