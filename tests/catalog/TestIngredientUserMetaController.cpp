/*
 * Drives the controller that changes user marks on catalog rows (favourite, hidden, owned, usage)
 * and saves them. Before each test, init builds a fresh catalog, an empty store and a new
 * controller, bound together with a file path in a temporary folder. A change goes from the
 * controller into the row and the store, then to the file, and is announced by a signal. The tests
 * therefore look at all four places, and also at failed saves, missing bindings and a replaced
 * write runner.
 */
#include "support/CatalogFixtures.h"
#include "support/LogCapture.h"

#include "catalog/IngredientUsageTracker.h"
#include "catalog/IngredientUserMetaController.h"
#include "catalog/IngredientUserMetaStore.h"
#include "platform/Clock.h"
#include "platform/DiagnosticSwitches.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

using CatalogFixtures::readBytes;

namespace {

Ingredient rowWithId(const QString &id, bool userAdded = false)
{
    Ingredient r;
    r.id = id;
    r.name = id;
    r.userAdded = userAdded;
    return r;
}

} // namespace

class TestIngredientUserMetaController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // The global clock points at the m_clock member, so it is detached before this object and its
    // clock are destroyed.
    void cleanupTestCase() { Clock::setInstance(nullptr); }
    void init();
    void settingTheCurrentValueWritesNothing();
    void flagsAreSavedAndAnnounced_data();
    void flagsAreSavedAndAnnounced();
    void userCreatedRowsStayOwned();
    void acquireSkipsRowsAlreadyOwned();
    void batchIdsAreNormalized();
    void usageCounting_data();
    void usageCounting();
    void unboundController();
    void forgetRemovesEntryOfGoneRow();
    void failedSaveIsReported();
    void writesGoThroughTheRunner_data();
    void writesGoThroughTheRunner();
    void writeJobHoldsACopyOfTheStore();

private:
    // The controller receives plain pointers to these members, so they must outlive it and stay at
    // the same address.
    void bindAll() { m_controller->bind(&m_catalog, &m_store, &m_tracker, m_path); }
    QString storedFile() const { return QString::fromUtf8(readBytes(m_path)); }

    QTemporaryDir m_dir;
    ManualClock m_clock;
    QString m_path;
    IngredientCatalog m_catalog;
    IngredientUserMetaStore m_store;
    IngredientUsageTracker m_tracker;
    // Declared last so that it is destroyed first, while the catalog, store and tracker it points
    // at still exist.
    std::unique_ptr<IngredientUserMetaController> m_controller;
};

void TestIngredientUserMetaController::initTestCase()
{
    QVERIFY(m_dir.isValid());
    Clock::setInstance(&m_clock);
    // Switches on debug output for the catalog category. acquireSkipsRowsAlreadyOwned later
    // searches the captured log for lines.
    setExtraLogFilterRules(QStringLiteral("qvn.catalog.debug=true"));
}

// Qt Test calls this before every test function and before every data row, so no row sees marks
// left by the one before.
void TestIngredientUserMetaController::init()
{
    m_path = m_dir.filePath(QStringLiteral("meta/ingredient_user_meta.json"));
    // Clears the saved file and also the folder that failedSaveIsReported puts in its place. The
    // parent folder is gone afterwards, so a successful save has to create it again.
    QDir(m_dir.filePath("meta")).removeRecursively();
    // Tests address these rows by index: 0 is Krill_Meal, 1 is hemp_oil, 2 is the user-created
    // my_mix. The capitals in the first id let tests tell the row's own spelling from the one
    // passed in.
    m_catalog = {rowWithId("Krill_Meal"), rowWithId("hemp_oil"), rowWithId("my_mix", true)};
    m_store.clear();
    m_tracker.bind(&m_catalog, &m_store);
    // A new controller also drops any write runner set by the previous test. Those runners capture
    // local variables by reference and must not be called after their test has ended.
    m_controller = std::make_unique<IngredientUserMetaController>();
    bindAll();
}

