// The data health checks of the data folder and the plain data files.
#include "support/DataHealthChecker.h"

#include "catalog/IngredientCatalogFile.h"
#include "core/AppSettings.h"
#include "core/CsvText.h"
#include "core/RecipeFamily.h"
#include "core/RecipeFamilyFileLimits.h"
#include "core/production/BatchRecord.h"
#include "platform/AppDataPaths.h"
#include "platform/InputLimits.h"
#include "storage/BatchHistoryFile.h"
#include "storage/DataFileTable.h"
#include "storage/RecipeFamilyFile.h"
#include "storage/RecipesWorkspaceLayoutFile.h"
#include "storage/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStorageInfo>
#include <QTextStream>

using Severity = DataHealthSeverity;

namespace {

// The bundled catalog's size and its usable amino profiles: fewer means data went missing.
constexpr int kIngredientBaseline = 517;
constexpr int kAminoProfileBaseline = 124;
// 50 * 1048576 is 52,428,800 bytes. The text of disk_space_low repeats the figure as "50 MB", so
// the two have to change together.
constexpr qint64 kLowDiskBytes = 50 * 1048576;

// One possible result of a check. The strings are borrowed pointers that add() reads as Latin-1,
// so fill them with string literals in that range.
struct Outcome
{
    Severity severity;
    const char *id;
    const char *message;
};

/** The results of one JSON data file, by outcome. */
struct JsonFileOutcomes
{
    // The checks fill this struct by position, and five neighbouring members share one type.
    // Swapping two of them still compiles, but would report one outcome under the id of another.
    Outcome missing;
    Outcome unreadable;
    Outcome invalidJson;
    Outcome loadFailed;
    Outcome ok;
    // True demands an array at the top level, false an object. The other kind ends the check as
    // invalidJson even though the text parses.
    bool topLevelIsArray;
    // Give the limits of the reader that loads this file, so that the check and the reader refuse
    // the same sizes and nesting depths.
    InputLimits limits;
};

// Turns an Outcome into a result of the checker. A message with a %1 needs an argument; without
// one the placeholder would stay in the text.
void add(DataHealthChecker &checker, const Outcome &outcome, const QString &file, const QString &detail = QString(),
         const QString &argument = QString(), DataFileDamage damage = DataFileDamage::Unknown)
{
    QString message = QString::fromLatin1(outcome.message);
    // Tests for null, not for empty: an omitted argument is a null QString and leaves the message
    // alone, as arg() on a text without %1 makes Qt log a warning. A count of 0 arrives as "0" and
    // is filled in.
    if (!argument.isNull())
        message = message.arg(argument);
    checker.addResult(outcome.severity, QString::fromLatin1(outcome.id), message, file, detail, damage);
}


/**
 * Steps 1 to 3 of every JSON data file: exists, readable within the reader's
 * limits, parses with the right top level. Returns the document, or nullopt
 * after adding the result that ended the check.
 */
std::optional<QJsonDocument> readJsonDataFile(DataHealthChecker &checker, const QString &path,
                                              const JsonFileOutcomes &outcomes)
{
    // A link whose target is gone counts as missing too, because exists() follows the link.
    if (!QFileInfo::exists(path)) {
        add(checker, outcomes.missing, path);
        return std::nullopt;
    }
    QByteArray bytes;
    // Refused unread over the reader's own size limit: the reader would refuse it too.
    if (const OperationStatus read = readFileWithinLimit(path, outcomes.limits.maxBytes, &bytes); !read) {
        // Only the size refusal puts its code into the detail. Other read failures leave the
        // detail empty and have the damage Unknown.
        add(checker, outcomes.unreadable, path, read.code == QLatin1String("file_too_large") ? read.code : QString(),
            QString(), DataHealthChecker::readDamageOf(read));
        return std::nullopt;
    }
    QJsonDocument document;
    // The depth limit is applied during this step, so text nested too deeply comes back as a
    // failed parse and not as a document. jsonDamageOf() tells the two apart by the status code.
    const OperationStatus parsed = parseJsonWithinLimit(bytes, outcomes.limits.maxJsonDepth, &document);
    if (!parsed) {
        add(checker, outcomes.invalidJson, path, parsed.message, QString(),
            DataHealthChecker::jsonDamageOf(bytes, parsed));
        return std::nullopt;
    }
    // Well-formed JSON of the wrong kind ends here, for example {} where a list of recipe families
    // is expected. The parse itself succeeded, so the detail is Qt's text for "no error" and the
    // damage is OtherLayout, not broken text.
    if (outcomes.topLevelIsArray ? !document.isArray() : !document.isObject()) {
        add(checker, outcomes.invalidJson, path, QJsonParseError().errorString(), QString(),
            DataFileDamage::OtherLayout);
        return std::nullopt;
    }
    // A returned document means the earlier steps passed and no result has been added yet. The
    // caller still owes the result for loading, or the file would go unreported.
    return document;
}

// Finds out by opening the file, not by asking for permission flags. A path that does not exist
// passes the first test and then fails in open(), so it returns false as well.
bool isReadable(const QString &path, QString *error = nullptr)
{
    // A pipe in a file's place would hold the open (and the run) until something writes to it.
    if (const QFileInfo info(path); info.exists() && !info.isFile()) {
        if (error)
            *error = QStringLiteral("Not a regular file");
        return false;
    }
    // The file is opened only to see whether that works. The destructor of QFile closes it again
    // on return.
    QFile file(path);
    const bool readable = file.open(QIODevice::ReadOnly);
    if (error)
        *error = file.errorString();
    return readable;
}

// Shared by the recipe autosave and the Recipe Lab autosave, which differ here only in their path
// and outcomes. It adds one result on every path: readJsonDataFile() adds it when it returns
// nothing, otherwise this function does.
void checkRecipeFamilyFile(DataHealthChecker &checker, const QString &path, const JsonFileOutcomes &outcomes)
{
    if (!readJsonDataFile(checker, path, outcomes))
        return;
    QList<RecipeFamily> families;
    // The loader gets the path, not the document parsed above. When it fails at this point the
    // text is already known to be a JSON array, so the content is what does not fit, hence
    // OtherLayout.
    if (!loadRecipeFamiliesJson(path, families).ok) {
        add(checker, outcomes.loadFailed, path, QString(), QString(), DataFileDamage::OtherLayout);
        return;
    }
    // The number of families replaces the %1 of the ok message: 12 loaded families read as "(12
    // families)", and an empty array passes with "(0 families)".
    add(checker, outcomes.ok, path, QString(), QString::number(families.size()));
}

// Counts the files directly inside the folder. Subfolders and their content are left out, and so
// are hidden files, since the filter does not ask for them.
int plainFileCount(const QString &folder)
{
    return int(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).size());
}

} // namespace

