#include "support/ui/JourneyWindow.h"

#include "app/ui/MainWindow.h"
#include "support/UpdateChecker.h"
#include "ui/support/AboutTab.h"

#include <QSettings>
#include <QtTest>

/**
 * The newest update manifest a window accepted stays known to the next start: the platform
 * settings keep its issue date, and the next start's checker refuses anything issued before it.
 * Without that, a replayed old manifest would count again after every restart.
 */
class TestMainWindowUpdateIssue : public QObject
{
    Q_OBJECT

private slots:
    void newestIssueDateOutlivesTheWindow();
};

void TestMainWindowUpdateIssue::newestIssueDateOutlivesTheWindow()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    const QDateTime kept(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
    {
        QSettings platform(QStringLiteral("Quorvane"), QStringLiteral("QVN"));
        platform.setValue(QLatin1String(kNewestManifestIssuedAtSetting), QStringLiteral("2026-12-01T10:00:00Z"));
    }
    MainWindow *window = journey.start();
    QVERIFY(window);
    UpdateChecker *checker = window->aboutTab()->updateChecker();
    QCOMPARE(checker->newestIssuedAt(), kept);

    // The check accepted a newer manifest (as `finishManifest` reports it).
    const QDateTime newer = kept.addDays(30);
    emit checker->newestIssuedAtChanged(newer);
    journey.quit();
    {
        QSettings platform(QStringLiteral("Quorvane"), QStringLiteral("QVN"));
        QCOMPARE(platform.value(QLatin1String(kNewestManifestIssuedAtSetting)).toString(),
                 QStringLiteral("2026-12-31T10:00:00Z"));
    }
    window = journey.start();
    QVERIFY(window);
    QCOMPARE(window->aboutTab()->updateChecker()->newestIssuedAt(), newer);
}

QTEST_MAIN(TestMainWindowUpdateIssue)
#include "TestMainWindowUpdateIssue.moc"
