/*
 * Builds the HTML of the review step from one input value: the recipe header, strategy, extras,
 * planned amounts, reference plan and egg system. guidedReviewPageHtml drives the work: it
 * resolves the reference style into a plan, walks the rows to collect the ticked ingredients, then
 * appends the sections in page order. With a resolved plan and starter amounts on,
 * referenceSection supplies the creation figures and notes. One counts value runs through these
 * steps and is copied out at the end, so the caller reads the numbers the page was built from.
 * Budget and egg system are recognised by their translated labels, so the input must carry the
 * same translations that are looked up here.
 */
#include "guided/GuidedReviewPage.h"

#include "analysis/eggs/EggSystem.h"
#include "core/DisplayNumber.h"
#include "guided/GuidedDialogRules.h"
#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedMarineKinds.h"
#include "guided/GuidedPlanState.h"
#include "guided/GuidedReferencePlan.h"
#include "guided/GuidedSelection.h"
#include "guided/GuidedShelfRules.h"
#include "guided/GuidedSuggestionTexts.h"
#include "guided/GuidedStructuredPlan.h"
#include "guided/GuidedStyleBlueprints.h"

#include <QCoreApplication>
#include <QHash>
#include <QMap>
#include <QSet>

#include <cmath>

namespace {

// Gives the free functions here a tr() under the context "GuidedText". Renaming the context
// detaches the strings from their translations, and with them the label comparisons that decide
// the egg system and budget branches.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(GuidedText)
};

// These are values of GuidedReviewRow::kind. A budget row names its ingredient in replacementIndex
// and changes the base, so each loop that counts or plans additions has to leave it out.
constexpr int BudgetKind = 6;
constexpr int ReferenceLiquidKind = 2;
constexpr int SuggestedKind = 3;
// The "~88 g/kg" in the egg section is this value rounded and written as a literal there; change
// both together.
constexpr double PowderGrams = 87.5;
constexpr double DryEggBaseWaterMl = 480.0;

// Plain text goes through here before it joins the page. Translated strings that contain tags of
// their own cannot, so for those only the inserted argument is escaped.
QString esc(const QString &text)
{
    return text.toHtmlEscaped();
}

// Rounds halves away from zero, so 87.5 gives 88, and shows NaN or infinity as 0, because casting
// such a value to an integer is undefined.
QString roundedInt(double value)
{
    return displayNumber(std::isfinite(value) ? double(qint64(std::round(value))) : 0.0, 0);
}

// Has to pass before catalog.at() or searchText() is used with an index from a row or record. The
// ingredients are tested first, so a catalog without them ends the check before its size is asked
// for.
bool validIndex(const GuidedCatalog &catalog, int index)
{
    return catalog.ingredients && index >= 0 && index < catalog.size();
}

// Either of the two tests is enough to make an ingredient a liquid, so humectants land on the
// liquid side. The index is used unchecked; callers run validIndex first.
bool isLiquidExtra(const GuidedCatalog &catalog, int index)
{
    const Ingredient &ingredient = catalog.at(index);
    const QString &text = catalog.searchText(index);
    return labGuidedIsLiquidOrHumectant(ingredient, text) || guidedIsLiquidIngredient(ingredient, text);
}

// Escapes the items and the fallback itself, so callers pass plain text; text escaped beforehand
// would show its entities on the page.
void appendHtmlList(QString &html, const QStringList &items, const QString &fallback)
{
    // An empty list becomes a paragraph with the fallback, so a heading above it is not left
    // without content.
    if (items.isEmpty()) {
        html += QStringLiteral("<p>") + esc(fallback) + QStringLiteral("</p>");
        return;
    }
    html += QStringLiteral("<ul>");
    for (const QString &item : items)
        html += QStringLiteral("<li>") + esc(item) + QStringLiteral("</li>");
    html += QStringLiteral("</ul>");
}

// The whole page for the unguided mode. It uses just the name, type and purpose, and looks at
// neither rows nor catalog.
QString freeExperimentPage(const GuidedReviewInput &input)
{
    const QString name = input.name.trimmed().isEmpty() ? Text::tr("(unnamed)") : input.name.trimmed();
    QString html = QStringLiteral("<h3>") + esc(Text::tr("Recipe")) + QStringLiteral("</h3><p>");
    html += Text::tr("<b>Name:</b> %1").arg(esc(name)) + QStringLiteral("<br>");
    html += Text::tr("<b>Type:</b> %1").arg(esc(input.typeText)) + QStringLiteral("<br>");
    html += Text::tr("<b>Usage purpose:</b> %1").arg(esc(input.usagePurpose)) + QStringLiteral("<br>");
    html += Text::tr("<b>Mode:</b> %1").arg(esc(Text::tr("Free Experiment")));
    html += QStringLiteral("</p><p><i>") + esc(Text::tr("This will create a blank Lab recipe with no suggested ingredients."))
        + QStringLiteral("</i></p>");
    return html;
}

// Hydration the created recipe will get: a dry-egg pop-up base takes water only.
void referenceHydration(const GuidedReviewInput &input, const GuidedReferencePlan &plan, double *eggs, double *water,
                        bool *dryEggBase)
{
    *dryEggBase = (input.type == 1 || input.type == 2) && guidedPlanHasDryEggPopupBase(plan);
    *eggs = 0.0;
    *water = 0.0;
    // The dry-egg base is tested first and so overrides the chosen egg system: a type 1 or 2 plan
    // with such a base gets 0 eggs and 480 ml even when "Fresh eggs" is selected. An egg system
    // that matches no branch leaves both figures at 0.
    if (*dryEggBase) {
        *water = DryEggBaseWaterMl;
    } else if (input.eggSystem == Text::tr("Fresh eggs")) {
        *eggs = 7.0;
    } else if (input.eggSystem == Text::tr("Whole egg powder + water")) {
        // The state carries nothing but the powder weight. An egg liquid volume of zero or less
        // counts as not set and is replaced by 55 ml.
        EggSystemState state;
        state.wholeEggPowderG = PowderGrams;
        *water = EggSystem::recommendedWepWaterMl(state, input.eggLiquidMl > 0.0 ? input.eggLiquidMl : 55.0);
    }
}

