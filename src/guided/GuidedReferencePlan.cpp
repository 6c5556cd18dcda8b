/*
 * Turns a reference style, whose lines name ingredients by aliases, into a plan of catalog rows
 * with amounts. guidedResolveReferencePlan finds a row for each line, merges lines that land on
 * the same row, sorts them by catalog index, limits the base share of the wafter style and checks
 * the dry total. The search itself goes from exact to loose matching, and
 * guidedAcceptReferenceCandidate can veto a row in each pass. Lines that cannot be resolved are
 * logged and left out, so a plan may be incomplete and still valid. The remaining functions work
 * on a finished plan: they build line keys, merge duplicates and detect egg powder.
 */
#include "guided/GuidedReferencePlan.h"

#include "guided/GuidedLog.h"
#include "guided/GuidedPopupBase.h"
#include "platform/DiagnosticSwitches.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

// These two styles are resolved more strictly: airball rows need an alias that names them,
// buoyancy material is kept out of the dry lines, and the dry total is checked more tightly. The
// comparison is case-sensitive.
bool isBaseStyleId(const QString &id)
{
    const QString trimmed = id.trimmed();
    return trimmed == QLatin1String("popup_base_default") || trimmed == QLatin1String("wafter_base_default");
}

// The first alias that is not blank labels the line in the plan, even when a later alias is the
// one that found the catalog row.
QString firstAlias(const GuidedReferenceLine &line)
{
    for (const QString &alias : line.aliases) {
        const QString trimmed = alias.trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return {};
}

// Called for each kind of rejection, not only a wrong form, so the expected and actual forms in
// the message may agree.
void logFormReject(const QString &alias, const Ingredient &candidate, bool expectLiquid)
{
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_RESOLVE_REJECT_FORM] alias=" << alias
                                          << " candidateName=" << candidate.name
                                          << " expectedLiquid=" << int(expectLiquid) << " candidateForm="
                                          << guidedPhaseLabel(int(guidedIngredientPhase(candidate)));
}

// Looks at the whole line: one alias that mentions airball is enough to show that the line asks
// for it.
bool anyAliasMentionsAirball(const QStringList &aliases)
{
    return std::any_of(aliases.begin(), aliases.end(), [](const QString &alias) {
        return alias.trimmed().toLower().contains(QLatin1String("airball"));
    });
}

// `byIndex` maps a catalog index to a position in `lines`. The positions hold only while lines are
// appended, so sorting has to wait until the last line is in.
struct Accumulated
{
    QList<GuidedReferencePlanLine> lines;
    QHash<int, qsizetype> byIndex;
};

} // namespace

// Gives the significant words of an alias for the loosest search pass: "whey and milk" yields
// "whey" and "milk". The result can be empty, which callers must handle.
QStringList guidedAliasTokens(const QString &alias)
{
    QStringList tokens;
    const QStringList parts = guidedNormalizeAliasText(alias).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // Tokens are later searched as substrings, so very short words would turn up inside
        // unrelated words, and filler words would demand a match that says nothing about the
        // ingredient.
        if (part.size() < 3 || part == QLatin1String("and") || part == QLatin1String("the")
            || part == QLatin1String("with"))
            continue;
        tokens << part;
    }
    return tokens;
}

// All three words must occur in the same alias, in any order; words spread over several aliases do
// not count.
bool guidedIsPopupPlainBaseLine(const GuidedReferenceLine &line)
{
    for (const QString &alias : line.aliases) {
        const QString normalized = guidedNormalizeAliasText(alias);
        if (normalized.contains(QLatin1String("popup")) && normalized.contains(QLatin1String("plain"))
            && normalized.contains(QLatin1String("base")))
            return true;
    }
    return false;
}

// The search is case-sensitive and the words are lower case, so the caller has to pass lower-case
// text.
bool guidedIsEggPowderText(const QString &text)
{
    static const QLatin1String words[] = {QLatin1String("popup plain base mix with whole egg powder"),
                                          QLatin1String("pop-up plain base mix with whole egg powder"),
                                          QLatin1String("whole egg powder"), QLatin1String("dry egg"),
                                          QLatin1String("egg powder")};
    return std::any_of(std::begin(words), std::end(words), [&text](QLatin1String word) { return text.contains(word); });
}

