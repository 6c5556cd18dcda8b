/*
 * Turns one metric of an analysed recipe into the rows and texts that explain its score.
 * explainMetric sets up the result and hands it to one explain function per metric, which writes
 * the score first, then the prose, the ingredient contributors, and the recipe-level terms,
 * influences and limits where the metric has them. Scores come from the insight, while most
 * recipe-level terms come from the ledgers and are left out when those are not valid. Knowledge
 * notes are attached last, because they are matched against contributor rows that must already
 * carry their id and detail. No state is kept between calls; what the steps share is the result
 * passed by reference.
 */
#include "presentation/metricexplanations/MetricInsightExplanation.h"

#include "presentation/metricexplanations/AdviceRoleTexts.h"
#include "presentation/metricexplanations/BindingMechanismAttribution.h"
#include "presentation/metricexplanations/FunctionalBindingAttribution.h"
#include "presentation/metricexplanations/MetricExplanationText.h"
#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "presentation/metricexplanations/PropertyEffectRules.h"
#include "analysis/functional/RecipeIngredientKnowledgeView.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/PropertyContribution.h"
#include "analysis/metrics/PropertyMetricSemantics.h"
#include "analysis/metrics/ScorePresentation.h"
#include "catalog/IngredientIdentity.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Gives the free functions of this file a tr() bound to the context "MetricExplanation", since
// they have no QObject class to take one from. Renaming the context would detach the texts from
// their existing translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MetricExplanation)
};
using namespace MetricExplanation;

// Upper bound for the contributor list of each metric. explainMetric also reports it as
// maxContributors, so the limit applied and the limit announced stay the same number.
constexpr int kMaxRows = 5;

// Brings a share or score into 0..1, so that an input slightly outside the range cannot distort
// the weighted sums built from it.
double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

/** The built-in range of a metric for a normal food boilie, with where `value` sits against it. */
struct RangeJudgement
{
    std::optional<PreferredRange> range;
    PreferredRangeStatus status = PreferredRangeStatus::NotApplicable;
};

// Looks up the range for a boilie with the normal food target and compares the value with it.
// Without a range the status stays NotApplicable, so callers test `range` before they rely on the
// status. The value is expected on the 0..100 display scale, which both callers pass.
RangeJudgement judgeAgainstRange(PropertyMetric metric, double value)
{
    RangeJudgement judgement;
    judgement.range = PropertyMetricSemantics::preferredRange(metric, BaitType::Boilie, PropertyTarget::NormalFoodBoilie);
    if (judgement.range)
        judgement.status = PropertyMetricSemantics::rangeStatus(value, judgement.range, metric, BaitType::Boilie);
    return judgement;
}

// Stores the value together with the flag that marks it as present, so a real score of 0 can be
// told from no score. Callers convert to 0..100 first. An Overall explanation never gets here.
void setDisplay(MetricExplanationResult &result, double value, const QString &status)
{
    result.displayValue = value;
    result.hasDisplayValue = true;
    result.statusText = status;
}

// Explains Binding from two independent sources: the contributor rows come from the attribution
// profile of the insight and appear even without valid ledgers, while the terms need the ledgers.
void explainBinding(MetricExplanationResult &result, const RecipeCompositionInsight &insight,
                    const AnalysisLedgers &ledgers, const Recipe &recipe, const QList<Ingredient> *catalog,
                    const DisplayLanguage &language)
{
    setDisplay(result, insight.bindingScore * 100.0, insight.bindingText);
    // Reads the display value that setDisplay has just stored, so the two calls must stay in this
    // order.
    setPreferredRangeText(result, static_cast<qint32>(PropertyMetric::Binding), result.displayValue);
    result.interpretation =
        Text::tr("Binding describes the mix's ability to hold together. It is not finished Hardness "
                 "and not Matrix Integrity. Very High Binding does not automatically mean maximum "
                 "Structure or Hardness.");
    result.contributors =
        mechanismContributorRows(bindingAttributionProfile(insight), recipe, catalog, allMechanisms(), kMaxRows, language);
    if (ledgers.valid) {
        result.terms << termRow(QStringLiteral("intelligence"), Text::tr("Ingredient binding intelligence"),
                                ledgers.bindingIntelligence, false,
                                Text::tr("Weighted binding intelligence from formulation ingredients."))
                     << termRow(QStringLiteral("structural"), Text::tr("Structural group mass"),
                                ledgers.structuralGroupMass, false,
                                Text::tr("Binder, cereal and fibre structural mass share."))
                     << termRow(QStringLiteral("egg_system"), Text::tr("Egg system support"), ledgers.eggSystemSupport,
                                true, Text::tr("Aggregate egg-system structural signal."));
        // Weakening is a negative number, so only a real reduction gets a row; zero and rounding
        // noise are passed over. A value of -0.02 becomes a Down row of level 1, whereas -0.005 is
        // still listed but termRow turns it Neutral with level 0.
        if (ledgers.liquidWeakening < -1e-9)
            result.otherInfluences << termRow(QStringLiteral("liquid_weakening"), Text::tr("Liquid weakening"),
                                              ledgers.liquidWeakening, true,
                                              Text::tr("Dilutive liquids reduce binding retention."));
    }
    result.attributionNote = Text::tr("Ingredient contributions summarise Functional Binding mechanisms (cohesion / "
                                      "thermal / elasticity). Exact Binding Score points are not allocated per "
                                      "ingredient.");
}

