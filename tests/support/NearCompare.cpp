/*
 * Decides whether two doubles lie within a tolerance and words the text a failed comparison
 * prints.
 */
#include "NearCompare.h"

#include <cmath>

namespace TestSupport {

bool isNear(double actual, double expected, double tolerance)
{
    // Two equal infinities are not near either, because their difference is NaN.
    return std::abs(actual - expected) <= tolerance;
}

QByteArray nearMessage(const char *actualText, double actual, const char *expectedText, double expected,
                       double tolerance)
{
    // 17 significant digits tell any two different doubles apart.
    return QByteArray("actual (") + actualText + ") = " + QByteArray::number(actual, 'g', 17) + ", expected ("
           + expectedText + ") = " + QByteArray::number(expected, 'g', 17) + ", tolerance "
           + QByteArray::number(tolerance, 'g', 6) + ", off by " + QByteArray::number(std::abs(actual - expected), 'g', 6);
}

} // namespace TestSupport