// Returns `index` when the row may be used and -1 when it may not, so callers test for >= 0.
// `alias` is the one that matched, while `aliases` holds the whole line; the airball rules below
// need both. `index` must be a valid catalog row.
int guidedAcceptReferenceCandidate(const GuidedCatalog &catalog, const GuidedReferenceStyle &style, bool expectLiquid,
                                   const QStringList &aliases, int index, const QString &alias, const char *pass)
{
    const Ingredient &candidate = catalog.at(index);
    const QString name = candidate.name.toLower();
    const QString &text = catalog.searchText(index);
    const QString aliasLower = alias.toLower();
    const bool airball = name.contains(QLatin1String("airball")) || text.contains(QLatin1String("airball"));

    // In a base style the matching alias itself must name airball. Another alias of the same line
    // that does so is not enough.
    if (isBaseStyleId(style.id) && airball && !aliasLower.contains(QLatin1String("airball"))) {
        qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_REJECT_AIRBALL_FOR_BASE] referenceId="
                                              << style.id << " alias=" << alias << " candidate=" << candidate.name;
        logFormReject(alias, candidate, expectLiquid);
        return -1;
    }
    const QString aliasKey = alias.trimmed().toLower();
    // True for an alias such as "Popup plain base mix with whole egg powder": lower-cased, it
    // contains "popup", "base" and "whole egg".
    const bool eggBaseAlias = aliasKey.contains(QLatin1String("popup")) && aliasKey.contains(QLatin1String("base"))
                              && (aliasKey.contains(QLatin1String("whole egg"))
                                  || aliasKey.contains(QLatin1String("egg powder")));
    // Two separate refusals. An alias for the egg base never takes a row whose text mentions
    // airball, even if another alias of the line does. In the other cases an airball row needs at
    // least one alias on the line that mentions airball.
    if ((eggBaseAlias && text.contains(QLatin1String("airball"))) || (airball && !anyAliasMentionsAirball(aliases))) {
        qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_REJECT_WRONG_POPUP_BASE] alias=" << alias
                                              << " candidate=" << candidate.name;
        logFormReject(alias, candidate, expectLiquid);
        return -1;
    }
    // Keeps a dry line from resolving to a liquid of a similar name, and the reverse.
    if (!guidedFormMatches(candidate, text, expectLiquid)) {
        logFormReject(alias, candidate, expectLiquid);
        return -1;
    }
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_RESOLVE] pass=" << pass << " index=" << index
                                          << " name=" << candidate.name << " alias=" << alias;
    return index;
}

