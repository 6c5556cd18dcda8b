#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

struct InventoryItem;
struct RecipeFamily;

/** What the welcome dialog asks the main window to do once it has closed. */
enum class WelcomeAction : int {
    OpenMyRecipes = 0,
    TryRecipeLab = 1,
    OpenGuidedBuilder = 2,
    OpenCatalog = 3,
    OpenInventory = 4,
    ShowQuickStart = 5,
    OpenSettings = 6,
    OpenBatches = 7,
    OpenProductionLog = 8,
    OpenWebsite = 9,
    ContactSupport = 10,
    None = 11,
};

/**
 * Where the welcome dialog keeps its choices: the platform settings store of
 * `organization`/`application` (tests use a scope of their own). `write`
 * applies changes (a null value removes the key); when empty the store is
 * written directly.
 */
struct WelcomeStore
{
    QString organization = QStringLiteral("Quorvane");
    QString application = QStringLiteral("QVN");
    std::function<void(const QVariantMap &changes)> write;
};

/** The keys of the welcome dialog's state and the manual checklist items. */
namespace WelcomeSettings {

inline const QString kDoNotShowAgain = QStringLiteral("Welcome/DoNotShowAgain");
inline const QString kShown = QStringLiteral("Welcome/Shown");
inline const QString kChecklistAcknowledged = QStringLiteral("Welcome/ChecklistAcknowledged");
/** The checklist key a finished backup ticks. */
inline const QString kCreateBackupKey = QStringLiteral("create_backup");

/**
 * The recipe families the user made: the built-in showcases (every version
 * carries the showcase note) are not the user's doing and are not counted.
 */
int userRecipeCount(const QList<RecipeFamily> &families);
/** The stock items the user entered: example stock put in at the first start is not counted. */
int userStockCount(const QList<InventoryItem> &items);

/** "Welcome/DoNotShowAgain" when stored, else the older "Welcome/Shown", else false. */
bool doNotShowAgain(const QSettings &store);
/** The acknowledged manual checklist keys, in stored order (duplicates kept). */
QStringList acknowledged(const QSettings &store);
/** `list` with `key` appended once when `checked`, or with every copy of it removed when not. */
QStringList withAcknowledgement(QStringList list, const QString &key, bool checked);
/** The changes that store the start-up choice: the newer key set, the older one removed. */
QVariantMap choiceChanges(bool showAtStartup);
/** Opens at start-up unless switched off; a non-zero `forceSwitch` ("QVN_SHOW_WELCOME") always opens. */
bool opensAtStartup(bool doNotShowAgain, int forceSwitch);

/** `doNotShowAgain` of `store`'s settings scope. */
bool doNotShowAgain(const WelcomeStore &store);
/** `acknowledged` of `store`'s settings scope. */
QStringList acknowledged(const WelcomeStore &store);
/** Applies `changes` through `store.write`, or to the store directly (synchronously) without one. */
void apply(const WelcomeStore &store, const QVariantMap &changes);

} // namespace WelcomeSettings
