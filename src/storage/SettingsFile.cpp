#include "storage/SettingsFile.h"

#include "platform/AppDataPaths.h"
#include "platform/AtomicFileWriter.h"
#include "core/AppSettings.h"

#include "storage/StorageLog.h"
#include "platform/JsonFields.h"
#include "platform/JsonRecordShape.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int kSettingsSchemaVersion = 1;
constexpr double kDefaultEggCostPerUnit = 0.25;
constexpr double kDefaultEggLiquidMl = 55.0;

// Switches are read only when present; a present value that is not a JSON bool
// reads as false, as the file has always been read.
void readSwitch(const QJsonObject &object, const char *key, bool &target)
{
    const QLatin1String name(key);
    if (object.contains(name))
        target = JsonFields::boolean(object, name);
}

void readPositiveDefault(const QJsonObject &object, const char *key, double fallback,
                         double &target)
{
    const QLatin1String name(key);
    if (object.contains(name)) {
        const QJsonValue value = object.value(name);
        if (value.isDouble())
            target = value.toDouble();
    } else if (!(target > 0.0)) {
        target = fallback;
    }
}

// The keys the record is written with. A root object holding one of them outside a
// "settings" object holds the settings flat (written by hand or by another tool):
// read as they are, not taken for an empty file and overwritten with the defaults.
constexpr const char *kSettingsKeys[] = {"theme",
                                         "currency",
                                         "precision",
                                         "unitMode",
                                         "language",
                                         "operatorName",
                                         "eggCostPerUnit",
                                         "eggLiquidMl",
                                         "inventoryCostPerKg",
                                         "showPrebuiltRecipes",
                                         "tooltipsEnabled",
                                         "compareInfoSeen",
                                         "automaticallyUpdateSupplierPricesAtStartup",
                                         "automaticallyCheckForUpdates"};

/**
 * The object holding the settings of `root`: its "settings" object, else the root
 * itself when it holds settings keys flat, else an empty object (nothing set) when it
 * holds no other key than "schemaVersion". Nullopt when "settings" holds something
 * other than an object, or when the root holds other keys and no setting (another
 * store's file): that file is damaged.
 */
std::optional<QJsonObject> settingsObjectOf(const QJsonObject &root)
{
    const QJsonValue wrapped = root.value(QLatin1String("settings"));
    if (wrapped.isObject())
        return wrapped.toObject();
    if (!wrapped.isUndefined())
        return std::nullopt;
    for (const char *key : kSettingsKeys) {
        if (root.contains(QLatin1String(key)))
            return root;
    }
    // Keys but no setting: another store's file in this one's place. Read as
    // "nothing set", the next save would put the defaults over it.
    for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
        if (it.key() != QLatin1String("schemaVersion"))
            return std::nullopt;
    }
    return QJsonObject();
}

struct SettingsFileText
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)
};

/**
 * The settings whose numbers have a range. A value of another kind is only not
 * read (`unreadSettingValues`); a number outside the range is none this program
 * writes, so the file is damaged where it holds it.
 */
constexpr JsonFieldShape kRangedSettings[] = {
    {.key = "precision", .kind = JsonFieldKind::Number, .range = {0.0, double(kSettingsPrecisionMaximum)}},
};

OperationStatus checkSettingRanges(const QJsonObject &object)
{
    for (const JsonFieldShape &field : kRangedSettings) {
        if (!object.value(QLatin1String(field.key)).isDouble())
            continue;
        if (const OperationStatus ranged =
                checkJsonRecord(object, SettingsFileText::tr("The settings"), std::span(&field, 1));
            !ranged)
            return ranged;
    }
    return OperationStatus::success();
}

constexpr DataFileRecoveryTexts kSettingsRecoveryTexts = {
    "SettingsFile",
    QT_TRANSLATE_NOOP("SettingsFile", "Settings recovered"),
    QT_TRANSLATE_NOOP("SettingsFile", "The settings file was damaged.\nIts latest backup has been restored.\n\n"
                                      "The damaged file was kept as:\n%1"),
    QT_TRANSLATE_NOOP("SettingsFile", "Settings reset"),
    QT_TRANSLATE_NOOP("SettingsFile", "The settings file was damaged and none of its backups could be read.\n\n"
                                      "It was moved to:\n%1\n\nThe default settings are used from now on."),
    QT_TRANSLATE_NOOP("SettingsFile", "The settings file was damaged and had no backup.\n\n"
                                      "It was moved to:\n%1\n\nThe default settings are used from now on."),
    QT_TRANSLATE_NOOP("SettingsFile", "The settings file is damaged and could not be moved aside.\n"
                                      "The default settings are used and will not be saved in this session."),
};

} // namespace