// Follows the same path as Binding and uses the same attribution profile, but restricts the
// contributors to hardnessMechanisms(). An ingredient may therefore rank differently here than
// under Binding.
void explainHardness(MetricExplanationResult &result, const RecipeCompositionInsight &insight,
                     const AnalysisLedgers &ledgers, const Recipe &recipe, const QList<Ingredient> *catalog,
                    const DisplayLanguage &language)
{
    setDisplay(result, insight.hardnessScore * 100.0, insight.hardnessText);
    setPreferredRangeText(result, static_cast<qint32>(PropertyMetric::Hardness), result.displayValue);
    result.interpretation = Text::tr(
        "Hardness represents formulation hardness potential\u2014the tendency of the ingredient system to form "
        "a firm matrix. Actual finished-bait hardness can also change with cooking, drying, moisture loss and "
        "storage conditions. Hardness is not the same as Binding \u2014 thermal-set and matrix behaviour are "
        "assessed separately.");
    result.contributors =
        mechanismContributorRows(bindingAttributionProfile(insight), recipe, catalog, hardnessMechanisms(), kMaxRows, language);
    if (ledgers.valid) {
        result.terms << termRow(QStringLiteral("cohesion"), Text::tr("Cohesion term"), ledgers.cohesionTerm, false,
                                Text::tr("Dry dough cohesion contribution."))
                     << termRow(QStringLiteral("thermal"), Text::tr("Thermal set term"), ledgers.thermalSetTerm, false,
                                Text::tr("Heat-set contribution."))
                     << termRow(QStringLiteral("fresh_egg"), Text::tr("Fresh egg term"), ledgers.freshEggTerm, true,
                                Text::tr("Fresh eggs as a dedicated Hardness term."));
        // Softening is signed like the weakening under Binding: only values below -1e-9 count, and
        // the row goes to the other influences rather than to the terms that build the score.
        if (ledgers.liquidSoftening < -1e-9)
            result.otherInfluences << termRow(QStringLiteral("liquid_modifier"), Text::tr("Liquid softening"),
                                              ledgers.liquidSoftening, true,
                                              Text::tr("Liquids soften the finished firmness estimate."));
    }
    result.attributionNote = Text::tr("Hardness is explained via cohesion/thermal mechanisms. Per-ingredient Hardness "
                                      "points are influence-oriented.");
}

