/*
 * Recognises the pop-up base mix in free text, searches the catalog for it and pins a wafter
 * version to a single line of it. The text tests are substring checks; the catalog search uses
 * them to drop buoyancy materials and to pick a fallback when no alias matches. Pinning looks
 * through the version's own lines first and turns to the catalog only when none matches, so an
 * existing line keeps its name and id. The only data kept between calls is a constant alias list.
 */
#include "guided/GuidedPopupBase.h"

#include "core/RecipeVersion.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedIngredientTests.h"

#include <QtGlobal>

#include <algorithm>

namespace {

constexpr double kWafterBaseGramsPerKg = 300.0;

// Case-insensitive so that long search texts need no lower-cased copy.
bool containsAll(const QString &text, std::initializer_list<QLatin1String> words)
{
    // These are plain substring tests: the words may stand in any order and also match inside
    // longer words.
    return std::all_of(words.begin(), words.end(),
                       [&text](QLatin1String word) { return text.contains(word, Qt::CaseInsensitive); });
}

bool containsAny(const QString &text, std::initializer_list<QLatin1String> words)
{
    return std::any_of(words.begin(), words.end(),
                       [&text](QLatin1String word) { return text.contains(word, Qt::CaseInsensitive); });
}

void logResolve(const QString &alias, const QString &candidate, bool accepted, const char *reason)
{
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_POPUP_BASE_RESOLVE] alias=" << alias
                                          << " candidate=" << candidate << " accepted=" << int(accepted)
                                          << " reason=" << reason;
}

/** Score of a plain egg base by its lower-cased name: both egg words best, then whole egg, then egg powder. */
int plainEggBaseScore(const QString &nameLower)
{
    const bool eggPowder = nameLower.contains(QLatin1String("egg powder"));
    const bool wholeEgg = nameLower.contains(QLatin1String("whole egg"));
    // Candidates are accepted by their search text, so the name itself may hold no egg word at
    // all; such a name starts from 10.
    int score = 10;
    if (eggPowder && wholeEgg)
        score = 100;
    else if (wholeEgg)
        score = 60;
    else if (eggPowder)
        score = 50;
    // The bonus comes on top of the egg score: "popup plain base mix with whole egg powder" holds
    // both egg words and reaches 100 + 30 = 130, while "popup plain base mix" gets 10 + 30 = 40
    // and stays below a bare "whole egg" name at 60.
    if (nameLower.contains(QLatin1String("popup plain")))
        score += 30;
    return score;
}

} // namespace

QString guidedNormalizeAliasText(const QString &text)
{
    QString out = text.trimmed().toLower();
    // Separators must become blanks before the runs are collapsed, because they create new runs:
    // "pop-up / plain_base" first turns into "pop up", three blanks, "plain base".
    for (QChar separator : {QLatin1Char('-'), QLatin1Char('/'), QLatin1Char(','), QLatin1Char('_')})
        out.replace(separator, QLatin1Char(' '));
    // One pass replaces pairs without looking at its own result, so three blanks become two; the
    // loop repeats until no pair is left.
    while (out.contains(QLatin1String("  ")))
        out.replace(QLatin1String("  "), QLatin1String(" "));
    return out;
}

bool guidedIsBuoyancyMaterialText(const QString &text)
{
    if (text.contains(QLatin1String("airball"), Qt::CaseInsensitive))
        return true;
    // Foam needs a second word, and cork alone is not enough either: "cork foam" and "cork dust"
    // match, "cork" does not.
    if (text.contains(QLatin1String("foam"), Qt::CaseInsensitive)
        && containsAny(text, {QLatin1String("buoyancy"), QLatin1String("cork")}))
        return true;
    return containsAll(text, {QLatin1String("cork"), QLatin1String("dust")});
}

bool guidedIsPopupBaseMixText(const QString &text)
{
    // After normalising, "Pop-up" reads "pop up" while "Popup" stays one word, which is why the
    // phrases below come in both spellings.
    const QString normalized = guidedNormalizeAliasText(text);
    if (normalized.isEmpty())
        return false;
    if (containsAny(normalized, {QLatin1String("popup plain base mix"), QLatin1String("pop up plain base mix"),
                                 QLatin1String("popup base mix"), QLatin1String("pop up base mix"),
                                 QLatin1String("whole egg powder popup base")}))
        return true;
    // Accepts the words when they are scattered, as in "whole egg powder for popup base", which
    // holds none of the fixed phrases.
    return containsAll(normalized, {QLatin1String("whole egg powder"), QLatin1String("popup"), QLatin1String("base")});
}

bool guidedIsPopupPlainEggBaseText(const QString &searchText)
{
    return containsAll(searchText, {QLatin1String("popup"), QLatin1String("plain"), QLatin1String("base")})
           && containsAny(searchText, {QLatin1String("whole egg"), QLatin1String("egg powder"), QLatin1String("wholeegg")});
}