// Makes three passes over the whole catalog, strictest first, so an exact match in the last row
// beats a partial match in the first. Within a pass the catalog order decides before the alias
// order. A refused row does not end the search; the next alias or row is tried. Returns -1 when no
// pass finds an acceptable row.
int guidedResolveReferenceAlias(const GuidedCatalog &catalog, const QStringList &aliases, bool expectLiquid,
                                const GuidedReferenceStyle &style)
{
    if (catalog.isEmpty() || aliases.isEmpty())
        return -1;
    const GuidedCatalogTexts &texts = *catalog.texts;
    const qsizetype count = catalog.size();

    // Each alias prepared once, not per catalog row.
    struct PreparedAlias
    {
        QString trimmed;
        QString lower;
        QStringList tokens;
        bool plainBaseLine = false;
    };
    QList<PreparedAlias> prepared;
    prepared.reserve(aliases.size());
    for (const QString &alias : aliases) {
        PreparedAlias entry;
        entry.trimmed = alias.trimmed();
        entry.lower = entry.trimmed.toLower();
        entry.tokens = guidedAliasTokens(alias);
        // Wrapped as a line of its own, so that the plain base test judges this alias alone and
        // not its neighbours.
        entry.plainBaseLine = guidedIsPopupPlainBaseLine(GuidedReferenceLine{{alias}, 0.0, false});
        prepared.append(std::move(entry));
    }

    for (qsizetype i = 0; i < count; ++i) {
        // Rows without a name are passed over in all three passes, even if their id would match.
        if (texts.nameKey(i).isEmpty())
            continue;
        const QString name = catalog.at(i).name.trimmed();
        for (const PreparedAlias &alias : std::as_const(prepared)) {
            if (alias.trimmed.isEmpty())
                continue;
            // An alias may also be a catalog id. Both comparisons ignore case and surrounding
            // spaces.
            const bool named = name.compare(alias.trimmed, Qt::CaseInsensitive) == 0
                               || (!texts.idTrimmed(i).isEmpty()
                                   && texts.idTrimmed(i).compare(alias.trimmed, Qt::CaseInsensitive) == 0);
            if (named
                && guidedAcceptReferenceCandidate(catalog, style, expectLiquid, aliases, int(i), alias.trimmed, "exact")
                       >= 0)
                return int(i);
        }
    }

    // A line made of one alias that names the plain pop-up base never takes buoyancy material.
    auto blockedForBase = [](const PreparedAlias &alias, const QString &searchText) {
        return alias.plainBaseLine && guidedIsBuoyancyMaterialText(searchText);
    };

    // Second pass: the alias is part of the row's search text or name, or the row's name is part
    // of the alias. The latter lets "fine semolina" find a row named "Semolina".
    for (qsizetype i = 0; i < count; ++i) {
        const QString &nameKey = texts.nameKey(i);
        if (nameKey.isEmpty())
            continue;
        const QString &searchText = texts.searchText(i);
        for (const PreparedAlias &alias : std::as_const(prepared)) {
            // A blank alias would be contained in every text, and one of two characters in far too
            // many.
            if (alias.trimmed.size() < 3)
                continue;
            // A short name ("oil", "csl") inside a longer alias says little; only names of 3+ characters count.
            const bool nameInsideAlias = nameKey.size() >= 3 && alias.lower.contains(nameKey);
            if (!(searchText.contains(alias.lower) || nameKey.contains(alias.lower) || nameInsideAlias)
                || blockedForBase(alias, searchText))
                continue;
            if (guidedAcceptReferenceCandidate(catalog, style, expectLiquid, aliases, int(i), alias.trimmed, "contains")
                >= 0)
                return int(i);
        }
    }

    // Third pass: each token has to occur somewhere in the search text, in any order. The alias
    // "birdfood red factor" thus finds the text "red factor birdfood", which the containment pass
    // cannot match.
    for (qsizetype i = 0; i < count; ++i) {
        if (texts.nameKey(i).isEmpty())
            continue;
        const QString &searchText = texts.searchText(i);
        for (qsizetype a = 0; a < prepared.size(); ++a) {
            const PreparedAlias &alias = prepared.at(a);
            // std::all_of is true for an empty range, so an alias without tokens would match the
            // first named row.
            if (alias.tokens.isEmpty())
                continue;
            const bool all = std::all_of(alias.tokens.begin(), alias.tokens.end(),
                                         [&searchText](const QString &token) { return searchText.contains(token); });
            if (!all || blockedForBase(alias, searchText))
                continue;
            // `prepared` was filled one entry per alias in the same order, so position `a` names
            // the same alias in both lists.
            if (guidedAcceptReferenceCandidate(catalog, style, expectLiquid, aliases, int(i), aliases.at(a), "tokens") >= 0)
                return int(i);
        }
    }

    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_MISSING] aliases=" << aliases.join(QLatin1Char('|'));
    return -1;
}