// Explains a composite score. Its four terms are derived from the insight alone and so appear
// without valid ledgers; the limits then say what holds the score down or where it sits against
// its range.
void explainStructure(MetricExplanationResult &result, const RecipeCompositionInsight &insight,
                      const AnalysisLedgers &ledgers, const Recipe &recipe, const QList<Ingredient> *catalog,
                    const DisplayLanguage &language)
{
    // The structure score is already on the 0..100 scale, unlike the 0..1 scores of the other
    // metrics, so it must not be multiplied by 100. No status word is passed for it.
    setDisplay(result, insight.structureScore, QString());
    setPreferredRangeText(result, static_cast<qint32>(PropertyMetric::Structure), insight.structureScore);
    result.interpretation = Text::tr(
        "Strong Binding ingredients support Structure, but Structure is a weighted blend of Binding, Hardness, "
        "density and water absorption \u2014 not a direct sum of binder strength labels. A high Structure "
        "score is already strong intensity; preferred range is a separate target for the bait style.");
    result.contributors =
        mechanismContributorRows(bindingAttributionProfile(insight), recipe, catalog, allMechanisms(), kMaxRows, language);

    // The four sub-scores are clamped once here, so that the terms, the limit thresholds and the
    // density share all work with the same 0..1 values.
    const double b = clamp01(insight.bindingScore);
    const double h = clamp01(insight.hardnessScore);
    const double w = clamp01(insight.waterAbsorptionScore);
    const double s = clamp01(insight.solubilityScore);
    // The density share is worked back from the finished score and the other four inputs, so it
    // depends on the weights in structureDensityShare matching those of the score.
    const double d = structureDensityShare(b, h, w, s, insight.structureScore);

    // Each term is rated by its unweighted 0..1 input, not by the points it adds. With Binding at
    // 0.5 the row reads level 3, as does any input from 0.08 upward, although at a weight of 0.44
    // it stands for 22 points.
    result.terms << termRow(QStringLiteral("binding"), Text::tr("Binding contribution"), b, false,
                            Text::tr(
                                "Supports cohesion and integrity of the matrix. Structure uses only a partial share "
                                "of the Binding score."))
                 << termRow(QStringLiteral("hardness"), Text::tr("Hardness contribution"), h, false,
                            Text::tr("Supports firmness and resistance of the cooked structure. Structure uses only a "
                                     "partial share of the Hardness score."))
                 << termRow(QStringLiteral("density"), Text::tr("Density contribution"), d, false,
                            Text::tr("Functional density contributes a separate Structure share beyond Binding and "
                                     "Hardness."))
                 << termRow(QStringLiteral("water_absorption"), Text::tr("Water-absorption contribution"), w, false,
                            Text::tr("Absorption capacity contributes a smaller Structure share."));

    // Added without a condition, so the limits of Structure are never empty and this row comes
    // first.
    limitRow(result, QStringLiteral("partial_binding_hardness_weight"),
             Text::tr("Partial Binding / Hardness weighting"),
             Text::tr("Even strong Binding and Hardness contributors only partially drive Structure; density and "
                      "absorption still share the remaining score."),
             2);
    // Turns the density share into score points, 18 being the 0.18 weight on a 0..100 scale. A
    // share of 0.4 gives 7.2 points and a level 2 limit, 0.2 gives 3.6 points and level 3, and
    // from about 0.45 upward no row is added. Change this factor together with the weight in
    // structureDensityShare.
    const double densityPoints = 18.0 * d;
    if (densityPoints < 8.0)
        limitRow(result, QStringLiteral("density_share"), Text::tr("Limited density share"),
                 Text::tr("Functional density contributes a modest Structure share in this recipe, so binder support "
                          "alone cannot lift Structure into the preferred band."),
                 densityPoints < 4.0 ? 3 : 2);
    // The factor 8 is the 0.08 weight of water absorption in points, so the row appears while
    // absorption is below 0.4375.
    if (8.0 * w < 3.5)
        limitRow(result, QStringLiteral("absorption_share"), Text::tr("Limited water-absorption share"),
                 Text::tr("Water-absorption contributes only a small Structure share here."), 1);
    // Solubility enters Structure through the term 0.025 * (1 - s), worth at most 2.5 points. At s
    // = 0.6 one point of it is left, and from there the row rises from level 1 to level 2.
    if (s >= 0.45)
        limitRow(result, QStringLiteral("solubility_openness"), Text::tr("Higher Solubility / more open matrix"),
                 Text::tr("Higher Solubility reduces the closed-matrix term in Structure, so a more release-active mix "
                          "scores lower on Structure even when binders are strong."),
                 s >= 0.6 ? 2 : 1);
    // The one limit that needs the ledgers. Weakening acts on Binding, which in turn feeds
    // Structure, hence the "via Binding" in the label.
    if (ledgers.valid && ledgers.liquidWeakening < -1e-9)
        limitRow(result, QStringLiteral("liquid_weakening"), Text::tr("Liquid weakening (via Binding)"),
                 Text::tr("Dilutive liquids reduce Binding retention at recipe level; that weaker Binding feed-through "
                          "also limits Structure."),
                 2);
    // At most one of the two band rows is added. A score inside the range, or a metric without a
    // range, adds none, and the row for a score above the band has the milder level 1.
    const RangeJudgement band = judgeAgainstRange(PropertyMetric::Structure, insight.structureScore);
    if (band.range && band.status == PreferredRangeStatus::Below)
        limitRow(result, QStringLiteral("preferred_band"), Text::tr("Below preferred Structure band"),
                 Text::tr(
                     "For a normal food boilie, preferred Structure sits higher than this result. Supporting binders "
                     "can still be strong while the finished Structure assessment remains below that band."),
                 2);
    else if (band.range && band.status == PreferredRangeStatus::Above)
        limitRow(result, QStringLiteral("preferred_band_above"), Text::tr("Above preferred Structure band"),
                 Text::tr("This Structure intensity is already Very High relative to the Normal Food Boilie preferred "
                          "range. Above preferred means stronger than that target \u2014 not that the bait is "
                          "structurally weak. Structure is a composite, so it need not approach 100."),
                 1);

    result.attributionNote = Text::tr("Structure is a composite recipe-level assessment. Ingredient rows show "
                                      "Binding/Hardness mechanisms that support Structure; exact Structure points are "
                                      "not allocated to individual ingredients.");
}

