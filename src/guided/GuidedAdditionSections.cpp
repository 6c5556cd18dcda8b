/*
 * Turns the answers of a guided request into sections of suggested ingredients, then into the rows
 * that show them. guidedAdditionSections collects catalog indices source by source, from keyword
 * matches or the pool, then goes over the finished sections again to decide which rows start
 * checked. guidedAdditionSectionRows takes that result with the same request, since the sections
 * carry only catalog indices and the names and texts are looked up again. The building order
 * matters because an index belongs to the first section that claims it. Keyword matches stay in a
 * process-wide memo, so repeated calls with the same keywords and catalog need no new scan.
 */
#include "guided/GuidedAdditionSections.h"

#include "guided/GuidedAdditivePlan.h"
#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedSuggestionKeywords.h"
#include "guided/GuidedSuggestionTexts.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>

#include <atomic>
#include <memory>

#include <algorithm>

namespace {

// Exists only to give tr() the "GuidedText" context. Labels below are compared with its
// translations, so the context has to be the one the labels were translated in.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(GuidedText)
};

// Applied by the matcher before reference lines and duplicates are filtered out, so a section can
// show fewer rows than this even when more ingredients would match.
constexpr int KeywordMatchLimit = 80;
// Counts rows that are really shown: skipped reference lines and duplicates do not use it up.
constexpr int OtherSectionLimit = 30;

// Goes up only when the memo has to compute a result, so an unchanged count after a call means
// that its matches were reused.
std::atomic<quint64> g_keywordScans{0};

// A section's matches depend on its keywords and the catalog alone.
QList<int> keywordMatches(const GuidedCatalog &catalog, const QStringList &keywords)
{
    // Joining with the control character U+001F keeps the list boundaries in the key: {"a b"} and
    // {"a", "b"} get different keys, which a space would not give. The order of the keywords is
    // part of the key too.
    static GuidedCatalogIndexMemo memo;
    return memo.find(catalog, keywords.join(QChar(0x1f)), [&catalog, &keywords] {
        ++g_keywordScans;
        QList<int> matches;
        const auto searchTextOf = [&catalog](qsizetype index) { return catalog.searchText(index); };
        for (const GuidedKeywordMatch &match :
             labGuidedMatchIngredientsByKeywords(catalog.ingredients, keywords, KeywordMatchLimit, searchTextOf))
            matches.append(match.catalogIndex);
        return matches;
    });
}

// Tells whether the user's answer for a source is strong enough to check rows by default; inactive
// sections are still built and shown. The two list answers count as active once touched, even when
// left empty, while Other is never active.
bool active(const GuidedAdditionRequest &request, GuidedAdditionSource source)
{
    switch (source) {
    case GuidedAdditionSource::UsagePurpose:
        return !guidedIsNeutralUsagePurpose(request.type, request.usagePurpose);
    case GuidedAdditionSource::PrimaryStrategy:
        return !guidedIsNeutralPrimaryStrategy(request.type, request.primary);
    case GuidedAdditionSource::SecondaryStrategy:
        return !guidedIsNeutralSecondaryStrategy(request.secondary);
    case GuidedAdditionSource::Budget:
        return !guidedIsNeutralBudget(request.budget);
    case GuidedAdditionSource::BaseCategory:
        return request.baseCategoriesTouched || !request.baseCategories.isEmpty();
    case GuidedAdditionSource::FunctionalLayer:
        return request.functionalLayersTouched || !request.functionalLayers.isEmpty();
    case GuidedAdditionSource::Other:
        return false;
    }
    return false;
}

bool eachIsOneOf(const QStringList &labels, const QStringList &allowed)
{
    // std::all_of is true for an empty list, which would let "nothing chosen" count as "only these
    // chosen" and suppress default checks.
    if (labels.isEmpty())
        return false;
    QStringList keys;
    // Both sides go through the same normalisation, so this comparison is looser than the exact
    // label tests in the two shelf filters.
    for (const QString &text : allowed)
        keys.append(guidedNormalizeKeyText(text));
    return std::all_of(labels.cbegin(), labels.cend(),
                       [&keys](const QString &label) { return keys.contains(guidedNormalizeKeyText(label)); });
}

} // namespace

quint64 guidedAdditionKeywordScans()
{
    return g_keywordScans.load();
}

// Limits only the rows checked by default; rows beyond the cap stay visible and unchecked. The
// final return covers a value outside the enum and leaves such a section without checks.
int guidedAdditionsSourceCap(GuidedAdditionSource source)
{
    switch (source) {
    case GuidedAdditionSource::UsagePurpose:
    case GuidedAdditionSource::Budget:
        return 4;
    case GuidedAdditionSource::PrimaryStrategy:
    case GuidedAdditionSource::SecondaryStrategy:
        return 5;
    case GuidedAdditionSource::BaseCategory:
    case GuidedAdditionSource::FunctionalLayer:
        return 6;
    case GuidedAdditionSource::Other:
        return 0;
    }
    return 0;
}

