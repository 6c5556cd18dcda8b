/*
 * Builds a support package: a ZIP holding four diagnostic texts, the data files the user agreed to
 * share and a JSON manifest describing them. writeSupportPackage drives the work: it runs the data
 * health check, renders the texts, then takes the files picked through the categories() table,
 * collecting manifest records and archive entries side by side. The manifest is serialized after
 * the files are taken, because its hashes, sizes and counts are known only then. The destination
 * is handed to writeZipArchive as the last step, so a cancel or read error before that leaves it
 * untouched.
 */
#include "support/SupportPackage.h"

#include "platform/Clock.h"
#include "platform/DiagnosticLog.h"
#include "platform/WorkProgress.h"
#include "storage/DataFileTable.h"
#include "support/BackupManifest.h"
#include "support/BackupSizeLimits.h"
#include "support/DataSafetyTexts.h"

#include "QvnVersion.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QSysInfo>

namespace {

// Gives the free functions below a tr() with the translation context "SupportPackage". Renaming
// the context would detach existing translations of the progress texts.
struct SupportPackageText
{
    Q_DECLARE_TR_FUNCTIONS(SupportPackage)
};

// The error code is derived from the wording, so changing a message passed in here can also change
// the code the caller receives.
OperationStatus packageError(const QString &text)
{
    return OperationStatus::failure(backupErrorCode(text), text);
}

// Converting to UTC first makes the ISO text end in "Z": 14:30 at UTC+2 is written as T12:30:00Z,
// whatever time zone the argument carries.
QString utcText(const QDateTime &nowUtc)
{
    return nowUtc.toUTC().toString(Qt::ISODate);
}

// One consent category. The flag is a pointer to member, so a row can read its own switch out of
// any consent object with `consent.*row.flag`. The category text ends up both in the file records
// and as a key of "optionalCategories" in the manifest.
struct CategoryFiles
{
    bool SupportPackageConsent::*flag;
    const char *category;
    QList<DataFile> files;
};

// The inventory category carries the item file alone: lots, prices, marks and profiles never leave.
const QList<CategoryFiles> &categories()
{
    // Built once, on first use. Row order, then file order within a row, decides the order of the
    // data files in the manifest and the archive.
    static const QList<CategoryFiles> rows{
        {&SupportPackageConsent::recipes, "recipes", {DataFile::MyRecipes, DataFile::RecipeLab}},
        {&SupportPackageConsent::inventory, "inventory", {DataFile::InventoryItems}},
        {&SupportPackageConsent::batchesAndProductionLog, "batchesAndProductionLog",
         {DataFile::BatchHistory, DataFile::ProductionLog}},
        {&SupportPackageConsent::customIngredientCatalog, "customIngredientCatalog", {DataFile::Ingredients}},
        {&SupportPackageConsent::settings, "settings", {DataFile::Settings, DataFile::RecipesWorkspaceLayout}},
    };
    return rows;
}

// Tells whether a record has content in the archive. An empty file counts, since it still gets an
// entry; "missing" and "left_out" do not, so their zero size is not written as if it had been
// measured.
bool storesData(const QString &status)
{
    return status == QLatin1String("included") || status == QLatin1String("empty");
}

} // namespace

QList<SupportPackageOptionalFile> supportPackageOptionalFiles(const SupportPackageConsent &consent,
                                                              const QString &dataDirectory)
{
    QList<SupportPackageOptionalFile> files;
    for (const CategoryFiles &row : categories()) {
        // A category without consent is skipped before any of its paths are built.
        if (!(consent.*row.flag))
            continue;
        for (DataFile file : row.files) {
            const QString name = DataFileTable::fileName(file);
            // The archive path keeps a subfolder of the table's name while the source name drops
            // it: "sub/a.json" would give "data/sub/a.json" and "a.json".
            files.append({QStringLiteral("data/") + name, name.section(QLatin1Char('/'), -1),
                          QString::fromLatin1(row.category), DataFileTable::pathIn(dataDirectory, file),
                          BackupSizeLimits::readLimit(file)});
        }
    }
    return files;
}

// Expects a file that was really taken. Size and hash are copied into the record before the entry
// is moved out of `taken`, so the caller must not use that entry afterwards.
void SupportPackageManifest::addOptionalFile(const SupportPackageOptionalFile &file, ArchivedDataFile &&taken,
                                             QList<ArchiveEntrySource> &entries)
{
    const bool empty = taken.bytes == 0;
    files.append({file.archivePath, file.category, file.sourceName, taken.bytes, taken.sha256,
                  empty ? QStringLiteral("empty") : QStringLiteral("included")});
    if (empty)
        ++optionalEmpty;
    else
        ++optionalIncluded;
    totalBytes += taken.bytes;
    entries.append(std::move(taken.entry));
}

