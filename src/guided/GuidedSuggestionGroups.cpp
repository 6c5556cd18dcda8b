/*
 * Turns a scored ingredient pool into the rows of a grouped suggestion list. Each pool entry is
 * filed under a translated title. The titles are then taken in a fixed order, and each group found
 * is ranked, cut to its cap and written out as a header, an optional reasons row and its
 * suggestions. A rule with running counts decides, row by row in ranked order, which suggestions
 * start checked, so ranking has to come before checking. Translated titles and categories serve as
 * keys as well as labels, so request, pool and this code must use the same language.
 */
#include "guided/GuidedSuggestionGroups.h"

#include "guided/GuidedBaseMixSlots.h"
#include "guided/GuidedCerealKinds.h"
#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedShelfRules.h"
#include "guided/GuidedStyleBlueprints.h"
#include "guided/GuidedSuggestionTexts.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Gives the free functions here a tr() in the "GuidedText" context. Comparisons with titles and
// categories rely on that context, since a text translated under another one might not be equal.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(GuidedText)
};

// Working copy of a pool entry with its sort keys. The score here may be raised for ranking, while
// the one inside the entry stays as the pool gave it.
struct Sorted
{
    GuidedPoolEntry entry;
    int score = 0;
    int slotOrder = 0;
    int familyOrder = 0;
    QString nameKey;
};

// The match is case sensitive and finds parts of words; the words passed in this file are all
// lower case.
bool has(const QString &text, const char *word)
{
    return text.contains(QLatin1String(word));
}

// Counts of the rows checked so far in one list, for the one-per-kind rules.
struct CheckCounts
{
    int dryBase = 0;
    // Base mix slots already taken; only the marine rule uses them, while the other dry base rule
    // works with the foundation groups below.
    QSet<int> usedSlots;
    QSet<int> foundationGroups;
    int liquid = 0;
    bool propyleneGlycol = false;
    bool flavour = false;
    bool liquidFood = false;
    bool sorbate = false;
    bool salt = false;
    int dryAttractors = 0;
    QSet<int> attractorKinds;
};

// Puts interchangeable cereal and milk bases under one number so that only one of them starts
// checked: wheat flour and wholemeal flour are both 3, so whichever ranks first wins. 0 means the
// kind has no such limit.
int foundationGroup(GuidedCerealBaseKind kind)
{
    switch (kind) {
    case GuidedCerealBaseKind::Semolina: return 1;
    case GuidedCerealBaseKind::SoyFlour: return 2;
    case GuidedCerealBaseKind::WheatFlour:
    case GuidedCerealBaseKind::WholemealFlour: return 3;
    case GuidedCerealBaseKind::RiceFlour:
    case GuidedCerealBaseKind::MaizeFlour: return 4;
    case GuidedCerealBaseKind::AcidCasein: return 5;
    case GuidedCerealBaseKind::WheyProtein:
    case GuidedCerealBaseKind::MilkPowder:
    case GuidedCerealBaseKind::Vitamealo: return 6;
    default: return 0;
    }
}

