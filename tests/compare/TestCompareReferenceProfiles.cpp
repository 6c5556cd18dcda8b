#include "compare/CompareReferenceProfiles.h"

#include "platform/InstallDataPath.h"
#include "reference/ReferenceProfileLibrary.h"
#include "reference/ReferenceProfileSet.h"
#include "support/FixturePaths.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QStringList idsOf(const QList<ReferenceProfile> &profiles)
{
    QStringList ids;
    for (const ReferenceProfile &profile : profiles)
        ids.append(profile.profileId);
    ids.sort();
    return ids;
}

} // namespace

/*
 * The comparison's reference profiles come from the library the insights tab reads
 * too. Whichever tab opens first reads the built-in folder; the other takes what is
 * there, for a second read would announce a change that is none.
 */
class TestCompareReferenceProfiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void aLibraryAlreadyReadIsNotReadAgain();

private:
    QTemporaryDir m_home;
};

void TestCompareReferenceProfiles::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The user's store lives below a home of this test's own.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setApplicationName(QStringLiteral("TestCompareReferenceProfiles"));
    setInstallDataDirOverride(TestPaths::buildDataDir());
}

void TestCompareReferenceProfiles::aLibraryAlreadyReadIsNotReadAgain()
{
    // The insights tab opened first and read the installed profiles, as it does.
    ReferenceProfileLibrary &library = ReferenceProfileLibrary::instance();
    QVERIFY(library.reload(builtInReferenceProfileDirectory()));
    const QStringList read = idsOf(library.activeProfiles());
    QVERIFY(!read.isEmpty());
    // Each change the library announces makes the insights tab refresh when it next shows.
    QSignalSpy announced(&library, &ReferenceProfileLibrary::libraryChanged);
    const ReferenceProfileSet &profiles = compareReferenceProfileSet();
    QCOMPARE(announced.count(), 0);
    QCOMPARE(idsOf(profiles.profiles), read);
}

QTEST_GUILESS_MAIN(TestCompareReferenceProfiles)
#include "TestCompareReferenceProfiles.moc"
