// Kills a program in the middle of an action that changes several data files
// (a batch commit, a restore), at every step of its write, as a power cut or
// kill -9 would, and checks that the next start finds the whole action or none
// of it. The program is this test itself, started again in its child role.

#include "core/AppSettings.h"
#include "inventory/InventoryTransactionService.h"
#include "platform/AppDataPaths.h"
#include "platform/ChangeJournal.h"
#include "platform/InstallDataPath.h"
#include "production/BatchCommitService.h"
#include "production/BatchPlanning.h"
#include "production/ProductionService.h"
#include "session/AppSession.h"
#include "session/SessionBatchInventory.h"
#include "storage/DataFileTable.h"
#include "storage/PendingRestoreMarker.h"
#include "storage/PersistenceManager.h"
#include "support/SessionStartNotices.h"
#include "support/BackupArchiveService.h"
#include "support/CatalogSessionFixture.h"
#include "support/FileSizeLimit.h"
#include "support/FixtureFiles.h"
#include "workbench/inventory/InventoryWorkbench.h"
#include "workbench/prices/PriceIntelligenceWorkbench.h"
#include "workbench/recipes/improvements/RecipeLabGuidedHost.h"
#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/settings/SettingsWorkbench.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

using namespace CatalogSessionFixture;

namespace {

const char kChildFolder[] = "QVN_CHANGE_KILL_CHILD_FOLDER";
const char kChildInstall[] = "QVN_CHANGE_KILL_CHILD_INSTALL";
const char kChildStep[] = "QVN_CHANGE_KILL_CHILD_STEP";
const char kChildArchive[] = "QVN_CHANGE_KILL_CHILD_ARCHIVE";
const char kChildAction[] = "QVN_CHANGE_KILL_CHILD_ACTION";
const char kChildTemplate[] = "QVN_CHANGE_KILL_CHILD_TEMPLATE";
const char kChildBackups[] = "QVN_CHANGE_KILL_CHILD_BACKUPS";
constexpr double kStartGrams = 1000.0;
constexpr double kFishMealGrams = 400.0;

double quantityOf(const AppSession &session, const QString &id)
{
    for (const InventoryItem &item : session.inventoryItems()) {
        if (item.ingredientId == id)
            return item.quantity;
    }
    return -1.0;
}

BatchCommitRequest requestFor(const AppSession &session, int hour = 8)
{
    return lockedBatchRequest(session, {QStringLiteral("fishmeal"), QStringLiteral("whey_protein")},
                              {kFishMealGrams, 100.0}, QDateTime(QDate(2026, 3, 2), QTime(hour, 0), Qt::UTC));
}

/** A data folder whose stock holds `kStartGrams` of fish meal and whey, saved. */
void stockFolder(const QString &folder)
{
    const auto session = loadedSession(folder);
    QList<InventoryItem> items;
    for (const char *id : {"fishmeal", "whey_protein"}) {
        InventoryItem item;
        item.ingredientIndex = indexOf(*session, QString::fromLatin1(id));
        item.ingredientId = QString::fromLatin1(id);
        item.quantity = kStartGrams;
        item.unit = QStringLiteral("g");
        items.append(item);
    }
    session->setInventoryItems(items);
    session->flushPending();
}

/**
 * "Spring mix" in "My Recipes" as the batch of its v3 finds it: v1 locked, v2 and v3 drafts of
 * other amounts, v3 the current one. Saved.
 */
void threeVersionsFolder(const QString &folder)
{
    const auto session = loadedSession(folder);
    const BatchCommitRequest request = requestFor(*session);
    RecipeFamily family;
    family.familyName = request.recipeName;
    RecipeVersion version;
    version.name = request.recipeName;
    version.items = request.entry->items;
    for (int number = 1; number <= 3; ++number) {
        version.versionNumber = number;
        version.isLocked = number == 1;
        version.isActive = number == 3;
        version.items.first().gramsPerKg = kFishMealGrams - 50.0 * (3 - number);
        family.versions.append(version);
    }
    family.ensureValidIds();
    session->setRecipeFamilies({family});
    session->flushPending();
}

/** The commit of v3 of `threeVersionsFolder`, which locks it. */
BatchCommitRequest lockingRequestFor(const AppSession &session)
{
    BatchCommitRequest request = requestFor(session);
    const RecipeFamily &family = session.myRecipeFamilies().constFirst();
    request.entry->familyId = family.familyId;
    request.entry->versionId = family.versions.at(2).versionId;
    request.entry->versionNumber = 3;
    request.entry->isLocked = false;
    request.producedDiffersFromLastLocked = true;
    request.producedFamilyIndex = 0;
    request.producedVersionIndex = 2;
    return request;
}

void commitBatch(AppSession &session, int hour)
{
    SessionBatchInventory inventory(session);
    BatchCommitService service(inventory, session);
    const BatchCommitResult result = service.commit(requestFor(session, hour), BatchCommitPrompts());
    QCOMPARE(result.outcome, BatchCommitOutcome::Committed);
    QVERIFY2(result.failedFiles.isEmpty(), qPrintable(result.failedFiles.join(QLatin1Char(','))));
}

/** How a child run ended: killed (after what) or finished with "done". */
struct ChildRun
{
    bool killed = false;
    QString what;
    QByteArray out;
};

ChildRun runChild(const QString &role, const QString &folder, const QString &install, int step,
                  const QString &archive = QString(), const QString &action = QString())
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildFolder), folder);
    env.insert(QString::fromLatin1(kChildInstall), install);
    env.insert(QString::fromLatin1(kChildStep), QString::number(step));
    env.insert(QString::fromLatin1(kChildArchive), archive);
    env.insert(QString::fromLatin1(kChildAction), action);
    // The child is killed, so its own temporary folders (the test object's) are never removed:
    // they go inside the run's folder, which this process removes.
    env.insert(QStringLiteral("TMPDIR"), QFileInfo(folder).absolutePath());
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {role});
    ChildRun run;
    if (!child.waitForStarted(30000) || !child.waitForFinished(60000))
        return run;
    run.out = child.readAllStandardOutput();
    run.killed = child.exitStatus() == QProcess::CrashExit;
    const qsizetype at = run.out.lastIndexOf("killed after ");
    run.what = at >= 0 ? QString::fromUtf8(run.out.mid(at + 13)).trimmed() : QStringLiteral("not killed");
    return run;
}

/** The child's hook: reports and dies by SIGKILL after step `killAt`. */
std::function<void(int, const QString &)> killAfter(int killAt)
{
    return [killAt](int step, const QString &what) {
        if (step != killAt)
            return;
        std::fprintf(stdout, "killed after %s\n", qPrintable(QFileInfo(what).fileName()));
        std::fflush(stdout);
        std::raise(SIGKILL);
    };
}

/**
 * Runs the child `role` over a data folder `prepare` made, killed after step 0, then 1, and so on,
 * until a run ends by itself. After each run `check` looks at the folder as the next start finds
 * it and returns the row of the kill table. Stops at the first failure; returns the rows.
 */
