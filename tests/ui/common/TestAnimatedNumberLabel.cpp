/*
 * Tests a label that counts from its stored value to a target, with time moved by hand instead of
 * by the wall clock. Each test gets a new driver, while the clock runs on across tests; that works
 * because the driver measures from the moment it starts. Labels live inside a test body, so they
 * are gone before cleanup() removes the driver.
 */
#include "ManualAnimationDriver.h"

#include "ui/common/AnimatedNumberLabel.h"

#include <QtTest>

class TestAnimatedNumberLabel : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_driver.reset(new ManualAnimationDriver(m_clock)); }
    void cleanup() { m_driver.reset(); }

    void countsToTheTarget()
    {
        AnimatedNumberLabel label;
        label.animateTo(100.0, 1000);
        m_driver->advanceMs(500);
        const double halfway = label.text().toDouble();
        // At half the duration a linear count would show 50, so the text must already be past it:
        // the count starts fast and slows down.
        QVERIFY2(halfway > 50.0 && halfway < 100.0, qPrintable(label.text()));
        // The stored value stays at the start until the count finishes; only the text moves.
        QCOMPARE(label.value(), 0.0);
        m_driver->advanceMs(600);
        QCOMPARE(label.text(), QStringLiteral("100.00"));
        QCOMPARE(label.value(), 100.0);
    }

    void formatterShapesTheText()
    {
        AnimatedNumberLabel label;
        label.animateTo(12.5, 200, [](double v) { return QStringLiteral("%1 g").arg(v, 0, 'f', 1); });
        m_driver->advanceMs(300);
        QCOMPARE(label.text(), QStringLiteral("12.5 g"));
    }

    void restartBeginsAtTheLastReachedValue()
    {
        AnimatedNumberLabel label;
        label.animateTo(10.0, 100);
        m_driver->advanceMs(200);
        QCOMPARE(label.value(), 10.0);

        label.animateTo(110.0, 1000);
        m_driver->advanceMs(500);
        QVERIFY(label.text().toDouble() > 60.0);
        label.animateTo(0.0, 1000);
        // After 1 of 1000 ms the text must still be close to its start. Continuing from the number
        // on screen would show something near 60 or more.
        m_driver->advanceMs(1);
        // Starts from 10, the value stored before the interrupted count, not from
        // the number on screen.
        const double shown = label.text().toDouble();
        QVERIFY2(shown <= 10.0 && shown > 9.0, qPrintable(label.text()));
        m_driver->advanceMs(1100);
        QCOMPARE(label.value(), 0.0);
        QCOMPARE(label.text(), QStringLiteral("0.00"));
    }

    // Counting to the value already stored moves nothing; the label must still show it.
    void countToTheStoredValueShowsIt_data()
    {
        QTest::addColumn<bool>("interrupted");
        QTest::addRow("first count to zero") << false;
        QTest::addRow("back to the stored value during a count") << true;
    }

    void countToTheStoredValueShowsIt()
    {
        QFETCH(bool, interrupted);
        const auto ml = [](double v) { return QStringLiteral("%1 ml").arg(v, 0, 'f', 0); };
        AnimatedNumberLabel label;
        if (interrupted) {
            label.animateTo(30.0, 100, ml);
            m_driver->advanceMs(200);
            label.animateTo(80.0, 1000, ml);
            m_driver->advanceMs(500);
            // Proves the text has moved away from "30 ml", so the final comparison cannot pass on
            // a leftover.
            QVERIFY(label.text() != QStringLiteral("30 ml"));
            label.animateTo(30.0, 300, ml);
        } else {
            label.animateTo(0.0, 300, ml);
        }
        m_driver->advanceMs(400);
        QCOMPARE(label.text(), interrupted ? QStringLiteral("30 ml") : QStringLiteral("0 ml"));
    }

private:
    // Declared before the driver, which keeps a reference to it, so it is destroyed after the
    // driver.
    ManualClock m_clock;
    std::unique_ptr<ManualAnimationDriver> m_driver;
};

QTEST_MAIN(TestAnimatedNumberLabel)
#include "TestAnimatedNumberLabel.moc"