// Separates a file refused for its size from other read failures, for which the status gives no
// further cause here. It compares the status code, so that text must match the one
// readFileWithinLimit() sets.
DataFileDamage DataHealthChecker::readDamageOf(const OperationStatus &read)
{
    return read.code == QLatin1String("file_too_large") ? DataFileDamage::TooLarge : DataFileDamage::Unknown;
}

// Names the kind of damage from the outside in: wrong layout, empty, not JSON at all, cut off,
// broken inside. The order matters, as each later test relies on the earlier ones having ruled out
// their cases.
DataFileDamage DataHealthChecker::jsonDamageOf(const QByteArray &bytes, const OperationStatus &parsed)
{
    // A parse that succeeded can still arrive here, when the caller rejected the top level.
    // Nesting beyond the limit is treated alike: the fault lies in the structure, not in damaged
    // bytes.
    if (parsed.ok || parsed.code == QLatin1String("json_too_deep"))
        return DataFileDamage::OtherLayout;
    // A file of nothing but spaces and line breaks counts as Empty. This test has to come before
    // front() and back() below, which must not be called on an empty array.
    const QByteArray text = bytes.trimmed();
    if (text.isEmpty())
        return DataFileDamage::Empty;
    // Every file of ours starts with an object or an array and holds text: a zip, a picture
    // or a word processor's file does neither.
    if ((text.front() != '{' && text.front() != '[') || text.contains('\0'))
        return DataFileDamage::NotJson;
    // The status carries no position, so the bytes are parsed once more with Qt to learn where the
    // parser stopped. The untrimmed bytes are used so that the offset counts from the start of the
    // file, as lastByte does.
    QJsonParseError error{};
    QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError)
        return DataFileDamage::BrokenText; // parsed, refused for a control character inside a text
    // The parser met the end of the bytes before the data was complete: the save was cut off.
    // (Qt names an object "unterminated" at a stray comma too: only where it stopped tells.)
    const qsizetype lastByte = bytes.lastIndexOf(text.back());
    // In "[1, 2" plus a line break the last non-blank byte is at index 4 and the parser runs past
    // it, which gives CutOff. In "[1, x, 2]" it stops near index 4 while the last byte is at 8,
    // which gives BrokenText. An unterminated string counts as cut off whatever the offset.
    if (error.error == QJsonParseError::UnterminatedString || error.offset >= lastByte)
        return DataFileDamage::CutOff;
    return DataFileDamage::BrokenText;
}

