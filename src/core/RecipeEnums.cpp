/*
 * Converts the two recipe modes to their stored texts and back, and admits only fixed labels as a
 * usage purpose. The first row of each table is the fallback in both directions, so reordering
 * rows would change what unknown input becomes.
 */
#include "core/RecipeEnums.h"

#include "core/NamedEnumTable.h"

namespace {

constexpr NamedEnum<EggSourceMode> kEggSourceNames[] = {
    {EggSourceMode::None, "none"},
    {EggSourceMode::FreshEggs, "freshEggs"},
    {EggSourceMode::WholeEggPowder, "wholeEggPowder"},
    {EggSourceMode::Mixed, "mixed"},
};

constexpr NamedEnum<MassAccountingMode> kMassAccountingNames[] = {
    {MassAccountingMode::LegacyUnified, "legacy_unified"},
    {MassAccountingMode::BasePlusEggSystem, "base_plus_egg_system"},
};

constexpr const char *kUsagePurposes[] = {"Feeding boilie", "Hookbait", "Hard hookbait"};

} // namespace

QString eggSourceModeToString(EggSourceMode mode)
{
    return enumNameOf(kEggSourceNames, mode, kEggSourceNames[0].name);
}

EggSourceMode eggSourceModeFromString(const QString &text, bool *ok)
{
    return enumValueOf(kEggSourceNames, text, kEggSourceNames[0].value, ok);
}

QString massAccountingModeToString(MassAccountingMode mode)
{
    return enumNameOf(kMassAccountingNames, mode, kMassAccountingNames[0].name);
}

MassAccountingMode massAccountingModeFromString(const QString &text, bool *ok)
{
    return enumValueOf(kMassAccountingNames, text, kMassAccountingNames[0].value, ok);
}

QString storableUsagePurpose(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const char *purpose : kUsagePurposes) {
        // The match is case-sensitive: " Hookbait " comes back as "Hookbait", while "hookbait"
        // gives an empty text.
        if (trimmed == QLatin1String(purpose))
            return trimmed;
    }
    return {};
}