QStringList walkKillPoints(const QString &role, const QString &install,
                           const std::function<void(const QString &folder)> &prepare,
                           const std::function<QString(int step, const ChildRun &run, const QString &folder)> &check)
{
    // Step 0 is the rollback copy, 1 the journal, then each file, then the journal's removal.
    QStringList table;
    for (int step = 0; step < 20; ++step) {
        QTemporaryDir root;
        if (!root.isValid())
            QTest::qFail("no temporary folder", __FILE__, __LINE__);
        const QString folder = root.filePath(QStringLiteral("data"));
        prepare(folder);
        const ChildRun run = runChild(role, folder, install, step);
        if (!run.killed && !run.out.contains("done"))
            QTest::qFail(run.out.constData(), __FILE__, __LINE__);
        if (QTest::currentTestFailed())
            return table;
        table << check(step, run, folder);
        if (QTest::currentTestFailed() || !run.killed)
            return table;
    }
    QTest::qFail(qPrintable(role + QStringLiteral(" never ended without being killed")), __FILE__, __LINE__);
    return table;
}

int activeBatchCommits(const AppSession &session)
{
    return int(std::count_if(session.inventoryLedger().cbegin(), session.inventoryLedger().cend(),
                             [](const InventoryTransaction &t) {
                                 return t.transactionType == InventoryTransactionType::BatchCommit && !t.reversed;
                             }));
}

bool noticeSays(const AppSession &session, const QString &word)
{
    const QList<SessionNotice> notices = TestSupport::startNotices(session);
    return std::any_of(notices.cbegin(), notices.cend(), [&word](const SessionNotice &n) { return n.text.contains(word); });
}

