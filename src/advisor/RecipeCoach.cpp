/*
 * Turns the coach's enum values into fixed ids and translated texts, and fills in its opportunity
 * and action records. The ids are also working keys: `makeOpportunity` takes its merge key from
 * `domainId`, and `sourceDisplayName` finds its text by comparing with `sourceId`. `gainText`
 * relies on the bounds that `setGainRange` has put in order. The switches end in a default, so a
 * number outside an enum still yields a usable string. Diagnostic output goes through one logging
 * category, whose debug level acts as the switch.
 */
#include "RecipeCoach.h"

#include "core/DisplayNumber.h"
#include "advisor/CoachImpactLog.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeCoach)
};

// The switches below run on the plain number, so their cases must be changed together with the
// enum values in the header. The enums have a fixed underlying type, so a number without an
// enumerator can be held and converted and reaches the default branch.
template <typename Enum>
int valueOf(Enum e)
{
    return static_cast<int>(e);
}

} // namespace

namespace RecipeCoach {

QString evidenceClassId(RecipeCoachEvidenceClass evidenceClass)
{
    switch (valueOf(evidenceClass)) {
    case 1: return QStringLiteral("InformationalEvidence");
    case 2: return QStringLiteral("AnalyticalSystemEvidence");
    case 3: return QStringLiteral("ValidatedAdvisorEvidence");
    case 4: return QStringLiteral("ExactPipelineAttribution");
    case 5: return QStringLiteral("ExactControlledResult");
    default: return QStringLiteral("Unknown");
    }
}

// Value 0 has no case of its own and shares the default, so an unknown number cannot be told from
// PerformanceBreakdown by its id.
QString sourceId(RecipeCoachSource source)
{
    switch (valueOf(source)) {
    case 1: return QStringLiteral("FunctionalSystems");
    case 2: return QStringLiteral("ReferenceProfile");
    case 3: return QStringLiteral("AminoIntelligence");
    case 4: return QStringLiteral("Explainability");
    case 5: return QStringLiteral("ImprovementAdvisor");
    case 6: return QStringLiteral("OptimizerPreview");
    case 7: return QStringLiteral("RecipeWarnings");
    default: return QStringLiteral("PerformanceBreakdown");
    }
}

// Opportunities built by `makeOpportunity` carry this string as their merge key, so two domains
// must not return the same one.
QString domainId(RecipeCoachDomain domain)
{
    switch (valueOf(domain)) {
    case 1: return QStringLiteral("LeakageSolubility");
    case 2: return QStringLiteral("Attraction");
    case 3: return QStringLiteral("AminoNutrition");
    case 4: return QStringLiteral("PreservationShelfLife");
    case 5: return QStringLiteral("Cost");
    case 6: return QStringLiteral("Inventory");
    case 7: return QStringLiteral("RollingHydration");
    case 8: return QStringLiteral("ProductionReadiness");
    default: return QStringLiteral("StructureHardness");
    }
}

// Cases begin at 0 here because the fallback is the last enumerator, not the first.
QString actionKindId(RecipeCoachActionKind kind)
{
    switch (valueOf(kind)) {
    case 0: return QStringLiteral("OpenPerformanceBreakdown");
    case 1: return QStringLiteral("OpenControlledIngredientAnalysis");
    case 2: return QStringLiteral("OpenFunctionalSystems");
    case 3: return QStringLiteral("OpenAminoIntelligence");
    case 4: return QStringLiteral("OpenReferenceProfiles");
    case 5: return QStringLiteral("OpenOptimizerPreview");
    case 6: return QStringLiteral("OpenRecipeImprovementAdvice");
    case 7: return QStringLiteral("ReviewRecipe");
    default: return QStringLiteral("NoDirectAction");
    }
}

QString goalId(RecipeCoachGoal goal)
{
    switch (valueOf(goal)) {
    case 1: return QStringLiteral("MaximumAttraction");
    case 2: return QStringLiteral("HardHookbait");
    case 3: return QStringLiteral("FastLeakage");
    case 4: return QStringLiteral("BalancedFoodBait");
    case 5: return QStringLiteral("WinterBait");
    case 6: return QStringLiteral("LongSessionBait");
    default: return QStringLiteral("None");
    }
}

QString statusId(RecipeCoachStatus status)
{
    switch (valueOf(status)) {
    case 1: return QStringLiteral("Previewed");
    case 2: return QStringLiteral("ControlledAnalysisCompleted");
    case 3: return QStringLiteral("Applied");
    case 4: return QStringLiteral("Dismissed");
    default: return QStringLiteral("NotInvestigated");
    }
}

QString gainKindId(RecipeCoachGainKind kind)
{
    switch (valueOf(kind)) {
    case 1: return QStringLiteral("NumericalRange");
    case 2: return QStringLiteral("MeasuredDelta");
    case 3: return QStringLiteral("AuthoritativeQualitative");
    default: return QStringLiteral("Unknown");
    }
}

QString sourceDisplayName(const QString &name)
{
    // The position in the table is the numeric value of the source, so entries must follow the
    // order of `RecipeCoachSource`. "Explainability" matches at index 4 and is shown as "Recipe
    // Explainability".
    static const char *const kShown[] = {
        QT_TRANSLATE_NOOP("RecipeCoach", "Performance Breakdown"),
        QT_TRANSLATE_NOOP("RecipeCoach", "Functional Systems"),
        QT_TRANSLATE_NOOP("RecipeCoach", "Reference Profile"),
        QT_TRANSLATE_NOOP("RecipeCoach", "Amino Intelligence"),
        QT_TRANSLATE_NOOP("RecipeCoach", "Recipe Explainability"),
        QT_TRANSLATE_NOOP("RecipeCoach", "Improvement Advisor"),
        QT_TRANSLATE_NOOP("RecipeCoach", "Optimizer Preview"),
        QT_TRANSLATE_NOOP("RecipeCoach", "Recipe Warnings"),
    };
    // The bound must equal the table's length: a larger one would read past the array, a smaller
    // one would leave the last sources with their raw ids.
    for (int i = 0; i < 8; ++i) {
        if (name == sourceId(static_cast<RecipeCoachSource>(i)))
            return Text::tr(kShown[i]);
    }
    // This name has no enumerator in `RecipeCoachSource`, so the loop above cannot find it.
    if (name == QLatin1String("ControlledAnalysis"))
        return Text::tr("Controlled Analysis");
    return name;
}

QString actionLabel(RecipeCoachActionKind kind)
{
    switch (valueOf(kind)) {
    case 0:
        return Text::tr("View performance breakdown");
    case 1:
        return Text::tr("Analyze ingredient impact…");
    case 2:
        return Text::tr("View functional systems");
    case 3:
        return Text::tr("View amino intelligence");
    case 5:
        return Text::tr("Open optimizer preview");
    case 6:
        return Text::tr("View improvement advice");
    case 7:
        return Text::tr("Review recipe");
    default:
        return Text::tr("No direct action");
    }
}

QString statusText(RecipeCoachStatus status)
{
    switch (valueOf(status)) {
    case 1:
        return Text::tr("Previewed");
    case 2:
        return Text::tr("Controlled analysis completed");
    case 3:
        return Text::tr("Applied");
    case 4:
        return Text::tr("Dismissed");
    default:
        return Text::tr("Not investigated");
    }
}

QString confidenceText(RecipeCoachConfidence confidence)
{
    switch (valueOf(confidence)) {
    case 1:
        return Text::tr("Low confidence");
    case 2:
        return Text::tr("Medium confidence");
    case 3:
        return Text::tr("High confidence");
    default:
        return Text::tr("Unknown confidence");
    }
}

QString gainText(const RecipeCoachOpportunity &opportunity)
{
    // The bounds default to 0, so without this test an opportunity with no gain would read as a
    // benefit of 0 to 0 points.
    if (!opportunity.gainCounts())
        return Text::tr("Expected effect not quantified");
    // Equal within a relative 1e-12 after shifting both by 1, so bounds near 0 compare sanely.
    const double a = opportunity.gainLow + 1.0;
    const double b = opportunity.gainHigh + 1.0;
    // Bounds of 0 and 1e-13 become 1 and 1 + 1e-13, whose difference lies within the tolerance, so
    // they count as equal. A purely relative test on the unshifted values would call them
    // different.
    const bool equal = std::abs(a - b) <= 1e-12 * std::max(std::abs(a), std::abs(b));
    // Both conditions are needed. A measured gain from 1.0 to 2.5 is worded as an expected range,
    // and so is an estimate whose two bounds coincide.
    if (opportunity.gainKind == RecipeCoachGainKind::MeasuredDelta && equal)
        return Text::tr("Measured benefit: %1 points").arg(displayNumber(opportunity.gainHigh, 1));
    return Text::tr("Expected benefit: %1–%2 points")
        .arg(displayNumber(opportunity.gainLow, 1), displayNumber(opportunity.gainHigh, 1));
}

// Fields not set here keep their header defaults. The gain therefore does not count until
// `setGainRange` is called, and status and confidence start at their zero values.
RecipeCoachOpportunity makeOpportunity(const QString &id, RecipeCoachDomain domain, const QString &title,
                                       const QString &summary, const QString &whyNow)
{
    RecipeCoachOpportunity o;
    o.id = id;
    o.domain = domain;
    o.title = title;
    o.summary = summary;
    o.whyNow = whyNow;
    // Opportunities of the same domain share this key unless the caller assigns another
    // afterwards.
    o.mergeKey = domainId(domain);
    return o;
}

// Ingredient, mode and rule stay empty and the amount stays −1, meaning not given; a caller that
// needs them sets them on the returned copy. The reason is stored even for an enabled action.
RecipeCoachAction makeAction(RecipeCoachActionKind kind, bool enabled, const QString &disabledReason)
{
    RecipeCoachAction a;
    a.kind = kind;
    a.enabled = enabled;
    a.disabledReason = disabledReason;
    return a;
}

void setGainRange(RecipeCoachOpportunity *opportunity, double a, double b, RecipeCoachGainKind kind,
                  const QString &basis)
{
    // The test comes before the first write, so a rejected call leaves an earlier gain whole. A
    // NaN let through would also make the result of `std::min` and `std::max` depend on argument
    // order.
    if (!opportunity || !std::isfinite(a) || !std::isfinite(b))
        return;
    opportunity->gainKind = kind;
    // `gainCounts` needs both flags, so they have to change together.
    opportunity->hasGain = true;
    opportunity->gainUnquantified = false;
    // Callers may pass the values in either order: 3 and −1 are stored as −1 to 3.
    opportunity->gainLow = std::min(a, b);
    opportunity->gainHigh = std::max(a, b);
    opportunity->gainBasis = basis;
}

// Debug level serves purely as the on/off switch; the line itself is written at info level in
// `logDiag`, so that level must be enabled too for it to appear.
bool diagEnabled()
{
    return lcRecipeCoach().isDebugEnabled();
}

void logDiag(const QString &stage, const QString &message)
{
    // The check is repeated here so that callers with cheap messages can call without asking
    // `diagEnabled` first.
    if (!diagEnabled())
        return;
    QString line = QStringLiteral("[QVN_RECIPE_COACH_DIAG] ") + stage;
    // The separator is added only with a message, so a bare stage leaves no trailing space.
    if (!message.isEmpty())
        line += QLatin1Char(' ') + message;
    // `noquote` keeps QDebug from putting the string in quotation marks and escaping characters in
    // it.
    qCInfo(lcRecipeCoach).noquote() << line;
}

} // namespace RecipeCoach