// Limits base mixes in the default wafter style to 300 g in total and gives the excess to cereal
// and birdfood lines, so the dry total is kept. With 400 g of base and two target lines of 100 g,
// the base is scaled by 0.75 to 300 g and each target gets 50 g, ending at 150 g.
void guidedApplyWafterBaseCap(GuidedReferencePlan &plan)
{
    if (plan.referenceId != QLatin1String("wafter_base_default"))
        return;
    constexpr double kMaxBase = 300.0;
    static const QLatin1String targetWords[] = {QLatin1String("semolina"),     QLatin1String("wholemeal flour"),
                                                QLatin1String("maize flour"),  QLatin1String("corn flour"),
                                                QLatin1String("clo birdfood"), QLatin1String("red factor birdfood")};
    QList<qsizetype> baseLines;
    QList<qsizetype> targets;
    double baseTotal = 0.0;
    for (qsizetype i = 0; i < plan.dryLines.size(); ++i) {
        const GuidedReferencePlanLine &line = plan.dryLines.at(i);
        const QString text = line.name + QLatin1Char(' ') + line.alias;
        // A base line leaves the loop body here, so it can never also become a target and get back
        // grams it has just given up.
        if (guidedIsPopupBaseMixText(text)) {
            baseLines << i;
            baseTotal += line.amount;
            continue;
        }
        const QString normalized = guidedNormalizeAliasText(text);
        if (std::any_of(std::begin(targetWords), std::end(targetWords),
                        [&normalized](QLatin1String word) { return normalized.contains(word); }))
            targets << i;
    }
    // The 0.05 g margin keeps rounding in the sum from triggering a redistribution.
    if (baseTotal > kMaxBase + 0.05) {
        qCWarning(lcGuided).noquote().nospace() << "[LAB_GUIDED_WAFTER_POPUP_BASE_CAP_VIOLATION] referenceId="
                                                << plan.referenceId << " popupBaseTotal=" << baseTotal
                                                << " maxAllowed=" << kMaxBase;
        // Without a target line there is nowhere to put the excess, so the amounts stay as they
        // are and only the warning above is left.
        if (!baseLines.isEmpty() && !targets.isEmpty()) {
            const double excess = baseTotal - kMaxBase;
            // One common factor keeps the proportions between several base lines; the targets
            // below share the excess equally, whatever their size.
            for (qsizetype i : std::as_const(baseLines))
                plan.dryLines[i].amount *= kMaxBase / baseTotal;
            for (qsizetype i : std::as_const(targets))
                plan.dryLines[i].amount += excess / double(targets.size());
            // The amounts have changed, so the total is summed afresh from the lines; apart from
            // rounding it equals the earlier one.
            plan.dryTotal = 0.0;
            for (const GuidedReferencePlanLine &line : std::as_const(plan.dryLines))
                plan.dryTotal += line.amount;
            qCWarning(lcGuided).noquote().nospace()
                << "[LAB_GUIDED_WAFTER_POPUP_BASE_CAP_APPLIED] oldPopupBase=" << baseTotal << " newPopupBase=" << kMaxBase
                << " redistributedG=" << excess << " dryTotal=" << plan.dryTotal;
            // Makes the closing log message report the total after the cap.
            baseTotal = kMaxBase;
        }
    }
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_WAFTER_REFERENCE_FORMULA] referenceId=" << plan.referenceId
                                          << " dryLineCount=" << plan.dryLines.size() << " dryTotal=" << plan.dryTotal
                                          << " popupBaseTotal=" << baseTotal;
}

