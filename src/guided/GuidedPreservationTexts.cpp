/*
 * Builds the HTML paragraphs that explain a preservation profile, and turns a version into the
 * recipe they can be calculated on. The target text works out the liquid basis first and derives
 * its target from that; the plan text runs the support calculation, lists the additions and
 * appends the propylene glycol replacement when some has to be added. Texts are translated, filled
 * with numbers and then escaped before they join the markup. Where there is no active target the
 * result is an empty string. Two filters remove shelf-life labels from translated label lists.
 */
#include "guided/GuidedPreservationTexts.h"

#include "analysis/preservation/PreservationTargetPlan.h"
#include "core/DisplayNumber.h"
#include "core/RecipeUsagePurpose.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedTexts.h"
#include "optimizer/PreservationSupport.h"

#include <cmath>

namespace {

QString whole(double value)
{
    // A small negative value such as -0.3 rounds to negative zero, which compares equal to 0.0 and
    // is replaced, so the text never shows "-0".
    const double r = std::round(value);
    return displayNumber(r == 0.0 ? 0.0 : r, 0);
}

QString compact(double value)
{
    // The tolerance absorbs floating-point noise: a fraction of 0.07 times 100 may come out a hair
    // above 7 and still prints without decimals, while 2.5 keeps its one decimal.
    if (std::abs(value - std::round(value)) < 1e-6)
        return whole(value);
    return displayNumber(value, 1);
}

QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

QStringList withoutLabels(const QStringList &labels, std::initializer_list<const char *> removed)
{
    // The literals are translated at each call, so they are compared in the language the labels
    // are shown in. Both sides are normalised the same way; the labels that stay keep their order
    // and their original text.
    QStringList keys;
    for (const char *text : removed)
        keys << guidedNormalizeKeyText(GuidedText::tr(text));
    QStringList out;
    for (const QString &label : labels) {
        if (!keys.contains(guidedNormalizeKeyText(label)))
            out << label;
    }
    return out;
}

} // namespace

QString guidedPreservationSummaryHtml(int profile, const QString &currentText)
{
    // Profile 0 ignores `currentText` and shows the translated "None".
    const QString label = profile != 0 ? currentText : GuidedText::tr("None");
    return QStringLiteral("<p><b>") + esc(GuidedText::tr("Preservation:")) + QStringLiteral("</b> ") + esc(label)
           + QStringLiteral("</p>");
}

QString guidedPreservationBasisHtml(const PreservationLiquidBase &basis)
{
    QString html = QStringLiteral("<p><b>") + esc(GuidedText::tr("Liquid basis for preservation target:"))
                   + QStringLiteral("</b><br>");
    // Anything above 0.5 rounds to at least 1, so no line ever reads 0 ml/kg. The text arrives
    // untranslated, which is why the calls below mark their literals for the translation tools.
    auto line = [&html](double value, const char *text) {
        if (value > 0.5)
            html += esc(GuidedText::tr(text).arg(whole(value))) + QStringLiteral("<br>");
    };
    line(basis.liquidMl, QT_TRANSLATE_NOOP("GuidedText", "Functional liquids: %1 ml/kg"));
    line(basis.flavourMl, QT_TRANSLATE_NOOP("GuidedText", "Flavours: %1 ml/kg"));
    line(basis.oilMl, QT_TRANSLATE_NOOP("GuidedText", "Oils: %1 ml/kg"));
    line(basis.eggLiquidMl, QT_TRANSLATE_NOOP("GuidedText", "Liquid eggs: %1 ml/kg"));
    line(basis.extraWaterMl, QT_TRANSLATE_NOOP("GuidedText", "Extra water: %1 ml/kg"));
    line(basis.propyleneGlycolMl, QT_TRANSLATE_NOOP("GuidedText", "Existing PG: %1 ml/kg already present"));
    // The total has no threshold and appears even when all the lines above were left out.
    html += esc(GuidedText::tr("Total target basis: %1 ml/kg").arg(whole(basis.liquidBaseMl)));
    return html + QStringLiteral("</p>");
}

