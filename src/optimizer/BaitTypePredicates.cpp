#include "optimizer/BaitTypePredicates.h"

bool isPopupBaitType(const QString &baitType)
{
    const QString text = baitType.trimmed().toLower();
    return text == QLatin1String("popup") || text == QLatin1String("pop_up");
}

bool isWafterBaitType(const QString &baitType)
{
    return baitType.trimmed().toLower() == QLatin1String("wafter");
}

bool isBoilieBaitType(const QString &baitType)
{
    return !isPopupBaitType(baitType) && !isWafterBaitType(baitType);
}