int guidedConflictAdjustedCap(GuidedAdditionSource source, int cap, const QString &conflictAction)
{
    const bool secondaryLimited = source == GuidedAdditionSource::SecondaryStrategy
        && (conflictAction == QLatin1String("limit_secondary") || conflictAction == QLatin1String("balance_secondary"));
    const bool budgetLimited =
        source == GuidedAdditionSource::Budget && conflictAction == QLatin1String("budget_guidance");
    // The conditional applies to the whole && expression. A secondary cap of 5 becomes 1 with
    // "limit_secondary", a budget cap of 4 becomes 1 with "budget_guidance", and a cap of 0 stays
    // 0 rather than being raised to 1.
    return (secondaryLimited || budgetLimited) && cap > 0 ? 1 : cap;
}

// Compares with the translated text at the time of the call, so the labels must be in the language
// currently installed; a label in another language passes through as a non-shelf one. Order and
// repeats of the remaining labels are kept.
QStringList guidedNonShelfBaseCategories(const QStringList &labels)
{
    static const char *const shelf[] = {
        QT_TRANSLATE_NOOP("GuidedText", "Humectant liquid system"), QT_TRANSLATE_NOOP("GuidedText", "Preservative support"),
        QT_TRANSLATE_NOOP("GuidedText", "Salt / mineral support"), QT_TRANSLATE_NOOP("GuidedText", "Low-free-water base")};
    QStringList result;
    for (const QString &label : labels) {
        if (std::none_of(std::begin(shelf), std::end(shelf),
                         [&label](const char *text) { return label == Text::tr(text); }))
            result.append(label);
    }
    return result;
}

// Same exact, translated comparison as for the base categories. The result is empty when shelf
// stability was the sole choice, which the callers have to handle.
QStringList guidedNonShelfLayers(const QStringList &labels)
{
    QStringList result;
    for (const QString &label : labels) {
        if (label != Text::tr("Shelf stability"))
            result.append(label);
    }
    return result;
}

