/*
 * Gives an intelligence record plausible density and buoyancy when its JSON leaves them out. The
 * record's texts are joined and lower-cased, the first role whose keyword occurs in them is
 * chosen, and that role supplies either a fixed number or a range. For a range, a hash of the
 * ingredient key and a value name picks the point. The results hang on the keyword order, the
 * value names and the hash together, so changing one of them can shift numbers that were filled in
 * before.
 */
#include "PhysicalRoleModel.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientIntelligence.h"
#include "platform/JsonFields.h"

#include <QByteArray>
#include <QJsonValue>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

struct RoleKeywords
{
    PhysicalRole role;
    QStringList keywords;
};

// Test order: a "liquid" hit wins over nutritional words, soluble and flavour
// words over "protein" and "meal", and "meal" only when nothing earlier matched.
const QList<RoleKeywords> &roleTests()
{
    // "fishmeal" also contains "meal", and ends as Protein only because that entry stands before
    // Meal. Keywords match inside longer words, so a new short one can take ingredients away from
    // the roles listed after it.
    static const QList<RoleKeywords> tests = {
        {PhysicalRole::PopUpBase,
         {QStringLiteral("pop_up"), QStringLiteral("popup"), QStringLiteral("cork"),
          QStringLiteral("microballoon"), QStringLiteral("micro_balloon"), QStringLiteral("airbase")}},
        {PhysicalRole::Foam, {QStringLiteral("foam")}},
        {PhysicalRole::Liquid, {QStringLiteral("liquid")}},
        {PhysicalRole::Oil, {QStringLiteral("oil")}},
        {PhysicalRole::Soluble,
         {QStringLiteral("yeast"), QStringLiteral("extract"), QStringLiteral("hydrolysate"),
          QStringLiteral("hydrolysates"), QStringLiteral("hydrolysed"), QStringLiteral("hydrolyzed"),
          QStringLiteral("amino"), QStringLiteral("peptide"), QStringLiteral("lysate"),
          QStringLiteral("autolys"), QStringLiteral("stim"), QStringLiteral("nucleotide")}},
        {PhysicalRole::Flavour,
         {QStringLiteral("sweetener"), QStringLiteral("sucralose"), QStringLiteral("saccharin"),
          QStringLiteral("acesulfame"), QStringLiteral("nhdc"), QStringLiteral("flavor"),
          QStringLiteral("flavour"), QStringLiteral("enhancer")}},
        {PhysicalRole::Binder,
         {QStringLiteral("gum"), QStringLiteral("binder"), QStringLiteral("gel"),
          QStringLiteral("gelatin"), QStringLiteral("alginate"), QStringLiteral("cmc")}},
        {PhysicalRole::Mineral,
         {QStringLiteral("salt"), QStringLiteral("mineral"), QStringLiteral("carbonate"),
          QStringLiteral("phosphate"), QStringLiteral("calcium"), QStringLiteral("sodium")}},
        {PhysicalRole::Protein,
         {QStringLiteral("fishmeal"), QStringLiteral("fish_meal"), QStringLiteral("protein"),
          QStringLiteral("milk")}},
        {PhysicalRole::Meal,
         {QStringLiteral("flour"), QStringLiteral("semolina"), QStringLiteral("meal")}},
    };
    return tests;
}

// A role value: fixed when `name` is empty, else drawn from [low, high).
struct RoleValue
{
    // A null pointer marks the fixed case, and `low` is then the value used. A name is part of the
    // hash input, so renaming it moves the drawn values.
    const char *name;
    double low;
    double high;
};

struct RoleDefaults
{
    RoleValue buoyancy;
    RoleValue density;
};

