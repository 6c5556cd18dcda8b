/*
 * Decides which of the selected additions enter the recipe and in what amount, and holds the table
 * of source names and orders. guidedBuildAdditivePlan first filters the selection and marks each
 * entry as liquid or dry, then sorts it by source priority, and finally hands out a limited number
 * of places and a limited dry mass in that order. Amounts start from shelf rule values and are
 * pulled into bands by the helpers above it. Nothing is carried over between calls except constant
 * keyword lists.
 */
#include "guided/GuidedAdditivePlan.h"

#include "guided/GuidedKeywords.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedShelfRules.h"
#include "guided/GuidedTexts.h"

#include <algorithm>
#include <cmath>

namespace {

// Carries two separate orders: `displayOrder` arranges the sections on screen, `planOrder` decides
// who gets the limited places in the plan. Budget, for example, is shown before base category but
// served after it.
struct SourceRow
{
    const char *key;
    int displayOrder;
    int planOrder;
    const char *title;
};

// Looked up by enum value, so the rows must stay in the order of the enumerators. The titles are
// only marked for translation here and translated on each lookup.
const SourceRow kSources[] = {
    {"UsagePurpose", 10, 4, QT_TRANSLATE_NOOP("GuidedText", "Usage Purpose Additions")},
    {"PrimaryStrategy", 20, 0, QT_TRANSLATE_NOOP("GuidedText", "Primary Strategy Additions")},
    {"SecondaryStrategy", 30, 1, QT_TRANSLATE_NOOP("GuidedText", "Secondary Strategy Additions")},
    {"Budget", 40, 5, QT_TRANSLATE_NOOP("GuidedText", "Budget Additions")},
    {"BaseCategory", 50, 3, QT_TRANSLATE_NOOP("GuidedText", "Base Category Additions")},
    {"FunctionalLayer", 60, 2, QT_TRANSLATE_NOOP("GuidedText", "Functional Layer Additions")},
    {"Other", 100, 6, QT_TRANSLATE_NOOP("GuidedText", "Other Optional Additions")},
};

const SourceRow *rowOf(GuidedAdditionSource source)
{
    const int value = int(source);
    return value >= 0 && value <= 6 ? &kSources[value] : nullptr;
}

// NaN, infinities and negative values become 0, so the limits applied afterwards work on an
// ordinary number.
double finiteOrZero(double value)
{
    return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

} // namespace

QString guidedAdditionSourceKey(GuidedAdditionSource source)
{
    const SourceRow *row = rowOf(source);
    return QString::fromLatin1(row ? row->key : "Other");
}

// The fallback of 1000 puts an unknown source after Other, which has 100.
int guidedAdditionsSourceOrder(GuidedAdditionSource source)
{
    const SourceRow *row = rowOf(source);
    return row ? row->displayOrder : 1000;
}

// Lower values are served first: primary, secondary, functional layer, base category, usage
// purpose, budget, other. An unknown source ranks equal to Other.
int guidedAdditivePlanKindOrder(GuidedAdditionSource source)
{
    const SourceRow *row = rowOf(source);
    return row ? row->planOrder : 6;
}

QString guidedAdditionsSourceTitle(GuidedAdditionSource source)
{
    const SourceRow *row = rowOf(source);
    return row ? GuidedText::tr(row->title) : QString();
}

// Binder words win over the exclusions: a krill text that also names a binder is accepted, while
// plain "krill meal" is not. The flour and meal tests are case-sensitive substring searches, so
// they expect lower-case text and also accept "oatmeal".
bool guidedIsBinderOrStructureText(const QString &text)
{
    static const GuidedKeywordList binder("binder|semolina|gluten|structure");
    static const GuidedKeywordList notCarrier("fishmeal|krill|insect|liver");
    if (binder.foundIn(text))
        return true;
    if (text.contains(QLatin1String("flour")) || text.contains(QLatin1String("meal")))
        return !notCarrier.foundIn(text);
    return false;
}

// The first matching group decides, so the order of the tests matters: a text naming both whey and
// hydrolysate gets 22, not 30. The role label is part of the text and can therefore move an
// ingredient into another group.
double guidedAdditiveBaseDryAmount(const Ingredient &ingredient, const QString &roleLabel)
{
    const QString a = QStringList{ingredient.name, ingredient.category, recipeLineTypeWord(ingredient.form), roleLabel}
                          .join(QLatin1Char(' '))
                          .toLower();
    if (guidedIsBinderOrStructureText(a))
        return 45.0;
    static const GuidedKeywordList hydrolysate("hydrolysate|hydrolysed|predigested|soluble protein");
    static const GuidedKeywordList milk("casein|whey|milk protein|albumin");
    // The space before "imp" keeps "shrimp" from counting as a signal ingredient.
    static const GuidedKeywordList signal = GuidedKeywordList::literal("betaine|glutamic|inosine| imp|amino|flavour|flavor");
    if (hydrolysate.foundIn(a))
        return 22.0;
    if (milk.foundIn(a))
        return 30.0;
    if (signal.foundIn(a))
        return 10.0;
    return 15.0;
}

// Judges by the search text alone, whereas the base amount also looks at the role label. An
// ingredient that is a binder only by its role starts from 45 but is capped at 40 here.
double guidedClampAdditiveDryAmount(const QString &searchText, double grams)
{
    const double cap = guidedIsBinderOrStructureText(searchText) ? 60.0 : 40.0;
    return std::min(finiteOrZero(grams), cap);
}

// The first matching kind sets the band, so a flavoured sweetener gets 3 to 5. The floor also
// lifts missing amounts: 0 or NaN becomes 5 for an ordinary liquid, and 25 for a hydrolysate is
// cut to 20. Oil alone has a floor of 0 and can end up with nothing.
double guidedClampAdditiveLiquidAmount(const Ingredient &ingredient, const QString &t, double millilitres)
{
    double floor = 5.0;
    double ceiling = 10.0;
    if (t.contains(QLatin1String("flavour")) || t.contains(QLatin1String("flavor"))) {
        floor = 3.0;
        ceiling = 5.0;
    } else if (t.contains(QLatin1String("sweetener"))) {
        floor = 1.0;
        ceiling = 3.0;
    } else if (t.contains(QLatin1String("hydrolysate")) || t.contains(QLatin1String("attract"))) {
        floor = 5.0;
        ceiling = 20.0;
    } else if (ingredient.isOil || guidedTextHasKeyword(t, QStringLiteral("oil"))) {
        floor = 0.0;
        ceiling = 10.0;
    }
    return std::clamp(finiteOrZero(millilitres), floor, ceiling);
}

GuidedAdditivePlan guidedBuildAdditivePlan(const QList<int> &selected, const QHash<int, GuidedAdditionSource> *sources,
                                           const GuidedCatalog &catalog, const QSet<int> &referenceDry,
                                           const QSet<int> &referenceLiquid, const GuidedRoleLabel &roleLabel)
{
    GuidedAdditivePlan plan;
    struct Candidate
    {
        int index;
        int position;
        GuidedAdditionSource source;
        bool liquid;
    };
    auto sourceOf = [sources](int index) {
        return sources ? sources->value(index, GuidedAdditionSource::Other) : GuidedAdditionSource::Other;
    };
    // Reads the name from the catalog, so it may be called only with an index already known to be
    // in range.
    auto drop = [&plan, &catalog](int index, GuidedAdditionSource source, const char *reason) {
        const QString &name = catalog.at(index).name;
        plan.droppedIndices << index;
        plan.dropNotes << QStringLiteral("%1:%2").arg(QLatin1String(reason), name);
        qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_ADDITIVE_PLAN_DROP] name=" << name
                                              << " source=" << guidedAdditionSourceKey(source) << " reason=" << reason;
    };
    auto keep = [&plan](QList<GuidedAdditivePlanItem> &list, const GuidedAdditivePlanItem &item) {
        list << item;
        qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_ADDITIVE_PLAN_KEEP] name=" << item.name
                                              << " source=" << guidedAdditionSourceKey(item.source)
                                              << " liquid=" << int(item.liquid) << " amount=" << item.amount
                                              << " reason=" << item.reason;
    };

    QList<Candidate> candidates;
    int position = 0;
    for (int index : selected) {
        ++position;
        // An index outside the catalog is passed over without a drop note, since there is no name
        // to report.
        if (index < 0 || index >= catalog.size())
            continue;
        // Ingredients already in the reference recipe are turned away before sorting, so they take
        // no place from real additions. An index in both sets is reported as dry.
        if (referenceDry.contains(index)) {
            drop(index, sourceOf(index), "reference_dry_base");
            continue;
        }
        if (referenceLiquid.contains(index)) {
            drop(index, sourceOf(index), "reference_liquid_base");
            continue;
        }
        const Ingredient &ingredient = catalog.at(index);
        const QString &text = catalog.searchText(index);
        const bool liquid = labGuidedIsLiquidOrHumectant(ingredient, text) || catalog.texts->isLiquid(index);
        candidates << Candidate{index, position, sourceOf(index), liquid};
    }
    // Decides who gets the places below: a primary strategy pick selected last still comes before
    // a budget pick selected first. Within one source the order of selection counts.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        const int ka = guidedAdditivePlanKindOrder(a.source);
        const int kb = guidedAdditivePlanKindOrder(b.source);
        if (ka != kb)
            return ka < kb;
        return a.position < b.position;
    });

    int keptLiquids = 0;
    int keptDry = 0;
    double dryTotal = 0.0;
    for (const Candidate &candidate : std::as_const(candidates)) {
        const Ingredient &ingredient = catalog.at(candidate.index);
        const QString &text = catalog.searchText(candidate.index);
        if (candidate.liquid) {
            // Liquids and dry additions have two places each, counted apart, so neither kind can
            // crowd out the other.
            if (keptLiquids >= 2) {
                drop(candidate.index, candidate.source, "normal_liquid_cap");
                continue;
            }
            const double amount =
                guidedClampAdditiveLiquidAmount(ingredient, text, guidedShelfLiquidAmount(ingredient, text));
            // Only an oil can get here with so little, because the other bands start at 1 or more.
            // It is left out without a drop note and uses up no place.
            if (!(amount > 0.1))
                continue;
            keep(plan.liquidItems, {candidate.index, ingredient.name, candidate.source, true, amount,
                                    QStringLiteral("normal_liquid")});
            ++keptLiquids;
            continue;
        }
        if (keptDry >= 2) {
            drop(candidate.index, candidate.source, "normal_dry_count_cap");
            continue;
        }
        const QString role = roleLabel ? roleLabel(ingredient, text) : QString();
        const double starter = guidedShelfExtraAmount(ingredient, role);
        double raw = 0.0;
        const GuidedCoreShelfKind core = guidedShelfIngredientAccepted(ingredient);
        if (core == GuidedCoreShelfKind::PotassiumSorbate || core == GuidedCoreShelfKind::Salt
            || core == GuidedCoreShelfKind::Acid) {
            // A core shelf additive keeps its fixed dose (3, 7 or 2.5 g/kg): the band below is
            // for dry extras whose starter is a rough guess, not for a preservation dose.
            raw = starter;
        } else {
            const double base = guidedAdditiveBaseDryAmount(ingredient, role);
            // Keeps the starter between 65 % and 125 % of the base amount. For a base of 15 the
            // band is 9.75 to 18.75: a starter of 0 gives 9.75 and one of 30 gives 18.75.
            raw = std::max(0.65 * base, std::max(0.0, std::min(starter, 1.25 * base)));
        }
        const double amount = guidedClampAdditiveDryAmount(text, raw);
        // An addition that does not fit is dropped whole, not reduced, and later ones are still
        // tried. After 56.25 a further 29.25 is refused, but 18.75 then fits and makes 75. The
        // small excess over 80 absorbs rounding in the sum.
        if (dryTotal + amount > 80.000001) {
            drop(candidate.index, candidate.source, "normal_dry_mass_cap");
            continue;
        }
        keep(plan.dryItems, {candidate.index, ingredient.name, candidate.source, false, amount,
                             QStringLiteral("normal_dry")});
        // Core shelf additives count here too: their fixed dose skips the band but not the place
        // and mass limits.
        dryTotal += amount;
        ++keptDry;
    }
    return plan;
}
