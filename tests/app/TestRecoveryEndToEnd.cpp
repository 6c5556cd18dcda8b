// Starts the real application offscreen on a temporary data folder, with one data
// file damaged, and checks what the user would see and what is left on disk.
// The application runs with QVN_STARTUP_PROBE: it writes each notice it would
// show to a file and quits once start-up is complete.

#include "platform/AppDataPaths.h"
#include "storage/DataFileTable.h"
#include "support/FixturePaths.h"

#include <QLockFile>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

// One notice as the application reported it, read from one JSON line of the probe file.
// runApplication also makes one of kind "failed" itself when the program hangs or ends badly, so
// that outcome reaches the checks of each test as a notice nobody expected.
struct Notice
{
    QString kind;
    QString title;
    QString text;
};

// One data file with the contents the tests put in its place. The last three fields have defaults,
// so a row can stop after notRecoveredTitle, as the one for ingredients.json does.
struct DamageCase
{
    // Path relative to the data folder. It may hold a subfolder, as
    // "reference_profiles/user_profiles.json" does; older copies and kept damaged files are then
    // looked for in that subfolder, not in the data folder itself.
    const char *name;
    /** Content of a sound file and of the last save held by the newest rolling copy. */
    QByteArray sound;
    // Differs from `sound`, so finding it in the live file proves that the older copy was what
    // came back.
    QByteArray lastSave;
    /** A sound JSON document of the wrong type for this file. */
    QByteArray wrongType;
    // Title of the box expected when an older copy exists; the next field is the one expected when
    // there is none.
    const char *restoredTitle;
    const char *notRecoveredTitle;
    /**
     * Text only the last save holds. Empty: the restored file must equal the
     * last save byte for byte; set: the program rewrites the file in its own
     * form at exit, so the restored file must hold this text.
     */
    QByteArray marker = {};
    /** The file's older copy is its own ".bak" beside it, not a rolling copy. */
    bool ownCopy = false;
    /** A sound file of another store, of a shape this file's reader must not take for its own. */
    const char *otherStore = "settings.json";
};

/**
 * Files of the data-file table that do not take part in the damage cases, and why.
 * Every other row must have a damage case: a file added to the table later cannot
 * skip the recovery.
 */
const QHash<QString, QString> &filesWithoutDamageCase()
{
    // Built once, on the first call. The keys are what everyDataFileHasADamageCase checks; the
    // texts are there for the reader.
    static const QHash<QString, QString> reasons = {
        {QStringLiteral("recipes.json"), QStringLiteral("a snapshot for backup archives; the program never reads it")},
        {QStringLiteral("reference_profiles/user_profiles.json.bak"),
         QStringLiteral("the profile store's own older copy, tried by the store's recovery")},
        {QStringLiteral("ui_state.bin"), QStringLiteral("window geometry only; a damaged one is ignored and rewritten")},
        {QStringLiteral("pending_inventory_restore.flag"),
         QStringLiteral("a marker read as \"1\" or ignored (pendingRestoreFlag)")},
        {QStringLiteral("ingredient_learning.json"), QStringLiteral("beside the program; rebuilt from the catalog")},
        {QStringLiteral("QVN.conf"), QStringLiteral("Qt's settings store; holds a copy of settings.json's language")},
        {QStringLiteral("advisor_live_dump.json"), QStringLiteral("a diagnostic dump nothing reads")},
        {QStringLiteral("qvn.lock"), QStringLiteral("the running program's lock (secondInstance, staleLock)")},
        {QStringLiteral("inventory_change.journal"),
         QStringLiteral("completed or set aside at start (TestStockLedgerJournal, TestStockLedgerKill)")},
    };
    return reasons;
}

// A file that cannot be opened gives an empty array, the same as an empty file. Where the
// difference matters, the tests ask QFileInfo::exists.
QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first, which the "backup" and "reference_profiles" subfolders need,
// and replaces what was there. A short write counts as failure. The file is closed on return, so
// the bytes are in place before the application starts.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

// Each test works in a temporary folder of its own and starts the application there as a separate
// process. What the tests share is the list of damage cases, the seed folder they were made from
// and the run counter.
class TestRecoveryEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before the other tests and before their data functions, which read the
    // list it fills. When it fails, the remaining tests are not run.
    void initTestCase();
    void everyDataFileHasADamageCase();
    void damagedFile_data();
    void damagedFile();
    void damagedRecord_data();
    void damagedRecord();
    void unreadSetting();
    void unchangedStoresAreNotWrittenBack();
    void storesOverTheirReadLimit_data();
    void storesOverTheirReadLimit();
    void secondInstance();
    void staleLock();
    void pendingRestoreFlag_data();
    void pendingRestoreFlag();
    void dataFolderThatCannotBeCreated();
    void readOnlyDataFolder();

private:
    /** Runs the application once on `root`; returns the notices it reported. */
    QList<Notice> runApplication(const QString &root, const QString &dataHome);
    // Matches a data home of root + "/data", so callers of runApplication have to pass exactly
    // that for this path to be the folder the program uses.
    QString dataFolder(const QString &root) const { return root + QStringLiteral("/data/Quorvane"); }
    QStringList filesMatching(const QString &folder, const QString &pattern) const;
    /**
     * Starts twice on the sound files with `damaged` in the place of `target` (and the
     * target's last save as its older copy when `withCopy`): the first start says it
     * once, naming the kept file and each of `named`; the second says nothing; the
     * damaged bytes stay kept, unchanged; nothing else is touched.
     */
    void checkDamageKept(const DamageCase &target, const QByteArray &damaged, bool withCopy,
                         const QStringList &named = {});
    const DamageCase &damageCase(const char *name) const;
    /** The rows of `damagedRecord` for records no save writes (their id, twice, out of range). */
    void addImpossibleRecords();

    // Folder of the very first start. The catalog, stock, lot and price files written there serve
    // as the sound contents of those stores.
    QTemporaryDir m_seedDir;
    // Filled once by initTestCase and only read afterwards. The order matters, as
    // pendingRestoreFlag takes the catalog by its index 1, and checkDamageKept tells cases apart
    // by their address in this list.
    QList<DamageCase> m_files;
    // Numbers the probe files. Two starts on one root would otherwise share a file, and the second
    // could be credited with the notices of the first.
    int m_run = 0;
};

// Starts the program, waits until it has quit by itself and turns its probe file into notices. An
// empty result means a start that had nothing to say. `dataHome` is separate from `root` so that a
// test can point it at something that is not a folder.
QList<Notice> TestRecoveryEndToEnd::runApplication(const QString &root, const QString &dataHome)
{
    const QString probe = root + QStringLiteral("/probe_%1.jsonl").arg(++m_run);
    QProcess app;
    // Begins with the tester's environment, so that the program still finds its libraries, and
    // then redirects home, data and configuration. Without those entries the run would work on the
    // tester's own data.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), root);
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    env.insert(QStringLiteral("QVN_STARTUP_PROBE"), probe);
    app.setProcessEnvironment(env);
    // Passes the program's error output on to the test's own, where it can be read next to a
    // failed check.
    app.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app.start(TestPaths::appPath(), {});
    // Up to 30 seconds to start and 120 to finish. After a timeout the process is killed and
    // waited for, so that it no longer uses the temporary folder when that is removed.
    if (!app.waitForStarted(30000) || !app.waitForFinished(120000)) {
        app.kill();
        app.waitForFinished();
        qWarning("the application did not finish its start-up");
        // The function returns a value, so it cannot use QVERIFY. A notice of kind "failed" makes
        // the caller's own checks fail instead.
        return {{QStringLiteral("failed"), QString(), QString()}};
    }
    // A crash shows in the exit status and an orderly failure in the exit code, so both are asked.
    if (app.exitStatus() != QProcess::NormalExit || app.exitCode() != 0)
        return {{QStringLiteral("failed"), QStringLiteral("exit code %1").arg(app.exitCode()), QString()}};

    QList<Notice> notices;
    // A final newline leaves an empty last element, which the loop skips. An absent probe file
    // reads as empty and gives no notices.
    const QList<QByteArray> lines = readBytes(probe).split('\n');
    for (const QByteArray &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        // A line that is no JSON object still yields a notice, with three empty texts. It is
        // counted and so upsets the checks on the number of notices.
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        notices.append({o.value(QLatin1String("kind")).toString(), o.value(QLatin1String("title")).toString(),
                        o.value(QLatin1String("text")).toString()});
    }
    return notices;
}

