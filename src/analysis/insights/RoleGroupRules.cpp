/*
 * Turns an ingredient's category text, tags and key words into weighted role groups by fixed rules
 * tried from top to bottom. The first match answers, so the order of the tests is part of the
 * result. An empty split or text hands the question on, as roleSplitFallback does when it goes
 * from the key words to the tags. The table and the white space pattern are built on first use and
 * only read afterwards.
 */
#include "analysis/insights/RoleGroupRules.h"

#include "catalog/IngredientIntelligence.h"
#include "core/KeywordMatch.h"

#include <QRegularExpression>

namespace {

RoleGroupSplit single(const char *group)
{
    return {{QString::fromLatin1(group), 1.0}};
}

RoleGroupSplit pair(const char *a, double wa, const char *b, double wb)
{
    return {{QString::fromLatin1(a), wa}, {QString::fromLatin1(b), wb}};
}

// Tags are compared whole and with case: "fishmeal" or "Fish" does not satisfy "fish".
bool hasTag(const QStringList &tags, std::initializer_list<const char *> wanted)
{
    for (const char *t : wanted) {
        if (tags.contains(QLatin1String(t)))
            return true;
    }
    return false;
}

} // namespace

// 200 g over protein 0.7 and binder 0.3 adds 140 g and 60 g. An empty split books nothing, so a
// caller that must keep the amount has to test for that first.
void distributeOverSplit(RoleGroupMap &map, const RoleGroupSplit &split, double amount)
{
    for (const auto &entry : split)
        map[entry.first] += amount * entry.second;
}

QString normalizeRoleCategoryKey(const QString &text)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    QString s = text.toLower().trimmed();
    s.replace(whitespace, QStringLiteral(" "));
    return s;
}

const QHash<QString, RoleGroupSplit> &roleGroupCategoryTable()
{
    // A function-local static is initialised exactly once even when several
    // analysis threads arrive together.
    static const QHash<QString, RoleGroupSplit> table = [] {
        // The weights of a row add up to 1, except for "hookbait tech": its single weight of 0.05
        // lets 100 g count as only 5 g of additive, and the rest goes to no group.
        const QList<QPair<const char *, RoleGroupSplit>> rows = {
            {"milk protein", single("protein")},
            {"marine protein", single("protein")},
            {"plant protein", pair("protein", 0.7, "binder", 0.3)},
            {"binder", single("binder")},
            {"cereal", pair("cereal", 0.65, "binder", 0.35)},
            {"birdfood", single("birdfood")},
            {"liquid food", single("soluble")},
            {"additive", pair("soluble", 0.5, "additive", 0.5)},
            {"flavour", pair("soluble", 0.8, "additive", 0.2)},
            {"flavor", pair("soluble", 0.8, "additive", 0.2)},
            {"oil", single("oil")},
            {"hookbait tech", {{QStringLiteral("additive"), 0.05}}},
            {"fibers", single("fiber")},
            {"fiber", single("fiber")},
            {"fibre", single("fiber")},
        };
        QHash<QString, RoleGroupSplit> built;
        // The keys pass through the same normalisation as the text looked up later, otherwise the
        // exact lookup would miss. A key listed twice would keep its last row.
        for (const auto &row : rows)
            built.insert(normalizeRoleCategoryKey(QString::fromLatin1(row.first)), row.second);
        return built;
    }();
    return table;
}

QString roleCategoryText(const IngredientIntelligence *entry, const QString &lookupKey,
                         const QHash<QString, QString> *catalogCategories)
{
    QString category = entry ? entry->category.trimmed() : QString();
    if (category.isEmpty() && catalogCategories)
        category = catalogCategories->value(lookupKey).trimmed();
    return category;
}

RoleGroupSplit roleSplitForCategory(const QString &normalizedCategoryKey)
{
    return roleGroupCategoryTable().value(normalizedCategoryKey);
}

QString roleGroupFromTags(const QStringList &tags)
{
    // Tested first, so a line tagged "popup" and "milk" is cereal, not protein. No rule here names
    // "binder": a line with that tag alone gets an empty text and is left to the other rule sets.
    if (hasTag(tags, {"popup", "base"}))
        return QStringLiteral("cereal");
    if (hasTag(tags, {"protein", "marine", "milk", "fish", "krill"}))
        return QStringLiteral("protein");
    if (hasTag(tags, {"birdfood"}))
        return QStringLiteral("birdfood");
    if (hasTag(tags, {"yeast", "extract", "hydrolysate", "soluble", "liver"}))
        return QStringLiteral("soluble");
    if (hasTag(tags, {"oil", "fat"}))
        return QStringLiteral("oil");
    if (hasTag(tags, {"fiber", "fibre"}))
        return QStringLiteral("fiber");
    return QString();
}

