#pragma once

#include "core/BaitType.h"

/*
 * The optimizer's bait-type tests. They take the kind itself: what a text
 * spells was decided once, where the text was read.
 */

/** The kind is a pop-up. */
constexpr bool isPopupBaitType(BaitType baitType)
{
    return baitType == BaitType::Popup;
}

/** The kind is a wafter. */
constexpr bool isWafterBaitType(BaitType baitType)
{
    return baitType == BaitType::Wafter;
}

/** The kind is a boilie: neither a pop-up nor a wafter. */
constexpr bool isBoilieBaitType(BaitType baitType)
{
    return baitType == BaitType::Boilie;
}
