/*
 * Checks a single setting's new value and hands the session a complete, updated set of settings.
 * `setSetting` changes a copy and passes it on once the value is accepted, so a refusal leaves the
 * session's settings as they were. Without a session, reading yields defaults and writing fails
 * with `no_session`.
 */
#include "workbench/settings/SettingsWorkbench.h"

#include "session/AppSession.h"

#include <cmath>

namespace {

// The decimals the amount fields can show; more would only print rounding noise.
constexpr int kMaxPrecision = 6;

// Strict about the type: the text "true" or the number 1 is refused, although `toBool` could
// convert both.
bool readBool(const QVariant &value, bool *out)
{
    if (value.typeId() != QMetaType::Bool)
        return false;
    *out = value.toBool();
    return true;
}

// Text that reads as a number, such as "0.35", is accepted. Infinity and NaN are refused, because
// NaN would slip past the range checks of the callers: `NaN < 0.0` is false. On failure `out` is
// untouched.
bool readNumber(const QVariant &value, double *out)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    *out = number;
    return true;
}

} // namespace

const AppSettings &SettingsWorkbench::settings() const
{
    // Static, because a reference is returned and has to stay valid after the call.
    static const AppSettings defaults;
    return m_session ? m_session->settings() : defaults;
}

OperationStatus SettingsWorkbench::setSetting(SettingKey key, const QVariant &value)
{
    if (!m_session)
        return OperationStatus::failure(QStringLiteral("no_session"), tr("The settings cannot be changed now."));
    const auto refuse = [](const QString &message) {
        return OperationStatus::failure(QStringLiteral("invalid_value"), message);
    };
    AppSettings changed = m_session->settings();
    const QString text = value.toString();
    double number = 0.0;
    bool on = false;
    switch (key) {
    case SettingKey::Theme:
        // Trimming serves the emptiness check alone; the text is stored as given.
        if (text.trimmed().isEmpty())
            return refuse(tr("Pick a theme."));
        changed.theme = text;
        break;
    case SettingKey::Language:
        if (text.trimmed().isEmpty())
            return refuse(tr("Pick a language."));
        changed.language = text;
        break;
    case SettingKey::Currency:
        changed.currency = text;
        break;
    case SettingKey::UnitMode:
        if (text.trimmed().isEmpty())
            return refuse(tr("Pick a unit system."));
        changed.unitMode = text;
        break;
    case SettingKey::Precision: {
        bool ok = false;
        const int decimals = value.toInt(&ok);
        // With the limit at 6, the values 0 and 6 pass while -1 and 7 are refused.
        if (!ok || decimals < 0 || decimals > kMaxPrecision)
            return refuse(tr("The number of decimals is a whole number from 0 to %1.").arg(kMaxPrecision));
        changed.precision = decimals;
        break;
    }
    case SettingKey::EggCostPerUnit:
        if (!readNumber(value, &number) || number < 0.0)
            return refuse(tr("The cost of an egg is an amount of 0 or more."));
        changed.eggCostPerUnit = number;
        break;
    case SettingKey::EggLiquidMl:
        // Zero is refused here, unlike for the egg cost, where an egg may cost nothing.
        if (!readNumber(value, &number) || number <= 0.0)
            return refuse(tr("The liquid of an egg is an amount above 0 ml."));
        changed.eggLiquidMl = number;
        break;
    case SettingKey::OperatorName:
        changed.operatorName = text.trimmed();
        break;
    case SettingKey::TooltipsEnabled:
    case SettingKey::ShowPrebuiltRecipes:
    case SettingKey::AutomaticallyUpdateSupplierPrices:
    case SettingKey::AutomaticallyCheckForUpdates:
    case SettingKey::InventoryCostPerKg:
    case SettingKey::CompareInfoSeen: {
        if (!readBool(value, &on))
            return refuse(tr("This setting is either on or off."));
        // The chain picks the field itself, not a copy, so the assignment below lands in
        // `changed`. Its last branch takes whatever key is left: a new on/off key needs both a
        // case label above and its own branch here, or it would overwrite `compareInfoSeen`.
        bool &field = key == SettingKey::TooltipsEnabled       ? changed.tooltipsEnabled
            : key == SettingKey::ShowPrebuiltRecipes           ? changed.showPrebuiltRecipes
            : key == SettingKey::AutomaticallyUpdateSupplierPrices ? changed.automaticallyUpdateSupplierPricesAtStartup
            : key == SettingKey::AutomaticallyCheckForUpdates  ? changed.automaticallyCheckForUpdates
            : key == SettingKey::InventoryCostPerKg            ? changed.inventoryCostPerKg
                                                               : changed.compareInfoSeen;
        field = on;
        break;
    }
    }
    m_session->setSettings(changed);
    return OperationStatus::success();
}
