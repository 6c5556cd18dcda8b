/*
 * Checks that tintedIcon draws an SVG in one colour at the device's pixel size, and that an
 * unreadable path yields an icon without a picture. main sets the scale factor before it builds
 * the application, so the tests run at a ratio of 1.5. The data functions fill the rows of the
 * test that bears their name without _data, and the colour test then sorts the rendered pixels by
 * their alpha.
 */
#include "ui/common/theme/TintedIcon.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QtTest>

class TestTintedIcon : public QObject
{
    Q_OBJECT

private slots:
    void rendersAtTheDevicePixelRatio_data()
    {
        QTest::addColumn<QSize>("logical");
        QTest::addColumn<QSize>("device");
        QTest::addRow("16 at 1.5") << QSize(16, 16) << QSize(24, 24);
        QTest::addRow("20 at 1.5") << QSize(20, 20) << QSize(30, 30);
        // 11 × 1.5 = 16.5, which has to become 17 and not 16.
        QTest::addRow("odd size rounds half away from zero") << QSize(11, 11) << QSize(17, 17);
    }

    void rendersAtTheDevicePixelRatio()
    {
        QFETCH(QSize, logical);
        QFETCH(QSize, device);
        // The device column holds for a ratio of 1.5 alone, so a platform that ignores the scale
        // factor fails here and not on the sizes.
        QCOMPARE(qApp->devicePixelRatio(), 1.5);
        const QIcon icon = tintedIcon(QStringLiteral(":/icons/info.svg"), QColor("#D9A441"), logical);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes(), QList<QSize>{device});
    }

    void everyOpaquePixelTakesTheColour_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addRow("gold") << QColor("#D9A441");
        QTest::addRow("white") << QColor(Qt::white);
        QTest::addRow("dark text") << QColor("#111827");
    }

    void everyOpaquePixelTakesTheColour()
    {
        QFETCH(QColor, colour);
        const QIcon icon = tintedIcon(QStringLiteral(":/icons/info.svg"), colour, QSize(16, 16));
        const QImage image = icon.pixmap(QSize(16, 16), 1.5).toImage().convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        int solid = 0;
        int transparent = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() == 0) {
                    ++transparent;
                    continue;
                }
                ++opaque;
                // Edge pixels are partly covered and can be off by rounding after the conversion
                // from premultiplied colour, so they count as opaque but are not compared.
                if (pixel.alpha() == 255) {
                    ++solid;
                    QCOMPARE(pixel.rgb(), colour.rgb());
                }
            }
        }
        QVERIFY2(opaque > 0, "the icon drew nothing");
        // Without fully covered pixels the colour check above would never run.
        QVERIFY2(solid > 0, "the icon has no fully covered pixel");
        QVERIFY2(transparent > 0, "the background was painted over");
    }

    void unreadablePathGivesThePlainIcon()
    {
        const QIcon icon = tintedIcon(QStringLiteral(":/icons/does_not_exist.svg"), Qt::red, QSize(16, 16));
        QVERIFY(icon.pixmap(QSize(16, 16)).isNull());
    }
};

int main(int argc, char **argv)
{
    // A fractional ratio shows whether the icon is rendered for the device.
    qputenv("QT_SCALE_FACTOR", "1.5");
    // Qt reads the scale factor while the application is constructed; set any later, it would have
    // no effect.
    QApplication app(argc, argv);
    TestTintedIcon test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestTintedIcon.moc"
