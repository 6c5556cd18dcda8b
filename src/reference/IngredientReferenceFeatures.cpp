/*
 * Supplies the features by which two ingredients are compared: lookup keys, category families,
 * compatibility rules, and similarity of names, nutrition and amino profiles. The category rules
 * all rest on one family key per ingredient, and an unknown family counts as no evidence against a
 * pair. The numeric comparisons use only values known on both sides and report similarity,
 * coverage and the missing values separately, so a high similarity has to be read together with
 * its coverage.
 */
#include "reference/IngredientReferenceFeatures.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientAmino.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/Ingredient.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// NaN and infinities become 0 first, because `std::clamp` would hand a NaN through.
double clamp01(double value)
{
    if (!std::isfinite(value))
        return 0.0;
    return std::clamp(value, 0.0, 1.0);
}

// A family key and the words that point to it; unused places are null and skipped by the search.
struct FamilyKeywords
{
    const char *key;
    std::array<const char *, 4> words;
};

// Searched row by row, so "liquid oil" is a liquid food and "peanut flour" a plant protein.
constexpr std::array<FamilyKeywords, 13> kFamilies{{
    {"MARINE", {"marine", "fish", "krill", "shrimp"}},
    {"MILK", {"milk", "casein", "whey", nullptr}},
    {"ANIMAL", {"animal", "blood", "liver", "poultry"}},
    {"PLANT_PROTEIN", {"plant", "soy", "pea", "protein"}},
    {"CEREAL", {"cereal", "flour", "semolina", nullptr}},
    {"BIRDFOOD", {"bird", nullptr, nullptr, nullptr}},
    {"FIBRE", {"fibre", "fiber", nullptr, nullptr}},
    {"BINDER", {"binder", nullptr, nullptr, nullptr}},
    {"LIQUID_FOOD", {"liquid", nullptr, nullptr, nullptr}},
    {"OIL", {"oil", nullptr, nullptr, nullptr}},
    {"FLAVOUR", {"flavour", "flavor", nullptr, nullptr}},
    {"ADDITIVE", {"additive", nullptr, nullptr, nullptr}},
    {"HOOKBAIT_TECH", {"hookbait", nullptr, nullptr, nullptr}},
}};

// Indexed by the position in `aminoProfile`, so the order must follow that array and there must be
// a code for each of its `kAminoAcidCount` entries.
const QStringList &aminoCodes()
{
    static const QStringList codes{
        QStringLiteral("missing_amino_lysine"),     QStringLiteral("missing_amino_methionine"),
        QStringLiteral("missing_amino_cysteine"),   QStringLiteral("missing_amino_threonine"),
        QStringLiteral("missing_amino_tryptophan"), QStringLiteral("missing_amino_arginine"),
        QStringLiteral("missing_amino_leucine"),    QStringLiteral("missing_amino_isoleucine"),
        QStringLiteral("missing_amino_valine"),     QStringLiteral("missing_amino_phenylalanine"),
        QStringLiteral("missing_amino_tyrosine"),   QStringLiteral("missing_amino_histidine")};
    return codes;
}

void addOnce(QStringList &list, const QString &code)
{
    if (!list.contains(code))
        list << code;
}

bool isOilLike(const Ingredient &ingredient, const QString &key)
{
    return ingredient.isOil || key == QLatin1String("OIL");
}

// True for the two keys in either order.
bool isPair(const QString &a, const QString &b, const char *x, const char *y)
{
    return (a == QLatin1String(x) && b == QLatin1String(y)) || (a == QLatin1String(y) && b == QLatin1String(x));
}

} // namespace

// " Fish Meal " becomes "fish_meal". Each inner space gives its own underscore, so a double space
// gives two.
QString normalizeReferenceKey(const QString &text)
{
    return text.trimmed().toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
}

