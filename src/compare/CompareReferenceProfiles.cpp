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
        reloaded = true;
        const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/data/reference_profiles");
        const QString relative = QStringLiteral("data/reference_profiles");
        QString folder;
        if (QFileInfo(besideProgram).isDir())
            folder = besideProgram;
        else if (QFileInfo(relative).isDir())
            folder = relative;
        // The insights tab may have read that folder already. Read again, the library would
        // announce a change that is none, and every view of it would refresh for nothing
        // (the insights tab, once more, the next time it shows).
        const QString read = library.directory();
        const bool alreadyRead = !read.isEmpty()
                                 && (folder.isEmpty()
                                     || QFileInfo(folder).canonicalFilePath() == QFileInfo(read).canonicalFilePath());
        if (!alreadyRead)
            (void)library.reload(folder);
    }
    set.setProfiles(library.activeProfiles());
    return set;
}
