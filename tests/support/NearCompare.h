#pragma once

// Numbers are compared with an explicit tolerance, and a failure prints both values.

#include <QByteArray>
#include <QtTest>

namespace TestSupport {

/** True when |actual − expected| ≤ tolerance (never for NaN). */
bool isNear(double actual, double expected, double tolerance);

/** "actual (<expr>) = 0.4, expected (<expr>) = 0.5, tolerance 1e-09, off by 0.1". */
QByteArray nearMessage(const char *actualText, double actual, const char *expectedText, double expected,
                       double tolerance);

} // namespace TestSupport

/** Fails the current test function, printing both values, when `actual` is not within
 *  `tolerance` of `expected`. Each argument is evaluated once. */
#define QVN_COMPARE_NEAR(actual, expected, tolerance)                                                           \
    do {                                                                                                         \
        const double qvnActual_ = (actual);                                                                      \
        const double qvnExpected_ = (expected);                                                                  \
        const double qvnTolerance_ = (tolerance);                                                                \
        QVERIFY2(TestSupport::isNear(qvnActual_, qvnExpected_, qvnTolerance_),                                   \
                 TestSupport::nearMessage(#actual, qvnActual_, #expected, qvnExpected_, qvnTolerance_)           \
                     .constData());                                                                              \
    } while (false)