// Returns bare names, sorted, hidden files included; a folder that does not exist gives an empty
// list.
QStringList TestRecoveryEndToEnd::filesMatching(const QString &folder, const QString &pattern) const
{
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
}

void TestRecoveryEndToEnd::initTestCase()
{
    QVERIFY(QFileInfo(TestPaths::appPath()).isExecutable());
    QVERIFY(m_seedDir.isValid());
    // A first start writes the user's catalog from the built-in one; it is the
    // sound "ingredients.json" every case starts from.
    const QList<Notice> first = runApplication(m_seedDir.path(), m_seedDir.path() + QStringLiteral("/data"));
    // value(0) gives an empty Notice for an empty list, so the message can be built in the passing
    // case as well. The other tests rely on the same.
    QVERIFY2(first.isEmpty(), qPrintable(first.value(0).kind + QLatin1Char(' ') + first.value(0).text));
    const QByteArray catalog = readBytes(dataFolder(m_seedDir.path()) + QStringLiteral("/ingredients.json"));
    QVERIFY(QJsonDocument::fromJson(catalog).isObject());

    // The last save is the same catalog with one extra key: still readable, yet not equal to the
    // sound file.
    QJsonObject lastCatalog = QJsonDocument::fromJson(catalog).object();
    lastCatalog.insert(QStringLiteral("lastSaveMarker"), true);

    // These five stores have no marker, so a restore must reproduce the last save byte for byte.
    // The production log is the one whose top level is an array, hence "{}" as its wrong type, and
    // recipes as the foreign store: those are an array too, so the outer shape alone does not give
    // them away. Settings name a foreign store because the default would be their own file.
    m_files = {
        {"settings.json", R"({"schemaVersion":1,"settings":{"theme":"light","operatorName":"Ann"}})",
         R"({"schemaVersion":1,"settings":{"theme":"light","operatorName":"Ann, last save"}})", "[]",
         "Settings recovered", "Settings reset", {}, false, "supplier_price_intelligence.json"},
        {"ingredients.json", catalog, QJsonDocument(lastCatalog).toJson(QJsonDocument::Compact), "[]",
         "Data recovered", "Ingredients file damaged"},
        {"ingredient_user_meta.json",
         R"({"schemaVersion":1,"ingredients":{"krill_meal":{"favourite":true,"owned":true,"usageCount":2}}})",
         R"({"schemaVersion":1,"ingredients":{"krill_meal":{"favourite":true,"owned":true,"usageCount":3}}})", "[]",
         "Ingredient preferences recovered", "Ingredient preferences damaged"},
        {"production_log.json", R"([{"batchId":"P1","lotId":"L1","recipeName":"Krill","batchKg":2.5}])",
         R"([{"batchId":"P1","lotId":"L1","recipeName":"Krill","batchKg":2.5},{"batchId":"P2","batchKg":1}])",
         "{}", "Production log recovered", "Production log not recovered", {}, false, "recipes_autosave.json"},
        {"batches.json", R"({"schemaVersion":2,"batches":[{"batchId":"B1","recipeName":"Krill","batchKg":1.5}]})",
         R"({"schemaVersion":2,"batches":[{"batchId":"B1","batchKg":1.5},{"batchId":"B2","batchKg":2}]})", "[]",
         "Batch history recovered", "Batch history not recovered"},
    };

    // The inventory files as the first start wrote them; the last saves add what
    // only they hold. The program writes these back in its own form at exit.
    const QByteArray stock = readBytes(dataFolder(m_seedDir.path()) + QStringLiteral("/inventory_autosave.csv"));
    // Makes sure the first start really wrote stock rows, since an absent file would read as empty
    // and weaken every case built on it.
    QVERIFY(stock.contains(','));
    const QByteArray lots = readBytes(dataFolder(m_seedDir.path()) + QStringLiteral("/inventory_lots.json"));
    QJsonObject lastLots = QJsonDocument::fromJson(lots).object();
    QVERIFY(!lastLots.isEmpty());
    // Gives the last save a ledger of one entry, whose id is the marker looked for after a
    // restore.
    lastLots.insert(QStringLiteral("inventoryTransactions"),
                    QJsonArray{QJsonObject{{QStringLiteral("transactionId"), QStringLiteral("tx-last-save")},
                                           {QStringLiteral("transactionType"), QStringLiteral("import")},
                                           {QStringLiteral("source"), QStringLiteral("user")}}});
    const QByteArray prices =
        readBytes(dataFolder(m_seedDir.path()) + QStringLiteral("/supplier_price_intelligence.json"));
    QVERIFY(QJsonDocument::fromJson(prices).isObject());
    // The three ratios add up to 1, and so do those of the last save: 0.2 + 0.45 + 0.35.
    const QByteArray profile = R"({"navigationRatio":0.2,"editorRatio":0.5,"analysisRatio":0.3,)"
                               R"("lastExpandedNavigationWidth":280,"lastExpandedAnalysisWidth":360,)"
                               R"("navigationUserPinnedClosed":false,"analysisUserPinnedClosed":false})";
    // replace() changes the array it is called on, so it works on a copy and `profile` stays as it
    // is.
    const QByteArray lastProfile = QByteArray(profile).replace("\"editorRatio\":0.5,\"analysisRatio\":0.3",
                                                               "\"editorRatio\":0.45,\"analysisRatio\":0.35");
    // Puts the same panel sizes under both pages, so that the file holds the two profiles in one
    // go.
    const auto layout = [](const QByteArray &myRecipes) {
        return R"({"schemaVersion":1,"profiles":{"MyRecipes":)" + myRecipes + R"(,"RecipeLab":)" + myRecipes + "}}";
    };
    // Stores with a marker, which a restored file must contain whatever form it is rewritten in.
    // Foreign stores are of a like outer shape: lots and prices, both objects, stand in for each
    // other, and the recipe files get the production log, an array of records. The Recipe Lab is
    // not paired with the recipes, whose records look the same as its own. The profile store has
    // no marker but an own copy, so the empty marker is spelled out to reach that field.
    m_files += QList<DamageCase>{
        {"inventory_autosave.csv", stock, stock + "0,777,g,0,0,last_save_item,,,\n", R"({"items":[]})",
         "Inventory recovered", "Inventory not recovered", "last_save_item"},
        {"inventory_lots.json", lots, QJsonDocument(lastLots).toJson(QJsonDocument::Compact), "[]",
         "Inventory lots recovered", "Inventory lots not recovered", "tx-last-save", false,
         "supplier_price_intelligence.json"},
        {"supplier_price_intelligence.json", prices,
         R"({"ingredients":{"price_last_save":{"ingredientId":"price_last_save","links":[)"
         R"({"linkId":"link-last-save","supplierName":"Bait Shop"}]}},"schemaVersion":1})",
         "[]", "Supplier prices recovered", "Supplier prices not recovered", "link-last-save", false,
         "inventory_lots.json"},
        {"recipes_autosave.json", R"([{"familyName":"Krill","familyId":"f1","versions":[]}])",
         R"([{"familyName":"Krill, last save","familyId":"f1","versions":[]}])", R"({"recipes":[]})",
         "Recipes recovered", "Recipes not recovered", "Krill, last save", false, "production_log.json"},
        {"recipe_lab_autosave.json", R"([{"familyName":"Trial","familyId":"t1","versions":[]}])",
         R"([{"familyName":"Trial, last save","familyId":"t1","versions":[]}])", "[1,2]", "Recipe Lab recovered",
         "Recipe Lab not recovered", "Trial, last save", false, "production_log.json"},
        {"recipes_workspace_layout.json", layout(profile), layout(lastProfile), "[]", "Recipes layout recovered",
         "Recipes layout reset", "0.45"},
        {"reference_profiles/user_profiles.json",
         R"({"schemaVersion":1,"profiles":[{"profileId":"mine","displayName":"Mine"}]})",
         R"({"schemaVersion":1,"profiles":[{"profileId":"mine","displayName":"Mine, last save"}]})", "[]",
         "Reference profiles recovered", "Reference profiles not recovered", QByteArray(), true},
    };
}