/** Nothing of an action is left to a later start: no journal, no rollback, no restore work folder. */
QString leftovers(const QString &folder)
{
    return QDir(folder)
        .entryList({QStringLiteral("inventory_change.journal*"), QStringLiteral(".restore_*")},
                   QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        .join(QLatin1Char(','));
}

/**
 * The files of `names` in `folder` whose newest rolling copy is not what the file
 * holds: a damaged file would be "restored" to older content from such a copy.
 */
QString staleRollingCopies(const QString &folder, const QStringList &names)
{
    QStringList stale;
    for (const QString &name : names) {
        const QString path = QDir(folder).filePath(name);
        if (!QFileInfo::exists(path))
            continue;
        const QStringList copies = AppDataPaths::rollingCopies(path);
        if (copies.isEmpty() || TestSupport::readFile(copies.first()) != TestSupport::readFile(path))
            stale << name;
    }
    return stale.join(QLatin1Char(','));
}

// The confirmed actions of the kill table, by the word the child is started with.
const QLatin1String kApplyPrice("apply price");
const QLatin1String kRemoveExampleStock("remove example stock");
const QLatin1String kImportRecipe("recipe import");
const QLatin1String kGuidedCreate("guided create");
const QLatin1String kOptimizerNewVersion("optimizer apply as a new version");
const QLatin1String kReferenceProfile("reference profile choice");
constexpr double kExampleGrams = 43000.0;
// 25.00 for a 1 kg pack: 0.025 per g.
constexpr double kAppliedCostPerGram = 0.025;
constexpr double kOptimizedFishMeal = 345.0;

/** Every data file that keeps rolling copies, by its name in the data folder. */
QStringList filesWithRollingCopies()
{
    QStringList names;
    for (const DataFileEntry &entry : DataFileTable::entries()) {
        if (entry.folder == DataFileFolder::Data && entry.rollingCopies > 0)
            names << QString::fromLatin1(entry.name);
    }
    return names;
}

RecipeFamily mixFamily(const AppSession &session, const QString &name, double fishMeal)
{
    RecipeVersion version;
    version.name = name;
    version.versionNumber = 1;
    RecipeLine line;
    line.ingredientId = QStringLiteral("fishmeal");
    line.ingredientIndex = indexOf(session, line.ingredientId);
    line.name = QStringLiteral("Fish Meal");
    line.gramsPerKg = fishMeal;
    version.items = {line};
    RecipeFamily family;
    family.familyName = name;
    family.versions = {version};
    family.ensureValidIds();
    family.normalizeActiveVersion();
    return family;
}

/** A folder for `action`: the stock of `stockFolder`, example stock beside it, and one recipe of its own. */
void confirmedActionFolder(const QString &folder)
{
    stockFolder(folder);
    const auto session = loadedSession(folder);
    QList<InventoryItem> items = session->inventoryItems();
    InventoryItem example;
    example.ingredientIndex = indexOf(*session, QStringLiteral("krill_meal"));
    example.ingredientId = QStringLiteral("krill_meal");
    example.quantity = kExampleGrams;
    example.unit = QStringLiteral("g");
    example.isExample = true;
    items.append(example);
    session->setInventoryItems(items);
    RecipeEditor editor;
    editor.setSession(session.get());
    QVERIFY(editor.addFamily(RecipeWorkspace::MyRecipes, mixFamily(*session, QStringLiteral("House mix"), 300.0)) == 0);
    session->flushPending();
}

/** Whether `session` holds all of `action`, none of it, or a part (a fault). */
QString confirmedOutcome(const AppSession &session, const QString &action)
{
    const auto item = [&session](const char *id) -> const InventoryItem * {
        for (const InventoryItem &it : session.inventoryItems()) {
            if (it.ingredientId == QLatin1String(id))
                return &it;
        }
        return nullptr;
    };
    const auto familyNamed = [&session](AppSession::RecipeList list, const QString &name) -> const RecipeFamily * {
        const QList<RecipeFamily> &families =
            list == AppSession::RecipeList::MyRecipes ? session.myRecipeFamilies() : session.recipeLabFamilies();
        for (const RecipeFamily &family : families) {
            if (family.familyName == name)
                return &family;
        }
        return nullptr;
    };
    const auto verdict = [](bool all, bool none) {
        return all ? QStringLiteral("whole") : none ? QStringLiteral("none") : QStringLiteral("part");
    };
    if (action == kApplyPrice) {
        const InventoryItem *fishMeal = item("fishmeal");
        const bool cost = fishMeal && qAbs(fishMeal->costPerUnit - kAppliedCostPerGram) < 1e-12;
        const QList<SupplierPriceObservation> seen = session.supplierPriceStore().observations(QStringLiteral("fishmeal"));
        const bool recorded = std::any_of(seen.cbegin(), seen.cend(),
                                          [](const SupplierPriceObservation &o) { return o.appliedToInventory; });
        return verdict(cost && recorded, !cost && !recorded);
    }
    if (action == kRemoveExampleStock) {
        const InventoryItem *krill = item("krill_meal");
        const int krillIndex = indexOf(session, QStringLiteral("krill_meal"));
        const bool entry = std::any_of(
            session.inventoryLedger().cbegin(), session.inventoryLedger().cend(), [krillIndex](const InventoryTransaction &t) {
                return t.transactionType == InventoryTransactionType::ManualCorrection
                       && std::any_of(t.lines.cbegin(), t.lines.cend(), [krillIndex](const InventoryTransactionLine &l) {
                              return l.ingredientIndex == krillIndex && qAbs(l.quantityDelta + kExampleGrams) < 1e-9;
                          });
            });
        return verdict(!krill && entry, krill && qAbs(krill->quantity - kExampleGrams) < 1e-9 && !entry);
    }
    if (action == kImportRecipe || action == kGuidedCreate) {
        // The recipe and the use it counts of its fish meal (in My Ingredients, once) are one change.
        const bool imported = action == kImportRecipe;
        const bool added = familyNamed(imported ? AppSession::RecipeList::MyRecipes : AppSession::RecipeList::RecipeLab,
                                       imported ? QStringLiteral("Imported mix") : QStringLiteral("Guided mix"));
        const int fishMeal = indexOf(session, QStringLiteral("fishmeal"));
        const Ingredient *row = fishMeal >= 0 ? &session.catalog().at(fishMeal) : nullptr;
        const bool counted = row && row->usageCount == 1 && row->owned;
        return verdict(added && counted, !added && row && row->usageCount == 0);
    }
    const RecipeFamily *house = familyNamed(AppSession::RecipeList::MyRecipes, QStringLiteral("House mix"));
    if (!house)
        return QStringLiteral("part");
    if (action == kOptimizerNewVersion) {
        const bool copied = house->versions.size() == 2;
        const bool optimized = copied && house->versions.at(1).items.size() == 1
                               && qAbs(house->versions.at(1).items.first().gramsPerKg - kOptimizedFishMeal) < 1e-9;
        return verdict(optimized, house->versions.size() == 1);
    }
    const bool chosen = house->versions.first().referenceProfileSelection.profileId == QLatin1String("user.spring");
    return verdict(chosen, house->versions.first().referenceProfileSelection.profileId.isEmpty());
}

/** Does `action` through the roads its tab takes; false with the reason when it said it failed. */
OperationStatus runConfirmedAction(AppSession &session, const QString &action)
{
    if (action == kApplyPrice || action == kRemoveExampleStock) {
        SettingsWorkbench settings(&session);
        InventoryWorkbench inventory(&session, &settings);
        if (action == kRemoveExampleStock)
            return inventory.removeExampleStock();
        InventoryPriceTarget target;
        if (const OperationStatus found = inventory.priceTarget(indexOf(session, QStringLiteral("fishmeal")), &target);
            !found.ok)
            return found;
        const std::unique_ptr<PriceIntelligenceWorkbench> prices = inventory.priceWorkbench(target.context);
        PriceDialogFields form;
        form.supplierName = QStringLiteral("Mill & Co");
        form.packagePrice = 25.0;
        form.packAmount = 1.0;
        form.packUnit = QStringLiteral("kg");
        form.selectedCurrency = session.settings().currency;
        prices->editFields();
        if (prices->prepareApply(form).kind != PriceApplyStep::Kind::Confirm)
            return OperationStatus::failure(QStringLiteral("not_asked"), QStringLiteral("the price was not offered"));
        return prices->apply(form);
    }
    RecipeWorkbench recipes(&session);
    RecipeEditor &editor = recipes.editor();
    if (action == kImportRecipe) {
        // The import's road once the file was read: the family with the uses of its lines.
        const RecipeFamily imported = mixFamily(session, QStringLiteral("Imported mix"), 250.0);
        return recipes.writeWithIngredientUses(QStringLiteral("Import Recipe"), IngredientUsageSource::RecipeImport,
                                               [&editor, &imported] {
                                                   editor.addFamily(RecipeWorkspace::MyRecipes, imported);
                                                   return QStringList{imported.versions.first().items.first().ingredientId};
                                               });
    }
    if (action == kGuidedCreate) {
        GuidedCreationRequest request;
        request.name = QStringLiteral("Guided mix");
        request.selectedIndices = {indexOf(session, QStringLiteral("fishmeal"))};
        OperationStatus written = OperationStatus::failure(QStringLiteral("not_told"), QStringLiteral("never told"));
        QObject::connect(&recipes.guidedHost(), &RecipeLabGuidedHost::labFamilyAdded,
                         [&written](const OperationStatus &status) { written = status; });
        if (!recipes.guidedHost().createGuidedLabRecipe(request))
            return OperationStatus::failure(QStringLiteral("not_created"), QStringLiteral("the builder refused"));
        return written;
    }
    editor.selection().selectFamilyIn(RecipeWorkspace::MyRecipes, 0);
    if (action == kOptimizerNewVersion) {
        const int copy = recipes.carryVersionOn({RecipeWorkspace::MyRecipes, 0, 0}, QStringLiteral("Created from version 1"));
        RecipeLine line = session.myRecipeFamilies().first().versions.at(copy).items.first();
        line.gramsPerKg = kOptimizedFishMeal;
        if (const OperationStatus set =
                editor.setDoughAt({RecipeWorkspace::MyRecipes, 0, copy}, {line}, 0.0, 0.0);
            !set.ok)
            return set;
        return recipes.writeConfirmedChange(QStringLiteral("Create New Version"));
    }
    ReferenceProfileSelection selection;
    selection.profileId = QStringLiteral("user.spring");
    if (const OperationStatus set = editor.setReferenceProfileSelectionAt({RecipeWorkspace::MyRecipes, 0, 0}, selection);
        !set.ok)
        return set;
    return recipes.writeConfirmedChange(QStringLiteral("Reference Profile"));
}

std::pair<QString, QString> restorePaths(const QTemporaryDir &root)
{
    return {root.filePath(QStringLiteral("one batch.zip")), root.filePath(QStringLiteral("template"))};
}

/** A fresh copy of `template_` at `folder`, as the program left it: its rolling copies included. */
void copyFolder(const QString &template_, const QString &folder)
{
    for (const QString &sub : {QString(), QStringLiteral("backup")}) {
        const QDir from(QDir(template_).filePath(sub));
        const QDir to(QDir(folder).filePath(sub));
        QVERIFY(QDir().mkpath(to.path()));
        for (const QString &name : from.entryList(QDir::Files))
            QVERIFY(QFile::copy(from.filePath(name), to.filePath(name)));
    }
}

/** What a start finds after a restore run: its batches, records, ledger commits, deductions and operator. */
struct RestoredState
{
    int batches = 0;
    int records = 0;
    int commits = 0;
    int deductions = 0;
    QString operatorName;
    QString row;
};

RestoredState restoredState(const AppSession &session, int step, const QString &what)
{
    RestoredState state;
    state.batches = int(session.batchHistory().size());
    state.records = int(session.productionRecords().size());
    state.commits = activeBatchCommits(session);
    const double fishMeal = quantityOf(session, QStringLiteral("fishmeal"));
    state.deductions = int(std::lround((kStartGrams - fishMeal) / kFishMealGrams));
    state.operatorName = session.settings().operatorName;
    state.row = QStringLiteral("step %1 (%2): batches %3, records %4, stock %5 g, ledger %6, %7")
                    .arg(step)
                    .arg(what)
                    .arg(state.batches)
                    .arg(state.records)
                    .arg(fishMeal)
                    .arg(state.commits)
                    .arg(state.operatorName);
    return state;
}

/** Whether the folder holds the backup (one batch, its operator) or what it held before the restore (two). */
bool holds(const RestoredState &state, bool backup)
{
    const int expected = backup ? 1 : 2;
    return state.batches == expected && state.records == expected && state.commits == expected
           && state.deductions == expected
           && state.operatorName == (backup ? QStringLiteral("Backed-up operator") : QStringLiteral("Later operator"));
}

/**
 * Runs this program as the child `role` in a mount namespace of its own, where `disk` is
 * a tmpfs of 8 MiB that the child can fill as a disk fills up; the rest of the tree is
 * the test's. `variables` go into its environment. Its output, or nothing when no such
 * disk could be mounted here.
 */
std::optional<QByteArray> runOnASmallDisk(const QString &role, const QString &disk,
                                          const QHash<QString, QString> &variables)
{
#ifdef Q_OS_LINUX
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    if (unshare.isEmpty())
        return std::nullopt;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        env.insert(it.key(), it.value());
    // The child's own temporary folders stay off the small disk.
    env.insert(QStringLiteral("TMPDIR"), QFileInfo(disk).absolutePath());
    child.setProcessEnvironment(env);
    child.start(unshare, {QStringLiteral("-Urm"), QStringLiteral("sh"), QStringLiteral("-c"),
                          QStringLiteral("mount -t tmpfs -o size=8m tmpfs \"$1\" && echo mounted && exec \"$2\" \"$3\""),
                          QStringLiteral("sh"), disk, QCoreApplication::applicationFilePath(), role});
    if (!child.waitForStarted(30000) || !child.waitForFinished(120000))
        return QByteArray("the child did not end");
    const QByteArray out = child.readAllStandardOutput();
    if (!out.contains("mounted"))
        return std::nullopt;
    return out;
#else
    Q_UNUSED(role);
    Q_UNUSED(disk);
    Q_UNUSED(variables);
    return std::nullopt;
#endif
}

/** Fills the disk `folder` lies on to its last block: every write after this finds it full. */
void fillTheDiskOf(const QString &folder)
{
    QFile filler(QFileInfo(folder).absolutePath() + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(64 * 1024, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

} // namespace

class TestJournaledChangeKill : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void commitKilledAtEveryStep();
    void deleteKilledAtEveryStep();
    void commitWithItsLockKilledAtEveryStep();
    void commitLeavingTheRecipesOutKilledAtEveryStep();
    void restoreKilledAtEveryStep();
    void failedRestoreKilledWhileUndone();
    void unreadableRestoreJournalRolledBackAtStart();
    void confirmedActionKilledAtEveryWrite_data();
    void confirmedActionKilledAtEveryWrite();
    void restoreOnAFullDiskNamesTheDisk_data();
    void restoreOnAFullDiskNamesTheDisk();
    void applyPriceOnAFullDiskAppliesNothing();
    /** The child's role: commits one batch and is killed at its step. Skipped when run as the test. */
    void commitUntilKilled();
    /** The child's role: commits v3 of the folder's recipe (locking it), killed at its step. Skipped as the test. */
    void commitWithLockUntilKilled();
    /** The child's role: deletes the batch of the folder and is killed at its step. Skipped when run as the test. */
    void deleteUntilKilled();
    /** The child's role: restores the archive and is killed at its step. Skipped when run as the test. */
    void restoreUntilKilled();
    /** The child's role: restores onto a disk that fills up, killed at its step. Skipped when run as the test. */
    void failingRestoreUntilKilled();
    /**
     * The child's role: does a confirmed action and is killed at its step, or right after
     * the action said it was done. Skipped when run as the test.
     */
    void confirmUntilKilled();
    /**
     * The child's role: fills the small disk its data folder is on, then restores the
     * archive and says how it failed and whether the folder is as it was. Skipped as the test.
     */
    void restoreOnAFullDisk();
    /**
     * The child's role: fills the small disk its data folder is on, applies a price and
     * says what it was told and what memory and the next start hold. Skipped as the test.
     */
    void applyPriceOnAFullDisk();

private:
    /**
     * The backup archive of a folder with one batch, and that folder, holding two by
     * now; made at the first call, in the test's own folder (`restorePaths`).
     */
    std::pair<QString, QString> preparedRestore();
    /** Judges one start after a restore run: its step, how the child ended, the folder, what the start found. */
    using RestoreRunCheck = std::function<void(int step, const ChildRun &run, const QString &folder,
                                               const AppSession &session, const RestoredState &state)>;
    /**
     * Runs the child `role` on a fresh copy of the prepared folder, killed after step 0, 1, …
     * until a run ends by itself; `check` judges each next start. Logs the table.
     */
    void walkRestoreKills(const QString &role, const RestoreRunCheck &check);
    void prepareRestore(const QString &archive, const QString &template_);

    QTemporaryDir m_install;
    QTemporaryDir m_restoreRoot;
    bool m_restorePrepared = false;
};

void TestJournaledChangeKill::initTestCase()
{
    QVERIFY(m_install.isValid());
    setInstallDataDirOverride(m_install.path());
}

void TestJournaledChangeKill::commitKilledAtEveryStep()
{
    const QStringList table = walkKillPoints(
        QStringLiteral("commitUntilKilled"), m_install.path(), stockFolder,
        [](int step, const ChildRun &run, const QString &folder) {
            const auto session = loadedSession(folder);
            const QString batchId = QStringLiteral("B%1").arg(requestFor(*session).nowUtc.toSecsSinceEpoch());
            const bool batch = std::any_of(session->batchHistory().cbegin(), session->batchHistory().cend(),
                                           [&](const BatchRecord &b) { return b.batchId == batchId; });
            const bool record = std::any_of(session->productionRecords().cbegin(), session->productionRecords().cend(),
                                            [&](const ProductionRecord &p) { return p.batchId == batchId; });
            const bool ledger = activeBatchCommits(*session) == 1;
            const double fishMeal = quantityOf(*session, QStringLiteral("fishmeal"));
            const bool deducted = qAbs(fishMeal - (kStartGrams - kFishMealGrams)) < 1e-9;
            const QString row = QStringLiteral("step %1 (%2): batch %3, record %4, stock %5 g, ledger %6")
                                    .arg(step)
                                    .arg(run.what)
                                    .arg(batch)
                                    .arg(record)
                                    .arg(fishMeal)
                                    .arg(ledger);
            [&] {
                QVERIFY2(batch == record && record == deducted && deducted == ledger, qPrintable(row));
                QVERIFY2(deducted || qAbs(fishMeal - kStartGrams) < 1e-9, qPrintable(row));
                // Once the journal is written, the user was about to be told "committed": the commit must stand.
                if (step >= 1)
                    QVERIFY2(batch, qPrintable(row));
                QVERIFY2(leftovers(folder).isEmpty(), qPrintable(row + QStringLiteral(": left ") + leftovers(folder)));
                // A file damaged before its next save is restored from its newest copy: that copy is the commit's.
                const QString stale = staleRollingCopies(folder, filesWithRollingCopies());
                QVERIFY2(stale.isEmpty(), qPrintable(row + QStringLiteral(": newest copy older than ") + stale));
                if (batch) {
                    // The lot of a commit that stands is not offered to the next one.
                    const QString lot = session->batchHistory().last().lotId;
                    QVERIFY2(BatchPlanning::nextLotId(session->batchHistory(), session->productionRecords(), QDate(2026, 3, 2)) != lot,
                             qPrintable(row));
                }
                // Between the journal and its removal the start completes the commit, and says which one,
                // named as the Batches tab lists it: the recipe with its version, the time, then the id.
                const QString named =
                    QStringLiteral("Spring mix (v1), %1 (%2)")
                        .arg(QLocale().toString(requestFor(*session).nowUtc.toLocalTime(), QLocale::ShortFormat),
                             batchId);
                if (run.killed && step >= 1 && run.what != QLatin1String("journal removed"))
                    QVERIFY2(noticeSays(*session, named),
                             qPrintable(row + QStringLiteral(": no notice names the batch ") + named));
            }();
            return row;
        });
    qInfo().noquote() << table.join(QLatin1Char('\n'));
}

void TestJournaledChangeKill::deleteKilledAtEveryStep()
{
    QString batchId;
    const QStringList table = walkKillPoints(
        QStringLiteral("deleteUntilKilled"), m_install.path(),
        [&batchId](const QString &folder) {
            stockFolder(folder);
            const auto session = loadedSession(folder);
            commitBatch(*session, 8);
            batchId = session->batchHistory().constLast().batchId;
        },
        [&batchId](int step, const ChildRun &run, const QString &folder) {
            const auto session = loadedSession(folder);
            const bool listed = std::any_of(session->batchHistory().cbegin(), session->batchHistory().cend(),
                                            [&](const BatchRecord &b) { return b.batchId == batchId; });
            const bool ledger = activeBatchCommits(*session) == 1;
            const double fishMeal = quantityOf(*session, QStringLiteral("fishmeal"));
            const bool deducted = qAbs(fishMeal - (kStartGrams - kFishMealGrams)) < 1e-9;
            const bool disagreement = noticeSays(*session, QStringLiteral("stock deduction was undone"))
                                      || noticeSays(*session, QStringLiteral("missing from the batch history"));
            const QString row = QStringLiteral("step %1 (%2): batch listed %3, stock %4 g, ledger %5, disagreement %6")
                                    .arg(step)
                                    .arg(run.what)
                                    .arg(listed)
                                    .arg(fishMeal)
                                    .arg(ledger)
                                    .arg(disagreement);
            [&] {
                // Every delete takes its rollback copy first: one that never reaches it wrote its files one by one.
                QVERIFY2(run.killed || step > 0, "the delete wrote its files outside one journaled change");
                QVERIFY2(listed == deducted && deducted == ledger && !disagreement, qPrintable(row));
                QVERIFY2(deducted || qAbs(fishMeal - kStartGrams) < 1e-9, qPrintable(row));
                // The production record stays whatever happened: the log still lists the run.
                QVERIFY2(session->productionRecords().size() == 1, qPrintable(row));
                if (step >= 1)
                    QVERIFY2(!listed, qPrintable(row));
                QVERIFY2(leftovers(folder).isEmpty(), qPrintable(row + QStringLiteral(": left ") + leftovers(folder)));
                if (run.killed && step >= 1 && run.what != QLatin1String("journal removed"))
                    QVERIFY2(noticeSays(*session, batchId),
                             qPrintable(row + QStringLiteral(": no notice names the batch")));
                // Whatever the kill left, the batch can be deleted, and its stock comes back once.
                if (listed) {
                    SessionBatchInventory inventory(*session);
                    ProductionService service(inventory, *session);
                    const ProductionActionResult deleted = service.deleteBatch(batchId);
                    QVERIFY2(deleted.ok && deleted.failedFiles.isEmpty(),
                             qPrintable(row + QStringLiteral(": ") + deleted.message));
                    QCOMPARE(quantityOf(*session, QStringLiteral("fishmeal")), kStartGrams);
                    QVERIFY(session->batchHistory().isEmpty());
                }
            }();
            return row;
        });
    qInfo().noquote() << table.join(QLatin1Char('\n'));
}

void TestJournaledChangeKill::commitWithItsLockKilledAtEveryStep()
{
    // A batch of v3, whose amounts no lock keeps: the commit locks v3 in the same change, and v2,
    // the first unlocked version, becomes current.
    bool recipesWritten = false;
    const QStringList table = walkKillPoints(
        QStringLiteral("commitWithLockUntilKilled"), m_install.path(),
        [](const QString &folder) {
            stockFolder(folder);
            threeVersionsFolder(folder);
        },
        [&recipesWritten](int step, const ChildRun &run, const QString &folder) {
            recipesWritten = recipesWritten || run.what == QLatin1String("recipes_autosave.json");
            const auto session = loadedSession(folder);
            const bool batch = session->batchHistory().size() == 1;
            const bool deducted =
                qAbs(quantityOf(*session, QStringLiteral("fishmeal")) - (kStartGrams - kFishMealGrams)) < 1e-9;
            const RecipeFamily family = session->myRecipeFamilies().value(0);
            const bool locked = family.versions.size() == 3 && family.versions.at(2).isLocked;
            const int active = family.activeFlagIndex();
            const int current = active >= 0 ? family.versions.at(active).versionNumber : -1;
            const QString row = QStringLiteral("step %1 (%2): batch %3, stock deducted %4, v3 locked %5, current v%6")
                                    .arg(step)
                                    .arg(run.what)
                                    .arg(batch)
                                    .arg(deducted)
                                    .arg(locked)
                                    .arg(current);
            [&] {
                QCOMPARE(session->myRecipeFamilies().size(), 1);
                QVERIFY2(batch == deducted && deducted == locked, qPrintable(row));
                QVERIFY2(current == (locked ? 2 : 3), qPrintable(row));
                QVERIFY2(family.versions.size() == 3 && !family.versions.at(1).isLocked, qPrintable(row));
                if (step >= 1)
                    QVERIFY2(batch, qPrintable(row));
                QVERIFY2(leftovers(folder).isEmpty(), qPrintable(row + QStringLiteral(": left ") + leftovers(folder)));
                if (run.killed && step >= 1 && run.what != QLatin1String("journal removed"))
                    QVERIFY2(noticeSays(*session, session->batchHistory().value(0).batchId),
                             qPrintable(row + QStringLiteral(": no notice names the batch")));
            }();
            return row;
        });
    // The lock is one of the change's files: the walk stopped once right after it.
    QVERIFY2(recipesWritten, qPrintable(table.join(QLatin1Char('\n'))));
    qInfo().noquote() << table.join(QLatin1Char('\n'));
}

void TestJournaledChangeKill::commitLeavingTheRecipesOutKilledAtEveryStep()
{
    // A batch no lock follows: the change is the stock, the lots, the history and the log, and
    // "My Recipes" is neither rewritten nor put back at any kill.
    QByteArray recipes;
    const QString recipesName = DataFileTable::fileName(DataFile::MyRecipes);
    const QStringList table = walkKillPoints(
        QStringLiteral("commitUntilKilled"), m_install.path(),
        [&](const QString &folder) {
            stockFolder(folder);
            threeVersionsFolder(folder);
            recipes = TestSupport::readFile(QDir(folder).filePath(recipesName));
        },
        [&](int step, const ChildRun &run, const QString &folder) {
            const auto session = loadedSession(folder);
            const bool batch = session->batchHistory().size() == 1;
            const bool deducted =
                qAbs(quantityOf(*session, QStringLiteral("fishmeal")) - (kStartGrams - kFishMealGrams)) < 1e-9;
            const bool recipesKept = TestSupport::readFile(QDir(folder).filePath(recipesName)) == recipes;
            const QString row = QStringLiteral("step %1 (%2): batch %3, stock deducted %4, recipes as before %5")
                                    .arg(step)
                                    .arg(run.what)
                                    .arg(batch)
                                    .arg(deducted)
                                    .arg(recipesKept);
            [&] {
                QVERIFY2(!recipes.isEmpty(), "the folder holds no recipes file");
                QVERIFY2(batch == deducted && recipesKept, qPrintable(row));
                QVERIFY2(run.what != recipesName, qPrintable(row));
                if (step >= 1)
                    QVERIFY2(batch, qPrintable(row));
                QVERIFY2(leftovers(folder).isEmpty(), qPrintable(row + QStringLiteral(": left ") + leftovers(folder)));
                const QString stale = staleRollingCopies(folder, filesWithRollingCopies());
                QVERIFY2(stale.isEmpty(), qPrintable(row + QStringLiteral(": newest copy older than ") + stale));
            }();
            return row;
        });
    qInfo().noquote() << table.join(QLatin1Char('\n'));
}

std::pair<QString, QString> TestJournaledChangeKill::preparedRestore()
{
    const std::pair<QString, QString> paths = restorePaths(m_restoreRoot);
    if (!std::exchange(m_restorePrepared, true))
        prepareRestore(paths.first, paths.second);
    return paths;
}

void TestJournaledChangeKill::prepareRestore(const QString &archive, const QString &template_)
{
    // The backup holds one batch; by the restore the folder holds two.
    QVERIFY(m_restoreRoot.isValid());
    stockFolder(template_);
    {
        // The settings are read first at a start: a restore completed later would leave them the newer ones.
        const auto session = loadedSession(template_);
        commitBatch(*session, 8);
        AppSettings settings = session->settings();
        settings.operatorName = QStringLiteral("Backed-up operator");
        session->setSettings(settings);
        QVERIFY(session->persistenceManager()->saveSettingsNow().ok);
        session->flushPending();
        BackupContext context{template_, QFileInfo(archive).absolutePath() + QStringLiteral("/Backups"), QString(),
                              QStringLiteral("test")};
        QVERIFY(BackupArchiveService::createBackup(context, archive).ok);
        commitBatch(*session, 9);
        settings.operatorName = QStringLiteral("Later operator");
        session->setSettings(settings);
        QVERIFY(session->persistenceManager()->saveSettingsNow().ok);
    }
}

void TestJournaledChangeKill::walkRestoreKills(const QString &role, const RestoreRunCheck &check)
{
    const auto [archive, template_] = preparedRestore();
    if (QTest::currentTestFailed())
        return;
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QStringList table;
    for (int step = 0;; ++step) {
        QVERIFY2(step < 40, "the restore never ended without being killed");
        const QString folder = root.filePath(QStringLiteral("data%1").arg(step));
        copyFolder(template_, folder);
        const ChildRun run = runChild(role, folder, m_install.path(), step, archive);
        QVERIFY2(run.killed || run.out.contains("done"), run.out.constData());
        const auto session = restartedSession(folder);
        const RestoredState state = restoredState(*session, step, run.what);
        table << state.row;
        QVERIFY2(leftovers(folder).isEmpty(), qPrintable(state.row + QStringLiteral(": left ") + leftovers(folder)));
        check(step, run, folder, *session, state);
        if (QTest::currentTestFailed() || !run.killed)
            break;
    }
    qInfo().noquote() << table.join(QLatin1Char('\n'));
}

void TestJournaledChangeKill::restoreKilledAtEveryStep()
{
    walkRestoreKills(QStringLiteral("restoreUntilKilled"), [](int step, const ChildRun &, const QString &folder,
                                                              const AppSession &session, const RestoredState &state) {
        const QString &row = state.row;
        // Before the journal nothing was replaced (two batches); from it on the backup stands whole (one).
        QVERIFY2(holds(state, step >= 1), qPrintable(row));
        // A file damaged before its next save is restored from its newest copy: that copy is the restore's.
        const QString stale = staleRollingCopies(folder, filesWithRollingCopies());
        QVERIFY2(stale.isEmpty(), qPrintable(row + QStringLiteral(": newest copy older than ") + stale));
        // A restore that stands was never said here (no box): the start says it, the journal gone or not,
        // and leaves the marker that has the window record it in the stock history.
        if (step >= 1) {
            QVERIFY2(noticeSays(session, QStringLiteral("one batch.zip")),
                     qPrintable(row + QStringLiteral(": no notice names the restore")));
            const std::optional<PendingRestoreMarker> marker =
                readPendingRestoreMarker(QDir(folder).filePath(QStringLiteral("pending_inventory_restore.flag")));
            QVERIFY2(marker && marker->announced, qPrintable(row + QStringLiteral(": no restore marker")));
        }
    });
}

void TestJournaledChangeKill::failedRestoreKilledWhileUndone()
{
#ifndef Q_OS_UNIX
    QSKIP("the full disk is simulated with a file size limit");
#else
    if (!TestSupport::FileSizeLimit(rlim_t(1) << 40).active())
        QSKIP("the file size limit could not be set");
    // The disk fills up at the restore's third file; from there no file may grow. Killed at
    // each step, a start finds the backup whole (the journal stood) or the folder as before
    // it (the undo had begun, and the start finishes it) — never the two mixed.
    bool undoing = false;
    walkRestoreKills(QStringLiteral("failingRestoreUntilKilled"),
                     [&undoing](int step, const ChildRun &run, const QString &folder, const AppSession &session,
                                const RestoredState &state) {
        undoing = undoing || run.what == QLatin1String("undo.journal");
        QVERIFY2(holds(state, run.killed && step >= 1 && !undoing), qPrintable(state.row));
        if (run.killed && undoing)
            QVERIFY2(noticeSays(session, QStringLiteral("one batch.zip")),
                     qPrintable(state.row + QStringLiteral(": no notice names the restore that was undone")));
        if (run.killed)
            return;
        QVERIFY2(undoing, "the failed restore was never put back step by step");
        // The box names the disk: the data folder, not the system's bare "no space".
        const QByteArray said = QStringLiteral("failed disk_full There is not enough space in %1 to restore the backup")
                                    .arg(QDir::toNativeSeparators(folder))
                                    .toUtf8();
        QVERIFY2(run.out.contains(said), run.out.constData());
    });
#endif
}

void TestJournaledChangeKill::unreadableRestoreJournalRolledBackAtStart()
{
    // A restore that stopped after its first file, whose journal something else then cut:
    // the start cannot finish it, so it puts the folder back as it was before the restore.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath(QStringLiteral("data"));
    stockFolder(folder);
    const QString stock = QDir(folder).filePath(QStringLiteral("inventory_autosave.csv"));
    QFile before(stock);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray stockBefore = before.readAll();
    before.close();
    const QString journal = QDir(folder).filePath(QStringLiteral("inventory_change.journal"));
    const JournaledChange restore{QStringLiteral("restore"),
                                  QStringLiteral("old.zip"),
                                  {{QStringLiteral("inventory_autosave.csv"), "0,5,g,0,0,\n", 10},
                                   {QStringLiteral("batches.json"), R"({"schemaVersion":2,"batches":[]})", 10}}};
    JournaledWriteOptions options;
    options.keepRollback = true;
    options.beforeWrite = [](const QString &target) {
        return target.endsWith(QLatin1String("batches.json"))
                   ? OperationStatus::failure(QStringLiteral("disk_full"), QStringLiteral("Disk full."))
                   : OperationStatus::success();
    };
    QVERIFY(!writeJournaledChange(folder, journal, restore, options).status.ok);
    QFile cut(journal);
    QVERIFY(cut.open(QIODevice::ReadWrite) && cut.resize(10));
    cut.close();

    const auto session = restartedSession(folder);
    QCOMPARE(quantityOf(*session, QStringLiteral("fishmeal")), kStartGrams);
    QFile after(stock);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), stockBefore);
    QVERIFY(!QFileInfo::exists(QDir(folder).filePath(QStringLiteral("batches.json"))));
    QVERIFY2(noticeSays(*session, QStringLiteral("old.zip")), "no notice names the restore that was undone");
    QVERIFY2(leftovers(folder).startsWith(QStringLiteral("inventory_change.journal.")) && !leftovers(folder).contains(
                 QStringLiteral("rollback")),
             qPrintable(leftovers(folder)));
}

