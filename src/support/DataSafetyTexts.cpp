/*
 * Turns the archive work's untranslated error texts into a stable code and a sentence for the
 * user, and words the restore preview's statuses and the health report's heading. Code and
 * sentence come from the same table, searched in the same order, so they agree for a given text;
 * archiveFailure joins the two into one status. The link to the archive work is the English
 * wording itself: an error text changed at its source without its needle here falls back to the
 * general message.
 */
#include "support/DataSafetyTexts.h"

#include <QCoreApplication>
#include <QDir>

namespace {

// Tried in order: the first fault named in the error text decides.
struct ArchiveFaultRule
{
    // Either needle is enough for a match. A rule with one needle fills the second slot with
    // nullptr, which matchingRule skips.
    const char *const needles[2];
    const char *code;
    // The source text, not yet translated. It may hold one %1, which backupErrorUserMessage fills
    // from the error text.
    const char *message;
};

// The order matters when a text holds more than one needle: one with both "Checksum mismatch" and
// "Could not read archive entry" gives checksum_mismatch, as that rule comes first.
// QT_TRANSLATE_NOOP only marks the sentences for the translation tools; they are translated at
// each use, so the language set at that moment applies.
const ArchiveFaultRule kArchiveFaultRules[] = {
    {{"Cancelled by the user", nullptr}, "cancelled",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "Cancelled. Nothing was written.")},
    {{"Checksum mismatch", nullptr}, "checksum_mismatch",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "The backup file appears to be corrupt or modified.")},
    {{"Archive has too many entries", "Archive file is too large"}, "archive_too_large",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "The selected ZIP file is too large or not a valid QVN backup.")},
    {{"Archive entry is too large", nullptr}, "archive_entry_too_large",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "One file inside the backup is too large.")},
    {{"Archive total uncompressed size is too large", nullptr}, "archive_content_too_large",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "The backup is too large to restore safely.")},
    {{"Archive compression ratio is suspicious", nullptr}, "archive_suspicious",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "The selected ZIP file looks unsafe and was rejected.")},
    {{"blocked or unsafe entries", "Archive entry name is refused"}, "archive_entry_refused",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "The backup holds a file whose name points outside the data folder or "
                                          "names a blocked file: %1. Nothing was restored.")},
    {{"Could not create destination folder", nullptr}, "folder_not_created",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "Quorvane could not create the selected folder.")},
    {{"Archive path cannot be opened", nullptr}, "archive_not_opened",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "The archive path could not be opened.")},
    {{"Duplicate file path in backup manifest", nullptr}, "manifest_duplicate_path",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "The backup manifest contains duplicate file paths.")},
    {{"Duplicate source name in backup manifest", nullptr}, "manifest_duplicate_name",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "The backup manifest contains duplicate file names.")},
    {{"Manifest path/sourceName mismatch", nullptr}, "manifest_mismatch",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "The backup manifest contains invalid file mappings.")},
    {{"Archive entry is encrypted", nullptr}, "archive_encrypted",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "The backup holds encrypted (password-protected) files, which QVN does not "
                                          "read. Pack the backup again without a password. Nothing was restored.")},
    {{"unsupported compression method", nullptr}, "archive_method_unsupported",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "The backup was compressed with a method QVN does not read: %1. Pack it again "
                                          "as a standard ZIP file (Deflate). Nothing was restored.")},
    {{"Archive is split into several parts", nullptr}, "archive_split",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "The backup is a split archive, one of several parts. QVN reads a backup as "
                                          "one ZIP file: join the parts or make the backup again. Nothing was restored.")},
    {{"Backup files are inside the folder", nullptr}, "archive_in_folder",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "The backup's files are inside the folder “%1” instead of at the top of the "
                                          "archive, and other files lie outside it. Pack the backup's files themselves, "
                                          "not their folder. Nothing was restored.")},
    {{"Archive is damaged or incomplete", "Could not read archive entry"}, "archive_damaged",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "The backup file is damaged or incomplete; it may have been cut off while it "
                                          "was copied. Nothing was restored.")},
    {{"Archive entry is not a regular file", nullptr}, "archive_entry_not_file",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "The backup holds a link or another entry that is not a plain file. Nothing "
                                          "was restored.")},
    {{"Archive entry does not read as its kind", nullptr}, "archive_entry_unreadable",
     QT_TRANSLATE_NOOP("DataSafetyTexts", "A file inside the backup cannot be read as the data file it should be. "
                                          "Nothing was restored.")},
};

// The pointer leads into the static table, so it stays valid and must not be deleted. Null means
// that no known fault is named.
const ArchiveFaultRule *matchingRule(const QString &error)
{
    for (const ArchiveFaultRule &rule : kArchiveFaultRules) {
        for (const char *needle : rule.needles) {
            // The needle may stand anywhere in the text but is compared with case, so "checksum
            // mismatch" would not match.
            if (needle && error.contains(QLatin1String(needle)))
                return &rule;
        }
    }
    return nullptr;
}

} // namespace