// Compares the tests' two lists with the program's own table of data files.
void TestRecoveryEndToEnd::everyDataFileHasADamageCase()
{
    QStringList covered;
    for (const DamageCase &file : std::as_const(m_files))
        covered.append(QString::fromLatin1(file.name));
    for (const DataFileEntry &entry : DataFileTable::entries()) {
        const QString name = QString::fromLatin1(entry.name);
        // The two booleans must differ, so a name has to be in exactly one list. A new table row
        // in neither gives false and false and fails; a name in both fails as well.
        QVERIFY2(covered.contains(name) != filesWithoutDamageCase().contains(name),
                 qPrintable(name + QStringLiteral(": give it a damage case here, or say in filesWithoutDamageCase "
                                                  "why it has none")));
    }
}

// Twelve files, five faults, with and without an older copy: 120 rows, each of which starts the
// application twice.
void TestRecoveryEndToEnd::damagedFile_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("withCopy");
    const char *const faults[] = {"truncated", "garbage", "empty", "wrong JSON type", "another store's file"};
    // Only the index goes into the table; damagedFile looks the case up by it.
    for (int file = 0; file < m_files.size(); ++file) {
        for (const char *fault : faults) {
            for (const bool withCopy : {false, true}) {
                QTest::addRow("%s, %s, %s", m_files.at(file).name, fault, withCopy ? "older copy" : "no copy")
                    << file << QString::fromLatin1(fault) << withCopy;
            }
        }
    }
}

void TestRecoveryEndToEnd::damagedFile()
{
    QFETCH(int, file);
    QFETCH(QString, fault);
    QFETCH(bool, withCopy);
    const DamageCase &target = m_files.at(file);

    // Stays as it is for the fault "empty", which has no branch below.
    QByteArray damaged;
    // Half of a JSON file has lost its closing bracket and does not parse. The garbage is given
    // with its length of 14 because its first byte is a NUL, at which a plain C string would end
    // with nothing in it.
    if (fault == QLatin1String("truncated"))
        damaged = target.sound.left(target.sound.size() / 2);
    else if (fault == QLatin1String("garbage"))
        damaged = QByteArray("\x00\x01\xff\xfe garbage \x7f", 14);
    else if (fault == QLatin1String("wrong JSON type"))
        damaged = target.wrongType;
    else if (fault == QLatin1String("another store's file"))
        damaged = std::find_if(m_files.cbegin(), m_files.cend(), [&target](const DamageCase &each) {
                      // The name in otherStore has to be one of the list's own rows, since the
                      // result of the search is used directly.
                      return qstrcmp(each.name, target.otherStore) == 0;
                  })->sound;
    checkDamageKept(target, damaged, withCopy);
}

// Finds a case by its file name, which must be in the list. It returns a reference to the element
// itself, not a copy, because checkDamageKept compares addresses.
const DamageCase &TestRecoveryEndToEnd::damageCase(const char *name) const
{
    return *std::find_if(m_files.cbegin(), m_files.cend(),
                         [name](const DamageCase &each) { return qstrcmp(each.name, name) == 0; });
}

void TestRecoveryEndToEnd::damagedRecord_data()
{
    // One record of a sound file that does not read as its kind, or a raw control
    // character inside one of its texts: damage, as a file that does not parse.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("damaged");
    // Texts the notice must contain, as a rule the record's id or position and the field in
    // quotes. An empty list leaves the title and the path of the kept file to be checked.
    QTest::addColumn<QStringList>("named");

    const QByteArray lots = damageCase("inventory_lots.json").sound;
    QJsonObject lotsWithEntry = QJsonDocument::fromJson(lots).object();
    // insert() replaces the whole value under the key, so the ledger then holds this one entry,
    // with an object where its snapshots belong.
    lotsWithEntry.insert(
        QStringLiteral("inventoryTransactions"),
        QJsonArray{QJsonObject{{QStringLiteral("transactionId"), QStringLiteral("tx-snapshots")},
                               {QStringLiteral("transactionType"), QStringLiteral("import")},
                               {QStringLiteral("balanceSnapshots"),
                                QJsonObject{{QStringLiteral("ingredientIndex"), 0},
                                            {QStringLiteral("newAggregate"), 500}}}}});
    // The quantity is a text with a unit, "500 g", instead of the number 500.
    QJsonObject lotsWithLot = QJsonDocument::fromJson(lots).object();
    lotsWithLot.insert(QStringLiteral("lots"),
                       QJsonArray{QJsonObject{{QStringLiteral("lotId"), QStringLiteral("lot-krill")},
                                              {QStringLiteral("remainingQuantity"), QStringLiteral("500 g")}}});
    QJsonObject prices = QJsonDocument::fromJson(damageCase("supplier_price_intelligence.json").sound).object();
    QJsonObject priceIngredients = prices.value(QStringLiteral("ingredients")).toObject();
    // The value under the ingredient's key is a text where the record should be an object.
    priceIngredients.insert(QStringLiteral("krill_meal"), QStringLiteral("Bait Shop, 12.50"));
    prices.insert(QStringLiteral("ingredients"), priceIngredients);
    QJsonObject catalog = QJsonDocument::fromJson(damageCase("ingredients.json").sound).object();
    QJsonArray ingredients = catalog.value(QStringLiteral("ingredients")).toArray();
    // The notice counts from 1, so the entry replaced at index 0 is expected there as "Ingredient
    // 1".
    ingredients.replace(0, 42);
    catalog.insert(QStringLiteral("ingredients"), ingredients);

    QTest::addRow("batches.json, a batch's items a text")
        << "batches.json"
        << QByteArray(R"({"schemaVersion":2,"batches":[{"batchId":"B1","recipeName":"Krill","batchKg":1.5,)"
                      R"("items":"krill meal 500 g"}]})")
        << QStringList{QStringLiteral("B1"), QStringLiteral("\"items\"")};
    // The NUL is added as a single raw byte between two pieces, not as an escape. Written inside
    // one literal it would end the text there when the array is built from a C string.
    QTest::addRow("batches.json, a NUL inside an ingredient name")
        << "batches.json"
        << QByteArray(R"({"schemaVersion":2,"batches":[{"batchId":"B1","recipeName":"Krill","batchKg":1.5,)"
                      R"("items":[{"ingredientName":"Krill)")
               + '\0' + QByteArray(R"(meal","amount":500}]}]})")
        << QStringList{};
    QTest::addRow("production_log.json, a record's batchKg a word")
        << "production_log.json"
        << QByteArray(R"([{"batchId":"P1","lotId":"L1","recipeName":"Krill","batchKg":"heavy"}])")
        << QStringList{QStringLiteral("P1"), QStringLiteral("\"batchKg\"")};
    // The same byte inside a key: "lot" and "Id" no longer make the key the reader looks for.
    QTest::addRow("production_log.json, a NUL inside a key")
        << "production_log.json"
        << QByteArray(R"([{"batchId":"P1","lot)") + '\0'
               + QByteArray(R"(Id":"L1","recipeName":"Krill","batchKg":2.5}])")
        << QStringList{};
    QTest::addRow("inventory_lots.json, a ledger entry's balanceSnapshots an object")
        << "inventory_lots.json" << QJsonDocument(lotsWithEntry).toJson(QJsonDocument::Compact)
        << QStringList{QStringLiteral("tx-snapshots"), QStringLiteral("\"balanceSnapshots\"")};
    QTest::addRow("inventory_lots.json, a lot's remaining quantity a text")
        << "inventory_lots.json" << QJsonDocument(lotsWithLot).toJson(QJsonDocument::Compact)
        << QStringList{QStringLiteral("lot-krill"), QStringLiteral("\"remainingQuantity\"")};
    QTest::addRow("supplier_price_intelligence.json, a record a text")
        << "supplier_price_intelligence.json" << QJsonDocument(prices).toJson(QJsonDocument::Compact)
        << QStringList{QStringLiteral("krill_meal")};
    QTest::addRow("ingredient_user_meta.json, an ingredient's marks a text")
        << "ingredient_user_meta.json"
        << QByteArray(R"({"schemaVersion":1,"ingredients":{"krill_meal":"favourite, owned"}})")
        << QStringList{QStringLiteral("krill_meal")};
    QTest::addRow("recipes_autosave.json, a recipe's versions a text")
        << "recipes_autosave.json" << QByteArray(R"([{"familyName":"Krill","familyId":"f1","versions":"v1, v2"}])")
        << QStringList{QStringLiteral("Krill"), QStringLiteral("\"versions\"")};
    QTest::addRow("recipe_lab_autosave.json, a version's lines an object")
        << "recipe_lab_autosave.json"
        << QByteArray(R"([{"familyName":"Trial","familyId":"t1","versions":[{"name":"v1","items":{"krill":500}}]}])")
        << QStringList{QStringLiteral("Trial"), QStringLiteral("\"items\"")};
    // The file has no heading: its first line is already a stock row, and the second field of a
    // row is the quantity.
    QList<QByteArray> stockRows = damageCase("inventory_autosave.csv").sound.split('\n');
    QList<QByteArray> firstRow = stockRows.first().split(',');
    firstRow[1] = "heavy";
    stockRows[0] = firstRow.join(',');
    QTest::addRow("inventory_autosave.csv, a row's quantity a word")
        << "inventory_autosave.csv" << stockRows.join('\n') << QStringList{QStringLiteral("1 row(s) cannot be read")};
    QTest::addRow("ingredients.json, ingredient 1 the number 42")
        << "ingredients.json" << QJsonDocument(catalog).toJson(QJsonDocument::Compact)
        << QStringList{QStringLiteral("Ingredient 1")};
    // Adds further rows to the table begun here, so it has to come after the three columns are
    // declared.
    addImpossibleRecords();
}

