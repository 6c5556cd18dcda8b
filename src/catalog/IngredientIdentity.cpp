/*
 * Turns ingredient ids and names into ordered lists of look-up keys and measures how well two such
 * lists agree. A text is first normalised by `canonicalIngredientKey`; `candidateKeysImpl` then
 * adds the preferred id, the key itself, a sorted-word variant and shorter prefixes. The public
 * functions choose whether the variant is included and whether a catalog has a say in the alias.
 * The comparison functions at the end work on finished lists and do not normalise their keys.
 */
#include "IngredientIdentity.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/CatalogIdKeys.h"
#include "core/SharedMemo.h"
#include "core/Vocabulary.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

const QHash<QString, QString> &preferredCanonicalIds()
{
    return preferredIngredientIdAliases();
}

const QHash<QString, QString> &provenAliases()
{
    return provenIngredientAliases();
}

// Whole keys are matched, not parts: "yeast" is a family name, "brewers_yeast" is not.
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
    return key == QLatin1String("milk_protein") || key == QLatin1String("whey_protein")
        || key == QLatin1String("egg_protein") || key == QLatin1String("plant_protein");
}

// Sorting the words gives texts with the same words in another order a common key: "meal_fish" and
// "fish_meal" both yield "fish_meal". A single word yields an empty string, which `appendIfAbsent`
// drops.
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

// Keeps the first position of a repeated key and drops empty ones, so callers can pass a failed
// look-up straight in.
void appendIfAbsent(QStringList &list, const QString &text)
{
    if (text.isEmpty() || list.contains(text))
        return;
    list.append(text);
}

// Falls back to the text's own key when no preferred id is recorded. The alias is followed for one
// step only; its target is not looked up again.
QString preferredCanonicalId(const QString &text)
{
    const QString key = canonicalIngredientKey(text);
    if (key.isEmpty())
        return {};
    return preferredCanonicalIds().value(key, key);
}

// Expects a key that is already canonical, since nothing is normalised here.
QString preferredCanonicalIdOfKey(const QString &key)
{
    return preferredCanonicalIds().value(key, key);
}

// An empty result means that no proven alias exists, whereas `preferredCanonicalId` answers with
// the key itself.
QString provenAliasId(const QString &text)
{
    const QString key = canonicalIngredientKey(text);
    if (key.isEmpty())
        return {};
    return provenAliases().value(key);
}

// The id's own key comes first, its proven alias second. Prefixes and word-order variants are left
// out, so only the id itself or a proven alias can match.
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

// Cuts off at most three trailing words, longest key first: "a_b_c_d_e" gives itself, "a_b_c_d",
// "a_b_c" and "a_b".
QStringList prefixKeys(const QString &key)
{
    QStringList keys;
    if (key.isEmpty())
        return keys;
    keys.append(key);
    QString current = key;
    for (int i = 0; i < 3; ++i) {
        const qsizetype cut = current.lastIndexOf(QLatin1Char('_'));
        // Stops when no underscore is left (-1) and also at a leading one (0), which would leave
        // an empty key.
        if (cut <= 0)
            break;
        current = current.left(cut);
        keys.append(current);
    }
    return keys;
}

void popupBaseMixKeys(QStringList &keys, const QString &key)
{
    if (key.contains(QLatin1String("popup")) && key.contains(QLatin1String("base")))
        appendIfAbsent(keys, QString::fromLatin1(kPopupBaseMixId));
}

// The order runs from specific to broad. For the key "fish_meal_lt" with the variant and no
// preferred id, the list is "fish_meal_lt", "fish_lt_meal", "fish_meal", "fish".
static QStringList candidateKeysImpl(const QString &text, bool withWordOrderVariant,
                                     const CatalogIdKeys *catalog)
{
    QStringList keys;
    const QString key = canonicalIngredientKey(text);
    if (key.isEmpty())
        return keys;
    const auto preferred = preferredCanonicalIds().constFind(key);
    if (preferred != preferredCanonicalIds().constEnd()) {
        // With a catalog, the catalog decides which alias target applies; without one, the
        // recorded target is taken as it is.
        const QString target = catalog ? catalog->applicableAliasTarget(key, preferred.value())
                                       : preferred.value();
        appendIfAbsent(keys, target);
    }
    appendIfAbsent(keys, key);
    if (withWordOrderVariant) {
        const QString variant = wordOrderVariant(key);
        if (variant != key)
            appendIfAbsent(keys, variant);
    }
    // Neither prefixes nor sorted words lead from this key to the "soya" spelling, so it is added
    // by hand. The link runs one way: the "soya" key does not gain this one here.
    if (key == QLatin1String("full_fat_soy_flour")) {
        appendIfAbsent(keys, QStringLiteral("full_fat_soy_flour"));
        appendIfAbsent(keys, QStringLiteral("soya_flour_full_fat"));
    }
    appendAllIfAbsent(keys, prefixKeys(key));
    popupBaseMixKeys(keys, key);
    return keys;
}

