#pragma once

#include <QString>

/** The most decimals an amount is shown with: the settings tab offers 0 to 6. */
inline constexpr int kSettingsPrecisionMaximum = 6;

/**
 * The user's preferences as kept in "settings.json". One instance is owned by
 * the main window and passed by reference to the tabs.
 */
struct AppSettings
{
    QString theme = QStringLiteral("dark");
    QString currency = QStringLiteral("EUR");
    /** Number of decimals for amounts. */
    int precision = 2;
    QString unitMode = QStringLiteral("metric");
    /** Interface language code, or "system" for the system's language. */
    QString language = QStringLiteral("system");
    QString operatorName = QStringLiteral("Operator");
    double eggCostPerUnit = 0.25;
    /** Millilitres of liquid per fresh egg; read it through effectiveEggLiquidMl(). */
    double eggLiquidMl = 55.0;
    bool compareInfoSeen = false;
    bool tooltipsEnabled = true;
    bool inventoryCostPerKg = false;
    bool showPrebuiltRecipes = true;
    bool automaticallyUpdateSupplierPricesAtStartup = true;
    bool automaticallyCheckForUpdates = true;

    /**
     * The egg liquid in millilitres that calculations use: `eggLiquidMl`, or
     * 55 when that is not finite or at most 1e−9.
     */
    double effectiveEggLiquidMl() const;
};