// Explains Solubility without a range text, because the target depends on the bait. Contributors
// are taken from the recipe and catalog and need no ledgers; the three terms do.
void explainSolubility(MetricExplanationResult &result, const RecipeCompositionInsight &insight,
                       const AnalysisLedgers &ledgers, const Recipe &recipe, const QList<Ingredient> *catalog,
                    const DisplayLanguage &language)
{
    setDisplay(result, insight.solubilityScore * 100.0, insight.solubilityText);
    result.interpretation = Text::tr("Higher Solubility is not automatically better; the target depends on bait "
                                     "objective.");
    // The same row builder serves Leakage; the metric passed in tells it which of the two the rows
    // are for.
    result.contributors = solubleContributorRows(recipe, catalog, DiagnosisMetric::Solubility, kMaxRows, language);
    if (ledgers.valid)
        result.terms << termRow(QStringLiteral("intelligence"), Text::tr("Solubility intelligence"),
                                ledgers.solubilityIntelligence, false,
                                Text::tr("Ingredient solubility intelligence blend."))
                     << termRow(QStringLiteral("group_soluble"), Text::tr("Soluble group share"),
                                ledgers.solubleGroupShare, false, Text::tr("Mass share of soluble functional groups."))
                     << termRow(QStringLiteral("liquid_powder"), Text::tr("Liquid / powder soluble contribution"),
                                ledgers.liquidPowderSoluble, false,
                                Text::tr("Liquid and soluble powder contribution."));
    result.attributionNote =
        Text::tr("Ingredient influences are directional estimates from soluble/mobile "
                 "classification. Exact Solubility Score points are not allocated per ingredient.");
}

// Explains Leakage by separating what drives release, listed as terms, from retention and oil,
// listed as other influences because they act on the recipe as a whole.
void explainLeakage(MetricExplanationResult &result, const RecipeCompositionInsight &insight,
                    const AnalysisLedgers &ledgers, const Recipe &recipe, const QList<Ingredient> *catalog,
                    const DisplayLanguage &language)
{
    setDisplay(result, insight.leakageScore * 100.0, insight.leakageText);
    result.interpretation = Text::tr("Leakage is washout / release potential. Raising Leakage is directional, not "
                                     "automatically desirable.");
    result.contributors = solubleContributorRows(recipe, catalog, DiagnosisMetric::Leakage, kMaxRows, language);
    if (ledgers.valid) {
        result.terms << termRow(QStringLiteral("soluble"), Text::tr("Soluble component"), ledgers.solubleComponent,
                                false, Text::tr("Soluble material driving release."))
                     << termRow(QStringLiteral("openness"), Text::tr("Matrix openness"), ledgers.matrixOpenness, false,
                                Text::tr("Open matrix increases escape potential."));
        // Tested by absolute value, unlike the liquid rows of Binding and Hardness, so a retention
        // of either sign is listed and termRow takes the direction from the sign. The oil load
        // below is handled the same way.
        if (std::abs(ledgers.retention) > 1e-9)
            result.otherInfluences << termRow(QStringLiteral("retention"), Text::tr("Matrix Integrity / retention"),
                                              ledgers.retention, true,
                                              Text::tr("Retention reduces washout at recipe level (aggregate "
                                                       "influence)."));
        if (std::abs(ledgers.oilLoad) > 1e-9)
            result.otherInfluences << termRow(QStringLiteral("oil"), Text::tr("Oil load"), ledgers.oilLoad, true,
                                              Text::tr("Oil modifies leakage behaviour at recipe level (aggregate "
                                                       "influence)."));
    }
    result.attributionNote = Text::tr("Ingredient Leakage influences are directional. Matrix retention and oil "
                                      "adjustments remain recipe-level aggregate effects.");
}

