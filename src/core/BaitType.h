#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

/**
 * The kind of bait a recipe makes. It picks the scoring road of the analysis
 * and how every view reads the scores. The program carries the kind as this
 * value only; the words files hold for it are read and written by the
 * functions below, at the file readers and writers. The integers are stored
 * (family type index) and compared as they are.
 */
enum class BaitType : qint32 {
    Boilie = 0,
    Wafter = 1,
    Popup = 2,
};

/** The word files keep for `type`: "boilie", "wafter" or "popup". */
QString baitTypeWord(BaitType type);

/**
 * The capitalised word the score evidence of a production run keeps for
 * `type` ("Boilie", "Wafter" or "Popup"); read back with `baitTypeFromText`.
 */
QString baitTypeTitleWord(BaitType type);

/** The translated name of `type` for display ("Boilie", "Wafter", "Popup"): the one display name of a kind. */
QString baitTypeLabel(BaitType type);

/**
 * The type a bait-type text spells, trimmed and in any case: "popup",
 * "pop-up" or "pop_up"; "wafter"; "boilie" or "boil". Any other text, the
 * empty one too, gives Boilie with `*ok` (when given) false.
 */
BaitType baitTypeFromText(QStringView text, bool *ok = nullptr);

/** Some text of `texts` spells `type` (`baitTypeFromText`); texts naming no kind match none. */
bool baitTypeNamedIn(const QStringList &texts, BaitType type);

/**
 * The type a recipe name marks, in any case: a pop-up spelling anywhere in
 * the name, else "wafter" anywhere in it. Without a mark, Boilie with `*ok`
 * (when given) false.
 */
BaitType baitTypeFromRecipeName(QStringView name, bool *ok = nullptr);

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

Q_DECLARE_METATYPE(BaitType)