void TestJournaledChangeKill::commitUntilKilled()
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    if (folder.isEmpty() || !qEnvironmentVariable(kChildArchive).isEmpty())
        QSKIP("the child role of commitKilledAtEveryStep; it runs only when started by it");
    setInstallDataDirOverride(qEnvironmentVariable(kChildInstall));
    const auto session = loadedSession(folder);
    session->persistenceManager()->setChangeStepHook(killAfter(qEnvironmentVariableIntValue(kChildStep)));
    commitBatch(*session, 8);
    std::fputs("done\n", stdout);
    std::fflush(stdout);
}

void TestJournaledChangeKill::commitWithLockUntilKilled()
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    if (folder.isEmpty() || !qEnvironmentVariable(kChildArchive).isEmpty())
        QSKIP("the child role of commitWithItsLockKilledAtEveryStep; it runs only when started by it");
    setInstallDataDirOverride(qEnvironmentVariable(kChildInstall));
    const auto session = loadedSession(folder);
    session->persistenceManager()->setChangeStepHook(killAfter(qEnvironmentVariableIntValue(kChildStep)));
    SessionBatchInventory inventory(*session);
    BatchCommitService service(inventory, *session);
    BatchCommitPrompts prompts;
    prompts.confirmUnlocked = [](const QString &, int) { return true; };
    const BatchCommitResult result = service.commit(lockingRequestFor(*session), prompts);
    QCOMPARE(result.outcome, BatchCommitOutcome::Committed);
    QVERIFY2(result.failedFiles.isEmpty(), qPrintable(result.failedFiles.join(QLatin1Char(','))));
    QVERIFY(result.lockProducedVersion);
    std::fputs("done\n", stdout);
    std::fflush(stdout);
}