bool DataHealthChecker::recipesExpected(const QString &folder)
{
    // Every save of the recipes leaves a rolling copy; the other files are no sign:
    // the first start writes the catalog and the stock, a backup an empty production log.
    return !AppDataPaths::rollingCopies(DataFileTable::pathIn(folder, DataFile::MyRecipes)).isEmpty();
}

// Adds exactly one result. A plain file at this path is reported as missing, because the folder
// has to be a directory. Writability is what QFileInfo reports; no trial file is written.
void DataHealthChecker::checkAppDataFolder(const QString &dataDirectory)
{
    const QFileInfo info(dataDirectory);
    if (!info.exists() || !info.isDir())
        addResult(Severity::Error, QStringLiteral("appdata_missing"), QStringLiteral("Application data folder does not exist."),
                  dataDirectory);
    else if (!info.isWritable())
        addResult(Severity::Error, QStringLiteral("appdata_not_writable"),
                  QStringLiteral("Application data folder is not writable."), dataDirectory);
    else
        addResult(Severity::Pass, QStringLiteral("appdata_ok"),
                  QStringLiteral("Application data folder exists and is writable."), dataDirectory);
}

// recipesSavedBefore changes only the case of a missing file: a warning if recipes had been saved,
// plain information on a first run. Both share one id, so code that looks at the id alone cannot
// tell them apart.
void DataHealthChecker::checkRecipesAutosave(const QString &path, bool recipesSavedBefore)
{
    // The two missing outcomes spell out the type Outcome because a bare braced list cannot be an
    // operand of the conditional operator.
    const JsonFileOutcomes outcomes{
        recipesSavedBefore
            ? Outcome{Severity::Warn, "recipes_autosave_missing", "Recipe autosave file is missing but recipes were saved before."}
            : Outcome{Severity::Info, "recipes_autosave_missing", "Recipe autosave file is missing (normal on first run)."},
        {Severity::Error, "recipes_autosave_unreadable", "Recipe autosave file cannot be read."},
        {Severity::Error, "recipes_autosave_invalid_json", "Recipe autosave file is not valid JSON array."},
        {Severity::Error, "recipes_autosave_load_failed", "Recipe autosave file could not be loaded."},
        {Severity::Pass, "recipes_autosave_ok", "Recipe autosave file is valid (%1 families)."},
        true,
        kRecipeFamilyFileLimits};
    checkRecipeFamilyFile(*this, path, outcomes);
}

// Milder than the check of the recipe autosave: an unreadable or unloadable file is a warning
// here, not an error, and a missing one is information whatever was saved before. Invalid JSON
// remains an error.
void DataHealthChecker::checkRecipeLabAutosave(const QString &path)
{
    const JsonFileOutcomes outcomes{{Severity::Info, "recipe_lab_missing", "Recipe Lab autosave file is not present."},
                                    {Severity::Warn, "recipe_lab_unreadable", "Recipe Lab autosave file cannot be read."},
                                    {Severity::Error, "recipe_lab_invalid_json", "Recipe Lab autosave file is not valid JSON array."},
                                    {Severity::Warn, "recipe_lab_load_failed", "Recipe Lab autosave file could not be loaded."},
                                    {Severity::Pass, "recipe_lab_ok", "Recipe Lab autosave file is valid (%1 families)."},
                                    true,
                                    kRecipeFamilyFileLimits};
    checkRecipeFamilyFile(*this, path, outcomes);
}