// The order of steps matters: lines are resolved and merged first, then summed, then capped, and
// only then is the total checked. A style without an id gives back a plan with no lines. Total
// deviations are only logged; the caller has to look at `valid` and `dryTotal`.
GuidedReferencePlan guidedResolveReferencePlan(const GuidedReferenceStyle &style, const GuidedCatalog &catalog)
{
    GuidedReferencePlan plan;
    plan.referenceId = style.id;
    plan.displayName = style.displayName;
    if (style.id.isEmpty())
        return plan;
    const bool baseStyle = isBaseStyleId(style.id);

    auto addLine = [&](Accumulated &acc, const GuidedReferenceLine &line, int index, const QString &alias) {
        const Ingredient &ingredient = catalog.at(index);
        const QString kind = line.liquid ? QStringLiteral("liquid") : QStringLiteral("dry");
        // Two style lines that resolve to the same row become one: 200 g and 100 g give 300 g. The
        // first line's alias is kept.
        const auto found = acc.byIndex.constFind(index);
        if (found != acc.byIndex.constEnd()) {
            GuidedReferencePlanLine &kept = acc.lines[*found];
            const double before = kept.amount;
            kept.amount += line.amount;
            if (baseStyle && !line.liquid) {
                qCDebug(lcGuided).noquote().nospace()
                    << "[LAB_GUIDED_REFERENCE_MERGE_SAME_CATALOG] referenceId=" << style.id << " catalogIndex=" << index
                    << " name=" << ingredient.name << " oldAmount=" << before << " addedAmount=" << line.amount
                    << " newAmount=" << kept.amount;
                qCDebug(lcGuided).noquote().nospace()
                    << "[LAB_GUIDED_POPUP_WAFTER_REFERENCE_LINE] referenceId=" << style.id << " name=" << ingredient.name
                    << " amount=" << line.amount << " catalogIndex=" << index;
            } else {
                qCDebug(lcGuided).noquote().nospace()
                    << "[LAB_GUIDED_REFERENCE_PLAN_MERGE] referenceId=" << style.id << " index=" << index
                    << " name=" << ingredient.name << " before=" << before << " added=" << line.amount
                    << " after=" << kept.amount << " kind=" << kind;
            }
            return;
        }
        // The size before the append is the position the new line is about to get, so this has to
        // come first.
        acc.byIndex.insert(index, acc.lines.size());
        acc.lines.append({index, alias, ingredient.name, line.amount, line.liquid});
        qCDebug(lcGuided).noquote().nospace()
            << "[LAB_GUIDED_REFERENCE_PLAN_LINE] referenceId=" << style.id << " kind=" << kind
            << " requestedAmount=" << line.amount << " resolved=" << ingredient.name << " catalogIndex=" << index
            << " name=" << ingredient.name;
        if (baseStyle && !line.liquid) {
            qCDebug(lcGuided).noquote().nospace()
                << "[LAB_GUIDED_POPUP_WAFTER_REFERENCE_LINE] referenceId=" << style.id << " name=" << ingredient.name
                << " amount=" << line.amount << " catalogIndex=" << index;
        }
    };

    // Used once for dry and once for liquid lines, each time with a new Accumulated, so a dry line
    // and a liquid line are never merged with each other.
    auto resolveLines = [&](const QList<GuidedReferenceLine> &lines, bool liquid) {
        Accumulated acc;
        for (const GuidedReferenceLine &line : lines) {
            // A line whose own flag disagrees with the list being resolved is skipped without a
            // message.
            if (line.liquid != liquid)
                continue;
            const QString alias = firstAlias(line);
            int index = -1;
            // In a base style, the plain pop-up base gets its own search first; the general alias
            // search is the fallback when that finds nothing.
            if (!liquid && baseStyle && guidedIsPopupPlainBaseLine(line))
                index = guidedFindPopupBaseCandidate(catalog, line.aliases);
            if (index < 0)
                index = guidedResolveReferenceAlias(catalog, line.aliases, liquid, style);
            if (index < 0) {
                qCWarning(lcGuided).noquote().nospace()
                    << "[LAB_GUIDED_REFERENCE_PLAN_LINE_MISSING] referenceId=" << style.id
                    << " aliases=" << line.aliases.join(QLatin1Char('|')) << " amount=" << line.amount;
                continue;
            }
            // Needed although the alias search has checks of its own: a row from
            // guidedFindPopupBaseCandidate has not passed through guidedAcceptReferenceCandidate,
            // and an alias naming airball would be let through there.
            if (!liquid && baseStyle && guidedIsBuoyancyMaterialText(catalog.searchText(index))) {
                qCWarning(lcGuided).noquote().nospace()
                    << "[LAB_GUIDED_POPUP_WAFTER_REFERENCE_AIRBALL_BLOCKED] referenceId=" << style.id
                    << " name=" << catalog.at(index).name;
                continue;
            }
            // Written as a negation so that a NaN amount is skipped as well as zero and negative
            // ones.
            if (!(line.amount > 0.0)) {
                qCWarning(lcGuided).noquote().nospace()
                    << "[LAB_GUIDED_REFERENCE_ZERO_AMOUNT_SKIPPED] referenceId=" << style.id << " alias=" << alias
                    << " resolved=" << catalog.at(index).name;
                continue;
            }
            addLine(acc, line, index, alias);
        }
        // Puts the lines in catalog order instead of the style's order. This ends the use of
        // `byIndex`, whose positions no longer fit afterwards. Merging has left each catalog index
        // once, so no ties remain.
        std::stable_sort(acc.lines.begin(), acc.lines.end(),
                         [](const GuidedReferencePlanLine &a, const GuidedReferencePlanLine &b) {
                             return a.catalogIndex < b.catalogIndex;
                         });
        return acc.lines;
    };

    plan.dryLines = resolveLines(style.dryLines, false);
    plan.liquidLines = resolveLines(style.liquidLines, true);
    // Only dry lines count towards the total. The sum must exist before the cap runs, since the
    // cap replaces it only when it changes amounts.
    for (const GuidedReferencePlanLine &line : std::as_const(plan.dryLines))
        plan.dryTotal += line.amount;

    guidedApplyWafterBaseCap(plan);

    // Allows 1 g either way around 1000 g. A total of zero, as in a plan with no dry lines, is not
    // reported here.
    if (plan.dryTotal > 1e-6 && (plan.dryTotal < 999.0 || plan.dryTotal > 1001.0)) {
        qCWarning(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_PLAN_DRY_TOTAL_BAD] referenceId="
                                                << plan.referenceId << " dryTotal=" << plan.dryTotal;
    }
    if (baseStyle) {
        qCDebug(lcGuided).noquote().nospace()
            << "[LAB_GUIDED_REFERENCE_EXACT_FORMULA_RESOLVED] referenceId=" << plan.referenceId
            << " dryLines=" << plan.dryLines.size() << " dryTotal=" << plan.dryTotal
            << " liquidSuggestions=" << plan.liquidLines.size();
        // Base styles have a tighter limit of 0.5 g: a total of 999.4 g passes the check above but
        // is reported here. An empty base plan is reported too.
        if (std::abs(plan.dryTotal - 1000.0) > 0.5) {
            qCWarning(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_EXACT_FORMULA_NOT_1000] referenceId="
                                                    << plan.referenceId << " dryTotal=" << plan.dryTotal;
        }
    }
    // One resolved dry line is enough, even if others were dropped; a plan with liquids alone is
    // not valid.
    plan.valid = !plan.dryLines.isEmpty();
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_PLAN_SUMMARY] referenceId=" << plan.referenceId
                                          << " dryLineCount=" << plan.dryLines.size()
                                          << " liquidLineCount=" << plan.liquidLines.size()
                                          << " dryTotal=" << plan.dryTotal << " valid=" << int(plan.valid);
    return plan;
}