void TestJournaledChangeKill::deleteUntilKilled()
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    if (folder.isEmpty() || !qEnvironmentVariable(kChildArchive).isEmpty())
        QSKIP("the child role of deleteKilledAtEveryStep; it runs only when started by it");
    setInstallDataDirOverride(qEnvironmentVariable(kChildInstall));
    const auto session = loadedSession(folder);
    QCOMPARE(session->batchHistory().size(), 1);
    session->persistenceManager()->setChangeStepHook(killAfter(qEnvironmentVariableIntValue(kChildStep)));
    SessionBatchInventory inventory(*session);
    ProductionService service(inventory, *session);
    const ProductionActionResult deleted = service.deleteBatch(session->batchHistory().constFirst().batchId);
    QVERIFY2(deleted.ok && deleted.failedFiles.isEmpty(), qPrintable(deleted.message));
    std::fputs("done\n", stdout);
    std::fflush(stdout);
}

void TestJournaledChangeKill::restoreUntilKilled()
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    const QString archive = qEnvironmentVariable(kChildArchive);
    if (folder.isEmpty() || archive.isEmpty())
        QSKIP("the child role of restoreKilledAtEveryStep; it runs only when started by it");
    BackupContext context{folder, QFileInfo(folder).absolutePath() + QStringLiteral("/Backups"), QString(),
                          QStringLiteral("test")};
    RestoreFaultHooks hooks;
    hooks.afterStep = killAfter(qEnvironmentVariableIntValue(kChildStep));
    RestoreResult result;
    const OperationStatus restored = BackupArchiveService::applyRestore(context, archive, result, hooks);
    QVERIFY2(restored.ok, qPrintable(restored.message));
    std::fputs("done\n", stdout);
    std::fflush(stdout);
}

