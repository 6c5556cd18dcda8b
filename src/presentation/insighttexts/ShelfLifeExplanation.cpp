/*
 * Turns a shelf-life estimate into four lists of translated sentences and renders them as HTML.
 * explain combines the moisture and tags of the insight with its own scan of the recipe lines,
 * then runs the egg and liquid models for further sentences. sectionsHtml renders the result, and
 * cardHtml puts the card text in front of it. The lists are capped, so the order of the appends
 * decides which sentences find a place.
 */
#include "presentation/insighttexts/ShelfLifeExplanation.h"

#include "analysis/eggs/EggSystem.h"
#include "analysis/water/LiquidComposition.h"
#include "analysis/preservation/PreservationSystem.h"
#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "analysis/preservation/ShelfState.h"
#include "presentation/insighttexts/InsightTextHelpers.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/AppSettings.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "core/DisplayNumber.h"

#include <algorithm>

namespace {

QString number1(double value)
{
    return displayNumber(value, 1);
}

// Keeps order and duplicates but drops blank entries, so an empty result means that there is no
// usable name: {" Egg ", " "} becomes {"Egg"}.
QStringList trimmedNonEmpty(const QStringList &texts)
{
    QStringList out;
    for (const QString &text : texts) {
        const QString t = text.trimmed();
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

// Grams per kilogram of each preservation class, summed over the recipe lines.
struct PreservationScan
{
    double propyleneGlycol = 0.0;
    double glycerin = 0.0;
    double salt = 0.0;
    double sorbate = 0.0;
    double humectant = 0.0;
    bool preservative = false;

    // One class has to reach its own limit, since amounts are not added across classes: salt 0.9
    // with glycerin 4.9 is not detected, salt 1.0 alone is. The preservative flag needs no amount.
    bool detected() const
    {
        return salt >= 1.0 || sorbate >= 0.5 || propyleneGlycol >= 5.0 || glycerin >= 5.0 || humectant >= 5.0
            || preservative;
    }
};

// Small shares of one class add up: two lines classified with 0.6 salt each give 1.2 and pass the
// limit of 1.0 that neither reaches alone.
PreservationScan scanPreservation(const Recipe &recipe, const QList<Ingredient> *catalog)
{
    PreservationScan scan;
    for (const RecipeLine &line : recipe.items) {
        const Ingredient *ingredient = ShelfLifeEstimator::findCatalogIngredientForLine(catalog, line);
        const PreservationLineClass cls = PreservationSystem::classifyLine(line, ingredient);
        scan.propyleneGlycol += cls.propyleneGlycolMl;
        scan.glycerin += cls.glycerinMl;
        scan.salt += cls.saltG;
        scan.sorbate += cls.potassiumSorbateG;
        scan.humectant += cls.humectantMl;
        scan.preservative = scan.preservative || cls.preservativeGate;
    }
    return scan;
}

} // namespace

ShelfLifeExplanationSections ShelfLifeExplanation::explain(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                                           const ShelfLifeEstimate &estimate,
                                                           const ShelfState &shelfState, int dryingProfile,
                                                           const QList<Ingredient> &catalog,
                                                           const QList<InventoryIngredientRow> &inventory,
                                                           double liquidPerEggMl)
{
    ShelfLifeExplanationSections out;
    if (recipe.items.isEmpty() || !estimate.valid)
        return out;
    out.hasContent = true;
    const QList<Ingredient> *catalogPtr = catalog.isEmpty() ? nullptr : &catalog;
    const bool stabilized = insight.hasPreservationSupport;
    // A negative percentage is treated as unavailable. The finished moisture stands in for a
    // missing shelf moisture; if both are negative, the moisture sentences among drivers and
    // support are left out.
    const double M = insight.shelfMoisturePct >= 0.0 ? insight.shelfMoisturePct : insight.finishedMoisturePct;

    // Up to six sentences compete for four places: moisture, liquid phase, free water, drying
    // profile, missing preservation, oil. Adding one earlier can cost a later one its place.
    QStringList &drivers = out.mainDrivers;
    if (M >= 0.0) {
        // Both limits are inclusive: 21.0 gets the drying text, 16.0 the low text, and 18.5 is
        // quoted without a verdict.
        if (M >= 21.0)
            appendUniqueCapped(drivers, tr("Finished moisture is around %1%, so drying is important.").arg(number1(M)), 4);
        else if (M <= 16.0)
            appendUniqueCapped(drivers, tr("Finished moisture is relatively low at about %1%.").arg(number1(M)), 4);
        else
            appendUniqueCapped(drivers, tr("Finished moisture is around %1%.").arg(number1(M)), 4);
    }
    const QStringList water = trimmedNonEmpty(insight.finishedWaterSources);
    QStringList humectants;
    // The drying profile label travels in the same list, translated; it is no humectant.
    const QString profileTag = QCoreApplication::translate("RecipeInsights", "Air-dried profile");
    // The exact comparison catches the label in the user's language, the two searches catch its
    // English wording.
    for (const QString &name : trimmedNonEmpty(insight.finishedProfileTags)) {
        if (name != profileTag && !name.contains(QLatin1String("air-dried"), Qt::CaseInsensitive)
            && !name.contains(QLatin1String("profile"), Qt::CaseInsensitive))
            humectants.append(name);
    }
    const QString waterText = water.join(QStringLiteral(", "));
    const QString humectantText = humectants.join(QStringLiteral(", "));
    // Both name lists go into a single arg() call. Chained calls would also replace place markers
    // inside names already inserted, so a water source containing "%2" would be altered.
    if (!water.isEmpty() && !humectants.isEmpty())
        appendUniqueCapped(drivers,
                           tr("The recipe contains a substantial liquid phase. %1 contribute water, while %2 primarily "
                              "act as humectants.")
                               .arg(waterText, humectantText),
                           4);
    else if (!water.isEmpty())
        appendUniqueCapped(drivers, tr("Detected water sources: %1.").arg(waterText), 4);
    else if (!humectants.isEmpty())
        appendUniqueCapped(drivers, tr("Liquid phase includes humectants (%1) that are not free water.").arg(humectantText),
                           4);
    if (shelfState.freeWater >= 3.0)
        appendUniqueCapped(
            drivers,
            tr("Modeled free water from water-bearing sources is elevated (%1 ml/kg dry basis).").arg(number1(shelfState.freeWater)),
            4);
    if (dryingProfile == kAirDried)
        appendUniqueCapped(drivers, tr("Air-dried profile is assumed; shelf-stable drying is stricter."), 4);
    else if (dryingProfile == kShelfStableDrying)
        appendUniqueCapped(drivers, tr("Shelf-stable drying profile is active in this estimate."), 4);
    // This scan is separate from the support flags of the insight and the shelf state. The
    // sentence about a missing system needs all three to be false.
    const PreservationScan scan = scanPreservation(recipe, catalogPtr);
    const bool preservation = scan.detected();
    if (!preservation && !shelfState.hasPreservationSupport && !stabilized)
        appendUniqueCapped(drivers, tr("No strong humectant/preservative system was detected."), 4);
    if (toUnitFraction(insight.oilScore) >= 0.5)
        appendUniqueCapped(drivers, tr("Oil level is relatively high and can affect rancidity risk."), 4);

    QStringList &support = out.shelfSupport;
    // The limits for the quoted amounts equal those in detected(), so an amount named here also
    // counts as detected preservation. Change them together.
    if (scan.salt >= 1.0)
        appendUniqueCapped(support, tr("Salt detected at %1 g/kg.").arg(number1(scan.salt)), 4);
    // A sufficient amount takes precedence over the flag: 0.5 is quoted, while 0.3 with the
    // preservative flag set gives the general sentence.
    if (scan.sorbate >= 0.5)
        appendUniqueCapped(support, tr("Potassium sorbate detected at %1 g/kg.").arg(number1(scan.sorbate)), 4);
    else if (scan.preservative)
        appendUniqueCapped(support, tr("Sorbate/benzoate preservation support is present."), 4);
    if (scan.propyleneGlycol >= 5.0) {
        // The scan total decides whether the sentence appears, but the number shown is that of the
        // first matching liquid or flavour line. Without such a line the result is -1 and the scan
        // total is shown instead.
        const double ml = liquidAmountFor(recipe, {QStringLiteral("propylene_glycol")},
                                          {QStringLiteral("propylene"), QStringLiteral("propylenglykol")});
        appendUniqueCapped(support,
                           ml >= 0.0 ? tr("Propylene glycol support is present (%1 ml/kg).").arg(number1(ml))
                                     : tr("Propylene glycol support is present (%1 g/kg).").arg(number1(scan.propyleneGlycol)),
                           4);
    }
    if (scan.glycerin >= 5.0) {
        const double ml = liquidAmountFor(recipe, {QStringLiteral("glycerin")},
                                          {QStringLiteral("glycerin"), QStringLiteral("glycerine"), QStringLiteral("glycerol")});
        appendUniqueCapped(support,
                           ml >= 0.0 ? tr("Glycerin humectant support is present (%1 ml/kg).").arg(number1(ml))
                                     : tr("Glycerin humectant support is present (%1 g/kg).").arg(number1(scan.glycerin)),
                           4);
    }
    if (stabilized)
        appendUniqueCapped(support, tr("Shelf-stable logic reduced effective moisture in this estimate."), 4);
    // Needs preservation found in the recipe lines; the insight's flag alone is not enough. The
    // limit lies above the 16 of the low-moisture driver, so 16.5 gets the neutral driver and can
    // still get this sentence.
    if (M >= 0.0 && M <= 17.0 && preservation)
        appendUniqueCapped(support, tr("Lower finished moisture plus preservation support helps shelf life."), 4);

    // This list receives at most the model caveat, one of two storage texts and the fresh-egg
    // warning. That equals its cap of 3, so a further sentence would have no place.
    QStringList &watch = out.watchOuts;
    appendUniqueCapped(watch, tr("Estimate is model-based, not laboratory water activity."), 3);
    if (!preservation && !stabilized)
        appendUniqueCapped(watch, tr("Fresh bait should be stored cold/frozen unless a preservation system is added."), 3);
    else
        appendUniqueCapped(watch, tr("Shelf-stable results require controlled drying and correct storage."), 3);

    // The egg and liquid models below share this local object; only the egg volume in it comes
    // from the caller.
    AppSettings settings;
    settings.eggLiquidMl = std::max(0.0, liquidPerEggMl);
    const EggSystemState eggs = RecipeMath::computeEggSystem(recipe, settings, inventory, catalogPtr);
    const bool freshEggs = eggs.freshEggCount > 1e-9;
    // Only two notes fit. When both egg notes apply, the supplier, fallback and detection notes
    // below are left out.
    QStringList &notes = out.dataNotes;
    if (eggs.albuminG > 1e-9)
        appendUniqueCapped(support,
                           tr("Albumin can strengthen the protein matrix and influence moisture handling, but it does "
                              "not replace whole egg."),
                           4);
    if (freshEggs && (dryingProfile == kAirDried || dryingProfile == kShelfStableDrying || stabilized))
        appendUniqueCapped(watch, tr("Shelf-stable recipe contains fresh eggs. Review preservation and drying."), 3);
    if (freshEggs && eggs.wholeEggPowderG > 1e-9)
        appendUniqueCapped(notes, tr("Fresh eggs and powder contribute separately."), 2);
    if (eggs.recommendedWepWaterMl > 1e-9 && eggs.remainingRecommendationMl > 0.5)
        appendUniqueCapped(notes, tr("Reconstitution water is advisory. Actual water has not been changed."), 2);

    bool supplier = false;
    bool fallback = false;
    // Different rows can set both flags. A row without composition counts only above 0.5, so an
    // amount of 0.3 does not trigger the fallback note.
    for (const LiquidCompositionRow &row : MoistureModel::liquidCompositionRows(recipe, settings, inventory, catalogPtr)) {
        if (row.usesComposition)
            supplier = true;
        else if (row.amount > 0.5)
            fallback = true;
    }
    if (supplier)
        appendUniqueCapped(notes, tr("Supplier liquid composition is used where available."), 2);
    if (fallback)
        appendUniqueCapped(notes, tr("Some liquids use fallback moisture assumptions."), 2);
    appendUniqueCapped(notes, tr("Preservation detection uses catalog data with name fallback."), 2);
    if (estimate.risk.contains(QLatin1String("ph"), Qt::CaseInsensitive)
        || estimate.risk.contains(QLatin1String("salt"), Qt::CaseInsensitive))
        appendUniqueCapped(notes, tr("Liquid-composition pH/salt may not yet affect every shelf path."), 2);
    return out;
}

// Recipe order decides, not the kind of key that matched, and several matches are not summed:
// lines with 10 and 5 give 10. Ids and names are lower-cased here but keys are not, so keys must
// be passed in lower case. The -1 keeps "no line" apart from a line with amount 0.
double ShelfLifeExplanation::liquidAmountFor(const Recipe &recipe, const QStringList &idKeys, const QStringList &nameKeys)
{
    for (const RecipeLine &line : recipe.items) {
        if (line.type != RecipeLineType::Liquid && line.type != RecipeLineType::Flavour)
            continue;
        const QString id = line.ingredientId.toLower();
        const QString name = line.name.toLower();
        // Empty keys are skipped because contains() is true for an empty string, which would make
        // the first liquid or flavour line match.
        const bool idMatch = std::any_of(idKeys.cbegin(), idKeys.cend(),
                                         [&id](const QString &key) { return !key.isEmpty() && id.contains(key); });
        const bool nameMatch = std::any_of(nameKeys.cbegin(), nameKeys.cend(),
                                           [&name](const QString &key) { return !key.isEmpty() && name.contains(key); });
        if (idMatch || nameMatch)
            return std::max(0.0, line.gramsPerKg);
    }
    return -1.0;
}

// split() keeps empty parts, so "A\n\nB" gives a spacer between two paragraphs, and an empty card
// text still gives one spacer before the sections.
QString ShelfLifeExplanation::cardHtml(const QString &cardText, const ShelfLifeExplanationSections &sections)
{
    QString out;
    for (const QString &part : cardText.split(QLatin1Char('\n'))) {
        if (part.trimmed().isEmpty())
            out += QStringLiteral("<p style='margin:0 0 4px 0;'>&nbsp;</p>");
        else
            out += QStringLiteral("<p style='margin:0 0 2px 0;'>%1</p>").arg(part.toHtmlEscaped());
    }
    return out + sectionsHtml(sections);
}

QString ShelfLifeExplanation::sectionsHtml(const ShelfLifeExplanationSections &sections)
{
    if (!sections.hasContent)
        return {};
    const QString listStyle = QStringLiteral("margin:0 0 4px 14px;padding:0;");
    QString out;
    bulletSection(out, listStyle, tr("Main drivers"), sections.mainDrivers);
    bulletSection(out, listStyle, tr("Shelf support"), sections.shelfSupport);
    bulletSection(out, listStyle, tr("Watch-outs"), sections.watchOuts);
    bulletSection(out, listStyle, tr("Data notes"), sections.dataNotes);
    return out;
}

// The style is put into a single-quoted attribute unchanged, so it must be CSS without an
// apostrophe. Items are escaped because they can carry ingredient names with characters such as &
// or <.
void ShelfLifeExplanation::bulletSection(QString &html, const QString &listStyle, const QString &title,
                                         const QStringList &items)
{
    if (items.isEmpty())
        return;
    html += QStringLiteral("<p style='margin:8px 0 2px 0;'><b>%1</b></p>").arg(title.toHtmlEscaped());
    html += QStringLiteral("<ul style='%1'>").arg(listStyle);
    for (const QString &item : items)
        html += QStringLiteral("<li style='margin:0 0 1px 0;'>%1</li>").arg(item.toHtmlEscaped());
    html += QStringLiteral("</ul>");
}