// Whether a blueprint-mode row starts checked; updates the counts when it does.
bool defaultCheck(const GuidedGroupRequest &request, const QString &title, const Ingredient &ingredient,
                  const QString &text, int poolScore, bool marine, CheckCounts &counts)
{
    const QStringList &base = request.baseCategories;
    const bool milkWanted = base.contains(Text::tr("Milk protein")) || base.contains(Text::tr("Protein base"));
    if (title == Text::tr("Liquid Suggestions")) {
        // The blanks around "pg" keep it from matching inside a longer word.
        const bool pg = has(text, "propylene glycol") || has(text, " pg ");
        if (!marine) {
            // Outside the marine style the first propylene glycol row is the only liquid that
            // starts checked.
            if (!pg || counts.propyleneGlycol)
                return false;
            counts.propyleneGlycol = true;
            return true;
        }
        if (pg || counts.liquid >= 4)
            return false;
        // A second flavour is not refused at once: it falls through to the liquid food test and
        // can still take that place if its text fits.
        if (ingredient.form == RecipeLineType::Flavour && !counts.flavour) {
            counts.flavour = true;
        } else if ((has(text, "liquid hydrolysate") || has(text, "liquid food") || has(text, "liquid liver")
                    || has(text, "liver liquid") || has(text, "liquid yeast"))
                   && !counts.liquidFood) {
            counts.liquidFood = true;
        } else {
            return false;
        }
        ++counts.liquid;
        return true;
    }
    if (title == Text::tr("Shelf / Support Suggestions")) {
        if (marine)
            return false;
        // Plain "sorbate" counts only when "caseinate" is absent, but the full "potassium sorbate"
        // is accepted either way.
        if ((has(text, "potassium sorbate") || (has(text, "sorbate") && !has(text, "caseinate"))) && !counts.sorbate) {
            counts.sorbate = true;
            return true;
        }
        if ((has(text, "sea salt") || has(text, "rock salt") || has(text, "sodium chloride")) && !counts.salt) {
            counts.salt = true;
            return true;
        }
        return false;
    }
    if (title == Text::tr("Dry Base Mix Suggestions")) {
        if (marine) {
            // One row per slot is allowed. Slots 1 to 7 are always open, 8 needs a milk or protein
            // base and 9 needs birdfood, so with both categories nine rows can be checked, which
            // is exactly the birdfood limit.
            const int limit = base.contains(Text::tr("Birdfood")) ? 9 : 8;
            const int slot = int(guidedBaseMixSlotOf(ingredient, text));
            const bool slotWanted = (slot >= 1 && slot <= 7) || (slot == 8 && milkWanted)
                || (slot == 9 && base.contains(Text::tr("Birdfood")));
            if (counts.dryBase >= limit || !slotWanted || counts.usedSlots.contains(slot))
                return false;
            counts.usedSlots.insert(slot);
            ++counts.dryBase;
            return true;
        }
        if (counts.dryBase >= 7)
            return false;
        const int group = foundationGroup(guidedCerealBaseKind(text));
        // A known foundation kind is taken once per group. Rows of group 0 are held back only by
        // the limit of seven and, for milk names, by the test below.
        if (group != 0) {
            if (counts.foundationGroups.contains(group))
                return false;
            counts.foundationGroups.insert(group);
        } else if (milkWanted
                   && (has(text, "casein") || has(text, "caseinate") || has(text, "whey") || has(text, "milk protein"))) {
            // A milk name without a group of its own is refused once both acid casein (5) and the
            // whey and milk powder group (6) are taken. With only 5 taken it still starts checked,
            // and it does not occupy a group itself.
            if (counts.foundationGroups.contains(5) && counts.foundationGroups.contains(6))
                return false;
        }
        ++counts.dryBase;
        return true;
    }
    // Dry functional rows in any other slot skip this block and are judged by pool score at the
    // end.
    if (marine && title == Text::tr("Dry Functional Suggestions")
        && guidedBaseMixSlotOf(ingredient, text) == GuidedBaseMixSlot::DryAttractor) {
        if (guidedIsMilkProteinName(ingredient, text, text) || counts.dryAttractors >= 4)
            return false;
        const int kind = guidedAttractorPowderKind(text);
        // Kinds 1 to 3 get one row each. Kinds 0 and 4 share a single place, stored as 4, and only
        // with a high attraction intent. That makes at most three rows normally and four with the
        // intent.
        if (kind >= 1 && kind <= 3 && counts.attractorKinds.contains(kind))
            return false;
        if ((kind == 0 || kind == 4)
            && (!guidedIsHighAttractionIntent(request.primary, request.secondary) || counts.attractorKinds.contains(4)))
            return false;
        counts.attractorKinds.insert(kind == 0 ? 4 : kind);
        ++counts.dryAttractors;
        return true;
    }
    // Other groups: only what a blueprint list or a base rule forced up starts checked.
    return poolScore >= 650;
}

} // namespace

QList<GuidedGroupSpec> guidedSuggestionGroupSpecs()
{
    // The titles are also the lookup keys for the groups, so an entry filed under a title that is
    // not listed here is never shown.
    return {{Text::tr("Shelf / Support Suggestions"), 12}, {Text::tr("Hookbait / Buoyancy Suggestions"), 12},
            {Text::tr("Dry Base Mix Suggestions"), 30},    {Text::tr("Dry Functional Suggestions"), 14},
            {Text::tr("Liquid Suggestions"), 12},          {Text::tr("Other Suggestions"), 5}};
}

