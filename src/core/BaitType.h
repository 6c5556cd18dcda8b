#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

struct Recipe;

/**
 * The kind of bait a recipe makes. It picks the scoring road of the analysis
 * and how every view reads the scores. The integers are stored (family type
 * index) and compared as they are.
 */
enum class BaitType : qint32 {
    Boilie = 0,
    Wafter = 1,
    Popup = 2,
};

/** The word files keep for `type`: "boilie", "wafter" or "popup". */
QString baitTypeWord(BaitType type);

/** The translated name of `type` for display ("Boilie", "Wafter", "Popup"). */
QString baitTypeLabel(BaitType type);

/**
 * The type a bait-type text spells, trimmed and in any case: "popup",
 * "pop-up" or "pop_up"; "wafter"; "boilie" or "boil". Any other text, the
 * empty one too, gives Boilie with `*ok` (when given) false.
 */
BaitType baitTypeFromText(QStringView text, bool *ok = nullptr);

/**
 * The type a recipe name marks, in any case: a pop-up spelling anywhere in
 * the name, else "wafter" anywhere in it. Without a mark, Boilie with `*ok`
 * (when given) false.
 */
BaitType baitTypeFromRecipeName(QStringView name, bool *ok = nullptr);

/**
 * The one rule for the kind of a recipe: its bait-type text when
 * `baitTypeFromText` recognises it, else the mark in its name
 * (`baitTypeFromRecipeName`), else Boilie. Every view of a recipe takes its
 * kind from here. Allocates nothing: it runs on every analysis.
 */
BaitType detectBaitType(const Recipe &recipe);

/** Wafter or pop-up: the two kinds scored as hook baits. */
constexpr bool isHookbaitType(BaitType type)
{
    return type == BaitType::Wafter || type == BaitType::Popup;
}

/** The type whose integer is `value`; any other integer gives Boilie. */
constexpr BaitType baitTypeFromInt(int value)
{
    return value == int(BaitType::Wafter) ? BaitType::Wafter
           : value == int(BaitType::Popup) ? BaitType::Popup
                                           : BaitType::Boilie;
}