RoleGroupSplit roleSplitFromKeywords(const QString &lookupKey, const QString &name,
                                     RecipeLineType lineType)
{
    const QString k = lookupKey.toLower();
    const QString n = name.toLower();
    // A word is "in" when the key or the name holds it. Most words are stems
    // and match anywhere; the ones below that sit inside unrelated words match
    // only as a word or at a word start ("oil" in "boilie", "guar" in
    // "guarana", "rye" in "dryer", "rice" in "liquorice", "wheat" in "buckwheat").
    const auto in = [&k, &n](const char *w) {
        return k.contains(QLatin1String(w)) || n.contains(QLatin1String(w));
    };
    const auto inAny = [&in](std::initializer_list<const char *> words) {
        for (const char *w : words) {
            if (in(w))
                return true;
        }
        return false;
    };
    const auto wordIn = [&k, &n](const char16_t *w, KeywordMatchMode mode) {
        return matchesKeyword(k, w, mode) || matchesKeyword(n, w, mode);
    };
    const bool soy = wordIn(u"soy", KeywordMatchMode::WordStart);
    const bool flour = in("flour");
    const bool lineDry = lineType == RecipeLineType::Dry;
    const bool lineLiquidOrFlavour = lineType == RecipeLineType::Liquid || lineType == RecipeLineType::Flavour;

    if (soy && flour)
        return pair("protein", 0.6, "binder", 0.4);
    if (in("semolina"))
        return pair("binder", 0.85, "cereal", 0.15);
    // Wheat and rice flour must be tested before the general flour rule below, which would answer
    // cereal 0.7 and binder 0.3 instead of binder 0.85 and cereal 0.15.
    if ((wordIn(u"wheat", KeywordMatchMode::WordStart) && flour)
        || matchesKeyword(n, u"wheat flour", KeywordMatchMode::WordStart)
        || matchesKeyword(k, u"wheat_flour", KeywordMatchMode::WordStart))
        return pair("binder", 0.85, "cereal", 0.15);
    if ((wordIn(u"rice", KeywordMatchMode::WordStart) && flour)
        || matchesKeyword(n, u"rice flour", KeywordMatchMode::WordStart)
        || matchesKeyword(k, u"rice_flour", KeywordMatchMode::WordStart))
        return pair("binder", 0.85, "cereal", 0.15);
    if (inAny({"fishmeal", "fish_meal"}))
        return single("protein");
    if (inAny({"casein", "caseinate", "whey", "lactalbumin", "egg_albumin"})
        || n.contains(QLatin1String("egg albumin")))
        return single("protein");
    // Plain "albumin" is protein only on a dry line or with "powder" in the key. On other lines it
    // falls through, and the egg rule below leaves it out as well.
    if (in("albumin") && (lineDry || k.contains(QLatin1String("powder"))))
        return single("protein");
    // Depends on the line type: a liquid "egg" is binder, while a dry "egg powder" passes this
    // rule and gets no answer from the key words.
    if (lineLiquidOrFlavour && in("egg") && !in("albumin"))
        return single("binder");
    if (flour && !soy)
        return pair("cereal", 0.7, "binder", 0.3);
    if (inAny({"binder", "locust"}) || wordIn(u"guar", KeywordMatchMode::WholeWord))
        return single("binder");
    // Stands before the soluble words, so "krill hydrolysate" is protein rather than soluble.
    if (inAny({"protein", "krill"}))
        return single("protein");
    if (inAny({"cereal", "maize", "barley"}) || wordIn(u"corn", KeywordMatchMode::WordStart)
        || wordIn(u"rye", KeywordMatchMode::WholeWord))
        return pair("cereal", 0.65, "binder", 0.35);
    if (inAny({"birdfood", "hemp"}))
        return single("birdfood");
    // Stands before the oil rule, so "cod liver oil" is soluble because of "liver".
    if (inAny({"yeast", "extract", "hydrolysate", "liver", "soluble"}))
        return single("soluble");
    if (wordIn(u"oil", KeywordMatchMode::WordStart))
        return single("oil");
    if (inAny({"fiber", "fibre"}))
        return single("fiber");
    if (inAny({"additive", "flavour", "flavor", "sweetener"}))
        return single("additive");
    return {};
}

RoleGroupSplit roleSplitFromTags(const QStringList &tags)
{
    // With a protein tag the cereal tags no longer matter; only a binder tag beside it changes the
    // answer, to protein 0.55 and binder 0.45.
    const bool p = hasTag(tags, {"protein", "marine", "milk", "fish", "krill"});
    const bool b = hasTag(tags, {"binder"});
    const bool c = hasTag(tags, {"cereal", "semolina", "flour"});
    if (p && !b)
        return single("protein");
    if (p && b)
        return pair("protein", 0.55, "binder", 0.45);
    if (b && c)
        return pair("binder", 0.5, "cereal", 0.5);
    // A binder tag without cereal tags still gives the larger part to cereal: 100 g adds 45 g of
    // binder and 55 g of cereal.
    if (b)
        return pair("binder", 0.45, "cereal", 0.55);
    if (c)
        return pair("cereal", 0.65, "binder", 0.35);
    if (hasTag(tags, {"birdfood"}))
        return single("birdfood");
    if (hasTag(tags, {"yeast", "extract", "hydrolysate", "soluble", "liver"}))
        return single("soluble");
    if (hasTag(tags, {"oil", "fat"}))
        return single("oil");
    if (hasTag(tags, {"fiber", "fibre"}))
        return single("fiber");
    if (hasTag(tags, {"additive", "flavour", "sweetener"}))
        return single("additive");
    return {};
}

RoleGroupSplit roleSplitFallback(const QString &lookupKey, const QString &name,
                                 const QStringList &tags, RecipeLineType lineType)
{
    // Key words win over tags: a line named "barley" and tagged "fish" is cereal and binder, not
    // protein.
    const RoleGroupSplit byKeywords = roleSplitFromKeywords(lookupKey, name, lineType);
    return byKeywords.isEmpty() ? roleSplitFromTags(tags) : byKeywords;
}