QByteArray supportPackageManifestJson(const SupportPackageManifest &manifest)
{
    QJsonArray files;
    for (const SupportPackageFileEntry &entry : manifest.files) {
        QJsonObject object{{QStringLiteral("path"), entry.path},
                           {QStringLiteral("category"), entry.category},
                           {QStringLiteral("status"), entry.status}};
        if (!entry.sourceName.isEmpty())
            object.insert(QStringLiteral("sourceName"), entry.sourceName);
        if (!entry.leftOutBecause.isEmpty())
            object.insert(QStringLiteral("leftOutBecause"), entry.leftOutBecause);
        // Sizes go out as doubles, which hold whole numbers exactly up to 2^53 bytes, far above
        // the archive limits.
        if (storesData(entry.status)) {
            object.insert(QStringLiteral("bytes"), double(entry.bytes));
            object.insert(QStringLiteral("sha256"), entry.sha256);
        }
        files.append(object);
    }
    QJsonObject optional;
    // Refused categories are written too, as false, so a reader can tell "not agreed to" from
    // "agreed to, but missing".
    for (const CategoryFiles &row : categories())
        optional.insert(QLatin1String(row.category), manifest.optionalCategories.*row.flag);
    // QJsonObject keeps its keys sorted, so every object is written in key order.
    const QJsonObject root{
        {QStringLiteral("format"), manifest.format},
        {QStringLiteral("formatVersion"), manifest.formatVersion},
        {QStringLiteral("hostApp"), manifest.hostApp},
        {QStringLiteral("appVersion"), manifest.appVersion},
        {QStringLiteral("appVersionDisplay"), manifest.appVersionDisplay},
        {QStringLiteral("createdAtUtc"), manifest.createdAtUtc},
        {QStringLiteral("platform"), manifest.platform},
        {QStringLiteral("privacyNotice"), manifest.privacyNotice},
        {QStringLiteral("diagnostics"), QJsonArray::fromStringList(manifest.diagnostics)},
        {QStringLiteral("optionalCategories"), optional},
        {QStringLiteral("files"), files},
        {QStringLiteral("summary"),
         QJsonObject{{QStringLiteral("diagnosticCount"), manifest.diagnosticCount},
                     {QStringLiteral("optionalIncluded"), manifest.optionalIncluded},
                     {QStringLiteral("optionalMissing"), manifest.optionalMissing},
                     {QStringLiteral("optionalEmpty"), manifest.optionalEmpty},
                     {QStringLiteral("totalBytes"), double(manifest.totalBytes)}}}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

QByteArray appVersionText(const QString &applicationVersion, const QDateTime &nowUtc)
{
    QString text = QStringLiteral("Quorvane\nVersion: " QVN_VERSION "\nDisplay: " QVN_VERSION_LABEL "\n");
    // The extra line appears only when the running application reports a version other than the
    // built-in one; an empty version counts as not reported.
    if (!applicationVersion.isEmpty() && applicationVersion != QLatin1String(QVN_VERSION))
        text += QStringLiteral("Application version: %1\n").arg(applicationVersion);
    text += QStringLiteral("Qt: %1\nBuild: Release\nGenerated UTC: %2\n").arg(QLatin1String(qVersion()), utcText(nowUtc));
    return text.toUtf8();
}

// Compares text only, so `path` should already be clean; the home folder is cleaned here, which
// drops a trailing slash. Requiring a "/" after the home part protects similar names: with home
// "/home/ann", "/home/ann/data" becomes "~/data", but "/home/anna" stays as it is.
QString withHomeShortened(const QString &path, const QString &homeDirectory)
{
    if (homeDirectory.isEmpty())
        return path;
    const QString home = QDir::cleanPath(homeDirectory);
    if (path == home || path.startsWith(home + QLatin1Char('/')))
        return QLatin1Char('~') + path.mid(home.size());
    return path;
}

QByteArray diagnosticLogText(const DiagnosticLog *log)
{
    // The title keeps the body non-empty even without a log. That matters because an entry with
    // empty `inlineBytes` is read from its source path, which diagnostic entries leave blank.
    return QByteArrayLiteral("Quorvane diagnostic log of this run (UTC)\n") + (log ? log->text() : QByteArray());
}

QByteArray systemInfoText(const SupportPackageRequest &request, const QDateTime &nowUtc)
{
    // Both folders are cleaned before shortening, because a path such as "/home/ann/../ann/data"
    // would otherwise not be recognised as lying in the home folder in its simplest form.
    const QList<std::pair<const char *, QString>> lines{
        {"OS product: ", QSysInfo::productType()},
        {"OS version: ", QSysInfo::productVersion()},
        {"Kernel type: ", QSysInfo::kernelType()},
        {"Kernel version: ", QSysInfo::kernelVersion()},
        {"CPU architecture: ", QSysInfo::currentCpuArchitecture()},
        {"Build CPU architecture: ", QSysInfo::buildCpuArchitecture()},
        {"Locale: ", QLocale::system().name()},
        {"App data path: ", withHomeShortened(QDir::cleanPath(request.dataDirectory), request.homeDirectory)},
        {"Documents path: ", withHomeShortened(QDir::cleanPath(request.documentsDirectory), request.homeDirectory)},
        {"Generated UTC: ", utcText(nowUtc)},
    };
    QString text;
    for (const auto &[label, value] : lines)
        text += QLatin1String(label) + value + QLatin1Char('\n');
    return text.toUtf8();
}

OperationStatus writeSupportPackage(const SupportPackageRequest &request, const QString &destinationPath,
                                    const SupportPackageConsent &consent)
{
    if (destinationPath.trimmed().isEmpty())
        return packageError(QStringLiteral("Support package destination path is empty."));
    // Read once, so the manifest and the two texts that show a generation time agree.
    const QDateTime now = Clock::instance().currentUtc();
    SupportPackageManifest manifest;
    manifest.appVersion = request.appVersion.isEmpty() ? QStringLiteral(QVN_VERSION) : request.appVersion;
    manifest.appVersionDisplay = QStringLiteral(QVN_VERSION_LABEL);
    manifest.createdAtUtc = utcText(now);
    manifest.platform = request.platform;
    manifest.optionalCategories = consent;

    // The request is const, so a copy of the health request carries the package's progress object;
    // a cancel during the health run is then seen right after it.
    DataHealthRequest health = request.health;
    health.progress = request.progress;
    const DataHealthChecker checked = DataHealthChecker::run(health);
    if (checked.cancelled())
        return cancelledByUser();
    const QByteArray report = checked.reportText(request.homeDirectory).toUtf8();
    // Paired by index with `manifest.diagnostics`, so order and count must match: index 2 is the
    // health report, stored as "data_health_report.txt". A name added there without a body here
    // would make the loop read past this array.
    const QByteArray diagnostics[] = {appVersionText(request.appVersion, now), systemInfoText(request, now), report,
                                      diagnosticLogText(request.diagnosticLog)};
    QList<ArchiveEntrySource> entries;
    for (qsizetype i = 0; i < manifest.diagnostics.size(); ++i) {
        const QByteArray &body = diagnostics[i];
        const QString &name = manifest.diagnostics.at(i);
        manifest.files.append({name, QStringLiteral("diagnostic"), QString(), body.size(), sha256Hex(body),
                               QStringLiteral("included")});
        manifest.totalBytes += body.size();
        // The body goes inline, and the mode stays at the default 0644.
        entries.append({name, QString(), body});
    }
    manifest.diagnosticCount = int(manifest.diagnostics.size());

    const QList<SupportPackageOptionalFile> optionalFiles = supportPackageOptionalFiles(consent, request.dataDirectory);
    QStringList leftOut;
    if (request.progress)
        request.progress->beginStep(SupportPackageText::tr("Reading the data files…"), optionalFiles.size());
    for (const SupportPackageOptionalFile &file : optionalFiles) {
        if (request.progress) {
            if (request.progress->cancelRequested())
                return cancelledByUser();
            request.progress->beginItem(file.sourceName);
        }
        ArchivedDataFile taken = takeDataFileForArchive(request.dataDirectory, file.sourcePath, file.archivePath,
                                                        file.readLimit, request.progress);
        // Checked ahead of the other outcomes so that a cancel in the middle of a file is returned
        // as it is, not wrapped as a read error.
        if (taken.status.code == QLatin1String("cancelled"))
            return taken.status;
        if (taken.taken()) {
            manifest.addOptionalFile(file, std::move(taken), entries);
            continue;
        }
        // A failed status that is not a left-out file ends the whole package. What passes this
        // test without being left out is recorded as "missing", so an absent file is no error. The
        // path is shortened because the message may be shown or passed on.
        if (!taken.leftOut() && !taken.status)
            return packageError(QStringLiteral("Could not read optional support file: %1 (%2)")
                                    .arg(withHomeShortened(file.sourcePath, request.homeDirectory), taken.status.message));
        // A link, a pipe or a file larger than the program reads stays out and is named: what
        // the user consented to is the data folder's own files.
        SupportPackageFileEntry entry{file.archivePath, file.category, file.sourceName, 0, QString(),
                                      QStringLiteral("missing")};
        // A regular file can be left out here only for its size, so that kind maps to "too large";
        // other kinds are named by what they are.
        if (taken.leftOut()) {
            entry.status = QStringLiteral("left_out");
            entry.leftOutBecause = taken.kind == DataFolderFileKind::Regular ? QStringLiteral("too large")
                                                                             : dataFolderFileKindText(taken.kind);
            leftOut << leftOutFileText(file.sourceName, taken);
        }
        manifest.files.append(entry);
        // Counts left-out files as well as absent ones; the status in the file's record tells them
        // apart.
        ++manifest.optionalMissing;
    }
    entries.append({QStringLiteral("manifest.json"), QString(), supportPackageManifestJson(manifest)});
    // The last point where a cancel is noticed, since writeZipArchive receives no progress object.
    if (request.progress) {
        if (request.progress->cancelRequested())
            return cancelledByUser();
        request.progress->beginStep(SupportPackageText::tr("Writing the support package…"), 0);
    }
    if (OperationStatus written = writeZipArchive(destinationPath, entries); !written)
        return written;
    // Still a success: the archive is complete without these files. Callers must look at the code
    // as well as the result to tell the user what was left out.
    if (!leftOut.isEmpty())
        return {true, QStringLiteral("files_left_out"), leftOutFilesNote(leftOut)};
    return OperationStatus::success();
}
