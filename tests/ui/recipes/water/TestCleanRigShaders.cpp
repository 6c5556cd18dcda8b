/*
 * Renders the water view for real and judges it by its pixels. showView brings a widget to the
 * point where it can draw, and its false result turns a test into a skip. One test then reads the
 * shader log; the other lets the bait settle at a given buoyancy and samples the grabbed frame at
 * its expected centre and 0.2 away from it.
 */
#include "support/ui/OpenGlTests.h"
#include "ui/recipes/water/CleanRigWidget.h"

#include <QOpenGLContext>
#include <QtTest>

// Needs a platform with OpenGL: CTest runs it under xvfb-run with QT_QPA_PLATFORM=xcb
// and Mesa's software renderer; headless platforms without it skip.
class TestCleanRigShaders : public QObject
{
    Q_OBJECT

private:
    static bool showView(CleanRigWidget &view)
    {
        // Showing a GL widget on a platform without GL crashes inside Qt, so ask first.
        QOpenGLContext probe;
        if (!probe.create())
            return false;
        // The widget caps its own height at 140 px, so the cap has to go before the resize to 300.
        view.setMaximumHeight(QWIDGETSIZE_MAX);
        view.resize(240, 300);
        view.show();
        if (!QTest::qWaitForWindowExposed(&view))
            return false;
        QTest::qWait(50);
        return view.isValid() && view.context() && view.context()->isValid();
    }

    static bool orange(const QColor &c) { return c.redF() > 0.55 && c.redF() - c.blueF() > 0.25; }

private slots:
    void shadersBuildCleanly()
    {
        CleanRigWidget view;
        QVN_SKIP_WITHOUT_GL(showView(view));
        QVERIFY(view.shaderReady());
        // A driver can accept a program and still log warnings, so readiness alone does not prove
        // a clean build.
        QVERIFY2(view.shaderLog().isEmpty(), qPrintable(view.shaderLog()));
    }

    void baitSitsWhereItsBuoyancyPutsIt_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("buoyancy");
        QTest::addColumn<double>("centreY");
        // Heights run from 0 at the bottom to 1 at the top. s must equal the surface height set in
        // the test body.
        const double s = 0.82;
        QTest::addRow("pop-up floating at the surface") << 0 << 1.0 << s + 0.015;
        QTest::addRow("pop-up at the knee") << 0 << 0.55 << s - 0.09;
        QTest::addRow("sunk pop-up") << 0 << 0.0 << 0.28;
        QTest::addRow("wafter on the bottom") << 1 << 0.0 << 0.16;
        QTest::addRow("wafter never rises past 0.34") << 1 << 1.0 << 0.31;
    }

    void baitSitsWhereItsBuoyancyPutsIt()
    {
        QFETCH(int, mode);
        QFETCH(double, buoyancy);
        QFETCH(double, centreY);
        CleanRigWidget view;
        QVN_SKIP_WITHOUT_GL(showView(view));
        view.setSurfaceY(0.82f);
        view.setBaitVisualMode(mode);
        view.setBuoyancy(buoyancy);
        for (int i = 0; i < 2000; ++i)
            view.tick();
        const QImage image = view.grabFramebuffer();
        QVERIFY(!image.isNull());
        auto at = [&](double y) {
            // Image rows count downwards, so y is flipped: y = 0.835 in a 300 px frame gives 49.5,
            // row 49.
            const int row = std::clamp(int((1.0 - y) * image.height()), 0, image.height() - 1);
            return image.pixelColor(image.width() / 2, row);
        };
        const QColor centre = at(centreY);
        QVERIFY2(orange(centre), qPrintable(QStringLiteral("centre %1 at y=%2").arg(centre.name()).arg(centreY)));
        // Well outside the 0.12 radius there is water or air, not bait.
        const double away = centreY > 0.5 ? centreY - 0.2 : centreY + 0.2;
        QVERIFY2(!orange(at(away)), qPrintable(QStringLiteral("%1 at y=%2").arg(at(away).name()).arg(away)));
    }
};

QTEST_MAIN(TestCleanRigShaders)
#include "TestCleanRigShaders.moc"