// Explains Digestibility. Here the contributor rows come from the ledgers themselves, so without
// valid ledgers there are no contributors and no terms, only the score, the confidence and the
// texts.
void explainDigestibility(MetricExplanationResult &result, const RecipeCompositionInsight &insight,
                          const AnalysisLedgers &ledgers, const Recipe &recipe, const QList<Ingredient> *catalog,
                    const DisplayLanguage &language)
{
    setDisplay(result, insight.digestibilityScore * 100.0, insight.digestibilityText);
    result.confidence = insight.digestibilityConfidence;
    result.interpretation = Text::tr("Digestibility Index is a relative formulation index, not physical percent "
                                     "digested.");
    if (ledgers.valid) {
        // A copy, because the ledgers are const and their row order must not change for other
        // readers.
        QList<DigestibilityLedgerRow> rows = ledgers.digestibilityRows;
        // Largest contribution first, so the cut at kMaxRows drops the smallest. The comparison
        // uses the signed value, which puts negative weights last, and rows with equal
        // contributions come in no fixed order.
        std::sort(rows.begin(), rows.end(), [](const DigestibilityLedgerRow &a, const DigestibilityLedgerRow &b) {
            return a.relativeContribution > b.relativeContribution;
        });
        for (const DigestibilityLedgerRow &ledgerRow : std::as_const(rows)) {
            if (result.contributors.size() >= kMaxRows)
                break;
            MetricExplanationRow row;
            row.id = ledgerRow.ingredientKey;
            row.label = displayNameForKey(ledgerRow.ingredientKey, recipe, catalog, language);
            // Every line adds to the index; a negative weight is still part of the sum, not a reduction.
            row.direction = InfluenceDirection::Up;
            // Rated by magnitude: a contribution of 0.05 is level 2, and 0.08 or more is level 3.
            row.level = strengthLevel(ledgerRow.relativeContribution);
            row.sourceKey = QStringLiteral("digestibility_line");
            row.rowKind = QStringLiteral("ingredient");
            // Needs row.label, so it must follow the label assignment. The recipe line may be null
            // when no line matches the ledger key.
            row.detail = digestibilityRules(ledgerRow.ingredientKey, row.label, recipe,
                                            findRecipeLine(recipe, ledgerRow.ingredientKey));
            result.contributors << row;
        }
        result.terms << termRow(QStringLiteral("processing"), Text::tr("Processing bonus"), ledgers.processingBonus,
                                true, Text::tr("Processing adjustment on the index."));
    }
    result.attributionNote =
        Text::tr("Digestibility Index contributions are relative formulation weights, not physical "
                 "percent digested.");
}

// Explains Fat & Oil from a separate nutrition breakdown instead of the ledgers, which is why it
// takes the inventory rows and no ledgers.
void explainFatOil(MetricExplanationResult &result, const RecipeCompositionInsight &insight, const Recipe &recipe,
                   const QList<InventoryIngredientRow> &catalogRows, const QList<Ingredient> *catalog,
                    const DisplayLanguage &language)
{
    setDisplay(result, insight.oilScore * 100.0, insight.oilText);
    const RangeJudgement band = judgeAgainstRange(PropertyMetric::FatOil, result.displayValue);
    // Writes the status wording for the range directly, rather than through setPreferredRangeText
    // as the other metrics with a range do. Without a range the text is left as it was.
    if (band.range)
        result.rangeText = PropertyMetricSemantics::rangeStatusText(band.status, PropertyTarget::NormalFoodBoilie);
    result.interpretation = Text::tr("Fat & Oil Load intensity from nutritional/intrinsic fat + oils. Intensity labels "
                                     "(e.g. Moderate) are separate from preferred-range suitability.");
    // The breakdown needs the catalog. Without it the score and the texts are still filled, while
    // contributors and confidence keep their initial values.
    if (catalog) {
        PropertyContributionInput input;
        input.recipe = &recipe;
        input.inventoryRows = &catalogRows;
        input.catalog = catalog;
        input.eggLiquidMl = 55.0;
        input.nutritionBasis = 0;
        const PropertyContributionResult fat = PropertyContribution::decomposeFat(input);
        // Coverage serves as the confidence, but only when it was computed; otherwise the
        // confidence is set to 0.
        result.confidence = fat.coverageSummary.computed ? fat.coverageSummary.coverage01 : 0.0;
        result.contributors = fatOilContributorRows(fat.rows, recipe, catalog, kMaxRows, language);
    }
    result.attributionNote = Text::tr("Ingredient contributions are estimated from the nutrition-fat ledger. Exact Fat "
                                      "& Oil Load score points are not allocated per ingredient.");
}

