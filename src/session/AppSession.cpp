#include "session/AppSession.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "catalog/IngredientEditDiff.h"
#include "catalog/IngredientRecognizer.h"
#include "catalog/IngredientUserMetaController.h"
#include "catalog/QvnCategoryRegistry.h"
#include "platform/InterfaceLanguage.h"
#include "reference/ReferenceProfileLibrary.h"
#include "storage/PersistenceManager.h"
#include "storage/ShowcaseRecipes.h"

#include <QLocale>
#include <QSettings>
#include <QUuid>

namespace {

// The platform-store key of the "force English names" choice (the settings tab writes it).
constexpr char kEnglishNamesKey[] = "ingredients.forceEnglish";

/** Gives `family` a runtime id (a UUID without braces) when its trimmed one is empty. */
void giveRuntimeId(RecipeFamily &family)
{
    if (family.recipeId.trimmed().isEmpty())
        family.recipeId = QUuid::createUuid().toString(QUuid::WithoutBraces);
}

/** The same for each family; a list where every family has one stays shared. */
void giveRuntimeIds(QList<RecipeFamily> &families)
{
    for (qsizetype index = 0; index < families.size(); ++index) {
        if (families.at(index).recipeId.trimmed().isEmpty())
            giveRuntimeId(families[index]);
    }
}

} // namespace

AppSession::AppSession(QObject *parent)
    : QObject(parent)
{
    m_userMetaController = new IngredientUserMetaController(this);
    connect(m_userMetaController, &IngredientUserMetaController::persistFailed, this,
            &AppSession::userMetaSaveFailed);
    // A failed save of the preferences is tried again when the window closes.
    connect(m_userMetaController, &IngredientUserMetaController::persistFailed, this,
            [this] { m_unwritten.insert(ClosingStore::IngredientPreferences); });

    m_persistence = new PersistenceManager(this);
    m_persistence->setSettings(&m_settings);
    // The marks and the profile store report each change's outcome at once, so
    // their writes wait on the writer thread; behind the queued autosaves they
    // keep the order of every other write and stop once a restore sealed them.
    const FileWriteRunner writeNow = [this](FileWriteJob job) {
        OperationStatus written = OperationStatus::failure(QStringLiteral("not_written"), QString());
        m_persistence->writer().submit(std::move(job), [&written](const OperationStatus &status) { written = status; });
        m_persistence->writer().waitForIdle();
        return written;
    };
    m_userMetaController->setWriteRunner(writeNow);
    // Marks changed by an action the user confirms (an imported or created recipe
    // counts its ingredients) are written with it, in its one journaled change.
    m_userMetaController->setChangeJoiner([this](std::function<QByteArray()> content) {
        return m_persistence->joinConfirmedChange(DataFile::IngredientUserMeta, std::move(content));
    });
    ReferenceProfileLibrary::instance().setWriteRunner(writeNow);
    // What the recognizer learned before this session is not this session's to write.
    m_learningRevisionSeen = IngredientRecognizer::learningRevision();
    // Connected before anyone else can connect: the derived rows and the cache are
    // current by the time the views hear of a change.
    m_characterCache = std::make_unique<RecipeCharacterCache>();
    connect(this, &AppSession::catalogChanged, this, [this] {
        emptyCharacterCache();
        rebuildInventoryRows();
    });
    connect(this, &AppSession::inventoryChanged, this, [this] {
        emptyCharacterCache();
        rebuildInventoryRows();
    });
    connect(this, &AppSession::ingredientEdited, this, &AppSession::followIngredientEdit);
    // Enriching a row can teach the recognizer a category; the file follows, debounced.
    connect(this, &AppSession::catalogChanged, this, &AppSession::noteRecognizerLearning);
    connect(this, &AppSession::ingredientEdited, this, &AppSession::noteRecognizerLearning);
    connect(m_persistence, &PersistenceManager::saveFailed, this, &AppSession::saveFailed);
    // The marks written with a confirmed change fail there: the close tries them again.
    connect(m_persistence, &PersistenceManager::saveFailed, this, [this](const QString &path) {
        if (path == DataFileTable::pathIn(dataDirectory(), DataFile::IngredientUserMeta))
            m_unwritten.insert(ClosingStore::IngredientPreferences);
    });
    connect(m_persistence, &PersistenceManager::unsavedFilesChanged, this, &AppSession::unsavedFilesChanged);
    // A save that lands shows the folder can be written now.
    connect(m_persistence, &PersistenceManager::saveLanded, this, [this] {
        if (m_dataFolderProblem.isEmpty())
            return;
        m_dataFolderProblem.clear();
        emit unsavedFilesChanged();
    });
    connect(m_persistence, &PersistenceManager::recoveryReported, this,
            [this](const QString &title, const QString &message, const QString &noticeFile) {
                raiseNotice({SessionNotice::Severity::Warning, title, message, noticeFile});
            });
    // The lot store and the production log have no debounce: each change is written.
    connect(this, &AppSession::lotStoreChanged, m_persistence, &PersistenceManager::saveInventoryLots);
    connect(this, &AppSession::productionLogChanged, m_persistence,
            [this] { m_persistence->saveProductionLog(m_productionRecords); });
}