// The section comes back in two pieces because the caller puts the starter amount lines between
// them: figures go before those lines, notes after the paragraph is closed.
struct ReferenceBlock
{
    QString figures;
    QString notes;
};

// Adds to the counters in `counts` without resetting them, so it must run once per page on a fresh
// value. It also stores the hydration figures there.
ReferenceBlock referenceSection(const GuidedReviewInput &input, const GuidedReferencePlan &plan,
                                const GuidedBlueprintSelection &selection, GuidedReviewCounts &counts)
{
    const GuidedCatalog &catalog = input.catalog;
    // Sets of the plan's catalog indices, so that each ticked row can be sorted by a lookup and
    // not by a search through the plan lines.
    QSet<int> dryIndices;
    QSet<int> liquidIndices;
    for (const GuidedReferencePlanLine &line : plan.dryLines)
        dryIndices.insert(line.catalogIndex);
    for (const GuidedReferencePlanLine &line : plan.liquidLines)
        liquidIndices.insert(line.catalogIndex);
    // Plan validity, starter amounts and the type range need no test here, since the caller enters
    // this function only in reference mode, which already requires them.
    const bool neutral =
        selection.neutralReferenceOnly && input.baseCategories.isEmpty() && input.functionalLayers.isEmpty();
    for (const GuidedReviewRow &row : input.rows) {
        // Budget rows are dropped here because they swap base lines and are tallied further down;
        // counting them as extras would make the recipe look larger than it is.
        if (!row.checkable || !row.checked || row.kind == BudgetKind || !validIndex(catalog, row.catalogIndex))
            continue;
        // What decides is whether the plan holds the ingredient, not the row's kind: a ticked
        // suggestion that is already a base line is no extra. An ingredient found in both sets
        // counts as dry, because that set is asked first.
        if (dryIndices.contains(row.catalogIndex)) {
            ++counts.checkedReferenceDry;
        } else if (liquidIndices.contains(row.catalogIndex)) {
            ++counts.checkedReferenceLiquids;
        } else {
            // Every extra also raises one of the two counters below, so checkedExtras equals the
            // dry and liquid extras together.
            ++counts.checkedExtras;
            if (isLiquidExtra(catalog, row.catalogIndex))
                ++counts.checkedLiquidExtras;
            else
                ++counts.checkedDryExtras;
        }
    }
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_REFERENCE_REVIEW_EXACT_COUNTS]" << "referenceId=" + plan.referenceId
                                << "baseDry=" + QString::number(plan.dryLines.size())
                                << "optionalLiquids=" + QString::number(plan.liquidLines.size())
                                << "checkedExtras=" + QString::number(counts.checkedExtras)
                                << "dryTotal=" + QString::number(plan.dryTotal);

    // Formatted once and shown twice, in the figures here and again in the creation summary, so
    // the two cannot differ.
    const QString dryTotal = guidedFormatOneDecimal(plan.dryTotal);
    QString html;
    html += Text::tr("<b>Base recipe ingredients:</b> %1").arg(plan.dryLines.size()) + QStringLiteral("<br>");
    html += Text::tr("<b>Optional liquids available:</b> %1").arg(plan.liquidLines.size()) + QStringLiteral("<br>");
    html += Text::tr("<b>Checked extra ingredients:</b> %1").arg(counts.checkedExtras) + QStringLiteral("<br>");
    html += Text::tr("<b>Reference dry total:</b> %1 g/kg").arg(dryTotal) + QStringLiteral("<br>");
    html += QStringLiteral("<h3>") + esc(Text::tr("Creation plan")) + QStringLiteral("</h3><p>");
    html += Text::tr("<b>Reference dry base:</b> 1000 g/kg") + QStringLiteral("<br>");
    html += Text::tr("<b>Checked dry extras:</b> %1").arg(counts.checkedDryExtras) + QStringLiteral("<br>");
    html += Text::tr("<b>Checked liquid extras:</b> %1").arg(counts.checkedLiquidExtras) + QStringLiteral("<br>");
    html += Text::tr("<b>Checked optional reference liquids:</b> %1").arg(counts.checkedReferenceLiquids)
        + QStringLiteral("<br>");
    html += esc(Text::tr("Dry extras will replace part of the reference base.")) + QStringLiteral("<br>");
    html += esc(Text::tr("Liquids will be added separately.")) + QStringLiteral("<br>");
    // Ticked dry reference rows do not suppress this message: they belong to the base already and
    // add nothing to it.
    if (counts.checkedReferenceLiquids == 0 && counts.checkedExtras == 0)
        html += QStringLiteral("<br><i>") + esc(Text::tr("No extras selected. The recipe will use the reference base only."))
            + QStringLiteral("</i>");
    html += QStringLiteral("</p>");

    // Manual 1:1 replacements.
    QStringList replacementLines;
    bool identityCaution = false;
    // Lists the user's records as they were chosen; the plan passed in is not changed by this
    // loop.
    for (const GuidedManualReplacementRecord &record : input.manualReplacements) {
        // A blank key, a negative index or an amount that is not above zero makes a record
        // unusable. NaN fails the last test as well.
        const bool usable = !record.lineKey.trimmed().isEmpty() && record.fromIndex >= 0 && record.toIndex >= 0
            && record.amount > 0.0;
        // The indices must also exist in the present catalog, since both names are read from it
        // just below.
        if (!usable || !validIndex(catalog, record.fromIndex) || !validIndex(catalog, record.toIndex))
            continue;
        // The three-argument form of arg() fills all markers in one pass, so a name that happens
        // to contain "%2" is not treated as a marker.
        replacementLines.append(QStringLiteral("%1 → %2 — %3 g")
                                    .arg(catalog.displayName(record.fromIndex), catalog.displayName(record.toIndex),
                                         guidedFormatOneDecimal(record.amount)));
        // The role is the number stored when the choice was made. A number outside the enum
        // matches none of the three roles below and raises no caution.
        const auto role = GuidedReplacementRole(record.role);
        if (role == GuidedReplacementRole::MarineProteinAnchor || role == GuidedReplacementRole::PopupBase
            || role == GuidedReplacementRole::WafterBase) {
            // One flag for all records: the page shows a single caution near its end, while the
            // log gets an entry for each record concerned.
            identityCaution = true;
            qCDebug(lcGuided).noquote() << "[LAB_GUIDED_REPLACEMENT_IDENTITY_CAUTION]"
                                        << "role=" + guidedReplacementRoleId(record.role)
                                        << "lineKey=" + record.lineKey;
        }
    }

    // Budget rows, liquids and extras.
    int budgetRows = 0;
    int uncheckedCount = 0;
    bool hasFullReplace = false;
    bool hasPartialSplit = false;
    QStringList selectedTexts;
    // Replaced grams summed per replacement ingredient, so that several substitutions pointing to
    // the same one are judged together. The map is ordered by key, which keeps the order of the
    // log entries steady.
    QMap<int, double> massByReplacement;
    QHash<int, QString> nameByReplacement;
    // Summed across different ingredients that pass the LT94/fishmeal test, unlike the map above,
    // which keeps ingredients apart.
    double lt94Mass = 0.0;
    int budgetAdditiveExtras = 0;
    int economyDrivenExtras = 0;
    QStringList liquidLines;
    QStringList extraLines;
    for (const GuidedReviewRow &row : input.rows) {
        if (!row.checkable)
            continue;
        if (row.kind == BudgetKind) {
            ++budgetRows;
            // Both mode flags are taken before the checked test, so they describe the budget rows
            // on offer, ticked or not.
            hasFullReplace = hasFullReplace || row.mode == 0;
            hasPartialSplit = hasPartialSplit || row.mode == 1;
            if (!row.checked) {
                ++uncheckedCount;
                continue;
            }
            // Rows with a blank text are left out of the list, and so also out of the "Selected"
            // figure and the many-substitutions limit, which both use the size of this list.
            if (const QString text = row.text.trimmed(); !text.isEmpty())
                selectedTexts.append(text);
            // operator[] starts a new key at 0.0, so rows simply add up: 45 g and 40 g towards the
            // same ingredient give 85 g.
            massByReplacement[row.replacementIndex] += row.replaceAmount;
            // The first row for a replacement settles the name used in the log; later rows add
            // only their mass.
            if (!nameByReplacement.contains(row.replacementIndex))
                nameByReplacement.insert(row.replacementIndex,
                                         catalog.displayName(row.replacementIndex, row.replacementName));
            // replacementIndex has not been checked up to here, and at() needs a valid one. A row
            // with an unknown index still counts towards the mass per replacement.
            if (validIndex(catalog, row.replacementIndex)
                && guidedIsLt94Fishmeal(catalog.at(row.replacementIndex), catalog.searchText(row.replacementIndex)))
                lt94Mass += row.replaceAmount;
            // Ends the row here so that it cannot also be listed as a liquid or an extra below.
            continue;
        }
        if (!row.checked || !validIndex(catalog, row.catalogIndex))
            continue;
        // These two lists go by the row's kind, whereas the counters above go by membership in the
        // plan. A ticked row of some other kind can be counted above without being listed here.
        if (row.kind == ReferenceLiquidKind) {
            liquidLines.append(QStringLiteral("%1 — %2 ml").arg(catalog.displayName(row.catalogIndex),
                                                               guidedFormatOneDecimal(row.amount)));
        } else if (row.kind == SuggestedKind) {
            const int source = row.source < 0 ? 0 : row.source;
            // Source 3 raises both counters; 4 and 5 raise only the second. The first one feeds a
            // log line, the second a note on the page.
            if (source == 3)
                ++budgetAdditiveExtras;
            if (source >= 3 && source <= 5)
                ++economyDrivenExtras;
            extraLines.append(QStringLiteral("%1 — %2").arg(
                catalog.displayName(row.catalogIndex),
                isLiquidExtra(catalog, row.catalogIndex) ? Text::tr("liquid") : Text::tr("dry")));
        }
    }

    bool dryEggBase = false;
    // Writes straight into the counts, so the hydration the caller reads is the one printed in
    // this section.
    referenceHydration(input, plan, &counts.eggsPerKg, &counts.extraWaterMlPerKg, &dryEggBase);

    html += QStringLiteral("<h3>") + esc(Text::tr("Creation summary")) + QStringLiteral("</h3><p><i>")
        + esc(Text::tr("This creation summary will be saved in the recipe notes.")) + QStringLiteral("</i></p>");
    html += QStringLiteral("<p><b>") + esc(Text::tr("Base recipe:")) + QStringLiteral("</b> ") + esc(plan.displayName);
    if (!plan.referenceId.isEmpty())
        html += QStringLiteral(" (") + esc(plan.referenceId) + QStringLiteral(")");
    html += QStringLiteral("<br>") + Text::tr("<b>Reference dry total:</b> %1 g/kg").arg(dryTotal)
        + QStringLiteral("<br>") + Text::tr("<b>Base dry lines:</b> %1").arg(plan.dryLines.size())
        + QStringLiteral("</p>");
    html += QStringLiteral("<p><b>") + esc(Text::tr("Manual replacements:")) + QStringLiteral("</b></p>");
    appendHtmlList(html, replacementLines, Text::tr("None"));
    html += QStringLiteral("<p><b>") + esc(Text::tr("Optional reference liquids:")) + QStringLiteral("</b></p>");
    appendHtmlList(html, liquidLines, Text::tr("None selected"));
    html += QStringLiteral("<p><b>") + esc(Text::tr("Suggested extras:")) + QStringLiteral("</b></p>");
    appendHtmlList(html, extraLines, Text::tr("None"));

    // Both sides are normalised before comparing, so the test depends on the translated label and
    // not on its exact spelling.
    const bool economy = guidedNormalizeKeyText(input.budget) == guidedNormalizeKeyText(Text::tr("Economy"));
    // Three outcomes: Economy with budget rows prints the full section, Economy without rows
    // prints nothing, and another budget with substitutions still selected prints that they are
    // ignored.
    if (economy && budgetRows > 0) {
        QStringList modes;
        if (hasFullReplace)
            modes.append(Text::tr("replacements"));
        if (hasPartialSplit)
            modes.append(Text::tr("partial splits"));
        html += QStringLiteral("<p><b>") + esc(Text::tr("Budget substitutions:")) + QStringLiteral("</b><br>")
            + esc(Text::tr("Selected: %1").arg(selectedTexts.size())) + QStringLiteral("<br>")
            + esc(Text::tr("Unchecked: %1").arg(uncheckedCount)) + QStringLiteral("<br>")
            + esc(Text::tr("Mode: %1").arg(modes.isEmpty() ? Text::tr("none") : modes.join(QStringLiteral(" / "))))
            + QStringLiteral("<br>") + esc(Text::tr("Dry total: preserved")) + QStringLiteral("<br>")
            + esc(Text::tr("Budget substitutions are reference-base changes, not suggested extras.")) + QStringLiteral("</p>");
        // Shown whenever Economy has rows to offer, even if none is ticked, because it explains
        // the default state of the other extras.
        html += QStringLiteral("<p><i>")
            + esc(Text::tr("Economy substitutions are available, so Economy-driven additive extras are left unchecked by "
                    "default. Manually checked extras will still be applied."))
            + QStringLiteral("</i></p>");
        appendHtmlList(html, selectedTexts, Text::tr("None selected."));
        if (budgetAdditiveExtras > 0)
            qCDebug(lcGuided).noquote() << "[LAB_GUIDED_BUDGET_EXTRA_SELECTION_WARNING]"
                                        << "checkedBudgetAdditiveExtras=" + QString::number(budgetAdditiveExtras);
        if (economyDrivenExtras > 0) {
            html += QStringLiteral("<p><i>")
                + esc(Text::tr("You selected additive extras in addition to Economy substitutions. This can change the "
                        "recipe more strongly."))
                + QStringLiteral("</i></p>");
            qCDebug(lcGuided).noquote() << "[LAB_GUIDED_ECONOMY_EXTRA_SELECTION_WARNING]"
                                        << "checkedEconomyDrivenExtras=" + QString::number(economyDrivenExtras);
        }
        // One substitute carrying much of the base flattens the recipe: warn once, log each.
        bool sameReplacementWarned = false;
        for (auto it = massByReplacement.cbegin(); it != massByReplacement.cend(); ++it) {
            // The limit itself is still accepted: 45 g + 35 g = 80 g passes, 45 g + 40 g = 85 g
            // warns.
            if (it.value() <= 80.0)
                continue;
            if (!sameReplacementWarned) {
                html += QStringLiteral("<p><i>")
                    + esc(Text::tr("Several Budget substitutions use the same replacement ingredient. This may make the "
                            "recipe less complex."))
                    + QStringLiteral("</i></p>");
                // Keeps the paragraph and the warning count to one, however many replacements
                // exceed the limit; the log line below is outside this test.
                sameReplacementWarned = true;
                ++counts.diversityWarnings;
            }
            const QString name = nameByReplacement.value(it.key());
            qCDebug(lcGuided).noquote() << "[LAB_GUIDED_BUDGET_DIVERSITY_WARNING]"
                                        << "replacement=" + (name.isEmpty() ? Text::tr("replacement") : name)
                                        << "amount=" + QString::number(it.value())
                                        << "reason=same_replacement_mass_cap";
        }
        // Catches a load that is spread out: two different fishmeals at 45 g each stay under 80 g
        // alone but reach 90 g together. A single one at 90 g trips both checks and adds two to
        // diversityWarnings.
        if (lt94Mass > 80.0) {
            html += QStringLiteral("<p><i>")
                + esc(Text::tr("Several substitutions add LT94/Fishmeal. Consider unchecking one to preserve marine "
                        "complexity."))
                + QStringLiteral("</i></p>");
            ++counts.diversityWarnings;
            qCDebug(lcGuided).noquote() << "[LAB_GUIDED_BUDGET_DIVERSITY_WARNING]" << "replacement=LT94/Fishmeal"
                                        << "amount=" + QString::number(lt94Mass) << "reason=lt94_like_mass_cap";
        }
        // Starts with the fifth listed substitution. The threshold is repeated as text in the log
        // entry and has to follow if it changes.
        if (selectedTexts.size() > 4) {
            html += QStringLiteral("<p><i>")
                + esc(Text::tr("Many Budget substitutions are selected. This may reduce the original profile identity."))
                + QStringLiteral("</i></p>");
            qCDebug(lcGuided).noquote() << "[LAB_GUIDED_BUDGET_SELECTION_WARNING]"
                                        << "selected=" + QString::number(selectedTexts.size()) << "threshold=4";
        }
    } else if (!economy && input.hasSelectedBudgetSubstitutions) {
        html += QStringLiteral("<p><b>") + esc(Text::tr("Budget substitutions:")) + QStringLiteral("</b><br>")
            + esc(Text::tr("ignored because Budget is not Economy.")) + QStringLiteral("</p>");
    }
    html += QStringLiteral("<p>") + esc(Text::tr("Dry total remains 1000 g/kg before optional liquids."))
        + QStringLiteral("<br>") + esc(Text::tr("Manual replacements are 1:1 base substitutions, not additive extras."))
        + QStringLiteral("</p>");
    html += QStringLiteral("<p><b>") + esc(Text::tr("Hydration:")) + QStringLiteral("</b><br>")
        + esc(Text::tr("Eggs per kg: %1").arg(guidedFormatOneDecimal(counts.eggsPerKg))) + QStringLiteral("<br>")
        + esc(Text::tr("Extra water: %1 ml/kg").arg(roundedInt(counts.extraWaterMlPerKg)));
    // Explains why the egg figure is 0 here although the user may have chosen an egg system.
    if (dryEggBase)
        html += QStringLiteral("<br><i>") + esc(Text::tr("Dry-egg base hydration is handled by extra water."))
            + QStringLiteral("</i>");
    html += QStringLiteral("</p>");
    if (identityCaution)
        html += QStringLiteral("<p><i>")
            + esc(Text::tr("Note: You replaced a core identity/base ingredient. Check buoyancy, structure, and attraction "
                    "after creation."))
            + QStringLiteral("</i></p>");

    ReferenceBlock block;
    block.figures = html;
    QString notes = QStringLiteral("<p><i>")
        + esc(Text::tr("Reference base ingredients are always used as the starting recipe. Checked dry extras take their "
                "grams from the base lines that can spare them; liquids are added on top."))
        + QStringLiteral("</i></p><p><i>");
    // The || is evaluated before the ?:, so the "no extra ingredients" text needs both a neutral
    // selection and zero ticked extras.
    notes += !neutral || counts.checkedExtras > 0
        ? esc(Text::tr("Extra ingredients are selected. Dry ones replace part of the reference base, so the dry mix keeps "
                "its total; liquids are added on top."))
        : esc(Text::tr("No extra ingredients selected. The created recipe will use the reference base recipe only."));
    notes += QStringLiteral("</i></p>");
    // This limit and the next are independent: five extras with three dry ones among them bring
    // both notes, while three dry extras alone bring only the second.
    if (counts.checkedExtras > 4)
        notes += QStringLiteral("<p><i>")
            + esc(Text::tr("Many extras are selected. The planner may ignore some additions to preserve recipe balance."))
            + QStringLiteral("</i></p>");
    if (counts.checkedDryExtras > 2)
        notes += QStringLiteral("<p><i>")
            + esc(Text::tr("Dry extras are limited so the reference recipe identity is preserved.")) + QStringLiteral("</i></p>");
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_REFERENCE_REVIEW_COUNTS]"
                                << "referenceDry=" + QString::number(plan.dryLines.size())
                                << "referenceLiquid=" + QString::number(plan.liquidLines.size())
                                << "checkedExtras=" + QString::number(counts.checkedExtras)
                                << "neutral=" + QString::number(int(neutral));
    block.notes = notes;
    return block;
}

} // namespace