RoleDefaults defaultsFor(PhysicalRole role)
{
    switch (role) {
    case PhysicalRole::PopUpBase:
        return {{"bf_pbase", 0.6, 0.9}, {"dn_pbase", 0.2, 0.5}};
    case PhysicalRole::Foam:
        return {{"bf_f", 0.7, 1.0}, {"dn_f", 0.1, 0.3}};
    case PhysicalRole::Liquid:
        return {{nullptr, 0.0, 0.0}, {nullptr, 0.8, 0.8}};
    case PhysicalRole::Oil:
        return {{nullptr, 0.2, 0.2}, {nullptr, 0.3, 0.3}};
    case PhysicalRole::Protein:
        return {{"bf_p", -0.2, 0.0}, {"dn_p", 0.6, 0.9}};
    case PhysicalRole::Meal:
        return {{nullptr, -0.1, -0.1}, {"dn_m", 0.5, 0.7}};
    case PhysicalRole::Soluble:
        return {{"bf_sol", -0.05, 0.05}, {"dn_sol", 0.55, 0.75}};
    case PhysicalRole::Flavour:
        return {{nullptr, 0.0, 0.0}, {nullptr, 0.6, 0.6}};
    case PhysicalRole::Binder:
        return {{"bf_bnd", -0.05, 0.05}, {"dn_bnd", 0.7, 0.9}};
    case PhysicalRole::Mineral:
        return {{nullptr, -0.1, -0.1}, {"dn_min", 0.9, 1.2}};
    case PhysicalRole::Other:
        break;
    }
    return {{nullptr, 0.0, 0.0}, {nullptr, 0.6, 0.6}};
}

double valueOf(const RoleValue &v, const QString &key)
{
    if (!v.name)
        return v.low;
    return PhysicalRoleModel::stableCoefficient(key, QString::fromLatin1(v.name), v.low, v.high);
}

bool fuzzyEqual(double a, double b)
{
    // The tolerance is relative to the smaller value: about 6e-13 around 0.6. Against zero it
    // would accept only an exact zero, so the buoyancy test uses an absolute limit.
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

} // namespace

namespace PhysicalRoleModel {

PhysicalRole classifyPhysicalRole(const QString &lowerText)
{
    for (const RoleKeywords &test : roleTests()) {
        for (const QString &word : test.keywords) {
            if (lowerText.contains(word))
                return test.role;
        }
    }
    return PhysicalRole::Other;
}

QString physicalRoleText(const QString &key, const IngredientIntelligence &record,
                         const QString &name)
{
    const QStringList parts = {key,
                               canonicalIngredientKey(name),
                               name.toLower(),
                               record.category,
                               record.description,
                               record.tags,
                               record.notes};
    // The blank between the parts keeps a keyword from forming across two of them. Description,
    // tags and notes count too, so editing them can change the role.
    return parts.join(QLatin1Char(' ')).toLower();
}

double stableCoefficient(const QString &key, const QString &coefficientName, double low,
                         double high)
{
    // FNV-1a rather than qHash: qHash is seeded per process and its algorithm may
    // change between Qt versions, while these values must never change.
    const QByteArray bytes = (key + coefficientName).toUtf8();
    quint32 h = 2166136261u;
    for (const char c : bytes) {
        // The cast through quint8 keeps bytes above 127 from being sign-extended where char is
        // signed, which would give other values on other platforms. The product below wraps at 32
        // bits, as unsigned arithmetic defines.
        h ^= quint32(quint8(c));
        h *= 16777619u;
    }
    // With h = 4000050000 the remainder is 50000, the fraction 0.5, and a range of 0.6 to 0.9
    // gives 0.75. The fraction tops out at 0.99999, so `high` is not reached.
    return low + (high - low) * (double(h % 100000u) / 100000.0);
}

void applyDensityBuoyancyModel(IngredientIntelligence &record, const QString &key,
                               const QJsonObject &object)
{
    const bool buoyancyGiven = JsonFields::isPresent(object, "buoyancy_factor")
        || JsonFields::isPresent(object, "buoyancy") || JsonFields::isPresent(object, "buoyancyEffect");
    // `record` must already hold the values read from `object`: a buoyancy factor of 0 counts as
    // not given even when a key for it is present.
    const bool needBuoyancy = !buoyancyGiven || std::abs(record.buoyancyFactor) < 1e-12;
    const bool needDensity = !JsonFields::isPresent(object, "density") || fuzzyEqual(record.density, 0.6);
    if (!needBuoyancy && !needDensity)
        return;

    const QString name = JsonFields::text(object, "name");
    const PhysicalRole role = classifyPhysicalRole(physicalRoleText(key, record, name));
    const RoleDefaults defaults = defaultsFor(role);
    if (needBuoyancy)
        record.buoyancyFactor = valueOf(defaults.buoyancy, key);
    if (needDensity) {
        record.density = valueOf(defaults.density, key);
        // Set only for a filled-in density, so a stated one stays distinguishable; no such mark is
        // set for buoyancy here.
        record.densityFromModel = true;
    }
    // Also runs when only the density was missing, so a stated buoyancy factor is then copied into
    // the effect as well.
    record.buoyancyEffect = record.buoyancyFactor;
}

} // namespace PhysicalRoleModel