QStringList candidateKeys(const QString &text, bool withWordOrderVariant)
{
    return candidateKeysImpl(text, withWordOrderVariant, nullptr);
}

QStringList candidateKeys(const QString &text, bool withWordOrderVariant,
                          const CatalogIdKeys &catalog)
{
    return candidateKeysImpl(text, withWordOrderVariant, &catalog);
}

QStringList candidateKeysWithFamily(const QString &text)
{
    // Knowledge look-ups ask for the keys of the same ids and names in every
    // analysis; without a catalog the keys follow from the text alone.
    static SharedMemo<QStringList> memo;
    // The memo is keyed by the text alone. Results that depend on a catalog or on another variant
    // setting must not go through it, or one caller would get another's keys.
    return memo.get(text, [&] { return candidateKeys(text, true); });
}

// Leaves out only the sorted-word variant. Preferred ids and prefixes are still included, so two
// different products can share a key such as "fish".
QStringList candidateKeysExact(const QString &text)
{
    return candidateKeys(text, false);
}

static QStringList keysForIdAndName(const QString &id, const QString &name, bool variant,
                                    const CatalogIdKeys *catalog)
{
    QStringList keys = candidateKeysImpl(id, variant, catalog);
    // Keys from the id come before those from the name. A name equal to the id would add nothing
    // new, so its keys are not built.
    if (name.trimmed() != id.trimmed())
        appendAllIfAbsent(keys, candidateKeysImpl(name, variant, catalog));
    return keys;
}

QStringList candidateKeysForIdAndName(const QString &id, const QString &name)
{
    return keysForIdAndName(id, name, true, nullptr);
}

QStringList candidateKeysForIdAndName(const QString &id, const QString &name,
                                      const CatalogIdKeys &catalog)
{
    return keysForIdAndName(id, name, true, &catalog);
}

QStringList exactKeysForIdAndName(const QString &id, const QString &name)
{
    return keysForIdAndName(id, name, false, nullptr);
}

QString applicableProvenAliasId(const QString &id, const CatalogIdKeys &catalog)
{
    const QString key = canonicalIngredientKey(id);
    return catalog.applicableAliasTarget(key, provenAliases().value(key));
}

bool sharesAnyKey(const QStringList &keysA, const QStringList &keysB)
{
    if (keysA.isEmpty() || keysB.isEmpty())
        return false;
    return std::any_of(keysB.cbegin(), keysB.cend(),
                       [&keysA](const QString &k) { return keysA.contains(k); });
}

// Only whole keys present in both lists count, not common beginnings; the result is 0 when nothing
// is shared.
int longestSharedKeyLength(const QStringList &keysA, const QStringList &keysB)
{
    qsizetype longest = 0;
    for (const QString &k : keysB) {
        if (k.size() > longest && keysA.contains(k))
            longest = k.size();
    }
    return int(longest);
}

// Sharing "fish_meal" (9 characters) gives 900, the same name adds 100000 and a compatible kind
// 5000, together 105900. A compatible kind weighs as much as 50 characters of shared key. It also
// counts when no key is shared, so a score above zero does not by itself prove a match.
int candidateScore(const QStringList &keysA, const QString &nameA, const QStringList &keysB,
                   const QString &nameB, bool kindCompatible)
{
    // An empty key is no identity, so two nameless entries do not share a name.
    const QString keyA = canonicalIngredientKey(nameA);
    const bool sameName = !keyA.isEmpty() && keyA == canonicalIngredientKey(nameB);
    int score = 100 * longestSharedKeyLength(keysA, keysB);
    if (sameName)
        score += 100000;
    if (kindCompatible)
        score += 5000;
    return score;
}

} // namespace IngredientIdentity
