/*
 * Works out on what basis a recipe's overall score was computed and words it for display.
 * buildRecipeScoreContext reduces the input to rounded numbers, codes and untranslated keys, and
 * buildRecipeScoreContextTexts writes the translated texts from that result alone. No state is
 * kept between calls, so a change of the dry total is noticed only when the caller hands in the
 * earlier one. The side-by-side comparison of two recipes stands apart from this path but shares
 * its gram formatting.
 */
#include "presentation/diagnosis/RecipeScoreContext.h"

#include "analysis/metrics/GoalProfile.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "core/Recipe.h"
#include "core/DisplayNumber.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Gives the free functions below a tr() without a QObject. The context name must stay equal to the
// one in the QT_TRANSLATE_NOOP entries, or those words are not found at run time.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeScoreContext)
};

double roundToTenth(double value)
{
    return std::round(value * 10.0) / 10.0;
}

bool hasGoal(int goal)
{
    return goal != 0 && goal != -1;
}

} // namespace

RecipeScoreContext buildRecipeScoreContext(const RecipeScoreContextInput &input)
{
    RecipeScoreContext c;
    // A null recipe gives a total of 0, which in percent mode ends up as short of the display
    // total.
    c.dryTotal = input.recipe ? roundToTenth(RecipeMath::dryGramsOfRecipe(*input.recipe)) : 0.0;
    c.percentDisplay = input.percentDisplay;
    c.optimizationGoal = input.optimizationGoal;
    if (input.percentDisplay) {
        c.hasDisplayTotal = true;
        c.displayTotal = 1000.0;
        c.percentOfDisplay = std::round(c.dryTotal / 1000.0 * 100.0 * 10.0) / 10.0;
        c.basisKeys << QStringLiteral("percent_display_convention_not_production_requirement");
        const double d = c.dryTotal;
        // Within 2 g counts as met, and 20 g or more missing counts as short: 998 g gives 1, 980 g
        // gives 2, and 985 g lies in the gap between them and gives 0.
        if (std::abs(d - 1000.0) <= 2.0) {
            c.completion = 1;
            c.noteKeys << QStringLiteral("explicit_target_met");
        } else if (1000.0 - d >= 20.0) {
            c.completion = 2;
            c.noteKeys << QStringLiteral("explicit_target_short");
        } else {
            c.completion = 0;
            c.noteKeys << QStringLiteral("near_explicit_target");
        }
    } else {
        c.completion = 0;
        c.noteKeys << QStringLiteral("current_composition");
        c.basisKeys << QStringLiteral("no_universal_1000g_completion_contract");
    }
    if (input.previousDryTotal) {
        c.previousDryTotal = roundToTenth(*input.previousDryTotal);
        // Both sides are already rounded to 0.1, which can tip the limit: 1000 g against 995.04 g
        // compares as 5.0 and sets the flag, although the raw gap is 4.96 g.
        if (std::abs(c.dryTotal - c.previousDryTotal) >= 5.0) {
            c.renormalized = true;
            c.noteKeys << QStringLiteral("renormalization_note");
        }
    }
    // Emphasis is reported only when exactly one score reaches 67. Scores of 70, 50, -1, 40 and 30
    // give position 1; if the second were 80, the count would be 2 and the position would be
    // dropped.
    int qualifying = 0;
    int position = 0;
    for (int i = 0; i < int(input.emphasisScores.size()); ++i) {
        const double score = input.emphasisScores[size_t(i)];
        if (score >= 0.0 && score >= 67.0) {
            ++qualifying;
            position = i + 1;
        }
    }
    if (qualifying == 1) {
        c.specialistEmphasis = position;
        c.noteKeys << QStringLiteral("specialist_emphasis");
    }
    if (hasGoal(input.optimizationGoal))
        c.noteKeys << QStringLiteral("optimization_goal_present")
                   << QStringLiteral("optimization_goal_does_not_change_visible_score");
    c.noteKeys << QStringLiteral("ratios_current_composition");
    return c;
}

