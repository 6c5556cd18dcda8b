/*
 * Builds one searchable text per recipe line and sorts such texts into egg kinds by fixed word
 * lists. The line's own texts and those of its inventory row and catalog ingredient become
 * canonical keys joined by spaces. Words are matched either as substrings (containsAny) or as
 * whole tokens (tokensOf with anyToken). In classifyEggText the first matching list decides, so
 * the order of its tests is part of the result. Two function-level memos keep results between
 * calls, so what they compute must depend on their key alone.
 */
#include "analysis/eggs/EggIngredientKind.h"

#include "catalog/CanonicalIngredientKey.h"
#include "core/Ingredient.h"
#include "core/RecipeLine.h"
#include "core/SharedMemo.h"
#include "core/inventory/InventoryIngredientRow.h"

#include <QStringList>

namespace {

template<size_t N>
bool containsAny(const QString &text, const char *const (&words)[N])
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

constexpr const char *kMilkProteinTokens[] = {
    "lactalbumin",  "lact_albumin",         "whey_protein", "whey_protein_isolate", "whey_protein_concentrate",
    "milk_protein", "milk_protein_isolate", "casein",       "acid_casein",          "sodium_caseinate",
    "calcium_caseinate",
};
constexpr const char *kAlbuminWords[] = {"egg_albumin", "eggalbumin", "egg_albumen",      "eggalbumen", "eialbumin",
                                         "egg_white",   "eggwhite",   "dried_egg_white", "ovoalbumin"};
// Compared as whole tokens, unlike the substring list above, so a longer word that merely includes
// "albumin" does not match here.
constexpr const char *kAlbuminTokens[] = {"albumin", "albumen"};
constexpr const char *kYolkWords[] = {"yolk_powder", "egg_yolk", "dried_yolk"};
constexpr const char *kEggCompoundWords[] = {"egg_compound", "eggcompound"};
constexpr const char *kWholeEggPowderWords[] = {"whole_egg_powder", "egg_powder", "dried_whole_egg",
                                                "full_egg_powder"};
constexpr const char *kOtherEggWords[] = {"egg_mix", "egg_blend", "egg_protein", "ovoproduct"};
constexpr const char *kLiquidEggWords[] = {"liquid_egg", "egg_liquid", "whole_egg_liquid", "pasteurized_egg",
                                           "fresh_egg_liquid"};
constexpr const char *kBaseMixTexts[] = {"base mix",  "base_mix",   "basemix",  "popup mix", "popup_mix",
                                         "pop-up mix", "pop_up_mix", "plain mix", "plain_mix"};
constexpr const char *kBaseMixKeyWords[] = {"base_mix", "basemix", "popup_mix", "pop_up_mix"};

/**
 * Tokens of a text: its space-separated parts; a part with "_" contributes its
 * pieces (when more than one) and itself.
 */
QStringList tokensOf(const QString &text)
{
    // For "dried egg_white" the result is dried, egg, white, egg_white, so a word list can name
    // either a piece or the full key.
    QStringList tokens;
    for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList pieces = part.split(QLatin1Char('_'), Qt::SkipEmptyParts);
        if (pieces.size() > 1)
            tokens << pieces;
        else
            tokens << part;
        if (part.contains(QLatin1Char('_')) && pieces.size() > 1)
            tokens << part;
    }
    return tokens;
}