// Uses the columns of damagedRecord_data, its one caller. In contrast to the rows added there,
// these contents have fields of the right type; what is wrong is a value, an absent id or a
// repetition.
void TestRecoveryEndToEnd::addImpossibleRecords()
{
    // Records the program could not have written: without their id, with another's,
    // a key written twice, a number outside what its reader allows. Each is damage
    // of its store, as a record of the wrong type is: kept, said once, naming the
    // record and the field, and nothing else written (the lot file's ledger included:
    // no correction is recorded for it).
    const QStringList id{QStringLiteral("\"batchId\"")};
    // With no id to quote, the notice has to name the record by its place, counted from 1.
    QTest::addRow("batches.json, a batch without its id")
        << "batches.json" << QByteArray(R"({"schemaVersion":2,"batches":[{"recipeName":"Krill","batchKg":1.5}]})")
        << QStringList{QStringLiteral("Batch 1"), QStringLiteral("\"batchId\"")};
    // Both records are equal in every field, and the second is still damage. The notice must name
    // the repetition and the record it repeats.
    QTest::addRow("batches.json, one batch twice")
        << "batches.json"
        << QByteArray(R"({"schemaVersion":2,"batches":[{"batchId":"B1","batchKg":1.5},{"batchId":"B1","batchKg":1.5}]})")
        << QStringList{QStringLiteral("Batch 2 (B1)"), QStringLiteral("Batch 1 (B1)")};
    // 1e300 is a valid number for the JSON parser, so only a check of the range can refuse it. The
    // notice prints the parsed number, hence "1e+300" with a plus sign.
    QTest::addRow("batches.json, a batch size of 1e300")
        << "batches.json" << QByteArray(R"({"schemaVersion":2,"batches":[{"batchId":"B1","batchKg":1e300}]})")
        << QStringList{QStringLiteral("B1"), QStringLiteral("\"batchKg\""), QStringLiteral("1e+300")};
    // The bad number sits one level down, in a line of the batch. The notice is still expected to
    // name the batch.
    QTest::addRow("batches.json, a line amount of -500")
        << "batches.json"
        << QByteArray(R"({"schemaVersion":2,"batches":[{"batchId":"B1","batchKg":1.5,"items":[{"ingredientName":"Krill",)"
                      R"("amount":-500}]}]})")
        << QStringList{QStringLiteral("B1"), QStringLiteral("\"amount\""), QStringLiteral("-500")};
    // A QJsonObject holds one value for a key, so after parsing the repetition is gone. It can be
    // seen only in the bytes of the file.
    QTest::addRow("batches.json, a key written twice")
        << "batches.json"
        << QByteArray(R"({"schemaVersion":2,"batches":[{"batchId":"B1","batchKg":1.5,"batchKg":15}]})")
        << QStringList{QStringLiteral("\"batchKg\""), QStringLiteral("twice")};
    QTest::addRow("production_log.json, a record without its id")
        << "production_log.json" << QByteArray(R"([{"lotId":"L1","recipeName":"Krill","batchKg":2.5}])")
        << QStringList{};
    // The notice must show the repeated id in brackets, beside the name of the field.
    QTest::addRow("production_log.json, one record twice")
        << "production_log.json"
        << QByteArray(R"([{"batchId":"P1","lotId":"L1","recipeName":"Krill","batchKg":2.5},)"
                      R"({"batchId":"P1","lotId":"L1","recipeName":"Krill","batchKg":2.5}])")
        << QStringList{QStringLiteral("(P1)"), QStringLiteral("\"batchId\"")};
    QTest::addRow("production_log.json, a batch size of -500")
        << "production_log.json" << QByteArray(R"([{"batchId":"P1","lotId":"L1","recipeName":"Krill","batchKg":-500}])")
        << QStringList{QStringLiteral("P1"), QStringLiteral("\"batchKg\""), QStringLiteral("-500")};

    const QJsonObject lots = QJsonDocument::fromJson(damageCase("inventory_lots.json").sound).object();
    // Works on a copy of the sound lot file and exchanges one list in it, so each row differs from
    // a sound file in that list alone.
    const auto lotsWith = [&lots](const char *key, const QJsonArray &records) {
        QJsonObject changed = lots;
        changed.insert(QLatin1String(key), records);
        return QJsonDocument(changed).toJson(QJsonDocument::Compact);
    };
    const QJsonObject commit{{QStringLiteral("transactionId"), QStringLiteral("tx-commit")},
                             {QStringLiteral("transactionType"), QStringLiteral("BatchCommit")},
                             {QStringLiteral("batchId"), QStringLiteral("B1")}};
    // The entry without an id is placed second, after a complete one, so "entry 2" proves that the
    // notice names the right place.
    QJsonObject withoutId = commit;
    withoutId.remove(QStringLiteral("transactionId"));
    QTest::addRow("inventory_lots.json, a ledger entry without its id")
        << "inventory_lots.json" << lotsWith("inventoryTransactions", {commit, withoutId})
        << QStringList{QStringLiteral("Stock history entry 2"), QStringLiteral("\"transactionId\"")};
    // A batch must not be committed to stock twice, so a repeated ledger entry is damage even when
    // both are equal.
    QTest::addRow("inventory_lots.json, one BatchCommit twice")
        << "inventory_lots.json" << lotsWith("inventoryTransactions", {commit, commit})
        << QStringList{QStringLiteral("tx-commit"), QStringLiteral("\"transactionId\"")};
    const QJsonObject lot{{QStringLiteral("lotId"), QStringLiteral("lot-krill")},
                          {QStringLiteral("remainingQuantity"), 500}};
    QTest::addRow("inventory_lots.json, one lot twice")
        << "inventory_lots.json" << lotsWith("lots", {lot, lot}) << QStringList{QStringLiteral("lot-krill")};
    // Starts from the sound lot, so the negative quantity is the only thing wrong with it.
    QJsonObject drained = lot;
    drained.insert(QStringLiteral("remainingQuantity"), -500);
    QTest::addRow("inventory_lots.json, a lot of -500 g")
        << "inventory_lots.json" << lotsWith("lots", {drained})
        << QStringList{QStringLiteral("lot-krill"), QStringLiteral("\"remainingQuantity\""), QStringLiteral("-500")};

    QJsonObject prices = QJsonDocument::fromJson(damageCase("supplier_price_intelligence.json").sound).object();
    const QJsonObject observation{{QStringLiteral("supplier"), QStringLiteral("Bait Shop")},
                                  {QStringLiteral("packagePrice"), 12.5},
                                  {QStringLiteral("timestamp"), QStringLiteral("2025-03-01T12:00:00Z")}};
    // JSON objects are copied by value. The changed ingredient list is therefore put back into the
    // outer object, without which the change would be lost.
    const auto pricesWith = [&prices](const QJsonArray &observations) {
        QJsonObject changed = prices;
        QJsonObject ingredients = changed.value(QStringLiteral("ingredients")).toObject();
        ingredients.insert(QStringLiteral("krill_meal"),
                           QJsonObject{{QStringLiteral("ingredientId"), QStringLiteral("krill_meal")},
                                       {QStringLiteral("observations"), observations}});
        changed.insert(QStringLiteral("ingredients"), ingredients);
        return QJsonDocument(changed).toJson(QJsonDocument::Compact);
    };
    // The observations carry no id and are equal in every field. The notice must say that entry 2
    // repeats entry 1.
    QTest::addRow("supplier_price_intelligence.json, a price observation twice")
        << "supplier_price_intelligence.json" << pricesWith({observation, observation})
        << QStringList{QStringLiteral("krill_meal"), QStringLiteral("entry 2"), QStringLiteral("entry 1")};
    QJsonObject negative = observation;
    negative.insert(QStringLiteral("packagePrice"), -12.5);
    QTest::addRow("supplier_price_intelligence.json, a negative price")
        << "supplier_price_intelligence.json" << pricesWith({negative})
        << QStringList{QStringLiteral("krill_meal"), QStringLiteral("\"packagePrice\"")};

    // Two recipes with different names share "f1". The notice must name the second, the one that
    // repeats the id.
    QTest::addRow("recipes_autosave.json, two recipes with one id")
        << "recipes_autosave.json"
        << QByteArray(R"([{"familyName":"Krill","familyId":"f1","versions":[]},)"
                      R"({"familyName":"Krill copy","familyId":"f1","versions":[]}])")
        << QStringList{QStringLiteral("Krill copy"), QStringLiteral("\"familyId\"")};
    QTest::addRow("recipe_lab_autosave.json, two recipes with one id")
        << "recipe_lab_autosave.json"
        << QByteArray(R"([{"familyName":"Trial","familyId":"t1","versions":[]},)"
                      R"({"familyName":"Trial 2","familyId":"t1","versions":[]}])")
        << QStringList{QStringLiteral("Trial 2"), QStringLiteral("\"familyId\"")};

    QJsonObject catalog = QJsonDocument::fromJson(damageCase("ingredients.json").sound).object();
    QJsonArray ingredients = catalog.value(QStringLiteral("ingredients")).toArray();
    // The row below changes the second ingredient, so the built-in catalog has to hold enough of
    // them.
    QVERIFY(ingredients.size() > 2);
    // The id of the first ingredient is given to the second, whose other fields stay. The second
    // is the one the notice must name.
    const QString firstId = ingredients.at(0).toObject().value(QStringLiteral("id")).toString();
    QVERIFY(!firstId.isEmpty());
    QJsonObject second = ingredients.at(1).toObject();
    second.insert(QStringLiteral("id"), firstId);
    ingredients.replace(1, second);
    catalog.insert(QStringLiteral("ingredients"), ingredients);
    QTest::addRow("ingredients.json, an ingredient id twice")
        << "ingredients.json" << QJsonDocument(catalog).toJson(QJsonDocument::Compact)
        << QStringList{QStringLiteral("Ingredient 2"), QStringLiteral("\"id\"")};

    // The repeated key is the ingredient's id itself, with contradicting marks, so either choice
    // could lose what the user set.
    QTest::addRow("ingredient_user_meta.json, an ingredient's marks twice")
        << "ingredient_user_meta.json"
        << QByteArray(R"({"schemaVersion":1,"ingredients":{"krill_meal":{"favourite":true},)"
                      R"("krill_meal":{"favourite":false}}})")
        << QStringList{QStringLiteral("\"krill_meal\"")};
    // The two values differ, 7 and 2, so the file does not say which one the user chose.
    QTest::addRow("settings.json, precision written twice")
        << "settings.json" << QByteArray(R"({"schemaVersion":1,"settings":{"precision":7,"theme":"light","precision":2}})")
        << QStringList{QStringLiteral("\"precision\""), QStringLiteral("twice")};
    // A number out of range makes the settings file damaged, while a text in the same place does
    // not: unreadSetting expects the file to stay where it is.
    QTest::addRow("settings.json, a negative precision")
        << "settings.json" << QByteArray(R"({"schemaVersion":1,"settings":{"precision":-2,"theme":"light"}})")
        << QStringList{QStringLiteral("\"precision\""), QStringLiteral("-2")};

    // The two stores whose notices name no record: the layout (its panel sizes) and the profile store.
    QTest::addRow("recipes_workspace_layout.json, a key written twice")
        << "recipes_workspace_layout.json"
        << QByteArray(damageCase("recipes_workspace_layout.json").sound)
               .replace("\"editorRatio\":0.5,", "\"editorRatio\":0.5,\"editorRatio\":0.9,")
        << QStringList{};
    // Both names sit in one profile, and the notice is checked by its title and the kept file
    // alone.
    QTest::addRow("reference_profiles/user_profiles.json, a key written twice")
        << "reference_profiles/user_profiles.json"
        << QByteArray(R"({"schemaVersion":1,"profiles":[{"profileId":"mine","displayName":"Mine","displayName":"Theirs"}]})")
        << QStringList{};

    QList<QByteArray> stockRows = damageCase("inventory_autosave.csv").sound.split('\n');
    // Drops the empty element left by the final newline. The copied row then follows the last one
    // directly, and the newline is added again when the rows are joined.
    stockRows.removeAll(QByteArray());
    QVERIFY(stockRows.size() > 1);
    const QList<QByteArray> firstRow = stockRows.first().split(',');
    // The id is read from the ninth field, index 8, so shorter rows would not do.
    QVERIFY(firstRow.size() >= 9);
    const QString stockedId = QString::fromUtf8(firstRow.at(8));
    // The first row is appended at the very end. The notice must refer back to row 1, not merely
    // to the row above.
    QTest::addRow("inventory_autosave.csv, a row copied below")
        << "inventory_autosave.csv" << (stockRows + QList<QByteArray>{stockRows.first()}).join('\n') + '\n'
        << QStringList{QStringLiteral("repeats the ingredient %1 of row 1").arg(stockedId)};
    // Changes copies of the row and of the list, so that each call starts from the sound stock.
    const auto stockWithQuantity = [&](const QByteArray &quantity) {
        QList<QByteArray> row = firstRow;
        row[1] = quantity;
        QList<QByteArray> rows = stockRows;
        rows[0] = row.join(',');
        return rows.join('\n') + '\n';
    };
    QTest::addRow("inventory_autosave.csv, a quantity of -500")
        << "inventory_autosave.csv" << stockWithQuantity("-500")
        << QStringList{QStringLiteral("Row 1 (%1)").arg(stockedId), QStringLiteral("quantity -500")};
    // The CSV notice quotes the quantity as the file has it, "1e300", unlike the batch history,
    // where the parsed number is printed.
    QTest::addRow("inventory_autosave.csv, a quantity of 1e300")
        << "inventory_autosave.csv" << stockWithQuantity("1e300")
        << QStringList{QStringLiteral("Row 1 (%1)").arg(stockedId), QStringLiteral("quantity 1e300")};
}

