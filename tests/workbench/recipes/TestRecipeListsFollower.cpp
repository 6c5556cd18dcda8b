#include "workbench/recipes/RecipeListsFollower.h"

#include "platform/Clock.h"
#include "session/AppSession.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The pages that show the recipes second hand hear of a change of the lists once it settles:
// a stream of edits is one, and nothing is heard while the session still loads.

namespace {

RecipeFamily family(const QString &name)
{
    RecipeVersion version;
    version.versionNumber = 1;
    version.name = name;
    version.isActive = true;
    RecipeFamily family;
    family.familyName = name;
    family.versions = {version};
    return family;
}

} // namespace

class TestRecipeListsFollower : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aStreamOfChangesSettlesOnce_data();
    void aStreamOfChangesSettlesOnce();
    void nothingSettlesWhileTheSessionLoads();
    void aFlushSettlesWhatWaitsOnly();

private:
    ManualClock m_clock;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppSession> m_session;
};

void TestRecipeListsFollower::init()
{
    Clock::setInstance(&m_clock);
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_session = std::make_unique<AppSession>();
    m_session->setDataDirectory(m_dir->path());
}

void TestRecipeListsFollower::cleanup()
{
    m_session.reset();
    m_dir.reset();
    Clock::setInstance(nullptr);
}

void TestRecipeListsFollower::aStreamOfChangesSettlesOnce_data()
{
    QTest::addColumn<bool>("lab");
    QTest::newRow("My Recipes") << false;
    QTest::newRow("Recipe Lab") << true;
}

void TestRecipeListsFollower::aStreamOfChangesSettlesOnce()
{
    QFETCH(bool, lab);
    m_session->loadAll();
    QVERIFY(m_session->isLoaded());
    RecipeListsFollower follower(m_session.get());
    QSignalSpy settled(&follower, &RecipeListsFollower::listsSettled);
    const auto change = [&](const QList<RecipeFamily> &families) {
        if (lab)
            m_session->setLabRecipeFamilies(families);
        else
            m_session->setRecipeFamilies(families);
    };

    // Three edits 150 ms apart: each moves the wait on.
    change({family(QStringLiteral("One"))});
    m_clock.advanceMs(150);
    change({family(QStringLiteral("One")), family(QStringLiteral("Two"))});
    m_clock.advanceMs(150);
    change({family(QStringLiteral("Two"))});
    m_clock.advanceMs(150);
    QCoreApplication::processEvents();
    QCOMPARE(settled.count(), 0);
    QVERIFY(follower.pending());
    // 200 ms after the last one the lists are heard of, once.
    m_clock.advanceMs(50);
    QCoreApplication::processEvents();
    QCOMPARE(settled.count(), 1);
    QVERIFY(!follower.pending());
    m_clock.advanceMs(1000);
    QCoreApplication::processEvents();
    QCOMPARE(settled.count(), 1);
}

void TestRecipeListsFollower::nothingSettlesWhileTheSessionLoads()
{
    QVERIFY(!m_session->isLoaded());
    RecipeListsFollower follower(m_session.get());
    QSignalSpy settled(&follower, &RecipeListsFollower::listsSettled);

    m_session->setRecipeFamilies({family(QStringLiteral("Read while loading"))});
    m_clock.advanceMs(RecipeListsFollower::kDelayMs + 50);
    QCoreApplication::processEvents();

    QCOMPARE(settled.count(), 0);
}

void TestRecipeListsFollower::aFlushSettlesWhatWaitsOnly()
{
    m_session->loadAll();
    RecipeListsFollower follower(m_session.get());
    QSignalSpy settled(&follower, &RecipeListsFollower::listsSettled);

    // Nothing waits: a flush has nothing to settle.
    follower.flush();
    QCOMPARE(settled.count(), 0);
    // A change waits: the flush settles it at once, and the wait it stopped sends nothing later.
    m_session->setRecipeFamilies({family(QStringLiteral("Closing"))});
    m_clock.advanceMs(50);
    follower.flush();
    QCOMPARE(settled.count(), 1);
    m_clock.advanceMs(RecipeListsFollower::kDelayMs);
    QCoreApplication::processEvents();
    QCOMPARE(settled.count(), 1);
}

QTEST_GUILESS_MAIN(TestRecipeListsFollower)
#include "TestRecipeListsFollower.moc"