// The one-decimal format for grams, millilitres and eggs on this page. NaN and infinity are shown
// as zero.
QString guidedFormatOneDecimal(double value)
{
    if (!std::isfinite(value))
        return displayNumber(0.0, 1);
    const double tenths = std::round(value * 10.0) / 10.0;
    // Removes a negative zero: -0.04 rounds to -0.0, which compares equal to 0.0 and is replaced
    // by it, so no minus sign can appear before a zero.
    return displayNumber(tenths == 0.0 ? 0.0 : tenths, 1);
}

// Sums the style's own amounts without a catalog, as a stand-by figure for when no plan could be
// resolved. Lines flagged liquid are skipped, as they do not belong to the dry weight; no lines
// give 0.
double guidedStyleTemplateDryTotal(const GuidedReferenceStyle &style)
{
    double total = 0.0;
    for (const GuidedReferenceLine &line : style.dryLines) {
        if (!line.liquid)
            total += line.amount;
    }
    return total;
}

// `countsOut` may be null. Otherwise it is written on both ways out, and in the unguided mode it
// receives the untouched initial counts.
QString guidedReviewPageHtml(const GuidedReviewInput &input, GuidedReviewCounts *countsOut)
{
    GuidedReviewCounts counts;
    if (!input.guided) {
        if (countsOut)
            *countsOut = counts;
        return freeExperimentPage(input);
    }
    const GuidedCatalog &catalog = input.catalog;
    const int type = input.type;
    // Only type 0 has a style of its own; for other types the id is emptied so that a value left
    // over in the input cannot affect the choice of reference.
    const QString styleId = type == 0 ? input.styleId : QString();
    const GuidedReferenceStyle style = guidedSelectReferenceStyle(type, styleId, input.usagePurpose);
    GuidedReferencePlan plan;
    // Without ingredients the plan stays empty, and the page falls back to the figures of the
    // style template.
    if (catalog.ingredients && !catalog.isEmpty())
        plan = guidedResolveReferencePlan(style, catalog);
    // One resolved dry line is enough. This flag decides between plan and template figures and is
    // a condition of reference mode.
    const bool planValid = !plan.dryLines.isEmpty();
    const GuidedBlueprintSelection selection =
        guidedMakeBlueprintSelection(type, style.id, styleId, input.usagePurpose, input.primary, input.secondary,
                                     input.budget, true);
    // True when the recipe is the reference alone: no strategy, category or layer asks for more.
    // It lets the planning step below be skipped.
    const bool neutralReferenceOnly = input.starterAmounts && planValid && type >= 0 && type <= 2
        && selection.neutralReferenceOnly && input.baseCategories.isEmpty() && input.functionalLayers.isEmpty();

    // Selection pass.
    double starterTotal = 0.0;
    int plannedCount = 0;
    bool duplicatesIgnored = false;
    double plannedDryTotal = 0.0;
    for (const GuidedReviewRow &row : input.rows) {
        if (!row.checkable || !row.checked || row.kind == BudgetKind)
            continue;
        // Counted before the index check, so a ticked row whose ingredient is not in the catalog
        // still adds to "Selected".
        ++counts.checkedRowCount;
        if (!validIndex(catalog, row.catalogIndex))
            continue;
        // Keeps each ingredient once, in the order of first appearance. That order matters: the
        // planner's amounts are matched to this list by position.
        if (!counts.selectedIndices.contains(row.catalogIndex))
            counts.selectedIndices.append(row.catalogIndex);
        // Other types have a separate amount per ingredient that can be added up at once. For type
        // 0 the amounts depend on each other, so the total waits for the planner.
        if (input.starterAmounts && type != 0) {
            const Ingredient &ingredient = catalog.at(row.catalogIndex);
            const double amount = guidedShelfExtraAmount(
                ingredient, guidedSuggestIngredient(ingredient, catalog.searchText(row.catalogIndex), type,
                                                    input.primary));
            if (std::isfinite(amount) && amount > 0.0)
                starterTotal += amount;
        }
    }
    const bool boiliePlanning = input.starterAmounts && catalog.ingredients && type == 0;
    if (boiliePlanning) {
        if (neutralReferenceOnly) {
            // Takes the reference's dry total as it is. plannedCount stays 0 on this path, which
            // later hides the starter total and the remarks about partial or incomplete mixes.
            plannedDryTotal = planValid ? plan.dryTotal : 0.0;
        } else {
            qCDebug(lcGuided).noquote() << "[LAB_GUIDED_STYLE_PASS]" << "type=0"
                                        << "comboVisible=" + QString::number(int(input.styleVisible))
                                        << "comboText=" + input.styleText << "styleId=" + input.styleId;
            GuidedPlanRequest request;
            request.catalog = catalog;
            request.selections = counts.selectedIndices;
            request.type = 0;
            request.primary = input.primary;
            request.secondary = input.secondary;
            request.eggSystem = input.eggSystem;
            request.baseCategories = input.baseCategories;
            request.layers = input.functionalLayers;
            request.boilieStyle = input.styleId;
            // An empty selection is answered with an empty list, without calling the planner.
            const QList<double> amounts =
                counts.selectedIndices.isEmpty() ? QList<double>() : guidedStructuredBuckets(request);
            QHash<int, double> planned;
            // The shorter length bounds the loop, so a result of another length cannot be read
            // past its end. Ingredients without an amount are missing from the map and count as 0
            // below.
            const qsizetype n = std::min(amounts.size(), counts.selectedIndices.size());
            for (qsizetype i = 0; i < n; ++i) {
                const int index = counts.selectedIndices.at(i);
                planned.insert(index, amounts.at(i));
                const double amount = amounts.at(i);
                // Liquids stay out of the dry total, though they do enter the starter total below.
                // An amount of 0.05 g or less counts as not planned.
                if (std::isfinite(amount) && amount > 0.05 && !catalog.texts->isLiquid(index))
                    plannedDryTotal += amount;
            }
            for (const GuidedReviewRow &row : input.rows) {
                if (!row.checkable || !row.checked || row.kind == BudgetKind || !validIndex(catalog, row.catalogIndex))
                    continue;
                // The default of 0.0 covers ingredients the planner gave no amount, which sends
                // them to the ignored branch.
                const double amount = planned.value(row.catalogIndex, 0.0);
                if (!std::isfinite(amount))
                    continue;
                if (amount > 0.05) {
                    starterTotal += amount;
                    ++plannedCount;
                } else {
                    // Set by any ticked row that ended up with practically nothing; it triggers
                    // the remark about ignored duplicates.
                    duplicatesIgnored = true;
                }
            }
        }
    }

    const QString name = input.name.trimmed().isEmpty() ? Text::tr("(unnamed)") : input.name.trimmed();
    QString html = QStringLiteral("<h3>") + esc(Text::tr("Recipe")) + QStringLiteral("</h3><p>");
    html += Text::tr("<b>Name:</b> %1").arg(esc(name)) + QStringLiteral("<br>");
    html += Text::tr("<b>Type:</b> %1").arg(esc(input.typeText)) + QStringLiteral("<br>");
    html += Text::tr("<b>Usage purpose:</b> %1").arg(esc(input.usagePurpose));
    if (type == 0)
        html += QStringLiteral("<br>") + Text::tr("<b>Boilie style:</b> %1").arg(esc(input.styleText));
    html += QStringLiteral("<br>") + Text::tr("<b>Egg system:</b> %1").arg(esc(input.eggSystem));
    html += QStringLiteral("<br>") + Text::tr("<b>Preservation profile:</b> %1").arg(esc(input.preservationText));
    // Appended as finished markup, without escaping, so whoever fills this field must escape the
    // text in it. The same goes for balanceHtml at the end.
    if (type >= 0 && type <= 2 && input.preservationProfile != 0)
        html += input.preservationHtml;
    // A style with an id is described by its reference recipe. Otherwise only the name of a
    // blueprint is shown, if one matches.
    if (!style.id.isEmpty()) {
        const QString referenceName = planValid ? plan.displayName : style.displayName;
        const double dryTotal = planValid ? plan.dryTotal : guidedStyleTemplateDryTotal(style);
        const qsizetype dryCount = planValid ? plan.dryLines.size() : style.dryLines.size();
        const qsizetype liquidCount = planValid ? plan.liquidLines.size() : style.liquidLines.size();
        html += QStringLiteral("<br><b>") + esc(Text::tr("Reference recipe:")) + QStringLiteral("</b> ") + esc(referenceName);
        html += QStringLiteral("<br>") + esc(Text::tr("These ingredients are the selected base recipe."));
        html += QStringLiteral("<br><b>") + esc(Text::tr("Resolved reference dry total:")) + QStringLiteral("</b> ")
            + roundedInt(dryTotal) + QStringLiteral(" ") + esc(Text::tr("g/kg"));
        html += QStringLiteral("<br><b>") + esc(Text::tr("Resolved dry reference lines:")) + QStringLiteral("</b> ")
            + QString::number(dryCount);
        html += QStringLiteral("<br><b>") + esc(Text::tr("Optional liquid suggestions available:")) + QStringLiteral("</b> ")
            + QString::number(liquidCount);
        // Asked only of a resolved plan, since the template total is just a stand-by figure.
        if (const QString warning = planValid ? guidedReferenceDryTotalWarning(plan.dryTotal) : QString();
            !warning.isEmpty())
            html += QStringLiteral("<br><i>") + esc(warning) + QStringLiteral("</i>");
    } else {
        const GuidedBlueprint blueprint =
            guidedStyleBlueprint(type, styleId, input.usagePurpose, input.primary, input.secondary);
        if (!blueprint.id.isEmpty())
            html += QStringLiteral("<br><b>") + esc(Text::tr("Blueprint:")) + QStringLiteral("</b> ")
                + esc(blueprint.displayName);
    }
    html += QStringLiteral("</p>");

    html += QStringLiteral("<h3>") + esc(Text::tr("Strategy")) + QStringLiteral("</h3><p>");
    html += Text::tr("<b>Mode:</b> %1").arg(esc(Text::tr("Guided"))) + QStringLiteral("<br>");
    html += Text::tr("<b>Primary:</b> %1").arg(esc(input.primary)) + QStringLiteral("<br>");
    html += Text::tr("<b>Secondary:</b> %1").arg(esc(input.secondary)) + QStringLiteral("<br>");
    html += Text::tr("<b>Budget:</b> %1").arg(esc(input.budget)) + QStringLiteral("</p>");
    // Works from the same selection that the reference section receives, so the note and the
    // figures rest on one set of choices.
    if (const GuidedStrategyConflict conflict = guidedStrategyConflicts(selection); conflict.hasConflict) {
        html += QStringLiteral("<p><i><b>") + esc(Text::tr("Strategy note:")) + QStringLiteral("</b> ") + esc(conflict.message)
            + QStringLiteral("</i></p>");
        qCDebug(lcGuided).noquote() << "[LAB_GUIDED_REVIEW_STRATEGY_CONFLICT]" << "id=" + conflict.conflictId
                                    << "action=" + conflict.action << "message=" + conflict.message;
    }
    // A budget label that matches none of the three gets no remark.
    const QString budgetKey = guidedNormalizeKeyText(input.budget);
    if (budgetKey == guidedNormalizeKeyText(Text::tr("Economy"))
        || budgetKey == guidedNormalizeKeyText(Text::tr("Premium")))
        html += QStringLiteral("<p><i>") + esc(Text::tr("Budget is currently guidance for suggestions, not a true cost optimizer."))
            + QStringLiteral("</i></p>");
    else if (budgetKey == guidedNormalizeKeyText(Text::tr("Balanced")))
        html += QStringLiteral("<p><i>") + esc(Text::tr("Balanced budget is neutral guidance.")) + QStringLiteral("</i></p>");

    html += QStringLiteral("<h3>") + esc(Text::tr("Base mix category extras")) + QStringLiteral("</h3>");
    appendHtmlList(html, input.baseCategories, Text::tr("Base mix category extras: None"));
    html += QStringLiteral("<h3>") + esc(Text::tr("Functional layer extras")) + QStringLiteral("</h3>");
    appendHtmlList(html, input.functionalLayers, Text::tr("Functional layer extras: None"));

    html += QStringLiteral("<h3>") + esc(Text::tr("Suggested ingredients")) + QStringLiteral("</h3><p>");
    // Must be settled before the section is built: it decides whether the extras counters are
    // filled at all. Outside reference mode they keep their initial values.
    counts.referenceMode = planValid && input.starterAmounts && type >= 0 && type <= 2;
    ReferenceBlock reference;
    if (counts.referenceMode) {
        reference = referenceSection(input, plan, selection, counts);
        html += reference.figures;
    } else {
        // For type 0 with starter amounts, only rows that received an amount count: six ticked
        // rows of which the planner fills four show 4. In all other cases the number of ticked
        // rows is shown.
        const int selected = (!input.starterAmounts || type != 0) ? counts.checkedRowCount : plannedCount;
        html += Text::tr("<b>Selected:</b> %1").arg(selected) + QStringLiteral("<br>");
    }
    html += Text::tr("<b>Starter amounts:</b> %1").arg(input.starterAmounts ? esc(Text::tr("On")) : esc(Text::tr("Off")));
    // The same distinction as for the "Selected" figure, so that no total of 0 is printed when
    // nothing was planned or ticked.
    const bool showTotal = (input.starterAmounts && type == 0) ? plannedCount > 0 : counts.checkedRowCount > 0;
    if (showTotal)
        html += QStringLiteral("<br>") + Text::tr("<b>Estimated starter total:</b> %1 g/kg").arg(roundedInt(starterTotal));
    html += QStringLiteral("</p>");
    // Empty outside reference mode, so it can be appended without a test.
    html += reference.notes;
    if (input.starterAmounts && type == 0 && duplicatesIgnored)
        html += QStringLiteral("<p><i>")
            + esc(Text::tr("Some duplicate suggestions were ignored because a better ingredient filled that role."))
            + QStringLiteral("</i></p>");
    // Exactly 1000 passes. The low limit of 200 applies only to type 0 and only when something was
    // planned, so an empty selection is not called a partial draft.
    if (starterTotal > 1000.0)
        html += QStringLiteral("<p><i>")
            + esc(Text::tr("Warning: starter total exceeds 1000 g/kg. Reduce selections or edit after creation."))
            + QStringLiteral("</i></p>");
    else if (input.starterAmounts && type == 0 && plannedCount > 0 && starterTotal < 200.0)
        html += QStringLiteral("<p><i>")
            + esc(Text::tr("Note: this is a partial draft. Add base ingredients or adjust amounts after creation."))
            + QStringLiteral("</i></p>");
    html += QStringLiteral("<p><i>")
        + esc(Text::tr("Ingredient suggestions are refined using the selected usage purpose, base categories, and functional "
                "layers."))
        + QStringLiteral("</i></p><p><i>") + esc(Text::tr("Suggestions are grouped by their likely role in the recipe."))
        + QStringLiteral("</i></p>");

    if (input.starterAmounts && type == 0) {
        html += QStringLiteral("<h3>") + esc(Text::tr("Dry mix")) + QStringLiteral("</h3><p>");
        html += Text::tr("<b>Estimated dry target:</b> 1000 g/kg") + QStringLiteral("<br>");
        html += Text::tr("<b>Estimated selected dry ingredients:</b> ~%1 g/kg").arg(roundedInt(plannedDryTotal))
            + QStringLiteral("<br>");
        html += esc(Text::tr("Dry ingredients are balanced to 1000 g. Liquids are added separately and do not count toward "
                      "dry mix weight."))
            + QStringLiteral("<br>");
        html += esc(Text::tr("The egg system controls fresh egg vs whole egg powder handling after the dry mix is complete."));
        // The 900 g limit has its counterpart in the fresh egg remark below: under it the mix is
        // called incomplete, from it on the eggs are said to be applied. Keep the two equal.
        if (plannedDryTotal < 900.0 && plannedCount > 0)
            html += QStringLiteral("<br><br><i>")
                + esc(Text::tr("Dry mix is incomplete; egg system will not be applied automatically.")) + QStringLiteral("</i>");
        html += QStringLiteral("</p>");
    }
    html += QStringLiteral("<h3>") + esc(Text::tr("Egg system")) + QStringLiteral("</h3><p>");
    // The 7 eggs repeat the figure in referenceHydration; change both together.
    if (input.eggSystem == Text::tr("Fresh eggs")) {
        html += QStringLiteral("<br>") + esc(Text::tr("Estimated eggs: ~7 / kg"));
        if (input.starterAmounts && type == 0 && plannedDryTotal >= 900.0)
            html += QStringLiteral("<br><i>") + esc(Text::tr("Fresh eggs are applied after dry mix reaches target."))
                + QStringLiteral("</i>");
    } else if (input.eggSystem == Text::tr("Whole egg powder + water")) {
        // The same calculation and 55 ml stand-by value as in referenceHydration, so for the same
        // egg system both places show the same water.
        EggSystemState state;
        state.wholeEggPowderG = PowderGrams;
        const double water =
            EggSystem::recommendedWepWaterMl(state, input.eggLiquidMl > 0.0 ? input.eggLiquidMl : 55.0);
        html += QStringLiteral("<br>") + esc(Text::tr("Whole egg powder: ~%1 g/kg").arg(88));
        html += QStringLiteral("<br>") + esc(Text::tr("Extra water: ~%1 ml/kg").arg(roundedInt(water)));
    } else {
        html += QStringLiteral("<br>") + esc(Text::tr("Egg/water not adjusted"));
    }
    html += QStringLiteral("</p><p>") + esc(Text::tr("This creates an editable Lab recipe. Amounts are starter values only."))
        + QStringLiteral("</p>");
    html += input.balanceHtml;
    // Copied last, after every section has added its figures.
    if (countsOut)
        *countsOut = counts;
    return html;
}
