/*
 * Turns ingredient ids and names into lists of lookup keys and compares such lists to decide
 * whether two ingredients may be the same. Text first passes through canonicalIngredientKey, then
 * the alias tables, a sorted-word variant and shortened prefixes widen the list. The tables are
 * built once on first use and never change afterwards. Key lists hold no duplicates and keep the
 * order of insertion, with a preferred id ahead of the text's own key. Scoring rests on the
 * longest key two lists share, plus bonuses for equal names and compatible kinds.
 */
#include "IngredientIdentity.h"

#include "CanonicalIngredientKey.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Legacy and alternative spellings of catalog ids, keyed by canonical key. Only
// texts that no catalog row uses as its id may appear on the left, and only real
// catalog ids on the right: two rows must never be merged into one identity
// (predigested_marine_meal and pre_digested_fishmeal are different products), and
// a text must never be renamed to an id that no row carries.
const QHash<QString, QString> &preferredCanonicalIds()
{
    // The left-hand texts must already be in canonical form, because lookups use the output of
    // canonicalIngredientKey.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        t.reserve(14);
        t.insert(QStringLiteral("egg_albumin_egg_white_protein"), QStringLiteral("egg_albumin"));
        t.insert(QStringLiteral("fishmeal_predigested"), QStringLiteral("pre_digested_fishmeal"));
        t.insert(QStringLiteral("csl_corn_steep_liquor"), QStringLiteral("corn_steep_liquor_liquid"));
        t.insert(QStringLiteral("corn_steep_liquor"), QStringLiteral("corn_steep_liquor_liquid"));
        t.insert(QStringLiteral("betaine_hcl_betaine_hydrochloride"), QStringLiteral("betaine_hcl"));
        t.insert(QStringLiteral("squid_stimulant"), QStringLiteral("squid_stim"));
        t.insert(QStringLiteral("squid_flavor"), QStringLiteral("squid_flavour"));
        t.insert(QStringLiteral("pop_up_base_mix"), QStringLiteral("popup_plain_base_mix"));
        t.insert(QStringLiteral("popup_base_mix"), QStringLiteral("popup_plain_base_mix"));
        t.insert(QStringLiteral("weizenkeimehl"), QStringLiteral("wheat_germ_meal"));
        t.insert(QStringLiteral("anchovy_mehl"), QStringLiteral("anchovy_meal"));
        t.insert(QStringLiteral("plankton_hydro"), QStringLiteral("plankton_hydro_calanus_liquid"));
        t.insert(QStringLiteral("super_red_haiths"), QStringLiteral("haiths_super_red"));
        t.insert(QStringLiteral("spanish_pepper_rrr_haiths"), QStringLiteral("spanish_pepper_rrr"));
        return t;
    }();
    return table;
}

// The legacy ids known for certain to denote another catalog id; only these may
// replace a stored id or resolve an id to another ingredient.
const QHash<QString, QString> &provenAliases()
{
    // Each pair here also stands in the preferred table. That wider table shapes search keys,
    // while this one feeds provenAliasId and exactIdKeys.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        t.reserve(3);
        t.insert(QStringLiteral("plankton_hydro"), QStringLiteral("plankton_hydro_calanus_liquid"));
        t.insert(QStringLiteral("super_red_haiths"), QStringLiteral("haiths_super_red"));
        t.insert(QStringLiteral("spanish_pepper_rrr_haiths"), QStringLiteral("spanish_pepper_rrr"));
        return t;
    }();
    return table;
}

// Names that denote a whole group of products rather than one ingredient, in canonical form.
const QSet<QString> &genericFamilyNames()
{
    static const QSet<QString> names = {
        QStringLiteral("milk_protein"), QStringLiteral("yeast_extract"),
        QStringLiteral("fish_hydrolysate"), QStringLiteral("fish_hydrolysates"),
        QStringLiteral("whey_protein"), QStringLiteral("casein"),
        QStringLiteral("amino_acids"), QStringLiteral("amino_acid"),
        QStringLiteral("fish_meal"), QStringLiteral("fishmeal"),
        QStringLiteral("krill_meal"), QStringLiteral("hydrolysate"),
        QStringLiteral("protein"), QStringLiteral("binder"),
        QStringLiteral("flavour"), QStringLiteral("flavor"),
        QStringLiteral("whey"), QStringLiteral("marine_protein"),
        QStringLiteral("birdfood"), QStringLiteral("base_mix"),
        QStringLiteral("red_liver"), QStringLiteral("liver"),
        QStringLiteral("yeast"),
    };
    return names;
}