bool guidedShowsHookbaitGroup(int type, const QString &usagePurpose, const QString &primary,
                              const QStringList &functionalLayers)
{
    const bool allowed = guidedHasHookbaitIntent(type, primary, usagePurpose) || type == 1 || type == 2
        || functionalLayers.contains(Text::tr("Buoyancy / density"));
    // This overrides every reason to show the group, but only for type 0; wafters and pop-ups
    // always keep it.
    const bool feedingBoilie = type == 0 && usagePurpose == Text::tr("Feeding boilie");
    return allowed && !feedingBoilie;
}

QStringList guidedUniqueTexts(const QStringList &texts, int limit)
{
    QStringList result;
    for (const QString &text : texts) {
        if (result.size() >= limit)
            break;
        // Texts are compared untrimmed, so two that differ only in outer blanks both stay. A limit
        // of 0 gives an empty list.
        if (!text.trimmed().isEmpty() && !result.contains(text))
            result.append(text);
    }
    return result;
}

// Pass the collapsed text each time, not an earlier expanded result, or the detail lines would be
// appended twice.
QString guidedExplanationRowText(const QString &collapsedText, const QStringList &details, bool expanded)
{
    if (!expanded || details.isEmpty())
        return collapsedText;
    QString text = collapsedText;
    // The arrow is swapped only when it is the last character; other texts keep their ending and
    // just gain the detail lines.
    if (text.endsWith(QChar(0x25B8)))
        text.replace(text.size() - 1, 1, QChar(0x25BE));
    for (const QString &line : details.mid(0, 5))
        text += QStringLiteral("\n  • %1").arg(line);
    return text;
}