// Runs each bad record twice, without and with an older copy, so the same damage must lead once to
// the loss notice and once to a restore.
void TestRecoveryEndToEnd::damagedRecord()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, damaged);
    QFETCH(QStringList, named);
    // Qt's parser takes each of them (a NUL too): what is wrong is inside a record.
    QVERIFY(file.endsWith(QLatin1String(".csv")) || !QJsonDocument::fromJson(damaged).isNull());
    const DamageCase &target = damageCase(qPrintable(file));
    for (const bool withCopy : {false, true}) {
        checkDamageKept(target, damaged, withCopy, named);
        // A failed check inside checkDamageKept returns from that function only. Without this
        // question the loop would go on to the next case and report on top of the first failure.
        if (QTest::currentTestFailed())
            return;
    }
}

void TestRecoveryEndToEnd::unreadSetting()
{
    // A value that does not read is no damage to the file: it is named once and
    // its default used, and the default is what the next start reads.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = dataFolder(root.path()) + QStringLiteral("/settings.json");
    QVERIFY(writeBytes(path, R"({"schemaVersion":1,"settings":{"theme":"light","precision":"two","operatorName":"Ann"}})"));
    const QList<Notice> first = runApplication(root.path(), root.path() + QStringLiteral("/data"));
    // One notice, although the file holds three settings: the two readable ones are not mentioned.
    QCOMPARE(first.size(), 1);
    QCOMPARE(first.first().title, QStringLiteral("Settings not read"));
    // The notice quotes the value as it was written, with its quotation marks, so the user can
    // find it in the file.
    QVERIFY2(first.first().text.contains(QStringLiteral("precision: \"two\"")), qPrintable(first.first().text));
    // The file must not be set aside, as happens with damage.
    QVERIFY(filesMatching(QFileInfo(path).absolutePath(), QStringLiteral("*.corrupted")).isEmpty());
    const QJsonObject written = QJsonDocument::fromJson(readBytes(path)).object().value(QStringLiteral("settings")).toObject();
    // toInt(-1) gives -1 for an absent or non-numeric value, so a 2 here shows that the default
    // was written as a number.
    QCOMPARE(written.value(QStringLiteral("precision")).toInt(-1), 2);
    // The other settings must survive the replacement of the one that did not read.
    QCOMPARE(written.value(QStringLiteral("operatorName")).toString(), QStringLiteral("Ann"));
    // Quiet, because the first start wrote the default in place of the text.
    const QList<Notice> second = runApplication(root.path(), root.path() + QStringLiteral("/data"));
    QVERIFY2(second.isEmpty(), qPrintable(second.value(0).title + QLatin1Char(' ') + second.value(0).text));
}