void TestIngredientUserMetaController::settingTheCurrentValueWritesNothing()
{
    QSignalSpy changed(m_controller.get(), &IngredientUserMetaController::metaChanged);
    // Asking for the value a row already has counts as success, but causes neither a signal nor a
    // file.
    QVERIFY(m_controller->setFavourite("krill_meal", false));
    QVERIFY(m_controller->setHidden("hemp_oil", false));
    QVERIFY(m_controller->setOwned("hemp_oil", false));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!QFileInfo::exists(m_path));
}

void TestIngredientUserMetaController::flagsAreSavedAndAnnounced_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addRow("favourite") << "favourite";
    QTest::addRow("hidden") << "hidden";
    QTest::addRow("owned") << "owned";
}

void TestIngredientUserMetaController::flagsAreSavedAndAnnounced()
{
    QFETCH(QString, flag);
    QSignalSpy changed(m_controller.get(), &IngredientUserMetaController::metaChanged);
    // The id is passed with blanks and in capitals on purpose: the lookup has to trim it and
    // ignore case for all three flags.
    const auto set = [&](bool value) {
        if (flag == "favourite")
            return m_controller->setFavourite(" KRILL_MEAL ", value);
        if (flag == "hidden")
            return m_controller->setHidden(" KRILL_MEAL ", value);
        return m_controller->setOwned(" KRILL_MEAL ", value);
    };
    QVERIFY(set(true));
    QCOMPARE(changed.count(), 1);
    // The signal carries the id as the catalog row spells it, not as the caller typed it, so
    // listeners can compare it directly with row ids.
    QCOMPARE(changed.first().first().toString(), QStringLiteral("Krill_Meal"));
    IngredientUserMetaStore reread;
    QVERIFY(reread.load(m_path).ok);
    Ingredient krill = rowWithId("krill_meal");
    reread.applyToIngredient(krill);
    QCOMPARE(flag == "favourite" ? krill.favourite : flag == "hidden" ? krill.hidden : krill.owned, true);

    QVERIFY(set(false));
    QCOMPARE(changed.count(), 2);
    // The same object is loaded a second time. The check below relies on load replacing the
    // earlier content instead of adding to it.
    QVERIFY(reread.load(m_path).ok);
    QVERIFY(!reread.find("krill_meal")); // back to empty: the entry is gone

    const OperationStatus missing = m_controller->setFavourite("nothing_here", true);
    QVERIFY(!missing);
    QCOMPARE(missing.code, QStringLiteral("not_found"));
    QCOMPARE(missing.message, QStringLiteral("Ingredient not found: nothing_here"));
}

void TestIngredientUserMetaController::userCreatedRowsStayOwned()
{
    // The refusal depends on the row being userAdded. It is an error with a message for the user,
    // unlike the silent success for an unchanged value further down.
    const OperationStatus refused = m_controller->setOwned("my_mix", false);
    QVERIFY(!refused);
    QCOMPARE(refused.message, QStringLiteral("User-created ingredients cannot be removed from My Ingredients."));
    QSignalSpy changed(m_controller.get(), &IngredientUserMetaController::metaChanged);
    m_catalog[2].owned = true; // as the start-up overlay leaves it
    QVERIFY(m_controller->setOwned("my_mix", true));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!QFileInfo::exists(m_path));
}

void TestIngredientUserMetaController::acquireSkipsRowsAlreadyOwned()
{
    m_catalog[1].owned = true;
    QSignalSpy batch(m_controller.get(), &IngredientUserMetaController::metaBatchChanged);
    LogCapture log;
    // hemp_oil is skipped for its owned flag. my_mix is skipped although this test never sets its
    // flag, because a user-created row counts as owned. With nothing left to change there is no
    // save, no signal and no log line.
    const IngredientUserMetaBatchResult none = m_controller->acquireIngredients({"hemp_oil", "my_mix"});
    QVERIFY(none.persistOk);
    QVERIFY(none.ingredientIds.isEmpty());
    QCOMPARE(batch.count(), 0);
    QVERIFY(log.linesContaining("[INGREDIENT_USER_META]").isEmpty());
    QVERIFY(!QFileInfo::exists(m_path));

    const IngredientUserMetaBatchResult one = m_controller->acquireIngredients({"hemp_oil", "krill_meal"});
    QCOMPARE(one.ingredientIds, QStringList{"Krill_Meal"});
    QCOMPARE(batch.count(), 1);
    QVERIFY(m_catalog[0].owned);
    // Two ids went in and one was already owned, giving count=1. Owned rows are not reported as
    // ignored, hence ignored=0. The capture covers both calls, so a single line fits the silent
    // first one.
    QCOMPARE(log.linesContaining("[INGREDIENT_USER_META] acquireIngredients count=1 ignored=0 persistOk=true")
                 .size(),
             1);
}

