/*
 * Gives calculations a usable egg volume whatever the setting holds.
 */
#include "core/AppSettings.h"

#include <cmath>

double AppSettings::effectiveEggLiquidMl() const
{
    // NaN would slip past the `<=` test alone.
    if (!std::isfinite(eggLiquidMl) || eggLiquidMl <= 1e-9)
        return 55.0;
    return eggLiquidMl;
}