// The pipe separates the fields of a line key, so it must not occur inside one. The second
// simplified() closes the gaps left by the replacement: "A | B" becomes "a b".
QString guidedLineKeyPart(const QString &text)
{
    QString part = text.trimmed().toLower().simplified();
    part.replace(QLatin1Char('|'), QLatin1Char(' '));
    return part.simplified();
}

// Builds a text key such as "wafter_base_default|2|semolina|semolina|150.0|dry". The catalog index
// is only logged and not part of the key, so reordering the catalog leaves keys unchanged. The
// line number is part of it and tells otherwise equal lines apart, so a line that moves gets a new
// key.
QString guidedReferenceLineKey(const QString &referenceId, int lineNumber, const GuidedReferencePlanLine &line)
{
    // One decimal is kept, so 12.34 and 12.31 both enter the key as "12.3" and tiny differences do
    // not change it.
    const double rounded = std::round(line.amount * 10.0) / 10.0;
    // The arguments are passed in one call, which substitutes them in a single pass; a "%1" inside
    // a name would not be replaced again, as it could be with chained calls.
    const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                            .arg(guidedLineKeyPart(referenceId), QString::number(lineNumber),
                                 guidedLineKeyPart(line.alias), guidedLineKeyPart(line.name),
                                 QString::number(rounded, 'f', 1),
                                 line.liquid ? QStringLiteral("liquid") : QStringLiteral("dry"));
    if (diagnosticSwitchSet("QVN_DEBUG_GUIDED_BUILDER")) {
        qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_LINE_KEY] referenceId=" << referenceId
                                              << " lineNumber=" << lineNumber << " catalogIndex=" << line.catalogIndex
                                              << " key=" << key;
    }
    return key;
}

