/*
 * Explains a recipe's score as strengths, watch-outs, data notes and a summary sentence, then
 * renders them as HTML. explain first brings the insight's figures to comparable scales, fills the
 * three lists by threshold tests, and picks the summary last because it depends on the number of
 * watch-outs. html prints the result through bulletSection, or a fallback text when there is no
 * content. All decisions sit in explain; the rendering adds only markup.
 */
#include "presentation/insighttexts/RecipeScoreExplanation.h"

#include "presentation/insighttexts/InsightMessageText.h"
#include "presentation/insighttexts/InsightTextHelpers.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/PropertyMetricSemantics.h"
#include "analysis/metrics/ScorePresentation.h"
#include "core/Recipe.h"

namespace {

// Limits each of the three lists separately. As later matches find no room, the order of the tests
// decides which remarks are kept.
constexpr int kCap = 5;

} // namespace

// Many strengths and watch-outs are paired with a gap between their thresholds, so a middling
// value is left uncommented. Keep those gaps when changing a number, or one property could be
// praised and criticised together.
ScoreExplanation RecipeScoreExplanation::explain(const RecipeCompositionInsight &insight, const Recipe &recipe)
{
    ScoreExplanation out;
    if (recipe.items.isEmpty())
        return out;
    out.hasContent = true;

    // These values are compared with fractions such as 0.52. Structure, attraction, buoyancy,
    // moisture and protein are read unconverted further down, with limits such as 55.
    const double B = toUnitFraction(insight.bindingScore);
    const double S = toUnitFraction(insight.solubilityScore);
    const double D = toUnitFraction(insight.digestibilityScore);
    const double O = toUnitFraction(insight.oilScore);
    const double H = toUnitFraction(insight.hardnessScore);
    const double L = toUnitFraction(insight.leakageScore);
    const double HD = toUnitFraction(insight.hydrationDemand);
    const double WA = toUnitFraction(insight.waterAbsorptionScore);
    // Uses the quality score when it is above 0 and otherwise the performance score; the
    // calibrated value affects nothing but the summary.
    const double score = ScorePresentation::calibratedQualityScore(
        insight.recipeQualityScore > 0.0 ? insight.recipeQualityScore : insight.performanceScore);
    const double structure = insight.structureScore;
    // The range is that of a normal food boilie whatever the recipe's bait type; popups and
    // wafters get extra tests of their own. Without a range, neither of the two range remarks is
    // made.
    const std::optional<PreferredRange> range = PropertyMetricSemantics::preferredRange(
        PropertyMetric::Structure, BaitType::Boilie, PropertyTarget::NormalFoodBoilie);
    const bool inRange = range && range->lower <= structure && structure <= range->upper;
    const double moisture = insight.finishedMoisturePct;
    const double protein = insight.finishedProteinPct;
    // Either problem key is enough, or a finished moisture of at least 18 by itself.
    const bool moistureRetention = insight.finishedBaitProblemKeys.contains(QStringLiteral("excess_internal_water"))
        || insight.finishedBaitProblemKeys.contains(QStringLiteral("low_drying_loss")) || moisture >= 18.0;
    const bool marine = hasCompositionGroup(
        insight, {QStringLiteral("marine"), QStringLiteral("fish"), QStringLiteral("krill"), QStringLiteral("squid"),
                  QStringLiteral("shrimp")},
        8.0);
    const bool soluble = hasCompositionGroup(
        insight, {QStringLiteral("hydro"), QStringLiteral("soluble"), QStringLiteral("extract"), QStringLiteral("liquid"),
                  QStringLiteral("yeast")},
        5.0);
    const bool popup = recipe.baitType == BaitType::Popup;
    const bool wafter = recipe.baitType == BaitType::Wafter;
    const AminoLimitingResult &amino = insight.aminoLimiting;
    const FreeAminoSignalResult &freeAmino = insight.freeAminoSignal;

    QStringList &strengths = out.strengths;
    QStringList &watchOuts = out.watchOuts;
    QStringList &dataNotes = out.dataNotes;

    // Any one of the three signals opens the block. The groups then choose the wording, from the
    // most specific to the general, so exactly one sentence is offered.
    if (S >= 0.52 || L >= 0.52 || insight.attractionScore >= 58.0) {
        if (marine && soluble)
            appendUniqueCapped(strengths, tr("Strong attraction system from marine meals and soluble liquids."), kCap);
        else if (marine)
            appendUniqueCapped(strengths, tr("Marine protein and meal content support feeding signal."), kCap);
        else if (soluble)
            appendUniqueCapped(strengths, tr("Good soluble attraction from hydrolysates, extracts, or yeast."), kCap);
        else
            appendUniqueCapped(strengths, tr("Solid soluble attraction and leakage profile."), kCap);
    }
    // Low protein is reported below 18 and very high protein above 50, so 19 or 49 draws no
    // remark.
    if (protein >= 20.0 && protein <= 48.0)
        appendUniqueCapped(strengths, tr("Protein level sits in a practical range for carp baits."), kCap);
    if (amino.valid && amino.coverage >= 0.5 && amino.avgConfidence >= 0.45)
        appendUniqueCapped(strengths, tr("Usable amino profile coverage supports nutritional confidence."), kCap);
    if (freeAmino.detected && freeAmino.signal >= 0.35)
        appendUniqueCapped(strengths, tr("Free amino / peptide signal adds early attraction."), kCap);
    // The test against 0 keeps a negative structure score from being reported as too low. A score
    // above the range is not remarked on here.
    if (inRange)
        appendUniqueCapped(strengths, tr("Structure sits within the preferred handling range."), kCap);
    else if (structure >= 0.0 && range && structure < range->lower)
        appendUniqueCapped(watchOuts, tr("Structure is below the preferred range for handling and breakdown."), kCap);
    if (O >= 0.22 && O <= 0.58)
        appendUniqueCapped(strengths, tr("Oil level is moderate and session-friendly."), kCap);
    if (HD >= 0.48 && HD <= 0.66 && WA <= 0.62)
        appendUniqueCapped(strengths, tr("Hydration demand looks balanced for the current mix."), kCap);
    if (insight.hasPreservationSupport)
        appendUniqueCapped(strengths, tr("Preservation / shelf-stabilization support is present."), kCap);
    if (D >= 0.5)
        appendUniqueCapped(strengths, tr("Digestibility signal is supportive."), kCap);
    if (popup && insight.popupBuoyancyClassScore >= 55.0)
        appendUniqueCapped(strengths, tr("Popup buoyancy class looks workable for the target rig."), kCap);
    if (wafter && structure >= 55.0)
        appendUniqueCapped(strengths, tr("Wafter structure balance supports slow sink behaviour."), kCap);

    // Two watch-outs below, on oil and on shelf life, search this text for phrases, so rewording
    // the message can switch them on or off.
    const QString message = insightMessageText(insight);

    // The leakage remark is an alternative to the binding one and appears only when binding is not
    // already the complaint.
    if (B < 0.42 && structure < 55.0)
        appendUniqueCapped(watchOuts, tr("Binding is moderate; the bait may soften if liquids are increased."), kCap);
    else if (H < 0.4 && L > 0.62 && structure < 55.0)
        appendUniqueCapped(
            watchOuts,
            tr("Soft hardness with higher leakage may make the bait break down more quickly under liquid load."), kCap);
    // Held in a variable because two branches of the following chain use it.
    const QString retentionText = tr("Finished-bait moisture retention is elevated for the current drying profile.");
    // At most one liquid remark results. High demand covers retention as well. With a demand of
    // 0.40 and a moisture of 19, the retention text replaces the "looks dry" one, since calling a
    // bait dry that holds on to water would contradict itself.
    if (HD > 0.68 || WA > 0.68)
        appendUniqueCapped(watchOuts, tr("Liquid phase is high; drying and preservation matter."), kCap);
    else if (HD < 0.42)
        appendUniqueCapped(watchOuts,
                           moistureRetention ? retentionText
                                             : tr("Mix looks dry; binding and rollability may need attention."),
                           kCap);
    else if (moistureRetention)
        appendUniqueCapped(watchOuts, retentionText, kCap);
    if (O > 0.7 || message.contains(QLatin1String("high oil")))
        appendUniqueCapped(watchOuts, tr("Oil load is high; leakage may slow in colder water."), kCap);
    if (S < 0.38 || L < 0.34)
        appendUniqueCapped(watchOuts, tr("Early soluble attraction signal looks limited."), kCap);
    // The lower bound of 0 excludes negative values, which would otherwise read as low protein.
    if (protein >= 0.0 && protein < 18.0)
        appendUniqueCapped(watchOuts, tr("Finished protein signal is low for a food-bait profile."), kCap);
    else if (protein > 50.0)
        appendUniqueCapped(watchOuts, tr("Protein level is very high; balance with binders and carriers."), kCap);
    // Preservation support silences both shelf-life warnings, even at high moisture. Without it, a
    // moisture above 22 is named directly, and the message phrases are searched only below that.
    if (insight.hasPreservationSupport) {
        appendUniqueCapped(strengths, tr("Shelf-life estimate indicates stabilization support is present."), kCap);
    } else if (moisture > 22.0) {
        appendUniqueCapped(watchOuts, tr("Finished moisture is elevated; shelf-life depends on drying and preservation."),
                           kCap);
    } else if (message.contains(QLatin1String("preservation risk")) || message.contains(QLatin1String("mould"))
               || message.contains(QLatin1String("mold"))) {
        appendUniqueCapped(watchOuts, tr("Shelf-life may need preservation or moisture control support."), kCap);
    }
    if (D < 0.45)
        appendUniqueCapped(watchOuts, tr("Digestibility signal is below the balanced range."), kCap);
    // Needs a class text and a score from 0 up to 45; from 45 to 55 a popup gets neither this
    // remark nor the buoyancy strength.
    if (popup && !insight.popupBuoyancyClassText.isEmpty() && insight.popupBuoyancyClassScore >= 0.0
        && insight.popupBuoyancyClassScore < 45.0)
        appendUniqueCapped(watchOuts, tr("Popup buoyancy may need tuning for reliable presentation."), kCap);
    if (wafter && structure >= 0.0 && structure < 45.0)
        appendUniqueCapped(watchOuts, tr("Wafter balance may be too buoyant or too heavy for the target rig."), kCap);

    // One amino note at most, the most serious first. The limits match aminoEvidenceLimited in the
    // limiting-factor producers, so both views call the same data limited.
    if (!amino.valid)
        appendUniqueCapped(dataNotes, tr("Amino quality detail is limited for this recipe."), kCap);
    else if (amino.coverage < 0.4 || amino.avgConfidence < 0.45)
        appendUniqueCapped(dataNotes, tr("Amino explanation uses limited catalog coverage — treat as indicative."), kCap);
    else if (!amino.sourceLabel.isEmpty())
        appendUniqueCapped(dataNotes, tr("Amino basis: %1.").arg(amino.sourceLabel), kCap);
    if (!insight.missingInventoryIngredients.isEmpty())
        appendUniqueCapped(dataNotes,
                           tr("Some catalog ingredients are missing from inventory — scores use available data."), kCap);

    // The inserted words are translated separately and must fit all four summary sentences.
    const QString focus = popup ? tr("popup performance") : wafter ? tr("balance") : tr("recipe quality");
    // The best sentence needs few watch-outs as well as a high score: 70 with three watch-outs
    // falls through to the "workable" one. All watch-outs must be collected before this point.
    if (score >= 65.0 && watchOuts.size() <= 1)
        out.summaryText = tr("This recipe scores well on %1 with few practical concerns.").arg(focus);
    else if (score >= 58.0)
        out.summaryText = tr("This recipe shows a workable %1 profile with a mix of strengths and watch-outs.").arg(focus);
    else if (score >= 48.0)
        out.summaryText = tr("This recipe has moderate %1 — focus on the watch-outs below.").arg(focus);
    else
        out.summaryText = tr("This recipe has room to improve %1 — review strengths and watch-outs.").arg(focus);

    // Withdraws the content flag when no list has an entry; html then shows its fallback text and
    // the summary sentence stays unused.
    if (strengths.isEmpty() && watchOuts.isEmpty() && dataNotes.isEmpty())
        out.hasContent = false;
    return out;
}

// Depends on hasContent alone, so a summary text without that flag is not shown.
QString RecipeScoreExplanation::html(const ScoreExplanation &explanation)
{
    if (!explanation.hasContent)
        return tr("Not enough recipe data to explain the score yet.");
    QString out = QStringLiteral("<p>%1</p>").arg(explanation.summaryText.toHtmlEscaped());
    bulletSection(out, tr("Strengths"), explanation.strengths);
    bulletSection(out, tr("Watch-outs"), explanation.watchOuts);
    bulletSection(out, tr("Data notes"), explanation.dataNotes);
    return out;
}

// Adds a heading and list without inline styles, escaping the title and items itself. An empty
// list leaves the string untouched, which avoids a heading with nothing under it.
void RecipeScoreExplanation::bulletSection(QString &html, const QString &title, const QStringList &items)
{
    if (items.isEmpty())
        return;
    html += QStringLiteral("<p><b>%1</b></p><ul>").arg(title.toHtmlEscaped());
    for (const QString &item : items)
        html += QStringLiteral("<li>%1</li>").arg(item.toHtmlEscaped());
    html += QStringLiteral("</ul>");
}
