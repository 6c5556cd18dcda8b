/*
 * Checks how UiScale turns an available screen height into a mode and a mode into ten sizes, and
 * that the static getters follow the current mode. The mode is state shared by the whole process,
 * and the last test changes it through updateFromScreen, so the test of the starting mode has to
 * run first. The height and size tests pass their input explicitly and leave the current mode
 * alone.
 */
#include "ui/common/theme/UiScale.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

using Mode = UiScale::Mode;

class TestUiScale : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slots in the order of their declaration. Placed after
    // updateFromScreenFollowsThePrimaryScreen, this check would depend on the height of the
    // screen.
    void startsNormal()
    {
        QCOMPARE(UiScale::mode(), Mode::Normal);
        QCOMPARE(UiScale::spacing(), 8);
    }

    void modeForAvailableHeight_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<Mode>("expected");
        QTest::addRow("0") << 0 << Mode::Compact;
        QTest::addRow("768") << 768 << Mode::Compact;
        // The limits belong to the smaller mode: 900 is still Compact and 901 is Normal, 1100 is
        // still Normal and 1101 is Large.
        QTest::addRow("900") << 900 << Mode::Compact;
        QTest::addRow("901") << 901 << Mode::Normal;
        QTest::addRow("1080") << 1080 << Mode::Normal;
        QTest::addRow("1100") << 1100 << Mode::Normal;
        QTest::addRow("1101") << 1101 << Mode::Large;
        QTest::addRow("1440") << 1440 << Mode::Large;
    }

    void modeForAvailableHeight()
    {
        QFETCH(int, height);
        QFETCH(Mode, expected);
        QCOMPARE(UiScale::modeForAvailableHeight(height), expected);
    }

    void metrics_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<QList<int>>("expected");
        QTest::addRow("compact") << Mode::Compact
                                 << QList<int>{26, 6, 10, 10, 70, 320, 220, 480, 280, 28};
        QTest::addRow("normal") << Mode::Normal
                                << QList<int>{28, 8, 12, 14, 90, 360, 240, 560, 320, 30};
        QTest::addRow("large") << Mode::Large
                               << QList<int>{30, 10, 16, 18, 110, 400, 260, 640, 360, 32};
        // 7 names no mode, and metricsFor answers with the same numbers as for Normal.
        QTest::addRow("out of range is normal") << static_cast<Mode>(7)
                                                << QList<int>{28, 8, 12, 14, 90, 360, 240, 560, 320, 30};
    }

    void metrics()
    {
        QFETCH(Mode, mode);
        QFETCH(QList<int>, expected);
        const UiScaleMetrics m = UiScale::metricsFor(mode);
        // The order here is the order of the numbers in the table. For Compact, 26 is the control
        // height, 6 the spacing and 28 the row's minimum height.
        const QList<int> actual{m.controlHeight,         m.spacing,
                                m.contentMargin,         m.sectionSpacing,
                                m.largeItemHeight,       m.settingsFieldWidth,
                                m.settingsLabelMaxWidth, m.settingsCardMaxWidth,
                                m.settingsCardMinWidth,  m.settingsRowMinHeight};
        QCOMPARE(actual, expected);
    }

    void updateFromScreenFollowsThePrimaryScreen()
    {
        const QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const Mode expected = UiScale::modeForAvailableHeight(screen->availableGeometry().height());
        // The return value tells whether the mode changed from Normal. An available height of 800
        // gives Compact and true, 1080 gives Normal and false.
        QCOMPARE(UiScale::updateFromScreen(), expected != Mode::Normal);
        QCOMPARE(UiScale::mode(), expected);
        // The screen is the same as a moment ago, so a second call has nothing to change.
        QCOMPARE(UiScale::updateFromScreen(), false);

        const UiScaleMetrics m = UiScale::metricsFor(expected);
        QCOMPARE(UiScale::controlHeight(), m.controlHeight);
        QCOMPARE(UiScale::spacing(), m.spacing);
        QCOMPARE(UiScale::contentMargin(), m.contentMargin);
        QCOMPARE(UiScale::sectionSpacing(), m.sectionSpacing);
        QCOMPARE(UiScale::largeItemHeight(), m.largeItemHeight);
        QCOMPARE(UiScale::settingsFieldWidth(), m.settingsFieldWidth);
        QCOMPARE(UiScale::settingsLabelMaxWidth(), m.settingsLabelMaxWidth);
        QCOMPARE(UiScale::settingsCardMaxWidth(), m.settingsCardMaxWidth);
        QCOMPARE(UiScale::settingsCardMinWidth(), m.settingsCardMinWidth);
        QCOMPARE(UiScale::settingsRowMinHeight(), m.settingsRowMinHeight);
    }
};

QTEST_MAIN(TestUiScale)
#include "TestUiScale.moc"
