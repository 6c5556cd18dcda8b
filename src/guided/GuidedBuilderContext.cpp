/*
 * Condenses the free-text selections of the guided builder into one comparable value and hashes
 * it. The keyword lookups normalise their text first, so variants in case, hyphens or underscores
 * reach the same enumeration. guidedBuilderContextFromSelections gathers these results with the
 * flags it derives itself, and fingerprint() serialises them into a cache key. That key notices a
 * change of catalog, stock or user flags only through inventorySignature, so
 * guidedAvailabilitySignature has to be computed beforehand and passed in.
 */
#include "guided/GuidedBuilderContext.h"

#include "guided/GuidedKeywords.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QIODevice>

namespace {

// Table order decides, not the position in the text: for "warm or cold" the season table yields
// Cold, because "cold" is listed first. Reordering entries therefore changes results.
template<typename Enum>
Enum firstOf(const QString &text, std::initializer_list<std::pair<const char *, Enum>> table, Enum fallback)
{
    for (const auto &entry : table) {
        if (guidedTextHasKeyword(text, QLatin1String(entry.first)))
            return entry.second;
    }
    return fallback;
}

void fnv(quint64 &hash, const QByteArray &bytes)
{
    for (const char byte : bytes) {
        // The cast matters where char is signed: byte 0xC3 must enter as 195, since a
        // sign-extended value would also flip the upper 56 bits. The multiplication wraps modulo
        // 2^64 by design.
        hash ^= quint8(byte);
        hash *= 1099511628211ULL;
    }
}

} // namespace

QString guidedNormalizedKeywordText(const QString &text)
{
    QString out = text.trimmed().toLower();
    out.replace(QLatin1Char('-'), QLatin1Char(' '));
    out.replace(QLatin1Char('_'), QLatin1Char(' '));
    // One pass only halves a run, so it repeats: "cold - water" has three blanks after the
    // replacements, then two, then one.
    while (out.contains(QLatin1String("  ")))
        out.replace(QLatin1String("  "), QLatin1String(" "));
    // A leading or trailing '-' or '_' has become a blank after the first trim, as in "-cold".
    return out.trimmed();
}

GuidedSeason guidedSeasonFromText(const QString &text)
{
    using S = GuidedSeason;
    return firstOf(guidedNormalizedKeywordText(text),
                   {{"cold", S::Cold}, {"winter", S::Cold}, {"warm", S::Warm}, {"summer", S::Warm}, {"hot", S::Warm},
                    {"mild", S::Mild}, {"spring", S::Mild}, {"autumn", S::Mild}, {"fall", S::Mild}},
                   S::Unspecified);
}

GuidedAttractionLevel guidedAttractionLevelFromText(const QString &text)
{
    using A = GuidedAttractionLevel;
    // "attract" stands last so that an explicit level wins: "subtle attract" gives Low, and
    // "attract" alone gives High.
    return firstOf(guidedNormalizedKeywordText(text),
                   {{"high", A::High}, {"maximum", A::High}, {"strong", A::High}, {"low", A::Low}, {"subtle", A::Low},
                    {"medium", A::Medium}, {"balanced", A::Medium}, {"moderate", A::Medium}, {"attract", A::High}},
                   A::Unspecified);
}

GuidedBudgetLevel guidedBudgetLevelFromText(const QString &text)
{
    using B = GuidedBudgetLevel;
    // "high end" also covers "High-End", because normalising turns the hyphen into a blank.
    return firstOf(guidedNormalizedKeywordText(text),
                   {{"economy", B::Economy}, {"budget", B::Economy}, {"cheap", B::Economy}, {"premium", B::Premium},
                    {"high end", B::Premium}, {"balanced", B::Balanced}, {"standard", B::Balanced}},
                   B::NotConsidered);
}

GuidedCatalogScope guidedCatalogScopeFromText(const QString &text)
{
    const QString t = guidedNormalizedKeywordText(text);
    if (t.isEmpty())
        return GuidedCatalogScope::PreferOwned;
    if (t.contains(QLatin1String("full catalog")))
        return GuidedCatalogScope::FullCatalog;
    // Bare "owned" must be the whole text. Matching it as a fragment would turn "prefer owned"
    // into the strict scope, which excludes what the user lacks.
    if (t.contains(QLatin1String("owned only")) || t.contains(QLatin1String("inventory only"))
        || t == QLatin1String("owned"))
        return GuidedCatalogScope::OwnedOnly;
    return GuidedCatalogScope::PreferOwned;
}

