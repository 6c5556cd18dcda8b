/*
 * Checks when a debounce timer fires, mostly against a manual clock, so that deadlines can be
 * tested to the millisecond without waiting. A small step language describes the timelines, and
 * one test interprets it. The remaining tests cover what a timeline cannot show: a zero interval
 * fired by the event loop, the real clock, and a timeout handler that destroys or creates other
 * timers. A manual clock has to be installed before the timer that is to follow it.
 */
#include "platform/DebounceTimer.h"
#include "platform/Clock.h"

#include <QSignalSpy>
#include <QtTest>

#include <chrono>
#include <memory>

using namespace std::chrono_literals;

class TestDebounceTimer : public QObject
{
    Q_OBJECT

private slots:
    // Also runs after a failed check. The clocks are locals of the tests, so the pointer to one
    // must not stay in use for the next test.
    void cleanup() { Clock::setInstance(nullptr); }

    void timelineOnAManualClock_data();
    void timelineOnAManualClock();
    void zeroIntervalFiresOnTheNextTurn();
    void firesOnTheSystemClock();
    void handlerMayDestroyAnotherDueTimer();
};

void TestDebounceTimer::timelineOnAManualClock_data()
{
    // Steps: "i<ms>" sets the interval, "s" starts, "x" stops, "+<ms>" moves the
    // clock, "=<n>" expects n timeouts so far, "a"/"n" expect active/idle.
    QTest::addColumn<QString>("steps");
    QTest::addRow("fires when the interval has passed") << "i100 s a +99 =0 a +1 =1 n";
    // Starts at 0, 60 and 120 ms; the last one puts the deadline at 220. At 219 nothing has fired,
    // at 220 the timer fires once.
    QTest::addRow("every start moves the deadline") << "i100 s +60 s +60 s +99 =0 +1 =1";
    QTest::addRow("fires once however far the clock jumps") << "i100 s +100000 =1 +100000 =1 n";
    QTest::addRow("fires again after a new start") << "i100 s +100 =1 s +99 =1 +1 =2";
    QTest::addRow("stop cancels") << "i100 s +50 x n +1000 =0";
    // At 90 ms the interval changes to 50, so the deadline moves from 100 to 140: idle at 139,
    // fired at 140.
    QTest::addRow("a new interval starts a running timer over") << "i100 s +90 i50 a +49 =0 +1 =1";
    QTest::addRow("a new interval leaves an idle timer idle") << "i100 i50 n +1000 =0";
    // The deadline is the present moment, so moving the clock by 0 is enough to fire it.
    QTest::addRow("negative interval counts as zero") << "i-5 s a +0 =1 n";
}

void TestDebounceTimer::timelineOnAManualClock()
{
    QFETCH(QString, steps);
    ManualClock clock;
    Clock::setInstance(&clock);
    DebounceTimer timer;
    QSignalSpy fired(&timer, &DebounceTimer::timeout);
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        // Steps without a number give 0 here, which their cases ignore; "i-5" gives -5.
        const int value = step.mid(1).toInt();
        switch (step.at(0).toLatin1()) {
        case 'i':
            timer.setInterval(std::chrono::milliseconds(value));
            break;
        case 's':
            timer.start();
            break;
        case 'x':
            timer.stop();
            break;
        case '+':
            clock.advanceMs(value);
            // Nothing may be left for the event loop: the clock alone decides.
            QCoreApplication::processEvents();
            break;
        case '=':
            QVERIFY2(fired.count() == value, qPrintable(QStringLiteral("%1 timeouts at step %2, expected %3")
                                                            .arg(fired.count())
                                                            .arg(step)
                                                            .arg(value)));
            break;
        case 'a':
            QVERIFY2(timer.isActive(), qPrintable(step));
            break;
        case 'n':
            QVERIFY2(!timer.isActive(), qPrintable(step));
            break;
        default:
            QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(step)));
        }
    }
}

// No interval is set and the clock never moves. start() must not emit by itself, and the timeout
// comes once the event loop runs.
void TestDebounceTimer::zeroIntervalFiresOnTheNextTurn()
{
    ManualClock clock;
    Clock::setInstance(&clock);
    DebounceTimer timer;
    QSignalSpy fired(&timer, &DebounceTimer::timeout);
    timer.start();
    QCOMPARE(timer.interval(), 0);
    QCOMPARE(fired.count(), 0);
    QTRY_COMPARE(fired.count(), 1);
    QVERIFY(!timer.isActive());
}

void TestDebounceTimer::firesOnTheSystemClock()
{
    DebounceTimer timer;
    timer.setInterval(20ms);
    QSignalSpy fired(&timer, &DebounceTimer::timeout);
    timer.start();
    QVERIFY(timer.isActive());
    // The long limit only bounds a failure; the check returns as soon as the timer has fired.
    QTRY_COMPARE_WITH_TIMEOUT(fired.count(), 1, 20000);
    QVERIFY(!timer.isActive());
}

// Both timers fall due in the same move of the clock, and the first one's handler deletes the
// second. The clock must then neither call the deleted timer nor lose the one created in the
// handler.
void TestDebounceTimer::handlerMayDestroyAnotherDueTimer()
{
    ManualClock clock;
    Clock::setInstance(&clock);
    DebounceTimer first;
    auto second = std::make_unique<DebounceTimer>();
    first.setInterval(10ms);
    second->setInterval(10ms);
    int secondFired = 0;
    connect(second.get(), &DebounceTimer::timeout, this, [&secondFired] { ++secondFired; });
    std::unique_ptr<DebounceTimer> third;
    connect(&first, &DebounceTimer::timeout, this, [&] {
        second.reset();
        // A timer made while the clock is being moved starts from the new time.
        third = std::make_unique<DebounceTimer>();
        third->setInterval(10ms);
        third->start();
    });
    // Started before the second, so that its handler runs while the second is still waiting to
    // fire.
    first.start();
    second->start();
    clock.advanceMs(10);
    QVERIFY(!second);
    QCOMPARE(secondFired, 0);
    QVERIFY(third && third->isActive());
    QSignalSpy thirdFired(third.get(), &DebounceTimer::timeout);
    // The third timer was started at 10 ms and is due at 20: nothing at 19, one timeout at 20.
    clock.advanceMs(9);
    QCOMPARE(thirdFired.count(), 0);
    clock.advanceMs(1);
    QCOMPARE(thirdFired.count(), 1);
}

QTEST_GUILESS_MAIN(TestDebounceTimer)
#include "TestDebounceTimer.moc"