// Appends up to two spellings of the text, the plain normalised one before the canonical one; keys
// already in the list keep their place.
void addReferenceKeyVariants(QStringList &keys, const QString &text)
{
    const QString normalised = normalizeReferenceKey(text);
    if (!normalised.isEmpty() && !keys.contains(normalised))
        keys << normalised;
    const QString canonical = canonicalIngredientKey(text);
    if (!canonical.isEmpty() && !keys.contains(canonical))
        keys << canonical;
}

QHash<QString, QString> loadTranslationAliasIndex()
{
    QHash<QString, QString> index;
    // `insert` overwrites, so the order decides clashes: a German name or alias replaces an equal
    // English one, and within a language the entry with the later key wins. A file that cannot be
    // loaded is skipped, leaving the index smaller or empty.
    for (const char *language : {"en", "de"}) {
        IngredientTranslationTable table;
        const QString path = QStringLiteral(":/data/translations_%1.json").arg(QLatin1String(language));
        if (!IngredientNameLocalizer::loadTranslationFile(table, path))
            continue;
        // The table is a map: its keys come in ascending order.
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            if (!it->name.isEmpty())
                index.insert(normalizeReferenceKey(it->name), it.key());
            for (const QString &alias : it->aliases) {
                if (!alias.trimmed().isEmpty())
                    index.insert(normalizeReferenceKey(alias), it.key());
            }
        }
    }
    return index;
}

// Only dry against not dry counts: liquid and flavour go together, and a missing form fits
// everything.
bool areFormsCompatible(const Ingredient &a, const Ingredient &b)
{
    if (!a.form || !b.form)
        return true;
    return (*a.form == RecipeLineType::Dry) == (*b.form == RecipeLineType::Dry);
}

// The ingredient's own category id wins and is returned in upper case even if it is none of the
// families above. Otherwise the first family with a word anywhere in the category text is taken:
// "Fish oil" is MARINE, since that row stands before OIL. Empty means unknown.
QString referenceCategoryKey(const Ingredient &ingredient)
{
    const QString primary = ingredient.primaryCategoryId.trimmed();
    if (!primary.isEmpty())
        return primary.toUpper();
    const QString text = ingredient.category.trimmed().toLower();
    for (const FamilyKeywords &family : kFamilies) {
        for (const char *word : family.words) {
            if (word && text.contains(QLatin1String(word)))
                return QLatin1String(family.key);
        }
    }
    return QString();
}

bool isProteinFamily(const QString &key)
{
    return key == QLatin1String("MARINE") || key == QLatin1String("MILK") || key == QLatin1String("ANIMAL")
           || key == QLatin1String("PLANT_PROTEIN");
}

bool isBulkFeedFamily(const QString &key)
{
    return isProteinFamily(key) || key == QLatin1String("CEREAL") || key == QLatin1String("BIRDFOOD");
}

// Looks beyond the family: a MILK ingredient with "flavour" among its functional tags is
// flavour-like too.
bool isFlavourLike(const Ingredient &ingredient)
{
    if (referenceCategoryKey(ingredient) == QLatin1String("FLAVOUR"))
        return true;
    if (ingredient.form == RecipeLineType::Flavour)
        return true;
    const QString text = (ingredient.category + QLatin1Char(' ') + ingredient.functionalTags).toLower();
    return text.contains(QLatin1String("flavour")) || text.contains(QLatin1String("flavor"));
}