QList<GuidedAdditionSection> guidedAdditionSections(const GuidedAdditionRequest &request)
{
    QList<GuidedAdditionSection> sections;
    const GuidedCatalog &catalog = request.catalog;
    if (catalog.isEmpty())
        return sections;
    // Shared by all calls of `add` below, which makes the order of those calls the priority
    // between sections.
    QSet<int> used;
    // A non-null `given` replaces keyword matching altogether; otherwise empty keywords give an
    // empty section without touching the memo. The section is appended in either case, so the
    // result can hold sections with nothing visible.
    const auto add = [&](GuidedAdditionSource source, const QStringList &keywords, const QList<int> *given) {
        GuidedAdditionSection section;
        section.source = source;
        section.keywords = keywords;
        QList<int> matches;
        if (given) {
            matches = *given;
        } else if (!keywords.isEmpty()) {
            matches = keywordMatches(catalog, keywords);
        }
        for (const int index : std::as_const(matches)) {
            // Checked before the index is marked as used, so a reference line never claims a
            // place. The range test also protects the catalog lookups made later with the visible
            // indices.
            if (index < 0 || index >= catalog.size() || request.referenceIndices.contains(index))
                continue;
            if (source == GuidedAdditionSource::Other && section.visible.size() >= OtherSectionLimit)
                break;
            // An ingredient is offered once, in the first section that asks for it.
            if (used.contains(index)) {
                qCDebug(lcGuided).noquote() << "[LAB_GUIDED_PAGE4_EXTRA_SOURCE_DUPLICATE_SKIPPED]"
                                            << "source=" + guidedAdditionsSourceTitle(source)
                                            << "index=" + QString::number(index) << "name=" + catalog.at(index).name;
                continue;
            }
            // Marked at once, so an index repeated within one list, such as a pool naming it
            // twice, is also shown just once.
            used.insert(index);
            section.visible.append(index);
        }
        qCDebug(lcGuided).noquote() << "[LAB_GUIDED_PAGE4_EXTRA_SOURCE]" << "source=" + guidedAdditionsSourceTitle(source)
                                    << "keywords=" + QString::number(keywords.size())
                                    << "rawRefs=" + QString::number(matches.size())
                                    << "visibleRefs=" + QString::number(section.visible.size());
        sections.append(section);
    };
    // Skipping empties the keywords but not the section: a neutral answer still yields an entry
    // with no rows. The suggestions are computed before the call either way.
    const auto keywordsIf = [](bool skip, const QStringList &keywords) { return skip ? QStringList() : keywords; };
    add(GuidedAdditionSource::UsagePurpose,
        keywordsIf(guidedIsNeutralUsagePurpose(request.type, request.usagePurpose),
                   labGuidedPurposeSuggestions(request.usagePurpose)),
        nullptr);
    // Only one of the three answers is passed here and in the next two calls, the others as empty
    // strings, so that the keywords belong to a single source and its section title tells the real
    // reason.
    add(GuidedAdditionSource::PrimaryStrategy,
        keywordsIf(guidedIsNeutralPrimaryStrategy(request.type, request.primary),
                   labGuidedStrategySuggestions(request.primary, QString(), QString(), request.type)),
        nullptr);
    add(GuidedAdditionSource::SecondaryStrategy,
        keywordsIf(guidedIsNeutralSecondaryStrategy(request.secondary),
                   labGuidedStrategySuggestions(QString(), request.secondary, QString(), request.type)),
        nullptr);
    add(GuidedAdditionSource::Budget,
        keywordsIf(guidedIsNeutralBudget(request.budget),
                   labGuidedStrategySuggestions(QString(), QString(), request.budget, request.type)),
        nullptr);
    // Shelf labels are left out when there is something else to go by, but used when they are all
    // there is. "Cereal / carrier" with "Preservative support" searches for the first alone;
    // "Preservative support" by itself is searched for as it stands.
    const QStringList baseLabels = guidedNonShelfBaseCategories(request.baseCategories);
    add(GuidedAdditionSource::BaseCategory,
        labGuidedIngredientRoleSuggestions(baseLabels.isEmpty() ? request.baseCategories : baseLabels), nullptr);
    const QStringList layerLabels = guidedNonShelfLayers(request.functionalLayers);
    // Unlike the other sources, this one gets no section at all without a chosen layer, even if
    // the layers were touched.
    if (!request.functionalLayers.isEmpty())
        add(GuidedAdditionSource::FunctionalLayer,
            labGuidedFunctionalLayerSuggestions(layerLabels.isEmpty() ? request.functionalLayers : layerLabels),
            nullptr);
    // Added last, so the pool offers only what no keyword section has claimed, in pool order.
    QList<int> poolIndices;
    poolIndices.reserve(request.pool.size());
    for (const GuidedPoolEntry &entry : request.pool)
        poolIndices.append(entry.catalogIndex);
    add(GuidedAdditionSource::Other, {}, &poolIndices);
    {
        // Indexed by the enum value, so the sources must keep values from 0 to 6, in the order the
        // log labels below assume.
        int visible[7] = {0, 0, 0, 0, 0, 0, 0};
        bool rendered = false;
        for (const GuidedAdditionSection &section : std::as_const(sections)) {
            visible[int(section.source)] = int(section.visible.size());
            rendered = rendered || !section.visible.isEmpty();
        }
        qCDebug(lcGuided).noquote() << "[LAB_GUIDED_PAGE4_GROUP_COUNTS]" << "usage=" + QString::number(visible[0])
                                    << "primary=" + QString::number(visible[1])
                                    << "secondary=" + QString::number(visible[2])
                                    << "budget=" + QString::number(visible[3])
                                    << "baseCategory=" + QString::number(visible[4])
                                    << "functionalLayer=" + QString::number(visible[5])
                                    << "other=" + QString::number(visible[6])
                                    << "sourceSectionsRendered=" + QString::number(int(rendered));
    }

    // Default checks: each active section up to its cap, none while the reference is asked for as it is.
    const bool baseSuppress = request.substitutionsAvailable
        && eachIsOneOf(baseLabels, {Text::tr("Cereal / carrier"), Text::tr("Binder / structure")});
    // Works on the labels without shelf stability: "Low-cost formulation" with "Shelf stability"
    // still suppresses, while adding a further layer turns suppression off. An empty list never
    // suppresses.
    const bool functionalSuppress =
        request.substitutionsAvailable && eachIsOneOf(layerLabels, {Text::tr("Low-cost formulation")});
    for (GuidedAdditionSection &section : sections) {
        const int baseCap = guidedAdditionsSourceCap(section.source);
        const int cap = guidedConflictAdjustedCap(section.source, baseCap, request.conflictAction);
        if (cap != baseCap)
            qCDebug(lcGuided).noquote() << "[LAB_GUIDED_CONFLICT_CAP_APPLIED]"
                                        << "source=" + guidedAdditionsSourceTitle(section.source)
                                        << "baseCap=" + QString::number(baseCap)
                                        << "adjustedCap=" + QString::number(cap)
                                        << "action=" + request.conflictAction;
        // Suppression affects the checks alone; the rows stay visible for the user to pick. The
        // strategy and usage sections are not subject to it.
        const bool suppressed = request.substitutionsAvailable
            && (section.source == GuidedAdditionSource::Budget
                || (section.source == GuidedAdditionSource::BaseCategory && baseSuppress)
                || (section.source == GuidedAdditionSource::FunctionalLayer && functionalSuppress));
        const bool sourceActive = active(request, section.source);
        int checkedCount = 0;
        for (const int index : std::as_const(section.visible)) {
            // The first rows in ranking order win. With a budget cap of 4 and six visible rows the
            // result is four checked and two unchecked; "budget_guidance" leaves just the first
            // one checked.
            const bool check = !request.neutralStrategy && sourceActive && !suppressed && cap > 0 && checkedCount < cap;
            if (check) {
                ++checkedCount;
                qCDebug(lcGuided).noquote() << "[LAB_GUIDED_PAGE4_EXTRA_DEFAULT_CHECK]"
                                            << "source=" + guidedAdditionsSourceTitle(section.source)
                                            << "index=" + QString::number(index) << "name=" + catalog.at(index).name
                                            << "checkedCount=" + QString::number(checkedCount)
                                            << "cap=" + QString::number(cap);
            } else if (suppressed && !request.neutralStrategy && sourceActive && cap > 0) {
                qCDebug(lcGuided).noquote() << "[LAB_GUIDED_ECONOMY_EXTRA_DEFAULT_SUPPRESSED]"
                                            << "source=" + guidedAdditionsSourceTitle(section.source)
                                            << "name=" + catalog.at(index).name
                                            << "catalogIndex=" + QString::number(index)
                                            << "reason=economy_substitutions_available";
            }
            // Appended for unchecked rows as well, so `checked` stays parallel to `visible` and
            // can be read by position.
            section.checked.append(check);
        }
    }
    return sections;
}

