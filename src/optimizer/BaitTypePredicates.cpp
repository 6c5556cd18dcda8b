/*
 * Each predicate converts the text with `baitTypeFromText` and compares the resulting kind, so no
 * spelling is judged here.
 */
#include "optimizer/BaitTypePredicates.h"

#include "core/BaitType.h"

bool isPopupBaitType(const QString &baitType)
{
    return baitTypeFromText(baitType) == BaitType::Popup;
}

bool isWafterBaitType(const QString &baitType)
{
    return baitTypeFromText(baitType) == BaitType::Wafter;
}

bool isBoilieBaitType(const QString &baitType)
{
    return baitTypeFromText(baitType) == BaitType::Boilie;
}