// Explains Recipe Quality with a score and prose only: no contributors, terms or limits are added.
void explainRecipeQuality(MetricExplanationResult &result, const RecipeCompositionInsight &insight)
{
    // The calibrated score is used both for the number and for the band label, so the two cannot
    // disagree. Passing the raw score to either one would break that.
    const double score = ScorePresentation::calibratedQualityScore(insight.recipeQualityScore);
    setDisplay(result, score, RecipeQualityDisplay::bandLabel(score));
    result.interpretation =
        Text::tr("Recipe Quality is the public QVN score for this recipe. It summarizes formulation "
                 "balance from calibrated public metrics.");
    result.attributionNote = Text::tr("This explanation uses public Recipe Quality metrics only. Internal "
                                      "performance-stage points are not shown.");
}

/** Whether the row's detail already says what the excerpt says. */
bool detailRepeatsExcerpt(const QString &detail, const QString &excerpt)
{
    const QString d = detail.trimmed().toLower();
    const QString e = excerpt.trimmed().toLower();
    // An empty string is contained in every string, so without this test a row with a blank detail
    // would count as a repeat and never receive its note.
    if (d.isEmpty() || e.isEmpty())
        return false;
    // Checked in both directions, ignoring case: the detail may quote the whole excerpt, or the
    // excerpt may be a longer version of the detail.
    if (d.contains(e) || e.contains(d))
        return true;
    // Otherwise the first sentence of the excerpt decides. It must have more than 20 characters
    // before its full stop, since a short one such as "Binds well." could turn up in an unrelated
    // detail. A missing stop gives -1 and also ends here.
    const qsizetype stop = e.indexOf(QLatin1Char('.'));
    if (stop <= 20)
        return false;
    return d.contains(QStringView(e).left(stop + 1));
}

} // namespace