// Goes from the narrowest case to the widest: no text, the one exact text, the table, then the raw
// text behind a general opening.
QString backupErrorUserMessage(const QString &error)
{
    // Without this case the fallback would show "Operation failed: " with nothing after it.
    if (error.isEmpty())
        return QCoreApplication::translate("DataSafetyTexts", "Could not complete the operation.");
    // Compared as a whole, full stop included. A longer text that merely contains it goes on to
    // the table.
    if (error == QLatin1String("Unsupported backup format."))
        return QCoreApplication::translate("DataSafetyTexts", "This file is not a valid QVN backup.");
    if (const ArchiveFaultRule *rule = matchingRule(error)) {
        // The placeholder is looked for in the translated sentence, because that is the string
        // arg() will fill; arg() on a string without one prints a runtime warning.
        const QString message = QCoreApplication::translate("DataSafetyTexts", rule->message);
        // The fault's particular (a method, a folder) follows the first ": " of the error text.
        if (!message.contains(QLatin1String("%1")))
            return message;
        // Everything after the first ": " is taken, then cut at the first " (". So "unsupported
        // compression method: LZMA (a.json)" gives "LZMA". A text without ": " gives an empty
        // string, and the sentence is shown with nothing in that place.
        return message.arg(error.section(QStringLiteral(": "), 1).section(QStringLiteral(" ("), 0, 0));
    }
    return QCoreApplication::translate("DataSafetyTexts", "Operation failed: %1").arg(error);
}

// Repeats the steps of backupErrorUserMessage in the same order. A case added to one must be added
// to the other, or a code and its sentence would describe different faults.
QString backupErrorCode(const QString &error)
{
    if (error.isEmpty())
        return QStringLiteral("operation_failed");
    if (error == QLatin1String("Unsupported backup format."))
        return QStringLiteral("unsupported_format");
    // Every rule's code is plain ASCII, so the Latin-1 conversion changes nothing.
    if (const ArchiveFaultRule *rule = matchingRule(error))
        return QString::fromLatin1(rule->code);
    return QStringLiteral("operation_failed");
}

// `error` must be the raw English text. A sentence already translated would match no needle and
// end as operation_failed.
OperationStatus archiveFailure(const QString &path, const QString &error)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the message or a "%1"
    // in a file name stays as it is. Two chained calls could replace it by mistake.
    return OperationStatus::failure(backupErrorCode(error),
                                    QCoreApplication::translate("DataSafetyTexts", "%1\nFile: %2")
                                        .arg(backupErrorUserMessage(error), QDir::toNativeSeparators(path)));
}

OperationStatus cancelledByUser()
{
    // Left untranslated on purpose of the lookup: the text holds the needle of the first rule,
    // which gives the code "cancelled". When this message later passes through archiveFailure it
    // matches again and becomes the user's sentence; a translated text here would turn into
    // operation_failed.
    const QString text = QStringLiteral("Cancelled by the user.");
    return OperationStatus::failure(backupErrorCode(text), text);
}

// Compares the untranslated status words, so callers must pass the stored status and not a label
// made earlier.
QString backupFileStatusLabel(const QString &status)
{
    if (status == QLatin1String("included"))
        return QCoreApplication::translate("DataSafetyTexts", "included");
    // A file the backup lists as missing did not exist when it was made (a fresh data
    // folder has no batches yet): nothing is lost, and the restore leaves it alone.
    if (status == QLatin1String("missing"))
        return QCoreApplication::translate("DataSafetyTexts", "not in this backup (none yet)");
    if (status == QLatin1String("empty"))
        return QCoreApplication::translate("DataSafetyTexts", "empty");
    return status;
}

QString dataHealthReportHeading(const DataHealthChecker &checker)
{
    const int errors = checker.countBySeverity(DataHealthSeverity::Error);
    const int warnings = checker.countBySeverity(DataHealthSeverity::Warn);
    // Errors outrank warnings: with 1 error and 5 warnings the sentence speaks of errors, and the
    // second line still gives both numbers. Pass and Info results count for neither.
    const QString summary = errors > 0     ? QCoreApplication::translate("DataSafetyTexts", "Check completed with errors.")
                            : warnings > 0 ? QCoreApplication::translate("DataSafetyTexts", "Check completed with warnings.")
                                           : QCoreApplication::translate("DataSafetyTexts", "Check completed with no detected problems.");
    return summary + QLatin1Char('\n')
           + QCoreApplication::translate("DataSafetyTexts", "%1 error(s), %2 warning(s). Details are listed below.").arg(errors).arg(warnings);
}
