/*
 * Loads the profile library at most once, then hands out one shared set refreshed from its active
 * profiles.
 */
#include "compare/CompareReferenceProfiles.h"

#include "reference/ReferenceProfileLibrary.h"
#include "reference/ReferenceProfileSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

const ReferenceProfileSet &compareReferenceProfileSet()
{
    static ReferenceProfileSet set;
    static bool reloaded = false;
    ReferenceProfileLibrary &library = ReferenceProfileLibrary::instance();
    if (!reloaded) {
        // Set before the load, so a load that fails is not tried again.
        reloaded = true;
        const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/data/reference_profiles");
        const QString relative = QStringLiteral("data/reference_profiles");
        QString folder;
        if (QFileInfo(besideProgram).isDir())
            folder = besideProgram;
        else if (QFileInfo(relative).isDir())
            folder = relative;
        // The insights tab may have read that folder already.
        (void)library.loadOnce(folder);
    }
    // Callers hold a reference to this one static set, so another call changes what they see.
    set.setProfiles(library.activeProfiles());
    return set;
}
