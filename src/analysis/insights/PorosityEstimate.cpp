/*
 * Scores how open the matrix of a boiled bait is and puts the score into a translated band. For a
 * boilie, estimatePorosity takes the value first, rates that same value, and hands both to the
 * trace when porosity debugging is on. The trace works its intermediate figures out again from the
 * inputs, so it can explain a score but never alters it. The one piece of shared state is a flag
 * that keeps the environment report to a single line per process.
 */
#include "analysis/insights/PorosityEstimate.h"

#include "analysis/AnalysisLog.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "platform/DiagnosticSwitch.h"

#include <QByteArray>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

double clamp01(double x)
{
    return std::clamp(x, 0.0, 1.0);
}

QString fixed3(double value)
{
    return QString::number(value, 'f', 3);
}

std::atomic<bool> g_environmentChecked{false};

// The openness and sealing weights repeat those of porosityValue; change both together, or the
// logged parts no longer explain the logged porosity.
void writeTrace(const PorosityInputs &in, const QString &recipeName, double porosity, const QString &rating)
{
    // The exchange sets the flag and returns its old value in one step, so of several threads
    // arriving together just one writes the report.
    if (!g_environmentChecked.exchange(true)) {
        qCDebug(lcAnalysis).noquote()
            << "[POROSITY_ENV_CHECK]"
            << "QVN_DEBUG_POROSITY_set=" + QString::fromLatin1(isDiagnosticSwitchSet("QVN_DEBUG_POROSITY") ? "true" : "false")
            << "QVN_DEBUG_POROSITY_int=" + QString::number(diagnosticSwitchInt("QVN_DEBUG_POROSITY", 0))
            << "QVN_DEBUG_POROSITY_value=" + QString::fromLocal8Bit(diagnosticSwitchValue("QVN_DEBUG_POROSITY"));
    }
    const double d = std::max(in.dryGrams, 0.000001);
    const double birdfood = in.roleGroups.value(QStringLiteral("birdfood")) / d;
    const double fiber = in.roleGroups.value(QStringLiteral("fiber")) / d;
    const double cereal = in.roleGroups.value(QStringLiteral("cereal")) / d;
    const double binder = in.roleGroups.value(QStringLiteral("binder")) / d;
    const double soluble = in.roleGroups.value(QStringLiteral("soluble")) / d;
    // The coarse and soluble shares are worked out for the log line alone; the score does not read
    // them.
    const double coarse = clamp01(0.5 * fiber + birdfood + in.nutSeedCategoryWeight);
    const double openRaw = 0.3 * cereal + 1.1 * birdfood + 0.5 * fiber + 0.4 * in.nutSeedCategoryWeight
        + 0.2 * in.birdfoodCategoryWeight;
    const double bindingFit = 1.0 - std::abs(in.binding - 0.4) / 0.4;
    const double openness = clamp01(0.62 * clamp01(openRaw) + 0.23 * clamp01(bindingFit) + 0.15 * in.waterAbsorption);
    const double sealing = clamp01(0.26 * in.binding + 0.32 * binder + 0.22 * in.hardness + 0.2 * in.oil);
    qCDebug(lcAnalysis).noquote()
        << "[POROSITY_TRACE]" << "path=assignBoiliePorosityScore" << "recipe=" + recipeName
        << "porosity=" + fixed3(porosity) << "rating=" + rating << "binding=" + fixed3(in.binding)
        << "hardness=" + fixed3(in.hardness) << "waterAbsorption=" + fixed3(in.waterAbsorption)
        << "densityRaw=" + fixed3(in.densityRaw) << "oil=" + fixed3(in.oil) << "birdfoodFrac=" + fixed3(birdfood)
        << "fiberFrac=" + fixed3(fiber) << "cerealFrac=" + fixed3(cereal) << "binderFrac=" + fixed3(binder)
        << "solubleFrac=" + fixed3(soluble) << "coarseParticleFrac=" + fixed3(coarse)
        << "birdfoodCategory=" + fixed3(in.birdfoodCategoryWeight)
        << "nutSeedCategory=" + fixed3(in.nutSeedCategoryWeight) << "openStructure=" + fixed3(openness)
        << "sealing=" + fixed3(sealing);
}

} // namespace

namespace RecipeInsightsService {

double porosityValue(const PorosityInputs &in)
{
    // The floor keeps a recipe without dry grams from dividing by zero; the oversized shares that
    // can follow are held by the clamps below.
    const double d = std::max(in.dryGrams, 0.000001);
    const double birdfood = in.roleGroups.value(QStringLiteral("birdfood")) / d;
    const double cereal = in.roleGroups.value(QStringLiteral("cereal")) / d;
    const double fiber = in.roleGroups.value(QStringLiteral("fiber")) / d;
    const double binder = in.roleGroups.value(QStringLiteral("binder")) / d;

    const double openRaw = 0.3 * cereal + 1.1 * birdfood + 0.5 * fiber + 0.4 * in.nutSeedCategoryWeight
        + 0.2 * in.birdfoodCategoryWeight;
    // Peaks at 1 for a binding of 0.4 and falls evenly to 0 at 0 and at 0.8; above 0.8 it is
    // negative, which the clamp in the next step turns into 0.
    const double bindingFit = 1.0 - std::abs(in.binding - 0.4) / 0.4;
    const double openness = 0.62 * clamp01(openRaw) + 0.23 * clamp01(bindingFit) + 0.15 * in.waterAbsorption;
    const double sealing = 0.26 * in.binding + 0.32 * binder + 0.22 * in.hardness + 0.2 * in.oil;
    // Full sealing takes away at most 52% of the openness, and 0.06 is added to whatever is left.
    // Openness 0.6 with sealing 0.4 gives 0.792 * 0.6 + 0.06 = 0.535, rated "High".
    return clamp01((1.0 - 0.52 * clamp01(sealing)) * clamp01(openness) + 0.06);
}

QString porosityRating(double porosity)
{
    // Translated as the matrix openness's words: they agree with its label in gender ("Apertura della
    // matrice: Alta"), which the same English word beside another metric may not.
    static const struct
    {
        // Text and disambiguation travel as a pair, because the translation is looked up by both.
        const char *source;
        const char *comment;
    } words[] = {
        QT_TRANSLATE_NOOP3("RecipeInsights", "None", "matrix openness band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Low", "matrix openness band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Medium", "matrix openness band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "High", "matrix openness band"),
        QT_TRANSLATE_NOOP3("RecipeInsights", "Very High", "matrix openness band")};
    const int band = porosity < 0.15 ? 0 : porosity < 0.3 ? 1 : porosity < 0.5 ? 2 : porosity < 0.75 ? 3 : 4;
    return RecipeInsightsText::tr(words[band].source, words[band].comment);
}

PorosityEstimate estimatePorosity(const PorosityInputs &inputs, const QString &recipeName, BaitType baitType)
{
    if (baitType != BaitType::Boilie)
        return {};
    PorosityEstimate estimate;
    estimate.score = porosityValue(inputs);
    estimate.rating = porosityRating(estimate.score);
    // This category decides whether the trace is built, but the line goes out through lcAnalysis,
    // so both must be enabled for it to appear.
    if (lcAnalysisPorosity().isDebugEnabled())
        writeTrace(inputs, recipeName, estimate.score, estimate.rating);
    return estimate;
}

} // namespace RecipeInsightsService
