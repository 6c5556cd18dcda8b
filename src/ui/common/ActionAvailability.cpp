/*
 * Supplies shared tooltip wording and applies a control's enabled state together with its
 * explanation. The two parts are independent: actionTooltipText only returns a text, and a caller
 * may pass it on to setActionAvailability as the tip. The process-wide switch is read at the
 * moment a tooltip is set, so it affects later calls and not tooltips already in place.
 */
#include "ActionAvailability.h"

#include "ui/PlainToolTip.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>

namespace {

bool g_tooltipsEnabled = true;

// Indexed by the numeric value of ActionTooltipKind.
const char *const kTooltipTexts[] = {
    QT_TRANSLATE_NOOP("QObject", "Record this batch in Production Log using the current scaled "
                                 "quantities and existing inventory rules."),
    QT_TRANSLATE_NOOP("QObject", "Locks this version to prevent further editing."),
    QT_TRANSLATE_NOOP("QObject", "Unlocks the recipe to allow editing."),
    QT_TRANSLATE_NOOP("QObject", "Creates a new immutable version of this recipe."),
    QT_TRANSLATE_NOOP("QObject", "Adjusts liquid balance relative to dry ingredients."),
    QT_TRANSLATE_NOOP("QObject", "Defines the number of eggs used per kilogram."),
    QT_TRANSLATE_NOOP("QObject", "Adds additional water to adjust hydration."),
    QT_TRANSLATE_NOOP("QObject", "Shows the scaling ratio relative to the base recipe."),
    QT_TRANSLATE_NOOP("QObject", "Switches between cost per gram and per kilogram."),
    QT_TRANSLATE_NOOP("QObject", "Defines the minimum stock level warning threshold."),
    QT_TRANSLATE_NOOP("QObject", "Exports a production-ready sheet for this recipe."),
    QT_TRANSLATE_NOOP("QObject", "Indicates ingredients contributing most to total cost."),
    QT_TRANSLATE_NOOP("QObject", "Protein level of the dry mix."),
    QT_TRANSLATE_NOOP("QObject", "Liquid-to-dry ratio affecting dough consistency."),
    QT_TRANSLATE_NOOP("QObject", "This version is approved for production use."),
    QT_TRANSLATE_NOOP("QObject", "Displays buoyancy behavior based on liquid load.\n\n"
                                 "Popup:\n  Higher level = stronger lift\n\n"
                                 "Wafter:\n  Center level = neutral balance\n\n"
                                 "Liquid load combines:\n"
                                 "\u2022 liquid ingredients\n"
                                 "\u2022 egg liquid\n"
                                 "\u2022 extra water"),
};

} // namespace

bool tooltipsEnabled()
{
    return g_tooltipsEnabled;
}

void setTooltipsEnabled(bool enabled)
{
    // Only stores the flag. A widget set up earlier keeps its tooltip until setActionAvailability
    // runs for it again.
    g_tooltipsEnabled = enabled;
}

QString actionTooltipText(ActionTooltipKind kind)
{
    const int index = static_cast<int>(kind);
    // The table has 16 texts for the values 0 to 15, so 15 gives the last one, while -1 or 16
    // gives an empty string. A new kind needs its text at the matching position.
    if (index < 0 || index >= int(std::size(kTooltipTexts)))
        return QString();
    // The table holds untranslated source texts, and the lookup happens on each call under the
    // same "QObject" context they are marked with. A returned string does not follow a later
    // language change.
    return QCoreApplication::translate("QObject", kTooltipTexts[index]);
}

void setActionAvailability(QWidget *widget, bool enabled, const QString &enabledTip,
                           const QString &disabledReason)
{
    if (!widget)
        return;

    // Both texts are stored as given, whatever the state and the tooltip switch, so the one not
    // displayed now is kept too.
    widget->setProperty("qvnEnabledTip", enabledTip);
    widget->setProperty("qvnDisabledReason", disabledReason);
    // A disabled control's reason must be readable even when its window is not active.
    widget->setAttribute(Qt::WA_AlwaysShowToolTips, true);
    widget->setEnabled(enabled);

    const QString explanation = enabled ? enabledTip : disabledReason;
    // The switch silences only enabled widgets. With it off, an enabled widget with the tip "Save"
    // gets an empty tooltip, yet the accessible description below still becomes "Save".
    widget->setToolTip(plainToolTip(enabled && !g_tooltipsEnabled ? QString() : explanation));
    if (!explanation.isEmpty())
        widget->setAccessibleDescription(explanation);
}