// Unlike the other checks built on readJsonDataFile(), this one also looks inside the returned
// document, so that a missing list gets an id of its own before the loader runs.
void DataHealthChecker::checkBatchHistory(const QString &path)
{
    const JsonFileOutcomes outcomes{{Severity::Info, "batches_missing", "Batch history file is not present."},
                                    {Severity::Error, "batches_unreadable", "Batch history file cannot be read."},
                                    {Severity::Error, "batches_invalid_json", "Batch history file is not valid JSON object."},
                                    {Severity::Error, "batches_load_failed", "Batch history file could not be loaded."},
                                    {Severity::Pass, "batches_ok", "Batch history file is valid (%1 batches)."},
                                    false,
                                    kBatchHistoryFileLimits};
    const std::optional<QJsonDocument> document = readJsonDataFile(*this, path, outcomes);
    if (!document)
        return;
    // An absent key yields an undefined value, which is no array, so a file without "batches" ends
    // here just like one where it is null or an object. An empty array goes on and is reported as
    // valid with 0 batches.
    if (!document->object().value(QLatin1String("batches")).isArray()) {
        addResult(Severity::Error, QStringLiteral("batches_missing_array"),
                  QStringLiteral("Batch history file is missing a batches array."), path, QString(),
                  DataFileDamage::OtherLayout);
        return;
    }
    QList<BatchRecord> batches;
    if (!loadBatchHistoryJson(path, batches).ok) {
        add(*this, outcomes.loadFailed, path, QString(), QString(), DataFileDamage::OtherLayout);
        return;
    }
    add(*this, outcomes.ok, path, QString(), QString::number(batches.size()));
}

// Generic check for an entry of the data file table that needs no loader of its own. Ids and
// messages are built from the entry's name, and no result is graded worse than a warning. The
// caller supplies the size and depth limits.
void DataHealthChecker::checkOtherDataFile(const DataFileEntry &entry, const QString &path, qint64 maxBytes,
                                           int maxJsonDepth)
{
    const QString name = QString::fromLatin1(entry.name);
    // The id stem is the file name without its folder and without everything from the first dot.
    // "lab/notes.json" gives "notes", and "notes.json.bak" gives "notes_copy", so a file and its
    // copy do not share ids. A name that begins with a dot is kept whole.
    QString stem = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (const qsizetype dot = stem.indexOf(QLatin1Char('.')); dot > 0)
        stem = stem.left(dot) + (stem.endsWith(QLatin1String(".bak")) ? QStringLiteral("_copy") : QString());
    const QString detail = QStringLiteral("owner=%1 reader=%2 backedUp=%3")
                               .arg(QString::fromLatin1(entry.owner), QString::fromLatin1(entry.reader),
                                    entry.backedUp ? QStringLiteral("yes") : QStringLiteral("no"));
    if (!QFileInfo::exists(path)) {
        addResult(Severity::Info, stem + QLatin1String("_missing"), QStringLiteral("%1 is not present.").arg(name),
                  path, detail);
        return;
    }
    // The whole content is read even when it will not be parsed, so "is readable" rests on an
    // actual read, bounded by maxBytes.
    QByteArray bytes;
    if (const OperationStatus read = readFileWithinLimit(path, maxBytes, &bytes); !read) {
        // The error code goes in front of the table details, as in "file_too_large owner=...", so
        // the cause stays visible beside them.
        addResult(Severity::Warn, stem + QLatin1String("_unreadable"), QStringLiteral("%1 cannot be read.").arg(name),
                  path, read.code + QLatin1Char(' ') + detail, DataHealthChecker::readDamageOf(read));
        return;
    }
    // A depth of 0 or less marks a file that is not to be parsed as JSON; for it, a successful
    // read is enough. With a positive depth the text must parse, but its top level may be an
    // object or an array.
    if (maxJsonDepth > 0) {
        QJsonDocument document;
        if (const OperationStatus parsed = parseJsonWithinLimit(bytes, maxJsonDepth, &document); !parsed) {
            // Here the parser's message takes the place of the owner and reader details.
            addResult(Severity::Warn, stem + QLatin1String("_invalid_json"),
                      QStringLiteral("%1 is not valid JSON.").arg(name), path, parsed.message, jsonDamageOf(bytes, parsed));
            return;
        }
    }
    addResult(Severity::Pass, stem + QLatin1String("_ok"), QStringLiteral("%1 is readable.").arg(name), path, detail);
}