// Broad "<source>_protein" names without a processing word are families too.
bool isGenericProteinName(const QString &key)
{
    if (!key.endsWith(QLatin1String("_protein")))
        return false;
    if (key.contains(QLatin1String("concentrate")) || key.contains(QLatin1String("isolate"))
        || key.contains(QLatin1String("hydrolys")))
        return false;
    // Just these four count, so "pea_protein" is not treated as a family.
    return key == QLatin1String("milk_protein") || key == QLatin1String("whey_protein")
        || key == QLatin1String("egg_protein") || key == QLatin1String("plant_protein");
}

// Sorting the words gives texts with the same words in another order a common key: "meal_krill"
// and "krill_meal" both become "krill_meal". A single word yields an empty string, which
// appendIfAbsent ignores.
QString wordOrderVariant(const QString &key)
{
    QStringList parts = key.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.size() < 2)
        return {};
    // QString's operator< compares UTF-16 code units, which is the ordinal order wanted.
    std::sort(parts.begin(), parts.end());
    return parts.join(QLatin1Char('_'));
}

void appendAllIfAbsent(QStringList &list, const QStringList &more)
{
    for (const QString &k : more)
        IngredientIdentity::appendIfAbsent(list, k);
}

} // namespace

namespace IngredientIdentity {

void appendIfAbsent(QStringList &list, const QString &text)
{
    if (text.isEmpty() || list.contains(text))
        return;
    list.append(text);
}

QString preferredCanonicalId(const QString &text)
{
    const QString key = canonicalIngredientKey(text);
    if (key.isEmpty())
        return {};
    // A key without an entry is returned unchanged, so the result is empty only when the canonical
    // key is.
    return preferredCanonicalIds().value(key, key);
}

QString provenAliasId(const QString &text)
{
    const QString key = canonicalIngredientKey(text);
    if (key.isEmpty())
        return {};
    // Unlike preferredCanonicalId, an unknown key gives an empty string, which tells the caller
    // that no alias exists.
    return provenAliases().value(key);
}

// Holds the id's own key first and then its proven alias, with no prefixes or word variants:
// "super_red_haiths" gives itself and "haiths_super_red".
QStringList exactIdKeys(const QString &id)
{
    QStringList keys;
    const QString key = canonicalIngredientKey(id);
    appendIfAbsent(keys, key);
    const QString alias = canonicalIngredientKey(provenAliasId(id));
    if (!alias.isEmpty() && alias != key)
        appendIfAbsent(keys, alias);
    return keys;
}

bool isGenericFamilyName(const QString &text)
{
    const QString key = canonicalIngredientKey(text);
    if (key.isEmpty())
        return false;
    return genericFamilyNames().contains(key) || isGenericProteinName(key);
}

// Drops trailing words up to three times, longest key first: "full_fat_soy_flour" gives itself,
// "full_fat_soy", "full_fat" and "full".
QStringList prefixKeys(const QString &key)
{
    QStringList keys;
    if (key.isEmpty())
        return keys;
    keys.append(key);
    QString current = key;
    for (int i = 0; i < 3; ++i) {
        const qsizetype cut = current.lastIndexOf(QLatin1Char('_'));
        // Stops when no underscore is left (-1) or only a leading one (0), since cutting there
        // would add an empty key.
        if (cut <= 0)
            break;
        current = current.left(cut);
        keys.append(current);
    }
    return keys;
}

void popupBaseMixKeys(QStringList &keys, const QString &key)
{
    // "pop_up" with an underscore does not match here; "pop_up_base_mix" is covered by the
    // preferred table instead.
    if (key.contains(QLatin1String("popup")) && key.contains(QLatin1String("base")))
        appendIfAbsent(keys, QString::fromLatin1(kPopupBaseMixId));
}

QStringList candidateKeys(const QString &text, bool withWordOrderVariant)
{
    QStringList keys;
    const QString key = canonicalIngredientKey(text);
    if (key.isEmpty())
        return keys;
    // The preferred id goes in first, so a caller walking the list in order meets it before the
    // literal spelling.
    const auto preferred = preferredCanonicalIds().constFind(key);
    if (preferred != preferredCanonicalIds().constEnd())
        keys.append(preferred.value());
    appendIfAbsent(keys, key);
    if (withWordOrderVariant) {
        const QString variant = wordOrderVariant(key);
        if (variant != key)
            appendIfAbsent(keys, variant);
    }
    // Links the two spellings of this flour. With the word variant the list becomes
    // "full_fat_soy_flour", "fat_flour_full_soy", "soya_flour_full_fat", followed by the prefixes
    // "full_fat_soy", "full_fat" and "full".
    if (key == QLatin1String("full_fat_soy_flour")) {
        appendIfAbsent(keys, QStringLiteral("full_fat_soy_flour"));
        appendIfAbsent(keys, QStringLiteral("soya_flour_full_fat"));
    }
    // Prefixes are cut from the text's own key, not from the preferred id.
    appendAllIfAbsent(keys, prefixKeys(key));
    popupBaseMixKeys(keys, key);
    return keys;
}

QStringList candidateKeysWithFamily(const QString &text)
{
    return candidateKeys(text, true);
}

// Leaves out just the sorted-word variant; preferred ids, prefixes and the pop-up key are still
// included.
QStringList candidateKeysExact(const QString &text)
{
    return candidateKeys(text, false);
}

static QStringList keysForIdAndName(const QString &id, const QString &name, bool variant)
{
    // Keys from the id come before those from the name. An empty id adds none, so the name alone
    // then decides.
    QStringList keys = candidateKeys(id, variant);
    if (name.trimmed() != id.trimmed())
        appendAllIfAbsent(keys, candidateKeys(name, variant));
    return keys;
}

QStringList candidateKeysForIdAndName(const QString &id, const QString &name)
{
    return keysForIdAndName(id, name, true);
}

QStringList exactKeysForIdAndName(const QString &id, const QString &name)
{
    return keysForIdAndName(id, name, false);
}

// One common broad prefix is enough: the prefix lists of "krill_meal" and "krill_oil" both hold
// "krill".
bool sharesAnyKey(const QStringList &keysA, const QStringList &keysB)
{
    if (keysA.isEmpty() || keysB.isEmpty())
        return false;
    return std::any_of(keysB.cbegin(), keysB.cend(),
                       [&keysA](const QString &k) { return keysA.contains(k); });
}

// Length stands for how specific the match is: sharing "full_fat_soy" and "full" gives 12, sharing
// nothing gives 0.
int longestSharedKeyLength(const QStringList &keysA, const QStringList &keysB)
{
    qsizetype longest = 0;
    for (const QString &k : keysB) {
        if (k.size() > longest && keysA.contains(k))
            longest = k.size();
    }
    return int(longest);
}

// Ranks candidates rather than accepting them: a compatible kind alone scores 5000 without any
// shared key. A 12-character shared key with a compatible kind gives 1200 + 5000 = 6200, and an
// equal canonical name adds 100000, as much as 1000 shared characters.
int candidateScore(const QStringList &keysA, const QString &nameA, const QStringList &keysB,
                   const QString &nameB, bool kindCompatible)
{
    const bool sameName = canonicalIngredientKey(nameA) == canonicalIngredientKey(nameB);
    int score = 100 * longestSharedKeyLength(keysA, keysB);
    if (sameName)
        score += 100000;
    if (kindCompatible)
        score += 5000;
    return score;
}

} // namespace IngredientIdentity