AppSession::~AppSession()
{
    ReferenceProfileLibrary::instance().setWriteRunner({});
    // The manager reads the stores while it flushes: it must go before they do.
    delete m_persistence;
    m_persistence = nullptr;
    delete m_userMetaController;
    m_userMetaController = nullptr;
}

void AppSession::emptyCharacterCache()
{
    RecipeCharacter::invalidateCache(*m_characterCache);
}

void AppSession::followIngredientEdit(int index, quint32 changeFlags)
{
    if (index < 0 || index >= m_catalog.size())
        return;
    if (IngredientEditDiff::needsAnalysis(changeFlags))
        emptyCharacterCache();
    const IngredientEditRefreshPlan plan = ingredientEditRefreshPlan(changeFlags);
    if (plan.rebuildInventorySnapshot) {
        rebuildInventoryRows();
        return;
    }
    if (plan.refreshRecipeLabels) {
        // A rename changes the rows' names only.
        const Ingredient &ingredient = m_catalog.at(index);
        for (InventoryIngredientRow &row : m_inventoryRows) {
            const bool sameId = !ingredient.id.isEmpty() && row.id.compare(ingredient.id, Qt::CaseInsensitive) == 0;
            if (sameId || row.ingredientIndex == index)
                row.name = ingredient.name;
        }
        ++m_inventoryRowsRevision;
    }
}

void AppSession::raiseNotice(const SessionNotice &notice)
{
    if (!m_loaded)
        m_loadNotices.append(notice);
    emit noticeRaised(notice);
}

void AppSession::setFileReadRunner(std::function<void(const std::function<void()> &work)> runner)
{
    m_persistence->setFileReadRunner(std::move(runner));
}

void AppSession::setDataDirectory(const QString &path)
{
    m_dataDirectory = path;
    m_persistence->setDataDirectory(path);
}

QString AppSession::dataDirectory() const
{
    // The manager names the folder the run holds without making it again.
    return m_dataDirectory.isEmpty() ? m_persistence->dataDirectory() : m_dataDirectory;
}

void AppSession::setClassifiedCatalogPath(const QString &path)
{
    m_classifiedCatalogPath = path;
}

void AppSession::loadSettingsStage()
{
    m_persistence->loadSettings();
    // "settings.json" is the language's home. A language that only the platform
    // store names (kept there by older versions) counts until the next settings save.
    const QString stored = m_settings.language.trimmed();
    const QString before = m_languageBeforeLoad.trimmed();
    const bool fileNamesOne = !stored.isEmpty() && stored != QLatin1String("system");
    const QString wanted = !fileNamesOne && !before.isEmpty() ? before : m_settings.language;
    // Not announced as a change: nothing shows the settings yet, and a save now
    // would write the resolved language over the user's "system".
    m_settings.language = chooseInterfaceLanguage(wanted, QLocale::system().name(), interfaceTranslationExists);
    m_interfaceLanguage = m_settings.language;
    // The one home of "force English names" is the platform store; the session reads it
    // once and follows the settings tab's changes (`writePlatformSettings`).
    m_englishNames = QSettings(QStringLiteral("Quorvane"), QStringLiteral("QVN"))
                         .value(QLatin1String(kEnglishNamesKey), false)
                         .toBool();
}