namespace MetricExplanation {

// Entry point for one metric. Null is accepted for the catalog, which the metric functions pass
// on, and for the view, which only costs the knowledge notes. The references are read during the
// call only.
MetricExplanationResult explainMetric(DiagnosisMetric metric, const RecipeCompositionInsight &insight,
                                      const AnalysisLedgers &ledgers, const Recipe &recipe,
                                      const QList<InventoryIngredientRow> &catalogRows,
                                      const QList<Ingredient> *catalog, const RecipeIngredientKnowledgeView *view,
                                      const DisplayLanguage &language)
{
    MetricExplanationResult result;
    result.metric = metric;
    result.title = propertyLabel(metric);
    result.maxContributors = kMaxRows;

    // Overall has no explanation of its own: it leaves with the title, metric and row limit set
    // above and no display value.
    switch (metric) {
    case DiagnosisMetric::Binding:
        explainBinding(result, insight, ledgers, recipe, catalog, language);
        break;
    case DiagnosisMetric::Hardness:
        explainHardness(result, insight, ledgers, recipe, catalog, language);
        break;
    case DiagnosisMetric::Structure:
        explainStructure(result, insight, ledgers, recipe, catalog, language);
        break;
    case DiagnosisMetric::Solubility:
        explainSolubility(result, insight, ledgers, recipe, catalog, language);
        break;
    case DiagnosisMetric::Leakage:
        explainLeakage(result, insight, ledgers, recipe, catalog, language);
        break;
    case DiagnosisMetric::Digestibility:
        explainDigestibility(result, insight, ledgers, recipe, catalog, language);
        break;
    case DiagnosisMetric::FatOil:
        explainFatOil(result, insight, recipe, catalogRows, catalog, language);
        break;
    case DiagnosisMetric::RecipeQuality:
        explainRecipeQuality(result, insight);
        break;
    case DiagnosisMetric::Overall:
        break;
    }

    // Runs after the switch because a note is compared with the finished detail of its row. Terms
    // and other influences are not visited, as they describe the recipe and not one ingredient.
    if (view) {
        for (MetricExplanationRow &row : result.contributors)
            attachKnowledgeNote(row, view, metric);
        for (MetricExplanationRow &row : result.limits)
            attachKnowledgeNote(row, view, metric);
    }
    return result;
}

// Solves the weighted Structure sum for density, the one input that is not at hand. The first four
// arguments are 0..1, the score is 0..100. With Binding 0.6, Hardness 0.5, absorption 0.5,
// Solubility 0.4 and a score of 62, the remainder is 0.62 - 0.264 - 0.14 - 0.04 - 0.015 = 0.161,
// and divided by 0.18 this gives about 0.89. A remainder below zero reads as 0, one above 0.18 as
// 1.
double structureDensityShare(double binding01, double hardness01, double waterAbsorption01, double solubility01,
                             double structureScore)
{
    const double b = clamp01(binding01);
    const double h = clamp01(hardness01);
    const double w = clamp01(waterAbsorption01);
    const double s = clamp01(solubility01);
    const double score = clamp01(structureScore / 100.0);
    // Density is what remains once the other weighted terms are taken off.
    return clamp01((score - 0.44 * b - 0.28 * h - 0.08 * w - 0.025 * (1.0 - s)) / 0.18);
}

// Builds a recipe-level row whose direction and level both follow from the signed value. The id
// doubles as the source key and is not translated, so it stays the same in every language.
MetricExplanationRow termRow(const QString &id, const QString &label, double value, bool aggregate,
                             const QString &detail)
{
    MetricExplanationRow row;
    row.id = id;
    row.sourceKey = id;
    row.label = label;
    row.detail = detail;
    row.direction = directionOf(value);
    row.level = strengthLevel(value);
    // directionOf already reports Up or Down just beyond 1e-9, so a value of 0.005 would point
    // upward with no strength. Below the first strength step the row is made Neutral to keep
    // direction and level consistent.
    if (std::abs(value) < 0.008) {
        row.direction = InfluenceDirection::Neutral;
        row.level = 0;
    }
    // Neither kind is "ingredient", which keeps such a row from being given a knowledge note.
    row.rowKind = aggregate ? QStringLiteral("aggregate") : QStringLiteral("mechanism");
    return row;
}

// Appends a row that holds the score down. The caller chooses the level, because limits come from
// thresholds and not from a signed value that strengthLevel could rate.
void limitRow(MetricExplanationResult &result, const QString &id, const QString &label, const QString &detail,
              InfluenceLevel level)
{
    MetricExplanationRow row;
    row.id = id;
    row.sourceKey = id;
    row.label = label;
    row.direction = InfluenceDirection::Down;
    row.level = level;
    row.rowKind = QStringLiteral("limit");
    row.detail = detail;
    result.limits << row;
}

// Adds at most one knowledge excerpt to an ingredient row. The row is left untouched when it is of
// another kind, has no id, the metric has no role sections, no entry matches, or every excerpt is
// blank or repeats the detail.
void attachKnowledgeNote(MetricExplanationRow &row, const RecipeIngredientKnowledgeView *view, DiagnosisMetric metric)
{
    if (!view || row.rowKind != QLatin1String("ingredient") || row.id.trimmed().isEmpty())
        return;
    const QStringList sections = roleSections(metric);
    if (sections.isEmpty())
        return;
    const RecipeIngredientKnowledgeEntry *entry = findKnowledgeEntry(view, row);
    if (!entry || entry->ingredientId.isEmpty() || !entry->hasPlainKnowledge)
        return;
    // The sections form the outer loop, so their order sets the priority and the order of the
    // units within the entry does not. An unusable excerpt only moves the search on to the next
    // unit or section.
    for (const QString &section : sections) {
        for (const PlainKnowledgeUnitText &unit : entry->plainUnits) {
            if (unit.unitKey != section || !unit.available)
                continue;
            const QString excerpt = condensedBullets(unit.text);
            if (excerpt.isEmpty() || detailRepeatsExcerpt(row.detail, excerpt))
                continue;
            row.hasKnowledgeNote = true;
            row.knowledgeSectionKey = unit.unitKey;
            row.knowledgeText = excerpt;
            return;
        }
    }
}

// Finds the first line, in recipe order, that matches the key by id, by name or by canonical id;
// null when none does. All three tests run on each line, so an earlier canonical match wins over a
// later exact one. The pointer refers into recipe.items and is valid only while that list lives
// unchanged.
const RecipeLine *findRecipeLine(const Recipe &recipe, const QString &key)
{
    // A blank key would match every line without id or name.
    if (key.trimmed().isEmpty())
        return nullptr;
    const QString canonical = IngredientIdentity::preferredCanonicalId(key);
    for (const RecipeLine &line : recipe.items) {
        if (line.ingredientId.compare(key, Qt::CaseInsensitive) == 0 || line.name.compare(key, Qt::CaseInsensitive) == 0)
            return &line;
        const QString id = line.ingredientId.trimmed();
        // The name stands in for a blank id, so hand-written lines can match too. The test for an
        // empty canonical id keeps a key without one from matching lines that have none either.
        if (!canonical.isEmpty() && IngredientIdentity::preferredCanonicalId(id.isEmpty() ? line.name : id) == canonical)
            return &line;
    }
    return nullptr;
}

// Prefers an entry with exactly the row's id over one that merely shares its canonical id, which
// takes two passes. The pointer refers into the view's entries, so the view must outlive its use.
const RecipeIngredientKnowledgeEntry *findKnowledgeEntry(const RecipeIngredientKnowledgeView *view,
                                                         const MetricExplanationRow &row)
{
    const QString id = row.id.trimmed();
    if (!view || id.isEmpty())
        return nullptr;
    if (view->contains(id)) {
        for (const RecipeIngredientKnowledgeEntry &entry : view->entries) {
            if (entry.ingredientId == id)
                return &entry;
        }
    }
    // Reached when the exact id is absent, for instance when row and entry name the same
    // ingredient by different ids. Without a canonical id there is nothing to compare, and entries
    // with an empty id are skipped.
    const QString canonical = IngredientIdentity::preferredCanonicalId(id);
    if (canonical.isEmpty())
        return nullptr;
    for (const RecipeIngredientKnowledgeEntry &entry : view->entries) {
        if (!entry.ingredientId.isEmpty() && IngredientIdentity::preferredCanonicalId(entry.ingredientId) == canonical)
            return &entry;
    }
    return nullptr;
}

// Picks the largest fat sources, at most maxRows of them and one row per key. Fewer rows, or none,
// come back when too few ingredients carry fat.
QList<MetricExplanationRow> fatOilContributorRows(const QList<ContributionRow> &fatRows, const Recipe &recipe,
                                                  const QList<Ingredient> *catalog, int maxRows,
                                                  const DisplayLanguage &language)
{
    QList<ContributionRow> rows = fatRows;
    // The descending order matters twice: the row limit keeps the largest values, and of several
    // rows with the same key the first one met is the largest.
    std::sort(rows.begin(), rows.end(), [](const ContributionRow &a, const ContributionRow &b) {
        return a.value > b.value;
    });
    QList<MetricExplanationRow> result;
    QSet<QString> usedKeys;
    for (const ContributionRow &fat : std::as_const(rows)) {
        if (result.size() >= maxRows)
            break;
        if (fat.value <= 1e-6)
            continue;
        // Keys are compared trimmed and lower-cased, so " Oil" and "oil" count as one. The values
        // of later duplicates are dropped, not added to the row already shown.
        const QString usedKey = fat.key.trimmed().toLower();
        if (usedKeys.contains(usedKey))
            continue;
        usedKeys.insert(usedKey);
        // A row without a share is rated as 0 and thus gets level 1 below, but it still appears
        // because its value passed the test above.
        const double share = fat.signedShare.value_or(0.0);
        MetricExplanationRow row;
        row.id = fat.key;
        row.label = displayNameForKey(fat.key, recipe, catalog, language);
        row.direction = InfluenceDirection::Up;
        // Uses its own steps on the share instead of strengthLevel: 0.12 or more gives 3, 0.05 or
        // more gives 2, and anything less gives 1. Level 0 is not used, since each row listed here
        // does bring fat.
        row.level = share >= 0.12 ? 3 : (share >= 0.05 ? 2 : 1);
        row.sourceKey = QStringLiteral("oil");
        row.rowKind = QStringLiteral("ingredient");
        row.detail = fatOilRules(fat.key, row.label, fat.value, findRecipeLine(recipe, fat.key));
        result << row;
    }
    return result;
}

} // namespace MetricExplanation
