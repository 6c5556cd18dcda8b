#pragma once

#include <QMetaType>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>

/**
 * The kind of a recipe line: part of the dry mix, a liquid or a flavour. The
 * program carries the kind as this value only; the words files hold for it
 * are read and written by the two functions below, at the file readers and
 * writers (recipe and production files, the recipe exchange, the catalog's
 * form of an ingredient when a line is made from it).
 */
enum class RecipeLineType : qint32 {
    Dry = 0,
    Liquid = 1,
    Flavour = 2,
};

/** The word files keep for `type`: "dry", "liquid" or "flavour". */
QString recipeLineTypeWord(RecipeLineType type);

/** The word of `type`, or an empty word for none: what the catalog keeps for a form nobody gave. */
QString recipeLineTypeWord(std::optional<RecipeLineType> type);

/**
 * The unit a line of `type` is measured in: "g" for the dry mix, "ml" for liquids and
 * flavours, which are poured. Tables, sheets, labels and exports show amounts in it.
 */
QString recipeLineUnit(RecipeLineType type);

/**
 * The kind a stored word or a catalog form spells, trimmed and in any case:
 * "dry"; "liquid" or "oil"; "flavour" or "flavor". Any other word, and a
 * missing or empty one, reads as Dry with `*ok` (when given) false.
 *
 * Why Dry: the recipe editor files a line without a kind in the base mix, and
 * the catalog shows an ingredient of an unknown form as dry, so a line made
 * from it is dry as well. Before this one reader, the recipe and production
 * files kept any word and most of the analysis compared it exactly, so a
 * "Dry" or "oil" line counted neither as dry nor as a liquid there while the
 * line-kind rules of the catalog and the batch labels read it case-blind.
 */
RecipeLineType recipeLineTypeFromWord(QStringView word, bool *ok = nullptr);

/** The kind `word` spells as `recipeLineTypeFromWord` reads it; none for any other word and an empty one. */
std::optional<RecipeLineType> knownRecipeLineType(QStringView word);

/**
 * The kind of a line made from an ingredient of `form`. An ingredient whose form
 * the catalog does not give is dry, as the catalog lists it.
 */
constexpr RecipeLineType recipeLineTypeOfForm(std::optional<RecipeLineType> form)
{
    return form.value_or(RecipeLineType::Dry);
}

/** One dry line cannot hold more than the kilogram of dry mix it is counted against. */
inline constexpr double kRecipeDryLineMaxGramsPerKg = 1000.0;
/** The most liquid per kilogram of dry mix the recipe editor takes: its extra-water box goes up to it too. */
inline constexpr double kRecipeLiquidMaxMlPerKg = 1000.0;

/**
 * The most a line of `type` may hold per kilogram of dry mix, in the unit the
 * editor shows it in: grams for a dry line (`kRecipeDryLineMaxGramsPerKg`),
 * millilitres for a liquid or flavour line (`kRecipeLiquidMaxMlPerKg`).
 */
constexpr double recipeLineMaximumPerKg(RecipeLineType type)
{
    return type == RecipeLineType::Dry ? kRecipeDryLineMaxGramsPerKg : kRecipeLiquidMaxMlPerKg;
}

Q_DECLARE_METATYPE(RecipeLineType)
