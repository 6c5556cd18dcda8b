#include "storage/SettingsFile.h"

#include "platform/AtomicFileWriter.h"
#include "core/AppSettings.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace {

constexpr int kSettingsSchemaVersion = 1;
constexpr double kDefaultEggCostPerUnit = 0.25;
constexpr double kDefaultEggLiquidMl = 55.0;

void readText(const QJsonObject &object, const char *key, QString &target)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isString())
        target = value.toString();
}

// Switches are read only when present; a present value that is not a JSON bool
// reads as false, as the file has always been read.
void readSwitch(const QJsonObject &object, const char *key, bool &target)
{
    const QLatin1String name(key);
    if (object.contains(name))
        target = object.value(name).toBool(false);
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

bool readWholeNumber(const QJsonValue &value, int *out)
{
    if (!value.isDouble())
        return false;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::floor(number) != number
        || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return false;
    *out = static_cast<int>(number);
    return true;
}

} // namespace

QString normalizedSettingsTheme(const QString &theme)
{
    if (theme.isEmpty())
        return QStringLiteral("dark");
    const QString key = theme.trimmed().toLower();
    if (key == QLatin1String("dark") || key == QLatin1String("light")
        || key == QLatin1String("qvn_gold"))
        return theme;
    if (key == QLatin1String("premium_gold") || key == QLatin1String("qvn gold"))
        return QStringLiteral("qvn_gold");
    return QStringLiteral("dark");
}

bool loadSettingsJson(const QString &path, AppSettings &settings)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;

    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    const QJsonObject root = document.isObject() ? document.object() : QJsonObject();
    const QJsonValue settingsValue = root.value(QLatin1String("settings"));
    if (!settingsValue.isObject())
        return false;
    const QJsonObject object = settingsValue.toObject();
    if (object.isEmpty())
        return false;

    readText(object, "theme", settings.theme);
    readText(object, "currency", settings.currency);
    readText(object, "unitMode", settings.unitMode);
    readText(object, "language", settings.language);
    readText(object, "operatorName", settings.operatorName);

    int precision = 0;
    if (readWholeNumber(object.value(QLatin1String("precision")), &precision))
        settings.precision = precision;

    readPositiveDefault(object, "eggCostPerUnit", kDefaultEggCostPerUnit, settings.eggCostPerUnit);
    readPositiveDefault(object, "eggLiquidMl", kDefaultEggLiquidMl, settings.eggLiquidMl);

    readSwitch(object, "compareInfoSeen", settings.compareInfoSeen);
    readSwitch(object, "tooltipsEnabled", settings.tooltipsEnabled);
    readSwitch(object, "inventoryCostPerKg", settings.inventoryCostPerKg);
    readSwitch(object, "showPrebuiltRecipes", settings.showPrebuiltRecipes);
    readSwitch(object, "automaticallyUpdateSupplierPricesAtStartup",
               settings.automaticallyUpdateSupplierPricesAtStartup);
    readSwitch(object, "automaticallyCheckForUpdates", settings.automaticallyCheckForUpdates);

    settings.theme = normalizedSettingsTheme(settings.theme);
    return true;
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
    return writeFileAtomically(path, QJsonDocument(root).toJson(QJsonDocument::Indented));
}