QList<GuidedSuggestionRow> guidedAdditionSectionRows(const GuidedAdditionRequest &request,
                                                     const QList<GuidedAdditionSection> &sections, QSet<int> *shown)
{
    // Holds pointers into `sections`, which must therefore not change while the rows are being
    // built.
    QList<const GuidedAdditionSection *> ordered;
    for (const GuidedAdditionSection &section : sections) {
        if (!section.visible.isEmpty())
            ordered.append(&section);
    }
    // Sections from guidedAdditionSections already come in display order; the sort makes the rows
    // independent of how a caller arranged them, and being stable it keeps the given order for
    // equal sources.
    std::stable_sort(ordered.begin(), ordered.end(), [](const GuidedAdditionSection *a, const GuidedAdditionSection *b) {
        return guidedAdditionsSourceOrder(a->source) < guidedAdditionsSourceOrder(b->source);
    });
    QList<GuidedSuggestionRow> rows;
    const GuidedCatalog &catalog = request.catalog;
    for (const GuidedAdditionSection *section : std::as_const(ordered)) {
        const QString title = guidedAdditionsSourceTitle(section->source);
        GuidedSuggestionRow header;
        header.kind = GuidedRowKind::Header;
        header.text = title;
        rows.append(header);
        for (qsizetype i = 0; i < section->visible.size(); ++i) {
            const int index = section->visible.at(i);
            // Indices are not range-checked here: the sections must have been built from the same
            // catalog as the one in `request`.
            const Ingredient &ingredient = catalog.at(index);
            const QString &text = catalog.searchText(index);
            const QString role = guidedSuggestIngredient(ingredient, text, request.type, request.primary);
            GuidedSuggestionRow row;
            row.kind = GuidedRowKind::Suggested;
            row.catalogIndex = index;
            row.source = int(section->source);
            // The two-argument form of arg() fills both places in one pass, so a "%2" inside an
            // ingredient name is not taken for a placeholder.
            row.text = guidedCautionedRowText(ingredient,
                                              QStringLiteral("  %1 — %2").arg(catalog.displayName(index).trimmed(), role));
            // A section whose `checked` list is shorter than `visible` gives unchecked rows for
            // the rest.
            row.checked = i < section->checked.size() && section->checked.at(i);
            row.tooltip = guidedCautionedRowTip(
                ingredient, Text::tr("Suggested because of: %1\nRole: %2\nA checked dry extra replaces part of the "
                                     "reference base; a liquid is added on top.")
                                .arg(title, role));
            rows.append(row);
            // Adds to the caller's set without clearing it, so one set can gather the indices of
            // several row groups.
            if (shown)
                shown->insert(index);
        }
    }
    return rows;
}