// Hard exclusions, the same whichever ingredient comes first. Form, flavour and oil rules run
// before the family comparison, so they can also part two ingredients of one family.
bool areIngredientsIncompatible(const Ingredient &a, const Ingredient &b)
{
    // Needs both forms to be known, and dry against flavour passes here, unlike in
    // `areFormsCompatible`.
    const auto dryAndLiquid = [](const Ingredient &x, const Ingredient &y) {
        return x.form == RecipeLineType::Dry && y.form == RecipeLineType::Liquid;
    };
    if (dryAndLiquid(a, b) || dryAndLiquid(b, a))
        return true;
    const QString ka = referenceCategoryKey(a);
    const QString kb = referenceCategoryKey(b);
    if ((isFlavourLike(a) && isProteinFamily(kb)) || (isFlavourLike(b) && isProteinFamily(ka)))
        return true;
    // The `isOil` test on the other side lets two flagged oils through: two fish oils filed under
    // MARINE reach the equal-family test below and are accepted.
    if ((isOilLike(a, ka) && isBulkFeedFamily(kb) && !b.isOil) || (isOilLike(b, kb) && isBulkFeedFamily(ka) && !a.isOil))
        return true;
    // From here on both families are known and different.
    if (ka.isEmpty() || kb.isEmpty() || ka == kb)
        return false;
    if (isPair(ka, kb, "MARINE", "MILK"))
        return true;
    if (ka == QLatin1String("OIL") || kb == QLatin1String("OIL"))
        return true;
    // ADDITIVE is the one other family a flavour may stand beside.
    const auto flavourAgainstOther = [](const QString &x, const QString &y) {
        return x == QLatin1String("FLAVOUR") && y != QLatin1String("FLAVOUR") && y != QLatin1String("ADDITIVE");
    };
    if (flavourAgainstOther(ka, kb) || flavourAgainstOther(kb, ka))
        return true;
    const auto techAgainstFeed = [](const QString &x, const QString &y) {
        return x == QLatin1String("HOOKBAIT_TECH") && (isProteinFamily(y) || y == QLatin1String("OIL"));
    };
    return techAgainstFeed(ka, kb) || techAgainstFeed(kb, ka);
}

// Not the opposite of `areIngredientsIncompatible`: CEREAL and BINDER, for instance, are neither
// excluded there nor accepted here, so both functions return false. The exclusions come first
// because an unknown or equal family would otherwise be accepted at once.
bool areCategoriesCompatible(const Ingredient &a, const Ingredient &b)
{
    if (areIngredientsIncompatible(a, b))
        return false;
    const QString ka = referenceCategoryKey(a);
    const QString kb = referenceCategoryKey(b);
    if (ka.isEmpty() || kb.isEmpty() || ka == kb)
        return true;
    if (isProteinFamily(ka) && isProteinFamily(kb) && !isPair(ka, kb, "MARINE", "MILK"))
        return true;
    return isPair(ka, kb, "CEREAL", "BIRDFOOD") || isPair(ka, kb, "ADDITIVE", "FLAVOUR");
}

// Shared tokens over the longer name's token count, so a short name contained in a long one stays
// below 1: "fish_meal" against "fish_meal_lt" gives 2 / 3.
double nameTokenOverlap(const QString &keyA, const QString &keyB)
{
    const QStringList a = keyA.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    const QStringList b = keyB.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (a.isEmpty() || b.isEmpty())
        return 0.0;
    const auto matches = std::count_if(a.cbegin(), a.cend(), [&b](const QString &token) { return b.contains(token); });
    return clamp01(double(matches) / double(std::max(a.size(), b.size())));
}

// The difference relative to the largest of both magnitudes and `floor`. The floor keeps small
// values from looking far apart: 1 against 2 with floor 10 gives 0.9, where without it the result
// would be 0.5.
double relativeSimilarity(double a, double b, double floor)
{
    const double d = std::max({std::abs(a), std::abs(b), floor});
    // Both values and the floor are practically zero: they count as equal, and the division is
    // avoided.
    if (d <= 1e-12)
        return 1.0;
    return clamp01(1.0 - std::abs(a - b) / d);
}

