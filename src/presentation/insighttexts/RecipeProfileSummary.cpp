/*
 * Describes what kind of bait a recipe is and renders that description as HTML. detectProfile
 * combines the recipe's bait type with the style id and group shares of the composition insight,
 * using profileName and groupOf for the wording, and fills short capped lists. html then turns the
 * finished summary into markup, escaping the texts only at that stage, so the summary itself holds
 * plain text. Nothing is stored between the two steps.
 */
#include "presentation/insighttexts/RecipeProfileSummary.h"

#include "analysis/catalogprep/RecipeStyle.h"
#include "presentation/insighttexts/InsightTextHelpers.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Recipe.h"

#include <algorithm>

// The first match wins, and the bait type is tested before the style: a popup recipe with the
// style "milk_protein" is still named a popup. Several style ids share one name.
QString RecipeProfileSummary::profileName(const QString &styleId, const Recipe &recipe)
{
    if (recipe.baitType == BaitType::Popup)
        return tr("Popup / hookbait profile");
    if (recipe.baitType == BaitType::Wafter)
        return tr("Wafter / balanced hookbait");
    if (styleId == QLatin1String("popup_mix"))
        return tr("Popup / hookbait profile");
    if (styleId == QLatin1String("wafter_mix"))
        return tr("Wafter / balanced hookbait");
    if (styleId == QLatin1String("modern_marine") || styleId == QLatin1String("marine_fishmeal"))
        return tr("Marine / fishmeal boilie");
    if (styleId == QLatin1String("milk_protein"))
        return tr("Milk protein profile");
    if (styleId == QLatin1String("birdfood_mix"))
        return tr("Birdfood / cereal profile");
    if (styleId == QLatin1String("high_attraction") || styleId == QLatin1String("soluble_stick_mix"))
        return tr("High-leakage attraction bait");
    if (styleId == QLatin1String("high_protein_foodbait"))
        return tr("High-protein food-bait");
    if (styleId == QLatin1String("nut_seed_mix"))
        return tr("Nut / sweet profile");
    if (styleId == QLatin1String("balanced_commercial"))
        return tr("Mixed / general food-bait profile");
    const QString display = RecipeStyle::displayName(styleId);
    // A display name equal to the id is treated as no name at all, so a raw id never becomes the
    // heading; the general profile name is used instead.
    if (!display.isEmpty() && display != styleId)
        return display;
    return tr("Mixed / general food-bait profile");
}

// Matching ignores case, but an unknown key is returned in its original spelling, not in lower
// case.
QString RecipeProfileSummary::groupOf(const QString &groupKey)
{
    const QString key = groupKey.toLower();
    if (key == QLatin1String("protein"))
        return tr("Protein meals");
    if (key == QLatin1String("birdfood"))
        return tr("Birdfood");
    if (key == QLatin1String("cereal"))
        return tr("Cereal bulk");
    if (key == QLatin1String("binder"))
        return tr("Binders");
    if (key == QLatin1String("soluble"))
        return tr("Soluble triggers");
    if (key == QLatin1String("oil"))
        return tr("Oils");
    if (key == QLatin1String("fiber") || key == QLatin1String("fibre"))
        return tr("Fibre");
    if (key == QLatin1String("additive"))
        return tr("Additives");
    return groupKey;
}

