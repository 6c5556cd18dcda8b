/*
 * Reads the knowledge file's root object into a map of records. Each member is read with per-field
 * defaults, its name is reduced to the canonical key, and the density model and the three block
 * readers then complete the record from the same JSON object. The map is built in a local and
 * assigned to the member only at the end, so a failed read returns early with the earlier records
 * still in place. Lookups compare keys exactly, so a caller has to pass a canonical key.
 */
#include "IngredientIntelligenceDb.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/KnowledgeBlockReaders.h"
#include "catalog/PhysicalRoleModel.h"
#include "platform/JsonFields.h"
#include "platform/JsonObjectFile.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace {

// The two accepted forms differ in case: the array ["Milk","Soluble"] gives "Milk,Soluble", while
// the string "Milk,Soluble" gives "milk,soluble". A non-string element still takes its place
// between the commas, so ["a",1,"b"] gives "a,,b".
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
    r.binding = JsonFields::number(o, "binding", 0.3);
    r.solubility = JsonFields::number(o, "solubility", 0.3);
    r.digestibility = JsonFields::number(o, "digestibility", 0.5);
    r.oil = JsonFields::number(o, "oil", 0.05);
    // Falls back to the binding read above, so it has to come after it: binding 0.7 alone gives a
    // strength of 0.7, and neither key gives 0.3.
    r.bindingStrength = JsonFields::number(o, "binding_strength", r.binding);
    r.attraction = JsonFields::number(o, "attraction", 0.0);
    r.gluten = JsonFields::number(o, "gluten", 0.0);
    r.oilContent = JsonFields::number(o, "oilContent", JsonFields::isNumber(o, "oil") ? r.oil : 0.05);
    r.leakage = JsonFields::number(o, "leakage", 0.35);
    const double hardness = JsonFields::number(o, "hardness", -1.0);
    // An out-of-range hardness is discarded, not clamped: 1.2 becomes -1 (not given), while 0 and
    // 1 are kept.
    r.hardness = (std::isfinite(hardness) && hardness >= 0.0 && hardness <= 1.0) ? hardness : -1.0;
    r.density = JsonFields::number(o, "density", 0.6);
    // Records presence separately because the value cannot show it: a density of 0.6 in the file
    // equals the default.
    r.hasDensity = JsonFields::isPresent(o, "density");

    // The first spelling that qualifies decides, and the effect below then defaults to it:
    // "buoyancy" 0.4 alone gives 0.4 for both factor and effect.
    if (JsonFields::isPresent(o, "buoyancy_factor"))
        r.buoyancyFactor = JsonFields::number(o, "buoyancy_factor", 0.0);
    else if (JsonFields::isNumber(o, "buoyancy"))
        r.buoyancyFactor = JsonFields::number(o, "buoyancy", 0.0);
    else
        r.buoyancyFactor = JsonFields::number(o, "buoyancyEffect", 0.0);
    r.buoyancyEffect = JsonFields::number(o, "buoyancyEffect", r.buoyancyFactor);
    r.hasBuoyancyFactor = JsonFields::isPresent(o, "buoyancy_factor") || JsonFields::isPresent(o, "buoyancy")
        || JsonFields::isPresent(o, "buoyancyEffect");

    r.hasWaterAbsorption = JsonFields::isPresent(o, "water_absorption")
        || JsonFields::isPresent(o, "waterAbsorption");
    // The inner call supplies the default of the outer one, so the underscore spelling wins when
    // both are given, and 0.3 remains when neither is.
    r.waterAbsorption = JsonFields::number(o, "water_absorption", JsonFields::number(o, "waterAbsorption", 0.3));
    r.oilAffinity = JsonFields::number(o, "oil_affinity", 0.3);
    r.rollingResistance = JsonFields::number(o, "rollingResistance", 0.5);
    r.proteinQuality = JsonFields::number(o, "proteinQuality", 0.5);
    r.aminoScore = JsonFields::number(o, "aminoScore", 0.5);
    r.thermalBinding = JsonFields::number(o, "thermalBinding", 1.0);
    r.thermalSolubility = JsonFields::number(o, "thermalSolubility", 1.0);
    r.category = JsonFields::text(o, "category");
    r.description = JsonFields::text(o, "description");
    r.notes = JsonFields::text(o, "notes");
    r.tags = tagsText(o);
    return r;
}

} // namespace

OperationStatus IngredientIntelligenceDb::loadFile(const QString &path)
{
    const JsonObjectFile file = readJsonObjectFile(path);
    if (!file.status)
        return file.status;

    const QJsonObject &root = file.root;
    QStringList names = root.keys();
    // Code-unit order decides which of two members with the same key remains.
    std::sort(names.begin(), names.end());

    IngredientIntelligenceMap map;
    for (const QString &memberName : std::as_const(names)) {
        const QJsonObject object = JsonFields::object(root, memberName);
        IngredientIntelligence record = readRecord(object);
        const QString key = canonicalIngredientKey(memberName);
        // A name that reduces to no key could not be looked up, so its record is dropped and the
        // load goes on.
        if (key.isEmpty())
            continue;
        PhysicalRoleModel::applyDensityBuoyancyModel(record, key, object);
        record.liquidComposition = KnowledgeBlockReaders::readLiquidComposition(object, key);
        record.preservation = KnowledgeBlockReaders::readPreservation(object, key);
        record.nutritionHandling = KnowledgeBlockReaders::readNutritionHandling(object, key);
        // Replaces an earlier record of the same key. If "Whey" and "whey" share a key, "whey"
        // remains, because capitals sort first.
        map.insert(key, record);
    }
    m_map = map;
    return OperationStatus::success();
}

const IngredientIntelligence *IngredientIntelligenceDb::find(const QString &key) const
{
    const auto it = m_map.constFind(key);
    return it == m_map.cend() ? nullptr : &it.value();
}
