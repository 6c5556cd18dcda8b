#include "IngredientIntelligenceDb.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/KnowledgeBlockReaders.h"
#include "catalog/PhysicalRoleModel.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace {

bool isNumber(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).isDouble();
}

// Numbers are taken only from JSON numbers; "0.4" as text counts as missing.
double number(const QJsonObject &o, const char *key, double fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? v.toDouble() : fallback;
}

bool presentAndNotNull(const QJsonObject &o, const char *key)
{
    const auto it = o.constFind(QLatin1String(key));
    return it != o.constEnd() && !it.value().isNull() && !it.value().isUndefined();
}

QString text(const QJsonObject &o, const char *key)
{
    return o.value(QLatin1String(key)).toString();
}

QString tagsText(const QJsonObject &o)
{
    const QJsonValue v = o.value(QLatin1String("tags"));
    if (v.isArray()) {
        QStringList parts;
        for (const QJsonValue &element : v.toArray())
            parts.append(element.toString()); // case kept; non-strings read as empty
        return parts.join(QLatin1Char(','));
    }
    return v.toString().toLower();
}

IngredientIntelligence readRecord(const QJsonObject &o)
{
    IngredientIntelligence r;
    r.binding = number(o, "binding", 0.3);
    r.solubility = number(o, "solubility", 0.3);
    r.digestibility = number(o, "digestibility", 0.5);
    r.oil = number(o, "oil", 0.05);
    r.bindingStrength = number(o, "binding_strength", r.binding);
    r.attraction = number(o, "attraction", 0.0);
    r.gluten = number(o, "gluten", 0.0);
    r.oilContent = number(o, "oilContent", isNumber(o, "oil") ? r.oil : 0.05);
    r.leakage = number(o, "leakage", 0.35);
    const double hardness = number(o, "hardness", -1.0);
    r.hardness = (std::isfinite(hardness) && hardness >= 0.0 && hardness <= 1.0) ? hardness : -1.0;
    r.density = number(o, "density", 0.6);
    r.hasDensity = presentAndNotNull(o, "density");

    if (presentAndNotNull(o, "buoyancy_factor"))
        r.buoyancyFactor = number(o, "buoyancy_factor", 0.0);
    else if (isNumber(o, "buoyancy"))
        r.buoyancyFactor = number(o, "buoyancy", 0.0);
    else
        r.buoyancyFactor = number(o, "buoyancyEffect", 0.0);
    r.buoyancyEffect = number(o, "buoyancyEffect", r.buoyancyFactor);
    r.hasBuoyancyFactor = presentAndNotNull(o, "buoyancy_factor") || presentAndNotNull(o, "buoyancy")
        || presentAndNotNull(o, "buoyancyEffect");

    r.hasWaterAbsorption = presentAndNotNull(o, "water_absorption")
        || presentAndNotNull(o, "waterAbsorption");
    r.waterAbsorption = number(o, "water_absorption", number(o, "waterAbsorption", 0.3));
    r.oilAffinity = number(o, "oil_affinity", 0.3);
    r.rollingResistance = number(o, "rollingResistance", 0.5);
    r.proteinQuality = number(o, "proteinQuality", 0.5);
    r.aminoScore = number(o, "aminoScore", 0.5);
    r.thermalBinding = number(o, "thermalBinding", 1.0);
    r.thermalSolubility = number(o, "thermalSolubility", 1.0);
    r.category = text(o, "category");
    r.description = text(o, "description");
    r.notes = text(o, "notes");
    r.tags = tagsText(o);
    return r;
}

} // namespace

bool IngredientIntelligenceDb::loadFile(const QString &path)
{
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = file.readAll();
    file.close();
    if (content.isEmpty())
        return false;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;

    const QJsonObject root = doc.object();
    QStringList names = root.keys();
    // Code-unit order decides which of two members with the same key remains.
    std::sort(names.begin(), names.end());

    IngredientIntelligenceMap map;
    for (const QString &memberName : std::as_const(names)) {
        const QJsonObject object = root.value(memberName).toObject();
        IngredientIntelligence record = readRecord(object);
        const QString key = canonicalIngredientKey(memberName);
        if (key.isEmpty())
            continue;
        PhysicalRoleModel::applyDensityBuoyancyModel(record, key, object);
        record.liquidComposition = KnowledgeBlockReaders::readLiquidComposition(object, key);
        record.preservation = KnowledgeBlockReaders::readPreservation(object, key);
        record.nutritionHandling = KnowledgeBlockReaders::readNutritionHandling(object, key);
        map.insert(key, record);
    }
    m_map = map;
    return true;
}

const IngredientIntelligence *IngredientIntelligenceDb::find(const QString &key) const
{
    const auto it = m_map.constFind(key);
    return it == m_map.cend() ? nullptr : &it.value();
}