void DataHealthChecker::checkSettings(const QString &path)
{
    const JsonFileOutcomes outcomes{{Severity::Info, "settings_missing", "Settings file is not present."},
                                    {Severity::Error, "settings_unreadable", "Settings file cannot be read."},
                                    {Severity::Error, "settings_invalid_json", "Settings file is not valid JSON object."},
                                    {Severity::Error, "settings_load_failed", "Settings file could not be loaded."},
                                    {Severity::Pass, "settings_ok", "Settings file is valid."},
                                    false,
                                    kSettingsFileLimits};
    // The document is needed only as proof that the text parses to an object; the settings
    // themselves come from the loader below.
    if (!readJsonDataFile(*this, path, outcomes))
        return;
    AppSettings settings;
    if (!loadSettingsJson(path, settings).ok) {
        add(*this, outcomes.loadFailed, path, QString(), QString(), DataFileDamage::OtherLayout);
        return;
    }
    // The ok message of the settings has no %1, so no argument is passed.
    add(*this, outcomes.ok, path);
}

// A catalog that loads yields four results: the protein figures, the ok result, the verdict on the
// ingredient count and the verdict on the amino profiles. One that fails earlier yields a single
// result.
void DataHealthChecker::checkIngredientCatalog(const QString &path)
{
    const JsonFileOutcomes outcomes{{Severity::Info, "ingredients_missing", "Ingredient catalog file is not present."},
                                    {Severity::Error, "ingredients_unreadable", "Ingredient catalog file cannot be read."},
                                    {Severity::Error, "ingredients_invalid_json", "Ingredient catalog file is not valid JSON object."},
                                    {Severity::Error, "ingredients_load_failed", "Ingredient catalog file could not be loaded."},
                                    {Severity::Pass, "ingredients_ok", "Ingredient catalog file is valid (%1 ingredients)."},
                                    false,
                                    kIngredientCatalogFileLimits};
    if (!readJsonDataFile(*this, path, outcomes))
        return;
    IngredientCatalog ingredients;
    IngredientCatalogLoadReport report;
    if (!loadIngredientCatalogJson(path, &ingredients, &report).ok) {
        add(*this, outcomes.loadFailed, path, QString(), QString(), DataFileDamage::OtherLayout);
        return;
    }
    // The three protein counters exclude one another and add up to the number of ingredients.
    // usableAmino is counted independently of them.
    int available = 0;
    int explicitZero = 0;
    int unavailable = 0;
    int usableAmino = 0;
    for (const Ingredient &ingredient : std::as_const(ingredients)) {
        // The flag has to be tested before the value: a missing protein figure means unknown, and
        // reading its value first could count it as a stated zero.
        if (!ingredient.protein.has)
            ++unavailable;
        else if (ingredient.protein.value == 0.0)
            ++explicitZero;
        else
            ++available;
        if (ingredient.hasUsableAminoProfile())
            ++usableAmino;
    }
    const qsizetype count = ingredients.size();
    addResult(Severity::Info, QStringLiteral("ingredients_numeric_availability"),
              QStringLiteral("Protein fields: available=%1, explicitZero=%2, unavailable=%3.")
                  .arg(available)
                  .arg(explicitZero)
                  .arg(unavailable),
              path, QStringLiteral("an empty value is unknown, not 0"));
    // Passing here means only that the file loads. A catalog of 400 ingredients gets this result
    // and the ingredients_count_low warning after it.
    add(*this, outcomes.ok, path,
        QStringLiteral("schemaVersion=%1, usableAminoProfiles=%2").arg(report.schemaVersion).arg(usableAmino),
        QString::number(count));
    // The baseline itself is enough: 517 ingredients are reported as information, 516 as a
    // warning. The actual count goes into the detail, because the message names only the baseline.
    const QString loaded = QStringLiteral("loaded=%1").arg(count);
    if (count >= kIngredientBaseline)
        addResult(Severity::Info, QStringLiteral("ingredients_count"),
                  QStringLiteral("Ingredient count meets or exceeds bundled baseline (%1).").arg(kIngredientBaseline), path,
                  loaded);
    else
        addResult(Severity::Warn, QStringLiteral("ingredients_count_low"),
                  QStringLiteral("Ingredient count is below the bundled baseline (%1).").arg(kIngredientBaseline), path,
                  loaded);
    // Judged apart from the ingredient count, since a catalog can have enough entries and still
    // lack profiles: 124 usable ones meet the baseline, 123 give the warning.
    const QString usable = QStringLiteral("usable=%1").arg(usableAmino);
    if (usableAmino >= kAminoProfileBaseline)
        addResult(Severity::Info, QStringLiteral("amino_profiles"),
                  QStringLiteral("Usable amino profile count meets release baseline (%1).").arg(kAminoProfileBaseline),
                  path, usable);
    else
        addResult(Severity::Warn, QStringLiteral("amino_profiles_low"),
                  QStringLiteral("Usable amino profile count is below release baseline (%1).").arg(kAminoProfileBaseline),
                  path, usable);
}