void TestRecoveryEndToEnd::unchangedStoresAreNotWrittenBack()
{
    // Sound files in another form than the program writes (compact, as another
    // program or an older version wrote them): a start that changes nothing
    // writes none of them back (a large lot file grew to twice its size so).
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = dataFolder(root.path());
    // Every store is put in place, so that no start-up step has to create one and touch the others
    // on the way.
    for (const DamageCase &each : std::as_const(m_files))
        QVERIFY(writeBytes(folder + QLatin1Char('/') + QLatin1String(each.name), each.sound));
    // The last save is used here because it holds a supplier link, so the price file has real
    // content.
    QJsonObject prices = QJsonDocument::fromJson(damageCase("supplier_price_intelligence.json").lastSave).object();
    const QHash<QString, QByteArray> compact = {
        {QStringLiteral("inventory_lots.json"),
         QJsonDocument::fromJson(damageCase("inventory_lots.json").sound).toJson(QJsonDocument::Compact)},
        {QStringLiteral("supplier_price_intelligence.json"), QJsonDocument(prices).toJson(QJsonDocument::Compact)},
    };
    // Three days back, so that any write during the run shows in the file's time.
    const QDateTime written = QDateTime::currentDateTimeUtc().addDays(-3);
    for (auto it = compact.constBegin(); it != compact.constEnd(); ++it) {
        const QString path = folder + QLatin1Char('/') + it.key();
        QVERIFY(writeBytes(path, it.value()));
        // The time can be set only on an open file. It is closed at the end of each round, before
        // the application starts.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    const QList<Notice> notices = runApplication(root.path(), root.path() + QStringLiteral("/data"));
    QVERIFY2(notices.isEmpty(), qPrintable(notices.value(0).title + QLatin1Char(' ') + notices.value(0).text));
    for (auto it = compact.constBegin(); it != compact.constEnd(); ++it) {
        const QString path = folder + QLatin1Char('/') + it.key();
        QVERIFY2(readBytes(path) == it.value(), qPrintable(it.key() + QStringLiteral(" was written back")));
        // Compared in whole seconds, since file systems differ in how finely they store a time.
        QCOMPARE(QFileInfo(path).lastModified().toUTC().toSecsSinceEpoch(), written.toSecsSinceEpoch());
        // A save would also leave a rolling copy, so an empty list confirms that none took place.
        QVERIFY2(AppDataPaths::rollingCopies(path).isEmpty(), qPrintable(it.key()));
    }
}

void TestRecoveryEndToEnd::storesOverTheirReadLimit_data()
{
    // Each file one byte over its read limit, the limit written by its value: a
    // sparse file of that size costs no disk and is refused before it is read.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<qint64>>("sizes");
    // 256 * 1024 * 1024 + 1 is 268435457 bytes, the smallest size over the first limit. Two files
    // in one row show that each gets its own notice in the same start.
    QTest::addRow("batch history and production log")
        << QStringList{QStringLiteral("batches.json"), QStringLiteral("production_log.json")}
        << QList<qint64>{256 * 1024 * 1024 + 1, qint64(512) * 1024 * 1024 + 1};
    // Both limits are 1024 MiB, so both files are made 1073741825 bytes long.
    QTest::addRow("lot file and price file")
        << QStringList{QStringLiteral("inventory_lots.json"), QStringLiteral("supplier_price_intelligence.json")}
        << QList<qint64>{qint64(1024) * 1024 * 1024 + 1, qint64(1024) * 1024 * 1024 + 1};
    // A layout is a preference: the defaults are used, the file is not set aside.
    QTest::addRow("recipes layout") << QStringList{QStringLiteral("recipes_workspace_layout.json")}
                                    << QList<qint64>{256 * 1024 + 1};
}

void TestRecoveryEndToEnd::storesOverTheirReadLimit()
{
    // A store that was not read is neither missing nor damaged: the start says once
    // that each was not read, and nothing after it (the batch agreement check, a
    // refused save, the quit) calls it anything else or claims an unsaved change.
    QFETCH(QStringList, files);
    QFETCH(QList<qint64>, sizes);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = dataFolder(root.path());
    // The remaining stores are sound, so whatever is said can only come from the oversized ones.
    for (const DamageCase &each : std::as_const(m_files))
        QVERIFY(writeBytes(folder + QLatin1Char('/') + QLatin1String(each.name), each.sound));
    // A committed batch in the ledger, whose batch and record are in the unread files.
    if (files.contains(QStringLiteral("batches.json"))) {
        // The ledger says that batch B1 was committed, while the batch file and the production log
        // are not read. A comparison of the three would find B1 nowhere else, and must not report
        // it as lost.
        QJsonObject lots = QJsonDocument::fromJson(damageCase("inventory_lots.json").sound).object();
        lots.insert(QStringLiteral("inventoryTransactions"),
                    QJsonArray{QJsonObject{{QStringLiteral("transactionId"), QStringLiteral("tx-b1")},
                                           {QStringLiteral("transactionType"), QStringLiteral("BatchCommit")},
                                           {QStringLiteral("batchId"), QStringLiteral("B1")},
                                           {QStringLiteral("source"), QStringLiteral("batch")}}});
        QVERIFY(writeBytes(folder + QStringLiteral("/inventory_lots.json"), QJsonDocument(lots).toJson()));
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        QFile file(folder + QLatin1Char('/') + files.at(i));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Growing the emptied file fills it with zero bytes. Read, it would count as damaged,
        // which the checks below would notice.
        QVERIFY(file.resize(sizes.at(i)));
    }

    const QList<Notice> notices = runApplication(root.path(), root.path() + QStringLiteral("/data"));
    QStringList seen;
    for (const Notice &n : notices)
        seen.append(n.kind + QStringLiteral(": ") + n.title + QStringLiteral(" / ") + n.text);
    const QString seenText = seen.join(QLatin1Char('\n'));
    // One notice for each unread file and no other, so follow-up messages fail here.
    QVERIFY2(notices.size() == files.size(), qPrintable(seenText));
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString path = folder + QLatin1Char('/') + files.at(i);
        // Counts the notices that give the full path of this file. Exactly one must, which also
        // rules out two notices about the same file.
        const qsizetype told = std::count_if(notices.cbegin(), notices.cend(), [&path](const Notice &n) {
            return n.kind == QStringLiteral("box") && n.title == QStringLiteral("Data file not read")
                   && n.text.contains(path + QStringLiteral(" is larger than"));
        });
        QVERIFY2(told == 1, qPrintable(files.at(i) + QStringLiteral(":\n") + seenText));
        // The size is unchanged, so the file was neither emptied nor replaced at exit.
        QCOMPARE(QFileInfo(path).size(), sizes.at(i));
    }
    for (const Notice &n : notices) {
        // Searched in any letter case, so a word at the start of a sentence is found as well.
        for (const char *word : {"damaged", "missing", "corrupted"})
            QVERIFY2(!n.text.contains(QLatin1String(word), Qt::CaseInsensitive), qPrintable(seenText));
    }
    QVERIFY(filesMatching(folder, QStringLiteral("*.corrupted")).isEmpty());
}

