#include "support/DataSafetyTexts.h"

#include <QCoreApplication>

QString backupErrorUserMessage(const QString &error)
{
    if (error.isEmpty())
        return QCoreApplication::translate("MainWindow", "Could not complete the operation.");
    if (error == QLatin1String("Unsupported backup format."))
        return QCoreApplication::translate("MainWindow", "This file is not a valid QVN backup.");

    // Tried in order: the first fault named in the error text decides.
    static const struct
    {
        const char *const needles[2];
        const char *message;
    } rules[] = {
        {{"Checksum mismatch", nullptr}, QT_TRANSLATE_NOOP("MainWindow", "The backup file appears to be corrupt or modified.")},
        {{"Archive has too many entries", "Archive file is too large"},
         QT_TRANSLATE_NOOP("MainWindow", "The selected ZIP file is too large or not a valid QVN backup.")},
        {{"Archive entry is too large", nullptr}, QT_TRANSLATE_NOOP("MainWindow", "One file inside the backup is too large.")},
        {{"Archive total uncompressed size is too large", nullptr},
         QT_TRANSLATE_NOOP("MainWindow", "The backup is too large to restore safely.")},
        {{"Archive compression ratio is suspicious", nullptr},
         QT_TRANSLATE_NOOP("MainWindow", "The selected ZIP file looks unsafe and was rejected.")},
        {{"Could not create destination folder", nullptr},
         QT_TRANSLATE_NOOP("MainWindow", "Quorvane could not create the selected folder.")},
        {{"Archive path cannot be opened", nullptr}, QT_TRANSLATE_NOOP("MainWindow", "The archive path could not be opened.")},
        {{"Duplicate file path in backup manifest", nullptr},
         QT_TRANSLATE_NOOP("MainWindow", "The backup manifest contains duplicate file paths.")},
        {{"Duplicate source name in backup manifest", nullptr},
         QT_TRANSLATE_NOOP("MainWindow", "The backup manifest contains duplicate file names.")},
        {{"Manifest path/sourceName mismatch", nullptr},
         QT_TRANSLATE_NOOP("MainWindow", "The backup manifest contains invalid file mappings.")},
    };
    for (const auto &rule : rules) {
        for (const char *needle : rule.needles) {
            if (needle && error.contains(QLatin1String(needle)))
                return QCoreApplication::translate("MainWindow", rule.message);
        }
    }
    return QCoreApplication::translate("MainWindow", "Operation failed: %1").arg(error);
}

QString backupFileStatusLabel(const QString &status)
{
    if (status == QLatin1String("included"))
        return QCoreApplication::translate("MainWindow", "included");
    if (status == QLatin1String("missing"))
        return QCoreApplication::translate("MainWindow", "missing");
    if (status == QLatin1String("empty"))
        return QCoreApplication::translate("MainWindow", "empty");
    return status;
}

QString dataHealthReportHeading(const DataHealthChecker &checker)
{
    const int errors = checker.countBySeverity(DataHealthSeverity::Error);
    const int warnings = checker.countBySeverity(DataHealthSeverity::Warn);
    const QString summary = errors > 0     ? QCoreApplication::translate("MainWindow", "Check completed with errors.")
                            : warnings > 0 ? QCoreApplication::translate("MainWindow", "Check completed with warnings.")
                                           : QCoreApplication::translate("MainWindow", "Check completed with no detected problems.");
    return summary + QLatin1Char('\n')
           + QCoreApplication::translate("MainWindow", "%1 error(s), %2 warning(s). Details are listed below.").arg(errors).arg(warnings);
}