bool isKnownThemeName(const QString &theme)
{
    const QString key = theme.trimmed().toLower();
    return theme.isEmpty() || key == QLatin1String("dark") || key == QLatin1String("light")
           || key == QLatin1String("qvn_gold") || key == QLatin1String("premium_gold")
           || key == QLatin1String("qvn gold");
}

QString normalizedSettingsTheme(const QString &theme)
{
    if (theme.isEmpty())
        return QStringLiteral("dark");
    const QString key = theme.trimmed().toLower();
    // The canonical name, not the text as written: the settings tab matches it exactly.
    if (key == QLatin1String("dark") || key == QLatin1String("light")
        || key == QLatin1String("qvn_gold"))
        return key;
    if (key == QLatin1String("premium_gold") || key == QLatin1String("qvn gold"))
        return QStringLiteral("qvn_gold");
    return QStringLiteral("dark");
}

/**
 * The settings whose value does not read as its kind, each as its key and the
 * value as written. Switches are not named: a value that is no bool has always
 * read as "off".
 */
QStringList unreadSettingValues(const QJsonObject &object)
{
    struct Expected
    {
        const char *key;
        bool (*reads)(const QJsonValue &);
    };
    const auto isText = [](const QJsonValue &v) { return v.isString(); };
    const auto isNumber = [](const QJsonValue &v) { return v.isDouble(); };
    const auto isWhole = [](const QJsonValue &v) { return JsonFields::wholeNumber(v, -1) == v.toDouble(-2.0); };
    const Expected expected[] = {
        {"theme", isText},          {"currency", isText},      {"unitMode", isText},
        {"language", isText},       {"operatorName", isText},  {"precision", isWhole},
        {"eggCostPerUnit", isNumber}, {"eggLiquidMl", isNumber},
    };
    QStringList unread;
    for (const Expected &field : expected) {
        const QJsonValue value = object.value(QLatin1String(field.key));
        if (value.isUndefined() || value.isNull() || field.reads(value))
            continue;
        const QJsonDocument shown = QJsonDocument(QJsonArray{value});
        // The value as written: a one-element array's text without its brackets.
        const QString written = QString::fromUtf8(shown.toJson(QJsonDocument::Compact)).mid(1).chopped(1);
        unread.append(QStringLiteral("%1: %2").arg(QLatin1String(field.key), written));
    }
    return unread;
}

OperationStatus readSettingsJson(const QString &path, AppSettings &settings)
{
    return readSettingsJsonNamingUnread(path, settings, nullptr);
}

OperationStatus readSettingsJsonNamingUnread(const QString &path, AppSettings &settings, QStringList *unread)
{
    QByteArray bytes;
    const OperationStatus read = readFileWithinLimit(path, kSettingsFileLimits.maxBytes, &bytes);
    if (!read)
        return read.code == QLatin1String("file_unreadable")
                   ? OperationStatus::failure(QStringLiteral("settings_unreadable"), read.message)
                   : read;
    QJsonDocument document;
    const OperationStatus parsed = parseJsonWithinLimit(bytes, kSettingsFileLimits.maxJsonDepth, &document);
    if (parsed.code == QLatin1String("json_too_deep") || parsed.code == kRecordDamagedCode)
        return parsed;
    if (!parsed || !document.isObject())
        return OperationStatus::failure(QStringLiteral("settings_damaged"),
                                        SettingsFileText::tr("The settings file is damaged."));
    const std::optional<QJsonObject> found = settingsObjectOf(document.object());
    if (!found)
        return OperationStatus::failure(QStringLiteral("settings_damaged"),
                                        SettingsFileText::tr("The settings file is damaged."));
    const QJsonObject &object = *found;
    if (object.isEmpty())
        return OperationStatus::success();
    if (!document.object().value(QLatin1String("settings")).isObject())
        qCInfo(lcStorage).noquote() << "[SETTINGS] read without the settings wrapper path=" + path;

    if (const OperationStatus ranged = checkSettingRanges(object); !ranged)
        return ranged;
    if (unread)
        *unread = unreadSettingValues(object);
    settings.theme = JsonFields::text(object, "theme", settings.theme);
    settings.currency = JsonFields::text(object, "currency", settings.currency);
    settings.unitMode = JsonFields::text(object, "unitMode", settings.unitMode);
    settings.language = JsonFields::text(object, "language", settings.language);
    settings.operatorName = JsonFields::text(object, "operatorName", settings.operatorName);

    settings.precision = JsonFields::wholeNumber(object, "precision", settings.precision);

    readPositiveDefault(object, "eggCostPerUnit", kDefaultEggCostPerUnit, settings.eggCostPerUnit);
    readPositiveDefault(object, "eggLiquidMl", kDefaultEggLiquidMl, settings.eggLiquidMl);

    readSwitch(object, "compareInfoSeen", settings.compareInfoSeen);
    readSwitch(object, "tooltipsEnabled", settings.tooltipsEnabled);
    readSwitch(object, "inventoryCostPerKg", settings.inventoryCostPerKg);
    readSwitch(object, "showPrebuiltRecipes", settings.showPrebuiltRecipes);
    readSwitch(object, "automaticallyUpdateSupplierPricesAtStartup",
               settings.automaticallyUpdateSupplierPricesAtStartup);
    readSwitch(object, "automaticallyCheckForUpdates", settings.automaticallyCheckForUpdates);

    const QString theme = normalizedSettingsTheme(settings.theme);
    if (!isKnownThemeName(settings.theme))
        qCWarning(lcStorage).noquote() << "[SETTINGS] unknown theme" << settings.theme << "- using" << theme;
    settings.theme = theme;
    return OperationStatus::success();
}