NutritionComparison compareNutrition(const Ingredient &a, const Ingredient &b)
{
    struct Value
    {
        bool present;
        double value;
    };
    const auto optional = [](const OptionalNumber &n) { return Value{n.has && std::isfinite(n.value), n.value}; };
    // Ash and moisture are plain numbers, so they count as known only when the ingredient has a
    // liquid composition and the value is not negative.
    const auto liquid = [](const Ingredient &i, double v) {
        return Value{i.liquidComposition.present && std::isfinite(v) && v >= 0.0, v};
    };
    // Same order as `codes` below, which is read with the same index.
    const std::array<std::pair<Value, Value>, 5> values{{
        {optional(a.protein), optional(b.protein)},
        {optional(a.fat), optional(b.fat)},
        {optional(a.fiber), optional(b.fiber)},
        {liquid(a, a.liquidComposition.ashPct), liquid(b, b.liquidComposition.ashPct)},
        {liquid(a, a.liquidComposition.moisturePct), liquid(b, b.liquidComposition.moisturePct)},
    }};
    static const std::array<const char *, 5> codes{"missing_nutrition_protein", "missing_nutrition_fat",
                                                   "missing_nutrition_fiber", "missing_nutrition_ash",
                                                   "missing_nutrition_moisture"};
    NutritionComparison result;
    double sum = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const auto &[va, vb] = values[i];
        if (!va.present)
            addOnce(result.missingData, QLatin1String(codes[i]) + QLatin1String("_a"));
        if (!vb.present)
            addOnce(result.missingData, QLatin1String(codes[i]) + QLatin1String("_b"));
        if (va.present && vb.present) {
            // With a floor of 100, percentages compare by their plain difference: 40 against 60
            // gives 0.8.
            sum += relativeSimilarity(va.value, vb.value, 100.0);
            ++result.comparedCount;
        }
    }
    // Coverage is always out of five. With only protein (0.8) and fat (0.9) known on both sides,
    // coverage is 0.4 and similarity 0.85.
    result.coverage01 = clamp01(result.comparedCount / 5.0);
    result.similarity01 = result.comparedCount > 0 ? clamp01(sum / result.comparedCount) : 0.0;
    return result;
}

AminoProfileComparison compareAminoProfiles(const Ingredient &a, const Ingredient &b)
{
    AminoProfileComparison result;
    const AminoProfileKind kindA = IngredientAmino::inferProfileKind(a);
    const AminoProfileKind kindB = IngredientAmino::inferProfileKind(b);
    // An estimated hydrolysate counts as protein here, so only a free amino compound against
    // either of these two kinds is a conflict.
    const auto isIntact = [](AminoProfileKind kind) {
        return kind == AminoProfileKind::IntactProtein || kind == AminoProfileKind::HydrolysateEstimate;
    };
    const AminoProfileKind freeAmino = AminoProfileKind::FreeAminoCompound;
    if ((kindA == freeAmino && isIntact(kindB)) || (kindB == freeAmino && isIntact(kindA))) {
        result.kindConflict = true;
        result.conflicts << QStringLiteral("amino_kind_conflict");
        result.limitations << QStringLiteral("amino_kind_mismatch");
    }
    double sum = 0.0;
    for (int i = 0; i < kAminoAcidCount; ++i) {
        const double va = a.aminoProfile[std::size_t(i)];
        const double vb = b.aminoProfile[std::size_t(i)];
        // Zero is a known value; a negative or non-finite one counts as missing.
        const bool hasA = std::isfinite(va) && va >= 0.0;
        const bool hasB = std::isfinite(vb) && vb >= 0.0;
        if (!hasA)
            addOnce(result.missingData, aminoCodes().at(i) + QLatin1String("_a"));
        if (!hasB)
            addOnce(result.missingData, aminoCodes().at(i) + QLatin1String("_b"));
        if (hasA && hasB) {
            // Floor 10: 6 against 8 gives 0.8, while 12 against 9 is divided by 12 and gives 0.75.
            sum += relativeSimilarity(va, vb, 10.0);
            ++result.comparedCount;
        }
    }
    result.coverage01 = clamp01(result.comparedCount / double(kAminoAcidCount));
    result.similarity01 = result.comparedCount > 0 ? clamp01(sum / result.comparedCount) : 0.0;
    // Set last, so that a conflicting pair still reports its coverage and missing values but
    // cannot score as similar.
    if (result.kindConflict)
        result.similarity01 = 0.0;
    return result;
}