// Returns a copy in which dry lines of the same identity are added together; the given plan and
// the copied liquid lines stay as they were. The first line of a group keeps its place, name and
// alias and takes on the grams of the later ones. `reason` only labels the log messages.
GuidedReferencePlan guidedMergeDuplicateReferenceLines(const GuidedReferencePlan &plan, const GuidedCatalog &catalog,
                                                       const QString &reason)
{
    GuidedReferencePlan result = plan;
    result.dryLines.clear();
    double beforeTotal = 0.0;
    for (const GuidedReferencePlanLine &line : plan.dryLines) {
        // Amounts that are not finite are left out here and in the total after merging, so the two
        // sums can be compared.
        if (std::isfinite(line.amount))
            beforeTotal += line.amount;
    }
    const qsizetype catalogSize = catalog.size();
    // Maps an identity to its position in `result.dryLines`. That list is only appended to during
    // the loop, so the positions stay right.
    QHash<QString, qsizetype> kept;
    int merged = 0;
    for (const GuidedReferencePlanLine &line : plan.dryLines) {
        // Passed on unmerged, because adding a NaN or infinite amount would spoil the good line it
        // joined.
        if (!std::isfinite(line.amount) || line.amount < 0.0) {
            qCDebug(lcGuided).noquote().nospace()
                << "[LAB_GUIDED_REFERENCE_MERGE_DUPLICATE_SKIPPED] reason=" << reason
                << " skipReason=invalid_amount name=" << line.name << " amount=" << line.amount;
            result.dryLines.append(line);
            continue;
        }
        QString identity;
        const QString nameKey = line.name.trimmed().toLower().simplified();
        const QString aliasKey = line.alias.trimmed().toLower().simplified();
        // A valid catalog index is the strongest identity, then the name, then the alias. The
        // prefixes keep the kinds apart: a line with a valid index does not merge with one known
        // only by its name, even if the names agree.
        if (line.catalogIndex >= 0 && line.catalogIndex < catalogSize)
            identity = QStringLiteral("idx:%1").arg(line.catalogIndex);
        else if (!nameKey.isEmpty())
            identity = QStringLiteral("name:%1").arg(nameKey);
        else if (!aliasKey.isEmpty())
            identity = QStringLiteral("alias:%1").arg(aliasKey);
        // Lines with neither index, name nor alias are kept separate; a shared empty key would add
        // unrelated lines together.
        if (identity.isEmpty()) {
            qCDebug(lcGuided).noquote().nospace()
                << "[LAB_GUIDED_REFERENCE_MERGE_DUPLICATE_SKIPPED] reason=" << reason
                << " skipReason=empty_identity amount=" << line.amount;
            result.dryLines.append(line);
            continue;
        }
        const auto found = kept.constFind(identity);
        if (found == kept.constEnd()) {
            kept.insert(identity, result.dryLines.size());
            result.dryLines.append(line);
            continue;
        }
        GuidedReferencePlanLine &base = result.dryLines[*found];
        const double before = base.amount;
        base.amount += line.amount;
        ++merged;
        qCDebug(lcGuided).noquote().nospace()
            << "[LAB_GUIDED_REFERENCE_MERGE_DUPLICATE_LINE] reason=" << reason << " key=" << identity
            << " baseName=" << base.name << " addedName=" << line.name << " baseAmountBefore=" << before
            << " addedAmount=" << line.amount << " baseAmountAfter=" << base.amount;
    }
    // Replaces the total copied from the input plan, which may not match its lines.
    result.dryTotal = 0.0;
    for (const GuidedReferencePlanLine &line : std::as_const(result.dryLines)) {
        if (std::isfinite(line.amount))
            result.dryTotal += line.amount;
    }
    qCDebug(lcGuided).noquote().nospace()
        << "[LAB_GUIDED_REFERENCE_MERGE_DUPLICATES_SUMMARY] reason=" << reason << " beforeLines=" << plan.dryLines.size()
        << " afterLines=" << result.dryLines.size() << " beforeDryTotal=" << beforeTotal
        << " afterDryTotal=" << result.dryTotal << " mergedCount=" << merged;
    // Merging only moves grams between lines, so the sums should differ by no more than rounding.
    // A larger gap is logged, and the result is returned all the same.
    if (std::abs(beforeTotal - result.dryTotal) > 0.5) {
        qCWarning(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_MERGE_DRY_TOTAL_CHANGED] reason=" << reason
                                                << " beforeDryTotal=" << beforeTotal
                                                << " afterDryTotal=" << result.dryTotal;
    }
    return result;
}

// Checks the dry lines only and stops at the first match; the matched name serves the log message
// alone.
bool guidedPlanHasDryEggPopupBase(const GuidedReferencePlan &plan)
{
    QString matched;
    bool detected = false;
    for (const GuidedReferencePlanLine &line : plan.dryLines) {
        // Name and alias are searched together, so a line counts even if only its alias mentions
        // the egg powder. The lower-casing is required by guidedIsEggPowderText.
        const QString text = (line.name + QLatin1Char(' ') + line.alias).trimmed().toLower();
        if (!text.isEmpty() && guidedIsEggPowderText(text)) {
            matched = line.name;
            detected = true;
            break;
        }
    }
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_DRY_EGG_POPUP_BASE_DETECTED] referenceId=" << plan.referenceId
                                          << " matchedName=" << matched << " detected=" << int(detected);
    return detected;
}
