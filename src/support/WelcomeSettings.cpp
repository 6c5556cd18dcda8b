/*
 * Reads the welcome dialog's stored choices, works out the changes that store new ones, and counts
 * what the user has entered. The lookups take a QSettings; the WelcomeStore forms open that scope
 * and delegate to them. withAcknowledgement() and choiceChanges() only compute values, so nothing
 * is stored until a change map goes through apply().
 */
#include "support/WelcomeSettings.h"

#include "core/RecipeFamily.h"
#include "core/inventory/InventoryItem.h"

#include <algorithm>

namespace WelcomeSettings {

bool doNotShowAgain(const QSettings &store)
{
    // The newer key wins even when it holds false; the older one is read only while the newer is
    // absent.
    if (store.contains(kDoNotShowAgain))
        return store.value(kDoNotShowAgain).toBool();
    if (store.contains(kShown))
        return store.value(kShown).toBool();
    return false;
}

QStringList acknowledged(const QSettings &store)
{
    return store.value(kChecklistAcknowledged).toStringList();
}

QStringList withAcknowledgement(QStringList list, const QString &key, bool checked)
{
    if (checked) {
        if (!list.contains(key))
            list.append(key);
    } else {
        list.removeAll(key);
    }
    return list;
}

QVariantMap choiceChanges(bool showAtStartup)
{
    // For showAtStartup true this gives DoNotShowAgain = false; the null value makes apply()
    // remove the older key.
    return {{kDoNotShowAgain, !showAtStartup}, {kShown, QVariant()}};
}

bool opensAtStartup(bool doNotShowAgain, int forceSwitch)
{
    return forceSwitch != 0 || !doNotShowAgain;
}

bool doNotShowAgain(const WelcomeStore &store)
{
    const QSettings settings(store.organization, store.application);
    return doNotShowAgain(settings);
}

QStringList acknowledged(const WelcomeStore &store)
{
    const QSettings settings(store.organization, store.application);
    return acknowledged(settings);
}

void apply(const WelcomeStore &store, const QVariantMap &changes)
{
    if (store.write) {
        store.write(changes);
        return;
    }
    QSettings settings(store.organization, store.application);
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it) {
        if (it.value().isNull())
            settings.remove(it.key());
        else
            settings.setValue(it.key(), it.value());
    }
    settings.sync();
}

} // namespace WelcomeSettings

int WelcomeSettings::userRecipeCount(const QList<RecipeFamily> &families)
{
    return int(std::count_if(families.cbegin(), families.cend(), [](const RecipeFamily &family) {
        // One version without the showcase note makes the family count once; a family with no
        // versions is not counted, as any_of is false for an empty range.
        return std::any_of(family.versions.cbegin(), family.versions.cend(),
                           [](const RecipeVersion &version) { return !version.isBuiltInShowcase(); });
    }));
}

int WelcomeSettings::userStockCount(const QList<InventoryItem> &items)
{
    return int(std::count_if(items.cbegin(), items.cend(), [](const InventoryItem &item) { return !item.isExample; }));
}
