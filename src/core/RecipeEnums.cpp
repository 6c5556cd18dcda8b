#include "core/RecipeEnums.h"

namespace {

template<typename E>
struct Named
{
    E value;
    const char *name;
};

constexpr Named<EggSourceMode> kEggSourceNames[] = {
    {EggSourceMode::None, "none"},
    {EggSourceMode::FreshEggs, "freshEggs"},
    {EggSourceMode::WholeEggPowder, "wholeEggPowder"},
    {EggSourceMode::Mixed, "mixed"},
};

constexpr Named<MassAccountingMode> kMassAccountingNames[] = {
    {MassAccountingMode::LegacyUnified, "legacy_unified"},
    {MassAccountingMode::BasePlusEggSystem, "base_plus_egg_system"},
};

constexpr Named<RecipeType> kRecipeTypeNames[] = {
    {RecipeType::Boilie, "boilie"},
    {RecipeType::Wafter, "wafter"},
    {RecipeType::Popup, "popup"},
};

constexpr const char *kUsagePurposes[] = {"Feeding boilie", "Hookbait", "Hard hookbait"};

template<typename E, size_t N>
QString nameOf(const Named<E> (&table)[N], E value)
{
    for (const auto &entry : table) {
        if (entry.value == value)
            return QString::fromLatin1(entry.name);
    }
    return QString::fromLatin1(table[0].name);
}

template<typename E, size_t N>
E valueOf(const Named<E> (&table)[N], const QString &text, bool *ok)
{
    const QString wanted = text.trimmed();
    for (const auto &entry : table) {
        if (wanted == QLatin1String(entry.name)) {
            if (ok)
                *ok = true;
            return entry.value;
        }
    }
    if (ok)
        *ok = false;
    return table[0].value;
}

} // namespace

QString eggSourceModeToString(EggSourceMode mode)
{
    return nameOf(kEggSourceNames, mode);
}

EggSourceMode eggSourceModeFromString(const QString &text, bool *ok)
{
    return valueOf(kEggSourceNames, text, ok);
}

QString massAccountingModeToString(MassAccountingMode mode)
{
    return nameOf(kMassAccountingNames, mode);
}

MassAccountingMode massAccountingModeFromString(const QString &text, bool *ok)
{
    return valueOf(kMassAccountingNames, text, ok);
}

QString recipeTypeToString(RecipeType type)
{
    return nameOf(kRecipeTypeNames, type);
}

RecipeType recipeTypeFromString(const QString &text, bool *ok)
{
    return valueOf(kRecipeTypeNames, text, ok);
}

QString baitTypeForFamilyType(int familyType)
{
    switch (familyType) {
    case static_cast<int>(RecipeType::Wafter):
        return recipeTypeToString(RecipeType::Wafter);
    case static_cast<int>(RecipeType::Popup):
        return recipeTypeToString(RecipeType::Popup);
    default:
        return recipeTypeToString(RecipeType::Boilie);
    }
}

QString storableUsagePurpose(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const char *purpose : kUsagePurposes) {
        if (trimmed == QLatin1String(purpose))
            return trimmed;
    }
    return {};
}
