#pragma once

#include "core/AppSettings.h"
#include "platform/OperationStatus.h"

#include <QCoreApplication>
#include <QVariant>

class AppSession;

/** One preference of `AppSettings`, as the settings controls and the tabs change it. */
enum class SettingKey {
    /** Text: the theme's stored name ("dark", "light", "gold"); not blank. */
    Theme,
    /** Text: a language code or "system". */
    Language,
    /** Text: the currency code shown with prices. */
    Currency,
    /** Text: the unit system's stored name; not blank. */
    UnitMode,
    /** Whole number of decimals for amounts, 0 to 6. */
    Precision,
    /** Cost of one fresh egg, a finite amount of 0 or more. */
    EggCostPerUnit,
    /** Millilitres of liquid in one fresh egg, finite and above 0. */
    EggLiquidMl,
    /** Text: the name written on production records; kept trimmed. */
    OperatorName,
    /** Switches (a `bool` value each). */
    TooltipsEnabled,
    ShowPrebuiltRecipes,
    AutomaticallyUpdateSupplierPrices,
    AutomaticallyCheckForUpdates,
    InventoryCostPerKg,
    CompareInfoSeen,
};

/**
 * The settings as the tabs change them: one call per preference, checked
 * before it reaches the session. Each accepted change replaces the session's
 * settings (which announces it with `AppSession::settingsChanged`); saving and
 * what the window does next stay with whoever connected to that. No widget,
 * no state of its own besides the session it works on. GUI thread only.
 */
class SettingsWorkbench
{
    Q_DECLARE_TR_FUNCTIONS(SettingsWorkbench)
public:
    /** Works on `session` (not owned, may be null: every change is then refused). */
    explicit SettingsWorkbench(AppSession *session) : m_session(session) {}

    /** The settings in force: the session's, or the defaults without one. */
    const AppSettings &settings() const;
    /**
     * Sets `key` to `value`. Refused, with nothing changed, without a session
     * ("no_session"), for a value of the wrong kind or outside the key's range
     * ("invalid_value"; the message says what the key takes).
     */
    OperationStatus setSetting(SettingKey key, const QVariant &value);

private:
    AppSession *m_session = nullptr;
};