void TestJournaledChangeKill::failingRestoreUntilKilled()
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    const QString archive = qEnvironmentVariable(kChildArchive);
    if (folder.isEmpty() || archive.isEmpty())
        QSKIP("the child role of failedRestoreKilledWhileUndone; it runs only when started by it");
#ifdef Q_OS_UNIX
    BackupContext context{folder, QFileInfo(folder).absolutePath() + QStringLiteral("/Backups"), QString(),
                          QStringLiteral("test")};
    RestoreFaultHooks hooks;
    hooks.afterStep = killAfter(qEnvironmentVariableIntValue(kChildStep));
    int replaced = 0;
    std::unique_ptr<TestSupport::FileSizeLimit> diskFull;
    hooks.beforeReplace = [&replaced, &diskFull](const QString &) {
        if (++replaced < 3)
            return OperationStatus::success();
        // What a full disk answers; and no file grows after it, the rollback included.
        if (!diskFull)
            diskFull = std::make_unique<TestSupport::FileSizeLimit>(0);
        return OperationStatus::failure(QStringLiteral("file_write_incomplete"), qt_error_string(ENOSPC));
    };
    RestoreResult result;
    const OperationStatus restored = BackupArchiveService::applyRestore(context, archive, result, hooks);
    diskFull.reset();
    std::fprintf(stdout, "failed %s %s\ndone\n", qPrintable(restored.code), qPrintable(restored.message));
    std::fflush(stdout);