// Shared by damagedFile and damagedRecord. It lays out a full set of files with one damaged,
// starts the application twice and checks after each start the notices, the kept file, the live
// file and the other stores. `target` must be an element of m_files. A failed check ends this
// function only, so a caller with more to do has to ask whether the test failed.
void TestRecoveryEndToEnd::checkDamageKept(const DamageCase &target, const QByteArray &damaged, bool withCopy,
                                           const QStringList &named)
{
    const QString targetName = QString::fromLatin1(target.name);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = dataFolder(root.path());
    for (const DamageCase &each : std::as_const(m_files))
        QVERIFY(writeBytes(folder + QLatin1Char('/') + QLatin1String(each.name), each.sound));
    // Comes after the loop, which writes the sound content for the target too.
    QVERIFY(writeBytes(folder + QLatin1Char('/') + targetName, damaged));

    const QFileInfo targetInfo(folder + QLatin1Char('/') + targetName);
    // For settings.json the copy is "backup/settings_", a time stamp and ".json". The name is
    // split at its first dot, so the stamp goes before the whole suffix. The profile store's copy
    // is "user_profiles.json.bak" beside the file.
    const QString copyPath = target.ownCopy ? targetInfo.filePath() + QStringLiteral(".bak")
                                            : targetInfo.absolutePath() + QStringLiteral("/backup/")
                                                  + targetInfo.baseName() + QStringLiteral("_2025-03-01_120000.")
                                                  + targetInfo.completeSuffix();
    const QString targetFolder = targetInfo.absolutePath();
    if (withCopy)
        QVERIFY(writeBytes(copyPath, target.lastSave));

    // What each other store must still hold after every start. The target is left out by comparing
    // addresses.
    QHash<QString, QByteArray> others;
    for (const DamageCase &each : std::as_const(m_files)) {
        if (&each != &target)
            others.insert(QLatin1String(each.name), each.sound);
    }

    // The second start runs on what the first left behind, so it shows whether the damage was
    // dealt with for good.
    for (int start = 1; start <= 2; ++start) {
        const QList<Notice> notices = runApplication(root.path(), root.path() + QStringLiteral("/data"));
        QStringList seen;
        for (const Notice &n : notices)
            seen.append(n.kind + QStringLiteral(": ") + n.title + QStringLiteral(" / ") + n.text);
        const QString seenText = seen.join(QLatin1Char('\n'));
        const QStringList kept = filesMatching(targetFolder, QStringLiteral("*.corrupted"));

        if (start == 1) {
            // The expected notice, once.
            QVERIFY2(notices.size() == 1, qPrintable(seenText));
            QCOMPARE(notices.first().kind, QStringLiteral("box"));
            // The title tells the user whether data came back, so it depends on whether an older
            // copy was there.
            QCOMPARE(notices.first().title,
                     QString::fromLatin1(withCopy ? target.restoredTitle : target.notRecoveredTitle));
            QVERIFY2(notices.first().text.contains(targetFolder + QLatin1Char('/') + kept.value(0)),
                     qPrintable(seenText));
            // For a damaged record the notice must also say which record and which field.
            for (const QString &word : named)
                QVERIFY2(notices.first().text.contains(word), qPrintable(word + QStringLiteral(" in ") + seenText));
        } else {
            QVERIFY2(notices.isEmpty(), qPrintable(seenText));
        }

        // The damaged bytes are kept aside unchanged, once; nothing piles up.
        QCOMPARE(kept.size(), 1);
        // The kept file has the full name plus ".corrupted", without a number or a time. Checked
        // after both starts, it shows that the second one set nothing more aside.
        QCOMPARE(kept.first(), targetInfo.fileName() + QStringLiteral(".corrupted"));
        QCOMPARE(readBytes(targetFolder + QLatin1Char('/') + kept.first()), damaged);
        QVERIFY(filesMatching(targetFolder, QStringLiteral("*.notice-pending")).isEmpty());

        // A restore brings back the last save; without a copy the damaged file is
        // gone from its place (the catalog is written afresh from the built-in one).
        const QString live = folder + QLatin1Char('/') + targetName;
        // Five outcomes: with a copy, equal bytes or a file that holds the marker; without one, a
        // file that is gone or rewritten, a fresh catalog, or no file at all.
        if (withCopy && target.marker.isEmpty()) {
            QCOMPARE(readBytes(live), target.lastSave);
            // The copy itself must remain, so the restore has to copy it, not move it.
            QCOMPARE(readBytes(copyPath), target.lastSave);
        } else if (withCopy) {
            // The message shows at most the first 400 bytes of the file.
            QVERIFY2(readBytes(live).contains(target.marker), readBytes(live).left(400).constData());
        } else if (!target.marker.isEmpty()) {
            // Gone, or written afresh at exit from what the program holds: never the damaged bytes again.
            QVERIFY(!QFileInfo::exists(live) || readBytes(live) != damaged);
            // There was no copy to take the marker from, so finding it would mean content from
            // nowhere. An absent file reads as empty and passes.
            QVERIFY(!readBytes(live).contains(target.marker));
        } else if (targetName == QLatin1String("ingredients.json")) {
            QVERIFY(QJsonDocument::fromJson(readBytes(live)).isObject());
            // Its first write also wrote its first rolling copy.
            QCOMPARE(readBytes(AppDataPaths::rollingCopies(live).value(0)), readBytes(live));
        } else {
            QVERIFY(!QFileInfo::exists(live));
        }

        // Nothing else is lost.
        for (auto it = others.constBegin(); it != others.constEnd(); ++it)
            QVERIFY2(readBytes(folder + QLatin1Char('/') + it.key()) == it.value(), qPrintable(it.key()));
    }
}