RecipeScoreContextTexts buildRecipeScoreContextTexts(const RecipeScoreContext &c)
{
    RecipeScoreContextTexts t;
    t.statusChip = c.completion == 1   ? Text::tr("At display total")
                   : c.completion == 2 ? Text::tr("Below display total")
                                       : Text::tr("Total Dry Formulation");
    t.dryChip = Text::tr("%1 g").arg(formatScoreContextGrams(c.dryTotal));
    if (c.percentDisplay && c.hasDisplayTotal)
        t.completenessText = Text::tr("Percent mode · %1% of dry mix display (%2 g of %3 g)")
                                 .arg(formatScoreContextGrams(c.percentOfDisplay), formatScoreContextGrams(c.dryTotal),
                                      formatScoreContextGrams(c.displayTotal));
    else
        t.completenessText =
            Text::tr("Sum of all dry table ingredients (%1 g). Distinct from Base Mix, which excludes Egg "
                     "System dry solids when that accounting mode is active.")
                .arg(formatScoreContextGrams(c.dryTotal));
    if (c.renormalized)
        t.renormalizationText = Text::tr(
            "Because the dry total changed, the relative proportions of the remaining ingredients changed as well.");
    if (hasGoal(c.optimizationGoal))
        t.goalText =
            Text::tr("Optimization goal: %1. The overall performance score remains the standard technical score.")
                .arg(optimizationGoalLabel(c.optimizationGoal));
    // The words are only marked for translation here and looked up on use, because the static
    // array is filled once and would otherwise keep the language of the first call. Their order
    // must follow emphasisScores.
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("RecipeScoreContext", "attraction"), QT_TRANSLATE_NOOP("RecipeScoreContext", "structure"),
        QT_TRANSLATE_NOOP("RecipeScoreContext", "digestibility"), QT_TRANSLATE_NOOP("RecipeScoreContext", "hardness"),
        QT_TRANSLATE_NOOP("RecipeScoreContext", "solubility")};
    if (c.specialistEmphasis >= 1 && c.specialistEmphasis <= 5)
        t.specialistText = Text::tr("Specialized profile: %1 is emphasized above the balanced technical mid-range.")
                               .arg(Text::tr(words[c.specialistEmphasis - 1]));
    t.title = Text::tr("Score context");
    QStringList parts{t.statusChip, t.dryChip};
    // Texts that do not apply are empty and are left out, so the summary has no empty sections
    // between its separators.
    for (const QString *text : {&t.completenessText, &t.renormalizationText, &t.goalText}) {
        if (!text->isEmpty())
            parts << *text;
    }
    t.summary = parts.join(QStringLiteral(". "));
    return t;
}

QString compareDryTotalsText(double dryTotalA, double dryTotalB)
{
    QString text = Text::tr("A: %1 g dry · B: %2 g dry")
                       .arg(formatScoreContextGrams(dryTotalA), formatScoreContextGrams(dryTotalB))
                   + QStringLiteral(" · ");
    // Taken from the unrounded totals, with the same 5 g limit as the renormalized flag: 1000 g
    // and 996 g count as equivalent.
    const double difference = std::abs(dryTotalA - dryTotalB);
    if (difference >= 5.0)
        text += Text::tr("Totals differ by %1 g").arg(formatScoreContextGrams(difference)) + QStringLiteral(". ")
                + Text::tr("Part of any score difference may result from changed ingredient proportions.");
    else
        text += Text::tr("Dry totals are equivalent.");
    return text;
}

QString formatScoreContextGrams(double grams)
{
    // For a value already rounded to 0.1 this just drops a zero decimal. An unrounded 12.04 also
    // shows as 12, while 12.3 keeps its decimal.
    const double whole = std::round(grams);
    if (std::abs(grams - whole) < 0.05)
        return displayNumber(whole, 0);
    return displayNumber(grams, 1);
}

// The number is mapped to a goal id first and the id to a label; an id not listed here falls
// through to "Balanced".
QString optimizationGoalLabel(int goal)
{
    const QString id = GoalProfile::goalIdForLegacyProfile(goal);
    if (id == QLatin1String("attraction"))
        return Text::tr("Attraction");
    if (id == QLatin1String("structural_robustness"))
        return Text::tr("Structural Robustness");
    if (id == QLatin1String("digestibility"))
        return Text::tr("Digestibility");
    if (id == QLatin1String("hardness"))
        return Text::tr("Hardness");
    if (id == QLatin1String("legacy_high_protein"))
        return Text::tr("High protein");
    if (id == QLatin1String("legacy_shelf_stable"))
        return Text::tr("Shelf stable");
    if (id == QLatin1String("legacy_freezer"))
        return Text::tr("Freezer");
    if (id == QLatin1String("none"))
        return Text::tr("None");
    return Text::tr("Balanced");
}
