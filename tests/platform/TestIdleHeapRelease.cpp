/*
 * Checks that the callback of IdleHeapRelease runs once per pause after work, without real
 * waiting. Each data row is a short script: the test sends events to a watched object and moves a
 * ManualClock, installed as the global clock, then compares a running count of callbacks. Noted
 * work, keys, clicks and wheel turns restart the wait; a bare mouse move does not.
 */
#include "platform/IdleHeapRelease.h"
#include "platform/Clock.h"

#include <QtTest>

class TestIdleHeapRelease : public QObject
{
    Q_OBJECT

private slots:
    // Drops the pointer to the ManualClock on the test function's stack, also after a check that
    // returned early.
    void cleanup() { Clock::setInstance(nullptr); }

    void releasesOncePerPauseAfterWork_data();
    void releasesOncePerPauseAfterWork();
};

void TestIdleHeapRelease::releasesOncePerPauseAfterWork_data()
{
    // Steps: "w" work noted by the caller, "k"/"c"/"r" a key press, a click, a wheel turn
    // on the watched object, "v" the mouse moved over it, "+<ms>" the clock moved,
    // "q" moved by the quiet interval, "q-<ms>" by that much less, "=<n>" releases so far.
    QTest::addColumn<QString>("steps");
    QTest::addRow("nothing is released before any work") << "+100000 =0";
    // The last key comes at 2000 ms, so q-1 and +1 end exactly one interval after it; a wait
    // counted from the first key would already have released at =0.
    QTest::addRow("once, a quiet interval after the last key of a burst")
        << "k +1000 k +1000 k q-1 =0 +1 =1 +100000 =1";
    QTest::addRow("not while clicks and wheel turns keep coming") << "c q-500 r q-500 c q-500 k q-500 =0 +500 =1";
    // At =0 the key is one millisecond short of a full interval ago; had the move restarted the
    // wait, +1 would release nothing.
    QTest::addRow("a mouse that only moves does not hold it back") << "k +1000 v q-1001 =0 +1 =1";
    QTest::addRow("a mouse that only moves starts nothing") << "v +100000 =0";
    // The second w of the last pause comes 10 ms after the first, so q-10 completes the interval
    // of the first but not its own; 10 ms more do.
    QTest::addRow("each pause after work releases once more") << "w q =1 k q =2 w +10 w q-10 =2 +10 =3";
}

void TestIdleHeapRelease::releasesOncePerPauseAfterWork()
{
    QFETCH(QString, steps);
    ManualClock clock;
    Clock::setInstance(&clock);
    int releases = 0;
    IdleHeapRelease idle(nullptr, [&releases] { ++releases; });
    QObject watched;
    idle.watchInputOf(&watched);
    const auto send = [&watched](QEvent::Type type) {
        QEvent event(type);
        QCoreApplication::sendEvent(&watched, &event);
    };
    // Steps are parted by exactly one space: a second one would give an empty step, and step.at(0)
    // needs a character.
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        const int value = step.mid(1).toInt();
        switch (step.at(0).toLatin1()) {
        case 'w':
            idle.noteWork();
            break;
        case 'k':
            send(QEvent::KeyPress);
            break;
        case 'c':
            send(QEvent::MouseButtonPress);
            break;
        case 'r':
            send(QEvent::Wheel);
            break;
        case 'v':
            send(QEvent::MouseMove);
            break;
        case 'q':
            clock.advanceMs(IdleHeapRelease::kQuietInterval.count() + (step.size() > 1 ? step.mid(1).toInt() : 0));
            QCoreApplication::processEvents();
            break;
        case '+':
            clock.advanceMs(value);
            QCoreApplication::processEvents();
            break;
        case '=':
            QVERIFY2(releases == value,
                     qPrintable(QStringLiteral("%1 releases at step %2, expected %3").arg(releases).arg(step).arg(value)));
            break;
        default:
            QFAIL(qPrintable(QStringLiteral("unknown step %1").arg(step)));
        }
    }
}

QTEST_GUILESS_MAIN(TestIdleHeapRelease)
#include "TestIdleHeapRelease.moc"
