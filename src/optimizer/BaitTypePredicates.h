#pragma once

#include <QString>

/*
 * The optimizer's bait-type tests. They accept only the exact stored texts
 * (trimmed, any case): "pop-up" and "popup_mix" are not pop-up texts, "wafters"
 * is not a wafter text.
 */

/** The text is "popup" or "pop_up". */
bool isPopupBaitType(const QString &baitType);

/** The text is "wafter". */
bool isWafterBaitType(const QString &baitType);

/** Neither a pop-up nor a wafter text: every other text, the empty one too, is a boilie. */
bool isBoilieBaitType(const QString &baitType);