// The application gets a plain file as its data home, so no folder can be made below it.
void TestRecoveryEndToEnd::dataFolderThatCannotBeCreated()
{
    // A file where the data folder's parent should be: the folder cannot be
    // created, whoever runs the test. The first start's catalog write fails as
    // every other file's does and is said with the folder and the cause; each
    // start says each text once.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString blocker = root.filePath(QStringLiteral("blocker"));
    QVERIFY(writeBytes(blocker, "not a folder"));
    // arg() replaces both places marked %1 with the same path.
    const QString cause =
        QStringLiteral("The data folder %1/Quorvane could not be created: %1 is a file, not a folder.").arg(blocker);
    // Nothing can be saved between the two starts, so the second must report the same cause again.
    for (int start = 1; start <= 2; ++start) {
        const QList<Notice> notices = runApplication(root.path(), blocker);
        // The check of the folder before loading says it first, in a box over the
        // splash; the banner of unsaved files says it again for the writes that fail.
        QVERIFY2(!notices.isEmpty() && notices.first().kind == QStringLiteral("box")
                     && notices.first().text.contains(cause),
                 qPrintable(notices.isEmpty() ? QStringLiteral("no notice") : notices.first().text));
        QStringList told;
        // The key is kind and text together: the same text may come once as a box and once as a
        // banner, but not twice in one kind.
        QSet<QString> texts;
        for (const Notice &notice : notices) {
            // The program must reach the end of its start-up even though it can save nothing.
            QVERIFY2(notice.kind != QStringLiteral("failed"), qPrintable(notice.title));
            QVERIFY2(!texts.contains(notice.kind + notice.text), qPrintable(notice.text));
            texts.insert(notice.kind + notice.text);
            if ((notice.kind == QStringLiteral("banner") || notice.kind == QStringLiteral("box"))
                && notice.text.contains(cause))
                told.append(notice.text);
        }
        QVERIFY2(!told.isEmpty(), qPrintable(QStringLiteral("%1 notices").arg(notices.size())));
        // Each text that names the cause must also tell the user to restart.
        for (const QString &text : std::as_const(told))
            QVERIFY2(text.contains(QStringLiteral("restart")), qPrintable(text));
    }
    // The file in the way belongs to the user and must not be replaced by a folder.
    QCOMPARE(readBytes(blocker), QByteArray("not a folder"));
}

void TestRecoveryEndToEnd::readOnlyDataFolder()
{
#ifdef Q_OS_UNIX
    // For root the folder would stay writable, and the expected notice would not come.
    if (::geteuid() == 0)
        QSKIP("runs as root, for whom permission bits do not bind; the read-only message is covered by "
              "TestSaveFailure");
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = dataFolder(root.path());
    // The folder is made first and protected afterwards, so the program finds it in place but can
    // create nothing in it.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const QList<Notice> notices = runApplication(root.path(), root.path() + QStringLiteral("/data"));
    // Given back before the first check, because a failing check returns at once and would leave a
    // protected folder for the removal of the temporary one.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // One cause, one notice, however many files could not be written.
    QCOMPARE(notices.size(), 1);
    QVERIFY2(notices.first().text.contains(QStringLiteral("The data folder %1 is read-only").arg(folder)),
             qPrintable(notices.first().text));
#else
    QSKIP("permission bits are a Unix test here");
#endif
}

void TestRecoveryEndToEnd::secondInstance()
{
    // This test holds the folder as a running program does; the application must
    // say so and end without writing a single file there.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = dataFolder(root.path());
    QVERIFY(QDir().mkpath(folder));
    // The path comes from the program's own table, so both sides contend for the same file.
    QLockFile held(DataFileTable::pathIn(folder, DataFile::DataFolderLock));
    // The lock names this test's process, which is running, so the application cannot take it for
    // a stale one. A wait of 0 makes a taken lock fail at once.
    QVERIFY(held.tryLock(0));
    const QList<Notice> notices = runApplication(root.path(), root.path() + QStringLiteral("/data"));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().title, QStringLiteral("Quorvane is already running"));
    QVERIFY2(notices.first().text.contains(folder), qPrintable(notices.first().text));
    // Hidden files are listed too. The lock must be the only entry, so not even a temporary file
    // may have been left.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{DataFileTable::fileName(DataFile::DataFolderLock)});
    // Unlocking also removes the lock file.
    held.unlock();
    // Once the first program has ended, the folder is free again.
    QVERIFY(runApplication(root.path(), root.path() + QStringLiteral("/data")).isEmpty());
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/ingredients.json")));
}

// Builds a lock file whose process has ended and expects a start that takes the folder over
// without a word.
void TestRecoveryEndToEnd::staleLock()
{
    // A lock left by a program that was killed names a process that no longer runs.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = dataFolder(root.path());
    const QString lock = DataFileTable::pathIn(folder, DataFile::DataFolderLock);
    QProcess ended;
    // A short-lived process supplies an id that was really in use and no longer is once it has
    // finished.
    ended.start(QStringLiteral("sleep"), {QStringLiteral("0.2")});
    QVERIFY(ended.waitForStarted(10000));
    // Taken while it runs: a finished QProcess no longer knows its id.
    const qint64 endedPid = ended.processId();
    QVERIFY(endedPid > 0);
    QVERIFY(ended.waitForFinished(10000));
    QVERIFY(QDir().mkpath(folder));
    QByteArray content;
    {
        // A real lock file's content, with the process id of one that has ended.
        QLockFile real(lock);
        QVERIFY(real.tryLock(0));
        // Read while the lock is held, since unlock() deletes the file.
        content = readBytes(lock);
        real.unlock();
    }
    // The exchange below cuts at the first line break. Without one indexOf gives -1 and the old id
    // would stay in the text.
    QVERIFY(content.contains('\n'));
    // Only the first line, the process id, is exchanged: "1234" and the lines after it become the
    // ended id and the same lines. The rest stays as QLockFile wrote it on this machine.
    QVERIFY(writeBytes(lock, QByteArray::number(endedPid) + content.mid(content.indexOf('\n'))));
    const QList<Notice> notices = runApplication(root.path(), root.path() + QStringLiteral("/data"));
    QVERIFY2(notices.isEmpty(), qPrintable(notices.value(0).title + QLatin1Char(' ') + notices.value(0).text));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/ingredients.json")));
    // Released at exit.
    QVERIFY(!QFileInfo::exists(lock));
}

void TestRecoveryEndToEnd::pendingRestoreFlag_data()
{
    QTest::addColumn<QByteArray>("content");
    // Whether the stock ledger must show a restore after the start; `said` is the text a notice
    // must contain, or empty for a quiet start.
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<QString>("said");
    QTest::addRow("written by a restore, said by its box") << QByteArray("1") << true << QString();
    // Stopped after its last file, before its box: the start says it.
    QTest::addRow("written by a restore, never said") << QByteArray("restored old backup.zip") << true
                                                      << QStringLiteral("The backup \"old backup.zip\" was restored");
    // An empty flag and one with unknown text count as no restore: nothing in the ledger, nothing
    // said.
    QTest::addRow("empty") << QByteArray() << false << QString();
    QTest::addRow("other text") << QByteArray("yes please") << false << QString();
}

// Starts once with a catalog and a flag file, then checks the notice, the flag and the stock
// ledger.
void TestRecoveryEndToEnd::pendingRestoreFlag()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, recorded);
    QFETCH(QString, said);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = dataFolder(root.path());
    // Index 1 is ingredients.json, so the order of the rows in initTestCase must keep it there.
    QVERIFY(writeBytes(folder + QStringLiteral("/ingredients.json"), m_files.at(1).sound));
    const QString flag = DataFileTable::pathIn(folder, DataFile::PendingInventoryRestore);
    QVERIFY(writeBytes(flag, content));
    const QList<Notice> notices = runApplication(root.path(), root.path() + QStringLiteral("/data"));
    QCOMPARE(notices.size(), said.isEmpty() ? 0 : 1);
    if (!said.isEmpty())
        QVERIFY2(notices.first().text.contains(said), qPrintable(notices.first().text));
    // Read once either way: a flag that is no restore's is dropped, not kept for every start.
    QVERIFY(!QFileInfo::exists(flag));
    // An absent or unreadable lot file ends up as an empty list here, which counts as no restore.
    const QJsonArray ledger = QJsonDocument::fromJson(readBytes(folder + QStringLiteral("/inventory_lots.json")))
                                  .object()
                                  .value(QStringLiteral("inventoryTransactions"))
                                  .toArray();
    // Each comparison adds 1 or 0, so this counts the ledger entries whose type speaks of a
    // restore, in any letter case.
    int restores = 0;
    for (const QJsonValue &entry : ledger)
        restores += entry.toObject().value(QStringLiteral("transactionType")).toString().contains(
            QStringLiteral("estore"), Qt::CaseInsensitive);
    // Exactly one entry for a real flag, so a restore recorded twice fails too.
    QCOMPARE(restores, recorded ? 1 : 0);
}

// The test itself needs no GUI; the application it starts is a separate process with the offscreen
// platform. The moc output follows because the class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestRecoveryEndToEnd)
#include "TestRecoveryEndToEnd.moc"
