/*
 * Sorts dry-base ingredients into kinds by the words in their search text, then ranks and filters
 * them by that kind. The priority lookup goes from text to kind to a table row, and the foundation
 * filter uses the same kind to let a cereal base through although its text also reads as a
 * preservative or humectant. The keyword search at the end applies that filter to each ingredient
 * whose text matches. Nothing is cached apart from the constant keyword lists.
 */
#include "guided/GuidedCerealKinds.h"

#include "guided/GuidedKeywords.h"
#include "guided/GuidedMarineKinds.h"

namespace {

// `styledPriority` counts only when the recipe's style id equals `style`; a null `style` means the
// plain priority applies under any style.
struct KindRow
{
    const char *key;
    int priority;
    int styledPriority;
    const char *style;
};

// Indexed directly by the numeric value of `GuidedCerealBaseKind`, so the rows must stay in enum
// order and a new kind needs its row at the same position.
const KindRow kKinds[] = {
    {"None", 0, 0, nullptr},
    {"Semolina", 900, 900, nullptr},
    {"WheatFlour", 820, 820, nullptr},
    {"WholemealFlour", 840, 840, nullptr},
    {"RiceFlour", 760, 760, nullptr},
    {"MaizeFlour", 720, 720, nullptr},
    {"SoyFlour", 860, 860, nullptr},
    {"AcidCasein", 700, 920, "milk_protein"},
    {"WheyProtein", 680, 880, "milk_protein"},
    {"MilkPowder", 620, 840, "milk_protein"},
    {"Vitamealo", 610, 830, "milk_protein"},
    {"BirdfoodBase", 560, 900, "birdfood_mix"},
};

bool excludedBeforeShelfTest(const Ingredient &ingredient, const QString &searchText, int recipeType)
{
    // Floating items are refused for recipe type 0 only; for other types this test is skipped and
    // the phase and liquid tests decide.
    if (recipeType == 0 && labGuidedIsBuoyancyItem(searchText))
        return true;
    const GuidedIngredientPhase phase = guidedIngredientPhase(ingredient);
    if (phase == GuidedIngredientPhase::Liquid || phase == GuidedIngredientPhase::Flavour)
        return true;
    return guidedIsLiquidIngredient(ingredient, searchText) || labGuidedIsLiquidCandidate(ingredient);
}

} // namespace

GuidedCerealBaseKind guidedCerealBaseKind(const QString &text)
{
    // The first matching group wins, so order matters: "whole wheat flour" also contains "wheat
    // flour" and would become WheatFlour if that group came first. Entry i here belongs to entry i
    // of `kinds`, so both arrays must change together.
    static const GuidedKeywordList groups[] = {
        GuidedKeywordList("semolina|pre-cooked semolina"),
        GuidedKeywordList("wholemeal flour|whole wheat flour"),
        GuidedKeywordList("wheat flour"),
        GuidedKeywordList("rice flour"),
        GuidedKeywordList("maize flour|corn flour|maize meal"),
        GuidedKeywordList("soya flour|soy flour|soya meal|soy meal|full-fat soy|full fat soy"),
        GuidedKeywordList("acid casein|caseinate"),
        GuidedKeywordList("whey protein|wpc"),
        GuidedKeywordList("milk powder|skimmed milk powder"),
        GuidedKeywordList("vitamealo|vitamelo|calf milk replacer|calf milk"),
        GuidedKeywordList("birdfood|clo|red factor|nectarblend|eggfood"),
    };
    static const GuidedCerealBaseKind kinds[] = {
        GuidedCerealBaseKind::Semolina,   GuidedCerealBaseKind::WholemealFlour, GuidedCerealBaseKind::WheatFlour,
        GuidedCerealBaseKind::RiceFlour,  GuidedCerealBaseKind::MaizeFlour,     GuidedCerealBaseKind::SoyFlour,
        GuidedCerealBaseKind::AcidCasein, GuidedCerealBaseKind::WheyProtein,    GuidedCerealBaseKind::MilkPowder,
        GuidedCerealBaseKind::Vitamealo,  GuidedCerealBaseKind::BirdfoodBase};
    for (qsizetype i = 0; i < qsizetype(std::size(groups)); ++i) {
        if (groups[i].foundIn(text))
            return kinds[i];
    }
    return GuidedCerealBaseKind::None;
}

QString guidedCerealBaseKindKey(GuidedCerealBaseKind kind)
{
    const int value = int(kind);
    // The range is checked before indexing because an enum value cast from a stored number may lie
    // outside the table.
    if (value < 0 || value > 11)
        return QStringLiteral("None");
    return QString::fromLatin1(kKinds[value].key);
}

bool guidedHasCerealBaseKind(const QString &searchText)
{
    return guidedCerealBaseKind(searchText) != GuidedCerealBaseKind::None;
}

int guidedCerealBasePriority(const QString &searchText, const QString &styleId)
{
    // For "acid casein" the row gives 700, below semolina's 900, but under style "milk_protein" it
    // gives 920 and ranks above it. Text without a known kind uses the None row and yields 0.
    const KindRow &row = kKinds[int(guidedCerealBaseKind(searchText))];
    if (row.style && styleId == QLatin1String(row.style))
        return row.styledPriority;
    return row.priority;
}

bool guidedExcludedFromFoundation(const Ingredient &ingredient, const QString &searchText, int recipeType)
{
    if (excludedBeforeShelfTest(ingredient, searchText, recipeType))
        return true;
    return labGuidedIsPreservativeOrHumectant(searchText) && !guidedHasCerealBaseKind(searchText);
}

bool guidedExcludedFromBaseMixSlots(const Ingredient &ingredient, const QString &searchText, int recipeType)
{
    if (excludedBeforeShelfTest(ingredient, searchText, recipeType))
        return true;
    return labGuidedIsPreservativeOrHumectant(searchText) && !guidedIsMarineProtein(searchText);
}

int guidedFirstDryBaseForKeywords(const GuidedCatalog &catalog, const QSet<int> *excluded, int recipeType,
                                  const QStringList &keywords)
{
    if (catalog.isEmpty() || keywords.isEmpty())
        return -1;
    // Keywords form the outer loop, so an earlier keyword beats an earlier catalog position: with
    // "semolina" then "rice flour", semolina at index 40 is returned before rice flour at index 3.
    for (const QString &keyword : keywords) {
        const QString key = keyword.trimmed().toLower();
        if (key.isEmpty())
            continue;
        for (qsizetype i = 0; i < catalog.size(); ++i) {
            if (excluded && excluded->contains(int(i)))
                continue;
            if (catalog.texts->nameKey(i).isEmpty())
                continue;
            const QString &text = catalog.searchText(i);
            if (!guidedTextHasKeyword(text, key) || guidedExcludedFromFoundation(catalog.at(i), text, recipeType))
                continue;
            return int(i);
        }
    }
    return -1;
}