GuidedBuilderContext guidedBuilderContextFromSelections(int baitType, const QString &styleId,
                                                        const QString &usagePurpose, const QString &primaryStrategy,
                                                        const QString &secondaryStrategy, const QString &budgetText,
                                                        const QString &seasonText, int preservationProfile,
                                                        const QString &inventoryPreference, quint64 inventorySignature)
{
    GuidedBuilderContext c;
    c.baitType = baitType >= 0 && baitType <= 2 ? GuidedBaitType(baitType) : GuidedBaitType::Other;
    // Hyphens and underscores survive here, unlike in the keyword texts, so the id is only trimmed
    // and lowered.
    c.styleId = styleId.trimmed().toLower();
    c.usagePurpose = guidedNormalizedKeywordText(usagePurpose);
    c.primaryStrategy = guidedNormalizedKeywordText(primaryStrategy);
    c.secondaryStrategy = guidedNormalizedKeywordText(secondaryStrategy);
    c.budget = guidedBudgetLevelFromText(budgetText);
    c.season = guidedSeasonFromText(seasonText);
    // An explicit season wins; strategy and purpose are consulted only when the season text names
    // none.
    if (c.season == GuidedSeason::Unspecified)
        c.season = guidedSeasonFromText(primaryStrategy + QLatin1Char(' ') + usagePurpose);
    c.attractionLevel = guidedAttractionLevelFromText(primaryStrategy + QLatin1Char(' ') + secondaryStrategy
                                                      + QLatin1Char(' ') + usagePurpose);
    // Clamps to 0 to 3: -1 becomes 0, 2 stays 2 and 7 becomes 3.
    c.preservationProfile = preservationProfile < 1 ? 0 : (preservationProfile >= 3 ? 3 : preservationProfile);
    c.catalogScope = guidedCatalogScopeFromText(inventoryPreference);
    // These are plain fragment searches, so "leak" also finds "leakage". They rely on the texts
    // having been lowered above.
    auto has = [](const QString &text, const char *word) { return text.contains(QLatin1String(word)); };
    c.prefersLeakage = has(c.primaryStrategy, "leak") || has(c.secondaryStrategy, "leak")
                       || has(c.primaryStrategy, "soluble");
    c.wantsHardHookbait = has(c.primaryStrategy, "hard") || has(c.usagePurpose, "hard hookbait");
    c.proteinFocus = has(c.primaryStrategy, "protein") || has(c.styleId, "marine") || has(c.styleId, "milk");
    // The first match wins, so a style id holding both "fruit" and "cream" counts as fruity.
    // Without a match the style stays empty.
    if (has(c.styleId, "fruit"))
        c.flavourStyle = QStringLiteral("fruity");
    else if (has(c.styleId, "spicy"))
        c.flavourStyle = QStringLiteral("spicy");
    else if (has(c.styleId, "sweet") || has(c.styleId, "cream"))
        c.flavourStyle = QStringLiteral("sweet");
    c.inventorySignature = inventorySignature;
    return c;
}

QByteArray GuidedBuilderContext::fingerprint() const
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // A fixed stream version keeps the byte layout, and with it the key, independent of the Qt
        // release in use. A new field that affects scoring must be written here too, or contexts
        // differing only in it would share a cached result.
        out.setVersion(QDataStream::Qt_6_0);
        out << qint32(baitType) << qint32(season) << qint32(attractionLevel) << qint32(budget) << qint32(catalogScope)
            << qint32(preservationProfile);
        // The stream writes each string with its length, so "ab" followed by "c" cannot look like
        // "a" followed by "bc".
        out << flavourStyle << usagePurpose << styleId << primaryStrategy << secondaryStrategy;
        out << quint8(prefersLeakage) << quint8(wantsHardHookbait) << quint8(proteinFocus);
        out << qint64(inventorySignature);
    }
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

quint64 guidedAvailabilitySignature(quint64 catalogRevision, const IngredientCatalog &catalog,
                                    const QSet<QString> &inStockIds, const QDateTime &now)
{
    quint64 hash = 14695981039346656037ULL;
    QByteArray revision;
    // Lowest byte first whatever the host's byte order: revision 258 yields the bytes 2, 1 and six
    // zeros.
    for (int shift = 0; shift < 64; shift += 8)
        revision.append(char((catalogRevision >> shift) & 0xff));
    fnv(hash, revision);
    for (const Ingredient &ingredient : catalog) {
        fnv(hash, ingredient.id.toUtf8());
        // One bit per flag, so combinations stay distinct: a favourite in stock gives 1 + 16 = 17.
        // Because recent use depends on `now`, the signature can change with time alone.
        const char flags = char((ingredient.isFavourite() ? 1 : 0) | (ingredient.isHidden() ? 2 : 0)
                                | (ingredient.isInMyIngredients() ? 4 : 0) | (ingredient.usedRecently(now) ? 8 : 0)
                                | (inStockIds.contains(ingredient.id) ? 16 : 0));
        // A separator keeps "ab"+flags apart from "a"+"b…".
        fnv(hash, QByteArray(1, '\0') + QByteArray(1, flags));
    }
    return hash;
}