void TestIngredientUserMetaController::batchIdsAreNormalized()
{
    // Six ids shrink to three. Both spellings of hemp_oil become one, the empty id vanishes
    // without a report, and "  Ghost " and "ghost" become one unknown id in its first spelling,
    // trimmed. Known ids come back in the row's spelling and the order asked for.
    const IngredientUserMetaBatchResult r =
        m_controller->acquireIngredients({" Hemp_Oil ", "HEMP_OIL", "", "  Ghost ", "ghost", "krill_meal"});
    QCOMPARE(r.ingredientIds, (QStringList{"hemp_oil", "Krill_Meal"}));
    QCOMPARE(r.ignoredIds, QStringList{"Ghost"});
    QVERIFY(r.persistOk);
}

void TestIngredientUserMetaController::usageCounting_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addRow("first use") << 0 << 1;
    // At the top of the 32-bit range the count stays put, because adding one would overflow a
    // signed integer.
    QTest::addRow("maximum stays") << std::numeric_limits<qint32>::max() << std::numeric_limits<qint32>::max();
    // A negative count is set to 0 and the use itself is not added: -3 becomes 0, neither 1 nor
    // -2.
    QTest::addRow("negative is reset") << -3 << 0;
}

void TestIngredientUserMetaController::usageCounting()
{
    QFETCH(int, before);
    QFETCH(int, after);
    m_catalog[1].usageCount = before;
    QSignalSpy batch(m_controller.get(), &IngredientUserMetaController::metaBatchChanged);
    const OperationStatus used = m_controller->recordIngredientUse("hemp_oil");
    QVERIFY2(used.ok, qPrintable(used.message));
    QCOMPARE(m_catalog[1].usageCount, after);
    // The exact time can be demanded because the controller reads the manual clock installed in
    // initTestCase, which nothing advances here.
    QCOMPARE(m_catalog[1].lastUsedAt, m_clock.currentUtc());
    // Using an ingredient also marks it as owned, although the test never acquired it.
    QVERIFY(m_catalog[1].owned);
    QCOMPARE(batch.count(), 1);
    QCOMPARE(m_store.find("hemp_oil")->usageCount, after);

    const OperationStatus ghost = m_controller->recordIngredientUse("ghost");
    QVERIFY(!ghost);
    QCOMPARE(ghost.code, QStringLiteral("not_found"));
}