QString guidedPreservationTargetHtml(int profile, const QString &profileText, const Recipe &recipe, double mlPerEgg)
{
    if (profile < 1 || profile > 3)
        return {};
    // The order matters: the target is calculated from the basis, and the same basis is printed
    // above it, so the figures shown belong together.
    const PreservationLiquidBase basis = ShelfLifeEstimator::liquidBaseForPreservation(recipe, mlPerEgg);
    const PreservationTargetPlan target = ShelfLifeEstimator::preservationTargetPlan(profile, basis.liquidBaseMl);
    if (!target.active)
        return {};
    // The fraction is turned into a percentage for display: 0.125 becomes 12.5, followed by the
    // literal percent sign after the second placeholder.
    return guidedPreservationBasisHtml(basis) + QStringLiteral("<p><b>") + esc(GuidedText::tr("Preservation target:"))
           + QStringLiteral("</b><br>") + esc(GuidedText::tr("Target: %1").arg(profileText)) + QStringLiteral("<br>")
           + esc(GuidedText::tr("Propylene Glycol: target %1 ml/kg (%2% of liquid)")
                     .arg(whole(target.targetPropyleneGlycolMl), compact(target.propyleneGlycolFraction * 100.0)))
           + QStringLiteral("<br>")
           + esc(GuidedText::tr("Potassium sorbate: target %1 g/kg").arg(compact(target.sorbateTargetG)))
           + QStringLiteral("<br>") + esc(GuidedText::tr("Salt: target %1 g/kg").arg(compact(target.saltTargetG)))
           + QStringLiteral("</p>");
}

QString guidedPgReplacementPlanHtml(const PreservationSupportPlan &plan)
{
    // The negated comparison also returns nothing for a NaN amount.
    if (!(plan.target.propyleneGlycolAdd > 0.5))
        return {};
    QString html = QStringLiteral("<p><b>") + esc(GuidedText::tr("PG replacement plan:")) + QStringLiteral("</b><br>");
    // Unlike the basis lines, the text arrives translated and filled in; `value` only decides
    // whether it is shown. The threshold holds for eggs as well: 0.5 eggs/kg is left out, 0.6 is
    // listed.
    auto line = [&html](double value, const QString &text) {
        if (value > 0.5)
            html += esc(text) + QStringLiteral("<br>");
    };
    line(plan.extraWaterReplaced, GuidedText::tr("Replace extra water: %1 ml/kg").arg(whole(plan.extraWaterReplaced)));
    line(plan.eggLiquidReplaced,
         GuidedText::tr("Replace liquid egg contribution: %1 ml/kg").arg(whole(plan.eggLiquidReplaced)));
    line(plan.eggsReduced, GuidedText::tr("Liquid eggs reduced: %1 eggs/kg").arg(compact(plan.eggsReduced)));
    line(plan.netLiquidIncrease, GuidedText::tr("Net liquid increase: %1 ml/kg").arg(whole(plan.netLiquidIncrease)));
    const PreservationLiquidBase &liquid = plan.target.liquid;
    // The remark appears only when at least one of these liquids is present in a listed amount.
    if (liquid.liquidMl > 0.5 || liquid.flavourMl > 0.5 || liquid.oilMl > 0.5)
        html += esc(GuidedText::tr("Functional liquids, flavours and oils are not reduced automatically."));
    return html + QStringLiteral("</p>");
}