// Lists are capped, so the order of the tests below is also their priority: once a list is full,
// later matches are lost. Moving a block changes which lines survive.
BaitProfileSummary RecipeProfileSummary::detectProfile(const Recipe &recipe, const QList<Ingredient> *catalog,
                                                       const RecipeCompositionInsight &insight)
{
    Q_UNUSED(catalog);
    BaitProfileSummary out;
    if (recipe.items.isEmpty())
        return out;
    out.hasProfile = true;
    const QString &style = insight.baitStyleId;
    out.profileName = profileName(style, recipe);
    // Tests the composition groups for any of the given words against a threshold in percent, the
    // scale of the group shares.
    auto has = [&insight](const QStringList &words, double threshold) {
        return hasCompositionGroup(insight, words, threshold);
    };

    // Works on a copy because the insight is read-only. The stable sort keeps equal shares in
    // their original order, so the same recipe gives the same lines each time.
    QList<InsightShare> groups = insight.roleGroupPercentages;
    std::stable_sort(groups.begin(), groups.end(),
                     [](const InsightShare &a, const InsightShare &b) { return a.second > b.second; });
    for (const InsightShare &group : std::as_const(groups)) {
        // The threshold applies before rounding: a share of 7.6 would print as 8% but is left out.
        // Passing both texts to one arg() call keeps a "%2" inside a group name from being
        // replaced.
        if (group.second >= 8.0)
            appendUniqueCapped(out.shareLines,
                               QStringLiteral("%1 (%2%)").arg(groupOf(group.first), QString::number(group.second, 'f', 0)),
                               3);
    }

    QStringList &main = out.mainSignals;
    // The style or a protein share of 12 opens this block, but each line inside still needs its
    // own evidence.
    if (style == QLatin1String("modern_marine") || style == QLatin1String("marine_fishmeal")
        || has({QStringLiteral("protein")}, 12.0)) {
        // The protein group holds milk, plant and egg proteins as well: the line names fishmeal
        // only for a recipe whose lines hold some, never for a non-fishmeal recipe beside the
        // "non-fishmeal profile" the same page shows.
        if (insight.fishmealShare > 0.0)
            appendUniqueCapped(main, tr("Fishmeal and pre-digested marine proteins"), 5);
        if (has({QStringLiteral("krill"), QStringLiteral("shell"), QStringLiteral("marine")}, 4.0))
            appendUniqueCapped(main, tr("Krill / shellfish support"), 5);
    }
    // Either the group share, in percent, or the score, as a fraction, is enough; the two
    // thresholds are on different scales.
    if (has({QStringLiteral("soluble")}, 6.0) || toUnitFraction(insight.solubilityScore) >= 0.55)
        appendUniqueCapped(main, tr("Soluble liquids and feeding triggers"), 5);
    if (style == QLatin1String("milk_protein") || has({QStringLiteral("milk"), QStringLiteral("casein")}, 6.0))
        appendUniqueCapped(main, tr("Milk proteins"), 5);
    if (has({QStringLiteral("birdfood")}, 8.0))
        appendUniqueCapped(main, tr("Birdfood and seed meals"), 5);
    if (style == QLatin1String("nut_seed_mix") || has({QStringLiteral("nut"), QStringLiteral("seed")}, 6.0)
        || toUnitFraction(insight.oilScore) >= 0.45)
        appendUniqueCapped(main, tr("Nut, seed and oil-rich materials"), 5);
    if (has({QStringLiteral("cereal")}, 12.0))
        appendUniqueCapped(main, tr("Cereal binder bulk"), 5);
    // Detection alone is not enough: a weak signal below 0.4 is left out.
    if (insight.freeAminoSignal.detected && insight.freeAminoSignal.signal >= 0.4)
        appendUniqueCapped(main, tr("Free amino / peptide feeding signals"), 5);
    // Last in line for the five places, so a popup with many other signals can lose it; the
    // profile name still says popup.
    if (recipe.baitType == BaitType::Popup)
        appendUniqueCapped(main, tr("Hookbait lift and buoyancy materials"), 5);

    QStringList &support = out.supportSignals;
    if (has({QStringLiteral("birdfood"), QStringLiteral("cereal")}, 10.0))
        appendUniqueCapped(support, tr("Birdfood and cereal structure"), 3);
    // Adds up all groups whose key contains "protein" in any case, so 10 under "protein" and 9
    // under "milk_protein" give 19 and pass the 18 limit that neither reaches alone.
    double proteinShare = 0.0;
    for (const InsightShare &group : insight.roleGroupPercentages) {
        if (group.first.toLower().contains(QLatin1String("protein")))
            proteinShare += group.second;
    }
    if (style == QLatin1String("milk_protein") || proteinShare >= 18.0)
        appendUniqueCapped(support, tr("Milk proteins support firmness"), 3);
    if (toUnitFraction(insight.bindingScore) >= 0.45 || has({QStringLiteral("binder")}, 12.0))
        appendUniqueCapped(support, tr("Binder-rich structure"), 3);

    QStringList &notes = out.profileNotes;
    const double U = toUnitFraction(insight.hydrationDemand);
    const double W = toUnitFraction(insight.waterAbsorptionScore);
    // High needs just one of the two values, low needs both: 0.70 with 0.30 is high, 0.50 with
    // 0.30 is moderate. One liquid note is thus written in every case.
    if (U >= 0.68 || W >= 0.68)
        appendUniqueCapped(notes, tr("Liquid phase is moderate-high."), 2);
    else if (U <= 0.42 && W <= 0.42)
        appendUniqueCapped(notes, tr("Liquid phase is moderate-low."), 2);
    else
        appendUniqueCapped(notes, tr("Liquid phase is moderate."), 2);
    // Fills the second and last place. Preservation support hides the attraction note even when
    // the style or the leakage score would call for it.
    if (insight.hasPreservationSupport)
        appendUniqueCapped(notes, tr("Shelf-stable boilie signals detected"), 2);
    else if (style == QLatin1String("high_attraction") || style == QLatin1String("soluble_stick_mix")
             || toUnitFraction(insight.leakageScore) >= 0.58)
        appendUniqueCapped(notes, tr("Best read as a food-bait attraction profile"), 2);
    return out;
}

// Group, style and heading texts are escaped here, so callers must pass them unescaped or entities
// would show up literally. Sections without entries add no heading.
QString RecipeProfileSummary::html(const BaitProfileSummary &summary)
{
    if (!summary.hasProfile)
        return tr("Add ingredients to detect the bait profile.");
    const QString paragraph = QStringLiteral("margin:0 0 2px 0;padding:0;");
    const QString listStyle = QStringLiteral("margin:0 0 4px 14px;padding:0;");
    QString out = QStringLiteral("<p style='%1'><b>%2</b> %3</p>")
                      .arg(paragraph, tr("Detected profile:").toHtmlEscaped(),
                           summary.profileName.toHtmlEscaped());
    if (!summary.shareLines.isEmpty())
        out += QStringLiteral("<p style='%1'><i>%2</i></p>")
                   .arg(paragraph, summary.shareLines.join(QStringLiteral(" \u00b7 ")).toHtmlEscaped());
    htmlBulletSection(out, listStyle, tr("Main signals"), summary.mainSignals);
    htmlBulletSection(out, listStyle, tr("Support"), summary.supportSignals);
    htmlBulletSection(out, listStyle, tr("Notes"), summary.profileNotes);
    return out;
}

// Appends to the given string and leaves its earlier content alone. The style goes unescaped into
// an attribute in single quotes, so it must not contain a single quote.
void htmlBulletSection(QString &html, const QString &listStyle, const QString &title, const QStringList &items)
{
    if (items.isEmpty())
        return;
    html += QStringLiteral("<p style='margin:0 0 2px 0;'><b>%1</b></p>").arg(title.toHtmlEscaped());
    html += QStringLiteral("<ul style='%1'>").arg(listStyle);
    for (const QString &item : items)
        html += QStringLiteral("<li style='margin:0 0 1px 0;'>%1</li>").arg(item.toHtmlEscaped());
    html += QStringLiteral("</ul>");
}