// The inventory is CSV, so it does not go through readJsonDataFile(). The check looks at the
// number of columns per row and does not interpret the values.
void DataHealthChecker::checkInventoryAutosave(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        addResult(Severity::Info, QStringLiteral("inventory_missing"), QStringLiteral("Inventory autosave file is not present."),
                  path);
        return;
    }
    QFile file(path);
    // A pipe in the file's place would hold the open (and the run) until something writes to it.
    const bool regular = QFileInfo(path).isFile();
    // The order of the two tests matters: for anything but a regular file the short circuit keeps
    // open() from being called at all.
    if (!regular || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // If open() was never tried, the QFile holds no error to show, so the detail names the
        // reason itself.
        addResult(Severity::Warn, QStringLiteral("inventory_unreadable"),
                  QStringLiteral("Inventory autosave file cannot be read."), path,
                  regular ? file.errorString() : QStringLiteral("Not a regular file"));
        return;
    }
    // Read line by line: the file is never held whole, whatever its size.
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int rows = 0;
    int shortRows = 0;
    QString line;
    while (in.readLineInto(&line)) {
        if (line.trimmed().isEmpty())
            continue;
        // Each non-blank line counts as one row. A line that splits into 5 fields is short, one
        // with 6 or more is not.
        ++rows;
        if (splitCsvLine(line).size() < 6)
            ++shortRows;
    }
    // A file without rows has no short ones either, so an empty file passes with "0 rows".
    if (shortRows == 0)
        addResult(Severity::Pass, QStringLiteral("inventory_ok"),
                  QStringLiteral("Inventory autosave CSV parsed successfully (%1 rows).").arg(rows), path);
    else
        addResult(Severity::Warn, QStringLiteral("inventory_short_rows"),
                  QStringLiteral("Inventory autosave has rows with fewer than 6 columns."), path,
                  QStringLiteral("%1 data rows, %2 short rows.").arg(rows).arg(shortRows));
}

// The layout can fall back to defaults, so no problem with it is graded above a warning, and a
// missing file is mere information.
void DataHealthChecker::checkRecipesWorkspaceLayout(const QString &path)
{
    if (!QFileInfo::exists(path)) {
        addResult(Severity::Info, QStringLiteral("recipes_workspace_layout_missing"),
                  QStringLiteral("Recipes workspace layout file is not present (defaults will be used)."), path);
        return;
    }
    // Asked before loading so that a file that cannot be opened gets its own id, and so that a
    // pipe is turned away before the loader is given its path.
    if (!isReadable(path)) {
        addResult(Severity::Warn, QStringLiteral("recipes_workspace_layout_unreadable"),
                  QStringLiteral("Recipes workspace layout file cannot be read; defaults will be used."), path);
        return;
    }
    // From here on the loader's status decides the result. Its diagnostic goes into the detail of
    // the warnings; the Pass carries none.
    const RecipesWorkspaceLayoutLoadResult loaded = loadRecipesWorkspaceLayout(path);
    switch (loaded.status) {
    case RecipesWorkspaceLayoutOk:
        addResult(Severity::Pass, QStringLiteral("recipes_workspace_layout_ok"),
                  QStringLiteral("Recipes workspace layout file is valid."), path);
        break;
    case RecipesWorkspaceLayoutPartialFallback:
        addResult(Severity::Warn, QStringLiteral("recipes_workspace_layout_partial"),
                  QStringLiteral("Recipes workspace layout has a corrupt profile; valid profile retained, defaults used "
                                 "for the other."),
                  path, loaded.diagnostic);
        break;
    case RecipesWorkspaceLayoutTooLarge:
        addResult(Severity::Warn, QStringLiteral("recipes_workspace_layout_too_large"),
                  QStringLiteral("Recipes workspace layout file is over its read limit; it is left as it is and "
                                 "defaults are used."),
                  path, loaded.diagnostic);
        break;
    case RecipesWorkspaceLayoutUnsupportedSchema:
        addResult(Severity::Warn, QStringLiteral("recipes_workspace_layout_unsupported_schema"),
                  QStringLiteral("Recipes workspace layout schema is unsupported; defaults will be used."), path,
                  loaded.diagnostic);
        break;
    // Takes the statuses without a case of their own, so a status added to the loader later is
    // reported as invalid until it gets a case here.
    default:
        addResult(Severity::Warn, QStringLiteral("recipes_workspace_layout_invalid"),
                  QStringLiteral("Recipes workspace layout file is invalid; defaults will be used."), path,
                  loaded.diagnostic);
        break;
    }
}