void AppSession::writePlatformSettings(const QVariantMap &changes)
{
    m_persistence->writePlatformSettings(changes);
    const auto englishNames = changes.constFind(QLatin1String(kEnglishNamesKey));
    if (englishNames == changes.cend())
        return;
    m_englishNames = englishNames->toBool();
}

void AppSession::setCatalog(const IngredientCatalog &catalog)
{
    if (m_loaded)
        m_unwritten.insert(ClosingStore::Catalog);
    m_catalog = catalog;
    ++m_catalogRevision;
    emit catalogChanged();
}

void AppSession::updateIngredient(int index, const Ingredient &ingredient)
{
    if (index < 0 || index >= m_catalog.size())
        return;
    if (m_loaded)
        m_unwritten.insert(ClosingStore::Catalog);
    m_catalog[index] = ingredient;
    ++m_catalogRevision;
    emit catalogChanged();
}

QvnCategoryRegistry &AppSession::categoryRegistry() const
{
    return QvnCategoryRegistry::instance();
}

void AppSession::notifyCategoryMapChanged()
{
    ++m_categoryMapRevision;
    emit categoryMapChanged();
}

void AppSession::setSettings(const AppSettings &settings)
{
    m_settings = settings;
    emit settingsChanged();
}

void AppSession::setRecipeFamilies(const QList<RecipeFamily> &families)
{
    if (m_loaded)
        m_unwritten.insert(ClosingStore::MyRecipes);
    installMyRecipeFamilies(families);
    emit recipesChanged();
}

void AppSession::installMyRecipeFamilies(const QList<RecipeFamily> &families)
{
    m_myRecipes = families;
    giveRuntimeIds(m_myRecipes);
}

void AppSession::installRecipeLabFamilies(const QList<RecipeFamily> &families)
{
    m_labRecipes = families;
    giveRuntimeIds(m_labRecipes);
}

bool AppSession::addShowcaseFamilies()
{
    QList<RecipeFamily> families = m_myRecipes;
    appendShowcaseFamilies(families);
    if (families.size() == m_myRecipes.size())
        return false;
    installMyRecipeFamilies(families);
    return true;
}

void AppSession::notifyRecipesChanged()
{
    if (m_loaded)
        m_unwritten.insert(ClosingStore::MyRecipes);
    emit recipesChanged();
}

void AppSession::notifyRecipeListChanged(RecipeList list)
{
    if (list == RecipeList::RecipeLab)
        notifyLabRecipesChanged();
    else
        notifyRecipesChanged();
}

bool AppSession::storeRecipeFamily(RecipeList list, int index, const RecipeFamily &family, bool announce)
{
    QList<RecipeFamily> &families = list == RecipeList::RecipeLab ? m_labRecipes : m_myRecipes;
    if (index < 0 || index >= families.size())
        return false;
    families[index] = family;
    giveRuntimeId(families[index]);
    if (announce)
        notifyRecipeListChanged(list);
    return true;
}

bool AppSession::storeRecipeVersion(RecipeList list, int family, int version, const RecipeVersion &content,
                                    bool announce)
{
    QList<RecipeFamily> &families = list == RecipeList::RecipeLab ? m_labRecipes : m_myRecipes;
    if (family < 0 || family >= families.size() || version < 0 || version >= families.at(family).versions.size())
        return false;
    // Where it stands: whoever still looks at this version sees the new content, as with the edits before.
    families[family].versions[version] = content;
    if (announce)
        notifyRecipeListChanged(list);
    return true;
}

void AppSession::setLabRecipeFamilies(const QList<RecipeFamily> &families)
{
    installRecipeLabFamilies(families);
    emit labRecipesChanged();
}

const QList<Ingredient> *AppSession::ingredientCatalog() const
{
    // Before the catalog is assembled the lines' indices are left alone.
    return m_catalog.isEmpty() ? nullptr : &m_catalog;
}

void AppSession::notifyUnmatchedRecipeIngredients(int count)
{
    emit unmatchedRecipeIngredients(count);
}

void AppSession::flushPending()
{
    m_persistence->flushPending();
}

void AppSession::submitPending()
{
    m_persistence->submitPending();
}

void AppSession::sealWrites()
{
    m_persistence->sealWrites();
}

bool AppSession::writesSealed() const
{
    return m_persistence->writesSealed();
}

void AppSession::applySettings()
{
    // The cost display mode is read from the settings by whoever shows costs.
}
