#pragma once

// Folders the tests read fixtures from. CTest passes them in the environment
// (tests/CMakeLists.txt), so no absolute path is compiled into a test and a clone
// in another folder reuses the compiler cache.

#include <QString>

namespace TestPaths {

/** The source tree's root ("QVN_TEST_SOURCE_DIR"). */
QString sourceDir();
/** tests/data in the source tree ("QVN_TEST_DATA_DIR"). */
QString testDataDir();
/** The data folder copied beside the executable ("QVN_TEST_BUILD_DATA_DIR"). */
QString buildDataDir();
/** The application executable, for tests that start it ("QVN_TEST_APP_PATH"). */
QString appPath();

/** `relative` below the given folder. */
inline QString sourceFile(const QString &relative) { return sourceDir() + QLatin1Char('/') + relative; }
inline QString testDataFile(const QString &relative) { return testDataDir() + QLatin1Char('/') + relative; }
inline QString buildDataFile(const QString &relative) { return buildDataDir() + QLatin1Char('/') + relative; }

} // namespace TestPaths