OperationStatus loadSettingsJson(const QString &path, AppSettings &settings)
{
    QJsonDocument document;
    const OperationStatus read = readJsonFileWithinLimits(path, kSettingsFileLimits, &document);
    if (read.code == QLatin1String("file_unreadable") || read.code == QLatin1String("file_too_large")
        || read.code == QLatin1String("json_too_deep") || read.code == kRecordDamagedCode)
        return read;
    const std::optional<QJsonObject> found = settingsObjectOf(document.object());
    if (!found || found->isEmpty())
        return OperationStatus::failure(QStringLiteral("no_settings"), QStringLiteral("No settings in the file."));
    return readSettingsJson(path, settings);
}

DataFileRecoveryResult loadSettingsWithRecovery(const QString &path, AppSettings &settings)
{
    // Read into a copy so a failed read leaves the caller's defaults as they are.
    AppSettings read = settings;
    QStringList unread;
    DataFileRecoveryResult result = loadDataFileWithRecovery(
        path, QStringLiteral("[SETTINGS_RECOVERY]"), [&] {
            AppSettings attempt = settings;
            QStringList attemptUnread;
            const OperationStatus status = QFileInfo::exists(path)
                                               ? readSettingsJsonNamingUnread(path, attempt, &attemptUnread)
                                               : OperationStatus::success();
            if (status.ok) {
                read = attempt;
                unread = attemptUnread;
            }
            return status;
        });
    settings = read;
    fillDataFileRecoveryNotice(result, kSettingsRecoveryTexts);
    // A value that does not read is no damage to the file: its default is used,
    // and the user is told which, once (the next save writes the default).
    if (result.outcome == DataFileRecoveryOutcome::Loaded && !unread.isEmpty()) {
        result.noticeAfterLoad = true;
        result.title = SettingsFileText::tr("Settings not read");
        result.message = SettingsFileText::tr("These settings in %1 could not be read; their defaults are used:\n\n%2")
                             .arg(QDir::toNativeSeparators(path), unread.join(QLatin1Char('\n')));
    }
    return result;
}

OperationStatus saveSettingsJson(const QString &path, const AppSettings &settings)
{
    QJsonObject object;
    object.insert(QLatin1String("theme"), settings.theme);
    object.insert(QLatin1String("currency"), settings.currency);
    object.insert(QLatin1String("precision"), settings.precision);
    object.insert(QLatin1String("unitMode"), settings.unitMode);
    object.insert(QLatin1String("language"), settings.language);
    object.insert(QLatin1String("operatorName"), settings.operatorName);
    object.insert(QLatin1String("eggCostPerUnit"), settings.eggCostPerUnit);
    object.insert(QLatin1String("eggLiquidMl"), settings.eggLiquidMl);
    object.insert(QLatin1String("inventoryCostPerKg"), settings.inventoryCostPerKg);
    object.insert(QLatin1String("showPrebuiltRecipes"), settings.showPrebuiltRecipes);
    object.insert(QLatin1String("tooltipsEnabled"), settings.tooltipsEnabled);
    object.insert(QLatin1String("compareInfoSeen"), settings.compareInfoSeen);
    object.insert(QLatin1String("automaticallyUpdateSupplierPricesAtStartup"),
                  settings.automaticallyUpdateSupplierPricesAtStartup);
    object.insert(QLatin1String("automaticallyCheckForUpdates"),
                  settings.automaticallyCheckForUpdates);

    QJsonObject root;
    root.insert(QLatin1String("schemaVersion"), kSettingsSchemaVersion);
    root.insert(QLatin1String("settings"), object);
    return writeFileAtomically(path, QJsonDocument(root).toJson(QJsonDocument::Indented),
                               AppDataPaths::rollingCopiesKept);
}