template<size_t N>
bool anyToken(const QStringList &tokens, const char *const (&words)[N])
{
    for (const char *word : words) {
        if (tokens.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

} // namespace

QString eggLineIdentityKey(const RecipeLine &line, const InventoryIngredientRow *row, const Ingredient *ingredient)
{
    QStringList texts{line.ingredientId, line.name};
    if (row)
        texts << row->id << row->name << ingredientLookupKey(*row);
    if (ingredient)
        texts << ingredient->id << ingredient->name << ingredient->intelligenceTags << ingredient->functionalTags;
    // The egg models ask for the same lines' keys several times per analysis:
    // the joined canonical keys are remembered by their texts for every thread.
    static SharedMemo<QString, QStringList> memo;
    // The list of texts is the memo key and the lambda reads nothing else. Any further input has
    // to go into `texts`, or a result remembered for other data would be returned.
    return memo.get(texts, [&] {
        QStringList keys;
        keys.reserve(texts.size());
        for (const QString &text : std::as_const(texts))
            keys << canonicalIngredientKey(text);
        // Empty keys leave extra spaces here, which tokensOf skips when it splits.
        return keys.join(QLatin1Char(' '));
    });
}

bool isMilkProteinNotEgg(const QString &text)
{
    if (text.isEmpty())
        return false;
    // A word with "_" matches only a complete space-separated part: "whey_protein" does not match
    // "whey_protein_80", while "casein" does match a piece of "casein_90".
    if (anyToken(tokensOf(text), kMilkProteinTokens))
        return true;
    // The substring tests also catch glued spellings such as "alphalactalbumin", which is one
    // token and in no list.
    return text.contains(QLatin1String("lactalbumin")) || text.contains(QLatin1String("lact_albumin"));
}

bool isEggCompoundText(const QString &text)
{
    return containsAny(text, kEggCompoundWords);
}

bool isWholeEggPowderText(const QString &text)
{
    return containsAny(text, kWholeEggPowderWords);
}

bool isLiquidEggText(const QString &text)
{
    return containsAny(text, kLiquidEggWords);
}

bool isBaseMixText(const QString &text)
{
    return !text.isEmpty() && containsAny(text.toLower(), kBaseMixTexts);
}

bool hasBaseMixKeyWord(const QString &key)
{
    return !key.isEmpty() && containsAny(key, kBaseMixKeyWords);
}

namespace {

// Declared ahead because the memo wrapper below calls it before its definition.
EggIngredientKind classifyEggText(const QString &text);

} // namespace

EggIngredientKind eggIngredientKind(const QString &text)
{
    if (text.isEmpty())
        return EggIngredientKind::NotEgg;
    // The egg system asks for the same line texts on every analysis.
    static SharedMemo<EggIngredientKind> memo;
    // The memo key is the text as given; lower-casing happens inside the classifier, on a miss.
    return memo.get(text, [&] { return classifyEggText(text); });
}

namespace {

EggIngredientKind classifyEggText(const QString &text)
{
    const QString lower = text.toLower();
    // Must come first: "lact_albumin" splits into lact and albumin, so the token test below would
    // otherwise report Albumin.
    if (isMilkProteinNotEgg(lower))
        return EggIngredientKind::NotEgg;
    if (containsAny(lower, kAlbuminWords) || anyToken(tokensOf(lower), kAlbuminTokens))
        return EggIngredientKind::Albumin;
    // An identity text joins several keys and may match more than one list; with both "egg_yolk"
    // and "egg_powder" in it, the line counts as yolk.
    if (containsAny(lower, kYolkWords))
        return EggIngredientKind::YolkPowder;
    if (isEggCompoundText(lower))
        return EggIngredientKind::EggCompound;
    if (isWholeEggPowderText(lower))
        return EggIngredientKind::WholeEggPowder;
    // Of these words only "ovoproduct" lacks "egg"; the others would reach the same kind through
    // the next test.
    if (containsAny(lower, kOtherEggWords))
        return EggIngredientKind::OtherEggProduct;
    if (lower.contains(QLatin1String("egg")))
        return EggIngredientKind::OtherEggProduct;
    return EggIngredientKind::NotEgg;
}

} // namespace

QString eggKindSourceTag(EggIngredientKind kind)
{
    switch (kind) {
    case EggIngredientKind::EggCompound:
        return QStringLiteral("egg_compound");
    case EggIngredientKind::WholeEggPowder:
        return QStringLiteral("whole_egg_powder");
    case EggIngredientKind::Albumin:
        return QStringLiteral("albumin");
    case EggIngredientKind::YolkPowder:
        return QStringLiteral("yolk_powder");
    case EggIngredientKind::OtherEggProduct:
        // This tag contains "egg_compound", so classifying it again would give EggCompound; tags
        // do not convert back to their kind.
        return QStringLiteral("generic_egg_compound");
    case EggIngredientKind::NotEgg:
        break;
    }
    return QString();
}

bool isEggSystemDrySolidKey(const QString &key)
{
    // Tested before the kind, because a key such as "base_mix_egg_powder" would otherwise pass as
    // whole egg powder.
    if (isBaseMixText(key))
        return false;
    const EggIngredientKind kind = eggIngredientKind(key);
    return kind == EggIngredientKind::EggCompound || kind == EggIngredientKind::WholeEggPowder
           || kind == EggIngredientKind::YolkPowder || kind == EggIngredientKind::OtherEggProduct;
}