void TestIngredientUserMetaController::unboundController()
{
    IngredientUserMetaController unbound;
    QSignalSpy failed(&unbound, &IngredientUserMetaController::persistFailed);
    // Without a catalog every id is simply unknown, so the caller gets the ordinary not-found
    // answer rather than a binding error.
    const OperationStatus missing = unbound.setFavourite("krill_meal", true);
    QVERIFY(!missing);
    QCOMPARE(missing.message, QStringLiteral("Ingredient not found: krill_meal"));

    const IngredientUserMetaBatchResult acquired = unbound.acquireIngredients({"krill_meal"});
    QCOMPARE(acquired.ignoredIds, QStringList{"krill_meal"});
    // Nothing was changed, so there was nothing to save, and the batch does not count as a failed
    // save.
    QVERIFY(acquired.persistOk);

    const IngredientUserMetaBatchResult used = unbound.recordIngredientUses({"a", " A ", "b"}, 3);
    QVERIFY(!used.persistOk);
    QCOMPARE(used.diagnostic, QStringLiteral("Usage tracker is not bound."));
    // Ids are trimmed and merged before the missing tracker is noticed, so "a" and " A " are
    // reported once.
    QCOMPARE(used.ignoredIds, (QStringList{"a", "b"}));
    // Only the usage call has raised persistFailed so far; the two calls before it merely reported
    // unknown ids.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.last().first().toString(), QStringLiteral("Usage tracker is not bound."));

    const OperationStatus forgot = unbound.forgetIngredient("krill_meal");
    QVERIFY(!forgot);
    QCOMPARE(forgot.message, QStringLiteral("Ingredient user meta store is not bound."));
    const OperationStatus notBound = unbound.persist();
    QVERIFY(!notBound);
    QCOMPARE(notBound.message, QStringLiteral("Ingredient user meta store is not bound."));

    // Everything is bound now except a usable path. A path made of blanks is treated like an empty
    // one.
    unbound.bind(&m_catalog, &m_store, &m_tracker, QStringLiteral("  "));
    const OperationStatus noPath = unbound.persist();
    QVERIFY(!noPath);
    QCOMPARE(noPath.message, QStringLiteral("Ingredient user meta path is empty."));
}

void TestIngredientUserMetaController::forgetRemovesEntryOfGoneRow()
{
    Ingredient gone = rowWithId("old_mix", true);
    gone.favourite = true;
    // Puts an entry into the store for a row the catalog does not have, as after an ingredient has
    // been deleted.
    m_store.setEntry(gone, IngredientUserMeta::fromIngredient(gone));
    // A save writes the whole store, so changing krill_meal also brings the old_mix entry into the
    // file.
    QVERIFY(m_controller->setFavourite("krill_meal", true));
    QVERIFY(storedFile().contains("old_mix"));

    QSignalSpy changed(m_controller.get(), &IngredientUserMetaController::metaChanged);
    QVERIFY(m_controller->forgetIngredient("Old_Mix"));
    QCOMPARE(changed.count(), 1);
    // No row is left to supply a spelling, so the signal repeats the id as it was passed in.
    QCOMPARE(changed.first().first().toString(), QStringLiteral("Old_Mix"));
    QVERIFY(!storedFile().contains("old_mix"));
    QVERIFY(storedFile().contains("krill_meal"));

    // Here the row still exists and its marks were set directly on it, without a store entry.
    // Forgetting must reset the row as well, or its old marks would still show.
    m_catalog[1].hidden = true;
    m_catalog[1].usageCount = 4;
    QVERIFY(m_controller->forgetIngredient("hemp_oil"));
    QVERIFY(!m_catalog[1].hidden);
    QCOMPARE(m_catalog[1].usageCount, 0);
}

void TestIngredientUserMetaController::failedSaveIsReported()
{
    // A folder where the file should be: every save fails.
    QVERIFY(QDir().mkpath(m_path));
    QSignalSpy failed(m_controller.get(), &IngredientUserMetaController::persistFailed);
    QSignalSpy changed(m_controller.get(), &IngredientUserMetaController::metaChanged);
    QSignalSpy batch(m_controller.get(), &IngredientUserMetaController::metaBatchChanged);
    const OperationStatus failedSave = m_controller->setFavourite("hemp_oil", true);
    QVERIFY(!failedSave);
    QCOMPARE(failedSave.code, QStringLiteral("save_failed"));
    // The message names the file and the system's reason, and what to do.
    const QString expected = failedSave.message;
    QVERIFY2(expected.startsWith(m_path + QStringLiteral(" could not be saved: ")), qPrintable(expected));
    QVERIFY2(expected.contains(QStringLiteral("your next change is then saved again")), qPrintable(expected));
    // The signal and the returned status carry the same text, and one failed save is announced
    // once.
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().first().toString(), expected);
    // A single-flag change whose save failed is not announced through metaChanged; persistFailed
    // takes its place.
    QCOMPARE(changed.count(), 0);
    // The change stays pending in the row and the store for the next successful save.
    QVERIFY(m_catalog[1].favourite);
    QVERIFY(m_store.find("hemp_oil")->favourite);

    const IngredientUserMetaBatchResult r = m_controller->acquireIngredients({"krill_meal"});
    QVERIFY(!r.persistOk);
    // The text equals the one for hemp_oil because it names the file and the reason, not the
    // ingredient.
    QCOMPARE(r.diagnostic, expected);
    // Unlike metaChanged above, the batch signal is sent even though the save failed. Listeners to
    // it must check persistOk in the result or persistFailed.
    QCOMPARE(batch.count(), 1);
}

