#pragma once

#include <QtGlobal>
#include <QtTest>

/**
 * Skips the running test when `available` is false (no OpenGL context here), but
 * fails it where CTest runs it on a virtual display with software OpenGL
 * (QVN_TEST_REQUIRE_GL set), so a broken GL set-up in CI is not a silent skip.
 */
#define QVN_SKIP_WITHOUT_GL(available)                                                                           \
    do {                                                                                                         \
        if (!(available)) {                                                                                      \
            if (qEnvironmentVariableIsSet("QVN_TEST_REQUIRE_GL"))                                                \
                QFAIL("No OpenGL context, although this run provides a virtual display with software OpenGL");   \
            QSKIP("No OpenGL context on this platform");                                                         \
        }                                                                                                        \
    } while (false)