#endif
}

void TestJournaledChangeKill::confirmedActionKilledAtEveryWrite_data()
{
    QTest::addColumn<QString>("action");
    for (const QLatin1String action : {kApplyPrice, kRemoveExampleStock, kImportRecipe, kGuidedCreate,
                                       kOptimizerNewVersion, kReferenceProfile})
        QTest::addRow("%s", action.data()) << QString(action);
}

void TestJournaledChangeKill::confirmedActionKilledAtEveryWrite()
{
    QFETCH(QString, action);
    // The child is killed after each step of the action's write; past its last step it
    // says "done" and is killed at once, before any timer could save what is left.
    QStringList table;
    bool journaled = false;
    for (int step = 0;; ++step) {
        QVERIFY2(step < 20, "the action never said it was done");
        QTemporaryDir root;
        QVERIFY(root.isValid());
        const QString folder = root.filePath(QStringLiteral("data"));
        confirmedActionFolder(folder);
        if (QTest::currentTestFailed())
            return;
        const ChildRun run = runChild(QStringLiteral("confirmUntilKilled"), folder, m_install.path(), step, QString(),
                                      action);
        QVERIFY2(run.killed, run.out.constData());
        const bool done = run.out.contains("done");

        const auto session = restartedSession(folder);
        const QString outcome = confirmedOutcome(*session, action);
        const QString when = done ? QStringLiteral("\"done\"") : QStringLiteral("step %1 (%2)").arg(step).arg(run.what);
        const QString row = QStringLiteral("%1, killed after %2: %3").arg(action, when, outcome);
        // A change of one file has no step 0: its "done" there is the last row's.
        if (!done || step >= 1)
            table << row;
        QVERIFY2(outcome != QLatin1String("part"), qPrintable(row));
        // A step past the journal, or the one file of a change of one file, is the action on disk.
        if (done || step >= 1)
            QVERIFY2(outcome == QLatin1String("whole"), qPrintable(row));
        QVERIFY2(leftovers(folder).isEmpty(), qPrintable(row + QStringLiteral(": left ") + leftovers(folder)));
        const QString stale = staleRollingCopies(folder, filesWithRollingCopies());
        QVERIFY2(stale.isEmpty(), qPrintable(row + QStringLiteral(": newest copy older than ") + stale));
        // Between its journal and the journal's removal the start completes the change, and says so.
        journaled |= !done && run.what == QLatin1String("inventory_change.journal");
        if (journaled && !done && run.what != QLatin1String("journal removed"))
            QVERIFY2(noticeSays(*session, QStringLiteral("was being saved")),
                     qPrintable(row + QStringLiteral(": no notice names the change")));
        if (done && step >= 1)
            break;
    }
    qInfo().noquote() << table.join(QLatin1Char('\n'));
}