// Two folders whose names differ by one letter: "backup" holds the rolling copies, "backups" those
// of the ingredient catalog. Both are reported as information in either state, as a folder that
// has not been created yet is no problem.
void DataHealthChecker::checkBackupFolders(const QString &dataDirectory)
{
    const QString rolling = QDir(dataDirectory).filePath(QStringLiteral("backup"));
    // isDir() is also false for a plain file of this name, which is therefore reported as a folder
    // that does not exist yet.
    if (QFileInfo(rolling).isDir())
        addResult(Severity::Info, QStringLiteral("backup_dir"),
                  QStringLiteral("Rolling backup folder contains %1 file(s).").arg(plainFileCount(rolling)), rolling);
    else
        addResult(Severity::Info, QStringLiteral("backup_dir_missing"),
                  QStringLiteral("Rolling backup folder does not exist yet."), rolling);
    const QString catalog = QDir(dataDirectory).filePath(QStringLiteral("backups"));
    if (QFileInfo(catalog).isDir())
        addResult(Severity::Info, QStringLiteral("catalog_backup_dir"),
                  QStringLiteral("Ingredient catalog backup folder contains %1 file(s).").arg(plainFileCount(catalog)),
                  catalog);
    else
        addResult(Severity::Info, QStringLiteral("catalog_backup_dir_missing"),
                  QStringLiteral("Ingredient catalog backup folder does not exist yet."), catalog);
}

// Looks for set-aside files directly in the data folder, not in its subfolders. However many there
// are, they share one warning that lists their names in the detail.
void DataHealthChecker::checkCorruptedFiles(const QString &dataDirectory)
{
    const QStringList names = QDir(dataDirectory).entryList({QStringLiteral("*.corrupted")}, QDir::Files, QDir::NoSort);
    if (names.isEmpty())
        addResult(Severity::Pass, QStringLiteral("corrupted_none"), QStringLiteral("No .corrupted recovery files found."),
                  dataDirectory);
    else
        addResult(Severity::Warn, QStringLiteral("corrupted_present"),
                  QStringLiteral("One or more .corrupted files were found in application data."), dataDirectory,
                  names.join(QStringLiteral(", ")));
}

// availableBytes replaces the system query when it is set, which lets a caller supply the figure.
// If it returns nullopt, the space is reported as unknown; there is no second attempt through
// QStorageInfo.
void DataHealthChecker::checkDiskSpace(const QString &dataDirectory,
                                       const std::function<std::optional<qint64>(const QString &)> &availableBytes)
{
    std::optional<qint64> available;
    if (availableBytes) {
        available = availableBytes(dataDirectory);
    } else {
        // Both states are tested first because bytesAvailable() gives -1 for an invalid volume,
        // which would otherwise be judged as a nearly full disk. Left unset, the value leads to
        // disk_space_unknown.
        const QStorageInfo volume(dataDirectory);
        if (volume.isValid() && volume.isReady())
            available = volume.bytesAvailable();
    }
    if (!available) {
        addResult(Severity::Info, QStringLiteral("disk_space_unknown"),
                  QStringLiteral("Could not determine free disk space for application data."), dataDirectory);
        return;
    }
    // The division rounds down, so the detail agrees with the verdict at the limit: 52,428,800
    // bytes read as 50 MB and pass, one byte less reads as 49 MB and warns.
    const QString detail = QStringLiteral("available=%1 MB").arg(*available / 1048576);
    if (*available >= kLowDiskBytes)
        addResult(Severity::Pass, QStringLiteral("disk_space_ok"), QStringLiteral("Free disk space looks sufficient."),
                  dataDirectory, detail);
    else
        addResult(Severity::Warn, QStringLiteral("disk_space_low"),
                  QStringLiteral("Free disk space is very low (below 50 MB)."), dataDirectory, detail);
}
