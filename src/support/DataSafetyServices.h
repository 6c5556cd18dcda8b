#pragma once

#include "support/DataHealthChecker.h"
#include "support/DataSafety.h"

/**
 * The archive and health work behind the settings tab's data-safety card:
 * backups, restore, support packages and the data health run. The window
 * calls it through this interface so the flows can run against a fake.
 * Every call is synchronous on the GUI thread; an error text receives the
 * untranslated reason of a failure.
 */
class DataSafetyServices
{
public:
    virtual ~DataSafetyServices() = default;
    virtual bool createBackup(const QString &targetPath, QString *error) = 0;
    virtual bool previewRestore(const QString &archivePath, RestorePreview &preview, QString *error) = 0;
    virtual bool applyRestore(const QString &archivePath, RestoreResult *result, QString *error) = 0;
    virtual bool writeSupportPackage(const QString &targetPath, const SupportPackageConsent &consent,
                                     QString *error) = 0;
    /** Every data health check, on the default data folder; only reads. */
    virtual DataHealthChecker runDataHealth() = 0;
};