QString guidedPreservationPlanHtml(int profile, const Recipe &recipe, double mlPerEgg, const IngredientCatalog &catalog,
                                   int recipeType)
{
    if (profile < 1 || profile > 3 || catalog.isEmpty())
        return {};
    // Both exchanges are switched on; the replacement paragraph further down reports their
    // amounts. The recipe is a const reference, and only the returned plan is read here.
    PreservationSupportOptions options;
    options.replaceExtraWater = true;
    options.reduceLiquidEggs = true;
    const PreservationSupportPlan plan =
        PreservationSupport::applyTarget(recipe, profile, catalog, QList<InventoryIngredientRow>(), mlPerEgg, options);
    if (!plan.target.target.active)
        return {};
    QString html = QStringLiteral("<p><b>") + esc(GuidedText::tr("Preservation ingredients:")) + QStringLiteral("</b></p>");
    const PreservationTargetStatus &status = plan.target;
    // Tests the status, not the amounts, so the message for a met target does not depend on the
    // 0.5 thresholds used for the list.
    if (status.met) {
        html += QStringLiteral("<p><i>")
                + esc(GuidedText::tr("Preservation target already met — no additional ingredients required."))
                + QStringLiteral("</i></p>");
    } else {
        html += QStringLiteral("<ul>");
        // The same condition guards the replacement plan below, so this entry and that paragraph
        // appear together.
        if (status.propyleneGlycolAdd > 0.5)
            html += QStringLiteral("<li>")
                    + esc(GuidedText::tr("Propylene Glycol: +%1 ml/kg").arg(whole(status.propyleneGlycolAdd)))
                    + QStringLiteral("</li>");
        if (status.potassiumSorbateAdd > 0.5)
            html += QStringLiteral("<li>")
                    + esc(GuidedText::tr("Potassium sorbate: +%1 g/kg").arg(compact(status.potassiumSorbateAdd)))
                    + QStringLiteral("</li>");
        if (status.saltAdd > 0.5)
            html += QStringLiteral("<li>") + esc(GuidedText::tr("Salt: +%1 g/kg").arg(compact(status.saltAdd)))
                    + QStringLiteral("</li>");
        html += QStringLiteral("</ul>");
    }
    // Notes are shown whether or not the target is already met.
    if (!plan.notes.isEmpty()) {
        html += QStringLiteral("<p><b>") + esc(GuidedText::tr("Preservation notes:")) + QStringLiteral("</b></p><ul>");
        for (const QString &note : plan.notes)
            html += QStringLiteral("<li>") + esc(note) + QStringLiteral("</li>");
        html += QStringLiteral("</ul>");
    }
    // The remarks on bait behaviour depend on added glycol: type 2 gets the buoyancy text, type 1
    // the sink rate text, and other types get none.
    if (status.propyleneGlycolAdd > 0.5) {
        html += guidedPgReplacementPlanHtml(plan);
        if (recipeType == 2)
            html += QStringLiteral("<p><i>")
                    + esc(GuidedText::tr("PG may affect buoyancy. Check Popup Performance in Insights after creation."))
                    + QStringLiteral("</i></p>");
        else if (recipeType == 1)
            html += QStringLiteral("<p><i>")
                    + esc(GuidedText::tr("PG may affect wafter balance and sink rate. Check behaviour in Insights "
                                         "after creation."))
                    + QStringLiteral("</i></p>");
    }
    return html;
}

Recipe guidedPreservationApply(const RecipeVersion &version, int recipeType)
{
    // Fields not copied here keep the defaults of a new Recipe, unless the usage step at the end
    // sets them.
    Recipe recipe;
    recipe.name = version.name;
    recipe.notes = version.notes;
    recipe.eggsPerKg = version.eggsPerKg;
    recipe.mlPerEgg = version.mlPerEgg;
    recipe.extraWaterMlPerKg = version.extraWaterMlPerKg;
    recipe.items = version.items;
    recipe.baitType = baitTypeFromInt(recipeType);
    // Any number other than 1 or 2 counts as a boilie.
    const RecipeType type = recipeType == 1 ? RecipeType::Wafter
                            : recipeType == 2 ? RecipeType::Popup
                                              : RecipeType::Boilie;
    // Runs after the plain copies, so whatever it sets on the recipe is what the caller receives.
    applyVersionUsageFields(recipe, version, type, QStringLiteral("guided_preservation_apply"));
    return recipe;
}

QStringList guidedWithoutShelfSupportLabels(const QStringList &labels)
{
    // The literals have to equal the source strings of the labels exactly; with a changed word the
    // translation is not found and the label stays in the list.
    return withoutLabels(labels, {QT_TRANSLATE_NOOP("GuidedText", "Humectant liquid system"),
                                  QT_TRANSLATE_NOOP("GuidedText", "Preservative support"),
                                  QT_TRANSLATE_NOOP("GuidedText", "Salt / mineral support"),
                                  QT_TRANSLATE_NOOP("GuidedText", "Low-free-water base")});
}

QStringList guidedWithoutShelfStabilityLabel(const QStringList &labels)
{
    return withoutLabels(labels, {QT_TRANSLATE_NOOP("GuidedText", "Shelf stability")});
}