void TestJournaledChangeKill::confirmUntilKilled()
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    const QString action = qEnvironmentVariable(kChildAction);
    if (folder.isEmpty() || action.isEmpty())
        QSKIP("the child role of confirmedActionKilledAtEveryWrite; it runs only when started by it");
    setInstallDataDirOverride(qEnvironmentVariable(kChildInstall));
    const auto session = loadedSession(folder);
    session->persistenceManager()->setChangeStepHook(killAfter(qEnvironmentVariableIntValue(kChildStep)));
    const OperationStatus done = runConfirmedAction(*session, action);
    QVERIFY2(done.ok, qPrintable(done.message));
    // Said, and at once stopped as a power cut would: what is not on disk now is lost.
    std::fputs("done\n", stdout);
    std::fflush(stdout);
    std::raise(SIGKILL);
}

void TestJournaledChangeKill::restoreOnAFullDiskNamesTheDisk_data()
{
    QTest::addColumn<bool>("safetyBackupOnTheDisk");
    QTest::addRow("the safety backup meets the full disk") << true;
    QTest::addRow("the extracted files meet the full disk") << false;
}

void TestJournaledChangeKill::restoreOnAFullDiskNamesTheDisk()
{
    // A real full disk: a tmpfs of 8 MiB in a mount namespace of the child's own, filled
    // before the restore. Wherever the restore meets it, the box names the disk's folder
    // and what to do (make room), not "choose the backup file again".
    QFETCH(bool, safetyBackupOnTheDisk);
    const auto [archive, template_] = preparedRestore();
    if (QTest::currentTestFailed())
        return;
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString disk = root.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    const QString folder = disk + QStringLiteral("/data");
    const QString backups = (safetyBackupOnTheDisk ? disk : root.path()) + QStringLiteral("/Backups");
    const std::optional<QByteArray> run = runOnASmallDisk(QStringLiteral("restoreOnAFullDisk"), disk,
                                                          {{QString::fromLatin1(kChildFolder), folder},
                                                           {QString::fromLatin1(kChildArchive), archive},
                                                           {QString::fromLatin1(kChildTemplate), template_},
                                                           {QString::fromLatin1(kChildBackups), backups}});
    if (!run)
        QSKIP("no small disk could be mounted here (unshare -Urm and a tmpfs)");
    const QByteArray &out = *run;
    QVERIFY2(out.contains("done"), out.constData());
    const QByteArray said = QStringLiteral("failed disk_full There is not enough space in %1 to restore the backup")
                                .arg(QDir::toNativeSeparators(safetyBackupOnTheDisk ? backups : folder))
                                .toUtf8();
    QVERIFY2(out.contains(said), out.constData());
    QVERIFY2(out.contains("data unchanged"), out.constData());
}

void TestJournaledChangeKill::restoreOnAFullDisk()
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    const QString backups = qEnvironmentVariable(kChildBackups);
    if (folder.isEmpty() || backups.isEmpty())
        QSKIP("the child role of restoreOnAFullDiskNamesTheDisk; it runs only when started by it");
    copyFolder(qEnvironmentVariable(kChildTemplate), folder);
    const auto filesOf = [&folder] {
        QMap<QString, QByteArray> files;
        for (const QString &name : QDir(folder).entryList(QDir::Files)) {
            QFile file(QDir(folder).filePath(name));
            files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
        }
        return files;
    };
    const QMap<QString, QByteArray> before = filesOf();
    fillTheDiskOf(folder);
    BackupContext context{folder, backups, QString(), QStringLiteral("test")};
    RestoreResult result;
    const OperationStatus restored = BackupArchiveService::applyRestore(context, qEnvironmentVariable(kChildArchive), result);
    std::fprintf(stdout, "failed %s %s\n%s\ndone\n", qPrintable(restored.code), qPrintable(restored.message),
                 filesOf() == before ? "data unchanged" : "data changed");
    std::fflush(stdout);
}

void TestJournaledChangeKill::applyPriceOnAFullDiskAppliesNothing()
{
    // Apply Price on a disk with no room left: its change is put back, in memory too, so the
    // box's "nothing was applied" holds now and after a restart, and it names the disk.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString template_ = root.filePath(QStringLiteral("template"));
    confirmedActionFolder(template_);
    if (QTest::currentTestFailed())
        return;
    const QString disk = root.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    const QString folder = disk + QStringLiteral("/data");
    const std::optional<QByteArray> run = runOnASmallDisk(QStringLiteral("applyPriceOnAFullDisk"), disk,
                                                          {{QString::fromLatin1(kChildFolder), folder},
                                                           {QString::fromLatin1(kChildTemplate), template_},
                                                           {QString::fromLatin1(kChildInstall), m_install.path()}});
    if (!run)
        QSKIP("no small disk could be mounted here (unshare -Urm and a tmpfs)");
    const QByteArray &out = *run;
    QVERIFY2(out.contains("done"), out.constData());
    QVERIFY2(out.contains("Nothing was applied: the price and the stock are as they were."), out.constData());
    QVERIFY2(out.contains(QStringLiteral("There is not enough space in %1").arg(QDir::toNativeSeparators(folder)).toUtf8()),
             out.constData());
    QVERIFY2(out.contains("in memory: none"), out.constData());
    QVERIFY2(out.contains("after a restart: none"), out.constData());
}

void TestJournaledChangeKill::applyPriceOnAFullDisk()
{
    const QString folder = qEnvironmentVariable(kChildFolder);
    const QString template_ = qEnvironmentVariable(kChildTemplate);
    if (folder.isEmpty() || template_.isEmpty() || !qEnvironmentVariable(kChildBackups).isEmpty())
        QSKIP("the child role of applyPriceOnAFullDiskAppliesNothing; it runs only when started by it");
    setInstallDataDirOverride(qEnvironmentVariable(kChildInstall));
    copyFolder(template_, folder);
    {
        const auto session = loadedSession(folder);
        fillTheDiskOf(folder);
        const OperationStatus applied = runConfirmedAction(*session, kApplyPrice);
        std::fprintf(stdout, "failed %s %s\nin memory: %s\n", qPrintable(applied.code), qPrintable(applied.message),
                     qPrintable(confirmedOutcome(*session, kApplyPrice)));
    }
    const auto session = restartedSession(folder);
    std::fprintf(stdout, "after a restart: %s\ndone\n", qPrintable(confirmedOutcome(*session, kApplyPrice)));
    std::fflush(stdout);
}

QTEST_GUILESS_MAIN(TestJournaledChangeKill)
#include "TestJournaledChangeKill.moc"
