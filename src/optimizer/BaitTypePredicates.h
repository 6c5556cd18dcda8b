#pragma once

#include <QString>

/*
 * The optimizer's bait-type tests on a bait-type text. They read the text with
 * `baitTypeFromText`, the rule the analysis reads a recipe's text with: "popup",
 * "pop-up" and "pop_up" are pop-up texts, "popup_mix" is not, "wafters" is not
 * a wafter text.
 */

/** The text spells a pop-up. */
bool isPopupBaitType(const QString &baitType);

/** The text spells a wafter. */
bool isWafterBaitType(const QString &baitType);

/** Neither a pop-up nor a wafter text: every other text, the empty one too, is a boilie. */
bool isBoilieBaitType(const QString &baitType);