int guidedFindPopupBaseCandidate(const GuidedCatalog &catalog, const QStringList &aliases)
{
    if (catalog.isEmpty() || aliases.isEmpty())
        return -1;
    QStringList ordered;
    for (const QString &alias : aliases) {
        if (!alias.trimmed().isEmpty())
            ordered.append(alias.trimmed());
    }
    // The most specific name first: "… with Whole Egg Powder" before the bare "Popup Plain Base Mix".
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });

    // Aliases form the outer loop, so a longer alias wins over a shorter one even if its item
    // comes later in the catalog. Among items matching the same alias, the first with an accepted
    // form is returned.
    for (const QString &alias : std::as_const(ordered)) {
        for (qsizetype i = 0; i < catalog.size(); ++i) {
            const Ingredient &ingredient = catalog.at(i);
            const QString name = ingredient.name.trimmed();
            // The buoyancy test reads the whole search text, so an item can be dropped here
            // although its name equals an alias.
            if (name.isEmpty() || guidedIsBuoyancyMaterialText(catalog.searchText(i)))
                continue;
            const QString id = ingredient.id.trimmed();
            // The whole string has to be equal, not just contained. Names and ids are both
            // compared, so one alias list can mix the two; an empty id is left out.
            const bool named = name.compare(alias, Qt::CaseInsensitive) == 0
                               || (!id.isEmpty() && id.compare(alias, Qt::CaseInsensitive) == 0);
            if (!named)
                continue;
            if (guidedFormMatches(ingredient, catalog.searchText(i), false)) {
                logResolve(alias, ingredient.name, true, "exact");
                return int(i);
            }
            // A rejected form does not end the search: later items and shorter aliases still get
            // their turn.
            logResolve(alias, ingredient.name, false, "formRejectExact");
        }
    }

    // From here on the aliases no longer influence the choice; they are joined only for the debug
    // line.
    const QString joined = aliases.join(QLatin1Char('|'));
    int best = -1;
    // Starts below the lowest possible score of 10, so the first candidate that passes the tests
    // is taken.
    int bestScore = -1;
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        const Ingredient &ingredient = catalog.at(i);
        const QString &search = catalog.searchText(i);
        if (guidedIsBuoyancyMaterialText(search) || !guidedIsPopupPlainEggBaseText(search)
            || !guidedFormMatches(ingredient, search, false))
            continue;
        const int score = plainEggBaseScore(ingredient.name.toLower());
        // Strictly greater, so on equal scores the item that comes first in the catalog stays.
        if (score > bestScore) {
            best = int(i);
            bestScore = score;
        }
    }
    if (best >= 0) {
        logResolve(joined, catalog.at(best).name, true, "popupPlainCandidate");
        return best;
    }
    logResolve(joined, QStringLiteral("-"), false, "noCandidate");
    return -1;
}

int guidedFindPopupPlainBaseMix(const GuidedCatalog &catalog)
{
    if (catalog.isEmpty())
        return -1;
    // The exact comparison does not normalise separators, so "Popup" and "Pop-up" need their own
    // entries, as do the underscore ids.
    static const QStringList aliases{QStringLiteral("Popup Plain Base Mix with Whole Egg Powder"),
                                     QStringLiteral("Pop-up Plain Base Mix with Whole Egg Powder"),
                                     QStringLiteral("Popup Plain Base Mix"),
                                     QStringLiteral("Pop-up Plain Base Mix"),
                                     QStringLiteral("popup_plain_base_mix_with_whole_egg_powder"),
                                     QStringLiteral("popup_plain_base_mix")};
    return guidedFindPopupBaseCandidate(catalog, aliases);
}

void ensureGuidedWafterBaseLine(RecipeVersion &version, const GuidedCatalog &catalog, const QString &recipeName)
{
    const int beforeCount = int(version.items.size());
    QList<int> matches;
    double beforeAmount = 0.0;
    for (int i = 0; i < version.items.size(); ++i) {
        const RecipeLine &line = version.items.at(i);
        // Id and name are tested as one text, so either can identify the line. Normalising makes
        // the id "popup_plain_base_mix" match as "popup plain base mix".
        if (guidedIsPopupBaseMixText(line.ingredientId + QLatin1Char(' ') + line.name)) {
            matches.append(i);
            beforeAmount += line.gramsPerKg;
        }
    }

    QString action;
    if (matches.isEmpty()) {
        RecipeLine base;
        // Stays -1 even when the catalog search succeeds; the new line then carries the item's
        // name and id but not its index.
        base.ingredientIndex = -1;
        base.type = RecipeLineType::Dry;
        base.gramsPerKg = kWafterBaseGramsPerKg;
        const int index = guidedFindPopupPlainBaseMix(catalog);
        if (index >= 0) {
            base.name = catalog.at(index).name;
            base.ingredientId = catalog.at(index).id;
            action = QStringLiteral("add_from_catalog");
        } else {
            base.name = QStringLiteral("Popup Plain Base Mix with Whole Egg Powder");
            base.ingredientId = QStringLiteral("popup_plain_base_mix_with_whole_egg_powder");
            action = QStringLiteral("add_fallback_catalog_missing");
        }
        version.items.prepend(base);
    } else {
        for (qsizetype m = matches.size() - 1; m >= 1; --m)
            version.items.removeAt(matches.at(m));
        // The amount is overwritten, not added up: lines of 200 and 150 g/kg end as one line of
        // 300.
        version.items[matches.first()].gramsPerKg = kWafterBaseGramsPerKg;
        // The action only feeds the debug line. qFuzzyCompare is relative and unsuitable when a
        // value is zero, hence the 1.0 added to both sides.
        if (matches.size() > 1)
            action = QStringLiteral("remove_duplicates");
        else
            action = qFuzzyCompare(beforeAmount + 1.0, kWafterBaseGramsPerKg + 1.0) ? QStringLiteral("kept_ok")
                                                                                    : QStringLiteral("kept_fixed");
    }

    // `matches` still holds the positions from before the erasing, so only its size may be used
    // here.
    qCDebug(lcGuided).noquote().nospace() << "[GUIDED_WAFTER_BASE_LOCK] " << "recipeName=" + recipeName
                                << " beforeCount=" << beforeCount << " foundExisting=" << int(!matches.isEmpty())
                                << " duplicateCount=" << (matches.size() > 1 ? matches.size() - 1 : 0)
                                << " beforeAmount=" << beforeAmount << " afterAmount=" << kWafterBaseGramsPerKg
                                << ' ' << "action=" + action << " finalAmount=" << kWafterBaseGramsPerKg;
}
