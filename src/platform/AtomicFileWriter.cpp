#include "AtomicFileWriter.h"

#include "platform/AppDataPaths.h"

OperationStatus writeFileAtomically(const QString &path, const QByteArray &bytes,
                                    int rollingCopiesToKeep)
{
    const OperationStatus status = commitFileAtomically(path, bytes);
    // The copy is taken of what was just written, so the newest copy always
    // equals the file and a restore loses no save; a failed save takes none
    // and cannot push a good copy out of the rotation.
    if (status.ok && rollingCopiesToKeep > 0)
        AppDataPaths::rotateBackup(path, rollingCopiesToKeep);
    return status;
}
