/*
 * Looks up the test folders in the environment on each call and ends the program when one is
 * missing.
 */
#include "FixturePaths.h"

#include <QtGlobal>

namespace {

QString requiredFolder(const char *variable)
{
    const QString folder = qEnvironmentVariable(variable);
    // An unset variable also reads as empty; passing it on would make the file helpers build paths
    // from the root.
    if (folder.isEmpty())
        qFatal("%s is not set: run the test through ctest, which sets it", variable);
    return folder;
}

} // namespace

namespace TestPaths {

QString sourceDir()
{
    return requiredFolder("QVN_TEST_SOURCE_DIR");
}

QString testDataDir()
{
    return requiredFolder("QVN_TEST_DATA_DIR");
}

QString buildDataDir()
{
    return requiredFolder("QVN_TEST_BUILD_DATA_DIR");
}

QString appPath()
{
    return requiredFolder("QVN_TEST_APP_PATH");
}

} // namespace TestPaths
