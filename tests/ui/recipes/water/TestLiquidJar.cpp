/*
 * Exercises the jar simulation without drawing it, then the widget and dialog that present it. The
 * simulation runs from a clock in hours through frameAt, which turns start and soaked buoyancy
 * into a current buoyancy and a jar fill, to the height, mode, status and debug texts derived from
 * these. A motion test follows the spring that carries a bait to its target. The last tests cover
 * the view's setters and timer and the state the dialog keeps while hidden.
 */
#include "support/NearCompare.h"
#include "ui/recipes/water/CleanRigWidget.h"
#include "ui/recipes/water/LiquidJarDialog.h"
#include "ui/recipes/water/PopupJarSimulation.h"
#include "ui/recipes/water/WaterBaitMotion.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

using namespace PopupJarSimulation;

class TestLiquidJar : public QObject
{
    Q_OBJECT

private slots:
    void clockAdvancesAndLoops_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<double>("hours");
        // A tick adds 0.396 h, so 121 ticks give 47.916 h. The next would reach 48.312 h; the
        // clock then restarts at exactly 0 and drops the 0.312 h excess instead of carrying it
        // over.
        QTest::addRow("one tick") << 1 << 0.396;
        QTest::addRow("ten ticks") << 10 << 3.96;
        QTest::addRow("last tick below 48 h") << 121 << 47.916;
        QTest::addRow("tick reaching 48 h wraps") << 122 << 0.0;
        QTest::addRow("first tick of the next loop") << 123 << 0.396;
    }

    void clockAdvancesAndLoops()
    {
        QFETCH(int, ticks);
        QFETCH(double, hours);
        Clock clock;
        double last = -1.0;
        for (int i = 0; i < ticks; ++i)
            last = advance(clock, kTickIntervalMs);
        // advance returns the same hours it stores. The elapsed seconds must restart together with
        // them, or the two would disagree after the first wrap.
        QVN_COMPARE_NEAR(last, hours, 1e-6);
        QVN_COMPARE_NEAR(clock.hoursInWater, hours, 1e-6);
        QVN_COMPARE_NEAR(clock.elapsedSeconds * kHoursPerSecond, hours, 1e-6);
    }

    void negativeIntervalDoesNotRunBackwards()
    {
        Clock clock;
        advance(clock, kTickIntervalMs);
        // A negative interval counts as no time at all, so the second call returns the hours of
        // the first.
        QVN_COMPARE_NEAR(advance(clock, -500), 0.396, 1e-9);
    }

    void frameFillAndStatus_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("soaked");
        QTest::addColumn<double>("hours");
        QTest::addColumn<double>("buoyancy");
        QTest::addColumn<double>("fill");
        QTest::addColumn<QString>("status");
        // Current buoyancy runs linearly from start to soaked over 48 h. The fills agree with
        // (buoyancy − 10) / (max(start, 60) − 10) raised to the power 0.6 and clamped to 0.05 to
        // 0.95. Start 40 soaked to 20 stands at 30 after 24 h: 20 / 50 = 0.4, and 0.4^0.6 =
        // 0.57708. With start 80 and 45 left, 35 / 70 = 0.5 gives 0.65975.
        QTest::addRow("fresh strong pop-up floats at the cap")
            << 80.0 << 30.0 << 0.0 << 80.0 << 0.95 << QStringLiteral("Status: High lift (~0.0 h in water)");
        QTest::addRow("half soaked weak pop-up, divisor 50")
            << 40.0 << 20.0 << 24.0 << 30.0 << 0.57708 << QStringLiteral("Status: Low lift (~24.0 h in water)");
        QTest::addRow("start above 60 normalises against itself")
            << 80.0 << 80.0 << 12.0 << 80.0 << 0.95 << QStringLiteral("Status: High lift (~12.0 h in water)");
        QTest::addRow("start 80 soaked to 45 at 48 h")
            << 80.0 << 45.0 << 48.0 << 45.0 << 0.65975 << QStringLiteral("Status: Strong lift (~48.0 h in water)");
        QTest::addRow("buoyancy at the floor sits on the bottom")
            << 80.0 << 10.0 << 48.0 << 10.0 << 0.05 << QStringLiteral("Status: Low lift (~48.0 h in water)");
        // Progress stops at 1 after 48 h, so the buoyancy stays at 20, while the status text still
        // prints the hours as given.
        QTest::addRow("hours past the soak clamp the progress")
            << 50.0 << 20.0 << 96.0 << 20.0 << 0.38073 << QStringLiteral("Status: Low lift (~96.0 h in water)");
        QTest::addRow("moderate at 32")
            << 32.0 << 32.0 << 6.3 << 32.0 << 0.61104 << QStringLiteral("Status: Moderate lift (~6.3 h in water)");
    }

    void frameFillAndStatus()
    {
        QFETCH(double, start);
        QFETCH(double, soaked);
        QFETCH(double, hours);
        QFETCH(double, buoyancy);
        QFETCH(double, fill);
        QFETCH(QString, status);
        const Frame frame = frameAt(start, soaked, hours);
        QVN_COMPARE_NEAR(frame.buoyancy, buoyancy, 1e-9);
        QVN_COMPARE_NEAR(frame.jarFill, fill, 1e-4);
        QVERIFY2(frame.jarFill >= 0.05 && frame.jarFill <= 0.95, qPrintable(QString::number(frame.jarFill)));
        QCOMPARE(statusText(frame.buoyancy, hours), status);
    }

    void nonFiniteInputsStayInTheJar()
    {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // Hours that are not a number count as progress 0, which gives the fresh bait: buoyancy 80
        // and the fill at its upper cap. A start that is not a number ends at the lower cap
        // instead.
        const Frame badHours = frameAt(80.0, 30.0, nan);
        QVN_COMPARE_NEAR(badHours.jarFill, 0.95, 1e-12);
        QVN_COMPARE_NEAR(badHours.progress, 0.0, 1e-12);
        const Frame badStart = frameAt(nan, 30.0, 10.0);
        QVN_COMPARE_NEAR(badStart.jarFill, 0.05, 1e-12);
    }

    void liftClassBoundaries_data()
    {
        QTest::addColumn<double>("buoyancy");
        QTest::addColumn<QString>("text");
        // A class includes its lower bound: 58, 45 and 32 belong to the higher class, and a value
        // just below drops to the next one.
        QTest::addRow("58") << 58.0 << QStringLiteral("High lift");
        QTest::addRow("57.9") << 57.9 << QStringLiteral("Strong lift");
        QTest::addRow("45") << 45.0 << QStringLiteral("Strong lift");
        QTest::addRow("44.9") << 44.9 << QStringLiteral("Moderate lift");
        QTest::addRow("32") << 32.0 << QStringLiteral("Moderate lift");
        QTest::addRow("31.9") << 31.9 << QStringLiteral("Low lift");
        QTest::addRow("negative") << -5.0 << QStringLiteral("Low lift");
    }

    void liftClassBoundaries()
    {
        QFETCH(double, buoyancy);
        QFETCH(QString, text);
        QCOMPARE(liftClassText(buoyancy), text);
    }

    void floatHeightAndMode_data()
    {
        QTest::addColumn<double>("fill");
        QTest::addColumn<double>("height");
        QTest::addColumn<QString>("mode");
        // The heights agree with two smoothstep pieces that meet at the knee, fill 0.55 and height
        // 0.73. Fill 0.4 is t = 0.4 / 0.55 = 0.727 of the first, where 3t² − 2t³ = 0.817, so the
        // height is 0.28 + 0.45 × 0.817 = 0.648. The second piece rises from 0.73 to 0.835 at fill
        // 1.
        QTest::addRow("bottom") << 0.0 << 0.28 << QStringLiteral("lower_column");
        QTest::addRow("rising") << 0.4 << 0.64784 << QStringLiteral("rising_submerged");
        QTest::addRow("knee") << 0.55 << 0.73 << QStringLiteral("near_surface");
        QTest::addRow("just below float") << 0.849 << 0.80747 << QStringLiteral("near_surface");
        QTest::addRow("cap") << 0.95 << 0.83140 << QStringLiteral("surface_float");
        QTest::addRow("above one clamps") << 1.7 << 0.835 << QStringLiteral("surface_float");
    }

    void floatHeightAndMode()
    {
        QFETCH(double, fill);
        QFETCH(double, height);
        QFETCH(QString, mode);
        QVN_COMPARE_NEAR(floatHeightEstimate(fill), height, 1e-4);
        QCOMPARE(visualModeName(fill), mode);
    }

    void debugLinesCarryTheFrame()
    {
        // At 0 h the start buoyancy is still current, so normalized and the position curve are
        // both 1, while jarFill is already cut to 0.95.
        const Frame frame = frameAt(80.0, 30.0, 0.0);
        DebugContext context;
        context.hours = 0.0;
        context.startBuoyancy = 80.0;
        context.soakedBuoyancy = 30.0;
        context.decayRate = 0.0125;
        // With the height taken as 1 px, yPx is 1 − 0.8314 = 0.1686 from the top, printed as 0.2.
        context.viewHeight_px = 0;
        const QStringList lines = debugLines(frame, context);
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QStringLiteral("[POPUP_JAR_POSITION] buoyancy=80.00 normalized=1.0000 positionCurve=1.0000 "
                                             "jarFill=0.9500 visualMode=surface_float"));
        QCOMPARE(lines.at(1), QStringLiteral("[POPUP_JAR_GLOBAL] currentBuoyancy=80.00 normalized=1.0000 jarFill=0.9500 "
                                             "surfaceY=0.82 floatYEst=0.8314"));
        // A view without height counts as 1 px tall.
        QCOMPARE(lines.at(2), QStringLiteral("[POPUP_JAR_DEBUG] startBuoyancy=80.00 currentBuoyancy=80.00 "
                                             "endBuoyancy=30.00 normalized=1.0000 yPx=0.2 progress=0.0000"));
        QCOMPARE(lines.at(3), QStringLiteral("[POPUP_JAR_SIM] time=0.000 currentBuoyancy=80.00 normalized=1.0000 "
                                             "jarFill=0.9500 decayRate=0.0125 initial=80.00 soakedFinal=30.00"));
    }

    void debugThrottle_data()
    {
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("now");
        QTest::addColumn<bool>("due");
        // A last time of 0 means that nothing was logged yet, so logging is due although only 5 ms
        // have passed. Otherwise the gap must reach 200 ms, the limit included.
        QTest::addRow("never logged") << qint64(0) << qint64(5) << true;
        QTest::addRow("199 ms later") << qint64(1000) << qint64(1199) << false;
        QTest::addRow("200 ms later") << qint64(1000) << qint64(1200) << true;
    }

    void debugThrottle()
    {
        QFETCH(qint64, last);
        QFETCH(qint64, now);
        QFETCH(bool, due);
        QCOMPARE(debugDue(last, now), due);
    }

    void springSettlesWithoutPassingTheTop_data()
    {
        QTest::addColumn<double>("target");
        QTest::addRow("up to 1.0") << 1.0;
        QTest::addRow("down to 0.0") << 0.0;
        QTest::addRow("to 0.7") << 0.7;
    }

    void springSettlesWithoutPassingTheTop()
    {
        QFETCH(double, target);
        WaterBaitMotion motion;
        motion.setTarget(target);
        double highest = 0.0;
        double lowest = 1.0;
        double largestBob = 0.0;
        for (int i = 0; i < 3000; ++i) {
            motion.step();
            highest = std::max(highest, motion.position);
            lowest = std::min(lowest, motion.position);
            largestBob = std::max(largestBob, std::abs(static_cast<double>(motion.bob)));
        }
        // There is no tolerance here: the smallest overshoot fails, and 17 digits make even one
        // rounding step visible in the message.
        QVERIFY2(highest <= 1.0, qPrintable(QString::number(highest, 'g', 17)));
        QVERIFY2(lowest >= 0.0, qPrintable(QString::number(lowest, 'g', 17)));
        QVN_COMPARE_NEAR(motion.position, target, 0.002);
        // Once arrived the bait bobs gently, never by more than 0.015.
        QVERIFY2(largestBob > 0.005 && largestBob <= 0.015 + 1e-9, qPrintable(QString::number(largestBob)));
    }

    void waterViewSetterClamps_data()
    {
        QTest::addColumn<double>("surfaceIn");
        QTest::addColumn<double>("surfaceOut");
        QTest::addColumn<double>("buoyancyIn");
        QTest::addColumn<double>("buoyancyOut");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // The surface stays within 0.65 to 0.9 and the buoyancy within 0 to 1. A value that is not
        // a number must come out as the lower bound, which a clamp built from plain comparisons
        // would not give.
        QTest::addRow("below the ranges") << 0.5 << 0.65 << -1.0 << 0.0;
        QTest::addRow("above the ranges") << 1.2 << 0.9 << 2.0 << 1.0;
        QTest::addRow("inside the ranges") << 0.82 << 0.82 << 0.37 << 0.37;
        QTest::addRow("not a number") << nan << 0.65 << nan << 0.0;
    }

    void waterViewSetterClamps()
    {
        QFETCH(double, surfaceIn);
        QFETCH(double, surfaceOut);
        QFETCH(double, buoyancyIn);
        QFETCH(double, buoyancyOut);
        CleanRigWidget view;
        view.setSurfaceY(static_cast<float>(surfaceIn));
        view.setBuoyancy(buoyancyIn);
        QVN_COMPARE_NEAR(view.surfaceY(), surfaceOut, 1e-6);
        QVN_COMPARE_NEAR(view.targetBuoyancy(), buoyancyOut, 1e-12);
        // The setter only moves the target; the timer carries the bait.
        QVN_COMPARE_NEAR(view.currentBuoyancy(), 0.5, 1e-12);
        // No event loop has run up to here, so the timer could not have moved the bait; one
        // explicit tick must do it.
        view.tick();
        if (buoyancyOut != 0.5)
            QVERIFY(view.currentBuoyancy() != 0.5);
    }

    void waterViewModeAndTimer()
    {
        CleanRigWidget view;
        QCOMPARE(view.baitVisualMode(), int(CleanRigWidget::PopupSurfaceFloat));
        view.setBaitVisualMode(CleanRigWidget::WafterLowHover);
        QCOMPARE(view.baitVisualMode(), int(CleanRigWidget::WafterLowHover));
        QCOMPARE(view.minimumHeight(), 90);
        QCOMPARE(view.maximumHeight(), 140);
        // The wait below spins the event loop, which is what lets the timer fire; nothing in this
        // test calls tick.
        view.setBuoyancy(1.0);
        // The animation runs from construction on, shown or not.
        QTRY_VERIFY_WITH_TIMEOUT(view.currentBuoyancy() > 0.6, 3000);
    }

    void jarDialogHidesAndKeepsItsState()
    {
        QWidget host;
        // The host owns the dialog, so it is freed with the host at the end of the test and needs
        // no delete.
        auto *dialog = new LiquidJarDialog(&host);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Liquid Jar"));
        QVERIFY(!dialog->isModal());
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Buoyancy Behavior"));
        QVERIFY(dialog->statusLabel()->text().isEmpty());
        QVN_COMPARE_NEAR(dialog->waterView()->surfaceY(), 0.82, 1e-6);
        QCOMPARE(dialog->minimumSize(), QSize(420, 480));
        QCOMPARE(dialog->size(), QSize(520, 580));
        // The inline 140 px cap must not squeeze the jar in its own window.
        QCOMPARE(dialog->waterView()->minimumHeight(), 280);
        QVERIFY(dialog->waterView()->maximumHeight() >= 280);

        dialog->resize(100, 100);
        QCOMPARE(dialog->size(), QSize(420, 480));

        // QPointer becomes null when its object is deleted, so the check after both closes shows
        // that closing hides the dialog and does not destroy it. The text set below must survive
        // as well.
        QPointer<LiquidJarDialog> guard(dialog);
        QSignalSpy finished(dialog, &QDialog::finished);
        dialog->statusLabel()->setText(QStringLiteral("Status: High lift (~0.0 h in water)"));
        dialog->show();
        auto *box = dialog->findChild<QDialogButtonBox *>();
        QVERIFY(box);
        box->button(QDialogButtonBox::Close)->click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(finished.count(), 1);

        dialog->show();
        QVERIFY(dialog->isVisible());
        // Closing the window emits finished just as the Close button does, so a listener hears one
        // signal for each closing.
        dialog->close();
        QCoreApplication::processEvents();
        QVERIFY(guard);
        QCOMPARE(finished.count(), 2);
        QCOMPARE(dialog->statusLabel()->text(), QStringLiteral("Status: High lift (~0.0 h in water)"));
    }
};

QTEST_MAIN(TestLiquidJar)
#include "TestLiquidJar.moc"