void TestIngredientUserMetaController::writesGoThroughTheRunner_data()
{
    QTest::addColumn<bool>("runs");
    QTest::addColumn<QString>("refusalCode");
    QTest::addColumn<QString>("code");
    QTest::addRow("runner writes") << true << QString() << QString();
    // This code reaches the caller unchanged, so it can be told apart from a plain write error.
    // The code in the next row is turned into the general save_failed.
    QTest::addRow("writes sealed after a restore") << false << "writes_sealed" << "writes_sealed";
    QTest::addRow("write failed") << false << "file_commit_failed" << "save_failed";
}

void TestIngredientUserMetaController::writesGoThroughTheRunner()
{
    QFETCH(bool, runs);
    QFETCH(QString, refusalCode);
    QFETCH(QString, code);
    int calls = 0;
    // The runner decides whether the file gets written: it either runs the job and returns its
    // status, or returns a refusal without touching the job.
    m_controller->setWriteRunner([&](FileWriteJob job) {
        ++calls;
        return runs ? job() : OperationStatus::failure(refusalCode, QStringLiteral("refused by the runner"));
    });
    QSignalSpy failed(m_controller.get(), &IngredientUserMetaController::persistFailed);
    QSignalSpy changed(m_controller.get(), &IngredientUserMetaController::metaChanged);

    const OperationStatus status = m_controller->setFavourite("hemp_oil", true);
    QCOMPARE(calls, 1);
    QCOMPARE(status.ok, runs);
    QCOMPARE(status.code, code);
    // After a refusal no file may exist. The controller must not fall back to writing the file
    // itself.
    QCOMPARE(QFileInfo::exists(m_path), runs);
    QCOMPARE(changed.count(), runs ? 1 : 0);
    QCOMPARE(failed.count(), runs ? 0 : 1);
    if (!runs) {
        QVERIFY2(status.message.contains(QStringLiteral("refused by the runner")), qPrintable(status.message));
        QCOMPARE(failed.first().first().toString(), status.message);
    }
}

void TestIngredientUserMetaController::writeJobHoldsACopyOfTheStore()
{
    // The runner keeps the job to run it later, as a writer thread does.
    QList<FileWriteJob> queued;
    m_controller->setWriteRunner([&queued](FileWriteJob job) {
        queued.append(std::move(job));
        // Success here only means the job was accepted. The controller then treats the change as
        // saved, although no file exists yet.
        return OperationStatus::success();
    });
    QVERIFY(m_controller->setFavourite("hemp_oil", true));
    QVERIFY(m_controller->setHidden("krill_meal", true));
    // Each change hands over its own job; the two are not merged.
    QCOMPARE(queued.size(), 2);

    // The first job writes what the store held when it was handed over, not the later change.
    QVERIFY(queued.at(0)().ok);
    IngredientUserMetaStore reread;
    QVERIFY(reread.load(m_path).ok);
    QVERIFY(reread.find("hemp_oil") && reread.find("hemp_oil")->favourite);
    QVERIFY(!reread.find("krill_meal"));
    // Each job writes a complete store, so jobs must run in the order they were handed over. The
    // second holds both marks; run in reverse, the first would overwrite it and krill_meal would
    // be lost from the file.
    QVERIFY(queued.at(1)().ok);
    QVERIFY(reread.load(m_path).ok);
    QVERIFY(reread.find("krill_meal") && reread.find("krill_meal")->hidden);
}

QTEST_GUILESS_MAIN(TestIngredientUserMetaController)
#include "TestIngredientUserMetaController.moc"