QList<GuidedSuggestionRow> guidedSuggestionGroupRows(const GuidedGroupRequest &request,
                                                     const GuidedSuggestionPoolResult &pool)
{
    QList<GuidedSuggestionRow> rows;
    const GuidedCatalog &catalog = request.catalog;
    if (catalog.isEmpty())
        return rows;
    const qsizetype size = catalog.size();
    const bool hookbaitContext = guidedHasHookbaitIntent(request.type, request.primary, request.usagePurpose);
    const bool marine =
        request.type == 0 && guidedStyleIdOf(request.styleId) == QLatin1String("marine_fishmeal");
    const QString styleKey = guidedStyleIdOf(request.styleId);

    QHash<QString, QList<GuidedPoolEntry>> groups;
    QHash<QString, QStringList> groupReasons;
    for (const GuidedPoolEntry &entry : pool.entries) {
        // Drops indices outside the catalog here, so the later loops can use catalog.at() without
        // checking again.
        if (entry.catalogIndex < 0 || entry.catalogIndex >= size)
            continue;
        const Ingredient &ingredient = catalog.at(entry.catalogIndex);
        const QString &text = catalog.searchText(entry.catalogIndex);
        // For a boilie without hookbait intent, buoyancy items are left out unless the shelf rules
        // accept them as some core shelf kind.
        if (request.type == 0 && !hookbaitContext && labGuidedIsBuoyancyItem(text)
            && guidedShelfIngredientAccepted(ingredient) == GuidedCoreShelfKind::None)
            continue;
        // An engine-shelf entry is listed under its own heading; its shelf's reasons explain that group.
        const QString title = guidedDryFunctionalSuggestions(ingredient, text, request.type, request.primary,
                                                             request.usagePurpose, request.functionalLayers);
        groups[title].append(entry);
        // The same shelf's reasons are added once per entry, so repeats pile up here;
        // guidedUniqueTexts removes them later.
        if (const auto shelf = pool.candidateShelf.constFind(entry.catalogIndex); shelf != pool.candidateShelf.cend())
            groupReasons[title] += pool.shelfReasons.value(*shelf);
    }
    // Reasons stored under the group's own title come after those of its entries, so they are the
    // first to fall away when five are already found.
    for (auto it = pool.shelfReasons.cbegin(); it != pool.shelfReasons.cend(); ++it) {
        if (groups.contains(it.key()))
            groupReasons[it.key()] += it.value();
    }
    const bool showHookbait =
        guidedShowsHookbaitGroup(request.type, request.usagePurpose, request.primary, request.functionalLayers);
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_GROUP_VISIBILITY]"
                                << "showHookbaitGroup=" + QString::number(int(showHookbait));

    // One set of counts lasts for the whole list. Creating it inside the loop would still work per
    // group, but each row must see what earlier rows took.
    CheckCounts counts;
    for (const GuidedGroupSpec &spec : guidedSuggestionGroupSpecs()) {
        if (spec.title == Text::tr("Hookbait / Buoyancy Suggestions") && !showHookbait)
            continue;
        QList<Sorted> sorted;
        const bool dryBase = spec.title == Text::tr("Dry Base Mix Suggestions");
        for (const GuidedPoolEntry &entry : groups.value(spec.title)) {
            // Reference lines are removed before sorting and capping, so they use up none of the
            // group's places.
            if (request.referenceMode && request.referenceIndices.contains(entry.catalogIndex))
                continue;
            const Ingredient &ingredient = catalog.at(entry.catalogIndex);
            const QString &text = catalog.searchText(entry.catalogIndex);
            Sorted item{entry, entry.score, 0, 0, entry.name.toLower()};
            if (dryBase) {
                if (marine) {
                    const int slot = int(guidedBaseMixSlotOf(ingredient, text));
                    item.slotOrder = guidedBaseMixSlotOrder(slot);
                } else if (request.type == 0 && guidedHasCerealBaseKind(text)) {
                    // The cereal priority is added for ranking only and lets the style move a
                    // cereal base up or down among the other dry bases.
                    item.score += guidedCerealBasePriority(text, styleKey);
                }
                if (request.type == 0)
                    item.familyOrder = guidedBaseFamilyOrder(text);
            }
            sorted.append(item);
        }
        if (sorted.isEmpty())
            continue;
        // Slot order comes first for marine dry bases, then higher score, then family order for
        // dry bases, then name. With equal slots, a score of 700 beats 650 whatever the family;
        // entries equal in every key keep their pool order.
        std::stable_sort(sorted.begin(), sorted.end(), [&](const Sorted &a, const Sorted &b) {
            if (dryBase && marine && a.slotOrder != b.slotOrder)
                return a.slotOrder < b.slotOrder;
            if (a.score != b.score)
                return a.score > b.score;
            if (dryBase && a.familyOrder != b.familyOrder)
                return a.familyOrder < b.familyOrder;
            return a.nameKey < b.nameKey;
        });
        if (sorted.size() > spec.cap)
            sorted.resize(spec.cap);

        GuidedSuggestionRow header;
        header.kind = GuidedRowKind::Header;
        header.text = QStringLiteral("▼ %1").arg(spec.title);
        rows.append(header);
        const QStringList details = guidedUniqueTexts(groupReasons.value(spec.title), 5);
        if (!details.isEmpty()) {
            GuidedSuggestionRow why;
            why.kind = GuidedRowKind::Explanation;
            why.text = QStringLiteral("  %1 ▸").arg(Text::tr("Why these?"));
            why.details = details;
            why.tooltip = Text::tr("Show or hide why these ingredients are suggested.");
            rows.append(why);
        }
        for (const Sorted &item : std::as_const(sorted)) {
            const int index = item.entry.catalogIndex;
            // Rows listed earlier are skipped after the cap was applied, so they still hold their
            // places: 30 ranked dry bases with 4 already shown give 26 rows. They also leave the
            // check counts untouched.
            if (request.alreadyShown.contains(index))
                continue;
            const Ingredient &ingredient = catalog.at(index);
            const QString &text = catalog.searchText(index);
            GuidedSuggestionRow row;
            row.kind = GuidedRowKind::Suggested;
            row.catalogIndex = index;
            const QString shownName = catalog.displayName(index, item.entry.name);
            row.text = guidedCautionedRowText(
                ingredient, QStringLiteral("  %1 — %2")
                                .arg(shownName, guidedSuggestIngredient(ingredient, text, request.type, request.primary)));
            const QStringList reasonKeys = pool.candidateReasons.value(index);
            row.tooltip = GuidedCandidateEngine::recommendedBecause(shownName, reasonKeys);
            // A line break in the engine's tooltip is the sign that it lists reasons; only then
            // does the row get detail lines. The test runs before the caution step may change the
            // tooltip.
            if (row.tooltip.contains(QLatin1Char('\n'))) {
                for (const QString &key : guidedUniqueTexts(reasonKeys, 5))
                    row.details.append(GuidedCandidateEngine::reasonText(key));
            }
            row.tooltip = guidedCautionedRowTip(ingredient, row.tooltip);
            // In reference mode the rule is not even called. Otherwise rows arrive best first, so
            // the highest ranked one of a kind takes the place and later ones start unchecked.
            row.checked = !request.referenceMode
                && defaultCheck(request, spec.title, ingredient, text, item.entry.score, marine, counts);
            rows.append(row);
        }
    }
    return rows;
}
